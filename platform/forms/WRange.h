#pragma once

// A pair of character positions in a text, as a selection: from start up to, not including, end.
// An end of -1 reaches to the end of the text.
class WRange {
  public:
    WRange() = default;
    WRange(int start, int end) : start_(start), end_(end) {}

    int GetStart() const { return start_; }
    int GetEnd() const { return end_; }
    friend bool operator==(const WRange&, const WRange&) = default;

  private:
    int start_ = 0;
    int end_ = 0;
};
