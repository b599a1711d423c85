#pragma once

#include "WResourceID.h"

#include <span>

class QPainter;

// The resource format: dialog templates, menus, accelerator tables, tool-bar button lists and icons as
// constant tables. A source file in resources/ holds a form's tables and registers them by name with
// a static ResourceRegistration object, e.g.
//
//     using namespace platform::style;
//     constexpr platform::DialogItem kItems[] = {
//         {platform::ControlKind::Form, 0, "Neues Turnier", 11, 38, 667, 400, Visible | Caption, "8.MS Sans
//         Serif"}, {platform::ControlKind::Label, 122, "Neues Turnier", 60, 270, 97, 17, Visible,
//         "16.Arial.Bold"},
//     };
//     const platform::ResourceRegistration kForm1{platform::DialogTemplate{"ID_Form1", kItems}};
//
// Registration runs during static initialisation, so an object file that holds only registrations
// must be linked whole (an OBJECT library, or $<LINK_LIBRARY:WHOLE_ARCHIVE,...>).
namespace platform {

enum class ControlKind {
    Form,
    Label,
    TextBox,
    RichTextBox,
    CheckBox,
    OptionButton,
    CommandButton,
    ListBox,
    Grid,
    GroupBox,
    Frame,
};

// Style flags of a dialog item or of the form entry of a template.
namespace style {
inline constexpr unsigned Visible = 1u << 0;
inline constexpr unsigned Disabled = 1u << 1;
inline constexpr unsigned TabStop = 1u << 2;
inline constexpr unsigned Group = 1u << 3; // starts a group; option buttons of one group exclude each other
inline constexpr unsigned Border = 1u << 4;
inline constexpr unsigned Sunken = 1u << 5;
inline constexpr unsigned ReadOnly = 1u << 6;
inline constexpr unsigned Multiline = 1u << 7;
inline constexpr unsigned Center = 1u << 8; // text alignment; neither Center nor Right: left
inline constexpr unsigned Right = 1u << 9;
inline constexpr unsigned WordWrap = 1u << 10;
inline constexpr unsigned Notify = 1u << 11; // labels report clicks
inline constexpr unsigned VScroll = 1u << 12;
inline constexpr unsigned HScroll = 1u << 13;
inline constexpr unsigned Etched = 1u << 14; // frames
inline constexpr unsigned WantReturn = 1u << 15;
// With VScroll or HScroll: the scroll bar stays shown, disabled while there is nothing to scroll.
inline constexpr unsigned NoHideScroll = 1u << 22;
// Only for the form entry.
inline constexpr unsigned Caption = 1u << 16;
inline constexpr unsigned SystemMenu = 1u << 17;
inline constexpr unsigned SizingFrame = 1u << 18;
inline constexpr unsigned MinimizeBox = 1u << 19;
inline constexpr unsigned MaximizeBox = 1u << 20;
inline constexpr unsigned Maximized = 1u << 21; // shown maximised
} // namespace style

// One entry of a dialog template. Positions and sizes are dialog units.
// Written as {kind, id, text, x, y, width, height, style, font, rows, columns}; the trailing values
// may be left out.
struct DialogItem {
    constexpr DialogItem(ControlKind kind = ControlKind::Label, int id = 0, const char* text = "", int x = 0,
                         int y = 0, int width = 0, int height = 0, unsigned style = style::Visible,
                         const char* font = nullptr, int rows = 0, int columns = 0)
        : kind(kind), id(id), text(text), x(x), y(y), width(width), height(height), style(style), font(font),
          rows(rows), columns(columns) {}

    ControlKind kind;
    int id;
    const char* text;
    int x, y, width, height;
    unsigned style;
    const char* font; // such as "10.Arial"; null: the dialog's font
    int rows;         // grids: rows and columns at creation
    int columns;
};

// A dialog template: the first item is the form itself (kind Form: caption, position, client size,
// style and the dialog font), the controls follow in tab and creation order.
struct DialogTemplate {
    const char* name = "";
    std::span<const DialogItem> items;
};

namespace menu {
inline constexpr unsigned Popup = 1u << 0; // a submenu: the entries after it one level deeper belong to it
inline constexpr unsigned Separator = 1u << 1;
inline constexpr unsigned Disabled = 1u << 2; // cannot be chosen, by mouse or by key; drawn in normal text
} // namespace menu

// One menu entry. The tree is written flat, as in a resource script: an entry belongs to the last
// Popup entry before it whose depth is one less.
struct MenuEntry {
    constexpr MenuEntry(int depth = 0, const char* text = "", int commandId = 0, unsigned flags = 0)
        : depth(depth), text(text), commandId(commandId), flags(flags) {}

    int depth;
    const char* text;
    int commandId;
    unsigned flags;
};

struct MenuResource {
    const char* name = "";
    std::span<const MenuEntry> entries;
};

namespace accel {
inline constexpr unsigned Control = 1u << 0;
inline constexpr unsigned Shift = 1u << 1;
inline constexpr unsigned Alt = 1u << 2;
} // namespace accel

// A key ('A' to 'Z', '0' to '9', or a Qt::Key value such as Qt::Key_F5) with modifiers, and the
// command it chooses. When a key appears twice, the first entry wins.
struct AcceleratorEntry {
    constexpr AcceleratorEntry(int key = 0, unsigned modifiers = 0, int commandId = 0)
        : key(key), modifiers(modifiers), commandId(commandId) {}

    int key;
    unsigned modifiers;
    int commandId;
};

// Loaded together with the menu of the same name.
struct AcceleratorTable {
    const char* name = "";
    std::span<const AcceleratorEntry> entries;
};

// A tool-bar button: an image index of the standard tool-bar images (0 cut, 1 copy, 2 paste, 6 new,
// 7 open, 8 save), a tool tip and an optional caption. A button's command id is 100 plus its position
// in the list, separators counted.
struct ToolbarButton {
    constexpr ToolbarButton(int image = 0, const char* toolTip = "", bool separator = false,
                            const char* caption = "")
        : image(image), toolTip(toolTip), separator(separator), caption(caption) {}

    int image;
    const char* toolTip;
    bool separator;
    const char* caption;
};

struct ToolbarResource {
    const char* name = "";
    std::span<const ToolbarButton> buttons;
};

// An icon drawn by a function on a square of `units` units. A numbered icon is named "#" and its
// number.
struct IconResource {
    const char* name = "";
    void (*paint)(QPainter& painter) = nullptr;
    int units = 32;
};

// Registration returns false and keeps the first one when the name is taken.
bool RegisterDialogTemplate(const DialogTemplate& resource);
bool RegisterMenu(const MenuResource& resource);
bool RegisterAcceleratorTable(const AcceleratorTable& resource);
bool RegisterToolbar(const ToolbarResource& resource);
bool RegisterIcon(const IconResource& resource);

// Null when nothing of that kind is registered under the name. The resource must outlive its use:
// registered tables are static constants.
const DialogTemplate* FindDialogTemplate(const WResourceID& id);
const MenuResource* FindMenu(const WResourceID& id);
const AcceleratorTable* FindAcceleratorTable(const WResourceID& id);
const ToolbarResource* FindToolbar(const WResourceID& id);
const IconResource* FindIcon(const WResourceID& id);

// Registers a resource during static initialisation. The resource object is copied; the tables its
// spans point to must be static.
class ResourceRegistration {
  public:
    explicit ResourceRegistration(const DialogTemplate& resource) { RegisterDialogTemplate(resource); }
    explicit ResourceRegistration(const MenuResource& resource) { RegisterMenu(resource); }
    explicit ResourceRegistration(const AcceleratorTable& resource) { RegisterAcceleratorTable(resource); }
    explicit ResourceRegistration(const ToolbarResource& resource) { RegisterToolbar(resource); }
    explicit ResourceRegistration(const IconResource& resource) { RegisterIcon(resource); }
};

} // namespace platform
