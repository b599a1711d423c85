#pragma once

#include "engine/TournamentModel.h"

#include <array>
#include <string>

namespace sixteams {

// Single round robin of six teams on three lanes (circle method): per round and lane the first
// shooter and its opponent. Every pair meets once; nobody sits out.
inline constexpr int kPairings[5][3][2] = {
    {{1, 6}, {2, 5}, {3, 4}}, {{6, 4}, {5, 3}, {1, 2}}, {{2, 6}, {3, 1}, {4, 5}},
    {{6, 5}, {1, 4}, {2, 3}}, {{3, 6}, {4, 2}, {5, 1}},
};

// The scores of those games, first shooter first.
inline constexpr int kScores[5][3][2] = {
    {{12, 6}, {10, 10}, {8, 16}},  {{30, 2}, {10, 10}, {6, 14}},  {{8, 16}, {14, 8}, {40, 34}},
    {{20, 20}, {10, 12}, {12, 8}}, {{14, 8}, {14, 10}, {40, 34}},
};

// Header, teams ("Team 1" with captain "Kapitaen 1" and "Spieler 1.2" to "Spieler 1.5") and the
// schedule; no results yet.
inline void SetUp(engine::TournamentModel& model) {
    model.teamCount = 6;
    model.laneCount = 3;
    model.roundCount = 5;
    model.byeOption = 0;
    for (int t = 0; t < 6; ++t) {
        const std::string number = std::to_string(t + 1);
        model.startNumbers[t] = t + 1;
        model.clubNames[t] = "Team " + number;
        model.captainNames[t] = "Kapitaen " + number;
        model.player2Names[t] = "Spieler " + number + ".2";
        model.player3Names[t] = "Spieler " + number + ".3";
        model.player4Names[t] = "Spieler " + number + ".4";
        model.player5Names[t] = "Spieler " + number + ".5";
    }
    for (int r = 0; r < 5; ++r) {
        for (int k = 0; k < 3; ++k) {
            model.firstShooters[engine::LaneRound(k, r)] = kPairings[r][k][0];
            model.opponents[engine::LaneRound(k, r)] = kPairings[r][k][1];
        }
    }
}

// Enters and confirms rounds 0 to lastRound as the result entry window does.
inline void PlayRounds(engine::TournamentModel& model, int lastRound) {
    for (int r = 0; r <= lastRound; ++r) {
        for (int k = 0; k < 3; ++k) {
            model.firstShooterScores[engine::LaneRound(k, r)] = kScores[r][k][0];
            model.opponentScores[engine::LaneRound(k, r)] = kScores[r][k][1];
        }
        model.currentRound = r;
        model.ComputeRoundPoints();
    }
}

} // namespace sixteams
