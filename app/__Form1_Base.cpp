#include "app/__Form1_Base.h"

#include "app/Form1.h"
#include "platform/forms/WApplication.h"

#include <QGuiApplication>
#include <QPalette>

#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace {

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
const WEventTableEntry kAusrichterEvents[] = {{ChangeEvent, WHandler<&Form1::textb_ausrichter_Change>}, {NullEvent}};
const WEventTableEntry kTurniernameEvents[] = {{ChangeEvent, WHandler<&Form1::textb_turniername_Change>},
                                               {NullEvent}};
const WEventTableEntry kWettkampfleiterEvents[] = {{ChangeEvent, WHandler<&Form1::textb_wettkampfleiter_Change>},
                                                   {NullEvent}};
const WEventTableEntry kSchiriEvents[] = {{ChangeEvent, WHandler<&Form1::textb_schiri_Change>}, {NullEvent}};
const WEventTableEntry kNeuesTurnierEvents[] = {{ClickEvent, WHandler<&Form1::cb_ok_neuesTurnier_Click>},
                                                {NullEvent}};
const WEventTableEntry kGridEvents[] = {{ClickEvent, WHandler<&Form1::grid_hauptfenster_Click>}, {NullEvent}};
const WEventTableEntry kAnzMannschEvents[] = {{ChangeEvent, WHandler<&Form1::textb_anzMannsch_Change>}, {NullEvent}};
const WEventTableEntry kAussNEvents[] = {{ClickEvent, WHandler<&Form1::checkb_auss_n_Click>}, {NullEvent}};
const WEventTableEntry kVRJEvents[] = {{ClickEvent, WHandler<&Form1::checkb_V_R_j_Click>}, {NullEvent}};
const WEventTableEntry kAussZEvents[] = {{ClickEvent, WHandler<&Form1::checkb_auss_z_Click>}, {NullEvent}};
const WEventTableEntry kVRNEvents[] = {{ClickEvent, WHandler<&Form1::checkb_V_R_n_Click>}, {NullEvent}};
const WEventTableEntry kDrJEvents[] = {{ClickEvent, WHandler<&Form1::checkb_dr_j_Click>}, {NullEvent}};
const WEventTableEntry kDrNEvents[] = {{ClickEvent, WHandler<&Form1::checkb_dr_n_Click>}, {NullEvent}};
const WEventTableEntry kNANeuEvents[] = {{ClickEvent, WHandler<&Form1::checkb_n_a_neu_Click>}, {NullEvent}};
const WEventTableEntry kNAAllesEvents[] = {{ClickEvent, WHandler<&Form1::checkb_n_a_alles_Click>}, {NullEvent}};
const WEventTableEntry kNAEinzelnEvents[] = {{ClickEvent, WHandler<&Form1::checkb_n_a_einzeln_Click>}, {NullEvent}};
const WEventTableEntry kNAOkEvents[] = {{ClickEvent, WHandler<&Form1::cb_n_a_ok_Click>}, {NullEvent}};
const WEventTableEntry kNAEvents[] = {{ChangeEvent, WHandler<&Form1::textb_n_a_Change>}, {NullEvent}};
const WEventTableEntry kDiskEvents[] = {{ChangeEvent, WHandler<&Form1::textb_disk_Change>}, {NullEvent}};
const WEventTableEntry kAbbruchEvents[] = {{ChangeEvent, WHandler<&Form1::textb_abbruch_Change>}, {NullEvent}};
const WEventTableEntry kAbbrBesEvents[] = {{ClickEvent, WHandler<&Form1::cb_abbr_Bes_Click>}, {NullEvent}};
const WEventTableEntry kOkBesEvents[] = {{ClickEvent, WHandler<&Form1::cb_ok_Bes_Click>}, {NullEvent}};

using SubmenuMember = WMenu* __Form1_Base::*;
using ItemMember = WMenuItem* __Form1_Base::*;
using PopupMember = WPopupMenu* __Form1_Base::*;

// The submenus of the menu bar by position.
constexpr SubmenuMember kSubmenus[] = {
    &__Form1_Base::menu_datei,          &__Form1_Base::menu_ausgeben,     &__Form1_Base::menu_ergebnisse,
    &__Form1_Base::menu_mannschaften,   &__Form1_Base::menu_besonderheiten, &__Form1_Base::menu_fragezeichen,
    &__Form1_Base::menu_entwickeln,
};

struct MenuItemWiring {
    int position; // of the submenu
    int commandId;
    ItemMember item;
    WEventHandler click; // none: the command belongs to the reports and is not wired yet
};

constexpr MenuItemWiring kMenuItems[] = {
    {0, 1001, &__Form1_Base::menu_neuesTurnier, WHandler<&Form1::menu_neuesTurnier_Click>},
    {0, 1002, &__Form1_Base::menu_turnierOeffnen, WHandler<&Form1::menu_turnierOeffnen_Click>},
    {0, 1004, &__Form1_Base::menu_speichern, WHandler<&Form1::menu_speichern_Click>},
    {0, 1006, &__Form1_Base::menu_beenden, WHandler<&Form1::menu_beenden_Click>},
    {1, 1008, &__Form1_Base::menu_wertungskartenDrucken, {}},
    {1, 1009, &__Form1_Base::menu_kehrkartenDrucken, {}},
    {1, 1011, &__Form1_Base::menu_zwischenergebnisseDrucken, {}},
    {1, 1012, &__Form1_Base::menu_siegerlisteAusgeben, {}},
    {2, 1014, &__Form1_Base::menu_ergebnisseEingebenUndAendern,
     WHandler<&Form1::menu_ergebnisseEingebenUndAendern_Click>},
    {3, 1016, &__Form1_Base::menu_mannschaftenEingebenUndAendern,
     WHandler<&Form1::menu_mannschaftenEingebenUndAendern_Click>},
    {4, 1018, &__Form1_Base::menu_nichtantretenEinerMannschaft,
     WHandler<&Form1::menu_nichtantretenEinerMannschaft_Click>},
    {4, 1019, &__Form1_Base::menu_disqualifikation, WHandler<&Form1::menu_disqualifikation_Click>},
    {4, 1020, &__Form1_Base::menu_turnierabbruch, WHandler<&Form1::menu_turnierabbruch_Click>},
    {4, 1021, &__Form1_Base::menu_nachtraeglicherPunkteabzug,
     WHandler<&Form1::menu_nachtraeglicherPunkteabzug_Click>},
    {5, 1023, &__Form1_Base::menu_hilfe, WHandler<&Form1::menu_hilfe_Click>},
    {5, 1024, &__Form1_Base::menu_infoZurHilfe, WHandler<&Form1::menu_infoZurHilfe_Click>},
    {5, 1025, &__Form1_Base::menu_info, WHandler<&Form1::menu_info_Click>},
    {6, 1027, &__Form1_Base::menu_modusEntwickeln, WHandler<&Form1::menu_modusEntwickeln_Click>},
    {6, 1028, &__Form1_Base::menu_vorlageEntwickeln, WHandler<&Form1::menu_vorlageEntwickeln_Click>},
};

constexpr int kDevelopPosition = 6;
constexpr int kDirectHelpId = 10000;

struct PopupWiring {
    const char* resource;
    PopupMember menu;
    ItemMember item;
    WEventHandler click;
    WEventID furtherEvent; // NullEvent: none
    WEventHandler further;
};

// In construction order.
constexpr PopupWiring kPopups[] = {
    {"ID_Form1_popup_speichern", &__Form1_Base::ID_Form1_popup_speichern,
     &__Form1_Base::ID_Form1_popup_speichern_item, WHandler<&Form1::ID_Form1_popup_speichern_Direkthilfe>, NullEvent,
     {}},
    {"ID_Form1_popup_Eingaben", &__Form1_Base::ID_Form1_popup_Eingaben, &__Form1_Base::ID_Form1_popup_Eingaben_item,
     WHandler<&Form1::ID_Form1_popup_Eingaben_Direkthilfe>, NullEvent, {}},
    {"ID_Form1_popup_Modus", &__Form1_Base::ID_Form1_popup_Modus, &__Form1_Base::ID_Form1_popup_Modus_item,
     WHandler<&Form1::ID_Form1_popup_Modus_Direkthilfe>, NullEvent, {}},
    {"ID_Form1_popup_Ausdruck_1", &__Form1_Base::ID_Form1_popup_Ausdruck_1,
     &__Form1_Base::ID_Form1_popup_Ausdruck_1_item, WHandler<&Form1::ID_Form1_popup_Ausdruck_1_Direkthilfe>,
     InitPopupMenuEvent, WHandler<&Form1::ID_Form1_popup_Ausdruck_1_InitPopupMenu>},
    {"ID_Form1_popup_Ausdruck_2", &__Form1_Base::ID_Form1_popup_Ausdruck_2,
     &__Form1_Base::ID_Form1_popup_Ausdruck_2_item, WHandler<&Form1::ID_Form1_popup_Ausdruck_2_Direkthilfe>,
     NullEvent, {}},
    {"ID_Form1_popup_Zwisch", &__Form1_Base::ID_Form1_popup_Zwisch, &__Form1_Base::ID_Form1_popup_Zwisch_item,
     WHandler<&Form1::ID_Form1_popup_Zwisch_Direkthilfe>, SelectEvent, WHandler<&Form1::ID_Form1_popup_Zwisch_Select>},
    {"ID_Form1_popup_turniern", &__Form1_Base::ID_Form1_popup_turniern, &__Form1_Base::ID_Form1_popup_turniern_item,
     WHandler<&Form1::ID_Form1_popup_turniern_Direkthilfe>, NullEvent, {}},
    {"ID_Form1_popup_datum", &__Form1_Base::ID_Form1_popup_datum, &__Form1_Base::ID_Form1_popup_datum_item,
     WHandler<&Form1::ID_Form1_popup_datum_Direkthilfe>, NullEvent, {}},
    {"ID_Form1_popup_wettk", &__Form1_Base::ID_Form1_popup_wettk, &__Form1_Base::ID_Form1_popup_wettk_item,
     WHandler<&Form1::ID_Form1_popup_wettk_Direkthilfe>, NullEvent, {}},
    {"ID_Form1_popup_schiri", &__Form1_Base::ID_Form1_popup_schiri, &__Form1_Base::ID_Form1_popup_schiri_item,
     WHandler<&Form1::ID_Form1_popup_schiri_Direkthilfe>, NullEvent, {}},
    {"ID_Form1_popup_aufsteiger", &__Form1_Base::ID_Form1_popup_aufsteiger,
     &__Form1_Base::ID_Form1_popup_aufsteiger_item, WHandler<&Form1::ID_Form1_popup_aufsteiger_Direkthilfe>,
     NullEvent, {}},
    {"ID_Form1_popup_absteiger", &__Form1_Base::ID_Form1_popup_absteiger,
     &__Form1_Base::ID_Form1_popup_absteiger_item, WHandler<&Form1::ID_Form1_popup_absteiger_Direkthilfe>, NullEvent,
     {}},
    {"ID_Form1_popup_button_ausdr", &__Form1_Base::ID_Form1_popup_button_ausdr,
     &__Form1_Base::ID_Form1_popup_button_ausdr_item, WHandler<&Form1::ID_Form1_popup_button_ausdr_Direkthilfe>,
     NullEvent, {}},
    {"ID_Form1_popup_druck_ohne", &__Form1_Base::ID_Form1_popup_druck_ohne,
     &__Form1_Base::ID_Form1_popup_druck_ohne_item, WHandler<&Form1::ID_Form1_popup_druck_ohne_Direkthilfe>,
     NullEvent, {}},
    {"ID_Form1_popup_druck_word", &__Form1_Base::ID_Form1_popup_druck_word,
     &__Form1_Base::ID_Form1_popup_druck_word_item, WHandler<&Form1::ID_Form1_popup_druck_word_Direkthilfe>,
     NullEvent, {}},
    {"ID_Form1_popup_Besonderheiten", &__Form1_Base::ID_Form1_popup_Besonderheiten,
     &__Form1_Base::ID_Form1_popup_Besonderheiten_item, WHandler<&Form1::ID_Form1_popup_Besonderheiten_Direkthilfe>,
     NullEvent, {}},
    {"ID_Form1_popup_Nichtantreten", &__Form1_Base::ID_Form1_popup_Nichtantreten,
     &__Form1_Base::ID_Form1_popup_Nichtantreten_item, WHandler<&Form1::ID_Form1_popup_Nichtantreten_Direkthilfe>,
     NullEvent, {}},
    {"ID_Form1_popup_Disquali", &__Form1_Base::ID_Form1_popup_Disquali, &__Form1_Base::ID_Form1_popup_Disquali_item,
     WHandler<&Form1::ID_Form1_popup_Disquali_Direkthilfe>, NullEvent, {}},
    {"ID_Form1_popup_Abbruch", &__Form1_Base::ID_Form1_popup_Abbruch, &__Form1_Base::ID_Form1_popup_Abbruch_item,
     WHandler<&Form1::ID_Form1_popup_Abbruch_Direkthilfe>, NullEvent, {}},
    {"ID_Form1_popup_Abzug", &__Form1_Base::ID_Form1_popup_Abzug, &__Form1_Base::ID_Form1_popup_Abzug_item,
     WHandler<&Form1::ID_Form1_popup_Abzug_Direkthilfe>, NullEvent, {}},
};

// One control of the template: its object, dialog item, name, font (null: the form font), tool tip
// (null: none), whether it sizes itself to its text, its context menu (null: none) and its event
// table (null: none).
struct ControlSetup {
    WControl* control;
    int id;
    const char* name;
    const char* font;
    const char* toolTip;
    bool autoSize;
    WPopupMenu* popup;
    const WEventTableEntry* events;
};

constexpr const char* kArial10 = "10.Arial";

// Every control of the template in ascending dialog id, which is the order of binding, configuring,
// attaching and tab order.
std::vector<ControlSetup> ControlsInIdOrder(__Form1_Base& f) {
    return {
        {f.label_1, 122, "label_1", "16.Arial.Bold", nullptr, true, nullptr, nullptr},
        {f.textb_ausrichter, 124, "textb_ausrichter", kArial10,
         "Geben Sie hier den Namen des ausrichtenden Vereins, bzw. Verbands ein. Nicht länger als 20 Zeichen!", false,
         f.ID_Form1_popup_Eingaben, kAusrichterEvents},
        {f.label_2, 125, "label_2", kArial10, nullptr, true, nullptr, nullptr},
        {f.textb_turniername, 126, "textb_turniername", kArial10,
         "Geben Sie hier die Bezeichnung des Turniers unter dem gespeichert werden soll ein. Nicht länger als 20 "
         "Zeichen!",
         false, f.ID_Form1_popup_turniern, kTurniernameEvents},
        {f.label_5, 127, "label_5", kArial10, nullptr, true, nullptr, nullptr},
        {f.textb_datum, 128, "textb_datum", kArial10, "Geben Sie hier den Tag ein an dem das Turnier stattfindet.",
         false, f.ID_Form1_popup_datum, nullptr},
        {f.label_4, 129, "label_4", kArial10, nullptr, true, nullptr, nullptr},
        {f.textb_wettkampfleiter, 130, "textb_wettkampfleiter", kArial10,
         "Hier können Sie den Namen des Wettkampfleiters eingeben. Nicht länger als 20 Zeichen!", false,
         f.ID_Form1_popup_wettk, kWettkampfleiterEvents},
        {f.label_6, 131, "label_6", kArial10, nullptr, true, nullptr, nullptr},
        {f.textb_schiri, 132, "textb_schiri", kArial10,
         "Hier können Sie den Namen des Schiedsrichters eingegen. Nicht länger als 20 Zeichen!", false,
         f.ID_Form1_popup_schiri, kSchiriEvents},
        {f.label_3, 133, "label_3", kArial10, nullptr, true, nullptr, nullptr},
        {f.cb_ok_neuesTurnier, 134, "cb_ok_neuesTurnier", "12.Arial.Bold",
         "Hier klicken um die Angaben für das Turnier zu speichern. Beachten Sie bitte, dass zumindest der "
         "Turniername angegeben sein muss!",
         false, f.ID_Form1_popup_speichern, kNeuesTurnierEvents},
        {f.Richtextbox_Haupt_Modus, 135, "Richtextbox_Haupt_Modus", "2.MS Sans Serif", nullptr, false, nullptr,
         nullptr},
        {f.Richtextbox_turnier, 139, "Richtextbox_turnier", "8.Arial", nullptr, false, nullptr, nullptr},
        {f.grid_hauptfenster, 146, "grid_hauptfenster", nullptr, "Zwischenergebnis", false, f.ID_Form1_popup_Zwisch,
         kGridEvents},
        {f.richtext_endergebnis, 147, "richtext_endergebnis", "10.Courier New", nullptr, false, nullptr, nullptr},
        {f.frame_ausdruck, 148, "frame_ausdruck", nullptr, nullptr, false, nullptr, nullptr},
        {f.label_ausdruck, 149, "label_ausdruck", "12.Arial", nullptr, true, nullptr, nullptr},
        {f.label_Mannen, 150, "label_Mannen", nullptr, nullptr, true, nullptr, nullptr},
        {f.label_mannen_ja, 151, "label_mannen_ja", nullptr, nullptr, true, nullptr, nullptr},
        {f.checkbox_mannen_ja, 152, "checkbox_mannen_ja", nullptr,
         "Hier klicken, wenn die Namen der Mannschaftsmitglieder ausgedruckt werden sollen.", false,
         f.ID_Form1_popup_Ausdruck_1, nullptr},
        {f.label_mannen_nein, 153, "label_mannen_nein", nullptr, nullptr, true, nullptr, nullptr},
        {f.checkbox_mannen_nein, 154, "checkbox_mannen_nein", nullptr,
         "Hier klicken, wenn die Namen der Mannschaftsmitglieder nicht ausgedruckt werden sollen.", false,
         f.ID_Form1_popup_Ausdruck_1, nullptr},
        {f.label_anzahl_mannen, 155, "label_anzahl_mannen", nullptr, nullptr, true, nullptr, nullptr},
        {f.textb_anzahl_mannen, 156, "textb_anzahl_mannen", nullptr,
         "Geben Sie hier an bei wieviel Mannschaften vom Erstplalzierten an gerechnet die Namen der Spieler "
         "ausgegeben werden sollen.",
         false, f.ID_Form1_popup_Ausdruck_1, nullptr},
        {f.label_linie_aufsteiger, 157, "label_linie_aufsteiger", nullptr, nullptr, true, nullptr, nullptr},
        {f.label_aufsteiger_ja, 158, "label_aufsteiger_ja", nullptr, nullptr, true, nullptr, nullptr},
        {f.checkbox_aufsteiger_ja, 159, "checkbox_aufsteiger_ja", nullptr,
         "Hier klicken, wenn eine Trennlinie zur Kennzeichnung der Aufsteiger etc. gezogen werden soll.", false,
         f.ID_Form1_popup_aufsteiger, nullptr},
        {f.label_aufsteiger_nein, 160, "label_aufsteiger_nein", nullptr, nullptr, true, nullptr, nullptr},
        {f.checkbox_aufsteiger_nein, 161, "checkbox_aufsteiger_nein", nullptr,
         "Hier klicken, wenn keine Trennlinie zur Kennzeichnung der Aufsteiger etc. gezogen werden soll.", false,
         f.ID_Form1_popup_aufsteiger, nullptr},
        {f.label_anzahl_aufsteiger, 162, "label_anzahl_aufsteiger", nullptr, nullptr, true, nullptr, nullptr},
        {f.textb_anzahl_aufsteiger, 163, "textb_anzahl_aufsteiger", nullptr,
         "Geben Sie an nach wieviel Mannschaften vom Erstplazierten an gerechnet die Trennlinie gezogen werden soll.",
         false, f.ID_Form1_popup_aufsteiger, nullptr},
        {f.label_linie_absteiger, 164, "label_linie_absteiger", nullptr, nullptr, true, nullptr, nullptr},
        {f.label_absteiger_ja, 165, "label_absteiger_ja", nullptr, nullptr, true, nullptr, nullptr},
        {f.checkbox_absteiger_ja, 166, "checkbox_absteiger_ja", nullptr,
         "Hier klicken, wenn eine Trennlinie zur Kennzeichnung der Absteiger  gezogen werden soll.", false,
         f.ID_Form1_popup_absteiger, nullptr},
        {f.label_absteiger_nein, 167, "label_absteiger_nein", nullptr, nullptr, true, nullptr, nullptr},
        {f.checkbox_absteiger_nein, 168, "checkbox_absteiger_nein", nullptr,
         "Hier klicken, wenn keine Trennlinie zur Kennzeichnung der Absteiger  gezogen werden soll.", false,
         f.ID_Form1_popup_absteiger, nullptr},
        {f.label_anzahl_absteiger, 169, "label_anzahl_absteiger", nullptr, nullptr, true, nullptr, nullptr},
        {f.textb_anzahl_absteiger, 170, "textb_anzahl_absteiger", nullptr,
         "Geben Sie an vor welcher Mannschafte vom Letzen an gerechnet die Trennlinie gezogen werden soll.", false,
         f.ID_Form1_popup_absteiger, nullptr},
        {f.cb_ok_Ausdruck, 171, "cb_ok_Ausdruck", nullptr,
         "Bestätigen Sie mit anklicken des Buttons die Angaben für die Ausgabe des Endergebnisses.", false,
         f.ID_Form1_popup_button_ausdr, nullptr},
        {f.frame_drucken, 172, "frame_drucken", nullptr, nullptr, false, nullptr, nullptr},
        {f.label_drucken, 173, "label_drucken", "12.Arial", nullptr, true, nullptr, nullptr},
        {f.label_ohneBearbeitung, 174, "label_ohneBearbeitung", nullptr, nullptr, true, nullptr, nullptr},
        {f.label_wordBearbeitung, 175, "label_wordBearbeitung", nullptr, nullptr, true, nullptr, nullptr},
        {f.label_editorBearbeitung, 176, "label_editorBearbeitung", nullptr, nullptr, true, nullptr, nullptr},
        {f.optb_ohne, 177, "optb_ohne", nullptr,
         "Klicken Sie hier, wenn Sie die Ausgabe auf Drucker ohne weitere Bearbeitung anstoßen wollen.", true,
         f.ID_Form1_popup_druck_ohne, nullptr},
        {f.optb_word, 178, "optb_word", nullptr,
         "Klicken Sie hier, wenn Sie das Ergebnis erst in ein von Ihnen erstelltes Word-Document einfügen wollen.",
         true, f.ID_Form1_popup_druck_word, nullptr},
        {f.optb_editor, 179, "optb_editor", nullptr, nullptr, true, nullptr, nullptr},
        {f.cb_drucken, 180, "cb_drucken", nullptr, "Bestätigen Sie durch Anklicken, Ihren Wunsch zum Ausdruck.", false,
         f.ID_Form1_popup_Ausdruck_2, nullptr},
        {f.listbox_haupt, 181, "listbox_haupt", nullptr, "Wählen Sie hier die Runde aus.", false,
         f.ID_Form1_popup_Zwisch, nullptr},
        {f.label_7, 182, "label_7", kArial10, nullptr, true, nullptr, nullptr},
        {f.textb_anzMannsch, 183, "textb_anzMannsch", nullptr, nullptr, false, nullptr, kAnzMannschEvents},
        {f.label_8, 184, "label_8", kArial10, nullptr, true, nullptr, nullptr},
        {f.label_9, 185, "label_9", kArial10, nullptr, true, nullptr, nullptr},
        {f.label_10, 186, "label_10", kArial10, nullptr, true, nullptr, nullptr},
        {f.groupb_2, 187, "groupb_2", nullptr, nullptr, false, nullptr, nullptr},
        {f.label_drehen, 188, "label_drehen", kArial10, nullptr, true, nullptr, nullptr},
        {f.label_dr_n, 189, "label_dr_n", kArial10, nullptr, true, nullptr, nullptr},
        {f.label_dr_j, 190, "label_dr_j", kArial10, nullptr, true, nullptr, nullptr},
        {f.rahmen_rueck, 191, "rahmen_rueck", nullptr, nullptr, false, nullptr, nullptr},
        {f.label_auss, 192, "label_auss", kArial10, nullptr, true, nullptr, nullptr},
        {f.rahmen_auss, 193, "rahmen_auss", nullptr, nullptr, false, nullptr, nullptr},
        {f.label_auss_n, 194, "label_auss_n", kArial10, nullptr, true, nullptr, nullptr},
        {f.label_auss_z, 195, "label_auss_z", "10.MS Sans Serif", nullptr, true, nullptr, nullptr},
        {f.checkb_auss_n, 196, "checkb_auss_n", nullptr, nullptr, false, nullptr, kAussNEvents},
        {f.checkb_V_R_j, 197, "checkb_V_R_j", nullptr, nullptr, false, nullptr, kVRJEvents},
        {f.checkb_auss_z, 198, "checkb_auss_z", nullptr, nullptr, false, nullptr, kAussZEvents},
        {f.checkb_V_R_n, 199, "checkb_V_R_n", nullptr, nullptr, false, nullptr, kVRNEvents},
        {f.checkb_dr_j, 200, "checkb_dr_j", nullptr, nullptr, false, nullptr, kDrJEvents},
        {f.checkb_dr_n, 201, "checkb_dr_n", nullptr, nullptr, false, nullptr, kDrNEvents},
        {f.label_n_a_allg, 202, "label_n_a_allg", nullptr, nullptr, true, f.ID_Form1_popup_Nichtantreten, nullptr},
        {f.label_n_a_neu, 203, "label_n_a_neu", nullptr, nullptr, true, nullptr, nullptr},
        {f.label_n_a_alles, 204, "label_n_a_alles", nullptr, nullptr, true, f.ID_Form1_popup_Nichtantreten, nullptr},
        {f.label_n_a_einzeln, 205, "label_n_a_einzeln", nullptr, nullptr, true, f.ID_Form1_popup_Nichtantreten,
         nullptr},
        {f.checkb_n_a_neu, 206, "checkb_n_a_neu", nullptr, "Anklicken, wenn Mannschaften neu eingegeben werden sollen.",
         false, f.ID_Form1_popup_Nichtantreten, kNANeuEvents},
        {f.checkb_n_a_alles, 207, "checkb_n_a_alles", nullptr,
         "Anklicken, wenn eine Mannschaft sicher nicht antreten wird.", false, f.ID_Form1_popup_Nichtantreten,
         kNAAllesEvents},
        {f.checkb_n_a_einzeln, 208, "checkb_n_a_einzeln", nullptr,
         "Anklicken, wenn nicht feststeht ob fehlende Mannschaft nicht doch noch kommt.", false,
         f.ID_Form1_popup_Nichtantreten, kNAEinzelnEvents},
        {f.cb_n_a_ok, 209, "cb_n_a_ok", nullptr, "Bestätigen Sie durch Aklicken die Auswahl.", false,
         f.ID_Form1_popup_Nichtantreten, kNAOkEvents},
        {f.rahmen_n_a, 210, "rahmen_n_a", nullptr, nullptr, false, nullptr, nullptr},
        {f.label_n_a, 211, "label_n_a", nullptr, nullptr, true, nullptr, nullptr},
        {f.textb_n_a, 212, "textb_n_a", nullptr,
         "Geben Sie hier die Startnummer der Mannschaft ein, die nicht angetreten ist.", false,
         f.ID_Form1_popup_Nichtantreten, kNAEvents},
        {f.label_disk, 213, "label_disk", nullptr, nullptr, false, f.ID_Form1_popup_Disquali, nullptr},
        {f.textb_disk, 214, "textb_disk", nullptr,
         "Geben Sie hier die Startnummer der Mannschaft ein, die disqualifiziert werden soll.", false,
         f.ID_Form1_popup_Disquali, kDiskEvents},
        {f.label_abbruch, 215, "label_abbruch", nullptr, nullptr, true, f.ID_Form1_popup_Abbruch, nullptr},
        {f.textb_abbruch, 216, "textb_abbruch", nullptr,
         "Geben Sie hier die Runde ein, die noch vollständig durchgeführt werden konnte.", false,
         f.ID_Form1_popup_Abbruch, kAbbruchEvents},
        {f.cb_abbr_Bes, 217, "cb_abbr_Bes", nullptr, "Sie können durch Anklicken dieses Buttons den Vorgang abbrechen.",
         true, f.ID_Form1_popup_Besonderheiten, kAbbrBesEvents},
        {f.cb_ok_Bes, 218, "cb_ok_Bes", nullptr, "Bestätigen Sie die Eingabe mit Anklicken des Ok-Buttons", true,
         f.ID_Form1_popup_Besonderheiten, kOkBesEvents},
        {f.label_abzug, 219, "label_abzug", nullptr, nullptr, false, f.ID_Form1_popup_Abzug, nullptr},
        {f.label_abzMannsch, 220, "label_abzMannsch", nullptr, nullptr, true, nullptr, nullptr},
        {f.label_abzPkte, 221, "label_abzPkte", nullptr, nullptr, true, f.ID_Form1_popup_Abzug, nullptr},
        {f.textb_abzMannsch, 222, "textb_abzMannsch", nullptr,
         "Geben Sie hier die Startnummer der Mannschaft ein, die einen Punktabzug erhalten soll.", false,
         f.ID_Form1_popup_Abzug, nullptr},
        {f.textb_abzPkte, 223, "textb_abzPkte", nullptr, "Geben Sie hier ein, wieviel Punkte abgezogen werden sollen.",
         false, f.ID_Form1_popup_Abzug, nullptr},
        {f.cmdSchliessen, 224, "cmdSchliessen", nullptr, nullptr, false, nullptr, nullptr},
    };
}

template <typename T>
void DeleteAndNull(T*& pointer) {
    delete pointer;
    pointer = nullptr;
}

} // namespace

__Form1_Base::__Form1_Base() {
    NullPointers();
    AddEventHandlers(kFormEvents, this);
}

__Form1_Base::~__Form1_Base() {
    RemoveEventHandlers(kFormEvents, this);
    if (IsCreated())
        Destroy();
    // Without its destroy handler the window's objects are still here.
    if (label_1 != nullptr) {
        SetEventHandlers(false);
        DetachMenu();
        DeleteObjects();
    }
}

bool __Form1_Base::Create(WWindow* parent) { return CreateFromResource(parent, "ID_Form1"); }

void __Form1_Base::NullPointers() {
    label_1 = nullptr;
    toolb_1 = nullptr;
    toolbarData = nullptr;
    textb_ausrichter = nullptr;
    label_2 = nullptr;
    textb_turniername = nullptr;
    label_5 = nullptr;
    textb_datum = nullptr;
    label_4 = nullptr;
    textb_wettkampfleiter = nullptr;
    label_6 = nullptr;
    textb_schiri = nullptr;
    label_3 = nullptr;
    cb_ok_neuesTurnier = nullptr;
    Richtextbox_Haupt_Modus = nullptr;
    form4 = nullptr;
    Richtextbox_turnier = nullptr;
    openFileDialog = nullptr;
    form3 = nullptr;
    printDialog = nullptr;
    grid_hauptfenster = nullptr;
    richtext_endergebnis = nullptr;
    frame_ausdruck = nullptr;
    label_ausdruck = nullptr;
    label_Mannen = nullptr;
    label_mannen_ja = nullptr;
    checkbox_mannen_ja = nullptr;
    label_mannen_nein = nullptr;
    checkbox_mannen_nein = nullptr;
    label_anzahl_mannen = nullptr;
    textb_anzahl_mannen = nullptr;
    label_linie_aufsteiger = nullptr;
    label_aufsteiger_ja = nullptr;
    checkbox_aufsteiger_ja = nullptr;
    label_aufsteiger_nein = nullptr;
    checkbox_aufsteiger_nein = nullptr;
    label_anzahl_aufsteiger = nullptr;
    textb_anzahl_aufsteiger = nullptr;
    label_linie_absteiger = nullptr;
    label_absteiger_ja = nullptr;
    checkbox_absteiger_ja = nullptr;
    label_absteiger_nein = nullptr;
    checkbox_absteiger_nein = nullptr;
    label_anzahl_absteiger = nullptr;
    textb_anzahl_absteiger = nullptr;
    cb_ok_Ausdruck = nullptr;
    frame_drucken = nullptr;
    label_drucken = nullptr;
    label_ohneBearbeitung = nullptr;
    label_wordBearbeitung = nullptr;
    label_editorBearbeitung = nullptr;
    optb_ohne = nullptr;
    optb_word = nullptr;
    optb_editor = nullptr;
    cb_drucken = nullptr;
    listbox_haupt = nullptr;
    label_7 = nullptr;
    textb_anzMannsch = nullptr;
    label_8 = nullptr;
    label_9 = nullptr;
    label_10 = nullptr;
    groupb_2 = nullptr;
    label_drehen = nullptr;
    label_dr_n = nullptr;
    label_dr_j = nullptr;
    rahmen_rueck = nullptr;
    label_auss = nullptr;
    rahmen_auss = nullptr;
    label_auss_n = nullptr;
    label_auss_z = nullptr;
    checkb_auss_n = nullptr;
    checkb_V_R_j = nullptr;
    checkb_auss_z = nullptr;
    checkb_V_R_n = nullptr;
    checkb_dr_j = nullptr;
    checkb_dr_n = nullptr;
    label_n_a_allg = nullptr;
    label_n_a_neu = nullptr;
    label_n_a_alles = nullptr;
    label_n_a_einzeln = nullptr;
    checkb_n_a_neu = nullptr;
    checkb_n_a_alles = nullptr;
    checkb_n_a_einzeln = nullptr;
    cb_n_a_ok = nullptr;
    rahmen_n_a = nullptr;
    label_n_a = nullptr;
    textb_n_a = nullptr;
    label_disk = nullptr;
    textb_disk = nullptr;
    label_abbruch = nullptr;
    textb_abbruch = nullptr;
    cb_abbr_Bes = nullptr;
    cb_ok_Bes = nullptr;
    label_abzug = nullptr;
    label_abzMannsch = nullptr;
    label_abzPkte = nullptr;
    textb_abzMannsch = nullptr;
    textb_abzPkte = nullptr;
    cmdSchliessen = nullptr;

    menu_1 = nullptr;
    for (SubmenuMember submenu : kSubmenus)
        this->*submenu = nullptr;
    for (const MenuItemWiring& wiring : kMenuItems)
        this->*wiring.item = nullptr;
    for (const PopupWiring& wiring : kPopups) {
        this->*wiring.menu = nullptr;
        this->*wiring.item = nullptr;
    }
}

void __Form1_Base::ConstructObjects() {
    label_1 = new WLabel;
    toolb_1 = new WToolbar;
    toolbarData = new WToolbarData(Form1::toolbarEventTable, this, toolb_1);
    textb_ausrichter = new WTextBox;
    label_2 = new WLabel;
    textb_turniername = new WTextBox;
    label_5 = new WLabel;
    textb_datum = new WTextBox;
    label_4 = new WLabel;
    textb_wettkampfleiter = new WTextBox;
    label_6 = new WLabel;
    textb_schiri = new WTextBox;
    label_3 = new WLabel;
    cb_ok_neuesTurnier = new WCommandButton;
    Richtextbox_Haupt_Modus = new WRichTextBox;
    form4 = new Form4;
    Richtextbox_turnier = new WRichTextBox;
    openFileDialog = new WFileDialog;
    form3 = new Form3;
    printDialog = new WPrintDialog;
    grid_hauptfenster = new WGrid;
    richtext_endergebnis = new WRichTextBox;
    frame_ausdruck = new WFrame;
    label_ausdruck = new WLabel;
    label_Mannen = new WLabel;
    label_mannen_ja = new WLabel;
    checkbox_mannen_ja = new WCheckBox;
    label_mannen_nein = new WLabel;
    checkbox_mannen_nein = new WCheckBox;
    label_anzahl_mannen = new WLabel;
    textb_anzahl_mannen = new WTextBox;
    label_linie_aufsteiger = new WLabel;
    label_aufsteiger_ja = new WLabel;
    checkbox_aufsteiger_ja = new WCheckBox;
    label_aufsteiger_nein = new WLabel;
    checkbox_aufsteiger_nein = new WCheckBox;
    label_anzahl_aufsteiger = new WLabel;
    textb_anzahl_aufsteiger = new WTextBox;
    label_linie_absteiger = new WLabel;
    label_absteiger_ja = new WLabel;
    checkbox_absteiger_ja = new WCheckBox;
    label_absteiger_nein = new WLabel;
    checkbox_absteiger_nein = new WCheckBox;
    label_anzahl_absteiger = new WLabel;
    textb_anzahl_absteiger = new WTextBox;
    cb_ok_Ausdruck = new WCommandButton;
    frame_drucken = new WFrame;
    label_drucken = new WLabel;
    label_ohneBearbeitung = new WLabel;
    label_wordBearbeitung = new WLabel;
    label_editorBearbeitung = new WLabel;
    optb_ohne = new WOptionButton;
    optb_word = new WOptionButton;
    optb_editor = new WOptionButton;
    cb_drucken = new WCommandButton;
    listbox_haupt = new WListBox;
    label_7 = new WLabel;
    textb_anzMannsch = new WTextBox;
    label_8 = new WLabel;
    label_9 = new WLabel;
    label_10 = new WLabel;
    groupb_2 = new WGroupBox;
    label_drehen = new WLabel;
    label_dr_n = new WLabel;
    label_dr_j = new WLabel;
    rahmen_rueck = new WGroupBox;
    label_auss = new WLabel;
    rahmen_auss = new WGroupBox;
    label_auss_n = new WLabel;
    label_auss_z = new WLabel;
    checkb_auss_n = new WCheckBox;
    checkb_V_R_j = new WCheckBox;
    checkb_auss_z = new WCheckBox;
    checkb_V_R_n = new WCheckBox;
    checkb_dr_j = new WCheckBox;
    checkb_dr_n = new WCheckBox;
    label_n_a_allg = new WLabel;
    label_n_a_neu = new WLabel;
    label_n_a_alles = new WLabel;
    label_n_a_einzeln = new WLabel;
    checkb_n_a_neu = new WCheckBox;
    checkb_n_a_alles = new WCheckBox;
    checkb_n_a_einzeln = new WCheckBox;
    cb_n_a_ok = new WCommandButton;
    rahmen_n_a = new WGroupBox;
    label_n_a = new WLabel;
    textb_n_a = new WTextBox;
    label_disk = new WLabel;
    textb_disk = new WTextBox;
    label_abbruch = new WLabel;
    textb_abbruch = new WTextBox;
    cb_abbr_Bes = new WCommandButton;
    cb_ok_Bes = new WCommandButton;
    label_abzug = new WLabel;
    label_abzMannsch = new WLabel;
    label_abzPkte = new WLabel;
    textb_abzMannsch = new WTextBox;
    textb_abzPkte = new WTextBox;
    cmdSchliessen = new WCommandButton;
}

void __Form1_Base::BuildMenuBar() {
    menu_1 = new WMenu("ID_Form1_menu_1");
    for (int position = 0; position < static_cast<int>(std::size(kSubmenus)); ++position) {
        WMenu* submenu = menu_1->GetItemAt(position);
        this->*kSubmenus[position] = submenu;
        if (submenu == nullptr)
            continue;
        // Highlighting "entwickeln" itself is the way into the template editor.
        if (position == kDevelopPosition)
            submenu->AddEventHandler(SelectEvent, this, WHandler<&Form1::menu_entwickeln_Select>);
        for (const MenuItemWiring& wiring : kMenuItems) {
            if (wiring.position != position)
                continue;
            WMenuItem* item = submenu->FindItem(wiring.commandId);
            this->*wiring.item = item;
            if (item != nullptr && wiring.click.invoke != nullptr)
                item->AddEventHandler(ClickEvent, this, wiring.click);
        }
    }
    SetMenu(menu_1);
}

void __Form1_Base::BuildPopupMenus() {
    for (const PopupWiring& wiring : kPopups) {
        auto* popup = new WPopupMenu(wiring.resource);
        this->*wiring.menu = popup;
        if (wiring.furtherEvent != NullEvent)
            popup->AddEventHandler(wiring.furtherEvent, this, wiring.further);
        WMenuItem* item = popup->FindItem(kDirectHelpId);
        this->*wiring.item = item;
        if (item != nullptr)
            item->AddEventHandler(ClickEvent, this, wiring.click);
    }
}

void __Form1_Base::BindControls() {
    const std::vector<ControlSetup> controls = ControlsInIdOrder(*this);
    // The tool bar is not in the template: it comes right after the heading.
    controls.front().control->CreateFromResource(this, controls.front().id);
    toolb_1->Create(this, WString(), WRect{0, 0, 1, 1}, platform::style::Visible);
    toolb_1->SetDockSite(this);
    toolbarData->Load("ID_Form1_toolb_1_data");
    for (std::size_t i = 1; i < controls.size(); ++i)
        controls[i].control->CreateFromResource(this, controls[i].id);
}

void __Form1_Base::ConfigureControls() {
    const std::vector<ControlSetup> controls = ControlsInIdOrder(*this);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSetup& setup = controls[i];
        WControl* control = setup.control;
        if (setup.font != nullptr)
            control->SetFont(WFont(setup.font));
        if (setup.autoSize)
            control->SetAutoSize(true);
        if (auto* button = dynamic_cast<WCommandButton*>(control))
            button->SetHighlight(false);
        if (auto* checkBox = dynamic_cast<WCheckBox*>(control))
            checkBox->SetChecked(false);
        if (setup.toolTip != nullptr)
            control->SetToolTip(setup.toolTip);
        control->SetName(setup.name);

        if (i == 0) {
            toolb_1->Dock(4);
            if (WWindow* container = toolb_1->GetDockContainer())
                container->SetText(WString());
            toolb_1->SetName("toolb_1");
            toolb_1->Update(false);
        }
    }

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

void __Form1_Base::AttachPopupMenus() {
    SetPopupMenu(ID_Form1_popup_Modus);
    for (const ControlSetup& setup : ControlsInIdOrder(*this))
        if (setup.popup != nullptr)
            setup.control->SetPopupMenu(setup.popup);
}

bool __Form1_Base::Form1_Create(WObject*, void*) {
    ConstructObjects();
    SetIcon(101);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("Form1");
    BuildMenuBar();
    BuildPopupMenus();
    BindControls();
    ConfigureControls();
    SetEventHandlers(true);
    AttachPopupMenus();
    SetTabOrder();
    Show(true);
    return false;
}

bool __Form1_Base::Form1_Close(WObject*, void*) {
    const bool destroyed = Destroy();
    WApplication* application = WApplication::GetApplication();
    if (destroyed && application != nullptr && application->GetMainWindow() == this)
        WApplication::Quit(application, 0);
    return true;
}

bool __Form1_Base::Form1_Destroy(WObject*, void*) {
    SetEventHandlers(false);
    DetachMenu();
    DeleteObjects();
    return false;
}

void __Form1_Base::DeleteObjects() {
    DeleteAndNull(menu_1);
    // The submenus and items went with the menu bar.
    for (SubmenuMember submenu : kSubmenus)
        this->*submenu = nullptr;
    for (const MenuItemWiring& wiring : kMenuItems)
        this->*wiring.item = nullptr;
    for (const PopupWiring& wiring : kPopups) {
        DeleteAndNull(this->*wiring.menu);
        this->*wiring.item = nullptr;
    }

    DeleteAndNull(toolbarData);
    DeleteAndNull(toolb_1);
    for (const ControlSetup& setup : ControlsInIdOrder(*this))
        delete setup.control;
    DeleteAndNull(form4);
    DeleteAndNull(form3);
    DeleteAndNull(openFileDialog);
    DeleteAndNull(printDialog);
    // The controls' pointers are nulled in one place with everything else.
    NullPointers();
}

void __Form1_Base::SetEventHandlers(bool attach) {
    // The form's own table first, then the tool bar, then the controls in ascending dialog id.
    std::vector<std::pair<WEventGenerator*, const WEventTableEntry*>> tables{{this, kForm1Events},
                                                                              {toolb_1, kToolb1Events}};
    for (const ControlSetup& setup : ControlsInIdOrder(*this))
        if (setup.events != nullptr)
            tables.emplace_back(setup.control, setup.events);
    for (const auto& [source, table] : tables) {
        if (source == nullptr)
            continue;
        if (attach)
            source->AddEventHandlers(table, this);
        else
            source->RemoveEventHandlers(table, this);
    }
}

void __Form1_Base::SetTabOrder() {
    // The heading, the tool bar, then every control in ascending id, hidden ones included: Tab walks
    // over those that are visible, enabled and tab stops.
    std::vector<WWindow*> chain{label_1, toolb_1};
    const std::vector<ControlSetup> controls = ControlsInIdOrder(*this);
    for (std::size_t i = 1; i < controls.size(); ++i)
        chain.push_back(controls[i].control);
    WWindow::SetTabOrder(std::span<WWindow* const>(chain));
}
