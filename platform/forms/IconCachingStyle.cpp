#include "IconCachingStyle.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

QIcon IconCachingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (option != nullptr)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Qt's styles turn arrows by the application's direction, a widget may have its own.
    const Key key{icon, QGuiApplication::layoutDirection(),
                  widget != nullptr ? widget->layoutDirection() : Qt::LeftToRight};
    auto it = icons_.find(key);
    if (it == icons_.end())
        it = icons_.emplace(key, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
    return it->second;
}

} // namespace platform
