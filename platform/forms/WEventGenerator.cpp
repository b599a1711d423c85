/*
 * Keeps a generator's handlers in one vector sorted by event id and calls them for an event. Add
 * puts each entry before the earlier ones of its id and gives it a fresh serial number.
 * ProcessEvent walks a copy of the matching entries, using serials to skip detached ones and a
 * guard to stop once the generator is deleted.
 */
#include "WEventGenerator.h"

#include <algorithm>

WEventGenerator::~WEventGenerator() = default;

void WEventGenerator::Add(WEventID event, WObject* target, void* object, Invoke invoke, void* userData) {
    // A null handler, NullEvent (the table terminator) or a null target is ignored without notice.
    if (invoke == nullptr || event == NullEvent || target == nullptr)
        return;
    // Before the first handler of the same id, so the newest is asked first.
    const auto position = std::lower_bound(handlers_.begin(), handlers_.end(), event,
                                           [](const Entry& entry, WEventID id) { return entry.event < id; });
    // Serials grow by one per attach, so a handler removed and attached again during a walk has a
    // new serial and its old copy is skipped.
    handlers_.insert(position, Entry{event, invoke, target, object, userData, nextSerial_++});
}

bool WEventGenerator::Remove(WEventID event, WObject* target, Invoke invoke) {
    // The list holds the newest handler of an id first, so the first match is the one attached
    // last.
    const auto found = std::find_if(handlers_.begin(), handlers_.end(), [&](const Entry& entry) {
        return entry.event == event && entry.target == target && entry.invoke == invoke;
    });
    if (found == handlers_.end())
        return false;
    handlers_.erase(found);
    return true;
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
        // Searching by serial rather than by handler lets the same handler appear twice without
        // confusion.
        const bool stillAttached = std::any_of(handlers_.begin(), handlers_.end(),
                                               [&](const Entry& e) { return e.serial == entry.serial; });
        if (!stillAttached)
            continue;
        if (entry.invoke(entry.object, this, eventData))
            return true;
        // Checked only after the handler returned false; the copy stays valid, but this object may
        // be gone.
        if (!self.IsAlive())
            return false;
    }
    return false;
}

int WEventGenerator::GetEventHandlerCount(WEventID event) const {
    return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(),
                                          [&](const Entry& entry) { return entry.event == event; }));
}
