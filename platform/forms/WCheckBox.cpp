/*
 * Accepts only QCheckBox widgets as the dialog items it binds to.
 */
#include "WCheckBox.h"

#include <QCheckBox>

bool WCheckBox::Accepts(const QWidget* widget) const {
    return qobject_cast<const QCheckBox*>(widget) != nullptr;
}
