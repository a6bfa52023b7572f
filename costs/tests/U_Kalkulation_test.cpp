// Trade calculation: the four directions, their refusals and the table.
#include "costs/U_Kalkulation.h"
#include "costs/tests/KalkulationFixture.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Fixture for the trade directions. Example gives one full set of inputs that the forward test
// traces figure by figure.
class TradeCalc : public KalkulationFixture {
protected:
    // The worked example of the forward direction.
    static TradeInputs Example()
    {
        // The inputs trace as: LEP 100, ER 20 % → R 20, ZEP 80; ES 2 % → S 1,6, BEP 78,4; BK 5 →
        // BP 83,4; HK 30 % → H 25,02, SK 108,42; GW 20 %, then VS + VP 5 % and VR 6 % toward the
        // sales prices.
        TradeInputs in;
        in.LEP = 100;
        in.ER = 20;
        in.ES = 2;
        in.BK = 5;
        in.HK = 30;
        in.GW = 20;
        in.VS = 2;
        in.VP = 3;
        in.VR = 6;
        return in;
    }
};

TEST_F(TradeCalc, ForwardExample)
{
    const TradeResult r = TradeForward(Example());
    ASSERT_TRUE(r.ok());
    const TradeScheme& s = r.scheme;
    EXPECT_DOUBLE_EQ(s.R, 20);
    EXPECT_DOUBLE_EQ(s.ZEP, 80);
    EXPECT_DOUBLE_EQ(s.S, 1.6);
    EXPECT_DOUBLE_EQ(s.BEP, 78.4);
    EXPECT_DOUBLE_EQ(s.BP, 83.4);
    EXPECT_NEAR(s.H, 25.02, 1e-9);
    EXPECT_NEAR(s.SK, 108.42, 1e-9);
    // Exact; the table rounds each figure once.
    EXPECT_NEAR(s.G, 108.42 * 0.2, 1e-9);
    // BVP = SK + 20 % = 130,104.
    EXPECT_NEAR(s.BVP, 108.42 * 1.2, 1e-9);
    // ZVP = 130,104 / 0,95 = 136,9516 → 136,95 €; LVPN = that / 0,94 = 145,693 → 145,69 €. Besides
    // the header the table has 16 rows, numbered so the last reads 16, in four columns.
    const KostenGridTable t = TradeTable(s);
    ASSERT_EQ(t.rowCount(), 17);
    EXPECT_EQ(t.rows[14][1], "= Zielverkaufspreis");
    EXPECT_EQ(t.rows[14][3].trimmed(), QString::fromUtf8("136,95 €"));
    EXPECT_EQ(t.rows[16][0], "16");
    EXPECT_EQ(t.rows[16][1], "= Listenverkaufspreis, netto");
    EXPECT_EQ(t.rows[16][3].trimmed(), QString::fromUtf8("145,69 €"));
    EXPECT_EQ(t.rows[2][2].trimmed(), "20,00");
    // A sum row such as Zieleinkaufspreis leaves the rate column empty; the ER row above shows
    // 20,00.
    EXPECT_EQ(t.rows[3][2], "");
    EXPECT_EQ(t.rows[0], QStringList({"Nr", "Bezeichnung", " % ", " Betrag "}));
}

TEST_F(TradeCalc, BackwardReturnsToTheListPurchasePrice)
{
    TradeInputs in = Example();
    // The forward net list price is fed back as LVPB and LEP is cleared. The backward direction
    // has to recover the list purchase price 100 from it.
    const double lvpn = TradeForward(in).scheme.LVPN;
    in.LEP = 0;
    in.LVPB = lvpn;
    const TradeResult r = TradeBackward(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.scheme.in.LEP, 100, 1e-9);
    EXPECT_NEAR(r.scheme.SK, 108.42, 1e-9);
    // Row 1, the list purchase price, reads 100,00 € to the cent.
    EXPECT_EQ(TradeTable(r.scheme).rows[1][3].trimmed(), QString::fromUtf8("100,00 €"));
}

TEST_F(TradeCalc, MixedDirectionsComputeTheBalancingItem)
{
    // Each mixed direction clears one rate (GW, then HK) and works it out from the list price. The
    // rate agrees only to 0,005 rather than to 1e-9.
    TradeInputs in = Example();
    in.LVPB = TradeForward(in).scheme.LVPN;
    in.GW = 0;
    TradeResult r = TradeMixedProfit(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.scheme.in.GW, 20, 0.005) << "formed on amounts in cents";
    EXPECT_TRUE(Labels(TradeTable(r.scheme)).contains("+ Gewinn"));

    in = Example();
    in.LVPB = TradeForward(in).scheme.LVPN;
    in.HK = 0;
    r = TradeMixedOverheads(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.scheme.in.HK, 30, 0.005);
    // The overhead amount itself matches the forward 25,02 to 1e-9, tighter than the rate it came
    // from.
    EXPECT_NEAR(r.scheme.H, 25.02, 1e-9);
}

// The amounts and rates typed read as typed in the table; the one the
// direction works out is rounded once, as every amount worked out.
TEST_F(TradeCalc, TypedFiguresReadAsTypedWorkedOutOnesRoundedOnce)
{
    TradeInputs in = Example();
    // LEP 100,005, BK 0,005 and GW 12,125 each carry a third decimal that the table must keep.
    in.LEP = 100.005;
    in.BK = 0.005;
    in.GW = 12.125;
    KostenGridTable t = TradeTable(TradeForward(in).scheme);
    EXPECT_EQ(Row(t, "Listeneinkaufspreis, netto").value(3), QString::fromUtf8("100,005 €"));
    EXPECT_EQ(Row(t, "+ Bezugskosten").value(3), QString::fromUtf8("0,005 €"));
    EXPECT_EQ(Row(t, "+ Gewinn").value(2), QStringLiteral("12,125"));

    // A list price typed with three decimals; GW is cleared, so the mixed-profit direction
    // balances it.
    in.LVPB = 150.125;
    in.GW = 0;
    const TradeResult r = TradeMixedProfit(in);
    ASSERT_TRUE(r.ok());
    // Premise guard: the worked-out GW differs at 4 and 2 decimals, so the two-decimal rate check
    // below is meaningful.
    ASSERT_NE(rtl::AsShown(r.scheme.in.GW, 4), rtl::AsShown(r.scheme.in.GW, 2));
    t = TradeTable(r.scheme);
    EXPECT_EQ(Row(t, "+ Gewinn").value(2), rtl::Format(QStringLiteral("%.2n"), {r.scheme.in.GW}));
    // The typed figures still read as typed after the mixed run, with three decimals.
    EXPECT_EQ(Row(t, "= Listenverkaufspreis, netto").value(3), QString::fromUtf8("150,125 €"));
    EXPECT_EQ(Row(t, "Listeneinkaufspreis, netto").value(3), QString::fromUtf8("100,005 €"));
}

TEST_F(TradeCalc, LinesOfZeroValuesAreLeftOutAndVatCloses)
{
    TradeInputs in = Example();
    // With ER 0 the rebate row drops out and the labels shift. After the header at 0 and LEP at 1,
    // index 2 is Zieleinkaufspreis and index 4 Bareinkaufspreis.
    in.ER = 0;
    QStringList labels = Labels(TradeTable(TradeForward(in).scheme));
    EXPECT_FALSE(labels.contains("- Lieferrabatt"));
    EXPECT_EQ(labels[2], "= Zieleinkaufspreis");
    EXPECT_EQ(labels[4], "= Bareinkaufspreis");

    in = Example();
    // UST 19 % adds two closing rows, the tax and the gross price. Gross equals net + U exactly
    // and 1,19 × net to within half a cent.
    in.UST = 19;
    const TradeResult r = TradeForward(in);
    const KostenGridTable t = TradeTable(r.scheme);
    EXPECT_EQ(t.rows[t.rowCount() - 2][1], "+ Umsatzsteuer");
    EXPECT_EQ(t.rows[t.rowCount() - 1][1], "= Listenverkaufspreis, brutto");
    EXPECT_NEAR(r.scheme.in.LVPB, r.scheme.LVPN * 1.19, 0.005);
    EXPECT_NEAR(r.scheme.in.LVPB, r.scheme.LVPN + r.scheme.U, 1e-9);
}

TEST_F(TradeCalc, UnusableDivisorsAreRefused)
{
    using Direction = TradeResult (*)(const TradeInputs&);
    // Each case pairs a direction with a change that breaks one divisor and the exact refusal
    // text.
    struct Case {
        Direction direction;
        void (*change)(TradeInputs&);
        const char* message;
    };
    // Forward divides by 1 − (VS + VP)/100 and 1 − VR/100. Backward also divides by 1 + UST, 1 +
    // GW, 1 + HK, 1 − ES and 1 − ER (each /100), refused at exactly ±100 % and beyond. The mixed
    // directions divide by the self-costs or the procurement price, refused at 0 and below.
    const Case cases[] = {
        {TradeForward, [](TradeInputs& in) { in.VS = 40, in.VP = 60; },
         "Fehler:\nKundenskonto und Vertreterprovision\nergeben zusammen 100%"},
        {TradeForward, [](TradeInputs& in) { in.VS = 50, in.VP = 60; },
         "Fehler:\nKundenskonto und Vertreterprovision\nergeben zusammen über 100%"},
        {TradeForward, [](TradeInputs& in) { in.VR = 100; },
         "Fehler:\nKundenrabatt 100%\nnicht sinnvoll"},
        {TradeForward, [](TradeInputs& in) { in.VR = 120; },
         "Fehler:\nKundenrabatt über 100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.UST = -100; },
         "Fehler:\nUmsatzsteuer -100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.GW = -100; },
         "Fehler:\nGewinn -100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.HK = -100; },
         "Fehler:\nHandlungskosten -100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.ES = 100; },
         "Fehler:\nLieferskonto 100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.ER = 100; },
         "Fehler:\nLieferrabatt 100%\nnicht sinnvoll"},
        {TradeMixedOverheads, [](TradeInputs& in) { in.GW = -100; },
         "Fehler:\nGewinn -100%\nnicht sinnvoll"},
        {TradeMixedProfit, [](TradeInputs& in) { in.LEP = 0, in.BK = 0; },
         "Fehler:\nSelbstkostenpreis 0\nnicht sinnvoll"},
        {TradeMixedOverheads, [](TradeInputs& in) { in.LEP = 0, in.BK = 0; },
         "Fehler:\nBezugspreis 0\nnicht sinnvoll"},
        // Backwards and mixed, every divisor of the forward scheme at 0 or below.
        {TradeBackward, [](TradeInputs& in) { in.VS = 50, in.VP = 60; },
         "Fehler:\nKundenskonto und Vertreterprovision\nergeben zusammen über 100%"},
        {TradeMixedProfit, [](TradeInputs& in) { in.VS = 40, in.VP = 60; },
         "Fehler:\nKundenskonto und Vertreterprovision\nergeben zusammen 100%"},
        {TradeMixedOverheads, [](TradeInputs& in) { in.VR = 100; },
         "Fehler:\nKundenrabatt 100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.VR = 130; },
         "Fehler:\nKundenrabatt über 100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.UST = -120; },
         "Fehler:\nUmsatzsteuer unter -100%\nnicht sinnvoll"},
        {TradeMixedOverheads, [](TradeInputs& in) { in.GW = -150; },
         "Fehler:\nGewinn unter -100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.HK = -200; },
         "Fehler:\nHandlungskosten unter -100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.ES = 120; },
         "Fehler:\nLieferskonto über 100%\nnicht sinnvoll"},
        {TradeBackward, [](TradeInputs& in) { in.ER = 101; },
         "Fehler:\nLieferrabatt über 100%\nnicht sinnvoll"},
        {TradeMixedProfit, [](TradeInputs& in) { in.LEP = 0, in.BK = -5; },
         "Fehler:\nSelbstkostenpreis negativ\nnicht sinnvoll"},
        {TradeMixedOverheads, [](TradeInputs& in) { in.LEP = 0, in.BK = -5; },
         "Fehler:\nBezugspreis negativ\nnicht sinnvoll"},
    };
    for (const auto& c : cases) {
        // Example plus LVPB 150 gives backward and mixed directions a price to start from. The
        // message is streamed so a failure names its case.
        TradeInputs in = Example();
        in.LVPB = 150;
        c.change(in);
        EXPECT_EQ(c.direction(in).error, QString::fromUtf8(c.message)) << c.message;
    }
}

}  // namespace

namespace {

// A price the typed figures make exactly 0 is 0 on both screens, whatever
// noise its computation leaves: its row is left out like any 0, and a base
// of 0 is named 0, not negative.
// A list price of 5 € that does not cover 5 € of procurement costs gives
// no list purchase price: the backward direction refuses it with the
// amount and the reason, not a table of negative prices.
TEST_F(TradeCalc, BackwardBelowTheProcurementCostsIsRefused)
{
    // Worked: LVPB 5 × 0,94 = 4,70 → × 0,95 = 4,465 → / 1,2 = 3,7208 → / 1,3 = 2,8622 → − BK 5 =
    // −2,1378 → / 0,98 = −2,1814 → / 0,8 = −2,7268, quoted as −2,73 €.
    TradeInputs in = Example();
    in.LEP = 0;
    in.LVPB = 5;
    EXPECT_EQ(TradeBackward(in).error,
              QString::fromUtf8("Fehler:\nListeneinkaufspreis negativ (-2,73 €)\n"
                                "Der Listenverkaufspreis deckt die Bezugskosten nicht."));
    in.LVPB = 10;  // 0,92 € left for the list purchase price
    EXPECT_TRUE(TradeBackward(in).ok());
}

TEST_F(TradeCalc, ZerosAreDecidedOnTheValueTheTypedFiguresGive)
{
    // Figures whose exact 0 the computation misses by noise (0,29 and 0,5 in
    // the trade scheme, 40,05 and 40,75 in the industrial one).
    for (double lep : {0.29, 0.5, 40.05, 40.75}) {
        // GW −100 makes the profit cancel the self-costs, so every sales price is exactly 0 by the
        // typed figures. Those rows must be left out like any 0.
        TradeInputs trade;
        trade.LEP = lep;
        trade.ER = 17.02;
        trade.ES = 2;
        trade.BK = 5.05;
        trade.HK = 30.3;
        trade.GW = -100;
        trade.VS = 2;
        trade.VP = 3;
        trade.VR = 6;
        const QStringList tradeLabels = Labels(TradeTable(TradeForward(trade).scheme));
        for (const char* label :
             {"= Barverkaufspreis", "= Zielverkaufspreis", "= Listenverkaufspreis, netto"})
            EXPECT_FALSE(tradeLabels.contains(QString::fromUtf8(label))) << lep << " " << label;

        // The industrial counterpart: GZ −100 makes BVP and ZVP 0, and their rows must be left
        // out.
        IndustryInputs industry;
        industry.FM = lep;
        industry.MGK = 17.02;
        industry.FL1 = 100.3;
        industry.FGK1 = 70.7;
        industry.VWGK = 30.3;
        industry.VTGK = 20.1;
        industry.GZ = -100;
        industry.VP = 2;
        industry.KSP = 3;
        industry.KRP = 10;
        const QStringList industryLabels = Labels(IndustryTable(IndustryForward(industry).scheme));
        for (const char* label : {"=Barverkaufspreis", "= Zielverkaufspreis "})
            EXPECT_FALSE(industryLabels.contains(QString::fromUtf8(label))) << lep << " " << label;
    }

    // ES 100 makes the cash purchase price exactly 0 (ZEP × 0). With BK 0 the procurement price is
    // 0 and must be refused as 0, not as negative.
    TradeInputs mixed;
    mixed.LEP = 1;
    mixed.ER = 17.02;
    mixed.ES = 100;
    mixed.BK = 0;
    mixed.GW = 5;
    mixed.VS = 10;
    mixed.VP = 5;
    mixed.LVPB = 1234.56;
    EXPECT_EQ(TradeMixedOverheads(mixed).error,
              QString::fromUtf8("Fehler:\nBezugspreis 0\nnicht sinnvoll"));
}

}  // namespace
