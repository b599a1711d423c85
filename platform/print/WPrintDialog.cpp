#include "WPrintDialog.h"

#include "platform/forms/Automation.h"

bool WPrintDialog::Prompt() {
    if (platform::AutomationScript* script = platform::GetAutomationScript()) {
        const platform::PrintTarget target = script->AnswerPrintDialog();
        if (target.cancelled)
            return false;
        if (target.pdfPath.empty())
            canvas_.SetPrinterName(std::string());
        else
            canvas_.SetPdfFile(target.pdfPath);
        return true;
    }
    return canvas_.ChoosePrinter(owner_);
}
