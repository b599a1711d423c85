#pragma once

#include "platform/forms/FormPattern.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WForm.h"

class WMenu;
class WMenuItem;
class WPopupMenu;
class WRichTextBox;
class WToolbar;
class WToolbarData;

// The generated base of the text window: it creates the window from "ID_Form5", builds its menu bar,
// context menu, tool bar and text box in its create handler and deletes them in its destroy
// handler. Every pointer is null while the window does not exist.
class __Form5_Base : public platform::FormBase<__Form5_Base, WForm> {
  public:
    __Form5_Base();
    ~__Form5_Base() override;

    WRichTextBox* Richtext_vorlage = nullptr;
    WToolbar* toolb_1 = nullptr;
    WToolbarData* toolbarData = nullptr;
    WFileDialog* fileDialog = nullptr;

    // Menu bar: submenus by position, items by command id.
    WMenu* menu_vorlage = nullptr;
    WMenu* menu_datei = nullptr;
    WMenu* menu_bearbeiten = nullptr;
    WMenuItem* menu_neu = nullptr;
    WMenuItem* menu_schliessen = nullptr;
    WMenuItem* menu_oeffnen = nullptr;
    WMenuItem* menu_speichern = nullptr;
    WMenuItem* menu_speichernUnter = nullptr;
    WMenuItem* menu_drucken = nullptr;
    WMenuItem* menu_ausschneiden = nullptr;
    WMenuItem* menu_kopieren = nullptr;
    WMenuItem* menu_einfuegen = nullptr;

    WPopupMenu* ID_Form5_popup_1 = nullptr;
    WMenuItem* popup_ausschneiden = nullptr;
    WMenuItem* popup_kopieren = nullptr;
    WMenuItem* popup_einfuegen = nullptr;

    // The handlers of the tables above; the window derived from this base implements them.
    virtual bool menu_schliessen_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_oeffnen_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_speichern_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_speichernUnter_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_ausschneiden_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_kopieren_Click(WObject* source, void* eventData) = 0;
    virtual bool menu_einfuegen_Click(WObject* source, void* eventData) = 0;
    virtual bool popup_ausschneiden_Click(WObject* source, void* eventData) = 0;
    virtual bool popup_kopieren_Click(WObject* source, void* eventData) = 0;
    virtual bool popup_einfuegen_Click(WObject* source, void* eventData) = 0;
    virtual bool toolb_1_ausschneiden_Click(WObject* source, void* eventData) = 0;
    virtual bool toolb_1_kopieren_Click(WObject* source, void* eventData) = 0;
    virtual bool toolb_1_einfuegen_Click(WObject* source, void* eventData) = 0;

  private:
    static const platform::FormTable<__Form5_Base>& Table();
    void ConfigureControls();
};
