/*
 * Tests the result entry window (Form3) by working its widgets the way a user does, through the
 * ResultEntryWindow fixture. Each test first writes a scratch copy, a team file and usually a
 * round-results file into the fixture's fresh base directory, and only then calls Open, because
 * the window reads those files when it opens. The scripted automation answers message boxes from
 * `messageAnswers` and records each one in `shownMessages`, which lets a test check both the
 * dialogue and the bytes written. The help tests add a help file and a popup handler, and remove
 * the handler again before the base teardown runs.
 */
#include "ResultEntryTestSupport.h"

#include "tests/GuiTestSupport.h"

#include "platform/forms/DialogBuilder.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WHelp.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"

#include <QLabel>
#include <QTest>

#include <fstream>
#include <utility>

namespace {

using namespace resulttest;
using Row = std::vector<std::string>;

// The first three rounds of the seven-team tournament: 7-2, 3-6, 5-4 (bye 1); 6-5, 4-7, 1-3
// (bye 2); 7-1, 5-3, 2-6 (bye 4).
const std::vector<std::vector<Score>> kFirstThreeRounds = {
    {{4, 12}, {15, 9}, {8, 8}},
    {{10, 7}, {13, 5}, {20, 6}},
    {{3, 18}, {9, 11}, {14, 14}},
};

// Per team the points of rounds 1 to 3, worked out from the results above.
const std::vector<std::vector<TeamPoints>> kFirstThreeRoundPoints = {
    {{0, 0, 0}, {2, 20, 6}, {2, 18, 3}},   // 1 EV Aich: bye, beat 3, beat 7
    {{2, 12, 4}, {0, 0, 0}, {1, 14, 14}},  // 2 SC Berg: beat 7, bye, draw with 6
    {{2, 15, 9}, {0, 6, 20}, {2, 11, 9}},  // 3 TSV Dorf
    {{1, 8, 8}, {2, 13, 5}, {0, 0, 0}},    // 4 ESC Eck
    {{1, 8, 8}, {0, 7, 10}, {0, 9, 11}},   // 5 FC Furth
    {{0, 9, 15}, {2, 10, 7}, {1, 14, 14}}, // 6 SV Gern
    {{0, 4, 12}, {0, 5, 13}, {0, 3, 18}},  // 7 EC Hof
};

// Standings after round 1: 2 and 3 won (difference 8 before 6), 4 and 5 drew (equal in every key,
// start order), then the teams without points by difference: 1 (bye, 0), 6 (-6), 7 (-8).
const std::vector<Row> kStandingsAfterRound1 = {
    {" 1", " 2", "SC Berg", " 2", "12", " 4", " 8"}, {" 2", " 3", "TSV Dorf", " 2", "15", " 9", " 6"},
    {" 3", " 4", "ESC Eck", " 1", " 8", " 8", " 0"}, {" 4", " 5", "FC Furth", " 1", " 8", " 8", " 0"},
    {" 5", " 1", "EV Aich", " 0", " 0", " 0", " 0"}, {" 6", " 6", "SV Gern", " 0", " 9", "15", "-6"},
    {" 7", " 7", "EC Hof", " 0", " 4", "12", "-8"},
};
// Sum row after round 1: three games at 2 points each give 6 game points. The plus points are all
// typed results added up: 4+12+15+9+8+8 = 56. Every point one team scores is a minus point for
// another, so the minus sum is also 56.
const Row kSumAfterRound1 = {"", "", "", " 6", " 56", " 56", ""};

// After round 3: 1 and 3 with 4 points (difference 29 before -6); 2, 4 and 6 with 3 (2 and 4 equal
// in difference 8, 2 has more plus points; 6 at -3); 5 with 1; 7 with none.
const std::vector<Row> kStandingsAfterRound3 = {
    {" 1", " 1", "EV Aich", " 4", "38", " 9", "29"}, {" 2", " 3", "TSV Dorf", " 4", "32", "38", "-6"},
    {" 3", " 2", "SC Berg", " 3", "26", "18", " 8"}, {" 4", " 4", "ESC Eck", " 3", "21", "13", " 8"},
    {" 5", " 6", "SV Gern", " 3", "33", "36", "-3"}, {" 6", " 5", "FC Furth", " 1", "24", "29", "-5"},
    {" 7", " 7", "EC Hof", " 0", "12", "43", "-31"},
};
// After three rounds: nine games at 2 points each give 18. The plus points are 56 (round 1), plus
// 10+7+13+5+20+6 = 61 (round 2), plus 3+18+9+11+14+14 = 69 (round 3), which makes 186. The minus
// sum equals it.
const Row kSumAfterRound3 = {"", "", "", "18", "186", "186", ""};

// The default header values (Wintercup, 7 teams, 3 lanes, bye option 1, no return leg) with the
// seven usual clubs. Each call builds a new object, so a test can change one copy without touching
// another.
Tournament SevenTeams() {
    Tournament tournament;
    tournament.clubs = SevenClubs();
    return tournament;
}

// Fixture for tests that need the seven-team tournament and a way to read the round list as text.
class ResultEntryWindow : public ResultEntryTest {
  protected:
    // The seven-team tournament with rounds 1 to 3 confirmed.
    void WriteThreeRoundsPlayed() {
        // Passing 7 rounds but data for only three means rounds 4 to 7 are written as 0. The
        // window treats those rounds as not yet entered.
        WriteTournament(SevenTeams());
        WriteRoundFile(SevenTeams(), RoundFileDocument(7, 3, 7, kFirstThreeRounds, kFirstThreeRoundPoints));
    }

    // Reads the list entries in index order, from 0 up to GetCount, so a test can compare the
    // whole list at once.
    std::vector<std::string> ListLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < form->listbox_Runde->GetCount(); ++i)
            lines.push_back(form->listbox_Runde->GetString(i).Std());
        return lines;
    }
};

TEST_F(ResultEntryWindow, OpensOnRoundOneWithItsPairingsResultsByesAndStandings) {
    WriteThreeRoundsPlayed();
    ASSERT_TRUE(Open());

    // The caption is "Ergebnisse " followed by the tournament name from the scratch copy.
    EXPECT_EQ(form->GetText(), "Ergebnisse Wintercup");
    EXPECT_EQ(form->label_Runde->GetText(), "1. Spiel");
    // Round 1 pairs 7-2, 3-6 and 5-4. The first-shooter label holds the first team of each pair,
    // so row 1 reads EC Hof against SC Berg.
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"EC Hof", "SC Berg"}, {"TSV Dorf", "SV Gern"}, {"FC Furth", "ESC Eck"}};
    // Results below 10 are shown right-aligned to two characters, so 4 appears as " 4".
    const std::vector<std::pair<std::string, std::string>> fields = {
        {" 4", "12"}, {"15", " 9"}, {" 8", " 8"}};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(FirstLabel(row), labels[row - 1].first) << "row " << row;
        EXPECT_EQ(OpponentLabel(row), labels[row - 1].second) << "row " << row;
        EXPECT_EQ(FirstField(row)->GetText(), fields[row - 1].first) << "row " << row;
        EXPECT_EQ(OpponentField(row)->GetText(), fields[row - 1].second) << "row " << row;
    }
    // Seven teams fill only three lanes. Rows 4 to 14 keep empty labels and empty fields.
    for (int row = 4; row <= 14; ++row) {
        EXPECT_EQ(FirstLabel(row), "") << "row " << row;
        EXPECT_EQ(OpponentLabel(row), "") << "row " << row;
        EXPECT_EQ(FirstField(row)->GetText(), "") << "row " << row;
        EXPECT_EQ(OpponentField(row)->GetText(), "") << "row " << row;
    }
    // Team 1 has the bye in round 1. With one bye per round, the second bye label stays empty.
    EXPECT_EQ(form->label_Aussetzer1->GetText(), "EV Aich");
    EXPECT_EQ(form->lbl_Aussetzer2->GetText(), "");

    EXPECT_EQ(ListLines(), (std::vector<std::string>{"Runde 1", "Runde 2", "Runde 3", "Runde 4", "Runde 5",
                                                     "Runde 6", "Runde 7"}));
    // Round 1 is shown on opening, but no line of the round list is selected yet.
    EXPECT_EQ(form->listbox_Runde->GetSelectedIndex(), -1);

    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(form->grid_Ergebnisse->GetColumnTitle(column).Std(),
                  (std::vector<std::string>{"Rang", "Startnummer", "Vereinsname", "Spielpunkte", "Pluspunkte",
                                            "Minuspunkte", "Differenz"})[column]);
    const std::vector<int> widths = {40, 120, 160, 64, 64, 64, 44};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(form->grid_Ergebnisse->GetColumnWidth(column), widths[column]) << "column " << column;
    // Standings after round 1 only, even though the file holds three rounds: the shown round sets
    // how many rounds are counted.
    ExpectStandings(kStandingsAfterRound1, kSumAfterRound1);
    EXPECT_TRUE(script->shownMessages.empty());
}

// The byes shown follow the mode's byes per round and name only teams of the tournament.
TEST_F(ResultEntryWindow, ShowsOnlyTheByesOfTheModeAndOnlyTeamsOfTheTournament) {
    WriteThreeRoundsPlayed();
    ASSERT_TRUE(Open());
    // The model is changed after opening. Each ShowRound call below reads it again and redraws the
    // bye labels.
    engine::TournamentModel& model = form->model;
    ASSERT_EQ(model.byesPerRound, 1);
    // ShowRound takes a zero-based round index, so slot 1 belongs to the second round, whose first
    // bye is team 2 (SC Berg).
    model.byeTeams2[1] = 5;         // a second slot that a one-bye mode does not read
    model.clubNames[7] = "SC Acht"; // held in the arrays, but no team of the seven
    // Team 8 is outside the seven teams. Round 3's label stays empty even though a name is stored
    // for it.
    model.byeTeams1[2] = 8;

    form->ShowRound(1);
    EXPECT_EQ(form->label_Aussetzer1->GetText().Std(), "SC Berg");
    EXPECT_EQ(form->lbl_Aussetzer2->GetText().Std(), "");
    form->ShowRound(2);
    EXPECT_EQ(form->label_Aussetzer1->GetText().Std(), "");
    EXPECT_EQ(form->lbl_Aussetzer2->GetText().Std(), "");

    // With two byes per round, the second slot is read, and team 5 (FC Furth) appears beside SC
    // Berg.
    model.byesPerRound = 2;
    form->ShowRound(1);
    EXPECT_EQ(form->label_Aussetzer1->GetText().Std(), "SC Berg");
    EXPECT_EQ(form->lbl_Aussetzer2->GetText().Std(), "FC Furth");
    EXPECT_TRUE(script->shownMessages.empty());
}

TEST_F(ResultEntryWindow, TheWindowHoldsItsControlsWithTheirSettings) {
    WriteThreeRoundsPlayed();
    ASSERT_TRUE(Open());
    EXPECT_EQ(form->GetName(), "Form3");
    EXPECT_EQ(form->text_ergebnis_GegnerBahn7->GetName(), "text_ergebnis_GegnerBahn7");
    EXPECT_EQ(form->label_8->GetID(), 171);
    EXPECT_EQ(form->text_ergebnis_AnschBahn3->GetToolTip(),
              "Hier bitte das Ergebnis des Anschiessers eingeben");
    EXPECT_EQ(form->text_ergebnis_GegnerBahn12->GetToolTip(), "Hier bitte das Ergebnis des Gegners eingeben");
    EXPECT_EQ(form->listbox_Runde->GetToolTip(), "Wählen Sie bitte die entsprechende Runde aus.");
    EXPECT_EQ(form->cb_ok_Ergebnisse->GetText(), "OK");
    EXPECT_EQ(form->cb_abbrechen_Erg->GetText(), "Abbrechen");
    EXPECT_EQ(form->lbl_Aussetzer->GetText(), "Aussetzer");
    EXPECT_EQ(form->label_Runde->GetFont().Description().points, 14);
    EXPECT_EQ(form->text_ergebnis_AnschBahn1->GetFont().Description().points, 10);
    // 10 points at 96 dpi is 10 × 96 / 72 = 13.3 pixels, rounded to 13. The 14-point round label
    // on the next line gives 18.7, rounded to 19.
    EXPECT_EQ(form->text_ergebnis_AnschBahn1->GetWidget()->font().pixelSize(), 13) << "10 points at 96 dpi";
    EXPECT_EQ(form->label_Runde->GetWidget()->font().pixelSize(), 19);
    EXPECT_TRUE(form->label_Runde->GetWidget()->font().bold());
    // All 85 items of the template are bound to their control objects (asking for an item's widget
    // builds a hidden one the window has not needed yet).
    int items = 0;
    int bound = 0;
    // A null widget means the template item has no control, and the item is not counted. A widget
    // whose tag names a window is bound to its control object.
    for (const platform::DialogItem& item : platform::FindDialogTemplate("ID_Form3")->items) {
        QWidget* widget = form->ItemWidget(item.id);
        if (widget == nullptr)
            continue;
        ++items;
        bound += platform::TagOf(widget).window != nullptr ? 1 : 0;
    }
    EXPECT_EQ(items, 85);
    EXPECT_EQ(bound, 85);
    EXPECT_EQ(form->text_ergebnis_AnschBahn1->GetPopupMenu(), form->popup_erg_anschiesser);
    EXPECT_EQ(form->text_ergebnis_GegnerBahn14->GetPopupMenu(), form->popup_erg_gegner);
    EXPECT_EQ(form->cb_abbrechen_Erg->GetPopupMenu(), form->popup_erbebn_abbr);
    EXPECT_FALSE(form->richtext_ergebnisse->IsVisible());
    // The final-output panel waits hidden for the last round.
    for (WWindow* hidden : std::initializer_list<WWindow*>{
             form->richtext_endergebnis, form->optb_ohne, form->cb_drucken, form->textb_anzahl_mannen,
             form->label_editorBearbeitung, form->frame_drucken})
        EXPECT_FALSE(hidden->IsVisible()) << hidden->GetName().Std();
    EXPECT_EQ(form->label_anzahl_mannen->GetText(),
              "Bis zu welchem Rang Ausdruck der Mannschaftsmitglieder?");
    EXPECT_EQ(form->label_editorBearbeitung->GetText(), "Drucken nach Bearbeitung über Editor");

    // Seven teams play three games a round: Tab walks their six result fields, then "OK" (the
    // default button, so Enter confirms), then the round list; the rows without a game are skipped.
    form->text_ergebnis_AnschBahn1->SetFocus();
    std::vector<WTextBox*> expected;
    for (int row = 1; row <= 3; ++row) {
        expected.push_back(FirstField(row));
        expected.push_back(OpponentField(row));
    }
    for (std::size_t i = 1; i < expected.size(); ++i) {
        PressTab();
        EXPECT_TRUE(HasFocus(expected[i])) << "tab step " << i;
    }
    // After the last of the six fields, Tab goes to OK and then to the round list. Rows 4 to 14
    // are skipped.
    PressTab();
    EXPECT_EQ(FocusWidget(), form->cb_ok_Ergebnisse->GetWidget());
    EXPECT_TRUE(form->cb_ok_Ergebnisse->GetHighlight()) << "the default button";
    PressTab();
    EXPECT_EQ(FocusWidget(), form->listbox_Runde->GetWidget());
}

TEST_F(ResultEntryWindow, TheRoundListNumbersTwoDigitRoundsWithoutABlank) {
    Tournament tournament = SevenTeams();
    // A return leg doubles the seven rounds to 14.
    tournament.outAndReturn = true; // 14 rounds
    WriteTournament(tournament);
    ASSERT_TRUE(Open());
    const std::vector<std::string> lines = ListLines();
    ASSERT_EQ(lines.size(), 14u);
    // The round number is padded to two characters, so one-digit rounds get a leading blank and
    // two-digit rounds none ("Runde10").
    EXPECT_EQ(lines[0], "Runde 1");
    EXPECT_EQ(lines[8], "Runde 9");
    EXPECT_EQ(lines[9], "Runde10");
    EXPECT_EQ(lines[13], "Runde14");
}

TEST_F(ResultEntryWindow, WithoutAScratchCopyNoGameIsShown) {
    // Nothing is written first, so the window opens with an empty name, the round label in its
    // "Runde" form, and no list lines.
    ASSERT_TRUE(Open());
    EXPECT_EQ(form->GetText(), "Ergebnisse ");
    EXPECT_EQ(form->label_Runde->GetText(), "1. Runde");
    EXPECT_EQ(form->listbox_Runde->GetCount(), 0);
    EXPECT_EQ(FirstLabel(1), "");
    EXPECT_TRUE(script->shownMessages.empty());
}

TEST_F(ResultEntryWindow, ChoosingARoundShowsItsResultsAndStandingsAndDropsUnconfirmedInput) {
    WriteThreeRoundsPlayed();
    ASSERT_TRUE(Open());
    // The typed value stays in the field only until another round is shown, because nothing is
    // saved before OK.
    Type(FirstField(1), "33");
    ASSERT_EQ(FirstField(1)->GetText(), "33");

    // Index 2 is round 3: pairings 7-1, 5-3 and 2-6, with team 4 (ESC Eck) on the bye. The focus
    // returns to the first field.
    ChooseRound(2);
    EXPECT_EQ(form->model.currentRound, 2);
    EXPECT_EQ(form->label_Runde->GetText(), "3. Spiel");
    EXPECT_EQ(FirstLabel(1), "EC Hof");
    EXPECT_EQ(OpponentLabel(1), "EV Aich");
    EXPECT_EQ(FirstField(1)->GetText(), " 3");
    EXPECT_EQ(OpponentField(1)->GetText(), "18");
    EXPECT_EQ(FirstLabel(3), "SC Berg");
    EXPECT_EQ(OpponentField(3)->GetText(), "14");
    EXPECT_EQ(form->label_Aussetzer1->GetText(), "ESC Eck");
    EXPECT_TRUE(HasFocus(FirstField(1)));
    ExpectStandings(kStandingsAfterRound3, kSumAfterRound3);

    // Going back to index 0 reloads round 1 from the file, replacing the unconfirmed 33.
    ChooseRound(0);
    EXPECT_EQ(form->label_Runde->GetText(), "1. Spiel");
    EXPECT_EQ(FirstField(1)->GetText(), " 4") << "the typed 33 was never confirmed";
    ExpectStandings(kStandingsAfterRound1, kSumAfterRound1);

    // A round after the last confirmed one holds 0:0 in the file for every game: none is entered.
    ChooseRound(5);
    EXPECT_EQ(form->label_Runde->GetText(), "6. Spiel");
    EXPECT_EQ(FirstLabel(2), "FC Furth");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(FirstField(row)->GetText(), "") << "row " << row;
        EXPECT_EQ(OpponentField(row)->GetText(), "") << "row " << row;
    }
    EXPECT_TRUE(HasFocus(FirstField(1)));
    EXPECT_TRUE(script->shownMessages.empty());
}

// The file holds 0:0 for a game not entered, wherever the round is shown: at the opening and when
// the round is chosen in the list. A result with 0 on one side is a result.
TEST_F(ResultEntryWindow, AGameStoredAsZeroToZeroIsShownEmptyAndAskedFor) {
    WriteTournament(SevenTeams());
    // One round of all-zero team points per team. The window's results check on OK stops before
    // these points matter.
    std::vector<std::vector<TeamPoints>> points(7, std::vector<TeamPoints>(1));
    // Round 1 results: game 1 is 12:4, game 2 is 0:0 (not entered), game 3 is 0:5. Because 0:5 has
    // a nonzero side, it is shown as " 0" and " 5".
    WriteRoundFile(SevenTeams(), RoundFileDocument(7, 3, 7, {{{12, 4}, {0, 0}, {0, 5}}}, points));
    const std::string before = ReadBytes(RoundFile());
    ASSERT_TRUE(Open());
    const std::vector<std::pair<std::string, std::string>> roundOne = {{"12", " 4"}, {"", ""}, {" 0", " 5"}};
    auto expectRoundOne = [&] {
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(FirstField(row)->GetText(), roundOne[row - 1].first) << "row " << row;
            EXPECT_EQ(OpponentField(row)->GetText(), roundOne[row - 1].second) << "row " << row;
        }
    };
    expectRoundOne();
    // One Ok answers the missing-input warning. The round is not confirmed, focus moves to the
    // first field of the empty game, and the file keeps its bytes.
    script->messageAnswers = {platform::MessageAnswer::Ok};
    ClickOk();
    ExpectMessages({{"Keine Eingabe ", "Eingabe fehlt"}});
    EXPECT_TRUE(HasFocus(FirstField(2)));
    EXPECT_EQ(ReadBytes(RoundFile()), before);

    // Round 2 has no data in the file at all, so it shows empty like a 0:0 game.
    ChooseRound(1);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(FirstField(row)->GetText(), "") << "row " << row;
        EXPECT_EQ(OpponentField(row)->GetText(), "") << "row " << row;
    }
    ChooseRound(0);
    expectRoundOne();
}

// An edited round-results file with 2147483647 game and plus points for every team in every round:
// each value counts as 99999, so neither the totals nor the sum row overflow.
TEST_F(ResultEntryWindow, AFileWithHugePointsGivesBoundedTotalsAndSums) {
    WriteTournament(SevenTeams());
    // Every team gets 2147483647 game and plus points and 0 minus points in each of the seven
    // rounds.
    const std::vector<std::vector<TeamPoints>> huge(7,
                                                    std::vector<TeamPoints>(7, {2147483647, 2147483647, 0}));
    WriteRoundFile(SevenTeams(), RoundFileDocument(7, 3, 7, {}, huge));
    ASSERT_TRUE(Open());

    // Equal in every key: start order.
    const std::vector<std::string> clubs = SevenClubs();
    // Every team is equal in every ranking key, so the order falls back to start order. Rank and
    // start number are both t + 1, and the difference equals the plus points.
    auto standings = [&](const char* points) {
        std::vector<Row> rows;
        for (int t = 0; t < 7; ++t)
            rows.push_back({WString::Format("%2d", t + 1).Std(), WString::Format("%2d", t + 1).Std(),
                            clubs[t], points, points, " 0", points});
        return rows;
    };
    // With round 1 shown, each value counts as 99999. Seven teams give a sum of 7 × 99999 =
    // 699993, and the minus sum "  0" is padded to three characters.
    ExpectStandings(standings("99999"), {"", "", "", "699993", "699993", "  0", ""});

    // Index 6 is round 7. Each team then has 7 × 99999 = 699993, and the sum is 49 × 99999 =
    // 4899951.
    ChooseRound(6);
    // Seven rounds of 99999 per team, seven teams in the sum.
    ExpectStandings(standings("699993"), {"", "", "", "4899951", "4899951", "  0", ""});
    EXPECT_TRUE(script->shownMessages.empty());
}

TEST_F(ResultEntryWindow, AbbrechenClosesWithoutWriting) {
    WriteThreeRoundsPlayed();
    const std::string before = ReadBytes(RoundFile());
    ASSERT_TRUE(Open());
    // The value typed before Abbrechen must not reach the file. The byte comparison after closing
    // checks this.
    Type(FirstField(1), "21");
    ClickCancel();
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_EQ(ReadBytes(RoundFile()), before);
    EXPECT_TRUE(script->shownMessages.empty());
    // Closing resets the control pointers on the Form3 object, which is why the window is opened
    // again below to read the field.
    EXPECT_EQ(form->label_Runde, nullptr) << "the controls go with the window";

    ASSERT_TRUE(Open());
    // The reopened window shows the stored 4, not the 21 typed before cancelling.
    EXPECT_EQ(FirstField(1)->GetText(), " 4");
}

TEST_F(ResultEntryWindow, OpeningWhileOpenChangesNothing) {
    WriteThreeRoundsPlayed();
    ASSERT_TRUE(Open());
    ChooseRound(1);
    Type(FirstField(2), "44");
    WTextBox* field = FirstField(2);
    // Create on an open window returns false. It keeps the same widgets, the typed 44 and the
    // shown round 2.
    EXPECT_FALSE(form->Create(&parent));
    EXPECT_EQ(FirstField(2), field);
    EXPECT_EQ(field->GetText(), "44");
    EXPECT_EQ(form->label_Runde->GetText(), "2. Spiel");
    EXPECT_EQ(form->listbox_Runde->GetCount(), 7);
}

TEST_F(ResultEntryWindow, ReopeningShowsRoundOneAgainWithTheFilesState) {
    WriteThreeRoundsPlayed();
    ASSERT_TRUE(Open());
    ChooseRound(2);
    ASSERT_EQ(form->label_Runde->GetText(), "3. Spiel");
    // Round 3 confirmed again with a changed first game; then No to the next round closes.
    Type(FirstField(1), "18");
    Type(OpponentField(1), "3");
    // The first No declines the printout and the second declines the next round. Declining the
    // next round closes the window after the round is written.
    script->messageAnswers = {platform::MessageAnswer::No, platform::MessageAnswer::No};
    ClickOk();
    ExpectMessages({{"Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken"},
                    {"Nächste Runde", "Wollen Sie die nächste Runde eingeben"}});
    ASSERT_TRUE(WaitUntilClosed());

    ASSERT_TRUE(Open());
    // Reopening always starts at round 1, whatever round was shown last.
    EXPECT_EQ(form->model.currentRound, 0);
    EXPECT_EQ(form->label_Runde->GetText(), "1. Spiel");
    EXPECT_EQ(FirstField(1)->GetText(), " 4");
    EXPECT_EQ(form->listbox_Runde->GetCount(), 7) << "the list is built anew, not appended to";
    ExpectStandings(kStandingsAfterRound1, kSumAfterRound1);
    ChooseRound(2);
    // The changed first game of round 3 was written and is read back as 18:3.
    EXPECT_EQ(FirstField(1)->GetText(), "18");
    EXPECT_EQ(OpponentField(1)->GetText(), " 3");
}

TEST_F(ResultEntryWindow, ReconfirmingAnEarlierRoundRewritesItAndOffersTheRoundAfterIt) {
    WriteThreeRoundsPlayed();
    ASSERT_TRUE(Open());
    ChooseRound(1);
    // Game 1-3 of round 2 corrected from 20:6 to 6:20.
    Type(FirstField(3), "6");
    Type(OpponentField(3), "20");
    // No to the printout and Yes to the next round. The window then moves on to the round after
    // the confirmed one (index 2) and selects it in the list.
    script->messageAnswers = {platform::MessageAnswer::No, platform::MessageAnswer::Yes};
    ClickOk();

    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Wollen Sie die Ergebnisse der Runde ausdrucken",
                                                        "Wollen Sie die nächste Runde eingeben"}));
    EXPECT_EQ(form->model.currentRound, 2);
    EXPECT_EQ(form->label_Runde->GetText(), "3. Spiel");
    EXPECT_EQ(form->listbox_Runde->GetSelectedIndex(), 2);
    EXPECT_EQ(FirstField(1)->GetText(), " 3") << "a stored result other than 0 stays in the first field";

    std::vector<std::vector<Score>> scores = kFirstThreeRounds;
    scores[1][2] = {6, 20};
    std::vector<std::vector<TeamPoints>> points = kFirstThreeRoundPoints;
    // In round 2, game 3 pairs team 1 as first shooter against team 3. Swapping 20:6 to 6:20 turns
    // team 1's win into a 0-point loss and gives team 3 the 2 points.
    points[0][1] = {0, 6, 20}; // EV Aich lost to TSV Dorf
    points[2][1] = {2, 20, 6};
    // Every paragraph of the rewritten file is compared with a file built from the corrected
    // results and points.
    EXPECT_EQ(RoundFileParagraphs(), RoundFileDocument(7, 3, 7, scores, points).Paragraphs());
}

struct HelpRequest {
    WWindow* control;
    int contextId;
};
// Help requests are kept in a namespace-level vector because the popup handler is a plain function
// with no context argument. It is cleared in SetUp and before each case.
std::vector<HelpRequest> helpRequests;
void RecordHelp(WWindow* control, int contextId) {
    helpRequests.push_back({control, contextId});
}

class ResultEntryHelp : public ResultEntryWindow {
  protected:
    void SetUp() override {
        ResultEntryWindow::SetUp();
        helpRequests.clear();
        WriteThreeRoundsPlayed();
        // The help file holds topics 42 to 46, one per control kind of this window. Its name and
        // location are checked again in the first help test.
        std::ofstream(base / "Hilfe_4.hlp")
            << "[Inhalt]\nErgebnisse\n[Thema 42]\nAnschiesser\n[Thema 43]\nGegner\n"
               "[Thema 44]\nRundenliste\n[Thema 45]\nBestaetigen\n[Thema 46]\nAbbruch\n";
    }
    void TearDown() override {
        // The handler is removed and open help windows are closed before the base teardown, so no
        // later test gets a handler or popup from this one.
        platform::SetHelpPopupHandler(nullptr);
        platform::HelpCloseWindows();
        ResultEntryWindow::TearDown();
    }
};

TEST_F(ResultEntryHelp, EachMenuAsksForItsNumberOnItsControls) {
    ASSERT_TRUE(Open());
    platform::SetHelpPopupHandler(&RecordHelp);
    struct Case {
        const char* name;
        WWindow* clicked;
        std::vector<WWindow*> asked;
        int contextId;
    };
    std::vector<WWindow*> firstShooterFields;
    // The first-shooter menu asks for topic 42 on all 14 first-shooter fields, in row order,
    // whichever field was clicked.
    for (int row = 1; row <= 14; ++row)
        firstShooterFields.push_back(FirstField(row));
    const Case cases[] = {
        {"any first-shooter field", FirstField(9), firstShooterFields, 42},
        {"any opponent field", OpponentField(5), {OpponentField(1)}, 43},
        {"round list", form->listbox_Runde, {form->listbox_Runde}, 44},
        {"OK", form->cb_ok_Ergebnisse, {form->cb_ok_Ergebnisse}, 45},
        {"Abbrechen", form->cb_abbrechen_Erg, {form->cb_abbrechen_Erg}, 46},
    };
    for (const Case& c : cases) {
        helpRequests.clear();
        guitest::ChooseContextHelp(c.clicked);
        ASSERT_EQ(helpRequests.size(), c.asked.size()) << c.name;
        for (std::size_t i = 0; i < c.asked.size(); ++i) {
            EXPECT_EQ(helpRequests[i].control, c.asked[i]) << c.name << " request " << i;
            EXPECT_EQ(helpRequests[i].contextId, c.contextId) << c.name;
        }
        // The help file is the base directory joined with a backslash and "Hilfe_4.hlp".
        EXPECT_EQ(platform::HelpFile(), form->model.baseDirectory + "\\Hilfe_4.hlp") << c.name;
    }
    // Choosing help leaves the window open and shows no message box.
    EXPECT_TRUE(form->IsCreated());
    EXPECT_TRUE(script->shownMessages.empty());
}

TEST_F(ResultEntryHelp, TheTopicOfTheHelpFileAppearsAsAPopUp) {
    ASSERT_TRUE(Open());
    // Without a recording handler, the help topic text appears in the popup's "helpText" label.
    // The opponent field leads to topic 43, "Gegner".
    guitest::ChooseContextHelp(OpponentField(3));
    QWidget* popup = platform::HelpPopupWindow();
    ASSERT_NE(popup, nullptr);
    auto* text = popup->findChild<QLabel*>("helpText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Gegner"));

    // A second help request reuses the popup, which then shows topic 45 for OK.
    guitest::ChooseContextHelp(form->cb_ok_Ergebnisse);
    popup = platform::HelpPopupWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->findChild<QLabel*>("helpText")->text(), QStringLiteral("Bestaetigen"));
}

} // namespace
