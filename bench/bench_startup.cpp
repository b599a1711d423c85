// Time from the program entry to the main window on screen, against a bare Qt top-level window
// built in the same run. Run with QT_QPA_PLATFORM=offscreen or on a display.
#include "app/Form1.h"
#include "app/Program.h"
#include "platform/forms/WApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void ProgramToMainWindowShown(benchmark::State& state) {
    platform::EnsureGuiApplication();
    for (auto _ : state) {
        Clock::time_point shown;
        // The first timer callback runs once the loop is up, i.e. after the window was shown.
        QTimer::singleShot(0, [&] {
            shown = Clock::now();
            if (QWidget* window = MainForm().GetWidget())
                window->close();
        });
        const Clock::time_point start = Clock::now();
        const int exitCode = RunProgram(nullptr, nullptr, nullptr, 0);
        if (exitCode != 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(ProgramToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond);

void BareQtWindowShown(benchmark::State& state) {
    platform::EnsureGuiApplication();
    for (auto _ : state) {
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
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        delete window;
    }
}
BENCHMARK(BareQtWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
