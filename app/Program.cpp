#include "app/Program.h"

#include "app/ApplicationClass.h"
#include "app/Form1.h"

#include <csignal>

namespace {

// One translation unit, so the application object is built before the main window object and
// destroyed after it.
ApplicationClass application;
Form1 mainForm;

} // namespace

ApplicationClass& TheApplication() {
    return application;
}
Form1& MainForm() {
    return mainForm;
}

int RunProgram(void* instance, void* previousInstance, const char* commandLine, int showState) {
    // A write past the file size limit then fails with EFBIG, which a save and a PDF report,
    // instead of ending the program with SIGXFSZ and everything that was not saved.
    std::signal(SIGXFSZ, SIG_IGN);
    return application.Run(instance, previousInstance, commandLine, showState);
}

Form1* CreateMainWindow() {
    // Set before the window exists, so that its create and close handlers know it as the main window.
    application.SetMainWindow(&mainForm);
    if (!mainForm.Initialize() || !mainForm.Create(nullptr)) {
        application.SetMainWindow(nullptr);
        return nullptr;
    }
    return &mainForm;
}

void ReleaseMainWindow() {
    application.SetMainWindow(nullptr);
}
