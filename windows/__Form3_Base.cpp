/*
 * Describes the result entry window to the form library. The window holds fourteen rows of
 * first-shooter and opponent boxes with their name labels, the round list, the OK and cancel
 * buttons, a final-output frame with option buttons and a print button, a results grid and a print
 * dialog. The result boxes, round list, buttons, option buttons, grid and first label get their
 * handlers through small event tables. Five popups, each with a single context-help item, hang on
 * the result boxes, the round list and two buttons. The constructor hands the table to FormBase,
 * ConfigureGridAndDialog then sets up the grid and the print dialog, and GetGameRow lets callers
 * walk the fourteen rows by number.
 */
#include "windows/__Form3_Base.h"

#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "platform/print/WPrintDialog.h"

using platform::Slot;

namespace {

using B = __Form3_Base;

// The menu item id each popup below uses for its one context-help entry, each bound to its own
// Direkthilfe handler.
constexpr int kDirectHelpItem = 10000;

// These events belong to the form itself rather than to a control: the window's cancel goes to
// Form3_Cancel.
const WEventTableEntry<B> kFurtherFormEvents[] = {
    {CancelEvent, WHandler<&B::Form3_Cancel>},
    {NullEvent},
};

// A variable template, so each handler gets its own two-entry array. The twenty-eight result boxes
// share one definition without sharing one table.
template <auto Handler>
constexpr WEventTableEntry<B> kChangeTable[] = {
    {ChangeEvent, WHandler<Handler>},
    {NullEvent},
};
// The same pattern for clicks, used by the three option buttons, the print button and the printout
// OK button.
template <auto Handler>
constexpr WEventTableEntry<B> kClickTable[] = {{ClickEvent, WHandler<Handler>}, {NullEvent}};

// Only the first first-shooter label reacts to its own creation; no other label has events.
const WEventTableEntry<B> kFirstLabelEvents[] = {
    {CreateEvent, WHandler<&B::label_AnschiesserBahn1_Create>},
    {NullEvent},
};

// The round list is the one control with two events, and double click and select each reach their
// own handler.
const WEventTableEntry<B> kRoundListEvents[] = {
    {DoubleClickEvent, WHandler<&B::listbox_Runde_DoubleClick>},
    {SelectEvent, WHandler<&B::listbox_Runde_Select>},
    {NullEvent},
};

// The OK and cancel buttons each have their own table. The cancel button's click is separate from
// the form's CancelEvent above, so the button and the window's cancel reach different handlers.
const WEventTableEntry<B> kOkEvents[] = {
    {ClickEvent, WHandler<&B::cb_ok_Ergebnisse_Click>},
    {NullEvent},
};

// Clicks on the grid reach grid_Ergebnisse_Click even though ConfigureGridAndDialog makes the grid
// read-only.
const WEventTableEntry<B> kGridEvents[] = {
    {ClickEvent, WHandler<&B::grid_Ergebnisse_Click>},
    {NullEvent},
};

const WEventTableEntry<B> kCancelButtonEvents[] = {
    {ClickEvent, WHandler<&B::cb_abbrechen_Erg_Click>},
    {NullEvent},
};

// Shared by all twenty-eight result boxes. Every first-shooter box shows the first tip below and
// every opponent box the second.
constexpr const char* kArial10 = "10.Arial";
constexpr const char* kFirstShooterTip = "Hier bitte das Ergebnis des Anschiessers eingeben";
constexpr const char* kOpponentTip = "Hier bitte das Ergebnis des Gegners eingeben";

// Controls name these popups in their popup setting. The first-shooter popup serves all fourteen
// first-shooter boxes and the opponent popup all fourteen opponent boxes, so one help handler
// covers a whole column.
constexpr platform::FormPopup<B> kPopups[] = {
    {"ID_Form3_popup_erg_anschiesser",
     &B::popup_erg_anschiesser,
     {{kDirectHelpItem, {}, WHandler<&B::ID_Form3_popup_erg_anschiesser_Direkthilfe>}}},
    {"ID_Form3_popup_erg_gegner",
     &B::popup_erg_gegner,
     {{kDirectHelpItem, {}, WHandler<&B::ID_Form3_popup_erg_gegner_Direkthilfe>}}},
    {"ID_Form3_popup_list_erg",
     &B::popup_list_erg,
     {{kDirectHelpItem, {}, WHandler<&B::ID_Form3_popup_list_erg_Direkthilfe>}}},
    {"ID_Form3_popup_ok_Ergebnisse",
     &B::popup_ok_Ergebnisse,
     {{kDirectHelpItem, {}, WHandler<&B::ID_Form3_popup_ok_Ergebnisse_Direkthilfe>}}},
    {"ID_Form3_popup_erbebn_abbr",
     &B::popup_erbebn_abbr,
     {{kDirectHelpItem, {}, WHandler<&B::ID_Form3_popup_erbebn_abbr_Direkthilfe>}}},
};

// In ascending order of the dialog ids, which is the tab order.
constexpr platform::FormControl<B> kControls[] = {
    {Slot<&B::lblAussetzer3>, 106, "lblAussetzer3"},
    {Slot<&B::text_ergebnis_AnschBahn1>,
     108,
     "text_ergebnis_AnschBahn1",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn1_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn1>,
     110,
     "text_ergebnis_GegnerBahn1",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn1_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn2>,
     111,
     "text_ergebnis_AnschBahn2",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn2_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn2>,
     112,
     "text_ergebnis_GegnerBahn2",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn2_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn3>,
     113,
     "text_ergebnis_AnschBahn3",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn3_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn3>,
     114,
     "text_ergebnis_GegnerBahn3",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn3_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn4>,
     115,
     "text_ergebnis_AnschBahn4",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn4_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn4>,
     116,
     "text_ergebnis_GegnerBahn4",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn4_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn5>,
     117,
     "text_ergebnis_AnschBahn5",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn5_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn5>,
     118,
     "text_ergebnis_GegnerBahn5",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn5_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn6>,
     119,
     "text_ergebnis_AnschBahn6",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn6_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn6>,
     120,
     "text_ergebnis_GegnerBahn6",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn6_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn7>,
     121,
     "text_ergebnis_AnschBahn7",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn7_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn7>,
     122,
     "text_ergebnis_GegnerBahn7",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn7_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn8>,
     123,
     "text_ergebnis_AnschBahn8",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn8_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn8>,
     124,
     "text_ergebnis_GegnerBahn8",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn8_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn9>,
     125,
     "text_ergebnis_AnschBahn9",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn9_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn9>,
     126,
     "text_ergebnis_GegnerBahn9",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn9_Change>}},
    {Slot<&B::text_ergebnis_AnschBahn10>,
     127,
     "text_ergebnis_AnschBahn10",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn10_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn10>,
     128,
     "text_ergebnis_GegnerBahn10",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn10_Change>}},
    {Slot<&B::label_Runde>, 129, "label_Runde", {.font = "14.Arial.Bold"}},
    {Slot<&B::label_AnschiesserBahn1>, 130, "label_AnschiesserBahn1", {.events = kFirstLabelEvents}},
    {Slot<&B::label_GegnerBahn1>, 131, "label_GegnerBahn1"},
    {Slot<&B::label_AnschiesserBahn2>, 132, "label_AnschiesserBahn2"},
    {Slot<&B::label_GegnerBahn2>, 133, "label_GegnerBahn2"},
    {Slot<&B::lbl_Aussetzer>, 134, "lbl_Aussetzer", {.font = "8.Arial"}},
    {Slot<&B::label_Aussetzer1>, 135, "label_Aussetzer1"},
    {Slot<&B::listbox_Runde>,
     136,
     "listbox_Runde",
     {.font = "8.Arial",
      .toolTip = "Wählen Sie bitte die entsprechende Runde aus.",
      .popup = "ID_Form3_popup_list_erg",
      .events = kRoundListEvents}},
    {Slot<&B::label_AnschiesserBahn3>, 137, "label_AnschiesserBahn3"},
    {Slot<&B::richtext_ergebnisse>, 138, "richtext_ergebnisse", {.font = "1.Arial"}},
    {Slot<&B::label_GegnerBahn3>, 139, "label_GegnerBahn3"},
    {Slot<&B::label_AnschiesserBahn4>, 140, "label_AnschiesserBahn4"},
    {Slot<&B::label_GegnerBahn4>, 141, "label_GegnerBahn4"},
    {Slot<&B::cb_ok_Ergebnisse>,
     142,
     "cb_ok_Ergebnisse",
     {.font = "8.Arial",
      .toolTip = "Durch Anklicken bestätigen Sie die Eingaben für die Runde und speichern diese.",
      .popup = "ID_Form3_popup_ok_Ergebnisse",
      .events = kOkEvents}},
    {Slot<&B::label_AnschiesserBahn5>, 143, "label_AnschiesserBahn5"},
    {Slot<&B::label_GegnerBahn5>, 144, "label_GegnerBahn5"},
    {Slot<&B::label_AnschiesserBahn6>, 145, "label_AnschiesserBahn6"},
    {Slot<&B::label_GegnerBahn6>, 146, "label_GegnerBahn6"},
    {Slot<&B::label_AnschiesserBahn7>, 147, "label_AnschiesserBahn7"},
    {Slot<&B::label_GegnerBahn7>, 148, "label_GegnerBahn7"},
    {Slot<&B::label_AnschiesserBahn8>, 149, "label_AnschiesserBahn8"},
    {Slot<&B::label_GegnerBahn8>, 150, "label_GegnerBahn8"},
    {Slot<&B::label_AnschiesserBahn9>, 151, "label_AnschiesserBahn9"},
    {Slot<&B::label_GegnerBahn9>, 152, "label_GegnerBahn9"},
    {Slot<&B::label_AnschiesserBahn10>, 153, "label_AnschiesserBahn10"},
    {Slot<&B::label_GegnerBahn10>, 154, "label_GegnerBahn10"},
    {Slot<&B::lbl_Aussetzer2>, 155, "lbl_Aussetzer2"},
    {Slot<&B::text_ergebnis_AnschBahn11>,
     156,
     "text_ergebnis_AnschBahn11",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn11_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn11>,
     157,
     "text_ergebnis_GegnerBahn11",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn11_Change>}},
    {Slot<&B::label_1>, 158, "label_1"},
    {Slot<&B::label_2>, 159, "label_2"},
    {Slot<&B::text_ergebnis_AnschBahn12>,
     160,
     "text_ergebnis_AnschBahn12",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn12_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn12>,
     161,
     "text_ergebnis_GegnerBahn12",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn12_Change>}},
    {Slot<&B::label_3>, 162, "label_3"},
    {Slot<&B::label_4>, 163, "label_4"},
    {Slot<&B::text_ergebnis_AnschBahn13>,
     164,
     "text_ergebnis_AnschBahn13",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn13_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn13>,
     165,
     "text_ergebnis_GegnerBahn13",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn13_Change>}},
    {Slot<&B::label_5>, 166, "label_5"},
    {Slot<&B::label_6>, 167, "label_6"},
    {Slot<&B::text_ergebnis_AnschBahn14>,
     168,
     "text_ergebnis_AnschBahn14",
     {.font = kArial10,
      .toolTip = kFirstShooterTip,
      .popup = "ID_Form3_popup_erg_anschiesser",
      .events = kChangeTable<&B::text_ergebnis_AnschBahn14_Change>}},
    {Slot<&B::text_ergebnis_GegnerBahn14>,
     169,
     "text_ergebnis_GegnerBahn14",
     {.font = kArial10,
      .toolTip = kOpponentTip,
      .popup = "ID_Form3_popup_erg_gegner",
      .events = kChangeTable<&B::text_ergebnis_GegnerBahn14_Change>}},
    {Slot<&B::label_7>, 170, "label_7"},
    {Slot<&B::label_8>, 171, "label_8"},
    {Slot<&B::label_drucken>, 172, "label_drucken", {.font = "12.Arial", .autoSize = true}},
    {Slot<&B::label_ohneBearbeitung>, 173, "label_ohneBearbeitung", {.autoSize = true}},
    {Slot<&B::label_wordBearbeitung>, 174, "label_wordBearbeitung", {.autoSize = true}},
    {Slot<&B::label_editorBearbeitung>, 175, "label_editorBearbeitung", {.autoSize = true}},
    {Slot<&B::optb_ohne>, 176, "optb_ohne", {.events = kClickTable<&B::optb_ohne_Click>}},
    {Slot<&B::optb_word>, 177, "optb_word", {.events = kClickTable<&B::optb_word_Click>}},
    {Slot<&B::optb_editor>, 178, "optb_editor", {.events = kClickTable<&B::optb_editor_Click>}},
    {Slot<&B::cb_drucken>, 179, "cb_drucken", {.events = kClickTable<&B::cb_drucken_Click>}},
    {Slot<&B::label_anzahl_mannen>, 180, "label_anzahl_mannen", {.autoSize = true}},
    {Slot<&B::textb_anzahl_mannen>, 181, "textb_anzahl_mannen"},
    {Slot<&B::label_anzahl_aufsteiger>, 182, "label_anzahl_aufsteiger", {.autoSize = true}},
    {Slot<&B::textb_anzahl_aufsteiger>, 183, "textb_anzahl_aufsteiger"},
    {Slot<&B::label_anzahl_absteiger>, 184, "label_anzahl_absteiger", {.autoSize = true}},
    {Slot<&B::textb_anzahl_absteiger>, 185, "textb_anzahl_absteiger"},
    {Slot<&B::cb_ok_Ausdruck>, 186, "cb_ok_Ausdruck", {.events = kClickTable<&B::cb_ok_Ausdruck_Click>}},
    {Slot<&B::richtext_endergebnis>, 187, "richtext_endergebnis", {.font = "10.Courier New"}},
    {Slot<&B::grid_Ergebnisse>, 188, "grid_Ergebnisse", {.events = kGridEvents}},
    {Slot<&B::frame_1>, 189, "frame_1"},
    {Slot<&B::frame_ausdruck>, 190, "frame_ausdruck"},
    {Slot<&B::cb_abbrechen_Erg>,
     191,
     "cb_abbrechen_Erg",
     {.toolTip = "Durch Anklicken verlassen Sie die Eingabe-Maske ohne Speichern.",
      .popup = "ID_Form3_popup_erbebn_abbr",
      .events = kCancelButtonEvents}},
    {Slot<&B::frame_drucken>, 193, "frame_drucken"},
};

// The print dialog is an object of the form, not a template control; it gets its owner in
// ConfigureGridAndDialog.
constexpr platform::FormObject<B> kObjects[] = {
    {Slot<&B::printDialog>},
};

} // namespace

const platform::FormTable<__Form3_Base>& __Form3_Base::Table() {
    // Unlike the Form2 table, this one also names the popups and the form events. The controls
    // follow ascending ids, so the controls with ids between the tenth opponent box and the
    // eleventh row, among them the round list and the OK button, come before row eleven in the tab
    // order.
    static constexpr platform::FormTable<B> table{
        .name = "Form3",
        .resource = "ID_Form3",
        .center = true,
        .icon = 101,
        .controls = kControls,
        .objects = kObjects,
        .popups = kPopups,
        .formEvents = kFurtherFormEvents,
        .configure = &__Form3_Base::ConfigureGridAndDialog,
    };
    return table;
}

// FormBase gets the window and its table; building the controls and binding the handlers follow
// from the table.
__Form3_Base::__Form3_Base() : FormBase(*this, Table()) {}

__Form3_Base::~__Form3_Base() {
    // Dispose runs from the base destructor, after the derived window's own destructor has
    // finished.
    Dispose();
}

// Runs as the table's configure step. It dereferences grid_Ergebnisse and printDialog, so both
// must exist by then.
void __Form3_Base::ConfigureGridAndDialog() {
    // Columns default to 85 wide and rows to 24 high, with a 26-high title row.
    grid_Ergebnisse->SetDefaultColumnWidth(85);
    grid_Ergebnisse->SetDefaultRowHeight(24);
    grid_Ergebnisse->SetColumnTitleHeight(26);
    grid_Ergebnisse->ShowColumnTitles(true);
    // Row titles get a width but are hidden next, so only the column titles show.
    grid_Ergebnisse->SetRowTitleWidth(75);
    grid_Ergebnisse->ShowRowTitles(false);
    // Selecting a cell highlights only that cell, not its whole row.
    grid_Ergebnisse->SetWholeRowHighlight(false);
    // The grid only displays; results are typed into the text boxes, not into cells.
    grid_Ergebnisse->SetEditable(false);
    // The user can select a range of cells, and the grid can be resized.
    grid_Ergebnisse->SetRangeSelection(true);
    grid_Ergebnisse->SetResizable(true);
    grid_Ergebnisse->ShowGridLines(true);
    // Tab leaves the grid instead of moving from cell to cell.
    grid_Ergebnisse->SetTabMovesBetweenCells(false);
    grid_Ergebnisse->SetRows(-1);
    grid_Ergebnisse->SetColumns(-1);
    // The print dialog takes this window's widget as its owner.
    printDialog->SetOwner(GetWidget());
}

// Rows are numbered from 1, matching the number in the control names, so callers can loop from 1
// to 14 and treat every row alike. Each case returns the two name labels first, then the two
// result boxes.
__Form3_Base::GameRow __Form3_Base::GetGameRow(int row) const {
    switch (row) {
    case 1:
        // Example: row 1 returns the controls with ids 130, 131, 108 and 110.
        return {label_AnschiesserBahn1, label_GegnerBahn1, text_ergebnis_AnschBahn1,
                text_ergebnis_GegnerBahn1};
    case 2:
        return {label_AnschiesserBahn2, label_GegnerBahn2, text_ergebnis_AnschBahn2,
                text_ergebnis_GegnerBahn2};
    case 3:
        return {label_AnschiesserBahn3, label_GegnerBahn3, text_ergebnis_AnschBahn3,
                text_ergebnis_GegnerBahn3};
    case 4:
        return {label_AnschiesserBahn4, label_GegnerBahn4, text_ergebnis_AnschBahn4,
                text_ergebnis_GegnerBahn4};
    case 5:
        return {label_AnschiesserBahn5, label_GegnerBahn5, text_ergebnis_AnschBahn5,
                text_ergebnis_GegnerBahn5};
    case 6:
        return {label_AnschiesserBahn6, label_GegnerBahn6, text_ergebnis_AnschBahn6,
                text_ergebnis_GegnerBahn6};
    case 7:
        return {label_AnschiesserBahn7, label_GegnerBahn7, text_ergebnis_AnschBahn7,
                text_ergebnis_GegnerBahn7};
    case 8:
        return {label_AnschiesserBahn8, label_GegnerBahn8, text_ergebnis_AnschBahn8,
                text_ergebnis_GegnerBahn8};
    case 9:
        return {label_AnschiesserBahn9, label_GegnerBahn9, text_ergebnis_AnschBahn9,
                text_ergebnis_GegnerBahn9};
    case 10:
        return {label_AnschiesserBahn10, label_GegnerBahn10, text_ergebnis_AnschBahn10,
                text_ergebnis_GegnerBahn10};
    case 11:
        // Rows 11 to 14 use the numbered labels in pairs. Row 11 takes label_1 and label_2 and row
        // 14 takes label_7 and label_8, with the odd label in the first-shooter position.
        return {label_1, label_2, text_ergebnis_AnschBahn11, text_ergebnis_GegnerBahn11};
    case 12:
        return {label_3, label_4, text_ergebnis_AnschBahn12, text_ergebnis_GegnerBahn12};
    case 13:
        return {label_5, label_6, text_ergebnis_AnschBahn13, text_ergebnis_GegnerBahn13};
    case 14:
        return {label_7, label_8, text_ergebnis_AnschBahn14, text_ergebnis_GegnerBahn14};
    default:
        // Any other number, such as 0, 15 or a negative one, gives a GameRow built from {} that
        // names no row of the window.
        return {};
    }
}
