// Static investment appraisal and the surpluses derived from it.
#include "finance/U_InvStat.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class InvStat : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Alternatives with sum, and per year output, total cost and revenue.
    static InvestData data(int years, int entryRows)
    {
        InvestData d;
        d.AlternativeCount = 2;
        d.InvYears = years;
        d.InvEntryRows = entryRows;
        d.PaymentsVary = entryRows > 1 ? 1 : 0;
        return d;
    }
    static void year(InvestData& d, int i, int j, qint32 output, double cost, double revenue)
    {
        d.InvOutput[i][j] = output;
        d.InvTotalCost[i][j] = cost;
        d.InvRevenue[i][j] = revenue;
    }
};

// A table of whole euros stays whole; one cost or profit with cents and the
// whole table shows cents: a profit of 0,20 never reads 0, and a loss of
// cents never reads as no profit.
TEST_F(InvStat, CentsShowWhereAFigureCarriesThem)
{
    InvestData d = data(1, 1);
    d.AlternativeCount = 1;
    d.InvestSum = {0, 1000, 0, 0};
    year(d, 1, 1, 10, 20.4, 20.6);
    ComputeStaticResults(d);
    InvGridTable t = StaticTable(d, QStringLiteral("€"));
    EXPECT_EQ(t.rows[3][1].trimmed(), "20,40");
    EXPECT_EQ(t.rows[3][2].trimmed(), "0,20");
    EXPECT_EQ(t.rows[4][1].trimmed(), "20,40");  // mittlere KOSTEN
    EXPECT_EQ(t.rows[6][2].trimmed(), "0,20");   // mittlerer GEWINN
    EXPECT_EQ(t.rows.last()[2].trimmed(), "0,04 %");

    year(d, 1, 1, 10, 20, 30);
    ComputeStaticResults(d);
    t = StaticTable(d, QStringLiteral("€"));
    EXPECT_EQ(t.rows[3][1].trimmed(), "20");
    EXPECT_EQ(t.rows[3][2].trimmed(), "10");
}

// A result whose exact value is a half cent rounds as that value does, not
// as the noise of the subtraction: 3 × 3 - (1 + 3 × 2,675) is -0,025.
TEST_F(InvStat, AHalfCentIsDecidedOnTheTypedFigures)
{
    InvestData d = data(1, 1);
    d.AlternativeCount = 1;
    d.CurrentAlternative = 1;
    InvEntryTexts t;
    t.sum = QStringLiteral("100");
    t.cells = {{}, {}, {"", "3", "1", "2,675", "3", "", ""}};
    ASSERT_FALSE(StoreStaticEntry(d, t, InvStaticKind::UnitFigures, InvStaticScreen::Static));
    ComputeStaticResults(d);
    const InvGridTable table = StaticTable(d, QStringLiteral("€"));
    EXPECT_EQ(table.rows[3][1].trimmed(), "9,03");   // Kosten
    EXPECT_EQ(table.rows[3][2].trimmed(), "-0,03");  // Gewinn
    EXPECT_EQ(table.rows[6][2].trimmed(), "-0,03");  // mittlerer GEWINN
}

TEST_F(InvStat, ResultsAndTable)
{
    InvestData d = data(2, 2);
    d.InvestSum = {0, 100000, 0, 0};
    year(d, 1, 1, 100, 40000, 50000);
    year(d, 1, 2, 100, 40000, 50000);
    year(d, 2, 1, 50, 30000, 0);  // no revenue: no profit, not a loss
    year(d, 2, 2, 50, 30000, 0);
    ComputeStaticResults(d);
    EXPECT_DOUBLE_EQ(d.MeanProfit[1], 10000);
    EXPECT_DOUBLE_EQ(d.Profitability[1], 20);
    EXPECT_DOUBLE_EQ(d.InvProfit[2][1], 0);
    EXPECT_DOUBLE_EQ(d.Profitability[2], 0);  // no sum
    EXPECT_DOUBLE_EQ(d.UnitCost[1], 400);
    EXPECT_EQ(d.UnitFiguresValid, 1);

    const InvGridTable t = StaticTable(d, QStringLiteral("€"));
    EXPECT_EQ(t.colCount, 5);
    EXPECT_EQ(t.rows[2][1], QStringLiteral(" Kosten (€)"));
    EXPECT_EQ(t.rows[3][0], QStringLiteral("             1"));
    EXPECT_EQ(t.rows[3][2], QStringLiteral("        10.000"));
    QStringList labels;
    for (const QStringList& row : t.rows.mid(5))
        labels.append(row[0]);
    EXPECT_EQ(labels, (QStringList{"mittlere KOSTEN", "Kosten/Stück ", "mittlerer GEWINN ",
                                   "Gewinn/Stück ", "RENTABILITÄT"}));
    EXPECT_EQ(t.rows.last()[2], QStringLiteral("         20,00 %"));
}

TEST_F(InvStat, RowsLeftOutWithoutOutputOrProfit)
{
    InvestData d = data(5, 1);  // constant: one year listed
    d.InvestSum = {0, 100000, 100000, 0};
    year(d, 1, 1, 0, 40000, 0);
    year(d, 2, 1, 10, 30000, 0);
    ComputeStaticResults(d);
    EXPECT_EQ(d.UnitFiguresValid, 0);
    EXPECT_DOUBLE_EQ(d.MeanCost[1], 40000);
    const InvGridTable t = StaticTable(d, QStringLiteral("€"));
    ASSERT_EQ(t.rowCount(), 5);
    EXPECT_EQ(t.rows[4][0], QStringLiteral("mittlere KOSTEN"));
}

TEST_F(InvStat, SurplusIsRevenueLessTheCashCost)
{
    InvestData d = data(5, 5);
    d.AlternativeCount = 1;
    d.CalcRate = 8;
    d.InvestSum[1] = 100000;  // depreciation 20 000, imputed interest 4 000
    year(d, 1, 1, 0, 50000, 60000);
    year(d, 1, 2, 0, 20000, 30000);  // covered by depreciation and interest
    year(d, 1, 3, 0, 24000.4, 0);
    SurplusFromStaticData(d);
    EXPECT_EQ(d.InvSurplus[1][1], 34000);
    EXPECT_EQ(d.InvSurplus[1][2], 30000);
    EXPECT_EQ(d.InvSurplus[1][3], 0);

    d.PaymentsVary = 0;
    EXPECT_TRUE(SurplusFromStaticData(d));
    EXPECT_EQ(d.InvSurplus[1][5], 34000);

    // A surplus beyond the whole numbers held is refused, not wrapped.
    year(d, 1, 1, 0, 50000, 3e9);
    EXPECT_FALSE(SurplusFromStaticData(d));
    EXPECT_EQ(d.InvSurplus[1][1], 0);
    EXPECT_EQ(d.InvSurplus[1][5], 0);
}

}  // namespace
