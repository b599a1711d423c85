#include "PrintThroughDialog.h"

#include "WPrintDialog.h"
#include "platform/forms/WMessageBox.h"

#include <QString>

namespace platform {

namespace {

// Learns a report's document name before the dialog asks for a printer, so the dialog can propose
// a file named after it: the report starts its document first and stops when the start is refused.
class DocumentNameProbe final : public WCanvas {
  public:
    const WString& Name() const { return name_; }

  protected:
    bool OnStartDocument(const WString& name, const WString& /*outputFile*/) override {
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
    QString name = QString::fromStdString(tournament.Std()).trimmed();
    for (QChar& c : name)
        if (UnfitForFileName(c))
            c = QLatin1Char('_');
    WString title(name.toStdString());
    for (const WString* next : {&documentName, &part}) {
        if (next->IsEmpty())
            continue;
        if (!title.IsEmpty())
            title += " ";
        title += *next;
    }
    return title;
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
    if (!started)
        WMessageBox::Message("Drucken", "Der Ausdruck konnte nicht gestartet werden.",
                             MessageIcon::Exclamation, MessageButtons::Ok);
    return started;
}

} // namespace platform
