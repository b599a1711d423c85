#include "app/ApplicationClass.h"
#include "app/Form1.h"
#include "app/Program.h"
#include "platform/forms/Automation.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Records the application events; attached after the program's own handlers, so it is asked first
// and passes every event on.
class EventRecorder : public WObject {
  public:
    std::vector<std::string> events;
    bool mainWindowShownAtRun = false;

    bool Start(WObject*, void*) { return Add("Start"); }
    bool Run(WObject*, void*) {
        mainWindowShownAtRun = MainForm().IsCreated() && MainForm().IsVisible();
        return Add("Run");
    }
    bool End(WObject*, void*) { return Add("End"); }

    void Attach() {
        TheApplication().AddEventHandler(StartEvent, this, WHandler<&EventRecorder::Start>);
        TheApplication().AddEventHandler(RunEvent, this, WHandler<&EventRecorder::Run>);
        TheApplication().AddEventHandler(EndEvent, this, WHandler<&EventRecorder::End>);
    }
    ~EventRecorder() override {
        TheApplication().RemoveEventHandler(StartEvent, this, WHandler<&EventRecorder::Start>);
        TheApplication().RemoveEventHandler(RunEvent, this, WHandler<&EventRecorder::Run>);
        TheApplication().RemoveEventHandler(EndEvent, this, WHandler<&EventRecorder::End>);
    }

  private:
    bool Add(const char* name) {
        events.emplace_back(name);
        return false;
    }
};

// Closes the main window through its close box once the message loop runs.
void CloseMainWindowWhenRunning(bool* sawMainWindow, bool* wasMaximized) {
    QTimer::singleShot(0, [=] {
        QWidget* window = MainForm().GetWidget();
        *sawMainWindow =
            window != nullptr && window->isVisible() && TheApplication().GetMainWindow() == &MainForm();
        *wasMaximized = window != nullptr && (window->windowState() & Qt::WindowMaximized);
        if (window != nullptr)
            window->close();
    });
}

TEST(ProgramLifeCycle, ClosingTheMainWindowByItsCloseBoxEndsTheProgramWithExitCodeZero) {
    EventRecorder recorder;
    recorder.Attach();
    bool sawMainWindow = false;
    bool wasMaximized = false;
    // The loop is only reached through Run; the timer needs the application to exist first.
    QApplication* app = platform::EnsureGuiApplication();
    ASSERT_NE(app, nullptr);
    CloseMainWindowWhenRunning(&sawMainWindow, &wasMaximized);

    const int exitCode = RunProgram(nullptr, nullptr, nullptr, 0);

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(sawMainWindow);
    EXPECT_TRUE(wasMaximized);
    EXPECT_TRUE(recorder.mainWindowShownAtRun);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Start", "Run", "End"}));
    EXPECT_FALSE(MainForm().IsCreated());
    EXPECT_EQ(TheApplication().GetMainWindow(), nullptr) << "EndEvent releases the main window";
}

TEST(ProgramLifeCycle, TheMainWindowCarriesItsCaptionNameAndIcon) {
    bool sawMainWindow = false;
    bool wasMaximized = false;
    QString caption;
    QString objectName;
    bool hasIcon = false;
    QTimer::singleShot(0, [&] {
        QWidget* window = MainForm().GetWidget();
        if (window != nullptr) {
            caption = window->windowTitle();
            hasIcon = !window->windowIcon().isNull();
        }
        objectName = QString::fromStdString(MainForm().GetName().Std());
    });
    CloseMainWindowWhenRunning(&sawMainWindow, &wasMaximized);

    EXPECT_EQ(RunProgram(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(caption, QString("Neues Turnier"));
    EXPECT_EQ(objectName, QString("Form1"));
    EXPECT_TRUE(hasIcon);
}

TEST(ProgramLifeCycle, TheModelOfTheMainWindowStartsAsANewProgramRunExpects) {
    // The main window object and its model exist before the program entry runs.
    const engine::TournamentModel& model = MainForm().model;
    EXPECT_EQ(model.byeOption, 1);
    EXPECT_EQ(model.teamCount, 0);
    EXPECT_FALSE(model.tournamentAborted);
    EXPECT_FALSE(model.baseDirectory.IsEmpty());
}

// Starts the program in a current directory that no longer exists, with the model taken as the
// program's start takes it, and writes what it saw to stderr; ends the process.
[[noreturn]] void StartInARemovedFolder() {
    char folder[] = "/tmp/stockturnier-removed-XXXXXX";
    if (::mkdtemp(folder) == nullptr || ::chdir(folder) != 0 || ::rmdir(folder) != 0)
        std::_Exit(2);
    MainForm().model = engine::TournamentModel();
    platform::ScriptedAutomation script;
    script.messageAnswers.push_back(platform::MessageAnswer::Ok);
    // A window that should not be there is closed again, so that the report is written.
    platform::EnsureGuiApplication();
    QTimer::singleShot(0, [] {
        if (QWidget* window = MainForm().GetWidget())
            window->close();
    });
    const int exitCode = RunProgram(nullptr, nullptr, nullptr, 0);
    std::string report =
        "exit " + std::to_string(exitCode) + ", base '" + MainForm().model.baseDirectory.Std() + "'";
    for (const platform::ShownMessage& message : script.shownMessages)
        report += ", " + message.caption.Std() + ": " + message.text.Std() +
                  (message.icon == platform::MessageIcon::Stop ? " (stop)" : " (other icon)");
    report += exitCode == 0 ? ", window created" : ", no window";
    std::fprintf(stderr, "%s\n", report.c_str());
    std::exit(0);
}

TEST(ProgramStartDeathTest, AnUnreadableCurrentDirectoryIsReportedAndNoWindowIsCreated) {
    // A fresh process, so that the start runs as it does for a user.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartInARemovedFolder(), testing::ExitedWithCode(0),
                "exit -1, base '', Stockturnier: Das aktuelle Verzeichnis kann nicht gelesen werden\\. "
                "Das Programm wird beendet\\. \\(stop\\), no window\n");
}

} // namespace
