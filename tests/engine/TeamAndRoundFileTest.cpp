/*
 * Tests how a TournamentModel writes and reads its team file, its round-results file, its
 * tournament file and its scratch copy, and where those files land on disk. Each Build*Text
 * replaces the contents of a platform::Document with one paragraph per value plus a final empty
 * one. Each Parse* reads the paragraphs back in the same order and leaves the document empty. The
 * team file holds seven paragraphs per team. The round file holds, per round, two paragraphs per
 * lane and then three per team. Counts are clamped to the array capacity, and negative counts read
 * and write nothing. DataFolder gives each disk test a fresh temporary tree and checks names that
 * must not write outside it.
 */
#include "engine/TournamentModel.h"
#include "platform/base/DocumentFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::LaneRound;
using engine::TeamRound;
using engine::TournamentModel;
using platform::Document;

// Five teams on two lanes, five rounds, as the mode "Fuenf Mannschaften.rtf" plays them.
TournamentModel FiveTeams() {
    // The fourth team (index 3) gets an empty captain, so the files must keep an empty paragraph
    // in its slot.
    TournamentModel model;
    model.teamCount = 5;
    model.laneCount = 2;
    model.roundCount = 5;
    model.byesPerRound = 1;
    const char* clubs[] = {"EC Oberdorf", "ESV Unterdorf n_a", "SC M\xc3\xbchlbach", "TSV Au", "EV Berg"};
    for (int i = 0; i < 5; ++i) {
        model.startNumberTexts[i] = WString::Format("%d", i + 1);
        model.startNumbers[i] = i + 1;
        model.clubNames[i] = clubs[i];
        model.captainNames[i] = WString::Format("Kapit\xc3\xa4n %d", i + 1);
        model.player2Names[i] = WString::Format("Zwei %d", i + 1);
        model.player3Names[i] = WString::Format("Drei %d", i + 1);
        model.player4Names[i] = WString::Format("Vier %d", i + 1);
        model.player5Names[i] = WString::Format("F\xc3\xbcnf %d", i + 1);
    }
    model.captainNames[3] = "";
    return model;
}

// Round 0 played: lane 1 team 1 against 2 ended 7:3, lane 2 was a walkover for team 3.
void PlayFirstRound(TournamentModel& model) {
    // Scores and points are set directly, without computing them, so the written texts can be
    // predicted. The value 12.4 checks rounding, and team 5's points show that a team's triple is
    // written whatever its game.
    model.firstShooterScores[LaneRound(0, 0)] = 7;
    model.opponentScores[LaneRound(0, 0)] = 3;
    model.firstShooterScores[LaneRound(1, 0)] = 100;
    model.opponentScores[LaneRound(1, 0)] = 0;
    model.gamePoints[TeamRound(0, 0)] = 2;
    model.plusPoints[TeamRound(0, 0)] = 7;
    model.minusPoints[TeamRound(0, 0)] = 3;
    model.gamePoints[TeamRound(1, 0)] = 0;
    model.plusPoints[TeamRound(1, 0)] = 3;
    model.minusPoints[TeamRound(1, 0)] = 7;
    model.gamePoints[TeamRound(2, 0)] = 2;
    model.plusPoints[TeamRound(4, 0)] = 54;
    model.minusPoints[TeamRound(4, 0)] = 12.4;
}

// Team n starts at paragraph 7 (n - 1): start number, club, captain, then players 2 to 5.
TEST(BuildTeamText, WritesSevenParagraphsPerTeamInStartOrder) {
    const TournamentModel model = FiveTeams();
    // The document starts with an old paragraph, and the count of 36 shows that building replaces
    // it rather than appending.
    Document buffer({"old"});
    model.BuildTeamText(buffer);
    ASSERT_EQ(buffer.ParagraphCount(), 35 + 1);
    EXPECT_EQ(buffer.Line(35), "");
    EXPECT_EQ(buffer.Line(7), "2");
    EXPECT_EQ(buffer.Line(8), "ESV Unterdorf n_a");
    // Team 4 has no captain: an empty paragraph in its place, the players where they belong.
    EXPECT_EQ(buffer.Line(21), "4");
    EXPECT_EQ(buffer.Line(22), "TSV Au");
    EXPECT_EQ(buffer.Line(23), "");
    EXPECT_EQ(buffer.Line(24), "Zwei 4");
    EXPECT_EQ(buffer.Line(27), "F\xc3\xbcnf 4");
    EXPECT_EQ(buffer.Line(28), "5");
}

// Index 5 lies beyond teamCount, so parsing must leave it alone.
TEST(ParseTeamFile, ReadsBackWhatWasBuilt) {
    const TournamentModel written = FiveTeams();
    Document buffer;
    written.BuildTeamText(buffer);

    TournamentModel model;
    model.teamCount = 5;
    model.clubNames[5] = "kept";
    model.ParseTeamFile(buffer);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("team index " + std::to_string(i));
        EXPECT_EQ(model.startNumbers[i], i + 1);
        EXPECT_EQ(model.startNumberTexts[i], written.startNumberTexts[i]);
        EXPECT_EQ(model.clubNames[i], written.clubNames[i]);
        EXPECT_EQ(model.captainNames[i], written.captainNames[i]);
        EXPECT_EQ(model.player2Names[i], written.player2Names[i]);
        EXPECT_EQ(model.player3Names[i], written.player3Names[i]);
        EXPECT_EQ(model.player4Names[i], written.player4Names[i]);
        EXPECT_EQ(model.player5Names[i], written.player5Names[i]);
    }
    EXPECT_EQ(model.clubNames[1], "ESV Unterdorf n_a");
    EXPECT_EQ(model.captainNames[3], "");
    EXPECT_EQ(model.player2Names[3], "Zwei 4");
    EXPECT_EQ(model.clubNames[5], "kept");
    EXPECT_TRUE(buffer.IsEmpty());
}

// With an empty document, each of the teamCount teams is reset to empty texts and start number 0.
TEST(ParseTeamFile, MissingFileGivesEmptyTeams) {
    TournamentModel model = FiveTeams();
    Document empty;
    model.ParseTeamFile(empty);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(model.startNumbers[i], 0);
        EXPECT_EQ(model.startNumberTexts[i], "");
        EXPECT_EQ(model.clubNames[i], "");
        EXPECT_EQ(model.player5Names[i], "");
    }
}

// The text is kept as typed, while the number is the leading integer it reads as: " 12a" gives 12
// and "x" gives 0.
TEST(ParseTeamFile, StartNumberTextIsConvertedAsTyped) {
    TournamentModel model;
    model.teamCount = 2;
    Document buffer({" 12a", "A", "", "", "", "", "", "x", "B", "", "", "", "", "", ""});
    model.ParseTeamFile(buffer);
    EXPECT_EQ(model.startNumberTexts[0], " 12a");
    EXPECT_EQ(model.startNumbers[0], 12);
    EXPECT_EQ(model.startNumberTexts[1], "x");
    EXPECT_EQ(model.startNumbers[1], 0);
}

TEST(BuildRoundText, WritesEveryRoundOfFiveTeamsInNinetyFiveParagraphs) {
    TournamentModel model = FiveTeams();
    PlayFirstRound(model);
    Document buffer;
    model.BuildRoundText(buffer);
    ASSERT_EQ(buffer.ParagraphCount(), 95 + 1);
    // Round 0: two lane pairs, then five team triples.
    const std::vector<std::string> round0 = {" 7", " 3", "100", " 0",             // lanes
                                             " 2", " 7", " 3",  " 0", " 3", " 7", // teams 1, 2
                                             " 2", " 0", " 0",  " 0", " 0", " 0", // teams 3, 4
                                             " 0", "54", "12"};                   // team 5
    for (int n = 0; n < 19; ++n) {
        EXPECT_EQ(buffer.Line(n), round0[n]) << "paragraph " << n;
    }
    // Rounds not yet played are written as zeros all the same.
    for (int n = 19; n < 95; ++n) {
        EXPECT_EQ(buffer.Line(n), " 0") << "paragraph " << n;
    }
    EXPECT_EQ(buffer.Line(95), "");
}

// Example: lane 1 in round 3 is paragraph 57 + 2. Team 5's minus in round 4 is 76 + 4 + 12 + 2.
TEST(BuildRoundText, PlacesEachRoundAtItsOffset) {
    TournamentModel model = FiveTeams();
    model.firstShooterScores[LaneRound(1, 3)] = 54;
    model.gamePoints[TeamRound(4, 2)] = -3;
    model.minusPoints[TeamRound(4, 4)] = 9;
    Document buffer;
    model.BuildRoundText(buffer);
    // Round r begins at 19 r; lane k at 2 k, team t at 4 + 3 t.
    EXPECT_EQ(buffer.Line(3 * 19 + 2), "54");
    EXPECT_EQ(buffer.Line(2 * 19 + 4 + 12), "-3");
    EXPECT_EQ(buffer.Line(4 * 19 + 4 + 12 + 2), " 9");
}

// 1770 paragraphs is 30 rounds of 59, which fits 7 lanes (14 paragraphs) and 15 teams (45).
TEST(BuildRoundText, LargestFileHoldsSeventeenHundredSeventyParagraphs) {
    TournamentModel model;
    model.teamCount = 15;
    model.outAndReturn = true;
    ASSERT_EQ(model.SelectScheduleTemplate(), "F\xc3\xbcnfzehn Mannschaften.rtf");
    Document buffer;
    model.BuildRoundText(buffer);
    EXPECT_EQ(buffer.ParagraphCount(), 1770 + 1);
}

// The round file's numbers are written without printf; every text must still be the one printf
// gives, including its rounding of halves to even and the sign of negative zero.
TEST(RoundFileNumbers, AreTheTextsOfPrintf) {
    for (const int value : {0, 1, 7, 9, 10, 54, 99, 100, 101, 999, 12345, -1, -9, -10, -99, -100,
                            std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_EQ(WString::FormatInt2(value), WString::Format("%2d", value)) << value;
    }
    using Limits = std::numeric_limits<double>;
    const double reals[] = {0.0,
                            -0.0,
                            0.4,
                            0.5,
                            0.6,
                            1.5,
                            2.5,
                            3.5,
                            -0.4,
                            -0.5,
                            -1.5,
                            -2.5,
                            12.4,
                            54.0,
                            99.5,
                            100.5,
                            -99.5,
                            0.49999999999999994,
                            1e14 + 0.5,
                            999999999999999.0,
                            1e15,
                            -1e15,
                            4503599627370495.5,
                            9007199254740993.0,
                            1e22,
                            1e300,
                            -1e300,
                            Limits::max(),
                            Limits::denorm_min(),
                            -Limits::denorm_min(),
                            Limits::infinity(),
                            -Limits::infinity(),
                            Limits::quiet_NaN()};
    for (const double value : reals) {
        EXPECT_EQ(WString::FormatReal2(value), WString::Format("%2.0f", value)) << value;
    }
    // Spot checks that the comparison above compares what it should.
    EXPECT_EQ(WString::FormatReal2(-0.0), "-0");
    EXPECT_EQ(WString::FormatReal2(0.5), " 0");
    EXPECT_EQ(WString::FormatReal2(1.5), " 2");
    EXPECT_EQ(WString::FormatReal2(2.5), " 2");
    EXPECT_EQ(WString::FormatInt2(7), " 7");
}

// Texts are kept exactly as written, so "100" and " 0" come back unchanged.
TEST(ParseRoundFile, ReadsBackWhatWasBuilt) {
    TournamentModel written = FiveTeams();
    PlayFirstRound(written);
    Document buffer;
    written.BuildRoundText(buffer);

    TournamentModel model = FiveTeams();
    model.ParseRoundFile(buffer);
    EXPECT_EQ(model.firstShooterScores[LaneRound(0, 0)], 7);
    EXPECT_EQ(model.opponentScores[LaneRound(0, 0)], 3);
    EXPECT_EQ(model.firstShooterScores[LaneRound(1, 0)], 100);
    EXPECT_EQ(model.firstShooterScoreTexts[LaneRound(1, 0)], "100");
    EXPECT_EQ(model.opponentScoreTexts[LaneRound(1, 0)], " 0");
    EXPECT_EQ(model.gamePoints[TeamRound(0, 0)], 2);
    EXPECT_EQ(model.plusPoints[TeamRound(0, 0)], 7.0);
    EXPECT_EQ(model.minusPoints[TeamRound(1, 0)], 7.0);
    EXPECT_EQ(model.plusPoints[TeamRound(4, 0)], 54.0);
    // Reals are stored as whole numbers.
    EXPECT_EQ(model.minusPoints[TeamRound(4, 0)], 12.0);
    // An unplayed round reads as " 0" texts and zeros.
    EXPECT_EQ(model.firstShooterScoreTexts[LaneRound(1, 4)], " 0");
    EXPECT_EQ(model.firstShooterScores[LaneRound(1, 4)], 0);
    EXPECT_TRUE(buffer.IsEmpty());
}

// Every score text becomes empty and every number 0, which wipes the values PlayFirstRound set.
TEST(ParseRoundFile, MissingFileGivesEmptyTextsAndZeros) {
    TournamentModel model = FiveTeams();
    PlayFirstRound(model);
    Document empty;
    model.ParseRoundFile(empty);
    EXPECT_EQ(model.firstShooterScoreTexts[LaneRound(1, 0)], "");
    EXPECT_EQ(model.firstShooterScores[LaneRound(1, 0)], 0);
    EXPECT_EQ(model.opponentScoreTexts[LaneRound(0, 0)], "");
    EXPECT_EQ(model.opponentScores[LaneRound(0, 0)], 0);
    EXPECT_EQ(model.gamePoints[TeamRound(0, 0)], 0);
    EXPECT_EQ(model.plusPoints[TeamRound(4, 0)], 0.0);
    EXPECT_EQ(model.minusPoints[TeamRound(4, 0)], 0.0);
}

// The paragraphs are taken in order: four lane values, then team 1's game points, and its empty
// plus paragraph reads as 0. Paragraphs past the end read as zero, which clears the 2 set for
// round 1.
TEST(ParseRoundFile, ShortFileLeavesTheRestAtZero) {
    TournamentModel model = FiveTeams();
    model.gamePoints[TeamRound(0, 1)] = 2;
    // Only round 0's lanes and team 1.
    Document buffer({"12", "  5", " 1", "12", "5", ""});
    model.ParseRoundFile(buffer);
    EXPECT_EQ(model.firstShooterScores[LaneRound(0, 0)], 12);
    EXPECT_EQ(model.opponentScores[LaneRound(0, 0)], 5);
    EXPECT_EQ(model.opponentScoreTexts[LaneRound(0, 0)], "  5");
    EXPECT_EQ(model.firstShooterScores[LaneRound(1, 0)], 1);
    EXPECT_EQ(model.opponentScores[LaneRound(1, 0)], 12);
    EXPECT_EQ(model.gamePoints[TeamRound(0, 0)], 5);
    EXPECT_EQ(model.gamePoints[TeamRound(0, 1)], 0);
}

// An edited file: points far beyond anything a game can give, and texts that read as infinite or
// as no number. Each value is kept within 99999, so thirty rounds of thirty teams still sum in an int.
TEST(ParseRoundFile, PointsOfAnEditedFileAreKeptWithinTheirBound) {
    TournamentModel model = FiveTeams();
    // 95 paragraphs of " 0": five rounds of 19.
    std::vector<std::string> lines(5 * (2 * 2 + 3 * 5), " 0");
    const std::vector<std::string> round0 = {
        "2147483647", "-2147483648", "7",           "3", // lanes 1 and 2
        "2147483647", "2147483647",  "-2147483648",      // team 1
        "-99999999",  "1e308",       "-1e400",           // team 2
        "99999",      "inf",         "nan",              // team 3
        "-99999",     "99999.4",     "-100000",          // team 4
        " 2",         "12",          " 5",               // team 5
    };
    std::copy(round0.begin(), round0.end(), lines.begin());
    for (int r = 1; r < 5; ++r) {
        // Team 1's game points in rounds 1 to 4 sit at 19 r + 4.
        lines[r * 19 + 4] = "2147483647";
    }
    Document buffer(lines);
    model.ParseRoundFile(buffer);

    EXPECT_EQ(model.gamePoints[TeamRound(0, 0)], 99999);
    EXPECT_EQ(model.plusPoints[TeamRound(0, 0)], 99999.0);
    EXPECT_EQ(model.minusPoints[TeamRound(0, 0)], -99999.0);
    EXPECT_EQ(model.gamePoints[TeamRound(1, 0)], -99999);
    EXPECT_EQ(model.plusPoints[TeamRound(1, 0)], 99999.0);
    EXPECT_EQ(model.minusPoints[TeamRound(1, 0)], -99999.0);
    EXPECT_EQ(model.gamePoints[TeamRound(2, 0)], 99999);
    EXPECT_EQ(model.plusPoints[TeamRound(2, 0)], 99999.0);
    EXPECT_EQ(model.minusPoints[TeamRound(2, 0)], 0.0) << "nan is no number";
    EXPECT_EQ(model.gamePoints[TeamRound(3, 0)], -99999);
    EXPECT_EQ(model.plusPoints[TeamRound(3, 0)], 99999.0);
    EXPECT_EQ(model.minusPoints[TeamRound(3, 0)], -99999.0);
    EXPECT_EQ(model.gamePoints[TeamRound(4, 0)], 2);
    EXPECT_EQ(model.plusPoints[TeamRound(4, 0)], 12.0);
    EXPECT_EQ(model.minusPoints[TeamRound(4, 0)], 5.0);
    // The scores are no points: they are only compared, and stay as read.
    EXPECT_EQ(model.firstShooterScores[LaneRound(0, 0)], 2147483647);
    EXPECT_EQ(model.opponentScores[LaneRound(0, 0)], -2147483647 - 1);

    // Five rounds of 2147483647 game points for team 1: 5 * 99999.
    model.currentRound = 4;
    model.ComputeTeamTotals();
    EXPECT_EQ(model.totalGamePoints[0], 499995);
}

// A count of 99 is clamped to 15 lanes, 30 teams and 30 rounds, which gives 120 paragraphs per
// round. The last lane element is lane 14 of round 29, at paragraph 29 × 120 + 28. The last minus
// value is the final paragraph, 3599.
TEST(RoundFile, CountsBeyondCapacityStopAtTheLastElement) {
    TournamentModel model;
    model.teamCount = 99;
    model.laneCount = 99;
    model.roundCount = 99;
    model.firstShooterScores[engine::kLaneRoundSize - 1] = 8;
    model.minusPoints[engine::kTeamRoundSize - 1] = 9;
    Document buffer;
    model.BuildRoundText(buffer);
    // 30 rounds of 2 * 15 + 3 * 30 paragraphs.
    ASSERT_EQ(buffer.ParagraphCount(), 30 * 120 + 1);
    EXPECT_EQ(buffer.Line(29 * 120 + 28), " 8");
    EXPECT_EQ(buffer.Line(30 * 120 - 1), " 9");

    // The values are cleared first, so the reads below can only pass if parsing restores them.
    model.firstShooterScores[engine::kLaneRoundSize - 1] = 0;
    model.minusPoints[engine::kTeamRoundSize - 1] = 0;
    model.ParseRoundFile(buffer);
    EXPECT_EQ(model.firstShooterScores[engine::kLaneRoundSize - 1], 8);
    EXPECT_EQ(model.minusPoints[engine::kTeamRoundSize - 1], 9.0);

    Document teams;
    model.BuildTeamText(teams);
    EXPECT_EQ(teams.ParagraphCount(), 7 * 30 + 1);
}

// Nothing at all is built, not even the final empty paragraph. Parsing reads no team but still
// empties the file, so start number 1 survives.
TEST(TeamAndRoundFiles, NegativeCountsReadAndWriteNothing) {
    TournamentModel model = FiveTeams();
    model.teamCount = -4;
    model.laneCount = -1;
    model.roundCount = -2;
    Document buffer;
    model.BuildTeamText(buffer);
    EXPECT_TRUE(buffer.IsEmpty());
    model.BuildRoundText(buffer);
    EXPECT_TRUE(buffer.IsEmpty());
    Document file({"9", "9", "9"});
    model.ParseTeamFile(file);
    EXPECT_EQ(model.startNumbers[0], 1);
    EXPECT_TRUE(file.IsEmpty());
}

// A base directory with the folder tree the program expects, removed afterwards.
class DataFolder : public ::testing::Test {
  protected:
    // mkdtemp makes the directory unique per test, and the subfolders are created because saving
    // expects them to exist.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "turnier-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "Turniere" / "Mannschaften");
        std::filesystem::create_directories(root_ / "Turniere" / "Runden");
        std::filesystem::create_directories(root_ / "Modi");
    }
    // Removal errors are ignored, so cleanup never fails a test.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TournamentModel Model() const {
        TournamentModel model = FiveTeams();
        model.baseDirectory = root_.string();
        model.tournamentName = "Fr\xc3\xbchjahrs Cup";
        return model;
    }
    std::filesystem::path root_;
};

// The tournament file goes to Turniere/<name>.rtf, the scratch copy to zwischen in the base, and
// the team and round files to their subfolders with a prefix. The buffer is reused, and each Build
// replaces its contents.
TEST_F(DataFolder, EveryFileSurvivesARoundTripOnDisk) {
    TournamentModel written = Model();
    written.outAndReturn = true;
    PlayFirstRound(written);
    Document buffer;
    written.BuildTournamentText(buffer);
    ASSERT_TRUE(platform::SaveDocument(written.TournamentFilePath(), buffer));
    ASSERT_TRUE(platform::SaveDocument(written.ScratchCopyPath(), buffer));
    written.BuildTeamText(buffer);
    ASSERT_TRUE(platform::SaveDocument(written.TeamFilePath(), buffer));
    written.BuildRoundText(buffer);
    ASSERT_TRUE(platform::SaveDocument(written.RoundFilePath(), buffer));

    EXPECT_TRUE(std::filesystem::exists(root_ / "Turniere" / "Fr\xc3\xbchjahrs Cup.rtf"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "zwischen"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "Turniere" / "Mannschaften" /
                                        "Mannschaften_Fr\xc3\xbchjahrs Cup.rtf"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "Turniere" / "Runden" / "Runden_Fr\xc3\xbchjahrs Cup.rtf"));

    TournamentModel read;
    read.baseDirectory = root_.string();
    // The scratch copy is read first, because it yields the tournament name and counts that the
    // other paths and parses depend on.
    Document loaded = platform::LoadDocument(read.ScratchCopyPath());
    read.ParseScratchCopy(loaded);
    EXPECT_EQ(read.teamCount, 5);
    EXPECT_EQ(read.laneCount, 2);
    EXPECT_TRUE(read.outAndReturn);
    EXPECT_EQ(read.tournamentName, "Fr\xc3\xbchjahrs Cup");

    loaded = platform::LoadDocument(read.TournamentFilePath());
    read.ParseTournamentFile(loaded);
    EXPECT_EQ(read.teamCountText, " 5");

    // ParseRoundFile reads roundCount rounds, so the count is set before the team and round files
    // are read.
    read.roundCount = 5;
    loaded = platform::LoadDocument(read.TeamFilePath());
    read.ParseTeamFile(loaded);
    EXPECT_EQ(read.clubNames[2], "SC M\xc3\xbchlbach");
    EXPECT_EQ(read.clubNames[1], "ESV Unterdorf n_a");
    EXPECT_EQ(read.captainNames[3], "");
    EXPECT_EQ(read.player5Names[4], "F\xc3\xbcnf 5");

    loaded = platform::LoadDocument(read.RoundFilePath());
    read.ParseRoundFile(loaded);
    EXPECT_EQ(read.firstShooterScores[LaneRound(1, 0)], 100);
    EXPECT_EQ(read.opponentScoreTexts[LaneRound(0, 4)], " 0");
    EXPECT_EQ(read.plusPoints[TeamRound(4, 0)], 54.0);
}

// A file that is absent loads as an empty document, and parsing that clears what PlayFirstRound
// set.
TEST_F(DataFolder, MissingFilesReadAsEmpty) {
    TournamentModel model = Model();
    PlayFirstRound(model);
    Document loaded = platform::LoadDocument(model.RoundFilePath());
    EXPECT_TRUE(loaded.IsEmpty());
    model.ParseRoundFile(loaded);
    EXPECT_EQ(model.firstShooterScoreTexts[LaneRound(0, 0)], "");
    EXPECT_EQ(model.firstShooterScores[LaneRound(0, 0)], 0);
}

// Every save is refused and no file appears outside the folder, so the load finds nothing.
TEST_F(DataFolder, UnsafeNameWritesNothingOutsideItsFolder) {
    TournamentModel model = Model();
    model.tournamentName = "..\\..\\zwischen";
    Document buffer;
    model.BuildTeamText(buffer);
    EXPECT_FALSE(platform::SaveDocument(model.TeamFilePath(), buffer));
    EXPECT_FALSE(platform::SaveDocument(model.TournamentFilePath(), buffer));
    EXPECT_FALSE(platform::SaveDocument(model.RoundFilePath(), buffer));
    EXPECT_FALSE(std::filesystem::exists(root_ / "zwischen"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "Turniere" / "zwischen.rtf"));
    EXPECT_TRUE(platform::LoadDocument(model.TeamFilePath()).IsEmpty());
}

// Saves the tournament, team and round-results files; tells for each whether it was written.
std::vector<bool> SaveTournamentFiles(const TournamentModel& model) {
    Document buffer;
    std::vector<bool> saved;
    model.BuildTournamentText(buffer);
    saved.push_back(platform::SaveDocument(model.TournamentFilePath(), buffer));
    model.BuildTeamText(buffer);
    saved.push_back(platform::SaveDocument(model.TeamFilePath(), buffer));
    model.BuildRoundText(buffer);
    saved.push_back(platform::SaveDocument(model.RoundFilePath(), buffer));
    return saved;
}

// Lists only regular files directly in the folder. Directory order is unspecified, so callers
// compare lists that hold at most one name.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    return names;
}

// The longest file name is "Mannschaften_" (13) + 238 + ".rtf" (4) = 255 bytes. At 245 bytes the
// tournament file name (249 bytes) would still fit, yet every save fails, so each path refuses a
// name too long for any one of the three. Only the first set of files exists afterwards.
TEST_F(DataFolder, TheLongestUsableNameWritesEveryFileAndALongerOneNone) {
    TournamentModel model = Model();
    const std::string longest(238, 'a');
    model.tournamentName = longest;
    EXPECT_EQ(SaveTournamentFiles(model), (std::vector<bool>{true, true, true}));
    // 245 bytes: the tournament file alone would have fitted.
    model.tournamentName = std::string(245, 'b');
    EXPECT_EQ(SaveTournamentFiles(model), (std::vector<bool>{false, false, false}));

    EXPECT_EQ(FileNames(root_ / "Turniere"), std::vector<std::string>{longest + ".rtf"});
    EXPECT_EQ(FileNames(root_ / "Turniere" / "Mannschaften"),
              std::vector<std::string>{"Mannschaften_" + longest + ".rtf"});
    EXPECT_EQ(FileNames(root_ / "Turniere" / "Runden"),
              std::vector<std::string>{"Runden_" + longest + ".rtf"});
}

TEST_F(DataFolder, ABaseDirectoryNamedWithBackslashesWritesOnlyInsideItself) {
    // Mapping every backslash would climb from home/a to the root's x.
    const std::filesystem::path base = root_ / "home" / "a\\..\\..\\x";
    for (const std::filesystem::path& tree : {base, root_ / "x"}) {
        std::filesystem::create_directories(tree / "Turniere" / "Mannschaften");
        std::filesystem::create_directories(tree / "Turniere" / "Runden");
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    // The model is built while this directory is current, so its baseDirectory is taken from it.
    // The old directory is restored at once.
    std::filesystem::current_path(base);
    TournamentModel model = FiveTeams();
    std::filesystem::current_path(previous);
    model.tournamentName = "Cup";

    EXPECT_EQ(SaveTournamentFiles(model), (std::vector<bool>{true, true, true}));
    Document buffer;
    model.BuildTournamentText(buffer);
    EXPECT_TRUE(platform::SaveDocument(model.ScratchCopyPath(), buffer));

    // All files land under the directory whose name holds the backslashes, and nothing appears in
    // the x tree or loose in root_.
    EXPECT_EQ(FileNames(base), std::vector<std::string>{"zwischen"});
    EXPECT_EQ(FileNames(base / "Turniere"), std::vector<std::string>{"Cup.rtf"});
    EXPECT_EQ(FileNames(base / "Turniere" / "Mannschaften"),
              std::vector<std::string>{"Mannschaften_Cup.rtf"});
    EXPECT_EQ(FileNames(base / "Turniere" / "Runden"), std::vector<std::string>{"Runden_Cup.rtf"});
    EXPECT_TRUE(FileNames(root_ / "x" / "Turniere").empty());
    EXPECT_TRUE(FileNames(root_).empty());
    // A second model with the same base and name finds the team file where it was written.
    TournamentModel read;
    read.baseDirectory = model.baseDirectory;
    read.tournamentName = "Cup";
    read.teamCount = 5;
    read.roundCount = 5;
    Document loaded = platform::LoadDocument(read.TeamFilePath());
    read.ParseTeamFile(loaded);
    EXPECT_EQ(read.clubNames[2], "SC M\xc3\xbchlbach");
}

} // namespace
