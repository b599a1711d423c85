#pragma once

#include <compare>
#include <string>
#include <string_view>

// The program's text type. Holds UTF-8; every length and position counts characters (code points),
// never bytes. A byte that is not part of a valid UTF-8 sequence counts as one character.
class WString {
  public:
    WString() = default;
    WString(const char* text) : text_(text ? text : "") {}
    WString(std::string text) : text_(std::move(text)) {}
    WString(std::string_view text) : text_(text) {}

    // printf-style formatting for the program's fixed formats ("%2d", "%2.0f", ...). The format is
    // always a literal of the program; user text is never passed as a format.
    static WString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // The data files' two number formats without parsing a format string: the same text as
    // Format("%2d", value) and Format("%2.0f", value), for every value.
    static WString FormatInt2(int value);
    static WString FormatReal2(double value);

    int GetLength() const;
    bool IsEmpty() const { return text_.empty(); }
    WString Left(int count) const;
    WString Right(int count) const;

    const char* GetText() const { return text_.c_str(); }
    const std::string& Std() const { return text_; }
    // Hands the text over to a caller that keeps it, leaving this string unspecified.
    std::string ReleaseStd() && { return std::move(text_); }
    int GetByteLength() const { return static_cast<int>(text_.size()); }
    void Clear() { text_.clear(); }
    // Replaces the text, reusing the storage the string already holds.
    void Assign(std::string_view text) { text_.assign(text.data(), text.size()); }

    WString& operator+=(const WString& other) {
        text_ += other.text_;
        return *this;
    }
    friend WString operator+(WString a, const WString& b) { return a += b; }
    friend WString operator+(WString a, const char* b) { return a += WString(b); }
    friend WString operator+(const char* a, const WString& b) { return WString(a) += b; }
    friend bool operator==(const WString& a, const WString& b) = default;
    friend bool operator==(const WString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const WString& a, const WString& b) = default;

  private:
    // Byte offset of the character with the given index, or the size when it lies past the end.
    std::size_t ByteOffset(int characterIndex) const;

    std::string text_;
};
