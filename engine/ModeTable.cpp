#include "engine/ModeTable.h"
#include "engine/TournamentModel.h"
#include "platform/base/FilePath.h"
#include "platform/base/RunTime.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kAny = kAnyByeOption;

// An out-and-return row uses its single row's template and plays it twice.
constexpr std::array<TournamentMode, 34> kModes{{
    {4, false, kAny, "Vier Mannschaften.rtf", 3, 2, 0},
    {4, true, kAny, "Vier Mannschaften.rtf", 6, 2, 0},
    {5, false, kAny, "Fuenf Mannschaften.rtf", 5, 2, 1},
    {5, true, kAny, "Fuenf Mannschaften.rtf", 10, 2, 1},
    {6, false, 0, "Sechs Mannschaften ohne Aussetzer.rtf", 5, 3, 0},
    {6, true, 0, "Sechs Mannschaften ohne Aussetzer.rtf", 10, 3, 0},
    {6, false, 2, "Sechs Mannschaften zwei Aussetzer.rtf", 7, 3, 2},
    {6, true, 2, "Sechs Mannschaften zwei Aussetzer.rtf", 14, 3, 2},
    {7, false, kAny, "Sieben Mannschaften.rtf", 7, 3, 1},
    {7, true, kAny, "Sieben Mannschaften.rtf", 14, 3, 1},
    {8, false, 0, "Acht Mannschaften ohne Aussetzer.rtf", 7, 4, 0},
    {8, true, 0, "Acht Mannschaften ohne Aussetzer.rtf", 14, 4, 0},
    {8, false, 2, "Acht Mannschaften zwei Aussetzer.rtf", 9, 4, 2},
    {8, true, 2, "Acht Mannschaften zwei Aussetzer.rtf", 18, 4, 2},
    {9, false, kAny, "Neun Mannschaften.rtf", 9, 4, 1},
    {9, true, kAny, "Neun Mannschaften.rtf", 18, 4, 1},
    {10, false, 0, "Zehn Mannschaften ohne Aussetzer.rtf", 9, 5, 0},
    {10, true, 0, "Zehn Mannschaften ohne Aussetzer.rtf", 18, 5, 0},
    {10, false, 2, "Zehn Mannschaften zwei Aussetzer.rtf", 11, 5, 2},
    {10, true, 2, "Zehn Mannschaften zwei Aussetzer.rtf", 22, 5, 2},
    {11, false, kAny, "Elf Mannschaften.rtf", 11, 5, 1},
    {11, true, kAny, "Elf Mannschaften.rtf", 22, 5, 1},
    {12, false, 0, "Zwölf Mannschaften ohne Aussetzer.rtf", 11, 6, 0},
    {12, true, 0, "Zwölf Mannschaften ohne Aussetzer.rtf", 22, 6, 0},
    {12, false, 2, "Zwölf Mannschaften zwei Aussetzer.rtf", 13, 6, 2},
    {12, true, 2, "Zwölf Mannschaften zwei Aussetzer.rtf", 26, 6, 2},
    {13, false, kAny, "Dreizehn Mannschaften.rtf", 13, 6, 1},
    {13, true, kAny, "Dreizehn Mannschaften.rtf", 26, 6, 1},
    {14, false, 0, "Vierzehn Mannschaften ohne Aussetzer.rtf", 13, 7, 0},
    {14, true, 0, "Vierzehn Mannschaften ohne Aussetzer.rtf", 26, 7, 0},
    {14, false, 2, "Vierzehn Mannschaften zwei Aussetzer.rtf", 15, 7, 2},
    {14, true, 2, "Vierzehn Mannschaften zwei Aussetzer.rtf", 30, 7, 2},
    {15, false, kAny, "Fünfzehn Mannschaften.rtf", 15, 7, 1},
    {15, true, kAny, "Fünfzehn Mannschaften.rtf", 30, 7, 1},
}};

constexpr bool IsLargestCounts(int teams, int lanes) {
    int maxTeams = 0;
    int maxLanes = 0;
    for (const TournamentMode& mode : kModes) {
        maxTeams = std::max(maxTeams, mode.teamCount);
        maxLanes = std::max(maxLanes, mode.laneCount);
    }
    return maxTeams == teams && maxLanes == lanes;
}
static_assert(IsLargestCounts(kMaxModeTeams, kMaxModeLanes));

// A team number that names no team of the tournament is stored as 0, so no later index can leave
// the team arrays.
int TeamNumber(const platform::Document& buffer, int paragraph, int teams) {
    const int number = platform::TextToInt(buffer.LineRef(paragraph));
    return number >= 1 && number <= teams ? number : 0;
}

// Reads the template round that begins at paragraph n into round r of the schedule and returns
// the paragraph after it. With swap the two teams of every game change places; byes never do.
int ReadRound(TournamentModel& model, const platform::Document& buffer, int n, int r, bool swap) {
    const int lanes = model.LanesInUse();
    const int teams = model.TeamsInUse();
    ++n; // round number
    for (int k = 0; k < lanes; ++k) {
        // Paragraph n holds the lane number, which the lane index already gives.
        const int first = TeamNumber(buffer, n + 1, teams);
        const int second = TeamNumber(buffer, n + 2, teams);
        model.firstShooters[LaneRound(k, r)] = swap ? second : first;
        model.opponents[LaneRound(k, r)] = swap ? first : second;
        n += 3;
    }
    if (model.byesPerRound == 1) {
        model.byeTeams1[r] = TeamNumber(buffer, n, teams);
        n += 1;
    } else if (model.byesPerRound == 2) {
        model.byeTeams1[r] = TeamNumber(buffer, n, teams);
        model.byeTeams2[r] = TeamNumber(buffer, n + 1, teams);
        n += 2;
    }
    return n;
}

} // namespace

bool OffersByeChoice(int teamCount) {
    return teamCount % 2 == 0 && teamCount >= 6;
}

std::span<const TournamentMode> ModeTable() {
    return kModes;
}

const TournamentMode* FindMode(int teamCount, bool outAndReturn, int byeOption) {
    for (const TournamentMode& mode : kModes) {
        if (mode.teamCount == teamCount && mode.outAndReturn == outAndReturn &&
            (mode.byeOption == kAny || mode.byeOption == byeOption)) {
            return &mode;
        }
    }
    return nullptr;
}

WString TournamentModel::SelectScheduleTemplate() {
    const TournamentMode* mode = FindMode(teamCount, outAndReturn, byeOption);
    if (!mode) {
        return WString();
    }
    roundCount = mode->roundCount;
    laneCount = mode->laneCount;
    byesPerRound = mode->byesPerRound;
    return WString(mode->fileName);
}

WString TournamentModel::ScheduleTemplatePath(const WString& fileName) const {
    // Without a row the name is empty and the path names the folder itself, which loads as an empty
    // document; any other name that would leave the folder gives no path at all.
    if (!fileName.IsEmpty() && !platform::IsSafeFileName(fileName)) {
        return WString();
    }
    return baseDirectory + "\\Modi\\" + fileName;
}

void TournamentModel::ParseScheduleTemplate(platform::Document& buffer) {
    // Rounds of a second half lie behind the template's end and read as 0 until
    // BuildReturnRounds replaces them.
    const int rounds = RoundsInUse();
    int n = 0;
    for (int r = 0; r < rounds; ++r) {
        n = ReadRound(*this, buffer, n, r, false);
    }
    if (outAndReturn) {
        BuildReturnRounds(buffer);
    }
    buffer.Clear();
}

void TournamentModel::BuildReturnRounds(const platform::Document& buffer) {
    // The template holds only the first half; the second half reads it again from the start.
    const int rounds = RoundsInUse();
    int n = 0;
    for (int r = rounds / 2; r < rounds; ++r) {
        n = ReadRound(*this, buffer, n, r, swapInReturn);
    }
}

void TournamentModel::ClearByeTeams() {
    byeTeams1.fill(0);
    byeTeams2.fill(0);
}

RoundByes TournamentModel::ByesOf(int round, int byes) const {
    if (!HoldsRound(round) || (byes != 1 && byes != 2))
        return {};
    return {byeTeams1[round], byes == 2 ? byeTeams2[round] : 0};
}

} // namespace engine
