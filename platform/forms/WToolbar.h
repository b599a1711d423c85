#pragma once

#include "WControl.h"

#include <QAction>
#include <QPointer>

#include <vector>

class WToolbarData;

// A tool bar (QToolBar) above a form's client area; it is not part of a dialog template. A click on
// a button raises the tool bar's ClickEvent with a WCommandEventData; when no handler takes it, the
// button list's command table runs the command.
class WToolbar : public WControl {
  public:
    ~WToolbar() override;

    // The parent must be a form. The rectangle is ignored: the bar spans the top of the form.
    bool Create(WWindow* parent, const WString& text = WString(), const WRect& rectangle = WRect(),
                unsigned style = platform::style::Visible) override;
    bool CreateFromResource(WWindow* parent, const WResourceID& id) override;

    // A button with a standard image index (0 cut, 1 copy, 2 paste, 6 new, 7 open, 8 save).
    void AddButton(int image, int commandId, const WString& toolTip, const WString& caption = WString());
    void AddSeparator();
    int GetButtonCount() const;
    // The button's action and its widget on the bar, or null.
    QAction* GetButtonAction(int commandId) const;
    QWidget* GetButtonWidget(int commandId) const;

    // The button list that runs the commands no ClickEvent handler took.
    void SetToolbarData(WToolbarData* data);

  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::Frame; }
    bool Accepts(const QWidget* widget) const override;
    void OnReleaseWidget() override;

  private:
    void ButtonClicked(int commandId);

    struct Button {
        int commandId;
        QPointer<QAction> action;
    };
    std::vector<Button> buttons_;
    WWeakPtr<WToolbarData> data_;
};
