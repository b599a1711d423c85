/*
 * Defines the static tables from which the form library builds the team entry window: per-control
 * event tables, eight context menus with one Direkthilfe item each, and the control list with
 * resource ids, names, tooltips and popup names. Table() bundles these with the resource name,
 * centring, icon and the ConfigureGrid step. The constructor hands that table and the object to
 * FormBase, and the destructor calls Dispose. Controls refer to menus by name string, so each
 * .popup value must match a name in kPopups.
 */
#include "windows/__Form4_Base.h"

#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"

using platform::Slot;

namespace {

using B = __Form4_Base;

// Each event table pairs an event type with one of the base's pure virtual handlers through
// WHandler and is closed by a NullEvent entry; keep that entry last when adding events.
const WEventTableEntry<B> kVereinsnameEvents[] = {
    {ChangeEvent, WHandler<&B::textb_vereinsname_Change>},
    {NullEvent},
};
const WEventTableEntry<B> kSpielfuehrerEvents[] = {
    {ChangeEvent, WHandler<&B::textb_spielfuehrer_Change>},
    {NullEvent},
};
// Unlike the other player fields, textb_spieler2 is bound to UpdateEvent, so its handler is
// textb_spieler2_Update rather than a _Change handler.
const WEventTableEntry<B> kSpieler2Events[] = {
    {UpdateEvent, WHandler<&B::textb_spieler2_Update>},
    {NullEvent},
};
const WEventTableEntry<B> kSpieler3Events[] = {
    {ChangeEvent, WHandler<&B::textb_spieler3_Change>},
    {NullEvent},
};
const WEventTableEntry<B> kSpieler4Events[] = {
    {ChangeEvent, WHandler<&B::textb_spieler4_Change>},
    {NullEvent},
};
const WEventTableEntry<B> kSpieler5Events[] = {
    {ChangeEvent, WHandler<&B::textb_spieler5_Change>},
    {NullEvent},
};
// Buttons and the list bind one event each. textb_startnummer has no event table at all, so its
// edits reach no handler of this base.
const WEventTableEntry<B> kOkEvents[] = {
    {ClickEvent, WHandler<&B::cb_okMannschaften_Click>},
    {NullEvent},
};
const WEventTableEntry<B> kSpeichernEvents[] = {
    {ClickEvent, WHandler<&B::cb_Mannschaften_speichern_Click>},
    {NullEvent},
};
const WEventTableEntry<B> kListEvents[] = {
    {SelectEvent, WHandler<&B::listenfeld_mannsch_Select>},
    {NullEvent},
};
const WEventTableEntry<B> kAbbrechenEvents[] = {
    {ClickEvent, WHandler<&B::cb_abbrechen_Click>},
    {NullEvent},
};

// All eight menu items use this same id; each item sits alone in its own menu.
constexpr int kDirectHelpId = 10000;
// Shared by the four player fields textb_spieler2 to textb_spieler5; the club and captain fields
// carry their own tips.
constexpr const char* kPlayerTip =
    "Hier können Sie den Namen eines weiteren Spielers eingeben. Höchstens 20 Zeichen!";

// Each entry gives a menu name, the field that receives the menu and its items as id, item field
// and handler. ID_Form4_popup_spieler is listed once but is named by all four player fields.
constexpr platform::FormPopup<B> kPopups[] = {
    {"ID_Form4_popup_startnummer",
     &B::ID_Form4_popup_startnummer,
     {{kDirectHelpId, &B::ID_Form4_popup_startnummer_item,
       WHandler<&B::ID_Form4_popup_startnummer_Direkthilfe>}}},
    {"ID_Form4_popup_vereinsname",
     &B::ID_Form4_popup_vereinsname,
     {{kDirectHelpId, &B::ID_Form4_popup_vereinsname_item,
       WHandler<&B::ID_Form4_popup_vereinsname_Direkthilfe>}}},
    {"ID_Form4_popup_spielfuehrer",
     &B::ID_Form4_popup_spielfuehrer,
     {{kDirectHelpId, &B::ID_Form4_popup_spielfuehrer_item,
       WHandler<&B::ID_Form4_popup_spielfuehrer_Direkthilfe>}}},
    {"ID_Form4_popup_spieler",
     &B::ID_Form4_popup_spieler,
     {{kDirectHelpId, &B::ID_Form4_popup_spieler_item, WHandler<&B::ID_Form4_popup_spieler_Direkthilfe>}}},
    {"ID_Form4_popup_list_mannsch",
     &B::ID_Form4_popup_list_mannsch,
     {{kDirectHelpId, &B::ID_Form4_popup_list_mannsch_item,
       WHandler<&B::ID_Form4_popup_list_mannsch_Direkthilfe>}}},
    {"ID_Form4_popup_ok_mannsch",
     &B::ID_Form4_popup_ok_mannsch,
     {{kDirectHelpId, &B::ID_Form4_popup_ok_mannsch_item,
       WHandler<&B::ID_Form4_popup_ok_mannsch_Direkthilfe>}}},
    {"ID_Form4_popup_ok_mannsch_sp",
     &B::ID_Form4_popup_ok_mannsch_sp,
     {{kDirectHelpId, &B::ID_Form4_popup_ok_mannsch_sp_item,
       WHandler<&B::ID_Form4_popup_ok_mannsch_sp_Direkthilfe>}}},
    {"ID_Form4_popup_mannsch_abbr",
     &B::ID_Form4_popup_mannsch_abbr,
     {{kDirectHelpId, &B::ID_Form4_popup_mannsch_abbr_item,
       WHandler<&B::ID_Form4_popup_mannsch_abbr_Direkthilfe>}}},
};

// In the order of the dialog template, which is the tab order.
constexpr platform::FormControl<B> kControls[] = {
    {Slot<&B::label_1>, 109, "label_1", {.autoSize = true}},
    {Slot<&B::textb_startnummer>,
     110,
     "textb_startnummer",
     {.toolTip = "Wenn nicht vorgelegt, hier bitte Startnummer eingeben.",
      .popup = "ID_Form4_popup_startnummer"}},
    {Slot<&B::label_2>, 111, "label_2", {.autoSize = true}},
    {Slot<&B::textb_vereinsname>,
     112,
     "textb_vereinsname",
     {.toolTip = "Hier bitte den Namen des Vereins etc. eingeben. Höchstens 20 Zeichen!",
      .popup = "ID_Form4_popup_vereinsname",
      .events = kVereinsnameEvents}},
    {Slot<&B::textb_spielfuehrer>,
     113,
     "textb_spielfuehrer",
     {.toolTip = "HIer könnnen Sie den Namen des Spielführers eingeben. Höchstens 20 Zeichen!",
      .popup = "ID_Form4_popup_spielfuehrer",
      .events = kSpielfuehrerEvents}},
    {Slot<&B::label_3>, 114, "label_3", {.autoSize = true}},
    {Slot<&B::textb_spieler2>,
     115,
     "textb_spieler2",
     {.toolTip = kPlayerTip, .popup = "ID_Form4_popup_spieler", .events = kSpieler2Events}},
    {Slot<&B::label_8>, 116, "label_8", {.autoSize = true}},
    {Slot<&B::textb_spieler3>,
     117,
     "textb_spieler3",
     {.toolTip = kPlayerTip, .popup = "ID_Form4_popup_spieler", .events = kSpieler3Events}},
    {Slot<&B::label_7>, 118, "label_7", {.autoSize = true}},
    {Slot<&B::textb_spieler4>,
     119,
     "textb_spieler4",
     {.toolTip = kPlayerTip, .popup = "ID_Form4_popup_spieler", .events = kSpieler4Events}},
    {Slot<&B::label_6>, 120, "label_6", {.autoSize = true}},
    {Slot<&B::textb_spieler5>,
     121,
     "textb_spieler5",
     {.toolTip = kPlayerTip, .popup = "ID_Form4_popup_spieler", .events = kSpieler5Events}},
    {Slot<&B::label_5>, 122, "label_5", {.autoSize = true}},
    {Slot<&B::cb_okMannschaften>,
     123,
     "cb_okMannschaften",
     {.toolTip = "Hiermit bestätigen Sie die Eingabe für die Mannschaft",
      .popup = "ID_Form4_popup_ok_mannsch",
      .events = kOkEvents}},
    {Slot<&B::grid_mannsch>, 124, "grid_mannsch"},
    {Slot<&B::Ritchtextfeld_Turnier>, 125, "Ritchtextfeld_Turnier"},
    {Slot<&B::cb_Mannschaften_speichern>,
     126,
     "cb_Mannschaften_speichern",
     {.toolTip = "Mit anklicken speichern Sie die Eingaben für die Mannschaften",
      .popup = "ID_Form4_popup_ok_mannsch_sp",
      .events = kSpeichernEvents}},
    {Slot<&B::Richtextbox_turnierdaten>, 127, "Richtextbox_turnierdaten"},
    {Slot<&B::listenfeld_mannsch>,
     128,
     "listenfeld_mannsch",
     {.toolTip = "Bitte die gewünschte Mannschaft auswählen",
      .popup = "ID_Form4_popup_list_mannsch",
      .events = kListEvents}},
    {Slot<&B::cb_abbrechen>,
     129,
     "cb_abbrechen",
     {.toolTip = "Durch Anklicken können Sie die Eingabe Mannschaften ohne Speichern verlassen",
      .popup = "ID_Form4_popup_mannsch_abbr",
      .events = kAbbrechenEvents}},
};

} // namespace

// A function-local static constexpr is built once, so every call returns the same table and its
// address stays valid for FormBase.
const platform::FormTable<__Form4_Base>& __Form4_Base::Table() {
    // The window is created from .resource. .configure points at ConfigureGrid, which dereferences
    // grid_mannsch and so may run only after the controls are built.
    static constexpr platform::FormTable<B> table{
        .name = "Form4",
        .resource = "ID_Form4",
        .center = true,
        .icon = 101,
        .controls = kControls,
        .popups = kPopups,
        .configure = &__Form4_Base::ConfigureGrid,
    };
    return table;
}

// FormBase receives the object and its table. No control exists yet, so every pointer is still
// null after construction.
__Form4_Base::__Form4_Base() : FormBase(*this, Table()) {}

__Form4_Base::~__Form4_Base() {
    // Dispose runs while this class's part of the object is still alive. The handlers are pure
    // virtual at this level, so nothing reached from Dispose can call an override of the derived
    // window.
    Dispose();
}

void __Form4_Base::ConfigureGrid() {
    // A display-only grid whose rows grow as the teams are filled in.
    grid_mannsch->SetDefaultColumnWidth(120);
    // The title row is 26 high and each data row 24, in the grid's own units.
    grid_mannsch->SetDefaultRowHeight(24);
    grid_mannsch->SetColumnTitleHeight(26);
    grid_mannsch->ShowColumnTitles(true);
    // Row titles are hidden, so the grid shows only the column titles above the team data.
    grid_mannsch->ShowRowTitles(false);
    grid_mannsch->ShowGridLines(true);
    grid_mannsch->SetEditable(false);
    grid_mannsch->SetResizable(true);
    // Tab moves between cells inside the grid instead of on to the next control in kControls.
    grid_mannsch->SetTabMovesBetweenCells(true);
    grid_mannsch->SetRows(-1);
    grid_mannsch->SetColumns(-1);
}
