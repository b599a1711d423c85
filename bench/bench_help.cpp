// Time of a context-help pop-up, from the request to the pop-up painted: a topic of the section's
// full bound against a short one, the help file unchanged (as every request after the first finds
// it) and changed before every request (read and parsed anew). And the help window on the contents
// of a 16 MB file that is one line, the largest file that is read. Run with
// QT_QPA_PLATFORM=offscreen or on a display.
#include "platform/forms/WApplication.h"
#include "platform/forms/WHelp.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path g_root;

// A topic of lines of words that fills the section's bound, and a short one.
std::string HelpText() {
    std::string text = "[Inhalt]\nStockturnier\n[Thema 8]\nModus: Anzahl der Mannschaften.\n[Thema 21]\n";
    for (int i = 0; text.size() < (std::size_t{300} << 10); ++i)
        text += "Geben Sie hier den Namen des Turniers ein, er wird auch der Name der Dateien " +
                std::to_string(i) + ".\n";
    return text;
}

// Contents of the largest file that is read, all of it one line without a blank.
std::string OneLineText() {
    std::string text = "[Inhalt]\n";
    text.append((std::size_t{16} << 20) - text.size() - 1, 'w');
    text += '\n';
    return text;
}

bool WriteHelpFile(const std::string& text) {
    std::FILE* file = std::fopen((g_root / "Hilfe_4.hlp").c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

void ShowAndPaint(QWidget* at, int topic) {
    platform::HelpShowPopup(at, topic);
    QCoreApplication::processEvents();
    if (QWidget* popup = platform::HelpPopupWindow())
        popup->repaint();
}

void ShowAndPaintContents() {
    platform::HelpShowContents();
    QCoreApplication::processEvents();
    if (QWidget* window = platform::HelpContentsWindow())
        if (auto* view = window->findChild<QAbstractScrollArea*>(QStringLiteral("helpText")))
            view->viewport()->repaint();
}

// Times `request` on a help file of that text, after a first request; with changedFile the file is
// written anew before every request.
template <typename Request>
void TimeRequests(benchmark::State& state, const std::string& text, bool changedFile, Request request) {
    if (!WriteHelpFile(text)) {
        state.SkipWithError("cannot write the help file");
        return;
    }
    platform::HelpSetFile(WString(g_root.string()) + "\\Hilfe_4.hlp");
    request();
    for (auto _ : state) {
        if (changedFile) {
            state.PauseTiming();
            // Another file in its place: the request cannot take the last reading.
            const bool written = WriteHelpFile(text);
            state.ResumeTiming();
            if (!written) {
                state.SkipWithError("cannot write the help file");
                break;
            }
        }
        request();
    }
    platform::HelpCloseWindows();
}

void BM_Popup(benchmark::State& state, int topic, bool changedFile) {
    platform::EnsureGuiApplication();
    QWidget form;
    form.setGeometry(100, 100, 400, 300);
    auto* control = new QWidget(&form);
    control->setGeometry(40, 60, 120, 24);
    form.show();
    TimeRequests(state, HelpText(), changedFile, [control, topic] { ShowAndPaint(control, topic); });
}

void BM_ContentsOfOneLineOf16MB(benchmark::State& state, bool changedFile) {
    platform::EnsureGuiApplication();
    TimeRequests(state, OneLineText(), changedFile, ShowAndPaintContents);
}

BENCHMARK_CAPTURE(BM_Popup, long_topic_repeated, 21, false)
    ->Name("popup/long_topic/repeated")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Popup, long_topic_changed_file, 21, true)
    ->Name("popup/long_topic/changed_file")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Popup, short_topic_repeated, 8, false)
    ->Name("popup/short_topic/repeated")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_ContentsOfOneLineOf16MB, repeated, false)
    ->Name("contents/one_line_of_16MB/repeated")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ContentsOfOneLineOf16MB, changed_file, true)
    ->Name("contents/one_line_of_16MB/changed_file")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::string pattern = (fs::temp_directory_path() / "bench-help-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make a folder for the help file\n");
        return 1;
    }
    g_root = pattern;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(g_root, ignored);
    return 0;
}
