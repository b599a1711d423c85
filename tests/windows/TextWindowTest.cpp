/*
 * Runs GUI tests on the Form5 text window: each test builds the window on a child-window host's
 * parent and activates it. It then drives the window by menu, shortcut key, context menu or
 * toolbar and checks the caption, the text box, the files written and what was shown. Answers for
 * file and message dialogs are queued on script beforehand. TakeDialogs and TakeMessages drain
 * what was recorded, so each check sees only what happened since the previous take. TextWindowEdit
 * reruns one cut, copy and paste scenario through each of the four command sources.
 */
#include "tests/app/MainWindowInput.h"
#include "tests/windows/ChildWindowHost.h"
#include "tests/windows/LayoutCheck.h"

#include "platform/base/DocumentFile.h"
#include "platform/forms/Automation.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WToolbar.h"
#include "tests/GuiTestSupport.h"
#include "windows/Form5.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;

// Command ids that Choose passes to the window's menu; RunMenu indexes the three edit ids in cut,
// copy, paste order.
constexpr int kNew = 1001, kClose = 1002, kOpen = 1003, kSave = 1004, kSaveAs = 1005, kPrint = 1006;
constexpr int kCut = 1008, kCopy = 1009, kPaste = 1010;

class TextWindow : public ::testing::Test {
  protected:
    // A failing ASSERT here returns from SetUp, and gtest then skips the test body; base must be
    // set before any Path call.
    void SetUp() override {
        ASSERT_TRUE(host.Make());
        base = host.Base();
        form = std::make_unique<Form5>();
        ASSERT_TRUE(Open());
    }

    // Open menus are hidden first, and the form is destroyed before the host closes, because its
    // window was created on the host's parent.
    void TearDown() override {
        guitest::HideOpenMenus();
        form.reset();
        host.Close();
    }

    // Yields false if Create produced no widget or activation failed; a test also calls it again
    // to reopen the window after closing it.
    bool Open() {
        form->Create(&parent);
        QWidget* window = form->GetWidget();
        return window != nullptr && guitest::Activate(window);
    }

    void Choose(int commandId) { maininput::ChooseMenuItem(form->menu_vorlage, commandId); }

    // Requires a created form, since the pointer is dereferenced directly.
    WRichTextBox& Box() const { return *form->Richtext_vorlage; }
    std::string Text() const { return Box().GetText().Std(); }
    // Every file a test reads or writes lives in the host's base folder, e.g. Path("Brief.rtf") is
    // base/Brief.rtf.
    std::string Path(const std::string& name) const { return (base / name).string(); }

    // The answers a test queued for file dialogs, each checked afterwards: program-form preset and
    // whether the dialog was a save dialog.
    struct Dialog {
        std::string preset;
        bool save;
        // Defaulted equality lets EXPECT_EQ compare whole vectors, and PrintTo makes a failure
        // print e.g. ".\*.rtf" save.
        friend bool operator==(const Dialog&, const Dialog&) = default;
        friend void PrintTo(const Dialog& dialog, std::ostream* out) {
            *out << '"' << dialog.preset << (dialog.save ? "\" save" : "\" open");
        }
    };
    // Pairs the i-th recorded preset with the i-th save flag, so both lists must grow together;
    // clearing both means the next call returns only later dialogs.
    std::vector<Dialog> TakeDialogs() {
        std::vector<Dialog> dialogs;
        for (std::size_t i = 0; i < script.shownFileDialogs.size(); ++i)
            dialogs.push_back({script.shownFileDialogs[i].Std(), script.shownFileDialogSaves[i]});
        script.shownFileDialogs.clear();
        script.shownFileDialogSaves.clear();
        return dialogs;
    }
    // Reduces each recorded message to its caption and text so tests can compare plain string
    // pairs.
    std::vector<std::pair<std::string, std::string>> TakeMessages() {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const guitest::Shown& message : guitest::TakeMessages(script))
            shown.emplace_back(message.caption, message.text);
        return shown;
    }

    // Each string becomes one paragraph of the saved document; a failing ASSERT returns only from
    // Write, and the calling test goes on.
    void Write(const std::string& name, const std::vector<std::string>& paragraphs) {
        platform::Document document;
        for (const std::string& paragraph : paragraphs)
            document.Append(WString(paragraph));
        ASSERT_TRUE(platform::SaveDocument(WString(Path(name)), document));
    }

    guitest::ChildWindowHost host;
    fs::path base;
    platform::ScriptedAutomation script;
    // Members initialise in declaration order, so host is constructed before parent binds to its
    // form.
    WForm& parent = host.Parent();
    std::unique_ptr<Form5> form;
};

TEST_F(TextWindow, OpensEmptyWithItsMenusToolBarAndPlacedTextBox) {
    EXPECT_EQ(form->GetText(), "Vorlage");
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(Box().HasFocus());
    const WRect placed = Box().GetRectangle();
    // Comparing as vectors reports all four values of the rectangle in one failure.
    EXPECT_EQ((std::vector<int>{placed.x, placed.y, placed.width, placed.height}),
              (std::vector<int>{20, 50, 800, 600}));
    EXPECT_EQ(form->menu_datei->GetText(), "&Datei");
    EXPECT_EQ(form->menu_bearbeiten->GetText(), "&Bearbeiten");
    EXPECT_EQ(form->menu_speichernUnter->GetText(), "Speichern &unter");
    ASSERT_EQ(form->toolb_1->GetButtonCount(), 3);
    std::vector<std::string> tips;
    // The toolbar buttons have ids 100 to 102, the same ids RunToolbar reaches as 100 + command.
    for (int id : {100, 101, 102}) {
        QAction* action = form->toolb_1->GetButtonAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_FALSE(action->icon().isNull()) << id;
        tips.push_back(action->toolTip().toStdString());
    }
    EXPECT_EQ(tips, (std::vector<std::string>{"Ausschneiden", "Kopieren", "Einfügen"}));
}

// Empty and with more text than it shows: both scroll bars always there, as the template asks, and
// nothing over the box.
TEST_F(TextWindow, EveryStateCanBeReadAndScrolled) {
    layoutcheck::SaveShot(form->GetWidget(), "Form5_Empty");
    EXPECT_THAT(layoutcheck::Problems(form->ClientWidget(), "Empty"), testing::IsEmpty());
    std::string text;
    // Sixty lines of over 150 characters each, more than the 800 by 600 box shows in either
    // direction.
    for (int line = 1; line <= 60; ++line)
        text += "Zeile " + std::to_string(line) + " " + std::string(150, 'x') + "\n";
    Box().SetText(text);
    layoutcheck::SaveShot(form->GetWidget(), "Form5_LongText");
    EXPECT_THAT(layoutcheck::Problems(form->ClientWidget(), "LongText"), testing::IsEmpty());
}

TEST_F(TextWindow, SavingBeforeAnyFileAsksWithTheRtfPresetAndTheFileReadsBackParagraphByParagraph) {
    Box().SetText("Einladung\nzum Eisstockturnier am Weiher");
    script.fileAnswers = {Path("Brief.rtf")};
    // With no current file, Save shows a save dialog preset to ".\*.rtf"; the caption then becomes
    // the chosen file's name without extension.
    Choose(kSave);
    EXPECT_EQ(TakeDialogs(), (std::vector<Dialog>{{".\\*.rtf", true}}));
    EXPECT_EQ(form->GetText(), "Brief");
    const platform::Document saved = platform::LoadDocument(WString(Path("Brief.rtf")));
    // Each line of the box is stored as its own paragraph.
    EXPECT_EQ(saved.Line(0), "Einladung");
    EXPECT_EQ(saved.Line(1), "zum Eisstockturnier am Weiher");

    // The file is current: saving again asks nothing.
    Box().AppendText("\nGrüße");
    // The file chosen before is current, so this Save writes straight to Brief.rtf.
    Choose(kSave);
    EXPECT_EQ(TakeDialogs(), std::vector<Dialog>{});
    EXPECT_EQ(platform::LoadDocument(WString(Path("Brief.rtf"))).Line(2), "Grüße");
    EXPECT_EQ(TakeMessages(), (std::vector<std::pair<std::string, std::string>>{}));
}

TEST_F(TextWindow, AFileNamedUnbenanntIsSavedThroughTheDialogEveryTime) {
    // A nullopt answer cancels that dialog; here the second and third dialogs are cancelled, and
    // the file from the first stays current.
    script.fileAnswers = {Path("unbenannt.rtf"), std::nullopt, std::nullopt};
    Choose(kSaveAs);
    Choose(kSave);
    Choose(kSave);
    // After the first choice the dialog proposes the chosen file.
    EXPECT_EQ(TakeDialogs(),
              (std::vector<Dialog>{
                  {".\\*.rtf", true}, {Path("unbenannt.rtf"), true}, {Path("unbenannt.rtf"), true}}));
    // The cancelled dialogs leave the caption and the file written by Save As as they were.
    EXPECT_EQ(form->GetText(), "unbenannt");
    EXPECT_TRUE(fs::exists(Path("unbenannt.rtf")));
}

TEST_F(TextWindow, OpeningBriefShowsItsNameAndCancelBeforeAnyFileEmptiesTheCaption) {
    Write("Brief.rtf", {"Sehr geehrte Damen und Herren,", "anbei die Siegerliste."});
    // Cancelling the very first Open dialog sets the caption to an empty string.
    script.fileAnswers = {std::nullopt};
    Choose(kOpen);
    EXPECT_EQ(form->GetText(), "");
    script.fileAnswers = {Path("Brief.rtf")};
    // Ctrl+O sent to the box opens the same open dialog as the menu, with the same preset.
    QTest::keyClick(Box().GetWidget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(TakeDialogs(), (std::vector<Dialog>{{".\\*.rtf", false}, {".\\*.rtf", false}}));
    EXPECT_EQ(form->GetText(), "Brief");
    // fileName holds the name without its extension, like the caption.
    EXPECT_EQ(form->fileName, "Brief");
    EXPECT_EQ(Box().GetLine(0), "Sehr geehrte Damen und Herren,");
    EXPECT_EQ(Box().GetLine(1), "anbei die Siegerliste.");
}

TEST_F(TextWindow, AMissingFileOpensEmptyAndAFailedLoadOrSaveWarns) {
    Box().SetText("alt");
    script.fileAnswers = {Path("Neu.rtf")};
    Choose(kOpen);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(form->GetText(), "Neu");
    EXPECT_EQ(TakeMessages(), (std::vector<std::pair<std::string, std::string>>{}));

    // A folder with a file's name exists but cannot be read as one.
    fs::create_directory(Path("Ordner.rtf"));
    script.fileAnswers = {Path("Ordner.rtf")};
    // Ok answers the read warning that this Open is expected to show.
    script.messageAnswers = {MessageAnswer::Ok};
    Choose(kOpen);
    EXPECT_EQ(TakeMessages(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Öffnen", "Die Datei " + Path("Ordner.rtf") + " konnte nicht gelesen werden."}}));

    Box().SetText("Text");
    // The folder "fehlt" is never created, so saving into it fails.
    const std::string nowhere = Path("fehlt/Brief.rtf");
    script.fileAnswers = {nowhere};
    script.messageAnswers = {MessageAnswer::Ok};
    Choose(kSaveAs);
    EXPECT_EQ(TakeMessages(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Speichern", "Die Datei " + nowhere + " konnte nicht gespeichert werden."}}));
    EXPECT_FALSE(fs::exists(nowhere));
    // Drains the dialogs recorded by this test; their contents are not checked.
    TakeDialogs();
}

TEST_F(TextWindow, NewAndPrintDoNothingByKeyOrMenu) {
    Box().SetText("bleibt");
    // Ctrl+N and Ctrl+P, like the menu items New and Print below, must leave text, caption and
    // dialogs untouched.
    QTest::keyClick(Box().GetWidget(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(Box().GetWidget(), Qt::Key_P, Qt::ControlModifier);
    Choose(kNew);
    Choose(kPrint);
    EXPECT_EQ(Text(), "bleibt");
    EXPECT_EQ(form->GetText(), "Vorlage");
    EXPECT_EQ(TakeDialogs(), std::vector<Dialog>{});
    EXPECT_EQ(script.printDialogsShown, 0);
    EXPECT_EQ(TakeMessages(), (std::vector<std::pair<std::string, std::string>>{}));
}

TEST_F(TextWindow, ASecondCreationKeepsTheOpenWindowAndItsText) {
    Box().SetText("Entwurf");
    QWidget* window = form->GetWidget();
    // Create on an open window returns false and keeps the same widget and text.
    EXPECT_FALSE(form->Create(&parent));
    EXPECT_EQ(form->GetWidget(), window);
    EXPECT_EQ(Text(), "Entwurf");
}

TEST_F(TextWindow, ClosingAsksNothingAndTheNextOpeningStartsEmptyButSavesToTheCurrentFile) {
    script.fileAnswers = {Path("Vorlage1.rtf")};
    Box().SetText("erste Fassung");
    Choose(kSaveAs);
    Choose(kClose);
    // Lets the close be processed before IsCreated is checked.
    guitest::PumpEvents();
    EXPECT_FALSE(form->IsCreated());
    EXPECT_EQ(TakeMessages(), (std::vector<std::pair<std::string, std::string>>{}));

    ASSERT_TRUE(Open());
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(form->GetText(), "Vorlage");
    Box().SetText("zweite Fassung");
    Choose(kSave);
    // The one dialog recorded is the Save As from before closing, since dialogs were not taken
    // since; the Save after reopening shows none and writes to Vorlage1.rtf.
    EXPECT_EQ(TakeDialogs(), (std::vector<Dialog>{{".\\*.rtf", true}}));
    EXPECT_EQ(platform::LoadDocument(WString(Path("Vorlage1.rtf"))).Line(0), "zweite Fassung");
    EXPECT_EQ(form->GetText(), "Vorlage") << "saving without a dialog leaves the caption";
}

// The three edit commands from each of their sources, on "Hallo Welt" with "Welt" selected.
struct EditSource {
    const char* name;
    // The callback receives the fixture and runs the given command through one source.
    std::function<void(TextWindow&, Form5&, int command)> run; // command: 0 cut, 1 copy, 2 paste
};

// Combines the window fixture with one EditSource per instantiation, so each source gets a freshly
// opened window.
class TextWindowEdit : public TextWindow, public ::testing::WithParamInterface<EditSource> {
  public:
    void RunMenu(int command) {
        const int items[] = {kCut, kCopy, kPaste};
        Choose(items[command]);
    }
    void RunKey(int command) {
        const Qt::Key keys[] = {Qt::Key_X, Qt::Key_C, Qt::Key_V};
        QTest::keyClick(Box().GetWidget(), keys[command], Qt::ControlModifier);
    }
    // Right-clicks at point (5, 5) of the box, mapped into window coordinates because the click
    // goes to the window handle, then waits for the popup before clicking the item for the
    // command.
    void RunContextMenu(int command) {
        WPopupMenu* popup = form->ID_Form5_popup_1;
        QWidget* window = form->GetWidget();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          Box().GetWidget()->mapTo(window, QPoint(5, 5)));
        ASSERT_TRUE(guitest::WaitShown(popup->GetQMenu()));
        WMenuItem* items[] = {form->popup_ausschneiden, form->popup_kopieren, form->popup_einfuegen};
        guitest::ClickItem(popup->GetQMenu(), items[command]->GetAction());
    }
    void RunToolbar(int command) {
        QTest::mouseClick(form->toolb_1->GetButtonWidget(100 + command), Qt::LeftButton);
    }
};

TEST_P(TextWindowEdit, CutCopyAndPasteWorkOnTheSelection) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    Box().SetText("Hallo Welt");
    // Selection 6 to 10 covers "Welt" in "Hallo Welt".
    Box().SetSelection(6, 10);
    // Clearing first means the copy itself must put "Welt" on the clipboard.
    clipboard->clear();
    GetParam().run(*this, *form, 1);
    EXPECT_EQ(clipboard->text().toStdString(), "Welt");
    EXPECT_EQ(Text(), "Hallo Welt");

    // A different clipboard text shows that cut replaces it with "Hallo".
    clipboard->setText("Müller");
    Box().SetSelection(0, 5);
    GetParam().run(*this, *form, 0);
    EXPECT_EQ(clipboard->text().toStdString(), "Hallo");
    EXPECT_EQ(Text(), " Welt");

    clipboard->setText("Grüß Gott");
    // An empty selection at 0 makes paste insert before " Welt", giving "Grüß Gott Welt".
    Box().SetSelection(0, 0);
    GetParam().run(*this, *form, 2);
    EXPECT_EQ(Text(), "Grüß Gott Welt");
}

// Each lambda casts the fixture reference to TextWindowEdit, the fixture type of this suite; the
// name generator names the instances Menu, Keys, ContextMenu and ToolBar.
INSTANTIATE_TEST_SUITE_P(
    Sources, TextWindowEdit,
    ::testing::Values(
        EditSource{"Menu", [](TextWindow& t, Form5&, int c) { static_cast<TextWindowEdit&>(t).RunMenu(c); }},
        EditSource{"Keys", [](TextWindow& t, Form5&, int c) { static_cast<TextWindowEdit&>(t).RunKey(c); }},
        EditSource{"ContextMenu",
                   [](TextWindow& t, Form5&, int c) { static_cast<TextWindowEdit&>(t).RunContextMenu(c); }},
        EditSource{"ToolBar",
                   [](TextWindow& t, Form5&, int c) { static_cast<TextWindowEdit&>(t).RunToolbar(c); }}),
    [](const ::testing::TestParamInfo<EditSource>& info) { return std::string(info.param.name); });

} // namespace
