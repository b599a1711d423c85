#pragma once

#include "platform/base/DocumentFile.h"

#include <QString>

#include <string_view>

class QPrinter;

namespace platform {

// A PDF file that a printer writes goes into a temporary beside it first and takes the file's
// place only once it reached the disk whole, as the data files are saved. Qt's PDF engine drops
// the errors of its writes, so a full disk, a quota, a folder turned read-only or an I/O error
// would leave an empty or cut file under the name: here they leave none, and a file that was
// there before stays as it was.
class PdfFileCommit {
  public:
    PdfFileCommit() = default;
    // Gives the printer its file name back; a temporary not put in place goes.
    ~PdfFileCommit();
    PdfFileCommit(const PdfFileCommit&) = delete;
    PdfFileCommit& operator=(const PdfFileCommit&) = delete;

    // Before the painter begins: points a printer that prints to a PDF file at a new temporary
    // beside that file. False when there is none to be made; true, changing nothing, for a printer
    // that prints on paper.
    bool Redirect(QPrinter& printer);
    // After the painter ended: true when the printer printed on paper, or when the PDF file read
    // back after its sync is whole and has taken its name.
    bool Finish();

  private:
    void GiveBackFileName();
    bool WrittenWhole() const;

    QPrinter* printer_ = nullptr;
    QString target_;
    FileReplacement file_;
};

// Whether the bytes are a whole PDF file as a writer ends one: the header, every object at the
// offset its cross-reference table gives, the trailer, and "startxref" with the table's offset
// right before the closing "%%EOF". A file cut short, or one that lost bytes in its middle (a
// failed write followed by later ones), is not, and neither is one with a cross-reference stream
// in place of the table, which Qt never writes.
bool IsWholePdf(std::string_view content);

} // namespace platform
