/*
 * Keeps a team's special events as short markers appended to its club name and applies what they
 * mean to the per-round points. The Enter methods check the typed start number and then append a
 * marker. Disqualification also rewrites every scheduled game of that team to 0:2, and an abort
 * clears results from a given round on. MarkerAtEnd and DeductionInName read the markers back, for
 * ComputeTeamTotals, the walkover preset and BuildSpecialEventNote.
 */
#include "engine/SpecialEvents.h"
#include "engine/TournamentModel.h"
#include "platform/base/RunTime.h"

#include <algorithm>
#include <string>

namespace engine {

SpecialEventMarker MarkerAtEnd(const WString& clubName) {
    // "Club n_a" gives "n_a"; the blank before the marker is not tested.
    const WString lastThree = clubName.Right(3);
    if (lastThree == "n_a") {
        return SpecialEventMarker::NotAppeared;
    }
    if (lastThree == "d_q") {
        return SpecialEventMarker::Disqualified;
    }
    // "Club abz_3" gives Right(5) "abz_3" and Left(3) "abz"; the character between "abz" and the
    // digit is not checked.
    if (clubName.Right(5).Left(3) == "abz") {
        return SpecialEventMarker::Deduction;
    }
    return SpecialEventMarker::None;
}

int DeductionInName(const WString& clubName) {
    if (MarkerAtEnd(clubName) != SpecialEventMarker::Deduction) {
        return 0;
    }
    const WString last = clubName.Right(1);
    const std::string& text = last.Std();
    // Only the last character counts, so the deduction is 0 to 9 and "abz_x" deducts 0.
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
}

WString ClubNameWithoutMarker(const WString& clubName) {
    const int length = clubName.GetLength();
    switch (MarkerAtEnd(clubName)) {
    case SpecialEventMarker::NotAppeared:
    case SpecialEventMarker::Disqualified:
        // Cuts exactly the three marker letters, so "Club n_a" becomes "Club ".
        return clubName.Left(length - 3);
    case SpecialEventMarker::Deduction:
        // A name shorter than five characters that still matches, such as "abz", would give a
        // negative length; it is clamped to 0, giving an empty name.
        return clubName.Left(std::max(0, length - 5));
    case SpecialEventMarker::None:
        break;
    }
    return clubName;
}

namespace {

// A whole decimal number with optional blanks around it: a typing slip such as "1 2" or "3x"
// must not silently name team 1 or 3.
bool IsWholeNumber(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return false;
    }
    const std::size_t end = text.find_last_not_of(" \t") + 1;
    // One sign is allowed, so "+7" and "-3" pass, while "-" alone leaves begin equal to end and
    // fails.
    if (text[begin] == '+' || text[begin] == '-') {
        ++begin;
    }
    if (begin == end) {
        return false;
    }
    return std::all_of(text.begin() + begin, text.begin() + end, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSingleDigit(const WString& text) {
    const std::string& s = text.Std();
    // Exactly one character, so "10" and " 3" fail, which matches the single digit DeductionInName
    // reads back.
    return s.size() == 1 && s[0] >= '0' && s[0] <= '9';
}

} // namespace

void TournamentModel::MarkNotAppeared(int teamIndex) {
    if (IsTeamIndex(teamIndex)) {
        // Markers only append; repeated calls stack them behind one another.
        clubNames[teamIndex] += kNotAppearedMarker;
    }
}

void TournamentModel::MarkDisqualified(int teamIndex) {
    if (IsTeamIndex(teamIndex)) {
        clubNames[teamIndex] += kDisqualifiedMarker;
    }
}

void TournamentModel::MarkDeduction(int teamIndex, const WString& pointsText) {
    if (IsTeamIndex(teamIndex)) {
        clubNames[teamIndex] += WString(kDeductionMarker) + pointsText;
    }
}

void TournamentModel::ApplyDisqualification(int startNumber) {
    const int teams = TeamsInUse();
    // Takes a 1-based start number; EnterDisqualification passes the team index plus one.
    if (startNumber < 1 || startNumber > teams) {
        return;
    }
    const int rounds = RoundsInUse();
    const int lanes = LanesInUse();
    // The loser gets nothing, the winner 2:0 game points; walkovers carry no stock points.
    auto set = [&](int teamNumber, int round, int games) {
        if (teamNumber < 1 || teamNumber > teams) {
            return;
        }
        const int index = TeamRound(teamNumber - 1, round);
        gamePoints[index] = games;
        plusPoints[index] = 0.0;
        minusPoints[index] = 0.0;
    };
    // Walks every round of the schedule, whether played yet or not.
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < lanes; ++k) {
            const int game = LaneRound(k, r);
            // Both sides are checked, since the team may shoot first in one round and second in
            // another.
            if (firstShooters[game] == startNumber) {
                set(startNumber, r, 0);
                set(opponents[game], r, 2);
            }
            if (opponents[game] == startNumber) {
                set(startNumber, r, 0);
                set(firstShooters[game], r, 2);
            }
        }
    }
}

void TournamentModel::ClearTeamResultsFrom(int teamIndex, int roundIndex) {
    if (!IsTeamIndex(teamIndex)) {
        return;
    }
    const int rounds = RoundsInUse();
    // A negative start clears from round 0; a start at or beyond the last round clears nothing.
    for (int r = std::max(roundIndex, 0); r < rounds; ++r) {
        const int index = TeamRound(teamIndex, r);
        gamePoints[index] = 0;
        plusPoints[index] = 0.0;
        minusPoints[index] = 0.0;
    }
}

void TournamentModel::ClearTeamResultsFromPrevious(int teamIndex, int roundIndex) {
    // Guards roundIndex - 1 against overflow; any start before the first round means the first.
    ClearTeamResultsFrom(teamIndex, roundIndex > 0 ? roundIndex - 1 : 0);
}

int TournamentModel::TeamIndexFromText(const WString& startNumberText) const {
    // Rejects slips such as "1 2" or "3x" before TextToInt could read their leading digits.
    if (!IsWholeNumber(startNumberText.Std())) {
        return -1;
    }
    return TeamIndexOf(platform::TextToInt(startNumberText));
}

SpecialEventError TournamentModel::EnterNonAppearance(const WString& startNumberText) {
    const int team = TeamIndexFromText(startNumberText);
    if (team < 0) {
        return SpecialEventError::NoSuchTeam;
    }
    MarkNotAppeared(team);
    return SpecialEventError::None;
}

SpecialEventError TournamentModel::EnterDisqualification(const WString& startNumberText) {
    const int team = TeamIndexFromText(startNumberText);
    if (team < 0) {
        return SpecialEventError::NoSuchTeam;
    }
    MarkDisqualified(team);
    // The marker goes on the name, and the game points of every scheduled game are rewritten.
    ApplyDisqualification(team + 1);
    return SpecialEventError::None;
}

SpecialEventError TournamentModel::EnterPointDeduction(const WString& startNumberText,
                                                       const WString& pointsText) {
    const int team = TeamIndexFromText(startNumberText);
    if (team < 0) {
        return SpecialEventError::NoSuchTeam;
    }
    // The points must be a single digit so that DeductionInName can read them back from the name's
    // last character.
    if (!IsSingleDigit(pointsText)) {
        return SpecialEventError::InvalidDeduction;
    }
    MarkDeduction(team, pointsText);
    return SpecialEventError::None;
}

SpecialEventError TournamentModel::EnterTournamentAbort(const WString& roundText) {
    // The number of the last round played completely; rounds from index m on are discarded. A
    // round the tournament does not have would clear nothing and still end the result entry.
    const bool empty = roundText.Std().find_first_not_of(" \t") == std::string::npos;
    // Blank text passes the format check and goes on to the range check below.
    if (!empty && !IsWholeNumber(roundText.Std())) {
        return SpecialEventError::InvalidAbortRound;
    }
    const int m = platform::TextToInt(roundText);
    // m may range from 0 up to the number of rounds in use.
    if (m < 0 || m > RoundsInUse()) {
        return SpecialEventError::InvalidAbortRound;
    }
    const int teams = TeamsInUse();
    const int rounds = RoundsInUse();
    const int byes = AbortByeOption();
    // With any other bye option no results are cleared, yet the abort is still recorded below.
    if (byes == 1 || byes == 2) {
        for (int t = 0; t < teams; ++t) {
            int byesInDiscarded = 0;
            // For m = 5, a team with a bye in a discarded round is cleared from index 4; otherwise
            // from index 5.
            for (int r = m; r < rounds; ++r) {
                // A team whose bye falls into the discarded rounds played one round fewer by then.
                if (ByesOf(r, byes).Includes(t + 1)) {
                    ++byesInDiscarded;
                    ClearTeamResultsFromPrevious(t, m);
                } else {
                    ClearTeamResultsFrom(t, m);
                }
            }
            // With two byes per round, two or more byes in the discarded rounds clear from m - 2;
            // a negative start is clamped to round 0 by ClearTeamResultsFrom.
            if (byes == 2 && byesInDiscarded >= 2) {
                ClearTeamResultsFrom(t, m - 2);
            }
        }
    }
    // Keeps the typed text for the note built by BuildSpecialEventNote.
    abortRoundText = roundText;
    tournamentAborted = true;
    return SpecialEventError::None;
}

WString TournamentModel::BuildSpecialEventNote(NoteScope scope) const {
    const int teams = TeamsInUse();
    // Later teams overwrite earlier ones, so the highest marked start number is reported.
    WString note;
    for (int t = 0; t < teams; ++t) {
        const WString& name = clubNames[t];
        switch (MarkerAtEnd(name)) {
        case SpecialEventMarker::NotAppeared:
            note = ClubNameWithoutMarker(name) + " nicht angetreten!";
            break;
        case SpecialEventMarker::Disqualified:
            note = ClubNameWithoutMarker(name) + " wurde disqualifiziert!";
            break;
        case SpecialEventMarker::Deduction:
            // The last character of the name is the deducted digit.
            note = ClubNameWithoutMarker(name) + " erhielt " + name.Right(1) + " Punkt(e)!";
            break;
        case SpecialEventMarker::None:
            break;
        }
        // In the main window an abort overwrites the note on every pass, so it wins over any
        // marker.
        if (scope == NoteScope::MainWindow && tournamentAborted) {
            note = "Turnier " + abortRoundText + " Runden abgebrochen!";
        }
    }
    return note;
}

} // namespace engine
