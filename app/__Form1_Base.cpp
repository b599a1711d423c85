#include "app/__Form1_Base.h"

#include "app/Form1.h"
#include "platform/forms/FormPattern.h"

#include <QGuiApplication>
#include <QPalette>

using platform::Slot;

namespace {

using B = __Form1_Base;

const WEventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler<&__Form1_Base::Form1_Create>},
    {CloseEvent, WHandler<&__Form1_Base::Form1_Close>},
    {DestroyEvent, WHandler<&__Form1_Base::Form1_Destroy>},
    {NullEvent},
};

// The further form events and the control tables; each is attached with the form as target.
const WEventTableEntry kForm1Events[] = {
    {GotFocusEvent, WHandler<&Form1::Form1_GotFocus>},
    {HelpEvent, WHandler<&Form1::Form1_Help>},
    {HideEvent, WHandler<&Form1::Form1_Hide>},
    {NullEvent},
};
const WEventTableEntry kToolb1Events[] = {{ClickEvent, WHandler<&Form1::toolb_1_Click>}, {NullEvent}};
const WEventTableEntry kAusrichterEvents[] = {{ChangeEvent, WHandler<&Form1::textb_ausrichter_Change>},
                                              {NullEvent}};
const WEventTableEntry kTurniernameEvents[] = {{ChangeEvent, WHandler<&Form1::textb_turniername_Change>},
                                               {NullEvent}};
const WEventTableEntry kWettkampfleiterEvents[] = {
    {ChangeEvent, WHandler<&Form1::textb_wettkampfleiter_Change>}, {NullEvent}};
const WEventTableEntry kSchiriEvents[] = {{ChangeEvent, WHandler<&Form1::textb_schiri_Change>}, {NullEvent}};
const WEventTableEntry kNeuesTurnierEvents[] = {{ClickEvent, WHandler<&Form1::cb_ok_neuesTurnier_Click>},
                                                {NullEvent}};
const WEventTableEntry kGridEvents[] = {{ClickEvent, WHandler<&Form1::grid_hauptfenster_Click>}, {NullEvent}};
const WEventTableEntry kAnzMannschEvents[] = {{ChangeEvent, WHandler<&Form1::textb_anzMannsch_Change>},
                                              {NullEvent}};
const WEventTableEntry kAussNEvents[] = {{ClickEvent, WHandler<&Form1::checkb_auss_n_Click>}, {NullEvent}};
const WEventTableEntry kVRJEvents[] = {{ClickEvent, WHandler<&Form1::checkb_V_R_j_Click>}, {NullEvent}};
const WEventTableEntry kAussZEvents[] = {{ClickEvent, WHandler<&Form1::checkb_auss_z_Click>}, {NullEvent}};
const WEventTableEntry kVRNEvents[] = {{ClickEvent, WHandler<&Form1::checkb_V_R_n_Click>}, {NullEvent}};
const WEventTableEntry kDrJEvents[] = {{ClickEvent, WHandler<&Form1::checkb_dr_j_Click>}, {NullEvent}};
const WEventTableEntry kDrNEvents[] = {{ClickEvent, WHandler<&Form1::checkb_dr_n_Click>}, {NullEvent}};
const WEventTableEntry kNANeuEvents[] = {{ClickEvent, WHandler<&Form1::checkb_n_a_neu_Click>}, {NullEvent}};
const WEventTableEntry kNAAllesEvents[] = {{ClickEvent, WHandler<&Form1::checkb_n_a_alles_Click>},
                                           {NullEvent}};
const WEventTableEntry kNAEinzelnEvents[] = {{ClickEvent, WHandler<&Form1::checkb_n_a_einzeln_Click>},
                                             {NullEvent}};
const WEventTableEntry kNAOkEvents[] = {{ClickEvent, WHandler<&Form1::cb_n_a_ok_Click>}, {NullEvent}};
const WEventTableEntry kNAEvents[] = {{ChangeEvent, WHandler<&Form1::textb_n_a_Change>}, {NullEvent}};
const WEventTableEntry kDiskEvents[] = {{ChangeEvent, WHandler<&Form1::textb_disk_Change>}, {NullEvent}};
const WEventTableEntry kAbbruchEvents[] = {{ChangeEvent, WHandler<&Form1::textb_abbruch_Change>},
                                           {NullEvent}};
const WEventTableEntry kAbbrBesEvents[] = {{ClickEvent, WHandler<&Form1::cb_abbr_Bes_Click>}, {NullEvent}};
const WEventTableEntry kOkBesEvents[] = {{ClickEvent, WHandler<&Form1::cb_ok_Bes_Click>}, {NullEvent}};
template <auto Handler>
constexpr WEventTableEntry kClickTable[] = {{ClickEvent, WHandler<Handler>}, {NullEvent}};

constexpr int kDirectHelpId = 10000;
constexpr const char* kArial10 = "10.Arial";

// The submenus of the menu bar by position; highlighting "entwickeln" itself is the way into the
// template editor.
constexpr platform::FormSubmenu kSubmenus[] = {
    {Slot<&B::menu_datei>},
    {Slot<&B::menu_ausgeben>},
    {Slot<&B::menu_ergebnisse>},
    {Slot<&B::menu_mannschaften>},
    {Slot<&B::menu_besonderheiten>},
    {Slot<&B::menu_fragezeichen>},
    {Slot<&B::menu_entwickeln>, WHandler<&Form1::menu_entwickeln_Select>},
};

// Items by command id and submenu position; those without a handler belong to the reports and are
// not wired yet.
constexpr platform::FormMenuItem kMenuItems[] = {
    {1001, Slot<&B::menu_neuesTurnier>, WHandler<&Form1::menu_neuesTurnier_Click>, 0},
    {1002, Slot<&B::menu_turnierOeffnen>, WHandler<&Form1::menu_turnierOeffnen_Click>, 0},
    {1004, Slot<&B::menu_speichern>, WHandler<&Form1::menu_speichern_Click>, 0},
    {1006, Slot<&B::menu_beenden>, WHandler<&Form1::menu_beenden_Click>, 0},
    {1008, Slot<&B::menu_wertungskartenDrucken>, {}, 1},
    {1009, Slot<&B::menu_kehrkartenDrucken>, {}, 1},
    {1011, Slot<&B::menu_zwischenergebnisseDrucken>, {}, 1},
    {1012, Slot<&B::menu_siegerlisteAusgeben>, WHandler<&Form1::menu_siegerlisteAusgeben_Click>, 1},
    {1014, Slot<&B::menu_ergebnisseEingebenUndAendern>,
     WHandler<&Form1::menu_ergebnisseEingebenUndAendern_Click>, 2},
    {1016, Slot<&B::menu_mannschaftenEingebenUndAendern>,
     WHandler<&Form1::menu_mannschaftenEingebenUndAendern_Click>, 3},
    {1018, Slot<&B::menu_nichtantretenEinerMannschaft>,
     WHandler<&Form1::menu_nichtantretenEinerMannschaft_Click>, 4},
    {1019, Slot<&B::menu_disqualifikation>, WHandler<&Form1::menu_disqualifikation_Click>, 4},
    {1020, Slot<&B::menu_turnierabbruch>, WHandler<&Form1::menu_turnierabbruch_Click>, 4},
    {1021, Slot<&B::menu_nachtraeglicherPunkteabzug>, WHandler<&Form1::menu_nachtraeglicherPunkteabzug_Click>,
     4},
    {1023, Slot<&B::menu_hilfe>, WHandler<&Form1::menu_hilfe_Click>, 5},
    {1024, Slot<&B::menu_infoZurHilfe>, WHandler<&Form1::menu_infoZurHilfe_Click>, 5},
    {1025, Slot<&B::menu_info>, WHandler<&Form1::menu_info_Click>, 5},
    {1027, Slot<&B::menu_modusEntwickeln>, WHandler<&Form1::menu_modusEntwickeln_Click>, 6},
    {1028, Slot<&B::menu_vorlageEntwickeln>, WHandler<&Form1::menu_vorlageEntwickeln_Click>, 6},
};

constexpr platform::FormMenuBar kMenuBar{"ID_Form1_menu_1", Slot<&B::menu_1>, kSubmenus, kMenuItems};

// In construction order.
constexpr platform::FormPopup kPopups[] = {
    {"ID_Form1_popup_speichern",
     Slot<&B::ID_Form1_popup_speichern>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_speichern_item>,
       WHandler<&Form1::ID_Form1_popup_speichern_Direkthilfe>}}},
    {"ID_Form1_popup_Eingaben",
     Slot<&B::ID_Form1_popup_Eingaben>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Eingaben_item>,
       WHandler<&Form1::ID_Form1_popup_Eingaben_Direkthilfe>}}},
    {"ID_Form1_popup_Modus",
     Slot<&B::ID_Form1_popup_Modus>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Modus_item>,
       WHandler<&Form1::ID_Form1_popup_Modus_Direkthilfe>}}},
    {"ID_Form1_popup_Ausdruck_1",
     Slot<&B::ID_Form1_popup_Ausdruck_1>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Ausdruck_1_item>,
       WHandler<&Form1::ID_Form1_popup_Ausdruck_1_Direkthilfe>}},
     InitPopupMenuEvent,
     WHandler<&Form1::ID_Form1_popup_Ausdruck_1_InitPopupMenu>},
    {"ID_Form1_popup_Ausdruck_2",
     Slot<&B::ID_Form1_popup_Ausdruck_2>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Ausdruck_2_item>,
       WHandler<&Form1::ID_Form1_popup_Ausdruck_2_Direkthilfe>}}},
    {"ID_Form1_popup_Zwisch",
     Slot<&B::ID_Form1_popup_Zwisch>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Zwisch_item>,
       WHandler<&Form1::ID_Form1_popup_Zwisch_Direkthilfe>}},
     SelectEvent,
     WHandler<&Form1::ID_Form1_popup_Zwisch_Select>},
    {"ID_Form1_popup_turniern",
     Slot<&B::ID_Form1_popup_turniern>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_turniern_item>,
       WHandler<&Form1::ID_Form1_popup_turniern_Direkthilfe>}}},
    {"ID_Form1_popup_datum",
     Slot<&B::ID_Form1_popup_datum>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_datum_item>,
       WHandler<&Form1::ID_Form1_popup_datum_Direkthilfe>}}},
    {"ID_Form1_popup_wettk",
     Slot<&B::ID_Form1_popup_wettk>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_wettk_item>,
       WHandler<&Form1::ID_Form1_popup_wettk_Direkthilfe>}}},
    {"ID_Form1_popup_schiri",
     Slot<&B::ID_Form1_popup_schiri>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_schiri_item>,
       WHandler<&Form1::ID_Form1_popup_schiri_Direkthilfe>}}},
    {"ID_Form1_popup_aufsteiger",
     Slot<&B::ID_Form1_popup_aufsteiger>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_aufsteiger_item>,
       WHandler<&Form1::ID_Form1_popup_aufsteiger_Direkthilfe>}}},
    {"ID_Form1_popup_absteiger",
     Slot<&B::ID_Form1_popup_absteiger>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_absteiger_item>,
       WHandler<&Form1::ID_Form1_popup_absteiger_Direkthilfe>}}},
    {"ID_Form1_popup_button_ausdr",
     Slot<&B::ID_Form1_popup_button_ausdr>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_button_ausdr_item>,
       WHandler<&Form1::ID_Form1_popup_button_ausdr_Direkthilfe>}}},
    {"ID_Form1_popup_druck_ohne",
     Slot<&B::ID_Form1_popup_druck_ohne>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_druck_ohne_item>,
       WHandler<&Form1::ID_Form1_popup_druck_ohne_Direkthilfe>}}},
    {"ID_Form1_popup_druck_word",
     Slot<&B::ID_Form1_popup_druck_word>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_druck_word_item>,
       WHandler<&Form1::ID_Form1_popup_druck_word_Direkthilfe>}}},
    {"ID_Form1_popup_Besonderheiten",
     Slot<&B::ID_Form1_popup_Besonderheiten>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Besonderheiten_item>,
       WHandler<&Form1::ID_Form1_popup_Besonderheiten_Direkthilfe>}}},
    {"ID_Form1_popup_Nichtantreten",
     Slot<&B::ID_Form1_popup_Nichtantreten>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Nichtantreten_item>,
       WHandler<&Form1::ID_Form1_popup_Nichtantreten_Direkthilfe>}}},
    {"ID_Form1_popup_Disquali",
     Slot<&B::ID_Form1_popup_Disquali>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Disquali_item>,
       WHandler<&Form1::ID_Form1_popup_Disquali_Direkthilfe>}}},
    {"ID_Form1_popup_Abbruch",
     Slot<&B::ID_Form1_popup_Abbruch>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Abbruch_item>,
       WHandler<&Form1::ID_Form1_popup_Abbruch_Direkthilfe>}}},
    {"ID_Form1_popup_Abzug",
     Slot<&B::ID_Form1_popup_Abzug>,
     {{kDirectHelpId, Slot<&B::ID_Form1_popup_Abzug_item>,
       WHandler<&Form1::ID_Form1_popup_Abzug_Direkthilfe>}}},
};

constexpr platform::FormObject kObjects[] = {
    {Slot<&B::form4>}, {Slot<&B::form2>},          {Slot<&B::form3>},
    {Slot<&B::form5>}, {Slot<&B::openFileDialog>}, {Slot<&B::printDialog>},
};

} // namespace

const platform::FormTable& __Form1_Base::Table() {
    // The tool bar's command table is the form's own.
    static constexpr platform::FormToolbar kToolbar{Slot<&B::toolbarData>, Form1::toolbarEventTable,
                                                    "ID_Form1_toolb_1_data", 4};

    // The heading, the tool bar (not in the template), then every control in ascending dialog id: the
    // order of binding, set-up, event tables and tab order.
    static constexpr platform::FormControl kControls[] = {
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
          .events = kClickTable<&Form1::checkbox_mannen_ja_Click>}},
        {Slot<&B::label_mannen_nein>, 153, "label_mannen_nein", {.autoSize = true}},
        {Slot<&B::checkbox_mannen_nein>,
         154,
         "checkbox_mannen_nein",
         {.toolTip =
              "Hier klicken, wenn die Namen der Mannschaftsmitglieder nicht ausgedruckt werden sollen.",
          .popup = "ID_Form1_popup_Ausdruck_1",
          .events = kClickTable<&Form1::checkbox_mannen_nein_Click>}},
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
          .events = kClickTable<&Form1::checkbox_aufsteiger_ja_Click>}},
        {Slot<&B::label_aufsteiger_nein>, 160, "label_aufsteiger_nein", {.autoSize = true}},
        {Slot<&B::checkbox_aufsteiger_nein>,
         161,
         "checkbox_aufsteiger_nein",
         {.toolTip = "Hier klicken, wenn keine Trennlinie zur Kennzeichnung der Aufsteiger etc. gezogen "
                     "werden soll.",
          .popup = "ID_Form1_popup_aufsteiger",
          .events = kClickTable<&Form1::checkbox_aufsteiger_nein_Click>}},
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
          .events = kClickTable<&Form1::checkbox_absteiger_ja_Click>}},
        {Slot<&B::label_absteiger_nein>, 167, "label_absteiger_nein", {.autoSize = true}},
        {Slot<&B::checkbox_absteiger_nein>,
         168,
         "checkbox_absteiger_nein",
         {.toolTip =
              "Hier klicken, wenn keine Trennlinie zur Kennzeichnung der Absteiger  gezogen werden soll.",
          .popup = "ID_Form1_popup_absteiger",
          .events = kClickTable<&Form1::checkbox_absteiger_nein_Click>}},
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
          .events = kClickTable<&Form1::cb_ok_Ausdruck_Click>}},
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
          .events = kClickTable<&Form1::optb_ohne_Click>}},
        {Slot<&B::optb_word>,
         178,
         "optb_word",
         {.toolTip = "Klicken Sie hier, wenn Sie das Ergebnis erst in ein von Ihnen erstelltes Word-Document "
                     "einfügen wollen.",
          .autoSize = true,
          .popup = "ID_Form1_popup_druck_word",
          .events = kClickTable<&Form1::optb_word_Click>}},
        {Slot<&B::optb_editor>,
         179,
         "optb_editor",
         {.autoSize = true, .events = kClickTable<&Form1::optb_editor_Click>}},
        {Slot<&B::cb_drucken>,
         180,
         "cb_drucken",
         {.toolTip = "Bestätigen Sie durch Anklicken, Ihren Wunsch zum Ausdruck.",
          .popup = "ID_Form1_popup_Ausdruck_2",
          .events = kClickTable<&Form1::cb_drucken_Click>}},
        {Slot<&B::listbox_haupt>,
         181,
         "listbox_haupt",
         {.toolTip = "Wählen Sie hier die Runde aus.", .popup = "ID_Form1_popup_Zwisch"}},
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
        {Slot<&B::cmdSchliessen>, 224, "cmdSchliessen", {.events = kClickTable<&Form1::cmdSchliessen_Click>}},
    };

    static constexpr platform::FormTable table{
        .name = "Form1",
        .icon = 101,
        .controls = kControls,
        .objects = kObjects,
        .menuBar = &kMenuBar,
        .popups = kPopups,
        .formEvents = kForm1Events,
        .formPopup = "ID_Form1_popup_Modus",
        .setEventHandlers = platform::Operation<&__Form1_Base::SetEventHandlers>,
        .setTabOrder = platform::Operation<&__Form1_Base::SetTabOrder>,
        .configure = platform::Operation<&__Form1_Base::ConfigureControls>,
    };
    return table;
}

__Form1_Base::__Form1_Base() {
    platform::FormPattern::Construct(*this, kFormEvents);
}

__Form1_Base::~__Form1_Base() {
    platform::FormPattern::Dispose(*this, kFormEvents, Table());
}

bool __Form1_Base::Create(WWindow* parent) {
    return CreateFromResource(parent, "ID_Form1");
}

bool __Form1_Base::Form1_Create(WObject*, void*) {
    return platform::FormPattern::Create(*this, Table());
}

bool __Form1_Base::Form1_Close(WObject*, void*) {
    return platform::FormPattern::Close(*this);
}

bool __Form1_Base::Form1_Destroy(WObject*, void*) {
    return platform::FormPattern::Destroy(*this, Table());
}

void __Form1_Base::SetEventHandlers(bool attach) {
    platform::FormPattern::SetEventHandlers(*this, Table(), attach);
}

void __Form1_Base::SetTabOrder() {
    platform::FormPattern::SetTabOrder(*this, Table());
}

void __Form1_Base::ConfigureControls() {
    WGrid* grid = grid_hauptfenster;
    grid->SetDefaultColumnWidth(85);
    grid->SetDefaultRowHeight(24);
    grid->SetColumnTitleHeight(26);
    grid->SetRowTitleWidth(75);
    grid->ShowColumnTitles(true);
    grid->ShowRowTitles(false);
    grid->ShowGridLines(true);
    grid->SetEditable(false);
    grid->SetWholeRowHighlight(false);
    grid->SetRangeSelection(true);
    grid->SetResizable(true);
    grid->SetTabMovesBetweenCells(true);
    grid->SetRows(-1);
    grid->SetColumns(-1);
    const QColor window = QGuiApplication::palette().color(QPalette::Base);
    grid->SetBackColor(WColor(window.red(), window.green(), window.blue()));

    // Red until the final-result text is written in black.
    richtext_endergebnis->SetForeColor(WColor(255, 0, 0));

    // 0x8002C: explorer style, hook, the current directory kept, no read-only box.
    openFileDialog->SetOwner(GetWidget());
    openFileDialog->SetFlags(0x8002C);
    openFileDialog->SetInitialDirectory("C:\\");
    printDialog->SetOwner(GetWidget());
}
