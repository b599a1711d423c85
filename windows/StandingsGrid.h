#pragma once

#include "engine/StandingsGridText.h"

class WGrid;

// Writes the titles, the widths to change and the rows of a standings fill into a window's grid.
void WriteStandingsGrid(WGrid& grid, const engine::StandingsGridText& texts);
