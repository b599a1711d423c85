#pragma once

#include "WControl.h"

// A single-selection list (QListWidget). A selection by the user (mouse or keys) raises SelectEvent
// with a WListEventData; the program's own SetSelectedIndex, AddString and RemoveAll raise nothing.
// Choosing a line raises ClickEvent with its WListEventData: a mouse click on it, or, in a list
// with a ClickEvent handler, Enter or Space on the current line, which selects it first; in any
// other list those keys go on to the window. The arrow keys only move the selection. A double
// click raises DoubleClickEvent.
class WListBox : public WControl {
  public:
    // Appends a line and returns its position.
    int AddString(const WString& text);
    // Inserts before position (at the end when out of range) and returns the position.
    int InsertString(int position, const WString& text);
    void RemoveAll();
    int GetCount() const;
    WString GetString(int position) const;

    // The selected position, or -1.
    int GetSelectedIndex() const;
    // Selects a position; -1 or a position out of range clears the selection.
    void SetSelectedIndex(int position);

  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::ListBox; }
    bool Accepts(const QWidget* widget) const override;
    void AttachWidget(QWidget* widget) override;
    bool FilterEvent(QObject* watched, QEvent* event) override;

  private:
    void Choose(int position);

    bool programChange_ = false;
};
