/*
 * Checks the special events a tournament can record: non-appearance, disqualification and point
 * deduction, which are kept as markers at the end of a club name, and a tournament abort. The
 * marker functions read and strip those markers, and the Mark methods append them. The Enter
 * methods parse a typed start number or value and return a SpecialEventError; on refusal they must
 * leave the model as a Snapshot recorded it. A disqualification rewrites the points of the team
 * and its opponents over all rounds, an abort clears results from a round on, and
 * BuildSpecialEventNote reports one event as a German sentence.
 */
#include "engine/SpecialEvents.h"
#include "SixTeamRoundRobin.h"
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

using engine::SpecialEventError;
using engine::SpecialEventMarker;
using engine::TeamRound;
using engine::TournamentModel;

// Expected marker kind, deducted digit, and the name with the marker text cut off but its
// separating blank kept. The test derives whether a walkover is preset.
struct MarkerCase {
    const char* name;
    const char* clubName;
    SpecialEventMarker marker;
    int deduction;
    const char* withoutMarker;
};

// Test listings show the case name instead of raw bytes.
class MarkerTest : public testing::TestWithParam<MarkerCase> {};

// All four functions must follow the same end-of-name rule, and PresetsWalkover must hold exactly
// for NotAppeared and Disqualified.
TEST_P(MarkerTest, OnlyTheEndOfTheNameCounts) {
    const MarkerCase& c = GetParam();
    EXPECT_EQ(engine::MarkerAtEnd(c.clubName), c.marker);
    EXPECT_EQ(engine::DeductionInName(c.clubName), c.deduction);
    EXPECT_EQ(engine::ClubNameWithoutMarker(c.clubName), c.withoutMarker);
    const bool walkover =
        c.marker == SpecialEventMarker::NotAppeared || c.marker == SpecialEventMarker::Disqualified;
    EXPECT_EQ(engine::PresetsWalkover(c.clubName), walkover);
}

// "Xn_a" is marked without a blank and "abz7" strips to an empty name, while a marker in the
// middle or a two-digit deduction is no marker. Malformed byte sequences count one character per
// byte, so in the last four cases the window of five characters shifts.
INSTANTIATE_TEST_SUITE_P(
    ClubNames, MarkerTest,
    testing::Values(
        MarkerCase{"Plain", "EV Berg", SpecialEventMarker::None, 0, "EV Berg"},
        MarkerCase{"Empty", "", SpecialEventMarker::None, 0, ""},
        MarkerCase{"NotAppeared", "EV Berg n_a", SpecialEventMarker::NotAppeared, 0, "EV Berg "},
        MarkerCase{"Disqualified", "EV Berg d_q", SpecialEventMarker::Disqualified, 0, "EV Berg "},
        MarkerCase{"Deduction", "EV Berg abz_3", SpecialEventMarker::Deduction, 3, "EV Berg "},
        MarkerCase{"DeductionLetter", "EV Berg abz_x", SpecialEventMarker::Deduction, 0, "EV Berg "},
        MarkerCase{"DeductionTwoDigits", "EV Berg abz_12", SpecialEventMarker::None, 0, "EV Berg abz_12"},
        MarkerCase{"LaterMarkerHidesDeduction", "EV Berg abz_3 n_a", SpecialEventMarker::NotAppeared, 0,
                   "EV Berg abz_3 "},
        MarkerCase{"LaterDeductionHidesNonAppearance", "EV Berg n_a abz_2", SpecialEventMarker::Deduction, 2,
                   "EV Berg n_a "},
        MarkerCase{"NameItselfEndsInMarkerText", "Xn_a", SpecialEventMarker::NotAppeared, 0, "X"},
        MarkerCase{"MarkerInTheMiddle", "EV n_a Berg", SpecialEventMarker::None, 0, "EV n_a Berg"},
        MarkerCase{"ShortDeduction", "abz7", SpecialEventMarker::Deduction, 7, ""},
        MarkerCase{"UmlautsCountAsOneCharacter", "Zw\u00f6lf d_q", SpecialEventMarker::Disqualified, 0,
                   "Zw\u00f6lf "},
        MarkerCase{"UmlautInsideTheLastFive", "Xabz\u00fc5", SpecialEventMarker::Deduction, 5, "X"},
        // Bytes outside a valid sequence count one character each, so no "abz" lies in the last five.
        MarkerCase{"OverlongFormIsNoCharacter",
                   "EV abz\xE0\x80\x80"
                   "9",
                   SpecialEventMarker::None, 0,
                   "EV abz\xE0\x80\x80"
                   "9"},
        MarkerCase{"EncodedSurrogateIsNoCharacter",
                   "EV abz\xED\xA0\x80"
                   "5",
                   SpecialEventMarker::None, 0,
                   "EV abz\xED\xA0\x80"
                   "5"},
        MarkerCase{"ValueAboveTheLastCodePointIsNoCharacter",
                   "EV abz\xF4\x90\x80\x80"
                   "x",
                   SpecialEventMarker::None, 0,
                   "EV abz\xF4\x90\x80\x80"
                   "x"},
        MarkerCase{"MalformedBytesBeforeAMarkerCountEach", "EV\xED\xA0\x80 abz_4",
                   SpecialEventMarker::Deduction, 4, "EV\xED\xA0\x80 "}),
    [](const testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

// Five teams with start numbers 1 to 5 and names "Team 1" to "Team 5", with no pairings, scores or
// points.
std::unique_ptr<TournamentModel> FiveTeams() {
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 5;
    model->laneCount = 2;
    model->roundCount = 5;
    for (int t = 0; t < 5; ++t) {
        model->startNumbers[t] = t + 1;
        model->clubNames[t] = "Team " + std::to_string(t + 1);
    }
    return model;
}

// Each Mark call appends a blank and the marker to one name. A second mark on team 5 lands after
// the first, and MarkDeduction appends the text it is given, two digits included.
TEST(MarkTest, AppendsTheMarkerToThatTeamOnly) {
    auto model = FiveTeams();
    model->MarkNotAppeared(0);
    model->MarkDisqualified(1);
    model->MarkDeduction(2, "4");
    model->MarkDeduction(3, "12");
    model->MarkNotAppeared(4);
    model->MarkDeduction(4, "2");
    EXPECT_EQ(model->clubNames[0], "Team 1 n_a");
    EXPECT_EQ(model->clubNames[1], "Team 2 d_q");
    EXPECT_EQ(model->clubNames[2], "Team 3 abz_4");
    EXPECT_EQ(model->clubNames[3], "Team 4 abz_12");
    EXPECT_EQ(model->clubNames[4], "Team 5 n_a abz_2");
}

// Indices below 0 or at teamCount and above must leave every name unchanged.
TEST(MarkTest, IndexOutsideTheTeamsChangesNothing) {
    auto model = FiveTeams();
    const auto before = model->clubNames;
    // The extremes would overflow a test on index + 1.
    for (int index : {-1, 5, 29, 30, 1000, INT_MAX, INT_MIN}) {
        model->MarkNotAppeared(index);
        model->MarkDisqualified(index);
        model->MarkDeduction(index, "3");
    }
    EXPECT_EQ(model->clubNames, before);
}

// Everything a refused event must leave alone.
struct Snapshot {
    // The fields are copied by value, so the defaulted comparison sees the model as it was before
    // the call.
    explicit Snapshot(const TournamentModel& m)
        : clubNames(m.clubNames), gamePoints(m.gamePoints), plusPoints(m.plusPoints),
          minusPoints(m.minusPoints), tournamentAborted(m.tournamentAborted),
          abortRoundText(m.abortRoundText) {}
    bool operator==(const Snapshot&) const = default;
    std::array<WString, engine::kMaxTeams> clubNames;
    std::array<int, engine::kTeamRoundSize> gamePoints;
    std::array<double, engine::kTeamRoundSize> plusPoints;
    std::array<double, engine::kTeamRoundSize> minusPoints;
    bool tournamentAborted;
    WString abortRoundText;
};

// Adds pairings and a bye in every round, 1 game point and 7:7 for every team and round, bye
// option 1 and an abort text. A stray write by a refused event therefore shows in the Snapshot.
std::unique_ptr<TournamentModel> FilledFiveTeams() {
    auto model = FiveTeams();
    // Two games in every round so that a disqualification would change something.
    for (int r = 0; r < 5; ++r) {
        model->firstShooters[engine::LaneRound(0, r)] = 1 + r % 5;
        model->opponents[engine::LaneRound(0, r)] = 1 + (r + 1) % 5;
        model->firstShooters[engine::LaneRound(1, r)] = 1 + (r + 2) % 5;
        model->opponents[engine::LaneRound(1, r)] = 1 + (r + 3) % 5;
        model->byeTeams1[r] = 1 + (r + 4) % 5;
        for (int t = 0; t < 5; ++t) {
            model->gamePoints[TeamRound(t, r)] = 1;
            model->plusPoints[TeamRound(t, r)] = 7;
            model->minusPoints[TeamRound(t, r)] = 7;
        }
    }
    model->byeOption = 1;
    model->abortRoundText = "alt";
    return model;
}

// The texts are empty, blank, 0, negative, above five teams, no number, digits mixed with letters
// or blanks, a decimal, a bare sign, and a value too large for an int. Each must give index -1 and
// NoSuchTeam from all three Enter methods.
TEST(EventInputTest, StartNumberThatNamesNoTeamIsRefused) {
    const char* texts[] = {"", " ", "0", "-1", "6", "31", "abc", "3x", "1 2", "2.5", "+", "99999999999"};
    for (const char* text : texts) {
        auto model = FilledFiveTeams();
        const Snapshot before(*model);
        EXPECT_EQ(model->TeamIndexFromText(text), -1) << '"' << text << '"';
        EXPECT_EQ(model->EnterNonAppearance(text), SpecialEventError::NoSuchTeam) << '"' << text << '"';
        EXPECT_EQ(model->EnterDisqualification(text), SpecialEventError::NoSuchTeam) << '"' << text << '"';
        EXPECT_EQ(model->EnterPointDeduction(text, "3"), SpecialEventError::NoSuchTeam) << '"' << text << '"';
        EXPECT_TRUE(Snapshot(*model) == before) << '"' << text << '"';
    }
}

// Blanks around the number, a leading zero and a plus sign are accepted, unlike in IsResultNumber.
TEST(EventInputTest, StartNumberTextsThatNameATeam) {
    auto model = FiveTeams();
    struct Case {
        const char* text;
        int index;
    };
    for (const Case& c : {Case{"1", 0}, Case{"5", 4}, Case{" 3 ", 2}, Case{"03", 2}, Case{"+2", 1}}) {
        EXPECT_EQ(model->TeamIndexFromText(c.text), c.index) << '"' << c.text << '"';
    }
    EXPECT_EQ(model->EnterNonAppearance(" 3"), SpecialEventError::None);
    EXPECT_EQ(model->clubNames[2], "Team 3 n_a");
}

// The deduction must be exactly one ASCII digit with no blanks. 0 and 9 are accepted and appended
// as they stand.
TEST(EventInputTest, DeductionMustBeOneDigit) {
    const char* refused[] = {"", "12", "x", " 3", "3 ", "-1", "\u00e4"};
    for (const char* points : refused) {
        auto model = FilledFiveTeams();
        const Snapshot before(*model);
        EXPECT_EQ(model->EnterPointDeduction("2", points), SpecialEventError::InvalidDeduction)
            << '"' << points << '"';
        EXPECT_TRUE(Snapshot(*model) == before) << '"' << points << '"';
    }
    auto model = FiveTeams();
    EXPECT_EQ(model->EnterPointDeduction("2", "0"), SpecialEventError::None);
    EXPECT_EQ(model->EnterPointDeduction("4", "9"), SpecialEventError::None);
    EXPECT_EQ(model->clubNames[1], "Team 2 abz_0");
    EXPECT_EQ(model->clubNames[3], "Team 4 abz_9");
}

// The deduction ends the walkover preset because only the last marker counts. The note cuts only
// abz_2, so "n_a " stays in the name ahead of the note's own blank.
TEST(EventInputTest, DeductionAfterNonAppearanceEndsThePresets) {
    auto model = FiveTeams();
    ASSERT_EQ(model->EnterNonAppearance("4"), SpecialEventError::None);
    EXPECT_TRUE(engine::PresetsWalkover(model->clubNames[3]));
    ASSERT_EQ(model->EnterPointDeduction("4", "2"), SpecialEventError::None);
    EXPECT_EQ(model->clubNames[3], "Team 4 n_a abz_2");
    EXPECT_FALSE(engine::PresetsWalkover(model->clubNames[3]));
    EXPECT_EQ(model->BuildSpecialEventNote(), "Team 4 n_a  erhielt 2 Punkt(e)!");
}

// Team 2 is disqualified after three played rounds of the six-team round robin.
TEST(DisqualificationTest, AfterThreeRoundsEveryOpponentWinsTwoToNil) {
    auto model = std::make_unique<TournamentModel>();
    sixteams::SetUp(*model);
    sixteams::PlayRounds(*model, 2);
    const auto firstScores = model->firstShooterScores;
    const auto opponentScores = model->opponentScores;

    ASSERT_EQ(model->EnterDisqualification("2"), SpecialEventError::None);

    EXPECT_EQ(model->clubNames[1], "Team 2 d_q");
    // Team 2 meets 5, 1, 6, 3 and 4 in rounds 1 to 5, played or not.
    const int opponentOfTeam2[5] = {5, 1, 6, 3, 4};
    // In every round, played or not, team 2 must hold 0 and 0:0 and its opponent 2 at 0:0.
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE("round index " + std::to_string(r));
        const int team2 = TeamRound(1, r);
        EXPECT_EQ(model->gamePoints[team2], 0);
        EXPECT_EQ(model->plusPoints[team2], 0.0);
        EXPECT_EQ(model->minusPoints[team2], 0.0);
        const int other = TeamRound(opponentOfTeam2[r] - 1, r);
        EXPECT_EQ(model->gamePoints[other], 2);
        EXPECT_EQ(model->plusPoints[other], 0.0);
        EXPECT_EQ(model->minusPoints[other], 0.0);
    }
    // Games without team 2 keep their points: round 1, 1-6 12:6 and 3-4 8:16.
    EXPECT_EQ(model->gamePoints[TeamRound(0, 0)], 2);
    EXPECT_EQ(model->plusPoints[TeamRound(0, 0)], 12.0);
    EXPECT_EQ(model->minusPoints[TeamRound(5, 0)], 12.0);
    EXPECT_EQ(model->gamePoints[TeamRound(3, 0)], 2);
    EXPECT_EQ(model->plusPoints[TeamRound(3, 0)], 16.0);
    // The entered scores stay.
    EXPECT_EQ(model->firstShooterScores, firstScores);
    EXPECT_EQ(model->opponentScores, opponentScores);

    // Team 5 after three rounds: 2 at 0:0 against team 2, 10:10 draw, 34:40 loss.
    model->currentRound = 2;
    model->ComputeTeamTotals();
    // 2 + 1 + 0 = 3 game points, 0 + 10 + 34 = 44 plus and 0 + 10 + 40 = 50 minus.
    EXPECT_EQ(model->totalGamePoints[4], 3);
    EXPECT_EQ(model->totalPlusPoints[4], 44.0);
    EXPECT_EQ(model->totalMinusPoints[4], 50.0);
}

// Team 3 meets 0 in round 0 and 31 in round 1, numbers that name no team.
TEST(DisqualificationTest, OpponentsThatNameNoTeamAreSkipped) {
    auto model = FiveTeams();
    model->roundCount = 2;
    model->firstShooters[engine::LaneRound(0, 0)] = 3;
    model->opponents[engine::LaneRound(0, 0)] = 0;
    model->firstShooters[engine::LaneRound(1, 1)] = 31;
    model->opponents[engine::LaneRound(1, 1)] = 3;
    model->gamePoints[TeamRound(2, 0)] = 2;
    model->gamePoints[TeamRound(2, 1)] = 1;

    // ApplyDisqualification takes a start number: 3 zeroes index 2 in both rounds of roundCount 2,
    // and the invalid opponents get nothing.
    model->ApplyDisqualification(3);
    EXPECT_EQ(model->gamePoints[TeamRound(2, 0)], 0);
    EXPECT_EQ(model->gamePoints[TeamRound(2, 1)], 0);

    const Snapshot before(*model);
    // Start numbers 0, 6, -3 and 31 name no team of five, so the Snapshot must be unchanged.
    for (int startNumber : {0, 6, -3, 31}) {
        model->ApplyDisqualification(startNumber);
    }
    EXPECT_TRUE(Snapshot(*model) == before);
}

// Every team has game points 10 * team number + round number, the same as plus and minus points,
// in all 30 rounds, so each cleared cell is visible.
void FillPoints(TournamentModel& model) {
    for (int t = 0; t < engine::kMaxTeams; ++t) {
        for (int r = 0; r < engine::kMaxRounds; ++r) {
            // For example, team 2 in round index 4 gets 10 * 2 + 4 + 1 = 25. No cell is 0, and
            // each round of a team holds its own value.
            const int value = 10 * (t + 1) + r + 1;
            model.gamePoints[TeamRound(t, r)] = value;
            model.plusPoints[TeamRound(t, r)] = value;
            model.minusPoints[TeamRound(t, r)] = value;
        }
    }
}

// Rounds from firstCleared[t] to roundCount - 1 are 0 for team t + 1, all others as filled.
void ExpectCleared(const TournamentModel& model, const std::vector<int>& firstCleared) {
    for (int t = 0; t < engine::kMaxTeams; ++t) {
        // Teams beyond the list are outside the tournament and must keep the filled values in
        // every round.
        const bool inTournament = t < static_cast<int>(firstCleared.size());
        for (int r = 0; r < engine::kMaxRounds; ++r) {
            // Rounds at roundCount and above are never cleared, so a start of 7 with five rounds
            // clears nothing.
            const bool cleared = inTournament && r >= firstCleared[t] && r < model.roundCount;
            const int value = cleared ? 0 : 10 * (t + 1) + r + 1;
            const int i = TeamRound(t, r);
            // ASSERT_EQ returns from the helper at the first mismatch.
            ASSERT_EQ(model.gamePoints[i], value) << "team " << t + 1 << " round index " << r;
            ASSERT_EQ(model.plusPoints[i], value) << "team " << t + 1 << " round index " << r;
            ASSERT_EQ(model.minusPoints[i], value) << "team " << t + 1 << " round index " << r;
        }
    }
}

// ClearTeamResultsFromPrevious starts one round earlier, and a negative start clears from round 0.
TEST(ClearTest, FromAndFromPreviousRound) {
    auto model = FiveTeams();
    FillPoints(*model);
    model->ClearTeamResultsFrom(0, 3);
    model->ClearTeamResultsFromPrevious(1, 3);
    model->ClearTeamResultsFrom(2, -4);
    model->ClearTeamResultsFromPrevious(3, 0);
    model->ClearTeamResultsFrom(4, 7);
    // Team 1 from 3 and team 2 from 3 - 1 = 2; -4 and 0 - 1 both start at 0, and 7 lies past five
    // rounds.
    ExpectCleared(*model, {3, 2, 0, 0, 5});

    // No team, no clearing.
    const Snapshot before(*model);
    model->ClearTeamResultsFrom(5, 0);
    model->ClearTeamResultsFromPrevious(-1, 0);
    model->ClearTeamResultsFrom(30, 0);
    model->ClearTeamResultsFrom(INT_MAX, 0);
    // Index and round extremes together must still change nothing, since no team lies at these
    // indices.
    model->ClearTeamResultsFromPrevious(INT_MAX, INT_MIN);
    model->ClearTeamResultsFromPrevious(INT_MIN, INT_MAX);
    EXPECT_TRUE(Snapshot(*model) == before);
}

// Five teams, one bye per round (the circle method with a sixth dummy), five rounds on two lanes.
std::unique_ptr<TournamentModel> FiveTeamsOneBye() {
    auto model = FiveTeams();
    model->byeOption = 1;
    // Team 1 sits out round index 0, team 4 index 1, team 2 index 2, team 5 index 3 and team 3
    // index 4.
    const int byes[5] = {1, 4, 2, 5, 3};
    for (int r = 0; r < 5; ++r) {
        model->byeTeams1[r] = byes[r];
    }
    FillPoints(*model);
    return model;
}

TEST(AbortTest, AfterRoundThreeOfFiveTeams) {
    auto model = FiveTeamsOneBye();
    const auto scores = model->firstShooterScores;

    // "3" keeps round indices 0 to 2 and clears from index 3. A team with a bye among the cleared
    // rounds loses one round more.
    ASSERT_EQ(model->EnterTournamentAbort("3"), SpecialEventError::None);

    // Everybody loses rounds 4 and 5; teams 5 and 3, who sit out then, also lose round 3.
    ExpectCleared(*model, {3, 3, 2, 3, 2});
    EXPECT_TRUE(model->tournamentAborted);
    EXPECT_EQ(model->abortRoundText, "3");
    // Only points are cleared; entered scores stay.
    EXPECT_EQ(model->firstShooterScores, scores);
}

// "5" equals roundCount, so nothing is cleared, yet the abort is still recorded.
TEST(AbortTest, AfterTheLastRoundClearsNothing) {
    auto model = FiveTeamsOneBye();
    ASSERT_EQ(model->EnterTournamentAbort("5"), SpecialEventError::None);
    ExpectCleared(*model, {5, 5, 5, 5, 5});
    EXPECT_TRUE(model->tournamentAborted);
    EXPECT_EQ(model->abortRoundText, "5");
}

// A round the tournament does not have would discard nothing and still end the result entry; a
// word would read as 0 and clear every round.
TEST(AbortTest, RoundsTheTournamentDoesNotHaveAreRefused) {
    // The texts exceed roundCount, lie far outside the int range's middle, are negative, or are no
    // plain number.
    for (const char* text : {"6", "33", "2147483647", "-1", "-2147483648", "drei", "3x", "x3", "1.5"}) {
        auto model = FiveTeamsOneBye();
        // The old abort text "alt" lets the Snapshot notice an overwrite.
        model->abortRoundText = "alt";
        const Snapshot before(*model);
        EXPECT_EQ(model->EnterTournamentAbort(text), SpecialEventError::InvalidAbortRound) << text;
        EXPECT_TRUE(Snapshot(*model) == before) << text;
    }
}

// The bye choice belongs to even team counts; one left over from an earlier tournament changes
// nothing for five teams, where one team sits out every round.
TEST(AbortTest, AnOddTeamCountHasOneByeWhateverTheByeOptionHolds) {
    for (int byeOption : {0, 1, 2, 7}) {
        auto model = FiveTeamsOneBye();
        model->byeOption = byeOption;
        model->byeTeams2[3] = 3; // a stale second slot, never read for one bye per round
        ASSERT_EQ(model->EnterTournamentAbort("3"), SpecialEventError::None) << byeOption;
        ExpectCleared(*model, {3, 3, 2, 3, 2});
        EXPECT_EQ(model->byeOption, byeOption) << "the stored choice stays";
        // An odd team count always gives 1, whatever the stored option holds.
        EXPECT_EQ(model->AbortByeOption(), 1);
    }
}

// Even team counts return the stored option unchanged, including 0.
TEST(AbortTest, AnEvenTeamCountKeepsItsByeOption) {
    TournamentModel model;
    for (int teams : {4, 6, 8, 14}) {
        model.teamCount = teams;
        for (int byeOption : {0, 1, 2}) {
            model.byeOption = byeOption;
            EXPECT_EQ(model.AbortByeOption(), byeOption) << teams;
        }
    }
}

// An empty text counts as round 0 here, so every round is cleared and the abort is recorded.
TEST(AbortTest, ZeroOrEmptyClearsEveryRound) {
    for (const char* text : {"0", ""}) {
        auto model = FiveTeamsOneBye();
        ASSERT_EQ(model->EnterTournamentAbort(text), SpecialEventError::None) << '"' << text << '"';
        ExpectCleared(*model, {0, 0, 0, 0, 0});
        EXPECT_TRUE(model->tournamentAborted);
    }
}

// Besides the Snapshot, tournamentAborted is checked on its own to stay false.
TEST(AbortTest, NegativeRoundIsRefused) {
    auto model = FiveTeamsOneBye();
    model->abortRoundText = "alt";
    const Snapshot before(*model);
    EXPECT_EQ(model->EnterTournamentAbort("-1"), SpecialEventError::InvalidAbortRound);
    EXPECT_TRUE(Snapshot(*model) == before);
    EXPECT_FALSE(model->tournamentAborted);
}

// The bye option, the typed abort round, and per team the first round index expected to be
// cleared.
struct TwoByeCase {
    const char* name;
    int byeOption;
    const char* roundText;
    std::vector<int> firstCleared; // per team
};

class TwoByeAbortTest : public testing::TestWithParam<TwoByeCase> {};

// Six teams, five rounds; byes (first slot, second slot): (3,6) (4,5) (1,2) (3,4) (1,5).
TEST_P(TwoByeAbortTest, ClearsByTheByesOfTheDiscardedRounds) {
    const TwoByeCase& c = GetParam();
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = 6;
    model->laneCount = 2;
    model->roundCount = 5;
    model->byeOption = c.byeOption;
    const int byes[5][2] = {{3, 6}, {4, 5}, {1, 2}, {3, 4}, {1, 5}};
    for (int r = 0; r < 5; ++r) {
        model->byeTeams1[r] = byes[r][0];
        model->byeTeams2[r] = byes[r][1];
    }
    FillPoints(*model);

    ASSERT_EQ(model->EnterTournamentAbort(c.roundText), SpecialEventError::None);
    ExpectCleared(*model, c.firstCleared);
    EXPECT_TRUE(model->tournamentAborted);
}

// Under option 2 the first cleared round moves back one for each bye a team has among the
// discarded rounds, stopping at 0. Option 1 reads only byeTeams1 and moves back at most one round.
// Option 0 clears nothing.
INSTANTIATE_TEST_SUITE_P(Byes, TwoByeAbortTest,
                         testing::Values(
                             // Discarded rounds 3 to 5: team 1 sits out twice (from index 0), teams 2 to 5
                             // once (from index 1), team 6 never (from index 2).
                             TwoByeCase{"TeamSittingOutTwiceLosesTwoMoreRounds", 2, "2", {0, 1, 1, 1, 1, 2}},
                             // Discarded rounds 4 and 5: teams 1, 3, 4 and 5 sit out once each.
                             TwoByeCase{"EachByeOnceLosesOneMoreRound", 2, "3", {2, 3, 2, 2, 2, 3}},
                             // Discarded rounds 2 to 5: teams 1, 4 and 5 sit out twice (from index -1, so 0),
                             // teams 2 and 3 once (from 0), team 6 never (from 1).
                             TwoByeCase{"TwiceStartingBeforeTheFirstRound", 2, "1", {0, 0, 0, 0, 0, 1}},
                             // One bye per round reads only the first slot and has no second-bye rule.
                             TwoByeCase{"OneByeOptionIgnoresTheSecondSlot", 1, "2", {1, 2, 1, 2, 2, 2}},
                             TwoByeCase{"NoByeOptionClearsNothing", 0, "2", {5, 5, 5, 5, 5, 5}}),
                         [](const testing::TestParamInfo<TwoByeCase>& info) {
                             return std::string(info.param.name);
                         });

// Club names in start-number order, the abort state, the window asking, and the expected note
// text.
struct NoteCase {
    const char* name;
    std::vector<const char*> clubNames;
    bool aborted;
    const char* abortRoundText;
    TournamentModel::NoteScope scope;
    const char* note;
};

class NoteTest : public testing::TestWithParam<NoteCase> {};

// Only the listed names form the teams; an empty list gives teamCount 0.
TEST_P(NoteTest, ReportsOneEvent) {
    const NoteCase& c = GetParam();
    auto model = std::make_unique<TournamentModel>();
    model->teamCount = static_cast<int>(c.clubNames.size());
    for (int t = 0; t < model->teamCount; ++t) {
        model->clubNames[t] = c.clubNames[t];
    }
    // A marked name beyond the team count belongs to no team.
    model->clubNames[model->teamCount] = "Rest n_a";
    model->tournamentAborted = c.aborted;
    model->abortRoundText = c.abortRoundText;
    // The note is built from the name with its marker cut, so the blank before the marker and the
    // note's own blank make two.
    EXPECT_EQ(model->BuildSpecialEventNote(c.scope), c.note);
}

// Short names for the two note scopes used in the table.
constexpr auto kMain = TournamentModel::NoteScope::MainWindow;
constexpr auto kResult = TournamentModel::NoteScope::ResultEntryWindow;

// Only one event is reported: that of the highest start number with a marker, whatever its kind. A
// two-digit deduction is not reported, and a deduction reports its last character even if it is a
// letter. In the main window an abort takes precedence but needs at least one team, and its round
// text is shown as typed. The result entry window ignores the abort.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NoteTest,
    testing::Values(
        NoteCase{"NothingMarked", {"A", "B", "C"}, false, "", kMain, ""},
        NoteCase{"NoTeams", {}, false, "", kMain, ""},
        NoteCase{
            "NotAppearedTwoBlanks", {"EV Berg n_a", "B"}, false, "", kMain, "EV Berg  nicht angetreten!"},
        NoteCase{"Disqualified", {"A", "EV Berg d_q"}, false, "", kResult, "EV Berg  wurde disqualifiziert!"},
        NoteCase{"Deduction", {"EV Berg abz_2"}, false, "", kMain, "EV Berg  erhielt 2 Punkt(e)!"},
        NoteCase{"HighestStartNumberWins",
                 {"T1", "T2", "T3 n_a", "T4", "T5", "T6", "T7 n_a", "T8"},
                 false,
                 "",
                 kMain,
                 "T7  nicht angetreten!"},
        NoteCase{"HighestWinsWhateverTheKind",
                 {"T1 abz_1", "T2 d_q", "T3", "T4 abz_3", "T5"},
                 false,
                 "",
                 kResult,
                 "T4  erhielt 3 Punkt(e)!"},
        NoteCase{"TwoDigitDeductionIsNotReported",
                 {"T1 d_q", "T2 abz_12"},
                 false,
                 "",
                 kMain,
                 "T1  wurde disqualifiziert!"},
        NoteCase{
            "DeductionReportsItsLastCharacter", {"T1 abz_x"}, false, "", kMain, "T1  erhielt x Punkt(e)!"},
        NoteCase{
            "LaterMarkerHidesEarlier", {"T1 n_a abz_2"}, false, "", kMain, "T1 n_a  erhielt 2 Punkt(e)!"},
        NoteCase{"ShortDeductionName", {"abz7"}, false, "", kMain, " erhielt 7 Punkt(e)!"},
        NoteCase{"AbortWinsOverMarkers",
                 {"T1 n_a", "T2 abz_4"},
                 true,
                 "5",
                 kMain,
                 "Turnier 5 Runden abgebrochen!"},
        NoteCase{"AbortTextAsTyped", {"T1"}, true, " 3", kMain, "Turnier  3 Runden abgebrochen!"},
        NoteCase{"AbortNeedsATeam", {}, true, "5", kMain, ""},
        NoteCase{"ResultWindowIgnoresAbort", {"T1 n_a", "T2"}, true, "5", kResult, "T1  nicht angetreten!"},
        NoteCase{"ResultWindowWithoutMarkers", {"T1", "T2"}, true, "5", kResult, ""}),
    [](const testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

} // namespace
