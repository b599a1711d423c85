/*
 * Checks WString's character-based length, its Left and Right cuts, printf-style Format, and its
 * operators. Length and cuts count characters by the UTF-8 rule of the decode tests: a valid
 * sequence is one character, and each byte outside one is a character of its own, so malformed
 * text is cut byte by byte. Some literals write umlauts directly, so they rely on the source being
 * UTF-8.
 */
#include "platform/base/WString.h"

#include <gtest/gtest.h>

namespace {

struct LengthCase {
    const char* name;
    const char* text;
    int characters;
};

class WStringLength : public testing::TestWithParam<LengthCase> {};

TEST_P(WStringLength, CountsCharactersNotBytes) {
    EXPECT_EQ(WString(GetParam().text).GetLength(), GetParam().characters);
}

// In LeadByteFollowedByLead, the first lead is followed by another lead and stands alone, and the
// next two bytes form one valid character, giving 2. In OverlongThreeBytes, "a" and each of the
// three rejected bytes count, giving 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, WStringLength,
    testing::Values(LengthCase{"Empty", "", 0}, LengthCase{"Ascii", "Turnier", 7},
                    LengthCase{"Umlauts", "Zwölf Mannschaften", 18}, LengthCase{"Sharp_s", "Anschießer", 10},
                    LengthCase{"Euro", "\xE2\x82\xAC", 1}, LengthCase{"Emoji", "\xF0\x9F\x8E\xAF!", 2},
                    LengthCase{"StrayContinuationByte",
                               "a\x80"
                               "b",
                               3},
                    LengthCase{"TruncatedSequence", "ab\xC3", 3},
                    // Each byte outside a valid sequence is one character.
                    LengthCase{"OverlongTwoBytes", "\xC0\xAF", 2},
                    LengthCase{"OverlongThreeBytes", "a\xE0\x80\x80", 4},
                    LengthCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", 4},
                    LengthCase{"FirstEncodedSurrogate", "\xED\xA0\x80", 3},
                    LengthCase{"LastEncodedSurrogate", "\xED\xBF\xBF", 3},
                    LengthCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", 4},
                    LengthCase{"LeadByteBeyondF4", "\xF5\x80\x80\x80", 4},
                    LengthCase{"TruncatedThreeByteBeforeAscii", "\xE2\x82x", 3},
                    LengthCase{"TruncatedFourByteAtTheEnd", "\xF0\x9F\x8E", 3},
                    LengthCase{"StrayContinuationRun", "\x80\xBF\x80", 3},
                    LengthCase{"LeadByteFollowedByLead", "\xC3\xC3\xB6", 2},
                    // The valid sequences at the edges of the excluded ranges stay one character.
                    LengthCase{"FirstThreeByteValue", "\xE0\xA0\x80", 1},
                    LengthCase{"LastBeforeSurrogates", "\xED\x9F\xBF", 1},
                    LengthCase{"FirstAfterSurrogates", "\xEE\x80\x80", 1},
                    LengthCase{"FirstFourByteValue", "\xF0\x90\x80\x80", 1},
                    LengthCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WStringParts, LeftAndRightCutAtCharacters) {
    const WString name("Müller abz_3");
    EXPECT_EQ(name.Left(2), "Mü");
    EXPECT_EQ(name.Right(5), "abz_3");
    EXPECT_EQ(WString("äöü").Right(2), "öü");
    EXPECT_EQ(WString("äöü").Left(1), "ä");
}

TEST(WStringParts, MalformedBytesAreCutOneByOne) {
    // Each byte of the overlong sequence is one character, so the last two characters are its last
    // two bytes.
    EXPECT_EQ(WString("ab\xE0\x80\x80").Right(2), "\x80\x80");
    EXPECT_EQ(WString("\xED\xA0\x80z").Left(2), "\xED\xA0");
    EXPECT_EQ(WString("x\xF4\x90\x80\x80y").Right(4), "\x90\x80\x80y");
    // The trailing truncated sequence is two characters of one byte each. Left(1) still takes the
    // whole valid three-byte character.
    EXPECT_EQ(WString("\xE2\x82\xAC\xE2\x82").Right(2), "\xE2\x82");
    EXPECT_EQ(WString("\xE2\x82\xAC\xE2\x82").Left(1), "\xE2\x82\xAC");
}

TEST(WStringParts, CountsBeyondTheTextGiveTheWholeTextAndNegativeCountsNothing) {
    const WString text("n_a");
    EXPECT_EQ(text.Left(10), "n_a");
    EXPECT_EQ(text.Right(10), "n_a");
    EXPECT_EQ(text.Left(0), "");
    // A negative count gives empty text instead of failing.
    EXPECT_EQ(text.Right(-1), "");
}

TEST(WStringFormat, FixedFormatsOfTheDataFiles) {
    EXPECT_EQ(WString::Format("%2d", 7), " 7");
    // The width pads to at least that many characters but never cuts, so 100 keeps three digits.
    EXPECT_EQ(WString::Format("%2d", 100), "100");
    EXPECT_EQ(WString::Format("%2.0f", 54.0), "54");
    EXPECT_EQ(WString::Format("%2.0f", 0.0), " 0");
    EXPECT_EQ(WString::Format("%3d", 5), "  5");
}

TEST(WStringFormat, LongResultsAreNotCut) {
    const std::string longText(200, 'x');
    // 200 characters plus "!" give 201, so the result is not cut at any fixed buffer size.
    EXPECT_EQ(WString::Format("%s!", longText.c_str()).GetLength(), 201);
}

TEST(WStringOperators, ConcatenateAndCompare) {
    WString path("C:");
    path += "\\Turniere\\";
    EXPECT_EQ(path + "Stock" + ".rtf", "C:\\Turniere\\Stock.rtf");
    EXPECT_TRUE(WString("a") < WString("b"));
    // Comparison is case-sensitive.
    EXPECT_NE(WString("a"), WString("A"));
}

} // namespace
