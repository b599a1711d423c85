#pragma once

#include "platform/base/WString.h"

#include <initializer_list>

class WFileDialog;
class WTextBox;
class WWindow;

// What every window of the program does alike: its help file, the context help of its controls,
// the warning for a box typed too long, the message for a failed save and the file dialog's setup.
namespace windowrules {

// The help file in program form: the one in the base directory, where the program installs it.
WString HelpFilePath(const WString& baseDirectory);

// Makes the base directory's help file the one of all later help requests.
void UseHelpFileOf(const WString& baseDirectory);

// Points the help at the base directory's file, then asks for the topic on each control in turn.
// A help request may close or delete the window; the requests stop then. Null controls are passed.
void ShowContextHelp(const WWindow& window, const WString& baseDirectory, int contextId,
                     std::initializer_list<WWindow*> controls);

// A box holding more than limit characters warns and takes the focus back; the text stays as typed.
void CheckLength(WTextBox* box, int limit, const char* caption, const char* text);

// The message for a save that failed, naming the file as the system names it.
void ShowSaveFailure(const WString& programPath);

// The Windows flags of the main window's open dialog and the text window's save dialog: explorer
// style, hook, the current directory kept, no read-only box.
inline constexpr unsigned kHookedFileDialogFlags = 0x8002C;

// The dialog belongs to the owner's window and starts in the base directory.
void SetUpFileDialog(WFileDialog& dialog, const WWindow& owner, unsigned flags);

} // namespace windowrules
