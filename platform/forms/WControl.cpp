#include "WControl.h"

#include "DialogBuilder.h"
#include "WApplication.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

bool WControl::Create(WWindow* parent, const WString& text, const WRect& rectangle, unsigned style) {
    if (IsCreated())
        return false;
    platform::EnsureGuiApplication();
    QWidget* host = (parent != nullptr) ? parent->ClientWidget() : nullptr;
    platform::DialogItem item;
    item.kind = Kind();
    item.text = text.GetText();
    item.style = style;
    QWidget* widget = platform::CreateItemWidget(
        item, QRect(rectangle.x, rectangle.y, rectangle.width, rectangle.height), host);
    if (widget == nullptr)
        return false;
    AdoptWidget(widget, parent, 0);
    return true;
}

bool WControl::CreateFromResource(WWindow* parent, const WResourceID& id) {
    if (IsCreated() || parent == nullptr || !id.IsNumber())
        return false;
    QWidget* host = parent->ClientWidget();
    if (host == nullptr)
        return false;
    for (QWidget* child : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant itemId = child->property(platform::kItemIdProperty);
        if (!itemId.isValid() || itemId.toInt() != id.GetNumber())
            continue;
        // One object per dialog item, of the item's kind.
        if (child->property(platform::kWindowProperty).isValid() || !Accepts(child))
            return false;
        AdoptWidget(child, parent, id.GetNumber());
        return true;
    }
    return false;
}

void WControl::SetText(const WString& text) {
    WWindow::SetText(text);
    if (autoSize_)
        FitToText();
}

void WControl::SetFont(const WFont& font) {
    WWindow::SetFont(font);
    if (autoSize_)
        FitToText();
}

void WControl::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_)
        FitToText();
}

void WControl::FitToText() {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    auto* label = qobject_cast<QLabel*>(widget);
    if (label != nullptr && label->wordWrap()) {
        widget->resize(widget->width(), label->heightForWidth(widget->width()));
        return;
    }
    widget->resize(widget->sizeHint());
}

bool WControl::FilterEvent(QObject* watched, QEvent* event) {
    return WWindow::FilterEvent(watched, event);
}
