#pragma once

#include "platform/base/WString.h"

#include <functional>

class WCanvas;
class WPrintDialog;

namespace platform {

// Draws a whole report on the canvas it is given; false when its document could not be started.
// It starts its document before anything else and draws nothing when the start is refused.
using ReportDrawing = std::function<bool(WCanvas&)>;

// What the proposed PDF file is named after besides the report: its tournament and, where one
// report prints several times a day, the part printed ("2. Runde", "Vorrunde").
struct PdfNaming {
    WString tournament;
    WString part;
};

// "<tournament> <document> <part>", the empty ones left out. Blanks and leading dots of the
// tournament name are dropped, what a file name cannot hold on any common system (slashes, control
// characters, : * ? " < > |) becomes '_', and the name is cut at a character where the whole title
// would be longer than WPrinterCanvas::MaxPdfTitleBytes.
WString PdfFileTitle(const WString& tournament, const WString& documentName, const WString& part);

// The part of a round, by its index: "1. Runde" for index 0.
WString RoundPart(int roundIndex);

// One report through a window's print dialog: the dialog is asked, proposing a file named after the
// report's document and the naming; the report draws on its own canvas, which takes over the chosen
// printer and is released before this returns (ending what the report left open). Cancel prints and
// shows nothing. A document that cannot be started, or that the print system did not take, is told
// to the user instead of ending as if it had printed. True when the report was printed.
bool PrintThroughDialog(WPrintDialog& dialog, const ReportDrawing& report, const PdfNaming& naming = {});

} // namespace platform
