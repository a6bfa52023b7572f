// The three games' result tables against models of their rules kept here in
// exact fractions: every figure a table shows is its true value rounded once,
// a half away from zero, decided on the value the decisions give (the cases
// carry halves that binary arithmetic puts a hair beside the half).

#include "games/U_Doraven.h"
#include "games/U_Talvo.h"
#include "games/U_quantirelo.h"

#include "rtl/Format.h"
#include "rtl/Random.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

using Wide = __int128;

Wide exactGcd(Wide a, Wide b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a == 0 ? 1 : a;
}

// A fraction kept in lowest terms.
struct Exact {
    // The numerator carries the sign. After construction the denominator is always positive and
    // shares no factor with the numerator, so equal values have equal fields.
    Wide n = 0;
    Wide d = 1;
    // Moves any sign onto the numerator, then divides both parts by their greatest common divisor:
    // Exact(6, -4) becomes −6/4 and then −3/2. The defaults make Exact() zero and Exact(k) the
    // whole number k.
    Exact(Wide num = 0, Wide den = 1)
    {
        // isHalf reads the denominator alone, and exactUnits divides by it as a positive
        // magnitude, so a negative denominator must never survive construction.
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const Wide g = exactGcd(num, den);
        n = num / g;
        d = den / g;
    }
};

// Each operator builds its result through the constructor, so every sum, difference, product and
// quotient is reduced again at once and its numbers stay small between steps.
Exact operator+(Exact a, Exact b)
{
    return {a.n * b.d + b.n * a.d, a.d * b.d};
}
Exact operator-(Exact a, Exact b)
{
    return {a.n * b.d - b.n * a.d, a.d * b.d};
}
Exact operator*(Exact a, Exact b)
{
    return {a.n * b.n, a.d * b.d};
}
Exact operator/(Exact a, Exact b)
{
    // A divisor with a negative numerator gives a negative denominator here, and the constructor
    // moves that sign onto the numerator.
    return {a.n * b.d, a.d * b.n};
}

// Whole units of 10^-decimals, a half away from zero.
std::int64_t exactUnits(Exact q, int decimals = 0)
{
    // Scaling the numerator by ten per decimal turns the value into units of 10^-decimals. The
    // fraction is not reduced again, and the division below does not need it to be.
    for (int i = 0; i < decimals; ++i)
        q.n *= 10;
    // The rounding works on the magnitude and puts the sign back afterwards. So −105/2 gives 53
    // and then −53: a half rounds away from zero, not upward.
    const Wide a = q.n < 0 ? -q.n : q.n;
    // This is the floor of a/d + 1/2 in whole numbers. For 2125/2 (1062,5) it is (4250 + 2) / 4 =
    // 1063; for 501/2 (250,5) it is (1002 + 2) / 4 = 251.
    const Wide units = (2 * a + q.d) / (2 * q.d);
    return std::int64_t(q.n < 0 ? -units : units);
}

// The whole number nearest, a half to the even neighbour (the demand split's
// weights, a rule of the game rather than a figure shown).
std::int64_t exactEven(Exact q)
{
    // Integer division truncates toward zero, so a negative value that is not whole comes out one
    // too high, and the next step lowers it to the floor. For −5/2 the quotient −2 becomes −3.
    Wide lower = q.n / q.d;
    if (q.n < 0 && lower * q.d != q.n)
        lower -= 1;
    const Exact rest = q - Exact(lower);
    // The rest lies in [0, 1). Above a half it rounds up; at exactly a half it rounds up only from
    // an odd floor. 3/2 has floor 1, odd, and gives 2; 5/2 has floor 2 and stays 2; −5/2 has floor
    // −3 and gives −2.
    if (2 * rest.n > rest.d || (2 * rest.n == rest.d && lower % 2 != 0))
        lower += 1;
    return std::int64_t(lower);
}

// Every Exact is reduced, so a denominator of 2 means an odd number of halves, a value ending in
// exactly ,5. A whole value such as 4/2 is already 2/1 and does not count.
bool isHalf(Exact q)
{
    return q.d == 2;
}

// A whole figure of a report table: its width, grouped by thousands.
QString whole(const char* pattern, std::int64_t v)
{
    // Every 'd' in the pattern is replaced, so "%4d" becomes "%4.0n". A pattern passed here must
    // therefore carry no other 'd'.
    QString grouped = QString::fromLatin1(pattern);
    grouped.replace(u'd', QStringLiteral(".0n"));
    return rtl::Format(grouped, {v});
}

QString decimal(const char* pattern, std::int64_t units, int decimals)
{
    // The rounding is already decided in whole units; the double only carries units / 10^decimals
    // to rtl::Format. A value such as 2505 / 100 lies a hair from its two-decimal figure, nowhere
    // near a half at the precision shown.
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return rtl::Format(QString::fromLatin1(pattern), {double(units) / scale});
}

class GameTrueFigures : public ::testing::Test {
protected:
    // Expected strings are also made with rtl::Format, so these settings must be in place before
    // any whole or decimal call. The figures in the comments are written with their decimal comma.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

}  // namespace

// --- TALVO ------------------------------------------------------------------

namespace {

struct TalvoTruth {
    // One company in one period. The quantities and amounts are already the whole figures the
    // tables show. The mean stock and unit cost stay exact because the tables round them to
    // different precisions.
    int opening, delivery, rush, rushCost, supply, sales, end, shortQty;
    Exact meanStock, unitCost;
    std::int64_t stockCost, goods, fee, advert, revenue, cost, profit, cum;
};

// Part of the game's rules written out again: the stock valued at its moving
// average, every amount its exact value rounded once.
std::vector<TalvoTruth> talvoModel(const std::vector<int>& orders, const std::vector<bool>& rushes,
                                   const std::vector<int>& demands)
{
    // Unit price of an order by its size: an order of 187 costs 8 each, 250 costs 7, 495 costs 6
    // and 705 costs 5.
    const auto tier = [](int q) { return q < 200 ? 8 : q < 400 ? 7 : q < 700 ? 6 : 5; };
    std::vector<TalvoTruth> out;
    for (std::size_t p = 0; p < demands.size(); ++p) {
        // The previous period's row, null in period 1. It is taken afresh on each pass and used
        // only before push_back, which can move the rows.
        const TalvoTruth* b = p ? &out.back() : nullptr;
        TalvoTruth t{};
        // Period 1 opens with 500 units; each later period opens with the previous period's end
        // stock. The order placed in period p − 1 arrives in period p.
        t.opening = b ? b->end : 500;
        t.delivery = b ? orders[p - 1] : 0;
        const int onHand = t.opening + t.delivery;
        // A rush order is placed only when it was chosen and the stock on hand falls short of
        // demand, and it is never smaller than 100. Company 1 in period 2 holds 85 + 187 = 272
        // against a demand of 341, so it rushes 100 rather than 69, supplies 372, sells 341 and
        // keeps 31.
        const bool rush = rushes[p] && onHand < demands[p];
        t.rush = rush ? std::max(demands[p] - onHand, 100) : 0;
        t.rushCost = rush ? 200 : 0;
        t.supply = onHand + t.rush;
        t.sales = std::min(t.supply, demands[p]);
        t.shortQty = demands[p] - t.sales;
        t.end = t.supply - t.sales;
        // Twice the mean stock is opening + end, always a whole number, so the storage cost is
        // never actually rounded. The exact mean is kept for the stocks table, which does round
        // it.
        t.meanStock = Exact(t.opening + t.end, 2);
        t.stockCost = exactUnits(Exact(2) * t.meanStock);
        // Period 1, and any period with nothing to supply, values units at 6; this also keeps the
        // divisor below from being zero. Otherwise the opening stock at last period's cost, the
        // delivery at its order's tier price and the rush units at 10 each are averaged over the
        // supply.
        if (!b || t.supply == 0)
            t.unitCost = Exact(6);
        else
            t.unitCost = (Exact(t.opening) * b->unitCost + Exact(t.delivery * tier(orders[p - 1])) +
                          Exact(t.rush * 10)) /
                         Exact(t.supply);
        // For company 1 in period 2 the cost is (85 × 6 + 187 × 8 + 100 × 10) / 372 = 3006 / 372.
        // In period 3 nothing arrives and its 31 units keep that cost, so the goods cost is 31 ×
        // 3006 / 372 = 250,5 exactly, rounded here to 251.
        t.goods = exactUnits(Exact(t.sales) * t.unitCost);
        // The order fee falls in the period the order is placed. The advertising cost equals the
        // previous period's unmet demand, and each sale brings in 10. The fixed 100 enters the
        // cost below.
        t.fee = orders[p] > 0 ? 50 : 0;
        t.advert = b ? b->shortQty : 0;
        t.revenue = t.sales * 10;
        t.cost = t.goods + 100 + t.stockCost + t.advert + t.fee + t.rushCost;
        t.profit = t.revenue - t.cost;
        t.cum = (b ? b->cum : 0) + t.profit;
        out.push_back(t);
    }
    return out;
}

}  // namespace

TEST_F(GameTrueFigures, TalvoTablesShowEveryFigureItsTrueValueRoundedOnce)
{
    using namespace marwendo::talvo;
    // Market demand per period. Each company's orders and rush choices are listed per period in
    // the rows below.
    const std::vector<int> demands{415, 341, 487, 300};
    // Company 1 sells 31 boxes valued at 3006 / 372 each in period 3: the
    // goods cost 250,5 exactly, which binary arithmetic puts below the half.
    const std::vector<std::vector<int>> orders{
        {187, 0, 0, 250}, {0, 495, 353, 512}, {450, 120, 705, 0}};
    const std::vector<std::vector<bool>> rushes{
        {true, true, false, true}, {true, false, true, false}, {false, true, true, true}};

    MarketGameState g;
    g.CurrencySuffix = QStringLiteral(" €");
    g.CompanyCount = 3;
    // at() numbers companies and periods from 1, while the demand array is indexed from 0.
    for (int p = 1; p <= 4; ++p) {
        g.MarketDemand[p - 1] = demands[p - 1];
        for (int c = 1; c <= 3; ++c) {
            g.at(c, p).OrderQty = orders[c - 1][p - 1];
            g.at(c, p).RushOrder = rushes[c - 1][p - 1];
        }
    }
    // All four periods are computed before any table is read. The master-table and feedback part
    // of the loop below moves CurrentPeriod to each period and sets it back to 4.
    ComputeMarketPeriods(g, 4);
    g.CurrentPeriod = 4;
    g.LastPeriod = 4;

    // Proves the chosen decisions really produce a goods cost of an exact half, so the rounding
    // rule is exercised rather than passing by chance.
    bool sawHalf = false;
    for (int c = 1; c <= 3; ++c) {
        const auto truth = talvoModel(orders[c - 1], rushes[c - 1], demands);
        // The stock and profit tables are built for the selected company, and the four two-grid
        // tables are read at index c for the same company.
        g.SelectedCompany = c;
        const GameGrid stock = ShowStockAccount(g);
        const GameGrid profit = ShowProfitAccount(g);
        const TwoGameGrids stocks = ShowStocksAndProfits(g);
        const TwoGameGrids sales = ShowSalesAndCosts(g);
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(::testing::Message() << "company " << c << " period " << p);
            const TalvoTruth& t = truth[std::size_t(p - 1)];
            sawHalf = sawHalf || isHalf(Exact(t.sales) * t.unitCost);
            // Eleven expected rows of period p's stock column, each from its exact value rounded
            // once. Only the unit cost is shown with two decimals.
            const QStringList stockColumn{whole("%4d", demands[std::size_t(p - 1)]),
                                          whole("%4d", t.opening),
                                          whole("%4d", t.delivery),
                                          whole("%4d", t.rush),
                                          whole("%4d", t.supply),
                                          whole("%4d", t.sales),
                                          whole("%4d", t.end),
                                          whole("%4d", t.shortQty),
                                          whole("%4d", t.stockCost),
                                          decimal("%4.2n", exactUnits(t.unitCost, 2), 2),
                                          whole("%4d", t.goods)};
            for (int r = 0; r < stockColumn.size(); ++r)
                EXPECT_EQ(stock.cell(p, r + 1), stockColumn[r]) << "stock row " << r + 1;
            const QStringList profitColumn{whole("%4d", t.revenue), whole("%4d", t.goods),
                                           whole("%4d", t.fee),     whole("%4d", t.rushCost),
                                           whole("%4d", t.advert),  whole("%4d", t.stockCost),
                                           whole("%4d", 100),       whole("%4d", t.cost),
                                           whole("%4d", t.profit),  whole("%4d", t.cum)};
            for (int r = 0; r < profitColumn.size(); ++r)
                EXPECT_EQ(profit.cell(p, r + 1), profitColumn[r]) << "profit row " << r + 1;
            // The mean stock in the stocks table is rounded once from the exact mean: company 1 in
            // period 1 holds (500 + 85) / 2 = 292,5 and shows 293.
            EXPECT_EQ(stocks.first.cell(p, c), decimal("%4.0n", exactUnits(t.meanStock), 0));
            EXPECT_EQ(stocks.second.cell(p, c), whole("%4d", t.profit));
            EXPECT_EQ(sales.first.cell(p, c), whole("%4d", t.revenue));
            EXPECT_EQ(sales.second.cell(p, c), whole("%4d", t.cost));

            // The master table and the feedback show CurrentPeriod, so it is moved to p for them
            // and set back to 4 at the end of the pass.
            g.CurrentPeriod = p;
            const GameGrid master = ShowMarketMasterTable(g);
            const QStringList masterRow{
                whole("%8d", t.supply), whole("%8d", demands[std::size_t(p - 1)]),
                whole("%8d", t.sales),  decimal("%8.2m", exactUnits(t.unitCost, 2), 2),
                whole("%8d", t.profit), whole("%8d", t.cum)};
            for (int k = 0; k < masterRow.size(); ++k)
                EXPECT_EQ(master.cell(k + 1, c + 1), masterRow[k]) << "master column " << k + 1;
            const GameGrid feedback = ShowMarketFeedback(g);
            const int demand = demands[std::size_t(p - 1)];
            // Supply minus demand is shown as it stands and can be negative.
            const QStringList told{whole("%6d", t.supply), whole("%6d", demand),
                                   whole("%6d", t.supply - demand), whole("%6d", t.sales)};
            for (int k = 0; k < told.size(); ++k)
                EXPECT_EQ(feedback.cell(k + 1, 2), told[k]) << "feedback column " << k + 1;
            // The fifth feedback figure is the previous period's profit with the currency suffix
            // appended; period 1 shows 0.
            EXPECT_EQ(feedback.cell(5, 2),
                      whole("%6d", p > 1 ? truth[std::size_t(p - 2)].profit : 0) +
                          g.CurrencySuffix);
            g.CurrentPeriod = 4;
        }
    }
    EXPECT_TRUE(sawHalf) << "the case must carry a goods cost of an exact half";
}

// The drawn demand steps by D × a / 100 from the demand before: a step that
// ends in a half rounds away from zero like every other figure.
TEST_F(GameTrueFigures, TalvoDrawnDemandIsItsStepRoundedOnce)
{
    using namespace marwendo::talvo;
    MarketGameState g;
    bool sawHalf = false;
    // Two hundred seeds are tried, and sawHalf proves that at least one step lands on an exact
    // half.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rtl::SetRandSeed(seed);
        GenerateMarketDemand(g);
        // Reseeding replays the same random sequence. The model therefore sees the same numbers
        // only if it draws them in the same order as GenerateMarketDemand: the first demand, then
        // a direction and a change for each period.
        rtl::SetRandSeed(seed);
        int before = 250 + rtl::Random(250);
        ASSERT_EQ(g.demand(1), before) << seed;
        for (int p = 2; p <= MaxPeriods; ++p) {
            // A draw of 0,5 or more makes the demand fall.
            const bool falls = rtl::RandomReal() >= 0.5;
            const int change = 20 + rtl::Random(11);
            // The step is before × change / 100, kept exact. With a demand of 250 and a change of
            // 25 the step is 62,5: a rise gives 312,5 and shows 313, while a fall gives 187,5,
            // rounds to 188 and is lifted to 250.
            const Exact step(before * change, 100);
            const Exact next = falls ? Exact(before) - step : Exact(before) + step;
            sawHalf = sawHalf || isHalf(next);
            const int expected = int(std::clamp<std::int64_t>(exactUnits(next), 250, 500));
            ASSERT_EQ(g.demand(p), expected) << "seed " << seed << " period " << p;
            // The next step starts from the rounded and clamped demand, not from the exact value.
            before = expected;
        }
    }
    EXPECT_TRUE(sawHalf);
}

// --- DORAVEN -----------------------------------------------------------------

namespace {

struct DoravenDecision {
    int price;
    int quantity;
};

struct DoravenTruth {
    // Figures of one company in one period. The integer fields are the whole amounts the tables
    // show; the Exact ones are rounded only where a table shows them.
    std::int64_t demand, start, offer, sold, end, storage, turnover, change, output, variable,
        total;
    std::int64_t gross, tax, net, cum;
    Exact averageStock, unitCost, breakEven, share;
    // A unit cost exists only when something is produced, and a break-even point only when the
    // price is above 100. When unset, their Exact fields stay zero.
    bool unitCostKnown, breakEvenKnown;
};

// The demand split and the period account written out again in exact
// fractions; periods as decided, companies 1 … count.
std::vector<std::vector<DoravenTruth>>
doravenModel(const std::vector<std::vector<DoravenDecision>>& periods,
             const std::vector<int>& codes)
{
    // Both arrays are indexed by period, giving the demand parameter and the total market demand
    // of periods 1 to 4, so the model covers at most four periods.
    const int parameters[] = {140, 126, 120, 140};  // four companies
    const int totals[] = {2000, 3000, 4000, 2000};
    // Every period must list as many companies as the first.
    const std::size_t n = periods.front().size();
    std::vector<std::vector<DoravenTruth>> out;
    for (std::size_t p = 0; p < periods.size(); ++p) {
        std::vector<Exact> weight(n);
        Exact sum;
        for (std::size_t c = 0; c < n; ++c) {
            const int price = periods[p][c].price;
            // A price of 0 leaves the weight at zero, so that company gets no demand. Otherwise
            // the weight is (parameter / price) raised to the period's code, then adjusted by
            // price band and rounded half to even. The bands are tested in order, so 270 and 140
            // are caught before the wider comparisons.
            if (price > 0) {
                Exact w(1);
                for (int i = 0; i < codes[p]; ++i)
                    w = w * Exact(parameters[p], price);
                if (price == 270)
                    w = Exact(exactEven(w / Exact(2)));
                else if (price > 280)
                    w = Exact(exactEven(w / Exact(3)));
                else if (price == 140)
                    w = Exact(exactEven(w * Exact(3, 2)));
                else if (price < 140)
                    w = Exact(exactEven(w * Exact(7, 4)));
                weight[c] = w;
            }
            sum = sum + weight[c];
        }
        std::vector<DoravenTruth> row(n);
        std::int64_t soldTotal = 0;
        for (std::size_t c = 0; c < n; ++c) {
            DoravenTruth& t = row[c];
            const DoravenTruth* b = p ? &out.back()[c] : nullptr;
            const auto [price, quantity] = periods[p][c];
            // Period 1 with code 3: price 104 gives (35/26)^3 × 7/4 ≈ 4,27 → 4; price 66 gives
            // (70/33)^3 × 7/4 ≈ 16,70 → 17; price 140 gives 3/2 → 2 (even); price 80 gives (7/4)^3
            // × 7/4 ≈ 9,38 → 9. The weights sum to 32, so 2000 splits into 250, 1062,5 → 1063, 125
            // and 562,5 → 563.
            t.demand = exactUnits(weight[c] * Exact(totals[p]) / sum);
            // The start stock is last period's end stock, zero in period 1; the offer adds this
            // period's production to it.
            t.start = b ? b->end : 0;
            t.offer = t.start + quantity;
            t.sold = std::min(t.demand, t.offer);
            t.end = t.offer - t.sold;
            // Storage costs 10 per unit of average stock, rounded once. The stock change is valued
            // at 100 per unit and counts in the output.
            t.averageStock = Exact(t.start + t.end, 2);
            t.storage = exactUnits(t.averageStock * Exact(10));
            t.turnover = t.sold * price;
            t.change = (t.end - t.start) * 100;
            t.output = t.turnover + t.change;
            // The variable cost is 100 per unit produced, computed in 64 bits; the fixed cost is
            // 20000.
            t.variable = std::int64_t(quantity) * 100;
            t.total = 20000 + t.variable + t.storage;
            t.unitCostKnown = quantity > 0;
            if (t.unitCostKnown)
                t.unitCost = Exact(t.total, quantity);
            t.breakEvenKnown = price > 100;
            // The break-even quantity covers the fixed cost from the margin over 100: a price of
            // 164 gives 20000 / 64 = 312,5.
            if (t.breakEvenKnown)
                t.breakEven = Exact(20000, price - 100);
            t.gross = t.output - t.total;
            // Below 10000 there is no tax and from 50000 on the rate is half. In between it is 10
            // % per full 10000, so a gross result of 25000 is taxed at 20 %.
            const int percent = t.gross < 10000    ? 0
                                : t.gross >= 50000 ? 50
                                                   : int(t.gross / 10000) * 10;
            t.tax = exactUnits(Exact(t.gross * percent, 100));
            t.net = t.gross - t.tax;
            t.cum = (b ? b->cum : 0) + t.net;
            soldTotal += t.sold;
        }
        // Shares are set only once the whole period's sales are known. In period 2 one company
        // sells 46 of 160, and 4600 / 160 = 115/4 = 28,75 %.
        for (std::size_t c = 0; c < n; ++c)
            row[c].share = Exact(row[c].sold * 100, soldTotal);
        out.push_back(row);
    }
    return out;
}

}  // namespace

TEST_F(GameTrueFigures, DoravenTablesShowEveryFigureItsTrueValueRoundedOnce)
{
    using namespace marwendo::doraven;
    // Period 1 splits 1062,5 and 562,5 boxes; period 2 sells 46, 77 and 37
    // of 160 boxes (28,75 %, 48,125 %, 23,125 %) and breaks even at 312,5
    // boxes for a price of 164; period 3 taxes a gross result with a half.
    const std::vector<std::vector<DoravenDecision>> periods{
        {{104, 1000}, {66, 1000}, {140, 126}, {80, 600}},
        {{400, 0}, {150, 46}, {200, 76}, {164, 0}},
        {{0, 0}, {251, 4001}, {0, 0}, {0, 0}},
        {{120, 10}, {130, 7}, {180, 3}, {300, 5}},
    };
    // Each period's code is the exponent of its demand weights.
    const std::vector<int> codes{3, 3, 2, 5};
    const auto truth = doravenModel(periods, codes);

    PriceGameState g;
    ResetPriceGame(g);
    g.CurrencySuffix = QStringLiteral(" €");
    g.CompanyCount = 4;
    SetMarketParameters(g);
    for (int p = 1; p <= 4; ++p) {
        // Codes and decisions are written per period and per company, both numbered from 1, before
        // all four periods are computed.
        g.ElasticityCode[p - 1] = codes[std::size_t(p - 1)];
        for (int c = 1; c <= 4; ++c) {
            g.at(c, p).OfferPrice = periods[std::size_t(p - 1)][std::size_t(c - 1)].price;
            g.at(c, p).ProductionQty = periods[std::size_t(p - 1)][std::size_t(c - 1)].quantity;
        }
    }
    ComputePriceGamePeriods(g, 4);
    g.CurrentPeriod = 4;

    // These confirm the case still holds the halves its comment names. A change to the decisions
    // that lost them would fail here instead of leaving the rounding unexercised.
    EXPECT_EQ(truth[0][1].demand, 1063);  // 1062,5
    EXPECT_EQ(truth[0][3].demand, 563);   // 562,5
    EXPECT_EQ(truth[1][1].share.d, 4);    // 28,75 %
    EXPECT_TRUE(isHalf(truth[1][3].breakEven));
    EXPECT_TRUE(isHalf(Exact(truth[2][1].gross, 2)));

    // One split table serves every company; its fifth column holds the period total and is checked
    // further down.
    const GameGrid split = ShowDemandSplit(g);
    for (int c = 1; c <= 4; ++c) {
        g.SelectedCompany = c;
        const PriceGameTables results = ShowResultTables(g);
        const PriceGameTables shares = ShowTurnoverShareCost(g);
        const PriceGameTables netAndBreakEven = ShowNetProfitBreakEven(g);
        const PriceGameTables margins = ShowPriceCostMargin(g);
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(::testing::Message() << "company " << c << " period " << p);
            const DoravenTruth& t = truth[std::size_t(p - 1)][std::size_t(c - 1)];
            EXPECT_EQ(split.cell(p, c), whole("%6d", t.demand));
            const QStringList stockColumn{
                whole("%8d", t.start),
                whole("%8d", t.offer - t.start),
                whole("%8d", t.offer),
                whole("%8d", t.sold),
                whole("%8d", t.end),
                decimal("%8.0n", exactUnits(t.averageStock * Exact(100)), 0)};
            for (int r = 0; r < stockColumn.size(); ++r)
                EXPECT_EQ(results.first.cell(p, r + 1), stockColumn[r]) << "stock row " << r + 1;
            const QStringList accountColumn{
                whole("%8d", t.turnover), whole("%8d", t.change), whole("%8d", t.output),
                whole("%8d", t.variable), whole("%8d", 20000),    whole("%8d", t.storage),
                whole("%8d", t.total),    whole("%8d", t.gross),  whole("%8d", t.tax),
                whole("%8d", t.net),      whole("%8d", t.cum)};
            for (int r = 0; r < accountColumn.size(); ++r)
                EXPECT_EQ(results.second.cell(p, r + 1), accountColumn[r])
                    << "account row " << r + 1;
            // Each period takes two rows: the turnover, then the share with one decimal. So 28,75
            // % is 287,5 tenths and shows 28,8.
            EXPECT_EQ(shares.first.cell(2 * p - 1, c + 1), whole("%8d", t.turnover));
            EXPECT_EQ(shares.first.cell(2 * p, c + 1), decimal("%8.1f", exactUnits(t.share, 1), 1));
            EXPECT_EQ(shares.second.cell(p, c), whole("%8d", t.total));
            EXPECT_EQ(netAndBreakEven.first.cell(p, c), whole("%8d", t.net));
            // With a price of 100 or less there is no break-even point, and the cell shows the
            // text instead.
            EXPECT_EQ(netAndBreakEven.second.cell(p, c), t.breakEvenKnown
                                                             ? whole("%8d", exactUnits(t.breakEven))
                                                             : QStringLiteral("nicht vorhanden"));
            // Without production there is no unit cost, and that cell is not checked.
            if (t.unitCostKnown)
                EXPECT_EQ(margins.second.cell(2 * p - 1, c + 1),
                          whole("%8d", exactUnits(t.unitCost)));
            // The margin row shows the price minus the unit variable cost of 100.
            EXPECT_EQ(margins.second.cell(2 * p, c + 1),
                      whole("%8d", periods[std::size_t(p - 1)][std::size_t(c - 1)].price - 100));
        }
    }

    // The market's figures of each period: the master table, what each
    // company is told and the sums of the feedback table.
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(::testing::Message() << "period " << p);
        // The master table and feedback show CurrentPeriod, so it is set for each period. Offer,
        // demand and sales are summed for the total column.
        g.CurrentPeriod = p;
        const GameGrid master = ShowPriceGameMasterTable(g).first;
        std::int64_t offer = 0, demand = 0, sold = 0;
        for (int c = 1; c <= 4; ++c) {
            const DoravenTruth& t = truth[std::size_t(p - 1)][std::size_t(c - 1)];
            offer += t.offer;
            demand += t.demand;
            sold += t.sold;
            const QStringList row{
                whole("%8d", t.offer),
                whole("%8d", t.demand),
                whole("%8d", t.sold),
                whole("%8d", periods[std::size_t(p - 1)][std::size_t(c - 1)].price),
                whole("%8d", t.net),
                whole("%8d", t.cum)};
            for (int k = 0; k < row.size(); ++k)
                EXPECT_EQ(master.cell(k + 1, c), row[k]) << "company " << c << " column " << k + 1;
            g.SelectedCompany = c;
            // The feedback is built for each selected company and holds that company's figures in
            // its column c.
            const GameGrid told = ShowPriceGameFeedback(g);
            const QStringList toldRow{whole("%6d", t.offer), whole("%6d", t.demand),
                                      whole("%6d", t.offer - t.demand), whole("%6d", t.sold)};
            for (int k = 0; k < toldRow.size(); ++k)
                EXPECT_EQ(told.cell(k + 1, c), toldRow[k])
                    << "company " << c << " told column " << k + 1;
        }
        // Built once more after the loop, for the last selected company, to read the column of
        // market sums.
        const GameGrid feedback = ShowPriceGameFeedback(g);
        EXPECT_EQ(split.cell(p, 5), whole("%6d", demand));
        const QStringList sums{whole("%6d", offer), whole("%6d", demand),
                               whole("%6d", offer - demand), whole("%6d", sold)};
        for (int k = 0; k < sums.size(); ++k)
            EXPECT_EQ(feedback.cell(k + 1, 5), sums[k]) << "sum column " << k + 1;
    }
}

// A period entered again shows the results of its new decisions only: the
// same tables as the game opened from its file, never a demand or a unit
// cost of the decisions it replaced.
TEST_F(GameTrueFigures, DoravenPeriodEnteredAgainShowsWhatItsFileShows)
{
    using namespace marwendo::doraven;
    PriceGameState g;
    ResetPriceGame(g);
    g.CompanyCount = 3;
    SetMarketParameters(g);
    // Sets the period, writes the three companies' decisions and confirms them, so entering period
    // 2 twice replaces its first decisions.
    const auto decide = [&g](int period, std::array<DoravenDecision, 3> decisions) {
        g.CurrentPeriod = period;
        for (int c = 1; c <= 3; ++c) {
            g.at(c, period).OfferPrice = decisions[std::size_t(c - 1)].price;
            g.at(c, period).ProductionQty = decisions[std::size_t(c - 1)].quantity;
        }
        ConfirmPriceGamePeriod(g);
    };
    decide(1, {{{120, 900}, {150, 800}, {200, 700}}});
    decide(2, {{{130, 300}, {160, 200}, {210, 100}}});
    // Period 2 again: no prices named, nothing produced.
    decide(2, {{{0, 0}, {0, 0}, {0, 0}}});
    // Recomputed over every played period after the replacement.
    ComputePriceGamePeriods(g, g.PeriodsPlayed);

    PriceGameState opened;
    // The state goes through its file bytes and back, so opened holds only what the file carries.
    ASSERT_TRUE(PriceGameFromBytes(PriceGameFileBytes(g), opened));
    // No price named and nothing produced give a demand and a unit cost of zero, not the figures
    // of the replaced decisions.
    EXPECT_EQ(g.at(1, 2).CompanyDemand, 0);
    EXPECT_EQ(g.at(1, 2).UnitCost, 0);
    // Every company record of both periods must compare equal to the reopened one.
    for (int c = 1; c <= 3; ++c)
        for (int p = 1; p <= 2; ++p)
            EXPECT_EQ(g.at(c, p), opened.at(c, p)) << "company " << c << " period " << p;
}

// --- QUANTIRELO --------------------------------------------------------------

TEST_F(GameTrueFigures, QuantireloTablesShowEveryFigureItsTrueValueRoundedOnce)
{
    using namespace marwendo::quantirelo;
    // Period 2 meets the B players' loss of 165 with a profit of 270: the
    // taxed rest is 52,5.
    const char* choices[] = {"AABB", "BBBB", "ABBB", "AAAB", "ABBB", "BBBB"};
    constexpr int played = 6;
    // Returns one firm's payoff before and after tax, from the number of A players and its own
    // choice. With two A players an A firm gets 165 and keeps 82, while a B firm loses 165 before
    // and after tax.
    const auto payoff = [](int countA, bool a) -> std::pair<int, int> {
        if (a)
            return countA == 4   ? std::pair{-90, -90}
                   : countA == 3 ? std::pair{12, 6}
                   : countA == 2 ? std::pair{165, 82}
                                 : std::pair{420, 210};
        return countA == 3   ? std::pair{-252, -252}
               : countA == 2 ? std::pair{-165, -165}
               : countA == 1 ? std::pair{-20, -20}
                             : std::pair{270, 135};
    };

    OligopolyGameState g;
    g.CurrencySuffix = QStringLiteral(" €");
    for (int p = 1; p <= played; ++p)
        for (int f = 1; f <= Firms; ++f)
            g.at(f, p).PlaysA = choices[p - 1][f - 1] == 'A';
    ComputeOligopolyPeriods(g, played);
    g.LastPeriod = played;

    std::array<std::int64_t, Firms> cum{}, cumBefore{};
    bool sawHalf = false;
    const OligopolyTotalResult total = ShowOligopolyTotalResult(g);
    for (int p = 1; p <= played; ++p) {
        SCOPED_TRACE(::testing::Message() << "period " << p);
        g.CurrentPeriod = p;
        const GameGrid table = ShowOligopolyPeriodResult(g);
        int countA = 0;
        for (int f = 0; f < Firms; ++f)
            countA += choices[p - 1][f] == 'A';
        // Periods 5, 8 and 10 multiply the payoffs by 3, 5 and 10. With six periods played, only
        // period 5 applies.
        const int times = p == 5 ? 3 : p == 8 ? 5 : p == 10 ? 10 : 1;
        // When at most two firms play A, each A firm pays that period's fine: 100 in period 3 and
        // 300 in period 5. Periods without a fine charge nothing.
        const int fine = countA <= 2 ? (p == 3    ? 100
                                        : p == 5  ? 300
                                        : p == 8  ? 500
                                        : p == 10 ? 1000
                                                  : 0)
                                     : 0;
        std::int64_t benefit = 0;
        for (int f = 1; f <= Firms; ++f) {
            const bool a = choices[p - 1][f - 1] == 'A';
            const auto [before, after] = payoff(countA, a);
            const std::int64_t b = std::int64_t(before) * times;
            const std::int64_t prev = cum[std::size_t(f - 1)];
            std::int64_t afterTax = std::int64_t(after) * times;
            // A loss carried from earlier periods is set against a positive result. If the result
            // does not cover the loss, it stays untaxed; if it does, half of what remains is kept,
            // rounded once. Firms 3 and 4 enter period 2 at −165 and earn 270, keeping (270 − 165)
            // / 2 = 52,5 → 53.
            if (p > 1 && prev < 0 && b > 0) {
                if (b < -prev) {
                    afterTax = b;
                } else {
                    sawHalf = sawHalf || isHalf(Exact(prev + b, 2));
                    afterTax = exactUnits(Exact(prev + b, 2));
                }
            }
            const std::int64_t penalty = a ? fine : 0;
            // When the loss is used up inside the taxed rest, the cumulative result becomes that
            // rest alone; otherwise the after-tax result is added to it. The fine comes off in
            // both cases.
            const bool absorbed = p > 1 && prev < 0 && b > 0 && b >= -prev;
            cum[std::size_t(f - 1)] = (absorbed ? afterTax : prev + afterTax) - penalty;
            // Each firm's before-tax payoffs are summed, and the benefit row shows the total of
            // all firms' sums, negated.
            cumBefore[std::size_t(f - 1)] += b;
            benefit -= cumBefore[std::size_t(f - 1)];
            // The carried loss is shown only when an earlier period left one; otherwise that cell
            // is empty.
            const QStringList row{whole("%4d", f),
                                  QString(a ? QStringLiteral("   A") : QStringLiteral("   B")),
                                  p > 1 && prev < 0 ? whole("%4d", prev) : QString(),
                                  whole("%6d", b),
                                  whole("%6d", afterTax),
                                  whole("%6d", penalty),
                                  whole("%9d", afterTax - penalty),
                                  whole("%9d", cum[std::size_t(f - 1)])};
            for (int k = 0; k < row.size(); ++k)
                EXPECT_EQ(table.cell(k, f + 2), row[k]) << "firm " << f << " column " << k;
            // The total table holds each firm's cumulative result in row f + Firms, one column per
            // period.
            EXPECT_EQ(total.grid.cell(f + Firms, p), whole("%8d", cum[std::size_t(f - 1)]));
        }
        EXPECT_EQ(total.grid.cell(9, p), whole("%12d", benefit));
    }
    EXPECT_TRUE(sawHalf) << "the case must carry a taxed rest of an exact half";
}
