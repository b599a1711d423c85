#pragma once

#include "WPen.h"
#include "platform/base/FontDescription.h"
#include "platform/base/WString.h"

#include <optional>

// Where reports draw: a printer, or a recording canvas in tests. Coordinates are device units, x to
// the right and y downwards from the top left corner of the page. Text is placed by its top edge.
//
// The canvas keeps the document and page state: a document holds pages, drawing belongs on an open
// page. A call out of order (a page outside a document, a second document) changes nothing and
// returns false. Derived canvases end an open page and document when they are destroyed.
class WCanvas {
  public:
    // Windows text alignment values: 0 left, 6 centred (the point is the middle of the top edge),
    // 2 right. Top alignment is the only vertical one.
    static constexpr int AlignLeft = 0;
    static constexpr int AlignRight = 2;
    static constexpr int AlignCentre = 6;
    enum class TextAlign { Left, Centre, Right };

    virtual ~WCanvas() = default;
    WCanvas(const WCanvas&) = delete;
    WCanvas& operator=(const WCanvas&) = delete;

    // A font by its description; it stays selected until the next one, across pages. Only the
    // printer canvas turns it into a device font.
    void SetFont(const platform::FontDescription& font) {
        font_ = font;
        blankWidth_.reset();
    }
    void SetPen(const WPen& pen) { pen_ = pen; }
    // Returns the previous alignment value.
    int SetTextAlignment(int alignment);

    // One line of text, neither wrapped nor clipped.
    void DrawText(int x, int y, const WString& text);
    // A left-aligned line of text that must end before x `right`, where the next text, column
    // heading or line starts, and keep one blank's width of the selected font from it. When it would
    // come nearer, its font is narrowed just enough (a horizontal stretch below 100 percent), but
    // never below MinimumStretch; a text that does not fit even then is cut after the last
    // character that fits and drawn at MinimumStretch. A text that fits, and any text of another
    // alignment, is drawn as DrawText draws it. Returns the stretch drawn.
    int DrawTextBefore(int x, int y, const WString& text, int right);
    void DrawLine(int x1, int y1, int x2, int y2);

    bool StartDocument(const WString& name);
    bool StartPage();
    bool EndPage();
    // Ends an open page first.
    bool EndDocument();

    bool IsDocumentOpen() const { return documentOpen_; }
    bool IsPageOpen() const { return pageOpen_; }
    // Pages started in the current or last document; the open page's number while one is open.
    int PageNumber() const { return pageNumber_; }

    // The selected font, or nothing while the canvas's default font is in use.
    const std::optional<platform::FontDescription>& Font() const { return font_; }
    const WPen& Pen() const { return pen_; }
    TextAlign Alignment() const { return align_; }
    // The horizontal stretch of the text being drawn, in percent; 100 but in DrawTextBefore.
    int TextStretch() const { return stretch_; }
    // Below this, narrowed letters become hard to read.
    static constexpr int MinimumStretch = 50;

  protected:
    WCanvas() = default;

    // Derived destructors call this: it ends an open page and document through the hooks below.
    void EndOpenDocument();

    virtual bool OnStartDocument(const WString& name) = 0;
    virtual bool OnStartPage() = 0;
    virtual void OnEndPage() = 0;
    virtual void OnEndDocument() = 0;
    // Asked with the state above already set: font, pen, alignment and page number.
    virtual void OnDrawText(int x, int y, const WString& text) = 0;
    virtual void OnDrawLine(int x1, int y1, int x2, int y2) = 0;
    // The width of the text in the selected font, rounded up. Narrowed to s percent, a text is at
    // most s percent of it wide.
    virtual int OnTextWidth(const WString& text) = 0;
    // True while the destructor ends what was left open.
    bool IsReleasing() const { return releasing_; }

  private:
    std::optional<platform::FontDescription> font_;
    WPen pen_;
    TextAlign align_ = TextAlign::Left;
    int alignValue_ = AlignLeft;
    int stretch_ = 100;
    // Measured once for the selected font and document: DrawTextBefore keeps it before every bound.
    std::optional<int> blankWidth_;
    bool documentOpen_ = false;
    bool pageOpen_ = false;
    bool releasing_ = false;
    int pageNumber_ = 0;
};
