#include "distribution/U_KG.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "testsupport/PrintQString.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Cell(t, 4, 1), "150.000 €");
    EXPECT_EQ(Cell(t, 4, 8), "36.000,00 €");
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

TEST_F(UKgTest, RefusalsAndTheHighestRate)
{
    s.Partner[0].Limited = true;
    EXPECT_EQ(CheckKgKinds(s),
              "Es muss mindestens ein Komplementär und ein Kommamnditist vorhanden sein!");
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
    s.P = 5000;
    ASSERT_FALSE(ComputeKgDistribution(s));
    ASSERT_TRUE(s.Refused);
    EXPECT_EQ(KgRefusalOf(s)->rateText, "3,333330");

    s.Partner[0].Capital = 0;  // no capital, deposit interest only: rate 0, no division by 0
    s.Partner[1].Capital = 0;
    s.Partner[0].DepositAmounts[0] = 200000;
    s.Partner[0].DepositDates[0] = "01.01.2025";
    s.Partner[0].Deposits = 1;
    ASSERT_FALSE(ComputeKgDistribution(s));
    EXPECT_TRUE(s.Refused);
    EXPECT_EQ(s.Max, 0);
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

}  // namespace
