#include "TournamentDays.h"

namespace resulttest {

// "Sieben Mannschaften.rtf" with the results of the day.
const std::vector<Round> kSevenTeamDay = {
    {{{7, 2, {4, 12}}, {3, 6, {15, 9}}, {5, 4, {8, 8}}}, 1, 0},
    {{{6, 5, {10, 7}}, {4, 7, {13, 5}}, {1, 3, {20, 6}}}, 2, 0},
    {{{7, 1, {3, 18}}, {5, 3, {9, 11}}, {2, 6, {14, 14}}}, 4, 0},
    {{{2, 4, {9, 7}}, {6, 7, {12, 2}}, {1, 5, {16, 4}}}, 3, 0},
    {{{7, 5, {6, 6}}, {4, 1, {10, 10}}, {2, 3, {5, 13}}}, 6, 0},
    {{{3, 4, {7, 9}}, {5, 2, {3, 15}}, {6, 1, {8, 17}}}, 7, 0},
    {{{1, 2, {11, 11}}, {4, 6, {6, 10}}, {3, 7, {21, 0}}}, 5, 0},
};

// Per team and round: game points, plus and minus points, worked out game by game.
const std::vector<std::vector<TeamPoints>> kSevenTeamPoints = {
    {{0, 0, 0}, {2, 20, 6}, {2, 18, 3}, {2, 16, 4}, {1, 10, 10}, {2, 17, 8}, {1, 11, 11}}, // 10, 92:42
    {{2, 12, 4}, {0, 0, 0}, {1, 14, 14}, {2, 9, 7}, {0, 5, 13}, {2, 15, 3}, {1, 11, 11}},  // 8, 66:52
    {{2, 15, 9}, {0, 6, 20}, {2, 11, 9}, {0, 0, 0}, {2, 13, 5}, {0, 7, 9}, {2, 21, 0}},    // 8, 73:52
    {{1, 8, 8}, {2, 13, 5}, {0, 0, 0}, {0, 7, 9}, {1, 10, 10}, {2, 9, 7}, {0, 6, 10}},     // 6, 53:49
    {{1, 8, 8}, {0, 7, 10}, {0, 9, 11}, {0, 4, 16}, {1, 6, 6}, {0, 3, 15}, {0, 0, 0}},     // 2, 37:66
    {{0, 9, 15}, {2, 10, 7}, {1, 14, 14}, {2, 12, 2}, {0, 0, 0}, {0, 8, 17}, {2, 10, 6}},  // 7, 63:61
    {{0, 4, 12}, {0, 5, 13}, {0, 3, 18}, {0, 2, 12}, {1, 6, 6}, {0, 0, 0}, {0, 0, 21}},    // 1, 20:82
};

// Ranked by game points; TSV Dorf and SC Berg with 8 each by difference, 21 before 14.
const std::vector<StandingsRow> kSevenTeamStandings = {
    {" 1", " 1", "EV Aich", "10", "92", "42", "50"}, {" 2", " 3", "TSV Dorf", " 8", "73", "52", "21"},
    {" 3", " 2", "SC Berg", " 8", "66", "52", "14"}, {" 4", " 6", "SV Gern", " 7", "63", "61", " 2"},
    {" 5", " 4", "ESC Eck", " 6", "53", "49", " 4"}, {" 6", " 5", "FC Furth", " 2", "37", "66", "-29"},
    {" 7", " 7", "EC Hof", " 1", "20", "82", "-62"},
};
const StandingsRow kSevenTeamSum = {"", "", "", "42", "404", "404", ""};

// Counted from 0: club at column 6, game points at 34, plus points at 49, minus points at 62 and the
// difference at 72.
const char* const kSevenTeamFinalHeader =
    "Rang  Vereinsname         Spielpunkte  Pluspunkte  Minuspunkte  Differenz ";
const std::vector<std::string> kSevenTeamFinalRows = {
    " 1    EV Aich                     10             92           42        50",
    " 2    TSV Dorf                     8             73           52        21",
    " 3    SC Berg                      8             66           52        14",
    " 4    SV Gern                      7             63           61         2",
    " 5    ESC Eck                      6             53           49         4",
    " 6    FC Furth                     2             37           66        -29",
    " 7    EC Hof                       1             20           82        -62",
};

// "Sechs Mannschaften zwei Aussetzer.rtf": one lane stays empty in every round with byes; in the
// last round nobody sits out.
const std::vector<Round> kSixTeamDay = {
    {{{3, 6, {10, 4}}, {5, 4, {6, 9}}, {0, 0, {0, 0}}}, 1, 2},
    {{{0, 0, {0, 0}}, {1, 3, {12, 12}}, {6, 5, {8, 3}}}, 2, 4},
    {{{1, 5, {15, 5}}, {0, 0, {0, 0}}, {4, 2, {7, 11}}}, 3, 6},
    {{{0, 0, {0, 0}}, {2, 6, {9, 9}}, {5, 3, {2, 14}}}, 1, 4},
    {{{3, 2, {5, 7}}, {4, 1, {3, 13}}, {0, 0, {0, 0}}}, 5, 6},
    {{{6, 4, {6, 6}}, {0, 0, {0, 0}}, {2, 1, {10, 8}}}, 3, 5},
    {{{2, 5, {12, 0}}, {1, 6, {9, 11}}, {3, 4, {8, 8}}}, 0, 0},
};

const std::vector<std::vector<TeamPoints>> kSixTeamPoints = {
    {{0, 0, 0}, {1, 12, 12}, {2, 15, 5}, {0, 0, 0}, {2, 13, 3}, {0, 8, 10}, {0, 9, 11}}, // 5, 57:41
    {{0, 0, 0}, {0, 0, 0}, {2, 11, 7}, {1, 9, 9}, {2, 7, 5}, {2, 10, 8}, {2, 12, 0}},    // 9, 49:29
    {{2, 10, 4}, {1, 12, 12}, {0, 0, 0}, {2, 14, 2}, {0, 5, 7}, {0, 0, 0}, {1, 8, 8}},   // 6, 49:33
    {{2, 9, 6}, {0, 0, 0}, {0, 7, 11}, {0, 0, 0}, {0, 3, 13}, {1, 6, 6}, {1, 8, 8}},     // 4, 33:44
    {{0, 6, 9}, {0, 3, 8}, {0, 5, 15}, {0, 2, 14}, {0, 0, 0}, {0, 0, 0}, {0, 0, 12}},    // 0, 16:58
    {{0, 4, 10}, {2, 8, 3}, {0, 0, 0}, {1, 9, 9}, {0, 0, 0}, {1, 6, 6}, {2, 11, 9}},     // 6, 38:37
};

// TSV Dorf and SV Gern with 6 each by difference; EV Aich's difference of 16 does not lift its 5.
const std::vector<StandingsRow> kSixTeamStandings = {
    {" 1", " 2", "SC Berg", " 9", "49", "29", "20"},  {" 2", " 3", "TSV Dorf", " 6", "49", "33", "16"},
    {" 3", " 6", "SV Gern", " 6", "38", "37", " 1"},  {" 4", " 1", "EV Aich", " 5", "57", "41", "16"},
    {" 5", " 4", "ESC Eck", " 4", "33", "44", "-11"}, {" 6", " 5", "FC Furth", " 0", "16", "58", "-42"},
};
const StandingsRow kSixTeamSum = {"", "", "", "30", "242", "242", ""};

} // namespace resulttest
