#pragma once

#include "WString.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The longest text the program writes into a data file is a name of a few dozen characters; a text
// value read back keeps at most this many, so that no window or report meets a longer one.
inline constexpr std::size_t kMaxTextValueCharacters = 255;

// The content of a hidden rich-text buffer: a list of paragraphs. A document always has at least
// one paragraph; appending a value ends its paragraph, so n appended values leave n + 1 paragraphs,
// the last one empty, exactly as the rich-edit control holds them.
class Document {
  public:
    Document() = default;
    explicit Document(std::vector<std::string> paragraphs);

    // The paragraph with the given number; empty past the end and for negative numbers.
    WString Line(int n) const;
    // The same paragraph without a copy; the reference lives until the document changes.
    const std::string& LineRef(int n) const {
        static const std::string kEmpty;
        if (n < 0 || n >= ParagraphCount())
            return kEmpty;
        return paragraphs_[static_cast<std::size_t>(n)];
    }
    // The paragraph as a text value of a data file: its first kMaxTextValueCharacters characters,
    // cut at a character boundary. Valid until the document changes.
    std::string_view Text(int n) const;
    int ParagraphCount() const { return static_cast<int>(paragraphs_.size()); }

    // Appends one value and ends its paragraph. A line break inside the value becomes a blank, so a
    // value can never shift the paragraphs after it.
    void Append(const WString& value);
    // The same for a value the caller gives up, taken over without a copy where possible.
    void Append(WString&& value);

    // Appends free text to the last paragraph; every "\n" in it starts a new paragraph.
    void AppendText(const WString& text);

    void Clear() { paragraphs_.assign(1, std::string()); }
    // Makes room for this many paragraphs in all, so that appending them does not reallocate.
    void Reserve(int paragraphs);
    bool IsEmpty() const { return paragraphs_.size() == 1 && paragraphs_.front().empty(); }

    // All paragraphs joined by "\n".
    std::string PlainText() const;

    const std::vector<std::string>& Paragraphs() const { return paragraphs_; }
    friend bool operator==(const Document&, const Document&) = default;

  private:
    std::vector<std::string> paragraphs_{std::string()};
};

} // namespace platform
