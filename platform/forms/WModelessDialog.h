#pragma once

#include "WForm.h"

#include <initializer_list>
#include <utility>
#include <vector>

class WCommandButton;

// A modeless dialog: a form whose keyboard navigation is a dialog's. Enter clicks the command
// button with the focus, or else the default button (WCommandButton::SetHighlight).
class WModelessDialog : public WForm {
  public:
    WModelessDialog() = default;

    bool Destroy() override { return WForm::Destroy(); }

    // Enter in one of these windows clicks this button, never the default button: the "ok" of a
    // panel inside the dialog. While the button is hidden or disabled Enter there does nothing. A
    // later call for a window replaces its button.
    void SetEnterButton(std::initializer_list<WWindow*> windows, WCommandButton* button);

  protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

  private:
    std::vector<std::pair<WWeakPtr<WWindow>, WWeakPtr<WCommandButton>>> enterButtons_;
};
