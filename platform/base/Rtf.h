#pragma once

#include "Document.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The character format of the written text: face name and size in points.
struct RtfFont {
    std::string faceName = "Arial";
    int points = 8;
};

// Writes the document as the Windows rich-edit control does: Windows-1252 characters as \'hh where
// needed, other characters as \uN?, one \par per paragraph break.
std::string WriteRtf(const Document& document, const RtfFont& font = {});

// Reads RTF from any common writer into paragraphs (UTF-8); 8-bit text is decoded in the declared
// single-byte code page (Windows 1250 to 1258, 874, DOS 437 and 850), Windows-1252 otherwise.
// Malformed input never fails: whatever text can be recovered is returned. Memory stays bounded
// by the input size.
Document ReadRtf(std::string_view rtf);
// The same, giving up as soon as the text makes more than maxParagraphs paragraphs: nothing then,
// and nothing of the rest is read, so a flood of empty paragraphs costs no more than the bound.
std::optional<Document> ReadRtf(std::string_view rtf, std::size_t maxParagraphs);

} // namespace platform
