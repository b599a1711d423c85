/*
 * Two checks for result entry: whether a typed result is a plain number, and whether a lane holds
 * a game in a given round.
 */
#include "windows/ResultEntryRules.h"

#include <algorithm>
#include <string>

namespace resultentry {

bool IsResultNumber(const WString& text) {
    const std::string& s = text.Std();
    const std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos)
        return false;
    const std::size_t end = s.find_last_not_of(' ') + 1;
    // Only spaces are trimmed. " 12 " passes, while "", "   ", "1 2" and "-3" fail.
    return std::all_of(s.begin() + begin, s.begin() + end, [](char c) { return c >= '0' && c <= '9'; });
}

bool LaneHasGame(const engine::TournamentModel& model, int lane, int round) {
    // An out-of-range lane or round returns false before the arrays are indexed.
    if (!engine::HoldsLaneRound(lane, round))
        return false;
    const int index = engine::LaneRound(lane, round);
    return model.firstShooters[index] != 0 || model.opponents[index] != 0;
}

} // namespace resultentry
