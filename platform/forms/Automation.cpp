/*
 * Routes every message, file and print dialog to one installed script and its mistakes to one
 * failure handler. ScriptedAutomation installs itself when built and uninstalls itself when
 * destroyed. It answers each dialog from the front of a queue and records what was shown. An
 * unanswered dialog is reported and still given a fallback, so the program runs on under a
 * handler.
 */
#include "Automation.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Not owned; with no handler, reports abort.
AutomationScript* installedScript = nullptr;
AutomationFailureHandler failureHandler = nullptr;

// Callers check that the queue is not empty, since front() on an empty vector is undefined.
template <typename T> T TakeFront(std::vector<T>& queue) {
    T value = std::move(queue.front());
    queue.erase(queue.begin());
    return value;
}

void ReportFailure(const std::string& report) {
    if (failureHandler != nullptr) {
        failureHandler(report);
        return;
    }
    std::fprintf(stderr, "automation script: %s\n", report.c_str());
    std::abort();
}

// Caption "Save" and text "Quit?" give "Save" / "Quit?" in quotes.
std::string Describe(const ShownMessage& message) {
    return "\"" + message.caption.Std() + "\" / \"" + message.text.Std() + "\"";
}

// The answer that changes least when a test forgot to queue one.
MessageAnswer MildestAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

} // namespace

void SetAutomationScript(AutomationScript* script) {
    installedScript = script;
}

AutomationScript* GetAutomationScript() {
    return installedScript;
}

void SetAutomationFailureHandler(AutomationFailureHandler handler) {
    failureHandler = handler;
}

// Uninstalls only itself, so a script installed since stays in place. Under a handler every
// leftover is reported; without one the first report aborts.
ScriptedAutomation::~ScriptedAutomation() {
    if (GetAutomationScript() == this)
        SetAutomationScript(nullptr);
    if (!messageAnswers.empty())
        ReportFailure(std::to_string(messageAnswers.size()) + " queued message answer(s) never used");
    if (!fileAnswers.empty())
        ReportFailure(std::to_string(fileAnswers.size()) + " queued file dialog answer(s) never used");
    if (!printAnswers.empty())
        ReportFailure(std::to_string(printAnswers.size()) + " queued print dialog answer(s) never used");
    for (const ShownMessage& message : shownMessages.Unseen())
        ReportFailure("message shown but never checked: " + Describe(message));
}

// A queued answer is returned as given, even one the box does not offer, so a test sees its own
// mistake in the program's reaction rather than a silent correction.
MessageAnswer ScriptedAutomation::AnswerMessage(const ShownMessage& message) {
    // Recorded first, so an unanswered box still appears in the log.
    shownMessages.Record(message);
    if (!messageAnswers.empty())
        return TakeFront(messageAnswers);
    ReportFailure("message box without a queued answer: " + Describe(message));
    return MildestAnswer(message.buttons);
}

std::optional<std::string> ScriptedAutomation::AnswerFileDialog(const WString& initialPath, bool save) {
    // Pushed together to keep both vectors parallel.
    shownFileDialogs.push_back(initialPath);
    shownFileDialogSaves.push_back(save);
    if (!fileAnswers.empty())
        return TakeFront(fileAnswers);
    ReportFailure(std::string(save ? "save" : "open") + " file dialog without a queued answer: \"" +
                  initialPath.Std() + "\"");
    return std::nullopt;
}

PrintTarget ScriptedAutomation::AnswerPrintDialog() {
    // Counted even when no answer is queued.
    ++printDialogsShown;
    if (!printAnswers.empty())
        return TakeFront(printAnswers);
    ReportFailure("print dialog without a queued answer");
    return PrintTarget::Cancel();
}

} // namespace platform
