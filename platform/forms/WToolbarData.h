#pragma once

#include "WEventGenerator.h"
#include "WResourceID.h"

class WToolbar;
class WWindow;

// One entry of a tool bar's command table, ended by an entry whose event is NullEvent.
struct WToolbarCommand {
    constexpr WToolbarCommand(WEventID event = NullEvent, WEventHandler handler = {}, int commandId = 0)
        : event(event), handler(handler), commandId(commandId) {}

    WEventID event;
    WEventHandler handler;
    int commandId;
};

// The button list of a tool bar: loads the buttons from a tool-bar resource and runs a button's
// command from the command table on the target window.
class WToolbarData : public WObject {
  public:
    WToolbarData() = default;
    WToolbarData(const WToolbarCommand* table, WWindow* target, WToolbar* toolbar);
    ~WToolbarData() override;

    void Set(const WToolbarCommand* table, WWindow* target, WToolbar* toolbar);
    // Puts the resource's buttons on the tool bar, which must exist: button i gets command id 100 + i.
    bool Load(const WResourceID& resource);

    // Runs the ClickEvent handler of the command on the target, with the tool bar as the source.
    bool Dispatch(int commandId, void* eventData);

  private:
    const WToolbarCommand* table_ = nullptr;
    WWeakPtr<WWindow> target_;
    WWeakPtr<WToolbar> toolbar_;
};
