// TALVO rules: one period for all companies, the drawn demand, the demand
// answer, and the report tables' texts.

#include "games/U_Talvo.h"

#include "rtl/Random.h"
#include "rtl/Regional.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace marwendo::talvo;

namespace {

// Each test starts from a reset game with one company in period 1, under German format settings.
// That is why cells read "4.000" and "7,40 €". Tests that need more companies set CompanyCount
// themselves.
class TalvoRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        g.Reset();
        g.CompanyCount = 1;
        g.CurrentPeriod = 1;
    }
    // Computes periods 1 … last as the form does before its tables.
    void computeUpTo(int last)
    {
        // Periods are computed in order because each period starts from the stock the one before
        // it left. For example, period 2's OpeningStock is period 1's EndStock.
        for (int p = 1; p <= last; ++p)
            ComputeMarketPeriod(g, p);
        // Setting CurrentPeriod to the last computed period afterwards makes the tables and
        // feedback read that period.
        g.CurrentPeriod = last;
    }
    MarketGameState g;
};

}  // namespace

// ResetMarketGame clears every decision and result but keeps CurrencySuffix. It leaves RushOrder
// on and RushMark blank for every company and period.
TEST_F(TalvoRules, NewGameDefaults)
{
    g.CurrencySuffix = QStringLiteral(" €");
    g.at(2, 3).OrderQty = 7;
    g.at(2, 3).RushOrder = false;
    g.MarketDemand[4] = 300;
    g.GameHasData = true;
    g.LastPeriod = 6;
    ResetMarketGame(g);
    EXPECT_EQ(g.CompanyCount, 1);
    EXPECT_EQ(g.CurrentPeriod, 0);
    EXPECT_EQ(g.LastPeriod, 1);
    EXPECT_EQ(g.SelectedCompany, 1);
    EXPECT_FALSE(g.GameHasData);
    EXPECT_EQ(g.CurrencySuffix, QStringLiteral(" €"));
    EXPECT_EQ(g.demand(5), 0);
    EXPECT_EQ(g.at(2, 3).OrderQty, 0);
    EXPECT_TRUE(g.at(2, 3).RushOrder);
    EXPECT_EQ(g.at(2, 3).RushMark, u' ');
}

TEST_F(TalvoRules, FirstPeriodWithoutOrders)
{
    g.MarketDemand[0] = 400;
    // With RushOrder off, the computed RushMark is 'N'.
    g.at(1, 1).RushOrder = false;
    // Worked numbers: 500 opening minus 400 sold leaves 100. The mean stock is (500 + 100) / 2 =
    // 300. Goods cost is 400 × 6.0 = 2400, and revenue is 4000. The profit is 4000 − 3100 = 900.
    ComputeMarketPeriod(g);
    const TalvoPeriod& d = g.at(1, 1);
    EXPECT_EQ(d.OpeningStock, 500);
    EXPECT_EQ(d.SalesQty, 400);
    EXPECT_EQ(d.EndStock, 100);
    EXPECT_DOUBLE_EQ(d.MeanStock, 300);
    EXPECT_EQ(d.StockCost, 600);
    EXPECT_DOUBLE_EQ(d.MeanUnitCost, 6.0);
    EXPECT_EQ(d.GoodsCost, 2400);
    EXPECT_EQ(d.SalesRevenue, 4000);
    EXPECT_EQ(d.PeriodCost, 3100);
    EXPECT_EQ(d.PeriodProfit, 900);
    EXPECT_EQ(d.CumProfit, 900);
    EXPECT_EQ(d.OrderFee, 0);
    EXPECT_EQ(d.RushMark, u'N');
    // With no order the tier is that of quantity 0, which is 8, and no order fee is charged.
    EXPECT_EQ(d.PriceTier, 8);
}

// Period 1 sells all 500 boxes, so period 2 starts with the order of
// period 1 alone.
TEST_F(TalvoRules, RushOrdersInPeriodTwo)
{
    // The gap is demand minus onHand. A rush order covers it, but never with fewer than 100 boxes.
    struct Case {
        const char* name;
        int onHand;   // period 1's order, delivered in period 2
        int demand;
        bool rush;
        int rushQty, rushCost, supply, endStock, shortQty;
    };
    // The rush cost is 200 whether the rush is 100 or 280 boxes, and 0 when there is no gap.
    // Without a rush, the gap stays as ShortQty.
    const Case cases[] = {
        {"gap 70 is raised to 100", 380, 450, true, 100, 200, 480, 30, 0},
        {"gap 280", 200, 480, true, 280, 200, 480, 0, 0},
        {"gap of exactly 100", 350, 450, true, 100, 200, 450, 0, 0},
        {"supply covers demand", 450, 450, true, 0, 0, 450, 0, 0},
        {"no rush order: short", 380, 450, false, 0, 0, 380, 0, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.Reset();
        g.CompanyCount = 1;
        // A period-1 demand of 500 sells the whole opening stock, so period 2 opens at 0.
        g.MarketDemand[0] = 500;
        g.MarketDemand[1] = c.demand;
        g.at(1, 1).OrderQty = c.onHand;
        g.at(1, 2).RushOrder = c.rush;
        computeUpTo(2);
        const TalvoPeriod& d = g.at(1, 2);
        EXPECT_EQ(d.OpeningStock, 0);
        EXPECT_EQ(d.DeliveryQty, c.onHand);
        EXPECT_EQ(d.RushQty, c.rushQty);
        EXPECT_EQ(d.RushCost, c.rushCost);
        EXPECT_EQ(d.SupplyQty, c.supply);
        EXPECT_EQ(d.EndStock, c.endStock);
        // For the first case: 380 boxes at tier 7 plus 100 at 10 gives 3660 / 480 = 7.625 per box.
        EXPECT_EQ(d.ShortQty, c.shortQty);
        // Delivered at period 1's tier, rush boxes at 10.
        if (d.SupplyQty > 0)
            EXPECT_DOUBLE_EQ(d.MeanUnitCost,
                             (c.onHand * double(PriceTierOf(c.onHand)) + c.rushQty * 10.0) / c.supply);
    }
}

TEST_F(TalvoRules, PriceTiers)
{
    // Each boundary at 200, 400 and 700 lowers the tier by one. Tier 5 holds up to the largest
    // quantity, 65535.
    const std::pair<int, int> tiers[] = {{0, 8}, {199, 8}, {200, 7}, {399, 7}, {400, 6}, {699, 6}, {700, 5}, {65535, 5}};
    for (const auto& [qty, tier] : tiers)
        EXPECT_EQ(PriceTierOf(qty), tier) << qty;
}

TEST_F(TalvoRules, StockValuedAtTheMovingAverage)
{
    // The stock is valued at the moving average: 100 × 6.0 + 300 × 7.0 = 2700 over 400 boxes,
    // which is 6.75.
    g.MarketDemand[0] = 400;   // 100 left at 6.0
    g.MarketDemand[1] = 250;
    g.at(1, 1).OrderQty = 300; // tier 7
    computeUpTo(2);
    const TalvoPeriod& d = g.at(1, 2);
    EXPECT_DOUBLE_EQ(d.MeanUnitCost, (100 * 6.0 + 300 * 7.0) / 400);
    EXPECT_EQ(d.GoodsCost, 1688);  // 250 × 6.75 = 1687.5, a half euro up
    EXPECT_EQ(d.OrderFee, 0);
    // The order fee falls in the period the order is placed, not in the period of delivery.
    EXPECT_EQ(g.at(1, 1).OrderFee, 50);
}

TEST_F(TalvoRules, RecomputingAPeriodGivesTheSameResultAndFollowsChangedOrders)
{
    g.CompanyCount = 2;
    // Company 1 sells its 500 boxes in period 1 and has nothing in period 2, so 250 are short. Its
    // 215-box order arrives in period 3 against a demand of 250, so 35 are short.
    g.MarketDemand = {500, 250, 250, 300, 0, 0, 0, 0, 0, 0};
    g.at(1, 1).RushOrder = false;
    g.at(1, 2).RushOrder = false;
    g.at(1, 2).OrderQty = 215;
    g.at(1, 3).RushOrder = false;
    g.at(2, 3).OrderQty = 120;
    computeUpTo(4);
    // Shortfall 250 in period 2 and 35 in period 3 become advertising cost.
    EXPECT_EQ(g.at(1, 2).ShortQty, 250);
    // Each short box becomes one unit of advertising cost in the following period.
    EXPECT_EQ(g.at(1, 3).AdvertCost, 250);
    EXPECT_EQ(g.at(1, 3).ShortQty, 35);
    EXPECT_EQ(g.at(1, 4).AdvertCost, 35);

    // This snapshot lets the test show that computing the same periods again changes nothing.
    const MarketGameState once = g;
    computeUpTo(4);
    EXPECT_EQ(g.Companies, once.Companies);

    // An order set back to 0 drops its order cost.
    EXPECT_EQ(g.at(2, 3).OrderFee, 50);
    g.at(2, 3).OrderQty = 0;
    // Only period 3 is recomputed. Its PeriodCost drops by exactly the 50 fee.
    ComputeMarketPeriod(g, 3);
    EXPECT_EQ(g.at(2, 3).OrderFee, 0);
    EXPECT_EQ(g.at(2, 3).PeriodCost, once.at(2, 3).PeriodCost - 50);
}

TEST_F(TalvoRules, LargeOrdersShowTrueValues)
{
    // Orders arrive one period later, so 10 periods see 9 deliveries. The totals go far past 16
    // bits.
    g.MarketDemand.fill(250);
    for (int p = 1; p <= MaxPeriods; ++p)
        g.at(1, p).OrderQty = MaxQuantity;
    computeUpTo(MaxPeriods);
    const TalvoPeriod& last = g.at(1, 10);
    // 500 + 9 deliveries of 65535 less 10 × 250 sold.
    EXPECT_EQ(last.EndStock, 500 + 9 * 65535 - 10 * 250);
    EXPECT_GT(last.StockCost, 65535);
    EXPECT_LT(last.CumProfit, 0);
    // SalesRevenue is the last period's own figure: 250 boxes at 10.
    EXPECT_EQ(last.SalesRevenue, 2500);
}

TEST_F(TalvoRules, DrawnDemandStaysInRangeAndStepsByTwentyToThirtyPercent)
{
    // Across 300 seeds, period 1 lies in [250, 500) and later periods in [250, 500]. Each
    // unclamped step is 20 to 30 percent of the period before, with 0.5 of slack for rounding.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        rtl::SetRandSeed(seed);
        GenerateMarketDemand(g);
        ASSERT_GE(g.demand(1), 250) << seed;
        ASSERT_LT(g.demand(1), 500) << seed;
        for (int p = 2; p <= MaxPeriods; ++p) {
            const int before = g.demand(p - 1), now = g.demand(p);
            ASSERT_GE(now, 250) << seed;
            ASSERT_LE(now, 500) << seed;
            if (now == 250 || now == 500)
                continue;   // clamped
            const double step = std::abs(now - before);
            ASSERT_GE(step, before * 0.2 - 0.5) << seed << " p" << p;
            ASSERT_LE(step, before * 0.3 + 0.5) << seed << " p" << p;
        }
    }
    // The same seed draws the same game.
    rtl::SetRandSeed(42);
    GenerateMarketDemand(g);
    const auto first = g.MarketDemand;
    rtl::SetRandSeed(42);
    GenerateMarketDemand(g);
    EXPECT_EQ(g.MarketDemand, first);
}

TEST_F(TalvoRules, DemandAnswer)
{
    g.CurrentPeriod = 3;
    g.MarketDemand[2] = 321;
    // An answer is trimmed and taken only as a whole number from 0 to 65535. Any other answer
    // leaves the last taken value, here 450.
    const std::pair<const char*, int> answers[] = {
        {"400", 400}, {" 450 ", 450}, {"abc", 450}, {"", 450}, {"-1", 450}, {"65536", 450}, {"65535", 65535}, {"0", 0},
    };
    for (const auto& [answer, expected] : answers) {
        TakeDemandAnswer(g, QString::fromUtf8(answer));
        EXPECT_EQ(g.demand(3), expected) << answer;
    }
    // Only the demand of CurrentPeriod, period 3, is written.
    EXPECT_EQ(g.demand(2), 0);

    // DialogScript supplies the input box's answers. A cancel leaves the demand as it was.
    ui::DialogScript script;
    script.input(QStringLiteral("480"));
    AskMarketDemand(g);
    EXPECT_EQ(g.demand(3), 480);
    EXPECT_EQ(script.last().caption, QStringLiteral("Eingabe der Nachfrage"));
    EXPECT_EQ(script.last().text, QStringLiteral("Zufallszahl übernehmen oder ändern:"));
    // The box offers "0", the demand the last answer left.
    EXPECT_EQ(script.last().inputDefault, QStringLiteral("0"));
    script.cancel();
    AskMarketDemand(g);
    EXPECT_EQ(g.demand(3), 480);

    // What the demand cannot be is refused once, and the box asks again
    // with the text as typed; the demand changes only by a taken answer.
    for (const char* refused :
         {"480400", "60.000", "abc", "3000000000", "-5000", "12345678901234567"}) {
        SCOPED_TRACE(refused);
        script.clearShown();
        // A refused text produces three dialogs: the input, the refusal from DemandAnswerRefusal,
        // and a second input prefilled with the typed text. The second input then takes "45".
        script.input(QString::fromUtf8(refused)).input(QStringLiteral("45"));
        AskMarketDemand(g);
        ASSERT_EQ(script.shown().size(), 3) << script.texts().join(" / ").toStdString();
        EXPECT_EQ(script.shown()[1].text, DemandAnswerRefusal(QString::fromUtf8(refused)));
        EXPECT_FALSE(script.shown()[1].text.isEmpty());
        EXPECT_EQ(script.shown()[2].inputDefault, QString::fromUtf8(refused));
        EXPECT_EQ(g.demand(3), 45);
        script.clearShown();
        script.input(QString::fromUtf8(refused)).cancel();
        AskMarketDemand(g);
        EXPECT_EQ(g.demand(3), 45);
        // Setting the demand back to 480 makes the next case's 45 a real change.
        g.MarketDemand[2] = 480;
    }
}

TEST_F(TalvoRules, InputAndOverviewTables)
{
    g.CompanyCount = 2;
    g.CurrentPeriod = 2;
    g.LastPeriod = 2;
    g.at(1, 2).OrderQty = 300;
    g.at(2, 2).RushOrder = false;
    // The input grid has a header row plus one row per company. The rush flag shows as a
    // right-aligned J or N.
    const marwendo::GameGrid input = ShowOrderInput(g);
    EXPECT_EQ(input.title, QStringLiteral("Bestellmengen für die Periode 2"));
    EXPECT_EQ(input.colCount, 3);
    EXPECT_EQ(input.rowCount, 3);
    EXPECT_EQ(input.firstColWidth, 100);
    EXPECT_EQ(input.rows[0], (QStringList{QString(), "Bestellmengen", "Eilaufträge"}));
    EXPECT_EQ(input.rows[1], (QStringList{"Unternehmen 1", "300", "    J"}));
    EXPECT_EQ(input.rows[2], (QStringList{"Unternehmen 2", "0", "    N"}));

    // The overview has a label column plus one column per period up to LastPeriod. With LastPeriod
    // 1, that gives 2 columns.
    const TwoGameGrids overview = ShowOrderOverview(g);
    EXPECT_EQ(overview.first.title, QStringLiteral("Bestellmengen"));
    EXPECT_EQ(overview.second.title, QStringLiteral("Eilaufträge"));
    EXPECT_EQ(overview.first.colCount, 3);
    EXPECT_EQ(overview.first.rows[0], (QStringList{QString(), "  P 1", "  P 2"}));
    EXPECT_EQ(overview.first.cell(2, 1), QStringLiteral("300"));
    EXPECT_EQ(overview.second.cell(2, 2), QStringLiteral("    N"));
    g.LastPeriod = 1;
    EXPECT_EQ(ShowOrderOverview(g).first.colCount, 2);
}

TEST_F(TalvoRules, FeedbackAndMasterTables)
{
    g.CompanyCount = 2;
    g.CurrencySuffix = QStringLiteral(" €");
    g.MarketDemand[0] = 400;
    g.MarketDemand[1] = 450;
    g.at(2, 1).OrderQty = 300;
    computeUpTo(2);
    g.SelectedCompany = 2;
    const marwendo::GameGrid feedback = ShowMarketFeedback(g);
    EXPECT_EQ(feedback.title, QStringLiteral(" Periode 2: Marktinformationen für Unternehmen 2"));
    EXPECT_EQ(feedback.fixedRows, 2);
    EXPECT_EQ(feedback.rows[0],
              (QStringList{" ", "Angebot", "Nachfrage", "Überhang", "Absatz", "Vormonats-"}));
    EXPECT_EQ(feedback.rows[1], (QStringList{" ", "(Kästen)", "(Kästen)", "(Kästen)", "(Kästen)", "  gewinn"}));
    // 100 left + 300 delivered + the rush minimum 100 for a gap of 50; the
    // previous period's profit 900 less the order cost 50.
    EXPECT_EQ(feedback.rows[2],
              (QStringList{"Unternehmen 2", "   500", "   450", "    50", "   450", "   850 €"}));

    // The grid has 9 columns, and 4 rows: two header rows and one row per company. Cells are
    // addressed as (column, row).
    const marwendo::GameGrid master = ShowMarketMasterTable(g);
    EXPECT_EQ(master.title, QStringLiteral(" Spielleiterübersicht für Periode 2"));
    EXPECT_EQ(master.colCount, 9);
    EXPECT_EQ(master.rowCount, 4);
    EXPECT_EQ(master.rows[0], (QStringList{"U Nr.", "Angebot ", "Nachfrage", "Absatz", "Einst.-", "Gewinn/",
                                           "Gesamt-", "Bestell-", "Eillie-"}));
    EXPECT_EQ(master.rows[1], (QStringList{"", "", "", "", "preis", "Verlust", "gewinn", "menge", "ferung"}));
    EXPECT_EQ(master.cell(0, 3), QStringLiteral("2"));
    EXPECT_EQ(master.cell(1, 3), QStringLiteral("     500"));
    // Company 2's unit cost is (100 × 6.0 + 300 × 7.0 + 100 × 10) / 500 = 3700 / 500 = 7.40.
    EXPECT_EQ(master.cell(4, 3), QStringLiteral("  7,40 €"));
    EXPECT_EQ(master.cell(8, 3), QStringLiteral("   J"));
}

TEST_F(TalvoRules, AccountsAndDevelopmentTables)
{
    g.CompanyCount = 2;
    g.CurrencySuffix = QStringLiteral(" €");
    g.MarketDemand = {400, 300, 0, 0, 0, 0, 0, 0, 0, 0};
    computeUpTo(2);
    g.SelectedCompany = 1;
    // The stock account has a header row plus eleven labelled rows, and one column per period.
    const marwendo::GameGrid stock = ShowStockAccount(g);
    EXPECT_EQ(stock.title,
              QStringLiteral(" Unternehmen 1   LAGERBESTÄNDE (Stück), LAGERKOSTEN ( € ), WARENEINSATZ ( € )"));
    EXPECT_EQ(stock.colCount, 3);
    EXPECT_EQ(stock.rowCount, 12);
    EXPECT_EQ(stock.rows[0], (QStringList{"Periode", "   P 1", "   P 2"}));
    const QStringList labels{"Nachfrage", "Anfangsbestand", "+ Liefermenge", "+ Eillieferung", "= Angebot",
                             "- Absatzmenge", "= Endbestand", "Fehlmenge", "Lagerkosten", "mittl. Einst.preis",
                             "Wareneinsatz"};
    for (int r = 0; r < labels.size(); ++r)
        EXPECT_EQ(stock.cell(0, r + 1), labels[r]);
    EXPECT_EQ(stock.cell(2, 1), QStringLiteral(" 300"));
    // Period 2 opens with 100 boxes against a demand of 300. The rush order fills the 200-box gap.
    EXPECT_EQ(stock.cell(2, 4), QStringLiteral(" 200"));   // 100 left, rush order 200
    // The period-2 unit cost is (100 × 6.0 + 200 × 10) / 300 = 8.67.
    EXPECT_EQ(stock.cell(2, 10), QStringLiteral("8,67"));

    const marwendo::GameGrid profit = ShowProfitAccount(g);
    EXPECT_EQ(profit.title, QStringLiteral(" Unternehmen 1   ERGEBNISRECHNUNG (Gewinn/Verlust) "));
    EXPECT_EQ(profit.firstColWidth, 150);
    EXPECT_EQ(profit.rowCount, 11);
    EXPECT_EQ(profit.cell(0, 10), QStringLiteral("Summe Gew./Verlust"));
    EXPECT_EQ(profit.cell(1, 9), QStringLiteral(" 900"));

    const TwoGameGrids stocks = ShowStocksAndProfits(g);
    EXPECT_EQ(stocks.first.title, QStringLiteral("Entwicklung der durchschnittlichen Lagerbestände (Stück)"));
    EXPECT_EQ(stocks.second.title, QStringLiteral(" Entwicklung der Gewinne ( € )"));
    EXPECT_EQ(stocks.first.rows[0], (QStringList{"Unternehmen Nr.", "   P 1", "   P 2"}));
    EXPECT_EQ(stocks.first.cell(0, 2), QStringLiteral("Unternehmen 2"));
    EXPECT_EQ(stocks.first.cell(1, 1), QStringLiteral(" 300"));
    const TwoGameGrids sales = ShowSalesAndCosts(g);
    EXPECT_EQ(sales.first.title, QStringLiteral("Entwicklung der Umsätze"));
    EXPECT_EQ(sales.second.title, QStringLiteral(" Entwicklung der Kosten ( € )"));
    // Company 1's period-1 revenue is 400 boxes at 10, grouped by thousands.
    EXPECT_EQ(sales.first.cell(1, 1), QStringLiteral("4.000"));
}

TEST_F(TalvoRules, GameFileLayoutAndChecks)
{
    g.CompanyCount = 2;
    g.LastPeriod = 3;
    g.MarketDemand[0] = 400;
    g.MarketDemand[9] = 0x1234;
    g.at(1, 1).OrderQty = 0;
    g.at(2, 3).OrderQty = 300;
    g.at(2, 3).RushOrder = false;
    // The record is 202 bytes. Byte 0 is the company count and byte 1 is LastPeriod. Ten two-byte
    // demands follow, then 60 three-byte (company, period) entries.
    const QByteArray bytes = MarketGameFileBytes(g);
    ASSERT_EQ(bytes.size(), 202);
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("02039001"));
    // Two-byte values are stored low byte first, as the 0x1234 demand of period 10 shows.
    EXPECT_EQ(bytes.mid(20, 2), QByteArray::fromHex("3412"));
    // (c, p) at 22 + ((c - 1) * 10 + (p - 1)) * 3: rush byte, then the order.
    EXPECT_EQ(bytes.mid(22, 3), QByteArray::fromHex("010000"));
    EXPECT_EQ(bytes.mid(22 + 12 * 3, 3), QByteArray::fromHex("002c01"));
    // Companies 3 … 6 are written too, as a new game leaves them.
    EXPECT_EQ(bytes.mid(22 + 50 * 3, 3), QByteArray::fromHex("010000"));
    EXPECT_EQ(bytes.right(3), QByteArray::fromHex("010000"));

    MarketGameState back;
    back.CurrencySuffix = QStringLiteral(" €");
    // A successful load marks the game as having data and keeps the receiver's CurrencySuffix.
    ASSERT_TRUE(MarketGameFromBytes(bytes, back));
    EXPECT_TRUE(back.GameHasData);
    EXPECT_EQ(back.CurrencySuffix, QStringLiteral(" €"));
    EXPECT_EQ(MarketGameFileBytes(back), bytes);
    EXPECT_EQ(back.at(2, 3).OrderQty, 300);
    EXPECT_FALSE(back.at(2, 3).RushOrder);

    // What no save writes is refused: counts out of their limits, a rush
    // byte other than 0 or 1 (also of a company the game does not count),
    // a cut file, random bytes of the file's size.
    struct Bad {
        const char* name;
        QByteArray bytes;
    };
    const auto changed = [&](int offset, char value) {
        QByteArray b = bytes;
        b[offset] = value;
        return b;
    };
    // This is a fixed linear congruential sequence, so the random bytes are the same on every run.
    QByteArray random(MarketGameFileSize, '\0');
    std::uint32_t seed = 12345;
    for (char& b : random) {
        seed = seed * 1103515245u + 12345u;
        b = char(seed >> 16);
    }
    random[0] = 2;  // counts that fit: the rest still gives it away
    random[1] = 3;
    // The refused cases show the accepted ranges: 1 to 6 companies and 1 to 10 periods. Every rush
    // byte must be 0 or 1, even for companies beyond the count.
    const Bad bad[] = {{"short", bytes.left(201)},
                       {"bytes after the record", bytes + "mehr"},
                       {"empty", QByteArray()},
                       {"no company", changed(0, 0)},
                       {"seven companies", changed(0, 7)},
                       {"period 11", changed(1, 11)},
                       {"period 0", changed(1, 0)},
                       {"rush byte 2", changed(22 + 12 * 3, 2)},
                       {"rush byte 255 of company 6", changed(22 + 59 * 3, char(255))},
                       {"random bytes", random}};
    for (const Bad& b : bad) {
        // A refused file leaves the state it was to load into exactly as it was.
        MarketGameState kept = g;
        EXPECT_FALSE(MarketGameFromBytes(b.bytes, kept)) << b.name;
        EXPECT_EQ(MarketGameFileBytes(kept), bytes) << b.name;
        EXPECT_EQ(kept.CompanyCount, 2) << b.name;
    }
}

// An opened game shows every screen with the figures the periods played
// give, not with periods never computed.
TEST_F(TalvoRules, AnOpenedGameIsComputedUpToItsLastPeriod)
{
    g.CompanyCount = 2;
    g.LastPeriod = 3;
    for (int p = 1; p <= MaxPeriods; ++p)
        g.MarketDemand[p - 1] = 300 + 20 * p;
    g.at(1, 1).OrderQty = 300;
    g.at(2, 2).OrderQty = 500;
    g.at(2, 2).RushOrder = false;
    computeUpTo(3);
    MarketGameState opened;
    // Loading sets CurrentPeriod to LastPeriod and recomputes periods 1 to 3. Every computed
    // result then matches the game that was saved.
    ASSERT_TRUE(MarketGameFromBytes(MarketGameFileBytes(g), opened));
    EXPECT_EQ(opened.CurrentPeriod, 3);
    for (int c = 1; c <= 2; ++c)
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(opened.at(c, p), g.at(c, p)) << c << "/" << p;
    // The next period's feedback starts from the last one played.
    g.CurrentPeriod = opened.CurrentPeriod = 4;
    ComputeMarketPeriod(g);
    ComputeMarketPeriod(opened);
    EXPECT_EQ(ShowMarketFeedback(opened).rows, ShowMarketFeedback(g).rows);
    EXPECT_NE(g.at(1, 3).PeriodProfit, 0);
}

// Whatever the loader takes, a save writes back so that it opens again with
// the same data: the extremes of every field the entry allows.
TEST_F(TalvoRules, GameFileOpenedSavedAndOpenedAgainKeepsItsData)
{
    // Demands and orders are lowered by period and by company so that every field differs. A 0 is
    // kept as 0 so the no-entry case stays exact.
    const auto file = [](int companies, int last, int demand, int order, bool rush) {
        MarketGameState s;
        ResetMarketGame(s);
        s.CompanyCount = companies;
        s.LastPeriod = last;
        for (int p = 1; p <= MaxPeriods; ++p)
            s.MarketDemand[p - 1] = demand == 0 ? 0 : demand - p;
        for (int c = 1; c <= companies; ++c)
            for (int p = 1; p <= last; ++p) {
                s.at(c, p).OrderQty = order == 0 ? 0 : order - c * p;
                s.at(c, p).RushOrder = rush;
            }
        return MarketGameFileBytes(s);
    };
    const std::pair<const char*, QByteArray> accepted[] = {
        {"one company, one period", file(1, 1, 400, 300, true)},
        {"six companies, ten periods", file(6, 10, 600, 500, false)},
        {"largest demand and orders", file(3, 10, 65535, 65535, false)},
        {"no demand, no orders", file(2, 4, 0, 0, true)},
    };
    // Each accepted file must load, save to identical bytes, and load again to the same counts,
    // demands and company data.
    for (const auto& [what, bytes] : accepted) {
        MarketGameState first, second;
        ASSERT_TRUE(MarketGameFromBytes(bytes, first)) << what;
        const QByteArray saved = MarketGameFileBytes(first);
        EXPECT_EQ(saved, bytes) << what;
        ASSERT_TRUE(MarketGameFromBytes(saved, second)) << what;
        EXPECT_EQ(second.CompanyCount, first.CompanyCount) << what;
        EXPECT_EQ(second.LastPeriod, first.LastPeriod) << what;
        EXPECT_EQ(second.MarketDemand, first.MarketDemand) << what;
        EXPECT_EQ(second.Companies, first.Companies) << what;
    }
}
