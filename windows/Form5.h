#pragma once

#include "platform/base/FilePath.h"
#include "platform/base/WString.h"
#include "windows/__Form5_Base.h"

// The text window: a small RTF editor with open, save, save as and the clipboard commands. The
// current file belongs to the object and outlives the window; each opening starts empty.
class Form5 : public __Form5_Base {
  public:
    Form5();
    ~Form5() override;

    WFilePath filePath;
    WString fileName;
    WString caption;

    void PlaceTextBox();
    void OnCreated() override { PlaceTextBox(); }
    void OpenFile();
    void SaveFileAs();
    void SaveFile();

    bool menu_schliessen_Click(WObject* source, void* eventData) override;
    bool menu_oeffnen_Click(WObject* source, void* eventData) override;
    bool menu_speichern_Click(WObject* source, void* eventData) override;
    bool menu_speichernUnter_Click(WObject* source, void* eventData) override;
    bool menu_ausschneiden_Click(WObject* source, void* eventData) override;
    bool menu_kopieren_Click(WObject* source, void* eventData) override;
    bool menu_einfuegen_Click(WObject* source, void* eventData) override;
    bool popup_ausschneiden_Click(WObject* source, void* eventData) override;
    bool popup_kopieren_Click(WObject* source, void* eventData) override;
    bool popup_einfuegen_Click(WObject* source, void* eventData) override;
    bool toolb_1_ausschneiden_Click(WObject* source, void* eventData) override;
    bool toolb_1_kopieren_Click(WObject* source, void* eventData) override;
    bool toolb_1_einfuegen_Click(WObject* source, void* eventData) override;

  private:
    // The file name without folder and extension becomes the caption.
    void TakeCaptionFromFile();
    void SaveTo(const WFilePath& path);
};
