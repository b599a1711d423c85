/*
 * Checks that the main window's SaveAndOpenTeamEntry writes the tournament header to both the
 * scratch copy "zwischen" and the tournament's file under Turniere, then opens the Form4 window as
 * a child of the main window, loaded from a team file written beforehand. A second call while that
 * window is open rewrites both files from the changed main model. That second call leaves the open
 * window, its loaded model and its typed text as they were, and no message is shown.
 */
#include "tests/app/MainWindowTest.h"

#include "app/Form1.h"
#include "app/Program.h"
#include "engine/TournamentModel.h"
#include "platform/base/DocumentFile.h"
#include "platform/forms/Automation.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"
#include "windows/Form4.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using SaveAndOpenTeamEntryTest = mainwindow::ProgramInCurrentDirectoryTest;

TEST_F(SaveAndOpenTeamEntryTest, WritesTheScratchCopyAndOpensTheTeamEntryWindowOverTheMainWindow) {
    Form1& main = MainForm();
    // form4 exists before the save but is not yet created, and it already shares the main model's
    // base directory, which is how it later finds the files written here.
    ASSERT_NE(main.form4, nullptr);
    ASSERT_FALSE(main.form4->IsCreated());
    EXPECT_EQ(main.form4->model.baseDirectory, WString(base.string()));

    engine::TournamentModel teams;
    teams.baseDirectory = WString(base.string());
    teams.tournamentName = "Sommerturnier";
    teams.teamCount = 2;
    teams.startNumberTexts[0] = "1";
    teams.clubNames[0] = "EC Töging";
    teams.startNumberTexts[1] = "2";
    teams.clubNames[1] = "ESV Übersee";
    platform::Document teamText;
    // A separate model writes the team file, so the window has two named clubs to list; the main
    // model set below carries no team names.
    teams.BuildTeamText(teamText);
    ASSERT_TRUE(platform::SaveDocument(teams.TeamFilePath(), teamText));

    main.model.teamCount = 2;
    main.model.laneCount = 1;
    main.model.byeOption = 0;
    main.model.tournamentName = "Sommerturnier";
    main.model.tournamentDate = "12.07.2025";
    main.model.competitionLeader = "Hans Lehner";
    main.model.referee = "Paul Zenz";
    main.model.organisingClub = "EC Töging";
    main.SaveAndOpenTeamEntry();

    // Numbers are written with a leading blank; the fourth and fifth " 0" come from no field set
    // in this test, and the final empty paragraph ends the document.
    const std::vector<std::string> header = {
        " 2",         " 1",          " 0",        " 0",        " 0", "Sommerturnier",
        "12.07.2025", "Hans Lehner", "Paul Zenz", "EC Töging", ""};
    EXPECT_EQ(Paragraphs("zwischen"), header);
    EXPECT_EQ(Paragraphs("Turniere/Sommerturnier.rtf"), header);

    Form4& entry = *main.form4;
    ASSERT_TRUE(entry.IsCreated());
    EXPECT_EQ(entry.GetParent(), &main);
    EXPECT_TRUE(entry.GetWidget()->isVisible());
    EXPECT_EQ(entry.model.teamCount, 2);
    EXPECT_EQ(entry.model.tournamentName, WString("Sommerturnier"));
    ASSERT_EQ(entry.listenfeld_mannsch->GetCount(), 2);
    EXPECT_EQ(entry.listenfeld_mannsch->GetString(1), WString("ESV Übersee"));

    // A second request while the window is open writes the files again and changes nothing else.
    entry.textb_vereinsname->SetText("getippt");
    QWidget* window = entry.GetWidget();
    main.model.tournamentDate = "13.07.2025";
    main.model.teamCount = 3;
    main.SaveAndOpenTeamEntry();
    EXPECT_EQ(Paragraphs("zwischen")[6], "13.07.2025");
    // Paragraph 0 now reads " 3" although the open window still holds 2 teams, so the files follow
    // the main model alone.
    EXPECT_EQ(Paragraphs("zwischen")[0], " 3");
    EXPECT_EQ(entry.GetWidget(), window);
    EXPECT_EQ(entry.model.teamCount, 2) << "no reload";
    EXPECT_EQ(entry.listenfeld_mannsch->GetCount(), 2);
    EXPECT_EQ(entry.textb_vereinsname->GetText(), WString("getippt"));
    EXPECT_TRUE(script.shownMessages.empty());
}

} // namespace
