#pragma once

#include <string>

namespace platform {

// The choice confirmed last in any print dialog of the program while it runs, a PDF file or a
// printer: every window's dialog proposes from it, whichever window made it.
class LastPrintChoice {
  public:
    static void RememberPdfFile(const std::string& nativePath);
    static void RememberPrinter(const std::string& name);

    // The PDF file chosen last, empty before any; it stays when a printer is chosen since, so the
    // next file is proposed in its folder all the same.
    static const std::string& PdfFile();
    // The printer chosen last, empty before any or when a PDF file was chosen since.
    static const std::string& Printer();
};

} // namespace platform
