/*
 * Copies the whole rich-text box to the clipboard by selecting all of it first; the Word route
 * then prompts the user to paste.
 */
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
