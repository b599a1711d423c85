/*
 * Checks the runtime conversions from text to int and double, the clamped double-to-int
 * conversion, and the current directory query. The numeric cases fix C-library-like parsing:
 * optional leading white space, an optional sign, the longest valid prefix, and saturation instead
 * of undefined results on overflow.
 */
#include "platform/base/RunTime.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct IntCase {
    const char* name;
    const char* text;
    int value;
};

class TextToIntCases : public testing::TestWithParam<IntCase> {};

TEST_P(TextToIntCases, ReadsLikeThePlainDecimalConversion) {
    EXPECT_EQ(platform::TextToInt(GetParam().text), GetParam().value);
}

// Blanks and tabs are skipped before the sign but not after it, and parsing stops at the first
// other character. Empty or sign-only text gives 0, and out-of-range values clamp to INT_MAX or
// INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToIntCases,
    testing::Values(IntCase{"Empty", "", 0}, IntCase{"PaddedSingleDigit", " 7", 7},
                    IntCase{"Walkover", "100", 100}, IntCase{"LeadingBlanksAndTabs", " \t 12", 12},
                    IntCase{"Minus", "-3", -3}, IntCase{"Plus", "+4", 4},
                    IntCase{"StopsAtFirstOtherCharacter", "12abc", 12}, IntCase{"NoDigits", "abc", 0},
                    IntCase{"SignOnly", "-", 0}, IntCase{"BlankAfterSign", "- 5", 0},
                    IntCase{"DecimalPoint", "3.9", 3}, IntCase{"TooLarge", "99999999999999999999", INT_MAX},
                    IntCase{"TooSmall", "-99999999999999999999", INT_MIN},
                    IntCase{"IntMax", "2147483647", INT_MAX}, IntCase{"IntMin", "-2147483648", INT_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

struct RealCase {
    const char* name;
    const char* text;
    double value;
};

class TextToRealCases : public testing::TestWithParam<RealCase> {};

TEST_P(TextToRealCases, ReadsTheLongestNumberPrefix) {
    EXPECT_DOUBLE_EQ(platform::TextToReal(GetParam().text), GetParam().value);
}

// Only a point starts the fraction, so "7,5" stops at 7. An exponent is read, and an underflowing
// value gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToRealCases,
    testing::Values(RealCase{"Empty", "", 0.0}, RealCase{"Padded", " 0", 0.0}, RealCase{"Whole", "54", 54.0},
                    RealCase{"Fraction", "12.5", 12.5}, RealCase{"Negative", "-3.25", -3.25},
                    RealCase{"Exponent", "1e2", 100.0}, RealCase{"TrailingText", "7.5kg", 7.5},
                    RealCase{"CommaIsNoDecimalPoint", "7,5", 7.0}, RealCase{"NoNumber", "x", 0.0},
                    RealCase{"Underflow", "1e-999", 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToReal, IgnoresTheUserLocale) {
    // A German numeric locale uses a comma as its decimal mark, so a locale-dependent parser would
    // stop at 12.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(platform::TextToReal("12.5"), 12.5);
    // The locale is reset before the skip so later tests run in C. Without the German locale, the
    // check above ran in C only, and the skip reports that.
    std::setlocale(LC_NUMERIC, "C");
    if (!german)
        GTEST_SKIP() << "no German locale on this machine; checked in the C locale only";
}

TEST(TextToReal, OverflowSaturatesToInfinityWithItsSign) {
    EXPECT_TRUE(std::isinf(platform::TextToReal("1e999")));
    EXPECT_LT(platform::TextToReal("-1e999"), 0.0);
}

// Out-of-range values are clamped to the int limits and NaN gives 0; a plain cast of these would
// be undefined behaviour.
TEST(RealToInt, TruncatesTowardZeroAndNeverOverflows) {
    EXPECT_EQ(platform::RealToInt(2.9), 2);
    EXPECT_EQ(platform::RealToInt(-2.9), -2);
    EXPECT_EQ(platform::RealToInt(1e300), INT_MAX);
    EXPECT_EQ(platform::RealToInt(-1e300), INT_MIN);
    EXPECT_EQ(platform::RealToInt(std::nan("")), 0);
}

TEST(CurrentDirectory, IsAbsoluteWithoutTrailingSlash) {
    // The current directory is process-wide, so it is restored and the directory removed before
    // the checks.
    const auto old = std::filesystem::current_path();
    const auto dir = std::filesystem::temp_directory_path() / "stockturnier-cwd-test";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    const WString cwd = platform::CurrentDirectory();
    std::filesystem::current_path("/");
    const WString root = platform::CurrentDirectory();
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);

    // canonical resolves any symbolic link in the temporary directory, as the directory read back
    // has it, and no slash ends the result.
    EXPECT_EQ(cwd,
              WString(std::filesystem::canonical(dir.parent_path()).string() + "/stockturnier-cwd-test"));
    // The root is the one path that keeps its slash.
    EXPECT_EQ(root, "/");
}

} // namespace
