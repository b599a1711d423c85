/*
 * Checks the order in which the application object runs its events and how it returns an exit
 * code. Run raises StartEvent, then RunEvent unless a start handler set the stop flag, then
 * EndEvent, and it returns the exit code left in the shared WApplicationEventData record.
 * TestApplication attaches its handlers in its constructor and logs each call, so the log shows
 * the order. Its public flags choose whether the start fails, whether Quit is posted during the
 * start, and whether RunEvent runs the message loop itself or leaves it to the library. Further
 * tests check that closing a window leaves the loop running, and that the global application
 * pointer follows the object's lifetime.
 */
#include "FormsTestSupport.h"

#include "platform/forms/WExeApplication.h"
#include "platform/forms/WForm.h"

#include <QWidget>

#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An application as the program writes one: pairs of handlers per event, attached in its
// constructor; the second of each pair is asked first.
class TestApplication : public WExeApplication {
  public:
    // Handler names in the order the handlers ran; the tests compare it with the expected event
    // sequence.
    std::vector<std::string> log;
    bool failStart = false;
    int quitCode = -99;    // posted during StartEvent when not -99
    bool runLoop = false;  // RunEvent runs the message loop itself
    bool handleRun = true; // RunEvent reports handled
    // A copy of the record as the first start handler found it, so a test can see whether Run
    // reset the stale values.
    WApplicationEventData seenAtStart;

    TestApplication() {
        AddEventHandler(StartEvent, this, WHandler<&TestApplication::StartApplication>);
        AddEventHandler(StartEvent, this, WHandler<&TestApplication::InitStartResult>);
        AddEventHandler(RunEvent, this, WHandler<&TestApplication::RunApplication>);
        AddEventHandler(EndEvent, this, WHandler<&TestApplication::EndApplication>);
    }

    // What an earlier run could have left in the record.
    void LeaveStaleRecord() { eventData_ = WApplicationEventData{9, true}; }

    // This runs first in StartEvent because it was attached second. It resets the record to exit
    // code 0 and no stop, and returns false so StartApplication still gets the event.
    bool InitStartResult(WObject*, void* data) {
        auto* record = static_cast<WApplicationEventData*>(data);
        seenAtStart = *record;
        log.emplace_back("InitStartResult");
        record->exitCode = 0;
        record->stop = false;
        return false;
    }
    // A Quit posted here, before any loop runs, is kept until the message loop starts and then
    // ends it with that code. With failStart, exit code -1 and the stop flag make Run skip
    // RunEvent.
    bool StartApplication(WObject*, void* data) {
        auto* record = static_cast<WApplicationEventData*>(data);
        log.emplace_back("StartApplication");
        if (quitCode != -99)
            WApplication::Quit(this, quitCode);
        if (failStart) {
            record->exitCode = -1;
            record->stop = true;
        }
        return true;
    }
    // With runLoop the loop's return value becomes the exit code. Returning false (handleRun off)
    // makes the library run the loop instead.
    bool RunApplication(WObject*, void* data) {
        log.emplace_back("RunApplication");
        if (runLoop)
            static_cast<WApplicationEventData*>(data)->exitCode = RunMessageLoop();
        return handleRun;
    }
    bool EndApplication(WObject*, void*) {
        log.emplace_back("EndApplication");
        return true;
    }
};

class ApplicationTest : public ::testing::Test {
  protected:
    // Every test calls formstest::App() before it builds a widget or runs a loop.
    void SetUp() override { formstest::App(); }
};

TEST_F(ApplicationTest, RunRaisesStartRunAndEndAndReturnsTheExitCode) {
    TestApplication app;
    app.LeaveStaleRecord(); // Run clears the record first
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.log, (std::vector<std::string>{"InitStartResult", "StartApplication", "RunApplication",
                                                 "EndApplication"}));
    // Zero and false show that Run cleared the stale record {9, true} before the first handler
    // read it.
    EXPECT_EQ(app.seenAtStart.exitCode, 0);
    EXPECT_FALSE(app.seenAtStart.stop);
}

TEST_F(ApplicationTest, TheStopFlagSkipsRunEventButNotEndEvent) {
    TestApplication app;
    app.failStart = true;
    // The stop flag removes RunApplication from the log, yet EndApplication still runs and the -1
    // set at start is returned.
    EXPECT_EQ(app.Run(), -1);
    EXPECT_EQ(app.log, (std::vector<std::string>{"InitStartResult", "StartApplication", "EndApplication"}));
}

TEST_F(ApplicationTest, QuitPostsTheExitCodeThatTheMessageLoopReturns) {
    TestApplication app;
    app.quitCode = 3;
    app.runLoop = true;
    // Quit(3) is posted during StartEvent, and the loop that RunApplication runs returns 3 into
    // the record.
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(app.log.back(), "EndApplication");
}

TEST_F(ApplicationTest, AnUnhandledRunEventRunsTheMessageLoopInTheLibrary) {
    TestApplication app;
    app.quitCode = 7;
    app.handleRun = false;
    // RunEvent goes unhandled, so the library runs the loop, which returns the 7 posted at start.
    EXPECT_EQ(app.Run(), 7);
}

TEST_F(ApplicationTest, ClosingTheLastWindowDoesNotEndTheLoop) {
    TestApplication app;
    app.runLoop = true;
    // A window that really closes, as the help window does; only Quit may end the loop.
    QWidget window(nullptr, Qt::Window);
    window.show();
    // At 0 ms the window closes; at 30 ms the test checks that it is gone and only then quits with
    // 5. A Run that returns 5 shows the closing did not end the loop.
    QTimer::singleShot(0, [&window] { window.close(); });
    QTimer::singleShot(30, [&app, &window] {
        EXPECT_FALSE(window.isVisible());
        WApplication::Quit(&app, 5);
    });
    EXPECT_EQ(app.Run(), 5);
}

TEST_F(ApplicationTest, TheLatestApplicationObjectIsTheGlobalOneWhileItLives) {
    // No application object exists before the block, and none is left after it.
    EXPECT_EQ(WApplication::GetApplication(), nullptr);
    {
        TestApplication app;
        EXPECT_EQ(WApplication::GetApplication(), &app);
        WForm main;
        EXPECT_EQ(app.GetMainWindow(), nullptr);
        app.SetMainWindow(&main);
        EXPECT_EQ(app.GetMainWindow(), &main);
        app.SetMainWindow(nullptr);
        EXPECT_EQ(app.GetMainWindow(), nullptr);
    }
    EXPECT_EQ(WApplication::GetApplication(), nullptr);
}

} // namespace
