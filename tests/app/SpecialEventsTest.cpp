/*
 * Drives the main window's special-event panels (non-appearance, disqualification, abort and point
 * deduction) and its output panels through simulated menu choices, clicks, typing and key presses.
 * After each step the tests check which controls are visible, where the focus is, which messages
 * appeared, the model's fields and the files on disk. Answers to messages are queued with AnswerOk
 * or script.messageAnswers before the step that shows them, and the shown messages are collected
 * with TakeMessages. Most tests first call WriteFiveTeamTournament and take FileIdentity
 * snapshots, so that a later equal identity proves a file was not rewritten. Helpers list each
 * panel's controls for VisibleNames and Tab walks, and parameterised suites cover option clicks,
 * refused inputs, accelerators, reopened panels, tab cycles and chains, and leaving a tournament
 * while a panel is open.
 */
#include "MainWindowInput.h"
#include "MainWindowTest.h"

#include "platform/forms/DialogUnits.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WTextBox.h"
#include "tests/NamedCase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

using platform::MessageAnswer;

using mainwindow::FileIdentity;
using mainwindow::MainWindowTest;
using mainwindow::Names;
using mainwindow::Shown;
using mainwindow::TeamRound;
using mainwindow::VisibleNames;
using mainwindow::Warning;

// Menu item ids passed to ChooseMenuItem, one for each special-event panel: non-appearance,
// disqualification, abort and deduction, in that order.
constexpr int kNonAppearanceItem = 1018;
constexpr int kDisqualificationItem = 1019;
constexpr int kAbortItem = 1020;
constexpr int kDeductionItem = 1021;

// The catalogue warnings this window shows around special events.
const std::map<int, Shown> kCatalogue = {
    {19,
     Warning("Fehler Nichtangetretene Mannschaft",
             "Geben Sie eindeutig an, was Sie wegen des Nichtantretens einer Mannschaft unternehmen wollen")},
    {20, Warning("Fehler Nichtangetretene Mannschaft",
                 "Bestimmen Sie, wie Sie wegen des Nichtantretens einer Mannschaft vorgehen wollen")},
    {21,
     Warning(
         "Hinweis Nichtangetretene Mannschaft",
         "Geben Sie nun ein neues Turnier über 'Datei'- 'neu' ein, beachten Sie dass Sie alle Angaben noch "
         "einmal\n  machen müssen ")},
    {22,
     Warning(
         "Hinweis Turnierabbruch",
         "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie können jetzt die Endergebnisse "
         "ausgeben.")},
    {24,
     Warning("Info Turnierabbruch",
             "Sie führen ein Turnier ohne Aussetzer durch, deswegen können Sie das Zwischenergebnis als\n"
             "Endergebnis verwenden. Zur Ausgabe gehen Sie im Menü auf 'Ausgeben' - 'Siegerliste ausgeben'")},
};

// The nine controls of the non-appearance option panel: its frame, four labels, the three option
// boxes and the panel's own ok button. After ChooseMenuItem(kNonAppearanceItem) exactly these are
// expected to be visible.
std::vector<WWindow*> OptionPanel(Form1& f) {
    return {f.rahmen_n_a,       f.label_n_a_allg,     f.label_n_a_neu,
            f.label_n_a_alles,  f.label_n_a_einzeln,  f.checkb_n_a_neu,
            f.checkb_n_a_alles, f.checkb_n_a_einzeln, f.cb_n_a_ok};
}

// Every control of the four panels with the shared buttons.
std::vector<WWindow*> AllSpecialEventControls(Form1& f) {
    // Starts from the option panel and appends the other panels' controls. The expected name lists
    // in the tests follow this order, e.g. label_disk, textb_disk, cb_ok_Bes, cb_abbr_Bes for the
    // disqualification panel.
    std::vector<WWindow*> all = OptionPanel(f);
    for (WWindow* control : std::initializer_list<WWindow*>{
             f.label_n_a, f.textb_n_a, f.label_disk, f.textb_disk, f.label_abbruch, f.textb_abbruch,
             f.label_abzug, f.label_abzMannsch, f.label_abzPkte, f.textb_abzMannsch, f.textb_abzPkte,
             f.cb_ok_Bes, f.cb_abbr_Bes})
        all.push_back(control);
    return all;
}

// A control's top-left corner within the main window, in pixels.
std::pair<int, int> Corner(WWindow* control) {
    // Only x and y are kept, so positions can be compared with std::make_pair against the values
    // of a 96-dpi screen.
    const WRect rectangle = control->GetRectangle();
    return {rectangle.x, rectangle.y};
}

// Test fixture for this file. It adds the one multi-step opening that several tests and the
// ReopenedPanels lambdas share.
class SpecialEvents : public MainWindowTest {
  public:
    // The non-appearance panel with option 2 ticked and confirmed: the start-number entry is open.
    void OpenStartNumberEntry() {
        // Writes no tournament itself; callers that need the team file call
        // WriteFiveTeamTournament first.
        ChooseMenuItem(kNonAppearanceItem);
        // The tick has to come before the panel's ok. Ok with no box ticked shows catalogue
        // warning 20 instead, as the OkWithoutAnOptionWarns case shows.
        Click(Window().checkb_n_a_alles);
        Click(Window().cb_n_a_ok);
    }
};

TEST_F(SpecialEvents, NonAppearanceThroughTheSecondOptionMarksTheTeamAndRewritesOnlyTheTeamFile) {
    // Asserted, not expected, because the corner checks below hold only at this resolution.
    ASSERT_EQ(platform::ScreenLogicalDpi(), 96) << "the expected positions are those of a 96-dpi screen";
    WriteFiveTeamTournament(3);
    // Snapshot taken before any action, so an equal identity at the end proves the round-results
    // file was left untouched.
    const FileIdentity roundFile = Identity(kRoundFile);
    Form1& f = Window();

    ChooseMenuItem(kNonAppearanceItem);
    // Only the option panel shows at first; mode 1 stands for the non-appearance event.
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)), Names(OptionPanel(f)));
    EXPECT_EQ(f.model.specialEventMode, 1);

    Click(f.checkb_n_a_alles);
    EXPECT_TRUE(f.checkb_n_a_alles->GetChecked());
    // The click alone already sets the model's option to MarkTeam, before any ok.
    EXPECT_EQ(f.model.nonAppearanceOption, engine::NonAppearanceOption::MarkTeam);
    Click(f.cb_n_a_ok);
    // What must show once the option's ok is confirmed: the options plus the start-number label
    // and box and the two shared buttons.
    std::vector<WWindow*> entry = OptionPanel(f);
    entry.insert(entry.end(), {f.label_n_a, f.textb_n_a, f.cb_ok_Bes, f.cb_abbr_Bes});
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)), VisibleNames(entry)) << "the options stay visible";
    // 9 option-panel controls plus 4 entry controls give 13.
    EXPECT_EQ(VisibleNames(entry).size(), 13u);
    EXPECT_TRUE(f.textb_n_a->HasFocus());
    // Here ok sits left of cancel at y = 460. The disqualification test finds them swapped at y =
    // 180, so the shared buttons are placed anew for each panel.
    EXPECT_EQ(Corner(f.cb_ok_Bes), std::make_pair(670, 460));
    EXPECT_EQ(Corner(f.cb_abbr_Bes), std::make_pair(810, 460));
    EXPECT_TRUE(TakeMessages().empty());

    Type(f.textb_n_a, "3");
    // Queued before the click so that the information message it causes is dismissed with Ok.
    AnswerOk();
    Click(f.cb_ok_Bes);

    // The chosen team's name gets " n_a" appended, and the message quotes the marked name.
    EXPECT_EQ(TakeMessages(),
              (std::vector<Shown>{Warning("Information Nichtantreten",
                                          "Gewählte Mannschaft wurde gekennzeichnet: EC Drei n_a")}));
    EXPECT_EQ(ClubNamesOnDisk(),
              (std::vector<std::string>{"EC Eins", "EC Zwei", "EC Drei n_a", "EC Vier", "EC Fünf"}));
    EXPECT_EQ(Identity(kRoundFile), roundFile) << "the walkovers arise when the rounds are entered";
    // A successful ok resets everything: no control shown, mode 0, option None and the option box
    // unticked.
    EXPECT_TRUE(VisibleNames(AllSpecialEventControls(f)).empty());
    EXPECT_EQ(f.model.specialEventMode, 0);
    EXPECT_EQ(f.model.nonAppearanceOption, engine::NonAppearanceOption::None);
    EXPECT_FALSE(f.checkb_n_a_alles->GetChecked());
}

TEST_F(SpecialEvents, DisqualificationAfterThreeRoundsGivesEveryOpponentTwoPointsAtNilAndKeepsTheScores) {
    ASSERT_EQ(platform::ScreenLogicalDpi(), 96) << "the expected positions are those of a 96-dpi screen";
    WriteFiveTeamTournament(3);
    Form1& f = Window();

    // Opens directly on the start-number box, with no option step.
    ChooseMenuItem(kDisqualificationItem);
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)),
              (std::vector<std::string>{"label_disk", "textb_disk", "cb_ok_Bes", "cb_abbr_Bes"}));
    EXPECT_TRUE(f.textb_disk->HasFocus());
    // Cancel is at x = 650 and ok at x = 750, so here the cancel button comes first from the left.
    EXPECT_EQ(Corner(f.cb_abbr_Bes), std::make_pair(650, 180));
    EXPECT_EQ(Corner(f.cb_ok_Bes), std::make_pair(750, 180));
    // Mode 2 stands for disqualification.
    EXPECT_EQ(f.model.specialEventMode, 2);

    Type(f.textb_disk, "2");
    AnswerOk();
    Click(f.cb_ok_Bes);

    // Disqualification appends " d_q" to the team name.
    EXPECT_EQ(TakeMessages(),
              (std::vector<Shown>{
                  Warning("Information Disqualifikation",
                          "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: EC Zwei d_q")}));
    EXPECT_EQ(ClubNamesOnDisk(),
              (std::vector<std::string>{"EC Eins", "EC Zwei d_q", "EC Drei", "EC Vier", "EC Fünf"}));
    // Team 2 meets 5 (round 1), 1 (round 3), 4 (round 4) and 3 (round 5) and sits out in round 2;
    // played or not, each of those games now counts 2 : 0 at 0 : 0 for the opponent.
    const std::vector<std::vector<TeamRound>> expected = {
        {{0, 0, 0}, {2, 15, 4}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 9, 9}, {0, 4, 15}, {2, 11, 8}, {0, 0, 0}, {2, 0, 0}},
        {{1, 9, 9}, {0, 6, 10}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}},
        {{2, 0, 0}, {2, 10, 6}, {0, 8, 11}, {0, 0, 0}, {0, 0, 0}},
    };
    // Rows are teams 1 to 5, columns rounds 1 to 5. Team 2's row is all zero, and each of its
    // opponents holds {2, 0, 0} in the round of their game.
    EXPECT_EQ(RoundPointsOnDisk(), expected);
    // The second argument is a zero-based round. Team 5's round-1 points became {2, 0, 0} while
    // the stored game score 12 : 7 stays, so only the points rows change.
    EXPECT_EQ(ScoresOnDisk(0, 0), std::make_pair(12, 7)) << "team 5 against team 2 in round 1";
    EXPECT_EQ(ScoresOnDisk(1, 2), std::make_pair(13, 5)) << "team 2 against team 1 in round 3";
    EXPECT_TRUE(VisibleNames(AllSpecialEventControls(f)).empty());
    EXPECT_EQ(f.model.specialEventMode, 0);
}

TEST_F(SpecialEvents, AbortAfterRoundThreeOfFiveTeamsClearsTheDiscardedRoundsAndTheSitOutTeamsLastRound) {
    // Round 4 was begun: its results are in the file and must go.
    WriteFiveTeamTournament(4);
    // Only the team file is snapshot: the abort rewrites the round results but must leave the team
    // names alone.
    const FileIdentity teamFile = Identity(kTeamFile);
    Form1& f = Window();

    ChooseMenuItem(kAbortItem);
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)),
              (std::vector<std::string>{"label_abbruch", "textb_abbruch", "cb_ok_Bes", "cb_abbr_Bes"}));
    EXPECT_TRUE(f.textb_abbruch->HasFocus());
    // Mode 3 stands for the abort.
    EXPECT_EQ(f.model.specialEventMode, 3);

    Type(f.textb_abbruch, "3");
    AnswerOk();
    Click(f.cb_ok_Bes);

    // Catalogue message 22 reports that the abort calculation was done.
    EXPECT_EQ(TakeMessages(), (std::vector<Shown>{kCatalogue.at(22)}));
    EXPECT_TRUE(f.model.tournamentAborted);
    // The model keeps the round exactly as typed, as text.
    EXPECT_EQ(f.model.abortRoundText, "3");
    // Everybody loses rounds 4 and 5; team 3 (out in round 4) and team 5 (out in round 5) also
    // lose round 3.
    const std::vector<std::vector<TeamRound>> expected = {
        {{0, 0, 0}, {2, 15, 4}, {0, 5, 13}, {0, 0, 0}, {0, 0, 0}},
        {{0, 7, 12}, {0, 0, 0}, {2, 13, 5}, {0, 0, 0}, {0, 0, 0}},
        {{1, 9, 9}, {0, 4, 15}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 9, 9}, {0, 6, 10}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{2, 12, 7}, {2, 10, 6}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    EXPECT_EQ(RoundPointsOnDisk(), expected);
    // Round index 3 is round 4, which was discarded. All round-4 points are zero, yet its game
    // score is still stored.
    EXPECT_EQ(ScoresOnDisk(0, 3), std::make_pair(10, 3)) << "the game scores stay";
    EXPECT_EQ(ScoresOnDisk(0, 2), std::make_pair(8, 11));
    // The abort does not rewrite the team file.
    EXPECT_EQ(Identity(kTeamFile), teamFile);
    EXPECT_TRUE(VisibleNames(AllSpecialEventControls(f)).empty());
    EXPECT_EQ(f.model.specialEventMode, 0);
}

TEST_F(SpecialEvents, PointDeductionAppendsTheMarkerAndConfirmsThePointsAsTyped) {
    // Deduction only marks the name, so the round file snapshot must still match afterwards.
    WriteFiveTeamTournament(3);
    const FileIdentity roundFile = Identity(kRoundFile);
    Form1& f = Window();

    ChooseMenuItem(kDeductionItem);
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)),
              (std::vector<std::string>{"label_abzug", "label_abzMannsch", "label_abzPkte",
                                        "textb_abzMannsch", "textb_abzPkte", "cb_ok_Bes", "cb_abbr_Bes"}));
    EXPECT_TRUE(f.textb_abzMannsch->HasFocus());
    // Mode 4 stands for the point deduction.
    EXPECT_EQ(f.model.specialEventMode, 4);

    // The start number goes first and the points second; both boxes are read by the one shared ok.
    Type(f.textb_abzMannsch, "4");
    Type(f.textb_abzPkte, "3");
    AnswerOk();
    Click(f.cb_ok_Bes);

    EXPECT_EQ(TakeMessages(),
              (std::vector<Shown>{
                  Warning("Information Abzug Spielpunkte",
                          "Gewählter Mannschaft EC Vier abz_3 werden (wird) 3 Punkt(e) abgezogen.")}));
    // The marker is " abz_" followed by the typed points, here " abz_3" for 3 points.
    EXPECT_EQ(ClubNamesOnDisk(),
              (std::vector<std::string>{"EC Eins", "EC Zwei", "EC Drei", "EC Vier abz_3", "EC Fünf"}));
    EXPECT_EQ(Identity(kRoundFile), roundFile);
    EXPECT_TRUE(VisibleNames(AllSpecialEventControls(f)).empty());
    EXPECT_EQ(f.model.specialEventMode, 0);
}

TEST_F(SpecialEvents, AMarkAfterAnotherIsAppendedBehindIt) {
    WriteFiveTeamTournament(3);
    Form1& f = Window();
    // First marks team 5 as not appeared, then deducts points from the same team.
    OpenStartNumberEntry();
    Type(f.textb_n_a, "5");
    AnswerOk();
    Click(f.cb_ok_Bes);
    ChooseMenuItem(kDeductionItem);
    Type(f.textb_abzMannsch, "5");
    Type(f.textb_abzPkte, "2");
    AnswerOk();
    Click(f.cb_ok_Bes);

    // The second marker is appended after the first, not in its place.
    EXPECT_EQ(ClubNamesOnDisk()[4], "EC Fünf n_a abz_2");
    // The deduction message already quotes the name carrying the non-appearance marker.
    EXPECT_EQ(
        TakeMessages(),
        (std::vector<Shown>{
            Warning("Information Nichtantreten", "Gewählte Mannschaft wurde gekennzeichnet: EC Fünf n_a"),
            Warning("Information Abzug Spielpunkte",
                    "Gewählter Mannschaft EC Fünf n_a abz_2 werden (wird) 2 Punkt(e) abgezogen.")}));
}

// 1 to 3 click checkb_n_a_neu, checkb_n_a_alles, checkb_n_a_einzeln; 0 clicks the panel's "ok".
struct OptionCase {
    const char* name;
    std::vector<int> clicks;
    // Catalogue codes of the warnings expected, in order; each gets one queued Ok answer.
    std::vector<int> warnings;
    // Compared with the model's nonAppearanceOption cast to int; option 2 is MarkTeam, as the
    // first test shows for checkb_n_a_alles.
    int option;
    // Expected ticks of checkb_n_a_neu, checkb_n_a_alles and checkb_n_a_einzeln, in that order.
    std::array<bool, 3> ticked;
    // Whether the option panel must still be shown afterwards, with mode 1 kept.
    bool panelOpen;
};

class NonAppearanceOptions : public SpecialEvents, public ::testing::WithParamInterface<OptionCase> {};

// No tournament is written: the option clicks and the panel's ok work without one.
TEST_P(NonAppearanceOptions, FollowTheirClicks) {
    const OptionCase& c = GetParam();
    Form1& f = Window();
    ChooseMenuItem(kNonAppearanceItem);
    const std::array<WCheckBox*, 3> boxes = {f.checkb_n_a_neu, f.checkb_n_a_alles, f.checkb_n_a_einzeln};
    // One Ok per expected warning, queued before the clicks that raise them.
    AnswerOk(c.warnings.size());
    for (int click : c.clicks)
        Click(click == 0 ? static_cast<WWindow*>(f.cb_n_a_ok) : boxes[click - 1]);

    std::vector<Shown> expected;
    for (int code : c.warnings)
        expected.push_back(kCatalogue.at(code));
    EXPECT_EQ(TakeMessages(), expected);
    EXPECT_EQ(static_cast<int>(f.model.nonAppearanceOption), c.option);
    EXPECT_EQ((std::array<bool, 3>{boxes[0]->GetChecked(), boxes[1]->GetChecked(), boxes[2]->GetChecked()}),
              c.ticked);
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)),
              c.panelOpen ? Names(OptionPanel(f)) : std::vector<std::string>{});
    // A closed panel leaves nothing for the shared "ok" to apply.
    EXPECT_EQ(f.model.specialEventMode, c.panelOpen ? 1 : 0);
}

// In the conflict case, box 1 and then box 2 shows warning 19 and unticks all, so a third click on
// box 3 picks option 3 alone. Ok with option 1 shows warning 21 and closes the panel; ok with
// option 3 closes it with no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, NonAppearanceOptions,
    ::testing::Values(
        OptionCase{"OneTickChoosesItsOption", {2}, {}, 2, {false, true, false}, true},
        OptionCase{"ClickingTwiceUnticks", {1, 1}, {}, 0, {false, false, false}, true},
        OptionCase{"ASecondOptionWarnsAndUnticksAll", {1, 2}, {19}, 0, {false, false, false}, true},
        OptionCase{"AfterTheConflictOneTickCountsAgain", {1, 2, 3}, {19}, 3, {false, false, true}, true},
        OptionCase{"OkWithoutAnOptionWarns", {0}, {20}, 0, {false, false, false}, true},
        OptionCase{"OkAfterUntickingWarns", {3, 3, 0}, {20}, 0, {false, false, false}, true},
        OptionCase{
            "TheFirstOptionPointsToANewTournamentAndCloses", {1, 0}, {21}, 0, {false, false, false}, false},
        OptionCase{"TheThirdOptionClosesWithoutAWord", {3, 0}, {}, 0, {false, false, false}, false}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

// One input that the shared ok must refuse: the panel to open, what to type, the single warning
// expected and the box that must get the focus back.
struct RefusalCase {
    const char* name;
    int menuItem;
    // The boxes to type into and their texts, in order.
    std::function<std::vector<std::pair<WTextBox*, QString>>(Form1&)> input;
    Shown expected;
    std::function<WTextBox*(Form1&)> boxAtFault;
};

// The range 1 to 5 matches the five teams of the tournament these cases write.
const Shown kStartNumberWarning = Warning("Startnummer", "Bitte geben Sie eine Startnummer von 1 bis 5 ein.");
const Shown kDeductionWarning =
    Warning("Punkteabzug", "Bitte geben Sie die abzuziehenden Punkte als eine Ziffer von 0 bis 9 ein.");
const Shown kAbortWarning =
    Warning("Turnierabbruch",
            "Bitte geben Sie die Nummer der letzten vollständig gespielten Runde ein, von 0 bis 5.");

// The lambda captures the pointer by value; every caller passes a string literal, which lives as
// long as the program.
RefusalCase Abort(const char* name, const char* round) {
    return {name, kAbortItem,
            [=](Form1& f) {
                return std::vector<std::pair<WTextBox*, QString>>{{f.textb_abbruch, round}};
            },
            kAbortWarning, [](Form1& f) { return f.textb_abbruch; }};
}

RefusalCase Disqualification(const char* name, const char* startNumber) {
    return {name, kDisqualificationItem,
            [=](Form1& f) {
                return std::vector<std::pair<WTextBox*, QString>>{{f.textb_disk, startNumber}};
            },
            kStartNumberWarning, [](Form1& f) { return f.textb_disk; }};
}

// pointsAtFault selects which of the two boxes must hold the focus after the refusal.
RefusalCase Deduction(const char* name, const char* startNumber, const char* points, const Shown& expected,
                      bool pointsAtFault) {
    return {name, kDeductionItem,
            [=](Form1& f) {
                return std::vector<std::pair<WTextBox*, QString>>{{f.textb_abzMannsch, startNumber},
                                                                  {f.textb_abzPkte, points}};
            },
            expected, [=](Form1& f) { return pointsAtFault ? f.textb_abzPkte : f.textb_abzMannsch; }};
}

class Refusals : public SpecialEvents, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, WarnAndChangeNothing) {
    const RefusalCase& c = GetParam();
    WriteFiveTeamTournament(3);
    const FileIdentity teamFile = Identity(kTeamFile);
    const FileIdentity roundFile = Identity(kRoundFile);
    Form1& f = Window();
    // The start-number box only exists after the option step, so the non-appearance case goes
    // through OpenStartNumberEntry.
    if (c.menuItem == kNonAppearanceItem)
        OpenStartNumberEntry();
    else
        ChooseMenuItem(c.menuItem);
    // Mode and visible controls are recorded after opening, so the refusal can be shown to change
    // neither.
    const int mode = f.model.specialEventMode;
    const std::vector<std::string> open = VisibleNames(AllSpecialEventControls(f));
    for (const auto& [box, text] : c.input(f))
        Type(box, text);
    // The focus is moved away first, so the focus check below proves that the refusal puts it on
    // the box at fault.
    f.cb_abbr_Bes->SetFocus();
    // One Ok for the single warning that the refusal shows.
    AnswerOk();
    Click(f.cb_ok_Bes);

    EXPECT_EQ(TakeMessages(), (std::vector<Shown>{c.expected}));
    EXPECT_TRUE(c.boxAtFault(f)->HasFocus());
    EXPECT_EQ(Identity(kTeamFile), teamFile);
    EXPECT_EQ(Identity(kRoundFile), roundFile);
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)), open);
    EXPECT_EQ(f.model.specialEventMode, mode);
    EXPECT_FALSE(f.model.tournamentAborted);
}

// DeductionForTeamZero gives valid points, so its warning concerns the start number: the start
// number is checked first.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(Disqualification("DisqualificationWithAnEmptyBox", ""),
                      Disqualification("DisqualificationOfTeamZero", "0"),
                      Disqualification("DisqualificationAboveTheTeamCount", "6"),
                      Disqualification("DisqualificationOfAWord", "zwei"),
                      RefusalCase{"NonAppearanceAboveTheTeamCount", kNonAppearanceItem,
                                  [](Form1& f) {
                                      return std::vector<std::pair<WTextBox*, QString>>{{f.textb_n_a, "9"}};
                                  },
                                  kStartNumberWarning, [](Form1& f) { return f.textb_n_a; }},
                      Deduction("DeductionForTeamZero", "0", "3", kStartNumberWarning, false),
                      Deduction("DeductionOfTwoDigits", "2", "12", kDeductionWarning, true),
                      Deduction("DeductionOfALetter", "2", "x", kDeductionWarning, true),
                      Deduction("DeductionWithoutPoints", "2", "", kDeductionWarning, true),
                      Abort("AbortAfterANegativeRound", "-1"),
                      // The five-team tournament has five rounds: a round 6 or 33 would discard nothing and
                      // still end the result entry.
                      Abort("AbortAboveTheRoundCount", "6"), Abort("AbortAfterRound33", "33"),
                      Abort("AbortAfterAWord", "drei"), Abort("AbortAfterANumberWithALetter", "3x")),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// No tournament is written here, so the window has no mode.
TEST_F(SpecialEvents, WithoutATournamentTheEventsAskForOneFirst) {
    Form1& f = Window();
    ChooseMenuItem(kDisqualificationItem);
    Type(f.textb_disk, "1");
    AnswerOk();
    Click(f.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(),
              (std::vector<Shown>{Warning("Turniermodus", "Bitte erst den Turniermodus bestimmen")}));
    // The refusal also moves the focus to the team-count box.
    EXPECT_TRUE(f.textb_anzMannsch->HasFocus()) << "the team count decides the mode";
    EXPECT_EQ(f.model.specialEventMode, 0) << "the refusal closes the panel";
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)), std::vector<std::string>{});

    // A mode without a schedule cannot rewrite the round-results file; the marker alone needs none.
    ChooseMenuItem(kDeductionItem);
    Type(f.textb_abzMannsch, "1");
    Type(f.textb_abzPkte, "1");
    AnswerOk();
    Click(f.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(),
              (std::vector<Shown>{Warning(
                  "Startnummer", "Bitte erst ein Turnier mit seinen Mannschaften eingeben oder öffnen.")}));
}

// The model is set directly, with no files: six teams and bye option 0.
TEST_F(SpecialEvents, TheAbortWithoutByesShowsWarning24AndOpensNoPanel) {
    Form1& f = Window();
    f.model.teamCount = 6;
    f.model.byeOption = 0;
    // The disqualification panel opens without any message, so the queued Ok below is left for
    // warning 24.
    ChooseMenuItem(kDisqualificationItem);
    AnswerOk();
    ChooseMenuItem(kAbortItem);

    EXPECT_EQ(TakeMessages(), (std::vector<Shown>{kCatalogue.at(24)}));
    EXPECT_FALSE(Visible(f.label_abbruch));
    EXPECT_FALSE(Visible(f.textb_abbruch));
    // The refused abort neither opens its panel nor closes the one that is already open.
    EXPECT_EQ(f.model.specialEventMode, 2) << "the open disqualification panel keeps its mode";
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    // Written into the model before the key press; 0 makes Ctrl+T refused with warning 24.
    int byeOption;
    std::vector<std::string> shown;
    std::function<WWindow*(Form1&)> focus;
    int mode;
    std::vector<int> warnings;
};

class Accelerators : public SpecialEvents, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Accelerators, OpenTheirPanelsAsTheMenuDoes) {
    const KeyCase& c = GetParam();
    Form1& f = Window();
    f.model.byeOption = c.byeOption;
    AnswerOk(c.warnings.size());
    // Ctrl plus the key is sent to the organiser box, which is why the refused case expects the
    // focus to stay there.
    PressControlKey(f.textb_ausrichter, c.key);

    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)), c.shown);
    EXPECT_TRUE(c.focus(f)->HasFocus());
    EXPECT_EQ(f.model.specialEventMode, c.mode);
    std::vector<Shown> expected;
    for (int code : c.warnings)
        expected.push_back(kCatalogue.at(code));
    EXPECT_EQ(TakeMessages(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Accelerators,
    ::testing::Values(KeyCase{"CtrlDOpensTheDisqualification",
                              Qt::Key_D,
                              1,
                              {"label_disk", "textb_disk", "cb_ok_Bes", "cb_abbr_Bes"},
                              [](Form1& f) { return f.textb_disk; },
                              2,
                              {}},
                      KeyCase{"CtrlTOpensTheAbort",
                              Qt::Key_T,
                              2,
                              {"label_abbruch", "textb_abbruch", "cb_ok_Bes", "cb_abbr_Bes"},
                              [](Form1& f) { return f.textb_abbruch; },
                              3,
                              {}},
                      KeyCase{"CtrlTWithoutByesIsRefused",
                              Qt::Key_T,
                              0,
                              {},
                              [](Form1& f) { return f.textb_ausrichter; },
                              0,
                              {24}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(SpecialEvents, ASecondPanelHidesTheOpenOneAndCancelLeavesNothingBehindAndKeepsTheTypedTexts) {
    WriteFiveTeamTournament(3);
    const FileIdentity teamFile = Identity(kTeamFile);
    Form1& f = Window();
    ChooseMenuItem(kDisqualificationItem);
    Type(f.textb_disk, "4");
    // Opening the deduction hides the disqualification panel that was open.
    ChooseMenuItem(kDeductionItem);
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)),
              (std::vector<std::string>{"label_abzug", "label_abzMannsch", "label_abzPkte",
                                        "textb_abzMannsch", "textb_abzPkte", "cb_ok_Bes", "cb_abbr_Bes"}));
    Type(f.textb_abzMannsch, "1");
    EXPECT_EQ(f.model.specialEventMode, 4);

    // Cancel closes the panel and resets the mode but does not clear the typed texts.
    Click(f.cb_abbr_Bes);
    EXPECT_TRUE(VisibleNames(AllSpecialEventControls(f)).empty());
    EXPECT_EQ(f.model.specialEventMode, 0);

    ChooseMenuItem(kDeductionItem);
    // The start number typed before the cancel is still in the box.
    EXPECT_EQ(f.textb_abzMannsch->GetText(), "1");
    ChooseMenuItem(kNonAppearanceItem);
    EXPECT_FALSE(f.textb_abzMannsch->IsVisible());
    EXPECT_TRUE(f.checkb_n_a_neu->IsVisible());
    // Choosing disqualification hides the non-appearance options opened just before, and its box
    // still holds "4" from earlier.
    ChooseMenuItem(kDisqualificationItem);
    EXPECT_FALSE(f.checkb_n_a_neu->IsVisible()) << "the non-appearance options are closed too";
    EXPECT_EQ(f.textb_disk->GetText(), "4");
    EXPECT_TRUE(TakeMessages().empty());
    // Neither the switching nor the cancel wrote the team file.
    EXPECT_EQ(Identity(kTeamFile), teamFile);
}

TEST_F(SpecialEvents, CancelOfTheStartNumberEntryClosesTheWholeNonAppearancePanel) {
    WriteFiveTeamTournament(3);
    const FileIdentity teamFile = Identity(kTeamFile);
    Form1& f = Window();
    OpenStartNumberEntry();
    Type(f.textb_n_a, "2");

    // Cancel from the start-number entry closes the options too, clears the chosen option and
    // unticks its box.
    Click(f.cb_abbr_Bes);
    EXPECT_TRUE(VisibleNames(AllSpecialEventControls(f)).empty());
    EXPECT_EQ(f.model.specialEventMode, 0);
    EXPECT_EQ(f.model.nonAppearanceOption, engine::NonAppearanceOption::None);
    EXPECT_FALSE(f.checkb_n_a_alles->GetChecked());
    EXPECT_EQ(Identity(kTeamFile), teamFile);
    EXPECT_TRUE(TakeMessages().empty());
}

struct ReopenCase {
    const char* name;
    // Opens the panel and returns the box that gets the focus.
    std::function<WTextBox*(SpecialEvents&, Form1&)> open;
};

class ReopenedPanels : public SpecialEvents, public ::testing::WithParamInterface<ReopenCase> {
  protected:
    // The widget that currently receives the keys, which need not be the WTextBox's own.
    static QWidget* FocusWidget() { return QApplication::focusWidget(); }
};

TEST_P(ReopenedPanels, SelectTheOldTextOfTheirBox) {
    Form1& f = Window();
    WTextBox* box = GetParam().open(*this, f);
    // The box text is "3", the cancel hides the panel, and reopening must find that text again.
    Type(box, "3");
    Click(f.cb_abbr_Bes);

    // Reopening must hand back the same box, because the focus and selection checks below depend
    // on it.
    ASSERT_EQ(GetParam().open(*this, f), box);
    ASSERT_TRUE(box->HasFocus());
    // The whole old text is selected: range 0 to 1 covers the single character "3".
    EXPECT_EQ(box->GetSelection(), WRange(0, 1));
    // Typed into whatever has the keyboard focus, as the user's keys arrive.
    QTest::keyClicks(FocusWidget(), "3");
    // The selection is replaced by the key, so the text stays "3" instead of growing to "33".
    EXPECT_EQ(box->GetText(), "3") << "not 33";
    EXPECT_TRUE(TakeMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReopenedPanels,
                         ::testing::Values(ReopenCase{"NonAppearance",
                                                      [](SpecialEvents& t, Form1& f) {
                                                          t.OpenStartNumberEntry();
                                                          return f.textb_n_a;
                                                      }},
                                           ReopenCase{"Disqualification",
                                                      [](SpecialEvents&, Form1& f) {
                                                          // These cases ignore the fixture and choose the item
                                                          // on the window's menu_1 directly.
                                                          maininput::ChooseMenuItem(f.menu_1,
                                                                                    kDisqualificationItem);
                                                          return f.textb_disk;
                                                      }},
                                           ReopenCase{"Abort",
                                                      [](SpecialEvents&, Form1& f) {
                                                          maininput::ChooseMenuItem(f.menu_1, kAbortItem);
                                                          return f.textb_abbruch;
                                                      }},
                                           ReopenCase{"Deduction",
                                                      [](SpecialEvents&, Form1& f) {
                                                          maininput::ChooseMenuItem(f.menu_1, kDeductionItem);
                                                          return f.textb_abzMannsch;
                                                      }}),
                         [](const ::testing::TestParamInfo<ReopenCase>& info) {
                             return std::string(info.param.name);
                         });

// The same selection rule applies after a refusal: "33" is refused as above the five rounds.
TEST_F(SpecialEvents, ARefusedBoxHasItsTextSelectedForTheCorrection) {
    WriteFiveTeamTournament(3);
    Form1& f = Window();
    ChooseMenuItem(kAbortItem);
    Type(f.textb_abbruch, "33");
    AnswerOk();
    Click(f.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(), (std::vector<Shown>{kAbortWarning}));
    ASSERT_TRUE(f.textb_abbruch->HasFocus());
    // The range 0 to 2 covers both characters of "33".
    EXPECT_EQ(f.textb_abbruch->GetSelection(), WRange(0, 2));

    QTest::keyClicks(QApplication::focusWidget(), "3");
    // The typed "3" replaced the selection, so the second ok is accepted and shows catalogue
    // message 22.
    ASSERT_EQ(f.textb_abbruch->GetText(), "3");
    AnswerOk();
    Click(f.cb_ok_Bes);
    EXPECT_EQ(TakeMessages(), (std::vector<Shown>{kCatalogue.at(22)}));
    EXPECT_TRUE(f.model.tournamentAborted);
    EXPECT_EQ(f.model.abortRoundText, "3");
}

std::string FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    // Gives an empty string when no widget has the focus, so a walk that loses the focus shows up
    // as "" in the compared list.
    return focus != nullptr ? focus->objectName().toStdString() : std::string();
}

// Every stop of Tab from the focus, `count` times.
std::vector<std::string> TabWalk(std::size_t count) {
    // Each step presses Tab on whatever has the focus now. The start point is not recorded, so
    // count stops come back.
    std::vector<std::string> walked;
    for (std::size_t i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(FocusName());
    }
    return walked;
}

// Tab and Shift+Tab go round the open panel's boxes and buttons only; the organiser's name is never
// reached, so a digit typed next cannot overwrite it.
TEST_F(SpecialEvents, EachPanelsBoxesAndButtonsFormATabCycleOfTheirOwn) {
    Form1& f = Window();
    // A known text that a keystroke landing in this box would change; the last check of the test
    // proves it stayed.
    f.textb_ausrichter->SetText("ESV Eintracht");
    struct Cycle {
        int item;
        std::vector<std::string> names;
    };
    const Cycle cycles[] = {
        {kDeductionItem, {"textb_abzMannsch", "textb_abzPkte", "cb_ok_Bes", "cb_abbr_Bes"}},
        {kDisqualificationItem, {"textb_disk", "cb_ok_Bes", "cb_abbr_Bes"}},
    };
    for (const Cycle& cycle : cycles) {
        SCOPED_TRACE(cycle.names.front());
        // The deduction panel is open when disqualification is chosen; the second choice hides the
        // first panel.
        ChooseMenuItem(cycle.item);
        ASSERT_EQ(FocusName(), cycle.names.front());
        // As many presses as the cycle has names, so a closed cycle ends where it started.
        const std::vector<std::string> forward = TabWalk(cycle.names.size());
        // The expected walk is the cycle rotated by one. For deduction: textb_abzPkte, cb_ok_Bes,
        // cb_abbr_Bes, then textb_abzMannsch again.
        std::vector<std::string> expected(cycle.names.begin() + 1, cycle.names.end());
        expected.push_back(cycle.names.front());
        EXPECT_EQ(forward, expected);
        // A single Shift+Tab from the first name must land on the last one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(), cycle.names.back()) << "Shift+Tab goes round backwards";
    }
    EXPECT_EQ(f.textb_ausrichter->GetText(), "ESV Eintracht");

    // The non-appearance options: the three boxes and their "ok", then, once option 2 is chosen, the
    // start-number box and the shared buttons join the same cycle.
    ChooseMenuItem(kNonAppearanceItem);
    // Opening the non-appearance panel does not move the focus (see OnlyThePanelInUseHoldsTheTab),
    // so it is set here.
    f.checkb_n_a_neu->SetFocus();
    EXPECT_EQ(TabWalk(4), (std::vector<std::string>{"checkb_n_a_alles", "checkb_n_a_einzeln", "cb_n_a_ok",
                                                    "checkb_n_a_neu"}));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(SpecialEvents, TypingANumberIntoAPanelTriggersNothing) {
    Form1& f = Window();
    // The panels open in turn with no tournament, so the abort opened last decides the mode
    // checked below, 3.
    for (int item : {kNonAppearanceItem, kDisqualificationItem, kAbortItem})
        ChooseMenuItem(item);
    Click(f.checkb_n_a_alles);
    Click(f.cb_n_a_ok);
    for (WTextBox* box : {f.textb_n_a, f.textb_disk, f.textb_abbruch})
        Type(box, "17");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(f.model.specialEventMode, 3);
    EXPECT_FALSE(f.model.tournamentAborted);
    // The change handlers are called directly with a null second argument, and each must return
    // false.
    EXPECT_FALSE(f.textb_n_a_Change(f.textb_n_a, nullptr));
    EXPECT_FALSE(f.textb_disk_Change(f.textb_disk, nullptr));
    EXPECT_FALSE(f.textb_abbruch_Change(f.textb_abbruch, nullptr));
}

// Menu item ids for new, open, intermediate output and final output, passed to ChooseMenuItem like
// the special-event items.
constexpr int kNewItem = 1001;
constexpr int kOpenItem = 1002;
constexpr int kIntermediateItem = 1011;
constexpr int kFinalOutputItem = 1012;

// The yes/no question shown on leaving a tournament; the leave tests answer it with No.
const Shown kSaveQuestion{"Speichern", "Wollen Sie das Turnier speichern?", platform::MessageIcon::Question,
                          platform::MessageButtons::YesNo};
const Shown kNoModeWarning = Warning("Turniermodus", "Bitte erst den Turniermodus bestimmen");

// The panels of the main window that take input, as the user opens them.
enum class Panel {
    NonAppearanceOptions,
    NonAppearanceEntry,
    Disqualification,
    Abort,
    Deduction,
    OutputOptions,
    OutputMethod
};

// Qualified call: unqualified, OptionPanel would resolve to this file's non-appearance helper.
std::vector<WWindow*> OutputOptionControls(Form1& f) {
    std::vector<WWindow*> controls = mainwindow::OptionPanel(f);
    for (WWindow* control : mainwindow::CountFields(f))
        controls.push_back(control);
    return controls;
}

std::vector<WWindow*> OutputMethodControls(Form1& f) {
    // The method panel plus the result text and the close button.
    std::vector<WWindow*> controls = mainwindow::MethodPanel(f);
    controls.insert(controls.end(), {f.richtext_endergebnis, f.cmdSchliessen});
    return controls;
}

class Panels : public SpecialEvents {
  protected:
    // Opens the panel on the five-team tournament; its controls, the panel's focus in the first.
    std::vector<WWindow*> Open(Panel panel) {
        Form1& f = Window();
        WriteFiveTeamTournament(3);
        switch (panel) {
        case Panel::NonAppearanceOptions:
            ChooseMenuItem(kNonAppearanceItem);
            // Opening this panel leaves the focus where it was, so it is placed on the first box
            // explicitly.
            FocusOn(f.checkb_n_a_neu);
            return OptionPanel(f);
        case Panel::NonAppearanceEntry: {
            OpenStartNumberEntry();
            std::vector<WWindow*> controls = OptionPanel(f);
            controls.insert(controls.end(), {f.label_n_a, f.textb_n_a, f.cb_ok_Bes, f.cb_abbr_Bes});
            return controls;
        }
        case Panel::Disqualification:
            ChooseMenuItem(kDisqualificationItem);
            return {f.label_disk, f.textb_disk, f.cb_ok_Bes, f.cb_abbr_Bes};
        case Panel::Abort:
            ChooseMenuItem(kAbortItem);
            return {f.label_abbruch, f.textb_abbruch, f.cb_ok_Bes, f.cb_abbr_Bes};
        case Panel::Deduction:
            ChooseMenuItem(kDeductionItem);
            return {f.label_abzug,   f.label_abzMannsch, f.label_abzPkte, f.textb_abzMannsch,
                    f.textb_abzPkte, f.cb_ok_Bes,        f.cb_abbr_Bes};
        case Panel::OutputOptions:
            ChooseMenuItem(kFinalOutputItem);
            // Every count field shown: each "ja" ticked.
            for (WCheckBox* yes : {f.checkbox_mannen_ja, f.checkbox_aufsteiger_ja, f.checkbox_absteiger_ja})
                Click(yes);
            // Ticking the three boxes left the focus on the last one clicked, so it goes back to
            // the first.
            FocusOn(f.checkbox_mannen_ja);
            return OutputOptionControls(f);
        case Panel::OutputMethod:
            ChooseMenuItem(kFinalOutputItem);
            // The output options' ok opens the method panel.
            Click(f.cb_ok_Ausdruck);
            return OutputMethodControls(f);
        }
        // Reached by no enumerator; it keeps the function from running off its end without a
        // value.
        return {};
    }
};

std::string NameOf(const QWidget* widget) {
    return widget != nullptr ? widget->objectName().toStdString() : std::string();
}

// The boxes and buttons among the controls that the user can reach now.
std::set<std::string> ReachableInputs(const std::vector<WWindow*>& controls) {
    std::set<std::string> names;
    for (WWindow* control : controls) {
        const QWidget* widget = control->GetWidget();
        const bool input = qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
                           qobject_cast<const QPushButton*>(widget) ||
                           qobject_cast<const QRadioButton*>(widget) ||
                           qobject_cast<const QTextEdit*>(widget);
        if (input && control->IsVisible() && control->IsEnabled())
            names.insert(NameOf(widget));
    }
    return names;
}

// One panel and the Tab stops it must own.
struct TabCase {
    const char* name;
    Panel panel;
    // The focus after opening, then every stop of Tab until it is back there.
    std::vector<std::string> cycle;
};

class TabCycles : public Panels, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabCycles, TabReachesEveryBoxAndButtonOfThePanelAndComesBack) {
    const TabCase& c = GetParam();
    const std::vector<WWindow*> controls = Open(c.panel);
    ASSERT_EQ(FocusName(), c.cycle.front());
    // The start point is recorded first, then as many Tabs as the cycle has stops, so a closed
    // cycle ends on its start again.
    std::vector<std::string> walked{FocusName()};
    const std::vector<std::string> tabbed = TabWalk(c.cycle.size());
    walked.insert(walked.end(), tabbed.begin(), tabbed.end());
    std::vector<std::string> expected = c.cycle;
    expected.push_back(c.cycle.front());
    EXPECT_EQ(walked, expected);
    // Proves the cycle is complete: no reachable input of the panel is skipped, and no other
    // control is a stop.
    EXPECT_EQ(std::set<std::string>(c.cycle.begin(), c.cycle.end()), ReachableInputs(controls))
        << "every box and button the panel shows is a stop, and nothing else";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), c.cycle.back()) << "Shift+Tab goes round backwards";
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
}

// In NonAppearanceStartNumber, the start-number box and the shared buttons join the option boxes
// in one cycle of seven stops.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabCycles,
    ::testing::Values(
        TabCase{"NonAppearanceOptions",
                Panel::NonAppearanceOptions,
                {"checkb_n_a_neu", "checkb_n_a_alles", "checkb_n_a_einzeln", "cb_n_a_ok"}},
        TabCase{"NonAppearanceStartNumber",
                Panel::NonAppearanceEntry,
                {"textb_n_a", "cb_ok_Bes", "cb_abbr_Bes", "checkb_n_a_neu", "checkb_n_a_alles",
                 "checkb_n_a_einzeln", "cb_n_a_ok"}},
        TabCase{"Disqualification", Panel::Disqualification, {"textb_disk", "cb_ok_Bes", "cb_abbr_Bes"}},
        TabCase{"Abort", Panel::Abort, {"textb_abbruch", "cb_ok_Bes", "cb_abbr_Bes"}},
        TabCase{
            "Deduction", Panel::Deduction, {"textb_abzMannsch", "textb_abzPkte", "cb_ok_Bes", "cb_abbr_Bes"}},
        TabCase{"FinalOutputOptions",
                Panel::OutputOptions,
                {"checkbox_mannen_ja", "checkbox_mannen_nein", "textb_anzahl_mannen",
                 "checkbox_aufsteiger_ja", "checkbox_aufsteiger_nein", "textb_anzahl_aufsteiger",
                 "checkbox_absteiger_ja", "checkbox_absteiger_nein", "textb_anzahl_absteiger",
                 "cb_ok_Ausdruck"}},
        TabCase{"OutputMethod",
                Panel::OutputMethod,
                {"optb_ohne", "optb_word", "cb_drucken", "cmdSchliessen", "richtext_endergebnis"}}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

// The six boxes that Tab reaches from cb_ok_neuesTurnier on the five-team tournament before a
// special-event panel's own controls, as the chain cases below expect.
const std::vector<std::string> kModeBoxes = {"checkb_auss_n", "checkb_V_R_j", "checkb_auss_z",
                                             "checkb_V_R_n",  "checkb_dr_j",  "checkb_dr_n"};

using guitest::Joined;

struct ChainCase {
    const char* name;
    Panel panel;
    // The stops of Tab from "Speichern": the controls after it in template order that are shown,
    // enabled and take the focus, until the open panel's own cycle takes over.
    std::vector<std::string> fromSave;
};

class TabChains : public Panels, public ::testing::WithParamInterface<ChainCase> {};

// A control the window builds only when a panel first shows it takes its template place in the
// tab chain, not the end of it.
TEST_P(TabChains, TabFromSaveWalksThePanelsControlsInTemplateOrder) {
    const ChainCase& c = GetParam();
    Open(c.panel);
    // Every chain starts from the same button, whichever panel is open.
    FocusOn(Window().cb_ok_neuesTurnier);
    EXPECT_EQ(TabWalk(c.fromSave.size()), c.fromSave);
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
}

// For disqualification and deduction the shared cancel button comes before the panel's box, so the
// chain enters the panel at cb_abbr_Bes and then goes round its cycle.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabChains,
    ::testing::Values(
        ChainCase{"FinalOutputOptions",
                  Panel::OutputOptions,
                  {"checkbox_mannen_ja", "checkbox_mannen_nein", "textb_anzahl_mannen",
                   "checkbox_aufsteiger_ja", "checkbox_aufsteiger_nein", "textb_anzahl_aufsteiger",
                   "checkbox_absteiger_ja", "checkbox_absteiger_nein", "textb_anzahl_absteiger",
                   "cb_ok_Ausdruck", "checkbox_mannen_ja"}},
        // The mode block is hidden; the option panel stays shown beside the method panel.
        ChainCase{"OutputMethod",
                  Panel::OutputMethod,
                  {"checkbox_mannen_ja", "checkbox_mannen_nein", "checkbox_aufsteiger_ja",
                   "checkbox_aufsteiger_nein", "checkbox_absteiger_ja", "checkbox_absteiger_nein",
                   "cb_ok_Ausdruck", "checkbox_mannen_ja"}},
        ChainCase{"NonAppearanceOptions", Panel::NonAppearanceOptions,
                  Joined({kModeBoxes,
                          {"checkb_n_a_neu", "checkb_n_a_alles", "checkb_n_a_einzeln", "cb_n_a_ok",
                           "checkb_n_a_neu"}})},
        ChainCase{"Disqualification", Panel::Disqualification,
                  Joined({kModeBoxes, {"cb_abbr_Bes", "textb_disk", "cb_ok_Bes", "cb_abbr_Bes"}})},
        ChainCase{"Deduction", Panel::Deduction,
                  Joined({kModeBoxes, {"cb_abbr_Bes", "textb_abzMannsch", "textb_abzPkte", "cb_ok_Bes"}})}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// The method panel stays shown after "Schließen"; a panel opened then takes Tab into its own cycle,
// and the method panel's cycle holds again once the focus is back in it.
TEST_F(Panels, OnlyThePanelInUseHoldsTheTab) {
    Form1& f = Window();
    Open(Panel::OutputMethod);
    // The close button leaves the method panel on screen.
    Click(f.cmdSchliessen);
    ASSERT_TRUE(f.optb_ohne->IsVisible());
    FocusOn(f.optb_ohne);
    // Chosen while the focus is in the method panel.
    ChooseMenuItem(kNonAppearanceItem);
    ASSERT_TRUE(f.optb_ohne->HasFocus()) << "opening the non-appearance panel leaves the focus";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "cb_n_a_ok") << "Shift+Tab enters the panel in use at its end";

    // A mouse click returns the focus to the method panel.
    QTest::mouseClick(f.optb_word->GetWidget(), Qt::LeftButton);
    // This four-stop cycle has no richtext_endergebnis, which the OutputMethod tab case includes
    // before the close button is clicked.
    EXPECT_EQ(TabWalk(4), (std::vector<std::string>{"cb_drucken", "cmdSchliessen", "optb_ohne", "optb_word"}))
        << "the panel the user went back to holds again";

    // Choosing the item again moves Tab back into the non-appearance cycle, even though the focus
    // starts on optb_word.
    ChooseMenuItem(kNonAppearanceItem);
    ASSERT_TRUE(f.optb_word->HasFocus());
    EXPECT_EQ(TabWalk(5), (std::vector<std::string>{"checkb_n_a_neu", "checkb_n_a_alles",
                                                    "checkb_n_a_einzeln", "cb_n_a_ok", "checkb_n_a_neu"}));
    EXPECT_EQ(TakeMessages(), std::vector<Shown>{});
}

// The three ways of leaving a tournament while a panel is open: a new tournament, opening another,
// or the refusal for a missing mode.
enum class Leaving { NewTournament, OpenTournament, NoModeRefusal };

struct LeaveCase {
    const char* name;
    Panel panel;
    Leaving leaving;
};

class PanelsOfATournamentLeft : public Panels, public ::testing::WithParamInterface<LeaveCase> {};

// What "Abbrechen" would hide is hidden, the event is no longer pending, and the option ticks of
// the non-appearance are gone; no "ok" is left that could act on the other tournament.
TEST_P(PanelsOfATournamentLeft, CloseAsTheirCancelDoes) {
    const LeaveCase& c = GetParam();
    Form1& f = Window();
    // The panel must really be open and silent before it is left, or the checks below would prove
    // nothing.
    const std::vector<WWindow*> controls = Open(c.panel);
    ASSERT_FALSE(VisibleNames(controls).empty());
    ASSERT_EQ(TakeMessages(), std::vector<Shown>{});
    switch (c.leaving) {
    case Leaving::NewTournament:
        // No declines the save question, so the new tournament starts without saving.
        script.messageAnswers = {MessageAnswer::No};
        ChooseMenuItem(kNewItem);
        EXPECT_EQ(TakeMessages(), std::vector<Shown>{kSaveQuestion});
        break;
    case Leaving::OpenTournament: {
        // A second tournament with a different name and team count, written as a document, so the
        // open replaces the current model.
        engine::TournamentModel other;
        other.tournamentName = "Zweit";
        other.teamCount = 7;
        other.byeOption = 1;
        platform::Document document;
        other.BuildTournamentText(document);
        Write("Turniere/Zweit.rtf", document);
        script.messageAnswers = {MessageAnswer::No};
        // The scripted file choice answers the open dialog with the file written just above.
        script.fileAnswers = {Native("Turniere/Zweit.rtf")};
        ChooseMenuItem(kOpenItem);
        EXPECT_EQ(TakeMessages(), std::vector<Shown>{kSaveQuestion});
        // The changed name proves the other tournament was loaded.
        ASSERT_EQ(f.model.tournamentName, "Zweit");
        break;
    }
    case Leaving::NoModeRefusal:
        // A mode that the mode table does not hold.
        f.model.teamCount = 0;
        // Answers the mode warning that the intermediate output shows.
        AnswerOk();
        ChooseMenuItem(kIntermediateItem);
        EXPECT_EQ(TakeMessages(), std::vector<Shown>{kNoModeWarning});
        EXPECT_TRUE(f.textb_anzMannsch->HasFocus());
        break;
    }
    // Whichever way the tournament was left, every special-event and output-option control is
    // hidden, the output method is None, the mode is 0 and the option tick is gone.
    EXPECT_EQ(VisibleNames(AllSpecialEventControls(f)), std::vector<std::string>{});
    EXPECT_EQ(VisibleNames(OutputOptionControls(f)), std::vector<std::string>{});
    // "Schließen" stays, as after the method panel's own "ok".
    EXPECT_EQ(VisibleNames(OutputMethodControls(f)), c.panel == Panel::OutputMethod
                                                         ? std::vector<std::string>{"cmdSchliessen"}
                                                         : std::vector<std::string>{});
    EXPECT_TRUE(f.textb_turniername->IsVisible());
    EXPECT_EQ(f.model.outputMethod, engine::OutputMethod::None);
    EXPECT_EQ(f.model.specialEventMode, 0);
    EXPECT_EQ(f.model.nonAppearanceOption, engine::NonAppearanceOption::None);
    EXPECT_FALSE(f.checkb_n_a_alles->GetChecked());
}

// Seven panels times three ways of leaving give 21 cases, e.g.
// "DisqualificationAfterOpeningATournament".
std::vector<LeaveCase> LeaveCases() {
    const std::pair<const char*, Panel> panels[] = {{"NonAppearanceOptions", Panel::NonAppearanceOptions},
                                                    {"NonAppearanceStartNumber", Panel::NonAppearanceEntry},
                                                    {"Disqualification", Panel::Disqualification},
                                                    {"Abort", Panel::Abort},
                                                    {"Deduction", Panel::Deduction},
                                                    {"FinalOutputOptions", Panel::OutputOptions},
                                                    {"FinalOutputMethod", Panel::OutputMethod}};
    // Static, so the names outlive this function; each case keeps only a const char* into them.
    static std::vector<std::string> names;
    std::vector<LeaveCase> cases;
    // Reserving all 21 up front means no reallocation while the vector fills, so the c_str
    // pointers stored in earlier cases stay valid.
    names.reserve(std::size(panels) * 3);
    for (const auto& [panelName, panel] : panels)
        for (const auto& [leavingName, leaving] :
             {std::pair{"AfterNewTournament", Leaving::NewTournament},
              std::pair{"AfterOpeningATournament", Leaving::OpenTournament},
              std::pair{"AfterTheNoModeRefusal", Leaving::NoModeRefusal}}) {
            names.push_back(std::string(panelName) + leavingName);
            cases.push_back({names.back().c_str(), panel, leaving});
        }
    return cases;
}

// The case names come from the stored strings, which gtest uses as the test suffixes.
INSTANTIATE_TEST_SUITE_P(Cases, PanelsOfATournamentLeft, ::testing::ValuesIn(LeaveCases()),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
