/*
 * Free checks on the two result texts of a game that callers apply before results are stored or
 * counted. They cover whether a text is a typed number, whether a lane holds a game, the
 * stock-point limit and the plausibility of a pair, and the walkover preset. Walkover presets read
 * the club-name markers through PresetsWalkover.
 */
#include "engine/ResultRules.h"

#include "engine/SpecialEvents.h"
#include "engine/TournamentModel.h"
#include "platform/base/RunTime.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {

bool IsResultNumber(const WString& text) {
    const std::string& s = text.Std();
    const std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos)
        return false;
    // Only blanks are trimmed; a tab counts as a non-digit and makes the text fail.
    const std::size_t end = s.find_last_not_of(' ') + 1;
    // " 12 " passes; "1 2" fails because the inner blank lies between begin and end.
    return std::all_of(s.begin() + begin, s.begin() + end, [](char c) { return c >= '0' && c <= '9'; });
}

bool LaneHasGame(const TournamentModel& model, int lane, int round) {
    if (!HoldsLaneRound(lane, round))
        return false;
    const int index = LaneRound(lane, round);
    return model.firstShooters[index] != 0 || model.opponents[index] != 0;
}

bool ExceedsStockPointLimit(const WString& text) {
    const int value = platform::TextToInt(text);
    // Only the walkover code may exceed the limit; 55 fails when the limit is 54.
    return value > kStockPointLimit && value != kWalkoverCode;
}

bool IsImplausibleDifference(int firstShooterScore, int opponentScore) {
    if (firstShooterScore == kWalkoverCode || opponentScore == kWalkoverCode)
        return false;
    // In long long, so that saturated values cannot overflow the subtraction.
    const long long difference = static_cast<long long>(firstShooterScore) - opponentScore;
    return std::llabs(difference) > kStockPointLimit;
}

GameTexts ApplyWalkoverPreset(const WString& firstShooterClub, const WString& opponentClub,
                              GameTexts stored) {
    const WString walkover = WString::Format("%d", kWalkoverCode);
    // Club markers override whatever was stored, before the zero-fill below looks at the texts.
    if (PresetsWalkover(firstShooterClub))
        stored.opponent = walkover;
    if (PresetsWalkover(opponentClub))
        stored.firstShooter = walkover;
    // Two walkover codes are kept as they are; otherwise the side facing a walkover gets "0".
    if (stored.firstShooter == walkover && stored.opponent == walkover)
        return stored;
    if (stored.firstShooter == walkover)
        stored.opponent = "0";
    if (stored.opponent == walkover)
        stored.firstShooter = "0";
    return stored;
}

namespace {

bool ReadsAsNothingButZero(const WString& text) {
    const std::string& s = text.Std();
    // Empty text and text of only blanks or zeros such as " 00" count as zero; a tab does not.
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '0'; });
}

} // namespace

bool IsGameNotEntered(const GameTexts& stored) {
    return ReadsAsNothingButZero(stored.firstShooter) && ReadsAsNothingButZero(stored.opponent);
}

} // namespace engine
