#include "procurement/U_beschaffungCharts.h"

#include "procurement/ChartText.h"

#include "shared/umsatz.h"
#include "shell/Kurs03.h"

#include <algorithm>

namespace {

void AbcCurveColour(TBlatt& sheet, const QColor& colour)
{
    sheet.Canvas().Pen.Color = colour;
    sheet.Canvas().Font.Color = colour;
}

// Where "A-Güter" starts: a third along A's quantity, clear of A's line;
// where A's share of the quantity is too narrow for it, just right of A's
// quantity guide, the line's end above it (a guide it stands across is
// left out under it). It never goes past B's guide: there it would name
// B's or C's line.
double AbcLabelA(TBlatt& sheet, const QString& text, const std::array<double, 10>& g)
{
    const double qA = g[AbcQuantityA];
    const int width = sheet.Canvas().TextWidth(text);
    const int left = std::max(sheet.XToPixel(qA / 3), sheet.XToPixel(qA / 4) + 3);
    if (left + width + 2 < sheet.XToPixel(qA))
        return sheet.PixelToX(left);
    return sheet.PixelToX(sheet.XToPixel(qA) + 3);
}

// A guide, left out where it would run through the label clear: drawn
// after the labels, it would strike one standing across it.
void AbcGuide(TBlatt& sheet, double x1, double y1, double x2, double y2, const QRect& clear)
{
    const QRect gap = clear.adjusted(-1, -1, 1, 1);
    const int px = sheet.XToPixel(x1);
    if (x1 == x2 && px >= gap.left() && px <= gap.right()) {
        const double below = sheet.PixelToY(gap.bottom()), above = sheet.PixelToY(gap.top());
        const double low = std::min(y1, y2), high = std::max(y1, y2);
        if (below > low)
            sheet.Line(x1, low, x1, std::min(below, high));
        if (above < high)
            sheet.Line(x1, std::max(above, low), x1, high);
        return;
    }
    const int py = sheet.YToPixel(y1);
    if (y1 == y2 && py >= gap.top() && py <= gap.bottom()) {
        const double left = sheet.PixelToX(gap.left()), right = sheet.PixelToX(gap.right());
        const double low = std::min(x1, x2), high = std::max(x1, x2);
        if (left > low)
            sheet.Line(low, y1, std::min(left, high), y1);
        if (right < high)
            sheet.Line(std::max(right, low), y1, high, y1);
        return;
    }
    sheet.Line(x1, y1, x2, y2);
}

}  // namespace

void DrawAbcCurve(TBlatt& sheet, const std::array<double, 10>& g)
{
    const double qA = g[AbcQuantityA], vA = g[AbcValueA];
    const double qB = g[AbcQuantityB], qC = g[AbcQuantityC];
    const double qB2 = g[AbcQuantityUpToB], vB2 = g[AbcValueUpToB];
    const double qC3 = g[AbcQuantityUpToC], vC3 = g[AbcValueUpToC];
    ui::TCanvas& c = sheet.Canvas();

    sheet.SetScale(0, 105, 0, 104);
    AbcCurveColour(sheet, Qt::black);
    c.Pen.Width = 1;
    c.Pen.Style = ui::psSolid;
    sheet.DrawAxes();
    sheet.Title(QStringLiteral("ABC-Analyse"));
    // The y labels stand left of the axis: A's steep line starts on it and
    // would run through labels right of it.
    sheet.DrawTicks(5, 0);
    sheet.AmountAxis(5, QString());
    YAxisTitleAbove(sheet, QStringLiteral(" % des Gesamtverbrauchswertes"));
    ChartLabels labels(sheet);
    labels.Add(QStringLiteral(" % der Gesamtmenge"), 95, 5);
    c.Pen.Width = 2;
    AbcCurveColour(sheet, Qt::blue);
    sheet.Line(0, 0, qA, vA);
    const QRect labelA = labels.Add(QStringLiteral("A-Güter"),
                                    AbcLabelA(sheet, QStringLiteral("A-Güter"), g), vA / 4);
    AbcCurveColour(sheet, Qt::red);
    sheet.Line(qA, vA, qB2, vB2);
    labels.Add(QStringLiteral("B-Güter"), qA + qB / 4, vA + 2);
    AbcCurveColour(sheet, Qt::magenta);
    sheet.Line(qB2, vB2, qC3, vC3);
    labels.Add(QStringLiteral("C-Güter"), qA + qB + qC / 2, vB2 + 2);

    // Guides: A's horizontal one runs to B's quantity mark, B's to C's.
    AbcCurveColour(sheet, Qt::black);
    c.Pen.Width = 1;
    c.Pen.Style = ui::psDot;
    AbcGuide(sheet, qA, 0, qA, vA, labelA);
    AbcGuide(sheet, 0, vA, qB2, vA, labelA);
    AbcGuide(sheet, qC3, 0, qC3, vC3, labelA);
    AbcGuide(sheet, 0, vC3, qC3, vC3, labelA);
    AbcGuide(sheet, qB2, 0, qB2, vB2, labelA);
    AbcGuide(sheet, 0, vB2, qC3, vB2, labelA);
    sheet.DrawTicks(5, 0);
    c.Pen.Style = ui::psSolid;
}
