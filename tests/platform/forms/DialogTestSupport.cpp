#include "DialogTestSupport.h"

#include "platform/forms/WApplication.h"

namespace dialogtest {

// The program's own application object, so the dialogs run on the program's event dispatcher.
QApplication* EnsureApplication() {
    return platform::EnsureGuiApplication();
}

} // namespace dialogtest
