/*
 * Declares the main form's resources as constant tables, each wrapped in a namespace-scope
 * platform::ResourceRegistration under a string name: the dialog template of the form and its
 * controls, the menu bar, its accelerator table, the toolbar and the context menus. In the
 * template only the form, the heading, the tournament header block with its save button, and the
 * mode block carry Visible. The output options, the output-method panel, the round list, the work
 * buffers, the grid and the special-event panels start hidden, and several of them occupy the same
 * area of the form. Menu command ids connect the menu bar to the accelerator keys.
 */
#include "platform/forms/Resources.h"

namespace {

using namespace platform::style;
using platform::ControlKind;
using platform::DialogItem;

// Template styles by kind. The header boxes take the keyboard; the other text boxes only take the
// focus by mouse or when a handler gives it to them.
constexpr unsigned kHeaderBox = Border | Sunken | HScroll | Right | TabStop;
// Centred text with horizontal scrolling, used for the short number entries of the option, mode
// and special-event panels.
constexpr unsigned kTextBox = Border | Sunken | HScroll | Center;
// Every check box in the table uses this style, alone or with Visible.
constexpr unsigned kCheckBox = TabStop;
// Option buttons carry no TabStop, unlike check boxes and command buttons.
constexpr unsigned kOption = Center;
// Every command button takes the keyboard; the Speichern button adds Group.
constexpr unsigned kButton = TabStop;
// Single-line labels; every label in the table uses either this style or kLongLabel.
constexpr unsigned kLabel = Notify;
// Word-wrapped labels for the long texts of the special-event panels, whose heights leave room for
// several lines.
constexpr unsigned kLongLabel = Notify | WordWrap;
// The three rich text boxes share this style; only the first adds TabStop, and none carries
// Visible.
constexpr unsigned kRichText = Multiline | VScroll | WantReturn | Sunken;
// Etched outline used by the frames of the two option panels.
constexpr unsigned kFrame = Etched;
// Group boxes get no style bits of their own: the mode block's three add Visible, and the
// special-event one does not.
constexpr unsigned kGroupBox = 0;

// The font string most header and mode-block items use: size, then face name, with .Bold appended
// where bold text is wanted.
constexpr const char* kArial10 = "10.Arial";

// Each entry holds kind, control id, initial text, x, y, width, height, style and an optional font
// string. The form comes first with id 0, and control ids rise through the table. In the mode
// block each check box sits right of the label it answers: 196 null and 198 zwei, 197 and 200 ja,
// 199 and 201 nein, each row inside its own group box. These choices are check boxes, so the
// template itself does not make a pair exclusive.
constexpr DialogItem kItems[] = {
    {ControlKind::Form, 0, "Neues Turnier", 11, 38, 667, 400,
     Visible | Maximized | Caption | SystemMenu | SizingFrame | MinimizeBox | MaximizeBox, "8.MS Sans Serif"},

    // Heading and tournament header.
    {ControlKind::Label, 122, "Neues Turnier", 60, 270, 97, 17, Visible | kLabel | Group, "16.Arial.Bold"},
    {ControlKind::TextBox, 124, "", 235, 45, 120, 15, Visible | kHeaderBox, kArial10},
    {ControlKind::Label, 125, "Ausrichtender Verein", 60, 50, 81, 10, Visible | kLabel, kArial10},
    {ControlKind::TextBox, 126, "", 235, 65, 120, 15, Visible | kHeaderBox, kArial10},
    {ControlKind::Label, 127, "Turniername", 60, 70, 47, 10, Visible | kLabel, kArial10},
    {ControlKind::TextBox, 128, "", 235, 85, 120, 16, Visible | kHeaderBox, kArial10},
    {ControlKind::Label, 129, "Datum", 60, 90, 25, 10, Visible | kLabel, kArial10},
    {ControlKind::TextBox, 130, "", 235, 110, 120, 15, Visible | kHeaderBox, kArial10},
    {ControlKind::Label, 131, "Wettkampfleiter", 60, 110, 61, 10, Visible | kLabel, kArial10},
    {ControlKind::TextBox, 132, "", 235, 130, 120, 15, Visible | kHeaderBox, kArial10},
    {ControlKind::Label, 133, "Schiedsrichter", 60, 135, 55, 10, Visible | kLabel, kArial10},
    {ControlKind::CommandButton, 134, "Speichern", 255, 265, 62, 28, Visible | kButton | Group,
     "12.Arial.Bold"},

    // Hidden work buffers.
    {ControlKind::RichTextBox, 135, "", 615, 25, 50, 312, kRichText | TabStop, "2.MS Sans Serif"},
    {ControlKind::RichTextBox, 139, "", 135, -5, 485, 238, kRichText, "8.Arial"},

    // Standings grid and final result text.
    {ControlKind::Grid, 146, "", 400, -5, 245, 270, TabStop | Group | VScroll | HScroll},
    {ControlKind::RichTextBox, 147, "", 135, -5, 535, 251, kRichText, "10.Courier New"},

    // Final-output options.
    {ControlKind::Frame, 148, "", 155, 315, 230, 85, kFrame},
    {ControlKind::Label, 149, "Ausdruck:", 165, 315, 46, 11, kLabel, "12.Arial"},
    {ControlKind::Label, 150, "Manschaftsmitglieder mitausdrucken?", 164, 330, 118, 8, kLabel},
    {ControlKind::Label, 151, "ja", 285, 330, 6, 8, kLabel},
    {ControlKind::CheckBox, 152, "", 299, 330, 16, 10, kCheckBox},
    {ControlKind::Label, 153, "nein", 320, 330, 13, 8, kLabel},
    {ControlKind::CheckBox, 154, "", 340, 330, 16, 10, kCheckBox},
    {ControlKind::Label, 155, "Bis zu welchem Rang?", 164, 339, 72, 8, kLabel},
    {ControlKind::TextBox, 156, "", 245, 339, 16, 11, kTextBox},
    {ControlKind::Label, 157, "Trennlinie Aufsteiger?", 164, 350, 68, 8, kLabel},
    {ControlKind::Label, 158, "ja", 285, 350, 6, 8, kLabel},
    {ControlKind::CheckBox, 159, "", 299, 350, 16, 10, kCheckBox},
    {ControlKind::Label, 160, "nein", 319, 350, 14, 8, kLabel},
    {ControlKind::CheckBox, 161, "", 339, 350, 16, 10, kCheckBox},
    {ControlKind::Label, 162, "Wieviel Aufsteiger?", 164, 360, 61, 8, kLabel},
    {ControlKind::TextBox, 163, "", 245, 360, 16, 10, kTextBox},
    {ControlKind::Label, 164, "Trennlinie Absteiger?", 164, 372, 66, 8, kLabel},
    {ControlKind::Label, 165, "ja", 289, 372, 6, 8, kLabel},
    {ControlKind::CheckBox, 166, "", 299, 372, 16, 9, kCheckBox},
    {ControlKind::Label, 167, "nein", 318, 372, 13, 8, kLabel},
    {ControlKind::CheckBox, 168, "", 338, 372, 16, 9, kCheckBox},
    {ControlKind::Label, 169, "Wieviel Absteiger?", 164, 385, 59, 8, kLabel},
    {ControlKind::TextBox, 170, "", 244, 385, 15, 10, kTextBox},
    {ControlKind::CommandButton, 171, "ok", 285, 385, 86, 15, kButton},

    // Output-method panel.
    {ControlKind::Frame, 172, "", 420, 285, 165, 100, kFrame},
    {ControlKind::Label, 173, "Drucken:", 430, 290, 41, 11, kLabel, "12.Arial"},
    {ControlKind::Label, 174, "Drucken ohne weitere Bearbeitung", 445, 302, 110, 8, kLabel},
    {ControlKind::Label, 175, "Drucken nach Bearbeitung mit Word", 445, 315, 116, 8, kLabel},
    {ControlKind::Label, 176, "Drucken nach Bearbeitung über Editor", 445, 330, 122, 8, kLabel | Disabled},
    {ControlKind::OptionButton, 177, "", 430, 300, 13, 12, kOption},
    {ControlKind::OptionButton, 178, "", 430, 315, 13, 12, kOption},
    {ControlKind::OptionButton, 179, "", 430, 330, 13, 12, kOption | Disabled},
    {ControlKind::CommandButton, 180, "ok", 455, 345, 85, 21, kButton},

    // Round list of the intermediate result.
    {ControlKind::ListBox, 181, "", 30, 0, 75, 30, Border | Sunken | VScroll},

    // Mode block.
    {ControlKind::Label, 182, "Bitte geben Sie die Anzahl der teilnehmenden Mannschaften an:", 60, 165, 247,
     10, Visible | kLabel, kArial10},
    {ControlKind::TextBox, 183, "", 370, 160, 20, 15, Visible | kTextBox},
    {ControlKind::Label, 184, "Soll mit Vor-und Rückrunde gespielt werden ?", 60, 210, 176, 10,
     Visible | kLabel, kArial10},
    {ControlKind::Label, 185, "nein", 360, 205, 16, 10, Visible | kLabel, kArial10},
    {ControlKind::Label, 186, "ja", 325, 206, 7, 10, Visible | kLabel, kArial10},
    {ControlKind::GroupBox, 187, "", 315, 200, 80, 19, Visible | kGroupBox},
    {ControlKind::Label, 188, "Soll bei der Rückrunde die andere Mannschaft anschießen?", 60, 230, 230, 10,
     Visible | kLabel, kArial10},
    {ControlKind::Label, 189, "nein", 360, 231, 16, 10, Visible | kLabel, kArial10},
    {ControlKind::Label, 190, "ja", 325, 231, 7, 10, Visible | kLabel, kArial10},
    {ControlKind::GroupBox, 191, "", 315, 225, 80, 21, Visible | kGroupBox},
    {ControlKind::Label, 192, "Soll mit null oder mit zwei Aussetzer gespielt werden ?", 60, 185, 211, 10,
     Visible | kLabel, kArial10},
    {ControlKind::GroupBox, 193, "", 315, 180, 80, 21, Visible | kGroupBox},
    {ControlKind::Label, 194, "null", 320, 185, 13, 10, Visible | kLabel, kArial10},
    {ControlKind::Label, 195, "zwei", 355, 185, 18, 10, Visible | kLabel, "10.MS Sans Serif"},
    {ControlKind::CheckBox, 196, "", 340, 185, 10, 10, Visible | kCheckBox},
    {ControlKind::CheckBox, 197, "", 340, 206, 10, 11, Visible | kCheckBox},
    {ControlKind::CheckBox, 198, "", 380, 185, 10, 10, Visible | kCheckBox},
    {ControlKind::CheckBox, 199, "", 380, 205, 10, 11, Visible | kCheckBox},
    {ControlKind::CheckBox, 200, "", 340, 231, 10, 10, Visible | kCheckBox},
    {ControlKind::CheckBox, 201, "", 380, 231, 10, 10, Visible | kCheckBox},

    // Special-event panels.
    {ControlKind::Label, 202,
     "Für den Fall, dass eine Mannschaft nicht rechtzeitig angetreten ist, haben Sie nachfolgende "
     "Möglichkeiten:",
     425, 30, 172, 16, kLongLabel},
    {ControlKind::Label, 203, "Sie können ein neues Turnier anlegen und die Manschaften neu eingeben. ", 425,
     50, 136, 16, kLongLabel},
    {ControlKind::Label, 204,
     "Bitte hier klicken um die Mannschaft als nicht angetreten zu kennzeichnen. Die Spiele dieser "
     "Mannschaft "
     "werden alle mit 0:100 gekennzeichnet. Gewertet wird mit 2 Spielpunkten für den Gegner bei 0:0 "
     "Stockpunkten. "
     "Sollten mehrere Mannschaften nicht angetreten sein, wiederholen Sie diese Prozedur.",
     425, 75, 164, 56, kLongLabel},
    {ControlKind::Label, 205,
     "Solange nicht feststeht, ob die Mannschaft nicht doch noch antritt, oder auch bei vorzeitigem "
     "Ausscheiden "
     "einer Mannschaft kennzeichnen Sie dies in dem Sie in der Ergebnisliste 0:100 für den Gegner der "
     "Mannschaft "
     "eingegeben. Treten beide Mannschaften nicht an geben Sie 100:100 ein.",
     425, 140, 135, 64, kLongLabel},
    {ControlKind::CheckBox, 206, "", 435, 40, 16, 15, kCheckBox},
    {ControlKind::CheckBox, 207, "", 435, 64, 16, 16, kCheckBox},
    {ControlKind::CheckBox, 208, "", 435, 130, 16, 14, kCheckBox},
    {ControlKind::CommandButton, 209, "ok", 470, 205, 60, 20, kButton},
    {ControlKind::GroupBox, 210, "", 430, 5, 205, 215, kGroupBox},
    {ControlKind::Label, 211, "Geben Sie hier die Startnummer der Mannschaft ein, die nicht angetreten ist.",
     425, 235, 126, 16, kLongLabel},
    {ControlKind::TextBox, 212, "", 495, 260, 20, 16, kTextBox},
    {ControlKind::Label, 213,
     "Geben Sie bitte die Startnummer der Mannschaft ein, die disqualifiziert werden soll. Die Spiele dieser "
     "Mannschaft werden mit 0:2 Spielpunkten und 0:0 Stockpunkten gewertet. In der Ergebniseingabe wird die "
     "Mannschaft mit einem angehängten 'd_q' und das Ergebnis mit 0:100 gekennzeichnet.",
     425, 10, 186, 50, kLongLabel},
    {ControlKind::TextBox, 214, "", 470, 80, 15, 15, kTextBox},
    {ControlKind::Label, 215, "Bitte Nummer der Runde ein, die noch vollständig durchgeführt werden konnte:",
     420, 40, 102, 24, kLongLabel},
    {ControlKind::TextBox, 216, "", 470, 70, 20, 16, kTextBox},
    {ControlKind::CommandButton, 217, "Abbrechen", 515, 270, 43, 12, kButton},
    {ControlKind::CommandButton, 218, "ok", 465, 270, 16, 12, kButton},
    {ControlKind::Label, 219,
     "Geben Sie die Startnummer der Mannschaft und die Anzahl der abzuziehenden Punkte ein:", 425, 20, 120,
     30, kLongLabel},
    {ControlKind::Label, 220, "Startnummer:", 435, 72, 42, 8, kLabel},
    {ControlKind::Label, 221, "abzuziehende Punkte:", 485, 82, 71, 8, kLabel},
    {ControlKind::TextBox, 222, "", 450, 74, 16, 15, kTextBox},
    {ControlKind::TextBox, 223, "", 560, 74, 16, 15, kTextBox},

    // Closes the final result text.
    {ControlKind::CommandButton, 224, "Schließen", 585, 270, 66, 16, kButton},
};

// The template is registered under the name "ID_Form1". kItems is a namespace-scope constant, so
// the array outlives any use the registration makes of it.
const platform::ResourceRegistration kTemplate{platform::DialogTemplate{"ID_Form1", kItems}};

namespace menu = platform::menu;

// Each entry holds nesting level, text, command id and flags. A level-0 Popup opens a submenu
// holding the level-1 entries after it, and & marks the mnemonic letter. Every command id is 1000
// plus the entry's position in this array, while popups and separators take 0. The accelerator
// table below refers to these ids, so moving or inserting an entry means setting ids by hand.
constexpr platform::MenuEntry kMenu[] = {
    {0, "&Datei", 0, menu::Popup},
    {1, "&Neues Turnier", 1001},
    {1, "Turnier Ö&ffnen", 1002},
    {1, "", 0, menu::Separator},
    {1, "&Speichern", 1004},
    {1, "", 0, menu::Separator},
    {1, "&Beenden", 1006},
    {0, "&Ausgeben", 0, menu::Popup},
    {1, "&Wertungskarten drucken", 1008},
    {1, "&Kehrkarten drucken", 1009},
    {1, "", 0, menu::Separator},
    {1, "&Zwischenergebnisse drucken", 1011},
    {1, "&Siegerliste ausgeben", 1012},
    {0, "&Ergebnisse", 0, menu::Popup},
    {1, "Ergebnisse &eingeben und ändern", 1014},
    {0, "&Mannschaften", 0, menu::Popup},
    {1, "Mannschaften &eingeben und ändern", 1016},
    {0, "&Besonderheiten", 0, menu::Popup},
    {1, "&Nichtantreten einer Mannschaft", 1018},
    {1, "&Disqualifikation", 1019},
    {1, "&Turnierabbruch", 1020},
    {1, "Nachträglicher &Punkteabzug", 1021},
    {0, "&?", 0, menu::Popup},
    {1, "&Hilfe", 1023},
    {1, "Info zur Hilfe", 1024},
    {1, "&Info", 1025},
    // Its items stay disabled: highlighting the submenu itself opens the template editor.
    {0, "entwickeln", 0, menu::Popup},
    {1, "Modus entwickeln", 1027, menu::Disabled},
    {1, "Vorlage entwickeln", 1028, menu::Disabled},
};
// Registered as "ID_Form1_menu_1", the same name the accelerator table uses below.
const platform::ResourceRegistration kMenuBar{platform::MenuResource{"ID_Form1_menu_1", kMenu}};

using platform::accel::Control;

// Ctrl+N appears twice; the first entry wins, so the non-appearance item has no working key.
constexpr platform::AcceleratorEntry kKeys[] = {
    {'N', Control, 1001}, {'O', Control, 1002}, {'S', Control, 1004}, {'N', Control, 1018},
    {'D', Control, 1019}, {'T', Control, 1020}, {'E', Control, 1027},
};
// Each key entry holds key, modifier and the menu command it reaches: Ctrl+O opens, Ctrl+S saves,
// Ctrl+D and Ctrl+T reach Disqualifikation and Turnierabbruch, and Ctrl+E points at 1027, which
// the menu lists as disabled.
const platform::ResourceRegistration kAccelerators{platform::AcceleratorTable{"ID_Form1_menu_1", kKeys}};

// Image 0 is the scissors: "Beenden" has no image of its own in the standard set.
constexpr platform::ToolbarButton kButtons[] = {
    {6, "Neues Turnier"},
    {7, "Turnier öffnen"},
    {8, "Speichern"},
    {0, "Beenden"},
};
// Each button holds an image index and its text. Unlike the menu, these entries name no command
// id; their order follows the Datei menu's Neues Turnier, öffnen, Speichern and Beenden.
const platform::ResourceRegistration kToolbar{platform::ToolbarResource{"ID_Form1_toolb_1_data", kButtons}};

// Every context menu is one popup with the single item "Direkthilfe".
constexpr platform::MenuEntry kPopup[] = {
    {0, "Direkthilfe", 0, menu::Popup},
    {1, "Direkthilfe", 10000},
};
// Twenty context menus are registered under separate names, all pointing at the one kPopup table,
// so editing kPopup changes every one of them. Its single command id 10000 lies outside the menu
// bar's 1001 to 1028.
const platform::ResourceRegistration kPopups[] = {
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_speichern", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Eingaben", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Modus", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Ausdruck_1", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Ausdruck_2", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Zwisch", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_turniern", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_datum", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_wettk", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_schiri", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_aufsteiger", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_absteiger", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_button_ausdr", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_druck_ohne", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_druck_word", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Besonderheiten", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Nichtantreten", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Disquali", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Abbruch", kPopup}},
    platform::ResourceRegistration{platform::MenuResource{"ID_Form1_popup_Abzug", kPopup}},
};

} // namespace
