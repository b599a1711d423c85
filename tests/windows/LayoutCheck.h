#pragma once

#include <QPalette>
#include <QRgb>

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

// A dark desktop scheme on the application while it lives (the colours of Fusion's dark look: light
// text on dark grey); the scheme before comes back after.
class DarkScheme {
  public:
    DarkScheme();
    ~DarkScheme();
    DarkScheme(const DarkScheme&) = delete;
    DarkScheme& operator=(const DarkScheme&) = delete;

  private:
    QPalette before_;
};

// What a widget with text paints (a scrolling box: its viewport): its commonest colour, the
// background, and the colour farthest from it in luminance, the letters, with their contrast ratio
// (1 for none to 21 for black on white).
struct PaintedText {
    QRgb background = 0;
    QRgb letters = 0;
    double contrast = 1;
};
PaintedText PaintedTextOf(QWidget* widget);

} // namespace layoutcheck
