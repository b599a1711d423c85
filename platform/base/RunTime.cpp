#include "RunTime.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Blank, or one of \t \n \v \f \r, which are consecutive codes.
bool IsBlank(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a two-byte number as "%2d" and "%2.0f" write 0 to 99 (" 7", "54"), or -1 for any
// other text. Most values of the data files have this shape.
int TwoByteNumber(std::string_view text) {
    if (text.size() != 2 || !IsDigit(text[1]))
        return -1;
    if (text[0] == ' ')
        return text[1] - '0';
    if (IsDigit(text[0]))
        return (text[0] - '0') * 10 + (text[1] - '0');
    return -1;
}

} // namespace

int TextToInt(std::string_view text) {
    if (const int value = TwoByteNumber(text); value >= 0)
        return value;
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // saturate; keeps consuming digits
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

namespace {

// The general case of TextToReal: the number after the blanks and the sign. Kept out of line so
// that the common whole numbers take no stack frame.
[[gnu::noinline]] double ParseUnsignedReal(const char* first, const char* last) {
    // from_chars takes no sign and no blanks but is independent of the locale.
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; tell overflow from underflow by the exponent.
        std::string_view number(first, static_cast<std::size_t>(result.ptr - first));
        const auto e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return value;
}

} // namespace

double TextToReal(std::string_view text) {
    if (const int value = TwoByteNumber(text); value >= 0)
        return value;
    const char* p = text.data();
    const char* const last = p + text.size();
    while (p < last && IsBlank(*p))
        ++p;
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Whole numbers of up to 15 digits, what the data files hold, are exact as doubles; anything
    // that might continue the number (a point, an exponent, more digits) goes the general way.
    const char* end = p;
    long long whole = 0;
    while (end < last && end - p < 16 && IsDigit(*end))
        whole = whole * 10 + (*end++ - '0');
    const bool ended = end == last || (*end != '.' && *end != 'e' && *end != 'E' && !IsDigit(*end));
    const double value =
        end > p && end - p <= 15 && ended ? static_cast<double>(whole) : ParseUnsignedReal(p, last);
    return negative ? -value : value;
}

int RealToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

WString CurrentDirectory() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return WString();
        buffer.resize(buffer.size() * 2);
    }
    std::string path(buffer.data());
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return WString(path);
}

} // namespace platform
