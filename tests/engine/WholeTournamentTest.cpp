#include "SixTeamRoundRobin.h"
#include "engine/StandingsGridText.h"
#include "engine/TournamentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::TournamentModel;

// A complete single round robin of six teams (pairings and scores in SixTeamRoundRobin.h), worked
// out by hand, game by game, from each team's view (own score first):
//
// team | round 1   | round 2   | round 3   | round 4   | round 5   | games | plus | minus | diff
//   1  | 6 12:6 W  | 2  6:14 L | 3  8:14 L | 4 10:12 L | 5 34:40 L |   2   |  70  |  86   | -16
//   2  | 5 10:10 D | 1 14:6 W  | 6  8:16 L | 3 12:8 W  | 4 10:14 L |   5   |  54  |  54   |   0
//   3  | 4  8:16 L | 5 10:10 D | 1 14:8 W  | 2  8:12 L | 6 14:8 W  |   5   |  54  |  54   |   0
//   4  | 3 16:8 W  | 6  2:30 L | 5 40:34 W | 1 12:10 W | 2 14:10 W |   8   |  84  |  92   |  -8
//   5  | 2 10:10 D | 3 10:10 D | 4 34:40 L | 6 20:20 D | 1 40:34 W |   5   | 114  | 114   |   0
//   6  | 1  6:12 L | 4 30:2 W  | 2 16:8 W  | 5 20:20 D | 3  8:14 L |   5   |  80  |  56   | +24
//
// Game points: 4 (8) first although its difference is the second worst; 1 (2) last.
// Difference within 5 game points: 6 (+24) before 2, 3, 5 (0), although 5 scored more.
// Plus points within 5 game points and difference 0: 5 (114) before 2 and 3 (54).
// Start order: 2 and 3 are equal in every key, so 2 stays before 3.
// Final order: 4, 6, 5, 2, 3, 1.
TEST(WholeTournamentTest, SixTeamRoundRobinUsesEveryTieBreak) {
    auto model = std::make_unique<TournamentModel>();
    sixteams::SetUp(*model);
    sixteams::PlayRounds(*model, 4);

    model->currentRound = 4;
    model->ComputeTeamTotals();
    model->ComputeStandings();

    const std::vector<engine::StandingsCells> expected = {
        {" 1", " 4", "Team 4", " 8", "84", "92", "-8"},   {" 2", " 6", "Team 6", " 5", "80", "56", "24"},
        {" 3", " 5", "Team 5", " 5", "114", "114", " 0"}, {" 4", " 2", "Team 2", " 5", "54", "54", " 0"},
        {" 5", " 3", "Team 3", " 5", "54", "54", " 0"},   {" 6", " 1", "Team 1", " 2", "70", "86", "-16"},
    };
    EXPECT_EQ(engine::StandingsGridTexts(*model, engine::StandingsGridUse::MainWindowFill).rows, expected);

    const int ranked[6] = {4, 6, 5, 2, 3, 1};
    for (int p = 0; p < 6; ++p) {
        const std::string number = std::to_string(ranked[p]);
        EXPECT_EQ(model->rankedCaptainNames[p], WString("Kapitaen " + number)) << "rank " << p + 1;
        EXPECT_EQ(model->rankedPlayer5Names[p], WString("Spieler " + number + ".5")) << "rank " << p + 1;
    }

    // 15 games of 2 game points; every stock point is someone's plus and someone else's minus.
    const engine::TotalsSumRow sum = engine::BuildTotalsSumRow(*model);
    EXPECT_EQ(sum.row, 7);
    EXPECT_EQ(sum.cells, (engine::StandingsCells{"", "", "", "30", "456", "456", ""}));
}

// After round 1 only (1-6 12:6, 2-5 10:10, 3-4 8:16): winners 4 (+8) and 1 (+6), then the draw
// 2, 5 in start order; the losers 6 (-6) and 3 (-8) form the tail.
TEST(WholeTournamentTest, StandingsAfterTheFirstRound) {
    auto model = std::make_unique<TournamentModel>();
    sixteams::SetUp(*model);
    sixteams::PlayRounds(*model, 4);

    model->currentRound = 0;
    model->ComputeTeamTotals();
    model->ComputeStandings();

    EXPECT_EQ(std::vector<int>(model->rankedStartNumbers.begin(), model->rankedStartNumbers.begin() + 6),
              (std::vector<int>{4, 1, 2, 5, 6, 3}));
    EXPECT_EQ(std::vector<int>(model->rankedGamePoints.begin(), model->rankedGamePoints.begin() + 6),
              (std::vector<int>{2, 2, 1, 1, 0, 0}));
}

} // namespace
