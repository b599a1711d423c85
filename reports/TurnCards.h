#pragma once

#include "ReportFrame.h"

namespace reports {

inline constexpr int kTurnCardPageBottom = 7000;

// Height of a turn card with one row per round: title and head bands, the rows, the sum row.
constexpr int TurnCardHeight(int rows) {
    return 500 + (rows + 1) * 150;
}

// The turn cards ("Kehrkarten"): one card per team in start order, with a row for every round of the
// half; a card that would end below 7000 goes to the next page. Ends its document. False when the
// document could not be started.
bool PrintTurnCards(WCanvas& canvas, const engine::TournamentModel& model, CardHalf half);

} // namespace reports
