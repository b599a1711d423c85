#pragma once

#include "Resources.h"
#include "WEventGenerator.h"
#include "WFont.h"
#include "WResourceID.h"
#include "platform/base/WString.h"

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

class QEvent;
class QObject;
class QPoint;
class WForm;
class WPopupMenu;
class WWindow;

// A rectangle in pixels: left, top, width, height.
struct WRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WRect&, const WRect&) = default;
};

namespace platform {

class DialogItems;
struct WaitingItem;

// Context help: InvokeHelp and F1 end here when no HelpEvent handler took the request. Without a
// handler of its own the library shows the topic of the help file as a pop-up at the control.
using HelpPopupHandler = void (*)(WWindow* control, int contextId);
void SetHelpPopupHandler(HelpPopupHandler handler); // null: the library's pop-up
HelpPopupHandler GetHelpPopupHandler();

} // namespace platform

// A window: a form or a control. The object exists apart from its window; Create or
// CreateFromResource makes the window, Destroy ends it, and the object may create it again.
class WWindow : public WEventGenerator {
  public:
    WWindow();
    // Ends the window without raising DestroyEvent: the handlers belong to classes already gone.
    ~WWindow() override;

    // Makes the window as a child of parent (a form puts its controls in its client area), with a
    // rectangle in pixels and style flags of platform::style.
    virtual bool Create(WWindow* parent, const WString& text = WString(), const WRect& rectangle = WRect(),
                        unsigned style = platform::style::Visible);
    // A form: the window from the dialog template of that name. A control: binds the object to the
    // dialog item with that number in parent's window.
    virtual bool CreateFromResource(WWindow* parent, const WResourceID& id);
    // Raises DestroyEvent while the window still exists, then ends it. True when it was destroyed;
    // false when there was no window or its destruction is already running.
    virtual bool Destroy();

    bool IsCreated() const { return !widget_.isNull() || waitingIn_ != nullptr; }
    // The Qt widget of the window (for a form, its top-level window), built now when the window is
    // a hidden dialog item its form has not built yet; null when there is no window.
    QWidget* EnsureWidget();
    // The widget as it is: null for a control whose item waits.
    QWidget* GetWidget() const { return widget_.data(); }
    WWindow* GetParent() const { return parent_.Get(); }
    int GetID() const { return id_; }
    unsigned GetStyle() const { return style_; }

    // Returns whether the window was visible before.
    virtual bool Show(bool show = true);
    bool IsVisible() const;
    // Returns whether the window was enabled before.
    bool Enable(bool enable = true);
    bool IsEnabled() const;

    virtual WString GetText() const;
    virtual void SetText(const WString& text);
    virtual void SetFont(const WFont& font);
    const WFont& GetFont() const { return font_; }
    void SetForeColor(const WColor& color);
    void SetBackColor(const WColor& color);

    bool SetFocus();
    bool HasFocus() const;

    // Pixels, relative to the parent's client area (a form: to the screen).
    void Move(int x, int y);
    void Move(int x, int y, int width, int height);
    virtual void SetRectangle(const WRect& rectangle);
    virtual WRect GetRectangle() const;

    void SetName(const WString& name);
    const WString& GetName() const { return name_; }
    void SetToolTip(const WString& text);
    WString GetToolTip() const;

    // Keeps a form above all other windows; a control goes to the top of its siblings.
    void SetTopmost(bool topmost = true);
    // A control goes to the top of its siblings; a form also becomes the active window, and an open
    // menu closes, as it does on Windows when another window takes the activation.
    void BringToTop();
    // Repaints the window at once.
    void Update(bool eraseBackground = true);

    // The context menu of the window (not owned; may be shared by several windows). A right click or
    // the menu key raises the menu's InitPopupMenuEvent and opens it.
    virtual void SetPopupMenu(WPopupMenu* menu);
    WPopupMenu* GetPopupMenu() const;

    void SetHelpContextID(int contextId) { helpContextId_ = contextId; }
    int GetHelpContextID() const { return helpContextId_; }
    // Asks for the window's help topic: HelpEvent of the window, then of its form; when no handler
    // takes it, the help pop-up.
    void InvokeHelp();

    // Only a form holds tool bars and owns the forms made with it as parent; every other window
    // answers false to both.
    virtual bool AddToolbarWidget(QWidget* toolbar);
    virtual bool AdoptOwnedForm(WForm* form);

    // The keyboard navigation chain: Tab walks it forward, Shift+Tab back, over the windows that are
    // visible, enabled and tab stops.
    static void SetTabOrder(std::initializer_list<WWindow*> chain);
    static void SetTabOrder(std::span<WWindow* const> chain);
    // Whether Tab stops at the window (the template's tab-stop style).
    void SetTabStop(bool tabStop = true);
    // Tab and Shift+Tab in one of these windows go round these windows only, over the ones that are
    // visible and enabled, tab stops or not: a panel of its own inside a larger window. A later
    // cycle takes a window out of the one it was in before. Only the cycle of the panel in use
    // holds, the one set or entered by the focus last in its form: Tab in a window of another one
    // goes to the first member of the panel in use that can take the focus (Shift+Tab to its
    // last), or along the tab chain when none can.
    static void SetTabCycle(std::initializer_list<WWindow*> cycle);
    static void SetTabCycle(std::span<WWindow* const> cycle);

    static WWindow* GetActiveWindow();
    // The window object of a widget or of the nearest of its parents that has one.
    static WWindow* FromWidget(const QWidget* widget);

    // The widget that holds child windows (a form: its client area).
    virtual QWidget* ClientWidget() const { return widget_.data(); }
    // The widget built for the dialog item with this id in the client area, or nullptr; a hidden
    // item is built now. Only forms are built from templates, so only they have items.
    virtual QWidget* ItemWidget(int itemId);
    // The dialog items of the client area; null for windows without a template.
    virtual platform::DialogItems* Items() { return nullptr; }

    // For the dialog items that hold the object's waiting item. The item is gone unbuilt: the object
    // has no window.
    void LoseWaitingItem();
    // The item's widget is built: the object takes it with what it kept. Returns the focus widget
    // that the widget follows in the last tab chain the object was given, or null.
    QWidget* TakeBuiltItem(QWidget* widget);

  protected:
    // Bound to a hidden dialog item whose widget is not built yet: the item as it will be built.
    // Null once the widget exists.
    const platform::WaitingItem* Waiting() const;
    // Binds the object to a hidden dialog item that its form builds when the object first needs it.
    bool BindToWaitingItem(WWindow* parent, int id, platform::ControlKind kind);

    // What the object answers while it has no widget and what it was set meanwhile: a waiting item
    // starts from its template (null: from nothing), and once its widget is built it takes it all.
    // A control with settings of its own keeps them beside these.
    virtual void StartKept(const platform::WaitingItem* waiting);
    virtual void ApplyKept();
    // Keeps one setting of a struct of optional settings; returns it alone, to be applied.
    template <typename Settings, typename T>
    static Settings KeepOne(Settings& kept, std::optional<T> Settings::*setting, const T& value) {
        kept.*setting = value;
        Settings change;
        change.*setting = value;
        return change;
    }

    // The widget that takes the keyboard focus and sits in the tab chain.
    virtual QWidget* FocusWidget() const { return widget_.data(); }

    // Makes this object the owner of widget: events reach FilterEvent, signals are connected by
    // AttachWidget, and ending the object ends the widget.
    void AdoptWidget(QWidget* widget, WWindow* parent, int id);
    // Connects the widget's signals; one place per kind of control.
    virtual void AttachWidget(QWidget* widget);
    // Events of the widget (and of a scroll area's viewport); true stops the event.
    virtual bool FilterEvent(QObject* watched, QEvent* event);
    // Called while the window still exists, right before it is released.
    virtual void OnReleaseWidget() {}
    // Ends the widget: no more events, hidden at once, deleted when Qt is back in its event loop (a
    // handler may be running inside one of its signals).
    void ReleaseWidget();
    // Raises DestroyEvent and releases the widget; forms destroy their owned windows before.
    bool DestroyWindow();

    // The object whose signal connections and event filter serve this window; deleting it cuts them.
    QObject* Bridge() const { return bridge_; }
    bool IsDestroying() const { return destroying_; }
    void ShowPopupMenuAt(const QPoint& globalPosition);

  private:
    friend class WWindowBridge;

    // Settings that need no widget: set on the widget when there is one, else taken when it is built.
    struct Settings {
        bool font = false; // font_ was set
        std::optional<WString> toolTip;
        std::optional<WColor> foreColor;
        std::optional<WColor> backColor;
        std::optional<bool> tabStop;
    };
    void Apply(const Settings& change);
    QWidget* ChainedTabPredecessor() const;

    QPointer<QWidget> widget_;
    // The items of the form that will build the widget; the form unbinds the object before it goes.
    platform::DialogItems* waitingIn_ = nullptr;
    // Without a widget: the answers of the template, and what was set.
    struct Kept {
        WString text;
        WRect rectangle;
        bool enabled = false;
        Settings settings;
        // The window it follows in the last tab chain it was given.
        WWeakPtr<WWindow> tabAfter;
    };
    Kept kept_;
    // Moves the focus along the window's tab cycle; false when it is in none.
    bool FocusAlongTabCycle(bool forward);
    std::shared_ptr<std::vector<WWeakPtr<WWindow>>> tabCycle_;
    // A form: the cycle of the panel in use.
    std::weak_ptr<std::vector<WWeakPtr<WWindow>>> latestTabCycle_;
    WWeakPtr<WWindow> parent_;
    QObject* bridge_ = nullptr;
    WWeakPtr<WPopupMenu> popupMenu_;
    int id_ = 0;
    unsigned style_ = 0;
    int helpContextId_ = 0;
    bool destroying_ = false;
    WString name_;
    WFont font_;
};
