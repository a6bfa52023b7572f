#include "costs/umsatz_Charts.h"

#include "rtl/Rounding.h"
#include "shared/ChartLines.h"
#include "shell/Kurs03.h"
#include "ui/Canvas.h"

#include <QColor>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

void UmsatzChartColour(TBlatt& b, const QColor& colour)
{
    b.Canvas().Pen.Color = colour;
    b.Canvas().Font.Color = colour;
}

}  // namespace

void DrawAbcCurve(TBlatt& b, const QString& yCaption, const std::array<double, 10>& g)
{
    const double qA = g[AbcQuantityA], vA = g[AbcValueA], qB = g[AbcQuantityB];
    const double qC = g[AbcQuantityC];
    const double qAB = g[AbcQuantityUpToB], vAB = g[AbcValueUpToB];
    const double qABC = g[AbcQuantityUpToC], vABC = g[AbcValueUpToC];
    const QColor guide = TBlatt::ColorOf(7);

    // The range holds every line and the labels over B and C: with a
    // negative margin the running share passes 100 %, with a negative
    // total the lines run below 0. The usual 0 … 104 otherwise.
    const double lowest = std::min({0.0, vA, vAB, vABC});
    const double highest = std::max({100.0, vA, vAB, vABC, vA + 2, vAB + 2});
    chartlines::RangeOverLines over;
    over.TakeLine(lowest, highest);
    const chartlines::ChartRange range = over.Range(25);
    const double yStep = std::max(5.0, range.ok() ? range.step : 5.0);
    const double yMin = lowest < 0 ? chartlines::RoomBelow(lowest, yStep) : 0;
    const double yMax = highest > 104 ? chartlines::RoomAbove(highest, yStep) : 104;
    b.SetScale(0, 105, yMin, yMax);
    UmsatzChartColour(b, Qt::black);
    b.DrawAxes();
    b.Title(QStringLiteral("ABC-Analyse"));
    b.DrawTicks(5, yStep);
    // Right of the top tick's label, which the axis title would cover.
    b.TextAt(yCaption, 5, yMax);
    // Over the x axis, clear of it on a tall range.
    const QString xCaption = QStringLiteral(" % der Gesamtmenge aller Artikel");
    const double overAxis = b.PixelToY(b.YToPixel(0) - b.Canvas().TextHeight(xCaption) - 4);
    b.TextAt(xCaption, 63, std::max(5.0, overAxis));

    UmsatzChartColour(b, Qt::blue);
    b.Line(0, 0, qA, vA);
    b.TextAt(QStringLiteral("A-Güter"), qA / 3, vA / 4);
    UmsatzChartColour(b, guide);
    b.Line(qA, 0, qA, vA);
    b.Line(0, vA, qAB, vA);

    UmsatzChartColour(b, TBlatt::ColorOf(2));
    b.Line(qA, vA, qAB, vAB);
    b.TextAt(QStringLiteral("B-Güter"), qA + qB / 4, vA + 2);
    UmsatzChartColour(b, guide);
    b.Line(qAB, 0, qAB, vAB);
    b.Line(0, vAB, qABC, vAB);

    UmsatzChartColour(b, TBlatt::ColorOf(4));
    b.Line(qAB, vAB, qABC, vABC);
    b.TextAt(QStringLiteral("C-Güter"), qA + qB + qC / 2, vAB + 2);
    UmsatzChartColour(b, guide);
    b.Line(qABC, 0, qABC, vABC);
    b.Line(0, vABC, qABC, vABC);
    UmsatzChartColour(b, Qt::black);
}

void DrawMarginProfileChart(TBlatt& b, const MarginProfile& m,
                            const std::function<void()>& noChartPossible)
{
    // Without turnover there are no shares and no minimum ratio.
    if (!(m.Turnover > 0) || !std::isfinite(m.Minimum) || !std::isfinite(m.Maximum) ||
        !std::isfinite(m.Mean) || !std::isfinite(m.MinRatio)) {
        noChartPossible();
        return;
    }
    b.SetScale(double(rtl::Round(m.Minimum)), double(rtl::Round(m.Maximum + 5)), 0, 105);
    UmsatzChartColour(b, Qt::black);
    b.DrawAxes();
    // Bars and lines first; every text goes on a white ground over them, so
    // that no later bar hides a name and no line runs through the title.
    for (int r = 1; r <= m.Bars.size(); ++r) {
        const MarginProfileBar& bar = m.Bars[r - 1];
        const int style = r % 3 == 1   ? ui::bsFDiagonal
                          : r % 3 == 2 ? ui::bsDiagCross
                                       : ui::bsBDiagonal;
        b.Bar(TBlatt::ColorOf(r), style, 0, bar.Bottom, bar.Bottom + bar.Share, bar.Ratio);
    }
    UmsatzChartColour(b, Qt::red);
    b.Line(m.Mean, 0, m.Mean, 105);
    b.Line(m.MinRatio, 0, m.MinRatio, 105);

    b.Canvas().Brush.Color = Qt::white;
    b.Canvas().Brush.Style = ui::bsSolid;
    UmsatzChartColour(b, Qt::black);
    b.DrawTicks(5, 10);  // the y labels stand inside the bars' room
    const QString yCaption = QStringLiteral("kumulierte Umsatzanteile in %");
    b.YAxisTitle(yCaption);
    // The x caption ends at the sheet's right edge at the latest and stands
    // below the tick labels (on a low sheet y -2 is among them).
    const QString xCaption = QStringLiteral("Deckungsbeitrag/Umsatz (%)");
    ui::TCanvas& c = b.Canvas();
    const int captionLeft = std::min(b.XToPixel(double(rtl::Round(m.Maximum - 5))),
                                     b.width() - c.TextWidth(xCaption) - 2);
    const int belowLabels = b.YToPixel(0) + 3 + c.TextHeight(QStringLiteral("0")) + 1;
    const int captionTop =
        std::min(std::max(b.YToPixel(-2), belowLabels), b.height() - c.TextHeight(xCaption));
    c.TextOut(captionLeft, captionTop, xCaption);
    // Thin bars near the top would stack their names over each other: a
    // name that would cover one already written is left out.
    QList<QRect> names;
    for (int r = 1; r <= m.Bars.size(); ++r) {
        const MarginProfileBar& bar = m.Bars[r - 1];
        const double y = bar.Bottom + bar.Share / 2;
        const QRect box(b.XToPixel(bar.Ratio), b.YToPixel(y), b.Canvas().TextWidth(bar.Name),
                        b.Canvas().TextHeight(bar.Name));
        if (std::any_of(names.begin(), names.end(),
                        [&box](const QRect& n) { return n.intersects(box); }))
            continue;
        names.append(box);
        b.Canvas().Font.Color = TBlatt::TextColourOnWhite(TBlatt::ColorOf(r));
        b.TextAt(bar.Name, bar.Ratio, y);
    }
    UmsatzChartColour(b, Qt::red);
    b.TextAt(QStringLiteral(" mittlerer-DB"), m.Mean, 4);
    b.TextAt(QStringLiteral("Mindest-DB"), m.MinRatio, 6);
    UmsatzChartColour(b, Qt::black);
    // The title stands at the same height as the y caption: right of it,
    // its leading blanks too (on white they would wipe out the caption's end).
    const QString title =
        QStringLiteral("          Umsatz-Deckungsbeitrags-Profil des Sortiments          ");
    const ui::TFont font = c.Font;
    c.Font.Bold = true;
    c.Font.Size = int(rtl::Round(1.2 * font.Size));
    const int blanks = c.TextWidth(title.left(title.indexOf(QLatin1Char('U'))));
    c.Font = font;
    const int yCaptionRight = b.XToPixel(b.AxisX) + 5 + c.TextWidth(yCaption);
    b.Title(title, yCaptionRight + 4 + blanks);
}
