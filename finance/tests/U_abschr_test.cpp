// Financing from depreciation: checks, the 30-year simulation, table and chart.
#include "finance/U_abschr.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testsupport/LinesInChart.h"
#include "testsupport/PrintQString.h"

namespace {

class Depreciation : public ::testing::Test {
protected:
    // German format settings make the entries parse with a decimal comma ("10000,01") and make
    // amounts print with a thousands dot and the € sign, as the expected strings below read.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Entries are the strings as typed: 10 machines at 10000 each, a 5-year life, no degressive
    // rate and no price rise. This gives the linear case that the worked tables below trace.
    static DepreciationEntries linearExample()
    {
        DepreciationEntries e;
        e.count = "10";
        e.value = "10000";
        e.life = "5";
        e.rate = "0";
        e.priceRise = "0";
        e.degressive = false;
        return e;
    }
};

TEST_F(Depreciation, LinearExampleYearsOneToSix)
{
    DepreciationState s;
    EvaluateDepreciationFinancing(s, linearExample());
    // The linear rate for a 5-year life is 100 / 5 = 20 %.
    EXPECT_DOUBLE_EQ(s.d, 20);
    // Traced by year. Year 1: 10 machines × 10000 = 100000, of which 20 % = 20000 is written off
    // and funds 2 machines with nothing left. Year 2: 12 machines write off 24000, which buys 2
    // and leaves 4000. Year 5: 20 machines write off 40000; with the 6000 carried over that gives
    // 46000, buying 4. The 10 first machines then end their life, so year 6 holds 20 + 4 − 10 =
    // 14.
    const int N[] = {10, 12, 14, 17, 20, 14};
    const double D[] = {20000, 24000, 28000, 34000, 40000, 28000};
    // The residual value grows by each year's purchases and shrinks by its depreciation: 80000 +
    // 20000 − 24000 = 76000 in year 2. Retired machines are fully written off, so dropping them
    // leaves the residual value as it is.
    const double R[] = {80000, 76000, 68000, 64000, 54000, 66000};
    const double L[] = {20000, 24000, 32000, 36000, 46000, 34000};
    const int Ab[] = {0, 0, 0, 0, 10, 2};
    const int Z[] = {2, 2, 3, 3, 4, 3};
    const double LR[] = {0, 4000, 2000, 6000, 6000, 4000};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(s.N[i], N[i - 1]) << "year " << i;
        EXPECT_DOUBLE_EQ(s.D[i], D[i - 1]) << "year " << i;
        EXPECT_DOUBLE_EQ(s.R[i], R[i - 1]) << "year " << i;
        EXPECT_DOUBLE_EQ(s.L[i], L[i - 1]) << "year " << i;
        EXPECT_EQ(s.Ab[i], Ab[i - 1]) << "year " << i;
        EXPECT_EQ(s.Z[i], Z[i - 1]) << "year " << i;
        EXPECT_DOUBLE_EQ(s.LR[i], LR[i - 1]) << "year " << i;
    }
    // Funds equal to the price of one machine buy it (year 3: 32000 buy 3, rest 2000).
    const MachineStockGrid t = MachineStockTable(s);
    // Three heading rows and then one row per simulated year; year 1 is row 3.
    ASSERT_EQ(t.rows.size(), 33);
    EXPECT_EQ(t.rows[2][8], " Rest");
    EXPECT_EQ(t.rows[3][0], "   1");
    EXPECT_EQ(t.rows[3][1], "    10");
    // Whole euros throughout: no cents in any amount.
    EXPECT_EQ(t.rows[3][2].trimmed(), "100.000 \u20AC");
    EXPECT_EQ(t.rows[3][3].trimmed(), "20.000 \u20AC");
    EXPECT_EQ(t.rows[1][2], " Anschaffungs-");

    // A price with a cent: every amount of the table shows its cents.
    DepreciationEntries cents = linearExample();
    // 10 × 10000,01 = 100000,10; 20 % of that is 20000,02, leaving 80000,08.
    cents.value = "10000,01";
    EvaluateDepreciationFinancing(s, cents);
    const MachineStockGrid c = MachineStockTable(s);
    EXPECT_EQ(c.rows[3][2].trimmed(), "100.000,10 \u20AC");
    EXPECT_EQ(c.rows[3][3].trimmed(), "20.000,02 \u20AC");
    EXPECT_EQ(c.rows[3][4].trimmed(), "80.000,08 \u20AC");
}

TEST_F(Depreciation, ChartStepAndRange)
{
    // The expected steps fit one tenth of the largest value rounded to one significant digit, with
    // 1 as the smallest step.
    EXPECT_DOUBLE_EQ(MachineStockChartStep(20), 2);
    EXPECT_DOUBLE_EQ(MachineStockChartStep(5), 1);
    EXPECT_DOUBLE_EQ(MachineStockChartStep(10), 1);
    EXPECT_DOUBLE_EQ(MachineStockChartStep(250), 20);    // 2.5 rounds to 2
    EXPECT_DOUBLE_EQ(MachineStockChartStep(3500), 400);  // 3.5 rounds to 4

    DepreciationState s;
    EvaluateDepreciationFinancing(s, linearExample());
    TBlatt sheet;
    sheet.resize(600, 400);
    // Recording keeps every drawing operation, so text positions and rectangles can be inspected
    // after drawing.
    sheet.Canvas().SetRecording(true);
    // The third argument is called only when there is nothing to draw, as the empty state at the
    // end shows; an empty callback is enough here.
    DrawMachineStockChart(sheet, s, {});
    EXPECT_DOUBLE_EQ(sheet.y_min, 0);
    // 24 is twelve steps of MachineStockChartStep(20) = 2.
    EXPECT_DOUBLE_EQ(sheet.y_max, 24);
    // The caption stands clear of every bar.
    const ui::CanvasOp* caption = sheet.Canvas().FirstText(QStringLiteral("Maschinenzahl"));
    ASSERT_NE(caption, nullptr);
    // The caption's box is built from its anchor point and its measured width and height; each
    // recorded rectangle (a bar) must not overlap it.
    const QRect box(caption->P1, QSize(sheet.Canvas().TextWidth(caption->Text),
                                       sheet.Canvas().TextHeight(caption->Text)));
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Rectangle))
        EXPECT_FALSE(box.intersects(QRect(op.P1, op.P2).normalized()));

    // Degressive at 15 % with prices rising by 20 %: the stock peaks at 14
    // machines, above the twelve steps of 1; the scale reaches every bar.
    DepreciationEntries e = linearExample();
    e.value = "12345,67";
    e.life = "20";
    e.rate = "15";
    e.priceRise = "20";
    e.degressive = true;
    s = DepreciationState{};
    EvaluateDepreciationFinancing(s, e);
    // Index 0 is skipped because the simulated years run from 1 to Years.
    const int most = *std::max_element(s.N.begin() + 1, s.N.end());
    // Checks the premise of the case: the peak exceeds twelve steps, so a scale fixed at twelve
    // steps would cut bars off.
    ASSERT_GT(most, 12 * MachineStockChartStep(most));
    sheet.Canvas().ClearRecord();
    DrawMachineStockChart(sheet, s, {});
    EXPECT_GT(sheet.y_max, most);
    EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Rectangle))
        EXPECT_GE(QRect(op.P1, op.P2).normalized().top(), sheet.YToPixel(sheet.y_max));

    sheet.Canvas().SetRecording(false);
    bool noChart = false;
    // A default state has no machines, so drawing is refused and the callback is expected to set
    // the flag.
    DrawMachineStockChart(sheet, DepreciationState{}, [&] { noChart = true; });
    EXPECT_TRUE(noChart);
}

TEST_F(Depreciation, ChecksAndTheRateCap)
{
    // Judging by the message checked below, the fields are the highest rate in percent, the
    // allowed multiple of the linear rate, and the words for that multiple. With a 5-year life the
    // doubled linear rate is 40, so the binding cap is min(40, 30) = 30 or min(40, 25) = 25.
    const AfaSettings max30{30, 2, "das Doppelte"};
    const AfaSettings max25{25, 2, "das Doppelte"};
    struct Case {
        const char* what;
        std::function<void(DepreciationEntries&)> change;
        AfaSettings afa;
        int errors;
        AbschrField focus;
    };
    auto degressive = [](const char* rate) {
        return [rate](DepreciationEntries& e) {
            e.degressive = true;
            e.rate = rate;
        };
    };
    // In each case only the focus of the last error is compared, which is the field the user is
    // sent back to.
    const Case cases[] = {
        {"rate 30 cap 40 max 30", degressive("30"), max30, 0, AbschrField::Rate},
        {"rate 30 max 25", degressive("30"), max25, 1, AbschrField::Rate},
        {"rate 150: one fault, one message", degressive("150"), max30, 1, AbschrField::Rate},
        {"rate unreadable", degressive("x"), max30, 1, AbschrField::Rate},
        {"count 0", [](auto& e) { e.count = "0"; }, max30, 1, AbschrField::Count},
        {"value 0.5", [](auto& e) { e.value = "0,5"; }, max30, 1, AbschrField::Value},
        {"value 1", [](auto& e) { e.value = "1"; }, max30, 0, AbschrField::Value},
        {"life 21", [](auto& e) { e.life = "21"; }, max30, 1, AbschrField::Life},
        {"life with blanks", [](auto& e) { e.life = " 5 "; }, max30, 0, AbschrField::Life},
        {"rise 20", [](auto& e) { e.priceRise = "20"; }, max30, 0, AbschrField::PriceRise},
        {"rise 20.5", [](auto& e) { e.priceRise = "20,5"; }, max30, 1, AbschrField::PriceRise},
        {"rise unreadable", [](auto& e) { e.priceRise = "?"; }, max30, 1, AbschrField::PriceRise},
    };
    for (const Case& c : cases) {
        DepreciationEntries e = linearExample();
        c.change(e);
        // The entries are passed by non-const reference; the check rewrites blank fields, as the
        // last block of this test shows.
        const QList<AbschrInputError> errors = CheckDepreciationEntries(e, c.afa);
        ASSERT_EQ(errors.size(), c.errors) << c.what;
        if (!errors.isEmpty()) {
            EXPECT_EQ(errors.last().focus, c.focus) << c.what;
        }
    }
    DepreciationEntries e = linearExample();
    e.degressive = true;
    e.rate = "30";
    const QList<AbschrInputError> errors = CheckDepreciationEntries(e, max25);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].message,
              "Der Abschreibungssatz darf nicht höher als \ndas Doppelte der lineare "
              "Abschreibung (40,00) sein\nund maximal  25,0 % betragen\nBitte korrigieren");
    // A value below 1 is refused with the least value taken.
    e = linearExample();
    e.value = "0,01";
    EXPECT_EQ(CheckDepreciationEntries(e, max30).value(0).message,
              "Der Anschaffungswert ist falsch gewählt:\nEr muss mindestens 1 betragen.\nBitte "
              "korrigieren");
    // Blank rate and price rise become "0".
    e = linearExample();
    e.rate = " ";
    e.priceRise = "";
    // A blank rate and an empty price rise pass the check and are stored back into the entries as
    // "0".
    EXPECT_TRUE(CheckDepreciationEntries(e, max30).isEmpty());
    EXPECT_EQ(e.rate, "0");
    EXPECT_EQ(e.priceRise, "0");
}

TEST_F(Depreciation, DegressiveLifeOfOneYearUsesRateHundred)
{
    DepreciationEntries e = linearExample();
    e.degressive = true;
    e.life = "1";
    e.rate = "30";
    DepreciationState s;
    EvaluateDepreciationFinancing(s, e);
    // A life of one year takes a rate of 100 % even though the degressive rate entered is 30. The
    // whole 100000 is written off in year 1, and that buys 10 new machines while the 10 old ones
    // retire, so year 2 again holds 10.
    EXPECT_DOUBLE_EQ(s.d, 100);
    EXPECT_DOUBLE_EQ(s.R1, 0);
    EXPECT_DOUBLE_EQ(s.D[1], 100000);
    EXPECT_EQ(s.Z[1], 10);
    EXPECT_EQ(s.N[2], 10);
}

// Counts past what the simulation keeps are refused at the count, before
// anything is shown; every count that passes stays whole and positive.
TEST_F(Depreciation, LargeCountsAreRefusedNeverNegative)
{
    // The limits are loose enough that only the count itself can fail.
    const AfaSettings lax{100, 20, QStringLiteral("das Zwanzigfache")};
    for (const char* count : {"1500000000", "2000000000", "1000000001"}) {
        DepreciationEntries e = linearExample();
        e.count = count;
        e.value = "1";
        e.rate = "20";
        e.degressive = true;
        const QList<AbschrInputError> errors = CheckDepreciationEntries(e, lax);
        ASSERT_EQ(errors.size(), 1) << count;
        EXPECT_EQ(errors[0].focus, AbschrField::Count);
        EXPECT_EQ(errors[0].message,
                  QString::fromUtf8("Die Anzahl darf höchstens 1.000.000.000 betragen.\n"
                                    "Bitte korrigieren"));
    }
    // 900000000 passes the count limit. However, 20 % of 900000000 × 10000 funds 180000000
    // machines in year 1, giving 1080000000, so the check refuses it by simulating ahead.
    DepreciationEntries grows = linearExample();
    grows.count = "900000000";
    const QList<AbschrInputError> errors = CheckDepreciationEntries(grows, lax);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].focus, AbschrField::Count);
    EXPECT_TRUE(errors[0].message.startsWith(
        QString::fromUtf8("Im Jahr 1 stiege die Maschinenzahl über 1.000.000.000.")));

    // 4 counts × 3 lives × 2 rises × 2 methods × 2 bases = 96 combinations. Only those the check
    // accepts are simulated, and every year's counts must stay between 0 and the limit.
    for (const char* count : {"1", "1000", "400000000", "1000000000"})
        for (const char* life : {"1", "5", "20"})
            for (const char* rise : {"0", "20"})
                for (bool degressive : {true, false})
                    for (bool replacement : {true, false}) {
                        // The aggregate order is count, value, life, rate, price rise, degressive,
                        // replacement basis.
                        DepreciationEntries e{count, "1", life, "5", rise, degressive, replacement};
                        SCOPED_TRACE(std::string(count) + " " + life + " " + rise);
                        if (!CheckDepreciationEntries(e, lax).isEmpty())
                            continue;
                        DepreciationState s;
                        EXPECT_EQ(EvaluateDepreciationFinancing(s, e), 0);
                        for (int i = 1; i <= DepreciationState::Years; ++i) {
                            EXPECT_GE(s.N[i], 0);
                            EXPECT_LE(s.N[i], kMaxMachineCount);
                            EXPECT_GE(s.Z[i], 0);
                            EXPECT_GE(s.Ab[i], 0);
                        }
                    }
}

TEST_F(Depreciation, ReplacementBasisCountsTodaysPriceRaised)
{
    DepreciationEntries e = linearExample();
    e.priceRise = "10";
    e.replacementBasis = true;
    DepreciationState s;
    EvaluateDepreciationFinancing(s, e);
    // On a replacement basis the price is today's price raised over the 5-year life: 10000 × 1.1^5
    // = 16105,10 in year 1, and one more 10 % in year 2.
    EXPECT_NEAR(s.Pr[1], 10000 * 1.61051, 1e-6);
    EXPECT_NEAR(s.Pr[2], 10000 * 1.61051 * 1.1, 1e-6);
    // The heading row names replacement values instead of purchase values.
    EXPECT_EQ(MachineStockTable(s).rows[2][2], " beschaffungswerte");
}

}  // namespace

// A machine is bought only where the funds cover its price to the cent;
// the rest of the funds is never below 0. 10 machines at 1000,50 over 10
// years bring 1000,50 in year 1, while the price of year 2 is 1000,90.
TEST_F(Depreciation, FundsShortOfThePriceByCentsBuyNothing)
{
    struct Case {
        const char *count, *value, *life, *rise;
        bool degressive, replacement;
    };
    const Case cases[] = {
        {"10", "1000,50", "10", "0,04", false, false},
        {"10", "10000", "5", "5", false, false},
        {"3", "12345,67", "10", "2", true, true},
        {"10", "999,99", "3", "0", false, false},
    };
    for (const Case& c : cases) {
        DepreciationEntries e;
        e.count = c.count;
        e.value = c.value;
        e.life = c.life;
        e.rate = c.degressive ? "10" : "0";
        e.priceRise = c.rise;
        e.degressive = c.degressive;
        e.replacementBasis = c.replacement;
        DepreciationState s;
        ASSERT_EQ(EvaluateDepreciationFinancing(s, e), 0) << c.value;
        for (int i = 1; i <= DepreciationState::Years; ++i) {
            // Amounts are compared as they would be shown, rounded to two decimals, so a
            // cent-level rest decides the case as the table would display it.
            EXPECT_GE(rtl::AsShown(s.LR[i], 2), 0) << c.value << " year " << i;
            // What is left never buys one more machine at the year's price.
            const double price = Power(s.q, i) * s.P;
            EXPECT_LT(rtl::AsShown(s.LR[i], 2), rtl::AsShown(price, 2)) << c.value << " year " << i;
        }
    }
    // The price rise is 0,04 %, so year 1's price is 1000,50 × 1,0004 ≈ 1000,90. The 1000,50 of
    // funds falls short of that, buys nothing and is carried whole as the rest.
    DepreciationEntries e{"10", "1000,50", "10", "0", "0,04", false, false};
    DepreciationState s;
    EvaluateDepreciationFinancing(s, e);
    EXPECT_EQ(s.Z[1], 0);
    EXPECT_DOUBLE_EQ(s.LR[1], 1000.5);
}
