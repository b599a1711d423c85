/*
 * Times ComputeTeamTotals followed by ComputeStandings on one fixed fifteen-team model that is
 * built once before the timed loop. Each iteration first sums the per-round arrays into totals and
 * then ranks the teams, so the ranking always works on fresh totals. Neither call writes the
 * per-round arrays, so every iteration sorts the same input.
 */
#include "engine/TournamentModel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Fifteen teams with club and member names long enough to leave the small-string buffer, and
// mixed points over all 30 rounds so that every sort has work to do.
std::unique_ptr<engine::TournamentModel> FifteenTeamsThirtyRounds() {
    auto model = std::make_unique<engine::TournamentModel>();
    model->teamCount = 15;
    model->laneCount = 7;
    model->roundCount = 30;
    // Round index 29 is the last of 30, so ComputeTeamTotals sums every round, j = 0 to 29.
    model->currentRound = 29;
    for (int t = 0; t < 15; ++t) {
        const std::string number = std::to_string(t + 1);
        model->startNumbers[t] = t + 1;
        model->clubNames[t] = "Eisstockclub Musterstadt " + number;
        model->captainNames[t] = "Spielfuehrer Mustermann " + number;
        model->player2Names[t] = "Spieler Zwei Mustermann " + number;
        model->player3Names[t] = "Spieler Drei Mustermann " + number;
        model->player4Names[t] = "Spieler Vier Mustermann " + number;
        model->player5Names[t] = "Spieler Fuenf Mustermann " + number;
        for (int r = 0; r < 30; ++r) {
            const int i = engine::TeamRound(t, r);
            // Game points stay in 0 to 2 and stock points in 0 to 39; for team 0, round 1 this
            // gives (0 + 3) % 3 = 0 game points, 5 plus and 7 minus.
            model->gamePoints[i] = (t * 7 + r * 3) % 3;
            model->plusPoints[i] = (t * 11 + r * 5) % 40;
            model->minusPoints[i] = (t * 13 + r * 7) % 40;
        }
    }
    // Team index 4 now ends in a deduction marker: its last five characters "abz_3" begin with
    // "abz", so DeductionInName gives 3 and its total loses three game points.
    model->clubNames[4] += " abz_3";
    return model;
}

void BM_TotalsAndStandings(benchmark::State& state) {
    auto model = FifteenTeamsThirtyRounds();
    for (auto _ : state) {
        model->ComputeTeamTotals();
        model->ComputeStandings();
        // Keeps the ranked result observable, so the two computations cannot be dropped as unused.
        benchmark::DoNotOptimize(model->rankedStartNumbers.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TotalsAndStandings)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
