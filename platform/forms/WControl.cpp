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
    if (BindToPendingItem(parent, id.GetNumber(), Kind()))
        return true;
    QWidget* child = parent->ItemWidget(id.GetNumber());
    // One object per dialog item, of the item's kind.
    if (child == nullptr || !platform::TagOf(child).bindable || !Accepts(child))
        return false;
    AdoptWidget(child, parent, id.GetNumber());
    return true;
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
    if (!autoSize)
        ApplyPendingFit();
    autoSize_ = autoSize;
    if (autoSize_)
        FitToText();
}

void WControl::SetRectangle(const WRect& rectangle) {
    fitPending_ = false;
    WWindow::SetRectangle(rectangle);
}

WRect WControl::GetRectangle() const {
    ApplyPendingFit();
    return WWindow::GetRectangle();
}

namespace {

// QLabel::sizeHint lays its text out three times (for the hint and two minimum sizes); a plain,
// unframed label that does not wrap needs one layout for the same size. Empty labels and those
// with a frame, indent, margin or buddy get Qt's own answer.
QSize PlainLabelSize(QLabel& label) {
    if (label.text().isEmpty() || label.wordWrap() || label.textFormat() != Qt::PlainText ||
        label.frameWidth() != 0 || label.indent() >= 0 || label.margin() != 0 || label.buddy() != nullptr)
        return label.sizeHint();
    label.ensurePolished();
    const QMargins margins = label.contentsMargins();
    const QSize margin(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect text = label.fontMetrics().boundingRect(QRect(0, 0, 2000 - margin.width(), 2000),
                                                        Qt::AlignLeft | Qt::AlignTop, label.text());
    return (text.size() + margin).expandedTo(label.minimumSize());
}

void FitWidgetToText(QWidget* widget) {
    if (widget == nullptr)
        return;
    auto* label = qobject_cast<QLabel*>(widget);
    if (label == nullptr)
        widget->resize(widget->sizeHint());
    else if (label->wordWrap())
        return; // A wrapping label lays its text out inside its rectangle.
    else
        widget->resize(PlainLabelSize(*label));
}

} // namespace

void WControl::FitToText() {
    // A pending item is hidden: it measures its text once it is built and seen.
    if (IsPending()) {
        fitPending_ = true;
        return;
    }
    QWidget* widget = GetWidget();
    fitPending_ = widget != nullptr && widget->isHidden();
    if (!fitPending_)
        FitWidgetToText(widget);
}

void WControl::ApplyPendingFit() const {
    if (fitPending_)
        FitWidgetToText(GetWidget());
    fitPending_ = false;
}

bool WControl::FilterEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == GetWidget())
        ApplyPendingFit();
    return WWindow::FilterEvent(watched, event);
}
