#include "engine/TournamentName.h"

#include "platform/base/FilePath.h"

#include <algorithm>

namespace engine {

std::vector<WString> CharactersNotAllowedInName(const WString& name) {
    std::vector<WString> found;
    const int length = name.GetLength();
    for (int i = 0; i < length; ++i) {
        const WString character = name.Mid(i, 1);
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
