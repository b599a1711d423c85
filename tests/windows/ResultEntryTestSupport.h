#pragma once

#include "ChildWindowHost.h"

#include "tests/BaseDirectory.h"

#include "engine/TournamentModel.h"
#include "platform/forms/Automation.h"
#include "platform/forms/WModelessDialog.h"
#include "windows/Form3.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;
class WGrid;
class WListBox;
class WTextBox;

namespace resulttest {

// The tournament a fixture writes: header values of the scratch copy and the club names.
struct Tournament {
    std::string name = "Wintercup";
    int teamCount = 7;
    int laneCount = 3;
    int byeOption = 1;
    bool outAndReturn = false;
    std::vector<std::string> clubs;
};

// The seven clubs of the usual tournament, start numbers 1 to 7.
std::vector<std::string> SevenClubs();
// Six clubs for the tournament with two byes.
std::vector<std::string> SixClubs();

// One game's typed results.
struct Score {
    int firstShooter = 0;
    int opponent = 0;
};

// Game points, plus and minus points of one team in one round.
struct TeamPoints {
    int game = 0;
    int plus = 0;
    int minus = 0;
};

// A round-results file as the window writes it: per round the lane pairs, then the team triples.
// scores[r][k] and points[t][r]; rounds without data are written as 0.
platform::Document RoundFileDocument(int rounds, int lanes, int teams,
                                     const std::vector<std::vector<Score>>& scores,
                                     const std::vector<std::vector<TeamPoints>>& points);

// One lane of a round as the schedule template pairs it, with the result the organiser types.
// Team 0 against team 0 is the empty lane of a round with two byes.
struct Game {
    int firstShooter;
    int opponent;
    Score score;
};

struct Round {
    std::vector<Game> games;
    int bye1;
    int bye2;
};

// The typed results of every round of a day, as the round-results file holds them.
std::vector<std::vector<Score>> ScoresOf(const std::vector<Round>& day);

// Acts on a result entry window through its widgets and reads what it shows and wrote. `form`,
// `script` and `base` are set by the fixture that uses it.
class ResultEntryDriver {
  protected:
    std::filesystem::path RoundFile(const std::string& name = "Wintercup") const;
    // The paragraphs of the round-results file, the final empty one included; empty without a file.
    std::vector<std::string> RoundFileParagraphs(const std::string& name = "Wintercup") const;
    std::string ReadBytes(const std::filesystem::path& file) const;

    // Processes the posted close request; true when the window is gone.
    bool WaitUntilClosed();

    // Row 1 to 14.
    WTextBox* FirstField(int row) const;
    WTextBox* OpponentField(int row) const;
    WString FirstLabel(int row) const;
    WString OpponentLabel(int row) const;

    // A click into the field, everything selected, then the text typed key by key.
    void Type(WTextBox* field, const std::string& text);
    // Typing into the widget that has the keyboard focus.
    void TypeIntoFocus(const std::string& text);
    void PressTab();
    void ClickOk();
    void ClickCancel();
    // A mouse click on line `index` of the round list.
    void ChooseRound(int index);

    // The widget with the keyboard focus in the window.
    QWidget* FocusWidget() const;
    bool HasFocus(WTextBox* field) const;

    // Grid rows as texts: 7 columns each.
    std::vector<std::string> GridRow(int row) const;
    // The ranked rows, the empty row below them and the sum row.
    void ExpectStandings(const std::vector<std::vector<std::string>>& rows,
                         const std::vector<std::string>& sum);

    // Captions and texts of the recorded messages, in order.
    std::vector<std::string> MessageCaptions() const;
    std::vector<std::string> MessageTexts() const;
    int CountMessages(const std::string& text) const;
    // Expects exactly these messages, caption and text, in order, and forgets them.
    void ExpectMessages(const std::vector<std::pair<std::string, std::string>>& expected);

    // Types one round as a user does: the keyboard starts in the first game's first field (in the
    // first round after a click into it), each result is typed and Tab goes on; an empty lane is
    // passed with two Tabs. Then "OK".
    void PlayRound(const std::vector<std::string>& clubs, const Round& round, int index);
    // Every round in turn: No to the printout and Yes to the next round, the final answer last,
    // then the answers to the final-output questions that a Yes leads to.
    void PlayDay(const std::vector<std::string>& clubs, const std::vector<Round>& day,
                 platform::MessageAnswer finalAnswer,
                 const std::vector<platform::MessageAnswer>& outputAnswers = {});
    // The questions a day of that many rounds asks when nothing needs a warning.
    std::vector<std::string> ExpectedQuestions(int rounds) const;
    // The same, followed by the three final-output questions.
    std::vector<std::string> ExpectedQuestionsWithFinalOutput(int rounds) const;

    Form3* form = nullptr;
    platform::ScriptedAutomation* script = nullptr;
    std::filesystem::path base;
};

// A fresh base directory with the folder tree and the committed templates, a parent window, a
// Form3 object on that base directory and a script that answers and records every message box.
class ResultEntryTest : public ::testing::Test, public ResultEntryDriver {
  protected:
    ResultEntryTest();
    ~ResultEntryTest() override;
    void SetUp() override;
    void TearDown() override;

    // Writes the scratch copy and the team file of the tournament with the engine's writers.
    void WriteTournament(const Tournament& tournament);
    // Writes the round-results file of the tournament.
    void WriteRoundFile(const Tournament& tournament, const platform::Document& document);

    // Opens the window with the parent and makes it active.
    bool Open();

    guitest::ChildWindowHost host;
    WForm& parent = host.Parent();
    std::unique_ptr<Form3> ownedForm;
    std::unique_ptr<platform::ScriptedAutomation> ownedScript;
};

using testdirs::MakeBaseDirectory;

} // namespace resulttest
