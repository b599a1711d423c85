/*
 * Tests the form controls against dialog templates registered at namespace scope. Each
 * ControlsTest creates a modeless form from ID_ControlsForm, shows it active, and binds control
 * objects to template items by id. Tests then drive the Qt widgets with QTest key and mouse events
 * or call the control methods directly. Watcher handlers log each event together with what the
 * control reports at that moment, and tests compare these logs. Covered areas: text box events and
 * the 255-character limit, check and option buttons, list and grid selection and choice, the
 * default button, label sizing and mid-text cutting, and how frames and group boxes stack with the
 * controls near them.
 */
#include "FormsTestSupport.h"

#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WForm.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WModelessDialog.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"
#include "tests/NamedCase.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::PrintTo;

using platform::ControlKind;
using namespace platform::style;

// The first item is the form itself with id 0. Each later item gives kind, id, text, x, y, width,
// height and style. For the grid, the last two numbers are its 3 rows and 2 columns. The Group
// style on 206 starts a new group, so option button 207 is not in the group of 203 to 205. Only
// label 210 has Notify.
constexpr platform::DialogItem kItems[] = {
    {ControlKind::Form, 0, "Steuerelemente", 0, 0, 300, 200, Visible | Caption},
    {ControlKind::TextBox, 201, "", 5, 5, 80, 14, Visible | TabStop | Border},
    {ControlKind::CheckBox, 202, "Haken", 5, 25, 60, 10, Visible | TabStop},
    {ControlKind::OptionButton, 203, "eins", 5, 40, 50, 10, Visible | Group},
    {ControlKind::OptionButton, 204, "zwei", 5, 52, 50, 10, Visible},
    {ControlKind::OptionButton, 205, "drei", 5, 64, 50, 10, Visible},
    {ControlKind::CommandButton, 206, "weiter", 5, 78, 50, 14, Visible | TabStop | Group},
    {ControlKind::OptionButton, 207, "allein", 60, 40, 35, 10, Visible},
    {ControlKind::ListBox, 208, "", 100, 5, 80, 60, Visible | TabStop | Border | VScroll},
    {ControlKind::Grid, 209, "", 100, 70, 150, 80, Visible | TabStop, nullptr, 3, 2},
    {ControlKind::Label, 210, "kurz", 5, 100, 20, 8, Visible | Notify},
    {ControlKind::Label, 211, "Ein langer Text, der in seinem Feld umbricht", 5, 115, 40, 8,
     Visible | WordWrap},
    {ControlKind::CommandButton, 212, "Standard", 60, 78, 35, 14, Visible},
};

// A frame and a group box before the check box they enclose, so above it, as Windows stacks them.
constexpr platform::DialogItem kOverlayItems[] = {
    {ControlKind::Form, 0, "Rahmen", 0, 0, 200, 100, Visible | Caption},
    {ControlKind::Frame, 601, "", 0, 0, 150, 80, Visible | Etched},
    {ControlKind::GroupBox, 602, "Gruppe", 5, 5, 140, 70, Visible},
    {ControlKind::CheckBox, 603, "darunter", 20, 30, 60, 12, Visible | TabStop},
};
// Labels that lie on the left line of a frame and of a group box, one before and one after it in the
// template; their texts stand at their right end, clear of the line.
constexpr platform::DialogItem kLinesUnderLabelsItems[] = {
    {ControlKind::Form, 0, "Linien", 0, 0, 250, 100, Visible | Caption},
    {ControlKind::Label, 801, "Für", 25, 10, 60, 10, Visible | Right},
    {ControlKind::Frame, 802, "", 30, 5, 80, 70, Visible | Etched},
    {ControlKind::Label, 803, "Sie", 25, 40, 60, 10, Visible | Right},
    {ControlKind::GroupBox, 804, "", 140, 5, 80, 70, Visible},
    {ControlKind::Label, 805, "Bitte", 135, 40, 60, 10, Visible | Right},
};
// Each registration makes its template available by name, so CreateFromResource can build the form
// from it.
const platform::ResourceRegistration kLinesUnderLabelsForm{
    platform::DialogTemplate{"ID_LinesUnderLabels", kLinesUnderLabelsItems}};
const platform::ResourceRegistration kOverlayForm{platform::DialogTemplate{"ID_OverlayForm", kOverlayItems}};
const platform::ResourceRegistration kControlsForm{platform::DialogTemplate{"ID_ControlsForm", kItems}};

// Records events together with what the control reports while the handler runs.
class Watcher : public WObject {
  public:
    // Entries such as "Update:ab" or "Click:2", in the order the events arrived.
    std::vector<std::string> log;
    // When set, Update and Change log this box's text as it stands during the handler.
    WTextBox* box = nullptr;
    // When set, Click logs whether this button is checked, which shows whether the toggle happened
    // before the event.
    WButton* button = nullptr;

    // Like every Watcher handler, these go through Note and return false, so no event is reported
    // as handled.
    bool Update(WObject*, void*) { return Note("Update:" + Text()); }
    bool Change(WObject*, void*) { return Note("Change:" + Text()); }
    // The cases are tried in order: a watched button's state, then the list index, then the grid
    // cell; without data or a flag, a plain "Click" is logged.
    bool Click(WObject*, void* data) {
        if (button != nullptr)
            return Note(std::string("Click:") + (button->GetChecked() ? "on" : "off"));
        if (data != nullptr && list)
            return Note("Click:" + std::to_string(static_cast<WListEventData*>(data)->index));
        if (data != nullptr && grid)
            return Note("Click:" + std::to_string(static_cast<WGridEventData*>(data)->row) + "," +
                        std::to_string(static_cast<WGridEventData*>(data)->column));
        return Note("Click");
    }
    bool Select(WObject*, void* data) {
        return Note("Select:" + std::to_string(static_cast<WListEventData*>(data)->index));
    }
    bool DoubleClick(WObject*, void*) { return Note("DoubleClick"); }

    // The grid and list flags choose how Click reads its event data, since the pointer arrives
    // untyped.
    bool grid = false;
    bool list = false;

  private:
    std::string Text() const { return box ? box->GetText().Std() : std::string(); }
    bool Note(const std::string& entry) {
        log.push_back(entry);
        return false;
    }
};

class ControlsTest : public ::testing::Test {
  protected:
    // The form is created and shown active before each test, so focus and key events reach its
    // controls.
    void SetUp() override {
        formstest::App();
        ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_ControlsForm"));
        ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    }
    // Pumping events after Destroy processes the queued widget work before the next test builds a
    // new form.
    void TearDown() override {
        form.Destroy();
        guitest::PumpEvents();
    }

    // Uses EXPECT rather than ASSERT because gtest's fatal assertions can only be used in
    // functions that return void.
    template <typename Control> std::unique_ptr<Control> Bind(int id) {
        auto control = std::make_unique<Control>();
        EXPECT_TRUE(control->CreateFromResource(&form, id));
        return control;
    }

    WModelessDialog form;
};

// before runs before the watcher is attached, so its events stay out of the log; events holds the
// expected log and text the final text.
struct TextCase {
    const char* name;
    std::function<void(WTextBox&)> before;
    std::function<void(WTextBox&)> act;
    std::vector<std::string> events;
    const char* text;
};

class TextBoxEvents : public ControlsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextBoxEvents, EveryChangeRaisesUpdateThenChange) {
    const TextCase& c = GetParam();
    auto box = Bind<WTextBox>(201);
    // The focus lets QTest's key clicks go into the box.
    box->SetFocus();
    if (c.before)
        c.before(*box);
    Watcher watcher;
    watcher.box = box.get();
    box->AddEventHandler(UpdateEvent, &watcher, WHandler<&Watcher::Update>);
    box->AddEventHandler(ChangeEvent, &watcher, WHandler<&Watcher::Change>);
    c.act(*box);
    EXPECT_EQ(watcher.log, c.events);
    EXPECT_EQ(box->GetText(), c.text);
}

// Shortens access to a control's Qt widget for QTest calls.
QWidget* W(WWindow& window) {
    return window.GetWidget();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxEvents,
    ::testing::Values(TextCase{"TypingRaisesOnePairPerCharacter",
                               nullptr,
                               [](WTextBox& b) { QTest::keyClicks(W(b), "ab"); },
                               {"Update:a", "Change:a", "Update:ab", "Change:ab"},
                               "ab"},
                      TextCase{"BackspaceIsAChange",
                               [](WTextBox& b) { QTest::keyClicks(W(b), "ab"); },
                               [](WTextBox& b) { QTest::keyClick(W(b), Qt::Key_Backspace); },
                               {"Update:a", "Change:a"},
                               "a"},
                      TextCase{"TheProgramsSetTextRaisesToo",
                               nullptr,
                               [](WTextBox& b) { b.SetText("Verein"); },
                               {"Update:Verein", "Change:Verein"},
                               "Verein"},
                      TextCase{"SetTextWithTheSameTextStillRaises",
                               [](WTextBox& b) { b.SetText("x"); },
                               [](WTextBox& b) { b.SetText("x"); },
                               {"Update:x", "Change:x"},
                               "x"},
                      TextCase{"AppendTextRaises",
                               [](WTextBox& b) { b.SetText("Stock"); },
                               [](WTextBox& b) { b.AppendText("turnier"); },
                               {"Update:Stockturnier", "Change:Stockturnier"},
                               "Stockturnier"},
                      TextCase{"ClearRaises",
                               [](WTextBox& b) { b.SetText("weg"); },
                               [](WTextBox& b) { b.Clear(); },
                               {"Update:", "Change:"},
                               ""},
                      TextCase{"AKeyThatChangesNothingRaisesNothing",
                               nullptr,
                               [](WTextBox& b) { QTest::keyClick(W(b), Qt::Key_Left); },
                               {},
                               ""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// SetChecked raises no Click. A mouse click and then Space on the focused box each raise one,
// after the toggle: first on, then off.
TEST_F(ControlsTest, ACheckBoxReportsOnlyClicksOfTheUser) {
    auto box = Bind<WCheckBox>(202);
    Watcher watcher;
    watcher.button = box.get();
    box->AddEventHandler(ClickEvent, &watcher, WHandler<&Watcher::Click>);

    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_TRUE(watcher.log.empty());

    QTest::mouseClick(W(*box), Qt::LeftButton);
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"Click:on"})) << "the box has toggled before the event";
    box->SetFocus();
    QTest::keyClick(W(*box), Qt::Key_Space);
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"Click:on", "Click:off"}));
    EXPECT_FALSE(box->GetChecked());
}

// Only three has a watcher, so the log shows its clicks alone.
TEST_F(ControlsTest, OptionButtonsOfAGroupExcludeEachOtherOnClick) {
    auto one = Bind<WOptionButton>(203);
    auto two = Bind<WOptionButton>(204);
    auto three = Bind<WOptionButton>(205);
    auto alone = Bind<WOptionButton>(207);
    Watcher watcher;
    watcher.button = three.get();
    three->AddEventHandler(ClickEvent, &watcher, WHandler<&Watcher::Click>);

    // The program's SetChecked changes only the one button.
    one->SetChecked(true);
    // Two buttons of one group are checked at once, since SetChecked leaves the others alone.
    two->SetChecked(true);
    alone->SetChecked(true);
    EXPECT_TRUE(one->GetChecked());
    EXPECT_TRUE(two->GetChecked());

    // A user click clears the rest of its group, 203 and 204, but not 207.
    QTest::mouseClick(W(*three), Qt::LeftButton);
    EXPECT_FALSE(one->GetChecked());
    EXPECT_FALSE(two->GetChecked());
    EXPECT_TRUE(three->GetChecked());
    EXPECT_TRUE(alone->GetChecked()) << "207 follows the group that 206 starts";

    // Clicking the checked button again keeps it checked and still raises Click.
    QTest::mouseClick(W(*three), Qt::LeftButton);
    EXPECT_TRUE(three->GetChecked()) << "a click never unchecks an option button";
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"Click:on", "Click:on"}));

    // SetChecked(false) can leave the whole group unchecked, without raising Click.
    three->SetChecked(false);
    EXPECT_FALSE(one->GetChecked() || two->GetChecked() || three->GetChecked());
    EXPECT_EQ(watcher.log.size(), 2u);
}

// AddString returns the new line's index. GetString for an index past the end returns an empty
// string, and a new list has no selection (-1).
TEST_F(ControlsTest, AListReportsOnlySelectionsOfTheUser) {
    auto list = Bind<WListBox>(208);
    Watcher watcher;
    list->AddEventHandler(SelectEvent, &watcher, WHandler<&Watcher::Select>);
    list->AddEventHandler(DoubleClickEvent, &watcher, WHandler<&Watcher::DoubleClick>);

    EXPECT_EQ(list->AddString("Runde 1"), 0);
    EXPECT_EQ(list->AddString("Runde 2"), 1);
    EXPECT_EQ(list->AddString("Runde 3"), 2);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetString(1), "Runde 2");
    EXPECT_EQ(list->GetString(7), "");
    EXPECT_EQ(list->GetSelectedIndex(), -1);

    list->SetFocus(); // Qt moves its current row when the list takes the focus
    // Selecting by program raises no Select event.
    list->SetSelectedIndex(1);
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_TRUE(watcher.log.empty());

    auto* widget = qobject_cast<QListWidget*>(W(*list));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                      widget->visualItemRect(widget->item(2)).center());
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"Select:2"}));
    QTest::keyClick(widget, Qt::Key_Up);
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"Select:2", "Select:1"}));
    EXPECT_EQ(list->GetSelectedIndex(), 1);

    // A double click as Qt's item views see it: a click, then the second press as a double click.
    const QPoint first = widget->visualItemRect(widget->item(0)).center();
    // Qt's item views see a double click as a click followed by a double-click press, so both are
    // sent, and the last entry must be DoubleClick.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, first);
    ASSERT_FALSE(watcher.log.empty());
    EXPECT_EQ(watcher.log.back(), "DoubleClick");

    watcher.log.clear();
    // Emptying the list and clearing the selection raise nothing.
    list->RemoveAll();
    list->SetSelectedIndex(-1);
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_TRUE(watcher.log.empty());
}

// keys are pressed in order before the optional click, and log is the expected sequence of Select
// and Click entries.
struct ChoiceCase {
    const char* name;
    std::vector<Qt::Key> keys;
    // Clicks the line after the keys; -1 for none.
    int clickedLine;
    std::vector<std::string> log;
};

class ListChoices : public ControlsTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Walking the lines selects; choosing one is a click, Enter or Space, and names the line chosen.
TEST_P(ListChoices, OnlyAClickEnterOrSpaceChoosesALine) {
    const ChoiceCase& c = GetParam();
    auto list = Bind<WListBox>(208);
    Watcher watcher;
    watcher.list = true;
    list->AddEventHandler(ClickEvent, &watcher, WHandler<&Watcher::Click>);
    list->AddEventHandler(SelectEvent, &watcher, WHandler<&Watcher::Select>);
    for (const char* line : {"Runde 1", "Runde 2", "Runde 3", "Runde 4"})
        list->AddString(line);
    list->SetFocus();
    auto* widget = qobject_cast<QListWidget*>(W(*list));
    ASSERT_NE(widget, nullptr);
    // The keys go to the widget directly, and this check makes sure it holds the focus as well.
    ASSERT_EQ(QApplication::focusWidget(), widget);
    for (Qt::Key key : c.keys)
        QTest::keyClick(widget, key);
    if (c.clickedLine >= 0)
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          widget->visualItemRect(widget->item(c.clickedLine)).center());
    EXPECT_EQ(watcher.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListChoices,
    ::testing::Values(
        ChoiceCase{"ArrowsOnlySelect",
                   {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up},
                   -1,
                   {"Select:1", "Select:2", "Select:1"}},
        ChoiceCase{"EnterChoosesTheLineReached",
                   {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
                   -1,
                   {"Select:1", "Select:2", "Click:2"}},
        ChoiceCase{"SpaceChoosesTheLineReached", {Qt::Key_Down, Qt::Key_Space}, -1, {"Select:1", "Click:1"}},
        ChoiceCase{"EnterOnTheCurrentLineSelectsAndChoosesIt", {Qt::Key_Return}, -1, {"Select:0", "Click:0"}},
        ChoiceCase{"AClickSelectsAndChoosesAtOnce", {}, 3, {"Select:3", "Click:3"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// A new grid allows no editing in the view. Settings apply to existing rows and columns, and an
// explicit width of 120 on column 1 overrides the default of 85.
TEST_F(ControlsTest, TheGridTakesItsSettingsAndGrowsForCells) {
    auto grid = Bind<WGrid>(209);
    auto* table = qobject_cast<QTableView*>(W(*grid));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(grid->GetRows(), 3);
    EXPECT_EQ(grid->GetColumns(), 2);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    grid->SetDefaultColumnWidth(85);
    grid->SetDefaultRowHeight(24);
    grid->SetColumnTitleHeight(26);
    grid->SetRowTitleWidth(75);
    grid->ShowRowTitles(false);
    grid->SetColumnTitle(0, "Rang");
    grid->SetColumnWidth(1, 120);
    EXPECT_EQ(grid->GetColumnWidth(0), 85);
    EXPECT_EQ(grid->GetColumnWidth(1), 120);
    EXPECT_EQ(table->rowHeight(2), 24);
    EXPECT_EQ(table->horizontalHeader()->height(), 26);
    EXPECT_TRUE(table->verticalHeader()->isHidden());
    EXPECT_EQ(grid->GetColumnTitle(0), "Rang");

    // Writing to cell (5, 3) grows the grid to 6 rows and 4 columns. A cell that does not exist,
    // such as (9, 9), reads as an empty string.
    grid->SetCellText(5, 3, "Kugel");
    EXPECT_EQ(grid->GetRows(), 6);
    EXPECT_EQ(grid->GetColumns(), 4);
    EXPECT_EQ(grid->GetCellText(5, 3), "Kugel");
    EXPECT_EQ(grid->GetCellText(9, 9), "");
    EXPECT_EQ(table->rowHeight(5), 24) << "new rows take the default height";
    EXPECT_EQ(grid->GetColumnWidth(3), 85) << "new columns take the default width";
    EXPECT_FALSE(table->model()->flags(table->model()->index(5, 3)) & Qt::ItemIsEditable);

    // SetEditable turns on the editable flag of the model's cells.
    grid->SetEditable(true);
    EXPECT_TRUE(table->model()->flags(table->model()->index(5, 3)) & Qt::ItemIsEditable);
}

// A grid without rows or columns gets its model with its first cell; settings made before must hold.
TEST_F(ControlsTest, AnEmptyGridKeepsItsSettingsWhenItsFirstCellArrives) {
    // Made with Create rather than from a template, so it starts with 0 rows and 0 columns.
    WGrid grid;
    ASSERT_TRUE(grid.Create(&form, "", WRect{5, 5, 200, 100}, Visible));
    EXPECT_EQ(grid.GetRows(), 0);
    EXPECT_EQ(grid.GetColumns(), 0);
    grid.SetDefaultColumnWidth(70);
    grid.SetDefaultRowHeight(19);
    grid.ShowRowTitles(false);
    grid.SetResizable(false);
    // Negative counts and reads of cells that do not exist must leave nothing behind that disturbs
    // the later growth.
    grid.SetRows(-1);
    grid.SetColumns(-1);
    EXPECT_EQ(grid.GetCellText(0, 0), "");
    EXPECT_EQ(grid.GetColumnTitle(0), "");

    // The first cell at (1, 2) gives 2 rows and 3 columns. Column width 70, row height 19, hidden
    // row titles and the fixed section size all carry over.
    grid.SetCellText(1, 2, "Kehre");
    EXPECT_EQ(grid.GetRows(), 2);
    EXPECT_EQ(grid.GetColumns(), 3);
    EXPECT_EQ(grid.GetCellText(1, 2), "Kehre");
    EXPECT_EQ(grid.GetColumnWidth(2), 70);
    auto* view = qobject_cast<QTableView*>(W(grid));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rowHeight(1), 19);
    EXPECT_TRUE(view->verticalHeader()->isHidden());
    EXPECT_EQ(view->horizontalHeader()->sectionResizeMode(2), QHeaderView::Fixed);
    grid.Destroy();
}

// The click lands at the centre of cell (1, 1), and the event data carries that row and column.
TEST_F(ControlsTest, AClickOnACellNamesRowAndColumn) {
    auto grid = Bind<WGrid>(209);
    grid->SetCellText(1, 1, "x");
    Watcher watcher;
    watcher.grid = true;
    grid->AddEventHandler(ClickEvent, &watcher, WHandler<&Watcher::Click>);
    auto* table = qobject_cast<QTableView*>(W(*grid));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 1)).center());
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"Click:1,1"}));
}

// Return in the text box clicks nothing until SetHighlight makes 212 the default button. Return on
// a focused button clicks that button.
TEST_F(ControlsTest, ButtonsClickAndEnterClicksTheDefaultButton) {
    auto box = Bind<WTextBox>(201);
    auto next = Bind<WCommandButton>(206);
    auto standard = Bind<WCommandButton>(212);
    Watcher nextWatcher, standardWatcher;
    next->AddEventHandler(ClickEvent, &nextWatcher, WHandler<&Watcher::Click>);
    standard->AddEventHandler(ClickEvent, &standardWatcher, WHandler<&Watcher::Click>);

    QTest::mouseClick(W(*next), Qt::LeftButton);
    EXPECT_EQ(nextWatcher.log, (std::vector<std::string>{"Click"}));

    box->SetFocus();
    QTest::keyClick(W(*box), Qt::Key_Return);
    EXPECT_TRUE(standardWatcher.log.empty()) << "no default button yet";
    standard->SetHighlight(true);
    EXPECT_TRUE(standard->GetHighlight());
    QTest::keyClick(W(*box), Qt::Key_Return);
    EXPECT_EQ(standardWatcher.log, (std::vector<std::string>{"Click"}));
    next->SetFocus();
    QTest::keyClick(W(*next), Qt::Key_Return);
    EXPECT_EQ(nextWatcher.log, (std::vector<std::string>{"Click", "Click"}))
        << "Enter clicks the focused button";
}

// key with modifiers is pressed once; choiceHandler says whether a Click handler is attached to
// the list.
struct ListKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool choiceHandler;
    // What the list's handlers and the default button saw.
    std::vector<std::string> listLog;
    std::vector<std::string> defaultLog;
};

class ListKeys : public ControlsTest, public ::testing::WithParamInterface<ListKeyCase> {};

// A list takes Enter and Space only when it has a choice handler; any other list lets Enter reach
// the window's default button, as a list of the round to show does in a dialog.
TEST_P(ListKeys, OnlyAListWithAChoiceHandlerKeepsTheKeysFromTheWindow) {
    const ListKeyCase& c = GetParam();
    auto list = Bind<WListBox>(208);
    auto standard = Bind<WCommandButton>(212);
    Watcher listWatcher, standardWatcher;
    listWatcher.list = true;
    if (c.choiceHandler)
        list->AddEventHandler(ClickEvent, &listWatcher, WHandler<&Watcher::Click>);
    list->AddEventHandler(DoubleClickEvent, &listWatcher, WHandler<&Watcher::DoubleClick>);
    standard->AddEventHandler(ClickEvent, &standardWatcher, WHandler<&Watcher::Click>);
    standard->SetHighlight(true);
    for (const char* line : {"Runde 1", "Runde 2", "Runde 3"})
        list->AddString(line);
    list->SetSelectedIndex(1);
    list->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), W(*list));
    QTest::keyClick(W(*list), c.key, c.modifiers);
    EXPECT_EQ(listWatcher.log, c.listLog);
    EXPECT_EQ(standardWatcher.log, c.defaultLog);
    EXPECT_EQ(list->GetSelectedIndex(), 1);
}

// Keypad Enter is sent with KeypadModifier, as a real keypad key arrives. Space in a list without
// a choice handler reaches neither the list's handlers nor the default button.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListKeys,
    ::testing::Values(
        ListKeyCase{"ReturnInAListWithoutChoicePressesTheDefault", Qt::Key_Return, {}, false, {}, {"Click"}},
        ListKeyCase{"KeypadEnterInAListWithoutChoicePressesTheDefault",
                    Qt::Key_Enter,
                    Qt::KeypadModifier,
                    false,
                    {},
                    {"Click"}},
        ListKeyCase{"SpaceInAListWithoutChoiceStaysInTheList", Qt::Key_Space, {}, false, {}, {}},
        ListKeyCase{"ReturnInAListWithChoiceChooses", Qt::Key_Return, {}, true, {"Click:1"}, {}},
        ListKeyCase{
            "KeypadEnterInAListWithChoiceChooses", Qt::Key_Enter, Qt::KeypadModifier, true, {"Click:1"}, {}},
        ListKeyCase{"SpaceInAListWithChoiceChooses", Qt::Key_Space, {}, true, {"Click:1"}, {}}),
    [](const ::testing::TestParamInfo<ListKeyCase>& info) { return std::string(info.param.name); });

// Only label 210 has the Notify style, so only its click is logged.
TEST_F(ControlsTest, LabelsReportClicksWithTheNotifyStyleAndSizeThemselves) {
    auto notifying = Bind<WLabel>(210);
    auto wrapping = Bind<WLabel>(211);
    Watcher notifyWatcher, wrapWatcher;
    notifying->AddEventHandler(ClickEvent, &notifyWatcher, WHandler<&Watcher::Click>);
    wrapping->AddEventHandler(ClickEvent, &wrapWatcher, WHandler<&Watcher::Click>);
    QTest::mouseClick(W(*notifying), Qt::LeftButton);
    QTest::mouseClick(W(*wrapping), Qt::LeftButton);
    EXPECT_EQ(notifyWatcher.log, (std::vector<std::string>{"Click"}));
    EXPECT_TRUE(wrapWatcher.log.empty());

    // With auto-size on, a longer text makes the label grow to exactly its size hint.
    const int templateWidth = W(*notifying)->width();
    notifying->SetAutoSize(true);
    notifying->SetText("Bitte geben Sie die Anzahl der Mannschaften an:");
    EXPECT_GT(W(*notifying)->width(), templateWidth);
    EXPECT_EQ(W(*notifying)->size(), W(*notifying)->sizeHint());

    // The wrapping label keeps its template rectangle both when auto-size is switched on and when
    // it gets a longer text.
    const QSize wrapBefore = W(*wrapping)->size();
    wrapping->SetAutoSize(true);
    EXPECT_EQ(W(*wrapping)->size(), wrapBefore) << "a wrapping label keeps its rectangle";
    wrapping->SetText(
        "Ein Text, der weit mehr Zeilen braucht, als das Rechteck der Vorlage hat, und trotzdem "
        "nicht über die Felder darunter läuft.");
    EXPECT_EQ(W(*wrapping)->size(), wrapBefore) << "and wraps a longer text inside it";
}

// Auto-size computes a plain label's size in one layout; it must come out as Qt's own size hint.
TEST_F(ControlsTest, AnAutoSizedLabelGetsQtsSizeHintForEveryTextFontAndAlignment) {
    // These include an empty text, a line break, an ampersand and spaces at both ends, each of
    // which could measure differently.
    const char* const texts[] = {"",
                                 "kurz",
                                 "Spielführer",
                                 "zwei\nZeilen",
                                 "A & B",
                                 "  Leerzeichen  ",
                                 "Bitte geben Sie die Anzahl der Mannschaften an:"};
    // Three alignments, shown and hidden, three fonts and seven texts give 126 comparisons.
    const char* const fonts[] = {"8.MS Sans Serif", "12.Arial.Bold", "10.Courier New"};
    const unsigned alignments[] = {0, Center, Right};
    for (const unsigned alignment : alignments)
        for (const bool visible : {true, false}) {
            WLabel label;
            // The label starts at 10 by 5, well below any fitted size, so a missing fit would
            // show.
            ASSERT_TRUE(label.Create(&form, "", WRect{5, 150, 10, 5}, (visible ? Visible : 0) | alignment));
            label.SetAutoSize(true);
            for (const char* font : fonts) {
                WFont description;
                ASSERT_TRUE(description.Create(font));
                label.SetFont(description);
                for (const char* text : texts) {
                    label.SetText(text);
                    // Reading the rectangle of a hidden label has to produce the fitted size too.
                    const WRect fitted = label.GetRectangle();
                    EXPECT_EQ(QSize(fitted.width, fitted.height), W(label)->sizeHint())
                        << "text \"" << text << "\", font " << font << ", alignment " << alignment
                        << (visible ? ", shown" : ", hidden");
                }
            }
            label.Destroy();
        }
}

// A hidden label measures its text only when it is shown or its rectangle is read; what the
// program sees must be the same as if it had been measured at once.
TEST_F(ControlsTest, AHiddenAutoSizedLabelIsFittedWhenShownAndAnExplicitSizeStillWins) {
    // Each step starts with a fresh label created without Visible, so the fit is still due when
    // the step runs.
    const QString text = QStringLiteral("Mannschaft ist nicht angetreten");
    struct Step {
        const char* name;
        std::function<void(WLabel&)> afterText;
        std::function<QSize(QLabel&)> expected;
    };
    const Step steps[] = {
        {"shown", [](WLabel& l) { l.Show(true); }, [](QLabel& q) { return q.sizeHint(); }},
        {"moved, then shown",
         [](WLabel& l) {
             l.Move(7, 9);
             l.Show(true);
         },
         [](QLabel& q) { return q.sizeHint(); }},
        {"given a size, then shown",
         [](WLabel& l) {
             // An explicit size given while the fit is due wins over the fit.
             l.Move(7, 9, 33, 11);
             l.Show(true);
         },
         [](QLabel&) { return QSize(33, 11); }},
        {"auto-size switched off, then shown",
         [](WLabel& l) {
             // The fit for the long text was due before auto-size went off, so it is the one
             // applied; the later SetText("x") does not resize the label.
             l.SetAutoSize(false);
             l.SetText("x");
             l.Show(true);
         },
         [text](QLabel& q) {
             QLabel probe(text);
             probe.setFont(q.font());
             return probe.sizeHint();
         }},
    };
    for (const Step& step : steps) {
        WLabel label;
        // Style 0 means the label is hidden.
        ASSERT_TRUE(label.Create(&form, "", WRect{5, 150, 10, 5}, 0));
        label.SetAutoSize(true);
        label.SetText(WString(text.toStdString()));
        EXPECT_EQ(W(label)->size(), QSize(10, 5)) << step.name << ": nothing measured while hidden";
        step.afterText(label);
        auto* shown = static_cast<QLabel*>(W(label));
        EXPECT_TRUE(shown->isVisible()) << step.name;
        EXPECT_EQ(shown->size(), step.expected(*shown)) << step.name;
        label.Destroy();
    }
}

// A form of its own template, shown and active while it lives.
class ShownForm {
  public:
    // created is false if either the creation or the show-active fails, and each test asserts it
    // before going on.
    explicit ShownForm(const char* resource) {
        formstest::App();
        created = form.CreateFromResource(nullptr, resource) && formstest::ShowActive(form.GetWidget());
    }
    // Destroys the form and pumps events, as ControlsTest's TearDown does.
    ~ShownForm() {
        form.Destroy();
        guitest::PumpEvents();
    }
    WForm form;
    bool created = false;
};

TEST(OverlayTest, FramesAndGroupBoxesLetClicksThroughToTheControlsTheyEnclose) {
    ShownForm shown("ID_OverlayForm");
    ASSERT_TRUE(shown.created);
    WForm& form = shown.form;
    WFrame frame;
    WGroupBox group;
    WCheckBox box;
    ASSERT_TRUE(frame.CreateFromResource(&form, 601));
    ASSERT_TRUE(group.CreateFromResource(&form, 602));
    ASSERT_TRUE(box.CreateFromResource(&form, 603));
    EXPECT_EQ(group.GetText(), "Gruppe");
    WFrame notAFrame;
    // Binding by id checks the item's kind as well, so a frame cannot be bound to the group box
    // item.
    EXPECT_FALSE(notAFrame.CreateFromResource(&form, 602)) << "a group box is no frame item";

    // The hit test at the box's centre must find the box itself, not the frame or group box
    // stacked above it.
    const QPoint inBox = box.GetWidget()->rect().center();
    ASSERT_EQ(form.ClientWidget()->childAt(box.GetWidget()->mapTo(form.ClientWidget(), inBox)),
              box.GetWidget());
    // The click goes to the window handle at form coordinates, so Qt picks the target widget by
    // position as it would for a real click.
    QTest::mouseClick(form.GetWidget()->windowHandle(), Qt::LeftButton, {},
                      box.GetWidget()->mapTo(form.GetWidget(), inBox));
    EXPECT_TRUE(box.GetChecked());
}

struct LineUnderLabelCase {
    const char* name;
    int label;
    std::function<std::unique_ptr<WWindow>()> lined; // the frame or group box under the label
    int linedId;
};

class LineUnderLabel : public ::testing::TestWithParam<LineUnderLabelCase> {};

// The label is bound before the frame or group box in each case, and the template order differs
// between cases.
TEST_P(LineUnderLabel, IsHiddenByTheLabelAndDrawnBelowIt) {
    ShownForm shown("ID_LinesUnderLabels");
    ASSERT_TRUE(shown.created);
    WLabel label;
    const std::unique_ptr<WWindow> lined = GetParam().lined();
    ASSERT_TRUE(label.CreateFromResource(&shown.form, GetParam().label));
    ASSERT_TRUE(lined->CreateFromResource(&shown.form, GetParam().linedId));

    QWidget* client = shown.form.ClientWidget();
    // One image of the client area is taken, and all pixels are read from it.
    const QImage shot = client->grab().toImage();
    const QRect onLine = label.GetWidget()->geometry();
    const int left = lined->GetWidget()->geometry().left();
    const QRgb background = client->palette().color(QPalette::Window).rgb();
    // The left line lies in the first columns of the frame.
    bool lineBelowLabel = false;
    // Four pixels below the label's bottom edge, some pixel in those columns must differ from the
    // window background, which shows that the line is drawn there.
    for (int x = left; x < left + 4; ++x)
        lineBelowLabel = lineBelowLabel || shot.pixel(x, onLine.bottom() + 4) != background;
    EXPECT_TRUE(lineBelowLabel) << "the frame draws its line outside the label";
    // Within the label's rows, every pixel of those columns must be background, so the label
    // covers the line.
    for (int y = onLine.top(); y <= onLine.bottom(); ++y)
        for (int x = left; x < left + 4; ++x)
            ASSERT_EQ(shot.pixel(x, y), background) << "line through the label at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineUnderLabel,
    ::testing::Values(
        LineUnderLabelCase{"FrameAfterTheLabel", 801, [] { return std::make_unique<WFrame>(); }, 802},
        LineUnderLabelCase{"FrameBeforeTheLabel", 803, [] { return std::make_unique<WFrame>(); }, 802},
        LineUnderLabelCase{"GroupBoxBeforeTheLabel", 805, [] { return std::make_unique<WGroupBox>(); }, 804}),
    [](const auto& info) { return std::string(info.param.name); });

// The two names differ only at the end, so a cut at the end would show them the same.
const char kClubOne[] = "EC Großweißenbach-Südhöhe I";
const char kClubTwo[] = "EC Großweißenbach-Südhöhe II";

struct CutLabelCase {
    const char* name;
    const char* text;
    const char* ending; // what the shown text ends in
    bool cut;
};

class LabelCut : public ControlsTest, public ::testing::WithParamInterface<CutLabelCase> {};

// The label is 120 wide, too narrow for the club names. The first call sets a long text whose tool
// tip the second call must replace or clear. The last check makes sure the shown text fits the
// label's content width minus its indent.
TEST_P(LabelCut, CutsTooLongATextInTheMiddleAndNamesItWholeInTheToolTip) {
    const CutLabelCase& c = GetParam();
    WLabel label;
    ASSERT_TRUE(label.Create(&form, "", WRect{5, 150, 120, 24}, Visible | Border));
    label.SetTextCutInMiddle("alt, lang genug für einen Tooltip, den der nächste Text löschen muss");
    label.SetTextCutInMiddle(c.text);
    auto* shown = static_cast<QLabel*>(W(label));
    const std::string text = label.GetText().Std();
    EXPECT_TRUE(text.ends_with(c.ending)) << text;
    EXPECT_EQ(text.find("…") != std::string::npos, c.cut) << text;
    EXPECT_EQ(label.GetToolTip(), c.cut ? c.text : "");
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()),
              shown->contentsRect().width() - shown->indent())
        << text;
    label.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelCut,
                         ::testing::Values(CutLabelCase{"FirstOfOneName", kClubOne, "höhe I", true},
                                           CutLabelCase{"SecondOfOneName", kClubTwo, "höhe II", true},
                                           CutLabelCase{"Fitting", "EV Aich", "EV Aich", false},
                                           CutLabelCase{"Empty", "", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cut in the middle keeps the differing ends, so the two shown texts differ.
TEST_F(ControlsTest, TwoLabelsOfOneClubNameShowDifferentTexts) {
    WLabel one;
    WLabel two;
    ASSERT_TRUE(one.Create(&form, "", WRect{5, 150, 120, 24}, Visible | Border));
    ASSERT_TRUE(two.Create(&form, "", WRect{5, 175, 120, 24}, Visible | Border));
    one.SetTextCutInMiddle(kClubOne);
    two.SetTextCutInMiddle(kClubTwo);
    EXPECT_NE(one.GetText(), two.GetText());
    one.Destroy();
    two.Destroy();
}

// What a view shows of its rows: the image of each row's cell and the tool tip over it.
struct ShownRow {
    QImage image;
    QString toolTip;
};

// The viewport is grabbed once. For each row, a ToolTip help event at the centre of its
// first-column cell is sent, and the tool tip that shows, if any, is taken. Hiding the tool tip
// first keeps one row's tip from being read for the next.
std::vector<ShownRow> ShowRows(QAbstractItemView* view) {
    guitest::PumpEvents(); // a view lays its items out later
    std::vector<ShownRow> rows;
    const QImage shot = view->viewport()->grab().toImage();
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(view->viewport(), &help);
        rows.push_back({shot.copy(cell), QToolTip::isVisible() ? QToolTip::text() : QString()});
    }
    QToolTip::hideText();
    return rows;
}

// The third row fits, so it shows no tool tip of its own and the view's tool tip appears there.
void ExpectOneNameKeptApart(const std::vector<ShownRow>& rows, const QString& viewToolTip) {
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_NE(rows[0].image, rows[1].image) << "the two names show the same text";
    EXPECT_EQ(rows[0].toolTip, QString::fromUtf8(kClubOne));
    EXPECT_EQ(rows[1].toolTip, QString::fromUtf8(kClubTwo));
    EXPECT_EQ(rows[2].toolTip, viewToolTip) << "a name that fits leaves the view's own tool tip";
}

TEST_F(ControlsTest, AGridCutsClubNamesInTheMiddleAndNamesThemWholeInTheToolTip) {
    auto grid = Bind<WGrid>(209);
    grid->SetToolTip("Zwischenergebnis");
    // A width of 100 is too narrow for the two club names, but "EV Aich" fits.
    grid->SetColumnWidth(0, 100);
    grid->SetCellText(0, 0, kClubOne);
    grid->SetCellText(1, 0, kClubTwo);
    grid->SetCellText(2, 0, "EV Aich");
    ExpectOneNameKeptApart(ShowRows(qobject_cast<QTableView*>(W(*grid))), "Zwischenergebnis");
}

TEST_F(ControlsTest, AListCutsClubNamesInTheMiddleAndNamesThemWholeInTheToolTip) {
    auto list = Bind<WListBox>(208);
    list->SetToolTip("Vereine");
    list->AddString(kClubOne);
    list->AddString(kClubTwo);
    list->AddString("EV Aich");
    ExpectOneNameKeptApart(ShowRows(qobject_cast<QListWidget*>(W(*list))), "Vereine");
}

QString Repeated(const char* utf8, int times) {
    return QString::fromUtf8(utf8).repeated(times);
}

// caret is in characters; a negative value selects the whole text before the paste.
struct PasteCase {
    const char* name;
    QString before;
    int caret; // in characters; the whole text is selected when it is negative
    QString clipboard;
    QString after;
};

// Prints only the name, so gtest shows it for a failing case instead of the QString members.
void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class TextBoxPaste : public ControlsTest, public ::testing::WithParamInterface<PasteCase> {};

// The watchers are attached after the text and selection are set, so only the paste is logged.
TEST_P(TextBoxPaste, ALongPasteIsCutAtTheCharacterLimit) {
    const PasteCase& c = GetParam();
    auto box = Bind<WTextBox>(201);
    box->SetText(WString(c.before.toStdString()));
    box->SetFocus();
    if (c.caret < 0)
        box->SetSelection(0, box->GetText().GetLength());
    else
        box->SetSelection(c.caret, c.caret);
    QApplication::clipboard()->setText(c.clipboard);
    Watcher watcher;
    watcher.box = box.get();
    box->AddEventHandler(UpdateEvent, &watcher, WHandler<&Watcher::Update>);
    box->AddEventHandler(ChangeEvent, &watcher, WHandler<&Watcher::Change>);

    QTest::keyClick(W(*box), Qt::Key_V, Qt::ControlModifier);

    const std::string after = c.after.toStdString();
    // The limit is 255 characters, not bytes or UTF-16 units: 255 "ä", or 255 emoji of two units
    // each, fit whole.
    ASSERT_LE(box->GetText().GetLength(), 255);
    EXPECT_EQ(box->GetText().Std(), after);
    // The handlers see the cut text only, once.
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"Update:" + after, "Change:" + after}));
}

const QString kEmoji = QString::fromUtf8("😀");          // one character, two UTF-16 units, four bytes
const QString kFlag = QString::fromUtf8("🇩🇪");          // one grapheme of two characters
const QString kAccented = QString::fromUtf8("e\u0301"); // "e" and a combining acute: one grapheme

// Worked numbers: "Wintercup/" is 10 characters, so 26 repeats give 260, cut to 255. "AnfangEnde"
// has 10 characters plus 245 euro signs, 255 in all. A flag or an accented letter counts two
// characters, so at most 127 fit (254 characters); a 128th would need 256. After 254 "x" a flag
// does not fit whole and is dropped. "ab" keeps 1 + 1 + 252 + 1 = 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxPaste,
    ::testing::Values(
        PasteCase{"SevenHundredThousandCharacters", "", 0, Repeated("Wintercup/", 70000),
                  Repeated("Wintercup/", 26).left(255)},
        PasteCase{"TwoByteCharacters", "", 0, Repeated("ä", 300), Repeated("ä", 255)},
        PasteCase{"CharactersOutsideTheBasicPlaneCountOnce", "", 0, kEmoji.repeated(300),
                  kEmoji.repeated(255)},
        PasteCase{"NoHalfPairAtTheEnd", "", 0, "a" + kEmoji.repeated(300), "a" + kEmoji.repeated(254)},
        PasteCase{"TheTextAroundTheCaretStays", "AnfangEnde", 6, Repeated("€", 300),
                  "Anfang" + Repeated("€", 245) + "Ende"},
        PasteCase{"NoHalfPairInTheMiddle", "ab", 1, "x" + kEmoji.repeated(300),
                  "ax" + kEmoji.repeated(252) + "b"},
        PasteCase{"OverASelection", Repeated("x", 255), -1, "ö" + kEmoji.repeated(300),
                  "ö" + kEmoji.repeated(254)},
        PasteCase{"AtTheLimitNothingIsAdded", Repeated("x", 100) + kEmoji.repeated(155), 100, "neu",
                  Repeated("x", 100) + kEmoji.repeated(155)},
        PasteCase{"AFlagAtTheLimitGoesWhole", Repeated("x", 254), 254, kFlag, Repeated("x", 254)},
        PasteCase{"AnAccentAtTheLimitGoesWithItsLetter", Repeated("x", 254), 254, kAccented,
                  Repeated("x", 254)},
        PasteCase{"NoFlagIsHalvedWhereTheUnitLimitCuts", "", 0, kFlag.repeated(200), kFlag.repeated(127)},
        PasteCase{"NoAccentIsLostWhereTheUnitLimitCuts", "", 0, kAccented.repeated(300),
                  kAccented.repeated(127)},
        PasteCase{"AFlagBeforeTheCaretGoesWhole", "AnfangEnde", 6, kFlag.repeated(130),
                  "Anfang" + kFlag.repeated(122) + "Ende"}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// 40000 "x" keep 255. "ü" plus 300 emoji keep "ü" and 254 emoji, 255 characters in all.
TEST_F(ControlsTest, ATextSetByTheProgramIsCutAtTheCharacterLimit) {
    auto box = Bind<WTextBox>(201);
    box->SetText(WString(std::string(40000, 'x')));
    ASSERT_EQ(box->GetText().GetLength(), 255);
    EXPECT_EQ(box->GetText().Std(), std::string(255, 'x'));
    box->SetText(WString(("ü" + kEmoji.repeated(300)).toStdString()));
    ASSERT_EQ(box->GetText().GetLength(), 255);
    EXPECT_EQ(box->GetText().Std(), ("ü" + kEmoji.repeated(254)).toStdString());
    // A grapheme at the limit goes whole.
    const std::pair<QString, QString> cases[] = {
        {Repeated("x", 254) + kFlag, Repeated("x", 254)},
        {Repeated("x", 254) + kAccented + "y", Repeated("x", 254)},
        {kFlag.repeated(200), kFlag.repeated(127)},
    };
    // 254 "x" plus a two-character grapheme would make 256, so the grapheme is dropped whole, and
    // so is the "y" after it, since the text is cut at its end.
    for (const auto& [set, kept] : cases) {
        box->SetText(WString(set.toStdString()));
        EXPECT_EQ(box->GetText().Std(), kept.toStdString()) << set.size() << " units";
    }
}

// An input method may commit text and put the caret before it: what it committed gives way all the
// same, whole graphemes at the end.
TEST_F(ControlsTest, TextAnInputMethodCommitsBehindTheCaretIsCutAtTheEnd) {
    // Each box is full to 255 characters or to 254 plus a two-character grapheme, so nothing
    // committed fits.
    auto box = Bind<WTextBox>(201);
    box->SetFocus();
    const std::pair<QString, QString> cases[] = {
        {Repeated("x", 255), "neu"},
        {Repeated("x", 254), kFlag},
        {Repeated("x", 254), kAccented},
    };
    for (const auto& [before, committed] : cases) {
        box->SetText(WString(before.toStdString()));
        // The Selection attribute at 0 puts the caret before the committed text. The text must
        // still stay unchanged, and the caret ends at 0.
        QInputMethodEvent commit(QString(), {{QInputMethodEvent::Selection, 0, 0, QVariant()}});
        commit.setCommitString(committed);
        QApplication::sendEvent(W(*box), &commit);
        EXPECT_EQ(box->GetText().Std(), before.toStdString()) << committed.toStdString();
        EXPECT_EQ(qobject_cast<QLineEdit*>(W(*box))->cursorPosition(), 0) << committed.toStdString();
    }
}

TEST_F(ControlsTest, AControlMadeByCreateSitsInTheClientArea) {
    WTextBox box;
    // A control made by Create is parented to the form's client widget and takes the given
    // rectangle and text. A second Create on the same object fails.
    ASSERT_TRUE(box.Create(&form, "frei", WRect{10, 150, 80, 20}, Visible | Border | TabStop));
    EXPECT_EQ(box.GetWidget()->parentWidget(), form.ClientWidget());
    EXPECT_EQ(box.GetRectangle(), (WRect{10, 150, 80, 20}));
    EXPECT_EQ(box.GetText(), "frei");
    EXPECT_FALSE(box.Create(&form, "zweimal"));

    box.Move(20, 30);
    EXPECT_EQ(box.GetRectangle(), (WRect{20, 30, 80, 20}));
    box.SetRectangle(WRect{1, 2, 3, 4});
    EXPECT_EQ(box.GetWidget()->geometry(), QRect(1, 2, 3, 4));
    // Show(false) on the shown box returns true and Show(true) on the hidden box returns false.
    EXPECT_TRUE(box.Show(false));
    EXPECT_FALSE(box.IsVisible());
    EXPECT_FALSE(box.Show(true));
    EXPECT_TRUE(box.Enable(false));
    EXPECT_FALSE(box.IsEnabled());
    // SetName sets the widget's object name, and SetForeColor sets the palette's Text colour.
    box.SetName("textb_frei");
    EXPECT_EQ(box.GetWidget()->objectName(), QStringLiteral("textb_frei"));
    box.SetToolTip("Hier eingeben.");
    EXPECT_EQ(box.GetToolTip(), "Hier eingeben.");
    box.SetForeColor(WColor(255, 0, 0));
    EXPECT_EQ(box.GetWidget()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(box.Destroy());
    EXPECT_FALSE(box.IsCreated());
}

} // namespace
