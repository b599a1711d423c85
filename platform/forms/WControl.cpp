#include "WControl.h"

#include "DialogBuilder.h"
#include "DialogItems.h"
#include "WApplication.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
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
    if (BindToWaitingItem(parent, id.GetNumber(), Kind()))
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
        FitIfOwed();
    autoSize_ = autoSize;
    if (autoSize_)
        FitToText();
}

void WControl::SetRectangle(const WRect& rectangle) {
    fitOwed_ = false;
    WWindow::SetRectangle(rectangle);
}

WRect WControl::GetRectangle() const {
    WRect rectangle = WWindow::GetRectangle();
    if (fitOwed_) {
        const QSize size = FittedSize();
        rectangle.width = size.width();
        rectangle.height = size.height();
    }
    return rectangle;
}

namespace {

// QLabel::sizeHint lays its text out three times (for the hint and two minimum sizes); a plain,
// unframed label that does not wrap needs one layout for the same size. Empty labels and those
// with a frame, indent, margin or buddy get Qt's own answer.
QSize PlainLabelSize(const QLabel& label) {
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

QSize SizeForText(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label == nullptr)
        return widget.sizeHint();
    if (label->wordWrap())
        return widget.size(); // A wrapping label lays its text out inside its rectangle.
    return PlainLabelSize(*label);
}

// The size SizeForText gives the widget that the item will be built as, measured without one.
QSize WaitingSizeForText(const platform::WaitingItem& waiting, const QFont& described) {
    const platform::DialogItem& item = waiting.item;
    const QString text = QString::fromUtf8(item.text != nullptr ? item.text : "");
    const QFont font = described.resolve(QApplication::font());
    const QFontMetrics metrics(font);
    QStyle* style = QApplication::style();
    QStyleOptionButton option;
    option.fontMetrics = metrics;
    option.direction = QApplication::layoutDirection();
    option.text = text;
    switch (item.kind) {
    case platform::ControlKind::Label: {
        if (item.style & platform::style::WordWrap)
            return waiting.pixels.size();
        // As QLabel measures the label the template makes: plain text, a frame one pixel wide and
        // an indent of 2 beside its text when framed.
        const bool framed = (item.style & (platform::style::Sunken | platform::style::Border)) != 0;
        const int frame = framed ? 2 : 0;
        const int indent = framed ? 2 : 0;
        const int across = (item.style & platform::style::Center) ? 0 : indent;
        // Without a text QLabel answers one average character of one line, with no indent.
        if (text.isEmpty())
            return QSize(metrics.averageCharWidth() + frame, metrics.lineSpacing() + frame);
        const QRect bounds = metrics.boundingRect(QRect(0, 0, 2000 - across - frame, 2000),
                                                  Qt::AlignLeft | Qt::AlignTop, text);
        return QSize(bounds.width() + across + frame, bounds.height() + indent + frame);
    }
    case platform::ControlKind::CheckBox:
    case platform::ControlKind::OptionButton: {
        const QSize textSize =
            style->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, text).size();
        const bool radio = item.kind == platform::ControlKind::OptionButton;
        return style->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &option,
                                       textSize);
    }
    case platform::ControlKind::CommandButton: {
        // An empty button is as large as one saying "XXXX".
        const QSize textSize =
            metrics.size(Qt::TextShowMnemonic, text.isEmpty() ? QStringLiteral("XXXX") : text);
        option.rect.setSize(textSize);
        return style->sizeFromContents(QStyle::CT_PushButton, &option, textSize);
    }
    default:
        // The others are not sized by a text of theirs.
        return waiting.pixels.size();
    }
}

} // namespace

void WControl::FitToText() {
    // A hidden control, a waiting item among them, measures its text once it is seen.
    QWidget* widget = GetWidget();
    fitOwed_ = IsCreated() && (widget == nullptr || widget->isHidden());
    if (widget != nullptr && !fitOwed_)
        widget->resize(SizeForText(*widget));
}

void WControl::FitIfOwed() {
    if (!fitOwed_)
        return;
    fitOwed_ = false;
    if (QWidget* widget = EnsureWidget())
        widget->resize(SizeForText(*widget));
}

QSize WControl::FittedSize() const {
    if (const QWidget* widget = GetWidget())
        return SizeForText(*widget);
    const platform::WaitingItem* waiting = Waiting();
    if (waiting == nullptr)
        return QSize();
    return WaitingSizeForText(*waiting, GetFont().ScreenFont());
}

bool WControl::FilterEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == GetWidget())
        FitIfOwed();
    return WWindow::FilterEvent(watched, event);
}
