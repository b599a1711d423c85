#include "WMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdarg>
#include <cstdio>
#include <vector>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    const char* text;
    MessageAnswer answer;
};

std::vector<ButtonChoice> ButtonsOf(MessageButtons buttons) {
    // The mnemonics let J, N and A answer without Alt: the box takes a plain letter for its button.
    const ButtonChoice ok{QMessageBox::Ok, "OK", MessageAnswer::Ok};
    const ButtonChoice cancel{QMessageBox::Cancel, "&Abbrechen", MessageAnswer::Cancel};
    const ButtonChoice yes{QMessageBox::Yes, "&Ja", MessageAnswer::Yes};
    const ButtonChoice no{QMessageBox::No, "&Nein", MessageAnswer::No};
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {ok, cancel};
    case MessageButtons::YesNo:
        return {yes, no};
    case MessageButtons::YesNoCancel:
        return {yes, no, cancel};
    case MessageButtons::Ok:
        break;
    }
    return {ok};
}

MessageAnswer ShowBox(const platform::ShownMessage& message) {
    QMessageBox box(ToQtIcon(message.icon), QString::fromStdString(message.caption.Std()),
                    QString::fromStdString(message.text.Std()), QMessageBox::NoButton, nullptr);
    // A text such as "<b>" or "%s" must appear exactly as the program wrote it.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const std::vector<ButtonChoice> choices = ButtonsOf(message.buttons);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button)->setText(QString::fromUtf8(choice.text));
    box.setDefaultButton(choices.front().button);
    // Escape answers "Abbrechen" where there is one, else "Nein", else the only button.
    const MessageAnswer escape =
        choices.size() == 1
            ? choices.front().answer
            : (message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel);
    for (const ButtonChoice& choice : choices)
        if (choice.answer == escape)
            box.setEscapeButton(choice.button);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonChoice& choice : choices)
        if (choice.button == pressed)
            return choice.answer;
    // Only reachable if the box closed without any button, which Qt does not do for these sets.
    return choices.size() == 1 ? choices.front().answer : MessageAnswer::Cancel;
}

MessageAnswer Ask(const WString& caption, const WString& text, MessageIcon icon, MessageButtons buttons) {
    const platform::ShownMessage message{caption, text, icon, buttons};
    if (platform::AutomationScript* script = platform::GetAutomationScript())
        return script->AnswerMessage(message);
    return ShowBox(message);
}

} // namespace

MessageAnswer WMessageBox::Message(const WString& caption, const WString& text, MessageIcon icon,
                                   MessageButtons buttons) {
    return Ask(caption, text, icon, buttons);
}

MessageAnswer WMessageBox::Info(const WString& caption, const WString& text) {
    return Ask(caption, text, MessageIcon::Information, MessageButtons::Ok);
}

MessageAnswer WMessageBox::FormattedMessage(const WString& caption, MessageIcon icon, MessageButtons buttons,
                                            const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return Ask(caption, WString(std::move(text)), icon, buttons);
}
