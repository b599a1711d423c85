#pragma once

#include "platform/forms/WModelessDialog.h"

// The generated base of the main window: it creates the window from "ID_Form1", builds and binds
// the controls in its create handler and deletes them in its destroy handler. Every control pointer
// is null while the window does not exist.
class __Form1_Base : public WModelessDialog {
public:
    __Form1_Base();
    ~__Form1_Base() override;

    using WModelessDialog::Create;
    // Creates the window from its dialog template; the main window has no parent.
    bool Create(WWindow* parent);

    bool Form1_Create(WObject* source, void* eventData);
    bool Form1_Close(WObject* source, void* eventData);
    bool Form1_Destroy(WObject* source, void* eventData);

protected:
    // Attaches (true) or detaches (false) the window's further form events and every control table.
    virtual void SetEventHandlers(bool attach);
    virtual void SetTabOrder();
};
