/*
 * Tests the ranking that ComputeStandings builds from each team's totals, and the text grids and
 * sum row built from that ranking. WithTotals fills teams 1 to n with names derived from their
 * start number, so a ranked row can be traced back to its team. ComputeStandings then fills the
 * ranked* arrays, and the tests read the first teamCount entries. The tie-break order is game
 * points, then difference within equal game points, then plus points, with start order kept when
 * all keys tie. From the first block with exactly 0 game points down, rows go by difference
 * instead. StandingsGridTexts and BuildTotalsSumRow are checked against fixed texts, widths and
 * row positions.
 */
#include "engine/StandingsGridText.h"
#include "engine/TournamentModel.h"
#include "tests/NamedCase.h"

#include <gtest/gtest.h>

#include <climits>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

using engine::StandingsGridTexts;
using engine::StandingsGridUse;
using engine::TournamentModel;

// One team's totals in start order. Plus and minus are doubles because the model stores them as
// reals.
struct Totals {
    int games;
    double plus;
    double minus;
};

// Teams 1 to n with the given totals in start order, as ComputeTeamTotals leaves them.
std::unique_ptr<TournamentModel> WithTotals(const std::vector<Totals>& totals) {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = static_cast<int>(totals.size());
    for (int t = 0; t < model->teamCount; ++t) {
        const std::string number = std::to_string(t + 1);
        model->startNumbers[t] = t + 1;
        model->clubNames[t] = "Club " + number;
        model->captainNames[t] = "Captain " + number;
        model->player2Names[t] = "P2 " + number;
        model->player3Names[t] = "P3 " + number;
        model->player4Names[t] = "P4 " + number;
        model->player5Names[t] = "P5 " + number;
        model->totalGamePoints[t] = totals[t].games;
        model->totalPlusPoints[t] = totals[t].plus;
        model->totalMinusPoints[t] = totals[t].minus;
        // The difference is stored beside the totals, so {2, 10, 20} gives -10.
        model->pointDifferences[t] = totals[t].plus - totals[t].minus;
    }
    return model;
}

// Only the first teamCount ranks are compared, because rows beyond the count keep whatever they
// held before.
std::vector<int> RankedStartNumbers(const TournamentModel& model) {
    return std::vector<int>(model.rankedStartNumbers.begin(),
                            model.rankedStartNumbers.begin() + model.teamCount);
}

// A named ranking case: the totals go in and the expected order of start numbers comes out.
struct RankingCase {
    const char* name;
    std::vector<Totals> totals; // {game points, plus, minus} in start order
    std::vector<int> ranked;    // start numbers from rank 1 down
};

// Test listings show the case name instead of raw bytes.
class RankingTest : public testing::TestWithParam<RankingCase> {};

// Each case builds fresh teams, so no ranking carries over from an earlier case.
TEST_P(RankingTest, RanksAsTheTieBreaksSay) {
    const RankingCase& c = GetParam();
    auto model = WithTotals(c.totals);
    model->ComputeStandings();
    EXPECT_EQ(RankedStartNumbers(*model), c.ranked);
}

// Example from GamePointsBeatDifference: team 2 has 4 game points and leads despite -30. Team 1 (2
// points) beats team 3 (1 point) although team 3 has +50. In EqualGamePointsByDifference, team 3
// leads on 6 points, then team 2 (+10) comes before team 1 (0).
INSTANTIATE_TEST_SUITE_P(
    Rules, RankingTest,
    testing::Values(
        RankingCase{"NoResultsKeepStartOrder", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {1, 2, 3, 4}},
        RankingCase{"GamePointsBeatDifference", {{2, 10, 20}, {4, 0, 30}, {1, 50, 0}}, {2, 1, 3}},
        RankingCase{"EqualGamePointsByDifference", {{4, 30, 30}, {4, 40, 30}, {6, 0, 0}}, {3, 2, 1}},
        RankingCase{"DifferenceBeatsPlusPoints", {{4, 90, 85}, {4, 20, 10}}, {2, 1}},
        RankingCase{"EqualDifferenceByPlusPoints", {{4, 30, 30}, {4, 50, 50}, {4, 40, 40}}, {2, 3, 1}},
        RankingCase{"EqualInAllKeysKeepStartOrder",
                    {{2, 10, 10}, {4, 30, 30}, {4, 30, 30}, {4, 30, 30}},
                    {2, 3, 4, 1}},
        RankingCase{"LastBlockIsSortedToo", {{4, 0, 0}, {2, 0, 10}, {2, 10, 0}}, {1, 3, 2}},
        RankingCase{"DifferenceOnlyWithinEqualGamePoints",
                    {{2, 0, 50}, {4, 0, 0}, {2, 40, 0}, {4, 10, 0}},
                    {4, 2, 3, 1}},
        // Minus 2 game points with difference +5 ranks above 0 game points with difference -10.
        RankingCase{
            "TailOrdersZeroAndNegativeByDifference", {{0, 10, 20}, {-2, 25, 20}, {4, 0, 10}}, {3, 2, 1}},
        // After the game-point sort: 3 (2), 2 (0), 5 (0), 1 (-1), 4 (-3); everything from team 2 on
        // goes by difference: 1 (+30), 5 (+20), 4 (+10), 2 (-5).
        RankingCase{"TailTakesEveryRowBelowTheZeroBlock",
                    {{-1, 30, 0}, {0, 0, 5}, {2, 0, 0}, {-3, 10, 0}, {0, 20, 0}},
                    {3, 1, 5, 4, 2}},
        // Equal difference in the tail but different game points: no plus-point block, so the
        // game-point order stays although team 1 scored more.
        RankingCase{"TailTieOnDifferenceKeepsGamePointOrder", {{-1, 30, 30}, {0, 10, 10}}, {2, 1}},
        RankingCase{
            "TailTieOnGamePointsAndDifferenceByPlus", {{0, 10, 10}, {0, 30, 30}, {-1, 50, 0}}, {3, 2, 1}},
        // No team has exactly 0: negative totals are ordinary blocks, team 4 stays last.
        RankingCase{"WithoutZeroNegativesAreOrdinaryBlocks",
                    {{2, 0, 0}, {-1, 5, 0}, {-1, 8, 0}, {-3, 20, 0}},
                    {1, 3, 2, 4}},
        RankingCase{"SingleTeam", {{-4, 0, 9}}, {1}}),
    [](const testing::TestParamInfo<RankingCase>& info) { return std::string(info.param.name); });

// Trace: team 4 leads on 6. Teams 3 (+10) and 1 (0) share 4, and teams 5 and 2 share 2 and +10,
// where 15 plus points beat 10. Team 7's 0 game points start the tail, where team 6's +9 beats
// team 7's -3.
TEST(StandingsTest, EveryValueOfARowStaysWithItsClub) {
    // Each sort moves teams: game points lift 4, difference lifts 3 over 1, plus points lift 5
    // over 2, the tail puts 6 (-1 game point) above 7.
    auto model =
        WithTotals({{4, 20, 20}, {2, 10, 0}, {4, 30, 20}, {6, 0, 0}, {2, 15, 5}, {-1, 9, 0}, {0, 0, 3}});
    // The club name is changed after filling, so a match proves the name travels with its row
    // rather than being rebuilt from the start number.
    model->clubNames[6] = "Club 7 n_a";
    model->ComputeStandings();

    ASSERT_EQ(RankedStartNumbers(*model), (std::vector<int>{4, 3, 1, 5, 2, 6, 7}));
    for (int p = 0; p < 7; ++p) {
        // t is the zero-based start index of the team holding rank p.
        const int t = model->rankedStartNumbers[p] - 1;
        const std::string number = std::to_string(t + 1);
        SCOPED_TRACE("rank " + std::to_string(p + 1));
        EXPECT_EQ(model->rankedClubNames[p], model->clubNames[t]);
        EXPECT_EQ(model->rankedCaptainNames[p], WString("Captain " + number));
        EXPECT_EQ(model->rankedPlayer2Names[p], WString("P2 " + number));
        EXPECT_EQ(model->rankedPlayer3Names[p], WString("P3 " + number));
        EXPECT_EQ(model->rankedPlayer4Names[p], WString("P4 " + number));
        EXPECT_EQ(model->rankedPlayer5Names[p], WString("P5 " + number));
        EXPECT_EQ(model->rankedGamePoints[p], model->totalGamePoints[t]);
        EXPECT_EQ(model->rankedPlusPoints[p], model->totalPlusPoints[t]);
        EXPECT_EQ(model->rankedMinusPoints[p], model->totalMinusPoints[t]);
        EXPECT_EQ(model->rankedDifferences[p], model->pointDifferences[t]);
    }
    EXPECT_EQ(model->rankedClubNames[6], "Club 7 n_a");
}

// A second call must rebuild the ranking from the totals alone and not start from the previous
// order.
TEST(StandingsTest, RebuildsFromTheTotalsAndLeavesRowsBeyondTheCount) {
    auto model = WithTotals({{0, 0, 0}, {2, 0, 0}});
    // 99 marks a row beyond teamCount that ComputeStandings must not touch.
    model->rankedStartNumbers[2] = 99;
    model->ComputeStandings();
    EXPECT_EQ(RankedStartNumbers(*model), (std::vector<int>{2, 1}));

    // With 4 game points, team 1 now beats team 2's 2, reversing the first result.
    model->totalGamePoints[0] = 4;
    model->ComputeStandings();
    EXPECT_EQ(RankedStartNumbers(*model), (std::vector<int>{1, 2}));
    EXPECT_EQ(model->rankedStartNumbers[2], 99);
}

// A count of 45 is cut back to the capacity, and index 29 still takes part, since its 2 game
// points put it first. A negative count ranks nothing, so rank 0 keeps the 7 set by hand.
TEST(StandingsTest, TeamCountsOutsideTheCapacityAreClamped) {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 45;
    model->totalGamePoints[29] = 2;
    model->startNumbers[29] = 30;
    model->ComputeStandings();
    EXPECT_EQ(model->rankedStartNumbers[0], 30);

    model->teamCount = -3;
    model->rankedStartNumbers[0] = 7;
    model->ComputeStandings();
    EXPECT_EQ(model->rankedStartNumbers[0], 7);
}

using Titles = engine::StandingsCells;
// The expected column titles, which every window use shares.
const Titles kTitles = {"Rang",       "Startnummer", "Vereinsname", "Spielpunkte",
                        "Pluspunkte", "Minuspunkte", "Differenz"};

TEST(StandingsGridTest, TitlesAndWidthsPerWindow) {
    auto model = WithTotals({{2, 10, 0}});
    model->ComputeStandings();
    // In the ResultWindowFill case, every column except the start number keeps its width, and
    // ResultWindowSetUp builds titles and widths with no rows.
    const int keep = engine::kKeepColumnWidth;
    struct Case {
        StandingsGridUse use;
        std::array<int, 7> widths;
        std::size_t rows;
    };
    const Case cases[] = {
        {StandingsGridUse::MainWindowFill, {40, 64, 160, 64, 64, 64, 64}, 1},
        {StandingsGridUse::ResultWindowSetUp, {40, 64, 160, 64, 64, 64, 44}, 0},
        {StandingsGridUse::ResultWindowFill, {keep, 120, keep, keep, keep, keep, keep}, 1},
    };
    for (const Case& c : cases) {
        const engine::StandingsGridText grid = StandingsGridTexts(*model, c.use);
        EXPECT_EQ(grid.titles, kTitles);
        EXPECT_EQ(grid.widths, c.widths);
        EXPECT_EQ(grid.rows.size(), c.rows);
    }
}

// Cells are right-aligned to two characters. Reals are rounded, so 54.4 shows as 54 and the
// difference 0.4 shows as " 0". Team 1 falls below team 3's 0 game points into the tail, and its
// difference is 3 - 10 = -7.
TEST(StandingsGridTest, OneRowPerRankedTeamInItsFormats) {
    auto model = WithTotals({{-2, 3, 10}, {12, 100, 5}, {0, 54.4, 54}});
    model->clubNames[0] = "EC Zw\u00f6lf abz_4";
    model->ComputeStandings();

    const engine::StandingsGridText grid = StandingsGridTexts(*model, StandingsGridUse::MainWindowFill);

    const std::vector<engine::StandingsCells> expected = {
        {" 1", " 2", "Club 2", "12", "100", " 5", "95"},
        {" 2", " 3", "Club 3", " 0", "54", "54", " 0"},
        {" 3", " 1", "EC Zw\u00f6lf abz_4", "-2", " 3", "10", "-7"},
    };
    EXPECT_EQ(grid.rows, expected);
    // The result window gets the same cell texts as the main window.
    EXPECT_EQ(StandingsGridTexts(*model, StandingsGridUse::ResultWindowFill).rows, expected);
}

// Rank 10 and above need no padding. The sum row follows the last team, at 15 + 1.
TEST(StandingsGridTest, FifteenTeamsFillRowsZeroToFourteen) {
    auto model = WithTotals(std::vector<Totals>(15, Totals{0, 0, 0}));
    model->ComputeStandings();
    const engine::StandingsGridText grid = StandingsGridTexts(*model, StandingsGridUse::ResultWindowFill);
    ASSERT_EQ(grid.rows.size(), 15u);
    EXPECT_EQ(grid.rows[9][0], "10");
    EXPECT_EQ(grid.rows[14][0], "15");
    EXPECT_EQ(grid.rows[14][1], "15");
    EXPECT_EQ(engine::BuildTotalsSumRow(*model).row, 16);
}

// Each LaneRound(k, 0) entry holds one game of round 0.
TEST(TotalsSumRowTest, SevenTeamsAfterRoundOne) {
    // Round 1 of seven teams on three lanes: 2-7 20:10, 3-6 15:15, 4-5 0:54, team 1 sits out.
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 7;
    model->laneCount = 3;
    const int games[3][4] = {{2, 7, 20, 10}, {3, 6, 15, 15}, {4, 5, 0, 54}};
    for (int k = 0; k < 3; ++k) {
        model->firstShooters[engine::LaneRound(k, 0)] = games[k][0];
        model->opponents[engine::LaneRound(k, 0)] = games[k][1];
        model->firstShooterScores[engine::LaneRound(k, 0)] = games[k][2];
        model->opponentScores[engine::LaneRound(k, 0)] = games[k][3];
    }
    model->byeTeams1[0] = 1;
    model->currentRound = 0;
    // Round points have to be computed before they can be summed into team totals.
    model->ComputeRoundPoints();
    model->ComputeTeamTotals();

    const engine::TotalsSumRow sum = engine::BuildTotalsSumRow(*model);

    // Game points 2 + 0 + 1 + 1 + 0 + 2; stock points 20 + 10 + 15 + 15 + 0 + 54 each way.
    EXPECT_EQ(sum.row, 8);
    // Only the game, plus and minus columns of the sum row are filled.
    EXPECT_EQ(sum.cells, (engine::StandingsCells{"", "", "", " 6", "114", "114", ""}));
    EXPECT_EQ(model->totalGamePointsSum, 6);
}

// Thirty times INT_MAX, or thirty times 1e300, is clamped rather than wrapped. A zero sum is
// padded to three characters.
TEST(TotalsSumRowTest, ExtremeTotalsDoNotOverflowTheSum) {
    auto model = WithTotals(std::vector<Totals>(30, {INT_MAX, 1e300, 0}));
    const engine::TotalsSumRow sum = engine::BuildTotalsSumRow(*model);
    EXPECT_EQ(model->totalGamePointsSum, INT_MAX);
    EXPECT_EQ(sum.cells[3], "2147483647");
    EXPECT_EQ(sum.cells[4], "2147483647") << "the stock points saturate as well";
    EXPECT_EQ(sum.cells[5], "  0");

    // The game-point sum saturates at INT_MIN as well.
    auto negative = WithTotals(std::vector<Totals>(30, {INT_MIN, 0, 0}));
    engine::BuildTotalsSumRow(*negative);
    EXPECT_EQ(negative->totalGamePointsSum, INT_MIN);
}

// The preset 50 is replaced, not added to, so 2 + (-3) gives -1. Sums of 5 are padded to three
// characters, and the row is 2 + 1.
TEST(TotalsSumRowTest, DeductionsAreTakenOffAndSmallSumsArePadded) {
    auto model = WithTotals({{2, 5, 0}, {-3, 0, 5}});
    model->totalGamePointsSum = 50;
    const engine::TotalsSumRow sum = engine::BuildTotalsSumRow(*model);
    EXPECT_EQ(sum.row, 3);
    EXPECT_EQ(sum.cells, (engine::StandingsCells{"", "", "", "-1", "  5", "  5", ""}));
    EXPECT_EQ(model->totalGamePointsSum, -1);
}

} // namespace
