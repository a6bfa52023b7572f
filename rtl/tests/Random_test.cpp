/*
 * Tests the shared random generator. A seed fixes the whole sequence, Random(n) stays in 0 … n-1
 * and gives 0 for any n below 2, and RandomReal stays in [0, 1). After a zero seed, Randomize
 * leaves a nonzero one.
 */
#include "rtl/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace rtl;

TEST(Random, SameSeedSameSequence)
{
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(Random(1000));
        return v;
    };
    SetRandSeed(12345);
    const auto first = draw();
    SetRandSeed(12345);
    EXPECT_EQ(draw(), first);
    SetRandSeed(12346);
    EXPECT_NE(draw(), first);
}

TEST(Random, StaysInRangeAndCoversIt)
{
    SetRandSeed(1);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) {
        const int r = Random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        ++seen[static_cast<size_t>(r)];
    }
    for (int count : seen)
        EXPECT_GT(count, 800);  // roughly even
    for (int i = 0; i < 1000; ++i) {
        const double x = RandomReal();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, RandomizeChangesTheSeed)
{
    SetRandSeed(0);
    Randomize();
    EXPECT_NE(RandSeed(), 0u);
}
