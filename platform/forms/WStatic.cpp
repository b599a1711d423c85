#include "WStatic.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

bool WStatic::Accepts(const QWidget* widget) const {
    return qobject_cast<const QLabel*>(widget) != nullptr;
}

bool WStatic::FilterEvent(QObject* watched, QEvent* event) {
    if (watched == GetWidget() && (GetStyle() & platform::style::Notify)) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                GetWidget()->rect().contains(mouse->position().toPoint()))
                ProcessEvent(ClickEvent);
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            ProcessEvent(DoubleClickEvent);
            return false;
        }
    }
    return WControl::FilterEvent(watched, event);
}
