#pragma once

class WWindow;
class WMenu;
class WMenuItem;
class WPopupMenu;

// The event identifiers of the class library, under the numbers the program was written against.
enum WEventID : int {
    GotFocusEvent = 4,
    UpdateEvent = 21,
    ChangeEvent = 22,
    HideEvent = 27,
    NullEvent = 28,
    ClickEvent = 30,
    DoubleClickEvent = 31,
    SelectEvent = 41,
    StartEvent = 57,
    RunEvent = 58,
    EndEvent = 59,
    CancelEvent = 65,
    HelpEvent = 66,
    CloseEvent = 84,
    CreateEvent = 87,
    DestroyEvent = 88,
    InitPopupMenuEvent = 96,
};

// Event data of StartEvent, RunEvent and EndEvent: one record kept by the application object.
struct WApplicationEventData {
    int exitCode = 0;
    bool stop = false;
};

// Event data of ClickEvent and SelectEvent of menu items, submenus and tool-bar buttons.
struct WCommandEventData {
    int commandId = 0;
    WMenuItem* item = nullptr; // null for a submenu or a tool-bar button
    WMenu* menu = nullptr;     // the submenu highlighted (SelectEvent) or the item's menu
};

// Event data of InitPopupMenuEvent: the menu about to open and the window it opens for.
struct WPopupMenuEventData {
    WMenu* menu = nullptr;
    WWindow* window = nullptr;
};

// Event data of HelpEvent: the control help is asked for and its help context number.
struct WHelpEventData {
    WWindow* control = nullptr;
    int controlId = 0;
    int contextId = 0;
};

// Event data of a list box's SelectEvent and DoubleClickEvent.
struct WListEventData {
    int index = -1;
};

// Event data of a grid's ClickEvent and DoubleClickEvent.
struct WGridEventData {
    int row = -1;
    int column = -1;
};
