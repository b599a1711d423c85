#pragma once

#include "WEvents.h"
#include "WObject.h"

#include <type_traits>
#include <vector>

namespace platform::detail {

template <typename T> struct MemberClass;
template <typename C> struct MemberClass<bool (C::*)(WObject*, void*)> { using Type = C; };

// The object is the target that AddEventHandler took as a Class*, so it is one.
template <auto Method> bool InvokeHandler(void* object, WObject* source, void* eventData) {
    using Class = typename MemberClass<decltype(Method)>::Type;
    return (static_cast<Class*>(object)->*Method)(source, eventData);
}

} // namespace platform::detail

// A handler of class C: a member function `bool C::Name(WObject* source, void* eventData)`, named as
// WHandler<&C::Name>. It returns true when it handled the event. It can only be attached to a target
// that is a C, so a handler wired to the wrong class does not compile.
template <typename C> struct WEventHandler {
    bool (*invoke)(void* object, WObject* source, void* eventData) = nullptr;
    friend bool operator==(const WEventHandler&, const WEventHandler&) = default;
};

template <auto Method>
inline constexpr WEventHandler<typename platform::detail::MemberClass<decltype(Method)>::Type> WHandler{
    &platform::detail::InvokeHandler<Method>};

// One entry of a static event table of handlers of class C; a table ends with an entry whose event is
// NullEvent. A null target stands for the target given when the table is attached.
template <typename C> struct WEventTableEntry {
    // A constructor rather than an aggregate, so that "{NullEvent}" ends a table without warnings.
    constexpr WEventTableEntry(WEventID event = NullEvent, WEventHandler<C> handler = {}, C* target = nullptr,
                               void* userData = nullptr)
        : event(event), handler(handler), target(target), userData(userData) {}

    WEventID event;
    WEventHandler<C> handler;
    C* target;
    void* userData;
};

// An object that raises events. Its handlers stay in one list sorted by event id; a handler attached
// later for an id is asked before the earlier ones, and the first that returns true ends the chain.
class WEventGenerator : public WObject {
  public:
    WEventGenerator() = default;
    ~WEventGenerator() override;

    template <typename C>
    void AddEventHandler(WEventID event, std::type_identity_t<C>* target, WEventHandler<C> handler,
                         void* userData = nullptr) {
        Add(event, target, target, handler.invoke, userData);
    }
    // Removes the handler attached last with this event, target and handler; false when none is.
    template <typename C>
    bool RemoveEventHandler(WEventID event, std::type_identity_t<C>* target, WEventHandler<C> handler) {
        return Remove(event, target, handler.invoke);
    }

    // Attach or detach a whole table, entry by entry in table order.
    template <typename C>
    void AddEventHandlers(const WEventTableEntry<C>* table, std::type_identity_t<C>* target = nullptr) {
        for (const WEventTableEntry<C>* entry = table; entry && entry->event != NullEvent; ++entry)
            AddEventHandler<C>(entry->event, entry->target ? entry->target : target, entry->handler,
                               entry->userData);
    }
    template <typename C>
    void RemoveEventHandlers(const WEventTableEntry<C>* table, std::type_identity_t<C>* target = nullptr) {
        for (const WEventTableEntry<C>* entry = table; entry && entry->event != NullEvent; ++entry)
            RemoveEventHandler<C>(entry->event, entry->target ? entry->target : target, entry->handler);
    }

    // Asks the handlers of the event in list order, with this object as the source. Returns true when
    // one of them handled it. Handlers may attach or detach handlers or destroy this object: the walk
    // goes over the handlers attached when it began, skips those detached meanwhile and stops when
    // this object is gone.
    bool ProcessEvent(WEventID event, void* eventData = nullptr);

    int GetEventHandlerCount(WEventID event) const;

  private:
    using Invoke = bool (*)(void* object, WObject* source, void* eventData);

    struct Entry {
        WEventID event;
        Invoke invoke;
        WObject* target; // who the handler belongs to, for detaching
        void* object;    // the same target as the handler's class
        void* userData;
        unsigned long serial;
    };

    void Add(WEventID event, WObject* target, void* object, Invoke invoke, void* userData);
    bool Remove(WEventID event, WObject* target, Invoke invoke);

    std::vector<Entry> handlers_;
    unsigned long nextSerial_ = 1;
};
