/*
 * Tests for the round-entry window. Each test writes a tournament, and sometimes a round file,
 * then opens the window through ResultEntryTest and types into the two score fields of the game
 * rows. It queues the answers to the coming message boxes in script->messageAnswers and clicks OK.
 * It then checks the recorded messages, the focus, the labels and the paragraphs of the saved
 * round file. The RoundEntry fixture uses seven clubs, so round 1 has three games and one team
 * sitting out, and RoundOneFile builds the file expected after that round. Answers must be queued
 * before the typing or click that raises the boxes, because the script answers them as they
 * appear.
 */
#include "ResultEntryTestSupport.h"

#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/NamedCase.h"

#include <QTest>

#include <filesystem>
#include <ostream>

namespace {

using testsupport::PrintTo;

using namespace resulttest;
using platform::MessageAnswer;

// Expected message texts, compared with the texts the script recorded, so a change in the window's
// wording must be made here too.
const char kTooHigh[] = "Eingabe ist zu hoch";
const char kMissing[] = "Eingabe fehlt";
const char kCheck[] = "Überprüfen Sie bitte Ihre Eingaben";
const char kPrint[] = "Wollen Sie die Ergebnisse der Runde ausdrucken";
const char kNext[] = "Wollen Sie die nächste Runde eingeben";

// A tournament with every field at its default except the seven clubs; tests that need other names
// replace them afterwards.
Tournament SevenTeams() {
    Tournament tournament;
    tournament.clubs = SevenClubs();
    return tournament;
}

class RoundEntry : public ResultEntryTest {
  protected:
    // Round 1 of the seven teams is 7-2, 3-6, 5-4; team 1 sits out.
    void OpenSevenTeams(std::vector<std::string> clubs = SevenClubs()) {
        // The tournament is built first and its clubs are then replaced, so a test can mark or
        // blank single names while keeping the seven-team pairing.
        Tournament tournament = SevenTeams();
        tournament.clubs = std::move(clubs);
        WriteTournament(tournament);
        ASSERT_TRUE(Open());
    }
    // Games 2 and 3 of round 1: 10:10 and 5:7.
    void TypeGamesTwoAndThree() {
        Type(FirstField(2), "10");
        Type(OpponentField(2), "10");
        Type(FirstField(3), "5");
        Type(OpponentField(3), "7");
    }
    // The round file after round 1 with game 1 as given and games 2 and 3 as typed above.
    std::vector<std::string> RoundOneFile(Score game1, TeamPoints team7, TeamPoints team2) {
        // Indexed by team number minus one; each inner list holds one TeamPoints per round, read
        // from the cases below as {match points, own score, opponent's score}. Index 0 stays empty
        // because team 1 sits out round 1.
        std::vector<std::vector<TeamPoints>> points(7);
        points[1] = {team2};
        points[2] = {{1, 10, 10}}; // TSV Dorf drew with SV Gern
        points[3] = {{2, 7, 5}};   // ESC Eck beat FC Furth
        // Team 5 lost game 3 5:7, so it gets 0 points; team 4 won 7:5 and gets 2.
        points[4] = {{0, 5, 7}};
        points[5] = {{1, 10, 10}};
        points[6] = {team7};
        // The scores list holds one entry per entered round, with the three games in lane order.
        return RoundFileDocument(7, 3, 7, {{game1, {10, 10}, {5, 7}}}, points).Paragraphs();
    }
};

// One case of typing a whole text into an opponent's field; the warnings are counted while typing,
// before any OK.
struct TypingCase {
    const char* name;
    const char* typed;
    int warnings; // one per change whose text reads above 54 and is not 100
};

class TypingLimit : public RoundEntry, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingLimit, WarnsWhileTypingAndKeepsTheText) {
    OpenSevenTeams();
    WTextBox* field = OpponentField(2);
    // One Ok is queued for each expected warning, since the warnings appear during typing.
    script->messageAnswers.assign(GetParam().warnings, MessageAnswer::Ok);
    Type(field, GetParam().typed);
    EXPECT_EQ(CountMessages(kTooHigh), GetParam().warnings);
    EXPECT_EQ(static_cast<int>(script->shownMessages.size()), GetParam().warnings);
    for (const platform::ShownMessage& message : script->shownMessages) {
        EXPECT_EQ(message.caption, "Zu hohe Eingabe ");
        EXPECT_EQ(message.icon, platform::MessageIcon::Exclamation);
        EXPECT_EQ(message.buttons, platform::MessageButtons::Ok);
    }
    EXPECT_EQ(field->GetText(), GetParam().typed);
    EXPECT_TRUE(HasFocus(field)) << "the warning leaves the focus where it was";
}

// Worked counts for the rule on warnings: "555" passes through "5", "55" and "555", giving two
// warnings; "101" passes through "1", "10" and "101", giving one; "100" gives none, and so do "-3"
// and "x".
INSTANTIATE_TEST_SUITE_P(Cases, TypingLimit,
                         ::testing::Values(TypingCase{"FiftyFour", "54", 0}, TypingCase{"FiftyFive", "55", 1},
                                           TypingCase{"Sixty", "60", 1}, TypingCase{"Hundred", "100", 0},
                                           TypingCase{"HundredAndOne", "101", 1},
                                           TypingCase{"FiveHundredFiftyFive", "555", 2},
                                           TypingCase{"Negative", "-3", 0}, TypingCase{"NotANumber", "x", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 12 lies beyond the three games of round 1: it still warns on 77 but shows no club name.
TEST_F(RoundEntry, TheUnusedRowsStillCheckTheLimitButAreNeverFilledOrRead) {
    OpenSevenTeams();
    script->messageAnswers = {MessageAnswer::Ok};
    Type(FirstField(12), "77");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kTooHigh});
    EXPECT_EQ(FirstLabel(12), "");
}

TEST_F(RoundEntry, AStoredValueAboveTheLimitWarnsOnceWhenItIsShown) {
    WriteTournament(SevenTeams());
    // The stored game 1 reads 60:2, so showing round 1 on opening passes 60 through the same limit
    // check as typing.
    WriteRoundFile(SevenTeams(), RoundFileDocument(7, 3, 7, {{{60, 2}, {10, 10}, {5, 7}}}, {}));
    script->messageAnswers = {MessageAnswer::Ok};
    ASSERT_TRUE(Open());
    EXPECT_EQ(FirstField(1)->GetText(), "60");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kTooHigh});
}

struct MissingCase {
    const char* name;
    int row;
    bool firstShooter; // else the opponent's field stays empty
};

class MissingResult : public RoundEntry, public ::testing::WithParamInterface<MissingCase> {};

// Every field of the three games is typed with 7 except the one named by the case, so OK must stop
// exactly there.
TEST_P(MissingResult, StopsAtTheEmptyFieldOfAGameAndWritesNothing) {
    OpenSevenTeams();
    WTextBox* empty = GetParam().firstShooter ? FirstField(GetParam().row) : OpponentField(GetParam().row);
    for (int row = 1; row <= 3; ++row)
        for (WTextBox* field : {FirstField(row), OpponentField(row)})
            if (field != empty)
                Type(field, "7");
    script->messageAnswers = {MessageAnswer::Ok};
    ClickOk();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMissing});
    EXPECT_EQ(MessageCaptions(), std::vector<std::string>{"Keine Eingabe "});
    EXPECT_TRUE(HasFocus(empty));
    // The fixture writes no round file before this test, so its absence shows that nothing was
    // saved.
    EXPECT_FALSE(std::filesystem::exists(RoundFile()));
    EXPECT_TRUE(form->IsCreated());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingResult,
                         ::testing::Values(MissingCase{"FirstGameFirstShooter", 1, true},
                                           MissingCase{"SecondGameOpponent", 2, false},
                                           MissingCase{"ThirdGameFirstShooter", 3, true},
                                           MissingCase{"ThirdGameOpponent", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NotANumberCase {
    const char* name;
    const char* typed;
};

class NotANumber : public RoundEntry, public ::testing::WithParamInterface<NotANumberCase> {};

TEST_P(NotANumber, StopsAtTheFieldAndWritesNothing) {
    OpenSevenTeams();
    Type(FirstField(1), "12");
    Type(OpponentField(1), "4");
    Type(FirstField(2), "10");
    // Row 2's opponent is the first bad field, so the check never reaches row 3's "zwei" and shows
    // only one message.
    Type(OpponentField(2), GetParam().typed);
    // A later field in fault is not reached.
    Type(FirstField(3), "zwei");
    Type(OpponentField(3), "7");
    script->messageAnswers = {MessageAnswer::Ok};
    ClickOk();
    EXPECT_EQ(MessageCaptions(), std::vector<std::string>{"Ungültige Eingabe "});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Bitte nur Zahlen eingeben"});
    EXPECT_EQ(script->shownMessages[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(script->shownMessages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_TRUE(HasFocus(OpponentField(2)));
    EXPECT_EQ(OpponentField(2)->GetText(), GetParam().typed) << "the text stays for the correction";
    EXPECT_FALSE(std::filesystem::exists(RoundFile()));
    EXPECT_TRUE(form->IsCreated());
}

// Signs, decimal points, blanks inside the number and blanks alone are refused at OK, although
// "-3" raises no warning while typing.
INSTANTIATE_TEST_SUITE_P(Cases, NotANumber,
                         ::testing::Values(NotANumberCase{"Letters", "abc"},
                                           NotANumberCase{"DigitThenLetter", "3x"},
                                           NotANumberCase{"Minus", "-3"}, NotANumberCase{"Plus", "+3"},
                                           NotANumberCase{"DecimalPoint", "1.5"},
                                           NotANumberCase{"BlankBetweenDigits", "1 2"},
                                           NotANumberCase{"OnlyBlanks", "  "}),
                         [](const auto& info) { return std::string(info.param.name); });

// The surrounding blanks are dropped: the file is the same as for a plain 12:4.
TEST_F(RoundEntry, BlanksAroundTheDigitsAreAccepted) {
    OpenSevenTeams();
    Type(FirstField(1), " 12 ");
    Type(OpponentField(1), "4 ");
    TypeGamesTwoAndThree();
    // Both answers are No, so nothing is printed and the window closes instead of moving on to
    // round 2.
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kPrint, kNext}));
    // Team 7 won 12:4 and gets {2, 12, 4}; team 2 lost and gets {0, 4, 12}.
    EXPECT_EQ(RoundFileParagraphs(), RoundOneFile({12, 4}, {2, 12, 4}, {0, 4, 12}));
    EXPECT_TRUE(WaitUntilClosed());
}

// Row 1 lacks its opponent and row 3 is wholly empty, yet only row 1's gap is reported and the
// focus goes there.
TEST_F(RoundEntry, OnlyTheFirstMissingResultIsReported) {
    OpenSevenTeams();
    Type(FirstField(1), "3");
    Type(FirstField(2), "4");
    Type(OpponentField(2), "4");
    script->messageAnswers = {MessageAnswer::Ok};
    ClickOk();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMissing});
    EXPECT_TRUE(HasFocus(OpponentField(1)));
}

// Only rows 1 to 3 hold games in round 1; the empty rows below them raise no missing-entry
// message.
TEST_F(RoundEntry, EmptyRowsBeyondTheGamesOfTheRoundAreNotAskedFor) {
    OpenSevenTeams();
    Type(FirstField(1), "12");
    Type(OpponentField(1), "4");
    TypeGamesTwoAndThree();
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kPrint, kNext}));
    EXPECT_EQ(RoundFileParagraphs(), RoundOneFile({12, 4}, {2, 12, 4}, {0, 4, 12}));
    EXPECT_TRUE(WaitUntilClosed()) << "No to the next round closes the window";
}

TEST_F(RoundEntry, ATeamWithoutClubNameShowsNoResultAndMustBeTyped) {
    std::vector<std::string> clubs = SevenClubs();
    // Team 7 (index 6) shoots first in game 1 of round 1.
    clubs[6] = ""; // the first shooter of game 1
    Tournament tournament = SevenTeams();
    tournament.clubs = clubs;
    WriteTournament(tournament);
    // Game 1 is stored as 4:12, but team 7's 4 must not appear because its club has no name.
    WriteRoundFile(tournament, RoundFileDocument(7, 3, 7, {{{4, 12}, {15, 9}, {8, 8}}}, {}));
    ASSERT_TRUE(Open());
    EXPECT_EQ(FirstLabel(1), "");
    EXPECT_EQ(FirstField(1)->GetText(), "") << "the stored 4 is not shown for a team without name";
    EXPECT_EQ(OpponentField(1)->GetText(), "12");
    script->messageAnswers = {MessageAnswer::Ok};
    ClickOk();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMissing});
    EXPECT_TRUE(HasFocus(FirstField(1)));
}

// The 60 warns once while typing, and OK asks again with kCheck before saving.
TEST_F(RoundEntry, SixtyToTwoWarnsTwiceAndIsConfirmed) {
    OpenSevenTeams();
    script->messageAnswers = {MessageAnswer::Ok}; // the limit warning while typing
    Type(FirstField(1), "60");
    Type(OpponentField(1), "2");
    TypeGamesTwoAndThree();
    // Three answers for the three boxes raised by OK: Ok to kCheck, then No to printing and No to
    // the next round; the typing warning is still first in shownMessages.
    script->messageAnswers = {MessageAnswer::Ok, MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kTooHigh, kCheck, kPrint, kNext}));
    EXPECT_EQ(MessageCaptions(),
              (std::vector<std::string>{"Zu hohe Eingabe ", "Unklare Eingabe ", "Drucken", "Nächste Runde"}));
    EXPECT_EQ(script->shownMessages[2].icon, platform::MessageIcon::Question);
    EXPECT_EQ(script->shownMessages[2].buttons, platform::MessageButtons::YesNo);
    // The confirmed 60:2 is saved as entered and scored like any win: {2, 60, 2} and {0, 2, 60}.
    EXPECT_EQ(RoundFileParagraphs(), RoundOneFile({60, 2}, {2, 60, 2}, {0, 2, 60}));
}

// A typed 100 counts as a walkover: the winner gets 2 match points with 0:0 as scores, and 100
// against 100 gives each side 1 point.
struct TypedWalkoverCase {
    const char* name;
    const char* firstShooter;
    const char* opponent;
    Score stored;
    TeamPoints team7;
    TeamPoints team2;
};

class TypedWalkover : public RoundEntry, public ::testing::WithParamInterface<TypedWalkoverCase> {};

TEST_P(TypedWalkover, IsConfirmedWithoutAWarningAndWithoutStockPoints) {
    const TypedWalkoverCase& c = GetParam();
    OpenSevenTeams();
    Type(FirstField(1), c.firstShooter);
    Type(OpponentField(1), c.opponent);
    TypeGamesTwoAndThree();
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kPrint, kNext}));
    EXPECT_EQ(RoundFileParagraphs(), RoundOneFile(c.stored, c.team7, c.team2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedWalkover,
    ::testing::Values(TypedWalkoverCase{"FirstShooter", "100", "0", {100, 0}, {2, 0, 0}, {0, 0, 0}},
                      TypedWalkoverCase{"Opponent", "0", "100", {0, 100}, {0, 0, 0}, {2, 0, 0}},
                      TypedWalkoverCase{"Both", "100", "100", {100, 100}, {1, 0, 0}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// 100:30 is saved as typed but scored as a walkover, {2, 0, 0} for team 7; when round 1 is shown
// again the 30 reads 0.
TEST_F(RoundEntry, AConfirmedWalkoverAgainstThirtyIsShownAsHundredToNothing) {
    OpenSevenTeams();
    Type(FirstField(1), "100");
    Type(OpponentField(1), "30");
    TypeGamesTwoAndThree();
    // No to printing and Yes to the next round, so the window moves to round 2 and the label reads
    // "2. Spiel".
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    ClickOk();
    ExpectMessages({{"Drucken", kPrint}, {"Nächste Runde", kNext}});
    EXPECT_EQ(RoundFileParagraphs(), RoundOneFile({100, 30}, {2, 0, 0}, {0, 0, 0}));
    ASSERT_EQ(form->label_Runde->GetText(), "2. Spiel");
    ChooseRound(0);
    EXPECT_EQ(FirstField(1)->GetText(), "100");
    EXPECT_EQ(OpponentField(1)->GetText(), "0");
}

// The markers n_a and d_q after a club name preset game 1 as a walkover shown in the fields on
// opening; an abz_ marker presets nothing, even after n_a.
struct PresetCase {
    const char* name;
    const char* firstShooterClub; // team 7
    const char* opponentClub;     // team 2
    const char* firstShooterShown;
    const char* opponentShown;
};

class WalkoverPresetShown : public RoundEntry, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(WalkoverPresetShown, AMarkedTeamGetsNothingAndItsOpponentTheWalkover) {
    std::vector<std::string> clubs = SevenClubs();
    clubs[6] = GetParam().firstShooterClub;
    clubs[1] = GetParam().opponentClub;
    OpenSevenTeams(clubs);
    EXPECT_EQ(FirstLabel(1), GetParam().firstShooterClub);
    EXPECT_EQ(OpponentLabel(1), GetParam().opponentClub);
    EXPECT_EQ(FirstField(1)->GetText(), GetParam().firstShooterShown);
    EXPECT_EQ(OpponentField(1)->GetText(), GetParam().opponentShown);
    EXPECT_EQ(FirstField(2)->GetText(), "");
    // The preset 100 raises no limit warning, and no other message appears on opening.
    EXPECT_TRUE(script->shownMessages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkoverPresetShown,
    ::testing::Values(PresetCase{"FirstShooterNotAppeared", "EC Hof n_a", "SC Berg", "0", "100"},
                      PresetCase{"FirstShooterDisqualified", "EC Hof d_q", "SC Berg", "0", "100"},
                      PresetCase{"OpponentNotAppeared", "EC Hof", "SC Berg n_a", "100", "0"},
                      PresetCase{"OpponentDisqualified", "EC Hof", "SC Berg d_q", "100", "0"},
                      PresetCase{"BothMarked", "EC Hof n_a", "SC Berg d_q", "100", "100"},
                      PresetCase{"DeductionMarker", "EC Hof abz_3", "SC Berg", "", ""},
                      PresetCase{"DeductionAfterNonAppearance", "EC Hof n_a abz_2", "SC Berg", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Three names that differ only in their last characters must stay distinguishable: each label
// shows the name's end and carries the whole name as its tooltip.
TEST_F(RoundEntry, ClubsOfOneNameShowTheirEndsAndTheirWholeNamesAsToolTips) {
    const std::vector<std::string> names = {"EC Großweißenbach-Südhöhe I", "EC Großweißenbach-Südhöhe II",
                                            "EC Großweißenbach-Südhöhe III"};
    std::vector<std::string> clubs = SevenClubs();
    clubs[6] = names[0]; // first shooter of game 1
    clubs[1] = names[1]; // its opponent
    clubs[0] = names[2]; // sits out
    OpenSevenTeams(clubs);
    // Game 1's two labels and the sit-out label of round 1, which holds team 1.
    const std::vector<WLabel*> labels = {form->GetGameRow(1).firstShooterLabel,
                                         form->GetGameRow(1).opponentLabel, form->label_Aussetzer1};
    const std::vector<std::string> endings = {"höhe I", "höhe II", "höhe III"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string shown = labels[i]->GetText().Std();
        EXPECT_TRUE(shown.ends_with(endings[i])) << shown;
        EXPECT_NE(shown, names[i]) << "the whole name does not fit the label";
        EXPECT_EQ(labels[i]->GetToolTip(), names[i]);
    }
    EXPECT_NE(labels[0]->GetText(), labels[1]->GetText());
    EXPECT_NE(labels[1]->GetText(), labels[2]->GetText());
    EXPECT_EQ(OpponentLabel(2), "SV Gern") << "a name that fits is shown whole";
    EXPECT_EQ(form->GetGameRow(2).opponentLabel->GetToolTip(), "");
    EXPECT_TRUE(script->shownMessages.empty());
}

struct PresetConfirmedCase {
    const char* name;
    const char* firstShooterClub; // team 7
    const char* opponentClub;     // team 2
    Score stored;
    TeamPoints team7;
    TeamPoints team2;
};

class WalkoverPresetConfirmed : public RoundEntry,
                                public ::testing::WithParamInterface<PresetConfirmedCase> {};

// Game 1 is not typed here: the presets from the markers are confirmed by OK as they stand.
TEST_P(WalkoverPresetConfirmed, WithoutAWarningAndWithoutStockPoints) {
    const PresetConfirmedCase& c = GetParam();
    std::vector<std::string> clubs = SevenClubs();
    clubs[6] = c.firstShooterClub;
    clubs[1] = c.opponentClub;
    OpenSevenTeams(clubs);
    TypeGamesTwoAndThree();
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kPrint, kNext}));
    EXPECT_EQ(RoundFileParagraphs(), RoundOneFile(c.stored, c.team7, c.team2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkoverPresetConfirmed,
    ::testing::Values(
        // The opponent of a marked team wins.
        PresetConfirmedCase{"ForTheOpponent", "EC Hof n_a", "SC Berg", {0, 100}, {0, 0, 0}, {2, 0, 0}},
        // Two marked teams draw.
        PresetConfirmedCase{
            "TwoMarkedTeamsDraw", "EC Hof n_a", "SC Berg d_q", {100, 100}, {1, 0, 0}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Yes to both questions opens the print dialog once; the scripted Cancel leaves the window open,
// and the window goes on to round 2.
TEST_F(RoundEntry, TheNextRoundShowsItsGamesEmptyAndAsksForEachUntilTyped) {
    OpenSevenTeams();
    Type(FirstField(1), "12");
    Type(OpponentField(1), "4");
    TypeGamesTwoAndThree();
    script->messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    script->printAnswers = {platform::PrintTarget::Cancel()};
    ClickOk();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kPrint, kNext}));
    EXPECT_EQ(script->printDialogsShown, 1) << "Yes to the printout asks for the printer";
    EXPECT_TRUE(form->IsCreated()) << "a cancelled printout leaves the window as it is";
    // The file after round 1 is kept so that every failed OK in round 2 can be shown to leave it
    // unchanged.
    const std::vector<std::string> afterRoundOne = RoundFileParagraphs();
    ASSERT_EQ(afterRoundOne, RoundOneFile({12, 4}, {2, 12, 4}, {0, 4, 12}))
        << "the file holds 0 for the games of the rounds not entered";

    // Round 2: 6-5, 4-7, 1-3; team 2 sits out.
    EXPECT_EQ(form->model.currentRound, 1);
    EXPECT_EQ(form->label_Runde->GetText(), "2. Spiel");
    EXPECT_EQ(FirstLabel(1), "SV Gern");
    EXPECT_EQ(OpponentLabel(1), "FC Furth");
    EXPECT_EQ(FirstLabel(3), "EV Aich");
    EXPECT_EQ(form->label_Aussetzer1->GetText(), "SC Berg");
    // Round 2's six fields in the order OK checks them.
    const std::vector<WTextBox*> fields = {FirstField(1),    OpponentField(1), FirstField(2),
                                           OpponentField(2), FirstField(3),    OpponentField(3)};
    for (WTextBox* field : fields)
        EXPECT_EQ(field->GetText(), "") << field->GetName().Std();
    EXPECT_TRUE(HasFocus(FirstField(1)));
    EXPECT_EQ(form->listbox_Runde->GetSelectedIndex(), 1);
    EXPECT_EQ(GridRow(8)[3], " 6") << "the standings after round 2 hold only round 1's points";

    // "OK" stops at each field in turn until it is typed, and writes nothing; a real 0:0 is typed
    // as 0 and 0.
    const std::vector<std::string> typed = {"3", "0", "0", "0", "0", "0"};
    script->shownMessages.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(fields[i]->GetName().Std());
        script->messageAnswers = {MessageAnswer::Ok};
        ClickOk();
        ExpectMessages({{"Keine Eingabe ", kMissing}});
        EXPECT_TRUE(HasFocus(fields[i]));
        EXPECT_EQ(RoundFileParagraphs(), afterRoundOne);
        TypeIntoFocus(typed[i]);
    }
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kPrint, kNext}));
    // Round 2 scored: team 6 beat team 5 3:0, giving {2, 3, 0} and {0, 0, 3}; both 0:0 games count
    // as draws with 1 point each; team 2 sits out with {0, 0, 0}.
    std::vector<std::vector<TeamPoints>> points = {
        {{0, 0, 0}, {1, 0, 0}}, {{0, 4, 12}, {0, 0, 0}},  {{1, 10, 10}, {1, 0, 0}}, {{2, 7, 5}, {1, 0, 0}},
        {{0, 5, 7}, {0, 0, 3}}, {{1, 10, 10}, {2, 3, 0}}, {{2, 12, 4}, {1, 0, 0}},
    };
    EXPECT_EQ(RoundFileParagraphs(),
              RoundFileDocument(7, 3, 7, {{{12, 4}, {10, 10}, {5, 7}}, {{3, 0}, {0, 0}, {0, 0}}}, points)
                  .Paragraphs());
}

TEST_F(RoundEntry, TheNextRoundKeepsItsWalkoverPresetAndFocusesTheFirstEmptyField) {
    // SV Gern (team 6) is disqualified: it loses game 2 of round 1 and shoots first on lane 1 of
    // round 2.
    std::vector<std::string> clubs = SevenClubs();
    // Team 6 (index 5) is marked, so game 2 of round 1 (3-6) is preset 100:0 for team 3.
    clubs[5] = "SV Gern d_q";
    OpenSevenTeams(clubs);
    EXPECT_EQ(FirstField(2)->GetText(), "100");
    EXPECT_EQ(OpponentField(2)->GetText(), "0");
    Type(FirstField(1), "12");
    Type(OpponentField(1), "4");
    Type(FirstField(3), "5");
    Type(OpponentField(3), "7");
    // No to printing and Yes to the next round, so round 2 opens with game 1 (6-5) preset 0:100.
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    ClickOk();
    ExpectMessages({{"Drucken", kPrint}, {"Nächste Runde", kNext}});

    EXPECT_EQ(FirstLabel(1), "SV Gern d_q");
    EXPECT_EQ(FirstField(1)->GetText(), "0");
    EXPECT_EQ(OpponentField(1)->GetText(), "100");
    EXPECT_EQ(FirstField(2)->GetText(), "");
    // The focus skips the preset lane and lands on the first field left empty.
    EXPECT_TRUE(HasFocus(FirstField(2)));
    script->messageAnswers = {MessageAnswer::Ok};
    ClickOk();
    ExpectMessages({{"Keine Eingabe ", kMissing}});
    EXPECT_TRUE(HasFocus(FirstField(2))) << "the preset on lane 1 counts as entered";
    EXPECT_EQ(FirstField(1)->GetText(), "0");

    TypeIntoFocus("9");
    Type(OpponentField(2), "8");
    Type(FirstField(3), "6");
    Type(OpponentField(3), "6");
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    ExpectMessages({{"Drucken", kPrint}, {"Nächste Runde", kNext}});
    // Round 2: FC Furth wins the walkover, ESC Eck beats EC Hof 9:8, EV Aich and TSV Dorf draw 6:6.
    std::vector<std::vector<TeamPoints>> points = {
        {{0, 0, 0}, {1, 6, 6}}, {{0, 4, 12}, {0, 0, 0}}, {{2, 0, 0}, {1, 6, 6}},  {{2, 7, 5}, {2, 9, 8}},
        {{0, 5, 7}, {2, 0, 0}}, {{0, 0, 0}, {0, 0, 0}},  {{2, 12, 4}, {0, 8, 9}},
    };
    EXPECT_EQ(RoundFileParagraphs(),
              RoundFileDocument(7, 3, 7, {{{12, 4}, {100, 0}, {5, 7}}, {{0, 100}, {9, 8}, {6, 6}}}, points)
                  .Paragraphs());
}

TEST_F(RoundEntry, ANextRoundThatHoldsItsResultsKeepsThemAndTheFocus) {
    // Round 2 was entered with 0:7 on lane 1; round 1 is confirmed again from the list.
    WriteTournament(SevenTeams());
    // Seven teams with two default TeamPoints each, one per stored round.
    std::vector<std::vector<TeamPoints>> points(7, std::vector<TeamPoints>(2));
    WriteRoundFile(
        SevenTeams(),
        RoundFileDocument(7, 3, 7, {{{12, 4}, {10, 10}, {5, 7}}, {{0, 7}, {3, 2}, {9, 9}}}, points));
    ASSERT_TRUE(Open());
    EXPECT_EQ(FirstField(1)->GetText(), "12");
    ChooseRound(0);
    // Choosing round 0 puts the focus on its first field, which is where the tab count below
    // starts.
    ASSERT_TRUE(HasFocus(FirstField(1)));
    // Six tabs pass the five remaining score fields and reach the OK button.
    for (int tab = 0; tab < 6; ++tab)
        PressTab();
    QWidget* ok = form->cb_ok_Ergebnisse->GetWidget();
    ASSERT_EQ(FocusWidget(), ok);
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    // Space on the focused OK confirms round 1 from the keyboard.
    QTest::keyClick(ok, Qt::Key_Space);
    ExpectMessages({{"Drucken", kPrint}, {"Nächste Runde", kNext}});

    EXPECT_EQ(form->model.currentRound, 1);
    // Round 2's stored scores are shown with a leading blank, as read from the file.
    const std::vector<std::pair<WTextBox*, const char*>> shown = {
        {FirstField(1), " 0"},    {OpponentField(1), " 7"}, {FirstField(2), " 3"},
        {OpponentField(2), " 2"}, {FirstField(3), " 9"},    {OpponentField(3), " 9"}};
    for (const auto& [field, text] : shown)
        EXPECT_EQ(field->GetText(), text) << field->GetName().Std();
    EXPECT_EQ(FocusWidget(), ok) << "no field is empty, so the keyboard stays on OK";
}

// Six teams and bye option 2: two teams sit out each round, and the third lane stays without a
// game.
TEST_F(RoundEntry, TwoByesAreShownAndTheEmptyLaneIsNoGame) {
    Tournament tournament;
    tournament.teamCount = 6;
    tournament.byeOption = 2;
    tournament.clubs = SixClubs();
    WriteTournament(tournament);
    ASSERT_TRUE(Open());
    // Round 1: 3-6, 5-4, lane 3 empty; teams 1 and 2 sit out.
    EXPECT_EQ(FirstLabel(1), "TSV Dorf");
    EXPECT_EQ(OpponentLabel(2), "ESC Eck");
    EXPECT_EQ(FirstLabel(3), "");
    EXPECT_EQ(OpponentLabel(3), "");
    EXPECT_EQ(form->label_Aussetzer1->GetText(), "EV Aich");
    EXPECT_EQ(form->lbl_Aussetzer2->GetText(), "SC Berg");
    // Only the four fields of the two real games are typed; the empty lane 3 is not asked for at
    // OK.
    Type(FirstField(1), "9");
    Type(OpponentField(1), "9");
    Type(FirstField(2), "4");
    Type(OpponentField(2), "8");
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    ClickOk();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kPrint, kNext}));

    // Round 2: lane 1 empty, 1-3, 6-5; teams 2 and 4 sit out. The keyboard goes to the first game.
    EXPECT_EQ(FirstLabel(1), "");
    EXPECT_EQ(FirstField(1)->GetText(), "");
    EXPECT_EQ(OpponentField(1)->GetText(), "");
    EXPECT_EQ(FirstLabel(2), "EV Aich");
    EXPECT_EQ(FirstField(2)->GetText(), "");
    EXPECT_TRUE(HasFocus(FirstField(2)));
    EXPECT_EQ(OpponentField(2)->GetText(), "");
    EXPECT_EQ(form->lbl_Aussetzer2->GetText(), "ESC Eck");
}

TEST_F(RoundEntry, AFailedSaveWarnsAndTheQuestionsFollow) {
    OpenSevenTeams();
    // The program creates no folders, so removing the rounds folder makes the save fail.
    std::filesystem::remove_all(base / "Turniere" / "Runden");
    Type(FirstField(1), "12");
    Type(OpponentField(1), "4");
    TypeGamesTwoAndThree();
    // Ok for the save warning, then No to both questions, which still follow the failed save.
    script->messageAnswers = {MessageAnswer::Ok, MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    const std::string path = (base / "Turniere" / "Runden" / "Runden_Wintercup.rtf").string();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "Die Datei " + path + " konnte nicht gespeichert werden.", kPrint, kNext}));
    EXPECT_EQ(MessageCaptions()[0], "Speichern");
    EXPECT_EQ(script->shownMessages[0].icon, platform::MessageIcon::Exclamation);
}

// Saving a round must not rewrite the team file or create a folder named after the base folder
// next to it.
TEST_F(RoundEntry, TheTeamFileIsLeftAlone) {
    OpenSevenTeams();
    const std::filesystem::path teamFile = base / "Turniere" / "Mannschaften" / "Mannschaften_Wintercup.rtf";
    // The team file is read byte for byte before the save, so that any rewrite shows up in the
    // comparison below.
    const std::string before = ReadBytes(teamFile);
    Type(FirstField(1), "12");
    Type(OpponentField(1), "4");
    TypeGamesTwoAndThree();
    script->messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    ClickOk();
    ExpectMessages({{"Drucken", kPrint}, {"Nächste Runde", kNext}});
    EXPECT_EQ(ReadBytes(teamFile), before);
    // Checks the folder next to base whose name is base's own name followed by "_Turniere".
    EXPECT_FALSE(std::filesystem::exists(base.parent_path() / (base.filename().string() + "_Turniere")));
}

} // namespace
