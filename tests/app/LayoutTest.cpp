/*
 * Checks the main window as the generated form table builds it at program start. OwnedPointers
 * walks the table to collect every pointer the base fills. Tests use it to show that each pointer
 * is filled and points to its own object, and that destroying the window nulls them all. Other
 * tests match table controls against the dialog template's item ids. Still others check
 * visibility, enablement, pixel geometry derived from dialog units at 96 dpi, fonts, tab order,
 * tool tips and the standings grid. The last test destroys and rebuilds the window and expects the
 * same state again.
 */
#include "MainWindowTest.h"

#include "app/Program.h"
#include "platform/forms/DialogUnits.h"
#include "platform/forms/FormPattern.h"
#include "platform/forms/Resources.h"
#include "tests/NamedCase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

using MainWindowTest = mainwindow::ProgramStartTest;

// One pointer member of the generated base, named for the failure message.
struct Owned {
    // Only printed in failure messages.
    std::string name;
    // Held as const void* so members of any type can go into one list and one set.
    const void* pointer;
};

// The owned objects that are no control: the table makes and deletes them but has no reader for
// them, so they are listed here and held against the table's count.
std::vector<Owned> OwnedObjects(const __Form1_Base& f) {
    // Six objects. Their count is held against table.objects, so an object added to the table but
    // not listed here fails.
    return {{"form4", f.form4},
            {"form2", f.form2},
            {"form3", f.form3},
            {"form5", f.form5},
            {"openFileDialog", f.openFileDialog},
            {"printDialog", f.printDialog}};
}

// Every pointer the generated base fills, walked from its table: controls, the tool bar's button
// list, the menu bar with its submenus and items, the context menus with their items, and the
// owned objects.
std::vector<Owned> OwnedPointers(const __Form1_Base& f) {
    const platform::FormTable<__Form1_Base>& table = __Form1_Base::Table();
    std::vector<Owned> owned;
    for (const platform::FormControl<__Form1_Base>& control : table.controls) {
        owned.push_back({control.name, control.slot.control(f)});
        // A tool bar control adds a second entry for its button list, read through the member
        // pointer in its settings.
        if (const platform::FormToolbar<__Form1_Base>* toolbar = control.settings.toolbar)
            owned.push_back({std::string(control.name) + " buttons", f.*toolbar->data});
    }
    // Read without a null check, so this walk needs a table that has a menu bar.
    const platform::FormMenuBar<__Form1_Base>& bar = *table.menuBar;
    owned.push_back({bar.resource, f.*bar.slot});
    // Submenus are named by position, e.g. "submenu 0".
    for (std::size_t position = 0; position < bar.submenus.size(); ++position)
        owned.push_back({"submenu " + std::to_string(position), f.*bar.submenus[position].slot});
    for (const platform::FormMenuItem<__Form1_Base>& item : bar.items)
        owned.push_back({"menu item " + std::to_string(item.commandId), f.*item.slot});
    for (const platform::FormPopup<__Form1_Base>& popup : table.popups) {
        owned.push_back({popup.resource, f.*popup.slot});
        for (const platform::FormMenuItem<__Form1_Base>& item : popup.items)
            if (item.commandId != 0)
                owned.push_back(
                    {std::string(popup.resource) + " item " + std::to_string(item.commandId), f.*item.slot});
    }
    for (const Owned& object : OwnedObjects(f))
        owned.push_back(object);
    return owned;
}

// An empty result means every pointer is filled; a result as long as the list means every one is
// null.
std::vector<std::string> NullNames(const std::vector<Owned>& owned) {
    std::vector<std::string> names;
    for (const Owned& member : owned)
        if (member.pointer == nullptr)
            names.push_back(member.name);
    return names;
}

// A multiset keeps an id that the template lists twice, so the set differences can see it. The
// Form item is the dialog itself and is skipped. The template lookup is dereferenced unchecked, so
// ID_Form1 must exist.
std::multiset<int> TemplateControlIds() {
    std::multiset<int> ids;
    for (const platform::DialogItem& item : platform::FindDialogTemplate("ID_Form1")->items)
        if (item.kind != platform::ControlKind::Form)
            ids.insert(item.id);
    return ids;
}

TEST_F(MainWindowTest, TheListOfOwnedPointersCoversTheTableOnceEach) {
    const platform::FormTable<__Form1_Base>& table = __Form1_Base::Table();
    EXPECT_EQ(OwnedObjects(Window()).size(), table.objects.size()) << "an owned object missing from the list";

    // Null pointers are skipped, because several nulls would compare equal and be reported as
    // sharing an object.
    std::set<const void*> distinct;
    for (const Owned& member : OwnedPointers(Window())) {
        if (member.pointer != nullptr) {
            EXPECT_TRUE(distinct.insert(member.pointer).second) << member.name << " shares its object";
        }
    }
}

TEST_F(MainWindowTest, EveryTemplateItemIsBoundToOneTableControlUnderItsName) {
    std::multiset<int> tableIds;
    for (const platform::FormControl<__Form1_Base>& control : __Form1_Base::Table().controls) {
        SCOPED_TRACE(control.name);
        WControl* bound = control.slot.control(Window());
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->GetName().Std(), control.name);
        QWidget* widget = bound->EnsureWidget();
        // The checks below use the widget, so a missing one is reported and the control is skipped
        // rather than dereferenced.
        if (widget == nullptr) {
            ADD_FAILURE() << "bound to no widget";
            continue;
        }
        EXPECT_EQ(widget->objectName().toStdString(), control.name);
        // Tool bar controls are matched by name only and stay out of the id comparison, so the
        // template must not list them as items.
        if (control.settings.toolbar != nullptr)
            continue;
        tableIds.insert(control.id);
        EXPECT_EQ(bound->GetID(), control.id);
        EXPECT_EQ(Window().ItemWidget(control.id), widget) << "bound to its template item";
    }

    const std::multiset<int> templateIds = TemplateControlIds();
    std::vector<int> unbound;
    // Multiset differences respect counts. With template ids {5} and table ids {5, 5}, unbound is
    // empty and unknown is {5}, which reports an item bound twice. Both ranges come sorted from
    // the multisets, as set_difference needs.
    std::ranges::set_difference(templateIds, tableIds, std::back_inserter(unbound));
    EXPECT_EQ(unbound, std::vector<int>{}) << "template items without a table control";
    std::vector<int> unknown;
    std::ranges::set_difference(tableIds, templateIds, std::back_inserter(unknown));
    EXPECT_EQ(unknown, std::vector<int>{}) << "table controls bound twice or to no template item";
}

TEST_F(MainWindowTest, AtStartOnlyTheHeaderAndModeBlocksAreShown) {
    // 32 names: the header boxes with their labels, Speichern, and the mode block's labels, frames
    // and check boxes. Any other control shown at start fails, and so does any of these left
    // hidden.
    const std::set<std::string> expected{
        "label_1",       "textb_ausrichter", "label_2",       "textb_turniername",
        "label_5",       "textb_datum",      "label_4",       "textb_wettkampfleiter",
        "label_6",       "textb_schiri",     "label_3",       "cb_ok_neuesTurnier",
        "label_7",       "textb_anzMannsch", "label_8",       "label_9",
        "label_10",      "groupb_2",         "label_drehen",  "label_dr_n",
        "label_dr_j",    "rahmen_rueck",     "label_auss",    "rahmen_auss",
        "label_auss_n",  "label_auss_z",     "checkb_auss_n", "checkb_V_R_j",
        "checkb_auss_z", "checkb_V_R_n",     "checkb_dr_j",   "checkb_dr_n",
    };
    EXPECT_EQ(VisibleControlNames(), expected);
    // The fixture's template widgets must match the template's control ids in number, counting
    // duplicates.
    EXPECT_EQ(TemplateWidgets().size(), TemplateControlIds().size()) << "every control of the template";

    QWidget* window = Window().GetWidget();
    EXPECT_EQ(window->windowTitle(), QString("Neues Turnier"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Window().label_1->GetText(), "Neues Turnier");
    EXPECT_EQ(Window().cb_ok_neuesTurnier->GetText(), "Speichern");

    QMenuBar* bar = Window().menu_1->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    QWidget* toolbar = Window().toolb_1->GetWidget();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_EQ(toolbar->objectName(), QString("toolb_1"));
    const int toolbarBottom = toolbar->mapTo(window, QPoint(0, toolbar->height())).y();
    // In window coordinates the menu bar must end no lower than the tool bar's top, and the tool
    // bar no lower than the client area's top.
    EXPECT_LE(bar->mapTo(window, QPoint(0, bar->height())).y(), toolbar->mapTo(window, QPoint(0, 0)).y());
    EXPECT_LE(toolbarBottom, Window().ClientWidget()->mapTo(window, QPoint(0, 0)).y())
        << "menu bar, tool bar, then the client area";
}

TEST_F(MainWindowTest, OnlyTheEditorOptionAndItsLabelStartDisabled) {
    std::set<std::string> disabled;
    // Every template widget is checked, hidden ones included.
    for (QWidget* widget : TemplateWidgets())
        if (!widget->isEnabled())
            disabled.insert(widget->objectName().toStdString());
    EXPECT_EQ(disabled, (std::set<std::string>{"label_editorBearbeitung", "optb_editor"}));
}

TEST_F(MainWindowTest, EveryCheckBoxStartsUncheckedAndNoButtonIsTheDefault) {
    int checkBoxes = 0;
    int buttons = 0;
    for (QWidget* widget : TemplateWidgets()) {
        // Push buttons are tested first because they are QAbstractButtons too; every other
        // QAbstractButton counts as a check box or option button.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            ++buttons;
            EXPECT_FALSE(button->isDefault()) << widget->objectName().toStdString();
        } else if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
            ++checkBoxes;
            EXPECT_FALSE(box->isChecked()) << widget->objectName().toStdString();
        }
    }
    EXPECT_EQ(buttons, 7);
    EXPECT_EQ(checkBoxes, 15 + 3) << "15 check boxes and the three option buttons";
}

struct PlaceCase {
    const char* name;
    std::function<WWindow*(__Form1_Base&)> control;
    QRect pixels; // worked out by hand from the dialog units at 96 dpi
};

class ControlPlaces : public MainWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ControlPlaces, FollowTheTemplatesDialogUnits) {
    // The rectangles hold only at 96 logical dpi, so another screen setting stops the test instead
    // of comparing.
    ASSERT_EQ(platform::ScreenLogicalDpi(), 96);
    const PlaceCase& c = GetParam();
    EXPECT_EQ(c.control(Window())->EnsureWidget()->geometry(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Template, ControlPlaces,
    ::testing::Values(
        // 235 * 6 / 4 = 352.5 -> 353; 65 * 13 / 8 = 105.625 -> 106; 15 * 13 / 8 = 24.375 -> 24.
        PlaceCase{"TournamentNameBox", [](__Form1_Base& f) -> WWindow* { return f.textb_turniername; },
                  QRect(353, 106, 180, 24)},
        // 45 * 13 / 8 = 73.125 -> 73.
        PlaceCase{"OrganiserBox", [](__Form1_Base& f) -> WWindow* { return f.textb_ausrichter; },
                  QRect(353, 73, 180, 24)},
        // 255 * 1.5 = 382.5 -> 383; 265 * 1.625 = 430.625 -> 431; 62 * 1.5 = 93; 28 * 1.625 = 45.5 -> 46.
        PlaceCase{"SaveButton", [](__Form1_Base& f) -> WWindow* { return f.cb_ok_neuesTurnier; },
                  QRect(383, 431, 93, 46)},
        // 231 * 1.625 = 375.375 -> 375; 10 * 1.625 = 16.25 -> 16.
        PlaceCase{"SwapNoBox", [](__Form1_Base& f) -> WWindow* { return f.checkb_dr_n; },
                  QRect(570, 375, 15, 16)},
        // Its template top -5 * 1.625 = -8.125 -> -8 lies above the client area: it starts at the
        // top edge and keeps its bottom, -8 + 439 = 431.
        PlaceCase{"StandingsGrid", [](__Form1_Base& f) -> WWindow* { return f.grid_hauptfenster; },
                  QRect(600, 0, 368, 431)},
        // 135 * 1.5 = 202.5 -> 203; 535 * 1.5 = 802.5 -> 803; -8 + 251 * 1.625 = -8 + 408 = 400.
        PlaceCase{"FinalResultText", [](__Form1_Base& f) -> WWindow* { return f.richtext_endergebnis; },
                  QRect(203, 0, 803, 400)},
        // The two labels without auto-size keep their template size: 186 x 50 -> 279 x 81.25.
        PlaceCase{"DisqualificationLabel", [](__Form1_Base& f) -> WWindow* { return f.label_disk; },
                  QRect(638, 16, 279, 81)},
        // 20 * 1.625 = 32.5 -> 33; 30 * 1.625 = 48.75 -> 49.
        PlaceCase{"DeductionLabel", [](__Form1_Base& f) -> WWindow* { return f.label_abzug; },
                  QRect(638, 33, 180, 49)}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, LabelsSizeThemselvesToTheirTextAtTheirTemplatePosition) {
    ASSERT_EQ(platform::ScreenLogicalDpi(), 96);
    // One line: as large as its text. 60 * 1.5 = 90; 270 * 1.625 = 438.75 -> 439.
    QWidget* heading = Window().label_1->EnsureWidget();
    // Auto-sized labels keep their template position and take their size hint as size.
    EXPECT_EQ(heading->pos(), QPoint(90, 439));
    EXPECT_EQ(heading->size(), heading->sizeHint());
    QWidget* question = Window().label_7->EnsureWidget();
    EXPECT_EQ(question->pos(), QPoint(90, 268)) << "165 * 1.625 = 268.125";
    EXPECT_EQ(question->size(), question->sizeHint());

    // A wrapping label keeps its template rectangle (172 x 16 du = 258 x 26 px), and the dialog
    // font fits its text into the template's two lines of 13 pixels.
    auto* wrapping = static_cast<QLabel*>(Window().label_n_a_allg->EnsureWidget());
    EXPECT_TRUE(wrapping->wordWrap());
    const WRect fitted = Window().label_n_a_allg->GetRectangle(); // its panel is hidden
    EXPECT_EQ(fitted.width, 258);
    EXPECT_EQ(fitted.height, 26);
    // At the template width of 258 the text needs exactly two 13-pixel lines; label_7 below must
    // not wrap at all.
    EXPECT_EQ(wrapping->heightForWidth(258), 26) << "two lines";
    EXPECT_FALSE(static_cast<QLabel*>(Window().label_7->EnsureWidget())->wordWrap());
}

// The font is given in the table's text form, seen here as size, family and an optional ".Bold".
struct FontCase {
    const char* name;
    std::function<WWindow*(__Form1_Base&)> control;
    const char* font;
};

class ControlFonts : public MainWindowTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(ControlFonts, AreTheTablesFonts) {
    const FontCase& c = GetParam();
    // The expected font is WFont's screen conversion of the same text. Only family, pixel size and
    // boldness are compared.
    const QFont expected = WFont(c.font).ScreenFont();
    const QFont actual = c.control(Window())->EnsureWidget()->font();
    EXPECT_EQ(actual.family(), expected.family());
    EXPECT_EQ(actual.pixelSize(), expected.pixelSize());
    EXPECT_EQ(actual.bold(), expected.bold());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlFonts,
    ::testing::Values(
        FontCase{"Heading", [](__Form1_Base& f) -> WWindow* { return f.label_1; }, "16.Arial.Bold"},
        FontCase{"HeaderBox", [](__Form1_Base& f) -> WWindow* { return f.textb_schiri; }, "10.Arial"},
        FontCase{"SaveButton", [](__Form1_Base& f) -> WWindow* { return f.cb_ok_neuesTurnier; },
                 "12.Arial.Bold"},
        FontCase{"ZweiIsNotArial", [](__Form1_Base& f) -> WWindow* { return f.label_auss_z; },
                 "10.MS Sans Serif"},
        FontCase{"TeamCountBoxUsesTheFormFont",
                 [](__Form1_Base& f) -> WWindow* { return f.textb_anzMannsch; }, "8.MS Sans Serif"},
        FontCase{"FinalResultText", [](__Form1_Base& f) -> WWindow* { return f.richtext_endergebnis; },
                 "10.Courier New"},
        FontCase{"ModeBuffer", [](__Form1_Base& f) -> WWindow* { return f.Richtextbox_Haupt_Modus; },
                 "2.MS Sans Serif"}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TabWalksTheHeaderBoxesTheTeamCountSaveAndTheModeBoxesInIdOrder) {
    FocusOn(Window().textb_ausrichter);
    // Thirteen Tab presses from textb_ausrichter visit twelve other controls and come back to it,
    // so the list is the whole cycle.
    const std::vector<std::string> expected{
        "textb_turniername",  "textb_datum",   "textb_wettkampfleiter", "textb_schiri",  "textb_anzMannsch",
        "cb_ok_neuesTurnier", "checkb_auss_n", "checkb_V_R_j",          "checkb_auss_z", "checkb_V_R_n",
        "checkb_dr_j",        "checkb_dr_n",   "textb_ausrichter",
    };
    std::vector<std::string> walked;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(walked, expected) << "the team-count box follows the referee's box";

    // Shift+Backtab from textb_ausrichter must step back across the wrap to checkb_dr_n, the last
    // control before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("checkb_dr_n"));
    EXPECT_TRUE(Window().textb_ausrichter->GetText().IsEmpty()) << "Tab is not typed into a box";
}

TEST_F(MainWindowTest, TheTeamCountBoxTakesTheFocusByMouse) {
    FocusOn(Window().textb_ausrichter);
    // After the click the box must hold the focus, and Tab must move on from it to Speichern.
    QTest::mouseClick(Window().textb_anzMannsch->GetWidget(), Qt::LeftButton);
    EXPECT_TRUE(Window().textb_anzMannsch->HasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("cb_ok_neuesTurnier"))
        << "the header's chain goes on to Speichern";
}

struct ToolTipCase {
    const char* name;
    std::function<WWindow*(__Form1_Base&)> control;
    // An empty string expects a control with no tool tip.
    const char* toolTip;
};

class ToolTips : public MainWindowTest, public ::testing::WithParamInterface<ToolTipCase> {};

TEST_P(ToolTips, AreExactlyTheTablesTexts) {
    const ToolTipCase& c = GetParam();
    // The comparison is exact, so spacing such as the double blank in the relegation text is part
    // of what is expected.
    EXPECT_EQ(c.control(Window())->GetToolTip(), c.toolTip);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToolTips,
    ::testing::Values(
        ToolTipCase{
            "Organiser", [](__Form1_Base& f) -> WWindow* { return f.textb_ausrichter; },
            "Geben Sie hier den Namen des ausrichtenden Vereins, bzw. Verbands ein. Nicht länger als 20 "
            "Zeichen!"},
        ToolTipCase{"RefereeWithItsTypo", [](__Form1_Base& f) -> WWindow* { return f.textb_schiri; },
                    "Hier können Sie den Namen des Schiedsrichters eingegen. Nicht länger als 20 Zeichen!"},
        ToolTipCase{"Grid", [](__Form1_Base& f) -> WWindow* { return f.grid_hauptfenster; },
                    "Zwischenergebnis"},
        ToolTipCase{
            "RelegationYesWithTwoBlanks", [](__Form1_Base& f) -> WWindow* { return f.checkbox_absteiger_ja; },
            "Hier klicken, wenn eine Trennlinie zur Kennzeichnung der Absteiger  gezogen werden soll."},
        ToolTipCase{"NonAppearanceOk", [](__Form1_Base& f) -> WWindow* { return f.cb_n_a_ok; },
                    "Bestätigen Sie durch Aklicken die Auswahl."},
        ToolTipCase{"SharedOk", [](__Form1_Base& f) -> WWindow* { return f.cb_ok_Bes; },
                    "Bestätigen Sie die Eingabe mit Anklicken des Ok-Buttons"},
        ToolTipCase{"WordOption", [](__Form1_Base& f) -> WWindow* { return f.optb_word; },
                    "Klicken Sie hier, wenn Sie das Ergebnis erst in ein von Ihnen erstelltes Word-Document "
                    "einfügen wollen."},
        ToolTipCase{"TeamCountBoxHasNone", [](__Form1_Base& f) -> WWindow* { return f.textb_anzMannsch; },
                    ""},
        ToolTipCase{"DateLabelHasNone", [](__Form1_Base& f) -> WWindow* { return f.label_4; }, ""},
        ToolTipCase{"EditorOptionHasNone", [](__Form1_Base& f) -> WWindow* { return f.optb_editor; }, ""},
        ToolTipCase{"CloseButtonHasNone", [](__Form1_Base& f) -> WWindow* { return f.cmdSchliessen; }, ""}),
    [](const ::testing::TestParamInfo<ToolTipCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TheStandingsGridAndTheResultTextAreSetUp) {
    auto* grid = qobject_cast<QTableView*>(Window().grid_hauptfenster->EnsureWidget());
    ASSERT_NE(grid, nullptr);
    // Columns of 85 and rows of 24 pixels, a 26-pixel column header, no row header, and no editing
    // through the view or the control.
    EXPECT_EQ(grid->horizontalHeader()->defaultSectionSize(), 85);
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 24);
    EXPECT_EQ(grid->horizontalHeader()->height(), 26);
    EXPECT_FALSE(grid->horizontalHeader()->isHidden());
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    EXPECT_TRUE(grid->showGrid());
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(Window().grid_hauptfenster->IsEditable());

    const QColor red(255, 0, 0);
    auto* result = static_cast<QTextEdit*>(Window().richtext_endergebnis->EnsureWidget());
    // Only the final result text is red. The tournament text must use another color, so a red
    // color set on every rich text fails.
    EXPECT_EQ(result->palette().color(QPalette::Text), red);
    EXPECT_NE(static_cast<QTextEdit*>(Window().Richtextbox_turnier->EnsureWidget())
                  ->palette()
                  .color(QPalette::Text),
              red);
}

TEST_F(MainWindowTest, DestroyingTheWindowNullsEveryPointerAndASecondCreateBuildsItAgain) {
    // Before destroying anything, the create handler must have filled every pointer.
    EXPECT_EQ(NullNames(OwnedPointers(Window())), std::vector<std::string>{})
        << "the create handler fills every pointer";

    ASSERT_TRUE(Window().Destroy());
    const std::vector<Owned> after = OwnedPointers(Window());
    // After Destroy every entry of the same walk must be null, so NullNames returns the whole
    // list.
    EXPECT_EQ(NullNames(after).size(), after.size()) << "the destroy handler nulls every pointer";
    EXPECT_FALSE(Window().IsCreated());
    EXPECT_EQ(Window().GetMenu(), nullptr);

    ReleaseMainWindow();
    // The new window must be the same Form1 object, rebuilt in place, with every pointer and
    // template widget filled again.
    ASSERT_EQ(CreateMainWindow(), &Window());
    EXPECT_EQ(NullNames(OwnedPointers(Window())), std::vector<std::string>{});
    EXPECT_EQ(TemplateWidgets().size(), TemplateControlIds().size());
    EXPECT_EQ(Window().GetMenu(), Window().menu_1);
    // The rebuilt form gets back its four tool bar buttons, the disqualification box's context
    // menu and the tool tips.
    EXPECT_EQ(Window().toolb_1->GetButtonCount(), 4);
    EXPECT_EQ(Window().textb_disk->GetPopupMenu(), Window().ID_Form1_popup_Disquali);
    EXPECT_EQ(
        Window().textb_turniername->GetToolTip(),
        "Geben Sie hier die Bezeichnung des Turniers unter dem gespeichert werden soll ein. Nicht länger als "
        "20 Zeichen!");
    // The window must be exposed before visibility is counted. 32 is the size of the start set
    // checked above, so the same controls show after rebuilding.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window().GetWidget()));
    EXPECT_EQ(VisibleControlNames().size(), 32u);
}

} // namespace
