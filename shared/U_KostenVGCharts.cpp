#include "shared/U_KostenVGCharts.h"

#include "rtl/Rounding.h"
#include "shell/Kurs03.h"

#include <QColor>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Lines that never meet stand as far out as this.
constexpr double KostenVGChartFar = 1e12;
// Beyond this the rounded step no longer fits a 32-bit number.
constexpr double KostenVGChartMaxReference = 1e9;
const QColor KostenVGGreen(0, 128, 0);  // the darker green of the other charts

void KostenVGChartColour(TBlatt& b, const QColor& colour)
{
    b.Canvas().Pen.Color = colour;
    b.Canvas().Font.Color = colour;
}

double KostenVGCritical(double fixedDifference, double variableDifference)
{
    return variableDifference == 0 ? KostenVGChartFar : fixedDifference / variableDifference;
}

// The scale step of a chart reference; 0 when none fits.
int KostenVGChartStep(double reference)
{
    if (!std::isfinite(reference) || std::abs(reference) > KostenVGChartMaxReference)
        return 0;
    return CostCompareNiceStep(reference);
}

// The height of a chart whose lines reach up to top; 0 when none fits.
int KostenVGChartHeight(double top)
{
    int h = KostenVGChartStep(top);
    if (h != 0 && h < top)
        h = top * 10 > KostenVGChartMaxReference ? 0 : h * 10;
    return h;
}

// Black frame of both charts: range, axes, ticks, title and captions.
void KostenVGChartFrame(TBlatt& b, int c, double h, double xTick, double yTick,
                        const QString& title)
{
    KostenVGChartColour(b, Qt::black);
    b.SetScale(-c / 10.0, c, -h / 10, h);
    b.DrawAxes();
    b.DrawTicks(xTick, yTick);
    b.Title(title);
    b.XAxisTitle(QStringLiteral("Stückzahl x"));
    b.YAxisTitle(QStringLiteral("Kosten"));
}

// Red guide lines to the point where the cost lines meet.
void KostenVGCrossing(TBlatt& b, double x, double y)
{
    KostenVGChartColour(b, Qt::red);
    b.Line(0, y, x, y);
    b.Line(x, 0, x, y);
    KostenVGChartColour(b, Qt::black);
}

// A cost line from (0, fixed) to (c, end), labelled near its end. A line
// that leaves the chart through its top (the range follows the crossing,
// not the lines) is labelled where it is still inside. A label that would
// lie on the other line's label (lines ending close together) moves past
// it: under it when it stands lower, else over it. Returns where the label
// stands, in pixels.
QRect KostenVGCostLine(TBlatt& b, const QColor& colour, double fixed, double end, int c,
                       const QString& label, int e, const QRect& other = QRect())
{
    KostenVGChartColour(b, colour);
    b.Line(0, fixed, c, end);
    double x = 9 * e;
    double y = 0.9 * end;
    if (y > b.y_max && end > fixed && fixed < 0.9 * b.y_max) {
        y = 0.9 * b.y_max;
        x = (y - fixed) * c / (end - fixed);
    }
    QRect box(b.XToPixel(x), b.YToPixel(y), b.Canvas().TextWidth(label),
              b.Canvas().TextHeight(label));
    if (!other.isNull() && box.intersects(other.adjusted(0, -1, 0, 1))) {
        const bool lower = box.top() >= other.top();
        box.moveTop(lower ? other.bottom() + 2 : other.top() - box.height() - 2);
        y = b.PixelToY(box.top());
    }
    b.TextAt(label, x, y);
    return box;
}

}  // namespace

void DrawMakeOrBuyChart(TBlatt& b, const MakeOrBuyInput& in,
                        const std::function<void()>& noChartPossible)
{
    const double x = KostenVGCritical(in.FixedCostOwn, in.VariableCostBuy - in.VariableCostOwn);
    // Lines that meet below 0 only have no crossing to show: the chart runs
    // over the quantity asked for.
    const bool meet = x >= 0;
    const double y = meet ? in.VariableCostBuy * x : 0;
    const int c = KostenVGChartStep(meet ? x : std::max<double>(in.Quantity, 1));
    // The range holds both lines up to the chart's end, not only the crossing.
    const double buyEnd = c * in.VariableCostBuy;
    const double ownEnd = c * in.VariableCostOwn + in.FixedCostOwn;
    const int h = KostenVGChartHeight(std::max({y, buyEnd, ownEnd, in.FixedCostOwn}));
    if (c == 0 || h == 0) {
        noChartPossible();
        return;
    }
    const int e = std::max(1, c / 10);
    KostenVGChartFrame(b, c, h, e, double(rtl::Round(h / 10.0)),
                       QStringLiteral("Vergleich Eigen- / Fremdfertigung"));
    const QRect buyLabel =
        KostenVGCostLine(b, Qt::blue, 0, buyEnd, c, QStringLiteral("Fremdfertigung"), e);
    KostenVGCostLine(b, KostenVGGreen, in.FixedCostOwn, ownEnd, c, QStringLiteral("Eigenfertigung"),
                     e, buyLabel);
    if (meet)
        KostenVGCrossing(b, x, y);
}

void DrawPlantComparisonChart(TBlatt& b, const PlantComparisonInput& in,
                              const std::function<void()>& noChartPossible)
{
    const double x =
        KostenVGCritical(in.FixedCost1 - in.FixedCost2, in.VariableCost2 - in.VariableCost1);
    // Lines that meet below 0 only have no crossing to show: the chart
    // runs over the quantity asked for.
    const bool meet = x >= 0;
    const int c = KostenVGChartStep(meet ? x : std::max<double>(in.Quantity, 1));
    const double cost1 = c * in.VariableCost1 + in.FixedCost1;
    const double cost2 = c * in.VariableCost2 + in.FixedCost2;
    const int h = KostenVGChartHeight(std::max(cost1, cost2));
    if (c == 0 || h == 0) {
        noChartPossible();
        return;
    }
    const int e = c / 10;
    KostenVGChartFrame(b, c, h, e, h / 10, QStringLiteral("Vergleich von Produktionsanlagen"));
    const QRect label2 =
        KostenVGCostLine(b, Qt::blue, in.FixedCost2, cost2, c, QStringLiteral("Anlage 2"), e);
    KostenVGCostLine(b, KostenVGGreen, in.FixedCost1, cost1, c, QStringLiteral("Anlage 1"), e,
                     label2);
    if (meet)
        KostenVGCrossing(b, x, in.VariableCost1 * x + in.FixedCost1);
}
