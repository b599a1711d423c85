/*
 * Maps Windows font faces to local substitutes and turns dotted descriptions such as
 * "12.Arial.Bold" into a FontDescription. Parsing splits the text at every dot, then reads the
 * size from the first part, the face from the second and styles from the rest.
 */
#include "FontDescription.h"
#include "RunTime.h"

#include <vector>

namespace platform {

std::string FontDescription::SubstituteFace() const {
    if (faceName == "Arial" || faceName == "MS Sans Serif")
        return "Liberation Sans";
    if (faceName == "Courier New")
        return "Liberation Mono";
    return faceName;
}

FontDescription ParseFontDescription(const WString& description, const std::string& currentFace) {
    FontDescription font;
    font.faceName = currentFace;
    const std::string& d = description.Std();
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are kept: "2." splits into "2" and "", and the empty face leaves currentFace in
    // place.
    while (true) {
        const auto dot = d.find('.', start);
        parts.push_back(d.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (!parts.empty()) {
        const int points = TextToInt(parts[0]);
        // A size outside 1 to 500 keeps the default of 8 points.
        if (points > 0 && points <= 500)
            font.points = points;
    }
    if (parts.size() > 1 && !parts[1].empty())
        font.faceName = parts[1];
    // Unknown style words are ignored.
    for (std::size_t i = 2; i < parts.size(); ++i) {
        if (parts[i] == "Bold")
            font.bold = true;
        else if (parts[i] == "Italic")
            font.italic = true;
        else if (parts[i] == "Underline")
            font.underline = true;
    }
    return font;
}

} // namespace platform
