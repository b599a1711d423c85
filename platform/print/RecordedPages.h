#pragma once

#include "platform/canvas/WCanvas.h"

#include <optional>
#include <variant>
#include <vector>

namespace platform {

// The pages as they go to the printer, by 0-based index: `copies` times the document (at least
// once), each copy whole before the next when collated, else each page `copies` times before the
// next one; the last page first when asked.
std::vector<int> PrintedPageOrder(int pageCount, int copies, bool collate, bool lastPageFirst);

// A document's drawing, page by page, as the canvas was asked for it: the printer gets the pages
// only once the document is whole, in the order and number the print dialog asked for.
class RecordedPages {
  public:
    struct Text {
        int x, y;
        WString text;
        std::optional<FontDescription> font;
        WCanvas::TextAlign align;
        int stretch;
    };
    struct Line {
        int x1, y1, x2, y2;
        WPen pen;
    };
    using Item = std::variant<Text, Line>;

    void StartPage() { pages_.emplace_back(); }
    // Belongs to the page started last; nothing before the first page.
    void Add(Item item);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<Item>& Page(int index) const { return pages_[static_cast<std::size_t>(index)]; }

  private:
    std::vector<std::vector<Item>> pages_;
};

} // namespace platform
