#include "app/Form1.h"

#include "platform/base/DocumentFile.h"
#include "platform/base/FilePath.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/WindowRules.h"

namespace {

// Writes one data file. A path that the model could not form (the name would leave its folder)
// is empty; the failure names the file the name would have given.
void SaveDataFile(const WString& path, const WString& intendedPath, const platform::Document& buffer) {
    if (!platform::SaveDocument(path, buffer))
        windowrules::ShowSaveFailure(intendedPath);
}

} // namespace

void Form1::BuildTournamentText() {
    model.BuildTournamentText(tournamentAndTeamBuffer);
}

void Form1::SaveTournamentFile() {
    // Without a name there is no tournament file to write; the scratch copy is written all the same.
    if (!model.tournamentName.IsEmpty())
        SaveDataFile(model.TournamentFilePath(), model.IntendedPath(engine::DataFile::Tournament),
                     tournamentAndTeamBuffer);
    SaveDataFile(model.ScratchCopyPath(), model.ScratchCopyPath(), tournamentAndTeamBuffer);
    SetText(model.tournamentName);
    tournamentAndTeamBuffer.Clear();
}

void Form1::ReadHeaderFields() {
    model.organisingClub = textb_ausrichter->GetText();
    model.tournamentName = textb_turniername->GetText();
    model.tournamentDate = textb_datum->GetText();
    model.competitionLeader = textb_wettkampfleiter->GetText();
    model.referee = textb_schiri->GetText();
}

bool Form1::OpenTournamentFile() {
    tournamentAndTeamBuffer.Clear();
    openFileDialog->SetFileName(model.baseDirectory + "\\Turniere\\*.rtf");
    if (!openFileDialog->PromptOpen())
        return false;
    const WFilePath& chosen = openFileDialog->GetFileName();
    // The dialog answers with a native path, which the load takes as it stands.
    tournamentAndTeamBuffer = platform::LoadDocument(platform::ProgramPathOf(chosen.GetPath().Std()));
    model.tournamentName = chosen.GetFileName();
    SetText(model.tournamentName);
    label_1->SetText(model.tournamentName);
    model.currentRound = 1;
    return true;
}

void Form1::ParseTournamentFile() {
    const engine::TournamentFileRead read = model.ParseTournamentFile(tournamentAndTeamBuffer);
    if (read.swapInReturn)
        checkb_dr_j->SetChecked(true);
    ShowSwapGroup(read.swapInReturn);
    // Filling the boxes runs their change handlers, which may change the team count (a count above
    // 15 empties its box); the file's value is the one that stays.
    const int teamCount = model.teamCount;
    textb_ausrichter->SetText(model.organisingClub);
    textb_turniername->SetText(model.tournamentName);
    textb_datum->SetText(model.tournamentDate);
    textb_wettkampfleiter->SetText(model.competitionLeader);
    textb_schiri->SetText(model.referee);
    SetTeamCountBox(model.teamCountText);
    model.teamCount = teamCount;
    // Only the check marks: the tick flags belong to the user's clicks.
    (read.outAndReturn ? checkb_V_R_j : checkb_V_R_n)->SetChecked(true);
    if (read.byeOption == 0)
        checkb_auss_n->SetChecked(true);
    else if (read.byeOption == 2)
        checkb_auss_z->SetChecked(true);
}

void Form1::LoadTeamFile() {
    tournamentAndTeamBuffer = platform::LoadDocument(model.TeamFilePath());
}

void Form1::ParseTeamFile() {
    model.ParseTeamFile(tournamentAndTeamBuffer);
}

void Form1::SaveTeamFile() {
    model.BuildTeamText(tournamentAndTeamBuffer);
    SaveDataFile(model.TeamFilePath(), model.IntendedPath(engine::DataFile::Team), tournamentAndTeamBuffer);
    tournamentAndTeamBuffer.Clear();
}

void Form1::LoadRoundFile() {
    scheduleAndRoundBuffer = platform::LoadDocument(model.RoundFilePath());
}

void Form1::ParseRoundFile() {
    model.ParseRoundFile(scheduleAndRoundBuffer);
}

void Form1::SaveRoundFile() {
    model.BuildRoundText(resultBuffer);
    SaveDataFile(model.RoundFilePath(), model.IntendedPath(engine::DataFile::Round), resultBuffer);
    resultBuffer.Clear();
}

WString Form1::SelectScheduleTemplate() {
    return model.SelectScheduleTemplate();
}

void Form1::LoadScheduleTemplate(const WString& fileName) {
    scheduleAndRoundBuffer = platform::LoadDocument(model.ScheduleTemplatePath(fileName));
}

void Form1::ParseScheduleTemplate() {
    model.ParseScheduleTemplate(scheduleAndRoundBuffer);
}
