#pragma once

#include "platform/base/WString.h"
#include "windows/__Form2_Base.h"

// The schedule-template editor: it collects the typed counts, lanes and byes, one value per
// paragraph, in the rich-text box and saves them as an RTF file. It checks nothing and writes what
// is typed. The counts survive the window; the collected text does not.
class Form2 : public __Form2_Base {
  public:
    Form2();
    ~Form2() override;

    // The count boxes' texts and values as the last "ok" read them; 0 before the first.
    WString byeCountText;
    WString roundCountText;
    WString laneCountText;
    int byeCount = 0;
    int roundCount = 0;
    int laneCount = 0;

    bool cb_Eingaben_Modus_Click(WObject* source, void* eventData) override;
    bool cb_Bahn_Click(WObject* source, void* eventData) override;
    bool cb_Modus_Click(WObject* source, void* eventData) override;
    bool cb_speichern_Click(WObject* source, void* eventData) override;

  private:
    // Appends the text as one paragraph of the template.
    void AppendParagraph(const WString& text);
};
