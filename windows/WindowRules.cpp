/*
 * Helpers shared by the windows: the help file path, context help over several controls, a length
 * warning for text boxes, the save-failure message and the file-dialog setup. None of them keeps
 * state; each works only on what is passed in.
 */
#include "windows/WindowRules.h"

#include "platform/base/FilePath.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WHelp.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WTextBox.h"
#include "platform/forms/WWindow.h"

#include <optional>
#include <string>

namespace windowrules {

WString HelpFilePath(const WString& baseDirectory) {
    // Example: the base directory D:\Turnier gives D:\Turnier\Hilfe_4.hlp.
    return baseDirectory + "\\Hilfe_4.hlp";
}

void UseHelpFileOf(const WString& baseDirectory) {
    // Without an application object (a window used on its own) the help layer still takes the file.
    if (WApplication* application = WApplication::GetApplication())
        application->SetHelpFile(HelpFilePath(baseDirectory));
    else
        platform::HelpSetFile(HelpFilePath(baseDirectory));
}

void ShowContextHelp(const WWindow& window, const WString& baseDirectory, int contextId,
                     std::initializer_list<WWindow*> controls) {
    UseHelpFileOf(baseDirectory);
    // One guard serves the whole loop. It is taken before any help request that might delete the
    // window.
    const WObjectGuard self = window.Guard();
    for (WWindow* control : controls) {
        // The guard first: a deleted window may not be asked anything.
        if (!self.IsAlive() || !window.IsCreated())
            return;
        if (control == nullptr)
            continue;
        control->SetHelpContextID(contextId);
        control->InvokeHelp();
    }
}

void CheckLength(WTextBox* box, int limit, const char* caption, const char* text) {
    // A null box is skipped. Example: with a limit of 30, 31 characters warn and 30 do not.
    if (box == nullptr || box->GetText().GetLength() <= limit)
        return;
    WMessageBox::Message(caption, text, platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
    box->SetFocus();
}

void ShowSaveFailure(const WString& programPath) {
    const std::optional<std::string> native = platform::MapPath(programPath);
    // When the path cannot be mapped, the message shows the program path itself.
    const WString shown = native ? WString(*native) : programPath;
    WMessageBox::Message("Speichern", "Die Datei " + shown + " konnte nicht gespeichert werden.",
                         platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
}

void SetUpFileDialog(WFileDialog& dialog, const WWindow& owner, unsigned flags) {
    dialog.SetOwner(owner.GetWidget());
    dialog.SetFlags(flags);
    // The starting folder is set to the root of drive C, whatever the owner.
    dialog.SetInitialDirectory("C:\\");
}

} // namespace windowrules
