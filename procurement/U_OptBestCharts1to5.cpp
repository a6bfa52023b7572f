// Cost charts of the models without discounts and without an outside store
// for shortages: the basic model, the limited own store, own and outside
// store, planned shortages and planned shortages with a limited store.
// Models 1 and 2 compute their curves; models 3 to 5 draw the samples of
// their cost table.
#include "procurement/U_OptBestCharts.h"

#include "procurement/U_OptBestChartKit.h"
#include "shell/Kurs03.h"

#include <algorithm>

namespace {

using namespace optchart;

// Ordering plus holding cost of the own store at quantity q.
double OptCharts15Cost(const OptBestState& s, double q)
{
    // A quantity of 0 counts as no orders instead of dividing by zero. Example: demand 1200, fixed
    // cost 50, holding cost 2 and q = 100 give 12 orders × 50 = 600 plus 100 / 2 × 2 = 100, so
    // 700.
    const double orders = q == 0 ? 0 : s.OptDemand / q;
    return orders * s.OptFixCost + q / 2 * s.OptHoldCost;
}

// Tick unit of the upper halves, from the costs at the first step.
double OptCharts15Unit(const OptBestState& s)
{
    // With the numbers above and a table step of 100, AxisUnit(700, Tenth) divides 700 twice by 10
    // to 7, rounds it to 7 and multiplies once by 10, giving 70; the upper half then spans 0 to
    // 840.
    return AxisUnit(OptCharts15Cost(s, s.TableStep), SmallReference::Tenth);
}

// The costs of models 1 and 2 at the sample quantities.
struct OptCharts15Basic {
    // Each array holds sample k at index k - 1, the layout Curve::values expects.
    SampleArray ordering{}, holding{}, sum{}, total{};
};

// Model 2 cannot order more than its store holds: no cost there.
OptCharts15Basic OptCharts15BasicSamples(const OptBestState& s, bool capacityModel)
{
    OptCharts15Basic v;
    for (int k = 1; k <= OptSampleCount; ++k) {
        const double x = SampleX(s.TableStep, k);
        const size_t i = size_t(k - 1);
        // Every sample past the capacity marks all four values as not feasible at once, so the
        // curves of model 2 stop together.
        if (capacityModel && x > s.OptCapacity) {
            v.ordering[i] = v.holding[i] = v.sum[i] = v.total[i] = OptNotFeasible;
            continue;
        }
        // Same zero guard as OptCharts15Cost, so the sum here equals OptCharts15Cost at the sample
        // quantity.
        v.ordering[i] = (x == 0 ? 0 : s.OptDemand / x) * s.OptFixCost;
        v.holding[i] = x / 2 * s.OptHoldCost;
        v.sum[i] = v.ordering[i] + v.holding[i];
        // The lower half's total lifts the sum by the purchase cost, the floor of its scale.
        v.total[i] = v.sum[i] + s.OptPurchaseCost;
    }
    return v;
}

double OptCharts15Largest(double first, const SampleArray& samples)
{
    // The first argument lets a value outside the samples, such as the cost at the first step,
    // also set the maximum.
    return std::max(first, *std::max_element(samples.begin(), samples.end()));
}

// The single curve of a lower half, from its first sample on.
Curve OptCharts15TotalCurve(double step, const SampleArray& total, const char* label, int labelAt)
{
    // startX and startY are the first sample itself, so DrawCurves draws a zero-length first
    // segment and the curve begins at sample 1 instead of at the y axis.
    return {.colour = Blue,
            .values = total,
            .startX = SampleX(step, 1),
            .startY = total[0],
            .label = QString::fromLatin1(label),
            .labelAt = labelAt};
}

bool OptCharts15CapacityShown(const OptBestState& s)
{
    // The capacity gets a line only when it is positive and lies left of 13 * step, the right end
    // of the chart.
    return s.OptCapacity > 0 && s.OptCapacity < 13 * s.TableStep;
}

// Models 1 and 2; model 2 whose capacity binds shows the sum alone and
// the capacity in place of the optimum.
bool OptCharts15BasicUpper(const OptChartContext& c, bool capacityModel)
{
    const OptBestState& s = c.state;
    const double unit = OptCharts15Unit(s);
    if (!UpperFrame(c, s.TableStep, unit))
        return Refuse(c);
    // The capacity binds when it lies below the economic order quantity; then ordering and holding
    // are hidden, the sum's label moves to sample 15 and the marker stands at the capacity.
    const bool capBinds = capacityModel && s.OptCapacity < s.EoqQty;
    const OptCharts15Basic v = OptCharts15BasicSamples(s, capacityModel);
    // Ordering and sum start at (0, 20 * unit), above the top of 12 * unit, so LineBelowTop cuts
    // their first segment at the top; holding starts at (0, 0) from the defaults.
    std::vector<Curve> curves{
        {.colour = Blue,
         .values = v.ordering,
         .startY = 20 * unit,
         .label = QStringLiteral("Bestellfixe Kosten"),
         .labelAt = 85,
         .drawn = !capBinds},
        {.colour = Red,
         .values = v.holding,
         .label = QStringLiteral("Lagerkosten"),
         .labelAt = 90,
         .drawn = !capBinds},
        {.colour = Green,
         .values = v.sum,
         .startY = 20 * unit,
         .label = capacityModel ? QStringLiteral("Fix- + Lagerkosten")
                                : QStringLiteral(" Fix- + Lagerkosten"),
         .labelAt = capBinds ? 15 : 82},
    };
    ChartLabels labels(c.sheet);
    // Default run: div 1, no inserted optimum and no discount levels, so each segment joins two
    // samples directly.
    DrawCurves(c.sheet, {.step = s.TableStep}, curves, labels);
    if (capBinds)
        Marker(c.sheet, Purple, s.OptCapacity, 0, 10 * unit, false);
    else
        Marker(c.sheet, Purple, s.EoqQty, 0, OptCharts15Cost(s, s.EoqQty), false);
    SetColour(c.sheet, Black);
    return true;
}

bool OptCharts15BasicLower(const OptChartContext& c, bool capacityModel)
{
    const OptBestState& s = c.state;
    const double purchase = s.OptPurchaseCost;
    const std::optional<LowerScale> l =
        LowerScaleFor(OptCharts15Cost(s, s.TableStep) + purchase, purchase, 10000);
    // The two captions differ only in the leading spaces of the units text.
    const LowerCaption caption = capacityModel ? LowerCaption{"Kosten in T", "Kosten in "}
                                               : LowerCaption{"Kosten in T", "  Kosten in "};
    if (!l || !LowerFrame(c, s.TableStep, *l, caption))
        return Refuse(c);
    const bool capBinds = capacityModel && s.OptCapacity < s.EoqQty;
    const OptCharts15Basic v = OptCharts15BasicSamples(s, capacityModel);
    std::vector<Curve> curves{
        OptCharts15TotalCurve(s.TableStep, v.total, "Gesamtkosten", capBinds ? 15 : 90)};
    ChartLabels labels(c.sheet);
    DrawCurves(c.sheet, {.step = s.TableStep, .div = l->div}, curves, labels);
    if (capBinds)
        Marker(c.sheet, Red, s.OptCapacity, l->floor, l->max - l->tick() / 1.8, false);
    else
        Marker(c.sheet, Red, s.EoqQty, l->floor, l->y(OptCharts15Cost(s, s.EoqQty) + purchase));
    SetColour(c.sheet, Black);
    return true;
}

// The lower half of models 3 to 5: the table's totals above the purchase.
std::optional<LowerScale> OptCharts15SampledScale(const OptBestState& s, double threshold)
{
    const double purchase = s.OptPurchaseCost;
    // The largest total of the table or the first step's cost plus purchase sets the maximum; the
    // purchase cost stays the floor.
    return LowerScaleFor(
        OptCharts15Largest(OptCharts15Cost(s, s.TableStep) + purchase, s.SampleTotal), purchase,
        threshold);
}

// Models 4 and 5: ordering, holding, backorder and their sum.
struct OptCharts15ShortageLook {
    QColor holding;
    QColor sum;
    bool sumAlone = false;  // model 5 whose capacity binds
    bool marker = true;
};

bool OptCharts15ShortageUpper(const OptChartContext& c, const OptCharts15ShortageLook& look)
{
    const OptBestState& s = c.state;
    const double unit = OptCharts15Unit(s);
    if (!UpperFrame(c, s.TableStep, unit))
        return Refuse(c);
    // When sumAlone is set, only the sum is drawn; the backorder curve also needs a table start
    // value below 100.
    const bool parts = !look.sumAlone;
    std::vector<Curve> curves{
        {.colour = Blue,
         .values = s.SampleOrdering,
         .startY = 2 * s.SampleOrdering[0],
         .label = QStringLiteral("Bestellfixe Kosten"),
         .labelAt = 30,
         .drawn = parts},
        {.colour = look.holding,
         .values = s.SampleHolding,
         .label = QStringLiteral("Lagerkosten"),
         .labelAt = 90,
         .drawn = parts},
        {.colour = Purple,
         .values = s.SampleBackorder,
         .label = QStringLiteral("Verzugskosten"),
         .labelAt = 60,
         .drawn = parts && s.TableStartValue < 100},
        {.colour = look.sum,
         .values = s.SampleCostSum,
         .startY = 2 * s.SampleCostSum[0],
         .label = QStringLiteral("Summe Fix+Lager+Verzug"),
         .labelAt = look.sumAlone ? 30 : 70},
    };
    ChartLabels labels(c.sheet);
    DrawCurves(c.sheet, {.step = s.TableStep}, curves, labels);
    // No optimum marker when a service level was given; otherwise a line across from the y axis at
    // OptimumCostSum.
    if (look.marker && !s.ServiceLevelGiven)
        Marker(c.sheet, Fuchsia, s.TableOptimumQty, 0, s.OptimumCostSum);
    SetColour(c.sheet, Black);
    return true;
}

bool OptCharts15ShortageLower(const OptChartContext& c, double threshold,
                              const LowerCaption& caption, const char* label, int labelAt,
                              const QColor& markerColour, bool marker)
{
    const OptBestState& s = c.state;
    // A range that cannot be scaled, or a step that cannot scale, refuses the whole chart before
    // any curve is drawn.
    const std::optional<LowerScale> l = OptCharts15SampledScale(s, threshold);
    if (!l || !LowerFrame(c, s.TableStep, *l, caption))
        return Refuse(c);
    std::vector<Curve> curves{OptCharts15TotalCurve(s.TableStep, s.SampleTotal, label, labelAt)};
    ChartLabels labels(c.sheet);
    DrawCurves(c.sheet, {.step = s.TableStep, .div = l->div}, curves, labels);
    if (marker && !s.ServiceLevelGiven)
        Marker(c.sheet, markerColour, s.TableOptimumQty, l->floor, l->y(s.OptimumTotalCost));
    SetColour(c.sheet, Black);
    return true;
}

bool OptCharts15Model5Binds(const OptBestState& s)
{
    // Exact equality of the chosen stock and the capacity decides whether model 5's capacity
    // binds.
    return s.CapStock == s.OptCapacity;
}

// Model 3: ordering plus holding at the table's optimum, with the outside
// store when the optimum lies beyond the capacity.
double OptCharts15Model3OptimumCost(const OptBestState& s)
{
    const double q = s.TableOptimumQty;
    // Beyond the capacity the table's outside-store cost applies; at or below it the own-store
    // formula does.
    return q > s.OptCapacity ? s.OutsideOptimumCost : OptCharts15Cost(s, q);
}

}  // namespace

bool DrawCostCurvesModel1(const OptChartContext& c)
{
    return OptCharts15BasicUpper(c, false);
}

bool DrawTotalCostModel1(const OptChartContext& c)
{
    return OptCharts15BasicLower(c, false);
}

bool DrawCostCurvesModel2(const OptChartContext& c)
{
    // Models 1 and 2 share their drawing; only the capacity flag differs.
    return OptCharts15BasicUpper(c, true);
}

bool DrawTotalCostModel2(const OptChartContext& c)
{
    return OptCharts15BasicLower(c, true);
}

bool DrawCostCurvesModel3(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    const double unit = OptCharts15Unit(s);
    if (!UpperFrame(c, s.TableStep, unit))
        return Refuse(c);
    // The samples hold own-store costs, also when the table used the outside store.
    std::vector<Curve> curves{
        {.colour = Blue,
         .values = s.SampleOrdering,
         .startY = 2 * s.SampleOrdering[0],
         .label = QStringLiteral("Bestellfixe Kosten"),
         .labelAt = 85},
        {.colour = Red,
         .values = s.SampleHolding,
         .label = QStringLiteral("Lagerkosten"),
         .labelAt = 90},
        {.colour = Green,
         .values = s.SampleOrderHold,
         .startY = 2 * s.SampleOrderHold[0],
         .label = QStringLiteral("Summe Fix+Lagerkosten"),
         .labelAt = 85},
    };
    ChartLabels labels(c.sheet);
    DrawCurves(c.sheet, {.step = s.TableStep}, curves, labels);
    TBlatt& b = c.sheet;
    // A capacity beyond the chart's quantities has no line on it.
    if (OptCharts15CapacityShown(s)) {
        // The capacity line rises to the top of the upper half, 12 * unit, and its label sits
        // lower, at 10 * unit.
        Marker(b, Purple, s.OptCapacity, 0, 12 * unit, false);
        labels.Add(QString::fromUtf8(" Lagerkapazität"), s.OptCapacity, 10 * unit);
    }
    // The optimum marker uses the default across line, at the cost model 3 computes for that
    // quantity.
    Marker(b, Purple, s.TableOptimumQty, 0, OptCharts15Model3OptimumCost(s));
    SetColour(b, Black);
    return true;
}

bool DrawTotalCostModel3(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    const std::optional<LowerScale> l = OptCharts15SampledScale(s, 10000);
    if (!l || !LowerFrame(c, s.TableStep, *l, {"  Kosten in T", "  Kosten in "}))
        return Refuse(c);
    std::vector<Curve> curves{
        OptCharts15TotalCurve(s.TableStep, s.SampleTotal, "Gesamtkosten", 92)};
    ChartLabels labels(c.sheet);
    DrawCurves(c.sheet, {.step = s.TableStep, .div = l->div}, curves, labels);
    TBlatt& b = c.sheet;
    if (OptCharts15CapacityShown(s)) {
        // The line ends at max - tick / 1.5 and the label sits at max - tick / 1.2, a little
        // lower; with nice 1 the tick is 0.1, so they sit about 0.067 and 0.083 below the top.
        Marker(b, Red, s.OptCapacity, l->floor, l->max - l->tick() / 1.5, false);
        labels.Add(QString::fromUtf8(" Lagerkapazität"), s.OptCapacity, l->max - l->tick() / 1.2);
    }
    Marker(b, Red, s.TableOptimumQty, l->floor,
           l->y(OptCharts15Model3OptimumCost(s) + s.OptPurchaseCost));
    SetColour(b, Black);
    return true;
}

bool DrawCostCurvesModel4(const OptChartContext& c)
{
    // Model 4 draws holding in red and the sum in green.
    return OptCharts15ShortageUpper(c, {.holding = Red, .sum = Green});
}

bool DrawTotalCostModel4(const OptChartContext& c)
{
    // Model 4 shows thousands only above 100000, ten times model 5's threshold.
    return OptCharts15ShortageLower(c, 100000, {"Kosten in T", "Kosten in "}, "Gesamtkosten", 80,
                                    Red, true);
}

bool DrawCostCurvesModel5(const OptChartContext& c)
{
    const bool binds = OptCharts15Model5Binds(c.state);
    // Model 5 swaps those colours, and a binding capacity leaves the sum alone with its label at
    // sample 30.
    return OptCharts15ShortageUpper(c, {.holding = Green, .sum = Red, .sumAlone = binds});
}

bool DrawTotalCostModel5(const OptChartContext& c)
{
    const bool binds = OptCharts15Model5Binds(c.state);
    // With a binding capacity the total's label moves from sample 80 to 30.
    return OptCharts15ShortageLower(c, 10000, {"  Kosten in T", "  Kosten in "}, " Gesamtkosten",
                                    binds ? 30 : 80, Green, true);
}
