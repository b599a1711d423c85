#include "WEventGenerator.h"

#include <algorithm>

WEventGenerator::~WEventGenerator() = default;

void WEventGenerator::AddEventHandler(WEventID event, WObject* target, WEventHandler handler,
                                      void* userData) {
    if (handler.invoke == nullptr || event == NullEvent)
        return;
    // Before the first handler of the same id, so the newest is asked first.
    const auto position = std::lower_bound(handlers_.begin(), handlers_.end(), event,
                                           [](const Entry& entry, WEventID id) { return entry.event < id; });
    handlers_.insert(position, Entry{event, handler, target, userData, nextSerial_++});
}

bool WEventGenerator::RemoveEventHandler(WEventID event, WObject* target, WEventHandler handler) {
    const auto found = std::find_if(handlers_.begin(), handlers_.end(), [&](const Entry& entry) {
        return entry.event == event && entry.target == target && entry.handler == handler;
    });
    if (found == handlers_.end())
        return false;
    handlers_.erase(found);
    return true;
}

void WEventGenerator::AddEventHandlers(const WEventTableEntry* table, WObject* target) {
    for (const WEventTableEntry* entry = table; entry && entry->event != NullEvent; ++entry)
        AddEventHandler(entry->event, entry->target ? entry->target : target, entry->handler,
                        entry->userData);
}

void WEventGenerator::RemoveEventHandlers(const WEventTableEntry* table, WObject* target) {
    for (const WEventTableEntry* entry = table; entry && entry->event != NullEvent; ++entry)
        RemoveEventHandler(entry->event, entry->target ? entry->target : target, entry->handler);
}

bool WEventGenerator::ProcessEvent(WEventID event, void* eventData) {
    // The walk runs over a copy: handlers may change the list or delete this object.
    std::vector<Entry> chain;
    for (const Entry& entry : handlers_)
        if (entry.event == event)
            chain.push_back(entry);
    if (chain.empty())
        return false;

    const WObjectGuard self = Guard();
    for (const Entry& entry : chain) {
        const bool stillAttached = std::any_of(handlers_.begin(), handlers_.end(),
                                               [&](const Entry& e) { return e.serial == entry.serial; });
        if (!stillAttached)
            continue;
        if (entry.handler.invoke(entry.target, this, eventData))
            return true;
        if (!self.IsAlive())
            return false;
    }
    return false;
}

int WEventGenerator::GetEventHandlerCount(WEventID event) const {
    return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(),
                                          [&](const Entry& entry) { return entry.event == event; }));
}
