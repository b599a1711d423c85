#pragma once

#include "WApplication.h"

// The application of a program: Run raises StartEvent, RunEvent and EndEvent.
class WExeApplication : public WApplication {
  public:
    WExeApplication() = default;

    // Clears the event record, raises StartEvent, then RunEvent unless a StartEvent handler set the
    // stop flag, then EndEvent, and returns the record's exit code. When no RunEvent handler takes
    // the event, the library runs the message loop itself and keeps its code. The arguments stand
    // for the Windows entry point's and are not used.
    int Run(void* instance = nullptr, void* previousInstance = nullptr, const char* commandLine = nullptr,
            int showState = 0);
};
