/*
 * Tests menus, accelerators and context menus built from registered resources. The MenuTest
 * fixture creates a form with three controls and loads a three-submenu bar whose commands and
 * selections go to a CommandRecorder. It then attaches the bar, shows the form active and focuses
 * the first text box. Tests drive the Qt menus with simulated mouse and key input and compare what
 * was recorded.
 */
#include "FormsTestSupport.h"
#include "tests/GuiTestSupport.h"

#include "platform/forms/Accelerators.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WModelessDialog.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WTextBox.h"
#include "tests/NamedCase.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

using platform::ControlKind;
using namespace platform::style;
namespace menu = platform::menu;
namespace accel = platform::accel;

// The first row is the form itself. SetUp looks up the controls by the ids 401 to 403, and 403
// starts disabled so that one test can show it gets no context menu of its own.
constexpr platform::DialogItem kItems[] = {
    {ControlKind::Form, 0, "Menüs", 0, 0, 300, 150, Visible | Caption},
    {ControlKind::TextBox, 401, "", 5, 5, 80, 14, Visible | TabStop | Border},
    {ControlKind::Label, 402, "Beschriftung", 5, 30, 60, 8, Visible},
    {ControlKind::TextBox, 403, "", 5, 50, 80, 14, Visible | Disabled | Border},
};
const platform::ResourceRegistration kMenuForm{platform::DialogTemplate{"ID_MenuForm", kItems}};

// Each row gives a depth, text, command id and flags, and a Popup row holds the deeper rows after
// it. So the bar gets three submenus, Datei has three positions counting the separator, and Tief
// (1020) sits two levels down under Extras and Mehr.
constexpr platform::MenuEntry kMenu[] = {
    {0, "&Datei", 0, menu::Popup},
    {1, "&Neu", 1001},
    {1, "", 0, menu::Separator},
    {1, "&Beenden", 1006},
    {0, "&Extras", 0, menu::Popup},
    {1, "&Gesperrt", 1010, menu::Disabled},
    {1, "&Zweiter", 1011},
    {1, "&Mehr", 0, menu::Popup},
    {2, "&Tief", 1020},
    {0, "entwickeln", 0, menu::Popup},
    {1, "Modus entwickeln", 1027, menu::Disabled},
};
const platform::ResourceRegistration kMenuResource{platform::MenuResource{"ID_TestMenu", kMenu}};

// Ctrl+N appears twice, for 1001 and then 1011, to show that the first row wins. Ctrl+G targets
// the disabled 1010, Ctrl+Z competes with the text box's undo, and Ctrl+Shift+T reaches the nested
// 1020.
constexpr platform::AcceleratorEntry kKeys[] = {
    {'N', accel::Control, 1001},
    {'G', accel::Control, 1010},
    {'N', accel::Control, 1011},
    {'Z', accel::Control, 1011},
    {'T', accel::Control | accel::Shift, 1020},
};
const platform::ResourceRegistration kKeyResource{platform::AcceleratorTable{"ID_TestMenu", kKeys}};

constexpr platform::MenuEntry kPopup[] = {
    {0, "popup", 0, menu::Popup},
    {1, "Direkthilfe", 10000},
};
const platform::ResourceRegistration kPopupResource{platform::MenuResource{"ID_TestPopup", kPopup}};

using guitest::CommandRecorder;

QMenu* OpenFromBar(QMenuBar* bar, WMenu* submenu) {
    QMenu* popup = guitest::OpenFromBar(bar, *submenu);
    EXPECT_NE(popup, nullptr);
    // After recording the failure, this falls back to the submenu's own QMenu, so the test
    // continues with a usable pointer.
    return popup != nullptr ? popup : submenu->GetQMenu();
}

QAction* ActionOf(WMenu& menu, int commandId) {
    // FindItem gives null for an unknown id, so only ids present in kMenu may be passed here.
    return menu.FindItem(commandId)->GetAction();
}

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        formstest::App();
        ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_MenuForm"));
        ASSERT_TRUE(box.CreateFromResource(&form, 401));
        ASSERT_TRUE(label.CreateFromResource(&form, 402));
        ASSERT_TRUE(disabledBox.CreateFromResource(&form, 403));
        ASSERT_TRUE(bar.Create("ID_TestMenu"));
        log.Watch(bar);
        ASSERT_TRUE(form.SetMenu(&bar));
        ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
        // The accelerator tests type into this box. A key that no table row matches ends up as
        // text in it.
        box.SetFocus();
    }
    void TearDown() override {
        // Open popup menus are top-level windows of their own. Hiding them here keeps a menu left
        // open by one test out of the next.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(widget) != nullptr)
                widget->hide();
        form.Destroy();
        guitest::PumpEvents();
    }

    WModelessDialog form;
    WTextBox box;
    WLabel label;
    WTextBox disabledBox;
    WMenu bar;
    CommandRecorder log;
};

TEST_F(MenuTest, TheResourceBecomesATreeOfSubmenusAndItems) {
    EXPECT_EQ(bar.GetCount(), 3);
    ASSERT_NE(bar.GetItemAt(0), nullptr);
    EXPECT_EQ(bar.GetItemAt(0)->GetText(), "&Datei");
    EXPECT_EQ(bar.GetItemAt(2)->GetText(), "entwickeln");
    EXPECT_EQ(bar.GetItemAt(3), nullptr);
    EXPECT_EQ(bar.GetItemAt(0)->GetCount(), 3) << "the separator counts as a position";
    EXPECT_EQ(bar.GetItemAt(0)->GetMenuItemAt(2)->GetCommandId(), 1006);
    // Position 1 is the separator and not a submenu, so GetItemAt returns null there.
    EXPECT_EQ(bar.GetItemAt(0)->GetItemAt(1), nullptr);

    ASSERT_NE(bar.FindItem(1020), nullptr) << "found two levels down";
    EXPECT_EQ(bar.FindItem(1020)->GetText(), "&Tief");
    EXPECT_EQ(bar.FindItem(4711), nullptr);
    EXPECT_FALSE(bar.FindItem(1010)->IsEnabled());
    EXPECT_FALSE(bar.FindItem(1027)->IsEnabled());
    EXPECT_TRUE(bar.FindItem(1011)->IsEnabled());
    EXPECT_NE(bar.GetAccelerators(), nullptr);
    EXPECT_FALSE(WMenu().Create("ID_NoSuchMenu"));
}

TEST_F(MenuTest, ChoosingAnItemByMouseRaisesItsClickEvent) {
    QMenu* file = OpenFromBar(bar.GetMenuBar(), bar.GetItemAt(0));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(ActionOf(bar, 1001)).center());
    EXPECT_EQ(log.commands, (std::vector<int>{1001}));
    EXPECT_FALSE(file->isVisible());
}

TEST_F(MenuTest, ADisabledItemDoesNothingByMouseNorByItsKey) {
    QMenu* extras = OpenFromBar(bar.GetMenuBar(), bar.GetItemAt(1));
    QTest::mouseClick(extras, Qt::LeftButton, {}, extras->actionGeometry(ActionOf(bar, 1010)).center());
    // G, the disabled item's mnemonic, must not choose it. The menu stays open so that Z can then
    // choose Zweiter.
    QTest::keyClick(extras, Qt::Key_G);
    EXPECT_TRUE(log.commands.empty());
    ASSERT_TRUE(extras->isVisible());
    QTest::keyClick(extras, Qt::Key_Z);
    EXPECT_EQ(log.commands, (std::vector<int>{1011}));
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> commands;
    const char* textAfter; // the text box held "abc" before the key
};

class Accelerators : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Accelerators, ActLikeChoosingTheirItem) {
    const KeyCase& c = GetParam();
    // Typing abc first gives text to watch. A key the table consumes leaves it as abc, while a key
    // that falls through to the control is appended.
    QTest::keyClicks(box.GetWidget(), "abc");
    QTest::keyClick(box.GetWidget(), c.key, c.modifiers);
    EXPECT_EQ(log.commands, c.commands);
    EXPECT_EQ(box.GetText(), c.textAfter);
}

// For example, Ctrl+N matches the 1001 row before the 1011 row, so only 1001 is logged and the
// text stays abc. Plain N matches no row and is typed as n.
INSTANTIATE_TEST_SUITE_P(
    Cases, Accelerators,
    ::testing::Values(
        KeyCase{"TheFirstOfTwoEqualKeysWins", Qt::Key_N, Qt::ControlModifier, {1001}, "abc"},
        KeyCase{"ADisabledItemsKeyDoesNothing", Qt::Key_G, Qt::ControlModifier, {}, "abc"},
        KeyCase{"TheTableComesBeforeTheControlsUndo", Qt::Key_Z, Qt::ControlModifier, {1011}, "abc"},
        KeyCase{"AnItemInANestedSubmenu", Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, {1020}, "abc"},
        KeyCase{"ModifiersMustMatchExactly", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, {}, "abc"},
        KeyCase{"APlainKeyIsTyped", Qt::Key_N, Qt::NoModifier, {}, "abcn"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(AcceleratorTable, MatchesTheFirstEntryWithTheSameKeyAndModifiers) {
    const platform::AcceleratorTable table{"keys", kKeys};
    EXPECT_EQ(platform::MatchAccelerator(table, Qt::Key_N, Qt::ControlModifier), 1001);
    // The keypad modifier is ignored, so keypad Ctrl+N still gives 1001. A missing Shift (Ctrl+T),
    // a different modifier (Alt+N) or a key not in the table gives 0.
    EXPECT_EQ(platform::MatchAccelerator(table, Qt::Key_N, Qt::ControlModifier | Qt::KeypadModifier), 1001);
    EXPECT_EQ(platform::MatchAccelerator(table, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier), 1020);
    EXPECT_EQ(platform::MatchAccelerator(table, Qt::Key_T, Qt::ControlModifier), 0);
    EXPECT_EQ(platform::MatchAccelerator(table, Qt::Key_N, Qt::AltModifier), 0);
    EXPECT_EQ(platform::MatchAccelerator(table, Qt::Key_Q, Qt::ControlModifier), 0);
}

TEST_F(MenuTest, AfterDetachingTheMenuItsKeysDoNothing) {
    EXPECT_EQ(form.DetachMenu(), &bar);
    EXPECT_EQ(form.GetMenu(), nullptr);
    guitest::PumpEvents();
    EXPECT_EQ(form.GetWidget()->findChild<QMenuBar*>(), nullptr);
    QTest::keyClick(box.GetWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(log.commands.empty());
}

TEST_F(MenuTest, HighlightingASubmenuInTheBarRaisesItsSelectEvent) {
    QMenuBar* menuBar = bar.GetMenuBar();
    WMenu* develop = bar.GetItemAt(2);
    // Through the window, as the window system delivers a hovering mouse.
    const QPoint over = menuBar->actionGeometry(develop->GetQMenu()->menuAction()).center();
    // The move goes to the form's window handle, so the point is mapped from bar to form
    // coordinates.
    QTest::mouseMove(form.GetWidget()->windowHandle(), menuBar->mapTo(form.GetWidget(), over));
    EXPECT_EQ(log.selected, (std::vector<std::string>{"entwickeln"}));

    // With the keys: the left arrow from the first menu wraps round to the last.
    log.selected.clear();
    OpenFromBar(menuBar, bar.GetItemAt(0));
    // From Datei, the first submenu, Left wraps round to entwickeln, the third.
    QTest::keyClick(bar.GetItemAt(0)->GetQMenu(), Qt::Key_Left);
    ASSERT_FALSE(log.selected.empty());
    EXPECT_EQ(log.selected.back(), "entwickeln");
    EXPECT_TRUE(log.commands.empty()) << "its disabled items are not chosen";
}

TEST_F(MenuTest, ASubmenuRaisesInitPopupMenuEventWhenItOpens) {
    CommandRecorder opened;
    bar.GetItemAt(1)->AddEventHandler(InitPopupMenuEvent, &opened, WHandler<&CommandRecorder::InitPopup>);
    OpenFromBar(bar.GetMenuBar(), bar.GetItemAt(1));
    EXPECT_EQ(opened.popupWindows.size(), 1u);
}

TEST_F(MenuTest, ARightClickOpensTheControlsContextMenu) {
    WPopupMenu popup("ID_TestPopup");
    ASSERT_TRUE(popup.IsLoaded());
    WMenuItem* help = popup.FindItem(10000);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->GetText(), "Direkthilfe");
    CommandRecorder popupLog;
    popup.AddEventHandler(InitPopupMenuEvent, &popupLog, WHandler<&CommandRecorder::InitPopup>);
    help->AddEventHandler(ClickEvent, &popupLog, WHandler<&CommandRecorder::Click>);
    box.SetPopupMenu(&popup);

    QWidget* widget = box.GetWidget();
    // The context-menu event is sent directly at (5,5), so no real right click is needed. The
    // recorder must see the text box as the window the popup opens for.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    EXPECT_EQ(popupLog.popupWindows, (std::vector<WWindow*>{&box}));
    QMenu* menu = popup.GetQMenu();
    // The popup may show only after events are processed, so the test waits up to a second before
    // clicking Direkthilfe.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(help->GetAction()).center());
    EXPECT_EQ(popupLog.commands, (std::vector<int>{10000}));
}

TEST_F(MenuTest, WithoutAMenuOfItsOwnAControlOpensTheFormsMenu) {
    WPopupMenu formMenu("ID_TestPopup");
    WPopupMenu boxMenu("ID_TestPopup");
    CommandRecorder formLog, boxLog;
    formMenu.AddEventHandler(InitPopupMenuEvent, &formLog, WHandler<&CommandRecorder::InitPopup>);
    boxMenu.AddEventHandler(InitPopupMenuEvent, &boxLog, WHandler<&CommandRecorder::InitPopup>);
    form.SetPopupMenu(&formMenu);
    disabledBox.SetPopupMenu(&boxMenu);

    // The label and the disabled text box are tried in turn. Both must open the form's menu, the
    // disabled box even though it has a menu of its own.
    for (WWindow* control : {static_cast<WWindow*>(&label), static_cast<WWindow*>(&disabledBox)}) {
        QWidget* widget = control->GetWidget();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        // The menu is hidden after each attempt so the next event opens it afresh.
        formMenu.GetQMenu()->hide();
    }
    EXPECT_EQ(formLog.popupWindows, (std::vector<WWindow*>{&form, &form}));
    EXPECT_TRUE(boxLog.popupWindows.empty()) << "a disabled control takes no mouse input";
}

} // namespace
