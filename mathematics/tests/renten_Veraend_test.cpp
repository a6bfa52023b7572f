// The variable annuity: values of both changes, each open quantity solved
// back, the refusals, the summary and the table.
#include "mathematics/renten.h"
#include "mathematics/tests/AnnuityRowSums.h"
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
    for (auto [D, G] : {std::pair{0.0, 0.0}, std::pair{150.0, 0.0}, std::pair{0.0, 3.0}, std::pair{0.0, 4.0}}) {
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
    EXPECT_EQ(pairs.mid(6, 2), QStringList({"Laufzeit    :         10 Jahre  0 Monate  0 Tage", " "}));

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
