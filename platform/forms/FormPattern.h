#pragma once

#include "WEventGenerator.h"

#include <span>
#include <type_traits>

class WForm;
class WObject;
struct WToolbarCommand;

namespace platform {

// One pointer member of a window base, whatever the type of its object: read it (library objects
// only), fill it with a new object of its type, set it (null clears it) or delete its object.
// Named as Slot<&Base::member>.
struct FormSlot {
    WObject* (*get)(const WForm& form) = nullptr;
    void (*make)(WForm& form) = nullptr; // null for types that need construction arguments
    void (*set)(WForm& form, WObject* object) = nullptr;
    void (*drop)(WForm& form) = nullptr;
    constexpr explicit operator bool() const { return get != nullptr; }
};

namespace detail {

template <typename T> struct SlotTraits;
template <typename C, typename T> struct SlotTraits<T * C::*> {
    using Class = C;
    using Type = T;
    static constexpr bool kLibraryObject = std::is_base_of_v<WObject, T>;
};

template <auto Member> WObject* GetSlot(const WForm& form) {
    using Traits = SlotTraits<decltype(Member)>;
    if constexpr (Traits::kLibraryObject)
        return static_cast<const typename Traits::Class&>(form).*Member;
    else
        return nullptr;
}

template <auto Member> void SetSlot(WForm& form, WObject* object) {
    using Traits = SlotTraits<decltype(Member)>;
    auto& pointer = static_cast<typename Traits::Class&>(form).*Member;
    if constexpr (Traits::kLibraryObject)
        pointer = dynamic_cast<typename Traits::Type*>(object);
    else
        pointer = nullptr;
}

template <auto Member> void MakeSlot(WForm& form) {
    using Traits = SlotTraits<decltype(Member)>;
    static_cast<typename Traits::Class&>(form).*Member = new typename Traits::Type();
}

template <auto Member> void DropSlot(WForm& form) {
    using Traits = SlotTraits<decltype(Member)>;
    auto& pointer = static_cast<typename Traits::Class&>(form).*Member;
    delete pointer;
    pointer = nullptr;
}

template <auto Member> constexpr FormSlot MakeFormSlot() {
    using Traits = SlotTraits<decltype(Member)>;
    static_assert(std::is_base_of_v<WForm, typename Traits::Class>, "a slot is a member of a window base");
    FormSlot slot{&GetSlot<Member>, nullptr, &SetSlot<Member>, &DropSlot<Member>};
    if constexpr (std::is_default_constructible_v<typename Traits::Type>)
        slot.make = &MakeSlot<Member>;
    return slot;
}

template <typename T> struct OperationClass;
template <typename C, typename R, typename... A> struct OperationClass<R (C::*)(A...)> { using Type = C; };

// Calls the operation on the form when the form is of the operation's class; false otherwise.
template <auto Operation> bool CallOperation(WForm& form, bool argument) {
    using Class = typename OperationClass<decltype(Operation)>::Type;
    auto* object = dynamic_cast<Class*>(&form);
    if (object == nullptr)
        return false;
    if constexpr (std::is_invocable_v<decltype(Operation), Class&, bool>) {
        (object->*Operation)(argument);
        return false;
    } else if constexpr (std::is_same_v<std::invoke_result_t<decltype(Operation), Class&>, bool>) {
        return (object->*Operation)();
    } else {
        (object->*Operation)();
        return false;
    }
}

} // namespace detail

template <auto Member> inline constexpr FormSlot Slot = detail::MakeFormSlot<Member>();

// An operation of a window base or of its form, `void Name()`, `bool Name()` or `void Name(bool)`,
// named as Operation<&Class::Name>; the table of a window calls its steps through these.
using FormOperation = bool (*)(WForm& form, bool argument);
template <auto Method> inline constexpr FormOperation Operation = &detail::CallOperation<Method>;

// A tool bar, made apart since dialog templates hold none, with its button list.
struct FormToolbar {
    FormSlot data; // the WToolbarData
    const WToolbarCommand* commands;
    const char* resource; // the buttons
    int dockSide = 0;     // 4: docked at the top; 0: not docked
};

// How a control is set up after binding; every field is optional.
struct ControlSettings {
    const char* font = nullptr; // null: the form's font
    const char* toolTip = nullptr;
    bool autoSize = false;
    const char* popup = nullptr; // the context menu's resource
    // Attached and detached with the window's event tables; a CreateEvent in it is raised once
    // the window's own initialisation has run.
    const WEventTableEntry* events = nullptr;
    const FormToolbar* toolbar = nullptr; // the entry is this tool bar rather than a dialog item
};

// One control of a window: its member, its dialog item (0 for a tool bar) and its name. The kind
// is the member's type, which must match the item's kind for binding to succeed.
struct FormControl {
    FormSlot slot;
    int id;
    const char* name;
    ControlSettings settings = {};
};

// An object the window owns besides its controls: a dialog, a child window, a button list.
struct FormObject {
    FormSlot slot;
};

// A menu item found by command id, with its click handler (none: the command does nothing yet).
struct FormMenuItem {
    int commandId;
    FormSlot slot; // may be empty
    WEventHandler click = {};
    int position = 0; // of the submenu in the menu bar; unused for context menus
};

// A submenu of the menu bar, by position, with an optional SelectEvent handler.
struct FormSubmenu {
    FormSlot slot;
    WEventHandler select = {};
};

struct FormMenuBar {
    const char* resource; // the menu and its accelerator table
    FormSlot slot;
    std::span<const FormSubmenu> submenus; // by position
    std::span<const FormMenuItem> items;
};

// A context menu from its own resource, its items and one further event of the menu itself.
struct FormPopup {
    static constexpr int kMaxItems = 3;
    const char* resource;
    FormSlot slot;
    FormMenuItem items[kMaxItems] = {}; // unused ones have command id 0
    WEventID furtherEvent = NullEvent;
    WEventHandler further = {};
};

// Everything a generated window base builds, binds and deletes, in the order it is built.
struct FormTable {
    const char* name; // the window's name, its class name
    bool center = false;
    int icon = 0; // icon resource; 0: none
    const char* font = "8.MS Sans Serif";
    std::span<const FormControl> controls = {}; // in binding, set-up and tab order
    std::span<const FormObject> objects = {};
    const FormMenuBar* menuBar = nullptr;
    std::span<const FormPopup> popups = {};
    const WEventTableEntry* formEvents = nullptr; // the window's further form events
    const char* formPopup = nullptr;              // the context menu of the form itself
    // Steps of the base or the form; setEventHandlers and setTabOrder are required.
    FormOperation setEventHandlers = nullptr;
    FormOperation setTabOrder = nullptr;
    FormOperation configure = nullptr;  // window-specific settings after the controls' own
    FormOperation initialize = nullptr; // the window's own initialisation
};

// The one implementation of the generated window bases: attaching their form events, creating,
// closing and destroying their windows, attaching their event tables and chaining their tab order.
class FormPattern {
  public:
    // Constructor and destructor of a base: the form events {CreateEvent, CloseEvent, DestroyEvent}
    // with the base's three handlers.
    static void Construct(WForm& form, const WEventTableEntry* formEvents);
    // Detaches the form events, ends a window still there and deletes what its destroy handler
    // would have deleted.
    static void Dispose(WForm& form, const WEventTableEntry* formEvents, const FormTable& table);

    // The bodies of the create, close and destroy handlers.
    static bool Create(WForm& form, const FormTable& table);
    static bool Close(WForm& form);
    static bool Destroy(WForm& form, const FormTable& table);

    static void SetEventHandlers(WForm& form, const FormTable& table, bool attach);
    static void SetTabOrder(WForm& form, const FormTable& table);

  private:
    static void MakeObjects(WForm& form, const FormTable& table);
    static void BuildMenus(WForm& form, const FormTable& table);
    static void BindControls(WForm& form, const FormTable& table);
    static void ConfigureControls(WForm& form, const FormTable& table);
    static void AttachPopupMenus(WForm& form, const FormTable& table);
    static void RaiseControlCreateEvents(WForm& form, const FormTable& table);
    static void DeleteObjects(WForm& form, const FormTable& table);
};

} // namespace platform
