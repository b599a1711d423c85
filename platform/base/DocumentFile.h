#pragma once

#include "Document.h"
#include "Rtf.h"
#include "WString.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Loads an RTF data file by its program path (see MapPath). A missing, unreadable or unusable path
// (a folder, an empty path) loads as an empty document.
Document LoadDocument(const WString& programPath);

// Saves the document as RTF, atomically: a temporary file in the same folder is written, flushed
// and renamed over the target. Returns false, leaving any old file untouched, when that fails or
// the path is unusable.
bool SaveDocument(const WString& programPath, const Document& document, const RtfFont& font = {});

// Whole-file helpers on native paths.
std::optional<std::string> ReadWholeFile(const std::string& nativePath);
bool WriteFileAtomically(const std::string& nativePath, std::string_view bytes);

} // namespace platform
