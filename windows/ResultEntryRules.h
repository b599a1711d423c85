#pragma once

#include "engine/ResultRules.h"
#include "platform/base/WString.h"

namespace resultentry {

// What a result field shows: nothing for a side without a club name, else the stored text.
inline WString ShownResult(const WString& clubName, const WString& storedText) {
    return clubName.IsEmpty() ? WString() : storedText;
}

// What the two fields of a game show: nothing at all for a game not entered yet, so that "OK"
// asks for it, else each side as above.
inline engine::GameTexts ShownResults(const WString& firstShooterClub, const WString& opponentClub,
                                      const engine::GameTexts& stored) {
    if (engine::IsGameNotEntered(stored))
        return {};
    return {ShownResult(firstShooterClub, stored.firstShooter), ShownResult(opponentClub, stored.opponent)};
}

} // namespace resultentry
