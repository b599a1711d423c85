#include "WModelessDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

bool WModelessDialog::FilterEvent(QObject* watched, QEvent* event) {
    if (watched == GetWidget() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QPushButton* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (button == nullptr || button->window() != GetWidget()) {
                button = nullptr;
                for (QPushButton* candidate : GetWidget()->findChildren<QPushButton*>())
                    if (candidate->isDefault() && candidate->isVisible() && candidate->isEnabled())
                        button = candidate;
            }
            if (button != nullptr) {
                button->click();
                return true;
            }
        }
    }
    return WForm::FilterEvent(watched, event);
}
