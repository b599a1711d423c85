#pragma once

#include "platform/forms/FormPattern.h"
#include "platform/forms/WModelessDialog.h"

class WCommandButton;
class WFileDialog;
class WFrame;
class WGroupBox;
class WLabel;
class WRichTextBox;
class WTextBox;

// The generated base of the schedule-template editor: it creates the window from "ID_Form2"; the form
// library builds and binds its controls and the file dialog from its table and deletes them again.
// Every pointer is null while the window does not exist.
class __Form2_Base : public platform::FormBase<__Form2_Base, WModelessDialog> {
  public:
    __Form2_Base();
    ~__Form2_Base() override;

    // Controls, in the order of the dialog template.
    WTextBox* txt_anzBahnen = nullptr;
    WTextBox* txt_anzRunden = nullptr;
    WTextBox* txt_anzAussetzer = nullptr;
    WCommandButton* cb_Eingaben_Modus = nullptr;
    WTextBox* txt_Runde = nullptr;
    WTextBox* txt_bahn = nullptr;
    WTextBox* txt_ansch = nullptr;
    WTextBox* txt_gegner = nullptr;
    WCommandButton* cb_Bahn = nullptr;
    WTextBox* txt_aussetzer1 = nullptr;
    WTextBox* txt_aussetzer2 = nullptr;
    WTextBox* txt_aussetzer3 = nullptr;
    WCommandButton* cb_Modus = nullptr;
    WCommandButton* cb_speichern = nullptr;
    WLabel* lbl_bahn1 = nullptr;
    WLabel* label_1 = nullptr;
    WRichTextBox* rtb_5_einf = nullptr;
    WLabel* lbl_ansch1 = nullptr;
    WLabel* lbl_gegner1 = nullptr;
    WLabel* lbl_aussetzer1 = nullptr;
    WGroupBox* groupb_2 = nullptr;
    WFrame* frame_1 = nullptr;
    WLabel* lblAnzBahnen = nullptr;
    WLabel* lblAnzRunden = nullptr;
    WLabel* lbl_AnzAussetzer = nullptr;
    WLabel* lbl_aussetzer2 = nullptr;
    WFrame* frame_2 = nullptr;
    WLabel* lbl_aussetzer3 = nullptr;

    WFileDialog* fileDialog = nullptr;

    // The handlers of the tables above; the window derived from this base implements them.
    virtual bool cb_Eingaben_Modus_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_Bahn_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_Modus_Click(WObject* source, void* eventData) = 0;
    virtual bool cb_speichern_Click(WObject* source, void* eventData) = 0;

  private:
    // Every control and the file dialog, as the form library builds them.
    static const platform::FormTable<__Form2_Base>& Table();
    // The file dialog's owner and options, after the controls' own settings.
    void ConfigureControls();
};
