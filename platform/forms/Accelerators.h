#pragma once

#include "Resources.h"

#include <Qt>

class QWidget;
class WForm;

namespace platform {

// The command of the first entry of the table with this key and exactly these modifiers (keypad
// state ignored), or 0.
int MatchAccelerator(const AcceleratorTable& table, int key, Qt::KeyboardModifiers modifiers);

// While a form's window is attached, a key press anywhere in that window is first checked against
// the accelerators of the form's menu, before the control with the focus and before Qt's shortcuts,
// as the Windows message loop translates accelerators. A matching key chooses the menu item of its
// command, which does nothing while the item is disabled.
void AttachAccelerators(QWidget* window, WForm* form);
void DetachAccelerators(const QWidget* window);

} // namespace platform
