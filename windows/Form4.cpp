/*
 * Team entry window: it loads the tournament's scratch copy for the team count and name, then the
 * team file, and shows the teams in a list and a grid. The user types one team at a time under its
 * start number. Ok stores the fields into the model's team arrays, refreshes grid and list and
 * prepares the next start number, while the save button writes all teams back to the team file and
 * closes the window. inputBuffer carries each file to its parser; outputBuffer carries the team
 * text to the save.
 */
#include "windows/Form4.h"

#include "platform/base/DocumentFile.h"
#include "platform/base/RunTime.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFont.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/WindowRules.h"

using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// The name boxes, their limits in characters and their warnings. The start number has no check.
struct NameLength {
    // A pointer to the box member of the base class, so the table can be constant and is matched
    // against the form at check time.
    WTextBox* __Form4_Base::*box;
    int limit;
    const char* caption;
    const char* text;
};
constexpr const char* kPlayerCaption = "Länge Spieler";
constexpr const char* kPlayerText = "Der Name des Spielers darf nur 20 Zeichen lang sein";
constexpr NameLength kNameLengths[] = {
    {&__Form4_Base::textb_vereinsname, 20, "Länge Vereinsname",
     "Der Vereinsname darf nur 20 Zeichen lang sein"},
    {&__Form4_Base::textb_spielfuehrer, 25, "Länge Spielführer",
     "Der Name des Spielführers darf nur 25 Zeichen lang sein"},
    {&__Form4_Base::textb_spieler2, 20, kPlayerCaption, kPlayerText},
    {&__Form4_Base::textb_spieler3, 20, kPlayerCaption, kPlayerText},
    {&__Form4_Base::textb_spieler4, 20, kPlayerCaption, kPlayerText},
    {&__Form4_Base::textb_spieler5, 20, kPlayerCaption, kPlayerText},
};

// Finds the rule whose member is this box and checks the box against its limit; a null box matches
// none.
void CheckNameLength(const Form4& form, WTextBox* box) {
    for (const NameLength& rule : kNameLengths)
        if (box != nullptr && form.*rule.box == box)
            windowrules::CheckLength(box, rule.limit, rule.caption, rule.text);
}

} // namespace

Form4::Form4() = default;
Form4::~Form4() = default;

void Form4::InitTeamEntry() {
    LoadScratchCopy();
    // Only the team count (paragraph 0, kept within the arrays) and the name (paragraph 5) matter
    // here; the call empties the buffer.
    model.ParseScratchCopy(inputBuffer);
    // The team file goes straight into inputBuffer for ParseTeamFile.
    inputBuffer = platform::LoadDocument(model.TeamFilePath());
    ParseTeamFile();
    FillTeamList();
    FillTeamGrid();
    // An opening team index outside the tournament falls back to the first team.
    const int team = model.IsTeamIndex(openingTeam) ? openingTeam : 0;
    ShowTeam(team);
    // The start number field shows the team's position, not its stored text: team index 2 shows
    // "3".
    textb_startnummer->SetText(WString::Format("%d", team + 1));
    textb_vereinsname->SetFocus();
}

bool Form4::CreateOnTeam(WWindow* parent, int teamIndex) {
    // openingTeam holds the index only while Create runs and goes back to 0 afterwards, so any
    // later opening starts at the first team unless given one.
    openingTeam = teamIndex;
    const bool created = Create(parent);
    openingTeam = 0;
    return created;
}

void Form4::LoadScratchCopy() {
    inputBuffer = platform::LoadDocument(model.ScratchCopyPath());
}

void Form4::ParseTeamFile() {
    if (Richtextbox_turnierdaten != nullptr)
        Richtextbox_turnierdaten->SetFont(WFont("2."));
    // The model reads the team arrays from the text loaded into inputBuffer.
    model.ParseTeamFile(inputBuffer);
}

void Form4::FillTeamList() {
    listenfeld_mannsch->RemoveAll();
    const int teams = model.TeamsInUse();
    // The list index equals the team index, which listenfeld_mannsch_Select relies on when it
    // shows the chosen team.
    for (int i = 0; i < teams; ++i)
        listenfeld_mannsch->AddString(model.clubNames[i]);
}

void Form4::FillTeamGrid() {
    static const char* const kTitles[] = {"Startnr.",   "Vereinsname", "Spielführer", "2. Spieler",
                                          "3. Spieler", "4. Spieler",  "5. Spieler"};
    // Only the first two columns get a width; the others keep the grid's default.
    grid_mannsch->SetColumnWidth(0, 50);
    grid_mannsch->SetColumnWidth(1, 120);
    for (int column = 0; column < 7; ++column)
        grid_mannsch->SetColumnTitle(column, kTitles[column]);
    const int teams = model.TeamsInUse();
    // One row per team in use, indexed from 0 like the model's arrays.
    for (int i = 0; i < teams; ++i) {
        grid_mannsch->SetCellText(i, 0, model.startNumberTexts[i]);
        grid_mannsch->SetCellText(i, 1, model.clubNames[i]);
        grid_mannsch->SetCellText(i, 2, model.captainNames[i]);
        grid_mannsch->SetCellText(i, 3, model.player2Names[i]);
        grid_mannsch->SetCellText(i, 4, model.player3Names[i]);
        grid_mannsch->SetCellText(i, 5, model.player4Names[i]);
        grid_mannsch->SetCellText(i, 6, model.player5Names[i]);
    }
}

void Form4::ShowTeam(int teamIndex) {
    // An index outside the teams in use leaves the fields unchanged.
    if (!model.IsTeamIndex(teamIndex))
        return;
    textb_startnummer->SetText(model.startNumberTexts[teamIndex]);
    textb_vereinsname->SetText(model.clubNames[teamIndex]);
    textb_spielfuehrer->SetText(model.captainNames[teamIndex]);
    textb_spieler2->SetText(model.player2Names[teamIndex]);
    textb_spieler3->SetText(model.player3Names[teamIndex]);
    textb_spieler4->SetText(model.player4Names[teamIndex]);
    textb_spieler5->SetText(model.player5Names[teamIndex]);
}

int Form4::StoreTeam() {
    const WString typed = textb_startnummer->GetText();
    // A text naming no team of this tournament gives -1 and stores nothing.
    const int index = model.TeamIndexFromText(typed);
    if (index < 0)
        return -1;
    // The number is derived from the index, while the text is kept as typed.
    model.startNumbers[index] = index + 1;
    model.startNumberTexts[index] = typed;
    model.clubNames[index] = textb_vereinsname->GetText();
    model.captainNames[index] = textb_spielfuehrer->GetText();
    model.player2Names[index] = textb_spieler2->GetText();
    model.player3Names[index] = textb_spieler3->GetText();
    model.player4Names[index] = textb_spieler4->GetText();
    model.player5Names[index] = textb_spieler5->GetText();
    return index;
}

void Form4::AdvanceTeamEntry(int startNumber) {
    // startNumber is the start number of the team just stored: with 8 teams, storing team 8 moves
    // focus to the save button, while storing team 3 prepares number 4 with empty fields.
    if (startNumber + 1 > model.teamCount) {
        cb_Mannschaften_speichern->SetFocus();
        return;
    }
    textb_startnummer->SetText(WString::Format("%d", startNumber + 1));
    textb_vereinsname->Clear();
    textb_spielfuehrer->Clear();
    textb_spieler2->Clear();
    textb_spieler3->Clear();
    textb_spieler4->Clear();
    textb_spieler5->Clear();
    textb_vereinsname->SetFocus();
}

bool Form4::cb_okMannschaften_Click(WObject*, void*) {
    // Only a start number of a team of this tournament may be stored: any other would be kept in
    // memory where neither the list, the grid nor the file shows it.
    if (model.TeamIndexFromText(textb_startnummer->GetText()) < 0) {
        WMessageBox::FormattedMessage("Startnummer", MessageIcon::Exclamation, MessageButtons::Ok,
                                      "Bitte eine Startnummer von 1 bis %d eingeben.", model.teamCount);
        textb_startnummer->SetFocus();
        return false;
    }
    // StoreTeam reads the start number again; it cannot fail here after the check above.
    const int index = StoreTeam();
    FillTeamGrid();
    AdvanceTeamEntry(index + 1);
    // The list is refilled so a new or renamed club shows at once.
    FillTeamList();
    return false;
}

bool Form4::listenfeld_mannsch_Select(WObject*, void*) {
    ShowTeam(listenfeld_mannsch->GetSelectedIndex());
    textb_startnummer->SetFocus();
    return false;
}

void Form4::BuildTeamText() {
    model.BuildTeamText(outputBuffer);
}

bool Form4::cb_Mannschaften_speichern_Click(WObject*, void*) {
    BuildTeamText();
    const bool saved = platform::SaveDocument(model.TeamFilePath(), outputBuffer);
    // The buffer is emptied whether or not the save worked, so a retry builds the text afresh.
    outputBuffer.Clear();
    if (!saved) {
        // The window stays open so that the entries are not lost.
        // A name that the model refused still names the file the user expects.
        windowrules::ShowSaveFailure(model.IntendedPath(engine::DataFile::Team));
        return false;
    }
    Close();
    return false;
}

bool Form4::cb_abbrechen_Click(WObject*, void*) {
    Close();
    return false;
}

bool Form4::textb_vereinsname_Change(WObject*, void*) {
    CheckNameLength(*this, textb_vereinsname);
    return false;
}

bool Form4::textb_spielfuehrer_Change(WObject*, void*) {
    CheckNameLength(*this, textb_spielfuehrer);
    return false;
}

bool Form4::textb_spieler2_Update(WObject*, void*) {
    CheckNameLength(*this, textb_spieler2);
    return false;
}

bool Form4::textb_spieler3_Change(WObject*, void*) {
    CheckNameLength(*this, textb_spieler3);
    return false;
}

bool Form4::textb_spieler4_Change(WObject*, void*) {
    CheckNameLength(*this, textb_spieler4);
    return false;
}

bool Form4::textb_spieler5_Change(WObject*, void*) {
    CheckNameLength(*this, textb_spieler5);
    return false;
}

// Each help handler below passes its own context number and the controls the help is for.
void Form4::ShowContextHelp(int contextId, std::initializer_list<WWindow*> controls) {
    windowrules::ShowContextHelp(*this, model.baseDirectory, contextId, controls);
}

bool Form4::ID_Form4_popup_startnummer_Direkthilfe(WObject*, void*) {
    ShowContextHelp(34, {textb_startnummer});
    return false;
}

bool Form4::ID_Form4_popup_vereinsname_Direkthilfe(WObject*, void*) {
    ShowContextHelp(35, {textb_vereinsname});
    return false;
}

bool Form4::ID_Form4_popup_spielfuehrer_Direkthilfe(WObject*, void*) {
    ShowContextHelp(36, {textb_spielfuehrer});
    return false;
}

bool Form4::ID_Form4_popup_spieler_Direkthilfe(WObject*, void*) {
    // One context number covers all four player boxes.
    ShowContextHelp(37, {textb_spieler2, textb_spieler3, textb_spieler4, textb_spieler5});
    return false;
}

bool Form4::ID_Form4_popup_list_mannsch_Direkthilfe(WObject*, void*) {
    ShowContextHelp(38, {listenfeld_mannsch});
    return false;
}

bool Form4::ID_Form4_popup_ok_mannsch_Direkthilfe(WObject*, void*) {
    ShowContextHelp(39, {cb_okMannschaften});
    return false;
}

bool Form4::ID_Form4_popup_ok_mannsch_sp_Direkthilfe(WObject*, void*) {
    ShowContextHelp(40, {cb_Mannschaften_speichern});
    return false;
}

bool Form4::ID_Form4_popup_mannsch_abbr_Direkthilfe(WObject*, void*) {
    ShowContextHelp(41, {cb_abbrechen});
    return false;
}
