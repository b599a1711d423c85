// Time from the program entry to the main window on screen, against a bare Qt top-level window
// built in the same run. Run with QT_QPA_PLATFORM=offscreen or on a display (xvfb-run works).
// ProgramAgainstBareWindow starts both in turn in every iteration, so that both meet the same
// machine load; its counter "ratio" is the program's time over the bare window's.
#include "app/Form1.h"
#include "app/Program.h"
#include "platform/forms/WApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Lets the window system finish with the last window (unmapping, freeing its buffers) before the
// next start is timed, so that no start pays for the one before it.
void Settle() {
    QTimer::singleShot(20, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Seconds from RunProgram's start to its loop running with the main window shown; nothing when
// the program did not start.
std::optional<double> TimeProgramStart() {
    Clock::time_point shown;
    // The first timer callback runs once the loop is up, i.e. after the window was shown.
    QTimer::singleShot(0, [&] {
        shown = Clock::now();
        if (QWidget* window = MainForm().GetWidget())
            window->close();
    });
    const Clock::time_point start = Clock::now();
    const int exitCode = RunProgram(nullptr, nullptr, nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
    if (exitCode != 0)
        return std::nullopt;
    return Seconds(start, shown);
}

double TimeBareWindow() {
    Clock::time_point shown;
    const Clock::time_point start = Clock::now();
    auto* window = new QWidget;
    window->setWindowTitle("Neues Turnier");
    window->resize(1000, 650);
    window->showMaximized();
    QTimer::singleShot(0, [&] {
        shown = Clock::now();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    delete window;
    Settle();
    return Seconds(start, shown);
}

void ProgramToMainWindowShown(benchmark::State& state) {
    platform::EnsureGuiApplication();
    for (auto _ : state) {
        const std::optional<double> seconds = TimeProgramStart();
        if (!seconds) {
            state.SkipWithError("the program did not start");
            break;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(ProgramToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond);

void BareQtWindowShown(benchmark::State& state) {
    platform::EnsureGuiApplication();
    for (auto _ : state)
        state.SetIterationTime(TimeBareWindow());
}
BENCHMARK(BareQtWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond);

void ProgramAgainstBareWindow(benchmark::State& state) {
    platform::EnsureGuiApplication();
    double program = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        const std::optional<double> seconds = TimeProgramStart();
        if (!seconds) {
            state.SkipWithError("the program did not start");
            return;
        }
        const double bareSeconds = TimeBareWindow();
        program += *seconds;
        bare += bareSeconds;
        state.SetIterationTime(*seconds + bareSeconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["program_ms"] = program * 1e3 / iterations;
    state.counters["bare_ms"] = bare * 1e3 / iterations;
    state.counters["ratio"] = bare > 0.0 ? program / bare : 0.0;
}
BENCHMARK(ProgramAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
