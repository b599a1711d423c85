#pragma once

#include "WCanvas.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// One call on a recording canvas, with the state it was drawn in.
struct CanvasEntry {
    enum class Kind { StartDocument, StartPage, EndPage, EndDocument, Text, Line };
    Kind kind = Kind::Text;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a text uses x1, y1
    WString text;                       // the text drawn, or the document name
    std::string font;                   // "100.Arial", "12.Arial.Bold"; empty for the default font
    WCanvas::TextAlign align = WCanvas::TextAlign::Left;
    int penWidth = 1;
    int stretch = 100;     // a text's horizontal stretch in percent
    int page = 0;          // number of the open page, 0 when drawn outside any page
    bool released = false; // an end made by the canvas's destruction, not by the caller
};

struct RecordedText {
    int x = 0, y = 0;
    WString text;
    std::string font;
    WCanvas::TextAlign align = WCanvas::TextAlign::Left;
    int page = 0;
    int stretch = 100;
    friend bool operator==(const RecordedText&, const RecordedText&) = default;
};

struct RecordedLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int penWidth = 1;
    int page = 0;
    friend bool operator==(const RecordedLine&, const RecordedLine&) = default;
};

void PrintTo(const RecordedText& text, std::ostream* out);
void PrintTo(const RecordedLine& line, std::ostream* out);

// The canonical description of a font as the record shows it: points, face, styles.
std::string FontLabel(const FontDescription& font);

// The width of a text in a font as the record labels it ("60.Arial", empty for the default font),
// narrowed to `stretch` percent, by the recording canvas's measure, rounded up.
int RecordedWidth(const std::string& font, const WString& text, int stretch = 100);

// A canvas that records every call for tests to compare with hand-worked expectations. Given a
// record to write into, it also records the ends that its destruction makes, so a test sees that
// a report left its page open. It measures text with Arial's advance widths (Liberation Sans has
// the same) at the font's pixel height, rounded up, so the stretch it records is close to the
// printer's.
class RecordingCanvas : public WCanvas {
  public:
    RecordingCanvas() : entries_(&ownEntries_) {}
    explicit RecordingCanvas(std::vector<CanvasEntry>& record) : entries_(&record) {}
    ~RecordingCanvas() override { EndOpenDocument(); }

    const std::vector<CanvasEntry>& Entries() const { return *entries_; }
    std::vector<RecordedText> Texts() const;
    std::vector<RecordedLine> Lines() const;
    // One readable line per call, such as "text 200,150 left 100.Arial p1 \"Bahn: \"",
    // "text 1288,150 left 100.Arial stretch 93 p1 \"...\"" for a narrowed text,
    // "line 100,100-4600,100 w10 p1", "start document Wertungskarten", "start page 1",
    // "end page 1", "end document", with " (released)" after an end made by destruction.
    std::vector<std::string> Log() const;

    // Refuse the next document start, as a printer that cannot start does.
    void FailNextDocument() { failNextDocument_ = true; }

  protected:
    bool OnStartDocument(const WString& name) override;
    bool OnStartPage() override;
    void OnEndPage() override;
    void OnEndDocument() override;
    void OnDrawText(int x, int y, const WString& text) override;
    void OnDrawLine(int x1, int y1, int x2, int y2) override;
    int OnTextWidth(const WString& text) override;

  private:
    CanvasEntry Entry(CanvasEntry::Kind kind) const;

    std::vector<CanvasEntry> ownEntries_;
    std::vector<CanvasEntry>* entries_;
    bool failNextDocument_ = false;
};

std::vector<RecordedText> TextsOf(const std::vector<CanvasEntry>& entries);
std::vector<RecordedLine> LinesOf(const std::vector<CanvasEntry>& entries);
std::vector<std::string> LogOf(const std::vector<CanvasEntry>& entries);

} // namespace platform
