/*
 * Prints one score card per game of the chosen rounds, four to a page. Each card is drawn from a
 * given top, and the thick pen is set once for the whole document. A card holds the lane and
 * round, both team names, six end boxes per side, a result box and a signature line per side.
 */
#include "ScoreCards.h"

namespace reports {

namespace {

// A row of six end boxes 300 by 200 from x to x + 1800.
void DrawEndBoxes(WCanvas& canvas, int x, int top) {
    canvas.DrawLine(x, top + 500, x + 1800, top + 500);
    canvas.DrawLine(x, top + 700, x + 1800, top + 700);
    // Dividers run from x to x + 1800 in steps of 300, so seven lines bound six boxes.
    for (int divider = x; divider <= x + 1800; divider += 300)
        canvas.DrawLine(divider, top + 500, divider, top + 700);
}

void DrawRectangle(WCanvas& canvas, int left, int top, int right, int bottom) {
    canvas.DrawLine(left, top, right, top);
    canvas.DrawLine(left, bottom, right, bottom);
    canvas.DrawLine(left, top, left, bottom);
    canvas.DrawLine(right, top, right, bottom);
}

void DrawScoreCard(WCanvas& canvas, const engine::TournamentModel& model, int lane, int round, int t) {
    const int game = engine::LaneRound(lane, round);
    canvas.DrawText(200, t + 50, "Bahn: ");
    canvas.DrawText(500, t + 50, WString::FormatInt2(lane + 1));
    canvas.DrawText(1200, t + 50, "Runde: ");
    canvas.DrawText(1550, t + 50, WString::FormatInt2(round + 1));
    canvas.DrawText(200, t + 300, model.ClubNameOf(model.firstShooters[game]));
    canvas.DrawText(2500, t + 300, model.ClubNameOf(model.opponents[game]));
    canvas.DrawText(200, t + 950, "Ergebnis: ");
    canvas.DrawText(2500, t + 950, "Ergebnis: ");
    canvas.DrawText(900, t + 1400, "(Unterschrift)");
    canvas.DrawText(3200, t + 1400, "(Unterschrift)");

    // The card's outline spans t to t + 1500; with a pitch of 1550, cards stay 50 apart.
    canvas.DrawLine(100, t, 4600, t);
    canvas.DrawLine(100, t, 100, t + 1500);
    canvas.DrawLine(4600, t, 4600, t + 1500);
    canvas.DrawLine(100, t + 1500, 4600, t + 1500);
    canvas.DrawLine(100, t + 200, 4600, t + 200);
    // This vertical line splits the card below the heading band into the first shooter's half and
    // the opponent's half.
    canvas.DrawLine(2300, t + 200, 2300, t + 1500);
    DrawEndBoxes(canvas, 200, t);
    DrawEndBoxes(canvas, 2500, t);
    DrawRectangle(canvas, 1400, t + 850, 2000, t + 1050);
    DrawRectangle(canvas, 3700, t + 850, 4300, t + 1050);
    canvas.DrawLine(500, t + 1350, 2000, t + 1350);
    canvas.DrawLine(2800, t + 1350, 4300, t + 1350);
}

} // namespace

bool PrintScoreCards(WCanvas& canvas, const engine::TournamentModel& model, CardHalf half) {
    if (!StartReport(canvas, "Wertungskarten"))
        return false;
    canvas.SetPen(ThickPen());
    const RoundRange rounds = RoundsOf(half, model);
    const int lanes = model.LanesInUse();
    // The page break comes before a card is drawn. Four cards per page start at 100, 1650, 3200
    // and 4750, the last ends at 6250, and no empty page follows the final card.
    int top = 100;
    int onPage = 0;
    for (int round = rounds.first; round < rounds.first + rounds.count; ++round) {
        for (int lane = 0; lane < lanes; ++lane) {
            if (onPage == kScoreCardsPerPage) {
                canvas.EndPage();
                canvas.StartPage();
                top = 100;
                onPage = 0;
            }
            DrawScoreCard(canvas, model, lane, round, top);
            top += kScoreCardPitch;
            ++onPage;
        }
    }
    // With an empty round range the document still holds its one empty page.
    canvas.EndDocument();
    return true;
}

} // namespace reports
