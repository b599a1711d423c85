/*
 * Declares the abstract base of the main window. It has a public raw pointer for each control,
 * dialog, child window, menu, menu item and context menu, one pure virtual handler per bound
 * event, and a static accessor for the form table. The library template FormBase receives this
 * class itself as its first argument and WModelessDialog as the window kind. A window class
 * derives from this base and overrides the handlers. Because every handler is pure virtual and
 * shares one signature, a derived window that leaves out any handler stays abstract and cannot be
 * instantiated, and any handler added here must be implemented there.
 */
#pragma once

#include "platform/forms/FormPattern.h"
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
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"

// The generated base of the main window: it creates the window from "ID_Form1", builds and binds
// the controls in its create handler and deletes them in its destroy handler. Every pointer below is
// null while the window does not exist.
class __Form1_Base : public platform::FormBase<__Form1_Base, WModelessDialog> {
  public:
    // Only declared here. The member pointers are null through their default member initializers
    // unless the constructor's own initializer list sets them, so the class never holds an
    // indeterminate pointer.
    __Form1_Base();
    // Marked override, so a base in the FormBase and WModelessDialog chain has a virtual
    // destructor and deleting the window through a base pointer still runs this one; the pointers
    // are raw, so nothing frees them by itself.
    ~__Form1_Base() override;

    // Heading and tournament header.
    WLabel* label_1 = nullptr;
    // Besides toolb_1_Click for the toolbar as a whole, four per-button handlers are declared at
    // the end of the handler list, each a separate pure virtual from the menu item handler with
    // the same name part.
    WToolbar* toolb_1 = nullptr;
    // Of type WToolbarData rather than a control, and no handler below names it.
    WToolbarData* toolbarData = nullptr;
    // Four of the five text boxes in this block (ausrichter, turniername, wettkampfleiter, schiri)
    // have a Change handler; textb_datum has none below.
    WTextBox* textb_ausrichter = nullptr;
    // The label numbers in this block run 2, 5, 4, 6, 3 in declaration order, so a number does not
    // tell where a label sits among these fields.
    WLabel* label_2 = nullptr;
    WTextBox* textb_turniername = nullptr;
    WLabel* label_5 = nullptr;
    WTextBox* textb_datum = nullptr;
    WLabel* label_4 = nullptr;
    WTextBox* textb_wettkampfleiter = nullptr;
    WLabel* label_6 = nullptr;
    WTextBox* textb_schiri = nullptr;
    WLabel* label_3 = nullptr;
    // Its handler cb_ok_neuesTurnier_Click is distinct from menu_neuesTurnier_Click and
    // toolb_1_neuesTurnier_Click; the three are separate overrides in the derived window.
    WCommandButton* cb_ok_neuesTurnier = nullptr;

    // Hidden work buffers and the child windows built among them.
    WRichTextBox* Richtextbox_Haupt_Modus = nullptr;
    // The child window pointers are declared in the order form4, form2, form3, form5, interleaved
    // with the buffers rather than in numeric order; their types come from the windows headers
    // included above.
    Form4* form4 = nullptr;
    Form2* form2 = nullptr;
    // None of the three WRichTextBox members (this one, Richtextbox_Haupt_Modus and
    // richtext_endergebnis) has an event handler below.
    WRichTextBox* Richtextbox_turnier = nullptr;
    // Public like every member here, so the derived window's handlers can reach the dialog
    // directly; no handler is bound to the dialog itself.
    WFileDialog* openFileDialog = nullptr;
    Form3* form3 = nullptr;
    Form5* form5 = nullptr; // the text window
    // Declared through the print header rather than the forms headers, and like openFileDialog it
    // has no handler of its own.
    WPrintDialog* printDialog = nullptr;

    // Intermediate result and final output.
    WGrid* grid_hauptfenster = nullptr;
    WRichTextBox* richtext_endergebnis = nullptr;
    // Neither frame (frame_ausdruck, frame_drucken) nor any label in this block has a handler;
    // only the check boxes, option buttons and command buttons declared here are bound.
    WFrame* frame_ausdruck = nullptr;
    WLabel* label_ausdruck = nullptr;
    WLabel* label_Mannen = nullptr;
    WLabel* label_mannen_ja = nullptr;
    // Each ja and nein box of the three pairs in this block (mannen, aufsteiger, absteiger) has
    // its own Click handler; nothing declared in this class ties the two boxes of a pair together.
    WCheckBox* checkbox_mannen_ja = nullptr;
    WLabel* label_mannen_nein = nullptr;
    WCheckBox* checkbox_mannen_nein = nullptr;
    WLabel* label_anzahl_mannen = nullptr;
    // None of the three textb_anzahl_ boxes of this block has a Change handler, unlike
    // textb_anzMannsch in the mode block.
    WTextBox* textb_anzahl_mannen = nullptr;
    WLabel* label_linie_aufsteiger = nullptr;
    WLabel* label_aufsteiger_ja = nullptr;
    WCheckBox* checkbox_aufsteiger_ja = nullptr;
    WLabel* label_aufsteiger_nein = nullptr;
    WCheckBox* checkbox_aufsteiger_nein = nullptr;
    WLabel* label_anzahl_aufsteiger = nullptr;
    WTextBox* textb_anzahl_aufsteiger = nullptr;
    WLabel* label_linie_absteiger = nullptr;
    WLabel* label_absteiger_ja = nullptr;
    WCheckBox* checkbox_absteiger_ja = nullptr;
    WLabel* label_absteiger_nein = nullptr;
    WCheckBox* checkbox_absteiger_nein = nullptr;
    WLabel* label_anzahl_absteiger = nullptr;
    WTextBox* textb_anzahl_absteiger = nullptr;
    WCommandButton* cb_ok_Ausdruck = nullptr;
    WFrame* frame_drucken = nullptr;
    WLabel* label_drucken = nullptr;
    WLabel* label_ohneBearbeitung = nullptr;
    WLabel* label_wordBearbeitung = nullptr;
    WLabel* label_editorBearbeitung = nullptr;
    WOptionButton* optb_ohne = nullptr;
    WOptionButton* optb_word = nullptr;
    // All three option buttons have Click handlers, but only optb_ohne and optb_word have a
    // context menu with a matching name (ID_Form1_popup_druck_ohne, ID_Form1_popup_druck_word).
    WOptionButton* optb_editor = nullptr;
    WCommandButton* cb_drucken = nullptr;
    // Its Select handler is the last one in the handler list, declared apart from the other
    // control handlers.
    WListBox* listbox_haupt = nullptr;

    // Mode block.
    WLabel* label_7 = nullptr;
    WTextBox* textb_anzMannsch = nullptr;
    WLabel* label_8 = nullptr;
    WLabel* label_9 = nullptr;
    WLabel* label_10 = nullptr;
    // The three group boxes of this block (groupb_2, rahmen_rueck, rahmen_auss) carry no handler;
    // only the six checkb_ boxes declared after them do.
    WGroupBox* groupb_2 = nullptr;
    WLabel* label_drehen = nullptr;
    WLabel* label_dr_n = nullptr;
    WLabel* label_dr_j = nullptr;
    WGroupBox* rahmen_rueck = nullptr;
    WLabel* label_auss = nullptr;
    WGroupBox* rahmen_auss = nullptr;
    WLabel* label_auss_n = nullptr;
    WLabel* label_auss_z = nullptr;
    // The six boxes are declared in the order auss_n, V_R_j, auss_z, V_R_n, dr_j, dr_n, the same
    // order their Click handlers follow below.
    WCheckBox* checkb_auss_n = nullptr;
    // checkb_V_R_j and checkb_V_R_n have no label field of their own, unlike the dr and auss
    // boxes, whose labels are declared above them.
    WCheckBox* checkb_V_R_j = nullptr;
    WCheckBox* checkb_auss_z = nullptr;
    WCheckBox* checkb_V_R_n = nullptr;
    WCheckBox* checkb_dr_j = nullptr;
    WCheckBox* checkb_dr_n = nullptr;

    // Special-event panels.
    WLabel* label_n_a_allg = nullptr;
    WLabel* label_n_a_neu = nullptr;
    WLabel* label_n_a_alles = nullptr;
    WLabel* label_n_a_einzeln = nullptr;
    // The three checkb_n_a_ boxes and cb_n_a_ok each have a Click handler, and textb_n_a has a
    // Change handler.
    WCheckBox* checkb_n_a_neu = nullptr;
    WCheckBox* checkb_n_a_alles = nullptr;
    WCheckBox* checkb_n_a_einzeln = nullptr;
    WCommandButton* cb_n_a_ok = nullptr;
    WGroupBox* rahmen_n_a = nullptr;
    WLabel* label_n_a = nullptr;
    WTextBox* textb_n_a = nullptr;
    WLabel* label_disk = nullptr;
    // textb_n_a, textb_disk and textb_abbruch have Change handlers; the two textb_abz boxes below
    // have none.
    WTextBox* textb_disk = nullptr;
    WLabel* label_abbruch = nullptr;
    WTextBox* textb_abbruch = nullptr;
    // cb_abbr_Bes and cb_ok_Bes each have a Click handler, while the popups named after these
    // panels (Nichtantreten, Disquali, Abbruch, Abzug) have only a Direkthilfe handler.
    WCommandButton* cb_abbr_Bes = nullptr;
    WCommandButton* cb_ok_Bes = nullptr;
    WLabel* label_abzug = nullptr;
    WLabel* label_abzMannsch = nullptr;
    WLabel* label_abzPkte = nullptr;
    WTextBox* textb_abzMannsch = nullptr;
    WTextBox* textb_abzPkte = nullptr;
    // Named in another style than the cb_ buttons; its handler is cmdSchliessen_Click.
    WCommandButton* cmdSchliessen = nullptr;

    // Menu bar: submenus by position, items by command id.
    WMenu* menu_1 = nullptr;
    // Of the WMenu members only menu_entwickeln has a handler, menu_entwickeln_Select; the other
    // submenus have none.
    WMenu* menu_datei = nullptr;
    WMenu* menu_ausgeben = nullptr;
    WMenu* menu_ergebnisse = nullptr;
    WMenu* menu_mannschaften = nullptr;
    WMenu* menu_besonderheiten = nullptr;
    WMenu* menu_fragezeichen = nullptr;
    WMenu* menu_entwickeln = nullptr;
    // Each of the 19 menu items declared here has a Click handler with the same name part; those
    // of wertungskartenDrucken, kehrkartenDrucken and zwischenergebnisseDrucken are declared after
    // the toolbar handlers, away from the other menu handlers.
    WMenuItem* menu_neuesTurnier = nullptr;
    WMenuItem* menu_turnierOeffnen = nullptr;
    WMenuItem* menu_speichern = nullptr;
    WMenuItem* menu_beenden = nullptr;
    WMenuItem* menu_wertungskartenDrucken = nullptr;
    WMenuItem* menu_kehrkartenDrucken = nullptr;
    WMenuItem* menu_zwischenergebnisseDrucken = nullptr;
    WMenuItem* menu_siegerlisteAusgeben = nullptr;
    WMenuItem* menu_ergebnisseEingebenUndAendern = nullptr;
    WMenuItem* menu_mannschaftenEingebenUndAendern = nullptr;
    WMenuItem* menu_nichtantretenEinerMannschaft = nullptr;
    WMenuItem* menu_disqualifikation = nullptr;
    WMenuItem* menu_turnierabbruch = nullptr;
    WMenuItem* menu_nachtraeglicherPunkteabzug = nullptr;
    WMenuItem* menu_hilfe = nullptr;
    WMenuItem* menu_infoZurHilfe = nullptr;
    WMenuItem* menu_info = nullptr;
    WMenuItem* menu_modusEntwickeln = nullptr;
    WMenuItem* menu_vorlageEntwickeln = nullptr;

    // Context menus, each with its one item "Direkthilfe".
    WPopupMenu* ID_Form1_popup_speichern = nullptr;
    // Each of the 20 popups pairs with exactly one item pointer and one _Direkthilfe handler
    // below.
    WMenuItem* ID_Form1_popup_speichern_item = nullptr;
    WPopupMenu* ID_Form1_popup_Eingaben = nullptr;
    WMenuItem* ID_Form1_popup_Eingaben_item = nullptr;
    WPopupMenu* ID_Form1_popup_Modus = nullptr;
    WMenuItem* ID_Form1_popup_Modus_item = nullptr;
    WPopupMenu* ID_Form1_popup_Ausdruck_1 = nullptr;
    WMenuItem* ID_Form1_popup_Ausdruck_1_item = nullptr;
    WPopupMenu* ID_Form1_popup_Ausdruck_2 = nullptr;
    WMenuItem* ID_Form1_popup_Ausdruck_2_item = nullptr;
    WPopupMenu* ID_Form1_popup_Zwisch = nullptr;
    WMenuItem* ID_Form1_popup_Zwisch_item = nullptr;
    WPopupMenu* ID_Form1_popup_turniern = nullptr;
    WMenuItem* ID_Form1_popup_turniern_item = nullptr;
    WPopupMenu* ID_Form1_popup_datum = nullptr;
    WMenuItem* ID_Form1_popup_datum_item = nullptr;
    WPopupMenu* ID_Form1_popup_wettk = nullptr;
    WMenuItem* ID_Form1_popup_wettk_item = nullptr;
    WPopupMenu* ID_Form1_popup_schiri = nullptr;
    WMenuItem* ID_Form1_popup_schiri_item = nullptr;
    WPopupMenu* ID_Form1_popup_aufsteiger = nullptr;
    WMenuItem* ID_Form1_popup_aufsteiger_item = nullptr;
    WPopupMenu* ID_Form1_popup_absteiger = nullptr;
    WMenuItem* ID_Form1_popup_absteiger_item = nullptr;
    WPopupMenu* ID_Form1_popup_button_ausdr = nullptr;
    WMenuItem* ID_Form1_popup_button_ausdr_item = nullptr;
    WPopupMenu* ID_Form1_popup_druck_ohne = nullptr;
    WMenuItem* ID_Form1_popup_druck_ohne_item = nullptr;
    WPopupMenu* ID_Form1_popup_druck_word = nullptr;
    WMenuItem* ID_Form1_popup_druck_word_item = nullptr;
    WPopupMenu* ID_Form1_popup_Besonderheiten = nullptr;
    WMenuItem* ID_Form1_popup_Besonderheiten_item = nullptr;
    WPopupMenu* ID_Form1_popup_Nichtantreten = nullptr;
    WMenuItem* ID_Form1_popup_Nichtantreten_item = nullptr;
    WPopupMenu* ID_Form1_popup_Disquali = nullptr;
    WMenuItem* ID_Form1_popup_Disquali_item = nullptr;
    WPopupMenu* ID_Form1_popup_Abbruch = nullptr;
    WMenuItem* ID_Form1_popup_Abbruch_item = nullptr;
    WPopupMenu* ID_Form1_popup_Abzug = nullptr;
    WMenuItem* ID_Form1_popup_Abzug_item = nullptr;

    // The handlers of the tables above; the window derived from this base implements them.
    virtual bool Form1_GotFocus(WObject* source, void* eventData) = 0;
    // Window-level handlers; like every handler here they take the sender as a WObject pointer
    // plus untyped event data and return bool.
    virtual bool Form1_Help(WObject* source, void* eventData) = 0;
    virtual bool Form1_Hide(WObject* source, void* eventData) = 0;
    // Both this whole-toolbar handler and the four per-button toolbar handlers at the end of the
    // list must be overridden.
    virtual bool toolb_1_Click(WObject* source, void* eventData) = 0;
    virtual bool textb_ausrichter_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_turniername_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_wettkampfleiter_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_schiri_Change(WObject* source, void* eventData) = 0;
    virtual bool cb_ok_neuesTurnier_Click(WObject* source, void* eventData) = 0;
    virtual bool grid_hauptfenster_Click(WObject* source, void* eventData) = 0;
    virtual bool textb_anzMannsch_Change(WObject* source, void* eventData) = 0;
    virtual bool checkb_auss_n_Click(WObject* source, void* eventData) = 0;
    virtual bool checkb_V_R_j_Click(WObject* source, void* eventData) = 0;
    virtual bool checkb_auss_z_Click(WObject* source, void* eventData) = 0;
    virtual bool checkb_V_R_n_Click(WObject* source, void* eventData) = 0;
    virtual bool checkb_dr_j_Click(WObject* source, void* eventData) = 0;
    virtual bool checkb_dr_n_Click(WObject* source, void* eventData) = 0;
    virtual bool checkb_n_a_neu_Click(WObject* source, void* eventData) = 0;
    virtual bool checkb_n_a_alles_Click(WObject* source, void* eventData) = 0;
    virtual bool checkb_n_a_einzeln_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_n_a_ok_Click(WObject* source, void* eventData) = 0;
    virtual bool textb_n_a_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_disk_Change(WObject* source, void* eventData) = 0;
    virtual bool textb_abbruch_Change(WObject* source, void* eventData) = 0;
    virtual bool cb_abbr_Bes_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_ok_Bes_Click(WObject* source, void* eventData) = 0;
    // A Select handler on a submenu, separate from the Click handlers of the menu items.
    virtual bool menu_entwickeln_Select(WObject* source, void* eventData) = 0;
    virtual bool menu_neuesTurnier_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_turnierOeffnen_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_speichern_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_beenden_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_siegerlisteAusgeben_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_ergebnisseEingebenUndAendern_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_mannschaftenEingebenUndAendern_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_nichtantretenEinerMannschaft_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_disqualifikation_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_turnierabbruch_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_nachtraeglicherPunkteabzug_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_hilfe_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_infoZurHilfe_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_info_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_modusEntwickeln_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_vorlageEntwickeln_Click(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_speichern_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Eingaben_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Modus_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Ausdruck_1_Direkthilfe(WObject* source, void* eventData) = 0;
    // The only InitPopupMenu handler, declared for ID_Form1_popup_Ausdruck_1 alone.
    virtual bool ID_Form1_popup_Ausdruck_1_InitPopupMenu(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Ausdruck_2_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Zwisch_Direkthilfe(WObject* source, void* eventData) = 0;
    // The only Select handler among the popups; every other popup has just its Direkthilfe
    // handler.
    virtual bool ID_Form1_popup_Zwisch_Select(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_turniern_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_datum_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_wettk_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_schiri_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_aufsteiger_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_absteiger_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_button_ausdr_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_druck_ohne_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_druck_word_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Besonderheiten_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Nichtantreten_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Disquali_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Abbruch_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form1_popup_Abzug_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool checkbox_mannen_ja_Click(WObject* source, void* eventData) = 0;
    virtual bool checkbox_mannen_nein_Click(WObject* source, void* eventData) = 0;
    virtual bool checkbox_aufsteiger_ja_Click(WObject* source, void* eventData) = 0;
    virtual bool checkbox_aufsteiger_nein_Click(WObject* source, void* eventData) = 0;
    virtual bool checkbox_absteiger_ja_Click(WObject* source, void* eventData) = 0;
    virtual bool checkbox_absteiger_nein_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_ok_Ausdruck_Click(WObject* source, void* eventData) = 0;
    virtual bool optb_ohne_Click(WObject* source, void* eventData) = 0;
    virtual bool optb_word_Click(WObject* source, void* eventData) = 0;
    virtual bool optb_editor_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_drucken_Click(WObject* source, void* eventData) = 0;
    virtual bool cmdSchliessen_Click(WObject* source, void* eventData) = 0;
    // Per-button toolbar handlers; each has a menu item counterpart with the same name part,
    // menu_neuesTurnier_Click and the others, declared as a separate override.
    virtual bool toolb_1_neuesTurnier_Click(WObject* source, void* eventData) = 0;
    virtual bool toolb_1_turnierOeffnen_Click(WObject* source, void* eventData) = 0;
    virtual bool toolb_1_speichern_Click(WObject* source, void* eventData) = 0;
    virtual bool toolb_1_beenden_Click(WObject* source, void* eventData) = 0;
    // Handlers of the three Drucken menu items, listed here after the toolbar handlers rather than
    // with the other menu_ handlers.
    virtual bool menu_wertungskartenDrucken_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_kehrkartenDrucken_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_zwischenergebnisseDrucken_Click(WObject* source, void* eventData) = 0;
    virtual bool listbox_haupt_Select(WObject* source, void* eventData) = 0;

    // Every control, menu and owned object of the window, as the form library builds them; read
    // only, so that tests walk what the window builds rather than a copy of it.
    static const platform::FormTable<__Form1_Base>& Table();

  private:
    // Grid, colours and dialogs, after the controls' own settings.
    void ConfigureControls();
};
