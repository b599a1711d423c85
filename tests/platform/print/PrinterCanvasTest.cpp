/*
 * Tests WPrinterCanvas end to end by printing into the fixture's temporary folder and reading the
 * result back with the pdftools wrappers. The checks cover page count, title, word positions in
 * PDF points and rendered pixels. Failure tests make delivery impossible in different ways: an
 * unstartable document, a size limit or failing sync in a child process, a symlink swapped in for
 * the temporary, or a full tmpfs. They then check that nothing is delivered and any old file stays
 * byte for byte. The last test feeds IsWholePdf damaged copies of a real output.
 */
#include "PdfTools.h"
#include "platform/base/DocumentFile.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/print/PdfFileCommit.h"
#include "platform/print/WPrinterCanvas.h"
#include "tests/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <iterator>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// A 10-unit pen: at 60 dpi one pixel is 600/60 = 10 units, so its lines render one pixel wide and
// can be probed pixel by pixel.
const WPen kThick(WColor(0, 0, 0), 10);

// Device units are 1/600 inch, PDF coordinates 1/72 inch.
constexpr double kPointsPerUnit = 72.0 / 600.0;

// Gives each test its own temporary folder, removed with the fixture, and skips the test when the
// poppler tools the checks depend on are missing.
class PrinterCanvasPdf : public testing::Test {
  protected:
    void SetUp() override {
        if (!pdftools::Available())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed";
        // Without a valid folder every PdfPath would point nowhere, so the test stops here.
        ASSERT_TRUE(dir_.isValid());
    }
    // Path of a name inside the temporary folder; the file need not exist yet.
    std::string PdfPath(const char* name) const {
        return dir_.filePath(QString::fromUtf8(name)).toStdString();
    }
    // Every name in the folder, hidden ones too.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(dir_.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            names.push_back(name.toStdString());
        // Sorted so tests can compare the listing with a literal vector whatever order the
        // directory yields.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Empties the folder between cases of a table-driven test so each case starts from nothing;
    // failed removals are ignored.
    void Clear() const {
        for (const std::string& name : Entries())
            QFile::remove(dir_.filePath(QString::fromStdString(name)));
    }

    QTemporaryDir dir_;
};

// Returns the first word with exactly this text on the given page, or null; the tests number pages
// from 1.
const pdftools::Word* FindWord(const std::vector<pdftools::Word>& words, const std::string& text, int page) {
    const auto it = std::find_if(words.begin(), words.end(),
                                 [&](const pdftools::Word& w) { return w.text == text && w.page == page; });
    return it == words.end() ? nullptr : &*it;
}

// Darkest pixel in a small square around (x, y).
int DarkestNear(const pdftools::GreyImage& image, int x, int y, int radius) {
    // 255 is white: a result under 100 means ink nearby, above 230 means blank. The square is
    // 2·radius+1 pixels wide, so radius 1 probes 3×3.
    int darkest = 255;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            darkest = std::min(darkest, image.At(x + dx, y + dy));
    return darkest;
}

// Prints two pages and checks they arrive as two A4 pages titled as StartDocument was told, each
// holding only its own text, with text and lines where the device coordinates put them.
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

    // Only the finished PDF may remain: no temporary or side file beside it.
    EXPECT_EQ(Entries(), std::vector<std::string>{"karten.pdf"});
    // InfoField returns text, so the page count is compared as a string.
    EXPECT_EQ(pdftools::InfoField(pdf, "Pages"), "2");
    EXPECT_THAT(pdftools::InfoField(pdf, "Page size").value_or(""), HasSubstr("(A4)"));
    EXPECT_EQ(pdftools::InfoField(pdf, "Title"), "Kehrkarten");

    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr("Kehrkarten für Bahn 1"));
    EXPECT_THAT(pages[0], HasSubstr("Zwischenergebnis"));
    EXPECT_THAT(pages[1], HasSubstr("Kehrkarten Seite zwei"));
    // Page 1's text must not be repeated on page 2.
    EXPECT_THAT(pages[1], Not(HasSubstr("Bahn 1")));

    // Left text starts at x; its cell's top edge is at y; the font is 133 units (100 pt on a
    // 96-dpi screen). "Kehrkarten" is 10018/2048 em wide in Arial's metrics: 650.6 units.
    const std::vector<pdftools::Word> words = pdftools::Words(pdf);
    const pdftools::Word* left = FindWord(words, "Kehrkarten", 1);
    ASSERT_NE(left, nullptr);
    // 600 × 0.12 = 72 pt; the top edge 1000 × 0.12 = 120 pt, with a point of slack for the font's
    // ascent.
    EXPECT_NEAR(left->xMin, 600 * kPointsPerUnit, 0.5);
    EXPECT_NEAR(left->yMin, 1000 * kPointsPerUnit, 1.0);
    // 10018/2048 × 133 × 0.12 ≈ 78.07 pt.
    EXPECT_NEAR(left->xMax - left->xMin, 10018.0 / 2048 * 133 * kPointsPerUnit, 0.3);
    // The centred text has its middle at x.
    const pdftools::Word* centred = FindWord(words, "Zwischenergebnis", 1);
    ASSERT_NE(centred, nullptr);
    // 2480 × 0.12 = 297.6 pt is where the word's midpoint must fall when centred.
    EXPECT_NEAR((centred->xMin + centred->xMax) / 2, 2480 * kPointsPerUnit, 0.5);
    EXPECT_NEAR(centred->yMin, 2000 * kPointsPerUnit, 1.0);
    // "50.Arial" is 66.7 units, rounded to 67.
    const pdftools::Word* second = FindWord(words, "Kehrkarten", 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->xMin, 600 * kPointsPerUnit, 0.5);
    EXPECT_NEAR(second->yMin, 1000 * kPointsPerUnit, 1.0);
    // 10018/2048 × 67 × 0.12 ≈ 39.33 pt.
    EXPECT_NEAR(second->xMax - second->xMin, 10018.0 / 2048 * 67 * kPointsPerUnit, 0.2);

    // At 60 dpi one pixel is ten device units: the 10-unit lines are one pixel wide.
    const auto page1 = pdftools::Render(pdf, 1, 60);
    ASSERT_TRUE(page1.has_value());
    // Pixels are device units / 10: y = 3000 is row 300, and column 235 (x = 2350) lies inside the
    // line from 100 to 4600.
    EXPECT_LT(DarkestNear(*page1, 235, 300, 1), 100) << "horizontal line at y = 3000";
    // Column 15 ± 1 covers x = 140 to 160, just past the start at x = 100 (column 10).
    EXPECT_LT(DarkestNear(*page1, 15, 300, 1), 100) << "line starts at x = 100";
    // Rows 288 to 292 must stay white, so the line is not thicker than about one pixel upwards.
    EXPECT_GT(DarkestNear(*page1, 235, 290, 2), 230) << "nothing above the line";
    // Columns 3 to 5 lie left of column 10, where the line begins.
    EXPECT_GT(DarkestNear(*page1, 4, 300, 1), 230) << "nothing left of x = 100";
    // Column 470 is x = 4700, past the end at 4600 (column 460).
    EXPECT_GT(DarkestNear(*page1, 470, 300, 1), 230) << "nothing right of x = 4600";
    const auto page2 = pdftools::Render(pdf, 2, 60);
    ASSERT_TRUE(page2.has_value());
    // x = 2000 is column 200; row 550 (y = 5500) lies between 4000 and 6900.
    EXPECT_LT(DarkestNear(*page2, 200, 550, 1), 100) << "vertical line at x = 2000 on page 2";
    EXPECT_GT(DarkestNear(*page2, 210, 550, 2), 230);
    // Row 300, column 200 sits on page 1's horizontal line; on page 2 that spot must be blank.
    EXPECT_GT(DarkestNear(*page2, 200, 300, 1), 230) << "pen and page 1's line do not leak onto page 2";
}

// No EndPage or EndDocument is called: destroying the canvas must close the open page and the
// document, leaving one readable page.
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

// No SetFont is called, so the word's width shows which font size the canvas falls back to;
// StartDocument and StartPage are unchecked, a failure shows as the missing word.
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

// Assign takes over another canvas's printer, visible here as its PDF path. Null is refused, and
// so is a source canvas with an open document.
TEST_F(PrinterCanvasPdf, AssignTakesOverTheOtherCanvasPrinter) {
    const std::string pdf = PdfPath("uebernommen.pdf");
    // chosen never prints; the file comes only from report, whose document is finished when it
    // leaves scope at the brace.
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

// The folder "fehlt" is never created, so the file cannot be opened. Every later call must then
// return false or do nothing, and no file may appear.
TEST_F(PrinterCanvasPdf, ADocumentThatCannotStartLeavesTheCanvasIdleAndWritesNothing) {
    const std::string pdf = dir_.filePath(QStringLiteral("fehlt/karten.pdf")).toStdString();
    WPrinterCanvas canvas;
    canvas.SetPdfFile(pdf);
    EXPECT_FALSE(canvas.StartDocument("Wertungskarten"));
    EXPECT_FALSE(canvas.IsDocumentOpen());
    EXPECT_FALSE(canvas.StartPage());
    // Drawing on an idle canvas must neither fail hard nor create the file checked below.
    canvas.DrawText(200, 150, "Bahn:");
    canvas.DrawLine(100, 100, 4600, 100);
    EXPECT_FALSE(canvas.EndDocument());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

// DrawTextBefore draws from x so the text ends before a right bound and returns its stretch: 100
// for a text drawn as is. Less means narrowed, and MinimumStretch means too long even narrowed, so
// the text is cut.
TEST_F(PrinterCanvasPdf, ANarrowedOrCutTextEndsABlankBeforeItsBoundAndTheRecordingCanvasAgrees) {
    const std::string pdf = PdfPath("schmal.pdf");
    struct Case {
        int y;
        const char* text;
        bool cut;
    };
    // The title band of a turn card: the club at 1288 must end before the divider's edge at 2807.
    constexpr int kRight = 2807;
    // A text narrowed a little, one of wide letters narrowed more, one too long even at
    // MinimumStretch (umlauts, two bytes each in UTF-8), and one that fits.
    const Case cases[] = {
        {500, "ESV Königsbrunn 1921 n_a", false},
        {900, "WWWWWWWWWWWWWWWWWWWW abz_9", false},
        {1300, "WÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄM", true},
        {1700, "Verein 1", false},
    };
    std::vector<int> stretches;
    // Width of a blank for the same font, read from the recording measurement; each line must end
    // at least this far before kRight.
    int blank = 0;
    {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(pdf);
        ASSERT_TRUE(canvas.StartDocument("Kehrkarten"));
        ASSERT_TRUE(canvas.StartPage());
        canvas.SetFont(platform::ParseFontDescription("100.Arial"));
        for (const Case& c : cases)
            stretches.push_back(canvas.DrawTextBefore(1288, c.y, c.text, kRight));
        // Text right of the bound on the first line; the word loop below excludes it by requiring
        // xMin left of kRight.
        canvas.DrawText(2895, 500, "Gegner");
        canvas.EndDocument();
        blank = platform::RecordedWidth("100.Arial", " ");
    }
    EXPECT_LT(stretches[0], 100);
    // Wider letters need more narrowing, yet stay at or above the floor.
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
        // kRight × 0.12 ≈ 336.8 pt, less the blank's width.
        EXPECT_LE(end, (kRight - blank) * kPointsPerUnit);
        EXPECT_NEAR(start, 1288 * kPointsPerUnit, 5);
        if (c.cut) {
            // A cut line keeps over 20 bytes but not the whole text, and must be a prefix:
            // rfind(line, 0) == 0 tests exactly that.
            EXPECT_GT(line.size(), 20u);
            EXPECT_LT(line.size(), std::string(c.text).size());
            EXPECT_EQ(std::string(c.text).rfind(line, 0), 0u) << line;
        } else {
            EXPECT_EQ(line, c.text);
        }
        // "Verein 1" fits without narrowing and ends well short; a narrowed uncut text must use
        // the room to within 2 % and 3 pt.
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

// One page of an intermediate result: with its embedded font more than twice kFileSizeLimit.
void PrintOnePage(WPrinterCanvas& canvas) {
    // Returns quietly if the document cannot start, so callers judge the outcome by
    // LastDocumentDelivered or the folder's contents.
    if (!canvas.StartDocument("Zwischenergebnis"))
        return;
    canvas.StartPage();
    canvas.SetFont(platform::ParseFontDescription("100.Arial"));
    canvas.DrawText(600, 1000, "Zwischenergebnis 2. Runde");
    canvas.EndDocument();
}

// The last test asserts the output exceeds twice this size, so a file size limit of this value
// stops the write partway.
constexpr std::size_t kFileSizeLimit = 2048;

std::string ReadAll(const std::string& path) {
    // OldFile starts with "%PDF", so the marker can never equal it and an unreadable file fails
    // the comparisons.
    return platform::ReadWholeFile(path).value_or("(unreadable)");
}

// Replaces any existing file. A fatal assertion here only returns from this helper, not from the
// calling test.
void Put(const std::string& path, const std::string& content) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content.data(), static_cast<qint64>(content.size())),
              static_cast<qint64>(content.size()));
}

// A file of that name printed the day before, with bytes of every kind.
std::string OldFile() {
    std::string old = "%PDF-1.4\n% gestern gedruckt\n";
    // All byte values 0–255 appear, most of them four times (1000 / 256), so any change to the
    // kept file shows in the comparison.
    for (int i = 0; i < 1000; ++i)
        old += static_cast<char>(i % 256);
    return old + "\n%%EOF\n";
}

// Each case breaks delivery inside a child process, so the size limit and sync hook die with it.
// The canvas must report not delivered and leave no temporary, and a file that already had the
// name must stay byte for byte.
TEST_F(PrinterCanvasPdf, APdfTheDiskFailsIsNotDeliveredAndLeavesNoFileButTheOldOneAsItWas) {
    enum class Fault { FileSizeLimit, FailedSync, HalfKeptAtSync };
    struct Case {
        const char* name;
        Fault fault;
        bool oldFile;
    };
    const Case cases[] = {
        {"a new file past the size limit", Fault::FileSizeLimit, false},
        {"an old file, the new one past the size limit", Fault::FileSizeLimit, true},
        {"an old file, an I/O error at the new one's sync", Fault::FailedSync, true},
        // What is read back is what the sync left.
        {"a new file of which its sync keeps half", Fault::HalfKeptAtSync, false},
    };
    const char* name = "Wintercup Zwischenergebnis 2. Runde.pdf";
    const std::string target = PdfPath(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A previous case's files must not count for this one.
        Clear();
        if (c.oldFile)
            Put(target, OldFile());
        // The string the lambda returns is the only result that comes back from the child.
        const std::string report = testchild::RunInChild([&]() -> std::string {
            // If the limit cannot be set the report is "no limit", which fails the comparison
            // below instead of passing unchecked.
            if (c.fault == Fault::FileSizeLimit && !testchild::LimitFileSize(kFileSizeLimit))
                return "no limit";
            if (c.fault == Fault::FailedSync)
                platform::SetSyncHook([](platform::SyncedItem item, const std::string&) {
                    return item != platform::SyncedItem::File;
                });
            if (c.fault == Fault::HalfKeptAtSync)
                platform::SetSyncHook([](platform::SyncedItem item, const std::string& path) {
                    struct stat info {};
                    return item != platform::SyncedItem::File ||
                           (::stat(path.c_str(), &info) == 0 &&
                            ::truncate(path.c_str(), info.st_size / 2) == 0);
                });
            WPrinterCanvas canvas;
            canvas.SetPdfFile(target);
            PrintOnePage(canvas);
            return canvas.LastDocumentDelivered() ? "delivered" : "not delivered";
        });
        EXPECT_EQ(report, "not delivered");
        // No temporary may remain: the folder is empty, or holds only the old file under its name.
        EXPECT_EQ(Entries(), c.oldFile ? std::vector<std::string>{name} : std::vector<std::string>{});
        if (c.oldFile) {
            const std::string now = ReadAll(target);
            EXPECT_TRUE(now == OldFile()) << "the old file now holds " << now.size() << " bytes";
        }
    }
}

// Someone else who may write the folder swaps the temporary's name for a link after it was made and
// before the PDF engine opens it: to a file of the user's elsewhere, or to the temporary moved aside
// under another name, which the rename would then put under the PDF's name as a link.
TEST_F(PrinterCanvasPdf, APdfGoesIntoTheTemporaryMadeForItWhateverItsNameNowLeadsTo) {
    // A second folder stands for the user's files outside the print folder; Herbst.rtf in it must
    // come through unchanged.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const std::string elsewhere = outside.filePath(QStringLiteral("Herbst.rtf")).toStdString();
    const std::string aside = PdfPath("beiseite");
    struct Case {
        const char* name;
        bool movedAside;
        std::vector<std::string> entriesAfter;
    };
    const Case cases[] = {
        {"a link to a file elsewhere", false, {}},
        {"a link to the temporary moved aside", true, {"beiseite"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Put(elsewhere, OldFile());
        {
            // As the printer canvas prints: redirected, painted, finished, gone.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(PdfPath("Herbst Endergebnis.pdf")));
            platform::PdfFileCommit pdfFile;
            // Redirect points the printer at a fresh temporary in the same folder, the single
            // entry taken next.
            ASSERT_TRUE(pdfFile.Redirect(printer));
            ASSERT_EQ(Entries().size(), 1u);
            const std::string temporary = PdfPath(Entries()[0].c_str());
            // Either move the temporary aside and link its name to the moved file, or delete it
            // and link its name to the file outside.
            const int moved =
                c.movedAside ? ::rename(temporary.c_str(), aside.c_str()) : ::unlink(temporary.c_str());
            ASSERT_EQ(moved, 0);
            ASSERT_EQ(::symlink(c.movedAside ? aside.c_str() : elsewhere.c_str(), temporary.c_str()), 0);
            QPainter painter;
            ASSERT_TRUE(painter.begin(&printer));
            painter.drawText(600, 1000, QStringLiteral("Endergebnis"));
            ASSERT_TRUE(painter.end());
            // Finish must return false in both cases, as the name no longer leads to the temporary
            // Redirect made.
            EXPECT_FALSE(pdfFile.Finish());
        }
        const std::string now = ReadAll(elsewhere);
        EXPECT_TRUE(now == OldFile()) << "the file elsewhere now holds " << now.size() << " bytes";
        // The link is gone; only the moved file stays, and the check below requires it to be
        // empty.
        EXPECT_EQ(Entries(), c.entriesAfter);
        // What was written for the PDF is not left readable beside it.
        if (c.movedAside) {
            EXPECT_EQ(ReadAll(aside).size(), 0u);
        }
    }
}

// The hook records each sync with the folder listing at that moment: first the temporary file
// while it is the only entry, then the folder once the rename has given the PDF its name.
TEST_F(PrinterCanvasPdf, APdfSyncsItsFileOnceAndItsFolderOnceAfterTheRename) {
    struct Seen {
        platform::SyncedItem item;
        std::string path;
        std::vector<std::string> entries;
    };
    std::vector<Seen> seen;
    // Returning true lets every sync succeed; the hook is reset right after printing so later
    // tests sync as usual.
    platform::SetSyncHook([&](platform::SyncedItem item, const std::string& path) {
        seen.push_back({item, path, Entries()});
        return true;
    });
    WPrinterCanvas canvas;
    canvas.SetPdfFile(PdfPath("Wintercup Kehrkarten.pdf"));
    PrintOnePage(canvas);
    platform::SetSyncHook({});

    EXPECT_TRUE(canvas.LastDocumentDelivered());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].item, platform::SyncedItem::File);
    ASSERT_EQ(seen[0].entries.size(), 1u);
    // Temporary names begin with a dot, so they are hidden from listings lacking Entries'
    // QDir::Hidden flag.
    EXPECT_EQ(seen[0].entries[0].rfind(".stockturnier-", 0), 0u) << seen[0].entries[0];
    EXPECT_EQ(seen[0].path, PdfPath(seen[0].entries[0].c_str()));
    EXPECT_EQ(seen[1].item, platform::SyncedItem::Folder);
    EXPECT_EQ(seen[1].path, dir_.path().toStdString());
    EXPECT_EQ(seen[1].entries, std::vector<std::string>{"Wintercup Kehrkarten.pdf"});
}

// The disk of the home folder as a user meets it: a small file system filled to its last byte.
// Mounting needs rights that not every machine gives a test; it happens in a mount namespace of
// the child's own, which goes with it.
TEST_F(PrinterCanvasPdf, OnAFullFileSystemNoPdfIsDeliveredAndTheOldFileStays) {
    // Taken before the child so the mount covers exactly the fixture folder.
    const std::string folder = dir_.path().toStdString();
    const std::string report = testchild::RunInChild([&]() -> std::string {
        // A private mount namespace and private propagation keep the tmpfs from appearing outside
        // the child; any failure means the machine withholds the rights, and the test is skipped.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            return "cannot mount";
        const std::string old = PdfPath("Wintercup Endergebnis.pdf");
        Put(old, OldFile());
        const int fill = ::open(PdfPath("voll").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const std::string block(4096, 'v');
        // Whole 4096-byte blocks until one is refused, then single bytes, so not even a part block
        // stays free.
        while (::write(fill, block.data(), block.size()) > 0) {
        }
        while (::write(fill, "v", 1) > 0) {
        }
        ::close(fill);
        std::string result;
        // One name already exists as the old file, the other is new; both must fail, leaving only
        // the old file and the filler.
        for (const char* name : {"Wintercup Endergebnis.pdf", "Wintercup Zwischenergebnis 2. Runde.pdf"}) {
            WPrinterCanvas canvas;
            canvas.SetPdfFile(PdfPath(name));
            PrintOnePage(canvas);
            result += canvas.LastDocumentDelivered() ? "delivered, " : "not delivered, ";
        }
        for (const std::string& name : Entries())
            result += name + ", ";
        return result + (ReadAll(old) == OldFile() ? "old file kept" : "old file changed");
    });
    if (report == "cannot mount")
        GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(report, "not delivered, not delivered, Wintercup Endergebnis.pdf, voll, old file kept");
}

// With umask 027 a new PDF gets 0666 & ~027 = 0640, while one replacing an existing file keeps
// that file's 0660.
TEST_F(PrinterCanvasPdf, AWholePdfGetsTheUsualPermissionsOrThoseOfTheFileItReplaces) {
    const std::string kept = PdfPath("Wintercup Endergebnis.pdf");
    Put(kept, OldFile());
    ASSERT_EQ(::chmod(kept.c_str(), 0660), 0);
    // umask returns the previous mask, restored after printing so later tests see the usual one.
    const mode_t mask = ::umask(027);
    for (const char* name : {"Wintercup Endergebnis.pdf", "Wintercup Kehrkarten.pdf"}) {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(PdfPath(name));
        PrintOnePage(canvas);
        EXPECT_TRUE(canvas.LastDocumentDelivered()) << name;
    }
    ::umask(mask);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Wintercup Endergebnis.pdf", "Wintercup Kehrkarten.pdf"}));
    const struct {
        const char* name;
        mode_t mode;
    } files[] = {{"Wintercup Endergebnis.pdf", 0660}, {"Wintercup Kehrkarten.pdf", 0640}};
    for (const auto& file : files) {
        struct stat info {};
        ASSERT_EQ(::stat(PdfPath(file.name).c_str(), &info), 0);
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
        EXPECT_EQ(info.st_mode & 07777, file.mode) << file.name;
        const std::vector<std::string> pages = pdftools::PageTexts(PdfPath(file.name));
        ASSERT_EQ(pages.size(), 1u) << file.name;
        EXPECT_THAT(pages[0], HasSubstr("Zwischenergebnis 2. Runde")) << file.name;
    }
}

// IsWholePdf must accept the canvas's own output and reject every truncated, shifted, reordered or
// extended copy, and a cross-reference stream it does not check.
TEST_F(PrinterCanvasPdf, OnlyAWholePdfPassesForOne) {
    {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(PdfPath("ganz.pdf"));
        PrintOnePage(canvas);
    }
    const std::string pdf = ReadAll(PdfPath("ganz.pdf"));
    // Big enough that cutting at kFileSizeLimit loses over half the file.
    ASSERT_GT(pdf.size(), 2 * kFileSizeLimit);
    // Just past the newline before the last "xref". Without one, rfind gives npos, and npos + 1
    // wraps to 0, which the next assert catches.
    const std::size_t table = pdf.rfind("\nxref\n") + 1;
    const std::size_t trailer = pdf.rfind("trailer");
    ASSERT_NE(table, 0u);
    ASSERT_NE(trailer, std::string::npos);
    std::string shiftedTable = pdf;
    // One blank before "xref" moves the table a byte away from the offset startxref gives.
    shiftedTable.insert(table, " ");
    // The entries of objects 1 and 2, of 20 bytes each, swapped: each offset leads to an object,
    // but to the other one.
    const std::size_t entries = pdf.find('\n', table + 5) + 1;
    std::string swappedEntries = pdf;
    // Both replacements copy from the unchanged pdf, so the second still gets object 1's original
    // entry.
    swappedEntries.replace(entries + 20, 20, pdf, entries + 40, 20);
    swappedEntries.replace(entries + 40, 20, pdf, entries + 20, 20);
    ASSERT_NE(swappedEntries, pdf);
    // The objects up to the table, then a cross-reference stream instead of the table, as
    // PDF 1.5 allows and Qt never writes: nothing in it is checked.
    const auto withTableStream = [](std::string objects) {
        // startxref points at the stream object, right after the kept objects.
        const std::size_t at = objects.size();
        return objects + "90 0 obj\n<< /Type /XRef /Size 91 /W [1 4 2] >>\nstream\nendstream\nendobj\n" +
               "startxref\n" + std::to_string(at) + "\n%%EOF\n";
    };
    struct Case {
        const char* name;
        std::string content;
        bool whole;
    };
    const Case cases[] = {
        {"the file as written", pdf, true},
        {"nothing", "", false},
        {"the first bytes the limit let through", pdf.substr(0, kFileSizeLimit), false},
        {"all but its last line", pdf.substr(0, pdf.rfind("%%EOF")), false},
        {"cut before the trailer", pdf.substr(0, trailer), false},
        {"cut in the table", pdf.substr(0, table + 40), false},
        {"a lost block in its middle", pdf.substr(0, pdf.size() / 3) + pdf.substr(pdf.size() / 3 + 512),
         false},
        {"a lost byte before the table", pdf.substr(0, table - 1) + pdf.substr(table), false},
        {"its table moved from where startxref says", shiftedTable, false},
        {"an object listed under another's number", swappedEntries, false},
        {"a cross-reference stream", withTableStream(pdf.substr(0, table)), false},
        {"a cross-reference stream after 50 lost bytes",
         withTableStream(pdf.substr(0, table / 2) + pdf.substr(table / 2 + 50, table - table / 2 - 50)),
         false},
        {"bytes after its end", pdf + "x", false},
        {"no header", pdf.substr(1), false},
    };
    // Each case is checked on its own, so one wrong verdict names its case without stopping the
    // rest.
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsWholePdf(c.content), c.whole) << c.name;
}

} // namespace
