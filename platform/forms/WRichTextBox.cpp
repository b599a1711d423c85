/*
 * Runs a plain-text box on a QTextEdit, with line, selection, clipboard and file access. GetText
 * and GetSelection read the widget only if it exists, and the line and document readers go through
 * ShownDocument. The methods that change text or the clipboard build the widget with EnsureWidget
 * first. Text taken from the selection carries both plain text and an HTML flavour naming the
 * box's font. Files are read and written as plain text or RTF through the platform document
 * helpers.
 */
#include "WRichTextBox.h"

#include "DialogBuilder.h"
#include "platform/base/DocumentFile.h"
#include "platform/base/FilePath.h"
#include "platform/base/Rtf.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>
#include <string>
#include <vector>

namespace {

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

WString FromQt(const QString& text) {
    return WString(text.toStdString());
}

QTextEdit* Edit(QWidget* widget) {
    return qobject_cast<QTextEdit*>(widget);
}

QString JoinParagraphs(const platform::Document& document) {
    return QString::fromStdString(document.PlainText());
}

// A word processor pastes the rich flavour: it names the box's font, its stand-in and the generic family,
// and keeps every blank and line break in a preformatted block without margins.
QString RichFlavour(const QString& text, const platform::FontDescription& font) {
    const std::string standIn = font.SubstituteFace();
    QString families = QStringLiteral("'%1'").arg(QString::fromStdString(font.faceName));
    if (standIn != font.faceName)
        families += QStringLiteral(",'%1'").arg(QString::fromStdString(standIn));
    families += standIn == "Liberation Mono" ? QStringLiteral(",monospace") : QStringLiteral(",sans-serif");
    // HTML readers drop the line break right after <pre>, so a text that starts with one keeps it.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                          "<body style=\"margin:0\"><pre style=\"font-family:%1;font-size:%2pt;"
                          "white-space:pre;margin:0\">\n%3</pre></body></html>")
        .arg(families)
        .arg(font.points)
        .arg(text.toHtmlEscaped());
}

// The paragraphs a box shows; a box not built yet shows those of its template text.
class ShownDocument {
  public:
    // When the box is not created, document_ stays null and the callers return their empty result.
    // A pointer to own_ is valid only while this object lives.
    explicit ShownDocument(const WRichTextBox& box) {
        if (const QTextEdit* edit = Edit(box.GetWidget())) {
            document_ = edit->document();
        } else if (box.IsCreated()) {
            document_ = &own_.emplace();
            // GetText falls back to the stored text when there is no widget, and setPlainText
            // splits that text into blocks at its line breaks.
            own_->setPlainText(ToQt(box.GetText()));
        }
    }
    const QTextDocument* operator->() const { return document_; }
    explicit operator bool() const { return document_ != nullptr; }

  private:
    std::optional<QTextDocument> own_;
    const QTextDocument* document_ = nullptr;
};

} // namespace

bool WRichTextBox::Accepts(const QWidget* widget) const {
    return qobject_cast<const QTextEdit*>(widget) != nullptr;
}

void WRichTextBox::AttachWidget(QWidget* widget) {
    // The document reports every change, the program's own included.
    QObject::connect(Edit(widget), &QTextEdit::textChanged, Bridge(), [this] { RaiseTextChange(); });
    // One flavour set for every way the selection leaves the box.
    if (auto* edit = dynamic_cast<platform::SelectionTextEdit*>(widget))
        edit->selectionData = [self = Guard(), this](const QString& text) -> QMimeData* {
            if (!self.IsAlive())
                return nullptr;
            auto* data = new QMimeData;
            data->setText(text);
            data->setHtml(RichFlavour(text, GetFont().Description()));
            return data;
        };
}

// Without a widget, the text stored by WTextBox is returned.
WString WRichTextBox::GetText() const {
    QTextEdit* edit = Edit(GetWidget());
    return edit ? FromQt(edit->toPlainText()) : WTextBox::GetText();
}

void WRichTextBox::SetText(const WString& text) {
    if (QTextEdit* edit = Edit(EnsureWidget()))
        edit->setPlainText(ToQt(text));
}

void WRichTextBox::Clear() {
    if (QTextEdit* edit = Edit(EnsureWidget()))
        edit->clear();
}

// Lines are the document's blocks (paragraphs), not wrapped screen lines. A negative or too-large
// number gives an empty text.
WString WRichTextBox::GetLine(int line) const {
    const ShownDocument document(*this);
    if (!document || line < 0)
        return WString();
    const QTextBlock block = document->findBlockByNumber(line);
    return block.isValid() ? FromQt(block.text()) : WString();
}

// An empty QTextDocument still has one block, so an empty box counts 1 line, while a box not
// created counts 0.
int WRichTextBox::GetLineCount() const {
    const ShownDocument document(*this);
    return document ? document->blockCount() : 0;
}

void WRichTextBox::AppendText(const WString& text, bool scroll) {
    QTextEdit* edit = Edit(EnsureWidget());
    if (edit == nullptr)
        return;
    // A cursor of its own: the user's selection stays where it is.
    QTextCursor cursor(edit->document());
    // Text without a leading line break continues the last paragraph.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ToQt(text));
    if (scroll) {
        // Only with scroll is the visible cursor moved, which drops the user's selection and
        // leaves the caret at the end.
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
    }
}

void WRichTextBox::SetSelection(const WRange& range) {
    QTextEdit* edit = Edit(EnsureWidget());
    if (edit == nullptr)
        return;
    const QString text = edit->toPlainText();
    QTextCursor cursor(edit->document());
    // Both ends go through ToQtPosition against the current text. KeepAnchor on the second call
    // holds the anchor at start, so start..end becomes the selection.
    cursor.setPosition(ToQtPosition(text, range.GetStart()));
    cursor.setPosition(ToQtPosition(text, range.GetEnd()), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

WRange WRichTextBox::GetSelection() const {
    // A box not built yet has its cursor at the start, as setting a text leaves it.
    QTextEdit* edit = Edit(GetWidget());
    if (edit == nullptr)
        return WRange();
    const QString text = edit->toPlainText();
    const QTextCursor cursor = edit->textCursor();
    // selectionStart is never after selectionEnd, so a selection made backwards still gives start
    // before end. Without a selection, both are the caret.
    return WRange(FromQtPosition(text, cursor.selectionStart()), FromQtPosition(text, cursor.selectionEnd()));
}

void WRichTextBox::Copy() {
    QTextEdit* edit = Edit(EnsureWidget());
    if (edit != nullptr && edit->textCursor().hasSelection())
        edit->copy();
}

void WRichTextBox::Cut() {
    QTextEdit* edit = Edit(EnsureWidget());
    if (edit != nullptr && !edit->isReadOnly() && edit->textCursor().hasSelection())
        edit->cut();
}

void WRichTextBox::Paste() {
    if (QTextEdit* edit = Edit(EnsureWidget()))
        edit->paste();
}

// Only each block's plain text is kept, so formatting in the widget does not reach the document.
platform::Document WRichTextBox::GetDocument() const {
    const ShownDocument document(*this);
    if (!document)
        return platform::Document();
    std::vector<std::string> paragraphs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        paragraphs.push_back(block.text().toStdString());
    return platform::Document(std::move(paragraphs));
}

void WRichTextBox::SetDocument(const platform::Document& document) {
    if (QTextEdit* edit = Edit(EnsureWidget()))
        edit->setPlainText(JoinParagraphs(document));
}

bool WRichTextBox::LoadFile(const WString& path, bool plainText) {
    if (Edit(EnsureWidget()) == nullptr)
        return false;
    const std::optional<std::string> native = platform::MapPath(path);
    const std::optional<std::string> bytes = native ? platform::ReadWholeFile(*native) : std::nullopt;
    // A path that cannot be mapped, an unreadable file and an empty file all clear the box and
    // return false.
    if (!bytes || bytes->empty()) {
        SetDocument(platform::Document());
        return false;
    }
    if (plainText) {
        platform::Document document;
        document.AppendText(WString(*bytes));
        SetDocument(document);
    } else {
        SetDocument(platform::ReadRtf(*bytes));
    }
    return true;
}

bool WRichTextBox::SaveFile(const WString& path, bool plainText) {
    if (Edit(EnsureWidget()) == nullptr)
        return false;
    const platform::Document document = GetDocument();
    // Plain text is written atomically to the mapped path. RTF goes to SaveDocument with the
    // unmapped path and the box's face and size.
    if (plainText) {
        const std::optional<std::string> native = platform::MapPath(path);
        return native && platform::WriteFileAtomically(*native, document.PlainText());
    }
    const platform::FontDescription& font = GetFont().Description();
    return platform::SaveDocument(path, document, platform::RtfFont{font.faceName, font.points});
}
