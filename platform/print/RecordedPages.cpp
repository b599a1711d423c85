#include "RecordedPages.h"

#include <algorithm>

namespace platform {

std::vector<int> PrintedPageOrder(int pageCount, int copies, bool collate, bool lastPageFirst) {
    std::vector<int> pages;
    for (int i = 0; i < pageCount; ++i)
        pages.push_back(lastPageFirst ? pageCount - 1 - i : i);
    const int times = std::max(copies, 1);
    std::vector<int> order;
    order.reserve(pages.size() * static_cast<std::size_t>(times));
    if (collate) {
        for (int copy = 0; copy < times; ++copy)
            order.insert(order.end(), pages.begin(), pages.end());
    } else {
        for (const int page : pages)
            order.insert(order.end(), static_cast<std::size_t>(times), page);
    }
    return order;
}

void RecordedPages::Add(Item item) {
    if (!pages_.empty())
        pages_.back().push_back(std::move(item));
}

} // namespace platform
