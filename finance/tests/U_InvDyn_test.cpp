// Dynamic investment appraisal: the methods, the tax pass and the tables.
#include "finance/U_InvDyn.h"
#include "finance/tests/InvTestData.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

// Fixture for the dynamic appraisal: every test gets German number formats, and static helpers
// fill an InvestData the way the entry leaves it. Alternatives and years count from 1, and index 0
// stays unused.
class InvDyn : public ::testing::Test {
protected:
    // German settings give the decimal comma and thousands dots that every expected string below
    // relies on, such as "15,24 %" and "30.000 €".
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Entered surpluses of alternative alt as the entry leaves them.
    static void enter(InvestData& d, int alt, qint32 sum, std::initializer_list<qint32> surpluses,
                      qint32 residual = 0)
    {
        // Only the slot of alternative alt is written, so calling enter for another alternative
        // leaves the others as they were.
        d.InvestSum[alt] = sum;
        d.ResidualValue[alt] = residual;
        // Years start at 1. With an empty list only the sum and the residual value change, and the
        // years keep what they held.
        int j = 1;
        for (qint32 s : surpluses) {
            // The same figure goes into the entered, working and gross surplus arrays, so any of
            // them that an evaluation reads starts out equal.
            d.EnteredSurplus[alt][j] = s;
            d.InvSurplus[alt][j] = s;
            d.GrossSurplus[alt][j] = s;
            ++j;
        }
    }

    // One alternative: 100 000 and 30 000 a year for five years at 10 %.
    static InvestData example(qint32 residual = 0)
    {
        InvestData d;
        d.AlternativeCount = 1;
        d.InvYears = 5;
        d.InvEntryRows = 5;
        d.PaymentsVary = 1;
        // The rate is in percent: 10 means a discount factor of 1.1 per year, as the reference
        // sums below use.
        d.CalcRate = 10;
        enter(d, 1, 100000, {30000, 30000, 30000, 30000, 30000}, residual);
        return d;
    }

    // Linear search that returns the first row whose cell in column col equals text exactly, or
    // -1. QList::value gives an empty string for a short row, so such a row never matches a
    // non-empty text.
    static int rowOf(const InvGridTable& t, int col, const QString& text)
    {
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.rows[r].value(col) == text)
                return r;
        return -1;
    }
};

TEST_F(InvDyn, ExampleWithoutTaxGivesTheTextbookFigures)
{
    InvestData d = example();
    EvaluateDynamic(d, 30);

    // Reference capital value computed independently: -100000 + 30000 × 3.7908 ≈ 13723.60.
    double cv = -100000;
    for (int j = 1; j <= 5; ++j)
        cv += 30000 / std::pow(1.1, j);
    EXPECT_NEAR(d.CapitalValue[1], cv, 1e-6);
    // Annuity is the capital value times the recovery factor q^n·i/(q^n−1). With q^5 = 1.61051
    // that is 0.2638, so about 3620 a year.
    EXPECT_NEAR(d.InvAnnuity[1], std::pow(1.1, 5) * cv * 0.1 / (std::pow(1.1, 5) - 1), 1e-6);
    // After three years 90000 are back. The remaining 10000 are a third of year 4's 30000, so the
    // payback is 3.33 years.
    EXPECT_NEAR(d.StaticPayback[1], 3 + 10000.0 / 30000, 1e-9);
    EXPECT_TRUE(StaticPaybackReached(d, 1));
    EXPECT_TRUE(DynamicPaybackReached(d, 1));
    // Discounting moves the recovery past the static 3.33 years, but the present values (113724
    // after five years) still cover the sum within the term.
    EXPECT_GT(d.DynamicPayback[1], 3);
    EXPECT_LT(d.DynamicPayback[1], 5);
    EXPECT_NEAR(d.InternalRate[1], 15.2382, 1e-3);
    // Undiscounted net: 5 × 30000 − 100000.
    EXPECT_DOUBLE_EQ(d.SurplusTotal[1], 50000);
    EXPECT_EQ(d.PurchaseOutlay[1], -100000);

    const InvGridTable t = DynamicResultTable(d, QStringLiteral("€"));
    EXPECT_EQ(t.colCount, 4);
    EXPECT_EQ(t.rows[1][1], QStringLiteral("KALKULATIONSZINSFUSS 10,00 %"));
    const int annuity = rowOf(t, 1, QStringLiteral("ANNUITÄT p.a. (€)"));
    // ASSERT ends the test here, so a missing row (-1) is never used as an index below.
    ASSERT_EQ(annuity, 11);
    EXPECT_EQ(t.rows[annuity][3], rtl::Format(QStringLiteral("%13.2m"), {d.InvAnnuity[1]}));
    EXPECT_EQ(t.rows[12][1], QStringLiteral("INTERNER ZINSFUSS (%)"));
    EXPECT_EQ(t.rows[12][3], QStringLiteral("        15,24 %"));
    // Thirteen rows including the annuity row; at a rate of 0 that row is dropped, as the test
    // further down checks.
    EXPECT_EQ(t.rowCount(), 13);

    // A rate typed with more decimals reads as typed, never as "1E-7".
    d.CalcRate = 0.0000001;
    // Re-evaluated so the table takes the new rate.
    EvaluateDynamic(d, 30);
    EXPECT_EQ(DynamicResultTable(d, QStringLiteral("€")).rows[1][1],
              QStringLiteral("KALKULATIONSZINSFUSS 0,0000001 %"));
}

TEST_F(InvDyn, EveryEvaluationStartsFromTheEnteredSurpluses)
{
    InvestData d = example(10000);
    EvaluateDynamic(d, 30);
    // 13723.60 plus the residual value discounted over five years (10000 / 1.61051 = 6209.21).
    EXPECT_NEAR(d.CapitalValue[1], 19932.82, 0.01);
    // The residual value is added to the last year's working surplus: 30000 + 10000.
    EXPECT_EQ(d.InvSurplus[1][5], 40000);
    // A second run gives the same value, so the residual value is not added a second time.
    EvaluateDynamic(d, 30);
    EXPECT_NEAR(d.CapitalValue[1], 19932.82, 0.01);

    // A taxed run, then an untaxed one, works on the entered figures again.
    d.TaxRate = 40;
    // The taxed run rewrites the working surpluses with net figures. The untaxed run that follows
    // must not start from them.
    EvaluateDynamic(d, 30);
    d.TaxRate = 0;
    EvaluateDynamic(d, 30);
    EXPECT_NEAR(d.CapitalValue[1], 19932.82, 0.01);
}

TEST_F(InvDyn, PaybackCases)
{
    struct Case {
        const char* name;
        qint32 sum;
        std::initializer_list<qint32> surpluses;
        qint32 residual;
        double staticPayback;
        bool reached;
    };
    const Case cases[] = {
        // A residual value makes the payback the year the sum is reached.
        {"residual", 100000, {30000, 30000, 30000, 30000, 30000}, 40000, 4, true},
        {"residual in the last year", 100000, {20000, 20000, 20000, 20000, 20000}, 30000, 5, true},
        // Reached in year 1: interpolated from 0.
        {"first year", 10000, {30000, 30000, 30000, 30000, 30000}, 0, 1.0 / 3, true},
        {"never", 100000, {10000, 10000, 10000, 10000, 10000}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvestData d = example();
        // Every list has five years, so nothing of example()'s surpluses is left over.
        enter(d, 1, c.sum, c.surpluses, c.residual);
        EvaluateDynamic(d, 30);
        EXPECT_NEAR(d.StaticPayback[1], c.staticPayback, 1e-9);
        EXPECT_EQ(StaticPaybackReached(d, 1), c.reached);
        if (c.residual != 0 && DynamicPaybackReached(d, 1))
            EXPECT_EQ(d.DynamicPayback[1], std::trunc(d.DynamicPayback[1]));
        const InvGridTable t = PayoffTable(d, false);
        EXPECT_EQ(t.rows[10][1], QStringLiteral("- statisch "));
        if (c.reached)
            EXPECT_EQ(t.rows[10][2], rtl::Format(QStringLiteral("%13.2f"), {c.staticPayback}) +
                                         QStringLiteral(" J "));
        else {
            // Not reached: both the static row and the dynamic row show " entfällt", not a figure.
            EXPECT_EQ(t.rows[10][2], QStringLiteral(" entfällt"));
            EXPECT_EQ(t.rows[11][3], QStringLiteral(" entfällt"));
        }
    }
}

TEST_F(InvDyn, PaybackBeyondTheTermIsNotReached)
{
    // Dynamic payback extrapolates past year 5 here.
    InvestData d = example();
    // At 20 % the five present values total about 30000 × 2.9906 = 89718, below the sum, so the
    // recovery falls after the term.
    d.CalcRate = 20;
    EvaluateDynamic(d, 30);
    EXPECT_GT(d.DynamicPayback[1], 5);
    EXPECT_FALSE(DynamicPaybackReached(d, 1));
    EXPECT_EQ(PayoffTable(d, false).rows[11][3], QStringLiteral(" entfällt"));
    // The flag changes the table's title to the comparison of static and dynamic results.
    EXPECT_EQ(PayoffTable(d, true).title,
              QStringLiteral("VERGLEICH STATISCHE / DYNAMISCHE INVESTITIONSRECHNUNG"));
}

TEST_F(InvDyn, RateZeroHasNoAnnuityRowAndCapitalValueIsTheSurplusTotal)
{
    InvestData d = example();
    d.CalcRate = 0;
    // A stale value, so the check below proves the run overwrites it.
    d.InvAnnuity[1] = 1234;  // from an earlier run
    EvaluateDynamic(d, 30);
    // Without discounting, the capital value is just 150000 − 100000.
    EXPECT_DOUBLE_EQ(d.CapitalValue[1], d.SurplusTotal[1]);
    // The annuity falls back to the surplus total spread evenly over five years: 10000.
    EXPECT_DOUBLE_EQ(d.InvAnnuity[1], 50000.0 / 5);
    const InvGridTable t = DynamicResultTable(d, "€");
    EXPECT_EQ(rowOf(t, 1, QStringLiteral("ANNUITÄT p.a. (€)")), -1);
    EXPECT_EQ(t.rows.last()[1], QStringLiteral("INTERNER ZINSFUSS (%)"));
}

// The search of the internal rate returns at once for any figures the
// entry takes: surpluses from a tiny share to a million times the sum.
TEST_F(InvDyn, InternalRateSearchReturnsForAnyFigures)
{
    // Sums and surpluses up to the largest qint32, and a surplus of its negative, test the search
    // at the extremes of what the entry holds.
    const qint32 sums[] = {1, 1000, 2147483647};
    const qint32 surpluses[] = {1, 999, 1000000, 2147483647, -2147483647};
    for (qint32 sum : sums)
        for (qint32 surplus : surpluses)
            for (int years : {1, 10}) {
                SCOPED_TRACE(std::to_string(sum) + "/" + std::to_string(surplus) + "/" +
                             std::to_string(years));
                InvestData d = example();
                d.AlternativeCount = 1;
                d.InvYears = years;
                enter(d, 1, sum, {});
                for (int j = 1; j <= years; ++j)
                    d.EnteredSurplus[1][j] = d.InvSurplus[1][j] = d.GrossSurplus[1][j] = surplus;
                // The result computation is called directly, without EvaluateDynamic.
                ComputeDynamicResults(d);
                EXPECT_TRUE(std::isfinite(d.InternalRate[1]));
                // The rate must come back finite and within 0 to 100000 %.
                EXPECT_GE(d.InternalRate[1], 0);
                EXPECT_LE(d.InternalRate[1], 100000);
            }
}

TEST_F(InvDyn, InternalRateBeyondHundredPercentAndWithoutSum)
{
    InvestData d = example();
    d.AlternativeCount = 3;
    d.InvYears = 1;
    // 250 back one year after 100: 250/100 − 1 = 1.5, so an internal rate of 150 %.
    enter(d, 1, 100, {250});
    enter(d, 2, 0, {250});
    // Preset so the zero expected below shows that a missing sum resets the rate.
    d.InternalRate[2] = 12;
    enter(d, 3, 1000, {100});  // never recovers: the lower bound
    ComputeDynamicResults(d);
    // The search goes beyond 100 % when the figures require it.
    EXPECT_NEAR(d.InternalRate[1], 150, 1e-5);
    EXPECT_EQ(d.InternalRate[2], 0);
    EXPECT_NEAR(d.InternalRate[3], 0, 1e-5);
    // Without a sum, or with surpluses that never recover it, there is no
    // internal rate: the table says so instead of showing 0,00 %.
    const InvGridTable t = DynamicResultTable(d, QStringLiteral("€"));
    const int rateRow = rowOf(t, 1, QStringLiteral("INTERNER ZINSFUSS (%)"));
    ASSERT_GE(rateRow, 0);
    const QString expected[] = {QStringLiteral("150,00 %"), QStringLiteral("entfällt"),
                                QStringLiteral("entfällt")};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(InternalRateExists(d, k), k == 1);
        // Alternative k's figure stands in column 2k+1: columns 3, 5 and 7.
        EXPECT_EQ(t.rows[rateRow][2 * k + 1].trimmed(), expected[k - 1]);
    }
}

TEST_F(InvDyn, TaxLowersTheRateAndIsExplained)
{
    InvestData d = example();
    d.TaxRate = 40;
    EvaluateDynamic(d, 30);
    // Net rate: 10 × (1 − 40 %) = 6.
    EXPECT_DOUBLE_EQ(d.NetCalcRate, 6);
    EXPECT_EQ(d.TaxActive, 1);
    EXPECT_EQ(DynamicResultTable(d, "€").rows[1][1],
              QStringLiteral("KALKULATIONSZINSFUSS  6,00 %"));
    EXPECT_TRUE(ExplainTaxesText(d.NetCalcRate).endsWith(QStringLiteral("beträgt  6,00 % .")));
    // The explanation runs over four lines, three line breaks.
    EXPECT_EQ(ExplainTaxesText(6).count(QLatin1Char('\n')), 3);

    // Linear 20 000 a year: tax 12 000, saving 8 000, net 26 000.
    EXPECT_DOUBLE_EQ(d.TaxDepreciation[1][1], 20000);
    EXPECT_DOUBLE_EQ(d.SurplusTax[1][1], 12000);
    EXPECT_DOUBLE_EQ(d.NetSurplus[1][1], 26000);
    EXPECT_EQ(d.InvSurplus[1][3], 26000);
    double cv = -100000;
    for (int j = 1; j <= 5; ++j)
        cv += 26000 / std::pow(1.06, j);
    EXPECT_NEAR(d.CapitalValue[1], cv, 1e-6);
    // Totals over five years: 5 × 26000 net and 5 × 12000 tax.
    EXPECT_DOUBLE_EQ(d.TaxTableTotals[InvestData::TotalNet][1], 130000);
    EXPECT_DOUBLE_EQ(d.TaxTableTotals[InvestData::TotalTax][1], 60000);

    const InvGridTable t = TaxTable(d, 1);
    // Two heading rows, five years and the "Summe" row.
    EXPECT_EQ(t.rowCount(), 8);
    EXPECT_EQ(t.colCount, 8);
    EXPECT_EQ(t.rows[2][0], QStringLiteral("   1"));
    // Yearly amounts in whole euros show without cents; the sum row uses the two-decimal money
    // format.
    EXPECT_EQ(t.rows[2][3], QStringLiteral("      30.000 €"));
    EXPECT_EQ(t.rows[7][0], QStringLiteral("Summe"));
    EXPECT_EQ(t.rows[7][7], rtl::Format(QStringLiteral("%14.2m"), {130000.0}));
}

TEST_F(InvDyn, YearsWithoutOwnSurplusPayNoTax)
{
    InvestData d = example(8000);
    d.TaxRate = 50;
    enter(d, 1, 100000, {-3000, 30000, 30000, 30000, -3000}, 8000);
    EvaluateDynamic(d, 30);
    // A negative surplus gives no tax, not a negative one.
    EXPECT_EQ(d.SurplusTax[1][1], 0);
    EXPECT_EQ(d.SurplusTax[1][5], 0);  // 5 000 with the residual value, -3 000 without
    // 50 % of the 30000 surplus.
    EXPECT_DOUBLE_EQ(d.SurplusTax[1][2], 15000);

    enter(d, 1, 100000, {0, 0, 0, 0, 10000}, 8000);
    EvaluateDynamic(d, 30);
    // Only the 10000 surplus is taxed at 50 %; the 8000 residual value adds nothing.
    EXPECT_DOUBLE_EQ(d.SurplusTax[1][5], 5000);  // the residual value stays untaxed
}

TEST_F(InvDyn, DegressiveDepreciationSwitchesToLinear)
{
    struct Case {
        int years;
        double maxRate;
        double rate;
        int switchYear;
    };
    // For 5 years at 30 %: 30000, then 21000, leaving 49000. Year 3's degressive 14700 is below
    // the linear 49000/3 = 16333, so the switch is in year 3.
    for (const Case c : {Case{10, 30, 30, 8}, Case{5, 30, 30, 3}, Case{10, 25, 25, 7}}) {
        SCOPED_TRACE(c.years);
        EXPECT_DOUBLE_EQ(DegressiveTaxRate(c.years, c.maxRate), c.rate);
        InvestData d;
        d.AlternativeCount = 1;
        d.InvYears = c.years;
        d.InvestSum[1] = 100000;
        // The base is set up before the degressive pass reads it.
        InitDepreciationBase(d);
        DegressiveTaxDepreciation(d, c.maxRate);
        double total = 0, base = 100000;
        for (int k = 1; k <= c.years; ++k) {
            total += d.TaxDepreciation[1][k];
            if (k < c.switchYear) {
                // Before the switch each year writes off the rate times the remaining book value.
                EXPECT_NEAR(d.TaxDepreciation[1][k], base * c.rate / 100, 1e-6) << k;
                base -= d.TaxDepreciation[1][k];
            } else {
                // From the switch on, the remaining book value is spread evenly over the remaining
                // years.
                EXPECT_NEAR(d.TaxDepreciation[1][k], base / (c.years - c.switchYear + 1), 1e-6)
                    << k;
            }
        }
        // Whatever the switch year, the years together write off the whole sum.
        EXPECT_NEAR(total, 100000, 1e-6);
    }
}

TEST_F(InvDyn, DifferentSumsWarnOnlyWhenComparable)
{
    struct Case {
        int count;
        qint32 a, b, c;
        bool warn;
    };
    // Only the first `count` sums are compared. A zero sum among them gives no warning
    // ({2,0,200}), and a differing third sum matters only when three alternatives count.
    const Case cases[] = {{1, 100, 200, 300, false}, {2, 100, 100, 300, false},
                          {2, 100, 200, 0, true},    {2, 0, 200, 0, false},
                          {3, 100, 100, 100, false}, {3, 100, 100, 200, true}};
    for (const Case& c : cases) {
        InvestData d;
        d.AlternativeCount = c.count;
        // Index 0 is unused, so the alternatives' sums sit at 1 to 3.
        d.InvestSum = {0, c.a, c.b, c.c};
        const auto warning = DifferentSumsWarning(d);
        EXPECT_EQ(warning.has_value(), c.warn) << c.count << " " << c.a << " " << c.b;
        if (warning)
            EXPECT_TRUE(warning->contains(QStringLiteral("DIFFERENZINVESTITION")));
    }
}

// Every "Summe" and capital value row is its exact value rounded once,
// never a sum of rounded rows: taxes and present values carry cents and
// show them, so the rows shown add up to it within the cents they round.
TEST_F(InvDyn, SumRowsAreTheirExactValuesRoundedOnce)
{
    InvestData d;
    d.AlternativeCount = 1;
    d.InvYears = 3;
    d.InvEntryRows = 3;
    d.PaymentsVary = 1;
    d.CalcRate = 10;
    d.TaxRate = 35.5;
    enter(d, 1, 100000, {10001, 10001, 10001}, 10000);
    // Receipts of 10001 with the entered surplus zeroed give odd amounts, so the tax at 35.5 %
    // carries cents.
    for (int j = 1; j <= 3; ++j) {
        d.InvReceipts[1][j] = 10001;
        d.EnteredSurplus[1][j] = 0;
    }
    EvaluateDynamic(d, 30);
    const InvGridTable tax = TaxTable(d, 1);
    double taxSum = 0, netSum = 0;
    for (int j = 1; j <= 3; ++j) {
        taxSum += d.SurplusTax[1][j];
        netSum += d.NetSurplus[1][j];
    }
    // The sum rows are the exact totals formatted once.
    EXPECT_EQ(tax.rows[5][4], rtl::Format(QStringLiteral("%14.2m"), {taxSum}));
    EXPECT_EQ(tax.rows[5][7], rtl::Format(QStringLiteral("%14.2m"), {netSum}));
    for (int c = 1; c <= 7; ++c) {
        SCOPED_TRACE(c);
        double rows = 0;
        for (int r = 2; r <= 4; ++r)
            rows += InvShownAmount(tax.rows[r][c]);
        // Three shown rows, each off by up to half a cent, can differ from the shown sum by up to
        // 0.015.
        EXPECT_NEAR(InvShownAmount(tax.rows[5][c]), rows, 0.015);
    }

    // Without taxes: the capital value is -100.000 + 9.090,91 + 8.264,46 +
    // 7.513,15 = -75.131,48, not a sum of present values each rounded.
    InvestData plain;
    plain.AlternativeCount = 1;
    plain.InvYears = 3;
    plain.InvEntryRows = 3;
    plain.PaymentsVary = 1;
    plain.CalcRate = 10;
    enter(plain, 1, 100000, {10000, 10000, 10000});
    EvaluateDynamic(plain, 30);
    const InvGridTable t = DynamicResultTable(plain, QStringLiteral("€"));
    EXPECT_EQ(t.rows[8][1], QStringLiteral("KAPITALWERT (SUMME BARWERTE)"));
    // The present value of year 1: 10000 / 1.1.
    EXPECT_EQ(t.rows[4][3].trimmed(), "9.090,91 €");
    EXPECT_EQ(t.rows[8][3].trimmed(), "-75.131,48 €");
    // Row 3 holds the purchase outlay, and rows 4 to 6 the three present values.
    double rows = InvShownAmount(t.rows[3][3]);
    for (int r = 4; r <= 6; ++r)
        rows += InvShownAmount(t.rows[r][3]);
    EXPECT_NEAR(InvShownAmount(t.rows[8][3]), rows, 0.015);
}

}  // namespace

namespace {

// A net surplus of a half euro goes up, as every figure shown: 1.001 less
// 50 % tax (500,50) plus the saving of the depreciation (500) is 1.000,50.
TEST(InvDynWhole, ANetSurplusOfAHalfRoundsAwayFromZero)
{
    // Arguments: rate, tax rate, and one alternative with its sum and surpluses.
    const InvestData d = InvEvaluated(10, 50, {{1000, {1001}}});
    ASSERT_DOUBLE_EQ(d.NetSurplus[1][1], 1000.5);
    // The working surplus holds whole euros, so 1000.5 becomes 1001.
    EXPECT_EQ(d.InvSurplus[1][1], 1001);
    // The table total keeps the exact half.
    EXPECT_DOUBLE_EQ(d.TaxTableTotals[InvestData::TotalNet][1], 1000.5);
}

// One total, one figure: with declining balance at 30 % over 5 years the
// last three net surpluses are 24.533,33 each; the result table's sum of
// the surpluses and the last cumulated one are that of the tax table
// (130.000), not of the whole euros shown per year (129.999).
TEST(InvDynWhole, TheSurplusTotalIsThatOfTheTaxTable)
{
    InvestData d;
    d.AlternativeCount = 1;
    d.InvYears = 5;
    d.InvEntryRows = 1;
    d.CalcRate = 10;
    d.TaxRate = 40;
    // Method 2 is the declining balance checked in the depreciation test above: 30000, then 21000,
    // then 49000/3 a year.
    d.DepreciationMethod = 2;
    d.InvestSum[1] = 100000;
    d.InvReceipts[1][1] = 60000;
    d.InvPayments[1][1] = 30000;
    for (int j = 1; j <= 5; ++j)
        d.EnteredSurplus[1][j] = d.GrossSurplus[1][j] = 30000;
    EvaluateDynamic(d, 30);
    // 30000 less 40 % tax plus 40 % of the depreciation: 18000 + 6533.33.
    ASSERT_NEAR(d.NetSurplus[1][5], 18000 + 0.4 * 49000 / 3, 1e-9);
    const InvGridTable tax = TaxTable(d, 1);
    // 30000 + 26400 + 3 × 24533.33 adds up to exactly 130000.
    EXPECT_EQ(tax.rows[7][7].trimmed(), QString::fromUtf8("130.000,00 \u20AC"));
    const InvGridTable result = DynamicResultTable(d, QStringLiteral("\u20AC"));
    ASSERT_EQ(result.rows[9][1], QString::fromUtf8("Summe ÜBERSCHÜSSE"));
    // The purchase of 100.000 included.
    EXPECT_EQ(result.rows[9][2].trimmed(), QString::fromUtf8("30.000 \u20AC"));
    // "Auswertung 2" cumulates the same surpluses: it ends on 130.000.
    const InvGridTable payoff = PayoffTable(d, false);
    EXPECT_EQ(payoff.rows[8][2].trimmed(), QString::fromUtf8("130.000 \u20AC"));
    // The cumulated surplus before the last year: 130000 − 24533.33, rounded to 105467.
    EXPECT_EQ(payoff.rows[7][2].trimmed(), QString::fromUtf8("105.467 \u20AC"));
}

}  // namespace
