// The result tables of the three forms agree with themselves whatever the
// sign of the result and whatever the partners owe, take out or draw: the
// shares add up to the year's result, the capital at year end to the capital
// before plus deposits less withdrawals plus the result less the fees paid
// out, and every "=" row of the stock corporation's table is what the rows
// above it give. Checked on the worked cases and on seeded random cases.
#include "distribution/U_AG.h"
#include "distribution/U_KG.h"
#include "distribution/U_OHG.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "testsupport/PrintQString.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>

namespace {

// A money cell as the tables write it ("-1.234,56 €", "  --- " is none).
double MoneyOf(const QString& cell)
{
    // Trims the cell, drops the euro sign, removes the thousands dots and only then turns the
    // decimal comma into a point, so "-1.234,56 €" becomes "-1234.56" and -1234.56. Doing the
    // comma first would let the dot removal eat the decimal point as well. A cell that does not
    // parse, such as "---", records a test failure and yields 0.
    QString t = rtl::Trim(cell);
    t.remove(QStringLiteral("€"));
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    EXPECT_TRUE(ok) << "no amount: " << cell.toStdString();
    return v;
}

// The row whose first cell is label (the first from row from on).
int RowOf(const QList<QStringList>& rows, const QString& label, int from = 0)
{
    // Scans from row from to the end and returns the first row whose first cell matches exactly,
    // so a label that repeats further down needs a later from.
    for (int r = from; r < rows.size(); ++r)
        if (rows[r][0] == label)
            return r;
    // A missing label records a non-fatal failure and returns 0, so the caller goes on reading row
    // 0 instead of indexing out of range.
    ADD_FAILURE() << "no row " << label.toStdString();
    return 0;
}

// Each test gets a fresh fixture, so the generator restarts from the same seed and every run draws
// the same random cases.
class GewinnReconcileTest : public ::testing::Test {
protected:
    // German settings give the dot thousands separator and comma decimals that MoneyOf parses and
    // that the literal expectations below are written in.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    std::mt19937 random{20261215};
    // Both bounds are inclusive. Chance(30) is true for draws 1 to 30 out of 1 to 100.
    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(int percent) { return Whole(1, 100) <= percent; }
    QString Date()
    {
        // Days stop at 28 so that every month yields a real date. Both parts are zero-padded to
        // two digits, as in "05.03.2025".
        return QStringLiteral("%1.%2.2025")
            .arg(Whole(1, 28), 2, 10, QLatin1Char('0'))
            .arg(Whole(1, 12), 2, 10, QLatin1Char('0'));
    }
    // Deposits or withdrawals of one partner: 0 to 3 entries.
    template <class Partner>
    void Entries(Partner& p, bool deposits)
    {
        // count refers into the partner, so assigning it sets his Deposits or Withdrawals
        // directly. Half the time there are no entries, otherwise 1 to 3, each a whole number of
        // hundreds from 100 to 30.000.
        int& count = deposits ? p.Deposits : p.Withdrawals;
        count = Chance(50) ? Whole(1, 3) : 0;
        for (int j = 0; j < count; ++j) {
            (deposits ? p.DepositAmounts : p.WithdrawalAmounts)[j] = Whole(1, 300) * 100;
            (deposits ? p.DepositDates : p.WithdrawalDates)[j] = Date();
        }
    }
};

// --- general partnership ------------------------------------------------------------

struct OhgSums {
    // Used both per partner and, summed, for the whole table.
    double capital = 0, deposits = 0, withdrawals = 0, paidFees = 0;
};

// Returns false when the evaluation refused (no table to check).
bool CheckOhgReconciles(OhgState s, const char* name)
{
    SCOPED_TRACE(name);
    // s is a copy, so the computation and any refusal leave the caller's state untouched. The
    // worked tests compute again on their own copy to read the figures.
    EXPECT_FALSE(ComputeOhgDistribution(s));
    // A refused evaluation has no table. The false return lets the random loops count only the
    // cases that were really checked.
    if (s.Refused)
        return false;
    const QList<QStringList> t = BuildOhgTable(s);
    OhgSums all;
    double previousRest = 0;
    for (int i = 0; i < s.Partners; ++i) {
        const TOhgGesellschafter& p = s.Partner[i];
        // A fee counts against capital only when it is paid out. A fee left in the company stays
        // in the partner's capital.
        OhgSums own{p.Capital, 0, 0, p.FeePaidOut ? p.Fee : 0};
        for (int j = 0; j < p.Deposits; ++j)
            own.deposits += p.DepositAmounts[j];
        for (int j = 0; j < p.Withdrawals; ++j)
            own.withdrawals += p.WithdrawalAmounts[j];
        // Partner rows are found by their label "Nr. 1", "Nr. 2" and so on, not by position.
        const int r = RowOf(t, QStringLiteral("Nr. %1").arg(i + 1));
        const double share = MoneyOf(t[r][9]);
        // The row adds up as it reads: interest less what is charged, then
        // interest, rest and fee to the share, each to the cent.
        double withdrawalInterest = 0;
        // The check assumes each withdrawal's interest sits in column 5, on every second row
        // starting at the partner's own row.
        for (int j = 0; j < p.Withdrawals; ++j)
            withdrawalInterest += MoneyOf(t[r + 2 * j][5]);
        // Column 4 less the withdrawal interest and the amount in column 6 must give the interest
        // in column 7.
        EXPECT_NEAR(MoneyOf(t[r][4]) - withdrawalInterest - MoneyOf(t[r][6]), MoneyOf(t[r][7]),
                    0.001)
            << "partner " << i + 1;
        // Interest, per-head rest and fee (columns 7, 8 and 11) must add up to the share in column
        // 9.
        EXPECT_NEAR(MoneyOf(t[r][7]) + MoneyOf(t[r][8]) + MoneyOf(t[r][11]), share, 0.001)
            << "partner " << i + 1;
        // Interest and fees booked to the cent, the rest per head in whole
        // cents: a cent more only for a lower partner number.
        const double rest = MoneyOf(t[r][8]);
        // Each partner's rest is at most the previous one's and at least one cent below it. The
        // 0.011 tolerance allows exactly that cent plus float noise.
        if (i > 0) {
            EXPECT_LE(rest, previousRest + 0.001) << "partner " << i + 1;
            EXPECT_GE(rest, previousRest - 0.011) << "partner " << i + 1;
        }
        previousRest = rest;
        // Year-end capital is the starting capital plus deposits, less withdrawals, plus the
        // share, less the fee paid out, within a cent for rounding.
        EXPECT_NEAR(MoneyOf(t[r][12]),
                    own.capital + own.deposits - own.withdrawals + share - own.paidFees, 0.011)
            << "partner " << i + 1;
        all.capital += own.capital;
        all.deposits += own.deposits;
        all.withdrawals += own.withdrawals;
        all.paidFees += own.paidFees;
    }
    const QStringList& sum = t[RowOf(t, QStringLiteral("Summe"))];
    // Compared as text against the profit formatted the same way, so the shares must total the
    // profit to the cent.
    EXPECT_EQ(sum[9], rtl::Format(QStringLiteral("%15.2m"), {s.P}));
    // Totals for the whole company, with the same reconciliation as each partner's row.
    EXPECT_NEAR(MoneyOf(sum[12]), all.capital + all.deposits - all.withdrawals + s.P - all.paidFees,
                0.006);
    return true;
}

// A loss pays no interest. The fees of 18.000 are taken off first, giving (-30.000 - 18.000) / 3 =
// -16.000 per head. Partner 1 then gets 10.000 - 16.000 = -6.000 and ends at 100.000 - 6.000 -
// 10.000 paid = 84.000.
TEST_F(GewinnReconcileTest, OhgLossWithFeesSharesTheRestAfterTheFees)
{
    OhgState s;
    s.Partners = 3;
    s.P = -30000;
    s.iK = s.iA = s.iE = 4;
    s.Partner[0].Capital = 100000;
    s.Partner[0].Fee = 10000;
    s.Partner[0].FeePaidOut = true;
    s.Partner[1].Capital = 50000;
    s.Partner[1].Fee = 8000;
    s.Partner[2].Capital = 50000;
    ASSERT_TRUE(CheckOhgReconciles(s, "the loss with fees"));
    // Recomputed because the check worked on a copy.
    ASSERT_FALSE(ComputeOhgDistribution(s));
    EXPECT_DOUBLE_EQ(s.Rest, -16000);
    const QList<QStringList> t = BuildOhgTable(s);
    const char* const shares[] = {"-6.000,00 €", "-8.000,00 €", "-16.000,00 €", "-30.000,00 €"};
    const char* const equity[] = {"84.000,00 €", "42.000,00 €", "34.000,00 €", "160.000,00 €"};
    // Rows 2 to 4 are the partners and row 5 is the sum. Partner 3 ends at 50.000 - 16.000 =
    // 34.000, and the total is 200.000 - 30.000 - 10.000 = 160.000.
    for (int r = 2; r <= 5; ++r) {
        EXPECT_EQ(rtl::Trim(t[r][9]), shares[r - 2]) << r;
        EXPECT_EQ(rtl::Trim(t[r][12]), equity[r - 2]) << r;
    }
}

// Figures with cents: the fee shows its cents, the shares add up to the
// profit to the cent, and every row to its share.
TEST_F(GewinnReconcileTest, OhgSharesWithCentsAddUpToTheProfit)
{
    OhgState s;
    s.Partners = 3;
    s.P = 120000.5;
    s.iK = 4;
    s.Partner[0].Capital = 61625;
    s.Partner[0].Fee = 12000;
    s.Partner[1].Capital = 50000.25;
    s.Partner[1].Fee = 100.25;
    s.Partner[2].Capital = 30000;
    ASSERT_TRUE(CheckOhgReconciles(s, "cents"));
    ASSERT_FALSE(ComputeOhgDistribution(s));
    const QList<QStringList> t = BuildOhgTable(s);
    // Interest is 4 % of 61.625 = 2.465, then 2.000,01 and 1.200, so 5.665,01 in all. The rest is
    // 120.000,50 - 5.665,01 - 12.100,25 = 102.235,24, which is 34.078,4133 per head.
    EXPECT_EQ(rtl::Trim(t[2][7]), "2.465,00 €");
    EXPECT_EQ(rtl::Trim(t[2][11]), "12.000,00 €");
    EXPECT_EQ(rtl::Trim(t[3][11]), "100,25 €");
    EXPECT_EQ(rtl::Trim(t[5][11]), "12.100,25 €");
    EXPECT_EQ(rtl::Trim(t[5][9]), "120.000,50 €");
    // Three shares of ...,4133: the cent left goes to the first partner.
    EXPECT_EQ(rtl::Trim(t[2][9]), "48.543,42 €");
    // Partner 2: 2.000,01 + 34.078,41 + 100,25 = 36.178,67. Partner 3: 1.200 + 34.078,41 =
    // 35.278,41.
    EXPECT_EQ(rtl::Trim(t[3][9]), "36.178,67 €");
    EXPECT_EQ(rtl::Trim(t[4][9]), "35.278,41 €");
    EXPECT_EQ(rtl::Trim(t[3][8]), "34.078,41 €");
}

TEST_F(GewinnReconcileTest, OhgTablesReconcileInProfitAndLoss)
{
    OhgState base;
    base.Partners = 2;
    base.P = 30000;
    base.iK = base.iA = base.iE = 4;
    base.Partner[0].Capital = 100000;
    base.Partner[1].Capital = 50000;
    struct Case {
        const char* name;
        std::function<void(OhgState&)> setUp;
    };
    // Each case only changes what it needs on top of base: fees, signs of the result, outstanding
    // contributions, deposits and withdrawals.
    const Case cases[] = {
        {"worked example", [](OhgState&) {}},
        {"fees paid and not paid",
         [](OhgState& o) {
             o.Partner[0].Fee = 5000;
             o.Partner[1].Fee = 2000;
             o.Partner[1].FeePaidOut = true;
         }},
        {"loss without fees", [](OhgState& o) { o.P = -9000; }},
        {"loss with a fee not paid out",
         [](OhgState& o) {
             o.P = -9000;
             o.Partner[1].Fee = 4000;
         }},
        {"loss with outstanding contributions and a withdrawal",
         [](OhgState& o) {
             o.P = -12000;
             o.Partner[1].Outstanding = 10000;
             o.Partner[0].WithdrawalAmounts[0] = 5000;
             o.Partner[0].WithdrawalDates[0] = "01.10.2025";
             o.Partner[0].Withdrawals = 1;
         }},
        {"profit with deposits paying off outstanding contributions",
         [](OhgState& o) {
             o.Partner[1].Outstanding = 10000;
             o.Partner[1].DepositAmounts[0] = 5000;
             o.Partner[1].DepositDates[0] = "01.04.2025";
             o.Partner[1].Deposits = 1;
             o.Partner[0].Fee = 3000;
             o.Partner[0].FeePaidOut = true;
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so changes made by one case never carry into the
        // next.
        OhgState s = base;
        c.setUp(s);
        EXPECT_TRUE(CheckOhgReconciles(s, c.name)) << c.name << " was refused";
    }
}

TEST_F(GewinnReconcileTest, RandomOhgCasesReconcile)
{
    int checked = 0;
    for (int k = 0; k < 400; ++k) {
        OhgState s;
        s.Partners = Whole(1, OhgMaxPartners);
        // A zero result in one case of ten. Otherwise it is a multiple of 500 from -75.000 to
        // 150.000 plus random cents.
        s.P = Chance(10) ? 0 : Whole(-150, 300) * 500 + Whole(0, 99) / 100.0;
        s.iK = Whole(0, 8);
        s.iA = Whole(0, 8);
        // The third rate goes in tenths of a percent, from 0 to 8.
        s.iE = Whole(0, 80) / 10.0;
        for (int i = 0; i < s.Partners; ++i) {
            TOhgGesellschafter& p = s.Partner[i];
            p.Capital = Whole(0, 200) * 1000 + (Chance(50) ? Whole(0, 99) / 100.0 : 0);
            p.Outstanding = Chance(30) ? Whole(1, 30) * 1000 : 0;
            p.Fee = Chance(40) ? Whole(1, 20) * 500 + Whole(0, 99) / 100.0 : 0;
            p.FeePaidOut = Chance(50);
            Entries(p, true);
            Entries(p, false);
        }
        const std::string name = "random case " + std::to_string(k);
        checked += CheckOhgReconciles(s, name.c_str()) ? 1 : 0;
        // Stops at the first failing case, so one fault does not flood the output with hundreds of
        // repeats.
        if (HasFailure())
            return;
    }
    // More than half of the 400 cases must reach a table, so a widespread refusal cannot silently
    // skip the checks.
    EXPECT_GT(checked, 200) << "too few cases went through to a table";
}

// --- limited partnership -------------------------------------------------------------

bool CheckKgReconciles(KgState s, const char* name)
{
    SCOPED_TRACE(name);
    // Both the kinds check and the computation are expected to return false for every case fed
    // here.
    EXPECT_FALSE(CheckKgKinds(s));
    EXPECT_FALSE(ComputeKgDistribution(s));
    if (s.Refused)
        return false;
    const KgTable t = BuildKgTable(s);
    // Starts from the result and adds each partner's capital movements, giving the capital the
    // table must total at year end.
    double expectedCapital = s.P;
    for (int i = 0; i < s.Partners; ++i) {
        const TKgGesellschafter& p = s.Partner[i];
        double deposits = 0;
        double withdrawals = 0;
        for (int j = 0; j < p.Deposits; ++j)
            deposits += p.DepositAmounts[j];
        for (int j = 0; j < p.Withdrawals; ++j)
            withdrawals += p.WithdrawalAmounts[j];
        expectedCapital += p.Capital + deposits - withdrawals;
        // Only a general partner's paid-out fee leaves capital. A limited partner's fee is not
        // counted.
        if (!p.Limited && p.FeePaidOut)
            expectedCapital -= p.Fee;
        const int r = RowOf(t.rows, QStringLiteral("Nr. %1").arg(i + 1));
        // The row adds up as it reads, to the cent.
        const bool feesCharged = s.P < 0 || s.CapitalRateZeroed;
        double withdrawalInterest = 0;
        for (int j = 0; j < p.Withdrawals; ++j)
            withdrawalInterest += MoneyOf(t.rows[r + 2 * j][4]);
        // Interest (column 3), less withdrawal interest and the amount charged (column 5), must
        // give column 6. Column 6, plus the rest in column 7 and any credited fee, must give the
        // share in column 8.
        EXPECT_NEAR(MoneyOf(t.rows[r][3]) - withdrawalInterest - MoneyOf(t.rows[r][5]),
                    MoneyOf(t.rows[r][6]), 0.001)
            << "partner " << i + 1;
        EXPECT_NEAR(MoneyOf(t.rows[r][6]) + MoneyOf(t.rows[r][7]) +
                        (feesCharged ? 0 : MoneyOf(t.rows[r][2])),
                    MoneyOf(t.rows[r][8]), 0.001)
            << "partner " << i + 1;
        if (!p.Limited)
            continue;
        // A limited partner's share goes to what he still owes, the rest
        // (and any loss) to column 11: together his capital grows by it.
        const double share = MoneyOf(t.rows[r][8]);
        // Whatever column 10 shows beyond capital and deposits is the part of the share used to
        // pay off the outstanding contribution.
        const double paidOff = MoneyOf(t.rows[r][10]) - p.Capital - deposits;
        // An empty column 11 counts as zero, because MoneyOf would reject it.
        const double column11 = rtl::Trim(t.rows[r][11]).isEmpty() ? 0 : MoneyOf(t.rows[r][11]);
        EXPECT_NEAR(paidOff + column11, share, 0.011) << "partner " << i + 1;
        // The paid-off part is never negative, since a loss must not be set against what he still
        // owes.
        EXPECT_GE(paidOff, -0.005) << "partner " << i + 1 << ": a loss set off";
        // It also never exceeds what was still outstanding after his deposits.
        EXPECT_LE(paidOff, std::max(p.Outstanding - deposits, 0.0) + 0.005) << "partner " << i + 1;
    }
    const QStringList& sum = t.rows[RowOf(t.rows, QStringLiteral("Summe"))];
    // Fees charged per share unit (a loss, fees above the profit) are not in
    // the shares, as the notice says.
    const bool feesCharged = s.P < 0 || s.CapitalRateZeroed;
    // The tolerance grows by half a cent per partner to allow for the rounding of each share.
    EXPECT_NEAR(MoneyOf(sum[8]), s.P - (feesCharged ? s.TF : 0), 0.001 + 0.005 * s.Partners);
    EXPECT_NEAR(MoneyOf(sum[10]) + MoneyOf(sum[11]), expectedCapital, 0.011);
    return true;
}

TEST_F(GewinnReconcileTest, KgLimitedPartnerWithALossAndOutstandingContribution)
{
    KgState s;
    s.Partners = 2;
    s.P = -9000;
    s.iK = s.iA = s.iE = 4;
    s.Partner[0].Share = 2;
    s.Partner[0].Capital = 100000;
    s.Partner[1].Share = 1;
    s.Partner[1].Capital = 50000;
    s.Partner[1].Outstanding = 10000;
    s.Partner[1].Limited = true;
    ASSERT_TRUE(CheckKgReconciles(s, "the loss with an outstanding contribution"));
    ASSERT_FALSE(ComputeKgDistribution(s));
    const KgTable t = BuildKgTable(s);
    // The 400 charged is 4 % of the 10.000 outstanding. The pool of -9.000 + 400 = -8.600 is split
    // 2:1, giving -2.866,67 to partner 2 and, less the 400, his share of -3.266,67. Partner 1 gets
    // -5.733,33.
    EXPECT_EQ(rtl::Trim(t.rows[3][5]), "400,00 €");
    EXPECT_EQ(rtl::Trim(t.rows[3][8]), "-3.266,67 €");
    // His capital stays at 50.000 and the whole loss goes to column 11, because it is not set off
    // against the outstanding contribution.
    EXPECT_EQ(rtl::Trim(t.rows[3][10]), "50.000,00 €");
    EXPECT_EQ(rtl::Trim(t.rows[3][11]), "-3.266,67 €");
    EXPECT_EQ(rtl::Trim(t.rows[4][8]), "-9.000,00 €");
    EXPECT_EQ(t.messages, QStringList{"Der Verlustanteil des Gesellschafters 2 (Kommanditist)\n"
                                      "in Höhe von -3.266,67 €\n"
                                      "darf nicht mit der ausstehenden Einlage\n"
                                      "in der Bilanz zusammengefasst werden."});
}

TEST_F(GewinnReconcileTest, KgTablesReconcileInProfitAndLoss)
{
    KgState base;
    base.Partners = 2;
    base.P = 36000;
    base.iK = base.iA = base.iE = 4;
    base.Partner[0].Share = 2;
    base.Partner[0].Capital = 100000;
    base.Partner[1].Share = 1;
    base.Partner[1].Capital = 50000;
    base.Partner[1].Limited = true;
    struct Case {
        const char* name;
        std::function<void(KgState&)> setUp;
    };
    const Case cases[] = {
        {"worked example", [](KgState&) {}},
        {"profit paying off an outstanding contribution",
         [](KgState& k) { k.Partner[1].Outstanding = 20000; }},
        {"profit above the outstanding contribution",
         [](KgState& k) { k.Partner[1].Outstanding = 2000; }},
        {"fees above the profit, paid out",
         [](KgState& k) {
             k.P = 30000;
             k.Partner[0].Fee = 40000;
             k.Partner[0].FeePaidOut = true;
             k.Partner[1].Outstanding = 5000;
         }},
        {"loss with a fee not paid out and a withdrawal",
         [](KgState& k) {
             k.P = -9000;
             k.Partner[0].Fee = 40000;
             k.Partner[0].WithdrawalAmounts[0] = 5000;
             k.Partner[0].WithdrawalDates[0] = "01.07.2025";
             k.Partner[0].Withdrawals = 1;
         }},
        {"loss, outstanding contribution partly paid by a deposit",
         [](KgState& k) {
             k.P = -12000;
             k.Partner[1].Outstanding = 10000;
             k.Partner[1].DepositAmounts[0] = 4000;
             k.Partner[1].DepositDates[0] = "01.04.2025";
             k.Partner[1].Deposits = 1;
         }},
        {"profit share below the limited partner's interest",
         [](KgState& k) {
             k.P = 7000;
             k.iK = 0;
             k.iA = 8;
             k.Partner[1].Outstanding = 50000;
         }},
    };
    for (const Case& c : cases) {
        KgState s = base;
        c.setUp(s);
        EXPECT_TRUE(CheckKgReconciles(s, c.name)) << c.name << " was refused";
    }
}

TEST_F(GewinnReconcileTest, RandomKgCasesReconcile)
{
    int checked = 0;
    for (int k = 0; k < 400; ++k) {
        KgState s;
        // At least two partners. The first limited one is drawn from 1 onwards and partner 0 is
        // never limited, so every case has both kinds of partner.
        s.Partners = Whole(2, KgMaxPartners);
        s.P = Chance(10) ? 0 : Whole(-150, 300) * 500 + Whole(0, 99) / 100.0;
        s.iK = Whole(0, 8);
        s.iA = Whole(0, 8);
        s.iE = Whole(0, 80) / 10.0;
        const int firstLimited = Whole(1, s.Partners - 1);
        for (int i = 0; i < s.Partners; ++i) {
            TKgGesellschafter& p = s.Partner[i];
            p.Limited = i == firstLimited || (i > 0 && Chance(30));
            p.Share = Whole(1, 4);
            p.Capital = Whole(0, 200) * 1000;
            p.Outstanding = Chance(40) ? Whole(1, 30) * 1000 : 0;
            // kept, not counted, for a limited one
            p.Fee = Chance(40) ? Whole(1, 20) * 500 + Whole(0, 99) / 100.0 : 0;
            p.FeePaidOut = Chance(50);
            Entries(p, true);
            // Only general partners are given withdrawals.
            if (!p.Limited)
                Entries(p, false);
        }
        const std::string name = "random case " + std::to_string(k);
        checked += CheckKgReconciles(s, name.c_str()) ? 1 : 0;
        if (HasFailure())
            return;
    }
    EXPECT_GT(checked, 200) << "too few cases went through to a table";
}

// --- stock corporation -------------------------------------------------------------------

// Where the upper block ends and the summary starts.
const QString agPerShareLabel = QStringLiteral("Dividende pro Aktie:");
const QString agSummaryLabel = QStringLiteral("ZUSAMMENFASSUNG");

QList<QStringList> AgRows(const AgTable& t)
{
    QList<QStringList> rows;
    // Turns each table row into a QStringList so that RowOf and MoneyOf can read it.
    for (const auto& r : t)
        rows.append(QStringList(r.begin(), r.end()));
    return rows;
}

// Rows from..to (excluded) of column col: a row without a sign starts the
// running amount, "+" and "-" rows change it, an "=" row must equal it.
void CheckAgEqualsRows(const QList<QStringList>& rows, int from, int to, int col, double tolerance)
{
    // Rows "100", "+ 50", "- 30", "= 120" pass. An "=" row then restarts from its own shown value,
    // so rounding in one line is not carried into the next.
    double running = 0;
    for (int r = from; r < to; ++r) {
        const QString label = rows[r][0].trimmed();
        const double v = MoneyOf(rows[r][col]);
        if (label.startsWith(QLatin1Char('+')))
            running += v;
        else if (label.startsWith(QLatin1Char('-')))
            running -= v;
        else if (label.startsWith(QLatin1Char('='))) {
            EXPECT_NEAR(v, running, tolerance)
                << "\"" << label.toStdString() << "\" column " << col;
            running = v;
        } else
            running = v;
    }
}

// The table as shown, after "Ja" to the dissolution when dissolve; after
// "Nein" no table is shown (empty).
AgTable AgTableShown(AgState& s, bool dissolve)
{
    // Order matters: compute, build, and only then ask about dissolution. ApplyAgDissolution
    // changes both s and the table already built.
    ComputeAgAppropriation(s);
    AgTable t = BuildAgTable(s);
    if (AgOffersDissolution(s)) {
        if (!dissolve)
            return {};
        ApplyAgDissolution(s, t);
    }
    return t;
}

void CheckAgReconciles(const AgState& s, const AgTable& table, double tolerance)
{
    const QList<QStringList> rows = AgRows(table);
    const int perShare = RowOf(rows, agPerShareLabel);
    const int summary = RowOf(rows, agSummaryLabel);
    // The upper block is checked in column 1 down to the per-share line. The summary is checked in
    // column 1 (before) and column 3 (after).
    CheckAgEqualsRows(rows, 1, perShare, 1, tolerance);
    CheckAgEqualsRows(rows, summary + 1, rows.size(), 1, tolerance);
    CheckAgEqualsRows(rows, summary + 1, rows.size(), 3, tolerance);
    // What came in or went out ("Zugang") is new less old.
    for (int r = summary + 1; r < rows.size(); ++r) {
        // Only rows whose middle cell holds an amount are checked there.
        if (rows[r][2].contains(QStringLiteral("€")))
            EXPECT_NEAR(MoneyOf(rows[r][3]) - MoneyOf(rows[r][1]), MoneyOf(rows[r][2]), tolerance)
                << rows[r][0].toStdString();
    }
    const double dividend = MoneyOf(rows[RowOf(rows, QStringLiteral("- Dividende"))][1]);
    EXPECT_GE(dividend, 0);
    // With a given rate, the dividend may not exceed the balance-sheet profit, or 0 when that
    // profit is negative.
    if (s.DividendGiven)
        EXPECT_LE(dividend,
                  std::max(0.0, MoneyOf(rows[RowOf(rows, QStringLiteral("= Bilanzgewinn"))][1])) +
                      tolerance);
    const QStringList& equity = rows.last();
    EXPECT_EQ(equity[0], QStringLiteral("= Eigenkapital"));
    // New equity is old equity plus the net income less the dividend.
    EXPECT_NEAR(MoneyOf(equity[3]), MoneyOf(equity[1]) + s.JU - dividend, tolerance);
    const int carried = RowOf(rows, QStringLiteral("= Gewinnvortrag"));
    // The carry-forward is compared as text with the new value in the second-to-last summary row.
    EXPECT_EQ(rtl::Trim(rows[carried][1]), rtl::Trim(rows[rows.size() - 2][3]))
        << "the carry-forward above and in the summary";
}

struct AgWorked {
    const char* name;
    std::array<double, 5> figures;  // GK, RL, GR, JU, V
    double p6;                      // given dividend rate; 0: computed
    // Each row is written as label and amount separated by "|", and compared from row 7 of the
    // table on.
    QStringList upper;              // the upper block's rows from row 7 on, label|amount
    const char* newEquity;
};

TEST_F(GewinnReconcileTest, AgLossesCarryForwardAndReservesPayingTheDividend)
{
    // In "reserves pay the dividend", 8 % of 1.000.000 is an 80.000 dividend. That draws 80.000
    // from other reserves, giving a balance-sheet profit of 118.000, a carry-forward of 38.000 and
    // equity of 1.300.000 + 38.000 - 80.000 = 1.258.000.
    const AgWorked cases[] = {
        {"net loss, profit carried forward",
         {10000000, 500000, 300000, -200000, 100000},
         0,
         {"+ Gewinnvortrag|100.000 €", "= Bilanzgewinn|-100.000 €", "- Dividende|0 €",
          "= Gewinnvortrag|-100.000 €"},
         "10.700.000 €"},
        {"no net income, loss carried forward, reserves cover it and part of the dividend",
         {10000000, 500000, 800000, 0, -500000},
         5,
         {"+ Gewinnvortrag|0 €", "+ Entnahme aus anderen Gewinnrücklagen|800.000 €",
          "= Bilanzgewinn|300.000 €", "- Dividende|300.000 €", "= Gewinnvortrag|0 €"},
         "10.500.000 €"},
        {"reserves pay the dividend",
         {1000000, 100000, 200000, 38000, 0},
         8,
         {"+ Gewinnvortrag|0 €", "+ Entnahme aus anderen Gewinnrücklagen|80.000 €",
          "= Bilanzgewinn|118.000 €", "- Dividende|80.000 €", "= Gewinnvortrag|38.000 €"},
         "1.258.000 €"},
        {"reserves dissolved in full",
         {1000000, 100000, 20000, 38000, 0},
         8,
         {"+ Gewinnvortrag|0 €", "+ Entnahme aus anderen Gewinnrücklagen|20.000 €",
          "= Bilanzgewinn|58.000 €", "- Dividende|58.000 €", "= Gewinnvortrag|0 €"},
         "1.100.000 €"},
    };
    for (const AgWorked& c : cases) {
        SCOPED_TRACE(c.name);
        AgState s;
        s.GK = c.figures[0];
        s.RL = c.figures[1];
        s.GR = c.figures[2];
        s.JU = c.figures[3];
        s.V = c.figures[4];
        // A rate of 0 means no dividend rate is given and it is computed instead.
        s.DividendGiven = c.p6 > 0;
        s.p6 = c.p6;
        s.Shares = 1000;
        ASSERT_TRUE(CheckAgEvaluation(s).ok);
        const AgTable t = AgTableShown(s, true);
        // The amounts here are whole euros, so half a euro of tolerance covers rounding.
        CheckAgReconciles(s, t, 0.5);
        for (int i = 0; i < c.upper.size(); ++i) {
            const QStringList expected = c.upper[i].split(QLatin1Char('|'));
            EXPECT_EQ(t[7 + i][0], expected[0]) << i;
            EXPECT_EQ(rtl::Trim(t[7 + i][1]), expected[1]) << i;
        }
        EXPECT_EQ(rtl::Trim(t.last()[3]), c.newEquity);
    }
}

TEST_F(GewinnReconcileTest, RandomAgCasesReconcile)
{
    int checked = 0;
    for (int k = 0; k < 600; ++k) {
        AgState s;
        s.GK = Whole(1, 100) * 100000;
        // Reserves and the other amounts are drawn as fractions of the share capital, so they
        // scale with it.
        s.RL = Whole(0, 15) * s.GK / 100;
        s.KR = Chance(50) ? Whole(0, 10) * s.GK / 100 : 0;
        s.GR = Whole(0, 60) * s.GK / 100;
        // Every sign of the net income and of the carry-forward.
        s.JU = Chance(15) ? 0 : Whole(-100, 200) * s.GK / 1000;
        s.V = Chance(30) ? 0 : Whole(-100, 100) * s.GK / 1000;
        s.p5 = Chance(50) ? Whole(0, 50) : 0;
        s.p10 = Chance(20) ? Whole(50, 100) : 0;
        s.HV = Chance(30) ? Whole(0, 20) * s.GK / 1000 : 0;
        s.DividendGiven = Chance(60);
        s.p6 = Whole(0, 15);
        // No shares in one case of ten, to reach that path as well.
        s.Shares = Chance(10) ? 0 : Whole(1, 1000) * 100;
        const bool dissolve = Chance(50);
        const std::string name = "random case " + std::to_string(k);
        SCOPED_TRACE(name);
        // Cases the evaluation rejects, and dissolutions declined (empty table), are skipped and
        // not counted.
        if (!CheckAgEvaluation(s).ok)
            continue;
        const AgTable t = AgTableShown(s, dissolve);
        if (t.isEmpty())
            continue;
        EXPECT_GE(s.LA, 0);
        EXPECT_GE(s.OA, 0);
        // The wider tolerance of 3 covers several whole-euro roundings along a column.
        CheckAgReconciles(s, t, 3);
        ++checked;
        if (HasFailure())
            return;
    }
    // More than half of the 600 cases must reach a checked table.
    EXPECT_GT(checked, 300) << "too few cases went through to a table";
}

}  // namespace
