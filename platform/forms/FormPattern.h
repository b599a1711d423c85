#pragma once

#include "WCheckBox.h"
#include "WCommandButton.h"
#include "WControl.h"
#include "WEventGenerator.h"
#include "WForm.h"
#include "WMenu.h"
#include "WMenuItem.h"
#include "WPopupMenu.h"
#include "WToolbar.h"
#include "WToolbarData.h"

#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace platform {

// One pointer member of the window base B: fill it with a new object of its type, delete its
// object, read it as a control (null for owned objects that are no control) and give a fresh
// control its neutral state. Named as Slot<&B::member>.
template <typename B> struct FormSlot {
    void (*make)(B& form) = nullptr;
    void (*drop)(B& form) = nullptr;
    WControl* (*control)(const B& form) = nullptr;
    void (*reset)(B& form) = nullptr;
};

namespace detail {

template <typename T> struct SlotTraits;
template <typename C, typename T> struct SlotTraits<T * C::*> {
    using Class = C;
    using Type = T;
};

template <auto Member> constexpr auto MakeFormSlot() {
    using Class = typename SlotTraits<decltype(Member)>::Class;
    using Type = typename SlotTraits<decltype(Member)>::Type;
    static_assert(std::is_default_constructible_v<Type>, "the form library builds the object itself");
    FormSlot<Class> slot;
    slot.make = [](Class& form) { form.*Member = new Type(); };
    slot.drop = [](Class& form) {
        delete (form.*Member);
        form.*Member = nullptr;
    };
    if constexpr (std::is_base_of_v<WControl, Type>)
        slot.control = [](const Class& form) -> WControl* { return form.*Member; };
    if constexpr (std::is_base_of_v<WCommandButton, Type>)
        slot.reset = [](Class& form) { (form.*Member)->SetHighlight(false); };
    else if constexpr (std::is_base_of_v<WCheckBox, Type>)
        slot.reset = [](Class& form) { (form.*Member)->SetChecked(false); };
    return slot;
}

} // namespace detail

template <auto Member> inline constexpr auto Slot = detail::MakeFormSlot<Member>();

// A tool bar of B, made apart since dialog templates hold none, with its button list.
template <typename B> struct FormToolbar {
    WToolbar* B::*bar;
    WToolbarData* B::*data;
    const WToolbarCommand<B>* commands;
    const char* resource; // the buttons
};

// How a control is set up after binding; every field is optional.
template <typename B> struct ControlSettings {
    const char* font = nullptr; // null: the form's font
    const char* toolTip = nullptr;
    bool autoSize = false;
    const char* popup = nullptr; // the context menu's resource
    // Attached and detached with the window's event tables; a CreateEvent in it is raised once
    // the window's own initialisation has run.
    const WEventTableEntry<B>* events = nullptr;
    const FormToolbar<B>* toolbar = nullptr; // the entry is this tool bar rather than a dialog item
};

// One control of a window: its member, its dialog item (0 for a tool bar) and its name. The kind
// is the member's type, which must match the item's kind for binding to succeed.
template <typename B> struct FormControl {
    FormSlot<B> slot;
    int id;
    const char* name;
    ControlSettings<B> settings = {};
};

// An object the window owns besides its controls: a dialog, a child window, a button list.
template <typename B> struct FormObject { FormSlot<B> slot; };

// A menu item found by command id, with its click handler (none: the command does nothing).
template <typename B> struct FormMenuItem {
    int commandId;
    WMenuItem* B::*slot = nullptr;
    WEventHandler<B> click = {};
    int position = 0; // of the submenu in the menu bar; unused for context menus
};

// A submenu of the menu bar, by position, with an optional SelectEvent handler.
template <typename B> struct FormSubmenu {
    WMenu* B::*slot;
    WEventHandler<B> select = {};
};

template <typename B> struct FormMenuBar {
    const char* resource; // the menu and its accelerator table
    WMenu* B::*slot;
    std::span<const FormSubmenu<B>> submenus; // by position
    std::span<const FormMenuItem<B>> items;
};

// A context menu from its own resource, its items and one further event of the menu itself.
template <typename B> struct FormPopup {
    static constexpr int kMaxItems = 3;
    const char* resource;
    WPopupMenu* B::*slot;
    FormMenuItem<B> items[kMaxItems] = {}; // unused ones have command id 0
    WEventID furtherEvent = NullEvent;
    WEventHandler<B> further = {};
};

// Everything the generated window base B builds, binds and deletes, in the order it is built.
template <typename B> struct FormTable {
    const char* name;     // the window's name, its class name
    const char* resource; // the dialog template
    bool center = false;
    int icon = 0; // icon resource; 0: none
    const char* font = "8.MS Sans Serif";
    std::span<const FormControl<B>> controls = {}; // in binding, set-up and tab order
    std::span<const FormObject<B>> objects = {};
    const FormMenuBar<B>* menuBar = nullptr;
    std::span<const FormPopup<B>> popups = {};
    const WEventTableEntry<B>* formEvents = nullptr; // the window's further form events
    const char* formPopup = nullptr;                 // the context menu of the form itself
    void (B::*configure)() = nullptr;                // settings of the base after the controls' own
};

namespace detail {

// The steps of building and closing a window that do not depend on its base.
void DressForm(WForm& form, int icon, const char* font, const char* name);
void BindToolbar(WForm& form, WControl& bar, WToolbarData* data, const char* resource);
void SetControlFont(WControl& control, const char* font, bool autoSize);
void FinishControl(WControl& control, const char* name, const char* toolTip, bool toolbar);
bool CloseForm(WForm& form);

} // namespace detail

// The one implementation of the generated window bases: a base B derives from FormBase<B, Window>,
// hands it itself and its table, and calls Dispose from its destructor. FormBase attaches the form
// events, creates, closes and destroys the window, wires every event table and chains the tab order.
template <typename B, typename Window> class FormBase : public Window {
  public:
    using Window::Create;
    // Creates the window from its dialog template; fails and changes nothing while it exists.
    bool Create(WWindow* parent) { return this->CreateFromResource(parent, table_.resource); }

  protected:
    FormBase(B& self, const FormTable<B>& table) : self_(self), table_(table) {
        this->AddEventHandlers(kFormEvents, this);
    }
    ~FormBase() override = default;

    // Ends a window still there and deletes its objects; the base calls it from its destructor,
    // while its members are still there.
    void Dispose() {
        this->RemoveEventHandlers(kFormEvents, this);
        if (this->IsCreated())
            this->Destroy();
        // Without the destroy handler the window's objects are still here.
        SetEventHandlers(false);
        this->DetachMenu();
        DeleteObjects();
    }

    // The derived window's own start-up step: the controls exist, are set up and wired, and the
    // window is not shown yet.
    virtual void OnCreated() {}
    // Chains the controls in table order; hidden ones too, Tab walks over those that are visible,
    // enabled and tab stops.
    virtual void SetTabOrder() {
        std::vector<WWindow*> chain;
        chain.reserve(table_.controls.size());
        for (const FormControl<B>& control : table_.controls)
            chain.push_back(ControlOf(control));
        WWindow::SetTabOrder(std::span<WWindow* const>(chain));
    }

  private:
    using Self = FormBase<B, Window>;

    bool OnCreateEvent(WObject*, void*) {
        // Objects left from a window that ended without its destroy handler are not reused.
        DeleteObjects();
        if (table_.center)
            this->Center();
        MakeObjects();
        detail::DressForm(*this, table_.icon, table_.font, table_.name);
        BuildMenus();
        BindControls();
        ConfigureControls();
        SetEventHandlers(true);
        AttachPopupMenus();
        SetTabOrder();

        const WObjectGuard guard = this->Guard();
        OnCreated();
        if (!guard.IsAlive() || !this->IsCreated())
            return false;
        RaiseControlCreateEvents();
        this->Show(true);
        return false;
    }
    bool OnCloseEvent(WObject*, void*) { return detail::CloseForm(*this); }
    bool OnDestroyEvent(WObject*, void*) {
        SetEventHandlers(false);
        this->DetachMenu();
        DeleteObjects();
        return false;
    }

    static constexpr WEventTableEntry<Self> kFormEvents[] = {
        {CreateEvent, WHandler<&Self::OnCreateEvent>},
        {CloseEvent, WHandler<&Self::OnCloseEvent>},
        {DestroyEvent, WHandler<&Self::OnDestroyEvent>},
        {NullEvent},
    };

    WControl* ControlOf(const FormControl<B>& control) const {
        return control.slot.control != nullptr ? control.slot.control(self_) : nullptr;
    }

    WPopupMenu* PopupNamed(const char* resource) const {
        if (resource == nullptr)
            return nullptr;
        for (const FormPopup<B>& popup : table_.popups)
            if (std::strcmp(popup.resource, resource) == 0)
                return self_.*popup.slot;
        return nullptr;
    }

    void MakeObjects() {
        for (const FormControl<B>& control : table_.controls)
            control.slot.make(self_);
        for (const FormControl<B>& control : table_.controls)
            if (const FormToolbar<B>* toolbar = control.settings.toolbar) {
                auto* data = new WToolbarData();
                self_.*toolbar->data = data;
                data->Set(toolbar->commands, &self_, self_.*toolbar->bar);
            }
        for (const FormObject<B>& object : table_.objects)
            object.slot.make(self_);
    }

    // Finds each item in its menu, keeps its pointer and hooks its click handler to the form.
    void HookItems(WMenu* menu, std::span<const FormMenuItem<B>> items, int position) {
        for (const FormMenuItem<B>& wiring : items) {
            if (wiring.commandId == 0 || wiring.position != position)
                continue;
            WMenuItem* item = menu != nullptr ? menu->FindItem(wiring.commandId) : nullptr;
            if (wiring.slot != nullptr)
                self_.*wiring.slot = item;
            if (item != nullptr && wiring.click.invoke != nullptr)
                item->AddEventHandler(ClickEvent, &self_, wiring.click);
        }
    }

    void BuildMenus() {
        if (const FormMenuBar<B>* bar = table_.menuBar) {
            auto* menu = new WMenu(bar->resource);
            self_.*bar->slot = menu;
            for (int position = 0; position < static_cast<int>(bar->submenus.size()); ++position) {
                const FormSubmenu<B>& wiring = bar->submenus[position];
                WMenu* submenu = menu->GetItemAt(position);
                self_.*wiring.slot = submenu;
                if (submenu == nullptr)
                    continue;
                if (wiring.select.invoke != nullptr)
                    submenu->AddEventHandler(SelectEvent, &self_, wiring.select);
                HookItems(submenu, bar->items, position);
            }
            this->SetMenu(menu);
        }
        for (const FormPopup<B>& wiring : table_.popups) {
            auto* popup = new WPopupMenu(wiring.resource);
            self_.*wiring.slot = popup;
            if (wiring.furtherEvent != NullEvent)
                popup->AddEventHandler(wiring.furtherEvent, &self_, wiring.further);
            HookItems(popup, wiring.items, 0);
        }
    }

    void BindControls() {
        for (const FormControl<B>& control : table_.controls) {
            WControl* window = ControlOf(control);
            if (window == nullptr)
                continue;
            const FormToolbar<B>* toolbar = control.settings.toolbar;
            if (toolbar == nullptr)
                window->CreateFromResource(this, control.id);
            else
                detail::BindToolbar(*this, *window, self_.*toolbar->data, toolbar->resource);
        }
    }

    void ConfigureControls() {
        for (const FormControl<B>& control : table_.controls) {
            WControl* window = ControlOf(control);
            if (window == nullptr)
                continue;
            const ControlSettings<B>& settings = control.settings;
            detail::SetControlFont(*window, settings.font, settings.autoSize);
            if (control.slot.reset != nullptr)
                control.slot.reset(self_);
            detail::FinishControl(*window, control.name, settings.toolTip, settings.toolbar != nullptr);
        }
        if (table_.configure != nullptr)
            (self_.*table_.configure)();
    }

    void AttachPopupMenus() {
        if (WPopupMenu* popup = PopupNamed(table_.formPopup))
            this->SetPopupMenu(popup);
        for (const FormControl<B>& control : table_.controls) {
            WPopupMenu* popup = PopupNamed(control.settings.popup);
            WControl* window = ControlOf(control);
            if (popup != nullptr && window != nullptr)
                window->SetPopupMenu(popup);
        }
    }

    // The form's own table first, then the controls' in table order.
    void SetEventHandlers(bool attach) {
        Wire(this, table_.formEvents, attach);
        for (const FormControl<B>& control : table_.controls)
            Wire(ControlOf(control), control.settings.events, attach);
    }

    void Wire(WEventGenerator* source, const WEventTableEntry<B>* events, bool attach) {
        if (source == nullptr || events == nullptr)
            return;
        if (attach)
            source->AddEventHandlers(events, &self_);
        else
            source->RemoveEventHandlers(events, &self_);
    }

    static bool HasCreateEvent(const WEventTableEntry<B>* table) {
        for (const WEventTableEntry<B>* entry = table; entry != nullptr && entry->event != NullEvent; ++entry)
            if (entry->event == CreateEvent)
                return true;
        return false;
    }

    void RaiseControlCreateEvents() {
        const WObjectGuard guard = this->Guard();
        for (const FormControl<B>& control : table_.controls) {
            if (!HasCreateEvent(control.settings.events))
                continue;
            if (WControl* window = ControlOf(control))
                window->ProcessEvent(CreateEvent);
            if (!guard.IsAlive())
                return;
        }
    }

    void DeleteObjects() {
        if (const FormMenuBar<B>* bar = table_.menuBar) {
            // The submenus and items go with the menu bar.
            delete (self_.*bar->slot);
            self_.*bar->slot = nullptr;
            for (const FormSubmenu<B>& submenu : bar->submenus)
                self_.*submenu.slot = nullptr;
            for (const FormMenuItem<B>& item : bar->items)
                if (item.slot != nullptr)
                    self_.*item.slot = nullptr;
        }
        for (const FormPopup<B>& popup : table_.popups) {
            delete (self_.*popup.slot);
            self_.*popup.slot = nullptr;
            for (const FormMenuItem<B>& item : popup.items)
                if (item.slot != nullptr)
                    self_.*item.slot = nullptr;
        }
        for (const FormControl<B>& control : table_.controls)
            if (const FormToolbar<B>* toolbar = control.settings.toolbar) {
                delete (self_.*toolbar->data);
                self_.*toolbar->data = nullptr;
            }
        for (const FormControl<B>& control : table_.controls)
            control.slot.drop(self_);
        for (const FormObject<B>& object : table_.objects)
            object.slot.drop(self_);
    }

    B& self_;
    const FormTable<B>& table_;
};

} // namespace platform
