/*
 * Drives the main window's header fields through simulated key presses, pastes, clicks and menu
 * choices, and checks what the program shows, stores and focuses. A scripted message box records
 * each shown message in script.shownMessages and answers from the queue script.messageAnswers.
 * Each test queues its answers (AnswerOk or a pushed MessageAnswer) before the action that raises
 * a message, then takes the recorded captions and texts with TakeMessageTexts. The tests also
 * check the fields of form.model, focus, and files written under the test's base directory.
 * Parameterised suites hold pointers to members of __Form1_Base and engine::TournamentModel, so
 * one test body runs over several boxes or checkbox pairs.
 */
#include "MainWindowTest.h"

#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WTextBox.h"
#include "tests/NamedCase.h"
#include "windows/Form4.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <filesystem>
#include <ostream>
#include <vector>

namespace {

using testsupport::PrintTo;

using mainwindow::ByesGroupVisibility;
using mainwindow::kAllHidden;
using mainwindow::kAllShown;
using mainwindow::MainWindowTest;
using mainwindow::MessageText;
using mainwindow::SwapGroupVisibility;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

using TextBoxMember = WTextBox* __Form1_Base::*;
using CheckBoxMember = WCheckBox* __Form1_Base::*;

// One row per length-checked text box: the box as a member pointer, its character limit, and the
// caption and text of its warning. The lambda in the instantiation turns name into the test's name
// suffix.
struct LengthCase {
    const char* name;
    TextBoxMember box;
    int limit;
    const char* caption;
    const char* text;
};

// Joins the window fixture with gtest's parameter access and adds no state. The other
// parameterised fixtures below are built the same way.
class HeaderLengthTest : public MainWindowTest, public ::testing::WithParamInterface<LengthCase> {};

// Types up to the limit without a message, then types one and two characters past it. Each extra
// character warns once, the typed text is kept whole, and focus ends back in the box.
TEST_P(HeaderLengthTest, OneCharacterOverTheLimitWarnsAndTheTextStaysAsTyped) {
    const LengthCase& c = GetParam();
    // Applies the row's member pointer to the window's form, so the same body reaches a different
    // box in each row.
    WTextBox* box = Window().*c.box;
    // Umlauts count as one character each, as the user sees them.
    const QString atLimit = QString::fromUtf8("Söllhuben Äöüß ").repeated(3).left(c.limit);
    // The sample "Söllhuben Äöüß " is 15 characters, and three copies give 45. That covers the
    // largest limit of 30, so left() yields exactly the limit, and this assert guards that.
    ASSERT_EQ(atLimit.size(), c.limit);

    // Typing exactly the limit must raise nothing. Taking the texts here also empties the record
    // for the checks that follow.
    Type(box, atLimit);
    EXPECT_TRUE(TakeMessageTexts().empty()) << "the limit itself is allowed";

    // The warning takes the focus away; the program gives it back to the box.
    const guitest::FocusTakingMessages warningTakesFocus(script, Window().textb_datum->GetWidget());
    // Two Ok answers are queued, one for each character typed past the limit below.
    AnswerOk(2);
    QTest::keyClicks(box->GetWidget(), "x");
    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{{c.caption, c.text}}));
    // The box is not cut back to its limit. For the tournament name row, 20 allowed characters
    // plus "x" give 21.
    EXPECT_EQ(box->GetText().GetLength(), c.limit + 1);
    EXPECT_EQ(box->GetText(), WString((atLimit + "x").toStdString()));
    EXPECT_TRUE(box->HasFocus());

    QTest::keyClicks(box->GetWidget(), "y");
    // The first warning was taken at the check above, so the single record here is the warning
    // from "y".
    ASSERT_EQ(script.shownMessages.size(), 1u) << "every further character warns again";
    EXPECT_EQ(script.shownMessages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(script.shownMessages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(box->GetText().GetLength(), c.limit + 2);
}

// Four boxes with limits 30, 20, 25 and 25. The date box has no row because it raises no length
// warning, as its empty row in the paste suite shows.
INSTANTIATE_TEST_SUITE_P(
    Boxes, HeaderLengthTest,
    ::testing::Values(LengthCase{"OrganisingClub", &__Form1_Base::textb_ausrichter, 30, "Länge Verein",
                                 "Der Name des ausrichtenden Vereins darf nur 30 Zeichen lang sein"},
                      LengthCase{"TournamentName", &__Form1_Base::textb_turniername, 20, "Länge Turniername",
                                 "Der Name des Turniers darf nur 20 Zeichen lang sein"},
                      LengthCase{"CompetitionLeader", &__Form1_Base::textb_wettkampfleiter, 25,
                                 "Länge Wettkampfleiter",
                                 "Der Name des Wettkampfleiters darf nur 25 Zeichen lang sein"},
                      LengthCase{"Referee", &__Form1_Base::textb_schiri, 25, "Länge Schiedsrichter",
                                 "Der Name des Schiedsrichters darf nur 25 Zeichen lang sein"}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

// warnings holds the messages one paste is expected to raise; the date row's list is empty.
struct PasteCase {
    const char* name;
    TextBoxMember box;
    std::vector<MessageText> warnings;
};

class HeaderPasteTest : public MainWindowTest, public ::testing::WithParamInterface<PasteCase> {};

// 250 characters, then two of two and three bytes and characters outside the basic plane, whose
// two UTF-16 units Qt's own maximum would count twice or cut apart.
QString ClipboardOfAUser() {
    // 25 copies of the 10-character "Wintercup/" make 250 characters. After them come "ä" and "€",
    // each one UTF-16 unit, and three emoji of two units each. Characters 251 to 255 therefore
    // take 2 + 3*2 = 8 units.
    const QString start = QString("Wintercup/").repeated(25) + QString::fromUtf8("ä€😀😀😀");
    // The tail makes the clipboard hundreds of thousands of characters long, so only a cap far
    // below the clipboard's length can explain the expected result.
    return start + QString::fromUtf8("😀").repeated(10) + QString("Wintercup/").repeated(70000);
}

TEST_P(HeaderPasteTest, ALongPasteKeepsTheFirst255CharactersAndStillWarns) {
    const PasteCase& c = GetParam();
    WTextBox* box = Window().*c.box;
    // The box gets focus first so the Ctrl+V key click pastes into it.
    FocusOn(box);
    QApplication::clipboard()->setText(ClipboardOfAUser());
    const guitest::FocusTakingMessages warningTakesFocus(script, Window().textb_anzMannsch->GetWidget());
    // One Ok answer is queued per expected warning, so the date row queues none.
    AnswerOk(c.warnings.size());

    QTest::keyClick(box->GetWidget(), Qt::Key_V, Qt::ControlModifier);

    // Although the paste exceeds the limit many times over, at most one warning is expected per
    // paste.
    EXPECT_EQ(TakeMessageTexts(), c.warnings);
    EXPECT_TRUE(box->HasFocus());
    // Every box keeps 255 characters, even one whose own warning limit is 20.
    ASSERT_EQ(box->GetText().GetLength(), 255);
    // The 255 kept characters are 258 UTF-16 units: 250 plus 2 plus 3*2. QString::left counts
    // units while GetLength counts 255 characters, which is why the comparison takes 258 units.
    EXPECT_EQ(box->GetText().Std(), ClipboardOfAUser().left(250 + 2 + 3 * 2).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, HeaderPasteTest,
    ::testing::Values(
        PasteCase{"OrganisingClub",
                  &__Form1_Base::textb_ausrichter,
                  {{"Länge Verein", "Der Name des ausrichtenden Vereins darf nur 30 Zeichen lang sein"}}},
        PasteCase{"TournamentName",
                  &__Form1_Base::textb_turniername,
                  {{"Länge Turniername", "Der Name des Turniers darf nur 20 Zeichen lang sein"}}},
        PasteCase{"Date", &__Form1_Base::textb_datum, {}},
        PasteCase{"CompetitionLeader",
                  &__Form1_Base::textb_wettkampfleiter,
                  {{"Länge Wettkampfleiter", "Der Name des Wettkampfleiters darf nur 25 Zeichen lang sein"}}},
        PasteCase{"Referee",
                  &__Form1_Base::textb_schiri,
                  {{"Länge Schiedsrichter", "Der Name des Schiedsrichters darf nur 25 Zeichen lang sein"}}}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

// The name check walks the name box's text; the date box, focused last, holds a paste too.
TEST_F(MainWindowTest, AfterLongPastesIntoNameAndDateTheTeamCommandRefusesTheSlash) {
    // The name paste warns, the date paste is silent, and the team-entry menu then refuses the
    // name because of the slash. The refusal puts focus back on the name, stores no name, and
    // leaves the date box's own paste intact.
    Form1& form = Window();
    // This clipboard is only copies of "Wintercup/", so each 255-character box ends with 25 full
    // copies and "Winte".
    QApplication::clipboard()->setText(QString("Wintercup/").repeated(70000));
    FocusOn(form.textb_turniername);
    // One Ok answer is queued for the name box's length warning; the date paste needs none.
    AnswerOk();
    QTest::keyClick(form.textb_turniername->GetWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{
                  {"Länge Turniername", "Der Name des Turniers darf nur 20 Zeichen lang sein"}}));
    FocusOn(form.textb_datum);
    QTest::keyClick(form.textb_datum->GetWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(TakeMessageTexts().empty());
    ASSERT_EQ(form.textb_turniername->GetText().GetLength(), 255);
    ASSERT_EQ(form.textb_datum->GetText().GetLength(), 255);

    // This Ok answer is for the refusal of the slash raised by the menu choice.
    AnswerOk();
    ChooseMenuItem(form.menu_mannschaftenEingebenUndAendern->GetCommandId());
    EXPECT_EQ(
        TakeMessageTexts(),
        (std::vector<MessageText>{{"Turniername", "Der Turniername darf diese Zeichen nicht enthalten: /"}}));
    EXPECT_TRUE(form.textb_turniername->HasFocus());
    // An empty model name shows that the refused name was neither taken nor locked.
    EXPECT_TRUE(form.model.tournamentName.IsEmpty());
    EXPECT_EQ(form.textb_datum->GetText().Std(), QString("Wintercup/").repeated(26).left(255).toStdString());
}

// After a tournament is stored through the header, the name box refuses any edit. It restores the
// stored text and moves focus to the date box.
TEST_F(MainWindowTest, AStoredNameCannotBeRenamedAndFocusMovesToTheDate) {
    Form1& form = Window();
    StoreTournamentThroughHeader("Herbst", "4", {form.checkb_V_R_n});

    // Two Ok answers are queued here: one for the typed "X" and one for the Backspace attempt
    // below, which has no answer of its own.
    AnswerOk(2);
    Type(form.textb_turniername, "X");
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Turniername", "Turniername darf nicht geändert werden"}}));
    EXPECT_EQ(form.textb_turniername->GetText(), "Herbst");
    EXPECT_EQ(form.model.tournamentName, "Herbst");
    EXPECT_TRUE(form.textb_datum->HasFocus());

    // The lock stays: a second attempt is refused the same way.
    QTest::keyClick(form.textb_turniername->GetWidget(), Qt::Key_Backspace);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Turniername", "Turniername darf nicht geändert werden"}}));
    EXPECT_EQ(form.textb_turniername->GetText(), "Herbst");
}

// "1" is accepted, and the next key makes the text "16", above the limit of 15. The box and the
// count are emptied, yet the count still counts as entered.
TEST_F(MainWindowTest, TeamCountAboveFifteenWarnsAndEmptiesTheBox) {
    Form1& form = Window();
    Type(form.textb_anzMannsch, "1");
    EXPECT_TRUE(TakeMessageTexts().empty());
    EXPECT_EQ(form.model.teamCount, 1);

    AnswerOk();
    QTest::keyClicks(form.textb_anzMannsch->GetWidget(), "6");
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Fehler Anzahl Mannschaften",
                                         "Sie können Auswertungen nur bis zu15 Mannschaften machen"}}));
    EXPECT_EQ(form.textb_anzMannsch->GetText(), "");
    EXPECT_EQ(form.model.teamCount, 0);
    EXPECT_EQ(form.model.teamCountText, "");
    EXPECT_TRUE(form.model.teamCountEntered) << "the emptied box counts as an entry";
}

// 15 is the upper boundary and is taken without a message, both as a number and as text.
TEST_F(MainWindowTest, FifteenTeamsAreAccepted) {
    Form1& form = Window();
    Type(form.textb_anzMannsch, "15");
    EXPECT_TRUE(TakeMessageTexts().empty());
    EXPECT_EQ(form.model.teamCount, 15);
    EXPECT_EQ(form.model.teamCountText, "15");
}

// One row per team count. before sets the byes group to the opposite visibility first, so the test
// sees a real change rather than a state already there.
struct ByesCase {
    const char* name;
    const char* before; // a count with the opposite visibility
    const char* typed;
    bool shown;
};

class ByesGroupTest : public MainWindowTest, public ::testing::WithParamInterface<ByesCase> {};

TEST_P(ByesGroupTest, TheByesGroupIsShownExactlyForEvenCountsFromSix) {
    const ByesCase& c = GetParam();
    Form1& form = Window();
    // A row that expects the group shown starts from a count that hides it, and the other way
    // round.
    Type(form.textb_anzMannsch, c.before);
    ASSERT_EQ(ByesGroupVisibility(form), c.shown ? kAllHidden : kAllShown);

    Retype(form.textb_anzMannsch, c.typed);
    // The model's count follows the retyped text, for example 14 for "14".
    EXPECT_EQ(form.model.teamCount, QString(c.typed).toInt());
    EXPECT_EQ(ByesGroupVisibility(form), c.shown ? kAllShown : kAllHidden);
    EXPECT_TRUE(TakeMessageTexts().empty());
}

// Shown for 6, 8, 10, 12 and 14; hidden for 4, 5, 7 and 15. Shown rows start from 7 (hidden),
// hidden rows from 6 (shown).
INSTANTIATE_TEST_SUITE_P(
    Counts, ByesGroupTest,
    ::testing::Values(ByesCase{"Six", "7", "6", true}, ByesCase{"Eight", "7", "8", true},
                      ByesCase{"Ten", "7", "10", true}, ByesCase{"Twelve", "7", "12", true},
                      ByesCase{"Fourteen", "7", "14", true}, ByesCase{"Four", "6", "4", false},
                      ByesCase{"Five", "6", "5", false}, ByesCase{"Seven", "6", "7", false},
                      ByesCase{"Fifteen", "6", "15", false}),
    [](const ::testing::TestParamInfo<ByesCase>& info) { return info.param.name; });

// One pair of mutually exclusive checkboxes in one click order. It holds both boxes, the model
// flag each box sets, the conflict warning, a reader for the model value the pair decides, and the
// value expected after the second click.
struct PairCase {
    const char* name;
    CheckBoxMember first;
    CheckBoxMember second;
    bool engine::TournamentModel::*firstTicked;
    bool engine::TournamentModel::*secondTicked;
    const char* caption;
    const char* text;
    int (*modelValue)(const engine::TournamentModel&);
    int expectedValue; // the meaning of the second box clicked
};

// These readers turn a bool or int model field into int, so every row can use the same function
// pointer type for modelValue.
int OutAndReturnValue(const engine::TournamentModel& model) {
    return model.outAndReturn ? 1 : 0;
}
int ByeOptionValue(const engine::TournamentModel& model) {
    return model.byeOption;
}
int SwapValue(const engine::TournamentModel& model) {
    return model.swapInReturn ? 1 : 0;
}

// These conflict texts are shared by the pair rows, the header-button swap row and the warning
// catalogue.
const char* const kOutAndReturnConflict =
    "Bestimmen Sie eindeutig, ob mit Vor- und Rückrunde gespielt werden soll";
const char* const kByesConflict =
    "Bestimmen Sie eindeutig, ob mit einem oder zwei Aussetzern gespielt werden soll";
const char* const kSwapConflict =
    "Bestimmen Sie eindeutig, ob für die Rückrunde der Anschießer gedreht werden soll";

class CheckBoxPairTest : public MainWindowTest, public ::testing::WithParamInterface<PairCase> {};

// The first click ticks one box. Ticking the other then warns and unticks both, but the model
// value still takes the second box's meaning. A later tick of either box is then a plain choice
// without a message.
TEST_P(CheckBoxPairTest, TickingBothBoxesOfAPairWarnsAndUnticksBoth) {
    const PairCase& c = GetParam();
    Form1& form = Window();
    WCheckBox* first = form.*c.first;
    WCheckBox* second = form.*c.second;

    Click(first);
    ASSERT_TRUE(first->GetChecked());
    ASSERT_TRUE(form.model.*c.firstTicked);
    // This Ok answer is for the conflict warning raised by the second click.
    AnswerOk();
    Click(second);

    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{{c.caption, c.text}}));
    EXPECT_FALSE(first->GetChecked());
    EXPECT_FALSE(second->GetChecked());
    EXPECT_FALSE(form.model.*c.firstTicked);
    EXPECT_FALSE(form.model.*c.secondTicked);
    // In the NoByesThenTwoByes row, the second box is checkb_auss_z and byeOption is expected to
    // be 2 after the conflict.
    EXPECT_EQ(c.modelValue(form.model), c.expectedValue)
        << "the clicked box's meaning is taken even in a conflict";

    // Both flags are clear again, so the next tick is a plain choice.
    Click(second);
    // No answer is queued here, so any message from this click would be recorded and fail the
    // check.
    EXPECT_TRUE(TakeMessageTexts().empty());
    EXPECT_TRUE(second->GetChecked());
    EXPECT_TRUE(form.model.*c.secondTicked);
}

// Each of the three pairs appears in both click orders. The expected value follows the second box:
// 0 for no and 1 for yes on out-and-return and swap, and 0 for no byes and 2 for two byes.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CheckBoxPairTest,
    ::testing::Values(
        PairCase{"OutAndReturnYesThenNo", &__Form1_Base::checkb_V_R_j, &__Form1_Base::checkb_V_R_n,
                 &engine::TournamentModel::outAndReturnYesTicked,
                 &engine::TournamentModel::outAndReturnNoTicked, "Fehler Vor- Rückrunde",
                 kOutAndReturnConflict, OutAndReturnValue, 0},
        PairCase{"OutAndReturnNoThenYes", &__Form1_Base::checkb_V_R_n, &__Form1_Base::checkb_V_R_j,
                 &engine::TournamentModel::outAndReturnNoTicked,
                 &engine::TournamentModel::outAndReturnYesTicked, "Fehler Vor- Rückrunde",
                 kOutAndReturnConflict, OutAndReturnValue, 1},
        PairCase{"NoByesThenTwoByes", &__Form1_Base::checkb_auss_n, &__Form1_Base::checkb_auss_z,
                 &engine::TournamentModel::noByesTicked, &engine::TournamentModel::twoByesTicked,
                 "Fehler Aussetzer", kByesConflict, ByeOptionValue, 2},
        PairCase{"TwoByesThenNoByes", &__Form1_Base::checkb_auss_z, &__Form1_Base::checkb_auss_n,
                 &engine::TournamentModel::twoByesTicked, &engine::TournamentModel::noByesTicked,
                 "Fehler Aussetzer", kByesConflict, ByeOptionValue, 0},
        PairCase{"SwapYesThenNo", &__Form1_Base::checkb_dr_j, &__Form1_Base::checkb_dr_n,
                 &engine::TournamentModel::swapYesTicked, &engine::TournamentModel::swapNoTicked,
                 "Fehler Drehen", kSwapConflict, SwapValue, 0},
        PairCase{"SwapNoThenYes", &__Form1_Base::checkb_dr_n, &__Form1_Base::checkb_dr_j,
                 &engine::TournamentModel::swapNoTicked, &engine::TournamentModel::swapYesTicked,
                 "Fehler Drehen", kSwapConflict, SwapValue, 1}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// A second click on the same box unticks it without a warning. Its flag clears, but byeOption
// keeps the 2 set by the first click.
TEST_F(MainWindowTest, UntickingABoxByItsOwnClickClearsThePairWithoutWarning) {
    Form1& form = Window();
    Click(form.checkb_auss_z);
    Click(form.checkb_auss_z);
    EXPECT_TRUE(TakeMessageTexts().empty());
    EXPECT_FALSE(form.checkb_auss_z->GetChecked());
    EXPECT_FALSE(form.model.twoByesTicked);
    EXPECT_EQ(form.model.byeOption, 2) << "the click's meaning stays although it unticked the box";
}

// The swap group is hidden only while the "no" box of the out-and-return pair is ticked. Unticking
// it, whether by its own click or by a conflict, shows the group again.
TEST_F(MainWindowTest, TheSwapGroupIsVisibleExactlyWhileNoReturnHalfIsNotTicked) {
    Form1& form = Window();
    ASSERT_EQ(SwapGroupVisibility(form), kAllShown);

    Click(form.checkb_V_R_n);
    EXPECT_EQ(SwapGroupVisibility(form), kAllHidden) << "ticking nein hides the swap question";
    Click(form.checkb_V_R_n);
    EXPECT_EQ(SwapGroupVisibility(form), kAllShown) << "unticking nein shows it";
    Click(form.checkb_V_R_j);
    EXPECT_EQ(SwapGroupVisibility(form), kAllShown) << "nein ticked, unticked, then ja";

    // Unticking "yes" and ticking "no" leaves only "no" ticked, which hides the group before the
    // conflict below.
    Click(form.checkb_V_R_j);
    Click(form.checkb_V_R_n);
    ASSERT_EQ(SwapGroupVisibility(form), kAllHidden);
    AnswerOk();
    Click(form.checkb_V_R_j);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Fehler Vor- Rückrunde", kOutAndReturnConflict}}));
    EXPECT_EQ(SwapGroupVisibility(form), kAllShown) << "the conflict unticks nein, so the question is back";
}

// One header-button row: the name and team count to type, the checkboxes to click in order, and
// the single message expected from the button.
struct HeaderButtonCase {
    const char* name;
    const char* tournamentName;
    const char* teamCount;
    std::vector<CheckBoxMember> clicks;
    MessageText expected;
};

class HeaderButtonTest : public MainWindowTest, public ::testing::WithParamInterface<HeaderButtonCase> {};

// Each row fails one check while every later check would fail too, so the rows show the order.
TEST_P(HeaderButtonTest, TheFirstFailingCheckShowsItsMessageAndNothingIsStored) {
    const HeaderButtonCase& c = GetParam();
    Form1& form = Window();
    // An empty string still goes through Type, so the NoName row leaves both boxes empty.
    Type(form.textb_turniername, c.tournamentName);
    Type(form.textb_anzMannsch, c.teamCount);
    for (CheckBoxMember box : c.clicks)
        Click(form.*box);
    // The setup must raise no message, so the one Ok answer queued next is used only by the
    // button.
    ASSERT_TRUE(TakeMessageTexts().empty());
    AnswerOk();

    Click(form.cb_ok_neuesTurnier);

    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{c.expected}));
    // A failed check writes neither the "zwischen" file nor the tournament's .rtf file, and the
    // label keeps "Neues Turnier".
    EXPECT_FALSE(Exists("zwischen"));
    EXPECT_FALSE(Exists(std::string("Turniere/") + c.tournamentName + ".rtf"));
    EXPECT_EQ(form.label_1->GetText(), "Neues Turnier");
}

// The rows fail in this order: missing name, missing team count, missing out-and-return choice,
// and missing bye choice at the even count 6. The ByeBoxTickedAndUnticked row still fails the bye
// check even though byeOption was set, because its flag was cleared again. The last row has the
// odd count 5, for which the byes group is hidden, and fails on the missing swap choice with the
// swap conflict text.
INSTANTIATE_TEST_SUITE_P(
    Checks, HeaderButtonTest,
    ::testing::Values(
        HeaderButtonCase{
            "NoName",
            "",
            "",
            {},
            {"Turniername", "Bitte mindestens Turniername eingeben, bzw.Eingaben mit Ok-Button bestätigen"}},
        HeaderButtonCase{"NoTeamCount",
                         "Herbst",
                         "",
                         {},
                         {"Fehler Anzahl Mannschaften",
                          "Sie haben über die Anzahl der Mannschaften keine Angaben gemacht"}},
        HeaderButtonCase{"NoOutAndReturnChoice",
                         "Herbst",
                         "6",
                         {},
                         {"Fehler Vor- Rückrunde",
                          "Sie haben keine Angaben gemacht, ob sie mit Vor- oder Rückrunde spielen wollen"}},
        HeaderButtonCase{
            "EvenCountWithoutByeChoice",
            "Herbst",
            "6",
            {&__Form1_Base::checkb_V_R_j},
            {"Fehler Aussetzer",
             "Sie haben keine Angaben gemacht, ob sie mit keinem oder zwei Aussetzer spielen wollen"}},
        HeaderButtonCase{
            "ByeBoxTickedAndUnticked",
            "Herbst",
            "8",
            {&__Form1_Base::checkb_auss_z, &__Form1_Base::checkb_auss_z, &__Form1_Base::checkb_V_R_n},
            {"Fehler Aussetzer",
             "Sie haben keine Angaben gemacht, ob sie mit keinem oder zwei Aussetzer spielen wollen"}},
        HeaderButtonCase{"OutAndReturnWithoutSwapChoice",
                         "Herbst",
                         "5",
                         {&__Form1_Base::checkb_V_R_j},
                         {"Fehler Drehen", kSwapConflict}}),
    [](const ::testing::TestParamInfo<HeaderButtonCase>& info) { return info.param.name; });

constexpr int kTeamEntryItem = 1016; // "Mannschaften &eingeben und ändern"
// The general refusal shown for the names "." and "..", as opposed to the refusals that list the
// offending characters.
const char* const kUnusableName =
    "Dieser Turniername kann nicht als Dateiname verwendet werden. Bitte wählen Sie einen anderen Namen.";

// viaTeamEntryMenu runs the name check through the team-entry menu item instead of the header
// button. text is the expected refusal shown under the caption "Turniername".
struct UnsavableNameCase {
    const char* name;
    const char* typed; // UTF-8, typed key by key; a control character is pasted
    bool viaTeamEntryMenu;
    const char* text;
};

class UnsavableNameTest : public MainWindowTest, public ::testing::WithParamInterface<UnsavableNameCase> {};

// An unsavable name is refused before anything is stored or locked. Focus goes back to the name
// box, and a corrected name can then be stored normally.
TEST_P(UnsavableNameTest, IsRefusedBeforeAnythingIsStoredOrLocked) {
    const UnsavableNameCase& c = GetParam();
    Form1& form = Window();
    const QString typed = QString::fromUtf8(c.typed);
    // Rows containing the control character go in through SetText, which sets the text directly
    // instead of sending key events.
    if (typed.contains(QChar(1)))
        form.textb_turniername->SetText(WString(c.typed));
    else
        Type(form.textb_turniername, typed);
    // A count of 5 and the "no" box pass the earlier checks, so the name check is the one that
    // fails. Moving focus to the date box lets the later HasFocus check show that focus was moved
    // back.
    Type(form.textb_anzMannsch, "5");
    Click(form.checkb_V_R_n);
    ASSERT_TRUE(TakeMessageTexts().empty());
    form.textb_datum->SetFocus();

    AnswerOk();
    if (c.viaTeamEntryMenu)
        ChooseMenuItem(kTeamEntryItem);
    else
        Click(form.cb_ok_neuesTurnier);

    EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{{"Turniername", c.text}}));
    EXPECT_TRUE(form.textb_turniername->HasFocus());
    EXPECT_TRUE(form.model.tournamentName.IsEmpty()) << "nothing is locked";
    EXPECT_FALSE(Exists("zwischen"));
    // The team-file folder must stay empty and the team form must not have been created.
    EXPECT_TRUE(std::filesystem::is_empty(base / "Turniere" / "Mannschaften"));
    EXPECT_FALSE(form.form4->IsCreated());
    EXPECT_EQ(form.label_1->GetText(), "Neues Turnier");

    // The name can still be corrected and is then stored.
    Retype(form.textb_turniername, "Pokal 1-2");
    EXPECT_TRUE(TakeMessageTexts().empty()) << "no rename lock";
    // Answering No to the team question stores the tournament without opening team entry.
    script.messageAnswers.push_back(MessageAnswer::No);
    Click(form.cb_ok_neuesTurnier);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Mannschaften", "wollen Sie die Mannschaften eingeben?"}}));
    EXPECT_TRUE(Exists("Turniere/Pokal 1-2.rtf"));
    EXPECT_EQ(form.model.tournamentName, "Pokal 1-2");
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnsavableNameTest,
    ::testing::Values(UnsavableNameCase{"Slash", "Pokal 1/2", false,
                                        "Der Turniername darf diese Zeichen nicht enthalten: /"},
                      UnsavableNameCase{"BothSeparatorsEachNamedOnce", "A\\B/C\\", false,
                                        "Der Turniername darf diese Zeichen nicht enthalten: \\ /"},
                      UnsavableNameCase{"ThroughTheTeamEntryMenu", "Pokal 1/2", true,
                                        "Der Turniername darf diese Zeichen nicht enthalten: /"},
                      UnsavableNameCase{
                          "ControlCharacterIsNamed", "Pokal\x01/", false,
                          "Der Turniername darf diese Zeichen nicht enthalten: Steuerzeichen /"},
                      UnsavableNameCase{"Dot", ".", false, kUnusableName},
                      UnsavableNameCase{"TwoDots", "..", true, kUnusableName}),
    [](const ::testing::TestParamInfo<UnsavableNameCase>& info) { return info.param.name; });

// Every file of a tournament is named after it; the team file's name adds the most to it.
TEST_F(MainWindowTest, ANameTooLongForTheTeamFileIsRefusedAndALongestUsableNameIsStored) {
    // A name of 239 characters is refused as too long for the tournament's file names, while 238
    // characters is accepted and stored. Both still raise the 20-character warning when set,
    // because the box length warning does not cut the text.
    Form1& form = Window();
    AnswerOk();
    form.textb_turniername->SetText(WString(std::string(239, 'x')));
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{
                  {"Länge Turniername", "Der Name des Turniers darf nur 20 Zeichen lang sein"}}));
    Type(form.textb_anzMannsch, "5");
    Click(form.checkb_V_R_n);
    // Focus moves away from the name box so the later HasFocus check shows the refusal moved it
    // back.
    form.textb_datum->SetFocus();
    AnswerOk();
    Click(form.cb_ok_neuesTurnier);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Turniername", "Der Turniername ist für die Dateinamen des "
                                                        "Turniers zu lang. Bitte wählen Sie einen kürzeren "
                                                        "Namen."}}));
    EXPECT_TRUE(form.textb_turniername->HasFocus());
    EXPECT_TRUE(form.model.tournamentName.IsEmpty());
    // The refused long name leaves no team file behind.
    EXPECT_TRUE(std::filesystem::is_empty(base / "Turniere" / "Mannschaften"));

    AnswerOk();
    form.textb_turniername->SetText(WString(std::string(238, 'x')));
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{
                  {"Länge Turniername", "Der Name des Turniers darf nur 20 Zeichen lang sein"}}));
    script.messageAnswers.push_back(MessageAnswer::No);
    Click(form.cb_ok_neuesTurnier);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Mannschaften", "wollen Sie die Mannschaften eingeben?"}}));
    // The stored file's name is the full 238-character name followed by ".rtf".
    EXPECT_TRUE(Exists("Turniere/" + std::string(238, 'x') + ".rtf"));
}

// The missing-name refusal also moves focus to the name box, here from the date box.
TEST_F(MainWindowTest, TheHeaderButtonFocusesTheNameBoxWhenTheNameIsMissing) {
    Form1& form = Window();
    form.textb_datum->SetFocus();
    AnswerOk();
    Click(form.cb_ok_neuesTurnier);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Turniername", "Bitte mindestens Turniername eingeben, bzw.Eingaben "
                                                        "mit Ok-Button bestätigen"}}));
    EXPECT_TRUE(form.textb_turniername->HasFocus());
}

// When every check passes, only the team question is shown. Its No answer stores the header in
// both the tournament's .rtf file and "zwischen" with the same paragraphs. The label and the
// window title then show the tournament name.
TEST_F(MainWindowTest, TheHeaderButtonStoresTheBoxesAndAsksForTheTeams) {
    Form1& form = Window();
    Type(form.textb_ausrichter, QString::fromUtf8("EC Bad Tölz"));
    Type(form.textb_turniername, "Herbst");
    Type(form.textb_datum, "12.01.2025");
    Type(form.textb_wettkampfleiter, "Hans Huber");
    Type(form.textb_schiri, "Sepp Maier");
    Type(form.textb_anzMannsch, "6");
    Click(form.checkb_V_R_j);
    Click(form.checkb_dr_n);
    Click(form.checkb_auss_z);
    script.messageAnswers.push_back(MessageAnswer::No);

    Click(form.cb_ok_neuesTurnier);

    // No Ok answer is queued, because no warning is expected; the single record is the Yes/No
    // question.
    ASSERT_EQ(script.shownMessages.size(), 1u);
    EXPECT_EQ(script.shownMessages[0].caption, "Mannschaften");
    EXPECT_EQ(script.shownMessages[0].text, "wollen Sie die Mannschaften eingeben?");
    EXPECT_EQ(script.shownMessages[0].icon, MessageIcon::Question);
    EXPECT_EQ(script.shownMessages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(form.label_1->GetText(), "Herbst");
    EXPECT_EQ(form.GetText(), "Herbst");
    EXPECT_EQ(form.model.organisingClub, "EC Bad Tölz");
    // Lane count 0: no schedule has been read for the new tournament.
    const std::vector<std::string> expected{
        " 6", " 0", " 2", " 1", " 0", "Herbst", "12.01.2025", "Hans Huber", "Sepp Maier", "EC Bad Tölz", ""};
    EXPECT_EQ(Paragraphs("Turniere/Herbst.rtf"), expected);
    // Both files are compared with the same list, so they must hold identical paragraphs.
    EXPECT_EQ(Paragraphs("zwischen"), expected);
    EXPECT_FALSE(form.form4->IsCreated()) << "No opens no team entry";
}

// The count is typed and then erased, so it is 0. Unlike the NoTeamCount row, the header button
// still stores the tournament and asks the team question. Yes then leads to the mode message, with
// focus on the count box and no team form opened.
TEST_F(MainWindowTest, YesWithoutATeamCountAsksForTheModeFirst) {
    Form1& form = Window();
    Type(form.textb_turniername, "Herbst");
    Type(form.textb_anzMannsch, "1");
    QTest::keyClick(form.textb_anzMannsch->GetWidget(), Qt::Key_Backspace);
    ASSERT_EQ(form.model.teamCount, 0);
    Click(form.checkb_V_R_n);
    // The answers are used in queue order: Yes for the team question, then Ok for the mode message
    // that follows.
    script.messageAnswers.push_back(MessageAnswer::Yes);
    AnswerOk();

    Click(form.cb_ok_neuesTurnier);

    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Mannschaften", "wollen Sie die Mannschaften eingeben?"},
                                        {"Turniermodus", "Bitte erst den Turniermodus bestimmen"}}));
    EXPECT_TRUE(form.textb_anzMannsch->HasFocus());
    EXPECT_TRUE(Exists("Turniere/Herbst.rtf")) << "the tournament is stored before the question";
    EXPECT_FALSE(form.form4->IsCreated());
}

// A catalogue code and the caption and text that code must show.
struct WarningCase {
    int code;
    MessageText expected;
};

// Every listed code shows its message exactly. Codes without an entry, including 0, -1 and the
// gaps, show nothing. Code 23 is also checked for an exclamation icon with an Ok button.
TEST_F(MainWindowTest, TheWarningCatalogueShowsEachCodeExactly) {
    const std::vector<WarningCase> cases{
        {1, {"Fehler Vor- Rückrunde", kOutAndReturnConflict}},
        {2,
         {"Fehler Vor- Rückrunde",
          "Sie haben keine Angaben gemacht, ob sie mit Vor- oder Rückrunde spielen wollen"}},
        {3, {"Fehler Aussetzer", kByesConflict}},
        {4,
         {"Fehler Aussetzer",
          "Sie haben keine Angaben gemacht, ob sie mit keinem oder zwei Aussetzer spielen wollen"}},
        {8,
         {"Fehler Anzahl Mannschaften", "Sie haben über die Anzahl der Mannschaften keine Angaben gemacht"}},
        {16, {"Fehler Drehen", kSwapConflict}},
        {18, {"Fehler Anzahl Mannschaften", "Sie können Auswertungen nur bis zu15 Mannschaften machen"}},
        {19,
         {"Fehler Nichtangetretene Mannschaft",
          "Geben Sie eindeutig an, was Sie wegen des Nichtantretens einer Mannschaft unternehmen wollen"}},
        {20,
         {"Fehler Nichtangetretene Mannschaft",
          "Bestimmen Sie, wie Sie wegen des Nichtantretens einer Mannschaft vorgehen wollen"}},
        {21,
         {"Hinweis Nichtangetretene Mannschaft",
          "Geben Sie nun ein neues Turnier über 'Datei'- 'neu' ein, beachten Sie "
          "dass Sie alle Angaben noch einmal\n  machen müssen "}},
        {22,
         {"Hinweis Turnierabbruch", "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie "
                                    "können jetzt die Endergebnisse ausgeben."}},
        {23,
         {"Info Turnierabbruch",
          "Es wurde ein Turnierabbruch eingegeben, Sie können keine weiteren Ergebniseingaben machen"}},
        {24,
         {"Info Turnierabbruch",
          "Sie führen ein Turnier ohne Aussetzer durch, deswegen können Sie das Zwischenergebnis "
          "als\nEndergebnis "
          "verwenden. Zur Ausgabe gehen Sie im Menü auf 'Ausgeben' - 'Siegerliste ausgeben'"}},
    };
    for (const WarningCase& c : cases) {
        // One Ok answer is queued per code, because each listed code shows exactly one message.
        AnswerOk();
        Window().ShowWarning(c.code);
        EXPECT_EQ(TakeMessageTexts(), (std::vector<MessageText>{c.expected})) << "code " << c.code;
    }
    // No answer is queued for these codes, and the record must stay empty for each one.
    for (int unused : {0, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 25, -1}) {
        Window().ShowWarning(unused);
        EXPECT_TRUE(TakeMessageTexts().empty()) << "code " << unused;
    }
    AnswerOk();
    Window().ShowWarning(23);
    ASSERT_EQ(script.shownMessages.size(), 1u);
    EXPECT_EQ(script.shownMessages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(script.shownMessages[0].buttons, MessageButtons::Ok);
}

} // namespace
