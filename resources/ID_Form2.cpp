/*
 * Describes the "Modus eingeben" dialog as one static table of controls, handed on under the name
 * ID_Form2 by a file-local registration object built at static initialization. The controls fall
 * into three working blocks: three centred count boxes with their ok button, a round box and three
 * lane boxes with "ok Bahn", and three bye boxes with "ok Runde", then "Speichern". Only text
 * boxes and buttons carry TabStop, so the labels, group box, frames and rich-text box are never
 * tabbed to.
 */
#include "platform/forms/Resources.h"

namespace {

using namespace platform::style;
using platform::ControlKind;
using platform::DialogItem;

// The count and lane boxes are centred; the bye boxes keep the default left alignment.
constexpr unsigned kTextBox = Visible | TabStop | Border | Sunken | HScroll;
// Used by boxes 102 to 109; the bye boxes 111 to 113 take kTextBox as is, so they differ only in
// lacking Center.
constexpr unsigned kCentredBox = kTextBox | Center;
// Buttons add no border or Group flag; only boxes 102 and 106 add Group, one at the head of each
// of the two upper blocks.
constexpr unsigned kButton = Visible | TabStop;

// The controls in tab and creation order.
constexpr DialogItem kItems[] = {
    {ControlKind::Form, 0, "Modus eingeben", 205, 24, 299, 361,
     Visible | Caption | SystemMenu | SizingFrame | MinimizeBox | MaximizeBox, "8.MS Sans Serif"},
    {ControlKind::TextBox, 102, "", 75, 25, 20, 15, kCentredBox | Group},
    {ControlKind::TextBox, 103, "", 75, 45, 20, 15, kCentredBox},
    {ControlKind::TextBox, 104, "", 75, 65, 20, 16, kCentredBox},
    {ControlKind::CommandButton, 105, "ok", 135, 35, 90, 25, kButton},
    {ControlKind::TextBox, 106, "", 50, 105, 20, 16, kCentredBox | Group},
    {ControlKind::TextBox, 107, "1", 50, 150, 21, 15, kCentredBox},
    {ControlKind::TextBox, 108, "", 51, 170, 20, 15, kCentredBox},
    {ControlKind::TextBox, 109, "", 111, 170, 20, 15, kCentredBox},
    {ControlKind::CommandButton, 110, "ok Bahn", 145, 170, 66, 15, kButton},
    {ControlKind::TextBox, 111, "", 50, 202, 20, 16, kTextBox},
    {ControlKind::TextBox, 112, "", 155, 202, 20, 16, kTextBox},
    {ControlKind::TextBox, 113, "", 155, 220, 20, 16, kTextBox},
    {ControlKind::CommandButton, 114, "ok Runde", 5, 225, 80, 20, kButton},
    {ControlKind::CommandButton, 115, "Speichern", 5, 270, 80, 21, kButton},
    {ControlKind::Label, 116, "Bahn:", 10, 157, 19, 8, Visible},
    {ControlKind::Label, 117, "Spielrunde:", 5, 113, 36, 8, Visible},
    // Beyond the window's right edge until the user widens it.
    {ControlKind::RichTextBox, 119, "", 320, 20, 45, 221, Visible | Multiline | Border, "10.Arial"},
    {ControlKind::Label, 120, "Anschießer:", 10, 177, 37, 8, Visible},
    {ControlKind::Label, 121, "Gegner:", 81, 177, 26, 8, Visible},
    {ControlKind::Label, 122, "Aussetzer", 5, 210, 31, 8, Visible},
    {ControlKind::GroupBox, 123, "", 5, 135, 215, 62, Visible},
    {ControlKind::Frame, 124, "", 0, 15, 285, 80, Visible | Etched},
    {ControlKind::Label, 125, "Anzahl Bahnen", 11, 30, 54, 10, Visible},
    {ControlKind::Label, 126, "Anzahl Runden", 11, 50, 54, 10, Visible},
    {ControlKind::Label, 127, "Anzahl Aussetzer", 11, 70, 54, 11, Visible},
    {ControlKind::Label, 128, "Aussetzer", 110, 210, 31, 8, Visible},
    {ControlKind::Frame, 129, "", 0, 100, 240, 155, Visible | Etched},
    {ControlKind::Label, 130, "Aussetzer", 110, 228, 31, 8, Visible},
};

// Nothing reads this object; only its construction at static initialization matters, and the
// unnamed namespace keeps it from clashing with the kTemplate of the other form files.
const platform::ResourceRegistration kTemplate{platform::DialogTemplate{"ID_Form2", kItems}};

} // namespace
