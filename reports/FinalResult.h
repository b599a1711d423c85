#pragma once

#include "ReportFrame.h"

#include <algorithm>

namespace reports {

// How the difference column is printed: the main window rounds to whole points, the result entry
// window shows four decimals.
enum class DifferenceFormat { Whole, FourDecimals };

// What the final result prints besides the standings. A count that names no position (0, negative,
// beyond the team count) draws no member line or separator.
struct FinalResultOptions {
    bool printMembers = false;
    int membersTeamCount = 0;
    bool printPromotedLine = false;
    int promotedCount = 0;
    bool printRelegatedLine = false;
    int relegatedCount = 0;
    DifferenceFormat difference = DifferenceFormat::Whole;
};

// The options with each count held within -1 and teams + 1, before any arithmetic on it. A count
// below or above means to the text and the printout what that bound means, and no sum of a
// bounded count and a position overflows.
inline FinalResultOptions BoundedOptions(FinalResultOptions options, int teams) {
    for (int* count : {&options.membersTeamCount, &options.promotedCount, &options.relegatedCount})
        *count = std::clamp(*count, -1, teams + 1);
    return options;
}

// The options the model's final-output choice holds.
FinalResultOptions FinalResultOptionsOf(const engine::TournamentModel& model, DifferenceFormat difference);

// The members under the team ranked i + 1: captain and players 2 to 5, one blank apart, as the
// printed and the copied final result show them; i is a row below model.TeamsInUse().
WString MemberLine(const engine::TournamentModel& model, int i);

// Where the closing text stands by default, and the page it must fit on.
inline constexpr int kClosingTextTop = 5500;
inline constexpr int kResultPageBottom = 7000;

// The final result ("Endergebnis", headed "Siegerliste"): header, ranked table with optional member
// lines and separators, the note, the closing text and the two signatures. When the table and note
// would reach the closing text, the closing text and signatures follow below the note, on a second
// page when they do not fit on the first. The last page is left open: it ends when the canvas is
// released. False when the document could not be started.
bool PrintFinalResult(WCanvas& canvas, const engine::TournamentModel& model,
                      const FinalResultOptions& options, const WString& note);

} // namespace reports
