/*
 * Checks the bounded accessors of TournamentModel: counts cut to their arrays' capacity, team
 * numbers turned into array indices and club names, the bye slots of a round, and lane/round range
 * checks. Each test runs a table of cases, and SCOPED_TRACE names the failing case. Every case
 * builds a fresh model, except in ByesOf, where one model is shared and each case overwrites
 * byesPerRound before its second check.
 */
#include "engine/TournamentModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace {

// Each count is cut to its own array's capacity (30 teams, 30 rounds, 15 lanes) and never below 0.
TEST(CountsInUse, StayWithinTheCapacityOfTheirArrays) {
    struct Case {
        const char* name;
        int count;
        int teams;
        int rounds;
        int lanes;
    };
    const Case cases[] = {
        {"lowest int", INT_MIN, 0, 0, 0},
        {"negative", -1, 0, 0, 0},
        {"zero", 0, 0, 0, 0},
        {"inside every capacity", 7, 7, 7, 7},
        {"the lanes' capacity", 15, 15, 15, 15},
        {"one lane too many", 16, 16, 16, 15},
        {"the teams' capacity", 30, 30, 30, 15},
        {"one above", 31, 30, 30, 15},
        {"highest int", INT_MAX, 30, 30, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TournamentModel model;
        // One count goes into all three fields, so a single row checks all three clamps: 16 gives
        // teams 16, rounds 16, lanes 15.
        model.teamCount = c.count;
        model.roundCount = c.count;
        model.laneCount = c.count;
        EXPECT_EQ(model.TeamsInUse(), c.teams);
        EXPECT_EQ(model.RoundsInUse(), c.rounds);
        EXPECT_EQ(model.LanesInUse(), c.lanes);
    }
}

// A team number names a team only from 1 to the count in use; a count beyond the arrays names no
// team beyond them. The club name of a number that names no team is empty, however the arrays
// were filled.
TEST(TeamNumber, NamesOnlyTeamsInUseAndOnlyTheirClubs) {
    struct Case {
        const char* name;
        int teamCount;
        int teamNumber;
        // An index of -1 means the number names no team.
        int index;
    };
    const Case cases[] = {
        {"zero", 10, 0, -1},
        {"first", 10, 1, 0},
        {"last", 10, 10, 9},
        {"one after the last", 10, 11, -1},
        {"last the arrays hold, count 10", 10, 30, -1},
        {"above the arrays, count 10", 10, 31, -1},
        {"last of a full model", 30, 30, 29},
        {"above a full model", 30, 31, -1},
        {"negative", 10, -1, -1},
        {"lowest int", 10, INT_MIN, -1},
        {"highest int", 10, INT_MAX, -1},
        {"no teams", 0, 1, -1},
        {"negative count", -3, 1, -1},
        {"last the arrays hold", 40, 30, 29},
        {"above the capacity", 40, 31, -1},
        {"highest int above the capacity", INT_MAX, INT_MAX, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TournamentModel model;
        // All 30 club slots are filled, even those past teamCount. An empty name for an
        // out-of-range number must therefore come from the lookup's own check, not from an
        // unfilled slot.
        for (int t = 0; t < engine::kMaxTeams; ++t)
            model.clubNames[t] = WString::Format("Verein %d", t + 1);
        model.teamCount = c.teamCount;
        EXPECT_EQ(model.TeamIndexOf(c.teamNumber), c.index);
        // The expected name is built from the index: index 9 gives "Verein 10", and index -1 gives
        // an empty WString.
        EXPECT_EQ(model.ClubNameOf(c.teamNumber),
                  c.index < 0 ? WString() : WString::Format("Verein %d", c.index + 1));
    }
}

// Only the slots that the byes per round use name a team; a round outside the arrays has none.
TEST(ByesOf, ReadsTheSlotsTheByeCountUses) {
    struct Case {
        const char* name;
        int byes;
        int round;
        // A slot of 0 means no team.
        engine::RoundByes expected;
    };
    const Case cases[] = {
        {"no byes", 0, 4, {0, 0}},
        {"one bye", 1, 4, {3, 0}},
        {"two byes", 2, 4, {3, 5}},
        {"first round", 2, 0, {1, 2}},
        {"last round the arrays hold", 2, engine::kMaxRounds - 1, {7, 8}},
        {"a count no mode has", 3, 4, {0, 0}},
        {"negative count", -1, 4, {0, 0}},
        {"round before the first", 2, -1, {0, 0}},
        {"round after the arrays", 2, engine::kMaxRounds, {0, 0}},
        {"lowest int round", 1, INT_MIN, {0, 0}},
        {"highest int round", 1, INT_MAX, {0, 0}},
    };
    engine::TournamentModel model;
    // Every slot the cases do not set holds 9. A slot read by mistake shows up as 9 instead of the
    // expected 0.
    model.byeTeams1.fill(9);
    model.byeTeams2.fill(9);
    model.byeTeams1[0] = 1;
    model.byeTeams2[0] = 2;
    model.byeTeams1[4] = 3;
    model.byeTeams2[4] = 5;
    model.byeTeams1[engine::kMaxRounds - 1] = 7;
    model.byeTeams2[engine::kMaxRounds - 1] = 8;
    // The pair lets EXPECT_EQ compare and print the two slots without RoundByes needing an
    // operator== or a printer.
    const auto slots = [](const engine::RoundByes& byes) { return std::pair{byes.first, byes.second}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first call passes the bye count explicitly. The second call, after byesPerRound is
        // set, must give the same slots when reading the count from the model.
        EXPECT_EQ(slots(model.ByesOf(c.round, c.byes)), slots(c.expected));
        model.byesPerRound = c.byes;
        EXPECT_EQ(slots(model.ByesOf(c.round)), slots(c.expected)) << "by the mode's byes per round";
    }
}

TEST(ByesOf, IncludesOnlyTheTeamsInItsSlots) {
    const engine::RoundByes one{4, 0};
    EXPECT_TRUE(one.Includes(4));
    // Team 0 in an empty slot matches no team, although the slot holds 0.
    EXPECT_FALSE(one.Includes(0)) << "an empty slot names no team";
    EXPECT_FALSE(one.Includes(5));
    const engine::RoundByes two{4, 6};
    EXPECT_TRUE(two.Includes(4));
    EXPECT_TRUE(two.Includes(6));
    EXPECT_FALSE(two.Includes(5));
    EXPECT_FALSE(engine::RoundByes{}.Includes(0));
}

TEST(Holds, IndicesInsideTheArraysOnly) {
    struct Case {
        const char* name;
        int lane;
        int round;
        bool holds;
        bool roundHeld;
    };
    const Case cases[] = {
        {"first", 0, 0, true, true},
        {"last", engine::kMaxLanes - 1, engine::kMaxRounds - 1, true, true},
        {"lane past the end", engine::kMaxLanes, 0, false, true},
        {"round past the end", 0, engine::kMaxRounds, false, false},
        {"negative lane", -1, 0, false, true},
        {"negative round", 0, -1, false, false},
        {"lowest int", INT_MIN, INT_MIN, false, false},
    };
    // The round check ignores the lane: "lane past the end" still holds its round, while a bad
    // round fails both checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::HoldsLaneRound(c.lane, c.round), c.holds);
        EXPECT_EQ(engine::HoldsRound(c.round), c.roundHeld);
    }
}

} // namespace
