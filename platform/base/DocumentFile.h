#pragma once

#include "Document.h"
#include "Rtf.h"
#include "WString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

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
// new file survives a power loss right after the save. Before anything is written the save checks
// that the path is usable, that an existing file is no folder and is writable for the user, and
// that the folder can be opened for its sync; the temporary has the target's group, its owner
// where the process may set it, and its permissions (0600 for a new file) before its first byte;
// where the group cannot be kept, the group and others get no access at all. Temporaries that killed saves
// left in the folder (untouched for a minute) are removed. Returns false, leaving any old file untouched,
// when a check or the writing, syncing or renaming of the temporary fails. Only the folder's sync comes after
// the rename: when it fails (an I/O error of the disk), the save returns false with the new file already in
// place of the old one, which a power loss before the disk recovers may still undo.
bool SaveDocument(const WString& programPath, const Document& document, const RtfFont& font = {});

// Why a whole file was not read: nothing stands at the path, or something does that is no
// regular file within the bound, or the user may not read it.
enum class ReadFailure { Missing, Unreadable };

// Whole-file helpers on native paths. Reading gives nothing for anything but a regular file, for a
// file of more than kMaxLoadedFileBytes, and when the memory runs out; failure, when given, then
// says why.
std::optional<std::string> ReadWholeFile(const std::string& nativePath, ReadFailure* failure = nullptr);
bool WriteFileAtomically(const std::string& nativePath, std::string_view bytes);

// The save of WriteFileAtomically for a writer that fills the temporary by its own means: Begin
// checks the target and creates the temporary beside it, with the permissions that the target
// keeps; the writer then fills it through its path or its descriptor, and Commit puts it in the
// target's place. A temporary that was not put in place is emptied through its descriptor and
// removed when the object goes, so that one the folder does not let go keeps no byte.
class FileReplacement {
  public:
    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the save is refused: an unusable target, a folder that cannot be opened, no
    // temporary that can be created.
    bool Begin(const std::string& nativePath);
    const std::string& TemporaryPath() const { return temporary_; }
    // Open for reading and writing.
    int Descriptor() const { return file_; }
    // For a writer that reads the temporary back before Commit: gives it its final permissions and
    // syncs it to the disk, once; nothing is written to it afterwards. False when the disk fails the
    // sync, and the temporary is then emptied and removed.
    bool Seal();
    // Seals the temporary unless that was done, renames it over the target and syncs the folder.
    // False as WriteFileAtomically is: the target untouched, or in place only when the folder's
    // sync failed.
    bool Commit();

  private:
    void Discard();

    std::string target_;
    std::string folder_;
    std::string temporary_;
    int folderFile_ = -1;
    int file_ = -1;
    mode_t finalMode_ = 0;
    mode_t permissions_ = 0;
    bool sealed_ = false;
};

// What tells one version of a file from the next without reading it: a save puts another file in
// its place, an edit changes its size or its time of modification, and every write moves its time
// of change, which no user can set back.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
// Nothing when nothing stands at the path.
std::optional<FileStamp> StampOf(const std::string& nativePath);

// What a save has just synced to the disk: its temporary file, or the folder after the rename.
enum class SyncedItem { File, Folder };
// Called after every sync a save makes, with the native path synced; lets tests watch the syncs and
// fail one: false makes that sync fail as a disk's I/O error would. An empty function (the default)
// lets every sync stand.
using SyncHook = std::function<bool(SyncedItem item, const std::string& nativePath)>;
void SetSyncHook(SyncHook hook);

} // namespace platform
