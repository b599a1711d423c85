/*
 * Drives the result entry window: it loads the tournament's data files one after another into the
 * shared buffer and lets the model parse each one, then fills the round list, shows the current
 * round and writes the totals and standings grid. Each load replaces buffer, so its parse must run
 * before the next load. Selecting a round reloads and re-parses the round file and refreshes
 * totals, round display and standings. Saving writes whatever BuildRoundText last put into buffer
 * and then clears it.
 */
#include "windows/Form3.h"

#include "engine/StandingsGridText.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/StandingsGrid.h"
#include "windows/WindowRules.h"

Form3::Form3() = default;

Form3::~Form3() {
    // The window ends while the whole object still exists.
    if (IsCreated())
        Destroy();
}

void Form3::InitResultEntry() {
    ResetRoundData();
    LoadScratchCopy();
    ParseScratchCopy();
    // Rounds are counted from 0 in the model; the label shows the first round as "1. Spiel".
    model.currentRound = 0;
    SetText("Ergebnisse " + model.tournamentName);
    label_Runde->SetText("1. Spiel");
    LoadTeamFile();
    ParseTeamFile();
    // The template is chosen only after the scratch copy and the team file have been parsed into
    // the model.
    LoadScheduleTemplate(SelectScheduleTemplate());
    ParseScheduleTemplate();
    FillRoundList();
    LoadRoundFile();
    ParseRoundFile();
    // Team totals must exist before the round is shown and before the grid's sum row and standings
    // are written.
    model.ComputeTeamTotals();
    ShowRound(model.currentRound);
    SetUpStandingsGrid();
    FillTotalsGrid();
    ComputeStandings();
}

// Zeroes the byes and every team's totals and per-round points, but only for the round and team
// counts in use.
void Form3::ResetRoundData() {
    const int rounds = model.RoundsInUse();
    const int teams = model.TeamsInUse();
    for (int r = 0; r < rounds; ++r) {
        model.byeTeams1[r] = 0;
        model.byeTeams2[r] = 0;
    }
    for (int t = 0; t < teams; ++t) {
        model.totalGamePoints[t] = 0;
        model.totalPlusPoints[t] = 0;
        model.totalMinusPoints[t] = 0;
        for (int r = 0; r < rounds; ++r) {
            model.gamePoints[engine::TeamRound(t, r)] = 0;
            model.plusPoints[engine::TeamRound(t, r)] = 0;
            model.minusPoints[engine::TeamRound(t, r)] = 0;
        }
    }
}

void Form3::FillRoundList() {
    const int rounds = model.RoundsInUse();
    // %2d pads single digits: round 1 becomes "Runde 1" and round 12 "Runde12". List entry i - 1
    // stands for round index i - 1, which is why a selected index can serve as currentRound.
    for (int i = 1; i <= rounds; ++i)
        listbox_Runde->AddString(WString::Format("Runde%2d", i));
}

// These handlers do nothing and return false.
bool Form3::Form3_Cancel(WObject*, void*) {
    return false;
}

bool Form3::label_AnschiesserBahn1_Create(WObject*, void*) {
    return false;
}

bool Form3::listbox_Runde_DoubleClick(WObject*, void*) {
    return false;
}

bool Form3::grid_Ergebnisse_Click(WObject*, void*) {
    return false;
}

bool Form3::listbox_Runde_Select(WObject*, void*) {
    const int selected = listbox_Runde->GetSelectedIndex();
    // An index that HoldsRound rejects leaves the current round and the display unchanged.
    if (!engine::HoldsRound(selected))
        return false;
    model.currentRound = selected;
    // Typed but unconfirmed results of the round shown before are dropped by the reload.
    ReloadAndShowCurrentRound();
    FirstGameField()->SetFocus();
    return false;
}

// Repeats the tail of InitResultEntry without setting the grid up again.
void Form3::ReloadAndShowCurrentRound() {
    LoadRoundFile();
    ParseRoundFile();
    model.ComputeTeamTotals();
    ShowRound(model.currentRound);
    FillTotalsGrid();
    ComputeStandings();
}

bool Form3::cb_abbrechen_Erg_Click(WObject*, void*) {
    Close();
    return false;
}

// The help shown for the given controls depends on the context number and on the base directory of
// the model.
void Form3::RequestContextHelp(std::initializer_list<WWindow*> controls, int contextId) {
    windowrules::ShowContextHelp(*this, model.baseDirectory, contextId, controls);
}

bool Form3::ID_Form3_popup_erg_anschiesser_Direkthilfe(WObject*, void*) {
    // Context 42 covers all fourteen first-shooter fields, while context 43 below names only the
    // first lane's opponent field.
    RequestContextHelp({text_ergebnis_AnschBahn1, text_ergebnis_AnschBahn2, text_ergebnis_AnschBahn3,
                        text_ergebnis_AnschBahn4, text_ergebnis_AnschBahn5, text_ergebnis_AnschBahn6,
                        text_ergebnis_AnschBahn7, text_ergebnis_AnschBahn8, text_ergebnis_AnschBahn9,
                        text_ergebnis_AnschBahn10, text_ergebnis_AnschBahn11, text_ergebnis_AnschBahn12,
                        text_ergebnis_AnschBahn13, text_ergebnis_AnschBahn14},
                       42);
    return false;
}

bool Form3::ID_Form3_popup_erg_gegner_Direkthilfe(WObject*, void*) {
    RequestContextHelp({text_ergebnis_GegnerBahn1}, 43);
    return false;
}

bool Form3::ID_Form3_popup_list_erg_Direkthilfe(WObject*, void*) {
    RequestContextHelp({listbox_Runde}, 44);
    return false;
}

bool Form3::ID_Form3_popup_ok_Ergebnisse_Direkthilfe(WObject*, void*) {
    RequestContextHelp({cb_ok_Ergebnisse}, 45);
    return false;
}

bool Form3::ID_Form3_popup_erbebn_abbr_Direkthilfe(WObject*, void*) {
    RequestContextHelp({cb_abbrechen_Erg}, 46);
    return false;
}

// Each loader replaces buffer with the file named by the model; the matching parser reads it from
// there.
void Form3::LoadScratchCopy() {
    buffer = platform::LoadDocument(model.ScratchCopyPath());
}

void Form3::ParseScratchCopy() {
    model.ParseScratchCopy(buffer);
}

void Form3::LoadTeamFile() {
    buffer = platform::LoadDocument(model.TeamFilePath());
}

void Form3::ParseTeamFile() {
    model.ParseTeamFile(buffer);
}

WString Form3::SelectScheduleTemplate() {
    return model.SelectScheduleTemplate();
}

void Form3::LoadScheduleTemplate(const WString& fileName) {
    buffer = platform::LoadDocument(model.ScheduleTemplatePath(fileName));
}

void Form3::ParseScheduleTemplate() {
    model.ParseScheduleTemplate(buffer);
}

void Form3::LoadRoundFile() {
    buffer = platform::LoadDocument(model.RoundFilePath());
}

void Form3::ParseRoundFile() {
    model.ParseRoundFile(buffer);
}

// Fills buffer with the round text that SaveRoundFile writes.
void Form3::BuildRoundText() {
    model.BuildRoundText(buffer);
}

void Form3::SaveRoundFile() {
    const bool saved = platform::SaveDocument(model.RoundFilePath(), buffer);
    // The buffer is cleared whether or not the save worked, so each save needs a fresh
    // BuildRoundText first.
    buffer.Clear();
    if (!saved) {
        // A name that the model refused still names the file the user expects.
        windowrules::ShowSaveFailure(model.IntendedPath(engine::DataFile::Round));
    }
}

void Form3::SetUpStandingsGrid() {
    WriteStandingsGrid(*grid_Ergebnisse,
                       engine::StandingsGridTexts(model, engine::StandingsGridUse::ResultWindowSetUp));
}

// Only non-empty sum cells are written; the other cells of that row keep their text.
void Form3::FillTotalsGrid() {
    const engine::TotalsSumRow sum = engine::BuildTotalsSumRow(model);
    for (int column = 0; column < engine::kStandingsColumns; ++column)
        if (!sum.cells[column].IsEmpty())
            grid_Ergebnisse->SetCellText(sum.row, column, sum.cells[column]);
}

// The model ranks the teams first, and only then is the grid filled from that ranking.
void Form3::ComputeStandings() {
    model.ComputeStandings();
    FillStandingsGrid();
}

void Form3::FillStandingsGrid() {
    WriteStandingsGrid(*grid_Ergebnisse,
                       engine::StandingsGridTexts(model, engine::StandingsGridUse::ResultWindowFill));
}
