#pragma once

#include <QIcon>

class QPainter;

namespace platform {

// Draws a picture on a square of the given number of units; the painter is scaled to the image.
using IconPainter = void (*)(QPainter& painter);

// The icon drawn at 16, 24, 32 and 48 pixels; each painter is drawn once per run.
QIcon PaintedIcon(IconPainter paint, int units);

// The standard tool-bar images: 0 cut, 1 copy, 2 paste, 6 new, 7 open, 8 save, drawn on 16 units.
// Any other index gives a null icon.
QIcon StandardToolbarIcon(int imageIndex);

} // namespace platform
