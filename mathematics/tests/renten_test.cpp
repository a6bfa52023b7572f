// The constant annuity: reading and refusals, the solvers of both timings,
// the summary lines and the period tables.
#include "mathematics/renten.h"
#include "mathematics/tests/AnnuityRowSums.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

class RentenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        s = AnnuityState{};
        s.EndValueWanted = true;
    }

    // Reads and solves; the refusals of reading come back, and a failed
    // solve adds the not-solvable message.
    QStringList evaluate(const ConstantAnnuityEntries& e)
    {
        ClearConstantCaseFlags(s);
        QStringList messages = ReadConstantAnnuityInput(s, e);
        if (messages.isEmpty() && !SolveConstantAnnuity(s))
            messages.append(AnnuityNotSolvableMessage());
        return messages;
    }

    static ConstantAnnuityEntries entries(double R, double p, int years, double E = 0, double B = 0, int m = 1,
                                          int k = 1)
    {
        ConstantAnnuityEntries e;
        e.payment = R;
        e.rate = p;
        e.years = years;
        e.endValue = E;
        e.presentValue = B;
        e.paymentsPerYear = m;
        e.interestPeriodsPerYear = k;
        return e;
    }

    static QString trimmed(const QString& t) { return t.trimmed(); }

    AnnuityState s;
};

TEST_F(RentenTest, ValuesOfBothTimings)
{
    ASSERT_TRUE(evaluate(entries(100, 5, 10)).isEmpty());
    EXPECT_EQ(s.Case, AnnuityCase::CaseEndValue);
    EXPECT_NEAR(s.EndValueArrears, 1257.79, 0.005);
    EXPECT_NEAR(s.EndValueAdvance, 1320.68, 0.005);
    EXPECT_NEAR(s.PresentValueArrears, 772.17, 0.005);
    EXPECT_NEAR(s.PresentValueAdvance, 810.78, 0.005);

    // Several payments per interest period: simple interest up to the
    // quarter's end, whole quarters compounded.
    ASSERT_TRUE(evaluate(entries(100, 1.5, 1, 0, 0, 12, 4)).isEmpty());
    const double quarter = 3 * (1 + 0.005);  // three payments in arrears at 0.5 % a month
    EXPECT_NEAR(s.EndValueArrears, 100 * quarter * (std::pow(1.015, 4) - 1) / 0.015, 1e-9);
    EXPECT_NEAR(s.EndValueAdvance, 100 * 3 * (1 + 0.005 * 2) * (std::pow(1.015, 4) - 1) / 0.015, 1e-9);
}

TEST_F(RentenTest, EachQuantityIsSolvedBackToWhatGaveTheValue)
{
    // Every solver compounds p per interest period, also with k > m.
    struct Case {
        double R, p;
        int years, m, k;
    };
    const Case cases[] = {{100, 5, 10, 1, 1}, {100, 2, 5, 1, 4}, {50, 0.5, 7, 12, 4}, {200, 3, 12, 2, 1},
                          {80, 1, 3, 4, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.R << " " << c.p << " " << c.years << " m " << c.m << " k " << c.k);
        ASSERT_TRUE(evaluate(entries(c.R, c.p, c.years, 0, 0, c.m, c.k)).isEmpty());
        const AnnuityState values = s;
        const double N = c.m * c.years;
        for (bool end : {true, false}) {
            const double arrears = end ? values.EndValueArrears : values.PresentValueArrears;
            const double advance = end ? values.EndValueAdvance : values.PresentValueAdvance;
            // term: the arrears value back to N periods
            ASSERT_TRUE(evaluate(entries(c.R, c.p, 0, end ? arrears : 0, end ? 0 : arrears, c.m, c.k)).isEmpty());
            EXPECT_NEAR(s.TermArrears, N, 1e-7);
            ASSERT_TRUE(evaluate(entries(c.R, c.p, 0, end ? advance : 0, end ? 0 : advance, c.m, c.k)).isEmpty());
            EXPECT_NEAR(s.TermAdvance, N, 1e-7);
            // rate
            ASSERT_TRUE(evaluate(entries(c.R, 0, c.years, end ? arrears : 0, end ? 0 : arrears, c.m, c.k)).isEmpty());
            EXPECT_NEAR(s.RateArrears, c.p, 1e-8);
            ASSERT_TRUE(evaluate(entries(c.R, 0, c.years, end ? advance : 0, end ? 0 : advance, c.m, c.k)).isEmpty());
            EXPECT_NEAR(s.RateAdvance, c.p, 1e-8);
            // payment
            ASSERT_TRUE(evaluate(entries(0, c.p, c.years, end ? arrears : 0, end ? 0 : arrears, c.m, c.k)).isEmpty());
            EXPECT_NEAR(s.PaymentArrears, c.R, 1e-9);
        }
    }
}

TEST_F(RentenTest, RatesFromAPresentValueAreTheRootToTheShownDecimals)
{
    // Arrears, one payment a year: B = R/q + R/q^2 + ...
    struct Case {
        double R;
        int years;
        double B, rate;
    };
    const Case cases[] = {{1000, 2, 1970, 1.014}, {100, 10, 900, 1.963}};
    for (const Case& c : cases) {
        ASSERT_TRUE(evaluate(entries(c.R, 0, c.years, 0, c.B)).isEmpty());
        EXPECT_NEAR(s.RateArrears, c.rate, 0.0005) << c.B;
        double pv = 0;
        for (int t = 1; t <= c.years; ++t)
            pv += c.R / std::pow(1 + s.RateArrears / 100, t);
        EXPECT_NEAR(pv, c.B, 1e-6);
    }
    // A rate that a crawling iteration pushed out of its domain.
    ASSERT_TRUE(evaluate(entries(100, 0, 17, 0, 1564)).isEmpty());
    EXPECT_GT(s.RateArrears, 0);
    EXPECT_LT(s.RateArrears, 1);
}

TEST_F(RentenTest, RefusalsAllRunAndUnsettledProblemsEndRefused)
{
    // Only a rate and a term.
    EXPECT_EQ(evaluate(entries(0, 5, 10)), QStringList{AnnuityMoreInputMessage()});
    EXPECT_FALSE(s.AnnuityInputOk);
    // 12 x 100 a year exceed a present value of 1 000.
    EXPECT_EQ(evaluate(entries(100, 0, 1, 0, 1000, 12)), QStringList{AnnuityNotSolvableMessage()});
    // 42 years monthly: 504 periods; with the present value too, both messages.
    EXPECT_EQ(evaluate(entries(100, 0, 42, 0, 0, 12)),
              QStringList({AnnuityMoreInputMessage(), AnnuityTermTooLongMessage()}));
    EXPECT_EQ(evaluate(entries(100, 0, 42, 0, 1000, 12)),
              QStringList({AnnuityNotSolvableMessage(), AnnuityTermTooLongMessage()}));

    // Inputs no root fits: an end value below the payments' sum, a present
    // value the payments never repay (interest credited four times a year,
    // also in the closed formula with k > m).
    const ConstantAnnuityEntries unsolvable[] = {
        entries(100, 0, 10, 900),
        entries(100, 5, 0, 0, 20000, 12, 4),
        entries(500, 2, 0, 0, 10000, 1, 4),
        entries(1000, 0, 2, 0, 1000),
    };
    for (const ConstantAnnuityEntries& e : unsolvable) {
        EXPECT_EQ(evaluate(e), QStringList{AnnuityNotSolvableMessage()}) << e.payment << " " << e.presentValue;
        EXPECT_TRUE(std::isfinite(s.TermArrears) && std::isfinite(s.TermAdvance));
    }
}

// A value the payments give without interest is a rate of 0 %, whether
// interest is credited as often as paid or less often; a value the
// payments exceed without interest has no rate.
TEST_F(RentenTest, ValueOfThePaymentsAloneIsARateOfZero)
{
    struct Case {
        double R, E, B;
        int years, m, k;
        bool solvable;
    };
    const Case cases[] = {
        {100, 1000, 0, 10, 1, 1, true},    {100, 12000, 0, 10, 12, 4, true},
        {100, 0, 1000, 10, 1, 1, true},    {100, 4000, 0, 10, 4, 12, true},
        {100, 0, 2400, 2, 12, 1, true},    {100, 1000.004, 0, 10, 1, 1, true},
        {100, 999.99, 0, 10, 1, 1, false}, {100, 0, 1000.01, 10, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.R << " E " << c.E << " B " << c.B << " m " << c.m << " k " << c.k);
        s.EndValueWanted = c.E > 0;
        s.PresentValueWanted = c.B > 0;
        const QStringList messages = evaluate(entries(c.R, 0, c.years, c.E, c.B, c.m, c.k));
        if (!c.solvable) {
            EXPECT_EQ(messages, QStringList{AnnuityNotSolvableMessage()});
            continue;
        }
        ASSERT_TRUE(messages.isEmpty()) << messages.join(" ").toStdString();
        EXPECT_EQ(s.RateAdvance, 0);
        EXPECT_EQ(s.RateArrears, 0);
        const QList<AnnuitySummaryLine> lines = ConstantAnnuitySummary(s);
        EXPECT_EQ(lines.last().value.trimmed().left(5), "0,000");
        // The table of a rate of 0: no interest, the payments add up.
        for (int timing : {1, 2}) {
            s.PaymentTiming = timing;
            const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
            ASSERT_FALSE(t.rows.isEmpty());
            const double end = c.E > 0 ? c.R * c.m * c.years : 0;
            EXPECT_EQ(t.rows.last()[4].trimmed(), rtl::Format(QStringLiteral("%.2n"), {end}))
                << timing;
        }
    }
}

// One cent above the end value of whole periods: the table runs over the
// whole periods of the term the summary names, a rest of a period adds its
// row, and the last row ends at the end value given.
TEST_F(RentenTest, SolvedTermAndTableAgreeForARestUnderADay)
{
    for (const double E : {1257.80, 1257.79 + 0.5}) {
        s.Case = AnnuityCase::None;
        ASSERT_TRUE(evaluate(entries(100, 5, 0, E)).isEmpty());
        for (int timing : {1, 2}) {
            s.PaymentTiming = timing;
            const double term = timing == 1 ? s.TermAdvance : s.TermArrears;
            const AnnuityTermSplit split = SplitSolvedTerm(term, 1);
            const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
            EXPECT_EQ(t.rows.size(), split.years + (split.months + split.days > 0 ? 1 : 0))
                << E << " " << timing;
            EXPECT_EQ(t.rows.last()[4].trimmed(), rtl::Format(QStringLiteral("%.2n"), {E}));
            annuitytest::ExpectRowsAddUp(t, false);
        }
    }
}

// Payment 1.000 at 5 % to an end value of 1.600: 1 year, 6 months and a
// day (in advance). The table shows the year's payment and the rest of the
// term: half a payment and its interest reach the 1.600,00 of the summary.
TEST_F(RentenTest, SolvedTermShowsHowTheEndValueIsReached)
{
    ASSERT_TRUE(evaluate(entries(1000, 5, 0, 1600)).isEmpty());
    s.PaymentTiming = 1;
    const QList<AnnuitySummaryLine> lines = ConstantAnnuitySummary(s);
    EXPECT_EQ(lines[5].value.left(30), "     1 Jahre  6 Monate  1 Tage");
    const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0][4].trimmed(), "1.050,00");
    EXPECT_EQ(t.rows[1][1].trimmed(), "1.050,00");
    // Paid in advance, the rest of the term (0,50496 of a year) bears
    // interest on what stands with its payment: 1.600,00 / 1,025248.
    EXPECT_EQ(t.rows[1][2].trimmed(), "510,60");
    EXPECT_EQ(t.rows[1][3].trimmed(), "39,40");
    EXPECT_EQ(t.rows[1][4].trimmed(), "1.600,00");
    annuitytest::ExpectRowsAddUp(t, false);
}

TEST_F(RentenTest, PrecedenceAndTheTermSplit)
{
    // Both values filled: the end value counts.
    evaluate(entries(0, 5, 10, 1000, 500));
    EXPECT_EQ(s.Case, AnnuityCase::CasePaymentFromEnd);
    // Everything filled: "Gesucht" names the result.
    s.EndValueWanted = false;
    s.PresentValueWanted = true;
    evaluate(entries(100, 5, 10, 1000, 500));
    EXPECT_EQ(s.Case, AnnuityCase::CasePresentValue);
    EXPECT_EQ(s.AnnuityEndValue, 0);

    ConstantAnnuityEntries e = entries(100, 5, 0);
    e.months = 11;
    e.days = 30;
    evaluate(e);
    EXPECT_EQ(s.AnnuityYears, 1);
    EXPECT_EQ(QList<int>({s.TermYears, s.TermMonths, s.TermDays}), QList<int>({1, 0, 0}));

    const AnnuityTermSplit exact = SplitSolvedTerm(120 - 1e-9, 12);
    EXPECT_EQ(QList<qint64>({exact.years, exact.months, exact.days}), QList<qint64>({10, 0, 0}));
    const AnnuityTermSplit cut = SplitSolvedTerm(10.3662, 1);
    EXPECT_EQ(QList<qint64>({cut.years, cut.months, cut.days}), QList<qint64>({10, 4, 11}));
}

TEST_F(RentenTest, SummaryLinesByCase)
{
    evaluate(entries(100, 5, 10));
    QList<AnnuitySummaryLine> lines = ConstantAnnuitySummary(s);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0].y, 4);
    EXPECT_EQ(lines[6].y, -2);
    EXPECT_EQ(AnnuitySummaryPairs(lines),
              QStringList({"Rententermine pro Jahr: ", "         1", "Jahresrente: ", "  100,00 €",
                           "Zinsperioden pro Jahr: ", "         1", "Zinssatz pro Jahr (%): ", "     5,000",
                           "Laufzeit : ", "        10 Jahre  0 Monate  0 Tage", "Rentenendwert: ",
                           "1.320,68 € (bei vorschüssiger Rentenzahlung)", "Rentenendwert: ",
                           "1.257,79 € (bei nachschüssiger Rentenzahlung)"}));
    EXPECT_EQ(lines[4].kind, AnnuitySummaryLine::Term);
    EXPECT_EQ(lines[5].kind, AnnuitySummaryLine::Result);

    // A solved rate: "Jahresrente:" without its blank.
    evaluate(entries(100, 0, 10, 1257.79));
    lines = ConstantAnnuitySummary(s);
    EXPECT_EQ(lines[2].label, "Jahresrente:");
    EXPECT_EQ(lines[6].value, "     5,000 (bei nachschüssiger Rentenzahlung)");

    // A solved term with the payment in cents, as every amount.
    evaluate(entries(100.55, 5, 0, 1257.79));
    lines = ConstantAnnuitySummary(s);
    EXPECT_EQ(lines[3].value, "  100,55 €");
    evaluate(entries(100, 5, 0, 1257.79));
    lines = ConstantAnnuitySummary(s);
    EXPECT_EQ(lines[6].value, "    10 Jahre  0 Monate  0 Tage (bei nachschüssiger Rentenzahlung)");
    EXPECT_EQ(lines[6].kind, AnnuitySummaryLine::Term);
}

TEST_F(RentenTest, EndValueTableBuildsUpTheCapital)
{
    evaluate(entries(100, 5, 10));
    s.PaymentTiming = 2;
    const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
    ASSERT_EQ(t.rows.size(), 10);
    EXPECT_EQ(s.PeriodRowCount, 10);
    EXPECT_EQ(t.colCount, 5);
    EXPECT_EQ(t.titles0, QStringList({"JAHR", "ANFANGSKAPITAL", "JAHRESRENTE", "JAHRESZINSEN", "ENDKAPITAL", ""}));
    EXPECT_EQ(t.titles1, QStringList({"", "( €)", "( €)", "( €)", "( €)", ""}));
    auto row = [&](int i) {
        QStringList r;
        for (const QString& c : t.rows[i])
            r << c.trimmed();
        return r;
    };
    EXPECT_EQ(row(0), QStringList({"1", "0,00", "100,00", "0,00", "100,00", ""}));
    EXPECT_EQ(row(1), QStringList({"2", "100,00", "100,00", "5,00", "205,00", ""}));
    EXPECT_EQ(row(9)[4], "1.257,79");
    EXPECT_EQ(t.rows[0][0], "    1");
    EXPECT_EQ(s.ChartTerm, 10);
    EXPECT_NEAR(s.ChartSeries[10], 1257.79, 0.005);
    EXPECT_EQ(s.ChartSeries[0], 0);
}

TEST_F(RentenTest, MonthlyTablesCreditTheYearsInterestAndEndAtZero)
{
    ConstantAnnuityEntries e = entries(100, 0.5, 10, 0, 0, 12, 12);
    evaluate(e);
    s.PaymentTiming = 2;
    AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
    ASSERT_EQ(t.rows.size(), 120);
    EXPECT_EQ(t.colCount, 6);
    for (int a = 1; a <= 120; ++a)
        EXPECT_EQ(t.rows[a - 1][3].trimmed().isEmpty(), a % 12 != 0) << a;
    EXPECT_EQ(t.rows[1][4].trimmed(), "200,00");  // start + payment within a year
    EXPECT_EQ(t.titles0[5], "MONATSZINSEN");

    // The withdrawal plan of the solved present value uses it up exactly,
    // in both timings.
    s.EndValueWanted = false;
    s.PresentValueWanted = true;
    for (int timing : {1, 2}) {
        evaluate(e);
        s.PaymentTiming = timing;
        t = ConstantAnnuityTable(s, " €");
        ASSERT_EQ(t.rows.size(), 120);
        EXPECT_EQ(t.rows[119][4].trimmed(), "0,00") << timing;
        EXPECT_EQ(t.rows[0][1].trimmed(),
                  timing == 1 ? "9.052,38" : "9.007,35");  // the present value starts the plan
    }
    // Yearly payments with quarterly interest, solved from the present value.
    s.PaymentTiming = 2;
    evaluate(entries(0, 2, 10, 0, 5000, 1, 4));
    t = ConstantAnnuityTable(s, " €");
    EXPECT_EQ(t.rows.last()[4].trimmed(), "0,00");
    EXPECT_EQ(t.titles0[3], "JÄHRL. ZINSES-");
}

TEST_F(RentenTest, SolvedTermsWithinRoundingAreWhole)
{
    // A term solved from a value rounded to cents is the whole number of
    // periods it is within those cents of: no period of 0,00 after it.
    for (const auto& [E, m, timing, rows] :
         {std::tuple{1257.79, 1, 2, 10}, {1320.68, 1, 1, 10}, {16387.93, 12, 2, 120}}) {
        SCOPED_TRACE(testing::Message() << E << " m " << m);
        ASSERT_TRUE(evaluate(entries(100, m == 1 ? 5 : 0.5, 0, E, 0, m, m)).isEmpty());
        EXPECT_EQ(timing == 2 ? s.TermArrears : s.TermAdvance, rows);
        s.PaymentTiming = timing;
        const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
        EXPECT_EQ(t.rows.size(), rows);
    }
}

// A given term must be a whole number of payment periods: the payments of
// a broken period have no value. Refused with the frequency named, it
// computes nothing; a term of whole periods gives one row per period, and
// every row adds up as shown.
TEST_F(RentenTest, GivenTermsOfBrokenPaymentPeriodsAreRefused)
{
    struct Given {
        int years, months, days;
        int m;
        bool refused;
    };
    const Given given[] = {
        {1, 6, 0, 1, true},   {1, 6, 0, 2, false},  {1, 6, 0, 4, false},   {1, 6, 0, 12, false},
        {5, 0, 15, 1, true},  {5, 0, 15, 2, true},  {5, 0, 15, 4, true},   {5, 0, 15, 12, true},
        {0, 6, 0, 1, true},   {0, 11, 29, 1, true}, {1, 0, 0, 1, false},   {0, 5, 29, 2, true},
        {0, 2, 29, 4, true},  {0, 3, 0, 4, false},  {0, 0, 29, 12, true},  {0, 0, 30, 12, false},
        {0, 0, 31, 12, true}, {0, 18, 0, 1, true},  {0, 0, 720, 1, false},
    };
    for (const Given& g : given) {
        SCOPED_TRACE(testing::Message()
                     << g.years << " J " << g.months << " M " << g.days << " T, m " << g.m);
        ConstantAnnuityEntries e = entries(1000, 5, g.years, 0, 0, g.m, 1);
        e.months = g.months;
        e.days = g.days;
        s.EndValueWanted = true;
        s.PresentValueWanted = false;
        const QStringList messages = evaluate(e);
        EXPECT_EQ(messages,
                  g.refused ? QStringList{AnnuityTermOffPeriodsMessage(g.m)} : QStringList{});
        EXPECT_EQ(s.AnnuityInputOk, !g.refused);
        if (g.refused)
            continue;
        const int periods = (g.years * 360 + g.months * 30 + g.days) * g.m / 360;
        for (const bool present : {false, true}) {
            s.EndValueWanted = !present;
            s.PresentValueWanted = present;
            ASSERT_TRUE(evaluate(e).isEmpty());
            for (const int timing : {1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << (present ? "present" : "end") << " timing " << timing);
                s.PaymentTiming = timing;
                const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
                ASSERT_EQ(t.rows.size(), periods);
                annuitytest::ExpectRowsAddUp(t, present);
                const double value =
                    present ? (timing == 1 ? s.PresentValueAdvance : s.PresentValueArrears)
                            : (timing == 1 ? s.EndValueAdvance : s.EndValueArrears);
                EXPECT_EQ(present ? t.rows.first()[1] : t.rows.last()[4],
                          rtl::Format("%17.2n", {value}));
                if (present)
                    EXPECT_EQ(t.rows.last()[4].trimmed(), "0,00");
            }
        }
    }
    EXPECT_EQ(
        AnnuityTermOffPeriodsMessage(4),
        "Die Laufzeit muss bei vierteljährlicher Rentenzahlung\naus ganzen Quartalen bestehen !\n"
        "          Bitte korrigieren !");
    // The term left open is no broken term.
    s.EndValueWanted = true;
    s.PresentValueWanted = false;
    EXPECT_EQ(evaluate(entries(1000, 5, 0, 2050)), QStringList{});
}

// A term solved between two payments stays as solved in the summary; its
// table runs over the whole periods in it and a row for the rest, every row
// adding up, the last one to the value given (nothing left of a present
// value).
TEST_F(RentenTest, SolvedTermsBetweenPaymentsKeepTheirTermAndTablesOfWholePeriods)
{
    for (const int m : {1, 2, 4, 12}) {
        for (const double years : {1.5, 5 + 15.0 / 360}) {
            for (const bool present : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "m " << m << " years " << years << (present ? " present" : " end"));
                // A value of the right size for the term, not the value of
                // whole periods.
                const double value = 1000.0 * m * years * (present ? 0.93 : 1.07);
                ASSERT_TRUE(
                    evaluate(entries(1000, 5, 0, present ? 0 : value, present ? value : 0, m, 1))
                        .isEmpty());
                const QList<AnnuitySummaryLine> lines = ConstantAnnuitySummary(s);
                for (const int timing : {1, 2}) {
                    s.PaymentTiming = timing;
                    const double solved = timing == 1 ? s.TermAdvance : s.TermArrears;
                    EXPECT_NE(solved, std::trunc(solved)) << "a term between payments";
                    const AnnuityTermSplit split = SplitSolvedTerm(solved, m);
                    EXPECT_TRUE(lines[timing == 1 ? 5 : 6].value.startsWith(
                        rtl::Format("%6.0n", {split.years}) + " Jahre " +
                        rtl::Format("%2.0n", {split.months}) + " Monate " +
                        rtl::Format("%2.0n", {split.days}) + " Tage"))
                        << lines[timing == 1 ? 5 : 6].value.toStdString();
                    const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
                    // (A rest under a day is no period of its own.)
                    const double shown = ShownSolvedTerm(solved, m);
                    EXPECT_EQ(t.rows.size(), qint64(std::ceil(shown - 1e-9)));
                    EXPECT_EQ(s.PeriodRowCount, t.rows.size());
                    EXPECT_EQ(s.ChartTerm, qint64(shown));
                    EXPECT_EQ(t.rows.last()[4].trimmed(),
                              rtl::Format(QStringLiteral("%.2n"), {present ? 0 : value}));
                    annuitytest::ExpectRowsAddUp(t, present);
                }
            }
        }
    }
}

// Rates near 0: the term is found on the typed figures, just below the
// term without interest (8.000,50 / 1.000 payments), for every frequency
// and both timings, and its table reaches the value with no payment or
// interest below 0.
TEST_F(RentenTest, TermsAtRatesNearZero)
{
    for (const auto& [m, k] : {std::pair{1, 1}, {12, 1}, {1, 12}, {4, 12}}) {
        for (const double rate : {0.0000001, 0.00001, 0.001}) {
            SCOPED_TRACE(testing::Message() << m << "/" << k << " at " << rate << " %");
            ASSERT_TRUE(evaluate(entries(1000, rate, 0, 8000.5, 0, m, k)).isEmpty());
            // The interest of all payments at most: 8 years of 8.000,50.
            const double mostInterest = 8000.5 * rate / 100 * k * 8;
            for (const int timing : {1, 2}) {
                const double term = timing == 1 ? s.TermAdvance : s.TermArrears;
                EXPECT_LE(term, 8.0005 + 1e-9) << timing;
                EXPECT_GE(term, 8.0005 - mostInterest / 1000 - 1e-9) << timing;
                s.PaymentTiming = timing;
                const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
                ASSERT_FALSE(t.rows.isEmpty());
                for (const QStringList& row : t.rows) {
                    SCOPED_TRACE(row.join(QLatin1Char('|')).toStdString());
                    EXPECT_GE(annuitytest::CellCents(row[2]), 0);
                    EXPECT_GE(annuitytest::CellCents(row[3]), 0);
                }
                EXPECT_EQ(t.rows.last()[4].trimmed(), "8.000,50");
            }
        }
    }
}

// Solved from a value one payment does not reach, the term has no whole
// period: the problem is not solvable.
TEST_F(RentenTest, SolvedTermsUnderOnePaymentPeriodAreNotSolvable)
{
    // An end value of 500 (or 1 020, less than one payment in advance
    // grows to) with payments of 1 000: no whole period reaches it.
    for (const double E : {500.0, 1020.0})
        EXPECT_EQ(evaluate(entries(1000, 5, 0, E)), QStringList{AnnuityNotSolvableMessage()}) << E;
    EXPECT_EQ(evaluate(entries(1000, 5, 0, 500, 0, 12, 4)),
              QStringList{AnnuityNotSolvableMessage()});
    // One payment exactly: one period in arrears, and in advance the value
    // one payment with its interest gives.
    EXPECT_EQ(evaluate(entries(1000, 5, 0, 1050)), QStringList{});
    EXPECT_EQ(s.TermAdvance, 1);
}

TEST_F(RentenTest, GridTitlesByPaymentsAndInterestPeriods)
{
    QStringList r0, r1;
    FillPeriodGridHeader(4, 12, " €", r0, r1);
    EXPECT_EQ(r0, QStringList({"QUAR-", "ANFANGSKAPITAL", "JAHRESRENTE", "JÄHRL. ZINSES-", "ENDKAPITAL",
                               "ZINSESZINSEN"}));
    EXPECT_EQ(r1, QStringList({"TAL", "( €)", "( €)", "ZINSEN ( €)", "( €)", "IM QUARTAL( €)"}));
    FillPeriodGridHeader(2, 1, " €", r0, r1);
    EXPECT_EQ(r1, QStringList({"JAHR", "( €)", "RENTE ( €)", "( €)", "( €)", "SESZINSEN ( €)"}));
    FillPeriodGridHeader(3, 1, " €", r0, r1);
    EXPECT_EQ(r0, QStringList(6, QString()));
}

}  // namespace

namespace {

// Every case of the constant annuity with figures far beyond the usual
// (payments and values from 10^12 to 10^300, rates up to 100 %, every
// frequency): each solve ends at once with a result or a refusal, and a
// table is built only for a term a table can hold.
TEST_F(RentenTest, FarFiguresGiveAResultOrARefusalAtOnce)
{
    const double amounts[] = {0.01, 1e12, 1e27, 1e300};
    const double rates[] = {1e-9, 5, 100};
    for (const auto& [m, k] : {std::pair{1, 1}, {12, 1}, {1, 12}}) {
        for (const double a : amounts) {
            for (const double b : amounts) {
                for (const double p : rates) {
                    SCOPED_TRACE(testing::Message()
                                 << m << " " << k << " " << a << " " << b << " " << p);
                    const ConstantAnnuityEntries cases[] = {
                        entries(0, p, 10, a, 0, m, k), entries(0, p, 10, 0, a, m, k),
                        entries(a, 0, 10, b, 0, m, k), entries(a, 0, 10, 0, b, m, k),
                        entries(a, p, 0, b, 0, m, k),  entries(a, p, 0, 0, b, m, k),
                        entries(a, p, 40, 0, 0, m, k),
                    };
                    for (const ConstantAnnuityEntries& e : cases) {
                        if (!evaluate(e).isEmpty() || ConstantAnnuityPeriods(s) > AnnuityMaxPeriods)
                            continue;
                        const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
                        EXPECT_LE(t.rows.size(), AnnuityMaxPeriods + 1);
                    }
                }
            }
        }
    }
}

}  // namespace
