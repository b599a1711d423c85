/*
 * Helpers shared by the forms tests. One gets the library's Qt application, one counts visible
 * top-level windows after pumping events, and one shows a window and waits for it to become
 * active. EventLog::Watch hooks an EventLog's recorders to a source.
 */
#include "FormsTestSupport.h"

#include "platform/forms/WApplication.h"
#include "tests/GuiTestSupport.h"

#include <QTest>

namespace formstest {

QApplication* App() {
    return platform::EnsureGuiApplication();
}

int LiveTopLevelCount() {
    guitest::PumpEvents();
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isWindow() && !widget->isHidden())
            ++count;
    return count;
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    // Both the widget's own request and the application-wide setter are used before waiting.
    // qWaitForWindowActive returns false if the window does not become active in time.
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void EventLog::Watch(WEventGenerator& source) {
    // There is one registration per recorder, so Watch must run before the events to be logged.
    // The entries vector then grows in the order the events arrive.
    source.AddEventHandler(ClickEvent, this, WHandler<&EventLog::Click>);
    source.AddEventHandler(DoubleClickEvent, this, WHandler<&EventLog::DoubleClick>);
    source.AddEventHandler(UpdateEvent, this, WHandler<&EventLog::Update>);
    source.AddEventHandler(ChangeEvent, this, WHandler<&EventLog::Change>);
    source.AddEventHandler(SelectEvent, this, WHandler<&EventLog::Select>);
    source.AddEventHandler(GotFocusEvent, this, WHandler<&EventLog::GotFocus>);
    source.AddEventHandler(CancelEvent, this, WHandler<&EventLog::Cancel>);
    source.AddEventHandler(HideEvent, this, WHandler<&EventLog::Hide>);
    source.AddEventHandler(HelpEvent, this, WHandler<&EventLog::Help>);
    source.AddEventHandler(InitPopupMenuEvent, this, WHandler<&EventLog::InitPopup>);
}

} // namespace formstest
