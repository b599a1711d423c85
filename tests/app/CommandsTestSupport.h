#pragma once

#include "app/Form1.h"
#include "platform/base/Document.h"
#include "platform/forms/Automation.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

class QWidget;
class WTextBox;
class WWindow;

namespace cmdtest {

// A message as the user saw it: caption and text.
struct Shown {
    std::string caption;
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Prints a message in failure output.
void PrintTo(const Shown& shown, std::ostream* out);

// Whether each of the controls is visible now.
std::vector<bool> Visibility(std::initializer_list<WWindow*> controls);
// The six controls of the return-round swap question and of the byes question.
std::vector<bool> SwapGroupVisibility(Form1& form);
std::vector<bool> ByesGroupVisibility(Form1& form);
inline const std::vector<bool> kAllShown(6, true);
inline const std::vector<bool> kAllHidden(6, false);

// The main window on a fresh model over a fresh base directory (Modi with the shipped templates,
// Turniere, Turniere/Mannschaften, Turniere/Runden), opened and active, with a script that
// answers and records every message box and file dialog.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static Form1& Window();
    // The base directory as the program writes paths: native, no trailing separator.
    std::string Base() const { return base.string(); }
    // A file below the base directory, native.
    std::string Native(const std::string& relative) const { return (base / relative).string(); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(base / relative); }
    // The paragraphs of a data file below the base directory, the final empty one included.
    std::vector<std::string> Paragraphs(const std::string& relative) const;
    // Writes a data file below the base directory with the project's own writer.
    void Write(const std::string& relative, const platform::Document& document) const;

    // Types into a box through key events, after giving it the focus.
    static void Type(WTextBox* box, const QString& text);
    // Selects the box's whole text and types over it.
    static void Retype(WTextBox* box, const QString& text);
    // A left click in the middle of a control.
    static void Click(WWindow* control);
    // Opens the item's submenu from the menu bar with the mouse and clicks the item.
    static void ChooseMenuItem(int commandId);
    static void ClickToolbarButton(int commandId);
    // Ctrl plus a key, pressed while the focus is in the given control.
    static void PressControlKey(WWindow* focus, Qt::Key key);

    // Captions and texts of the messages shown so far, in order; clears the record.
    std::vector<Shown> TakeMessages();
    // Queues OK for that many warnings the next steps will show.
    void AnswerOk(int count = 1);

    // A stored tournament made through the header: name, team count and the clicked check boxes,
    // the header button pressed and the team-entry question answered No.
    void StoreTournamentThroughHeader(const QString& name, const QString& teamCount,
                                      std::initializer_list<WWindow*> boxesToTick);

    platform::ScriptedAutomation script;
    std::filesystem::path base;
};

} // namespace cmdtest
