#pragma once

#include "platform/base/WString.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Buttons and icons of a message box.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Exclamation, Question, Stop };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct ShownMessage {
    WString caption;
    WString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

struct CanvasEntry; // platform/print/RecordingCanvas.h

// Where a print job goes when a script answers the print dialog: a PDF file, the default printer,
// or a recording canvas that writes every call of the report into the given record.
struct PrintTarget {
    PrintTarget() = default;
    PrintTarget(bool cancelled, std::string pdfPath, std::vector<CanvasEntry>* recording = nullptr)
        : cancelled(cancelled), pdfPath(std::move(pdfPath)), recording(recording) {}
    static PrintTarget Cancel() { return PrintTarget(true, {}); }
    static PrintTarget Pdf(std::string path) { return PrintTarget(false, std::move(path)); }
    static PrintTarget Recording(std::vector<CanvasEntry>& record) { return PrintTarget(false, {}, &record); }

    bool cancelled = false;
    std::string pdfPath; // empty: the default printer, unless a recording is given
    std::vector<CanvasEntry>* recording = nullptr;
};

// The one automation seam. A test installs a script; every message box, file dialog and print dialog
// then asks it instead of showing a real dialog. Without a script the real dialogs appear.
class AutomationScript {
public:
    virtual ~AutomationScript() = default;
    // Called instead of showing the box; the message is recorded before.
    virtual MessageAnswer AnswerMessage(const ShownMessage& message) = 0;
    // Returns the chosen native path, or nothing for Cancel. `initialPath` is the preset file name
    // in program form; `save` tells a save dialog from an open dialog.
    virtual std::optional<std::string> AnswerFileDialog(const WString& initialPath, bool save) = 0;
    virtual PrintTarget AnswerPrintDialog() = 0;
};

// Installs a script (nullptr removes it). Not owned.
void SetAutomationScript(AutomationScript* script);
AutomationScript* GetAutomationScript();

// A ready-made script with queues of answers and a record of what was shown, in order.
class ScriptedAutomation : public AutomationScript {
public:
    ScriptedAutomation() { SetAutomationScript(this); }
    ~ScriptedAutomation() override {
        if (GetAutomationScript() == this)
            SetAutomationScript(nullptr);
    }

    std::vector<MessageAnswer> messageAnswers;             // taken from the front; empty: Ok / Yes
    std::vector<std::optional<std::string>> fileAnswers;   // taken from the front; empty: Cancel
    std::vector<PrintTarget> printAnswers;                 // taken from the front; empty: cancelled

    std::vector<ShownMessage> shownMessages;
    std::vector<WString> shownFileDialogs; // the initial paths
    std::vector<bool> shownFileDialogSaves; // parallel to shownFileDialogs: true for a save dialog
    int printDialogsShown = 0;

    MessageAnswer AnswerMessage(const ShownMessage& message) override;
    std::optional<std::string> AnswerFileDialog(const WString& initialPath, bool save) override;
    PrintTarget AnswerPrintDialog() override;
};

} // namespace platform
