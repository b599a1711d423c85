#include "WPrinterCanvas.h"

#include "LastPrintChoice.h"
#include "PdfFileCommit.h"
#include "PrintSystem.h"
#include "RecordedPages.h"
#include "platform/base/Utf8.h"
#include "platform/forms/WFont.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTransform>

#include <cmath>
#include <optional>
#include <vector>

struct WPrinterCanvas::Printing {
    QPrinter printer{QPrinter::HighResolution};
    bool delivered = true; // the last document ended on it
    const bool collateByDefault = printer.collateCopies();
};

struct WPrinterCanvas::Job {
    platform::PdfFileCommit pdfFile; // outlives the painter, which writes it
    QPainter painter;
    // The printer gets the pages when the document ends: only then are they all there to be printed
    // last first, or more than once where the printer makes no copies itself.
    platform::RecordedPages pages;
    // Each device font with its metrics is made once per document: a report draws hundreds of
    // texts in a few fonts.
    struct DeviceFont {
        std::optional<platform::FontDescription> description;
        QFont font;
        QFontMetricsF metrics;
    };
    std::vector<DeviceFont> fonts;
    std::optional<std::size_t> painterFont; // the index of the font the painter holds
    std::size_t lastFound = 0;
    bool penMade = false; // the painter holds the line pen penFor, not the black text pen
    WPen penFor;

    // The index of the device font of a description, made when first asked for.
    std::size_t Find(const std::optional<platform::FontDescription>& description);

    void Draw(const platform::RecordedPages::Text& text);
    void Draw(const platform::RecordedPages::Line& line);
    // The recorded pages in the order and number the printer asks for; false when a page feed failed.
    bool PlayPages(QPrinter& printer);
};

namespace {

// Fixed after every change the dialog may make: the layouts assume these device units.
void ConfigurePage(QPrinter& printer) {
    printer.setResolution(WPrinterCanvas::Resolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void DirectToPdf(QPrinter& printer, const std::string& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
}

// The dialog for reports. Qt offers a page range for CUPS printers even when asked for none, and
// leaves it to the print server, which a raw queue and a PDF file never apply: reports print whole,
// so none is offered.
class ReportPrintDialog final : public QPrintDialog {
  public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (visible)
            if (QWidget* range = findChild<QWidget*>(QStringLiteral("gbPrintRange")))
                range->hide();
    }
};

QFont DefaultFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(WPrinterCanvas::DefaultFontHeight);
    return font;
}

// The device font of a description, the default font without one.
QFont TextFont(const std::optional<platform::FontDescription>& description) {
    return description ? WFont(*description).DeviceFont() : DefaultFont();
}

QString ToQString(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

bool SamePen(const WPen& a, const WPen& b) {
    return a.Width() == b.Width() && a.Style() == b.Style() && a.Colour().Red() == b.Colour().Red() &&
           a.Colour().Green() == b.Colour().Green() && a.Colour().Blue() == b.Colour().Blue();
}

QColor ToQColor(const WColor& colour) {
    return QColor(colour.Red(), colour.Green(), colour.Blue());
}

QPen ToQPen(const WPen& pen) {
    Qt::PenStyle style = Qt::SolidLine;
    switch (pen.Style()) {
    case WPen::Dash:
        style = Qt::DashLine;
        break;
    case WPen::Dot:
        style = Qt::DotLine;
        break;
    case WPen::DashDot:
        style = Qt::DashDotLine;
        break;
    case WPen::DashDotDot:
        style = Qt::DashDotDotLine;
        break;
    case WPen::Null:
        style = Qt::NoPen;
        break;
    default:
        break;
    }
    // Wide Windows pens end and join round.
    return QPen(ToQColor(pen.Colour()), pen.Width(), style, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

std::size_t WPrinterCanvas::Job::Find(const std::optional<platform::FontDescription>& description) {
    if (lastFound < fonts.size() && fonts[lastFound].description == description)
        return lastFound;
    std::size_t i = 0;
    while (i < fonts.size() && fonts[i].description != description)
        ++i;
    if (i == fonts.size()) {
        const QFont font = TextFont(description);
        fonts.push_back({description, font, QFontMetricsF(font, painter.device())});
    }
    lastFound = i;
    return i;
}

void WPrinterCanvas::Job::Draw(const platform::RecordedPages::Text& text) {
    const std::size_t index = Find(text.font);
    if (index != painterFont) {
        painter.setFont(fonts[index].font);
        painterFont = index;
    }
    const QFontMetricsF& metrics = fonts[index].metrics;
    const QString string = ToQString(text.text);
    qreal left = text.x;
    switch (text.align) {
    case TextAlign::Centre:
        left -= metrics.horizontalAdvance(string) / 2;
        break;
    case TextAlign::Right:
        left -= metrics.horizontalAdvance(string);
        break;
    case TextAlign::Left:
        break;
    }
    // Text colour is not the pen's: Windows draws text black unless told otherwise.
    if (penMade) {
        painter.setPen(QPen(Qt::black));
        penMade = false;
    }
    // y is the top of the character cell, as with TA_TOP; Qt draws at the baseline.
    const QPointF baseline(left, text.y + metrics.ascent());
    if (text.stretch == 100) {
        painter.drawText(baseline, string);
        return;
    }
    // Narrowed about x, so that a narrowed text is exactly its stretch of the width measured, and
    // the font stays the one the page draws in.
    const qreal scale = text.stretch / 100.0;
    painter.setTransform(QTransform(scale, 0, 0, 1, text.x * (1 - scale), 0));
    painter.drawText(baseline, string);
    painter.resetTransform();
}

void WPrinterCanvas::Job::Draw(const platform::RecordedPages::Line& line) {
    if (!penMade || !SamePen(penFor, line.pen)) {
        painter.setPen(ToQPen(line.pen));
        penFor = line.pen;
        penMade = true;
    }
    painter.drawLine(QPoint(line.x1, line.y1), QPoint(line.x2, line.y2));
}

bool WPrinterCanvas::Job::PlayPages(QPrinter& printer) {
    // Qt hands copies to a print server that makes them (CUPS) and leaves them to the program for a
    // PDF file; the page order it always leaves to the program.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    const std::vector<int> order = platform::PrintedPageOrder(
        pages.PageCount(), copies, printer.collateCopies(), printer.pageOrder() == QPrinter::LastPageFirst);
    bool fed = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // QPainter::begin opened the first page.
        if (i > 0 && !printer.newPage())
            fed = false;
        for (const platform::RecordedPages::Item& item : pages.Page(order[i]))
            std::visit([this](const auto& drawn) { Draw(drawn); }, item);
    }
    return fed;
}

WPrinterCanvas::WPrinterCanvas() = default;

WPrinterCanvas::~WPrinterCanvas() {
    EndOpenDocument();
}

void WPrinterCanvas::SetPrinterName(const std::string& name) {
    printerName_ = name;
    pdfFile_.clear();
    printer_.reset();
}

void WPrinterCanvas::SetPdfFile(const std::string& nativePath) {
    pdfFile_ = nativePath;
    printerName_.clear();
    printer_.reset();
}

bool WPrinterCanvas::Assign(const WPrinterCanvas* other) {
    if (other == nullptr || other->IsDocumentOpen())
        return false;
    if (other == this)
        return true;
    EndOpenDocument();
    printerName_ = other->printerName_;
    pdfFile_ = other->pdfFile_;
    printer_ = other->EnsurePrinter();
    return true;
}

std::shared_ptr<WPrinterCanvas::Printing> WPrinterCanvas::EnsurePrinter() const {
    if (!printer_) {
        printer_ = std::make_shared<Printing>();
        if (!pdfFile_.empty())
            DirectToPdf(printer_->printer, pdfFile_);
        else if (!printerName_.empty())
            printer_->printer.setPrinterName(QString::fromStdString(printerName_));
        ConfigurePage(printer_->printer);
    }
    return printer_;
}

bool WPrinterCanvas::LastDocumentDelivered() const {
    return EnsurePrinter()->delivered;
}

std::string WPrinterCanvas::ProposedPdfFile(const WString& fileTitle) {
    const std::string& last = platform::LastPrintChoice::PdfFile();
    QString folder = QFileInfo(QString::fromStdString(last)).absolutePath();
    if (last.empty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const std::string title = fileTitle.IsEmpty() ? std::string("print") : fileTitle.Std();
    const QString name =
        QString::fromStdString(std::string(platform::Utf8PrefixOfBytes(title, MaxPdfTitleBytes)));
    return QDir(folder).filePath(name + QStringLiteral(".pdf")).toStdString();
}

bool WPrinterCanvas::ChoosePrinter(QWidget* owner, const WString& documentName, const WString& fileTitle) {
    std::string proposedPrinter = platform::LastPrintChoice::Printer();
    if (proposedPrinter.empty() && platform::LastPrintChoice::PdfFile().empty())
        proposedPrinter = QPrinterInfo::defaultPrinterName().toStdString();
    const auto printing = EnsurePrinter();
    QPrinter& printer = printing->printer;
    printer.setDocName(QString::fromStdString(documentName.Std()));
    // The dialog fills its file box from the printer's file name when it is made, so the box holds
    // the proposal even with a printer selected, and selects the printer the QPrinter names (in this
    // order: a file name switches to PDF, and a PDF printer names none).
    DirectToPdf(printer, ProposedPdfFile(fileTitle.IsEmpty() ? documentName : fileTitle));
    if (!proposedPrinter.empty()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QString::fromStdString(proposedPrinter));
    }
    // Each dialog starts afresh: what one job asked for is not the next one's.
    printer.setCopyCount(1);
    printer.setCollateCopies(printing->collateByDefault);
    printer.setPageOrder(QPrinter::FirstPageFirst);
    ReportPrintDialog dialog(&printer, owner);
    // Being made, it turned the printer to its selected queue; it selects the file item when shown
    // only while the printer prints to PDF.
    if (proposedPrinter.empty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setWindowModality(Qt::ApplicationModal);
    // Reports print whole documents (no page ranges, no selection) on A4 portrait without margins:
    // without PrintShowPageSize Qt shows no "Eigenschaften", whose paper, orientation and margins
    // they would not follow.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ConfigurePage(printer);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        pdfFile_ = printer.outputFileName().toStdString();
        printerName_.clear();
        platform::LastPrintChoice::RememberPdfFile(pdfFile_);
    } else {
        printerName_ = printer.printerName().toStdString();
        pdfFile_.clear();
        platform::LastPrintChoice::RememberPrinter(printerName_);
    }
    return true;
}

bool WPrinterCanvas::OnStartDocument(const WString& name) {
    std::shared_ptr<Printing> printing = EnsurePrinter();
    ConfigurePage(printing->printer);
    printing->printer.setDocName(QString::fromStdString(name.Std()));
    auto job = std::make_unique<Job>();
    if (!job->pdfFile.Redirect(printing->printer) || !job->painter.begin(&printing->printer))
        return false;
    active_ = std::move(printing);
    job_ = std::move(job);
    return true;
}

bool WPrinterCanvas::OnStartPage() {
    job_->pages.StartPage();
    return true;
}

void WPrinterCanvas::OnEndPage() {
    // A page ends when the next one starts or the document ends.
}

void WPrinterCanvas::OnEndDocument() {
    QPrinter& printer = active_->printer;
    const bool played = job_->PlayPages(printer);
    // Qt hands the job to CUPS when the painter ends and drops the answer: an older error is cleared
    // before, so the one read after is the job's.
    const bool toQueue = printer.outputFormat() == QPrinter::NativeFormat;
    if (toQueue)
        platform::ClearLastPrintError();
    const bool ended = job_->painter.end() && job_->pdfFile.Finish();
    active_->delivered = played && ended && !(toQueue && platform::LastPrintRequestFailed());
    job_.reset();
    active_.reset();
}

void WPrinterCanvas::OnDrawText(int x, int y, const WString& text) {
    if (IsPageOpen() && job_)
        job_->pages.Add(platform::RecordedPages::Text{x, y, text, Font(), Alignment(), TextStretch()});
}

int WPrinterCanvas::OnTextWidth(const WString& text) {
    const QString string = ToQString(text);
    if (job_) {
        Job& job = *job_;
        return static_cast<int>(std::ceil(job.fonts[job.Find(Font())].metrics.horizontalAdvance(string)));
    }
    const auto printing = active_ ? active_ : EnsurePrinter();
    const QFontMetricsF metrics(TextFont(Font()), &printing->printer);
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(string)));
}

void WPrinterCanvas::OnDrawLine(int x1, int y1, int x2, int y2) {
    if (IsPageOpen() && job_)
        job_->pages.Add(platform::RecordedPages::Line{x1, y1, x2, y2, Pen()});
}
