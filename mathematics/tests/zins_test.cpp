// Interest calculation: reading refusals, the three kinds solved for each
// quantity, the mixed-interest offer, tables and the comparison.
#include "mathematics/tests/AnnuityModel.h"
#include "mathematics/tests/AnnuityRowSums.h"
#include "mathematics/zins.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

// Tests the interest calculation through its shared InterestState. The helper read fills an
// InterestEntries record and passes it, with the state, to ReadInterestInput, which returns the
// refusal messages and loads the state. The solve functions for each kind then work on that state,
// and the table, chart, offer and comparison functions read what the solve left there. Calls must
// go read, then solve, then table. The state is reset only in SetUp, so fields a test sets, such
// as timing or MixedInterest, carry over into later reads in the same test.
class ZinsTest : public ::testing::Test {
protected:
    // German format settings make figures print with a dot for thousands and a comma for decimals
    // ("1.628,89"), which every expected string here depends on. Timing 2 is the default; the
    // tests use 1 for interest in advance and 3 for continuous.
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        s = InterestState{};
        s.InterestTiming = 2;
    }

    // A zero for a capital or the rate leaves it as the quantity to solve for. The messages come
    // back in the order the checks run, and an empty list means the input was accepted.
    QStringList read(double K0, double Kn, double i, int p, int years, int months = 0)
    {
        InterestEntries e;
        e.initialCapital = K0;
        e.finalCapital = Kn;
        e.rate = i;
        e.perYear = p;
        e.years = years;
        e.months = months;
        return ReadInterestInput(s, e);
    }

    // value() gives an empty string for a row or column that is out of range, so a missing cell
    // fails the comparison instead of crashing. trimmed() strips the padding that fixed-width
    // formats such as %17.2n add.
    static QString cell(const AnnuityPeriodTable& t, int row, int col)
    {
        return t.rows.value(row).value(col).trimmed();
    }

    InterestState s;
};

// 0,005 against 0,001 breaks the capital order and is too small, and with no rate and no term
// nothing is left to solve. All three refusals come back in one call, in that order. Swapping only
// the capitals leaves just the order refusal. A zero final capital with a full term is accepted
// and marks the final capital as sought.
TEST_F(ZinsTest, ReadingRefusalsAllRun)
{
    EXPECT_EQ(read(0.005, 0.001, 0, 1, 0),
              QStringList({InterestCapitalOrderMessage(), InterestCapitalTooSmallMessage(),
                           InterestMissingMessage()}));
    EXPECT_FALSE(s.InterestInputOk);
    EXPECT_EQ(read(2000, 1000, 5, 1, 0), QStringList{InterestCapitalOrderMessage()});
    EXPECT_TRUE(read(1000, 0, 5, 1, 3).isEmpty());
    EXPECT_TRUE(s.FinalCapitalSought);
}

// Figures with more than cents. Compound and continuous: each row's
// capital is K0 q^k (K0 e^(jk)) worked the long way and rounded once, its
// interest and the sum so far their exact values rounded once, so a row
// adds up to within a cent; simple: every year's interest, sum and end
// capital are their own values rounded once.
TEST_F(ZinsTest, EveryTableRowIsItsExactValueRoundedOnce)
{
    using annuitytest::CellCents;
    using annuitytest::ModelCents;
    // Continuous interest is forced to timing 3, so both passes over timing run it the same way.
    for (const int kind : {SimpleInterestKind, CompoundInterestKind, ContinuousInterestKind}) {
        for (const int timing : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " timing " << timing);
            // 10 years and 7 months at 12 periods a year is 127 periods, more than the 10 rows
            // required below. The half cent in 1000,005 catches any row that is worked from a
            // rounded capital.
            ASSERT_TRUE(read(1000.005, 0, 0.4321, 12, 10, 7).isEmpty());
            s.InterestTiming = kind == ContinuousInterestKind ? 3 : timing;
            ASSERT_TRUE(kind == SimpleInterestKind     ? SolveSimpleInterest(s)
                        : kind == CompoundInterestKind ? SolveCompoundInterest(s)
                                                       : SolveContinuousInterest(s));
            const AnnuityPeriodTable t = kind == SimpleInterestKind ? SimpleInterestTable(s, " €")
                                         : kind == CompoundInterestKind
                                             ? CompoundInterestTable(s, " €")
                                             : ContinuousInterestTable(s, " €");
            ASSERT_GT(t.rows.size(), 10);
            const long double K0 = 1000.005L, j = 0.004321L;
            // One period's growth: interest at the start of a period is
            // charged on the end capital, j / (1 - j) of the start.
            const long double q = kind == ContinuousInterestKind ? std::exp(j)
                                  : timing == 1                  ? 1 / (1 - j)
                                                                 : 1 + j;
            // The first comparison is the row with itself; after that each start must equal the
            // end of the row before.
            qint64 before = CellCents(t.rows[0][1]);
            for (int r = 0; r < t.rows.size(); ++r) {
                const QStringList& row = t.rows[r];
                SCOPED_TRACE(row.join(QLatin1Char('|')).toStdString());
                if (kind == SimpleInterestKind) {
                    // Simple interest: the yearly interest is the capital times the period rate
                    // times 12 periods. The last row covers the whole term (10 years 7 months), so
                    // its yearly column is skipped and its years come from InterestYears rather
                    // than column 0.
                    const double yearly = s.InitialCapital * s.PeriodRate * 12;
                    const double years =
                        &row == &t.rows.last() ? s.InterestYears : row[0].toDouble();
                    if (&row != &t.rows.last())
                        EXPECT_EQ(row[3], rtl::Format("%17.2n", {yearly}));
                    EXPECT_EQ(row[4], rtl::Format("%17.2n", {yearly * years}));
                    EXPECT_EQ(row[5], rtl::Format("%17.2n", {s.InitialCapital + yearly * years}));
                    continue;
                }
                EXPECT_EQ(CellCents(row[1]), before);
                // The last row ends on the partial period, so it is not modelled as K0 q^(r+1);
                // only its end is checked, against FinalCapital below.
                if (r + 1 < t.rows.size()) {
                    const long double end = K0 * std::pow(q, r + 1);
                    EXPECT_EQ(CellCents(row[4]), ModelCents(end));
                    // The period interest is the exact end minus the exact start (end / q), and
                    // the sum is the exact end minus K0. Each is rounded once, not taken from the
                    // rounded cells.
                    EXPECT_EQ(CellCents(row[2]), ModelCents(end - end / q));
                    EXPECT_EQ(CellCents(row[3]), ModelCents(end - K0));
                }
                // Start, interest and end are each rounded on their own, so start plus interest
                // may miss the end by one cent, never more.
                EXPECT_LE(std::abs(CellCents(row[1]) + CellCents(row[2]) - CellCents(row[4])), 1);
                before = CellCents(row[4]);
            }
            EXPECT_EQ(t.rows.last().last(), rtl::Format("%17.2n", {s.FinalCapital}));
        }
    }
}

// Each row's exact value rounded once, on every route: no row is worked
// from a rounded capital, and the last is not forced.
TEST_F(ZinsTest, CompoundAndContinuousRowsOnEveryRoute)
{
    // The fields are filled by position in the cases below: kind, timing, K0, Kn, rate in percent,
    // periods a year, years, months.
    struct Inputs {
        int kind, timing;
        double K0, Kn, i;
        int p, years, months;
    };
    struct Case {
        const char* name;
        Inputs in;
        // Periods count from 1, so period n is row n − 1 of the table.
        QList<std::pair<int, QStringList>> rows;  // period: start, interest, sum, end
    };
    const int compound = CompoundInterestKind, continuous = ContinuousInterestKind;
    const Case cases[] = {
        {"1000 at 5 % for 10 years",
         {compound, 2, 1000, 0, 5, 1, 10, 0},
         {{5, {"1.215,51", "60,78", "276,28", "1.276,28"}},
          {7, {"1.340,10", "67,00", "407,10", "1.407,10"}},
          {8, {"1.407,10", "70,36", "477,46", "1.477,46"}},
          {9, {"1.477,46", "73,87", "551,33", "1.551,33"}},
          // 5 % of 1.551,328…: 77,566…, nothing forced.
          {10, {"1.551,33", "77,57", "628,89", "1.628,89"}}}},
        {"2500,5 monthly at 1,5 % for 12 years",
         {compound, 2, 2500.5, 0, 1.5, 12, 12, 0},
         {{120, {"14.705,71", "220,59", "12.425,79", "14.926,29"}},
          {144, {"21.021,85", "315,33", "18.836,68", "21.337,18"}}}},
        {"continuous 1000 at 5 % for 10 years",
         {continuous, 3, 1000, 0, 5, 1, 10, 0},
         {{6, {"1.284,03", "65,83", "349,86", "1.349,86"}},
          {7, {"1.349,86", "69,21", "419,07", "1.419,07"}}}},
        // K0 = 1234,56 × 0,9875^(29/3) = 1.093,2115…
        {"initial capital, in advance",
         {compound, 1, 0, 1234.56, 1.25, 4, 2, 5},
         {{5, {"1.149,62", "14,55", "70,96", "1.164,18"}},
          {6, {"1.164,18", "14,74", "85,70", "1.178,91"}},
          {7, {"1.178,91", "14,92", "100,62", "1.193,84"}},
          {8, {"1.193,84", "15,11", "115,74", "1.208,95"}},
          {9, {"1.208,95", "15,30", "131,04", "1.224,25"}},
          {10, {"1.224,25", "10,31", "141,35", "1.234,56"}}}},
        {"rate, in advance",
         {compound, 1, 1000, 1234.56, 0, 4, 2, 5},
         {{9, {"1.190,51", "26,24", "216,75", "1.216,75"}},
          {10, {"1.216,75", "17,81", "234,56", "1.234,56"}}}},
        {"continuous, rate",
         {continuous, 3, 1000, 1234.56, 0, 1, 4, 10},
         {{5, {"1.190,51", "44,05", "234,56", "1.234,56"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Inputs& in = c.in;
        ASSERT_TRUE(read(in.K0, in.Kn, in.i, in.p, in.years, in.months).isEmpty());
        s.InterestTiming = in.timing;
        ASSERT_TRUE(in.kind == compound ? SolveCompoundInterest(s) : SolveContinuousInterest(s));
        const AnnuityPeriodTable t =
            in.kind == compound ? CompoundInterestTable(s, " €") : ContinuousInterestTable(s, " €");
        for (const auto& [period, figures] : c.rows) {
            SCOPED_TRACE(period);
            ASSERT_GE(t.rows.size(), period);
            // Column 0 carries the period number; this catches rows that are shifted or skipped.
            EXPECT_EQ(cell(t, period - 1, 0), QString::number(period));
            for (int col = 1; col <= 4; ++col)
                EXPECT_EQ(cell(t, period - 1, col), figures[col - 1]) << col;
        }
    }
}

// Each capital is its exact value rounded once (a half cent rounds up:
// 1.035 × 35 gives 36,225 and 36,23; 1.108,717875 gives 1.108,72 and
// 1.147,523… 1.147,52), and the sum is the exact sum.
TEST_F(ZinsTest, EachFigureIsRoundedOnceAHalfCentUp)
{
    // The refusal list is not checked here because the input is known to be valid.
    read(1000, 0, 3.5, 1, 5);
    ASSERT_TRUE(SolveCompoundInterest(s));
    const AnnuityPeriodTable t = CompoundInterestTable(s, " €");
    ASSERT_EQ(t.rows.size(), 5);
    const QStringList ends = {"1.035,00", "1.071,23", "1.108,72", "1.147,52", "1.187,69"};
    const QStringList interests = {"35,00", "36,23", "37,49", "38,81", "40,16"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(cell(t, k, 4), ends[k]) << k;
        EXPECT_EQ(cell(t, k, 2), interests[k]) << k;
    }
    EXPECT_EQ(cell(t, 4, 3), "187,69");
    EXPECT_EQ(rtl::Format("%12.2m", {s.FinalCapital}).trimmed(), QStringLiteral("1.187,69 €"));
    // The chart keeps the unrounded capital: 1000 × 1,035² = 1071,225 at index 2, while the table
    // shows 1.071,23.
    EXPECT_NEAR(s.InterestChartSeries[2], 1071.225, 1e-9);

    // Simple interest: 1000,05 at 3,5 % gives 35,00175 a year, shown as
    // 35,00; the half year after three earns its half, 17,500875.
    read(1000.05, 0, 3.5, 1, 3, 6);
    ASSERT_TRUE(SolveSimpleInterest(s));
    const AnnuityPeriodTable simple = SimpleInterestTable(s, " €");
    // Three whole years plus a fourth row for the half year.
    ASSERT_EQ(simple.rows.size(), 4);
    EXPECT_EQ(cell(simple, 0, 3), "35,00");
    // 3 × 35,00175 = 105,00525; 3,5 × 35,00175 = 122,506125; so the end is 1000,05 + 122,506125 =
    // 1.122,556125, shown as 1.122,56. Summing the shown 35,00s would give 122,50 instead.
    EXPECT_EQ(cell(simple, 2, 4), "105,01");  // 105,00525
    EXPECT_EQ(cell(simple, 3, 3), "17,50");
    EXPECT_EQ(cell(simple, 3, 4), "122,51");  // 122,506125
    EXPECT_EQ(cell(simple, 3, 5), "1.122,56");

    // One period a year: the interest of the period is the year's, in every
    // row (43,2075), and the sum is the exact sum (129,6225).
    read(1234.5, 0, 3.5, 1, 3);
    ASSERT_TRUE(SolveSimpleInterest(s));
    const AnnuityPeriodTable yearly = SimpleInterestTable(s, " €");
    ASSERT_EQ(yearly.rows.size(), 3);
    for (int r = 0; r < 3; ++r) {
        // 1234,5 × 0,035 = 43,2075. With one period a year the period and year columns hold the
        // same figure.
        EXPECT_EQ(cell(yearly, r, 2), "43,21") << r;
        EXPECT_EQ(cell(yearly, r, 3), "43,21") << r;
    }
    EXPECT_EQ(cell(yearly, 1, 4), "86,42");  // 86,415
    // 3 × 43,2075 = 129,6225, not 3 × 43,21 = 129,63; the end is 1234,5 + 129,6225 = 1.364,1225.
    EXPECT_EQ(cell(yearly, 2, 4), "129,62");
    EXPECT_EQ(cell(yearly, 2, 5), "1.364,12");
}

TEST_F(ZinsTest, SimpleInterestAndItsTable)
{
    // 5 % of 1000 is 50 a year, 150 over three years.
    read(1000, 0, 5, 1, 3);
    ASSERT_TRUE(SolveSimpleInterest(s));
    EXPECT_NEAR(s.FinalCapital, 1150, 1e-9);
    AnnuityPeriodTable t = SimpleInterestTable(s, " €");
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(cell(t, 0, 3), "50,00");
    EXPECT_EQ(cell(t, 2, 4), "150,00");

    // 1,25 % a quarter over 10 quarters is 125. The half year makes a third row, labelled 3.
    read(1000, 0, 1.25, 4, 2, 6);
    ASSERT_TRUE(SolveSimpleInterest(s));
    EXPECT_NEAR(s.FinalCapital, 1125, 1e-9);
    t = SimpleInterestTable(s, " €");
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(cell(t, 2, 0), "3");
    EXPECT_EQ(cell(t, 2, 5), "1.125,00");
}

TEST_F(ZinsTest, CompoundInterestPureMixedAndInAdvance)
{
    read(1000, 0, 5, 1, 10);
    ASSERT_TRUE(SolveCompoundInterest(s));
    EXPECT_NEAR(s.FinalCapital, 1628.89, 0.005);
    // Timing is set before read here and still applies after it, so read does not reset the
    // timing.
    s.InterestTiming = 1;
    read(1000, 0, 5, 1, 10);
    ASSERT_TRUE(SolveCompoundInterest(s));
    EXPECT_NEAR(s.FinalCapital, 1000 * std::pow(1 / 0.95, 10), 1e-8);
    // At 100 % in advance nothing is left to compound: refused.
    read(1000, 0, 100, 1, 10);
    EXPECT_FALSE(SolveCompoundInterest(s));
    s.InterestTiming = 2;

    // The term: 8.31 years, offered as mixed; mixed ends 8 years plus a
    // simple-interest rest.
    read(1000, 1500, 5, 1, 0);
    ASSERT_TRUE(SolveCompoundInterest(s));
    EXPECT_NEAR(s.InterestYears, 8.31, 0.005);
    EXPECT_TRUE(MixedInterestOffered(s));
    EXPECT_EQ(MixedInterestExplanation(s).value(1),
              "   Die sich im vorliegenden Fall ergebende Laufzeit von 8,31 Jahren ");
    read(1000, 1500, 5, 1, 0);
    // MixedInterest is set after read and before the solve: 8 whole years compound (1.477,46),
    // then the rest at simple interest, reaching 1500 at 8,3052 years.
    s.MixedInterest = 1;
    ASSERT_TRUE(SolveCompoundInterest(s));
    EXPECT_NEAR(1000 * std::pow(1.05, 8) * (1 + (s.InterestYears - 8) * 0.05), 1500, 1e-8);

    // Exactly 10 years, and 9 whole quarters: nothing to choose.
    read(1000, 1000 * std::pow(1.05, 10), 5, 1, 0);
    ASSERT_TRUE(SolveCompoundInterest(s));
    EXPECT_FALSE(MixedInterestOffered(s));
    // 9 quarters is 2,25 years, fractional in years but a whole count of periods, so again no
    // offer.
    read(1000, 1000 * std::pow(1.01, 9), 1, 4, 0);
    ASSERT_TRUE(SolveCompoundInterest(s));
    EXPECT_NEAR(s.InterestYears, 2.25, 1e-9);
    EXPECT_FALSE(MixedInterestOffered(s));

    // The mixed rate back.
    read(1000, 1669.62, 0, 1, 10, 6);
    s.MixedInterest = 1;
    ASSERT_TRUE(SolveCompoundInterest(s));
    EXPECT_NEAR(s.InterestPercent, 5, 0.0005);
}

TEST_F(ZinsTest, TablesAndTheirLimit)
{
    read(1000, 0, 5, 1, 10);
    SolveCompoundInterest(s);
    AnnuityPeriodTable t = CompoundInterestTable(s, " €");
    ASSERT_EQ(t.rows.size(), 10);
    EXPECT_EQ(cell(t, 9, 4), "1.628,89");
    EXPECT_EQ(t.titles0[2], "  JAHRESZINSEN  ");
    EXPECT_NEAR(s.InterestChartSeries[10], 1628.89, 0.005);

    // 150 periods (compound) or 150 years: refused, by every kind, up to
    // the most years the field takes.
    struct Limit {
        int kind, perYear, years, months;
        double rate;
        bool tooLarge;
    };
    const Limit limits[] = {
        {CompoundInterestKind, 12, 12, 5, 0.5, false},
        {CompoundInterestKind, 12, 12, 6, 0.5, true},
        {CompoundInterestKind, 360, 2147483647, 0, 1e-12, true},
        {SimpleInterestKind, 1, 149, 11, 5, false},
        {SimpleInterestKind, 1, 150, 0, 5, true},
        {SimpleInterestKind, 4, 2147483647, 0, 5, true},
        {ContinuousInterestKind, 1, 149, 0, 5, false},
        {ContinuousInterestKind, 1, 150, 0, 5, true},
    };
    for (const Limit& l : limits) {
        read(1000, 0, l.rate, l.perYear, l.years, l.months);
        const bool solved = l.kind == SimpleInterestKind     ? SolveSimpleInterest(s)
                            : l.kind == CompoundInterestKind ? SolveCompoundInterest(s)
                                                             : SolveContinuousInterest(s);
        const AnnuityPeriodTable table = l.kind == SimpleInterestKind ? SimpleInterestTable(s, " €")
                                         : l.kind == CompoundInterestKind
                                             ? CompoundInterestTable(s, " €")
                                             : ContinuousInterestTable(s, " €");
        const std::string where = std::to_string(l.kind) + ": " + std::to_string(l.years);
        EXPECT_TRUE(solved) << where;
        EXPECT_EQ(InterestTableTooLarge(s, l.kind), l.tooLarge) << where;
        EXPECT_EQ(table.rows.isEmpty(), l.tooLarge) << where;
    }
    // Months carried beyond the most years still count as years.
    read(1000, 0, 5, 1, 2147483647, 2147483647);
    ASSERT_TRUE(SolveSimpleInterest(s));
    EXPECT_EQ(s.InterestTermYears, 2147483647LL + 2147483647LL / 12);
    EXPECT_EQ(s.InterestTermMonths, 2147483647 % 12);

    read(1000, 0, 5, 1, 10);
    // 1000 × e^0,5 = 1648,72.
    ASSERT_TRUE(SolveContinuousInterest(s));
    EXPECT_NEAR(s.FinalCapital, 1648.72, 0.005);
    t = ContinuousInterestTable(s, " €");
    ASSERT_EQ(t.rows.size(), 10);
    EXPECT_EQ(cell(t, 9, 4), "1.648,72");
}

// A final capital equal to the initial one is a rate of 0 % in every kind,
// pure and mixed, and in the comparison.
// A term sought at a rate near 0 keeps its digits: ln(Kn / K0) over
// ln(1 + j), worked in extended precision.
TEST_F(ZinsTest, TermsAtRatesNearZero)
{
    // At these rates ln(1 + j) computed in double would lose most of its digits. The reference
    // uses log1p in long double, and −ln(1 − j) for timing 1. At 0,0000001 % the term is about ln
    // 1,0005 / 1e-9, roughly 500.000 years, and it must match to a relative 1e-9.
    for (const double rate : {0.0000001, 0.00001, 0.001}) {
        for (const int timing : {1, 2}) {
            SCOPED_TRACE(testing::Message() << rate << " % timing " << timing);
            ASSERT_TRUE(read(1000, 1000.5, rate, 1, 0).isEmpty());
            s.InterestTiming = timing;
            ASSERT_TRUE(SolveCompoundInterest(s));
            const long double j = rate / 100.0L;
            const long double growth = timing == 1 ? -std::log1p(-j) : std::log1p(j);
            const long double expected = std::log(1.0005L) / growth;
            EXPECT_NEAR(s.InterestYears / double(expected), 1.0, 1e-9);
        }
    }
}

TEST_F(ZinsTest, EqualCapitalsAreARateOfZero)
{
    // Each solver is run with pure and with mixed interest. The rate is given as 0, so it is the
    // quantity sought from equal capitals over 10,5 years, and it must come out exactly 0.
    const auto solvers = {SolveSimpleInterest, SolveCompoundInterest, SolveContinuousInterest};
    for (const quint8 mixed : {quint8(0), quint8(1)})
        for (const auto solve : solvers) {
            read(1000, 1000, 0, 1, 10, 6);
            s.MixedInterest = mixed;
            ASSERT_TRUE(solve(s));
            EXPECT_EQ(s.InterestPercent, 0);
        }
    read(1000, 1000, 0, 1, 10, 6);
    ASSERT_TRUE(CompareInterestKinds(s));
    for (const ComparisonRecord& r : s.ComparisonResults)
        EXPECT_EQ(r.rate, 0);
    // A cent more over a large capital is a rate above 0, not none.
    read(1e12, 1e12 + 0.01, 0, 1, 10, 6);
    s.MixedInterest = 1;
    ASSERT_TRUE(SolveCompoundInterest(s));
    EXPECT_GE(s.InterestPercent, 0);
    EXPECT_LT(s.InterestPercent, 1e-9);
}

TEST_F(ZinsTest, ComparisonOfTheFourKinds)
{
    struct Case {
        double Kn;
        int years, months;
        double expected[4];
    };
    // Over 10 whole years, pure and mixed compound interest agree: simple 1500, compound 1,05^10,
    // mixed, and continuous e^0,5.
    read(1000, 0, 5, 1, 10);
    ASSERT_TRUE(CompareInterestKinds(s));
    const double tenYears[] = {1500, 1628.89, 1628.89, 1648.72};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(s.ComparisonResults[k].finalCapital, tenYears[k], 0.005) << k;
    read(1000, 0, 5, 1, 10, 6);
    ASSERT_TRUE(CompareInterestKinds(s));
    // Half a year more: simple 1525; pure compound 1,05^10,5 = 1669,12; mixed 1628,89 × 1,025 =
    // 1669,62; continuous e^0,525 = 1690,46. These figures fix the order of ComparisonResults.
    const double halfYear[] = {1525, 1669.12, 1669.62, 1690.46};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(s.ComparisonResults[k].finalCapital, halfYear[k], 0.005) << k;

    read(1000, 1500, 5, 1, 0);
    ASSERT_TRUE(CompareInterestKinds(s));
    // 500 / 50 = 10; ln 1,5 / ln 1,05 = 8,3104; mixed 8 + (1500 / 1477,455 − 1) / 0,05 = 8,3052;
    // continuous ln 1,5 / 0,05 = 8,1093.
    const double terms[] = {10, 8.3104, 8.3052, 8.1093};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(s.ComparisonResults[k].term, terms[k], 0.0001) << k;
    const AnnuityPeriodTable t = ComparisonOverview(s);
    ASSERT_EQ(t.rows.size(), 7);
    // Row 4 shows the whole years right-aligned, cut down rather than rounded: 8,31 shows as 8.
    EXPECT_EQ(t.rows[4].mid(1),
              QStringList({"           10", "            8", "            8", "            8"}));
    EXPECT_EQ(t.rows[5][2].trimmed(), "3");
}

}  // namespace
