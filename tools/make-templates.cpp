// Writes the schedule template of every mode into a folder: make-templates DIR.
#include "engine/ModeTable.h"
#include "platform/base/Document.h"
#include "platform/base/DocumentFile.h"
#include "platform/base/WString.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// A game between two teams (1-based); the orientation step decides who shoots first.
struct Game {
    int first = 0;
    int second = 0;
};

// One round of a single tournament: the games in lane order (0 against 0 where a lane stays
// free) and up to two teams sitting out (0 = nobody).
struct Round {
    std::vector<Game> lanes;
    int bye1 = 0;
    int bye2 = 0;
};

// The rounds of the circle method before lanes are assigned: the real games of each round and
// the teams that met a dummy.
struct Pairings {
    std::vector<std::vector<Game>> games;
    std::vector<std::vector<int>> byes;
};

// Circle method over the teams 1..teams and the dummies after them: the last participant stays
// fixed, the others turn one place per round. A team paired with a dummy sits out.
Pairings CirclePairings(int teams, int dummies) {
    const int m = teams + dummies;
    const int circle = m - 1;
    Pairings pairings;
    for (int r = 0; r < circle; ++r) {
        std::vector<std::pair<int, int>> pairs;
        pairs.emplace_back(r, m - 1);
        for (int i = 1; i < m / 2; ++i) {
            pairs.emplace_back((r + i) % circle, (r - i + circle) % circle);
        }
        std::vector<Game> games;
        std::vector<int> byes;
        for (const auto& [a, b] : pairs) {
            const bool aIsTeam = a < teams;
            const bool bIsTeam = b < teams;
            if (aIsTeam && bIsTeam) {
                games.push_back({a + 1, b + 1});
            } else if (aIsTeam) {
                byes.push_back(a + 1);
            } else if (bIsTeam) {
                byes.push_back(b + 1);
            }
        }
        std::sort(byes.begin(), byes.end());
        pairings.games.push_back(std::move(games));
        pairings.byes.push_back(std::move(byes));
    }
    return pairings;
}

// Orients every game so that each team shoots first in half of its games, one more or one less
// when its game count is odd: an Euler circuit over the games, with an extra vertex joined to
// every team of odd degree, enters and leaves each team equally often.
void BalanceFirstShooters(int teams, std::vector<std::vector<Game>>& rounds) {
    struct Edge {
        int a;
        int b;
        Game* game; // nullptr for the joining edges of the extra vertex
        bool used = false;
    };
    std::vector<Edge> edges;
    for (auto& round : rounds) {
        for (Game& game : round) {
            edges.push_back({game.first, game.second, &game});
        }
    }
    std::vector<int> degree(static_cast<std::size_t>(teams + 1), 0);
    for (const Edge& edge : edges) {
        ++degree[static_cast<std::size_t>(edge.a)];
        ++degree[static_cast<std::size_t>(edge.b)];
    }
    for (int t = 1; t <= teams; ++t) {
        if (degree[static_cast<std::size_t>(t)] % 2 != 0) {
            edges.push_back({0, t, nullptr});
        }
    }
    std::vector<std::vector<int>> incident(static_cast<std::size_t>(teams + 1));
    for (std::size_t e = 0; e < edges.size(); ++e) {
        incident[static_cast<std::size_t>(edges[e].a)].push_back(static_cast<int>(e));
        incident[static_cast<std::size_t>(edges[e].b)].push_back(static_cast<int>(e));
    }
    std::vector<std::size_t> next(incident.size(), 0);
    // Hierholzer's walk: every edge is oriented in the direction it is first traversed.
    for (int start = 0; start <= teams; ++start) {
        std::vector<int> stack{start};
        while (!stack.empty()) {
            const int v = stack.back();
            auto& cursor = next[static_cast<std::size_t>(v)];
            const auto& list = incident[static_cast<std::size_t>(v)];
            while (cursor < list.size() && edges[static_cast<std::size_t>(list[cursor])].used) {
                ++cursor;
            }
            if (cursor == list.size()) {
                stack.pop_back();
                continue;
            }
            Edge& edge = edges[static_cast<std::size_t>(list[cursor])];
            edge.used = true;
            const int w = edge.a == v ? edge.b : edge.a;
            if (edge.game) {
                *edge.game = {v, w};
            }
            stack.push_back(w);
        }
    }
}

// The order in which the rounds are played and the lane of every game.
struct LanePlan {
    std::vector<int> order;              // circle rounds in playing order
    std::vector<std::vector<int>> lanes; // by circle round, the lane of each of its games
};

// Orders the rounds and assigns their games to lanes by depth-first search: every team plays on
// every lane, and a team's next game lies on another lane than its previous one, byes in between
// notwithstanding. Where the lane count makes that impossible, the search allows as few missed
// lanes and repeats as it can. No team plays a lane more than once above an even spread.
class LanePlanner {
  public:
    LanePlanner(int teams, int lanes, const std::vector<std::vector<Game>>& rounds)
        : lanes_(lanes), rounds_(rounds), counts_(static_cast<std::size_t>((teams + 1) * lanes), 0),
          lastLane_(static_cast<std::size_t>(teams + 1), -1), spread_(static_cast<std::size_t>(teams + 1), 0),
          remaining_(static_cast<std::size_t>(teams + 1), 0),
          unused_(static_cast<std::size_t>(teams + 1), lanes),
          laneBusy_(static_cast<std::size_t>(lanes), false), roundUsed_(rounds.size(), false) {
        std::vector<int> games(static_cast<std::size_t>(teams + 1), 0);
        for (const auto& round : rounds_) {
            for (const Game& game : round) {
                ++games[static_cast<std::size_t>(game.first)];
                ++games[static_cast<std::size_t>(game.second)];
            }
        }
        for (int t = 1; t <= teams; ++t) {
            spread_[static_cast<std::size_t>(t)] = (games[static_cast<std::size_t>(t)] + lanes - 1) / lanes;
            remaining_[static_cast<std::size_t>(t)] = games[static_cast<std::size_t>(t)];
        }
        plan_.order.assign(rounds_.size(), -1);
        for (const auto& round : rounds_) {
            plan_.lanes.emplace_back(round.size(), -1);
        }
    }

    // A plan in which at most allowedMissing pairs of a team and a lane never meet and at most
    // allowedRepeats times a team plays two games in a row on one lane, or nothing when the search
    // finds none within its node limit.
    std::optional<LanePlan> Plan(int allowedMissing, int allowedRepeats) {
        budget_ = allowedRepeats;
        missingBudget_ = allowedMissing;
        nodes_ = 0;
        if (!PlaceRound(0, 0, 0)) {
            return std::nullopt;
        }
        return plan_;
    }

  private:
    static constexpr long kNodeLimit = 5'000'000;

    bool PlaceRound(std::size_t depth, int repeats, int missing) {
        if (depth == rounds_.size()) {
            return true;
        }
        for (std::size_t q = 0; q < rounds_.size(); ++q) {
            if (roundUsed_[q]) {
                continue;
            }
            roundUsed_[q] = true;
            plan_.order[depth] = static_cast<int>(q);
            std::fill(laneBusy_.begin(), laneBusy_.end(), false);
            if (PlaceGame(depth, q, 0, repeats, missing)) {
                return true;
            }
            roundUsed_[q] = false;
            if (nodes_ > kNodeLimit) {
                break;
            }
        }
        return false;
    }

    bool PlaceGame(std::size_t depth, std::size_t q, std::size_t g, int repeats, int missing) {
        if (g == rounds_[q].size()) {
            return PlaceRound(depth + 1, repeats, missing);
        }
        if (++nodes_ > kNodeLimit) {
            return false;
        }
        const Game game = rounds_[q][g];
        // The lanes are interchangeable in the first round, so it takes them in order.
        std::vector<int> order;
        if (depth == 0) {
            order.push_back(static_cast<int>(g));
        } else {
            for (int lane = 0; lane < lanes_; ++lane) {
                order.push_back(lane);
            }
            // Lanes the two teams have used least come first, so every lane gets its turn.
            std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
                return Count(game.first, x) + Count(game.second, x) <
                       Count(game.first, y) + Count(game.second, y);
            });
        }
        for (const int lane : order) {
            if (laneBusy_[static_cast<std::size_t>(lane)] || Count(game.first, lane) >= Cap(game.first) ||
                Count(game.second, lane) >= Cap(game.second)) {
                continue;
            }
            const int cost = (LastLane(game.first) == lane ? 1 : 0) + (LastLane(game.second) == lane ? 1 : 0);
            if (repeats + cost > budget_) {
                continue;
            }
            // A team that can no longer reach all its unused lanes with its remaining games misses one.
            const int lost = Lost(game.first, lane) + Lost(game.second, lane);
            if (missing + lost > missingBudget_) {
                continue;
            }
            const int lastFirst = LastLane(game.first);
            const int lastSecond = LastLane(game.second);
            laneBusy_[static_cast<std::size_t>(lane)] = true;
            Play(game.first, lane, +1);
            Play(game.second, lane, +1);
            LastLane(game.first) = lane;
            LastLane(game.second) = lane;
            plan_.lanes[q][g] = lane;
            if (PlaceGame(depth, q, g + 1, repeats + cost, missing + lost)) {
                return true;
            }
            // The rounds after this one have released their lanes; this round holds its own again.
            std::fill(laneBusy_.begin(), laneBusy_.end(), false);
            for (std::size_t i = 0; i < g; ++i) {
                laneBusy_[static_cast<std::size_t>(plan_.lanes[q][i])] = true;
            }
            Play(game.first, lane, -1);
            Play(game.second, lane, -1);
            LastLane(game.first) = lastFirst;
            LastLane(game.second) = lastSecond;
            plan_.lanes[q][g] = -1;
            if (nodes_ > kNodeLimit) {
                return false;
            }
        }
        return false;
    }

    int& Count(int team, int lane) { return counts_[static_cast<std::size_t>(team * lanes_ + lane)]; }
    int Cap(int team) const { return spread_[static_cast<std::size_t>(team)] + 1; }

    // How many more lanes the team misses for good when its next game is on this lane.
    int Lost(int team, int lane) {
        const auto t = static_cast<std::size_t>(team);
        const int unusedAfter = unused_[t] - (Count(team, lane) == 0 ? 1 : 0);
        const int before = std::max(0, unused_[t] - remaining_[t]);
        const int after = std::max(0, unusedAfter - (remaining_[t] - 1));
        return after - before;
    }

    // Counts a game of the team on the lane (+1) or takes it back (-1).
    void Play(int team, int lane, int step) {
        const auto t = static_cast<std::size_t>(team);
        if (step > 0 && Count(team, lane) == 0) {
            --unused_[t];
        }
        Count(team, lane) += step;
        remaining_[t] -= step;
        if (step < 0 && Count(team, lane) == 0) {
            ++unused_[t];
        }
    }
    int& LastLane(int team) { return lastLane_[static_cast<std::size_t>(team)]; }

    int lanes_;
    const std::vector<std::vector<Game>>& rounds_;
    std::vector<int> counts_;
    std::vector<int> lastLane_;
    std::vector<int> spread_;
    std::vector<int> remaining_;
    std::vector<int> unused_;
    std::vector<bool> laneBusy_;
    std::vector<bool> roundUsed_;
    LanePlan plan_;
    int budget_ = 0;
    int missingBudget_ = 0;
    long nodes_ = 0;
};

// The rounds of one mode: one dummy per team that sits out in a round, so an odd count gets one
// and a two-bye mode two; the round in which the two dummies meet has no bye.
std::vector<Round> BuildSchedule(const engine::TournamentMode& mode) {
    const int teams = mode.teamCount;
    const int dummies = mode.byesPerRound;
    Pairings pairings = CirclePairings(teams, dummies);
    BalanceFirstShooters(teams, pairings.games);

    LanePlanner planner(teams, mode.laneCount, pairings.games);
    // Two games in a row on one lane weigh more than a lane missed: with three lanes or more no
    // team ever repeats a lane, and only then are the missed lanes kept as few as possible.
    std::optional<LanePlan> plan;
    for (int allowed = 0; !plan && allowed <= teams * mode.roundCount; ++allowed) {
        for (int missing = 0; !plan && missing <= teams * mode.laneCount; ++missing) {
            plan = planner.Plan(missing, allowed);
        }
    }
    std::vector<Round> schedule;
    if (!plan) {
        return schedule;
    }
    for (const int q : plan->order) {
        const auto index = static_cast<std::size_t>(q);
        Round round;
        round.lanes.assign(static_cast<std::size_t>(mode.laneCount), Game{});
        for (std::size_t g = 0; g < pairings.games[index].size(); ++g) {
            round.lanes[static_cast<std::size_t>(plan->lanes[index][g])] = pairings.games[index][g];
        }
        const auto& byes = pairings.byes[index];
        round.bye1 = byes.size() > 0 ? byes[0] : 0;
        round.bye2 = byes.size() > 1 ? byes[1] : 0;
        schedule.push_back(std::move(round));
    }
    return schedule;
}

// Numbers are written as the other data files write them: "%2d".
platform::Document TemplateDocument(const engine::TournamentMode& mode, const std::vector<Round>& schedule) {
    platform::Document document;
    for (std::size_t r = 0; r < schedule.size(); ++r) {
        document.Append(WString::Format("%2d", static_cast<int>(r) + 1));
        for (std::size_t k = 0; k < schedule[r].lanes.size(); ++k) {
            document.Append(WString::Format("%2d", static_cast<int>(k) + 1));
            document.Append(WString::Format("%2d", schedule[r].lanes[k].first));
            document.Append(WString::Format("%2d", schedule[r].lanes[k].second));
        }
        if (mode.byesPerRound >= 1) {
            document.Append(WString::Format("%2d", schedule[r].bye1));
        }
        if (mode.byesPerRound >= 2) {
            document.Append(WString::Format("%2d", schedule[r].bye2));
        }
    }
    return document;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-templates DIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int failures = 0;
    for (const engine::TournamentMode& mode : engine::ModeTable()) {
        // One file serves the single and the out-and-return row of a mode.
        if (mode.outAndReturn) {
            continue;
        }
        const std::vector<Round> schedule = BuildSchedule(mode);
        if (static_cast<int>(schedule.size()) != mode.roundCount) {
            std::fprintf(stderr, "make-templates: %s: %zu rounds instead of %d\n", mode.fileName,
                         schedule.size(), mode.roundCount);
            ++failures;
            continue;
        }
        const std::string path = folder + "/" + mode.fileName;
        if (!platform::SaveDocument(WString(path), TemplateDocument(mode, schedule))) {
            std::fprintf(stderr, "make-templates: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
