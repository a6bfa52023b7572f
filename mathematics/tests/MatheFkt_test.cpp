// The power and axis helpers.
#include "mathematics/MatheFkt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MatheFktPower, WholeExponentsMultiplyFractionalOnesUseTheLogarithm)
{
    struct Case {
        double base, exponent, expected;
    };
    const double tenFactors = 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05;
    const Case cases[] = {
        {0, 0, 0},                                   // not the usual 1
        {5, 0, 1},
        {0, 2, 0},
        {-2, 3, -8},
        {-2, 0.5, 0},
        {0, 0.5, 0},
        {2, -3, 0.125},
        {1.05, 0.5, std::exp(0.5 * std::log(1.05))},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MatheFkt::Power(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
    // Nearly whole exponents count as whole.
    EXPECT_NEAR(MatheFkt::Power(1.05, 10), tenFactors, 1e-14);
    EXPECT_EQ(MatheFkt::Power(1.05, 10.00000005), MatheFkt::Power(1.05, 10));
    EXPECT_DOUBLE_EQ(MatheFkt::PowerByLog(1.05, 10), std::exp(10 * std::log(1.05)));
}

TEST(MatheFktPower, TermsOfBillionsOfPeriodsStillComeOutRight)
{
    const double most = 2147483647;  // the most years a term field takes
    struct Case {
        double base, exponent, expected;
    };
    const Case cases[] = {
        {1.0000001, most, std::exp(most * std::log(1.0000001))},
        {1.0001, 65537, std::exp(65537 * std::log(1.0001))},  // just past multiplying out
        {1.0000001, -most, std::exp(-most * std::log(1.0000001))},
        {-1, most, -1},
        {-1, most - 1, 1},
        {1, 360 * most, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MatheFkt::Power(c.base, c.exponent) / c.expected, 1, 1e-9)
            << c.base << "^" << c.exponent;
    EXPECT_EQ(MatheFkt::Power(1.05, most), HUGE_VAL);
    EXPECT_EQ(MatheFkt::Power(2, -most), 0);
}

TEST(MatheFktRoundUp, RaisesTheLeadingDigitAndKeepsSmallAxesUsable)
{
    struct Case {
        double x;
        std::int64_t expected;
    };
    const Case cases[] = {
        {37, 40}, {250, 300}, {10.5, 20}, {100, 110}, {1000, 1100}, {99, 100},
        // up to 10: the next whole number above
        {0, 1}, {0.4, 1}, {7.9, 8}, {10, 11},
        // beyond 32 bits
        {5e12, 6000000000000LL},
        // no magnitude to an infinite value (dividing it would never end)
        {HUGE_VAL, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatheFkt::RoundUpMagnitude(c.x), c.expected) << c.x;
}

}  // namespace
