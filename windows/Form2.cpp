#include "windows/Form2.h"

#include "platform/base/FilePath.h"
#include "platform/base/RunTime.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/WindowRules.h"

#include <utility>

namespace {

// The number after a typed one, in a wider type: a value at the int range's end does not overflow.
long long Next(int value) {
    return static_cast<long long>(value) + 1;
}

} // namespace

Form2::Form2() = default;

Form2::~Form2() = default;

void Form2::AppendParagraph(const WString& text) {
    rtb_5_einf->AppendText(text + "\n");
}

bool Form2::cb_Eingaben_Modus_Click(WObject*, void*) {
    laneCountText = txt_anzBahnen->GetText();
    roundCountText = txt_anzRunden->GetText();
    byeCountText = txt_anzAussetzer->GetText();
    roundCount = platform::TextToInt(roundCountText);
    laneCount = platform::TextToInt(laneCountText);
    byeCount = platform::TextToInt(byeCountText);

    // Only the bye inputs the count uses stay; what is hidden comes back with the next window.
    if (byeCount >= 0 && byeCount <= 2) {
        const std::pair<WLabel*, WTextBox*> byeInputs[] = {
            {lbl_aussetzer1, txt_aussetzer1},
            {lbl_aussetzer2, txt_aussetzer2},
            {lbl_aussetzer3, txt_aussetzer3},
        };
        for (int i = byeCount; i < 3; ++i) {
            byeInputs[i].first->Show(false);
            byeInputs[i].second->Show(false);
        }
    }

    txt_Runde->SetText("1");
    txt_bahn->SetText("1");
    txt_ansch->SetFocus();
    return false;
}

bool Form2::cb_Bahn_Click(WObject*, void*) {
    const WString round = txt_Runde->GetText();
    const WString lane = txt_bahn->GetText();
    const WString firstShooter = txt_ansch->GetText();
    const WString opponent = txt_gegner->GetText();
    const int r = platform::TextToInt(round);
    const int b = platform::TextToInt(lane);

    // The round-number paragraph of the first round; later rounds get theirs from "ok Runde".
    if (r == 1 && b == 1)
        AppendParagraph(round);
    AppendParagraph(lane);
    AppendParagraph(firstShooter);
    AppendParagraph(opponent);

    const long long nextLane = Next(b);
    if (nextLane > laneCount) {
        // The round's last lane is done; its inputs keep their texts.
        if (byeCount > 0)
            txt_aussetzer1->SetFocus();
        else
            cb_Modus->SetFocus();
        return false;
    }
    txt_bahn->SetText(WString::Format("%lld", nextLane));
    txt_ansch->SetText("");
    txt_gegner->SetText("");
    txt_ansch->SetFocus();
    return false;
}

bool Form2::cb_Modus_Click(WObject*, void*) {
    const WString round = txt_Runde->GetText();
    WTextBox* const byeBoxes[] = {txt_aussetzer1, txt_aussetzer2, txt_aussetzer3};
    if (byeCount >= 1 && byeCount <= 3)
        for (int i = 0; i < byeCount; ++i)
            AppendParagraph(byeBoxes[i]->GetText());

    const long long next = Next(platform::TextToInt(round));
    if (next > roundCount) {
        cb_speichern->SetFocus();
        return false;
    }
    const WString nextRound = WString::Format("%lld", next);
    txt_Runde->SetText(nextRound);
    AppendParagraph(nextRound);
    txt_bahn->SetText("1");
    for (WTextBox* box : {txt_ansch, txt_gegner, txt_aussetzer1, txt_aussetzer2, txt_aussetzer3})
        box->SetText("");
    txt_ansch->SetFocus();
    return false;
}

bool Form2::cb_speichern_Click(WObject*, void*) {
    fileDialog->SetFileName(".\\*.rtf");
    WString fileName;
    if (fileDialog->PromptSave()) {
        const WFilePath& chosen = fileDialog->GetFileName();
        // The text stays in the box either way, so a failed save loses nothing typed.
        const WString programPath = platform::ProgramPathOf(chosen.GetPath().Std());
        if (!rtb_5_einf->SaveFile(programPath))
            windowrules::ShowSaveFailure(programPath);
        fileName = chosen.GetFileName();
    }
    SetText("Modus" + fileName);
    return false;
}
