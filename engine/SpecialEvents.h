#pragma once

#include "platform/base/WString.h"

namespace engine {

// The texts that special events append to a club name.
inline constexpr const char* kNotAppearedMarker = " n_a";
inline constexpr const char* kDisqualifiedMarker = " d_q";
inline constexpr const char* kDeductionMarker = " abz_";

// Which marker stands at the very end of a club name. Markers are only appended, so the last one
// hides every earlier one.
enum class SpecialEventMarker { None, NotAppeared, Disqualified, Deduction };

// "n_a" or "d_q" as the last three characters, or last five characters (the whole name when
// shorter) beginning with "abz". The blank in front of a marker is not part of the test.
SpecialEventMarker MarkerAtEnd(const WString& clubName);

// The game points a deduction marker at the end of the name takes off: its last character when
// that is a digit, else 0; 0 when the name does not end in a deduction marker.
int DeductionInName(const WString& clubName);

// The result entry window presets walkover results for teams that did not appear or were
// disqualified.
inline bool PresetsWalkover(const WString& clubName) {
    const SpecialEventMarker marker = MarkerAtEnd(clubName);
    return marker == SpecialEventMarker::NotAppeared || marker == SpecialEventMarker::Disqualified;
}

// The club name less the characters its marker test reads (3 or 5); the marker's leading blank
// stays. The name unchanged when it carries no marker.
WString ClubNameWithoutMarker(const WString& clubName);

} // namespace engine
