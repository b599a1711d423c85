/*
 * Tests the lane-schedule editor window (Form2) opened directly over a host parent window in a
 * fresh base directory, driving it only through simulated clicks and keys. The fixture builds the
 * host, opens the form on demand and scripts every file and message dialog through
 * ScriptedAutomation, whose queues must be empty at teardown. A table of control cases ties each
 * control member to its id, name, widget kind, dialog-unit rectangle and text for the layout test.
 * The remaining groups trace how the count, lane and round buttons append paragraphs to the
 * collecting box, how focus moves between inputs, and how saving writes that text as an RTF file.
 */
#include "tests/BaseDirectory.h"
#include "tests/app/MainWindowInput.h"
#include "tests/windows/ChildWindowHost.h"
#include "tests/windows/LayoutCheck.h"

#include "engine/TournamentModel.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/Automation.h"
#include "platform/forms/DialogBuilder.h"
#include "platform/forms/DialogUnits.h"
#include "platform/forms/Resources.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WForm.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"
#include "windows/Form2.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::MessageIcon;
using Paragraphs = std::vector<std::string>;

// A fresh base directory with the committed templates, a parent window, the editor object and a
// script that answers every dialog. Every queued answer must be used and every message checked.
class TemplateEditorTest : public ::testing::Test {
  protected:
    // ASSERT makes a host that cannot be built end the test at once; base is the fresh directory
    // the host made, with the committed templates in its Modi folder.
    void SetUp() override {
        ASSERT_TRUE(host.Make());
        base = host.Base();
    }

    // The editor window goes before the host closes the parent, and only then are the dialog
    // queues checked, so answers left unused by a failed step are still reported.
    void TearDown() override {
        if (form.IsCreated())
            form.Destroy();
        host.Close();
        EXPECT_TRUE(script.fileAnswers.empty()) << "a file dialog that was expected did not appear";
        EXPECT_TRUE(script.messageAnswers.empty()) << "a message that was expected did not appear";
        EXPECT_TRUE(script.shownMessages.empty()) << "a message was not checked";
    }

    // Builds the window over the fixture's parent; the tests treat false as a failed opening.
    bool Open() { return guitest::OpenOver(form, parent); }

    // Maps Qt's focus widget back to the control object, so focus checks compare directly with the
    // form's members.
    static WWindow* Focused() { return WWindow::FromWidget(QApplication::focusWidget()); }

    // Keys go to the widget that has the keyboard focus, as they do for the user.
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Sends the text to whichever widget has focus, as a user typing without clicking first.
    static void KeyIn(const std::string& text) {
        maininput::KeyIn(QApplication::focusWidget(), QString::fromStdString(text));
    }

    // A click into the box, its text selected and typed over.
    static void Type(WTextBox* box, const std::string& text) {
        // Ctrl+A selects the whole text first, so the new text replaces the old one instead of
        // being inserted into it.
        maininput::Click(box);
        QTest::keyClick(box->GetWidget(), Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string sends no key at all, so Delete is needed to actually clear the
        // selected text.
        if (text.empty())
            QTest::keyClick(box->GetWidget(), Qt::Key_Delete);
        else
            maininput::KeyIn(box->GetWidget(), QString::fromStdString(text));
    }

    static void Click(WWindow* control) { maininput::Click(control); }

    // The counts count only once cb_Eingaben_Modus is clicked; the tests read laneCount,
    // roundCount and byeCount after that click.
    void EnterCounts(const std::string& lanes, const std::string& rounds, const std::string& byes) {
        Type(form.txt_anzBahnen, lanes);
        Type(form.txt_anzRunden, rounds);
        Type(form.txt_anzAussetzer, byes);
        Click(form.cb_Eingaben_Modus);
    }

    // One ok Bahn appends the lane's paragraphs; in round 1 the first lane also gets the round
    // number before its own, as StartWithFirstLane shows.
    void EnterLane(const std::string& firstShooter, const std::string& opponent) {
        Type(form.txt_ansch, firstShooter);
        Type(form.txt_gegner, opponent);
        Click(form.cb_Bahn);
    }

    // Opens the window for 2 lanes, 3 rounds and no byes and confirms lane 1 of round 1 as 1 against 4.
    void StartWithFirstLane() {
        // After this the box holds {"1","1","1","4",""}: round 1, lane 1, first shooter 1,
        // opponent 4, and the empty paragraph after the last break.
        ASSERT_TRUE(Open());
        EnterCounts("2", "3", "0");
        EnterLane("1", "4");
    }

    // The collected text as paragraphs, the empty one after the last line break included.
    Paragraphs Collected() const { return form.rtb_5_einf->GetDocument().Paragraphs(); }

    // Saves through the dialog, answered with the path (nothing: Cancel).
    void Save(const std::optional<fs::path>& path) {
        // Exactly one answer is queued: the path as a string, or nullopt, which the script answers
        // as Cancel.
        script.fileAnswers = {path ? std::optional<std::string>(path->string()) : std::nullopt};
        Click(form.cb_speichern);
    }

    // The file read back with the program's RTF reader.
    static Paragraphs FileParagraphs(const fs::path& file) {
        // Reads the file back through the program's own RTF loader, so tests compare paragraphs
        // rather than raw RTF bytes.
        return platform::LoadDocument(WString(file.string())).Paragraphs();
    }

    // Captions and texts of the messages shown so far; clears the record.
    std::vector<std::string> TakeMessages() { return guitest::TakeMessageLines(script); }

    guitest::ChildWindowHost host;
    fs::path base;
    platform::ScriptedAutomation script;
    WForm& parent = host.Parent();
    // Declared after host, so it is destroyed first and never outlives the parent window it was
    // opened over.
    Form2 form;
};

using TemplateEditorWindow = TemplateEditorTest;

// The Qt widget class each control must map to; Frame also needs a sunken shadow.
enum class Kind { TextBox, Button, Label, RichText, GroupBox, Frame };

// One row of the layout table; x, y, width and height are converted to pixels with the screen's
// logical DPI before comparing.
struct ControlCase {
    // A captureless lambda turned into a function pointer, so the table can read a member of
    // whichever Form2 it is given.
    WWindow* (*member)(const Form2&);
    int id;
    const char* name;
    Kind kind;
    int x, y, width, height; // dialog units
    const char* text;
    // Labels sized to their text are checked against Qt's sizeHint instead of the template's width
    // and height.
    bool sizedToText;
    // Only line edits are checked for horizontal centring; for other kinds the flag is ignored.
    bool centred;
};

// Expands to a ControlCase whose first field reads f.member, so each row names the member once and
// passes the rest of the fields unchanged.
#define CONTROL(member, ...)                                                                                 \
    ControlCase {                                                                                            \
        [](const Form2& f) -> WWindow* { return f.member; }, __VA_ARGS__                                     \
    }

// The editor's controls in tab order, as the template gives them.
const ControlCase kControls[] = {
    CONTROL(txt_anzBahnen, 102, "txt_anzBahnen", Kind::TextBox, 75, 25, 20, 15, "", false, true),
    CONTROL(txt_anzRunden, 103, "txt_anzRunden", Kind::TextBox, 75, 45, 20, 15, "", false, true),
    CONTROL(txt_anzAussetzer, 104, "txt_anzAussetzer", Kind::TextBox, 75, 65, 20, 16, "", false, true),
    CONTROL(cb_Eingaben_Modus, 105, "cb_Eingaben_Modus", Kind::Button, 135, 35, 90, 25, "ok", false, false),
    CONTROL(txt_Runde, 106, "txt_Runde", Kind::TextBox, 50, 105, 20, 16, "", false, true),
    CONTROL(txt_bahn, 107, "txt_bahn", Kind::TextBox, 50, 150, 21, 15, "1", false, true),
    CONTROL(txt_ansch, 108, "txt_ansch", Kind::TextBox, 51, 170, 20, 15, "", false, true),
    CONTROL(txt_gegner, 109, "txt_gegner", Kind::TextBox, 111, 170, 20, 15, "", false, true),
    CONTROL(cb_Bahn, 110, "cb_Bahn", Kind::Button, 145, 170, 66, 15, "ok Bahn", false, false),
    CONTROL(txt_aussetzer1, 111, "txt_aussetzer1", Kind::TextBox, 50, 202, 20, 16, "", false, false),
    CONTROL(txt_aussetzer2, 112, "txt_aussetzer2", Kind::TextBox, 155, 202, 20, 16, "", false, false),
    CONTROL(txt_aussetzer3, 113, "txt_aussetzer3", Kind::TextBox, 155, 220, 20, 16, "", false, false),
    CONTROL(cb_Modus, 114, "cb_Modus", Kind::Button, 5, 225, 80, 20, "ok Runde", false, false),
    CONTROL(cb_speichern, 115, "cb_speichern", Kind::Button, 5, 270, 80, 21, "Speichern", false, false),
    CONTROL(lbl_bahn1, 116, "lbl_bahn1", Kind::Label, 10, 157, 19, 8, "Bahn:", true, false),
    CONTROL(label_1, 117, "label_1", Kind::Label, 5, 113, 36, 8, "Spielrunde:", true, false),
    CONTROL(rtb_5_einf, 119, "rtb_5_einf", Kind::RichText, 320, 20, 45, 221, "", false, false),
    CONTROL(lbl_ansch1, 120, "lbl_ansch1", Kind::Label, 10, 177, 37, 8, "Anschießer:", true, false),
    CONTROL(lbl_gegner1, 121, "lbl_gegner1", Kind::Label, 81, 177, 26, 8, "Gegner:", true, false),
    CONTROL(lbl_aussetzer1, 122, "lbl_aussetzer1", Kind::Label, 5, 210, 31, 8, "Aussetzer", true, false),
    CONTROL(groupb_2, 123, "groupb_2", Kind::GroupBox, 5, 135, 215, 62, "", false, false),
    CONTROL(frame_1, 124, "frame_1", Kind::Frame, 0, 15, 285, 80, "", false, false),
    CONTROL(lblAnzBahnen, 125, "lblAnzBahnen", Kind::Label, 11, 30, 54, 10, "Anzahl Bahnen", false, false),
    CONTROL(lblAnzRunden, 126, "lblAnzRunden", Kind::Label, 11, 50, 54, 10, "Anzahl Runden", false, false),
    CONTROL(lbl_AnzAussetzer, 127, "lbl_AnzAussetzer", Kind::Label, 11, 70, 54, 11, "Anzahl Aussetzer", false,
            false),
    CONTROL(lbl_aussetzer2, 128, "lbl_aussetzer2", Kind::Label, 110, 210, 31, 8, "Aussetzer", true, false),
    CONTROL(frame_2, 129, "frame_2", Kind::Frame, 0, 100, 240, 155, "", false, false),
    CONTROL(lbl_aussetzer3, 130, "lbl_aussetzer3", Kind::Label, 110, 228, 31, 8, "Aussetzer", true, false),
};

#undef CONTROL

// qobject_cast yields nullptr for a widget of another class, so each case is a plain type test.
bool IsOfKind(const QWidget* widget, Kind kind) {
    switch (kind) {
    case Kind::TextBox:
        return qobject_cast<const QLineEdit*>(widget) != nullptr;
    case Kind::Button:
        return qobject_cast<const QPushButton*>(widget) != nullptr;
    case Kind::Label:
        return qobject_cast<const QLabel*>(widget) != nullptr;
    case Kind::RichText:
        return qobject_cast<const QTextEdit*>(widget) != nullptr;
    case Kind::GroupBox:
        return qobject_cast<const QGroupBox*>(widget) != nullptr;
    // A QGroupBox is also a QFrame, so the sunken shadow is what separates the template's frames
    // from plain frame-derived widgets.
    case Kind::Frame: {
        const auto* frame = qobject_cast<const QFrame*>(widget);
        return frame != nullptr && frame->frameShadow() == QFrame::Sunken;
    }
    }
    // Reached only for a Kind value outside the enumerators.
    return false;
}

TEST_F(TemplateEditorWindow, OpensWithItsControlsAsTheTemplateGivesThem) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(form.GetText(), "Modus eingeben");
    EXPECT_EQ(form.GetName(), "Form2");
    EXPECT_EQ(form.GetParent(), &parent);
    EXPECT_FALSE(form.GetWidget()->windowIcon().isNull());
    // 29 items: the form's own entry plus the 28 rows of kControls.
    EXPECT_EQ(platform::FindDialogTemplate("ID_Form2")->items.size(), 29u) << "the form and its 28 controls";
    const Qt::WindowFlags flags = form.GetWidget()->windowFlags();
    for (const Qt::WindowType flag :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
          Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_FALSE(form.GetWidget()->isMaximized());

    const int dpi = platform::ScreenLogicalDpi();
    // The client area's size comes from the template's 299 by 361 units; the position part (205,
    // 24) is not used here, since the window is centred instead.
    EXPECT_EQ(form.ClientWidget()->size(), platform::DialogRectToPixels(205, 24, 299, 361, dpi).size());
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        WWindow* control = c.member(form);
        ASSERT_NE(control, nullptr);
        QWidget* widget = control->GetWidget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(control->GetID(), c.id);
        EXPECT_EQ(control->GetName(), c.name);
        // The id lookup must return the very widget the member holds, so controls found by id and
        // by name agree.
        EXPECT_EQ(form.ItemWidget(c.id), widget);
        EXPECT_TRUE(IsOfKind(widget, c.kind));
        EXPECT_TRUE(control->IsVisible());
        EXPECT_EQ(control->GetText(), c.text);
        const QRect rect = platform::DialogRectToPixels(c.x, c.y, c.width, c.height, dpi);
        EXPECT_EQ(widget->pos(), rect.topLeft());
        // Sized-to-text labels are placed at the template's position but not given its size.
        if (c.sizedToText) {
            // Qt's own measure of the label's text.
            EXPECT_EQ(widget->size(), widget->sizeHint());
        } else {
            EXPECT_EQ(widget->size(), rect.size());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ((edit->alignment() & Qt::AlignHCenter) != 0, c.centred);
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // Neither default nor auto-default, so Return in an input does not press a button.
            EXPECT_FALSE(button->isDefault() || button->autoDefault()) << "no pushed look";
        }
    }
    EXPECT_EQ(form.rtb_5_einf->GetFont().Description().faceName, "Arial");
    EXPECT_EQ(form.rtb_5_einf->GetFont().Description().points, 10);
    // The collecting box starts right of the window's width of 299 units.
    EXPECT_GE(form.rtb_5_einf->GetWidget()->x(), platform::DialogUnitsToPixelsX(299, dpi));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(TemplateEditorWindow, EveryTextCanBeReadAndEveryControlClicked) {
    ASSERT_TRUE(Open());
    // Saves a screenshot for inspection; the check below lists overlapping or cut-off controls and
    // must find none.
    layoutcheck::SaveShot(form.GetWidget(), "Form2_Open");
    EXPECT_THAT(layoutcheck::Problems(form.ClientWidget(), "Open"), testing::IsEmpty());
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(TemplateEditorWindow, TheWindowIsCentredOnItsParent) {
    ASSERT_TRUE(Open());
    const QPoint centre = form.GetWidget()->frameGeometry().center();
    // The window's centre must lie within 6 pixels (Manhattan distance) of the parent's centre,
    // which allows for frame rounding.
    const QPoint parentCentre = parent.GetWidget()->frameGeometry().center();
    // The template's own place (205, 24) lies far from there.
    EXPECT_LE((centre - parentCentre).manhattanLength(), 6);
}

TEST_F(TemplateEditorWindow, TabWalksTheInputsAndButtonsInTheTemplatesOrder) {
    ASSERT_TRUE(Open());
    // The first tab stop gets focus on opening, so keys go to the lane count at once.
    EXPECT_EQ(Focused(), form.txt_anzBahnen) << "the first input has the focus";
    // Labels, group box, frames and the collecting box are skipped; the last Tab wraps back to the
    // lane count.
    const WWindow* expected[] = {form.txt_anzRunden,  form.txt_anzAussetzer, form.cb_Eingaben_Modus,
                                 form.txt_Runde,      form.txt_bahn,         form.txt_ansch,
                                 form.txt_gegner,     form.cb_Bahn,          form.txt_aussetzer1,
                                 form.txt_aussetzer2, form.txt_aussetzer3,   form.cb_Modus,
                                 form.cb_speichern,   form.txt_anzBahnen};
    for (const WWindow* next : expected) {
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), next) << "after " << next->GetName().Std();
    }
}

TEST_F(TemplateEditorWindow, OpeningWhileOpenChangesNothing) {
    ASSERT_TRUE(Open());
    Type(form.txt_anzBahnen, "2");
    QWidget* window = form.GetWidget();
    WTextBox* box = form.txt_anzBahnen;
    // A second Create on an open form returns false and leaves the window, its controls and the
    // typed text as they were.
    EXPECT_FALSE(form.Create(&parent));
    EXPECT_EQ(form.GetWidget(), window);
    EXPECT_EQ(form.txt_anzBahnen, box);
    EXPECT_EQ(form.txt_anzBahnen->GetText(), "2");
}

TEST_F(TemplateEditorWindow, TheCountsSurviveTheWindowWhileTheTextIsDiscarded) {
    // The numeric counts start at 0 and the texts empty until the first ok.
    EXPECT_EQ(form.laneCount, 0) << "before the first ok";
    EXPECT_EQ(form.roundCount, 0);
    EXPECT_EQ(form.byeCount, 0);
    EXPECT_TRUE(form.laneCountText.IsEmpty());

    ASSERT_TRUE(Open());
    EnterCounts("3", "5", "1");
    EnterLane("1", "6");
    ASSERT_FALSE(Collected().empty());
    ASSERT_FALSE(form.txt_aussetzer2->IsVisible());

    // The close box asks nothing.
    form.GetWidget()->close();
    // Closing through the window's close box destroys it without any message box.
    EXPECT_FALSE(form.IsCreated());
    // The control pointers are cleared with the window, so they must not be used while it is
    // closed.
    EXPECT_EQ(form.txt_anzBahnen, nullptr) << "the controls went with the window";
    EXPECT_EQ(form.laneCount, 3);
    EXPECT_EQ(form.roundCount, 5);
    EXPECT_EQ(form.byeCount, 1);
    EXPECT_EQ(form.laneCountText, "3");
    EXPECT_EQ(form.roundCountText, "5");
    EXPECT_EQ(form.byeCountText, "1");

    ASSERT_TRUE(Open());
    // A new opening shows an empty collecting box and empty inputs, but the counts from the last
    // ok stay in the object.
    EXPECT_EQ(Collected(), Paragraphs{""}) << "the next opening starts empty";
    EXPECT_EQ(form.txt_anzBahnen->GetText(), "");
    EXPECT_EQ(form.txt_Runde->GetText(), "");
    EXPECT_EQ(form.txt_bahn->GetText(), "1");
    // Bye inputs hidden by the earlier count of 1 are visible again in the new window.
    for (WWindow* input :
         {static_cast<WWindow*>(form.txt_aussetzer2), static_cast<WWindow*>(form.lbl_aussetzer3)})
        EXPECT_TRUE(input->IsVisible()) << input->GetName().Std();
    EXPECT_EQ(form.laneCount, 3) << "kept until the next ok";
    EXPECT_TRUE(TakeMessages().empty());
}

using TemplateEditorCounts = TemplateEditorTest;

struct ByeInputsCase {
    const char* name;
    const char* byeText;
    int byeCount;
    bool first, second, third; // visible after "ok"
};

TEST_F(TemplateEditorCounts, OkHidesTheByeInputsTheCountDoesNotUse) {
    // The bye count is read like a leading integer: blanks are skipped, trailing text ignored,
    // non-numbers give 0, and a negative count shows all three inputs.
    const ByeInputsCase cases[] = {
        {"no byes", "0", 0, false, false, false},
        {"one bye", "1", 1, true, false, false},
        {"two byes", "2", 2, true, true, false},
        {"three byes", "3", 3, true, true, true},
        {"more than three", "7", 7, true, true, true},
        {"negative", "-1", -1, true, true, true},
        {"empty counts as 0", "", 0, false, false, false},
        {"text counts as 0", "zwei", 0, false, false, false},
        {"leading blanks and digits", " 2x", 2, true, true, false},
    };
    // Each case opens its own window, so visibility left by one case cannot carry into the next.
    for (const ByeInputsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open());
        EnterCounts("2", "3", c.byeText);
        EXPECT_EQ(form.byeCount, c.byeCount);
        EXPECT_EQ(form.byeCountText, c.byeText);
        EXPECT_EQ(form.lbl_aussetzer1->IsVisible(), c.first);
        EXPECT_EQ(form.txt_aussetzer1->IsVisible(), c.first);
        EXPECT_EQ(form.lbl_aussetzer2->IsVisible(), c.second);
        EXPECT_EQ(form.txt_aussetzer2->IsVisible(), c.second);
        EXPECT_EQ(form.lbl_aussetzer3->IsVisible(), c.third);
        EXPECT_EQ(form.txt_aussetzer3->IsVisible(), c.third);
        // Destroying here lets the next iteration's Open build a fresh window.
        form.Destroy();
    }
}

TEST_F(TemplateEditorCounts, OkStartsRoundAndLaneOneWithTheFocusOnTheFirstShooter) {
    ASSERT_TRUE(Open());
    // The texts are kept exactly as typed (" 4", "+7"), while the numbers read from them are 4 and
    // 7.
    EnterCounts(" 4", "+7", "2");
    EXPECT_EQ(form.laneCountText, " 4");
    EXPECT_EQ(form.roundCountText, "+7");
    EXPECT_EQ(form.laneCount, 4);
    EXPECT_EQ(form.roundCount, 7);
    EXPECT_EQ(form.byeCount, 2);
    EXPECT_EQ(form.txt_Runde->GetText(), "1");
    EXPECT_EQ(form.txt_bahn->GetText(), "1");
    EXPECT_EQ(Focused(), form.txt_ansch);
    EXPECT_EQ(Collected(), Paragraphs{""}) << "ok writes nothing";

    // Hidden inputs stay hidden although a later count would use them.
    EnterCounts("4", "7", "3");
    // ok only hides inputs; it never shows one again, so a count of 3 after a count of 2 leaves
    // the third bye box hidden.
    EXPECT_FALSE(form.txt_aussetzer3->IsVisible());
}

TEST_F(TemplateEditorCounts, ASecondOkInTheMiddleStartsAgainAtRoundOneAndKeepsTheText) {
    ASSERT_NO_FATAL_FAILURE(StartWithFirstLane());
    EnterLane("2", "3");
    Click(form.cb_Modus);
    EnterLane("4", "2");
    ASSERT_EQ(form.txt_Runde->GetText(), "2");

    // A second ok resets the round and lane boxes to 1 but keeps the collected text; the next
    // lane's paragraphs follow it without a new round 1 paragraph.
    EnterCounts("2", "3", "0");
    EXPECT_EQ(form.txt_Runde->GetText(), "1");
    EXPECT_EQ(form.txt_bahn->GetText(), "1");
    EnterLane("5", "6");
    // Trace: 1,1,1,4 and 2,2,3 for round 1; 2 from ok Runde; 1,4,2 for round 2, lane 1; then 1,5,6
    // after the reset, with lane 1 written as "1".
    EXPECT_EQ(Collected(),
              (Paragraphs{"1", "1", "1", "4", "2", "2", "3", "2", "1", "4", "2", "1", "1", "5", "6", ""}));
}

using TemplateEditorEntry = TemplateEditorTest;

// The whole entry with the keyboard alone: the focus moves lead from input to input.
TEST_F(TemplateEditorEntry, TwoLanesThreeRoundsNoByesWriteTwentyOneParagraphsInOrder) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(Focused(), form.txt_anzBahnen);
    KeyIn("2");
    Key(Qt::Key_Tab);
    KeyIn("3");
    Key(Qt::Key_Tab);
    KeyIn("0");
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), form.cb_Eingaben_Modus);
    // Space presses the focused button, as a keyboard user would.
    Key(Qt::Key_Space);

    // Indexed [round][lane][0 first shooter, 1 opponent].
    const char* const games[3][2][2] = {
        {{"1", "4"}, {"2", "3"}},
        {{"3", "1"}, {"4", "2"}},
        {{"2", "1"}, {"3", "4"}},
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round + 1);
        for (int lane = 0; lane < 2; ++lane) {
            ASSERT_EQ(Focused(), form.txt_ansch);
            EXPECT_EQ(form.txt_bahn->GetText(), WString::Format("%d", lane + 1));
            EXPECT_EQ(form.txt_ansch->GetText(), "");
            KeyIn(games[round][lane][0]);
            Key(Qt::Key_Tab);
            KeyIn(games[round][lane][1]);
            Key(Qt::Key_Tab);
            ASSERT_EQ(Focused(), form.cb_Bahn);
            Key(Qt::Key_Space);
        }
        // Without byes the round is closed next; the lane inputs keep the last lane.
        ASSERT_EQ(Focused(), form.cb_Modus);
        EXPECT_EQ(form.txt_bahn->GetText(), "2");
        EXPECT_EQ(form.txt_gegner->GetText(), games[round][1][1]);
        Key(Qt::Key_Space);
    }
    ASSERT_EQ(Focused(), form.cb_speichern);
    EXPECT_EQ(form.txt_Runde->GetText(), "3") << "past the last round nothing else changes";

    const fs::path file = base / "Modi" / "Zwei Bahnen.rtf";
    script.fileAnswers = {file.string()};
    Key(Qt::Key_Space);

    // Per round: lane 1 and 2 each as lane, first shooter, opponent; the next round number follows
    // rounds 1 and 2, but not round 3, the last.
    const Paragraphs expected = {"1", "1", "1", "4", "2", "2", "3", "2", "1", "3", "1",
                                 "2", "4", "2", "3", "1", "2", "1", "2", "3", "4", ""};
    EXPECT_EQ(FileParagraphs(file), expected);
    EXPECT_EQ(Collected(), expected) << "the text stays in the box";
    EXPECT_EQ(form.GetText(), "ModusZwei Bahnen");
    EXPECT_TRUE(TakeMessages().empty());
}

// With one bye the bye box takes the focus after the last lane instead of ok Runde.
TEST_F(TemplateEditorEntry, WithOneByeTheFocusGoesToTheByeBoxAndItsParagraphPrecedesTheNextRound) {
    ASSERT_TRUE(Open());
    EnterCounts("2", "2", "1");
    EnterLane("1", "2");
    EXPECT_EQ(Focused(), form.txt_ansch);
    EnterLane("3", "4");
    // After lane 2, the last lane, the focus goes to the first bye box because the bye count is 1.
    EXPECT_EQ(Focused(), form.txt_aussetzer1);
    KeyIn("5");
    Key(Qt::Key_Tab);
    // The hidden bye boxes are passed over.
    EXPECT_EQ(Focused(), form.cb_Modus);
    Key(Qt::Key_Space);
    // The bye "5" comes before the next round number "2" that ok Runde appends.
    EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "1", "2", "2", "3", "4", "5", "2", ""}));
    EXPECT_EQ(form.txt_Runde->GetText(), "2");
    EXPECT_EQ(form.txt_bahn->GetText(), "1");
    // ok Runde clears the pair and the bye box and restarts at lane 1 for the new round.
    for (WTextBox* box : {form.txt_ansch, form.txt_gegner, form.txt_aussetzer1})
        EXPECT_EQ(box->GetText(), "") << box->GetName().Std();
    EXPECT_EQ(Focused(), form.txt_ansch);

    EnterLane("5", "1");
    EnterLane("2", "4");
    Type(form.txt_aussetzer1, "3");
    Click(form.cb_Modus);
    EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "1", "2", "2", "3", "4", "5", "2", "1", "5", "1", "2", "2",
                                       "4", "3", ""}));
    EXPECT_EQ(Focused(), form.cb_speichern);
}

// Only as many bye boxes as the count says are written; the rest keep their text unwritten.
TEST_F(TemplateEditorEntry, OkRundeAppendsAsManyByesAsTheCountSays) {
    struct Case {
        const char* name;
        const char* byes;
        Paragraphs collected;
    };
    // A count of 4 writes no bye at all, unlike 3, which writes all three boxes.
    const Case cases[] = {
        {"none", "0", {"1", "1", "1", "2", "2", ""}},
        {"two", "2", {"1", "1", "1", "2", "7", "8", "2", ""}},
        {"three", "3", {"1", "1", "1", "2", "7", "8", "9", "2", ""}},
        {"four are not written", "4", {"1", "1", "1", "2", "2", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open());
        EnterCounts("1", "2", c.byes);
        EnterLane("1", "2");
        // The boxes the count hides keep their texts, which are not written.
        form.txt_aussetzer1->SetText("7");
        form.txt_aussetzer2->SetText("8");
        form.txt_aussetzer3->SetText("9");
        Click(form.cb_Modus);
        EXPECT_EQ(Collected(), c.collected);
        // Destroy so the next case starts with an empty collecting box.
        form.Destroy();
    }
}

// After the last lane the lane box stays at that lane, so pressing ok Bahn again writes lane 2 a
// second time.
TEST_F(TemplateEditorEntry, OkBahnAgainAfterTheLastLaneRepeatsThatLane) {
    ASSERT_NO_FATAL_FAILURE(StartWithFirstLane());
    EnterLane("2", "3");
    ASSERT_EQ(Focused(), form.cb_Modus);
    Click(form.cb_Bahn);
    // The repeated lane adds "2","2","3" once more behind the first copy.
    EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "1", "4", "2", "2", "3", "2", "2", "3", ""}));
    EXPECT_EQ(form.txt_bahn->GetText(), "2") << "the lane box still shows the last lane";
    EXPECT_EQ(Focused(), form.cb_Modus);
}

// The round paragraph at lane 1 is written only when the round box reads 1; with 2 typed, lane 1
// starts with its lane number.
TEST_F(TemplateEditorEntry, AFirstLaneConfirmedOutsideRoundOneGetsNoRoundParagraph) {
    ASSERT_TRUE(Open());
    EnterCounts("2", "3", "0");
    Type(form.txt_Runde, "2");
    EnterLane("1", "4");
    // Lane 1 still advances the lane box to 2.
    EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "4", ""}));
    EXPECT_EQ(form.txt_bahn->GetText(), "2");
}

// Empty and blank-led texts are copied as they stand, without trimming or number checks.
TEST_F(TemplateEditorEntry, TypedTextsAreWrittenAsTheyStand) {
    ASSERT_TRUE(Open());
    EnterCounts("2", "1", "0");
    EnterLane("", "Team ä");
    EnterLane(" 3", "x");
    EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "", "Team ä", "2", " 3", "x", ""}));
}

// Empty and non-numeric counts read as 0, so each lane and round count as the last one.
TEST_F(TemplateEditorEntry, CountsOfZeroSendTheFocusOnAtOnce) {
    ASSERT_TRUE(Open());
    EnterCounts("", "x", "");
    EnterLane("1", "2");
    // With a lane count of 0, lane 1 already lies past the end, so focus moves to ok Runde.
    EXPECT_EQ(Focused(), form.cb_Modus) << "a lane count of 0 ends every round after its first lane";
    Click(form.cb_Modus);
    EXPECT_EQ(Focused(), form.cb_speichern) << "a round count of 0 ends the entry after the first round";
    EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "1", "2", ""}));
}

// Counts too large for an int are capped at 2147483647 when read.
TEST_F(TemplateEditorEntry, NumbersAtTheEndOfTheIntRangeDoNotOverflow) {
    ASSERT_TRUE(Open());
    // Both counts read as 2147483647, the largest int.
    EnterCounts("99999999999", "99999999999", "0");
    // A count of 99999999999 must come out as the int maximum rather than a wrapped value.
    ASSERT_EQ(form.laneCount, 2147483647);
    Type(form.txt_bahn, "2147483646");
    EnterLane("1", "2");
    // 2147483646 + 1 is the maximum itself, still within the lane count, so focus goes back to the
    // first shooter.
    EXPECT_EQ(form.txt_bahn->GetText(), "2147483647");
    EXPECT_EQ(Focused(), form.txt_ansch);
    EnterLane("3", "4");
    // After the maximum lane the box is not advanced, so the value never wraps past the int range.
    EXPECT_EQ(form.txt_bahn->GetText(), "2147483647") << "the lane after it lies beyond every count";
    EXPECT_EQ(Focused(), form.cb_Modus);
    Type(form.txt_Runde, "99999999999");
    Click(form.cb_Modus);
    EXPECT_EQ(Focused(), form.cb_speichern);
    // A round number past the count ends the entry, and the box keeps the typed text unchanged.
    EXPECT_EQ(form.txt_Runde->GetText(), "99999999999");
}

// Without the first ok all counts are still 0, so the buttons behave as in
// CountsOfZeroSendTheFocusOnAtOnce.
TEST_F(TemplateEditorEntry, BeforeAnyOkTheButtonsWorkWithCountsOfZero) {
    ASSERT_TRUE(Open());
    // The round box is empty, so the first lane gets no round paragraph.
    EnterLane("1", "2");
    EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "2", ""}));
    EXPECT_EQ(Focused(), form.cb_Modus);
}

using TemplateEditorSaving = TemplateEditorTest;

// The caption becomes "Modus" followed by the file's stem: "Vier Mannschaften.rtf" gives
// "ModusVier Mannschaften".
TEST_F(TemplateEditorSaving, TheCaptionNamesTheSavedFileWithoutFolderAndExtension) {
    ASSERT_NO_FATAL_FAILURE(StartWithFirstLane());
    const fs::path file = base / "Modi" / "Vier Mannschaften.rtf";
    Save(file);
    EXPECT_EQ(form.GetText(), "ModusVier Mannschaften");
    // The committed template in Modi is replaced by the one-lane text collected so far.
    EXPECT_EQ(FileParagraphs(file), (Paragraphs{"1", "1", "1", "4", ""})) << "the committed file is replaced";
    ASSERT_EQ(script.shownFileDialogs.size(), 1u);
    EXPECT_EQ(script.shownFileDialogs[0], ".\\*.rtf");
    // The dialog is opened as a save dialog with the filter pattern ".\*.rtf".
    EXPECT_TRUE(script.shownFileDialogSaves[0]);

    // Each save writes the whole text collected so far.
    EnterLane("2", "3");
    Save(file);
    EXPECT_EQ(FileParagraphs(file), (Paragraphs{"1", "1", "1", "4", "2", "2", "3", ""}));
    EXPECT_TRUE(TakeMessages().empty());
}

// Cancel resets the caption to plain "Modus" and leaves both the file system and the collected
// text untouched.
TEST_F(TemplateEditorSaving, CancelWritesNothingAndLeavesTheCaptionModus) {
    ASSERT_NO_FATAL_FAILURE(StartWithFirstLane());
    const fs::path file = base / "Modi" / "Probe.rtf";
    Save(file);
    ASSERT_EQ(form.GetText(), "ModusProbe");
    // The file from the first save is removed so the check below shows that Cancel did not write
    // it again.
    fs::remove(file);

    Save(std::nullopt);
    EXPECT_EQ(form.GetText(), "Modus");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "1", "4", ""}));
    EXPECT_TRUE(TakeMessages().empty());
}

// Checks the raw bytes, since the paragraph reader would not show the file's format or font.
TEST_F(TemplateEditorSaving, TheSavedFileIsRtfInTenPointArial) {
    ASSERT_TRUE(Open());
    EnterCounts("1", "1", "0");
    EnterLane("1", "2");
    const fs::path file = base / "Modi" / "Probe.rtf";
    Save(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind at position 0 tests that the file begins with the RTF header.
    EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(bytes.find("Arial"), std::string::npos);
    // RTF gives font sizes in half points, so 10 points appear as \fs20.
    EXPECT_NE(bytes.find("\\fs20"), std::string::npos) << "10 points are 20 half points";
}

// Three paths that cannot be written: each shows one warning and keeps the collected text.
TEST_F(TemplateEditorSaving, AFailedSaveWarnsAndKeepsTheText) {
    // A plain file used as a folder in the first case's path.
    const fs::path notAFolder = base / "zwischen.txt";
    { std::ofstream(notAFolder) << "x"; }
    struct Case {
        const char* name;
        fs::path file;
        const char* caption;
    };
    // The expected captions show the caption is taken from the chosen path's stem even when
    // writing fails.
    const Case cases[] = {
        {"a file as folder", notAFolder / "Vier Mannschaften.rtf", "ModusVier Mannschaften"},
        {"a missing folder", base / "fehlt" / "Probe.rtf", "ModusProbe"},
        {"a folder as file", base / "Modi", "ModusModi"},
    };
    ASSERT_NO_FATAL_FAILURE(StartWithFirstLane());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.messageAnswers = {platform::MessageAnswer::Ok};
        Save(c.file);
        ASSERT_EQ(script.shownMessages.size(), 1u);
        EXPECT_EQ(script.shownMessages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Speichern | Die Datei " + c.file.string() +
                                                           " konnte nicht gespeichert werden."});
        EXPECT_EQ(form.GetText(), c.caption) << "the caption names the chosen file all the same";
        EXPECT_EQ(Collected(), (Paragraphs{"1", "1", "1", "4", ""}));
    }
    // The folder-as-file case must not have replaced the Modi folder.
    EXPECT_TRUE(fs::is_directory(base / "Modi"));
    // The committed four-team template keeps its 22 paragraphs, so no failed save touched it.
    EXPECT_EQ(FileParagraphs(base / "Modi" / "Vier Mannschaften.rtf").size(), 22u)
        << "the committed file stays";
}

// Typing the committed schedule by hand must give the same parse result as the shipped file.
TEST_F(TemplateEditorEntry, TypingTheCommittedFourTeamScheduleGivesTheSameSchedule) {
    ASSERT_TRUE(Open());
    EnterCounts("2", "3", "0");
    const char* const games[3][2][2] = {
        {{"1", "4"}, {"2", "3"}},
        {{"4", "2"}, {"3", "1"}},
        {{"3", "4"}, {"1", "2"}},
    };
    for (const auto& round : games) {
        for (const auto& game : round)
            EnterLane(game[0], game[1]);
        Click(form.cb_Modus);
    }
    fs::create_directory(base / "Neu");
    const fs::path typed = base / "Neu" / "Vier Mannschaften.rtf";
    Save(typed);
    ASSERT_EQ(form.GetText(), "ModusVier Mannschaften");

    // Builds a model for four teams without a return round and parses the given file as its
    // schedule.
    auto scheduleOf = [](const fs::path& file) {
        engine::TournamentModel model;
        model.teamCount = 4;
        model.outAndReturn = false;
        // Checks that four teams without a return round choose this template, so the comparison is
        // with the right file.
        EXPECT_EQ(model.SelectScheduleTemplate(), "Vier Mannschaften.rtf");
        platform::Document document = platform::LoadDocument(WString(file.string()));
        model.ParseScheduleTemplate(document);
        return model;
    };
    // The source tree's copy, not the base directory's, which the test could have changed.
    const engine::TournamentModel committed =
        scheduleOf(fs::path(STOCKTURNIER_SOURCE_DIR) / "data" / "Modi" / "Vier Mannschaften.rtf");
    const engine::TournamentModel mine = scheduleOf(typed);
    for (int round = 0; round < 3; ++round) {
        for (int lane = 0; lane < 2; ++lane) {
            SCOPED_TRACE(testing::Message() << "round " << round + 1 << ", lane " << lane + 1);
            // The model's arrays keep each lane's rounds in a block of 30, so round 3 of lane 2 is
            // slot 1 * 30 + 2 = 32.
            const int slot = lane * 30 + round;
            EXPECT_EQ(mine.firstShooters[slot], committed.firstShooters[slot]);
            EXPECT_EQ(mine.opponents[slot], committed.opponents[slot]);
            EXPECT_EQ(mine.firstShooters[slot], std::stoi(games[round][lane][0]));
            EXPECT_EQ(mine.opponents[slot], std::stoi(games[round][lane][1]));
        }
        // With no byes typed, both bye tables must match the committed file's round by round.
        EXPECT_EQ(mine.byeTeams1[round], committed.byeTeams1[round]);
        EXPECT_EQ(mine.byeTeams2[round], committed.byeTeams2[round]);
    }
    EXPECT_TRUE(TakeMessages().empty());
}

} // namespace
