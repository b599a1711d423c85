#pragma once

#include "platform/forms/FormPattern.h"
#include "platform/forms/WModelessDialog.h"

class WCommandButton;
class WGrid;
class WLabel;
class WListBox;
class WMenuItem;
class WPopupMenu;
class WRichTextBox;
class WTextBox;

// The generated base of the team entry window: it creates the window from "ID_Form4", builds and
// binds the controls and context menus in its create handler and deletes them in its destroy
// handler. Every pointer is null while the window does not exist.
class __Form4_Base : public platform::FormBase<__Form4_Base, WModelessDialog> {
  public:
    __Form4_Base();
    ~__Form4_Base() override;

    // Controls, in the order of the dialog template.
    WLabel* label_1 = nullptr;
    WTextBox* textb_startnummer = nullptr;
    WLabel* label_2 = nullptr;
    WTextBox* textb_vereinsname = nullptr;
    WTextBox* textb_spielfuehrer = nullptr;
    WLabel* label_3 = nullptr;
    WTextBox* textb_spieler2 = nullptr;
    WLabel* label_8 = nullptr;
    WTextBox* textb_spieler3 = nullptr;
    WLabel* label_7 = nullptr;
    WTextBox* textb_spieler4 = nullptr;
    WLabel* label_6 = nullptr;
    WTextBox* textb_spieler5 = nullptr;
    WLabel* label_5 = nullptr;
    WCommandButton* cb_okMannschaften = nullptr;
    WGrid* grid_mannsch = nullptr;
    WRichTextBox* Ritchtextfeld_Turnier = nullptr;
    WCommandButton* cb_Mannschaften_speichern = nullptr;
    WRichTextBox* Richtextbox_turnierdaten = nullptr;
    WListBox* listenfeld_mannsch = nullptr;
    WCommandButton* cb_abbrechen = nullptr;

    // Context menus and their "Direkthilfe" items (the items belong to their menus).
    WPopupMenu* ID_Form4_popup_startnummer = nullptr;
    WPopupMenu* ID_Form4_popup_vereinsname = nullptr;
    WPopupMenu* ID_Form4_popup_spielfuehrer = nullptr;
    WPopupMenu* ID_Form4_popup_spieler = nullptr;
    WPopupMenu* ID_Form4_popup_list_mannsch = nullptr;
    WPopupMenu* ID_Form4_popup_ok_mannsch = nullptr;
    WPopupMenu* ID_Form4_popup_ok_mannsch_sp = nullptr;
    WPopupMenu* ID_Form4_popup_mannsch_abbr = nullptr;
    WMenuItem* ID_Form4_popup_startnummer_item = nullptr;
    WMenuItem* ID_Form4_popup_vereinsname_item = nullptr;
    WMenuItem* ID_Form4_popup_spielfuehrer_item = nullptr;
    WMenuItem* ID_Form4_popup_spieler_item = nullptr;
    WMenuItem* ID_Form4_popup_list_mannsch_item = nullptr;
    WMenuItem* ID_Form4_popup_ok_mannsch_item = nullptr;
    WMenuItem* ID_Form4_popup_ok_mannsch_sp_item = nullptr;
    WMenuItem* ID_Form4_popup_mannsch_abbr_item = nullptr;

    // The handlers of the tables above; the window derived from this base implements them.
    virtual bool textb_vereinsname_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_spielfuehrer_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_spieler2_Update(WObject* source, void* eventData) = 0;
    virtual bool textb_spieler3_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_spieler4_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_spieler5_Change(WObject* source, void* eventData) = 0;
    virtual bool cb_okMannschaften_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_Mannschaften_speichern_Click(WObject* source, void* eventData) = 0;
    virtual bool listenfeld_mannsch_Select(WObject* source, void* eventData) = 0;
    virtual bool cb_abbrechen_Click(WObject* source, void* eventData) = 0;
    virtual bool ID_Form4_popup_startnummer_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form4_popup_vereinsname_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form4_popup_spielfuehrer_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form4_popup_spieler_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form4_popup_list_mannsch_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form4_popup_ok_mannsch_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form4_popup_ok_mannsch_sp_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form4_popup_mannsch_abbr_Direkthilfe(WObject* source, void* eventData) = 0;

  private:
    // Every control, context menu and owned object of the window, as the form library builds them.
    static const platform::FormTable<__Form4_Base>& Table();
    void ConfigureGrid();
};
