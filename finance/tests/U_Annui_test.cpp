// Annuity loan: checks, term and annuity, the plan with both Disagio
// treatments, the effective rate and the present-value comparison.
#include "finance/U_Annui.h"

#include "rtl/Regional.h"
#include "shell/LoanData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "testsupport/PrintQString.h"

namespace {

class AnnuiTest : public testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        ClearLoanData();
    }
    void TearDown() override { ClearLoanData(); }

    // Checks, terms, plan and rate as "Auswertung" runs them.
    AnnuityPlan evaluate(AnnuityEntries e, bool overTerm = true)
    {
        const auto error = CheckAnnuityEntries(e);
        EXPECT_FALSE(error) << (error ? error->message.toStdString() : "");
        a = AnnuityState{};
        a.DisagioOverTerm = overTerm;
        ComputeAnnuityTerms(a, e);
        AnnuityPlan plan = BuildAnnuityRepaymentPlan(a);
        SearchAnnuityEffectiveRate(a);
        return plan;
    }
    static double money(const QString& cell)
    {
        QString t = cell;
        t.remove(QStringLiteral("€")).remove('.').replace(',', '.');
        return t.trimmed().toDouble();
    }

    AnnuityState a;
};

TEST_F(AnnuiTest, InitialRepaymentGivesTermAnnuityAndAPlanEndingInASmallerPayment)
{
    const AnnuityPlan plan = evaluate({"100000", "100", "8", "0", "2", "0", false});
    EXPECT_NEAR(a.A, 10000, 1e-6);
    EXPECT_EQ(AnnuityTermText(a), "20,91 Jahre");
    EXPECT_EQ(a.n, 20);
    EXPECT_DOUBLE_EQ(LoanYears, 20);
    EXPECT_DOUBLE_EQ(LoanAnnuity, a.A);
    EXPECT_FALSE(plan.tooLarge);
    const FinanzTable& t = plan.table;
    EXPECT_EQ(t.colCount, 7);
    EXPECT_EQ(t.rowCount, 24);
    ASSERT_EQ(t.rows.size(), 24);
    EXPECT_EQ(t.rows[22][0], "  21");
    EXPECT_LT(money(t.rows[22][1]), 10000);
    EXPECT_GT(money(t.rows[22][1]), 0);
    EXPECT_EQ(money(t.rows[22][4]), 0);  // remaining debt
    EXPECT_EQ(t.rows[23][1], "     Summen:");
    EXPECT_NEAR(money(t.rows[23][2]), 100000, 0.01);  // all is repaid
    EXPECT_NEAR(a.EffRate, 8, 1e-9);
    EXPECT_NEAR(LoanBalance[20], 0, 1e-9);
    EXPECT_NEAR(LoanRepayment[0], 2000, 1e-6);
    EXPECT_NEAR(LoanInterest[0], 8000, 1e-6);
}

// A whole term ends with its last annuity: no year of zeros after it, in
// the plan and in the present-value table.
TEST_F(AnnuiTest, WholeTermEndsWithItsLastYear)
{
    for (const char* term : {"10", "10,4", "9,5"}) {
        const AnnuityPlan plan = evaluate({"100000", "100", "8", "0", "0", term, true});
        EXPECT_EQ(a.n, 10) << term;
        ASSERT_EQ(plan.table.rows.size(), 13);
        EXPECT_EQ(plan.table.rowCount, 13);
        EXPECT_EQ(plan.table.rows[11][0], "  10");
        EXPECT_EQ(plan.table.rows[12][1], "     Summen:");
        EXPECT_NEAR(money(plan.table.rows[11][4]), 0, 0.005);
        EXPECT_GT(money(plan.table.rows[11][1]), 0);
    }
    for (const char* term : {"7", "3"}) {
        SCOPED_TRACE(term);
        const AnnuityPlan plan = evaluate({"10000", "100", "5", "0", "0", term, true});
        const int n = QString::fromLatin1(term).toInt();
        ASSERT_EQ(plan.table.rows.size(), n + 3);
        EXPECT_EQ(plan.table.rows[n + 1][0].trimmed(), QString::fromLatin1(term));
        const FinanzTable pv = AnnuityPresentValueTable(a);
        ASSERT_EQ(pv.rows.size(), n + 3);
        EXPECT_EQ(pv.rowCount, n + 3);
        EXPECT_EQ(pv.rows[n + 2][0], "Summen");
    }
    evaluate({"100000", "100", "8", "0", "0", "11,5", true});
    EXPECT_EQ(a.n, 12);
    evaluate({"100000", "100", "8", "0", "0", "10,5", true});
    EXPECT_EQ(a.n, 10);
}

TEST_F(AnnuiTest, DisagioOverTheTermOrInYearOne)
{
    // Term 10, payout 95: D = 5 000.
    AnnuityPlan plan = evaluate({"100000", "95", "8", "40", "0", "10", true}, true);
    EXPECT_TRUE(a.HasDisagio);
    EXPECT_EQ(plan.table.colCount, 8);
    EXPECT_EQ(plan.table.rows[0][4], " Disagio");
    ASSERT_EQ(plan.table.rows.size(), 13);
    for (int k = 1; k <= 10; ++k)
        EXPECT_NEAR(money(plan.table.rows[k + 1][4]), 500, 0.005) << k;
    EXPECT_NEAR(money(plan.table.rows[12][4]), 5000, 0.005);
    const double z1 = 8000;
    EXPECT_NEAR(money(plan.table.rows[2][6]), (z1 + 500) * 0.4, 0.005);
    AnnuityResultTexts texts = AnnuityResults(a);
    EXPECT_EQ(texts.disagioPerYear, "500,00 €");
    EXPECT_EQ(texts.disagio, "5.000,00 €");  // in cents like the amounts beside it
    EXPECT_TRUE(texts.printList.contains("Disagio pro Jahr: "));
    EXPECT_GT(a.EffRate, 8);

    plan = evaluate({"100000", "95", "8", "40", "0", "10", true}, false);
    EXPECT_NEAR(money(plan.table.rows[2][4]), 5000, 0.005);
    EXPECT_TRUE(plan.table.rows[3][4].isEmpty());
    EXPECT_NEAR(money(plan.table.rows[2][6]), (z1 + 5000) * 0.4, 0.005);
    EXPECT_NEAR(money(plan.table.rows[3][6]), money(plan.table.rows[3][3]) * 0.4, 0.01);
    EXPECT_NEAR(money(plan.table.rows[12][4]), 5000, 0.005);
    texts = AnnuityResults(a);
    EXPECT_FALSE(texts.printList.contains("Disagio pro Jahr: "));
    EXPECT_TRUE(texts.printList.contains("Disagio:"));
}

TEST_F(AnnuiTest, EffectiveRateDiscountsTheFinalPaymentOverAFullYear)
{
    // The plan's payments at the effective rate are worth the payout.
    evaluate({"100000", "92", "8", "0", "2", "0", false});
    const double F = LoanRepayment[size_t(a.n)] + LoanInterest[size_t(a.n)];
    EXPECT_GT(F, 0);
    EXPECT_NEAR(AnnuityPresentValue(a.n, a.EffRate / 100, a.A, F), 92000, 0.1);
    EXPECT_NEAR(AnnuityPresentValue(2, 0.1, 110, 121), 100 + 110 / 1.21 + 121 / 1.331, 1e-9);
}

TEST_F(AnnuiTest, ChecksInOrderWithMessageAndField)
{
    struct Case {
        AnnuityEntries e;
        AnnuiField field;
        const char* message;
    };
    const Case cases[] = {
        {{"0", "100", "8", "0", "2", "0", false},
         AnnuiField::Summe,
         "Die Kreditsumme ist falsch gewählt. Bitte korrigieren !"},
        {{"x", "100", "8", "0", "2", "0", false}, AnnuiField::Summe, nullptr},
        {{"1000", "89,99", "8", "0", "2", "0", false},
         AnnuiField::Kurs,
         "Ein Disagio von mehr als 10 % \n(Auszahlungskurs < 90 %) ist steuerrechtlich \nin den "
         "meisten Fällen nicht zulässig.\nBitte korrigieren !"},
        {{"1000", "abc", "8", "0", "2", "0", false}, AnnuiField::Kurs, nullptr},
        {{"1000", "100,5", "8", "0", "2", "0", false},
         AnnuiField::Kurs,
         "Der Auszahlungskurs darf höchstens 100 % betragen.\nBitte korrigieren !"},
        {{"1000", "100", "0", "0", "2", "0", false},
         AnnuiField::Zinssatz,
         "Der Zinssatz ist falsch gewählt. Bitte korrigieren !"},
        {{"1000", "100", "8", "101", "2", "0", false},
         AnnuiField::StSatz,
         "Steuersatz nicht richtig gewählt.\nBitte korrigieren !"},
        {{"1000", "100", "8", "0", "0", "0", false},
         AnnuiField::Anfang,
         "Anfangstilgung nicht richtig gewählt.\nBitte korrigieren !"},
        {{"1000", "100", "8", "0", "0", "0,4", true},
         AnnuiField::Zeit,
         "Laufzeit falsch gewählt.\nBitte korrigieren !"},
        {{"1000", "100", "8", "0", "0", "-1", true}, AnnuiField::Zeit, nullptr},
        // Terms beyond the fifty slots of the plan.
        {{"1000", "100", "8", "0", "0", "50", true},
         AnnuiField::Zeit,
         "Die Laufzeit darf höchstens 49 Jahre betragen.\nBitte korrigieren !"},
        {{"1000", "100", "8", "0", "0,1", "0", false},
         AnnuiField::Anfang,
         "Die Laufzeit darf höchstens 49 Jahre betragen.\nBitte korrigieren !"},
    };
    for (const Case& c : cases) {
        AnnuityEntries e = c.e;
        const auto error = CheckAnnuityEntries(e);
        ASSERT_TRUE(error) << c.e.sum.toStdString() << " " << c.e.term.toStdString();
        EXPECT_EQ(error->focus, c.field) << c.e.term.toStdString();
        if (c.message) {
            EXPECT_EQ(error->message, QString::fromUtf8(c.message));
        }
    }
    // Blanks take their defaults; 49 years and payout 90 pass.
    AnnuityEntries e{"1000", "", "8", " ", " ", "49", true};
    EXPECT_FALSE(CheckAnnuityEntries(e));
    EXPECT_EQ(e.payout, "100");
    EXPECT_EQ(e.tax, "0");
    EXPECT_EQ(e.initial, " ");  // hidden field: not checked
    e = {"1000", "90", "8", "", "2", " ", false};
    EXPECT_FALSE(CheckAnnuityEntries(e));
    EXPECT_EQ(e.term, "0");
}

// Cells as shown, in cents; an empty cell counts nothing.
long long shownCents(const QString& cell)
{
    QString t = cell;
    t.remove(QStringLiteral("\u20AC")).remove('.').replace(',', '.');
    return std::llround(t.trimmed().toDouble() * 100);
}

TEST_F(AnnuiTest, EveryPlanRowAndSumAddsUpAsShown)
{
    struct Case {
        AnnuityEntries e;
        bool overTerm;
    };
    const Case cases[] = {
        {{"100000", "100", "8", "0", "2", "0", false}, true},
        {{"100000", "100", "7", "30", "0", "10", true}, true},
        {{"100000", "95", "8", "40", "0", "10", true}, true},
        {{"100000", "95", "8", "40", "0", "10", true}, false},
        {{"123456,78", "97", "6,35", "35", "3,3", "0", false}, true},
        {{"123456,78", "97", "6,35", "35", "3,3", "0", false}, false},
        {{"99999,99", "100", "5,75", "42", "0", "23", true}, true},
    };
    for (const Case& c : cases) {
        const std::string name = c.e.sum.toStdString() + " " + c.e.rate.toStdString() + " " +
                                 (c.overTerm ? "over" : "once");
        const FinanzTable t = evaluate(c.e, c.overTerm).table;
        const int cols = t.colCount;
        const int balance = a.HasDisagio ? 5 : 4;
        // Year, payment, repayment, interest, [Disagio,] balance, saving, burden.
        long long before = std::llround(a.S * 100);
        std::vector<long long> sums(size_t(cols), 0);
        const int sumRow = int(t.rows.size()) - 1;
        for (int r = 2; r < sumRow; ++r) {
            const auto cell = [&](int col) { return shownCents(t.rows[r][col]); };
            EXPECT_EQ(cell(1), cell(2) + cell(3)) << name << " year " << r - 1;
            EXPECT_EQ(cell(balance), before - cell(2)) << name << " year " << r - 1;
            // The tax saving is no booked amount: the burden is the exact
            // payment less it, rounded once, a cent at most beside the
            // difference of the rounded cells.
            EXPECT_LE(std::llabs(cell(cols - 1) - (cell(1) - cell(cols - 2))), 1)
                << name << " year " << r - 1;
            before = cell(balance);
            for (int col = 2; col < cols; ++col)
                sums[size_t(col)] += cell(col);
        }
        EXPECT_EQ(before, 0) << name;
        EXPECT_EQ(t.rows[sumRow][1], "     Summen:");
        for (int col = 2; col < cols - 2; ++col) {
            if (col != balance)
                EXPECT_EQ(shownCents(t.rows[sumRow][col]), sums[size_t(col)])
                    << name << " col " << col;
        }
        // The tax sums are exact, rounded once: at most half a cent a row
        // from the rows as shown.
        for (int col = cols - 2; col < cols; ++col)
            EXPECT_LE(std::llabs(shownCents(t.rows[sumRow][col]) - sums[size_t(col)]), sumRow / 2)
                << name << " col " << col;
        EXPECT_EQ(sums[2], std::llround(a.S * 100)) << name;  // the loan, to the cent
        if (a.HasDisagio)
            EXPECT_EQ(sums[4], std::llround(a.D * 100)) << name;

        QString rate = "6,5";
        ASSERT_FALSE(ReadAnnuityDiscountRate(a, rate));
        const FinanzTable pv = AnnuityPresentValueTable(a);
        const int pvSumRow = int(pv.rows.size()) - 1;
        // The payments add up as shown; the tax figures and the present
        // values (no booked amounts) are summed exact and rounded once: at
        // most half a cent a row from the rows as shown.
        for (int col = 1; col < 7; ++col) {
            long long sum = 0;
            for (int r = 2; r < pvSumRow; ++r)
                sum += shownCents(pv.rows[r][col]);
            if (col == 1)
                EXPECT_EQ(shownCents(pv.rows[pvSumRow][col]), sum)
                    << name << " present value col " << col;
            else
                EXPECT_LE(std::llabs(shownCents(pv.rows[pvSumRow][col]) - sum), pvSumRow / 2)
                    << name << " present value col " << col;
        }
    }
}

// One loan, one total: the tax saving and the burden sum to their exact
// values under either Disagio treatment (0,4 × (109.154,13 + 2.000)).
TEST_F(AnnuiTest, TaxSumsAreExactUnderEitherDisagioTreatment)
{
    for (bool overTerm : {true, false}) {
        const FinanzTable t =
            evaluate({"100000", "98", "8", "40", "2", "0", false}, overTerm).table;
        const QStringList& sums = t.rows.last();
        EXPECT_EQ(sums[sums.size() - 2].trimmed(), "44.461,65 €") << overTerm;
        EXPECT_EQ(sums[sums.size() - 1].trimmed(), "164.692,48 €") << overTerm;
    }
}

TEST_F(AnnuiTest, PlanTooLargeStillFillsTheArrays)
{
    const AnnuityPlan plan = evaluate({"10000000", "100", "8", "0", "0", "5", true});
    EXPECT_TRUE(plan.tooLarge);
    EXPECT_TRUE(plan.table.rows.isEmpty());
    EXPECT_GT(LoanRepayment[0], 0);
    EXPECT_NEAR(LoanBalance[4], 0, 1e-6);
}

TEST_F(AnnuiTest, PresentValueComparisonAndDiscountRate)
{
    evaluate({"10000", "100", "10", "50", "0", "2", true});
    QString text = " ";
    ASSERT_FALSE(ReadAnnuityDiscountRate(a, text));
    EXPECT_EQ(text, "0");
    EXPECT_FALSE(a.DiscountRateEntered);
    text = "-10";  // refused, never taken as 10
    ASSERT_TRUE(ReadAnnuityDiscountRate(a, text));
    EXPECT_FALSE(a.DiscountRateEntered);
    text = "10";
    ASSERT_FALSE(ReadAnnuityDiscountRate(a, text));
    EXPECT_TRUE(a.DiscountRateEntered);
    EXPECT_DOUBLE_EQ(a.DiscountRate, 10);
    text = "zehn";
    const auto error = ReadAnnuityDiscountRate(a, text);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Eingabefehler beim Kalkulationssatz\nBitte korrigieren");
    EXPECT_DOUBLE_EQ(a.DiscountRate, 10);

    const FinanzTable t = AnnuityPresentValueTable(a);
    EXPECT_EQ(t.colCount, 7);
    ASSERT_EQ(t.rows.size(), 5);
    // A = 5 761,90; year 1: interest 1 000, tax saving 500.
    EXPECT_EQ(t.rows[2][0], "   1");
    // Every amount in the regional money format, as in the plan.
    EXPECT_EQ(t.rows[2][1].trimmed(), "5.761,90 \u20AC");
    EXPECT_EQ(t.rows[2][2].trimmed(), "5.238,09 \u20AC");  // of the payment as shown
    EXPECT_EQ(t.rows[2][3].trimmed(), "500,00 \u20AC");
    EXPECT_EQ(t.rows[2][5].trimmed(), "5.261,90 \u20AC");
    EXPECT_EQ(t.rows[4][0], "Summen");
    EXPECT_EQ(t.rows[4][2].trimmed(), "10.000,00 \u20AC");  // discounted at the loan rate
    EXPECT_EQ(StrFixed(8, 2, 1234.567), " 1234.57");
}

TEST_F(AnnuiTest, PresentValueComparisonDiscountsThePlansTaxSavings)
{
    // A term of 20,91 years spreads the Disagio over 21 years in the plan;
    // the comparison takes each year's saving and burden from the same plan.
    struct Case {
        AnnuityEntries e;
        bool overTerm;
    };
    const Case cases[] = {
        {{"100000", "98", "8", "30", "2", "0", false}, true},
        {{"100000", "98", "8", "30", "2", "0", false}, false},
        {{"10000", "95", "10", "50", "0", "5", true}, true},
    };
    for (const Case& c : cases) {
        const AnnuityPlan plan = evaluate(c.e, c.overTerm);
        QString text = "6";
        ASSERT_FALSE(ReadAnnuityDiscountRate(a, text));
        const FinanzTable t = AnnuityPresentValueTable(a);
        ASSERT_EQ(t.rows.size(), plan.table.rows.size()) << c.e.sum.toStdString();
        // Plan with Disagio: payment 1, tax saving 6, burden 7; the sums row
        // holds no payment sum in the plan.
        for (int row = 2; row < t.rows.size(); ++row) {
            if (row < t.rows.size() - 1) {
                EXPECT_EQ(t.rows[row][1].trimmed(), plan.table.rows[row][1].trimmed()) << row;
            }
            EXPECT_EQ(t.rows[row][3].trimmed(), plan.table.rows[row][6].trimmed()) << row;
            EXPECT_EQ(t.rows[row][5].trimmed(), plan.table.rows[row][7].trimmed()) << row;
        }
    }
}

}  // namespace

namespace {

// A tax saving of a half cent goes up, decided on its decimal figure:
// 35 % of 13.786,50 is 4.825,275; 30 % of 3.196,75, 2.780,45 and 242,45
// are 959,025, 834,135 and 72,735.
TEST_F(AnnuiTest, HalfCentsOfTheTaxSavingGoUp)
{
    const struct {
        AnnuityEntries e;
        QList<std::pair<int, const char*>> savings;  // year, text
    } cases[] = {
        {{"250000", "96,5", "6,75", "35", "0", "10", true}, {{4, "4.825,28 \u20AC"}}},
        {{"80000", "98", "5,5", "30", "3", "0", false},
         {{9, "959,03 \u20AC"}, {11, "834,14 \u20AC"}, {20, "72,74 \u20AC"}}},
    };
    for (const auto& c : cases) {
        const AnnuityPlan plan = evaluate(c.e);
        for (const auto& [year, text] : c.savings)
            EXPECT_EQ(plan.table.rows[year + 1][6].trimmed(), QString::fromUtf8(text)) << year;
    }
}

}  // namespace
