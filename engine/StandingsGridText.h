#pragma once

#include "engine/TournamentModel.h"
#include "platform/base/WString.h"

#include <array>
#include <vector>

namespace engine {

inline constexpr int kStandingsColumns = 7;

// A column width that a fill leaves as the grid has it.
inline constexpr int kKeepColumnWidth = -1;

using StandingsCells = std::array<WString, kStandingsColumns>;

// Which grid is written, and when: the main window sets everything on every fill; the result
// window sets the whole layout once when it opens and afterwards only titles and column 1.
enum class StandingsGridUse { MainWindowFill, ResultWindowSetUp, ResultWindowFill };

// What a window writes into its standings grid: titles and widths (pixels, or kKeepColumnWidth)
// of columns 0 to 6, and grid rows 0 to rows.size() - 1. Rows below are left untouched.
struct StandingsGridText {
    StandingsCells titles;
    std::array<int, kStandingsColumns> widths{};
    std::vector<StandingsCells> rows;
};

// The sum row of the result window's grid: grid row `row` gets `cells`; empty cells stay empty.
struct TotalsSumRow {
    int row = 0;
    StandingsCells cells;
};

// Titles, widths and, for a fill, one row per ranked team from the last ComputeStandings.
StandingsGridText StandingsGridTexts(const TournamentModel& model, StandingsGridUse use);

// The sums of all teams' totals in row teamCount + 1. Also sets model.totalGamePointsSum.
TotalsSumRow BuildTotalsSumRow(TournamentModel& model);

} // namespace engine
