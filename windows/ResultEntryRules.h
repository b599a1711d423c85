#pragma once

#include "engine/TournamentModel.h"
#include "platform/base/WString.h"

// What the result entry window takes as a typed result, what a result field shows and which lanes
// hold a game.
namespace resultentry {

// True when the text is a typed result: digits, with blanks before and after them allowed. No sign,
// no decimal point, no letters.
bool IsResultNumber(const WString& text);

// What a result field shows: nothing for a side without a club name, else the stored text.
inline WString ShownResult(const WString& clubName, const WString& storedText) {
    return clubName.IsEmpty() ? WString() : storedText;
}

// True when lane k of round r names a team on at least one side. A lane of team 0 against team 0
// is no game: it is left empty and not asked for.
bool LaneHasGame(const engine::TournamentModel& model, int lane, int round);

} // namespace resultentry
