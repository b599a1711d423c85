#include "FormPattern.h"

#include "WApplication.h"
#include "WCheckBox.h"
#include "WCommandButton.h"
#include "WControl.h"
#include "WForm.h"
#include "WMenu.h"
#include "WMenuItem.h"
#include "WPopupMenu.h"
#include "WToolbar.h"
#include "WToolbarData.h"

#include <cstring>
#include <vector>

namespace platform {

namespace {

WControl* ControlOf(const WForm& form, const FormControl& control) {
    return dynamic_cast<WControl*>(control.slot.get(form));
}

WPopupMenu* PopupNamed(const WForm& form, const FormTable& table, const char* resource) {
    if (resource == nullptr)
        return nullptr;
    for (const FormPopup& popup : table.popups)
        if (std::strcmp(popup.resource, resource) == 0)
            return dynamic_cast<WPopupMenu*>(popup.slot.get(form));
    return nullptr;
}

// Finds each item in its menu, keeps its pointer and hooks its click handler to the form.
void HookItems(WForm& form, WMenu* menu, std::span<const FormMenuItem> items, int position) {
    for (const FormMenuItem& wiring : items) {
        if (wiring.commandId == 0 || wiring.position != position)
            continue;
        WMenuItem* item = menu != nullptr ? menu->FindItem(wiring.commandId) : nullptr;
        if (wiring.slot)
            wiring.slot.set(form, item);
        if (item != nullptr && wiring.click.invoke != nullptr)
            item->AddEventHandler(ClickEvent, &form, wiring.click);
    }
}

void Clear(WForm& form, const FormSlot& slot) {
    if (slot)
        slot.set(form, nullptr);
}

void Delete(WForm& form, const FormSlot& slot) {
    if (slot)
        slot.drop(form);
}

bool HasCreateEvent(const WEventTableEntry* table) {
    for (const WEventTableEntry* entry = table; entry != nullptr && entry->event != NullEvent; ++entry)
        if (entry->event == CreateEvent)
            return true;
    return false;
}

} // namespace

void FormPattern::Construct(WForm& form, const WEventTableEntry* formEvents) {
    form.AddEventHandlers(formEvents, &form);
}

void FormPattern::Dispose(WForm& form, const WEventTableEntry* formEvents, const FormTable& table) {
    form.RemoveEventHandlers(formEvents, &form);
    if (form.IsCreated())
        form.Destroy();
    // Without its destroy handler the window's objects are still here.
    table.setEventHandlers(form, false);
    form.DetachMenu();
    DeleteObjects(form, table);
}

bool FormPattern::Create(WForm& form, const FormTable& table) {
    // Objects left from a window that ended without its destroy handler are not reused.
    DeleteObjects(form, table);
    if (table.center)
        form.Center();
    MakeObjects(form, table);
    if (table.icon != 0)
        form.SetIcon(table.icon);
    form.SetFont(WFont(table.font));
    form.SetName(table.name);
    BuildMenus(form, table);
    BindControls(form, table);
    ConfigureControls(form, table);
    table.setEventHandlers(form, true);
    AttachPopupMenus(form, table);
    table.setTabOrder(form, false);

    bool result = false;
    if (table.initialize != nullptr) {
        const WObjectGuard self = form.Guard();
        result = table.initialize(form, false);
        if (!self.IsAlive() || !form.IsCreated())
            return false;
    }
    RaiseControlCreateEvents(form, table);
    form.Show(true);
    return result;
}

bool FormPattern::Close(WForm& form) {
    const bool destroyed = form.Destroy();
    WApplication* application = WApplication::GetApplication();
    if (destroyed && application != nullptr && application->GetMainWindow() == &form)
        WApplication::Quit(application, 0);
    return true;
}

bool FormPattern::Destroy(WForm& form, const FormTable& table) {
    table.setEventHandlers(form, false);
    form.DetachMenu();
    DeleteObjects(form, table);
    return false;
}

void FormPattern::MakeObjects(WForm& form, const FormTable& table) {
    for (const FormControl& control : table.controls)
        control.slot.make(form);
    for (const FormControl& control : table.controls) {
        const FormToolbar* toolbar = control.settings.toolbar;
        if (toolbar == nullptr)
            continue;
        toolbar->data.make(form);
        if (auto* data = dynamic_cast<WToolbarData*>(toolbar->data.get(form)))
            data->Set(toolbar->commands, &form, dynamic_cast<WToolbar*>(control.slot.get(form)));
    }
    for (const FormObject& object : table.objects)
        object.slot.make(form);
}

void FormPattern::BuildMenus(WForm& form, const FormTable& table) {
    if (const FormMenuBar* bar = table.menuBar) {
        auto* menu = new WMenu(bar->resource);
        bar->slot.set(form, menu);
        for (int position = 0; position < static_cast<int>(bar->submenus.size()); ++position) {
            const FormSubmenu& wiring = bar->submenus[position];
            WMenu* submenu = menu->GetItemAt(position);
            Clear(form, wiring.slot);
            if (submenu == nullptr)
                continue;
            if (wiring.slot)
                wiring.slot.set(form, submenu);
            if (wiring.select.invoke != nullptr)
                submenu->AddEventHandler(SelectEvent, &form, wiring.select);
            HookItems(form, submenu, bar->items, position);
        }
        form.SetMenu(menu);
    }
    for (const FormPopup& wiring : table.popups) {
        auto* popup = new WPopupMenu(wiring.resource);
        wiring.slot.set(form, popup);
        if (wiring.furtherEvent != NullEvent)
            popup->AddEventHandler(wiring.furtherEvent, &form, wiring.further);
        HookItems(form, popup, wiring.items, 0);
    }
}

void FormPattern::BindControls(WForm& form, const FormTable& table) {
    for (const FormControl& control : table.controls) {
        WControl* window = ControlOf(form, control);
        if (window == nullptr)
            continue;
        const FormToolbar* toolbar = control.settings.toolbar;
        if (toolbar == nullptr) {
            window->CreateFromResource(&form, control.id);
            continue;
        }
        window->Create(&form, WString(), WRect{0, 0, 1, 1}, style::Visible);
        if (toolbar->dockSide != 0)
            window->SetDockSite(&form);
        if (auto* data = dynamic_cast<WToolbarData*>(toolbar->data.get(form)))
            data->Load(toolbar->resource);
    }
}

void FormPattern::ConfigureControls(WForm& form, const FormTable& table) {
    for (const FormControl& control : table.controls) {
        WControl* window = ControlOf(form, control);
        if (window == nullptr)
            continue;
        const ControlSettings& settings = control.settings;
        if (settings.font != nullptr)
            window->SetFont(WFont(settings.font));
        if (settings.autoSize)
            window->SetAutoSize(true);
        if (auto* button = dynamic_cast<WCommandButton*>(window))
            button->SetHighlight(false);
        if (auto* checkBox = dynamic_cast<WCheckBox*>(window))
            checkBox->SetChecked(false);
        if (settings.toolTip != nullptr)
            window->SetToolTip(settings.toolTip);
        if (settings.toolbar != nullptr && settings.toolbar->dockSide != 0) {
            window->Dock(settings.toolbar->dockSide);
            if (WWindow* container = window->GetDockContainer())
                container->SetText(WString());
        }
        window->SetName(control.name);
        if (settings.toolbar != nullptr)
            window->Update(false);
    }
    if (table.configure != nullptr)
        table.configure(form, false);
}

void FormPattern::AttachPopupMenus(WForm& form, const FormTable& table) {
    if (WPopupMenu* popup = PopupNamed(form, table, table.formPopup))
        form.SetPopupMenu(popup);
    for (const FormControl& control : table.controls) {
        WPopupMenu* popup = PopupNamed(form, table, control.settings.popup);
        WControl* window = ControlOf(form, control);
        if (popup != nullptr && window != nullptr)
            window->SetPopupMenu(popup);
    }
}

void FormPattern::SetEventHandlers(WForm& form, const FormTable& table, bool attach) {
    // The form's own table first, then the controls' in table order.
    std::vector<std::pair<WEventGenerator*, const WEventTableEntry*>> tables;
    if (table.formEvents != nullptr)
        tables.emplace_back(&form, table.formEvents);
    for (const FormControl& control : table.controls)
        if (control.settings.events != nullptr)
            tables.emplace_back(ControlOf(form, control), control.settings.events);
    for (const auto& [source, events] : tables) {
        if (source == nullptr)
            continue;
        if (attach)
            source->AddEventHandlers(events, &form);
        else
            source->RemoveEventHandlers(events, &form);
    }
}

void FormPattern::SetTabOrder(WForm& form, const FormTable& table) {
    // Hidden controls too: Tab walks over those that are visible, enabled and tab stops.
    std::vector<WWindow*> chain;
    chain.reserve(table.controls.size());
    for (const FormControl& control : table.controls)
        chain.push_back(ControlOf(form, control));
    WWindow::SetTabOrder(std::span<WWindow* const>(chain));
}

void FormPattern::RaiseControlCreateEvents(WForm& form, const FormTable& table) {
    const WObjectGuard self = form.Guard();
    for (const FormControl& control : table.controls) {
        if (!HasCreateEvent(control.settings.events))
            continue;
        if (WControl* window = ControlOf(form, control))
            window->ProcessEvent(CreateEvent);
        if (!self.IsAlive())
            return;
    }
}

void FormPattern::DeleteObjects(WForm& form, const FormTable& table) {
    if (const FormMenuBar* bar = table.menuBar) {
        // The submenus and items go with the menu bar.
        Delete(form, bar->slot);
        for (const FormSubmenu& submenu : bar->submenus)
            Clear(form, submenu.slot);
        for (const FormMenuItem& item : bar->items)
            Clear(form, item.slot);
    }
    for (const FormPopup& popup : table.popups) {
        Delete(form, popup.slot);
        for (const FormMenuItem& item : popup.items)
            Clear(form, item.slot);
    }
    for (const FormControl& control : table.controls)
        if (control.settings.toolbar != nullptr)
            Delete(form, control.settings.toolbar->data);
    for (const FormControl& control : table.controls)
        Delete(form, control.slot);
    for (const FormObject& object : table.objects)
        Delete(form, object.slot);
}

} // namespace platform
