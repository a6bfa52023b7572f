#include "procurement/U_LagerCharts.h"

#include "procurement/ChartText.h"
#include "procurement/U_Lager.h"
#include "shared/ChartLines.h"
#include "shell/Kurs03.h"

namespace {

void LagerChartColour(TBlatt& sheet, const QColor& colour)
{
    sheet.Canvas().Pen.Color = colour;
    sheet.Canvas().Font.Color = colour;
}

}  // namespace

void DrawStorageCostChart(TBlatt& sheet, const WarehouseState& s, const QString& currency)
{
    const double step = s.QtyStep;
    const double c = StorageChartUnit(12 * step * s.OwnUnitCost + s.OwnFixedCost);
    LagerChartColour(sheet, Qt::black);
    sheet.SetScale(0, 13 * step, 0, 12 * c);
    sheet.DrawAxes();
    sheet.DrawTicks(step, c);
    sheet.Title(QStringLiteral("Kostenvergleich: Eigenlager - Fremdlager"));
    YAxisTitleAbove(sheet, QStringLiteral("Kosten in ") + currency);
    sheet.XAxisTitle(QStringLiteral("Lagermenge"));

    ChartLabels labels(sheet);
    double ownY = s.OwnFixedCost, outY = s.OutsideFixedCost;
    for (int k = 1; k <= 12; ++k) {
        const double x0 = (k - 1) * step, x = k * step;
        const double own = s.OwnFixedCost + x * s.OwnUnitCost;
        const double out = s.OutsideFixedCost + x * s.OutsideUnitCost;
        // A line leaving the chart at the top ends there.
        LagerChartColour(sheet, Qt::blue);
        chartlines::LineInRange(sheet, x0, ownY, x, own);
        if (k == 3)
            labels.Add(QStringLiteral("Eigenlager"), x, own);
        LagerChartColour(sheet, Qt::darkGreen);
        chartlines::LineInRange(sheet, x0, outY, x, out);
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
