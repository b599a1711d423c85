/*
 * One static record, built on first use, holds the last PDF file and printer for every caller.
 */
#include "LastPrintChoice.h"

namespace platform {

namespace {

struct Choice {
    std::string pdfFile;
    std::string printer;
};

Choice& Last() {
    static Choice last;
    return last;
}

} // namespace

void LastPrintChoice::RememberPdfFile(const std::string& nativePath) {
    // Assigns the whole record, so a printer chosen before is cleared.
    Last() = {nativePath, {}};
}

void LastPrintChoice::RememberPrinter(const std::string& name) {
    Last().printer = name;
}

const std::string& LastPrintChoice::PdfFile() {
    return Last().pdfFile;
}

const std::string& LastPrintChoice::Printer() {
    return Last().printer;
}

} // namespace platform
