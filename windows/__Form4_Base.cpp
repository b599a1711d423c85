#include "windows/__Form4_Base.h"

#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/Form4.h"

using platform::Slot;

namespace {

using B = __Form4_Base;

const WEventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler<&__Form4_Base::Form4_Create>},
    {CloseEvent, WHandler<&__Form4_Base::Form4_Close>},
    {DestroyEvent, WHandler<&__Form4_Base::Form4_Destroy>},
    {NullEvent},
};

const WEventTableEntry kVereinsnameEvents[] = {
    {ChangeEvent, WHandler<&Form4::textb_vereinsname_Change>},
    {NullEvent},
};
const WEventTableEntry kSpielfuehrerEvents[] = {
    {ChangeEvent, WHandler<&Form4::textb_spielfuehrer_Change>},
    {NullEvent},
};
const WEventTableEntry kSpieler2Events[] = {
    {UpdateEvent, WHandler<&Form4::textb_spieler2_Update>},
    {NullEvent},
};
const WEventTableEntry kSpieler3Events[] = {
    {ChangeEvent, WHandler<&Form4::textb_spieler3_Change>},
    {NullEvent},
};
const WEventTableEntry kSpieler4Events[] = {
    {ChangeEvent, WHandler<&Form4::textb_spieler4_Change>},
    {NullEvent},
};
const WEventTableEntry kSpieler5Events[] = {
    {ChangeEvent, WHandler<&Form4::textb_spieler5_Change>},
    {NullEvent},
};
const WEventTableEntry kOkEvents[] = {
    {ClickEvent, WHandler<&Form4::cb_okMannschaften_Click>},
    {NullEvent},
};
const WEventTableEntry kSpeichernEvents[] = {
    {ClickEvent, WHandler<&Form4::cb_Mannschaften_speichern_Click>},
    {NullEvent},
};
const WEventTableEntry kListEvents[] = {
    {SelectEvent, WHandler<&Form4::listenfeld_mannsch_Select>},
    {NullEvent},
};
const WEventTableEntry kAbbrechenEvents[] = {
    {ClickEvent, WHandler<&Form4::cb_abbrechen_Click>},
    {NullEvent},
};

constexpr int kDirectHelpId = 10000;
constexpr const char* kPlayerTip =
    "Hier können Sie den Namen eines weiteren Spielers eingeben. Höchstens 20 Zeichen!";

constexpr platform::FormPopup kPopups[] = {
    {"ID_Form4_popup_startnummer",
     Slot<&B::ID_Form4_popup_startnummer>,
     {{kDirectHelpId, Slot<&B::ID_Form4_popup_startnummer_item>,
       WHandler<&Form4::ID_Form4_popup_startnummer_Direkthilfe>}}},
    {"ID_Form4_popup_vereinsname",
     Slot<&B::ID_Form4_popup_vereinsname>,
     {{kDirectHelpId, Slot<&B::ID_Form4_popup_vereinsname_item>,
       WHandler<&Form4::ID_Form4_popup_vereinsname_Direkthilfe>}}},
    {"ID_Form4_popup_spielfuehrer",
     Slot<&B::ID_Form4_popup_spielfuehrer>,
     {{kDirectHelpId, Slot<&B::ID_Form4_popup_spielfuehrer_item>,
       WHandler<&Form4::ID_Form4_popup_spielfuehrer_Direkthilfe>}}},
    {"ID_Form4_popup_spieler",
     Slot<&B::ID_Form4_popup_spieler>,
     {{kDirectHelpId, Slot<&B::ID_Form4_popup_spieler_item>,
       WHandler<&Form4::ID_Form4_popup_spieler_Direkthilfe>}}},
    {"ID_Form4_popup_list_mannsch",
     Slot<&B::ID_Form4_popup_list_mannsch>,
     {{kDirectHelpId, Slot<&B::ID_Form4_popup_list_mannsch_item>,
       WHandler<&Form4::ID_Form4_popup_list_mannsch_Direkthilfe>}}},
    {"ID_Form4_popup_ok_mannsch",
     Slot<&B::ID_Form4_popup_ok_mannsch>,
     {{kDirectHelpId, Slot<&B::ID_Form4_popup_ok_mannsch_item>,
       WHandler<&Form4::ID_Form4_popup_ok_mannsch_Direkthilfe>}}},
    {"ID_Form4_popup_ok_mannsch_sp",
     Slot<&B::ID_Form4_popup_ok_mannsch_sp>,
     {{kDirectHelpId, Slot<&B::ID_Form4_popup_ok_mannsch_sp_item>,
       WHandler<&Form4::ID_Form4_popup_ok_mannsch_sp_Direkthilfe>}}},
    {"ID_Form4_popup_mannsch_abbr",
     Slot<&B::ID_Form4_popup_mannsch_abbr>,
     {{kDirectHelpId, Slot<&B::ID_Form4_popup_mannsch_abbr_item>,
       WHandler<&Form4::ID_Form4_popup_mannsch_abbr_Direkthilfe>}}},
};

// In the order of the dialog template, which is the tab order.
constexpr platform::FormControl kControls[] = {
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

const platform::FormTable& __Form4_Base::Table() {
    static constexpr platform::FormTable table{
        .name = "Form4",
        .center = true,
        .icon = 101,
        .controls = kControls,
        .popups = kPopups,
        .setEventHandlers = platform::Operation<&__Form4_Base::SetEventHandlers>,
        .setTabOrder = platform::Operation<&__Form4_Base::SetTabOrder>,
        .configure = platform::Operation<&__Form4_Base::ConfigureGrid>,
        .initialize = platform::Operation<&Form4::InitTeamEntry>,
    };
    return table;
}

__Form4_Base::__Form4_Base() {
    platform::FormPattern::Construct(*this, kFormEvents);
}

__Form4_Base::~__Form4_Base() {
    platform::FormPattern::Dispose(*this, kFormEvents, Table());
}

bool __Form4_Base::Create(WWindow* parent) {
    return CreateFromResource(parent, "ID_Form4");
}

bool __Form4_Base::Form4_Create(WObject*, void*) {
    return platform::FormPattern::Create(*this, Table());
}

bool __Form4_Base::Form4_Close(WObject*, void*) {
    return platform::FormPattern::Close(*this);
}

bool __Form4_Base::Form4_Destroy(WObject*, void*) {
    return platform::FormPattern::Destroy(*this, Table());
}

void __Form4_Base::SetEventHandlers(bool attach) {
    platform::FormPattern::SetEventHandlers(*this, Table(), attach);
}

void __Form4_Base::SetTabOrder() {
    platform::FormPattern::SetTabOrder(*this, Table());
}

void __Form4_Base::ConfigureGrid() {
    // A display-only grid whose rows grow as the teams are filled in.
    grid_mannsch->SetDefaultColumnWidth(120);
    grid_mannsch->SetDefaultRowHeight(24);
    grid_mannsch->SetColumnTitleHeight(26);
    grid_mannsch->ShowColumnTitles(true);
    grid_mannsch->ShowRowTitles(false);
    grid_mannsch->ShowGridLines(true);
    grid_mannsch->SetEditable(false);
    grid_mannsch->SetResizable(true);
    grid_mannsch->SetTabMovesBetweenCells(true);
    grid_mannsch->SetRows(-1);
    grid_mannsch->SetColumns(-1);
}
