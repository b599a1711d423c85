#include "DocumentFile.h"

#include "FilePath.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }

    int Release() { return std::exchange(fd_, -1); }

    // Returns false when closing reports an error, which for a written file means lost data.
    bool Close() {
        if (fd_ < 0)
            return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view kTemporaryPrefix = ".stockturnier-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryTagLength = 8;
constexpr char kTemporaryAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryTagLength + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix))
        return false;
    const std::string_view tag = name.substr(kTemporaryPrefix.size(), kTemporaryTagLength);
    return tag.find_first_not_of(kTemporaryAlphabet) == std::string_view::npos;
}

// A save writes and renames its temporary within moments; one that has not changed for a minute
// was left by a save that was killed, and no running save owns it any more.
constexpr time_t kStaleTemporarySeconds = 60;

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr)
        return;
    const time_t staleBefore = ::time(nullptr) - kStaleTemporarySeconds;
    while (const dirent* entry = ::readdir(directory)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(directory), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_mtime < staleBefore)
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

// A name that no other writer picks: O_EXCL makes the creation fail instead of sharing a file, and
// the caller simply tries the next name.
std::string TemporaryName(const std::string& folder, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto ticks =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long mix = ticks ^ (static_cast<unsigned long long>(::getpid()) << 32) ^
                             (static_cast<unsigned long long>(++counter) << 20) ^ attempt;
    std::string name = folder + "/" + std::string(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryTagLength; ++i) {
        mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
        name += kTemporaryAlphabet[(mix >> 33) % (sizeof kTemporaryAlphabet - 1)];
    }
    name += kTemporarySuffix;
    return name;
}

SyncHook& Hook() {
    static SyncHook hook;
    return hook;
}

bool Sync(int fd, SyncedItem item, const std::string& path) {
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return false;
    if (const SyncHook& hook = Hook(); hook && !hook(item, path)) {
        errno = EIO;
        return false;
    }
    return true;
}

// Makes the rename durable. A file system that cannot sync folders (EINVAL) has nothing to flush.
bool SyncFolder(int folder, const std::string& folderPath) {
    return Sync(folder, SyncedItem::Folder, folderPath) || errno == EINVAL;
}

// The umask, read without a moment in which files of other threads would get wider permissions.
mode_t CurrentUmask() {
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

// Gives the new file the target's owner and group as far as the process may, and returns the
// permission bits that may stay: a file that another group would own keeps no rights for its group
// and others, and one that another user or group would own keeps no set-user or set-group bit.
mode_t KeepOwnership(int fd, const struct stat& target) {
    if (::fchown(fd, target.st_uid, target.st_gid) == 0)
        return 07777;
    // Without root rights a user may give its file only one of its own groups.
    const bool groupKept = ::fchown(fd, static_cast<uid_t>(-1), target.st_gid) == 0;
    struct stat now {};
    const bool ownerKept = ::fstat(fd, &now) == 0 && now.st_uid == target.st_uid;
    mode_t kept = 07777;
    if (!ownerKept)
        kept &= ~S_ISUID;
    if (!groupKept)
        kept &= ~(S_ISGID | 077);
    return kept;
}

std::optional<std::string> ReadRegularFile(const std::string& nativePath) {
    // Non-blocking, so that opening a FIFO cannot hang; only regular files are read.
    FileDescriptor file(::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));

    if (!file.IsOpen())
        return std::nullopt;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uintmax_t>(info.st_size) > kMaxLoadedFileBytes)
        return std::nullopt;
    try {
        // Reads straight into the string; one spare byte tells the end of a file that grew meanwhile,
        // and a file that grows past the bound is refused as a large one is.
        std::string content;
        std::size_t used = 0;
        content.resize(static_cast<std::size_t>(info.st_size) + 1);
        for (;;) {
            if (used == content.size()) {
                if (used > kMaxLoadedFileBytes)
                    return std::nullopt;
                content.resize(std::min(content.size() * 2, kMaxLoadedFileBytes + 1));
            }
            const ssize_t count = ::read(file.Get(), content.data() + used, content.size() - used);
            if (count < 0) {
                if (errno == EINTR)
                    continue;
                return std::nullopt;
            }
            if (count == 0)
                break;
            used += static_cast<std::size_t>(count);
        }
        content.resize(used);
        return content;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace

void SetSyncHook(SyncHook hook) {
    Hook() = std::move(hook);
}

std::optional<std::string> ReadWholeFile(const std::string& nativePath, ReadFailure* failure) {
    std::optional<std::string> content = ReadRegularFile(nativePath);
    if (!content && failure != nullptr) {
        struct stat info {};
        *failure = ::stat(nativePath.c_str(), &info) == 0 ? ReadFailure::Unreadable : ReadFailure::Missing;
    }
    return content;
}

std::optional<FileStamp> StampOf(const std::string& nativePath) {
    struct stat info {};
    if (::stat(nativePath.c_str(), &info) != 0)
        return std::nullopt;
    return FileStamp{
        static_cast<std::uint64_t>(info.st_dev),         static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::int64_t>(info.st_size),         static_cast<std::int64_t>(info.st_mtim.tv_sec),
        static_cast<std::int64_t>(info.st_mtim.tv_nsec), static_cast<std::int64_t>(info.st_ctim.tv_sec),
        static_cast<std::int64_t>(info.st_ctim.tv_nsec)};
}

bool WriteFileAtomically(const std::string& nativePath, std::string_view bytes) {
    FileReplacement file;
    return file.Begin(nativePath) && WriteAll(file.Descriptor(), bytes) && file.Commit();
}

FileReplacement::~FileReplacement() {
    Discard();
    if (folderFile_ >= 0)
        ::close(folderFile_);
}

void FileReplacement::Discard() {
    // Emptied first: whoever opened the temporary, and a temporary the folder does not let go,
    // keep no byte of content that is not saved.
    if (file_ >= 0) {
        while (::ftruncate(file_, 0) != 0 && errno == EINTR) {
        }
        ::close(file_);
    }
    file_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool FileReplacement::Begin(const std::string& nativePath) {
    if (folderFile_ >= 0 || nativePath.empty() || nativePath.back() == '/')
        return false;
    const std::size_t slash = nativePath.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : nativePath.substr(0, slash == 0 ? 1 : slash);

    struct stat targetInfo {};
    const bool replacing = ::stat(nativePath.c_str(), &targetInfo) == 0;
    if (replacing && S_ISDIR(targetInfo.st_mode))
        return false;
    // The rename would replace even a file that the user may not write; the save is refused as
    // writing that file itself would be.
    if (replacing && ::faccessat(AT_FDCWD, nativePath.c_str(), W_OK, AT_EACCESS) != 0)
        return false;

    // Whatever can refuse the save for want of access is tried before the rename: the folder is
    // opened for its sync now, so that a folder the user may not open keeps the old file.
    FileDescriptor folderFile(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFile.IsOpen())
        return false;

    // The temporary has the permissions of the file it replaces before it holds a byte, so that
    // no one reads the new content of a file that they could not read before. A new file stays
    // private until it is whole, then gets the usual 0666 less the umask.
    const bool replacingFile = replacing && S_ISREG(targetInfo.st_mode);
    mode_t permissions = replacingFile ? targetInfo.st_mode & 0777 : 0600;
    RemoveStaleTemporaries(folder);
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(folder, attempt);
        // Private at first: someone of the folder's group who opened it now would keep reading it.
        fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    FileDescriptor file(fd);
    mode_t finalMode = replacingFile ? targetInfo.st_mode & 07777 : 0666 & ~CurrentUmask();
    if (replacingFile) {
        const mode_t kept = KeepOwnership(file.Get(), targetInfo);
        permissions &= kept;
        finalMode &= kept;
    }
    if (::fchmod(file.Get(), permissions) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    target_ = nativePath;
    folder_ = folder;
    temporary_ = temporary;
    folderFile_ = folderFile.Release();
    file_ = file.Release();
    finalMode_ = finalMode;
    permissions_ = permissions;
    return true;
}

bool FileReplacement::Seal() {
    if (file_ < 0)
        return false;
    if (sealed_)
        return true;
    // The set-user and set-group bits go last: a write by a user without root rights clears them.
    // They are set before the sync, which then keeps them with the bytes.
    if ((finalMode_ != permissions_ && ::fchmod(file_, finalMode_) != 0) ||
        !platform::Sync(file_, SyncedItem::File, temporary_)) {
        // Not synced again: a second sync may pass without the pages that the first one lost.
        Discard();
        return false;
    }
    sealed_ = true;
    return true;
}

bool FileReplacement::Commit() {
    // Every byte is on the disk before the rename replaces the target atomically, so a reader, and
    // a restart after a power loss, sees either the old file or the whole new one.
    if (!Seal())
        return false;
    // Closing tells what a network file system could not write, so it comes before the rename; a
    // second descriptor keeps the temporary to be emptied when the rename fails.
    const int spare = ::fcntl(file_, F_DUPFD_CLOEXEC, 0);
    bool ok = spare >= 0 && ::close(std::exchange(file_, spare)) == 0;
    ok = ok && ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        Discard();
        return false;
    }
    ::close(std::exchange(file_, -1));
    temporary_.clear();
    // The new file is in place; only a synced folder keeps it there after a power loss, so an
    // unsynced rename is reported as a failed save.
    return SyncFolder(folderFile_, folder_);
}

Document LoadDocument(const WString& programPath) {
    const std::optional<std::string> nativePath = MapPath(programPath);
    if (!nativePath)
        return Document();
    // A file that the memory does not hold reads as missing instead of ending the program.
    try {
        const std::optional<std::string> content = ReadWholeFile(*nativePath);
        if (!content)
            return Document();
        std::optional<Document> document = ReadRtf(*content, static_cast<std::size_t>(kMaxLoadedParagraphs));
        if (!document)
            return Document();
        return std::move(*document);
    } catch (const std::bad_alloc&) {
        return Document();
    }
}

bool SaveDocument(const WString& programPath, const Document& document, const RtfFont& font) {
    const std::optional<std::string> nativePath = MapPath(programPath);
    if (!nativePath)
        return false;
    return WriteFileAtomically(*nativePath, WriteRtf(document, font));
}

} // namespace platform
