#include "platform/canvas/RecordingCanvas.h"
#include "platform/forms/WFont.h"
#include "platform/print/WPrinterCanvas.h"
#include "reports/FinalResult.h"
#include "reports/ScoreCards.h"
#include "reports/TurnCards.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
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
            model.firstShooters[engine::LaneRound(k, r)] = (r + k) % 15 + 1;
            model.opponents[engine::LaneRound(k, r)] = (r + 14 - k) % 15 + 1;
        }
        model.byeTeams1[r] = (r + 7) % 15 + 1;
    }
    return model;
}

engine::TournamentModel EightTeams() {
    engine::TournamentModel model = FifteenTeams(7);
    model.teamCount = 8;
    model.laneCount = 4;
    model.byesPerRound = 0;
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 4; ++k) {
            model.firstShooters[engine::LaneRound(k, r)] = (r + k) % 8 + 1;
            model.opponents[engine::LaneRound(k, r)] = (r + 7 - k) % 8 + 1;
        }
    return model;
}

std::string PdfPath(const char* name) {
    return QDir::temp().filePath(QString::fromLatin1(name)).toStdString();
}

// The report on the program's printer canvas into a PDF file.
void PrintOurs(benchmark::State& state, const Report& report, const char* file) {
    const std::string pdf = PdfPath(file);
    for (auto _ : state) {
        WPrinterCanvas canvas;
        canvas.SetPdfFile(pdf);
        report(canvas);
    }
}

// The same texts and lines, recorded once, drawn straight onto a QPainter on a 600-dpi PDF
// printer: the cost of Qt's PDF output without the canvas.
void PrintBare(benchmark::State& state, const Report& report, const char* file) {
    std::vector<platform::CanvasEntry> record;
    {
        platform::RecordingCanvas canvas(record);
        report(canvas);
    }
    const QString pdf = QString::fromStdString(PdfPath(file));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter painter(&printer);
        std::string font = "-";
        std::optional<QFontMetricsF> metrics;
        int pen = 0;
        bool firstPage = true;
        for (const platform::CanvasEntry& e : record) {
            switch (e.kind) {
            case platform::CanvasEntry::Kind::StartPage:
                if (!firstPage)
                    printer.newPage();
                firstPage = false;
                break;
            case platform::CanvasEntry::Kind::Text: {
                if (e.font != font) {
                    QFont qfont(QStringLiteral("Liberation Sans"));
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
            default:
                break;
            }
        }
        painter.end();
    }
}

const engine::TournamentModel& TurnCardModel() {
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

void BM_TurnCards_Ours(benchmark::State& state) {
    PrintOurs(state, TurnCards, "bench-kehrkarten.pdf");
}
void BM_TurnCards_Bare(benchmark::State& state) {
    PrintBare(state, TurnCards, "bench-kehrkarten-bare.pdf");
}
void BM_ScoreCards_Ours(benchmark::State& state) {
    PrintOurs(state, ScoreCards, "bench-wertungskarten.pdf");
}
void BM_ScoreCards_Bare(benchmark::State& state) {
    PrintBare(state, ScoreCards, "bench-wertungskarten-bare.pdf");
}
void BM_FinalResult_Ours(benchmark::State& state) {
    PrintOurs(state, FinalResult, "bench-endergebnis.pdf");
}
void BM_FinalResult_Bare(benchmark::State& state) {
    PrintBare(state, FinalResult, "bench-endergebnis-bare.pdf");
}

BENCHMARK(BM_TurnCards_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnCards_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreCards_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreCards_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalResult_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalResult_Bare)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts and the PDF engine need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
