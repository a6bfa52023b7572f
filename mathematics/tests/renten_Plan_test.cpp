// The annuity plans: every figure is its exact value rounded once (a year's
// interest the exact sum of its periods'), the last payment takes the true
// rest, and one case gives one plan whichever figure was sought.
#include "mathematics/renten.h"
#include "mathematics/tests/AnnuityModel.h"
#include "mathematics/tests/AnnuityRowSums.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using annuitytest::CellCents;

// The plan of a case: what each route's table shows, row by row.
struct PlanRoute {
    const char* name;
    bool variable;
    AnnuityCase wanted;  // CaseEndValue or CasePresentValue when both values are computed
    double R, p;
    int years;
    double E, B;
};

class RentenPlanTest : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    static QList<QStringList> plan(const PlanRoute& r, int timing, double G = 0)
    {
        AnnuityState s;
        s.EndValueWanted = r.wanted == AnnuityCase::CaseEndValue;
        s.PresentValueWanted = r.wanted == AnnuityCase::CasePresentValue;
        s.PaymentTiming = timing;
        QStringList refusals;
        if (r.variable) {
            VariableEntries e;
            e.payment = r.R;
            e.rate = r.p;
            e.years = r.years;
            e.changePercent = G;
            e.endValue = r.E;
            e.presentValue = r.B;
            refusals = ReadVariableAnnuityInput(s, e);
            EXPECT_TRUE(refusals.isEmpty() && SolveVariableAnnuity(s)) << r.name;
            return VariableAnnuityTable(s, " €").rows;
        }
        ConstantAnnuityEntries e;
        e.payment = r.R;
        e.rate = r.p;
        e.years = r.years;
        e.endValue = r.E;
        e.presentValue = r.B;
        refusals = ReadConstantAnnuityInput(s, e);
        EXPECT_TRUE(refusals.isEmpty() && SolveConstantAnnuity(s)) << r.name;
        return ConstantAnnuityTable(s, " €").rows;
    }

    static AnnuityState solvedConstant(const ConstantAnnuityEntries& e, AnnuityCase wanted,
                                       int timing)
    {
        AnnuityState s;
        s.EndValueWanted = wanted == AnnuityCase::CaseEndValue;
        s.PresentValueWanted = wanted == AnnuityCase::CasePresentValue;
        s.PaymentTiming = timing;
        EXPECT_TRUE(ReadConstantAnnuityInput(s, e).isEmpty());
        EXPECT_TRUE(SolveConstantAnnuity(s));
        return s;
    }
};

// Two plans of one case by different routes: a value typed in cents is
// not the exact value, so a figure may lie a cent apart (the last payment
// too, where the typed value is not the value of the typed payments); the
// other payments and the closing are the same.
void expectSamePlan(const QList<QStringList>& rows, const QList<QStringList>& expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (int r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(testing::Message()
                     << "row " << r + 1 << ": " << rows[r].join(QLatin1Char('|')).toStdString());
        if (r + 1 < rows.size())
            EXPECT_EQ(rows[r][2].trimmed(), expected[r][2].trimmed());
        for (const int col : {1, 2, 3, 4})
            EXPECT_LE(std::abs(CellCents(rows[r][col]) - CellCents(expected[r][col])), 1) << col;
    }
    EXPECT_EQ(rows.last()[4].trimmed(), expected.last()[4].trimmed());
}

QStringList plainRow(const QStringList& row)
{
    QStringList r;
    for (int c = 0; c < 5; ++c)
        r << row[c].trimmed();
    return r;
}

TEST_F(RentenPlanTest, OneCaseOnePlanByEveryRoute)
{
    using C = AnnuityCase;
    // 1000 a year at 3,5 % for 5 years, in arrears: end value 5.362,47,
    // present value 4.515,05.
    const QList<QStringList> endPlan = {
        {"1", "0,00", "1.000,00", "0,00", "1.000,00"},
        {"2", "1.000,00", "1.000,00", "35,00", "2.035,00"},
        {"3", "2.035,00", "1.000,00", "71,23", "3.106,23"},
        // 3.106,225 × 3,5 % = 108,72; the capital is 4.214,942875.
        {"4", "3.106,23", "1.000,00", "108,72", "4.214,94"},
        {"5", "4.214,94", "1.000,00", "147,52", "5.362,47"},
    };
    const QList<QStringList> presentPlan = {
        {"1", "4.515,05", "1.000,00", "158,03", "3.673,08"},
        {"2", "3.673,08", "1.000,00", "128,56", "2.801,64"},
        {"3", "2.801,64", "1.000,00", "98,06", "1.899,69"},
        {"4", "1.899,69", "1.000,00", "66,49", "966,18"},
        {"5", "966,18", "1.000,00", "33,82", "0,00"},
    };
    const PlanRoute endRoutes[] = {
        {"end value", false, C::CaseEndValue, 1000, 3.5, 5, 0, 0},
        {"rate", false, C::None, 1000, 0, 5, 5362.47, 0},
        {"payment", false, C::None, 0, 3.5, 5, 5362.47, 0},
        {"term", false, C::None, 1000, 3.5, 0, 5362.47, 0},
        {"variable, change 0", true, C::CaseEndValue, 1000, 3.5, 5, 0, 0},
        {"variable rate", true, C::None, 1000, 0, 5, 5362.47, 0},
        {"variable term", true, C::None, 1000, 3.5, 0, 5362.47, 0},
    };
    for (const PlanRoute& r : endRoutes) {
        SCOPED_TRACE(r.name);
        expectSamePlan(plan(r, 2), endPlan);
    }
    const PlanRoute presentRoutes[] = {
        {"present value", false, C::CasePresentValue, 1000, 3.5, 5, 0, 0},
        {"rate", false, C::None, 1000, 0, 5, 0, 4515.05},
        {"payment", false, C::None, 0, 3.5, 5, 0, 4515.05},
        {"term", false, C::None, 1000, 3.5, 0, 0, 4515.05},
        {"variable, change 0", true, C::CasePresentValue, 1000, 3.5, 5, 0, 0},
    };
    for (const PlanRoute& r : presentRoutes) {
        SCOPED_TRACE(r.name);
        expectSamePlan(plan(r, 2), presentPlan);
    }
    // The case itself, by the value sought: each figure exactly.
    const QList<QStringList> exactEnd = plan(endRoutes[0], 2);
    const QList<QStringList> exactPresent = plan(presentRoutes[0], 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(plainRow(exactEnd[i]), endPlan[i]);
        EXPECT_EQ(plainRow(exactPresent[i]), presentPlan[i]);
    }
}

// A loan of 1000 at 3,5 % over 3 years paid back by the payment sought,
// 356,934…: every payment shows it, the last one too.
TEST_F(RentenPlanTest, ASolvedPaymentIsEveryRowsPayment)
{
    const QList<QStringList> rows =
        plan({"payment", false, AnnuityCase::None, 0, 3.5, 3, 0, 1000}, 2);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(plainRow(rows[1]), QStringList({"2", "678,07", "356,93", "23,73", "344,86"}));
    EXPECT_EQ(plainRow(rows[2]), QStringList({"3", "344,86", "356,93", "12,07", "0,00"}));
}

// More payments than interest periods: the year's interest is the exact
// sum of its months' interest rounded once, and the last payment is the
// one given.
TEST_F(RentenPlanTest, AYearsInterestIsTheExactSumRoundedOnce)
{
    struct Inputs {
        double R, p;
        AnnuityCase wanted;
        int timing;
    };
    struct Case {
        const char* name;
        Inputs in;
        const char* value;  // the summary's value of that timing
        QStringList lastRow;
    };
    const AnnuityCase end = AnnuityCase::CaseEndValue, present = AnnuityCase::CasePresentValue;
    const Case cases[] = {
        // 123,45 × 7 % / 12 × (12 + 11 + … + 1) = 56,16975.
        {"end value in advance",
         {123.45, 7, end, 1},
         "1.537,57",
         {"12", "1.357,95", "123,45", "56,17", "1.537,57"}},
        // 0,5 % a month of 1.163,21 + 1.063,21 + … + 63,21 = 7.358,52.
        {"present value in arrears",
         {100, 6, present, 2},
         "1.163,21",
         {"12", "63,21", "100,00", "36,79", "0,00"}},
        // 1.168,87 less each month's payment first: 0,5 % of 6.226,44
        // (the last month's payment draws on the year's interest).
        {"present value in advance",
         {100, 6, present, 1},
         "1.168,87",
         {"12", "68,87", "100,00", "31,13", "0,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Inputs& in = c.in;
        ConstantAnnuityEntries e;
        e.payment = in.R;
        e.rate = in.p;
        e.years = 1;
        e.paymentsPerYear = 12;
        AnnuityState s = solvedConstant(e, in.wanted, in.timing);
        const double value = in.wanted == end
                                 ? (in.timing == 1 ? s.EndValueAdvance : s.EndValueArrears)
                                 : (in.timing == 1 ? s.PresentValueAdvance : s.PresentValueArrears);
        EXPECT_EQ(rtl::Format("%.2n", {value}), c.value);
        const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
        ASSERT_EQ(t.rows.size(), 12);
        QStringList last = plainRow(t.rows.last());
        EXPECT_EQ(last, c.lastRow);
        for (int r = 0; r < 11; ++r)
            EXPECT_EQ(t.rows[r][2].trimmed(), rtl::Format("%.2n", {in.R})) << r + 1;
    }
}

// Every m and k, both timings, both values, every route: each figure is
// what the plan worked the long way gives, rounded once, and every payment
// (the last one too) is the one typed.
TEST_F(RentenPlanTest, EveryPlanIsItsExactValuesAndClosesWithThePayment)
{
    using annuitytest::ModelCents;
    const std::pair<int, int> frequencies[] = {
        {12, 1}, {12, 4}, {4, 1},   {2, 1},     {360, 12},   // more payments than interest periods
        {1, 1},  {4, 4},  {12, 12}, {360, 360},              // as many
        {1, 12}, {4, 12}, {2, 4},   {1, 2},     {12, 360}};  // fewer
    const double R = 123.45;
    for (const auto& [m, k] : frequencies) {
        for (const AnnuityCase wanted :
             {AnnuityCase::CaseEndValue, AnnuityCase::CasePresentValue}) {
            const bool present = wanted == AnnuityCase::CasePresentValue;
            for (const int timing : {1, 2}) {
                SCOPED_TRACE(testing::Message() << m << "/" << k << (present ? " present" : " end")
                                                << (timing == 1 ? " in advance" : " in arrears"));
                // A last year of part of the payments where the frequency
                // allows it (daily: a month, within the longest table), and
                // a rate per interest period of some 9 % a year.
                const bool daily = m == 360 || k == 360;
                const double p = daily ? 0.025 : 9.0 / k;
                ConstantAnnuityEntries e;
                e.payment = R;
                e.rate = p;
                e.paymentsPerYear = m;
                e.interestPeriodsPerYear = k;
                e.years = m == 1 ? 3 : daily ? 1 : 2;
                e.months = m == 1 ? 0 : daily ? 1 : 6;
                AnnuityState s = solvedConstant(e, wanted, timing);
                const double value =
                    present ? (timing == 1 ? s.PresentValueAdvance : s.PresentValueArrears)
                            : (timing == 1 ? s.EndValueAdvance : s.EndValueArrears);
                const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
                const int periods = m * (12 * e.years + e.months) / 12;
                ASSERT_EQ(t.rows.size(), periods);
                const QVector<annuitytest::ModelRow> model = annuitytest::ModelPlan(
                    m, k, p, R, periods, timing == 1, present, present ? value : 0);
                // The formula and the plan worked the long way meet.
                EXPECT_NEAR(double(model.last().end), present ? 0.0 : value, 1e-7);
                for (int a = 0; a < periods; ++a) {
                    const QStringList& row = t.rows[a];
                    SCOPED_TRACE(row.join(QLatin1Char('|')).toStdString());
                    EXPECT_EQ(CellCents(row[1]), ModelCents(model[a].start));
                    EXPECT_EQ(CellCents(row[2]), 12345);
                    EXPECT_EQ(CellCents(row[4]), ModelCents(model[a].end));
                    EXPECT_EQ(row[3].trimmed().isEmpty(), !model[a].yearEnd);
                    if (model[a].yearEnd)
                        EXPECT_EQ(CellCents(row[3]), ModelCents(model[a].yearInterest));
                }
                annuitytest::ExpectRowsAddUp(t, present);

                // The same case by every other route: the same plan.
                const double shownValue = rtl::AsShown(value, 2);
                ConstantAnnuityEntries byRoute = e;
                (present ? byRoute.presentValue : byRoute.endValue) = shownValue;
                struct Route {
                    const char* name;
                    ConstantAnnuityEntries entries;
                };
                Route routes[] = {{"payment", byRoute}, {"rate", byRoute}, {"term", byRoute}};
                routes[0].entries.payment = 0;
                routes[1].entries.rate = 0;
                routes[2].entries.years = routes[2].entries.months = 0;
                for (const Route& r : routes) {
                    SCOPED_TRACE(r.name);
                    AnnuityState solved = solvedConstant(r.entries, AnnuityCase::None, timing);
                    const AnnuityPeriodTable byIt = ConstantAnnuityTable(solved, " €");
                    expectSamePlan(byIt.rows, t.rows);
                }
            }
        }
    }
}

}  // namespace
