/*
 * Turns plain Enter into a button click in the dialog's event filter. A window registered with
 * SetEnterButton gets its own button. Otherwise the focused push button of this dialog is clicked,
 * or else a visible, enabled default button. Every other event goes on to WForm. Weak pointers let
 * registered windows and buttons be destroyed without leaving dangling entries.
 */
#include "WModelessDialog.h"

#include "WCommandButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

void WModelessDialog::SetEnterButton(std::initializer_list<WWindow*> windows, WCommandButton* button) {
    for (WWindow* window : windows) {
        if (window == nullptr)
            continue;
        // Removing entries whose window is gone, and any earlier entry for this window, keeps one
        // entry per live window.
        std::erase_if(enterButtons_, [window](const auto& entry) {
            return entry.first.Get() == nullptr || entry.first.Get() == window;
        });
        enterButtons_.emplace_back(window, button);
    }
}

bool WModelessDialog::FilterEvent(QObject* watched, QEvent* event) {
    if (watched == GetWidget() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QWidget* focus = QApplication::focusWidget();
            QPushButton* button = qobject_cast<QPushButton*>(focus);
            if (button == nullptr || button->window() != GetWidget()) {
                button = nullptr;
                const WWindow* focused = WWindow::FromWidget(focus);
                const auto panel =
                    std::find_if(enterButtons_.begin(), enterButtons_.end(), [&](const auto& entry) {
                        return focused != nullptr && entry.first.Get() == focused;
                    });
                if (panel != enterButtons_.end()) {
                    WCommandButton* own = panel->second.Get();
                    auto* ownButton = own != nullptr ? qobject_cast<QPushButton*>(own->GetWidget()) : nullptr;
                    if (ownButton != nullptr && ownButton->isVisible() && ownButton->isEnabled())
                        ownButton->click();
                    // The key is consumed even when the panel's button cannot be clicked, so the
                    // default button never answers inside a panel.
                    return true;
                }
                // When several default buttons qualify, the last one found wins.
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
