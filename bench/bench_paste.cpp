// A long paste into each header box of the main window, as a user makes it: 700,000 characters on
// the clipboard, Ctrl+V in the box, then "Mannschaften > eingeben", whose name check reads the name
// box. The name box holds such a paste throughout, as the date box's does in the other runs. Run
// with QT_QPA_PLATFORM=offscreen or on a display (xvfb-run works). Each iteration's time is the
// paste and the command with the repaints they cause; paste_ms and check_ms split it.
#include "app/Form1.h"
#include "app/Program.h"
#include "platform/forms/Automation.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

struct HeaderBox {
    WTextBox* __Form1_Base::*box;
    bool lengthChecked;
};

constexpr std::array<HeaderBox, 5> kBoxes{{
    {&__Form1_Base::textb_ausrichter, true},
    {&__Form1_Base::textb_turniername, true},
    {&__Form1_Base::textb_datum, false},
    {&__Form1_Base::textb_wettkampfleiter, true},
    {&__Form1_Base::textb_schiri, true},
}};

// Every message is answered OK and counted; the run fails when another count came.
class Answers {
  public:
    void Expect(std::size_t count) { script_.messageAnswers.assign(count, platform::MessageAnswer::Ok); }
    bool AllUsed() {
        const bool used = script_.messageAnswers.empty();
        script_.messageAnswers.clear();
        script_.shownMessages.clear();
        return used;
    }

  private:
    platform::ScriptedAutomation script_;
};

// Ctrl+V in the box and everything the program does about it, repaints included.
void PasteInto(WTextBox* box) {
    box->SetFocus();
    QTest::keyClick(box->GetWidget(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

void PasteIntoHeaderBox(benchmark::State& state) {
    platform::EnsureGuiApplication();
    Form1* form = CreateMainWindow();
    if (form == nullptr) {
        state.SkipWithError("the main window was not created");
        return;
    }
    const HeaderBox& header = kBoxes[static_cast<std::size_t>(state.range(0))];
    WTextBox* box = form->*header.box;
    QApplication::clipboard()->setText(QString("Wintercup/").repeated(70000));
    Answers answers;
    answers.Expect(1);
    PasteInto(form->textb_turniername);
    double paste = 0.0;
    double check = 0.0;
    bool expected = answers.AllUsed();
    for (auto _ : state) {
        if (!expected)
            break;
        box->SetText(WString());
        answers.Expect(header.lengthChecked ? 1 : 0);
        const Clock::time_point start = Clock::now();
        PasteInto(box);
        const Clock::time_point pasted = Clock::now();
        expected = answers.AllUsed();
        // The name holds a '/', which no file name may: the check refuses it with one warning.
        answers.Expect(1);
        const Clock::time_point checkStart = Clock::now();
        form->menu_mannschaftenEingebenUndAendern->GetAction()->trigger();
        QCoreApplication::processEvents();
        const Clock::time_point checked = Clock::now();
        expected = expected && answers.AllUsed();
        paste += Seconds(start, pasted);
        check += Seconds(checkStart, checked);
        state.SetIterationTime(Seconds(start, pasted) + Seconds(checkStart, checked));
    }
    if (!expected)
        state.SkipWithError("another count of messages than expected");
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["paste_ms"] = paste * 1e3 / iterations;
    state.counters["check_ms"] = check * 1e3 / iterations;
    state.counters["characters"] = box->GetText().GetLength();
    form->Destroy();
    ReleaseMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(PasteIntoHeaderBox)
    ->ArgName("box")
    ->DenseRange(0, static_cast<int>(kBoxes.size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
