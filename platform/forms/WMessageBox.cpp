#include "WMessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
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

// The window manager sets the caption in the title bar beside its icon and buttons, mostly in bold;
// Qt sizes a box by its text and leaves too little room for that, so a short text under a longer
// caption would get the caption cut. The box leaves room for the caption in the desktop's title-bar
// font made bold and, since most bars centre it, for three buttons on either side of it, each taken
// as two lines of that font.
void MakeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    // Qt keeps the desktop theme's title-bar font under this class name.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(box.windowTitle()) + 2 * 3 * 2 * metrics.height();
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width());
    const QMargins margins = box.contentsMargins() + grid->contentsMargins();
    grid->addItem(new QSpacerItem(std::max(0, width - margins.left() - margins.right()), 0,
                                  QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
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
    MakeRoomForCaption(box);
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
