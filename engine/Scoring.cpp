/*
 * Turns typed game scores into per-team round points and sums them into team totals.
 * ComputeRoundPoints fills gamePoints, plusPoints and minusPoints for currentRound only.
 * ComputeTeamTotals then adds up rounds 0 through currentRound and takes off any deduction carried
 * in the club name. ComputeStandings later ranks the teams by these totals.
 */
#include "engine/SpecialEvents.h"
#include "engine/TournamentModel.h"

#include <algorithm>

namespace engine {

void TournamentModel::ComputeRoundPoints() {
    const int r = currentRound;
    if (!HoldsRound(r)) {
        return;
    }
    const int lanes = LanesInUse();
    auto score = [&](int teamNumber, int own, int other) {
        // A side whose number names no team, such as team 0 on a half-empty lane, is skipped.
        const int team = TeamIndexOf(teamNumber);
        if (team < 0) {
            return;
        }
        const int index = TeamRound(team, r);
        // The walkover code wins the game but is no stock-point score.
        if (own == kWalkoverCode || other == kWalkoverCode) {
            plusPoints[index] = 0.0;
            minusPoints[index] = 0.0;
        } else {
            plusPoints[index] = ClampPoints(static_cast<double>(own));
            minusPoints[index] = ClampPoints(static_cast<double>(other));
        }
        // Own 10 against 7 gives 2 game points, 7 against 7 gives 1, and 7 against 10 gives 0.
        gamePoints[index] = own > other ? 2 : (own == other ? 1 : 0);
    };
    for (int k = 0; k < lanes; ++k) {
        const int game = LaneRound(k, r);
        // Each lane is scored twice, once for each side with own and other swapped.
        score(firstShooters[game], firstShooterScores[game], opponentScores[game]);
        score(opponents[game], opponentScores[game], firstShooterScores[game]);
    }
}

void TournamentModel::ComputeTeamTotals() {
    const int teams = TeamsInUse();
    // Limits the last summed round to the array, whatever currentRound holds.
    const int lastRound = std::min(currentRound, kMaxRounds - 1);
    for (int t = 0; t < teams; ++t) {
        // Wide sums: the model's arrays are open to every caller, not only to the file reader.
        long long games = 0;
        double plus = 0.0;
        double minus = 0.0;
        for (int j = 0; j <= lastRound; ++j) {
            games += gamePoints[TeamRound(t, j)];
            plus += plusPoints[TeamRound(t, j)];
            minus += minusPoints[TeamRound(t, j)];
        }
        // Clamps the total to plus or minus kMaxRounds * kPointsLimit; for example, 20 game points
        // with " abz_3" give 17.
        const int limit = kMaxRounds * kPointsLimit;
        const long long total = games - DeductionInName(clubNames[t]);
        totalGamePoints[t] = static_cast<int>(std::clamp<long long>(total, -limit, limit));
        totalPlusPoints[t] = plus;
        totalMinusPoints[t] = minus;
        pointDifferences[t] = plus - minus;
    }
}

} // namespace engine
