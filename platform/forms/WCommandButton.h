#pragma once

#include "WButton.h"

// A push button (QPushButton).
class WCommandButton : public WButton {
  public:
    // Makes the button the default button, which Enter clicks in a dialog.
    void SetHighlight(bool highlight = true);
    bool GetHighlight() const;

  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::CommandButton; }
    bool Accepts(const QWidget* widget) const override;
};
