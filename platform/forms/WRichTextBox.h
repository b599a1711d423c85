#pragma once

#include "WTextBox.h"
#include "platform/base/Document.h"

// A multi-line rich-text box (QTextEdit) holding paragraphs of plain text, in place of the
// rich-edit control: it streams its content from and to RTF files, and GetLine(n) is paragraph n.
// Every change of the content, the program's own included, raises UpdateEvent and ChangeEvent.
class WRichTextBox : public WTextBox {
  public:
    WString GetText() const override;
    void SetText(const WString& text) override;
    void Clear() override;

    // Paragraph n; empty past the end.
    WString GetLine(int line) const override;
    int GetLineCount() const override;
    // Appends at the end; every "\n" starts a new paragraph.
    void AppendText(const WString& text, bool scroll = true) override;

    // Positions count characters; a paragraph break counts as one.
    using WTextBox::SetSelection;
    void SetSelection(const WRange& range) override;
    WRange GetSelection() const override;
    void Copy() override;
    void Cut() override;
    void Paste() override;

    // Replaces the whole content with the file's, read as RTF (plainText: as UTF-8 text). A file that
    // cannot be read leaves the box empty. True when bytes were read.
    bool LoadFile(const WString& path, bool plainText = false);
    // Writes the whole content as RTF in the box's font (plainText: as UTF-8 text), atomically.
    // True when the file was written.
    bool SaveFile(const WString& path, bool plainText = false);

    platform::Document GetDocument() const;
    void SetDocument(const platform::Document& document);

  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::RichTextBox; }
    bool Accepts(const QWidget* widget) const override;
    void AttachWidget(QWidget* widget) override;
};
