#pragma once

#include "engine/TournamentModel.h"
#include "platform/canvas/RecordingCanvas.h"

#include <string>
#include <vector>

namespace reporttest {

// A model with the counts a mode gives and the clubs "Verein 1" to "Verein N"; every game of the
// schedule is empty (team 0 against team 0) unless a test sets it.
engine::TournamentModel ModelWith(int teams, int lanes, int rounds, int byesPerRound = 0);

// Teams ranked in start order: club "Verein N", 2 * (teams - i) game points, 40 - i : 20 + i stock
// points, members "Kapitän N" and "S2 N" to "S5 N"; header "EC Gastgeber", "Wintercup",
// "12.01.2025", "Hans Leiter", "Eva Richter".
engine::TournamentModel RankedModel(int teams);

// Sets one game of the schedule.
void SetGame(engine::TournamentModel& model, int lane, int round, int firstShooter, int opponent);

// The texts of the record that equal `text`, in order.
std::vector<platform::RecordedText> TextsEqualTo(const std::vector<platform::CanvasEntry>& record,
                                                 const std::string& text);

// The texts of `record` that differ from the text drawn at the same turn in `reference`, for two
// prints of one report that draw as many texts; a record of another length yields all its texts.
std::vector<platform::RecordedText> TextsChangedFrom(const std::vector<platform::CanvasEntry>& record,
                                                     const std::vector<platform::CanvasEntry>& reference);

// The widest club names of 20 characters and a marker, and longer ones of wide letters, which the
// team window keeps after its warning.
inline constexpr const char* kWideNotAppeared = "WWWWWWWWWWWWWWWWWWWW n_a";
inline constexpr const char* kWideDeduction = "WWWWWWWWWWWWWWWWWWWW abz_9";
inline constexpr const char* kWide25 = "WÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄMW";
inline constexpr const char* kWide33 = "WÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄM";

// How a long club is drawn at one place: its stretch and how many of its characters.
struct Drawn {
    int stretch;
    int characters;
};

// The text a club is drawn as, left-aligned in `font` on page 1.
platform::RecordedText ClubText(int x, int y, const WString& club, const char* font, Drawn drawn);

// Where a recorded text ends, by the recording canvas's measure.
int EndOf(const platform::RecordedText& text);

// Fails unless the text ends at least a blank of its font before `bound`.
void ExpectABlankBefore(const platform::RecordedText& text, int bound);

// The lines of the log that start or end a document or a page.
std::vector<std::string> DocumentLog(const std::vector<platform::CanvasEntry>& record);

} // namespace reporttest
