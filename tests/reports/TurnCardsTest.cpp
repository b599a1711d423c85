/*
 * Checks PrintTurnCards, which draws one card per team onto a canvas, by reading back what a
 * recording canvas kept. The tests cover the texts and lines of the first card, where each card
 * and page break falls, the game numbers of each half, the lane, opponent and first-shooter texts
 * of a row, and how long club names are narrowed. Models come from ModelWith and are filled by
 * SetGame. Where a test reads a separate record vector, the canvas writing it lives in its own
 * block, so it is gone before the record is compared.
 */
#include "reports/TurnCards.h"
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

// Four teams on two lanes in three rounds; team 3's start-number text is "03".
engine::TournamentModel FourTeams() {
    // Four teams, two lanes and three rounds, as the helper's arguments read here;
    // startNumberTexts is indexed from 0, so index 2 belongs to team 3.
    engine::TournamentModel model = ModelWith(4, 2, 3);
    model.startNumberTexts[2] = "03";
    // SetGame takes lane index, round index, then two teams, the first of whom shoots first. For
    // example, (0, 1, 3, 1) puts team 3 first on lane 1 in round 2, which is why team 1's second
    // row shows "03" under first shooter.
    SetGame(model, 0, 0, 1, 4);
    SetGame(model, 1, 0, 2, 3);
    SetGame(model, 0, 1, 3, 1);
    SetGame(model, 1, 1, 4, 2);
    SetGame(model, 0, 2, 3, 4);
    SetGame(model, 1, 2, 1, 2);
    return model;
}

// Title-band texts use "100.Arial" and all other card texts "50.Arial"; both are left-aligned, so
// x is where each text starts.
RecordedText Big(int x, int y, const char* text) {
    return {x, y, text, "100.Arial", Align::Left, 1};
}
RecordedText Small(int x, int y, const char* text) {
    return {x, y, text, "50.Arial", Align::Left, 1};
}

// All four cards fit on one page and each draws the same texts and lines shifted down. So only the
// first quarter of each record is compared, once the totals confirm four equal shares.
TEST(TurnCards, TheFirstCardOfFourTeamsHasEveryTextAndLineWhereTheLayoutPutsThem) {
    const engine::TournamentModel model = FourTeams();
    RecordingCanvas canvas;
    ASSERT_TRUE(reports::PrintTurnCards(canvas, model, CardHalf::All));

    // Draw order for one card: the title band at y 150, the two-line column heads at 350 and 450,
    // and the end numbers 1 to 6 for both halves at 500 in steps of 193. Then comes one row per
    // round, 150 apart from 640, and the sum row at 1100. Lane and game-number texts sit 20 lower
    // than the row's other texts (660 against 640).
    std::vector<RecordedText> expected = {
        Big(100, 150, "Nr: "),
        Big(400, 150, " 1"),
        Big(1288, 150, "Verein 1"),
        Big(2895, 150, "Gegner"),
        Small(110, 350, "Bahn"),
        Small(300, 350, "Gegner"),
        Small(1085, 350, "An-"),
        Small(1085, 450, "sch."),
        Small(1265, 350, "Kehren"),
        Small(2436, 350, "Sum-"),
        Small(2436, 450, "me"),
        Small(2629, 350, "Gew-"),
        Small(2629, 450, "pkte"),
        Small(2825, 350, "Spiel"),
        Small(3002, 350, "Kehren"),
        Small(4173, 350, "Sum-"),
        Small(4173, 450, "me"),
        Small(4396, 350, "Gew-"),
        Small(4396, 450, "pkte"),
        Small(1318, 500, "1"),
        Small(3055, 500, "1"),
        Small(1511, 500, "2"),
        Small(3248, 500, "2"),
        Small(1704, 500, "3"),
        Small(3441, 500, "3"),
        Small(1897, 500, "4"),
        Small(3634, 500, "4"),
        Small(2090, 500, "5"),
        Small(3827, 500, "5"),
        Small(2283, 500, "6"),
        Small(4020, 500, "6"),
        // Round 1: team 1 shoots first on lane 1 against team 4.
        Small(130, 660, " 1"),
        Small(303, 640, "Verein 4"),
        Small(1125, 640, "1"),
        Small(2872, 640, " 1"),
        // Round 2: team 1 is the opponent of team 3 on lane 1, so team 3's start-number text stands there.
        Small(130, 810, " 1"),
        Small(303, 790, "Verein 3"),
        Small(1125, 790, "03"),
        Small(2872, 790, " 2"),
        // Round 3: lane 2 against team 2.
        Small(130, 960, " 2"),
        Small(303, 940, "Verein 2"),
        Small(1125, 940, "1"),
        Small(2872, 940, " 3"),
        Small(303, 1100, "Summe"),
    };
    const std::vector<RecordedText> texts = canvas.Texts();
    // Checking the total first keeps the slice below inside the vector and shows that the other
    // three cards draw as many texts as the first.
    ASSERT_EQ(texts.size(), 4 * expected.size());
    EXPECT_EQ(std::vector<RecordedText>(texts.begin(), texts.begin() + expected.size()), expected);

    // The card spans 100 to 4600 across and 100 to 1200 down, so it is 1100 high. Pen width 10
    // draws the frame, the head rule at 300, the column dividers and the rules at 600 and 1050
    // around the round rows. Width 5 draws the rules between rounds and the end-cell dividers 193
    // apart from 450 to 1050.
    const std::vector<RecordedLine> expectedLines = {
        {100, 300, 4600, 300, 10, 1},   {1258, 450, 1258, 1050, 5, 1},  {2995, 450, 2995, 1050, 5, 1},
        {1451, 450, 1451, 1050, 5, 1},  {3188, 450, 3188, 1050, 5, 1},  {1644, 450, 1644, 1050, 5, 1},
        {3381, 450, 3381, 1050, 5, 1},  {1837, 450, 1837, 1050, 5, 1},  {3574, 450, 3574, 1050, 5, 1},
        {2030, 450, 2030, 1050, 5, 1},  {3767, 450, 3767, 1050, 5, 1},  {2223, 450, 2223, 1050, 5, 1},
        {3960, 450, 3960, 1050, 5, 1},  {100, 100, 4600, 100, 10, 1},   {100, 100, 100, 1200, 10, 1},
        {4600, 100, 4600, 1200, 10, 1}, {100, 1200, 4600, 1200, 10, 1}, {293, 300, 293, 1050, 10, 1},
        {1065, 300, 1065, 1050, 10, 1}, {1258, 100, 1258, 1200, 10, 1}, {2416, 300, 2416, 1200, 10, 1},
        {2619, 300, 2619, 1200, 10, 1}, {2812, 100, 2812, 1200, 10, 1}, {2995, 300, 2995, 1050, 10, 1},
        {4153, 300, 4153, 1200, 10, 1}, {4376, 300, 4376, 1200, 10, 1}, {1258, 450, 2416, 450, 10, 1},
        {2995, 450, 4153, 450, 10, 1},  {100, 600, 4600, 600, 10, 1},   {100, 750, 4600, 750, 5, 1},
        {100, 900, 4600, 900, 5, 1},    {100, 1050, 4600, 1050, 10, 1},
    };
    const std::vector<RecordedLine> lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 4 * expectedLines.size());
    EXPECT_EQ(std::vector<RecordedLine>(lines.begin(), lines.begin() + expectedLines.size()), expectedLines);
}

// A card's page and top y; == and << let EXPECT_EQ compare vectors of them and print them on
// failure.
struct CardPlace {
    int page;
    int top;
    friend bool operator==(const CardPlace&, const CardPlace&) = default;
    friend std::ostream& operator<<(std::ostream& out, const CardPlace& p) {
        return out << "{page " << p.page << ", top " << p.top << "}";
    }
};

struct TurnPaginationCase {
    const char* name;
    int teams, lanes, rounds, byes;
    CardHalf half;
    std::vector<CardPlace> places; // one per card, in start order
};

// Card i's place from the "Nr: " text 50 below its top.
std::vector<CardPlace> PlacesOf(const std::vector<CanvasEntry>& record) {
    // TextsEqualTo returns the texts in record order; card 1's "Nr: " at 150 against its frame top
    // at 100 fixes the offset of 50.
    std::vector<CardPlace> places;
    for (const RecordedText& t : reporttest::TextsEqualTo(record, "Nr: "))
        places.push_back({t.page, t.y - 50});
    return places;
}

// Lays one page's tops onto pages 1 to pages in turn and stops at cards entries; the page numbers
// inside the given list are ignored. For example, Repeat({{1, 100}, {1, 3000}}, 8, 15) has 16
// slots, cut to 15, the last being {8, 100}.
std::vector<CardPlace> Repeat(const std::vector<CardPlace>& page, int pages, int cards) {
    std::vector<CardPlace> all;
    for (int p = 1; p <= pages; ++p)
        for (const CardPlace& place : page)
            if (static_cast<int>(all.size()) < cards)
                all.push_back({p, place.top});
    return all;
}

class TurnCardPagination : public testing::TestWithParam<TurnPaginationCase> {};

// Cards stack from y 100 with no gap, each starting where the one before ends. A card whose bottom
// would pass 7000 moves to the top of a new page, while one ending at exactly 7000 stays.
TEST_P(TurnCardPagination, ACardThatWouldEndBelow7000StartsANewPage) {
    const TurnPaginationCase& c = GetParam();
    // The fourth argument of ModelWith is the byes per round, nonzero only for fifteen teams on
    // seven lanes.
    const engine::TournamentModel model = ModelWith(c.teams, c.lanes, c.rounds, c.byes);
    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        ASSERT_TRUE(reports::PrintTurnCards(canvas, model, c.half));
    }
    EXPECT_EQ(PlacesOf(record), c.places);
    // Places run in start order, so the last card's page is the page count.
    const int pages = c.places.back().page;
    // Apart from drawing, the record must hold exactly the document start titled "Kehrkarten", one
    // start and end per page, and the document end, in that order.
    std::vector<std::string> expectedLog = {"start document Kehrkarten"};
    for (int page = 1; page <= pages; ++page) {
        expectedLog.push_back("start page " + std::to_string(page));
        expectedLog.push_back("end page " + std::to_string(page));
    }
    expectedLog.push_back("end document");
    EXPECT_EQ(reporttest::DocumentLog(record), expectedLog);
}

// A card's height is 650 plus 150 per round row: a 500 head, the rows and a 150 sum row. Three
// rounds give 1100, seven 1700, fifteen 2900, twenty-two 3950 and a half of eleven 2300. Four 1700
// cards end at 100 + 4 × 1700 = 6900, while a second 3950 card would end at 8000, so each whole
// 22-round card takes its own page.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnCardPagination,
    testing::Values(
        // Cards 1100 high; the fourth ends at 4500.
        TurnPaginationCase{
            "FourTeamsOnOnePage", 4, 2, 3, 0, CardHalf::All, {{1, 100}, {1, 1200}, {1, 2300}, {1, 3400}}},
        // Cards 1700 high; the fourth ends at 6900.
        TurnPaginationCase{"EightTeamsFourToAPage", 8, 4, 7, 0, CardHalf::All,
                           Repeat({{1, 100}, {1, 1800}, {1, 3500}, {1, 5200}}, 2, 8)},
        // Cards 2900 high, two to a page; the fifteenth alone on page 8.
        TurnPaginationCase{"FifteenTeamsTwoToAPage", 15, 7, 15, 1, CardHalf::All,
                           Repeat({{1, 100}, {1, 3000}}, 8, 15)},
        // Whole cards 3950 high.
        TurnPaginationCase{"TwelveTeamsOutAndReturnOneToAPage", 12, 6, 22, 0, CardHalf::All,
                           Repeat({{1, 100}}, 12, 12)},
        // Half cards 2300 high; the third ends exactly at 7000 and still fits.
        TurnPaginationCase{"TwelveTeamsFirstHalfThreeToAPage", 12, 6, 22, 0, CardHalf::First,
                           Repeat({{1, 100}, {1, 2400}, {1, 4700}}, 4, 12)},
        TurnPaginationCase{"TwelveTeamsSecondHalfThreeToAPage", 12, 6, 22, 0, CardHalf::Second,
                           Repeat({{1, 100}, {1, 2400}, {1, 4700}}, 4, 12)}),
    [](const testing::TestParamInfo<TurnPaginationCase>& info) { return std::string(info.param.name); });

// The bottoms are 100 + 4 × 1100, 100 + 4 × 1700 and 100 + 3 × 2300; no line on page 1 may reach
// lower than the frame of that page's last card.
TEST(TurnCards, TheLowestLineOfTheFirstPageIsTheBottomOfItsLastCard) {
    struct Case {
        int teams, lanes, rounds;
        CardHalf half;
        int bottom;
    };
    for (const Case& c : {Case{4, 2, 3, CardHalf::All, 4500}, Case{8, 4, 7, CardHalf::All, 6900},
                          Case{12, 6, 22, CardHalf::First, 7000}}) {
        const engine::TournamentModel model = ModelWith(c.teams, c.lanes, c.rounds);
        RecordingCanvas canvas;
        ASSERT_TRUE(reports::PrintTurnCards(canvas, model, c.half));
        int lowest = 0;
        for (const RecordedLine& line : canvas.Lines())
            if (line.page == 1)
                lowest = std::max({lowest, line.y1, line.y2});
        EXPECT_EQ(lowest, c.bottom) << c.teams << " teams";
    }
}

// The "Spiel" column of the first card: the texts at x 2872.
std::vector<std::string> GameNumbersOfFirstCard(const std::vector<CanvasEntry>& record) {
    std::vector<std::string> numbers;
    int cards = 0;
    for (const RecordedText& t : platform::TextsOf(record)) {
        // The counter reaches 1 on the first card's "Nr: " without stopping, and passes 1 on the
        // second card's, which ends the scan. The "Spiel" head sits at 2825, so x 2872 picks up
        // row numbers only.
        if (t.text.Std() == "Nr: " && ++cards > 1)
            break;
        if (t.x == 2872)
            numbers.push_back(t.text.Std());
    }
    return numbers;
}

// Twenty-two rounds split 11 and 11, and the second half goes on numbering from 12 rather than
// restarting.
TEST(TurnCards, TheHalvesOfTwentyTwoRoundsNumberTheirRows1To11And12To22) {
    const engine::TournamentModel model = ModelWith(12, 6, 22);
    RecordingCanvas first;
    ASSERT_TRUE(reports::PrintTurnCards(first, model, CardHalf::First));
    EXPECT_EQ(GameNumbersOfFirstCard(first.Entries()),
              (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11"}));
    RecordingCanvas second;
    ASSERT_TRUE(reports::PrintTurnCards(second, model, CardHalf::Second));
    EXPECT_EQ(GameNumbersOfFirstCard(second.Entries()),
              (std::vector<std::string>{"12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22"}));
}

// An odd count puts the smaller share first: seven rounds give rows 1 to 3 and 4 to 7.
TEST(TurnCards, TheHalvesOfSevenRoundsNumberTheirRows1To3And4To7AndEndWithTheSumRow) {
    const engine::TournamentModel model = ModelWith(4, 2, 7);
    RecordingCanvas first;
    ASSERT_TRUE(reports::PrintTurnCards(first, model, CardHalf::First));
    EXPECT_EQ(GameNumbersOfFirstCard(first.Entries()), (std::vector<std::string>{" 1", " 2", " 3"}));
    RecordingCanvas second;
    ASSERT_TRUE(reports::PrintTurnCards(second, model, CardHalf::Second));
    EXPECT_EQ(GameNumbersOfFirstCard(second.Entries()), (std::vector<std::string>{" 4", " 5", " 6", " 7"}));
    // The head, four rows and the sum row, 150 each: the card is 1250 high.
    const std::vector<RecordedText> numbers = reporttest::TextsEqualTo(second.Entries(), "Nr: ");
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[1].y - numbers[0].y, 1250);
}

// The lane, opponent and first-shooter texts of team 1's only row.
std::vector<std::string> RowOfTeamOne(const engine::TournamentModel& model) {
    RecordingCanvas canvas;
    // EXPECT_TRUE stands where ASSERT_TRUE would not compile, since a fatal assertion returns and
    // this function returns a vector.
    EXPECT_TRUE(reports::PrintTurnCards(canvas, model, CardHalf::All));
    std::vector<std::string> row;
    // Team 1's card comes first and its only round row lies between 600 and 750; x 130, 303 and
    // 1125 pick the lane, opponent and first-shooter texts in draw order.
    for (const RecordedText& t : canvas.Texts())
        if (t.page == 1 && t.y >= 600 && t.y < 750 && (t.x == 130 || t.x == 303 || t.x == 1125))
            row.push_back(t.text.Std());
    return row;
}

// byesPerRound goes to ModelWith; bye1 and bye2 go to round 0 of byeTeams1 and byeTeams2, and row
// is the expected lane, opponent and first-shooter texts of team 1.
struct ByeCase {
    const char* name;
    int byesPerRound;
    int bye1, bye2;
    std::vector<std::string> row;
};

class TurnCardByes : public testing::TestWithParam<ByeCase> {};

TEST_P(TurnCardByes, ATeamThatSitsOutFindsSetztAusAndEmptyLaneAndFirstShooter) {
    const ByeCase& c = GetParam();
    // Team 1 also plays on lane 2 in this round: the bye is looked at last and wins.
    engine::TournamentModel model = ModelWith(5, 2, 1, c.byesPerRound);
    // Five teams on two lanes leave one team over; team 1 is put against team 3 on the second lane
    // so each case shows whether the bye or the game is printed.
    SetGame(model, 1, 0, 1, 3);
    model.byeTeams1[0] = c.bye1;
    model.byeTeams2[0] = c.bye2;
    EXPECT_EQ(RowOfTeamOne(model), c.row);
}

// With one bye per round only byeTeams1 is read, with two both arrays, with none neither. So team
// 1 in an array that is not read leaves its lane-2 game against team 3 in the row.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnCardByes,
    testing::Values(ByeCase{"OneByeNamesTheTeam", 1, 1, 0, {"", "setzt aus", ""}},
                    ByeCase{"OneByeLooksOnlyAtTheFirstArray", 1, 0, 1, {" 2", "Verein 3", "1"}},
                    ByeCase{"TwoByesFirstArray", 2, 1, 4, {"", "setzt aus", ""}},
                    ByeCase{"TwoByesSecondArray", 2, 4, 1, {"", "setzt aus", ""}},
                    ByeCase{"NoByesIgnoresBothArrays", 0, 1, 1, {" 2", "Verein 3", "1"}}),
    [](const testing::TestParamInfo<ByeCase>& info) { return std::string(info.param.name); });

TEST(TurnCards, ARoundWithoutTheTeamAndNumbersThatNameNoTeamLeaveTheRowEmpty) {
    // A game whose opponent number passes the team count still gives lane and first shooter but no
    // opponent name, and a game of 0 against 0 is skipped. In the second model team 1 plays
    // nowhere, so all three texts are empty.
    engine::TournamentModel model = ModelWith(4, 2, 1);
    SetGame(model, 0, 0, 1, 9); // the opponent is beyond the team count
    SetGame(model, 1, 0, 0, 0);
    EXPECT_EQ(RowOfTeamOne(model), (std::vector<std::string>{" 1", "", "1"}));
    engine::TournamentModel other = ModelWith(4, 2, 1);
    SetGame(other, 0, 0, 2, 3);
    EXPECT_EQ(RowOfTeamOne(other), (std::vector<std::string>{"", "", ""}));
}

// When the document cannot be started, PrintTurnCards returns false and the record stays empty, so
// no page or text is begun.
TEST(TurnCards, ACanvasThatCannotStartGetsNothingDrawn) {
    const engine::TournamentModel model = FourTeams();
    RecordingCanvas canvas;
    canvas.FailNextDocument();
    EXPECT_FALSE(reports::PrintTurnCards(canvas, model, CardHalf::All));
    EXPECT_TRUE(canvas.Entries().empty());
}

// Per case: the club name set for both teams and, for title and row, the width percentage and the
// count of characters drawn. For example, {100, 7} means all seven characters of "EC Kurz" at full
// width.
struct LongClub {
    const char* name;
    const char* club;
    reporttest::Drawn title; // the title band: from 1288 to the left edge of the divider at 2812
    reporttest::Drawn row;   // a row: from 303 to the left edge of the divider at 1065
};

class TurnCardsLongClub : public testing::TestWithParam<LongClub> {};

// Widths at 133 units (100.Arial, a blank 37) and 67 units (50.Arial, a blank 19), so 1482 units
// in the title and 738 in a row: "ESV Königsbrunn 1921 n_a" 1642 and 827 is narrowed to 90 % and
// 89 %; "EC Weißmain-Mömbris II" 1486 would reach the divider's centre in the title (99 %), "EC
// Wörth-Mühlbach e.V." 741 in a row (99 %); kWide25 2785 and 1403 goes to 53 % and 52 %; kWide33
// 3657 and 1843 is cut at the floor to 26 characters.
TEST_P(TurnCardsLongClub, AClubEndsABlankBeforeTheLeftEdgeOfItsDividerAndEveryOtherTextStays) {
    const LongClub& c = GetParam();
    engine::TournamentModel model = ModelWith(2, 1, 1);
    SetGame(model, 0, 0, 1, 2);
    // The first drawing, with the model's own club names, is the reference; afterwards only the
    // club texts may differ from it.
    std::vector<CanvasEntry> reference;
    {
        RecordingCanvas canvas(reference);
        ASSERT_TRUE(reports::PrintTurnCards(canvas, model, CardHalf::All));
    }
    model.clubNames[0] = c.club;
    model.clubNames[1] = c.club;
    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        ASSERT_TRUE(reports::PrintTurnCards(canvas, model, CardHalf::All));
    }
    // Card 2 starts 800 below card 1: its title at 950, its row at 1440.
    const std::vector<RecordedText> changed = reporttest::TextsChangedFrom(record, reference);
    const auto title = [&](int y) { return reporttest::ClubText(1288, y, c.club, "100.Arial", c.title); };
    const auto row = [&](int y) { return reporttest::ClubText(303, y, c.club, "50.Arial", c.row); };
    EXPECT_THAT(changed, testing::ElementsAre(title(150), row(640), title(950), row(1440)));
    // The lines compare equal: narrowing or cutting a name never moves a divider.
    EXPECT_EQ(platform::LinesOf(record), platform::LinesOf(reference));
    ASSERT_EQ(changed.size(), 4u);
    // changed holds title, row, title, row, so 0 and 2 are the titles and 1 and 3 the rows. Each
    // must end a blank before its divider's left edge, the divider's x less half the thick pen.
    for (std::size_t card : {0u, 2u}) {
        reporttest::ExpectABlankBefore(changed[card], 2812 - reports::kThickPenWidth / 2);
        reporttest::ExpectABlankBefore(changed[card + 1], 1065 - reports::kThickPenWidth / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnCardsLongClub,
    testing::Values(LongClub{"Short", "EC Kurz", {100, 7}, {100, 7}},
                    LongClub{"WithMarker", "ESV Königsbrunn 1921 n_a", {90, 24}, {89, 24}},
                    LongClub{"TitleAtTheDividersCentre", "EC Weißmain-Mömbris II", {99, 22}, {98, 22}},
                    LongClub{"RowAtTheDividersCentre", "EC Wörth-Mühlbach e.V.", {100, 22}, {99, 22}},
                    LongClub{"WideDeduction", reporttest::kWideDeduction, {50, 26}, {50, 26}},
                    LongClub{"Wide25", reporttest::kWide25, {53, 25}, {52, 25}},
                    LongClub{"Wide33", reporttest::kWide33, {50, 26}, {50, 26}}),
    [](const testing::TestParamInfo<LongClub>& info) { return std::string(info.param.name); });

} // namespace
