#pragma once

#include "WForm.h"

// A modeless dialog: a form whose keyboard navigation is a dialog's. Enter clicks the command
// button with the focus, or else the default button (WCommandButton::SetHighlight).
class WModelessDialog : public WForm {
  public:
    WModelessDialog() = default;

    bool Destroy() override { return WForm::Destroy(); }

  protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;
};
