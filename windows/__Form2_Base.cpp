/*
 * Describes the schedule-template window to the form library as constant tables: each control with
 * its member slot, dialog id, name and settings, the click tables of the four buttons, and the
 * file dialog. The constructor hands the table to FormBase, which builds and binds from it.
 * ConfigureControls then prepares the file dialog through the shared window rules, and the
 * destructor releases everything through Dispose.
 */
#include "windows/__Form2_Base.h"

#include "platform/forms/FormPattern.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/WindowRules.h"

using platform::Slot;

namespace {

using B = __Form2_Base;

// Each event table ends with a NullEvent entry. Only the four command buttons have one, and each
// click goes to its own handler.
const WEventTableEntry<B> kCountsOkEvents[] = {{ClickEvent, WHandler<&B::cb_Eingaben_Modus_Click>},
                                               {NullEvent}};
const WEventTableEntry<B> kLaneOkEvents[] = {{ClickEvent, WHandler<&B::cb_Bahn_Click>}, {NullEvent}};
const WEventTableEntry<B> kRoundOkEvents[] = {{ClickEvent, WHandler<&B::cb_Modus_Click>}, {NullEvent}};
const WEventTableEntry<B> kSaveEvents[] = {{ClickEvent, WHandler<&B::cb_speichern_Click>}, {NullEvent}};

// Shared by the labels that size themselves to their text; every other setting keeps its default.
constexpr platform::ControlSettings<B> kSizedToText{.autoSize = true};

// The controls in the template's order, which is also the order of binding and of the tab chain.
constexpr platform::FormControl<B> kControls[] = {
    {Slot<&B::txt_anzBahnen>, 102, "txt_anzBahnen"},
    {Slot<&B::txt_anzRunden>, 103, "txt_anzRunden"},
    {Slot<&B::txt_anzAussetzer>, 104, "txt_anzAussetzer"},
    {Slot<&B::cb_Eingaben_Modus>, 105, "cb_Eingaben_Modus", {.events = kCountsOkEvents}},
    {Slot<&B::txt_Runde>, 106, "txt_Runde"},
    {Slot<&B::txt_bahn>, 107, "txt_bahn"},
    {Slot<&B::txt_ansch>, 108, "txt_ansch"},
    {Slot<&B::txt_gegner>, 109, "txt_gegner"},
    {Slot<&B::cb_Bahn>, 110, "cb_Bahn", {.events = kLaneOkEvents}},
    {Slot<&B::txt_aussetzer1>, 111, "txt_aussetzer1"},
    {Slot<&B::txt_aussetzer2>, 112, "txt_aussetzer2"},
    {Slot<&B::txt_aussetzer3>, 113, "txt_aussetzer3"},
    {Slot<&B::cb_Modus>, 114, "cb_Modus", {.events = kRoundOkEvents}},
    {Slot<&B::cb_speichern>, 115, "cb_speichern", {.events = kSaveEvents}},
    {Slot<&B::lbl_bahn1>, 116, "lbl_bahn1", kSizedToText},
    {Slot<&B::label_1>, 117, "label_1", kSizedToText},
    {Slot<&B::rtb_5_einf>, 119, "rtb_5_einf", {.font = "10.Arial"}},
    {Slot<&B::lbl_ansch1>, 120, "lbl_ansch1", kSizedToText},
    {Slot<&B::lbl_gegner1>, 121, "lbl_gegner1", kSizedToText},
    {Slot<&B::lbl_aussetzer1>, 122, "lbl_aussetzer1", kSizedToText},
    {Slot<&B::groupb_2>, 123, "groupb_2"},
    {Slot<&B::frame_1>, 124, "frame_1"},
    {Slot<&B::lblAnzBahnen>, 125, "lblAnzBahnen"},
    {Slot<&B::lblAnzRunden>, 126, "lblAnzRunden"},
    {Slot<&B::lbl_AnzAussetzer>, 127, "lbl_AnzAussetzer"},
    {Slot<&B::lbl_aussetzer2>, 128, "lbl_aussetzer2", kSizedToText},
    {Slot<&B::frame_2>, 129, "frame_2"},
    {Slot<&B::lbl_aussetzer3>, 130, "lbl_aussetzer3", kSizedToText},
};

// The file dialog has no dialog id or name. It is built as an object of the form, not taken from
// the template.
constexpr platform::FormObject<B> kObjects[] = {
    {Slot<&B::fileDialog>},
};

// The Windows dialog's explorer style, hidden read-only box and unchanged current directory; no
// question before a file is replaced.
constexpr unsigned kFileDialogFlags = 0x8000C;

} // namespace

const platform::FormTable<__Form2_Base>& __Form2_Base::Table() {
    // Built once as a static constant and returned by reference, so every instance shares one
    // description.
    static constexpr platform::FormTable<B> table{
        .name = "Form2",
        .resource = "ID_Form2",
        .center = true,
        .icon = 101,
        .controls = kControls,
        .objects = kObjects,
        .configure = &__Form2_Base::ConfigureControls,
    };
    return table;
}

// FormBase receives the object itself and the shared table; it builds and binds from them.
__Form2_Base::__Form2_Base() : FormBase(*this, Table()) {}

__Form2_Base::~__Form2_Base() {
    // Dispose runs here in the base destructor, after the derived window's destructor has already
    // finished.
    Dispose();
}

void __Form2_Base::ConfigureControls() {
    // This dereferences fileDialog, so it relies on the library having built the objects before
    // the configure step. The flags are this window's own, not the hooked set used by the main and
    // text windows.
    windowrules::SetUpFileDialog(*fileDialog, *this, kFileDialogFlags);
}
