#pragma once

#include "platform/base/WString.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

class QPoint;
class QRect;
class QSize;
class QWidget;

// The program's help, in place of the Windows help engine.
//
// The help file ("Hilfe_4.hlp") is UTF-8 text made of sections. A line "[Inhalt]" starts the
// contents; a line "[Thema N]", N a context number in decimal, starts the topic of that number.
// A section's text is every line after its header up to the next header, kept as written; blank
// lines at its start and end are dropped. Headers may carry blanks around them and ignore letter
// case. Lines before the first header are ignored, so the file may open with a note for its
// authors. When a section appears twice, the first one counts. For example:
//
//     Hilfe zum Stockturnier
//     [Inhalt]
//     Neues Turnier anlegen ...
//     [Thema 21]
//     Geben Sie hier den Namen des Turniers ein.
//
// A paragraph is one line: the help window and the pop-ups wrap it to their width.
// A section shows at most kMaxHelpSectionBytes and ends with kHelpCutNote where it was cut; a line
// longer than kMaxHelpLineBytes is broken at its last blank within that bound (or at a character
// boundary), so that no window lays out a text that takes it minutes.
// A request for a missing file or topic shows a German note in the help window, as WinHelp did.

namespace platform {

inline constexpr std::size_t kMaxHelpSectionBytes = std::size_t{256} << 10;
inline constexpr std::size_t kMaxHelpLineBytes = 2048;
inline constexpr const char* kHelpCutNote =
    "… (Der Rest dieses Abschnitts ist zu lang und wird nicht angezeigt.)";

struct HelpContent {
    std::optional<WString> contents;
    std::map<int, WString> topics;
};

HelpContent ParseHelpText(std::string_view text);
// The file in program form (backslashes, perhaps "C:"), read as the data files are; nothing when it
// cannot be read.
std::optional<HelpContent> ReadHelpFile(const WString& programPath);

// The help file of all later requests (the application's help file).
void HelpSetFile(const WString& programPath);
const WString& HelpFile();

// What a request shows: the section's text, or the note for a missing file or topic; a file that
// cannot be read (anything but a regular file, a file beyond the data files' bound) counts as
// missing. The file is read at the first request and again only when it has changed (another
// file in its place, another size or time of modification).
WString HelpContentsText();
WString HelpTopicText(int contextId);

// Opens (or brings forward) the help window on the contents. A new window opens beside its owner
// (by default the active window) where the screen has room, else centred on it.
void HelpShowContents(QWidget* owner = nullptr);
// Where a help window of that size opens for that owner (null: centred on the primary screen).
QPoint HelpWindowPosition(const QWidget* owner, const QSize& size);
// Shows the topic as a pop-up just below the control; a click or key anywhere closes it. The pop-up
// stays on the screen: of a topic taller than its room it shows the lines that fit and kHelpCutNote
// below them.
void HelpShowPopup(QWidget* at, int contextId);
// Where the pop-up of a control lies, in the global coordinates that Qt gives the control, its
// window's client area and the screen's available area. `sizeFor` gives the pop-up's size within a
// room; it is asked last for the room that the pop-up takes.
// Where windows go where they are asked (X11), the room is the screen: the pop-up lies just below the
// control, moved up and left as far as it needs to stay on the screen. Where a pop-up is placed
// relative to its window and no one is told where that window is on the screen (Wayland), only the
// window's own area is sure to be on it: the pop-up keeps within that, below the control, or above
// it when the text shows more there.
QRect HelpPopupGeometry(const QRect& control, const QRect& window, const QRect& screen, bool withinWindow,
                        const std::function<QSize(const QSize& room)>& sizeFor);

// The open help window and pop-up, or nullptr. Each shows its text in a child named "helpText".
QWidget* HelpContentsWindow();
QWidget* HelpPopupWindow();
// Closes both; the application calls it at its end.
void HelpCloseWindows();

} // namespace platform
