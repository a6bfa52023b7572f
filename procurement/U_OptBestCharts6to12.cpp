// Cost charts of model 6 (shortages, own and outside store) and of the
// discount models 7 to 12. They draw the samples of their cost table; the
// discount members split their curves at the optimum and restart the
// price-dependent curves where a sample passes a discount quantity.
#include "procurement/U_OptBestCharts.h"

#include "procurement/U_OptBestChartKit.h"
#include "rtl/Rounding.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace optchart;

// Above this the lower halves show thousands.
constexpr double kOptCharts612Thousands = 100000;

// Samples not feasible count for nothing.
double OptCharts612Largest(const SampleArray& samples)
{
    double largest = 0;
    for (const double v : samples)
        if (v > largest)
            largest = v;
    return largest;
}

// The capacity is marked only where it stands well inside the chart.
bool OptCharts612CapacityShown(const OptBestState& s)
{
    // Shown only when the capacity lies strictly between 1.5 and 9 table steps; with step 100, a
    // capacity of 120 or 900 is not marked, 500 is.
    const double C = s.OptCapacity, step = s.TableStep;
    return 1.5 * step < C && C < 9 * step;
}

// Ordering and holding cost at the first step (model 6's references).
double OptCharts612Model6FirstCost(const OptBestState& s)
{
    const double step = s.TableStep;
    // Orders per period at the first step times the fixed cost, plus half that step as average
    // stock valued at price and holding rate in percent; demand 1000, step 100, fix 50, price 10,
    // rate 20 gives 10 * 50 + 50 * 10 * 0.2 = 600.
    return s.OptDemand / step * s.OptFixCost + step / 2 * s.OptPrice * s.OptHoldRate / 100;
}

double OptCharts612LevelPrice(const OptBestState& s, int level)
{
    // Level 2 takes DiscountPrice2, level 1 DiscountPrice1, and any other level the base price.
    return level == 2 ? s.DiscountPrice2 : level == 1 ? s.DiscountPrice1 : s.BasePrice;
}

// The purchase at the price of the highest level that q reaches.
double OptCharts612PurchaseAt(const OptBestState& s, double q)
{
    // Level 2 is tested first, so a quantity past both thresholds gets the second discount; with
    // DiscountQty1 200 and DiscountQty2 500, q = 600 gives level 2, q = 300 level 1, q = 100 level
    // 0.
    const int level = q >= s.DiscountQty2 ? 2 : q >= s.DiscountQty1 ? 1 : 0;
    return s.OptDemand * OptCharts612LevelPrice(s, level);
}

// The discount quantities are listed by level with 0 for the base level, in the same order as the
// restartY values of the curves; div defaults to 1 for the upper halves.
CurveRun OptCharts612Run(const OptBestState& s, double optQty, bool insert, double div = 1)
{
    return {.step = s.TableStep,
            .div = div,
            .insertOptimum = insert,
            .optQty = optQty,
            .discountQty = {0, s.DiscountQty1, s.DiscountQty2}};
}

// What an upper half draws besides its curves.
struct OptCharts612Upper {
    // The cost the vertical scale has to cover.
    double reference = 0;
    double optQty = 0;
    bool insert = false;
    // The optimum marker runs from 0 up to OptimumCostSum at optQty.
    bool marker = true;
    QColor markerColour = Red;
    double capacityTop = 0;  // in units; 0: no capacity line
};

// Picks the unit, sets up the frame, then draws curves, optimum marker and capacity line in that
// order; returns the result of Refuse when the frame cannot be set up, and resets the colour to
// black otherwise.
bool OptCharts612DrawUpper(const OptChartContext& c, const OptCharts612Upper& u,
                           std::vector<Curve> curves)
{
    const OptBestState& s = c.state;
    // Models 7 to 12 take the largest cost drawn for reference: the scale
    // covers it, the unit raised by its leading digit where rounding left it
    // short. Model 6's curves come down from above the chart on purpose.
    double unit = AxisUnit(u.reference, SmallReference::Rounded);
    // The unit > 0 test keeps log10 away from 0. If AxisUnit gave 100 for a reference of 1300, 12
    // * 100 falls short, the leading digit is 100 and the unit becomes 200, since 2400 covers
    // 1300; at most 20 raises are made.
    if (unit > 0 && s.OptModel != 6) {
        const double digit = std::pow(10.0, std::floor(std::log10(unit)));
        for (int i = 0; i < 20 && 12 * unit < u.reference; ++i)
            unit += digit;
    }
    if (!UpperFrame(c, s.TableStep, unit))
        return Refuse(c);
    TBlatt& b = c.sheet;
    ChartLabels labels(b);
    DrawCurves(b, OptCharts612Run(s, u.optQty, u.insert), curves, labels);
    if (u.marker)
        Marker(b, u.markerColour, u.optQty, 0, s.OptimumCostSum);
    if (u.capacityTop > 0 && OptCharts612CapacityShown(s)) {
        // The capacity line reaches capacityTop units high and its label sits at 9.75 units, so
        // with a capacityTop of 12 the label stands below the line's top.
        Marker(b, u.markerColour, s.OptCapacity, 0, u.capacityTop * unit, false);
        labels.Add(QStringLiteral(" Kapazität"), s.OptCapacity, 9.75 * unit);
    }
    // Later drawing on the sheet starts in black rather than in the last marker colour.
    SetColour(b, Black);
    return true;
}

// What a lower half draws: the totals of the table above a floor.
struct OptCharts612Lower {
    double max = 0;
    double floor = 0;
    bool lowerFloor = false;  // the floor drops by a tenth of a tick
    LowerCaption caption{"  Kosten in T", "  Kosten in "};
    // Passed on as the total curve's labelAt.
    int labelAt = 80;
    double optQty = 0;
    // Unlike the upper half, the optimum is inserted into the total curve unless a caller turns it
    // off.
    bool insert = true;
    bool marker = true;
    QColor markerColour = Red;
    bool capacity = false;
};

bool OptCharts612DrawLower(const OptChartContext& c, const OptCharts612Lower& u)
{
    const OptBestState& s = c.state;
    // The scale switches to thousands above kOptCharts612Thousands; no scale at all makes the
    // chart refuse.
    std::optional<LowerScale> l = LowerScaleFor(u.max, u.floor, kOptCharts612Thousands);
    if (l && u.lowerFloor)
        l->floor -= l->nice / 10;
    // !l is tested first, so *l is only read when a scale exists.
    if (!l || !LowerFrame(c, s.TableStep, *l, u.caption))
        return Refuse(c);
    TBlatt& b = c.sheet;
    // The only curve of a lower half: the sample totals from the first step on, drawn with the
    // scale's divisor.
    std::vector<Curve> curves{{.colour = Blue,
                               .values = s.SampleTotal,
                               .startX = s.TableStep,
                               .startY = s.SampleTotal[0],
                               .label = QStringLiteral(" Gesamtkosten"),
                               .labelAt = u.labelAt,
                               .optimumY = s.OptimumTotalCost}};
    ChartLabels labels(b);
    DrawCurves(b, OptCharts612Run(s, u.optQty, u.insert, l->div), curves, labels);
    if (u.marker)
        Marker(b, u.markerColour, u.optQty, l->floor, l->y(s.OptimumTotalCost));
    if (u.capacity && OptCharts612CapacityShown(s)) {
        // The capacity line ends 1/1.3 of a tick below the top and its label 1/1.1 of a tick below
        // it, just under the line's end.
        Marker(b, u.markerColour, s.OptCapacity, l->floor, l->max - l->tick() / 1.3, false);
        labels.Add(QStringLiteral(" Kapazität"), s.OptCapacity, l->max - l->tick() / 1.1);
    }
    SetColour(b, Black);
    return true;
}

// --- models 7 to 9: ordering, holding and their sum -----------------------------------

struct OptCharts612DiscountLook {
    bool parts = true;  // ordering and holding drawn
    // False starts the ordering curve at x = 0, true at the first sample.
    bool orderingFromFirstSample = false;
    QColor sumColour = Red;
    int sumLabelAt = 70;
};

// Fixed ordering, holding and their sum; holding and the sum restart at each discount quantity
// because their values depend on the price, while ordering costs do not and run through unbroken.
std::vector<Curve> OptCharts612DiscountCurves(const OptBestState& s,
                                              const OptCharts612DiscountLook& look)
{
    const double firstX = SampleX(s.TableStep, 1);
    // Holding cost at a level's own minimum quantity: half of it as average stock times rate and
    // the level's price; DiscountQty1 500, rate 20, price 9 gives 250 * 0.2 * 9 = 450.
    const auto holdingAt = [&s](int level) {
        // Any level other than 1 uses the second discount quantity.
        const double m = level == 1 ? s.DiscountQty1 : s.DiscountQty2;
        return m / 2 * s.OptHoldRate / 100 * OptCharts612LevelPrice(s, level);
    };
    return {
        {.colour = Blue,
         .values = s.SampleOrdering,
         .startX = look.orderingFromFirstSample ? firstX : 0,
         .startY = s.SampleOrdering[0],
         .label = QStringLiteral("Fixkosten"),
         .labelAt = 80,
         .drawn = look.parts,
         .optimumY = s.OptPointOrdering},
        {.colour = Green,
         .values = s.SampleHolding,
         .label = QStringLiteral("Lagerkosten"),
         .labelAt = 90,
         .drawn = look.parts,
         .restarts = true,
         .restartY = {0, holdingAt(1), holdingAt(2)},
         .optimumY = s.OptPointHolding},
        {.colour = look.sumColour,
         .values = s.SampleOrderHold,
         .startX = firstX,
         .startY = s.SampleOrderHold[0],
         .label = QStringLiteral("Summe Fix+Lager"),
         .labelAt = look.sumLabelAt,
         .restarts = true,
         .restartY = {0, s.MinQtyCost[1], s.MinQtyCost[2]},
         .optimumY = s.OptimumCostSum},
    };
}

// --- models 10 to 12: ordering, holding, shortage and their sum ----------------------

std::vector<Curve> OptCharts612ShortageCurves(const OptBestState& s, const QColor& sumColour,
                                              int sumLabelAt)
{
    const double firstX = SampleX(s.TableStep, 1);
    return {
        {.colour = Blue,
         .values = s.SampleOrdering,
         .startX = firstX,
         .startY = s.SampleOrdering[0],
         .label = QStringLiteral("Fixkosten"),
         .labelAt = 80,
         .optimumY = s.OptPointOrdering},
        {.colour = Green,
         .values = s.SampleHolding,
         .label = QStringLiteral("Lagerkosten"),
         .labelAt = 90,
         .restarts = true,
         .restartY = {0, s.MinQtyHoldingPart[1], s.MinQtyHoldingPart[2]},
         .optimumY = s.OptPointShortHolding},
        {.colour = Purple,
         .values = s.SampleBackorder,
         .label = QStringLiteral("Verzugskosten"),
         .labelAt = 60,
         .drawn = s.TableStartValue < 100,
         .restarts = true,
         .restartY = {0, s.MinQtyShortagePart[1], s.MinQtyShortagePart[2]},
         .optimumY = s.OptPointShortage},
        {.colour = sumColour,
         .values = s.SampleCostSum,
         .startX = firstX,
         .startY = s.SampleCostSum[0],
         .label = QStringLiteral("Summe Fix+Lager+Verzug"),
         .labelAt = sumLabelAt,
         .restarts = true,
         .restartY = {0, s.MinQtyCostAtService[1], s.MinQtyCostAtService[2]},
         .optimumY = s.OptimumCostSum},
    };
}

bool OptCharts612ShortageUpper(const OptChartContext& c, double optQty, const QColor& sumColour,
                               int sumLabelAt, double capacityTop)
{
    const OptBestState& s = c.state;
    // With a given service level no optimum is inserted into the curves and no marker is drawn.
    const bool atOptimum = !s.ServiceLevelGiven;
    return OptCharts612DrawUpper(c,
                                 {.reference = s.CurveMaxSum,
                                  .optQty = optQty,
                                  .insert = atOptimum,
                                  .marker = atOptimum,
                                  .capacityTop = capacityTop},
                                 OptCharts612ShortageCurves(s, sumColour, sumLabelAt));
}

int OptCharts612LabelAtCapacity(const OptBestState& s, double optQty, int otherwise)
{
    // Moves the label to 30 when the optimum sits exactly at the capacity, keeping it away from
    // the marker and capacity line there.
    return optQty == s.OptCapacity ? 30 : otherwise;
}

// Models 10 to 12 below: the totals above the cheapest purchase; at the
// optimum unless the user gave the service level.
bool OptCharts612ShortageLower(const OptChartContext& c, double optQty, OptCharts612Lower u)
{
    const OptBestState& s = c.state;
    // The floor, the lowered floor and the optimum settings override whatever the caller put into
    // u, which arrives as a copy.
    u.floor = s.CurveMinPurchase;
    // Only an optimum at the second discount level lowers the floor by a tenth of a tick.
    u.lowerFloor = optQty >= s.DiscountQty2;
    u.optQty = optQty;
    u.insert = u.marker = !s.ServiceLevelGiven;
    return OptCharts612DrawLower(c, u);
}

}  // namespace

bool DrawCostCurvesModel6(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    // The ordering and sum curves start at 1.5 times their first sample; holding and shortage
    // start from the defaults.
    std::vector<Curve> curves{
        {.colour = Blue,
         .values = s.SampleOrdering,
         .startY = 1.5 * s.SampleOrdering[0],
         .label = QStringLiteral("Bestellfixe Kosten"),
         .labelAt = 30},
        {.colour = Green,
         .values = s.SampleHolding,
         .label = QStringLiteral("Lagerkosten"),
         .labelAt = 90},
        {.colour = Purple,
         .values = s.SampleBackorder,
         .label = QStringLiteral("Verzugskosten"),
         .labelAt = 60,
         .drawn = s.TableStartValue < 100},
        {.colour = Red,
         .values = s.SampleCostSum,
         .startY = 1.5 * s.SampleCostSum[0],
         .label = QStringLiteral("Summe Fix+Lager+Verzug"),
         .labelAt = 70},
    };
    // Model 6 takes the first-step cost as reference and skips the unit raise; no optimum is
    // inserted, and the blue marker appears only without a given service level.
    return OptCharts612DrawUpper(c,
                                 {.reference = OptCharts612Model6FirstCost(s),
                                  .optQty = s.TableOptimumQty,
                                  .marker = !s.ServiceLevelGiven,
                                  .markerColour = Blue,
                                  .capacityTop = 10},
                                 std::move(curves));
}

bool DrawTotalCostModel6(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    // The first-step cost plus purchase can exceed every sample total, so the scale takes the
    // larger; largest total 12000 and a first value of 600 + 10000 keep 12000.
    const double first = OptCharts612Model6FirstCost(s) + s.OptPurchaseCost;
    return OptCharts612DrawLower(c, {.max = std::max(OptCharts612Largest(s.SampleTotal), first),
                                     .floor = s.OptPurchaseCost,
                                     .caption = {"Kosten in T", "Kosten in "},
                                     .optQty = s.TableOptimumQty,
                                     .insert = false,
                                     .marker = !s.ServiceLevelGiven,
                                     .markerColour = Green,
                                     .capacity = true});
}

bool DrawCostCurvesModel7(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    // The default look draws ordering and holding and starts the ordering curve at x = 0.
    return OptCharts612DrawUpper(c,
                                 {.reference = OptCharts612Largest(s.SampleOrderHold),
                                  .optQty = s.OptQty,
                                  .insert = true,
                                  .markerColour = Purple},
                                 OptCharts612DiscountCurves(s, {}));
}

bool DrawTotalCostModel7(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    return OptCharts612DrawLower(c, {.max = OptCharts612Largest(s.SampleTotal),
                                     .floor = OptCharts612PurchaseAt(s, s.OptQty),
                                     .lowerFloor = s.OptQty >= s.DiscountQty2,
                                     .optQty = s.OptQty});
}

bool DrawCostCurvesModel8(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    const double q = s.TableOptimumQty;
    return OptCharts612DrawUpper(
        c,
        {.reference = OptCharts612Largest(s.SampleOrderHold),
         .optQty = q,
         .insert = true,
         .capacityTop = 10},
        OptCharts612DiscountCurves(s, {.parts = q != s.OptCapacity,
                                       .orderingFromFirstSample = true,
                                       .sumColour = Purple,
                                       .sumLabelAt = OptCharts612LabelAtCapacity(s, q, 70)}));
}

bool DrawTotalCostModel8(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    const double q = s.TableOptimumQty;
    return OptCharts612DrawLower(c, {.max = OptCharts612Largest(s.SampleTotal),
                                     .floor = OptCharts612PurchaseAt(s, 10 * s.TableStep),
                                     .lowerFloor = q >= s.DiscountQty2,
                                     .caption = {"Kosten in T", "Kosten in "},
                                     .labelAt = q == s.OptCapacity ? 3 : 80,
                                     .optQty = q,
                                     .capacity = true});
}

bool DrawCostCurvesModel9(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    const double q = s.TableOptimumQty;
    // The capacity line reaches 12 units, above model 8's 10.
    return OptCharts612DrawUpper(
        c, {.reference = s.CurveMaxSum, .optQty = q, .insert = true, .capacityTop = 12},
        OptCharts612DiscountCurves(s, {.orderingFromFirstSample = true,
                                       .sumColour = Purple,
                                       .sumLabelAt = OptCharts612LabelAtCapacity(s, q, 70)}));
}

bool DrawTotalCostModel9(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    const double q = s.TableOptimumQty;
    return OptCharts612DrawLower(c, {.max = s.CurveMaxTotal,
                                     .floor = s.CurveMinPurchase,
                                     .lowerFloor = q >= s.DiscountQty2,
                                     .labelAt = 30,
                                     .optQty = q,
                                     .capacity = true});
}

bool DrawCostCurvesModel10(const OptChartContext& c)
{
    // Model 10 draws no capacity line.
    return OptCharts612ShortageUpper(c, c.state.OptQty, Aqua, 70, 0);
}

bool DrawTotalCostModel10(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    return OptCharts612ShortageLower(c, s.OptQty, {.max = s.CurveMaxTotal, .labelAt = 30});
}

bool DrawCostCurvesModel11(const OptChartContext& c)
{
    // The capacity-bound optimum with a capacity line of 12 units.
    const double q = c.state.CapOptQty;
    return OptCharts612ShortageUpper(c, q, Fuchsia, OptCharts612LabelAtCapacity(c.state, q, 70),
                                     12);
}

bool DrawTotalCostModel11(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    const double q = s.CapOptQty;
    return OptCharts612ShortageLower(c, q,
                                     {.max = s.CurveMaxTotal,
                                      .labelAt = OptCharts612LabelAtCapacity(s, q, 80),
                                      .capacity = true});
}

bool DrawCostCurvesModel12(const OptChartContext& c)
{
    // The optimum with outside store, with a capacity line of 10 units.
    const double q = c.state.OutOptQty;
    return OptCharts612ShortageUpper(c, q, Fuchsia, OptCharts612LabelAtCapacity(c.state, q, 70),
                                     10);
}

bool DrawTotalCostModel12(const OptChartContext& c)
{
    const OptBestState& s = c.state;
    const double q = s.OutOptQty;
    return OptCharts612ShortageLower(c, q,
                                     {.max = double(rtl::Round(s.CurveMaxTotal + 0.5)),
                                      .caption = {"Kosten in T", "Kosten in "},
                                      .labelAt = OptCharts612LabelAtCapacity(s, q, 80),
                                      .capacity = true});
}
