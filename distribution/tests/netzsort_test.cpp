// The rankings: descending, ties in the fixed order of the ranking sort.
#include "distribution/netzsort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The names are the element numbers, so the ranked order can be read back from ranking.names. Only
// AI is set besides the count and the names.
NetzState netzsortStateWithActive(const std::vector<int>& activeSums)
{
    NetzState s;
    s.working.count = int(activeSums.size());
    for (int i = 0; i < s.working.count; ++i) {
        s.working.names[i] = QString::number(i + 1);
        s.intensity.AI[i] = activeSums[i];
    }
    return s;
}

std::vector<int> netzsortOrder(const NetzState& s)
{
    std::vector<int> order;
    for (int k = 0; k < s.working.count; ++k)
        order.push_back(s.ranking.names[k].toInt());
    return order;
}

TEST(NetzSortTies, EqualAndRepeatedKeysEndInTheSortsOwnOrder)
{
    struct Case {
        std::vector<int> keys;
        std::vector<int> order;
    };
    // Rankings run in descending order. Equal keys end up in a fixed pattern that is not their
    // input order; four equal keys, for instance, come out as 3, 4, 1, 2.
    const Case cases[] = {
        {{4}, {1}},
        {{2, 2}, {2, 1}},
        {{2, 2, 2}, {3, 2, 1}},
        {{2, 2, 2, 2}, {3, 4, 1, 2}},
        {{5, 7, 5, 7}, {4, 2, 1, 3}},
        {{1, 3, 2}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        NetzState s = netzsortStateWithActive(c.keys);
        RankByActive(s);
        EXPECT_EQ(netzsortOrder(s), c.order) << "keys " << ::testing::PrintToString(c.keys);
    }
}

TEST(NetzSortQuotient, AnUndefinedQuotientIsPlacedByItsActiveSumAndMarked)
{
    // Element 2 has an undefined quotient, so it is placed by its AI of 3, above element 3's 2.0
    // and element 1's 0.5. Its AI column shows the marker 9999, and its QI column the 3.0 it was
    // placed by.
    NetzState s = netzsortStateWithActive({1, 3, 4});
    s.intensity.QI = {0.5, UndefinedQuotient, 2.0};
    s.intensity.AH = {1, 2, 3};
    RankByQuotient(s);
    EXPECT_EQ(netzsortOrder(s), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(s.ranking.AI[0], 9999);
    EXPECT_DOUBLE_EQ(s.ranking.QI[0], 3.0);
    // Element 3 takes its AI of 4 and AH of 3 along to position 1.
    EXPECT_EQ(s.ranking.AI[1], 4);
    EXPECT_EQ(s.ranking.AH[1], 3);

    // Weighted: placed by AI * AH; the AI list carries AI * AH or the marker.
    s.intensity.QIw = {0.25, UndefinedQuotient, 5.0};
    // Element 2 is now placed by 3*2 = 6, above 5.0, and element 3's AI column holds 4*3 = 12.
    RankByWeightedQuotient(s);
    EXPECT_EQ(netzsortOrder(s), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(s.ranking.AI[0], 9999);
    EXPECT_EQ(s.ranking.AI[1], 12);
}

TEST(NetzSortLoops, BalanceOrdersNegativeBeforeEvenBeforePositiveAndCountByKey)
{
    NetzState s = netzsortStateWithActive({0, 0, 0});
    s.loops.negative = {0, 1, 3};
    s.loops.positive = {2, 1, 0};
    s.loops.count = {2, 2, 3};
    for (int i = 0; i < 3; ++i)
        s.loops.balance[i] = s.loops.negative[i] - s.loops.positive[i];
    // The balances are -2, 0 and 3, so the default key orders 3, 2, 1. Element 1 takes its balance
    // and positive count to the last place.
    RankByLoops(s);
    EXPECT_EQ(netzsortOrder(s), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(s.ranking.balance[2], -2);
    EXPECT_EQ(s.ranking.positive[2], 2);

    s.loops.count = {5, 2, 3};
    // Key 1 orders by count: 5, 3, 2.
    s.LoopSortKey = 1;
    RankByLoops(s);
    EXPECT_EQ(netzsortOrder(s), (std::vector<int>{1, 3, 2}));
}

TEST(NetzSortCarry, ARankingKeepsTheListsItDoesNotCarry)
{
    NetzState s = netzsortStateWithActive({1, 2});
    s.intensity.PI = {7, 3};
    // Element 1 comes first with PI 7; the ranking by active sums below leaves the PI list
    // untouched.
    RankByPassive(s);
    EXPECT_EQ(s.ranking.PI[0], 7);
    RankByActive(s);
    EXPECT_EQ(netzsortOrder(s), (std::vector<int>{2, 1}));
    EXPECT_EQ(s.ranking.PI[0], 7);  // left from the passive ranking
    // Element 1 is first again by its PI and takes its AI of 1 along.
    RankByPassiveWithActive(s);
    EXPECT_EQ(s.ranking.AI[0], 1);
}

}  // namespace
