/*
 * Loads only the first popup of a menu resource as a context menu. It raises InitPopupMenuEvent
 * before showing the menu and SelectEvent when an item is highlighted.
 */
#include "WPopupMenu.h"

#include "WMenuItem.h"
#include "WWindow.h"

#include <QMenu>
#include <QPoint>

WPopupMenu::WPopupMenu(const WResourceID& resource) {
    Create(resource);
}

bool WPopupMenu::Create(const WResourceID& resource) {
    return Load(resource, true);
}

void WPopupMenu::Popup(WWindow* window, const QPoint& globalPosition) {
    if (EnsureQMenu() == nullptr)
        return;
    WPopupMenuEventData data{this, window};
    // A handler may destroy this menu, so the guard is checked before the menu is touched again.
    const WObjectGuard self = Guard();
    ProcessEvent(InitPopupMenuEvent, &data);
    if (self.IsAlive() && GetQMenu() != nullptr)
        GetQMenu()->popup(globalPosition);
}

void WPopupMenu::OnItemHighlighted(WMenuItem* item) {
    WCommandEventData data{item->GetCommandId(), item, this};
    ProcessEvent(SelectEvent, &data);
}
