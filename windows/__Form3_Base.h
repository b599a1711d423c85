/*
 * Declares the abstract base of the result entry dialog. The form library fills the public control
 * pointers from the table that Table() returns. The derived window must implement every pure
 * virtual handler before it can be instantiated. Callers reach the controls only through these
 * pointers, so any access must first make sure the window exists. GetGameRow bundles the four
 * pointers of one game row, so code can loop over rows 1 to kGameRows instead of naming each
 * field.
 */
#pragma once

#include "platform/forms/FormPattern.h"
#include "platform/forms/WModelessDialog.h"

// Forward declarations are enough because this header stores only pointers; code that calls
// members through them must include the matching platform/forms headers.
class WCommandButton;
class WFrame;
class WGrid;
class WLabel;
class WListBox;
class WOptionButton;
class WPopupMenu;
class WPrintDialog;
class WRichTextBox;
class WTextBox;

// The generated base of the result entry window: it creates the window from "ID_Form3", builds and
// binds the controls, context menus and print dialog in its create handler and deletes them in its
// destroy handler. Every pointer is null while the window does not exist.
class __Form3_Base : public platform::FormBase<__Form3_Base, WModelessDialog> {
  public:
    __Form3_Base();
    ~__Form3_Base() override;

    // The game rows 1 to 14: club-name labels and result fields.
    WLabel* label_AnschiesserBahn1 = nullptr;
    WLabel* label_GegnerBahn1 = nullptr;
    WLabel* label_AnschiesserBahn2 = nullptr;
    WLabel* label_GegnerBahn2 = nullptr;
    WLabel* label_AnschiesserBahn3 = nullptr;
    WLabel* label_GegnerBahn3 = nullptr;
    WLabel* label_AnschiesserBahn4 = nullptr;
    WLabel* label_GegnerBahn4 = nullptr;
    WLabel* label_AnschiesserBahn5 = nullptr;
    WLabel* label_GegnerBahn5 = nullptr;
    WLabel* label_AnschiesserBahn6 = nullptr;
    WLabel* label_GegnerBahn6 = nullptr;
    WLabel* label_AnschiesserBahn7 = nullptr;
    WLabel* label_GegnerBahn7 = nullptr;
    WLabel* label_AnschiesserBahn8 = nullptr;
    WLabel* label_GegnerBahn8 = nullptr;
    WLabel* label_AnschiesserBahn9 = nullptr;
    WLabel* label_GegnerBahn9 = nullptr;
    WLabel* label_AnschiesserBahn10 = nullptr;
    WLabel* label_GegnerBahn10 = nullptr;
    WLabel* label_1 = nullptr;
    WLabel* label_2 = nullptr;
    WLabel* label_3 = nullptr;
    WLabel* label_4 = nullptr;
    WLabel* label_5 = nullptr;
    WLabel* label_6 = nullptr;
    WLabel* label_7 = nullptr;
    WLabel* label_8 = nullptr;
    // Result fields run to row 14, while the club-name labels above stop at row 10. Each of these
    // fields has its own Change handler declared below.
    WTextBox* text_ergebnis_AnschBahn1 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn1 = nullptr;
    WTextBox* text_ergebnis_AnschBahn2 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn2 = nullptr;
    WTextBox* text_ergebnis_AnschBahn3 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn3 = nullptr;
    WTextBox* text_ergebnis_AnschBahn4 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn4 = nullptr;
    WTextBox* text_ergebnis_AnschBahn5 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn5 = nullptr;
    WTextBox* text_ergebnis_AnschBahn6 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn6 = nullptr;
    WTextBox* text_ergebnis_AnschBahn7 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn7 = nullptr;
    WTextBox* text_ergebnis_AnschBahn8 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn8 = nullptr;
    WTextBox* text_ergebnis_AnschBahn9 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn9 = nullptr;
    WTextBox* text_ergebnis_AnschBahn10 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn10 = nullptr;
    WTextBox* text_ergebnis_AnschBahn11 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn11 = nullptr;
    WTextBox* text_ergebnis_AnschBahn12 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn12 = nullptr;
    WTextBox* text_ergebnis_AnschBahn13 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn13 = nullptr;
    WTextBox* text_ergebnis_AnschBahn14 = nullptr;
    WTextBox* text_ergebnis_GegnerBahn14 = nullptr;

    // Heading, byes, round list, buffer, buttons, standings grid.
    WLabel* lblAussetzer3 = nullptr;
    WLabel* label_Runde = nullptr;
    WLabel* lbl_Aussetzer = nullptr;
    WLabel* label_Aussetzer1 = nullptr;
    WLabel* lbl_Aussetzer2 = nullptr;
    // The round list is the only control with two handlers: listbox_Runde_DoubleClick and
    // listbox_Runde_Select.
    WListBox* listbox_Runde = nullptr;
    WRichTextBox* richtext_ergebnisse = nullptr;
    WCommandButton* cb_ok_Ergebnisse = nullptr;
    WCommandButton* cb_abbrechen_Erg = nullptr;
    WGrid* grid_Ergebnisse = nullptr;
    WFrame* frame_1 = nullptr;

    // The final-output panel, hidden until the last round is confirmed.
    WLabel* label_drucken = nullptr;
    WLabel* label_ohneBearbeitung = nullptr;
    WLabel* label_wordBearbeitung = nullptr;
    WLabel* label_editorBearbeitung = nullptr;
    // Each option button has its own Click handler; nothing in this header groups them or records
    // which one is selected.
    WOptionButton* optb_ohne = nullptr;
    WOptionButton* optb_word = nullptr;
    WOptionButton* optb_editor = nullptr;
    WCommandButton* cb_drucken = nullptr;
    // No handlers are declared for the three count fields, so edits to them raise no event that
    // this base dispatches.
    WLabel* label_anzahl_mannen = nullptr;
    WTextBox* textb_anzahl_mannen = nullptr;
    WLabel* label_anzahl_aufsteiger = nullptr;
    WTextBox* textb_anzahl_aufsteiger = nullptr;
    WLabel* label_anzahl_absteiger = nullptr;
    WTextBox* textb_anzahl_absteiger = nullptr;
    WCommandButton* cb_ok_Ausdruck = nullptr;
    WRichTextBox* richtext_endergebnis = nullptr;
    WFrame* frame_ausdruck = nullptr;
    WFrame* frame_drucken = nullptr;

    // The context menus, each with the single item "Direkthilfe".
    WPopupMenu* popup_erg_anschiesser = nullptr;
    WPopupMenu* popup_erg_gegner = nullptr;
    WPopupMenu* popup_list_erg = nullptr;
    WPopupMenu* popup_ok_Ergebnisse = nullptr;
    WPopupMenu* popup_erbebn_abbr = nullptr;

    // The print dialog is not a control, but it has the same lifetime: it is null whenever the
    // window does not exist.
    WPrintDialog* printDialog = nullptr;

    // One game row: the two club-name labels and the two result fields.
    struct GameRow {
        WLabel* firstShooterLabel = nullptr;
        WLabel* opponentLabel = nullptr;
        WTextBox* firstShooterField = nullptr;
        WTextBox* opponentField = nullptr;
    };
    // Equals the number of result-field pairs above; keep the two in step when rows are added or
    // removed.
    static constexpr int kGameRows = 14;
    // Row 1 to 14; an empty row for any other number or while the window does not exist.
    GameRow GetGameRow(int row) const;

    // The handlers of the tables above; the window derived from this base implements them.
    virtual bool Form3_Cancel(WObject* source, void* eventData) = 0;
    // The first row's club-name label is the only control here with a Create handler.
    virtual bool label_AnschiesserBahn1_Create(WObject* source, void* eventData) = 0;
    virtual bool listbox_Runde_DoubleClick(WObject* source, void* eventData) = 0;
    virtual bool listbox_Runde_Select(WObject* source, void* eventData) = 0;
    virtual bool cb_ok_Ergebnisse_Click(WObject* source, void* eventData) = 0;
    virtual bool grid_Ergebnisse_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_abbrechen_Erg_Click(WObject* source, void* eventData) = 0;
    virtual bool ID_Form3_popup_erg_anschiesser_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form3_popup_erg_gegner_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form3_popup_list_erg_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form3_popup_ok_Ergebnisse_Direkthilfe(WObject* source, void* eventData) = 0;
    virtual bool ID_Form3_popup_erbebn_abbr_Direkthilfe(WObject* source, void* eventData) = 0;
    // Every result field has its own Change handler rather than one shared handler, so a derived
    // class must implement all 28, even if they forward to common code.
    virtual bool text_ergebnis_AnschBahn1_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn1_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn2_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn2_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn3_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn3_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn4_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn4_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn5_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn5_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn6_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn6_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn7_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn7_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn8_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn8_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn9_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn9_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn10_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn10_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn11_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn11_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn12_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn12_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn13_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn13_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_AnschBahn14_Change(WObject* source, void* eventData) = 0;
    virtual bool text_ergebnis_GegnerBahn14_Change(WObject* source, void* eventData) = 0;
    virtual bool optb_ohne_Click(WObject* source, void* eventData) = 0;
    virtual bool optb_word_Click(WObject* source, void* eventData) = 0;
    virtual bool optb_editor_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_drucken_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_ok_Ausdruck_Click(WObject* source, void* eventData) = 0;

  private:
    // Every control, context menu and owned object of the window, as the form library builds them.
    static const platform::FormTable<__Form3_Base>& Table();
    // Private, so only this class can call it. __Form4_Base::ConfigureGrid is the matching step,
    // which Form4's table names as its configure hook.
    void ConfigureGridAndDialog();
};
