// The variable annuity: values of both changes, each open quantity solved
// back, the refusals, the summary and the table.
#include "mathematics/renten.h"
#include "mathematics/tests/AnnuityRowSums.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

class RentenVeraendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        s = AnnuityState{};
        s.EndValueWanted = true;
    }

    // Reads and solves; the refusals come back, a failed solve as the
    // not-solvable message.
    QStringList evaluate(double R, double i, int years, double D, double G, double E = 0,
                         double B = 0, int months = 0, int days = 0)
    {
        VariableEntries e;
        e.payment = R;
        e.rate = i;
        e.years = years;
        e.months = months;
        e.days = days;
        e.changeAmount = D;
        e.changePercent = G;
        e.endValue = E;
        e.presentValue = B;
        QStringList messages = ReadVariableAnnuityInput(s, e);
        if (messages.isEmpty() && !SolveVariableAnnuity(s))
            messages.append(AnnuityNotSolvableMessage());
        return messages;
    }

    AnnuityState s;
};

TEST_F(RentenVeraendTest, ValuesOfBothChanges)
{
    struct Case {
        double D, G, endArrears, endAdvance;
    };
    const Case cases[] = {
        {0, 0, 12577.89, 13206.79},
        {0, 2, 13663.34, 14346.51},
        {0, 5, 15513.28, 16288.95},  // growth equals interest
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(evaluate(1000, 5, 10, c.D, c.G).isEmpty());
        EXPECT_NEAR(s.EndValueArrears, c.endArrears, 0.005) << c.G;
        EXPECT_NEAR(s.EndValueAdvance, c.endAdvance, 0.005) << c.G;
    }
    evaluate(1000, 5, 10, 0, 2);
    EXPECT_NEAR(s.PresentValueArrears, 8388.11, 0.005);

    // One year with a change by an amount: the single payment counts.
    ASSERT_TRUE(evaluate(1000, 5, 1, 300, 0).isEmpty());
    EXPECT_NEAR(s.EndValueArrears, 1000, 1e-9);
    EXPECT_NEAR(s.EndValueAdvance, 1050, 1e-9);
}

TEST_F(RentenVeraendTest, OpenQuantitiesAreSolvedBack)
{
    ASSERT_TRUE(evaluate(1000, 5, 0, 0, 2, 14346.51).isEmpty());
    EXPECT_NEAR(s.TermArrears, 10.3662, 0.0001);
    EXPECT_NEAR(s.TermAdvance, 10.0, 0.0001);

    ASSERT_TRUE(evaluate(1000, 3, 0, 300, 0, 0, 92008.83).isEmpty());
    EXPECT_NEAR(s.TermArrears, 30.0, 0.0001);

    // Rate and payment back from the values of known inputs.
    for (auto [D, G] :
         {std::pair{0.0, 0.0}, std::pair{150.0, 0.0}, std::pair{0.0, 3.0}, std::pair{0.0, 4.0}}) {
        SCOPED_TRACE(testing::Message() << "D " << D << " G " << G);
        ASSERT_TRUE(evaluate(1000, 4, 12, D, G).isEmpty());
        const AnnuityState v = s;
        ASSERT_TRUE(evaluate(1000, 0, 12, D, G, v.EndValueArrears).isEmpty());
        EXPECT_NEAR(s.RateArrears, 4, 1e-8);
        ASSERT_TRUE(evaluate(1000, 0, 12, D, G, 0, v.PresentValueAdvance).isEmpty());
        EXPECT_NEAR(s.RateAdvance, 4, 1e-8);
        ASSERT_TRUE(evaluate(0, 4, 12, D, G, v.EndValueAdvance).isEmpty());
        EXPECT_NEAR(s.PaymentAdvance, 1000, 1e-7);
        ASSERT_TRUE(evaluate(0, 4, 12, D, G, 0, v.PresentValueArrears).isEmpty());
        EXPECT_NEAR(s.PaymentArrears, 1000, 1e-7);
    }
}

TEST_F(RentenVeraendTest, RefusalsAndUnsolvableInputs)
{
    EXPECT_EQ(evaluate(1000, 5, 10, 1200, 0), QStringList{VariableChangeTooLargeMessage()});
    EXPECT_EQ(evaluate(1000, 0, 0, 1200, 0),
              QStringList({VariableChangeTooLargeMessage(), VariableMoreInputMessage()}));
    // A present value the constant payments never repay, an end value
    // below the payments' sum.
    EXPECT_EQ(evaluate(100, 5, 0, 0, 0, 0, 3000), QStringList{AnnuityNotSolvableMessage()});
    EXPECT_EQ(evaluate(100, 0, 10, 0, 0, 900), QStringList{AnnuityNotSolvableMessage()});
    EXPECT_TRUE(std::isfinite(s.TermArrears));
}

// An end or present value the payments give without interest is a rate of
// 0 %, with a change by amount or by percentage.
TEST_F(RentenVeraendTest, ValueOfThePaymentsAloneIsARateOfZero)
{
    struct Case {
        double D, G, E, B;
        bool solvable;
    };
    const double growing = 1000 * (std::pow(1.02, 10) - 1) / 0.02;
    const Case cases[] = {
        {0, 0, 10000, 0, true},       {0, 0, 0, 10000, true},   {100, 0, 14500, 0, true},
        {100, 0, 0, 14500, true},     {0, 2, growing, 0, true}, {0, 2, 0, growing, true},
        {100, 0, 14499.99, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "D " << c.D << " G " << c.G << " E " << c.E << " B " << c.B);
        s.EndValueWanted = c.E > 0;
        s.PresentValueWanted = c.B > 0;
        const QStringList messages = evaluate(1000, 0, 10, c.D, c.G, c.E, c.B);
        if (!c.solvable) {
            EXPECT_EQ(messages, QStringList{AnnuityNotSolvableMessage()});
            continue;
        }
        ASSERT_TRUE(messages.isEmpty()) << messages.join(" ").toStdString();
        EXPECT_EQ(s.RateAdvance, 0);
        EXPECT_EQ(s.RateArrears, 0);
        EXPECT_TRUE(VariableAnnuitySummary(s).last().value.trimmed().startsWith("0,000"));
    }
}

// One cent above the end value of whole years: the table runs over the
// whole years of the summary's term and a row for a rest, in both timings
// and both changes.
TEST_F(RentenVeraendTest, SolvedTermAndTableAgreeForARestUnderADay)
{
    struct Case {
        double D, G, E;
    };
    const double sn = (std::pow(1.05, 10) - 1) / 0.05;
    const Case cases[] = {
        {0, 0, 12577.90}, {0, 2, 13663.35}, {100, 0, 1000 * sn + 100 / 0.05 * (sn - 10) + 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.D << " G " << c.G << " E " << c.E);
        ASSERT_TRUE(evaluate(1000, 5, 0, c.D, c.G, c.E).isEmpty());
        const QList<AnnuitySummaryLine> lines = VariableAnnuitySummary(s);
        for (int timing : {1, 2}) {
            s.PaymentTiming = timing;
            const AnnuityTermSplit split =
                SplitSolvedTerm(timing == 1 ? s.TermAdvance : s.TermArrears, 1);
            const AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
            EXPECT_EQ(t.rows.size(), split.years + (split.months + split.days > 0 ? 1 : 0))
                << timing;
            if (timing == 2) {
                EXPECT_TRUE(lines[5].value.startsWith(
                    QStringLiteral("%1 Jahre  0 Monate  0 Tage").arg(10, 10)))
                    << lines[5].value.toStdString();
                EXPECT_EQ(t.rows.size(), 10);
            }
        }
    }
}

TEST_F(RentenVeraendTest, SummaryAndTable)
{
    ASSERT_TRUE(evaluate(1000, 5, 10, 0, 2).isEmpty());
    const QList<AnnuitySummaryLine> lines = VariableAnnuitySummary(s);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].y, 4);
    EXPECT_EQ(lines[2].label, "Jährliche Veränderung der Rente (%): ");
    EXPECT_EQ(lines[2].value, " 2,00");
    EXPECT_EQ(lines[4].value, "14.346,51 € (bei vorschüssiger Rentenzahlung)");
    const QStringList pairs = AnnuitySummaryPairs(lines);
    EXPECT_EQ(pairs.mid(6, 2),
              QStringList({"Laufzeit    :         10 Jahre  0 Monate  0 Tage", " "}));

    s.PaymentTiming = 2;
    AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
    ASSERT_EQ(t.rows.size(), 10);
    EXPECT_EQ(t.rows[1][2].trimmed(), "1.020,00");
    EXPECT_EQ(t.rows[9][4].trimmed(), "13.663,34");
    EXPECT_EQ(t.titles0[0], "JAHR");

    // The withdrawal plan of the solved present value ends at 0.
    s.EndValueWanted = false;
    s.PresentValueWanted = true;
    evaluate(1000, 5, 10, 0, 2);
    s.PaymentTiming = 1;
    t = VariableAnnuityTable(s, " €");
    EXPECT_EQ(t.rows[9][4].trimmed(), "0,00");

    // A solved term between two payments stays as solved; the table runs
    // over its whole years and the rest, up to the end value.
    s.PaymentTiming = 2;
    ASSERT_TRUE(evaluate(1000, 5, 0, 100, 0, 12000).isEmpty());
    const AnnuityTermSplit split = SplitSolvedTerm(s.TermArrears, 1);
    EXPECT_GT(split.months + split.days, 0);
    t = VariableAnnuityTable(s, " €");
    EXPECT_EQ(t.rows.size(), split.years + 1);
    EXPECT_EQ(t.rows.last()[4].trimmed(), "12.000,00");
    EXPECT_EQ(s.ChartTerm, split.years);
}

// One payment a year: a given term is whole years (1 year 6 months and
// 5 years 15 days are refused with the frequency named, whatever is
// sought); a term solved between two payments keeps its term, and its
// table runs over the whole years, every row adding up. A value the first
// payment does not reach is not solvable.
TEST_F(RentenVeraendTest, TermsBetweenTwoPayments)
{
    const QStringList refused{AnnuityTermOffPeriodsMessage(1)};
    for (const auto& [years, months, days] :
         {std::tuple{1, 6, 0}, {5, 0, 15}, {0, 6, 0}, {0, 11, 29}}) {
        SCOPED_TRACE(testing::Message() << years << " J " << months << " M " << days << " T");
        EXPECT_EQ(evaluate(1000, 5, years, 0, 0, 0, 0, months, days), refused);
        EXPECT_FALSE(s.VariableInputOk);
        EXPECT_EQ(evaluate(0, 5, years, 100, 0, 5000, 0, months, days), refused);
        EXPECT_EQ(evaluate(0, 5, years, 0, 2, 0, 5000, months, days), refused);
    }
    EXPECT_TRUE(evaluate(1000, 5, 0, 0, 2, 0, 0, 12).isEmpty());
    EXPECT_TRUE(evaluate(1000, 5, 0, 0, 2, 0, 0, 0, 720).isEmpty());

    for (const double years : {1.5, 5 + 15.0 / 360}) {
        for (const auto& [D, G] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {0.0, 2.0}}) {
            for (const bool present : {false, true}) {
                SCOPED_TRACE(testing::Message() << years << " D " << D << " G " << G
                                                << (present ? " present" : " end"));
                const double value = 1000 * years * (present ? 0.93 : 1.07);
                s.EndValueWanted = !present;
                s.PresentValueWanted = present;
                ASSERT_TRUE(
                    evaluate(1000, 5, 0, D, G, present ? 0 : value, present ? value : 0).isEmpty());
                for (const int timing : {1, 2}) {
                    s.PaymentTiming = timing;
                    const AnnuityTermSplit split =
                        SplitSolvedTerm(timing == 1 ? s.TermAdvance : s.TermArrears, 1);
                    const AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
                    // The whole years and a row for the rest, ending at the value.
                    EXPECT_EQ(t.rows.size(), split.years + (split.months + split.days > 0 ? 1 : 0))
                        << timing;
                    EXPECT_EQ(t.rows.last()[4].trimmed(),
                              rtl::Format(QStringLiteral("%.2n"), {present ? 0 : value}));
                    annuitytest::ExpectRowsAddUp(t, present);
                }
            }
        }
    }

    s.EndValueWanted = true;
    s.PresentValueWanted = false;
    for (const double E : {500.0, 1020.0}) {
        EXPECT_EQ(evaluate(1000, 5, 0, 0, 0, E), QStringList{AnnuityNotSolvableMessage()}) << E;
        EXPECT_EQ(evaluate(1000, 5, 0, 100, 0, E), QStringList{AnnuityNotSolvableMessage()}) << E;
    }
}

// Given terms of whole years: every row of every table adds up as shown.
TEST_F(RentenVeraendTest, RowsOfWholeYearsAddUp)
{
    for (const auto& [D, G] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {0.0, 2.0}}) {
        for (const bool present : {false, true}) {
            s.EndValueWanted = !present;
            s.PresentValueWanted = present;
            ASSERT_TRUE(evaluate(1000.005, 5.125, 7, D, G).isEmpty());
            for (const int timing : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "D " << D << " G " << G << " timing " << timing);
                s.PaymentTiming = timing;
                const AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
                ASSERT_EQ(t.rows.size(), 7);
                annuitytest::ExpectRowsAddUp(t, present);
            }
        }
    }
}

// A solved term within the cents of the given value of a whole number of
// years is that number: no year of 0,00 after it.
TEST_F(RentenVeraendTest, SolvedTermWithinRoundingOfWholeYearsIsWhole)
{
    struct Case {
        double D, G, E, B;
        int timing;
        int rows;
    };
    const Case cases[] = {
        {0, 2, 14346.51, 0, 1, 10},  // end value of 10 years, rounded to cents
        {0, 2, 0, 8807.51, 1, 10},   // present value of 10 years in advance
        {300, 0, 0, 92008.83, 2, 30}, {0, 0, 12577.89, 0, 2, 10},  // constant payments
        {0, 2, 14346.51, 0, 2, 11},  // 10,37 years in arrears: 10 whole years and the rest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "D " << c.D << " G " << c.G << " E " << c.E << " B " << c.B);
        s.EndValueWanted = c.E > 0;
        s.PresentValueWanted = c.B > 0;
        ASSERT_TRUE(evaluate(1000, c.D > 0 ? 3 : 5, 0, c.D, c.G, c.E, c.B).isEmpty());
        s.PaymentTiming = c.timing;
        const AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
        ASSERT_EQ(t.rows.size(), c.rows);
        EXPECT_NE(t.rows.last()[2].trimmed(), "0,00");
        if (c.rows % 10 == 0 && !(c.G == 2 && c.timing == 2)) {
            const QList<AnnuitySummaryLine> lines = VariableAnnuitySummary(s);
            EXPECT_TRUE(lines[c.timing == 1 ? 4 : 5].value.startsWith(
                QStringLiteral("%1 Jahre  0 Monate  0 Tage").arg(c.rows, 10)))
                << lines[4].value.toStdString();
        }
    }
}

}  // namespace

namespace {

// A solved term's part year earns its share of the year's interest: on
// what stands at its start in arrears; paid in advance, on that and the
// payment, which is what reaches the given value with it; a present value
// in advance is used up at the start and earns nothing. Never a negative
// interest. Each figure is the plan worked the long way, rounded once.
TEST_F(RentenVeraendTest, ASolvedTermsPartYearEarnsItsShareOfTheInterest)
{
    struct Inputs {
        double i, D, G, E, B;
        int timing;
    };
    struct Case {
        const char* name;
        Inputs in;
        const char* term;
        QStringList lastRow;  // period, start, payment, interest, end
    };
    const Case cases[] = {
        // 7.502,450… + 497,295… earn 0,01 % for 0,3168 of a year.
        {"end value, 0,01 %, in advance",
         {0.01, 100, 0, 8000, 0, 1},
         "6 Jahre  3 Monate 24 Tage",
         {"7", "7.502,45", "497,30", "0,25", "8.000,00"}},
        // 0,78675 × 6.576,89375 × 5 % = 258,7196…
        {"end value, 5 %, in arrears",
         {5, 100, 0, 8000, 0, 2},
         "5 Jahre  9 Monate 13 Tage",
         {"6", "6.576,89", "1.164,39", "258,72", "8.000,00"}},
        {"end value, 5 %, in advance",
         {5, 100, 0, 8000, 0, 1},
         "5 Jahre  6 Monate 29 Tage",
         {"6", "6.905,74", "867,94", "226,32", "8.000,00"}},
        {"present value, in advance",
         {5, 100, 0, 0, 8000, 1},
         "7 Jahre  2 Monate  5 Tage",
         {"8", "309,48", "309,48", "0,00", "0,00"}},
        // 0,5138 × 830,778… × 5 % = 21,3667…
        {"present value, in arrears",
         {5, 100, 0, 0, 8000, 2},
         "7 Jahre  6 Monate  5 Tage",
         {"8", "830,78", "852,14", "21,37", "0,00"}},
        {"present value, 3 % more a year, in arrears",
         {5, 0, 3, 0, 8000, 2},
         "9 Jahre  0 Monate 23 Tage",
         {"10", "82,87", "83,15", "0,27", "0,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Inputs& in = c.in;
        s.EndValueWanted = in.E > 0;
        s.PresentValueWanted = in.B > 0;
        ASSERT_TRUE(evaluate(1000, in.i, 0, in.D, in.G, in.E, in.B).isEmpty());
        s.PaymentTiming = in.timing;
        const QList<AnnuitySummaryLine> lines = VariableAnnuitySummary(s);
        EXPECT_TRUE(lines[in.timing == 1 ? 4 : 5].value.contains(c.term))
            << lines[in.timing == 1 ? 4 : 5].value.toStdString();
        const AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
        QStringList last;
        for (const QString& cell : t.rows.last())
            last << cell.trimmed();
        EXPECT_EQ(last, c.lastRow);
    }
    // A present value just under what the payments can ever pay back: a
    // long term, and still the part year's interest is its share.
    s.EndValueWanted = false;
    s.PresentValueWanted = true;
    ASSERT_TRUE(evaluate(1000, 5, 0, 100, 0, 0, 59999).isEmpty());
    s.PaymentTiming = 2;
    const AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
    const double part = s.TermArrears - std::trunc(s.TermArrears);
    const qint64 start = annuitytest::CellCents(t.rows.last()[1]);
    const qint64 interest = annuitytest::CellCents(t.rows.last()[3]);
    EXPECT_GT(interest, 0);
    EXPECT_LE(std::abs(double(interest) - part * 0.05 * double(start)), 1.0);
    EXPECT_LE(std::abs(annuitytest::CellCents(t.rows.last()[2]) - start - interest), 1);
}

// The typed plan keeps its payments to the last: 1000 a year, 100 more
// each year, 5 %, 10 years; the tenth payment is 1.900,00.
TEST_F(RentenVeraendTest, TheLastPaymentIsTheTypedOne)
{
    ASSERT_TRUE(evaluate(1000, 5, 10, 100, 0).isEmpty());
    for (const int timing : {1, 2}) {
        s.PaymentTiming = timing;
        const AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
        ASSERT_EQ(t.rows.size(), 10);
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(t.rows[y][2].trimmed(), rtl::Format("%.2n", {1000.0 + 100 * y})) << y + 1;
        EXPECT_EQ(t.rows[9][4].trimmed(), timing == 2 ? "17.733,68" : "18.620,36");
    }
}

// Rates near 0: the term is found on the typed figures, near the term
// without interest (1000 n + 50 n (n - 1) = 8000: 6,3193 years) and below
// it, in whole years where the payments alone (added the long way) pass
// 8.000; the table never pays back.
TEST_F(RentenVeraendTest, TermsAtRatesNearZero)
{
    const double withoutInterest = (-950 + std::sqrt(950.0 * 950 + 4 * 50 * 8000)) / 100;
    for (const double rate : {0.0000001, 0.00001, 0.001, 0.01, 0.5}) {
        for (const int timing : {1, 2}) {
            SCOPED_TRACE(testing::Message() << rate << " % timing " << timing);
            ASSERT_TRUE(evaluate(1000, rate, 0, 100, 0, 8000).isEmpty());
            const double term = timing == 1 ? s.TermAdvance : s.TermArrears;
            // The whole years: where the value worked year by year passes 8.000.
            long double capital = 0;
            int years = 0;
            for (; years < 20; ++years) {
                const long double next = timing == 1
                                             ? (capital + 1000 + 100 * years) * (1 + rate / 100.0L)
                                             : capital * (1 + rate / 100.0L) + 1000 + 100 * years;
                if (next >= 8000)
                    break;
                capital = next;
            }
            EXPECT_EQ(int(term), years);
            EXPECT_LE(term, withoutInterest + 1e-9);
            EXPECT_GE(term, withoutInterest - 20 * rate / 100 - 1e-9);
            s.PaymentTiming = timing;
            const AnnuityPeriodTable t = VariableAnnuityTable(s, " €");
            ASSERT_EQ(t.rows.size(), years + 1);
            for (const QStringList& row : t.rows) {
                SCOPED_TRACE(row.join(QLatin1Char('|')).toStdString());
                EXPECT_GE(annuitytest::CellCents(row[2]), 0);
                EXPECT_GE(annuitytest::CellCents(row[3]), 0);
            }
            EXPECT_EQ(t.rows.last()[4].trimmed(), "8.000,00");
        }
    }
    // The rate is found back from the value such a rate gives.
    for (const double rate : {0.001, 0.01}) {
        ASSERT_TRUE(evaluate(1000, rate, 6, 100, 0).isEmpty());
        const double value = s.EndValueArrears;
        ASSERT_TRUE(evaluate(1000, 0, 6, 100, 0, value).isEmpty());
        EXPECT_NEAR(s.RateArrears, rate, rate * 1e-3) << rate;
    }
    // 6 years 3 months 24 days at 0,0000001 %, as without interest.
    ASSERT_TRUE(evaluate(1000, 0.0000001, 0, 100, 0, 8000).isEmpty());
    const AnnuityTermSplit split = SplitSolvedTerm(s.TermArrears, 1);
    EXPECT_EQ(split.years, 6);
    EXPECT_EQ(split.months, 3);
    EXPECT_EQ(split.days, 24);
}

}  // namespace
