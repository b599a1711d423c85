/*
 * Sets up and drives the main-window tests: SetUp makes a temporary base directory according to
 * the test's Start mode, rebuilds the process-long Form1 in place and opens it, and TearDown
 * undoes these steps. Helpers write five-team tournament files from hand-worked scores and points,
 * read them back through the model's own parser, and drive the window with typed keys, clicks,
 * menu items and tool-bar buttons. Shown messages come from the automation script and help
 * requests from a file-level recorder. Panel helpers cut named runs out of the form's control
 * table.
 */
#include "MainWindowTest.h"
#include "tests/BaseDirectory.h"

#include "app/Program.h"
#include "engine/TournamentModel.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/DialogBuilder.h"
#include "platform/forms/FormPattern.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WHelp.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WTextBox.h"
#include "platform/forms/WToolbar.h"

#include <QTest>
#include <QWidget>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace mainwindow {

namespace fs = std::filesystem;

namespace {

// Filled by RecordHelpRequest once SetUp installs it for Start::InBaseDirectory; SetUp clears it
// for such tests and TakeHelpRequests hands it over.
std::vector<HelpRequest> helpRequests;

void RecordHelpRequest(WWindow* control, int contextId) {
    helpRequests.push_back({control, contextId});
}

// Results of the first four rounds, worked out by hand from the five-team schedule:
//   round 1: lane 1 team 5 - team 2, lane 2 team 3 - team 4, team 1 sits out
//   round 2: lane 1 team 1 - team 3, lane 2 team 4 - team 5, team 2 sits out
//   round 3: lane 1 team 5 - team 3, lane 2 team 2 - team 1, team 4 sits out
//   round 4: lane 1 team 2 - team 4, lane 2 team 1 - team 5, team 3 sits out
struct Game {
    int firstShooterScore;
    int opponentScore;
};
// Indexed [round][lane]. Round 1, lane 1 is team 5 against team 2 at 12:7, so kPoints gives team 5
// {2, 12, 7} and team 2 {0, 7, 12}; the 9:9 draw on lane 2 gives teams 3 and 4 {1, 9, 9} each, and
// team 1, sitting out, {0, 0, 0}.
constexpr Game kScores[4][kLanes] = {
    {{12, 7}, {9, 9}},
    {{15, 4}, {6, 10}},
    {{8, 11}, {13, 5}},
    {{10, 3}, {7, 7}},
};
// Team (outer) and round (inner): game points, plus and minus points.
constexpr TeamRound kPoints[kTeams][4] = {
    {{0, 0, 0}, {2, 15, 4}, {0, 5, 13}, {1, 7, 7}},  {{0, 7, 12}, {0, 0, 0}, {2, 13, 5}, {2, 10, 3}},
    {{1, 9, 9}, {0, 4, 15}, {2, 11, 8}, {0, 0, 0}},  {{1, 9, 9}, {0, 6, 10}, {0, 0, 0}, {0, 3, 10}},
    {{2, 12, 7}, {2, 10, 6}, {0, 8, 11}, {1, 7, 7}},
};

// Used both to build the fixture files and as the reader in RoundPointsOnDisk and ScoresOnDisk, so
// writer and reader share name, team, round and lane counts.
engine::TournamentModel FiveTeamModel(const std::string& base) {
    engine::TournamentModel model;
    model.baseDirectory = WString(base);
    model.tournamentName = "Pokal";
    model.teamCount = kTeams;
    model.roundCount = kRounds;
    model.laneCount = kLanes;
    return model;
}

} // namespace

void PrintTo(const MessageText& shown, std::ostream* out) {
    *out << '"' << shown.caption << "\" / \"" << shown.text << '"';
}

// Null and hidden controls are skipped, so the result may be shorter than the input; Names below
// keeps every control and expects none to be null.
std::vector<std::string> VisibleNames(const std::vector<WWindow*>& controls) {
    std::vector<std::string> names;
    for (WWindow* control : controls)
        if (control != nullptr && control->IsVisible())
            names.push_back(control->GetName().Std());
    return names;
}

std::vector<std::string> Names(const std::vector<WWindow*>& controls) {
    std::vector<std::string> names;
    for (WWindow* control : controls)
        names.push_back(control->GetName().Std());
    return names;
}

// The result keeps the order of the list, which the group helpers below fix for comparison with
// expected vectors.
std::vector<bool> Visibility(std::initializer_list<WWindow*> controls) {
    std::vector<bool> visible;
    for (WWindow* control : controls)
        visible.push_back(control->IsVisible());
    return visible;
}

std::vector<bool> SwapGroupVisibility(Form1& form) {
    return Visibility({form.label_drehen, form.label_dr_n, form.label_dr_j, form.checkb_dr_n,
                       form.checkb_dr_j, form.rahmen_rueck});
}

std::vector<bool> ByesGroupVisibility(Form1& form) {
    return Visibility({form.label_auss, form.rahmen_auss, form.label_auss_n, form.label_auss_z,
                       form.checkb_auss_n, form.checkb_auss_z});
}

void PrintTo(const HelpRequest& request, std::ostream* out) {
    *out << (request.control != nullptr ? request.control->GetName().Std() : std::string("null")) << " #"
         << request.contextId;
}

void PrintTo(const TeamRound& points, std::ostream* out) {
    *out << points.gamePoints << " (" << points.plus << ":" << points.minus << ")";
}

void MainWindowTest::SetUp() {
    platform::EnsureGuiApplication();
    // Start::AsProgram gets no temporary directory and leaves base empty, which TearDown relies on
    // to skip the removal.
    if (start != Start::AsProgram) {
        std::string pattern = (fs::temp_directory_path() / "stockturnier-mainwindow-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, which is why the string's own writable buffer is
        // passed.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        testdirs::MakeBaseDirectory(base);
    }
    // The directory is changed before the window object is rebuilt, because its constructor takes
    // the current directory as the model's base; the assertion below checks that.
    if (start == Start::InCurrentDirectory) {
        previousDirectory = fs::current_path();
        fs::current_path(base);
    }
    // The window object lives as long as the process; every test starts as a new program run, on
    // a window object built anew where the program keeps it (the model then takes the current
    // directory as the program's start does).
    ASSERT_FALSE(Window().IsCreated());
    // Rebuilding in place keeps the reference MainForm() returns valid; the assertion above makes
    // sure no window is alive when its object is destroyed.
    std::destroy_at(&Window());
    std::construct_at(&Window());
    if (start == Start::InCurrentDirectory) {
        ASSERT_EQ(Window().model.baseDirectory, WString(Base()));
    }
    if (start == Start::InBaseDirectory) {
        // The help file is copied into the base and the handler installed, so help requests land
        // in helpRequests.
        fs::copy_file(fs::path(STOCKTURNIER_SOURCE_DIR) / "data" / "Hilfe_4.hlp", base / "Hilfe_4.hlp");
        Window().model.baseDirectory = WString(Base());

        helpRequests.clear();
        platform::SetHelpPopupHandler(&RecordHelpRequest);
    }
    ASSERT_TRUE(maininput::OpenMainWindow());
}

void MainWindowTest::TearDown() {
    if (start == Start::InBaseDirectory) {
        // The handler is reset and help windows closed before the main window goes away.
        platform::SetHelpPopupHandler(nullptr);
        platform::HelpCloseWindows();
    }
    maininput::CloseMainWindow();
    // Only set for Start::InCurrentDirectory; the directory is restored before the base is
    // removed, so the process is not left in a deleted folder.
    if (!previousDirectory.empty())
        fs::current_path(previousDirectory);
    if (!base.empty()) {
        // Removal errors are ignored so cleanup never fails a test.
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
}

Form1& MainWindowTest::Window() {
    return MainForm();
}

// A failed stat gives an empty identity. Inode, size and modification time in nanoseconds (tv_sec
// 2, tv_nsec 5 gives 2000000005) let a test tell whether a file was replaced or rewritten between
// two calls.
FileIdentity MainWindowTest::Identity(const std::string& relative) const {
    struct stat info {};
    if (stat(Native(relative).c_str(), &info) != 0)
        return {};
    return {true, static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

std::vector<std::string> MainWindowTest::Paragraphs(const std::string& relative) const {
    return platform::LoadDocument(WString(Native(relative))).Paragraphs();
}

void MainWindowTest::Write(const std::string& relative, const platform::Document& document) const {
    ASSERT_TRUE(platform::SaveDocument(WString(Native(relative)), document)) << relative;
}

void MainWindowTest::WriteFiveTeamTournament(int playedRounds) {
    engine::TournamentModel fixture = FiveTeamModel(Base());
    // Team index t gets start number t + 1, so index 0 shows "1".
    for (int t = 0; t < kTeams; ++t) {
        fixture.startNumberTexts[t] = WString(std::to_string(t + 1));
        fixture.clubNames[t] = kClubs[t];
        fixture.captainNames[t] = WString(std::string("Spielführer ") + std::to_string(t + 1));
    }
    // Only the first playedRounds rounds are filled; kScores and kPoints hold four rounds, so
    // playedRounds must be at most 4.
    for (int r = 0; r < playedRounds; ++r) {
        for (int k = 0; k < kLanes; ++k) {
            fixture.firstShooterScores[engine::LaneRound(k, r)] = kScores[r][k].firstShooterScore;
            fixture.opponentScores[engine::LaneRound(k, r)] = kScores[r][k].opponentScore;
        }
        for (int t = 0; t < kTeams; ++t) {
            fixture.gamePoints[engine::TeamRound(t, r)] = kPoints[t][r].gamePoints;
            fixture.plusPoints[engine::TeamRound(t, r)] = kPoints[t][r].plus;
            fixture.minusPoints[engine::TeamRound(t, r)] = kPoints[t][r].minus;
        }
    }
    platform::Document document;
    fixture.BuildTeamText(document);
    Write(kTeamFile, document);
    fixture.BuildRoundText(document);
    Write(kRoundFile, document);

    // The window's model gets only the header values a stored tournament has; the team and round
    // data live in the files just written.
    engine::TournamentModel& model = Window().model;
    model.tournamentName = "Pokal";
    model.teamCount = kTeams;
    model.teamCountText = "5";
    model.outAndReturn = false;
    model.swapInReturn = false;
    model.byeOption = 1;
}

std::vector<std::string> MainWindowTest::ClubNamesOnDisk() const {
    const platform::Document document = platform::LoadDocument(WString(Native(kTeamFile)));
    std::vector<std::string> names;
    for (int t = 0; t < kTeams; ++t)
        names.push_back(document.Line(7 * t + 1).Std());
    return names;
}

std::vector<std::vector<TeamRound>> MainWindowTest::RoundPointsOnDisk() const {
    engine::TournamentModel reader = FiveTeamModel(Base());
    platform::Document document = platform::LoadDocument(WString(Native(kRoundFile)));
    reader.ParseRoundFile(document);
    // points[t][r] covers all kRounds rounds, not only the played ones.
    std::vector<std::vector<TeamRound>> points(kTeams);
    for (int t = 0; t < kTeams; ++t)
        for (int r = 0; r < kRounds; ++r)
            points[t].push_back({reader.gamePoints[engine::TeamRound(t, r)],
                                 reader.plusPoints[engine::TeamRound(t, r)],
                                 reader.minusPoints[engine::TeamRound(t, r)]});
    return points;
}

std::pair<int, int> MainWindowTest::ScoresOnDisk(int lane, int round) const {
    engine::TournamentModel reader = FiveTeamModel(Base());
    platform::Document document = platform::LoadDocument(WString(Native(kRoundFile)));
    reader.ParseRoundFile(document);
    return {reader.firstShooterScores[engine::LaneRound(lane, round)],
            reader.opponentScores[engine::LaneRound(lane, round)]};
}

// Types the header, ticks the given boxes and stores the tournament, answering No to the question
// about entering teams and asserting that this question was the only message.
void MainWindowTest::StoreTournamentThroughHeader(const QString& name, const QString& teamCount,
                                                  std::initializer_list<WWindow*> boxesToTick) {
    Form1& form = Window();
    Type(form.textb_turniername, name);
    Type(form.textb_anzMannsch, teamCount);
    for (WWindow* box : boxesToTick)
        Click(box);
    // Queued before the click, because the message box opens while the click is handled.
    script.messageAnswers.push_back(platform::MessageAnswer::No);
    Click(form.cb_ok_neuesTurnier);
    ASSERT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Mannschaften", "wollen Sie die Mannschaften eingeben?"}}));
}

void MainWindowTest::Type(WTextBox* box, const QString& text) {
    box->SetFocus();
    maininput::KeyIn(box->GetWidget(), text);
}

void MainWindowTest::Retype(WTextBox* box, const QString& text) {
    box->SetFocus();
    // Ctrl+A selects the existing text so the keys typed next replace it instead of appending.
    QTest::keyClick(box->GetWidget(), Qt::Key_A, Qt::ControlModifier);
    maininput::KeyIn(box->GetWidget(), text);
}

void MainWindowTest::Click(WWindow* control) {
    maininput::Click(control);
}

void MainWindowTest::ChooseMenuItem(int commandId) {
    maininput::ChooseMenuItem(Window().menu_1, commandId);
}

void MainWindowTest::ClickToolbarButton(int commandId) {
    ASSERT_NE(Window().toolb_1, nullptr);
    QWidget* button = Window().toolb_1->GetButtonWidget(commandId);
    ASSERT_NE(button, nullptr) << "no tool-bar button " << commandId;
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainWindowTest::PressControlKey(WWindow* focus, Qt::Key key) {
    focus->SetFocus();
    QTest::keyClick(focus->GetWidget(), key, Qt::ControlModifier);
}

void MainWindowTest::ChooseDirekthilfe(WMenuItem* item) {
    ASSERT_NE(item, nullptr);
    // The caption is checked so a wrong item fails the test; the action is then triggered
    // directly, without opening the menu.
    ASSERT_EQ(item->GetText(), "Direkthilfe");
    ASSERT_NE(item->GetAction(), nullptr);
    item->GetAction()->trigger();
}

void MainWindowTest::FocusOn(WWindow* control) {
    control->SetFocus();
    // Focus changes arrive as events, so the test waits up to 1000 ms before failing.
    ASSERT_TRUE(QTest::qWaitFor([control] { return control->HasFocus(); }, 1000));
}

std::set<std::string> MainWindowTest::VisibleControlNames() {
    // Items not built yet are hidden.
    std::set<std::string> names;
    // Only direct children of the client widget are looked at.
    for (QWidget* child : Window().ClientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (platform::TagOf(child).creationOrder != 0 && child->isVisible())
            names.insert(child->objectName().toStdString());
    return names;
}

std::vector<QWidget*> MainWindowTest::TemplateWidgets() {
    // Asking for an item's widget builds the hidden ones the window has not needed yet.
    std::vector<QWidget*> widgets;
    const platform::DialogTemplate* resource = platform::FindDialogTemplate("ID_Form1");
    for (const platform::DialogItem& item : resource->items)
        if (QWidget* widget = Window().ItemWidget(item.id))
            widgets.push_back(widget);
    return widgets;
}

std::vector<Shown> MainWindowTest::TakeMessages() {
    return guitest::TakeMessages(script);
}

std::vector<MessageText> MainWindowTest::TakeMessageTexts() {
    std::vector<MessageText> texts;
    for (const Shown& message : TakeMessages())
        texts.push_back({message.caption, message.text});
    return texts;
}

void MainWindowTest::AnswerOk(std::size_t count) {
    guitest::AnswerOk(script, count);
}

std::vector<HelpRequest> MainWindowTest::TakeHelpRequests() {
    std::vector<HelpRequest> taken;
    // Swapping with an empty vector leaves the recorder empty for the next request.
    taken.swap(helpRequests);
    return taken;
}

namespace {

// The table's controls from `first` to `last`, in table order, which is the order they are shown.
std::vector<WWindow*> TableRun(Form1& f, std::string_view first, std::string_view last) {
    std::vector<WWindow*> run;
    bool inside = false;
    // inside turns true at first and stays true; the loop stops after last. If first is missing
    // the run is empty; if last is missing the run goes to the table's end.
    for (const platform::FormControl<__Form1_Base>& control : __Form1_Base::Table().controls) {
        inside = inside || control.name == first;
        if (inside)
            run.push_back(control.slot.control(f));
        if (control.name == last)
            break;
    }
    return run;
}

bool IsCountField(WWindow* control) {
    // Count fields are recognised only by "_anzahl_" in the control name.
    return control->GetName().Std().find("_anzahl_") != std::string::npos;
}

std::vector<WWindow*> OptionControls(Form1& f) {
    return TableRun(f, "frame_ausdruck", "cb_ok_Ausdruck");
}

} // namespace

std::vector<WWindow*> OptionPanel(Form1& f) {
    std::vector<WWindow*> panel = OptionControls(f);
    // OptionPanel and CountFields split the same run, so each option control lands in exactly one
    // of them.
    std::erase_if(panel, IsCountField);
    return panel;
}

std::vector<WWindow*> CountFields(Form1& f) {
    std::vector<WWindow*> fields = OptionControls(f);
    std::erase_if(fields, [](WWindow* control) { return !IsCountField(control); });
    return fields;
}

std::vector<WWindow*> MethodPanel(Form1& f) {
    return TableRun(f, "frame_drucken", "cb_drucken");
}

} // namespace mainwindow
