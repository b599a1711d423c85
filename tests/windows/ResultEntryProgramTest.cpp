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
#include "windows/Form4.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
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
constexpr int kFinalOutputCommand = 1012; // "&Siegerliste ausgeben"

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

    // The header (name, seven teams, no return round; OK offers the team entry), the teams typed
    // one after the other under the proposed start numbers (with captain "Kapitaen <club>" when
    // asked), saved, and the result entry window opened from the menu.
    void EnterSevenTeamsAndOpenTheResultEntry(const std::vector<std::string>& clubs, bool captains) {
        Form1& main = MainForm();
        TypeInto(main.textb_turniername, "Wintercup");
        TypeInto(main.textb_anzMannsch, "7");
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
            if (captains)
                TypeInto(teams->textb_spielfuehrer, "Kapitaen " + club);
            Click(teams->cb_okMannschaften);
        }
        Click(teams->cb_Mannschaften_speichern);
        ProcessPostedEvents();
        ASSERT_FALSE(teams->IsCreated());
        EXPECT_TRUE(automation.shownMessages.empty());

        ASSERT_TRUE(Activate(main.GetWidget()));
        ChooseMenuItem(kResultEntryCommand);
        form = main.form3;
        ASSERT_TRUE(form != nullptr && form->IsCreated());
        ASSERT_TRUE(Activate(form->GetWidget()));
    }

    QTemporaryDir directory;
    fs::path previousDirectory;
    platform::ScriptedAutomation automation;
};

TEST_F(ProgramDay, ANewUserSetsUpSevenTeamsAndTypesEveryRound) {
    Form1& main = MainForm();
    const std::vector<std::string> clubs = SevenClubs();
    ASSERT_NO_FATAL_FAILURE(EnterSevenTeamsAndOpenTheResultEntry(clubs, false));
    EXPECT_EQ(form->GetText(), "Ergebnisse Wintercup");
    EXPECT_EQ(form->model.baseDirectory, WString(base.string()));

    PlayDay(clubs, kSevenTeamDay, MessageAnswer::Yes, {MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});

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
    automation.messageAnswers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok};
    TypeInto(main.textb_anzMannsch, "9");
    Click(main.checkb_auss_z);
    TypeInto(main.textb_turniername, "X");
    ExpectMessages(
        {{"Anzahl Mannschaften", "Bei einem gespeicherten Turnier kann die Anzahl der Mannschaften nicht geändert werden"},
         {"Aussetzer", "Bei einem gespeicherten Turnier kann die Anzahl der Aussetzer nicht geändert werden"},
         {"Turniername", "Turniername darf nicht geändert werden"}});
    EXPECT_EQ(main.textb_anzMannsch->GetText(), " 8");
    EXPECT_FALSE(main.checkb_auss_z->GetChecked());
    EXPECT_EQ(main.textb_turniername->GetText(), "Herbstcup");
    EXPECT_EQ(main.model.teamCount, 8);
    EXPECT_EQ(main.model.byeOption, 0);
}

// The whole day through the real windows, then the winner list: first from the result entry
// window after the last round to the clipboard, then from the main window to a PDF file.
TEST_F(ProgramDay, AfterTheLastRoundTheWinnerListGoesToTheClipboardAndThenFromTheMainWindowToPaper) {
    Form1& main = MainForm();
    const std::vector<std::string> clubs = SevenClubs();
    ASSERT_NO_FATAL_FAILURE(EnterSevenTeamsAndOpenTheResultEntry(clubs, true));
    PlayDay(clubs, kSevenTeamDay, MessageAnswer::Yes, {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No});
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
    ASSERT_TRUE(Activate(main.GetWidget()));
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
    for (const char* text : {"Siegerliste", "Wintercup", "EV Aich", "Kapitaen EV Aich", "TSV Dorf", "Kapitaen TSV Dorf",
                             "-----", "SC Berg", "Kapitaen SC Berg", "SV Gern", "ESC Eck", "FC Furth", "EC Hof",
                             "(Wettkampfleiter)"}) {
        const std::size_t found = pages[0].find(text, at);
        ASSERT_NE(found, std::string::npos) << text << " after position " << at << " in\n" << pages[0];
        at = found + 1;
    }
    EXPECT_EQ(pages[0].find("Kapitaen SV Gern"), std::string::npos);
    EXPECT_EQ(pages[0].find("-----", pages[0].find("SC Berg")), std::string::npos) << "no relegation line";
}

} // namespace
