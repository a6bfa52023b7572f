// Cost tables of the order-quantity models 6 to 12: steps, rows around the
// optimum and where a table ends, the row costs, the optimum's own figures,
// overflow, and what the charts read (samples, optimum points, bounds).
#include "procurement/U_OptBest_CostTables.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testsupport/PrintQString.h"

namespace {

class OptCostTables6to12 : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Model 6 whose optimum without capacity limit is q* with stock S:
    // M = 10 000, F = 40, lE = 1, lF = 2, lV = 4.
    static OptBestState Model6(double q, double S, double C)
    {
        OptBestState s;
        s.OptModel = 6;
        s.OptDemand = 10000;
        s.OptFixCost = 40;
        s.OptCapacity = C;
        s.OptHoldCost = 1;
        s.OptOutsideHoldCost = 2;
        s.OptBackorderCost = 4;
        s.OptPurchaseCost = 100000;
        s.EoqQty = q;
        s.EoqStock = S;
        s.EoqShortage = q - S;
        s.CostGridOutput = true;
        return s;
    }

    // M = 1 000, F = 100, C = 500, p = 10, rE = 20 %, rF = 30 %, rV = 60 %,
    // discounts 9,50 from 400 and 9 from 800.
    static OptBestState Discount(int model)
    {
        OptBestState s;
        s.OptModel = quint16(model);
        s.OptDemand = 1000;
        s.OptFixCost = 100;
        s.OptCapacity = 500;
        s.OptPrice = s.BasePrice = 10;
        s.OptHoldRate = 20;
        s.OptOutsideRate = 30;
        s.OptBackorderRate = 60;
        s.DiscountQty1 = 400;
        s.DiscountPrice1 = 9.5;
        s.DiscountQty2 = 800;
        s.DiscountPrice2 = 9;
        s.CostGridOutput = true;
        return s;
    }

    // Column col of every data row, trimmed.
    static QStringList Column(const OptCostTable& t, int col = 1)
    {
        QStringList r;
        for (int row = 2; row < t.rowCount; ++row)
            if (!t.cell(row, 0).isEmpty())
                r << t.cell(row, col).trimmed();
        return r;
    }

    static QString Money(const char* pattern, double v)
    {
        return rtl::Format(QString::fromLatin1(pattern), {v});
    }
};

TEST_F(OptCostTables6to12, Model6StepsRowsAndEnd)
{
    struct Case {
        double q, S, C;
        double step;
        QStringList quantities;
        int optimumRow;
        int rowCount;
    };
    const Case cases[] = {
        // Coarse step 200; 1 000 is not repeated, ten rows in all.
        {1000,
         800,
         5000,
         200,
         {"200", "400", "600", "800", "1000", "1200", "1400", "1600", "1800", "2000"},
         5,
         12},
        // Coarse step 10 at 50.
        {50, 40, 5000, 10, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 5, 12},
        // The stock fills the store: fine step 5, the table ends with the optimum.
        {50, 40, 40, 5, {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}, 10, 12},
        // Below 10 the step is one unit, never 0.
        {7.4, 6, 5000, 1, {"1", "2", "3", "4", "5", "6", "7", "7", "8", "9"}, 8, 12},
        // Ten rows below the optimum: the grid grows to its row.
        {105.4,
         90,
         90,
         10,
         {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "105"},
         11,
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        OptBestState s = Model6(c.q, c.S, c.C);
        const OptCostTable t = FillCostTableModel6(s, c.S * 100 / c.q);
        EXPECT_EQ(s.TableStep, c.step);
        EXPECT_EQ(s.TableOptimumQty, c.q);
        ASSERT_EQ(Column(t), c.quantities);
        EXPECT_EQ(t.cell(c.optimumRow + 1, 0).trimmed(), QString::number(c.optimumRow));
        EXPECT_EQ(t.rowCount, c.rowCount);
        EXPECT_EQ(t.cells.size(), c.rowCount);
        EXPECT_TRUE(t.message.isEmpty());
    }
}

TEST_F(OptCostTables6to12, Model6RowCostsOwnAndOutsideStore)
{
    // Store large enough: row 1 at 200 and the optimum row at 1 000.
    OptBestState s = Model6(1000, 800, 5000);
    OptCostTable t = FillCostTableModel6(s, 80);
    ASSERT_EQ(t.colCount, 8);
    EXPECT_EQ(t.cell(0, 5), " LAGER  ");
    EXPECT_EQ(t.cells.at(2).mid(1),
              (QStringList{"       200", "        40", "   80,00", Money("%15.2m", 2000),
                           Money("%15.2m", 64), Money("%15.2m", 16), Money("%15.2m", 2080)}));
    EXPECT_EQ(t.cell(6, 5), Money("%15.2m", 320));
    EXPECT_EQ(t.cell(6, 7), Money("%15.2m", 800));
    EXPECT_EQ(s.OptimumCostSum, 800);

    // Capacity 100 below the optimum's stock: the part above it costs lF.
    s = Model6(1000, 800, 100);
    s.OutQty = 1000;
    s.OutStock = 800;
    s.OutShortage = 200;
    s.OutStoreQty = 700;
    t = FillCostTableModel6(s, 80);
    EXPECT_EQ(t.cell(2, 5), Money("%15.2m", 18 + 30 + 25));
    EXPECT_DOUBLE_EQ(s.OutStoreHoldingCost, 490);
    EXPECT_DOUBLE_EQ(s.OutOwnHoldingCost, 75);
    EXPECT_EQ(t.cell(6, 5), Money("%15.2m", 565));

    // Totals: the optimum's total with the purchase.
    s.CostGridOutput = false;
    t = FillCostTableModel6(s, 80);
    ASSERT_EQ(t.colCount, 6);
    EXPECT_DOUBLE_EQ(s.OptimumTotalCost, 400 + 565 + 80 + 100000);
    EXPECT_EQ(t.cell(6, 5), Money("%15.2m", s.OptimumTotalCost));

    // A service level entered: no optimum row.
    s.ServiceLevelGiven = true;
    t = FillCostTableModel6(s, 80);
    EXPECT_EQ(Column(t).mid(3, 3), (QStringList{"800", "1200", "1400"}));
}

TEST_F(OptCostTables6to12, DiscountStepsAndWhereTheTableEnds)
{
    struct Case {
        int model;
        double optimum;
        double step;
        QString first;
        int optimumRow;
        int rowCount;
    };
    const Case cases[] = {
        // One significant digit of q*/5, halves to even.
        {7, 1234, 200, "200,00", 7, 13},
        {7, 1250, 200, "200,00", 7, 13},
        {7, 1750, 400, "400,00", 5, 13},
        // Model 8 below the capacity: rows after the optimum up to the
        // capacity (500) only; an order the store cannot hold is none.
        {8, 450, 90, "90,00", 5, 7},
        // Model 8 at the capacity: q*/10, the table ends with the optimum.
        {8, 500, 50, "50,00", 10, 12},
        // ... and grows to it when eleven rows lie below.
        {8, 1490, 100, "100,00", 12, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.optimum);
        OptBestState s = Discount(c.model);
        if (c.model == 8) {
            s.CapOptQty = c.optimum;
            s.OptCapacity = c.optimum == 450 ? 500 : c.optimum;
        } else {
            s.OptQty = c.optimum;
        }
        const OptCostTable t = c.model == 7 ? FillCostTableModel7(s) : FillCostTableModel8(s);
        EXPECT_EQ(s.TableStep, c.step);
        EXPECT_EQ(t.cell(2, 1).trimmed(), c.first);
        EXPECT_EQ(t.cell(c.optimumRow + 1, 1).trimmed(), Money("%13.2n", c.optimum).trimmed());
        EXPECT_EQ(t.rowCount, c.rowCount);
        EXPECT_EQ(t.defaultColWidth, 140);
        EXPECT_EQ(t.cell(0, 6), " EINKAUSPREIS ");
    }
}

// The capacity models without an outside store list no order whose stock
// peak the store cannot hold: the discount from 800 on would make such a
// row look cheaper than the optimum.
TEST_F(OptCostTables6to12, CapacityModelsListOnlyWhatTheStoreHolds)
{
    auto number = [](const QString& cell) {
        QString t = cell.trimmed();
        t.remove(u'.');
        double v = 0;
        EXPECT_TRUE(rtl::TryStrToFloat(t, v)) << t.toStdString();
        return v;
    };
    struct Case {
        int model;
        double capacity, optimum;
    };
    for (const Case& c : {Case{8, 500, 450}, Case{8, 380, 300}, Case{11, 500, 400}}) {
        SCOPED_TRACE(c.model * 10000 + c.capacity);
        OptBestState s = Discount(c.model);
        s.OptCapacity = c.capacity;
        s.CapOptQty = c.optimum;
        const OptCostTable t = c.model == 8 ? FillCostTableModel8(s) : FillCostTableModel11(s, 80);
        ASSERT_GT(t.dataRows(), 2);
        for (int row = 2; row < t.rowCount; ++row) {
            const double q = number(t.cell(row, 1));
            const double peak = c.model == 8 ? q : q - number(t.cell(row, 2));
            EXPECT_LE(peak, c.capacity) << row;
        }
    }
}

// At a service level given the optimum has no row of its own: its quantity
// is listed as every other the store holds, also where it is the cheapest.
TEST_F(OptCostTables6to12, Model11AtALevelGivenListsEveryQuantityTheStoreHolds)
{
    OptModelOptions o;
    o.capacity = o.shortage = o.discount = true;
    const OptModelSetup setup = SetupOptModel(o, 0, QStringLiteral("€"));
    ASSERT_EQ(setup.model, 11);
    struct Case {
        double level;
        QStringList quantities;
        QString row800;  // its total
    };
    const Case cases[] = {
        {62.5, {"200", "400", "600", "800"}, Money("%17.2m", 9710)},
        {50, {"200", "400", "600", "800", "1000"}, Money("%17.2m", 9845)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        OptBestState s;
        s.OptModel = setup.model;
        std::array<QString, OptFieldCount> texts{"1000", "100", "500", "10",  "20", "",
                                                 "60",   "400", "9,5", "800", "9"};
        ASSERT_FALSE(CheckOptInputs(s, texts).has_value());
        EvaluateOptModel(s);
        EXPECT_EQ(s.CapOptQty, 800);
        ComputeOptimum(s);
        s.ServiceLevelGiven = true;
        s.CostGridOutput = false;
        const OptCostTable t = FillCostTableModel11(s, c.level);
        ASSERT_EQ(Column(t), c.quantities);
        EXPECT_EQ(t.cell(2 + int(c.quantities.indexOf("800")), 6), c.row800);
    }
}

TEST_F(OptCostTables6to12, DiscountRowsTakeThePriceOfTheirQuantity)
{
    OptBestState s = Discount(7);
    s.OptQty = 800;
    const OptCostTable t = FillCostTableModel7(s);
    // Step 200: 800 only as the optimum row 4.
    EXPECT_EQ(Column(t),
              (QStringList{"200,00", "400,00", "600,00", "800,00", "1.000,00", "1.200,00",
                           "1.400,00", "1.600,00", "1.800,00", "2.000,00", "2.200,00"}));
    // Row 2 at 400: 2,5 orders, 250 ordering, 400/2 * 20 % * 9,50 = 380 holding.
    EXPECT_EQ(t.cells.at(3).mid(2),
              (QStringList{"         2,50", Money("%16.2m", 250), Money("%16.2m", 380),
                           Money("%16.2m", 630), Money("%16.2m", 9500), Money("%16.2m", 10130)}));
    EXPECT_EQ(s.OptPointOrdering, 125);
    EXPECT_EQ(s.OptPointHolding, 720);
    EXPECT_EQ(s.OptimumCostSum, 845);
    EXPECT_EQ(s.OptimumTotalCost, 9845);
    // Samples from one step on, a twelfth apart; 800 is left out.
    EXPECT_DOUBLE_EQ(s.SampleOrdering[0], 500);
    EXPECT_DOUBLE_EQ(s.SampleHolding[0], 200);
    EXPECT_DOUBLE_EQ(s.SampleTotal[0], 10700);
}

TEST_F(OptCostTables6to12, OverflowStillComputesTheSamples)
{
    struct Case {
        int model;
        QString message;
    };
    const Case cases[] = {
        {7, kOptCostTableTooLarge},
        {8, QString::fromUtf8("Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm!\n"
                              "Beginnen Sie nochmal mit kleineren Eingabewerten !")},
    };
    for (const Case& c : cases) {
        OptBestState s = Discount(c.model);
        s.OptDemand = 1e12;
        s.OptQty = s.CapOptQty = 1000;
        s.OptCapacity = 1e6;
        s.SampleTotal.fill(-1);
        const OptCostTable t = c.model == 7 ? FillCostTableModel7(s) : FillCostTableModel8(s);
        EXPECT_EQ(t.message, c.message);
        EXPECT_EQ(t.dataRows(), 6);  // the first row after the optimum is the last
        EXPECT_DOUBLE_EQ(s.SampleTotal[0], 1e12 * 100 / 200 + 100 * 0.2 * 10 + 1e13);
        EXPECT_GT(s.SampleTotal[OptSampleCount - 1], 0);
    }
}

TEST_F(OptCostTables6to12, Model9WithOutsideStoreKeepsRowsAndChartBounds)
{
    OptBestState s = Discount(9);
    s.OptQty = 1000;  // above C = 500: the outside store
    s.OutOptQty = 800;
    const OptCostTable t = FillCostTableModel9(s);
    EXPECT_EQ(s.TableOptimumQty, 800);
    EXPECT_EQ(t.cell(0, 2), " LAGERHÖCHST ");
    EXPECT_EQ(t.colWidths.at(3), 110);
    EXPECT_EQ(s.TableStep, 200);
    EXPECT_EQ(Column(t, 3).mid(1, 4), (QStringList{"0,00", "100,00", "300,00", "500,00"}));
    // Row 1 at 200 in the own store at 2 per unit; row 5 at 1 000 at the price 9.
    EXPECT_DOUBLE_EQ(s.RowOwnStoreCost[1], 200);
    EXPECT_DOUBLE_EQ(s.RowOutsideStoreCost[1], 0);
    EXPECT_DOUBLE_EQ(s.RowOrderingCost[1], 500);
    EXPECT_DOUBLE_EQ(s.RowPurchaseCost[1], 10000);
    EXPECT_DOUBLE_EQ(s.RowPurchaseCost[5], 9000);
    EXPECT_DOUBLE_EQ(s.RowOutsideStoreCost[5], 500.0 * 500 / (2 * 1000) * 0.3 * 9);
    // The charts' bounds over the samples.
    EXPECT_EQ(s.CurveMaxSum, *std::max_element(s.SampleOrderHold.begin(), s.SampleOrderHold.end()));
    EXPECT_EQ(s.CurveMaxTotal, *std::max_element(s.SampleTotal.begin(), s.SampleTotal.end()));
    EXPECT_EQ(s.CurveMinPurchase, 9000);

    // Ordering costs falling over the whole range: the largest sum is the first.
    s.OptFixCost = 100000;
    s.CurveMaxSum = 0;
    FillCostTableModel9(s);
    EXPECT_DOUBLE_EQ(s.CurveMaxSum, s.SampleOrderHold[0]);
}

TEST_F(OptCostTables6to12, Model12AtThreeHundred)
{
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given);
        OptBestState s = Discount(12);
        s.OutOptQty = 300;
        s.OutOptMaxStock = 240;
        s.OutOptOrders = 3;
        s.OutOptMaxShortage = 33;
        s.OutAltHoldingCost[1] = 111;
        s.OutAltShortageCost[1] = 222;
        s.OutAltOrderingCost[1] = 300;
        s.OutOptPurchase = 10000;
        s.ServiceLevelGiven = given;
        const OptCostTable t = FillCostTableModel12(s, 80);
        EXPECT_EQ(s.TableStep, 60);
        EXPECT_EQ(Column(t), (QStringList{"60", "120", "180", "240", "300", "360", "420", "480",
                                          "540", "600"}));
        EXPECT_EQ(t.rowCount, 12);
        EXPECT_EQ(t.colWidths.at(3), 90);
        // Row 5: the optimum's own figures, or those of the level entered.
        EXPECT_EQ(t.cell(6, 2).trimmed(), given ? "60" : "33");
        EXPECT_EQ(t.cell(6, 4), Money("%17.2m", given ? 1000 * 100 / 300.0 : 300));
        EXPECT_EQ(t.cell(6, 5), Money("%17.2m", given ? 240.0 * 240 / 600 * 0.2 * 10 : 111));
        // The chart's optimum point comes from the optimum either way.
        EXPECT_EQ(s.OptimumCostSum, 300 + 111 + 222);
        EXPECT_EQ(s.OptimumTotalCost, 10000 + 633);
    }
}

TEST_F(OptCostTables6to12, Model10AtFullServiceHasNoShortage)
{
    OptBestState s = Discount(10);
    s.OptQty = 400;
    s.ServiceLevelGiven = true;
    const OptCostTable t = FillCostTableModel10(s, 100);
    ASSERT_EQ(t.colCount, 8);
    EXPECT_EQ(t.dataRows(), 11);
    for (int row = 2; row < 2 + t.dataRows(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(t.cell(row, 2).trimmed(), "0");
        EXPECT_EQ(t.cell(row, 3).trimmed(), "100,00");
        EXPECT_EQ(t.cell(row, 6), Money("%17.2m", 0));
    }
    EXPECT_TRUE(std::all_of(s.SampleBackorder.begin(), s.SampleBackorder.end(),
                            [](double v) { return v == 0; }));
}

TEST_F(OptCostTables6to12, ShortageDiscountOptimumAndThresholds)
{
    // Model 10 at 80 %: the optimum row uses the optimum's stock and sets
    // the level of the rows after it.
    OptBestState s = Discount(10);
    s.OptQty = 400;
    s.OptMaxStock = 300;
    s.OptMaxShortage = 100;
    OptCostTable t = FillCostTableModel10(s, 80);
    EXPECT_EQ(t.cell(0, 5), " LAGER  ");
    EXPECT_EQ(t.cell(6, 1).trimmed(), "400");
    EXPECT_EQ(t.cell(6, 3).trimmed(), "75,00");
    EXPECT_EQ(t.cell(7, 2).trimmed(), "120");  // 25 % of 480
    EXPECT_DOUBLE_EQ(s.OptPointShortHolding, 300.0 * 300 / 800 * 0.2 * 9.5);
    EXPECT_DOUBLE_EQ(s.OptPointShortage, 100.0 * 100 / 800 * 0.6 * 9.5);
    EXPECT_DOUBLE_EQ(s.CurveMaxSum,
                     *std::max_element(s.SampleCostSum.begin(), s.SampleCostSum.end()));
    // Ordering exactly 400 at 9,50 and 80 %: stock 320, shortage 80.
    EXPECT_DOUBLE_EQ(s.MinQtyShortagePart[1], 45.6);
    EXPECT_DOUBLE_EQ(s.MinQtyHoldingPart[1], 243.2);
    EXPECT_DOUBLE_EQ(s.MinQtyCostAtService[1], 538.8);

    // Model 12 with C = 200: 120 of the 320 in the outside store.
    s = Discount(12);
    s.OptCapacity = 200;
    s.OutOptQty = 400;
    s.OutOptMaxStock = 320;
    FillCostTableModel12(s, 80);
    EXPECT_DOUBLE_EQ(s.MinQtyHoldingPart[1], 51.3 + 114 + 95);

    // Model 11 in totals: seven columns, bounds of the lower chart.
    s = Discount(11);
    s.CapOptQty = 400;
    s.CostGridOutput = false;
    t = FillCostTableModel11(s, 80);
    EXPECT_EQ(t.colCount, 7);
    EXPECT_EQ(t.cell(0, 4), " SUMME  LAGER ");
    EXPECT_EQ(s.CurveMinPurchase, 9000);
    EXPECT_EQ(s.CurveMaxTotal, *std::max_element(s.SampleTotal.begin(), s.SampleTotal.end()));
}

}  // namespace
