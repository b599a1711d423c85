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
class __Form4_Base : public WModelessDialog {
  public:
    __Form4_Base();
    ~__Form4_Base() override;

    using WModelessDialog::Create;
    // Creates the window with the main window as parent; fails and changes nothing while it exists.
    bool Create(WWindow* parent);

    bool Form4_Create(WObject* source, void* eventData);
    bool Form4_Close(WObject* source, void* eventData);
    bool Form4_Destroy(WObject* source, void* eventData);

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

  protected:
    // Attaches (true) or detaches (false) every control event table.
    virtual void SetEventHandlers(bool attach);
    virtual void SetTabOrder();

  private:
    // Every control, context menu and owned object of the window, as the form library builds them.
    static const platform::FormTable& Table();
    void ConfigureGrid();
};
