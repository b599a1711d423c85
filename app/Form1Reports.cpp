/*
 * Prints score cards, turn cards, intermediate results and final results, and shows a round's
 * standings in the main grid. Card printing checks the tournament name and mode, loads and parses
 * the team file and schedule template, and stops when a club name is missing. For out-and-return
 * tournaments it also asks whether to print the halves separately, and which half. The
 * intermediate-result menu fills a list of rounds. Picking one computes totals and standings,
 * hides the mode block, shows the grid and offers printing, then restores the form. Every print
 * goes through platform::PrintThroughDialog, given the tournament name and a part naming the half
 * or round.
 */
#include "app/Form1.h"

#include "engine/StandingsGridText.h"
#include "platform/forms/WMessageBox.h"
#include "platform/print/PrintThroughDialog.h"
#include "reports/FinalResult.h"
#include "reports/IntermediateResult.h"
#include "reports/ScoreCards.h"
#include "reports/TurnCards.h"
#include "windows/StandingsGrid.h"

#include <array>
#include <utility>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// Any answer but Yes counts as no.
bool AskYesNo(const WString& caption, const WString& text) {
    return WMessageBox::Message(caption, text, MessageIcon::Question, MessageButtons::YesNo) ==
           MessageAnswer::Yes;
}

using CardReport = bool (*)(WCanvas&, const engine::TournamentModel&, reports::CardHalf);

// A half printed on its own is named in its file, so the two halves never share one.
WString HalfPart(reports::CardHalf half) {
    // All yields an empty part, so a print of all cards carries only the tournament name.
    switch (half) {
    case reports::CardHalf::First:
        return "Vorrunde";
    case reports::CardHalf::Second:
        return "Rückrunde";
    default:
        return {};
    }
}

void PrintCards(WPrintDialog& dialog, CardReport report, const engine::TournamentModel& model,
                reports::CardHalf half) {
    // The report function receives the half and decides what to print for it; this only routes it
    // through the dialog.
    platform::PrintThroughDialog(dialog, [&](WCanvas& canvas) { return report(canvas, model, half); },
                                 {model.tournamentName, HalfPart(half)});
}

// The mode block, in the order it is hidden and shown.
std::array<WWindow*, 20> SetupControls(Form1& f) {
    return {f.label_7,       f.label_auss,       f.label_8,      f.label_drehen, f.label_auss_n,
            f.label_auss_z,  f.label_10,         f.label_9,      f.label_dr_j,   f.label_dr_n,
            f.checkb_auss_n, f.checkb_auss_z,    f.checkb_V_R_j, f.checkb_V_R_n, f.checkb_dr_j,
            f.checkb_dr_n,   f.textb_anzMannsch, f.rahmen_rueck, f.rahmen_auss,  f.groupb_2};
}

} // namespace

// Returns -1 when printing must not go on, 0 for all cards at once, and 1 or 2 for the first or
// second half. Without out-and-return it returns 0 and leaves half and byHalves untouched;
// otherwise it stores the answers in them. For example, "ja" to separate halves and then "nein"
// gives half 2 with byHalves true.
int Form1::ChooseCardHalf(const WString& cards, int& half, bool& byHalves) {
    if (!CheckTournamentName() || !CheckTournamentMode())
        return -1;
    LoadTeamFile();
    ParseTeamFile();
    LoadScheduleTemplate(SelectScheduleTemplate());
    ParseScheduleTemplate();
    // CheckClubNames returns the zero-based start number of the first empty club name, so team
    // entry opens at that gap.
    if (const int missing = CheckClubNames(); missing >= 0) {
        SaveAndOpenTeamEntry(missing);
        return -1;
    }
    if (!model.outAndReturn)
        return 0;
    if (!AskYesNo(cards, "Sollen die " + cards + " für die Vor- und Rückrunde getrennt ausgedruckt werden")) {
        half = 0;
        byHalves = false;
        return half;
    }
    byHalves = true;
    const bool firstHalf =
        AskYesNo("Vor- Rückrunde " + cards,
                 "Sollen die " + cards +
                     " für die Vorunde gedruckt werden\nklicken Sie  ' j a '  an\n\nWenn Sie  ' n "
                     "e i n '  anklicken, werden die " +
                     cards + " für die\nRückrunde gedruckt");
    half = firstHalf ? 1 : 2;
    return half;
}

bool Form1::menu_wertungskartenDrucken_Click(WObject*, void*) {
    switch (ChooseCardHalf("Wertungskarten", model.scoreCardHalf, model.scoreCardsByHalves)) {
    case 0:
        PrintScoreCards();
        break;
    case 1:
        PrintScoreCardsFirstHalf();
        break;
    case 2:
        PrintScoreCardsSecondHalf();
        break;
    default:
        break;
    }
    return true;
}

bool Form1::menu_kehrkartenDrucken_Click(WObject*, void*) {
    switch (ChooseCardHalf("Kehrkarten", model.turnCardHalf, model.turnCardsByHalves)) {
    case 0:
        PrintTurnCards();
        break;
    case 1:
        PrintTurnCardsFirstHalf();
        break;
    case 2:
        PrintTurnCardsSecondHalf();
        break;
    default:
        break;
    }
    return true;
}

int Form1::CheckClubNames() {
    // Only the first TeamsInUse names are checked, and only the first empty one is reported,
    // one-based: index 2 is reported as start number 3.
    const int teams = model.TeamsInUse();
    for (int i = 0; i < teams; ++i) {
        if (!model.clubNames[i].IsEmpty())
            continue;
        WMessageBox::Message("Fehlende Mannschaft ",
                             "Kein Vereinsname eingegeben bei Startnummer: " + WString::FormatInt2(i + 1),
                             MessageIcon::Exclamation, MessageButtons::Ok);
        return i;
    }
    return -1;
}

void Form1::PrintScoreCards() {
    PrintCards(*printDialog, reports::PrintScoreCards, model, reports::CardHalf::All);
}

void Form1::PrintScoreCardsFirstHalf() {
    PrintCards(*printDialog, reports::PrintScoreCards, model, reports::CardHalf::First);
}

void Form1::PrintScoreCardsSecondHalf() {
    PrintCards(*printDialog, reports::PrintScoreCards, model, reports::CardHalf::Second);
}

void Form1::PrintTurnCards() {
    PrintCards(*printDialog, reports::PrintTurnCards, model, reports::CardHalf::All);
}

void Form1::PrintTurnCardsFirstHalf() {
    PrintCards(*printDialog, reports::PrintTurnCards, model, reports::CardHalf::First);
}

void Form1::PrintTurnCardsSecondHalf() {
    PrintCards(*printDialog, reports::PrintTurnCards, model, reports::CardHalf::Second);
}

bool Form1::menu_zwischenergebnisseDrucken_Click(WObject*, void*) {
    if (!CheckTournamentName() || !CheckTournamentMode())
        return true;
    // The team file, schedule template and round file are loaded in this order before the rounds
    // are listed; the list stays visible until a round is picked.
    LoadTeamFile();
    ParseTeamFile();
    LoadScheduleTemplate(SelectScheduleTemplate());
    ParseScheduleTemplate();
    LoadRoundFile();
    ParseRoundFile();
    ClearRoundList();
    FillRoundList();
    listbox_haupt->Show(true);
    listbox_haupt->SetFocus();
    listbox_haupt->BringToTop();
    return true;
}

void Form1::FillRoundList() {
    // Adds one entry per round in use, numbered from 1, so the list index is the zero-based round.
    const int rounds = model.RoundsInUse();
    for (int i = 0; i < rounds; ++i)
        listbox_haupt->AddString("Runde" + WString::FormatInt2(i + 1));
}

bool Form1::listbox_haupt_Select(WObject*, void*) {
    const int round = listbox_haupt->GetSelectedIndex();
    // An index that engine::HoldsRound rejects ends the handler with nothing changed.
    if (!engine::HoldsRound(round))
        return false;
    model.currentRound = round;
    model.ComputeTeamTotals();
    // The setup block is hidden while the grid shows the round. It is shown again afterwards
    // whether or not the user prints, and focus returns to the organiser box.
    HideSetupControls();
    grid_hauptfenster->Show(true);
    ComputeStandings();
    if (AskYesNo("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken"))
        PrintIntermediateResult(round);
    listbox_haupt->Show(false);
    grid_hauptfenster->Show(false);
    ShowSetupControls();
    textb_ausrichter->SetFocus();
    return false;
}

void Form1::HideSetupControls() {
    for (WWindow* control : SetupControls(*this))
        control->Show(false);
}

void Form1::ShowSetupControls() {
    for (WWindow* control : SetupControls(*this))
        control->Show(true);
}

void Form1::ComputeStandings() {
    // The model computes the standings first; only then are they turned into grid text.
    model.ComputeStandings();
    WriteStandingsGrid(*grid_hauptfenster,
                       engine::StandingsGridTexts(model, engine::StandingsGridUse::MainWindowFill));
}

void Form1::PrintIntermediateResult(int round) {
    // The special-event note is built before the dialog opens and passed to the report with the
    // round, and the file part names the round.
    const WString note = model.BuildSpecialEventNote(engine::TournamentModel::NoteScope::MainWindow);
    platform::PrintThroughDialog(
        *printDialog,
        [&](WCanvas& canvas) { return reports::PrintIntermediateResult(canvas, model, round, note); },
        {model.tournamentName, platform::RoundPart(round)});
}

void Form1::PrintFinalResult() {
    const WString note = model.BuildSpecialEventNote(engine::TournamentModel::NoteScope::MainWindow);
    // The final result uses whole-number differences and has no file part beyond the tournament
    // name.
    const reports::FinalResultOptions options =
        reports::FinalResultOptionsOf(model, reports::DifferenceFormat::Whole);
    platform::PrintThroughDialog(
        *printDialog,
        [&](WCanvas& canvas) { return reports::PrintFinalResult(canvas, model, options, note); },
        {model.tournamentName, {}});
}
