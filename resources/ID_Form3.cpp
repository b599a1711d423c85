/*
 * Describes the maximized results dialog " Ergebnisse" as one static table and adds five context
 * menus, each registered under a name beginning with ID_Form3 by a file-local object built at
 * static initialization. Each game row pairs two bordered club-name labels, at x 2 and x 103, with
 * two score boxes at x 202 and 227 on nearly the same y, for fourteen rows from y 42 down to y
 * 355; the bye labels sit below them. A grid, a list box and the OK and Abbrechen buttons fill the
 * right side, while a hidden panel of print options and of rank, Aufsteiger and Absteiger
 * questions shares that area.
 */
#include "platform/forms/Resources.h"

namespace {

using namespace platform::style;
using platform::ControlKind;
using platform::DialogItem;
using platform::MenuEntry;
namespace menu = platform::menu;

// Result fields: single line, centred, scrolling sideways, with a sunken border.
constexpr unsigned kField = Visible | Border | Sunken | Center | HScroll;
// The first ten rows, ids 108 and 110 to 128 (no item here has id 109), take a tab stop; the four
// rows from y 285, ids 156 to 169, use plain kField, so tabbing skips their boxes. Example: the
// row at y 42 is boxes 108 and 110 with labels 130 and 131, the row at y 285 boxes 156 and 157
// with labels 158 and 159. kHidden below is zero, so OR-ing it adds no bit and those items are
// hidden only because Visible is missing.
constexpr unsigned kTabField = kField | TabStop;
// Club-name labels of the game rows and of the byes.
constexpr unsigned kNameLabel = Visible | Border;
// The final-output panel stays hidden until the last round is confirmed.
constexpr unsigned kHidden = 0;

// The controls in ascending order of their ids, which is also the tab order of the window.
constexpr DialogItem kItems[] = {
    {ControlKind::Form, 0, " Ergebnisse", 55, 42, 621, 415,
     Visible | Maximized | Caption | SystemMenu | SizingFrame | MinimizeBox | MaximizeBox, "8.MS Sans Serif"},
    {ControlKind::Label, 106, "", 103, 405, 96, 15, kNameLabel | Group},
    {ControlKind::TextBox, 108, "", 202, 42, 20, 16, kTabField | Group, "10.Arial"},
    {ControlKind::TextBox, 110, "", 227, 42, 20, 16, kTabField, "10.Arial"},
    {ControlKind::TextBox, 111, "", 202, 67, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 112, "", 227, 67, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 113, "", 202, 92, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 114, "", 227, 92, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 115, "", 202, 117, 20, 16, kTabField, "10.Arial"},
    {ControlKind::TextBox, 116, "", 227, 117, 20, 16, kTabField, "10.Arial"},
    {ControlKind::TextBox, 117, "", 202, 142, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 118, "", 227, 142, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 119, "", 202, 167, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 120, "", 227, 167, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 121, "", 202, 192, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 122, "", 227, 192, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 123, "", 202, 217, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 124, "", 227, 217, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 125, "", 202, 237, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 126, "", 227, 237, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 127, "", 202, 262, 20, 15, kTabField, "10.Arial"},
    {ControlKind::TextBox, 128, "", 227, 262, 20, 15, kTabField, "10.Arial"},
    {ControlKind::Label, 129, "", 3, 12, 105, 21, kNameLabel, "14.Arial.Bold"},
    {ControlKind::Label, 130, "", 2, 42, 95, 15, kNameLabel},
    {ControlKind::Label, 131, "", 103, 42, 94, 15, kNameLabel},
    {ControlKind::Label, 132, "", 2, 68, 95, 15, kNameLabel},
    {ControlKind::Label, 133, "", 103, 67, 96, 16, kNameLabel},
    {ControlKind::Label, 134, "Aussetzer", 2, 377, 96, 8, Visible, "8.Arial"},
    {ControlKind::Label, 135, "", 2, 387, 95, 16, kNameLabel},
    {ControlKind::ListBox, 136, "", 205, 370, 66, 50, Visible | TabStop | VScroll | Notify | Sunken,
     "8.Arial"},
    {ControlKind::Label, 137, "", 2, 93, 95, 14, kNameLabel},
    {ControlKind::RichTextBox, 138, "", 200, 375, 95, 25, kHidden | Multiline, "1.Arial"},
    {ControlKind::Label, 139, "", 103, 92, 96, 16, kNameLabel},
    {ControlKind::Label, 140, "", 2, 118, 95, 15, kNameLabel},
    {ControlKind::Label, 141, "", 103, 117, 96, 16, kNameLabel},
    {ControlKind::CommandButton, 142, "OK", 330, 375, 120, 25, Visible, "8.Arial"},
    {ControlKind::Label, 143, "", 2, 143, 95, 15, kNameLabel},
    {ControlKind::Label, 144, "", 103, 142, 96, 16, kNameLabel},
    {ControlKind::Label, 145, "", 2, 168, 95, 15, kNameLabel},
    {ControlKind::Label, 146, "", 103, 167, 96, 16, kNameLabel},
    {ControlKind::Label, 147, "", 2, 193, 95, 15, kNameLabel},
    {ControlKind::Label, 148, "", 103, 192, 96, 16, kNameLabel},
    {ControlKind::Label, 149, "", 2, 217, 95, 16, kNameLabel},
    {ControlKind::Label, 150, "", 103, 217, 96, 16, kNameLabel},
    {ControlKind::Label, 151, "", 2, 238, 95, 15, kNameLabel},
    {ControlKind::Label, 152, "", 103, 237, 96, 16, kNameLabel},
    {ControlKind::Label, 153, "", 2, 263, 95, 15, kNameLabel},
    {ControlKind::Label, 154, "", 103, 262, 96, 16, kNameLabel},
    {ControlKind::Label, 155, "", 103, 387, 96, 15, kNameLabel},
    {ControlKind::TextBox, 156, "", 202, 285, 20, 15, kField, "10.Arial"},
    {ControlKind::TextBox, 157, "", 227, 285, 20, 15, kField, "10.Arial"},
    {ControlKind::Label, 158, "", 2, 286, 96, 15, kNameLabel},
    {ControlKind::Label, 159, "", 103, 285, 96, 16, kNameLabel},
    {ControlKind::TextBox, 160, "", 202, 310, 20, 15, kField, "10.Arial"},
    {ControlKind::TextBox, 161, "", 227, 310, 20, 15, kField, "10.Arial"},
    {ControlKind::Label, 162, "", 2, 310, 96, 16, kNameLabel},
    {ControlKind::Label, 163, "", 103, 310, 96, 16, kNameLabel},
    {ControlKind::TextBox, 164, "", 202, 330, 20, 16, kField, "10.Arial"},
    {ControlKind::TextBox, 165, "", 227, 330, 20, 16, kField, "10.Arial"},
    {ControlKind::Label, 166, "", 2, 331, 96, 15, kNameLabel},
    {ControlKind::Label, 167, "", 103, 330, 96, 16, kNameLabel},
    {ControlKind::TextBox, 168, "", 202, 355, 20, 15, kField, "10.Arial"},
    {ControlKind::TextBox, 169, "", 227, 355, 20, 15, kField, "10.Arial"},
    {ControlKind::Label, 170, "", 2, 356, 96, 15, kNameLabel},
    {ControlKind::Label, 171, "", 103, 355, 96, 16, kNameLabel},
    {ControlKind::Label, 172, "Drucken:", 272, 313, 41, 11, kHidden, "12.Arial"},
    {ControlKind::Label, 173, "Drucken ohne weitere Bearbeitung", 287, 324, 110, 8, kHidden},
    {ControlKind::Label, 174, "Drucken nach Bearbeitung mit Word", 287, 337, 116, 8, kHidden},
    {ControlKind::Label, 175, "Drucken nach Bearbeitung über Editor", 287, 353, 122, 8, kHidden},
    {ControlKind::OptionButton, 176, "", 272, 322, 13, 12, kHidden | TabStop | Group},
    {ControlKind::OptionButton, 177, "", 272, 337, 13, 12, kHidden | TabStop},
    {ControlKind::OptionButton, 178, "", 272, 353, 13, 12, kHidden | TabStop},
    {ControlKind::CommandButton, 179, "ok", 420, 340, 85, 21, kHidden | TabStop | Group},
    {ControlKind::Label, 180, "Bis zu welchem Rang Ausdruck der Mannschaftsmitglieder?", 270, 240, 188, 8,
     kHidden},
    {ControlKind::TextBox, 181, "", 465, 240, 16, 10, kHidden | TabStop | Center | Border},
    {ControlKind::Label, 182, "Wieviel Aufsteiger?", 270, 255, 61, 8, kHidden},
    {ControlKind::TextBox, 183, "", 465, 255, 16, 11, kHidden | TabStop | Center | Border},
    {ControlKind::Label, 184, "Wieviel Absteiger?", 270, 270, 59, 8, kHidden},
    {ControlKind::TextBox, 185, "", 465, 270, 16, 11, kHidden | TabStop | Center | Border},
    {ControlKind::CommandButton, 186, "ok", 270, 290, 86, 13, kHidden | TabStop},
    {ControlKind::RichTextBox, 187, "", 250, 15, 420, 195, kHidden | Multiline | Border, "10.Courier New"},
    {ControlKind::Grid, 188, "", 265, 15, 396, 335, Visible},
    {ControlKind::Frame, 189, "", 650, 395, 20, 16, Visible | Etched},
    {ControlKind::Frame, 190, "", 265, 225, 226, 85, kHidden | Etched},
    {ControlKind::CommandButton, 191, "Abbrechen", 460, 375, 106, 25, Visible | TabStop},
    {ControlKind::Frame, 193, "", 265, 310, 256, 60, kHidden | Etched},
};

// After the score boxes, the tab stops are the list box 136, the hidden inputs 176 to 186 and
// Abbrechen 191; OK 142 lacks TabStop and so stays out of the tab order.
const platform::ResourceRegistration kTemplate{platform::DialogTemplate{"ID_Form3", kItems}};

// The five context menus: each holds only the context help.
constexpr MenuEntry kFirstShooterPopup[] = {{0, "popup", 0, menu::Popup}, {1, "Direkthilfe", 10000}};
// Same two entries as kFirstShooterPopup: a level-0 popup holding one level-1 item whose command
// id is 10000.
constexpr MenuEntry kOpponentPopup[] = {{0, "popup", 0, menu::Popup}, {1, "Direkthilfe", 10000}};
// Each menu keeps its own array although all five hold equal entries, so one can be changed
// without touching the others.
constexpr MenuEntry kRoundListPopup[] = {{0, "popup", 0, menu::Popup}, {1, "Direkthilfe", 10000}};
constexpr MenuEntry kOkPopup[] = {{0, "popup", 0, menu::Popup}, {1, "Direkthilfe", 10000}};
constexpr MenuEntry kCancelPopup[] = {{0, "popup", 0, menu::Popup}, {1, "Direkthilfe", 10000}};

// Every menu has its own resource name, but the help item is 10000 in all five, so choosing it
// yields the same id whichever menu is open.
const platform::ResourceRegistration kFirstShooterMenu{
    platform::MenuResource{"ID_Form3_popup_erg_anschiesser", kFirstShooterPopup}};
// Namespace-scope objects in one file are constructed top to bottom, so the menus are registered
// in the order written here, after kTemplate.
const platform::ResourceRegistration kOpponentMenu{
    platform::MenuResource{"ID_Form3_popup_erg_gegner", kOpponentPopup}};
const platform::ResourceRegistration kRoundListMenu{
    platform::MenuResource{"ID_Form3_popup_list_erg", kRoundListPopup}};
const platform::ResourceRegistration kOkMenu{
    platform::MenuResource{"ID_Form3_popup_ok_Ergebnisse", kOkPopup}};
// The resource name is spelled as shown; a lookup must use it letter for letter.
const platform::ResourceRegistration kCancelMenu{
    platform::MenuResource{"ID_Form3_popup_erbebn_abbr", kCancelPopup}};

} // namespace
