/*
 * Keeps a document as a list of paragraphs: reading a paragraph by number, with empty text outside
 * the range, appending values that each end their paragraph, splitting free text at "\n", and
 * joining everything back with "\n".
 */
#include "Document.h"

#include "Utf8.h"

namespace platform {

// An empty list still becomes one empty paragraph, so back() is always valid.
Document::Document(std::vector<std::string> paragraphs) : paragraphs_(std::move(paragraphs)) {
    if (paragraphs_.empty())
        paragraphs_.emplace_back();
}

WString Document::Line(int n) const {
    return WString(LineRef(n));
}

std::string_view Document::Text(int n) const {
    return Utf8Prefix(LineRef(n), kMaxTextValueCharacters);
}

// A count of zero or less is ignored and is never cast to a huge size_t.
void Document::Reserve(int paragraphs) {
    if (paragraphs > 0)
        paragraphs_.reserve(static_cast<std::size_t>(paragraphs));
}

void Document::Append(const WString& value) {
    std::string& last = paragraphs_.back();
    const std::size_t start = last.size();
    last += value.Std();
    for (std::size_t i = start; i < last.size(); ++i)
        if (last[i] == '\n' || last[i] == '\r')
            last[i] = ' ';
    paragraphs_.emplace_back();
}

void Document::Append(WString&& value) {
    std::string& last = paragraphs_.back();
    // When AppendText has already put text in the last paragraph, that text must be kept, so the
    // value is copied after it.
    if (!last.empty()) {
        Append(static_cast<const WString&>(value));
        return;
    }
    last = std::move(value).ReleaseStd();
    for (char& c : last)
        if (c == '\n' || c == '\r')
            c = ' ';
    paragraphs_.emplace_back();
}

void Document::AppendText(const WString& text) {
    const std::string& t = text.Std();
    std::size_t start = 0;
    while (true) {
        const auto end = t.find('\n', start);
        std::string piece = t.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A "\r\n" break counts as one break: "a\r\nb" adds "a" to the last paragraph and starts a
        // new paragraph "b".
        if (!piece.empty() && piece.back() == '\r')
            piece.pop_back();
        paragraphs_.back() += piece;
        if (end == std::string::npos)
            break;
        paragraphs_.emplace_back();
        start = end + 1;
    }
}

std::string Document::PlainText() const {
    std::string text;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += paragraphs_[i];
    }
    return text;
}

} // namespace platform
