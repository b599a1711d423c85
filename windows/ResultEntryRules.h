#pragma once

#include "engine/TournamentModel.h"
#include "platform/base/WString.h"

// The window-free rules of the result entry window: the limit of a typed result, the plausibility
// of a game's two results, the walkover preset of a shown game and which lanes hold a game.
namespace resultentry {

inline constexpr int kStockPointLimit = 54;

// True when the text reads as a value above the limit that is not the walkover code. Negative
// values, text without leading digits and empty text pass.
bool ExceedsStockPointLimit(const WString& text);

// True when the text is a typed result: digits, with blanks before and after them allowed. No sign,
// no decimal point, no letters.
bool IsResultNumber(const WString& text);

// True when the two results of a game differ by more than the limit. A game with the walkover code
// on a side is a walkover, whatever the other side holds.
bool IsImplausibleDifference(int firstShooterScore, int opponentScore);

// The stored result texts of one game.
struct GameTexts {
    WString firstShooter;
    WString opponent;
    friend bool operator==(const GameTexts&, const GameTexts&) = default;
};

// The stored texts after the walkover preset: a team marked as not appeared or disqualified gives
// the other side the walkover code, and a walkover code on one side gives the other side 0 unless
// both hold it.
GameTexts ApplyWalkoverPreset(const WString& firstShooterClub, const WString& opponentClub, GameTexts stored);

// What a result field shows: nothing for a side without a club name, else the stored text.
inline WString ShownResult(const WString& clubName, const WString& storedText) {
    return clubName.IsEmpty() ? WString() : storedText;
}

// The club name of a 1-based team number; empty for 0 and for numbers outside the model.
WString ClubNameOf(const engine::TournamentModel& model, int teamNumber);

// True when lane k of round r names a team on at least one side. A lane of team 0 against team 0
// is no game: it is left empty and not asked for.
bool LaneHasGame(const engine::TournamentModel& model, int lane, int round);

} // namespace resultentry
