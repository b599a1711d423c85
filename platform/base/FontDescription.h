#pragma once

#include "WString.h"

#include <string>

namespace platform {

// A font named as "10.Arial", "12.Arial.Bold" or "8.MS Sans Serif": point size, face, styles.
struct FontDescription {
    int points = 8;
    std::string faceName = "MS Sans Serif";
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // The face this machine has in place of the Windows one: Arial and MS Sans Serif become
    // Liberation Sans, Courier New becomes Liberation Mono; anything else stays.
    std::string SubstituteFace() const;
    // Height in pixels on a 96-dpi screen (points * 96 / 72, rounded); the same figure serves as device units
    // on the printer.
    int PixelHeight() const { return (points * 96 + 36) / 72; }

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// Parses a description; a missing or unreadable size keeps the default of 8 points. A description
// with only a size ("2.") keeps the given face.
FontDescription ParseFontDescription(const WString& description,
                                     const std::string& currentFace = "MS Sans Serif");

} // namespace platform
