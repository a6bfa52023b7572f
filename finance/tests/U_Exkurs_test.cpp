// The detail tables of the dynamic methods: their balances, the rows the
// form shows, the extremes the charts read and the texts below them.
#include "finance/U_Exkurs.h"
#include "finance/U_InvDyn.h"
#include "finance/tests/InvTestData.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

class InvExkurs : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    static InvestData evaluated(double rate, double tax,
                                std::initializer_list<std::pair<qint32, QList<qint32>>> alts)
    {
        return InvEvaluated(rate, tax, alts);
    }

    static QString cell(const InvDetailView& v, int col, int row)
    {
        return v.table.rows.value(row).value(col).trimmed();
    }
};

TEST_F(InvExkurs, WithTaxesTheTablesChargeTheAfterTaxRate)
{
    InvestData d = evaluated(10, 40, {{100000, {30000, 30000, 30000, 30000, 30000}}});
    ASSERT_DOUBLE_EQ(d.NetCalcRate, 6);
    InvDetailData x;

    const InvDetailView cv = ShowCapitalValueTable(d, x);
    // The surpluses repay sum and capital value: the plan closes exactly.
    EXPECT_DOUBLE_EQ(x.DetailBalance[1][5], 0);
    EXPECT_EQ(cell(cv, 5, 7), "0,00");
    EXPECT_EQ(cv.valueText.trimmed(), "9.521,46 €");

    // Interest booked to the cent: the final value is within cents of the
    // capital value compounded.
    const InvDetailView fv = ShowFinalValueTable(d, x);
    EXPECT_NEAR(x.FinalValue[1], d.CapitalValue[1] * std::pow(1.06, 5), 0.05);
    ASSERT_EQ(fv.sheet.texts.size(), 2);
    EXPECT_EQ(fv.sheet.texts[0].text,
              "Bei einem Kalkulationszinsfuß von  6,00 % beträgt das Endkapital einschließlich");
    EXPECT_TRUE(fv.sheet.texts[1].text.startsWith("Überschüssen und Zinseszinsen nach  5 Jahren "));
    EXPECT_TRUE(fv.taxHead);
    EXPECT_EQ(fv.depreciationText, "linear");  // as on every screen
    EXPECT_EQ(fv.taxText, "40,00 %");

    // The annuity withdrawn each year leaves no debt at the end either.
    const InvDetailView an = ShowAnnuityTable(d, x);
    EXPECT_DOUBLE_EQ(x.DetailBalance[1][5], 0);
    EXPECT_EQ(an.valueText.trimmed(), "6,00 %");
    EXPECT_DOUBLE_EQ(x.AnnuityMax, d.InvAnnuity[1]);
}

TEST_F(InvExkurs, FinalValueAndCapitalValueBalances)
{
    // 100 at 10 %: the debt of 100 plus 10 interest is turned into a credit
    // of 40 by the surplus of 150; the next year earns credit interest.
    InvestData d = evaluated(10, 0, {{100, {150, 10}}});
    InvDetailData x;
    const InvDetailView v = ShowFinalValueTable(d, x);
    EXPECT_EQ(v.table.rowCount(), 5);
    EXPECT_EQ(v.table.title, "BERECHNUNGEN ZUR ENDWERTBERECHNUNG");
    EXPECT_EQ(v.table.rows[2],
              QStringList({" 0", "        -100", "        0,00", "        0,00", "        0,00",
                           "        0,00", "      100,00", "        0,00"}));
    EXPECT_EQ(cell(v, 2, 3), "-10,00");  // debit interest
    EXPECT_EQ(cell(v, 4, 3), "140,00");  // repayment
    EXPECT_EQ(cell(v, 6, 3), "0,00");    // no debt left ...
    EXPECT_EQ(cell(v, 7, 3), "40,00");   // ... under "  Guthaben"
    EXPECT_EQ(cell(v, 3, 4), "4,00");    // credit interest
    EXPECT_EQ(cell(v, 5, 4), "14,00");
    EXPECT_DOUBLE_EQ(x.FinalValue[1], 54);
    EXPECT_EQ(v.valueCaption, "Endwert:");
    EXPECT_DOUBLE_EQ(x.SeriesMax[1], 150);
    EXPECT_DOUBLE_EQ(x.SeriesMin[1], 0);
    EXPECT_DOUBLE_EQ(x.BalanceMax[1], 54);
    EXPECT_FALSE(v.taxHead);

    // A shortfall stays debt: the final value is negative.
    d = evaluated(10, 0, {{100, {5, 5}}});
    ShowFinalValueTable(d, x);
    EXPECT_DOUBLE_EQ(x.RemainingDebt[1][1], -105);
    EXPECT_NEAR(x.FinalValue[1], -110.5, 1e-9);
    EXPECT_NEAR(x.SeriesMin[1], -110.5, 1e-9);

    // The capital value table starts with sum plus capital value as debt
    // and closes at 0.
    d = evaluated(10, 0, {{100, {150, 10}}});
    const InvDetailView c = ShowCapitalValueTable(d, x);
    EXPECT_NEAR(x.DetailBalance[1][0], -100 - 150 / 1.1 - 10 / 1.21 + 100, 1e-9);
    EXPECT_DOUBLE_EQ(x.DetailBalance[1][2], 0);
    EXPECT_EQ(cell(c, 4, 2), "44,63");
    EXPECT_EQ(cell(c, 5, 2), "144,63");
    EXPECT_EQ(cell(c, 4, 3), "");                                // the blank of the year rows
    EXPECT_NEAR(x.BalanceMax[1], -x.DetailBalance[1][1], 1e-9);  // years 1..n
}

TEST_F(InvExkurs, AnnuityTableKeepsTheSignOfTheBalance)
{
    // 100, surpluses 200 and 0 at 10 %: year 1 repays more than is owed.
    InvestData d = evaluated(10, 0, {{100, {200, 0}}});
    InvDetailData x;
    const InvDetailView v = ShowAnnuityTable(d, x);
    EXPECT_NEAR(x.DetailBalance[1][1], -42.857, 1e-3);
    EXPECT_DOUBLE_EQ(x.DetailBalance[1][2], 0);
    EXPECT_EQ(cell(v, 6, 3), "-42,86");
    EXPECT_NEAR(x.NewBorrowing[1][2], 42.857, 1e-3);
    EXPECT_NEAR(x.SeriesMin[1], -42.857, 1e-3);

    // A surplus short of interest plus annuity is borrowed anew.
    d = evaluated(10, 0, {{1000, {0, 2000}}});
    const InvDetailView s = ShowAnnuityTable(d, x);
    EXPECT_GT(x.NewBorrowing[1][1], 0);
    EXPECT_DOUBLE_EQ(x.DetailRepayment[1][1], 0);
    EXPECT_GT(x.DetailBalance[1][1], 1000);
    EXPECT_EQ(cell(s, 4, 3), rtl::Format("%12.2n", {x.NewBorrowing[1][1]}).trimmed());
    EXPECT_EQ(s.table.rows[0][6], " Gebundenes Kapital");
}

TEST_F(InvExkurs, OneYearTerm)
{
    InvestData d = evaluated(10, 0, {{100, {130}}});
    InvDetailData x;
    for (int method : {InvCapitalValueMethod, InvFinalValueMethod, InvAnnuityMethod}) {
        const InvDetailView v = ShowDetailTable(d, x, method);
        EXPECT_EQ(v.table.rowCount(), 4) << method;  // heads, year 0, year 1
        EXPECT_EQ(cell(v, 0, 3), "1") << method;
    }
    const InvDetailView p = ShowPaybackTable(d, x);
    EXPECT_EQ(p.table.rowCount(), 4);  // three heads, year 1
    EXPECT_EQ(cell(p, 0, 3), "1");

    const InvDetailView irr = ShowInternalRateTable(d, x);
    EXPECT_EQ(irr.table.rowCount(), 13);
    EXPECT_EQ(cell(irr, 0, 3), "1");
    for (int row = 4; row <= 12; ++row) {
        EXPECT_EQ(irr.table.rows[row][0], " ") << row;
        EXPECT_EQ(irr.table.rows[row][5], " ") << row;
        EXPECT_FALSE(cell(irr, 7, row).isEmpty()) << row;
    }
}

TEST_F(InvExkurs, InternalRateTable)
{
    InvestData d = evaluated(10, 0, {{100000, {30000, 30000, 30000, 30000, 30000}}});
    InvDetailData x;
    const InvDetailView v = ShowInternalRateTable(d, x);
    const double r = d.InternalRate[1];
    EXPECT_NEAR(x.DetailBalance[1][5], 0, 1e-3);  // financed at r the debt is repaid
    EXPECT_DOUBLE_EQ(x.IrrTableRate[1][5], r);
    EXPECT_DOUBLE_EQ(x.IrrTableRate[1][10], 2 * r);
    EXPECT_GE(x.IrrTableCapitalValue[1][5], 0);  // never a negative zero
    EXPECT_FALSE(cell(v, 7, 7).startsWith('-'));
    EXPECT_EQ(v.table.rows[1][2], rtl::Format("%6.2n", {r}));
    EXPECT_EQ(cell(v, 7, 2), "50.000,00");  // the capital value at rate 0
    // The rates shown are those the capital values are computed at.
    EXPECT_EQ(cell(v, 6, 2), "0,00");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(cell(v, 6, k + 2), rtl::Format("%6.2n", {x.IrrTableRate[1][k]}).trimmed());
    EXPECT_EQ(cell(v, 6, 7), rtl::Format("%6.2n", {r}).trimmed());
    EXPECT_EQ(cell(v, 6, 3), "3,05");  // 20 % of 15,24 %
    EXPECT_EQ(v.valueText.trimmed(), rtl::Format("%14.2n", {r}).trimmed() + " %");
    EXPECT_GT(x.BalanceMax[1], 0);
    EXPECT_LT(x.CapitalValueMin[1], 0);
    EXPECT_NEAR(x.CapitalValueMin[1], x.IrrTableCapitalValue[1][10], 1e-9);
}

TEST_F(InvExkurs, PaybackTableAndItsTexts)
{
    // Reached: the sheet gives both periods.
    InvestData d = evaluated(10, 0, {{100000, {30000, 30000, 30000, 30000, 30000}}});
    InvDetailData x;
    InvDetailView v = ShowPaybackTable(d, x);
    EXPECT_EQ(v.table.title, "AMORTISATIONSRECHNUNG (PAY-OFF-METHODE)");
    EXPECT_EQ(cell(v, 3, 3), "30,00");  // coverage of year 1
    EXPECT_EQ(cell(v, 2, 5), "90.000");
    ASSERT_EQ(v.sheet.texts.size(), 4);
    EXPECT_EQ(v.sheet.texts[2].text, "        3,33 Jahre");
    EXPECT_DOUBLE_EQ(x.CumSurplusMax, 150000);
    EXPECT_DOUBLE_EQ(x.NetCumSurplusMin, -100000);
    EXPECT_DOUBLE_EQ(x.PaybackStaticMax[1], 50000);
    EXPECT_DOUBLE_EQ(x.PaybackStaticMin[1], -100000);

    // Not reached within the term: no extrapolated period.
    d = evaluated(10, 0, {{100000, {30000, 30000, 30000}}});
    ASSERT_GT(d.DynamicPayback[1], 3);
    v = ShowPaybackTable(d, x);
    EXPECT_EQ(v.sheet.texts[2].text, "entfällt      ");
    EXPECT_EQ(v.sheet.texts[3].text, "entfällt");
    EXPECT_EQ(StaticPaybackText(d, 1, "%12.2n"), "entfällt      ");

    // Without an investment sum the coverage stays 0.
    d = evaluated(10, 0, {{0, {10, 10}}});
    ShowPaybackTable(d, x);
    EXPECT_DOUBLE_EQ(x.CoverageStatic[1][1], 0);
}

TEST_F(InvExkurs, EveryAlternativeIsComputedAndOnlyTheOneOnViewShown)
{
    InvestData d = evaluated(10, 0, {{100, {60, 60}}, {200, {150, 150}}, {300, {10, 10}}});
    d.CurrentAlternative = 2;
    InvDetailData x;
    const InvDetailView v = ShowFinalValueTable(d, x);
    for (int a = 1; a <= 3; ++a)
        EXPECT_NE(x.FinalValue[a], 0) << a;
    EXPECT_EQ(cell(v, 1, 2), "-200");
    EXPECT_EQ(v.valueText, rtl::Format("%14.2m", {x.FinalValue[2]}));

    // A later table of another method zeroes what it fills, for all three.
    d.AlternativeCount = 1;
    ShowFinalValueTable(d, x);
    EXPECT_DOUBLE_EQ(x.FinalValue[3], 0);
    EXPECT_DOUBLE_EQ(x.SeriesMax[3], 0);
}

}  // namespace

namespace {

// The capital value taken out at the start: a negative one is paid in, and
// the column says so; the start debt is the sum less what is paid in.
TEST_F(InvExkurs, ANegativeCapitalValueIsPaidIn)
{
    struct Case {
        const char* name;
        qint32 surplus;
        const char* head;
        const char* amount;
        const char* startDebt;
    };
    const Case cases[] = {
        {"loss", 500000, "Einlage des", "533.255,54", "466.744,46"},
        {"gain", 1100000, "Entnahme des", "26.837,81", "1.026.837,81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvestData d = InvEvaluated(7.125, 0, {{1000000, {c.surplus}}});
        InvDetailData x;
        const InvDetailView v = ShowCapitalValueTable(d, x);
        EXPECT_EQ(v.table.rows[0][4].trimmed(), c.head);
        EXPECT_EQ(v.table.rows[1][4].trimmed(), "Kapitalwertes");
        EXPECT_EQ(v.table.rows[2][4].trimmed(), c.amount);
        EXPECT_EQ(v.table.rows[2][5].trimmed(), c.startDebt);
    }
}

// The plans of the detail tables, worked out here on their own: every
// figure its exact value rounded once, the interest the rate times the
// balance, the last repayment the debt left. Three alternatives with
// degressive depreciation and 40 % tax (charged at the after-tax 6 %).
TEST_F(InvExkurs, PlansShowEachFigureExactRoundedOnce)
{
    InvestData d;
    d.AlternativeCount = 3;
    d.InvYears = d.InvEntryRows = 4;
    d.PaymentsVary = 1;
    d.CalcRate = 10;
    d.TaxRate = 40;
    d.DepreciationMethod = 2;
    const qint32 sums[] = {10000, 8000, 12000}, residuals[] = {500, 0, 1000};
    const qint32 receipts[3][4] = {
        {5000, 4000, 4500, 3000}, {3500, 3600, 3700, 3800}, {6000, 5500, 5000, 4500}};
    const qint32 payments[3][4] = {
        {1200, 1000, 1300, 900}, {800, 850, 900, 950}, {2000, 2000, 2100, 2200}};
    for (int a = 1; a <= 3; ++a) {
        d.InvestSum[a] = sums[a - 1];
        d.ResidualValue[a] = residuals[a - 1];
        for (int j = 1; j <= 4; ++j) {
            d.InvReceipts[a][j] = receipts[a - 1][j - 1];
            d.InvPayments[a][j] = payments[a - 1][j - 1];
        }
    }
    DeriveGrossSurplus(d);
    EvaluateDynamic(d, 30);
    const auto shown = [](double v) { return rtl::Format("%.2n", {v}); };
    InvDetailData x;
    for (int a = 1; a <= 3; ++a) {
        SCOPED_TRACE(a);
        d.CurrentAlternative = a;
        struct Plan {
            int method;
            double rate, withdrawal, start;
            int interestCol, repaymentCol, debtCol;
        };
        const double r = InvEffectiveRate(d);
        const Plan plans[] = {
            {InvAnnuityMethod, r, d.InvAnnuity[a], double(d.InvestSum[a]), 3, 5, 6},
            {InvInternalRateMethod, d.InternalRate[a], 0, double(d.InvestSum[a]), 2, 4, 5},
            {InvCapitalValueMethod, r, 0, d.InvestSum[a] + d.CapitalValue[a], 2, 3, 5},
        };
        for (const Plan& p : plans) {
            SCOPED_TRACE(p.method);
            const InvDetailView v = ShowDetailTable(d, x, p.method);
            double debt = p.start;
            for (int t = 1; t <= 4; ++t) {
                const double interest = debt * p.rate / 100;
                const double repayment = d.InvSurplus[a][t] - interest - p.withdrawal;
                debt -= repayment;
                EXPECT_EQ(cell(v, p.interestCol, t + 2), shown(interest)) << t;
                EXPECT_EQ(cell(v, p.repaymentCol, t + 2), shown(repayment)) << t;
                EXPECT_EQ(cell(v, p.debtCol, t + 2), shown(t < 4 ? debt : 0.0)) << t;
            }
        }
    }
    // As the screen reads them: the internal-rate plan's last interest,
    // the annuity's year 4 (6 % of 2.477,75).
    d.CurrentAlternative = 1;
    EXPECT_EQ(cell(ShowInternalRateTable(d, x), 2, 6), "157,44");
    const InvDetailView an = ShowAnnuityTable(d, x);
    EXPECT_EQ(cell(an, 6, 5), "2.477,75");
    EXPECT_EQ(cell(an, 3, 6), "148,67");
    EXPECT_EQ(cell(an, 5, 6), "2.477,75");
}

}  // namespace
