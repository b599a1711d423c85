#include "windows/__Form3_Base.h"

#include "platform/forms/WApplication.h"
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
#include "windows/Form3.h"

#include <utility>

namespace {

constexpr int kDirectHelpItem = 10000;

const WEventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler<&__Form3_Base::Form3_Create>},
    {CloseEvent, WHandler<&__Form3_Base::Form3_Close>},
    {DestroyEvent, WHandler<&__Form3_Base::Form3_Destroy>},
    {NullEvent},
};

const WEventTableEntry kFurtherFormEvents[] = {
    {CancelEvent, WHandler<&Form3::Form3_Cancel>},
    {NullEvent},
};

template <auto Handler>
constexpr WEventTableEntry kChangeTable[] = {
    {ChangeEvent, WHandler<Handler>},
    {NullEvent},
};

const WEventTableEntry kFirstLabelEvents[] = {
    {CreateEvent, WHandler<&Form3::label_AnschiesserBahn1_Create>},
    {NullEvent},
};

const WEventTableEntry kRoundListEvents[] = {
    {DoubleClickEvent, WHandler<&Form3::listbox_Runde_DoubleClick>},
    {SelectEvent, WHandler<&Form3::listbox_Runde_Select>},
    {NullEvent},
};

const WEventTableEntry kOkEvents[] = {
    {ClickEvent, WHandler<&Form3::cb_ok_Ergebnisse_Click>},
    {NullEvent},
};

const WEventTableEntry kGridEvents[] = {
    {ClickEvent, WHandler<&Form3::grid_Ergebnisse_Click>},
    {NullEvent},
};

const WEventTableEntry kCancelButtonEvents[] = {
    {ClickEvent, WHandler<&Form3::cb_abbrechen_Erg_Click>},
    {NullEvent},
};

const char kFirstShooterTip[] = "Hier bitte das Ergebnis des Anschiessers eingeben";
const char kOpponentTip[] = "Hier bitte das Ergebnis des Gegners eingeben";

} // namespace

__Form3_Base::__Form3_Base() {
    AddEventHandlers(kFormEvents, this);
}

__Form3_Base::~__Form3_Base() {
    // The destroy handler still runs here, so the controls go with the window.
    if (IsCreated())
        Destroy();
    RemoveEventHandlers(kFormEvents, this);
    DeleteOwnedObjects();
}

bool __Form3_Base::Create(WWindow* parent) {
    return CreateFromResource(parent, "ID_Form3");
}

template <typename Control> void __Form3_Base::Make(Control*& slot, int id, const char* name) {
    slot = new Control();
    controls_.push_back(OwnedControl{slot, id, name, [&slot] { slot = nullptr; }});
}

void __Form3_Base::MakePopup(WPopupMenu*& slot, const char* resource) {
    slot = new WPopupMenu(resource);
    popups_.push_back(&slot);
}

bool __Form3_Base::Form3_Create(WObject*, void*) {
    // Objects left from a window that ended without its destroy handler are not reused.
    DeleteOwnedObjects();
    Center();

    // The control objects, in ascending order of their ids.
    Make(lblAussetzer3, 106, "lblAussetzer3");
    Make(text_ergebnis_AnschBahn1, 108, "text_ergebnis_AnschBahn1");
    Make(text_ergebnis_GegnerBahn1, 110, "text_ergebnis_GegnerBahn1");
    Make(text_ergebnis_AnschBahn2, 111, "text_ergebnis_AnschBahn2");
    Make(text_ergebnis_GegnerBahn2, 112, "text_ergebnis_GegnerBahn2");
    Make(text_ergebnis_AnschBahn3, 113, "text_ergebnis_AnschBahn3");
    Make(text_ergebnis_GegnerBahn3, 114, "text_ergebnis_GegnerBahn3");
    Make(text_ergebnis_AnschBahn4, 115, "text_ergebnis_AnschBahn4");
    Make(text_ergebnis_GegnerBahn4, 116, "text_ergebnis_GegnerBahn4");
    Make(text_ergebnis_AnschBahn5, 117, "text_ergebnis_AnschBahn5");
    Make(text_ergebnis_GegnerBahn5, 118, "text_ergebnis_GegnerBahn5");
    Make(text_ergebnis_AnschBahn6, 119, "text_ergebnis_AnschBahn6");
    Make(text_ergebnis_GegnerBahn6, 120, "text_ergebnis_GegnerBahn6");
    Make(text_ergebnis_AnschBahn7, 121, "text_ergebnis_AnschBahn7");
    Make(text_ergebnis_GegnerBahn7, 122, "text_ergebnis_GegnerBahn7");
    Make(text_ergebnis_AnschBahn8, 123, "text_ergebnis_AnschBahn8");
    Make(text_ergebnis_GegnerBahn8, 124, "text_ergebnis_GegnerBahn8");
    Make(text_ergebnis_AnschBahn9, 125, "text_ergebnis_AnschBahn9");
    Make(text_ergebnis_GegnerBahn9, 126, "text_ergebnis_GegnerBahn9");
    Make(text_ergebnis_AnschBahn10, 127, "text_ergebnis_AnschBahn10");
    Make(text_ergebnis_GegnerBahn10, 128, "text_ergebnis_GegnerBahn10");
    Make(label_Runde, 129, "label_Runde");
    Make(label_AnschiesserBahn1, 130, "label_AnschiesserBahn1");
    Make(label_GegnerBahn1, 131, "label_GegnerBahn1");
    Make(label_AnschiesserBahn2, 132, "label_AnschiesserBahn2");
    Make(label_GegnerBahn2, 133, "label_GegnerBahn2");
    Make(lbl_Aussetzer, 134, "lbl_Aussetzer");
    Make(label_Aussetzer1, 135, "label_Aussetzer1");
    Make(listbox_Runde, 136, "listbox_Runde");
    Make(label_AnschiesserBahn3, 137, "label_AnschiesserBahn3");
    Make(richtext_ergebnisse, 138, "richtext_ergebnisse");
    Make(label_GegnerBahn3, 139, "label_GegnerBahn3");
    Make(label_AnschiesserBahn4, 140, "label_AnschiesserBahn4");
    Make(label_GegnerBahn4, 141, "label_GegnerBahn4");
    Make(cb_ok_Ergebnisse, 142, "cb_ok_Ergebnisse");
    Make(label_AnschiesserBahn5, 143, "label_AnschiesserBahn5");
    Make(label_GegnerBahn5, 144, "label_GegnerBahn5");
    Make(label_AnschiesserBahn6, 145, "label_AnschiesserBahn6");
    Make(label_GegnerBahn6, 146, "label_GegnerBahn6");
    Make(label_AnschiesserBahn7, 147, "label_AnschiesserBahn7");
    Make(label_GegnerBahn7, 148, "label_GegnerBahn7");
    Make(label_AnschiesserBahn8, 149, "label_AnschiesserBahn8");
    Make(label_GegnerBahn8, 150, "label_GegnerBahn8");
    Make(label_AnschiesserBahn9, 151, "label_AnschiesserBahn9");
    Make(label_GegnerBahn9, 152, "label_GegnerBahn9");
    Make(label_AnschiesserBahn10, 153, "label_AnschiesserBahn10");
    Make(label_GegnerBahn10, 154, "label_GegnerBahn10");
    Make(lbl_Aussetzer2, 155, "lbl_Aussetzer2");
    Make(text_ergebnis_AnschBahn11, 156, "text_ergebnis_AnschBahn11");
    Make(text_ergebnis_GegnerBahn11, 157, "text_ergebnis_GegnerBahn11");
    Make(label_1, 158, "label_1");
    Make(label_2, 159, "label_2");
    Make(text_ergebnis_AnschBahn12, 160, "text_ergebnis_AnschBahn12");
    Make(text_ergebnis_GegnerBahn12, 161, "text_ergebnis_GegnerBahn12");
    Make(label_3, 162, "label_3");
    Make(label_4, 163, "label_4");
    Make(text_ergebnis_AnschBahn13, 164, "text_ergebnis_AnschBahn13");
    Make(text_ergebnis_GegnerBahn13, 165, "text_ergebnis_GegnerBahn13");
    Make(label_5, 166, "label_5");
    Make(label_6, 167, "label_6");
    Make(text_ergebnis_AnschBahn14, 168, "text_ergebnis_AnschBahn14");
    Make(text_ergebnis_GegnerBahn14, 169, "text_ergebnis_GegnerBahn14");
    Make(label_7, 170, "label_7");
    Make(label_8, 171, "label_8");
    Make(label_drucken, 172, "label_drucken");
    Make(label_ohneBearbeitung, 173, "label_ohneBearbeitung");
    Make(label_wordBearbeitung, 174, "label_wordBearbeitung");
    Make(label_editorBearbeitung, 175, "label_editorBearbeitung");
    Make(optb_ohne, 176, "optb_ohne");
    Make(optb_word, 177, "optb_word");
    Make(optb_editor, 178, "optb_editor");
    Make(cb_drucken, 179, "cb_drucken");
    Make(label_anzahl_mannen, 180, "label_anzahl_mannen");
    Make(textb_anzahl_mannen, 181, "textb_anzahl_mannen");
    Make(label_anzahl_aufsteiger, 182, "label_anzahl_aufsteiger");
    Make(textb_anzahl_aufsteiger, 183, "textb_anzahl_aufsteiger");
    Make(label_anzahl_absteiger, 184, "label_anzahl_absteiger");
    Make(textb_anzahl_absteiger, 185, "textb_anzahl_absteiger");
    Make(cb_ok_Ausdruck, 186, "cb_ok_Ausdruck");
    Make(richtext_endergebnis, 187, "richtext_endergebnis");
    Make(grid_Ergebnisse, 188, "grid_Ergebnisse");
    Make(frame_1, 189, "frame_1");
    Make(frame_ausdruck, 190, "frame_ausdruck");
    Make(cb_abbrechen_Erg, 191, "cb_abbrechen_Erg");
    Make(frame_drucken, 193, "frame_drucken");
    printDialog = new WPrintDialog();
    printDialog->SetOwner(GetWidget());

    SetIcon(101);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("Form3");

    MakePopup(popup_erg_anschiesser, "ID_Form3_popup_erg_anschiesser");
    MakePopup(popup_erg_gegner, "ID_Form3_popup_erg_gegner");
    MakePopup(popup_list_erg, "ID_Form3_popup_list_erg");
    MakePopup(popup_ok_Ergebnisse, "ID_Form3_popup_ok_Ergebnisse");
    MakePopup(popup_erbebn_abbr, "ID_Form3_popup_erbebn_abbr");
    const std::pair<WPopupMenu*, WEventHandler> helpItems[] = {
        {popup_erg_anschiesser, WHandler<&Form3::ID_Form3_popup_erg_anschiesser_Direkthilfe>},
        {popup_erg_gegner, WHandler<&Form3::ID_Form3_popup_erg_gegner_Direkthilfe>},
        {popup_list_erg, WHandler<&Form3::ID_Form3_popup_list_erg_Direkthilfe>},
        {popup_ok_Ergebnisse, WHandler<&Form3::ID_Form3_popup_ok_Ergebnisse_Direkthilfe>},
        {popup_erbebn_abbr, WHandler<&Form3::ID_Form3_popup_erbebn_abbr_Direkthilfe>},
    };
    for (const auto& [popup, handler] : helpItems)
        if (WMenuItem* item = popup->FindItem(kDirectHelpItem))
            item->AddEventHandler(ClickEvent, this, handler);

    BindControls();
    ApplyControlSettings();
    SetEventHandlers(true);
    AttachPopupMenus();
    SetTabOrder();

    // The window's own initialisation: only a Form3 has one.
    const WObjectGuard self = Guard();
    if (auto* form = dynamic_cast<Form3*>(this))
        form->InitResultEntry();
    if (!self.IsAlive() || !IsCreated())
        return false;
    if (label_AnschiesserBahn1 != nullptr)
        label_AnschiesserBahn1->ProcessEvent(CreateEvent);
    Show(true);
    return false;
}

void __Form3_Base::BindControls() {
    for (const OwnedControl& owned : controls_) {
        owned.control->CreateFromResource(this, owned.id);
        owned.control->SetName(owned.name);
    }
}

void __Form3_Base::ApplyControlSettings() {
    for (int row = 1; row <= kGameRows; ++row) {
        const GameRow game = GetGameRow(row);
        game.firstShooterField->SetFont(WFont("10.Arial"));
        game.firstShooterField->SetToolTip(kFirstShooterTip);
        game.opponentField->SetFont(WFont("10.Arial"));
        game.opponentField->SetToolTip(kOpponentTip);
    }
    label_Runde->SetFont(WFont("14.Arial.Bold"));
    lbl_Aussetzer->SetFont(WFont("8.Arial"));
    listbox_Runde->SetFont(WFont("8.Arial"));
    listbox_Runde->SetToolTip("Wählen Sie bitte die entsprechende Runde aus.");
    richtext_ergebnisse->SetFont(WFont("1.Arial"));
    cb_ok_Ergebnisse->SetFont(WFont("8.Arial"));
    cb_ok_Ergebnisse->SetHighlight(false);
    cb_ok_Ergebnisse->SetToolTip(
        "Durch Anklicken bestätigen Sie die Eingaben für die Runde und speichern diese.");
    cb_abbrechen_Erg->SetHighlight(false);
    cb_abbrechen_Erg->SetToolTip("Durch Anklicken verlassen Sie die Eingabe-Maske ohne Speichern.");

    grid_Ergebnisse->SetDefaultColumnWidth(85);
    grid_Ergebnisse->SetDefaultRowHeight(24);
    grid_Ergebnisse->SetColumnTitleHeight(26);
    grid_Ergebnisse->ShowColumnTitles(true);
    grid_Ergebnisse->SetRowTitleWidth(75);
    grid_Ergebnisse->ShowRowTitles(false);
    grid_Ergebnisse->SetWholeRowHighlight(false);
    grid_Ergebnisse->SetEditable(false);
    grid_Ergebnisse->SetRangeSelection(true);
    grid_Ergebnisse->SetResizable(true);
    grid_Ergebnisse->ShowGridLines(true);
    grid_Ergebnisse->SetTabMovesBetweenCells(false);
    grid_Ergebnisse->SetRows(-1);
    grid_Ergebnisse->SetColumns(-1);

    // The final-output panel: labels fit their text, the buttons are plain.
    label_drucken->SetFont(WFont("12.Arial"));
    for (WLabel* label :
         {label_drucken, label_ohneBearbeitung, label_wordBearbeitung, label_editorBearbeitung,
          label_anzahl_mannen, label_anzahl_aufsteiger, label_anzahl_absteiger})
        label->SetAutoSize(true);
    cb_drucken->SetHighlight(false);
    cb_ok_Ausdruck->SetHighlight(false);
    richtext_endergebnis->SetFont(WFont("10.Courier New"));
}

void __Form3_Base::SetEventHandlers(bool attach) {
    const std::pair<WEventGenerator*, const WEventTableEntry*> tables[] = {
        {this, kFurtherFormEvents},
        {text_ergebnis_AnschBahn1, kChangeTable<&Form3::text_ergebnis_AnschBahn1_Change>},
        {text_ergebnis_GegnerBahn1, kChangeTable<&Form3::text_ergebnis_GegnerBahn1_Change>},
        {text_ergebnis_AnschBahn2, kChangeTable<&Form3::text_ergebnis_AnschBahn2_Change>},
        {text_ergebnis_GegnerBahn2, kChangeTable<&Form3::text_ergebnis_GegnerBahn2_Change>},
        {text_ergebnis_AnschBahn3, kChangeTable<&Form3::text_ergebnis_AnschBahn3_Change>},
        {text_ergebnis_GegnerBahn3, kChangeTable<&Form3::text_ergebnis_GegnerBahn3_Change>},
        {text_ergebnis_AnschBahn4, kChangeTable<&Form3::text_ergebnis_AnschBahn4_Change>},
        {text_ergebnis_GegnerBahn4, kChangeTable<&Form3::text_ergebnis_GegnerBahn4_Change>},
        {text_ergebnis_AnschBahn5, kChangeTable<&Form3::text_ergebnis_AnschBahn5_Change>},
        {text_ergebnis_GegnerBahn5, kChangeTable<&Form3::text_ergebnis_GegnerBahn5_Change>},
        {text_ergebnis_AnschBahn6, kChangeTable<&Form3::text_ergebnis_AnschBahn6_Change>},
        {text_ergebnis_GegnerBahn6, kChangeTable<&Form3::text_ergebnis_GegnerBahn6_Change>},
        {text_ergebnis_AnschBahn7, kChangeTable<&Form3::text_ergebnis_AnschBahn7_Change>},
        {text_ergebnis_GegnerBahn7, kChangeTable<&Form3::text_ergebnis_GegnerBahn7_Change>},
        {text_ergebnis_AnschBahn8, kChangeTable<&Form3::text_ergebnis_AnschBahn8_Change>},
        {text_ergebnis_GegnerBahn8, kChangeTable<&Form3::text_ergebnis_GegnerBahn8_Change>},
        {text_ergebnis_AnschBahn9, kChangeTable<&Form3::text_ergebnis_AnschBahn9_Change>},
        {text_ergebnis_GegnerBahn9, kChangeTable<&Form3::text_ergebnis_GegnerBahn9_Change>},
        {text_ergebnis_AnschBahn10, kChangeTable<&Form3::text_ergebnis_AnschBahn10_Change>},
        {text_ergebnis_GegnerBahn10, kChangeTable<&Form3::text_ergebnis_GegnerBahn10_Change>},
        {text_ergebnis_AnschBahn11, kChangeTable<&Form3::text_ergebnis_AnschBahn11_Change>},
        {text_ergebnis_GegnerBahn11, kChangeTable<&Form3::text_ergebnis_GegnerBahn11_Change>},
        {text_ergebnis_AnschBahn12, kChangeTable<&Form3::text_ergebnis_AnschBahn12_Change>},
        {text_ergebnis_GegnerBahn12, kChangeTable<&Form3::text_ergebnis_GegnerBahn12_Change>},
        {text_ergebnis_AnschBahn13, kChangeTable<&Form3::text_ergebnis_AnschBahn13_Change>},
        {text_ergebnis_GegnerBahn13, kChangeTable<&Form3::text_ergebnis_GegnerBahn13_Change>},
        {text_ergebnis_AnschBahn14, kChangeTable<&Form3::text_ergebnis_AnschBahn14_Change>},
        {text_ergebnis_GegnerBahn14, kChangeTable<&Form3::text_ergebnis_GegnerBahn14_Change>},
        {label_AnschiesserBahn1, kFirstLabelEvents},
        {listbox_Runde, kRoundListEvents},
        {cb_ok_Ergebnisse, kOkEvents},
        {grid_Ergebnisse, kGridEvents},
        {cb_abbrechen_Erg, kCancelButtonEvents},
    };
    for (const auto& [source, table] : tables) {
        if (source == nullptr)
            continue;
        if (attach)
            source->AddEventHandlers(table, this);
        else
            source->RemoveEventHandlers(table, this);
    }
}

void __Form3_Base::AttachPopupMenus() {
    for (int row = 1; row <= kGameRows; ++row) {
        const GameRow game = GetGameRow(row);
        game.firstShooterField->SetPopupMenu(popup_erg_anschiesser);
        game.opponentField->SetPopupMenu(popup_erg_gegner);
    }
    listbox_Runde->SetPopupMenu(popup_list_erg);
    cb_ok_Ergebnisse->SetPopupMenu(popup_ok_Ergebnisse);
    cb_abbrechen_Erg->SetPopupMenu(popup_erbebn_abbr);
}

void __Form3_Base::SetTabOrder() {
    std::vector<WWindow*> chain;
    chain.reserve(controls_.size());
    for (const OwnedControl& owned : controls_)
        chain.push_back(owned.control);
    WWindow::SetTabOrder(chain);
}

__Form3_Base::GameRow __Form3_Base::GetGameRow(int row) const {
    switch (row) {
    case 1:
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
        return {label_1, label_2, text_ergebnis_AnschBahn11, text_ergebnis_GegnerBahn11};
    case 12:
        return {label_3, label_4, text_ergebnis_AnschBahn12, text_ergebnis_GegnerBahn12};
    case 13:
        return {label_5, label_6, text_ergebnis_AnschBahn13, text_ergebnis_GegnerBahn13};
    case 14:
        return {label_7, label_8, text_ergebnis_AnschBahn14, text_ergebnis_GegnerBahn14};
    default:
        return {};
    }
}

bool __Form3_Base::Form3_Close(WObject*, void*) {
    const bool destroyed = Destroy();
    WApplication* application = WApplication::GetApplication();
    if (destroyed && application != nullptr && application->GetMainWindow() == this)
        WApplication::Quit(application, 0);
    return true;
}

bool __Form3_Base::Form3_Destroy(WObject*, void*) {
    SetEventHandlers(false);
    DeleteOwnedObjects();
    return false;
}

void __Form3_Base::DeleteOwnedObjects() {
    for (WPopupMenu** popup : popups_) {
        delete *popup;
        *popup = nullptr;
    }
    popups_.clear();
    for (OwnedControl& owned : controls_) {
        delete owned.control;
        owned.clear();
    }
    controls_.clear();
    delete printDialog;
    printDialog = nullptr;
}
