/*
 * A small RTF editor window. OpenFile and SaveFileAs run the shared file dialog and store its
 * choice in filePath, and SaveFile falls back to SaveFileAs when the document has no real name
 * yet. Every path goes through ProgramPath before the rich-text box loads or saves it. A failed
 * read shows a message only when the file exists but cannot be read; a failed save always shows
 * the shared save-failure message. The popup and toolbar clipboard entries all route to the menu
 * handlers.
 */
#include "windows/Form5.h"

#include "platform/base/DocumentFile.h"
#include "platform/base/FilePath.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WToolbarData.h"
#include "windows/WindowRules.h"

#include <optional>
#include <string>

namespace {

// A document whose file name equals this text counts as never saved, so SaveFile opens the Save As
// dialog instead of writing under that name.
constexpr const char* kUntitled = "unbenannt";

// The dialogs name files as the system does; the file layer takes them in program form.
WString ProgramPath(const WFilePath& chosen) {
    // The path is converted from its text form. The one result feeds both the rich-text box and
    // the failure check, so both see the same file.
    return platform::ProgramPathOf(chosen.GetPath().Std());
}

// A file that does not exist opens as an empty document; one that exists but cannot be read is
// worth a word.
bool ExistsButUnreadable(const WString& programPath) {
    const std::optional<std::string> native = platform::MapPath(programPath);
    // A path that cannot be mapped to a native one counts as not existing, so OpenFile shows no
    // message for it.
    if (!native)
        return false;
    // The read only serves to learn the kind of failure. Only Unreadable answers true, so a
    // missing file stays silent.
    platform::ReadFailure failure{};
    return !platform::ReadWholeFile(*native, &failure) && failure == platform::ReadFailure::Unreadable;
}

} // namespace

Form5::Form5() = default;
Form5::~Form5() = default;

void Form5::PlaceTextBox() {
    // The box gets a fixed position and size, then the keyboard focus; OnCreated runs this on each
    // creation of the window.
    Richtext_vorlage->Move(20, 50, 800, 600);
    Richtext_vorlage->SetFocus();
}

void Form5::TakeCaptionFromFile() {
    fileName = filePath.GetFileName();
    caption = fileName;
    SetText(caption);
}

void Form5::OpenFile() {
    if (filePath.IsEmpty())
        fileDialog->SetFileName(".\\*.rtf");
    // Cancelling leaves filePath unchanged, and the caption below is still rebuilt from that
    // unchanged path.
    if (fileDialog->PromptOpen()) {
        filePath = fileDialog->GetFileName();
        // The && runs the second check only when LoadFile failed; a failed load of a file that
        // does not exist gives no message.
        if (!Richtext_vorlage->LoadFile(ProgramPath(filePath)) && ExistsButUnreadable(ProgramPath(filePath)))
            WMessageBox::Message("Öffnen",
                                 "Die Datei " + filePath.GetPath() + " konnte nicht gelesen werden.",
                                 platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
    }
    TakeCaptionFromFile();
}

void Form5::SaveTo(const WFilePath& path) {
    // Each call converts the path afresh. A failed save only reports and leaves filePath as it is.
    if (!Richtext_vorlage->SaveFile(ProgramPath(path)))
        windowrules::ShowSaveFailure(ProgramPath(path));
}

void Form5::SaveFileAs() {
    if (filePath.IsEmpty())
        fileDialog->SetFileName(".\\*.rtf");
    if (fileDialog->PromptSave()) {
        // filePath takes the new name before the save, so even after a failed save the new name
        // stays the current file.
        filePath = fileDialog->GetFileName();
        SaveTo(filePath);
    }
    TakeCaptionFromFile();
}

void Form5::SaveFile() {
    fileName = filePath.GetFileName();
    // Example: a new document with an empty path, or one whose name is exactly the untitled name,
    // goes to Save As; any other name is written in place.
    if (filePath.IsEmpty() || fileName == kUntitled) {
        SaveFileAs();
        return;
    }
    SaveTo(filePath);
}

bool Form5::menu_schliessen_Click(WObject*, void*) {
    Close();
    // The handlers of this window return false after their action.
    return false;
}

bool Form5::menu_oeffnen_Click(WObject*, void*) {
    OpenFile();
    return false;
}

bool Form5::menu_speichern_Click(WObject*, void*) {
    SaveFile();
    return false;
}

bool Form5::menu_speichernUnter_Click(WObject*, void*) {
    SaveFileAs();
    return false;
}

bool Form5::menu_ausschneiden_Click(WObject*, void*) {
    Richtext_vorlage->Cut();
    return false;
}

bool Form5::menu_kopieren_Click(WObject*, void*) {
    Richtext_vorlage->Copy();
    return false;
}

bool Form5::menu_einfuegen_Click(WObject*, void*) {
    Richtext_vorlage->Paste();
    return false;
}

bool Form5::popup_ausschneiden_Click(WObject* source, void* eventData) {
    // The popup and toolbar entries pass source and event data straight to the menu handlers, so
    // each clipboard command has one implementation.
    return menu_ausschneiden_Click(source, eventData);
}
bool Form5::popup_kopieren_Click(WObject* source, void* eventData) {
    return menu_kopieren_Click(source, eventData);
}
bool Form5::popup_einfuegen_Click(WObject* source, void* eventData) {
    return menu_einfuegen_Click(source, eventData);
}
bool Form5::toolb_1_ausschneiden_Click(WObject* source, void* eventData) {
    return menu_ausschneiden_Click(source, eventData);
}
bool Form5::toolb_1_kopieren_Click(WObject* source, void* eventData) {
    return menu_kopieren_Click(source, eventData);
}
bool Form5::toolb_1_einfuegen_Click(WObject* source, void* eventData) {
    return menu_einfuegen_Click(source, eventData);
}
