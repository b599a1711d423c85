/*
 * Checks the UTF-8 helpers: DecodeUtf8 reads one character at a byte offset, AppendUtf8 encodes a
 * code point, IsValidUtf8 checks a whole text, and two functions cut prefixes. The decode cases
 * set the rule the others share. A shortest-form sequence up to 0x10FFFF outside the surrogate
 * range is one character. Any other byte stands alone as an invalid one-byte character carrying
 * its own value.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::DecodeUtf8;

// The expected decode of the character at offset 0: code point, byte length and validity.
struct DecodeCase {
    const char* name;
    std::string text;
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

class Utf8Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, FirstCharacter) {
    const DecodeCase& c = GetParam();
    const platform::Utf8Character decoded = DecodeUtf8(c.text, 0);
    EXPECT_EQ(decoded.codePoint, c.codePoint);
    EXPECT_EQ(decoded.length, c.length);
    EXPECT_EQ(decoded.valid, c.valid);
}

// The valid cases sit at the edges of each length and of the excluded ranges. Overlong forms,
// surrogates, values above 0x10FFFF and leads from F5 are rejected at the lead byte, so decoding
// resumes at the next byte.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decode,
    testing::Values(DecodeCase{"Ascii", "A", 0x41, 1, true},
                    DecodeCase{"Nul", std::string(1, '\0'), 0, 1, true},
                    DecodeCase{"TwoBytes", "\xC3\xBC", 0xFC, 2, true},
                    DecodeCase{"ThreeBytes", "\xE2\x82\xAC", 0x20AC, 3, true},
                    DecodeCase{"FourBytes", "\xF0\x9F\x8E\xAF", 0x1F3AF, 4, true},
                    DecodeCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
                    DecodeCase{"LastBeforeSurrogates", "\xED\x9F\xBF", 0xD7FF, 3, true},
                    // An invalid byte takes itself alone and reports its value.
                    DecodeCase{"StrayContinuation", "\x80", 0x80, 1, false},
                    DecodeCase{"OverlongTwoBytes", "\xC1\xBF", 0xC1, 1, false},
                    DecodeCase{"OverlongThreeBytes", "\xE0\x80\x80", 0xE0, 1, false},
                    DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", 0xF0, 1, false},
                    DecodeCase{"EncodedSurrogate", "\xED\xA0\x80", 0xED, 1, false},
                    DecodeCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", 0xF4, 1, false},
                    DecodeCase{"LeadF5", "\xF5\x80\x80\x80", 0xF5, 1, false},
                    DecodeCase{"Truncated", "\xE2\x82", 0xE2, 1, false},
                    DecodeCase{"ContinuationMissingInside",
                               "\xF0\x9F"
                               "A\xAF",
                               0xF0, 1, false}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8Decode, StopsAtTheEndOfTheViewNotOfTheString) {
    const std::string text = "a\xE2\x82\xAC";
    // The view ends two bytes into the three-byte sequence at offset 1, so the sequence is
    // truncated there even though the full string holds it.
    EXPECT_FALSE(DecodeUtf8(std::string_view(text).substr(0, 3), 1).valid);
    EXPECT_EQ(DecodeUtf8(text, 1).codePoint, 0x20ACu);
}

TEST(Utf8Encode, AppendsTheShortestForm) {
    std::string out;
    for (const char32_t cp : {0x41u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFDu, 0x10000u, 0x10FFFFu})
        platform::AppendUtf8(out, cp);
    // The code points lie on each side of the one-, two-, three- and four-byte limits, so each
    // must take the fewest bytes.
    EXPECT_EQ(out, "A\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
}

TEST(Utf8Validity, OneBadByteMakesTheTextInvalid) {
    EXPECT_TRUE(platform::IsValidUtf8(""));
    EXPECT_TRUE(platform::IsValidUtf8("Zw\xC3\xB6lf \xE2\x82\xAC"));
    // An encoded surrogate after valid text is enough to make the whole text invalid.
    EXPECT_FALSE(platform::IsValidUtf8("Zw\xC3\xB6lf \xED\xA0\x80"));
    EXPECT_FALSE(platform::IsValidUtf8("M\xFCller"));
}

// One bound applied both as a character count and as a byte count.
struct PrefixCase {
    const char* name;
    std::string text;
    std::size_t bound;
    std::string byCharacters; // the prefix of at most bound characters
    std::string byBytes;      // the prefix of at most bound bytes
};

class Utf8Prefixes : public testing::TestWithParam<PrefixCase> {};

TEST_P(Utf8Prefixes, EndAtACharacterBoundaryWithinTheBound) {
    const PrefixCase& c = GetParam();
    EXPECT_EQ(platform::Utf8Prefix(c.text, c.bound), c.byCharacters);
    EXPECT_EQ(platform::Utf8PrefixOfBytes(c.text, c.bound), c.byBytes);
}

// In TwoByteCharacter, three characters reach past the two-byte character to four bytes, while
// three bytes would split it, so the byte prefix stops at two. In TruncatedSequence the lone lead
// byte counts as one character of one byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Prefixes,
    testing::Values(PrefixCase{"ShorterThanTheBound", "Au", 5, "Au", "Au"},
                    PrefixCase{"Empty", "", 3, "", ""}, PrefixCase{"ZeroBound", "Au", 0, "", ""},
                    PrefixCase{"AsciiCut", "Oberdorf", 4, "Ober", "Ober"},
                    // "ö" takes two bytes, "€" three: a byte bound never splits them.
                    PrefixCase{"TwoByteCharacter", "Zw\xC3\xB6lf", 3, "Zw\xC3\xB6", "Zw"},
                    PrefixCase{"ThreeByteCharacter", "a\xE2\x82\xAC\xE2\x82\xAC", 2, "a\xE2\x82\xAC", "a"},
                    PrefixCase{"FourByteCharacterAtTheBound", "\xF0\x9F\x8E\xAFx", 4, "\xF0\x9F\x8E\xAFx",
                               "\xF0\x9F\x8E\xAF"},
                    // An invalid byte counts as one character of one byte.
                    PrefixCase{"InvalidBytes", "M\xFC\xFCller", 3, "M\xFC\xFC", "M\xFC\xFC"},
                    PrefixCase{"TruncatedSequence", "ab\xE2\x82", 3, "ab\xE2", "ab\xE2"}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return info.param.name; });

} // namespace
