/*
 * Checks the display rules for stored results: a side without a club name shows an empty field,
 * and a " 0"/" 0" pair counts as a game not entered and shows blank on both sides, while other
 * pairs show their stored text unchanged.
 */
#include "windows/ResultEntryRules.h"

#include <gtest/gtest.h>

namespace {

using engine::GameTexts;

TEST(ShownResult, ASideWithoutClubNameShowsNothing) {
    EXPECT_EQ(resultentry::ShownResult("", "100"), "");
    EXPECT_EQ(resultentry::ShownResult("EV Aich", " 0"), " 0");
}

TEST(ShownResults, AGameNotEnteredShowsNothingAndEveryResultShowsAsStored) {
    EXPECT_EQ(resultentry::ShownResults("EV Aich", "SC Berg", {" 0", " 0"}), (GameTexts{"", ""}));
    EXPECT_EQ(resultentry::ShownResults("EV Aich", "SC Berg", {" 0", " 7"}), (GameTexts{" 0", " 7"}));
    EXPECT_EQ(resultentry::ShownResults("EV Aich d_q", "SC Berg", {"0", "100"}), (GameTexts{"0", "100"}));
    // A missing club name blanks only its own side, so "12" becomes "" while the opponent's " 4"
    // stays.
    EXPECT_EQ(resultentry::ShownResults("", "SC Berg", {"12", " 4"}), (GameTexts{"", " 4"}));
}

} // namespace
