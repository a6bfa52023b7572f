// Industrial calculation: the five directions, the machine costs, the
// refusals and the table.
#include "costs/U_Kalkulation.h"
#include "costs/tests/KalkulationFixture.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class IndustryCalc : public KalkulationFixture {
protected:
    // The worked example of the forward direction.
    static IndustryInputs Example()
    {
        IndustryInputs in;
        in.FM = 100;
        in.MGK = 50;
        in.FL1 = 100;
        in.M1 = 30;
        in.FGK1 = 70;
        in.FL2 = 200;
        in.M2 = 50;
        in.FGK2 = 150;
        in.SKF = 100;
        in.VWGK = 30;
        in.VTGK = 20;
        in.GZ = 20;
        in.VP = 2;
        in.KSP = 3;
        in.KRP = 10;
        return in;
    }

    // The example with its forward list price as the starting point.
    static IndustryInputs FromListPrice()
    {
        IndustryInputs in = Example();
        in.LVP = IndustryForward(in).scheme.in.LVP;
        return in;
    }
};

// The inputs trace as: MK = FM 100 + MGK 50 % = 150; Fertigung I = FL1 100 + M1 30 + 70 % of FL1 =
// 200; Fertigung II = FL2 200 + M2 50 + 150 % of FL2 = 550; with SKF 100 that gives FK 200 + 550 +
// 100 = 850 and HK = MK + FK = 1000.
TEST_F(IndustryCalc, ForwardExample)
{
    const IndustryResult r = IndustryForward(Example());
    ASSERT_TRUE(r.ok());
    const IndustryScheme& s = r.scheme;
    EXPECT_DOUBLE_EQ(s.MK, 150);
    EXPECT_DOUBLE_EQ(s.FK, 850);
    EXPECT_DOUBLE_EQ(s.HK, 1000);
    // SK is HK 1000 plus VWGK 30 % and VTGK 20 % of it, 1000 + 300 + 200 = 1500; G is GZ 20 % of
    // SK, 300, and BVP = SK + G = 1800.
    EXPECT_DOUBLE_EQ(s.SK, 1500);
    EXPECT_DOUBLE_EQ(s.G, 300);
    EXPECT_DOUBLE_EQ(s.BVP, 1800);
    // Exact, rounded once in the table: 1800 / 0,95 and that / 0,9.
    EXPECT_NEAR(s.ZVP, 1800 / 0.95, 1e-9);
    EXPECT_NEAR(s.in.LVP, 1800 / 0.95 / 0.9, 1e-9);

    // The table has five columns: number, label, rate, amount and running sum. Row 0 is the
    // header, and rows 1 to 24 carry their own number as text in column 0.
    const KostenGridTable t = IndustryTable(s);
    EXPECT_EQ(t.colCount, 5);
    EXPECT_EQ(t.rows[0],
              QStringList({"Nr", "Bezeichnung", " % ", "  EURO ", "Zwischen-/Endsumme"}));
    ASSERT_EQ(t.rowCount(), 25);
    for (int i = 1; i < t.rowCount(); ++i) {
        ASSERT_EQ(t.rows[i].size(), 5);
        EXPECT_EQ(t.rows[i][0], QString::number(i));
    }
    // A percentage line: rate, amount, no subtotal.
    EXPECT_EQ(t.rows[2][1], "+ Materialkosten in % oder in EURO");
    // MGK 50 % of FM 100 shows its rate in column 2 and 50,00 € in column 3. Both use the comma
    // decimal separator, and the euro sign follows the amount.
    EXPECT_EQ(t.rows[2][2].trimmed(), "50,00");
    EXPECT_EQ(t.rows[2][3].trimmed(), QString::fromUtf8("50,00 €"));
    EXPECT_TRUE(t.rows[2][4].isEmpty());
    // A sum line: amount and subtotal.
    EXPECT_EQ(t.rows[3][1], "= Materialkosten");
    EXPECT_EQ(t.rows[3][4].trimmed(), QString::fromUtf8("150,00 €"));
    EXPECT_EQ(t.rows[4][1], "Fertigung I");
    EXPECT_TRUE(t.rows[4][3].isEmpty());
    EXPECT_EQ(t.rows[6][1], QString::fromUtf8("+  maschinenabhängige Gemeinkosten"));
    EXPECT_EQ(t.rows[10][1], QString::fromUtf8("+ maschinenabhängige Gemeinkosten"));
    EXPECT_EQ(t.rows[15][1], "+ Verwaltungsgemeinkosten  in %");
    EXPECT_EQ(t.rows[22][1], "= Zielverkaufspreis ");
    // ZVP is 1800 / 0,95 = 1894,7368…, shown once rounded to 1.894,74 €. The list price in row
    // 24's sum column is that / 0,9 = 2105,263…, shown as 2.105,26 €.
    EXPECT_EQ(t.rows[22][3].trimmed(), QString::fromUtf8("1.894,74 €"));
    EXPECT_EQ(t.rows[24][1], "Listenverkaufspreis ");
    EXPECT_EQ(t.rows[24][4].trimmed(), QString::fromUtf8("2.105,26 €"));
    // Each rate's amount is that rate of its base, rounded once.
    EXPECT_EQ(t.rows[20][1], "+ Vertreterprovision in % ");
    // Worked: 2 % of the exact ZVP 1894,7368 = 37,8947 → 37,89 €; 3 % = 56,842 → 56,84 €. Row 23
    // is KRP 10 % of the exact list price 2105,263 = 210,526 → 210,53 €.
    EXPECT_EQ(t.rows[20][3].trimmed(), QString::fromUtf8("37,89 €"));
    EXPECT_EQ(t.rows[21][1], "+ Kundenskonto in % ");
    EXPECT_EQ(t.rows[21][3].trimmed(), QString::fromUtf8("56,84 €"));
    EXPECT_EQ(t.rows[23][3].trimmed(), QString::fromUtf8("210,53 €"));
}

// The list price as the table shows it, 2.105,26, typed for "Rückwärts":
// the scheme comes back to FM 100 and G 300 as they read.
TEST_F(IndustryCalc, BackwardFromTheListPriceShownComesBack)
{
    // FM is cleared, so the 100,00 € the table shows can only come from the backward run. The list
    // price is the rounded figure the table showed, so the results agree to the cent as shown, not
    // to 1e-9.
    IndustryInputs back = Example();
    back.FM = 0;
    back.LVP = 2105.26;
    const IndustryResult b = IndustryBackward(back);
    ASSERT_TRUE(b.ok());
    const KostenGridTable t = IndustryTable(b.scheme);
    // Rows are looked up by label rather than by a fixed index, because rows whose values are 0
    // can be left out of the table.
    const QStringList labels = Labels(t);
    EXPECT_EQ(t.rows[labels.indexOf("Fertigungsmaterial")][3].trimmed(),
              QString::fromUtf8("100,00 €"));
    EXPECT_EQ(t.rows[labels.indexOf("+ Gewinnzuschlag in % ")][3].trimmed(),
              QString::fromUtf8("300,00 €"));
    EXPECT_EQ(t.rows[labels.indexOf("= Selbstkosten ")][3].trimmed(),
              QString::fromUtf8("1.500,00 €"));
}

// The amounts and rates typed read as typed in the table and its sums
// column; the one the direction works out is rounded once.
TEST_F(IndustryCalc, TypedFiguresReadAsTypedWorkedOutOnesRoundedOnce)
{
    IndustryInputs in = Example();
    // FM 100,005, SKF 0,005 and GZ 12,125 each carry a third decimal. The table must show them
    // with that decimal instead of rounding them to cents.
    in.FM = 100.005;
    in.SKF = 0.005;
    in.GZ = 12.125;
    KostenGridTable t = IndustryTable(IndustryForward(in).scheme);
    EXPECT_EQ(Row(t, "Fertigungsmaterial").value(3), QString::fromUtf8("100,005 €"));
    EXPECT_EQ(Row(t, "+ Sondereinzelkosten der Fertigung").value(3), QString::fromUtf8("0,005 €"));
    EXPECT_EQ(Row(t, "+ Gewinnzuschlag in % ").value(2), QStringLiteral("12,125"));

    // With GZ cleared and a typed list price of 2105,125, the mixed-profit direction works GZ out
    // from the list price.
    in.LVP = 2105.125;
    in.GZ = 0;
    const IndustryResult r = IndustryMixedProfit(in);
    ASSERT_TRUE(r.ok());
    // Guards the test's premise: the worked-out GZ reads differently at 4 and at 2 decimals. That
    // makes the two-decimal check below a real test of rounding once.
    ASSERT_NE(rtl::AsShown(r.scheme.in.GZ, 4), rtl::AsShown(r.scheme.in.GZ, 2));
    t = IndustryTable(r.scheme);
    EXPECT_EQ(Row(t, "+ Gewinnzuschlag in % ").value(2),
              rtl::Format(QStringLiteral("%.2n"), {r.scheme.in.GZ}));
    const QStringList price = Row(t, "Listenverkaufspreis ");
    EXPECT_EQ(price.value(3), QString::fromUtf8("2.105,125 €"));
    // The typed list price shows with its three decimals both as the amount and as the running
    // sum.
    EXPECT_EQ(price.value(4), price.value(3));
}

TEST_F(IndustryCalc, BackwardAndMixedReturnTheForwardValues)
{
    // From the exact list price each direction comes back exactly.
    const IndustryInputs from = FromListPrice();

    // Each block clears the one figure its direction works out (FM, FL1, FL2, then GZ). The
    // direction must return the example's value together with the overhead amount that depends on
    // it.
    IndustryInputs back = from;
    back.FM = 0;
    back.GZ = 20;
    const IndustryResult b = IndustryBackward(back);
    ASSERT_TRUE(b.ok());
    EXPECT_NEAR(b.scheme.in.FM, 100, 1e-9);
    EXPECT_NEAR(b.scheme.G, 300, 1e-9);
    EXPECT_NEAR(b.scheme.MGKA, 50, 1e-9);

    IndustryInputs wages1 = from;
    wages1.FL1 = 0;
    const IndustryResult w1 = IndustryMixedWagesI(wages1);
    ASSERT_TRUE(w1.ok());
    EXPECT_NEAR(w1.scheme.in.FL1, 100, 1e-9);
    // FGKA1 70 is 70 % of the recovered FL1 100.
    EXPECT_NEAR(w1.scheme.FGKA1, 70, 1e-9);

    IndustryInputs wages2 = from;
    wages2.FL2 = 0;
    const IndustryResult w2 = IndustryMixedWagesII(wages2);
    ASSERT_TRUE(w2.ok());
    EXPECT_NEAR(w2.scheme.in.FL2, 200, 1e-9);
    // FGKA2 300 is FGK2 150 % of the recovered FL2 200.
    EXPECT_NEAR(w2.scheme.FGKA2, 300, 1e-9);

    IndustryInputs profit = from;
    profit.GZ = 0;
    const IndustryResult p = IndustryMixedProfit(profit);
    ASSERT_TRUE(p.ok());
    // The profit rate is recovered as GZ 20, with G back at 300, i.e. 20 % of SK 1500.
    EXPECT_NEAR(p.scheme.in.GZ, 20, 1e-9);
    EXPECT_NEAR(p.scheme.G, 300, 1e-9);
}

TEST_F(IndustryCalc, AbsoluteOverheadsSplitTheRestWithoutRate)
{
    IndustryInputs in = FromListPrice();
    // FGK1 is switched from a rate to an amount of 70 €. That equals the example's 70 % of FL1
    // 100, so the mixed direction must still land on FL1 100.
    in.fgk1Percent = false;
    in.FGK1 = 70;
    in.FL1 = 0;
    const IndustryResult r = IndustryMixedWagesI(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.scheme.in.FL1, 100, 1e-9);
    // Fertigung I's rest overheads without a percentage, Fertigung II's with it.
    const KostenGridTable t = IndustryTable(r.scheme);
    const QStringList labels = Labels(t);
    const int first = int(labels.indexOf("+ Restgemeinkosten in % oder in EURO"));
    const int second = int(labels.lastIndexOf("+ Restgemeinkosten in % oder in EURO"));
    ASSERT_LT(first, second);
    // The first rest-overhead row (Fertigung I, given as an amount) leaves the rate column empty.
    // The last one (Fertigung II, a rate) shows FGK2's 150,00.
    EXPECT_TRUE(t.rows[first][2].isEmpty());
    EXPECT_EQ(t.rows[second][2].trimmed(), "150,00");
}

TEST_F(IndustryCalc, MachineCostsByRate)
{
    // With the rate flag the amount is rate × (hours + minutes / 60): 30 × 2,5 = 75, 60 × 1/60 =
    // 1, and 1 × (65535 + 65535/60) for the largest inputs. Without the flag the first argument is
    // returned as the amount, 30.
    EXPECT_DOUBLE_EQ(IndustryMachineCosts(30, true, 2, 30), 75);
    EXPECT_DOUBLE_EQ(IndustryMachineCosts(30, false, 2, 30), 30);
    EXPECT_DOUBLE_EQ(IndustryMachineCosts(60, true, 0, 1), 1);
    EXPECT_DOUBLE_EQ(IndustryMachineCosts(1, true, 65535, 65535), 65535 + 65535.0 / 60);

    IndustryInputs in = Example();
    in.mk1Rate = true;
    in.H1 = 2;
    in.MIN1 = 30;
    in.mk2Rate = true;
    in.M2 = 10;
    in.H2 = 1;
    // MK1 = 30 × 2,5 h = 75 replaces the amount M1 30. MK2 = 10 × 1 h = 10 replaces M2 50. FK
    // therefore moves from 850 to 850 − 30 − 50 + 75 + 10 = 855.
    const IndustryScheme s = IndustryForward(in).scheme;
    EXPECT_DOUBLE_EQ(s.MK1, 75);
    EXPECT_DOUBLE_EQ(s.MK2, 10);
    EXPECT_DOUBLE_EQ(s.FK, 850 - 30 - 50 + 75 + 10);
}

TEST_F(IndustryCalc, ZeroMaterialStartsWithOverheadLine)
{
    IndustryInputs in = Example();
    in.FM = 0;
    // FM 0 with a percentage MGK makes the whole material block 0. Its rows are left out, so row 1
    // is the first manufacturing heading.
    const KostenGridTable pct = IndustryTable(IndustryForward(in).scheme);
    EXPECT_EQ(pct.rows[1][1], "Fertigung I");

    in.mgkPercent = false;
    // An absolute MGK of 40 € remains although FM is 0. The overhead row is numbered 1 with an
    // empty rate, and the material sum reads 40,00 €.
    in.MGK = 40;
    const KostenGridTable abs = IndustryTable(IndustryForward(in).scheme);
    EXPECT_EQ(abs.rows[1][0], "1");
    EXPECT_EQ(abs.rows[1][1], "+ Materialkosten in % oder in EURO");
    EXPECT_TRUE(abs.rows[1][2].isEmpty());
    EXPECT_EQ(abs.rows[2][1], "= Materialkosten");
    EXPECT_EQ(abs.rows[2][4].trimmed(), QString::fromUtf8("40,00 €"));
}

// A direct cost that a direction works out below 0 is refused with its
// amount and reason, not shown as a result.
TEST_F(IndustryCalc, ADirectCostBelowZeroIsRefusedWithItsReason)
{
    // Each case names the direction, the direct cost that direction solves for, and the negative
    // amount the refusal must quote with two decimals and the euro sign.
    struct Case {
        const char* name;
        IndustryResult (*direction)(const IndustryInputs&);
        const char* what;
        const char* amount;
    };
    // From list price 1000: ZVP 900, BVP 855, SK 712,5, HK 475. Material: MK = 475 − FK 850 =
    // −375, so FM = −375 / 1,5 = −250. Wages II: 475 − 150 − 200 − 100 = 25 must equal FL2 + M2 50
    // + 150 % of FL2, so 2,5 × FL2 = −25 and FL2 = −10.
    const Case cases[] = {
        // 1000 list price: HK 475 leaves -355 for wages I and their 70 %.
        {"wages I", IndustryMixedWagesI, "Fertigungslöhne I", "-208,82 €"},
        {"wages II", IndustryMixedWagesII, "Fertigungslöhne II", "-10,00 €"},
        {"material", IndustryBackward, "Fertigungsmaterial", "-250,00 €"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndustryInputs in = Example();
        in.LVP = 1000;
        // For wages I, M1 12 as a machine rate over 2 h 30 min gives MK1 30, the example's amount,
        // but through the rate path. Then 1,7 × FL1 = −355 gives −208,82.
        if (c.direction == IndustryMixedWagesI) {
            in.M1 = 12;
            in.mk1Rate = true;
            in.H1 = 2;
            in.MIN1 = 30;
        }
        const IndustryResult r = c.direction(in);
        // The expected text is the fixed German message with the cost's name and amount
        // substituted into %1 and %2.
        EXPECT_EQ(r.error, QString::fromUtf8("Fehler:\n%1 negativ (%2)\nDer Listenverkaufspreis "
                                             "deckt die übrigen Kosten nicht.")
                               .arg(QString::fromUtf8(c.what), QString::fromUtf8(c.amount)));
    }
}

TEST_F(IndustryCalc, UnguardedDivisorsAreRefused)
{
    // Each case names a direction, a change that drives one divisor of the scheme to 0 or below,
    // and the exact refusal text expected instead of a result.
    struct Case {
        const char* name;
        IndustryResult (*direction)(const IndustryInputs&);
        void (*change)(IndustryInputs&);
        const char* message;
    };
    // Worked divisors: forward divides BVP by 1 − (VP + KSP)/100 and ZVP by 1 − KRP/100, as 0,95
    // and 0,9 in the example. Backward and mixed divide by 1 + GZ/100, 1 + (VWGK + VTGK)/100, 1 +
    // MGK/100 and 1 + FGK/100. Each case puts one of them at exactly 0 or below.
    const Case cases[] = {
        {"VP+KSP 100", IndustryForward, [](IndustryInputs& in) { in.VP = 40, in.KSP = 60; },
         "Fehler:\nVertreterprovision und Kundenskonto\nergeben zusammen 100%"},
        {"VP+KSP above 100", IndustryForward, [](IndustryInputs& in) { in.VP = 50, in.KSP = 60; },
         "Fehler:\nVertreterprovision und Kundenskonto\nergeben zusammen über 100%"},
        {"KRP 100", IndustryForward, [](IndustryInputs& in) { in.KRP = 100; },
         "Fehler:\nKundenrabatt 100%\nnicht sinnvoll"},
        {"KRP above 100", IndustryForward, [](IndustryInputs& in) { in.KRP = 120; },
         "Fehler:\nKundenrabatt über 100%\nnicht sinnvoll"},
        {"GZ backward", IndustryBackward, [](IndustryInputs& in) { in.GZ = -100; },
         "Fehler:\nGewinnzuschlag -100%\nnicht sinnvoll"},
        {"GZ mixed", IndustryMixedWagesII, [](IndustryInputs& in) { in.GZ = -100; },
         "Fehler:\nGewinnzuschlag -100%\nnicht sinnvoll"},
        {"VW+VT", IndustryBackward, [](IndustryInputs& in) { in.VWGK = -60, in.VTGK = -40; },
         "Fehler:\nVerwaltungs- und Vertriebsgemeinkosten -100%\nnicht sinnvoll"},
        {"MGK", IndustryBackward, [](IndustryInputs& in) { in.MGK = -100; },
         "Fehler:\nMaterialgemeinkosten -100%\nnicht sinnvoll"},
        {"FGK1", IndustryMixedWagesI, [](IndustryInputs& in) { in.FGK1 = -100; },
         "Fehler:\nRestgemeinkosten -100%\nnicht sinnvoll"},
        {"FGK2", IndustryMixedWagesII, [](IndustryInputs& in) { in.FGK2 = -100; },
         "Fehler:\nRestgemeinkosten -100%\nnicht sinnvoll"},
        {"SK 0", IndustryMixedProfit,
         [](IndustryInputs& in) {
             in = IndustryInputs();
             // Default inputs plus a list price leave the self-costs at 0, which the mixed-profit
             // direction refuses by name.
             in.LVP = 100;
         },
         "Fehler:\nSelbstkosten 0\nnicht sinnvoll"},
        // Backwards and mixed, every divisor of the forward scheme at 0 or below.
        {"VP+KSP backward", IndustryBackward, [](IndustryInputs& in) { in.VP = 50, in.KSP = 60; },
         "Fehler:\nVertreterprovision und Kundenskonto\nergeben zusammen über 100%"},
        {"KRP mixed", IndustryMixedProfit, [](IndustryInputs& in) { in.KRP = 100; },
         "Fehler:\nKundenrabatt 100%\nnicht sinnvoll"},
        {"GZ below", IndustryBackward, [](IndustryInputs& in) { in.GZ = -150; },
         "Fehler:\nGewinnzuschlag unter -100%\nnicht sinnvoll"},
        {"VW+VT below", IndustryMixedWagesI,
         [](IndustryInputs& in) { in.VWGK = -90, in.VTGK = -40; },
         "Fehler:\nVerwaltungs- und Vertriebsgemeinkosten unter -100%\nnicht sinnvoll"},
        {"MGK below", IndustryBackward, [](IndustryInputs& in) { in.MGK = -101; },
         "Fehler:\nMaterialgemeinkosten unter -100%\nnicht sinnvoll"},
        {"FGK2 below", IndustryMixedWagesII, [](IndustryInputs& in) { in.FGK2 = -300; },
         "Fehler:\nRestgemeinkosten unter -100%\nnicht sinnvoll"},
        {"SK negative", IndustryMixedProfit,
         [](IndustryInputs& in) {
             in = IndustryInputs();
             // With every other figure at its default, SKV −5 makes the self-costs negative, a
             // refusal distinct from the 0 case.
             in.SKV = -5;
             in.LVP = 100;
         },
         "Fehler:\nSelbstkosten negativ\nnicht sinnvoll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the exact list-price inputs, every direction would succeed; only the
        // case's change can cause the refusal.
        IndustryInputs in = FromListPrice();
        c.change(in);
        const IndustryResult r = c.direction(in);
        EXPECT_EQ(r.error, QString::fromUtf8(c.message));
    }
    // Absolute overheads of -100 divide by nothing.
    IndustryInputs in = FromListPrice();
    in.mgkPercent = false;
    in.MGK = -100;
    // Only the percentage form of MGK enters a divisor, so the same −100 as an amount still yields
    // a result.
    EXPECT_TRUE(IndustryBackward(in).ok());
}

}  // namespace
