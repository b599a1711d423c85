#include "WButton.h"

#include <QAbstractButton>

void WButton::AttachWidget(QWidget* widget) {
    // QAbstractButton::clicked comes only from the user, never from setChecked: the one place where
    // a button's clicks become events.
    QObject::connect(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, Bridge(), [this] {
        const WObjectGuard self = Guard();
        OnUserClick();
        if (self.IsAlive())
            ProcessEvent(ClickEvent);
    });
}

void WButton::SetChecked(bool checked) {
    // Templates have no checked items: a button not built yet is unchecked.
    if (auto* button = qobject_cast<QAbstractButton*>(checked ? EnsureWidget() : GetWidget()))
        button->setChecked(checked);
}

bool WButton::GetChecked() const {
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    return button != nullptr && button->isChecked();
}
