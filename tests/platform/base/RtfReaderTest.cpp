/*
 * Tests ReadRtf, which turns RTF or plain-text bytes into a Document of UTF-8 paragraphs. Fixture
 * files saved by real writers check whole documents, while parameter tables built on
 * RtfReaderCases check one rule each, from paragraph breaks through code pages, Unicode escapes
 * and skipped destinations to plain text. The malformed cases, a random sweep and a prefix sweep
 * check that broken input still reads. Every table case also passes through ExpectBoundedOutput,
 * so no such input may make the reader emit more than its size allows.
 */
#include "platform/base/DocumentFile.h"
#include "platform/base/Rtf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using platform::Document;
using platform::ReadRtf;

using Paragraphs = std::vector<std::string>;

// Loads a fixture from the source tree; a missing file fails the calling test but still returns an
// empty string so the test can go on.
std::string Fixture(const std::string& name) {
    const auto content = platform::ReadWholeFile(std::string(STOCKTURNIER_SOURCE_DIR) +
                                                 "/tests/platform/base/fixtures/" + name);
    EXPECT_TRUE(content.has_value()) << name;
    return content.value_or("");
}

// Every character a reader emits comes from at least one input byte and takes at most three
// bytes of UTF-8; a paragraph break needs at least one input byte too.
void ExpectBoundedOutput(const Document& document, std::size_t inputSize) {
    // Each paragraph counts one extra for its break; the last has no break, hence the +1. Empty
    // input yields one empty paragraph: total 1, bound 1.
    std::size_t total = 0;
    for (const std::string& paragraph : document.Paragraphs())
        total += paragraph.size() + 1;
    EXPECT_LE(total, 3 * inputSize + 1);
}

// One fixture row: name labels the test, file is the fixture name and paragraphs the expected
// output.
struct FixtureCase {
    const char* name;
    const char* file;
    Paragraphs paragraphs;
};

class RtfReaderFixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(RtfReaderFixtures, ReadsEveryParagraph) {
    const FixtureCase& c = GetParam();
    EXPECT_EQ(ReadRtf(Fixture(c.file)).Paragraphs(), c.paragraphs);
}

// Each row ends with an empty paragraph, because the last line of every fixture is closed by a
// paragraph break.
INSTANTIATE_TEST_SUITE_P(
    Writers, RtfReaderFixtures,
    testing::Values(
        FixtureCase{"WindowsRichEdit",
                    "richedit_tournament.rtf",
                    {" 7", " 3", " 1", " 1", " 1",
                     "Fr\xC3\xBChjahrsturnier \xC5\x81\xC3\xB3"
                     "d\xC5\xBA",
                     "12.05.2024", "J\xC3\xBCrgen M\xC3\xBC\xC3\x9Fig", "Hans Wei\xC3\x9F",
                     "ESC Stra\xC3\x9Fkirchen \xE2\x80\x93 Startgeld 10 \xE2\x82\xAC", ""}},
        FixtureCase{"LibreOfficeWriter",
                    "libreoffice_teams.rtf",
                    {" 1",
                     "ESV M\xC3\xBCnchen-S\xC3\xBC"
                     "d",
                     "Micha\xC5\x82 Nowak", "J\xC3\xBCrgen Gro\xC3\x9F",
                     "Ute B\xC3\xA4"
                     "cker",
                     "", "\xC3\x96zt\xC3\xBCrk Ali", " 2", "EC H\xC3\xBCtten \xE2\x80\x93 Oberdorf",
                     "Zo\xC3\xAB Maier", "Ludwig Ertl", "\xE6\x97\xA5\xE6\x9C\xAC Taro", "Sepp Huber",
                     "Franz Xaver Rie\xC3\x9F", ""}},
        FixtureCase{"WordPad",
                    "wordpad_template.rtf",
                    {" 1", " 1", " 1", " 4", " 2", " 2", " 3", "Bemerkung", "", ""}},
        FixtureCase{"MicrosoftWord", "word_round.rtf", {"12", " 7", " 2", "19", " 7", ""}},
        FixtureCase{"WindowsRichEditCentralEuropean",
                    "richedit_cp1250_tournament.rtf",
                    {" 6", " 2", "Turniej Łódź", "12.05.2024", "Paweł Wróbel",
                     "Śląsk Katowice – Małgorzata Żak", ""}},
        FixtureCase{"MicrosoftWordCyrillicFont",
                    "word_cp1251_teams.rtf",
                    {" 2", "Спартак Москва", "Иван Петров", "Jürgen Müller", "Анна Смирнова Schäfer", ""}},
        FixtureCase{"WordPadGreek",
                    "wordpad_cp1253_teams.rtf",
                    {" 1", "Αθήνα Πειραιάς", "Γιώργος Παπαδόπουλος", "", ""}}),
    [](const testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

TEST(RtfReaderFixtureFiles, KeepTheBytesOfTheirWriters) {
    // Guards against a checkout that rewrote line ends or dropped the control's trailing NUL.
    const std::string richEdit = Fixture("richedit_tournament.rtf");
    // The RichEdit file must keep its CRLF line ends and the doubled blank before 7, whose first
    // blank only ends \fs16.
    EXPECT_NE(richEdit.find("\\fs16  7\\par\r\n 3\\par\r\n"), std::string::npos);
    EXPECT_EQ(richEdit.substr(richEdit.size() - 4), std::string("}\r\n\0", 4));
    // LibreOffice writes bare LF line ends, which the reader drops inside text.
    EXPECT_NE(Fixture("libreoffice_teams.rtf").find("\\loch\n 1}"), std::string::npos);
}

struct ReadCase {
    const char* name;
    std::string rtf;
    Paragraphs paragraphs;
};

class RtfReaderCases : public testing::TestWithParam<ReadCase> {};

TEST_P(RtfReaderCases, Reads) {
    const ReadCase& c = GetParam();
    // Every table case checks both the paragraphs and the output bound.
    const Document document = ReadRtf(c.rtf);
    EXPECT_EQ(document.Paragraphs(), c.paragraphs);
    ExpectBoundedOutput(document, c.rtf.size());
}

const auto kCaseName = [](const testing::TestParamInfo<ReadCase>& info) {
    return std::string(info.param.name);
};

// Paragraph rules: \par, \line and a backslash before a line end each close a paragraph, a closing
// \par leaves an empty one after it, raw line ends are dropped, one blank after a control word is
// its delimiter, and anything after the outermost group is ignored.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, RtfReaderCases,
    testing::Values(ReadCase{"EmptyInput", "", {""}}, ReadCase{"TextWithoutBreak", "{\\rtf1 a}", {"a"}},
                    ReadCase{"EndsWithPar", "{\\rtf1 a\\par}", {"a", ""}},
                    ReadCase{"DelimiterBlankBelongsToTheWord", "{\\rtf1\\pard  7\\par 8}", {" 7", "8"}},
                    ReadCase{"BlankAfterLineEndIsText", "{\\rtf1 a\\par\r\n 3}", {"a", " 3"}},
                    ReadCase{"LineEndsInTextIgnored", "{\\rtf1 ab\r\ncd\ne\rf}", {"abcdef"}},
                    ReadCase{"LineIsABreak", "{\\rtf1 a\\line b}", {"a", "b"}},
                    ReadCase{"BackslashLineFeedIsABreak", "{\\rtf1 a\\\nb\\\r\nc}", {"a", "b", "c"}},
                    ReadCase{"ParInsideGroup", "{\\rtf1{\\b a\\par}{b}}", {"a", "b"}},
                    ReadCase{"TextAfterTheOutermostGroupIgnored", "{\\rtf1 a}b\\par c", {"a"}},
                    ReadCase{"ParagraphFormattingIgnored",
                             "{\\rtf1\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang7 Hallo\\par}",
                             {"Hallo", ""}}),
    kCaseName);

// Character rules: \' hex and raw high bytes go through Windows-1252 into UTF-8, with an
// unassigned slot kept as the C1 character of the same value; \tab and \cell both give a tab; \~
// gives a two-byte character, \_ a hyphen, escaped braces and backslash themselves, while \-, \|
// and \: vanish; unknown control words and their parameters are dropped.
INSTANTIATE_TEST_SUITE_P(
    Characters, RtfReaderCases,
    testing::Values(
        ReadCase{"HexInCp1252",
                 "{\\rtf1 M\\'fcller \\'80\\'9f\\'FC}",
                 {"M\xC3\xBCller \xE2\x82\xAC\xC5\xB8\xC3\xBC"}},
        ReadCase{"UnassignedCp1252SlotAsC1", "{\\rtf1\\'81}", {"\xC2\x81"}},
        ReadCase{"RawHighByteInCp1252", "{\\rtf1 M\xFCller}", {"M\xC3\xBCller"}},
        ReadCase{"Tab", "{\\rtf1 a\\tab b\\cell c}", {"a\tb\tc"}},
        ReadCase{"ControlSymbols",
                 "{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\\\|\\:}",
                 {"a\xC2\xA0"
                  "bc-d{}\\"}},
        ReadCase{"TypographicWords",
                 "{\\rtf1\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
                 {"\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"}},
        ReadCase{"UnknownWordsIgnored", "{\\rtf1\\foo12 a\\bar-3 b}", {"ab"}}),
    kCaseName);

// One byte of every code page that reads differently in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    CodePages, RtfReaderCases,
    testing::Values(ReadCase{"Cp1250", "{\\rtf1\\ansi\\ansicpg1250 \\'a3\\'9f}", {"Łź"}},
                    ReadCase{"Cp1251", "{\\rtf1\\ansi\\ansicpg1251 \\'c0}", {"А"}},
                    ReadCase{"Cp1252", "{\\rtf1\\ansi\\ansicpg1252 \\'80\\'a3}", {"€£"}},
                    ReadCase{"Cp1253", "{\\rtf1\\ansi\\ansicpg1253 \\'c1}", {"Α"}},
                    ReadCase{"Cp1254", "{\\rtf1\\ansi\\ansicpg1254 \\'f0}", {"ğ"}},
                    ReadCase{"Cp1255", "{\\rtf1\\ansi\\ansicpg1255 \\'e0}", {"א"}},
                    ReadCase{"Cp1256", "{\\rtf1\\ansi\\ansicpg1256 \\'c7}", {"ا"}},
                    ReadCase{"Cp1257", "{\\rtf1\\ansi\\ansicpg1257 \\'e0}", {"ą"}},
                    ReadCase{"Cp1258", "{\\rtf1\\ansi\\ansicpg1258 \\'c3}", {"Ă"}},
                    ReadCase{"Cp874", "{\\rtf1\\ansi\\ansicpg874 \\'a1}", {"ก"}},
                    ReadCase{"Cp437", "{\\rtf1\\ansi\\ansicpg437 \\'81\\'9b}", {"ü¢"}},
                    ReadCase{"Cp850", "{\\rtf1\\ansi\\ansicpg850 \\'81\\'9b}", {"üø"}},
                    ReadCase{"PcMeans437", "{\\rtf1\\pc \\'9b}", {"¢"}},
                    ReadCase{"PcaMeans850", "{\\rtf1\\pca \\'9b}", {"ø"}},
                    ReadCase{"RawByteInTheDeclaredCodePage", "{\\rtf1\\ansi\\ansicpg1251 \xE0}", {"а"}}),
    kCaseName);

INSTANTIATE_TEST_SUITE_P(
    CodePageChoice, RtfReaderCases,
    testing::Values(
        ReadCase{"NoDeclarationIs1252", "{\\rtf1 \\'a3}", {"£"}},
        ReadCase{"UnsupportedCodePageIs1252", "{\\rtf1\\ansi\\ansicpg932 \\'a3\\'fc}", {"£ü"}},
        ReadCase{"HugeCodePageIs1252", "{\\rtf1\\ansi\\ansicpg99999999999999 \\'a3}", {"£"}},
        ReadCase{"UndefinedLowSlotAsC1", "{\\rtf1\\ansi\\ansicpg1250 \\'81}", {"\xC2\x81"}},
        ReadCase{"UndefinedHighSlotReplaced", "{\\rtf1\\ansi\\ansicpg1253 \\'d2}", {"\xEF\xBF\xBD"}},
        ReadCase{
            "FontCharsetOverTheDocument",
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 A;}{\\f1\\fcharset238 B;}}\\f1\\'a3{\\f0\\'a3}\\'a3}",
            {"Ł£Ł"}},
        ReadCase{"DefaultFontGivesTheCharset",
                 "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset204 B;}}\\'c0}",
                 {"А"}},
        ReadCase{"PlainReturnsToTheDefaultFont",
                 "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset161 B;}}\\f1\\'e1\\plain\\'e1}",
                 {"αá"}},
        ReadCase{"AnsiCharsetIsWestern",
                 "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset0 A;}}\\f0\\'a3}",
                 {"£"}},
        ReadCase{"DefaultCharsetTakesTheDocument",
                 "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset1 A;}}\\f0\\'a3}",
                 {"Ł"}},
        ReadCase{"FontWithoutCharsetTakesTheDocument",
                 "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fswiss A;}}\\f0\\'e0}",
                 {"а"}},
        ReadCase{"UnknownFontTakesTheDocument", "{\\rtf1\\ansi\\ansicpg1250\\f7\\'a3}", {"Ł"}},
        ReadCase{"FontTableWithoutGroups",
                 "{\\rtf1{\\fonttbl\\f0\\fcharset238 A;\\f1\\fcharset204 B;}\\f1\\'c0\\f0\\'a3}",
                 {"АŁ"}},
        ReadCase{"CharsetOutsideTheFontTableIgnored",
                 "{\\rtf1\\ansi{\\fonttbl{\\f0 A;}}\\fcharset238{\\*\\x\\f0\\fcharset204}\\f0\\'a3}",
                 {"£"}},
        ReadCase{"UnicodeFallbackNotDecoded", "{\\rtf1\\ansi\\ansicpg1251\\uc1\\u1040\\'c0\\'c1}", {"АБ"}}),
    kCaseName);

INSTANTIATE_TEST_SUITE_P(
    Unicode, RtfReaderCases,
    testing::Values(ReadCase{"QuestionMarkFallback", "{\\rtf1\\uc1 \\u322?x}", {"\xC5\x82x"}},
                    ReadCase{"HexFallback", "{\\rtf1\\uc1\\u252\\'fcx}", {"\xC3\xBCx"}},
                    ReadCase{"DefaultSkipIsOne", "{\\rtf1\\u252?x}", {"\xC3\xBCx"}},
                    ReadCase{"TwoFallbackCharacters", "{\\rtf1\\uc2\\u26085\\'93\\'fa!}", {"\xE6\x97\xA5!"}},
                    ReadCase{"NoFallback", "{\\rtf1\\uc0\\u252 x}", {"\xC3\xBCx"}},
                    ReadCase{
                        "ControlWordCountsAsOneFallback", "{\\rtf1\\uc1\\u252\\emdash x}", {"\xC3\xBCx"}},
                    ReadCase{"LineEndsDoNotCountAsFallback", "{\\rtf1\\u252\r\n?x}", {"\xC3\xBCx"}},
                    ReadCase{"SkipCountBelongsToTheGroup",
                             "{\\rtf1{\\uc2\\u252 ab}\\u252 cd}",
                             {"\xC3\xBC\xC3\xBC"
                              "d"}},
                    ReadCase{"FallbackEndsAtABrace",
                             "{\\rtf1{\\uc3\\u252 a}b}",
                             {"\xC3\xBC"
                              "b"}},
                    ReadCase{"NegativeValue", "{\\rtf1\\u-21504?}", {"\xEA\xB0\x80"}},
                    ReadCase{"SurrogatePair", "{\\rtf1\\u-10179?\\u-8704?}", {"\xF0\x9F\x98\x80"}},
                    ReadCase{"LoneHighSurrogate", "{\\rtf1\\u-10179?x}", {"\xEF\xBF\xBDx"}},
                    ReadCase{"LoneHighSurrogateBeforeBreak", "{\\rtf1\\u-10179?\\par}", {"\xEF\xBF\xBD", ""}},
                    ReadCase{"ValueBeyondSixteenBits",
                             "{\\rtf1\\u99999999999?b}",
                             {"\xEF\xBF\xBD"
                              "b"}},
                    ReadCase{"HugeNegativeValue",
                             "{\\rtf1\\u-99999999999999999999?b}",
                             {"\xEF\xBF\xBD"
                              "b"}}),
    kCaseName);

// Destination rules: starred groups and the font, color, style, info, header, footer, footnote,
// picture and numbering-text groups are skipped until their own group closes, while a field's
// result stays. \binN skips N raw bytes, so in BinaryDataMayHoldBraces the four bytes after the
// delimiter blank are a closing brace, an opening brace, a backslash and x, and the next brace
// closes the picture.
INSTANTIATE_TEST_SUITE_P(
    Destinations, RtfReaderCases,
    testing::Values(
        ReadCase{"StarredGroupSkipped", "{\\rtf1{\\*\\generator Foo;}a{\\*\\unknown {b}c}d}", {"ad"}},
        ReadCase{"TablesAndInfoSkipped",
                 "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}{\\stylesheet{\\s0 Normal;}}"
                 "{\\info{\\title T}{\\author A}}x}",
                 {"x"}},
        ReadCase{"HeaderFooterAndFootnoteSkipped",
                 "{\\rtf1{\\header H\\par}{\\footer F}a{\\footnote N\\par}b}",
                 {"ab"}},
        ReadCase{"PictureHexSkipped", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", {"ab"}},
        ReadCase{"BinaryDataMayHoldBraces", "{\\rtf1 a{\\pict\\bin4 }{\\x}b}", {"ab"}},
        ReadCase{"BinaryOutsidePicture", "{\\rtf1 a\\bin3 xyzb}", {"ab"}},
        ReadCase{
            "FieldResultKept", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt Link}}}", {"Link"}},
        ReadCase{"NumberingTextSkipped", "{\\rtf1{\\pntext\\'B7\\tab}x}", {"x"}},
        ReadCase{"SkipEndsWithItsGroup", "{\\rtf1{\\fonttbl{\\f0 A;}}{\\f0 b}c}", {"bc"}}),
    kCaseName);

// Input without an RTF header is read as text: CRLF, LF and CR each end a paragraph, valid UTF-8
// stays, other bytes go through Windows-1252. A byte order mark or blanks before the header still
// count as RTF.
INSTANTIATE_TEST_SUITE_P(
    PlainText, RtfReaderCases,
    testing::Values(ReadCase{"LinesBecomeParagraphs", "eins\r\nzwei\nOK\r", {"eins", "zwei", "OK", ""}},
                    ReadCase{"ValidUtf8KeptAsIs", "Zw\xC3\xB6lf", {"Zw\xC3\xB6lf"}},
                    ReadCase{"OtherBytesAsCp1252", "M\xFCller \x80", {"M\xC3\xBCller \xE2\x82\xAC"}},
                    ReadCase{"ByteOrderMarkBeforeHeader", "\xEF\xBB\xBF{\\rtf1 a}", {"a"}},
                    ReadCase{"BlanksBeforeHeader", "\r\n {\\rtf1 a}", {"a"}}),
    kCaseName);

// Joins count copies of piece; zero or a negative count gives an empty string.
std::string Repeat(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// Broken input reads up to the damage: unclosed groups and a truncated escape or word keep earlier
// text, a hex escape with one digit is dropped, a \bin longer than the input swallows the rest and
// a negative one is ignored, and huge counts, parameters, word lengths and 100000 nested groups
// still read. In ManyBreaks five backslash line ends give six paragraphs.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RtfReaderCases,
    testing::Values(ReadCase{"UnclosedGroups", "{\\rtf1 a\\par{b", {"a", "b"}},
                    ReadCase{"ExtraClosingBraces", "{\\rtf1 a}}}}", {"a"}},
                    ReadCase{"TruncatedInsideHex", "{\\rtf1 a\\'f", {"a"}},
                    ReadCase{"HexWithOneDigit", "{\\rtf1 a\\'fxy}", {"axy"}},
                    ReadCase{"TrailingBackslash", "{\\rtf1 a\\", {"a"}},
                    ReadCase{"TruncatedControlWord", "{\\rtf1 a\\pa", {"a"}},
                    ReadCase{"TruncatedUnicodeFallback", "{\\rtf1 a\\u252", {"a\xC3\xBC"}},
                    ReadCase{"HugeBinary", "{\\rtf1 a\\bin999999999 xyz}", {"a"}},
                    ReadCase{"NegativeBinary", "{\\rtf1 a\\bin-5 b}", {"ab"}},
                    ReadCase{"HugeUnicodeSkip",
                             "{\\rtf1{\\uc999999999\\u252 abc}d}",
                             {"\xC3\xBC"
                              "d"}},
                    ReadCase{"HugeParameter", "{\\rtf1\\fs99999999999999999999999 a}", {"a"}},
                    ReadCase{"VeryLongControlWord", "{\\rtf1\\" + std::string(100000, 'p') + " a}", {"a"}},
                    ReadCase{"DeepNestingClosed",
                             "{\\rtf1 " + std::string(100000, '{') + "x" + std::string(100000, '}') + "y}",
                             {"xy"}},
                    ReadCase{"DeepNestingWithSkippedGroupInside",
                             "{\\rtf1 " + std::string(100000, '{') + "{\\*\\x s}x" +
                                 std::string(100000, '}') + "y}",
                             {"xy"}},
                    ReadCase{"DeepNestingUnclosed", "{\\rtf1 " + std::string(100000, '{') + "x", {"x"}},
                    ReadCase{"ManyBreaks", "{\\rtf1 " + Repeat("\\\n", 5) + "}", {"", "", "", "", "", ""}}),
    kCaseName);

TEST(RtfReaderMalformed, RandomBytesFromAFixedSeedStayBounded) {
    // A fixed seed makes every run build the same 500 inputs; odd rounds start with an RTF header
    // and even rounds start without one.
    std::mt19937 rng(1031);
    const std::string tokens[] = {"{",   "}", "\\", "\\'", "\\u", "\\uc", "\\bin",     "\\par",
                                  "\\*", "-", "9",  "?",   " ",   "\r\n", "\\fonttbl", "\\line"};
    for (int round = 0; round < 500; ++round) {
        std::string input = round % 2 ? "{\\rtf1" : "";
        const int length = static_cast<int>(rng() % 2000);
        for (int i = 0; i < length; ++i) {
            // About one piece in three is an RTF token, the rest random bytes, so escapes and
            // groups are broken in many ways; only the output bound is checked.
            if (rng() % 3 == 0)
                input += tokens[rng() % std::size(tokens)];
            else
                input += static_cast<char>(rng() % 256);
        }
        ExpectBoundedOutput(ReadRtf(input), input.size());
    }
}

TEST(RtfReaderMalformed, EveryPrefixOfARealFileReadsWithoutHarm) {
    const std::string file = Fixture("libreoffice_teams.rtf");
    // Reads every prefix, from empty to the whole file, and checks each against the bound.
    for (std::size_t length = 0; length <= file.size(); ++length)
        ExpectBoundedOutput(ReadRtf(std::string_view(file).substr(0, length)), length);
    // Cut after the first team's name: everything before the cut is there.
    const std::size_t cut = file.find("Nowak");
    ASSERT_NE(cut, std::string::npos);
    const Document truncated = ReadRtf(std::string_view(file).substr(0, cut));
    EXPECT_EQ(truncated.Line(0), " 1");
    EXPECT_EQ(truncated.Line(1), "ESV M\xC3\xBCnchen-S\xC3\xBC"
                                 "d");
    // The cut falls inside the third paragraph, so its text up to the cut, trailing blank
    // included, is kept.
    EXPECT_EQ(truncated.Line(2), "Micha\xC5\x82 ");
}

} // namespace
