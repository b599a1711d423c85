#include "PrintFrame.h"

#include "WPrintDialog.h"
#include "platform/forms/WMessageBox.h"

namespace platform {

bool PrintThroughDialog(WPrintDialog& dialog, const ReportDrawing& report) {
    if (!dialog.Prompt())
        return false;
    bool started = false;
    {
        const std::unique_ptr<WCanvas> canvas = dialog.CreateReportCanvas();
        started = report(*canvas);
    }
    if (!started)
        WMessageBox::Message("Drucken", "Der Ausdruck konnte nicht gestartet werden.",
                             MessageIcon::Exclamation, MessageButtons::Ok);
    return started;
}

} // namespace platform
