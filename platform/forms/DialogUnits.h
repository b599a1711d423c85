#pragma once

#include <QRect>

namespace platform {

// Dialog units to pixels: x px = du * 6 / 4 and y px = du * 13 / 8 (the base units of
// "8.MS Sans Serif" at 96 dpi), times logical dpi / 96, each value rounded half away from zero as
// Windows' MulDiv does. Positions and sizes convert alike.
int DialogUnitsToPixelsX(int dialogUnits, int logicalDpi);
int DialogUnitsToPixelsY(int dialogUnits, int logicalDpi);
QRect DialogRectToPixels(int x, int y, int width, int height, int logicalDpi);
// A dialog item's rectangle in its window's client area: an item whose top lies above the client
// area starts at its top edge, its bottom where the template puts it, so that its first line shows.
QRect ItemRectToPixels(int x, int y, int width, int height, int logicalDpi);

// The primary screen's logical dpi, rounded; 96 without a screen.
int ScreenLogicalDpi();

} // namespace platform
