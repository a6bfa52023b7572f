// Cost tables of the order-quantity models 6 to 12. One pass serves every
// model: grid layout, step, rows below the optimum, the optimum row, rows
// above it and the chart samples. What differs per model stands in the
// table of rules below; the formulas of one row in CostsAt.
#include "procurement/U_OptBest_CostTables.h"

#include "procurement/BeschFigures.h"

#include "procurement/U_OptBest_CostTableGrid.h"

#include <algorithm>
#include <optional>

namespace {

using optcost::CellText;
using optcost::CostTableGrid;

constexpr double kTable6to12WideSumBound = 9999999999.9;
constexpr int kTable6to12KeptRows = 11;  // rows the cost-detail toggle reads

// How the costs of one row are found.
enum class Table6to12Costs {
    Shortage6,         // planned shortages, own store with capacity, outside store
    Discount,          // discount scale; the capacity does not enter the rows
    DiscountOutside,   // discount scale with own and outside store
    ShortageDiscount,  // planned shortages and discount scale
    Model12,           // all four extensions
};

enum class Table6to12Layout { Shortage, Discount, DiscountOutside, ShortageDiscount };

enum class Table6to12OptimumRow { Always, UnlessLevelGiven, None };

// The values of a row after the optimum that must fit the grid.
enum class Table6to12Bound {
    None,
    QtyShortageSum,      // q, shortage, B, L, sum
    NextQtyOrdersSum,    // the next row's q, orders, B, L, B + L
    QtyOutsideSum,       // q, B, own store, B + both stores
    QtyShortageWideSum,  // q, shortage, B, L; the sum against the wider bound
};

struct Table6to12Rules {
    int model;
    Table6to12Costs costs;
    Table6to12Layout layout;
    int layoutRows;
    double (*optimum)(const OptBestState&);
    // The optimum fills the own store exactly: a finer step; models 6
    // and 8 then end with the optimum row.
    bool (*atCapacity)(const OptBestState&);
    bool decadeStep;  // else one significant digit of Int(q*) / 5 (/ 10 at capacity)
    int rowsBelow;    // at most
    bool fixedRows;   // rows at step * 1 … rowsBelow and nothing else
    Table6to12OptimumRow optimumRow;
    int aboveBlock;  // rows after the optimum end at a multiple of it or one past it
    bool noRowsAboveAtCapacity;
    bool skipOptimumInRows;
    bool skipOptimumInSamples;
    Table6to12Bound bound;
    bool curveBounds;
    bool messageWithoutBlank;
    const char* levelFormat;  // shortage layouts
    const char* moneyFormat;
};

bool Table6to12Model6AtCapacity(const OptBestState& s)
{
    return s.OutStock == s.OptCapacity;
}
bool Table6to12Model8AtCapacity(const OptBestState& s)
{
    return s.CapOptQty == s.OptCapacity;
}
bool Table6to12Model12AtCapacity(const OptBestState& s)
{
    return s.OutOptMaxStock == s.OptCapacity;
}
double Table6to12Model6Qty(const OptBestState& s)
{
    return s.OutQty;
}
double Table6to12OptQty(const OptBestState& s)
{
    return s.OptQty;
}
double Table6to12CapOptQty(const OptBestState& s)
{
    return s.CapOptQty;
}
double Table6to12OutOptQty(const OptBestState& s)
{
    return s.OutOptQty;
}

using Tbl6Costs = Table6to12Costs;
using Tbl6Layout = Table6to12Layout;
using Tbl6OptRow = Table6to12OptimumRow;
using Tbl6Bound = Table6to12Bound;

// Model 9 has two members: the store suffices, or the outside store is used.
const Table6to12Rules kTable6to12Members[] = {
    {6, Tbl6Costs::Shortage6, Tbl6Layout::Shortage, 12, Table6to12Model6Qty,
     Table6to12Model6AtCapacity, true, 10, false, Tbl6OptRow::UnlessLevelGiven, 10, true, true,
     true, Tbl6Bound::QtyShortageSum, false, false, "%8.2f", "%15.2m"},
    {7, Tbl6Costs::Discount, Tbl6Layout::Discount, 13, Table6to12OptQty, nullptr, false, 10, false,
     Tbl6OptRow::Always, 11, false, true, true, Tbl6Bound::NextQtyOrdersSum, false, false, nullptr,
     "%16.2m"},
    {8, Tbl6Costs::Discount, Tbl6Layout::Discount, 13, Table6to12CapOptQty,
     Table6to12Model8AtCapacity, false, 11, false, Tbl6OptRow::Always, 11, true, true, true,
     Tbl6Bound::NextQtyOrdersSum, false, true, nullptr, "%16.2m"},
    {9, Tbl6Costs::Discount, Tbl6Layout::Discount, 13, Table6to12OptQty, nullptr, false, 11, false,
     Tbl6OptRow::Always, 11, false, false, false, Tbl6Bound::NextQtyOrdersSum, true, false, nullptr,
     "%16.2m"},
    {9, Tbl6Costs::DiscountOutside, Tbl6Layout::DiscountOutside, 13, Table6to12OutOptQty, nullptr,
     false, 10, false, Tbl6OptRow::Always, 11, false, true, true, Tbl6Bound::QtyOutsideSum, true,
     false, nullptr, "%16.2m"},
    {10, Tbl6Costs::ShortageDiscount, Tbl6Layout::Shortage, 13, Table6to12OptQty, nullptr, false,
     10, false, Tbl6OptRow::UnlessLevelGiven, 11, false, true, true, Tbl6Bound::QtyShortageWideSum,
     true, false, "%10.2f", "%17.2m"},
    {11, Tbl6Costs::ShortageDiscount, Tbl6Layout::ShortageDiscount, 13, Table6to12CapOptQty,
     nullptr, false, 10, false, Tbl6OptRow::UnlessLevelGiven, 11, false, false, true,
     Tbl6Bound::QtyShortageWideSum, true, false, "%10.2f", "%17.2m"},
    {12, Tbl6Costs::Model12, Tbl6Layout::ShortageDiscount, 12, Table6to12OutOptQty,
     Table6to12Model12AtCapacity, false, 10, true, Tbl6OptRow::None, 11, false, false, false,
     Tbl6Bound::None, true, false, "%10.2f", "%17.2m"},
};

const Table6to12Rules& Table6to12Member(int model, Table6to12Costs costs)
{
    for (const Table6to12Rules& m : kTable6to12Members)
        if (m.model == model && (model != 9 || m.costs == costs))
            return m;
    return kTable6to12Members[0];
}

// The costs of one row or sample.
struct Table6to12Row {
    double q = 0, shortage = 0, level = 0, orders = 0;
    double ordering = 0, holding = 0, backorder = 0, purchase = 0;
    double ownStock = 0, outsideStock = 0;      // outside-store layout
    double ownHolding = 0, outsideHolding = 0;  // its two parts of holding
    double sum() const { return ordering + holding + backorder; }
    double total() const { return sum() + purchase; }
};

class Table6to12Pass {
public:
    Table6to12Pass(OptBestState& s, const Table6to12Rules& m, double level)
        : s_(s), m_(m), level_(optcost::ExactLevel(level)), levelBelow_(level_)
    {}

    OptCostTable run()
    {
        if (m_.costs == Tbl6Costs::Shortage6 && s_.OptCapacity >= s_.EoqStock) {
            // The stock fits: the optimum without capacity limit.
            s_.OutQty = s_.EoqQty;
            s_.OutStock = s_.EoqStock;
            s_.OutShortage = s_.EoqShortage;
        }
        opt_ = s_.TableOptimumQty = m_.optimum(s_);
        atCapacity_ = m_.atCapacity && m_.atCapacity(s_);
        s_.TableStep = stepFor(rtl::Int(opt_));
        if (m_.costs == Tbl6Costs::ShortageDiscount || m_.costs == Tbl6Costs::Model12)
            discountThresholds();
        if (m_.costs == Tbl6Costs::Model12)
            model12OptimumPoint();
        layout();
        rows();
        samples();
        return table_;
    }

private:
    OptBestState& s_;
    const Table6to12Rules& m_;
    double level_;
    double levelBelow_ = 0;  // the level of the rows below the optimum
    double opt_ = 0;
    bool atCapacity_ = false;
    OptCostTable table_;

    bool components() const
    {
        return s_.CostGridOutput && m_.layout != Tbl6Layout::Discount &&
               m_.layout != Tbl6Layout::DiscountOutside;
    }
    bool discountLayout() const
    {
        return m_.layout == Tbl6Layout::Discount || m_.layout == Tbl6Layout::DiscountOutside;
    }

    double stepFor(double e) const
    {
        if (m_.decadeStep)
            return std::max(atCapacity_ ? rtl::Int(e / 10) : optcost::DecadeStep(e), 1.0);
        return OptCostTableLeadingDigitStep(e / (atCapacity_ ? 10 : 5));
    }

    double priceAt(double q) const
    {
        if (q >= s_.DiscountQty2)
            return s_.DiscountPrice2;
        if (q >= s_.DiscountQty1)
            return s_.DiscountPrice1;
        return s_.BasePrice;
    }

    // Holding cost of a stock peak S over a cycle of q with the own store
    // holding at most C, at rates lE and lF.
    double holdingWithOutsideStore(double q, double S, double lE, double lF) const
    {
        const double C = s_.OptCapacity;
        if (S <= C)
            return S * S / (2 * q) * lE;
        const double E = S - C;
        return E / q * E / 2 * lF + C * E * lE / q + lE * C * C / (2 * q);
    }

    Table6to12Row costsAt(double q)
    {
        Table6to12Row r;
        r.q = q;
        const double M = s_.OptDemand, F = s_.OptFixCost;
        if (m_.costs == Tbl6Costs::Shortage6) {
            r.purchase = s_.OptPurchaseCost;
            shortageParts(r, s_.OptHoldCost, s_.OptBackorderCost, s_.OptOutsideHoldCost);
        } else if (m_.costs == Tbl6Costs::Discount) {
            const double p = priceAt(q);
            r.orders = q == 0 ? 0 : M / q;
            r.holding = q / 2 * p * s_.OptHoldRate / 100;
            r.purchase = s_.OptPurchaseCost = M * p;
        } else if (m_.costs == Tbl6Costs::DiscountOutside) {
            const double p = priceAt(q), C = s_.OptCapacity;
            const double lE = s_.OptHoldCost = p * s_.OptHoldRate / 100;
            const double lF = s_.OptOutsideHoldCost = p * s_.OptOutsideRate / 100;
            r.purchase = s_.OptPurchaseCost = M * p;
            if (q > 0) {
                r.orders = M / q;
                r.ownStock = std::min(q, C);
                if (q >= C) {
                    r.outsideStock = q - C;
                    r.outsideHolding = (q - C) * (q - C) / (2 * q) * lF;
                }
                r.ownHolding = q > C ? lE * C * (q - C) / q + lE * (C / q) * (C / 2) : q / 2 * lE;
            }
            r.holding = r.ownHolding + r.outsideHolding;
        } else if (m_.costs == Tbl6Costs::ShortageDiscount) {
            const double p = priceAt(q);
            s_.OptHoldCost = p * s_.OptHoldRate / 100;
            s_.OptBackorderCost = p * s_.OptBackorderRate / 100;
            r.purchase = s_.OptPurchaseCost = M * p;
            // The row's own level, stock * 100 / q, is the level it was
            // built from; taken over it would only add rounding noise.
            shortageParts(r, s_.OptHoldCost, s_.OptBackorderCost, std::nullopt);
        } else {
            const double p = priceAt(q);
            r.purchase = s_.OptPurchaseCost = M * p;
            if (q == opt_ && !s_.ServiceLevelGiven) {
                // The optimum's own figures.
                r.level = level_;
                r.orders = s_.OutOptOrders;
                r.shortage = s_.OutOptMaxShortage;
                r.holding = s_.OutAltHoldingCost[1];
                r.backorder = s_.OutAltShortageCost[1];
            } else {
                // The module's rates stay as they are.
                shortageParts(r, p * s_.OptHoldRate / 100, p * s_.OptBackorderRate / 100,
                              p * s_.OptOutsideRate / 100);
            }
        }
        r.ordering = r.orders * F;
        return r;
    }

    // The service level at quantity q. Model 11 without a level given
    // keeps at every quantity the cheapest stock its store can hold: the
    // pass's level, or the full store where that level would not fit (as
    // its optimum does), so that its optimum lies on the rows' costs.
    double levelAt(double q) const
    {
        if (m_.model != 11 || s_.ServiceLevelGiven || !(q > 0))
            return level_;
        return std::min(levelBelow_, s_.OptCapacity * 100 / q);
    }

    // Shortage, orders, holding and backorder cost at the service level of
    // the pass, with an outside store at rate lF above the capacity when
    // given; a quantity of 0 costs nothing and sets the level to 0.
    void shortageParts(Table6to12Row& r, double lE, double lV, std::optional<double> lF)
    {
        const double q = r.q;
        const double level = levelAt(q);
        r.shortage = (100 - level) * q / 100;
        if (q == 0) {
            level_ = 0;
            r.level = 0;
            return;
        }
        const double S = q - r.shortage;
        r.orders = s_.OptDemand / q;
        r.holding = lF ? holdingWithOutsideStore(q, S, lE, *lF) : S * S / (2 * q) * lE;
        r.backorder = r.shortage * r.shortage / (2 * q) * lV;
        r.level = level;
    }

    // The optimum row with the optimum's own stock and shortage.
    Table6to12Row optimumCosts()
    {
        if (m_.costs == Tbl6Costs::Discount || m_.costs == Tbl6Costs::DiscountOutside)
            return costsAt(opt_);
        const double q = opt_;
        Table6to12Row r;
        r.q = q;
        double S = 0, lE = s_.OptHoldCost, lV = s_.OptBackorderCost;
        if (m_.costs == Tbl6Costs::Shortage6) {
            r.purchase = s_.OptPurchaseCost;
            r.shortage = s_.OutShortage;
            S = q - r.shortage;
        } else {
            const double p = priceAt(q);
            lE = s_.OptHoldCost = p * s_.OptHoldRate / 100;
            lV = s_.OptBackorderCost = p * s_.OptBackorderRate / 100;
            r.purchase = s_.OptPurchaseCost = s_.OptDemand * p;
            S = s_.OptModel == 10 ? s_.OptMaxStock : s_.CapOptMaxStock;
            r.shortage = s_.OptModel == 10 ? s_.OptMaxShortage : s_.CapOptMaxShortage;
        }
        if (q == 0) {
            level_ = 0;
            return r;
        }
        r.orders = s_.OptDemand / q;
        r.ordering = r.orders * s_.OptFixCost;
        r.backorder = r.shortage * r.shortage / (2 * q) * lV;
        if (m_.costs != Tbl6Costs::Shortage6) {
            r.holding = S * S / (2 * q) * lE;
            level_ = optcost::ExactLevel(S * 100 / q);
        } else if (s_.OptCapacity >= s_.EoqStock) {
            r.holding = lE * s_.EoqStock * s_.EoqStock / (2 * s_.EoqQty);
        } else {
            const double C = s_.OptCapacity, E = s_.OutStoreQty;
            s_.OutStoreHoldingCost = E / q * E / 2 * s_.OptOutsideHoldCost;
            s_.OutOwnHoldingCost = C * (q - r.shortage - C) * lE / q + lE * C * C / (2 * q);
            r.holding = s_.OutStoreHoldingCost + s_.OutOwnHoldingCost;
        }
        r.level = level_;
        return r;
    }

    void keepOptimumPoint(const Table6to12Row& r)
    {
        if (discountLayout()) {
            s_.OptPointOrdering = r.ordering;
            s_.OptPointHolding = r.holding;
            s_.OptimumCostSum = r.sum();
            s_.OptimumTotalCost = r.total();
        } else if (components()) {
            s_.OptPointOrdering = r.ordering;
            s_.OptPointShortHolding = r.holding;
            s_.OptPointShortage = r.backorder;
            s_.OptimumCostSum = r.sum();
        } else {
            s_.OptimumTotalCost = r.total();
        }
    }

    void model12OptimumPoint()
    {
        s_.OptPointOrdering = s_.OutAltOrderingCost[1];
        s_.OptPointShortHolding = s_.OutOptMaxStock > s_.OptCapacity
                                      ? s_.OutAltOwnHolding[1] + s_.OutAltOutsideHolding[1]
                                      : s_.OutAltHoldingCost[1];
        s_.OptPointShortage = s_.OutAltShortageCost[1];
        s_.OptimumCostSum = s_.OptPointOrdering + s_.OptPointShortHolding + s_.OptPointShortage;
        s_.OptimumTotalCost = s_.OutOptPurchase + s_.OptimumCostSum;
    }

    // Ordering exactly a discount quantity at its price and the level of
    // the pass, for the charts' restarts at the discount steps.
    void discountThresholds()
    {
        const double qty[] = {0, s_.DiscountQty1, s_.DiscountQty2};
        const double price[] = {0, s_.DiscountPrice1, s_.DiscountPrice2};
        for (int i = 1; i <= 2; ++i) {
            const double m = qty[i], p = price[i];
            const double v = (100 - levelAt(m)) * m / 100, S = m - v;
            const double lE = p * s_.OptHoldRate / 100;
            s_.MinQtyShortagePart[i] = v * v / (2 * m) * p * s_.OptBackorderRate / 100;
            s_.MinQtyHoldingPart[i] =
                m_.costs == Tbl6Costs::Model12
                    ? holdingWithOutsideStore(m, S, lE, p * s_.OptOutsideRate / 100)
                    : S * S / (2 * m) * lE;
            s_.MinQtyCostAtService[i] = s_.MinQtyHoldingPart[i] + s_.MinQtyShortagePart[i] +
                                        s_.OptDemand / m * s_.OptFixCost;
        }
    }

    void layout()
    {
        table_.rowCount = m_.layoutRows;
        CostTableGrid g(table_);
        switch (m_.layout) {
        case Tbl6Layout::Shortage:
            optcost::ShortageLayout(g, components(), " LAGER  ");
            return;
        case Tbl6Layout::Discount: {
            table_.defaultColWidth = 140;
            g.setup(8, {{1, 110}, {2, 110}});
            static const char* const first[] = {"NR.",
                                                " BESTELLMENGE ",
                                                "   ZAHL DER   ",
                                                " BESTELLFIXE  ",
                                                " LAGERKOSTEN  ",
                                                "  BESTELL- u. ",
                                                " EINKAUSPREIS ",
                                                " GESAMTKOSTEN "};
            static const char* const second[] = {
                "",  "   (STÜCK)    ", " BESTELLUNGEN ", " KOSTEN       ",
                " ", " LAGERKOSTEN  ", " DER WARE ",     " "};
            g.titles(first, second);
            return;
        }
        case Tbl6Layout::DiscountOutside: {
            table_.defaultColWidth = 140;
            g.setup(8, {{1, 110}, {2, 110}, {3, 110}});
            static const char* const first[] = {
                "NR.",           " BESTELL-    ",  " LAGERHÖCHST ",  " BESTAND     ",
                " BESTELLFIXE ", " KOSTEN       ", " KOSTEN       ", " SUMME   "};
            static const char* const second[] = {"",
                                                 " MENGE        ",
                                                 " EIGENLAGER",
                                                 " FREMDLAGER",
                                                 " KOSTEN (B)   ",
                                                 " EIGENLAGER(E)",
                                                 " FREMDLAGER(F)",
                                                 " (B)+(E)+(F)  "};
            g.titles(first, second);
            return;
        }
        case Tbl6Layout::ShortageDiscount: {
            table_.defaultColWidth = 140;
            if (components()) {
                g.setup(8, {{1, 90}, {2, 90}, {3, 90}});
                static const char* const first[] = {"NR.",
                                                    " BESTELL-  ",
                                                    " VERZUGS-  ",
                                                    " SERVICE-  ",
                                                    "  BESTELLFIXE ",
                                                    " LAGER-       ",
                                                    " VERZUGS-     ",
                                                    " SUMME  LAGER "};
                static const char* const second[] = {"",
                                                     " MENGE     ",
                                                     " MENGE     ",
                                                     " GRAD (%)  ",
                                                     " KOSTEN (B)   ",
                                                     " KOSTEN (L)   ",
                                                     " KOSTEN (V)   ",
                                                     " KOSTEN (B+L+V)"};
                g.titles(first, second);
            } else {
                g.setup(7, {{1, 90}, {2, 90}, {3, 90}});
                static const char* const first[] = {
                    "NR.",           " BESTELL-  ",    " VERZUGS-  ",
                    " SERVICE-  ",   " SUMME  LAGER ", " EINKAUFSPREIS",
                    " GESAMTKOSTEN "};
                static const char* const second[] = {"",
                                                     " MENGE     ",
                                                     " MENGE     ",
                                                     " GRAD (%)  ",
                                                     " KOSTEN    ",
                                                     " WARE         ",
                                                     " "};
                g.titles(first, second);
            }
            return;
        }
        }
    }

    // Each sum is the exact one, rounded once as the row shows it.
    QStringList cellsOf(const Table6to12Row& r) const
    {
        auto qty = [&](double v) { return CellText("%10.0f", v); };
        auto money = [&](double v) { return CellText(m_.moneyFormat, v); };
        switch (m_.layout) {
        case Tbl6Layout::Discount: {
            const double sum = r.ordering + r.holding;
            return {CellText("%13.2n", r.q),
                    CellText("%13.2n", r.orders),
                    money(r.ordering),
                    money(r.holding),
                    money(sum),
                    money(r.purchase),
                    money(sum + r.purchase)};
        }
        case Tbl6Layout::DiscountOutside:
            return {CellText("%13.2n", r.q),
                    CellText("%13.2n", r.ownStock),
                    CellText("%13.2n", r.outsideStock),
                    money(r.ordering),
                    money(r.ownHolding),
                    money(r.outsideHolding),
                    money(r.ordering + r.ownHolding + r.outsideHolding)};
        case Tbl6Layout::Shortage:
        case Tbl6Layout::ShortageDiscount:
            break;
        }
        const QString level = CellText(m_.levelFormat, r.level);
        if (components())
            return {qty(r.q),         qty(r.shortage),    level,         money(r.ordering),
                    money(r.holding), money(r.backorder), money(r.sum())};
        const double total = r.sum() + r.purchase;
        if (m_.layout == Tbl6Layout::Shortage)
            return {qty(r.q), level, money(r.sum()), money(r.purchase), money(total)};
        return {qty(r.q), qty(r.shortage), level, money(r.sum()), money(r.purchase), money(total)};
    }

    void write(int i, const Table6to12Row& r)
    {
        CostTableGrid(table_).row(i, cellsOf(r));
        if (m_.costs == Tbl6Costs::DiscountOutside && i >= 1 && i <= kTable6to12KeptRows) {
            s_.RowOrderingCost[i] = r.ordering;
            s_.RowOwnStoreCost[i] = r.ownHolding;
            s_.RowOutsideStoreCost[i] = r.outsideHolding;
            s_.RowPurchaseCost[i] = r.purchase;
        }
    }

    void advance(double by, bool skipOptimum)
    {
        s_.TableQty += by;
        if (skipOptimum && s_.TableQty == opt_)
            s_.TableQty += by;
    }

    bool beyondBound(const Table6to12Row& r, double nextQty) const
    {
        const double bound = optcost::kCellBound;
        switch (m_.bound) {
        case Tbl6Bound::None:
            return false;
        case Tbl6Bound::QtyShortageSum:
            return std::max({r.q, r.shortage, r.ordering, r.holding, r.sum()}) > bound;
        case Tbl6Bound::NextQtyOrdersSum:
            return std::max({nextQty, r.orders, r.ordering, r.holding, r.sum()}) > bound;
        case Tbl6Bound::QtyOutsideSum:
            return std::max({r.q, r.ordering, r.ownHolding, r.sum()}) > bound;
        case Tbl6Bound::QtyShortageWideSum:
            return std::max({r.q, r.shortage, r.ordering, r.holding}) > bound ||
                   r.sum() > kTable6to12WideSumBound;
        }
        return false;
    }

    // Models 8 and 11 have the own store alone: an order whose stock peak
    // the store cannot hold is no choice, however cheap its row would be.
    bool beyondStore(const Table6to12Row& r) const
    {
        if (m_.model != 8 && m_.model != 11)
            return false;
        const double peak = m_.costs == Tbl6Costs::ShortageDiscount ? r.q - r.shortage : r.q;
        return peak > s_.OptCapacity * (1 + 1e-12);
    }

    void rows()
    {
        int i = 0;
        if (m_.fixedRows) {
            for (i = 1; i <= m_.rowsBelow; ++i) {
                s_.TableQty = s_.TableStep * i;
                write(i, costsAt(s_.TableQty));
            }
            return;
        }
        // Below the optimum only while below it.
        s_.TableQty = s_.TableStep;
        while (s_.TableQty < opt_ && i < m_.rowsBelow) {
            const Table6to12Row r = costsAt(s_.TableQty);
            if (beyondStore(r))
                break;
            write(++i, r);
            s_.TableQty += s_.TableStep;
        }
        const bool optimumRow =
            m_.optimumRow == Tbl6OptRow::Always ||
            (m_.optimumRow == Tbl6OptRow::UnlessLevelGiven && !s_.ServiceLevelGiven);
        if (optimumRow) {
            const Table6to12Row r = optimumCosts();
            write(++i, r);
            keepOptimumPoint(r);
        }
        // An optimum with its own row is not listed again; model 11 at a
        // level given lists its quantity as any other the store holds (it
        // may be the cheapest of them).
        const bool skipOptimum = m_.skipOptimumInRows || optimumRow;
        if (skipOptimum && s_.TableQty == opt_)
            s_.TableQty += s_.TableStep;
        if (m_.noRowsAboveAtCapacity && atCapacity_) {
            CostTableGrid(table_).endWith(i);
            return;
        }
        for (;;) {
            const Table6to12Row r = costsAt(s_.TableQty);
            if (beyondStore(r)) {
                CostTableGrid(table_).endWith(i);
                return;
            }
            write(++i, r);
            advance(s_.TableStep, skipOptimum);
            if (beyondBound(r, s_.TableQty)) {
                table_.message =
                    m_.messageWithoutBlank
                        ? QString::fromUtf8("Die Ergebnisse sind zu groß und passen nicht auf den "
                                            "Bildschirm!\nBeginnen Sie nochmal mit kleineren "
                                            "Eingabewerten !")
                        : kOptCostTableTooLarge;
                return;
            }
            if (i % m_.aboveBlock == 0 || i == m_.aboveBlock + 1)
                return;
        }
    }

    // 144 samples from one step on, a twelfth of a step apart, each at the
    // quantity the chart draws it at (no running sum, no step skipped), so
    // a sample on a row's quantity is that row's cost; computed also after
    // an overflow, so the charts never mix in older samples.
    void samples()
    {
        const bool discount = discountLayout();
        const bool totals = discount || !components();
        const bool upperSum = discount || components();
        bool first = true;
        // Below the optimum the rows keep the level they started with, from
        // the optimum on its level: so do the samples.
        const double levelFrom = level_;
        for (int k = 0; k < OptSampleCount; ++k) {
            s_.TableQty = s_.TableStep + k * s_.TableStep / 12;
            level_ = s_.TableQty < opt_ && !m_.fixedRows ? levelBelow_ : levelFrom;
            const Table6to12Row r = costsAt(s_.TableQty);
            // An order the store cannot hold has no cost to draw, as the
            // table has no row for it.
            if (beyondStore(r)) {
                for (SampleArray* a : {&s_.SampleOrdering, &s_.SampleHolding, &s_.SampleOrderHold,
                                       &s_.SampleTotal, &s_.SampleBackorder, &s_.SampleCostSum})
                    (*a)[size_t(k)] = OptNotFeasible;
                continue;
            }
            if (discount) {
                s_.SampleOrdering[k] = r.ordering;
                s_.SampleHolding[k] = r.holding;
                s_.SampleOrderHold[k] = r.sum();
                s_.SampleTotal[k] = r.total();
            } else if (components()) {
                s_.SampleOrdering[k] = r.ordering;
                s_.SampleHolding[k] = r.holding;
                s_.SampleBackorder[k] = r.backorder;
                s_.SampleCostSum[k] = r.sum();
            } else {
                s_.SampleTotal[k] = r.total();
            }
            if (m_.curveBounds && totals) {
                s_.CurveMaxTotal = first ? r.total() : std::max(s_.CurveMaxTotal, r.total());
                s_.CurveMinPurchase =
                    first ? r.purchase : std::min(s_.CurveMinPurchase, r.purchase);
            }
            if (m_.curveBounds && upperSum)
                s_.CurveMaxSum = first ? r.sum() : std::max(s_.CurveMaxSum, r.sum());
            first = false;
        }
        level_ = levelFrom;
    }
};

OptCostTable Table6to12Run(OptBestState& s, int model, double level,
                           Table6to12Costs costs = Table6to12Costs::Discount)
{
    return Table6to12Pass(s, Table6to12Member(model, costs), level).run();
}

}  // namespace

OptCostTable FillCostTableModel6(OptBestState& s, double serviceLevel)
{
    return Table6to12Run(s, 6, serviceLevel);
}

OptCostTable FillCostTableModel7(OptBestState& s)
{
    return Table6to12Run(s, 7, 0);
}

OptCostTable FillCostTableModel8(OptBestState& s)
{
    return Table6to12Run(s, 8, 0);
}

OptCostTable FillCostTableModel9(OptBestState& s)
{
    const bool outside = s.OptCapacity < s.OptQty;
    return Table6to12Run(s, 9, 0,
                         outside ? Table6to12Costs::DiscountOutside : Table6to12Costs::Discount);
}

OptCostTable FillCostTableModel10(OptBestState& s, double serviceLevel)
{
    return Table6to12Run(s, 10, serviceLevel);
}

OptCostTable FillCostTableModel11(OptBestState& s, double serviceLevel)
{
    return Table6to12Run(s, 11, serviceLevel);
}

OptCostTable FillCostTableModel12(OptBestState& s, double serviceLevel)
{
    return Table6to12Run(s, 12, serviceLevel);
}

OptCostTable CostTableOfModel(OptBestState& s)
{
    const double level = s.TableStartValue;
    using Table = OptCostTable (*)(OptBestState&, double);
    static const Table tables[] = {
        [](OptBestState& st, double) { return ShowCostTableModels1To3(st); },
        [](OptBestState& st, double) { return ShowCostTableModels1To3(st); },
        [](OptBestState& st, double) { return ShowCostTableModels1To3(st); },
        ShowCostTableModel4,
        ShowCostTableModel5,
        FillCostTableModel6,
        [](OptBestState& st, double) { return FillCostTableModel7(st); },
        [](OptBestState& st, double) { return FillCostTableModel8(st); },
        [](OptBestState& st, double) { return FillCostTableModel9(st); },
        FillCostTableModel10,
        FillCostTableModel11,
        FillCostTableModel12,
    };
    if (s.OptModel < 1 || s.OptModel > 12)
        return {};
    return tables[s.OptModel - 1](s, level);
}
