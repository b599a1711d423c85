/*
 * Describes the team entry dialog "Mannschaften eingeben" and eight context menus, each registered
 * by a file-local object at static initialization. On the left a start-number box, a club-name box
 * and five player boxes stand beside their labels; to their right come a list box and the ok,
 * Mannschaften Speichern and Abbrechen buttons, with a grid across the width below. Two hidden
 * rich-text buffers lie at x 385 and 390. Seven menus share kHelpMenu, and the player boxes' menu
 * alone has its own array.
 */
#include "platform/forms/Resources.h"

namespace {

using namespace platform::style;
using platform::ControlKind;
using platform::DialogItem;
using platform::MenuEntry;
using platform::MenuResource;

// Every text box is single-line with border, horizontal auto-scroll and sunken edge.
constexpr unsigned kTextBox = Visible | TabStop | Border | Sunken | HScroll;
// In table order the tab stops run 110, 112 to 121, ok 123, grid 124, Speichern 126, list 128 and
// Abbrechen 129; the buffers have no TabStop.
constexpr unsigned kButton = Visible | TabStop;
// The two data-file buffers stay hidden; they never wrap, so a line is a paragraph.
constexpr unsigned kBuffer = Multiline | HScroll | Border;

// Labels 109 and 111 come before their boxes, but from 113 on each player box comes before its
// label.
constexpr DialogItem kItems[] = {
    {ControlKind::Form, 0, "Mannschaften eingeben", 87, 75, 575, 423,
     Visible | Caption | SystemMenu | SizingFrame | MinimizeBox | MaximizeBox, "8.MS Sans Serif"},
    {ControlKind::Label, 109, "Startnummer:", 17, 13, 44, 10, Visible},
    {ControlKind::TextBox, 110, "", 90, 10, 30, 15, kTextBox},
    {ControlKind::Label, 111, "Vereinsname:", 17, 33, 43, 8, Visible},
    {ControlKind::TextBox, 112, "", 90, 30, 135, 16, kTextBox},
    {ControlKind::TextBox, 113, "", 90, 50, 135, 15, kTextBox},
    {ControlKind::Label, 114, "Spielführer", 17, 53, 34, 8, Visible},
    {ControlKind::TextBox, 115, "", 90, 70, 135, 16, kTextBox},
    {ControlKind::Label, 116, "2. Spieler", 17, 73, 30, 8, Visible},
    {ControlKind::TextBox, 117, "", 90, 90, 135, 15, kTextBox},
    {ControlKind::Label, 118, "3. Spieler", 17, 93, 30, 8, Visible},
    {ControlKind::TextBox, 119, "", 90, 110, 135, 16, kTextBox},
    {ControlKind::Label, 120, "4. Spieler", 17, 113, 30, 8, Visible},
    {ControlKind::TextBox, 121, "", 90, 130, 135, 15, kTextBox},
    {ControlKind::Label, 122, "5. Spieler", 17, 133, 30, 8, Visible},
    {ControlKind::CommandButton, 123, "ok", 260, 70, 106, 25, kButton},
    {ControlKind::Grid, 124, "", 5, 160, 558, 255, Visible | TabStop | Border, "8.Arial"},
    {ControlKind::RichTextBox, 125, "", 390, 10, 85, 245, kBuffer},
    {ControlKind::CommandButton, 126, "Mannschaften Speichern", 260, 105, 106, 25, kButton},
    {ControlKind::RichTextBox, 127, "", 385, 25, 100, 260, kBuffer, "6.MS Sans Serif"},
    {ControlKind::ListBox, 128, "", 260, 25, 104, 30, Visible | TabStop | Border | VScroll, "8.Arial"},
    {ControlKind::CommandButton, 129, "Abbrechen", 260, 135, 105, 21, kButton},
};

const platform::ResourceRegistration kTemplate{platform::DialogTemplate{"ID_Form4", kItems}};

// The array has static storage, so it lasts as long as each of the seven registrations that name
// it.
constexpr MenuEntry kHelpMenu[] = {
    {0, "Popup", 0, platform::menu::Popup},
    {1, "Direkthilfe", 10000},
};
// The player boxes' menu has always read this way.
constexpr MenuEntry kPlayerHelpMenu[] = {
    {0, "Popup", 0, platform::menu::Popup},
    {1, "Direkhilfe", 10000},
};

const platform::ResourceRegistration kPopupStartnummer{MenuResource{"ID_Form4_popup_startnummer", kHelpMenu}};
const platform::ResourceRegistration kPopupVereinsname{MenuResource{"ID_Form4_popup_vereinsname", kHelpMenu}};
const platform::ResourceRegistration kPopupSpielfuehrer{
    MenuResource{"ID_Form4_popup_spielfuehrer", kHelpMenu}};
// The only registration using kPlayerHelpMenu; its item keeps id 10000 like the others.
const platform::ResourceRegistration kPopupSpieler{MenuResource{"ID_Form4_popup_spieler", kPlayerHelpMenu}};
const platform::ResourceRegistration kPopupListMannsch{
    MenuResource{"ID_Form4_popup_list_mannsch", kHelpMenu}};
const platform::ResourceRegistration kPopupOkMannsch{MenuResource{"ID_Form4_popup_ok_mannsch", kHelpMenu}};
const platform::ResourceRegistration kPopupOkMannschSp{
    MenuResource{"ID_Form4_popup_ok_mannsch_sp", kHelpMenu}};
const platform::ResourceRegistration kPopupMannschAbbr{
    MenuResource{"ID_Form4_popup_mannsch_abbr", kHelpMenu}};

} // namespace
