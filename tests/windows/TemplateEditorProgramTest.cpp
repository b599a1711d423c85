#include "ProgramFixture.h"
#include "tests/app/MainWindowInput.h"

#include "app/Form1.h"
#include "app/Program.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace resulttest;
using platform::MessageAnswer;
namespace fs = std::filesystem;

constexpr int kResultEntryCommand = 1014; // "Ergebnisse &eingeben und ändern"

// The main window over a fresh base directory; every queued answer must be used and every message
// checked.
class TemplateEditorProgram : public programtest::ProgramInBaseDirectory {
  protected:
    void TearDown() override {
        ProgramInBaseDirectory::TearDown();
        EXPECT_TRUE(automation.fileAnswers.empty()) << "a file dialog that was expected did not appear";
        EXPECT_TRUE(automation.messageAnswers.empty()) << "a message that was expected did not appear";
        EXPECT_TRUE(automation.shownMessages.empty()) << "a message was not checked";
    }

    Form1& Main() { return MainForm(); }
    Form2& Editor() { return *MainForm().form2; }

    // Moves the mouse off the menu bar and back onto "entwickeln", as a user highlights it.
    void HoverEntwickeln() {
        QWidget* window = Main().GetWidget();
        QMenuBar* bar = Main().menu_1->GetMenuBar();
        const QPoint over = bar->actionGeometry(Main().menu_entwickeln->GetQMenu()->menuAction()).center();
        QTest::mouseMove(window->windowHandle(), bar->mapTo(window, QPoint(over.x(), bar->height() + 40)));
        QTest::mouseMove(window->windowHandle(), bar->mapTo(window, over));
    }

    // Opens "&Datei" with a click.
    void OpenDatei() {
        ASSERT_NE(guitest::OpenFromBar(Main().menu_1->GetMenuBar(), *Main().menu_datei), nullptr);
    }

    // Types a whole template into the open editor: the counts, then per round the lanes as
    // {first shooter, opponent} and the round's close.
    void TypeTemplate(const std::vector<std::vector<std::pair<std::string, std::string>>>& rounds) {
        Form2& editor = Editor();
        TypeInto(editor.txt_anzBahnen, std::to_string(rounds.front().size()));
        TypeInto(editor.txt_anzRunden, std::to_string(rounds.size()));
        TypeInto(editor.txt_anzAussetzer, "0");
        Click(editor.cb_Eingaben_Modus);
        for (const auto& round : rounds) {
            for (const auto& [firstShooter, opponent] : round) {
                TypeInto(editor.txt_ansch, firstShooter);
                TypeInto(editor.txt_gegner, opponent);
                Click(editor.cb_Bahn);
            }
            Click(editor.cb_Modus);
        }
    }
};

TEST_F(TemplateEditorProgram, TheEditorObjectLivesWithTheMainWindow) {
    ASSERT_NE(Main().form2, nullptr);
    EXPECT_FALSE(Editor().IsCreated()) << "its window waits for the developer submenu";
    EXPECT_EQ(Editor().laneCount, 0);
    maininput::CloseMainWindow();
    EXPECT_EQ(Main().form2, nullptr) << "deleted with the main window's window";
    ASSERT_TRUE(maininput::OpenMainWindow());
    ASSERT_NE(Main().form2, nullptr);
    EXPECT_FALSE(Editor().IsCreated());
}

TEST_F(TemplateEditorProgram, HighlightingEntwickelnByMouseOpensTheEditorOnceWhileItIsOpen) {
    HoverEntwickeln();
    ASSERT_TRUE(Editor().IsCreated());
    EXPECT_EQ(Editor().GetParent(), &Main());
    EXPECT_EQ(Editor().GetText(), "Modus eingeben");
    QWidget* window = Editor().GetWidget();
    ASSERT_TRUE(guitest::Activate(window));
    TypeTemplate({{{"1", "4"}, {"2", "3"}}, {{"4", "2"}, {"3", "1"}}});
    const platform::Document typed = Editor().rtb_5_einf->GetDocument();
    ASSERT_EQ(typed.ParagraphCount(), 15);

    // A second highlighting while the editor is open changes nothing.
    ASSERT_TRUE(guitest::Activate(Main().GetWidget()));
    guitest::HideOpenMenus();
    HoverEntwickeln();
    EXPECT_EQ(Editor().GetWidget(), window);
    EXPECT_EQ(Editor().rtb_5_einf->GetDocument(), typed);
    EXPECT_EQ(Editor().txt_Runde->GetText(), "2");

    // Closed, the editor opens anew and empty at the next highlighting; the counts are kept.
    Editor().GetWidget()->close();
    ASSERT_FALSE(Editor().IsCreated());
    guitest::HideOpenMenus();
    ASSERT_TRUE(guitest::Activate(Main().GetWidget()));
    HoverEntwickeln();
    ASSERT_TRUE(Editor().IsCreated());
    EXPECT_EQ(Editor().rtb_5_einf->GetDocument(), platform::Document());
    EXPECT_EQ(Editor().txt_anzBahnen->GetText(), "");
    EXPECT_EQ(Editor().txt_bahn->GetText(), "1");
    EXPECT_EQ(Editor().laneCount, 2);
    EXPECT_EQ(Editor().roundCount, 2);
    EXPECT_TRUE(Main().IsCreated());
}

TEST_F(TemplateEditorProgram, HighlightingEntwickelnWithTheArrowKeysOpensTheEditor) {
    // Left from "&Datei" wraps round to "entwickeln".
    QMenu* datei = guitest::OpenFromBar(Main().menu_1->GetMenuBar(), *Main().menu_datei);
    ASSERT_NE(datei, nullptr);
    ASSERT_FALSE(Editor().IsCreated());
    QTest::keyClick(datei, Qt::Key_Left);
    EXPECT_TRUE(Editor().IsCreated());
    EXPECT_EQ(Editor().GetParent(), &Main());
}

// The keyboard user's first step: the editor opens as the active window, the menus are closed and
// the keys go into the lane count.
TEST_F(TemplateEditorProgram, TheEditorOpensActiveWithTheFocusInTheLaneCount) {
    enum class Way { Hover, HoverWithAMenuOpen, ArrowKey };
    for (const Way way : {Way::Hover, Way::HoverWithAMenuOpen, Way::ArrowKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        guitest::HideOpenMenus();
        ASSERT_TRUE(guitest::Activate(Main().GetWidget()));
        if (way != Way::Hover)
            OpenDatei();
        // Left from "&Datei" wraps round to "entwickeln".
        if (way == Way::ArrowKey)
            QTest::keyClick(Main().menu_datei->GetQMenu(), Qt::Key_Left);
        else
            HoverEntwickeln();
        ASSERT_TRUE(Editor().IsCreated());
        QWidget* editor = Editor().GetWidget();
        EXPECT_TRUE(QTest::qWaitFor([editor] { return QApplication::activeWindow() == editor; }, 2000));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), Editor().txt_anzBahnen->GetWidget());
        QTest::keyClicks(QApplication::focusWidget(), "4");
        EXPECT_EQ(Editor().txt_anzBahnen->GetText(), "4");
        Editor().GetWidget()->close();
        ASSERT_FALSE(Editor().IsCreated());
    }
}

TEST_F(TemplateEditorProgram, TheDisabledItemModusEntwickelnOpensNothingByItself) {
    // Ctrl+E belongs to the disabled item; its handler, when called, opens the editor too.
    QTest::keyClick(Main().textb_turniername->GetWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(Editor().IsCreated());
    EXPECT_FALSE(Main().menu_modusEntwickeln_Click(nullptr, nullptr));
    EXPECT_TRUE(Editor().IsCreated());
    EXPECT_FALSE(Main().menu_entwickeln_Select(nullptr, nullptr)) << "the library's handling goes on";
}

TEST_F(TemplateEditorProgram, ClosingTheMainWindowEndsTheOpenEditor) {
    HoverEntwickeln();
    ASSERT_TRUE(Editor().IsCreated());
    QPointer<QWidget> window = Editor().GetWidget();
    maininput::CloseMainWindow();
    EXPECT_TRUE(window.isNull());
    ASSERT_TRUE(maininput::OpenMainWindow());
}

// A new user replaces the committed four-team schedule with one typed in the editor; the next
// tournament of four teams is played on it.
TEST_F(TemplateEditorProgram, ATypedFourTeamTemplateReplacesTheCommittedOneAndIsUsed) {
    const std::vector<std::string> clubs = {"EC Adldorf", "ESV Bernau", "SC Chieming", "TSV Dorfen"};

    HoverEntwickeln();
    ASSERT_TRUE(Editor().IsCreated());
    ASSERT_TRUE(guitest::Activate(Editor().GetWidget()));
    // The committed template opens with 1 against 4 and 2 against 3.
    TypeTemplate({{{"1", "2"}, {"3", "4"}}, {{"3", "1"}, {"2", "4"}}, {{"4", "1"}, {"2", "3"}}});
    // The save dialog starts in the base directory (its initial folder "C:\") and shows RTF files.
    ASSERT_EQ(Editor().fileDialog->ResolveStart().folder, base.string());
    automation.fileAnswers = {std::nullopt};
    Click(Editor().cb_speichern);
    EXPECT_EQ(automation.shownFileDialogs, std::vector<WString>{".\\*.rtf"});
    EXPECT_EQ(Editor().GetText(), "Modus");
    const WFileDialog::Start start = Editor().fileDialog->ResolveStart();
    EXPECT_EQ(start.folder, base.string());
    EXPECT_EQ(start.filter, "*.rtf");
    automation.fileAnswers = {(base / "Modi" / "Vier Mannschaften.rtf").string()};
    Click(Editor().cb_speichern);
    EXPECT_EQ(Editor().GetText(), "ModusVier Mannschaften");
    Editor().GetWidget()->close();
    ASSERT_FALSE(Editor().IsCreated());

    // The tournament: header, four teams, no return round; OK offers the team entry.
    guitest::HideOpenMenus();
    ASSERT_TRUE(guitest::Activate(Main().GetWidget()));
    TypeInto(Main().textb_turniername, "Wintercup");
    TypeInto(Main().textb_anzMannsch, "4");
    Click(Main().checkb_V_R_n);
    automation.messageAnswers = {MessageAnswer::Yes};
    Click(Main().cb_ok_neuesTurnier);
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{"wollen Sie die Mannschaften eingeben?"});
    automation.shownMessages.clear();

    Form4* teams = Main().form4;
    ASSERT_TRUE(teams != nullptr && teams->IsCreated());
    ASSERT_TRUE(guitest::Activate(teams->GetWidget()));
    for (const std::string& club : clubs) {
        TypeInto(teams->textb_vereinsname, club);
        Click(teams->cb_okMannschaften);
    }
    Click(teams->cb_Mannschaften_speichern);
    guitest::PumpEvents();
    ASSERT_FALSE(teams->IsCreated());
    ASSERT_TRUE(automation.shownMessages.empty());

    // The result entry window pairs the teams as typed, round by round.
    ASSERT_TRUE(guitest::Activate(Main().GetWidget()));
    maininput::ChooseMenuItem(Main().menu_1, kResultEntryCommand);
    form = Main().form3;
    ASSERT_TRUE(form != nullptr && form->IsCreated());
    ASSERT_TRUE(guitest::Activate(form->GetWidget()));
    EXPECT_EQ(form->model.roundCount, 3);
    const std::vector<std::vector<std::pair<int, int>>> expected = {
        {{1, 2}, {3, 4}}, {{3, 1}, {2, 4}}, {{4, 1}, {2, 3}}};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round + 1);
        if (round > 0)
            ChooseRound(round);
        for (int row = 1; row <= 2; ++row) {
            const auto [firstShooter, opponent] = expected[round][row - 1];
            EXPECT_EQ(FirstLabel(row).Std(), clubs[firstShooter - 1]) << "row " << row;
            EXPECT_EQ(OpponentLabel(row).Std(), clubs[opponent - 1]) << "row " << row;
        }
    }
    EXPECT_TRUE(automation.shownMessages.empty());
}

} // namespace
