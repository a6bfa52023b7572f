// Cost tables of the order-quantity models 1 to 5: rows around the
// optimum, step rules, overflow, capacity cases and the chart samples.
#include "procurement/U_OptBest_CostTables.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

// Seven entry texts, copied in this order into the first seven input fields by Computed; members
// left out of a brace list stay empty, so a case with five texts leaves the last two fields blank.
struct CostTablesInputs {
    QString M{}, F{}, C{}, p{}, rE{}, rF{}, rV{};
};

// Every expectation is written in the German number format that SetUp installs: comma decimals and
// point thousands, as in "120.489,90 €".
class OptCostTables : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Maps models 1 to 5 onto the options through rest = (model - 1) % 3: model 1 gives rest 0 and
    // no option, 2 gives capacity, 3 capacity and outside store, 4 rest 0 with shortage, 5 rest 1
    // with shortage and capacity.
    static OptBestState Computed(int model, const CostTablesInputs& in)
    {
        OptModelOptions o;
        const int rest = (model - 1) % 3;
        o.shortage = model >= 4;
        o.capacity = rest >= 1;
        o.outside = rest == 2;
        OptBestState s;
        const OptModelSetup setup = SetupOptModel(o, 0, QStringLiteral("€"));
        s.OptModel = setup.model;
        s.OutsideStoreOn = setup.outsideStoreOn;
        // Only seven texts are given; the remaining OptFieldCount entries stay empty QStrings.
        std::array<QString, OptFieldCount> texts{in.M, in.F, in.C, in.p, in.rE, in.rF, in.rV};
        const auto error = CheckOptInputs(s, texts);
        // A refusal is recorded but not fatal, so the state is still returned and evaluated; the
        // refusal message is printed beside the failure.
        EXPECT_FALSE(error.has_value()) << (error ? error->message.toStdString() : "");
        // The tables read figures the evaluation sets, such as TableStartValue, TableStep and the
        // optimum's quantities, so this call must come before any ShowCostTable call.
        EvaluateOptModel(s);
        return s;
    }

    // Column 1 of every data row, trimmed.
    static QStringList Quantities(const OptCostTable& t)
    {
        // Grid rows 0 and 1 are the titles; a data row whose first cell is empty is a spare row
        // and is skipped.
        QStringList r;
        for (int row = 2; row < t.rowCount; ++row)
            if (!t.cell(row, 0).isEmpty())
                r << t.cell(row, 1).trimmed();
        return r;
    }
};

TEST_F(OptCostTables, RowsAroundTheOptimumOfModels1And2)
{
    struct Case {
        int model;
        CostTablesInputs in;
        QStringList quantities;
        int optimumRow;
    };
    const Case cases[] = {
        // q* = 489,9: step 80, the optimum as row 7.
        {1,
         {"12000", "10", "", "10", "10"},
         {"80", "160", "240", "320", "400", "480", "490", "560", "640", "720", "800"},
         7},
        // q* = 400 lands on a step: its row is not repeated.
        {1,
         {"8000", "10", "", "10", "10"},
         {"80", "160", "240", "320", "400", "480", "560", "640", "720", "800", "880"},
         5},
        // Capacity 300 binds: step 30, nothing after the optimum.
        {2,
         {"12000", "10", "300", "10", "10"},
         {"30", "60", "90", "120", "150", "180", "210", "240", "270", "300"},
         10},
        // q* = 2: a step of one unit, never rows of quantity 0.
        {1,
         {"2", "1", "", "10", "10"},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantities.join(' ').toStdString());
        OptBestState s = Computed(c.model, c.in);
        // In every case rowCount stays 13, two title rows and eleven data rows, even where only
        // ten quantities are listed: the spare row has an empty number cell. With C = 300 the ten
        // rows run 30 apart and end at the capacity.
        const OptCostTable t = ShowCostTableModels1To3(s);
        EXPECT_EQ(Quantities(t), c.quantities);
        EXPECT_EQ(t.rowCount, 13);
        // Data row k sits on grid row k + 1, and its number in column 0 is padded to two
        // characters.
        EXPECT_EQ(t.cell(c.optimumRow + 1, 0), QString::number(c.optimumRow).rightJustified(2));
        EXPECT_TRUE(t.message.isEmpty());
    }
}

TEST_F(OptCostTables, Model1RowTextsAndTitles)
{
    // M 12 000, F 10, p 10 and a 10 % rate give q* = sqrt(2 · 12 000 · 10 / 1) = 489,9, n = 24,49
    // orders, ordering 244,95 and holding 489,9 / 2 = 244,95; with the purchase of 120 000 the
    // total is 120.489,90 €, all on grid row 8 (data row 7).
    OptBestState s = Computed(1, {"12000", "10", "", "10", "10"});
    const OptCostTable t = ShowCostTableModels1To3(s);
    EXPECT_EQ(t.cell(0, 1), QStringLiteral("BESTELLMENGE"));
    EXPECT_EQ(t.cell(1, 1), QStringLiteral("   (STÜCK)"));
    EXPECT_EQ(t.colWidths.at(0), 40);
    EXPECT_EQ(t.colWidths.at(2), 110);
    // The optimum row: n = 24,49, ordering and holding cost 244,95 each.
    EXPECT_EQ(t.cell(8, 1), QStringLiteral("       490"));
    EXPECT_EQ(t.cell(8, 2), QStringLiteral("     24,49"));
    EXPECT_EQ(t.cell(8, 3).trimmed(), QStringLiteral("244,95 €"));
    EXPECT_EQ(t.cell(8, 5).trimmed(), QStringLiteral("489,90 €"));
    EXPECT_EQ(t.cell(8, 7).trimmed(), QStringLiteral("120.489,90 €"));
}

TEST_F(OptCostTables, RowsBeyondTheVisibleGridMakeItGrow)
{
    // C = 19 binds: step 1, eleven rows below and the optimum as row 12.
    OptBestState s = Computed(2, {"12000", "10", "19", "10", "10"});
    // Twelve data rows plus the two title rows make 14 grid rows, one more than the 13 of the
    // cases above; the last one holds the capacity 19.
    const OptCostTable t = ShowCostTableModels1To3(s);
    EXPECT_EQ(t.rowCount, 14);
    EXPECT_EQ(t.dataRows(), 12);
    EXPECT_EQ(t.cell(13, 1).trimmed(), QStringLiteral("19"));
}

TEST_F(OptCostTables, Model3WithOutsideStore)
{
    // C = 200 below q* = 489,9: the outside store takes the rest.
    OptBestState s = Computed(3, {"12000", "10", "200", "10", "10", "20"});
    // Only with the capacity below the unconstrained optimum does the outside-store solution
    // OutQty become the table's optimum.
    ASSERT_LT(s.OptCapacity, s.EoqQty);
    const OptCostTable t = ShowCostTableModels1To3(s);
    EXPECT_TRUE(t.detailButton);
    EXPECT_EQ(t.cell(0, 2), QStringLiteral(" LAGERHÖCHST"));
    EXPECT_EQ(s.TableOptimumQty, s.OutQty);
    const double step = s.TableStep;
    EXPECT_EQ(step, OptCostTableLeadingDigitStep(std::trunc(s.OutQty) / 5));
    // The optimum row follows the rows below it, with C in the own store.
    int optimumRow = 0;
    for (int row = 2; row < t.rowCount; ++row)
        if (t.cell(row, 1).trimmed() == QString::number(qRound(s.OutQty)))
            optimumRow = row;
    ASSERT_GT(optimumRow, 0);
    EXPECT_EQ(t.cell(optimumRow, 2).trimmed(), QStringLiteral("200"));
    // Grid row r is costed in entry r - 1 of the Row arrays, so data row 1 at grid row 2 is index
    // 1.
    EXPECT_DOUBLE_EQ(s.OutsideOptimumCost, s.RowOrderingCost[optimumRow - 1] +
                                               s.RowOwnStoreCost[optimumRow - 1] +
                                               s.RowOutsideStoreCost[optimumRow - 1]);
    // The samples hold own-store costs at s + (k - 1) s / 12.
    const double x = step + 12 * step / 12;
    EXPECT_DOUBLE_EQ(s.SampleHolding[12], x / 2 * s.OptHoldCost);
    EXPECT_DOUBLE_EQ(s.SampleOrdering[12], s.OptDemand / x * s.OptFixCost);
}

TEST_F(OptCostTables, OverflowStopsTheTableButNotTheSamples)
{
    // Inputs of this size overflow the table; filling SampleTotal with -1 beforehand shows the
    // samples are still written up to the last one after the table stops.
    OptBestState s = Computed(3, {"10000000000000000", "1000", "10000000000", "10", "10", "20"});
    s.SampleTotal.fill(-1);
    const OptCostTable t = ShowCostTableModels1To3(s);
    EXPECT_EQ(t.message, kOptCostTableTooLarge);
    EXPECT_GT(s.SampleTotal[OptSampleCount - 1], 0);
}

TEST_F(OptCostTables, Model4Views)
{
    OptBestState s = Computed(4, {"12000", "10", "", "10", "10", "", "30"});
    // With CostGridOutput on the table lists the cost parts in 8 columns; with it off only totals
    // in 6 columns.
    s.CostGridOutput = true;
    const OptCostTable parts = ShowCostTableModel4(s, s.TableStartValue);
    EXPECT_EQ(parts.colCount, 8);
    EXPECT_EQ(parts.cell(0, 5), QStringLiteral(" LAGER  "));
    const QStringList q = Quantities(parts);
    EXPECT_TRUE(q.contains(QString::number(qRound(s.EoqQty))));
    EXPECT_GT(s.OptimumCostSum, 0);
    EXPECT_GT(s.SampleCostSum[0], s.SampleOrdering[0]);

    // An entered service level: no optimum row, the level on every row.
    s.CostGridOutput = false;
    s.ServiceLevelGiven = true;
    // With ServiceLevelGiven each row is costed at the level passed here (90), printed as "90,00"
    // in column 2, and no extra row is added for the optimum.
    const OptCostTable totals = ShowCostTableModel4(s, 90);
    EXPECT_EQ(totals.colCount, 6);
    EXPECT_FALSE(Quantities(totals).contains(QString::number(qRound(s.EoqQty))));
    for (int row = 2; row < totals.rowCount; ++row)
        EXPECT_EQ(totals.cell(row, 2).trimmed(), QStringLiteral("90,00"));
    EXPECT_GT(s.SampleTotal[0], s.OptPurchaseCost);
}

// The optimum's level 75 % is worked out from roots: the rows after it are
// costed at 75 %, so 175 short of 700 cost 175² / 1 400 · 3 = 65,625 → 65,63.
TEST_F(OptCostTables, Model4RowsAfterTheOptimumTakeItsExactLevel)
{
    // F 50,5 with holding cost 1 and backorder cost 3 per unit. Row 11 at 700 with 175 short keeps
    // 525 in stock: ordering 1 000 / 700 · 50,5 = 72,14, holding 525² / 1 400 = 196,875, shortage
    // 65,625, summing to 334,64 in column 7.
    OptBestState s = Computed(4, {"1000", "50,5", "", "10", "10", "", "30"});
    s.CostGridOutput = true;
    const OptCostTable t = ShowCostTableModel4(s, s.TableStartValue);
    ASSERT_GE(t.dataRows(), 11);
    EXPECT_EQ(t.cell(12, 1).trimmed(), "700");
    EXPECT_EQ(t.cell(12, 2).trimmed(), "175");
    EXPECT_EQ(t.cell(12, 3).trimmed(), "75,00");
    EXPECT_EQ(t.cell(12, 6).trimmed(), QStringLiteral("65,63 €"));
    EXPECT_EQ(t.cell(12, 7).trimmed(), rtl::Format("%.2m", {72.142857142857 + 196.875 + 65.625}));
}

TEST_F(OptCostTables, Model5EndsWithTheOptimumWhenTheCapacityBinds)
{
    OptBestState s = Computed(5, {"12000", "10", "100", "10", "10", "", "30"});
    // Stock equal to the capacity shows the capacity binds, so the table has to end on the optimum
    // CapQty.
    ASSERT_EQ(s.CapStock, s.OptCapacity);
    s.CostGridOutput = true;
    const OptCostTable t = ShowCostTableModel5(s, s.TableStartValue);
    EXPECT_EQ(t.cell(0, 5), QStringLiteral(" LAGER-  "));
    EXPECT_EQ(t.cell(t.rowCount - 1, 1).trimmed(), QString::number(qRound(s.CapQty)));
    // No spare row: every grid row after the titles holds data.
    EXPECT_EQ(t.rowCount, t.dataRows() + 2);
}

TEST_F(OptCostTables, SumBetweenTheBoundsShownByModel4RefusedByModel5)
{
    // Each cost part below 10^9, their sum above it from the optimum on.
    const CostTablesInputs in{"15000000000000", "1000", "10000000000000", "1000", "10", "", "30"};
    // Models 4 and 5 get the same inputs; only model 5 stops early with the too-large message, so
    // it lists fewer rows.
    OptBestState four = Computed(4, in);
    four.CostGridOutput = true;
    const OptCostTable t4 = ShowCostTableModel4(four, four.TableStartValue);
    OptBestState five = Computed(5, in);
    five.CostGridOutput = true;
    const OptCostTable t5 = ShowCostTableModel5(five, five.TableStartValue);
    EXPECT_LT(t5.dataRows(), t4.dataRows());
    EXPECT_EQ(t5.message, kOptCostTableTooLarge);
}

TEST_F(OptCostTables, LeadingDigitStep)
{
    // The raw value keeps one significant digit, rounded half to even (15 → 20, 25 → 20), and
    // never drops below 1, so 0,4 and 0 both give a step of 1.
    const std::pair<double, double> cases[] = {{97.8, 100}, {246.8, 200}, {15, 20}, {25, 20},
                                               {3.4, 3},    {0.4, 1},     {0, 1}};
    for (const auto& [raw, step] : cases)
        EXPECT_EQ(OptCostTableLeadingDigitStep(raw), step) << raw;
}

}  // namespace
