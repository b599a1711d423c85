#pragma once

#include <string>
#include <vector>

class QWidget;

// What a user would find wrong in a window's client area as it stands: a label whose text needs
// more room than its rectangle, two label texts over each other, a one-line label running into an
// input control, an input control with another visible item stacked above it.
namespace layoutcheck {

std::vector<std::string> Problems(QWidget* client);

// With STOCKTURNIER_SHOTS set to a folder, saves the window as NAME.png there.
void SaveShot(QWidget* window, const std::string& name);

} // namespace layoutcheck
