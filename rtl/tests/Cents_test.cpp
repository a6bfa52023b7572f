// Whole euros or cents for a money table.
#include "rtl/Cents.h"

#include <gtest/gtest.h>

namespace {

TEST(Cents, ATableShowsCentsAsSoonAsOneFigureCarriesThem)
{
    EXPECT_FALSE(rtl::CarriesCents(1000));
    EXPECT_FALSE(rtl::CarriesCents(-47157));
    EXPECT_FALSE(rtl::CarriesCents(0.001));  // below half a cent: 0,00
    EXPECT_TRUE(rtl::CarriesCents(0.005));   // half a cent reads 0,01
    EXPECT_TRUE(rtl::CarriesCents(-0.47));
    EXPECT_TRUE(rtl::CarriesCents(1000.5));
    // Binary noise of a whole sum is no cent: 0,1 + 0,2 + 0,7.
    EXPECT_FALSE(rtl::CarriesCents(0.1 + 0.2 + 0.7));
    EXPECT_EQ(rtl::MoneyDecimals({100, 200, 300}), 0);
    EXPECT_EQ(rtl::MoneyDecimals({100, 69.5, 300}), 2);
    EXPECT_EQ(rtl::MoneyDecimals(std::initializer_list<double>{}), 0);
}

// Every width gives its pattern, the narrow ones too.
TEST(Cents, AmountPatternOfAnyWidth)
{
    EXPECT_EQ(rtl::AmountPattern(1, 0, 'm'), "%1.0m");
    EXPECT_EQ(rtl::AmountPattern(2, 2), "%2.2n");
    EXPECT_EQ(rtl::AmountPattern(18, 2, 'm'), "%18.2m");
}

}  // namespace
