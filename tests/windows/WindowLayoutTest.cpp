/*
 * Checks the result entry window's layout for every lane count from two to seven, with one or two
 * teams sitting out, and for one case with long club names. For each case the test writes a
 * tournament with that team, lane and bye setting, opens the window, saves a screenshot and
 * expects the layout check to report nothing. The case name names the test instance, the
 * screenshot and the layout report. Clubs supplies the club list that the tournament is written
 * with.
 */
#include "LayoutCheck.h"
#include "ResultEntryTestSupport.h"
#include "tests/NamedCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using testsupport::PrintTo;

using namespace resulttest;

// One test case: its name, team count, lane count and the bye option written into the tournament.
struct ResultLayoutCase {
    const char* name;
    int teams;
    int lanes;
    int byeOption;
    // Only the last case sets this.
    bool longNames = false;
};

std::vector<std::string> Clubs(int count, bool longNames) {
    if (longNames) {
        std::vector<std::string> clubs;
        // The names differ only in a growing run of "I"s, so they stay distinct: the third club
        // ends in "III".
        for (int i = 0; i < count; ++i)
            clubs.push_back("EC Großweißenbach-Südhöhe " + std::string(i + 1, 'I'));
        return clubs;
    }
    // Fifteen names, as many as the largest case (SevenLanesOneBye) has teams.
    const char* const names[] = {"EC Oberdorf",   "ESV Unterau",  "SC Mühlbach",   "EV Seeheim",
                                 "TSV Bergzell",  "EC Waldkirch", "ESC Hofstätt",  "SV Kleinried",
                                 "EC Großweil",   "ESV Tannheim", "EC Hohenbrunn", "SC Reichersbeuern",
                                 "EV Königsdorf", "ESC Übersee",  "TSV Wörth"};
    // The first count names, in this order.
    return std::vector<std::string>(names, names + count);
}

class ResultEntryLayout : public ResultEntryTest, public testing::WithParamInterface<ResultLayoutCase> {};

// The result entry window with every lane count and one or two teams sitting out: no label text runs
// out of its rectangle or over another, and no field or button lies under anything.
TEST_P(ResultEntryLayout, EveryControlCanBeReadAndClicked) {
    const ResultLayoutCase& c = GetParam();
    Tournament tournament;
    tournament.teamCount = c.teams;
    tournament.laneCount = c.lanes;
    tournament.byeOption = c.byeOption;
    tournament.clubs = Clubs(c.teams, c.longNames);
    WriteTournament(tournament);
    ASSERT_TRUE(Open());
    // The window must have taken the lane count written with the tournament.
    EXPECT_EQ(form->model.laneCount, c.lanes);
    // The shot is saved under "Form3_" plus the case name, for example "Form3_TwoLanesOneBye".
    layoutcheck::SaveShot(form->GetWidget(), std::string("Form3_") + c.name);
    EXPECT_THAT(layoutcheck::Problems(form->ClientWidget(), c.name), testing::IsEmpty());
}

// One-bye cases have twice the lanes plus one teams (5 teams on 2 lanes); two-bye cases have twice
// the lanes (6 teams on 3 lanes, 4 of them playing per round).
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultEntryLayout,
    testing::Values(
        ResultLayoutCase{"TwoLanesOneBye", 5, 2, 1}, ResultLayoutCase{"ThreeLanesOneBye", 7, 3, 1},
        ResultLayoutCase{"ThreeLanesTwoByes", 6, 3, 2}, ResultLayoutCase{"FourLanesOneBye", 9, 4, 1},
        ResultLayoutCase{"FourLanesTwoByes", 8, 4, 2}, ResultLayoutCase{"FiveLanesOneBye", 11, 5, 1},
        ResultLayoutCase{"FiveLanesTwoByes", 10, 5, 2}, ResultLayoutCase{"SixLanesOneBye", 13, 6, 1},
        ResultLayoutCase{"SixLanesTwoByes", 12, 6, 2}, ResultLayoutCase{"SevenLanesOneBye", 15, 7, 1},
        ResultLayoutCase{"SevenLanesTwoByes", 14, 7, 2}, ResultLayoutCase{"LongNamesTwoByes", 8, 4, 2, true}),
    [](const testing::TestParamInfo<ResultLayoutCase>& info) { return info.param.name; });

} // namespace
