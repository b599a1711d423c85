/*
 * Copies a prepared standings text into a grid: titles and widths column by column, then the cells
 * row by row from row 0.
 */
#include "windows/StandingsGrid.h"

#include "platform/forms/WGrid.h"

void WriteStandingsGrid(WGrid& grid, const engine::StandingsGridText& texts) {
    for (int column = 0; column < engine::kStandingsColumns; ++column) {
        grid.SetColumnTitle(column, texts.titles[column]);
        // A width equal to kKeepColumnWidth leaves that column's current width alone.
        if (texts.widths[column] != engine::kKeepColumnWidth)
            grid.SetColumnWidth(column, texts.widths[column]);
    }
    for (int row = 0; row < static_cast<int>(texts.rows.size()); ++row)
        for (int column = 0; column < engine::kStandingsColumns; ++column)
            grid.SetCellText(row, column, texts.rows[row][column]);
}
