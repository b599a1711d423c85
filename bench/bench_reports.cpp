/*
 * Times three reports printed to PDF in four ways: on the program's printer canvas, as a recorded
 * list of texts and lines drawn straight onto a QPainter, as that drawing written durably through
 * a synced temporary file, and as the canvas and that durable write in turn within one iteration.
 * Each report is a function that draws onto any WCanvas, so the same function feeds the printer
 * canvas and the RecordingCanvas whose entries DrawBare replays. RegisterReports adds one
 * benchmark per report and way before the library parses its arguments, and main needs the GUI
 * application to exist before any of it runs.
 */
#include "platform/canvas/RecordingCanvas.h"
#include "platform/forms/WFont.h"
#include "platform/print/WPrinterCanvas.h"
#include "reports/FinalResult.h"
#include "reports/ScoreCards.h"
#include "reports/TurnCards.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Report = std::function<void(WCanvas&)>;

// Fifteen teams with long club and member names on a schedule that gives every row a game.
engine::TournamentModel FifteenTeams(int rounds) {
    engine::TournamentModel model;
    model.teamCount = 15;
    model.laneCount = 7;
    model.roundCount = rounds;
    model.byesPerRound = 1;
    for (int t = 0; t < 15; ++t) {
        const std::string n = std::to_string(t + 1);
        model.clubNames[t] = "Eisstockclub Musterstadt " + n;
        model.startNumberTexts[t] = n;
        model.rankedClubNames[t] = model.clubNames[t];
        // Ranked values fall with the index, so index order is rank order: team 1 has 30 game
        // points and a difference of 100, team 15 has 2 and 72.
        model.rankedGamePoints[t] = 30 - 2 * t;
        model.rankedPlusPoints[t] = 300 - t;
        model.rankedMinusPoints[t] = 200 + t;
        model.rankedDifferences[t] = 100 - 2 * t;
        model.rankedCaptainNames[t] = "Spielfuehrer Mustermann " + n;
        model.rankedPlayer2Names[t] = "Spieler Zwei " + n;
        model.rankedPlayer3Names[t] = "Spieler Drei " + n;
        model.rankedPlayer4Names[t] = "Spieler Vier " + n;
        model.rankedPlayer5Names[t] = "Spieler Fuenf " + n;
    }
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < 7; ++k) {
            // Round r puts teams r+1 to r+7 (mod 15) on lanes 0 to 6 against r+15 down to r+9,
            // e.g. round 0 pairs 1 with 15 on lane 0 and 7 with 9 on lane 6.
            model.firstShooters[engine::LaneRound(k, r)] = (r + k) % 15 + 1;
            model.opponents[engine::LaneRound(k, r)] = (r + 14 - k) % 15 + 1;
        }
        // The one team left out of round r's pairings, e.g. team 8 in round 0.
        model.byeTeams1[r] = (r + 7) % 15 + 1;
    }
    return model;
}

engine::TournamentModel EightTeams() {
    // Names and ranked values come from the fifteen-team model; only counts and the pairings of 4
    // lanes in 7 rounds are set anew.
    engine::TournamentModel model = FifteenTeams(7);
    model.teamCount = 8;
    model.laneCount = 4;
    model.byesPerRound = 0;
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 4; ++k) {
            // Round 0 pairs 1 with 8, 2 with 7, 3 with 6 and 4 with 5.
            model.firstShooters[engine::LaneRound(k, r)] = (r + k) % 8 + 1;
            model.opponents[engine::LaneRound(k, r)] = (r + 7 - k) % 8 + 1;
        }
    return model;
}

std::string PdfPath(const char* name) {
    return QDir::temp().filePath(QString::fromLatin1(name)).toStdString();
}

// The report on the program's printer canvas into a PDF file; true when it was delivered.
bool PrintOnce(const Report& report, const std::string& pdf) {
    WPrinterCanvas canvas;
    canvas.SetPdfFile(pdf);
    report(canvas);
    // PrintOurs ignores this result; only PrintAgainstFloor fails a run on it.
    return canvas.LastDocumentDelivered();
}

void PrintOurs(benchmark::State& state, const Report& report, const std::string& pdf) {
    for (auto _ : state)
        PrintOnce(report, pdf);
}

std::vector<platform::CanvasEntry> Recorded(const Report& report) {
    std::vector<platform::CanvasEntry> record;
    // The canvas appends every drawing call to record, which Recorded returns after the report.
    platform::RecordingCanvas canvas(record);
    report(canvas);
    return record;
}

// The recorded texts and lines drawn straight onto a QPainter on a 600-dpi PDF printer: Qt's PDF
// output without the canvas.
void DrawBare(const std::vector<platform::CanvasEntry>& record, const std::string& file) {
    const QString pdf = QString::fromStdString(file);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter(&printer);
    // The last applied font description; a font and its metrics are built only when a text entry
    // brings another description.
    std::string font = "-";
    std::optional<QFontMetricsF> metrics;
    // 0 stands for the plain black pen of texts; a line sets its own width, and the next text goes
    // back to black.
    int pen = 0;
    bool firstPage = true;
    for (const platform::CanvasEntry& e : record) {
        switch (e.kind) {
        case platform::CanvasEntry::Kind::StartPage:
            // The printer's painter already stands on the first page, so only the second and later
            // StartPage entries open a page.
            if (!firstPage)
                printer.newPage();
            firstPage = false;
            break;
        case platform::CanvasEntry::Kind::Text: {
            if (e.font != font) {
                QFont qfont(QStringLiteral("Liberation Sans"));
                // An entry with an empty font description gets a pixel height of 83.
                qfont.setPixelSize(e.font.empty() ? 83
                                                  : platform::ParseFontDescription(e.font).PixelHeight());
                painter.setFont(qfont);
                metrics.emplace(qfont, &printer);
                font = e.font;
            }
            if (pen != 0) {
                painter.setPen(QPen(Qt::black));
                pen = 0;
            }
            const QString text = QString::fromUtf8(e.text.GetText(), e.text.GetByteLength());
            qreal x = e.x1;
            // A centred text is shifted left by half its advance; y1 is taken as the top, so the
            // ascent is added to reach the baseline drawText wants.
            if (e.align == WCanvas::TextAlign::Centre)
                x -= metrics->horizontalAdvance(text) / 2;
            painter.drawText(QPointF(x, e.y1 + metrics->ascent()), text);
            break;
        }
        case platform::CanvasEntry::Kind::Line:
            if (pen != e.penWidth) {
                painter.setPen(QPen(Qt::black, e.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                pen = e.penWidth;
            }
            painter.drawLine(QPoint(e.x1, e.y1), QPoint(e.x2, e.y2));
            break;
        // Entry kinds other than page starts, texts and lines draw nothing here.
        default:
            break;
        }
    }
    painter.end();
}

void PrintBare(benchmark::State& state, const Report& report, const std::string& pdf) {
    const std::vector<platform::CanvasEntry> record = Recorded(report);
    for (auto _ : state)
        DrawBare(record, pdf);
}

bool SyncPath(const std::string& path, int flags) {
    // flags adds O_DIRECTORY when a folder is synced.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    // False when either open or fsync fails; an opened descriptor is closed in both cases.
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return synced;
}

// What no durable PDF file goes below: the bare loop's PDF written into a temporary beside the
// file, the temporary synced once and renamed over the file, and the folder synced once.
bool WriteFloor(const std::vector<platform::CanvasEntry>& record, const std::string& pdf) {
    // The temporary lies beside the file so that the rename stays in the same folder.
    const std::string temporary = pdf + ".tmp";
    DrawBare(record, temporary);
    // Syncing the temporary before the rename means the file that takes the name already has its
    // data on disk; the folder sync then makes the rename itself durable. A failing step stops the
    // chain.
    return SyncPath(temporary, 0) && ::rename(temporary.c_str(), pdf.c_str()) == 0 &&
           SyncPath(QFileInfo(QString::fromStdString(pdf)).absolutePath().toStdString(), O_DIRECTORY);
}

void PrintFloor(benchmark::State& state, const Report& report, const std::string& pdf) {
    const std::vector<platform::CanvasEntry> record = Recorded(report);
    for (auto _ : state)
        if (!WriteFloor(record, pdf)) {
            state.SkipWithError("the floor's file could not be written");
            return;
        }
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The report on the printer canvas and the floor in turn in every iteration, so that both meet the
// same disk and load; its counter "ratio" is the report's time over the floor's.
void PrintAgainstFloor(benchmark::State& state, const Report& report, const std::string& pdf) {
    const std::vector<platform::CanvasEntry> record = Recorded(report);
    // A file of its own, so the floor never replaces the canvas's PDF.
    const std::string floorPdf = pdf + ".floor.pdf";
    double oursSeconds = 0.0;
    double floorSeconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool delivered = PrintOnce(report, pdf);
        const Clock::time_point printed = Clock::now();
        const bool written = WriteFloor(record, floorPdf);
        const Clock::time_point end = Clock::now();
        if (!delivered || !written) {
            // When both failed, the message names the undelivered PDF.
            state.SkipWithError(delivered ? "the floor's file could not be written"
                                          : "the PDF was not delivered");
            return;
        }
        oursSeconds += Seconds(start, printed);
        floorSeconds += Seconds(printed, end);
        // The manual time of an iteration is the canvas print and the floor together.
        state.SetIterationTime(Seconds(start, end));
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursSeconds * 1e3 / iterations;
    state.counters["floor_ms"] = floorSeconds * 1e3 / iterations;
    // A floor time of zero gives a ratio of 0 rather than a division by zero.
    state.counters["ratio"] = floorSeconds > 0.0 ? oursSeconds / floorSeconds : 0.0;
}

const engine::TournamentModel& TurnCardModel() {
    // Built once on first use and shared by the turn cards and the final result.
    static const engine::TournamentModel model = FifteenTeams(30);
    return model;
}

const engine::TournamentModel& ScoreCardModel() {
    static const engine::TournamentModel model = EightTeams();
    return model;
}

// The turn cards of the first half of a 15-team out-and-return tournament: 8 pages.
void TurnCards(WCanvas& canvas) {
    reports::PrintTurnCards(canvas, TurnCardModel(), reports::CardHalf::First);
}

// 8 teams without byes: 28 score cards on 7 pages.
void ScoreCards(WCanvas& canvas) {
    reports::PrintScoreCards(canvas, ScoreCardModel(), reports::CardHalf::All);
}

// 15 teams with member lines for all: the closing text goes to a second page.
void FinalResult(WCanvas& canvas) {
    reports::FinalResultOptions options;
    options.printMembers = true;
    options.membersTeamCount = 15;
    reports::PrintFinalResult(canvas, TurnCardModel(), options,
                              "Eisstockclub Musterstadt 3  nicht angetreten!");
}

struct Printed {
    const char* name;
    Report report;
    const char* file;
};

// Each file stem gets the suffix of the way it is printed, so no two benchmarks write the same
// file.
const Printed kReports[] = {
    {"TurnCards", TurnCards, "bench-kehrkarten"},
    {"ScoreCards", ScoreCards, "bench-wertungskarten"},
    {"FinalResult", FinalResult, "bench-endergebnis"},
};

void RegisterReports() {
    using Print = void (*)(benchmark::State&, const Report&, const std::string&);
    const struct {
        const char* suffix;
        Print print;
        const char* fileSuffix;
        bool manualTime;
    } ways[] = {
        {"_Ours", PrintOurs, ".pdf", false},
        {"_Bare", PrintBare, "-bare.pdf", false},
        {"_Floor", PrintFloor, "-floor.pdf", false},
        {"_AgainstFloor", PrintAgainstFloor, "-gegen.pdf", true},
    };
    for (const Printed& printed : kReports)
        for (const auto& way : ways) {
            // For example "bench-kehrkarten" with "-bare.pdf" in the temporary folder, for the
            // benchmark BM_TurnCards_Bare.
            const std::string pdf = PdfPath((std::string(printed.file) + way.fileSuffix).c_str());
            // The lambda keeps its own copies of the print function, the report and the path,
            // since way and pdf end with the loop.
            benchmark::internal::Benchmark* registered =
                benchmark::RegisterBenchmark((std::string("BM_") + printed.name + way.suffix).c_str(),
                                             [print = way.print, report = printed.report,
                                              pdf](benchmark::State& state) { print(state, report, pdf); });
            registered->Unit(benchmark::kMillisecond);
            // Only the alternating way reports the times it measured itself.
            if (way.manualTime)
                registered->UseManualTime();
        }
}

} // namespace

int main(int argc, char** argv) {
    // Fonts and the PDF engine need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own options are taken from argc and argv here, before the benchmark library reads the
    // rest.
    QGuiApplication application(argc, argv);
    RegisterReports();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
