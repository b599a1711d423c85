#include "platform/forms/WMessageBox.h"
#include "DialogTestSupport.h"
#include "tests/NamedCase.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using testsupport::PrintTo;

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ScriptedAutomation;
using testing::ElementsAre;

TEST(MessageBoxScript, RecordsCaptionTextIconAndButtonsInOrderAndShowsNothing) {
    dialogtest::EnsureApplication();
    ScriptedAutomation script;
    script.messageAnswers = {MessageAnswer::Ok, MessageAnswer::No, MessageAnswer::Ok};
    EXPECT_EQ(WMessageBox::Message("Turniername",
                                   "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen"),
              MessageAnswer::Ok);
    EXPECT_EQ(WMessageBox::Message("Speichern", "Wollen Sie das Turnier speichern?", MessageIcon::Question,
                                   MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_EQ(WMessageBox::Info("Herstellerinformation", " \n\nDies ist ein Programm"), MessageAnswer::Ok);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ASSERT_EQ(script.shownMessages.size(), 3u);
    const auto& warning = script.shownMessages[0];
    EXPECT_EQ(warning.caption, "Turniername");
    EXPECT_EQ(warning.text, "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen");
    EXPECT_EQ(warning.icon, MessageIcon::Exclamation);
    EXPECT_EQ(warning.buttons, MessageButtons::Ok);
    EXPECT_EQ(script.shownMessages[1].icon, MessageIcon::Question);
    EXPECT_EQ(script.shownMessages[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(script.shownMessages[2].caption, "Herstellerinformation");
    EXPECT_EQ(script.shownMessages[2].text, " \n\nDies ist ein Programm");
    EXPECT_EQ(script.shownMessages[2].icon, MessageIcon::Information);
    EXPECT_EQ(script.shownMessages[2].buttons, MessageButtons::Ok);
}

TEST(MessageBoxScript, PlaceholdersInTheTextAreShownLiterally) {
    ScriptedAutomation script;
    script.messageAnswers = {MessageAnswer::Ok, MessageAnswer::Ok};
    WMessageBox::Message("%s", "Verein %s %n %d 100%");
    WMessageBox::Info("Info", "%n%n%s");
    ASSERT_EQ(script.shownMessages.size(), 2u);
    EXPECT_EQ(script.shownMessages[0].caption, "%s");
    EXPECT_EQ(script.shownMessages[0].text, "Verein %s %n %d 100%");
    EXPECT_EQ(script.shownMessages[1].text, "%n%n%s");
}

TEST(MessageBoxScript, FormattedMessageFormatsTheProgramFormatAndLeavesArgumentsAlone) {
    ScriptedAutomation script;
    script.messageAnswers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok};
    WMessageBox::FormattedMessage("Fehlende Mannschaft ", MessageIcon::Exclamation, MessageButtons::Ok,
                                  "Kein Vereinsname eingegeben bei Startnummer: %2d", 3);
    WMessageBox::FormattedMessage("Fehler Anzahl Mannschaften", MessageIcon::Exclamation, MessageButtons::Ok,
                                  "Sie können Auswertungen nur bis zu%2d Mannschaften machen", 15);
    const std::string userText = "Verein %s%n";
    WMessageBox::FormattedMessage("Verein", MessageIcon::Information, MessageButtons::Ok, "Name: %s",
                                  userText.c_str());
    ASSERT_EQ(script.shownMessages.size(), 3u);
    EXPECT_EQ(script.shownMessages[0].text, "Kein Vereinsname eingegeben bei Startnummer:  3");
    EXPECT_EQ(script.shownMessages[0].caption, "Fehlende Mannschaft ");
    EXPECT_EQ(script.shownMessages[1].text, "Sie können Auswertungen nur bis zu15 Mannschaften machen");
    EXPECT_EQ(script.shownMessages[2].text, "Name: Verein %s%n");
    EXPECT_EQ(script.shownMessages[2].icon, MessageIcon::Information);
}

// What the real box showed.
struct SeenBox {
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    std::vector<std::string> buttons;
};

SeenBox Inspect(QMessageBox* box) {
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.icon = box->icon();
    seen.modality = box->windowModality();
    for (QAbstractButton* button : box->buttons())
        seen.buttons.push_back(button->text().toStdString());
    return seen;
}

QAbstractButton* ButtonWithText(QMessageBox* box, const char* text) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == QString::fromUtf8(text))
            return button;
    return nullptr;
}

struct RealBoxCase {
    const char* name;
    MessageButtons buttons;
    MessageIcon icon;
    std::vector<std::string> expectedButtons;
    QMessageBox::Icon expectedIcon;
    const char* press;
    MessageAnswer expectedAnswer;
};

class RealMessageBox : public testing::TestWithParam<RealBoxCase> {
  protected:
    static void SetUpTestSuite() { dialogtest::EnsureApplication(); }
};

TEST_P(RealMessageBox, ShowsGermanButtonsAndTheIconAndReturnsThePressedButton) {
    const RealBoxCase& c = GetParam();
    ASSERT_EQ(platform::GetAutomationScript(), nullptr);
    SeenBox seen;
    MessageAnswer answer = MessageAnswer::Ok;
    const bool shown = dialogtest::WhileModal<QMessageBox>(
        [&] { answer = WMessageBox::Message("Überschrift", "Text mit Umlaut: ä", c.icon, c.buttons); },
        [&](QMessageBox* box) {
            seen = Inspect(box);
            if (QAbstractButton* button = ButtonWithText(box, c.press)) {
                button->click();
            } else {
                ADD_FAILURE() << "no button " << c.press;
                box->done(0);
            }
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(seen.title, QString::fromUtf8("Überschrift"));
    EXPECT_EQ(seen.text, QString::fromUtf8("Text mit Umlaut: ä"));
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.icon, c.expectedIcon);
    EXPECT_THAT(seen.buttons, testing::UnorderedElementsAreArray(c.expectedButtons));
    EXPECT_EQ(answer, c.expectedAnswer);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealMessageBox,
                         testing::Values(RealBoxCase{"WarningOk",
                                                     MessageButtons::Ok,
                                                     MessageIcon::Exclamation,
                                                     {"OK"},
                                                     QMessageBox::Warning,
                                                     "OK",
                                                     MessageAnswer::Ok},
                                         RealBoxCase{"QuestionYes",
                                                     MessageButtons::YesNo,
                                                     MessageIcon::Question,
                                                     {"&Ja", "&Nein"},
                                                     QMessageBox::Question,
                                                     "&Ja",
                                                     MessageAnswer::Yes},
                                         RealBoxCase{"QuestionNo",
                                                     MessageButtons::YesNo,
                                                     MessageIcon::Question,
                                                     {"&Ja", "&Nein"},
                                                     QMessageBox::Question,
                                                     "&Nein",
                                                     MessageAnswer::No},
                                         RealBoxCase{"ExitCancel",
                                                     MessageButtons::YesNoCancel,
                                                     MessageIcon::Question,
                                                     {"&Ja", "&Nein", "&Abbrechen"},
                                                     QMessageBox::Question,
                                                     "&Abbrechen",
                                                     MessageAnswer::Cancel},
                                         RealBoxCase{"OkCancel",
                                                     MessageButtons::OkCancel,
                                                     MessageIcon::Stop,
                                                     {"OK", "&Abbrechen"},
                                                     QMessageBox::Critical,
                                                     "&Abbrechen",
                                                     MessageAnswer::Cancel},
                                         RealBoxCase{"InformationOk",
                                                     MessageButtons::Ok,
                                                     MessageIcon::Information,
                                                     {"OK"},
                                                     QMessageBox::Information,
                                                     "OK",
                                                     MessageAnswer::Ok},
                                         RealBoxCase{"NoIcon",
                                                     MessageButtons::Ok,
                                                     MessageIcon::None,
                                                     {"OK"},
                                                     QMessageBox::NoIcon,
                                                     "OK",
                                                     MessageAnswer::Ok}),
                         [](const testing::TestParamInfo<RealBoxCase>& info) { return info.param.name; });

TEST(RealMessageBoxText, PlaceholdersAndMarkupAppearExactlyAsWritten) {
    dialogtest::EnsureApplication();
    SeenBox seen;
    const bool shown =
        dialogtest::WhileModal<QMessageBox>([&] { WMessageBox::Info("%s", "<b>fett</b> %s %n 100%"); },
                                            [&](QMessageBox* box) {
                                                seen = Inspect(box);
                                                box->button(QMessageBox::Ok)->click();
                                            });
    ASSERT_TRUE(shown);
    EXPECT_EQ(seen.title, QStringLiteral("%s"));
    EXPECT_EQ(seen.text, QStringLiteral("<b>fett</b> %s %n 100%"));
    EXPECT_EQ(seen.format, Qt::PlainText);
}

struct EscapeCase {
    const char* name;
    MessageButtons buttons;
    MessageAnswer expected;
};

class RealMessageBoxEscape : public testing::TestWithParam<EscapeCase> {
  protected:
    static void SetUpTestSuite() { dialogtest::EnsureApplication(); }
};

TEST_P(RealMessageBoxEscape, EscapeGivesCancelOrNoOrOk) {
    MessageAnswer answer = MessageAnswer::Yes;
    const bool shown = dialogtest::WhileModal<QMessageBox>(
        [&] { answer = WMessageBox::Message("Frage", "Weiter?", MessageIcon::Question, GetParam().buttons); },
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(answer, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealMessageBoxEscape,
                         testing::Values(EscapeCase{"YesNoGivesNo", MessageButtons::YesNo, MessageAnswer::No},
                                         EscapeCase{"YesNoCancelGivesCancel", MessageButtons::YesNoCancel,
                                                    MessageAnswer::Cancel},
                                         EscapeCase{"OkGivesOk", MessageButtons::Ok, MessageAnswer::Ok}),
                         [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

struct LetterCase {
    const char* name;
    MessageButtons buttons;
    Qt::Key key;
    MessageAnswer expected;
};

class RealMessageBoxLetter : public testing::TestWithParam<LetterCase> {
  protected:
    static void SetUpTestSuite() { dialogtest::EnsureApplication(); }
};

TEST_P(RealMessageBoxLetter, ThePlainMnemonicLetterAnswers) {
    const LetterCase& c = GetParam();
    MessageAnswer answer = MessageAnswer::Ok;
    const bool shown = dialogtest::WhileModal<QMessageBox>(
        [&] { answer = WMessageBox::Message("Frage", "Weiter?", MessageIcon::Question, c.buttons); },
        [&](QMessageBox* box) { QTest::keyClick(box, c.key); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(answer, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealMessageBoxLetter,
    testing::Values(
        LetterCase{"JGivesYes", MessageButtons::YesNo, Qt::Key_J, MessageAnswer::Yes},
        LetterCase{"NGivesNo", MessageButtons::YesNo, Qt::Key_N, MessageAnswer::No},
        LetterCase{"NGivesNoBesideCancel", MessageButtons::YesNoCancel, Qt::Key_N, MessageAnswer::No},
        LetterCase{"AGivesCancel", MessageButtons::YesNoCancel, Qt::Key_A, MessageAnswer::Cancel},
        LetterCase{"AGivesCancelBesideOk", MessageButtons::OkCancel, Qt::Key_A, MessageAnswer::Cancel}),
    [](const testing::TestParamInfo<LetterCase>& info) { return info.param.name; });

TEST(RealMessageBoxText, EnterPressesTheFirstButton) {
    dialogtest::EnsureApplication();
    MessageAnswer answer = MessageAnswer::No;
    const bool shown = dialogtest::WhileModal<QMessageBox>(
        [&] {
            answer = WMessageBox::Message("Frage", "Weiter?", MessageIcon::Question, MessageButtons::YesNo);
        },
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(answer, MessageAnswer::Yes);
}

struct CaptionCase {
    const char* name;
    std::string caption;
    const char* text;
};

class RealMessageBoxWidth : public testing::TestWithParam<CaptionCase> {
  protected:
    static void SetUpTestSuite() { dialogtest::EnsureApplication(); }
};

// A window manager sets the caption mostly in bold, centred in a bar with its icon and up to three
// buttons of some 24 pixels each at the sides; a narrower box gets its caption cut ("Zu ho…gabe").
// However wide the caption, the box asks for no more room than the screen has. Qt caps the box's
// own width whatever its layout asks, so the layout's request is what shows the limit.
TEST_P(RealMessageBoxWidth, TheBoxLeavesTheTitleBarRoomForTheWholeCaption) {
    const CaptionCase& c = GetParam();
    int width = 0;
    int screenWidth = 0;
    int askedWidth = 0;
    const bool shown =
        dialogtest::WhileModal<QMessageBox>([&] { WMessageBox::Message(c.caption, c.text); },
                                            [&](QMessageBox* box) {
                                                width = box->width();
                                                screenWidth = box->screen()->availableGeometry().width();
                                                askedWidth = box->layout()->totalMinimumSize().width();
                                                box->button(QMessageBox::Ok)->click();
                                            });
    ASSERT_TRUE(shown);
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(c.caption)) + 2 * 3 * 24;
    EXPECT_GE(width, std::min(needed, screenWidth));
    EXPECT_LE(width, screenWidth);
    EXPECT_LE(askedWidth, screenWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealMessageBoxWidth,
    testing::Values(CaptionCase{"ShortTextUnderLongerCaption", "Zu hohe Eingabe ", "Eingabe ist zu hoch"},
                    CaptionCase{"LongCaptionShortText", "Herstellerinformation für die Hilfe:", "Hilfe"},
                    CaptionCase{"EmptyText", "Ungültige Eingabe ", ""},
                    CaptionCase{"TextWiderThanCaption", "Drucken",
                                "Der Drucker oder die PDF-Datei konnte nicht geöffnet werden."},
                    CaptionCase{"CaptionWiderThanTheScreenStaysOnIt", std::string(400, 'W'), "Text"}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

} // namespace
