#include "engine/StandingsGridText.h"
#include "engine/TournamentModel.h"
#include "platform/base/RunTime.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// Descending by key; teams with equal keys keep their order, so a later pass only settles the ties
// an earlier one left.
template <typename Key> void SortDescending(std::array<int, kMaxTeams>& order, int begin, int end, Key key) {
    std::stable_sort(order.begin() + begin, order.begin() + end,
                     [&](int a, int b) { return key(a) > key(b); });
}

} // namespace

void TournamentModel::ComputeStandings() {
    const int n = TeamsInUse();

    // The sorts arrange team indices; the rows are copied once at the end, so every value of a
    // row always comes from the same team.
    std::array<int, kMaxTeams> order{};
    for (int t = 0; t < n; ++t) {
        order[t] = t;
    }
    auto games = [this](int t) { return totalGamePoints[t]; };
    auto difference = [this](int t) { return pointDifferences[t]; };
    auto plus = [this](int t) { return totalPlusPoints[t]; };

    SortDescending(order, 0, n, games);

    for (int begin = 0; begin < n;) {
        int end = begin + 1;
        while (end < n && games(order[end]) == games(order[begin])) {
            ++end;
        }
        if (games(order[begin]) == 0) {
            // The tail: teams without game points and those below zero after a deduction.
            SortDescending(order, begin, n, difference);
            break;
        }
        SortDescending(order, begin, end, difference);
        begin = end;
    }

    for (int begin = 0; begin < n;) {
        int end = begin + 1;
        while (end < n && games(order[end]) == games(order[begin]) &&
               difference(order[end]) == difference(order[begin])) {
            ++end;
        }
        SortDescending(order, begin, end, plus);
        begin = end;
    }

    for (int p = 0; p < n; ++p) {
        const int t = order[p];
        rankedStartNumbers[p] = startNumbers[t];
        rankedClubNames[p] = clubNames[t];
        rankedGamePoints[p] = totalGamePoints[t];
        rankedPlusPoints[p] = totalPlusPoints[t];
        rankedMinusPoints[p] = totalMinusPoints[t];
        rankedDifferences[p] = pointDifferences[t];
        rankedCaptainNames[p] = captainNames[t];
        rankedPlayer2Names[p] = player2Names[t];
        rankedPlayer3Names[p] = player3Names[t];
        rankedPlayer4Names[p] = player4Names[t];
        rankedPlayer5Names[p] = player5Names[t];
    }
}

StandingsGridText StandingsGridTexts(const TournamentModel& model, StandingsGridUse use) {
    StandingsGridText grid;
    grid.titles = {"Rang",       "Startnummer", "Vereinsname", "Spielpunkte",
                   "Pluspunkte", "Minuspunkte", "Differenz"};
    switch (use) {
    case StandingsGridUse::MainWindowFill:
        grid.widths = {40, 64, 160, 64, 64, 64, 64};
        break;
    case StandingsGridUse::ResultWindowSetUp:
        grid.widths = {40, 64, 160, 64, 64, 64, 44};
        return grid;
    case StandingsGridUse::ResultWindowFill:
        grid.widths.fill(kKeepColumnWidth);
        grid.widths[1] = 120;
        break;
    }

    const int n = model.TeamsInUse();
    grid.rows.reserve(n);
    for (int p = 0; p < n; ++p) {
        grid.rows.push_back({
            WString::Format("%2d", p + 1),
            WString::Format("%2d", model.rankedStartNumbers[p]),
            model.rankedClubNames[p],
            WString::Format("%2d", model.rankedGamePoints[p]),
            WString::Format("%2.0f", model.rankedPlusPoints[p]),
            WString::Format("%2.0f", model.rankedMinusPoints[p]),
            WString::Format("%2.0f", model.rankedDifferences[p]),
        });
    }
    return grid;
}

TotalsSumRow BuildTotalsSumRow(TournamentModel& model) {
    const int n = model.TeamsInUse();
    long long games = 0;
    double plus = 0.0;
    double minus = 0.0;
    for (int t = 0; t < n; ++t) {
        games += model.totalGamePoints[t];
        plus += model.totalPlusPoints[t];
        minus += model.totalMinusPoints[t];
    }
    // Each total is bounded; the sum of thirty of them is kept in the int range all the same.
    model.totalGamePointsSum = static_cast<int>(std::clamp<long long>(games, INT_MIN, INT_MAX));

    TotalsSumRow sum;
    sum.row = n + 1;
    sum.cells[3] = WString::Format("%2d", model.totalGamePointsSum);
    sum.cells[4] = WString::Format("%3d", platform::RealToInt(plus));
    sum.cells[5] = WString::Format("%3d", platform::RealToInt(minus));
    return sum;
}

} // namespace engine
