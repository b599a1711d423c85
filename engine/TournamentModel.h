#pragma once

#include "platform/base/Document.h"
#include "platform/base/WString.h"

#include <algorithm>
#include <array>

namespace engine {

inline constexpr int kMaxTeams = 30;
inline constexpr int kMaxRounds = 30;
inline constexpr int kMaxLanes = 15;
inline constexpr int kLaneRoundSize = kMaxLanes * kMaxRounds; // lane-major: k * 30 + r
inline constexpr int kTeamRoundSize = kMaxTeams * kMaxRounds; // team-major: t * 30 + r

// Game and stock points of one team in one round are kept within this bound, however a data file
// was edited: thirty rounds of thirty teams then sum far inside the int range.
inline constexpr int kPointsLimit = 99999;
int ClampPoints(long long points);
double ClampPoints(double points);

// A result of this value wins the game by walkover; it counts as no stock points.
inline constexpr int kWalkoverCode = 100;

inline constexpr int LaneRound(int lane, int round) {
    return lane * kMaxRounds + round;
}
inline constexpr int TeamRound(int team, int round) {
    return team * kMaxRounds + round;
}

// Whether an index lies inside the arrays, whatever counts the tournament has.
inline constexpr bool HoldsRound(int round) {
    return round >= 0 && round < kMaxRounds;
}
inline constexpr bool HoldsLaneRound(int lane, int round) {
    return lane >= 0 && lane < kMaxLanes && HoldsRound(round);
}

// What ParseTournamentFile read that the main window shows in its mode controls.
struct TournamentFileRead {
    bool swapInReturn = false;
    bool outAndReturn = false;
    int byeOption = 0;
};

// The special event whose panel the main window opened last; its "ok" and "Abbrechen" act on it.
enum SpecialEventMode : int {
    NoSpecialEvent = 0,
    NonAppearanceEvent = 1,
    DisqualificationEvent = 2,
    TournamentAbortEvent = 3,
    PointDeductionEvent = 4,
};

// The route of the final output that its option buttons choose.
enum class OutputMethod : int { None = 0, Printer = 1, Word = 2, Editor = 3 };

// The ticked option of the non-appearance panel.
enum class NonAppearanceOption : int { None = 0, NewTournament = 1, MarkTeam = 2, Wait = 3 };

// The three files named after the tournament.
enum class DataFile { Tournament, Team, Round };

// Why a special event was refused.
enum class SpecialEventError {
    None,
    NoSuchTeam,        // start number outside 1 to teamCount
    InvalidDeduction,  // deduction text is not exactly one digit
    InvalidAbortRound, // abort round not a number from 0 to roundCount
};

// The teams sitting out in one round, as 1-based team numbers in slot order; 0 for an empty slot.
struct RoundByes {
    int first = 0;
    int second = 0;
    bool Includes(int teamNumber) const {
        return teamNumber != 0 && (first == teamNumber || second == teamNumber);
    }
    friend bool operator==(const RoundByes&, const RoundByes&) = default;
};

// One window's copy of the tournament: header, schedule, results, points, teams, totals, ranking
// and the main window's entry state. Arrays have fixed capacity and the model's indexing; every
// operation keeps its indices inside them whatever the data files or the user supplied.
class TournamentModel {
  public:
    // Sets baseDirectory to the process's current directory (empty when it cannot be read) and
    // byeOption to 1.
    TournamentModel();

    // The counts as far as the arrays hold them: a count may come from any data file or typed text,
    // and every loop over teams, lanes or rounds runs to these.
    int TeamsInUse() const { return std::clamp(teamCount, 0, kMaxTeams); }
    int LanesInUse() const { return std::clamp(laneCount, 0, kMaxLanes); }
    int RoundsInUse() const { return std::clamp(roundCount, 0, kMaxRounds); }

    // Header.
    int teamCount = 0;
    int laneCount = 0;
    int byeOption = 1;
    int roundCount = 0;
    bool outAndReturn = false;
    bool swapInReturn = false;
    int byesPerRound = 0;
    WString tournamentName;
    WString tournamentDate;
    WString competitionLeader;
    WString referee;
    WString organisingClub;
    WString baseDirectory;

    // Schedule: 1-based team numbers, 0 = no team.
    std::array<int, kLaneRoundSize> firstShooters{};
    std::array<int, kLaneRoundSize> opponents{};
    std::array<int, kMaxRounds> byeTeams1{};
    std::array<int, kMaxRounds> byeTeams2{};

    // Entered results.
    std::array<int, kLaneRoundSize> firstShooterScores{};
    std::array<int, kLaneRoundSize> opponentScores{};
    std::array<WString, kLaneRoundSize> firstShooterScoreTexts{};
    std::array<WString, kLaneRoundSize> opponentScoreTexts{};

    // Points per team and round.
    std::array<int, kTeamRoundSize> gamePoints{};
    std::array<double, kTeamRoundSize> plusPoints{};
    std::array<double, kTeamRoundSize> minusPoints{};

    // Teams, in start order.
    std::array<int, kMaxTeams> startNumbers{};
    std::array<WString, kMaxTeams> startNumberTexts{};
    std::array<WString, kMaxTeams> clubNames{};
    std::array<WString, kMaxTeams> captainNames{};
    std::array<WString, kMaxTeams> player2Names{};
    std::array<WString, kMaxTeams> player3Names{};
    std::array<WString, kMaxTeams> player4Names{};
    std::array<WString, kMaxTeams> player5Names{};

    // Totals, in start order.
    std::array<int, kMaxTeams> totalGamePoints{};
    std::array<double, kMaxTeams> totalPlusPoints{};
    std::array<double, kMaxTeams> totalMinusPoints{};
    std::array<double, kMaxTeams> pointDifferences{};
    int currentRound = 0;

    // Ranked standings: row p holds rank p + 1.
    std::array<int, kMaxTeams> rankedStartNumbers{};
    std::array<WString, kMaxTeams> rankedClubNames{};
    std::array<int, kMaxTeams> rankedGamePoints{};
    std::array<double, kMaxTeams> rankedPlusPoints{};
    std::array<double, kMaxTeams> rankedMinusPoints{};
    std::array<double, kMaxTeams> rankedDifferences{};
    std::array<WString, kMaxTeams> rankedCaptainNames{};
    std::array<WString, kMaxTeams> rankedPlayer2Names{};
    std::array<WString, kMaxTeams> rankedPlayer3Names{};
    std::array<WString, kMaxTeams> rankedPlayer4Names{};
    std::array<WString, kMaxTeams> rankedPlayer5Names{};

    // Final-output options.
    bool printMembers = false;
    bool printPromotedLine = false;
    bool printRelegatedLine = false;
    int membersTeamCount = 0;
    int promotedCount = 0;
    int relegatedCount = 0;
    OutputMethod outputMethod = OutputMethod::None;

    // Main-window entry state.
    WString teamCountText;
    int teamCountChangeCount = 0;
    bool savedTournamentLoaded = false;
    int nameChangeExpected = 0;
    bool teamCountEntered = false;
    bool outAndReturnYesTicked = false;
    bool outAndReturnNoTicked = false;
    bool noByesTicked = false;
    bool twoByesTicked = false;
    bool swapYesTicked = false;
    bool swapNoTicked = false;
    bool printMembersYesTicked = false;
    bool printMembersNoTicked = false;
    bool promotedLineYesTicked = false;
    bool promotedLineNoTicked = false;
    bool relegatedLineYesTicked = false;
    bool relegatedLineNoTicked = false;
    bool tournamentAborted = false;
    WString abortRoundText;
    SpecialEventMode specialEventMode = NoSpecialEvent;
    NonAppearanceOption nonAppearanceOption = NonAppearanceOption::None;
    int scoreCardHalf = 0;
    bool scoreCardsByHalves = false;
    int turnCardHalf = 0;
    bool turnCardsByHalves = false;

    // Result entry window: sum row of its totals grid.
    int totalGamePointsSum = 0;

    // Mode table and schedule templates.

    // The template's file name for the header's mode, or empty when no row matches. On a match sets
    // roundCount, laneCount and byesPerRound.
    WString SelectScheduleTemplate();
    // baseDirectory + "\Modi\" + fileName.
    WString ScheduleTemplatePath(const WString& fileName) const;
    // Reads the schedule (both halves of an out-and-return tournament) and empties the buffer.
    void ParseScheduleTemplate(platform::Document& buffer);
    void BuildReturnRounds(const platform::Document& buffer);
    // Sets both bye slots of every round to 0.
    void ClearByeTeams();

    // Tournament file and scratch copy.

    // True when every file named after the tournament can be written: the name stays in its
    // folder, and even the longest file name made from it fits a file name's 255 bytes.
    static bool IsUsableTournamentName(const WString& name);
    // The path in program form that tournamentName gives the file, usable or not: the file a
    // refused save names to the user.
    WString IntendedPath(DataFile file) const;
    // Paths in program form; empty (unusable) when tournamentName is not usable.
    WString TournamentFilePath() const;
    WString ScratchCopyPath() const;
    WString TeamFilePath() const;
    WString RoundFilePath() const;

    void BuildTournamentText(platform::Document& buffer) const;
    // Reads a loaded tournament file: teamCountText, header texts and numbers. Empties the buffer.
    TournamentFileRead ParseTournamentFile(platform::Document& buffer);
    // Reads the scratch copy in the result entry window: every header value. Empties the buffer.
    void ParseScratchCopy(platform::Document& buffer);

    // Team file and round-results file.

    void BuildTeamText(platform::Document& buffer) const;
    void ParseTeamFile(platform::Document& buffer);
    void BuildRoundText(platform::Document& buffer) const;
    void ParseRoundFile(platform::Document& buffer);

  private:
    void ReadHeaderParagraphs(const platform::Document& buffer);

  public:
    // Scoring, totals and ranking.

    // Game points and stock points of round currentRound for every team with a game in it; teams
    // sitting out keep what is stored.
    void ComputeRoundPoints();
    // Sums rounds 0 to currentRound per team, less the deduction at the end of the club name.
    void ComputeTeamTotals();
    // Ranked rows from the totals: game points, then difference, then plus points; from the first
    // block with exactly 0 game points on, all remaining rows by difference alone.
    void ComputeStandings();

    // Special events.

    // The 0-based index of a 1-based team number, or -1 when it names no team of the tournament
    // that the arrays hold.
    int TeamIndexOf(int teamNumber) const {
        return teamNumber >= 1 && teamNumber <= TeamsInUse() ? teamNumber - 1 : -1;
    }
    // A 0-based team index inside the tournament and the model; no arithmetic that could overflow.
    bool IsTeamIndex(int teamIndex) const { return teamIndex >= 0 && teamIndex < TeamsInUse(); }
    // The club name of a 1-based team number; empty for a number that names no team (TeamIndexOf).
    WString ClubNameOf(int teamNumber) const {
        const int team = TeamIndexOf(teamNumber);
        return team >= 0 ? clubNames[team] : WString();
    }
    // Who sits out in a round when `byes` teams sit out per round: byeTeams1 with 1 or 2, byeTeams2
    // with 2 only. A slot the count does not use, and every slot of a round outside the arrays, is 0.
    RoundByes ByesOf(int round, int byes) const;
    // The same by the mode's byes per round.
    RoundByes ByesOf(int round) const { return ByesOf(round, byesPerRound); }
    // The byes per round the abort works with: byeOption is a choice of even team counts only, so an
    // odd count always has one team sitting out per round, whatever an earlier tournament left there.
    int AbortByeOption() const { return teamCount % 2 != 0 ? 1 : byeOption; }
    void MarkNotAppeared(int teamIndex);
    void MarkDisqualified(int teamIndex);
    void MarkDeduction(int teamIndex, const WString& pointsText);
    void ApplyDisqualification(int startNumber);
    void ClearTeamResultsFrom(int teamIndex, int roundIndex);
    void ClearTeamResultsFromPrevious(int teamIndex, int roundIndex);

    // The team index a typed start number names, or -1 when it names no team (empty, not a whole
    // number, or outside 1 to teamCount).
    int TeamIndexFromText(const WString& startNumberText) const;
    // The "ok" of each event panel, on the texts as typed. A refused event changes nothing.
    SpecialEventError EnterNonAppearance(const WString& startNumberText);
    // Marks the team and rewrites its games (ApplyDisqualification).
    SpecialEventError EnterDisqualification(const WString& startNumberText);
    // The deduction must be exactly one digit: only one character can be read back from the marker.
    SpecialEventError EnterPointDeduction(const WString& startNumberText, const WString& pointsText);
    // Clears the discarded rounds for AbortByeOption() 1 and 2, then sets abortRoundText and
    // tournamentAborted. A round that is not a whole number from 0 to roundCount is refused; empty
    // or 0 clears every round.
    SpecialEventError EnterTournamentAbort(const WString& roundText);

    // The main window's note reports an abort; the result entry window holds no abort state.
    enum class NoteScope { MainWindow, ResultEntryWindow };
    // One line on the marked team with the highest start number, or on the abort; empty if none.
    WString BuildSpecialEventNote(NoteScope scope = NoteScope::MainWindow) const;
};

} // namespace engine
