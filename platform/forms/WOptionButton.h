#pragma once

#include "WButton.h"

// An option button (QRadioButton without Qt's auto-exclusion). A click checks it and unchecks the
// other option buttons of its group: the controls from the last one with the Group style before it
// up to the next one with that style, in creation order. SetChecked changes only this button.
class WOptionButton : public WButton {
  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::OptionButton; }
    bool Accepts(const QWidget* widget) const override;
    void OnUserClick() override;
};
