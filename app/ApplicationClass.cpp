/*
 * Runs the program's start, run and end phases as handlers on the application object: start
 * creates the main window and records a failed creation in the event's record, run keeps the
 * message loop's result as the exit code, and end releases the main window.
 */
#include "app/ApplicationClass.h"

#include "app/Program.h"

ApplicationClass::ApplicationClass() {
    AddEventHandler(StartEvent, this, WHandler<&ApplicationClass::StartApplication>);
    AddEventHandler(StartEvent, this, WHandler<&ApplicationClass::InitStartResult>);
    AddEventHandler(RunEvent, this, WHandler<&ApplicationClass::RunApplication>);
    AddEventHandler(RunEvent, this, WHandler<&ApplicationClass::RunPassThrough>);
    AddEventHandler(EndEvent, this, WHandler<&ApplicationClass::EndApplication>);
    AddEventHandler(EndEvent, this, WHandler<&ApplicationClass::EndPassThrough>);
}

ApplicationClass::~ApplicationClass() = default;

bool ApplicationClass::InitStartResult(WObject*, void* eventData) {
    auto* record = static_cast<WApplicationEventData*>(eventData);
    // Clears the record before StartApplication can mark a failure; returning false lets the event
    // go on to it.
    record->exitCode = 0;
    record->stop = false;
    return false;
}

bool ApplicationClass::StartApplication(WObject*, void* eventData) {
    CreateMainWindow();
    if (GetMainWindow() == nullptr) {
        auto* record = static_cast<WApplicationEventData*>(eventData);
        // A missing main window gives exit code -1 with stop set.
        record->exitCode = -1;
        record->stop = true;
    }
    return true;
}

bool ApplicationClass::RunApplication(WObject*, void* eventData) {
    static_cast<WApplicationEventData*>(eventData)->exitCode = RunMessageLoop();
    return true;
}

bool ApplicationClass::RunPassThrough(WObject*, void*) {
    return false;
}

bool ApplicationClass::EndApplication(WObject*, void*) {
    ReleaseMainWindow();
    return true;
}

bool ApplicationClass::EndPassThrough(WObject*, void*) {
    return false;
}
