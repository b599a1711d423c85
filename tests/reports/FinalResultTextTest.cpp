/*
 * Checks BuildFinalResultText, which lays out the final standings as text for the main window or
 * for the result entry window. The layout is a header, one padded line per team, optional member
 * lines and hyphen separators, an empty line and the note. Whole() joins all of this with line
 * breaks, while lines holds only the table lines, each marked if it is a member line. The
 * TypedCounts cases parse the same typed count with TextToInt and compare the text with what
 * PrintFinalResult draws for those options.
 */
#include "reports/FinalResultText.h"
#include "ReportModels.h"
#include "platform/base/RunTime.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using reports::FinalResultOptions;
using reports::FinalResultTextLayout;
using reporttest::RankedModel;

// Columns of the main window's rows, counted from 0:
//          1         2         3         4         5         6         7
// 0123456789012345678901234567890123456789012345678901234567890123456789012345678
// Rang  Vereinsname               Spielpunkte    Pluspunkte    Minuspunkte    Differenz
//  1    Verein 1                     6             40           20            20
const char* const kMainHeader =
    "Rang  Vereinsname               Spielpunkte    Pluspunkte    Minuspunkte    Differenz ";
// The result entry window's header has narrower gaps between its columns than the main window's
// header; both end with a blank.
const char* const kResultEntryHeader =
    "Rang  Vereinsname         Spielpunkte  Pluspunkte  Minuspunkte  Differenz ";
// Numbers are right-aligned in their columns: rank in two places, game points ending at column 34,
// and the differences ending at column 77.
const char* const kRow1 = " 1    Verein 1                     6             40           20            20";
const char* const kRow2 = " 2    Verein 2                     4             39           21            18";
const char* const kRow3 = " 3    Verein 3                     2             38           22            16";
// In the text form, a separator is this one run of hyphens, whether it marks promotion or
// relegation.
const char* const kHyphens = "------------------------------------------------------------------------";
const char* const kNote = "Verein 2 nicht angetreten!";

// Returns the whole main window text, header and note included, as one standard string.
std::string MainText(const engine::TournamentModel& model, const FinalResultOptions& options,
                     const char* note = kNote) {
    return reports::BuildFinalResultText(model, options, FinalResultTextLayout::MainWindow, note)
        .Whole()
        .Std();
}

// Collects only the table lines; the header and the note are not in lines, as the test with the
// rows alone shows.
std::vector<std::string> LineTexts(const reports::FinalResultText& text) {
    std::vector<std::string> lines;
    for (const reports::FinalResultTextLine& line : text.lines)
        lines.push_back(line.text.Std());
    return lines;
}

// The empty line before the note comes from the "\n" right after the last row; the note is the
// last thing in the text, with no line break after it.
TEST(FinalResultText, WithoutOptionsTheRowsStandUnderTheirHeadsAndTheNoteEndsWithoutLineBreak) {
    const std::string expected =
        std::string(kMainHeader) + "\n" + kRow1 + "\n" + kRow2 + "\n" + kRow3 + "\n" + "\n" + kNote;
    EXPECT_EQ(MainText(RankedModel(3), FinalResultOptions{}), expected);
}

// Promotion 1 puts the separator after team 1's member line. Relegation 1 of 3 puts it after team
// 2 and its member line. Team 3 has no member line because only two teams get one. An empty note
// leaves the text ending in two line breaks.
TEST(FinalResultText, MemberLinesAndSeparatorsFollowTheirRows) {
    FinalResultOptions options;
    options.printMembers = true;
    options.membersTeamCount = 2;
    options.printPromotedLine = true;
    options.promotedCount = 1;
    options.printRelegatedLine = true;
    options.relegatedCount = 1;
    const std::string expected = std::string(kMainHeader) + "\n" + kRow1 + "\n" +
                                 "Kapitän 1 S2 1 S3 1 S4 1 S5 1\n" + kHyphens + "\n" + kRow2 + "\n" +
                                 "Kapitän 2 S2 2 S3 2 S4 2 S5 2\n" + kHyphens + "\n" + kRow3 + "\n" + "\n";
    // The empty note shows that the empty line before the note is written even when there is
    // nothing to follow it.
    EXPECT_EQ(MainText(RankedModel(3), options, ""), expected);
}

// The first options set counts with every flag off; the second switches the flags on with counts
// that name no position. Promotion 4 is beyond three teams, and relegation 3 of 3 would come
// before the first team. In both cases only the three rows come out.
TEST(FinalResultText, CountsOfOptionsThatAreOffOrNameNoPositionAddNothing) {
    FinalResultOptions off;
    off.membersTeamCount = 3;
    off.promotedCount = 1;
    off.relegatedCount = 1;
    FinalResultOptions noPosition;
    noPosition.printMembers = true;
    noPosition.printPromotedLine = true;
    noPosition.promotedCount = 4;
    noPosition.printRelegatedLine = true;
    noPosition.relegatedCount = 3;
    const std::vector<std::string> rows{kRow1, kRow2, kRow3};
    for (const FinalResultOptions& options : {off, noPosition})
        EXPECT_EQ(LineTexts(reports::BuildFinalResultText(RankedModel(3), options,
                                                          FinalResultTextLayout::MainWindow, kNote)),
                  rows);
}

// The three counts as typed into the option panel, all set to one text, for three teams.
struct TypedCountCase {
    const char* name;
    const char* typed;
    std::vector<std::string> textLines;
    int printedMemberLines;
    std::vector<std::string> printedSeparators; // "y count" of every run of hyphens
    friend void PrintTo(const TypedCountCase& c, std::ostream* out) { *out << c.name; }
};

class TypedCounts : public testing::TestWithParam<TypedCountCase> {};

const char* const kMember1 = "Kapitän 1 S2 1 S3 1 S4 1 S5 1";
const char* const kMember2 = "Kapitän 2 S2 2 S3 2 S4 2 S5 2";
const char* const kMember3 = "Kapitän 3 S2 3 S3 3 S4 3 S5 3";

// The same typed value sets all three counts and all three flags, and is checked once in the text
// and once on the canvas.
TEST_P(TypedCounts, ACountAboveTheTeamCountActsAsTeamCountPlusOne) {
    const TypedCountCase& c = GetParam();
    // The last two cases show that a number past the int range gives the same lines as the largest
    // int.
    const int count = platform::TextToInt(c.typed);
    // The positional fields are: members flag and count, promotion flag and count, relegation flag
    // and count, difference format.
    const FinalResultOptions options{true, count, true, count, true, count, reports::DifferenceFormat::Whole};
    const engine::TournamentModel model = RankedModel(3);

    EXPECT_EQ(
        LineTexts(reports::BuildFinalResultText(model, options, FinalResultTextLayout::MainWindow, kNote)),
        c.textLines);

    platform::RecordingCanvas canvas;
    // The note is left empty here, since only member lines and separators are counted from the
    // printout.
    ASSERT_TRUE(reports::PrintFinalResult(canvas, model, options, WString()));
    int memberLines = 0;
    std::vector<std::string> separators;
    for (const platform::RecordedText& t : canvas.Texts()) {
        // Member lines are the only texts in 40.Arial.
        if (t.font == "40.Arial")
            ++memberLines;
        if (!t.text.IsEmpty() && t.text.Std().find_first_not_of('-') == std::string::npos)
            separators.push_back(std::to_string(t.y) + " " + std::to_string(t.text.GetLength()));
    }
    EXPECT_EQ(memberLines, c.printedMemberLines);
    EXPECT_EQ(separators, c.printedSeparators);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedCounts,
    testing::Values(
        // The text draws the relegation line after the last row for 0, the printout does not.
        TypedCountCase{"Zero", "0", {kRow1, kRow2, kRow3, kHyphens}, 0, {}},
        TypedCountCase{"NoNumberIsZero", "keine", {kRow1, kRow2, kRow3, kHyphens}, 0, {}},
        TypedCountCase{"Negative", "-2147483648", {kRow1, kRow2, kRow3}, 0, {}},
        // Members of all teams, promotion after the last, relegation of all draws nothing.
        TypedCountCase{
            "TeamCount", "3", {kRow1, kMember1, kRow2, kMember2, kRow3, kMember3, kHyphens}, 3, {"2810 154"}},
        TypedCountCase{"TeamCountPlusOne", "4", {kRow1, kMember1, kRow2, kMember2, kRow3, kMember3}, 3, {}},
        TypedCountCase{
            "LargestInt", "2147483647", {kRow1, kMember1, kRow2, kMember2, kRow3, kMember3}, 3, {}},
        TypedCountCase{
            "BeyondTheIntRange", "99999999999", {kRow1, kMember1, kRow2, kMember2, kRow3, kMember3}, 3, {}}),
    [](const testing::TestParamInfo<TypedCountCase>& info) { return std::string(info.param.name); });

// Row 2's 30-character name pushes every later column of that row four places right; row 3 keeps
// the usual columns. Its umlauts each take one place when padding, and its one-digit plus points
// are right-aligned like the others.
TEST(FinalResultText, ALongClubNameShiftsOnlyItsOwnRowAndUmlautsCountAsOneCharacter) {
    engine::TournamentModel model = RankedModel(3);
    model.rankedClubNames[1] = "Eisstockclub Oberwiesenfeld 19"; // 30 characters
    model.rankedClubNames[2] = "Müller Öschingen";
    model.rankedGamePoints[2] = 0;
    model.rankedPlusPoints[2] = 9;
    model.rankedMinusPoints[2] = 31;
    model.rankedDifferences[2] = -22;
    const std::vector<std::string> expected{
        kRow1,
        " 2    Eisstockclub Oberwiesenfeld 19    4             39           21            18",
        " 3    Müller Öschingen             0              9           31            -22",
    };
    EXPECT_EQ(LineTexts(reports::BuildFinalResultText(model, FinalResultOptions{},
                                                      FinalResultTextLayout::MainWindow, kNote)),
              expected);
}

TEST(FinalResultText, TwelveTeamsRelegationTwoFollowsTheTenthRowAndItsMemberLinePromotionTwelveTheLast) {
    FinalResultOptions options;
    options.printMembers = true;
    options.membersTeamCount = 10;
    options.printPromotedLine = true;
    options.promotedCount = 12;
    options.printRelegatedLine = true;
    options.relegatedCount = 2;
    const std::vector<std::string> lines = LineTexts(
        reports::BuildFinalResultText(RankedModel(12), options, FinalResultTextLayout::MainWindow, kNote));
    // Ten rows with their member lines, the separator, rows 11 and 12, the separator.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[18], "10    Verein 10                    6             31           29             2");
    EXPECT_EQ(lines[19], "Kapitän 10 S2 10 S3 10 S4 10 S5 10");
    EXPECT_EQ(lines[20], kHyphens);
    EXPECT_EQ(lines[21], "11    Verein 11                    4             30           30             0");
    EXPECT_EQ(lines[22], "12    Verein 12                    2             29           31            -2");
    EXPECT_EQ(lines[23], kHyphens);
}

// The lines are row 1, its member line, the promotion separator and row 2; only the member line is
// marked.
TEST(FinalResultText, TheMemberLinesAreMarkedForTheFontChange) {
    FinalResultOptions options;
    options.printMembers = true;
    options.membersTeamCount = 1;
    options.printPromotedLine = true;
    options.promotedCount = 1;
    const reports::FinalResultText text =
        reports::BuildFinalResultText(RankedModel(2), options, FinalResultTextLayout::MainWindow, kNote);
    std::vector<bool> marks;
    for (const reports::FinalResultTextLine& line : text.lines)
        marks.push_back(line.memberLine);
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false, false}));
}

// With two teams the game points are 4 and 2. Between minus points and difference there are five
// blanks more than between the other numbers of this layout, where the main window has twelve.
TEST(FinalResultText, TheResultEntryWindowHasItsNarrowHeaderAndFiveBlanksBeforeTheDifference) {
    // The difference stands at column 72.
    const std::string expected =
        std::string(kResultEntryHeader) + "\n" +
        " 1    Verein 1                     4             40           20        20\n" +
        " 2    Verein 2                     2             39           21        18\n" + "\n" + kNote;
    EXPECT_EQ(reports::BuildFinalResultText(RankedModel(2), FinalResultOptions{},
                                            FinalResultTextLayout::ResultEntryWindow, kNote)
                  .Whole()
                  .Std(),
              expected);
}

} // namespace
