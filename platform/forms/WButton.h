#pragma once

#include "WControl.h"

// A button of any kind. A click by the user (mouse, Space, its mnemonic) raises ClickEvent;
// changing the check state by program raises nothing.
class WButton : public WControl {
  public:
    // Check boxes and option buttons.
    void SetChecked(bool checked = true);
    bool GetChecked() const;

  protected:
    void AttachWidget(QWidget* widget) override;
    // Runs before ClickEvent, when the button has taken its new state.
    virtual void OnUserClick() {}
};
