#include "shared/U_KostenVGCharts.h"

#include "rtl/Rounding.h"
#include "shared/ChartLines.h"
#include "shell/Kurs03.h"

#include <QColor>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Beyond this a scale step, times ten, no longer fits a 64-bit number.
constexpr double KostenVGChartMaxReference = 1e17;
const QColor KostenVGGreen(0, 128, 0);  // the darker green of the other charts

void KostenVGChartColour(TBlatt& b, const QColor& colour)
{
    b.Canvas().Pen.Color = colour;
    b.Canvas().Font.Color = colour;
}

// The scale step of a chart reference; 0 when none fits.
std::int64_t KostenVGChartStep(double reference)
{
    if (!std::isfinite(reference) || std::abs(reference) > KostenVGChartMaxReference)
        return 0;
    return CostCompareNiceStep(reference);
}

// The height of a chart whose lines reach up to top and its tick step: the
// range over the lines, so the highest line fills the chart; none (step 0)
// when none fits.
chartlines::ChartRange KostenVGChartHeight(double top)
{
    if (!std::isfinite(top) || std::abs(top) > KostenVGChartMaxReference)
        return {};
    chartlines::RangeOverLines lines;
    lines.Take(top);
    return lines.Range(10);
}

// The chart's x range: up to the crossing where the lines meet above 0,
// else over the quantity asked for; 0 when none fits.
std::int64_t KostenVGChartWidth(const CostCrossing& crossing, int quantity)
{
    if (!crossing.Ok)
        return 0;
    return KostenVGChartStep(crossing.Meet ? crossing.CriticalQuantity
                                           : std::max<double>(quantity, 1));
}

// Black frame of both charts: range, axes, ticks, title and captions.
void KostenVGChartFrame(TBlatt& b, double c, const chartlines::ChartRange& h, double xTick,
                        const QString& title)
{
    KostenVGChartColour(b, Qt::black);
    b.SetScale(-c / 10, c, -h.hi / 10, h.hi);
    b.DrawAxes();
    b.DrawTicks(xTick, h.step);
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
// not the lines) is labelled where it is still inside; one that stays near
// the x axis (far below the other line) near its start, over the band of
// the x tick labels.
// A label that would lie on the other line's label (lines ending close
// together) moves past it: under it when it stands lower and that leaves it
// off the band, else over it. Returns where the label stands, in pixels.
QRect KostenVGCostLine(TBlatt& b, const QColor& colour, double fixed, double end, double c,
                       const QString& label, double e, const QRect& other = QRect())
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
    const chartlines::TickBand band = chartlines::XTickBand(b, box.height());
    if (band.holds(box.top())) {
        // Near its start, clear of the x caption at the axis's end.
        x = e;
        box.moveTopLeft(QPoint(b.XToPixel(x), band.bandTop));
    }
    if (!other.isNull() && box.intersects(other.adjusted(0, -1, 0, 1))) {
        const bool lower = box.top() >= other.top() && !band.holds(other.bottom() + 2);
        box.moveTop(lower ? other.bottom() + 2 : other.top() - box.height() - 2);
    }
    b.TextAt(label, x, b.PixelToY(box.top()));
    return box;
}

}  // namespace

void DrawMakeOrBuyChart(TBlatt& b, const MakeOrBuyInput& in,
                        const std::function<void()>& noChartPossible)
{
    // Lines that meet at 0 or below only have no crossing to show: the
    // chart runs over the quantity asked for.
    const CostCrossing crossing =
        CostLinesCrossing(in.FixedCostOwn, in.VariableCostBuy - in.VariableCostOwn);
    const double x = crossing.CriticalQuantity;
    const double y = in.VariableCostBuy * x;
    const std::int64_t c = KostenVGChartWidth(crossing, in.Quantity);
    // The range holds both lines up to the chart's end, not only the crossing.
    const double buyEnd = double(c) * in.VariableCostBuy;
    const double ownEnd = double(c) * in.VariableCostOwn + in.FixedCostOwn;
    const chartlines::ChartRange h =
        KostenVGChartHeight(std::max({y, buyEnd, ownEnd, in.FixedCostOwn}));
    if (c == 0 || !h.ok()) {
        noChartPossible();
        return;
    }
    const std::int64_t e = std::max<std::int64_t>(1, c / 10);
    KostenVGChartFrame(b, double(c), h, double(e),
                       QStringLiteral("Vergleich Eigen- / Fremdfertigung"));
    const QRect buyLabel = KostenVGCostLine(b, Qt::blue, 0, buyEnd, double(c),
                                            QStringLiteral("Fremdfertigung"), double(e));
    KostenVGCostLine(b, KostenVGGreen, in.FixedCostOwn, ownEnd, double(c),
                     QStringLiteral("Eigenfertigung"), double(e), buyLabel);
    if (crossing.Meet)
        KostenVGCrossing(b, x, y);
}

void DrawPlantComparisonChart(TBlatt& b, const PlantComparisonInput& in,
                              const std::function<void()>& noChartPossible)
{
    // Lines that meet at 0 or below only have no crossing to show: the
    // chart runs over the quantity asked for.
    const CostCrossing crossing =
        CostLinesCrossing(in.FixedCost1 - in.FixedCost2, in.VariableCost2 - in.VariableCost1);
    const std::int64_t c = KostenVGChartWidth(crossing, in.Quantity);
    const double cost1 = double(c) * in.VariableCost1 + in.FixedCost1;
    const double cost2 = double(c) * in.VariableCost2 + in.FixedCost2;
    const chartlines::ChartRange h =
        KostenVGChartHeight(std::max({cost1, cost2, in.FixedCost1, in.FixedCost2}));
    if (c == 0 || !h.ok()) {
        noChartPossible();
        return;
    }
    const std::int64_t e = c / 10;
    KostenVGChartFrame(b, double(c), h, double(e),
                       QStringLiteral("Vergleich von Produktionsanlagen"));
    const QRect label2 = KostenVGCostLine(b, Qt::blue, in.FixedCost2, cost2, double(c),
                                          QStringLiteral("Anlage 2"), double(e));
    KostenVGCostLine(b, KostenVGGreen, in.FixedCost1, cost1, double(c), QStringLiteral("Anlage 1"),
                     double(e), label2);
    if (crossing.Meet) {
        const double x = crossing.CriticalQuantity;
        KostenVGCrossing(b, x, in.VariableCost1 * x + in.FixedCost1);
    }
}
