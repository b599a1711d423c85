#include "engine/TournamentModel.h"
#include "platform/base/FilePath.h"
#include "platform/base/RunTime.h"

#include <string>

namespace engine {
namespace {

// The data files' number formats, "%2d" and "%2.0f".
WString Number(int value) {
    return WString::FormatInt2(value);
}
WString Number(double value) {
    return WString::FormatReal2(value);
}

// Only the exact text " 1" sets the swap flag, as the file was always read.
bool IsSwapText(const WString& text) {
    return text == " 1";
}

// The tournament's files add these to its name; the team file's are the longest.
constexpr char kTeamFilePrefix[] = "Mannschaften_";
constexpr char kRoundFilePrefix[] = "Runden_";
constexpr char kExtension[] = ".rtf";

} // namespace

bool TournamentModel::IsUsableTournamentName(const WString& name) {
    static_assert(sizeof kTeamFilePrefix >= sizeof kRoundFilePrefix);
    constexpr std::size_t kAddedBytes = sizeof kTeamFilePrefix - 1 + sizeof kExtension - 1;
    return platform::IsSafeFileName(name) && name.Std().size() + kAddedBytes <= platform::kMaxFileNameBytes;
}

WString TournamentModel::IntendedPath(DataFile file) const {
    switch (file) {
    case DataFile::Team:
        return baseDirectory + "\\Turniere\\Mannschaften\\" + kTeamFilePrefix + tournamentName + kExtension;
    case DataFile::Round:
        return baseDirectory + "\\Turniere\\Runden\\" + kRoundFilePrefix + tournamentName + kExtension;
    case DataFile::Tournament:
        break;
    }
    return baseDirectory + "\\Turniere\\" + tournamentName + kExtension;
}

// A name that would leave its folder, or would fit only some of the tournament's files, gives no
// path: nothing is read from or written to it, so a tournament's files are written all or none.
WString TournamentModel::TournamentFilePath() const {
    return IsUsableTournamentName(tournamentName) ? IntendedPath(DataFile::Tournament) : WString();
}

WString TournamentModel::ScratchCopyPath() const {
    return baseDirectory + "\\zwischen";
}

WString TournamentModel::TeamFilePath() const {
    return IsUsableTournamentName(tournamentName) ? IntendedPath(DataFile::Team) : WString();
}

WString TournamentModel::RoundFilePath() const {
    return IsUsableTournamentName(tournamentName) ? IntendedPath(DataFile::Round) : WString();
}

void TournamentModel::BuildTournamentText(platform::Document& buffer) const {
    buffer.Clear();
    buffer.Append(Number(teamCount));
    buffer.Append(Number(laneCount));
    buffer.Append(Number(byeOption));
    buffer.Append(Number(outAndReturn ? 1 : 0));
    buffer.Append(Number(swapInReturn ? 1 : 0));
    buffer.Append(tournamentName);
    buffer.Append(tournamentDate);
    buffer.Append(competitionLeader);
    buffer.Append(referee);
    buffer.Append(organisingClub);
}

// The ten header paragraphs shared by the tournament file and the scratch copy.
void TournamentModel::ReadHeaderParagraphs(const platform::Document& buffer) {
    swapInReturn = IsSwapText(buffer.Line(4));
    tournamentName = buffer.Text(5);
    tournamentDate = buffer.Text(6);
    competitionLeader = buffer.Text(7);
    referee = buffer.Text(8);
    organisingClub = buffer.Text(9);
    // A file's counts are stored as far as the arrays hold them.
    teamCount = platform::TextToInt(buffer.Line(0));
    teamCount = TeamsInUse();
    laneCount = platform::TextToInt(buffer.Line(1));
    laneCount = LanesInUse();
    byeOption = platform::TextToInt(buffer.Line(2));
    outAndReturn = platform::TextToInt(buffer.Line(3)) != 0;
}

TournamentFileRead TournamentModel::ParseTournamentFile(platform::Document& buffer) {
    teamCountText = buffer.Text(0);
    ReadHeaderParagraphs(buffer);
    buffer.Clear();
    return TournamentFileRead{swapInReturn, outAndReturn, byeOption};
}

void TournamentModel::ParseScratchCopy(platform::Document& buffer) {
    ReadHeaderParagraphs(buffer);
    buffer.Clear();
}

void TournamentModel::BuildTeamText(platform::Document& buffer) const {
    buffer.Clear();
    const int teams = TeamsInUse();
    buffer.Reserve(7 * teams + 1);
    for (int i = 0; i < teams; ++i) {
        buffer.Append(startNumberTexts[i]);
        buffer.Append(clubNames[i]);
        buffer.Append(captainNames[i]);
        buffer.Append(player2Names[i]);
        buffer.Append(player3Names[i]);
        buffer.Append(player4Names[i]);
        buffer.Append(player5Names[i]);
    }
}

void TournamentModel::ParseTeamFile(platform::Document& buffer) {
    const int teams = TeamsInUse();
    for (int i = 0; i < teams; ++i) {
        const int n = 7 * i;
        startNumberTexts[i] = buffer.Text(n);
        startNumbers[i] = platform::TextToInt(startNumberTexts[i]);
        clubNames[i] = buffer.Text(n + 1);
        captainNames[i] = buffer.Text(n + 2);
        player2Names[i] = buffer.Text(n + 3);
        player3Names[i] = buffer.Text(n + 4);
        player4Names[i] = buffer.Text(n + 5);
        player5Names[i] = buffer.Text(n + 6);
    }
    buffer.Clear();
}

void TournamentModel::BuildRoundText(platform::Document& buffer) const {
    buffer.Clear();
    const int rounds = RoundsInUse();
    const int lanes = LanesInUse();
    const int teams = TeamsInUse();
    buffer.Reserve(rounds * (2 * lanes + 3 * teams) + 1);
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < lanes; ++k) {
            buffer.Append(Number(firstShooterScores[LaneRound(k, r)]));
            buffer.Append(Number(opponentScores[LaneRound(k, r)]));
        }
        for (int t = 0; t < teams; ++t) {
            buffer.Append(Number(gamePoints[TeamRound(t, r)]));
            buffer.Append(Number(plusPoints[TeamRound(t, r)]));
            buffer.Append(Number(minusPoints[TeamRound(t, r)]));
        }
    }
}

void TournamentModel::ParseRoundFile(platform::Document& buffer) {
    const int rounds = RoundsInUse();
    const int lanes = LanesInUse();
    const int teams = TeamsInUse();
    int n = 0;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < lanes; ++k) {
            // The text twins keep the paragraphs as written, within the bound of text values: empty when
            // the file was never saved.
            const int slot = LaneRound(k, r);
            const std::string& firstShooterScore = buffer.LineRef(n);
            const std::string& opponentScore = buffer.LineRef(n + 1);
            firstShooterScoreTexts[slot].Assign(buffer.Text(n));
            firstShooterScores[slot] = platform::TextToInt(firstShooterScore);
            opponentScoreTexts[slot].Assign(buffer.Text(n + 1));
            opponentScores[slot] = platform::TextToInt(opponentScore);
            n += 2;
        }
        for (int t = 0; t < teams; ++t) {
            const int slot = TeamRound(t, r);
            // An edited file may hold any number; clamped, no sum of them can overflow.
            gamePoints[slot] = ClampPoints(static_cast<long long>(platform::TextToInt(buffer.LineRef(n))));
            plusPoints[slot] = ClampPoints(platform::TextToReal(buffer.LineRef(n + 1)));
            minusPoints[slot] = ClampPoints(platform::TextToReal(buffer.LineRef(n + 2)));
            n += 3;
        }
    }
    buffer.Clear();
}

} // namespace engine
