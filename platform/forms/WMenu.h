#pragma once

#include "Resources.h"
#include "WEventGenerator.h"
#include "WResourceID.h"
#include "platform/base/WString.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <memory>
#include <vector>

class QObject;
class QWidget;
class WMenuItem;

// A menu bar, a submenu or (as WPopupMenu) a context menu, built from a menu resource. A menu owns
// its submenus and items. A submenu raises SelectEvent whenever it is highlighted in the menu above
// it, by mouse or by keys, and InitPopupMenuEvent right before it opens.
class WMenu : public WEventGenerator {
  public:
    WMenu();
    // The menu bar of the resource, with the accelerator table of the same name.
    explicit WMenu(const WResourceID& resource);
    ~WMenu() override;

    // False when no menu resource has that name.
    bool Create(const WResourceID& resource);
    bool IsLoaded() const { return loaded_; }

    // The submenu at a position of this menu (separators and items count as positions), or null.
    WMenu* GetItemAt(int position) const;
    // The item at a position, or null for a submenu or a separator.
    WMenuItem* GetMenuItemAt(int position) const;
    // The item with the command id, searched in this menu and all its submenus.
    WMenuItem* FindItem(int commandId) const;
    int GetCount() const { return static_cast<int>(entries_.size()); }

    const WString& GetText() const { return text_; }
    bool IsEnabled() const;
    const platform::AcceleratorTable* GetAccelerators() const { return accelerators_; }

    // The Qt menu of a submenu or context menu, made now when it is first asked for; null for a menu
    // bar.
    QMenu* EnsureQMenu();
    // The Qt menu as it is: null while it is not made.
    QMenu* GetQMenu() const { return qmenu_.data(); }
    // The menu bar widget while the menu is attached to a form.
    QMenuBar* GetMenuBar() const { return menuBar_.data(); }
    QMenuBar* CreateMenuBar(QWidget* window);
    void ReleaseMenuBar();

  protected:
    // A submenu of parent, titled text.
    WMenu(WMenu* parent, const WString& text, bool enabled);
    // Loads the whole resource as a menu bar, or only its first popup as a context menu.
    bool Load(const WResourceID& resource, bool firstPopupOnly);
    // Adds the Qt actions of the entries to the QMenu; submenus make theirs on the way.
    void Populate();
    // Builds the entries that follow a Popup entry (or the top level) from position `index`.
    void Build(std::span<const platform::MenuEntry> entries, std::size_t& index, int depth);
    void Clear();
    // The submenu whose menu action this is, searched in this menu and its submenus.
    WMenu* SubmenuOfAction(const QAction* action) const;
    void RaiseSelect();
    // Called when one of this menu's own items is highlighted; context menus report it.
    virtual void OnItemHighlighted(WMenuItem*) {}
    // Submenus raise InitPopupMenuEvent when Qt opens them; a context menu raises it itself.
    virtual bool RaisesInitOnShow() const { return true; }

    struct Entry {
        std::unique_ptr<WMenu> submenu;
        std::unique_ptr<WMenuItem> item;
        bool separator = false;
    };

    std::vector<Entry> entries_;
    QPointer<QMenu> qmenu_;

  private:
    WString text_;
    bool enabled_ = true;
    bool loaded_ = false;
    WMenu* parentMenu_ = nullptr;
    const platform::AcceleratorTable* accelerators_ = nullptr;
    QPointer<QMenuBar> menuBar_;
    QObject* context_ = nullptr;
    // A submenu or context menu: it has a Qt menu, made when it is first asked for.
    bool hasQMenu_ = false;
};
