#include "Document.h"

namespace platform {

Document::Document(std::vector<std::string> paragraphs) : paragraphs_(std::move(paragraphs)) {
    if (paragraphs_.empty())
        paragraphs_.emplace_back();
}

WString Document::Line(int n) const {
    if (n < 0 || n >= ParagraphCount())
        return WString();
    return WString(paragraphs_[static_cast<std::size_t>(n)]);
}

void Document::Append(const WString& value) {
    std::string text = value.Std();
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    paragraphs_.back() += text;
    paragraphs_.emplace_back();
}

void Document::AppendText(const WString& text) {
    const std::string& t = text.Std();
    std::size_t start = 0;
    while (true) {
        const auto end = t.find('\n', start);
        std::string piece = t.substr(start, end == std::string::npos ? std::string::npos : end - start);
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
