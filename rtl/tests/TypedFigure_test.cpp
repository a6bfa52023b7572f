#include "rtl/TypedFigure.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedFigure, ReadsAsTypedUpToFourDecimals)
{
    struct Case {
        double typed;
        int minDecimals;
        char kind;
        const char* text;
    } const cases[] = {
        {2.675, 2, 'n', "2,675"},   {1.005, 2, 'n', "1,005"},
        {8.1255, 2, 'n', "8,1255"}, {7.125, 0, 'n', "7,125"},
        {7, 0, 'n', "7"},           {92.5, 0, 'n', "92,5"},
        {12.5, 2, 'n', "12,50"},    {1000.5, 2, 'n', "1.000,50"},
        {33.335, 2, 'f', "33,335"}, {1.123456, 2, 'n', "1,1235"},
        {-0.005, 2, 'n', "-0,005"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::TypedFigureText(c.typed, c.minDecimals, c.kind), QString::fromUtf8(c.text))
            << c.typed;
}

}  // namespace
