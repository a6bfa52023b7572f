// The cost table of a discount model, as the evaluation shows it.
#include "procurement/tests/BeschFormFixture.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class BeschCostTables : public beschtest::BeschForm {};

TEST_F(BeschCostTables, ModelSevenEvaluationShowsItsCostTable)
{
    // Optimum 800, the minimum quantity of the second discount: step 200.
    evaluateModel(7, {"1000", "100", "", "10", "20", "", ""}, {"400", "9,5", "800", "9"});
    ASSERT_TRUE(form->StringGrid->isVisible());
    TStringGrid& grid = *form->StringGrid;
    EXPECT_EQ(grid.ColCount(), 8);
    EXPECT_EQ(grid.RowCount(), 13);
    EXPECT_EQ(grid.Cells(1, 0), " BESTELLMENGE ");
    QStringList quantities;
    for (int row = 2; row < grid.RowCount(); ++row)
        quantities << grid.Cells(1, row).trimmed();
    EXPECT_EQ(quantities,
              (QStringList{"200,00", "400,00", "600,00", "800,00", "1.000,00", "1.200,00",
                           "1.400,00", "1.600,00", "1.800,00", "2.000,00", "2.200,00"}));
    // The optimum row: 1,25 orders, 125 + 720 at the price 9.
    EXPECT_EQ(grid.Cells(0, 5).trimmed(), "4");
    EXPECT_EQ(grid.Cells(2, 5).trimmed(), "1,25");
    EXPECT_EQ(grid.Cells(5, 5).trimmed(), "845,00 €");
    EXPECT_EQ(grid.Cells(7, 5).trimmed(), "9.845,00 €");
}

}  // namespace
