/*
 * Draws the capital curve of an annuity on a given sheet. The y axis is scaled from a reference
 * value: the solved end or present value, or else the given one. After axes, ticks and titles, the
 * points of the state's chart series are joined with blue lines, and the curve is labelled at its
 * fifth point. Both public functions go through one helper, which reads ChartTerm and ChartSeries
 * as the period-table builders leave them. The two functions differ only in the y-axis title and
 * the x step.
 */
#include "mathematics/rentenCharts.h"

#include "mathematics/MatheChartText.h"
#include "mathematics/MatheFkt.h"
#include "rtl/Rounding.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>

namespace {

// The value the y axis is scaled by: the solved or the given end or present value.
double rentenReference(const AnnuityState& s)
{
    using C = AnnuityCase;
    const bool advance = s.PaymentTiming == 1;
    if (s.Case == C::CaseEndValue)
        return advance ? s.EndValueAdvance : s.EndValueArrears;
    if (s.Case == C::CasePresentValue)
        return advance ? s.PresentValueAdvance : s.PresentValueArrears;
    // Cases that solve a payment, rate or term scale by the given value, on the side that EndBasis
    // picks.
    return s.EndBasis() ? s.AnnuityEndValue : s.AnnuityPresentValue;
}

void rentenCurve(TBlatt& sheet, const AnnuityState& s, const QString& yTitle, int xStep,
                 const std::function<void()>& noChart)
{
    double c = rentenReference(s);
    // An infinite value has no scale: dividing it down would never end.
    if (s.ChartTerm < 1 || !std::isfinite(c)) {
        if (noChart)
            noChart();
        return;
    }
    // The present-value cases start at the present value, the others at 0.
    const double startValue = s.EndBasis() ? 0 : c;
    const double largest = c;

    // The tick step e holds about a tenth of the reference, kept to its two leading digits.
    // Example: c = 12345 is divided three times to 12.345 (d = 3), Round gives 12, and 12 * 10^2
    // gives e = 1200. The axis then spans 12 steps, 14400. For c <= 100, for example 57, the step
    // is Round(5.7) = 6. The max with 1 keeps the step positive for small or negative values.
    double e = 0;
    if (c > 100) {
        int d = 0;
        while (c > 100) {
            c /= 10;
            ++d;
        }
        e = double(std::max<qint64>(rtl::Round(c), 1)) * MatheFkt::Power(10, d - 1);
    } else {
        e = double(std::max<qint64>(rtl::Round(c / 10), 1));
    }
    // The rough step is passed to MatheFkt::CoveringStep together with the unscaled largest value.
    e = MatheFkt::CoveringStep(e, largest);

    ui::TCanvas& canvas = sheet.Canvas();
    canvas.Pen.Color = Qt::black;
    sheet.SetScale(0, s.ChartTerm, 0, 12 * e);
    sheet.DrawAxes();
    sheet.DrawTicks(TBlatt::LabelStep(s.ChartTerm), e);
    sheet.Title(QStringLiteral("Kapitalentwicklung"));
    sheet.XAxisTitle(QStringLiteral("Perioden"));
    sheet.YAxisTitle(yTitle);

    canvas.Pen.Color = Qt::blue;
    canvas.Font.Color = Qt::blue;
    // The first segment starts at period 0, at the start value chosen above.
    double x0 = 0, y0 = startValue;
    // The loop never reads past the series, which holds whole + 2 entries from the table builders.
    const qint64 last = std::min<qint64>(rtl::Trunc(s.ChartTerm), s.ChartSeries.size() - 1);
    for (qint64 a = 1; a <= last; ++a) {
        // With xStep 1, point a lies at x = a; a larger xStep spaces the points from x = 1 onward.
        const double x = 1 + double(a - 1) * xStep;
        const double y = s.ChartSeries[int(a)];
        sheet.Line(x0, y0, x, y);
        if (a == 5)
            MatheCurveLabel(sheet, QStringLiteral("Kapitalentwicklung"), x, y);
        x0 = x;
        y0 = y;
    }
    // Pen and font go back to black, so later drawing on the same canvas is not blue.
    canvas.Pen.Color = Qt::black;
    canvas.Font.Color = Qt::black;
}

}  // namespace

void DrawAnnuityChart(TBlatt& sheet, const AnnuityState& s, const QString& currencySuffix, int xStep,
                      const std::function<void()>& noChart)
{
    rentenCurve(sheet, s, QStringLiteral("Kapital ") + currencySuffix, xStep, noChart);
}

void DrawVariableAnnuityChart(TBlatt& sheet, const AnnuityState& s, const QString& currencySuffix,
                              const std::function<void()>& noChart)
{
    rentenCurve(sheet, s, QStringLiteral("Kapital in") + currencySuffix, 1, noChart);
}
