#pragma once

#include "WString.h"

#include <string>
#include <string_view>

namespace platform {

// Plain decimal conversion: leading blanks, an optional sign, then digits up to the first other
// character. No digits give 0; values beyond the int range saturate instead of overflowing.
int TextToInt(std::string_view text);
inline int TextToInt(const WString& text) {
    return TextToInt(std::string_view(text.Std()));
}
inline int TextToInt(const std::string& text) {
    return TextToInt(std::string_view(text));
}
inline int TextToInt(const char* text) {
    return TextToInt(std::string_view(text ? text : ""));
}

// Text to real in the C notation ("12.5", "-3", "1e2"), whatever the user's locale says. Leading
// blanks are skipped; the longest valid prefix counts; no number gives 0.
double TextToReal(std::string_view text);
inline double TextToReal(const WString& text) {
    return TextToReal(std::string_view(text.Std()));
}
inline double TextToReal(const std::string& text) {
    return TextToReal(std::string_view(text));
}
inline double TextToReal(const char* text) {
    return TextToReal(std::string_view(text ? text : ""));
}

// Toward zero; NaN gives 0 and values beyond the int range saturate.
int RealToInt(double value);

// The process's current directory: absolute, without a trailing '/' unless it is the root itself.
// Empty when it cannot be determined.
WString CurrentDirectory();

} // namespace platform
