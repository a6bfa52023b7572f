#include "rtl/RankSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RankSortItem {
    char name;
    double key;
};

std::string RankSortOrder(const std::vector<RankSortItem>& items)
{
    std::string s;
    for (const auto& it : items)
        s += it.name;
    return s;
}

std::string RankSortSorted(std::vector<RankSortItem> items, int passes)
{
    for (int p = 0; p < passes; ++p)
        rtl::SortRankItems(std::span<RankSortItem>(items),
                           [](const RankSortItem& it) { return it.key; });
    return RankSortOrder(items);
}

}  // namespace

TEST(RankSort, SortsByFallingKey)
{
    std::vector<RankSortItem> items{{'a', 1}, {'b', 5}, {'c', -2}, {'d', 3}, {'e', 4}};
    EXPECT_EQ(RankSortSorted(items, 1), "bedac");
    EXPECT_EQ(RankSortSorted({}, 1), "");
    EXPECT_EQ(RankSortSorted({{'x', 7}}, 1), "x");
}

// Equal keys end in the order the passes give, and a second pass can
// change it: traced by hand on the middle-pivot scheme.
TEST(RankSort, EqualKeysFollowThePassesNotTheInput)
{
    struct Case {
        std::vector<RankSortItem> items;
        int passes;
        std::string order;
    };
    const Case cases[] = {
        // Two equal items are exchanged by every pass.
        {{{'a', 3}, {'b', 3}}, 1, "ba"},
        {{{'a', 3}, {'b', 3}}, 2, "ab"},
        // Three equal: the outer two swap, the middle one stays.
        {{{'a', 1}, {'b', 1}, {'c', 1}}, 1, "cba"},
        {{{'a', 1}, {'b', 1}, {'c', 1}}, 2, "abc"},
        // A tie behind a larger key.
        {{{'a', 2}, {'b', 5}, {'c', 2}}, 1, "bca"},
        {{{'a', 2}, {'b', 5}, {'c', 2}}, 2, "bac"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankSortSorted(c.items, c.passes), c.order) << c.order << " passes " << c.passes;
}

TEST(RankSort, SortsOnlyTheGivenRange)
{
    std::vector<RankSortItem> items{{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}};
    rtl::SortRankItems(std::span<RankSortItem>(items), 1, 2,
                       [](const RankSortItem& it) { return it.key; });
    EXPECT_EQ(RankSortOrder(items), "acbd");
}
