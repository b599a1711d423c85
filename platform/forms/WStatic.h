#pragma once

#include "WControl.h"

// A static text (QLabel). With the Notify style it reports clicks as ClickEvent and double
// clicks as DoubleClickEvent.
class WStatic : public WControl {
  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::Label; }
    bool Accepts(const QWidget* widget) const override;
    bool FilterEvent(QObject* watched, QEvent* event) override;
};
