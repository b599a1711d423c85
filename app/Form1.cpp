#include "app/Form1.h"

#include "platform/forms/WApplication.h"
#include "platform/forms/WMessageBox.h"

// A click on tool-bar button 100 + n runs the handler of its command on the main window.
const WToolbarCommand Form1::toolbarEventTable[] = {
    {ClickEvent, WHandler<&Form1::toolb_1_neuesTurnier_Click>, 100},
    {ClickEvent, WHandler<&Form1::toolb_1_turnierOeffnen_Click>, 101},
    {ClickEvent, WHandler<&Form1::toolb_1_speichern_Click>, 102},
    {ClickEvent, WHandler<&Form1::toolb_1_beenden_Click>, 103},
    {NullEvent},
};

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
// A button's command comes from the command table above, not from the bar's own click.
bool Form1::toolb_1_Click(WObject*, void*) {
    return false;
}
bool Form1::grid_hauptfenster_Click(WObject*, void*) {
    return false;
}
