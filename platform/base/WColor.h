#pragma once

// A colour by red, green and blue.
class WColor {
  public:
    WColor() = default;
    WColor(int red, int green, int blue) : red_(red), green_(green), blue_(blue) {}
    int Red() const { return red_; }
    int Green() const { return green_; }
    int Blue() const { return blue_; }

  private:
    int red_ = 0, green_ = 0, blue_ = 0;
};
