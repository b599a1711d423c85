#include "Rtf.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined map to the C1 code
// point of the same value, as the Windows conversion functions do.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t DecodeCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kCp1252High[byte - 0x80];
    return byte;
}

bool IsUndefinedInCp1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// The Windows-1252 byte of a code point, or -1 when the code page has no such character.
int EncodeCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        auto byte = static_cast<unsigned char>(0x80 + i);
        if (!IsUndefinedInCp1252(byte) && kCp1252High[i] == cp)
            return byte;
    }
    return -1;
}

// What each byte of a single-byte code page stands for.
using CodePageTable = std::array<char32_t, 256>;

// The single-byte code pages that \'hh and raw bytes are decoded in; any other falls back to
// Windows-1252.
bool IsSupportedCodePage(int codePage) {
    return codePage == 437 || codePage == 850 || codePage == 874 || (codePage >= 1250 && codePage <= 1258);
}

const CodePageTable& Cp1252Table() {
    static const CodePageTable table = [] {
        CodePageTable t{};
        for (int byte = 0; byte < 256; ++byte)
            t[byte] = DecodeCp1252(static_cast<unsigned char>(byte));
        return t;
    }();
    return table;
}

// A byte the code page leaves undefined: as for Windows-1252, 0x80..0x9F become the C1 code point
// of the same value; elsewhere the replacement character.
char32_t UndefinedByte(int byte) {
    return byte >= 0x80 && byte <= 0x9F ? static_cast<char32_t>(byte) : kReplacement;
}

// Converts the 256 bytes one at a time, so that an undefined byte cannot stop the others. The
// flush after each byte hands out what converters that compose characters hold back.
std::unique_ptr<CodePageTable> BuildCodePageTable(int codePage) {
    const std::string name = "CP" + std::to_string(codePage);
    const iconv_t converter = iconv_open("UTF-32LE", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    auto table = std::make_unique<CodePageTable>();
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        char* inPos = &in;
        std::size_t inLeft = 1;
        unsigned char out[16];
        char* outPos = reinterpret_cast<char*>(out);
        std::size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const bool converted =
            iconv(converter, &inPos, &inLeft, &outPos, &outLeft) != static_cast<std::size_t>(-1) &&
            iconv(converter, nullptr, nullptr, &outPos, &outLeft) != static_cast<std::size_t>(-1);
        char32_t cp = UndefinedByte(byte);
        if (converted && inLeft == 0 && sizeof out - outLeft == 4) {
            const char32_t value =
                out[0] | (char32_t(out[1]) << 8) | (char32_t(out[2]) << 16) | (char32_t(out[3]) << 24);
            if (value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF))
                cp = value;
        }
        (*table)[byte] = cp;
    }
    iconv_close(converter);
    return table;
}

// Each table is built once per process, when a document first needs it.
const CodePageTable& TableForCodePage(int codePage) {
    if (codePage == 1252 || !IsSupportedCodePage(codePage))
        return Cp1252Table();
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<const CodePageTable>> tables;
    const std::lock_guard lock(mutex);
    auto [entry, inserted] = tables.try_emplace(codePage);
    if (inserted)
        entry->second = BuildCodePageTable(codePage);
    return entry->second ? *entry->second : Cp1252Table();
}

// The code page of a font's \fcharset, or 0 where the charset names none (default, symbol, OEM)
// and the document's code page applies.
int CodePageOfCharset(long long charset) {
    switch (charset) {
    case 0:
        return 1252;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    default:
        return 0;
    }
}

// Invalid UTF-8 bytes travel through RTF as the lone low surrogates U+DC80..U+DCFF, so that every
// document survives a write and a read unchanged. No other writer produces lone surrogates.
constexpr char32_t kEscapedByteBase = 0xDC00;

void AppendHexEscape(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// RTF wants \u with a signed 16-bit value; '?' is the fallback for readers without Unicode.
void AppendUnicodeEscape(std::string& out, char16_t unit) {
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<std::int16_t>(unit));
    out += "\\u";
    out.append(digits, result.ptr);
    out += '?';
}

// Printable ASCII other than the RTF delimiters goes out unchanged, so such runs are copied whole.
bool IsVerbatimInRtf(char c) {
    return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}';
}

void AppendRtfText(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && IsVerbatimInRtf(text[end]))
            ++end;
        if (end > pos) {
            out.append(text.data() + pos, end - pos);
            pos = end;
            if (pos == text.size())
                break;
        }
        const Utf8Character c = DecodeUtf8(text, pos);
        pos += c.length;
        const char32_t cp = c.valid ? c.codePoint : kEscapedByteBase + c.codePoint;
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\t') {
            // The blank ends the control word, so a following letter, digit or blank stays text.
            out += "\\tab ";
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (int byte = EncodeCp1252(cp); byte >= 0) {
            AppendHexEscape(out, static_cast<unsigned char>(byte));
        } else if (cp < 0x10000) {
            AppendUnicodeEscape(out, static_cast<char16_t>(cp));
        } else {
            const char32_t v = cp - 0x10000;
            AppendUnicodeEscape(out, static_cast<char16_t>(0xD800 + (v >> 10)));
            AppendUnicodeEscape(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
}

// Words whose group holds no body text: tables, document properties, pictures, embedded objects,
// headers, footers, notes, numbering texts and field instructions.
bool IsSkippedDestination(std::string_view word) {
    static constexpr std::string_view kWords[] = {"aftncn",
                                                  "aftnsep",
                                                  "aftnsepc",
                                                  "annotation",
                                                  "atnauthor",
                                                  "atnid",
                                                  "author",
                                                  "background",
                                                  "bkmkend",
                                                  "bkmkstart",
                                                  "buptim",
                                                  "category",
                                                  "colortbl",
                                                  "comment",
                                                  "company",
                                                  "creatim",
                                                  "datafield",
                                                  "datastore",
                                                  "do",
                                                  "doccomm",
                                                  "docvar",
                                                  "falt",
                                                  "fldinst",
                                                  "fonttbl",
                                                  "footer",
                                                  "footerf",
                                                  "footerl",
                                                  "footerr",
                                                  "footnote",
                                                  "ftncn",
                                                  "ftnsep",
                                                  "ftnsepc",
                                                  "generator",
                                                  "header",
                                                  "headerf",
                                                  "headerl",
                                                  "headerr",
                                                  "info",
                                                  "keywords",
                                                  "latentstyles",
                                                  "listoverridetable",
                                                  "listtable",
                                                  "listtext",
                                                  "manager",
                                                  "nonshppict",
                                                  "objdata",
                                                  "object",
                                                  "operator",
                                                  "pict",
                                                  "pn",
                                                  "pntext",
                                                  "printim",
                                                  "private",
                                                  "revtbl",
                                                  "revtim",
                                                  "rsidtbl",
                                                  "shp",
                                                  "shpinst",
                                                  "stylesheet",
                                                  "subject",
                                                  "tc",
                                                  "template",
                                                  "themedata",
                                                  "title",
                                                  "txe",
                                                  "userprops",
                                                  "xe",
                                                  "xmlnsdecl"};
    // Sorted, so that the words every paragraph carries are told apart in a few comparisons.
    static_assert(std::is_sorted(std::begin(kWords), std::end(kWords)));
    return std::binary_search(std::begin(kWords), std::end(kWords), word);
}

// Control words that stand for one character.
char32_t SpecialCharacter(std::string_view word) {
    static constexpr std::pair<std::string_view, char32_t> kWords[] = {
        {"tab", '\t'},         {"cell", '\t'},      {"emdash", 0x2014},  {"endash", 0x2013},
        {"bullet", 0x2022},    {"lquote", 0x2018},  {"rquote", 0x2019},  {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005},
        {"zwj", 0x200D},       {"zwnj", 0x200C},    {"zwbo", 0x200B}};
    for (const auto& [name, cp] : kWords)
        if (name == word)
            return cp;
    return 0;
}

// Byte classes of the reader, looked up once per byte instead of tested by comparisons.
enum : std::uint8_t {
    kPlainText = 1, // printable ASCII and DEL: stands for itself
    kEndsText = 2,  // delimiters and line ends, which the reader's main loop handles
    kLetter = 4,
    kDigit = 8,
};

constexpr std::array<std::uint8_t, 256> kByteClass = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int b = 0x20; b <= 0x7F; ++b)
        classes[b] = kPlainText;
    for (const char c : {'\\', '{', '}', '\r', '\n'})
        classes[static_cast<unsigned char>(c)] = kEndsText;
    for (int b = 'a'; b <= 'z'; ++b)
        classes[b] |= kLetter;
    for (int b = 'A'; b <= 'Z'; ++b)
        classes[b] |= kLetter;
    for (int b = '0'; b <= '9'; ++b)
        classes[b] |= kDigit;
    return classes;
}();

bool HasClass(char c, std::uint8_t byteClass) {
    return (kByteClass[static_cast<unsigned char>(c)] & byteClass) != 0;
}

// Hex escapes and raw 8-bit bytes are decoded in the code page of the current font's \fcharset,
// else in the document's (\ansicpg, \pc, \pca), else in Windows-1252.
class RtfReader {
  public:
    RtfReader(std::string_view input, std::size_t maxParagraphs)
        : begin_(input.data()), end_(input.data() + input.size()), maxParagraphs_(maxParagraphs) {
        // Data files hold a paragraph per eight bytes or more; the cap keeps large files with few
        // paragraphs from holding on to much unused room.
        paragraphs_.reserve(std::min({input.size() / 8, std::size_t{1} << 16, maxParagraphs}) + 1);
    }

    // True once the text made more paragraphs than the caller wants; reading stopped there.
    bool TooManyParagraphs() const { return tooMany_; }

    // The read position travels as a local through the functions below: a member would have to
    // be reloaded after every stored byte, as a stored char may alias anything.
    std::vector<std::string> Read() {
        const char* p = begin_;
        const char* const end = end_;
        while (p < end && !done_) {
            if (fallbackToSkip_ == 0 && skipDepth_ == 0 && highSurrogate_ == 0) {
                p = ReadPlainValues(p, end);
                if (p == end)
                    break;
            }
            const char c = *p;
            if (!EndsText(c)) {
                p = ReadText(p, end);
                continue;
            }
            ++p;
            switch (c) {
            case '{':
                fallbackToSkip_ = 0;
                OpenGroup();
                break;
            case '}':
                fallbackToSkip_ = 0;
                CloseGroup();
                break;
            case '\\':
                p = ReadControl(p, end);
                break;
            default:
                // Line ends are not text.
                break;
            }
        }
        FlushHighSurrogate();
        // Gives back the room reserved for a document that turned out to hold few paragraphs.
        if (paragraphs_.capacity() / 4 > paragraphs_.size() + 16)
            paragraphs_.shrink_to_fit();
        return std::move(paragraphs_);
    }

  private:
    // The font before any \f: the document's default font.
    static constexpr long long kDefaultFont = -1;

    struct GroupState {
        int unicodeSkip = 1;
        long long font = kDefaultFont;
    };

    // Real documents nest a few dozen groups deep; deeper groups share the innermost saved state
    // so that hostile input cannot grow the stack. Skipping is tracked by depth instead, so that
    // it ends exactly with its group at any depth.
    static constexpr std::size_t kMaxSavedGroups = 256;
    static constexpr int kMaxUnicodeSkip = 64;

    void OpenGroup() {
        if (saved_.size() < kMaxSavedGroups)
            saved_.push_back(state_);
        else
            ++unsavedDepth_;
    }

    std::size_t Depth() const { return saved_.size() + unsavedDepth_; }
    bool Skipping() const { return skipDepth_ != 0; }

    // Drops the text of the current group and of every group inside it.
    void SkipGroup() {
        if (skipDepth_ == 0)
            skipDepth_ = Depth();
    }

    void CloseGroup() {
        if (unsavedDepth_ > 0) {
            --unsavedDepth_;
        } else if (!saved_.empty()) {
            state_ = saved_.back();
            saved_.pop_back();
        }
        if (Depth() < skipDepth_)
            skipDepth_ = 0;
        if (Depth() < fontTableDepth_)
            fontTableDepth_ = 0;
        // The document ends where its outermost group closes; writers may append bytes after it.
        if (Depth() == 0)
            done_ = true;
    }

    // Consumes one fallback character after \uN; true when the current token was one.
    bool SkipFallback() {
        if (fallbackToSkip_ == 0)
            return false;
        --fallbackToSkip_;
        return true;
    }

    static bool EndsText(char c) { return HasClass(c, kEndsText); }
    static bool IsPlainText(char c) { return HasClass(c, kPlainText); }
    static bool IsLetter(char c) { return HasClass(c, kLetter); }
    static bool IsDigit(char c) { return HasClass(c, kDigit); }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Values are short: byte by byte is cheaper than a call to copy them.
    static void AppendRun(std::string& out, const char* first, const char* last) {
        if (last - first <= 16) {
            for (; first < last; ++first)
                out.push_back(*first);
        } else {
            out.append(first, last);
        }
    }

    // True at a "\par" without a parameter, with the byte after it present. The four bytes are
    // compared as one word.
    static bool AtPar(const char* p, const char* end) {
        static constexpr char kPar[4] = {'\\', 'p', 'a', 'r'};
        if (end - p < 5)
            return false;
        std::uint32_t word;
        std::uint32_t par;
        std::memcpy(&word, p, 4);
        std::memcpy(&par, kPar, 4);
        return word == par && !HasClass(p[4], kLetter | kDigit) && p[4] != '-';
    }

    // The body of every data file: plain values, each ended by "\par" and a line end. Reads them
    // until anything else comes and returns there. Only called while no fallback character, no
    // skipped group and no high surrogate is pending, which nothing read here changes.
    const char* ReadPlainValues(const char* p, const char* const end) {
        const char* start = p;
        p = SkipPlainText(p, end);
        if (p > start)
            AppendRun(paragraphs_.back(), start, p);
        for (;;) {
            if (AtPar(p, end)) {
                p = SkipLineEnds(p + (p[4] == ' ' ? 5 : 4), end);
                // The value after the break starts its paragraph, built in one go.
                start = p;
                p = SkipPlainText(p, end);
                paragraphs_.emplace_back(start, p);
                if (CountParagraph())
                    return end;
            } else if (p < end && (*p == '\r' || *p == '\n')) {
                start = p = SkipLineEnds(p, end);
                p = SkipPlainText(p, end);
                if (p > start)
                    AppendRun(paragraphs_.back(), start, p);
            } else {
                return p;
            }
        }
    }

    static const char* SkipPlainText(const char* p, const char* end) {
        while (p < end && IsPlainText(*p))
            ++p;
        return p;
    }

    static const char* SkipLineEnds(const char* p, const char* end) {
        // The usual CR LF in one step.
        if (end - p >= 2 && p[0] == '\r' && p[1] == '\n')
            p += 2;
        while (p < end && (*p == '\r' || *p == '\n'))
            ++p;
        return p;
    }

    // Reads text up to the next delimiter or line end, appending runs of plain ASCII whole.
    const char* ReadText(const char* p, const char* const end) {
        // Each byte counts as one fallback character after \uN, in skipped groups too.
        while (fallbackToSkip_ > 0 && p < end && !EndsText(*p)) {
            --fallbackToSkip_;
            ++p;
        }
        if (Skipping()) {
            while (p < end && !EndsText(*p))
                ++p;
            return p;
        }
        std::string& out = paragraphs_.back();
        while (p < end) {
            const char* const start = p;
            while (p < end && IsPlainText(*p))
                ++p;
            if (p > start) {
                // A dropped control byte leaves a pending high surrogate alone, so flush only here.
                FlushHighSurrogate();
                AppendRun(out, start, p);
            }
            if (p == end || EndsText(*p))
                break;
            const auto byte = static_cast<unsigned char>(*p++);
            if (byte == '\t')
                EmitCodePoint('\t');
            else if (byte >= 0x80)
                EmitCodePoint(DecodeByte(byte));
            // Other control bytes carry no text.
        }
        return p;
    }

    // Reads what follows a backslash.
    const char* ReadControl(const char* p, const char* const end) {
        if (p == end)
            return p;
        // The paragraph break of every value, "\par" without a parameter, taken without the
        // general word reading, together with the line end that usually follows it.
        if (end - p >= 4 && p[0] == 'p' && p[1] == 'a' && p[2] == 'r' && !IsLetter(p[3]) && !IsDigit(p[3]) &&
            p[3] != '-') {
            p += p[3] == ' ' ? 4 : 3;
            if (!SkipFallback() && !Skipping())
                NewParagraph();
            while (p < end && (*p == '\r' || *p == '\n'))
                ++p;
            return p;
        }
        const char c = *p;
        if (IsLetter(c))
            return ReadControlWord(p, end);
        ++p;
        if (c == '\'')
            return ReadHexCharacter(p, end);
        if (SkipFallback())
            return p;
        if (c == '*') {
            SkipGroup();
            return p;
        }
        if (Skipping())
            return p;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            EmitCodePoint(static_cast<unsigned char>(c));
            break;
        case '~':
            EmitCodePoint(0x00A0);
            break;
        case '_':
            EmitCodePoint('-');
            break;
        case '\r':
        case '\n':
            // A backslash before a line end is an old spelling of \par.
            NewParagraph();
            break;
        default:
            // Optional hyphens, index subentries and unknown symbols carry no text.
            break;
        }
        return p;
    }

    const char* ReadHexCharacter(const char* p, const char* const end) {
        int value = 0;
        int digits = 0;
        while (digits < 2 && p < end) {
            const int digit = HexValue(*p);
            if (digit < 0)
                break;
            value = value * 16 + digit;
            ++digits;
            ++p;
        }
        if (SkipFallback() || Skipping() || digits < 2)
            return p;
        EmitCodePoint(DecodeByte(static_cast<unsigned char>(value)));
        return p;
    }

    const char* ReadControlWord(const char* p, const char* const end) {
        // Real control words are at most 32 letters; longer runs are read but compared truncated.
        const char* const start = p;
        while (p < end && IsLetter(*p))
            ++p;
        const std::string_view word(start, std::min<std::size_t>(static_cast<std::size_t>(p - start), 32));

        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        if (end - p >= 2 && *p == '-' && IsDigit(p[1])) {
            negative = true;
            ++p;
        }
        constexpr long long kSaturation = 1LL << 40;
        while (p < end && IsDigit(*p)) {
            hasParameter = true;
            parameter = std::min(parameter * 10 + (*p - '0'), kSaturation);
            ++p;
        }
        if (negative)
            parameter = -parameter;
        if (p < end && *p == ' ')
            ++p;

        if (word == "bin") {
            // Binary data may contain any byte, braces included; it is never text.
            p += std::clamp<long long>(parameter, 0, end - p);
            SkipFallback();
            return p;
        }
        if (SkipFallback())
            return p;
        if (fontTableDepth_ != 0 && hasParameter)
            ReadFontTableWord(word, parameter);
        if (Skipping())
            return p;
        // Line breaks end a value as paragraph breaks do: the data files are read by line, and a
        // line break inside a paragraph starts a new line just as a paragraph break does.
        if (word == "par" || word == "line" || word == "row") {
            NewParagraph();
            return p;
        }
        if (IsSkippedDestination(word)) {
            if (word == "fonttbl")
                fontTableDepth_ = Depth();
            SkipGroup();
            return p;
        }
        if (ReadCodePageWord(word, hasParameter, parameter))
            return p;
        if (word == "uc") {
            state_.unicodeSkip =
                hasParameter ? static_cast<int>(std::clamp<long long>(parameter, 0, kMaxUnicodeSkip)) : 1;
            return p;
        }
        if (word == "u") {
            if (!hasParameter)
                return p;
            long long unit = parameter < 0 ? parameter + 65536 : parameter;
            if (unit >= 0 && unit <= 0xFFFF)
                EmitUtf16Unit(static_cast<char16_t>(unit));
            else
                EmitCodePoint(kReplacement);
            fallbackToSkip_ = state_.unicodeSkip;
            return p;
        }
        if (char32_t cp = SpecialCharacter(word); cp != 0)
            EmitCodePoint(cp);
        return p;
    }

    // \f and \fcharset inside the font table: which font a charset belongs to.
    void ReadFontTableWord(std::string_view word, long long parameter) {
        if (word == "f") {
            definingFont_ = parameter;
        } else if (word == "fcharset") {
            if (const int codePage = CodePageOfCharset(parameter); codePage != 0) {
                fontCodePages_[definingFont_] = codePage;
                table_ = nullptr;
            }
        }
    }

    // The words of the body that choose the code page; true when the word was one of them.
    bool ReadCodePageWord(std::string_view word, bool hasParameter, long long parameter) {
        if (word == "f" && hasParameter) {
            state_.font = parameter;
        } else if (word == "plain") {
            state_.font = kDefaultFont;
        } else if (word == "deff" && hasParameter) {
            defaultFont_ = parameter;
        } else if (word == "ansicpg" && hasParameter) {
            documentCodePage_ = static_cast<int>(std::clamp<long long>(parameter, 0, 65535));
        } else if (word == "pc") {
            documentCodePage_ = 437;
        } else if (word == "pca") {
            documentCodePage_ = 850;
        } else {
            return false;
        }
        if (word != "f" && word != "plain")
            table_ = nullptr;
        return true;
    }

    // A byte of text in the current font's code page. The table is looked up again only when the
    // font or the code page declarations changed.
    char32_t DecodeByte(unsigned char byte) {
        if (byte < 0x80)
            return byte;
        if (table_ == nullptr || tableFont_ != state_.font) {
            const long long font = state_.font == kDefaultFont ? defaultFont_ : state_.font;
            const auto entry = fontCodePages_.find(font);
            table_ = &TableForCodePage(entry != fontCodePages_.end() ? entry->second : documentCodePage_);
            tableFont_ = state_.font;
        }
        return (*table_)[byte];
    }

    void NewParagraph() {
        FlushHighSurrogate();
        paragraphs_.emplace_back();
        CountParagraph();
    }

    // Ends the reading once the paragraph just begun is one too many; true then.
    bool CountParagraph() {
        if (paragraphs_.size() <= maxParagraphs_)
            return false;
        tooMany_ = done_ = true;
        return true;
    }

    void FlushHighSurrogate() {
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            AppendUtf8(paragraphs_.back(), kReplacement);
        }
    }

    void EmitUtf16Unit(char16_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            FlushHighSurrogate();
            highSurrogate_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (highSurrogate_ != 0) {
                const char32_t cp =
                    0x10000 + ((char32_t(highSurrogate_) - 0xD800) << 10) + (char32_t(unit) - 0xDC00);
                highSurrogate_ = 0;
                AppendUtf8(paragraphs_.back(), cp);
            } else if (unit >= kEscapedByteBase + 0x80 && unit <= kEscapedByteBase + 0xFF) {
                paragraphs_.back() += static_cast<char>(unit - kEscapedByteBase);
            } else {
                AppendUtf8(paragraphs_.back(), kReplacement);
            }
            return;
        }
        EmitCodePoint(unit);
    }

    void EmitCodePoint(char32_t cp) {
        FlushHighSurrogate();
        AppendUtf8(paragraphs_.back(), cp);
    }

    const char* const begin_;
    const char* const end_;
    const std::size_t maxParagraphs_;
    bool done_ = false;
    bool tooMany_ = false;
    GroupState state_;
    std::vector<GroupState> saved_;
    std::size_t unsavedDepth_ = 0;
    std::size_t skipDepth_ = 0;
    int fallbackToSkip_ = 0;
    char16_t highSurrogate_ = 0;
    int documentCodePage_ = 1252;
    long long defaultFont_ = 0;
    std::size_t fontTableDepth_ = 0;
    long long definingFont_ = kDefaultFont;
    std::map<long long, int> fontCodePages_;
    const CodePageTable* table_ = nullptr;
    long long tableFont_ = kDefaultFont;
    std::vector<std::string> paragraphs_{std::string()};
};

// Input without an RTF header is plain text, as the rich-edit control reads it: one paragraph per
// line, UTF-8 when the whole text is valid UTF-8, Windows-1252 otherwise.
std::optional<std::vector<std::string>> ReadPlainText(std::string_view text, std::size_t maxParagraphs) {
    const bool utf8 = IsValidUtf8(text);
    std::vector<std::string> paragraphs{std::string()};
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
                ++pos;
            if (paragraphs.size() == maxParagraphs)
                return std::nullopt;
            paragraphs.emplace_back();
        } else if (byte < 0x80 || utf8) {
            paragraphs.back() += static_cast<char>(byte);
        } else {
            AppendUtf8(paragraphs.back(), DecodeCp1252(byte));
        }
    }
    return paragraphs;
}

} // namespace

std::string WriteRtf(const Document& document, const RtfFont& font) {
    // The control's size range is 1 to 1638 points; half points go into \fs.
    const int halfPoints = std::clamp(font.points, 1, 1638) * 2;
    const auto& paragraphs = document.Paragraphs();
    // Enough for ASCII text; other characters grow the string as needed.
    std::size_t expected = 128 + font.faceName.size();
    for (const std::string& paragraph : paragraphs)
        expected += paragraph.size() + 7;
    std::string out;
    out.reserve(expected);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 ";
    AppendRtfText(out, font.faceName);
    out += ";}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs";
    out += std::to_string(halfPoints);
    out += ' ';
    // Short paragraphs of plain ASCII, what the data files mostly hold, go through a buffer and
    // reach the string a few kilobytes at a time instead of a few bytes.
    constexpr std::string_view kBreak = "\\par\r\n";
    constexpr std::size_t kShort = 64;
    char chunk[4096];
    std::size_t used = 0;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const char* const text = paragraphs[i].data();
        const std::size_t size = paragraphs[i].size();
        const bool isLast = i + 1 == paragraphs.size();
        bool verbatim = size <= kShort;
        for (std::size_t k = 0; verbatim && k < size; ++k)
            verbatim = IsVerbatimInRtf(text[k]);
        if (verbatim) {
            if (sizeof chunk - used < kShort + kBreak.size()) {
                out.append(chunk, used);
                used = 0;
            }
            for (std::size_t k = 0; k < size; ++k)
                chunk[used + k] = text[k];
            used += size;
            if (!isLast) {
                std::memcpy(chunk + used, kBreak.data(), kBreak.size());
                used += kBreak.size();
            }
        } else {
            out.append(chunk, used);
            used = 0;
            AppendRtfText(out, paragraphs[i]);
            if (!isLast)
                out += kBreak;
        }
    }
    out.append(chunk, used);
    out += "}\r\n";
    return out;
}

std::optional<Document> ReadRtf(std::string_view rtf, std::size_t maxParagraphs) {
    // Every text makes a paragraph, the empty one too.
    if (maxParagraphs == 0)
        return std::nullopt;
    if (rtf.substr(0, 3) == "\xEF\xBB\xBF")
        rtf.remove_prefix(3);
    std::size_t start = 0;
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    const std::string_view body = rtf.substr(start);
    if (body.substr(0, 5) != "{\\rtf") {
        std::optional<std::vector<std::string>> paragraphs = ReadPlainText(rtf, maxParagraphs);
        if (!paragraphs)
            return std::nullopt;
        return Document(std::move(*paragraphs));
    }
    RtfReader reader(body, maxParagraphs);
    Document document(reader.Read());
    if (reader.TooManyParagraphs())
        return std::nullopt;
    return document;
}

Document ReadRtf(std::string_view rtf) {
    return *ReadRtf(rtf, std::numeric_limits<std::size_t>::max());
}

} // namespace platform
