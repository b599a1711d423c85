#include "engine/TournamentModel.h"

#include <gtest/gtest.h>

#include <climits>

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
        model.teamCount = c.count;
        model.roundCount = c.count;
        model.laneCount = c.count;
        EXPECT_EQ(model.TeamsInUse(), c.teams);
        EXPECT_EQ(model.RoundsInUse(), c.rounds);
        EXPECT_EQ(model.LanesInUse(), c.lanes);
    }
}

} // namespace
