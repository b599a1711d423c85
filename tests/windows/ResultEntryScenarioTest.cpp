/*
 * Drives whole tournament days through the result window with scripted message answers. It writes
 * a tournament, opens the window and types every round's scores through focus and Tab. It then
 * compares the questions asked, the saved round-results file and the standings grid with the
 * expected tables. The seven-team case keeps the window open for the final output; the six-team
 * case closes it and reopens it to check what was saved.
 */
#include "ResultEntryTestSupport.h"
#include "TournamentDays.h"

#include "platform/forms/WLabel.h"
#include "platform/forms/WTextBox.h"

namespace {

using namespace resulttest;
using platform::MessageAnswer;

using TournamentDay = ResultEntryTest;

TEST_F(TournamentDay, SevenTeamsWithOneByePlayAllSevenRounds) {
    Tournament tournament;
    tournament.clubs = SevenClubs();
    WriteTournament(tournament);
    ASSERT_TRUE(Open());

    // Yes to the final-result question, then No to each of the three output questions that follow
    // it.
    PlayDay(tournament.clubs, kSevenTeamDay, MessageAnswer::Yes,
            {MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});

    // Seven rounds give six print/next pairs, the final question and three output questions, so
    // sixteen texts and nothing else.
    EXPECT_EQ(MessageTexts(), ExpectedQuestionsWithFinalOutput(7)) << "no warning came up on the way";
    const std::vector<std::string> captions = MessageCaptions();
    ASSERT_GE(captions.size(), 4u);
    // The last four captions belong to the final output, in the order the questions were asked.
    EXPECT_EQ(std::vector<std::string>(captions.end() - 4, captions.end()),
              (std::vector<std::string>{"Endergebnis", "Mannschaftsmitglieder", "Aufsteiger", "Absteiger"}));
    // Seven rounds of three lanes and seven teams, built from the same scores that were typed.
    EXPECT_EQ(RoundFileParagraphs(),
              RoundFileDocument(7, 3, 7, ScoresOf(kSevenTeamDay), kSevenTeamPoints).Paragraphs());
    ASSERT_TRUE(form->IsCreated()) << "Yes to the final result keeps the window for its output";
    ExpectStandings(kSevenTeamStandings, kSevenTeamSum);

    ClickCancel();
    EXPECT_TRUE(WaitUntilClosed());
}

TEST_F(TournamentDay, SixTeamsWithTwoByesPlayAroundTheEmptyLane) {
    Tournament tournament;
    tournament.teamCount = 6;
    // With a team count of 6 and this bye option, some lanes carry no game; PlayRound checks that
    // Tab passes over them.
    tournament.byeOption = 2;
    tournament.clubs = SixClubs();
    WriteTournament(tournament);
    ASSERT_TRUE(Open());

    // No output answers are queued, so only No to the final result is scripted.
    PlayDay(tournament.clubs, kSixTeamDay, MessageAnswer::No);

    EXPECT_EQ(MessageTexts(), ExpectedQuestions(7)) << "the empty lanes never asked for a result";
    EXPECT_TRUE(WaitUntilClosed()) << "No to the final result closes the window";
    EXPECT_EQ(RoundFileParagraphs(),
              RoundFileDocument(7, 3, 6, ScoresOf(kSixTeamDay), kSixTeamPoints).Paragraphs());

    // Opened again, the window starts at round 1; the last round shows the final standings.
    ASSERT_TRUE(Open());
    EXPECT_EQ(form->label_Runde->GetText(), "1. Spiel");
    EXPECT_EQ(FirstField(1)->GetText(), "10");
    // Index 6 is the seventh list entry, which is why the label reads "7. Spiel".
    ChooseRound(6);
    EXPECT_EQ(form->label_Runde->GetText(), "7. Spiel");
    EXPECT_EQ(FirstField(2)->GetText(), " 9");
    EXPECT_EQ(OpponentField(3)->GetText(), " 8");
    EXPECT_EQ(form->label_Aussetzer1->GetText(), "");
    ExpectStandings(kSixTeamStandings, kSixTeamSum);
}

} // namespace
