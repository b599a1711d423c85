#pragma once

#include "Document.h"
#include "Rtf.h"
#include "WString.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The largest data file the program writes holds about 15 KB and 1,800 paragraphs; anything far
// beyond these bounds is no data file of the program.
inline constexpr std::size_t kMaxLoadedFileBytes = std::size_t{16} << 20;
inline constexpr int kMaxLoadedParagraphs = 1 << 16;

// Loads an RTF data file by its program path (see MapPath). A missing, unreadable or unusable path
// (a folder, an empty path, anything but a regular file), a file beyond the bounds above, and a
// file that the memory does not hold, load as an empty document.
Document LoadDocument(const WString& programPath);

// Saves the document as RTF, atomically and durably: a temporary file in the same folder is
// written, synced to the disk and renamed over the target, then the folder is synced, so that the
// new file survives a power loss right after the save. Temporaries that killed saves left in the
// folder (untouched for a minute) are removed. Returns false, leaving any old file untouched, when
// that fails, the path is unusable or the existing file is not writable for the user.
bool SaveDocument(const WString& programPath, const Document& document, const RtfFont& font = {});

// Whole-file helpers on native paths. Reading gives nothing for anything but a regular file, for a
// file of more than kMaxLoadedFileBytes, and when the memory runs out.
std::optional<std::string> ReadWholeFile(const std::string& nativePath);
bool WriteFileAtomically(const std::string& nativePath, std::string_view bytes);

// What a save has just synced to the disk: its temporary file, or the folder after the rename.
enum class SyncedItem { File, Folder };
// Called after every sync a save makes, with the native path synced; lets tests watch the syncs.
// An empty function (the default) watches nothing.
using SyncObserver = std::function<void(SyncedItem item, const std::string& nativePath)>;
void SetSyncObserver(SyncObserver observer);

} // namespace platform
