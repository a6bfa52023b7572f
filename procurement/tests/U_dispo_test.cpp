// The inventory-planning games: the batch optimum, both games' bookings,
// tables and summaries, the seeded draws of the second game.
#include "procurement/U_dispo.h"

#include "rtl/Format.h"
#include "rtl/Random.h"
#include "rtl/Regional.h"
#include "testsupport/CleanState.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Fixture that runs CleanState's setup first and then sets German number formats for the expected
// messages and cells.
class DispoUnit : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        rtl::SetFormatSettings(rtl::GermanSettings());
    }

    // Puts the demands at indices 1 to n and leaves index 0 at zero, because periods count from 1;
    // {10, 20} gives d[1] = 10 and d[2] = 20.
    static DispoInts demands(std::initializer_list<int> values)
    {
        DispoInts d{};
        int i = 1;
        for (int v : values)
            d[i++] = v;
        return d;
    }

    // Dispo 1 started on these demands with K and h.
    static DispoState dispo1(std::initializer_list<int> values, double k, double h,
                             QStringList* list = nullptr)
    {
        DispoState s;
        s.PeriodCount = int(values.size());
        s.OrderFixCost = k;
        s.DispoHoldingCost = h;
        s.Demand = demands(values);
        // The demand list in the form the game takes it: a caption, then each demand right-aligned
        // in 4 characters, such as "  10".
        QStringList own = {QStringLiteral("Bedarfsmenge")};
        for (int v : values)
            own << QStringLiteral("%1").arg(v, 4);
        // A caller's list can be passed in, so a test can see the changes StartDispo1 makes to its
        // text.
        StartDispo1(s, list ? *list : own);
        return s;
    }

    // Dispo 2 with m past demands of 300 each, n plan periods, K, v, h.
    static DispoState dispo2(int m, int n, double k = 100, double v = 1, double h = 1)
    {
        DispoState s;
        s.PastPeriodCount = m;
        s.PlanPeriodCount = n;
        s.Dispo2FixCost = k;
        s.ShortageCost = v;
        s.DispoHoldingCost = h;
        QStringList past = {QStringLiteral("Bedarfsmenge")};
        // Each past demand is given as the text " 300".
        for (int i = 1; i <= m; ++i)
            past << QStringLiteral(" 300");
        BeschTable grid;
        // The start must succeed; the returned grid is not used.
        EXPECT_TRUE(StartDispo2(s, past, grid));
        return s;
    }
};

TEST_F(DispoUnit, OptimalBatches)
{
    // Each case gives the demand per period, K and h, the expected total cost, and the expected
    // order per period.
    const struct {
        std::vector<int> demand;
        double k, h;
        double total;
        std::vector<double> orders;
    } cases[] = {
        {{5}, 100, 1, 100, {5}},
        {{10, 10, 10}, 100, 1, 130, {30, 0, 0}},
        {{20, 20}, 10, 1, 20, {20, 20}},
        {{10, 10}, 10, 1, 20, {20, 0}},          // equal cost: the earlier start stays
        {{10, 0, 10}, 100, 1, 120, {20, 0, 0}},  // no batch in a period without demand
        {{50, 0, 60, 10}, 30, 1, 70, {50, 0, 70, 0}},
    };
    for (const auto& c : cases) {
        DispoInts d{};
        for (size_t i = 0; i < c.demand.size(); ++i)
            d[i + 1] = c.demand[i];
        // With demands 10, 10, 10, K 100 and h 1, one order of 30 costs 100 + 10·1 + 10·2 = 130,
        // while three orders would cost 300. With 50, 0, 60, 10 and K 30, ordering 50 and then 70
        // costs 30 + 30 + 10 = 70.
        const DispoBatches b = ComputeOptimalBatches(d, int(c.demand.size()), c.k, c.h);
        EXPECT_DOUBLE_EQ(b.Total, c.total) << c.demand.size() << " " << c.k;
        int count = 0;
        for (size_t i = 0; i < c.orders.size(); ++i) {
            EXPECT_DOUBLE_EQ(b.OptimalOrder[i + 1], c.orders[i]) << i + 1;
            count += c.orders[i] > 0;
        }
        // The order count must equal the number of periods with a positive order.
        EXPECT_EQ(b.OrderCount, count);
    }
}

TEST_F(DispoUnit, InputChecksStopAtTheFirstBadField)
{
    const struct {
        std::array<QString, 8> text;
        const char* message;
        int field;
    } cases[] = {
        {{"", "13", "100", "1"},
         "Die Zahl der Planungsperioden muß eine Zahl\nzwischen 1 und 12 sein\nBitte kontrollieren",
         1},
        {{"", "0,9", "100", "1"},
         "Die Zahl der Planungsperioden muß eine Zahl\nzwischen 1 und 12 sein\nBitte kontrollieren",
         1},
        {{"", "3", "x", "1"}, "Eingabefehler bei den fixen Kosten", 2},
        {{"", "3", "100", "0", "20", "y"}, "Eingabefehler beim Einstandspreis", 5},
        {{"", "3", "100", "0", "z", "5"}, "Eingabefehler beim Lagerkostensatz", 4},
        // No cost, price or rate below 0, never as its absolute value.
        {{"", "3", "-1", "1"}, "Eingabefehler bei den fixen Kosten", 2},
        {{"", "3", "100", "-1"}, "Eingabefehler bei den Lagerkosten", 3},
        {{"", "3", "100", "0", "20", "-1"}, "Eingabefehler beim Einstandspreis", 5},
        {{"", "3", "100", "0", "-1", "5"}, "Eingabefehler beim Lagerkostensatz", 4},
    };
    // Each case starts from a fresh state. The reader stops at the first bad field and returns its
    // index: 1 for periods, 2 for fixed cost, 3 for holding cost, 4 for rate, 5 for price.
    for (const auto& c : cases) {
        DispoState s;
        const DispoCheck r = ReadDispo1Input(s, c.text);
        // "0,9" is taken as 0 periods, which is below 1, so it is refused like 13.
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        EXPECT_EQ(r.field, c.field);
    }
    DispoState s;
    // "3,7" counts as 3 periods. Holding cost 0 with rate 20 and price 5 gives 20 % of 5, which is
    // 1.
    ASSERT_TRUE(ReadDispo1Input(s, {"", "3,7", "100", "0", "20", "5"}).ok);
    EXPECT_EQ(s.PeriodCount, 3);
    EXPECT_DOUBLE_EQ(s.DispoHoldingCost, 1);

    const struct {
        std::array<QString, 8> text;
        const char* message;
        int field;
    } cases2[] = {
        {{"a"},
         "Die Zahl der Vergangenheitswerte muß eine Zahl\nzwischen 1 und 12 sein\nBitte "
         "kontrollieren",
         0},
        {{"3", "13", "1", "1", "", "", "1"},
         "Die Zahl der Planungsperioden muß eine Zahl\nzwischen 1 und 12 sein\nBitte "
         "kontrollieren",
         1},
        {{"13", "3", "1", "1", "", "", "1"},
         "Die Zahl der Vergangenheitswerte muß eine Zahl\nzwischen 1 und 12 sein\nBitte "
         "kontrollieren",
         0},
        {{"3", "5", "1", "-1", "", "", "1"},
         "Die Lagerkosten sind falsch gewählt !\n Bitte korrigieren !",
         3},
        {{"3", "5", "1", "1", "", "", "?"},
         "Eingabefehler bei den Kosten für Fehlmengen!\nBitte kontrollieren",
         6},
        {{"3", "5", "-1", "1", "", "", "1"},
         "Eingabefehler bei den fixen Kosten\nBitte kontrollieren",
         2},
        {{"3", "5", "1", "1", "", "", "-1"},
         "Eingabefehler bei den Kosten für Fehlmengen!\nBitte kontrollieren",
         6},
        {{"3", "5", "1", "0", "-1", "20", "1"},
         "Eingabefehler beim Lagerkostensatz!\nBitte kontrollieren",
         4},
        {{"3", "5", "1", "0", "20", "-1", "1"},
         "Eingabefehler bei dem Einstandspreis!\nBitte kontrollieren",
         5},
    };
    // The second game's fields are 0 for past count, 1 for plan count, 2 for fixed cost, 3 for
    // holding cost, 4 for rate, 5 for price and 6 for shortage cost. The reader reports the first
    // failing field in its own order, so 13 past values is caught at field 0.
    for (const auto& c : cases2) {
        const DispoCheck r = ReadDispo2Input(s, c.text);
        EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        EXPECT_EQ(r.field, c.field);
    }
    // Halves round to even: 12,5 counts as 12.
    ASSERT_TRUE(ReadDispo2Input(s, {"2,5", "12,5", "100", "1", "", "", "2"}).ok);
    // "2,5" also rounds to the even 2.
    EXPECT_EQ(s.PastPeriodCount, 2);
    EXPECT_EQ(s.PlanPeriodCount, 12);
    EXPECT_EQ(s.Dispo2FixCost, 100);
    EXPECT_EQ(s.ShortageCost, 2);
}

TEST_F(DispoUnit, Dispo1PlayerAgainstTheOptimum)
{
    // One order of 30 in period 1 covers all three demands, as the optimum does.
    DispoState s = dispo1({10, 10, 10}, 100, 1);
    // Orders of 30, 0, 0: the optimum itself.
    s.UserOrder[1] = 30;
    const QList<DispoCell> cells = BookDispo1Order(s, 1);
    // The first returned cell is the stock left after period 1, 30 − 10 = 20; the next cell is
    // blank.
    EXPECT_EQ(cells.value(0).text, "       20");
    EXPECT_EQ(cells.value(1).text, " ");
    EXPECT_EQ(s.RemainingNeed[2], -10);
    BookDispo1Order(s, 2);
    BookDispo1Order(s, 3);
    const BeschTable t = ShowDispo1Solution(s);
    // Row 2 is period 1. In row 4, period 3, the last cell is 0 because the 30 ordered are used up
    // by then.
    EXPECT_EQ(t.rows[2], QStringList({"   1", "       10", "       30", "       20", "       30",
                                      "       20"}));
    EXPECT_EQ(t.rows[4][5], "        0");
    const DispoSummary sum = ShowDispo1CostSummary(s);
    // 130 is one fixed cost of 100 plus 20 + 10 holding, which equals the optimum.
    EXPECT_EQ(s.UserTotal, 130);
    EXPECT_EQ(
        sum.printList.mid(0, 6),
        QStringList({"Optimale Bestellmenge", "@", "Fixe Kosten je Bestellung ", "       100,00 €",
                     "Lagerkosten je Stück und Periode ", "         1,00 €"}));
    EXPECT_EQ(sum.printList.last(), "       130,00 €");

    // Exactly each period's demand: no holding cost, n × K.
    s = dispo1({10, 10, 10}, 100, 1);
    // Ordering each period's 10 costs 3 × 100 = 300 with no holding.
    for (int k = 1; k <= 3; ++k) {
        s.UserOrder[k] = 10;
        BookDispo1Order(s, k);
    }
    ShowDispo1Solution(s);
    EXPECT_EQ(s.UserHolding, 0);
    EXPECT_EQ(s.UserTotal, 300);
}

// Price 3,35 and holding rate 1,5 %: one holding cost of 0,05025 €, the
// figure the costs are worked from, wherever it is shown.
TEST_F(DispoUnit, HoldingCostFromPriceAndRateReadsAsWorked)
{
    DispoState s;
    // Holding cost 0 makes it 3,35 × 1,5 % = 0,05025, and the exact comparison shows it is worked
    // without binary drift.
    ASSERT_TRUE(ReadDispo1Input(s, {"", "3", "100", "0", "1,5", "3,35"}).ok);
    EXPECT_EQ(s.DispoHoldingCost, 0.05025);
    // A holding cost is shown with as many decimals as it needs; 1 still shows as 1,00 €.
    EXPECT_EQ(DispoHoldingCostText(s.DispoHoldingCost, 12).trimmed(), "0,05025 €");
    EXPECT_EQ(ShowDispo1CostSummary(s, false).lines.value(1).value.trimmed(), "0,05025 €");
    EXPECT_EQ(DispoHoldingCostText(1, 12).trimmed(), "1,00 €");
}

TEST_F(DispoUnit, Dispo1FirstDemandZeroBecomesOne)
{
    QStringList list = {QStringLiteral("Bedarfsmenge"), QStringLiteral("   0"),
                        QStringLiteral("  10")};
    const DispoState s = dispo1({0, 10}, 100, 1, &list);
    // A first demand of 0 is raised to 1 in the state and in the list text. The total becomes 11,
    // and the optimum orders all 11 in period 1.
    EXPECT_EQ(s.Demand[1], 1);
    EXPECT_EQ(list[1], "   1");
    EXPECT_EQ(s.TotalDemand, 11);
    EXPECT_EQ(s.Optimum.OptimalOrder[1], 11);
}

TEST_F(DispoUnit, Dispo2SeededDrawsStayInTheirRanges)
{
    // For each seed, the first three drawn demands lie within 300 ± 30 %, and the last two lie in
    // the wider range 80 to 599.
    for (std::uint64_t seed : {1u, 7u, 12345u}) {
        rtl::SetRandSeed(seed);
        const DispoState s = dispo2(3, 5);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_GE(s.ActualDemand[j], 210) << seed;
            EXPECT_LE(s.ActualDemand[j], 390) << seed;
        }
        for (int j = 4; j <= 5; ++j) {
            EXPECT_GE(s.ActualDemand[j], 80) << seed;
            EXPECT_LE(s.ActualDemand[j], 599) << seed;
        }
        // A computer order deviates by -20 % to +19 % from its batch; no
        // batch, no order.
        for (int i = 1; i <= 5; ++i) {
            // The minus 1 allows for int truncating 0,8 × batch.
            EXPECT_GE(s.ComputerOrder[i], int(s.ComputerBatch[i] * 0.8) - 1);
            EXPECT_LE(s.ComputerOrder[i], s.ComputerBatch[i] * 1.19);
            if (s.ComputerBatch[i] == 0)
                EXPECT_EQ(s.ComputerOrder[i], 0);
        }
    }
    // The same seed plays the same game.
    rtl::SetRandSeed(99);
    const DispoState a = dispo2(3, 5);
    // Reseeding with the same value must repeat every draw.
    rtl::SetRandSeed(99);
    const DispoState b = dispo2(3, 5);
    EXPECT_EQ(a.ActualDemand, b.ActualDemand);
    EXPECT_EQ(a.ComputerOrder, b.ComputerOrder);
}

TEST_F(DispoUnit, Dispo2GridsAndShortages)
{
    rtl::SetRandSeed(3);
    DispoState s;
    s.PastPeriodCount = 5;
    s.PlanPeriodCount = 2;
    s.Dispo2FixCost = 100;
    s.ShortageCost = 1;
    s.DispoHoldingCost = 1;
    BeschTable grid;
    // A blank past value makes the start fail.
    EXPECT_FALSE(StartDispo2(s, {"Bedarfsmenge", "100", " "}, grid));
    ASSERT_TRUE(StartDispo2(s, {"Bedarfsmenge", "100", "200", "300", "400", "500"}, grid));
    // Five past demands of 100 to 500 fill the grid's rows; the last row shows their mean, 300.
    EXPECT_EQ(grid.rowCount, 8);
    EXPECT_EQ(grid.rows[7][0], " Mittel:");
    EXPECT_EQ(grid.rows[7][1], "     300");
    EXPECT_GE(s.ActualDemand[1], 70);
    EXPECT_LE(s.ActualDemand[1], 130);

    // No orders: the shortage carries into the next period.
    UpdateDispo2Period(s, 1, 0);
    const QList<DispoCell> cells = UpdateDispo2Period(s, 2, 0);
    // With no orders, the shortages add up: period 2's shortage includes period 1's.
    EXPECT_EQ(s.UserShortage[1], s.ActualDemand[1]);
    EXPECT_EQ(s.UserShortage[2], s.ActualDemand[1] + s.ActualDemand[2]);
    // Cell 3 is the shortage formatted as %7.0f.
    EXPECT_EQ(cells.value(3).text, rtl::Format(QStringLiteral("%7.0f"), {s.UserShortage[2]}));
    EXPECT_EQ(s.UserOrderCount, 0);
    // Finishing and the comparison still give 8 rows when the player ordered nothing.
    EXPECT_EQ(FinishDispo2(s).rowCount, 8);
    EXPECT_EQ(ShowDispo2Comparison(s).rowCount, 8);
    // The next order first covers the carried shortage.
    UpdateDispo2Period(s, 2, 1000);
    // An order of 1000 in period 2 leaves 1000 minus both periods' demands in stock.
    EXPECT_EQ(s.UserStock[2], 1000 - s.ActualDemand[2] - s.ActualDemand[1]);
}

TEST_F(DispoUnit, Dispo2ComputerShortageIsLostAndTheVerdict)
{
    DispoState s;
    s.PastPeriodCount = 2;
    s.PlanPeriodCount = 2;
    s.Dispo2FixCost = 100;
    s.ShortageCost = 1;
    s.DispoHoldingCost = 1;
    rtl::SetRandSeed(5);
    BeschTable grid;
    ASSERT_TRUE(StartDispo2(s, {"Bedarfsmenge", "300", "300"}, grid));
    // A computer order below the demand: its shortage does not carry.
    s.ActualDemand = s.ActualDemandCopy = {0, 300, 300};
    // The computer's plan is set by hand: ordering 250 against 300 leaves it 50 short in period 1,
    // and it starts period 2 with no shortage.
    s.ComputerOrder = {0, 250, 300};
    s.ComputerStock = {0, 0, 0};
    s.ComputerShortage = {0, 50, 0};
    s.ComputerOrderCount = 2;
    // The player copies the computer: equal cost is no win.
    UpdateDispo2Period(s, 1, 250);
    // The player's 350 covers period 2's 300 plus the 50 carried from period 1.
    UpdateDispo2Period(s, 2, 350);
    EXPECT_EQ(s.UserShortage[2], 0);
    FinishDispo2(s);
    // With equal totals, the verdict does not count as a win.
    s.UserTotal = s.ComputerTotal;
    DispoSummary v = ShowDispo2Verdict(s);
    EXPECT_EQ(v.lines[3].text,
              "Ihre Lösung ist leider nicht so kostengünstig wie die Computerlösung !");
    // The ex-post optimum (two batches, 200) costs more than both: the note.
    s.UserTotal = s.ComputerTotal = 150;
    // With both totals at 150, below the ex-post optimum's 200, the verdict ends with the note,
    // and the print list ends with the "@" marker.
    v = ShowDispo2Verdict(s);
    EXPECT_EQ(v.lines.last().text, "DER COMPUTER- BZW. BENUTZERLÖSUNG.  ");
    EXPECT_EQ(v.printList.last(), "@");
    EXPECT_EQ(v.printList[v.printList.size() - 2],
              " KOSTEN IM VORLIEGENDEN FALL HÖHER ALS DIE DER COMPUTER- BZW. BENUTZERLÖSUNG.  ");
    s.UserTotal = 1000;
    // With both at 1000, above the optimum, the verdict ends by pointing to the optimum overview.
    s.ComputerTotal = 1000;
    v = ShowDispo2Verdict(s);
    EXPECT_EQ(v.lines.last().text, "ermittelte OPTIMALE LÖSUNG in der Übersicht !");
    // 999 against the computer's 1000 is a win.
    s.UserTotal = 999;
    v = ShowDispo2Verdict(s);
    EXPECT_EQ(v.lines[3].text, "Herzlichen Glückwunsch !!!");
}

}  // namespace
