#pragma once

#include "platform/canvas/WCanvas.h"

#include <memory>
#include <optional>
#include <string>

class QWidget;

// A canvas on a printer or a PDF file, and the only class that knows QPrinter. The page is A4 at
// 600 dpi without margins, so a device unit is 1/600 inch from the paper's top left corner and the
// reports' 4600 x 7000 units fit (the page is 4958 x 7017). Fonts are sized by WFont::DeviceFont;
// without a selected font text is drawn in Liberation Sans 10 pt of the printer (83 units).
// A document that cannot start leaves the canvas idle; one the print system does not take is told
// by LastDocumentDelivered. The pages reach the printer when the document ends.
class WPrinterCanvas : public WCanvas {
  public:
    static constexpr int Resolution = 600;
    static constexpr int DefaultFontHeight = 10 * Resolution / 72;

    // The system's default printer.
    WPrinterCanvas();
    ~WPrinterCanvas() override;

    // A CUPS queue by name; empty for the default printer.
    void SetPrinterName(const std::string& name);
    // A PDF file, native path.
    void SetPdfFile(const std::string& nativePath);
    const std::string& PdfFile() const { return pdfFile_; }

    // Takes over the other canvas's printer with every setting chosen for it, ending this canvas's
    // open document first. False for nullptr or an open document on the other canvas.
    bool Assign(const WPrinterCanvas* other);
    bool Assign(const WPrinterCanvas& other) { return Assign(&other); }

    // False when the last document ended on this canvas's printer, or on a canvas that took it
    // over, was not taken: the print system refused the job or the PDF file was not written.
    bool LastDocumentDelivered() const;

    // Shows the print dialog (CUPS queues and "print to file"); true when the user confirmed, the
    // canvas then prints where the user chose, and the choice is the program's last
    // (platform::LastPrintChoice). The dialog selects the printer chosen last, else the PDF file
    // chosen last, else the system's default printer, else the PDF file; its file box holds
    // ProposedPdfFile(fileTitle, the document name when empty) whichever is selected. It opens with
    // one copy, the first page first, and offers no page range and no printer properties (paper,
    // orientation): reports print whole on A4 portrait. The copies, their collation and the page
    // order chosen reach a PDF file as a printer.
    bool ChoosePrinter(QWidget* owner, const WString& documentName = WString(),
                       const WString& fileTitle = WString());

    // The longest title a PDF file name may have: 255 bytes less ".pdf".
    static constexpr std::size_t MaxPdfTitleBytes = 255 - 4;

    // The PDF file a dialog proposes: fileTitle + ".pdf" in the folder of the PDF file chosen last
    // in any window while that folder exists, else in the home folder; a title longer than
    // MaxPdfTitleBytes is cut at a character. Each report, round and tournament has its own title,
    // so printing one after another never asks to overwrite the one before.
    static std::string ProposedPdfFile(const WString& fileTitle);

  protected:
    bool OnStartDocument(const WString& name) override;
    bool OnStartPage() override;
    void OnEndPage() override;
    void OnEndDocument() override;
    void OnDrawText(int x, int y, const WString& text) override;
    void OnDrawLine(int x1, int y1, int x2, int y2) override;
    int OnTextWidth(const WString& text) override;

  private:
    struct Printing;
    struct Job;

    std::string printerName_;
    std::string pdfFile_;
    // Shared with canvases that took it over by Assign; made when first needed.
    mutable std::shared_ptr<Printing> printer_;
    std::shared_ptr<Printing> active_; // the printer of the open document
    std::unique_ptr<Job> job_;

    std::shared_ptr<Printing> EnsurePrinter() const;
};
