/*
 * Prints the round just confirmed and the final result through the print dialog. Each builds the
 * note of special events once, then hands PrintThroughDialog a drawing callback and the tournament
 * name, plus the round part for an intermediate page.
 */
#include "windows/Form3.h"

#include "platform/print/PrintThroughDialog.h"
#include "reports/FinalResult.h"
#include "reports/IntermediateResult.h"

void Form3::PrintIntermediateResult(int round) {
    const WString note = model.BuildSpecialEventNote(engine::TournamentModel::NoteScope::ResultEntryWindow);
    platform::PrintThroughDialog(
        *printDialog,
        [&](WCanvas& canvas) { return reports::PrintIntermediateResult(canvas, model, round, note); },
        {model.tournamentName, platform::RoundPart(round)});
}

void Form3::PrintFinalResult() {
    const WString note = model.BuildSpecialEventNote(engine::TournamentModel::NoteScope::ResultEntryWindow);
    const reports::FinalResultOptions options =
        reports::FinalResultOptionsOf(model, reports::DifferenceFormat::FourDecimals);
    platform::PrintThroughDialog(
        *printDialog,
        [&](WCanvas& canvas) { return reports::PrintFinalResult(canvas, model, options, note); },
        {model.tournamentName, {}});
}
