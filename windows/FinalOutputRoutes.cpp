#include "windows/FinalOutputRoutes.h"

#include "platform/forms/WMessageBox.h"
#include "platform/forms/WRichTextBox.h"

void CopyFinalResultText(WRichTextBox& box) {
    box.SetSelection(WRange(0, box.GetText().GetLength()));
    box.Copy();
}

void CopyFinalResultTextForWord(WRichTextBox& box) {
    CopyFinalResultText(box);
    WMessageBox::Info("Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein");
}

void ShowInPrintedColours(WRichTextBox& box) {
    box.SetForeColor(WColor(0, 0, 0));
    box.SetBackColor(WColor(255, 255, 255));
}
