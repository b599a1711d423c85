/*
 * Leads from the last confirmed round to the final result. AskFinalOutputOptions swaps the
 * standings grid for the output panel, ranks the totals and asks three Yes/No questions, each Yes
 * revealing the count field it needs. The panel's ok (cb_ok_Ausdruck_Click) reads the counts into
 * the model, writes the final result into the rich-text box and reveals the choice of output.
 * cb_drucken_Click runs the chosen output and brings the grid back. Each step that follows a
 * message box or an output first checks that the window still exists.
 */
#include "windows/Form3.h"

#include "platform/base/RunTime.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "reports/FinalResultText.h"
#include "windows/FinalOutputRoutes.h"

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

void Form3::AskFinalOutputOptions() {
    // Each message box runs its own loop, so after every question the guard and IsCreated tell
    // whether the window still exists before a control is touched.
    const WObjectGuard self = Guard();
    auto windowGone = [&] { return !self.IsAlive() || !IsCreated(); };
    auto ask = [&](const char* caption, const char* text) {
        return WMessageBox::Message(caption, text, MessageIcon::Question, MessageButtons::YesNo) ==
               MessageAnswer::Yes;
    };

    // The round's OK stays the default button, but Enter in the panel acts on the panel.
    SetEnterButton({textb_anzahl_mannen, textb_anzahl_aufsteiger, textb_anzahl_absteiger}, cb_ok_Ausdruck);
    SetEnterButton({optb_ohne, optb_word, optb_editor}, cb_drucken);
    grid_Ergebnisse->Show(false);
    frame_ausdruck->Show(true);
    // Ranked here, before any question, so the standings are ready when the panel's ok builds the
    // text.
    ComputeStandings();

    // A No clears nothing: an option once answered Yes stays on for the life of this object.
    if (ask("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?"))
        model.printMembers = true;
    if (windowGone())
        return;
    if (model.printMembers) {
        label_anzahl_mannen->Show(true);
        textb_anzahl_mannen->Show(true);
        textb_anzahl_mannen->SetFocus();
    }
    if (ask("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?"))
        model.printPromotedLine = true;
    if (windowGone())
        return;
    if (model.printPromotedLine) {
        label_anzahl_aufsteiger->Show(true);
        textb_anzahl_aufsteiger->Show(true);
    }
    if (ask("Absteiger", "Trennlinie 'Absteiger' drucken?"))
        model.printRelegatedLine = true;
    if (windowGone())
        return;
    if (model.printRelegatedLine) {
        label_anzahl_absteiger->Show(true);
        textb_anzahl_absteiger->Show(true);
    }
    frame_ausdruck->Show(true);
    cb_ok_Ausdruck->Show(true);
}

bool Form3::cb_ok_Ausdruck_Click(WObject*, void*) {
    // All three counts, whatever the options: an empty or hidden field gives 0.
    model.membersTeamCount = platform::TextToInt(textb_anzahl_mannen->GetText());
    model.promotedCount = platform::TextToInt(textb_anzahl_aufsteiger->GetText());
    model.relegatedCount = platform::TextToInt(textb_anzahl_absteiger->GetText());
    BuildFinalResultText();
    for (WWindow* control : std::initializer_list<WWindow*>{
             label_drucken, label_ohneBearbeitung, label_wordBearbeitung, optb_ohne, optb_word, cb_drucken})
        control->Show(true);
    // Focus lands on the first output option, where Enter presses cb_drucken.
    optb_ohne->SetFocus();
    frame_drucken->Show(true);
    return false;
}

void Form3::BuildFinalResultText() {
    // The on-screen text shows the difference in whole numbers; the printed final result uses four
    // decimals.
    const reports::FinalResultText text = reports::BuildFinalResultText(
        model, reports::FinalResultOptionsOf(model, reports::DifferenceFormat::Whole),
        reports::FinalResultTextLayout::ResultEntryWindow,
        model.BuildSpecialEventNote(engine::TournamentModel::NoteScope::ResultEntryWindow));
    WRichTextBox* box = richtext_endergebnis;
    box->Show(true);
    box->SetFocus();
    // SetText replaces what an earlier ok wrote, so pressing ok again rebuilds the text instead of
    // adding to it.
    box->SetText(text.header + "\n");
    for (const reports::FinalResultTextLine& line : text.lines)
        box->AppendText(line.text + "\n");
    box->AppendText("\n" + text.note);
}

bool Form3::cb_drucken_Click(WObject*, void*) {
    const WObjectGuard self = Guard();
    RunOutputMethod();
    // The guard covers the window closing while the chosen output runs.
    if (!self.IsAlive() || !IsCreated())
        return false;
    // The method stays chosen: a later "ok" repeats it.
    richtext_endergebnis->Show(false);
    grid_Ergebnisse->Show(true);
    frame_ausdruck->Show(false);
    frame_drucken->Show(false);
    cb_drucken->Show(false);
    return false;
}

void Form3::ExportViaEditor() {
    CopyFinalResultText(*richtext_endergebnis);
}
