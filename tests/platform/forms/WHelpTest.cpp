/*
 * Tests for the help text: ParseHelpText splits a help file into an optional contents section
 * after "[Inhalt]" and numbered topics after "[Thema n]". Sections are bounded in bytes and lines,
 * and a cut section ends with a note. The request functions read the file named by HelpSetFile
 * anew at each request and return fixed notes for a missing topic or an unreadable file. The
 * window functions show the contents in a reused top-level window and a topic in a pop-up by its
 * control, placed by HelpPopupGeometry. The file set and the windows outlive a test, so the
 * fixture's TearDown closes the windows and sets an empty file.
 */
#include "platform/forms/WHelp.h"
#include "DialogTestSupport.h"
#include "platform/base/DocumentFile.h"
#include "platform/base/Utf8.h"
#include "tests/ChildProcess.h"
#include "tests/GuiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::HelpContent;
using platform::ParseHelpText;

// This text has a first line before any header, which is ignored, and a contents section with an
// inner blank line. Topic 8 has one line, and topic 21 has blank lines before and after its text.
const char* const kHelpFile = "Hilfe zum Programm, nur für die Autoren\n"
                              "[Inhalt]\n"
                              "Stockturnier\n"
                              "\n"
                              "  1. Neues Turnier\n"
                              "[Thema 8]\n"
                              "Modus: Anzahl der Mannschaften, Vor- und Rückrunde, Aussetzer.\n"
                              "[Thema 21]\n"
                              "\n"
                              "Geben Sie hier den Namen des Turniers ein.\n"
                              "Er wird auch der Name der Dateien.\n"
                              "\n";

TEST(HelpFormat, ContentsAndTopicsAreTheLinesAfterTheirHeaders) {
    const HelpContent help = ParseHelpText(kHelpFile);
    ASSERT_TRUE(help.contents.has_value());
    // The inner blank line and the leading blanks of a line are kept, and the final newline is
    // not.
    EXPECT_EQ(*help.contents, "Stockturnier\n\n  1. Neues Turnier");
    ASSERT_EQ(help.topics.size(), 2u);
    EXPECT_EQ(help.topics.at(8), "Modus: Anzahl der Mannschaften, Vor- und Rückrunde, Aussetzer.");
    // Blank lines around a section are dropped.
    EXPECT_EQ(help.topics.at(21),
              "Geben Sie hier den Namen des Turniers ein.\nEr wird auch der Name der Dateien.");
}

// One header case: the text to parse, the single topic it must define, whose body is always "x",
// and the contents it must give.
struct HeaderCase {
    const char* name;
    const char* text;
    std::optional<int> topic; // the topic that the text defines, if any
    const char* contents;     // nullptr: no contents section
    // gtest prints a case by its name alone.
    friend void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }
};

class HelpHeaders : public testing::TestWithParam<HeaderCase> {};

TEST_P(HelpHeaders, OnlyWellFormedHeadersStartSections) {
    const HeaderCase& c = GetParam();
    const HelpContent help = ParseHelpText(c.text);
    if (c.topic) {
        ASSERT_EQ(help.topics.size(), 1u);
        EXPECT_EQ(help.topics.begin()->first, *c.topic);
        EXPECT_EQ(help.topics.begin()->second, "x");
    } else {
        EXPECT_TRUE(help.topics.empty());
    }
    if (c.contents) {
        ASSERT_TRUE(help.contents.has_value());
        EXPECT_EQ(*help.contents, c.contents);
    } else {
        EXPECT_FALSE(help.contents.has_value());
    }
}

// Blanks, letter case, a missing blank before the number, CRLF line ends and a leading byte order
// mark are all accepted in a header. A missing number, a negative number, letters in the number or
// other text on the line make the line text of the current section. In
// TextBeforeTheFirstHeaderIsIgnored the first line is not a header, so "Vorwort" falls before any
// section and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpHeaders,
    testing::Values(HeaderCase{"Plain", "[Thema 20]\nx", 20, nullptr},
                    HeaderCase{"BlanksAndCase", "  [ thema   54 ]  \nx", 54, nullptr},
                    HeaderCase{"NoBlankBeforeNumber", "[Thema42]\nx", 42, nullptr},
                    HeaderCase{"CrLfLines", "[Inhalt]\r\nIndex\r\n[Thema 3]\r\nx\r\n", 3, "Index"},
                    HeaderCase{"ByteOrderMark", "\xEF\xBB\xBF[Thema 7]\nx", 7, nullptr},
                    HeaderCase{"NumberMissingIsText", "[Inhalt]\n[Thema]\nx", std::nullopt, "[Thema]\nx"},
                    HeaderCase{"NegativeIsText", "[Inhalt]\n[Thema -1]", std::nullopt, "[Thema -1]"},
                    HeaderCase{"LettersAreText", "[Inhalt]\n[Thema 2a]", std::nullopt, "[Thema 2a]"},
                    HeaderCase{"OtherBracketsAreText", "[Inhalt]\n[Hinweis] siehe [Thema 4]", std::nullopt,
                               "[Hinweis] siehe [Thema 4]"},
                    HeaderCase{"TextBeforeTheFirstHeaderIsIgnored",
                               "[Thema 1 ist hier nicht]\nVorwort\n[Thema 9]\nx", 9, nullptr},
                    HeaderCase{"EmptyFile", "", std::nullopt, nullptr}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// A later header with the same number is ignored, for topics and for the contents alike.
TEST(HelpFormat, TheFirstOfTwoEqualSectionsCounts) {
    const HelpContent help = ParseHelpText("[Thema 5]\nerst\n[Inhalt]\nA\n[Thema 5]\nzweit\n[Inhalt]\nB");
    EXPECT_EQ(help.topics.at(5), "erst");
    EXPECT_EQ(*help.contents, "A");
}

// Topic 30 is present with empty text because the blank line is dropped, which is not the same as
// a missing topic.
TEST(HelpFormat, AnEmptySectionExistsWithEmptyText) {
    const HelpContent help = ParseHelpText("[Thema 30]\n\n[Thema 31]\nx");
    ASSERT_EQ(help.topics.count(30), 1u);
    EXPECT_EQ(help.topics.at(30), "");
}

// A section's text: its lines and whether it ends with the note of a cut section.
struct ShownSection {
    std::vector<std::string> lines;
    bool cut = false;
};
// Removes a trailing newline plus kHelpCutNote and marks the section cut, then splits the rest at
// each newline. A text without newlines gives one line, and an empty text gives one empty line.
ShownSection Shown(const WString& section) {
    ShownSection shown;
    std::string text = section.Std();
    const std::string note = std::string("\n") + platform::kHelpCutNote;
    if (text.size() >= note.size() && text.compare(text.size() - note.size(), note.size(), note) == 0) {
        shown.cut = true;
        text.resize(text.size() - note.size());
    }
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        shown.lines.push_back(text.substr(start, end - start));
    shown.lines.push_back(text.substr(start));
    return shown;
}

// One long-section case: a body that is parsed under a contents header and under a topic header.
struct LongSectionCase {
    const char* name;
    std::string body; // the section's lines as written, each ended by a newline
    bool cut;         // whether the text goes beyond the section's bound
    bool blanks;      // whether a broken line ends at a blank
    friend void PrintTo(const LongSectionCase& c, std::ostream* out) { *out << c.name; }
};

class HelpLongSections : public testing::TestWithParam<LongSectionCase> {};

// Whatever a section holds, it shows at most the bound of bytes in lines of at most their bound,
// each whole in UTF-8, and together the start of the section as written: a broken line continues
// on the next one, a cut section ends with the note.
TEST_P(HelpLongSections, ShowTheStartOfTheSectionInBoundedLines) {
    const LongSectionCase& c = GetParam();
    // Contents and topics must be bounded alike, so each body is tested under both kinds of
    // header.
    for (const std::string header : {"[Inhalt]\n", "[Thema 4]\n"}) {
        SCOPED_TRACE(header);
        const HelpContent help = ParseHelpText(header + c.body);
        // header[1] is 'I' only for "[Inhalt]", which picks the contents section.
        const WString& section = header[1] == 'I' ? help.contents.value() : help.topics.at(4);
        const ShownSection shown = Shown(section);
        EXPECT_EQ(shown.cut, c.cut);
        // The most a section may hold is the byte bound, plus the newline before the note, plus
        // the note.
        EXPECT_LE(section.Std().size(),
                  platform::kMaxHelpSectionBytes + 1 + std::strlen(platform::kHelpCutNote));
        std::string joined;
        std::size_t fromTheBody = 0;
        for (std::size_t i = 0; i < shown.lines.size(); ++i) {
            const std::string& line = shown.lines[i];
            // Only the last shown line of a cut section may end anywhere.
            const bool lastOfACut = c.cut && i + 1 == shown.lines.size();
            ASSERT_LE(line.size(), platform::kMaxHelpLineBytes);
            ASSERT_TRUE(platform::IsValidUtf8(line));
            // The +1 counts the newline after each line, so fromTheBody - 1 is the size of the
            // shown text without the note.
            fromTheBody += line.size() + 1;
            joined += line;
            // A line that ends inside a line of the file continues on the next one; only the cut may
            // end a line elsewhere than at a blank where the line has blanks.
            if (c.body[joined.size()] == '\n') {
                joined += '\n';
            } else if (c.blanks && !lastOfACut) {
                ASSERT_EQ(line.back(), ' ');
            }
        }
        EXPECT_LE(fromTheBody - 1, platform::kMaxHelpSectionBytes);
        EXPECT_EQ(c.body.substr(0, joined.size()), joined);
        if (!c.cut)
            EXPECT_TRUE(joined == c.body) << joined.size() << " of " << c.body.size() << " bytes shown";
        else
            EXPECT_GT(fromTheBody, platform::kMaxHelpSectionBytes - platform::kMaxHelpLineBytes);
    }
}

// Concatenates piece times times; for example, Repeated("ab", 3) is "ababab".
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// "Turnier " is 8 bytes, and 2u << 20 copies of it give 16 MiB. The umlaut case repeats a two-byte
// UTF-8 character and the euro case a three-byte one, so a break inside a character would fail
// IsValidUtf8. ExactlyTheSectionBound is 256 lines of 1024 bytes, 262144 bytes in all, shown
// whole, and adding "k\n" cuts it. ALineJustBeyondTheLineBound is 2050 bytes and is broken at its
// only blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLongSections,
    testing::Values(
        LongSectionCase{"OneLineOf16MBWithBlanks", Repeated("Turnier ", 2u << 20) + "\n", true, true},
        LongSectionCase{"OneLineOf16MBWithoutBlanks", std::string(16u << 20, 'x') + "\n", true, false},
        LongSectionCase{"UmlautsWithoutBlanks", Repeated("\xC3\xB6", 300000) + "\n", true, false},
        LongSectionCase{"ThreeByteCharactersAcrossTheLineBound", Repeated("\xE2\x82\xAC", 5000) + "\n", false,
                        false},
        LongSectionCase{"ManyShortLines", Repeated("Eine Zeile der Hilfe.\n", 20000), true, false},
        LongSectionCase{"ExactlyTheSectionBound", Repeated(std::string(1023, 'k') + "\n", 256), false, false},
        LongSectionCase{"OneByteBeyondTheSectionBound", Repeated(std::string(1023, 'k') + "\n", 256) + "k\n",
                        true, false},
        LongSectionCase{"ALineJustBeyondTheLineBound", std::string(2040, 'a') + " bcdefghij\n", false, true}),
    [](const testing::TestParamInfo<LongSectionCase>& info) { return info.param.name; });

class HelpRequests : public testing::Test {
  protected:
    // Before the fixture is made: the pop-up fixture holds widgets.
    static void SetUpTestSuite() { dialogtest::EnsureApplication(); }

    // Besides kHelpFile, topic 33 holds markup and percent signs for the plain-text pop-up test.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile file(dir_.filePath(QStringLiteral("Hilfe_4.hlp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kHelpFile);
        file.write("[Thema 33]\n<b>Drucken</b> 100% %s\n");
    }
    // Runs after each test so that no window or file setting reaches the next one.
    void TearDown() override {
        platform::HelpCloseWindows();
        platform::HelpSetFile(WString());
    }
    // The path as the program builds it: base directory, backslash, name.
    WString ProgramPath(const char* name) const { return WString(dir_.path().toStdString()) + "\\" + name; }
    // The same file as the system's path; the missing-file notes print this form rather than the
    // program's backslash path.
    std::string NativePath(const char* name) const {
        return dir_.filePath(QString::fromLatin1(name)).toStdString();
    }
    // Truncate matters when rewriting a file with a shorter text, so no old bytes remain after it.
    static void Put(const std::string& path, const char* content) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir dir_;
};

// Reads the text of the child named "helpText", which is a plain text edit in the contents window
// and a label in the pop-up. The two markers tell a missing window apart from a window without a
// text child.
QString WindowText(QWidget* window) {
    if (window == nullptr)
        return QStringLiteral("<no window>");
    if (auto* edit = window->findChild<QPlainTextEdit*>(QStringLiteral("helpText")))
        return edit->toPlainText();
    if (auto* label = window->findChild<QLabel*>(QStringLiteral("helpText")))
        return label->text();
    return QStringLiteral("<no text>");
}

TEST_F(HelpRequests, TextsComeFromTheFileSetLast) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    EXPECT_EQ(platform::HelpFile(), ProgramPath("Hilfe_4.hlp"));
    EXPECT_EQ(platform::HelpContentsText(), "Stockturnier\n\n  1. Neues Turnier");
    EXPECT_EQ(platform::HelpTopicText(8), "Modus: Anzahl der Mannschaften, Vor- und Rückrunde, Aussetzer.");
    EXPECT_EQ(platform::HelpTopicText(22), "Zu diesem Thema gibt es keine Hilfe.");
    // A file that does not exist gives the note for each request, naming the path with forward
    // slashes.
    platform::HelpSetFile(ProgramPath("Fehlt.hlp"));
    EXPECT_EQ(platform::HelpTopicText(8),
              "Die Hilfedatei " + NativePath("Fehlt.hlp") + " wurde nicht gefunden.");
}

TEST_F(HelpRequests, TheFileIsReadAnewAtEveryRequest) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    EXPECT_EQ(platform::HelpTopicText(40), "Zu diesem Thema gibt es keine Hilfe.");
    QFile file(dir_.filePath(QStringLiteral("Hilfe_4.hlp")));
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The file grows after the first request, so the second request must read it again to find
    // topic 40.
    file.write("[Thema 40]\nNeu\n");
    file.close();
    EXPECT_EQ(platform::HelpTopicText(40), "Neu");
}

// After the edit the file has the same inode, size and modification time, so it can be told apart
// from the old one only by reading it. The request is repeated to check that a second read also
// returns the new text.
TEST_F(HelpRequests, AnEditThatKeepsTheSizeAndRestoresTheTimesIsSeen) {
    const std::string path = NativePath("Einmal.hlp");
    Put(path, "[Inhalt]\nalt\n");
    platform::HelpSetFile(ProgramPath("Einmal.hlp"));
    EXPECT_EQ(platform::HelpContentsText().Std(), "alt");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    // The same file, size and times, as "touch -r" leaves an edit in place.
    Put(path, "[Inhalt]\nneu\n");
    // utimensat takes the access time first and the modification time second, so this puts both
    // back as they were before the edit.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(platform::HelpContentsText().Std(), "neu");
    EXPECT_EQ(platform::HelpContentsText().Std(), "neu");

    // Another file of the same size and times put in its place.
    const std::string other = NativePath("Anders.hlp");
    Put(other, "[Inhalt]\ndri\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
    // rename puts a file with another inode, but the same size and times, at the path.
    ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
    EXPECT_EQ(platform::HelpContentsText().Std(), "dri");
}

TEST_F(HelpRequests, AHelpFileOf16MBOnOneLineShowsOnlyItsBoundCutWithANote) {
    const std::string path = NativePath("Lang.hlp");
    {
        std::string text = "[Inhalt]\n";
        // The fill leaves room for the final newline, so the file is exactly 16u << 20 bytes with
        // the contents section on one line.
        text.append((16u << 20) - text.size() - 1, 'w');
        text += '\n';
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())),
                  static_cast<qint64>(text.size()));
    }
    platform::HelpSetFile(ProgramPath("Lang.hlp"));
    platform::HelpShowContents();
    auto* view = platform::HelpContentsWindow()->findChild<QPlainTextEdit*>(QStringLiteral("helpText"));
    ASSERT_NE(view, nullptr);
    // The repaint makes the view lay out and draw the text it holds, not only store it.
    view->viewport()->repaint();
    // The window holds only the section's bound in lines of the line bound, which is what keeps it
    // quick (bench_help times it): 128 lines and the note.
    const QTextDocument* document = view->document();
    EXPECT_EQ(document->blockCount(), 129);
    EXPECT_EQ(document->firstBlock().text(), QString(2048, QLatin1Char('w')));
    EXPECT_EQ(document->lastBlock().text(), QString::fromUtf8(platform::kHelpCutNote));
    // 127 full lines of 2048 bytes plus a newline take 127 * 2049 = 260223 bytes, which leaves
    // 262144 - 260223 = 1921 bytes for the last line.
    EXPECT_EQ(document->lastBlock().previous().text().size(), 262144 - 127 * 2049);
}

// Each request runs in a child that an alarm ends, so that a request that blocks fails instead of
// hanging the tests.
std::string RequestInChild(const WString& programPath, std::size_t addressRoom = 0) {
    return testchild::RunInChild([&]() -> std::string {
        ::alarm(10);
        if (addressRoom != 0 && !testchild::LimitAddressSpace(addressRoom))
            return "no limit";
        platform::HelpSetFile(programPath);
        return platform::HelpContentsText().Std() + " | " + platform::HelpTopicText(8).Std();
    });
}

// The four paths cover every kind of unreadable file. One file is one byte over
// kMaxLoadedFileBytes. One is one byte over 16 MiB, written as a number so the test does not
// follow the constant. A FIFO blocks an open for reading until a writer comes. The last is a
// directory. Each must give the missing-file note for the contents and for the topic.
TEST_F(HelpRequests, WhatIsNoReadableHelpFileShowsTheMissingFileNote) {
    // A valid start, then sparse zeros beyond the bound of the data files.
    Put(NativePath("Gross.hlp"), kHelpFile);
    std::filesystem::resize_file(NativePath("Gross.hlp"), platform::kMaxLoadedFileBytes + 1);
    // The bound itself stands as a size, so that it cannot grow unseen.
    Put(NativePath("Ueber16MiB.hlp"), kHelpFile);
    std::filesystem::resize_file(NativePath("Ueber16MiB.hlp"), 16 * 1024 * 1024 + 1);
    ASSERT_EQ(::mkfifo(NativePath("Fifo.hlp").c_str(), 0600), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Ordner.hlp")));
    for (const char* name : {"Gross.hlp", "Ueber16MiB.hlp", "Fifo.hlp", "Ordner.hlp"}) {
        SCOPED_TRACE(name);
        const std::string note = "Die Hilfedatei " + NativePath(name) + " wurde nicht gefunden.";
        EXPECT_EQ(RequestInChild(ProgramPath(name)), note + " | " + note);
    }
}

// /dev/zero never ends, so under the 64 MiB limit a read of the whole file would run out of
// memory. The expected note shows that the program path is mapped to /dev/zero.
TEST_F(HelpRequests, AnEndlessHelpFileShowsTheMissingFileNoteInBoundedMemory) {
#ifdef STOCKTURNIER_ASAN
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, so RLIMIT_AS cannot bound it";
#endif
    const std::string note = "Die Hilfedatei /dev/zero wurde nicht gefunden.";
    EXPECT_EQ(RequestInChild(WString("C:\\dev\\zero"), std::size_t{64} << 20), note + " | " + note);
}

// A file with topics but no "[Inhalt]" section gives the no-help note for the contents.
TEST_F(HelpRequests, AFileWithoutContentsSaysThereIsNoHelp) {
    QFile file(dir_.filePath(QStringLiteral("Themen.hlp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Thema 1]\nx\n");
    file.close();
    platform::HelpSetFile(ProgramPath("Themen.hlp"));
    EXPECT_EQ(platform::HelpContentsText(), "Zu diesem Thema gibt es keine Hilfe.");
}

TEST_F(HelpRequests, ContentsWindowShowsTheContentsAndIsReused) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    platform::HelpShowContents();
    QWidget* window = platform::HelpContentsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hilfe"));
    EXPECT_EQ(WindowText(window), QStringLiteral("Stockturnier\n\n  1. Neues Turnier"));

    // A second request with a missing file shows the note in the same window.
    platform::HelpSetFile(ProgramPath("Tarpin_09\\Hilfe_4.hlp"));
    platform::HelpShowContents();
    EXPECT_EQ(platform::HelpContentsWindow(), window);
    EXPECT_EQ(WindowText(window).toStdString(),
              "Die Hilfedatei " + NativePath("Tarpin_09/Hilfe_4.hlp") + " wurde nicht gefunden.");
}

// The offscreen screen is 800 x 800; the help window is 560 x 440 and keeps 8 pixels from its owner.
TEST_F(HelpRequests, ContentsWindowOpensBesideItsOwnerWhereThereIsRoomElseCentredOnIt) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    QWidget narrow;
    narrow.setGeometry(10, 40, 200, 300);
    narrow.show();
    const QRect frame = narrow.frameGeometry();
    // The owner's frame starts at x 10 and is 200 wide, so the 560-pixel window fits within 800 on
    // its right, 8 pixels away.
    EXPECT_EQ(platform::HelpWindowPosition(&narrow, QSize(560, 440)),
              QPoint(frame.left() + frame.width() + 8, frame.top()))
        << "right of it";
    // From x 590 the right side lacks room, so the window goes to the left: x = 590 - 8 - 560 = 22
    // when the frame starts at 590.
    narrow.move(590, 100);
    const QRect moved = narrow.frameGeometry();
    EXPECT_EQ(platform::HelpWindowPosition(&narrow, QSize(560, 440)),
              QPoint(moved.left() - 8 - 560, moved.top()))
        << "left of it";

    QWidget wide;
    wide.setGeometry(0, 0, 800, 800);
    wide.show();
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    // The owner fills the screen, so neither side has room and the window is centred on it.
    platform::HelpShowContents(&wide);
    QWidget* help = platform::HelpContentsWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->size(), QSize(560, 440));
    // Centred on the owner, clear of its menu and tool bar: about (800 - 560) / 2, (800 - 440) / 2.
    EXPECT_NEAR(help->frameGeometry().left(), 120, 4);
    EXPECT_NEAR(help->frameGeometry().top(), 180, 4);
}

TEST_F(HelpRequests, ClosingTheContentsWindowEndsIt) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    platform::HelpShowContents();
    ASSERT_NE(platform::HelpContentsWindow(), nullptr);
    platform::HelpContentsWindow()->close();
    // Closing takes effect through the event loop, so events are processed before the check.
    guitest::PumpEvents();
    EXPECT_EQ(platform::HelpContentsWindow(), nullptr);
}

class HelpPopup : public HelpRequests {
  protected:
    // The form is 400 by 300 at (100, 100), and the control is 120 by 24 at (40, 60) within it.
    void SetUp() override {
        HelpRequests::SetUp();
        form_.setGeometry(100, 100, 400, 300);
        control_ = new QWidget(&form_);
        control_->setGeometry(40, 60, 120, 24);
        form_.show();
    }
    QWidget form_;
    QWidget* control_ = nullptr;
};

TEST_F(HelpPopup, ShowsTheTopicJustBelowTheControl) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    platform::HelpShowPopup(control_, 21);
    QWidget* popup = platform::HelpPopupWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(
        WindowText(popup),
        QString::fromUtf8("Geben Sie hier den Namen des Turniers ein.\nEr wird auch der Name der Dateien."));
    // The pop-up's top-left corner is the control's bottom-left corner in global coordinates.
    EXPECT_EQ(popup->pos(), control_->mapToGlobal(QPoint(0, control_->height())));
}

struct LongTopicCase {
    const char* name;
    std::string body; // the topic's lines as written
    bool cut;         // whether the pop-up leaves out its end
    friend void PrintTo(const LongTopicCase& c, std::ostream* out) { *out << c.name; }
};

class HelpPopupOfALongTopic : public HelpPopup, public testing::WithParamInterface<LongTopicCase> {};

// The pop-up cannot scroll: it stays on the screen, lays out every line of its text within it, and
// shows the start of the topic, followed by the note when the rest is left out.
TEST_P(HelpPopupOfALongTopic, StaysOnTheScreenWithItsLastLineInSight) {
    const LongTopicCase& c = GetParam();
    Put(NativePath("Lang.hlp"), ("[Thema 21]\n" + c.body).c_str());
    platform::HelpSetFile(ProgramPath("Lang.hlp"));
    // This is the text as requested, already bounded in bytes and lines; the pop-up may show less
    // of it.
    const QString topic = QString::fromStdString(platform::HelpTopicText(21).Std());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    platform::HelpShowPopup(control_, 21);
    QWidget* popup = platform::HelpPopupWindow();
    ASSERT_NE(popup, nullptr);
    auto* label = popup->findChild<QLabel*>(QStringLiteral("helpText"));
    ASSERT_NE(label, nullptr);
    // The pop-up lies on the available screen, the label lies inside the pop-up, and the label is
    // tall enough for its wrapped text.
    EXPECT_TRUE(area.contains(popup->frameGeometry())) << popup->frameGeometry().height();
    EXPECT_TRUE(popup->rect().contains(label->geometry()));
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));

    const QString shown = label->text();
    // No word runs past the label's edge: a word wider than the label is broken.
    const QFontMetrics metrics(label->font());
    // The shown text is split at white space, so each piece is a word or the part of a broken
    // word.
    for (const QString& word : shown.split(QRegularExpression(QStringLiteral("\\s+"))))
        ASSERT_LE(metrics.horizontalAdvance(word), label->width()) << word.size() << " characters";
    const QString noteLine = QStringLiteral("\n") + QString::fromUtf8(platform::kHelpCutNote);
    if (c.cut) {
        ASSERT_TRUE(shown.endsWith(noteLine)) << shown.right(80).toStdString();
        // The start of the topic, apart from the breaks of words wider than the label.
        QString start = shown.left(shown.size() - noteLine.size());
        EXPECT_GT(start.size(), 100);
        // A broken word gains newlines, so they are removed on both sides before checking that the
        // shown text starts the topic.
        EXPECT_TRUE(QString(topic).remove(QLatin1Char('\n')).startsWith(start.remove(QLatin1Char('\n'))));
        // What fits is shown: the text fills most of the screen.
        EXPECT_GT(label->height(), area.height() * 3 / 4);
    } else {
        EXPECT_EQ(shown, topic);
    }
}

// Numbers each line with " i", so no two lines of a case are alike.
std::string Lines(const std::string& line, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += line + " " + std::to_string(i) + "\n";
    return text;
}

// AFewLinesFitWhole has 20 short lines, which are shown unchanged. ManyShortLines has 200, which
// exceed the screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpPopupOfALongTopic,
    testing::Values(LongTopicCase{"ASectionBeyondItsBound",
                                  Lines(std::string(30, 'T') + " Turnier Runde Bahn", 20000), true},
                    LongTopicCase{"ManyShortLines", Lines("Eine Zeile der Hilfe.", 200), true},
                    LongTopicCase{"LongLinesWithoutBlanks", Lines(std::string(2000, 'w'), 20), true},
                    LongTopicCase{"UmlautsWithoutBlanks", Lines(Repeated("\xC3\xB6", 1500), 3), true},
                    LongTopicCase{"AFewLinesFitWhole", Lines("Eine Zeile der Hilfe.", 20), false}),
    [](const testing::TestParamInfo<LongTopicCase>& info) { return info.param.name; });

// Wayland places the pop-up relative to the window it is made for.
TEST_F(HelpPopup, BelongsToTheWindowOfItsControl) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    platform::HelpShowPopup(control_, 21);
    QWidget* popup = platform::HelpPopupWindow();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->windowHandle(), nullptr);
    // The transient parent ties the pop-up to the form's window.
    EXPECT_EQ(popup->windowHandle()->transientParent(), form_.windowHandle());
    EXPECT_TRUE(popup->isWindow());
}

// One placement case: the window's client area, the control, the size the text wants with room
// enough, and the expected rectangle.
struct PopupPlaceCase {
    const char* name;
    bool withinWindow; // placed relative to its window (Wayland), else where asked (X11)
    QRect window;      // the window's client area
    QRect control;
    QSize wanted; // the pop-up's size with room enough
    QRect placed;
    friend void PrintTo(const PopupPlaceCase& c, std::ostream* out) { *out << c.name; }
};

class HelpPopupPlace : public testing::TestWithParam<PopupPlaceCase> {};

// A screen of 1580 x 960 px and a window of 1000 x 650 px (the main window's size) at the place Qt
// reports for it, which on Wayland is not where the window is.
TEST_P(HelpPopupPlace, KeepsToItsRoomByItsControl) {
    const PopupPlaceCase& c = GetParam();
    const QRect screen(0, 0, 1580, 960);
    std::vector<QSize> rooms;
    const QRect placed =
        platform::HelpPopupGeometry(c.control, c.window, screen, c.withinWindow, [&](const QSize& room) {
            rooms.push_back(room);
            return c.wanted.boundedTo(room);
        });
    EXPECT_EQ(placed, c.placed);
    ASSERT_FALSE(rooms.empty());
    // The text is fitted last to the room that the pop-up takes.
    EXPECT_EQ(placed.size(), c.wanted.boundedTo(rooms.back()));
    // A Wayland pop-up must stay in its window and an X11 pop-up on the screen, and neither may
    // cover the control.
    EXPECT_TRUE((c.withinWindow ? c.window : screen).contains(placed));
    EXPECT_FALSE(placed.intersects(c.control));
}

const QRect kWindow(100, 100, 1000, 650);
const QRect kTallWindow(100, 100, 1000, 2000);
const QRect kHigh(140, 160, 120, 24);  // a control high in the window
const QRect kLow(140, 660, 120, 24);   // and low in it
const QRect kRight(1000, 160, 80, 24); // by the window's right edge
constexpr bool kX11 = false, kWayland = true;
using Place = PopupPlaceCase;

// The numbers trace as follows. At the screen edge, 1400 + 420 would pass 1580, so x = 1580 - 420
// = 1160. Below the high control the window leaves 750 - 184 = 566 pixels, and above the low
// control 660 - 100 = 560. Below the low control only 750 - 684 = 66 are left, so 60 pixels stay
// below and 200 go above at 660 - 200 = 460. At the right window edge, 1100 - 420 = 680. In the
// tall window, 876 = 960 - (184 - 100).
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpPopupPlace,
    testing::Values(
        Place{"X11ShortTextJustBelow", kX11, kWindow, kHigh, {300, 100}, {140, 184, 300, 100}},
        Place{"X11ByTheScreenEdge", kX11, kWindow, {1400, 160, 80, 24}, {420, 100}, {1160, 184, 420, 100}},
        Place{"X11BelowALowControl", kX11, kWindow, kLow, {420, 200}, {140, 684, 420, 200}},
        Place{"WaylandShortTextJustBelow", kWayland, kWindow, kHigh, {300, 100}, {140, 184, 300, 100}},
        Place{"WaylandTallTextFillsBelow", kWayland, kWindow, kHigh, {420, 5000}, {140, 184, 420, 566}},
        Place{"WaylandTallTextAboveALowControl", kWayland, kWindow, kLow, {420, 5000}, {140, 100, 420, 560}},
        Place{"WaylandTextThatFitsBelowStaysThere", kWayland, kWindow, kLow, {300, 60}, {140, 684, 300, 60}},
        Place{"WaylandTextTooTallBelowGoesAbove", kWayland, kWindow, kLow, {300, 200}, {140, 460, 300, 200}},
        Place{"WaylandByTheWindowEdge", kWayland, kWindow, kRight, {420, 100}, {680, 184, 420, 100}},
        Place{"WaylandWindowOverTheScreen", kWayland, kTallWindow, kHigh, {420, 5000}, {140, 184, 420, 876}}),
    [](const testing::TestParamInfo<PopupPlaceCase>& info) { return info.param.name; });

TEST_F(HelpPopup, AMissingTopicOrFileSaysSo) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    // Topic 99 is not in the file, so the no-help note is shown.
    platform::HelpShowPopup(control_, 99);
    EXPECT_EQ(WindowText(platform::HelpPopupWindow()),
              QStringLiteral("Zu diesem Thema gibt es keine Hilfe."));
    platform::HelpSetFile(ProgramPath("Fehlt.hlp"));
    platform::HelpShowPopup(control_, 21);
    EXPECT_EQ(WindowText(platform::HelpPopupWindow()).toStdString(),
              "Die Hilfedatei " + NativePath("Fehlt.hlp") + " wurde nicht gefunden.");
}

TEST_F(HelpPopup, TopicTextIsShownAsWrittenNotAsMarkup) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    platform::HelpShowPopup(control_, 33);
    auto* label = platform::HelpPopupWindow()->findChild<QLabel*>(QStringLiteral("helpText"));
    ASSERT_NE(label, nullptr);
    // With plain text the tags and percent signs are shown as written, not read as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("<b>Drucken</b> 100% %s"));
}

TEST_F(HelpPopup, ASecondRequestReplacesThePopup) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    platform::HelpShowPopup(control_, 8);
    QPointer<QWidget> first = platform::HelpPopupWindow();
    platform::HelpShowPopup(control_, 8);
    // The QPointer is cleared, so the first pop-up was deleted, not just hidden.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(platform::HelpPopupWindow(), nullptr);
    EXPECT_EQ(WindowText(platform::HelpPopupWindow()),
              QString::fromUtf8("Modus: Anzahl der Mannschaften, Vor- und Rückrunde, Aussetzer."));
}

TEST_F(HelpPopup, AKeyOrAClickAnywhereClosesIt) {
    platform::HelpSetFile(ProgramPath("Hilfe_4.hlp"));
    platform::HelpShowPopup(control_, 21);
    ASSERT_NE(platform::HelpPopupWindow(), nullptr);
    QTest::keyClick(control_, Qt::Key_A);
    guitest::PumpEvents();
    EXPECT_EQ(platform::HelpPopupWindow(), nullptr);

    platform::HelpShowPopup(control_, 21);
    ASSERT_NE(platform::HelpPopupWindow(), nullptr);
    // The click lands on the form well outside the pop-up.
    QTest::mouseClick(&form_, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    guitest::PumpEvents();
    EXPECT_EQ(platform::HelpPopupWindow(), nullptr);
}

} // namespace
