#include "PdfTools.h"
#include "platform/forms/Automation.h"
#include "platform/print/LastPrintChoice.h"
#include "platform/print/PrintThroughDialog.h"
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
#include <utility>
#include <vector>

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

TEST(PrintDialogProposal, AFileOfTheTitleInTheFolderOfTheFileChosenLastInAnyDialogOrTheHomeFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = QDir::homePath();
    const std::string chosen = dir.filePath("karten.pdf").toStdString();
    struct Case {
        const char* name;
        std::vector<std::pair<bool, std::string>> choices; // printer?, its name or PDF file
        std::optional<QString> proposal;
    };
    const Case cases[] = {
        {"nothing chosen yet", {}, QDir(home).filePath("Acht Kehrkarten.pdf")},
        {"a file chosen last", {{false, chosen}}, dir.filePath("Acht Kehrkarten.pdf")},
        {"its folder removed since",
         {{false, dir.filePath("weg/karten.pdf").toStdString()}},
         QDir(home).filePath("Acht Kehrkarten.pdf")},
        {"a printer chosen last", {{false, chosen}, {true, "Laser"}}, std::nullopt},
        {"a file chosen after a printer",
         {{true, "Laser"}, {false, chosen}},
         dir.filePath("Acht Kehrkarten.pdf")},
    };
    for (const Case& c : cases) {
        platform::LastPrintChoice::Forget();
        for (const auto& [printer, what] : c.choices) {
            if (printer)
                platform::LastPrintChoice::RememberPrinter(what);
            else
                platform::LastPrintChoice::RememberPdfFile(what);
        }
        std::optional<std::string> expected;
        if (c.proposal)
            expected = c.proposal->toStdString();
        EXPECT_EQ(WPrinterCanvas::ProposedPdfFile("Acht Kehrkarten"), expected) << c.name;
    }
    platform::LastPrintChoice::Forget();
}

TEST(PrintDialogProposal, TheFileTitleNamesTournamentReportAndPartWithWhatNoFileNameHoldsReplaced) {
    struct Case {
        const char* tournament;
        const char* report;
        std::string part;
        const char* title;
    };
    const Case cases[] = {
        {"Wintercup", "Zwischenergebnis", platform::RoundPart(1).Std(),
         "Wintercup Zwischenergebnis 2. Runde"},
        {"Wintercup", "Zwischenergebnis", platform::RoundPart(11).Std(),
         "Wintercup Zwischenergebnis 12. Runde"},
        {"Wintercup", "Endergebnis", "", "Wintercup Endergebnis"},
        {"Wintercup", "Wertungskarten", "Rückrunde", "Wintercup Wertungskarten Rückrunde"},
        {"", "Endergebnis", "", "Endergebnis"},
        {"   ", "Zwischenergebnis", "1. Runde", "Zwischenergebnis 1. Runde"},
        {"  Cup  2025 ", "Kehrkarten", "", "Cup  2025 Kehrkarten"},
        {"Zwölf Größen", "Endergebnis", "", "Zwölf Größen Endergebnis"},
        {"1/2\\Finale", "Endergebnis", "", "1_2_Finale Endergebnis"},
        {"a:b*c?d\"e<f>g|h", "Endergebnis", "", "a_b_c_d_e_f_g_h Endergebnis"},
        {"Tab\tCup\x7f\u0085X", "Endergebnis", "", "Tab_Cup__X Endergebnis"},
        {"..", "Endergebnis", "", ".. Endergebnis"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::PdfFileTitle(c.tournament, c.report, WString(c.part)).Std(), c.title)
            << c.tournament;
}

} // namespace
