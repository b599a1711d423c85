#pragma once

#include "WButton.h"

// A check box (QCheckBox) that toggles itself when clicked; ClickEvent comes after the toggle.
class WCheckBox : public WButton {
  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::CheckBox; }
    bool Accepts(const QWidget* widget) const override;
};
