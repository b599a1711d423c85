#include "LayoutCheck.h"
#include "ResultEntryTestSupport.h"
#include "TournamentDays.h"

#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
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

} // namespace
