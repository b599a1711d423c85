#pragma once

#include "WControl.h"

// A drawn frame (QFrame); etched with the Etched style. It takes no clicks.
class WFrame : public WControl {
  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::Frame; }
    bool Accepts(const QWidget* widget) const override;
};
