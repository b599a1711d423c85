/*
 * Drives the main window's help menu and its context menus, and checks what reaches the help
 * layer. The fixture records message boxes and help requests. Each test compares what it takes
 * from that record with expected lists built from the form's controls. Menu items 1023 to 1025
 * either show fixed information boxes or open the contents window of the help file in the base
 * directory. Each context menu's Direkthilfe entry stamps its group's context number on every
 * control of the group and asks for that topic once per control.
 */
#include "MainWindowTest.h"

#include "platform/forms/WHelp.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WTextBox.h"
#include "tests/NamedCase.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

using mainwindow::HelpRequest;
using mainwindow::MainWindowTest;
using mainwindow::Shown;

// Command ids passed to ChooseMenuItem: 1023 opens the contents window, while 1024 and 1025 show
// the two information boxes tested below.
constexpr int kHelpItem = 1023;
constexpr int kHelpInfoItem = 1024;
constexpr int kInfoItem = 1025;

// Fixture shared by the help tests: it adds the expected help file path and a builder for expected
// request lists to the main window fixture.
class Help : public MainWindowTest {
  protected:
    // Built with a backslash after Base(). platform::HelpFile() must return exactly this string,
    // so both sides must use the same separator.
    std::string HelpFile() const { return Base() + "\\Hilfe_4.hlp"; }

    // Makes one request per control, in the given order, all with the same context number. The
    // result is compared for equality with the recorded requests, so each control must be asked
    // once and in this order.
    static std::vector<HelpRequest> Requests(const std::vector<WWindow*>& controls, int contextId) {
        std::vector<HelpRequest> requests;
        for (WWindow* control : controls)
            requests.push_back({control, contextId});
        return requests;
    }
};

// One information box: the test name, the menu command id, and the caption and text the box must
// show word for word.
struct InfoCase {
    const char* name;
    int item;
    const char* caption;
    const char* text;
};

class InfoBoxes : public Help, public ::testing::WithParamInterface<InfoCase> {};

// Ok is set as the answer before the item that opens the box is chosen. Exactly one message is
// expected, with the information icon and a lone Ok button, and no help request may be made.
TEST_P(InfoBoxes, ShowTheirTextAsItStands) {
    const InfoCase& c = GetParam();
    AnswerOk();
    ChooseMenuItem(c.item);
    EXPECT_EQ(TakeMessages(), (std::vector<Shown>{{c.caption, c.text, platform::MessageIcon::Information,
                                                   platform::MessageButtons::Ok}}));
    EXPECT_TRUE(TakeHelpRequests().empty());
}

// The texts keep their leading blank, their blank lines and the breaks inside sentences, since the
// whole string is compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoBoxes,
    ::testing::Values(
        InfoCase{
            "InfoZurHilfe", kHelpInfoItem, "Herstellerinformation für die Hilfe:",
            " \n\nDie Hilfe für dieses Programm wurde als eine .hhp-Datei erstellt\nMicrosoft unterstützt ab "
            "Windows 7 das Öffnen von .hhp-Dateien nicht mehr.\n\nDamit Sie trotzdem die Hilfe nutzen können "
            "sind zwei zip-Dateien für \nWindows 7 bzw. Windows 10 begefügt.\n\nEntpacken Sie dazu die "
            "benötigten Dateien und laden die entsprechende Anwendung\nmit der winhlp32.exe\n\n"},
        InfoCase{
            "Info", kInfoItem, "Herstellerinformation",
            " \n\nDies ist ein Programm für die Auswertung eines Turniers auf sieben\nBahnen mit bis zu "
            "fünfzehn Mannschaften, Einfach- oder Rückrunde\n\nBei sechs,acht, zehn, zwölf oder vierzehn "
            "Teilnehmern zusätzlich \nwahlweise mit keinem oder zwei Aussetzern."}),
    [](const ::testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

// The first assertion makes sure no contents window is left over, so the window found afterwards
// is the one this menu item opened; its helpText box must start with the contents heading.
TEST_F(Help, HilfeOpensTheContentsOfTheHelpFileInTheBaseDirectory) {
    ASSERT_EQ(platform::HelpContentsWindow(), nullptr);
    ChooseMenuItem(kHelpItem);

    EXPECT_EQ(platform::HelpFile(), HelpFile());
    QWidget* window = platform::HelpContentsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto* text = window->findChild<QPlainTextEdit*>("helpText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().startsWith("Hilfe zum Stockturnier\n"))
        << text->toPlainText().toStdString();
    EXPECT_TRUE(TakeMessages().empty());
}

// A QPointer is held because Escape may delete the window rather than hide it; isNull then reports
// the deletion instead of leaving a dangling pointer. Waiting until the window is active makes the
// key reach it. Afterwards Hilfe must give a visible contents window again.
TEST_F(Help, EscapeClosesTheHelpWindowAndTheNextHilfeOpensItAgain) {
    ChooseMenuItem(kHelpItem);
    QPointer<QWidget> window = platform::HelpContentsWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* text = window->findChild<QPlainTextEdit*>("helpText");
    ASSERT_NE(text, nullptr);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull() || !window->isVisible(); }, 2000));
    EXPECT_TRUE(Window().IsVisible()) << "only the help window closes";

    ChooseMenuItem(kHelpItem);
    ASSERT_NE(platform::HelpContentsWindow(), nullptr);
    EXPECT_TRUE(platform::HelpContentsWindow()->isVisible());
    EXPECT_TRUE(TakeMessages().empty());
}

// Members are reached through functions taking the form, since they exist only once the window is
// built. The controls function lists the group in the order its requests are expected.
struct ContextCase {
    const char* name;
    std::function<WMenuItem*(Form1&)> item;
    int contextId;
    std::function<std::vector<WWindow*>(Form1&)> controls;
};

class ContextHelp : public Help, public ::testing::WithParamInterface<ContextCase> {};

// After Direkthilfe each control must carry the group's number, and the requests must equal
// Requests. A control missing from the case, an extra one or a repeated request all fail.
TEST_P(ContextHelp, NumbersEveryControlOfTheGroupAndAsksForItsTopicOncePerControl) {
    const ContextCase& c = GetParam();
    Form1& f = Window();
    const std::vector<WWindow*> controls = c.controls(f);
    ChooseDirekthilfe(c.item(f));

    EXPECT_EQ(TakeHelpRequests(), Requests(controls, c.contextId));
    for (WWindow* control : controls)
        EXPECT_EQ(control->GetHelpContextID(), c.contextId) << control->GetName().Std();
    EXPECT_EQ(platform::HelpFile(), HelpFile());
    EXPECT_TRUE(TakeMessages().empty());
}

// The context numbers here are the ones the help file must hold as topics: 8, 20 to 33 and 54 to
// 58. Larger groups, such as Nichtantreten with nine controls including its labels, ask once per
// control.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContextHelp,
    ::testing::Values(
        ContextCase{"Modus", [](Form1& f) { return f.ID_Form1_popup_Modus_item; }, 8,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.textb_anzMannsch, f.checkb_V_R_j, f.checkb_V_R_n,
                                                     f.checkb_dr_j,      f.checkb_dr_n,  f.checkb_auss_n,
                                                     f.checkb_auss_z};
                    }},
        ContextCase{"Eingaben", [](Form1& f) { return f.ID_Form1_popup_Eingaben_item; }, 20,
                    [](Form1& f) { return std::vector<WWindow*>{f.textb_ausrichter}; }},
        ContextCase{"Turniername", [](Form1& f) { return f.ID_Form1_popup_turniern_item; }, 21,
                    [](Form1& f) { return std::vector<WWindow*>{f.textb_turniername}; }},
        ContextCase{"Datum", [](Form1& f) { return f.ID_Form1_popup_datum_item; }, 22,
                    [](Form1& f) { return std::vector<WWindow*>{f.textb_datum}; }},
        ContextCase{"Wettkampfleiter", [](Form1& f) { return f.ID_Form1_popup_wettk_item; }, 23,
                    [](Form1& f) { return std::vector<WWindow*>{f.textb_wettkampfleiter}; }},
        ContextCase{"Schiedsrichter", [](Form1& f) { return f.ID_Form1_popup_schiri_item; }, 24,
                    [](Form1& f) { return std::vector<WWindow*>{f.textb_schiri}; }},
        ContextCase{"Speichern", [](Form1& f) { return f.ID_Form1_popup_speichern_item; }, 25,
                    [](Form1& f) { return std::vector<WWindow*>{f.cb_ok_neuesTurnier}; }},
        ContextCase{"Zwischenergebnis", [](Form1& f) { return f.ID_Form1_popup_Zwisch_item; }, 26,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.listbox_haupt, f.grid_hauptfenster};
                    }},
        ContextCase{"Mannschaftsmitglieder", [](Form1& f) { return f.ID_Form1_popup_Ausdruck_1_item; }, 27,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.checkbox_mannen_ja, f.checkbox_mannen_nein,
                                                     f.textb_anzahl_mannen};
                    }},
        ContextCase{"Aufsteiger", [](Form1& f) { return f.ID_Form1_popup_aufsteiger_item; }, 28,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.checkbox_aufsteiger_ja, f.checkbox_aufsteiger_nein,
                                                     f.textb_anzahl_aufsteiger};
                    }},
        ContextCase{"Absteiger", [](Form1& f) { return f.ID_Form1_popup_absteiger_item; }, 29,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.checkbox_absteiger_ja, f.checkbox_absteiger_nein,
                                                     f.textb_anzahl_absteiger};
                    }},
        ContextCase{"AusdruckOk", [](Form1& f) { return f.ID_Form1_popup_button_ausdr_item; }, 30,
                    [](Form1& f) { return std::vector<WWindow*>{f.cb_ok_Ausdruck}; }},
        ContextCase{"DruckOhne", [](Form1& f) { return f.ID_Form1_popup_druck_ohne_item; }, 31,
                    [](Form1& f) { return std::vector<WWindow*>{f.optb_ohne}; }},
        ContextCase{"DruckWord", [](Form1& f) { return f.ID_Form1_popup_druck_word_item; }, 32,
                    [](Form1& f) { return std::vector<WWindow*>{f.optb_word}; }},
        ContextCase{"Drucken", [](Form1& f) { return f.ID_Form1_popup_Ausdruck_2_item; }, 33,
                    [](Form1& f) { return std::vector<WWindow*>{f.cb_drucken}; }},
        ContextCase{"Besonderheiten", [](Form1& f) { return f.ID_Form1_popup_Besonderheiten_item; }, 54,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.cb_ok_Bes, f.cb_abbr_Bes};
                    }},
        ContextCase{"Nichtantreten", [](Form1& f) { return f.ID_Form1_popup_Nichtantreten_item; }, 55,
                    [](Form1& f) {
                        return std::vector<WWindow*>{
                            f.cb_n_a_ok,        f.textb_n_a,         f.checkb_n_a_einzeln,
                            f.checkb_n_a_alles, f.checkb_n_a_neu,    f.label_n_a_allg,
                            f.label_n_a_alles,  f.label_n_a_einzeln, f.label_n_a_neu};
                    }},
        ContextCase{"Disqualifikation", [](Form1& f) { return f.ID_Form1_popup_Disquali_item; }, 56,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.textb_disk, f.label_disk};
                    }},
        ContextCase{"Abbruch", [](Form1& f) { return f.ID_Form1_popup_Abbruch_item; }, 57,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.textb_abbruch, f.label_abbruch};
                    }},
        ContextCase{"Abzug", [](Form1& f) { return f.ID_Form1_popup_Abzug_item; }, 58,
                    [](Form1& f) {
                        return std::vector<WWindow*>{f.textb_abzMannsch, f.label_abzug, f.textb_abzPkte,
                                                     f.label_abzPkte};
                    }}),
    [](const ::testing::TestParamInfo<ContextCase>& info) { return std::string(info.param.name); });

TEST_F(Help, ARightClickOnTheWindowBackgroundOpensTheModeMenuWhoseHelpAsksSevenTimesForTopic8) {
    Form1& f = Window();
    QWidget* client = f.ClientWidget();
    // A point 8 pixels in from the left and bottom edges of the client area.
    const QPoint background(8, client->height() - 8);
    // With no child there, the right click lands on the client widget itself and opens the mode
    // menu. Its Direkthilfe then asks seven times, once per mode control.
    ASSERT_EQ(client->childAt(background), nullptr) << "no control lies there";

    guitest::ChooseContextHelp(client, f.ID_Form1_popup_Modus, "Direkthilfe", background);

    EXPECT_EQ(TakeHelpRequests(), Requests({f.textb_anzMannsch, f.checkb_V_R_j, f.checkb_V_R_n, f.checkb_dr_j,
                                            f.checkb_dr_n, f.checkb_auss_n, f.checkb_auss_z},
                                           8));
}

TEST_F(Help, ARightClickOnTheDisqualificationBoxOpensItsPanelsMenu) {
    Form1& f = Window();
    ChooseMenuItem(1019);
    // The right click on the disqualification box must open ID_Form1_popup_Disquali, whose help
    // covers the box and its label with topic 56.
    guitest::ChooseContextHelp(f.textb_disk->GetWidget(), f.ID_Form1_popup_Disquali);

    EXPECT_EQ(TakeHelpRequests(), Requests({f.textb_disk, f.label_disk}, 56));
}

TEST_F(Help, ThePopUpShowsTheTopicOfTheHelpFile) {
    // Without a recorder the request reaches the help layer's own pop-up.
    platform::SetHelpPopupHandler(nullptr);
    Form1& f = Window();
    ChooseDirekthilfe(f.ID_Form1_popup_turniern_item);

    // The pop-up must be visible, with a label named helpText that starts with Turniername, the
    // heading of topic 21.
    QWidget* popup = platform::HelpPopupWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    auto* text = popup->findChild<QLabel*>("helpText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith("Turniername\n")) << text->text().toStdString();
}

TEST_F(Help, TheTwoFurtherContextMenuHandlersLeaveTheEventToTheLibrary) {
    Form1& f = Window();
    // Both handlers are called directly with a null event; false means they leave it unhandled.
    // Neither may show a message or ask for help.
    EXPECT_FALSE(f.ID_Form1_popup_Ausdruck_1_InitPopupMenu(f.ID_Form1_popup_Ausdruck_1, nullptr));
    EXPECT_FALSE(f.ID_Form1_popup_Zwisch_Select(f.ID_Form1_popup_Zwisch, nullptr));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_TRUE(TakeHelpRequests().empty());
}

} // namespace
