#pragma once

#include "ChildWindowHost.h"

#include "engine/TournamentModel.h"
#include "platform/forms/Automation.h"
#include "platform/forms/WForm.h"
#include "windows/Form4.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class WGrid;
class WListBox;
class WTextBox;
class WWindow;

namespace teamtest {

// One team as the window shows it: start-number text, club, captain, players 2 to 5.
using TeamTexts = std::vector<std::string>;

// Three teams with umlauts in their names, start numbers 1 to 3.
inline const TeamTexts kTeam1 = {"1",        "EC Töging",   "Anton Huber", "Bernd Maier",
                                 "Carl Ott", "Dieter Roth", "Emil Sauer"};
inline const TeamTexts kTeam2 = {"2",          "ESV Übersee", "Franz Graf", "Georg Hahn",
                                 "Ignaz Jung", "Karl Lenz",   "Ludwig Moos"};
inline const TeamTexts kTeam3 = {"3",           "TSV Grabenstätt", "Max Nagl", "Otto Pichl", "Quirin Rieder",
                                 "Sepp Thaler", "Uli Vogl"};

// A fresh base directory (Modi with the shipped templates, Turniere, Turniere/Mannschaften,
// Turniere/Runden), a parent window, a Form4 object on that base directory and a script that
// answers and records every message box.
class TeamEntryTest : public ::testing::Test {
  protected:
    TeamEntryTest();
    ~TeamEntryTest() override;
    void SetUp() override;
    void TearDown() override;

    // Writes the scratch copy for a tournament with the engine's writer.
    void WriteScratchCopy(const std::string& name, int teamCount) const;
    // Writes the team file of the named tournament, seven paragraphs per team.
    void WriteTeamFile(const std::string& name, const std::vector<TeamTexts>& teams) const;
    // The paragraphs of the team file, the final empty one included; empty when there is no file.
    std::vector<std::string> TeamFileParagraphs(const std::string& name) const;
    std::filesystem::path TeamFile(const std::string& name) const;
    std::string ReadBytes(const std::filesystem::path& file) const;

    // Opens the window with the parent and makes it the active window.
    bool Open();
    // Waits until the posted close request has destroyed the window.
    bool WaitUntilClosed();

    // The seven boxes as the window shows them.
    TeamTexts Boxes() const;
    std::vector<std::string> ListLines() const;
    std::vector<std::string> GridRow(int row) const;
    std::vector<std::string> GridTitles() const;
    // The control object that holds the keyboard focus.
    static WWindow* FocusedControl();
    // Captions and texts of the messages shown so far, "caption | text"; clears the record.
    std::vector<std::string> TakeMessages();
    // Queues OK for that many message boxes the next steps will show.
    void AnswerOk(std::size_t count = 1);

    // Gives the box the focus with a click and types through key events.
    static void Type(WTextBox* box, const QString& text);
    // Selects the box's whole text and types over it.
    static void Retype(WTextBox* box, const QString& text);
    // A left click in the middle of a control.
    static void Click(WWindow* control);
    // Clicks a line of the team list.
    void ClickListLine(int line);
    // Types the six names of a team into its boxes.
    void TypeNames(const TeamTexts& team);

    guitest::ChildWindowHost host;
    std::filesystem::path base;
    platform::ScriptedAutomation script;
    WForm& parent = host.Parent();
    Form4 form;
};

} // namespace teamtest
