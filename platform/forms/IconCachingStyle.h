#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <tuple>

namespace platform {

// The application's style. Qt's styles read a standard icon from its image files again for every
// widget that asks; the menu bar and every tool bar ask for their overflow button's icon when they
// are made, so each start decoded the same images anew. Icons asked for without a style option
// or with a plain one are kept per layout direction of the application and of the asker.
class IconCachingStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

  private:
    using Key = std::tuple<StandardPixmap, Qt::LayoutDirection, Qt::LayoutDirection>;
    mutable std::map<Key, QIcon> icons_;
};

} // namespace platform
