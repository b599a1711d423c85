/*
 * Checks that the model's team, tournament, scratch-copy and round file parsers cut each text they
 * read to its first 255 characters, counting a multi-byte UTF-8 character as one and never
 * splitting it. One table of written and kept texts feeds all three tests. Each test builds a
 * Document in the paragraph layout its parser reads, parses it into a fresh TournamentModel and
 * compares the fields. Number paragraphs padded with 400 blanks show that the value still parses
 * while its stored text is cut like any other.
 */
#include "engine/TournamentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LaneRound;
using engine::TournamentModel;
using platform::Document;

// Texts of an edited file that no window could show, and what is kept of each: the first 255
// characters, never half of one.
struct LongText {
    // What the parser is given; kept is what the field must hold afterwards, byte for byte.
    std::string written;
    std::string kept;
};
// Built once as a function-local static and shared by the tests, since the first entry alone is 15
// << 20 = 15,728,640 bytes. The euro entry shows that the count is in characters: its three bytes
// count as one, so 255 characters keep 3 + 254 = 257 bytes. Each lone 0xFC byte counts as one
// character, so 300 of them keep 255 bytes.
const std::vector<LongText>& LongTexts() {
    static const std::vector<LongText> texts = {
        {std::string(15u << 20, 'E'), std::string(255, 'E')},
        // The 255th character takes two bytes; the cut falls after it, not between its bytes.
        {std::string(254, 'a') + "\xC3\xB6" + std::string(100, 'b'), std::string(254, 'a') + "\xC3\xB6"},
        {std::string(255, 'x'), std::string(255, 'x')},
        {std::string(256, 'y'), std::string(255, 'y')},
        {"\xE2\x82\xAC" + std::string(300, 'z'), "\xE2\x82\xAC" + std::string(254, 'z')},
        {"EC Oberdorf", "EC Oberdorf"},
        {std::string(300, '\xFC'), std::string(255, '\xFC')},
    };
    return texts;
}

TEST(DataFileTexts, TheTeamFileKeepsEachTextToItsFirst255Characters) {
    const std::vector<LongText>& texts = LongTexts();
    TournamentModel model;
    // There is one team per table entry, seven here, so text i lands in team index i.
    model.teamCount = static_cast<int>(texts.size());
    std::vector<std::string> paragraphs;
    // Team i holds text i in each of its seven values, the start number first.
    for (const LongText& text : texts)
        for (int value = 0; value < 7; ++value)
            paragraphs.push_back(text.written);
    Document buffer(std::move(paragraphs));
    model.ParseTeamFile(buffer);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE("team index " + std::to_string(i));
        // All seven fields of a team must be cut the same way, the start number text included.
        for (const WString* value :
             {&model.startNumberTexts[i], &model.clubNames[i], &model.captainNames[i], &model.player2Names[i],
              &model.player3Names[i], &model.player4Names[i], &model.player5Names[i]})
            EXPECT_EQ(value->Std(), texts[i].kept);
    }
}

// Both parsers get the same paragraphs. The four short number paragraphs after the count are not
// checked here.
TEST(DataFileTexts, TheTournamentFileAndTheScratchCopyKeepEachTextToItsFirst255Characters) {
    for (const LongText& text : LongTexts()) {
        SCOPED_TRACE(text.kept.substr(0, 20));
        // The count paragraph is a number followed by many blanks.
        const std::vector<std::string> paragraphs = {" 7" + std::string(400, ' '),
                                                     " 2",
                                                     " 1",
                                                     " 0",
                                                     " 0",
                                                     text.written,
                                                     text.written,
                                                     text.written,
                                                     text.written,
                                                     text.written};
        for (const bool scratch : {false, true}) {
            SCOPED_TRACE(scratch ? "scratch copy" : "tournament file");
            // A new model and buffer on each pass keep the first parse from leaving values for the
            // second.
            TournamentModel model;
            Document buffer(paragraphs);
            if (scratch)
                model.ParseScratchCopy(buffer);
            else
                model.ParseTournamentFile(buffer);
            EXPECT_EQ(model.teamCount, 7);
            EXPECT_EQ(model.tournamentName.Std(), text.kept);
            EXPECT_EQ(model.tournamentDate.Std(), text.kept);
            EXPECT_EQ(model.competitionLeader.Std(), text.kept);
            EXPECT_EQ(model.referee.Std(), text.kept);
            EXPECT_EQ(model.organisingClub.Std(), text.kept);
            if (!scratch) {
                // Only the tournament file keeps the count's text. A " 7" plus 253 blanks is 255
                // characters, while teamCount above still reads 7.
                EXPECT_EQ(model.teamCountText.Std(), " 7" + std::string(253, ' '));
            }
        }
    }
}

TEST(DataFileTexts, TheRoundFileKeepsEachScoreTextToItsFirst255Characters) {
    const std::vector<LongText>& texts = LongTexts();
    TournamentModel model;
    // One lane and two teams make each round eight paragraphs: two scores, then six numbers. The
    // table gives seven rounds.
    model.teamCount = 2;
    model.laneCount = 1;
    model.roundCount = static_cast<int>(texts.size());
    // Each round: the two scores of its lane, then three numbers for each of the two teams.
    std::vector<std::string> paragraphs;
    for (const LongText& text : texts) {
        paragraphs.push_back(" 9" + std::string(400, ' '));
        paragraphs.push_back(text.written);
        paragraphs.insert(paragraphs.end(), 6, " 1");
    }
    Document buffer(std::move(paragraphs));
    model.ParseRoundFile(buffer);
    for (std::size_t r = 0; r < texts.size(); ++r) {
        SCOPED_TRACE("round index " + std::to_string(r));
        const int slot = LaneRound(0, static_cast<int>(r));
        // The score text is cut to 255 characters like any other, yet the number parsed from it
        // stays 9.
        EXPECT_EQ(model.firstShooterScoreTexts[slot].Std(), " 9" + std::string(253, ' '));
        EXPECT_EQ(model.firstShooterScores[slot], 9);
        EXPECT_EQ(model.opponentScoreTexts[slot].Std(), texts[r].kept);
    }
}

} // namespace
