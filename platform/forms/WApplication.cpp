#include "WApplication.h"

#include "IconCachingStyle.h"
#include "WHelp.h"
#include "WWindow.h"

#include <QApplication>
#include <QMetaObject>

namespace platform {

QApplication* EnsureGuiApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        existing->setQuitOnLastWindowClosed(false);
        return existing;
    }
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "stockturnier";
    static char* argv[] = {name, nullptr};
    static QApplication* application = nullptr;
    // Qt's own event dispatcher wakes the loop once per batch of posted events; the GLib one makes a
    // system call for each of them, some 500 while the main window is built.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    application = new QApplication(argc, argv);
    // Only the program's quit request ends the message loop, never the last window closing.
    application->setQuitOnLastWindowClosed(false);
    application->setStyle(new IconCachingStyle);
    return application;
}

} // namespace platform

namespace {

WApplication* theApplication = nullptr;

} // namespace

WApplication::WApplication() {
    theApplication = this;
}

WApplication::~WApplication() {
    if (theApplication == this)
        theApplication = nullptr;
}

WApplication* WApplication::GetApplication() {
    return theApplication;
}

void WApplication::Quit(WApplication*, int exitCode) {
    QCoreApplication* core = platform::EnsureGuiApplication();
    QMetaObject::invokeMethod(
        core, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void WApplication::SetHelpFile(const WString& path) {
    platform::HelpSetFile(path);
}

WString WApplication::GetHelpFile() const {
    return platform::HelpFile();
}

bool WApplication::ShowHelp(WWindow* window, unsigned command, unsigned long data, const WString& file,
                            WWindow*) {
    switch (command) {
    case HelpContents:
        if (!file.IsEmpty())
            platform::HelpSetFile(file);
        platform::HelpShowContents();
        return true;
    case HelpContext:
        if (!file.IsEmpty())
            platform::HelpSetFile(file);
        platform::HelpShowPopup(window ? window->GetWidget() : nullptr, static_cast<int>(data));
        return true;
    case HelpQuit:
        platform::HelpCloseWindows();
        return true;
    default:
        return false;
    }
}

int RunMessageLoop() {
    return platform::EnsureGuiApplication()->exec();
}
