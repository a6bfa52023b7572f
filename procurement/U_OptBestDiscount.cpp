// The discount models 7 to 12: per price level the best quantity at that
// price and the cost of ordering exactly the level's minimum quantity,
// turned into alternatives, ranked by total cost. Model 12 adds an outside
// store to the shortages and solves its alternatives on its own.
#include "procurement/U_OptBest.h"

#include "rtl/RankSort.h"

#include <cmath>
#include <span>

namespace {

// Maps level 2 and 1 to their discount prices and any other level, in practice 0, to the base
// price, so the level loops below can run from 2 down to 0 with one call.
double DiscountLevelPrice(const OptBestState& s, int level)
{
    return level == 2 ? s.DiscountPrice2 : level == 1 ? s.DiscountPrice1 : s.BasePrice;
}

// The base level has no minimum quantity, so any level other than 1 or 2 gives 0.
double DiscountMinQty(const OptBestState& s, int level)
{
    return level == 2 ? s.DiscountQty2 : level == 1 ? s.DiscountQty1 : 0;
}

// The level a quantity reaches: 2 from m2 on, 1 from m1 on, else the base.
int DiscountLevelOf(const OptBestState& s, double q)
{
    // The higher threshold is tested first. With m1 = 100 and m2 = 500, a quantity of 600 reaches
    // level 2, 300 reaches level 1 and 50 stays at the base level.
    if (q >= s.DiscountQty2)
        return 2;
    if (q >= s.DiscountQty1)
        return 1;
    return 0;
}

// DiscountLevelOf returns only 0, 1 or 2, so exactly one of the three flags is true after each
// call.
void DiscountSetLevelFlags(OptBestState& s, double q)
{
    const int level = DiscountLevelOf(s, q);
    s.OptInLevel0 = level == 0;
    s.OptInLevel1 = level == 1;
    s.OptInLevel2 = level == 2;
}

double DiscountPurchaseOf(const OptBestState& s, double q)
{
    // The yearly purchase cost is the demand times the price of the level the quantity reaches.
    // For example, demand 1000 at a level-1 price of 9 gives 9000. A negative quantity gives 0.
    return q < 0 ? 0 : s.OptDemand * DiscountLevelPrice(s, DiscountLevelOf(s, q));
}

// Indexed by record number minus one. Records 1 to 6 are the optimum and minimum of level 2, the
// optimum and minimum of level 1, the base optimum, and the capacity quantity.
const char* const kDiscountLabels[6] = {
    "Bestellmenge = Optimum der 2. Rabattstufe",      "Bestellmenge = Mindestmenge der 2. Rabattstufe",
    "Bestellmenge = Optimum der 1. Rabattstufe",      "Bestellmenge = Mindestmenge der 1. Rabattstufe",
    "Optimum der Grundstufe",                         "Bestellmenge = Lagerkapazität",
};
// Replaces record 5's label in the capacity lists of steps K and S.
const char* const kDiscountLabelBaseCap = "Bestellmenge = Optimum der Grundstufe";

// record must lie in 1 … 6. The text is read as UTF-8 because the labels hold umlauts.
QString DiscountLabel(int record) { return QString::fromUtf8(kDiscountLabels[record - 1]); }

// The price level of records 1 … 5: optimum and minimum quantity of
// level 2, of level 1, and the base level's optimum.
int DiscountRecordLevel(int record) { return record <= 2 ? 2 : record <= 4 ? 1 : 0; }

// Fills the shortage fields and parts of a record from quantity, stock,
// ratio and shortage; the holding and shortage parts on average stock and
// shortage over the cycle.
void DiscountShortageParts(const OptBestState& s, AlternativeRecord& r)
{
    // Records with quantity 0 keep their parts at the defaults, which also avoids dividing by
    // zero.
    if (r.Qty > 0) {
        // The number of orders per year, demand / quantity, times the fixed cost per order.
        r.OrderingCost = s.OptDemand / r.Qty * s.OptFixCost;
        // The average stock over the cycle is S²/(2q), and it is charged at the rate as a percent
        // of the price. For example, S = 80, q = 100, rate 20 and price 10 give 32 · 0.2 · 10 =
        // 64.
        r.HoldingPart = r.MaxStock * r.MaxStock / (2 * r.Qty) * s.OptHoldRate / 100 * r.Price;
        // The shortage part uses the same form, with the maximum shortage and the backorder rate.
        r.ShortagePart = r.MaxShortage * r.MaxShortage / (2 * r.Qty) * s.OptBackorderRate / 100 * r.Price;
    }
}

// Record 1 … 5 of the unlimited store from the level values, Total 0 when
// its quantity does not belong to its level.
AlternativeRecord DiscountUnlimitedRecord(const OptBestState& s, int record, bool shortage)
{
    // A default record has Total 0, which DiscountRank treats as an alternative that does not
    // exist.
    AlternativeRecord r;
    const double m1 = s.DiscountQty1, m2 = s.DiscountQty2;
    const int level = DiscountRecordLevel(record);
    const bool minimum = record == 2 || record == 4;
    // An optimum record counts only when the level's own optimum lies inside that level's quantity
    // range; the minimum records 2 and 4 always count. With m1 = 100, m2 = 500 and LevelOptQty[1]
    // = 80, record 3 is dropped, because 80 units would be bought at the base price.
    bool formed = true;
    if (record == 1)
        formed = s.LevelOptQty[2] >= m2;
    else if (record == 3)
        formed = m1 <= s.LevelOptQty[1] && s.LevelOptQty[1] < m2;
    else if (record == 5)
        formed = s.LevelOptQty[0] < m1;
    // The record returned here is empty, so its Total of 0 keeps it out of the ranking.
    if (!formed)
        return r;
    r.Label = DiscountLabel(record);
    r.Price = DiscountLevelPrice(s, level);
    // Minimum records order exactly the level's minimum quantity, and their cost is the one step U
    // computed in MinQtyCost.
    if (minimum) {
        r.Qty = DiscountMinQty(s, level);
        r.Cost = s.MinQtyCost[level];
    } else {
        r.Qty = s.LevelOptQty[level];
        r.Cost = s.LevelCost[level];
    }
    // The shortage fields are filled only for the shortage models, 10 to 12.
    if (shortage) {
        // Step U derived the minimum record's stock as m times the level's optimal ratio, so the
        // level's service ratio also holds for the minimum record.
        r.MaxStock = minimum ? s.MinQtyStock[level] : s.LevelMaxStock[level];
        r.ServiceRatio = s.LevelServiceRatio[level];
        r.MaxShortage = minimum ? s.MinQtyShortage[level] : s.LevelMaxShortage[level];
        DiscountShortageParts(s, r);
    }
    // The total is the purchase at this record's price plus its ordering, holding and, where
    // present, shortage cost.
    r.Total = s.OptDemand * r.Price + r.Cost;
    return r;
}

// Each record gets Total 0, so nothing left from an earlier list is ranked again.
void DiscountClearRecords(OptBestState& s)
{
    for (AlternativeRecord& r : s.Alternatives)
        r = AlternativeRecord{};
}

// The arrays of one result set; the ones a set does not have are null.
struct DiscountSet {
    // total, qty and cost are set for every set. The other arrays stay null outside the shortage
    // models, and the own and outside holding arrays are set only in set C.
    AltArray* total;
    AltArray* qty;
    AltArray* cost;
    AltArray* maxStock = nullptr;
    AltArray* servicePct = nullptr;
    AltArray* maxShortage = nullptr;
    AltArray* ordering = nullptr;
    AltArray* holding = nullptr;
    AltArray* shortage = nullptr;
    AltArray* ownHolding = nullptr;
    AltArray* outsideHolding = nullptr;
};

// A set's three lists, and its shortage lists for the shortage models.
DiscountSet DiscountSetWith(bool shortage, DiscountSet set, std::array<AltArray*, 6> parts)
{
    if (shortage) {
        set.maxStock = parts[0];
        set.servicePct = parts[1];
        set.maxShortage = parts[2];
        set.ordering = parts[3];
        set.holding = parts[4];
        set.shortage = parts[5];
    }
    return set;
}

// Set A holds the lists of the unlimited store.
DiscountSet DiscountSetA(OptBestState& s, bool shortage)
{
    return DiscountSetWith(shortage, {&s.AltTotal, &s.AltQty, &s.AltCost},
                           {&s.AltMaxStock, &s.AltServicePct, &s.AltMaxShortage, &s.AltOrderingCost,
                            &s.AltHoldingCost, &s.AltShortageCost});
}

// Set B holds the lists of the store limited by capacity.
DiscountSet DiscountSetB(OptBestState& s, bool shortage)
{
    return DiscountSetWith(shortage, {&s.CapAltTotal, &s.CapAltQty, &s.CapAltCost},
                           {&s.CapAltMaxStock, &s.CapAltServicePct, &s.CapAltMaxShortage,
                            &s.CapAltOrderingCost, &s.CapAltHoldingCost, &s.CapAltShortageCost});
}

// Set C holds the lists of the outside store. With shortages it also splits holding into the own
// part and the outside part.
DiscountSet DiscountSetC(OptBestState& s, bool shortage)
{
    DiscountSet set = DiscountSetWith(shortage, {&s.OutAltTotal, &s.OutAltQty, &s.OutAltCost},
                                      {&s.OutAltMaxStock, &s.OutAltServicePct, &s.OutAltMaxShortage,
                                       &s.OutAltOrderingCost, &s.OutAltHoldingCost, &s.OutAltShortageCost});
    if (shortage) {
        set.ownHolding = &s.OutAltOwnHolding;
        set.outsideHolding = &s.OutAltOutsideHolding;
    }
    return set;
}

// Sorts records 1 … n and copies the feasible ones, cheapest first, into
// the set; price and label go to AltPrice and AltLabel.
void DiscountRank(OptBestState& s, int n, const DiscountSet& set)
{
    // Sorts by total, ascending. Records with Total 0 are skipped below, so entry 1 of every array
    // ends up as the cheapest record that exists.
    SortAlternatives(s, 1, n);
    // Clears the whole set and the shared AltPrice first, so entries past the last kept record
    // read 0 and no longer list is left behind.
    for (AltArray* a : {set.total, set.qty, set.cost, set.maxStock, set.servicePct, set.maxShortage,
                        set.ordering, set.holding, set.shortage, set.ownHolding, set.outsideHolding, &s.AltPrice})
        if (a)
            a->fill(0);
    s.AltLabel.fill(QString());
    // k numbers the kept records from 1, the same one-based scheme the records use.
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        const AlternativeRecord& r = s.Alternatives[i];
        if (r.Total == 0)
            continue;
        ++k;
        (*set.total)[k] = r.Total;
        (*set.qty)[k] = r.Qty;
        (*set.cost)[k] = r.Cost;
        // Each value is written only where the set has that array. The service ratio is stored as
        // a percent, so 0.8 becomes 80.
        const std::pair<AltArray*, double> optional[] = {
            {set.maxStock, r.MaxStock},       {set.servicePct, r.ServiceRatio * 100},
            {set.maxShortage, r.MaxShortage}, {set.ordering, r.OrderingCost},
            {set.holding, r.HoldingPart},     {set.shortage, r.ShortagePart},
            {set.ownHolding, r.OwnHoldingPart}, {set.outsideHolding, r.OutsideHoldingPart},
        };
        for (const auto& [array, value] : optional)
            if (array)
                (*array)[k] = value;
        // AltPrice and AltLabel are shared by all three sets, so they hold the values of whichever
        // set was ranked last.
        s.AltPrice[k] = r.Price;
        // Labels are cut to 50 characters.
        s.AltLabel[k] = r.Label.left(50);
    }
}

// The cheapest entry of a set.
struct DiscountBest {
    // Zero defaults make a set with no entry report zeros, apart from the purchase set below.
    double qty = 0, total = 0, cost = 0, orders = 0, purchase = 0;
    double maxStock = 0, maxShortage = 0, servicePct = 0;
};

// Reads entry 1, the cheapest after DiscountRank. A quantity of 0 means the set is empty. Orders
// are demand / quantity, so demand 1200 and quantity 300 give 4 orders.
DiscountBest DiscountBestOf(const OptBestState& s, const DiscountSet& set)
{
    DiscountBest b;
    b.qty = (*set.qty)[1];
    if (b.qty > 0) {
        b.total = (*set.total)[1];
        b.cost = (*set.cost)[1];
        b.orders = s.OptDemand / b.qty;
        // maxStock is non-null only in a shortage set, and then maxShortage and servicePct are
        // non-null too.
        if (set.maxStock) {
            b.maxStock = (*set.maxStock)[1];
            b.maxShortage = (*set.maxShortage)[1];
            b.servicePct = (*set.servicePct)[1];
        }
    }
    b.purchase = DiscountPurchaseOf(s, b.qty);
    return b;
}

// Stores the cheapest entry of set A as the unlimited optimum.
void DiscountTakeA(OptBestState& s, const DiscountBest& b)
{
    s.OptQty = b.qty;
    s.OptTotal = b.total;
    s.OptCost = b.cost;
    s.OptOrders = b.orders;
    s.OptPurchase = b.purchase;
    s.OptMaxStock = b.maxStock;
    s.OptMaxShortage = b.maxShortage;
    s.OptServicePct = b.servicePct;
}

// Stores the cheapest entry of set B as the optimum under capacity.
void DiscountTakeB(OptBestState& s, const DiscountBest& b)
{
    s.CapOptQty = b.qty;
    s.CapOptTotal = b.total;
    s.CapOptCost = b.cost;
    s.CapOptOrders = b.orders;
    s.CapOptPurchase = b.purchase;
    s.CapOptMaxStock = b.maxStock;
    s.CapOptMaxShortage = b.maxShortage;
    s.CapOptServicePct = b.servicePct;
}

// Reads the unlimited optimum back into a DiscountBest, in the field order of that struct.
DiscountBest DiscountBestA(const OptBestState& s)
{
    return {s.OptQty, s.OptTotal, s.OptCost, s.OptOrders, s.OptPurchase,
            s.OptMaxStock, s.OptMaxShortage, s.OptServicePct};
}

// Set B is set A (the capacity does not bind).
void DiscountCopyAToB(OptBestState& s, bool shortage)
{
    // from and to list matching arrays at the same index, and null entries of the non-shortage
    // sets are skipped. The own and outside holding lists belong to set C only and are not copied.
    const DiscountSet a = DiscountSetA(s, shortage), b = DiscountSetB(s, shortage);
    const AltArray* from[] = {a.total, a.qty, a.cost, a.maxStock, a.servicePct, a.maxShortage,
                              a.ordering, a.holding, a.shortage};
    AltArray* to[] = {b.total, b.qty, b.cost, b.maxStock, b.servicePct, b.maxShortage,
                      b.ordering, b.holding, b.shortage};
    for (int i = 0; i < 9; ++i)
        if (from[i])
            *to[i] = *from[i];
    // The capacity optimum becomes the unlimited optimum.
    DiscountTakeB(s, DiscountBestA(s));
}

// --- step U: the unlimited store -------------------------------------------------

void DiscountStepU(OptBestState& s, bool shortage)
{
    // rE and rV are percents of the price. Each level's costs per unit and year are derived from
    // them in the loop.
    const double M = s.OptDemand, F = s.OptFixCost, rE = s.OptHoldRate, rV = s.OptBackorderRate;
    // Runs from level 2 down to 0. For price 10 and rE 20, l = 2 per unit and year.
    for (int i = 2; i >= 0; --i) {
        const double p = DiscountLevelPrice(s, i);
        const double l = p * rE / 100, v = p * rV / 100;
        // Without shortages this is the classic lot size, √(2FM/l), at the cost √(2FMl). With F =
        // 50, M = 1000 and l = 2, that is 223.6 units at a cost of 447.2.
        if (!shortage) {
            s.LevelOptQty[i] = p > 0 ? EconomicOrderQty(s, l) : 0;
            s.LevelCost[i] = MinOrderHoldingCost(s, l);
            continue;
        }
        // A level whose price is 0 gets zero results throughout.
        if (p > 0) {
            s.LevelOptQty[i] = ShortageOptQty(s, l, v);
            s.LevelMaxStock[i] = ShortageMaxStock(s, l, v);
            s.LevelServiceRatio[i] = ShortageServiceRatio(s, l, v);
            s.LevelCost[i] = ShortageMinCost(s, l, v);
        } else {
            s.LevelOptQty[i] = s.LevelMaxStock[i] = s.LevelServiceRatio[i] = s.LevelCost[i] = 0;
        }
        // The maximum backlog is what the lot exceeds the peak stock by.
        s.LevelMaxShortage[i] = s.LevelOptQty[i] - s.LevelMaxStock[i];
    }
    for (int i = 2; i >= 1; --i) {
        const double m = DiscountMinQty(s, i), p = DiscountLevelPrice(s, i);
        if (!shortage) {
            // The same ordering and holding formula, evaluated at the fixed quantity m. With m =
            // 500, rE 20, p 9, M 1000 and F 50, that is 250 · 1.8 + 2 · 50 = 550.
            s.MinQtyCost[i] = m / 2 * rE / 100 * p + M / m * F;
            continue;
        }
        // At the minimum quantity the level's optimal stock ratio is kept. With m = 500 and a
        // ratio of 0.8, the stock is 400 and the shortage 100.
        s.MinQtyStock[i] = m * s.LevelServiceRatio[i];
        s.MinQtyShortage[i] = m - s.MinQtyStock[i];
        // The shortage, holding and ordering cost at m, with that split of stock and shortage.
        s.MinQtyCost[i] = s.MinQtyShortage[i] * s.MinQtyShortage[i] / (2 * m) * rV / 100 * p
                          + s.MinQtyStock[i] * s.MinQtyStock[i] / (2 * m) * rE / 100 * p + M / m * F;
    }
    for (int k = 1; k <= 5; ++k)
        s.Alternatives[k] = DiscountUnlimitedRecord(s, k, shortage);
    // Record 6, the capacity record, exists only in the capacity steps.
    s.Alternatives[6] = AlternativeRecord{};
    const DiscountSet a = DiscountSetA(s, shortage);
    // Ranks records 1 … 5 into set A, then stores the cheapest as the unlimited optimum.
    DiscountRank(s, 5, a);
    DiscountTakeA(s, DiscountBestOf(s, a));
}

// Forms record of the order-quantity lists without shortages.
void DiscountForm(OptBestState& s, int record, double qty, double price, double cost, const QString& label)
{
    AlternativeRecord& r = s.Alternatives[record];
    r.Qty = qty;
    r.Price = price;
    r.Cost = cost;
    r.Label = label;
    // The total is the purchase at the record's price plus its cost.
    r.Total = s.OptDemand * price + cost;
}

// --- step K: models 8 and 9, the order quantity held to the capacity -------------

void DiscountStepK(OptBestState& s)
{
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity;
    const double m1 = s.DiscountQty1, m2 = s.DiscountQty2;
    // Marks the price level that the capacity itself reaches. ResetDiscountResults has cleared all
    // three flags beforehand.
    if (C >= m2)
        s.CapInLevel2 = true;
    else if (C >= m1)
        s.CapInLevel1 = true;
    else
        s.CapInBase = true;
    // A capacity of zero or less gives the capacity record no price and no cost.
    if (C <= 0) {
        s.CapLevelCost = s.CapLevelPrice = 0;
    } else {
        // The capacity record buys at the price of the level that C reaches, and its cost is the
        // lot-size formula evaluated at q = C. With m1 = 100, m2 = 500 and C = 400, it uses the
        // level-1 price.
        s.CapLevelPrice = DiscountLevelPrice(s, DiscountLevelOf(s, C));
        s.CapLevelCost = C / 2 * s.OptHoldRate / 100 * s.CapLevelPrice + M / C * F;
    }
    // The capacity binds only when it lies below the unlimited optimum. Otherwise set B is simply
    // set A.
    if (!(C < s.OptQty)) {
        DiscountCopyAToB(s, false);
        return;
    }
    s.CapExceeded = true;
    // Clears the record fields that this list uses.
    for (AlternativeRecord& r : s.Alternatives) {
        r.Total = r.Qty = r.Cost = r.Price = 0;
        r.Label.clear();
    }
    // Writes a record only when its condition holds. Records that are not written keep Total 0 and
    // are not ranked.
    auto form = [&s](int record, bool when, double qty, double price, double cost, const QString& label) {
        if (when)
            DiscountForm(s, record, qty, price, cost, label);
    };
    const auto& q = s.LevelOptQty;
    // Optimum records must both fit the capacity and lie in their level's range, while minimum
    // records need only m ≤ C. With C = 400 and m2 = 500, records 1 and 2 drop out.
    form(1, q[2] <= C && q[2] >= m2, q[2], s.DiscountPrice2, s.LevelCost[2], DiscountLabel(1));
    form(2, m2 <= C, m2, s.DiscountPrice2, s.MinQtyCost[2], DiscountLabel(2));
    form(3, q[1] <= C && m1 <= q[1] && q[1] < m2, q[1], s.DiscountPrice1, s.LevelCost[1], DiscountLabel(3));
    form(4, m1 <= C, m1, s.DiscountPrice1, s.MinQtyCost[1], DiscountLabel(4));
    form(5, q[0] <= C && q[0] < m1, q[0], s.BasePrice, s.LevelCost[0],
         QString::fromUtf8(kDiscountLabelBaseCap));
    // Record 6 orders the capacity itself, with the price and cost derived above.
    form(6, C > 0, C, s.CapLevelPrice, s.CapLevelCost, DiscountLabel(6));
    const DiscountSet b = DiscountSetB(s, false);
    // Ranks six records into set B and stores the cheapest as the optimum under capacity.
    DiscountRank(s, 6, b);
    DiscountTakeB(s, DiscountBestOf(s, b));
}

// --- step O: model 9, own and outside store --------------------------------------

void DiscountStepO(OptBestState& s)
{
    const double C = s.OptCapacity;
    // rF is the outside store's holding rate, as a percent of the price.
    const double rE = s.OptHoldRate, rF = s.OptOutsideRate;
    // Without a holding cost or rate, the outside results are zero and the step ends.
    if (s.OptHoldCost == 0 || rE == 0) {
        s.OutOptQty = s.OutOptCost = s.OutOptTotal = s.OutOptOrders = s.OutOptPurchase = 0;
        return;
    }
    for (int i = 2; i >= 0; --i) {
        const double p = DiscountLevelPrice(s, i);
        const double l = p * rE / 100, lF = p * rF / 100;
        // The lot with the outside store is √((2MF − C²(lE − lF)) / lF).
        s.LevelOutQty[i] = p > 0 ? CapacityOutsideQty(s, l, lF) : 0;
        s.LevelOutCost[i] = s.LevelOutQty[i] > 0 ? CapacityOutsideCost(s, s.LevelOutQty[i], l, lF) : 0;
        // Only levels 1 and 2 with a positive minimum get a minimum-quantity cost.
        if (i >= 1 && DiscountMinQty(s, i) > 0)
            s.MinQtyOutCost[i] = CapacityOutsideCost(s, DiscountMinQty(s, i), l, lF);
    }
    DiscountClearRecords(s);
    const double m1 = s.DiscountQty1, m2 = s.DiscountQty2;
    auto form = [&s](int record, bool when, double qty, double price, double cost, const QString& label) {
        if (when)
            DiscountForm(s, record, qty, price, cost, label);
    };
    const auto& q = s.LevelOutQty;
    // The optimum records test only their level's range, not the capacity, and CapacityOutsideCost
    // charges any excess above C to the outside store.
    form(1, q[2] >= m2, q[2], s.DiscountPrice2, s.LevelOutCost[2], DiscountLabel(1));
    form(2, true, m2, s.DiscountPrice2, s.MinQtyOutCost[2], DiscountLabel(2));
    form(3, m1 <= q[1] && q[1] < m2, q[1], s.DiscountPrice1, s.LevelOutCost[1], DiscountLabel(3));
    form(4, true, m1, s.DiscountPrice1, s.MinQtyOutCost[1], DiscountLabel(4));
    form(5, q[0] < m1, q[0], s.BasePrice, s.LevelOutCost[0], DiscountLabel(5));
    // Record 6 reuses the capacity price and cost from step K, which model 9 runs before this
    // step.
    form(6, C > 0, C, s.CapLevelPrice, s.CapLevelCost, DiscountLabel(6));
    const DiscountSet c = DiscountSetC(s, false);
    // Ranks into set C. Only the five non-shortage optimum fields are stored.
    DiscountRank(s, 6, c);
    const DiscountBest b = DiscountBestOf(s, c);
    s.OutOptQty = b.qty;
    s.OutOptTotal = b.total;
    s.OutOptCost = b.cost;
    s.OutOptOrders = b.orders;
    s.OutOptPurchase = b.purchase;
}

// --- step S: models 11 and 12, the stock held to the capacity ---------------------

void DiscountStepS(OptBestState& s)
{
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity;
    const double rE = s.OptHoldRate, rV = s.OptBackorderRate;
    const double m1 = s.DiscountQty1, m2 = s.DiscountQty2;
    // Here the stock, not the lot, is held to the capacity. It binds only when C is below the
    // unlimited peak stock; otherwise set B is set A with its shortage lists.
    if (C >= s.OptMaxStock) {
        DiscountCopyAToB(s, true);
        return;
    }
    s.CapExceeded = true;
    DiscountClearRecords(s);

    // Capped pass: the stock peaks at exactly C.
    for (int i = 2; i >= 0; --i) {
        const double p = DiscountLevelPrice(s, i);
        // ShortageCapacityQty gives the best lot when the stock peaks at C.
        const double qc = ShortageCapacityQty(s, p * rE / 100, p * rV / 100);
        // A capped lot is kept only if it is positive and reaches the level's minimum. Otherwise
        // the capped values stay at the zeros set by the reset.
        if (qc > 0 && qc >= DiscountMinQty(s, i)) {
            s.CappedQty[i] = qc;
            // With the stock peaking at C, the rest of the lot is backlog, and C/q is the stock
            // ratio.
            s.CappedBackorder[i] = qc - C;
            s.CappedRatio[i] = C / qc;
            // (B/2)(1 − C/q) equals B²/(2q) and (C/2)(C/q) equals C²/(2q), so this is the usual
            // shortage, holding and ordering cost with the stock fixed at C.
            s.CappedCost[i] = (s.CappedBackorder[i] / 2) * (1 - s.CappedRatio[i]) * rV / 100 * p
                              + (C / 2) * s.CappedRatio[i] * rE / 100 * p + M / qc * F;
        }
    }
    for (int i = 2; i >= 1; --i) {
        const double m = DiscountMinQty(s, i), p = DiscountLevelPrice(s, i);
        // This applies only when the minimum quantity is at least C. The stock fills to C and the
        // remaining m − C units are backlogged.
        if (C <= m) {
            s.CappedMinBackorder[i] = m - C;
            s.CappedMinRatio[i] = C / m;
            s.CappedMinCost[i] = (s.CappedMinBackorder[i] / 2) * (1 - s.CappedMinRatio[i]) * rV / 100 * p
                                 + (C / 2) * s.CappedMinRatio[i] * rE / 100 * p + M / m * F;
        }
    }
    // Fills a capped record, with its peak stock fixed at C. Its parts use the same formulas as
    // CappedCost, and its Total is the purchase plus its cost.
    auto capped = [&](int record, bool when, double qty, double price, double ratio, double backorder,
                      double cost, const char* label) {
        if (!when)
            return;
        AlternativeRecord& r = s.Alternatives[record];
        r.Qty = qty;
        r.Price = price;
        r.MaxStock = C;
        r.ServiceRatio = ratio;
        r.MaxShortage = backorder;
        r.Cost = cost;
        r.Label = QString::fromUtf8(label);
        if (qty > 0) {
            r.OrderingCost = M / qty * F;
            r.HoldingPart = (C / 2) * ratio * rE / 100 * price;
            r.ShortagePart = (backorder / 2) * (1 - ratio) * rV / 100 * price;
        }
        r.Total = M * price + cost;
    };
    const auto& cq = s.CappedQty;
    // The range tests match those of the unlimited records, but minimum records count only when C
    // ≤ m.
    capped(1, cq[2] >= m2, cq[2], s.DiscountPrice2, s.CappedRatio[2], s.CappedBackorder[2], s.CappedCost[2],
           kDiscountLabels[0]);
    capped(2, C <= m2, m2, s.DiscountPrice2, s.CappedMinRatio[2], s.CappedMinBackorder[2], s.CappedMinCost[2],
           "Bestellmenge = Mindestmenge der 2. Rabattstufe ");
    capped(3, m1 <= cq[1] && cq[1] < m2, cq[1], s.DiscountPrice1, s.CappedRatio[1], s.CappedBackorder[1],
           s.CappedCost[1], kDiscountLabels[2]);
    capped(4, C <= m1, m1, s.DiscountPrice1, s.CappedMinRatio[1], s.CappedMinBackorder[1], s.CappedMinCost[1],
           kDiscountLabels[3]);
    capped(5, cq[0] < m1, cq[0], s.BasePrice, s.CappedRatio[0], s.CappedBackorder[0], s.CappedCost[0],
           "Bestellmenge = Optimum der Grundstufe ");
    // After the ascending sort, the first record with a nonzero total is the cheapest capped
    // candidate. It is kept for record 6.
    SortAlternatives(s, 1, 5);
    for (int i = 1; i <= 5; ++i) {
        const AlternativeRecord& r = s.Alternatives[i];
        if (r.Total == 0)
            continue;
        s.CappedBestQty = r.Qty;
        s.CappedBestPrice = r.Price;
        s.CappedBestLabel = r.Label;
        s.CappedBestStockRatio = r.ServiceRatio;
        s.CappedBestBackorder = r.MaxShortage;
        s.CappedBestCost = r.Cost;
        break;
    }

    // The final capacity list: the unlimited candidates whose stock fits,
    // and the cheapest capped one.
    DiscountClearRecords(s);
    const auto& q = s.LevelOptQty;
    const auto& st = s.LevelMaxStock;
    // Index 0 is unused. Each unlimited record enters only if its stock fits the capacity and, for
    // optimum records, its quantity lies in its level's range.
    const bool fits[6] = {false,
                          st[2] <= C && q[2] >= m2,
                          s.MinQtyStock[2] <= C,
                          st[1] <= C && m1 <= q[1] && q[1] < m2,
                          s.MinQtyStock[1] <= C,
                          st[0] <= C && q[0] < m1};
    // DiscountUnlimitedRecord still applies its own range test and can return Total 0.
    for (int k = 1; k <= 5; ++k)
        if (fits[k])
            s.Alternatives[k] = DiscountUnlimitedRecord(s, k, true);
    // Record 5 is relabelled only if it was formed.
    if (fits[5] && s.Alternatives[5].Total != 0)
        s.Alternatives[5].Label = QString::fromUtf8(kDiscountLabelBaseCap);
    // Record 6 is the cheapest capped candidate. If no candidate was found, its quantity is 0 and
    // its Total stays 0, so it is not ranked.
    if (C > 0) {
        AlternativeRecord& r = s.Alternatives[6];
        r.Label = s.CappedBestLabel;
        r.Qty = s.CappedBestQty;
        r.Price = s.CappedBestPrice;
        r.MaxStock = C;
        r.ServiceRatio = s.CappedBestStockRatio;
        r.MaxShortage = s.CappedBestBackorder;
        if (r.Qty > 0) {
            r.OrderingCost = M / r.Qty * F;
            r.HoldingPart = (C / 2) * r.ServiceRatio * rE / 100 * r.Price;
            r.ShortagePart = (r.MaxShortage / 2) * (1 - r.ServiceRatio) * rV / 100 * r.Price;
            // Its cost is the sum of its three parts, the same sum the capped list used.
            r.Cost = r.OrderingCost + r.HoldingPart + r.ShortagePart;
            r.Total = M * r.Price + r.Cost;
        }
    }
    // Ranks six records into set B with their shortage lists, and stores the cheapest as the
    // optimum under capacity.
    const DiscountSet b = DiscountSetB(s, true);
    DiscountRank(s, 6, b);
    DiscountTakeB(s, DiscountBestOf(s, b));
}

}  // namespace

// --- closed-form solvers ---------------------------------------------------------------

double EconomicOrderQty(const OptBestState& s, double l)
{
    // The classic lot size √(2FM/l). The callers pass l > 0. With F = 50, M = 1000 and l = 2, it
    // gives 223.6.
    return std::sqrt(2 * s.OptFixCost * s.OptDemand / l);
}

double MinOrderHoldingCost(const OptBestState& s, double l)
{
    // The least ordering and holding cost, √(2FMl). With the same numbers it is 447.2.
    return std::sqrt(2 * s.OptFixCost * s.OptDemand * l);
}

namespace {
// The shortage factor √((l + v)/v). It is 0 when v ≤ 0, and the callers below turn that into zero
// results. With l = 2 and v = 5, f = 1.183.
double ShortageFactorOf(double l, double v) { return v > 0 ? std::sqrt((l + v) / v) : 0; }
}  // namespace

double ShortageOptQty(const OptBestState& s, double l, double v)
{
    const double f = ShortageFactorOf(l, v);
    // The lot grows by the factor: 223.6 · 1.183 = 264.6.
    return f > 0 ? f * std::sqrt(2 * s.OptFixCost * s.OptDemand / l) : 0;
}

double ShortageMaxStock(const OptBestState& s, double l, double v)
{
    const double f = ShortageFactorOf(l, v);
    // The peak stock shrinks by it: 223.6 / 1.183 = 189.0.
    return f > 0 ? std::sqrt(2 * s.OptFixCost * s.OptDemand / l) / f : 0;
}

double ShortageServiceRatio(const OptBestState&, double l, double v)
{
    const double f = ShortageFactorOf(l, v);
    // 1/f² equals v/(l + v), which is 5/7 ≈ 0.714, the same as 189.0 / 264.6.
    return f > 0 ? 1 / (f * f) : 0;
}

double ShortageMinCost(const OptBestState& s, double l, double v)
{
    const double f = ShortageFactorOf(l, v);
    // The least cost with backlog: 447.2 / 1.183 = 378.0.
    return f > 0 ? std::sqrt(2 * s.OptFixCost * s.OptDemand * l) / f : 0;
}

double ShortageCapacityQty(const OptBestState& s, double l, double v)
{
    const double C = s.OptCapacity;
    // No backorder cost means no capped lot, so the result is 0.
    if (v <= 0)
        return 0;
    return std::sqrt((2 * s.OptDemand * s.OptFixCost + C * C * l + C * C * v) / v);
}

double CapacityOutsideQty(const OptBestState& s, double lE, double lF)
{
    const double C = s.OptCapacity;
    return std::sqrt((2 * s.OptDemand * s.OptFixCost - C * C * (lE - lF)) / lF);
}

double CapacityOutsideCost(const OptBestState& s, double q, double lE, double lF)
{
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity;
    // Above C, the own store is full during the share (q − C)/q of the cycle and averages C/2
    // during C/q, while the outside store averages (q − C)/2 during (q − C)/q. At or below C, this
    // is the plain lot-size cost at q.
    if (q > C)
        return M / q * F + lE * C * (q - C) / q + lE * (C / q) * (C / 2) + lF * (q - C) * (q - C) / (2 * q);
    return M / q * F + lE * q / 2;
}

// --- sort and reset --------------------------------------------------------------------

void SortAlternatives(OptBestState& s, int lo, int hi)
{
    // The ranking sort by falling key is the ascending sort by total.
    rtl::SortRankItems(std::span<AlternativeRecord>(s.Alternatives), lo, hi,
                       [](const AlternativeRecord& r) { return -r.Total; });
}

void ResetDiscountResults(OptBestState& s)
{
    // Every result of an earlier discount evaluation goes, the capacity
    // and level flags too; inputs and the results of models 1 to 6 stay.
    static_cast<OptDiscountResults&>(s) = OptDiscountResults{};
    const int model = s.OptModel;
    // Models 9 and 12 switch the outside store on, and models 10 and 11 switch it off. Models 10
    // to 12 drop the cost grid, and model 10 clears the given service level.
    if (model == 9 || model == 12)
        s.OutsideStoreOn = true;
    if (model == 10 || model == 11)
        s.OutsideStoreOn = false;
    if (model >= 10)
        s.CostGridOutput = false;
    if (model == 10)
        s.ServiceLevelGiven = false;
}

// --- the branch of models 7 to 12 -------------------------------------------------------

void OptBestDiscountOptimum(OptBestState& s)
{
    // Resets first, so no result of an earlier model survives into the branches below.
    ResetDiscountResults(s);
    const int model = s.OptModel;
    // Models 10 to 12 allow backlog.
    const bool shortage = model >= 10;
    const bool noRates = s.OptHoldCost == 0 || s.OptHoldRate == 0
                         || (shortage && (s.OptBackorderCost == 0 || s.OptBackorderRate == 0));
    if (!noRates)
        DiscountStepU(s, shortage);
    // (Without rates the reset has left every value of step U at 0.)
    switch (model) {
    // The unlimited models take their level from the unlimited optimum.
    case 7:
    case 10:
        DiscountSetLevelFlags(s, s.OptQty);
        break;
    case 8:
        DiscountStepK(s);
        DiscountSetLevelFlags(s, s.CapOptQty);
        break;
    // Step O reads CapLevelPrice and CapLevelCost, so step K must run first.
    case 9:
        DiscountStepK(s);
        DiscountStepO(s);
        DiscountSetLevelFlags(s, s.OutOptQty);
        break;
    // Models 11 and 12 hold the stock, not the lot, to the capacity.
    case 11:
    case 12:
        DiscountStepS(s);
        DiscountSetLevelFlags(s, s.CapOptQty);
        break;
    default:
        break;
    }
}

// --- model 12: own and outside store with shortages -------------------------------------

void SolveOutsideShortage(OptBestState& s)
{
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity;
    // Unlike the discount steps, these are absolute costs per unit and year, not rates.
    const double lE = s.OptHoldCost, lF = s.OptOutsideHoldCost, v = s.OptBackorderCost;
    const double d = lF - lE;
    double q = 0, S = 0, B = 0, O = 0;
    // Without an own store, all stock is kept outside, so the shortage formulas use lF as the
    // holding cost and the outside stock is the whole peak stock.
    if (C == 0) {
        const double f = v == 0 ? 0 : std::sqrt((lF + v) / v);
        s.ShortageFactor = f;
        if (f != 0 && lF != 0) {
            q = std::sqrt(2 * F * M / lF) * f;
            S = std::sqrt(2 * F * M / lF) / f;
            B = q - S;
            O = S;
        }
    } else if (v != 0) {
        // The closed form of the backlog for C > 0. The lot and the stock follow from it, and when
        // v is 0, all results stay 0.
        const double root = std::sqrt(d * d + (lF / v + 1) * (lE * d + 2 * M * F * lF / (C * C)));
        B = (root - d) / (lF + v) * C;
        q = C * (1 - lE / lF) + (v / lF + 1) * B;
        S = q - B;
        // Only stock above the own capacity goes outside.
        O = S >= C ? S - C : 0;
    }
    s.OutOptQty = q;
    s.OutOptMaxStock = S;
    s.OutOptMaxShortage = B;
    s.OutOptOutsideStock = O;
    if (q == 0) {
        s.OutOptOrders = s.OutOptServicePct = s.OutOptTotal = 0;
        return;
    }
    s.OutOptOrders = M / q;
    // The service percent is the share of the lot that is served from stock.
    s.OutOptServicePct = S * 100 / q;
    // The outside stock averages O/2 over the share O/q of the cycle.
    s.OutOptOutsideHolding = (O / q) * (O / 2) * lF;
    // Without outside stock, this is S²/(2q) · lE. With it, the own store is full during O/q and
    // averages C/2 during C/q.
    s.OutOptOwnHolding = O == 0 ? S * S * lE / (2 * q) : O * C * lE / q + C * C * lE / (2 * q);
    s.OutOptShortage = B * B / (2 * q) * v;
    s.OutOptOrdering = s.OutOptOrders * F;
    // The total includes OptPurchaseCost, which OutsideShortageTotalAt sets to M · x before
    // solving.
    s.OutOptTotal = s.OutOptOrdering + s.OutOptOwnHolding + s.OutOptOutsideHolding + s.OutOptShortage
                    + s.OptPurchaseCost;
}

double OutsideShortageCostAt(OptBestState& s, double q, double x)
{
    // The parts always describe this call, also when it has no cost.
    s.PartsAt = OutsideShortageParts{};
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity;
    // The costs per unit and year are derived from the rates at price x.
    const double lE = x * s.OptHoldRate / 100, lF = x * s.OptOutsideRate / 100;
    const double v = x * s.OptBackorderRate / 100;
    // With no backorder cost or no quantity, the cost is 0 and the parts stay zero.
    if (v == 0 || q == 0)
        return 0;
    // This first assumes that the stock exceeds C. If the resulting stock does not exceed C, the
    // backlog is recomputed for the own store alone as q · lE/(lE + v).
    double B = ((lE - lF) * C + lF * q) / (lF + v);
    if (!(q - B > C))
        B = q - v * q / (lE + v);
    // The backlog is never negative.
    if (B < 0)
        B = 0;
    const double S = q - B;
    const double O = S > C ? S - C : 0;
    OutsideShortageParts& p = s.PartsAt;
    p.Stock = S;
    p.MaxShortage = B;
    p.OutsideStock = O;
    p.OutsideHolding = (O / q) * (O / 2) * lF;
    p.OwnHolding = O == 0 ? S * S * lE / (2 * q) : O * C * lE / q + C * C * lE / (2 * q);
    p.Shortage = B * B / (2 * q) * v;
    p.Ordering = M / q * F;
    // The result excludes the purchase. Callers read the parts from PartsAt.
    return p.OutsideHolding + p.OwnHolding + p.Shortage + p.Ordering;
}

namespace {
// The model-12 optimum at price x; the rates stay at those of x.
void OutsideShortageSolveAt(OptBestState& s, double x)
{
    // Overwrites the state's holding, backorder and outside holding costs with those at price x,
    // and leaves them there.
    s.OptHoldCost = x * s.OptHoldRate / 100;
    s.OptBackorderCost = x * s.OptBackorderRate / 100;
    s.OptOutsideHoldCost = x * s.OptOutsideRate / 100;
    SolveOutsideShortage(s);
}
}  // namespace

double OutsideShortageQtyAt(OptBestState& s, double x)
{
    // Each call solves the model again and returns one of its results.
    OutsideShortageSolveAt(s, x);
    return s.OutOptQty;
}

double OutsideShortageTotalAt(OptBestState& s, double x)
{
    // The purchase at x is set first, so the total includes it.
    s.OptPurchaseCost = s.OptDemand * x;
    OutsideShortageSolveAt(s, x);
    return s.OutOptTotal;
}

double OutsideShortageStockAt(OptBestState& s, double x)
{
    OutsideShortageSolveAt(s, x);
    return s.OutOptMaxStock;
}

double OutsideShortageRatioAt(OptBestState& s, double x)
{
    OutsideShortageSolveAt(s, x);
    // Returns the service ratio as a fraction rather than a percent.
    return s.OutOptServicePct / 100;
}

void SolveModel12Alternatives(OptBestState& s)
{
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity, rV = s.OptBackorderRate;
    // Without rates, all outside results are zero and the level flags follow quantity 0.
    if (s.OptHoldCost == 0 || s.OptHoldRate == 0 || s.OptBackorderCost == 0 || rV == 0) {
        s.OutOptQty = s.OutOptTotal = s.OutOptOrders = s.OutOptMaxStock = s.OutOptServicePct = 0;
        s.OutOptMaxShortage = s.OutOptPurchase = s.OutOptOutsideStock = 0;
        DiscountSetLevelFlags(s, s.OutOptQty);
        return;
    }
    for (int i = 2; i >= 0; --i) {
        const double x = DiscountLevelPrice(s, i);
        if (x > 0) {
            s.LevelOutQty[i] = OutsideShortageQtyAt(s, x);
            s.LevelOutStock[i] = OutsideShortageStockAt(s, x);
            s.LevelOutRatio[i] = OutsideShortageRatioAt(s, x);
            // Called for its side effects: the solve leaves the own and outside holding parts of
            // level i in OutOptOwnHolding and OutOptOutsideHolding.
            OutsideShortageTotalAt(s, x);
            s.LevelOwnHolding[i] = s.OutOptOwnHolding;
            s.LevelOutsideHolding[i] = s.OutOptOutsideHolding;
        } else {
            s.LevelOutQty[i] = s.LevelOutStock[i] = s.LevelOutRatio[i] = 0;
        }
        // The maximum backlog of the level is its lot minus its peak stock.
        s.LevelOutShortage[i] = s.LevelOutQty[i] - s.LevelOutStock[i];
    }
    for (int i = 2; i >= 1; --i) {
        const double m = DiscountMinQty(s, i);
        if (m > 0) {
            // The parts of this call remain in PartsAt and are copied below.
            s.MinQtyOutCost[i] = OutsideShortageCostAt(s, m, DiscountLevelPrice(s, i));
            s.MinQtyOutStock[i] = s.PartsAt.Stock;
            s.MinQtyOutShortage[i] = s.PartsAt.MaxShortage;
            s.MinQtyOwnHolding[i] = s.PartsAt.OwnHolding;
            s.MinQtyOutsideHolding[i] = s.PartsAt.OutsideHolding;
        }
    }

    DiscountClearRecords(s);
    // Builds record from the level's optimum or its minimum. The holding part is the sum of the
    // own and outside parts, and the cost is the sum of all three parts.
    auto fill = [&](int record, int level, bool minimum) {
        AlternativeRecord& r = s.Alternatives[record];
        r.Label = DiscountLabel(record);
        r.Price = DiscountLevelPrice(s, level);
        if (minimum) {
            r.Qty = DiscountMinQty(s, level);
            r.MaxStock = s.MinQtyOutStock[level];
            r.MaxShortage = s.MinQtyOutShortage[level];
            r.ServiceRatio = r.MaxStock / r.Qty;
            r.OwnHoldingPart = s.MinQtyOwnHolding[level];
            r.OutsideHoldingPart = s.MinQtyOutsideHolding[level];
        } else {
            r.Qty = s.LevelOutQty[level];
            r.MaxStock = s.LevelOutStock[level];
            r.ServiceRatio = s.LevelOutRatio[level];
            r.MaxShortage = s.LevelOutShortage[level];
            r.OwnHoldingPart = s.LevelOwnHolding[level];
            r.OutsideHoldingPart = s.LevelOutsideHolding[level];
        }
        if (r.Qty > 0) {
            r.OrderingCost = M / r.Qty * F;
            r.HoldingPart = r.OwnHoldingPart + r.OutsideHoldingPart;
            r.ShortagePart = r.MaxShortage * r.MaxShortage / (2 * r.Qty) * rV / 100 * r.Price;
        }
        r.Cost = r.OrderingCost + r.HoldingPart + r.ShortagePart;
        r.Total = r.Cost + M * r.Price;
    };
    const double m1 = s.DiscountQty1, m2 = s.DiscountQty2;
    // Optimum records count only within their level's range, while the minimum records 2 and 4 are
    // always formed.
    if (s.LevelOutQty[2] >= m2)
        fill(1, 2, false);
    fill(2, 2, true);
    if (m1 <= s.LevelOutQty[1] && s.LevelOutQty[1] < m2)
        fill(3, 1, false);
    fill(4, 1, true);
    if (s.LevelOutQty[0] < m1)
        fill(5, 0, false);

    const DiscountSet c = DiscountSetC(s, true);
    // Ranks five records into set C. Entry 1 is the cheapest.
    DiscountRank(s, 5, c);
    s.OutOptQty = s.OutAltQty[1];
    s.OutOptTotal = s.OutAltTotal[1];
    s.OutOptCost = s.OutAltCost[1];
    s.OutOptMaxStock = s.OutAltMaxStock[1];
    s.OutOptMaxShortage = s.OutAltMaxShortage[1];
    s.OutOptServicePct = s.OutAltServicePct[1];
    // The outside stock is whatever the best peak stock exceeds the own capacity by, and never
    // less than 0.
    s.OutOptOutsideStock = s.OutOptMaxStock - C > 0 ? s.OutOptMaxStock - C : 0;
    if (s.OutOptQty > 0) {
        s.OutOptOrders = M / s.OutOptQty;
    } else {
        s.OutOptOrders = s.OutOptTotal = s.OutOptServicePct = s.OutOptMaxStock = s.OutOptMaxShortage = 0;
    }
    s.OutOptPurchase = DiscountPurchaseOf(s, s.OutOptQty);
    DiscountSetLevelFlags(s, s.OutOptQty);
}

void CopyUnlimitedOptimum(OptBestState& s)
{
    // Takes the unlimited optimum as the outside-store result. No stock goes outside, and records
    // 1 … 5 of set A become those of set C.
    s.OutOptQty = s.OptQty;
    s.OutOptOrders = s.OptOrders;
    s.OutOptServicePct = s.OptServicePct;
    s.OutOptTotal = s.OptTotal;
    s.OutOptCost = s.OptCost;
    s.OutOptMaxStock = s.OptMaxStock;
    s.OutOptMaxShortage = s.OptMaxShortage;
    s.OutOptPurchase = s.OptPurchase;
    s.OutOptOutsideStock = 0;
    for (int k = 1; k <= 5; ++k) {
        s.OutAltQty[k] = s.AltQty[k];
        s.OutAltTotal[k] = s.AltTotal[k];
        s.OutAltCost[k] = s.AltCost[k];
        s.OutAltMaxStock[k] = s.AltMaxStock[k];
        s.OutAltMaxShortage[k] = s.AltMaxShortage[k];
        s.OutAltServicePct[k] = s.AltServicePct[k];
        s.OutAltHoldingCost[k] = s.AltHoldingCost[k];
        s.OutAltOrderingCost[k] = s.AltOrderingCost[k];
        s.OutAltShortageCost[k] = s.AltShortageCost[k];
    }
    // The level flags follow the copied quantity.
    DiscountSetLevelFlags(s, s.OutOptQty);
}
