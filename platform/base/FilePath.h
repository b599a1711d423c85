#pragma once

#include "WString.h"

#include <cstddef>
#include <optional>
#include <string>

// A file path as the file dialogs return it, and its file name. Accepts both separators.
class WFilePath {
  public:
    WFilePath() = default;
    explicit WFilePath(const WString& path);

    const WString& GetPath() const { return path_; }
    WString GetFileName() const; // without folder and without extension
    bool IsEmpty() const { return path_.IsEmpty(); }

  private:
    int NameStart() const;
    WString path_;
};

namespace platform {

// The most bytes one file name may have on the file systems the program writes to.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// True when a name taken from input can be used as one file name inside a fixed folder: it is not
// empty, contains neither '/' nor '\', is not "." or "..", holds no control character and fits
// kMaxFileNameBytes.
bool IsSafeFileName(const WString& name);

// Maps a path as the program builds it (backslashes, perhaps a leading "C:") to a native path:
// every '\' that the program joined becomes '/', a leading drive "C:" becomes the root. Parts
// taken over by ProgramPathOf pass unchanged. Empty input maps to nothing.
std::optional<std::string> MapPath(const WString& programPath);

// A native path from the system (the current directory, a file dialog's answer) in program form,
// so that the program can join its own parts to it: MapPath gives every character of it back
// unchanged, a '\' or a leading "C:" of a folder's name included. Paths without either are their
// own program form.
WString ProgramPathOf(const std::string& nativePath);

} // namespace platform
