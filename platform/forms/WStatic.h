#pragma once

#include "WControl.h"

// A static text (QLabel). With the Notify style it reports clicks as ClickEvent and double
// clicks as DoubleClickEvent.
class WStatic : public WControl {
  public:
    // Shows a text that is too wide for the control cut in the middle, so that its end stays
    // visible, with the whole text as the tool tip; a text that fits is shown whole, without one.
    void SetTextCutInMiddle(const WString& text);

  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::Label; }
    bool Accepts(const QWidget* widget) const override;
    bool FilterEvent(QObject* watched, QEvent* event) override;
};
