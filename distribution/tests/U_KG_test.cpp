#include "distribution/U_KG.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "testsupport/PrintQString.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One general partner (share 2, capital 100 000), one limited partner
// (share 1, capital 50 000), capital rate 4 %, profit 36 000.
class UKgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        s.Partners = 2;
        s.P = 36000;
        s.iK = 4;
        s.Partner[0].Share = 2;
        s.Partner[0].Capital = 100000;
        s.Partner[1].Share = 1;
        s.Partner[1].Capital = 50000;
        s.Partner[1].Limited = true;
    }
    static QString Cell(const KgTable& t, int row, int col) { return rtl::Trim(t.rows[row][col]); }
    KgState s;
};

TEST_F(UKgTest, RestIsSharedByShares)
{
    ASSERT_FALSE(CheckKgKinds(s));
    ASSERT_FALSE(ComputeKgDistribution(s));
    EXPECT_DOUBLE_EQ(s.Z[0], 4000);
    EXPECT_DOUBLE_EQ(s.Z[1], 2000);
    EXPECT_DOUBLE_EQ(s.Rest, 10000);
    EXPECT_FALSE(KgFeeNotice(s));
    const KgTable t = BuildKgTable(s);
    ASSERT_EQ(t.rows.size(), 5);
    EXPECT_EQ(Cell(t, 2, 8), "24.000,00 €");
    EXPECT_EQ(Cell(t, 3, 8), "12.000,00 €");
    EXPECT_EQ(Cell(t, 3, 10), "50.000,00 €");
    EXPECT_EQ(Cell(t, 3, 11), "12.000,00 €");
    EXPECT_EQ(t.rows[2][12], " --- ");
    EXPECT_EQ(t.rows[4][0], "Summe");
    EXPECT_EQ(Cell(t, 4, 1), "150.000,00 €");
    EXPECT_EQ(Cell(t, 4, 8), "36.000,00 €");
    // No withdrawal reads 0 in both its columns, as in the sum below.
    for (int row : {2, 3, 4})
        for (int col : {4, 9})
            EXPECT_EQ(Cell(t, row, col), "0,00 €") << row << " " << col;
    EXPECT_TRUE(t.messages.isEmpty());
}

TEST_F(UKgTest, LimitedPartnersProfitPaysOffOutstandingContribution)
{
    s.Partner[1].Outstanding = 20000;
    ASSERT_FALSE(ComputeKgDistribution(s));  // iA 0: G stays 12 000
    const KgTable t = BuildKgTable(s);
    EXPECT_EQ(Cell(t, 3, 10), "62.000,00 €");
    EXPECT_EQ(t.rows[3][11], " ");
    ASSERT_EQ(t.messages.size(), 1);
    EXPECT_EQ(t.messages[0], "Der Gewinnanteil des  Gesellschafters 2 (Kommanditist)\nin Höhe von "
                             "12.000,00 €\nwird mit seiner ausstehenden Einlage verrechnet.\nDie "
                             "ausstehende Einlage beträgt jetzt noch\n8.000,00 €");

    s.P = -9000;  // a loss share gets only the loss message
    ASSERT_FALSE(ComputeKgDistribution(s));
    const KgTable loss = BuildKgTable(s);
    ASSERT_EQ(loss.messages.size(), 1);
    EXPECT_TRUE(loss.messages[0].startsWith("Der Verlustanteil des Gesellschafters 2"));
    EXPECT_EQ(loss.rows[0][8], "Gesamte");
    EXPECT_EQ(loss.rows[1][8], "Anteile");
}

TEST_F(UKgTest, FeesAboveProfitDropTheCapitalInterest)
{
    s.P = 30000;
    s.Partner[0].Fee = 40000;
    s.Partner[0].FeePaidOut = true;
    ASSERT_FALSE(ComputeKgDistribution(s));
    EXPECT_TRUE(s.CapitalRateZeroed);
    EXPECT_EQ(s.iK, 0);
    EXPECT_DOUBLE_EQ(s.VPS, 40000.0 / 3);
    EXPECT_FALSE(s.Refused);
    const auto notice = KgFeeNotice(s);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->startsWith("Es kann keine Verzinsung der Kapitalanteile erfolgen,\n"));
    const KgTable t = BuildKgTable(s);
    for (int row : {2, 3})
        EXPECT_EQ(t.rows[row][8], t.rows[row][7]) << row;
    EXPECT_EQ(t.rows[2][12], "ausgezahlt");
}

// Fees charged per share unit (above the profit, or with a loss) are not in
// the share: a fee paid out takes nothing more from the capital, one not
// paid out is credited to it.
TEST_F(UKgTest, CapitalAtYearEndWhenFeesAreChargedPerShare)
{
    struct Case {
        double profit;
        bool paidOut;
        const char* capitalEnd;
        const char* label;
    };
    const Case cases[] = {
        {30000, false, "133.333,33 €", "nicht ausgezahlt"},  // 100 000 - 6 666,67 + 40 000
        {30000, true, "93.333,33 €", "ausgezahlt"},
        {-9000, false, "107.333,33 €", "nicht ausgezahlt"},  // (-3 000 - 13 333,33) · 2 + fee
        {-9000, true, "67.333,33 €", "ausgezahlt"},
    };
    for (const Case& c : cases) {
        KgState k = s;
        k.P = c.profit;
        k.Partner[0].Fee = 40000;
        k.Partner[0].FeePaidOut = c.paidOut;
        ASSERT_FALSE(ComputeKgDistribution(k));
        const KgTable t = BuildKgTable(k);
        EXPECT_EQ(Cell(t, 2, 10), c.capitalEnd) << c.profit << " " << c.paidOut;
        EXPECT_EQ(t.rows[2][12], c.label) << c.profit << " " << c.paidOut;
    }
}

// A limited partner's fee is neither counted nor lost: it is what he had as a
// general partner, for a switch back.
TEST_F(UKgTest, LimitedPartnersKeptFeeCountsForNothing)
{
    s.Partner[1].Fee = 5000;
    ASSERT_FALSE(ComputeKgDistribution(s));
    EXPECT_DOUBLE_EQ(s.TF, 0);
    const KgTable t = BuildKgTable(s);
    EXPECT_EQ(Cell(t, 3, 2), "0,00 €");
    EXPECT_EQ(Cell(t, 3, 8), "12.000,00 €");
    EXPECT_EQ(s.Partner[1].Fee, 5000);
}

TEST_F(UKgTest, RefusalsAndTheHighestRate)
{
    s.Partner[0].Limited = true;
    EXPECT_EQ(CheckKgKinds(s),
              "Es muss mindestens ein Komplementär und ein Kommanditist vorhanden sein!");
    s.Partner[0].Limited = false;

    s.Partner[0].Share = 0;
    s.Partner[1].Share = 0;
    const auto err = ComputeKgDistribution(s);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "Die Summe der Anteile muss größer als 0 sein!");
    EXPECT_TRUE(err->focusShare);
    EXPECT_EQ(KgShareForEvaluation(0, true), 1);
    EXPECT_EQ(KgShareForEvaluation(0, false), 2);

    s.Partner[0].Share = 2;
    s.Partner[1].Share = 1;
}

// The rate offered on a refusal is the highest that goes through, with every
// interest the evaluation counts, cut to the six decimals shown.
TEST_F(UKgTest, OfferedRateIsTheHighestThatGoesThrough)
{
    struct Case {
        const char* name;
        std::function<void(KgState&)> setUp;
        const char* rateText;
    };
    const Case cases[] = {
        {"capital only", [](KgState&) {}, "3,333333"},
        {"rate within rounding of a whole number",
         [](KgState& k) { k.Partner[0].Capital = 200000; },  // 5 000 / 250 000
         "2,000000"},
        {"deposit interest, no capital",
         [](KgState& k) {
             k.Partner[0].Capital = 0;
             k.Partner[1].Capital = 0;
             k.Partner[0].DepositAmounts[0] = 200000;
             k.Partner[0].DepositDates[0] = "01.01.2025";
             k.Partner[0].Deposits = 1;
         },
         "2,506963"},  // 5 000 · 36 000 / (200 000 · 359)
        {"outstanding contributions and withdrawals",
         [](KgState& k) {
             k.P = 4000;
             k.iA = 4;
             k.iE = 4;
             k.Partner[1].Outstanding = 25000;  // 1 000 a year
             k.Partner[0].WithdrawalAmounts[0] = 30000;
             k.Partner[0].WithdrawalDates[0] = "01.04.2025";  // 896,67
             k.Partner[0].Withdrawals = 1;
         },
         "3,931111"},  // 5 896,67 / 150 000
        {"fees within the profit",
         [](KgState& k) {
             k.P = 8000;
             k.Partner[0].Fee = 3000;
         },
         "3,333333"},
    };
    for (const Case& c : cases) {
        KgState k = s;
        k.P = 5000;
        c.setUp(k);
        ASSERT_FALSE(ComputeKgDistribution(k)) << c.name;
        ASSERT_TRUE(k.Refused) << c.name;
        const auto refusal = KgRefusalOf(k);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->rateText, c.rateText) << c.name;
        EXPECT_TRUE(refusal->message.endsWith(QStringLiteral("Maximaler Zinssatz: ") +
                                              QString(c.rateText).rightJustified(9)))
            << c.name << ": " << refusal->message.toStdString();
        double rate = 0;
        ASSERT_TRUE(rtl::TryStrToFloat(c.rateText, rate));
        KgState again = k;
        again.iK = rate;
        ASSERT_FALSE(ComputeKgDistribution(again));
        EXPECT_FALSE(again.Refused) << c.name;
        EXPECT_GE(again.Rest, 0) << c.name;
        again.iK = rate + 0.000001;
        ASSERT_FALSE(ComputeKgDistribution(again));
        EXPECT_TRUE(again.Refused) << c.name << ": a millionth more still goes through";
    }
}

TEST_F(UKgTest, NothingOutstandingCostsNothingAfterSeveralDeposits)
{
    s.iA = 4;
    for (const char* date : {"01.03.2025", "01.06.2025", "01.09.2025"}) {
        TKgGesellschafter& p = s.Partner[0];
        p.DepositAmounts[p.Deposits] = 1000;
        p.DepositDates[p.Deposits++] = date;
    }
    ASSERT_FALSE(ComputeKgDistribution(s));
    EXPECT_EQ(s.A[0], 0);
    s.Partner[0].DepositDates[1] = "1.6.2025";
    EXPECT_EQ(ComputeKgDistribution(s)->message, "Kein gültiges Datum!");
}

// Fees above the profit take the capital interest away only where the rest
// falls short: interest owed by the partners may cover them, and then the
// capital interest stays and no notice says otherwise.
TEST_F(UKgTest, FeeNoticeOnlyWhereTheCapitalRateWentToZero)
{
    s.P = 5000;
    s.iK = 1;
    s.iE = 4;
    s.iA = 12;
    s.Partner[0].Fee = 6000;
    s.Partner[0].FeePaidOut = true;
    s.Partner[1].Outstanding = 50000;  // 6 000 interest owed
    ASSERT_FALSE(ComputeKgDistribution(s));
    EXPECT_FALSE(s.CapitalRateZeroed);
    EXPECT_FALSE(KgFeeNotice(s));
    const KgTable t = BuildKgTable(s);
    EXPECT_EQ(Cell(t, 2, 3), "1.000,00 €");
    EXPECT_EQ(Cell(t, 3, 3), "500,00 €");

    s.Partner[1].Outstanding = 0;  // now the fees leave no interest
    s.iK = 1;
    ASSERT_FALSE(ComputeKgDistribution(s));
    EXPECT_TRUE(s.CapitalRateZeroed);
    EXPECT_TRUE(KgFeeNotice(s));
}

// The loss message about the outstanding contribution comes only while
// something is still outstanding after the deposits.
TEST_F(UKgTest, LossMessageOnlyWhileAContributionIsOutstanding)
{
    s.P = -9000;
    s.Partner[1].Outstanding = 10000;
    for (const auto& [deposit, messages] :
         {std::pair{0.0, 1}, std::pair{4000.0, 1}, std::pair{10000.0, 0}, std::pair{15000.0, 0}}) {
        KgState k = s;
        if (deposit > 0) {
            k.Partner[1].DepositAmounts[0] = deposit;
            k.Partner[1].DepositDates[0] = "01.04.2025";
            k.Partner[1].Deposits = 1;
        }
        ASSERT_FALSE(ComputeKgDistribution(k));
        const KgTable t = BuildKgTable(k);
        EXPECT_EQ(t.messages.size(), messages) << deposit;
    }
}

}  // namespace

namespace {

// Interest booked to the cent, the rest split by shares in whole cents: a
// cent left between equal claims goes to the lower partner number, and the
// shares add up to the profit.
TEST_F(UKgTest, EqualSharesGiveTheOddCentToTheLowerPartner)
{
    s.Partner[0].Share = 1;
    s.P = 30000.01;  // 24 000,01 left after the interest, 12 000,005 a share
    ASSERT_FALSE(ComputeKgDistribution(s));
    const KgTable t = BuildKgTable(s);
    EXPECT_EQ(Cell(t, 2, 7), "12.000,01 €");
    EXPECT_EQ(Cell(t, 2, 8), "16.000,01 €");
    EXPECT_EQ(Cell(t, 3, 7), "12.000,00 €");
    EXPECT_EQ(Cell(t, 3, 8), "14.000,00 €");
    EXPECT_EQ(Cell(t, 4, 8), "30.000,01 €");
}

}  // namespace
