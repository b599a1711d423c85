/*
 * Checks how TournamentModel turns lane scores into per-team round points with ComputeRoundPoints,
 * and how it sums them with ComputeTeamTotals. Round points live in flat arrays indexed by
 * TeamRound(team index, round), and pairings and scores in arrays indexed by LaneRound(lane,
 * round). Tests set the counts, currentRound and the lane data directly, then call
 * ComputeRoundPoints, which writes only the current round. ComputeTeamTotals sums rounds 0 to
 * currentRound per team and takes a deduction marker in the club name off the game points. The
 * helpers take 1-based team numbers and convert them to indices.
 */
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

using engine::LaneRound;
using engine::TeamRound;
using engine::TournamentModel;

// Game points, plus the plus and minus stock points, of one team in one round; the stock points
// are doubles as in the model.
struct TeamPoints {
    int games;
    double plus;
    double minus;
};

// Team numbers are 1-based as in the pairings, while TeamRound takes the 0-based index, so team 3
// reads index 2.
TeamPoints PointsOf(const TournamentModel& model, int teamNumber, int round) {
    const int i = TeamRound(teamNumber - 1, round);
    return {model.gamePoints[i], model.plusPoints[i], model.minusPoints[i]};
}

// Every check streams the team number and round, so a failing expectation names the cell.
void ExpectPoints(const TournamentModel& model, int teamNumber, int round, TeamPoints expected) {
    const TeamPoints actual = PointsOf(model, teamNumber, round);
    EXPECT_EQ(actual.games, expected.games) << "team " << teamNumber << " round " << round;
    EXPECT_EQ(actual.plus, expected.plus) << "team " << teamNumber << " round " << round;
    EXPECT_EQ(actual.minus, expected.minus) << "team " << teamNumber << " round " << round;
}

// Both scores of the varying game, and the points expected for its first shooter and its opponent.
struct GameCase {
    const char* name;
    int firstShooterScore;
    int opponentScore;
    TeamPoints firstShooter;
    TeamPoints opponent;
};

// Test listings show the case name instead of raw bytes.
class GamePointsTest : public testing::TestWithParam<GameCase> {};

// Round index 1, lane index 1: team 3 shoots first against team 2; lane 0 holds 1 against 4.
TEST_P(GamePointsTest, BothTeamsOfTheGameGetTheirPoints) {
    const GameCase& c = GetParam();
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 4;
    model->laneCount = 2;
    model->currentRound = 1;
    model->firstShooters[LaneRound(0, 1)] = 1;
    model->opponents[LaneRound(0, 1)] = 4;
    // Lane 0 is a fixed 7:7 draw, so teams 1 and 4 must get 1 game point and 7:7 in every case,
    // whatever the other lane holds.
    model->firstShooterScores[LaneRound(0, 1)] = 7;
    model->opponentScores[LaneRound(0, 1)] = 7;
    model->firstShooters[LaneRound(1, 1)] = 3;
    model->opponents[LaneRound(1, 1)] = 2;
    model->firstShooterScores[LaneRound(1, 1)] = c.firstShooterScore;
    model->opponentScores[LaneRound(1, 1)] = c.opponentScore;
    // Stored values of the other rounds must survive.
    model->gamePoints[TeamRound(2, 0)] = 9;
    // Round 0 lies before and round 2 after the current round, so a write outside round 1 in
    // either direction would show.
    model->plusPoints[TeamRound(2, 2)] = 9.0;

    // Only currentRound, round index 1 here, is scored.
    model->ComputeRoundPoints();

    ExpectPoints(*model, 3, 1, c.firstShooter);
    ExpectPoints(*model, 2, 1, c.opponent);
    ExpectPoints(*model, 1, 1, {1, 7, 7});
    ExpectPoints(*model, 4, 1, {1, 7, 7});
    EXPECT_EQ(model->gamePoints[TeamRound(2, 0)], 9);
    EXPECT_EQ(model->plusPoints[TeamRound(2, 2)], 9.0);
    // Scores are inputs only and must come back unchanged, walkover codes included.
    EXPECT_EQ(model->firstShooterScores[LaneRound(1, 1)], c.firstShooterScore);
    EXPECT_EQ(model->opponentScores[LaneRound(1, 1)], c.opponentScore);
}

// Game points follow a plain comparison of the scores: 2 to the higher, 0 to the lower, 1 each on
// a tie. Stock points are the scores themselves unless either side is exactly 100; then both teams
// get 0:0. So 120:100 still gives the first shooter 2 points but no stock points, and 60 counts in
// full.
INSTANTIATE_TEST_SUITE_P(
    Scores, GamePointsTest,
    testing::Values(GameCase{"ShutOut54To0", 54, 0, {2, 54, 0}, {0, 0, 54}},
                    GameCase{"OpponentWins12To20", 12, 20, {0, 12, 20}, {2, 20, 12}},
                    GameCase{"Draw30To30", 30, 30, {1, 30, 30}, {1, 30, 30}},
                    GameCase{"NoStocks0To0", 0, 0, {1, 0, 0}, {1, 0, 0}},
                    GameCase{"WalkoverFirstShooter100To20", 100, 20, {2, 0, 0}, {0, 0, 0}},
                    GameCase{"WalkoverOpponent0To100", 0, 100, {0, 0, 0}, {2, 0, 0}},
                    GameCase{"BothWalkover100To100", 100, 100, {1, 0, 0}, {1, 0, 0}},
                    GameCase{"ScoreAbove54IsOrdinary60To10", 60, 10, {2, 60, 10}, {0, 10, 60}},
                    GameCase{"ScoreAbove100BeatsWalkover", 120, 100, {2, 0, 0}, {0, 0, 0}}),
    [](const testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

// Five teams on two lanes leave team 1 without a game in round 0.
TEST(RoundPointsTest, TeamSittingOutKeepsWhatIsStored) {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 5;
    model->laneCount = 2;
    model->currentRound = 0;
    model->firstShooters[LaneRound(0, 0)] = 2;
    model->opponents[LaneRound(0, 0)] = 5;
    model->firstShooters[LaneRound(1, 0)] = 3;
    model->opponents[LaneRound(1, 0)] = 4;
    model->firstShooterScores[LaneRound(0, 0)] = 20;
    model->opponentScores[LaneRound(0, 0)] = 10;

    model->ComputeRoundPoints();

    // Team 1 sits out: nothing writes its round, so a fresh model leaves 0 and 0:0.
    ExpectPoints(*model, 1, 0, {0, 0, 0});
    // The 20:10 on lane 0 gives team 2, the first shooter, the win with its own score as plus
    // points.
    ExpectPoints(*model, 2, 0, {2, 20, 10});

    // A stored value of the bye team is not overwritten either.
    model->gamePoints[TeamRound(0, 0)] = 5;
    // After a second run the stored 5 is still there, because only teams that stand on a lane are
    // written.
    model->ComputeRoundPoints();
    EXPECT_EQ(model->gamePoints[TeamRound(0, 0)], 5);
}

// Lane 0 is empty, lane 1 names team 5 above teamCount and team 31 above the capacity, and lane 2
// names -1 against team 2.
TEST(RoundPointsTest, TeamNumbersOutsideTheTournamentNameNoTeam) {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 4;
    model->laneCount = 3;
    model->currentRound = 29;
    // An empty lane (0 against 0), a team number above teamCount and one above the capacity.
    model->firstShooters[LaneRound(1, 29)] = 5;
    model->opponents[LaneRound(1, 29)] = 31;
    model->firstShooters[LaneRound(2, 29)] = -1;
    model->opponents[LaneRound(2, 29)] = 2;
    model->firstShooterScores[LaneRound(2, 29)] = 3;
    model->opponentScores[LaneRound(2, 29)] = 8;

    model->ComputeRoundPoints();

    // Team 2 is scored from the 3:8 although its first shooter -1 names no team, so only the side
    // without a team is skipped.
    ExpectPoints(*model, 2, 29, {2, 8, 3});
    // Teams 5 to 30 are outside this four-team tournament, and team 1 has no game, so all of them
    // must keep 0.
    for (int t = 5; t <= 30; ++t) {
        EXPECT_EQ(model->gamePoints[TeamRound(t - 1, 29)], 0) << "team " << t;
    }
    EXPECT_EQ(model->gamePoints[TeamRound(0, 29)], 0);
}

// Counts of 99 exceed the capacities. Lane 14 of round 29 must still be scored, with team 30 as
// the highest team number the arrays hold.
TEST(RoundPointsTest, CountsBeyondTheCapacitiesAreClamped) {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 99;
    model->laneCount = 99;
    model->currentRound = 29;
    model->firstShooters[LaneRound(14, 29)] = 30;
    model->opponents[LaneRound(14, 29)] = 1;
    model->firstShooterScores[LaneRound(14, 29)] = 11;
    model->opponentScores[LaneRound(14, 29)] = 4;

    model->ComputeRoundPoints();
    ExpectPoints(*model, 30, 29, {2, 11, 4});
    ExpectPoints(*model, 1, 29, {0, 4, 11});

    // A round outside 0 to 29 changes nothing.
    for (int round : {-1, 30, 1000}) {
        model->currentRound = round;
        // The score is zeroed before each call, so a recomputation of round 29 would change team
        // 30. The unchanged 2 and 11:4 show that each out-of-range round is ignored.
        model->firstShooterScores[LaneRound(14, 29)] = 0;
        model->ComputeRoundPoints();
        ExpectPoints(*model, 30, 29, {2, 11, 4});
    }
}

// Team 1 of a one-team fixture with game points 2, 1, 2 and 10:5, 20:20, 0:30 in rounds 0 to 2.
std::unique_ptr<TournamentModel> ThreeRoundTeam(const char* clubName) {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 1;
    // The club name may carry a deduction marker, which ComputeTeamTotals reads.
    model->clubNames[0] = clubName;
    const TeamPoints rounds[] = {{2, 10, 5}, {1, 20, 20}, {2, 0, 30}};
    for (int r = 0; r < 3; ++r) {
        model->gamePoints[TeamRound(0, r)] = rounds[r].games;
        model->plusPoints[TeamRound(0, r)] = rounds[r].plus;
        model->minusPoints[TeamRound(0, r)] = rounds[r].minus;
    }
    return model;
}

// Each row sets currentRound and expects the sums of rounds 0 up to it, with the point difference
// as plus minus minus.
TEST(TeamTotalsTest, SumsTheRoundsUpToCurrentRound) {
    struct Case {
        int currentRound;
        int games;
        double plus;
        double minus;
    };
    // For round 1: 2 + 1 = 3 game points, 10 + 20 = 30 plus and 5 + 20 = 25 minus. Round -1 sums
    // nothing, and 29 or 500 add only the empty rounds after round 2.
    const Case cases[] = {
        {-1, 0, 0, 0}, {0, 2, 10, 5}, {1, 3, 30, 25}, {2, 5, 30, 55}, {29, 5, 30, 55}, {500, 5, 30, 55},
    };
    for (const Case& c : cases) {
        auto model = ThreeRoundTeam("SC Eis");
        model->currentRound = c.currentRound;
        model->ComputeTeamTotals();
        EXPECT_EQ(model->totalGamePoints[0], c.games) << "round " << c.currentRound;
        EXPECT_EQ(model->totalPlusPoints[0], c.plus) << "round " << c.currentRound;
        EXPECT_EQ(model->totalMinusPoints[0], c.minus) << "round " << c.currentRound;
        EXPECT_EQ(model->pointDifferences[0], c.plus - c.minus) << "round " << c.currentRound;
    }
}

// The totals are recomputed rather than added to the 77s already stored, and index 1 lies beyond
// teamCount 1, so its 42 is kept.
TEST(TeamTotalsTest, OverwritesEarlierTotalsAndLeavesTeamsBeyondTheCount) {
    auto model = ThreeRoundTeam("SC Eis");
    model->currentRound = 2;
    model->totalGamePoints[0] = 77;
    model->totalPlusPoints[0] = 77;
    model->totalGamePoints[1] = 42;
    model->ComputeTeamTotals();
    EXPECT_EQ(model->totalGamePoints[0], 5);
    EXPECT_EQ(model->totalPlusPoints[0], 30);
    EXPECT_EQ(model->totalGamePoints[1], 42);
}

// The model's arrays are open to every caller; extreme values set there must not overflow the sums.
TEST(TeamTotalsTest, ExtremeStoredPointsDoNotOverflowTheTotals) {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 2;
    model->clubNames[1] = "SC Eis abz_9";
    for (int r = 0; r < engine::kMaxRounds; ++r) {
        model->gamePoints[TeamRound(0, r)] = INT_MAX;
        model->gamePoints[TeamRound(1, r)] = INT_MIN;
        model->plusPoints[TeamRound(0, r)] = 1e300;
    }
    model->currentRound = engine::kMaxRounds - 1;
    model->ComputeTeamTotals();
    // Thirty rounds of at most 99999 each.
    EXPECT_EQ(model->totalGamePoints[0], 2999970);
    EXPECT_EQ(model->totalGamePoints[1], -2999970);
    // 1e300 is not bounded like the game points: thirty of them make 3e301, still inside the
    // double range, compared within EXPECT_DOUBLE_EQ's relative tolerance.
    EXPECT_DOUBLE_EQ(model->totalPlusPoints[0], 3e301) << "no overflow in doubles";
}

// A typed INT_MAX still wins the game, but both teams' stock points record it as 99999.
TEST(RoundPointsTest, AHugeTypedScoreCountsAsTheBoundInStockPoints) {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 2;
    model->laneCount = 1;
    model->firstShooters[LaneRound(0, 0)] = 1;
    model->opponents[LaneRound(0, 0)] = 2;
    model->firstShooterScores[LaneRound(0, 0)] = INT_MAX;
    model->opponentScores[LaneRound(0, 0)] = 3;
    model->currentRound = 0;
    model->ComputeRoundPoints();
    EXPECT_EQ(model->gamePoints[TeamRound(0, 0)], 2);
    EXPECT_EQ(model->plusPoints[TeamRound(0, 0)], 99999.0);
    EXPECT_EQ(model->minusPoints[TeamRound(0, 0)], 3.0);
    EXPECT_EQ(model->minusPoints[TeamRound(1, 0)], 99999.0);
}

struct DeductionCase {
    const char* name;
    const char* clubName;
    int totalAfterRound0; // 2 game points less the deduction
    int totalAfterRound2; // 5 game points less the deduction
};

class DeductionTest : public testing::TestWithParam<DeductionCase> {};

// The marker is read from the last five characters, counted as characters and not bytes, and only
// a single final digit is deducted. A later n_a or d_q hides it, a letter or 0 deducts nothing,
// and "abz7", shorter than five, still deducts 7.
TEST_P(DeductionTest, TakesTheMarkerAtTheEndOffEveryTotal) {
    const DeductionCase& c = GetParam();
    auto model = ThreeRoundTeam(c.clubName);
    model->currentRound = 0;
    model->ComputeTeamTotals();
    EXPECT_EQ(model->totalGamePoints[0], c.totalAfterRound0);
    model->currentRound = 2;
    model->ComputeTeamTotals();
    // With abz_3: 2 - 3 = -1 after round 0 and 5 - 3 = 2 after round 2, while the stock difference
    // stays 30 - 55 = -25.
    EXPECT_EQ(model->totalGamePoints[0], c.totalAfterRound2);
    // Stock points know nothing of deductions.
    EXPECT_EQ(model->pointDifferences[0], -25.0);
}

// CountsCharactersNotBytes and UmlautBeforeTheMarker both deduct 4, so 2 - 4 = -2 and 5 - 4 = 1.
// The multi-byte characters must not shift the window of the last five characters.
INSTANTIATE_TEST_SUITE_P(
    ClubNames, DeductionTest,
    testing::Values(DeductionCase{"NoMarker", "SC Eis", 2, 5},
                    DeductionCase{"DigitThree", "SC Eis abz_3", -1, 2},
                    DeductionCase{"NineMakesTheTotalNegative", "SC Eis abz_9", -7, -4},
                    DeductionCase{"ZeroDeductsNothing", "SC Eis abz_0", 2, 5},
                    DeductionCase{"LetterDeductsNothing", "SC Eis abz_x", 2, 5},
                    DeductionCase{"TwoDigitsAreNoMarker", "SC Eis abz_12", 2, 5},
                    DeductionCase{"HiddenByLaterNonAppearance", "SC Eis abz_3 n_a", 2, 5},
                    DeductionCase{"HiddenByLaterDisqualification", "SC Eis abz_3 d_q", 2, 5},
                    DeductionCase{"LaterDeductionCounts", "SC Eis n_a abz_2", 0, 3},
                    DeductionCase{"NameShorterThanFive", "abz7", -5, -2},
                    DeductionCase{"CountsCharactersNotBytes", "Xabz\u00fc4", -2, 1},
                    DeductionCase{"UmlautBeforeTheMarker", "Z\u00f6\u00fc abz_4", -2, 1}),
    [](const testing::TestParamInfo<DeductionCase>& info) { return std::string(info.param.name); });

} // namespace
