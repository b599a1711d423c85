#include "FinalResult.h"

namespace reports {

namespace {

constexpr int kClosingToNames = 600;
constexpr int kNamesToCaptions = 100;
constexpr int kNoteToClosing = 300;
// Where the closing text starts on a page of its own.
constexpr int kClosingTopOnNewPage = 300;
// The game points' heading starts left of their numbers: a club name ends before the heading.
constexpr int kGamePointsHeading = 2200;

WString Hyphens(int count) {
    return WString(std::string(static_cast<std::size_t>(count), '-'));
}

WString Difference(double value, DifferenceFormat format) {
    return format == DifferenceFormat::FourDecimals ? WString::Format("%2.4f", value)
                                                    : WString::FormatReal2(value);
}

// The top of the closing text: where it always stood, unless the table and note reach it.
int PlaceClosingText(WCanvas& canvas, int noteTop) {
    const int noteBottom = noteTop + Font("60.Arial").PixelHeight();
    if (noteBottom <= kClosingTextTop)
        return kClosingTextTop;
    const int closingTop = noteTop + kNoteToClosing;
    const int captionsBottom =
        closingTop + kClosingToNames + kNamesToCaptions + Font("50.Arial").PixelHeight();
    if (captionsBottom <= kResultPageBottom)
        return closingTop;
    canvas.EndPage();
    canvas.StartPage();
    return kClosingTopOnNewPage;
}

} // namespace

WString MemberLine(const engine::TournamentModel& model, int i) {
    return model.rankedCaptainNames[i] + " " + model.rankedPlayer2Names[i] + " " +
           model.rankedPlayer3Names[i] + " " + model.rankedPlayer4Names[i] + " " +
           model.rankedPlayer5Names[i];
}

FinalResultOptions FinalResultOptionsOf(const engine::TournamentModel& model, DifferenceFormat difference) {
    return FinalResultOptions{model.printMembers,  model.membersTeamCount,   model.printPromotedLine,
                              model.promotedCount, model.printRelegatedLine, model.relegatedCount,
                              difference};
}

bool PrintFinalResult(WCanvas& canvas, const engine::TournamentModel& model,
                      const FinalResultOptions& givenOptions, const WString& note) {
    if (!StartReport(canvas, "Endergebnis"))
        return false;
    const int teams = model.TeamsInUse();
    const FinalResultOptions options = BoundedOptions(givenOptions, teams);

    canvas.SetFont(Font("100.Arial"));
    canvas.SetTextAlignment(WCanvas::AlignCentre);
    canvas.DrawText(2500, 300, model.organisingClub);
    canvas.DrawText(2500, 500, "Siegerliste");
    canvas.DrawText(2500, 700, model.tournamentName);
    canvas.DrawText(2500, 900, "am");
    canvas.DrawText(2500, 1100, model.tournamentDate);

    canvas.SetTextAlignment(WCanvas::AlignLeft);
    canvas.SetFont(Font("60.Arial"));
    canvas.DrawText(300, 1800, "Rang");
    canvas.DrawText(800, 1800, "Vereinsname");
    canvas.DrawText(kGamePointsHeading, 1800, "Spielpunkte");
    canvas.DrawText(2800, 1800, "Pluspunkte");
    canvas.DrawText(3400, 1800, "Minuspunkte");
    canvas.DrawText(4000, 1800, "Differenz");

    canvas.SetFont(Font("60.Arial"));
    const bool promotion =
        options.printPromotedLine && options.promotedCount >= 1 && options.promotedCount <= teams;
    const bool relegation =
        options.printRelegatedLine && options.relegatedCount >= 1 && options.relegatedCount <= teams;
    // The top of the line drawn last, the headings first; each row starts 200 below it.
    int lastLineTop = 1800;
    for (int i = 0; i < teams; ++i) {
        canvas.DrawText(350, lastLineTop + 200, WString::FormatInt2(i + 1));
        canvas.DrawTextBefore(800, lastLineTop + 200, model.rankedClubNames[i], kGamePointsHeading);
        canvas.DrawText(2400, lastLineTop + 200, WString::FormatInt2(model.rankedGamePoints[i]));
        canvas.DrawText(3000, lastLineTop + 200, WString::FormatReal2(model.rankedPlusPoints[i]));
        canvas.DrawText(3600, lastLineTop + 200, WString::FormatReal2(model.rankedMinusPoints[i]));
        canvas.DrawText(4000, lastLineTop + 200, Difference(model.rankedDifferences[i], options.difference));
        const bool memberLine = options.printMembers && i < options.membersTeamCount;
        if (memberLine) {
            canvas.SetFont(Font("40.Arial"));
            canvas.DrawText(350, lastLineTop + 300, MemberLine(model, i));
            canvas.SetFont(Font("60.Arial"));
            lastLineTop += 100;
        }
        if (promotion && i == options.promotedCount - 1)
            canvas.DrawText(350, memberLine ? lastLineTop + 310 : lastLineTop + 300, Hyphens(154));
        if (relegation && i == teams - options.relegatedCount - 1) {
            if (memberLine)
                canvas.DrawText(350, lastLineTop + 310, Hyphens(154));
            else
                canvas.DrawText(350, lastLineTop + 300, Hyphens(155));
        }
        lastLineTop += 200;
    }
    const int noteTop = lastLineTop + 400;
    canvas.DrawText(350, noteTop, note);

    const int closingTop = PlaceClosingText(canvas, noteTop);
    const int namesTop = closingTop + kClosingToNames;
    canvas.SetFont(Font("80.Arial"));
    canvas.SetTextAlignment(WCanvas::AlignCentre);
    canvas.DrawText(2300, closingTop,
                    "Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!");
    canvas.SetFont(Font("80.Arial"));
    canvas.DrawText(800, namesTop, model.competitionLeader);
    canvas.DrawText(3700, namesTop, model.referee);
    canvas.SetFont(Font("50.Arial"));
    canvas.DrawText(800, namesTop + kNamesToCaptions, "(Wettkampfleiter)");
    canvas.DrawText(3700, namesTop + kNamesToCaptions, "(Schiedsrichter)");
    return true;
}

} // namespace reports
