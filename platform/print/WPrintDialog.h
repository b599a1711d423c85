#pragma once

#include "WPrinterCanvas.h"

class QWidget;

// The print dialog: CUPS printers and "print to file" (PDF). With an automation script installed
// the script answers instead: cancelled, a PDF path, or the default printer.
class WPrintDialog {
public:
    WPrintDialog() = default;

    void SetOwner(QWidget* owner) { owner_ = owner; }

    // True when the user confirmed; the printer canvas then prints where the user chose.
    bool Prompt();

    // The canvas of the printer last chosen (the default printer before any choice); owned by the
    // dialog. A report's own canvas takes it over with WPrinterCanvas::Assign.
    WPrinterCanvas* GetPrinterCanvas() { return &canvas_; }

private:
    QWidget* owner_ = nullptr;
    WPrinterCanvas canvas_;
};
