/*
 * Checks the printed final result by drawing it onto a RecordingCanvas and comparing the recorded
 * texts (position, font, alignment, page) and the document log of starts and ends. RankedModel(n)
 * supplies n ranked teams. FinalResultOptions switches on member lines, promotion and relegation
 * separators, and the difference format. Where the canvas lives in its own block, it is destroyed
 * before the log is read. That lets the test see that the last page and the document are ended by
 * the canvas's release. Parameterised suites trace separator positions, count bounding,
 * closing-text overflow and the narrowing of long club names.
 */
#include "reports/FinalResult.h"
#include "ReportModels.h"

#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::CanvasEntry;
using platform::RecordedText;
using platform::RecordingCanvas;
using reports::DifferenceFormat;
using reports::FinalResultOptions;
using reporttest::ModelWith;
using reporttest::RankedModel;
using Align = WCanvas::TextAlign;

// The closing sentence is always drawn centred at x 2300; the overflow cases look for it among the
// last five texts.
const char* const kClosing = "Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!";

// Field order follows RecordedText's aggregate: x, y, text, font, alignment, page. The page
// defaults to the first.
RecordedText At(int x, int y, const char* text, const char* font, Align align, int page = 1) {
    return {x, y, text, font, align, page};
}

// With three teams the rows stand 200 apart from 2000 (2000, 2200, 2400). The note is 400 below
// the last row at 2800. It stays far above the closing text, so the closing text keeps its place
// at 5500.
TEST(FinalResult, ThreeTeamsWithoutOptionsGiveThisPageWhichTheCanvasReleaseEnds) {
    const engine::TournamentModel model = RankedModel(3);
    // The record outlives the canvas, so the log entries written when the canvas is destroyed can
    // still be read below.
    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        ASSERT_TRUE(
            reports::PrintFinalResult(canvas, model, FinalResultOptions{}, "Verein 2  nicht angetreten!"));
    }
    // Only the title block and the closing block are centred; every table text is left-aligned.
    const Align c = Align::Centre, l = Align::Left;
    EXPECT_THAT(
        platform::TextsOf(record),
        testing::ElementsAre(
            At(2500, 300, "EC Gastgeber", "100.Arial", c), At(2500, 500, "Siegerliste", "100.Arial", c),
            At(2500, 700, "Wintercup", "100.Arial", c), At(2500, 900, "am", "100.Arial", c),
            At(2500, 1100, "12.01.2025", "100.Arial", c), At(300, 1800, "Rang", "60.Arial", l),
            At(800, 1800, "Vereinsname", "60.Arial", l), At(2200, 1800, "Spielpunkte", "60.Arial", l),
            At(2800, 1800, "Pluspunkte", "60.Arial", l), At(3400, 1800, "Minuspunkte", "60.Arial", l),
            At(4000, 1800, "Differenz", "60.Arial", l), At(350, 2000, " 1", "60.Arial", l),
            At(800, 2000, "Verein 1", "60.Arial", l), At(2400, 2000, " 6", "60.Arial", l),
            At(3000, 2000, "40", "60.Arial", l), At(3600, 2000, "20", "60.Arial", l),
            At(4000, 2000, "20", "60.Arial", l), At(350, 2200, " 2", "60.Arial", l),
            At(800, 2200, "Verein 2", "60.Arial", l), At(2400, 2200, " 4", "60.Arial", l),
            At(3000, 2200, "39", "60.Arial", l), At(3600, 2200, "21", "60.Arial", l),
            At(4000, 2200, "18", "60.Arial", l), At(350, 2400, " 3", "60.Arial", l),
            At(800, 2400, "Verein 3", "60.Arial", l), At(2400, 2400, " 2", "60.Arial", l),
            At(3000, 2400, "38", "60.Arial", l), At(3600, 2400, "22", "60.Arial", l),
            At(4000, 2400, "16", "60.Arial", l), At(350, 2800, "Verein 2  nicht angetreten!", "60.Arial", l),
            At(2300, 5500, kClosing, "80.Arial", c), At(800, 6100, "Hans Leiter", "80.Arial", c),
            At(3700, 6100, "Eva Richter", "80.Arial", c), At(800, 6200, "(Wettkampfleiter)", "50.Arial", c),
            At(3700, 6200, "(Schiedsrichter)", "50.Arial", c)));
    // Only one page is started, and both it and the document are ended by the canvas's release at
    // the end of the block above, not by the print call.
    EXPECT_EQ(reporttest::DocumentLog(record),
              (std::vector<std::string>{"start document Endergebnis", "start page 1", "end page 1 (released)",
                                        "end document (released)"}));
}

// Texts of the table below the column heads and above the note: "y x text".
std::vector<std::string> TableBelowHeads(const std::vector<CanvasEntry>& record, int x) {
    // Lists the table column at x as "y font text".
    std::vector<std::string> found;
    // Only texts strictly between the heads at 1800 and the closing text at 5500 count, which
    // leaves out the heads, the title block and the signatures.
    for (const RecordedText& t : platform::TextsOf(record))
        if (t.x == x && t.y > 1800 && t.y < 5500)
            found.push_back(std::to_string(t.y) + " " + t.font + " " + t.text.Std());
    return found;
}

// Each member line stands 100 below its row, and the next row follows 200 below that member line:
// 2000, 2100, 2300, 2400, 2600, 2700. The promotion line after the third team goes 110 below the
// third member line, at 2810. The fourth row follows at 2900, still 200 below that member line.
// The note follows 400 below that row, at 3300.
TEST(FinalResult, MemberLinesAndAPromotionLine110BelowTheThirdMemberLine) {
    const engine::TournamentModel model = RankedModel(4);
    FinalResultOptions options;
    options.printMembers = true;
    options.membersTeamCount = 3;
    options.printPromotedLine = true;
    options.promotedCount = 3;
    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        ASSERT_TRUE(reports::PrintFinalResult(canvas, model, options, "N"));
    }
    // Beside a member line the separator is a run of 154 hyphens; the cases below also show 155
    // for a relegation line alone.
    const std::string hyphens(154, '-');
    EXPECT_EQ(TableBelowHeads(record, 350),
              (std::vector<std::string>{"2000 60.Arial  1", "2100 40.Arial Kapitän 1 S2 1 S3 1 S4 1 S5 1",
                                        "2300 60.Arial  2", "2400 40.Arial Kapitän 2 S2 2 S3 2 S4 2 S5 2",
                                        "2600 60.Arial  3", "2700 40.Arial Kapitän 3 S2 3 S3 3 S4 3 S5 3",
                                        "2810 60.Arial " + hyphens, "2900 60.Arial  4", "3300 60.Arial N"}));
}

// The six option fields are listed in the same order as FinalResultOptions, so they can be passed
// to it positionally below.
struct SeparatorCase {
    const char* name;
    bool members;
    int membersCount;
    bool promoted;
    int promotedCount;
    bool relegated;
    int relegatedCount;
    std::vector<std::string> lines; // "y count" of every run of hyphens
};

class FinalSeparators : public testing::TestWithParam<SeparatorCase> {};

// Every text made only of hyphens is taken as a separator and recorded as "y length". Empty texts
// are skipped, because find_first_not_of would also report npos for them.
TEST_P(FinalSeparators, SeparatorsStandBelowTheirRowOrMemberLine) {
    const SeparatorCase& c = GetParam();
    const engine::TournamentModel model = RankedModel(10);
    // The difference format is fixed to Whole; only the members, promotion and relegation settings
    // vary between cases.
    const FinalResultOptions options{
        c.members,        c.membersCount,         c.promoted, c.promotedCount, c.relegated,
        c.relegatedCount, DifferenceFormat::Whole};
    // Without a vector the canvas keeps its own record, read through Texts().
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintFinalResult(canvas, model, options, WString()));
    std::vector<std::string> lines;
    for (const RecordedText& t : canvas.Texts())
        if (!t.text.IsEmpty() && t.text.Std().find_first_not_of('-') == std::string::npos)
            lines.push_back(std::to_string(t.y) + " " + std::to_string(t.text.GetLength()));
    EXPECT_EQ(lines, c.lines);
}

// A separator stands 100 below its row, or 110 below the row's member line. Promotion follows row
// promotedCount and relegation follows row teams − relegatedCount, so with 10 teams a relegation
// of 2 and a promotion of 8 land on the same position.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalSeparators,
    testing::Values(
        // The eighth row is at 1800 + 8 x 200 = 3400.
        SeparatorCase{"RelegationOfTheLastTwoWithoutMembers", false, 0, false, 0, true, 2, {"3500 155"}},
        // With members for all, the eighth member line is at 1800 + 7 x 300 + 300 = 4200.
        SeparatorCase{"RelegationBelowAMemberLine", true, 10, false, 0, true, 2, {"4310 154"}},
        SeparatorCase{
            "BothOnOnePositionAreDrawnOverEachOther", false, 0, true, 8, true, 2, {"3500 154", "3500 155"}},
        SeparatorCase{"PromotionAfterTheFirst", false, 0, true, 1, false, 0, {"2100 154"}},
        SeparatorCase{"CountsThatNameNoPositionDrawNothing", true, -1, true, 0, true, 0, {}},
        SeparatorCase{"CountsBeyondTheTeamsDrawNothing", false, 0, true, 11, true, 11, {}},
        SeparatorCase{"UnchosenLinesDrawNothing", false, 0, false, 3, false, 3, {}}),
    [](const testing::TestParamInfo<SeparatorCase>& info) { return std::string(info.param.name); });

// Each case feeds one value into the members, promotion and relegation counts at once, for a model
// of three teams.
struct CountCase {
    const char* name;
    int count;   // read into each of the three counts
    int bounded; // what each holds for 3 teams
};

class FinalCounts : public testing::TestWithParam<CountCase> {};

// Every count is held within -1 and teams + 1 before any sum is made with it, so INT_MAX reads as
// "beyond the last team" and INT_MIN as "before the first".
TEST_P(FinalCounts, ACountReadFromTheModelIsHeldWithinOneBeyondTheTeams) {
    const CountCase& c = GetParam();
    engine::TournamentModel model = RankedModel(3);
    // The chained assignments switch on all three flags, so the counts are never ignored for being
    // unchosen.
    model.printMembers = model.printPromotedLine = model.printRelegatedLine = true;
    model.membersTeamCount = model.promotedCount = model.relegatedCount = c.count;
    // For three teams the bounds are −1 and 4, so INT_MAX becomes 4 and INT_MIN becomes −1 without
    // any sum overflowing.
    const FinalResultOptions options = reports::BoundedOptions(
        reports::FinalResultOptionsOf(model, DifferenceFormat::Whole), model.TeamsInUse());
    EXPECT_EQ(options.membersTeamCount, c.bounded);
    EXPECT_EQ(options.promotedCount, c.bounded);
    EXPECT_EQ(options.relegatedCount, c.bounded);
    // Bounding changes only the counts; the three flags come through as they were set.
    EXPECT_TRUE(options.printMembers && options.printPromotedLine && options.printRelegatedLine);
}

// Values inside the range pass unchanged (3, 0, −1); 5 is lowered to 4 and −2 is raised to −1.
INSTANTIATE_TEST_SUITE_P(Cases, FinalCounts,
                         testing::Values(CountCase{"LargestInt", INT_MAX, 4}, CountCase{"OneBeyond", 4, 4},
                                         CountCase{"TwoBeyond", 5, 4}, CountCase{"TheTeamCount", 3, 3},
                                         CountCase{"Zero", 0, 0}, CountCase{"MinusOne", -1, -1},
                                         CountCase{"MinusTwo", -2, -1},
                                         CountCase{"SmallestInt", INT_MIN, -1}),
                         [](const testing::TestParamInfo<CountCase>& info) {
                             return std::string(info.param.name);
                         });

// With two teams, member lines stand at 2100 and 2400, 100 below rows 2000 and 2300. A count of 9
// adds no member lines for rows that do not exist.
TEST(FinalResult, MemberLinesForMoreTeamsThanThereAreStopAtTheLastTeam) {
    const engine::TournamentModel model = RankedModel(2);
    FinalResultOptions options;
    options.printMembers = true;
    options.membersTeamCount = 9;
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintFinalResult(canvas, model, options, WString()));
    std::vector<std::string> fonts;
    // Member lines are the only texts in 40.Arial, so the font alone picks them out.
    for (const RecordedText& t : canvas.Texts())
        if (t.font == "40.Arial")
            fonts.push_back(std::to_string(t.y));
    EXPECT_EQ(fonts, (std::vector<std::string>{"2100", "2400"}));
}

// A whole difference of 12 must come out as "12" in the Whole format and as "12.0000" with four
// decimals.
TEST(FinalResult, TheResultEntryWindowPrintsTheDifferenceWithFourDecimals) {
    engine::TournamentModel model = RankedModel(1);
    model.rankedDifferences[0] = 12;
    for (const auto& [format, text] :
         {std::pair{DifferenceFormat::Whole, "12"}, std::pair{DifferenceFormat::FourDecimals, "12.0000"}}) {
        FinalResultOptions options;
        options.difference = format;
        RecordingCanvas canvas;
        ASSERT_TRUE(reports::PrintFinalResult(canvas, model, options, WString()));
        // Exactly one text may match, so the difference is not written twice or elsewhere; it sits
        // in the difference column at x 4000.
        EXPECT_EQ(reporttest::TextsEqualTo(canvas.Entries(), text).size(), 1u) << text;
        EXPECT_EQ(reporttest::TextsEqualTo(canvas.Entries(), text).front().x, 4000) << text;
    }
}

// Gives the team and member-line counts and where the closing text must land: its page and its y.
struct OverflowCase {
    const char* name;
    int teams, members;
    int closingPage, closingTop; // names 600 and captions 700 below
};

class FinalOverflow : public testing::TestWithParam<OverflowCase> {};

// The note stands at 1800 + 200 × teams + 100 × members + 400.
TEST_P(FinalOverflow, TheClosingTextAndSignaturesMoveBelowTheNoteOnlyWhenTheTableReachesThem) {
    const OverflowCase& c = GetParam();
    const engine::TournamentModel model = RankedModel(c.teams);
    FinalResultOptions options;
    options.printMembers = true;
    options.membersTeamCount = c.members;
    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        ASSERT_TRUE(reports::PrintFinalResult(canvas, model, options, "Notiz"));
    }
    const std::vector<RecordedText> texts = platform::TextsOf(record);
    ASSERT_GE(texts.size(), 5u);
    // The last five texts are the closing sentence, the two names and their two captions.
    const std::vector<RecordedText> closing(texts.end() - 5, texts.end());
    const int p = c.closingPage, y = c.closingTop;
    EXPECT_EQ(closing, (std::vector<RecordedText>{
                           At(2300, y, kClosing, "80.Arial", Align::Centre, p),
                           At(800, y + 600, "Hans Leiter", "80.Arial", Align::Centre, p),
                           At(3700, y + 600, "Eva Richter", "80.Arial", Align::Centre, p),
                           At(800, y + 700, "(Wettkampfleiter)", "50.Arial", Align::Centre, p),
                           At(3700, y + 700, "(Schiedsrichter)", "50.Arial", Align::Centre, p)}));
    // The table and the note stay on the first page.
    EXPECT_EQ(reporttest::TextsEqualTo(record, "Notiz").front().page, 1);
    // Without overflow the log holds one page. With overflow, page 1 ends on its own and page 2
    // starts.
    std::vector<std::string> log = {"start document Endergebnis", "start page 1"};
    if (p == 2)
        log.insert(log.end(), {"end page 1", "start page 2"});
    // Whichever page is last is the one ended by the canvas's release, followed by the document.
    log.insert(log.end(), {"end page " + std::to_string(p) + " (released)", "end document (released)"});
    EXPECT_EQ(reporttest::DocumentLog(record), log);
}

// The note stands at 1800 + 200 x teams + 100 x members + 400 and is 80 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalOverflow,
    testing::Values(OverflowCase{"FifteenTeamsWithoutMembersNoteAt5200", 15, 0, 1, 5500},
                    OverflowCase{"NoteAt5400EndsAbove5500", 15, 2, 1, 5500},
                    OverflowCase{"NoteAt5500ReachesIt", 15, 3, 1, 5800},
                    OverflowCase{"NoteAt5900CaptionsEndAt6967", 15, 7, 1, 6200},
                    OverflowCase{"NoteAt6000GoesToASecondPage", 15, 8, 2, 300},
                    OverflowCase{"FifteenTeamsAllWithMembersNoteAt6700", 15, 15, 2, 300}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });

// When the canvas refuses to start the document, the print reports false and nothing at all is
// recorded, not even a start entry.
TEST(FinalResult, ACanvasThatCannotStartGetsNothingDrawn) {
    const engine::TournamentModel model = RankedModel(3);
    RecordingCanvas canvas;
    canvas.FailNextDocument();
    EXPECT_FALSE(reports::PrintFinalResult(canvas, model, FinalResultOptions{}, WString()));
    EXPECT_TRUE(canvas.Entries().empty());
}

// The drawn pair gives the percentage of the natural width and the number of characters kept, as
// listed above the test.
struct LongClub {
    const char* name;
    const char* club;
    reporttest::Drawn drawn; // from 800 to the heading "Spielpunkte" at 2200
};

class FinalLongClub : public testing::TestWithParam<LongClub> {};

// Widths at 80 units (60.Arial), a blank 23: "ESV Königsbrunn 1921 n_a" 988 fits; "ESV
// Oberöblarn-Schützengilde 1897 II" 1379 would fit before the game points at 2400, not before their
// heading (99 %); kWideDeduction 1751 is narrowed to 78 %, kWide25 1676 to 82 %, kWide33 2200 to
// 62 %.
TEST_P(FinalLongClub, AClubEndsABlankBeforeTheGamePointsHeadingAndEveryOtherTextStays) {
    // A first print with the unchanged names gives the reference that every other text is compared
    // against.
    const LongClub& c = GetParam();
    engine::TournamentModel model = RankedModel(2);
    std::vector<CanvasEntry> reference;
    {
        RecordingCanvas canvas(reference);
        ASSERT_TRUE(reports::PrintFinalResult(canvas, model, FinalResultOptions{}, WString()));
    }
    // Both ranked teams get the same long name, so exactly the two club cells at 2000 and 2200 may
    // differ from the reference.
    model.rankedClubNames[0] = model.rankedClubNames[1] = c.club;
    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        ASSERT_TRUE(reports::PrintFinalResult(canvas, model, FinalResultOptions{}, WString()));
    }
    // TextsChangedFrom keeps only the texts that differ from the reference; the expectation
    // requires that no other text moved or changed.
    const std::vector<RecordedText> changed = reporttest::TextsChangedFrom(record, reference);
    EXPECT_THAT(changed, testing::ElementsAre(reporttest::ClubText(800, 2000, c.club, "60.Arial", c.drawn),
                                              reporttest::ClubText(800, 2200, c.club, "60.Arial", c.drawn)));
    // Each narrowed name must end at least one blank before the heading "Spielpunkte" at x 2200.
    for (const RecordedText& text : changed)
        reporttest::ExpectABlankBefore(text, 2200);
}

// "WithMarker" has 24 characters and "UnderTheHeading" 36, matching the character counts of their
// pairs.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalLongClub,
    testing::Values(LongClub{"WithMarker", "ESV Königsbrunn 1921 n_a", {100, 24}},
                    LongClub{"UnderTheHeading", "ESV Oberöblarn-Schützengilde 1897 II", {99, 36}},
                    LongClub{"WideDeduction", reporttest::kWideDeduction, {78, 26}},
                    LongClub{"Wide25", reporttest::kWide25, {82, 25}},
                    LongClub{"Wide33", reporttest::kWide33, {62, 33}}),
    [](const testing::TestParamInfo<LongClub>& info) { return std::string(info.param.name); });

} // namespace
