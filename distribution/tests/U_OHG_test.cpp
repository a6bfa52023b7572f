/*
 * Tests the general partnership profit split. ComputeOhgDistribution fills an OhgState with
 * capital interest (Z, T), per-entry deposit and withdrawal interest, the interest owed on
 * outstanding contributions (A), Rest and the refusal fields, and returns an error message or
 * nothing. BuildOhgTable turns that computed state into rows of text cells: two header rows, a
 * block for each partner starting with "Nr. n", and a final "Summe" row. OhgRefusalOf reads the
 * offered rate and message out of a state already computed, so compute always comes first. Cases
 * that vary the fixture copy its state and change only what they test.
 */
#include "distribution/U_OHG.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "testsupport/PrintQString.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class UOhgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Amounts are compared as text such as "12.000,00 €", so every expected string depends on
        // these German number settings.
        rtl::SetFormatSettings(rtl::GermanSettings());
        s.Partners = 2;
        s.P = 30000;
        s.iK = 4;
        s.iA = 4;
        s.iE = 4;
        s.Partner[0].Capital = 100000;
        s.Partner[1].Capital = 50000;
    }
    // Writes at index Deposits, then increments it, so the count and the filled entries stay in
    // step over repeated calls.
    static void AddDeposit(TOhgGesellschafter& p, double amount, const char* date)
    {
        p.DepositAmounts[p.Deposits] = amount;
        p.DepositDates[p.Deposits++] = date;
    }
    // Amounts are padded to a column width, so cells are trimmed before they are compared.
    static QString Cell(const QList<QStringList>& t, int row, int col)
    {
        return rtl::Trim(t[row][col]);
    }
    OhgState s;
};

// Worked numbers: interest 4 % of 100 000 = 4 000 and of 50 000 = 2 000, T = 6 000, rest (30 000 −
// 6 000) / 2 = 12 000 per head, giving shares of 16 000 and 14 000.
TEST_F(UOhgTest, TwoPartnersShareTheRestPerHead)
{
    ASSERT_FALSE(ComputeOhgDistribution(s));
    EXPECT_DOUBLE_EQ(s.Z[0], 4000);
    EXPECT_DOUBLE_EQ(s.Z[1], 2000);
    EXPECT_DOUBLE_EQ(s.T, 6000);
    EXPECT_DOUBLE_EQ(s.Rest, 12000);
    const auto t = BuildOhgTable(s);
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0][8], "Restverteilung");
    EXPECT_EQ(t[1][8], "nach Köpfen");
    EXPECT_EQ(t[2][0], "Nr. 1");
    EXPECT_EQ(Cell(t, 2, 9), "16.000,00 €");
    EXPECT_EQ(Cell(t, 3, 9), "14.000,00 €");
    EXPECT_EQ(t[3][13], " --- ");
    EXPECT_EQ(t[4][0], "Summe");
    EXPECT_EQ(Cell(t, 4, 9), "30.000,00 €");
    // The 180 000 is 150 000 capital plus the 30 000 profit, as no withdrawal or paid-out fee
    // takes anything out.
    EXPECT_EQ(Cell(t, 4, 12), "180.000,00 €");
    // No deposit or withdrawal reads 0 in its columns, as in the sum below.
    for (int row : {2, 3, 4})
        for (int col : {3, 5, 10})
            EXPECT_EQ(Cell(t, row, col), "0,00 €") << row << " " << col;
}

// Interest counts days on a 360-day year: the deposit earns 10 000 · 269 · 4 / 36 000 = 298,89,
// and the withdrawal from 1 Oct costs 5 000 · 89 · 4 / 36 000 = 49,44.
TEST_F(UOhgTest, DepositWithdrawalAndOutstandingInterest)
{
    AddDeposit(s.Partner[0], 10000, "01.04.2025");
    s.Partner[0].WithdrawalAmounts[0] = 5000;
    s.Partner[0].WithdrawalDates[0] = "01.10.2025";
    s.Partner[0].Withdrawals = 1;
    s.Partner[1].Outstanding = 10000;
    AddDeposit(s.Partner[1], 5000, "01.04.2025");
    ASSERT_FALSE(ComputeOhgDistribution(s));
    EXPECT_NEAR(s.DepositInterest[0][0], 298.89, 0.005);
    EXPECT_NEAR(s.WithdrawalInterest[0][0], 49.44, 0.005);
    // 10 000 owed for 91 days, then 5 000 for 269 days
    EXPECT_NEAR(s.A[1], 250.56, 0.005);
    EXPECT_EQ(s.A[0], 0);

    // Nothing outstanding costs nothing, however many deposits; dates in any order.
    s.Partner[1].Outstanding = 0;
    AddDeposit(s.Partner[1], 3000, "01.02.2025");
    ASSERT_FALSE(ComputeOhgDistribution(s));
    EXPECT_EQ(s.A[1], 0);
    // Deposits are sorted by date: 8 000 is owed until 1 Feb (day 31), then 5 000 until 1 Apr (day
    // 91), which is 60 days more, and nothing after that.
    s.Partner[1].Outstanding = 8000;  // 8 000 to 1 Feb, 5 000 to 1 Apr, then paid
    ASSERT_FALSE(ComputeOhgDistribution(s));
    EXPECT_NEAR(s.A[1], (8000.0 * 31 + 5000.0 * 60) * 4 / 36000, 1e-9);

    const auto t = BuildOhgTable(s);
    // Row 3, after partner 1's row, shows the dates of his deposit and withdrawal in parentheses,
    // under their own columns.
    EXPECT_EQ(t[3][3], "   (01.04.2025)");
    EXPECT_EQ(t[3][10], "   (01.10.2025)");
}

// The 5 000 profit cannot pay 6 000 of interest. The highest rate is 5 000 / 150 000 = 3,333333 %,
// given with six decimals in rateText and four in the message.
TEST_F(UOhgTest, ProfitTooSmallIsRefusedWithTheHighestRate)
{
    s.P = 5000;
    ASSERT_FALSE(ComputeOhgDistribution(s));
    ASSERT_TRUE(s.Refused);
    const auto refusal = OhgRefusalOf(s);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->rateText, "3,333333");
    EXPECT_EQ(refusal->message, "Jahresgewinn für Verzinsung zu klein\nWählen Sie Zinssatz "
                                "kleiner!\nMaximaler Zinssatz:  3,3333");

    // With no capital there is nothing to divide by, and the 6 000 fee is above the 5 000 profit,
    // so Max stays 0 and no rate text is offered.
    s.Partner[0].Capital = 0;  // no capital: no division, and no rate helps
    s.Partner[1].Capital = 0;
    s.Partner[0].Fee = 6000;
    s.Partner[0].FeePaidOut = true;
    ASSERT_FALSE(ComputeOhgDistribution(s));
    ASSERT_TRUE(s.Refused);
    EXPECT_EQ(s.Max, 0);
    EXPECT_EQ(OhgRefusalOf(s)->rateText, "");

    // The 2 000 fee fits within the profit, but the 4 000 of interest plus the fee does not, so
    // the refusal uses the wording that names fees.
    s.Partner[0].Capital = 100000;  // fees within the profit: the fee wording
    s.Partner[0].Fee = 2000;
    ASSERT_FALSE(ComputeOhgDistribution(s));
    ASSERT_TRUE(s.Refused);
    EXPECT_TRUE(OhgRefusalOf(s)->message.startsWith("Jahresgewinn für Verzinsung und\n"));
}

// The rate offered on a refusal is the highest that goes through, with every
// interest the evaluation counts; both the field's six decimals and the
// message's four. Where not even 0 % goes through, no rate is offered.
TEST_F(UOhgTest, OfferedRateIsTheHighestThatGoesThrough)
{
    struct Case {
        const char* name;
        std::function<void(OhgState&)> setUp;
        const char* rateText;  // empty: no rate covers the fees
        const char* shownRate;
    };
    const Case cases[] = {
        {"capital only", [](OhgState& o) { o.P = 5000; }, "3,333333", " 3,3333"},
        {"rate within rounding of a whole number",
         [](OhgState& o) {
             o.P = 5000;
             // 5 000 / 200 000 gives exactly 2,5 %, which checks that a rate lying on a round
             // value is offered as it is and not shaved by rounding.
             o.Partner[0].Capital = 150000;
             o.Partner[1].Capital = 50000;
         },
         "2,500000", " 2,5000"},
        {"deposits and outstanding contributions",
         [](OhgState& o) {
             o.P = 5000;
             o.Partner[0].Outstanding = 25000;
             AddDeposit(o.Partner[0], 10000, "01.03.2025");
             AddDeposit(o.Partner[0], 20000, "01.07.2025");
             o.Partner[1].Capital = 100000;
         },
         "2,460226", " 2,4602"},
        {"withdrawal interest",
         [](OhgState& o) {
             o.P = 5000;
             // The withdrawal interest owed, 30 000 · 269 · 4 / 36 000 = 896,67, adds to what can
             // be paid out: 5 896,67 / 150 000 = 3,931111 %.
             o.Partner[1].WithdrawalAmounts[0] = 30000;
             o.Partner[1].WithdrawalDates[0] = "01.04.2025";
             o.Partner[1].Withdrawals = 1;
         },
         "3,931111", " 3,9311"},
        {"fees", [](OhgState& o) { o.P = 8000, o.Partner[1].Fee = 3000; }, "3,333333", " 3,3333"},
        {"fees above the profit",
         [](OhgState& o) {
             // A 9 000 fee above an 8 000 profit fails even at 0 %, so no rate is offered.
             o.P = 8000;
             o.Partner[0].Fee = 9000;
             o.Partner[0].FeePaidOut = true;
         },
         "", ""},
    };
    for (const Case& c : cases) {
        OhgState o = s;
        c.setUp(o);
        ASSERT_FALSE(ComputeOhgDistribution(o)) << c.name;
        ASSERT_TRUE(o.Refused) << c.name;
        const auto refusal = OhgRefusalOf(o);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->rateText, c.rateText) << c.name;
        // An empty rateText takes the fee message, which names the fee total, and there is no rate
        // to try again.
        if (*c.rateText == 0) {
            EXPECT_EQ(refusal->message, "Der Jahresgewinn reicht auch ohne Verzinsung des "
                                        "Kapitals\nnicht für die Tätigkeitsvergütungen\nin Höhe "
                                        "von insgesamt 9.000 €.\nBitte Tätigkeitsvergütungen "
                                        "verringern!")
                << c.name;
            continue;
        }
        EXPECT_TRUE(refusal->message.endsWith(QStringLiteral("Maximaler Zinssatz: ") + c.shownRate))
            << c.name << ": " << refusal->message.toStdString();
        // Both the six-decimal field and the four-decimal message rate must go through, so the
        // shown rate must never be rounded up past the limit.
        for (const QString& text : {QString(c.rateText), rtl::Trim(c.shownRate)}) {
            double rate = 0;
            ASSERT_TRUE(rtl::TryStrToFloat(text, rate));
            OhgState again = o;
            again.iK = rate;
            ASSERT_FALSE(ComputeOhgDistribution(again));
            EXPECT_FALSE(again.Refused) << c.name << " at " << text.toStdString();
            EXPECT_GE(again.Rest, 0) << c.name << " at " << text.toStdString();
        }
        double rate = 0;
        ASSERT_TRUE(rtl::TryStrToFloat(c.rateText, rate));
        // A millionth of a percent above the offered rate must already be refused, which proves it
        // is the highest rate at six decimals.
        o.iK = rate + 0.000001;
        ASSERT_FALSE(ComputeOhgDistribution(o));
        EXPECT_TRUE(o.Refused) << c.name << ": a millionth more still goes through";
    }
}

// A loss pays no capital interest (iK is set to 0) and is split per head, −9 000 / 3 = −3 000,
// with no refusal.
TEST_F(UOhgTest, LossIsSharedPerHeadWithoutCapitalInterest)
{
    s.Partners = 3;
    s.Partner[2].Capital = 20000;
    s.P = -9000;
    ASSERT_FALSE(ComputeOhgDistribution(s));
    EXPECT_EQ(s.iK, 0);
    EXPECT_DOUBLE_EQ(s.Rest, -3000);
    EXPECT_FALSE(OhgRefusalOf(s));
}

TEST_F(UOhgTest, FeesAreCoveredByTheProfitAndLabelled)
{
    s.Partner[0].Fee = 5000;
    s.Partner[1].Fee = 2000;
    s.Partner[1].FeePaidOut = true;
    ASSERT_FALSE(ComputeOhgDistribution(s));
    EXPECT_DOUBLE_EQ(s.Rest, 8500);  // (30 000 - 6 000 - 7 000) / 2
    const auto t = BuildOhgTable(s);
    EXPECT_EQ(Cell(t, 4, 9), "30.000,00 €");
    EXPECT_EQ(t[2][13], " --- ");
    EXPECT_EQ(t[3][13], "ausgezahlt");
    // 117 500 = 100 000 + 4 000 + 8 500 + the 5 000 fee not paid out; partner 2's paid-out 2 000
    // fee is not added, leaving 50 000 + 2 000 + 8 500 = 60 500.
    EXPECT_EQ(Cell(t, 2, 12), "117.500,00 €");  // unpaid fee stays in the capital
    EXPECT_EQ(Cell(t, 3, 12), "60.500,00 €");
}

// With every deposit and withdrawal entry used, each partner's block takes 47 rows, so partner 5
// starts at 2 + 4 · 47 = 190 and Summe comes at 237.
TEST_F(UOhgTest, FullListsGrowTheTableBeyondAHundredRows)
{
    s.Partners = 5;
    s.P = 1000000;
    for (TOhgGesellschafter& p : s.Partner)
        for (int j = 0; j < OhgMaxEntries; ++j) {
            AddDeposit(p, 100, "15.03.2025");
            p.WithdrawalAmounts[j] = 50;
            p.WithdrawalDates[j] = "15.06.2025";
            p.Withdrawals = j + 1;
        }
    ASSERT_FALSE(ComputeOhgDistribution(s));
    const auto t = BuildOhgTable(s);
    ASSERT_EQ(t.size(), 238);
    EXPECT_EQ(t[237][0], "Summe");
    EXPECT_EQ(t[190][0], "Nr. 5");
}

TEST_F(UOhgTest, UnreadableDateOfAUsedEntryIsRefused)
{
    // An empty date on a used deposit is refused, while a bad date beyond the Withdrawals count is
    // never read.
    AddDeposit(s.Partner[1], 1000, "");
    s.Partner[0].WithdrawalDates[3] = "xx";  // unused entry: ignored
    EXPECT_EQ(ComputeOhgDistribution(s), "Kein gültiges Datum!");
    s.Partner[1].DepositDates[0] = "01.04.2025";
    EXPECT_FALSE(ComputeOhgDistribution(s));
}

}  // namespace

// Each share is the partner's interest and fee booked to the cent plus his
// rest per head; a cent the rest leaves over goes to the lower partner
// number, and the capital at year end is the exact sum rounded once.
TEST_F(UOhgTest, SharesTieToTheLowerPartnerAndYearEndCapitalIsExact)
{
    struct Case {
        const char* what;
        std::function<void(OhgState&)> set;
        std::vector<const char*> shares;
        std::vector<const char*> equity;
    };
    const Case cases[] = {
        {"three partners, deposits, a withdrawal, a fee and a contribution",
         [](OhgState& o) {
             o.Year = 2026;
             o.Partners = 3;
             o.P = 120000.50;
             o.Partner[0].Capital = 100000.25;
             o.Partner[0].Fee = 100.25;
             o.Partner[0].FeePaidOut = true;
             AddDeposit(o.Partner[0], 10000, "15.07.2026");
             o.Partner[0].Withdrawals = 1;
             o.Partner[0].WithdrawalAmounts[0] = 5000.50;
             o.Partner[0].WithdrawalDates[0] = "01.10.2026";
             o.Partner[1].Capital = 50000.33;
             o.Partner[1].Outstanding = 20000;
             AddDeposit(o.Partner[1], 12000, "01.04.2026");
             o.Partner[2].Capital = 33333.33;
         },
         {"41.739,37 €", "39.422,58 €", "38.838,55 €"},
         {"146.638,87 €", "101.422,91 €", "72.171,88 €"}},
        {"half cents typed in capital and deposit",
         [](OhgState& o) {
             o.Partner[0].Capital = 100000.005;
             AddDeposit(o.Partner[0], 10000.005, "01.04.2025");
         },
         {"16.149,45 €", "13.850,55 €"},
         {"126.149,46 €", "63.850,55 €"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OhgState o = s;
        c.set(o);
        ASSERT_FALSE(ComputeOhgDistribution(o));
        const auto t = BuildOhgTable(o);
        int r = 2;
        for (std::size_t i = 0; i < c.shares.size(); ++i) {
            // A partner's block can span several rows for its entries, so the loop searches for
            // each "Nr." row rather than taking fixed positions.
            while (t[r][0] != QStringLiteral("Nr. %1").arg(i + 1))
                ++r;
            EXPECT_EQ(Cell(t, r, 9), c.shares[i]) << "partner " << i + 1;
            EXPECT_EQ(Cell(t, r, 12), c.equity[i]) << "partner " << i + 1;
        }
    }
}
