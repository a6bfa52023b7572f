/*
 * Tests the rounding helpers. Round takes halves to the even neighbour for both double and long
 * double, Trunc and Int cut toward zero, and Frac keeps the sign. Div divides integers toward zero
 * and throws EDivByZero on 0, results beyond the int64 range saturate, and NaN gives 0.
 */
#include "rtl/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rtl;

TEST(Rounding, RoundGoesToTheEvenNeighbourOnHalves)
{
    struct Case {
        double x;
        std::int64_t r;
    };
    // The doubles just below and above 2.5 are not halves and round normally, while 1e15 + 0.5 is
    // still exact and goes to the even neighbour.
    const Case cases[] = {{2.5, 2},
                          {3.5, 4},
                          {-2.5, -2},
                          {-3.5, -4},
                          {0.5, 0},
                          {1.5, 2},
                          {-0.5, 0},
                          {2.4999999999999996, 2},
                          {2.5000000000000004, 3},
                          {-1.2, -1},
                          {-1.7, -2},
                          {1e15 + 0.5, 1000000000000000},
                          {0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.x), c.r) << c.x;
        EXPECT_EQ(Round(static_cast<long double>(c.x)), c.r) << c.x;
    }
    EXPECT_EQ(Round(4503599627370497.5L), 4503599627370498);  // beyond double, even neighbour
    EXPECT_EQ(Round(7), 7);
}

TEST(Rounding, TruncIntFracAndDiv)
{
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Int(-2.9), -2.0);
    EXPECT_EQ(Int(7.99L), 7.0L);
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
    EXPECT_EQ(Frac(3.0), 0.0);
    EXPECT_EQ(Div(7, 2), 3);
    EXPECT_EQ(Div(-7, 2), -3);
    EXPECT_EQ(Div(7, -2), -3);
    EXPECT_THROW(Div(1, 0), EDivByZero);
}

TEST(Rounding, OutOfRangeSaturatesInsteadOfUndefinedBehaviour)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(Round(1e30), max);
    EXPECT_EQ(Round(-1e30), min);
    EXPECT_EQ(Trunc(std::numeric_limits<double>::infinity()), max);
    EXPECT_EQ(Round(std::numeric_limits<double>::quiet_NaN()), 0);
    // -2^63 is exactly the int64 minimum and must come out as itself, not be treated as overflow.
    EXPECT_EQ(Trunc(-9223372036854775808.0), min);
}
