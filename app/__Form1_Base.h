#pragma once

#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WModelessDialog.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "platform/forms/WToolbar.h"
#include "platform/forms/WToolbarData.h"
#include "platform/print/WPrintDialog.h"
#include "windows/Form3.h"
#include "windows/Form4.h"

// The generated base of the main window: it creates the window from "ID_Form1", builds and binds
// the controls in its create handler and deletes them in its destroy handler. Every pointer below is
// null while the window does not exist.
class __Form1_Base : public WModelessDialog {
public:
    __Form1_Base();
    ~__Form1_Base() override;

    using WModelessDialog::Create;
    // Creates the window from its dialog template; the main window has no parent.
    bool Create(WWindow* parent);

    bool Form1_Create(WObject* source, void* eventData);
    bool Form1_Close(WObject* source, void* eventData);
    bool Form1_Destroy(WObject* source, void* eventData);

    // Heading and tournament header.
    WLabel* label_1;
    WToolbar* toolb_1;
    WToolbarData* toolbarData;
    WTextBox* textb_ausrichter;
    WLabel* label_2;
    WTextBox* textb_turniername;
    WLabel* label_5;
    WTextBox* textb_datum;
    WLabel* label_4;
    WTextBox* textb_wettkampfleiter;
    WLabel* label_6;
    WTextBox* textb_schiri;
    WLabel* label_3;
    WCommandButton* cb_ok_neuesTurnier;

    // Hidden work buffers and the child windows built among them.
    WRichTextBox* Richtextbox_Haupt_Modus;
    Form4* form4;
    WRichTextBox* Richtextbox_turnier;
    WFileDialog* openFileDialog;
    Form3* form3;
    WPrintDialog* printDialog;

    // Intermediate result and final output.
    WGrid* grid_hauptfenster;
    WRichTextBox* richtext_endergebnis;
    WFrame* frame_ausdruck;
    WLabel* label_ausdruck;
    WLabel* label_Mannen;
    WLabel* label_mannen_ja;
    WCheckBox* checkbox_mannen_ja;
    WLabel* label_mannen_nein;
    WCheckBox* checkbox_mannen_nein;
    WLabel* label_anzahl_mannen;
    WTextBox* textb_anzahl_mannen;
    WLabel* label_linie_aufsteiger;
    WLabel* label_aufsteiger_ja;
    WCheckBox* checkbox_aufsteiger_ja;
    WLabel* label_aufsteiger_nein;
    WCheckBox* checkbox_aufsteiger_nein;
    WLabel* label_anzahl_aufsteiger;
    WTextBox* textb_anzahl_aufsteiger;
    WLabel* label_linie_absteiger;
    WLabel* label_absteiger_ja;
    WCheckBox* checkbox_absteiger_ja;
    WLabel* label_absteiger_nein;
    WCheckBox* checkbox_absteiger_nein;
    WLabel* label_anzahl_absteiger;
    WTextBox* textb_anzahl_absteiger;
    WCommandButton* cb_ok_Ausdruck;
    WFrame* frame_drucken;
    WLabel* label_drucken;
    WLabel* label_ohneBearbeitung;
    WLabel* label_wordBearbeitung;
    WLabel* label_editorBearbeitung;
    WOptionButton* optb_ohne;
    WOptionButton* optb_word;
    WOptionButton* optb_editor;
    WCommandButton* cb_drucken;
    WListBox* listbox_haupt;

    // Mode block.
    WLabel* label_7;
    WTextBox* textb_anzMannsch;
    WLabel* label_8;
    WLabel* label_9;
    WLabel* label_10;
    WGroupBox* groupb_2;
    WLabel* label_drehen;
    WLabel* label_dr_n;
    WLabel* label_dr_j;
    WGroupBox* rahmen_rueck;
    WLabel* label_auss;
    WGroupBox* rahmen_auss;
    WLabel* label_auss_n;
    WLabel* label_auss_z;
    WCheckBox* checkb_auss_n;
    WCheckBox* checkb_V_R_j;
    WCheckBox* checkb_auss_z;
    WCheckBox* checkb_V_R_n;
    WCheckBox* checkb_dr_j;
    WCheckBox* checkb_dr_n;

    // Special-event panels.
    WLabel* label_n_a_allg;
    WLabel* label_n_a_neu;
    WLabel* label_n_a_alles;
    WLabel* label_n_a_einzeln;
    WCheckBox* checkb_n_a_neu;
    WCheckBox* checkb_n_a_alles;
    WCheckBox* checkb_n_a_einzeln;
    WCommandButton* cb_n_a_ok;
    WGroupBox* rahmen_n_a;
    WLabel* label_n_a;
    WTextBox* textb_n_a;
    WLabel* label_disk;
    WTextBox* textb_disk;
    WLabel* label_abbruch;
    WTextBox* textb_abbruch;
    WCommandButton* cb_abbr_Bes;
    WCommandButton* cb_ok_Bes;
    WLabel* label_abzug;
    WLabel* label_abzMannsch;
    WLabel* label_abzPkte;
    WTextBox* textb_abzMannsch;
    WTextBox* textb_abzPkte;
    WCommandButton* cmdSchliessen;

    // Menu bar: submenus by position, items by command id.
    WMenu* menu_1;
    WMenu* menu_datei;
    WMenu* menu_ausgeben;
    WMenu* menu_ergebnisse;
    WMenu* menu_mannschaften;
    WMenu* menu_besonderheiten;
    WMenu* menu_fragezeichen;
    WMenu* menu_entwickeln;
    WMenuItem* menu_neuesTurnier;
    WMenuItem* menu_turnierOeffnen;
    WMenuItem* menu_speichern;
    WMenuItem* menu_beenden;
    WMenuItem* menu_wertungskartenDrucken;
    WMenuItem* menu_kehrkartenDrucken;
    WMenuItem* menu_zwischenergebnisseDrucken;
    WMenuItem* menu_siegerlisteAusgeben;
    WMenuItem* menu_ergebnisseEingebenUndAendern;
    WMenuItem* menu_mannschaftenEingebenUndAendern;
    WMenuItem* menu_nichtantretenEinerMannschaft;
    WMenuItem* menu_disqualifikation;
    WMenuItem* menu_turnierabbruch;
    WMenuItem* menu_nachtraeglicherPunkteabzug;
    WMenuItem* menu_hilfe;
    WMenuItem* menu_infoZurHilfe;
    WMenuItem* menu_info;
    WMenuItem* menu_modusEntwickeln;
    WMenuItem* menu_vorlageEntwickeln;

    // Context menus, each with its one item "Direkthilfe".
    WPopupMenu* ID_Form1_popup_speichern;
    WMenuItem* ID_Form1_popup_speichern_item;
    WPopupMenu* ID_Form1_popup_Eingaben;
    WMenuItem* ID_Form1_popup_Eingaben_item;
    WPopupMenu* ID_Form1_popup_Modus;
    WMenuItem* ID_Form1_popup_Modus_item;
    WPopupMenu* ID_Form1_popup_Ausdruck_1;
    WMenuItem* ID_Form1_popup_Ausdruck_1_item;
    WPopupMenu* ID_Form1_popup_Ausdruck_2;
    WMenuItem* ID_Form1_popup_Ausdruck_2_item;
    WPopupMenu* ID_Form1_popup_Zwisch;
    WMenuItem* ID_Form1_popup_Zwisch_item;
    WPopupMenu* ID_Form1_popup_turniern;
    WMenuItem* ID_Form1_popup_turniern_item;
    WPopupMenu* ID_Form1_popup_datum;
    WMenuItem* ID_Form1_popup_datum_item;
    WPopupMenu* ID_Form1_popup_wettk;
    WMenuItem* ID_Form1_popup_wettk_item;
    WPopupMenu* ID_Form1_popup_schiri;
    WMenuItem* ID_Form1_popup_schiri_item;
    WPopupMenu* ID_Form1_popup_aufsteiger;
    WMenuItem* ID_Form1_popup_aufsteiger_item;
    WPopupMenu* ID_Form1_popup_absteiger;
    WMenuItem* ID_Form1_popup_absteiger_item;
    WPopupMenu* ID_Form1_popup_button_ausdr;
    WMenuItem* ID_Form1_popup_button_ausdr_item;
    WPopupMenu* ID_Form1_popup_druck_ohne;
    WMenuItem* ID_Form1_popup_druck_ohne_item;
    WPopupMenu* ID_Form1_popup_druck_word;
    WMenuItem* ID_Form1_popup_druck_word_item;
    WPopupMenu* ID_Form1_popup_Besonderheiten;
    WMenuItem* ID_Form1_popup_Besonderheiten_item;
    WPopupMenu* ID_Form1_popup_Nichtantreten;
    WMenuItem* ID_Form1_popup_Nichtantreten_item;
    WPopupMenu* ID_Form1_popup_Disquali;
    WMenuItem* ID_Form1_popup_Disquali_item;
    WPopupMenu* ID_Form1_popup_Abbruch;
    WMenuItem* ID_Form1_popup_Abbruch_item;
    WPopupMenu* ID_Form1_popup_Abzug;
    WMenuItem* ID_Form1_popup_Abzug_item;

protected:
    // Attaches (true) or detaches (false) the window's further form events and every control table.
    virtual void SetEventHandlers(bool attach);
    virtual void SetTabOrder();

private:
    void NullPointers();
    void ConstructObjects();
    void BuildMenuBar();
    void BuildPopupMenus();
    void BindControls();
    void ConfigureControls();
    void AttachPopupMenus();
    void DeleteObjects();
};
