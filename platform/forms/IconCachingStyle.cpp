#include "IconCachingStyle.h"

#include <QGuiApplication>
#include <QStyleOption>
#include <QWidget>

namespace platform {

QIcon IconCachingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    // Of a plain option (a tool bar's overflow button asks with one) the styles read only the
    // direction; disabled and active looks come from the icon itself.
    if (option != nullptr && option->type != QStyleOption::SO_Default)
        return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection own = option != nullptr   ? option->direction
                                    : widget != nullptr ? widget->layoutDirection()
                                                        : Qt::LeftToRight;
    // Qt's styles turn arrows by the option's direction, or else the application's.
    const Key key{icon, QGuiApplication::layoutDirection(), own};
    auto it = icons_.find(key);
    if (it == icons_.end())
        it = icons_.emplace(key, QProxyStyle::standardIcon(icon, option, widget)).first;
    return it->second;
}

} // namespace platform
