#include "PdfTools.h"
#include "platform/forms/Automation.h"
#include "platform/print/WPrintDialog.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::PrintTarget;
using platform::ScriptedAutomation;

TEST(PrintDialogScript, CancelPrintsNothing) {
    ScriptedAutomation script;
    script.printAnswers = {PrintTarget{true, {}}};
    WPrintDialog dialog;
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_EQ(script.printDialogsShown, 1);
}

TEST(PrintDialogScript, ACancelledDialogCancels) {
    ScriptedAutomation script;
    script.printAnswers = {PrintTarget{true, {}}, PrintTarget{true, {}}};
    WPrintDialog dialog;
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_EQ(script.printDialogsShown, 2);
}

TEST(PrintDialogScript, APdfAnswerDirectsTheCanvasToThatFileAndTheDefaultPrinterAnswerBack) {
    ScriptedAutomation script;
    script.printAnswers = {PrintTarget{false, "/tmp/a.pdf"}, PrintTarget{false, {}}};
    WPrintDialog dialog;
    ASSERT_TRUE(dialog.Prompt());
    EXPECT_EQ(dialog.GetPrinterCanvas()->PdfFile(), "/tmp/a.pdf");
    ASSERT_TRUE(dialog.Prompt());
    EXPECT_EQ(dialog.GetPrinterCanvas()->PdfFile(), "");
    EXPECT_EQ(dialog.GetPrinterCanvas()->PrinterName(), "");
}

TEST(PrintDialogScript, AReportCanvasThatTakesOverTheChosenCanvasPrintsIntoThePdf) {
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath(QStringLiteral("karten.pdf")).toStdString();
    ScriptedAutomation script;
    script.printAnswers = {PrintTarget{false, pdf}};
    WPrintDialog dialog;
    ASSERT_TRUE(dialog.Prompt());
    {
        WPrinterCanvas canvas;
        ASSERT_TRUE(canvas.Assign(dialog.GetPrinterCanvas()));
        canvas.StartDocument("Wertungskarten");
        canvas.StartPage();
        canvas.DrawText(200, 150, "Bahn:");
        canvas.EndDocument();
    }
    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], testing::HasSubstr("Bahn:"));
}

TEST(PrintDialogReal, WithoutAScriptTheQtDialogAppearsAndItsCancelIsReported) {
    ASSERT_EQ(platform::GetAutomationScript(), nullptr);
    QString title;
    bool modal = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            title = shown->windowTitle();
            modal = shown->windowModality() == Qt::ApplicationModal;
            shown->reject();
        }
    });
    poll.start(20);
    WPrintDialog dialog;
    EXPECT_FALSE(dialog.Prompt());
    poll.stop();
    EXPECT_EQ(title, QStringLiteral("Drucken"));
    EXPECT_TRUE(modal);
}

TEST(PrintDialogProposal, AFileNamedAfterTheDocumentInTheFolderOfTheLastFileOrTheHomeFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = QDir::homePath();
    struct Case {
        const char* name;
        std::string printer, pdf;
        std::optional<QString> proposal;
    };
    const Case cases[] = {
        {"nothing chosen yet", "", "", QDir(home).filePath("Kehrkarten.pdf")},
        {"a file chosen last", "", dir.filePath("karten.pdf").toStdString(), dir.filePath("Kehrkarten.pdf")},
        {"its folder removed since", "", dir.filePath("weg/karten.pdf").toStdString(),
         QDir(home).filePath("Kehrkarten.pdf")},
        {"a printer chosen last", "Laser", "", std::nullopt},
    };
    for (const Case& c : cases) {
        WPrinterCanvas canvas;
        if (!c.pdf.empty())
            canvas.SetPdfFile(c.pdf);
        if (!c.printer.empty())
            canvas.SetPrinterName(c.printer);
        std::optional<std::string> expected;
        if (c.proposal)
            expected = c.proposal->toStdString();
        EXPECT_EQ(canvas.ProposedPdfFile("Kehrkarten"), expected) << c.name;
    }
}

} // namespace
