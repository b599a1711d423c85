/*
 * Checks the mode table, which turns a team count, the out-and-return flag and a bye option into a
 * schedule template file name and the round, lane and bye counts. Also checks how
 * ParseScheduleTemplate spreads a template's values into the model's per-lane-and-round arrays.
 * SelectScheduleTemplate sets the counts and ParseScheduleTemplate reads them, so the tests call
 * them in that order or set the counts by hand. ModelWithMode builds a model for one mode, and
 * TemplateDocument writes rounds in the layout the parser reads. ExpectRound compares one round's
 * slots, with first shooter and opponent swapped where the return half exchanges them.
 */
#include "engine/ModeTable.h"
#include "engine/TournamentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TournamentModel;
using platform::Document;

// One expected row holds the key of team count, out-and-return flag and bye option, then the
// template file and the round, lane and bye counts that SelectScheduleTemplate must set.
// Out-and-return doubles the rounds of the same file, 7 to 14 for seven teams.
struct ModeRow {
    int teamCount;
    bool outAndReturn;
    int byeOption;
    const char* fileName;
    int roundCount;
    int laneCount;
    int byesPerRound;
};

// Names for the out-and-return flag, so that each table row reads as single or return.
constexpr bool kSingle = false;
constexpr bool kReturn = true;

// Every row of the mode table, typed from the table of modes; bye option 1 stands for "not looked
// at" on the counts without a bye choice, so those rows also show that 1 is ignored there.
const std::vector<ModeRow> kExpectedRows = {
    {4, kSingle, 1, "Vier Mannschaften.rtf", 3, 2, 0},
    {4, kReturn, 1, "Vier Mannschaften.rtf", 6, 2, 0},
    {5, kSingle, 1, "Fuenf Mannschaften.rtf", 5, 2, 1},
    {5, kReturn, 1, "Fuenf Mannschaften.rtf", 10, 2, 1},
    {6, kSingle, 0, "Sechs Mannschaften ohne Aussetzer.rtf", 5, 3, 0},
    {6, kReturn, 0, "Sechs Mannschaften ohne Aussetzer.rtf", 10, 3, 0},
    {6, kSingle, 2, "Sechs Mannschaften zwei Aussetzer.rtf", 7, 3, 2},
    {6, kReturn, 2, "Sechs Mannschaften zwei Aussetzer.rtf", 14, 3, 2},
    {7, kSingle, 1, "Sieben Mannschaften.rtf", 7, 3, 1},
    {7, kReturn, 1, "Sieben Mannschaften.rtf", 14, 3, 1},
    {8, kSingle, 0, "Acht Mannschaften ohne Aussetzer.rtf", 7, 4, 0},
    {8, kReturn, 0, "Acht Mannschaften ohne Aussetzer.rtf", 14, 4, 0},
    {8, kSingle, 2, "Acht Mannschaften zwei Aussetzer.rtf", 9, 4, 2},
    {8, kReturn, 2, "Acht Mannschaften zwei Aussetzer.rtf", 18, 4, 2},
    {9, kSingle, 1, "Neun Mannschaften.rtf", 9, 4, 1},
    {9, kReturn, 1, "Neun Mannschaften.rtf", 18, 4, 1},
    {10, kSingle, 0, "Zehn Mannschaften ohne Aussetzer.rtf", 9, 5, 0},
    {10, kReturn, 0, "Zehn Mannschaften ohne Aussetzer.rtf", 18, 5, 0},
    {10, kSingle, 2, "Zehn Mannschaften zwei Aussetzer.rtf", 11, 5, 2},
    {10, kReturn, 2, "Zehn Mannschaften zwei Aussetzer.rtf", 22, 5, 2},
    {11, kSingle, 1, "Elf Mannschaften.rtf", 11, 5, 1},
    {11, kReturn, 1, "Elf Mannschaften.rtf", 22, 5, 1},
    {12, kSingle, 0, "Zw\xc3\xb6lf Mannschaften ohne Aussetzer.rtf", 11, 6, 0},
    {12, kReturn, 0, "Zw\xc3\xb6lf Mannschaften ohne Aussetzer.rtf", 22, 6, 0},
    {12, kSingle, 2, "Zw\xc3\xb6lf Mannschaften zwei Aussetzer.rtf", 13, 6, 2},
    {12, kReturn, 2, "Zw\xc3\xb6lf Mannschaften zwei Aussetzer.rtf", 26, 6, 2},
    {13, kSingle, 1, "Dreizehn Mannschaften.rtf", 13, 6, 1},
    {13, kReturn, 1, "Dreizehn Mannschaften.rtf", 26, 6, 1},
    {14, kSingle, 0, "Vierzehn Mannschaften ohne Aussetzer.rtf", 13, 7, 0},
    {14, kReturn, 0, "Vierzehn Mannschaften ohne Aussetzer.rtf", 26, 7, 0},
    {14, kSingle, 2, "Vierzehn Mannschaften zwei Aussetzer.rtf", 15, 7, 2},
    {14, kReturn, 2, "Vierzehn Mannschaften zwei Aussetzer.rtf", 30, 7, 2},
    {15, kSingle, 1, "F\xc3\xbcnfzehn Mannschaften.rtf", 15, 7, 1},
    {15, kReturn, 1, "F\xc3\xbcnfzehn Mannschaften.rtf", 30, 7, 1},
};

// Sets only the three mode keys. The counts keep the model's defaults until SelectScheduleTemplate
// fills them.
TournamentModel ModelWithMode(int teamCount, bool outAndReturn, int byeOption) {
    TournamentModel model;
    model.teamCount = teamCount;
    model.outAndReturn = outAndReturn;
    model.byeOption = byeOption;
    return model;
}

// Seventeen templates, each used single and out-and-return, give 34 rows.
TEST(ModeTable, HoldsThirtyFourRows) {
    EXPECT_EQ(engine::ModeTable().size(), 34u);
}

// On a fresh model, each row must give its file name and set all three counts.
TEST(ModeTable, EveryRowSelectsItsTemplateAndCounts) {
    for (const ModeRow& row : kExpectedRows) {
        SCOPED_TRACE(std::to_string(row.teamCount) + (row.outAndReturn ? " out and return" : " single") +
                     ", bye option " + std::to_string(row.byeOption));
        TournamentModel model = ModelWithMode(row.teamCount, row.outAndReturn, row.byeOption);
        EXPECT_EQ(model.SelectScheduleTemplate(), row.fileName);
        EXPECT_EQ(model.roundCount, row.roundCount);
        EXPECT_EQ(model.laneCount, row.laneCount);
        EXPECT_EQ(model.byesPerRound, row.byesPerRound);
    }
}

// Team counts with a single template, 4 and the odd counts, pick the same file whatever bye option
// is left on the model, 0 and 2 included.
TEST(ModeTable, CountsWithoutByeChoiceIgnoreTheByeOption) {
    struct Case {
        const char* name;
        int teamCount;
        int byeOption;
        const char* fileName;
    };
    const Case cases[] = {
        {"4 teams with two byes left from before", 4, 2, "Vier Mannschaften.rtf"},
        {"4 teams with no byes", 4, 0, "Vier Mannschaften.rtf"},
        {"7 teams with two byes", 7, 2, "Sieben Mannschaften.rtf"},
        {"15 teams with no byes", 15, 0, "F\xc3\xbcnfzehn Mannschaften.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TournamentModel model = ModelWithMode(c.teamCount, false, c.byeOption);
        EXPECT_EQ(model.SelectScheduleTemplate(), c.fileName);
    }
}

TEST(ModeTable, ModesWithoutRowLeaveTheCountsAlone) {
    struct Case {
        const char* name;
        int teamCount;
        bool outAndReturn;
        int byeOption;
    };
    // Counts out of range miss, and so do even counts whose bye option is neither 0 nor 2, and
    // options outside the table's keys.
    const Case cases[] = {
        {"3 teams", 3, false, 1},
        {"16 teams", 16, false, 1},
        {"0 teams", 0, true, 0},
        {"8 teams, bye option not chosen", 8, false, 1},
        {"14 teams out and return, bye option not chosen", 14, true, 1},
        {"6 teams, bye option 3", 6, false, 3},
        {"10 teams, bye option -1", 10, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TournamentModel model = ModelWithMode(c.teamCount, c.outAndReturn, c.byeOption);
        // The counts are set to 11, 5 and 1 beforehand, so any write by a failed selection would
        // show.
        model.roundCount = 11;
        model.laneCount = 5;
        model.byesPerRound = 1;
        EXPECT_EQ(model.SelectScheduleTemplate(), "");
        EXPECT_EQ(model.roundCount, 11);
        EXPECT_EQ(model.laneCount, 5);
        EXPECT_EQ(model.byesPerRound, 1);
        // FindMode agrees and returns nullptr for each of these keys.
        EXPECT_EQ(engine::FindMode(c.teamCount, c.outAndReturn, c.byeOption), nullptr);
    }
}

// The header asks for the bye option exactly for the team counts it can accept whose rows in the
// mode table are told apart by it.
TEST(OffersByeChoice, ExactlyWhereTheModeTableKeysRowsByTheByeOption) {
    // keyed becomes true when a row for this count names a bye option other than kAnyByeOption.
    // For 6, the rows with 0 and 2 do; for 7, none does. Counts 0 to 3 have no rows and must not
    // offer a choice.
    for (int teams = 0; teams <= 15; ++teams) {
        bool keyed = false;
        for (const engine::TournamentMode& mode : engine::ModeTable())
            keyed = keyed || (mode.teamCount == teams && mode.byeOption != engine::kAnyByeOption);
        EXPECT_EQ(engine::OffersByeChoice(teams), keyed) << teams << " teams";
    }
}

TEST(ScheduleTemplatePath, JoinsBaseModiAndFileName) {
    TournamentModel model;
    model.baseDirectory = "/home/turnier";
    // The base is joined with backslash separators even though it uses slashes itself.
    EXPECT_EQ(model.ScheduleTemplatePath("Sieben Mannschaften.rtf"),
              "/home/turnier\\Modi\\Sieben Mannschaften.rtf");
    // Without a row the path names the folder, which loads as an empty document.
    EXPECT_EQ(model.ScheduleTemplatePath(""), "/home/turnier\\Modi\\");
    // A name stepping up with .. gives an empty path, after a backslash or a slash alike.
    EXPECT_EQ(model.ScheduleTemplatePath("..\\zwischen"), "");
    EXPECT_EQ(model.ScheduleTemplatePath("../x.rtf"), "");
}

// One round of a template as the editor writes it.
struct TemplateRound {
    // Holds one pair per lane in lane order, so the lane count is the vector's size.
    std::vector<std::pair<int, int>> games; // first shooter, opponent per lane
    std::vector<int> byes;
};

// Writes each value unpadded with %d: the round number first, then lane number, first shooter and
// opponent for each lane, then the byes. Seven teams give 7 × (1 + 3 × 3 + 1) = 77 values, and
// ParagraphCount then reads one more, as the tests check.
Document TemplateDocument(const std::vector<TemplateRound>& rounds) {
    Document document;
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        document.Append(WString::Format("%d", static_cast<int>(r + 1)));
        for (std::size_t k = 0; k < rounds[r].games.size(); ++k) {
            document.Append(WString::Format("%d", static_cast<int>(k + 1)));
            document.Append(WString::Format("%d", rounds[r].games[k].first));
            document.Append(WString::Format("%d", rounds[r].games[k].second));
        }
        for (int bye : rounds[r].byes) {
            document.Append(WString::Format("%d", bye));
        }
    }
    return document;
}

// Seven teams, one sitting out per round: every pair meets once.
const std::vector<TemplateRound> kSevenTeams = {
    {{{2, 7}, {3, 6}, {4, 5}}, {1}}, {{{3, 1}, {4, 7}, {5, 6}}, {2}}, {{{4, 2}, {5, 1}, {6, 7}}, {3}},
    {{{5, 3}, {6, 2}, {7, 1}}, {4}}, {{{6, 4}, {7, 3}, {1, 2}}, {5}}, {{{7, 5}, {1, 4}, {2, 3}}, {6}},
    {{{1, 6}, {2, 5}, {3, 4}}, {7}},
};

// Swapped means first shooter and opponent exchanged, as the return half stores them under
// swapInReturn. Bye entries the round lacks are expected as 0, so an empty list checks that both
// slots are clear.
void ExpectRound(const TournamentModel& model, int r, const TemplateRound& expected, bool swapped) {
    SCOPED_TRACE("round index " + std::to_string(r));
    for (std::size_t k = 0; k < expected.games.size(); ++k) {
        const int slot = engine::LaneRound(static_cast<int>(k), r);
        const auto [first, second] = expected.games[k];
        EXPECT_EQ(model.firstShooters[slot], swapped ? second : first) << "lane index " << k;
        EXPECT_EQ(model.opponents[slot], swapped ? first : second) << "lane index " << k;
    }
    EXPECT_EQ(model.byeTeams1[r], expected.byes.empty() ? 0 : expected.byes[0]);
    EXPECT_EQ(model.byeTeams2[r], expected.byes.size() < 2 ? 0 : expected.byes[1]);
}

TEST(ParseScheduleTemplate, ReadsFourTeamsFromFlatParagraphs) {
    TournamentModel model = ModelWithMode(4, false, 1);
    ASSERT_EQ(model.SelectScheduleTemplate(), "Vier Mannschaften.rtf");
    // Round number, then lane, first shooter, opponent for each of the two lanes.
    Document buffer({"1", "1", "1", "4", "2", "2", "3", "2", "1", "3", "1",
                     "2", "4", "2", "3", "1", "1", "2", "2", "3", "4", ""});
    model.ParseScheduleTemplate(buffer);
    ExpectRound(model, 0, {{{1, 4}, {2, 3}}, {}}, false);
    ExpectRound(model, 1, {{{3, 1}, {4, 2}}, {}}, false);
    ExpectRound(model, 2, {{{1, 2}, {3, 4}}, {}}, false);
    // Parsing consumes every paragraph, the trailing empty one included.
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(ParseScheduleTemplate, ReadsSevenTeamsSingleFromSeventySevenParagraphs) {
    TournamentModel model = ModelWithMode(7, false, 1);
    ASSERT_EQ(model.SelectScheduleTemplate(), "Sieben Mannschaften.rtf");
    Document buffer = TemplateDocument(kSevenTeams);
    ASSERT_EQ(buffer.ParagraphCount(), 77 + 1);
    model.ParseScheduleTemplate(buffer);
    for (int r = 0; r < 7; ++r) {
        ExpectRound(model, r, kSevenTeams[r], false);
    }
    // Nothing is written behind the tournament's rounds and lanes.
    EXPECT_EQ(model.firstShooters[engine::LaneRound(0, 7)], 0);
    EXPECT_EQ(model.firstShooters[engine::LaneRound(3, 0)], 0);
    // A one-bye mode has no paragraph for the second bye slot, so it stays 0.
    EXPECT_EQ(model.byeTeams2[0], 0);
    EXPECT_TRUE(buffer.IsEmpty());
}

// The template holds seven rounds while roundCount is 14, so rounds 7 to 13 are filled from rounds
// 0 to 6.
TEST(ParseScheduleTemplate, ReturnHalfRepeatsTheRoundsWithAndWithoutSwap) {
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "with swap" : "without swap");
        TournamentModel model = ModelWithMode(7, true, 1);
        model.swapInReturn = swap;
        ASSERT_EQ(model.SelectScheduleTemplate(), "Sieben Mannschaften.rtf");
        ASSERT_EQ(model.roundCount, 14);
        Document buffer = TemplateDocument(kSevenTeams);
        model.ParseScheduleTemplate(buffer);
        for (int r = 0; r < 7; ++r) {
            ExpectRound(model, r, kSevenTeams[r], false);
            // Same lanes and the same team sitting out; only first shooter and opponent change.
            ExpectRound(model, r + 7, kSevenTeams[r], swap);
        }
        EXPECT_TRUE(buffer.IsEmpty());
    }
}

TEST(ParseScheduleTemplate, ReadsTwoByesPerRoundOfEightTeams) {
    TournamentModel model = ModelWithMode(8, true, 2);
    model.swapInReturn = true;
    ASSERT_EQ(model.SelectScheduleTemplate(), "Acht Mannschaften zwei Aussetzer.rtf");
    ASSERT_EQ(model.roundCount, 18);
    // Nine rounds of 1 + 12 + 2 paragraphs; the values only need to show where each lands.
    std::vector<TemplateRound> rounds;
    for (int r = 0; r < 9; ++r) {
        // Bye pairs step through the teams: round index 0 gets 1 and 2, and index 7 gets 8 and 1,
        // both checked below.
        const int b = r % 8 + 1;
        rounds.push_back({{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {b, b % 8 + 1}});
    }
    rounds[8] = {{{8, 1}, {2, 7}, {3, 6}, {4, 5}}, {0, 0}}; // the round in which nobody sits out
    Document buffer = TemplateDocument(rounds);
    ASSERT_EQ(buffer.ParagraphCount(), 9 * 15 + 1);
    model.ParseScheduleTemplate(buffer);
    ExpectRound(model, 0, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {1, 2}}, false);
    ExpectRound(model, 7, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {8, 1}}, false);
    ExpectRound(model, 8, {{{8, 1}, {2, 7}, {3, 6}, {4, 5}}, {}}, false);
    // Round index 9 is round 0 again at the start of the return half, swapped.
    ExpectRound(model, 9, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {1, 2}}, true);
    // The full round keeps both bye slots at 0 in the return half too.
    ExpectRound(model, 17, {{{8, 1}, {2, 7}, {3, 6}, {4, 5}}, {}}, true);
}

TEST(ParseScheduleTemplate, FillsTheWholeCapacityForFourteenTeamsTwoByesOutAndReturn) {
    TournamentModel model = ModelWithMode(14, true, 2);
    ASSERT_EQ(model.SelectScheduleTemplate(), "Vierzehn Mannschaften zwei Aussetzer.rtf");
    // Fifteen template rounds fill 30, so round index 29 is the last one written.
    ASSERT_EQ(model.roundCount, 30);
    std::vector<TemplateRound> rounds(
        15, TemplateRound{{{1, 14}, {2, 13}, {3, 12}, {4, 11}, {5, 10}, {6, 9}, {7, 8}}, {13, 14}});
    // Only the template's last round has 9 against 8 on lane index 6, so round 29 can be traced
    // back to it.
    rounds[14].games[6] = {9, 8};
    Document buffer = TemplateDocument(rounds);
    model.ParseScheduleTemplate(buffer);
    // The last round of the return half is the template's last round.
    EXPECT_EQ(model.firstShooters[engine::LaneRound(6, 29)], 9);
    EXPECT_EQ(model.opponents[engine::LaneRound(6, 29)], 8);
    EXPECT_EQ(model.byeTeams1[29], 13);
    EXPECT_EQ(model.byeTeams2[29], 14);
}

TEST(ParseScheduleTemplate, StoresTeamNumbersOutsideTheTournamentAsNoTeam) {
    TournamentModel model = ModelWithMode(5, false, 1);
    ASSERT_EQ(model.SelectScheduleTemplate(), "Fuenf Mannschaften.rtf");
    // One round: two lanes and one bye, then the other rounds are missing.
    Document buffer({"1", "1", "6", "0", "2", "-1", "99999999999", "abc", ""});
    // Round 1 reads 6 against 0 on lane 1, then -1 against 99999999999 on lane 2, and abc as the
    // bye. Six lies above the five teams, 0 and -1 lie below 1, the long number exceeds an int,
    // and abc is no number, so every slot ends as 0.
    model.ParseScheduleTemplate(buffer);
    EXPECT_EQ(model.firstShooters[engine::LaneRound(0, 0)], 0);
    EXPECT_EQ(model.opponents[engine::LaneRound(0, 0)], 0);
    EXPECT_EQ(model.firstShooters[engine::LaneRound(1, 0)], 0);
    EXPECT_EQ(model.opponents[engine::LaneRound(1, 0)], 0);
    EXPECT_EQ(model.byeTeams1[0], 0);
}

TEST(ParseScheduleTemplate, MissingTemplateReadsAsNoTeams) {
    TournamentModel model = ModelWithMode(8, false, 1);
    model.roundCount = 9; // left from an earlier mode with two byes
    model.laneCount = 4;
    model.byesPerRound = 2;
    model.firstShooters[engine::LaneRound(3, 8)] = 5;
    model.byeTeams2[8] = 6;
    ASSERT_EQ(model.SelectScheduleTemplate(), "");
    Document empty;
    // SelectScheduleTemplate finds no row for 8 teams with option 1 and keeps the counts 9, 4 and
    // 2. Parsing an empty document then clears the slots those counts cover, down to lane index 3
    // of round index 8 and its second bye.
    model.ParseScheduleTemplate(empty);
    EXPECT_EQ(model.firstShooters[engine::LaneRound(3, 8)], 0);
    EXPECT_EQ(model.byeTeams2[8], 0);
}

TEST(ParseScheduleTemplate, LeavesByeSlotsTheModeHasNoParagraphFor) {
    TournamentModel model = ModelWithMode(5, false, 1);
    ASSERT_EQ(model.SelectScheduleTemplate(), "Fuenf Mannschaften.rtf");
    // Five teams have one bye paragraph per round, so byeTeams2 keeps the 4 set here while
    // byeTeams1 takes 5.
    model.byeTeams2[0] = 4;
    Document buffer = TemplateDocument({{{{1, 2}, {3, 4}}, {5}}});
    model.ParseScheduleTemplate(buffer);
    EXPECT_EQ(model.byeTeams1[0], 5);
    EXPECT_EQ(model.byeTeams2[0], 4);

    TournamentModel noByes = ModelWithMode(6, false, 0);
    ASSERT_EQ(noByes.SelectScheduleTemplate(), "Sechs Mannschaften ohne Aussetzer.rtf");
    // With no byes, byeTeams1 keeps its 3. The opponent 6 on the last lane shows that the round
    // itself was read.
    noByes.byeTeams1[0] = 3;
    Document six = TemplateDocument({{{{1, 2}, {3, 4}, {5, 6}}, {}}});
    noByes.ParseScheduleTemplate(six);
    EXPECT_EQ(noByes.byeTeams1[0], 3);
    EXPECT_EQ(noByes.opponents[engine::LaneRound(2, 0)], 6);
}

TEST(ParseScheduleTemplate, CountsBeyondCapacityStopAtTheLastElement) {
    TournamentModel model;
    // A team count of 99 keeps 30 inside the tournament, so it is stored rather than read as no
    // team.
    model.teamCount = 99;
    model.roundCount = 99;
    model.laneCount = 99;
    model.byesPerRound = 2;
    // Every value is 30, the highest team number the arrays can name.
    Document buffer(std::vector<std::string>(20000, "30"));
    model.ParseScheduleTemplate(buffer);
    EXPECT_EQ(model.firstShooters[engine::kLaneRoundSize - 1], 30);
    EXPECT_EQ(model.opponents[engine::kLaneRoundSize - 1], 30);
    EXPECT_EQ(model.byeTeams2[engine::kMaxRounds - 1], 30);
}

TEST(ClearByeTeams, EmptiesBothSlotsOfEveryRound) {
    TournamentModel model;
    model.byeTeams1[0] = 3;
    model.byeTeams1[29] = 4;
    model.byeTeams2[15] = 5;
    // Must reach every round up to kMaxRounds in both arrays, index 29 included.
    model.ClearByeTeams();
    for (int r = 0; r < engine::kMaxRounds; ++r) {
        EXPECT_EQ(model.byeTeams1[r], 0);
        EXPECT_EQ(model.byeTeams2[r], 0);
    }
}

} // namespace
