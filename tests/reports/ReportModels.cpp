#include "ReportModels.h"

namespace reporttest {

engine::TournamentModel ModelWith(int teams, int lanes, int rounds, int byesPerRound) {
    engine::TournamentModel model;
    model.teamCount = teams;
    model.laneCount = lanes;
    model.roundCount = rounds;
    model.byesPerRound = byesPerRound;
    for (int t = 0; t < teams; ++t) {
        model.clubNames[t] = "Verein " + std::to_string(t + 1);
        model.startNumbers[t] = t + 1;
        model.startNumberTexts[t] = std::to_string(t + 1);
    }
    return model;
}

void SetGame(engine::TournamentModel& model, int lane, int round, int firstShooter, int opponent) {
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

} // namespace reporttest
