/*
 * Lets the group box wrapper accept only widgets that are QGroupBox instances.
 */
#include "WGroupBox.h"

#include <QGroupBox>

bool WGroupBox::Accepts(const QWidget* widget) const {
    return qobject_cast<const QGroupBox*>(widget) != nullptr;
}
