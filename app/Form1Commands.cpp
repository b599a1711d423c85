#include "app/Form1.h"

#include "engine/ModeTable.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/Form3.h"

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

const char* const kNewTournamentCaption = "Neues Turnier";
const char* const kSaveQuestionCaption = "Speichern";
const char* const kSaveQuestion = "Wollen Sie das Turnier speichern?";

// The grid rows and columns that a reset empties: every round, every column of the standings.
constexpr int kGridRows = 30;
constexpr int kGridColumns = 7;

void Warn(const WString& caption, const WString& text) {
    WMessageBox::Message(caption, text, MessageIcon::Exclamation, MessageButtons::Ok);
}

} // namespace

bool Form1::menu_neuesTurnier_Click(WObject*, void*) {
    model.teamCountChangeCount = 0;
    model.savedTournamentLoaded = false;
    model.nameChangeExpected = 1;
    NewTournament();
    return true;
}

bool Form1::menu_turnierOeffnen_Click(WObject*, void*) {
    model.savedTournamentLoaded = true;
    model.teamCountChangeCount = 0;
    model.nameChangeExpected = 1;
    NewTournament();
    // The reset's emptying of the name box used up the first permission; filling it from the file
    // needs another.
    model.nameChangeExpected = 1;
    // A cancelled dialog leaves the buffer empty, and the steps below then read an empty tournament.
    OpenTournamentFile();
    ParseTournamentFile();
    LoadTeamFile();
    ParseTeamFile();
    const WString templateName = SelectScheduleTemplate();
    LoadScheduleTemplate(templateName);
    ParseScheduleTemplate();
    // A mode without a schedule has no rounds: the counts of the tournament open before must not
    // reach this one's reports. The lane count is the file's own.
    if (templateName.IsEmpty()) {
        model.roundCount = 0;
        model.byesPerRound = 0;
    }
    return true;
}

bool Form1::menu_speichern_Click(WObject*, void*) {
    // What is written is what the model holds: the header's OK copies the boxes into it.
    if (model.tournamentName.IsEmpty()) {
        Warn("Turniername", "Bitte mindestens Turniername eingeben ");
        textb_turniername->SetFocus();
        return true;
    }
    BuildTournamentText();
    SaveTournamentFile();
    return true;
}

bool Form1::menu_beenden_Click(WObject*, void*) {
    const MessageAnswer answer = WMessageBox::Message(kSaveQuestionCaption, kSaveQuestion,
                                                      MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return true;
    if (answer == MessageAnswer::Yes) {
        BuildTournamentText();
        SaveTournamentFile();
    }
    ClearRoundList();
    Close();
    return true;
}

bool Form1::menu_ergebnisseEingebenUndAendern_Click(WObject*, void*) {
    // An aborted tournament takes no more results; this holds even before a name is set.
    if (model.tournamentAborted) {
        ShowWarning(23);
        return true;
    }
    if (!CheckTournamentName() || !CheckTournamentMode())
        return true;
    // The result entry window reads the header from the scratch copy when it opens.
    BuildTournamentText();
    SaveTournamentFile();
    // An open window is kept as it is.
    form3->Create(this);
    return true;
}

bool Form1::menu_mannschaftenEingebenUndAendern_Click(WObject*, void*) {
    if (!CheckNameInBox())
        return true;
    ReadHeaderFields();
    if (!CheckTournamentName())
        return true;
    if (model.teamCount >= 1) {
        SaveAndOpenTeamEntry();
        return true;
    }
    ShowNoModeWarning();
    return true;
}

bool Form1::toolb_1_neuesTurnier_Click(WObject* source, void* eventData) {
    return menu_neuesTurnier_Click(source, eventData);
}

bool Form1::toolb_1_turnierOeffnen_Click(WObject* source, void* eventData) {
    return menu_turnierOeffnen_Click(source, eventData);
}

bool Form1::toolb_1_speichern_Click(WObject* source, void* eventData) {
    return menu_speichern_Click(source, eventData);
}

bool Form1::toolb_1_beenden_Click(WObject* source, void* eventData) {
    return menu_beenden_Click(source, eventData);
}

void Form1::NewTournament() {
    if (!model.tournamentName.IsEmpty()) {
        const MessageAnswer answer = WMessageBox::Message(kSaveQuestionCaption, kSaveQuestion,
                                                          MessageIcon::Question, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes) {
            BuildTournamentText();
            SaveTournamentFile();
        }
    }
    ClearRoundList();
    CloseTournamentPanels();
    ResetTournament();
    model.currentRound = 1;
    label_1->SetText(kNewTournamentCaption);
    model.tournamentName = WString();
}

void Form1::ResetTournament() {
    model.tournamentAborted = false;
    SetText(kNewTournamentCaption);
    // Each emptying runs the box's change handling; the name box lets it pass while a new or open
    // command expects it.
    for (WTextBox* box :
         {textb_ausrichter, textb_turniername, textb_datum, textb_wettkampfleiter, textb_schiri})
        box->SetText(WString());
    SetTeamCountBox(WString());
    tournamentAndTeamBuffer.Clear();
    scheduleAndRoundBuffer.Clear();
    Richtextbox_turnier->SetText(WString());
    Richtextbox_Haupt_Modus->SetText(WString());
    for (WCheckBox* box :
         {checkb_V_R_j, checkb_V_R_n, checkb_dr_j, checkb_dr_n, checkb_auss_n, checkb_auss_z})
        box->SetChecked(false);
    model.outAndReturnYesTicked = false;
    model.outAndReturnNoTicked = false;
    model.swapYesTicked = false;
    model.swapNoTicked = false;
    model.noByesTicked = false;
    model.twoByesTicked = false;
    ShowSwapGroup(true);
    ShowByesGroup(true);
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            grid_hauptfenster->SetCellText(row, column, WString());
    // No team sits out until a schedule with byes is read.
    model.ClearByeTeams();
}

bool Form1::CheckTournamentName() {
    if (!model.tournamentName.IsEmpty())
        return true;
    Warn("Turniername", "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen");
    textb_turniername->SetFocus();
    return false;
}

bool Form1::CheckTournamentMode() {
    if (engine::FindMode(model.teamCount, model.outAndReturn, model.byeOption) != nullptr)
        return true;
    ShowNoModeWarning();
    return false;
}

void Form1::ShowNoModeWarning() {
    Warn("Turniermodus", "Bitte erst den Turniermodus bestimmen");
    CloseTournamentPanels();
    textb_anzMannsch->SetFocus();
}

void Form1::CloseTournamentPanels() {
    CloseSpecialEventPanel();
    CloseFinalOutputOptions();
    // The method panel hides the header; closed as its "ok" closes it, but with nothing output.
    if (cb_drucken->IsVisible())
        CloseFinalOutputMethod();
}

void Form1::ClearRoundList() {
    listbox_haupt->RemoveAll();
}
