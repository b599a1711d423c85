#include "platform/base/DocumentFile.h"
#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Document;
using platform::LoadDocument;
using platform::ReadWholeFile;
using platform::SaveDocument;
using platform::WriteFileAtomically;
using testchild::LimitAddressSpace;
using testchild::RunInChild;

// The user "nobody", which has no rights beyond any other user's.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr const char* kCannotDropRoot =
    "running as root, and the user nobody cannot be taken on to test what a user without root rights sees";

// Root may write any file and folder; a child that runs as root becomes nobody first. True when the
// child now runs without root rights.
bool DropRoot() {
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0;
}

class DocumentFileTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "document-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // The path as the program builds it: drive, backslashes.
    std::string ProgramPath(const std::string& name) const {
        std::string path = "C:" + dir_ + "\\" + name;
        for (char& c : path)
            if (c == '/')
                c = '\\';
        return path;
    }

    std::set<std::string> Entries(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    static void Put(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    static Document Values() {
        Document document;
        document.Append(" 7");
        document.Append("Zw\xC3\xB6lf");
        return document;
    }

    std::string dir_;
};

TEST_F(DocumentFileTest, SavedDocumentLoadsBackUnderAnUmlautName) {
    const std::string name = "Zw\xC3\xB6lf Mannschaften ohne Aussetzer.rtf";
    ASSERT_TRUE(SaveDocument(ProgramPath(name), Values(), platform::RtfFont{"Arial", 6}));

    EXPECT_EQ(Entries(dir_), std::set<std::string>{name});
    const auto bytes = ReadWholeFile(Path(name));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->substr(0, 31), "{\\rtf1\\ansi\\ansicpg1252\\deff0\\d");
    EXPECT_NE(bytes->find("\\fs12  7\\par\r\nZw\\'f6lf\\par\r\n}\r\n"), std::string::npos);
    EXPECT_EQ(LoadDocument(ProgramPath(name)), Values());
}

TEST_F(DocumentFileTest, UnreadablePathsLoadAsEmptyDocuments) {
    fs::create_directory(Path("Turniere"));
    Put(Path("datei"), "{\\rtf1 x}");
    const std::pair<const char*, std::string> cases[] = {
        {"empty path", ""},
        {"missing file", ProgramPath("fehlt.rtf")},
        {"missing folder", ProgramPath("Runden\\Runden_.rtf")},
        {"folder", ProgramPath("Turniere")},
        {"parent is a file", ProgramPath("datei\\x.rtf")},
    };
    for (const auto& [label, path] : cases) {
        SCOPED_TRACE(label);
        const Document document = LoadDocument(path);
        EXPECT_TRUE(document.IsEmpty());
        EXPECT_EQ(document.ParagraphCount(), 1);
    }
}

TEST_F(DocumentFileTest, UnusablePathsAreNotWritten) {
    fs::create_directory(Path("Turniere"));
    Put(Path("datei"), "alt");
    const std::pair<const char*, std::string> cases[] = {
        {"empty path", ""},
        {"missing folder", ProgramPath("Turniere\\Mannschaften\\Mannschaften_x.rtf")},
        {"target is a folder", ProgramPath("Turniere")},
        {"parent is a file", ProgramPath("datei\\x.rtf")},
        {"ends with a separator", ProgramPath("Turniere\\")},
    };
    for (const auto& [label, path] : cases) {
        SCOPED_TRACE(label);
        EXPECT_FALSE(SaveDocument(path, Values()));
    }
    // Nothing was created, not even a folder or a temporary file.
    EXPECT_EQ(Entries(dir_), (std::set<std::string>{"Turniere", "datei"}));
    EXPECT_TRUE(Entries(Path("Turniere")).empty());
    EXPECT_EQ(ReadWholeFile(Path("datei")), "alt");
}

TEST_F(DocumentFileTest, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
    Put(Path("t.rtf"), "old content");
    ASSERT_EQ(::chmod(Path("t.rtf").c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(Path("t.rtf"), "new"));

    EXPECT_EQ(ReadWholeFile(Path("t.rtf")), "new");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"t.rtf"});
    struct stat info {};
    ASSERT_EQ(::stat(Path("t.rtf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(DocumentFileTest, NewFileGetsTheUsualPermissions) {
    const mode_t old = ::umask(022);
    const bool saved = WriteFileAtomically(Path("neu.rtf"), "x");
    ::umask(old);
    ASSERT_TRUE(saved);
    struct stat info {};
    ASSERT_EQ(::stat(Path("neu.rtf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(DocumentFileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    Put(Path("t.rtf"), "old content");
    // A file size limit makes the write itself fail, for root as for anyone else.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = WriteFileAtomically(Path("t.rtf"), std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadWholeFile(Path("t.rtf")), "old content");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"t.rtf"});
}

TEST_F(DocumentFileTest, AFolderThatRefusesTheSaveKeepsTheOldFile) {
    const struct {
        const char* label;
        bool ownedByTheUser;
        mode_t folder;
        mode_t file;
    } cases[] = {
        {"read-only folder", false, 0555, 0644},
        // Files may be created and renamed in it, but it cannot be opened for its sync.
        {"folder the user may not read", true, 0300, 0666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(dir_.c_str(), c.ownedByTheUser ? kNobody : 0, c.ownedByTheUser ? kNoGroup : 0),
                      0);
        }
        Put(Path("t.rtf"), "old content");
        ASSERT_EQ(::chmod(Path("t.rtf").c_str(), c.file), 0);
        ASSERT_EQ(::chmod(dir_.c_str(), c.folder), 0);
        const std::string report = RunInChild([&]() -> std::string {
            if (!DropRoot())
                return "cannot drop root";
            return SaveDocument(ProgramPath("t.rtf"), Values()) ? "saved" : "refused";
        });
        ASSERT_EQ(::chmod(dir_.c_str(), 0700), 0);
        if (report == "cannot drop root")
            GTEST_SKIP() << kCannotDropRoot;
        EXPECT_EQ(report, "refused");
        EXPECT_EQ(ReadWholeFile(Path("t.rtf")), "old content");
        EXPECT_EQ(Entries(dir_), std::set<std::string>{"t.rtf"});
    }
}

TEST_F(DocumentFileTest, AReadOnlyFileInAWritableFolderIsNotReplaced) {
    // Root may write any file, so the save runs as a user without root rights, who owns the folder.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir_.c_str(), kNobody, kNoGroup), 0);
    }
    Put(Path("t.rtf"), "old content");
    ASSERT_EQ(::chmod(Path("t.rtf").c_str(), 0444), 0);

    const std::string report = RunInChild([&]() -> std::string {
        if (!DropRoot())
            return "cannot drop root";
        const bool readOnlySaved = SaveDocument(ProgramPath("t.rtf"), Values());
        // The folder itself is writable for this user: a new file next to it is saved.
        const bool newSaved = SaveDocument(ProgramPath("neu.rtf"), Values());
        return std::string(readOnlySaved ? "read-only saved" : "read-only refused") + ", " +
               (newSaved ? "new saved" : "new refused");
    });
    if (report == "cannot drop root")
        GTEST_SKIP() << kCannotDropRoot;

    EXPECT_EQ(report, "read-only refused, new saved");
    EXPECT_EQ(ReadWholeFile(Path("t.rtf")), "old content");
    struct stat info {};
    ASSERT_EQ(::stat(Path("t.rtf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    EXPECT_EQ(Entries(dir_), (std::set<std::string>{"neu.rtf", "t.rtf"}));
}

TEST_F(DocumentFileTest, TheTemporaryHasItsFinalPermissionsBeforeItsFirstByte) {
    Put(Path("privat.rtf"), "old content");
    ASSERT_EQ(::chmod(Path("privat.rtf").c_str(), 0600), 0);
    Put(Path("gruppe.rtf"), "old content");
    ASSERT_EQ(::chmod(Path("gruppe.rtf").c_str(), 0640), 0);
    const struct {
        const char* target;
        mode_t whileWritten;
    } cases[] = {
        {"privat.rtf", 0600},
        {"gruppe.rtf", 0640},
        // A new file stays private until it is whole.
        {"neu.rtf", 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // A file size limit stops the save in the middle of its write; the temporary shows how it
        // stood while its bytes were written.
        const std::string report = RunInChild([&]() -> std::string {
            ::umask(022);
            const rlimit limit{16, 16};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR)
                return "no limit";
            return WriteFileAtomically(Path(c.target), std::string(4096, 'x')) ? "saved" : "refused";
        });
        EXPECT_EQ(report, "child killed by signal " + std::to_string(SIGXFSZ));
        std::vector<std::string> temporaries;
        for (const std::string& name : Entries(dir_))
            if (name.rfind(".stockturnier-", 0) == 0)
                temporaries.push_back(name);
        ASSERT_EQ(temporaries.size(), 1u);
        struct stat info {};
        ASSERT_EQ(::stat(Path(temporaries[0]).c_str(), &info), 0);
        EXPECT_EQ(info.st_size, 16);
        EXPECT_EQ(info.st_mode & 07777, c.whileWritten);
        fs::remove(Path(temporaries[0]));
    }
    EXPECT_EQ(ReadWholeFile(Path("privat.rtf")), "old content");
}

// A rename that fails leaves a temporary that already holds the whole new content, with the
// target's permissions or, for a new file, already widened; whoever opened it, or finds it left
// where the folder refused its removal, reads nothing of it.
TEST_F(DocumentFileTest, ATemporaryThatDoesNotTakeTheTargetsNameKeepsNoByte) {
    enum class Fault { TargetTurnedIntoAFolder, FolderWriteRightTaken };
    const struct {
        const char* name;
        Fault fault;
        std::size_t leftOver; // temporaries the folder keeps
    } cases[] = {
        // rename(2) cannot replace a folder that holds a file: EISDIR, for root as for anyone.
        {"the target turned into a folder", Fault::TargetTurnedIntoAFolder, 0},
        // Neither the rename nor the removal of the temporary is allowed.
        {"the folder's write right taken", Fault::FolderWriteRightTaken, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("t.rtf"));
        Put(Path("t.rtf"), "old content");
        const bool asUser = c.fault == Fault::FolderWriteRightTaken;
        if (asUser && ::geteuid() == 0) {
            ASSERT_EQ(::chown(dir_.c_str(), kNobody, kNoGroup), 0);
            ASSERT_EQ(::chown(Path("t.rtf").c_str(), kNobody, kNoGroup), 0);
        }
        const std::string report = RunInChild([&]() -> std::string {
            if (asUser && !DropRoot())
                return kCannotDropRoot;
            platform::FileReplacement file;
            if (!file.Begin(Path("t.rtf")))
                return "refused";
            const std::string bytes(4096, 'n');
            if (::write(file.Descriptor(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                return "not written";
            // Someone who opened the temporary while it was written.
            const int reader = ::open(file.TemporaryPath().c_str(), O_RDONLY | O_CLOEXEC);
            if (reader < 0)
                return "cannot open the temporary";
            if (c.fault == Fault::TargetTurnedIntoAFolder) {
                fs::remove(Path("t.rtf"));
                fs::create_directory(Path("t.rtf"));
                Put(Path("t.rtf/x"), "x");
            } else if (::chmod(dir_.c_str(), 0500) != 0) {
                return "cannot take the write right";
            }
            const bool committed = file.Commit();
            ::chmod(dir_.c_str(), 0700);
            struct stat seen {};
            if (::fstat(reader, &seen) != 0)
                return "cannot stat the temporary";
            return std::string(committed ? "committed" : "failed") + ", the reader sees " +
                   std::to_string(seen.st_size) + " bytes";
        });
        if (report == kCannotDropRoot)
            GTEST_SKIP() << report;
        EXPECT_EQ(report, "failed, the reader sees 0 bytes");
        std::size_t leftOver = 0;
        for (const std::string& name : Entries(dir_))
            if (name.rfind(".stockturnier-", 0) == 0) {
                ++leftOver;
                EXPECT_EQ(fs::file_size(Path(name)), 0u) << name;
                fs::remove(Path(name));
            }
        EXPECT_EQ(leftOver, c.leftOver);
    }
}

struct Ownership {
    uid_t owner;
    gid_t group;
    mode_t mode;
    friend bool operator==(const Ownership&, const Ownership&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Ownership& o) {
        return out << o.owner << ":" << o.group << " " << std::oct << o.mode << std::dec;
    }
};

std::optional<Ownership> OwnershipOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return Ownership{info.st_uid, info.st_gid, info.st_mode & 07777};
}

// Puts a file of that owner, group and mode; false when the process may not.
bool PutOwned(const std::string& path, const Ownership& o) {
    std::ofstream(path, std::ios::binary) << "old content";
    return ::chown(path.c_str(), o.owner, o.group) == 0 && ::chmod(path.c_str(), o.mode) == 0 &&
           OwnershipOf(path) == o;
}

// A group of the process other than its own, which a file of the process may take.
std::optional<gid_t> OtherGroupOfTheProcess() {
    if (::geteuid() == 0)
        return kNoGroup;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    for (int i = 0; i < count; ++i)
        if (groups[static_cast<std::size_t>(i)] != ::getegid())
            return groups[static_cast<std::size_t>(i)];
    return std::nullopt;
}

TEST_F(DocumentFileTest, ASaveKeepsTheOwnerAndGroupOfTheFileItReplaces) {
    const std::optional<gid_t> other = OtherGroupOfTheProcess();
    if (!other)
        GTEST_SKIP() << "the process has no group but its own to give a file";
    const uid_t me = ::geteuid();
    const bool root = me == 0;
    struct Case {
        const char* name;
        Ownership old;
        bool setGroupFolder; // the folder hands its own group, users, to new files
    };
    std::vector<Case> cases = {
        {"another group", {me, *other, 0640}, false},
        {"another group in a set-group folder", {me, *other, 0640}, true},
    };
    if (root) {
        cases.push_back({"another owner", {kNobody, 100, 0660}, false});
        cases.push_back({"set-group file", {me, 50, 02750}, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = Path(c.setGroupFolder ? "gruppe" : "eigen");
        fs::create_directories(folder);
        if (c.setGroupFolder && (::chown(folder.c_str(), static_cast<uid_t>(-1), root ? 100 : *other) != 0 ||
                                 ::chmod(folder.c_str(), 02770) != 0))
            GTEST_SKIP() << "the folder's group cannot be set";
        const std::string path = folder + "/t.rtf";
        ASSERT_TRUE(PutOwned(path, c.old));
        ASSERT_TRUE(WriteFileAtomically(path, "new"));
        EXPECT_EQ(ReadWholeFile(path), "new");
        EXPECT_EQ(OwnershipOf(path), c.old);
        EXPECT_EQ(Entries(folder), std::set<std::string>{"t.rtf"});
    }
}

TEST_F(DocumentFileTest, ASaveThatCannotKeepTheGroupLeavesItAndOthersNoRights) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can put a file of a group its saver is not in";
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    // Saved as nobody, whose only group is nogroup.
    const struct {
        const char* name;
        Ownership old;
        Ownership saved;
    } cases[] = {
        {"a foreign group", {kNobody, 0, 0664}, {kNobody, kNoGroup, 0600}},
        {"a foreign group with set bits", {kNobody, 0, 06764}, {kNobody, kNoGroup, 04700}},
        // The group can stay, the owner cannot: nobody gets rights it had not.
        {"a foreign owner", {0, kNoGroup, 04666}, {kNobody, kNoGroup, 0666}},
        {"its own group", {kNobody, kNoGroup, 0640}, {kNobody, kNoGroup, 0640}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PutOwned(Path("t.rtf"), c.old));
        const std::string report = RunInChild([&]() -> std::string {
            if (!DropRoot())
                return kCannotDropRoot;
            return WriteFileAtomically(Path("t.rtf"), "new") ? "saved" : "refused";
        });
        ASSERT_EQ(report, "saved");
        EXPECT_EQ(ReadWholeFile(Path("t.rtf")), "new");
        EXPECT_EQ(OwnershipOf(Path("t.rtf")), c.saved);
        EXPECT_EQ(Entries(dir_), std::set<std::string>{"t.rtf"});
    }
}

TEST_F(DocumentFileTest, TheStampChangesWithEveryEditEvenWithTheTimesRestored) {
    Put(Path("h.hlp"), "alt");
    const std::optional<platform::FileStamp> first = platform::StampOf(Path("h.hlp"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(platform::StampOf(Path("h.hlp")), first);
    EXPECT_EQ(platform::StampOf(Path("fehlt.hlp")), std::nullopt);

    struct stat before {};
    ASSERT_EQ(::stat(Path("h.hlp").c_str(), &before), 0);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    // Where the clock of file times ticks coarsely, a change within one tick would keep its time.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Put(Path("h.hlp"), "neu");
    ASSERT_EQ(::utimensat(AT_FDCWD, Path("h.hlp").c_str(), times, 0), 0);
    const std::optional<platform::FileStamp> edited = platform::StampOf(Path("h.hlp"));
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(edited->inode, first->inode);
    EXPECT_EQ(edited->size, first->size);
    EXPECT_EQ(edited->modifiedSeconds, first->modifiedSeconds);
    EXPECT_EQ(edited->modifiedNanoseconds, first->modifiedNanoseconds);
    EXPECT_NE(edited, first);
}

TEST_F(DocumentFileTest, ManySavesLeaveOnlyTheTarget) {
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(WriteFileAtomically(Path("t.rtf"), std::to_string(i)));
    EXPECT_EQ(ReadWholeFile(Path("t.rtf")), "49");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"t.rtf"});
}

// What the disk held at each sync of a save.
struct SeenSync {
    platform::SyncedItem item;
    std::string path;
    std::optional<std::string> target;
    std::set<std::string> entries;
};

TEST_F(DocumentFileTest, SaveSyncsItsTemporaryBeforeTheRenameAndTheFolderAfterIt) {
    Put(Path("t.rtf"), "old content");
    std::vector<SeenSync> seen;
    platform::SetSyncHook([&](platform::SyncedItem item, const std::string& path) {
        seen.push_back({item, path, ReadWholeFile(Path("t.rtf")), Entries(dir_)});
        return true;
    });
    const bool saved = WriteFileAtomically(Path("t.rtf"), "new");
    platform::SetSyncHook({});

    ASSERT_TRUE(saved);
    ASSERT_EQ(seen.size(), 2u);
    // The temporary is synced with every byte while the target still holds the old file.
    EXPECT_EQ(seen[0].item, platform::SyncedItem::File);
    EXPECT_EQ(seen[0].target, "old content");
    ASSERT_EQ(seen[0].entries.size(), 2u);
    const std::string temporary = *seen[0].entries.begin();
    EXPECT_EQ(temporary.rfind(".stockturnier-", 0), 0u) << temporary;
    EXPECT_EQ(seen[0].path, Path(temporary));
    // The folder is synced once the new file has taken the target's place.
    EXPECT_EQ(seen[1].item, platform::SyncedItem::Folder);
    EXPECT_EQ(seen[1].path, dir_);
    EXPECT_EQ(seen[1].target, "new");
    EXPECT_EQ(seen[1].entries, std::set<std::string>{"t.rtf"});
}

TEST_F(DocumentFileTest, AFailedSyncFailsTheSave) {
    const struct {
        platform::SyncedItem failing;
        const char* targetAfter;
        std::set<std::string> entriesAfter;
    } cases[] = {
        // Before the rename: the old file stays and the temporary goes.
        {platform::SyncedItem::File, "old content", {"t.rtf"}},
        // After the rename the new file is in place, but a power loss could still undo that.
        {platform::SyncedItem::Folder, "new", {"t.rtf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing == platform::SyncedItem::File ? "file" : "folder");
        Put(Path("t.rtf"), "old content");
        platform::SetSyncHook(
            [&](platform::SyncedItem item, const std::string&) { return item != c.failing; });
        const bool saved = WriteFileAtomically(Path("t.rtf"), "new");
        platform::SetSyncHook({});

        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadWholeFile(Path("t.rtf")), c.targetAfter);
        EXPECT_EQ(Entries(dir_), c.entriesAfter);
    }
}

TEST_F(DocumentFileTest, AFileInTheWorkingFolderSyncsThatFolder) {
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);
    std::vector<std::pair<platform::SyncedItem, std::string>> seen;
    platform::SetSyncHook([&](platform::SyncedItem item, const std::string& path) {
        seen.emplace_back(item, path);
        return true;
    });
    const bool saved = WriteFileAtomically("hier.rtf", "x");
    platform::SetSyncHook({});
    fs::current_path(previous);

    ASSERT_TRUE(saved);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::make_pair(platform::SyncedItem::Folder, std::string(".")));
    EXPECT_EQ(ReadWholeFile(Path("hier.rtf")), "x");
}

TEST_F(DocumentFileTest, ASaveRemovesTheTemporariesThatKilledSavesLeftInItsFolder) {
    fs::create_directory(Path("Runden"));
    const auto secondsAgo = [](int seconds) {
        return fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
    };
    const struct {
        const char* name;
        int ageInSeconds;
        bool removed;
    } cases[] = {
        {".stockturnier-k3x9q0za.tmp", 120, true},
        {".stockturnier-0000aaaa.tmp", 24 * 3600, true},
        // Untouched for a minute: the save that wrote it was killed. Within the minute, a save that
        // is still running owns it.
        {".stockturnier-over0070.tmp", 70, true},
        {".stockturnier-undr0050.tmp", 50, false},
        {".stockturnier-fresh123.tmp", 0, false},
        // Not the shape of a save's temporary.
        {".stockturnier-notiz.tmp", 120, false},
        {".stockturnier-ABCDEFGH.tmp", 120, false},
        {"stockturnier-k3x9q0za.tmp", 120, false},
        {".stockturnier-k3x9q0za.tmp.rtf", 120, false},
        {"Runden_Cup.rtf", 120, false},
    };
    for (const auto& c : cases) {
        Put(Path(c.name), "left over");
        fs::last_write_time(Path(c.name), secondsAgo(c.ageInSeconds));
    }
    // Only regular files: a folder of that name and a link of that name stay.
    fs::create_directory(Path(".stockturnier-dir00000.tmp"));
    fs::create_symlink(Path("Runden_Cup.rtf"), Path(".stockturnier-link0000.tmp"));
    // A temporary in another folder is not this save's business.
    Put(Path("Runden/.stockturnier-k3x9q0za.tmp"), "left over");
    fs::last_write_time(Path("Runden/.stockturnier-k3x9q0za.tmp"), secondsAgo(120));

    ASSERT_TRUE(WriteFileAtomically(Path("t.rtf"), "new"));

    std::set<std::string> expected{"t.rtf", "Runden", ".stockturnier-dir00000.tmp",
                                   ".stockturnier-link0000.tmp"};
    for (const auto& c : cases)
        if (!c.removed)
            expected.insert(c.name);
    EXPECT_EQ(Entries(dir_), expected);
    EXPECT_EQ(Entries(Path("Runden")), std::set<std::string>{".stockturnier-k3x9q0za.tmp"});
    EXPECT_EQ(ReadWholeFile(Path("Runden_Cup.rtf")), "left over");
}

TEST_F(DocumentFileTest, ReadWholeFileReturnsEveryByte) {
    const std::string bytes("a\0b\r\n\xFF", 6);
    Put(Path("bin"), bytes);
    EXPECT_EQ(ReadWholeFile(Path("bin")), bytes);
    Put(Path("leer"), "");
    EXPECT_EQ(ReadWholeFile(Path("leer")), "");
}

std::string RtfWithParagraphBreaks(std::size_t breaks) {
    std::string rtf = "{\\rtf1\\ansi ";
    for (std::size_t i = 0; i < breaks; ++i)
        rtf += "\\par ";
    return rtf + "}";
}

// A file of that size whose bytes take no room on the disk.
void PutSparse(const std::string& path, std::size_t bytes) {
    std::ofstream(path, std::ios::binary).close();
    fs::resize_file(path, bytes);
}

TEST_F(DocumentFileTest, LoadsStopAtAGenerousBoundOfBytesAndParagraphs) {
    PutSparse(Path("bound.rtf"), platform::kMaxLoadedFileBytes);
    PutSparse(Path("beyond.rtf"), platform::kMaxLoadedFileBytes + 1);
    PutSparse(Path("20mb.rtf"), 20u << 20);
    const auto whole = ReadWholeFile(Path("bound.rtf"));
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->size(), 16u << 20);
    EXPECT_EQ(ReadWholeFile(Path("beyond.rtf")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(Path("20mb.rtf")), std::nullopt);
    EXPECT_TRUE(LoadDocument(Path("20mb.rtf")).IsEmpty());

    // 65535 breaks make 65536 paragraphs, the most a load keeps.
    Put(Path("most.rtf"), RtfWithParagraphBreaks(65535));
    Put(Path("more.rtf"), RtfWithParagraphBreaks(65536));
    EXPECT_EQ(LoadDocument(Path("most.rtf")).ParagraphCount(), 65536);
    const Document refused = LoadDocument(Path("more.rtf"));
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_EQ(refused.ParagraphCount(), 1);
    // The same bound for a file without an RTF header, read as plain lines.
    Put(Path("most.txt"), std::string(65535, '\n'));
    Put(Path("more.txt"), std::string(65536, '\n'));
    EXPECT_EQ(LoadDocument(Path("most.txt")).ParagraphCount(), 65536);
    EXPECT_TRUE(LoadDocument(Path("more.txt")).IsEmpty());
}

// The most memory the process has held so far, in kilobytes.
long PeakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A file within the bound of bytes but of millions of paragraphs is refused once the paragraphs
// pass their bound, before it holds much more than its own bytes.
TEST_F(DocumentFileTest, AFloodOfEmptyParagraphsReadsAsEmptyInLittleMoreMemoryThanTheFile) {
    const std::size_t breaks = (platform::kMaxLoadedFileBytes - 16) / 5;
    Put(Path("flood.rtf"), RtfWithParagraphBreaks(breaks));
    ASSERT_LE(fs::file_size(Path("flood.rtf")), platform::kMaxLoadedFileBytes);
    ASSERT_GT(breaks, 50u * platform::kMaxLoadedParagraphs);

    const std::string report = RunInChild([&]() -> std::string {
        const long before = PeakKilobytes();
        const bool empty = LoadDocument(Path("flood.rtf")).IsEmpty();
        const long grown = PeakKilobytes() - before;
        const long fileKilobytes = static_cast<long>(platform::kMaxLoadedFileBytes >> 10);
        return std::string(empty ? "empty" : "not empty") +
               (grown < 2 * fileKilobytes ? ", within twice the file"
                                          : ", grew by " + std::to_string(grown) + " KB");
    });
    EXPECT_EQ(report, "empty, within twice the file");
}

TEST_F(DocumentFileTest, LargeFilesAndEndlessSourcesReadAsMissingInBoundedMemory) {
#ifdef STOCKTURNIER_ASAN
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, so RLIMIT_AS cannot bound it";
#endif
    PutSparse(Path("20mb.rtf"), 20u << 20);
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    // 6 MB of breaks would make 1.2 million paragraphs, far more than the room left for them.
    Put(Path("breaks.rtf"), RtfWithParagraphBreaks(1200000));

    const std::string report = RunInChild([&]() -> std::string {
        // 8 MB more than the child uses: less than any of these files would take when read.
        if (!LimitAddressSpace(8u << 20))
            return "no limit";
        std::string seen;
        for (const char* name : {"20mb.rtf", "fifo", "breaks.rtf"}) {
            const bool read = ReadWholeFile(Path(name)).has_value();
            const bool loaded = !LoadDocument(Path(name)).IsEmpty();
            seen += std::string(name) + (read ? " read" : " -") + (loaded ? " loaded; " : " -; ");
        }
        const bool endless = ReadWholeFile("/dev/zero").has_value() || !LoadDocument("/dev/zero").IsEmpty();
        return seen + (endless ? "/dev/zero read" : "/dev/zero -");
    });

    EXPECT_EQ(report, "20mb.rtf - -; fifo - -; breaks.rtf read -; /dev/zero -");
}

TEST_F(DocumentFileTest, ReadWholeFileRefusesWhatIsNoRegularFile) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    // A FIFO without a writer would block a plain open forever.
    EXPECT_EQ(ReadWholeFile(Path("fifo")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir_), std::nullopt);
    EXPECT_EQ(ReadWholeFile(Path("fehlt")), std::nullopt);
}

TEST_F(DocumentFileTest, AFailedReadSaysWhetherAnythingStandsAtThePath) {
    using platform::ReadFailure;
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    PutSparse(Path("gross.rtf"), platform::kMaxLoadedFileBytes + 1);
    Put(Path("datei"), "x");
    fs::create_symlink(Path("fehlt"), Path("verweis"));
    const std::pair<const char*, ReadFailure> cases[] = {
        {"fehlt", ReadFailure::Missing},       {"fehlt/x.rtf", ReadFailure::Missing},
        {"datei/x.rtf", ReadFailure::Missing}, {"verweis", ReadFailure::Missing},
        {"fifo", ReadFailure::Unreadable},     {"gross.rtf", ReadFailure::Unreadable},
        {"", ReadFailure::Unreadable},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        ReadFailure failure =
            expected == ReadFailure::Missing ? ReadFailure::Unreadable : ReadFailure::Missing;
        EXPECT_EQ(ReadWholeFile(Path(name), &failure), std::nullopt);
        EXPECT_EQ(failure, expected);
    }
}

} // namespace
