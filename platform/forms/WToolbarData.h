#pragma once

#include "WEventGenerator.h"
#include "WResourceID.h"

class WToolbar;
class WWindow;

// One entry of a tool bar's command table, ended by an entry whose event is NullEvent.
template <typename C> struct WToolbarCommand {
    constexpr WToolbarCommand(WEventID event = NullEvent, WEventHandler<C> handler = {}, int commandId = 0)
        : event(event), handler(handler), commandId(commandId) {}

    WEventID event;
    WEventHandler<C> handler;
    int commandId;
};

// The button list of a tool bar: loads the buttons from a tool-bar resource and runs a button's
// command from the command table on the target window.
class WToolbarData : public WObject {
  public:
    WToolbarData() = default;
    template <typename C>
    WToolbarData(const WToolbarCommand<C>* table, std::type_identity_t<C>* target, WToolbar* toolbar) {
        Set<C>(table, target, toolbar);
    }
    ~WToolbarData() override;

    template <typename C>
    void Set(const WToolbarCommand<C>* table, std::type_identity_t<C>* target, WToolbar* toolbar) {
        table_ = table;
        object_ = target;
        find_ = &Find<C>;
        Attach(target, toolbar);
    }
    // Puts the resource's buttons on the tool bar, which must exist: button i gets command id 100 + i.
    bool Load(const WResourceID& resource);

    // Runs the ClickEvent handler of the command on the target, with the tool bar as the source.
    bool Dispatch(int commandId, void* eventData);

  private:
    using Invoke = bool (*)(void* object, WObject* source, void* eventData);

    // The ClickEvent handler of the command; the table was given as a table of C.
    template <typename C> static Invoke Find(const void* table, int commandId) {
        for (auto* entry = static_cast<const WToolbarCommand<C>*>(table); entry->event != NullEvent; ++entry)
            if (entry->event == ClickEvent && entry->commandId == commandId &&
                entry->handler.invoke != nullptr)
                return entry->handler.invoke;
        return nullptr;
    }

    void Attach(WWindow* target, WToolbar* toolbar);

    const void* table_ = nullptr;
    void* object_ = nullptr; // the target as the class of the table's handlers
    Invoke (*find_)(const void* table, int commandId) = nullptr;
    WWeakPtr<WWindow> target_;
    WWeakPtr<WToolbar> toolbar_;
};
