/*
 * Keeps the document and page state in order and forwards drawing to the derived canvas's On
 * hooks, changing state only after a hook succeeds. DrawTextBefore fits a left-aligned text before
 * a bound by narrowing or cutting it with the hook's width measure.
 */
#include "WCanvas.h"

int WCanvas::SetTextAlignment(int alignment) {
    const int previous = alignValue_;
    // The raw value is kept and returned by the next call; only the masks 6 and 2 pick the enum.
    alignValue_ = alignment;
    // TA_CENTER (6) contains the bit of TA_RIGHT (2), so centre is tested first.
    if ((alignment & AlignCentre) == AlignCentre)
        align_ = TextAlign::Centre;
    else if ((alignment & AlignRight) == AlignRight)
        align_ = TextAlign::Right;
    else
        align_ = TextAlign::Left;
    return previous;
}

void WCanvas::DrawText(int x, int y, const WString& text) {
    OnDrawText(x, y, text);
}

int WCanvas::DrawTextBefore(int x, int y, const WString& text, int right) {
    if (align_ != TextAlign::Left || text.IsEmpty()) {
        OnDrawText(x, y, text);
        return 100;
    }
    if (!blankWidth_)
        blankWidth_ = OnTextWidth(" ");
    // For example, x 200, right 1000 and a blank 28 wide leave a room of 772, and a text 900 wide
    // gets a stretch of 77200 / 900 = 85.
    const long long room = static_cast<long long>(right) - x - *blankWidth_;
    const int width = OnTextWidth(text);
    if (width <= room) {
        OnDrawText(x, y, text);
        return 100;
    }
    // One measure: a text narrowed to s percent is at most s percent of its width wide.
    int stretch = room > 0 ? static_cast<int>(100 * room / width) : 0;
    WString drawn;
    if (stretch >= MinimumStretch) {
        drawn = text;
    } else {
        stretch = MinimumStretch;
        // The longest start that fits at the floor: at most room * 100 / floor wide unnarrowed.
        const long long limit = room > 0 ? 100 * room / MinimumStretch : -1;
        int fits = 0;
        int fails = text.GetLength();
        while (fails - fits > 1) {
            const int middle = fits + (fails - fits) / 2;
            if (OnTextWidth(text.Left(middle)) <= limit)
                fits = middle;
            else
                fails = middle;
        }
        drawn = text.Left(fits);
    }
    stretch_ = stretch;
    OnDrawText(x, y, drawn);
    stretch_ = 100;
    return stretch;
}

void WCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    OnDrawLine(x1, y1, x2, y2);
}

bool WCanvas::StartDocument(const WString& name) {
    if (documentOpen_)
        return false;
    if (!OnStartDocument(name))
        return false;
    documentOpen_ = true;
    pageNumber_ = 0;
    blankWidth_.reset();
    return true;
}

bool WCanvas::StartPage() {
    if (!documentOpen_ || pageOpen_)
        return false;
    if (!OnStartPage())
        return false;
    pageOpen_ = true;
    ++pageNumber_;
    return true;
}

bool WCanvas::EndPage() {
    if (!pageOpen_)
        return false;
    OnEndPage();
    pageOpen_ = false;
    return true;
}

bool WCanvas::EndDocument() {
    if (!documentOpen_)
        return false;
    EndPage();
    OnEndDocument();
    documentOpen_ = false;
    return true;
}

void WCanvas::EndOpenDocument() {
    releasing_ = true;
    EndPage();
    // Each end does nothing when nothing is open, so the destructor may call this in any state.
    EndDocument();
    releasing_ = false;
}
