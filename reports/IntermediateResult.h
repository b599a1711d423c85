#pragma once

#include "ReportFrame.h"

namespace reports {

// The intermediate result ("Zwischenergebnis") after the round with index `round`: the ranked
// standings the model holds, the games of that round, the teams that sat out and the note line.
// One page, left open: it ends when the canvas is released. False when the document could not be
// started or the round is outside the model.
bool PrintIntermediateResult(WCanvas& canvas, const engine::TournamentModel& model, int round,
                             const WString& note);

} // namespace reports
