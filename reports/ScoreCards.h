#pragma once

#include "ReportFrame.h"

namespace reports {

inline constexpr int kScoreCardsPerPage = 4;
inline constexpr int kScoreCardPitch = 1550;

// The score cards ("Wertungskarten"): one card per game of the rounds of the half, in round order
// and within a round in lane order, four to a page, in the canvas's default font. Ends its document.
// False when the document could not be started.
bool PrintScoreCards(WCanvas& canvas, const engine::TournamentModel& model, CardHalf half);

} // namespace reports
