#include "app/__Form1_Base.h"

#include "platform/forms/WApplication.h"

namespace {

const WEventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler<&__Form1_Base::Form1_Create>},
    {CloseEvent, WHandler<&__Form1_Base::Form1_Close>},
    {DestroyEvent, WHandler<&__Form1_Base::Form1_Destroy>},
    {NullEvent},
};

} // namespace

__Form1_Base::__Form1_Base() { AddEventHandlers(kFormEvents, this); }

__Form1_Base::~__Form1_Base() {
    RemoveEventHandlers(kFormEvents, this);
    if (IsCreated())
        Destroy();
}

bool __Form1_Base::Create(WWindow* parent) { return CreateFromResource(parent, "ID_Form1"); }

bool __Form1_Base::Form1_Create(WObject*, void*) {
    SetIcon(101);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("Form1");
    SetEventHandlers(true);
    SetTabOrder();
    Show(true);
    return false;
}

bool __Form1_Base::Form1_Close(WObject*, void*) {
    const bool destroyed = Destroy();
    WApplication* application = WApplication::GetApplication();
    if (destroyed && application != nullptr && application->GetMainWindow() == this)
        WApplication::Quit(application, 0);
    return true;
}

bool __Form1_Base::Form1_Destroy(WObject*, void*) {
    SetEventHandlers(false);
    DetachMenu();
    return false;
}

void __Form1_Base::SetEventHandlers(bool) {}

void __Form1_Base::SetTabOrder() {}
