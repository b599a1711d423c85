#pragma once

#include "platform/base/WColor.h"

// A pen by colour, width in device units and Windows pen style (0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 none). Until Create it is the device's default: black, solid, 1 unit.
class WPen {
  public:
    static constexpr int Solid = 0;
    static constexpr int Dash = 1;
    static constexpr int Dot = 2;
    static constexpr int DashDot = 3;
    static constexpr int DashDotDot = 4;
    static constexpr int Null = 5;

    WPen() = default;
    WPen(const WColor& colour, int width, int style = Solid) { Create(colour, width, style); }

    // Width 0 (as on Windows) and below draws one device unit wide; an unknown style draws solid.
    // Returns false for a negative width or an unknown style, having made the pen all the same.
    bool Create(const WColor& colour, int width, int style = Solid);

    const WColor& Colour() const { return colour_; }
    int Width() const { return width_; }
    int Style() const { return style_; }

  private:
    WColor colour_;
    int width_ = 1;
    int style_ = Solid;
};
