#include "finance/U_ExkursCharts.h"

#include "finance/allg_fkt.h"
#include "rtl/Rounding.h"
#include "shared/ChartLines.h"
#include "shell/Kurs03.h"

#include <QList>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kInvRed = 2;
constexpr int kInvFuchsia = 4;
constexpr int kInvAqua = 12;
// Alternatives 1 to 3 in the comparison charts.
constexpr int kInvAltColours[] = {0, kInvAqua, 6, 13};

enum class InvHalf { Whole, Top, Bottom };

// The rounded top T and bottom B of a chart's values.
struct InvRange {
    double top = 0, bottom = 0;
    double tickStep() const { return std::max(std::abs(bottom), top); }
};

double invLeading(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v <= 100)
        return double(rtl::Round(v / 10));
    const int k = TensDown(v, 100);
    return double(rtl::Round(v)) * std::pow(10.0, k - 1);
}

void invRefuse(const InvChartContext& c)
{
    if (c.noChartPossible)
        c.noChartPossible();
}

// The range of largest value M and smallest value m; none when the values
// give no range.
std::optional<InvRange> invRange(double largest, double smallest)
{
    if ((largest == 0 && smallest == 0) || !std::isfinite(largest) || !std::isfinite(smallest))
        return std::nullopt;
    const InvRange r{InvChartTop(largest), InvChartBottom(smallest)};
    if (r.top == 0 && r.bottom == 0)
        return std::nullopt;
    return r;
}

void invBlack(TBlatt& sheet)
{
    sheet.Canvas().Pen.Color = Qt::black;
    sheet.Canvas().Font.Color = Qt::black;
}

void invColour(TBlatt& sheet, int colour)
{
    sheet.Canvas().Pen.Color = TBlatt::ColorOf(colour);
    sheet.Canvas().Font.Color = TBlatt::ColorOf(colour);
}

void invScale(TBlatt& sheet, InvHalf half, double xMax, double yMin, double yMax)
{
    if (half == InvHalf::Top)
        sheet.SetScaleTop(0, xMax, yMin, yMax);
    else if (half == InvHalf::Bottom)
        sheet.SetScaleBottom(0, xMax, yMin, yMax);
    else
        sheet.SetScale(0, xMax, yMin, yMax);
}

// The top of a range with nothing above 0: there the x axis would lie at
// the area's top, under the title, with its caption past the sheet's edge
// and its tick labels across the line. The range reaches up by whole y steps
// until the axis lies two text lines below the top of the area.
double invRoomAbove(TBlatt& sheet, double yMin, double yStep)
{
    const double height = 0.9 * (sheet.AreaBottom - sheet.AreaTop);
    const double need = 2.0 * sheet.Canvas().TextHeight();
    if (yMin >= 0 || !(yStep > 0) || height <= 2 * need)
        return 0;
    // The axis lies height * top / (top - yMin) below the range's top.
    const double top = need * -yMin / (height - need);
    return std::ceil(top / yStep) * yStep;
}

// Scale, axes (which clear the area), ticks, title and captions.
void invFrame(TBlatt& sheet, InvHalf half, double xMax, double yMin, double yMax, double xStep,
              double yStep, const QString& title, const QString& yCaption,
              const QString& xCaption = QStringLiteral(" Jahre"))
{
    invBlack(sheet);
    invScale(sheet, half, xMax, yMin, yMax);
    if (yMax <= 0) {
        yMax = invRoomAbove(sheet, yMin, yStep);
        invScale(sheet, half, xMax, yMin, yMax);
    }
    sheet.DrawAxes();
    sheet.DrawTicks(xStep, yStep);
    // A tick label may lie at the very top of the range: the caption makes
    // room for it.
    sheet.TitleAndYCaption(title, yCaption);
    sheet.XAxisTitle(xCaption);
}

// The frame of a chart by year: x from 0 to n + 1.
void invYearFrame(const InvChartContext& c, InvHalf half, const InvRange& r, double yStep,
                  const QString& title, const QString& yCaption, double xStep = 1)
{
    invFrame(c.sheet, half, InvYearsInUse(c.data) + 1, 12 * r.bottom, 12 * r.top, xStep, yStep,
             title, yCaption);
}

// Values of years 0..n (slot 0 the start value); later years read as 0.
using InvSeries = std::array<double, InvMaxYears + 2>;

template <class T>
InvSeries invSeries(double start, const std::array<T, InvMaxYears + 1>& years,
                    bool absolute = false)
{
    InvSeries s{};
    s[0] = start;
    for (int t = 1; t <= InvMaxYears; ++t)
        s[t] = absolute ? std::abs(double(years[t])) : double(years[t]);
    return s;
}

// Steps: the start value up to x = 0.5, each year from t - 0.5 to t + 0.5,
// risers between, the last one down to 0.
void invStepLine(TBlatt& sheet, int n, const InvSeries& s)
{
    sheet.Line(0, s[0], 0.5, s[0]);
    sheet.Line(0.5, s[0], 0.5, n >= 1 ? s[1] : 0);
    for (int t = 1; t <= n; ++t) {
        sheet.Line(t - 0.5, s[t], t + 0.5, s[t]);
        sheet.Line(t + 0.5, s[t], t + 0.5, t < n ? s[t + 1] : 0);
    }
}

// A polyline from (0, start) through (t, value of year t).
void invCurve(TBlatt& sheet, int n, const InvSeries& s)
{
    for (int t = 1; t <= n; ++t)
        sheet.Line(t - 1, s[t - 1], t, s[t]);
}

// A label of year t, kept on the chart and off the tick labels; a label
// of year 0 is not written.
void invYearLabel(TBlatt& sheet, int t, const QString& text, double x, double y)
{
    if (t >= 1)
        chartlines::LabelInRange(sheet, text, x, y);
}

QString invNumbered(const char* pattern, int a)
{
    return QString::fromUtf8(pattern).arg(a);
}

// The surpluses of the alternative on view, in fuchsia from the purchase,
// with their label at year t.
void invSurplusSeries(const InvChartContext& c, int a, int t, double top)
{
    const int n = InvYearsInUse(c.data);
    const InvSeries s = invSeries(c.data.PurchaseOutlay[a], c.data.InvSurplus[a]);
    invColour(c.sheet, kInvFuchsia);
    invStepLine(c.sheet, n, s);
    invYearLabel(c.sheet, t, QStringLiteral("  Überschüsse"), t + 0.5, s[t + 1] - top / 2);
}

double invMaxOver(const InvPerAlt<double>& v, int alts, double start)
{
    double m = start;
    for (int i = 1; i <= alts; ++i)
        m = std::max(m, v[i]);
    return m;
}

double invMinOver(const InvPerAlt<double>& v, int alts, double start)
{
    double m = start;
    for (int i = 1; i <= alts; ++i)
        m = std::min(m, v[i]);
    return m;
}

// The year a label of a series stands at: the share of the term the chart
// names, but never year 0, where no label is written.
int invLabelYear(int t)
{
    return std::max(1, t);
}

// Years of the comparison labels of alternatives 1, 2, 3: at a quarter,
// half and three quarters of the term, and never before year 1, so that
// each alternative is named also over a short term.
int invQuarterYear(int n, int i)
{
    return invLabelYear(i * n / 4);
}

}  // namespace

double InvChartTop(double largest)
{
    return invLeading(largest);
}

double InvChartBottom(double smallest)
{
    return -invLeading(std::abs(smallest));
}

// --- the alternative on view ------------------------------------------------------

namespace {

// What a chart of the alternative on view drew: its balance line and range.
struct InvSingleChart {
    InvSeries balance{};
    InvRange range{};
};

// Frame, the surpluses (labelled at year labelYear) and, in red, the balance
// line from start over the detail table's balances; none when refused.
std::optional<InvSingleChart> invSingleChart(const InvChartContext& c, double largest,
                                             const char* title, const QString& yCaption,
                                             int labelYear, double start, bool absolute)
{
    const InvestData& d = c.data;
    const int a = InvAlternativeOnView(d), n = InvYearsInUse(d);
    // The balance line's start counts too, so that it does not start above
    // the chart.
    const auto r = invRange(std::max(largest, start),
                            std::min(double(d.PurchaseOutlay[a]), c.detail.SeriesMin[a]));
    if (!r) {
        invRefuse(c);
        return std::nullopt;
    }
    invYearFrame(c, InvHalf::Whole, *r, r->tickStep(), invNumbered(title, a), yCaption);
    invSurplusSeries(c, a, labelYear, r->top);
    InvSingleChart chart{invSeries(start, c.detail.DetailBalance[a], absolute), *r};
    invColour(c.sheet, kInvRed);
    invStepLine(c.sheet, n, chart.balance);
    return chart;
}

}  // namespace

void DrawCapitalValueMethodChart(const InvChartContext& c)
{
    const InvestData& d = c.data;
    const int a = InvAlternativeOnView(d), n = InvYearsInUse(d);
    // Over the whole term.
    double largest = c.detail.SeriesMax[a];
    for (int t = 1; t <= n; ++t)
        largest =
            std::max({largest, std::abs(c.detail.DetailBalance[a][t]), double(d.InvSurplus[a][t])});
    const auto chart = invSingleChart(c, largest, "Investition %1: Kapitalwertmethode",
                                      "  " + c.currency, invLabelYear(n / 2),
                                      std::abs(d.PurchaseOutlay[a] - d.CapitalValue[a]), true);
    if (!chart)
        return;
    const int t = invLabelYear(n / 4);
    invYearLabel(c.sheet, t, QStringLiteral(" Restschuld"), t - 0.5,
                 chart->balance[t] + chart->range.top / 2);
}

void DrawFinalValueChart(const InvChartContext& c)
{
    const InvestData& d = c.data;
    const int a = InvAlternativeOnView(d), n = InvYearsInUse(d);
    const auto chart =
        invSingleChart(c, c.detail.SeriesMax[a], "Investition %1: Endwertentwicklung",
                       "  " + c.currency, invLabelYear(n / 2), d.PurchaseOutlay[a], false);
    if (!chart)
        return;
    const InvSeries& b = chart->balance;
    const double top = chart->range.top;
    const int t = invLabelYear(n / 4);
    if (b[t + 1] < 0)
        invYearLabel(c.sheet, t, QStringLiteral(" Restschuld"), t + 0.5, b[t + 1] - top / 2);
    if (n >= 1 && b[n] > 0)
        chartlines::LabelInRange(c.sheet, QStringLiteral(" Guthaben"), n - 0.5, b[n] - top / 2);
}

void DrawAnnuityMethodChart(const InvChartContext& c)
{
    const InvestData& d = c.data;
    const int a = InvAlternativeOnView(d), n = InvYearsInUse(d);
    const auto chart =
        invSingleChart(c, c.detail.SeriesMax[a], "Investition %1: Annuitätenmethode",
                       "     " + c.currency, invLabelYear(n / 2), d.InvestSum[a], false);
    if (!chart)
        return;
    const double top = chart->range.top;
    const int t = invLabelYear(n / 2);
    invYearLabel(c.sheet, t, QStringLiteral("  Restschuld"), t + 0.5,
                 chart->balance[t + 1] + top / 2);
    invColour(c.sheet, kInvAqua);
    c.sheet.Line(0, d.InvAnnuity[a], n + 0.5, d.InvAnnuity[a]);
    chartlines::LabelInRange(c.sheet, QStringLiteral("Annuität"), n / 4.0,
                             d.InvAnnuity[a] + top / 2);
}

void DrawInternalRateChart(const InvChartContext& c)
{
    const InvestData& d = c.data;
    const int a = InvAlternativeOnView(d), n = InvYearsInUse(d);
    double largest = c.detail.SeriesMax[a];
    for (int t = 1; t <= n; ++t)
        largest = std::max({largest, double(d.InvSurplus[a][t]), c.detail.DetailBalance[a][t]});
    const auto chart =
        invSingleChart(c, largest, "Investition %1: Interner Zinsfuß", "  " + c.currency,
                       invLabelYear(3 * n / 4), d.InvestSum[a], false);
    if (!chart)
        return;
    const int t = invLabelYear(n / 4);
    invYearLabel(c.sheet, t, QStringLiteral("  Restschuld"), t + 0.5,
                 chart->balance[t + 1] + chart->range.top / 2);
}

void DrawPaybackChart(const InvChartContext& c)
{
    const InvestData& d = c.data;
    const InvDetailData& x = c.detail;
    const int a = InvAlternativeOnView(d), n = InvYearsInUse(d);
    const auto upper = invRange(x.CumSurplusMax, x.NetCumSurplusMin);
    const auto lower = invRange(x.CumPresentValueMax, x.NetCumPresentValueMin);
    if (!upper || !lower)
        return invRefuse(c);
    const double p = d.PurchaseOutlay[a];
    InvSeries cum{}, pv{};
    cum[0] = pv[0] = p;
    for (int t = 1; t <= n; ++t) {
        cum[t] = p + d.CumSurplus[a][t];
        pv[t] = p + d.CumPresentValue[a][t];
    }
    const int t = invLabelYear(n / 2);
    invYearFrame(c, InvHalf::Top, *upper, 2 * upper->tickStep(),
                 invNumbered("Nr. %1: Amortisationszeit (statisch)", a), "  " + c.currency);
    invColour(c.sheet, kInvFuchsia);
    invCurve(c.sheet, n, cum);
    invYearLabel(c.sheet, t, QStringLiteral(" Kumul. Überschüsse"), t, cum[t]);

    invYearFrame(c, InvHalf::Bottom, *lower, 2 * lower->tickStep(),
                 invNumbered("Nr. %1: Amortisationszeit (dynamisch)", a), " " + c.currency);
    invColour(c.sheet, kInvRed);
    invCurve(c.sheet, n, pv);
    invYearLabel(c.sheet, t, QStringLiteral(" Kumul. Barwerte"), t, pv[t]);
}

// --- comparisons -----------------------------------------------------------------

namespace {

// The balance range of all alternatives in use; the step lines' start
// values count too, so that no line starts above the chart.
std::optional<InvRange> invComparisonRange(const InvChartContext& c,
                                           const std::function<double(int)>& start)
{
    const int alts = InvAlternativesInUse(c.data);
    double largest = invMaxOver(c.detail.BalanceMax, alts, 0);
    double smallest = invMinOver(c.detail.SeriesMin, alts, 0);
    for (int i = 1; i <= alts; ++i) {
        largest = std::max(largest, start(i));
        smallest = std::min(smallest, start(i));
    }
    return invRange(largest, smallest);
}

// A step line per alternative from its start over its balances, labelled
// at years n/4, n/2 and 3n/4. Over a short term two of these years are the
// same one; a label that would lie on an earlier one (equal balances)
// stands over it.
void invComparisonSteps(const InvChartContext& c, const InvRange& r, const char* label,
                        const std::function<double(int)>& start, bool absolute)
{
    const int n = InvYearsInUse(c.data);
    QList<QRect> placed;
    for (int i = 1; i <= InvAlternativesInUse(c.data); ++i) {
        const InvSeries b = invSeries(start(i), c.detail.DetailBalance[i], absolute);
        invColour(c.sheet, kInvAltColours[i]);
        invStepLine(c.sheet, n, b);
        const int t = invQuarterYear(n, i);
        const QString text = invNumbered(label, i);
        double y = b[t + 1] + r.top / 2;
        QRect box(c.sheet.XToPixel(t + 0.5), c.sheet.YToPixel(y), c.sheet.Canvas().TextWidth(text),
                  c.sheet.Canvas().TextHeight(text));
        for (qsizetype pass = 0; pass < placed.size(); ++pass)
            for (const QRect& other : placed)
                if (box.intersects(other))
                    box.moveBottom(other.top() - 2);
        // No room left above the labels placed: the label goes below them
        // rather than onto one held at the top of the area.
        const int areaTop = c.sheet.YToPixel(c.sheet.y_max) + 1;
        if (box.top() < areaTop) {
            box.moveTop(areaTop);
            for (qsizetype pass = 0; pass < placed.size(); ++pass)
                for (const QRect& other : placed)
                    if (box.intersects(other))
                        box.moveTop(other.bottom() + 2);
        }
        if (t >= 1)
            placed.append(box);
        y = c.sheet.PixelToY(box.top());
        invYearLabel(c.sheet, t, text, t + 0.5, y);
    }
}

}  // namespace

void DrawCapitalValueBalanceComparisonChart(const InvChartContext& c)
{
    const auto start = [&d = c.data](int i) {
        return std::abs(d.PurchaseOutlay[i] - d.CapitalValue[i]);
    };
    const auto r = invComparisonRange(c, start);
    if (!r)
        return invRefuse(c);
    invYearFrame(c, InvHalf::Whole, *r, r->tickStep(),
                 QStringLiteral("KAPITALWERTMETHODE: Restschuldentwicklung"),
                 r->top > 0 ? " Restschuld " + c.currency : QString());
    invComparisonSteps(c, *r, " Nr. %1", start, true);
}

void DrawFinalValueComparisonChart(const InvChartContext& c)
{
    const auto start = [&d = c.data](int i) { return double(d.PurchaseOutlay[i]); };
    // The range of every alternative in use, not of the first alone.
    const auto r = invComparisonRange(c, start);
    if (!r)
        return invRefuse(c);
    invYearFrame(
        c, InvHalf::Whole, *r, r->tickStep(), QStringLiteral("Vergleich der ENDWERTE"),
        (r->top > 0 ? QStringLiteral(" Restschuld/Guthaben ") : QStringLiteral(" Restschuld ")) +
            c.currency);
    invComparisonSteps(c, *r, " Nr. %1", start, false);
}

void DrawAnnuityMethodComparisonChart(const InvChartContext& c)
{
    const InvestData& d = c.data;
    const InvDetailData& x = c.detail;
    const int n = InvYearsInUse(d), alts = InvAlternativesInUse(d);
    const auto start = [&d](int i) { return double(d.InvestSum[i]); };
    const auto r = invComparisonRange(c, start);
    // The annuities' half holds every annuity drawn, a negative one too.
    chartlines::RangeOverLines annuities;
    annuities.Take(x.AnnuityMax);
    for (int i = 1; i <= alts; ++i)
        annuities.Take(d.InvAnnuity[i]);
    const chartlines::ChartRange lower = annuities.Range(12);
    if (!r || r->top == r->bottom || !lower.ok())
        return invRefuse(c);
    invYearFrame(c, InvHalf::Top, *r, r->tickStep(), QStringLiteral("Annuitätenmethode"),
                 r->top > 0 ? " Restschuld " + c.currency : QString());
    invComparisonSteps(c, *r, " Rest Nr. %1", start, false);
    invFrame(c.sheet, InvHalf::Bottom, n + 1, lower.lo, lower.hi, 1, lower.step,
             QStringLiteral("Annuitätenmethode"), " Annuität " + c.currency);
    for (int i = 1; i <= alts; ++i) {
        invColour(c.sheet, kInvAltColours[i]);
        c.sheet.Line(0, d.InvAnnuity[i], n + 0.5, d.InvAnnuity[i]);
        chartlines::LabelInRange(c.sheet, invNumbered("Annuität Nr.%1", i), i * n / 4.0,
                                 d.InvAnnuity[i] + lower.step / 2);
    }
}

void DrawPaybackComparisonChart(const InvChartContext& c)
{
    const InvestData& d = c.data;
    const InvDetailData& x = c.detail;
    const int n = InvYearsInUse(d), alts = InvAlternativesInUse(d);
    const auto upper =
        invRange(invMaxOver(x.PaybackStaticMax, alts, 0), invMinOver(x.PaybackStaticMin, alts, 0));
    const auto lower = invRange(invMaxOver(x.PaybackDynamicMax, alts, 0),
                                invMinOver(x.PaybackDynamicMin, alts, 0));
    if (!upper || !lower)
        return invRefuse(c);
    const int years[] = {0, invQuarterYear(n, 1), invQuarterYear(n, 3), n};
    invYearFrame(c, InvHalf::Top, *upper, 2 * upper->tickStep(),
                 upper->top > 0 ? QStringLiteral("Amortisationszeit")
                                : QStringLiteral("Amortisatzionszeit"),
                 upper->top > 0 ? " " + c.currency : QString());
    for (int i = 1; i <= alts; ++i) {
        InvSeries cum = invSeries(d.PurchaseOutlay[i], d.CumSurplus[i]);
        for (int t = 1; t <= n; ++t)
            cum[t] += d.PurchaseOutlay[i];
        invColour(c.sheet, kInvAltColours[i]);
        invCurve(c.sheet, n, cum);
        const int t = years[i];
        invYearLabel(c.sheet, t, invNumbered(" Nr. %1: Kumul. Überschüsse", i), t, cum[t]);
    }
    invYearFrame(c, InvHalf::Bottom, *lower, lower->tickStep(), QString(),
                 lower->top > 0 ? "  " + c.currency : QString());
    for (int i = 1; i <= alts; ++i) {
        InvSeries pv = invSeries(d.PurchaseOutlay[i], d.CumPresentValue[i]);
        for (int t = 1; t <= n; ++t)
            pv[t] += d.PurchaseOutlay[i];
        invColour(c.sheet, kInvAltColours[i]);
        invCurve(c.sheet, n, pv);
        const int t = years[i];
        invYearLabel(c.sheet, t, invNumbered(" Nr. %1: Kumul. Barwerte", i), t, pv[t]);
    }
}

void DrawCapitalValueFunctionChart(const InvChartContext& c)
{
    const InvestData& d = c.data;
    const InvDetailData& x = c.detail;
    const int alts = InvAlternativesInUse(d);
    const double rate = invMaxOver(d.InternalRate, alts, alts >= 1 ? d.InternalRate[1] : 0);
    double largest = alts >= 1 ? d.SurplusTotal[1] : 0;
    for (int i = 1; i <= alts; ++i)
        largest = std::max(largest, d.SurplusTotal[i]);
    const auto r = invRange(largest, invMinOver(x.CapitalValueMin, alts, 0));
    // Without an internal rate the x range would be empty.
    if (!r || rate <= 0)
        return invRefuse(c);
    invFrame(c.sheet, InvHalf::Whole, rate + rate / 3, 12 * r->bottom, 12 * r->top, 1,
             r->tickStep(), QStringLiteral("Kapitalwertfunktion"),
             (r->top > 0 ? QStringLiteral(" Kapitalwert ") : QStringLiteral("  ")) + c.currency,
             QStringLiteral(" Zinssatz"));
    const int labelAt[] = {0, 1, 4, 7};
    for (int i = 1; i <= alts; ++i) {
        invColour(c.sheet, kInvAltColours[i]);
        double px = 0, py = d.SurplusTotal[i];
        for (int k = 1; k <= InvMaxYears; ++k) {
            const double qx = x.IrrTableRate[i][k], qy = x.IrrTableCapitalValue[i][k];
            // The table of rates runs on past the chart's range.
            chartlines::LineInRange(c.sheet, px, py, qx, qy);
            px = qx;
            py = qy;
        }
        const int k = labelAt[i];
        chartlines::LabelInRange(c.sheet, invNumbered("  Inv. %1", i), x.IrrTableRate[i][k],
                                 x.IrrTableCapitalValue[i][k]);
    }
}

void DrawInvestChart(int method, int item, const InvChartContext& c)
{
    using Draw = void (*)(const InvChartContext&);
    static const Draw charts[5][2] = {
        {DrawCapitalValueMethodChart, DrawCapitalValueBalanceComparisonChart},
        {DrawFinalValueChart, DrawFinalValueComparisonChart},
        {DrawAnnuityMethodChart, DrawAnnuityMethodComparisonChart},
        {DrawPaybackChart, DrawPaybackComparisonChart},
        {DrawInternalRateChart, DrawCapitalValueFunctionChart},
    };
    if (method < 0 || method > 4 || item < 0 || item > 1)
        return;
    charts[method][item](c);
}
