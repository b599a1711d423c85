#include "Automation.h"

namespace platform {

namespace {

AutomationScript* installedScript = nullptr;

template <typename T>
T TakeFront(std::vector<T>& queue) {
    T value = std::move(queue.front());
    queue.erase(queue.begin());
    return value;
}

} // namespace

void SetAutomationScript(AutomationScript* script) { installedScript = script; }

AutomationScript* GetAutomationScript() { return installedScript; }

// With no queued answer a box takes its affirmative button: Ok for OK and OK/Cancel boxes, Yes for
// Yes/No and Yes/No/Cancel boxes. A queued answer is returned as given, even one the box does not
// offer, so a test sees its own mistake in the program's reaction rather than a silent correction.
MessageAnswer ScriptedAutomation::AnswerMessage(const ShownMessage& message) {
    shownMessages.push_back(message);
    if (!messageAnswers.empty())
        return TakeFront(messageAnswers);
    switch (message.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        break;
    }
    return MessageAnswer::Ok;
}

std::optional<std::string> ScriptedAutomation::AnswerFileDialog(const WString& initialPath, bool save) {
    shownFileDialogs.push_back(initialPath);
    shownFileDialogSaves.push_back(save);
    if (fileAnswers.empty())
        return std::nullopt;
    return TakeFront(fileAnswers);
}

PrintTarget ScriptedAutomation::AnswerPrintDialog() {
    ++printDialogsShown;
    if (printAnswers.empty())
        return PrintTarget::Cancel();
    return TakeFront(printAnswers);
}

} // namespace platform
