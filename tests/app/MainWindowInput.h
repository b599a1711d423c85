#pragma once

#include <QString>

class QWidget;
class WMenu;
class WWindow;

// Real user input on the main window's widgets, shared by the GUI tests of the program.
namespace maininput {

// Types text key by key. QTest::keyClicks knows only ASCII keys; other characters arrive as key
// events that carry their text, as a keyboard layout with umlauts sends them.
void KeyIn(QWidget* widget, const QString& text);

// A left click in the middle of the control.
void Click(WWindow* control);

// Opens the submenu of the menu bar that holds the item, with the mouse, and clicks the item.
void ChooseMenuItem(WMenu* bar, int commandId);

// Creates the main window as the program's start does and waits until it is the active window;
// false when either fails.
bool OpenMainWindow();
// Takes open menus off the screen, destroys and releases the main window and runs Qt's deferred
// deletes, so the next test starts as a new program run.
void CloseMainWindow();

} // namespace maininput
