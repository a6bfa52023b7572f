#include "procurement/U_LagerCharts.h"

#include "procurement/ChartText.h"
#include "procurement/U_Lager.h"
#include "rtl/SegmentClip.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>

namespace {

void LagerChartColour(TBlatt& sheet, const QColor& colour)
{
    sheet.Canvas().Pen.Color = colour;
    sheet.Canvas().Font.Color = colour;
}

// The world y under the title's line: the cost lines end there, as they end
// at the axes, so that none runs through the title.
double LagerTopBelowTitle(TBlatt& sheet)
{
    const int titleBottom = sheet.YToPixel(sheet.y_max) +
                            int(1.3 * sheet.Canvas().TextHeight(QStringLiteral("Ag"))) + 2;
    return std::min(sheet.y_max, sheet.PixelToY(titleBottom));
}

// The part of the segment inside the x range and between 0 and top.
void LagerLineBelow(TBlatt& sheet, double top, double x1, double y1, double x2, double y2)
{
    const auto [t0, t1] =
        rtl::StretchInside(x1, y1, x2, y2, sheet.x_min, sheet.x_max, sheet.y_min, top);
    if (!(t0 < t1) || !std::isfinite(t0) || !std::isfinite(t1))
        return;
    const double dx = x2 - x1, dy = y2 - y1;
    sheet.Line(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

// Tick unit of the cost axis: from the dearer store's cost at the last
// quantity drawn, raised by its leading digit until eleven ticks cover both
// lines (the twelfth leaves room for the title).
double LagerCostUnit(const WarehouseState& s)
{
    const double x = 12 * s.QtyStep;
    const double top =
        std::max(s.OwnFixedCost + x * s.OwnUnitCost, s.OutsideFixedCost + x * s.OutsideUnitCost);
    double c = StorageChartUnit(top);
    const double digit = std::pow(10.0, std::floor(std::log10(c)));
    for (int i = 0; i < 20 && 11 * c < top && std::isfinite(c); ++i)
        c += digit;
    return c;
}

}  // namespace

void DrawStorageCostChart(TBlatt& sheet, const WarehouseState& s, const QString& currency)
{
    const double step = s.QtyStep;
    const double c = LagerCostUnit(s);
    LagerChartColour(sheet, Qt::black);
    sheet.SetScale(0, 13 * step, 0, 12 * c);
    sheet.DrawAxes();
    sheet.DrawTicks(step, c);
    sheet.Title(QStringLiteral("Kostenvergleich: Eigenlager - Fremdlager"));
    YAxisTitleAbove(sheet, QStringLiteral("Kosten in ") + currency);
    sheet.XAxisTitle(QStringLiteral("Lagermenge"));

    ChartLabels labels(sheet);
    const double top = LagerTopBelowTitle(sheet);
    double ownY = s.OwnFixedCost, outY = s.OutsideFixedCost;
    for (int k = 1; k <= 12; ++k) {
        const double x0 = (k - 1) * step, x = k * step;
        const double own = s.OwnFixedCost + x * s.OwnUnitCost;
        const double out = s.OutsideFixedCost + x * s.OutsideUnitCost;
        // A line leaving the chart at the top ends under the title.
        LagerChartColour(sheet, Qt::blue);
        LagerLineBelow(sheet, top, x0, ownY, x, own);
        if (k == 3)
            labels.Add(QStringLiteral("Eigenlager"), x, own);
        LagerChartColour(sheet, Qt::darkGreen);
        LagerLineBelow(sheet, top, x0, outY, x, out);
        if (k == 8)
            labels.Add(QStringLiteral("Fremdlager"), x, out);
        ownY = own;
        outY = out;
    }
    // The critical quantity's lines only where there is one.
    if (s.CriticalQty > 0) {
        const double y = s.CriticalQty * s.OwnUnitCost + s.OwnFixedCost;
        LagerChartColour(sheet, Qt::red);
        sheet.Line(s.CriticalQty, 0, s.CriticalQty, y);
        sheet.Line(0, y, s.CriticalQty, y);
    }
    LagerChartColour(sheet, Qt::black);
}
