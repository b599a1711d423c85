#include "app/Form1.h"

#include "platform/forms/WApplication.h"
#include "platform/forms/WMessageBox.h"

Form1::Form1() = default;
Form1::~Form1() = default;

bool Form1::Initialize() {
    if (!model.baseDirectory.IsEmpty())
        return true;
    platform::EnsureGuiApplication();
    WMessageBox::Message("Stockturnier",
                         "Das aktuelle Verzeichnis kann nicht gelesen werden. Das Programm wird beendet.",
                         platform::MessageIcon::Stop, platform::MessageButtons::Ok);
    return false;
}

// These report the event as not handled, so the class library's default applies.
bool Form1::Form1_GotFocus(WObject*, void*) {
    return false;
}
bool Form1::Form1_Help(WObject*, void*) {
    return false;
}
bool Form1::Form1_Hide(WObject*, void*) {
    return false;
}
// A button's command comes from the tool bar's command table, not from the bar's own click.
bool Form1::toolb_1_Click(WObject*, void*) {
    return false;
}
bool Form1::grid_hauptfenster_Click(WObject*, void*) {
    return false;
}
