#include "windows/__Form4_Base.h"

#include "platform/forms/WApplication.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/Form4.h"

#include <utility>

namespace {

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

template <typename Control> void Drop(Control*& control) {
    delete control;
    control = nullptr;
}

// Loads a context menu and hooks its item 10000 to the handler; the item pointer is kept.
WPopupMenu* MakeHelpMenu(const char* resource, WMenuItem*& item, WObject* target, WEventHandler handler) {
    auto* menu = new WPopupMenu(resource);
    item = menu->FindItem(10000);
    if (item != nullptr)
        item->AddEventHandler(ClickEvent, target, handler);
    return menu;
}

} // namespace

__Form4_Base::__Form4_Base() {
    AddEventHandlers(kFormEvents, this);
}

__Form4_Base::~__Form4_Base() {
    RemoveEventHandlers(kFormEvents, this);
    if (IsCreated())
        Destroy();
    // Without a window the destroy handler does not run; the objects still go.
    DeleteControls();
}

bool __Form4_Base::Create(WWindow* parent) {
    return CreateFromResource(parent, "ID_Form4");
}

bool __Form4_Base::Form4_Create(WObject*, void*) {
    Center();
    label_1 = new WLabel();
    textb_startnummer = new WTextBox();
    label_2 = new WLabel();
    textb_vereinsname = new WTextBox();
    textb_spielfuehrer = new WTextBox();
    label_3 = new WLabel();
    textb_spieler2 = new WTextBox();
    label_8 = new WLabel();
    textb_spieler3 = new WTextBox();
    label_7 = new WLabel();
    textb_spieler4 = new WTextBox();
    label_6 = new WLabel();
    textb_spieler5 = new WTextBox();
    label_5 = new WLabel();
    cb_okMannschaften = new WCommandButton();
    grid_mannsch = new WGrid();
    Ritchtextfeld_Turnier = new WRichTextBox();
    cb_Mannschaften_speichern = new WCommandButton();
    Richtextbox_turnierdaten = new WRichTextBox();
    listenfeld_mannsch = new WListBox();
    cb_abbrechen = new WCommandButton();

    SetIcon(101);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("Form4");

    BuildContextMenus();
    BindControls();
    ConfigureControls();
    SetEventHandlers(true);
    AttachContextMenus();
    SetTabOrder();
    if (auto* form = dynamic_cast<Form4*>(this))
        form->InitTeamEntry();
    Show(true);
    return false;
}

void __Form4_Base::BuildContextMenus() {
    ID_Form4_popup_startnummer = MakeHelpMenu("ID_Form4_popup_startnummer", ID_Form4_popup_startnummer_item,
                                              this, WHandler<&Form4::ID_Form4_popup_startnummer_Direkthilfe>);
    ID_Form4_popup_vereinsname = MakeHelpMenu("ID_Form4_popup_vereinsname", ID_Form4_popup_vereinsname_item,
                                              this, WHandler<&Form4::ID_Form4_popup_vereinsname_Direkthilfe>);
    ID_Form4_popup_spielfuehrer =
        MakeHelpMenu("ID_Form4_popup_spielfuehrer", ID_Form4_popup_spielfuehrer_item, this,
                     WHandler<&Form4::ID_Form4_popup_spielfuehrer_Direkthilfe>);
    ID_Form4_popup_spieler = MakeHelpMenu("ID_Form4_popup_spieler", ID_Form4_popup_spieler_item, this,
                                          WHandler<&Form4::ID_Form4_popup_spieler_Direkthilfe>);
    ID_Form4_popup_list_mannsch =
        MakeHelpMenu("ID_Form4_popup_list_mannsch", ID_Form4_popup_list_mannsch_item, this,
                     WHandler<&Form4::ID_Form4_popup_list_mannsch_Direkthilfe>);
    ID_Form4_popup_ok_mannsch = MakeHelpMenu("ID_Form4_popup_ok_mannsch", ID_Form4_popup_ok_mannsch_item,
                                             this, WHandler<&Form4::ID_Form4_popup_ok_mannsch_Direkthilfe>);
    ID_Form4_popup_ok_mannsch_sp =
        MakeHelpMenu("ID_Form4_popup_ok_mannsch_sp", ID_Form4_popup_ok_mannsch_sp_item, this,
                     WHandler<&Form4::ID_Form4_popup_ok_mannsch_sp_Direkthilfe>);
    ID_Form4_popup_mannsch_abbr =
        MakeHelpMenu("ID_Form4_popup_mannsch_abbr", ID_Form4_popup_mannsch_abbr_item, this,
                     WHandler<&Form4::ID_Form4_popup_mannsch_abbr_Direkthilfe>);
}

void __Form4_Base::BindControls() {
    label_1->CreateFromResource(this, 109);
    textb_startnummer->CreateFromResource(this, 110);
    label_2->CreateFromResource(this, 111);
    textb_vereinsname->CreateFromResource(this, 112);
    textb_spielfuehrer->CreateFromResource(this, 113);
    label_3->CreateFromResource(this, 114);
    textb_spieler2->CreateFromResource(this, 115);
    label_8->CreateFromResource(this, 116);
    textb_spieler3->CreateFromResource(this, 117);
    label_7->CreateFromResource(this, 118);
    textb_spieler4->CreateFromResource(this, 119);
    label_6->CreateFromResource(this, 120);
    textb_spieler5->CreateFromResource(this, 121);
    label_5->CreateFromResource(this, 122);
    cb_okMannschaften->CreateFromResource(this, 123);
    grid_mannsch->CreateFromResource(this, 124);
    Ritchtextfeld_Turnier->CreateFromResource(this, 125);
    cb_Mannschaften_speichern->CreateFromResource(this, 126);
    Richtextbox_turnierdaten->CreateFromResource(this, 127);
    listenfeld_mannsch->CreateFromResource(this, 128);
    cb_abbrechen->CreateFromResource(this, 129);
}

void __Form4_Base::ConfigureControls() {
    const WString playerTip =
        "Hier können Sie den Namen eines weiteren Spielers eingeben. Höchstens 20 Zeichen!";

    label_1->SetAutoSize(true);
    label_1->SetName("label_1");
    textb_startnummer->SetToolTip("Wenn nicht vorgelegt, hier bitte Startnummer eingeben.");
    textb_startnummer->SetName("textb_startnummer");
    label_2->SetAutoSize(true);
    label_2->SetName("label_2");
    textb_vereinsname->SetToolTip("Hier bitte den Namen des Vereins etc. eingeben. Höchstens 20 Zeichen!");
    textb_vereinsname->SetName("textb_vereinsname");
    textb_spielfuehrer->SetToolTip(
        "HIer könnnen Sie den Namen des Spielführers eingeben. Höchstens 20 Zeichen!");
    textb_spielfuehrer->SetName("textb_spielfuehrer");
    label_3->SetAutoSize(true);
    label_3->SetName("label_3");
    textb_spieler2->SetToolTip(playerTip);
    textb_spieler2->SetName("textb_spieler2");
    label_8->SetAutoSize(true);
    label_8->SetName("label_8");
    textb_spieler3->SetToolTip(playerTip);
    textb_spieler3->SetName("textb_spieler3");
    label_7->SetAutoSize(true);
    label_7->SetName("label_7");
    textb_spieler4->SetToolTip(playerTip);
    textb_spieler4->SetName("textb_spieler4");
    label_6->SetAutoSize(true);
    label_6->SetName("label_6");
    textb_spieler5->SetToolTip(playerTip);
    textb_spieler5->SetName("textb_spieler5");
    label_5->SetAutoSize(true);
    label_5->SetName("label_5");
    cb_okMannschaften->SetToolTip("Hiermit bestätigen Sie die Eingabe für die Mannschaft");
    cb_okMannschaften->SetName("cb_okMannschaften");

    // A display-only grid whose rows grow as the teams are filled in.
    grid_mannsch->SetName("grid_mannsch");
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

    Ritchtextfeld_Turnier->SetName("Ritchtextfeld_Turnier");
    cb_Mannschaften_speichern->SetToolTip("Mit anklicken speichern Sie die Eingaben für die Mannschaften");
    cb_Mannschaften_speichern->SetName("cb_Mannschaften_speichern");
    Richtextbox_turnierdaten->SetName("Richtextbox_turnierdaten");
    listenfeld_mannsch->SetToolTip("Bitte die gewünschte Mannschaft auswählen");
    listenfeld_mannsch->SetName("listenfeld_mannsch");
    cb_abbrechen->SetToolTip("Durch Anklicken können Sie die Eingabe Mannschaften ohne Speichern verlassen");
    cb_abbrechen->SetName("cb_abbrechen");
}

void __Form4_Base::SetEventHandlers(bool attach) {
    const std::pair<WEventGenerator*, const WEventTableEntry*> tables[] = {
        {textb_vereinsname, kVereinsnameEvents}, {textb_spielfuehrer, kSpielfuehrerEvents},
        {textb_spieler2, kSpieler2Events},       {textb_spieler3, kSpieler3Events},
        {textb_spieler4, kSpieler4Events},       {textb_spieler5, kSpieler5Events},
        {cb_okMannschaften, kOkEvents},          {cb_Mannschaften_speichern, kSpeichernEvents},
        {listenfeld_mannsch, kListEvents},       {cb_abbrechen, kAbbrechenEvents},
    };
    for (const auto& [control, table] : tables) {
        if (control == nullptr)
            continue;
        if (attach)
            control->AddEventHandlers(table, this);
        else
            control->RemoveEventHandlers(table, this);
    }
}

void __Form4_Base::AttachContextMenus() {
    textb_startnummer->SetPopupMenu(ID_Form4_popup_startnummer);
    textb_vereinsname->SetPopupMenu(ID_Form4_popup_vereinsname);
    textb_spielfuehrer->SetPopupMenu(ID_Form4_popup_spielfuehrer);
    textb_spieler2->SetPopupMenu(ID_Form4_popup_spieler);
    textb_spieler3->SetPopupMenu(ID_Form4_popup_spieler);
    textb_spieler4->SetPopupMenu(ID_Form4_popup_spieler);
    textb_spieler5->SetPopupMenu(ID_Form4_popup_spieler);
    cb_okMannschaften->SetPopupMenu(ID_Form4_popup_ok_mannsch);
    cb_Mannschaften_speichern->SetPopupMenu(ID_Form4_popup_ok_mannsch_sp);
    listenfeld_mannsch->SetPopupMenu(ID_Form4_popup_list_mannsch);
    cb_abbrechen->SetPopupMenu(ID_Form4_popup_mannsch_abbr);
}

void __Form4_Base::SetTabOrder() {
    WWindow::SetTabOrder({label_1,
                          textb_startnummer,
                          label_2,
                          textb_vereinsname,
                          textb_spielfuehrer,
                          label_3,
                          textb_spieler2,
                          label_8,
                          textb_spieler3,
                          label_7,
                          textb_spieler4,
                          label_6,
                          textb_spieler5,
                          label_5,
                          cb_okMannschaften,
                          grid_mannsch,
                          Ritchtextfeld_Turnier,
                          cb_Mannschaften_speichern,
                          Richtextbox_turnierdaten,
                          listenfeld_mannsch,
                          cb_abbrechen});
}

bool __Form4_Base::Form4_Close(WObject*, void*) {
    const bool destroyed = Destroy();
    WApplication* application = WApplication::GetApplication();
    if (destroyed && application != nullptr && application->GetMainWindow() == this)
        WApplication::Quit(application, 0);
    return true;
}

bool __Form4_Base::Form4_Destroy(WObject*, void*) {
    SetEventHandlers(false);
    DeleteControls();
    return false;
}

void __Form4_Base::DeleteControls() {
    // The menu items go with their menus.
    ID_Form4_popup_startnummer_item = nullptr;
    ID_Form4_popup_vereinsname_item = nullptr;
    ID_Form4_popup_spielfuehrer_item = nullptr;
    ID_Form4_popup_spieler_item = nullptr;
    ID_Form4_popup_list_mannsch_item = nullptr;
    ID_Form4_popup_ok_mannsch_item = nullptr;
    ID_Form4_popup_ok_mannsch_sp_item = nullptr;
    ID_Form4_popup_mannsch_abbr_item = nullptr;
    Drop(ID_Form4_popup_startnummer);
    Drop(ID_Form4_popup_vereinsname);
    Drop(ID_Form4_popup_spielfuehrer);
    Drop(ID_Form4_popup_spieler);
    Drop(ID_Form4_popup_list_mannsch);
    Drop(ID_Form4_popup_ok_mannsch);
    Drop(ID_Form4_popup_ok_mannsch_sp);
    Drop(ID_Form4_popup_mannsch_abbr);

    Drop(label_1);
    Drop(textb_startnummer);
    Drop(label_2);
    Drop(textb_vereinsname);
    Drop(textb_spielfuehrer);
    Drop(label_3);
    Drop(textb_spieler2);
    Drop(label_8);
    Drop(textb_spieler3);
    Drop(label_7);
    Drop(textb_spieler4);
    Drop(label_6);
    Drop(textb_spieler5);
    Drop(label_5);
    Drop(cb_okMannschaften);
    Drop(grid_mannsch);
    Drop(Ritchtextfeld_Turnier);
    Drop(cb_Mannschaften_speichern);
    Drop(Richtextbox_turnierdaten);
    Drop(listenfeld_mannsch);
    Drop(cb_abbrechen);
}
