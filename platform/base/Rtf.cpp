#include "Rtf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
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

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Invalid UTF-8 bytes travel through RTF as the lone low surrogates U+DC80..U+DCFF, so that every
// document survives a write and a read unchanged. No other writer produces lone surrogates.
constexpr char32_t kEscapedByteBase = 0xDC00;

// Decodes one strict UTF-8 sequence at pos. Returns the code point and its length, or for a byte
// that starts no valid sequence the escaped byte and length 1.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t remaining = text.size() - pos;
    const auto continuation = [&](std::size_t i) { return i < remaining && (byte(i) & 0xC0) == 0x80; };
    const std::pair<char32_t, std::size_t> escaped{kEscapedByteBase + lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF && continuation(1))
        return {((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu), 2};
    if (lead >= 0xE0 && lead <= 0xEF && continuation(1) && continuation(2)) {
        char32_t cp = ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))
            return escaped;
        return {cp, 3};
    }
    if (lead >= 0xF0 && lead <= 0xF4 && continuation(1) && continuation(2) && continuation(3)) {
        char32_t cp =
            ((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
        if (cp < 0x10000 || cp > 0x10FFFF)
            return escaped;
        return {cp, 4};
    }
    return escaped;
}

void AppendHexEscape(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// RTF wants \u with a signed 16-bit value; '?' is the fallback for readers without Unicode.
void AppendUnicodeEscape(std::string& out, char16_t unit) {
    out += "\\u";
    out += std::to_string(static_cast<std::int16_t>(unit));
    out += '?';
}

void AppendRtfText(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto [cp, length] = DecodeUtf8(text, pos);
        pos += length;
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
                                                  "object",
                                                  "objdata",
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
    return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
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

// Hex escapes and raw 8-bit bytes are decoded as Windows-1252 whatever \ansicpg says: the files
// this program meets declare 1252, and reading another code page as 1252 keeps the characters
// countable instead of dropping them.
class RtfReader {
  public:
    explicit RtfReader(std::string_view input) : in_(input) {}

    std::vector<std::string> Read() {
        while (pos_ < in_.size() && !done_) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                fallbackToSkip_ = 0;
                OpenGroup();
            } else if (c == '}') {
                ++pos_;
                fallbackToSkip_ = 0;
                CloseGroup();
            } else if (c == '\\') {
                ++pos_;
                ReadControl();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                if (SkipFallback() || Skipping())
                    continue;
                const auto byte = static_cast<unsigned char>(c);
                if (byte == '\t')
                    EmitCodePoint('\t');
                else if (byte >= 0x20)
                    EmitCodePoint(DecodeCp1252(byte));
            }
        }
        FlushHighSurrogate();
        return std::move(paragraphs_);
    }

  private:
    struct GroupState {
        int unicodeSkip = 1;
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

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void ReadControl() {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (IsLetter(c)) {
            ReadControlWord();
            return;
        }
        ++pos_;
        if (c == '\'') {
            ReadHexCharacter();
            return;
        }
        if (SkipFallback())
            return;
        if (c == '*') {
            SkipGroup();
            return;
        }
        if (Skipping())
            return;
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
    }

    void ReadHexCharacter() {
        int value = 0;
        int digits = 0;
        while (digits < 2 && pos_ < in_.size()) {
            const int digit = HexValue(in_[pos_]);
            if (digit < 0)
                break;
            value = value * 16 + digit;
            ++digits;
            ++pos_;
        }
        if (SkipFallback() || Skipping() || digits < 2)
            return;
        EmitCodePoint(DecodeCp1252(static_cast<unsigned char>(value)));
    }

    void ReadControlWord() {
        // Real control words are at most 32 letters; longer runs are read but compared truncated.
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_]))
            ++pos_;
        const std::string_view word = in_.substr(start, std::min<std::size_t>(pos_ - start, 32));

        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        constexpr long long kSaturation = 1LL << 40;
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParameter = true;
            parameter = std::min(parameter * 10 + (in_[pos_] - '0'), kSaturation);
            ++pos_;
        }
        if (negative)
            parameter = -parameter;
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;

        if (word == "bin") {
            // Binary data may contain any byte, braces included; it is never text.
            const auto length = static_cast<std::size_t>(
                std::clamp<long long>(parameter, 0, static_cast<long long>(in_.size() - pos_)));
            pos_ += length;
            SkipFallback();
            return;
        }
        if (SkipFallback() || Skipping())
            return;
        if (IsSkippedDestination(word)) {
            SkipGroup();
            return;
        }
        if (word == "uc") {
            state_.unicodeSkip =
                hasParameter ? static_cast<int>(std::clamp<long long>(parameter, 0, kMaxUnicodeSkip)) : 1;
            return;
        }
        if (word == "u") {
            if (!hasParameter)
                return;
            long long unit = parameter < 0 ? parameter + 65536 : parameter;
            if (unit >= 0 && unit <= 0xFFFF)
                EmitUtf16Unit(static_cast<char16_t>(unit));
            else
                EmitCodePoint(kReplacement);
            fallbackToSkip_ = state_.unicodeSkip;
            return;
        }
        // Line breaks end a value as paragraph breaks do: the data files are read by line, and a
        // line break inside a paragraph starts a new line just as a paragraph break does.
        if (word == "par" || word == "line" || word == "row") {
            NewParagraph();
            return;
        }
        if (char32_t cp = SpecialCharacter(word); cp != 0)
            EmitCodePoint(cp);
    }

    void NewParagraph() {
        FlushHighSurrogate();
        paragraphs_.emplace_back();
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

    std::string_view in_;
    std::size_t pos_ = 0;
    bool done_ = false;
    GroupState state_;
    std::vector<GroupState> saved_;
    std::size_t unsavedDepth_ = 0;
    std::size_t skipDepth_ = 0;
    int fallbackToSkip_ = 0;
    char16_t highSurrogate_ = 0;
    std::vector<std::string> paragraphs_{std::string()};
};

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        auto [cp, length] = DecodeUtf8(text, pos);
        if (length == 1 && cp >= kEscapedByteBase)
            return false;
        pos += length;
    }
    return true;
}

// Input without an RTF header is plain text, as the rich-edit control reads it: one paragraph per
// line, UTF-8 when the whole text is valid UTF-8, Windows-1252 otherwise.
std::vector<std::string> ReadPlainText(std::string_view text) {
    const bool utf8 = IsValidUtf8(text);
    std::vector<std::string> paragraphs{std::string()};
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
                ++pos;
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
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 ";
    AppendRtfText(out, font.faceName);
    out += ";}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs";
    out += std::to_string(halfPoints);
    out += ' ';
    const auto& paragraphs = document.Paragraphs();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        AppendRtfText(out, paragraphs[i]);
        if (i + 1 < paragraphs.size())
            out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

Document ReadRtf(std::string_view rtf) {
    if (rtf.substr(0, 3) == "\xEF\xBB\xBF")
        rtf.remove_prefix(3);
    std::size_t start = 0;
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    const std::string_view body = rtf.substr(start);
    if (body.substr(0, 5) != "{\\rtf")
        return Document(ReadPlainText(rtf));
    return Document(RtfReader(body).Read());
}

} // namespace platform
