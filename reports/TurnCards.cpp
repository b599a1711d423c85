/*
 * Prints one turn card per team. Each card has a title band with number and club, a head band with
 * column headings and end numbers, one row per round of the half (lane, opponent, first shooter,
 * round), and a sum row. RowOf reads each row's texts from the model's games and byes.
 * DrawTurnCard draws the texts and, through DrawHeads and DrawFrame, the grid. PrintTurnCards
 * stacks the cards and breaks pages.
 */
#include "TurnCards.h"

namespace reports {

namespace {

// Width of each of the six end columns per side: dividers at 1258 + 193 * m plus the frame line at
// 2416 bound the team's six columns, and 2995 to 4153 bound the opponent's.
constexpr int kEndWidth = 193;
// The dividers that follow the club in the title band and the opponent in a row.
constexpr int kTitleDivider = 2812;
constexpr int kOpponentDivider = 1065;

struct RowTexts {
    WString lane;
    WString opponent;
    WString firstShooter;
};

// What the row of the card's team says for one round; a later match overwrites an earlier one.
RowTexts RowOf(const engine::TournamentModel& model, int team, int round) {
    RowTexts row;
    for (int lane = 0; lane < model.LanesInUse(); ++lane) {
        const int firstShooter = model.firstShooters[engine::LaneRound(lane, round)];
        const int opponent = model.opponents[engine::LaneRound(lane, round)];
        if (firstShooter == team) {
            row.opponent = model.ClubNameOf(opponent);
            row.lane = WString::FormatInt2(lane + 1);
            // When the team shoots first, its own plain team number fills the first-shooter
            // column.
            row.firstShooter = WString::Format("%d", team);
        }
        if (opponent == team) {
            row.opponent = model.ClubNameOf(firstShooter);
            row.lane = WString::FormatInt2(lane + 1);
            // Otherwise the column shows the first shooter's start-number text, which is empty for
            // a team number outside the model.
            row.firstShooter = StartNumberTextOf(model, firstShooter);
        }
    }
    // A bye replaces whatever the lanes gave: no lane, "setzt aus" as the opponent, and no first
    // shooter.
    if (model.ByesOf(round).Includes(team))
        row = RowTexts{WString(), "setzt aus", WString()};
    return row;
}

void DrawHeads(WCanvas& canvas, int t) {
    struct Head {
        int x, dy;
        const char* text;
    };
    static constexpr Head kHeads[] = {
        {110, 250, "Bahn"},    {300, 250, "Gegner"}, {1085, 250, "An-"},    {1085, 350, "sch."},
        {1265, 250, "Kehren"}, {2436, 250, "Sum-"},  {2436, 350, "me"},     {2629, 250, "Gew-"},
        {2629, 350, "pkte"},   {2825, 250, "Spiel"}, {3002, 250, "Kehren"}, {4173, 250, "Sum-"},
        {4173, 350, "me"},     {4396, 250, "Gew-"},  {4396, 350, "pkte"},
    };
    for (const Head& head : kHeads)
        canvas.DrawText(head.x, t + head.dy, head.text);
    for (int n = 1; n <= 6; ++n) {
        // End numbers stand 60 into their columns: the team's first column starts at 1258 and its
        // number at 1318.
        canvas.DrawText(1318 + kEndWidth * (n - 1), t + 400, WString::Format("%d", n));
        canvas.DrawText(3055 + kEndWidth * (n - 1), t + 400, WString::Format("%d", n));
    }
}

void DrawFrame(WCanvas& canvas, int t, int b) {
    struct Line {
        int x1, y1, x2, y2;
    };
    // Lines that stop at b - 150 leave their columns open in the sum row; the thick 1258 line, the
    // title divider and the sum columns' lines run to the bottom.
    const Line lines[] = {
        {100, t, 4600, t},
        {100, t, 100, b},
        {4600, t, 4600, b},
        {100, b, 4600, b},
        {293, t + 200, 293, b - 150},
        {kOpponentDivider, t + 200, kOpponentDivider, b - 150},
        {1258, t, 1258, b},
        {2416, t + 200, 2416, b},
        {2619, t + 200, 2619, b},
        {kTitleDivider, t, kTitleDivider, b},
        {2995, t + 200, 2995, b - 150},
        {4153, t + 200, 4153, b},
        {4376, t + 200, 4376, b},
        {1258, t + 350, 2416, t + 350},
        {2995, t + 350, 4153, t + 350},
        {100, t + 500, 4600, t + 500},
    };
    for (const Line& line : lines)
        canvas.DrawLine(line.x1, line.y1, line.x2, line.y2);
}

void DrawTurnCard(WCanvas& canvas, const engine::TournamentModel& model, int team, RoundRange rounds, int t) {
    // Example: 8 rounds give b = t + 1850, rows at t + 500 to t + 1550, and the sum row from t +
    // 1700 to b.
    const int b = t + TurnCardHeight(rounds.count);
    canvas.SetFont(Font("100.Arial"));
    canvas.DrawText(100, t + 50, "Nr: ");
    canvas.DrawText(400, t + 50, WString::FormatInt2(team));
    canvas.DrawTextBefore(1288, t + 50, model.ClubNameOf(team), BeforeThickLine(kTitleDivider));
    canvas.DrawText(2895, t + 50, "Gegner");
    canvas.SetPen(ThickPen());
    canvas.DrawLine(100, t + 200, 4600, t + 200);

    canvas.SetFont(Font("50.Arial"));
    DrawHeads(canvas, t);
    canvas.SetPen(ThinPen());
    for (int m = 0; m <= 5; ++m) {
        // The frame is drawn after these thin lines, so its thick lines at 1258 and 2995 cover the
        // first thin divider of each side.
        canvas.DrawLine(1258 + kEndWidth * m, t + 350, 1258 + kEndWidth * m, b - 150);
        canvas.DrawLine(2995 + kEndWidth * m, t + 350, 2995 + kEndWidth * m, b - 150);
    }
    canvas.SetPen(ThickPen());
    DrawFrame(canvas, t, b);

    for (int k = 0; k < rounds.count; ++k) {
        const int round = rounds.first + k;
        const int r = t + 500 + 150 * k;
        const RowTexts row = RowOf(model, team, round);
        canvas.DrawText(130, r + 60, row.lane);
        canvas.DrawTextBefore(303, r + 40, row.opponent, BeforeThickLine(kOpponentDivider));
        canvas.DrawText(1125, r + 40, row.firstShooter);
        canvas.DrawText(2872, r + 40, WString::FormatInt2(round + 1));
        // The line under the last row is thick: it separates the sum row.
        canvas.SetPen(k == rounds.count - 1 ? ThickPen() : ThinPen());
        canvas.DrawLine(100, r + 150, 4600, r + 150);
    }
    canvas.DrawText(303, b - 100, "Summe");
}

} // namespace

bool PrintTurnCards(WCanvas& canvas, const engine::TournamentModel& model, CardHalf half) {
    if (!StartReport(canvas, "Kehrkarten"))
        return false;
    const RoundRange rounds = RoundsOf(half, model);
    // All cards share one height, because each has one row per round of the same half.
    const int height = TurnCardHeight(rounds.count);
    const int teams = model.TeamsInUse();
    int top = 100;
    for (int index = 0; index < teams; ++index) {
        DrawTurnCard(canvas, model, index + 1, rounds, top);
        top += height;
        // The check runs only when another card follows, so the document never ends on an empty
        // page. With 8 rounds (height 1850) cards start at 100, 1950 and 3800; the next would end
        // at 7500, so three fit on a page.
        if (index + 1 < teams && top + height > kTurnCardPageBottom) {
            canvas.EndPage();
            canvas.StartPage();
            top = 100;
        }
    }
    canvas.EndDocument();
    return true;
}

} // namespace reports
