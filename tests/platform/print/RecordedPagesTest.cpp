#include "platform/print/RecordedPages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct OrderCase {
    const char* name;
    int pageCount;
    int copies;
    bool collate;
    bool lastPageFirst;
    std::vector<int> order;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class PrintedPageOrderTest : public testing::TestWithParam<OrderCase> {};

// The order the printer gets the pages in decides which sheets lie together in the tray: each
// copy whole when collated, each page's copies together when not, the last page first for
// "Umgekehrt".
TEST_P(PrintedPageOrderTest, GivesThePagesInTheOrderAndNumberTheDialogAskedFor) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(platform::PrintedPageOrder(c.pageCount, c.copies, c.collate, c.lastPageFirst), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    ThreePages, PrintedPageOrderTest,
    testing::Values(OrderCase{"OneCopy", 3, 1, false, false, {0, 1, 2}},
                    OrderCase{"OneCopyCollated", 3, 1, true, false, {0, 1, 2}},
                    OrderCase{"OneCopyReversed", 3, 1, false, true, {2, 1, 0}},
                    OrderCase{"OneCopyCollatedReversed", 3, 1, true, true, {2, 1, 0}},
                    OrderCase{"TwoCopies", 3, 2, false, false, {0, 0, 1, 1, 2, 2}},
                    OrderCase{"TwoCopiesCollated", 3, 2, true, false, {0, 1, 2, 0, 1, 2}},
                    OrderCase{"TwoCopiesReversed", 3, 2, false, true, {2, 2, 1, 1, 0, 0}},
                    OrderCase{"TwoCopiesCollatedReversed", 3, 2, true, true, {2, 1, 0, 2, 1, 0}},
                    OrderCase{"ThreeCopies", 3, 3, false, false, {0, 0, 0, 1, 1, 1, 2, 2, 2}},
                    OrderCase{"ThreeCopiesCollated", 3, 3, true, false, {0, 1, 2, 0, 1, 2, 0, 1, 2}},
                    OrderCase{"ThreeCopiesReversed", 3, 3, false, true, {2, 2, 2, 1, 1, 1, 0, 0, 0}},
                    OrderCase{"ThreeCopiesCollatedReversed", 3, 3, true, true, {2, 1, 0, 2, 1, 0, 2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy count below one still prints the document once; a single page reads the same either way
// round; a document without pages prints nothing.
INSTANTIATE_TEST_SUITE_P(
    Edges, PrintedPageOrderTest,
    testing::Values(OrderCase{"NoCopiesPrintOnce", 3, 0, true, false, {0, 1, 2}},
                    OrderCase{"NegativeCopiesPrintOnceReversed", 3, -2, false, true, {2, 1, 0}},
                    OrderCase{"OnePageTwoCopies", 1, 2, false, true, {0, 0}},
                    OrderCase{"OnePageThreeCopiesCollated", 1, 3, true, true, {0, 0, 0}},
                    OrderCase{"NoPages", 0, 3, true, true, {}},
                    OrderCase{"NoPagesNotCollated", 0, 2, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
