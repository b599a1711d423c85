/*
 * Supports Qt GUI tests of the platform's window and menu wrappers: helpers flush the event queue,
 * activate windows, open menus by real mouse clicks or synthetic context-menu events, and pick
 * items. Others drain the messages a ScriptedAutomation recorded, queue answers for it, wrap its
 * answers so each message also moves focus, and record the commands and selections a menu reports.
 */
#include "GuiTestSupport.h"

#include "platform/forms/WEvents.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace guitest {

// Posted events can post more, hence the second round; deleteLater requests are dispatched only
// when DeferredDelete is asked for by type, so the last call destroys widgets scheduled for
// deletion.
void PumpEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// activateWindow alone may be refused by the window system; also setting Qt's active window and
// then waiting gives a result the test can check.
bool Activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void HideOpenMenus() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(widget) != nullptr && widget->isVisible())
            widget->hide();
}

bool WaitShown(QMenu* menu) {
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000);
}

// Clicks the bar at the centre of the submenu's action; nullptr means the popup did not appear
// within two seconds.
QMenu* OpenFromBar(QMenuBar* bar, WMenu& submenu) {
    QMenu* popup = submenu.GetQMenu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(popup->menuAction()).center());
    return WaitShown(popup) ? popup : nullptr;
}

void ClickItem(QMenu* menu, QAction* item) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// ASSERT macros return from this void function on failure, so nothing later runs on a null menu or
// a missing item. Scroll areas take context-menu events at their viewport, so the event is sent
// there.
void ChooseContextHelp(QWidget* clicked, WPopupMenu* menu, const std::string& itemText, QPoint at) {
    ASSERT_NE(clicked, nullptr);
    ASSERT_NE(menu, nullptr);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(clicked))
        clicked = area->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
    QApplication::sendEvent(clicked, &event);
    ASSERT_TRUE(WaitShown(menu->GetQMenu()));
    WMenuItem* item = menu->FindItem(10000);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetText().Std(), itemText);
    ClickItem(menu->GetQMenu(), item->GetAction());
}

void ChooseContextHelp(WWindow* control, const std::string& itemText) {
    ASSERT_NE(control, nullptr);
    ChooseContextHelp(control->GetWidget(), control->GetPopupMenu(), itemText);
}

// GoogleTest finds this by argument-dependent lookup and uses it to print Shown values in failure
// messages.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << '"' << shown.caption << "\" / \"" << shown.text << "\" icon " << static_cast<int>(shown.icon)
         << " buttons " << static_cast<int>(shown.buttons);
}

// Clearing the list means the next call returns only messages shown after this one.
std::vector<Shown> TakeMessages(platform::ScriptedAutomation& script) {
    std::vector<Shown> shown;
    for (const platform::ShownMessage& message : script.shownMessages)
        shown.push_back({message.caption.Std(), message.text.Std(), message.icon, message.buttons});
    script.shownMessages.clear();
    return shown;
}

std::vector<std::string> TakeMessageLines(platform::ScriptedAutomation& script) {
    std::vector<std::string> lines;
    for (const Shown& message : TakeMessages(script))
        lines.push_back(message.caption + " | " + message.text);
    return lines;
}

void AnswerOk(platform::ScriptedAutomation& script, std::size_t count) {
    script.messageAnswers.insert(script.messageAnswers.end(), count, platform::MessageAnswer::Ok);
}

// Must be destroyed before answers_; the destructor reinstalls answers_, not whatever script was
// set before.
FocusTakingMessages::FocusTakingMessages(platform::AutomationScript& answers, QWidget* elsewhere)
    : answers_(answers), elsewhere_(elsewhere) {
    platform::SetAutomationScript(this);
}

FocusTakingMessages::~FocusTakingMessages() {
    platform::SetAutomationScript(&answers_);
}

platform::MessageAnswer FocusTakingMessages::AnswerMessage(const platform::ShownMessage& message) {
    elsewhere_->setFocus();
    EXPECT_TRUE(elsewhere_->hasFocus()) << "the focus could not be taken away";
    return answers_.AnswerMessage(message);
}

std::optional<std::string> FocusTakingMessages::AnswerFileDialog(const WString& initialPath, bool save) {
    return answers_.AnswerFileDialog(initialPath, save);
}

platform::PrintTarget FocusTakingMessages::AnswerPrintDialog() {
    return answers_.AnswerPrintDialog();
}

// Returns swallow, so each test decides what the handler reports back.
bool CommandRecorder::Click(WObject*, void* data) {
    commands.push_back(static_cast<WCommandEventData*>(data)->commandId);
    return swallow;
}

bool CommandRecorder::Select(WObject* source, void*) {
    selected.push_back(static_cast<WMenu*>(source)->GetText().Std());
    return false;
}

bool CommandRecorder::InitPopup(WObject*, void* data) {
    popupWindows.push_back(static_cast<WPopupMenuEventData*>(data)->window);
    return false;
}

// Hooks Click on plain items and Select on submenus at each position, then recurses so nested
// items are watched too.
void CommandRecorder::Watch(WMenu& menu) {
    for (int position = 0; position < menu.GetCount(); ++position) {
        if (WMenuItem* item = menu.GetMenuItemAt(position))
            item->AddEventHandler(ClickEvent, this, WHandler<&CommandRecorder::Click>);
        if (WMenu* submenu = menu.GetItemAt(position)) {
            submenu->AddEventHandler(SelectEvent, this, WHandler<&CommandRecorder::Select>);
            Watch(*submenu);
        }
    }
}

} // namespace guitest
