#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// One decoded character: its code point and the bytes it took.
struct Utf8Character {
    char32_t codePoint;
    std::size_t length;
    // False for a byte that starts no valid sequence; it then takes that one byte and codePoint
    // holds the byte's value.
    bool valid;
};

// Decodes the strict UTF-8 sequence at pos (pos < text.size()). Stray continuation bytes,
// truncated and overlong forms, encoded surrogates and values above U+10FFFF are invalid: each of
// their bytes counts on its own. Inline, as the text type counts characters with it.
inline Utf8Character DecodeUtf8(std::string_view text, std::size_t pos) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return {lead, 1, true};
    const Utf8Character invalid{lead, 1, false};
    if (lead < 0xC2 || lead > 0xF4)
        return invalid;
    const std::size_t length = lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
    if (length > text.size() - pos)
        return invalid;
    // The second byte's range also turns away the overlong, surrogate and too-large forms.
    const unsigned char second = at(1);
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high)
        return invalid;
    char32_t cp = lead & (0x7Fu >> length);
    cp = (cp << 6) | (second & 0x3Fu);
    for (std::size_t k = 2; k < length; ++k) {
        const unsigned char next = at(k);
        if ((next & 0xC0) != 0x80)
            return invalid;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    return {cp, length, true};
}

// Appends the UTF-8 form of a code point below U+110000.
inline void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The longest start of text that holds at most that many characters, each invalid byte counting as
// one; it never ends inside a valid sequence.
std::string_view Utf8Prefix(std::string_view text, std::size_t characters);
// The same for a bound of bytes.
std::string_view Utf8PrefixOfBytes(std::string_view text, std::size_t bytes);

// True when every byte belongs to a valid sequence.
bool IsValidUtf8(std::string_view text);

} // namespace platform
