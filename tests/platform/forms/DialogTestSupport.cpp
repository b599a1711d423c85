#include "DialogTestSupport.h"

namespace dialogtest {

QApplication* EnsureApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return existing;
    static int argc = 1;
    static char name[] = "forms_tests";
    static char* argv[] = {name, nullptr};
    // Lives until the program ends; a static pointer keeps it reachable.
    static QApplication* application = new QApplication(argc, argv);
    return application;
}

} // namespace dialogtest
