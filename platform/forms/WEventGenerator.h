#pragma once

#include "WEvents.h"
#include "WObject.h"

#include <type_traits>
#include <vector>

namespace platform::detail {

template <typename T> struct MemberClass;
template <typename C> struct MemberClass<bool (C::*)(WObject*, void*)> { using Type = C; };

// Calls the member function on the target when the target really is of its class.
template <auto Method> bool InvokeHandler(WObject* target, WObject* source, void* eventData) {
    using Class = typename MemberClass<decltype(Method)>::Type;
    static_assert(std::is_base_of_v<WObject, Class>, "a handler belongs to a class derived from WObject");
    auto* object = dynamic_cast<Class*>(target);
    if (object == nullptr)
        return false;
    return (object->*Method)(source, eventData);
}

} // namespace platform::detail

// A handler: a member function `bool Class::Name(WObject* source, void* eventData)` of a class
// derived from WObject, named as WHandler<&Class::Name>. It returns true when it handled the event.
struct WEventHandler {
    bool (*invoke)(WObject* target, WObject* source, void* eventData) = nullptr;
    friend bool operator==(const WEventHandler&, const WEventHandler&) = default;
};

template <auto Method> inline constexpr WEventHandler WHandler{&platform::detail::InvokeHandler<Method>};

// One entry of a static event table; a table ends with an entry whose event is NullEvent. A null
// target stands for the target given when the table is attached.
struct WEventTableEntry {
    // A constructor rather than an aggregate, so that "{NullEvent}" ends a table without warnings.
    constexpr WEventTableEntry(WEventID event = NullEvent, WEventHandler handler = {},
                               WObject* target = nullptr, void* userData = nullptr)
        : event(event), handler(handler), target(target), userData(userData) {}

    WEventID event;
    WEventHandler handler;
    WObject* target;
    void* userData;
};

// An object that raises events. Its handlers stay in one list sorted by event id; a handler attached
// later for an id is asked before the earlier ones, and the first that returns true ends the chain.
class WEventGenerator : public WObject {
  public:
    WEventGenerator() = default;
    ~WEventGenerator() override;

    void AddEventHandler(WEventID event, WObject* target, WEventHandler handler, void* userData = nullptr);
    // Removes the handler attached last with this event, target and handler; false when none is.
    bool RemoveEventHandler(WEventID event, WObject* target, WEventHandler handler);

    // Attach or detach a whole table, entry by entry in table order.
    void AddEventHandlers(const WEventTableEntry* table, WObject* target = nullptr);
    void RemoveEventHandlers(const WEventTableEntry* table, WObject* target = nullptr);

    // Asks the handlers of the event in list order, with this object as the source. Returns true when
    // one of them handled it. Handlers may attach or detach handlers or destroy this object: the walk
    // goes over the handlers attached when it began, skips those detached meanwhile and stops when
    // this object is gone.
    bool ProcessEvent(WEventID event, void* eventData = nullptr);

    int GetEventHandlerCount(WEventID event) const;

  private:
    struct Entry {
        WEventID event;
        WEventHandler handler;
        WObject* target;
        void* userData;
        unsigned long serial;
    };

    std::vector<Entry> handlers_;
    unsigned long nextSerial_ = 1;
};
