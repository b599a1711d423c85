/*
 * Checks score-card printing on a recording canvas. It covers the exact texts and lines of the
 * first card, and four cards to a page in round-then-lane order for whole and half tournaments. It
 * also covers how club names and out-of-range team numbers are drawn, a canvas that refuses to
 * start, and counts beyond the model's capacity. Positions are device units. Each card fills a
 * 1550-unit slot, so a card's texts repeat at y offsets of 1550.
 */
#include "reports/ScoreCards.h"
#include "ReportModels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::CanvasEntry;
using platform::RecordedLine;
using platform::RecordedText;
using platform::RecordingCanvas;
using reports::CardHalf;
using reporttest::ModelWith;
using reporttest::SetGame;
using Align = WCanvas::TextAlign;

TEST(ScoreCards, TheFirstCardHasItsTextsInTheDefaultFontAndItsLinesWithTheThickPen) {
    engine::TournamentModel model = ModelWith(4, 2, 3);
    // Lane and round indices start at 0 and team numbers count from 1: this is lane 1, round 1,
    // Verein 1 against Verein 4.
    SetGame(model, 0, 0, 1, 4);
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintScoreCards(canvas, model, CardHalf::All));

    const std::vector<RecordedText> texts = canvas.Texts();
    ASSERT_GE(texts.size(), 10u);
    const std::vector<RecordedText> first(texts.begin(), texts.begin() + 10);
    // An empty font name means the default font. Labels end in a blank and numbers are padded to
    // two characters, as " 1".
    EXPECT_THAT(first, testing::ElementsAre(RecordedText{200, 150, "Bahn: ", "", Align::Left, 1},
                                            RecordedText{500, 150, " 1", "", Align::Left, 1},
                                            RecordedText{1200, 150, "Runde: ", "", Align::Left, 1},
                                            RecordedText{1550, 150, " 1", "", Align::Left, 1},
                                            RecordedText{200, 400, "Verein 1", "", Align::Left, 1},
                                            RecordedText{2500, 400, "Verein 4", "", Align::Left, 1},
                                            RecordedText{200, 1050, "Ergebnis: ", "", Align::Left, 1},
                                            RecordedText{2500, 1050, "Ergebnis: ", "", Align::Left, 1},
                                            RecordedText{900, 1500, "(Unterschrift)", "", Align::Left, 1},
                                            RecordedText{3200, 1500, "(Unterschrift)", "", Align::Left, 1}));

    // The frame, the band under the header at y 300, and the divider at x 2300 that splits the
    // card into the two teams' halves.
    std::vector<RecordedLine> expected = {
        {100, 100, 4600, 100, 10, 1},   {100, 100, 100, 1600, 10, 1}, {4600, 100, 4600, 1600, 10, 1},
        {100, 1600, 4600, 1600, 10, 1}, {100, 300, 4600, 300, 10, 1}, {2300, 300, 2300, 1600, 10, 1},
        {200, 600, 2000, 600, 10, 1},   {200, 800, 2000, 800, 10, 1},
    };
    // Seven verticals 300 apart close six boxes between y 600 and 800 in the left half. The right
    // half repeats them from x 2500 to 4300.
    for (int x : {200, 500, 800, 1100, 1400, 1700, 2000})
        expected.push_back({x, 600, x, 800, 10, 1});
    expected.push_back({2500, 600, 4300, 600, 10, 1});
    expected.push_back({2500, 800, 4300, 800, 10, 1});
    for (int x : {2500, 2800, 3100, 3400, 3700, 4000, 4300})
        expected.push_back({x, 600, x, 800, 10, 1});
    // A 600 by 200 result box under each half, and one signature line per half.
    const std::vector<RecordedLine> boxesAndSignatures = {
        {1400, 950, 2000, 950, 10, 1},   {1400, 1150, 2000, 1150, 10, 1}, {1400, 950, 1400, 1150, 10, 1},
        {2000, 950, 2000, 1150, 10, 1},  {3700, 950, 4300, 950, 10, 1},   {3700, 1150, 4300, 1150, 10, 1},
        {3700, 950, 3700, 1150, 10, 1},  {4300, 950, 4300, 1150, 10, 1},  {500, 1450, 2000, 1450, 10, 1},
        {2800, 1450, 4300, 1450, 10, 1},
    };
    expected.insert(expected.end(), boxesAndSignatures.begin(), boxesAndSignatures.end());
    const std::vector<RecordedLine> lines = canvas.Lines();
    // All 6 cards draw the same 34 lines, giving 204 in total. Only the first card's lines are
    // compared, in drawing order.
    ASSERT_EQ(lines.size(), 6 * expected.size());
    EXPECT_EQ(std::vector<RecordedLine>(lines.begin(), lines.begin() + expected.size()), expected);
}

struct PaginationCase {
    const char* name;
    int teams, lanes, rounds;
    CardHalf half;
    int cards;
    int pages;
    int firstRound, lastRound; // the numbers printed on the first and the last card
};

class ScoreCardPagination : public testing::TestWithParam<PaginationCase> {};

TEST_P(ScoreCardPagination, FourCardsToAPageInRoundThenLaneOrder) {
    const PaginationCase& c = GetParam();
    const engine::TournamentModel model = ModelWith(c.teams, c.lanes, c.rounds);
    std::vector<CanvasEntry> record;
    {
        // The canvas goes out of scope before `record` is read.
        RecordingCanvas canvas(record);
        ASSERT_TRUE(reports::PrintScoreCards(canvas, model, c.half));
    }
    const std::vector<RecordedText> lanes = reporttest::TextsEqualTo(record, "Bahn: ");
    ASSERT_EQ(static_cast<int>(lanes.size()), c.cards);
    const std::vector<RecordedText> texts = platform::TextsOf(record);
    for (int i = 0; i < c.cards; ++i) {
        // Card i goes to page i / 4 + 1 and slot i % 4: card 5 is on page 2 at y 150 + 1550 =
        // 1700.
        EXPECT_EQ(lanes[i].page, i / 4 + 1) << "card " << i;
        EXPECT_EQ(lanes[i].y, 150 + 1550 * (i % 4)) << "card " << i;
    }
    // Card i shows lane i % lanes + 1 of round firstRound + i / lanes; the numbers are the texts
    // at x 500 and 1550.
    std::vector<std::string> laneNumbers, roundNumbers;
    // The lane and round numbers are the only texts drawn at x 500 and 1550.
    for (const RecordedText& t : texts) {
        if (t.x == 500)
            laneNumbers.push_back(t.text.Std());
        if (t.x == 1550)
            roundNumbers.push_back(t.text.Std());
    }
    ASSERT_EQ(static_cast<int>(roundNumbers.size()), c.cards);
    EXPECT_EQ(roundNumbers.front(), WString::FormatInt2(c.firstRound).Std());
    EXPECT_EQ(roundNumbers.back(), WString::FormatInt2(c.lastRound).Std());
    EXPECT_EQ(laneNumbers.front(), " 1");
    EXPECT_EQ(laneNumbers.back(), WString::FormatInt2(c.lanes).Std());

    // One start and end pair per page, inside the document named Wertungskarten.
    std::vector<std::string> expectedLog = {"start document Wertungskarten"};
    for (int page = 1; page <= c.pages; ++page) {
        expectedLog.push_back("start page " + std::to_string(page));
        expectedLog.push_back("end page " + std::to_string(page));
    }
    expectedLog.push_back("end document");
    EXPECT_EQ(reporttest::DocumentLog(record), expectedLog);
}

// cards is lanes times the rounds of the chosen half, and pages is cards / 4 rounded up: 6 cards
// need 2 pages, 56 need 14. With 7 rounds, the first half takes rounds 1 to 3 and the second 4 to
// 7, giving 6 and 8 cards.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreCardPagination,
    testing::Values(
        PaginationCase{"FourTeamsSixCardsOnTwoPages", 4, 2, 3, CardHalf::All, 6, 2, 1, 3},
        PaginationCase{"EightTeams28CardsOnExactlySevenPages", 8, 4, 7, CardHalf::All, 28, 7, 1, 7},
        PaginationCase{"OutAndReturnWhole", 8, 4, 14, CardHalf::All, 56, 14, 1, 14},
        PaginationCase{"OutAndReturnFirstHalfRounds1To7", 8, 4, 14, CardHalf::First, 28, 7, 1, 7},
        PaginationCase{"OutAndReturnSecondHalfRounds8To14", 8, 4, 14, CardHalf::Second, 28, 7, 8, 14},
        // An edited tournament with seven rounds: the second half takes the odd round.
        PaginationCase{"OddRoundCountFirstHalfRounds1To3", 4, 2, 7, CardHalf::First, 6, 2, 1, 3},
        PaginationCase{"OddRoundCountSecondHalfRounds4To7", 4, 2, 7, CardHalf::Second, 8, 2, 4, 7}),
    [](const testing::TestParamInfo<PaginationCase>& info) { return std::string(info.param.name); });

TEST(ScoreCards, FourTeamsPutRoundsOneAndTwoOnPageOneAndRoundThreeOnPageTwo) {
    const engine::TournamentModel model = ModelWith(4, 2, 3);
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintScoreCards(canvas, model, CardHalf::All));
    std::vector<std::pair<std::string, int>> rounds;
    for (const RecordedText& t : canvas.Texts())
        if (t.x == 1550)
            rounds.emplace_back(t.text.Std(), t.page);
    // Two lanes per round and four cards per page: rounds 1 and 2 fill page 1, and round 3 starts
    // page 2.
    EXPECT_EQ(rounds, (std::vector<std::pair<std::string, int>>{
                          {" 1", 1}, {" 1", 1}, {" 2", 1}, {" 2", 1}, {" 3", 2}, {" 3", 2}}));
}

TEST(ScoreCards, ClubNamesPrintAsStoredAndNumbersThatNameNoTeamPrintEmpty) {
    engine::TournamentModel model = ModelWith(4, 2, 1);
    model.clubNames[2] = "EC Drei n_a";
    SetGame(model, 0, 0, 3, 0);
    SetGame(model, 1, 0, 5, -1); // beyond the team count, and below 1
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintScoreCards(canvas, model, CardHalf::All));
    std::vector<std::string> clubs;
    for (const RecordedText& t : canvas.Texts())
        if (t.y % 1550 == 400 && (t.x == 200 || t.x == 2500))
            clubs.push_back(t.text.Std());
    // Team 3 prints its stored name with the marker. Numbers 0, 5 and -1 lie outside 1 to 4 and
    // print empty.
    EXPECT_EQ(clubs, (std::vector<std::string>{"EC Drei n_a", "", "", ""}));
}

TEST(ScoreCards, ACanvasThatCannotStartGetsNothingDrawnAndTheReportSaysSo) {
    const engine::TournamentModel model = ModelWith(4, 2, 3);
    RecordingCanvas canvas;
    // The report must return false and leave the record empty.
    canvas.FailNextDocument();
    EXPECT_FALSE(reports::PrintScoreCards(canvas, model, CardHalf::All));
    EXPECT_TRUE(canvas.Entries().empty());
}

TEST(ScoreCards, CountsBeyondTheModelAreCutToItsCapacity) {
    engine::TournamentModel model = ModelWith(4, 2, 3);
    // 99 lanes and 1000 rounds exceed what the model holds. The expected 225 cards show them cut
    // to 15 lanes and 30 rounds.
    model.laneCount = 99;
    model.roundCount = 1000;
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintScoreCards(canvas, model, CardHalf::Second));
    // 15 lanes of rounds 16 to 30.
    EXPECT_EQ(reporttest::TextsEqualTo(canvas.Entries(), "Bahn: ").size(), 15u * 15u);
}

} // namespace
