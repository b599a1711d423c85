#include "windows/ResultEntryRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownResult, ASideWithoutClubNameShowsNothing) {
    EXPECT_EQ(resultentry::ShownResult("", "100"), "");
    EXPECT_EQ(resultentry::ShownResult("EV Aich", " 0"), " 0");
}

} // namespace
