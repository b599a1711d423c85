#include "WCommandButton.h"

#include <QPushButton>

bool WCommandButton::Accepts(const QWidget* widget) const {
    return qobject_cast<const QPushButton*>(widget) != nullptr;
}

void WCommandButton::SetHighlight(bool highlight) {
    // Template buttons are not the default button: one not built yet has nothing to take off.
    if (auto* button = qobject_cast<QPushButton*>(highlight ? EnsureWidget() : GetWidget()))
        button->setDefault(highlight);
}

bool WCommandButton::GetHighlight() const {
    auto* button = qobject_cast<QPushButton*>(GetWidget());
    return button != nullptr && button->isDefault();
}
