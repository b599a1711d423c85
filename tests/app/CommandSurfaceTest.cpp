/*
 * Pins down the main window's command surface: the submenus and items of the menu bar, which
 * handler hangs on each control's and menu's events, which context menu each control has, the
 * keyboard accelerators, the toolbar buttons and the menus a right click opens. Most checks are
 * tables of cases run as parameterized tests whose rows print by their name. CommandSurfaceTest
 * fixtures hang a CommandRecorder on the whole menu bar in SetUp, so a test compares the commands
 * and highlighted submenus it recorded. Fixtures that count handlers derive from ProgramStartTest
 * directly so that no recorder adds to the counts. Message and file-dialog answers are queued on
 * the script before each action.
 */
#include "MainWindowTest.h"
#include "tests/GuiTestSupport.h"

#include "platform/forms/PaintedIcon.h"
#include "tests/NamedCase.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

using platform::MessageAnswer;

using guitest::CommandRecorder;

// "caption | text | buttons" of the messages shown so far; clears the record.
std::vector<std::string> TakeMessagesWithButtons(platform::ScriptedAutomation& script) {
    // Indexed by the numeric value of MessageButtons, so the entries must stay in the order of
    // that enum's values.
    static const char* const kButtons[] = {"Ok", "OkCancel", "YesNo", "YesNoCancel"};
    std::vector<std::string> shown;
    for (const guitest::Shown& m : guitest::TakeMessages(script))
        shown.push_back(m.caption + " | " + m.text + " | " + kButtons[static_cast<int>(m.buttons)]);
    return shown;
}

// Starts the program's main window through ProgramStartTest and from then on records every
// menu-bar command and highlighted submenu.
class CommandSurfaceTest : public mainwindow::ProgramStartTest {
  protected:
    void SetUp() override {
        ProgramStartTest::SetUp();
        // After a fatal failure in the base SetUp the window may be missing; gtest then skips the
        // test body, so only Watch needs guarding.
        if (HasFatalFailure())
            return;
        // Watch reaches items and submenus at every depth; hung after the window's own handlers,
        // the recorder is asked first, and since swallow starts false the program's handler still
        // runs.
        recorder.Watch(*Window().menu_1);
    }

    // A menu that does not show is a non-fatal failure; falling back to the submenu's own QMenu
    // lets the test go on, so its later checks report what happened.
    QMenu* OpenFromBar(WMenu* submenu) {
        QMenu* popup = guitest::OpenFromBar(Window().menu_1->GetMenuBar(), *submenu);
        EXPECT_NE(popup, nullptr);
        return popup != nullptr ? popup : submenu->GetQMenu();
    }

    // A right click as the window system delivers it, so that Qt makes the context-menu event.
    void RightClick(QWidget* widget, QPoint at = QPoint(3, 3)) {
        // The click goes to the top-level window's handle at the point mapped into window
        // coordinates, so Qt itself finds the child under the point as it would for a real click,
        // instead of the event being sent straight to the widget.
        QWidget* window = Window().GetWidget();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, at));
    }

    // Its vectors collect for the whole test; tests that want only what one step records clear
    // them first.
    CommandRecorder recorder;
};

// Each of the seven positions is matched against its member and its text, where & marks the
// mnemonic letter.
TEST_F(CommandSurfaceTest, TheMenuBarHasItsSevenSubmenusInOrder) {
    const std::vector<std::pair<WMenu*, std::string>> expected{
        {Window().menu_datei, "&Datei"},
        {Window().menu_ausgeben, "&Ausgeben"},
        {Window().menu_ergebnisse, "&Ergebnisse"},
        {Window().menu_mannschaften, "&Mannschaften"},
        {Window().menu_besonderheiten, "&Besonderheiten"},
        {Window().menu_fragezeichen, "&?"},
        {Window().menu_entwickeln, "entwickeln"},
    };
    EXPECT_EQ(Window().menu_1->GetCount(), 7);
    for (int position = 0; position < 7; ++position) {
        EXPECT_EQ(Window().menu_1->GetItemAt(position), expected[position].first) << position;
        // Asserted only after the position check, so a null entry stops the test before GetText is
        // called on it.
        ASSERT_NE(expected[position].first, nullptr) << position;
        EXPECT_EQ(expected[position].first->GetText().Std(), expected[position].second);
    }
    EXPECT_EQ(Window().menu_datei->GetCount(), 6) << "four items and two separators";
    EXPECT_EQ(Window().menu_ausgeben->GetCount(), 5) << "four items and one separator";
}

// One row of the item table: where the item sits, its command id, text and enabled state; name
// doubles as the test name and as what PrintTo shows.
struct ItemCase {
    const char* name;
    // Functions over the form rather than pointers, because the rows are built before any test has
    // made a window; each test reads the members of its own window.
    std::function<WMenuItem*(__Form1_Base&)> item;
    int commandId;
    const char* text;
    bool enabled;
    std::function<WMenu*(__Form1_Base&)> submenu;
};

class MenuItems : public CommandSurfaceTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(MenuItems, SitInTheirSubmenuWithTextIdAndState) {
    const ItemCase& c = GetParam();
    WMenuItem* item = c.item(Window());
    ASSERT_NE(item, nullptr);
    // Searching the submenu by the id must yield this very item, which proves it sits in that
    // submenu under that id.
    EXPECT_EQ(item, c.submenu(Window())->FindItem(c.commandId));
    EXPECT_EQ(item->GetCommandId(), c.commandId);
    EXPECT_EQ(item->GetText().Std(), c.text);
    EXPECT_EQ(item->IsEnabled(), c.enabled);
}

// clang-format off
#define ITEM(member, id, text, enabled, submenu)                                                             \
    ItemCase{#member, [](__Form1_Base& f) { return f.member; }, id, text, enabled,                           \
             [](__Form1_Base& f) { return f.submenu; }}
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Table, MenuItems,
    ::testing::Values(
        ITEM(menu_neuesTurnier, 1001, "&Neues Turnier", true, menu_datei),
        ITEM(menu_turnierOeffnen, 1002, "Turnier Ö&ffnen", true, menu_datei),
        ITEM(menu_speichern, 1004, "&Speichern", true, menu_datei),
        ITEM(menu_beenden, 1006, "&Beenden", true, menu_datei),
        ITEM(menu_wertungskartenDrucken, 1008, "&Wertungskarten drucken", true, menu_ausgeben),
        ITEM(menu_kehrkartenDrucken, 1009, "&Kehrkarten drucken", true, menu_ausgeben),
        ITEM(menu_zwischenergebnisseDrucken, 1011, "&Zwischenergebnisse drucken", true, menu_ausgeben),
        ITEM(menu_siegerlisteAusgeben, 1012, "&Siegerliste ausgeben", true, menu_ausgeben),
        ITEM(menu_ergebnisseEingebenUndAendern, 1014, "Ergebnisse &eingeben und ändern", true,
             menu_ergebnisse),
        ITEM(menu_mannschaftenEingebenUndAendern, 1016, "Mannschaften &eingeben und ändern", true,
             menu_mannschaften),
        ITEM(menu_nichtantretenEinerMannschaft, 1018, "&Nichtantreten einer Mannschaft", true,
             menu_besonderheiten),
        ITEM(menu_disqualifikation, 1019, "&Disqualifikation", true, menu_besonderheiten),
        ITEM(menu_turnierabbruch, 1020, "&Turnierabbruch", true, menu_besonderheiten),
        ITEM(menu_nachtraeglicherPunkteabzug, 1021, "Nachträglicher &Punkteabzug", true, menu_besonderheiten),
        ITEM(menu_hilfe, 1023, "&Hilfe", true, menu_fragezeichen),
        ITEM(menu_infoZurHilfe, 1024, "Info zur Hilfe", true, menu_fragezeichen),
        ITEM(menu_info, 1025, "&Info", true, menu_fragezeichen),
        ITEM(menu_modusEntwickeln, 1027, "Modus entwickeln", false, menu_entwickeln),
        ITEM(menu_vorlageEntwickeln, 1028, "Vorlage entwickeln", false, menu_entwickeln)),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

#undef ITEM

// Whether exactly this handler of the form hangs on the event of the source: it can be taken off
// (and is put back).
bool IsWiredTo(WEventGenerator* source, WEventID event, __Form1_Base* target,
               WEventHandler<__Form1_Base> handler) {
    // RemoveEventHandler succeeds only for this exact pairing of target and handler, which is the
    // proof; putting it back leaves the wiring as the program made it. A null source returns false
    // before any call.
    if (source == nullptr || !source->RemoveEventHandler(event, target, handler))
        return false;
    source->AddEventHandler(event, target, handler);
    return true;
}

// One row of the wiring tables: the source member, the event, and the handler expected on it.
struct WiringCase {
    const char* name;
    std::function<WEventGenerator*(__Form1_Base&)> source;
    WEventID event;
    WEventHandler<__Form1_Base> handler; // none: the source has no handler for the event
};

// Derives from ProgramStartTest, not CommandSurfaceTest: the recorder hangs a Click on every
// menu-bar item and a Select on every submenu, which would add one to each count checked here.
class Wiring : public mainwindow::ProgramStartTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(Wiring, EachSourceHasExactlyItsHandler) {
    const WiringCase& c = GetParam();
    WEventGenerator* source = c.source(Window());
    ASSERT_NE(source, nullptr);
    // A default-constructed handler, as NO_WIRE leaves it, has no invoke; the source must then
    // carry no handler for the event at all.
    if (c.handler.invoke == nullptr) {
        EXPECT_EQ(source->GetEventHandlerCount(c.event), 0);
        return;
    }
    // Together with IsWiredTo this pins both the number and the identity: exactly one handler, and
    // it is this one.
    EXPECT_EQ(source->GetEventHandlerCount(c.event), 1);
    EXPECT_TRUE(IsWiredTo(source, c.event, &Window(), c.handler));
}

// clang-format off
#define WIRE(member, event, handler)                                                                         \
    WiringCase{#member "_" #handler, [](__Form1_Base& f) -> WEventGenerator* { return f.member; }, event,    \
               WHandler<&__Form1_Base::handler>}
// Leaves the handler empty, so the test expects none on that event; the name adds _no_ and the
// event so it stays distinct from a WIRE row for the same member, as listbox_haupt has both.
#define NO_WIRE(member, event)                                                                               \
    WiringCase{#member "_no_" #event, [](__Form1_Base& f) -> WEventGenerator* { return f.member; }, event, {}}
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    MenuBar, Wiring,
    ::testing::Values(
        WIRE(menu_neuesTurnier, ClickEvent, menu_neuesTurnier_Click),
        WIRE(menu_turnierOeffnen, ClickEvent, menu_turnierOeffnen_Click),
        WIRE(menu_speichern, ClickEvent, menu_speichern_Click),
        WIRE(menu_beenden, ClickEvent, menu_beenden_Click),
        WIRE(menu_ergebnisseEingebenUndAendern, ClickEvent, menu_ergebnisseEingebenUndAendern_Click),
        WIRE(menu_mannschaftenEingebenUndAendern, ClickEvent, menu_mannschaftenEingebenUndAendern_Click),
        WIRE(menu_nichtantretenEinerMannschaft, ClickEvent, menu_nichtantretenEinerMannschaft_Click),
        WIRE(menu_disqualifikation, ClickEvent, menu_disqualifikation_Click),
        WIRE(menu_turnierabbruch, ClickEvent, menu_turnierabbruch_Click),
        WIRE(menu_nachtraeglicherPunkteabzug, ClickEvent, menu_nachtraeglicherPunkteabzug_Click),
        WIRE(menu_hilfe, ClickEvent, menu_hilfe_Click),
        WIRE(menu_infoZurHilfe, ClickEvent, menu_infoZurHilfe_Click),
        WIRE(menu_info, ClickEvent, menu_info_Click),
        WIRE(menu_entwickeln, SelectEvent, menu_entwickeln_Select),
        WIRE(menu_modusEntwickeln, ClickEvent, menu_modusEntwickeln_Click),
        WIRE(menu_vorlageEntwickeln, ClickEvent, menu_vorlageEntwickeln_Click),
        NO_WIRE(menu_datei, SelectEvent), NO_WIRE(menu_besonderheiten, SelectEvent),
        WIRE(menu_wertungskartenDrucken, ClickEvent, menu_wertungskartenDrucken_Click),
        WIRE(menu_kehrkartenDrucken, ClickEvent, menu_kehrkartenDrucken_Click),
        WIRE(menu_zwischenergebnisseDrucken, ClickEvent, menu_zwischenergebnisseDrucken_Click),
        WIRE(menu_siegerlisteAusgeben, ClickEvent, menu_siegerlisteAusgeben_Click)),
    [](const ::testing::TestParamInfo<WiringCase>& info) { return std::string(info.param.name); });

// listbox_haupt's Click event carries the handler named listbox_haupt_Select, while its Select
// event carries none; the table pins this as the program wires it.
INSTANTIATE_TEST_SUITE_P(
    Controls, Wiring,
    ::testing::Values(
        WIRE(toolb_1, ClickEvent, toolb_1_Click),
        WIRE(textb_ausrichter, ChangeEvent, textb_ausrichter_Change),
        WIRE(textb_turniername, ChangeEvent, textb_turniername_Change), NO_WIRE(textb_datum, ChangeEvent),
        WIRE(textb_wettkampfleiter, ChangeEvent, textb_wettkampfleiter_Change),
        WIRE(textb_schiri, ChangeEvent, textb_schiri_Change),
        WIRE(cb_ok_neuesTurnier, ClickEvent, cb_ok_neuesTurnier_Click),
        WIRE(grid_hauptfenster, ClickEvent, grid_hauptfenster_Click),
        WIRE(textb_anzMannsch, ChangeEvent, textb_anzMannsch_Change),
        WIRE(checkb_auss_n, ClickEvent, checkb_auss_n_Click),
        WIRE(checkb_V_R_j, ClickEvent, checkb_V_R_j_Click),
        WIRE(checkb_auss_z, ClickEvent, checkb_auss_z_Click),
        WIRE(checkb_V_R_n, ClickEvent, checkb_V_R_n_Click), WIRE(checkb_dr_j, ClickEvent, checkb_dr_j_Click),
        WIRE(checkb_dr_n, ClickEvent, checkb_dr_n_Click),
        WIRE(checkb_n_a_neu, ClickEvent, checkb_n_a_neu_Click),
        WIRE(checkb_n_a_alles, ClickEvent, checkb_n_a_alles_Click),
        WIRE(checkb_n_a_einzeln, ClickEvent, checkb_n_a_einzeln_Click),
        WIRE(cb_n_a_ok, ClickEvent, cb_n_a_ok_Click), WIRE(textb_n_a, ChangeEvent, textb_n_a_Change),
        WIRE(textb_disk, ChangeEvent, textb_disk_Change),
        WIRE(textb_abbruch, ChangeEvent, textb_abbruch_Change),
        WIRE(cb_abbr_Bes, ClickEvent, cb_abbr_Bes_Click), WIRE(cb_ok_Bes, ClickEvent, cb_ok_Bes_Click),
        NO_WIRE(textb_abzMannsch, ChangeEvent), NO_WIRE(label_1, ClickEvent),
        WIRE(checkbox_mannen_ja, ClickEvent, checkbox_mannen_ja_Click),
        WIRE(checkbox_mannen_nein, ClickEvent, checkbox_mannen_nein_Click),
        WIRE(checkbox_aufsteiger_ja, ClickEvent, checkbox_aufsteiger_ja_Click),
        WIRE(checkbox_aufsteiger_nein, ClickEvent, checkbox_aufsteiger_nein_Click),
        WIRE(checkbox_absteiger_ja, ClickEvent, checkbox_absteiger_ja_Click),
        WIRE(checkbox_absteiger_nein, ClickEvent, checkbox_absteiger_nein_Click),
        WIRE(cb_ok_Ausdruck, ClickEvent, cb_ok_Ausdruck_Click), WIRE(optb_ohne, ClickEvent, optb_ohne_Click),
        WIRE(optb_word, ClickEvent, optb_word_Click), WIRE(optb_editor, ClickEvent, optb_editor_Click),
        WIRE(cb_drucken, ClickEvent, cb_drucken_Click), NO_WIRE(textb_anzahl_mannen, ChangeEvent),
        WIRE(listbox_haupt, ClickEvent, listbox_haupt_Select), NO_WIRE(listbox_haupt, SelectEvent),
        WIRE(cmdSchliessen, ClickEvent, cmdSchliessen_Click)),
    [](const ::testing::TestParamInfo<WiringCase>& info) { return std::string(info.param.name); });

// The Direkthilfe items of the other context menus are only counted in the test below, not matched
// to a handler.
INSTANTIATE_TEST_SUITE_P(
    ContextMenus, Wiring,
    ::testing::Values(WIRE(ID_Form1_popup_speichern_item, ClickEvent, ID_Form1_popup_speichern_Direkthilfe),
                      WIRE(ID_Form1_popup_Modus_item, ClickEvent, ID_Form1_popup_Modus_Direkthilfe),
                      WIRE(ID_Form1_popup_Ausdruck_1_item, ClickEvent, ID_Form1_popup_Ausdruck_1_Direkthilfe),
                      WIRE(ID_Form1_popup_Ausdruck_1, InitPopupMenuEvent,
                           ID_Form1_popup_Ausdruck_1_InitPopupMenu),
                      WIRE(ID_Form1_popup_Zwisch_item, ClickEvent, ID_Form1_popup_Zwisch_Direkthilfe),
                      WIRE(ID_Form1_popup_Zwisch, SelectEvent, ID_Form1_popup_Zwisch_Select),
                      NO_WIRE(ID_Form1_popup_Disquali, SelectEvent),
                      NO_WIRE(ID_Form1_popup_Disquali, InitPopupMenuEvent),
                      WIRE(ID_Form1_popup_Disquali_item, ClickEvent, ID_Form1_popup_Disquali_Direkthilfe),
                      WIRE(ID_Form1_popup_Abzug_item, ClickEvent, ID_Form1_popup_Abzug_Direkthilfe)),
    [](const ::testing::TestParamInfo<WiringCase>& info) { return std::string(info.param.name); });

#undef WIRE
#undef NO_WIRE

// Twenty context menus, each checked for a single Direkthilfe item with command 10000 and one
// click handler. The recorder watches only the menu bar, so the count of one here is the program's
// own handler.
TEST_F(CommandSurfaceTest, EveryContextMenuOffersOnlyDirekthilfeWiredToItsGroupsHandler) {
    const std::vector<std::pair<WPopupMenu*, WMenuItem*>> menus{
        {Window().ID_Form1_popup_speichern, Window().ID_Form1_popup_speichern_item},
        {Window().ID_Form1_popup_Eingaben, Window().ID_Form1_popup_Eingaben_item},
        {Window().ID_Form1_popup_Modus, Window().ID_Form1_popup_Modus_item},
        {Window().ID_Form1_popup_Ausdruck_1, Window().ID_Form1_popup_Ausdruck_1_item},
        {Window().ID_Form1_popup_Ausdruck_2, Window().ID_Form1_popup_Ausdruck_2_item},
        {Window().ID_Form1_popup_Zwisch, Window().ID_Form1_popup_Zwisch_item},
        {Window().ID_Form1_popup_turniern, Window().ID_Form1_popup_turniern_item},
        {Window().ID_Form1_popup_datum, Window().ID_Form1_popup_datum_item},
        {Window().ID_Form1_popup_wettk, Window().ID_Form1_popup_wettk_item},
        {Window().ID_Form1_popup_schiri, Window().ID_Form1_popup_schiri_item},
        {Window().ID_Form1_popup_aufsteiger, Window().ID_Form1_popup_aufsteiger_item},
        {Window().ID_Form1_popup_absteiger, Window().ID_Form1_popup_absteiger_item},
        {Window().ID_Form1_popup_button_ausdr, Window().ID_Form1_popup_button_ausdr_item},
        {Window().ID_Form1_popup_druck_ohne, Window().ID_Form1_popup_druck_ohne_item},
        {Window().ID_Form1_popup_druck_word, Window().ID_Form1_popup_druck_word_item},
        {Window().ID_Form1_popup_Besonderheiten, Window().ID_Form1_popup_Besonderheiten_item},
        {Window().ID_Form1_popup_Nichtantreten, Window().ID_Form1_popup_Nichtantreten_item},
        {Window().ID_Form1_popup_Disquali, Window().ID_Form1_popup_Disquali_item},
        {Window().ID_Form1_popup_Abbruch, Window().ID_Form1_popup_Abbruch_item},
        {Window().ID_Form1_popup_Abzug, Window().ID_Form1_popup_Abzug_item},
    };
    // Duplicate pointers collapse in the set, so a size of twenty proves no two members name the
    // same menu.
    std::set<const WMenu*> distinct;
    for (const auto& [menu, item] : menus) {
        ASSERT_NE(menu, nullptr);
        distinct.insert(menu);
        EXPECT_EQ(menu->GetCount(), 1);
        // Asserted, because the item checks below dereference it.
        ASSERT_EQ(menu->GetMenuItemAt(0), item);
        EXPECT_EQ(item->GetCommandId(), 10000);
        EXPECT_EQ(item->GetText(), "Direkthilfe");
        EXPECT_EQ(item->GetEventHandlerCount(ClickEvent), 1);
    }
    EXPECT_EQ(distinct.size(), 20u);
}

// One row of the attachment table: a control and the context menu it must have.
struct PopupCase {
    const char* name;
    std::function<WWindow*(__Form1_Base&)> control;
    std::function<WPopupMenu*(__Form1_Base&)> popup; // null: none of its own
};

class ContextMenuAttachment : public mainwindow::ProgramStartTest,
                              public ::testing::WithParamInterface<PopupCase> {};

TEST_P(ContextMenuAttachment, EachControlHasItsGroupsMenu) {
    const PopupCase& c = GetParam();
    // A row made with NONE holds an empty popup function, which tests false; the control must then
    // have no menu at all.
    EXPECT_EQ(c.control(Window())->GetPopupMenu(), c.popup ? c.popup(Window()) : nullptr);
}

// clang-format off
#define ATTACHED(control, popup)                                                                             \
    PopupCase{#control, [](__Form1_Base& f) -> WWindow* { return f.control; },                               \
              [](__Form1_Base& f) { return f.ID_Form1_popup_##popup; }}
#define NONE(control)                                                                                        \
    PopupCase{#control "_none", [](__Form1_Base& f) -> WWindow* { return f.control; }, nullptr}
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Table, ContextMenuAttachment,
    ::testing::Values(
        PopupCase{"TheFormItself", [](__Form1_Base& f) -> WWindow* { return &f; },
                  [](__Form1_Base& f) { return f.ID_Form1_popup_Modus; }},
        ATTACHED(cb_ok_neuesTurnier, speichern), ATTACHED(textb_ausrichter, Eingaben),
        ATTACHED(textb_turniername, turniern), ATTACHED(textb_datum, datum),
        ATTACHED(textb_wettkampfleiter, wettk), ATTACHED(textb_schiri, schiri),
        ATTACHED(checkbox_mannen_ja, Ausdruck_1), ATTACHED(checkbox_mannen_nein, Ausdruck_1),
        ATTACHED(textb_anzahl_mannen, Ausdruck_1), ATTACHED(cb_drucken, Ausdruck_2),
        ATTACHED(grid_hauptfenster, Zwisch), ATTACHED(listbox_haupt, Zwisch),
        ATTACHED(checkbox_aufsteiger_ja, aufsteiger), ATTACHED(checkbox_aufsteiger_nein, aufsteiger),
        ATTACHED(textb_anzahl_aufsteiger, aufsteiger), ATTACHED(checkbox_absteiger_ja, absteiger),
        ATTACHED(checkbox_absteiger_nein, absteiger), ATTACHED(textb_anzahl_absteiger, absteiger),
        ATTACHED(cb_ok_Ausdruck, button_ausdr), ATTACHED(optb_ohne, druck_ohne),
        ATTACHED(optb_word, druck_word), ATTACHED(cb_abbr_Bes, Besonderheiten),
        ATTACHED(cb_ok_Bes, Besonderheiten), ATTACHED(label_n_a_allg, Nichtantreten),
        ATTACHED(label_n_a_alles, Nichtantreten), ATTACHED(label_n_a_einzeln, Nichtantreten),
        ATTACHED(checkb_n_a_neu, Nichtantreten), ATTACHED(checkb_n_a_alles, Nichtantreten),
        ATTACHED(checkb_n_a_einzeln, Nichtantreten), ATTACHED(cb_n_a_ok, Nichtantreten),
        ATTACHED(textb_n_a, Nichtantreten), ATTACHED(label_disk, Disquali), ATTACHED(textb_disk, Disquali),
        ATTACHED(label_abbruch, Abbruch), ATTACHED(textb_abbruch, Abbruch), ATTACHED(label_abzug, Abzug),
        ATTACHED(label_abzPkte, Abzug), ATTACHED(textb_abzMannsch, Abzug), ATTACHED(textb_abzPkte, Abzug),
        NONE(textb_anzMannsch), NONE(checkb_auss_n), NONE(checkb_dr_n), NONE(optb_editor), NONE(label_2),
        NONE(label_n_a_neu), NONE(label_n_a), NONE(label_abzMannsch), NONE(cmdSchliessen),
        NONE(Richtextbox_turnier)),
    [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

#undef ATTACHED
#undef NONE

// One accelerator row: the key and modifiers, the byeOption and tournamentName the model gets
// beforehand, the queued message answers, and what must follow: the commands recorded, the
// messages as caption | text | buttons, the controls newly shown and the number of file dialogs.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int byeOption;
    const char* tournamentName;
    std::vector<MessageAnswer> answers;
    std::vector<int> commands;
    std::vector<std::string> messages;
    std::set<std::string> newlyShown;
    std::size_t fileDialogs;
};

// Uses the recorder, so a key counts as choosing an item only when that menu item's Click is
// raised.
class Accelerators : public CommandSurfaceTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Accelerators, ActExactlyLikeChoosingTheirItem) {
    const KeyCase& c = GetParam();
    // The model is set before the key, since the commands read it: a non-empty name makes New ask
    // about saving, and byeOption decides whether Turnierabbruch opens its panel.
    Window().model.byeOption = c.byeOption;
    Window().model.tournamentName = WString(c.tournamentName);
    script.messageAnswers = c.answers;
    // One empty answer for each file dialog the row expects; a queued answer left unused fails the
    // test through the automation failure handler.
    script.fileAnswers.assign(c.fileDialogs, std::nullopt);
    // The key goes to a text box, so an accelerator that did not catch it would type a letter,
    // which the last check rules out.
    FocusOn(Window().textb_ausrichter);
    // Only controls that become visible through the key count, not those already on screen.
    const std::set<std::string> before = VisibleControlNames();

    QTest::keyClick(Window().textb_ausrichter->GetWidget(), c.key, c.modifiers);

    EXPECT_EQ(recorder.commands, c.commands);
    EXPECT_EQ(TakeMessagesWithButtons(script), c.messages);
    EXPECT_EQ(script.shownFileDialogs.size(), c.fileDialogs);
    std::set<std::string> shown;
    for (const std::string& name : VisibleControlNames())
        if (!before.contains(name))
            shown.insert(name);
    EXPECT_EQ(shown, c.newlyShown);
    EXPECT_TRUE(Window().textb_ausrichter->GetText().IsEmpty()) << "no key is typed into the box";
}

const char* const kSaveQuestion = "Speichern | Wollen Sie das Turnier speichern? | YesNo";

// Rows show how state picks the outcome: Ctrl+T with byeOption 2 opens the abort panel, with 0 it
// shows the info message instead; Ctrl+N with an empty name asks nothing, with "Probe" it asks
// about saving first.
INSTANTIATE_TEST_SUITE_P(
    Table, Accelerators,
    ::testing::Values(
        // Ctrl+N is in the table twice: the first entry wins, the non-appearance panel never opens.
        KeyCase{"CtrlNStartsANewTournament",
                Qt::Key_N,
                Qt::ControlModifier,
                1,
                "Probe",
                {MessageAnswer::No},
                {1001},
                {kSaveQuestion},
                {},
                0},
        KeyCase{"CtrlNWithoutATournamentAsksNothing",
                Qt::Key_N,
                Qt::ControlModifier,
                1,
                "",
                {},
                {1001},
                {},
                {},
                0},
        KeyCase{"CtrlOOpensATournament", Qt::Key_O, Qt::ControlModifier, 1, "", {}, {1002}, {}, {}, 1},
        KeyCase{"CtrlSSaves",
                Qt::Key_S,
                Qt::ControlModifier,
                1,
                "",
                {MessageAnswer::Ok},
                {1004},
                {"Turniername | Bitte mindestens Turniername eingeben  | Ok"},
                {},
                0},
        KeyCase{"CtrlDOpensTheDisqualificationPanel",
                Qt::Key_D,
                Qt::ControlModifier,
                1,
                "",
                {},
                {1019},
                {},
                {"label_disk", "textb_disk", "cb_ok_Bes", "cb_abbr_Bes"},
                0},
        KeyCase{"CtrlTOpensTheAbortPanel",
                Qt::Key_T,
                Qt::ControlModifier,
                2,
                "",
                {},
                {1020},
                {},
                {"label_abbruch", "textb_abbruch", "cb_ok_Bes", "cb_abbr_Bes"},
                0},
        KeyCase{
            "CtrlTIsRefusedWithoutByes",
            Qt::Key_T,
            Qt::ControlModifier,
            0,
            "",
            {MessageAnswer::Ok},
            {1020},
            {"Info Turnierabbruch | Sie führen ein Turnier ohne Aussetzer durch, deswegen können Sie das "
             "Zwischenergebnis als\nEndergebnis verwenden. Zur Ausgabe gehen Sie im Menü auf 'Ausgeben' - "
             "'Siegerliste ausgeben' | Ok"},
            {},
            0},
        // Its item "Modus entwickeln" is disabled.
        KeyCase{"CtrlEDoesNothing", Qt::Key_E, Qt::ControlModifier, 1, "", {}, {}, {}, {}, 0},
        KeyCase{"CtrlShiftNIsNoKey",
                Qt::Key_N,
                Qt::ControlModifier | Qt::ShiftModifier,
                1,
                "Probe",
                {},
                {},
                {},
                {},
                0},
        KeyCase{"ExitHasNoKey", Qt::Key_B, Qt::ControlModifier, 1, "", {}, {}, {}, {}, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Ctrl+N from the date box runs New, shown by the reset heading and name, and not the
// non-appearance panel that the same key also names in the table.
TEST_F(CommandSurfaceTest, CtrlNResetsTheWindowAsTheNewTournamentCommandDoes) {
    // Name and heading are both set so that the reset of each can be seen.
    Window().model.tournamentName = "Probe";
    Window().label_1->SetText("Probe");
    // No answers the save question that the non-empty name brings.
    script.messageAnswers = {MessageAnswer::No};
    FocusOn(Window().textb_datum);
    QTest::keyClick(Window().textb_datum->GetWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Window().label_1->GetText(), "Neues Turnier");
    EXPECT_TRUE(Window().model.tournamentName.IsEmpty());
    EXPECT_EQ(Window().model.specialEventMode, 0) << "the non-appearance panel stays closed";
    EXPECT_FALSE(Window().rahmen_n_a->IsVisible());
    EXPECT_EQ(TakeMessagesWithButtons(script), (std::vector<std::string>{kSaveQuestion}));
}

TEST_F(CommandSurfaceTest, TheDisabledDevelopItemsDoNothingWhenClicked) {
    QMenu* develop = OpenFromBar(Window().menu_entwickeln);
    // Each click lands on the centre of the item's own rectangle in the open menu; Return
    // afterwards must choose nothing either.
    for (WMenuItem* item : {Window().menu_modusEntwickeln, Window().menu_vorlageEntwickeln})
        QTest::mouseClick(develop, Qt::LeftButton, {}, develop->actionGeometry(item->GetAction()).center());
    QTest::keyClick(develop, Qt::Key_Return);
    EXPECT_TRUE(recorder.commands.empty());
    EXPECT_TRUE(script.shownMessages.empty());
    EXPECT_TRUE(develop->isVisible()) << "a click on a disabled item does not close the menu";
}

TEST_F(CommandSurfaceTest, HighlightingEntwickelnByMouseRaisesItsSelectEvent) {
    QMenuBar* bar = Window().menu_1->GetMenuBar();
    const QPoint over = bar->actionGeometry(Window().menu_entwickeln->GetQMenu()->menuAction()).center();
    // The pointer moves over the bar title through the window's handle, so Qt highlights it as for
    // a real mouse; with no menu open, that raises Select on entwickeln only.
    QTest::mouseMove(Window().GetWidget()->windowHandle(), bar->mapTo(Window().GetWidget(), over));
    EXPECT_EQ(recorder.selected, (std::vector<std::string>{"entwickeln"}));
    EXPECT_TRUE(recorder.commands.empty());
    EXPECT_TRUE(Window().form2->IsCreated()) << "the program's handler opened the template editor";
}

TEST_F(CommandSurfaceTest, HighlightingEntwickelnByArrowKeysRaisesItsSelectEvent) {
    // Right from "&?" reaches it; left from "&Datei" wraps round to it.
    OpenFromBar(Window().menu_fragezeichen);
    // Opening "&?" can record a Select of its own; clearing leaves only what the arrow key raises.
    recorder.selected.clear();
    QTest::keyClick(Window().menu_fragezeichen->GetQMenu(), Qt::Key_Right);
    // Asserted so back() is never called on an empty record; Right may raise more than one entry,
    // so only the last is checked.
    ASSERT_FALSE(recorder.selected.empty());
    EXPECT_EQ(recorder.selected.back(), "entwickeln");
    // Closes the menus so the second half starts with nothing open.
    mainwindow::HideOpenMenus();

    OpenFromBar(Window().menu_datei);
    recorder.selected.clear();
    QTest::keyClick(Window().menu_datei->GetQMenu(), Qt::Key_Left);
    // Here the whole record is compared: Left from Datei highlights entwickeln and nothing else.
    EXPECT_EQ(recorder.selected, (std::vector<std::string>{"entwickeln"}));
    EXPECT_TRUE(recorder.commands.empty()) << "its disabled items are not chosen";
}

// A toolbar button row: its command id, the index of its StandardToolbarIcon and its tool tip.
struct ButtonCase {
    const char* name;
    int command;
    int image;
    const char* toolTip;
};

class ToolbarButtons : public mainwindow::ProgramStartTest,
                       public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ToolbarButtons, CarryTheirStandardImageAndToolTip) {
    const ButtonCase& c = GetParam();
    QAction* action = Window().toolb_1->GetButtonAction(c.command);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolTip().toStdString(), c.toolTip);
    EXPECT_TRUE(action->text().isEmpty()) << "no caption";
    // Both icons are drawn at 16 by 16 and compared as images, so the check is on what is shown at
    // that size.
    const QSize size(16, 16);
    EXPECT_EQ(action->icon().pixmap(size).toImage(),
              platform::StandardToolbarIcon(c.image).pixmap(size).toImage());
    // Every row also checks that the toolbar holds four buttons in all.
    EXPECT_EQ(Window().toolb_1->GetButtonCount(), 4);
}

// Each button has a command id from 100 to 103 and no caption, only an image and a tool tip.
INSTANTIATE_TEST_SUITE_P(Table, ToolbarButtons,
                         ::testing::Values(ButtonCase{"New", 100, 6, "Neues Turnier"},
                                           ButtonCase{"Open", 101, 7, "Turnier öffnen"},
                                           ButtonCase{"Save", 102, 8, "Speichern"},
                                           ButtonCase{"ExitShowsTheScissors", 103, 0, "Beenden"}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.name);
                         });

// Pairs a toolbar button with the menu item it must match; both routes run with the same name and
// queued answers.
struct SameCommandCase {
    const char* name;
    int button;
    std::function<WMenuItem*(__Form1_Base&)> item;
    const char* tournamentName;
    std::vector<MessageAnswer> answers;
    std::vector<std::string> messages; // what both show, worked out by hand
    std::size_t fileDialogs;
};

class ToolbarCommands : public CommandSurfaceTest, public ::testing::WithParamInterface<SameCommandCase> {};

TEST_P(ToolbarCommands, DoWhatTheirMenuItemDoes) {
    const SameCommandCase& c = GetParam();
    // What a route left behind: the messages, the file dialogs shown, the heading text and whether
    // the window still exists.
    struct Outcome {
        std::vector<std::string> messages;
        std::vector<WString> fileDialogs;
        WString heading;
        bool open;
    };
    // Each route starts from the same state, with the model name, the queued answers and both
    // records reset, so the two Outcomes differ only by the route taken.
    const auto run = [&](const std::function<void()>& act) {
        Window().model.tournamentName = WString(c.tournamentName);
        script.messageAnswers = c.answers;
        script.fileAnswers.assign(c.fileDialogs, std::nullopt);
        script.shownMessages.clear();
        script.shownFileDialogs.clear();
        act();
        // IsCreated after the act shows the window survived; for Exit, answering Cancel to the
        // save question keeps it.
        return Outcome{TakeMessagesWithButtons(script), script.shownFileDialogs, Window().label_1->GetText(),
                       Window().IsCreated()};
    };

    const Outcome byMenu = run([&] {
        QMenu* submenu = c.item(Window())->GetMenu()->GetQMenu();
        // Opening through the bar title reaches the item as a user would; the click then hits the
        // centre of the item's rectangle.
        OpenFromBar(c.item(Window())->GetMenu());
        QTest::mouseClick(submenu, Qt::LeftButton, {},
                          submenu->actionGeometry(c.item(Window())->GetAction()).center());
    });
    // Checked between the runs: the menu route recorded just the item's own command id.
    EXPECT_EQ(recorder.commands, (std::vector<int>{c.item(Window())->GetCommandId()}));
    // Run second, so the recorder's single entry checked at the end shows the button added no
    // command of its own.
    const Outcome byButton =
        run([&] { QTest::mouseClick(Window().toolb_1->GetButtonWidget(c.button), Qt::LeftButton); });

    EXPECT_EQ(byMenu.messages, c.messages);
    EXPECT_EQ(byButton.messages, c.messages);
    EXPECT_EQ(byMenu.fileDialogs.size(), c.fileDialogs);
    // The button must show the very same file dialogs as the menu, not only as many.
    EXPECT_EQ(byButton.fileDialogs, byMenu.fileDialogs);
    EXPECT_EQ(byButton.heading, byMenu.heading);
    EXPECT_TRUE(byButton.open);
    EXPECT_EQ(recorder.commands.size(), 1u) << "a button chooses no menu item";
}

// Save with an empty name stops at the prompt for a tournament name; Exit shows a three-button
// save question.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolbarCommands,
    ::testing::Values(SameCommandCase{"New",
                                      100,
                                      [](__Form1_Base& f) { return f.menu_neuesTurnier; },
                                      "Probe",
                                      {MessageAnswer::No},
                                      {kSaveQuestion},
                                      0},
                      SameCommandCase{
                          "Open", 101, [](__Form1_Base& f) { return f.menu_turnierOeffnen; }, "", {}, {}, 1},
                      SameCommandCase{"Save",
                                      102,
                                      [](__Form1_Base& f) { return f.menu_speichern; },
                                      "",
                                      {MessageAnswer::Ok},
                                      {"Turniername | Bitte mindestens Turniername eingeben  | Ok"},
                                      0},
                      // Cancel keeps the program running.
                      SameCommandCase{"Exit",
                                      103,
                                      [](__Form1_Base& f) { return f.menu_beenden; },
                                      "",
                                      {MessageAnswer::Cancel},
                                      {"Speichern | Wollen Sie das Turnier speichern? | YesNoCancel"},
                                      0}),
    [](const ::testing::TestParamInfo<SameCommandCase>& info) { return std::string(info.param.name); });

TEST_F(CommandSurfaceTest, ARightClickOnTheDisqualificationBoxOpensItsContextMenu) {
    // Choose opens the panel first; only then is the box visible, and the next check makes sure it
    // is before the right click.
    Window().menu_disqualifikation->Choose();
    ASSERT_TRUE(Window().textb_disk->IsVisible());
    WPopupMenu* popup = Window().ID_Form1_popup_Disquali;
    // InitPopup records the window that each opening of this menu is for.
    popup->AddEventHandler(InitPopupMenuEvent, &recorder, WHandler<&CommandRecorder::InitPopup>);
    // Swallowed here, so that no help window opens.
    recorder.swallow = true;
    // Watch covered only the menu bar, so the popup's item gets the recorder's Click by hand.
    Window().ID_Form1_popup_Disquali_item->AddEventHandler(ClickEvent, &recorder,
                                                           WHandler<&CommandRecorder::Click>);
    // Drops what was recorded before, such as anything Choose left, so only the popup's item
    // counts.
    recorder.commands.clear();

    RightClick(Window().textb_disk->GetWidget());

    QMenu* menu = popup->GetQMenu();
    // The menu shows after the event loop has handled the click; qWaitFor processes events for up
    // to a second while it waits.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));
    EXPECT_EQ(recorder.popupWindows, (std::vector<WWindow*>{Window().textb_disk}));
    std::vector<std::string> texts;
    // The texts as Qt holds them: one action, with no separator or other item added.
    for (QAction* action : menu->actions())
        texts.push_back(action->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"Direkthilfe"}));

    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(Window().ID_Form1_popup_Disquali_item->GetAction()).center());
    // The popup item's command id, reached by a real click.
    EXPECT_EQ(recorder.commands, (std::vector<int>{10000}));
}

TEST_F(CommandSurfaceTest, ARightClickOnTheBackgroundOpensTheModeBlocksMenu) {
    Window().ID_Form1_popup_Modus->AddEventHandler(InitPopupMenuEvent, &recorder,
                                                   WHandler<&CommandRecorder::InitPopup>);
    Window().ID_Form1_popup_Eingaben->AddEventHandler(InitPopupMenuEvent, &recorder,
                                                      WHandler<&CommandRecorder::InitPopup>);
    // Left of the header, above the first label: nothing but the client area.
    RightClick(Window().ClientWidget(), QPoint(20, 20));
    QMenu* menu = Window().ID_Form1_popup_Modus->GetQMenu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));
    // The form itself, not a child, is the window the menu opened for.
    EXPECT_EQ(recorder.popupWindows, (std::vector<WWindow*>{&Window()}));
    // Closes the Modus menu so that the next right click opens another.
    mainwindow::HideOpenMenus();

    // A header box opens its own group's menu instead.
    RightClick(Window().textb_ausrichter->GetWidget());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Window().ID_Form1_popup_Eingaben->GetQMenu()->isVisible(); }, 1000));
    // The record accumulates: the form's entry stays first, and the header box's follows.
    EXPECT_EQ(recorder.popupWindows, (std::vector<WWindow*>{&Window(), Window().textb_ausrichter}));
}

} // namespace
