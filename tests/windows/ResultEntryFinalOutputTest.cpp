#include "LayoutCheck.h"
#include "ResultEntryTestSupport.h"
#include "TournamentDays.h"

#include "tests/GuiTestSupport.h"

#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace resulttest;
using platform::MessageAnswer;

const char* const kHeader = kSevenTeamFinalHeader;
const std::vector<std::string>& kRows = kSevenTeamFinalRows;
const char* const kHyphens = "------------------------------------------------------------------------";

const std::vector<std::string> kQuestions = {"Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?",
                                             "Trennlinie 'Aufsteiger' drucken?",
                                             "Trennlinie 'Absteiger' drucken?"};
const std::vector<std::pair<std::string, std::string>> kAskedAgain = {
    {"Endergebnis", "Wollen Sie das Endergebnis ausgeben"},
    {"Mannschaftsmitglieder", kQuestions[0]},
    {"Aufsteiger", kQuestions[1]},
    {"Absteiger", kQuestions[2]},
};

std::string RowsText(std::initializer_list<int> rows) {
    std::string text;
    for (int row : rows)
        text += kRows[static_cast<std::size_t>(row)] + "\n";
    return text;
}

class ResultEntryFinalOutput : public ResultEntryTest {
  protected:
    void PlayTheDay(const std::vector<MessageAnswer>& outputAnswers) {
        tournament.clubs = SevenClubs();
        WriteTournament(tournament);
        ASSERT_TRUE(Open());
        PlayDay(tournament.clubs, kSevenTeamDay, MessageAnswer::Yes, outputAnswers);
        ASSERT_EQ(MessageTexts(), ExpectedQuestionsWithFinalOutput(7));
        script->shownMessages.clear();
    }

    // Confirms the last round once more: the final-output questions come again.
    void ConfirmLastRoundAgain(const std::vector<MessageAnswer>& outputAnswers) {
        script->messageAnswers = {MessageAnswer::Yes};
        script->messageAnswers.insert(script->messageAnswers.end(), outputAnswers.begin(),
                                      outputAnswers.end());
        ClickOk();
        ExpectMessages(kAskedAgain);
    }

    void ChooseWordRoute() {
        QTest::mouseClick(form->optb_word->GetWidget(), Qt::LeftButton);
        script->messageAnswers = {MessageAnswer::Ok};
        QTest::mouseClick(form->cb_drucken->GetWidget(), Qt::LeftButton);
        ExpectMessages({{"Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein"}});
    }

    static bool Visible(WWindow* control) { return control->IsVisible(); }

    Tournament tournament;
};

TEST_F(ResultEntryFinalOutput, TheAnsweredOptionsShowTheirFieldsAndTheWordRouteCopiesTheWholeText) {
    PlayTheDay({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No});
    EXPECT_FALSE(Visible(form->grid_Ergebnisse));
    EXPECT_TRUE(Visible(form->frame_ausdruck));
    EXPECT_TRUE(Visible(form->cb_ok_Ausdruck));
    EXPECT_TRUE(Visible(form->label_anzahl_mannen));
    EXPECT_TRUE(Visible(form->textb_anzahl_mannen));
    EXPECT_TRUE(Visible(form->textb_anzahl_aufsteiger));
    EXPECT_FALSE(Visible(form->textb_anzahl_absteiger));
    EXPECT_FALSE(Visible(form->label_anzahl_absteiger));
    EXPECT_EQ(form->label_anzahl_mannen->GetText(),
              "Bis zu welchem Rang Ausdruck der Mannschaftsmitglieder?");

    Type(form->textb_anzahl_mannen, "3");
    Type(form->textb_anzahl_aufsteiger, "2");
    QTest::mouseClick(form->cb_ok_Ausdruck->GetWidget(), Qt::LeftButton);
    const std::string expected = std::string(kHeader) + "\n" + kRows[0] + "\nKapitän 1    \n" + kRows[1] +
                                 "\nKapitän 3    \n" + kHyphens + "\n" + kRows[2] + "\nKapitän 2    \n" +
                                 RowsText({3, 4, 5, 6}) + "\n";
    EXPECT_EQ(form->richtext_endergebnis->GetText().Std(), expected);
    for (WWindow* control : std::initializer_list<WWindow*>{
             form->frame_drucken, form->label_drucken, form->label_ohneBearbeitung,
             form->label_wordBearbeitung, form->optb_ohne, form->optb_word, form->cb_drucken})
        EXPECT_TRUE(Visible(control)) << control->GetName().Std();
    EXPECT_FALSE(Visible(form->optb_editor)) << "the third method is never shown here";
    EXPECT_FALSE(Visible(form->label_editorBearbeitung));
    EXPECT_TRUE(form->optb_ohne->HasFocus());

    // The editor route only copies here: no message, no text window.
    QGuiApplication::clipboard()->clear();
    form->ExportViaEditor();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    EXPECT_TRUE(script->shownMessages.empty());

    QGuiApplication::clipboard()->clear();
    ChooseWordRoute();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    EXPECT_TRUE(Visible(form->grid_Ergebnisse));
    EXPECT_FALSE(Visible(form->richtext_endergebnis));
    EXPECT_FALSE(Visible(form->frame_ausdruck));
    EXPECT_FALSE(Visible(form->frame_drucken));
    EXPECT_FALSE(Visible(form->cb_drucken));
    EXPECT_EQ(form->model.outputMethod, engine::OutputMethod::Word) << "a later ok repeats the method";
}

// This window gives the text no colours of its own, so under a dark desktop scheme it takes the
// scheme's text on the scheme's background and stays readable.
TEST_F(ResultEntryFinalOutput, UnderADarkSchemeTheTextFollowsTheScheme) {
    const layoutcheck::DarkScheme dark;
    PlayTheDay({MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});
    QTest::mouseClick(form->cb_ok_Ausdruck->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(Visible(form->richtext_endergebnis));
    EXPECT_TRUE(script->shownMessages.empty());
    const layoutcheck::PaintedText painted =
        layoutcheck::PaintedTextOf(form->richtext_endergebnis->GetWidget());
    const QPalette palette = form->richtext_endergebnis->GetWidget()->palette();
    EXPECT_EQ(painted.background, palette.color(QPalette::Base).rgb());
    EXPECT_EQ(painted.letters, palette.color(QPalette::Text).rgb());
    EXPECT_GE(painted.contrast, 7.0);
}

// The option panel with all three count fields, then the text with the method panel: every text can
// be read, no box lies over another or over a label's letters.
TEST_F(ResultEntryFinalOutput, EveryStateCanBeReadAndClicked) {
    PlayTheDay({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
    ASSERT_TRUE(Visible(form->textb_anzahl_absteiger));
    layoutcheck::SaveShot(form->GetWidget(), "Form3_FinalOutputOptions");
    EXPECT_THAT(layoutcheck::Problems(form->ClientWidget(), "FinalOutputOptions"), testing::IsEmpty());
    Type(form->textb_anzahl_mannen, "3");
    Type(form->textb_anzahl_aufsteiger, "2");
    Type(form->textb_anzahl_absteiger, "1");
    QTest::mouseClick(form->cb_ok_Ausdruck->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(Visible(form->richtext_endergebnis));
    layoutcheck::SaveShot(form->GetWidget(), "Form3_FinalOutputText");
    EXPECT_THAT(layoutcheck::Problems(form->ClientWidget(), "FinalOutputText"), testing::IsEmpty());
    EXPECT_TRUE(script->shownMessages.empty());
}

TEST_F(ResultEntryFinalOutput, AYesStaysOnAcrossOutputsAndAnEmptyCountGivesNoMemberLines) {
    PlayTheDay({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No});
    Type(form->textb_anzahl_mannen, "1");
    QTest::mouseClick(form->cb_ok_Ausdruck->GetWidget(), Qt::LeftButton);
    ChooseWordRoute();

    // The same opening: No to every question, the member field comes again with its count.
    ConfirmLastRoundAgain({MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});
    EXPECT_TRUE(Visible(form->textb_anzahl_mannen));
    EXPECT_FALSE(Visible(form->textb_anzahl_aufsteiger));
    QTest::mouseClick(form->cb_ok_Ausdruck->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(form->richtext_endergebnis->GetText().Std(), std::string(kHeader) + "\n" + kRows[0] +
                                                               "\nKapitän 1    \n" +
                                                               RowsText({1, 2, 3, 4, 5, 6}) + "\n");
    ChooseWordRoute();

    // A new opening has new, empty fields: the option is still on, but 0 teams get member lines.
    ClickCancel();
    ASSERT_TRUE(WaitUntilClosed());
    ASSERT_TRUE(Open());
    ChooseRound(6);
    ConfirmLastRoundAgain({MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});
    EXPECT_TRUE(form->model.printMembers);
    EXPECT_TRUE(Visible(form->textb_anzahl_mannen));
    EXPECT_EQ(form->textb_anzahl_mannen->GetText(), "");
    QTest::mouseClick(form->cb_ok_Ausdruck->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(form->model.membersTeamCount, 0);
    EXPECT_EQ(form->richtext_endergebnis->GetText().Std(),
              std::string(kHeader) + "\n" + RowsText({0, 1, 2, 3, 4, 5, 6}) + "\n");
    ChooseWordRoute();
}

std::string FocusName(const QWidget* focus) {
    return focus != nullptr ? focus->objectName().toStdString() : std::string();
}

// The result fields of the last round's three games, then the round's OK and the round list.
const std::vector<std::string> kRoundStops = {"text_ergebnis_AnschBahn1", "text_ergebnis_GegnerBahn1",
                                              "text_ergebnis_AnschBahn2", "text_ergebnis_GegnerBahn2",
                                              "text_ergebnis_AnschBahn3", "text_ergebnis_GegnerBahn3",
                                              "cb_ok_Ergebnisse",         "listbox_Runde"};

using guitest::Joined;

enum class Step { Questions, OptionsOk, MethodOk };

struct ChainCase {
    const char* name;
    Step step;
    // The focus after the step, then every stop of Tab until it is back there.
    std::vector<std::string> cycle;
};

class FinalOutputTabChain : public ResultEntryFinalOutput, public ::testing::WithParamInterface<ChainCase> {};

// The panel's controls are built when it first shows them; Tab still walks every control that is
// shown, enabled and takes the focus in template order, the round's OK after its last field.
TEST_P(FinalOutputTabChain, TabWalksTheShownControlsInTemplateOrder) {
    const ChainCase& c = GetParam();
    PlayTheDay({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
    if (c.step != Step::Questions)
        QTest::mouseClick(form->cb_ok_Ausdruck->GetWidget(), Qt::LeftButton);
    if (c.step == Step::MethodOk)
        QTest::mouseClick(form->cb_drucken->GetWidget(), Qt::LeftButton);
    std::vector<std::string> walked{FocusName(FocusWidget())};
    for (std::size_t i = 0; i < c.cycle.size(); ++i) {
        PressTab();
        walked.push_back(FocusName(FocusWidget()));
    }
    std::vector<std::string> expected = c.cycle;
    expected.push_back(c.cycle.front());
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(script->shownMessages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalOutputTabChain,
    ::testing::Values(ChainCase{"AfterTheQuestions", Step::Questions,
                                Joined({{"textb_anzahl_mannen", "textb_anzahl_aufsteiger",
                                         "textb_anzahl_absteiger", "cb_ok_Ausdruck", "cb_abbrechen_Erg"},
                                        kRoundStops})},
                      ChainCase{"AfterTheOptionsOk", Step::OptionsOk,
                                Joined({{"optb_ohne", "optb_word", "cb_drucken", "textb_anzahl_mannen",
                                         "textb_anzahl_aufsteiger", "textb_anzahl_absteiger",
                                         "cb_ok_Ausdruck", "cb_abbrechen_Erg"},
                                        kRoundStops})},
                      // The method buttons stay shown after the method's "ok"; its own button is hidden.
                      ChainCase{"AfterTheMethodOk", Step::MethodOk,
                                Joined({{"textb_anzahl_mannen", "textb_anzahl_aufsteiger",
                                         "textb_anzahl_absteiger", "cb_ok_Ausdruck", "cb_abbrechen_Erg"},
                                        kRoundStops,
                                        {"optb_ohne", "optb_word"}})}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// Enter in the panel acts on the panel: in a count field on its "ok", on a method button on the
// method's "ok". The round is not confirmed again, and OK stays the window's default button.
TEST_F(ResultEntryFinalOutput, EnterInThePanelActsOnThePanelsOk) {
    PlayTheDay({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
    const std::string roundFile = ReadBytes(RoundFile());
    ASSERT_TRUE(HasFocus(form->textb_anzahl_mannen));
    TypeIntoFocus("3");
    QTest::keyClick(FocusWidget(), Qt::Key_Return);
    ASSERT_TRUE(script->shownMessages.empty()) << "the round is not confirmed again";
    EXPECT_EQ(form->model.membersTeamCount, 3);
    EXPECT_TRUE(Visible(form->richtext_endergebnis));
    EXPECT_TRUE(Visible(form->cb_drucken));
    EXPECT_TRUE(form->optb_ohne->HasFocus());
    EXPECT_TRUE(form->cb_ok_Ergebnisse->GetHighlight());

    // Keypad Enter in the last count field builds the text again.
    Type(form->textb_anzahl_absteiger, "1");
    form->richtext_endergebnis->SetText("");
    QTest::keyClick(form->textb_anzahl_absteiger->GetWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->model.relegatedCount, 1);
    EXPECT_FALSE(form->richtext_endergebnis->GetText().IsEmpty());
    EXPECT_TRUE(script->shownMessages.empty());

    QTest::mouseClick(form->optb_word->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(form->optb_word->HasFocus());
    script->messageAnswers = {MessageAnswer::Ok};
    QTest::keyClick(FocusWidget(), Qt::Key_Return);
    ExpectMessages({{"Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein"}});
    EXPECT_FALSE(Visible(form->frame_drucken));
    EXPECT_TRUE(Visible(form->grid_Ergebnisse));
    EXPECT_EQ(ReadBytes(RoundFile()), roundFile) << "the round-results file is not written again";
    EXPECT_TRUE(form->cb_ok_Ergebnisse->GetHighlight());
}

// The round list has no choice of its own: Enter there confirms the round shown through OK.
TEST_F(ResultEntryFinalOutput, EnterInTheRoundListConfirmsTheRoundShown) {
    PlayTheDay({MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});
    struct KeyCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const KeyCase& c : {KeyCase{"Return", Qt::Key_Return, {}},
                             KeyCase{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(c.name);
        ChooseRound(2);
        // Choosing a round puts the focus into its first field; Tab leads back to the list.
        form->listbox_Runde->SetFocus();
        ASSERT_EQ(FocusWidget(), form->listbox_Runde->GetWidget());
        ASSERT_EQ(form->model.currentRound, 2);
        script->messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
        QTest::keyClick(FocusWidget(), c.key, c.modifiers);
        ExpectMessages({{"Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken"},
                        {"Nächste Runde", "Wollen Sie die nächste Runde eingeben"}});
        EXPECT_EQ(form->model.currentRound, 3);
    }
}

} // namespace
