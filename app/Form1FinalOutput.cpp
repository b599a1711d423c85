/*
 * Drives the final output of the standings. The menu command checks the tournament, reads the
 * teams and shows three yes/no options. Their "ok" reads the round results, ranks the totals,
 * reads the chosen counts, writes the result text into richtext_endergebnis and shows the method
 * panel. That panel's button runs the chosen output and brings the header and mode controls back.
 * On each click, an OptionPair built for that click binds one option pair's model flags to its
 * controls.
 */
#include "app/Form1.h"

#include "platform/base/RunTime.h"
#include "reports/FinalResultText.h"
#include "windows/FinalOutputRoutes.h"
#include "windows/Form5.h"

#include <array>

namespace {

// One yes/no pair of the option panel with its tick flags, its option and its count field.
struct OptionPair {
    // References into the model, so a click changes the model's flags directly; a pair is built
    // for each click and lives only for it.
    bool& option;
    bool& yesTicked;
    bool& noTicked;
    WCheckBox* yesBox;
    WCheckBox* noBox;
    WLabel* countLabel;
    WTextBox* countField;

    void ShowCount(bool show) const {
        countLabel->Show(show);
        countField->Show(show);
    }
    void Untick() const {
        yesBox->SetChecked(false);
        noBox->SetChecked(false);
    }
    // With neither flag set, yes turns the option on and shows and focuses the count field. A
    // second yes hides the count and clears both flags. After a no, both boxes are unticked and
    // the flags cleared. Only the first case sets the option.
    void ClickYes() const {
        if (yesTicked) {
            ShowCount(false);
        } else if (noTicked) {
            Untick();
        } else {
            option = true;
            yesTicked = true;
            ShowCount(true);
            countField->SetFocus();
            return;
        }
        yesTicked = false;
        noTicked = false;
    }
    // With neither flag set, no turns the option off. After a yes, both boxes are unticked, the
    // count is hidden and the flags cleared. After a no, only the flags are cleared.
    void ClickNo() const {
        if (!yesTicked && !noTicked) {
            noTicked = true;
            option = false;
            return;
        }
        if (yesTicked) {
            Untick();
            ShowCount(false);
        }
        yesTicked = false;
        noTicked = false;
    }
};

OptionPair MembersPair(Form1& f) {
    return {f.model.printMembers, f.model.printMembersYesTicked, f.model.printMembersNoTicked,
            f.checkbox_mannen_ja, f.checkbox_mannen_nein,        f.label_anzahl_mannen,
            f.textb_anzahl_mannen};
}

OptionPair PromotionPair(Form1& f) {
    return {f.model.printPromotedLine, f.model.promotedLineYesTicked, f.model.promotedLineNoTicked,
            f.checkbox_aufsteiger_ja,  f.checkbox_aufsteiger_nein,    f.label_anzahl_aufsteiger,
            f.textb_anzahl_aufsteiger};
}

OptionPair RelegationPair(Form1& f) {
    return {f.model.printRelegatedLine, f.model.relegatedLineYesTicked, f.model.relegatedLineNoTicked,
            f.checkbox_absteiger_ja,    f.checkbox_absteiger_nein,      f.label_anzahl_absteiger,
            f.textb_anzahl_absteiger};
}

// The option panel without its count fields, in the order it is shown.
std::array<WWindow*, 18> OptionPanel(Form1& f) {
    return {f.frame_ausdruck,         f.label_ausdruck,          f.label_Mannen,
            f.label_mannen_ja,        f.checkbox_mannen_ja,      f.label_mannen_nein,
            f.checkbox_mannen_nein,   f.label_linie_aufsteiger,  f.label_aufsteiger_ja,
            f.checkbox_aufsteiger_ja, f.label_aufsteiger_nein,   f.checkbox_aufsteiger_nein,
            f.label_linie_absteiger,  f.label_absteiger_ja,      f.checkbox_absteiger_ja,
            f.label_absteiger_nein,   f.checkbox_absteiger_nein, f.cb_ok_Ausdruck};
}

std::array<WWindow*, 9> MethodPanel(Form1& f) {
    return {f.frame_drucken,
            f.label_drucken,
            f.label_ohneBearbeitung,
            f.label_wordBearbeitung,
            f.label_editorBearbeitung,
            f.optb_ohne,
            f.optb_word,
            f.optb_editor,
            f.cb_drucken};
}

// Each pair's label and count field; ClickYes shows them one pair at a time, so they stay outside
// the option panel.
std::array<WWindow*, 6> CountFields(Form1& f) {
    return {f.label_anzahl_mannen,     f.textb_anzahl_mannen,    f.label_anzahl_aufsteiger,
            f.textb_anzahl_aufsteiger, f.label_anzahl_absteiger, f.textb_anzahl_absteiger};
}

} // namespace

bool Form1::menu_siegerlisteAusgeben_Click(WObject*, void*) {
    if (!CheckTournamentName() || !CheckTournamentMode())
        return true;
    // The teams come from their file when the options open, not on "ok".
    LoadTeamFile();
    ParseTeamFile();
    // Tab goes round the options, each count field after its pair while it is shown, and "ok".
    WWindow::SetTabCycle({checkbox_mannen_ja, checkbox_mannen_nein, textb_anzahl_mannen,
                          checkbox_aufsteiger_ja, checkbox_aufsteiger_nein, textb_anzahl_aufsteiger,
                          checkbox_absteiger_ja, checkbox_absteiger_nein, textb_anzahl_absteiger,
                          cb_ok_Ausdruck});
    for (WWindow* control : OptionPanel(*this))
        control->Show(true);
    return true;
}

void Form1::CloseFinalOutputOptions() {
    for (WWindow* control : OptionPanel(*this))
        control->Show(false);
    for (WWindow* control : CountFields(*this))
        control->Show(false);
}

bool Form1::checkbox_mannen_ja_Click(WObject*, void*) {
    MembersPair(*this).ClickYes();
    return false;
}

bool Form1::checkbox_mannen_nein_Click(WObject*, void*) {
    MembersPair(*this).ClickNo();
    return false;
}

bool Form1::checkbox_aufsteiger_ja_Click(WObject*, void*) {
    PromotionPair(*this).ClickYes();
    return false;
}

bool Form1::checkbox_aufsteiger_nein_Click(WObject*, void*) {
    PromotionPair(*this).ClickNo();
    return false;
}

bool Form1::checkbox_absteiger_ja_Click(WObject*, void*) {
    RelegationPair(*this).ClickYes();
    return false;
}

bool Form1::checkbox_absteiger_nein_Click(WObject*, void*) {
    RelegationPair(*this).ClickNo();
    return false;
}

bool Form1::cb_ok_Ausdruck_Click(WObject*, void*) {
    // Only for the round count that the mode table gives.
    SelectScheduleTemplate();
    LoadRoundFile();
    ParseRoundFile();
    // With 8 rounds in the mode, round 7 becomes the current one before the totals are computed.
    model.currentRound = model.roundCount - 1;
    model.ComputeTeamTotals();
    ComputeStandings();
    cmdSchliessen->Show(true);
    // A count is read only for an option answered yes; otherwise the model keeps the count it had.
    if (model.printMembers)
        model.membersTeamCount = platform::TextToInt(textb_anzahl_mannen->GetText());
    if (model.printPromotedLine)
        model.promotedCount = platform::TextToInt(textb_anzahl_aufsteiger->GetText());
    if (model.printRelegatedLine)
        model.relegatedCount = platform::TextToInt(textb_anzahl_absteiger->GetText());
    // The method panel and the result text take the place of the mode block;
    // CloseFinalOutputMethod shows it again.
    HideSetupControls();
    BuildFinalResultText();
    richtext_endergebnis->SetTopmost(true);
    WWindow::SetTabCycle(
        {optb_ohne, optb_word, optb_editor, cb_drucken, cmdSchliessen, richtext_endergebnis});
    for (WWindow* control : MethodPanel(*this))
        control->Show(true);
    optb_ohne->SetFocus();
    return false;
}

void Form1::BuildFinalResultText() {
    const reports::FinalResultText text = reports::BuildFinalResultText(
        model, reports::FinalResultOptionsOf(model, reports::DifferenceFormat::Whole),
        reports::FinalResultTextLayout::MainWindow,
        model.BuildSpecialEventNote(engine::TournamentModel::NoteScope::MainWindow));
    WRichTextBox* box = richtext_endergebnis;
    box->Show(true);
    // Black as printed, so on white too: a dark desktop scheme would leave it on dark grey.
    box->SetForeColor(WColor(0, 0, 0));
    box->SetBackColor(WColor(255, 255, 255));
    box->SetFocus();
    // SetText replaces the whole box, so the previous output goes; the header comes first, then
    // the lines, then a blank line and the note.
    box->SetText(text.header + "\n");
    for (const reports::FinalResultTextLine& line : text.lines) {
        if (line.memberLine) {
            // Member lines switch the box to the font "8.Courier New" before they are appended.
            box->SetFont(WFont("8.Courier New"));
            box->AppendText(line.text);
            box->AppendText("\n");
        } else {
            box->AppendText(line.text + "\n");
        }
    }
    box->AppendText("\n" + text.note);
}

// Runs the chosen route first, then closes the panel, which resets outputMethod to None.
bool Form1::cb_drucken_Click(WObject*, void*) {
    RunOutputMethod();
    CloseFinalOutputMethod();
    return false;
}

void Form1::CloseFinalOutputMethod() {
    richtext_endergebnis->Show(false);
    for (WWindow* control : OptionPanel(*this))
        control->Show(false);
    for (WWindow* control : MethodPanel(*this))
        if (control != cb_drucken)
            control->Show(false);
    // Unticking the three routes and resetting outputMethod means the next opening starts with no
    // route chosen.
    for (WOptionButton* option : {optb_ohne, optb_word, optb_editor})
        option->SetChecked(false);
    cb_drucken->Show(false);
    for (WWindow* control : CountFields(*this))
        control->Show(false);
    ShowSetupControls();
    model.outputMethod = engine::OutputMethod::None;
}

bool Form1::cmdSchliessen_Click(WObject*, void*) {
    // The box and its text stay: the next final output writes into it again.
    richtext_endergebnis->Show(false);
    return false;
}

void Form1::ExportViaEditor() {
    CopyFinalResultText(*richtext_endergebnis);
    form5->Create(this);
}

// Opens the same window as ExportViaEditor, without copying the result text first.
bool Form1::menu_vorlageEntwickeln_Click(WObject*, void*) {
    form5->Create(this);
    return false;
}
