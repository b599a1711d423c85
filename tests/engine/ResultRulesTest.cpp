/*
 * Checks the engine's result-entry rules with table-driven gtest suites. The rules cover which
 * typed texts count as a result number, whether a lane holds a game, the stock-point limit warning
 * and the implausible-difference warning. They also cover the walkover preset taken from club-name
 * markers and when a game counts as not entered. Each parameterised suite pairs an empty fixture
 * with a list of named cases, and the lambda in each instantiation turns the case name into the
 * test name. Only the lane test builds a TournamentModel; the other rules are free functions on
 * texts or scores.
 */
#include "engine/ResultRules.h"
#include "engine/TournamentModel.h"
#include "tests/NamedCase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testsupport::PrintTo;

using engine::GameTexts;

// One row of the result-number table: the text as typed or stored, and whether IsResultNumber must
// accept it.
struct NumberCase {
    const char* name;
    const char* text;
    bool number;
};

class ResultNumber : public ::testing::TestWithParam<NumberCase> {};

// The cases fix the accepted form: ASCII digits only, with spaces allowed before and after but not
// between them. A sign, a decimal point or comma, a tab, a letter or the bytes of the Umlaut case
// reject the text, and so does a text of only spaces or no characters at all.
TEST_P(ResultNumber, TakesOnlyDigitsWithBlanksAroundThem) {
    EXPECT_EQ(engine::IsResultNumber(GetParam().text), GetParam().number);
}

// "100", the walkover code, is an ordinary number here. The StoredWithLeadingBlank case " 0"
// matters because that form also appears as the stored value in the preset and not-entered tables
// below.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultNumber,
    ::testing::Values(NumberCase{"Digits", "12", true}, NumberCase{"Zero", "0", true},
                      NumberCase{"StoredWithLeadingBlank", " 0", true},
                      NumberCase{"BlanksAround", "  7  ", true}, NumberCase{"WalkoverCode", "100", true},
                      NumberCase{"Letters", "abc", false}, NumberCase{"DigitsThenLetter", "3x", false},
                      NumberCase{"LetterThenDigits", "x3", false}, NumberCase{"Minus", "-3", false},
                      NumberCase{"Plus", "+3", false}, NumberCase{"DecimalPoint", "1.5", false},
                      NumberCase{"DecimalComma", "1,5", false}, NumberCase{"BlankInside", "1 2", false},
                      NumberCase{"OnlyBlanks", "   ", false}, NumberCase{"Tab", "\t5", false},
                      NumberCase{"Empty", "", false}, NumberCase{"Umlaut", "\xc3\xa4", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A lane counts as a game as soon as either side names a team. Lane 1 has only opponent 4 and
// still counts, while lane 2 of round 2 and lane 0 of round 3 were never set and stay 0 against 0.
TEST(LaneHasGame, OnlyALaneOfTeamZeroAgainstTeamZeroIsNoGame) {
    engine::TournamentModel model;
    model.firstShooters[engine::LaneRound(0, 2)] = 3;
    model.opponents[engine::LaneRound(0, 2)] = 6;
    model.opponents[engine::LaneRound(1, 2)] = 4; // one real team
    EXPECT_TRUE(engine::LaneHasGame(model, 0, 2));
    EXPECT_TRUE(engine::LaneHasGame(model, 1, 2));
    EXPECT_FALSE(engine::LaneHasGame(model, 2, 2));
    EXPECT_FALSE(engine::LaneHasGame(model, 0, 3));
    // Indices of -1 and the capacities kMaxLanes and kMaxRounds lie just outside the valid range,
    // and each must give false.
    EXPECT_FALSE(engine::LaneHasGame(model, -1, 2));
    EXPECT_FALSE(engine::LaneHasGame(model, engine::kMaxLanes, 2));
    EXPECT_FALSE(engine::LaneHasGame(model, 0, engine::kMaxRounds));
}

// One row of the stock-point limit table: the stored text and whether ExceedsStockPointLimit must
// warn.
struct LimitCase {
    const char* name;
    const char* text;
    bool exceeds;
};

class StockPointLimit : public ::testing::TestWithParam<LimitCase> {};

// The cases show that the text is read as a leading number. " 60" and "60x" both warn, "x" and ""
// do not, and "-3" never does. Values up to 54 pass; exactly 100 is exempt, while 99 and 101 warn.
TEST_P(StockPointLimit, WarnsAboveTheLimitExceptForTheWalkoverCode) {
    EXPECT_EQ(engine::ExceedsStockPointLimit(GetParam().text), GetParam().exceeds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StockPointLimit,
    ::testing::Values(LimitCase{"AtTheLimit", "54", false}, LimitCase{"JustAbove", "55", true},
                      LimitCase{"WalkoverCode", "100", false}, LimitCase{"AboveTheWalkoverCode", "101", true},
                      LimitCase{"BetweenLimitAndCode", "99", true}, LimitCase{"Negative", "-3", false},
                      LimitCase{"NoDigits", "x", false}, LimitCase{"Empty", "", false},
                      LimitCase{"LeadingBlank", " 60", true}, LimitCase{"DigitsThenText", "60x", true},
                      LimitCase{"StoredZero", " 0", false}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the difference table: both scores as integers and whether the pair must be flagged as
// implausible.
struct DifferenceCase {
    const char* name;
    int firstShooter;
    int opponent;
    bool implausible;
};

class ResultDifference : public ::testing::TestWithParam<DifferenceCase> {};

// Only the gap counts: 54:0 passes, 55:0 and 2:60 warn, and 60:10 passes although 60 alone is over
// the limit. If either side is exactly 100, the pair passes whatever the other side holds, while
// 99 and 101 are ordinary values.
TEST_P(ResultDifference, WarnsWhenTheResultsDifferByMoreThanTheLimitExceptForAWalkover) {
    EXPECT_EQ(engine::IsImplausibleDifference(GetParam().firstShooter, GetParam().opponent),
              GetParam().implausible);
}

// HugeValues pairs INT_MAX with INT_MIN, whose difference does not fit in an int, and still
// expects a warning.
INSTANTIATE_TEST_SUITE_P(Cases, ResultDifference,
                         ::testing::Values(DifferenceCase{"FullWin", 54, 0, false},
                                           DifferenceCase{"OneTooMany", 55, 0, true},
                                           DifferenceCase{"OpponentFarAhead", 2, 60, true},
                                           DifferenceCase{"TooHighButClose", 60, 10, false},
                                           DifferenceCase{"Walkover", 100, 0, false},
                                           DifferenceCase{"OpponentWalkover", 0, 100, false},
                                           DifferenceCase{"WalkoverAgainstThirty", 100, 30, false},
                                           DifferenceCase{"DoubleWalkover", 100, 100, false},
                                           DifferenceCase{"JustBelowTheCode", 99, 0, true},
                                           DifferenceCase{"JustAboveTheCode", 0, 101, true},
                                           DifferenceCase{"HugeValues", 2147483647, -2147483647 - 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Club names of both sides, the two texts stored before the preset, and the pair
// ApplyWalkoverPreset must return, first shooter first.
struct PresetCase {
    const char* name;
    const char* firstShooterClub;
    const char* opponentClub;
    GameTexts stored;
    GameTexts expected;
};

class WalkoverPreset : public ::testing::TestWithParam<PresetCase> {};

// An n_a or d_q marker at the end of a club name makes that side lose 0:100, and marks on both
// sides give 100:100. An abz_ marker, or an n_a hidden behind a later abz_, leaves the texts
// alone. Without markers, a stored text of exactly "100" forces the other side to "0", while "
// 100" with a blank is left as it stands.
TEST_P(WalkoverPreset, SetsTheStoredTexts) {
    const PresetCase& c = GetParam();
    EXPECT_EQ(engine::ApplyWalkoverPreset(c.firstShooterClub, c.opponentClub, c.stored), c.expected);
}

// The stored texts of the marker cases differ (empty, zeros, or real scores) to show that the
// preset replaces whatever was there. NoTeamOnEitherSide checks that empty names carry no marker.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkoverPreset,
    ::testing::Values(
        PresetCase{"NoMarkerKeepsTheTexts", "EV Aich", "SC Berg", {"12", " 7"}, {"12", " 7"}},
        PresetCase{"FirstShooterNotAppeared", "EV Aich n_a", "SC Berg", {"", ""}, {"0", "100"}},
        PresetCase{"FirstShooterDisqualified", "EV Aich d_q", "SC Berg", {"12", " 7"}, {"0", "100"}},
        PresetCase{"OpponentNotAppeared", "EV Aich", "SC Berg n_a", {" 0", " 0"}, {"100", "0"}},
        PresetCase{"OpponentDisqualified", "EV Aich", "SC Berg d_q", {"", ""}, {"100", "0"}},
        PresetCase{"BothMarked", "EV Aich n_a", "SC Berg d_q", {"5", "9"}, {"100", "100"}},
        PresetCase{"DeductionMarker", "EV Aich abz_3", "SC Berg", {"", ""}, {"", ""}},
        PresetCase{"DeductionAfterNonAppearance", "EV Aich n_a abz_2", "SC Berg", {" 0", " 0"}, {" 0", " 0"}},
        PresetCase{"StoredWalkoverFirstShooter", "EV Aich", "SC Berg", {"100", "30"}, {"100", "0"}},
        PresetCase{"StoredWalkoverOpponent", "EV Aich", "SC Berg", {"17", "100"}, {"0", "100"}},
        PresetCase{"StoredDoubleWalkover", "EV Aich", "SC Berg", {"100", "100"}, {"100", "100"}},
        PresetCase{"WalkoverCodeMustBeExact", "EV Aich", "SC Berg", {" 100", "30"}, {" 100", "30"}},
        PresetCase{"NoTeamOnEitherSide", "", "", {" 0", " 0"}, {" 0", " 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the not-entered table: the two stored texts and whether IsGameNotEntered must report
// the game as still open.
struct NotEnteredCase {
    const char* name;
    GameTexts stored;
    bool notEntered;
};

class GameNotEntered : public ::testing::TestWithParam<NotEnteredCase> {};

// Each side may be empty or a number whose value is 0, in any mix and with extra zeros or blanks.
// Any nonzero value, including a walkover 100 on one side, or a text that is no number counts as
// entered.
TEST_P(GameNotEntered, OnlyZeroAgainstZeroOrNothing) {
    EXPECT_EQ(engine::IsGameNotEntered(GetParam().stored), GetParam().notEntered);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameNotEntered,
                         ::testing::Values(NotEnteredCase{"StoredZeros", {" 0", " 0"}, true},
                                           NotEnteredCase{"TypedZeros", {"0", "0"}, true},
                                           NotEnteredCase{"NoFileYet", {"", ""}, true},
                                           NotEnteredCase{"ZeroAgainstNothing", {"", " 0"}, true},
                                           NotEnteredCase{"LeadingZeros", {"00", " 0 "}, true},
                                           NotEnteredCase{
                                               "AResultOnTheFirstShooterSide", {" 5", " 0"}, false},
                                           NotEnteredCase{"AResultOnTheOpponentSide", {" 0", "10"}, false},
                                           NotEnteredCase{"WalkoverForTheOpponent", {"0", "100"}, false},
                                           NotEnteredCase{"WalkoverForTheFirstShooter", {"100", "0"}, false},
                                           NotEnteredCase{"DoubleWalkover", {"100", "100"}, false},
                                           NotEnteredCase{"TextThatIsNoNumber", {"x", " 0"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
