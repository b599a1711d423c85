#include "LayoutCheck.h"
#include "ProgramFixture.h"
#include "ResultEntryTestSupport.h"
#include "TournamentDays.h"
#include "tests/app/MainWindowInput.h"
#include "tests/platform/print/PdfTools.h"

#include "app/Form1.h"
#include "app/Program.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"
#include "windows/Form4.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace resulttest;
using platform::MessageAnswer;
namespace fs = std::filesystem;

constexpr int kNewTournamentCommand = 1001; // "&Neues Turnier"
constexpr int kFinalOutputCommand = 1012;   // "&Siegerliste ausgeben"
constexpr int kResultEntryCommand = 1014;   // "Ergebnisse &eingeben und ändern"
constexpr int kNonAppearanceCommand = 1018;
constexpr int kDisqualificationCommand = 1019;
constexpr int kAbortCommand = 1020;
constexpr int kDeductionCommand = 1021;

const char* const kCloseResultEntryFirst = "Bitte schließen Sie zuerst die Ergebniseingabe.";
const char* const kAbortDoneCaption = "Hinweis Turnierabbruch";
const char* const kAbortDone = "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie können "
                               "jetzt die Endergebnisse ausgeben.";

using Message = std::pair<std::string, std::string>;

class ProgramDay : public programtest::ProgramInBaseDirectory {
  protected:
    static void ChooseMenuItem(int commandId) { maininput::ChooseMenuItem(MainForm().menu_1, commandId); }

    // Captions and texts of the messages shown so far; clears the record.
    std::vector<Message> TakeMessages() {
        std::vector<Message> shown;
        for (const platform::ShownMessage& message : automation.shownMessages)
            shown.emplace_back(message.caption.Std(), message.text.Std());
        automation.shownMessages.clear();
        return shown;
    }

    // The header of a tournament typed and stored, the team question answered as given.
    void StoreHeader(const std::string& name, const std::string& teamCount,
                     std::initializer_list<WWindow*> boxes, MessageAnswer enterTeams) {
        Form1& main = MainForm();
        TypeInto(main.textb_turniername, name);
        TypeInto(main.textb_anzMannsch, teamCount);
        for (WWindow* box : boxes)
            Click(box);
        automation.messageAnswers = {enterTeams};
        Click(main.cb_ok_neuesTurnier);
        ASSERT_EQ(TakeMessages(),
                  (std::vector<Message>{{"Mannschaften", "wollen Sie die Mannschaften eingeben?"}}));
    }

    // "Wintercup" with the seven clubs: the header with the given mode boxes, then the teams typed one
    // after the other under the proposed start numbers (with captain "Kapitaen <club>" when asked)
    // and saved.
    void EnterSevenTeams(std::initializer_list<WWindow*> modeBoxes, bool captains = false) {
        Form1& main = MainForm();
        StoreHeader("Wintercup", "7", modeBoxes, MessageAnswer::Yes);
        Form4* teams = main.form4;
        ASSERT_TRUE(teams != nullptr && teams->IsCreated());
        ASSERT_TRUE(guitest::Activate(teams->GetWidget()));
        for (const std::string& club : SevenClubs()) {
            TypeInto(teams->textb_vereinsname, club);
            if (captains)
                TypeInto(teams->textb_spielfuehrer, "Kapitaen " + club);
            Click(teams->cb_okMannschaften);
        }
        Click(teams->cb_Mannschaften_speichern);
        guitest::PumpEvents();
        ASSERT_FALSE(teams->IsCreated());
        EXPECT_TRUE(TakeMessages().empty());
        ASSERT_TRUE(guitest::Activate(main.GetWidget()));
    }

    // A finished tournament of another mode, then "Neues Turnier" without saving it again: the new
    // tournament starts on what the old one left in the model.
    void PlayAnEarlierTournament(const std::string& teamCount, WWindow* byeBox) {
        Form1& main = MainForm();
        StoreHeader("Vorrunde", teamCount, {byeBox, main.checkb_V_R_n}, MessageAnswer::No);
        automation.messageAnswers = {MessageAnswer::No};
        ChooseMenuItem(kNewTournamentCommand);
        ASSERT_EQ(TakeMessages(), (std::vector<Message>{{"Speichern", "Wollen Sie das Turnier speichern?"}}));
        ASSERT_EQ(main.textb_turniername->GetText(), "");
    }

    // Opens the result entry window from the main window's menu.
    void OpenResultEntry() {
        ASSERT_TRUE(guitest::Activate(MainForm().GetWidget()));
        ChooseMenuItem(kResultEntryCommand);
        form = MainForm().form3;
        ASSERT_TRUE(form != nullptr && form->IsCreated());
        ASSERT_TRUE(guitest::Activate(form->GetWidget()));
    }

    // Rounds 1 to `rounds` of the seven-team day typed in; after the last of them the window is
    // closed (No to the next round) or stays on the next round.
    void PlayFirstRounds(int rounds, bool closeAfterwards) {
        for (int index = 0; index < rounds; ++index) {
            const bool last = index + 1 == rounds;
            automation.messageAnswers = {MessageAnswer::No,
                                         last && closeAfterwards ? MessageAnswer::No : MessageAnswer::Yes};
            PlayRound(SevenClubs(), kSevenTeamDay[index], index);
        }
        std::vector<Message> expected;
        for (int index = 0; index < rounds; ++index) {
            expected.emplace_back("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken");
            expected.emplace_back("Nächste Runde", "Wollen Sie die nächste Runde eingeben");
        }
        EXPECT_EQ(TakeMessages(), expected);
        if (closeAfterwards) {
            EXPECT_TRUE(WaitUntilClosed());
        }
    }

    // Opens a special event's panel from the menu and types into the box that has the focus.
    void EnterSpecialEvent(int command, WTextBox* box, const std::string& text) {
        ASSERT_TRUE(guitest::Activate(MainForm().GetWidget()));
        ChooseMenuItem(command);
        ASSERT_TRUE(box->HasFocus());
        QTest::keyClicks(box->GetWidget(), QString::fromStdString(text));
        ASSERT_EQ(box->GetText(), WString(text)) << "an old text is selected and typed over";
    }

    std::vector<std::string> ClubNamesOnDisk() const {
        const platform::Document teams = platform::LoadDocument(
            WString((base / "Turniere/Mannschaften/Mannschaften_Wintercup.rtf").string()));
        std::vector<std::string> names;
        for (int t = 0; t < 7; ++t)
            names.push_back(teams.Line(7 * t + 1).Std());
        return names;
    }

    // The standings the round-results file gives after its last round, as the final result ranks them.
    static std::vector<std::vector<int>> FinalStandingsOf(const std::vector<std::string>& paragraphs,
                                                          int rounds) {
        engine::TournamentModel model;
        model.teamCount = 7;
        model.laneCount = 3;
        model.roundCount = rounds;
        std::vector<std::string> lines = paragraphs;
        platform::Document document(std::move(lines));
        model.ParseRoundFile(document);
        for (int t = 0; t < 7; ++t)
            model.startNumbers[t] = t + 1;
        model.currentRound = rounds - 1;
        model.ComputeTeamTotals();
        model.ComputeStandings();
        std::vector<std::vector<int>> rows;
        for (int p = 0; p < 7; ++p)
            rows.push_back({model.rankedStartNumbers[p], model.rankedGamePoints[p],
                            static_cast<int>(model.rankedPlusPoints[p]),
                            static_cast<int>(model.rankedMinusPoints[p])});
        return rows;
    }
};

TEST_F(ProgramDay, ANewUserSetsUpSevenTeamsAndTypesEveryRound) {
    Form1& main = MainForm();
    const std::vector<std::string> clubs = SevenClubs();

    // The header: name, seven teams, no return round; OK offers the team entry, and the teams are
    // typed one after the other under the proposed start numbers, then saved.
    EnterSevenTeams({main.checkb_V_R_n});

    // The results, round by round.
    OpenResultEntry();
    EXPECT_EQ(form->GetText(), "Ergebnisse Wintercup");
    EXPECT_EQ(form->model.baseDirectory, WString(base.string()));

    PlayDay(clubs, kSevenTeamDay, MessageAnswer::Yes,
            {MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});

    EXPECT_EQ(MessageTexts(), ExpectedQuestionsWithFinalOutput(7));
    EXPECT_EQ(RoundFileParagraphs(),
              RoundFileDocument(7, 3, 7, ScoresOf(kSevenTeamDay), kSevenTeamPoints).Paragraphs());
    ASSERT_TRUE(form->IsCreated());
    ExpectStandings(kSevenTeamStandings, kSevenTeamSum);

    ClickCancel();
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_TRUE(main.IsCreated()) << "the main window stays";
}

// Header and mode of 8 teams without byes, the teams typed in, everything saved; then the program
// starts again and opens the tournament: header, mode boxes, locks and teams as entered.
TEST_F(ProgramDay, ANewUserEntersEightTeamsAndOpensTheTournamentAgain) {
    const std::vector<std::string> clubs = {"EC Oberdorf",  "ESV Unterau",  "SC Muehlbach",  "EV Seeheim",
                                            "TSV Bergzell", "EC Waldkirch", "ESC Hofstaett", "SV Kleinried"};
    {
        Form1& main = MainForm();
        TypeInto(main.textb_ausrichter, "EV Seeheim");
        TypeInto(main.textb_turniername, "Herbstcup");
        TypeInto(main.textb_datum, "12.10.2026");
        TypeInto(main.textb_wettkampfleiter, "Josef Huber");
        TypeInto(main.textb_schiri, "Anna Gruber");
        TypeInto(main.textb_anzMannsch, "8");
        Click(main.checkb_auss_n);
        Click(main.checkb_V_R_n);
        automation.messageAnswers = {MessageAnswer::Yes};
        Click(main.cb_ok_neuesTurnier);
        ASSERT_EQ(MessageTexts(), std::vector<std::string>{"wollen Sie die Mannschaften eingeben?"});
        automation.shownMessages.clear();

        Form4* teams = main.form4;
        ASSERT_TRUE(teams != nullptr && teams->IsCreated());
        ASSERT_TRUE(guitest::Activate(teams->GetWidget()));
        for (const std::string& club : clubs) {
            TypeInto(teams->textb_vereinsname, club);
            TypeInto(teams->textb_spielfuehrer, "Kapitaen " + club);
            Click(teams->cb_okMannschaften);
        }
        Click(teams->cb_Mannschaften_speichern);
        guitest::PumpEvents();
        ASSERT_FALSE(teams->IsCreated());
        EXPECT_TRUE(automation.shownMessages.empty());

        // The program ends; the next start begins with a fresh model in the same folder.
        ASSERT_TRUE(main.Destroy());
        guitest::PumpEvents();
        ReleaseMainWindow();
    }
    MainForm().model = engine::TournamentModel();
    ASSERT_EQ(MainForm().model.baseDirectory, WString(base.string()));
    ASSERT_NE(CreateMainWindow(), nullptr);
    Form1& main = MainForm();
    ASSERT_TRUE(guitest::Activate(main.GetWidget()));

    automation.fileAnswers = {(base / "Turniere" / "Herbstcup.rtf").string()};
    QTest::keyClick(main.GetWidget(), Qt::Key_O, Qt::ControlModifier);
    guitest::PumpEvents();
    EXPECT_TRUE(automation.shownMessages.empty()) << "no save question without a loaded tournament";

    EXPECT_EQ(main.GetText(), "Herbstcup");
    EXPECT_EQ(main.label_1->GetText(), "Herbstcup");
    EXPECT_EQ(main.textb_ausrichter->GetText(), "EV Seeheim");
    EXPECT_EQ(main.textb_turniername->GetText(), "Herbstcup");
    EXPECT_EQ(main.textb_datum->GetText(), "12.10.2026");
    EXPECT_EQ(main.textb_wettkampfleiter->GetText(), "Josef Huber");
    EXPECT_EQ(main.textb_schiri->GetText(), "Anna Gruber");
    EXPECT_EQ(main.textb_anzMannsch->GetText(), " 8");
    EXPECT_TRUE(main.checkb_auss_n->GetChecked());
    EXPECT_FALSE(main.checkb_auss_z->GetChecked());
    EXPECT_TRUE(main.checkb_V_R_n->GetChecked());
    EXPECT_FALSE(main.checkb_V_R_j->GetChecked());
    EXPECT_FALSE(main.checkb_dr_j->IsVisible()) << "no return round, so no swap question";
    EXPECT_TRUE(main.checkb_auss_n->IsVisible());

    const engine::TournamentModel& model = main.model;
    EXPECT_EQ(model.teamCount, 8);
    EXPECT_EQ(model.byeOption, 0);
    EXPECT_FALSE(model.outAndReturn);
    EXPECT_EQ(model.roundCount, 7);
    EXPECT_EQ(model.laneCount, 4);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(model.clubNames[i], WString(clubs[i])) << i;
        EXPECT_EQ(model.captainNames[i], WString("Kapitaen " + clubs[i])) << i;
        EXPECT_EQ(model.startNumbers[i], i + 1) << i;
    }

    // The locks of a tournament opened from its file.
    automation.messageAnswers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok};
    TypeInto(main.textb_anzMannsch, "9");
    Click(main.checkb_auss_z);
    TypeInto(main.textb_turniername, "X");
    ExpectMessages(
        {{"Anzahl Mannschaften",
          "Bei einem gespeicherten Turnier kann die Anzahl der Mannschaften nicht geändert werden"},
         {"Aussetzer", "Bei einem gespeicherten Turnier kann die Anzahl der Aussetzer nicht geändert werden"},
         {"Turniername", "Turniername darf nicht geändert werden"}});
    EXPECT_EQ(main.textb_anzMannsch->GetText(), " 8");
    EXPECT_FALSE(main.checkb_auss_z->GetChecked());
    EXPECT_EQ(main.textb_turniername->GetText(), "Herbstcup");
    EXPECT_EQ(main.model.teamCount, 8);
    EXPECT_EQ(main.model.byeOption, 0);
}

// While the result entry window is open, its next confirmation would write its own copy of the
// round-results file over a disqualification's or an abort's rewrite: both wait until it is closed.
// A deduction only marks the team file, which the window leaves alone.
TEST_F(ProgramDay, ADisqualificationWaitsForTheClosedResultEntryAndSurvivesTheLaterRounds) {
    Form1& main = MainForm();
    EnterSevenTeams({main.checkb_V_R_n});
    OpenResultEntry();
    PlayFirstRounds(3, false);
    ASSERT_EQ(form->model.currentRound, 3);

    EnterSpecialEvent(kDeductionCommand, main.textb_abzMannsch, "2");
    QTest::keyClicks(main.textb_abzPkte->GetWidget(), "1");
    automation.messageAnswers = {MessageAnswer::Ok};
    Click(main.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(), (std::vector<Message>{{"Information Abzug Spielpunkte",
                                                     "Gewählter Mannschaft SC Berg abz_1 werden (wird) 1 "
                                                     "Punkt(e) abgezogen."}}));

    const std::vector<std::string> roundFileAfterThree = RoundFileParagraphs();
    EnterSpecialEvent(kDisqualificationCommand, main.textb_disk, "4");
    automation.messageAnswers = {MessageAnswer::Ok};
    Click(main.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(), (std::vector<Message>{{"Disqualifikation", kCloseResultEntryFirst}}));
    EXPECT_TRUE(main.textb_disk->IsVisible()) << "the panel stays for later";
    Click(main.cb_abbr_Bes);
    EnterSpecialEvent(kAbortCommand, main.textb_abbruch, "3");
    automation.messageAnswers = {MessageAnswer::Ok};
    Click(main.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(), (std::vector<Message>{{"Turnierabbruch", kCloseResultEntryFirst}}));
    EXPECT_FALSE(main.model.tournamentAborted);
    Click(main.cb_abbr_Bes);
    EXPECT_EQ(RoundFileParagraphs(), roundFileAfterThree);
    EXPECT_EQ(ClubNamesOnDisk()[3], "ESC Eck");

    // Round 4 as played; the window does not write its old team copy over the deduction.
    ASSERT_TRUE(guitest::Activate(form->GetWidget()));
    automation.messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    PlayRound(SevenClubs(), kSevenTeamDay[3], 3);
    EXPECT_EQ(TakeMessages(),
              (std::vector<Message>{{"Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken"},
                                    {"Nächste Runde", "Wollen Sie die nächste Runde eingeben"}}));
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_EQ(ClubNamesOnDisk()[1], "SC Berg abz_1");

    // Closed, the disqualification applies; the box still holds "4", selected, so typing 4 keeps it.
    EnterSpecialEvent(kDisqualificationCommand, main.textb_disk, "4");
    automation.messageAnswers = {MessageAnswer::Ok};
    Click(main.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(),
              (std::vector<Message>{{"Information Disqualifikation",
                                     "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: "
                                     "ESC Eck d_q"}}));

    // Opened again, the window shows the marker and its walkovers; rounds 5 to 7 are typed.
    OpenResultEntry();
    EXPECT_EQ(FirstLabel(3), "FC Furth");
    EXPECT_EQ(OpponentLabel(3), "ESC Eck d_q");
    EXPECT_EQ(FirstField(3)->GetText(), "100");
    EXPECT_EQ(OpponentField(3)->GetText(), "0");
    ChooseRound(4);
    const std::vector<std::vector<std::string>> typed = {{"6", "6", "0", "100", "5", "13"},
                                                         {"100", "0", "3", "15", "8", "17"},
                                                         {"11", "11", "0", "100", "21", "0"}};
    for (int round = 4; round < 7; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_EQ(form->model.currentRound, round);
        for (int row = 1; row <= 3; ++row) {
            Type(FirstField(row), typed[round - 4][2 * row - 2]);
            Type(OpponentField(row), typed[round - 4][2 * row - 1]);
        }
        const bool last = round == 6;
        automation.messageAnswers = last ? std::vector<MessageAnswer>{MessageAnswer::No}
                                         : std::vector<MessageAnswer>{MessageAnswer::No, MessageAnswer::Yes};
        ClickOk();
        std::vector<Message> expected;
        if (last) {
            expected.emplace_back("Endergebnis", "Wollen Sie das Endergebnis ausgeben");
        } else {
            expected.emplace_back("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken");
            expected.emplace_back("Nächste Runde", "Wollen Sie die nächste Runde eingeben");
        }
        EXPECT_EQ(TakeMessages(), expected);
    }

    // Team 4's games count 2:0 at 0:0 for its opponents in every round, those of rounds 1 to 4 by the
    // rewrite, rounds 5 to 7 by the walkovers typed; the scores stay as entered.
    const std::vector<std::vector<Score>> scores = {
        {{4, 12}, {15, 9}, {8, 8}},    {{10, 7}, {13, 5}, {20, 6}}, {{3, 18}, {9, 11}, {14, 14}},
        {{9, 7}, {12, 2}, {16, 4}},    {{6, 6}, {0, 100}, {5, 13}}, {{100, 0}, {3, 15}, {8, 17}},
        {{11, 11}, {0, 100}, {21, 0}},
    };
    const std::vector<std::vector<TeamPoints>> points = {
        {{0, 0, 0}, {2, 20, 6}, {2, 18, 3}, {2, 16, 4}, {2, 0, 0}, {2, 17, 8}, {1, 11, 11}},  // 11, 82:32
        {{2, 12, 4}, {0, 0, 0}, {1, 14, 14}, {2, 0, 0}, {0, 5, 13}, {2, 15, 3}, {1, 11, 11}}, // 8, 57:45
        {{2, 15, 9}, {0, 6, 20}, {2, 11, 9}, {0, 0, 0}, {2, 13, 5}, {2, 0, 0}, {2, 21, 0}},   // 10, 66:43
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},        // 0
        {{2, 0, 0}, {0, 7, 10}, {0, 9, 11}, {0, 4, 16}, {1, 6, 6}, {0, 3, 15}, {0, 0, 0}},    // 3, 29:58
        {{0, 9, 15}, {2, 10, 7}, {1, 14, 14}, {2, 12, 2}, {0, 0, 0}, {0, 8, 17}, {2, 0, 0}},  // 7, 53:55
        {{0, 4, 12}, {2, 0, 0}, {0, 3, 18}, {0, 2, 12}, {1, 6, 6}, {0, 0, 0}, {0, 0, 21}},    // 3, 15:69
    };
    EXPECT_EQ(RoundFileParagraphs(), RoundFileDocument(7, 3, 7, scores, points).Paragraphs());
    EXPECT_EQ(ClubNamesOnDisk(), (std::vector<std::string>{"EV Aich", "SC Berg abz_1", "TSV Dorf",
                                                           "ESC Eck d_q", "FC Furth", "SV Gern", "EC Hof"}));
    // SC Berg's 8 less the deduction ties with SV Gern's 7, ahead by difference; FC Furth before EC Hof
    // by difference.
    ExpectStandings({{" 1", " 1", "EV Aich", "11", "82", "32", "50"},
                     {" 2", " 3", "TSV Dorf", "10", "66", "43", "23"},
                     {" 3", " 2", "SC Berg abz_1", " 7", "57", "45", "12"},
                     {" 4", " 6", "SV Gern", " 7", "53", "55", "-2"},
                     {" 5", " 5", "FC Furth", " 3", "29", "58", "-29"},
                     {" 6", " 7", "EC Hof", " 3", "15", "69", "-54"},
                     {" 7", " 4", "ESC Eck d_q", " 0", " 0", " 0", " 0"}},
                    {"", "", "", "41", "302", "302", ""});
    ClickCancel();
    EXPECT_TRUE(WaitUntilClosed());
}

// The bye choice "null" of an 8-team tournament stays in the model for the next one; seven teams
// always have one team sitting out, so their abort is taken and clears by one bye per round.
TEST_F(ProgramDay, AnOddTournamentAfterOneWithoutByesIsAbortedByItsOneByePerRound) {
    Form1& main = MainForm();
    PlayAnEarlierTournament("8", main.checkb_auss_n);
    EnterSevenTeams({main.checkb_V_R_n});
    ASSERT_EQ(main.model.byeOption, 0);
    OpenResultEntry();
    PlayFirstRounds(3, true);

    EnterSpecialEvent(kAbortCommand, main.textb_abbruch, "3");
    automation.messageAnswers = {MessageAnswer::Ok};
    Click(main.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(), (std::vector<Message>{{kAbortDoneCaption, kAbortDone}}));
    EXPECT_TRUE(main.model.tournamentAborted);

    // Rounds 4 to 7 are gone for all; teams 3, 6, 7 and 5 sit out in them and lose round 3 as well.
    const std::vector<std::vector<TeamPoints>> points = {
        {{0, 0, 0}, {2, 20, 6}, {2, 18, 3}}, {{2, 12, 4}, {0, 0, 0}, {1, 14, 14}},
        {{2, 15, 9}, {0, 6, 20}, {0, 0, 0}}, {{1, 8, 8}, {2, 13, 5}, {0, 0, 0}},
        {{1, 8, 8}, {0, 7, 10}, {0, 0, 0}},  {{0, 9, 15}, {2, 10, 7}, {0, 0, 0}},
        {{0, 4, 12}, {0, 5, 13}, {0, 0, 0}},
    };
    const std::vector<std::string> roundFile = RoundFileParagraphs();
    EXPECT_EQ(roundFile,
              RoundFileDocument(7, 3, 7, ScoresOf({kSevenTeamDay.begin(), kSevenTeamDay.begin() + 3}), points)
                  .Paragraphs());
    EXPECT_EQ(platform::LoadDocument(WString((base / "Turniere/Wintercup.rtf").string())).Line(2), " 0")
        << "the stored bye choice stays as it was";
    // Final standings (start number, game points, plus, minus): 2 and 4 equal in points and
    // difference, 2 with more plus points; 6 before 3 by difference.
    EXPECT_EQ(FinalStandingsOf(roundFile, 7), (std::vector<std::vector<int>>{{1, 4, 38, 9},
                                                                             {2, 3, 26, 18},
                                                                             {4, 3, 21, 13},
                                                                             {6, 2, 19, 22},
                                                                             {3, 2, 21, 29},
                                                                             {5, 1, 15, 18},
                                                                             {7, 0, 9, 25}}));
}

// After a tournament with two byes the abort of seven teams with a return half takes one bye per
// round: every team sits out once in the return half and loses round 3, nobody loses round 2.
TEST_F(ProgramDay, AnOddOutAndReturnTournamentAfterOneWithTwoByesLosesOnlyItsLastRound) {
    Form1& main = MainForm();
    PlayAnEarlierTournament("6", main.checkb_auss_z);
    EnterSevenTeams({main.checkb_V_R_j, main.checkb_dr_n});
    ASSERT_EQ(main.model.byeOption, 2);
    OpenResultEntry();
    ASSERT_EQ(form->model.roundCount, 14);
    PlayFirstRounds(3, true);

    EnterSpecialEvent(kAbortCommand, main.textb_abbruch, "3");
    automation.messageAnswers = {MessageAnswer::Ok};
    Click(main.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(), (std::vector<Message>{{kAbortDoneCaption, kAbortDone}}));

    std::vector<std::vector<TeamPoints>> points;
    for (const std::vector<TeamPoints>& team : kSevenTeamPoints)
        points.push_back({team[0], team[1]});
    const std::vector<std::string> roundFile = RoundFileParagraphs();
    EXPECT_EQ(roundFile, RoundFileDocument(
                             14, 3, 7, ScoresOf({kSevenTeamDay.begin(), kSevenTeamDay.begin() + 3}), points)
                             .Paragraphs());
    // Rounds 1 and 2: 4 with 3 points; 1, 2, 6 and 3 with 2 by difference (14, 8, -3, -8); 5 with 1.
    EXPECT_EQ(FinalStandingsOf(roundFile, 14), (std::vector<std::vector<int>>{{4, 3, 21, 13},
                                                                              {1, 2, 20, 6},
                                                                              {2, 2, 12, 4},
                                                                              {6, 2, 19, 22},
                                                                              {3, 2, 21, 29},
                                                                              {5, 1, 15, 18},
                                                                              {7, 0, 9, 25}}));
}

// Every state of the main window's panels and the team entry window: no label text runs out of its
// rectangle or over another, and no box or button lies under a label or frame.
TEST_F(ProgramDay, EveryPanelCanBeReadAndClicked) {
    Form1& main = MainForm();
    const auto check = [&](const std::string& state) {
        layoutcheck::SaveShot(main.GetWidget(), "Form1_" + state);
        EXPECT_THAT(layoutcheck::Problems(main.ClientWidget(), state), testing::IsEmpty());
    };
    check("Start");
    ChooseMenuItem(kNonAppearanceCommand);
    check("NonAppearanceOptions");
    Click(main.checkb_n_a_alles);
    Click(main.cb_n_a_ok);
    check("NonAppearanceStartNumber");
    Click(main.cb_abbr_Bes);
    ChooseMenuItem(kDisqualificationCommand);
    check("Disqualification");
    ChooseMenuItem(kAbortCommand);
    check("Abort");
    ChooseMenuItem(kDeductionCommand);
    check("Deduction");
    Click(main.cb_abbr_Bes);
    EXPECT_TRUE(automation.shownMessages.empty());

    TypeInto(main.textb_turniername, "Wintercup");
    TypeInto(main.textb_anzMannsch, "7");
    main.SaveAndOpenTeamEntry();
    Form4* teams = main.form4;
    ASSERT_TRUE(teams != nullptr && teams->IsCreated());
    layoutcheck::SaveShot(teams->GetWidget(), "Form4_TeamEntry");
    EXPECT_THAT(layoutcheck::Problems(teams->ClientWidget(), "TeamEntry"), testing::IsEmpty());
    Click(teams->cb_abbrechen);
    guitest::PumpEvents();
    EXPECT_TRUE(automation.shownMessages.empty());
}

// Keys only, as a user without a mouse goes: the focus widget gets every key.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void KeyText(const std::string& text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
}

// A menu command by its mnemonics: Alt and the menu's letter, then the item's letter.
void MenuKeys(QWidget* window, Qt::Key menu, Qt::Key item) {
    QTest::keyClick(window, menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "the menu opens";
    QTest::keyClick(popup, item);
}

// A new six-team tournament with two byes from the keyboard alone: header and mode, the teams, all
// seven rounds, a deduction of 2 points for start number 3, and the final standings.
TEST_F(ProgramDay, ADayFromTheKeyboardAlone) {
    Form1& main = MainForm();
    const std::vector<std::string> clubs = SixClubs();
    ASSERT_EQ(QApplication::focusWidget(), main.textb_ausrichter->GetWidget()) << "the first tab stop";
    for (const char* text : {"EV Aich", "Sommercup", "14.06.2026", "Josef Huber", "Anna Gruber"}) {
        KeyText(text);
        Key(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), main.textb_anzMannsch->GetWidget());
    KeyText("6");
    Key(Qt::Key_Tab); // "Speichern"
    Key(Qt::Key_Tab); // "null"
    Key(Qt::Key_Tab); // out-and-return "ja"
    Key(Qt::Key_Tab); // "zwei"
    Key(Qt::Key_Space);
    Key(Qt::Key_Tab); // out-and-return "nein"
    Key(Qt::Key_Space);
    EXPECT_TRUE(main.checkb_auss_z->GetChecked());
    EXPECT_TRUE(main.checkb_V_R_n->GetChecked());
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), main.cb_ok_neuesTurnier->GetWidget());
    automation.messageAnswers = {MessageAnswer::Yes};
    Key(Qt::Key_Space);
    EXPECT_EQ(MessageCaptions(), std::vector<std::string>{"Mannschaften"});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"wollen Sie die Mannschaften eingeben?"});
    automation.shownMessages.clear();

    // Each team: its club name, six Tabs to "ok", Space; after the last, Space saves.
    Form4* teams = main.form4;
    ASSERT_TRUE(teams != nullptr && teams->IsCreated());
    ASSERT_TRUE(guitest::Activate(teams->GetWidget()));
    for (const std::string& club : clubs) {
        ASSERT_EQ(QApplication::focusWidget(), teams->textb_vereinsname->GetWidget()) << club;
        KeyText(club);
        for (int i = 0; i < 6; ++i)
            Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), teams->cb_okMannschaften->GetWidget()) << club;
        Key(Qt::Key_Space);
    }
    ASSERT_EQ(QApplication::focusWidget(), teams->cb_Mannschaften_speichern->GetWidget());
    Key(Qt::Key_Space);
    guitest::PumpEvents();
    ASSERT_FALSE(teams->IsCreated());

    // Every round: the results of its games, Tab to "OK", Enter; No to the printout, Yes to the next.
    ASSERT_TRUE(guitest::Activate(main.GetWidget()));
    MenuKeys(main.GetWidget(), Qt::Key_E, Qt::Key_E);
    form = main.form3;
    ASSERT_TRUE(form != nullptr && form->IsCreated());
    ASSERT_TRUE(guitest::Activate(form->GetWidget()));
    for (std::size_t r = 0; r < kSixTeamDay.size(); ++r) {
        SCOPED_TRACE("round " + std::to_string(r + 1));
        const bool last = r + 1 == kSixTeamDay.size();
        automation.messageAnswers = last ? std::vector<MessageAnswer>{MessageAnswer::No}
                                         : std::vector<MessageAnswer>{MessageAnswer::No, MessageAnswer::Yes};
        for (const Game& game : kSixTeamDay[r].games) {
            if (game.firstShooter == 0)
                continue;
            KeyText(std::to_string(game.score.firstShooter));
            Key(Qt::Key_Tab);
            KeyText(std::to_string(game.score.opponent));
            Key(Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), form->cb_ok_Ergebnisse->GetWidget());
        Key(Qt::Key_Return);
    }
    EXPECT_EQ(MessageTexts(), ExpectedQuestions(7));
    std::vector<std::string> captions;
    for (int i = 0; i < 6; ++i)
        captions.insert(captions.end(), {"Drucken", "Nächste Runde"});
    captions.push_back("Endergebnis");
    EXPECT_EQ(MessageCaptions(), captions);
    EXPECT_TRUE(automation.messageAnswers.empty());
    EXPECT_EQ(RoundFileParagraphs("Sommercup"),
              RoundFileDocument(7, 3, 6, ScoresOf(kSixTeamDay), kSixTeamPoints).Paragraphs());
    EXPECT_TRUE(WaitUntilClosed()) << "No to the final output closes the window";
    automation.shownMessages.clear();

    // The deduction: start number, Tab, points, Tab to "ok", Space.
    ASSERT_TRUE(guitest::Activate(main.GetWidget()));
    MenuKeys(main.GetWidget(), Qt::Key_B, Qt::Key_P);
    ASSERT_EQ(QApplication::focusWidget(), main.textb_abzMannsch->GetWidget());
    KeyText("3");
    Key(Qt::Key_Tab);
    KeyText("2");
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main.cb_ok_Bes->GetWidget());
    automation.messageAnswers = {MessageAnswer::Ok};
    Key(Qt::Key_Space);
    EXPECT_TRUE(automation.messageAnswers.empty());
    EXPECT_EQ(MessageCaptions(), std::vector<std::string>{"Information Abzug Spielpunkte"});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "Gewählter Mannschaft TSV Dorf abz_2 werden (wird) 2 Punkt(e) abgezogen."});
    automation.shownMessages.clear();

    // The standings after the last round, chosen in the round list from the keyboard. TSV Dorf's
    // 6 game points less 2 leave it 4, ahead of ESC Eck's 4 by its difference of 16 to -11.
    MenuKeys(main.GetWidget(), Qt::Key_E, Qt::Key_E);
    ASSERT_TRUE(form->IsCreated());
    ASSERT_TRUE(guitest::Activate(form->GetWidget()));
    while (QApplication::focusWidget() != form->listbox_Runde->GetWidget() &&
           QApplication::focusWidget() != form->cb_abbrechen_Erg->GetWidget())
        Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->listbox_Runde->GetWidget());
    Key(Qt::Key_End);
    EXPECT_EQ(form->model.currentRound, 6);
    const std::vector<std::vector<std::string>> standings = {
        {" 1", " 2", "SC Berg", " 9", "49", "29", "20"},
        {" 2", " 6", "SV Gern", " 6", "38", "37", " 1"},
        {" 3", " 1", "EV Aich", " 5", "57", "41", "16"},
        {" 4", " 3", "TSV Dorf abz_2", " 4", "49", "33", "16"},
        {" 5", " 4", "ESC Eck", " 4", "33", "44", "-11"},
        {" 6", " 5", "FC Furth", " 0", "16", "58", "-42"}};
    for (std::size_t row = 0; row < standings.size(); ++row)
        EXPECT_EQ(GridRow(static_cast<int>(row)), standings[row]) << "row " << row;
    EXPECT_TRUE(automation.shownMessages.empty());
}

// The whole day through the real windows, then the winner list: first from the result entry
// window after the last round to the clipboard, then from the main window to a PDF file.
TEST_F(ProgramDay, AfterTheLastRoundTheWinnerListGoesToTheClipboardAndThenFromTheMainWindowToPaper) {
    Form1& main = MainForm();
    const std::vector<std::string> clubs = SevenClubs();
    ASSERT_NO_FATAL_FAILURE(EnterSevenTeams({main.checkb_V_R_n}, true));
    ASSERT_NO_FATAL_FAILURE(OpenResultEntry());
    PlayDay(clubs, kSevenTeamDay, MessageAnswer::Yes,
            {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No});
    EXPECT_EQ(MessageTexts(), ExpectedQuestionsWithFinalOutput(7));
    automation.shownMessages.clear();

    Type(form->textb_anzahl_mannen, "3");
    Type(form->textb_anzahl_aufsteiger, "2");
    Click(form->cb_ok_Ausdruck);
    Click(form->optb_word);
    automation.messageAnswers = {MessageAnswer::Ok};
    Click(form->cb_drucken);
    ExpectMessages({{"Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein"}});
    const std::vector<std::string>& rows = kSevenTeamFinalRows;
    const std::string hyphens(72, '-');
    std::string expected = std::string(kSevenTeamFinalHeader) + "\n" + rows[0] + "\nKapitaen EV Aich    \n" +
                           rows[1] + "\nKapitaen TSV Dorf    \n" + hyphens + "\n" + rows[2] +
                           "\nKapitaen SC Berg    \n";
    for (std::size_t i = 3; i < rows.size(); ++i)
        expected += rows[i] + "\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected + "\n");

    ClickCancel();
    ASSERT_TRUE(WaitUntilClosed());

    // The main window's way: the same choices on its option panel, the printer route to a PDF.
    ASSERT_TRUE(guitest::Activate(main.GetWidget()));
    ChooseMenuItem(kFinalOutputCommand);
    Click(main.checkbox_mannen_ja);
    TypeInto(main.textb_anzahl_mannen, "3");
    Click(main.checkbox_aufsteiger_ja);
    TypeInto(main.textb_anzahl_aufsteiger, "2");
    Click(main.checkbox_absteiger_nein);
    Click(main.cb_ok_Ausdruck);
    Click(main.optb_ohne);
    const std::string pdf = (base / "Siegerliste.pdf").string();
    automation.printAnswers = {platform::PrintTarget::Pdf(pdf)};
    Click(main.cb_drucken);
    EXPECT_TRUE(automation.shownMessages.empty());
    EXPECT_EQ(automation.printDialogsShown, 1);

    if (!pdftools::Available())
        GTEST_SKIP() << "poppler's tools are not installed";
    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    // In page order: the heading, the first three rows with their members, the separator after the
    // second, and no member line below the third.
    std::size_t at = 0;
    for (const char* text :
         {"Siegerliste", "Wintercup", "EV Aich", "Kapitaen EV Aich", "TSV Dorf", "Kapitaen TSV Dorf", "-----",
          "SC Berg", "Kapitaen SC Berg", "SV Gern", "ESC Eck", "FC Furth", "EC Hof", "(Wettkampfleiter)"}) {
        const std::size_t found = pages[0].find(text, at);
        ASSERT_NE(found, std::string::npos) << text << " after position " << at << " in\n" << pages[0];
        at = found + 1;
    }
    EXPECT_EQ(pages[0].find("Kapitaen SV Gern"), std::string::npos);
    EXPECT_EQ(pages[0].find("-----", pages[0].find("SC Berg")), std::string::npos) << "no relegation line";
}

} // namespace
