// The annuity plans: every period's interest is the rate times the capital
// booked, rounded once, the last payment takes the rest, and one case gives
// one plan whichever figure was sought.
#include "mathematics/renten.h"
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

    // Every row of a yearly plan: the interest is the rate times the
    // capital booked (with the payment, in advance) rounded once, and the
    // row adds up.
    static void expectBooked(const QList<QStringList>& rows, double rate, bool advance,
                             bool withdrawn)
    {
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList& row = rows[r];
            SCOPED_TRACE(row.join(QLatin1Char('|')).toStdString());
            const qint64 sign = withdrawn ? -1 : 1;
            const qint64 base = CellCents(row[1]) + (advance ? sign * CellCents(row[2]) : 0);
            EXPECT_EQ(CellCents(row[3]), qint64(std::llround(rtl::AsShown(base * rate / 100, 0))));
            EXPECT_EQ(CellCents(row[1]) + sign * CellCents(row[2]) + CellCents(row[3]),
                      CellCents(row[4]));
        }
    }
};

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
        {"4", "3.106,23", "1.000,00", "108,72", "4.214,95"},
        {"5", "4.214,95", "1.000,00", "147,52", "5.362,47"},
    };
    const QList<QStringList> presentPlan = {
        {"1", "4.515,05", "1.000,00", "158,03", "3.673,08"},
        {"2", "3.673,08", "1.000,00", "128,56", "2.801,64"},
        {"3", "2.801,64", "1.000,00", "98,06", "1.899,70"},
        {"4", "1.899,70", "1.000,00", "66,49", "966,19"},
        {"5", "966,19", "1.000,01", "33,82", "0,00"},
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
        const QList<QStringList> rows = plan(r, 2);
        ASSERT_EQ(rows.size(), endPlan.size()) << r.name;
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(plainRow(rows[i]), endPlan[i]) << r.name;
    }
    const PlanRoute presentRoutes[] = {
        {"present value", false, C::CasePresentValue, 1000, 3.5, 5, 0, 0},
        {"rate", false, C::None, 1000, 0, 5, 0, 4515.05},
        {"payment", false, C::None, 0, 3.5, 5, 0, 4515.05},
        {"term", false, C::None, 1000, 3.5, 0, 0, 4515.05},
        {"variable, change 0", true, C::CasePresentValue, 1000, 3.5, 5, 0, 0},
    };
    for (const PlanRoute& r : presentRoutes) {
        const QList<QStringList> rows = plan(r, 2);
        ASSERT_EQ(rows.size(), presentPlan.size()) << r.name;
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(plainRow(rows[i]), presentPlan[i]) << r.name;
    }
}

// A loan of 1000 at 3,5 % over 3 years paid back by the payment sought:
// 356,93 a year, the last one takes the rest.
TEST_F(RentenPlanTest, EveryRowIsItsRateTimesTheBookedCapital)
{
    using C = AnnuityCase;
    const QList<QStringList> rows = plan({"payment", false, C::None, 0, 3.5, 3, 0, 1000}, 2);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(plainRow(rows[1]), QStringList({"2", "678,07", "356,93", "23,73", "344,87"}));
    EXPECT_EQ(plainRow(rows[2]), QStringList({"3", "344,87", "356,94", "12,07", "0,00"}));

    struct Case {
        PlanRoute route;
        int timing;
        double G;
    };
    const Case cases[] = {
        {{"end value", false, C::CaseEndValue, 1000, 3.5, 5, 0, 0}, 1, 0},
        {{"present value", false, C::CasePresentValue, 1000, 3.5, 5, 0, 0}, 1, 0},
        {{"present value", false, C::CasePresentValue, 777.77, 7.25, 30, 0, 0}, 2, 0},
        {{"variable term", true, C::None, 1000, 5, 0, 14346.51, 0}, 1, 2},
        {{"variable present", true, C::CasePresentValue, 1000, 5, 12, 0, 0}, 1, 2},
        // Halves of a cent in the interest: 1.000,20 × 2,5 % is 25,005.
        {{"end value, halves", false, C::CaseEndValue, 1000.2, 2.5, 4, 0, 0}, 2, 0},
        {{"end value, halves", false, C::CaseEndValue, 1000.2, 2.5, 4, 0, 0}, 1, 0},
        {{"present value, halves", false, C::CasePresentValue, 1000.2, 2.5, 4, 0, 0}, 2, 0},
        {{"variable, halves", true, C::CaseEndValue, 1000.2, 2.5, 4, 0, 0}, 2, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route.name);
        const QList<QStringList> t = plan(c.route, c.timing, c.G);
        ASSERT_FALSE(t.isEmpty());
        expectBooked(t, c.route.p, c.timing == 1,
                     c.route.B > 0 || c.route.wanted == C::CasePresentValue);
    }
    // 25,005 goes up; the plan closes on the end value 1.000,20 × s(4; 2,5 %)
    // = 4.153,346…, its last payment taking the rest.
    const QList<QStringList> halves =
        plan({"end value, halves", false, C::CaseEndValue, 1000.2, 2.5, 4, 0, 0}, 2);
    ASSERT_EQ(halves.size(), 4);
    EXPECT_EQ(plainRow(halves[1]), QStringList({"2", "1.000,20", "1.000,20", "25,01", "2.025,41"}));
    EXPECT_EQ(plainRow(halves[3]), QStringList({"4", "3.076,25", "1.000,19", "76,91", "4.153,35"}));
    // The solved term in advance: the last interest is 5 % of 13.663,34.
    const QList<QStringList> t =
        plan({"variable term", true, C::None, 1000, 5, 0, 14346.51, 0}, 1, 2);
    EXPECT_EQ(t.last()[3].trimmed(), "683,17");
    EXPECT_EQ(t.last()[4].trimmed(), "14.346,51");
}

// Several payments and interest periods a year: each period books its
// interest, the year credits them, and the plan closes where it should.
TEST_F(RentenPlanTest, PeriodPlansAddUpAndClose)
{
    for (const auto& [m, k] : {std::pair{12, 1}, {12, 12}, {4, 12}, {2, 4}, {12, 4}}) {
        for (int timing : {1, 2}) {
            SCOPED_TRACE(testing::Message() << m << "/" << k << " timing " << timing);
            AnnuityState s;
            s.PresentValueWanted = true;
            s.PaymentTiming = timing;
            ConstantAnnuityEntries e;
            e.payment = 250.55;
            e.rate = 1.25;
            e.years = 3;
            e.paymentsPerYear = m;
            e.interestPeriodsPerYear = k;
            ASSERT_TRUE(ReadConstantAnnuityInput(s, e).isEmpty());
            ASSERT_TRUE(SolveConstantAnnuity(s));
            const AnnuityPeriodTable t = ConstantAnnuityTable(s, " €");
            annuitytest::ExpectRowsAddUp(t, true);
            EXPECT_EQ(t.rows.last()[4].trimmed(), "0,00");
            // Every payment but the last is the payment given.
            for (int r = 0; r + 1 < t.rows.size(); ++r)
                EXPECT_EQ(t.rows[r][2].trimmed(), "250,55");
            EXPECT_LE(std::abs(CellCents(t.rows.last()[2]) - 25055), 2);
        }
    }
}

}  // namespace
