#include "costs/U_AnalyseCharts.h"

#include "shared/ChartLines.h"

#include "shell/Kurs03.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const QColor Purple(128, 0, 128);
const QColor CostColour = TBlatt::ColorOf(4);
const QColor RevenueColour = TBlatt::ColorOf(2);
const QColor ProfitColour = TBlatt::ColorOf(6);

enum class Half { Whole, Top, Bottom };

void SetColour(TBlatt& b, const QColor& colour)
{
    b.Canvas().Pen.Color = colour;
    b.Canvas().Font.Color = colour;
}

// Scale, axes, ticks, title and captions of a chart over the quantity.
// False (nothing drawn) when the y range is empty: a reference value
// below 0.5 gives a tick of 0; and when a bound is not finite (inputs
// whose products overflow).
bool QuantityFrame(const BreakEvenChartContext& c, Half half, double yMin, double yMax,
                   double yStep, const QString& title, const QString& yCaption)
{
    const double xMax = 13 * c.state.TableStep;
    if (!(yMin < yMax) || c.state.TableStep <= 0 || !std::isfinite(yMin) || !std::isfinite(yMax) ||
        !std::isfinite(xMax))
        return false;
    TBlatt& b = c.sheet;
    SetColour(b, Qt::black);
    switch (half) {
    case Half::Whole:
        b.SetScale(0, xMax, yMin, yMax);
        break;
    case Half::Top:
        b.SetScaleTop(0, xMax, yMin, yMax);
        break;
    case Half::Bottom:
        b.SetScaleBottom(0, xMax, yMin, yMax);
        break;
    }
    b.DrawAxes();
    b.DrawTicks(c.state.TableStep, yStep);
    if (!title.isEmpty())
        b.Title(title);
    b.YAxisTitle(yCaption + c.currencyParen);
    b.XAxisTitle(QStringLiteral("Menge"));
    return true;
}

double CostAt(const BreakEvenState& s, double x)
{
    return s.FixedCost + x * s.VariableUnitCost;
}
double RevenueAt(const BreakEvenState& s, double x)
{
    return x * s.UnitPrice;
}
double ProfitAt(const BreakEvenState& s, double x)
{
    return RevenueAt(s, x) - CostAt(s, x);
}
double UnitCostAt(const BreakEvenState& s, double x)
{
    return s.FixedCost / x + s.VariableUnitCost;
}

// A total-value line from x = 0 through the 12 table steps, labelled at
// the given point: over the line where another line runs under it there
// (labelAbove), else under it. Segments starting above top are left out.
template <class F>
void TotalLine(const BreakEvenChartContext& c, F value, const QColor& colour, const QString& label,
               int labelPoint, double top = std::numeric_limits<double>::infinity(),
               bool labelAbove = false)
{
    TBlatt& b = c.sheet;
    const double step = c.state.TableStep;
    SetColour(b, colour);
    double px = 0, py = value(0.0);
    for (int k = 1; k <= 12; ++k) {
        const double x = k * step, y = value(x);
        if (py <= top)
            chartlines::LineInRange(b, px, py, x, y);
        if (k == labelPoint)
            chartlines::LabelByLine(b, label, 0, value(0.0), x, y, labelAbove);
        px = x;
        py = y;
    }
}

// The unit-cost curve through 144 points, starting with a segment from
// 20 ticks down to the first point; drawSegment(start, m) decides by a
// segment's starting value.
template <class Test>
void UnitCostCurve(const BreakEvenChartContext& c, double m, Test drawSegment)
{
    TBlatt& b = c.sheet;
    const BreakEvenState& s = c.state;
    SetColour(b, CostColour);
    double px = s.TableStep / 12, py = 20 * m;
    for (int k = 1; k <= 144; ++k) {
        const double x = k * s.TableStep / 12, y = UnitCostAt(s, x);
        if (drawSegment(py, m))
            chartlines::LineInRange(b, px, py, x, y);
        if (k == 25)  // over the falling curve
            chartlines::LabelBesideCurve(b, QStringLiteral("Stückkosten"), x, y, true);
        px = x;
        py = y;
    }
}

void BreakEvenMarkers(const BreakEvenChartContext& c, double capacityTop)
{
    TBlatt& b = c.sheet;
    const BreakEvenState& s = c.state;
    const double xbe = s.BreakEvenQuantity;
    const double cost = CostAt(s, xbe);
    SetColour(b, Purple);
    // Without a break-even (0 stands for none) no crossing is marked.
    if (xbe > 0) {
        chartlines::LineInRange(b, xbe, 0, xbe, cost);
        chartlines::LineInRange(b, 0, cost, xbe, cost);
    }
    chartlines::LineInRange(b, s.Capacity, 0, s.Capacity, capacityTop);
}

double CostReference(const BreakEvenState& s)
{
    return 12 * s.TableStep * s.VariableUnitCost + s.FixedCost;
}

// The tick of a scale of count ticks that reaches g: the rounded tick of g,
// doubled where its count ticks would end below g (a leading digit below
// 3), so that every line drawn stays inside the plot.
double TickCovering(double g, int count)
{
    double m = ChartTick(g);
    if (m > 0 && count * m < g)
        m *= 2;
    return m;
}

// Upper half of the profit and the totals-and-units charts. False when
// the chart window had to refuse.
bool CostAndRevenueHalf(const BreakEvenChartContext& c, const QString& title, bool clip,
                        double capacityTop)
{
    const BreakEvenState& s = c.state;
    // The scale reaches the higher of the two lines at their end.
    const double g = std::max(CostReference(s), RevenueAt(s, 12 * s.TableStep));
    const double m = g != 0 ? TickCovering(g, 12) : 0;
    if (g == 0 ||
        !QuantityFrame(c, Half::Top, 0, 12 * m, 2 * m, title, QStringLiteral("Kosten/Umsatz "))) {
        c.noChartPossible();
        return false;
    }
    const double top = clip ? 12 * m : std::numeric_limits<double>::infinity();
    // Each label on the side of its line away from the other line, which
    // may run just under it (near the break-even point).
    const double costPoint = 3 * s.TableStep, revenuePoint = 8 * s.TableStep;
    TotalLine(
        c, [&](double x) { return CostAt(s, x); }, CostColour, QStringLiteral("Kosten"), 3, top,
        CostAt(s, costPoint) >= RevenueAt(s, costPoint));
    TotalLine(
        c, [&](double x) { return RevenueAt(s, x); }, RevenueColour, QStringLiteral("Umsatz"), 8,
        top, RevenueAt(s, revenuePoint) > CostAt(s, revenuePoint));
    BreakEvenMarkers(c, capacityTop * m);
    SetColour(c.sheet, Qt::black);
    return true;
}

// Whole sheet or lower half of the unit-cost charts; priceFactor replaces
// a reference below the price.
template <class Test>
bool UnitCostChart(const BreakEvenChartContext& c, Half half, const QString& title,
                   double priceFactor, Test drawSegment)
{
    const BreakEvenState& s = c.state;
    const double p = s.UnitPrice;
    double g = s.TableStep > 0 ? UnitCostAt(s, s.TableStep) : 0;
    if (g < p)
        g = priceFactor * p;
    const double m = g != 0 ? TickCovering(g, 12) : 0;
    if (g == 0 ||
        !QuantityFrame(c, half, 0, 12 * m, m, title, QStringLiteral("Stückkosten/Preis "))) {
        c.noChartPossible();
        return false;
    }
    TBlatt& b = c.sheet;
    UnitCostCurve(c, m, drawSegment);
    SetColour(b, RevenueColour);
    chartlines::LineInRange(b, 0, p, 12 * s.TableStep, p);
    chartlines::LabelInRange(b, QStringLiteral("Preis"), 9 * s.TableStep, p + m);
    SetColour(b, Purple);
    if (s.BreakEvenQuantity > 0)
        chartlines::LineInRange(b, s.BreakEvenQuantity, 0, s.BreakEvenQuantity, p);
    chartlines::LineInRange(b, s.Capacity, 0, s.Capacity, 11 * m);
    SetColour(b, Qt::black);
    return true;
}

// Lower half of the profit chart: the profit line. False when the chart
// window had to refuse.
bool ProfitHalf(const BreakEvenChartContext& c)
{
    const BreakEvenState& s = c.state;
    const double p = s.UnitPrice, kv = s.VariableUnitCost, kf = s.FixedCost;
    const double span = 12 * s.TableStep * (p - kv);
    double g2 = span - kf;
    if (g2 == 0) {
        c.noChartPossible();
        return false;
    }
    if (g2 < 0)
        g2 = 12 * s.TableStep * kv;
    const double m2 = TickCovering(g2, 12);
    // A loss stands against ticks of its own below 0: the scale ends a tick
    // step below the labelled tick under the lowest profit.
    const double yStep = 4 * m2;
    const double lowest = std::min(0.0, std::min(-kf, span - kf));
    const double yMin = lowest < 0 && yStep > 0 ? (std::floor(lowest / yStep) - 1) * yStep : lowest;
    if (!QuantityFrame(c, Half::Bottom, yMin, 12 * m2, yStep, QString(),
                       QStringLiteral("Gewinn/Verlust "))) {
        c.noChartPossible();
        return false;
    }
    TotalLine(
        c, [&](double x) { return ProfitAt(s, x); }, ProfitColour, QStringLiteral("Gewinn/Verlust"),
        3);
    SetColour(c.sheet, Purple);
    chartlines::LineInRange(c.sheet, s.Capacity, 0, s.Capacity, 11 * m2);
    SetColour(c.sheet, Qt::black);
    return true;
}

}  // namespace

void DrawBreakEvenCostChart(const BreakEvenChartContext& c)
{
    const BreakEvenState& s = c.state;
    const double g = CostReference(s);
    const double m = g != 0 ? TickCovering(g, 12) : 0;
    if (g == 0 ||
        !QuantityFrame(c, Half::Whole, 0, 12 * m, m, QStringLiteral("Gewinnschwellenanalyse"),
                       QStringLiteral("Kosten "))) {
        c.noChartPossible();
        return;
    }
    TotalLine(
        c, [&](double x) { return CostAt(s, x); }, CostColour, QStringLiteral("Kosten"),
        c.variant.costLabelPoint);
    BreakEvenMarkers(c, 11 * m);
    SetColour(c.sheet, Qt::black);
}

void DrawBreakEvenProfitChart(const BreakEvenChartContext& c)
{
    // Lower half first: the upper half's axis labels hang into the lower
    // area and would be cut by its white fill. A refusal clears the whole
    // sheet either way.
    if (ProfitHalf(c))
        CostAndRevenueHalf(c, QStringLiteral("Gewinnschwellenanalyse"), false, 11);
}

void DrawBreakEvenUnitCostChart(const BreakEvenChartContext& c)
{
    UnitCostChart(c, Half::Whole, QStringLiteral("Gewinnschwellenanalyse"), 1.5,
                  [](double, double) { return true; });
}

void DrawBreakEvenTotalsAndUnitsChart(const BreakEvenChartContext& c)
{
    // Lower half first, as in the profit chart. Unit-cost segments stay
    // inside the lower half's own range.
    const bool below = c.variant.unitSegmentsBelowTop;
    const bool lower = UnitCostChart(
        c, Half::Bottom, QStringLiteral("Stückgrößen"), 2,
        [below](double start, double m) { return below ? start < 12 * m : start <= 12 * m; });
    if (lower)
        CostAndRevenueHalf(c, QStringLiteral("Gesamtgrößen"), c.variant.clipTotalsSegments, 10);
}

void DrawBreakEvenSensitivityChart(const BreakEvenChartContext& c)
{
    const BreakEvenState& s = c.state;
    const double xbe = s.BreakEvenQuantity;
    if (xbe == 0) {
        c.noChartPossible();
        return;
    }
    const double ref = c.variant.sensitivityReferenceFactor * xbe;
    if (!std::isfinite(ref)) {
        c.noChartPossible();
        return;
    }
    const double Y = ref < 1 ? TBlatt::NiceStep(ref) : double(TBlatt::NiceStepInt(ref));
    TBlatt& b = c.sheet;
    SetColour(b, Qt::black);
    b.SetScale(50, c.variant.sensitivityXMax, 0, Y);
    b.DrawAxes();
    b.DrawTicks(10, Y / 10);
    b.Title(QStringLiteral("Sensitivitätsanalyse"));
    b.YAxisTitle(QStringLiteral("Gewinnschwelle (Stück)"));
    b.XAxisTitle(QStringLiteral("Variation in %"));

    // Fixed and variable cost: a point with a negative break-even gets no
    // segment; a zero margin gets no point.
    auto series = [&](BreakEvenVaried what, const QColor& colour, const QString& label,
                      int labelPct) {
        SetColour(b, colour);
        std::optional<double> prev;
        for (int v = 50; v <= 150; v += 10) {
            auto be = VariedBreakEven(s, what, v);
            if (be && *be < 0)
                be.reset();
            if (be && prev)
                chartlines::LineInRange(b, v - 10, *prev, v, *be);
            if (be && v == labelPct)
                chartlines::LabelInRange(b, label, v, *be);
            prev = be;
        }
    };
    series(BreakEvenVaried::FixedCost, CostColour, QStringLiteral("Fixkostenvariation"), 60);
    series(BreakEvenVaried::VariableCost, RevenueColour, QStringLiteral("var. Kostenvariation"),
           120);

    // Price: values out of the range (too high or negative) stand at 15 Y;
    // only falling segments are drawn.
    SetColour(b, Qt::black);
    std::optional<double> prev;
    for (int v = 50; v <= 150; v += 10) {
        auto be = VariedBreakEven(s, BreakEvenVaried::Price, v);
        if (be && (*be > 12 * Y || *be < 0))
            be = 15 * Y;
        if (be && prev && *prev > *be)
            chartlines::LineInRange(b, v - 10, *prev, v, *be);
        if (be && v == 80)  // over the falling curve
            chartlines::LabelBesideCurve(b, QStringLiteral("Preisvariation"), v, *be, true);
        prev = be;
    }
}

void DrawBreakEvenChartItem(int item, const BreakEvenChartContext& c)
{
    switch (item) {
    case 0:
        DrawBreakEvenCostChart(c);
        break;
    case 1:
        DrawBreakEvenProfitChart(c);
        break;
    case 2:
        DrawBreakEvenUnitCostChart(c);
        break;
    case 3:
        DrawBreakEvenTotalsAndUnitsChart(c);
        break;
    case 4:
        DrawBreakEvenSensitivityChart(c);
        break;
    default:
        break;
    }
}
