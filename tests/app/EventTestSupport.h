#pragma once

#include "app/Form1.h"
#include "platform/forms/Automation.h"
#include "tests/GuiTestSupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class WTextBox;
class WWindow;

namespace eventtest {

using guitest::Shown;

// A warning or confirmation: exclamation icon and OK.
inline Shown Warning(std::string caption, std::string text) {
    return {std::move(caption), std::move(text)};
}

// The names of the controls that are visible now, in the given order; and of all of them.
std::vector<std::string> VisibleNames(const std::vector<WWindow*>& controls);
std::vector<std::string> Names(const std::vector<WWindow*>& controls);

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

// The main window on a fresh model over a fresh base directory (Modi with the shipped templates,
// the help file, Turniere, Turniere/Mannschaften, Turniere/Runden), opened and active, with a script
// that answers and records every message box, and a recorder for every help pop-up request.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static Form1& Window();
    // The base directory as the program holds it: native, no trailing separator.
    std::string Base() const { return base.string(); }
    std::string Native(const std::string& relative) const { return (base / relative).string(); }
    FileIdentity Identity(const std::string& relative) const;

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

    static void Type(WTextBox* box, const QString& text);
    static void Click(WWindow* control);
    // Opens the item's submenu from the menu bar with the mouse and clicks the item.
    static void ChooseMenuItem(int commandId);
    static void PressControlKey(WWindow* focus, Qt::Key key);
    // Chooses "Direkthilfe" in a context menu as a menu choice does.
    static void ChooseDirekthilfe(WMenuItem* item);

    static bool Visible(WWindow* control) { return control != nullptr && control->IsVisible(); }

    std::vector<Shown> TakeMessages();
    // Queues OK for that many message boxes the next steps will show.
    void AnswerOk(std::size_t count = 1);
    std::vector<HelpRequest> TakeHelpRequests();

    platform::ScriptedAutomation script;
    std::filesystem::path base;
};

} // namespace eventtest
