/*
 * Tests WPrintDialog by feeding its answers from a ScriptedAutomation, then checks what Prompt
 * reports, where the chosen canvas prints, which PDF file is proposed and how a failed write is
 * reported. One test runs with no script installed and closes the real Qt dialog from a timer.
 * Tests that touch the remembered print choice reset it with ForgetPrintChoice before and after,
 * because that memory lasts longer than a single test. The full-disk case runs in a child process
 * with a file size limit and collects the automation seam's failures into a string, since the
 * child has no running test to fail.
 */
#include "ForgetPrintChoice.h"
#include "PdfTools.h"
#include "platform/forms/Automation.h"
#include "platform/print/LastPrintChoice.h"
#include "platform/print/PrintThroughDialog.h"
#include "platform/print/WPrintDialog.h"
#include "tests/ChildProcess.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The answer {true, {}} makes Prompt return false, and exactly one dialog is counted as shown.
TEST(PrintDialogScript, CancelPrintsNothing) {
    ScriptedAutomation script;
    script.printAnswers = {PrintTarget{true, {}}};
    WPrintDialog dialog;
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_EQ(script.printDialogsShown, 1);
}

// Each Prompt uses up one queued answer, so two cancels show two dialogs and both return false.
TEST(PrintDialogScript, ACancelledDialogCancels) {
    ScriptedAutomation script;
    script.printAnswers = {PrintTarget{true, {}}, PrintTarget{true, {}}};
    WPrintDialog dialog;
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_EQ(script.printDialogsShown, 2);
}

// The same dialog is prompted twice, so the second answer, which carries no file, must clear the
// file that the first answer set on the canvas.
TEST(PrintDialogScript, APdfAnswerDirectsTheCanvasToThatFileAndTheDefaultPrinterAnswerBack) {
    ScriptedAutomation script;
    script.printAnswers = {PrintTarget{false, "/tmp/a.pdf"}, PrintTarget{false, {}}};
    WPrintDialog dialog;
    ASSERT_TRUE(dialog.Prompt());
    EXPECT_EQ(dialog.GetPrinterCanvas()->PdfFile(), "/tmp/a.pdf");
    ASSERT_TRUE(dialog.Prompt());
    EXPECT_EQ(dialog.GetPrinterCanvas()->PdfFile(), "");
}

// Skips rather than fails when the tools are missing, because PageTexts would otherwise find no
// pages.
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
        // The second canvas takes over the target chosen in the dialog and writes the PDF itself;
        // the block ends that canvas before PageTexts reads the file.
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
    // A leftover ScriptedAutomation would answer in place of the real dialog, so the test stops
    // here if one is installed.
    ASSERT_EQ(platform::GetAutomationScript(), nullptr);
    QString title;
    bool modal = false;
    QTimer poll;
    // Prompt blocks in a modal loop, so the check runs from the timer every 20 ms: it records the
    // title and the modality of the active QPrintDialog, then rejects it, which makes Prompt
    // return false.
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
        QString proposal;
        std::string printer; // the printer the next dialog selects over the file; none: the file
    };
    // Expected proposals: the folder of a remembered file is used only while that folder still
    // exists, and the home folder is used otherwise. A printer remembered after a file stays
    // selected but keeps the file's folder, while a file remembered after a printer clears it.
    const Case cases[] = {
        {"nothing chosen yet", {}, QDir(home).filePath("Acht Kehrkarten.pdf"), ""},
        {"a file chosen last", {{false, chosen}}, dir.filePath("Acht Kehrkarten.pdf"), ""},
        {"its folder removed since",
         {{false, dir.filePath("weg/karten.pdf").toStdString()}},
         QDir(home).filePath("Acht Kehrkarten.pdf"),
         ""},
        {"a printer chosen after a file",
         {{false, chosen}, {true, "Laser"}},
         dir.filePath("Acht Kehrkarten.pdf"),
         "Laser"},
        {"a printer chosen before any file",
         {{true, "Laser"}},
         QDir(home).filePath("Acht Kehrkarten.pdf"),
         "Laser"},
        {"a file chosen after a printer",
         {{true, "Laser"}, {false, chosen}},
         dir.filePath("Acht Kehrkarten.pdf"),
         ""},
        {"a printer, a file, a printer",
         {{true, "Laser"}, {false, chosen}, {true, "Keller"}},
         dir.filePath("Acht Kehrkarten.pdf"),
         "Keller"},
    };
    for (const Case& c : cases) {
        // Reset for every case, so that the choices of an earlier case do not carry over into the
        // next.
        printtest::ForgetPrintChoice();
        for (const auto& [printer, what] : c.choices) {
            if (printer)
                platform::LastPrintChoice::RememberPrinter(what);
            else
                platform::LastPrintChoice::RememberPdfFile(what);
        }
        EXPECT_EQ(WPrinterCanvas::ProposedPdfFile("Acht Kehrkarten"), c.proposal.toStdString()) << c.name;
        EXPECT_EQ(platform::LastPrintChoice::Printer(), c.printer) << c.name;
    }
    printtest::ForgetPrintChoice();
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
        {"..", "Endergebnis", "", "Endergebnis"},
        {"...Cup", "Endergebnis", "", "Cup Endergebnis"},
        {" . .Cup.", "Endergebnis", "", "Cup. Endergebnis"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::PdfFileTitle(c.tournament, c.report, WString(c.part)).Std(), c.title)
            << c.tournament;
}

// A file name holds 255 bytes: a long tournament name gives way at a character, and the file of the
// proposal can be written.
TEST(PrintDialogProposal, ALongTournamentNameIsCutAtACharacterSoTheFileNameFits) {
    // Repeats piece n times, to build long names.
    auto times = [](const std::string& piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += piece;
        return text;
    };
    const std::string round = " Zwischenergebnis 2. Runde"; // 26 bytes: 225 are left
    struct Case {
        const char* name;
        std::string tournament;
        std::string title;
    };
    // ö takes 2 bytes, so 112 of them (224 bytes) fit into 225, while a 113th would need 226. When
    // the cut falls on a blank, the blank is dropped too, leaving 224 a's.
    const Case cases[] = {
        {"letters", times("W", 240), times("W", 225) + round},
        {"umlauts", times("ö", 230), times("ö", 112) + round},
        {"a blank at the cut", times("a", 224) + " " + times("b", 20), times("a", 224) + round},
        {"just fits", times("W", 225), times("W", 225) + round},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    printtest::ForgetPrintChoice();
    // A remembered file in the temporary folder makes each proposal land there, so every proposed
    // file can be test-written without touching the home folder.
    platform::LastPrintChoice::RememberPdfFile(dir.filePath("alt.pdf").toStdString());
    for (const Case& c : cases) {
        const WString title =
            platform::PdfFileTitle(c.tournament, "Zwischenergebnis", platform::RoundPart(1));
        EXPECT_EQ(title.Std(), c.title) << c.name;
        const std::string file = WPrinterCanvas::ProposedPdfFile(title);
        EXPECT_EQ(QFileInfo(QString::fromStdString(file)).fileName().toStdString(), c.title + ".pdf")
            << c.name;
        QFile written(QString::fromStdString(file));
        // Opening the file for writing shows that the file system accepts a name of this length.
        EXPECT_TRUE(written.open(QIODevice::WriteOnly)) << c.name;
    }
    // A title given whole is cut the same way.
    EXPECT_EQ(QFileInfo(QString::fromStdString(WPrinterCanvas::ProposedPdfFile(WString(times("ä", 200)))))
                  .fileName()
                  .toStdString(),
              times("ä", 125) + ".pdf");
    printtest::ForgetPrintChoice();
}

// What the automation seam reports in a child: it has no running test to fail.
std::string& ChildFailures() {
    // Static, so reports from several calls inside the child add up. A run without failures leaves
    // the string empty, so the expected report matches exactly.
    static std::string failures;
    return failures;
}

// Wraps each report in parentheses after the result, so any failure makes the comparison in the
// parent fail.
void RecordChildFailure(const std::string& report) {
    ChildFailures() += " (" + report + ")";
}

TEST(PrintThroughDialogPdf, APdfTheDiskCannotTakeIsToldAndNotReportedAsPrinted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf =
        dir.filePath(QStringLiteral("Wintercup Zwischenergebnis 2. Runde.pdf")).toStdString();
    // Writes past 2 KB fail, as on a full disk; the page with its font is larger.
    const std::string report = testchild::RunInChild([&]() -> std::string {
        // Without the limit the write would succeed, so the child returns "no limit", which fails
        // the comparison instead of passing.
        if (!testchild::LimitFileSize(2048))
            return "no limit";
        platform::SetAutomationFailureHandler(RecordChildFailure);
        std::string result;
        {
            ScriptedAutomation script;
            script.printAnswers = {PrintTarget::Pdf(pdf)};
            // Ok is queued for the message that reports the failed write.
            script.messageAnswers = {platform::MessageAnswer::Ok};
            WPrintDialog dialog;
            const bool printed =
                platform::PrintThroughDialog(dialog,
                                             [](WCanvas& canvas) {
                                                 if (!canvas.StartDocument("Zwischenergebnis"))
                                                     return false;
                                                 canvas.StartPage();
                                                 canvas.SetFont(platform::ParseFontDescription("100.Arial"));
                                                 canvas.DrawText(600, 1000, "Zwischenergebnis 2. Runde");
                                                 return true;
                                             },
                                             {"Wintercup", platform::RoundPart(1)});
            result = printed ? "printed" : "not printed";
            // Appends caption, text, icon and buttons of each shown message, so a single string
            // comparison checks all of them.
            for (const platform::ShownMessage& message : script.shownMessages)
                result += " | " + message.caption.Std() + " | " + message.text.Std() +
                          (message.icon == platform::MessageIcon::Exclamation ? " | exclamation"
                                                                              : " | other icon") +
                          (message.buttons == platform::MessageButtons::Ok ? " | ok" : " | other buttons");
        }
        return result + ChildFailures();
    });
    EXPECT_EQ(report,
              "not printed | Drucken | Die PDF-Datei konnte nicht geschrieben werden. | exclamation | ok");
    // The folder must be empty afterwards, hidden and system entries included, so no partly
    // written PDF is left behind.
    EXPECT_TRUE(QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty());
}

} // namespace
