/*
 * Tests German-style figure text. A typed figure shows every decimal it was entered with, padded
 * up to minDecimals. A worked-out figure is rounded to the given decimals and right-aligned to the
 * width, and kind 'm' adds the currency.
 */
#include "rtl/TypedFigure.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedFigure, ReadsAsTypedWithEveryDecimalTyped)
{
    struct Case {
        double typed;
        int minDecimals;
        char kind;
        const char* text;
    } const cases[] = {
        {2.675, 2, 'n', "2,675"},
        {1.005, 2, 'n', "1,005"},
        {8.1255, 2, 'n', "8,1255"},
        {7.125, 0, 'n', "7,125"},
        {7, 0, 'n', "7"},
        {92.5, 0, 'n', "92,5"},
        {12.5, 2, 'n', "12,50"},
        {1000.5, 2, 'n', "1.000,50"},
        {33.335, 2, 'f', "33,335"},
        {1.123456, 2, 'n', "1,123456"},
        {0.0000001, 2, 'm', "0,0000001 €"},
        {3000.005, 0, 'm', "3.000,005 €"},
        {-0.005, 2, 'n', "-0,005"},
    };
    // 2.675 and 1.005 are not exact in binary, yet they come out as typed, neither cut nor rounded
    // at the second decimal.
    for (const auto& c : cases)
        EXPECT_EQ(rtl::TypedFigureText(c.typed, c.minDecimals, c.kind), QString::fromUtf8(c.text))
            << c.typed;
}

TEST(TypedFigure, AWorkedOutFigureIsRoundedOnceATypedOneReadsAsTyped)
{
    EXPECT_EQ(rtl::FigureText(22.0005, false, 2, 'n', 8), QStringLiteral("   22,00"));
    EXPECT_EQ(rtl::FigureText(22.0005, true, 2, 'n', 8), QStringLiteral(" 22,0005"));
    EXPECT_EQ(rtl::FigureText(9000, false, 2, 'm'), QStringLiteral("9.000,00 €"));
}

}  // namespace
