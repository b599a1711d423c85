#include "engine/TournamentName.h"

#include "platform/base/FilePath.h"
#include "platform/base/Utf8.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

std::vector<WString> CharactersNotAllowedInName(const WString& name) {
    std::vector<WString> found;
    const std::string& text = name.Std();
    // One pass over the bytes: asking for each character by its index would walk from the start.
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = platform::DecodeUtf8(text, pos).length;
        const WString character(std::string_view(text).substr(pos, length));
        pos += length;
        // Between two letters a character is judged by itself, not by the rules for a whole name.
        if (platform::IsSafeFileName("a" + character + "a")) {
            continue;
        }
        if (std::find(found.begin(), found.end(), character) == found.end()) {
            found.push_back(character);
        }
    }
    return found;
}

} // namespace engine
