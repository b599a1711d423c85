#include "LayoutCheck.h"
#include "ResultEntryTestSupport.h"
#include "TournamentDays.h"
#include "tests/app/MainWindowInput.h"

#include "app/Form1.h"
#include "app/Program.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WTextBox.h"
#include "windows/Form4.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

using namespace resulttest;
using platform::MessageAnswer;
namespace fs = std::filesystem;

constexpr int kResultEntryCommand = 1014; // "Ergebnisse &eingeben und ändern"
constexpr int kNonAppearanceCommand = 1018;
constexpr int kDisqualificationCommand = 1019;
constexpr int kAbortCommand = 1020;
constexpr int kDeductionCommand = 1021;

// The program's main window over a fresh base directory, which is also the current directory when
// the window is created, as at a program start in that folder: the entry windows take their base
// directory from it.
class ProgramDay : public ::testing::Test, public ResultEntryDriver {
  protected:
    void SetUp() override {
        platform::EnsureGuiApplication();
        ASSERT_TRUE(directory.isValid());
        base = fs::path(directory.path().toStdString());
        MakeBaseDirectory(base);
        previousDirectory = fs::current_path();
        fs::current_path(base);
        script = &automation;

        MainForm().model = engine::TournamentModel();
        MainForm().model.baseDirectory = WString(base.string());
        ASSERT_NE(CreateMainWindow(), nullptr);
        ASSERT_TRUE(Activate(MainForm().GetWidget()));
    }

    void TearDown() override {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(widget) != nullptr)
                widget->hide();
        if (MainForm().IsCreated())
            MainForm().Destroy();
        ReleaseMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fs::current_path(previousDirectory);
    }

    static bool Activate(QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window);
    }

    static void TypeInto(WTextBox* box, const std::string& text) {
        box->SetFocus();
        QTest::keyClick(box->GetWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box->GetWidget(), QString::fromStdString(text));
    }

    static void Click(WWindow* control) { maininput::Click(control); }

    static void ChooseMenuItem(int commandId) { maininput::ChooseMenuItem(MainForm().menu_1, commandId); }

    static void ProcessPostedEvents() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir directory;
    fs::path previousDirectory;
    platform::ScriptedAutomation automation;
};

TEST_F(ProgramDay, ANewUserSetsUpSevenTeamsAndTypesEveryRound) {
    Form1& main = MainForm();
    const std::vector<std::string> clubs = SevenClubs();

    // The header: name, seven teams, no return round; OK offers the team entry.
    TypeInto(main.textb_turniername, "Wintercup");
    TypeInto(main.textb_anzMannsch, "7");
    Click(main.checkb_V_R_n);
    automation.messageAnswers = {MessageAnswer::Yes};
    Click(main.cb_ok_neuesTurnier);
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{"wollen Sie die Mannschaften eingeben?"});
    automation.shownMessages.clear();

    // The teams, one after the other under the proposed start numbers, then saved.
    Form4* teams = main.form4;
    ASSERT_TRUE(teams != nullptr && teams->IsCreated());
    ASSERT_TRUE(Activate(teams->GetWidget()));
    for (const std::string& club : clubs) {
        TypeInto(teams->textb_vereinsname, club);
        Click(teams->cb_okMannschaften);
    }
    Click(teams->cb_Mannschaften_speichern);
    ProcessPostedEvents();
    ASSERT_FALSE(teams->IsCreated());
    EXPECT_TRUE(automation.shownMessages.empty());

    // The results, round by round.
    ASSERT_TRUE(Activate(main.GetWidget()));
    ChooseMenuItem(kResultEntryCommand);
    form = main.form3;
    ASSERT_TRUE(form != nullptr && form->IsCreated());
    ASSERT_TRUE(Activate(form->GetWidget()));
    EXPECT_EQ(form->GetText(), "Ergebnisse Wintercup");
    EXPECT_EQ(form->model.baseDirectory, WString(base.string()));

    PlayDay(clubs, kSevenTeamDay, MessageAnswer::Yes);

    EXPECT_EQ(MessageTexts(), ExpectedQuestions(7));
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
    const std::vector<std::string> clubs = {"EC Oberdorf", "ESV Unterau",   "SC Muehlbach",  "EV Seeheim",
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
        ASSERT_TRUE(Activate(teams->GetWidget()));
        for (const std::string& club : clubs) {
            TypeInto(teams->textb_vereinsname, club);
            TypeInto(teams->textb_spielfuehrer, "Kapitaen " + club);
            Click(teams->cb_okMannschaften);
        }
        Click(teams->cb_Mannschaften_speichern);
        ProcessPostedEvents();
        ASSERT_FALSE(teams->IsCreated());
        EXPECT_TRUE(automation.shownMessages.empty());

        // The program ends; the next start begins with a fresh model in the same folder.
        ASSERT_TRUE(main.Destroy());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReleaseMainWindow();
    }
    MainForm().model = engine::TournamentModel();
    ASSERT_EQ(MainForm().model.baseDirectory, WString(base.string()));
    ASSERT_NE(CreateMainWindow(), nullptr);
    Form1& main = MainForm();
    ASSERT_TRUE(Activate(main.GetWidget()));

    automation.fileAnswers = {(base / "Turniere" / "Herbstcup.rtf").string()};
    QTest::keyClick(main.GetWidget(), Qt::Key_O, Qt::ControlModifier);
    ProcessPostedEvents();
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
    TypeInto(main.textb_anzMannsch, "9");
    Click(main.checkb_auss_z);
    TypeInto(main.textb_turniername, "X");
    EXPECT_EQ(MessageCaptions(), (std::vector<std::string>{"Anzahl Mannschaften", "Aussetzer", "Turniername"}));
    EXPECT_EQ(main.textb_anzMannsch->GetText(), " 8");
    EXPECT_FALSE(main.checkb_auss_z->GetChecked());
    EXPECT_EQ(main.textb_turniername->GetText(), "Herbstcup");
    EXPECT_EQ(main.model.teamCount, 8);
    EXPECT_EQ(main.model.byeOption, 0);
}

// Every state of the main window's panels and the team entry window: no label text runs out of its
// rectangle or over another, and no box or button lies under a label or frame.
TEST_F(ProgramDay, EveryPanelCanBeReadAndClicked) {
    Form1& main = MainForm();
    const auto check = [&](const std::string& state) {
        SCOPED_TRACE(state);
        layoutcheck::SaveShot(main.GetWidget(), "Form1_" + state);
        EXPECT_THAT(layoutcheck::Problems(main.ClientWidget()), testing::IsEmpty());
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
    EXPECT_THAT(layoutcheck::Problems(teams->ClientWidget()), testing::IsEmpty());
    Click(teams->cb_abbrechen);
    ProcessPostedEvents();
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
    ASSERT_TRUE(Activate(teams->GetWidget()));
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
    ProcessPostedEvents();
    ASSERT_FALSE(teams->IsCreated());

    // Every round: the results of its games, Tab to "OK", Enter; No to the printout, Yes to the next.
    ASSERT_TRUE(Activate(main.GetWidget()));
    MenuKeys(main.GetWidget(), Qt::Key_E, Qt::Key_E);
    form = main.form3;
    ASSERT_TRUE(form != nullptr && form->IsCreated());
    ASSERT_TRUE(Activate(form->GetWidget()));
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
    ASSERT_TRUE(Activate(main.GetWidget()));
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
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Gewählter Mannschaft TSV Dorf abz_2 werden (wird) 2 Punkt(e) abgezogen."});
    automation.shownMessages.clear();

    // The standings after the last round, chosen in the round list from the keyboard. TSV Dorf's
    // 6 game points less 2 leave it 4, ahead of ESC Eck's 4 by its difference of 16 to -11.
    MenuKeys(main.GetWidget(), Qt::Key_E, Qt::Key_E);
    ASSERT_TRUE(form->IsCreated());
    ASSERT_TRUE(Activate(form->GetWidget()));
    while (QApplication::focusWidget() != form->listbox_Runde->GetWidget() &&
           QApplication::focusWidget() != form->cb_abbrechen_Erg->GetWidget())
        Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->listbox_Runde->GetWidget());
    Key(Qt::Key_End);
    EXPECT_EQ(form->model.currentRound, 6);
    const std::vector<std::vector<std::string>> standings = {
        {" 1", " 2", "SC Berg", " 9", "49", "29", "20"},         {" 2", " 6", "SV Gern", " 6", "38", "37", " 1"},
        {" 3", " 1", "EV Aich", " 5", "57", "41", "16"},         {" 4", " 3", "TSV Dorf abz_2", " 4", "49", "33", "16"},
        {" 5", " 4", "ESC Eck", " 4", "33", "44", "-11"},        {" 6", " 5", "FC Furth", " 0", "16", "58", "-42"}};
    for (std::size_t row = 0; row < standings.size(); ++row)
        EXPECT_EQ(GridRow(static_cast<int>(row)), standings[row]) << "row " << row;
    EXPECT_TRUE(automation.shownMessages.empty());
}

} // namespace
