#pragma once

#include "WMenu.h"

class QPoint;
class WWindow;

// A context menu: the first popup of a menu resource. Before it opens it raises
// InitPopupMenuEvent (WPopupMenuEventData); highlighting one of its items raises its SelectEvent
// (WCommandEventData).
class WPopupMenu : public WMenu {
  public:
    WPopupMenu() = default;
    explicit WPopupMenu(const WResourceID& resource);

    bool Create(const WResourceID& resource);

    // Opens the menu at a point of the screen for a window; it does not wait for the choice.
    void Popup(WWindow* window, const QPoint& globalPosition);

  protected:
    void OnItemHighlighted(WMenuItem* item) override;
    bool RaisesInitOnShow() const override { return false; }
};
