/*
 * Checks that dialog-unit rectangles and single values convert to the expected pixels. The cases
 * cover rounding halves away from zero, negative coordinates, three dpi values, and the clamping
 * that stops an item from starting above its client area. Each table case carries its own name,
 * which the instantiations pass to gtest as the test name.
 */
#include "platform/forms/DialogUnits.h"
#include "tests/NamedCase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testsupport::PrintTo;

// One rectangle in dialog units, the dpi to convert it at, and the pixel rectangle expected back.
struct UnitCase {
    const char* name;
    int x, y, width, height;
    int dpi;
    QRect pixels;
};

class DialogUnits : public ::testing::TestWithParam<UnitCase> {};

// At 96 dpi, x 11 gives 16.5 and rounds to 17, and height 400 gives exactly 650; at 120 dpi the
// same height gives 812.5 and rounds to 813.
TEST_P(DialogUnits, ConvertEachValueAndRoundHalfAwayFromZero) {
    const UnitCase& c = GetParam();
    EXPECT_EQ(platform::DialogRectToPixels(c.x, c.y, c.width, c.height, c.dpi), c.pixels);
}

// x * 6 / 4 and y * 13 / 8 at 96 dpi, scaled by dpi / 96; worked by hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogUnits,
    ::testing::Values(UnitCase{"MainWindowAt96", 11, 38, 667, 400, 96, QRect(17, 62, 1001, 650)},
                      UnitCase{"HeadingLabelAt96", 60, 270, 97, 17, 96, QRect(90, 439, 146, 28)},
                      UnitCase{"NegativeTopAt96", 400, -5, 245, 270, 96, QRect(600, -8, 368, 439)},
                      UnitCase{"NegativeHalfRoundsAway", -5, -4, 3, 1, 96, QRect(-8, -7, 5, 2)},
                      UnitCase{"Zero", 0, 0, 0, 0, 96, QRect(0, 0, 0, 0)},
                      UnitCase{"MainWindowAt120", 11, 38, 667, 400, 120, QRect(21, 77, 1251, 813)},
                      UnitCase{"MainWindowAt144", 11, 38, 667, 400, 144, QRect(25, 93, 1501, 975)}),
    [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

struct ItemCase {
    const char* name;
    int x, y, width, height;
    QRect pixels;
};

class ItemRects : public ::testing::TestWithParam<ItemCase> {};

// Differs from the plain conversion only for a negative top: y becomes 0 and the height shrinks by
// the same amount, while a negative left is kept.
TEST_P(ItemRects, StartNoHigherThanTheClientArea) {
    const ItemCase& c = GetParam();
    EXPECT_EQ(platform::ItemRectToPixels(c.x, c.y, c.width, c.height, 96), c.pixels);
}

// The bottom stays where the template puts it: -8 + 439 = 431, -8 + 408 = 400.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemRects,
    ::testing::Values(ItemCase{"StandingsGrid", 400, -5, 245, 270, QRect(600, 0, 368, 431)},
                      ItemCase{"FinalResultText", 135, -5, 535, 251, QRect(203, 0, 803, 400)},
                      ItemCase{"AtTheTopEdge", 30, 0, 75, 30, QRect(45, 0, 113, 49)},
                      ItemCase{"BelowTheTopEdge", 60, 270, 97, 17, QRect(90, 439, 146, 28)},
                      ItemCase{"LeftOfTheClientAreaStays", -5, 10, 20, 10, QRect(-8, 16, 30, 16)}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

// One dialog unit is 1.5 pixels across and 1.625 pixels down at 96 dpi, so 8 units give 12 and 13.
TEST(DialogUnitsSingle, XAndYUseTheirOwnBaseUnits) {
    EXPECT_EQ(platform::DialogUnitsToPixelsX(8, 96), 12);
    EXPECT_EQ(platform::DialogUnitsToPixelsY(8, 96), 13);
    EXPECT_EQ(platform::DialogUnitsToPixelsX(1, 96), 2); // 1.5 rounds up
    EXPECT_EQ(platform::DialogUnitsToPixelsY(1, 96), 2); // 1.625
    EXPECT_EQ(platform::DialogUnitsToPixelsY(3, 96), 5); // 4.875
}

} // namespace
