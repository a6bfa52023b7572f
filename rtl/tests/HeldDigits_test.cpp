/*
 * Checks that a text is flagged when a single number in it has more than fifteen significant
 * digits. Digits are counted per number, never summed across separate numbers, and a list is
 * flagged when any one entry would be.
 */
#include "rtl/HeldDigits.h"

#include <gtest/gtest.h>

namespace {

TEST(HeldDigits, MoreThanFifteenSignificantDigitsAreNotHeld)
{
    struct Case {
        const char* text;
        bool notHeld;
    };
    const Case cases[] = {
        {"   999.999.999.999,99 €", false},  // 14 digits
        {"9.999.999.999.999,99 €", false},   // 15 digits
        {"10.000.000.000.000,00 €", true},   // 16 digits
        {"12.345.678.901.234.567 €", true},
        {"0,000000000000001", false},  // leading zeros count for nothing
        {"(01.04.2025)", false},
        {"12345678 und 12345678", false},  // two numbers
        {"1.234.567.890.123,45 und 6", false},
        {"Nr. 1", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::ShowsDigitsNotHeld(QString::fromUtf8(c.text)), c.notHeld) << c.text;
    EXPECT_TRUE(rtl::AnyShowsDigitsNotHeld({"1", "10.000.000.000.000,00"}));
    EXPECT_FALSE(rtl::AnyShowsDigitsNotHeld({"1", "2"}));
}

}  // namespace
