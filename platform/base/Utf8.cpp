/*
 * Validates and cuts UTF-8 text by stepping DecodeUtf8 over it, so each invalid byte counts as one
 * character and a cut never splits a valid sequence.
 */
#include "Utf8.h"

namespace platform {

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character c = DecodeUtf8(text, pos);
        if (!c.valid)
            return false;
        pos += c.length;
    }
    return true;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t pos = 0;
    for (; pos < text.size() && characters > 0; --characters)
        pos += DecodeUtf8(text, pos).length;
    return text.substr(0, pos);
}

std::string_view Utf8PrefixOfBytes(std::string_view text, std::size_t bytes) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = DecodeUtf8(text, pos).length;
        // pos never passes bytes, so bytes - pos cannot wrap; a sequence that would cross the
        // bound ends the prefix.
        if (length > bytes - pos)
            break;
        pos += length;
    }
    return text.substr(0, pos);
}

} // namespace platform
