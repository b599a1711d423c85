#pragma once

#include "platform/base/WString.h"

// The rules of a game's two results: which text is a typed result, which lanes hold a game, the
// limit of a typed result, the plausibility of the pair and the walkover preset of a game whose
// team did not appear or was disqualified.
namespace engine {

class TournamentModel;

inline constexpr int kStockPointLimit = 54;

// True when the text is a typed result: digits, with blanks before and after them allowed. No sign,
// no decimal point, no letters.
bool IsResultNumber(const WString& text);

// True when lane k of round r names a team on at least one side. A lane of team 0 against team 0
// is no game: it is left empty and not asked for.
bool LaneHasGame(const TournamentModel& model, int lane, int round);

// True when the text reads as a value above the limit that is not the walkover code. Negative
// values, text without leading digits and empty text pass.
bool ExceedsStockPointLimit(const WString& text);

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

// True when neither side holds anything but 0 (or nothing at all). The round-results file holds 0
// against 0 for every game of a round not confirmed yet, so such a game counts as not entered:
// shown empty, it cannot pass as a draw unnoticed. A real 0:0 is typed again.
bool IsGameNotEntered(const GameTexts& stored);

} // namespace engine
