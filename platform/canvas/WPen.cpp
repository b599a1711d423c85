/*
 * Stores the colour, then clamps width and style before reporting whether both inputs were in
 * range.
 */
#include "WPen.h"

bool WPen::Create(const WColor& colour, int width, int style) {
    colour_ = colour;
    const bool widthValid = width >= 0;
    const bool styleValid = style >= Solid && style <= Null;
    width_ = width >= 1 ? width : 1;
    style_ = styleValid ? style : Solid;
    return widthValid && styleValid;
}
