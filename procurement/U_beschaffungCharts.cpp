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
// where A's share of the quantity is too narrow for it, right of the first
// quantity guide (A's, B's) it then clears, as the guides run up through
// its height.
double AbcLabelA(TBlatt& sheet, const QString& text, const std::array<double, 10>& g)
{
    const double qA = g[AbcQuantityA];
    const int width = sheet.Canvas().TextWidth(text);
    int left = std::max(sheet.XToPixel(qA / 3), sheet.XToPixel(qA / 4) + 3);
    for (double guide : {qA, g[AbcQuantityUpToB]}) {
        const int at = sheet.XToPixel(guide);
        if (left + width + 2 < at)
            break;
        left = std::max(left, at + 3);
    }
    return sheet.PixelToX(left);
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
    labels.Add(QStringLiteral("A-Güter"), AbcLabelA(sheet, QStringLiteral("A-Güter"), g), vA / 4);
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
    sheet.Line(qA, 0, qA, vA);
    sheet.Line(0, vA, qB2, vA);
    sheet.Line(qC3, 0, qC3, vC3);
    sheet.Line(0, vC3, qC3, vC3);
    sheet.Line(qB2, 0, qB2, vB2);
    sheet.Line(0, vB2, qC3, vB2);
    sheet.DrawTicks(5, 0);
    c.Pen.Style = ui::psSolid;
}
