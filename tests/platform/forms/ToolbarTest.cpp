/*
 * Tests a tool bar that WToolbarData fills from the registered resource ID_TestToolbar on a
 * modeless form. The tests cover the buttons with their tooltips and icons, command ids given by
 * position, the bar's place above the client area, and how a click reaches the form's handlers
 * through the command table. SetUp creates the form, its text box and the bar, loads the resource
 * through data, and shows the form active. A handler on the bar's own ClickEvent runs before the
 * command's handler, and returning true stops the command's handler.
 */
#include "FormsTestSupport.h"

#include "platform/forms/WModelessDialog.h"
#include "platform/forms/WTextBox.h"
#include "platform/forms/WToolbar.h"
#include "platform/forms/WToolbarData.h"
#include "tests/GuiTestSupport.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ControlKind;
using namespace platform::style;

constexpr platform::DialogItem kItems[] = {
    {ControlKind::Form, 0, "Werkzeuge", 0, 0, 300, 150, Visible | Caption},
    {ControlKind::TextBox, 501, "", 5, 5, 80, 14, Visible | TabStop | Border},
};
const platform::ResourceRegistration kBarForm{platform::DialogTemplate{"ID_BarForm", kItems}};

// Positions 0 to 4 become command ids 100 to 104. The third entry, flagged true, is a separator
// with no action, so 102 has no button.
constexpr platform::ToolbarButton kButtons[] = {
    {6, "Neues Turnier"}, {7, "Turnier öffnen"}, {0, "", true}, {8, "Speichern"}, {0, "Beenden"},
};
const platform::ResourceRegistration kBarButtons{platform::ToolbarResource{"ID_TestToolbar", kButtons}};

// Records, in order, the handlers that ran, plus the source and command id of the last command
// handler.
class BarForm : public WModelessDialog {
  public:
    std::vector<std::string> log;
    WObject* lastSource = nullptr;
    int lastCommand = 0;
    bool barTakesClicks = false;

    bool New_Click(WObject* source, void* data) { return Note("new", source, data); }
    bool Save_Click(WObject* source, void* data) { return Note("save", source, data); }
    bool Quit_Click(WObject* source, void* data) { return Note("quit", source, data); }
    bool Toolbar_Click(WObject*, void* data) {
        log.push_back("bar:" + std::to_string(static_cast<WCommandEventData*>(data)->commandId));
        // When this returns true, as barTakesClicks allows, the command table's handler for the
        // click does not run.
        return barTakesClicks;
    }

    static const WToolbarCommand<BarForm> kCommands[];

  private:
    bool Note(const char* name, WObject* source, void* data) {
        log.emplace_back(name);
        lastSource = source;
        lastCommand = static_cast<WCommandEventData*>(data)->commandId;
        return false;
    }
};

// Maps the ClickEvent of each command id to a handler, with NullEvent ending the table. Id 101 is
// left out, so its button does nothing.
const WToolbarCommand<BarForm> BarForm::kCommands[] = {
    {ClickEvent, WHandler<&BarForm::New_Click>, 100},
    {ClickEvent, WHandler<&BarForm::Save_Click>, 103},
    {ClickEvent, WHandler<&BarForm::Quit_Click>, 104},
    {NullEvent},
};

class ToolbarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        formstest::App();
        ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_BarForm"));
        ASSERT_TRUE(box.CreateFromResource(&form, 501));
        // The rectangle is 1 by 1; the placement test still finds the bar above the client area
        // with a height above zero.
        ASSERT_TRUE(toolbar.Create(&form, "", WRect{0, 0, 1, 1}));
        ASSERT_TRUE(data.Load("ID_TestToolbar"));
        // The focus check after clicking needs the form shown active, with the text box holding
        // the focus.
        ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    }
    void TearDown() override {
        form.Destroy();
        guitest::PumpEvents();
    }

    BarForm form;
    WTextBox box;
    WToolbar toolbar;
    // Members are built in declaration order, so form and toolbar exist when data takes their
    // addresses.
    WToolbarData data{BarForm::kCommands, &form, &toolbar};
};

TEST_F(ToolbarTest, ButtonsComeFromTheResourceWithCommandIdsByPosition) {
    // The separator is not counted as a button, so five entries give four buttons.
    EXPECT_EQ(toolbar.GetButtonCount(), 4);
    ASSERT_NE(toolbar.GetButtonAction(100), nullptr);
    EXPECT_EQ(toolbar.GetButtonAction(100)->toolTip(), QStringLiteral("Neues Turnier"));
    EXPECT_EQ(toolbar.GetButtonAction(101)->toolTip(), QStringLiteral("Turnier öffnen"));
    EXPECT_EQ(toolbar.GetButtonAction(102), nullptr) << "position 2 is the separator";
    EXPECT_EQ(toolbar.GetButtonAction(103)->toolTip(), QStringLiteral("Speichern"));
    EXPECT_EQ(toolbar.GetButtonAction(104)->toolTip(), QStringLiteral("Beenden"));
    for (int command : {100, 101, 103, 104})
        EXPECT_FALSE(toolbar.GetButtonAction(command)->icon().isNull()) << command;
    EXPECT_FALSE(data.Load("ID_NoSuchToolbar"));
}

TEST_F(ToolbarTest, TheBarSitsAboveTheClientArea) {
    QWidget* bar = toolbar.GetWidget();
    const QRect barInWindow(bar->mapTo(form.GetWidget(), QPoint(0, 0)), bar->size());
    const QPoint clientTop = form.ClientWidget()->mapTo(form.GetWidget(), QPoint(0, 0));
    // QRect::bottom is the last row, top plus height minus one, so the bar ends at or above the
    // client area's top.
    EXPECT_LE(barInWindow.bottom(), clientTop.y());
    EXPECT_GT(bar->height(), 0);
}

TEST_F(ToolbarTest, AClickRunsTheCommandOfTheButtonOnTheTarget) {
    QTest::mouseClick(toolbar.GetButtonWidget(103), Qt::LeftButton);
    EXPECT_EQ(form.log, (std::vector<std::string>{"save"}));
    // The source of a command is the tool bar, and the event data carries the clicked button's id.
    EXPECT_EQ(form.lastSource, &toolbar);
    EXPECT_EQ(form.lastCommand, 103);

    form.log.clear();
    QTest::mouseClick(toolbar.GetButtonWidget(101), Qt::LeftButton);
    EXPECT_TRUE(form.log.empty()) << "101 has no entry in the command table";
    QTest::mouseClick(toolbar.GetButtonWidget(104), Qt::LeftButton);
    EXPECT_EQ(form.log, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(box.HasFocus()) << "tool-bar buttons do not take the focus";
}

TEST_F(ToolbarTest, TheBarsOwnClickEventComesFirstAndMayTakeTheClick) {
    toolbar.AddEventHandler(ClickEvent, &form, WHandler<&BarForm::Toolbar_Click>);
    QTest::mouseClick(toolbar.GetButtonWidget(100), Qt::LeftButton);
    // The bar's own handler is logged first, then the command's handler for id 100.
    EXPECT_EQ(form.log, (std::vector<std::string>{"bar:100", "new"}));

    form.log.clear();
    form.barTakesClicks = true;
    QTest::mouseClick(toolbar.GetButtonWidget(100), Qt::LeftButton);
    EXPECT_EQ(form.log, (std::vector<std::string>{"bar:100"}));
}

} // namespace
