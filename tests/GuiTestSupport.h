#pragma once

#include "platform/forms/Automation.h"
#include "platform/forms/WEventGenerator.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class WMenu;
class WPopupMenu;
class WWindow;

// What every GUI test program shares, whatever window it drives: one way to let posted events run,
// to queue answers and to read the messages shown, and one recorder of menu commands.
namespace guitest {

// Lets posted events run: queued input, a window's posted close request and the deletes that
// ended windows leave for Qt's event loop.
void PumpEvents();

// Makes the window the active one; false when it does not become active.
bool Activate(QWidget* window);
// Creates the window over the parent and makes it the active one.
template <typename Window> bool OpenOver(Window& window, WWindow& parent) {
    return window.Create(&parent) && Activate(window.GetWidget());
}
// Takes the menus that are still open off the screen.
void HideOpenMenus();
// Waits until the menu shows; false when it does not.
bool WaitShown(QMenu* menu);
// Opens the submenu with a click on its title in the menu bar; null when it does not show.
QMenu* OpenFromBar(QMenuBar* bar, WMenu& submenu);
// A click on the item in the menu that shows it.
void ClickItem(QMenu* menu, QAction* item);
// A right click at a point of the widget (a scroll area takes it in its viewport) opens the menu;
// a click then chooses its help item, command 10000, whose text must be itemText.
void ChooseContextHelp(QWidget* clicked, WPopupMenu* menu, const std::string& itemText = "Direkthilfe",
                       QPoint at = QPoint(3, 3));
// The same on the control's own context menu.
void ChooseContextHelp(WWindow* control, const std::string& itemText = "Direkthilfe");

// A message box as the user saw it.
struct Shown {
    std::string caption;
    std::string text;
    platform::MessageIcon icon = platform::MessageIcon::Exclamation;
    platform::MessageButtons buttons = platform::MessageButtons::Ok;
    friend bool operator==(const Shown&, const Shown&) = default;
};
void PrintTo(const Shown& shown, std::ostream* out);

// The messages the script recorded so far, in order; clears the record.
std::vector<Shown> TakeMessages(platform::ScriptedAutomation& script);
// The same as "caption | text".
std::vector<std::string> TakeMessageLines(platform::ScriptedAutomation& script);
// Queues OK for that many message boxes the next steps will show.
void AnswerOk(platform::ScriptedAutomation& script, std::size_t count = 1);

// A real message box takes the keyboard focus while it is shown; where it goes when the box has
// been answered is up to the program. While this object lives, every message box first moves the
// focus to `elsewhere` (another control of the window), then gets its answer from `answers`.
class FocusTakingMessages : public platform::AutomationScript {
  public:
    FocusTakingMessages(platform::AutomationScript& answers, QWidget* elsewhere);
    ~FocusTakingMessages() override;
    FocusTakingMessages(const FocusTakingMessages&) = delete;
    FocusTakingMessages& operator=(const FocusTakingMessages&) = delete;

    platform::MessageAnswer AnswerMessage(const platform::ShownMessage& message) override;
    std::optional<std::string> AnswerFileDialog(const WString& initialPath, bool save) override;
    platform::PrintTarget AnswerPrintDialog() override;

  private:
    platform::AutomationScript& answers_;
    QWidget* elsewhere_;
};

// Records commands, highlighted submenus and opened context menus. Attached after a window's own
// handlers it is asked first; unless it swallows, the window's handler runs too.
class CommandRecorder : public WObject {
  public:
    std::vector<int> commands;
    std::vector<std::string> selected;
    std::vector<WWindow*> popupWindows;
    bool swallow = false;

    bool Click(WObject*, void* data);
    bool Select(WObject* source, void*);
    bool InitPopup(WObject*, void* data);

    // Attaches Click to every item and Select to every submenu, at every depth.
    void Watch(WMenu& menu);
};

// Names of controls in the order a key walks them, put together from runs.
inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> runs) {
    std::vector<std::string> joined;
    for (const std::vector<std::string>& run : runs)
        joined.insert(joined.end(), run.begin(), run.end());
    return joined;
}

} // namespace guitest
