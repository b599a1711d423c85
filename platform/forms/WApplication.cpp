#include "WApplication.h"

#include "IconCachingStyle.h"
#include "WHelp.h"
#include "WWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaObject>
#include <QTranslator>

#include <clocale>

namespace platform {

namespace {

// Qt's own texts (file and print dialogs, context menus, standard buttons) in German, and German
// dates and numbers in its dialogs, whatever language the desktop runs in.
void SpeakGerman(QApplication* application) {
    const QString name = QStringLiteral("qtbaseGerman");
    if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr)
        return;
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    if (translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application->installTranslator(translator);
    else
        delete translator;
}

} // namespace

QApplication* EnsureGuiApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        existing->setQuitOnLastWindowClosed(false);
        SpeakGerman(existing);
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
    // Qt's dialogs format dates and sizes by the system locale, which it reads from these
    // variables; LC_ALL would win over them, so its value keeps only the character set.
    if (qEnvironmentVariableIsSet("LC_ALL")) {
        if (!qEnvironmentVariableIsSet("LC_CTYPE"))
            qputenv("LC_CTYPE", qgetenv("LC_ALL"));
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "de_DE.UTF-8");
    qputenv("LC_NUMERIC", "de_DE.UTF-8");
    application = new QApplication(argc, argv);
    // QApplication hands the locale to the C library too; its number formatting stays the one
    // the files are written in (a decimal point), on a German desktop as well.
    std::setlocale(LC_NUMERIC, "C");
    // Only the program's quit request ends the message loop, never the last window closing.
    application->setQuitOnLastWindowClosed(false);
    application->setStyle(new IconCachingStyle);
    SpeakGerman(application);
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

bool WApplication::ShowHelp(WWindow* window, unsigned command, unsigned long data, const WString& file,
                            WWindow*) {
    switch (command) {
    case HelpContents:
        if (!file.IsEmpty())
            platform::HelpSetFile(file);
        platform::HelpShowContents(window != nullptr ? window->GetWidget() : nullptr);
        return true;
    case HelpContext:
        if (!file.IsEmpty())
            platform::HelpSetFile(file);
        platform::HelpShowPopup(window ? window->EnsureWidget() : nullptr, static_cast<int>(data));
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
