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
class __Form5_Base : public WForm {
  public:
    __Form5_Base();
    ~__Form5_Base() override;

    using WForm::Create;
    // Creates the window with the given parent; fails and changes nothing while it exists.
    bool Create(WWindow* parent);

    bool Form5_Create(WObject* source, void* eventData);
    bool Form5_Close(WObject* source, void* eventData);
    bool Form5_Destroy(WObject* source, void* eventData);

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

  protected:
    virtual void SetEventHandlers(bool attach);
    // Richtext_vorlage, then toolb_1.
    virtual void SetTabOrder();

  private:
    static const platform::FormTable& Table();
    void ConfigureControls();
};
