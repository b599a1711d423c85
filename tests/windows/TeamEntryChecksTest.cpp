/*
 * Tests for the team-entry window Form4: length warnings on the name boxes, both typed and pasted,
 * the range check of the start number at OK, a failed save, "Direkthilfe" context help and the
 * names, tooltips and menus of the controls. Each test writes a scratch tournament with a given
 * team count, opens the window and queues Ok answers with AnswerOk before the action that raises a
 * box. It then reads the messages as "caption | text" with TakeMessages, which also clears them.
 * The help tests install a pop-up handler through platform::SetHelpPopupHandler that records into
 * the file-level helpRequests, or closes or deletes the window.
 */
#include "TeamEntryTestSupport.h"

#include "platform/forms/WApplication.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WHelp.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"
#include "windows/WindowRules.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <filesystem>
#include <utility>

namespace teamtest {
namespace {

namespace fs = std::filesystem;

// Tournament name used for the scratch copy and in the team file's name, Mannschaften_<name>.rtf.
const std::string kName = "Winterturnier";

// 20 characters in 23 bytes, 21 in 24; 25 characters in 28 bytes, 26 in 29.
const QString k20 = QStringLiteral("Schützenverein Müßig");
const QString k21 = QStringLiteral("Schützenverein Müßigx");
const QString k25 = QStringLiteral("Hans-Jürgen Großhäuser-ab");
const QString k26 = QStringLiteral("Hans-Jürgen Großhäuser-abc");

using BoxOf = WTextBox* (*)(Form4&);

// Expected texts in TakeMessages' "caption | text" form; the captain's limit is 25, the club's and
// the players' 20.
const std::string club = "Länge Vereinsname | Der Vereinsname darf nur 20 Zeichen lang sein";
const std::string captain = "Länge Spielführer | Der Name des Spielführers darf nur 25 Zeichen lang sein";
const std::string player = "Länge Spieler | Der Name des Spielers darf nur 20 Zeichen lang sein";

// Plain functions and capture-free lambdas fit BoxOf, so the case table can name a box without
// holding a form.
WTextBox* Club(Form4& f) {
    return f.textb_vereinsname;
}
WTextBox* Captain(Form4& f) {
    return f.textb_spielfuehrer;
}
WTextBox* StartNumber(Form4& f) {
    return f.textb_startnummer;
}

using TeamEntryLengthChecks = TeamEntryTest;

// 254 characters, then two outside the basic plane (two UTF-16 units each) across the limit.
const QString kKeptOfPaste = k20.repeated(12) + k21.left(14) + QString::fromUtf8("😀");
// A second emoji and 520000 further characters push the paste far past 255, so the box must cut
// it, and the cut falls between the two emoji.
const QString kLongPaste = kKeptOfPaste + QString::fromUtf8("😀") + k26.repeated(20000);

// Selects the box's whole text and pastes over it with Ctrl+V.
void PasteOver(WTextBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    // The click gives the box the keyboard, and Ctrl+A selects its text so the paste replaces it
    // instead of adding to it.
    QTest::mouseClick(box->GetWidget(), Qt::LeftButton, {}, box->GetWidget()->rect().center());
    QTest::keyClick(box->GetWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box->GetWidget(), Qt::Key_V, Qt::ControlModifier);
}

TEST_F(TeamEntryLengthChecks, ANameLongerThanItsLimitWarnsOnceKeepsTheTextAndTheFocus) {
    struct Case {
        const char* name;
        BoxOf box;
        QString typed;
        std::vector<std::string> messages;
        // Pasted cases expect kKeptOfPaste in the box instead of the whole pasted text.
        bool pasted = false; // a box keeps the first 255 characters of a paste
    };
    const Case cases[] = {
        {"club at its limit", Club, k20, {}},
        {"club one above", Club, k21, {club}},
        {"captain at its limit", Captain, k25, {}},
        {"captain one above", Captain, k26, {captain}},
        {"player 2 at its limit", [](Form4& f) { return f.textb_spieler2; }, k20, {}},
        {"player 2 one above", [](Form4& f) { return f.textb_spieler2; }, k21, {player}},
        {"player 3 one above", [](Form4& f) { return f.textb_spieler3; }, k21, {player}},
        {"player 4 one above", [](Form4& f) { return f.textb_spieler4; }, k21, {player}},
        {"player 5 at its limit", [](Form4& f) { return f.textb_spieler5; }, k20, {}},
        {"player 5 one above", [](Form4& f) { return f.textb_spieler5; }, k21, {player}},
        // The start number has no check.
        {"start number", StartNumber, k26 + k26, {}},
        {"club pasted", Club, kLongPaste, {club}, true},
        {"captain pasted", Captain, kLongPaste, {captain}, true},
        {"player 2 pasted", [](Form4& f) { return f.textb_spieler2; }, kLongPaste, {player}, true},
        {"player 5 pasted", [](Form4& f) { return f.textb_spieler5; }, kLongPaste, {player}, true},
        {"start number pasted", StartNumber, kLongPaste, {}, true},
    };
    ASSERT_EQ(WString(kKeptOfPaste.toStdString()).GetLength(), 255);
    WriteScratchCopy(kName, 3);
    ASSERT_TRUE(Open());
    // The warning takes the focus away; the window gives it back to the box.
    const guitest::FocusTakingMessages warningTakesFocus(script, form.textb_startnummer->GetWidget());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WTextBox* box = c.box(form);
        // One Ok per expected warning; cases at the limit queue none.
        AnswerOk(c.messages.size());
        if (c.pasted)
            PasteOver(box, c.typed);
        else
            Retype(box, c.typed);
        EXPECT_EQ(TakeMessages(), c.messages) << "one warning, at the first character above the limit";
        EXPECT_EQ(box->GetText().Std(), (c.pasted ? kKeptOfPaste : c.typed).toStdString());
        EXPECT_EQ(FocusedControl(), box);
        // The box is emptied and any messages from that are dropped, so each case starts from an
        // empty box and no messages.
        Retype(box, "");
        TakeMessages();
    }
}

TEST_F(TeamEntryLengthChecks, TheWarningIsAnExclamationBoxWithOk) {
    WriteScratchCopy(kName, 3);
    ASSERT_TRUE(Open());
    AnswerOk();
    Type(form.textb_spieler2, k21);
    ASSERT_EQ(script.shownMessages.size(), 1u);
    EXPECT_EQ(script.shownMessages[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(script.shownMessages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{
                                  "Länge Spieler | Der Name des Spielers darf nur 20 Zeichen lang sein"}));
}

// A name above its limit only warns: it is kept and written to the file unchanged.
TEST_F(TeamEntryLengthChecks, ATooLongNameIsStoredAndSavedAtFullLength) {
    WriteScratchCopy(kName, 1);
    ASSERT_TRUE(Open());
    AnswerOk(2);
    Type(form.textb_vereinsname, k21);
    Type(form.textb_spielfuehrer, k26);
    ASSERT_EQ(TakeMessages(),
              (std::vector<std::string>{
                  "Länge Vereinsname | Der Vereinsname darf nur 20 Zeichen lang sein",
                  "Länge Spielführer | Der Name des Spielführers darf nur 25 Zeichen lang sein"}));
    Click(form.cb_okMannschaften);
    Click(form.cb_Mannschaften_speichern);
    ASSERT_TRUE(WaitUntilClosed());
    // The team's seven texts, followed by one more empty paragraph.
    EXPECT_EQ(TeamFileParagraphs(kName),
              (std::vector<std::string>{"1", k21.toStdString(), k26.toStdString(), "", "", "", "", ""}));
}

TEST_F(TeamEntryLengthChecks, AStoredNameAboveItsLimitWarnsWhenItsTeamIsShown) {
    const TeamTexts longClub = {"1", k21.toStdString(), "Anton Huber", "", "", "", ""};
    const TeamTexts longCaptain = {"2", "ESV Übersee", k26.toStdString(), "", "", "", ""};
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {longClub, longCaptain, kTeam3});
    // Opening shows team 1 and raises the club warning; showing team 2 raises the captain warning;
    // team 3 is within its limits.
    AnswerOk(2); // one warning for each of the first two teams when it is shown
    ASSERT_TRUE(Open());
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{
                                  "Länge Vereinsname | Der Vereinsname darf nur 20 Zeichen lang sein"}));
    EXPECT_EQ(form.textb_vereinsname->GetText().Std(), k21.toStdString());

    ClickListLine(1);
    EXPECT_EQ(TakeMessages(),
              (std::vector<std::string>{
                  "Länge Spielführer | Der Name des Spielführers darf nur 25 Zeichen lang sein"}));
    ClickListLine(2);
    EXPECT_TRUE(TakeMessages().empty());
}

using TeamEntryStartNumbers = TeamEntryTest;

// With three teams only 1 to 3 are accepted; every refused entry shows one warning and leaves the
// list, the grid, the model and the file as they were.
TEST_F(TeamEntryStartNumbers, AStartNumberOutsideTheTournamentIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        QString typed;
    };
    const Case cases[] = {
        {"zero", "0"},      {"above the count", "4"}, {"above the arrays", "31"},
        {"negative", "-1"}, {"no number", "abc"},     {"digits and text", "2x"},
        {"empty", ""},
    };
    const TeamTexts typedTeam = {"", "SC Ruhpolding", "Rupert Eder", "Xaver Brandl", "", "", ""};
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {kTeam1, kTeam2, kTeam3});
    const std::vector<std::string> fileBefore = TeamFileParagraphs(kName);
    ASSERT_TRUE(Open());
    // A copy of the model taken after opening, so that each case can be compared with it.
    const engine::TournamentModel before = form.model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Retype(form.textb_startnummer, c.typed);
        TypeNames(typedTeam);
        AnswerOk();
        Click(form.cb_okMannschaften);

        ASSERT_EQ(script.shownMessages.size(), 1u);
        EXPECT_EQ(script.shownMessages[0].icon, platform::MessageIcon::Exclamation);
        EXPECT_EQ(script.shownMessages[0].buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(TakeMessages(),
                  (std::vector<std::string>{"Startnummer | Bitte eine Startnummer von 1 bis 3 eingeben."}));
        EXPECT_EQ(FocusedControl(), form.textb_startnummer);
        TeamTexts expectedBoxes = typedTeam;
        expectedBoxes[0] = c.typed.toStdString();
        EXPECT_EQ(Boxes(), expectedBoxes) << "the boxes keep what was typed";
        // The list still holds the three teams written to the file, none of them replaced by the
        // typed team.
        EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging", "ESV Übersee", "TSV Grabenstätt"}));
        EXPECT_EQ(GridRow(0), kTeam1);
        EXPECT_EQ(form.grid_mannsch->GetRows(), 3);
        EXPECT_EQ(form.model.startNumberTexts, before.startNumberTexts);
        EXPECT_EQ(form.model.clubNames, before.clubNames);
        EXPECT_EQ(form.model.captainNames, before.captainNames);
        EXPECT_EQ(form.model.player2Names, before.player2Names);
    }
    // The file is compared only after all cases, since none of them may have saved anything.
    EXPECT_EQ(TeamFileParagraphs(kName), fileBefore);
}

// The start number equal to the team count fills the third list line, and the focus moves on to
// the save button.
TEST_F(TeamEntryStartNumbers, TheHighestStartNumberOfTheTournamentIsAccepted) {
    WriteScratchCopy(kName, 3);
    ASSERT_TRUE(Open());
    Retype(form.textb_startnummer, "3");
    TypeNames(kTeam3);
    Click(form.cb_okMannschaften);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"", "", "TSV Grabenstätt"}));
    EXPECT_EQ(FocusedControl(), form.cb_Mannschaften_speichern);
}

using TeamEntrySaveFailure = TeamEntryTest;

TEST_F(TeamEntrySaveFailure, AFailedSaveWarnsWithTheFileAndKeepsTheWindowOpen) {
    WriteScratchCopy(kName, 1);
    ASSERT_TRUE(Open());
    TypeNames(kTeam1);
    Click(form.cb_okMannschaften);
    // The program creates no folders: without this one the file cannot be written.
    fs::remove_all(base / "Turniere" / "Mannschaften");
    AnswerOk();

    Click(form.cb_Mannschaften_speichern);
    guitest::PumpEvents();
    const std::string file =
        (base / "Turniere" / "Mannschaften" / ("Mannschaften_" + kName + ".rtf")).string();
    ASSERT_EQ(script.shownMessages.size(), 1u);
    EXPECT_EQ(script.shownMessages[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(script.shownMessages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{"Speichern | Die Datei " + file +
                                                        " konnte nicht gespeichert werden."}));
    // The window stays open and keeps the list and the boxes, so the same entries can be saved
    // again.
    EXPECT_TRUE(form.IsCreated());
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging"}));
    EXPECT_EQ(Boxes(), kTeam1);

    // Once the folder is back, the same entries save.
    fs::create_directories(base / "Turniere" / "Mannschaften");
    Click(form.cb_Mannschaften_speichern);
    ASSERT_TRUE(WaitUntilClosed());
    TeamTexts saved = kTeam1;
    saved.push_back("");
    // Written as kTeam1 plus one trailing empty paragraph.
    EXPECT_EQ(TeamFileParagraphs(kName), saved);
}

using TeamEntryHelp = TeamEntryTest;

// The handler is a plain function pointer, so its records go to this file-level list, which each
// case clears first.
std::vector<std::pair<WWindow*, int>> helpRequests;

void RecordHelp(WWindow* control, int contextId) {
    helpRequests.emplace_back(control, contextId);
}

// Each case chooses the menu item on one control and expects every control of its group to get the
// group's number and to raise one help request, in group order.
TEST_F(TeamEntryHelp, DirekthilfeSetsTheGroupsNumberOnEveryControlOfTheGroupAndAsksForItsTopic) {
    using WindowOf = WWindow* (*)(Form4&);
    struct Case {
        const char* name;
        WindowOf clicked;
        const char* itemText;
        int contextId;
        std::vector<WindowOf> group;
    };
    const WindowOf start = [](Form4& f) -> WWindow* { return f.textb_startnummer; };
    const WindowOf club = [](Form4& f) -> WWindow* { return f.textb_vereinsname; };
    const WindowOf captain = [](Form4& f) -> WWindow* { return f.textb_spielfuehrer; };
    const WindowOf player2 = [](Form4& f) -> WWindow* { return f.textb_spieler2; };
    const WindowOf player3 = [](Form4& f) -> WWindow* { return f.textb_spieler3; };
    const WindowOf player4 = [](Form4& f) -> WWindow* { return f.textb_spieler4; };
    const WindowOf player5 = [](Form4& f) -> WWindow* { return f.textb_spieler5; };
    const WindowOf list = [](Form4& f) -> WWindow* { return f.listenfeld_mannsch; };
    const WindowOf ok = [](Form4& f) -> WWindow* { return f.cb_okMannschaften; };
    const WindowOf save = [](Form4& f) -> WWindow* { return f.cb_Mannschaften_speichern; };
    const WindowOf cancel = [](Form4& f) -> WWindow* { return f.cb_abbrechen; };
    const Case cases[] = {
        {"start number", start, "Direkthilfe", 34, {start}},
        {"club", club, "Direkthilfe", 35, {club}},
        {"captain", captain, "Direkthilfe", 36, {captain}},
        // Any player box asks for the topic once per box, in order.
        {"players", player4, "Direkhilfe", 37, {player2, player3, player4, player5}},
        {"team list", list, "Direkthilfe", 38, {list}},
        {"ok", ok, "Direkthilfe", 39, {ok}},
        {"save", save, "Direkthilfe", 40, {save}},
        {"cancel", cancel, "Direkthilfe", 41, {cancel}},
    };
    platform::SetHelpPopupHandler(&RecordHelp);
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {kTeam1, kTeam2, kTeam3});
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        helpRequests.clear();
        // The help file is reset first, so each case shows that choosing the item sets it again
        // from the base folder.
        platform::HelpSetFile("");
        guitest::ChooseContextHelp(c.clicked(form), c.itemText);

        std::vector<std::pair<WWindow*, int>> expected;
        for (WindowOf control : c.group)
            expected.emplace_back(control(form), c.contextId);
        EXPECT_EQ(helpRequests, expected);
        for (WindowOf control : c.group)
            EXPECT_EQ(control(form)->GetHelpContextID(), c.contextId);
        EXPECT_EQ(platform::HelpFile(), WString(base.string() + "\\Hilfe_4.hlp"));
    }
    EXPECT_EQ(form.grid_mannsch->GetHelpContextID(), 0) << "the grid belongs to no group";
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(ListLines().size(), 3u) << "help changes nothing else";
}

// The pop-up of the first player box closes the window: the other boxes are not asked.
Form4* closedByHelp = nullptr;
// Records the request, then destroys the form while the group's requests are still under way.
void RecordHelpAndClose(WWindow* control, int contextId) {
    RecordHelp(control, contextId);
    closedByHelp->Destroy();
}

TEST_F(TeamEntryHelp, AHelpRequestThatClosesTheWindowEndsTheGroupsRequests) {
    WriteScratchCopy(kName, 3);
    ASSERT_TRUE(Open());
    helpRequests.clear();
    closedByHelp = &form;
    WWindow* const player2 = form.textb_spieler2;
    platform::SetHelpPopupHandler(&RecordHelpAndClose);
    // The item is chosen on player 3, but the group starts with player 2, whose request closes the
    // window before any further request.
    guitest::ChooseContextHelp(form.textb_spieler3, "Direkhilfe");
    guitest::PumpEvents();
    EXPECT_EQ(helpRequests, (std::vector<std::pair<WWindow*, int>>{{player2, 37}}));
    EXPECT_FALSE(form.IsCreated());
    EXPECT_TRUE(TakeMessages().empty());
}

WForm* deletedByHelp = nullptr;
int requestsBeforeDeletion = 0;
// Counts the request, then deletes the window and clears the pointer, so the test can see that the
// deletion happened.
void CountHelpAndDelete(WWindow*, int) {
    ++requestsBeforeDeletion;
    delete deletedByHelp;
    deletedByHelp = nullptr;
}

// Calls ShowContextHelp directly: the null entry in the list raises no request, the first control
// gets 37 and its request, and the deletion stops the call before the second control is touched.
TEST(ContextHelp, AHelpRequestThatDeletesTheWindowEndsTheRequestsUntouched) {
    platform::EnsureGuiApplication();
    deletedByHelp = new WForm;
    ASSERT_TRUE(deletedByHelp->Create(nullptr, "Fenster", WRect{40, 40, 300, 200},
                                      platform::style::Visible | platform::style::Caption));
    WForm& window = *deletedByHelp;
    WWindow first;
    WWindow second;
    requestsBeforeDeletion = 0;
    platform::SetHelpPopupHandler(&CountHelpAndDelete);
    windowrules::ShowContextHelp(window, "C:\\Basis", 37, {nullptr, &first, &second});
    // The handler is removed so that later tests do not run it against a deleted window.
    platform::SetHelpPopupHandler(nullptr);
    EXPECT_EQ(requestsBeforeDeletion, 1);
    EXPECT_EQ(deletedByHelp, nullptr);
    EXPECT_EQ(first.GetHelpContextID(), 37);
    EXPECT_EQ(second.GetHelpContextID(), 0);
    // The help file is still set from the given base folder, even though the window is gone.
    EXPECT_EQ(platform::HelpFile(), WString("C:\\Basis\\Hilfe_4.hlp"));
}

using TeamEntryControls = TeamEntryTest;

// Checks each control's name, its tooltip text exactly as the window sets it, and whether it
// carries a context menu; the label and the grid have neither tooltip nor menu.
TEST_F(TeamEntryControls, EveryControlCarriesItsNameToolTipAndContextMenu) {
    using WindowOf = WWindow* (*)(Form4&);
    struct Case {
        WindowOf control;
        const char* name;
        const char* toolTip;
        bool hasMenu;
    };
    const char* player = "Hier können Sie den Namen eines weiteren Spielers eingeben. Höchstens 20 Zeichen!";
    const Case cases[] = {
        {[](Form4& f) -> WWindow* { return f.label_1; }, "label_1", "", false},
        {[](Form4& f) -> WWindow* { return f.textb_startnummer; }, "textb_startnummer",
         "Wenn nicht vorgelegt, hier bitte Startnummer eingeben.", true},
        {[](Form4& f) -> WWindow* { return f.textb_vereinsname; }, "textb_vereinsname",
         "Hier bitte den Namen des Vereins etc. eingeben. Höchstens 20 Zeichen!", true},
        {[](Form4& f) -> WWindow* { return f.textb_spielfuehrer; }, "textb_spielfuehrer",
         "HIer könnnen Sie den Namen des Spielführers eingeben. Höchstens 20 Zeichen!", true},
        {[](Form4& f) -> WWindow* { return f.textb_spieler2; }, "textb_spieler2", player, true},
        {[](Form4& f) -> WWindow* { return f.textb_spieler5; }, "textb_spieler5", player, true},
        {[](Form4& f) -> WWindow* { return f.cb_okMannschaften; }, "cb_okMannschaften",
         "Hiermit bestätigen Sie die Eingabe für die Mannschaft", true},
        {[](Form4& f) -> WWindow* { return f.cb_Mannschaften_speichern; }, "cb_Mannschaften_speichern",
         "Mit anklicken speichern Sie die Eingaben für die Mannschaften", true},
        {[](Form4& f) -> WWindow* { return f.listenfeld_mannsch; }, "listenfeld_mannsch",
         "Bitte die gewünschte Mannschaft auswählen", true},
        {[](Form4& f) -> WWindow* { return f.cb_abbrechen; }, "cb_abbrechen",
         "Durch Anklicken können Sie die Eingabe Mannschaften ohne Speichern verlassen", true},
        {[](Form4& f) -> WWindow* { return f.grid_mannsch; }, "grid_mannsch", "", false},
    };
    WriteScratchCopy(kName, 3);
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WWindow* control = c.control(form);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->IsCreated());
        EXPECT_EQ(control->GetName(), WString(c.name));
        EXPECT_EQ(control->GetToolTip(), WString(c.toolTip));
        EXPECT_EQ(control->GetPopupMenu() != nullptr, c.hasMenu);
    }
    // The player boxes share the same menu object, not four equal copies.
    EXPECT_EQ(form.textb_spieler3->GetPopupMenu(), form.ID_Form4_popup_spieler)
        << "one menu for the four players";
    EXPECT_EQ(form.textb_spieler5->GetPopupMenu(), form.ID_Form4_popup_spieler);
    // Both rich text boxes exist in the window but are never visible.
    EXPECT_FALSE(form.Ritchtextfeld_Turnier->IsVisible());
    EXPECT_FALSE(form.Richtextbox_turnierdaten->IsVisible());
    EXPECT_EQ(form.label_3->GetText(), WString("Spielführer"));
    EXPECT_EQ(form.cb_Mannschaften_speichern->GetText(), WString("Mannschaften Speichern"));
}

} // namespace
} // namespace teamtest
