#pragma once

#include "DialogItems.h"
#include "WWindow.h"

#include <QPointer>

#include <vector>

class QRect;
class QVBoxLayout;
class WMenu;

// A form: a top-level window with an optional menu bar and tool bars above its client area, which
// holds the controls. A form made with a parent form stays a separate window owned by it.
class WForm : public WWindow {
  public:
    WForm();
    ~WForm() override;

    // The pre-creation hook of the program; the library's version always answers true.
    virtual bool Initialize() { return true; }

    // An empty form: rectangle.x/y is the position, width/height the client size, in pixels. No
    // defaults: the window bases add Create(parent), which a call with one argument would make
    // ambiguous.
    bool Create(WWindow* parent, const WString& text, const WRect& rectangle, unsigned style) override;
    // The form from its dialog template: the window with every dialog item, then CreateEvent, whose
    // handlers bind the control objects. Fails and changes nothing while the window exists or when no
    // template has that name.
    bool CreateFromResource(WWindow* parent, const WResourceID& id) override;
    // Destroys the owned forms first, then raises DestroyEvent and ends the window.
    bool Destroy() override;
    // The first Show of a form to be shown maximised shows it maximised.
    bool Show(bool show = true) override;

    // Posts the close request: CloseEvent follows once control is back in the message loop, as
    // it does for the close box and Alt+F4. Only a handler closes the window.
    void Close();
    // Centres the window on its parent form, or on the screen.
    void Center();
    // The window icon from an icon resource.
    bool SetIcon(const WResourceID& id);

    // Attaches the menu bar, with the accelerator table of the menu's name. Not owned.
    bool SetMenu(WMenu* menu);
    WMenu* GetMenu() const;
    // Takes the menu bar off the window and returns it.
    WMenu* DetachMenu();

    QWidget* ClientWidget() const override { return client_.data(); }
    QWidget* ItemWidget(int itemId) override;
    platform::DialogItems* Items() override { return &items_; }
    // Places a tool bar above the client area.
    bool AddToolbarWidget(QWidget* toolbar) override;
    // Destroys the form with this one.
    bool AdoptOwnedForm(WForm* form) override;

  protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;
    void OnReleaseWidget() override;
    // Builds the window and its items at a pixel rectangle (position, client size), then raises
    // CreateEvent.
    bool BuildAndCreate(WWindow* parent, const platform::DialogItem& form, const QRect& pixels,
                        std::span<const platform::DialogItem> items);

  private:
    void GrowForBar(QWidget* bar);
    void RequestHelpForFocus();

    QPointer<QWidget> client_;
    platform::DialogItems items_;
    QPointer<QVBoxLayout> layout_;
    WWeakPtr<WMenu> menu_;
    std::vector<WWeakPtr<WForm>> ownedForms_;
    bool showMaximized_ = false;
    bool shownOnce_ = false;
};
