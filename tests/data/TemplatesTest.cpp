// Reads the committed schedule templates in data/Modi back and checks the schedules they hold.
#include "engine/TournamentModel.h"
#include "platform/base/Document.h"
#include "platform/base/DocumentFile.h"
#include "platform/base/RunTime.h"
#include "platform/base/WString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::Document;

const std::string kModeFolder = std::string(STOCKTURNIER_SOURCE_DIR) + "/data/Modi";

struct TemplateCase {
    const char* testName;
    const char* fileName; // UTF-8, as on disk
    int teams;
    int rounds; // single tournament
    int lanes;
    int byes;    // teams sitting out per round
    int sitOuts; // rounds each team sits out
    // Teams that never play on some lane, and times a team plays two of its games in a row on the
    // same lane. Two lanes force both; with three lanes or more no team repeats a lane.
    int teamsMissingALane;
    int repeats;
};

// Counts from the mode table; sit-outs are rounds minus the n - 1 games of every team. Four teams
// on two lanes: from the second round on every game joins teams from different lanes, so each of
// those four games repeats a lane for one of its teams, and the three rounds' lane-1 games can
// never give every team one or two of its three games there. Five teams: of the three teams that
// play two rounds in a row, two come from one lane and have met, so one game joins both lanes and
// repeats one of them in each of the four changes of round. Six teams on three lanes: keeping
// every team off its previous lane fixes each round's lanes from the one before, and no round
// order then brings all six teams onto all three lanes.
const std::vector<TemplateCase> kTemplates = {
    {"Four", "Vier Mannschaften.rtf", 4, 3, 2, 0, 0, 1, 4},
    {"Five", "Fuenf Mannschaften.rtf", 5, 5, 2, 1, 1, 0, 4},
    {"SixNoByes", "Sechs Mannschaften ohne Aussetzer.rtf", 6, 5, 3, 0, 0, 1, 0},
    {"SixTwoByes", "Sechs Mannschaften zwei Aussetzer.rtf", 6, 7, 3, 2, 2, 0, 0},
    {"Seven", "Sieben Mannschaften.rtf", 7, 7, 3, 1, 1, 0, 0},
    {"EightNoByes", "Acht Mannschaften ohne Aussetzer.rtf", 8, 7, 4, 0, 0, 0, 0},
    {"EightTwoByes", "Acht Mannschaften zwei Aussetzer.rtf", 8, 9, 4, 2, 2, 0, 0},
    {"Nine", "Neun Mannschaften.rtf", 9, 9, 4, 1, 1, 0, 0},
    {"TenNoByes", "Zehn Mannschaften ohne Aussetzer.rtf", 10, 9, 5, 0, 0, 0, 0},
    {"TenTwoByes", "Zehn Mannschaften zwei Aussetzer.rtf", 10, 11, 5, 2, 2, 0, 0},
    {"Eleven", "Elf Mannschaften.rtf", 11, 11, 5, 1, 1, 0, 0},
    {"TwelveNoByes", "Zw\xc3\xb6lf Mannschaften ohne Aussetzer.rtf", 12, 11, 6, 0, 0, 0, 0},
    {"TwelveTwoByes", "Zw\xc3\xb6lf Mannschaften zwei Aussetzer.rtf", 12, 13, 6, 2, 2, 0, 0},
    {"Thirteen", "Dreizehn Mannschaften.rtf", 13, 13, 6, 1, 1, 0, 0},
    {"FourteenNoByes", "Vierzehn Mannschaften ohne Aussetzer.rtf", 14, 13, 7, 0, 0, 0, 0},
    {"FourteenTwoByes", "Vierzehn Mannschaften zwei Aussetzer.rtf", 14, 15, 7, 2, 2, 0, 0},
    {"Fifteen", "F\xc3\xbcnfzehn Mannschaften.rtf", 15, 15, 7, 1, 1, 0, 0},
};

// Names the mode in failure messages instead of dumping its bytes.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.testName;
}

struct Game {
    int first;
    int second;
};

struct Round {
    int number;
    std::vector<int> laneNumbers;
    std::vector<Game> games; // by lane
    std::vector<int> byes;
};

std::string PathOf(const TemplateCase& c) {
    return kModeFolder + "/" + c.fileName;
}

Document Load(const TemplateCase& c) {
    return platform::LoadDocument(WString(PathOf(c)));
}

int Value(const Document& document, int paragraph) {
    return platform::TextToInt(document.Line(paragraph));
}

// Reads the rounds with the layout the engine reads: round number, then lane number, first
// shooter and opponent per lane, then the teams sitting out.
std::vector<Round> ReadRounds(const TemplateCase& c, const Document& document) {
    std::vector<Round> rounds;
    int n = 0;
    for (int r = 0; r < c.rounds; ++r) {
        Round round;
        round.number = Value(document, n++);
        for (int k = 0; k < c.lanes; ++k) {
            round.laneNumbers.push_back(Value(document, n));
            round.games.push_back({Value(document, n + 1), Value(document, n + 2)});
            n += 3;
        }
        for (int b = 0; b < c.byes; ++b) {
            round.byes.push_back(Value(document, n++));
        }
        rounds.push_back(round);
    }
    return rounds;
}

bool IsEmptyLane(const Game& game) {
    return game.first == 0 && game.second == 0;
}

class TemplateTest : public testing::TestWithParam<TemplateCase> {};

TEST(TemplateFolder, HoldsExactlyTheSeventeenTemplates) {
    std::set<std::string> expected;
    for (const TemplateCase& c : kTemplates) {
        expected.insert(c.fileName);
    }
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(kModeFolder)) {
        found.insert(entry.path().filename().string());
    }
    EXPECT_EQ(found, expected);
}

TEST_P(TemplateTest, HasOneParagraphPerValueInTwoPlaces) {
    const TemplateCase& c = GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(PathOf(c))) << PathOf(c);
    const Document document = Load(c);
    const int perRound = 1 + 3 * c.lanes + c.byes;
    ASSERT_EQ(document.ParagraphCount(), c.rounds * perRound + 1);
    EXPECT_EQ(document.Line(document.ParagraphCount() - 1), "");
    for (int n = 0; n + 1 < document.ParagraphCount(); ++n) {
        const WString text = document.Line(n);
        EXPECT_EQ(text, WString::Format("%2d", platform::TextToInt(text))) << "paragraph " << n;
    }
}

TEST_P(TemplateTest, NumbersRoundsAndLanesFromOne) {
    const TemplateCase& c = GetParam();
    const std::vector<Round> rounds = ReadRounds(c, Load(c));
    for (int r = 0; r < c.rounds; ++r) {
        EXPECT_EQ(rounds[r].number, r + 1);
        for (int k = 0; k < c.lanes; ++k) {
            EXPECT_EQ(rounds[r].laneNumbers[k], k + 1) << "round " << r + 1;
        }
    }
}

TEST_P(TemplateTest, EveryTeamPlaysOrSitsOutOncePerRound) {
    const TemplateCase& c = GetParam();
    const std::vector<Round> rounds = ReadRounds(c, Load(c));
    for (int r = 0; r < c.rounds; ++r) {
        std::vector<int> seen(c.teams + 1, 0);
        auto count = [&](int team) {
            ASSERT_GE(team, 1) << "round " << r + 1;
            ASSERT_LE(team, c.teams) << "round " << r + 1;
            ++seen[team];
        };
        for (const Game& game : rounds[r].games) {
            if (!IsEmptyLane(game)) {
                count(game.first);
                count(game.second);
            }
        }
        const bool nobodySitsOut =
            std::all_of(rounds[r].byes.begin(), rounds[r].byes.end(), [](int t) { return t == 0; });
        // Only the round in which the two dummies meet has no bye, and only in two-bye modes.
        if (!(c.byes == 2 && nobodySitsOut)) {
            for (const int team : rounds[r].byes) {
                count(team);
            }
        }
        for (int t = 1; t <= c.teams; ++t) {
            EXPECT_EQ(seen[t], 1) << "team " << t << " in round " << r + 1;
        }
    }
}

TEST_P(TemplateTest, EveryPairMeetsExactlyOnce) {
    const TemplateCase& c = GetParam();
    const std::vector<Round> rounds = ReadRounds(c, Load(c));
    std::vector<std::vector<int>> meetings(c.teams + 1, std::vector<int>(c.teams + 1, 0));
    for (const Round& round : rounds) {
        for (const Game& game : round.games) {
            if (IsEmptyLane(game)) {
                continue;
            }
            ASSERT_TRUE(game.first >= 1 && game.first <= c.teams && game.second >= 1 &&
                        game.second <= c.teams);
            ++meetings[game.first][game.second];
            ++meetings[game.second][game.first];
        }
    }
    for (int a = 1; a <= c.teams; ++a) {
        for (int b = a + 1; b <= c.teams; ++b) {
            EXPECT_EQ(meetings[a][b], 1) << a << " against " << b;
        }
        EXPECT_EQ(meetings[a][a], 0) << a << " against itself";
    }
}

TEST_P(TemplateTest, EveryTeamSitsOutEquallyOften) {
    const TemplateCase& c = GetParam();
    const std::vector<Round> rounds = ReadRounds(c, Load(c));
    std::vector<int> sitOuts(c.teams + 1, 0);
    for (const Round& round : rounds) {
        for (const int team : round.byes) {
            if (team >= 1 && team <= c.teams) {
                ++sitOuts[team];
            }
        }
    }
    for (int t = 1; t <= c.teams; ++t) {
        EXPECT_EQ(sitOuts[t], c.sitOuts) << "team " << t;
    }
}

TEST_P(TemplateTest, OnlyTwoByeModesLeaveALaneFree) {
    const TemplateCase& c = GetParam();
    const std::vector<Round> rounds = ReadRounds(c, Load(c));
    int fullRounds = 0;
    for (int r = 0; r < c.rounds; ++r) {
        const auto freeLanes = std::count_if(rounds[r].games.begin(), rounds[r].games.end(), IsEmptyLane);
        if (c.byes != 2) {
            EXPECT_EQ(freeLanes, 0) << "round " << r + 1;
            continue;
        }
        const bool nobodySitsOut = rounds[r].byes[0] == 0 && rounds[r].byes[1] == 0;
        if (nobodySitsOut) {
            ++fullRounds;
            EXPECT_EQ(freeLanes, 0) << "round " << r + 1;
        } else {
            EXPECT_EQ(freeLanes, 1) << "round " << r + 1;
            EXPECT_NE(rounds[r].byes[0], 0) << "round " << r + 1;
            EXPECT_NE(rounds[r].byes[1], 0) << "round " << r + 1;
        }
    }
    EXPECT_EQ(fullRounds, c.byes == 2 ? 1 : 0);
}

TEST_P(TemplateTest, EveryTeamShootsFirstInHalfItsGames) {
    const TemplateCase& c = GetParam();
    const std::vector<Round> rounds = ReadRounds(c, Load(c));
    std::vector<int> first(c.teams + 1, 0);
    std::vector<int> second(c.teams + 1, 0);
    for (const Round& round : rounds) {
        for (const Game& game : round.games) {
            if (!IsEmptyLane(game) && game.first <= c.teams && game.second <= c.teams) {
                ++first[game.first];
                ++second[game.second];
            }
        }
    }
    for (int t = 1; t <= c.teams; ++t) {
        EXPECT_EQ(first[t] + second[t], c.teams - 1) << "team " << t;
        EXPECT_LE(std::abs(first[t] - second[t]), 1) << "team " << t << " first " << first[t];
    }
}

TEST_P(TemplateTest, TeamsChangeLanesAndUseThemAll) {
    const TemplateCase& c = GetParam();
    const std::vector<Round> rounds = ReadRounds(c, Load(c));
    std::vector<std::vector<int>> lanesPlayed(c.teams + 1);
    for (const Round& round : rounds) {
        for (int k = 0; k < c.lanes; ++k) {
            const Game& game = round.games[k];
            if (!IsEmptyLane(game) && game.first <= c.teams && game.second <= c.teams) {
                lanesPlayed[game.first].push_back(k);
                lanesPlayed[game.second].push_back(k);
            }
        }
    }
    int repeats = 0;
    int teamsMissingALane = 0;
    const int games = c.teams - 1;
    const int evenSpread = (games + c.lanes - 1) / c.lanes;
    for (int t = 1; t <= c.teams; ++t) {
        const std::vector<int>& lanes = lanesPlayed[t];
        // Consecutive games of the team, a bye in between or not.
        for (std::size_t i = 1; i < lanes.size(); ++i) {
            repeats += lanes[i] == lanes[i - 1] ? 1 : 0;
        }
        const std::set<int> distinct(lanes.begin(), lanes.end());
        teamsMissingALane += static_cast<int>(distinct.size()) < c.lanes ? 1 : 0;
        for (int k = 0; k < c.lanes; ++k) {
            EXPECT_LE(std::count(lanes.begin(), lanes.end(), k), evenSpread + 1)
                << "team " << t << " lane " << k + 1;
        }
    }
    EXPECT_EQ(repeats, c.repeats);
    EXPECT_EQ(teamsMissingALane, c.teamsMissingALane);
}

INSTANTIATE_TEST_SUITE_P(Modes, TemplateTest, testing::ValuesIn(kTemplates),
                         [](const testing::TestParamInfo<TemplateCase>& info) {
                             return info.param.testName;
                         });

// Four teams in full, checked by hand: round, then lane / first shooter / opponent per lane.
TEST(FourTeamTemplate, HoldsTheCheckedSchedule) {
    // clang-format off
    const std::vector<std::string> expected = {
        " 1", " 1", " 1", " 4", " 2", " 2", " 3",
        " 2", " 1", " 4", " 2", " 2", " 3", " 1",
        " 3", " 1", " 3", " 4", " 2", " 1", " 2",
        "",
    };
    // clang-format on
    EXPECT_EQ(Load(kTemplates[0]).Paragraphs(), expected);
}

engine::TournamentModel ModelFor(int teamCount, bool outAndReturn, int byeOption, bool swapInReturn) {
    engine::TournamentModel model;
    model.baseDirectory = WString(std::string(STOCKTURNIER_SOURCE_DIR) + "/data");
    model.teamCount = teamCount;
    model.outAndReturn = outAndReturn;
    model.byeOption = byeOption;
    model.swapInReturn = swapInReturn;
    return model;
}

TEST(TemplateThroughEngine, SevenTeamsOutAndReturnSwapsTheSecondHalf) {
    engine::TournamentModel model = ModelFor(7, true, 1, true);
    const WString name = model.SelectScheduleTemplate();
    ASSERT_EQ(name, "Sieben Mannschaften.rtf");
    ASSERT_EQ(model.roundCount, 14);
    ASSERT_EQ(model.laneCount, 3);
    ASSERT_EQ(model.byesPerRound, 1);
    const Document file = platform::LoadDocument(model.ScheduleTemplatePath(name));
    ASSERT_EQ(file.ParagraphCount(), 7 * 11 + 1);
    Document buffer = file;
    model.ParseScheduleTemplate(buffer);
    EXPECT_TRUE(buffer.IsEmpty());

    std::vector<int> shotFirst(8, 0);
    std::vector<std::vector<int>> meetings(8, std::vector<int>(8, 0));
    for (int r = 0; r < 7; ++r) {
        for (int k = 0; k < 3; ++k) {
            const int a = Value(file, r * 11 + 2 + 3 * k);
            const int g = Value(file, r * 11 + 3 + 3 * k);
            EXPECT_EQ(model.firstShooters[engine::LaneRound(k, r)], a);
            EXPECT_EQ(model.opponents[engine::LaneRound(k, r)], g);
            EXPECT_EQ(model.firstShooters[engine::LaneRound(k, r + 7)], g);
            EXPECT_EQ(model.opponents[engine::LaneRound(k, r + 7)], a);
        }
        EXPECT_EQ(model.byeTeams1[r], Value(file, r * 11 + 10));
        EXPECT_EQ(model.byeTeams1[r + 7], model.byeTeams1[r]);
    }
    for (int r = 0; r < 14; ++r) {
        for (int k = 0; k < 3; ++k) {
            const int a = model.firstShooters[engine::LaneRound(k, r)];
            const int g = model.opponents[engine::LaneRound(k, r)];
            ASSERT_TRUE(a >= 1 && a <= 7 && g >= 1 && g <= 7);
            ++shotFirst[a];
            ++meetings[a][g];
        }
    }
    // With the swap every pair meets twice, each team shooting first once.
    for (int a = 1; a <= 7; ++a) {
        EXPECT_EQ(shotFirst[a], 6) << "team " << a;
        for (int b = 1; b <= 7; ++b) {
            EXPECT_EQ(meetings[a][b], a == b ? 0 : 1) << a << " against " << b;
        }
    }
}

TEST(TemplateThroughEngine, EightTeamsTwoByesFillsEighteenRounds) {
    engine::TournamentModel model = ModelFor(8, true, 2, false);
    const WString name = model.SelectScheduleTemplate();
    ASSERT_EQ(name, "Acht Mannschaften zwei Aussetzer.rtf");
    ASSERT_EQ(model.roundCount, 18);
    Document buffer = platform::LoadDocument(model.ScheduleTemplatePath(name));
    ASSERT_EQ(buffer.ParagraphCount(), 9 * 15 + 1);
    model.ParseScheduleTemplate(buffer);

    std::vector<int> sitOuts(9, 0);
    std::vector<int> games(9, 0);
    int freeLanes = 0;
    for (int r = 0; r < 18; ++r) {
        for (int k = 0; k < 4; ++k) {
            const int a = model.firstShooters[engine::LaneRound(k, r)];
            const int g = model.opponents[engine::LaneRound(k, r)];
            if (a == 0 && g == 0) {
                ++freeLanes;
                continue;
            }
            ASSERT_TRUE(a >= 1 && a <= 8 && g >= 1 && g <= 8);
            ++games[a];
            ++games[g];
        }
        for (const int team : {model.byeTeams1[r], model.byeTeams2[r]}) {
            if (team != 0) {
                ASSERT_LE(team, 8);
                ++sitOuts[team];
            }
        }
    }
    // Sixteen of the eighteen rounds leave one lane free; the two halves' full rounds do not.
    EXPECT_EQ(freeLanes, 16);
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(games[t], 14) << "team " << t;
        EXPECT_EQ(sitOuts[t], 4) << "team " << t;
    }
}

} // namespace
