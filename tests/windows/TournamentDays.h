#pragma once

#include "ResultEntryTestSupport.h"

#include <string>
#include <vector>

// Two whole tournament days with their results and the points and standings worked out by hand.
namespace resulttest {

using StandingsRow = std::vector<std::string>;

// "Sieben Mannschaften.rtf" with the clubs of SevenClubs().
extern const std::vector<Round> kSevenTeamDay;
// kSevenTeamPoints[t][r]: game points, plus and minus points of team t + 1 in round r + 1.
extern const std::vector<std::vector<TeamPoints>> kSevenTeamPoints;
extern const std::vector<StandingsRow> kSevenTeamStandings;
extern const StandingsRow kSevenTeamSum;
// The result entry window's final-result text of that day: its header and the seven rows.
extern const char* const kSevenTeamFinalHeader;
extern const std::vector<std::string> kSevenTeamFinalRows;

// "Sechs Mannschaften zwei Aussetzer.rtf" with the clubs of SixClubs().
extern const std::vector<Round> kSixTeamDay;
extern const std::vector<std::vector<TeamPoints>> kSixTeamPoints;
extern const std::vector<StandingsRow> kSixTeamStandings;
extern const StandingsRow kSixTeamSum;

} // namespace resulttest
