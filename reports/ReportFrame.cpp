/*
 * Implements the helpers shared by every report: splitting rounds into halves, the two pens, font
 * parsing, starting a report, and a guarded start-number look-up.
 */
#include "ReportFrame.h"

namespace reports {

RoundRange RoundsOf(CardHalf half, const engine::TournamentModel& model) {
    const int rounds = model.RoundsInUse();
    switch (half) {
    case CardHalf::First:
        return {0, rounds / 2};
    case CardHalf::Second:
        // With 7 rounds the first half covers rounds 0 to 2 and the second covers 3 to 6, so an
        // odd round goes to the second half.
        return {rounds / 2, rounds - rounds / 2};
    case CardHalf::All:
        break;
    }
    return {0, rounds};
}

WPen ThickPen() {
    return WPen(WColor(0, 0, 0), kThickPenWidth, WPen::Solid);
}

WPen ThinPen() {
    return WPen(WColor(0, 0, 0), 5, WPen::Solid);
}

platform::FontDescription Font(const char* description) {
    return platform::ParseFontDescription(description);
}

bool StartReport(WCanvas& canvas, const char* documentName) {
    if (!canvas.StartDocument(documentName))
        return false;
    if (canvas.StartPage())
        return true;
    // A document whose first page cannot start is ended here, so callers only have to handle
    // false.
    canvas.EndDocument();
    return false;
}

WString StartNumberTextOf(const engine::TournamentModel& model, int teamNumber) {
    const int team = model.TeamIndexOf(teamNumber);
    return team >= 0 ? model.startNumberTexts[team] : WString();
}

} // namespace reports
