#pragma once

#include "WControl.h"
#include "WRange.h"

class QString;

// A single-line text box (QLineEdit). Every change of its text raises UpdateEvent and then
// ChangeEvent: typing, pasting, and the program's own SetText, AppendText and Clear, even when the
// text stays the same. Positions count characters.
class WTextBox : public WControl {
  public:
    WString GetText() const override;
    void SetText(const WString& text) override;
    virtual void Clear();

    // Line n of the text: a single-line box has only line 0.
    virtual WString GetLine(int line) const;
    virtual int GetLineCount() const;
    // Appends at the end; with scroll the end comes into view.
    virtual void AppendText(const WString& text, bool scroll = true);

    virtual void SetSelection(const WRange& range);
    void SetSelection(int start, int end) { SetSelection(WRange(start, end)); }
    virtual WRange GetSelection() const;

    // Through the system clipboard (QClipboard).
    virtual void Copy();
    virtual void Cut();
    virtual void Paste();

  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::TextBox; }
    bool Accepts(const QWidget* widget) const override;
    void AttachWidget(QWidget* widget) override;
    // UpdateEvent, then ChangeEvent unless an UpdateEvent handler ended the object.
    void RaiseTextChange();

    // Character positions (code points) to Qt's UTF-16 positions and back.
    static int ToQtPosition(const QString& text, int characters);
    static int FromQtPosition(const QString& text, int position);

  private:
    void SetTextQuietly(const QString& text);
    bool settingText_ = false;
};
