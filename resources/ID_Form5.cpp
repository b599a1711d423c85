/*
 * Describes the "Vorlage" text window, a form holding one rich-text box, with its Datei and
 * Bearbeiten menu bar, Control-key shortcuts, a three-item context menu and a three-button
 * toolbar, each registered by a file-local object at static initialization.
 */
#include "platform/forms/Resources.h"

namespace {

using namespace platform::style;
using platform::ControlKind;

// The text window: the form and its one rich-text box, which is placed anew on creation.
constexpr platform::DialogItem kItems[] = {
    {ControlKind::Form, 0, "Vorlage", 0, 0, 688, 460,
     Visible | Caption | SystemMenu | SizingFrame | MinimizeBox | MaximizeBox, "8.MS Sans Serif"},
    {ControlKind::RichTextBox, 103, "", 55, 30, 496, 250,
     Visible | Multiline | WantReturn | VScroll | HScroll | NoHideScroll | Sunken},
};
const platform::ResourceRegistration kTemplate{platform::DialogTemplate{"ID_Form5", kItems}};

namespace menu = platform::menu;

constexpr platform::MenuEntry kMenu[] = {
    {0, "&Datei", 0, menu::Popup}, {1, "&Neu", 1001},
    {1, "S&chließen", 1002},       {1, "Ö&ffnen", 1003},
    {1, "&Speichern", 1004},       {1, "Speichern &unter", 1005},
    {1, "&Drucken", 1006},         {0, "&Bearbeiten", 0, menu::Popup},
    {1, "&Ausschneiden", 1008},    {1, "&Kopieren", 1009},
    {1, "&Einfügen", 1010},
};
const platform::ResourceRegistration kMenuBar{platform::MenuResource{"ID_Form5_menu_vorlage", kMenu}};

using platform::accel::Control;

// Each key sends a menu bar id: N 1001 Neu, O 1003 Öffnen, P 1006 Drucken, X, C and V 1008 to
// 1010; Schließen and both Speichern items have no key.
constexpr platform::AcceleratorEntry kKeys[] = {
    {'N', Control, 1001}, {'O', Control, 1003}, {'P', Control, 1006},
    {'X', Control, 1008}, {'C', Control, 1009}, {'V', Control, 1010},
};
// Registered under the same name as the menu bar.
const platform::ResourceRegistration kAccelerators{
    platform::AcceleratorTable{"ID_Form5_menu_vorlage", kKeys}};

// Its ids 10000 to 10002 differ from the bar's 1008 to 1010, so context choices and menu-bar
// choices arrive as different commands.
constexpr platform::MenuEntry kPopup[] = {
    {0, "Bearbeiten", 0, menu::Popup},
    {1, "ausschneiden", 10000},
    {1, "kopieren", 10001},
    {1, "einfügen", 10002},
};
const platform::ResourceRegistration kPopupMenu{platform::MenuResource{"ID_Form5_popup_1", kPopup}};

constexpr platform::ToolbarButton kButtons[] = {
    {0, "Ausschneiden"},
    {1, "Kopieren"},
    {2, "Einfügen"},
};
const platform::ResourceRegistration kToolbar{platform::ToolbarResource{"ID_Form5_toolb_1_data", kButtons}};

} // namespace
