/*
 * Checks the RTF writer byte for byte and through ReadRtf round trips. Exact-output tests pin the
 * fixed header, the font table and the closing brace. A parameterised suite pins how single
 * characters are escaped and reads each one back. A sweep covers every assigned Windows-1252
 * character, and round trips over unusual and random text require ReadRtf to return an equal
 * Document. BodyOf and kHeader let single-paragraph cases compare only the escaped text.
 */
#include "platform/base/Rtf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using platform::Document;
using platform::ReadRtf;
using platform::RtfFont;
using platform::WriteRtf;

// The header the writer emits for the default font, Arial at fs16. fs counts half points, so this
// is 8 points, as the fs24 written for RtfFont size 12 below shows.
const std::string kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
                            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                            "\\viewkind4\\uc1\\pard\\f0\\fs16 ";

// What the writer puts between the fixed header and the closing brace for one paragraph.
std::string BodyOf(const std::string& text) {
    // A Document built from one value holds one paragraph, and that last paragraph gets no \par,
    // so what lies between header and brace is exactly the escaped text.
    const std::string rtf = WriteRtf(Document({text}));
    EXPECT_EQ(rtf.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
    // Cuts off the header and the three closing bytes "}\r\n"; for the text "x" it returns "x".
    return rtf.substr(kHeader.size(), rtf.size() - kHeader.size() - 3);
}

// Covers only code points below 0x10000, enough for the 0xA0..0xFF range it is used on. For 0xE9
// it gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
std::string Utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// A leading blank stays as text after the header's delimiting space. The two-byte character
// becomes a hex escape, braces and backslash get a backslash, and the tab becomes \tab plus a
// delimiting blank. Each appended paragraph ends in \par and CRLF.
TEST(RtfWriter, WritesTheControlsShapeExactly) {
    Document document;
    document.Append(" 7");
    document.Append("M\xC3\xBCller {A}\\B");
    document.Append("a\tb");
    const std::string expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs16  7\\par\r\n"
        "M\\'fcller \\{A\\}\\\\B\\par\r\n"
        "a\\tab b\\par\r\n"
        "}\r\n";
    EXPECT_EQ(WriteRtf(document), expected);
}

TEST(RtfWriter, WritesFaceNameAndHalfPoints) {
    const std::string expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Courier New;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs24 x}\r\n";
    // The face name goes into the font table, and size 12 is written doubled as fs24.
    EXPECT_EQ(WriteRtf(Document({"x"}), RtfFont{"Courier New", 12}), expected);
}

TEST(RtfWriter, EmptyDocumentIsHeaderAndClosingBrace) {
    // An empty Document writes no paragraph text and no \par.
    EXPECT_EQ(WriteRtf(Document()), kHeader + "}\r\n");
}

// One escape case: the text to write, the exact body expected between header and closing brace,
// and name as the test label.
struct EscapeCase {
    const char* name;
    std::string text;
    std::string body;
};

class RtfWriterEscapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(RtfWriterEscapes, WritesTheExpectedBytesAndReadsBack) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(BodyOf(c.text), c.body);
    // Besides the exact bytes, every escape must read back as the same single paragraph.
    EXPECT_EQ(ReadRtf(WriteRtf(Document({c.text}))), Document({c.text}));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, RtfWriterEscapes,
    testing::Values(
        EscapeCase{"Braces", "{x}", "\\{x\\}"}, EscapeCase{"Backslash", "a\\b", "a\\\\b"},
        EscapeCase{"TabBeforeDigit", "\t1", "\\tab 1"}, EscapeCase{"TabBeforeBlank", "\t ", "\\tab  "},
        EscapeCase{"Euro", "\xE2\x82\xAC", "\\'80"}, EscapeCase{"NoBreakSpace", "\xC2\xA0", "\\'a0"},
        EscapeCase{"YDiaeresis", "\xC3\xBF", "\\'ff"}, EscapeCase{"LStroke", "\xC5\x82", "\\u322?"},
        EscapeCase{"CjkPositive", "\xE6\x97\xA5", "\\u26085?"},
        EscapeCase{"HangulNegative", "\xEA\xB0\x80", "\\u-21504?"},
        EscapeCase{"EmojiSurrogatePair", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
        EscapeCase{"UnicodeBeforeDigit",
                   "\xC5\x82"
                   "5",
                   "\\u322?5"},
        EscapeCase{"UndefinedCp1252SlotIsUnicode", "\xC2\x81", "\\u129?"},
        EscapeCase{"Delete", "\x7F", "\\'7f"}, EscapeCase{"LineFeedInsideText", "a\nb", "a\\'0ab"},
        EscapeCase{"InvalidUtf8Byte", "\xFF", "\\u-8961?"},
        EscapeCase{"TruncatedSequence", "\xC3", "\\u-9021?"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// Windows-1252 0x80..0x9F by the code page chart; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned.
const std::vector<std::pair<int, std::string>> kCp1252UpperControls = {
    {0x80, "\xE2\x82\xAC"}, {0x82, "\xE2\x80\x9A"}, {0x83, "\xC6\x92"},     {0x84, "\xE2\x80\x9E"},
    {0x85, "\xE2\x80\xA6"}, {0x86, "\xE2\x80\xA0"}, {0x87, "\xE2\x80\xA1"}, {0x88, "\xCB\x86"},
    {0x89, "\xE2\x80\xB0"}, {0x8A, "\xC5\xA0"},     {0x8B, "\xE2\x80\xB9"}, {0x8C, "\xC5\x92"},
    {0x8E, "\xC5\xBD"},     {0x91, "\xE2\x80\x98"}, {0x92, "\xE2\x80\x99"}, {0x93, "\xE2\x80\x9C"},
    {0x94, "\xE2\x80\x9D"}, {0x95, "\xE2\x80\xA2"}, {0x96, "\xE2\x80\x93"}, {0x97, "\xE2\x80\x94"},
    {0x98, "\xCB\x9C"},     {0x99, "\xE2\x84\xA2"}, {0x9A, "\xC5\xA1"},     {0x9B, "\xE2\x80\xBA"},
    {0x9C, "\xC5\x93"},     {0x9E, "\xC5\xBE"},     {0x9F, "\xC5\xB8"}};

// Builds the writer's hex escape with two lower-case digits; Hex(0x9F) gives \'9f.
std::string Hex(int byte) {
    static const char* digits = "0123456789abcdef";
    return std::string("\\'") + digits[byte >> 4] + digits[byte & 15];
}

TEST(RtfWriterCp1252, EveryCharacterOfTheCodePageIsOneHexEscapeOrItself) {
    std::vector<std::pair<int, std::string>> characters;
    for (int b = 0x20; b <= 0x7E; ++b)
        characters.emplace_back(b, std::string(1, static_cast<char>(b)));
    characters.insert(characters.end(), kCp1252UpperControls.begin(), kCp1252UpperControls.end());
    // Latin-1 and Windows-1252 agree on 0xA0..0xFF.
    for (int b = 0xA0; b <= 0xFF; ++b)
        characters.emplace_back(b, Utf8(static_cast<char32_t>(b)));
    // 95 printable ASCII bytes, the 27 assigned slots of 0x80..0x9F and the 96 bytes 0xA0..0xFF.
    ASSERT_EQ(characters.size(), 95u + 27u + 96u);

    Document all;
    for (const auto& [byte, text] : characters) {
        SCOPED_TRACE(byte);
        std::string expected;
        // Only the three RTF special characters get a backslash. Other ASCII is written as is, and
        // every byte from 0x80 up is written as its hex escape.
        if (byte == '\\' || byte == '{' || byte == '}')
            expected = std::string("\\") + static_cast<char>(byte);
        else if (byte < 0x80)
            expected = text;
        else
            expected = Hex(byte);
        EXPECT_EQ(BodyOf(text), expected);
        all.Append(text);
    }
    EXPECT_EQ(ReadRtf(WriteRtf(all)), all);
    // Each Append ends its paragraph, so 218 appended values read back as 219 paragraphs, the last
    // one empty.
    EXPECT_EQ(ReadRtf(WriteRtf(all)).ParagraphCount(), 95 + 27 + 96 + 1);
}

TEST(RtfWriterRoundTrip, CharactersOutsideTheCodePage) {
    // The NUL case is given with an explicit length of 10, since a C string would end at the NUL.
    // Control bytes, an encoded surrogate, an overlong sequence and a trailing empty paragraph
    // must all survive.
    const Document document({"\xC5\x81\xC3\xB3"
                             "d\xC5\xBA",                            // Łódź
                             "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", // 日本語
                             "a\xF0\x9F\x98\x80"
                             "b\xF4\x8F\xBF\xBF",        // emoji and U+10FFFF
                             "\xEF\xBF\xBF\xEE\x80\x80", // U+FFFF, U+E000
                             std::string("nul\0inside", 10), "\r\n\x01\x1F",
                             "\xED\xA0\x80\xC0\x80", // encoded surrogate and overlong NUL
                             ""});
    EXPECT_EQ(ReadRtf(WriteRtf(document)), document);
}

// Values that look like RTF or are only blanks must come back unchanged, also at font size 6.
TEST(RtfWriterRoundTrip, AppendedValuesKeepTheirCountAndTheFinalEmptyParagraph) {
    Document document;
    for (const char* value : {" 7", "", "Zw\xC3\xB6lf", "  ", "{", "\\par"})
        document.Append(value);
    const Document back = ReadRtf(WriteRtf(document, RtfFont{"Arial", 6}));
    EXPECT_EQ(back, document);
    // Six appended values read back as seven paragraphs, the seventh empty.
    EXPECT_EQ(back.ParagraphCount(), 7);
    EXPECT_EQ(back.Line(6), "");
}

TEST(RtfWriterRoundTrip, RandomByteParagraphsFromAFixedSeed) {
    // The fixed seed makes every run write the same 300 documents, so a failing round can be
    // reproduced from the number printed.
    std::mt19937 rng(20240512);
    // Bias toward the bytes that matter to RTF so that escapes meet each other often.
    const std::string special = "\\{}\t\r\n ?'0123456789abuc\x80\xC3\xF0\xED";
    for (int round = 0; round < 300; ++round) {
        // 1 to 6 paragraphs of 0 to 23 bytes each. About half the bytes come from special, the
        // rest from all 256 values.
        std::vector<std::string> paragraphs(1 + rng() % 6);
        for (auto& paragraph : paragraphs) {
            const int length = static_cast<int>(rng() % 24);
            for (int i = 0; i < length; ++i)
                paragraph += rng() % 2 ? special[rng() % special.size()] : static_cast<char>(rng() % 256);
        }
        const Document document(paragraphs);
        // ASSERT stops at the first failing round, so only one round number is reported.
        ASSERT_EQ(ReadRtf(WriteRtf(document)), document) << "round " << round;
    }
}

} // namespace
