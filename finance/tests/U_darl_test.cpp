// Instalment credit and the four loan types: checks, figures, tables and
// the chart unit.
#include "finance/U_darl.h"

#include "finance/tests/CentModel.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/LinesInChart.h"
#include "testsupport/PrintQString.h"
#include "testsupport/RecordingSheet.h"

namespace {

class DarlTest : public testing::Test {
protected:
    // German settings: entries such as "0,5" and expected texts use a decimal comma and a
    // thousands dot.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Checks the entries before computing, as the code under test does; a valid entry makes the
    // check return an empty result.
    InstalmentState instalment(InstalmentEntries e)
    {
        EXPECT_FALSE(CheckInstalmentEntries(e));
        InstalmentState c;
        ComputeInstalmentCredit(c, e);
        return c;
    }
    // Fixed case of 10 000 at 10 % over 4 years with discount 0; the type number is set after
    // reading the entries and before ComputeLoanType, which reads it.
    LoanTypesState loan(int type, const char* tax = "0")
    {
        LoanTypesEntries e{"10000", "10", tax, "4", "0"};
        EXPECT_FALSE(CheckLoanTypesEntries(e));
        LoanTypesState l;
        ReadLoanTypesEntries(l, e);
        l.LoanTypeNo = type;
        ComputeLoanType(l);
        return l;
    }
};

TEST_F(DarlTest, InstalmentCreditFromRateOrPayment)
{
    // Rate given (flag false): fee 2 % of 10 000 is 200 and interest 0,5 % × 12 × 10 000 is 600,
    // so the costs are 800 and the repayment is 10 800; 10 800 / 12 gives the rate of 900.
    InstalmentState c = instalment({"10000", "12", "2", "0,5", "", false});
    EXPECT_DOUBLE_EQ(c.F, 200);
    EXPECT_DOUBLE_EQ(c.I, 600);
    EXPECT_DOUBLE_EQ(c.R, 900);
    EXPECT_DOUBLE_EQ(c.C, 800);
    EXPECT_DOUBLE_EQ(c.RS, 10800);
    EXPECT_NEAR(c.r, 15.45, 0.005);

    // Payment given (flag true) and fee blank: 24 × 450 = 10 800, so the interest is 800 and the
    // monthly rate is 800 / (10 000 × 24) = 1/3 %.
    c = instalment({"10000", "24", " ", "", "450", true});
    EXPECT_NEAR(c.im, 1.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(c.I, 800);
    EXPECT_DOUBLE_EQ(c.RS, 10800);
    EXPECT_NEAR(c.r, 7.76, 0.005);

    // An odd term of 13 months is kept as typed.
    EXPECT_EQ(instalment({"10000", "13", "0", "0,5", "", false}).m, 13);
}

// Payments that exactly repay sum and fee cost no interest: 0 % a month;
// the effective rate counts the fee alone. A rate in the thousands of per
// cent is found, not climbed to step by step.
TEST_F(DarlTest, InstalmentCreditAtItsEdges)
{
    // Payments that repay sum and fee exactly: in the third case 10 200 / 4 = 2 550, so no
    // interest is charged and only the fee of 200 raises the effective rate to 9,99.
    const struct {
        InstalmentEntries e;
        const char* effective;
    } cases[] = {
        {{"10000", "1", "0", "", "10000", true}, "0,00"},
        {{"1000", "3", "0", "", "333,3334", true}, "0,00"},
        {{"10000", "4", "2", "", "2550", true}, "9,99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.payment.toStdString());
        const InstalmentState s = instalment(c.e);
        EXPECT_EQ(rtl::Format(QStringLiteral("%12.2n"), {s.im}).trimmed(), "0,00");
        EXPECT_EQ(rtl::Format(QStringLiteral("%12.2m"), {s.I}).trimmed(), "0,00 \u20AC");
        EXPECT_EQ(rtl::Format(QStringLiteral("%12.2n"), {s.r}).trimmed(), c.effective);
    }
    // One payment of five times the credit: (1 + r)^(1/12) = 5.
    const InstalmentState dear = instalment({"10000", "1", "0", "", "50000", true});
    EXPECT_EQ(rtl::Format(QStringLiteral("%12.2n"), {dear.r}).trimmed(), "24.414.062.400,00");
}

// Payments and rates far beyond the usual: a rate whose present value is
// the credit, or a refusal naming the field, never a search without end.
TEST_F(DarlTest, InstalmentEffectiveRateOrRefusalForAnyPayment)
{
    // Each refused case must name the entry to correct: the payment, the monthly rate or the fee.
    const struct {
        InstalmentEntries e;
        RateField field;
    } refused[] = {
        {{"1000", "12", "0", "", "30000", true}, RateField::MRate},
        {{"1000", "1", "0", "3000", "", false}, RateField::MonZins},
        {{"500", "3", "0", "", "17500", true}, RateField::MRate},
        {{"10000", "12", "0", "1000", "", false}, RateField::MonZins},
        {{"1000", "1", "1000000", "", "20000000", true}, RateField::Gebuehr},
        {{"1000", "1", "1000000", "1", "", false}, RateField::Gebuehr},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.e.payment.toStdString() + " " + c.e.monthlyRate.toStdString());
        InstalmentEntries e = c.e;
        const auto error = CheckInstalmentEntries(e);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->focus, c.field);
        EXPECT_TRUE(error->message.startsWith(
            QString::fromUtf8("Der effektive Jahreszinssatz wäre größer als 1.000.000.000.000 %")));
    }
    // Either the check refuses, or the computed rate lies between 0 and
    // kInstalmentMaxEffectiveRate and its present value gives back the credit sum to a relative
    // 1e-9.
    const auto rateOrRefusal = [](InstalmentEntries e) {
        if (CheckInstalmentEntries(e))
            return;
        InstalmentState s;
        ComputeInstalmentCredit(s, e);
        EXPECT_GE(s.r, 0);
        EXPECT_LE(s.r, kInstalmentMaxEffectiveRate);
        EXPECT_NEAR(InstalmentPresentValue(s.m, s.r / 100, s.R), s.K, s.K * 1e-9);
    };
    // Terms from 1 to 600 months, each with payments from a third of the sum up to a million times
    // that.
    for (const char* months : {"1", "3", "12", "600"}) {
        for (double times : {1.0, 1.5, 2.0, 6.0, 21.0, 22.0, 30.0, 1e3, 1e4, 1e5, 1e6}) {
            SCOPED_TRACE(std::string(months) + " x " + std::to_string(times));
            const QString payment = rtl::Format(QStringLiteral("%.2f"), {1000 * times / 3});
            rateOrRefusal({"1000", months, "0", "", payment, true});
        }
        // Monthly rates from 0,01 to 1 000 000 %, once without a fee and once with a fee of 250.
        for (const char* rate : {"0,01", "1", "100", "3000", "10000", "1000000"}) {
            SCOPED_TRACE(std::string(months) + " at " + rate);
            rateOrRefusal({"1000", months, "0", rate, "", false});
            rateOrRefusal({"1000", months, "250", rate, "", false});
        }
    }
}

// The costs and the repayment are exact sums rounded once, not sums of the
// rows shown: 5,0025 + 5,0025 is 10,01; 0,035 + 0,036 is 0,07.
TEST_F(DarlTest, InstalmentCostsAreExactSumsRoundedOnce)
{
    // First case: fee and interest are each 5,0025, shown as 5,00, but the costs are 10,005, shown
    // as 10,01, and the repayment is 1 010,505, shown as 1 010,51. Second case: 0,035 + 0,036 =
    // 0,071, shown as 0,07.
    const struct {
        InstalmentEntries e;
        const char *costs, *repayment;
    } cases[] = {
        {{"1000,50", "1", "0,5", "0,5", "", false}, "10,01", "1.010,51"},
        {{"1", "12", "3,5", "0,3", "", false}, "0,07", "1,07"},
    };
    for (const auto& c : cases) {
        QStringList texts;
        // The euro sign is stripped so each value cell, found right after its label, compares as a
        // bare number.
        for (const SheetItem& it : InstalmentCreditLayout(instalment(c.e)).items)
            texts << it.text.trimmed().remove(QString::fromUtf8(" \u20AC"));
        EXPECT_EQ(texts[texts.indexOf("Gesamte Kreditkosten:") + 1], c.costs);
        EXPECT_EQ(texts[texts.indexOf("Rückzahlungssumme:") + 1], c.repayment);
    }
}

TEST_F(DarlTest, InstalmentSheetRows)
{
    const SheetLayout l =
        InstalmentCreditLayout(instalment({"10000", "12", "2", "0,5", "", false}));
    QStringList texts;
    for (const SheetItem& it : l.items)
        texts << it.text;
    EXPECT_TRUE(texts.contains("  12 Monatsraten zu je"));
    EXPECT_TRUE(texts.contains("effektiver Jahreszinssatz:"));
    // The layout ends with the effective rate, right-aligned, in red, at y -1; only the last two
    // items are red.
    EXPECT_EQ(l.items.last().kind, SheetItem::RightText);
    EXPECT_TRUE(l.items.last().red);
    EXPECT_TRUE(l.items[l.items.size() - 2].red);
    EXPECT_FALSE(l.items[l.items.size() - 3].red);
    EXPECT_DOUBLE_EQ(l.items.last().y, -1);
    EXPECT_TRUE(l.items.last().text.endsWith(" %"));
}

TEST_F(DarlTest, InstalmentChecks)
{
    struct Case {
        InstalmentEntries e;
        RateField field;
        const char* message;
    };
    // A nullptr message means only the focused field is checked.
    const Case cases[] = {
        {{"0", "12", "0", "1", "", false},
         RateField::KredSumme,
         "Die Kreditsumme ist falsch gewählt\nBitte korrigieren"},
        {{"1000", "x", "0", "1", "", false},
         RateField::RatenZeit,
         "Die Laufzeit ist falsch gewählt\nBitte korrigieren"},
        {{"1000", "0,4", "0", "1", "", false}, RateField::RatenZeit, nullptr},
        {{"1000", "12", "-1", "1", "", false},
         RateField::Gebuehr,
         "Die Bearbeitungsgebühr ist falsch gewählt\nBitte korrigieren"},
        {{"1000", "12", "0", "0", "", false},
         RateField::MonZins,
         "Der Monatszinssatz ist falsch gewählt\nBitte korrigieren"},
        {{"1000", "12", "0", "", "-5", true},
         RateField::MRate,
         "Der Monatsrate ist falsch gewählt\nBitte korrigieren"},
        {{"1000", "601", "0", "1", "", false},
         RateField::RatenZeit,
         "Die Laufzeit darf höchstens 600 Monate betragen.\nBitte korrigieren"},
        // Payments short of sum and fee: no negative interest.
        {{"10000", "1", "0", "", "5", true},
         RateField::MRate,
         "Die Monatsraten decken Kreditsumme und Bearbeitungsgebühr nicht\nBitte korrigieren"},
        {{"10000", "4", "2", "", "2549,99", true}, RateField::MRate, nullptr},
        {{"1000", "3", "0", "", "333,33", true}, RateField::MRate, nullptr},
        // A term is whole months: 12 payments of 866 € do not make a
        // repayment sum counted for 12.5 months.
        {{"10000", "12,5", "2", "0,5", "", false},
         RateField::RatenZeit,
         "Die Laufzeit ist falsch gewählt\nBitte korrigieren"},
        {{"10000", "12,4", "0", "", "806,46", true}, RateField::RatenZeit, nullptr},
        {{"10000", "13,5", "0", "", "806,46", true}, RateField::RatenZeit, nullptr},
    };
    for (const Case& c : cases) {
        InstalmentEntries e = c.e;
        const auto error = CheckInstalmentEntries(e);
        ASSERT_TRUE(error) << c.e.months.toStdString();
        EXPECT_EQ(error->focus, c.field);
        if (c.message) {
            EXPECT_EQ(error->message, QString::fromUtf8(c.message));
        }
    }
}

TEST_F(DarlTest, LoanTypeSchedules)
{
    // Type 1, equal repayments of 2 500: interest is 10 % of the remaining debt, 1 000 down to
    // 250, summing to 2 500; with discount 0 the present value equals the 12 500 paid.
    LoanTypesState l = loan(1);
    for (int j = 0; j < 4; ++j)
        EXPECT_DOUBLE_EQ(l.Repayment[size_t(j)], 2500);
    EXPECT_DOUBLE_EQ(l.Interest[0], 1000);
    EXPECT_DOUBLE_EQ(l.Interest[3], 250);
    EXPECT_DOUBLE_EQ(l.SumInterest, 2500);
    EXPECT_DOUBLE_EQ(l.SumPayment, 12500);
    EXPECT_DOUBLE_EQ(l.SumPresentValue, 12500);

    // Type 3 pays interest of 1 000 every year and repays the whole sum only in the last year.
    l = loan(3);
    EXPECT_DOUBLE_EQ(l.Interest[3], 1000);
    EXPECT_DOUBLE_EQ(l.Repayment[2], 0);
    EXPECT_DOUBLE_EQ(l.Repayment[3], 10000);
    EXPECT_DOUBLE_EQ(l.Balance[2], 10000);
    EXPECT_DOUBLE_EQ(l.Balance[3], 0);

    // Type 4 at 30 % tax pays only at the end: 10 000 × 1,1^4 = 14 641, of which 13 310 is the
    // debt at the start of year 4 and 1 331 that year's interest; the first outflow is negative
    // because the tax saving is the only cash flow.
    l = loan(4, "30");
    EXPECT_DOUBLE_EQ(l.Payment[2], 0);
    EXPECT_NEAR(l.Payment[3], 14641, 1e-9);
    EXPECT_NEAR(l.Repayment[3], 13310, 1e-9);
    EXPECT_NEAR(l.Interest[3], 1331, 1e-9);
    EXPECT_LT(l.Outflow[0], 0);

    // The annuity is booked to the cent; the last year takes the rest.
    l = loan(2);
    EXPECT_DOUBLE_EQ(l.Payment[0], 3154.71);
    EXPECT_DOUBLE_EQ(l.Payment[2], 3154.71);
    EXPECT_DOUBLE_EQ(l.Payment[3], 3154.70);
    EXPECT_NEAR(l.Balance[3], 0, 1e-9);
    EXPECT_NEAR(l.SumRepayment, 10000, 1e-9);

    // Seven rows: two head rows, four years, then the "Su:" row, whose balance column stays empty.
    const FinanzTable t = LoanScheduleTable(loan(1));
    EXPECT_EQ(t.rowCount, 7);
    EXPECT_EQ(t.rows[2][0], "   1");
    EXPECT_EQ(t.rows[6][0], "  Su:");
    EXPECT_EQ(t.rows[6][2].trimmed(), "2.500,00 €");
    EXPECT_TRUE(t.rows[6][4].isEmpty());
}

// Every plan books its years to the cent: the shown repayments add up to
// the sum lent, and each year's debt service is its repayment plus its
// interest as they read. The compound bullet pays nothing before the end:
// its debt grows to S q^j, each figure that value rounded once. Tax
// savings, outflows and their sums are no booked amounts: exact, rounded
// once, at most half a cent a row beside the rows shown.
TEST_F(DarlTest, LoanPlansCloseOnTheSumLent)
{
    // Cases with fractions of a cent, a rate of 99,99 %, tax of 100 %, 20 years and a discount of
    // 100 %.
    const LoanTypesEntries cases[] = {
        {"12345,67", "7,25", "35", "5", "4,5"},
        {"10000,01", "3,333", "0", "3", "0"},
        {"0,05", "99,99", "100", "20", "100"},
        {"999999,99", "0,01", "12,5", "7", "8"},
    };
    // Turns a money cell into whole cents after removing the euro sign and thousands dots, so sums
    // compare exactly.
    const auto cents = [](const QString& text) {
        QString t = text.trimmed();
        t.remove(QString::fromUtf8(" \u20AC"));
        t.remove('.');
        return qint64(std::llround(rtl::StrToFloat(t) * 100));
    };
    for (const LoanTypesEntries& c : cases) {
        for (int type = 1; type <= 4; ++type) {
            SCOPED_TRACE(c.sum.toStdString() + " type " + std::to_string(type));
            const bool compound = type == 4;
            LoanTypesEntries e = c;
            ASSERT_FALSE(CheckLoanTypesEntries(e));
            LoanTypesState l;
            ReadLoanTypesEntries(l, e);
            l.LoanTypeNo = type;
            ComputeLoanType(l);
            const FinanzTable t = LoanScheduleTable(l);
            qint64 repaid = 0, interest = 0, service = 0, tax = 0;
            // Data rows lie between the two head rows and the sum row.
            for (int row = 2; row < t.rows.size() - 1; ++row) {
                const QStringList& r = t.rows[row];
                // Except for the compound plan, the debt service equals repayment plus interest to
                // the cent.
                if (!compound)
                    EXPECT_EQ(cents(r[3]), cents(r[1]) + cents(r[2]))
                        << "year " << r[0].toStdString();
                // The outflow may differ by one cent from service minus tax saving, since each of
                // them is rounded once.
                EXPECT_LE(std::llabs(cents(r[6]) - (cents(r[3]) - cents(r[5]))), 1)
                    << "year " << r[0].toStdString();
                repaid += cents(r[1]);
                interest += cents(r[2]);
                service += cents(r[3]);
                tax += cents(r[5]);
            }
            const QStringList& su = t.rows.last();
            EXPECT_EQ(cents(su[1]), repaid);
            if (!compound)
                EXPECT_EQ(repaid, cents(LoanTypesResultTexts(e).summe));
            // Years are counted as table rows minus the two head rows and the sum row.
            const qint64 years = t.rows.size() - 3;
            if (!compound) {
                EXPECT_EQ(cents(su[2]), interest);
                EXPECT_EQ(cents(su[3]), service);
            }
            // The tax-saving sum may stand half a cent per year beside the rows: 5 years allow (5
            // + 1) / 2 = 3 cents.
            EXPECT_LE(std::llabs(cents(su[5]) - tax), (years + 1) / 2);
            // The balance of the last year must read exactly 0.
            EXPECT_EQ(cents(t.rows[t.rows.size() - 2][4]), 0);
        }
    }
    LoanTypesEntries e = cases[0];
    ASSERT_FALSE(CheckLoanTypesEntries(e));
    LoanTypesState l;
    ReadLoanTypesEntries(l, e);
    l.LoanTypeNo = 1;
    ComputeLoanType(l);
    const FinanzTable t = LoanScheduleTable(l);
    // 12 345,67 / 5 = 2 469,134, booked as 2 469,13 in years 1 to 4; year 5 takes 12 345,67 − 9
    // 876,52 = 2 469,15.
    EXPECT_EQ(t.rows[2][1].trimmed(), QString::fromUtf8("2.469,13 \u20AC"));
    EXPECT_EQ(t.rows[6][1].trimmed(), QString::fromUtf8("2.469,15 \u20AC"));
    EXPECT_EQ(t.rows[7][1].trimmed(), QString::fromUtf8("12.345,67 \u20AC"));
}

// 10000,55 at 7,5 % over 3 years, tax 35 %, discount 6,5 %: every figure
// its true value rounded once, every sum the exact sum rounded once.
TEST_F(DarlTest, TaxFiguresAndSumsAreExactValuesRoundedOnce)
{
    const auto run = [](int type) {
        LoanTypesEntries e{"10000,55", "7,5", "35", "3", "6,5"};
        EXPECT_FALSE(CheckLoanTypesEntries(e));
        LoanTypesState l;
        ReadLoanTypesEntries(l, e);
        l.LoanTypeNo = type;
        ComputeLoanType(l);
        return l;
    };
    const auto cell = [](const FinanzTable& t, int row, int col) {
        return t.rows[row][col].trimmed().remove(QString::fromUtf8(" \u20AC"));
    };
    FinanzTable t = LoanScheduleTable(run(1));
    EXPECT_EQ(cell(t, 5, 5), "525,03");
    EXPECT_EQ(cell(t, 5, 6), "10.975,60");
    t = LoanScheduleTable(run(4));
    // 10 000,55 × 1,075² = 11 556,889…, rounded once.
    EXPECT_EQ(cell(t, 3, 4), "11.556,89");  // 10000,55 × 1,075²
    EXPECT_EQ(cell(t, 5, 5), "848,09");
    // Type 5 is the comparison of the four plans.
    t = LoanComparisonTable(run(5));
    EXPECT_EQ(cell(t, 4, 3), "787,54");
    EXPECT_EQ(cell(t, 5, 3), "11.463,13");
}

TEST_F(DarlTest, ComparisonHoldsTheFourTypesInOrder)
{
    // ComparisonSums is indexed by row, then by type minus one: interest of type 1 is 2 500, of
    // type 3 is 4 × 1 000, and the payment of type 4 is 14 641.
    LoanTypesState l = loan(5);
    EXPECT_DOUBLE_EQ(l.ComparisonSums[0][0], 2500);
    EXPECT_DOUBLE_EQ(l.ComparisonSums[0][2], 4000);
    EXPECT_NEAR(l.ComparisonSums[1][3], 14641, 1e-9);
    const FinanzTable t = LoanComparisonTable(l);
    EXPECT_EQ(t.rows[0][1], "  Abzahlungs-");
    EXPECT_EQ(t.rows[1][4], " Zinseszinsen");
    EXPECT_EQ(t.rows[2][0], " Summe Zinsen");
    EXPECT_EQ(t.rows[2][3].trimmed(), "4.000,00 €");
    // The schedule arrays keep type 4.
    EXPECT_NEAR(l.Payment[3], 14641, 1e-9);
}

TEST_F(DarlTest, LoanTypeChecks)
{
    struct Case {
        LoanTypesEntries e;
        DarlField field;
        const char* message;
    };
    const Case cases[] = {
        {{"-1", "10", "0", "4", "0"},
         DarlField::Summe,
         "Die Darlehenssumme ist falsch gewählt. Bitte korrigieren !"},
        {{"1000", "100", "0", "4", "0"},
         DarlField::Zins,
         "Der Zinssatz ist falsch gewählt. Bitte korrigieren !"},
        {{"1000", "10", "-1", "4", "0"},
         DarlField::Steuer,
         "Steuersatz nicht richtig gewählt.\nBitte korrigieren !"},
        {{"1000", "10", "0", "0,5", "0"},
         DarlField::Zeit,
         "Laufzeit falsch gewählt.\nBitte korrigieren !"},
        {{"1000", "10", "0", "50,6", "0"},
         DarlField::Zeit,
         "Die Laufzeit darf höchstens 50 Jahre betragen.\nBitte korrigieren !"},
        {{"1000", "10", "0", "4", "101"},
         DarlField::Kalk,
         "Kalkulationszinssatz\nfalsch gewählt\nBitte korrigieren"},
    };
    for (const Case& c : cases) {
        LoanTypesEntries e = c.e;
        const auto error = CheckLoanTypesEntries(e);
        ASSERT_TRUE(error) << c.e.term.toStdString();
        EXPECT_EQ(error->focus, c.field);
        EXPECT_EQ(error->message, QString::fromUtf8(c.message));
    }
    // Blank tax and discount are rewritten to "0", and a sum of "0" passes the check. The term is
    // rounded to whole years with halves going to the even count: 4,5 becomes 4 and 5,5 becomes 6.
    LoanTypesEntries e{"0", "10", " ", "4,5", ""};
    EXPECT_FALSE(CheckLoanTypesEntries(e));
    EXPECT_EQ(e.tax, "0");
    EXPECT_EQ(e.discount, "0");
    LoanTypesState l;
    ReadLoanTypesEntries(l, e);
    EXPECT_EQ(l.N, 4);
    e.term = "5,5";
    ReadLoanTypesEntries(l, e);
    EXPECT_EQ(l.N, 6);
    // 50 years is the largest term accepted; 50,6 is refused.
    e.term = "50";
    EXPECT_FALSE(CheckLoanTypesEntries(e));
}

TEST_F(DarlTest, ChartUnit)
{
    // Expected chart units for zero, a fraction, a small value and two large values.
    EXPECT_DOUBLE_EQ(LoanChartUnit(0), 0);
    EXPECT_DOUBLE_EQ(LoanChartUnit(0.3), 1);
    EXPECT_DOUBLE_EQ(LoanChartUnit(57.6), 58);
    EXPECT_DOUBLE_EQ(LoanChartUnit(12345), 1200);
    EXPECT_DOUBLE_EQ(LoanChartUnit(3500), 350);
}

}  // namespace

namespace {

// The compound bullet loan saves taxes before it is repaid: its load after
// taxes runs just under the axis, and its name goes under the row of year
// numbers, not over it (the sheet's audit finds texts over each other).
TEST_F(DarlTest, LiquidityNameUnderTheAxisStandsClearOfTheYears)
{
    // High tax rates, so the tax saving pushes the load after taxes below zero before the loan is
    // repaid.
    for (LoanTypesEntries e : {LoanTypesEntries{"100000", "40", "9", "8", "6"},
                               LoanTypesEntries{"100000", "6", "40", "5", "8"}}) {
        ASSERT_FALSE(CheckLoanTypesEntries(e));
        LoanTypesState l;
        ReadLoanTypesEntries(l, e);
        l.LoanTypeNo = 4;
        l.CompoundBulletChart = true;
        ComputeLoanType(l);
        // Two sheet sizes, so the name is checked against the year row at different scales.
        for (const QSize size : {QSize(1280, 900), QSize(800, 600)}) {
            auto sheet = testsupport::NewRecordingSheet();
            sheet->resize(size);
            // The picture is set up before drawing; the chart is then audited for lines off their
            // axis and for a tick below zero.
            sheet->EnsurePicture();
            DrawLoanLiquidityChart(*sheet, l, QStringLiteral("Festdarlehen mit Zinseszins"),
                                   QStringLiteral("€"), {});
            EXPECT_EQ(testsupport::LinesOffTheirAxis(*sheet), QStringList());
            EXPECT_TRUE(testsupport::HasTickBelowZero(*sheet))
                << sheet->Canvas().Texts().join("|").toStdString() << sheet->y_min;
        }
    }
}

}  // namespace

namespace {

// An independent model of the four loan plans, worked in whole units so
// halves are decided on the typed figures: money in cents, rates in
// millionths of a per cent (7,5 % = 7500000), money times a rate in
// hundred-millionths of a cent. Booked amounts are cents; interest is the rate times the
// booked balance, rounded once; the last year takes the rest.
struct DarlModelCase {
    // Money in whole cents.
    qint64 sumCents;
    // Millionths of a per cent: 7,5 % is 7 500 000, so rate / 1e8 is 0,075.
    qint64 rate, tax;  // millionths of a per cent
    int years;
    // Discount rate kept as a plain per cent value.
    long double discount;  // per cent
};

struct DarlModelPlan {
    // One row of seven texts per year, then the sums row.
    QList<QStringList> rows;  // Tilgung … Barwert, the sums last
};

DarlModelPlan DarlModelOf(const DarlModelCase& c, int type)
{
    DarlModelPlan p;
    long double pv = 0, sumRepaid = 0, sumInterest = 0, sumPay = 0, sumSt = 0, sumOut = 0;
    qint64 sumStUnits = 0, sumOutUnits = 0;
    // Rate as a growth factor: 7 500 000 gives q = 1,075.
    const long double q = 1 + c.rate / 1e8L;
    qint64 balance = c.sumCents, annuity = 0;
    // Only the annuity plan needs the annuity, taken from the exact formula and rounded once to
    // cents.
    if (type == 2) {
        const long double qn = std::pow(q, (long double)c.years);
        annuity = centmodel::Near(c.sumCents * qn * (q - 1) / (qn - 1));
    }
    // The compound plan follows its exact debt, not a booked one, so each year's figure is rounded
    // only once.
    long double exactDebt = c.sumCents;
    for (int j = 1; j <= c.years; ++j) {
        long double interestExact = 0;
        qint64 t = 0, z = 0, rest = 0;
        long double repaid = 0;
        if (type == 4) {
            // The debt grows by its exact interest; the last year repays
            // the debt it started with and pays that year's interest.
            interestExact = exactDebt * (q - 1);
            // The year's interest is rounded for display, while the exact value feeds the debt and
            // the taxes.
            z = centmodel::Near(interestExact);
            repaid = j == c.years ? exactDebt : 0;
            t = centmodel::Near(repaid);
            exactDebt += interestExact;
            rest = j == c.years ? 0 : centmodel::Near(exactDebt);
        } else {
            // Booked plans: cents × millionths of a per cent, divided by 1e8, gives cents, rounded
            // once; the booked interest then also drives the tax.
            z = centmodel::Round(balance * c.rate, 100000000);
            interestExact = z;
            // Type 1 repays the sum divided by the years, capped at the remaining balance; the
            // last year always takes the rest.
            if (type == 1)
                t = j == c.years ? balance
                                 : std::min(centmodel::Round(c.sumCents, c.years), balance);
            else if (type == 2)
                t = j == c.years ? balance : annuity - z;
            else
                t = j == c.years ? balance : 0;
            repaid = t;
            balance -= t;
            rest = balance;
        }
        // The compound plan pays nothing before its last year; the others pay repayment plus
        // interest each year.
        const long double pay = type == 4 && j < c.years ? 0 : repaid + interestExact;
        // Tax saving is interest × tax / 1e8; for example, 35 000 000 means 35 %.
        const long double st = interestExact * c.tax / 1e8L;
        const long double out = pay - st;
        // Each year's outflow is discounted by (1 + discount / 100)^j.
        const long double pvj = out / std::pow(1 + c.discount / 100, (long double)j);
        // Compound rows round the exact values; booked rows take tax and outflow from whole
        // hundred-millionths of a cent, rounded once.
        if (type == 4)
            p.rows.append(
                {centmodel::Money(t), centmodel::Money(z), centmodel::Money(centmodel::Near(pay)),
                 centmodel::Money(rest), centmodel::Money(centmodel::Near(st)),
                 centmodel::Money(centmodel::Near(out)), centmodel::Money(centmodel::Near(pvj))});
        else
            p.rows.append(
                {centmodel::Money(t), centmodel::Money(z), centmodel::Money(t + z),
                 centmodel::Money(rest), centmodel::Money(centmodel::Round(z * c.tax, 100000000)),
                 centmodel::Money(centmodel::Round((t + z) * 100000000 - z * c.tax, 100000000)),
                 centmodel::Money(centmodel::Near(pvj))});
        sumRepaid += repaid;
        sumInterest += interestExact;
        sumPay += pay;
        sumSt += st;
        sumOut += out;
        // Booked plans also add up tax and outflow in whole units, so their sums are exact before
        // the single rounding.
        if (type != 4) {
            sumStUnits += z * c.tax;
            sumOutUnits += (t + z) * 100000000 - z * c.tax;
        }
        pv += pvj;
    }
    // Booked plans sum in whole units; the compounded one sums its exact
    // figures.
    const bool booked = type != 4;
    // In the sums row the balance column stays empty.
    p.rows.append({centmodel::Money(centmodel::Near(sumRepaid)),
                   centmodel::Money(centmodel::Near(sumInterest)),
                   centmodel::Money(centmodel::Near(sumPay)), QString(),
                   centmodel::Money(booked ? centmodel::Round(sumStUnits, 100000000)
                                           : centmodel::Near(sumSt)),
                   centmodel::Money(booked ? centmodel::Round(sumOutUnits, 100000000)
                                           : centmodel::Near(sumOut)),
                   centmodel::Money(centmodel::Near(pv))});
    return p;
}

}  // namespace

// Each plan, each row and each sum against the model above, for cases with
// cents and with halves of a cent in the interest and the tax; the
// comparison holds each plan's sums.
TEST_F(DarlTest, EveryPlanMatchesAnIndependentModel)
{
    struct Case {
        LoanTypesEntries entries;
        DarlModelCase model;
    };
    // Each case holds the typed entries and the same figures in model units.
    const Case cases[] = {
        {{"10000,55", "7,5", "35", "3", "6,5"}, {1000055, 7500000, 35000000, 3, 6.5L}},
        {{"12345,67", "3,5", "35", "5", "6,5"}, {1234567, 3500000, 35000000, 5, 6.5L}},
        {{"1000,05", "7,25", "40", "4", "8"}, {100005, 7250000, 40000000, 4, 8}},
        {{"2001", "2,5", "50", "2", "0"}, {200100, 2500000, 50000000, 2, 0}},
        {{"999,99", "0,5", "37,5", "4", "3"}, {99999, 500000, 37500000, 4, 3}},
    };
    const auto cellOf = [](const QString& text) {
        return text.trimmed().remove(QString::fromUtf8(" \u20AC"));
    };
    for (const Case& c : cases) {
        LoanTypesEntries e = c.entries;
        ASSERT_FALSE(CheckLoanTypesEntries(e));
        LoanTypesState l;
        ReadLoanTypesEntries(l, e);
        // The entries are read once, and the same state is computed again for each type.
        for (int type = 1; type <= 4; ++type) {
            l.LoanTypeNo = type;
            ComputeLoanType(l);
            const FinanzTable t = LoanScheduleTable(l);
            const DarlModelPlan m = DarlModelOf(c.model, type);
            // The table has the model's rows plus its two head rows.
            ASSERT_EQ(t.rows.size(), m.rows.size() + 2);
            // Table columns 1 to 7 match model columns 0 to 6.
            for (int r = 0; r < m.rows.size(); ++r)
                for (int col = 1; col <= 7; ++col)
                    EXPECT_EQ(cellOf(t.rows[r + 2][col]), m.rows[r][col - 1])
                        << c.entries.sum.toStdString() << " type " << type << " row " << r + 1
                        << " column " << col;
        }
        // Type 5 fills the comparison from the same entries.
        l.LoanTypeNo = 5;
        ComputeLoanType(l);
        const FinanzTable cmp = LoanComparisonTable(l);
        for (int type = 1; type <= 4; ++type) {
            const QStringList& sums = DarlModelOf(c.model, type).rows.last();
            // Summe Zinsen, Zahlung vor Steuern, Steuerminderung, nach Steuern, Barwerte
            const int from[5] = {1, 2, 4, 5, 6};
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(cellOf(cmp.rows[k + 2][type]), sums[from[k]])
                    << c.entries.sum.toStdString() << " comparison type " << type << " row " << k;
        }
    }
}
