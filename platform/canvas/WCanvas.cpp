#include "WCanvas.h"

#include <algorithm>

int WCanvas::SetTextAlignment(int alignment) {
    const int previous = alignValue_;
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
    const int room = right - x;
    const int width = OnTextWidth(text, 100);
    int stretch = 100;
    if (align_ == TextAlign::Left && width > 0 && width >= room) {
        // The width shrinks about in proportion; the measure has the last word.
        stretch = std::clamp(static_cast<int>((100LL * room - 1) / width), MinimumStretch, 99);
        while (stretch < 99 && OnTextWidth(text, stretch + 1) < room)
            ++stretch;
        while (stretch > MinimumStretch && OnTextWidth(text, stretch) >= room)
            --stretch;
    }
    stretch_ = stretch;
    OnDrawText(x, y, text);
    stretch_ = 100;
    return stretch;
}

void WCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    OnDrawLine(x1, y1, x2, y2);
}

bool WCanvas::StartDocument(const WString& name, const WString& outputFile) {
    if (documentOpen_)
        return false;
    if (!OnStartDocument(name, outputFile))
        return false;
    documentOpen_ = true;
    pageNumber_ = 0;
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
    EndDocument();
    releasing_ = false;
}
