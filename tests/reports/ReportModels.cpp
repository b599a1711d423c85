/*
 * Builds tournament models with predictable names and numbers for report tests, and reads back
 * what a recording canvas drew. ModelWith fills the counts and per-team names. RankedModel builds
 * on it with a one-lane, one-round schedule and adds ranking and header data. SetGame writes one
 * pairing. The other helpers filter, measure or compare the RecordedText entries and log lines
 * that platform::TextsOf and LogOf take from a canvas record, so tests can check positions and
 * document structure.
 */
#include "ReportModels.h"

#include <gtest/gtest.h>

namespace reporttest {

engine::TournamentModel ModelWith(int teams, int lanes, int rounds, int byesPerRound) {
    engine::TournamentModel model;
    model.teamCount = teams;
    model.laneCount = lanes;
    model.roundCount = rounds;
    model.byesPerRound = byesPerRound;
    // Team indices start at 0 while names and start numbers count from 1: with 3 teams, index 2
    // gets "Verein 3" and start number 3.
    for (int t = 0; t < teams; ++t) {
        model.clubNames[t] = "Verein " + std::to_string(t + 1);
        model.startNumbers[t] = t + 1;
        model.startNumberTexts[t] = std::to_string(t + 1);
    }
    return model;
}

engine::TournamentModel RankedModel(int teams) {
    engine::TournamentModel model = ModelWith(teams, 1, 1);
    model.organisingClub = "EC Gastgeber";
    model.tournamentName = "Wintercup";
    model.tournamentDate = "12.01.2025";
    model.competitionLeader = "Hans Leiter";
    model.referee = "Eva Richter";
    for (int i = 0; i < teams; ++i) {
        const std::string n = std::to_string(i + 1);
        model.rankedClubNames[i] = "Verein " + n;
        // The numbers agree with each other because the difference equals plus minus minus points.
        // For teams 4 and i 3: 2 game points, 37 : 23, difference 14.
        model.rankedGamePoints[i] = 2 * (teams - i);
        model.rankedPlusPoints[i] = 40 - i;
        model.rankedMinusPoints[i] = 20 + i;
        model.rankedDifferences[i] = 20 - 2 * i;
        model.rankedCaptainNames[i] = "Kapitän " + n;
        model.rankedPlayer2Names[i] = "S2 " + n;
        model.rankedPlayer3Names[i] = "S3 " + n;
        model.rankedPlayer4Names[i] = "S4 " + n;
        model.rankedPlayer5Names[i] = "S5 " + n;
    }
    return model;
}

void SetGame(engine::TournamentModel& model, int lane, int round, int firstShooter, int opponent) {
    // Both maps use the same LaneRound key, so a game is the pair of entries at one lane and
    // round.
    model.firstShooters[engine::LaneRound(lane, round)] = firstShooter;
    model.opponents[engine::LaneRound(lane, round)] = opponent;
}

std::vector<platform::RecordedText> TextsEqualTo(const std::vector<platform::CanvasEntry>& record,
                                                 const std::string& text) {
    std::vector<platform::RecordedText> found;
    for (const platform::RecordedText& t : platform::TextsOf(record))
        if (t.text.Std() == text)
            found.push_back(t);
    return found;
}

std::vector<std::string> DocumentLog(const std::vector<platform::CanvasEntry>& record) {
    std::vector<std::string> log;
    for (const std::string& line : platform::LogOf(record))
        if (line.rfind("start ", 0) == 0 || line.rfind("end ", 0) == 0)
            log.push_back(line);
    return log;
}

platform::RecordedText ClubText(int x, int y, const WString& club, const char* font, Drawn drawn) {
    return {x, y, club.Left(drawn.characters), font, WCanvas::TextAlign::Left, 1, drawn.stretch};
}

int EndOf(const platform::RecordedText& text) {
    return text.x + platform::RecordedWidth(text.font, text.text, text.stretch);
}

void ExpectABlankBefore(const platform::RecordedText& text, int bound) {
    // The blank is measured without the text's stretch, so the required gap is the plain width of
    // a space in that font.
    EXPECT_LE(EndOf(text) + platform::RecordedWidth(text.font, " "), bound)
        << "\"" << text.text.Std() << "\" at " << text.x << "," << text.y;
}

std::vector<platform::RecordedText> TextsChangedFrom(const std::vector<platform::CanvasEntry>& record,
                                                     const std::vector<platform::CanvasEntry>& reference) {
    const std::vector<platform::RecordedText> texts = platform::TextsOf(record);
    const std::vector<platform::RecordedText> before = platform::TextsOf(reference);
    // When the lengths differ, turns can no longer be paired by index, so every text counts as
    // changed.
    if (texts.size() != before.size())
        return texts;
    std::vector<platform::RecordedText> changed;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!(texts[i] == before[i]))
            changed.push_back(texts[i]);
    return changed;
}

} // namespace reporttest
