/*
 * Tests how TournamentModel names its data files, writes its ten header values into a Document,
 * and reads them back. Building and parsing are checked as a round trip. The HeaderParsers suite
 * runs the same read checks against both parsers: the tournament file read and the scratch copy
 * read. Only the tournament file read also takes the team-count text and returns a
 * TournamentFileRead; the scratch copy read is wrapped as an empty optional, so its report checks
 * are skipped. Reading consumes the buffer's paragraphs.
 */
#include "engine/TournamentModel.h"
#include "tests/NamedCase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

using engine::TournamentModel;
using platform::Document;

// A filled model that the build and round-trip tests share. Both flags are true so they are
// written as " 1". The referee name holds the UTF-8 bytes of an umlaut, so non-ASCII text must
// pass through unchanged.
TournamentModel SevenTeamTournament() {
    TournamentModel model;
    model.teamCount = 7;
    model.laneCount = 3;
    model.byeOption = 1;
    model.outAndReturn = true;
    model.swapInReturn = true;
    model.tournamentName = "Winterturnier 2024";
    model.tournamentDate = "12.01.2024";
    model.competitionLeader = "Josef Huber";
    model.referee = "Anna M\xc3\xbcller";
    model.organisingClub = "EC Oberdorf";
    return model;
}

// Paths join the base directory and fixed subfolders with backslashes, even when the base uses
// forward slashes. The tournament name is kept byte for byte. The team and round files add a
// prefix to it, and all three add ".rtf". The scratch copy path has no name in it.
TEST(TournamentFilePaths, BuildProgramPathsBelowTheBaseDirectory) {
    TournamentModel model;
    model.baseDirectory = "/home/turnier";
    model.tournamentName = "Zw\xc3\xb6lfer Cup";
    EXPECT_EQ(model.TournamentFilePath(), "/home/turnier\\Turniere\\Zw\xc3\xb6lfer Cup.rtf");
    EXPECT_EQ(model.ScratchCopyPath(), "/home/turnier\\zwischen");
    EXPECT_EQ(model.TeamFilePath(),
              "/home/turnier\\Turniere\\Mannschaften\\Mannschaften_Zw\xc3\xb6lfer Cup.rtf");
    EXPECT_EQ(model.RoundFilePath(), "/home/turnier\\Turniere\\Runden\\Runden_Zw\xc3\xb6lfer Cup.rtf");
}

// A name that gives no usable path still names the files in what a refused save shows.
TEST(TournamentFilePaths, IntendedPathsKeepANameThatGivesNoPath) {
    // "Cup/2024" is refused because of the slash, so the checked paths are empty. IntendedPath
    // builds the same strings without that check, and the slash stays inside them.
    TournamentModel model;
    model.baseDirectory = "/home/turnier";
    model.tournamentName = "Cup/2024";
    EXPECT_EQ(model.TournamentFilePath(), "");
    EXPECT_EQ(model.TeamFilePath(), "");
    EXPECT_EQ(model.RoundFilePath(), "");
    EXPECT_EQ(model.IntendedPath(engine::DataFile::Tournament), "/home/turnier\\Turniere\\Cup/2024.rtf");
    EXPECT_EQ(model.IntendedPath(engine::DataFile::Team),
              "/home/turnier\\Turniere\\Mannschaften\\Mannschaften_Cup/2024.rtf");
    EXPECT_EQ(model.IntendedPath(engine::DataFile::Round),
              "/home/turnier\\Turniere\\Runden\\Runden_Cup/2024.rtf");
}

// "ö" is two bytes: a name is measured in bytes, as the file system counts them.
std::string Umlauts(std::size_t count) {
    // Appends the two-byte sequence count times, so Umlauts(119) is 238 bytes long even though it
    // shows 119 characters.
    std::string name;
    for (std::size_t i = 0; i < count; ++i)
        name += "\xc3\xb6";
    return name;
}

// The team file name is the longest of the three, so it sets the limit. In the 251-byte case the
// tournament file name would be 251 + 4 = 255 bytes and fit, but the team file name would be 268
// bytes. A short name that leaves its folder is refused whatever its length.
TEST(TournamentFilePaths, ANameIsUsableExactlyWhenItsTeamFileNameFits) {
    // The team file adds "Mannschaften_" and ".rtf", 17 bytes: 238 + 17 = 255.
    const struct {
        const char* label;
        std::string name;
        bool usable;
    } cases[] = {
        {"one byte", "a", true},
        {"238 bytes", std::string(238, 'a'), true},
        {"119 umlauts, 238 bytes", Umlauts(119), true},
        {"239 bytes", std::string(239, 'a'), false},
        {"245 bytes", std::string(245, 'a'), false},
        {"251 bytes, whose tournament file alone would fit", std::string(251, 'a'), false},
        {"256 bytes", std::string(256, 'a'), false},
        {"120 umlauts, 240 bytes", Umlauts(120), false},
        {"short but leaving its folder", "..\\zwischen", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // IsUsableTournamentName is static, so a name is judged without any model or base
        // directory.
        EXPECT_EQ(TournamentModel::IsUsableTournamentName(c.name), c.usable);
    }
}

TEST(TournamentFilePaths, UnusableNamesGiveNoPath) {
    // Each name is refused for a different reason: it is empty, a dot name, contains a path
    // separator, contains a control character, or is too long in bytes.
    const std::vector<std::pair<const char*, WString>> cases = {
        {"empty", ""},
        {"dot", "."},
        {"dot dot", ".."},
        {"slash", "../zwischen"},
        {"backslash", "..\\..\\etc\\passwd"},
        {"line break", "Cup\nTwo"},
        {"tab", "Cup\tTwo"},
        {"239 bytes, too long for the team file", std::string(239, 'a')},
        {"120 umlauts, 240 bytes", Umlauts(120)},
    };
    for (const auto& [name, tournamentName] : cases) {
        SCOPED_TRACE(name);
        // A fresh model for each case, so a path cannot carry over from an earlier name.
        TournamentModel model;
        model.baseDirectory = "/home/turnier";
        model.tournamentName = tournamentName;
        EXPECT_EQ(model.TournamentFilePath(), "");
        EXPECT_EQ(model.TeamFilePath(), "");
        EXPECT_EQ(model.RoundFilePath(), "");
        // The scratch copy does not depend on the name and stays writable.
        EXPECT_EQ(model.ScratchCopyPath(), "/home/turnier\\zwischen");
    }
}

// The buffer starts with stale paragraphs, and the expected document holds none of them, so the
// build replaces the whole content. Counts are right-aligned to two characters (" 7") and true
// flags are written as " 1". The ten values are followed by an empty eleventh paragraph.
TEST(BuildTournamentText, WritesTenValueParagraphs) {
    const TournamentModel model = SevenTeamTournament();
    Document buffer({"left over", "from before"});
    model.BuildTournamentText(buffer);
    const Document expected({" 7", " 3", " 1", " 1", " 1", "Winterturnier 2024", "12.01.2024", "Josef Huber",
                             "Anna M\xc3\xbcller", "EC Oberdorf", ""});
    EXPECT_EQ(buffer, expected);
}

// The two-character width holds 15 without a leading blank. A bye option of 0 and false flags are
// written as " 0", and the paragraph count stays 11.
TEST(BuildTournamentText, WritesTwoDigitCountsAndZeroFlags) {
    TournamentModel model;
    model.teamCount = 15;
    model.laneCount = 7;
    model.byeOption = 0;
    model.outAndReturn = false;
    model.swapInReturn = false;
    Document buffer;
    model.BuildTournamentText(buffer);
    EXPECT_EQ(buffer.Line(0), "15");
    EXPECT_EQ(buffer.Line(1), " 7");
    EXPECT_EQ(buffer.Line(2), " 0");
    EXPECT_EQ(buffer.Line(3), " 0");
    EXPECT_EQ(buffer.Line(4), " 0");
    EXPECT_EQ(buffer.ParagraphCount(), 11);
}

// The line break is written as a blank. Otherwise the date would split into two paragraphs, and
// the leader and every later value would move down one place.
TEST(BuildTournamentText, LineBreakInAHeaderTextCannotShiftLaterValues) {
    TournamentModel model = SevenTeamTournament();
    model.tournamentDate = "12.01.\n2024";
    Document buffer;
    model.BuildTournamentText(buffer);
    EXPECT_EQ(buffer.ParagraphCount(), 11);
    EXPECT_EQ(buffer.Line(6), "12.01. 2024");
    EXPECT_EQ(buffer.Line(7), "Josef Huber");
}

// teamCountText keeps the raw paragraph while teamCount gets the number. The read reports bye
// option 2 and false flags from the " 0" paragraphs.
TEST(ParseTournamentFile, KeepsTheTeamCountParagraphAsText) {
    Document buffer({"15", " 7", " 2", " 0", " 0", "Cup", "", "", "", "", ""});
    TournamentModel model;
    const engine::TournamentFileRead read = model.ParseTournamentFile(buffer);
    EXPECT_EQ(model.teamCountText, "15");
    EXPECT_EQ(model.teamCount, 15);
    EXPECT_EQ(read.byeOption, 2);
    EXPECT_FALSE(read.outAndReturn);
    EXPECT_FALSE(read.swapInReturn);
}

// The main window reads the tournament file, the result entry window the scratch copy: the same
// ten paragraphs into the same members. Only the tournament file's read takes the team-count text
// and reports the mode values it read.
struct HeaderParser {
    const char* name;
    bool readsTeamCountText;
    // Non-capturing lambdas convert to this function pointer. An empty optional means the parser
    // gives no report to check.
    std::optional<engine::TournamentFileRead> (*parse)(TournamentModel& model, Document& buffer);
};

class HeaderParsers : public testing::TestWithParam<HeaderParser> {
  protected:
    std::optional<engine::TournamentFileRead> Parse(TournamentModel& model, Document& buffer) const {
        return GetParam().parse(model, buffer);
    }
    // The ten values of the file.
    static void ExpectHeader(const TournamentModel& model, const TournamentModel& expected) {
        EXPECT_EQ(model.teamCount, expected.teamCount);
        EXPECT_EQ(model.laneCount, expected.laneCount);
        EXPECT_EQ(model.byeOption, expected.byeOption);
        EXPECT_EQ(model.outAndReturn, expected.outAndReturn);
        EXPECT_EQ(model.swapInReturn, expected.swapInReturn);
        EXPECT_EQ(model.tournamentName, expected.tournamentName);
        EXPECT_EQ(model.tournamentDate, expected.tournamentDate);
        EXPECT_EQ(model.competitionLeader, expected.competitionLeader);
        EXPECT_EQ(model.referee, expected.referee);
        EXPECT_EQ(model.organisingClub, expected.organisingClub);
    }
    // The team-count text after a read, where the model held `before`.
    std::string TeamCountTextAfter(const std::string& read, const std::string& before) const {
        // For example, the scratch copy read with "12" held before expects "12" afterwards; the
        // tournament file read expects the paragraph text.
        return GetParam().readsTeamCountText ? read : before;
    }
};

// teamCountText starts as "12", so an overwrite can be seen. The tournament file read takes " 7"
// exactly as written, leading blank included.
TEST_P(HeaderParsers, ReadBackWhatWasBuilt) {
    const TournamentModel written = SevenTeamTournament();
    Document buffer;
    written.BuildTournamentText(buffer);

    TournamentModel model;
    model.teamCountText = "12";
    const std::optional<engine::TournamentFileRead> read = Parse(model, buffer);
    // The scratch copy leaves the team-count text to the main window's box.
    EXPECT_EQ(model.teamCountText, TeamCountTextAfter(" 7", "12"));
    ExpectHeader(model, written);
    if (read) {
        EXPECT_TRUE(read->swapInReturn);
        EXPECT_TRUE(read->outAndReturn);
        EXPECT_EQ(read->byeOption, 1);
    }
    // Parsing takes the paragraphs out of the buffer, so nothing is left after a read.
    EXPECT_TRUE(buffer.IsEmpty());
}

struct FlagCase {
    const char* name;
    const char* outAndReturnText;
    const char* swapText;
    bool outAndReturn;
    bool swap;
};

// The cases show two rules. Out-and-return is true for any nonzero number: " 2", "1" and "-1" all
// give true, while "", " 0" and "ja" give false. Swap is true only for the exact text " 1": "1", "
// 2" and " 1 " all give false.
const FlagCase kFlagCases[] = {
    {"as written", " 1", " 1", true, true},
    {"swap without the blank", " 1", "1", true, false},
    {"swap two", " 1", " 2", true, false},
    {"swap with a trailing blank", " 1", " 1 ", true, false},
    {"out and return two", " 2", " 0", true, false},
    {"out and return without the blank", "1", " 0", true, false},
    {"out and return negative", "-1", " 0", true, false},
    {"out and return zero", " 0", " 1", false, true},
    {"both empty", "", "", false, false},
    {"out and return not a number", "ja", " 0", false, false},
};

TEST_P(HeaderParsers, ReadTheFlagsFromTheirParagraphs) {
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.name);
        Document buffer({" 7", " 3", " 1", c.outAndReturnText, c.swapText, "Cup", "", "", "", "", ""});
        TournamentModel model;
        const std::optional<engine::TournamentFileRead> read = Parse(model, buffer);
        EXPECT_EQ(model.outAndReturn, c.outAndReturn);
        EXPECT_EQ(model.swapInReturn, c.swap);
        if (read) {
            EXPECT_EQ(read->outAndReturn, c.outAndReturn);
            EXPECT_EQ(read->swapInReturn, c.swap);
        }
    }
}

// Every value, including those set by SevenTeamTournament, must be overwritten by the empty read
// and not kept.
TEST_P(HeaderParsers, ReadAMissingFileAsZerosAndEmptyTexts) {
    TournamentModel model = SevenTeamTournament();
    model.teamCountText = " 7";
    Document empty;
    const std::optional<engine::TournamentFileRead> read = Parse(model, empty);
    EXPECT_EQ(model.teamCountText, TeamCountTextAfter("", " 7"));
    // Zeros and empty texts, the bye option too, which a new model starts at 1.
    TournamentModel nothing;
    nothing.byeOption = 0;
    ExpectHeader(model, nothing);
    if (read) {
        EXPECT_EQ(read->byeOption, 0);
        EXPECT_FALSE(read->outAndReturn);
        EXPECT_FALSE(read->swapInReturn);
    }
}

// Team count is clamped to 0..30 and lane count to 0..15. "31" gives 30. "99999999999" gives 15
// instead of wrapping around. Negative numbers and non-numbers give 0. The tournament file read
// still keeps the raw team-count text; the scratch copy read leaves the new model's empty text.
TEST_P(HeaderParsers, ClampCountsToTheModelsCapacities) {
    const struct {
        const char* name;
        const char* teamCountText;
        const char* laneCountText;
        int teamCount;
        int laneCount;
    } cases[] = {
        {"largest that fit", "30", "15", 30, 15},
        {"one beyond", "31", "16", 30, 15},
        {"far beyond", "2147483647", "99999999999", 30, 15},
        {"negative", "-1", "-2147483648", 0, 0},
        {"not numbers", "viele", "x", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document buffer({c.teamCountText, c.laneCountText, " 0", " 0", " 0", "Cup", "", "", "", "", ""});
        TournamentModel model;
        Parse(model, buffer);
        EXPECT_EQ(model.teamCountText, TeamCountTextAfter(c.teamCountText, ""));
        EXPECT_EQ(model.teamCount, c.teamCount);
        EXPECT_EQ(model.laneCount, c.laneCount);
    }
}

// The name generator uses each parameter's name, so test names end in TournamentFile or
// ScratchCopy.
INSTANTIATE_TEST_SUITE_P(Files, HeaderParsers,
                         testing::Values(HeaderParser{"TournamentFile", true,
                                                      [](TournamentModel& model, Document& buffer) {
                                                          return std::optional(
                                                              model.ParseTournamentFile(buffer));
                                                      }},
                                         HeaderParser{"ScratchCopy", false,
                                                      [](TournamentModel& model, Document& buffer) {
                                                          // The scratch copy read returns nothing here, so the
                                                          // lambda returns an empty optional and the `if
                                                          // (read)` blocks are skipped.
                                                          model.ParseScratchCopy(buffer);
                                                          return std::optional<engine::TournamentFileRead>();
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new model starts with bye option 1, zero counts, swap off, and the working directory at
// construction as its base directory.
TEST(TournamentModel, StartsWithByeOptionNotChosenAndTheCurrentDirectory) {
    const TournamentModel model;
    EXPECT_EQ(model.byeOption, 1);
    EXPECT_EQ(model.roundCount, 0);
    EXPECT_EQ(model.laneCount, 0);
    EXPECT_FALSE(model.swapInReturn);
    EXPECT_EQ(model.baseDirectory, WString(std::filesystem::current_path().string()));
}

} // namespace
