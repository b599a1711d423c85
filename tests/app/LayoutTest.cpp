#include "MainWindowTest.h"

#include "app/Program.h"
#include "platform/forms/DialogUnits.h"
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
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

using MainWindowTest = mainwindow::ProgramStartTest;

// Every pointer the generated base owns, in declaration order.
std::vector<const void*> OwnedPointers(const __Form1_Base& f) {
    return {
        f.label_1,
        f.toolb_1,
        f.toolbarData,
        f.textb_ausrichter,
        f.label_2,
        f.textb_turniername,
        f.label_5,
        f.textb_datum,
        f.label_4,
        f.textb_wettkampfleiter,
        f.label_6,
        f.textb_schiri,
        f.label_3,
        f.cb_ok_neuesTurnier,
        f.Richtextbox_Haupt_Modus,
        f.form4,
        f.Richtextbox_turnier,
        f.openFileDialog,
        f.form3,
        f.form5,
        f.printDialog,
        f.grid_hauptfenster,
        f.richtext_endergebnis,
        f.frame_ausdruck,
        f.label_ausdruck,
        f.label_Mannen,
        f.label_mannen_ja,
        f.checkbox_mannen_ja,
        f.label_mannen_nein,
        f.checkbox_mannen_nein,
        f.label_anzahl_mannen,
        f.textb_anzahl_mannen,
        f.label_linie_aufsteiger,
        f.label_aufsteiger_ja,
        f.checkbox_aufsteiger_ja,
        f.label_aufsteiger_nein,
        f.checkbox_aufsteiger_nein,
        f.label_anzahl_aufsteiger,
        f.textb_anzahl_aufsteiger,
        f.label_linie_absteiger,
        f.label_absteiger_ja,
        f.checkbox_absteiger_ja,
        f.label_absteiger_nein,
        f.checkbox_absteiger_nein,
        f.label_anzahl_absteiger,
        f.textb_anzahl_absteiger,
        f.cb_ok_Ausdruck,
        f.frame_drucken,
        f.label_drucken,
        f.label_ohneBearbeitung,
        f.label_wordBearbeitung,
        f.label_editorBearbeitung,
        f.optb_ohne,
        f.optb_word,
        f.optb_editor,
        f.cb_drucken,
        f.listbox_haupt,
        f.label_7,
        f.textb_anzMannsch,
        f.label_8,
        f.label_9,
        f.label_10,
        f.groupb_2,
        f.label_drehen,
        f.label_dr_n,
        f.label_dr_j,
        f.rahmen_rueck,
        f.label_auss,
        f.rahmen_auss,
        f.label_auss_n,
        f.label_auss_z,
        f.checkb_auss_n,
        f.checkb_V_R_j,
        f.checkb_auss_z,
        f.checkb_V_R_n,
        f.checkb_dr_j,
        f.checkb_dr_n,
        f.label_n_a_allg,
        f.label_n_a_neu,
        f.label_n_a_alles,
        f.label_n_a_einzeln,
        f.checkb_n_a_neu,
        f.checkb_n_a_alles,
        f.checkb_n_a_einzeln,
        f.cb_n_a_ok,
        f.rahmen_n_a,
        f.label_n_a,
        f.textb_n_a,
        f.label_disk,
        f.textb_disk,
        f.label_abbruch,
        f.textb_abbruch,
        f.cb_abbr_Bes,
        f.cb_ok_Bes,
        f.label_abzug,
        f.label_abzMannsch,
        f.label_abzPkte,
        f.textb_abzMannsch,
        f.textb_abzPkte,
        f.cmdSchliessen,
        f.menu_1,
        f.menu_datei,
        f.menu_ausgeben,
        f.menu_ergebnisse,
        f.menu_mannschaften,
        f.menu_besonderheiten,
        f.menu_fragezeichen,
        f.menu_entwickeln,
        f.menu_neuesTurnier,
        f.menu_turnierOeffnen,
        f.menu_speichern,
        f.menu_beenden,
        f.menu_wertungskartenDrucken,
        f.menu_kehrkartenDrucken,
        f.menu_zwischenergebnisseDrucken,
        f.menu_siegerlisteAusgeben,
        f.menu_ergebnisseEingebenUndAendern,
        f.menu_mannschaftenEingebenUndAendern,
        f.menu_nichtantretenEinerMannschaft,
        f.menu_disqualifikation,
        f.menu_turnierabbruch,
        f.menu_nachtraeglicherPunkteabzug,
        f.menu_hilfe,
        f.menu_infoZurHilfe,
        f.menu_info,
        f.menu_modusEntwickeln,
        f.menu_vorlageEntwickeln,
        f.ID_Form1_popup_speichern,
        f.ID_Form1_popup_speichern_item,
        f.ID_Form1_popup_Eingaben,
        f.ID_Form1_popup_Eingaben_item,
        f.ID_Form1_popup_Modus,
        f.ID_Form1_popup_Modus_item,
        f.ID_Form1_popup_Ausdruck_1,
        f.ID_Form1_popup_Ausdruck_1_item,
        f.ID_Form1_popup_Ausdruck_2,
        f.ID_Form1_popup_Ausdruck_2_item,
        f.ID_Form1_popup_Zwisch,
        f.ID_Form1_popup_Zwisch_item,
        f.ID_Form1_popup_turniern,
        f.ID_Form1_popup_turniern_item,
        f.ID_Form1_popup_datum,
        f.ID_Form1_popup_datum_item,
        f.ID_Form1_popup_wettk,
        f.ID_Form1_popup_wettk_item,
        f.ID_Form1_popup_schiri,
        f.ID_Form1_popup_schiri_item,
        f.ID_Form1_popup_aufsteiger,
        f.ID_Form1_popup_aufsteiger_item,
        f.ID_Form1_popup_absteiger,
        f.ID_Form1_popup_absteiger_item,
        f.ID_Form1_popup_button_ausdr,
        f.ID_Form1_popup_button_ausdr_item,
        f.ID_Form1_popup_druck_ohne,
        f.ID_Form1_popup_druck_ohne_item,
        f.ID_Form1_popup_druck_word,
        f.ID_Form1_popup_druck_word_item,
        f.ID_Form1_popup_Besonderheiten,
        f.ID_Form1_popup_Besonderheiten_item,
        f.ID_Form1_popup_Nichtantreten,
        f.ID_Form1_popup_Nichtantreten_item,
        f.ID_Form1_popup_Disquali,
        f.ID_Form1_popup_Disquali_item,
        f.ID_Form1_popup_Abbruch,
        f.ID_Form1_popup_Abbruch_item,
        f.ID_Form1_popup_Abzug,
        f.ID_Form1_popup_Abzug_item,
    };
}

TEST_F(MainWindowTest, AtStartOnlyTheHeaderAndModeBlocksAreShown) {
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
    EXPECT_EQ(TemplateWidgets().size(), 93u) << "every control of the template";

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
    EXPECT_LE(bar->mapTo(window, QPoint(0, bar->height())).y(), toolbar->mapTo(window, QPoint(0, 0)).y());
    EXPECT_LE(toolbarBottom, Window().ClientWidget()->mapTo(window, QPoint(0, 0)).y())
        << "menu bar, tool bar, then the client area";
}

TEST_F(MainWindowTest, OnlyTheEditorOptionAndItsLabelStartDisabled) {
    std::set<std::string> disabled;
    for (QWidget* widget : TemplateWidgets())
        if (!widget->isEnabled())
            disabled.insert(widget->objectName().toStdString());
    EXPECT_EQ(disabled, (std::set<std::string>{"label_editorBearbeitung", "optb_editor"}));
}

TEST_F(MainWindowTest, EveryCheckBoxStartsUncheckedAndNoButtonIsTheDefault) {
    int checkBoxes = 0;
    int buttons = 0;
    for (QWidget* widget : TemplateWidgets()) {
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
    EXPECT_EQ(wrapping->heightForWidth(258), 26) << "two lines";
    EXPECT_FALSE(static_cast<QLabel*>(Window().label_7->EnsureWidget())->wordWrap());
}

struct FontCase {
    const char* name;
    std::function<WWindow*(__Form1_Base&)> control;
    const char* font;
};

class ControlFonts : public MainWindowTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(ControlFonts, AreTheTablesFonts) {
    const FontCase& c = GetParam();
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

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("checkb_dr_n"));
    EXPECT_TRUE(Window().textb_ausrichter->GetText().IsEmpty()) << "Tab is not typed into a box";
}

TEST_F(MainWindowTest, TheTeamCountBoxTakesTheFocusByMouse) {
    FocusOn(Window().textb_ausrichter);
    QTest::mouseClick(Window().textb_anzMannsch->GetWidget(), Qt::LeftButton);
    EXPECT_TRUE(Window().textb_anzMannsch->HasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("cb_ok_neuesTurnier"))
        << "the header's chain goes on to Speichern";
}

struct ToolTipCase {
    const char* name;
    std::function<WWindow*(__Form1_Base&)> control;
    const char* toolTip;
};

class ToolTips : public MainWindowTest, public ::testing::WithParamInterface<ToolTipCase> {};

TEST_P(ToolTips, AreExactlyTheTablesTexts) {
    const ToolTipCase& c = GetParam();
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
    EXPECT_EQ(result->palette().color(QPalette::Text), red);
    EXPECT_NE(static_cast<QTextEdit*>(Window().Richtextbox_turnier->EnsureWidget())
                  ->palette()
                  .color(QPalette::Text),
              red);
}

TEST_F(MainWindowTest, DestroyingTheWindowNullsEveryPointerAndASecondCreateBuildsItAgain) {
    const std::vector<const void*> before = OwnedPointers(Window());
    EXPECT_EQ(std::count(before.begin(), before.end(), nullptr), 0)
        << "the create handler fills every pointer";
    EXPECT_EQ(before.size(), 167u);

    ASSERT_TRUE(Window().Destroy());
    const std::vector<const void*> after = OwnedPointers(Window());
    EXPECT_EQ(std::count(after.begin(), after.end(), nullptr), static_cast<long>(after.size()));
    EXPECT_FALSE(Window().IsCreated());
    EXPECT_EQ(Window().GetMenu(), nullptr);

    ReleaseMainWindow();
    ASSERT_EQ(CreateMainWindow(), &Window());
    const std::vector<const void*> again = OwnedPointers(Window());
    EXPECT_EQ(std::count(again.begin(), again.end(), nullptr), 0);
    EXPECT_EQ(TemplateWidgets().size(), 93u);
    EXPECT_EQ(Window().GetMenu(), Window().menu_1);
    EXPECT_EQ(Window().toolb_1->GetButtonCount(), 4);
    EXPECT_EQ(Window().textb_disk->GetPopupMenu(), Window().ID_Form1_popup_Disquali);
    EXPECT_EQ(
        Window().textb_turniername->GetToolTip(),
        "Geben Sie hier die Bezeichnung des Turniers unter dem gespeichert werden soll ein. Nicht länger als "
        "20 Zeichen!");
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window().GetWidget()));
    EXPECT_EQ(VisibleControlNames().size(), 32u);
}

} // namespace
