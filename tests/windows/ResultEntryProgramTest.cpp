#include "ResultEntryTestSupport.h"
#include "TournamentDays.h"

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

    static void Click(WWindow* control) {
        QWidget* widget = control->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Opens the submenu that holds the item from the menu bar and clicks the item.
    static void ChooseMenuItem(int commandId) {
        WMenu* bar = MainForm().menu_1;
        ASSERT_NE(bar, nullptr);
        WMenu* submenu = nullptr;
        for (int position = 0; position < bar->GetCount() && submenu == nullptr; ++position)
            if (WMenu* candidate = bar->GetItemAt(position);
                candidate != nullptr && candidate->FindItem(commandId))
                submenu = candidate;
        ASSERT_NE(submenu, nullptr);
        QMenuBar* menuBar = bar->GetMenuBar();
        QMenu* popup = submenu->GetQMenu();
        QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(popup->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, 2000));
        QTest::mouseClick(popup, Qt::LeftButton, {},
                          popup->actionGeometry(submenu->FindItem(commandId)->GetAction()).center());
    }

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

} // namespace
