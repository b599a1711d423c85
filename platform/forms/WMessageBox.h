#pragma once

#include "Automation.h"
#include "platform/base/WString.h"

// Task-modal message boxes without an owner window. The text is always shown as it stands: it is
// never taken as a format string nor as rich text. With an automation script installed the script
// answers and nothing is shown.
class WMessageBox {
  public:
    // Shows the box and returns the pressed button. Closing the box or Escape gives Cancel when the
    // box has it, otherwise No for a Yes/No box; an OK box answers Ok.
    static platform::MessageAnswer Message(const WString& caption, const WString& text,
                                           platform::MessageIcon icon = platform::MessageIcon::Exclamation,
                                           platform::MessageButtons buttons = platform::MessageButtons::Ok);

    // Information icon and OK.
    static platform::MessageAnswer Info(const WString& caption, const WString& text);

    // The text is made from one of the program's fixed formats ("%2d" and the like) and its
    // arguments; user text belongs in the arguments, never in the format.
    static platform::MessageAnswer FormattedMessage(const WString& caption, platform::MessageIcon icon,
                                                    platform::MessageButtons buttons, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
};
