#pragma once

class WRichTextBox;

// The routes of the final output that both windows share. The clipboard routes copy the whole
// text: a winner list that stopped in the middle of a row would be a wrong result.
void CopyFinalResultText(WRichTextBox& box);
// Copies, then tells the user to paste the result into the word processor.
void CopyFinalResultTextForWord(WRichTextBox& box);

// Runs the chosen method of a window: 1 printer, 2 clipboard for Word, 3 clipboard and text
// window; 0 (none chosen) outputs nothing.
template <typename Window> void RunOutputMethod(Window& window, int method) {
    switch (method) {
    case 1:
        window.PrintFinalResult();
        break;
    case 2:
        window.ExportViaWord();
        break;
    case 3:
        window.ExportViaEditor();
        break;
    default:
        break;
    }
}
