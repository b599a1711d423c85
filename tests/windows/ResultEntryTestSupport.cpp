/*
 * Holds the fixture and driver used by the result-window tests. SetUp creates a scratch base
 * directory and a scripted message host, and builds a Form3 whose model reads from that directory.
 * WriteTournament and WriteRoundFile place the tournament, team and round-results files there
 * before Open shows the window. The driver then feeds keyboard and mouse events through QTest and
 * reads labels, fields, grid cells and recorded messages back. PlayDay sets the message answers
 * for each round before PlayRound types its scores, because the window asks its questions as soon
 * as OK is clicked.
 */
#include "ResultEntryTestSupport.h"

#include "platform/base/DocumentFile.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace resulttest {

namespace fs = std::filesystem;

std::vector<std::string> SevenClubs() {
    return {"EV Aich", "SC Berg", "TSV Dorf", "ESC Eck", "FC Furth", "SV Gern", "EC Hof"};
}

std::vector<std::string> SixClubs() {
    return {"EV Aich", "SC Berg", "TSV Dorf", "ESC Eck", "FC Furth", "SV Gern"};
}

// Builds the expected round-results document as a flat list of two-wide fields: for each round,
// every lane's first-shooter and opponent score, then every team's game number, plus and minus.
// Scores are indexed by round then lane, but points by team then round. Entries missing from
// either table stay default-constructed, so a short table still yields rounds × (2 × lanes + 3 ×
// teams) fields.
platform::Document RoundFileDocument(int rounds, int lanes, int teams,
                                     const std::vector<std::vector<Score>>& scores,
                                     const std::vector<std::vector<TeamPoints>>& points) {
    platform::Document document;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < lanes; ++k) {
            Score score;
            if (r < static_cast<int>(scores.size()) && k < static_cast<int>(scores[r].size()))
                score = scores[r][k];
            // "%2d" is a minimum width: 7 becomes " 7" and 100 stays "100", matching the stored
            // texts in the rules test.
            document.Append(WString::Format("%2d", score.firstShooter));
            document.Append(WString::Format("%2d", score.opponent));
        }
        for (int t = 0; t < teams; ++t) {
            TeamPoints team;
            if (t < static_cast<int>(points.size()) && r < static_cast<int>(points[t].size()))
                team = points[t][r];
            document.Append(WString::Format("%2d", team.game));
            // Plus and minus are written through double with no decimals, so they line up with the
            // integer fields.
            document.Append(WString::Format("%2.0f", static_cast<double>(team.plus)));
            document.Append(WString::Format("%2.0f", static_cast<double>(team.minus)));
        }
    }
    return document;
}

ResultEntryTest::ResultEntryTest() = default;

ResultEntryTest::~ResultEntryTest() = default;

// Turns a day into per-round score lists in lane order, the shape RoundFileDocument expects; lanes
// without a game keep their score entry.
std::vector<std::vector<Score>> ScoresOf(const std::vector<Round>& day) {
    std::vector<std::vector<Score>> scores;
    for (const Round& round : day) {
        scores.emplace_back();
        for (const Game& game : round.games)
            scores.back().push_back(game.score);
    }
    return scores;
}

// The form's model points at the scratch base, so Open reads the files WriteTournament writes
// there.
void ResultEntryTest::SetUp() {
    ASSERT_TRUE(host.Make());
    base = host.Base();

    // The fixture owns the script and form; the raw pointers are what the tests and driver use.
    ownedScript = std::make_unique<platform::ScriptedAutomation>();
    script = ownedScript.get();
    ownedForm = std::make_unique<Form3>();
    form = ownedForm.get();
    form->model.baseDirectory = WString(base.string());
}

// The form is destroyed while the host and the script still exist; both pointers are cleared so
// nothing uses them afterwards.
void ResultEntryTest::TearDown() {
    ownedForm.reset();
    form = nullptr;
    host.Close();
    ownedScript.reset();
    script = nullptr;
}

// Writes the tournament header to the scratch-copy path and the team list to the team file, both
// under the scratch base. The header is built before any club is filled in.
void ResultEntryTest::WriteTournament(const Tournament& tournament) {
    engine::TournamentModel model;
    model.baseDirectory = WString(base.string());
    model.teamCount = tournament.teamCount;
    model.laneCount = tournament.laneCount;
    model.byeOption = tournament.byeOption;
    model.outAndReturn = tournament.outAndReturn;
    model.tournamentName = WString(tournament.name);
    model.tournamentDate = "11.01.2025";
    model.competitionLeader = "Anna Leitner";
    model.referee = "Rudi Richter";
    model.organisingClub = "EC Hof";
    platform::Document header;
    model.BuildTournamentText(header);
    ASSERT_TRUE(platform::SaveDocument(model.ScratchCopyPath(), header));

    // Team t gets start number t + 1 and a numbered captain, so the third club has start number
    // "3".
    for (int t = 0; t < static_cast<int>(tournament.clubs.size()); ++t) {
        model.startNumberTexts[t] = WString::Format("%d", t + 1);
        model.clubNames[t] = WString(tournament.clubs[t]);
        model.captainNames[t] = WString("Kapitän " + std::to_string(t + 1));
    }
    platform::Document teams;
    model.BuildTeamText(teams);
    ASSERT_TRUE(platform::SaveDocument(model.TeamFilePath(), teams));
}

// Only the base directory and name are set, as these are all RoundFilePath uses from this model
// here.
void ResultEntryTest::WriteRoundFile(const Tournament& tournament, const platform::Document& document) {
    engine::TournamentModel model;
    model.baseDirectory = WString(base.string());
    model.tournamentName = WString(tournament.name);
    ASSERT_TRUE(platform::SaveDocument(model.RoundFilePath(), document));
}

// Round files live under Turniere/Runden and are named after the tournament, e.g.
// "Runden_<name>.rtf".
fs::path ResultEntryDriver::RoundFile(const std::string& name) const {
    return base / "Turniere" / "Runden" / ("Runden_" + name + ".rtf");
}

std::vector<std::string> ResultEntryDriver::RoundFileParagraphs(const std::string& name) const {
    return testdirs::ParagraphsOrNone(RoundFile(name));
}

std::string ResultEntryDriver::ReadBytes(const fs::path& file) const {
    return testdirs::ReadBytes(file);
}

bool ResultEntryTest::Open() {
    return guitest::OpenOver(*form, parent);
}

// Pumps pending events once and then checks; it does not wait in a loop.
bool ResultEntryDriver::WaitUntilClosed() {
    guitest::PumpEvents();
    return !form->IsCreated();
}

WTextBox* ResultEntryDriver::FirstField(int row) const {
    return form->GetGameRow(row).firstShooterField;
}

WTextBox* ResultEntryDriver::OpponentField(int row) const {
    return form->GetGameRow(row).opponentField;
}

WString ResultEntryDriver::FirstLabel(int row) const {
    return form->GetGameRow(row).firstShooterLabel->GetText();
}

WString ResultEntryDriver::OpponentLabel(int row) const {
    return form->GetGameRow(row).opponentLabel->GetText();
}

// Clicking gives the field focus and Ctrl+A selects its text, so the typed text replaces it; with
// an empty string this only moves focus there.
void ResultEntryDriver::Type(WTextBox* field, const std::string& text) {
    QWidget* widget = field->GetWidget();
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, QString::fromStdString(text));
}

void ResultEntryDriver::TypeIntoFocus(const std::string& text) {
    QWidget* focus = FocusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QString::fromStdString(text));
}

void ResultEntryDriver::PressTab() {
    QWidget* focus = FocusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Tab);
}

void ResultEntryDriver::ClickOk() {
    QTest::mouseClick(form->cb_ok_Ergebnisse->GetWidget(), Qt::LeftButton);
}

void ResultEntryDriver::ClickCancel() {
    QTest::mouseClick(form->cb_abbrechen_Erg->GetWidget(), Qt::LeftButton);
}

// Selects a round by clicking the centre of its visible item, scrolling it into view first so the
// click lands on it.
void ResultEntryDriver::ChooseRound(int index) {
    auto* list = qobject_cast<QListWidget*>(form->listbox_Runde->GetWidget());
    ASSERT_NE(list, nullptr);
    ASSERT_LT(index, list->count());
    QListWidgetItem* item = list->item(index);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QWidget* ResultEntryDriver::FocusWidget() const {
    return form->GetWidget() ? form->GetWidget()->focusWidget() : nullptr;
}

// False when the field is null or the window has no focused widget.
bool ResultEntryDriver::HasFocus(WTextBox* field) const {
    return field != nullptr && FocusWidget() != nullptr && FocusWidget() == field->GetWidget();
}

// Reads the seven cells of one grid row as plain strings.
std::vector<std::string> ResultEntryDriver::GridRow(int row) const {
    std::vector<std::string> cells;
    for (int column = 0; column < 7; ++column)
        cells.push_back(form->grid_Ergebnisse->GetCellText(row, column).Std());
    return cells;
}

// Team rows come first, then one empty row, then the sum row right after it.
void ResultEntryDriver::ExpectStandings(const std::vector<std::vector<std::string>>& rows,
                                        const std::vector<std::string>& sum) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        EXPECT_EQ(GridRow(row), rows[row]) << "grid row " << row;
    EXPECT_EQ(GridRow(static_cast<int>(rows.size())), std::vector<std::string>(7, ""))
        << "the row between the teams and the sum stays empty";
    EXPECT_EQ(GridRow(static_cast<int>(rows.size()) + 1), sum);
}

std::vector<std::string> ResultEntryDriver::MessageCaptions() const {
    std::vector<std::string> captions;
    for (const platform::ShownMessage& message : script->shownMessages)
        captions.push_back(message.caption.Std());
    return captions;
}

std::vector<std::string> ResultEntryDriver::MessageTexts() const {
    std::vector<std::string> texts;
    for (const platform::ShownMessage& message : script->shownMessages)
        texts.push_back(message.text.Std());
    return texts;
}

// Counts exact text matches among every message shown so far.
int ResultEntryDriver::CountMessages(const std::string& text) const {
    int count = 0;
    for (const platform::ShownMessage& message : script->shownMessages)
        count += message.text == WString(text) ? 1 : 0;
    return count;
}

// Compares caption and text pairs in order, then clears the record so the next check sees only new
// messages.
void ResultEntryDriver::ExpectMessages(const std::vector<std::pair<std::string, std::string>>& expected) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const platform::ShownMessage& message : script->shownMessages)
        shown.emplace_back(message.caption.Std(), message.text.Std());
    EXPECT_EQ(shown, expected);
    script->shownMessages.clear();
}

namespace {

// Team numbers are 1-based; 0 or an out-of-range number gives an empty name, which is what a label
// for an empty bye or lane shows.
WString Club(const std::vector<std::string>& clubs, int team) {
    return team >= 1 && team <= static_cast<int>(clubs.size()) ? WString(clubs[team - 1]) : WString();
}

} // namespace

// Checks the round label and bye names, then types each game's two scores through the focused
// field and Tab. This way the tab order, the skipping of empty lanes and the blank start of each
// field are all tested. OK is clicked at the end.
void ResultEntryDriver::PlayRound(const std::vector<std::string>& clubs, const Round& round, int index) {
    SCOPED_TRACE("round " + std::to_string(index + 1));
    EXPECT_EQ(form->label_Runde->GetText(), WString::Format("%d. Spiel", index + 1));
    EXPECT_EQ(form->label_Aussetzer1->GetText(), Club(clubs, round.bye1));
    EXPECT_EQ(form->lbl_Aussetzer2->GetText(), Club(clubs, round.bye2));
    const int lanes = static_cast<int>(round.games.size());
    // Leading lanes without a game are skipped to find the first field that should take input.
    int row = 1;
    while (row <= lanes && round.games[row - 1].firstShooter == 0)
        ++row;
    // Only the first round clicks into that field; in later rounds focus must already be there
    // after OK, which the assertion below requires.
    if (index == 0)
        Type(FirstField(row), "");
    for (; row <= lanes; ++row) {
        const Game& game = round.games[row - 1];
        EXPECT_EQ(FirstLabel(row), Club(clubs, game.firstShooter)) << "row " << row;
        EXPECT_EQ(OpponentLabel(row), Club(clubs, game.opponent)) << "row " << row;
        if (game.firstShooter == 0) {
            // Tab passes over a lane without a game.
            EXPECT_EQ(FirstField(row)->GetText(), "");
            EXPECT_EQ(OpponentField(row)->GetText(), "");
            EXPECT_FALSE(HasFocus(FirstField(row))) << "row " << row;
            continue;
        }
        if (index > 0) {
            // The round-results file holds 0:0 for a game not entered; it must not pass as a draw.
            EXPECT_EQ(FirstField(row)->GetText(), "") << "row " << row;
            EXPECT_EQ(OpponentField(row)->GetText(), "") << "row " << row;
        }
        // Scores go in through whatever has focus, so a wrong tab order fails here rather than
        // typing into another field.
        ASSERT_TRUE(HasFocus(FirstField(row))) << "row " << row;
        TypeIntoFocus(std::to_string(game.score.firstShooter));
        PressTab();
        ASSERT_TRUE(HasFocus(OpponentField(row))) << "row " << row;
        TypeIntoFocus(std::to_string(game.score.opponent));
        PressTab();
    }
    // After the last game's opponent field, one more Tab must land on OK.
    EXPECT_EQ(FocusWidget(), form->cb_ok_Ergebnisse->GetWidget()) << "Tab after the last game reaches OK";
    ClickOk();
}

// Plays each round of the day in turn, setting the message answers before the round's OK triggers
// its questions.
void ResultEntryDriver::PlayDay(const std::vector<std::string>& clubs, const std::vector<Round>& day,
                                platform::MessageAnswer finalAnswer,
                                const std::vector<platform::MessageAnswer>& outputAnswers) {
    for (int index = 0; index < static_cast<int>(day.size()); ++index) {
        const bool last = index + 1 == static_cast<int>(day.size());
        // A round that is not the last answers No to printing its results and Yes to entering the
        // next round, in the order ExpectedQuestions lists them.
        script->messageAnswers =
            std::vector<platform::MessageAnswer>{platform::MessageAnswer::No, platform::MessageAnswer::Yes};
        if (last) {
            // On the last round the final-result answer comes first, followed by the answers for
            // any output questions.
            script->messageAnswers = {finalAnswer};
            script->messageAnswers.insert(script->messageAnswers.end(), outputAnswers.begin(),
                                          outputAnswers.end());
        }
        PlayRound(clubs, day[index], index);
        // After each round except the last, the model must have moved on to index + 1.
        if (!last) {
            ASSERT_EQ(form->model.currentRound, index + 1);
        }
    }
}

// Each round but the last asks two questions, then one final question follows: seven rounds give 6
// × 2 + 1 = 13 texts.
std::vector<std::string> ResultEntryDriver::ExpectedQuestions(int rounds) const {
    std::vector<std::string> texts;
    for (int i = 0; i + 1 < rounds; ++i) {
        texts.push_back("Wollen Sie die Ergebnisse der Runde ausdrucken");
        texts.push_back("Wollen Sie die nächste Runde eingeben");
    }
    texts.push_back("Wollen Sie das Endergebnis ausgeben");
    return texts;
}

// Adds the three output questions asked after Yes to the final result.
std::vector<std::string> ResultEntryDriver::ExpectedQuestionsWithFinalOutput(int rounds) const {
    std::vector<std::string> texts = ExpectedQuestions(rounds);
    texts.push_back("Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?");
    texts.push_back("Trennlinie 'Aufsteiger' drucken?");
    texts.push_back("Trennlinie 'Absteiger' drucken?");
    return texts;
}

} // namespace resulttest
