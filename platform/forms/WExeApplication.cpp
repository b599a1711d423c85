/*
 * Runs the start, run and end phases around the message loop, sharing one event record.
 */
#include "WExeApplication.h"

int WExeApplication::Run(void*, void*, const char*, int) {
    eventData_ = WApplicationEventData{};
    ProcessEvent(StartEvent, &eventData_);
    if (!eventData_.stop && !ProcessEvent(RunEvent, &eventData_))
        eventData_.exitCode = RunMessageLoop();
    ProcessEvent(EndEvent, &eventData_);
    return eventData_.exitCode;
}
