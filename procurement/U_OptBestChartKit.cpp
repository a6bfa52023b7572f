#include "procurement/U_OptBestChartKit.h"

#include "rtl/Rounding.h"
#include "rtl/SegmentClip.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace optchart {

void SetColour(TBlatt& sheet, const QColor& colour)
{
    sheet.Canvas().Pen.Color = colour;
    sheet.Canvas().Font.Color = colour;
}

double AxisUnit(double ref, SmallReference small)
{
    if (!(ref > 0) || !std::isfinite(ref))
        return 0;
    double v = ref;
    int divisions = 0;
    while (v > 10) {
        v /= 10;
        ++divisions;
    }
    double unit = double(rtl::Round(v));
    for (int i = 1; i < divisions; ++i)
        unit *= 10;
    if (divisions == 0 && small == SmallReference::Tenth)
        unit = ref / 10;
    // A reference of one half or less rounds to 0: no scale at all.
    if (unit <= 0)
        unit = ref / 10;
    return unit;
}

namespace {

bool OptChartScales(double step, double yMin, double yMax)
{
    return step > 0 && std::isfinite(13 * step) && yMin < yMax && std::isfinite(yMin) &&
           std::isfinite(yMax);
}

void OptChartCaptions(TBlatt& b, const QString& yCaption)
{
    b.Title(QStringLiteral("Optimale Bestellmenge"));
    YAxisTitleAbove(b, yCaption);
    b.XAxisTitle(QStringLiteral("Bestellmenge"));
}

}  // namespace

bool UpperFrame(const OptChartContext& c, double step, double unit)
{
    if (!(unit > 0) || !OptChartScales(step, 0, 12 * unit))
        return false;
    TBlatt& b = c.sheet;
    SetColour(b, Black);
    b.SetScaleTop(0, 13 * step, 0, 12 * unit);
    b.ClearArea();
    b.DrawAxes();
    b.DrawTicks(step, unit);
    OptChartCaptions(b, QStringLiteral("Kosten in ") + c.currency);
    return true;
}

std::optional<LowerScale> LowerScaleFor(double maxRaw, double floorRaw, double threshold)
{
    if (!(maxRaw > 0) || !std::isfinite(maxRaw) || !std::isfinite(floorRaw))
        return std::nullopt;
    LowerScale l;
    l.div = maxRaw > threshold ? 1000 : 1;
    l.max = maxRaw / l.div;
    l.floor = floorRaw / l.div;
    if (!(l.max > l.floor))
        l.max = l.floor + std::max(std::abs(l.max), std::abs(l.floor)) / 10;
    l.nice = TBlatt::NiceStep((l.max - l.floor) / 2);
    return l;
}

bool LowerFrame(const OptChartContext& c, double step, const LowerScale& l,
                const LowerCaption& caption)
{
    if (!(l.nice > 0) || !OptChartScales(step, l.floor, l.max))
        return false;
    TBlatt& b = c.sheet;
    SetColour(b, Black);
    b.SetScaleBottom(0, 13 * step, l.floor, l.max);
    b.ClearArea();
    b.DrawAxes();
    b.DrawTicks(step, l.tick());
    OptChartCaptions(b, QString::fromLatin1(l.thousands() ? caption.thousands : caption.units) +
                            c.currency);
    return true;
}

namespace {

// The part of a segment under the top of the chart's range: a curve
// coming down from above starts at the top instead of running up to the
// sheet's edge through the caption.
void LineBelowTop(TBlatt& sheet, double x1, double y1, double x2, double y2)
{
    const double inf = std::numeric_limits<double>::infinity();
    const auto [t0, t1] = rtl::StretchInside(x1, y1, x2, y2, -inf, inf, -inf, sheet.y_max);
    if (!(t0 < t1))
        return;
    const double dx = x2 - x1, dy = y2 - y1;
    sheet.Line(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

}  // namespace

void DrawCurves(TBlatt& sheet, const CurveRun& run, std::vector<Curve>& curves, ChartLabels& labels)
{
    std::vector<double> prevY;
    for (const Curve& curve : curves)
        prevY.push_back(run.div == 0 ? 0 : curve.startY / run.div);
    // A label whose sample is not feasible goes to the curve's last point.
    std::vector<bool> labelled(curves.size(), false);
    for (int k = 1; k <= OptSampleCount; ++k) {
        const double x = SampleX(run.step, k);
        // The start every curve of this sample shares, unless a restart moves it.
        double shared = k == 1 ? 0 : SampleX(run.step, k - 1);
        for (size_t i = 0; i < curves.size(); ++i) {
            const Curve& curve = curves[i];
            if (!curve.drawn || size_t(k) > curve.values.size())
                continue;
            double sx = k == 1 ? curve.startX : shared;
            double sy = prevY[i];
            if (curve.restarts) {
                for (int level = 1; level <= 2; ++level) {
                    const double m = run.discountQty[size_t(level)];
                    // A sample on the discount quantity starts the new level there.
                    if (m > 0 && sx < m && m <= x) {
                        sx = shared = m;
                        sy = curve.restartY[size_t(level)] / run.div;
                    }
                }
            }
            const double y = curve.values[size_t(k - 1)] / run.div;
            if (std::isnan(y) || std::isnan(sy)) {
                // No cost where the model cannot order: the curve ends, at
                // its optimum when that lies on the way.
                if (std::isnan(y) && !std::isnan(sy)) {
                    double ex = sx, ey = sy;
                    if (run.insertOptimum && sx < run.optQty && run.optQty <= x) {
                        ex = run.optQty;
                        ey = curve.optimumY / run.div;
                        SetColour(sheet, curve.colour);
                        LineBelowTop(sheet, sx, sy, ex, ey);
                    }
                    if (!labelled[i] && k <= curve.labelAt && k > 1) {
                        labels.Add(curve.label, ex, ey);
                        labelled[i] = true;
                    }
                }
                prevY[i] = y;
                continue;
            }
            SetColour(sheet, curve.colour);
            const double q = run.optQty;
            // A curve coming down from above the chart starts at its top.
            if (run.insertOptimum && sx <= q && x >= q) {
                const double yq = curve.optimumY / run.div;
                LineBelowTop(sheet, sx, sy, q, yq);
                LineBelowTop(sheet, q, yq, x, y);
            } else {
                LineBelowTop(sheet, sx, sy, x, y);
            }
            // Over a curve that falls there, so the curve leaves it free.
            if (k == curve.labelAt) {
                const double labelY =
                    y < sy ? sheet.PixelToY(sheet.YToPixel(y) -
                                            sheet.Canvas().TextHeight(curve.label) - 1)
                           : y;
                labels.Add(curve.label, x, labelY);
                labelled[i] = true;
            }
            prevY[i] = y;
        }
    }
}

void Marker(TBlatt& sheet, const QColor& colour, double q, double floor, double top, bool across)
{
    SetColour(sheet, colour);
    sheet.Line(q, floor, q, top);
    if (across)
        sheet.Line(0, top, q, top);
}

bool Refuse(const OptChartContext& c)
{
    if (c.noChartPossible)
        c.noChartPossible();
    return false;
}

}  // namespace optchart
