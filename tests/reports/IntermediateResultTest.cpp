/*
 * Checks PrintIntermediateResult for one round. It draws a title block, the standings with start
 * numbers, the games of that round lane by lane with their scores, the teams sitting out, and the
 * note. ModelWith builds the model. Rank fills one standings row from a start number. SetGame
 * pairs two start numbers on a lane in a round, and scores are keyed by LaneRound(lane, round). In
 * the positions worked out in the comments, L is the y of the last standings row and E is L + 200
 * plus 200 for each lane.
 */
#include "reports/IntermediateResult.h"
#include "ReportModels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::CanvasEntry;
using platform::RecordedText;
using platform::RecordingCanvas;
using reporttest::ModelWith;
using reporttest::SetGame;
using Align = WCanvas::TextAlign;

// Titles are centred at x 2500 in 100.Arial, on the first page.
RecordedText Title(int y, const char* text) {
    return {2500, y, text, "100.Arial", Align::Centre, 1};
}
// Table and game texts are left-aligned in 60.Arial, on the first page.
RecordedText Cell(int x, int y, const char* text) {
    return {x, y, text, "60.Arial", Align::Left, 1};
}

// Start numbers count from 1, so the club name comes from clubNames[startNumber − 1]. The
// difference is derived as plus − minus, keeping the row consistent.
void Rank(engine::TournamentModel& model, int row, int startNumber, int game, double plus, double minus) {
    model.rankedStartNumbers[row] = startNumber;
    model.rankedClubNames[row] = model.clubNames[startNumber - 1];
    model.rankedGamePoints[row] = game;
    model.rankedPlusPoints[row] = plus;
    model.rankedMinusPoints[row] = minus;
    model.rankedDifferences[row] = plus - minus;
}

// Four teams give L = 1200 + 4 × 200 = 2000. The games' heading then stands 400 below L at 2400,
// and the two games stand at L + 700 and L + 900.
TEST(IntermediateResult, FourTeamsWithoutByesGiveThisPageWhichTheCanvasReleaseEnds) {
    engine::TournamentModel model = ModelWith(4, 2, 3);
    model.tournamentName = "Herbstcup";
    model.tournamentDate = "12.01.2025";
    Rank(model, 0, 3, 4, 30, 10);
    Rank(model, 1, 1, 2, 25, 20);
    Rank(model, 2, 4, 2, 20, 25);
    Rank(model, 3, 2, 0, 10, 30);
    // On lane 0 team 1 meets team 4, and on lane 1 team 2 meets team 3, in round 0, which prints
    // as "1. Runde".
    SetGame(model, 0, 0, 1, 4);
    SetGame(model, 1, 0, 2, 3);
    // Scores are read per lane and round, so these give 12:7 on lane 0 and 5:9 on lane 1.
    model.firstShooterScores[engine::LaneRound(0, 0)] = 12;
    model.opponentScores[engine::LaneRound(0, 0)] = 7;
    model.firstShooterScores[engine::LaneRound(1, 0)] = 5;
    model.opponentScores[engine::LaneRound(1, 0)] = 9;

    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        ASSERT_TRUE(reports::PrintIntermediateResult(canvas, model, 0, WString()));
    }
    EXPECT_THAT(
        platform::TextsOf(record),
        testing::ElementsAre(
            Title(300, "Herbstcup"), Title(550, "am 12.01.2025"),
            Title(800, "Zwischenergebnis nach 1. Runde"), Cell(300, 1200, "Rang"),
            Cell(600, 1200, "Startnummer"), Cell(1200, 1200, "Vereinsname"), Cell(2300, 1200, "Spielpunkte"),
            Cell(2900, 1200, "Pluspunkte"), Cell(3500, 1200, "Minuspunkte"), Cell(4100, 1200, "Differenz"),
            Cell(350, 1400, " 1"), Cell(800, 1400, " 3"), Cell(1200, 1400, "Verein 3"),
            Cell(2500, 1400, " 4"), Cell(3100, 1400, "30"), Cell(3700, 1400, "10"), Cell(4100, 1400, "20"),
            Cell(350, 1600, " 2"), Cell(800, 1600, " 1"), Cell(1200, 1600, "Verein 1"),
            Cell(2500, 1600, " 2"), Cell(3100, 1600, "25"), Cell(3700, 1600, "20"), Cell(4100, 1600, " 5"),
            Cell(350, 1800, " 3"), Cell(800, 1800, " 4"), Cell(1200, 1800, "Verein 4"),
            Cell(2500, 1800, " 2"), Cell(3100, 1800, "20"), Cell(3700, 1800, "25"), Cell(4100, 1800, "-5"),
            Cell(350, 2000, " 4"), Cell(800, 2000, " 2"), Cell(1200, 2000, "Verein 2"),
            Cell(2500, 2000, " 0"), Cell(3100, 2000, "10"), Cell(3700, 2000, "30"), Cell(4100, 2000, "-20"),
            Title(2400, "Ergebnisse der 1. Runde"), Cell(350, 2700, "Verein 1"), Cell(2100, 2700, "Verein 4"),
            Cell(3100, 2700, "12"), Cell(3400, 2700, " 7"), Cell(350, 2900, "Verein 2"),
            Cell(2100, 2900, "Verein 3"), Cell(3100, 2900, " 5"), Cell(3400, 2900, " 9"),
            // No byes: the note 900 below E = 2000 + 200 + 2 x 200.
            Cell(350, 3500, "")));
    EXPECT_EQ(reporttest::DocumentLog(record),
              (std::vector<std::string>{"start document Zwischenergebnis", "start page 1",
                                        "end page 1 (released)", "end document (released)"}));
}

TEST(IntermediateResult, FifteenTeamsOnSevenLanesWithOneByeFitOnOnePage) {
    // The first two arguments are the team count and the number of lanes, and the last is one team
    // sitting out per round.
    engine::TournamentModel model = ModelWith(15, 7, 15, 1);
    for (int lane = 0; lane < 7; ++lane)
        SetGame(model, lane, 4, 2 * lane + 1, 2 * lane + 2);
    model.byeTeams1[4] = 15;
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintIntermediateResult(canvas, model, 4, "Verein 3  nicht angetreten!"));
    const std::vector<RecordedText> texts = canvas.Texts();
    // Returns the lowest left-aligned text in the column at x, or 0 if the column holds none.
    auto lastAt = [&](int x) {
        int y = 0;
        for (const RecordedText& t : texts)
            if (t.x == x && t.align == Align::Left)
                y = std::max(y, t.y);
        return y;
    };
    // L = 1200 + 15 × 200 = 4200; seven games from L + 700 = 4900 end at 6100.
    EXPECT_EQ(lastAt(4100), 4200); // the last standings row
    EXPECT_EQ(lastAt(2100), 6100); // the last game
    // E = 4200 + 200 + 7 × 200 = 5800, so "ausgesetzt:" stands 600 below it at 6400.
    EXPECT_EQ(reporttest::TextsEqualTo(canvas.Entries(), "ausgesetzt:"),
              (std::vector<RecordedText>{Cell(350, 6400, "ausgesetzt:")}));
    // "Verein 15" also appears in the standings; the last match is the team sitting out, 100 below
    // the heading.
    EXPECT_EQ(reporttest::TextsEqualTo(canvas.Entries(), "Verein 15").back(), Cell(350, 6500, "Verein 15"));
    // The note is last and stands 400 below the team sitting out.
    EXPECT_EQ(texts.back(), Cell(350, 6900, "Verein 3  nicht angetreten!"));
    EXPECT_EQ(reporttest::TextsEqualTo(canvas.Entries(), "Zwischenergebnis nach 5. Runde").size(), 1u);
    for (const RecordedText& t : texts)
        EXPECT_EQ(t.page, 1);
}

// The two start numbers fill byeTeams1 and byeTeams2 for round 0.
struct ByeCase {
    const char* name;
    int byesPerRound;
    int bye1, bye2;
    std::vector<std::string> below; // texts at x 350 from E + 600 on, the note last
};

class IntermediateByes : public testing::TestWithParam<ByeCase> {};

// With no team sitting out, the note stands 900 below E. Otherwise "ausgesetzt:" stands 600 below
// E, the teams follow 100 apart, and the note stays at 4100. A zero start number lists no team,
// and when the first is zero the second is not listed either.
TEST_P(IntermediateByes, TheTeamsSittingOutAndTheNoteStandBelowTheGames) {
    const ByeCase& c = GetParam();
    engine::TournamentModel model = ModelWith(6, 2, 7, c.byesPerRound);
    model.byeTeams1[0] = c.bye1;
    model.byeTeams2[0] = c.bye2;
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintIntermediateResult(canvas, model, 0, "Notiz"));
    // L = 1200 + 6 x 200 = 2400, E = 2400 + 200 + 2 x 200 = 3000.
    std::vector<std::string> below;
    // Only texts at x 350 from 3600 on count, which leaves out the games at 3100 and 3300 in that
    // column.
    for (const RecordedText& t : canvas.Texts())
        if (t.x == 350 && t.y >= 3600)
            below.push_back(std::to_string(t.y) + " " + t.text.Std());
    EXPECT_EQ(below, c.below);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntermediateByes,
    testing::Values(
        ByeCase{"NoByes", 0, 5, 6, {"3900 Notiz"}},
        ByeCase{"OneBye", 1, 5, 6, {"3600 ausgesetzt:", "3700 Verein 5", "4100 Notiz"}},
        ByeCase{"TwoByes", 2, 5, 6, {"3600 ausgesetzt:", "3700 Verein 5", "3800 Verein 6", "4100 Notiz"}},
        ByeCase{"TwoByesSecondNumberZero", 2, 5, 0, {"3600 ausgesetzt:", "3700 Verein 5", "4100 Notiz"}},
        ByeCase{"TwoByesFirstNumberZero", 2, 0, 6, {"3600 ausgesetzt:", "4100 Notiz"}}),
    [](const testing::TestParamInfo<ByeCase>& info) { return std::string(info.param.name); });

// A score is drawn only when its team has a club name. On lane 0 the opponent, team 2, has an
// empty name, so only the first shooter's score 10 shows. Lane 1 shows both scores 11 and 21. Lane
// 2 has no teams and shows no score.
TEST(IntermediateResult, ScoresArePrintedOnlyBesideNonEmptyClubNames) {
    engine::TournamentModel model = ModelWith(4, 3, 3);
    model.clubNames[1].Clear();
    SetGame(model, 0, 0, 1, 2); // team 2 has no club name
    SetGame(model, 1, 0, 3, 4);
    SetGame(model, 2, 0, 0, 0); // no game on lane 3
    for (int lane = 0; lane < 3; ++lane) {
        model.firstShooterScores[engine::LaneRound(lane, 0)] = 10 + lane;
        model.opponentScores[engine::LaneRound(lane, 0)] = 20 + lane;
    }
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintIntermediateResult(canvas, model, 0, WString()));
    // L = 2000: the games at 2700, 2900 and 3100.
    std::vector<std::string> games;
    // The club name columns at 350 and 2100 are left out, so only scores remain; L = 1200 + 4 ×
    // 200 = 2000.
    for (const RecordedText& t : canvas.Texts())
        if (t.y >= 2700 && t.y <= 3100 && t.x != 350 && t.x != 2100)
            games.push_back(std::to_string(t.y) + " " + std::to_string(t.x) + " " + t.text.Std());
    EXPECT_EQ(games, (std::vector<std::string>{"2700 3100 10", "2900 3100 11", "2900 3400 21"}));
}

// A round below 0 or at kMaxRounds makes the print return false, as does a canvas that fails to
// start. None of the three calls records anything.
TEST(IntermediateResult, ARoundOutsideTheModelOrACanvasThatCannotStartPrintsNothing) {
    const engine::TournamentModel model = ModelWith(4, 2, 3);
    RecordingCanvas canvas;
    EXPECT_FALSE(reports::PrintIntermediateResult(canvas, model, -1, WString()));
    EXPECT_FALSE(reports::PrintIntermediateResult(canvas, model, engine::kMaxRounds, WString()));
    canvas.FailNextDocument();
    EXPECT_FALSE(reports::PrintIntermediateResult(canvas, model, 0, WString()));
    EXPECT_TRUE(canvas.Entries().empty());
}

// Each pair gives the percentage of the natural width drawn and the number of characters kept, for
// the three places a club name appears.
struct LongClubs {
    const char* name;
    const char* club;
    reporttest::Drawn standings;    // from 1200 to the heading "Spielpunkte" at 2300
    reporttest::Drawn firstShooter; // from 350 to the opponent at 2100
    reporttest::Drawn opponent;     // from 2100 to the first shooter's score at 3100
};

class IntermediateLongClubs : public testing::TestWithParam<LongClubs> {};

// Widths at 80 units (60.Arial), a blank 23: "ESV Königsbrunn 1921 n_a" 988 fits before the
// heading and the opponent, but not before the score (98 %). "EC Großweißenbach-Südhöhe II" 1161
// would fit before the game points at 2500, not before their heading (92 %), and is narrowed to 84 %
// before the score. kWide25 1676 is
// narrowed to 64 % and 58 % and fits the 1750 units before the opponent; kWide33 2200 is cut at the
// floor to 32 and 29 characters, and narrowed to 78 % before the opponent.
TEST_P(IntermediateLongClubs, AClubEndsABlankBeforeTheNextTextAndItsHeadingAndEveryOtherTextStays) {
    const LongClubs& c = GetParam();
    // Two teams on one lane, ranked 1 and 2 and paired in round 0, give L = 1600. Their game
    // stands at L + 700 = 2300.
    engine::TournamentModel model = ModelWith(2, 1, 1);
    SetGame(model, 0, 0, 1, 2);
    Rank(model, 0, 1, 2, 12, 7);
    Rank(model, 1, 2, 0, 7, 12);
    std::vector<CanvasEntry> reference;
    {
        RecordingCanvas canvas(reference);
        ASSERT_TRUE(reports::PrintIntermediateResult(canvas, model, 0, WString()));
    }
    // Both the club list and the standings get the long name, so the two standings cells and both
    // sides of the game change.
    model.clubNames[0] = model.clubNames[1] = c.club;
    model.rankedClubNames[0] = model.rankedClubNames[1] = c.club;
    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        ASSERT_TRUE(reports::PrintIntermediateResult(canvas, model, 0, WString()));
    }
    // Exactly four texts may differ from the reference; any other change fails the expectation.
    const std::vector<RecordedText> changed = reporttest::TextsChangedFrom(record, reference);
    const auto cell = [&](int x, int y, reporttest::Drawn drawn) {
        return reporttest::ClubText(x, y, c.club, "60.Arial", drawn);
    };
    EXPECT_THAT(changed, testing::ElementsAre(cell(1200, 1400, c.standings), cell(1200, 1600, c.standings),
                                              cell(350, 2300, c.firstShooter), cell(2100, 2300, c.opponent)));
    ASSERT_EQ(changed.size(), 4u);
    // The standings names must end a blank before the heading "Spielpunkte" at 2300. The first
    // shooter must end a blank before the opponent at 2100, and the opponent a blank before the
    // first shooter's score at 3100.
    for (int row : {0, 1})
        reporttest::ExpectABlankBefore(changed[row], 2300);
    reporttest::ExpectABlankBefore(changed[2], 2100);
    reporttest::ExpectABlankBefore(changed[3], 3100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntermediateLongClubs,
    testing::Values(LongClubs{"WithMarker", "ESV Königsbrunn 1921 n_a", {100, 24}, {100, 24}, {98, 24}},
                    LongClubs{
                        "UnderTheHeading", "EC Großweißenbach-Südhöhe II", {92, 28}, {100, 28}, {84, 28}},
                    LongClubs{"Wide25", reporttest::kWide25, {64, 25}, {100, 25}, {58, 25}},
                    LongClubs{"Wide33", reporttest::kWide33, {50, 32}, {78, 33}, {50, 29}}),
    [](const testing::TestParamInfo<LongClubs>& info) { return std::string(info.param.name); });

TEST(IntermediateResult, AnOpponentWithoutFirstShooterMayRunOnToItsOwnScore) {
    engine::TournamentModel model = ModelWith(2, 1, 1);
    model.clubNames[1] = reporttest::kWideNotAppeared;
    // Start number 0 as the first shooter leaves that side empty, so no score is drawn at 3100 and
    // the opponent's room runs on to 3400.
    SetGame(model, 0, 0, 0, 2);
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintIntermediateResult(canvas, model, 0, WString()));
    // No score at 3100: 1300 units to the opponent's score at 3400, less a blank: 76 %.
    EXPECT_THAT(reporttest::TextsEqualTo(canvas.Entries(), reporttest::kWideNotAppeared),
                testing::ElementsAre(
                    RecordedText{2100, 2300, reporttest::kWideNotAppeared, "60.Arial", Align::Left, 1, 76}));
}

} // namespace
