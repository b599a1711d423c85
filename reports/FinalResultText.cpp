/*
 * Builds the final result as fixed-width text for the main window and the result entry window: a
 * header chosen by the layout, then one row per ranked team with optional member and separator
 * lines, then the note. The option counts are bounded before use, so every comparison with a
 * position stays in range. Whole joins the parts into a single string.
 */
#include "FinalResultText.h"

#include <string>

namespace reports {

namespace {

constexpr const char* kMainHeader =
    "Rang  Vereinsname               Spielpunkte    Pluspunkte    Minuspunkte    Differenz ";
constexpr const char* kResultEntryHeader =
    "Rang  Vereinsname         Spielpunkte  Pluspunkte  Minuspunkte  Differenz ";
constexpr int kSeparatorLength = 72;

WString Blanks(int count) {
    return WString(std::string(static_cast<std::size_t>(count), ' '));
}

// Pads with blanks up to the width and never cuts: a 3-character text in a width of 5 gains 2
// blanks, and a 7-character one is returned unchanged.
WString Filled(WString text, int width) {
    const int missing = width - text.GetLength();
    if (missing > 0)
        text += Blanks(missing);
    return text;
}

WString Row(const engine::TournamentModel& model, int i, FinalResultTextLayout layout) {
    // This gap is the only thing that differs between the two layouts inside a row; every other
    // width and gap is shared.
    const int blanksBeforeDifference = layout == FinalResultTextLayout::MainWindow ? 9 : 5;
    return WString::FormatInt2(i + 1) + Blanks(4) + Filled(model.rankedClubNames[i], 25) + Blanks(3) +
           Filled(WString::FormatInt2(model.rankedGamePoints[i]), 5) + Blanks(10) +
           Filled(WString::FormatReal2(model.rankedPlusPoints[i]), 5) + Blanks(8) +
           Filled(WString::FormatReal2(model.rankedMinusPoints[i]), 5) + Blanks(blanksBeforeDifference) +
           WString::FormatReal2(model.rankedDifferences[i]);
}

} // namespace

WString FinalResultText::Whole() const {
    WString text = header + "\n";
    for (const FinalResultTextLine& line : lines)
        text += line.text + "\n";
    return text + "\n" + note;
}

FinalResultText BuildFinalResultText(const engine::TournamentModel& model,
                                     const FinalResultOptions& givenOptions, FinalResultTextLayout layout,
                                     const WString& note) {
    FinalResultText text;
    text.header = layout == FinalResultTextLayout::MainWindow ? kMainHeader : kResultEntryHeader;
    text.note = note;
    const WString separator(std::string(kSeparatorLength, '-'));
    const int teams = model.TeamsInUse();
    const FinalResultOptions options = BoundedOptions(givenOptions, teams);
    // A row may be followed, in this order, by its member line, the promoted separator and the
    // relegated separator.
    for (int i = 0; i < teams; ++i) {
        text.lines.push_back({Row(model, i, layout)});
        // Member lines go under the first membersTeamCount rows: 3 puts them under ranks 1 to 3,
        // and a bounded -1 puts them under none.
        if (options.printMembers && i < options.membersTeamCount)
            text.lines.push_back({MemberLine(model, i), true});
        // The promoted separator follows the row whose rank equals promotedCount, so 2 draws it
        // under rank 2.
        if (options.printPromotedLine && options.promotedCount == i + 1)
            text.lines.push_back({separator});
        // The relegated separator sits above the last relegatedCount rows: with 10 teams and 3
        // relegated it follows rank 7. The clamp keeps relegatedCount + i + 1 from overflowing.
        if (options.printRelegatedLine && teams == options.relegatedCount + i + 1)
            text.lines.push_back({separator});
    }
    return text;
}

} // namespace reports
