/*
 * Exercises WEventGenerator dispatch. Handlers are attached singly or from a table that NullEvent
 * ends, and are asked newest first for the raised id until one returns true. Handlers logs each
 * call and answers from its answers map, so a case states both who was asked and what ProcessEvent
 * reports. Other tests cover detaching by table and target, the compile-time match of a handler's
 * class to its target, and handlers that change or delete the generator mid-dispatch. The last
 * test checks that WObjectGuard and WWeakPtr notice a deleted object.
 */
#include "platform/forms/WEventGenerator.h"
#include "tests/NamedCase.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

// Four handlers that log their name and answer what the test set for them.
class Handlers : public WObject {
  public:
    // Names of the handlers asked, in the order they ran.
    std::vector<std::string> log;
    // A handler with no entry answers false, since operator[] inserts a default false on first
    // use.
    std::map<std::string, bool> answers;

    bool H1(WObject*, void*) { return Note("H1"); }
    bool H2(WObject*, void*) { return Note("H2"); }
    bool H3(WObject*, void*) { return Note("H3"); }
    bool H4(WObject*, void*) { return Note("H4"); }

    // Any name other than H1 to H3 maps to H4.
    static WEventHandler<Handlers> ByName(const std::string& name) {
        if (name == "H1")
            return WHandler<&Handlers::H1>;
        if (name == "H2")
            return WHandler<&Handlers::H2>;
        if (name == "H3")
            return WHandler<&Handlers::H3>;
        return WHandler<&Handlers::H4>;
    }

  private:
    // Records the call before answering, so the log also shows the handler that stopped the walk.
    bool Note(const std::string& name) {
        log.push_back(name);
        return answers[name];
    }
};

// One attachment: the event id, the handler's name and what that handler answers when asked.
struct Attach {
    WEventID event;
    std::string handler;
    bool answer;
};

// asked lists the handler names expected in the log, in call order; handled is what ProcessEvent
// must return.
struct OrderCase {
    const char* name;
    std::vector<Attach> attached; // in attachment order
    WEventID raised;
    std::vector<std::string> asked;
    bool handled;
};

class HandlerOrder : public ::testing::TestWithParam<OrderCase> {};

// Answers are set as each handler is attached, so a name attached twice keeps the answer given
// last.
TEST_P(HandlerOrder, AsksInListOrderAndStopsAtTheFirstTrue) {
    const OrderCase& c = GetParam();
    WEventGenerator source;
    Handlers handlers;
    for (const Attach& a : c.attached) {
        handlers.answers[a.handler] = a.answer;
        source.AddEventHandler(a.event, &handlers, Handlers::ByName(a.handler));
    }
    EXPECT_EQ(source.ProcessEvent(c.raised), c.handled);
    EXPECT_EQ(handlers.log, c.asked);
}

// With H1, H2 and H3 attached in that order, the walk asks H3 first. In StopsAtTheFirstTrue, H2
// answers true, so H1 is never asked and the result is true.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandlerOrder,
    ::testing::Values(
        OrderCase{"AttachedLaterIsAskedFirst",
                  {{ClickEvent, "H1", false}, {ClickEvent, "H2", false}, {ClickEvent, "H3", false}},
                  ClickEvent,
                  {"H3", "H2", "H1"},
                  false},
        OrderCase{"StopsAtTheFirstTrue",
                  {{ClickEvent, "H1", false}, {ClickEvent, "H2", true}, {ClickEvent, "H3", false}},
                  ClickEvent,
                  {"H3", "H2"},
                  true},
        OrderCase{"TheOldestMayStillHandleIt",
                  {{StartEvent, "H1", true}, {StartEvent, "H2", false}},
                  StartEvent,
                  {"H2", "H1"},
                  true},
        OrderCase{"OnlyHandlersOfTheRaisedId",
                  {{ChangeEvent, "H1", false},
                   {ClickEvent, "H2", true},
                   {UpdateEvent, "H3", false},
                   {ChangeEvent, "H4", false}},
                  ChangeEvent,
                  {"H4", "H1"},
                  false},
        OrderCase{"IdsAttachedOutOfOrderKeepTheirOwnOrder",
                  {{SelectEvent, "H1", false},
                   {GotFocusEvent, "H2", false},
                   {SelectEvent, "H3", false},
                   {GotFocusEvent, "H4", false}},
                  SelectEvent,
                  {"H3", "H1"},
                  false},
        OrderCase{"TheSameHandlerTwiceIsAskedTwice",
                  {{ClickEvent, "H1", false}, {ClickEvent, "H1", false}},
                  ClickEvent,
                  {"H1", "H1"},
                  false},
        OrderCase{"NoHandlerReportsNotHandled", {{ClickEvent, "H1", true}}, SelectEvent, {}, false}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The table goes in first and H4 alone after it, so a click asks H4, H2, H1 and a change asks H3.
// Removing the table takes out its three entries and leaves only H4, as the counts 1 and 0
// confirm.
TEST(HandlerTables, AttachAndDetachAsAWhole) {
    static const WEventTableEntry<Handlers> table[] = {
        {ClickEvent, WHandler<&Handlers::H1>},
        {ClickEvent, WHandler<&Handlers::H2>},
        {ChangeEvent, WHandler<&Handlers::H3>},
        {NullEvent},
    };
    WEventGenerator source;
    Handlers handlers;
    source.AddEventHandlers(table, &handlers);
    source.AddEventHandler(ClickEvent, &handlers, WHandler<&Handlers::H4>);

    source.ProcessEvent(ClickEvent);
    source.ProcessEvent(ChangeEvent);
    EXPECT_EQ(handlers.log, (std::vector<std::string>{"H4", "H2", "H1", "H3"}));

    handlers.log.clear();
    source.RemoveEventHandlers(table, &handlers);
    source.ProcessEvent(ClickEvent);
    source.ProcessEvent(ChangeEvent);
    EXPECT_EQ(handlers.log, (std::vector<std::string>{"H4"}));
    EXPECT_EQ(source.GetEventHandlerCount(ClickEvent), 1);
    EXPECT_EQ(source.GetEventHandlerCount(ChangeEvent), 0);
}

// Both targets attach the same table; removing it for first leaves only second's entry to answer
// the click.
TEST(HandlerTables, DetachingRemovesOnlyTheEntriesOfThatTarget) {
    static const WEventTableEntry<Handlers> table[] = {{ClickEvent, WHandler<&Handlers::H1>}, {NullEvent}};
    WEventGenerator source;
    Handlers first, second;
    source.AddEventHandlers(table, &first);
    source.AddEventHandlers(table, &second);
    source.RemoveEventHandlers(table, &first);
    source.ProcessEvent(ClickEvent);
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(second.log, (std::vector<std::string>{"H1"}));
}

// The third field of an entry names its own target, which wins over the one passed to
// AddEventHandlers, so only own is called.
TEST(HandlerTables, AnEntryWithItsOwnTargetKeepsIt) {
    Handlers own, given;
    const WEventTableEntry<Handlers> table[] = {{ClickEvent, WHandler<&Handlers::H2>, &own}, {NullEvent}};
    WEventGenerator source;
    source.AddEventHandlers(table, &given);
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(own.log, (std::vector<std::string>{"H2"}));
    EXPECT_TRUE(given.log.empty());
}

class Other : public WObject {};

class DerivedHandlers : public Handlers {};

// True when the AddEventHandler call inside the requires-expression compiles for that target type
// and member handler. This lets the static_asserts check accepted and rejected pairings without a
// build that fails.
template <typename Target, auto Method>
constexpr bool kAttachable = requires(WEventGenerator& source, Target* target) {
    source.AddEventHandler(ClickEvent, target, WHandler<Method>);
};

// A handler wired to a target of another class does not compile.
static_assert(kAttachable<Handlers, &Handlers::H1>);
// A target derived from the handler's class is accepted.
static_assert(kAttachable<DerivedHandlers, &Handlers::H1>);
static_assert(!kAttachable<Other, &Handlers::H1>);

// The base-class member H1 runs with the derived object as its target and logs into the log that
// object inherits.
TEST(HandlerTables, AHandlerOfABaseRunsOnADerivedTarget) {
    WEventGenerator source;
    DerivedHandlers derived;
    source.AddEventHandler(ClickEvent, &derived, WHandler<&Handlers::H1>);
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(derived.log, (std::vector<std::string>{"H1"}));
}

// Handlers that change the chain while it runs.
class Reentrant : public WObject {
  public:
    // The generator these handlers change; DeletesSource sets it to null after deleting it.
    WEventGenerator* source = nullptr;
    Handlers* plain = nullptr;
    std::vector<std::string> log;

    // Detaches H1 on plain from the click chain, then lets the walk go on.
    bool RemovesH1(WObject*, void*) {
        log.emplace_back("RemovesH1");
        source->RemoveEventHandler(ClickEvent, plain, WHandler<&Handlers::H1>);
        return false;
    }
    // Attaches H2 on plain to the click chain while the walk is running.
    bool AddsH2(WObject*, void*) {
        log.emplace_back("AddsH2");
        source->AddEventHandler(ClickEvent, plain, WHandler<&Handlers::H2>);
        return false;
    }
    // The generator passes itself as the first argument, which is compared with the stored pointer
    // before the delete.
    bool DeletesSource(WObject* s, void*) {
        log.emplace_back("DeletesSource");
        EXPECT_EQ(s, source);
        delete source;
        source = nullptr;
        return false;
    }
};

// RemovesH1 was attached last, so it runs first and detaches H1 before H1's turn; H1 is then never
// asked.
TEST(ReentrantDispatch, AHandlerDetachedDuringTheWalkIsNotAsked) {
    WEventGenerator source;
    Handlers plain;
    Reentrant r;
    r.source = &source;
    r.plain = &plain;
    source.AddEventHandler(ClickEvent, &plain, WHandler<&Handlers::H1>);
    source.AddEventHandler(ClickEvent, &r, WHandler<&Reentrant::RemovesH1>);
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(r.log, (std::vector<std::string>{"RemovesH1"}));
    EXPECT_TRUE(plain.log.empty());
}

// AddsH2 runs first and attaches H2, yet this event still reaches only H1. Once AddsH2 is
// detached, the next click asks H2 as the newest handler, then H1.
TEST(ReentrantDispatch, AHandlerAttachedDuringTheWalkWaitsForTheNextEvent) {
    WEventGenerator source;
    Handlers plain;
    Reentrant r;
    r.source = &source;
    r.plain = &plain;
    source.AddEventHandler(ClickEvent, &plain, WHandler<&Handlers::H1>);
    source.AddEventHandler(ClickEvent, &r, WHandler<&Reentrant::AddsH2>);
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(plain.log, (std::vector<std::string>{"H1"}));
    plain.log.clear();
    source.RemoveEventHandler(ClickEvent, &r, WHandler<&Reentrant::AddsH2>);
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(plain.log, (std::vector<std::string>{"H2", "H1"}));
}

// The deleting handler runs first. ProcessEvent then returns false without asking H1, and the test
// does not delete the generator a second time.
TEST(ReentrantDispatch, AHandlerMayDeleteTheSourceAndTheWalkEnds) {
    auto* source = new WEventGenerator();
    Handlers plain;
    Reentrant r;
    r.source = source;
    source->AddEventHandler(ClickEvent, &plain, WHandler<&Handlers::H1>);
    source->AddEventHandler(ClickEvent, &r, WHandler<&Reentrant::DeletesSource>);
    EXPECT_FALSE(source->ProcessEvent(ClickEvent));
    EXPECT_EQ(r.source, nullptr);
    EXPECT_TRUE(plain.log.empty()) << "no handler is asked about a source that is gone";
}

// Both the guard and the weak pointer read the object as alive until the delete, then as gone.
TEST(ObjectGuard, TellsWhetherTheObjectStillExists) {
    auto* object = new WObject();
    const WObjectGuard guard = object->Guard();
    WWeakPtr<WObject> weak(object);
    EXPECT_TRUE(guard.IsAlive());
    EXPECT_EQ(weak.Get(), object);
    delete object;
    EXPECT_FALSE(guard.IsAlive());
    EXPECT_EQ(weak.Get(), nullptr);
}

} // namespace
