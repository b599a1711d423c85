#pragma once

#include <functional>

class WCanvas;
class WPrintDialog;

namespace platform {

// Draws a whole report on the canvas it is given; false when its document could not be started.
// It starts its document before anything else and draws nothing when the start is refused.
using ReportDrawing = std::function<bool(WCanvas&)>;

// One report through a window's print dialog: the dialog is asked, proposing a file named after the
// report's document; the report draws on its own canvas, which takes over the chosen printer and is
// released before this returns (ending what the report left open). Cancel prints and shows nothing. A
// document that cannot be started is told to the user, instead of ending as if it had printed. True when the
// report was printed.
bool PrintThroughDialog(WPrintDialog& dialog, const ReportDrawing& report);

} // namespace platform
