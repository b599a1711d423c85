/*
 * Drives the Form4 team entry window through the TeamEntryTest helpers: files are written with
 * WriteScratchCopy and WriteTeamFile, the window is opened over a parent, and input goes through
 * real clicks and key events. The tests cover opening (list, grid, boxes, focus, centring, missing
 * files), confirming teams with the ok button, saving to the team file, cancelling, and repeated
 * opening and closing. Checks that read controls need the window open, since closing sets the
 * control pointers to null.
 */
#include "TeamEntryTestSupport.h"

#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <filesystem>

namespace teamtest {
namespace {

namespace fs = std::filesystem;

// The umlaut goes into the team file's name through TeamFile, so paths with non-ASCII letters are
// exercised too.
const std::string kName = "Herbstturnier Töging";

// Same order as a TeamTexts value, as Boxes and as the seven cells GridRow reads: start number,
// club, captain, players 2 to 5.
const std::vector<std::string> kTitles = {"Startnr.",   "Vereinsname", "Spielführer", "2. Spieler",
                                          "3. Spieler", "4. Spieler",  "5. Spieler"};

// Serves both for an unfilled grid row (startNumber "") and for the boxes after a confirmation,
// where only the proposed start number remains.
TeamTexts Emptied(const std::string& startNumber) {
    return {startNumber, "", "", "", "", "", ""};
}

// The file's paragraphs for these teams: seven per team, then the final empty one.
std::vector<std::string> FileOf(const std::vector<TeamTexts>& teams) {
    std::vector<std::string> paragraphs;
    for (const TeamTexts& team : teams)
        paragraphs.insert(paragraphs.end(), team.begin(), team.end());
    paragraphs.push_back("");
    return paragraphs;
}

using TeamEntryOpening = TeamEntryTest;

// The list shows only club names and the grid keeps the order of the team file, one row per team.
TEST_F(TeamEntryOpening, ShowsTheTeamsOfTheScratchCopysTournamentInListGridAndBoxes) {
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {kTeam1, kTeam2, kTeam3});
    ASSERT_TRUE(Open());

    EXPECT_EQ(form.GetText(), "Mannschaften eingeben");
    EXPECT_EQ(form.GetName(), "Form4");
    EXPECT_EQ(form.GetParent(), &parent);
    EXPECT_TRUE(form.GetWidget()->isVisible());
    EXPECT_EQ(form.model.teamCount, 3);
    EXPECT_EQ(form.model.tournamentName, WString(kName));

    EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging", "ESV Übersee", "TSV Grabenstätt"}));
    EXPECT_EQ(GridTitles(), kTitles);
    EXPECT_EQ(form.grid_mannsch->GetRows(), 3);
    EXPECT_EQ(GridRow(0), kTeam1);
    EXPECT_EQ(GridRow(1), kTeam2);
    EXPECT_EQ(GridRow(2), kTeam3);
    // Start number column 50 wide, club column 120; column 4 gets no width of its own, and its 120
    // is the default.
    EXPECT_EQ(form.grid_mannsch->GetColumnWidth(0), 50);
    EXPECT_EQ(form.grid_mannsch->GetColumnWidth(1), 120);
    EXPECT_EQ(form.grid_mannsch->GetColumnWidth(4), 120) << "the default width";

    // The boxes open on team 1 with the focus in the club box, so typing can start at once.
    EXPECT_EQ(Boxes(), kTeam1);
    EXPECT_EQ(FocusedControl(), form.textb_vereinsname);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(TeamEntryOpening, TheWindowIsCentredOnItsParent) {
    WriteScratchCopy(kName, 3);
    ASSERT_TRUE(Open());
    const QPoint centre = form.GetWidget()->frameGeometry().center();
    const QPoint parentCentre = parent.GetWidget()->frameGeometry().center();
    // Centred while the window is built, before its frame is known: a few pixels off at most. The
    // template's own position (87, 75) would put it far from there.
    EXPECT_LE((centre - parentCentre).manhattanLength(), 6)
        << "centre " << centre.x() << "," << centre.y() << ", parent's " << parentCentre.x() << ","
        << parentCentre.y();
}

// Both cases share one fixture: each removes the scratch copy first and destroys the window at the
// end, so the next Open builds a fresh one. Without a scratch copy the count is 0, giving an empty
// list and no grid rows, yet the boxes still propose start number 1.
TEST_F(TeamEntryOpening, MissingFilesLoadAsEmptyDocuments) {
    struct Case {
        const char* name;
        bool writeScratchCopy;
        std::vector<std::string> listLines;
        int gridRows;
    };
    const Case cases[] = {
        // Every team of the count gets empty texts, so the list shows that many empty lines.
        {"without team file", true, {"", "", ""}, 3},
        {"without scratch copy", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing it here makes the second case open without the copy the first case wrote; a
        // missing file is not an error for std::filesystem::remove.
        fs::remove(base / "zwischen");
        if (c.writeScratchCopy)
            WriteScratchCopy(kName, 3);
        ASSERT_TRUE(Open());
        EXPECT_EQ(ListLines(), c.listLines);
        EXPECT_EQ(form.grid_mannsch->GetRows(), c.gridRows);
        for (int row = 0; row < c.gridRows; ++row)
            EXPECT_EQ(GridRow(row), Emptied(""));
        EXPECT_EQ(Boxes(), Emptied("1"));
        EXPECT_TRUE(TakeMessages().empty());
        // Without Destroy the next Open would fail, because Create refuses while the window is
        // open.
        form.Destroy();
    }
}

using TeamEntryEntering = TeamEntryTest;

// Each ok puts the boxes' team into the list line and grid row of its start number, then proposes
// the next number and empties the names. After team 3 of 3 there is no next number: the boxes keep
// team 3 and the focus moves to saving.
TEST_F(TeamEntryEntering, TypingAndConfirmingEntersTheTeamsOneAfterTheOther) {
    WriteScratchCopy(kName, 3);
    ASSERT_TRUE(Open());
    ASSERT_EQ(Boxes(), Emptied("1"));

    TypeNames(kTeam1);
    Click(form.cb_okMannschaften);
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging", "", ""}));
    EXPECT_EQ(GridRow(0), kTeam1);
    EXPECT_EQ(GridRow(1), Emptied(""));
    EXPECT_EQ(Boxes(), Emptied("2")) << "the next start number is proposed, the names emptied";
    EXPECT_EQ(FocusedControl(), form.textb_vereinsname);
    // The start number is also kept as a number, apart from its text in the grid.
    EXPECT_EQ(form.model.startNumbers[0], 1);

    TypeNames(kTeam2);
    Click(form.cb_okMannschaften);
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging", "ESV Übersee", ""}));
    EXPECT_EQ(GridRow(1), kTeam2);
    EXPECT_EQ(Boxes(), Emptied("3"));

    // The last team keeps its texts and leaves the focus on saving.
    TypeNames(kTeam3);
    Click(form.cb_okMannschaften);
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging", "ESV Übersee", "TSV Grabenstätt"}));
    EXPECT_EQ(GridRow(0), kTeam1);
    EXPECT_EQ(GridRow(1), kTeam2);
    EXPECT_EQ(GridRow(2), kTeam3);
    EXPECT_EQ(form.grid_mannsch->GetRows(), 3);
    EXPECT_EQ(Boxes(), kTeam3);
    EXPECT_EQ(FocusedControl(), form.cb_Mannschaften_speichern);
    EXPECT_TRUE(TakeMessages().empty());
}

// A team is placed by the start number in the box, not by the list line chosen, so a number
// already entered overwrites that team. The proposal after a confirmation is the confirmed number
// plus one: 2 gives "3", then 1 gives "2".
TEST_F(TeamEntryEntering, ConfirmingAStartNumberAlreadyEnteredOverwritesThatTeam) {
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {kTeam1, kTeam2, kTeam3});
    ASSERT_TRUE(Open());

    // Chosen in the list: the boxes show the stored team, the focus goes to the start number.
    ClickListLine(1);
    EXPECT_EQ(Boxes(), kTeam2);
    EXPECT_EQ(FocusedControl(), form.textb_startnummer);
    Retype(form.textb_vereinsname, "ESV Übersee II");
    Retype(form.textb_spieler5, "Martin Neuner");
    Click(form.cb_okMannschaften);
    const TeamTexts changed2 = {"2",          "ESV Übersee II", "Franz Graf",   "Georg Hahn",
                                "Ignaz Jung", "Karl Lenz",      "Martin Neuner"};
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging", "ESV Übersee II", "TSV Grabenstätt"}));
    EXPECT_EQ(GridRow(0), kTeam1);
    EXPECT_EQ(GridRow(1), changed2);
    EXPECT_EQ(GridRow(2), kTeam3);
    EXPECT_EQ(Boxes(), Emptied("3"));

    // Typed over the proposed start number: the whole team 1 is replaced.
    const TeamTexts new1 = {"1", "SC Ruhpolding", "Rupert Eder", "", "Xaver Brandl", "", ""};
    Retype(form.textb_startnummer, "1");
    TypeNames(new1);
    Click(form.cb_okMannschaften);
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"SC Ruhpolding", "ESV Übersee II", "TSV Grabenstätt"}));
    EXPECT_EQ(GridRow(0), new1);
    EXPECT_EQ(GridRow(1), changed2);
    EXPECT_EQ(Boxes(), Emptied("2"));
    EXPECT_TRUE(TakeMessages().empty());
}

using TeamEntrySaving = TeamEntryTest;

// Only confirmed data is written: seven paragraphs per team in start order plus the final empty
// one, and the cleared player 3 becomes an empty paragraph.
TEST_F(TeamEntrySaving, SavingWritesSevenParagraphsPerTeamInStartOrderAndCloses) {
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {kTeam1, kTeam2, kTeam3});
    ASSERT_TRUE(Open());

    ClickListLine(2);
    Retype(form.textb_spielfuehrer, "Maximilian Nagl");
    Retype(form.textb_spieler3, "");
    Click(form.cb_okMannschaften);
    // Typed after the last "ok" and never confirmed: not saved.
    Retype(form.textb_vereinsname, "Nicht bestätigt");

    Click(form.cb_Mannschaften_speichern);
    // The close is awaited by polling, so the test does not rely on it finishing within the click.
    ASSERT_TRUE(WaitUntilClosed());
    const TeamTexts changed3 = {"3", "TSV Grabenstätt", "Maximilian Nagl", "Otto Pichl",
                                "",  "Sepp Thaler",     "Uli Vogl"};
    EXPECT_EQ(TeamFileParagraphs(kName), FileOf({kTeam1, kTeam2, changed3}));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(form.textb_vereinsname, nullptr) << "the controls went with the window";
}

// With 2 teams, confirming start number " 2" already ends the entry and sends the focus to saving,
// although team 1 is still empty. The file still lists team 1 first and keeps " 2" with its blank
// as typed.
TEST_F(TeamEntrySaving, TeamsEnteredFromScratchAreWrittenWithTheirStartNumbersAsTyped) {
    WriteScratchCopy(kName, 2);
    ASSERT_TRUE(Open());
    // Entered out of order, team 2 first, its start number with a leading blank.
    Retype(form.textb_startnummer, " 2");
    TypeNames(kTeam2);
    Click(form.cb_okMannschaften);
    ASSERT_EQ(FocusedControl(), form.cb_Mannschaften_speichern);
    Retype(form.textb_startnummer, "1");
    TypeNames(kTeam1);
    Click(form.cb_okMannschaften);

    Click(form.cb_Mannschaften_speichern);
    ASSERT_TRUE(WaitUntilClosed());
    TeamTexts typed2 = kTeam2;
    typed2[0] = " 2";
    EXPECT_EQ(TeamFileParagraphs(kName), FileOf({kTeam1, typed2}));
}

// Both ways of closing without saving run in one fixture against a file written once. Each must
// leave the file's bytes unchanged while the object keeps the confirmed change, and reopening must
// reread the file.
TEST_F(TeamEntrySaving, CancellingWritesNothingAndTheNextOpeningShowsTheFile) {
    struct Case {
        const char* name;
        // A captureless lambda converts to this plain function pointer.
        void (*close)(Form4&);
    };
    const Case cases[] = {
        {"Abbrechen", [](Form4& window) { Click(window.cb_abbrechen); }},
        {"close box", [](Form4& window) { window.GetWidget()->close(); }},
    };
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {kTeam1, kTeam2, kTeam3});
    // Whole bytes are compared, so any change to the file fails, not only a change in its
    // paragraphs.
    const std::string before = ReadBytes(TeamFile(kName));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open());
        Retype(form.textb_vereinsname, "Geändert");
        Click(form.cb_okMannschaften);
        ASSERT_EQ(ListLines()[0], "Geändert");

        c.close(form);
        ASSERT_TRUE(WaitUntilClosed());
        EXPECT_EQ(ReadBytes(TeamFile(kName)), before);
        EXPECT_EQ(form.model.clubNames[0], WString("Geändert"))
            << "the object keeps its data until it reopens";

        ASSERT_TRUE(Open());
        EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging", "ESV Übersee", "TSV Grabenstätt"}));
        EXPECT_EQ(Boxes(), kTeam1);
        form.Destroy();
    }
    EXPECT_TRUE(TakeMessages().empty());
}

using TeamEntryLifeCycle = TeamEntryTest;

// Create returns false while the window exists; the same widget, the unchanged count of top-level
// windows, the old model and the typed text show that nothing was rebuilt or reloaded.
TEST_F(TeamEntryLifeCycle, OpeningAgainWhileOpenGetsNoSecondWindowAndNoReload) {
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {kTeam1, kTeam2, kTeam3});
    ASSERT_TRUE(Open());
    Retype(form.textb_vereinsname, "getippt");
    QWidget* window = form.GetWidget();
    // Counting top-level widgets catches a second window even if form keeps pointing at the first.
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    // The files change meanwhile: a reload would show four teams.
    WriteScratchCopy(kName, 4);
    WriteTeamFile(kName, {kTeam3, kTeam2, kTeam1, kTeam1});
    EXPECT_FALSE(form.Create(&parent));

    EXPECT_EQ(form.GetWidget(), window);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(form.model.teamCount, 3);
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"EC Töging", "ESV Übersee", "TSV Grabenstätt"}));
    EXPECT_EQ(form.textb_vereinsname->GetText(), WString("getippt"));
}

// Closing sets every control pointer to null, the popup menu ones included. The old widget is gone
// only once pending events have run. Reopening builds new controls and reads the other
// tournament's files.
TEST_F(TeamEntryLifeCycle, ClosingDeletesTheControlsAndReopeningRebuildsThemAndRereadsTheFiles) {
    WriteScratchCopy(kName, 3);
    WriteTeamFile(kName, {kTeam1, kTeam2, kTeam3});
    ASSERT_TRUE(Open());
    QPointer<QWidget> oldBox = form.textb_vereinsname->GetWidget();

    Click(form.cb_abbrechen);
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_EQ(form.textb_vereinsname, nullptr);
    EXPECT_EQ(form.grid_mannsch, nullptr);
    EXPECT_EQ(form.listenfeld_mannsch, nullptr);
    EXPECT_EQ(form.Richtextbox_turnierdaten, nullptr);
    EXPECT_EQ(form.ID_Form4_popup_spieler, nullptr);
    EXPECT_EQ(form.ID_Form4_popup_spieler_item, nullptr);
    // The QPointer turns null only after these events run, so the check must follow this call.
    guitest::PumpEvents();
    EXPECT_TRUE(oldBox.isNull());

    const std::string other = "Frühjahrsturnier";
    const TeamTexts team4 = {"4", "EV Bergen", "Willi Zach", "", "", "", ""};
    WriteScratchCopy(other, 4);
    WriteTeamFile(other, {kTeam3, kTeam1, kTeam2, team4});
    ASSERT_TRUE(Open());
    ASSERT_NE(form.textb_vereinsname, nullptr);
    EXPECT_EQ(form.model.teamCount, 4);
    EXPECT_EQ(form.model.tournamentName, WString(other));
    EXPECT_EQ(ListLines(),
              (std::vector<std::string>{"TSV Grabenstätt", "EC Töging", "ESV Übersee", "EV Bergen"}));
    EXPECT_EQ(GridRow(3), team4);
    EXPECT_EQ(Boxes(), (TeamTexts{"1", "TSV Grabenstätt", "Max Nagl", "Otto Pichl", "Quirin Rieder",
                                  "Sepp Thaler", "Uli Vogl"}))
        << "team 1 of this file, whose stored start number reads 3, under the proposed number 1";
    EXPECT_EQ(FocusedControl(), form.textb_vereinsname);
}

} // namespace
} // namespace teamtest
