/*
 * Describes the text window "Form5" as static constexpr tables: menu bar, context menu, file
 * dialog, rich text box and tool bar, each linking resource ids or names to the pointer members
 * and click handlers. Table() gathers these into one FormTable, which the constructor passes to
 * FormBase. ConfigureControls is registered as the table's configure hook.
 */
#include "windows/__Form5_Base.h"

#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WToolbar.h"
#include "platform/forms/WToolbarData.h"
#include "windows/WindowRules.h"

using platform::Slot;

namespace {

using B = __Form5_Base;

// The order must match the submenu positions in the menu resource, because submenus are matched by
// position and not by id.
constexpr platform::FormSubmenu<B> kSubmenus[] = {
    {&B::menu_datei},
    {&B::menu_bearbeiten},
};

// "&Neu" and "&Drucken" have no handler: they do nothing.
constexpr platform::FormMenuItem<B> kMenuItems[] = {
    {1001, &B::menu_neu, {}, 0},
    {1002, &B::menu_schliessen, WHandler<&B::menu_schliessen_Click>, 0},
    {1003, &B::menu_oeffnen, WHandler<&B::menu_oeffnen_Click>, 0},
    {1004, &B::menu_speichern, WHandler<&B::menu_speichern_Click>, 0},
    {1005, &B::menu_speichernUnter, WHandler<&B::menu_speichernUnter_Click>, 0},
    {1006, &B::menu_drucken, {}, 0},
    {1008, &B::menu_ausschneiden, WHandler<&B::menu_ausschneiden_Click>, 1},
    {1009, &B::menu_kopieren, WHandler<&B::menu_kopieren_Click>, 1},
    {1010, &B::menu_einfuegen, WHandler<&B::menu_einfuegen_Click>, 1},
};

constexpr platform::FormMenuBar<B> kMenuBar{"ID_Form5_menu_vorlage", &B::menu_vorlage, kSubmenus, kMenuItems};

// The popup is found by its name, which the text box entry in kControls names again to attach this
// menu to it.
constexpr platform::FormPopup<B> kPopups[] = {
    {"ID_Form5_popup_1",
     &B::ID_Form5_popup_1,
     {{10000, &B::popup_ausschneiden, WHandler<&B::popup_ausschneiden_Click>},
      {10001, &B::popup_kopieren, WHandler<&B::popup_kopieren_Click>},
      {10002, &B::popup_einfuegen, WHandler<&B::popup_einfuegen_Click>}}},
};

constexpr platform::FormObject<B> kObjects[] = {
    {Slot<&B::fileDialog>},
};

} // namespace

// Every table is a function-local static, so each call returns a reference to the same object.
const platform::FormTable<__Form5_Base>& __Form5_Base::Table() {
    // A click on tool-bar button 100 + n runs the handler of its command.
    static constexpr WToolbarCommand<B> kToolbarCommands[] = {
        {ClickEvent, WHandler<&B::toolb_1_ausschneiden_Click>, 100},
        {ClickEvent, WHandler<&B::toolb_1_kopieren_Click>, 101},
        {ClickEvent, WHandler<&B::toolb_1_einfuegen_Click>, 102},
        {NullEvent},
    };
    static constexpr platform::FormToolbar<B> kToolbar{&B::toolb_1, &B::toolbarData, kToolbarCommands,
                                                       "ID_Form5_toolb_1_data"};
    // The popup string must equal the name of the kPopups entry. A mismatch would leave the text
    // box without its context menu.
    static constexpr platform::FormControl<B> kControls[] = {
        {Slot<&B::Richtext_vorlage>, 103, "Richtext_vorlage", {.popup = "ID_Form5_popup_1"}},
        {Slot<&B::toolb_1>, 0, "toolb_1", {.toolbar = &kToolbar}},
    };
    static constexpr platform::FormTable<B> table{
        .name = "Form5",
        .resource = "ID_Form5",
        .center = true,
        .controls = kControls,
        .objects = kObjects,
        .menuBar = &kMenuBar,
        .popups = kPopups,
        .configure = &__Form5_Base::ConfigureControls,
    };
    return table;
}

// Table() builds its static on first call, so the table exists before FormBase uses it.
__Form5_Base::__Form5_Base() : FormBase(*this, Table()) {}

__Form5_Base::~__Form5_Base() {
    Dispose();
}

void __Form5_Base::ConfigureControls() {
    // This dereferences fileDialog, so it needs the file dialog object to have been created
    // already, since the pointer is null while the window does not exist.
    windowrules::SetUpFileDialog(*fileDialog, *this, windowrules::kHookedFileDialogFlags);
}
