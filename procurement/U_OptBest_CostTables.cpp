// Cost tables of the order-quantity models 1 to 5.
#include "procurement/U_OptBest_CostTables.h"

#include "procurement/BeschFigures.h"
#include "procurement/U_OptBest_CostTableGrid.h"

#include <algorithm>
#include <cmath>

namespace {

using optcost::CellText;
using optcost::CostTableGrid;
constexpr double kCostTableBound = optcost::kCellBound;
constexpr double kCostTableSumBoundModel4 = 9999999999.9;  // model 4's sum column is wider

// Rows after the optimum end after a row numbered 11, 12 or 22.
bool CostTableLastRow(int i)
{
    return i % 11 == 0 || i == 12;
}

// Advances the table's quantity, once more when it lands on the optimum
// (which has its own row).
void CostTableAdvance(OptBestState& s, double by, double optimum)
{
    s.TableQty += by;
    if (s.TableQty == optimum)
        s.TableQty += by;
}

// --- models 1 to 3 ----------------------------------------------------------------

struct CostTableBasicRow {
    double n = 0, ordering = 0, holding = 0;
    double sum() const { return ordering + holding; }
};

struct CostTableOutsideRow;
CostTableOutsideRow CostTableOutsideAt(const OptBestState& s, double q);

CostTableBasicRow CostTableBasicAt(const OptBestState& s, double q);

void CostTableWriteBasic(CostTableGrid& g, const OptBestState& s, int i, double q,
                         const CostTableBasicRow& r)
{
    // Each sum is the exact one, rounded once as the row shows it.
    g.row(i,
          {CellText("%10.0f", q), CellText("%10.2f", r.n), CellText("%10.2m", r.ordering),
           CellText("%13.2m", r.holding), CellText("%13.2m", r.sum()),
           CellText("%15.2m", s.OptPurchaseCost), CellText("%15.2m", r.sum() + s.OptPurchaseCost)});
}

void CostTableKeepOwnStoreSamples(OptBestState& s, int k, const CostTableBasicRow& r)
{
    if (k < 1 || k > OptSampleCount)
        return;
    s.SampleOrdering[k - 1] = r.ordering;
    s.SampleHolding[k - 1] = r.holding;
    s.SampleOrderHold[k - 1] = r.sum();
    s.SampleTotal[k - 1] = r.sum() + s.OptPurchaseCost;
}

// Own-store costs at the current quantity into row or sample k (model 3
// keeps them as samples), then on.
void CostTableOwnStoreRow(OptBestState& s, CostTableGrid* g, int k, bool sampling)
{
    const double q = s.TableQty;
    const CostTableBasicRow r = CostTableBasicAt(s, q);
    if (g)
        CostTableWriteBasic(*g, s, k, q, r);
    if (s.OptModel == 3)
        CostTableKeepOwnStoreSamples(s, k, r);
    CostTableAdvance(s, sampling ? s.TableStep / 12 : s.TableStep, s.TableOptimumQty);
}

struct CostTableOutsideRow {
    double n = 0, ownStock = 0, outsideStock = 0, ordering = 0, ownHolding = 0, outsideHolding = 0;
    double total() const { return ordering + ownHolding + outsideHolding; }
};

CostTableOutsideRow CostTableOutsideAt(const OptBestState& s, double q)
{
    CostTableOutsideRow r;
    if (q == 0)
        return r;
    const double C = s.OptCapacity, lE = s.OptHoldCost;
    r.n = s.OptDemand / q;
    if (q < C) {
        r.ownStock = q;
        r.ownHolding = q / 2 * lE;
    } else {
        r.ownStock = C;
        r.outsideStock = q - C;
        r.ownHolding = ((q - C) / q) * C * lE + (C / q) * (C / 2) * lE;
        r.outsideHolding = (q - C) * (q - C) / (2 * q) * s.OptOutsideHoldCost;
    }
    r.ordering = r.n * s.OptFixCost;
    return r;
}

// Writes the row and keeps its parts for the cost-detail toggle and the
// samples of the rows shown.
void CostTableWriteOutside(CostTableGrid& g, OptBestState& s, int i, double q,
                           const CostTableOutsideRow& r)
{
    g.row(i, {CellText("%10.0f", q), CellText("%10.0f", r.ownStock),
              CellText("%10.0f", r.outsideStock), CellText("%15.2m", r.ordering),
              CellText("%15.2m", r.ownHolding), CellText("%15.2m", r.outsideHolding),
              CellText("%15.2m", r.total())});
    if (i >= 1 && i < int(s.RowOrderingCost.size())) {
        s.RowOrderingCost[i] = r.ordering;
        s.RowOwnStoreCost[i] = r.ownHolding;
        s.RowOutsideStoreCost[i] = r.outsideHolding;
    }
    if (i >= 1 && i <= OptSampleCount) {
        s.SampleOrdering[i - 1] = r.ordering;
        s.SampleHolding[i - 1] = r.ownHolding + r.outsideHolding;
        s.SampleOrderHold[i - 1] = r.total();
        s.SampleTotal[i - 1] = r.total() + s.OptPurchaseCost;
    }
}

// Model 3 keeps beyond its capacity the rest of the stock in the outside
// store: its holding cost is that of both stores there.
CostTableBasicRow CostTableBasicAt(const OptBestState& s, double q)
{
    CostTableBasicRow r;
    r.n = q == 0 ? 0 : s.OptDemand / q;
    r.ordering = r.n * s.OptFixCost;
    r.holding = q / 2 * s.OptHoldCost;
    if (s.OptModel == 3 && q > s.OptCapacity) {
        const CostTableOutsideRow o = CostTableOutsideAt(s, q);
        r.holding = o.ownHolding + o.outsideHolding;
    }
    return r;
}

void CostTableHeaderBasic(CostTableGrid& g)
{
    static const char* const first[] = {
        "NR. ",           "BESTELLMENGE",  "  ZAHL DER",         " BESTELLFIXE  ",
        " LAGERKOSTEN  ", " BESTELLFIXE ", " EINKAUFSPREIS DER", " GESAMTKOSTEN"};
    static const char* const second[] = {"", "   (STÜCK)",     "BESTELLUNGEN", " KOSTEN ",
                                         "", " + LAGERKOSTEN", " WARE ",       ""};
    g.titles(first, second);
}

void CostTableHeaderOutside(CostTableGrid& g)
{
    static const char* const first[] = {"NR. ",        " BESTELL- ",   " LAGERHÖCHST",
                                        "BESTAND    ", "BESTELLFIXE",  "  KOSTEN  ",
                                        "  KOSTEN  ",  " GESAMTKOSTEN"};
    static const char* const second[] = {"",           "  MENGE   ",  "EIGENLAGER",
                                         "FREMDLAGER", "   KOSTEN  ", "EIGENLAGER",
                                         "FREMDLAGER", "LAGER"};
    g.titles(first, second);
}

// --- models 4 and 5 -----------------------------------------------------------------

struct CostTableShortageRow {
    double q = 0, shortage = 0, n = 0, ordering = 0, holding = 0, backorder = 0, level = 0;
    double sum() const { return ordering + holding + backorder; }
};

// Costs at quantity q with maximum stock S and shortage b.
CostTableShortageRow CostTableShortageParts(const OptBestState& s, double q, double S, double b)
{
    CostTableShortageRow r;
    r.q = q;
    r.shortage = b;
    if (q != 0) {
        r.n = s.OptDemand / q;
        r.holding = S * S / (2 * q) * s.OptHoldCost;
        r.backorder = b * b / (2 * q) * s.OptBackorderCost;
        r.level = S * 100 / q;
    }
    r.ordering = r.n * s.OptFixCost;
    return r;
}

CostTableShortageRow CostTableShortageAt(const OptBestState& s, double q, double level)
{
    const double b = (100 - level) * q / 100;
    return CostTableShortageParts(s, q, q - b, b);
}

// One table or sample pass of models 4 and 5.
class CostTableShortagePass {
public:
    CostTableShortagePass(OptBestState& s, int model, double level)
        : s_(s), model_(model), level_(optcost::ExactLevel(level)), base_(level_)
    {}

    OptCostTable table;

    void header()
    {
        CostTableGrid g(table);
        optcost::ShortageLayout(g, s_.CostGridOutput, model_ == 4 ? " LAGER  " : " LAGER-  ");
    }

    // Writes data row i (not while sampling) and keeps the samples of k.
    void put(int i, const CostTableShortageRow& r)
    {
        if (r.q != 0)
            level_ = optcost::ExactLevel(r.level);
        const double total = r.sum() + s_.OptPurchaseCost;
        const int k = i - 1;
        // A sample whose stock the store cannot hold has no cost to draw.
        if (sampling_ && k >= 0 && k < OptSampleCount && beyondStore(r)) {
            for (SampleArray* a : {&s_.SampleOrdering, &s_.SampleHolding, &s_.SampleBackorder,
                                   &s_.SampleCostSum, &s_.SampleTotal})
                (*a)[size_t(k)] = OptNotFeasible;
            return;
        }
        if (s_.CostGridOutput) {
            if (sampling_ && k >= 0 && k < OptSampleCount) {
                s_.SampleOrdering[k] = r.ordering;
                s_.SampleHolding[k] = r.holding;
                s_.SampleBackorder[k] = r.backorder;
                s_.SampleCostSum[k] = r.sum();
            }
        } else if (sampling_ && k >= 0 && k < OptSampleCount) {
            s_.SampleTotal[k] = total;
        }
        if (sampling_)
            return;
        // No row for an order whose stock the store cannot hold (model 5
        // at a level given): the table ends before it.
        if (beyondStore(r)) {
            if (endAfter_ < 0)
                endAfter_ = i - 1;
            return;
        }
        CostTableGrid g(table);
        if (s_.CostGridOutput) {
            g.row(i, {CellText("%10.0f", r.q), CellText("%10.0f", r.shortage),
                      CellText("%8.2f", r.level), CellText("%15.2m", r.ordering),
                      CellText("%15.2m", r.holding), CellText("%15.2m", r.backorder),
                      CellText("%15.2m", r.sum())});
        } else {
            // Costs carry cents: a whole-euro column would show the optimum
            // other than the sheet does.
            g.row(i,
                  {CellText("%10.0f", r.q), CellText("%8.2f", r.level), CellText("%15.2m", r.sum()),
                   CellText("%15.2m", s_.OptPurchaseCost), CellText("%15.2m", total)});
        }
    }

    // The row at the current quantity (model 5 under its cap), then on.
    CostTableShortageRow step(int i)
    {
        double q = s_.TableQty;
        // A row of the table may stand at the quantity that fills the store
        // at the level given; the samples stay where the chart draws them.
        const bool capping = model_ == 5 && s_.ServiceLevelGiven && !sampling_;
        if (capping && capRow_ == 0 && q * level_ / 100 > s_.OptCapacity && level_ > 0) {
            capRow_ = i;
            capReturnQty_ = q;
            q = s_.TableQty = s_.OptCapacity * 100 / level_;
        }
        const CostTableShortageRow r = CostTableShortageAt(s_, q, levelAt(q));
        put(i, r);
        advance();
        if (capping && capRow_ != 0 && i == capRow_ + 1)
            s_.TableQty = capReturnQty_;
        return r;
    }

    // The optimum row with its own stock and shortage.
    void optimumRow(int i, double q, double S, double b)
    {
        const CostTableShortageRow r = CostTableShortageParts(s_, q, S, b);
        put(i, r);
        if (s_.CostGridOutput)
            s_.OptimumCostSum = r.sum();
        else
            s_.OptimumTotalCost = r.sum() + s_.OptPurchaseCost;
    }

    // The last row shown when later rows lay beyond the store; -1: none.
    int endAfter() const { return endAfter_; }

    void samples()
    {
        sampling_ = true;
        s_.TableQty = s_.TableStep;
        for (int k = 1; k <= OptSampleCount; ++k)
            step(k);
        sampling_ = false;
    }

private:
    OptBestState& s_;
    int model_;
    double level_;
    double base_;  // the level the pass started with
    bool sampling_ = false;
    int endAfter_ = -1;

    // Model 5 without a level given keeps at every quantity the cheapest
    // stock its store holds: the pass's level, or the full store where that
    // level would not fit (as its optimum at the capacity does), so that the
    // optimum lies on the costs drawn and no cost exceeds the store.
    double levelAt(double q) const
    {
        if (model_ != 5 || s_.ServiceLevelGiven || !(q > 0))
            return level_;
        return std::min(base_, s_.OptCapacity * 100 / q);
    }

    bool beyondStore(const CostTableShortageRow& r) const
    {
        return model_ == 5 && r.q > 0 && r.q - r.shortage > s_.OptCapacity * (1 + 1e-12);
    }
    int capRow_ = 0;
    double capReturnQty_ = 0;

    void advance()
    {
        const double by = sampling_ ? s_.TableStep / 12 : s_.TableStep;
        s_.TableQty += by;
        if (model_ == 4 && s_.TableQty == s_.EoqQty)
            s_.TableQty += s_.TableStep;
        if (model_ == 5 && !sampling_ && s_.TableQty == s_.CapQty)
            s_.TableQty += s_.TableStep;
    }
};

}  // namespace

int OptCostTable::dataRows() const
{
    int last = 0;
    for (int r = 2; r < cells.size(); ++r)
        if (!cells.at(r).value(0).isEmpty())
            last = r - 1;
    return last;
}

double OptCostTableLeadingDigitStep(double raw)
{
    // No quantity beyond the figures held: an infinite one would never
    // come down to one digit.
    if (!std::isfinite(raw))
        return 1;
    int divisions = 0;
    while (raw > 10) {
        raw /= 10;
        ++divisions;
    }
    double step = double(rtl::Round(raw));
    while (divisions-- > 0)
        step *= 10;
    // A step of 0 would write every row at quantity 0.
    return std::max(step, 1.0);
}

OptCostTable ShowCostTableModels1To3(OptBestState& s)
{
    OptCostTable table;
    CostTableGrid g(table);
    const int model = s.OptModel;
    const double C = s.OptCapacity;
    const bool capBinds = model == 2 && C < s.EoqQty;
    const bool outside = model == 3 && C <= s.EoqQty;

    s.TableOptimumQty = model == 1 || C >= s.EoqQty ? s.EoqQty : C;
    if (outside)
        s.TableOptimumQty = s.OutQty;
    s.TableQty = rtl::Int(s.TableOptimumQty);
    const double q0 = s.TableQty;
    if (model == 3)
        s.TableStep = OptCostTableLeadingDigitStep(q0 / 5);
    else
        s.TableStep = std::max(capBinds ? rtl::Int(q0 / 10) : optcost::DecadeStep(q0), 1.0);

    if (outside) {
        g.setup(8, {{1, 100}, {2, 100}, {3, 100}});
        CostTableHeaderOutside(g);
        table.detailButton = true;
    } else {
        g.setup(8, {{1, 110}, {2, 110}});
        CostTableHeaderBasic(g);
    }

    const double opt = s.TableOptimumQty;
    const int limit = model == 1 || outside ? 10 : 11;
    int i = 0;
    s.TableQty = s.TableStep;
    while (s.TableQty < opt && i < limit) {
        ++i;
        if (outside) {
            CostTableWriteOutside(g, s, i, s.TableQty, CostTableOutsideAt(s, s.TableQty));
            CostTableAdvance(s, s.TableStep, opt);
        } else {
            CostTableOwnStoreRow(s, &g, i, false);
        }
    }

    ++i;
    if (outside) {
        const CostTableOutsideRow r = CostTableOutsideAt(s, s.OutQty);
        CostTableWriteOutside(g, s, i, s.OutQty, r);
        s.OutsideOptimumCost = r.total();
    } else {
        CostTableWriteBasic(g, s, i, opt, CostTableBasicAt(s, opt));
    }

    if (!capBinds) {
        for (;;) {
            const double q = s.TableQty;
            // Model 2 orders no more than its store holds: no row beyond.
            if (model == 2 && q > C) {
                g.endWith(i);
                break;
            }
            ++i;
            bool tooLarge = false;
            if (outside) {
                const CostTableOutsideRow r = CostTableOutsideAt(s, q);
                CostTableWriteOutside(g, s, i, q, r);
                tooLarge = std::max({r.ordering, r.ownHolding, r.outsideHolding, r.total()}) >
                           kCostTableBound;
            } else {
                const CostTableBasicRow r = CostTableBasicAt(s, q);
                CostTableWriteBasic(g, s, i, q, r);
                if (model == 3)
                    CostTableKeepOwnStoreSamples(s, i, r);
                tooLarge = std::max({r.n, r.ordering, r.holding, r.sum()}) > kCostTableBound;
            }
            CostTableAdvance(s, s.TableStep, opt);
            if (tooLarge || s.TableQty > kCostTableBound) {
                table.message = kOptCostTableTooLarge;
                break;
            }
            if (CostTableLastRow(i))
                break;
        }
    }

    // Model 3's charts draw the model's costs: beyond the capacity the
    // rest of the stock lies in the outside store, at its rate. They are
    // sampled even when the table overflowed.
    if (model == 3) {
        for (int k = 1; k <= OptSampleCount; ++k) {
            const double q = s.TableStep + (k - 1) * s.TableStep / 12;  // as the charts place it
            const CostTableOutsideRow r = CostTableOutsideAt(s, q);
            const size_t at = size_t(k - 1);
            s.SampleOrdering[at] = r.ordering;
            s.SampleHolding[at] = r.ownHolding + r.outsideHolding;
            s.SampleOrderHold[at] = r.total();
            s.SampleTotal[at] = r.total() + s.OptPurchaseCost;
        }
    }
    return table;
}

namespace {

// The shortage table around the optimum (q, S, b): step from q/divisor,
// rows after the optimum up to sumBound for their cost sum, none when
// the capacity binds.
OptCostTable CostTableShortageTable(OptBestState& s, int model, double level, double q, double S,
                                    double b, double divisor, bool capBinds, double sumBound)
{
    CostTableShortagePass pass(s, model, level);
    s.TableOptimumQty = q;
    s.TableQty = rtl::Int(q);
    s.TableStep = OptCostTableLeadingDigitStep(s.TableQty / divisor);
    pass.header();

    int i = 0;
    s.TableQty = s.TableStep;
    while (s.TableQty < q && i < 10)
        pass.step(++i);
    if (!s.ServiceLevelGiven)
        pass.optimumRow(++i, q, S, b);
    if (capBinds) {
        CostTableGrid(pass.table).endWith(i);
    } else {
        for (;;) {
            const CostTableShortageRow r = pass.step(++i);
            if (std::max({r.q, r.shortage, r.ordering, r.holding}) > kCostTableBound ||
                r.sum() > sumBound) {
                pass.table.message = kOptCostTableTooLarge;
                break;
            }
            if (CostTableLastRow(i))
                break;
        }
    }
    if (pass.endAfter() >= 0)
        CostTableGrid(pass.table).endWith(pass.endAfter());
    pass.samples();
    return pass.table;
}

}  // namespace

OptCostTable ShowCostTableModel4(OptBestState& s, double serviceLevel)
{
    return CostTableShortageTable(s, 4, serviceLevel, s.EoqQty, s.EoqStock, s.EoqShortage, 5, false,
                                  kCostTableSumBoundModel4);
}

OptCostTable ShowCostTableModel5(OptBestState& s, double serviceLevel)
{
    const double C = s.OptCapacity;
    if (C >= s.EoqStock) {
        s.CapQty = s.EoqQty;
        s.CapStock = s.EoqStock;
        s.CapShortage = s.EoqShortage;
    }
    const bool capBinds = s.CapStock == C;
    return CostTableShortageTable(s, 5, serviceLevel, s.CapQty, s.CapStock, s.CapShortage,
                                  capBinds ? 10 : 5, capBinds, kCostTableBound);
}
