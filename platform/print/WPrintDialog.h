#pragma once

#include "WPrinterCanvas.h"

#include <memory>
#include <vector>

class QWidget;

namespace platform {
struct CanvasEntry;
}

// The print dialog: CUPS printers and "print to file" (PDF). With an automation script installed
// the script answers instead: cancelled, a PDF path, the default printer, or a recording canvas.
class WPrintDialog {
  public:
    WPrintDialog() = default;

    void SetOwner(QWidget* owner) { owner_ = owner; }

    // True when the user confirmed; the printer canvas then prints where the user chose. The dialog
    // proposes a PDF file named fileTitle, or after the document when that is empty (see
    // WPrinterCanvas::ChoosePrinter).
    bool Prompt(const WString& documentName = WString(), const WString& fileTitle = WString());

    // The canvas of the printer last chosen (the default printer before any choice); owned by the
    // dialog. A report's own canvas takes it over with WPrinterCanvas::Assign.
    WPrinterCanvas* GetPrinterCanvas() { return &canvas_; }

    // A report's own canvas for the last confirmed choice: a printer canvas that took over the
    // chosen printer, or the recording canvas a script answered with.
    std::unique_ptr<WCanvas> CreateReportCanvas();

    // Whether the print system took the document of the report canvas released last.
    bool LastReportDelivered() const { return recording_ != nullptr || canvas_.LastDocumentDelivered(); }

  private:
    QWidget* owner_ = nullptr;
    WPrinterCanvas canvas_;
    std::vector<platform::CanvasEntry>* recording_ = nullptr;
};
