/*
 * Builds the "%2d" and "%2.0f" texts with std::to_chars, right-aligned to two characters by
 * PaddedToTwo, and falls back to Format only where that cannot work. GetLength, Left and Right
 * count characters by stepping DecodeUtf8 over the bytes, so each invalid byte counts as one
 * character.
 */
#include "WString.h"
#include "Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <system_error>

namespace {

// Right-aligns the digits in two characters, as the field width 2 of printf does.
WString PaddedToTwo(const char* first, const char* last) {
    const auto length = static_cast<std::size_t>(last - first);
    if (length >= 2)
        return WString(std::string_view(first, length));
    const char text[2] = {' ', length == 1 ? *first : ' '};
    return WString(std::string_view(text, 2));
}

// A whole number as "%2d" or "%2.0f" print it; minusZero adds the sign that -0.0 keeps.
WString WholeNumberText(long long value, bool minusZero) {
    // The fast path covers 0 to 99, so 7 gives " 7" and 42 gives "42". Every other value, and
    // -0.0, goes through to_chars, and 24 bytes hold any long long with its sign.
    if (value >= 0 && value < 100 && !minusZero) {
        const char text[2] = {value < 10 ? ' ' : static_cast<char>('0' + value / 10),
                              static_cast<char>('0' + value % 10)};
        return WString(std::string_view(text, 2));
    }
    char digits[24];
    char* first = digits;
    if (minusZero)
        *first++ = '-';
    const auto result = std::to_chars(first, digits + sizeof digits, value);
    return PaddedToTwo(digits, result.ptr);
}

} // namespace

WString WString::FormatInt2(int value) {
    return WholeNumberText(value, false);
}

WString WString::FormatReal2(double value) {
    // Whole numbers, the usual case, print as integers; the comparison also turns away NaN.
    if (std::fabs(value) < 1e15) {
        // Below 1e15 the cast cannot overflow. For example, -0.0 gives a whole of 0 that equals
        // the value, and signbit makes it "-0".
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value)
            return WholeNumberText(whole, whole == 0 && std::signbit(value));
        // Fixed notation with a precision rounds exactly as printf does (to even on a tie).
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 0);
        if (result.ec == std::errc())
            return PaddedToTwo(digits, result.ptr);
    }
    // This is reached for NaN, for infinities, for magnitudes from 1e15 up and for a to_chars
    // failure.
    return Format("%2.0f", value);
}

WString WString::Format(const char* format, ...) {
    char small[64];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf consumes args, so the copy serves the second pass when the text outgrows
    // the 64-byte buffer.
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(copy);
        return WString();
    }
    // needed excludes the terminator, so strict less-than means the text and its terminator both
    // fit.
    if (static_cast<std::size_t>(needed) < sizeof small) {
        va_end(copy);
        return WString(std::string(small, static_cast<std::size_t>(needed)));
    }
    std::string large(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(large.data(), large.size(), format, copy);
    va_end(copy);
    large.resize(static_cast<std::size_t>(needed));
    return WString(std::move(large));
}

int WString::GetLength() const {
    int count = 0;
    for (std::size_t i = 0; i < text_.size(); i += platform::DecodeUtf8(text_, i).length)
        ++count;
    return count;
}

std::size_t WString::ByteOffset(int characterIndex) const {
    std::size_t i = 0;
    for (int c = 0; c < characterIndex && i < text_.size(); ++c)
        i += platform::DecodeUtf8(text_, i).length;
    return i;
}

WString WString::Left(int count) const {
    if (count <= 0)
        return WString();
    return WString(text_.substr(0, ByteOffset(count)));
}

WString WString::Right(int count) const {
    if (count <= 0)
        return WString();
    const int length = GetLength();
    if (count >= length)
        return *this;
    // For example, "aé" has length 2, and Right(1) starts at ByteOffset(1), byte 1, giving "é".
    return WString(text_.substr(ByteOffset(length - count)));
}
