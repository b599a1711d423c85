/*
 * Checks that when the main form cannot be created, RunProgram returns -1, raises the start and
 * end events but not the run event, leaves no main window, and shows no top-level widget. A
 * recorder subscribes to the application's three events and logs their names in the order they
 * arrive.
 */
#include "app/ApplicationClass.h"
#include "app/Form1.h"
#include "app/Program.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EventRecorder : public WObject {
  public:
    std::vector<std::string> events;
    bool Start(WObject*, void*) { return Add("Start"); }
    bool Run(WObject*, void*) { return Add("Run"); }
    bool End(WObject*, void*) { return Add("End"); }

  private:
    bool Add(const char* name) {
        events.emplace_back(name);
        return false;
    }
};

// This program is linked without the dialog templates, so "ID_Form1" cannot become a window.
TEST(ProgramStart, WithoutItsMainWindowTheProgramReturnsMinusOneAndRunsNoLoop) {
    EventRecorder recorder;
    TheApplication().AddEventHandler(StartEvent, &recorder, WHandler<&EventRecorder::Start>);
    TheApplication().AddEventHandler(RunEvent, &recorder, WHandler<&EventRecorder::Run>);
    TheApplication().AddEventHandler(EndEvent, &recorder, WHandler<&EventRecorder::End>);

    const int exitCode = RunProgram(nullptr, nullptr, nullptr, 0);

    EXPECT_EQ(exitCode, -1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Start", "End"}));
    EXPECT_FALSE(MainForm().IsCreated());
    EXPECT_EQ(TheApplication().GetMainWindow(), nullptr);
    int shown = 0;
    // qApp is null if no QApplication was constructed, and then the visible-widget count stays
    // zero.
    if (QApplication* app = qApp)
        for (QWidget* widget : app->topLevelWidgets())
            shown += widget->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 0);
}

} // namespace
