#pragma once

#include "platform/base/FontDescription.h"
#include "platform/base/WColor.h"
#include "platform/base/WString.h"

#include <QFont>

// How much narrower than Liberation Sans the stand-in of "MS Sans Serif" is drawn on screen, in
// percent of its normal width (QFont::setStretch).
inline constexpr int kDialogFontStretch = 92;

// A font by description ("10.Arial", "12.Arial.Bold"). Its height is computed for the screen, and
// the printer canvas uses the same figure in device units.
class WFont {
  public:
    WFont() = default;
    explicit WFont(const WString& description) { Create(description); }
    explicit WFont(const platform::FontDescription& description) : description_(description) {}
    bool Create(const WString& description);

    const platform::FontDescription& Description() const { return description_; }
    // Character height on a 96-dpi screen, points * 96 / 72 rounded to the nearest pixel; the
    // printer canvas takes the same figure as device units.
    int DeviceHeight() const;
    // A QFont for on-screen widgets: pixel size = points * 96 / 72 * logical dpi / 96; "MS Sans Serif"
    // at kDialogFontStretch.
    QFont ScreenFont() const;
    // A QFont for a device whose units are device pixels: pixel size = DeviceHeight().
    QFont DeviceFont() const;

  private:
    platform::FontDescription description_;
};
