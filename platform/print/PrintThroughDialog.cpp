#include "PrintThroughDialog.h"

#include "WPrintDialog.h"
#include "platform/base/Utf8.h"
#include "platform/forms/WMessageBox.h"

#include <QString>

#include <algorithm>

namespace platform {

namespace {

// Learns a report's document name before the dialog asks for a printer, so the dialog can propose
// a file named after it: the report starts its document first and stops when the start is refused.
class DocumentNameProbe final : public WCanvas {
  public:
    const WString& Name() const { return name_; }

  protected:
    bool OnStartDocument(const WString& name) override {
        name_ = name;
        return false;
    }
    bool OnStartPage() override { return false; }
    void OnEndPage() override {}
    void OnEndDocument() override {}
    void OnDrawText(int /*x*/, int /*y*/, const WString& /*text*/) override {}
    void OnDrawLine(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) override {}
    int OnTextWidth(const WString& /*text*/) override { return 0; }

  private:
    WString name_;
};

WString DocumentNameOf(const ReportDrawing& report) {
    DocumentNameProbe probe;
    report(probe);
    return probe.Name();
}

bool UnfitForFileName(QChar c) {
    return c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
}

} // namespace

WString PdfFileTitle(const WString& tournament, const WString& documentName, const WString& part) {
    QString name = QString::fromStdString(tournament.Std());
    for (QChar& c : name)
        if (UnfitForFileName(c))
            c = QLatin1Char('_');
    // A file whose name starts with a dot is hidden from its user.
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name = name.mid(1).trimmed();
    std::string rest;
    for (const WString* next : {&documentName, &part})
        if (!next->IsEmpty())
            rest += " " + next->Std();
    // The tournament gives way so that the whole name fits what a file name may hold.
    const std::size_t room =
        WPrinterCanvas::MaxPdfTitleBytes - std::min(rest.size(), WPrinterCanvas::MaxPdfTitleBytes);
    std::string title = QString::fromStdString(std::string(Utf8PrefixOfBytes(name.toStdString(), room)))
                            .trimmed()
                            .toStdString();
    if (title.empty() && !rest.empty())
        rest.erase(0, 1);
    return WString(title + rest);
}

WString RoundPart(int roundIndex) {
    return WString::Format("%d. Runde", roundIndex + 1);
}

bool PrintThroughDialog(WPrintDialog& dialog, const ReportDrawing& report, const PdfNaming& naming) {
    const WString documentName = DocumentNameOf(report);
    if (!dialog.Prompt(documentName, PdfFileTitle(naming.tournament, documentName, naming.part)))
        return false;
    bool started = false;
    {
        const std::unique_ptr<WCanvas> canvas = dialog.CreateReportCanvas();
        started = report(*canvas);
    }
    const char* failure = nullptr;
    if (!started)
        failure = "Der Ausdruck konnte nicht gestartet werden.";
    else if (!dialog.LastReportDelivered())
        failure = dialog.GetPrinterCanvas()->PdfFile().empty()
                      ? "Der Drucker hat den Auftrag nicht angenommen."
                      : "Die PDF-Datei konnte nicht geschrieben werden.";
    if (failure != nullptr)
        WMessageBox::Message("Drucken", failure, MessageIcon::Exclamation, MessageButtons::Ok);
    return failure == nullptr;
}

} // namespace platform
