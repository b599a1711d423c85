#include "WPrintDialog.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/forms/Automation.h"

bool WPrintDialog::Prompt(const WString& documentName, const WString& fileTitle) {
    recording_ = nullptr;
    if (platform::AutomationScript* script = platform::GetAutomationScript()) {
        const platform::PrintTarget target = script->AnswerPrintDialog();
        if (target.realDialog)
            return canvas_.ChoosePrinter(owner_, documentName, fileTitle);
        if (target.cancelled)
            return false;
        recording_ = target.recording;
        if (recording_ != nullptr)
            return true;
        if (target.pdfPath.empty())
            canvas_.SetPrinterName(std::string());
        else
            canvas_.SetPdfFile(target.pdfPath);
        return true;
    }
    return canvas_.ChoosePrinter(owner_, documentName, fileTitle);
}

std::unique_ptr<WCanvas> WPrintDialog::CreateReportCanvas() {
    if (recording_ != nullptr)
        return std::make_unique<platform::RecordingCanvas>(*recording_);
    auto canvas = std::make_unique<WPrinterCanvas>();
    canvas->Assign(GetPrinterCanvas());
    return canvas;
}
