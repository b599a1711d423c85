#pragma once

#include "engine/TournamentModel.h"
#include "platform/base/FontDescription.h"
#include "platform/base/WString.h"
#include "platform/canvas/WCanvas.h"
#include "platform/canvas/WPen.h"

// What every printed report shares: document start, pens, fonts and the guarded look-ups into the
// model, whose counts and team numbers may come from any data file.
namespace reports {

// Which rounds a card print covers: all, or one half of an out-and-return tournament.
enum class CardHalf { All = 0, First = 1, Second = 2 };

struct RoundRange {
    int first = 0;
    int count = 0;
};

// The halves split at the rounds in use / 2.
RoundRange RoundsOf(CardHalf half, const engine::TournamentModel& model);

// Black and solid, 10 and 5 device units wide.
inline constexpr int kThickPenWidth = 10;
WPen ThickPen();
WPen ThinPen();

// Where a text must end that a thick vertical line at x follows: the line's left edge.
constexpr int BeforeThickLine(int x) {
    return x - kThickPenWidth / 2;
}

platform::FontDescription Font(const char* description);

// Starts the document and its first page; false when either cannot be started.
bool StartReport(WCanvas& canvas, const char* documentName);

// The start-number text of a 1-based team number; empty for a number that names no team (outside
// 1 to teamCount).
WString StartNumberTextOf(const engine::TournamentModel& model, int teamNumber);

} // namespace reports
