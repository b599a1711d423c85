#pragma once

#include "platform/base/WString.h"

#include <cstddef>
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

struct CanvasEntry; // platform/canvas/RecordingCanvas.h

// Where a print job goes when a script answers the print dialog: a PDF file, the default printer,
// or a recording canvas that writes every call of the report into the given record. A test that
// drives the print dialog itself answers RealDialog: the real dialog then appears.
struct PrintTarget {
    PrintTarget() = default;
    PrintTarget(bool cancelled, std::string pdfPath, std::vector<CanvasEntry>* recording = nullptr)
        : cancelled(cancelled), pdfPath(std::move(pdfPath)), recording(recording) {}
    static PrintTarget Cancel() { return PrintTarget(true, {}); }
    static PrintTarget Pdf(std::string path) { return PrintTarget(false, std::move(path)); }
    static PrintTarget Recording(std::vector<CanvasEntry>& record) { return PrintTarget(false, {}, &record); }
    static PrintTarget RealDialog() {
        PrintTarget target;
        target.realDialog = true;
        return target;
    }

    bool cancelled = false;
    std::string pdfPath; // empty: the default printer, unless a recording is given
    std::vector<CanvasEntry>* recording = nullptr;
    bool realDialog = false;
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

// Where a script reports a dialog it had no answer for, answers left unused at its end and messages
// shown that nobody looked at. Test programs install one that fails the running test; without one
// the report goes to stderr and the process aborts, so no such mistake passes unnoticed.
using AutomationFailureHandler = void (*)(const std::string& report);
void SetAutomationFailureHandler(AutomationFailureHandler handler);

// The messages a script has seen, in order. Reading the record in any way (its size, an element, a
// walk over it) counts as having looked at every message in it so far; clear() forgets them.
class ShownMessageLog {
  public:
    std::size_t size() { return Seen().size(); }
    bool empty() { return Seen().empty(); }
    const ShownMessage& operator[](std::size_t index) { return Seen()[index]; }
    const ShownMessage& front() { return Seen().front(); }
    const ShownMessage& back() { return Seen().back(); }
    std::vector<ShownMessage>::const_iterator begin() { return Seen().begin(); }
    std::vector<ShownMessage>::const_iterator end() { return Seen().end(); }
    void clear() {
        messages_.clear();
        seen_ = 0;
    }

    void Record(const ShownMessage& message) { messages_.push_back(message); }
    // The messages recorded since the record was last read.
    std::vector<ShownMessage> Unseen() const {
        return {messages_.begin() + static_cast<std::ptrdiff_t>(seen_), messages_.end()};
    }

  private:
    const std::vector<ShownMessage>& Seen() {
        seen_ = messages_.size();
        return messages_;
    }
    std::vector<ShownMessage> messages_;
    std::size_t seen_ = 0;
};

// A ready-made script with queues of answers and a record of what was shown, in order. It is
// strict: a dialog with no queued answer is reported (and gets the answer that changes least:
// Cancel, No or Ok; Cancel for file and print dialogs), and so are, when the script ends, answers
// never used and messages never looked at.
class ScriptedAutomation : public AutomationScript {
  public:
    ScriptedAutomation() { SetAutomationScript(this); }
    ~ScriptedAutomation() override;
    ScriptedAutomation(const ScriptedAutomation&) = delete;
    ScriptedAutomation& operator=(const ScriptedAutomation&) = delete;

    std::vector<MessageAnswer> messageAnswers;           // taken from the front
    std::vector<std::optional<std::string>> fileAnswers; // taken from the front; nullopt: Cancel
    std::vector<PrintTarget> printAnswers;               // taken from the front

    ShownMessageLog shownMessages;
    std::vector<WString> shownFileDialogs;  // the initial paths
    std::vector<bool> shownFileDialogSaves; // parallel to shownFileDialogs: true for a save dialog
    int printDialogsShown = 0;

    MessageAnswer AnswerMessage(const ShownMessage& message) override;
    std::optional<std::string> AnswerFileDialog(const WString& initialPath, bool save) override;
    PrintTarget AnswerPrintDialog() override;
};

} // namespace platform
