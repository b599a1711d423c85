/*
 * Describes the main tournament window's base form as constant tables and hands them to FormBase.
 * The tables cover the form's own events, per-control event tables, the menu bar with its
 * submenus, the right-click popups, the helper objects, the tool bar and the ordered control list.
 * Table() gathers them into one static FormTable, which the constructor passes to FormBase
 * together with the form itself. That table also names ConfigureControls as its configure step; it
 * sets up the grid, the final-result text and the two dialogs, so those members must already be
 * bound when it runs. The destructor calls Dispose.
 */
#include "app/__Form1_Base.h"

#include "platform/forms/FormPattern.h"
#include "platform/forms/SystemColors.h"
#include "windows/WindowRules.h"

using platform::Slot;

namespace {

using B = __Form1_Base;

// The further form events and the control tables; each is attached with the form as target.
const WEventTableEntry<B> kForm1Events[] = {
    {GotFocusEvent, WHandler<&B::Form1_GotFocus>},
    {HelpEvent, WHandler<&B::Form1_Help>},
    {HideEvent, WHandler<&B::Form1_Hide>},
    {NullEvent},
};
// The tool bar's own click handler; its per-button commands (ids 100 to 103) are a separate table
// inside Table(). Like every event table in this file, it ends with a NullEvent entry, so a new
// entry goes before that terminator.
const WEventTableEntry<B> kToolb1Events[] = {{ClickEvent, WHandler<&B::toolb_1_Click>}, {NullEvent}};
// Text boxes for the organiser, the tournament name, the competition leader and the referee react
// to each change. textb_datum, the three count boxes of the print frame and the two deduction
// boxes have no event table at all.
const WEventTableEntry<B> kAusrichterEvents[] = {{ChangeEvent, WHandler<&B::textb_ausrichter_Change>},
                                                 {NullEvent}};
// Change handler for the tournament-name box; the save button's tool tip requires at least this
// field to be filled.
const WEventTableEntry<B> kTurniernameEvents[] = {{ChangeEvent, WHandler<&B::textb_turniername_Change>},
                                                  {NullEvent}};
// Change handler for the competition-leader box; the same 20-character limit is stated in its tool
// tip as for the other name fields.
const WEventTableEntry<B> kWettkampfleiterEvents[] = {
    {ChangeEvent, WHandler<&B::textb_wettkampfleiter_Change>}, {NullEvent}};
// Change handler for the referee box, the last of the four name fields bound to change events.
const WEventTableEntry<B> kSchiriEvents[] = {{ChangeEvent, WHandler<&B::textb_schiri_Change>}, {NullEvent}};
// Click on the button that saves the new-tournament data; it is also the only control using the
// "speichern" popup.
const WEventTableEntry<B> kNeuesTurnierEvents[] = {{ClickEvent, WHandler<&B::cb_ok_neuesTurnier_Click>},
                                                   {NullEvent}};
// A round is asked for when it is chosen (click, Enter, Space), not while the arrows walk the list.
const WEventTableEntry<B> kRoundListEvents[] = {{ClickEvent, WHandler<&B::listbox_haupt_Select>},
                                                {NullEvent}};
// The grid only gets a click handler; it and the round list share the "Zwisch" popup.
const WEventTableEntry<B> kGridEvents[] = {{ClickEvent, WHandler<&B::grid_hauptfenster_Click>}, {NullEvent}};
// Change handler for the team-count box; unlike the name fields it has no tool tip or popup.
const WEventTableEntry<B> kAnzMannschEvents[] = {{ChangeEvent, WHandler<&B::textb_anzMannsch_Change>},
                                                 {NullEvent}};
// The check boxes come in pairs (auss_n/auss_z, V_R_j/V_R_n, dr_j/dr_n), and each box has its own
// click handler rather than one shared handler per pair.
const WEventTableEntry<B> kAussNEvents[] = {{ClickEvent, WHandler<&B::checkb_auss_n_Click>}, {NullEvent}};
// One of the V_R pair; its partner is checkb_V_R_n.
const WEventTableEntry<B> kVRJEvents[] = {{ClickEvent, WHandler<&B::checkb_V_R_j_Click>}, {NullEvent}};
// The second box of the auss pair, bound beside label_auss_z.
const WEventTableEntry<B> kAussZEvents[] = {{ClickEvent, WHandler<&B::checkb_auss_z_Click>}, {NullEvent}};
// Partner of checkb_V_R_j.
const WEventTableEntry<B> kVRNEvents[] = {{ClickEvent, WHandler<&B::checkb_V_R_n_Click>}, {NullEvent}};
// The dr pair sits under label_drehen in the control list.
const WEventTableEntry<B> kDrJEvents[] = {{ClickEvent, WHandler<&B::checkb_dr_j_Click>}, {NullEvent}};
// Partner of checkb_dr_j.
const WEventTableEntry<B> kDrNEvents[] = {{ClickEvent, WHandler<&B::checkb_dr_n_Click>}, {NullEvent}};
// The three "n_a" boxes (neu, alles, einzeln) and their OK button share the "Nichtantreten" popup
// but have separate click handlers.
const WEventTableEntry<B> kNANeuEvents[] = {{ClickEvent, WHandler<&B::checkb_n_a_neu_Click>}, {NullEvent}};
// Click handler for the second of the three n_a choices.
const WEventTableEntry<B> kNAAllesEvents[] = {{ClickEvent, WHandler<&B::checkb_n_a_alles_Click>},
                                              {NullEvent}};
// Click handler for the third of the three n_a choices.
const WEventTableEntry<B> kNAEinzelnEvents[] = {{ClickEvent, WHandler<&B::checkb_n_a_einzeln_Click>},
                                                {NullEvent}};
// OK for the n_a choice; the team start number itself comes from textb_n_a, whose changes are
// handled separately.
const WEventTableEntry<B> kNAOkEvents[] = {{ClickEvent, WHandler<&B::cb_n_a_ok_Click>}, {NullEvent}};
// Changes to the start-number box for a team that did not compete.
const WEventTableEntry<B> kNAEvents[] = {{ChangeEvent, WHandler<&B::textb_n_a_Change>}, {NullEvent}};
// Changes to the start-number box for a disqualification.
const WEventTableEntry<B> kDiskEvents[] = {{ChangeEvent, WHandler<&B::textb_disk_Change>}, {NullEvent}};
// Changes to the box holding the last completed round.
const WEventTableEntry<B> kAbbruchEvents[] = {{ChangeEvent, WHandler<&B::textb_abbruch_Change>}, {NullEvent}};
// Cancel and OK for the special cases both carry the "Besonderheiten" popup.
const WEventTableEntry<B> kAbbrBesEvents[] = {{ClickEvent, WHandler<&B::cb_abbr_Bes_Click>}, {NullEvent}};
// OK button of the special-case panels.
const WEventTableEntry<B> kOkBesEvents[] = {{ClickEvent, WHandler<&B::cb_ok_Bes_Click>}, {NullEvent}};
// A variable template: each distinct handler gets its own two-entry click table, and controls that
// name the same handler share one instantiation. It avoids writing a named array for every plain
// click.
template <auto Handler>
constexpr WEventTableEntry<B> kClickTable[] = {{ClickEvent, WHandler<Handler>}, {NullEvent}};

// The command id of the single item in every popup below; since each popup carries its own handler
// for it, the id is repeated across popups and the handler is chosen by popup, not by id.
constexpr int kDirectHelpId = 10000;
// Font specs here are dot-separated strings, as in "16.Arial.Bold" and "10.Courier New"; this one
// is shared by most labels and the text boxes of the heading area.
constexpr const char* kArial10 = "10.Arial";

// The submenus of the menu bar by position; highlighting "entwickeln" itself is the way into the
// template editor.
constexpr platform::FormSubmenu<B> kSubmenus[] = {
    {&B::menu_datei},
    {&B::menu_ausgeben},
    {&B::menu_ergebnisse},
    {&B::menu_mannschaften},
    {&B::menu_besonderheiten},
    {&B::menu_fragezeichen},
    {&B::menu_entwickeln, WHandler<&B::menu_entwickeln_Select>},
};

// Items by command id and submenu position.
constexpr platform::FormMenuItem<B> kMenuItems[] = {
    {1001, &B::menu_neuesTurnier, WHandler<&B::menu_neuesTurnier_Click>, 0},
    {1002, &B::menu_turnierOeffnen, WHandler<&B::menu_turnierOeffnen_Click>, 0},
    {1004, &B::menu_speichern, WHandler<&B::menu_speichern_Click>, 0},
    {1006, &B::menu_beenden, WHandler<&B::menu_beenden_Click>, 0},
    {1008, &B::menu_wertungskartenDrucken, WHandler<&B::menu_wertungskartenDrucken_Click>, 1},
    {1009, &B::menu_kehrkartenDrucken, WHandler<&B::menu_kehrkartenDrucken_Click>, 1},
    {1011, &B::menu_zwischenergebnisseDrucken, WHandler<&B::menu_zwischenergebnisseDrucken_Click>, 1},
    {1012, &B::menu_siegerlisteAusgeben, WHandler<&B::menu_siegerlisteAusgeben_Click>, 1},
    {1014, &B::menu_ergebnisseEingebenUndAendern, WHandler<&B::menu_ergebnisseEingebenUndAendern_Click>, 2},
    {1016, &B::menu_mannschaftenEingebenUndAendern, WHandler<&B::menu_mannschaftenEingebenUndAendern_Click>,
     3},
    {1018, &B::menu_nichtantretenEinerMannschaft, WHandler<&B::menu_nichtantretenEinerMannschaft_Click>, 4},
    {1019, &B::menu_disqualifikation, WHandler<&B::menu_disqualifikation_Click>, 4},
    {1020, &B::menu_turnierabbruch, WHandler<&B::menu_turnierabbruch_Click>, 4},
    {1021, &B::menu_nachtraeglicherPunkteabzug, WHandler<&B::menu_nachtraeglicherPunkteabzug_Click>, 4},
    {1023, &B::menu_hilfe, WHandler<&B::menu_hilfe_Click>, 5},
    {1024, &B::menu_infoZurHilfe, WHandler<&B::menu_infoZurHilfe_Click>, 5},
    {1025, &B::menu_info, WHandler<&B::menu_info_Click>, 5},
    {1027, &B::menu_modusEntwickeln, WHandler<&B::menu_modusEntwickeln_Click>, 6},
    {1028, &B::menu_vorlageEntwickeln, WHandler<&B::menu_vorlageEntwickeln_Click>, 6},
};

// Binds the menu bar resource to menu_1. The last field of each item is an index into kSubmenus:
// for example 1027 with 6 lands under menu_entwickeln and 1008 with 1 under menu_ausgeben. The ids
// have gaps, so a new item needs an id not already used in kMenuItems.
constexpr platform::FormMenuBar<B> kMenuBar{"ID_Form1_menu_1", &B::menu_1, kSubmenus, kMenuItems};

// In construction order.
constexpr platform::FormPopup<B> kPopups[] = {
    {"ID_Form1_popup_speichern",
     &B::ID_Form1_popup_speichern,
     {{kDirectHelpId, &B::ID_Form1_popup_speichern_item,
       WHandler<&B::ID_Form1_popup_speichern_Direkthilfe>}}},
    {"ID_Form1_popup_Eingaben",
     &B::ID_Form1_popup_Eingaben,
     {{kDirectHelpId, &B::ID_Form1_popup_Eingaben_item, WHandler<&B::ID_Form1_popup_Eingaben_Direkthilfe>}}},
    {"ID_Form1_popup_Modus",
     &B::ID_Form1_popup_Modus,
     {{kDirectHelpId, &B::ID_Form1_popup_Modus_item, WHandler<&B::ID_Form1_popup_Modus_Direkthilfe>}}},
    {"ID_Form1_popup_Ausdruck_1",
     &B::ID_Form1_popup_Ausdruck_1,
     {{kDirectHelpId, &B::ID_Form1_popup_Ausdruck_1_item,
       WHandler<&B::ID_Form1_popup_Ausdruck_1_Direkthilfe>}},
     InitPopupMenuEvent,
     WHandler<&B::ID_Form1_popup_Ausdruck_1_InitPopupMenu>},
    {"ID_Form1_popup_Ausdruck_2",
     &B::ID_Form1_popup_Ausdruck_2,
     {{kDirectHelpId, &B::ID_Form1_popup_Ausdruck_2_item,
       WHandler<&B::ID_Form1_popup_Ausdruck_2_Direkthilfe>}}},
    {"ID_Form1_popup_Zwisch",
     &B::ID_Form1_popup_Zwisch,
     {{kDirectHelpId, &B::ID_Form1_popup_Zwisch_item, WHandler<&B::ID_Form1_popup_Zwisch_Direkthilfe>}},
     SelectEvent,
     WHandler<&B::ID_Form1_popup_Zwisch_Select>},
    {"ID_Form1_popup_turniern",
     &B::ID_Form1_popup_turniern,
     {{kDirectHelpId, &B::ID_Form1_popup_turniern_item, WHandler<&B::ID_Form1_popup_turniern_Direkthilfe>}}},
    {"ID_Form1_popup_datum",
     &B::ID_Form1_popup_datum,
     {{kDirectHelpId, &B::ID_Form1_popup_datum_item, WHandler<&B::ID_Form1_popup_datum_Direkthilfe>}}},
    {"ID_Form1_popup_wettk",
     &B::ID_Form1_popup_wettk,
     {{kDirectHelpId, &B::ID_Form1_popup_wettk_item, WHandler<&B::ID_Form1_popup_wettk_Direkthilfe>}}},
    {"ID_Form1_popup_schiri",
     &B::ID_Form1_popup_schiri,
     {{kDirectHelpId, &B::ID_Form1_popup_schiri_item, WHandler<&B::ID_Form1_popup_schiri_Direkthilfe>}}},
    {"ID_Form1_popup_aufsteiger",
     &B::ID_Form1_popup_aufsteiger,
     {{kDirectHelpId, &B::ID_Form1_popup_aufsteiger_item,
       WHandler<&B::ID_Form1_popup_aufsteiger_Direkthilfe>}}},
    {"ID_Form1_popup_absteiger",
     &B::ID_Form1_popup_absteiger,
     {{kDirectHelpId, &B::ID_Form1_popup_absteiger_item,
       WHandler<&B::ID_Form1_popup_absteiger_Direkthilfe>}}},
    {"ID_Form1_popup_button_ausdr",
     &B::ID_Form1_popup_button_ausdr,
     {{kDirectHelpId, &B::ID_Form1_popup_button_ausdr_item,
       WHandler<&B::ID_Form1_popup_button_ausdr_Direkthilfe>}}},
    {"ID_Form1_popup_druck_ohne",
     &B::ID_Form1_popup_druck_ohne,
     {{kDirectHelpId, &B::ID_Form1_popup_druck_ohne_item,
       WHandler<&B::ID_Form1_popup_druck_ohne_Direkthilfe>}}},
    {"ID_Form1_popup_druck_word",
     &B::ID_Form1_popup_druck_word,
     {{kDirectHelpId, &B::ID_Form1_popup_druck_word_item,
       WHandler<&B::ID_Form1_popup_druck_word_Direkthilfe>}}},
    {"ID_Form1_popup_Besonderheiten",
     &B::ID_Form1_popup_Besonderheiten,
     {{kDirectHelpId, &B::ID_Form1_popup_Besonderheiten_item,
       WHandler<&B::ID_Form1_popup_Besonderheiten_Direkthilfe>}}},
    {"ID_Form1_popup_Nichtantreten",
     &B::ID_Form1_popup_Nichtantreten,
     {{kDirectHelpId, &B::ID_Form1_popup_Nichtantreten_item,
       WHandler<&B::ID_Form1_popup_Nichtantreten_Direkthilfe>}}},
    {"ID_Form1_popup_Disquali",
     &B::ID_Form1_popup_Disquali,
     {{kDirectHelpId, &B::ID_Form1_popup_Disquali_item, WHandler<&B::ID_Form1_popup_Disquali_Direkthilfe>}}},
    {"ID_Form1_popup_Abbruch",
     &B::ID_Form1_popup_Abbruch,
     {{kDirectHelpId, &B::ID_Form1_popup_Abbruch_item, WHandler<&B::ID_Form1_popup_Abbruch_Direkthilfe>}}},
    {"ID_Form1_popup_Abzug",
     &B::ID_Form1_popup_Abzug,
     {{kDirectHelpId, &B::ID_Form1_popup_Abzug_item, WHandler<&B::ID_Form1_popup_Abzug_Direkthilfe>}}},
};

// Objects that are not controls: the four subforms and the two dialogs. ConfigureControls
// dereferences openFileDialog and printDialog, so those slots must be filled before it runs; form4
// can be null, as SaveAndOpenTeamEntry checks before using it.
constexpr platform::FormObject<B> kObjects[] = {
    {Slot<&B::form4>}, {Slot<&B::form2>},          {Slot<&B::form3>},
    {Slot<&B::form5>}, {Slot<&B::openFileDialog>}, {Slot<&B::printDialog>},
};

} // namespace

// All tables are constexpr, so they are constant-initialised and the returned reference is usable
// even while a form object that is a global is being constructed before main. Every call returns
// the same static table.
const platform::FormTable<__Form1_Base>& __Form1_Base::Table() {
    // A click on tool-bar button 100 + n runs the handler of its command.
    static constexpr WToolbarCommand<B> kToolbarCommands[] = {
        {ClickEvent, WHandler<&B::toolb_1_neuesTurnier_Click>, 100},
        {ClickEvent, WHandler<&B::toolb_1_turnierOeffnen_Click>, 101},
        {ClickEvent, WHandler<&B::toolb_1_speichern_Click>, 102},
        {ClickEvent, WHandler<&B::toolb_1_beenden_Click>, 103},
        {NullEvent},
    };
    // Ties toolb_1 and its data member to the command table and the tool-bar data resource. The
    // tool bar is the one control with dialog id 0, since it is not in the template.
    static constexpr platform::FormToolbar<B> kToolbar{&B::toolb_1, &B::toolbarData, kToolbarCommands,
                                                       "ID_Form1_toolb_1_data"};

    // The heading, the tool bar (not in the template), then every control in ascending dialog id: the
    // order of binding, set-up, event tables and tab order.
    static constexpr platform::FormControl<B> kControls[] = {
        {Slot<&B::label_1>, 122, "label_1", {.font = "16.Arial.Bold", .autoSize = true}},
        {Slot<&B::toolb_1>, 0, "toolb_1", {.events = kToolb1Events, .toolbar = &kToolbar}},
        {Slot<&B::textb_ausrichter>,
         124,
         "textb_ausrichter",
         {.font = kArial10,
          .toolTip = "Geben Sie hier den Namen des ausrichtenden Vereins, bzw. Verbands ein. Nicht länger "
                     "als 20 Zeichen!",
          .popup = "ID_Form1_popup_Eingaben",
          .events = kAusrichterEvents}},
        {Slot<&B::label_2>, 125, "label_2", {.font = kArial10, .autoSize = true}},
        {Slot<&B::textb_turniername>,
         126,
         "textb_turniername",
         {.font = kArial10,
          .toolTip = "Geben Sie hier die Bezeichnung des Turniers unter dem gespeichert werden soll ein. "
                     "Nicht länger als 20 Zeichen!",
          .popup = "ID_Form1_popup_turniern",
          .events = kTurniernameEvents}},
        {Slot<&B::label_5>, 127, "label_5", {.font = kArial10, .autoSize = true}},
        {Slot<&B::textb_datum>,
         128,
         "textb_datum",
         {.font = kArial10,
          .toolTip = "Geben Sie hier den Tag ein an dem das Turnier stattfindet.",
          .popup = "ID_Form1_popup_datum"}},
        {Slot<&B::label_4>, 129, "label_4", {.font = kArial10, .autoSize = true}},
        {Slot<&B::textb_wettkampfleiter>,
         130,
         "textb_wettkampfleiter",
         {.font = kArial10,
          .toolTip = "Hier können Sie den Namen des Wettkampfleiters eingeben. Nicht länger als 20 Zeichen!",
          .popup = "ID_Form1_popup_wettk",
          .events = kWettkampfleiterEvents}},
        {Slot<&B::label_6>, 131, "label_6", {.font = kArial10, .autoSize = true}},
        {Slot<&B::textb_schiri>,
         132,
         "textb_schiri",
         {.font = kArial10,
          .toolTip = "Hier können Sie den Namen des Schiedsrichters eingegen. Nicht länger als 20 Zeichen!",
          .popup = "ID_Form1_popup_schiri",
          .events = kSchiriEvents}},
        {Slot<&B::label_3>, 133, "label_3", {.font = kArial10, .autoSize = true}},
        {Slot<&B::cb_ok_neuesTurnier>,
         134,
         "cb_ok_neuesTurnier",
         {.font = "12.Arial.Bold",
          .toolTip = "Hier klicken um die Angaben für das Turnier zu speichern. Beachten Sie bitte, dass "
                     "zumindest der Turniername angegeben sein muss!",
          .popup = "ID_Form1_popup_speichern",
          .events = kNeuesTurnierEvents}},
        {Slot<&B::Richtextbox_Haupt_Modus>, 135, "Richtextbox_Haupt_Modus", {.font = "2.MS Sans Serif"}},
        {Slot<&B::Richtextbox_turnier>, 139, "Richtextbox_turnier", {.font = "8.Arial"}},
        {Slot<&B::grid_hauptfenster>,
         146,
         "grid_hauptfenster",
         {.toolTip = "Zwischenergebnis", .popup = "ID_Form1_popup_Zwisch", .events = kGridEvents}},
        {Slot<&B::richtext_endergebnis>, 147, "richtext_endergebnis", {.font = "10.Courier New"}},
        {Slot<&B::frame_ausdruck>, 148, "frame_ausdruck"},
        {Slot<&B::label_ausdruck>, 149, "label_ausdruck", {.font = "12.Arial", .autoSize = true}},
        {Slot<&B::label_Mannen>, 150, "label_Mannen", {.autoSize = true}},
        {Slot<&B::label_mannen_ja>, 151, "label_mannen_ja", {.autoSize = true}},
        {Slot<&B::checkbox_mannen_ja>,
         152,
         "checkbox_mannen_ja",
         {.toolTip = "Hier klicken, wenn die Namen der Mannschaftsmitglieder ausgedruckt werden sollen.",
          .popup = "ID_Form1_popup_Ausdruck_1",
          .events = kClickTable<&B::checkbox_mannen_ja_Click>}},
        {Slot<&B::label_mannen_nein>, 153, "label_mannen_nein", {.autoSize = true}},
        {Slot<&B::checkbox_mannen_nein>,
         154,
         "checkbox_mannen_nein",
         {.toolTip =
              "Hier klicken, wenn die Namen der Mannschaftsmitglieder nicht ausgedruckt werden sollen.",
          .popup = "ID_Form1_popup_Ausdruck_1",
          .events = kClickTable<&B::checkbox_mannen_nein_Click>}},
        {Slot<&B::label_anzahl_mannen>, 155, "label_anzahl_mannen", {.autoSize = true}},
        {Slot<&B::textb_anzahl_mannen>,
         156,
         "textb_anzahl_mannen",
         {.toolTip = "Geben Sie hier an bei wieviel Mannschaften vom Erstplalzierten an gerechnet die Namen "
                     "der Spieler ausgegeben werden sollen.",
          .popup = "ID_Form1_popup_Ausdruck_1"}},
        {Slot<&B::label_linie_aufsteiger>, 157, "label_linie_aufsteiger", {.autoSize = true}},
        {Slot<&B::label_aufsteiger_ja>, 158, "label_aufsteiger_ja", {.autoSize = true}},
        {Slot<&B::checkbox_aufsteiger_ja>,
         159,
         "checkbox_aufsteiger_ja",
         {.toolTip =
              "Hier klicken, wenn eine Trennlinie zur Kennzeichnung der Aufsteiger etc. gezogen werden soll.",
          .popup = "ID_Form1_popup_aufsteiger",
          .events = kClickTable<&B::checkbox_aufsteiger_ja_Click>}},
        {Slot<&B::label_aufsteiger_nein>, 160, "label_aufsteiger_nein", {.autoSize = true}},
        {Slot<&B::checkbox_aufsteiger_nein>,
         161,
         "checkbox_aufsteiger_nein",
         {.toolTip = "Hier klicken, wenn keine Trennlinie zur Kennzeichnung der Aufsteiger etc. gezogen "
                     "werden soll.",
          .popup = "ID_Form1_popup_aufsteiger",
          .events = kClickTable<&B::checkbox_aufsteiger_nein_Click>}},
        {Slot<&B::label_anzahl_aufsteiger>, 162, "label_anzahl_aufsteiger", {.autoSize = true}},
        {Slot<&B::textb_anzahl_aufsteiger>,
         163,
         "textb_anzahl_aufsteiger",
         {.toolTip = "Geben Sie an nach wieviel Mannschaften vom Erstplazierten an gerechnet die Trennlinie "
                     "gezogen werden soll.",
          .popup = "ID_Form1_popup_aufsteiger"}},
        {Slot<&B::label_linie_absteiger>, 164, "label_linie_absteiger", {.autoSize = true}},
        {Slot<&B::label_absteiger_ja>, 165, "label_absteiger_ja", {.autoSize = true}},
        {Slot<&B::checkbox_absteiger_ja>,
         166,
         "checkbox_absteiger_ja",
         {.toolTip =
              "Hier klicken, wenn eine Trennlinie zur Kennzeichnung der Absteiger  gezogen werden soll.",
          .popup = "ID_Form1_popup_absteiger",
          .events = kClickTable<&B::checkbox_absteiger_ja_Click>}},
        {Slot<&B::label_absteiger_nein>, 167, "label_absteiger_nein", {.autoSize = true}},
        {Slot<&B::checkbox_absteiger_nein>,
         168,
         "checkbox_absteiger_nein",
         {.toolTip =
              "Hier klicken, wenn keine Trennlinie zur Kennzeichnung der Absteiger  gezogen werden soll.",
          .popup = "ID_Form1_popup_absteiger",
          .events = kClickTable<&B::checkbox_absteiger_nein_Click>}},
        {Slot<&B::label_anzahl_absteiger>, 169, "label_anzahl_absteiger", {.autoSize = true}},
        {Slot<&B::textb_anzahl_absteiger>,
         170,
         "textb_anzahl_absteiger",
         {.toolTip = "Geben Sie an vor welcher Mannschafte vom Letzen an gerechnet die Trennlinie gezogen "
                     "werden soll.",
          .popup = "ID_Form1_popup_absteiger"}},
        {Slot<&B::cb_ok_Ausdruck>,
         171,
         "cb_ok_Ausdruck",
         {.toolTip =
              "Bestätigen Sie mit anklicken des Buttons die Angaben für die Ausgabe des Endergebnisses.",
          .popup = "ID_Form1_popup_button_ausdr",
          .events = kClickTable<&B::cb_ok_Ausdruck_Click>}},
        {Slot<&B::frame_drucken>, 172, "frame_drucken"},
        {Slot<&B::label_drucken>, 173, "label_drucken", {.font = "12.Arial", .autoSize = true}},
        {Slot<&B::label_ohneBearbeitung>, 174, "label_ohneBearbeitung", {.autoSize = true}},
        {Slot<&B::label_wordBearbeitung>, 175, "label_wordBearbeitung", {.autoSize = true}},
        {Slot<&B::label_editorBearbeitung>, 176, "label_editorBearbeitung", {.autoSize = true}},
        {Slot<&B::optb_ohne>,
         177,
         "optb_ohne",
         {.toolTip =
              "Klicken Sie hier, wenn Sie die Ausgabe auf Drucker ohne weitere Bearbeitung anstoßen wollen.",
          .autoSize = true,
          .popup = "ID_Form1_popup_druck_ohne",
          .events = kClickTable<&B::optb_ohne_Click>}},
        {Slot<&B::optb_word>,
         178,
         "optb_word",
         {.toolTip = "Klicken Sie hier, wenn Sie das Ergebnis erst in ein von Ihnen erstelltes Word-Document "
                     "einfügen wollen.",
          .autoSize = true,
          .popup = "ID_Form1_popup_druck_word",
          .events = kClickTable<&B::optb_word_Click>}},
        {Slot<&B::optb_editor>,
         179,
         "optb_editor",
         {.autoSize = true, .events = kClickTable<&B::optb_editor_Click>}},
        {Slot<&B::cb_drucken>,
         180,
         "cb_drucken",
         {.toolTip = "Bestätigen Sie durch Anklicken, Ihren Wunsch zum Ausdruck.",
          .popup = "ID_Form1_popup_Ausdruck_2",
          .events = kClickTable<&B::cb_drucken_Click>}},
        {Slot<&B::listbox_haupt>,
         181,
         "listbox_haupt",
         {.toolTip = "Wählen Sie hier die Runde aus.",
          .popup = "ID_Form1_popup_Zwisch",
          .events = kRoundListEvents}},
        {Slot<&B::label_7>, 182, "label_7", {.font = kArial10, .autoSize = true}},
        {Slot<&B::textb_anzMannsch>, 183, "textb_anzMannsch", {.events = kAnzMannschEvents}},
        {Slot<&B::label_8>, 184, "label_8", {.font = kArial10, .autoSize = true}},
        {Slot<&B::label_9>, 185, "label_9", {.font = kArial10, .autoSize = true}},
        {Slot<&B::label_10>, 186, "label_10", {.font = kArial10, .autoSize = true}},
        {Slot<&B::groupb_2>, 187, "groupb_2"},
        {Slot<&B::label_drehen>, 188, "label_drehen", {.font = kArial10, .autoSize = true}},
        {Slot<&B::label_dr_n>, 189, "label_dr_n", {.font = kArial10, .autoSize = true}},
        {Slot<&B::label_dr_j>, 190, "label_dr_j", {.font = kArial10, .autoSize = true}},
        {Slot<&B::rahmen_rueck>, 191, "rahmen_rueck"},
        {Slot<&B::label_auss>, 192, "label_auss", {.font = kArial10, .autoSize = true}},
        {Slot<&B::rahmen_auss>, 193, "rahmen_auss"},
        {Slot<&B::label_auss_n>, 194, "label_auss_n", {.font = kArial10, .autoSize = true}},
        {Slot<&B::label_auss_z>, 195, "label_auss_z", {.font = "10.MS Sans Serif", .autoSize = true}},
        {Slot<&B::checkb_auss_n>, 196, "checkb_auss_n", {.events = kAussNEvents}},
        {Slot<&B::checkb_V_R_j>, 197, "checkb_V_R_j", {.events = kVRJEvents}},
        {Slot<&B::checkb_auss_z>, 198, "checkb_auss_z", {.events = kAussZEvents}},
        {Slot<&B::checkb_V_R_n>, 199, "checkb_V_R_n", {.events = kVRNEvents}},
        {Slot<&B::checkb_dr_j>, 200, "checkb_dr_j", {.events = kDrJEvents}},
        {Slot<&B::checkb_dr_n>, 201, "checkb_dr_n", {.events = kDrNEvents}},
        {Slot<&B::label_n_a_allg>,
         202,
         "label_n_a_allg",
         {.autoSize = true, .popup = "ID_Form1_popup_Nichtantreten"}},
        {Slot<&B::label_n_a_neu>, 203, "label_n_a_neu", {.autoSize = true}},
        {Slot<&B::label_n_a_alles>,
         204,
         "label_n_a_alles",
         {.autoSize = true, .popup = "ID_Form1_popup_Nichtantreten"}},
        {Slot<&B::label_n_a_einzeln>,
         205,
         "label_n_a_einzeln",
         {.autoSize = true, .popup = "ID_Form1_popup_Nichtantreten"}},
        {Slot<&B::checkb_n_a_neu>,
         206,
         "checkb_n_a_neu",
         {.toolTip = "Anklicken, wenn Mannschaften neu eingegeben werden sollen.",
          .popup = "ID_Form1_popup_Nichtantreten",
          .events = kNANeuEvents}},
        {Slot<&B::checkb_n_a_alles>,
         207,
         "checkb_n_a_alles",
         {.toolTip = "Anklicken, wenn eine Mannschaft sicher nicht antreten wird.",
          .popup = "ID_Form1_popup_Nichtantreten",
          .events = kNAAllesEvents}},
        {Slot<&B::checkb_n_a_einzeln>,
         208,
         "checkb_n_a_einzeln",
         {.toolTip = "Anklicken, wenn nicht feststeht ob fehlende Mannschaft nicht doch noch kommt.",
          .popup = "ID_Form1_popup_Nichtantreten",
          .events = kNAEinzelnEvents}},
        {Slot<&B::cb_n_a_ok>,
         209,
         "cb_n_a_ok",
         {.toolTip = "Bestätigen Sie durch Aklicken die Auswahl.",
          .popup = "ID_Form1_popup_Nichtantreten",
          .events = kNAOkEvents}},
        {Slot<&B::rahmen_n_a>, 210, "rahmen_n_a"},
        {Slot<&B::label_n_a>, 211, "label_n_a", {.autoSize = true}},
        {Slot<&B::textb_n_a>,
         212,
         "textb_n_a",
         {.toolTip = "Geben Sie hier die Startnummer der Mannschaft ein, die nicht angetreten ist.",
          .popup = "ID_Form1_popup_Nichtantreten",
          .events = kNAEvents}},
        {Slot<&B::label_disk>, 213, "label_disk", {.popup = "ID_Form1_popup_Disquali"}},
        {Slot<&B::textb_disk>,
         214,
         "textb_disk",
         {.toolTip = "Geben Sie hier die Startnummer der Mannschaft ein, die disqualifiziert werden soll.",
          .popup = "ID_Form1_popup_Disquali",
          .events = kDiskEvents}},
        {Slot<&B::label_abbruch>,
         215,
         "label_abbruch",
         {.autoSize = true, .popup = "ID_Form1_popup_Abbruch"}},
        {Slot<&B::textb_abbruch>,
         216,
         "textb_abbruch",
         {.toolTip = "Geben Sie hier die Runde ein, die noch vollständig durchgeführt werden konnte.",
          .popup = "ID_Form1_popup_Abbruch",
          .events = kAbbruchEvents}},
        {Slot<&B::cb_abbr_Bes>,
         217,
         "cb_abbr_Bes",
         {.toolTip = "Sie können durch Anklicken dieses Buttons den Vorgang abbrechen.",
          .autoSize = true,
          .popup = "ID_Form1_popup_Besonderheiten",
          .events = kAbbrBesEvents}},
        {Slot<&B::cb_ok_Bes>,
         218,
         "cb_ok_Bes",
         {.toolTip = "Bestätigen Sie die Eingabe mit Anklicken des Ok-Buttons",
          .autoSize = true,
          .popup = "ID_Form1_popup_Besonderheiten",
          .events = kOkBesEvents}},
        {Slot<&B::label_abzug>, 219, "label_abzug", {.popup = "ID_Form1_popup_Abzug"}},
        {Slot<&B::label_abzMannsch>, 220, "label_abzMannsch", {.autoSize = true}},
        {Slot<&B::label_abzPkte>, 221, "label_abzPkte", {.autoSize = true, .popup = "ID_Form1_popup_Abzug"}},
        {Slot<&B::textb_abzMannsch>,
         222,
         "textb_abzMannsch",
         {.toolTip = "Geben Sie hier die Startnummer der Mannschaft ein, die einen Punktabzug erhalten soll.",
          .popup = "ID_Form1_popup_Abzug"}},
        {Slot<&B::textb_abzPkte>,
         223,
         "textb_abzPkte",
         {.toolTip = "Geben Sie hier ein, wieviel Punkte abgezogen werden sollen.",
          .popup = "ID_Form1_popup_Abzug"}},
        {Slot<&B::cmdSchliessen>, 224, "cmdSchliessen", {.events = kClickTable<&B::cmdSchliessen_Click>}},
    };

    // The form-wide popup "ID_Form1_popup_Modus" is one of kPopups; every .popup string in
    // kControls must also equal the name of an entry there, since the link is by that string, so
    // renaming a popup means changing both places. The icon is resource 101.
    static constexpr platform::FormTable<B> table{
        .name = "Form1",
        .resource = "ID_Form1",
        .icon = 101,
        .controls = kControls,
        .objects = kObjects,
        .menuBar = &kMenuBar,
        .popups = kPopups,
        .formEvents = kForm1Events,
        .formPopup = "ID_Form1_popup_Modus",
        .configure = &__Form1_Base::ConfigureControls,
    };
    // A reference to the function-local static, which lives for the rest of the program, so
    // FormBase may keep it.
    return table;
}

// Passes the form itself and the shared table to FormBase; all binding of controls, menus and
// events is driven from that table.
__Form1_Base::__Form1_Base() : FormBase(*this, Table()) {}

// Members and the FormBase part are destroyed only after this body, so Dispose runs while they
// still exist.
__Form1_Base::~__Form1_Base() {
    // Called here, in the base form's destructor, rather than left to FormBase.
    Dispose();
}

// The configure step named in the table; it uses grid_hauptfenster, richtext_endergebnis,
// openFileDialog and printDialog, so all four must be bound first.
void __Form1_Base::ConfigureControls() {
    // A short alias; the grid slot is read once and every setting below goes through it.
    WGrid* grid = grid_hauptfenster;
    // Each column is 85 wide unless later resized; the row-title width below is 75.
    grid->SetDefaultColumnWidth(85);
    // Rows are 24 high, with the title row slightly taller at 26.
    grid->SetDefaultRowHeight(24);
    // Title row height, set apart from the body rows.
    grid->SetColumnTitleHeight(26);
    // Only matters if row titles are shown later, since they are hidden two lines below.
    grid->SetRowTitleWidth(75);
    // Column titles on, row titles off: the grid is labelled across the top only.
    grid->ShowColumnTitles(true);
    // Row titles stay hidden, so the 75 width above has no visible effect for now.
    grid->ShowRowTitles(false);
    // Grid lines separate the result cells.
    grid->ShowGridLines(true);
    // Cells cannot be edited in place; the grid reacts to clicks through grid_hauptfenster_Click
    // instead.
    grid->SetEditable(false);
    // Only the clicked cell is highlighted, not its whole row.
    grid->SetWholeRowHighlight(false);
    // A range of cells can still be selected together.
    grid->SetRangeSelection(true);
    // The user may resize rows and columns beyond the defaults set above.
    grid->SetResizable(true);
    // Tab moves between cells instead of leaving the grid for the next control.
    grid->SetTabMovesBetweenCells(true);
    grid->SetRows(-1);
    grid->SetColumns(-1);
    // The system window colour rather than a fixed one, so the grid follows the desktop colour
    // scheme.
    grid->SetBackColor(platform::SystemWindowColor());

    // Red until the final-result text is written in black.
    richtext_endergebnis->SetForeColor(WColor(255, 0, 0));

    // The open-file dialog gets this form as owner and the hooked flag set from windowrules.
    windowrules::SetUpFileDialog(*openFileDialog, *this, windowrules::kHookedFileDialogFlags);
    // The print dialog is owned by this form's widget, so it opens over the main window.
    printDialog->SetOwner(GetWidget());
}
