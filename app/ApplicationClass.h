#pragma once

#include "platform/forms/WExeApplication.h"

// The program's application object. Its constructor attaches the handlers of StartEvent, RunEvent
// and EndEvent; a handler attached later is asked first, so each event first reaches its second one.
class ApplicationClass : public WExeApplication {
  public:
    ApplicationClass();
    ~ApplicationClass() override;

    bool StartApplication(WObject* source, void* eventData);
    bool InitStartResult(WObject* source, void* eventData);
    bool RunApplication(WObject* source, void* eventData);
    bool RunPassThrough(WObject* source, void* eventData);
    bool EndApplication(WObject* source, void* eventData);
    bool EndPassThrough(WObject* source, void* eventData);
};
