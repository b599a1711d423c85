/*
 * Records each canvas call as a CanvasEntry that snapshots the canvas state at that moment. The
 * entries go into the canvas's own vector or into a caller's record, which can outlive the canvas.
 * Widths come from fixed advance tables scaled by the font's pixel height and a stretch, so
 * OnTextWidth and RecordedWidth agree and tests can predict DrawTextBefore's narrowing. TextsOf,
 * LinesOf and LogOf turn any record into comparable structs or readable lines.
 */
#include "RecordingCanvas.h"

#include "platform/base/Utf8.h"

#include <ostream>

namespace platform {

namespace {

// Any value outside the three cases also prints as "left".
const char* AlignName(WCanvas::TextAlign align) {
    switch (align) {
    case WCanvas::TextAlign::Centre:
        return "centre";
    case WCanvas::TextAlign::Right:
        return "right";
    case WCanvas::TextAlign::Left:
        break;
    }
    return "left";
}

// Arial's advance widths in thousandths of the em, U+0020 to U+007E and U+00C0 to U+00FF.
constexpr short kAsciiWidths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // space to /
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // @ to O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // P to _
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // ` to o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,      // p to ~
};
constexpr short kLatin1LetterWidths[64] = {
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278, // À to Ï
    722, 722, 778, 778, 778, 778, 778,  584, 778, 722, 722, 722, 722, 667, 667, 611, // Ð to ß
    556, 556, 556, 556, 556, 556, 889,  500, 556, 556, 556, 556, 278, 278, 278, 278, // à to ï
    556, 556, 556, 556, 556, 556, 556,  584, 611, 556, 556, 556, 556, 500, 556, 500, // ð to ÿ
};
constexpr int kOtherWidth = 556;

// Any code point outside both tables, including each one above U+00FF, takes kOtherWidth. An
// invalid byte is measured by its byte value, as DecodeUtf8 reports it.
int AdvanceWidth(char32_t character) {
    if (character >= 0x20 && character <= 0x7E)
        return kAsciiWidths[character - 0x20];
    if (character >= 0xC0 && character <= 0xFF)
        return kLatin1LetterWidths[character - 0xC0];
    return kOtherWidth;
}

int WidthIn(long long height, const WString& text, long long stretch) {
    const std::string& bytes = text.Std();
    long long thousandths = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Utf8Character character = DecodeUtf8(bytes, pos);
        thousandths += AdvanceWidth(character.codePoint);
        pos += character.length;
    }
    // Thousandths of the em times the height times the stretch percent are divided by 1000 * 100
    // and rounded up. For example, "Ab" at height 100 and stretch 100 sums 667 + 556 = 1223, and
    // 12,230,000 / 100,000 rounded up gives 123.
    return static_cast<int>((thousandths * height * stretch + 100000 - 1) / 100000);
}

} // namespace

int RecordedWidth(const std::string& font, const WString& text, int stretch) {
    // An empty label stands for the default font, so it takes a default FontDescription instead of
    // being parsed.
    const FontDescription description = font.empty() ? FontDescription() : ParseFontDescription(font);
    return WidthIn(description.PixelHeight(), text, stretch);
}

// Styles follow the face in the fixed order Bold, Italic, Underline. For example, 12 points of
// bold italic Arial give "12.Arial.Bold.Italic".
std::string FontLabel(const FontDescription& font) {
    std::string label = std::to_string(font.points) + "." + font.faceName;
    if (font.bold)
        label += ".Bold";
    if (font.italic)
        label += ".Italic";
    if (font.underline)
        label += ".Underline";
    return label;
}

void PrintTo(const RecordedText& text, std::ostream* out) {
    *out << "{" << text.x << ", " << text.y << ", \"" << text.text.Std() << "\", \"" << text.font << "\", "
         << AlignName(text.align) << ", page " << text.page << ", stretch " << text.stretch << "}";
}

void PrintTo(const RecordedLine& line, std::ostream* out) {
    *out << "{" << line.x1 << ", " << line.y1 << ", " << line.x2 << ", " << line.y2 << ", width "
         << line.penWidth << ", page " << line.page << "}";
}

CanvasEntry RecordingCanvas::Entry(CanvasEntry::Kind kind) const {
    CanvasEntry entry;
    entry.kind = kind;
    entry.font = Font() ? FontLabel(*Font()) : std::string();
    entry.align = Alignment();
    entry.penWidth = Pen().Width();
    // TextStretch differs from 100 only while DrawTextBefore draws a narrowed text, so only those
    // entries carry it.
    entry.stretch = TextStretch();
    // A call made while no page is open, such as a document start or end, records page 0.
    entry.page = IsPageOpen() ? PageNumber() : 0;
    entry.released = IsReleasing();
    return entry;
}

bool RecordingCanvas::OnStartDocument(const WString& name) {
    // Only the next start is refused. Returning false leaves the base with no open document and
    // nothing recorded.
    if (failNextDocument_) {
        failNextDocument_ = false;
        return false;
    }
    CanvasEntry entry = Entry(CanvasEntry::Kind::StartDocument);
    entry.text = name;
    entries_->push_back(entry);
    return true;
}

bool RecordingCanvas::OnStartPage() {
    CanvasEntry entry = Entry(CanvasEntry::Kind::StartPage);
    // Asked before the base counts the page.
    entry.page = PageNumber() + 1;
    entries_->push_back(entry);
    return true;
}

void RecordingCanvas::OnEndPage() {
    // The base calls this before it clears its page flag, so the entry keeps the ending page's
    // number.
    entries_->push_back(Entry(CanvasEntry::Kind::EndPage));
}

void RecordingCanvas::OnEndDocument() {
    // EndDocument ends the page first, so this entry is always recorded with page 0.
    entries_->push_back(Entry(CanvasEntry::Kind::EndDocument));
}

void RecordingCanvas::OnDrawText(int x, int y, const WString& text) {
    CanvasEntry entry = Entry(CanvasEntry::Kind::Text);
    entry.x1 = x;
    entry.y1 = y;
    entry.text = text;
    entries_->push_back(entry);
}

int RecordingCanvas::OnTextWidth(const WString& text) {
    // This always measures at 100 percent, the unnarrowed width that DrawTextBefore scales by.
    return WidthIn((Font() ? *Font() : FontDescription()).PixelHeight(), text, 100);
}

void RecordingCanvas::OnDrawLine(int x1, int y1, int x2, int y2) {
    CanvasEntry entry = Entry(CanvasEntry::Kind::Line);
    entry.x1 = x1;
    entry.y1 = y1;
    entry.x2 = x2;
    entry.y2 = y2;
    entries_->push_back(entry);
}

// The queries read the record, so a test holding an external record can apply TextsOf, LinesOf and
// LogOf after the canvas and its released ends are gone.
std::vector<RecordedText> RecordingCanvas::Texts() const {
    return TextsOf(*entries_);
}

std::vector<RecordedLine> RecordingCanvas::Lines() const {
    return LinesOf(*entries_);
}

std::vector<std::string> RecordingCanvas::Log() const {
    return LogOf(*entries_);
}

std::vector<RecordedText> TextsOf(const std::vector<CanvasEntry>& entries) {
    std::vector<RecordedText> texts;
    for (const CanvasEntry& e : entries)
        if (e.kind == CanvasEntry::Kind::Text)
            texts.push_back(RecordedText{e.x1, e.y1, e.text, e.font, e.align, e.page, e.stretch});
    return texts;
}

std::vector<RecordedLine> LinesOf(const std::vector<CanvasEntry>& entries) {
    std::vector<RecordedLine> lines;
    for (const CanvasEntry& e : entries)
        if (e.kind == CanvasEntry::Kind::Line)
            lines.push_back(RecordedLine{e.x1, e.y1, e.x2, e.y2, e.penWidth, e.page});
    return lines;
}

std::vector<std::string> LogOf(const std::vector<CanvasEntry>& entries) {
    std::vector<std::string> log;
    for (const CanvasEntry& e : entries) {
        // The " pN" suffix goes only on texts and lines; page starts and ends name their page
        // directly.
        const std::string page = " p" + std::to_string(e.page);
        const std::string released = e.released ? " (released)" : "";
        switch (e.kind) {
        case CanvasEntry::Kind::StartDocument:
            log.push_back("start document " + e.text.Std());
            break;
        case CanvasEntry::Kind::StartPage:
            log.push_back("start page " + std::to_string(e.page));
            break;
        case CanvasEntry::Kind::EndPage:
            log.push_back("end page " + std::to_string(e.page) + released);
            break;
        case CanvasEntry::Kind::EndDocument:
            log.push_back("end document" + released);
            break;
        case CanvasEntry::Kind::Text:
            // The stretch shows only when it differs from 100, and an empty font label prints as
            // "default".
            log.push_back("text " + std::to_string(e.x1) + "," + std::to_string(e.y1) + " " +
                          AlignName(e.align) + " " + (e.font.empty() ? std::string("default") : e.font) +
                          (e.stretch != 100 ? " stretch " + std::to_string(e.stretch) : std::string()) +
                          page + " \"" + e.text.Std() + "\"");
            break;
        case CanvasEntry::Kind::Line:
            log.push_back("line " + std::to_string(e.x1) + "," + std::to_string(e.y1) + "-" +
                          std::to_string(e.x2) + "," + std::to_string(e.y2) + " w" +
                          std::to_string(e.penWidth) + page);
            break;
        }
    }
    return log;
}

} // namespace platform
