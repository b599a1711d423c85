#include "engine/ResultRules.h"

#include "engine/SpecialEvents.h"
#include "engine/TournamentModel.h"
#include "platform/base/RunTime.h"

#include <cstdlib>

namespace engine {

bool ExceedsStockPointLimit(const WString& text) {
    const int value = platform::TextToInt(text);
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
    if (PresetsWalkover(firstShooterClub))
        stored.opponent = walkover;
    if (PresetsWalkover(opponentClub))
        stored.firstShooter = walkover;
    if (stored.firstShooter == walkover && stored.opponent == walkover)
        return stored;
    if (stored.firstShooter == walkover)
        stored.opponent = "0";
    if (stored.opponent == walkover)
        stored.firstShooter = "0";
    return stored;
}

} // namespace engine
