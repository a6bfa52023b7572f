// Capital increase: checks in their order, the computation and the tables.
#include "finance/U_Eigen.h"

#include "rtl/Regional.h"

#include "rtl/Format.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class CapitalIncrease : public ::testing::Test {
protected:
    // German settings make a comma the decimal sign, so typed prices such as "60,025" parse and
    // the tables show commas.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // The example: 1 000 000 -> 1 200 000, par value 5, prices 300 and 200.
    static CapitalIncreaseEntries example()
    {
        // A blank equity ("ek") is allowed and becomes "0" during the checks, as the last case of
        // ChecksInTheirOrderWithMessageAndFocus shows.
        CapitalIncreaseEntries e;
        e.k0 = "1000000";
        e.k1 = "1200000";
        e.ek = " ";
        e.n = "5";
        e.ka = "300";
        e.kn = "200";
        return e;
    }

    // Checks and computes as the screen does; the kind of increase follows e.
    CapitalIncreaseState evaluate(CapitalIncreaseEntries e)
    {
        // The checks must pass before computing; FromCompanyFunds is always the opposite of
        // AgainstContributions.
        CapitalIncreaseState s;
        const auto error = CheckCapitalIncreaseEntries(e, s);
        EXPECT_FALSE(error) << (error ? error->message.toStdString() : "");
        s.AgainstContributions = e.againstContributions;
        s.FromCompanyFunds = !e.againstContributions;
        ComputeCapitalIncrease(s);
        return s;
    }

    // Matches exact text on row y in any column and of any item kind.
    static bool hasText(const SheetLayout& l, const QString& text, double y)
    {
        for (const SheetItem& it : l.items)
            if (it.text == text && it.y == y)
                return true;
        return false;
    }
};

TEST_F(CapitalIncrease, ExampleAgainstContributions)
{
    // 1 000 000 / 5 = 200 000 old shares (A), 1 200 000 / 5 = 240 000 (B), so J = 40 000 new
    // shares. The ratio is 200 000 : 40 000 = 5 : 1. Mixed price M = (5 × 300 + 200) / 6 = 283,33,
    // and right BR = 300 − 283,33 = 16,67. Inflow Z = 40 000 × 200 = 8 000 000, increase dK = 40
    // 000 × 5 = 200 000, and AG = 7 800 000.
    const CapitalIncreaseState s = evaluate(example());
    EXPECT_DOUBLE_EQ(s.A, 200000);
    EXPECT_DOUBLE_EQ(s.B, 240000);
    EXPECT_DOUBLE_EQ(s.J, 40000);
    EXPECT_DOUBLE_EQ(s.a, 5);
    EXPECT_DOUBLE_EQ(s.j, 1);
    EXPECT_NEAR(s.M, 283.33, 0.005);
    EXPECT_NEAR(s.BR, 16.67, 0.005);
    EXPECT_DOUBLE_EQ(s.Z, 8000000);
    EXPECT_DOUBLE_EQ(s.dK, 200000);
    EXPECT_DOUBLE_EQ(s.AG, 7800000);
    // With a blank (zero) equity there is no book value rate to show.
    EXPECT_FALSE(s.ShowBookValueRate);
}

// Typed prices read as typed in the table ("60,025", not "60,03"); the
// prices worked out from them keep two decimals.
TEST_F(CapitalIncrease, TypedPricesReadAsTyped)
{
    CapitalIncreaseEntries e = example();
    e.ka = "60,025";
    e.kn = "50,5";
    CapitalIncreaseState s = evaluate(e);
    s.VT = 0.125;
    s.HasDividendEffect = true;
    const SheetLayout l = CapitalIncreaseTable(s);
    // Returns the trimmed right-aligned text in one exact cell, or an empty string.
    const auto at = [&l](double x, double y) {
        for (const SheetItem& it : l.items)
            if (it.kind == SheetItem::RightText && it.x == x && it.y == y)
                return it.text.trimmed();
        return QString();
    };
    EXPECT_EQ(at(-6, -1), QString::fromUtf8("60,025 \u20AC"));
    EXPECT_EQ(at(1, -1), QString::fromUtf8("50,50 \u20AC"));
    EXPECT_EQ(at(1, -3), QString::fromUtf8("0,125 \u20AC"));
    // 350,625 / 6 = 58,4375, so the worked-out price is rounded to two decimals while the typed
    // prices keep their own.
    EXPECT_EQ(at(8, -1), QString::fromUtf8("58,44 \u20AC"));  // (5 × 60,025 + 50,5) / 6
}

TEST_F(CapitalIncrease, RatioReducedByGcd)
{
    CapitalIncreaseEntries e = example();
    e.k0 = "300000";
    e.k1 = "500000";
    e.n = "1";
    e.ka = "30";
    e.kn = "20";
    // 300 000 old and 500 000 new-capital shares give J = 200 000. Both counts are divided by
    // their gcd of 100 000, giving 3 : 2.
    const CapitalIncreaseState s = evaluate(e);
    EXPECT_DOUBLE_EQ(s.a, 3);
    EXPECT_DOUBLE_EQ(s.j, 2);
    EXPECT_TRUE(hasText(CapitalIncreaseTable(s), "    3 :    2", 2));
}

TEST_F(CapitalIncrease, BookValueRateCountsTheInflowOnlyAgainstContributions)
{
    CapitalIncreaseEntries e = example();
    e.ek = "2000000";
    // Old book rate: 2 000 000 / 1 000 000 × 100 = 200. New rate against contributions adds the
    // inflow of 8 000 000 to the equity: 10 000 000 × 100 / 1 200 000 ≈ 833,33.
    CapitalIncreaseState s = evaluate(e);
    EXPECT_TRUE(s.ShowBookValueRate);
    EXPECT_DOUBLE_EQ(s.BKv, 200);
    EXPECT_NEAR(s.BKn, 10000000.0 * 100 / 1200000, 1e-9);
    EXPECT_TRUE(hasText(CapitalIncreaseTable(s), "Bilanzkurs (%)               ", 3));
    e.againstContributions = false;
    e.kn = "0";
    // From company funds nothing flows in, so only the equity of 2 000 000 counts: ≈ 166,67.
    s = evaluate(e);
    EXPECT_NEAR(s.BKn, 2000000.0 * 100 / 1200000, 1e-9);
    EXPECT_FALSE(
        hasText(CapitalIncreaseTable(evaluate(example())), "Bilanzkurs (%)               ", 3));
}

TEST_F(CapitalIncrease, ChecksInTheirOrderWithMessageAndFocus)
{
    using F = EigenField;
    struct Case {
        const char* what;
        std::function<void(CapitalIncreaseEntries&)> change;
        QString messageStart;
        F focus;
    };
    // Each case breaks one entry of the valid example, and the first check that fails gives the
    // message and the field to focus. Negative capitals fail the K0 minimum, not the K1 check. An
    // issue price above the market price focuses Ka. A par value of 7 does not divide 1 000 000,
    // so the focus is K0.
    const Case cases[] = {
        {"K0 unreadable", [](auto& e) { e.k0 = "abc"; }, "Das gezeichnete Kapital muß > 50000",
         F::K0},
        {"K0 50000", [](auto& e) { e.k0 = "50000"; }, "Das gezeichnete Kapital muß > 50000", F::K0},
        {"K1 0", [](auto& e) { e.k1 = "0"; }, "Das gezeichnete Kapital muß > 0", F::K1},
        {"EK unreadable", [](auto& e) { e.ek = "x"; }, "Fehler bei der Eingabe des Eigenkapitals",
         F::EK},
        {"N 0", [](auto& e) { e.n = "0"; }, "Der Nennwert muß mindestens 1 EURO", F::N},
        {"Ka unreadable", [](auto& e) { e.ka = "?"; }, "Der Kurs kann nicht negativ sein", F::Ka},
        {"Kn unreadable", [](auto& e) { e.kn = "?"; }, "Der Kurs kann nicht negativ sein", F::Kn},
        {"Kn above Ka", [](auto& e) { e.kn = "400"; }, "Achtung: Ausgabekurs > Börsenkurs", F::Ka},
        {"Kn under N",
         [](auto& e) {
             e.kn = "4";
             e.n = "5";
         },
         "Der Ausgabekurs darf nicht unter dem Nennwert", F::Kn},
        {"K1 not above K0", [](auto& e) { e.k1 = "1000000"; }, "Das neue Kapital muß größer",
         F::K0},
        {"-K0 is no capital of 1000000",
         [](auto& e) {
             e.k0 = "-1000000";
             e.k1 = "-1200000";
         },
         "Das gezeichnete Kapital muß > 50000", F::K0},
        {"EK -1", [](auto& e) { e.ek = "-1"; }, "Das Eigenkapital kann nicht negativ sein", F::EK},
        {"Ka -300", [](auto& e) { e.ka = "-300"; }, "Der Kurs kann nicht negativ sein", F::Ka},
        {"not divisible", [](auto& e) { e.n = "7"; }, "Altes und neues Kapital müssen ohne Rest",
         F::K0},
    };
    // ASSERT stops at the first case that unexpectedly passes, so each case needs a fresh copy of
    // the example.
    for (const Case& c : cases) {
        CapitalIncreaseEntries e = example();
        c.change(e);
        CapitalIncreaseState s;
        const auto error = CheckCapitalIncreaseEntries(e, s);
        ASSERT_TRUE(error) << c.what;
        EXPECT_TRUE(error->message.startsWith(c.messageStart))
            << c.what << ": " << error->message.toStdString();
        EXPECT_EQ(error->focus, c.focus) << c.what;
    }
    // A blank equity becomes "0" in the field and passes.
    CapitalIncreaseEntries e = example();
    CapitalIncreaseState s;
    EXPECT_FALSE(CheckCapitalIncreaseEntries(e, s));
    EXPECT_EQ(e.ek, "0");
}

TEST_F(CapitalIncrease, NoParShareCounts)
{
    using F = EigenField;
    CapitalIncreaseEntries e = example();
    e.parValue = false;
    e.n = " ";
    // For no-par shares the old share count replaces the par value and must be above 0.
    e.sharesBefore = "0";  // no old shares: refused, not divided by
    CapitalIncreaseState s;
    auto error = CheckCapitalIncreaseEntries(e, s);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Eingabefehler!\nZahl der Aktien vor der Erhöhung: eine Zahl über 0");
    EXPECT_EQ(error->focus, F::SharesBefore);

    // From company funds with a visible new share count, an unreadable count focuses SharesAfter.
    // 900 shares after the increase against 1000 before is refused with the focus on K1.
    e.againstContributions = false;
    e.kn = "0";
    e.sharesAfterShown = true;
    e.sharesBefore = "1000";
    e.sharesAfter = "x";
    error = CheckCapitalIncreaseEntries(e, s);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->focus, F::SharesAfter);
    e.sharesAfter = "900";
    error = CheckCapitalIncreaseEntries(e, s);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->focus, F::K1);
    EXPECT_TRUE(error->message.startsWith("Das gezeichnete Kapital nach der Erhöhung"));
    // 100 000 of capital over 150 000 shares is about 0,67 per share, which is refused with a
    // message about a single share's portion.
    e.k0 = "100000";
    e.k1 = "200000";
    e.sharesBefore = e.sharesAfter = "150000";
    error = CheckCapitalIncreaseEntries(e, s);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.startsWith("Der Anteil einer einzelnen Aktie"));

    // Equal counts from company funds: table 103 with " -- " per new share.
    e.sharesBefore = e.sharesAfter = "1000";
    // Equal counts mean no new shares, so table 103 is used and shows " -- " per new share.
    s = evaluate(e);
    EXPECT_TRUE(UsesNoNewSharesTable(s));
    const SheetLayout t = CapitalIncreaseNoNewSharesTable(s);
    EXPECT_TRUE(hasText(t, "Wert je Aktie ( \u20AC )", 4));
    EXPECT_TRUE(hasText(t, "           -- ", 4));
    EXPECT_TRUE(hasText(t, "- Verminderung der Rücklagen ", -1));
    // More shares after: table 100 with the company-funds wording.
    e.sharesAfter = "2000";
    s = evaluate(e);
    EXPECT_FALSE(UsesNoNewSharesTable(s));
    const SheetLayout t100 = CapitalIncreaseTable(s);
    EXPECT_TRUE(hasText(t100, "Berichtigungsverhältnis", 2));
    EXPECT_TRUE(hasText(t100, "Berichtigungsabschlag ", -5));
}

TEST_F(CapitalIncrease, RightsTradingWithAndWithoutLeftOverRights)
{
    // With 5 : 1 and 7 rights held, 1 share comes from own rights (nOwn). 7 mod 5 = 2 rights are
    // left over (rest), so 3 rights are bought (buy) to reach 10 rights, worth 2 shares (nBuy).
    CapitalIncreaseState s = evaluate(example());
    s.S = 7;
    RightsTrading t = ComputeRightsTrading(s);
    EXPECT_EQ(t.rest, 2);
    EXPECT_EQ(t.buy, 3);
    EXPECT_EQ(t.nBuy, 2);
    EXPECT_EQ(t.nOwn, 1);
    SheetLayout l = RightsTradingTable(s);
    EXPECT_TRUE(hasText(l, "Kauf             BEZUGSRECHTSSPITZEN ", 4));
    EXPECT_TRUE(hasText(l, " - Überschüssige Bezugsrechte: ", -5));

    // Selling the 2 surplus rights brings 2 × 16,667 = 33,33, and the one share costs 200, so 200
    // − 33,33 = 166,67 is the capital employed.
    EXPECT_TRUE(hasText(l, " = Kapitaleinsatz  ", -7));
    EXPECT_TRUE(hasText(l, "    166,67 \u20AC", -7));

    // Rights that buy no young share are sold: the surplus is the proceeds
    // less nothing paid, the same in the column and in the block below.
    for (const int held : {1, 2, 4}) {
        // Fewer than 5 rights buy no share; each is sold at 100 / 6 = 16,667, shown once padded to
        // 10 in the column and once padded to 22 in the block below.
        s.S = held;
        t = ComputeRightsTrading(s);
        EXPECT_EQ(t.nOwn, 0);
        l = RightsTradingTable(s);
        const QString proceeds = QString::number(held * 100 / 6.0, 'f', 2).replace('.', ',');
        EXPECT_TRUE(hasText(l, " = Überschuss ", -7));
        EXPECT_TRUE(hasText(l, QString("%1 \u20AC").arg(proceeds, 10), -7)) << held;
        EXPECT_TRUE(hasText(l, QString("%1 \u20AC").arg(proceeds, 22), -20)) << held;
    }

    // 10 rights divide evenly by 5, so there is no fraction of rights and 2 new shares are named.
    s.S = 10;
    l = RightsTradingTable(s);
    EXPECT_TRUE(hasText(l, "Im vorliegenden Fall entstehen keine Bezugsrechtsspitzen ! ", 5));
    EXPECT_TRUE(hasText(l, "2 Stück", 3));

    // Nothing held: the opération blanche buys nothing and says so.
    s.S = 0;
    t = ComputeRightsTrading(s);
    EXPECT_EQ(t.nOB, 0);
    l = RightsTradingTable(s);
    EXPECT_TRUE(hasText(l, "für den Erwerb junger Aktien aus. ", -12));
}

// Each "=" row of the tables is its exact value rounded once (a right is
// worth its exact value on every side), a cent at most beside the rows
// shown above it.
TEST_F(CapitalIncrease, SumRowsAreExactValuesRoundedOnce)
{
    // The figure right-aligned in column x at row y.
    const auto figure = [](const SheetLayout& l, double x, double y) {
        for (const SheetItem& it : l.items)
            if (it.kind == SheetItem::RightText && it.x == x && it.y == y) {
                QString text = it.text;
                text.remove(QStringLiteral("€")).remove(QLatin1Char('.'));
                double v = 0;
                EXPECT_TRUE(rtl::TryStrToFloat(text.trimmed(), v)) << it.text.toStdString();
                return v;
            }
        ADD_FAILURE() << "no figure at " << x << " / " << y;
        return 0.0;
    };
    CapitalIncreaseState s = evaluate(example());
    // The rows checked are: used −13 plus sold −14 equals held −16, and proceeds −17 less price
    // −18 equals surplus −20. A rest block (−4, −5, −7) exists only when the held count leaves a
    // rest.
    for (const int held : {7, 101, 103, 1001}) {
        SCOPED_TRACE(held);
        s.S = held;
        const SheetLayout l = RightsTradingTable(s);
        // Opération blanche: used + sold = held; proceeds - price = surplus.
        EXPECT_NEAR(figure(l, 1, -13) + figure(l, 1, -14), figure(l, 1, -16), 0.01 + 1e-9);
        EXPECT_NEAR(figure(l, 1, -17) - figure(l, 1, -18), figure(l, 1, -20), 0.01 + 1e-9);
        if (ComputeRightsTrading(s).rest != 0) {
            EXPECT_NEAR(figure(l, -6, -4) + figure(l, -6, -5), figure(l, -6, -7), 0.01 + 1e-9);
        }
    }

    // 276,21 less one right of 0,995: 275,215, shown 275,22; and 32 rights
    // at 150.000 -> 200.000, Ka 234,51, Kn 24,74.
    struct Case {
        CapitalIncreaseEntries e;
        qint32 held;
        double y;
        const char* capital;
    } cases[] = {
        {{"1200000", "1600000", "2000000", "5", "12,35", "8,37", "", "", true, true, false},
         100,
         -7,
         "275,22 \u20AC"},
        {{"150000", "200000", "", "5", "234,51", "24,74", "", "", true, true, false},
         32,
         -7,
         "142,52 \u20AC"},
    };
    for (Case& c : cases) {
        CapitalIncreaseState k = evaluate(c.e);
        k.S = c.held;
        bool found = false;
        for (const SheetItem& it : RightsTradingTable(k).items)
            if (it.kind == SheetItem::RightText && it.x == 8 && it.y == c.y &&
                it.text.endsWith(QString::fromUtf8("\u20AC"))) {
                EXPECT_EQ(it.text.trimmed(), QString::fromUtf8(c.capital));
                found = true;
            }
        EXPECT_TRUE(found) << c.capital;
    }

    // The inflow of no-par shares with a capital in cents: increase and
    // reserves show their cents (true values rounded once) and add up to it.
    CapitalIncreaseState p;
    // The state is set by hand, skipping the checks. For no-par shares the increase is K1 − K0 =
    // 199 999,5. The inflow is 40 000 × 200 = 8 000 000, so the reserves take 7 800 000,5 and the
    // two rows add up to the inflow exactly.
    p.NoParShares = true;
    p.AgainstContributions = true;
    p.K0 = 1000000.5;
    p.K1 = 1200000;
    p.A = 200000;
    p.B = 240000;
    p.Ka = 300;
    p.Kn = 200;
    ComputeCapitalIncrease(p);
    const SheetLayout t = CapitalIncreaseTable(p);
    EXPECT_NEAR(figure(t, 1, -7) + figure(t, 1, -8), figure(t, 1, -10), 1e-6);
    EXPECT_NEAR(figure(t, 1, -10), 8000000, 1e-6);
    EXPECT_NEAR(figure(t, 1, -7), 199999.5, 1e-6);
}

TEST_F(CapitalIncrease, OperationBlancheInLotsOfJ)
{
    CapitalIncreaseState s;
    s.a = 3;
    s.j = 2;
    s.BR = 10;
    s.Kn = 5;
    s.S = 100;
    // A lot (2 new shares for 3 rights) costs 3 * 10 + 2 * 5 = 40; 1000 / 40 = 25 lots.
    RightsTrading t = ComputeRightsTrading(s);
    // 100 rights make 25 lots of 2 shares: 75 rights are used, 25 sold for 250, and 50 shares are
    // bought at 5 = 250, so the surplus is 0.
    EXPECT_EQ(t.nOB, 50);
    EXPECT_EQ(t.used, 75);
    EXPECT_EQ(t.sold, 25);
    EXPECT_DOUBLE_EQ(t.surplus, 250 - 250);
    // Prices of nothing, or a right worth less than nothing: no purchase.
    s.BR = 0;
    s.Kn = 0;
    EXPECT_EQ(ComputeRightsTrading(s).nOB, 0);
    s.BR = -10;
    s.Kn = 50;
    t = ComputeRightsTrading(s);
    EXPECT_EQ(t.nOB, 0);
    EXPECT_EQ(t.sold, 100);
    // A ratio of 0 trades nothing.
    s.a = 0;
    EXPECT_EQ(ComputeRightsTrading(s).nBuy, 0);
}

}  // namespace
