/*
 * GUI tests of the main window's report commands: score cards, turn cards, the intermediate result
 * with its round list, and the refusals of the final output and result entry. Each test writes
 * tournament, team and round files with the model's own text builders. It opens them through menu
 * item 1002 with a queued file answer, then chooses a command by its id. It checks the messages,
 * the print dialog count, and what was printed, whether as canvas records in `record`, as PDF
 * files or through the real print dialog. Every answer a step consumes (message, file or print
 * target) must be queued on the script before the step that shows it.
 */
#include "MainWindowInput.h"
#include "MainWindowTest.h"
#include "tests/platform/print/ForgetPrintChoice.h"
#include "tests/platform/print/PdfTools.h"
#include "tests/platform/print/RealPrintDialogUser.h"
#include "tests/windows/LayoutCheck.h"

#include "engine/TournamentModel.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WTextBox.h"
#include "platform/print/WPrintDialog.h"
#include "windows/Form3.h"
#include "windows/Form4.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using mainwindow::MainWindowTest;
using mainwindow::MessageText;
using platform::CanvasEntry;
using platform::MessageAnswer;
using platform::PrintTarget;
using platform::RecordedText;

// Compared by caption and text alone, so both strings must match what the program shows, character
// for character.
const MessageText kNameCheck{"Turniername",
                             "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen"};
// Asked after a round is chosen in the round list; Yes prints that round's standings and No prints
// nothing.
const MessageText kPrintQuestion{"Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken"};
// Shown when the print target cannot be opened, as with a PDF path in a folder that does not
// exist.
const MessageText kCannotStart{"Drucken", "Der Ausdruck konnte nicht gestartet werden."};

// Command ids as ChooseMenuItem takes them: 1008 prints the score cards ("Wertungskarten"), 1009
// the turn cards ("Kehrkarten"), 1011 shows the round list of the intermediate result.
constexpr int kScoreCardsItem = 1008;
constexpr int kTurnCardsItem = 1009;
constexpr int kIntermediateItem = 1011;

// The first question of an out-and-return tournament; the card name serves as caption, so
// "Kehrkarten" gives the caption "Kehrkarten".
MessageText FirstHalvesQuestion(const std::string& cards) {
    return {cards, "Sollen die " + cards + " für die Vor- und Rückrunde getrennt ausgedruckt werden"};
}

// Asked only after Yes to the first question: Yes prints the first half and No the second, as the
// CardHalves cases expect with half 1 and half 2.
MessageText SecondHalvesQuestion(const std::string& cards) {
    return {"Vor- Rückrunde " + cards,
            "Sollen die " + cards +
                " für die Vorunde gedruckt werden\nklicken Sie  ' j a '  an\n\nWenn Sie  ' n e "
                "i n '  anklicken, werden die " +
                cards + " für die\nRückrunde gedruckt"};
}

// Keeps every recorded text drawn at exactly this x, in drawing order and over all pages, which
// reads one printed column such as the round numbers.
std::vector<std::string> TextsAt(const std::vector<CanvasEntry>& record, int x) {
    std::vector<std::string> texts;
    for (const RecordedText& t : platform::TextsOf(record))
        if (t.x == x)
            texts.push_back(t.text.Std());
    return texts;
}

// The texts of one line of the page, left to right as drawn.
std::vector<std::string> reporttest_texts(const std::vector<CanvasEntry>& record, int y) {
    // Matches y exactly and ignores the page, so a y shared by several pages collects the texts of
    // all of them.
    std::vector<std::string> texts;
    for (const RecordedText& t : platform::TextsOf(record))
        if (t.y == y)
            texts.push_back(t.text.Std());
    return texts;
}

// Fixture for one report command at a time; `record` collects what a PrintTarget::Recording answer
// draws, and tests clear it before reusing it.
class ReportCommandsTest : public MainWindowTest {
  protected:
    // Writes a tournament file and its team file as the program saves them, then opens the
    // tournament through "Turnier Ö&ffnen" and its file dialog.
    void OpenSavedTournament(const std::string& name, int teams, bool outAndReturn, int byeOption,
                             const std::vector<std::string>& clubs) {
        // A model filled the way a saved tournament holds it, so the files below come from the
        // program's own writers and not from hand-made paragraphs.
        engine::TournamentModel saved;
        saved.tournamentName = name;
        saved.teamCount = teams;
        saved.outAndReturn = outAndReturn;
        saved.byeOption = byeOption;
        saved.organisingClub = "EC Gastgeber";
        saved.tournamentDate = "12.01.2025";
        // A missing entry in `clubs` becomes "Verein n", so an empty list with 15 teams gives
        // "Verein 1" to "Verein 15". An empty string stays empty, which leaves that team without a
        // club.
        for (int t = 0; t < teams; ++t) {
            saved.startNumberTexts[t] = std::to_string(t + 1);
            saved.clubNames[t] =
                t < static_cast<int>(clubs.size()) ? clubs[t] : "Verein " + std::to_string(t + 1);
        }
        platform::Document document;
        saved.BuildTournamentText(document);
        Write("Turniere/" + name + ".rtf", document);
        saved.BuildTeamText(document);
        Write("Turniere/Mannschaften/Mannschaften_" + name + ".rtf", document);
        // The open command's file dialog consumes this answer; it must be queued before
        // ChooseMenuItem(1002).
        script.fileAnswers = {Native("Turniere/" + name + ".rtf")};
        ChooseMenuItem(1002);
        // Opening must show no message and leave the name in the model; an ASSERT in this void
        // helper ends only the helper on failure.
        ASSERT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
        ASSERT_EQ(Window().model.tournamentName, WString(name));
    }

    // Clicks a line of the round list with the mouse.
    void ClickRoundListLine(int line) {
        // The round list is read as its Qt widget so that the click reaches it as a real mouse
        // event.
        auto* list = qobject_cast<QListWidget*>(Window().listbox_haupt->GetWidget());
        ASSERT_NE(list, nullptr);
        QListWidgetItem* item = list->item(line);
        ASSERT_NE(item, nullptr) << "no list line " << line;
        // Scrolling first puts the item's rectangle inside the viewport; a line below the visible
        // part, such as "Runde10", would otherwise be clicked outside the list.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    std::vector<CanvasEntry> record;
};

// Each pass moves the focus to the organiser box first, so finding it in the name box afterwards
// proves the warning moved it; one OK is queued per warning.
TEST_F(ReportCommandsTest, WithoutATournamentNameEveryReportCommandWarnsAndOpensNoPrintDialog) {
    for (int item : {kScoreCardsItem, kTurnCardsItem, kIntermediateItem}) {
        Window().textb_ausrichter->SetFocus();
        script.messageAnswers = {MessageAnswer::Ok};
        ChooseMenuItem(item);
        EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kNameCheck}) << item;
        EXPECT_TRUE(Window().textb_turniername->HasFocus()) << item;
    }
    // None of the three commands may reach printing or show the round list while no name is set.
    EXPECT_EQ(script.printDialogsShown, 0);
    EXPECT_FALSE(Window().listbox_haupt->IsVisible());
}

// Each pass destroys the team entry, so the next command has to create it anew for IsCreated to
// hold.
TEST_F(ReportCommandsTest, TheFirstTeamWithoutClubNameIsNamedAndTheTeamEntryOpens) {
    // Teams 3 and 4 have no club name; only 3 is looked at.
    OpenSavedTournament("Fehlend", 5, false, 1, {"EC Eins", "EC Zwei", "", "", "EC Fuenf"});
    for (int item : {kScoreCardsItem, kTurnCardsItem}) {
        script.messageAnswers = {MessageAnswer::Ok};
        ChooseMenuItem(item);
        const MessageText missing{"Fehlende Mannschaft ", "Kein Vereinsname eingegeben bei Startnummer:  3"};
        EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{missing}) << item;
        ASSERT_NE(Window().form4, nullptr);
        EXPECT_TRUE(Window().form4->IsCreated()) << item;
        Window().form4->Destroy();
    }
    EXPECT_EQ(script.printDialogsShown, 0);
}

// The team file is rewritten after opening, with captain and fifth player for team 3 (index 2), so
// the entry has to load that team's saved fields.
TEST_F(ReportCommandsTest, TheTeamEntryOpensOnTheTeamTheWarningNamedSoItsClubCanBeTypedAtOnce) {
    OpenSavedTournament("Fehlend", 5, false, 1, {"EC Eins", "EC Zwei", "", "", "EC Fuenf"});
    // Team 3 was entered without its club.
    engine::TournamentModel teams;
    teams.teamCount = 5;
    for (int t = 0; t < 5; ++t) {
        teams.startNumberTexts[t] = std::to_string(t + 1);
        teams.clubNames[t] = Window().model.clubNames[t];
    }
    teams.captainNames[2] = "Hans Huber";
    teams.player5Names[2] = "Toni Moser";
    platform::Document teamText;
    teams.BuildTeamText(teamText);
    Write("Turniere/Mannschaften/Mannschaften_Fehlend.rtf", teamText);

    // The team entry reads the files of the base directory the program was started in.
    ASSERT_NE(Window().form4, nullptr);
    // The team entry window already exists here, so its model can be pointed at this base
    // directory before the command uses it.
    Window().form4->model.baseDirectory = WString(Base());
    script.messageAnswers = {MessageAnswer::Ok};
    ChooseMenuItem(kScoreCardsItem);
    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{
                  {"Fehlende Mannschaft ", "Kein Vereinsname eingegeben bei Startnummer:  3"}}));
    Form4* entry = Window().form4;
    ASSERT_TRUE(entry != nullptr && entry->IsCreated());
    EXPECT_EQ(entry->textb_startnummer->GetText(), WString("3"));
    EXPECT_EQ(entry->textb_vereinsname->GetText(), WString());
    EXPECT_EQ(entry->textb_spielfuehrer->GetText(), WString("Hans Huber"));
    EXPECT_EQ(entry->textb_spieler5->GetText(), WString("Toni Moser"));
    QWidget* window = entry->GetWidget();
    // Activation arrives from the window system after the call returns, so it is polled for up to
    // 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000));
    EXPECT_TRUE(entry->textb_vereinsname->HasFocus());

    // The club typed at once and confirmed lands on start number 3.
    maininput::KeyIn(entry->textb_vereinsname->GetWidget(), "ESV Drei");
    Click(entry->cb_okMannschaften);
    EXPECT_EQ(entry->listenfeld_mannsch->GetString(2), WString("ESV Drei"));
    EXPECT_EQ(entry->model.captainNames[2], WString("Hans Huber"));
    EXPECT_EQ(entry->textb_startnummer->GetText(), WString("4"));
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
    entry->Destroy();
    EXPECT_EQ(script.printDialogsShown, 0);
}

// Two more command ids that need the schedule, used by the refusal test below.
constexpr int kFinalOutputItem = 1012;
constexpr int kResultEntryItem = 1014;

// A tournament file edited by hand to 8 teams with the bye option 1, which no mode has, opened
// after a tournament of 15 teams that plays 15 rounds on 7 lanes with a team sitting out.
class ModelessTournamentTest : public ReportCommandsTest {
  protected:
    // The 15-team tournament is opened first so that the model holds its counts (15 rounds) before
    // the edited file is opened over it.
    void SetUp() override {
        ReportCommandsTest::SetUp();
        OpenSavedTournament("Fuenfzehn", 15, false, 1, {});
        ASSERT_EQ(Window().model.roundCount, 15);

        platform::Document edited;
        // The leading " 8" is the team count the model is expected to hold afterwards; the rest
        // are the file's other header paragraphs as written.
        for (const char* paragraph :
             {" 8", " 4", " 1", " 0", " 0", "Bearbeitet", "12.01.2025", "", "", "EC Gastgeber"})
            edited.Append(paragraph);
        Write("Turniere/Bearbeitet.rtf", edited);
        engine::TournamentModel teams;
        teams.teamCount = 8;
        for (int t = 0; t < 8; ++t) {
            teams.startNumberTexts[t] = std::to_string(t + 1);
            teams.clubNames[t] = "Verein " + std::to_string(t + 1);
        }
        teams.BuildTeamText(edited);
        Write("Turniere/Mannschaften/Mannschaften_Bearbeitet.rtf", edited);

        // Opening over a loaded tournament first asks to save it; the queued No declines, then the
        // file answer picks the edited file.
        script.messageAnswers = {MessageAnswer::No};
        script.fileAnswers = {Native("Turniere/Bearbeitet.rtf")};
        ChooseMenuItem(1002);
        ASSERT_EQ(TakeMessageTexts(),
                  (std::vector<MessageText>{{"Speichern", "Wollen Sie das Turnier speichern?"}}));
        ASSERT_EQ(Window().model.tournamentName, WString("Bearbeitet"));
        // A snapshot of the file, so the later commands can be shown to leave it unchanged.
        tournamentFile = Paragraphs("Turniere/Bearbeitet.rtf");
    }

    std::vector<std::string> tournamentFile;
};

// The round count and byes of the 15-team tournament must be gone, while lanes and teams come from
// the edited file.
TEST_F(ModelessTournamentTest, NoCountOfTheTournamentOpenedBeforeStaysInTheModel) {
    const engine::TournamentModel& model = Window().model;
    EXPECT_EQ(model.roundCount, 0);
    EXPECT_EQ(model.byesPerRound, 0);
    EXPECT_EQ(model.laneCount, 4) << "the file's own lane count";
    EXPECT_EQ(model.teamCount, 8);
}

// Every command has to stop at the same question before doing anything else.
TEST_F(ModelessTournamentTest, EveryCommandThatNeedsTheScheduleRefusesItAndChangesNothing) {
    Form1& form = Window();
    const MessageText noMode{"Turniermodus", "Bitte erst den Turniermodus bestimmen"};
    for (int item :
         {kScoreCardsItem, kTurnCardsItem, kIntermediateItem, kFinalOutputItem, kResultEntryItem}) {
        SCOPED_TRACE(item);
        // Focus is moved away first, so finding it in the team-count box afterwards proves the
        // warning moved it there.
        form.textb_ausrichter->SetFocus();
        script.messageAnswers = {MessageAnswer::Ok};
        ChooseMenuItem(item);
        // Exactly one message per command, with the exclamation icon.
        ASSERT_EQ(script.shownMessages.size(), 1u);
        EXPECT_EQ(script.shownMessages[0].icon, platform::MessageIcon::Exclamation);
        EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{noMode});
        EXPECT_TRUE(form.textb_anzMannsch->HasFocus());
        EXPECT_FALSE(form.listbox_haupt->IsVisible());
        EXPECT_FALSE(form.frame_ausdruck->IsVisible());
        EXPECT_FALSE(form.cb_ok_Ausdruck->IsVisible());
        EXPECT_FALSE(form.form3->IsCreated());
        EXPECT_FALSE(form.form4->IsCreated());
        EXPECT_EQ(form.model.roundCount, 0);
        EXPECT_EQ(form.model.laneCount, 4);
    }
    EXPECT_EQ(script.printDialogsShown, 0);
    EXPECT_EQ(Paragraphs("Turniere/Bearbeitet.rtf"), tournamentFile);
    // "zwischen" is the scratch copy the program writes next to the files; it may not appear when
    // nothing is done.
    EXPECT_FALSE(Exists("zwischen")) << "no scratch copy written";
}

// One case of the halves question: the answers queued in order, the half the model records (0
// whole, 1 first, 2 second), whether it records printing by halves, and the first and last round
// number expected.
struct HalvesCase {
    const char* name;
    int item;
    const char* cards;
    std::vector<MessageAnswer> answers;
    int half;
    bool byHalves;
    std::vector<std::string> numbers; // the first and the last round number printed
};

// Parameterised over the six HalvesCase values below.
class CardHalves : public ReportCommandsTest, public testing::WithParamInterface<HalvesCase> {};

TEST_P(CardHalves, AnOutAndReturnTournamentAsksWhetherToPrintByHalvesAndWhichHalf) {
    const HalvesCase& c = GetParam();
    // Eight teams out and return play 14 rounds, 7 per half, so the first half prints " 1" to " 7"
    // and the second " 8" to "14".
    OpenSavedTournament("Hin und Rueck", 8, true, 0, {});
    script.messageAnswers = c.answers;
    script.printAnswers = {PrintTarget::Recording(record)};
    ChooseMenuItem(c.item);

    // The second question comes only after Yes to the first.
    std::vector<MessageText> questions{FirstHalvesQuestion(c.cards)};
    if (c.answers.front() == MessageAnswer::Yes)
        questions.push_back(SecondHalvesQuestion(c.cards));
    EXPECT_EQ(TakeMessageTexts(), questions);
    EXPECT_EQ(script.printDialogsShown, 1);
    const engine::TournamentModel& model = Window().model;
    const bool scoreCards = c.item == kScoreCardsItem;
    // The model keeps separate half and by-halves fields for the two card kinds; the item id picks
    // which pair is checked.
    EXPECT_EQ(scoreCards ? model.scoreCardHalf : model.turnCardHalf, c.half);
    EXPECT_EQ(scoreCards ? model.scoreCardsByHalves : model.turnCardsByHalves, c.byHalves);

    // Score cards print the round at x 1550, turn cards in the column "Spiel" at x 2872.
    std::vector<std::string> numbers = TextsAt(record, scoreCards ? 1550 : 2872);
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ((std::vector<std::string>{numbers.front(), numbers.back()}), c.numbers);
    // The recording log opens with the document name the print job carries and closes with the
    // document end.
    EXPECT_EQ(platform::LogOf(record).front(),
              std::string("start document ") + (scoreCards ? "Wertungskarten" : "Kehrkarten"));
    EXPECT_EQ(platform::LogOf(record).back(), "end document");
}

// The lambda turns each case's `name` into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardHalves,
    testing::Values(
        HalvesCase{"ScoreCardsWhole",
                   kScoreCardsItem,
                   "Wertungskarten",
                   {MessageAnswer::No},
                   0,
                   false,
                   {" 1", "14"}},
        HalvesCase{"ScoreCardsFirstHalf",
                   kScoreCardsItem,
                   "Wertungskarten",
                   {MessageAnswer::Yes, MessageAnswer::Yes},
                   1,
                   true,
                   {" 1", " 7"}},
        HalvesCase{"ScoreCardsSecondHalf",
                   kScoreCardsItem,
                   "Wertungskarten",
                   {MessageAnswer::Yes, MessageAnswer::No},
                   2,
                   true,
                   {" 8", "14"}},
        HalvesCase{
            "TurnCardsWhole", kTurnCardsItem, "Kehrkarten", {MessageAnswer::No}, 0, false, {" 1", "14"}},
        HalvesCase{"TurnCardsFirstHalf",
                   kTurnCardsItem,
                   "Kehrkarten",
                   {MessageAnswer::Yes, MessageAnswer::Yes},
                   1,
                   true,
                   {" 1", " 7"}},
        HalvesCase{"TurnCardsSecondHalf",
                   kTurnCardsItem,
                   "Kehrkarten",
                   {MessageAnswer::Yes, MessageAnswer::No},
                   2,
                   true,
                   {" 8", "14"}}),
    [](const testing::TestParamInfo<HalvesCase>& info) { return std::string(info.param.name); });

TEST_F(ReportCommandsTest, ATournamentWithoutOutAndReturnPrintsAllItsCardsWithoutAQuestion) {
    OpenSavedTournament("Vier", 4, false, 1, {"EC Eins", "EC Zwei", "EC Drei", "EC Vier"});
    script.printAnswers = {PrintTarget::Recording(record)};
    ChooseMenuItem(kScoreCardsItem);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
    // 4 teams play 3 rounds on 2 lanes: 6 cards, the last two on page 2.
    EXPECT_EQ(TextsAt(record, 1550), (std::vector<std::string>{" 1", " 1", " 2", " 2", " 3", " 3"}));
    EXPECT_EQ(platform::TextsOf(record).back().page, 2);

    // The record is cleared and a new recording target queued, since the second command needs a
    // print answer of its own and only its texts should be counted.
    record.clear();
    script.printAnswers = {PrintTarget::Recording(record)};
    ChooseMenuItem(kTurnCardsItem);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
    // One card per team, the club in the title band.
    std::vector<std::string> titles;
    for (const RecordedText& t : platform::TextsOf(record))
        if (t.x == 1288)
            titles.push_back(t.text.Std());
    EXPECT_EQ(titles, (std::vector<std::string>{"EC Eins", "EC Zwei", "EC Drei", "EC Vier"}));
    // One print dialog per command.
    EXPECT_EQ(script.printDialogsShown, 2);
}

TEST_F(ReportCommandsTest, CancelInThePrintDialogPrintsAndShowsNothing) {
    OpenSavedTournament("Vier", 4, false, 1, {});
    // Cancel in the dialog must end the command silently: no message and no output.
    script.printAnswers = {PrintTarget::Cancel()};
    ChooseMenuItem(kTurnCardsItem);
    EXPECT_EQ(script.printDialogsShown, 1);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
}

TEST_F(ReportCommandsTest, APrintThatCannotStartIsToldToTheUser) {
    OpenSavedTournament("Vier", 4, false, 1, {});
    // The folder "kein Ordner" is never created, so the PDF cannot be started.
    script.printAnswers = {PrintTarget::Pdf(Native("kein Ordner/karten.pdf"))};
    script.messageAnswers = {MessageAnswer::Ok};
    ChooseMenuItem(kScoreCardsItem);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kCannotStart});
    EXPECT_FALSE(Exists("kein Ordner/karten.pdf"));
}

// A round-results file of `rounds` rounds on `lanes` lanes: every score 0, and team t (0-based)
// scoring t % 3 game points, 10 + t plus and 5 minus points in every round.
platform::Document EvenRounds(int rounds, int lanes, int teams) {
    platform::Document document;
    // Each round gets 2 × lanes score paragraphs and then three paragraphs per team. With 11
    // rounds, 5 lanes and 11 teams that is 10 + 33 = 43 paragraphs per round. Team index 8
    // ("Verein 9") gets 8 % 3 = 2 game points and 18 plus points each round: after 3 rounds 6 and
    // 54, minus 15, difference 39.
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < 2 * lanes; ++k)
            document.Append(" 0");
        for (int t = 0; t < teams; ++t) {
            document.Append(WString::Format("%2d", t % 3));
            document.Append(WString::Format("%2d", 10 + t));
            document.Append(" 5");
        }
    }
    return document;
}

// Records what the main window shows while the question of the round list is open.
class ObservingScript : public platform::ScriptedAutomation {
  public:
    std::function<void()> onMessage;
    MessageAnswer AnswerMessage(const platform::ShownMessage& message) override {
        if (onMessage)
            onMessage();
        return ScriptedAutomation::AnswerMessage(message);
    }
};

// The twenty setup controls of the main window that the standings hide while the print question is
// open and that return afterwards.
std::vector<WWindow*> SetupControls(Form1& f) {
    return {f.label_7,       f.label_auss,       f.label_8,      f.label_drehen, f.label_auss_n,
            f.label_auss_z,  f.label_10,         f.label_9,      f.label_dr_j,   f.label_dr_n,
            f.checkb_auss_n, f.checkb_auss_z,    f.checkb_V_R_j, f.checkb_V_R_n, f.checkb_dr_j,
            f.checkb_dr_n,   f.textb_anzMannsch, f.rahmen_rueck, f.rahmen_auss,  f.groupb_2};
}

// Each pointer is dereferenced, so every control given must exist.
std::vector<bool> VisibilityOf(const std::vector<WWindow*>& controls) {
    std::vector<bool> visible;
    for (WWindow* control : controls)
        visible.push_back(control->IsVisible());
    return visible;
}

class RoundListTest : public ReportCommandsTest {
  protected:
    // Eleven round files are written before the command, so the list offers all eleven rounds; the
    // command itself may show no message.
    void SetUp() override {
        ReportCommandsTest::SetUp();
        // Eleven teams play eleven rounds on five lanes, one team sitting out each round.
        OpenSavedTournament("Elf", 11, false, 1, {});
        Write("Turniere/Runden/Runden_Elf.rtf", EvenRounds(11, 5, 11));
        ChooseMenuItem(kIntermediateItem);
        ASSERT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
    }
};

// The list entries are compared as the program writes them, "Runde10" without a space included.
TEST_F(RoundListTest, TheCommandListsEveryRoundAndGivesTheListTheFocus) {
    WListBox* list = Window().listbox_haupt;
    EXPECT_TRUE(list->IsVisible());
    EXPECT_TRUE(list->HasFocus());
    std::vector<std::string> items;
    for (int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetString(i).Std());
    EXPECT_EQ(items,
              (std::vector<std::string>{"Runde 1", "Runde 2", "Runde 3", "Runde 4", "Runde 5", "Runde 6",
                                        "Runde 7", "Runde 8", "Runde 9", "Runde10", "Runde11"}));
    // Called again, the list is filled anew, not appended to.
    ChooseMenuItem(kIntermediateItem);
    // Eleven again, not 22, after the second call.
    EXPECT_EQ(list->GetCount(), 11);
}

// The list as the command shows it, then the standings grid while the print question is asked:
// every text can be read, the grid's column titles included.
TEST_F(RoundListTest, TheListAndTheStandingsCanBeRead) {
    Form1& form = Window();
    layoutcheck::SaveShot(form.GetWidget(), "Form1_RoundList");
    EXPECT_THAT(layoutcheck::Problems(form.ClientWidget(), "RoundList"), testing::IsEmpty());
    ObservingScript observing;
    // Starts as "not asked" so the test fails if the callback never runs during the question.
    std::vector<std::string> problems{"not asked"};
    observing.onMessage = [&] {
        layoutcheck::SaveShot(form.GetWidget(), "Form1_RoundStandings");
        problems = layoutcheck::Problems(form.ClientWidget(), "RoundStandings");
    };
    observing.messageAnswers = {MessageAnswer::No};
    ClickRoundListLine(2);
    ASSERT_EQ(observing.shownMessages.size(), 1u);
    EXPECT_EQ(observing.shownMessages[0].text, WString(kPrintQuestion.text));
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(RoundListTest, TheListShownAgainStartsAtRoundOneWithNothingSelected) {
    auto* list = qobject_cast<QListWidget*>(Window().listbox_haupt->GetWidget());
    ASSERT_NE(list, nullptr);
    // "Runde10" lies below the list's visible lines: chosen, it scrolled the list down.
    script.messageAnswers = {MessageAnswer::No};
    ClickRoundListLine(9);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
    ASSERT_EQ(Window().model.currentRound, 9);
    ASSERT_GT(list->verticalScrollBar()->value(), 0) << "the list must have been scrolled";

    // Shown again, the list must be back at the top with no selection, so a click at the top edge
    // lands on round 1.
    ChooseMenuItem(kIntermediateItem);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), 0);
    EXPECT_EQ(Window().listbox_haupt->GetSelectedIndex(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());

    // A click on the top line chooses round 1.
    script.messageAnswers = {MessageAnswer::No};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(8, 4));
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
    EXPECT_EQ(Window().model.currentRound, 0);
}

TEST_F(RoundListTest, ChoosingARoundShowsItsStandingsAsksAndPrintsThePageOnYes) {
    Form1& form = Window();
    ObservingScript observing;
    std::vector<bool> setupWhileAsked;
    bool gridShownWhileAsked = false;
    std::string leaderWhileAsked;
    // Captures, while the question is up, the setup controls' visibility, the grid's visibility
    // and the club name in the grid's first row.
    observing.onMessage = [&] {
        setupWhileAsked = VisibilityOf(SetupControls(form));
        gridShownWhileAsked = form.grid_hauptfenster->IsVisible();
        leaderWhileAsked = form.grid_hauptfenster->GetCellText(0, 2).Std();
    };
    observing.printAnswers = {PrintTarget::Recording(record)};
    observing.messageAnswers = {MessageAnswer::Yes};
    ClickRoundListLine(2);

    ASSERT_EQ(observing.shownMessages.size(), 1u);
    EXPECT_EQ(observing.shownMessages[0].caption, WString(kPrintQuestion.caption));
    EXPECT_EQ(observing.shownMessages[0].text, WString(kPrintQuestion.text));
    EXPECT_EQ(observing.shownMessages[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(setupWhileAsked, std::vector<bool>(20, false));
    EXPECT_TRUE(gridShownWhileAsked);
    // After three rounds teams 3, 6 and 9 lead with 6 game points; 9 by the difference 3 x 18 - 15.
    EXPECT_EQ(leaderWhileAsked, "Verein 9");

    EXPECT_EQ(form.model.currentRound, 2);
    // The printed leader line at y 1400: place 1, start number 9, club, 6 game points, 54 plus (3
    // × 18), 15 minus, difference 39.
    EXPECT_EQ(reporttest_texts(record, 1400),
              (std::vector<std::string>{" 1", " 9", "Verein 9", " 6", "54", "15", "39"}));
    // The first text at x 2500 is the tournament name, here "Elf".
    EXPECT_EQ(TextsAt(record, 2500).front(), "Elf");
    // After the print the list and grid are hidden, the setup controls return and the focus goes
    // to the organiser box.
    EXPECT_FALSE(form.listbox_haupt->IsVisible());
    EXPECT_FALSE(form.grid_hauptfenster->IsVisible());
    EXPECT_EQ(VisibilityOf(SetupControls(form)), std::vector<bool>(20, true));
    EXPECT_TRUE(form.textb_ausrichter->HasFocus());
}

TEST_F(RoundListTest, NoPrintsNothingButTheStandingsWereRecomputedAndTheSetupControlsAreBack) {
    Form1& form = Window();
    script.messageAnswers = {MessageAnswer::No};
    ClickRoundListLine(0);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
    EXPECT_EQ(script.printDialogsShown, 0);
    // Round 1 chosen; the grid still holds its standings although it is hidden again.
    EXPECT_EQ(form.model.currentRound, 0);
    // After round 1: Verein 9 with 2 game points and 18 - 5 = 13.
    EXPECT_EQ(form.grid_hauptfenster->GetCellText(0, 2), WString("Verein 9"));
    // Column 6 holds the difference: 18 plus minus 5 minus after one round is 13.
    EXPECT_EQ(form.grid_hauptfenster->GetCellText(0, 6), WString("13"));
    EXPECT_FALSE(form.listbox_haupt->IsVisible());
    EXPECT_FALSE(form.grid_hauptfenster->IsVisible());
    EXPECT_EQ(VisibilityOf(SetupControls(form)), std::vector<bool>(20, true));
    EXPECT_TRUE(form.textb_ausrichter->HasFocus());
}

// Keys pressed in the round list as the command left it, and what they lead to.
struct RoundKeysCase {
    const char* name;
    std::vector<Qt::Key> keys;
    // The answer to the print question; none when no question may come.
    std::optional<MessageAnswer> answer;
    // The round (0-based) asked for and, on Yes, printed.
    int round;
};

// Parameterised over the RoundKeysCase values below.
class RoundListKeys : public RoundListTest, public ::testing::WithParamInterface<RoundKeysCase> {};

TEST_P(RoundListKeys, TheArrowsOnlyMoveAndEnterOrSpaceAsksForTheRoundReached) {
    const RoundKeysCase& c = GetParam();
    Form1& form = Window();
    auto* list = qobject_cast<QListWidget*>(form.listbox_haupt->GetWidget());
    ASSERT_NE(list, nullptr);
    // Keys go to the focused widget, so the list must hold the focus from the start.
    ASSERT_EQ(QApplication::focusWidget(), list) << "the list has the focus when it is shown";
    // Answers are queued only for cases that expect the question; a print target only when Yes
    // will print.
    if (c.answer) {
        script.messageAnswers = {*c.answer};
        if (*c.answer == MessageAnswer::Yes)
            script.printAnswers = {PrintTarget::Recording(record)};
    }
    // Each key goes to whatever widget has the focus at that moment.
    for (Qt::Key key : c.keys)
        QTest::keyClick(QApplication::focusWidget(), key);

    // Without an answer, no question may come: the list stays, keeps the focus, and its selection
    // rests where the arrows left it.
    if (!c.answer) {
        EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
        EXPECT_TRUE(form.listbox_haupt->IsVisible());
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(form.listbox_haupt->GetSelectedIndex(), c.round);
        // 1 is the current round the setup leaves before any round is chosen.
        EXPECT_EQ(form.model.currentRound, 1) << "no round was chosen";
        EXPECT_EQ(script.printDialogsShown, 0);
        return;
    }
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
    EXPECT_EQ(form.model.currentRound, c.round);
    EXPECT_FALSE(form.listbox_haupt->IsVisible());
    EXPECT_TRUE(form.textb_ausrichter->HasFocus());
    if (*c.answer == MessageAnswer::Yes) {
        EXPECT_EQ(script.printDialogsShown, 1);
        // The title counts rounds from 1, so round index 2 gives "Zwischenergebnis nach 3. Runde".
        const std::string title = "Zwischenergebnis nach " + std::to_string(c.round + 1) + ". Runde";
        EXPECT_THAT(TextsAt(record, 2500), testing::Contains(title));
    } else {
        EXPECT_EQ(script.printDialogsShown, 0);
        EXPECT_TRUE(record.empty());
    }
}

// The first key press moves from row 0: Down then Enter chooses round 1. Four Downs and one Up end
// on row 3. End reaches the last round, 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundListKeys,
    ::testing::Values(
        RoundKeysCase{"DownDownEnterPrintsRoundThree",
                      {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
                      MessageAnswer::Yes,
                      2},
        RoundKeysCase{
            "KeypadEnterPrintsTheRoundReached", {Qt::Key_Down, Qt::Key_Enter}, MessageAnswer::Yes, 1},
        RoundKeysCase{"SpaceAsksForTheRoundReached",
                      {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space},
                      MessageAnswer::No,
                      3},
        RoundKeysCase{"EnterAtOnceAsksForRoundOne", {Qt::Key_Return}, MessageAnswer::Yes, 0},
        RoundKeysCase{
            "TheLastRoundIsReachedFromBelow", {Qt::Key_End, Qt::Key_Return}, MessageAnswer::Yes, 10},
        RoundKeysCase{"ArrowsAloneAskNothing",
                      {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up},
                      std::nullopt,
                      3}),
    [](const ::testing::TestParamInfo<RoundKeysCase>& info) { return std::string(info.param.name); });

// After Nein the list is gone as after a print; the command shows it again with the focus in it,
// and the arrows walk it from the top.
TEST_F(RoundListTest, AfterNeinTheCommandAgainLetsTheArrowsReachALaterRound) {
    Form1& form = Window();
    script.messageAnswers = {MessageAnswer::No};
    // Down and Return choose round 1 (index 1); No closes the list without printing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
    ASSERT_EQ(form.model.currentRound, 1);

    ChooseMenuItem(kIntermediateItem);
    ASSERT_EQ(QApplication::focusWidget(), form.listbox_haupt->GetWidget());
    script.messageAnswers = {MessageAnswer::Yes};
    script.printAnswers = {PrintTarget::Recording(record)};
    // Three Downs from the top reach index 3, proving the list started from row 0 again and not
    // from the earlier round.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
    EXPECT_EQ(form.model.currentRound, 3);
    EXPECT_THAT(TextsAt(record, 2500), testing::Contains("Zwischenergebnis nach 4. Runde"));
}

// One click on a line asks at once, whatever line the arrows had reached.
TEST_F(RoundListTest, AClickAsksForTheLineClickedAtOnce) {
    // The Down moves the selection without asking anything.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
    script.messageAnswers = {MessageAnswer::Yes};
    script.printAnswers = {PrintTarget::Recording(record)};
    ClickRoundListLine(4);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
    EXPECT_EQ(Window().model.currentRound, 4);
    EXPECT_THAT(TextsAt(record, 2500), testing::Contains("Zwischenergebnis nach 5. Runde"));
}

TEST_F(ReportCommandsTest, ANewUserPrintsTurnCardsAndTheStandingsAfterRoundThreeIntoPdfFiles) {
    // pdftools reads the PDFs through poppler-utils; without them the test is skipped.
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    OpenSavedTournament("Acht", 8, false, 0, {});
    // Seven rounds on four lanes for eight teams, all with the scores of EvenRounds.
    Write("Turniere/Runden/Runden_Acht.rtf", EvenRounds(7, 4, 8));

    script.printAnswers = {PrintTarget::Pdf(Native("kehrkarten.pdf"))};
    ChooseMenuItem(kTurnCardsItem);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
    EXPECT_EQ(pdftools::InfoField(Native("kehrkarten.pdf"), "Pages"), "2");
    EXPECT_EQ(pdftools::InfoField(Native("kehrkarten.pdf"), "Title"), "Kehrkarten");

    // The list is shown first; the answers are queued before the click, since the click both asks
    // and prints.
    ChooseMenuItem(kIntermediateItem);
    script.printAnswers = {PrintTarget::Pdf(Native("runde3.pdf"))};
    script.messageAnswers = {MessageAnswer::Yes};
    ClickRoundListLine(2);
    EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
    const std::vector<std::string> pages = pdftools::PageTexts(Native("runde3.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], testing::HasSubstr("Zwischenergebnis nach 3. Runde"));
    // Team 6 (index 5, 5 % 3 = 2) leads the teams with 6 game points by 3 x 15 - 15 = 30; team 3
    // follows with 3 x 12 - 15 = 21.
    EXPECT_THAT(pages[0], testing::ContainsRegex("1 +6 +Verein 6 +6 +45 +15 +30"));
    EXPECT_THAT(pages[0], testing::ContainsRegex("2 +3 +Verein 3 +6 +36 +15 +21"));
}

class RealPrintDialogTest : public ReportCommandsTest {
  protected:
    void SetUp() override {
        ReportCommandsTest::SetUp();
        // A skip here also prevents the test body from running.
        if (!pdftools::Available())
            GTEST_SKIP() << "poppler-utils are not installed";
        // The dialog's first proposal lies in the home folder: a fresh one.
        home = Native("Heim");
        std::filesystem::create_directory(home);
        savedHome = qgetenv("HOME");
        qputenv("HOME", home.c_str());
        printtest::ForgetPrintChoice();
    }

    void OpenEight() {
        OpenSavedTournament("Acht", 8, false, 0, {});
        Write("Turniere/Runden/Runden_Acht.rtf", EvenRounds(7, 4, 8));
    }
    void TearDown() override {
        // Restores HOME for the tests that follow.
        qputenv("HOME", savedHome);
        ReportCommandsTest::TearDown();
    }

    // One report command through the real dialog; the intermediate result through the round of the
    // list's line.
    void PrintThroughRealDialog(int item, int roundLine = 2) {
        // The real print dialog is shown; a RealPrintDialogUser made by the test answers it with
        // keys and records what it proposed.
        script.printAnswers = {PrintTarget::RealDialog()};
        ChooseMenuItem(item);
        if (item == kIntermediateItem) {
            script.messageAnswers = {MessageAnswer::Yes};
            // For the intermediate result the list line both asks the question and prints, so Yes
            // is queued before the click.
            ClickRoundListLine(roundLine);
            EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{kPrintQuestion});
        }
        // After the print no further message may have been shown.
        EXPECT_EQ(TakeMessageTexts(), std::vector<MessageText>{});
    }

    std::string In(const std::string& folder, const std::string& file) const {
        // Joins the folder and file with QDir, so the path compares equal to the file the dialog
        // reports.
        return QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(file)).toStdString();
    }

    std::string home;
    QByteArray savedHome;
};

TEST_F(RealPrintDialogTest, EachReportProposesItsOwnFileAndEnterPrintsItThereWithoutAnOverwriteQuestion) {
    OpenEight();
    printtest::RealPrintDialogUser keys;
    PrintThroughRealDialog(kScoreCardsItem);
    PrintThroughRealDialog(kTurnCardsItem);
    PrintThroughRealDialog(kIntermediateItem);

    const std::vector<std::string> files = {In(home, "Acht Wertungskarten.pdf"),
                                            In(home, "Acht Kehrkarten.pdf"),
                                            In(home, "Acht Zwischenergebnis 3. Runde.pdf")};
    // One proposal per report, each named "<tournament> <report>.pdf" in the home folder, and
    // accepted without an overwrite question.
    ASSERT_EQ(keys.shown.size(), 3u);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(keys.shown[i].file.toStdString(), files[i]);
    EXPECT_EQ(keys.unexpected, std::vector<std::string>{});
    EXPECT_EQ(script.printDialogsShown, 3);

    // Each file holds its own report, the first one not written over by the later ones.
    const std::pair<const char*, const char*> contents[] = {
        {"Wertungskarten", "Ergebnis:"}, {"Kehrkarten", "Kehren"}, {"Zwischenergebnis", "nach 3. Runde"}};
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(pdftools::InfoField(files[i], "Title"), contents[i].first) << files[i];
        const std::vector<std::string> pages = pdftools::PageTexts(files[i]);
        ASSERT_FALSE(pages.empty()) << files[i];
        EXPECT_THAT(pages[0], testing::HasSubstr(contents[i].second)) << files[i];
    }
    // The score card file may not hold the turn cards' text, so the later print did not go into
    // it.
    EXPECT_THAT(pdftools::PageTexts(files[0])[0], testing::Not(testing::HasSubstr("Kehren")));
}

// A day of four teams, one with a long name of wide letters, printed round by round with Enter.
TEST_F(RealPrintDialogTest, EveryRoundOfADayGoesIntoItsOwnFileNamedWithItsRoundAndNothingIsAsked) {
    // The first club name is long and made of wide letters; it still has to fit into the one-page
    // output of each round.
    OpenSavedTournament("Wintercup", 4, false, 0,
                        {"WMWMWMWMW ÖÄÜ MWMWMWMWMWM", "EC Hof", "SC Berg", "EV Aich"});
    Write("Turniere/Runden/Runden_Wintercup.rtf", EvenRounds(3, 2, 4));
    printtest::RealPrintDialogUser keys;
    for (int line = 0; line < 3; ++line)
        PrintThroughRealDialog(kIntermediateItem, line);

    ASSERT_EQ(keys.shown.size(), 3u);
    EXPECT_EQ(keys.unexpected, std::vector<std::string>{});
    EXPECT_EQ(script.printDialogsShown, 3);
    for (int round = 1; round <= 3; ++round) {
        const std::string file =
            In(home, "Wintercup Zwischenergebnis " + std::to_string(round) + ". Runde.pdf");
        EXPECT_EQ(keys.shown[round - 1].file.toStdString(), file);
        const std::vector<std::string> pages = pdftools::PageTexts(file);
        ASSERT_EQ(pages.size(), 1u) << file;
        EXPECT_THAT(pages[0], testing::HasSubstr("nach " + std::to_string(round) + ". Runde")) << file;
    }
}

TEST_F(RealPrintDialogTest, TheNextProposalOfEveryWindowLiesInTheFolderOfTheFileChosenLast) {
    OpenEight();
    const std::string printouts = Native("Ausdrucke");
    std::filesystem::create_directory(printouts);
    // The first dialog is given "karten.pdf" in "Ausdrucke" instead of its own proposal, and later
    // dialogs just accept what they propose.
    printtest::RealPrintDialogUser keys(
        {{std::nullopt, QString::fromStdString(In(printouts, "karten.pdf"))}});
    PrintThroughRealDialog(kScoreCardsItem);
    PrintThroughRealDialog(kTurnCardsItem);
    // A dialog made after that choice, as the result entry window makes its own at each opening.
    WPrintDialog resultEntryDialog;
    script.printAnswers = {PrintTarget::RealDialog()};
    // Prompt takes the report title and the proposed file name and returns true when the dialog is
    // accepted.
    EXPECT_TRUE(resultEntryDialog.Prompt("Zwischenergebnis", "Acht Zwischenergebnis 1. Runde"));

    ASSERT_EQ(keys.shown.size(), 3u);
    EXPECT_EQ(keys.shown[0].file.toStdString(), In(home, "Acht Wertungskarten.pdf"));
    EXPECT_EQ(keys.shown[1].file.toStdString(), In(printouts, "Acht Kehrkarten.pdf"));
    EXPECT_EQ(keys.shown[2].file.toStdString(), In(printouts, "Acht Zwischenergebnis 1. Runde.pdf"));
    EXPECT_EQ(keys.unexpected, std::vector<std::string>{});
    EXPECT_EQ(pdftools::InfoField(In(printouts, "karten.pdf"), "Title"), "Wertungskarten");
    EXPECT_EQ(pdftools::InfoField(In(printouts, "Acht Kehrkarten.pdf"), "Title"), "Kehrkarten");
    // The home proposal was not used, so no score card file exists there.
    EXPECT_FALSE(std::filesystem::exists(In(home, "Acht Wertungskarten.pdf")));
}

} // namespace
