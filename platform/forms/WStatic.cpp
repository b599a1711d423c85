/*
 * Binds the static-text object to a QLabel and, while the Notify style is set, turns a left-button
 * release inside the label into ClickEvent and a double click into DoubleClickEvent. Both mouse
 * events are still passed on to Qt, so the label keeps its own handling. SetTextCutInMiddle
 * measures the room QLabel leaves for text and elides the middle to fit it.
 */
#include "WStatic.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

bool WStatic::Accepts(const QWidget* widget) const {
    return qobject_cast<const QLabel*>(widget) != nullptr;
}

bool WStatic::FilterEvent(QObject* watched, QEvent* event) {
    // Only the label's own events count, and only while Notify is set; anything else goes to
    // WControl's filter.
    if (watched == GetWidget() && (GetStyle() & platform::style::Notify)) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release counts as a click only while the pointer is still over the label, so
            // pressing and then dragging out of it raises nothing.
            if (mouse->button() == Qt::LeftButton &&
                GetWidget()->rect().contains(mouse->position().toPoint()))
                ProcessEvent(ClickEvent);
            // Returning false lets the label still handle the mouse event after ClickEvent has
            // been raised.
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            ProcessEvent(DoubleClickEvent);
            return false;
        }
    }
    return WControl::FilterEvent(watched, event);
}

void WStatic::SetTextCutInMiddle(const WString& text) {
    const auto* label = qobject_cast<const QLabel*>(GetWidget());
    if (label == nullptr) {
        SetText(text);
        return;
    }
    const QFontMetrics metrics = label->fontMetrics();
    // The room QLabel leaves its text: inside the frame, less the margins and the indent that a
    // framed label keeps on its aligned side.
    int room = label->contentsRect().width() - 2 * label->margin();
    if (label->frameWidth() > 0)
        room -= label->indent() >= 0 ? label->indent() : metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    const QString whole = QString::fromStdString(text.Std());
    // std::max keeps the width passed to elidedText at zero or above when the margins and indent
    // exceed the contents width.
    const QString shown = metrics.elidedText(whole, Qt::ElideMiddle, std::max(room, 0));
    SetText(WString(shown.toStdString()));
    // A shown text equal to the whole one means nothing was cut, so the tool tip is cleared rather
    // than set to the same text.
    SetToolTip(shown == whole ? WString() : text);
}
