#include "mathematics/rentenCharts.h"

#include "mathematics/MatheFkt.h"
#include "rtl/Rounding.h"
#include "shell/Kurs03.h"

#include <algorithm>

namespace {

void rentenCurve(TBlatt& sheet, const AnnuityState& s, const QString& yTitle, int xStep,
                 const std::function<void()>& noChart)
{
    if (s.ChartTerm < 1) {
        if (noChart)
            noChart();
        return;
    }
    using C = AnnuityCase;
    const bool advance = s.PaymentTiming == 1;
    double c = 0;
    double startValue = 0;
    if (s.Case == C::CaseEndValue)
        c = advance ? s.EndValueAdvance : s.EndValueArrears;
    else if (s.Case == C::CasePresentValue)
        c = startValue = advance ? s.PresentValueAdvance : s.PresentValueArrears;
    else if (s.EndBasis())
        c = s.AnnuityEndValue;
    else
        c = startValue = s.AnnuityPresentValue;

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
    double x0 = 0, y0 = startValue;
    const qint64 last = std::min<qint64>(rtl::Trunc(s.ChartTerm), s.ChartSeries.size() - 1);
    for (qint64 a = 1; a <= last; ++a) {
        const double x = 1 + double(a - 1) * xStep;
        const double y = s.ChartSeries[int(a)];
        sheet.Line(x0, y0, x, y);
        if (a == 5)
            sheet.TextAt(QStringLiteral("Kapitalentwicklung"), x, y);
        x0 = x;
        y0 = y;
    }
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
