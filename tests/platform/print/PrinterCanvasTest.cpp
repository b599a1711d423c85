#include "PdfTools.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/print/WPrinterCanvas.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace {

using testing::HasSubstr;
using testing::Not;

const WPen kThick(WColor(0, 0, 0), 10);

// Device units are 1/600 inch, PDF coordinates 1/72 inch.
constexpr double kPointsPerUnit = 72.0 / 600.0;

class PrinterCanvasPdf : public testing::Test {
  protected:
    void SetUp() override {
        if (!pdftools::Available())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed";
        ASSERT_TRUE(dir_.isValid());
    }
    std::string PdfPath(const char* name) const {
        return dir_.filePath(QString::fromLatin1(name)).toStdString();
    }

    QTemporaryDir dir_;
};

const pdftools::Word* FindWord(const std::vector<pdftools::Word>& words, const std::string& text, int page) {
    const auto it = std::find_if(words.begin(), words.end(),
                                 [&](const pdftools::Word& w) { return w.text == text && w.page == page; });
    return it == words.end() ? nullptr : &*it;
}

// Darkest pixel in a small square around (x, y).
int DarkestNear(const pdftools::GreyImage& image, int x, int y, int radius) {
    int darkest = 255;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            darkest = std::min(darkest, image.At(x + dx, y + dy));
    return darkest;
}

TEST_F(PrinterCanvasPdf, PrintsTwoA4PagesWhoseTextsAndLinesReadBack) {
    const std::string pdf = PdfPath("karten.pdf");
    {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(pdf);
        ASSERT_TRUE(canvas.StartDocument("Kehrkarten"));
        ASSERT_TRUE(canvas.StartPage());
        canvas.SetFont(platform::ParseFontDescription("100.Arial"));
        canvas.DrawText(600, 1000, "Kehrkarten für Bahn 1");
        canvas.SetFont(platform::ParseFontDescription("60.Arial"));
        canvas.SetTextAlignment(WCanvas::AlignCentre);
        canvas.DrawText(2480, 2000, "Zwischenergebnis");
        canvas.SetPen(kThick);
        canvas.DrawLine(100, 3000, 4600, 3000);
        ASSERT_TRUE(canvas.EndPage());
        ASSERT_TRUE(canvas.StartPage());
        canvas.SetTextAlignment(WCanvas::AlignLeft);
        canvas.SetFont(platform::ParseFontDescription("50.Arial"));
        canvas.DrawText(600, 1000, "Kehrkarten Seite zwei");
        canvas.DrawLine(2000, 4000, 2000, 6900);
        ASSERT_TRUE(canvas.EndDocument());
    }

    EXPECT_EQ(pdftools::InfoField(pdf, "Pages"), "2");
    EXPECT_THAT(pdftools::InfoField(pdf, "Page size").value_or(""), HasSubstr("(A4)"));
    EXPECT_EQ(pdftools::InfoField(pdf, "Title"), "Kehrkarten");

    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr("Kehrkarten für Bahn 1"));
    EXPECT_THAT(pages[0], HasSubstr("Zwischenergebnis"));
    EXPECT_THAT(pages[1], HasSubstr("Kehrkarten Seite zwei"));
    EXPECT_THAT(pages[1], Not(HasSubstr("Bahn 1")));

    // Left text starts at x; its cell's top edge is at y; the font is 133 units (100 pt on a
    // 96-dpi screen). "Kehrkarten" is 10018/2048 em wide in Arial's metrics: 650.6 units.
    const std::vector<pdftools::Word> words = pdftools::Words(pdf);
    const pdftools::Word* left = FindWord(words, "Kehrkarten", 1);
    ASSERT_NE(left, nullptr);
    EXPECT_NEAR(left->xMin, 600 * kPointsPerUnit, 0.5);
    EXPECT_NEAR(left->yMin, 1000 * kPointsPerUnit, 1.0);
    EXPECT_NEAR(left->xMax - left->xMin, 10018.0 / 2048 * 133 * kPointsPerUnit, 0.3);
    // The centred text has its middle at x.
    const pdftools::Word* centred = FindWord(words, "Zwischenergebnis", 1);
    ASSERT_NE(centred, nullptr);
    EXPECT_NEAR((centred->xMin + centred->xMax) / 2, 2480 * kPointsPerUnit, 0.5);
    EXPECT_NEAR(centred->yMin, 2000 * kPointsPerUnit, 1.0);
    // "50.Arial" is 66.7 units, rounded to 67.
    const pdftools::Word* second = FindWord(words, "Kehrkarten", 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->xMin, 600 * kPointsPerUnit, 0.5);
    EXPECT_NEAR(second->yMin, 1000 * kPointsPerUnit, 1.0);
    EXPECT_NEAR(second->xMax - second->xMin, 10018.0 / 2048 * 67 * kPointsPerUnit, 0.2);

    // At 60 dpi one pixel is ten device units: the 10-unit lines are one pixel wide.
    const auto page1 = pdftools::Render(pdf, 1, 60);
    ASSERT_TRUE(page1.has_value());
    EXPECT_LT(DarkestNear(*page1, 235, 300, 1), 100) << "horizontal line at y = 3000";
    EXPECT_LT(DarkestNear(*page1, 15, 300, 1), 100) << "line starts at x = 100";
    EXPECT_GT(DarkestNear(*page1, 235, 290, 2), 230) << "nothing above the line";
    EXPECT_GT(DarkestNear(*page1, 4, 300, 1), 230) << "nothing left of x = 100";
    EXPECT_GT(DarkestNear(*page1, 470, 300, 1), 230) << "nothing right of x = 4600";
    const auto page2 = pdftools::Render(pdf, 2, 60);
    ASSERT_TRUE(page2.has_value());
    EXPECT_LT(DarkestNear(*page2, 200, 550, 1), 100) << "vertical line at x = 2000 on page 2";
    EXPECT_GT(DarkestNear(*page2, 210, 550, 2), 230);
    EXPECT_GT(DarkestNear(*page2, 200, 300, 1), 230) << "pen and page 1's line do not leak onto page 2";
}

TEST_F(PrinterCanvasPdf, ACanvasDestroyedWithAnOpenPageStillYieldsAValidPdf) {
    const std::string pdf = PdfPath("offen.pdf");
    {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(pdf);
        ASSERT_TRUE(canvas.StartDocument("Endergebnis"));
        ASSERT_TRUE(canvas.StartPage());
        canvas.SetFont(platform::ParseFontDescription("100.Arial"));
        canvas.SetTextAlignment(WCanvas::AlignCentre);
        canvas.DrawText(2500, 500, "Siegerliste");
    }
    EXPECT_EQ(pdftools::InfoField(pdf, "Pages"), "1");
    EXPECT_EQ(pdftools::InfoField(pdf, "Title"), "Endergebnis");
    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], HasSubstr("Siegerliste"));
}

TEST_F(PrinterCanvasPdf, TextWithoutSelectedFontUsesTenPointPrinterFont) {
    const std::string pdf = PdfPath("standard.pdf");
    {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(pdf);
        canvas.StartDocument("Wertungskarten");
        canvas.StartPage();
        canvas.DrawText(200, 150, "Kehrkarten");
    }
    const std::vector<pdftools::Word> words = pdftools::Words(pdf);
    const pdftools::Word* word = FindWord(words, "Kehrkarten", 1);
    ASSERT_NE(word, nullptr);
    // 83 units high: 10 pt at 600 dpi.
    EXPECT_NEAR(word->xMax - word->xMin, 10018.0 / 2048 * 83 * kPointsPerUnit, 0.3);
    EXPECT_NEAR(word->xMin, 200 * kPointsPerUnit, 0.5);
}

TEST_F(PrinterCanvasPdf, AnOutputFileInProgramFormOverridesTheTarget) {
    const std::string target = PdfPath("ziel.pdf");
    const WString programPath = WString(dir_.path().toStdString()) + "\\ausgabe.pdf";
    {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(target);
        ASSERT_TRUE(canvas.StartDocument("Zwischenergebnis", programPath));
        canvas.StartPage();
        canvas.DrawText(300, 300, "Rang");
        canvas.EndDocument();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    const std::vector<std::string> pages = pdftools::PageTexts(PdfPath("ausgabe.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], HasSubstr("Rang"));
}

TEST_F(PrinterCanvasPdf, AssignTakesOverTheOtherCanvasPrinter) {
    const std::string pdf = PdfPath("uebernommen.pdf");
    WPrinterCanvas chosen;
    chosen.SetPdfFile(pdf);
    {
        WPrinterCanvas report;
        EXPECT_FALSE(report.Assign(nullptr));
        ASSERT_TRUE(report.Assign(&chosen));
        EXPECT_EQ(report.PdfFile(), pdf);
        ASSERT_TRUE(report.StartDocument("Wertungskarten"));
        report.StartPage();
        report.DrawText(200, 150, "Bahn:");
        // A canvas in the middle of a document cannot be taken over.
        WPrinterCanvas other;
        EXPECT_FALSE(other.Assign(&report));
    }
    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], HasSubstr("Bahn:"));
}

TEST_F(PrinterCanvasPdf, ADocumentThatCannotStartLeavesTheCanvasIdleAndWritesNothing) {
    const std::string pdf = dir_.filePath(QStringLiteral("fehlt/karten.pdf")).toStdString();
    WPrinterCanvas canvas;
    canvas.SetPdfFile(pdf);
    EXPECT_FALSE(canvas.StartDocument("Wertungskarten"));
    EXPECT_FALSE(canvas.IsDocumentOpen());
    EXPECT_FALSE(canvas.StartPage());
    canvas.DrawText(200, 150, "Bahn:");
    canvas.DrawLine(100, 100, 4600, 100);
    EXPECT_FALSE(canvas.EndDocument());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

TEST_F(PrinterCanvasPdf, ANarrowedOrCutTextEndsABlankBeforeItsBoundAndTheRecordingCanvasAgrees) {
    const std::string pdf = PdfPath("schmal.pdf");
    struct Case {
        int y;
        const char* text;
        bool cut;
    };
    // The title band of a turn card: the club at 1288 must end before the divider's edge at 2807.
    constexpr int kRight = 2807;
    const Case cases[] = {
        {500, "ESV Königsbrunn 1921 n_a", false},
        {900, "WWWWWWWWWWWWWWWWWWWW abz_9", false},
        {1300, "WÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄM", true},
        {1700, "Verein 1", false},
    };
    std::vector<int> stretches;
    int blank = 0;
    {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(pdf);
        ASSERT_TRUE(canvas.StartDocument("Kehrkarten"));
        ASSERT_TRUE(canvas.StartPage());
        canvas.SetFont(platform::ParseFontDescription("100.Arial"));
        for (const Case& c : cases)
            stretches.push_back(canvas.DrawTextBefore(1288, c.y, c.text, kRight));
        canvas.DrawText(2895, 500, "Gegner");
        canvas.EndDocument();
        blank = platform::RecordedWidth("100.Arial", " ");
    }
    EXPECT_LT(stretches[0], 100);
    EXPECT_LT(stretches[1], stretches[0]);
    EXPECT_GE(stretches[1], WCanvas::MinimumStretch);
    EXPECT_EQ(stretches[2], WCanvas::MinimumStretch);
    EXPECT_EQ(stretches[3], 100);

    // Each line is the text or, cut, its start as one word; it ends at least a blank before the
    // bound, and a narrowed whole text less than 2 % of the room further before it.
    const std::vector<pdftools::Word> words = pdftools::Words(pdf);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double end = 0;
        double start = 1e9;
        std::string line;
        for (const pdftools::Word& w : words)
            if (std::abs(w.yMin - c.y * kPointsPerUnit) < 10 && w.xMin < kRight * kPointsPerUnit) {
                end = std::max(end, w.xMax);
                start = std::min(start, w.xMin);
                line += (line.empty() ? "" : " ") + w.text;
            }
        EXPECT_LE(end, (kRight - blank) * kPointsPerUnit);
        EXPECT_NEAR(start, 1288 * kPointsPerUnit, 5);
        if (c.cut) {
            EXPECT_GT(line.size(), 20u);
            EXPECT_LT(line.size(), std::string(c.text).size());
            EXPECT_EQ(std::string(c.text).rfind(line, 0), 0u) << line;
        } else {
            EXPECT_EQ(line, c.text);
        }
        if (std::string(c.text) != "Verein 1" && !c.cut) {
            EXPECT_GT(end, (kRight - blank - 0.02 * (kRight - blank - 1288)) * kPointsPerUnit - 3);
        }
    }

    // The recording canvas measures with the same widths: it narrows to within a percent.
    platform::RecordingCanvas recording;
    recording.StartDocument("Kehrkarten");
    recording.StartPage();
    recording.SetFont(platform::ParseFontDescription("100.Arial"));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(recording.DrawTextBefore(1288, cases[i].y, cases[i].text, kRight), stretches[i], 1)
            << cases[i].text;
}

} // namespace
