// Normal costing: deviations per centre and for the scheme, their labels,
// the rate reading and both tables.
#include "costs/U_Bab.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class BabNormalTest : public ::testing::Test {
protected:
    // German formats make the cell texts below use decimal commas and dot separators.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Ist rates 10, 50, 24, 32; HEKO des Umsatzes 1250, Selbstkosten 1980.
    static CostCentreSheet Sheet(std::int32_t stockChange = 500)
    {
        // One overhead kind whose amounts 100/200/300/400 sum to its total, so they stand as
        // entered; HEKO des Umsatzes is 1000 + 100 + 400 + 200 + 50 − stockChange.
        CostCentreSheet s;
        s.OverheadKindCount = 1;
        s.Kinds[0] = {QStringLiteral("Hilfslöhne"), 1000, 100, 200, 300, 400};
        s.FM = 1000;
        s.FL = 400;
        s.SekFt = 50;
        s.SekVt = 30;
        s.StockChange = stockChange;
        ComputeCostCentreSheet(s);
        return s;
    }

    static NormalCostingResults Rates(double m, double f, double vw, double vt)
    {
        NormalCostingResults n;
        n.NormalMGKZ = m;
        n.NormalFGKZ = f;
        n.NormalVwGKZ = vw;
        n.NormalVtGKZ = vt;
        return n;
    }

    static QString Cell(const KostenGridTable& t, int row, int col)
    {
        // value() yields an empty string for a missing row or column, so a short table gives ""
        // instead of failing; trimmed() removes the padding.
        return t.rows.value(row).value(col).trimmed();
    }
};

TEST_F(BabNormalTest, DeviationsLandInTheirRowsWithTheirSign)
{
    const CostCentreSheet s = Sheet();
    NormalCostingResults n = Rates(12, 40, 24, 32);
    // Normal overheads apply the normal rates to the same bases: MGK 12 % of 1000 = 120, FGK 40 %
    // of 400 = 160, HEKO des Umsatzes 1000 + 120 + 400 + 160 + 50 − 500 = 1230; adding 24 % and 32
    // % of it and SekVt 30 gives 1948,8.
    ComputeNormalCosts(s, n);
    EXPECT_DOUBLE_EQ(n.NormalMGK, 120);
    EXPECT_DOUBLE_EQ(n.NormalHekoSales, 1230);
    EXPECT_DOUBLE_EQ(n.NormalCostPrice, 1948.8);
    // Deviations are normal minus actual: 120 − 100 = 20 over, 160 − 200 = −40 under, and VwGK
    // −4,8 plus VtGK −6,4 bring the overheads to −31,2, the same as 1948,8 − 1980.
    EXPECT_DOUBLE_EQ(n.DevMGK, 20);
    EXPECT_DOUBLE_EQ(n.DevFGK, -40);
    EXPECT_NEAR(n.DevOverheads, -31.2, 1e-9);
    EXPECT_NEAR(n.DevCostPrice, -31.2, 1e-9);
    EXPECT_NEAR(n.UnderAbsorption, -31.2, 1e-9);
    EXPECT_DOUBLE_EQ(n.OverAbsorption, 0);

    // A deviation of -31,20 carries cents: both tables show cents.
    const KostenGridTable bab = ShowNormalCostSheet(s, n, QStringLiteral("(EUR)"));
    // In the sheet row 13 takes positive deviations and row 14 negative ones; each cell is filled
    // in one of the two and left " " in the other.
    ASSERT_EQ(bab.rowCount(), 15);
    EXPECT_EQ(bab.rows[13][0], QString::fromUtf8(" Überdeckung   (+)"));
    EXPECT_EQ(Cell(bab, 13, 2), "20,00");  // Material over
    EXPECT_EQ(bab.rows[14][2], " ");
    EXPECT_EQ(bab.rows[13][3], " ");  // Fertigung under
    EXPECT_EQ(Cell(bab, 14, 3), "-40,00");
    EXPECT_EQ(Cell(bab, 14, 1), "-31,20");
    EXPECT_EQ(Cell(bab, 8, 4), "1.230,00");
    EXPECT_EQ(Cell(bab, 10, 2), "12,00 %");
    EXPECT_EQ(bab.rows[2][5], "    (EUR)");

    // In the total calculation column 5 holds the deviations; the direct costs FM and FL deviate
    // by 0,00.
    const KostenGridTable total = ShowTotalCalculation(s, n);
    ASSERT_EQ(total.rowCount(), 16);
    EXPECT_EQ(Cell(total, 2, 5), "0,00");  // Fertigungsmaterial
    EXPECT_EQ(Cell(total, 4, 5), "0,00");  // Fertigungslöhne
    EXPECT_EQ(total.rows[6][5], " ");
    EXPECT_EQ(Cell(total, 3, 5), "20,00");
    EXPECT_EQ(Cell(total, 14, 3), "1.948,80");
    EXPECT_EQ(total.rows[15][0], " KOSTENUNTERDECKUNG  (-)");
    EXPECT_EQ(Cell(total, 15, 5), "-31,20");

    // ShowTotalCalculation recomputes the deviations into n, which the next lines read without a
    // call to ComputeNormalCosts.
    n.NormalMGKZ = 20;
    ShowTotalCalculation(s, n);
    EXPECT_NEAR(n.DevCostPrice, 80 * 1.56 - 31.2, 1e-9);  // 80 more material, 56 % on top
    EXPECT_DOUBLE_EQ(n.OverAbsorption, n.DevCostPrice);
    EXPECT_EQ(ShowTotalCalculation(s, n).rows[15][0], QString::fromUtf8(" KOSTENÜBERDECKUNG  (+)"));
}

// Equal rates, even with rounding noise from rates that do not end, count
// as Überdeckung of 0 everywhere.
TEST_F(BabNormalTest, EqualRatesGiveZeroWithOneLabel)
{
    // Stock changes 503 and −497 make HEKO des Umsatzes 1247 and 2247, so the Ist rates for
    // Verwaltung and Vertrieb do not end and the recomputed amounts may differ in the last bits.
    for (std::int32_t change : {500, 503, -497}) {
        SCOPED_TRACE(change);
        const CostCentreSheet s = Sheet(change);
        NormalCostingResults n = Rates(s.IstMGKZ, s.IstFGKZ, s.IstVwGKZ, s.IstVtGKZ);
        const KostenGridTable total = ShowTotalCalculation(s, n);
        for (double dev : {n.DevMGK, n.DevFGK, n.DevVwGK, n.DevVtGK, n.DevOverheads,
                           n.DevHekoProduction, n.DevHekoSales, n.DevCostPrice}) {
            EXPECT_EQ(dev, 0);
            // signbit rules out −0,0 as well as any tiny negative remainder.
            EXPECT_FALSE(std::signbit(dev));
        }
        EXPECT_EQ(total.rows[15][0], QString::fromUtf8(" KOSTENÜBERDECKUNG  (+)"));
        // No figure carries cents here, so the zero shows as "0" without decimals.
        EXPECT_EQ(Cell(total, 15, 5), "0");
        const KostenGridTable bab = ShowNormalCostSheet(s, n, QStringLiteral("(EUR)"));
        for (int col = 1; col <= 5; ++col) {
            EXPECT_EQ(Cell(bab, 13, col), "0") << col;
            EXPECT_EQ(bab.rows[14][col], " ") << col;
        }
    }
}

// A deviation of half a cent is decided once, on the typed figures: -0,005
// is an Unterdeckung of 0,01, +0,005 an Überdeckung of 0,01, -0,004 none.
// The sheet and the Gesamtkalkulation (which the page prints) agree.
TEST_F(BabNormalTest, HalfCentDeviationsAreRoundedOnceAndLabelledByTheirSign)
{
    struct Case {
        double material;  // the centre's share of a kind of 2000 + material
        int row;          // 13 Überdeckung, 14 Unterdeckung
        const char* deviation;
    };
    // With -0,004 no figure shows a cent: the sheet reads in whole euros.
    const Case cases[] = {{1000.005, 14, "-0,01"}, {999.995, 13, "0,01"}, {1000.004, 13, "0"}};
    // Each kind's centre amounts sum to its total (material + 1500 + 300 + 200 = 2000 + material),
    // so they stand as typed; normal MGK is 10 % of 10000 = 1000, giving the deviations −0,005,
    // +0,005 and −0,004.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        CostCentreSheet s;
        s.OverheadKindCount = 1;
        s.Kinds[0] = {QStringLiteral("Hilfsstoffe"), 2000 + c.material, c.material, 1500, 300, 200};
        s.FM = 10000;
        s.FL = 5000;
        ComputeCostCentreSheet(s);
        NormalCostingResults n = Rates(10, 30, 2, 1);
        ComputeNormalCosts(s, n);
        const KostenGridTable bab = ShowNormalCostSheet(s, n, QStringLiteral("(EUR)"));
        EXPECT_EQ(Cell(bab, c.row, 2), c.deviation);
        // 27 − row is the other deviation row (13 and 14 swap), which must stay blank.
        EXPECT_EQ(bab.rows[27 - c.row][2], " ");
        const KostenGridTable total = ShowTotalCalculation(s, n);
        // FGK 30 % of 5000 equals the 1500 charged, so the material deviation passes unchanged
        // into both HEKO rows.
        EXPECT_EQ(Cell(total, 3, 5), c.deviation);   // Materialgemeinkosten
        EXPECT_EQ(Cell(total, 7, 5), c.deviation);   // HEKO der Produktion
        EXPECT_EQ(Cell(total, 10, 5), c.deviation);  // HEKO des Umsatzes
    }

    // Hilfsstoffe 3000,005 / 1000,005 / 1500 / 300 / 200: the sheet's
    // Material 1.000,01 beside 1.000,00 charged is an Unterdeckung.
    CostCentreSheet s;
    s.OverheadKindCount = 1;
    s.Kinds[0] = {QStringLiteral("Hilfsstoffe"), 3000.005, 1000.005, 1500, 300, 200};
    s.FM = 10000;
    s.FL = 5000;
    ComputeCostCentreSheet(s);
    NormalCostingResults n = Rates(10, 30, 2, 1);
    KostenGridTable total = ShowTotalCalculation(s, n);
    // Normal cost price: HEKO 17500 plus 2 % and 1 % gives 18025; the actual one is 18000,005, a
    // deviation of 24,995 that rounds once to 25,00.
    EXPECT_EQ(Cell(total, 14, 5), "25,00");  // SEKO: 18025 - 18000,005
    EXPECT_EQ(Cell(total, 15, 5), "25,00");
    EXPECT_EQ(total.rows[15][0], QString::fromUtf8(" KOSTENÜBERDECKUNG  (+)"));
    KostenGridTable bab = ShowNormalCostSheet(s, n, QStringLiteral("(EUR)"));
    EXPECT_EQ(Cell(bab, 3, 2), "1.000,01");
    EXPECT_EQ(Cell(bab, 12, 2), "1.000,00");
    EXPECT_EQ(Cell(bab, 14, 2), "-0,01");
    EXPECT_EQ(Cell(bab, 13, 1), "25,00");

    // With Gehaelter 4000 / 500 / 1500 / 1500 / 500 at 14 / 62,5 / 9 / 4:
    // Material -100,005, HEKO 24,995, SEKO 63,245.
    s.OverheadKindCount = 2;
    s.Kinds[1] = {QStringLiteral("Gehaelter"), 4000, 500, 1500, 1500, 500};
    ComputeCostCentreSheet(s);
    // Material 1500,005 against 14 % of 10000 = 1400; FGK 3000 against 62,5 % of 5000 = 3125;
    // normal cost price 19525 + 1757,25 + 781 = 22063,25 against 22000,005.
    n = Rates(14, 62.5, 9, 4);
    total = ShowTotalCalculation(s, n);
    EXPECT_EQ(Cell(total, 3, 5), "-100,01");
    EXPECT_EQ(Cell(total, 7, 5), "25,00");
    EXPECT_EQ(Cell(total, 10, 5), "25,00");
    EXPECT_EQ(Cell(total, 14, 5), "63,25");
    EXPECT_EQ(Cell(total, 15, 5), "63,25");
    bab = ShowNormalCostSheet(s, n, QStringLiteral("(EUR)"));
    EXPECT_EQ(Cell(bab, 14, 2), "-100,01");
    EXPECT_EQ(Cell(bab, 13, 1), "63,25");
}

TEST_F(BabNormalTest, RatesAreTakenOnlyWhenAllConvert)
{
    CostCentreSheet s = Sheet();
    NormalCostingResults n = Rates(1, 2, 3, 4);
    // The eight strings are the four Ist rates followed by the four normal rates; the "x" at index
    // 6 must make the whole read fail before any value is stored.
    const QStringList bad = {"11", "51", "25", "33", "12", "40", "x", "32"};
    EXPECT_FALSE(ReadNormalRates(s, n, bad));
    EXPECT_DOUBLE_EQ(s.IstMGKZ, 10);
    EXPECT_DOUBLE_EQ(n.NormalMGKZ, 1);

    // A changed Ist rate is shown but changes no amount.
    NormalCostingResults before = Rates(12, 40, 24, 32);
    const KostenGridTable old = ShowTotalCalculation(s, before);
    const QStringList good = {"11", "50", "24", "32", "12", "40", "24", "32"};
    ASSERT_TRUE(ReadNormalRates(s, n, good));
    EXPECT_DOUBLE_EQ(s.IstMGKZ, 11);
    EXPECT_DOUBLE_EQ(n.NormalVtGKZ, 32);
    const KostenGridTable now = ShowTotalCalculation(s, n);
    EXPECT_EQ(Cell(now, 3, 2), "11,00 %");
    // Rows 2 to 15 in the amount columns 1, 3 and 5 must match the table computed before the Ist
    // rate changed.
    for (int row = 2; row < 16; ++row)
        for (int col : {1, 3, 5})
            EXPECT_EQ(now.rows[row][col], old.rows[row][col]) << row << " " << col;
}

}  // namespace
