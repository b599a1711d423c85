#pragma once

#include "WControl.h"

// A group box (QGroupBox) with its title. It only draws: clicks go to the controls it encloses.
class WGroupBox : public WControl {
  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::GroupBox; }
    bool Accepts(const QWidget* widget) const override;
};
