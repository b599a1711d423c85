#pragma once

#include <string>
#include <vector>

class QWidget;

// What a user would find wrong in a window's client area as it stands: a control starting above or
// left of the client area, a text that needs more room than its control gives it (labels, buttons,
// check boxes, a box too low for its font, a box whose content cannot be scrolled to, a column
// title), two label texts over each other, a one-line label running into an input control, an
// input control over another item or over the letters of a label, a scroll bar the template asks to
// be always shown that is not. Each problem names the state and the control.
namespace layoutcheck {

std::vector<std::string> Problems(QWidget* client, const std::string& state);

// With STOCKTURNIER_SHOTS set to a folder, saves the window as NAME.png there.
void SaveShot(QWidget* window, const std::string& name);

} // namespace layoutcheck
