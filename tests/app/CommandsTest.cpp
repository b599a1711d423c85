/*
 * Drives the main window's tournament commands (new, save, open, exit, result entry, team entry,
 * the developer menu) through keys, toolbar buttons and menu items. Each test checks what the
 * window shows, what the engine model holds and which files appear below the base directory.
 * Answers to message boxes and file dialogs must be queued in script.messageAnswers and
 * script.fileAnswers before the command that shows them. The shown texts are then drained with
 * TakeMessageTexts, so each test sees only its own messages. OpenTest writes tournaments with the
 * model's own text builders, so the open command is checked against what the engine itself writes.
 * ExitTest and FailedSaveTest repeat one scenario for each dialog answer and each blocked file.
 */
#include "MainWindowTest.h"

#include "engine/TournamentModel.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"
#include "tests/NamedCase.h"
#include "windows/Form3.h"
#include "windows/Form4.h"

#include <QTest>

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using testsupport::PrintTo;

namespace fs = std::filesystem;
using engine::LaneRound;
using mainwindow::ByesGroupVisibility;
using mainwindow::kAllHidden;
using mainwindow::kAllShown;
using mainwindow::MainWindowTest;
using mainwindow::MessageText;
using mainwindow::SwapGroupVisibility;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Title and text of the save question that guards a command which discards the current tournament.
// New and open ask it only once a name is stored; exit asks it even without one.
const MessageText kSaveQuestion{"Speichern", "Wollen Sie das Turnier speichern?"};
// Refusal shown by result entry and team entry while the model holds no tournament name; the text
// is compared exactly as the window shows it.
const MessageText kNameCheck{"Turniername",
                             "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen"};

// The check marks of checkb_V_R_j, checkb_V_R_n, checkb_dr_j, checkb_dr_n, checkb_auss_n, checkb_auss_z.
std::vector<bool> CheckMarks(Form1& form) {
    std::vector<bool> marks;
    // The order matches TickFlags, so the two vectors can be compared box by box with the model's
    // flags.
    for (WCheckBox* box : {form.checkb_V_R_j, form.checkb_V_R_n, form.checkb_dr_j, form.checkb_dr_n,
                           form.checkb_auss_n, form.checkb_auss_z})
        marks.push_back(box->GetChecked());
    return marks;
}

// The six tick flags in the same order.
std::vector<bool> TickFlags(const engine::TournamentModel& model) {
    // These flags are separate from the check marks: the open tests show a file setting the marks
    // while all six flags stay false.
    return {model.outAndReturnYesTicked, model.outAndReturnNoTicked, model.swapYesTicked,
            model.swapNoTicked,          model.noByesTicked,         model.twoByesTicked};
}

// Texts of the header boxes in the order organiser, name, date, leader, referee, team count. After
// an open the count box shows the stored count with a leading space, as " 4".
std::vector<std::string> HeaderBoxes(Form1& form) {
    std::vector<std::string> texts;
    for (WTextBox* box : {form.textb_ausrichter, form.textb_turniername, form.textb_datum,
                          form.textb_wettkampfleiter, form.textb_schiri, form.textb_anzMannsch})
        texts.push_back(box->GetText().Std());
    return texts;
}

// Only a name stored through the header button makes the reset ask first. A name that was only
// typed leaves the question out, and everything below must still be cleared.
TEST_F(MainWindowTest, NewWithoutANameAsksNothingAndResetsTheWindow) {
    Form1& form = Window();
    Type(form.textb_ausrichter, "EC Alpha");
    Type(form.textb_turniername, "Herbst"); // typed, never stored
    Type(form.textb_datum, "12.01.2025");
    Type(form.textb_anzMannsch, "5");
    Click(form.checkb_V_R_n);
    Click(form.checkb_dr_j);
    ASSERT_EQ(SwapGroupVisibility(form), kAllHidden);
    ASSERT_EQ(ByesGroupVisibility(form), kAllHidden);
    // Model and view state the reset must undo: abort flag, round, entries in both bye arrays, a
    // grid cell and a list line.
    form.model.tournamentAborted = true;
    form.model.currentRound = 4;
    form.model.byeTeams1[3] = 5;
    form.model.byeTeams2[29] = 2;
    form.grid_hauptfenster->SetCellText(2, 6, "13:7");
    form.listbox_haupt->AddString("Runde 1");

    // Ctrl+N is sent while the date box has focus; it reaches the New command and not the box.
    PressControlKey(form.textb_datum, Qt::Key_N);

    EXPECT_TRUE(TakeMessageTexts().empty());
    EXPECT_EQ(HeaderBoxes(form), std::vector<std::string>(6, ""));
    EXPECT_EQ(CheckMarks(form), std::vector<bool>(6, false));
    EXPECT_EQ(TickFlags(form.model), std::vector<bool>(6, false));
    // Both question groups were hidden above; the reset shows them again.
    EXPECT_EQ(SwapGroupVisibility(form), kAllShown);
    EXPECT_EQ(ByesGroupVisibility(form), kAllShown);
    EXPECT_EQ(form.GetText(), "Neues Turnier");
    EXPECT_EQ(form.label_1->GetText(), "Neues Turnier");
    EXPECT_FALSE(form.model.tournamentAborted);
    EXPECT_FALSE(form.model.savedTournamentLoaded);
    EXPECT_EQ(form.model.currentRound, 1);
    EXPECT_EQ(form.model.tournamentName, "");
    EXPECT_EQ(form.model.teamCount, 0);
    EXPECT_EQ(form.model.byeTeams1[3], 0);
    EXPECT_EQ(form.model.byeTeams2[29], 0);
    EXPECT_EQ(form.grid_hauptfenster->GetCellText(2, 6), "");
    EXPECT_EQ(form.listbox_haupt->GetCount(), 0);
    // No scratch copy appears, because nothing was saved.
    EXPECT_FALSE(Exists("zwischen"));
}

TEST_F(MainWindowTest, NewWithANameAsksOnceAndNoWritesNothing) {
    Form1& form = Window();
    // Storing through the header writes the tournament file and the scratch copy. Both are removed
    // so the checks below see only what New writes.
    StoreTournamentThroughHeader("Herbst", "4", {form.checkb_V_R_n});
    fs::remove(Native("Turniere/Herbst.rtf"));
    fs::remove(Native("zwischen"));
    // No declines the save question; the reset still runs.
    script.messageAnswers.push_back(MessageAnswer::No);

    // Toolbar button 100 leads to the same reset as Ctrl+N, as the checks below show.
    ClickToolbarButton(100);

    ASSERT_EQ(script.shownMessages.size(), 1u);
    EXPECT_EQ(script.shownMessages[0].icon, MessageIcon::Question);
    EXPECT_EQ(script.shownMessages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{kSaveQuestion}));
    EXPECT_FALSE(Exists("Turniere/Herbst.rtf"));
    EXPECT_FALSE(Exists("zwischen"));
    EXPECT_EQ(form.model.tournamentName, "");
    EXPECT_EQ(form.textb_turniername->GetText(), "");
    EXPECT_EQ(form.GetText(), "Neues Turnier");
}

// With Yes the tournament file is rewritten from the header held in the model before the reset
// clears it.
TEST_F(MainWindowTest, NewWithANameAndYesWritesTheHeldHeader) {
    Form1& form = Window();
    StoreTournamentThroughHeader("Herbst", "4", {form.checkb_V_R_n});
    fs::remove(Native("Turniere/Herbst.rtf"));
    script.messageAnswers.push_back(MessageAnswer::Yes);

    // Menu item 1001 reaches the same command as the toolbar button and Ctrl+N.
    ChooseMenuItem(1001);

    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{kSaveQuestion}));
    // Eleven paragraphs: the count " 4", three numeric options, the name and five empty fields for
    // the header values that were never stored.
    EXPECT_EQ(Paragraphs("Turniere/Herbst.rtf"),
              (std::vector<std::string>{" 4", " 0", " 1", " 0", " 0", "Herbst", "", "", "", "", ""}));
    EXPECT_EQ(form.model.tournamentName, "");
}

// A reset must clear the stored tick flags too. Otherwise the earlier "zwei" tick would make the
// first click below look like a conflict.
TEST_F(MainWindowTest, AfterAResetNoModeBoxCountsAsTicked) {
    Form1& form = Window();
    StoreTournamentThroughHeader("Herbst", "6", {form.checkb_V_R_n, form.checkb_auss_z});
    script.messageAnswers.push_back(MessageAnswer::No);
    PressControlKey(form.textb_datum, Qt::Key_N);
    ASSERT_EQ(TakeMessageTexts(), (std::vector<MessageText>{kSaveQuestion}));

    Click(form.checkb_auss_z);
    EXPECT_TRUE(TakeMessageTexts().empty());
    EXPECT_TRUE(form.checkb_auss_z->GetChecked());
    EXPECT_TRUE(form.model.twoByesTicked);

    // Queues the Ok for the conflict error that the second bye box raises while "zwei" is ticked.
    AnswerOk();
    Click(form.checkb_auss_n);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{
                  {"Fehler Aussetzer",
                   "Bestimmen Sie eindeutig, ob mit einem oder zwei Aussetzern gespielt werden soll"}}));
}

// Save checks the name held in the model and not the name box. A typed but unconfirmed name is
// therefore refused with an exclamation icon, and focus returns to the name box.
TEST_F(MainWindowTest, SaveWithoutAStoredNameWarnsAndWritesNothing) {
    Form1& form = Window();
    Type(form.textb_turniername, "Herbst"); // not confirmed with the header button
    AnswerOk();

    PressControlKey(form.textb_datum, Qt::Key_S);

    ASSERT_EQ(script.shownMessages.size(), 1u);
    EXPECT_EQ(script.shownMessages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Turniername", "Bitte mindestens Turniername eingeben "}}));
    EXPECT_TRUE(form.textb_turniername->HasFocus());
    EXPECT_FALSE(Exists("zwischen"));
    // The team folder stays empty, so the refusal comes before any file is written.
    EXPECT_TRUE(fs::is_empty(Native("Turniere/Mannschaften")));
    EXPECT_FALSE(Exists("Turniere/Herbst.rtf"));
}

// Date and referee are only typed, so the saved header keeps the empty values of the model.
TEST_F(MainWindowTest, SaveWritesTheModelsHeaderNotTheBoxes) {
    Form1& form = Window();
    StoreTournamentThroughHeader("Herbst", "4", {form.checkb_V_R_n});
    Type(form.textb_datum, "12.01.2025");
    Type(form.textb_schiri, "Sepp Maier");
    fs::remove(Native("Turniere/Herbst.rtf"));
    fs::remove(Native("zwischen"));

    // Toolbar button 102 runs the same save as Ctrl+S.
    ClickToolbarButton(102);

    EXPECT_TRUE(TakeMessageTexts().empty());
    // The bye option is still 1: no bye box was clicked.
    const std::vector<std::string> expected{" 4", " 0", " 1", " 0", " 0", "Herbst", "", "", "", "", ""};
    EXPECT_EQ(Paragraphs("Turniere/Herbst.rtf"), expected);
    // The scratch copy "zwischen" gets the same paragraphs as the tournament file.
    EXPECT_EQ(Paragraphs("zwischen"), expected);
    EXPECT_EQ(form.GetText(), "Herbst");
}

// A tournament written by the engine: its header, its teams and the schedule template of its mode.
struct StoredTournament {
    const char* name;
    const char* fileName; // on disk, without folder and extension
    int teamCount;
    int laneCount;
    // 1 in the four-team case and 2 in the six-team case, whose file ticks "zwei" when opened.
    int byeOption;
    bool outAndReturn;
    bool swapInReturn;
    // File name below Modi, extension included.
    const char* templateFile;
    // One paragraph per value. Per round: the round number, then first shooter and opponent for
    // each lane. The six-team case adds two bye teams after the lanes.
    std::vector<const char*> templateParagraphs;
};

// Adds WriteTournament, which lays out a stored tournament on disk before a test opens it.
class OpenTest : public MainWindowTest {
  protected:
    // Fills a fresh model and lets BuildTournamentText and BuildTeamText produce the header and
    // team files, so the open command reads the engine's own format.
    void WriteTournament(const StoredTournament& t) const {
        engine::TournamentModel model;
        model.baseDirectory = WString(Base());
        model.teamCount = t.teamCount;
        model.laneCount = t.laneCount;
        model.byeOption = t.byeOption;
        model.outAndReturn = t.outAndReturn;
        model.swapInReturn = t.swapInReturn;
        model.tournamentName = t.name;
        model.tournamentDate = "12.01.2025";
        model.competitionLeader = "Hans Huber";
        model.referee = "Sepp Maier";
        model.organisingClub = "EC Bad Tölz";
        const char* const clubs[] = {"EC Alpha", "EC Beta", "EC Gamma", "EC Delta", "EC Epsilon", "EC Zeta"};
        const char* const captains[] = {"Anna", "Bert", "Cora", "Dirk", "Emil", "Frida"};
        // Start numbers are written as text "1" to teamCount. The open tests expect them back as
        // the integers 1 to teamCount.
        for (int i = 0; i < t.teamCount; ++i) {
            model.startNumberTexts[i] = WString::Format("%d", i + 1);
            model.clubNames[i] = clubs[i];
            model.captainNames[i] = captains[i];
            model.player5Names[i] = WString::Format("Spieler %d", i + 1);
        }
        platform::Document header;
        model.BuildTournamentText(header);
        Write(std::string("Turniere/") + t.fileName + ".rtf", header);
        platform::Document teams;
        model.BuildTeamText(teams);
        // The team file is keyed by the name inside the header and not by the header's file name.
        // Open must find it through the stored name.
        Write(std::string("Turniere/Mannschaften/Mannschaften_") + t.name + ".rtf", teams);
        platform::Document schedule;
        for (const char* value : t.templateParagraphs)
            schedule.Append(value);
        Write(std::string("Modi/") + t.templateFile, schedule);
    }
};

// One expected pairing: who shoots first and against whom, on a lane in a round.
struct Game {
    int round; // 0-based
    int lane;  // 0-based
    int firstShooter;
    int opponent;
};

// Four teams, out and return with swap, stored under a file name that differs from the name inside.
const StoredTournament kFourTeams{"Herbstcup",
                                  "Herbst",
                                  4,
                                  2,
                                  1,
                                  true,
                                  true,
                                  "Vier Mannschaften.rtf",
                                  {"1", "1", "1", "2", "2", "3", "4",   // round 1: 1-2, 3-4
                                   "2", "1", "1", "3", "2", "4", "2",   // round 2: 1-3, 4-2
                                   "3", "1", "4", "1", "2", "2", "3"}}; // round 3: 4-1, 2-3

// The header file is named Herbst but holds the name Herbstcup, which separates caption from model
// name.
TEST_F(OpenTest, OpenReadsHeaderModeTeamsAndScheduleOfAStoredTournament) {
    Form1& form = Window();
    WriteTournament(kFourTeams);
    // A stale bye entry that the open must clear.
    form.model.byeTeams1[5] = 3; // left from an earlier tournament
    script.fileAnswers.push_back(Native("Turniere/Herbst.rtf"));

    // Toolbar button 101 opens the file dialog queued above.
    ClickToolbarButton(101);

    EXPECT_TRUE(TakeMessageTexts().empty()) << "no save question without a stored name";
    ASSERT_EQ(script.shownFileDialogs.size(), 1u);
    // The dialog is pointed at the Turniere folder with a Windows-style path and an *.rtf filter;
    // the next check shows it is an open dialog, not a save dialog.
    EXPECT_EQ(script.shownFileDialogs[0], WString(Base() + "\\Turniere\\*.rtf"));
    EXPECT_FALSE(script.shownFileDialogSaves[0]);

    // Caption and heading keep the file's name; the model and every derived file use the stored one.
    EXPECT_EQ(form.GetText(), "Herbst");
    EXPECT_EQ(form.label_1->GetText(), "Herbst");
    EXPECT_EQ(form.model.tournamentName, "Herbstcup");
    EXPECT_EQ(HeaderBoxes(form), (std::vector<std::string>{"EC Bad Tölz", "Herbstcup", "12.01.2025",
                                                           "Hans Huber", "Sepp Maier", " 4"}));
    EXPECT_EQ(CheckMarks(form), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(TickFlags(form.model), std::vector<bool>(6, false)) << "the file sets only the check marks";
    // Out and return keeps the swap question visible, while the bye group is hidden for this file.
    EXPECT_EQ(SwapGroupVisibility(form), kAllShown);
    EXPECT_EQ(ByesGroupVisibility(form), kAllHidden);

    const engine::TournamentModel& m = form.model;
    EXPECT_TRUE(m.savedTournamentLoaded);
    EXPECT_EQ(m.teamCount, 4);
    EXPECT_EQ(m.teamCountText, " 4");
    EXPECT_EQ(m.byeOption, 1);
    EXPECT_TRUE(m.outAndReturn);
    EXPECT_TRUE(m.swapInReturn);
    // The template holds three rounds; out and return doubles them to six.
    EXPECT_EQ(m.roundCount, 6);
    EXPECT_EQ(m.laneCount, 2);
    EXPECT_EQ(m.byesPerRound, 0);
    EXPECT_EQ(m.currentRound, 1);
    // Cleared by the open, as announced where it was set.
    EXPECT_EQ(m.byeTeams1[5], 0);

    const char* const clubs[] = {"EC Alpha", "EC Beta", "EC Gamma", "EC Delta"};
    const char* const captains[] = {"Anna", "Bert", "Cora", "Dirk"};
    for (int i = 0; i < 4; ++i) {
        // Parsed from the texts "1" to "4" written by WriteTournament.
        EXPECT_EQ(m.startNumbers[i], i + 1);
        EXPECT_EQ(m.clubNames[i], clubs[i]);
        EXPECT_EQ(m.captainNames[i], captains[i]);
    }
    EXPECT_EQ(m.player5Names[3], "Spieler 4");

    // The return half repeats the first on the same lanes with the first shooter swapped.
    const Game games[] = {{0, 0, 1, 2}, {0, 1, 3, 4}, {1, 0, 1, 3}, {1, 1, 4, 2}, {2, 0, 4, 1}, {2, 1, 2, 3},
                          {3, 0, 2, 1}, {3, 1, 4, 3}, {4, 0, 3, 1}, {4, 1, 2, 4}, {5, 0, 1, 4}, {5, 1, 3, 2}};
    for (const Game& g : games) {
        EXPECT_EQ(m.firstShooters[LaneRound(g.lane, g.round)], g.firstShooter) << "round " << g.round + 1;
        EXPECT_EQ(m.opponents[LaneRound(g.lane, g.round)], g.opponent) << "round " << g.round + 1;
    }
}

// Six teams, single, two byes: only the first round is in the template.
const StoredTournament kSixTeams{"Fruehjahr",
                                 "Fruehjahr",
                                 6,
                                 3,
                                 2,
                                 false,
                                 false,
                                 "Sechs Mannschaften zwei Aussetzer.rtf",
                                 {"1", "1", "1", "2", "2", "3", "4", "3", "0", "0", "5", "6"}};

TEST_F(OpenTest, OpenAfterAStoredTournamentAsksToSaveThenLocksCountByesAndName) {
    Form1& form = Window();
    WriteTournament(kSixTeams);
    // A stored name makes the open ask the save question first. No lets it go on without writing.
    StoreTournamentThroughHeader("Alt", "5", {form.checkb_V_R_j, form.checkb_dr_j});
    script.messageAnswers.push_back(MessageAnswer::No);
    script.fileAnswers.push_back(Native("Turniere/Fruehjahr.rtf"));
    AnswerOk(5); // the locks refuse five changes below

    // Ctrl+O reaches the same open command as the toolbar button.
    PressControlKey(form.textb_datum, Qt::Key_O);

    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{kSaveQuestion}));
    EXPECT_EQ(form.GetText(), "Fruehjahr");
    EXPECT_EQ(HeaderBoxes(form), (std::vector<std::string>{"EC Bad Tölz", "Fruehjahr", "12.01.2025",
                                                           "Hans Huber", "Sepp Maier", " 6"}));
    EXPECT_EQ(CheckMarks(form), (std::vector<bool>{false, true, false, false, false, true}));
    EXPECT_EQ(TickFlags(form.model), std::vector<bool>(6, false));
    EXPECT_EQ(SwapGroupVisibility(form), kAllHidden) << "no swap in the file hides the swap question";
    EXPECT_EQ(ByesGroupVisibility(form), kAllShown);
    const engine::TournamentModel& m = form.model;
    EXPECT_EQ(m.roundCount, 7);
    EXPECT_EQ(m.laneCount, 3);
    EXPECT_EQ(m.byesPerRound, 2);
    EXPECT_EQ(m.clubNames[5], "EC Zeta");
    EXPECT_EQ(m.firstShooters[LaneRound(0, 0)], 1);
    EXPECT_EQ(m.opponents[LaneRound(0, 0)], 2);
    EXPECT_EQ(m.firstShooters[LaneRound(1, 0)], 3);
    EXPECT_EQ(m.opponents[LaneRound(1, 0)], 4);
    // The template's third lane holds 0 and 0, so it stays empty. Teams 5 and 6 land in the two
    // bye arrays for round 1.
    EXPECT_EQ(m.firstShooters[LaneRound(2, 0)], 0);
    EXPECT_EQ(m.byeTeams1[0], 5);
    EXPECT_EQ(m.byeTeams2[0], 6);
    EXPECT_EQ(m.firstShooters[LaneRound(0, 1)], 0) << "the template ends after round 1";

    const MessageText byesLocked{
        "Aussetzer", "Bei einem gespeicherten Turnier kann die Anzahl der Aussetzer nicht geändert werden"};
    // Each bye box click is refused with the same message and the stored "zwei" choice is shown
    // again. Neither byeOption nor any tick flag changes.
    Click(form.checkb_auss_z);
    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{byesLocked}));
    EXPECT_TRUE(form.checkb_auss_z->GetChecked()) << "the stored choice is shown again";
    Click(form.checkb_auss_n);
    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{byesLocked}));
    EXPECT_FALSE(form.checkb_auss_n->GetChecked());
    EXPECT_EQ(m.byeOption, 2);
    EXPECT_EQ(TickFlags(m), std::vector<bool>(6, false));

    const MessageText countLocked{
        "Anzahl Mannschaften",
        "Bei einem gespeicherten Turnier kann die Anzahl der Mannschaften nicht geändert werden"};
    // Typing into the count box is refused and the box is set back to " 6".
    Type(form.textb_anzMannsch, "8");
    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{countLocked}));
    EXPECT_EQ(form.textb_anzMannsch->GetText(), " 6");
    // A single Backspace is refused again, so each edit attempt costs one queued Ok.
    QTest::keyClick(form.textb_anzMannsch->GetWidget(), Qt::Key_Backspace);
    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{countLocked}))
        << "refused again at every attempt";
    EXPECT_EQ(form.textb_anzMannsch->GetText(), " 6");
    EXPECT_EQ(m.teamCount, 6);

    // The name box is locked the same way and keeps the opened name.
    Type(form.textb_turniername, "X");
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Turniername", "Turniername darf nicht geändert werden"}}));
    EXPECT_EQ(form.textb_turniername->GetText(), "Fruehjahr");
}

TEST_F(OpenTest, OpenOfAFileWithSixteenTeamsWarnsEmptiesTheBoxAndKeepsTheFilesCount) {
    Form1& form = Window();
    // Ten hand-written paragraphs whose count 16 is above the window's limit.
    platform::Document header;
    for (const char* value : {"16", " 8", " 0", " 0", " 0", "Gross", "", "", "", ""})
        header.Append(value);
    Write("Turniere/Gross.rtf", header);
    script.fileAnswers.push_back(Native("Turniere/Gross.rtf"));
    AnswerOk();

    // Menu item 1002 opens the file queued above.
    ChooseMenuItem(1002);

    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Fehler Anzahl Mannschaften",
                                         "Sie können Auswertungen nur bis zu15 Mannschaften machen"}}));
    EXPECT_EQ(form.textb_anzMannsch->GetText(), "");
    // The box's handler emptied the count; the file's value is set after the boxes are filled.
    EXPECT_EQ(form.model.teamCount, 16);
    EXPECT_EQ(form.model.tournamentName, "Gross");
}

TEST_F(MainWindowTest, OpenWithACancelledDialogLeavesAnEmptySavedTournament) {
    Form1& form = Window();
    Type(form.textb_turniername, "Alt"); // typed only: no save question
    Type(form.textb_anzMannsch, "8");
    // An empty file answer stands for a cancelled dialog.
    script.fileAnswers.push_back(std::nullopt);

    ChooseMenuItem(1002);

    EXPECT_TRUE(TakeMessageTexts().empty());
    ASSERT_EQ(script.shownFileDialogs.size(), 1u);
    // The boxes are emptied as if an empty file had been read.
    EXPECT_EQ(HeaderBoxes(form), std::vector<std::string>(6, ""));
    EXPECT_EQ(form.GetText(), "Neues Turnier");
    EXPECT_EQ(form.label_1->GetText(), "Neues Turnier");
    const engine::TournamentModel& m = form.model;
    // The window still counts as holding a saved tournament, so the locks stay in force.
    EXPECT_TRUE(m.savedTournamentLoaded);
    EXPECT_EQ(m.tournamentName, "");
    EXPECT_EQ(m.teamCount, 0);
    EXPECT_EQ(m.laneCount, 0);
    EXPECT_EQ(m.byeOption, 0);
    EXPECT_FALSE(m.outAndReturn);
    EXPECT_FALSE(m.swapInReturn);
    // The zeros read from the empty buffer tick "nein" and "null".
    EXPECT_EQ(CheckMarks(form), (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(SwapGroupVisibility(form), kAllHidden);
    EXPECT_EQ(ByesGroupVisibility(form), kAllHidden);

    AnswerOk();
    // Even an empty count box is locked: typing 4 is refused and the box stays empty.
    Type(form.textb_anzMannsch, "4");
    EXPECT_EQ(
        TakeMessageTexts(),
        (std::vector<MessageText>{{"Anzahl Mannschaften", "Bei einem gespeicherten Turnier kann die "
                                                          "Anzahl der Mannschaften nicht geändert werden"}}));
    EXPECT_EQ(form.textb_anzMannsch->GetText(), "");
}

// One exit answer with the outcome it must produce: whether the window stays and whether the files
// are written.
struct ExitCase {
    const char* name;
    MessageAnswer answer;
    bool windowStays;
    bool filesWritten;
};

class ExitTest : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, ExitAsksAndFollowsTheAnswer) {
    const ExitCase& c = GetParam();
    Form1& form = Window();
    StoreTournamentThroughHeader("Herbst", "4", {form.checkb_V_R_n});
    form.listbox_haupt->AddString("Runde 1");
    fs::remove(Native("Turniere/Herbst.rtf"));
    fs::remove(Native("zwischen"));
    script.messageAnswers.push_back(c.answer);

    // Menu item 1006 is exit. PumpEvents lets a close run before IsCreated is checked.
    ChooseMenuItem(1006);
    guitest::PumpEvents();

    ASSERT_EQ(script.shownMessages.size(), 1u);
    EXPECT_EQ(script.shownMessages[0].icon, MessageIcon::Question);
    // Exit offers Cancel, unlike the plain Yes/No of New.
    EXPECT_EQ(script.shownMessages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{kSaveQuestion}));
    EXPECT_EQ(form.IsCreated(), c.windowStays);
    EXPECT_EQ(Exists("Turniere/Herbst.rtf"), c.filesWritten);
    EXPECT_EQ(Exists("zwischen"), c.filesWritten);
    if (c.windowStays) {
        // The list line added above shows that Cancel keeps the window's content.
        EXPECT_EQ(form.listbox_haupt->GetCount(), 1) << "Cancel changes nothing";
    }
}

// The case names become the test names.
INSTANTIATE_TEST_SUITE_P(Answers, ExitTest,
                         ::testing::Values(ExitCase{"Cancel", MessageAnswer::Cancel, true, false},
                                           ExitCase{"No", MessageAnswer::No, false, false},
                                           ExitCase{"Yes", MessageAnswer::Yes, false, true}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// Toolbar button 103 is exit. With Yes and no stored name, only the scratch copy is written,
// holding count " 0" and an empty name.
TEST_F(MainWindowTest, ExitYesWithoutANameWritesOnlyTheScratchCopy) {
    Form1& form = Window();
    script.messageAnswers.push_back(MessageAnswer::Yes);

    ClickToolbarButton(103);
    guitest::PumpEvents();

    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{kSaveQuestion}));
    EXPECT_FALSE(form.IsCreated());
    EXPECT_EQ(Paragraphs("zwischen"),
              (std::vector<std::string>{" 0", " 0", " 1", " 0", " 0", "", "", "", "", "", ""}));
    // The empty name must not produce a tournament file named only by its extension.
    EXPECT_FALSE(Exists("Turniere/.rtf"));
}

// The abort check comes before the name check. The model holds no name here, yet the abort message
// is shown and the result form stays closed.
TEST_F(MainWindowTest, ResultEntryAfterAnAbortWarnsEvenWithoutAName) {
    Form1& form = Window();
    form.model.tournamentAborted = true;
    AnswerOk();

    // Menu item 1014 opens result entry.
    ChooseMenuItem(1014);

    EXPECT_EQ(
        TakeMessageTexts(),
        (std::vector<MessageText>{{"Info Turnierabbruch", "Es wurde ein Turnierabbruch eingegeben, Sie "
                                                          "können keine weiteren Ergebniseingaben machen"}}));
    EXPECT_FALSE(form.form3->IsCreated());
    EXPECT_FALSE(Exists("zwischen"));
}

TEST_F(MainWindowTest, ResultEntryWithoutANameRefuses) {
    Form1& form = Window();
    // Result entry checks only the name held in the model, so the typed name is refused and focus
    // moves to the name box.
    Type(form.textb_turniername, "Herbst"); // typed, not stored: result entry uses only the model
    AnswerOk();

    ChooseMenuItem(1014);

    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{kNameCheck}));
    EXPECT_TRUE(form.textb_turniername->HasFocus());
    EXPECT_FALSE(form.form3->IsCreated());
    EXPECT_FALSE(Exists("zwischen"));
}

// Result entry writes the scratch copy from the model, so the unconfirmed date is missing from it.
TEST_F(MainWindowTest, ResultEntryWritesTheScratchCopyFromTheHeldHeader) {
    Form1& form = Window();
    StoreTournamentThroughHeader("Herbst", "4", {form.checkb_V_R_n});
    fs::remove(Native("zwischen"));
    Type(form.textb_datum, "12.01.2025"); // not confirmed

    ChooseMenuItem(1014);

    EXPECT_TRUE(TakeMessageTexts().empty());
    EXPECT_EQ(Paragraphs("zwischen"),
              (std::vector<std::string>{" 4", " 0", " 1", " 0", " 0", "Herbst", "", "", "", "", ""}));
}

TEST_F(MainWindowTest, TeamEntryWithoutANameRefuses) {
    Form1& form = Window();
    Type(form.textb_anzMannsch, "4");
    AnswerOk();

    // Menu item 1016 opens team entry, which refuses without a name just as result entry does.
    ChooseMenuItem(1016);

    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{kNameCheck}));
    EXPECT_TRUE(form.textb_turniername->HasFocus());
    EXPECT_FALSE(form.form4->IsCreated());
    EXPECT_FALSE(Exists("zwischen"));
}

// Team entry first copies the header boxes into the model and then checks the mode. The name and
// referee are stored even though it refuses.
TEST_F(MainWindowTest, TeamEntryTakesTheTypedNameAndRefusesWithoutATeamCount) {
    Form1& form = Window();
    Type(form.textb_turniername, "Herbst");
    Type(form.textb_schiri, "Sepp Maier");
    AnswerOk();

    ChooseMenuItem(1016);

    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Turniermodus", "Bitte erst den Turniermodus bestimmen"}}));
    // Focus moves to the team count box, the first missing part of the mode.
    EXPECT_TRUE(form.textb_anzMannsch->HasFocus());
    EXPECT_EQ(form.model.tournamentName, "Herbst") << "the header boxes are taken first";
    EXPECT_EQ(form.model.referee, "Sepp Maier");
    EXPECT_FALSE(form.form4->IsCreated());
    EXPECT_FALSE(Exists("zwischen"));
}

// Which of the three save paths a failed-save case drives.
enum class SaveAction { HeaderButton, TeamFile, RoundFile };

// One blocked path, the action that writes through it, and the file name the warning must contain.
struct FailedSaveCase {
    const char* name;
    const char* tournamentName;
    const char* blocked;  // a folder removed, or a file replaced by a folder
    bool replaceByFolder; // false: remove the folder
    SaveAction action;
    const char* file; // the file the warning names, below the base directory
};

class FailedSaveTest : public MainWindowTest, public ::testing::WithParamInterface<FailedSaveCase> {};

// Blocks the path first, then runs the save. The warning must name the native path, and no regular
// file may appear there.
TEST_P(FailedSaveTest, AFailedSaveWarnsWithTheFilesName) {
    const FailedSaveCase& c = GetParam();
    Form1& form = Window();
    // A folder in place of a file makes the write fail; removing a folder makes every write below
    // it fail.
    if (c.replaceByFolder)
        fs::create_directories(Native(c.blocked));
    else
        fs::remove_all(Native(c.blocked));
    const MessageText failure{"Speichern",
                              "Die Datei " + Native(c.file) + " konnte nicht gespeichert werden."};

    switch (c.action) {
    case SaveAction::HeaderButton:
        Type(form.textb_turniername, c.tournamentName);
        Type(form.textb_anzMannsch, "4");
        Click(form.checkb_V_R_n);
        // Ok answers the failure warning; No declines the team question that the header save asks
        // next.
        script.messageAnswers = {MessageAnswer::Ok, MessageAnswer::No};
        Click(form.cb_ok_neuesTurnier);
        EXPECT_EQ(
            TakeMessageTexts(),
            (std::vector<MessageText>{failure, {"Mannschaften", "wollen Sie die Mannschaften eingeben?"}}));
        EXPECT_EQ(form.GetText(), WString(c.tournamentName)) << "the rest of the save goes on";
        break;
    case SaveAction::TeamFile:
        form.model.tournamentName = c.tournamentName;
        form.model.teamCount = 4;
        AnswerOk();
        // The model is set directly, so only SaveTeamFile writes and no header save runs.
        form.SaveTeamFile();
        EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{failure}));
        break;
    case SaveAction::RoundFile:
        form.model.tournamentName = c.tournamentName;
        form.model.teamCount = 4;
        form.model.laneCount = 2;
        form.model.roundCount = 3;
        AnswerOk();
        // Lanes and rounds are set so that the round file has content to write.
        form.SaveRoundFile();
        EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{failure}));
        break;
    }
    EXPECT_FALSE(fs::is_regular_file(Native(c.file)));
}

// In NameLeavesItsFolder the folder Mannschaften_Herbst is created, so the slash in the name would
// lead into a real folder. The expected failure shows the name is not used as a path.
INSTANTIATE_TEST_SUITE_P(
    Files, FailedSaveTest,
    ::testing::Values(FailedSaveCase{"TournamentFolderMissing", "Herbst", "Turniere", false,
                                     SaveAction::HeaderButton, "Turniere/Herbst.rtf"},
                      FailedSaveCase{"ScratchCopyBlocked", "Herbst", "zwischen", true,
                                     SaveAction::HeaderButton, "zwischen"},
                      // The header refuses such a name before it is stored; a name that reaches the
                      // model otherwise still writes nothing outside its folder.
                      FailedSaveCase{"NameLeavesItsFolder", "Herbst/2025",
                                     "Turniere/Mannschaften/Mannschaften_Herbst", true, SaveAction::TeamFile,
                                     "Turniere/Mannschaften/Mannschaften_Herbst/2025.rtf"},
                      FailedSaveCase{"TeamFolderMissing", "Herbst", "Turniere/Mannschaften", false,
                                     SaveAction::TeamFile, "Turniere/Mannschaften/Mannschaften_Herbst.rtf"},
                      FailedSaveCase{"RoundFolderMissing", "Herbst", "Turniere/Runden", false,
                                     SaveAction::RoundFile, "Turniere/Runden/Runden_Herbst.rtf"}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& info) { return info.param.name; });

// With the Turniere folder removed, only the tournament file fails. The scratch copy still holds
// the full header, and the team question follows the warning.
TEST_F(MainWindowTest, TheScratchCopyIsWrittenWhenOnlyTheTournamentFileFails) {
    Form1& form = Window();
    fs::remove_all(Native("Turniere"));
    script.messageAnswers = {MessageAnswer::Ok, MessageAnswer::No};
    Type(form.textb_turniername, "Herbst");
    Type(form.textb_anzMannsch, "4");
    Click(form.checkb_V_R_n);

    Click(form.cb_ok_neuesTurnier);

    EXPECT_EQ(Paragraphs("zwischen"),
              (std::vector<std::string>{" 4", " 0", " 1", " 0", " 0", "Herbst", "", "", "", "", ""}));
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Speichern", "Die Datei " + Native("Turniere/Herbst.rtf") +
                                                          " konnte nicht gespeichert werden."},
                                        {"Mannschaften", "wollen Sie die Mannschaften eingeben?"}}));
}

// Each handler returns false, leaving the event to the library's default handling. Only the Select
// handler opens a second form, and none of them shows a message.
TEST_F(MainWindowTest, TheDeveloperCommandsLeaveTheEventToTheLibrary) {
    Form1& form = Window();
    EXPECT_FALSE(form.menu_entwickeln_Select(nullptr, nullptr));
    EXPECT_TRUE(form.form2->IsCreated()) << "the template editor opened";
    EXPECT_FALSE(form.menu_modusEntwickeln_Click(nullptr, nullptr));
    EXPECT_FALSE(form.menu_vorlageEntwickeln_Click(nullptr, nullptr));
    EXPECT_TRUE(TakeMessageTexts().empty());
}

} // namespace
