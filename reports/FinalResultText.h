#pragma once

#include "FinalResult.h"

#include <vector>

namespace reports {

// The two windows lay out the same rows; the result entry window has a narrower header and only 5
// blanks before the difference.
enum class FinalResultTextLayout { MainWindow, ResultEntryWindow };

struct FinalResultTextLine {
    WString text;
    bool memberLine = false; // the windows switch the box's font before a member line
};

// The fixed-width final result: the header line, then the rows with their member and separator
// lines, then the note after an empty line. Widths count characters; a longer text is not cut and
// shifts the rest of its own row.
struct FinalResultText {
    WString header;
    std::vector<FinalResultTextLine> lines;
    WString note;

    // Every line ends with a line break, the note does not.
    WString Whole() const;
};

FinalResultText BuildFinalResultText(const engine::TournamentModel& model, const FinalResultOptions& options,
                                     FinalResultTextLayout layout, const WString& note);

} // namespace reports
