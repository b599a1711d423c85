/*
 * Binds the text-box object to a QLineEdit and keeps one rule for its events: edits by the user
 * reach RaiseTextChange through the textChanged connection, while the program's own changes set
 * the text through SetTextQuietly, which makes that connection ignore the signal, and then raise
 * the UpdateEvent and ChangeEvent pair themselves. WString text is converted as UTF-8, and
 * selection positions are converted between code points and Qt's UTF-16 units. Operations that
 * change the box call EnsureWidget first, while reads use GetWidget and fall back when there is no
 * line edit.
 */
#include "WTextBox.h"

#include <QLineEdit>

namespace {

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

WString FromQt(const QString& text) {
    return WString(text.toStdString());
}

QLineEdit* Edit(QWidget* widget) {
    return qobject_cast<QLineEdit*>(widget);
}

} // namespace

bool WTextBox::Accepts(const QWidget* widget) const {
    return qobject_cast<const QLineEdit*>(widget) != nullptr;
}

void WTextBox::AttachWidget(QWidget* widget) {
    // The one place where a line edit's changes become events; the program's own changes are
    // raised by the operation that makes them.
    QObject::connect(Edit(widget), &QLineEdit::textChanged, Bridge(), [this] {
        // settingText_ is true only inside SetTextQuietly. QLineEdit emits textChanged only when
        // the text differs, so the program's setters raise the pair themselves, which gives
        // exactly one pair even when the text is unchanged.
        if (!settingText_)
            RaiseTextChange();
    });
}

void WTextBox::RaiseTextChange() {
    // The guard is taken before UpdateEvent because a handler of it may end this object, and
    // ChangeEvent must not be raised on a dead one.
    const WObjectGuard self = Guard();
    ProcessEvent(UpdateEvent);
    if (self.IsAlive())
        ProcessEvent(ChangeEvent);
}

void WTextBox::SetTextQuietly(const QString& text) {
    settingText_ = true;
    Edit(EnsureWidget())->setText(text);
    settingText_ = false;
}

WString WTextBox::GetText() const {
    QLineEdit* edit = Edit(GetWidget());
    return edit ? FromQt(edit->text()) : WControl::GetText();
}

void WTextBox::SetText(const WString& text) {
    // A box whose widget is not a line edit ignores the call and raises no events.
    if (Edit(EnsureWidget()) == nullptr)
        return;
    SetTextQuietly(ToQt(text));
    RaiseTextChange();
}

void WTextBox::Clear() {
    SetText(WString());
}

WString WTextBox::GetLine(int line) const {
    // Any line but 0, negative numbers included, gives an empty text.
    return line == 0 ? GetText() : WString();
}

int WTextBox::GetLineCount() const {
    return 1;
}

void WTextBox::AppendText(const WString& text, bool scroll) {
    QLineEdit* edit = Edit(EnsureWidget());
    if (edit == nullptr)
        return;
    // The whole new text replaces the old in one quiet step, so only the single pair below is
    // raised. end(false) moves the caret to the end without selecting, which brings the end into
    // view.
    SetTextQuietly(edit->text() + ToQt(text));
    if (scroll)
        edit->end(false);
    RaiseTextChange();
}

// A negative count means the end of the text. Each code point advances one unit, or two for a high
// surrogate with a unit after it, and counts past the end stop at text.size(). For "a😀b" (units a,
// high, low, b), 2 characters give position 3.
int WTextBox::ToQtPosition(const QString& text, int characters) {
    if (characters < 0)
        return static_cast<int>(text.size());
    int position = 0;
    for (int i = 0; i < characters && position < text.size(); ++i)
        position += (text[position].isHighSurrogate() && position + 1 < text.size()) ? 2 : 1;
    return position;
}

// This is the reverse walk, and a position between the two halves of a pair counts that whole
// pair. For "a😀b", both position 2 and position 3 give 2 characters.
int WTextBox::FromQtPosition(const QString& text, int position) {
    int characters = 0;
    for (int i = 0; i < position && i < text.size(); ++i, ++characters)
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            ++i;
    return characters;
}

void WTextBox::SetSelection(const WRange& range) {
    QLineEdit* edit = Edit(EnsureWidget());
    if (edit == nullptr)
        return;
    const QString text = edit->text();
    const int start = ToQtPosition(text, range.GetStart());
    const int end = ToQtPosition(text, range.GetEnd());
    // An end before the start gives a negative length, which QLineEdit selects backwards from
    // start. A negative end in the range means the end of the text.
    edit->setSelection(start, end - start);
}

WRange WTextBox::GetSelection() const {
    QLineEdit* edit = Edit(GetWidget());
    if (edit == nullptr) {
        // A box not built yet has its caret after its text, as setting a text leaves it.
        const int end = GetText().GetLength();
        return WRange(end, end);
    }
    const QString text = edit->text();
    if (!edit->hasSelectedText()) {
        // With nothing selected, both ends of the range are the caret.
        const int caret = FromQtPosition(text, edit->cursorPosition());
        return WRange(caret, caret);
    }
    return WRange(FromQtPosition(text, edit->selectionStart()), FromQtPosition(text, edit->selectionEnd()));
}

void WTextBox::Copy() {
    // The clipboard operations change the text with settingText_ false, so Cut and Paste raise
    // their events through the textChanged connection.
    if (QLineEdit* edit = Edit(EnsureWidget()))
        edit->copy();
}

void WTextBox::Cut() {
    if (QLineEdit* edit = Edit(EnsureWidget()))
        edit->cut();
}

void WTextBox::Paste() {
    if (QLineEdit* edit = Edit(EnsureWidget()))
        edit->paste();
}
