/*
 * These tests cover the final-results output of the main window. The menu command opens an option
 * panel of yes/no check-box pairs for member lines, the promotion line and the relegation line.
 * "ok" fills the result rich text and shows the method panel, and "drucken" sends the text by the
 * chosen method. Most tests start from the five-team "Pokal" fixture after some played rounds.
 * They drive the window by clicks and typing, then compare the messages, visibility, model fields,
 * clipboard and round file against fixed expectations. Layout tests check that every state is
 * readable and that the text stays black on white.
 */
#include "MainWindowTest.h"
#include "windows/LayoutCheck.h"

#include "platform/base/DocumentFile.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/Form5.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mainwindow::CountFields;
using mainwindow::MainWindowTest;
using mainwindow::MethodPanel;
using mainwindow::Names;
using mainwindow::OptionPanel;
using mainwindow::Shown;
using mainwindow::TeamRound;
using mainwindow::VisibleNames;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Command ids as ChooseMenuItem takes them: the final-output item and the disqualification item.
constexpr int kFinalOutputItem = 1012;
constexpr int kDisqualificationItem = 1019;

// The information the Word route shows after "drucken", with its icon and single OK button.
const Shown kWordInfo{"Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein",
                      MessageIcon::Information, MessageButtons::Ok};

// "Pokal" after four of its five rounds, over all five rounds, worked out by hand from the results
// of the fixture: EC Fünf 5 (37:31), EC Zwei 4 (30:20), EC Eins 3 (27:24), EC Drei 3 (24:32), EC Vier
// 1 (18:29).
const char* const kHeader =
    "Rang  Vereinsname               Spielpunkte    Pluspunkte    Minuspunkte    Differenz ";
// Each row gives rank, club, game points, plus points, minus points and their difference; for
// example EC Fünf has 37 − 31 = 6. EC Eins and EC Drei both have 3 game points, and Eins stands
// ahead with more plus points and a better difference.
const char* const kRows[] = {
    " 1    EC Fünf                      5             37           31             6",
    " 2    EC Zwei                      4             30           20            10",
    " 3    EC Eins                      3             27           24             3",
    " 4    EC Drei                      3             24           32            -8",
    " 5    EC Vier                      1             18           29            -11",
};
// The dashed line of the promotion or relegation position; with one relegated team it appears
// between rank 4 and rank 5.
const char* const kHyphens = "------------------------------------------------------------------------";

// Option panel, count fields, method panel, then the result text, so VisibleNames comparisons
// depend on this order.
std::vector<WWindow*> AllOutputControls(Form1& f) {
    std::vector<WWindow*> all = OptionPanel(f);
    for (WWindow* control : CountFields(f))
        all.push_back(control);
    for (WWindow* control : MethodPanel(f))
        all.push_back(control);
    all.push_back(f.richtext_endergebnis);
    return all;
}

// The clipboard text converted to UTF-8 for comparison with the rich text.
std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

class FinalOutput : public MainWindowTest {
  protected:
    void OpenOptionPanel() {
        ChooseMenuItem(kFinalOutputItem);
        // A fatal failure here ends only this helper, not the calling test.
        ASSERT_EQ(TakeMessages(), std::vector<Shown>{});
    }

    // Ticks "ja" of the members and of the relegation line with their counts, "nein" of the
    // promotion line, then "ok".
    void ChooseMembersAndRelegation(const QString& members, const QString& relegated) {
        Form1& f = Window();
        Click(f.checkbox_mannen_ja);
        Type(f.textb_anzahl_mannen, members);
        Click(f.checkbox_aufsteiger_nein);
        Click(f.checkbox_absteiger_ja);
        Type(f.textb_anzahl_absteiger, relegated);
        Click(f.cb_ok_Ausdruck);
    }
};

TEST_F(FinalOutput, TheMenuCommandShowsTheOptionPanelWithTheCountFieldsHidden) {
    WriteFiveTeamTournament(4);
    Form1& f = Window();
    OpenOptionPanel();
    // Only the option panel shows; count fields, method panel and result text stay hidden.
    EXPECT_EQ(VisibleNames(AllOutputControls(f)), Names(OptionPanel(f)));
    EXPECT_FALSE(f.cmdSchliessen->IsVisible());
}

TEST_F(FinalOutput, WithoutATournamentNameTheCommandWarnsAndShowsNothing) {
    Form1& f = Window();
    // The warning needs an OK queued before the command runs.
    script.messageAnswers = {MessageAnswer::Ok};
    ChooseMenuItem(kFinalOutputItem);
    EXPECT_EQ(TakeMessages(),
              (std::vector<Shown>{mainwindow::Warning(
                  "Turniername", "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen")}));
    // After the warning the focus goes back to the tournament-name box.
    EXPECT_TRUE(f.textb_turniername->HasFocus());
    EXPECT_EQ(VisibleNames(AllOutputControls(f)), std::vector<std::string>{});
}

TEST_F(FinalOutput, YesThenNoHidesTheFieldAndUnticksBothButTheMembersStayOn) {
    WriteFiveTeamTournament(4);
    Form1& f = Window();
    OpenOptionPanel();

    Click(f.checkbox_mannen_ja);
    EXPECT_TRUE(f.checkbox_mannen_ja->GetChecked());
    EXPECT_TRUE(f.textb_anzahl_mannen->IsVisible());
    EXPECT_TRUE(f.label_anzahl_mannen->IsVisible());
    EXPECT_TRUE(f.textb_anzahl_mannen->HasFocus());
    Type(f.textb_anzahl_mannen, "3");
    Click(f.checkbox_mannen_nein);
    EXPECT_FALSE(f.checkbox_mannen_ja->GetChecked());
    EXPECT_FALSE(f.checkbox_mannen_nein->GetChecked());
    EXPECT_FALSE(f.textb_anzahl_mannen->IsVisible());
    EXPECT_FALSE(f.label_anzahl_mannen->IsVisible());
    // Unticking both boxes leaves printMembers on, so the member lines still appear at "ok".
    EXPECT_TRUE(f.model.printMembers);
    EXPECT_FALSE(f.model.printMembersYesTicked);
    EXPECT_FALSE(f.model.printMembersNoTicked);

    // "nein" first, then "ja": both unticked, the option stays off.
    Click(f.checkbox_aufsteiger_nein);
    EXPECT_TRUE(f.model.promotedLineNoTicked);
    Click(f.checkbox_aufsteiger_ja);
    EXPECT_FALSE(f.checkbox_aufsteiger_ja->GetChecked());
    EXPECT_FALSE(f.checkbox_aufsteiger_nein->GetChecked());
    EXPECT_FALSE(f.textb_anzahl_aufsteiger->IsVisible());
    EXPECT_FALSE(f.model.printPromotedLine);

    // "ja" twice: the field goes again and the option stays on.
    Click(f.checkbox_absteiger_ja);
    Type(f.textb_anzahl_absteiger, "1");
    Click(f.checkbox_absteiger_ja);
    EXPECT_FALSE(f.checkbox_absteiger_ja->GetChecked());
    EXPECT_FALSE(f.textb_anzahl_absteiger->IsVisible());
    EXPECT_TRUE(f.model.printRelegatedLine);

    Click(f.cb_ok_Ausdruck);
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
    // The counts typed earlier are read at "ok" even though their fields are hidden by then.
    EXPECT_EQ(f.model.membersTeamCount, 3);
    EXPECT_EQ(f.model.relegatedCount, 1);
    // Members 3 puts a captain line under ranks 1 to 3, and relegated 1 puts the dashes before
    // rank 5. No promotion line appears because "nein" then "ja" turned that option off. The text
    // ends with an empty line.
    const std::string expected = std::string(kHeader) + "\n" + kRows[0] + "\n" + "Spielführer 5    \n" +
                                 kRows[1] + "\n" + "Spielführer 2    \n" + kRows[2] + "\n" +
                                 "Spielführer 1    \n" + kRows[3] + "\n" + kHyphens + "\n" + kRows[4] + "\n" +
                                 "\n";
    EXPECT_EQ(f.richtext_endergebnis->GetText().Std(), expected);
}

TEST_F(FinalOutput, OkShowsTheTextAndTheMethodPanelWithTheThirdMethodGreyed) {
    WriteFiveTeamTournament(4);
    Form1& f = Window();
    OpenOptionPanel();
    Click(f.cb_ok_Ausdruck);
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});

    // Nothing is ticked, so the text holds only the header and the five rows.
    const std::string expected = std::string(kHeader) + "\n" + kRows[0] + "\n" + kRows[1] + "\n" + kRows[2] +
                                 "\n" + kRows[3] + "\n" + kRows[4] + "\n" + "\n";
    EXPECT_EQ(f.richtext_endergebnis->GetText().Std(), expected);
    EXPECT_EQ(f.richtext_endergebnis->GetFont().Description(),
              platform::ParseFontDescription("10.Courier New"))
        << "no member line, no font change";
    auto* box = static_cast<QTextEdit*>(f.richtext_endergebnis->GetWidget());
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 0))
        << "black instead of the red of the template";
    std::vector<std::string> shown = Names(OptionPanel(f));
    for (const std::string& name : Names(MethodPanel(f)))
        shown.push_back(name);
    shown.push_back("richtext_endergebnis");
    EXPECT_EQ(VisibleNames(AllOutputControls(f)), shown);
    // The editor option and its label are greyed out, so the focus lands on "ohne".
    EXPECT_FALSE(f.optb_editor->IsEnabled());
    EXPECT_FALSE(f.label_editorBearbeitung->IsEnabled());
    EXPECT_TRUE(f.optb_ohne->IsEnabled());
    EXPECT_TRUE(f.optb_ohne->HasFocus());
    EXPECT_TRUE(f.cmdSchliessen->IsVisible());
    EXPECT_FALSE(f.groupb_2->IsVisible()) << "the setup controls give way";
    EXPECT_TRUE(f.textb_turniername->IsVisible()) << "the header stays";
}

// The text keeps the colours it is printed and pasted in, black on white, under a dark desktop
// scheme as under a light one, as in the result entry window.
TEST_F(FinalOutput, UnderADarkSchemeTheTextStaysBlackOnWhite) {
    WriteFiveTeamTournament(4);
    // The scheme the desktop had when the program started.
    const layoutcheck::DarkScheme dark;
    // The window is reopened after the dark scheme is in place, so it is built under that scheme.
    maininput::CloseMainWindow();
    ASSERT_TRUE(maininput::OpenMainWindow());
    Form1& f = Window();
    OpenOptionPanel();
    Click(f.cb_ok_Ausdruck);
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
    const layoutcheck::PaintedText painted = layoutcheck::PaintedTextOf(f.richtext_endergebnis->GetWidget());
    EXPECT_EQ(painted.background, qRgb(255, 255, 255));
    EXPECT_EQ(painted.letters, qRgb(0, 0, 0));
    // Besides the exact colours, painted letters and background must reach this contrast.
    EXPECT_GE(painted.contrast, 20.0);
}

TEST_F(FinalOutput, TheWordRouteCopiesTheTextAndThePanelsCloseKeepingTheChoices) {
    WriteFiveTeamTournament(4);
    Form1& f = Window();
    OpenOptionPanel();
    ChooseMembersAndRelegation("3", "1");
    EXPECT_EQ(f.richtext_endergebnis->GetFont().Description(),
              platform::ParseFontDescription("8.Courier New"))
        << "set before the member lines";
    Click(f.optb_word);
    EXPECT_EQ(f.model.outputMethod, engine::OutputMethod::Word);
    // One OK is queued for the Word information that "drucken" shows.
    script.messageAnswers = {MessageAnswer::Ok};
    Click(f.cb_drucken);

    EXPECT_EQ(TakeMessages(), std::vector<Shown>{kWordInfo});
    // The whole rich text, member lines included, goes to the clipboard.
    EXPECT_EQ(ClipboardText(), f.richtext_endergebnis->GetText().Std());
    EXPECT_NE(ClipboardText().find("Spielführer 1    \n"), std::string::npos);
    // After output both panels and the text close, the method resets to None, and the setup
    // controls return.
    EXPECT_EQ(VisibleNames(AllOutputControls(f)), std::vector<std::string>{});
    EXPECT_FALSE(f.optb_word->GetChecked());
    EXPECT_EQ(f.model.outputMethod, engine::OutputMethod::None);
    EXPECT_TRUE(f.groupb_2->IsVisible());
    EXPECT_TRUE(f.checkb_auss_n->IsVisible());
    EXPECT_TRUE(f.cmdSchliessen->IsVisible());

    // Opening the panel again shows the previous choices.
    OpenOptionPanel();
    EXPECT_TRUE(f.checkbox_aufsteiger_nein->GetChecked());
    EXPECT_TRUE(f.checkbox_absteiger_ja->GetChecked());
    // The earlier choice and count come back, but the count field stays hidden.
    EXPECT_EQ(f.textb_anzahl_absteiger->GetText(), "1");
    EXPECT_FALSE(f.textb_anzahl_absteiger->IsVisible());
}

TEST_F(FinalOutput, NoMethodOutputsNothingAndAfterSchliessenADisqualificationWritesTheWholeRoundFile) {
    WriteFiveTeamTournament(4);
    Form1& f = Window();
    OpenOptionPanel();
    Click(f.cb_ok_Ausdruck);
    // With no method chosen, "drucken" shows no message and no print dialog.
    Click(f.cb_drucken);
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
    EXPECT_EQ(script.printDialogsShown, 0);

    Click(f.cmdSchliessen);
    EXPECT_FALSE(f.richtext_endergebnis->IsVisible());
    EXPECT_TRUE(f.cmdSchliessen->IsVisible()) << "nothing hides it";

    ChooseMenuItem(kDisqualificationItem);
    Type(f.textb_disk, "2");
    // OK is queued for the disqualification information that the click on cb_ok_Bes shows.
    AnswerOk();
    Click(f.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(),
              (std::vector<Shown>{mainwindow::Warning(
                  "Information Disqualifikation",
                  "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: EC Zwei d_q")}));
    // Every game of team 2 (rounds 1, 3, 4 and 5) counts 2 : 0 at 0 : 0 for its opponent; the other
    // games of the four played rounds keep their points.
    const std::vector<std::vector<TeamRound>> expected = {
        {{0, 0, 0}, {2, 15, 4}, {2, 0, 0}, {1, 7, 7}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 9, 9}, {0, 4, 15}, {2, 11, 8}, {0, 0, 0}, {2, 0, 0}},
        {{1, 9, 9}, {0, 6, 10}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}},
        {{2, 0, 0}, {2, 10, 6}, {0, 8, 11}, {1, 7, 7}, {0, 0, 0}},
    };
    EXPECT_EQ(RoundPointsOnDisk(), expected);
}

TEST_F(FinalOutput, TheClipboardHoldsTheWholeTextOfFifteenTeamsWithMemberLines) {
    // No rounds are played; the team file is replaced below with fifteen teams.
    WriteFiveTeamTournament(0);
    engine::TournamentModel teams;
    teams.teamCount = 15;
    for (int t = 0; t < 15; ++t) {
        const std::string n = std::to_string(t + 1);
        teams.startNumberTexts[t] = WString(n);
        teams.clubNames[t] = WString("Eisstockfreunde Süd " + n);
        teams.captainNames[t] = WString("Spielführerin Jäger " + n);
        teams.player2Names[t] = WString("Zweiter Spieler Öß " + n);
        teams.player3Names[t] = WString("Dritter Spieler Ü " + n);
        teams.player4Names[t] = WString("Vierter Spieler " + n);
        teams.player5Names[t] = WString("Ersatzspieler " + n);
    }
    platform::Document document;
    teams.BuildTeamText(document);
    // The team file written by the fixture is overwritten with the fifteen teams built by the
    // model.
    ASSERT_TRUE(platform::SaveDocument(WString(Native(kTeamFile)), document));
    Form1& f = Window();
    // The header from the fixture still says five teams, so the count is raised in the model by
    // hand.
    f.model.teamCount = 15;
    f.model.teamCountText = "15";

    OpenOptionPanel();
    Click(f.checkbox_mannen_ja);
    Type(f.textb_anzahl_mannen, "15");
    Click(f.cb_ok_Ausdruck);
    Click(f.optb_word);
    script.messageAnswers = {MessageAnswer::Ok};
    Click(f.cb_drucken);
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{kWordInfo});

    const QString copied = QGuiApplication::clipboard()->text();
    // Header and 15 rows of 78 characters with their member lines of about 100 characters.
    EXPECT_GT(copied.size(), 2500);
    EXPECT_EQ(copied.toStdString(), f.richtext_endergebnis->GetText().Std());
    // Each member line lists captain and players 2 to 5 separated by single spaces and ends with a
    // newline.
    for (int t = 1; t <= 15; ++t) {
        const std::string n = std::to_string(t);
        const std::string members = "Spielführerin Jäger " + n + " Zweiter Spieler Öß " + n +
                                    " Dritter Spieler Ü " + n + " Vierter Spieler " + n + " Ersatzspieler " +
                                    n + "\n";
        EXPECT_NE(copied.toStdString().find(members), std::string::npos) << t;
    }
}

TEST_F(FinalOutput, ACountWhoseOptionIsOffKeepsItsPreviousValue) {
    WriteFiveTeamTournament(4);
    Form1& f = Window();
    // A promotion count already held before the panel opens.
    f.model.promotedCount = 2;
    OpenOptionPanel();
    // The text is set directly, while the promotion option is not ticked.
    f.textb_anzahl_aufsteiger->SetText("4");
    Click(f.cb_ok_Ausdruck);
    EXPECT_EQ(f.model.promotedCount, 2);
    // No dashed line appears, since neither promotion nor relegation is on.
    EXPECT_EQ(f.richtext_endergebnis->GetText().Std().find(kHyphens), std::string::npos);
}

TEST_F(FinalOutput, TheEditorRouteCopiesTheWholeTextAndOpensTheTextWindowWithoutAMessage) {
    WriteFiveTeamTournament(4);
    Form1& f = Window();
    OpenOptionPanel();
    Click(f.cb_ok_Ausdruck);
    // Clearing first means the check below proves that ExportViaEditor did the copying.
    QGuiApplication::clipboard()->clear();
    // Its option button stays disabled, so only the program can take this route.
    f.ExportViaEditor();
    EXPECT_EQ(ClipboardText(), f.richtext_endergebnis->GetText().Std());
    ASSERT_TRUE(f.form5->IsCreated());
    // The text window opens with its own template box empty; the result stays only on the
    // clipboard.
    EXPECT_EQ(f.form5->Richtext_vorlage->GetText(), "");
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
}

TEST_F(FinalOutput, TheTextWindowOpensFromItsCommandOnceAndKeepsItsText) {
    Form1& f = Window();
    // The text window object exists from the start, but its window is not created yet.
    ASSERT_NE(f.form5, nullptr);
    EXPECT_FALSE(f.form5->IsCreated());
    // The handler is called directly with null arguments and returns false. The first call creates
    // the window, captioned "Vorlage".
    EXPECT_FALSE(f.menu_vorlageEntwickeln_Click(nullptr, nullptr));
    ASSERT_TRUE(f.form5->IsCreated());
    EXPECT_EQ(f.form5->GetText(), "Vorlage");
    f.form5->Richtext_vorlage->SetText("Entwurf");
    // A second call leaves the created window and its typed text unchanged.
    f.menu_vorlageEntwickeln_Click(nullptr, nullptr);
    EXPECT_EQ(f.form5->Richtext_vorlage->GetText(), "Entwurf");
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
}

// The option panel with and without its count fields, then the result text with the method panel:
// every text can be read, no box lies over another or over a label's letters.
TEST_F(FinalOutput, EveryStateCanBeReadAndClicked) {
    WriteFiveTeamTournament(4);
    Form1& f = Window();
    // Saves a screenshot of the state and expects the layout check to report no problems for it.
    const auto check = [&](const std::string& state) {
        layoutcheck::SaveShot(f.GetWidget(), "Form1_" + state);
        EXPECT_THAT(layoutcheck::Problems(f.ClientWidget(), state), testing::IsEmpty());
    };
    OpenOptionPanel();
    check("FinalOutputOptions");
    // Ticking all three "ja" boxes shows every count field, which the next assertion confirms.
    Click(f.checkbox_mannen_ja);
    Click(f.checkbox_aufsteiger_ja);
    Click(f.checkbox_absteiger_ja);
    ASSERT_EQ(VisibleNames(CountFields(f)), Names(CountFields(f)));
    check("FinalOutputCounts");
    // The result text lies above the other controls and so over the header, which stays: what it
    // covers there is its design. Everything else, its own text and both panels, must be readable.
    Click(f.cb_ok_Ausdruck);
    layoutcheck::SaveShot(f.GetWidget(), "Form1_FinalResultText");
    std::vector<std::string> problems;
    for (const std::string& problem : layoutcheck::Problems(f.ClientWidget(), "FinalResultText")) {
        // Only problems caused by the result text covering or touching other controls are dropped;
        // every other problem still counts.
        const bool underTheText = problem.ends_with("covered by richtext_endergebnis") ||
                                  problem.find("runs into richtext_endergebnis") != std::string::npos;
        if (!underTheText)
            problems.push_back(problem);
    }
    EXPECT_THAT(problems, testing::IsEmpty());
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
}

} // namespace
