/*
 * Draws the capital-over-term charts for simple, compound and continuous interest on the sheet
 * they are given. Each public function first checks the term, then derives a y step from the final
 * capital and an x step from the term, and passes a per-point value function to zinsChart, which
 * sets the scale, axes and titles and joins the points. Simple interest computes its points from
 * K0, p and j. Compound and continuous interest read theirs from InterestChartSeries, which their
 * tables fill, so the matching table must be built before the chart is drawn.
 */
#include "mathematics/zinsCharts.h"

#include "mathematics/MatheChartText.h"
#include "mathematics/MatheFkt.h"
#include "rtl/Rounding.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>

namespace {

// The frame of every interest chart, then the curve from (0, K0) in blue
// with "Kapitalentwicklung" at point labelAt.
void zinsChart(TBlatt& sheet, double xMax, double yStep, double xStep, const QString& title, const QString& yTitle,
               const QString& xTitle, const InterestState& s, int last, int labelAt,
               const std::function<double(int)>& value)
{
    ui::TCanvas& canvas = sheet.Canvas();
    canvas.Pen.Color = Qt::black;
    // The y axis spans twelve steps of yStep; x runs from 0 to xMax.
    sheet.SetScale(0, xMax, 0, 12 * yStep);
    sheet.DrawAxes();
    sheet.DrawTicks(xStep, yStep);
    sheet.Title(title);
    sheet.YAxisTitle(yTitle);
    sheet.XAxisTitle(xTitle);
    canvas.Pen.Color = Qt::blue;
    canvas.Font.Color = Qt::blue;
    double x0 = 0, y0 = s.InitialCapital;
    // x is the point index k itself, so one x unit is one period (compound) or one year (simple,
    // continuous).
    for (int k = 1; k <= last; ++k) {
        const double y = value(k);
        sheet.Line(x0, y0, k, y);
        if (k == labelAt)
            MatheCurveLabel(sheet, QStringLiteral("Kapitalentwicklung"), k, y);
        x0 = k;
        y0 = y;
    }
    canvas.Pen.Color = Qt::black;
    canvas.Font.Color = Qt::black;
}

}  // namespace

void DrawSimpleInterestChart(TBlatt& sheet, const InterestState& s, const QString& S,
                             const std::function<void()>& noChart)
{
    // A curve of more years than the table shows is not drawn either.
    if (s.InterestTermYears < 1 || InterestTableTooLarge(s, SimpleInterestKind) ||
        !std::isfinite(s.FinalCapital)) {
        if (noChart)
            noChart();
        return;
    }
    // Example: a final capital of 2345 is divided by ten twice, giving v = 23.45 and c = 2, and
    // then v = 23 * 10^1 = 230 before CoveringStep adjusts it.
    double v = s.FinalCapital;
    int c = 1;
    if (v > 100) {
        c = 0;
        while (v > 100) {
            v /= 10;
            ++c;
        }
    } else {
        // At 100 or less c stays 1 and the power below is 1: 80 gives Round(8) = 8, while 4 gives
        // 0, which becomes 0.1.
        v = double(rtl::Round(v / 10));
    }
    v = double(rtl::Round(v)) * MatheFkt::Power(10, c - 1);
    if (v == 0)
        v = 0.1;
    v = MatheFkt::CoveringStep(v, s.FinalCapital);
    const double K0 = s.InitialCapital, j = s.PeriodRate;
    const int p = s.CompoundingsPerYear;
    const int years = int(s.InterestTermYears);
    zinsChart(sheet, years, v, TBlatt::LabelStep(years),
              QStringLiteral("Kapitalentwicklung: Einfache Verzinsung"),
              QStringLiteral("Kapital ") + S, QStringLiteral("Jahre"), s, years, 3,
              [&](int k) { return K0 * (1 + k * p * j); });
}

void DrawCompoundInterestChart(TBlatt& sheet, const InterestState& s, const QString& S)
{
    const double n = s.InterestYears;
    if (n < 1)
        return;
    const double pn = s.CompoundingsPerYear * n;
    double g = double(rtl::Round(double(MatheFkt::RoundUpMagnitude(s.FinalCapital)) / 10));
    if (g == 0)
        g = 0.1;
    g = MatheFkt::CoveringStep(g, s.FinalCapital);
    // last is capped at 150, the highest index of InterestChartSeries, so the lambda never reads
    // past the array.
    const int last = std::min<int>(int(rtl::Trunc(pn)), int(s.InterestChartSeries.size()) - 1);
    // The x range is 1.2 times the periods. Ticks fall on every period up to 25 periods and on
    // every Round(pn / 25) periods above that, and the label sits at 80 % of the term.
    zinsChart(sheet, 1.2 * pn, g, pn > 25 ? double(rtl::Round(pn / 25)) : 1,
              QStringLiteral("Kapitalentwicklung bei Zinseszinsen"), QStringLiteral("Kapital ") + S,
              QStringLiteral("Zinsperioden"), s, last, int(rtl::Round(0.8 * pn)),
              [&](int k) { return s.InterestChartSeries[size_t(k)]; });
}

void DrawContinuousInterestChart(TBlatt& sheet, const InterestState& s, const QString& S)
{
    const double n = s.InterestYears;
    if (n < 1)
        return;
    // The y step is at least 1, and at most 145 years are drawn.
    const double v = std::max<double>(double(rtl::Round(double(MatheFkt::RoundUpMagnitude(s.FinalCapital / 10)))), 1);
    const int last = std::min<int>(int(rtl::Trunc(n)), 145);
    zinsChart(sheet, 1.2 * n, v, n > 25 ? double(rtl::Round(n / 25)) : 1,
              QStringLiteral("Kapitalentwicklung bei stetiger Verzinsung"), QStringLiteral("Kapital ") + S,
              QStringLiteral("Jahre"), s, last, 5 * (TBlatt::LabelStep(n) / 10),
              [&](int k) { return s.InterestChartSeries[size_t(k)]; });
}
