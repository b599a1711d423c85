#pragma once

class WRichTextBox;

// The routes of the final output that both windows share. The clipboard routes copy the whole
// text: a winner list that stopped in the middle of a row would be a wrong result.
void CopyFinalResultText(WRichTextBox& box);
// Copies, then tells the user to paste the result into the word processor.
void CopyFinalResultTextForWord(WRichTextBox& box);
