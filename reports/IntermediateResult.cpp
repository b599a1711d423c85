/*
 * Prints the intermediate result page for one round: centred title lines, the ranked standings
 * table, that round's games lane by lane, the teams that sat out, and the note. Every vertical
 * position below the table is chained from the last standings row, so these blocks move down as
 * the team count grows.
 */
#include "IntermediateResult.h"

namespace reports {

namespace {

// The game points' heading starts left of their numbers: a club name ends before the heading.
constexpr int kGamePointsHeading = 2300;

} // namespace

bool PrintIntermediateResult(WCanvas& canvas, const engine::TournamentModel& model, int round,
                             const WString& note) {
    // The round is checked before the document starts, so a bad round returns without touching the
    // canvas.
    if (!engine::HoldsRound(round))
        return false;
    if (!StartReport(canvas, "Zwischenergebnis"))
        return false;
    // Rounds print 1-based: index 0 shows as 1.
    const WString n = WString::Format("%d", round + 1);

    canvas.SetFont(Font("100.Arial"));
    canvas.SetTextAlignment(WCanvas::AlignCentre);
    canvas.DrawText(2500, 300, model.tournamentName);
    canvas.DrawText(2500, 550, "am " + model.tournamentDate);
    canvas.DrawText(2500, 800, "Zwischenergebnis nach " + n + ". Runde");

    canvas.SetFont(Font("60.Arial"));
    canvas.SetTextAlignment(WCanvas::AlignLeft);
    canvas.DrawText(300, 1200, "Rang");
    canvas.DrawText(600, 1200, "Startnummer");
    canvas.DrawText(1200, 1200, "Vereinsname");
    canvas.DrawText(kGamePointsHeading, 1200, "Spielpunkte");
    canvas.DrawText(2900, 1200, "Pluspunkte");
    canvas.DrawText(3500, 1200, "Minuspunkte");
    canvas.DrawText(4100, 1200, "Differenz");

    canvas.SetFont(Font("60.Arial"));
    const int teams = model.TeamsInUse();
    // Stays at the heading line's 1200 when no team is in use, so the blocks below still start
    // under the headings.
    int last = 1200;
    for (int i = 0; i < teams; ++i) {
        // Rows stand 200 apart below the headings: rank 1 at 1400, rank 10 at 3200.
        const int y = 1200 + 200 * (i + 1);
        canvas.DrawText(350, y, WString::FormatInt2(i + 1));
        canvas.DrawText(800, y, WString::FormatInt2(model.rankedStartNumbers[i]));
        canvas.DrawTextBefore(1200, y, model.rankedClubNames[i], kGamePointsHeading);
        canvas.DrawText(2500, y, WString::FormatInt2(model.rankedGamePoints[i]));
        canvas.DrawText(3100, y, WString::FormatReal2(model.rankedPlusPoints[i]));
        canvas.DrawText(3700, y, WString::FormatReal2(model.rankedMinusPoints[i]));
        canvas.DrawText(4100, y, WString::FormatReal2(model.rankedDifferences[i]));
        last = y;
    }

    canvas.SetTextAlignment(WCanvas::AlignCentre);
    canvas.SetFont(Font("100.Arial"));
    // With 10 teams this heading stands at 3600 and the first lane's game at 3900.
    canvas.DrawText(2500, last + 400, "Ergebnisse der " + n + ". Runde");

    canvas.SetTextAlignment(WCanvas::AlignLeft);
    canvas.SetFont(Font("60.Arial"));
    const int lanes = model.LanesInUse();
    for (int k = 0; k < lanes; ++k) {
        // LaneRound turns lane and round into the one game index used by the first-shooter,
        // opponent and score arrays.
        const int game = engine::LaneRound(k, round);
        const int y = last + 700 + 200 * k;
        const WString firstShooter = model.ClubNameOf(model.firstShooters[game]);
        const WString opponent = model.ClubNameOf(model.opponents[game]);
        // Each name ends before the next text on its line.
        canvas.DrawTextBefore(350, y, firstShooter, 2100);
        // A lane with no first shooter draws no score at 3100, so the opponent's name may run on
        // to 3400.
        canvas.DrawTextBefore(2100, y, opponent, firstShooter.IsEmpty() ? 3400 : 3100);
        // A lane without a team shows no score.
        if (!firstShooter.IsEmpty())
            canvas.DrawText(3100, y, WString::FormatInt2(model.firstShooterScores[game]));
        if (!opponent.IsEmpty())
            canvas.DrawText(3400, y, WString::FormatInt2(model.opponentScores[game]));
    }

    // The byes and the note are placed from here, below the round's results.
    const int resultsEnd = last + 200 + 200 * lanes;
    // Byes are listed only when there are one or two per round. The first slot is checked before
    // the second, and 0 stands for an empty slot. Example: 10 teams and 5 lanes give resultsEnd
    // 4400, "ausgesetzt:" at 5000 and the names at 5100 and 5200.
    const bool byes = model.byesPerRound == 1 || model.byesPerRound == 2;
    if (byes) {
        canvas.DrawText(350, resultsEnd + 600, "ausgesetzt:");
        const engine::RoundByes out = model.ByesOf(round);
        if (out.first != 0) {
            canvas.DrawText(350, resultsEnd + 700, model.ClubNameOf(out.first));
            if (out.second != 0)
                canvas.DrawText(350, resultsEnd + 800, model.ClubNameOf(out.second));
        }
    }
    // The note sits 300 below the second bye line, or at resultsEnd + 900 without byes; in the
    // example above that is 5500 or 5300.
    canvas.DrawText(350, byes ? resultsEnd + 1100 : resultsEnd + 900, note);
    return true;
}

} // namespace reports
