#pragma once

#include "MainWindowInput.h"

#include "app/Form1.h"
#include "platform/base/Document.h"
#include "platform/forms/Automation.h"
#include "tests/GuiTestSupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QWidget;
class WMenuItem;
class WTextBox;
class WWindow;

// The one fixture of the main-window tests and what they compare.
namespace mainwindow {

using guitest::HideOpenMenus;
using guitest::Shown;

// A warning or confirmation: exclamation icon and OK.
inline Shown Warning(std::string caption, std::string text) {
    return {std::move(caption), std::move(text)};
}

// A message by caption and text alone, for tests that do not look at icon and buttons.
struct MessageText {
    std::string caption;
    std::string text;
    friend bool operator==(const MessageText&, const MessageText&) = default;
};
void PrintTo(const MessageText& shown, std::ostream* out);

// The names of the controls that are visible now, in the given order; and of all of them.
std::vector<std::string> VisibleNames(const std::vector<WWindow*>& controls);
std::vector<std::string> Names(const std::vector<WWindow*>& controls);

// The final output's option panel without its count fields, in the order it is shown; the count
// fields with their labels; the output-method panel.
std::vector<WWindow*> OptionPanel(Form1& form);
std::vector<WWindow*> CountFields(Form1& form);
std::vector<WWindow*> MethodPanel(Form1& form);

// Whether each of the controls is visible now.
std::vector<bool> Visibility(std::initializer_list<WWindow*> controls);
// The six controls of the return-round swap question and of the byes question.
std::vector<bool> SwapGroupVisibility(Form1& form);
std::vector<bool> ByesGroupVisibility(Form1& form);
inline const std::vector<bool> kAllShown(6, true);
inline const std::vector<bool> kAllHidden(6, false);

// One help request that reached the help layer: the control and the context number it carried.
struct HelpRequest {
    WWindow* control = nullptr;
    int contextId = 0;
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};
void PrintTo(const HelpRequest& request, std::ostream* out);

// Which file a path names right now; a rewrite (a new file renamed over the old) changes it.
struct FileIdentity {
    bool exists = false;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Points of one team in one round as the round-results file holds them.
struct TeamRound {
    int gamePoints = 0;
    double plus = 0;
    double minus = 0;
    friend bool operator==(const TeamRound&, const TeamRound&) = default;
};
void PrintTo(const TeamRound& points, std::ostream* out);

// The five-team tournament of the tests: "Pokal", one bye per round, five rounds on two lanes.
inline constexpr int kTeams = 5;
inline constexpr int kRounds = 5;
inline constexpr int kLanes = 2;
inline const char* const kClubs[kTeams] = {"EC Eins", "EC Zwei", "EC Drei", "EC Vier", "EC Fünf"};

// The program's main window, opened and active, with a script that answers and records every
// message box and file dialog; closed again after each test, so the next starts as a new program
// run. By default on a fresh model over a fresh base directory (Modi with the shipped templates,
// the help file, Turniere, Turniere/Mannschaften, Turniere/Runden), with a recorder for every
// help pop-up request.
class MainWindowTest : public ::testing::Test {
  protected:
    enum class Start {
        InBaseDirectory,
        // As the program start does: an empty model, no base directory, help as it is.
        AsProgram,
        // As a program start in a fresh base directory (without the help file): the folder is also
        // the current directory, so the model and the windows it builds take it from there; help
        // as it is.
        InCurrentDirectory,
    };
    explicit MainWindowTest(Start start = Start::InBaseDirectory) : start(start) {}

    void SetUp() override;
    void TearDown() override;

    static Form1& Window();
    // The base directory as the program holds it: native, no trailing separator.
    std::string Base() const { return base.string(); }
    // A file below the base directory, native.
    std::string Native(const std::string& relative) const { return (base / relative).string(); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(base / relative); }
    FileIdentity Identity(const std::string& relative) const;
    // The paragraphs of a data file below the base directory, the final empty one included.
    std::vector<std::string> Paragraphs(const std::string& relative) const;
    // Writes a data file below the base directory with the project's own writer.
    void Write(const std::string& relative, const platform::Document& document) const;

    static constexpr const char* kTeamFile = "Turniere/Mannschaften/Mannschaften_Pokal.rtf";
    static constexpr const char* kRoundFile = "Turniere/Runden/Runden_Pokal.rtf";

    // Writes the team file and the round-results file of "Pokal" with the results of the first
    // `playedRounds` rounds (table in the source), and puts its header into the main window's model
    // as opening it would.
    void WriteFiveTeamTournament(int playedRounds);
    // The club names of the team file as it is now.
    std::vector<std::string> ClubNamesOnDisk() const;
    // Points per team (outer) and round (inner) of the round-results file as it is now.
    std::vector<std::vector<TeamRound>> RoundPointsOnDisk() const;
    // The two scores of a game (lane, round; 0-based) of the round-results file as it is now.
    std::pair<int, int> ScoresOnDisk(int lane, int round) const;

    // A stored tournament made through the header: name, team count and the clicked check boxes,
    // the header button pressed and the team-entry question answered No.
    void StoreTournamentThroughHeader(const QString& name, const QString& teamCount,
                                      std::initializer_list<WWindow*> boxesToTick);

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
    // Chooses "Direkthilfe" in a context menu as a menu choice does.
    static void ChooseDirekthilfe(WMenuItem* item);
    // Gives the window the focus and the control the keyboard focus.
    static void FocusOn(WWindow* control);

    static bool Visible(WWindow* control) { return control != nullptr && control->IsVisible(); }
    // The object names of the template's controls that are visible now.
    static std::set<std::string> VisibleControlNames();
    // Every template control's widget, in template order.
    static std::vector<QWidget*> TemplateWidgets();

    // The messages shown so far, in order; clears the record.
    std::vector<Shown> TakeMessages();
    // The same by caption and text.
    std::vector<MessageText> TakeMessageTexts();
    // Queues OK for that many message boxes the next steps will show.
    void AnswerOk(std::size_t count = 1);
    std::vector<HelpRequest> TakeHelpRequests();

    platform::ScriptedAutomation script;
    std::filesystem::path base;

  private:
    Start start;
    std::filesystem::path previousDirectory;
};

// The main window as the program start opens it.
class ProgramStartTest : public MainWindowTest {
  protected:
    ProgramStartTest() : MainWindowTest(Start::AsProgram) {}
};

// The main window as a program start in a fresh base directory opens it.
class ProgramInCurrentDirectoryTest : public MainWindowTest {
  protected:
    ProgramInCurrentDirectoryTest() : MainWindowTest(Start::InCurrentDirectory) {}
};

} // namespace mainwindow
