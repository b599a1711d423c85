#include "windows/__Form5_Base.h"

#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WToolbar.h"
#include "platform/forms/WToolbarData.h"
#include "windows/Form5.h"

using platform::Slot;

namespace {

using B = __Form5_Base;

const WEventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler<&__Form5_Base::Form5_Create>},
    {CloseEvent, WHandler<&__Form5_Base::Form5_Close>},
    {DestroyEvent, WHandler<&__Form5_Base::Form5_Destroy>},
    {NullEvent},
};

constexpr platform::FormSubmenu kSubmenus[] = {
    {Slot<&B::menu_datei>},
    {Slot<&B::menu_bearbeiten>},
};

// "&Neu" and "&Drucken" have no handler: they do nothing.
constexpr platform::FormMenuItem kMenuItems[] = {
    {1001, Slot<&B::menu_neu>, {}, 0},
    {1002, Slot<&B::menu_schliessen>, WHandler<&Form5::menu_schliessen_Click>, 0},
    {1003, Slot<&B::menu_oeffnen>, WHandler<&Form5::menu_oeffnen_Click>, 0},
    {1004, Slot<&B::menu_speichern>, WHandler<&Form5::menu_speichern_Click>, 0},
    {1005, Slot<&B::menu_speichernUnter>, WHandler<&Form5::menu_speichernUnter_Click>, 0},
    {1006, Slot<&B::menu_drucken>, {}, 0},
    {1008, Slot<&B::menu_ausschneiden>, WHandler<&Form5::menu_ausschneiden_Click>, 1},
    {1009, Slot<&B::menu_kopieren>, WHandler<&Form5::menu_kopieren_Click>, 1},
    {1010, Slot<&B::menu_einfuegen>, WHandler<&Form5::menu_einfuegen_Click>, 1},
};

constexpr platform::FormMenuBar kMenuBar{"ID_Form5_menu_vorlage", Slot<&B::menu_vorlage>, kSubmenus,
                                         kMenuItems};

constexpr platform::FormPopup kPopups[] = {
    {"ID_Form5_popup_1",
     Slot<&B::ID_Form5_popup_1>,
     {{10000, Slot<&B::popup_ausschneiden>, WHandler<&Form5::popup_ausschneiden_Click>},
      {10001, Slot<&B::popup_kopieren>, WHandler<&Form5::popup_kopieren_Click>},
      {10002, Slot<&B::popup_einfuegen>, WHandler<&Form5::popup_einfuegen_Click>}}},
};

constexpr platform::FormObject kObjects[] = {
    {Slot<&B::fileDialog>},
};

} // namespace

const platform::FormTable& __Form5_Base::Table() {
    static constexpr platform::FormToolbar kToolbar{Slot<&B::toolbarData>, Form5::toolbarEventTable,
                                                    "ID_Form5_toolb_1_data"};
    static constexpr platform::FormControl kControls[] = {
        {Slot<&B::Richtext_vorlage>, 103, "Richtext_vorlage", {.popup = "ID_Form5_popup_1"}},
        {Slot<&B::toolb_1>, 0, "toolb_1", {.toolbar = &kToolbar}},
    };
    static constexpr platform::FormTable table{
        .name = "Form5",
        .center = true,
        .controls = kControls,
        .objects = kObjects,
        .menuBar = &kMenuBar,
        .popups = kPopups,
        .setEventHandlers = platform::Operation<&__Form5_Base::SetEventHandlers>,
        .setTabOrder = platform::Operation<&__Form5_Base::SetTabOrder>,
        .configure = platform::Operation<&__Form5_Base::ConfigureControls>,
        .initialize = platform::Operation<&Form5::PlaceTextBox>,
    };
    return table;
}

__Form5_Base::__Form5_Base() {
    platform::FormPattern::Construct(*this, kFormEvents);
}

__Form5_Base::~__Form5_Base() {
    platform::FormPattern::Dispose(*this, kFormEvents, Table());
}

bool __Form5_Base::Create(WWindow* parent) {
    return CreateFromResource(parent, "ID_Form5");
}

bool __Form5_Base::Form5_Create(WObject*, void*) {
    return platform::FormPattern::Create(*this, Table());
}

bool __Form5_Base::Form5_Close(WObject*, void*) {
    return platform::FormPattern::Close(*this);
}

bool __Form5_Base::Form5_Destroy(WObject*, void*) {
    return platform::FormPattern::Destroy(*this, Table());
}

void __Form5_Base::SetEventHandlers(bool attach) {
    platform::FormPattern::SetEventHandlers(*this, Table(), attach);
}

void __Form5_Base::SetTabOrder() {
    platform::FormPattern::SetTabOrder(*this, Table());
}

void __Form5_Base::ConfigureControls() {
    // 0x8002C: explorer style, hook, the current directory kept, no read-only box.
    fileDialog->SetOwner(GetWidget());
    fileDialog->SetFlags(0x8002C);
    fileDialog->SetInitialDirectory("C:\\");
}
