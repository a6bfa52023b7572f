#include "procurement/U_BestellCharts.h"

#include "procurement/ChartText.h"
#include "procurement/U_Bestell.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>

namespace {

void BestellChartColour(TBlatt& sheet, const QColor& colour)
{
    sheet.Canvas().Pen.Color = colour;
    sheet.Canvas().Font.Color = colour;
}

// One half: axes, the stock from day first to day last, the two levels.
void BestellChartHalf(TBlatt& sheet, const OrderPointState& s, double c, int first, int last,
                      double levelFrom, double reorderLabelX, double safetyLabelX)
{
    BestellChartColour(sheet, Qt::black);
    sheet.DrawAxes();
    sheet.DrawTicks(1, c);
    if (first == 1)
        sheet.Title(QStringLiteral("Lagerbestandsentwicklung"));
    YAxisTitleAbove(sheet, QStringLiteral("Menge"));
    sheet.XAxisTitle(QStringLiteral("Tage"));
    const auto stock = [&s](int day) { return s.StockHistory[size_t(day - 1)]; };
    BestellChartColour(sheet, Qt::blue);
    sheet.PlotPoint(first, stock(first));
    for (int k = first + 1; k <= last; ++k)
        sheet.Line(k - 1, stock(k - 1), k, stock(k));
    ChartLabels labels(sheet);
    // Over the stock line where it falls on from the label's day, under it
    // where it rises (an order arriving), so the line leaves the label free.
    const QString stockLabel = QStringLiteral("  Lagerbestand");
    double labelY = stock(first + 2);
    if (stock(first + 3) < labelY)
        labelY = sheet.PixelToY(sheet.YToPixel(labelY) - sheet.Canvas().TextHeight(stockLabel) - 1);
    labels.Add(stockLabel, first + 2, labelY);
    // The levels run one day past the stock line, but never past the
    // x axis's arrow.
    const double levelTo = std::min<double>(last + 1, sheet.x_max);
    // A level's label stands on its line (its bottom a pixel above it), so
    // that a label moved clear of another stays beside its own line.
    const auto onLevel = [&sheet](double level) {
        const int h = sheet.Canvas().TextHeight(QStringLiteral("Mindestbestand"));
        return sheet.PixelToY(sheet.YToPixel(level) - h - 1);
    };
    if (s.ReorderLevel > 0 && 12 * c >= s.ReorderLevel) {
        BestellChartColour(sheet, Qt::red);
        sheet.Line(levelFrom, s.ReorderLevel, levelTo, s.ReorderLevel);
        labels.Add(QStringLiteral("Meldebestand"), reorderLabelX, onLevel(s.ReorderLevel));
    }
    if (s.SafetyStock > 0) {
        const QColor silver(0xC0, 0xC0, 0xC0);
        BestellChartColour(sheet, silver);
        sheet.Line(levelFrom, s.SafetyStock, levelTo, s.SafetyStock);
        sheet.Canvas().Font.Color = TBlatt::TextColourOnWhite(silver);
        labels.Add(QStringLiteral("Mindestbestand"), safetyLabelX, onLevel(s.SafetyStock));
    }
    BestellChartColour(sheet, Qt::black);
}

}  // namespace

void DrawStockLevelChart(TBlatt& sheet, const OrderPointState& s)
{
    const double c = StockChartUnit(s.MaxStock);
    // The shortage below 0 reaches down to a tick of its own (the edge half
    // a step below it, as a tick on the edge is not drawn), so the line
    // stays inside the plot and its depth can be read.
    const double yMin = s.ShortagesPlanned && s.ShortageQty > 0 && c > 0
                            ? -(std::ceil(rtl::AsShown(s.ShortageQty / c, 9)) + 0.5) * c
                            : 0;
    sheet.SetScaleTop(0, 40, yMin, 12 * c);
    BestellChartHalf(sheet, s, c, 1, 40, 0, 35, 33);
    sheet.SetScaleBottom(40, 80, yMin, 12 * c);
    BestellChartHalf(sheet, s, c, 41, s.OrderInterval > 25 ? 80 : 75, 40, 75, 73);
}
