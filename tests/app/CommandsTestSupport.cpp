/*
 * Fixture helpers for the main-window command tests. Each test gets a new temporary base directory
 * and a new tournament model on the one program-wide main window. SetUp opens the window and
 * TearDown closes it before deleting the directory. The input helpers drive the window with real
 * key and mouse events through maininput and QTest. The script member answers and records message
 * boxes, and TakeMessages drains that record into Shown values that tests can compare.
 */
#include "CommandsTestSupport.h"
#include "MainWindowInput.h"
#include "tests/BaseDirectory.h"

#include "app/Program.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WTextBox.h"
#include "platform/forms/WToolbar.h"
#include "tests/GuiTestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cstdlib>
#include <ostream>

namespace cmdtest {

namespace fs = std::filesystem;

// Google Test finds this overload by argument-dependent lookup in cmdtest, so a failed comparison
// prints caption and text in quotes instead of raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << '"' << shown.caption << "\" / \"" << shown.text << '"';
}

// The result keeps the order of the list, so two vectors compare control by control.
std::vector<bool> Visibility(std::initializer_list<WWindow*> controls) {
    std::vector<bool> visible;
    for (WWindow* control : controls)
        visible.push_back(control->IsVisible());
    return visible;
}

// Six controls, in the same order as the byes group below, so both can be compared with the
// six-entry kAllShown and kAllHidden.
std::vector<bool> SwapGroupVisibility(Form1& form) {
    return Visibility({form.label_drehen, form.label_dr_n, form.label_dr_j, form.checkb_dr_n,
                       form.checkb_dr_j, form.rahmen_rueck});
}

std::vector<bool> ByesGroupVisibility(Form1& form) {
    return Visibility({form.label_auss, form.rahmen_auss, form.label_auss_n, form.label_auss_z,
                       form.checkb_auss_n, form.checkb_auss_z});
}

void MainWindowTest::SetUp() {
    platform::EnsureGuiApplication();
    // mkdtemp replaces the trailing XXXXXX of the buffer in place, so pattern must be writable and
    // holds the created name afterwards.
    std::string pattern = (fs::temp_directory_path() / "stockturnier-commands-XXXXXX").string();
    // A fatal failure here ends SetUp, and Google Test then skips the test body.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base = pattern;
    testdirs::MakeBaseDirectory(base);

    // The window object outlives the tests; every test starts on the model of a new program run.
    Window().model = engine::TournamentModel();
    // The base directory goes into the model before the window opens.
    Window().model.baseDirectory = WString(Base());
    ASSERT_TRUE(maininput::OpenMainWindow());
}

void MainWindowTest::TearDown() {
    // The window is closed before its base directory is removed; removal errors are swallowed so
    // cleanup can never fail a test.
    maininput::CloseMainWindow();
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

Form1& MainWindowTest::Window() {
    return MainForm();
}

std::vector<std::string> MainWindowTest::Paragraphs(const std::string& relative) const {
    return platform::LoadDocument(WString(Native(relative))).Paragraphs();
}

void MainWindowTest::Write(const std::string& relative, const platform::Document& document) const {
    ASSERT_TRUE(platform::SaveDocument(WString(Native(relative)), document)) << relative;
}

void MainWindowTest::Type(WTextBox* box, const QString& text) {
    box->SetFocus();
    maininput::KeyIn(box->GetWidget(), text);
}

void MainWindowTest::Retype(WTextBox* box, const QString& text) {
    box->SetFocus();
    // Ctrl+A selects the whole text, so the keys typed next replace it instead of adding to it.
    QTest::keyClick(box->GetWidget(), Qt::Key_A, Qt::ControlModifier);
    maininput::KeyIn(box->GetWidget(), text);
}

void MainWindowTest::Click(WWindow* control) {
    maininput::Click(control);
}

void MainWindowTest::ChooseMenuItem(int commandId) {
    maininput::ChooseMenuItem(Window().menu_1, commandId);
}

void MainWindowTest::ClickToolbarButton(int commandId) {
    // Each ASSERT returns from this helper early, so no click happens without a tool bar or a
    // button for that command.
    ASSERT_NE(Window().toolb_1, nullptr);
    QWidget* button = Window().toolb_1->GetButtonWidget(commandId);
    ASSERT_NE(button, nullptr) << "no tool-bar button " << commandId;
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainWindowTest::PressControlKey(WWindow* focus, Qt::Key key) {
    focus->SetFocus();
    QTest::keyClick(focus->GetWidget(), key, Qt::ControlModifier);
}

std::vector<Shown> MainWindowTest::TakeMessages() {
    std::vector<Shown> shown;
    // Only caption and text are copied into the local Shown type.
    for (const guitest::Shown& message : guitest::TakeMessages(script))
        shown.push_back({message.caption, message.text});
    return shown;
}

void MainWindowTest::AnswerOk(int count) {
    guitest::AnswerOk(script, static_cast<std::size_t>(count));
}

void MainWindowTest::StoreTournamentThroughHeader(const QString& name, const QString& teamCount,
                                                  std::initializer_list<WWindow*> boxesToTick) {
    Form1& form = Window();
    Type(form.textb_turniername, name);
    Type(form.textb_anzMannsch, teamCount);
    for (WWindow* box : boxesToTick)
        Click(box);
    // The No answer is queued before the click, because the click raises the team-entry question
    // and needs an answer ready.
    script.messageAnswers.push_back(platform::MessageAnswer::No);
    Click(form.cb_ok_neuesTurnier);
    // Exactly one message must have appeared, and it must be that question.
    ASSERT_EQ(TakeMessages(),
              (std::vector<Shown>{{"Mannschaften", "wollen Sie die Mannschaften eingeben?"}}));
}

} // namespace cmdtest
