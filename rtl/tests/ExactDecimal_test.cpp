// Figures worked on the decimals they stand for: a half decided once, on
// the exact figure, not on the binary noise of its parts.
#include "rtl/ExactDecimal.h"

#include <gtest/gtest.h>

namespace {

using rtl::Decimal;

TEST(ExactDecimal, AHalfIsDecidedOnTheExactFigure)
{
    struct Case {
        Decimal figure;
        int decimals;
        double rounded;
    };
    const Case cases[] = {
        // 3 × 0,335 is 1,0050000000000001 in binary, 1,005 typed as
        // 1,00499999…: both are the figure 1,005.
        {Decimal(3) * Decimal(0.335), 2, 1.01},
        {Decimal(1.005), 2, 1.01},
        {Decimal(7) * Decimal(0.145), 2, 1.02},
        {Decimal(3) * Decimal(33.335), 2, 100.01},
        // A deviation of exactly half a cent below 0 is a cent below it.
        {Decimal(1000) - Decimal(1000.005), 2, -0.01},
        {Decimal(19525) - Decimal(19500.005), 2, 25.0},
        {Decimal(1.0049), 2, 1.0},
        {Decimal(2.5), 0, 3},
        {Decimal(-2.5), 0, -3},
        {Decimal(12.3), 4, 12.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounded);
        EXPECT_EQ(c.figure.Rounded(c.decimals).Value(), c.rounded);
    }
}

TEST(ExactDecimal, AQuotientIsDividedOnce)
{
    // 105 % of 100,005 less 100, per 1 of capital, in %: 500,525.
    const Decimal turnover = Decimal(105) * Decimal(100.005) * Decimal(0.01);
    EXPECT_EQ(PercentOf(turnover - Decimal(100), Decimal(1)), 500.525);
    EXPECT_EQ(QuotientOf(Decimal(1.0005), Decimal(1)), 1.0005);
    EXPECT_EQ(QuotientOf(Decimal(10), Decimal(4)), 2.5);
    EXPECT_EQ(QuotientOf(Decimal(1), Decimal(0)), 0);
    EXPECT_EQ(PercentOf(Decimal(1), Decimal(0)), 0);
}

}  // namespace
