#include "app/ApplicationClass.h"
#include "app/Form1.h"
#include "app/Program.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/Automation.h"
#include "platform/print/PrintThroughDialog.h"
#include "platform/print/WPrintDialog.h"
#include "tests/BaseDirectory.h"
#include "tests/app/MainWindowInput.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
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

// Starts the program in a fresh base directory with SIGXFSZ at its default, as a shell hands it
// over; once the program runs, limits the size of files, saves a new tournament through the
// window and prints a report into a PDF file, writes what was shown and written to stderr and
// ends the process.
[[noreturn]] void SaveAndPrintPastTheFileSizeLimit() {
    char folder[] = "/tmp/stockturnier-limit-XXXXXX";
    if (::mkdtemp(folder) == nullptr || ::chdir(folder) != 0)
        std::_Exit(2);
    const std::filesystem::path base(folder);
    testdirs::MakeBaseDirectory(base);
    if (std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR)
        std::_Exit(3);
    // The model takes the base directory as the program's start does.
    MainForm().model = engine::TournamentModel();
    platform::ScriptedAutomation script;
    script.messageAnswers = {platform::MessageAnswer::Ok, platform::MessageAnswer::Ok,
                             platform::MessageAnswer::No, platform::MessageAnswer::Ok};
    const std::string pdf = (base / "Herbst Endergebnis.pdf").string();
    script.printAnswers.push_back(platform::PrintTarget::Pdf(pdf));
    platform::EnsureGuiApplication();
    bool printed = true;
    QTimer::singleShot(0, [&] {
        // Far less than a tournament file or a PDF takes; lifted again for the report, which goes
        // into a file too.
        const rlimit limit{64, RLIM_INFINITY};
        Form1& form = MainForm();
        if (form.GetWidget() == nullptr || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            std::_Exit(4);
        form.textb_turniername->SetFocus();
        maininput::KeyIn(form.textb_turniername->GetWidget(), "Herbst");
        form.textb_anzMannsch->SetFocus();
        maininput::KeyIn(form.textb_anzMannsch->GetWidget(), "4");
        maininput::Click(form.checkb_V_R_n);
        maininput::Click(form.cb_ok_neuesTurnier);
        WPrintDialog dialog;
        dialog.SetOwner(form.GetWidget());
        printed = platform::PrintThroughDialog(dialog, [](WCanvas& canvas) {
            if (!canvas.StartDocument("Endergebnis"))
                return false;
            canvas.StartPage();
            canvas.DrawText(600, 1000, "Endergebnis");
            canvas.EndDocument();
            return true;
        });
        const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
        form.GetWidget()->close();
    });
    const int exitCode = RunProgram(nullptr, nullptr, nullptr, 0);
    std::string report = "exit " + std::to_string(exitCode) + "\n";
    for (const platform::ShownMessage& message : script.shownMessages)
        report += message.caption.Std() + ": " + message.text.Std() + "\n";
    report += std::string(printed ? "printed" : "not printed") + "\n";
    // Every file but the schedule templates: none written, no temporary left.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base))
        if (!entry.is_directory() && entry.path().parent_path() != base / "Modi")
            report += "file: " + entry.path().lexically_relative(base).string() + "\n";
    std::fputs(report.c_str(), stderr);
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
    std::_Exit(0);
}

TEST(ProgramStartDeathTest, PastTheFileSizeLimitASaveAndAPdfFailAndAreToldWhileTheProgramRuns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        SaveAndPrintPastTheFileSizeLimit(), testing::ExitedWithCode(0),
        "exit 0\n"
        "Speichern: Die Datei /tmp/stockturnier-limit-[^/]*/Turniere/Herbst\\.rtf konnte nicht "
        "gespeichert werden\\.\n"
        "Speichern: Die Datei /tmp/stockturnier-limit-[^/]*/zwischen konnte nicht gespeichert werden\\.\n"
        "Mannschaften: wollen Sie die Mannschaften eingeben\\?\n"
        "Drucken: Die PDF-Datei konnte nicht geschrieben werden\\.\n"
        "not printed\n$");
}

} // namespace
