#pragma once

#include <span>

namespace engine {

// A row key for team counts whose rows do not depend on the bye option (4 teams, odd counts).
inline constexpr int kAnyByeOption = -1;

// One row of the fixed mode table: the key (team count, out-and-return flag, bye option) and the
// schedule template's file name (UTF-8) with the counts the mode plays.
struct TournamentMode {
    int teamCount;
    bool outAndReturn;
    int byeOption; // 0, 2 or kAnyByeOption
    const char* fileName;
    int roundCount;
    int laneCount;
    int byesPerRound;
};

// The largest counts of the table: no mode has more teams or plays on more lanes.
inline constexpr int kMaxModeTeams = 15;
inline constexpr int kMaxModeLanes = 7;

// Whether the header asks for the bye option: an even count from six teams on plays either with
// every team in every round or with two teams sitting out.
bool OffersByeChoice(int teamCount);

// All 34 rows, by team count, then no byes before two byes, then single before out and return.
std::span<const TournamentMode> ModeTable();

// The row for the mode, or nullptr. The bye option must be exactly 0 or 2 for even counts from 6
// to 14 and is ignored for the other counts.
const TournamentMode* FindMode(int teamCount, bool outAndReturn, int byeOption);

} // namespace engine
