#include "windows/ResultEntryRules.h"
#include "tests/NamedCase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testsupport::PrintTo;

struct NumberCase {
    const char* name;
    const char* text;
    bool number;
};

class ResultNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ResultNumber, TakesOnlyDigitsWithBlanksAroundThem) {
    EXPECT_EQ(resultentry::IsResultNumber(GetParam().text), GetParam().number);
}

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

TEST(ShownResult, ASideWithoutClubNameShowsNothing) {
    EXPECT_EQ(resultentry::ShownResult("", "100"), "");
    EXPECT_EQ(resultentry::ShownResult("EV Aich", " 0"), " 0");
}

TEST(LaneHasGame, OnlyALaneOfTeamZeroAgainstTeamZeroIsNoGame) {
    engine::TournamentModel model;
    model.firstShooters[engine::LaneRound(0, 2)] = 3;
    model.opponents[engine::LaneRound(0, 2)] = 6;
    model.opponents[engine::LaneRound(1, 2)] = 4; // one real team
    EXPECT_TRUE(resultentry::LaneHasGame(model, 0, 2));
    EXPECT_TRUE(resultentry::LaneHasGame(model, 1, 2));
    EXPECT_FALSE(resultentry::LaneHasGame(model, 2, 2));
    EXPECT_FALSE(resultentry::LaneHasGame(model, 0, 3));
    EXPECT_FALSE(resultentry::LaneHasGame(model, -1, 2));
    EXPECT_FALSE(resultentry::LaneHasGame(model, engine::kMaxLanes, 2));
    EXPECT_FALSE(resultentry::LaneHasGame(model, 0, engine::kMaxRounds));
}

} // namespace
