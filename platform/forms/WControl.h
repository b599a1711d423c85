#pragma once

#include "WWindow.h"

// A control: a child window of a form, made by Create or bound to its dialog item by
// CreateFromResource.
class WControl : public WWindow {
  public:
    bool Create(WWindow* parent, const WString& text = WString(), const WRect& rectangle = WRect(),
                unsigned style = platform::style::Visible) override;
    bool CreateFromResource(WWindow* parent, const WResourceID& id) override;

    void SetText(const WString& text) override;
    void SetFont(const WFont& font) override;

    // Keeps the control as large as its text; a wrapping label keeps its rectangle and wraps its text
    // inside it, so that it never runs over the controls below it.
    // A hidden control takes its size when it is shown; its rectangle answers that size before.
    void SetAutoSize(bool autoSize = true);

    // An explicit size replaces a size still owed to the text.
    void SetRectangle(const WRect& rectangle) override;
    WRect GetRectangle() const override;

  protected:
    virtual platform::ControlKind Kind() const = 0;
    // Whether a dialog item's widget is of this control's kind.
    virtual bool Accepts(const QWidget* widget) const = 0;
    bool FilterEvent(QObject* watched, QEvent* event) override;
    void FitToText();

  private:
    void FitIfOwed();
    // The size its text asks for, measured without changing the control.
    QSize FittedSize() const;

    bool autoSize_ = false;
    // Measuring text is the dearest part of building the main window, and most of its labels sit
    // on hidden panels; theirs waits until it can be seen.
    bool fitOwed_ = false;
};
