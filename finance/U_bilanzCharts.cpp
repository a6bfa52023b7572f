#include "finance/U_bilanzCharts.h"

#include "finance/allg_fkt.h"
#include "rtl/Rounding.h"
#include "shared/ChartLines.h"
#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/diagramme.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Palette indices.
constexpr int kBilBlue = 0;
constexpr int kBilGreen = 1;
constexpr int kBilRed = 2;
constexpr int kBilFuchsia = 4;
constexpr int kBilPurple = 7;
constexpr int kBilLime = 10;
constexpr int kBilGray = 11;

QColor bilColour(int i)
{
    return TBlatt::ColorOf(i);
}

void bilBlack(TBlatt& sheet)
{
    sheet.Canvas().Pen.Color = Qt::black;
    sheet.Canvas().Font.Color = Qt::black;
}

void bilRefuse(const BilanzChartContext& c)
{
    if (c.noChartPossible)
        c.noChartPossible();
}

// One value per company 1 … n.
std::vector<double> bilValues(const BalanceAnalysisState& s, const BilanzRow& row)
{
    return std::vector<double>(row.begin(), row.begin() + std::clamp<int>(s.BilanzCount, 0, 5));
}
std::vector<double> bilSlotValues(const BalanceAnalysisState& s, int slot)
{
    return bilValues(s, s.BilanzSlots[slot]);
}

double bilMax(std::initializer_list<std::vector<double>> rows, double start)
{
    double m = start;
    for (const auto& r : rows)
        for (double v : r)
            m = std::max(m, v);
    return m;
}
double bilMin(std::initializer_list<std::vector<double>> rows, double start)
{
    double m = start;
    for (const auto& r : rows)
        for (double v : r)
            m = std::min(m, v);
    return m;
}

// The company whose step carries a series' label: Round(n / 2).
int bilMiddle(int n)
{
    return int(rtl::Round(n / 2.0));
}

// Company j covers j - 0.5 … j + 0.5 at its value; neighbours are joined at j + 0.5.
void bilStepLine(TBlatt& sheet, const std::vector<double>& values)
{
    const int n = int(values.size());
    for (int j = 1; j <= n; ++j) {
        const double v = values[j - 1];
        sheet.Line(j - 0.5, v, j + 0.5, v);
        if (j < n)
            sheet.Line(j + 0.5, v, j + 0.5, values[j]);
    }
}

// The pixel boxes the step lines take (a pixel either side of each step
// and of each join).
QList<QRect> bilStepBoxes(const TBlatt& sheet,
                          std::initializer_list<const std::vector<double>*> lines)
{
    QList<QRect> boxes;
    for (const std::vector<double>* values : lines) {
        const int n = int(values->size());
        for (int j = 1; j <= n; ++j) {
            const int y = sheet.YToPixel((*values)[j - 1]);
            const int right = sheet.XToPixel(j + 0.5);
            boxes << QRect(QPoint(sheet.XToPixel(j - 0.5), y - 1), QPoint(right, y + 1));
            if (j < n)
                boxes << QRect(QPoint(right - 1, std::min(y, sheet.YToPixel((*values)[j]))),
                               QPoint(right + 1, std::max(y, sheet.YToPixel((*values)[j]))));
        }
    }
    return boxes;
}

// A step line's label: just over or under its step at company `middle`
// (at x, or at the step's start), then at the other companies' steps, then
// a row further each way; the first place whose box meets no line (the
// other series' lines kept a few pixels further off, so that the name
// reads as its own line's) and no box placed before, inside the plotting
// area; over its step at `middle` where none is free. The box is added to
// placed.
void bilStepLabel(TBlatt& sheet, const QString& text, double x, int middle,
                  const std::vector<double>& own, const QList<QRect>& others, QList<QRect>& placed)
{
    ui::TCanvas& canvas = sheet.Canvas();
    const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    const int n = int(own.size());
    const int areaTop = sheet.YToPixel(sheet.y_max) + 1;
    const int areaBottom = std::max(areaTop, sheet.YToPixel(sheet.y_min) - h - 1);
    const QList<QRect> ownLine = bilStepBoxes(sheet, {&own});
    QList<int> companies = {middle};
    for (int j = 1; j <= n; ++j)
        if (j != middle)
            companies << j;
    QList<QRect> candidates;
    for (int row = 0; row < 6; ++row)
        for (const int j : companies) {
            const int line = sheet.YToPixel(own[j - 1]);
            for (const int top : {line - h - 3 - row * (h + 3), line + 3 + row * (h + 3)})
                for (const double left : {j == middle ? x : j - 0.45, j - 0.45})
                    candidates << QRect(sheet.XToPixel(left), std::clamp(top, areaTop, areaBottom),
                                        w, h);
        }
    QRect chosen = candidates.first();
    for (const QRect& box : candidates) {
        const QRect kept = box.adjusted(0, -4, 0, 4);
        const bool free = std::none_of(ownLine.begin(), ownLine.end(),
                                       [&box](const QRect& r) { return box.intersects(r); }) &&
                          std::none_of(others.begin(), others.end(),
                                       [&kept](const QRect& r) { return kept.intersects(r); }) &&
                          std::none_of(placed.begin(), placed.end(),
                                       [&box](const QRect& r) { return box.intersects(r); });
        if (free) {
            chosen = box;
            break;
        }
    }
    placed << chosen;
    sheet.LabelOut(chosen.left(), chosen.top(), text);
}

// Frame of the amount charts: range, axes, ticks, currency, bold title, x caption.
void bilAmountFrame(const BilanzChartContext& c, double yMin, double u, const QString& title,
                    bool currency = true)
{
    TBlatt& sheet = c.sheet;
    const int n = c.state.BilanzCount;
    bilBlack(sheet);
    // A loss lies above the bottom edge, over ticks below 0.
    sheet.SetScale(0, n + 1, yMin < 0 ? chartlines::RoomBelow(yMin, u) : yMin, 12 * u);
    sheet.DrawAxes();
    sheet.DrawTicks(1, u);
    if (currency)
        sheet.TextAt(c.currency, 0.1, 12 * u);
    sheet.BoldTextAt(title, n / 2.0, 12 * u);
    // Under the year numbers, clear of a loss's line.
    sheet.XAxisTitle(QStringLiteral("Jahre/Betriebe"));
}

// The unit of an amount chart whose largest value m must lie under 12
// units: the unit rule's, or where that is too small a whole 1, 2 or 5 of
// a power of ten, so that the tick labels name round amounts.
double bilUnitHolding(double m)
{
    const double u = BilanzChartUnit(m);
    if (!(m > 10) || m / 10 <= u)
        return u;
    const double power = std::pow(10.0, std::floor(std::log10(m / 10)));
    for (const double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= m / 10)
            return f * power;
    return m / 10;
}

struct BilPart {
    std::vector<double> values;
    int colour;
    int style;
    const char* label;
};

struct BilName {
    QString text;
    int colour;
    int top;  // pixel row of the name's top
};

// Names of thin parts would stand over each other: going up the bar, each
// name stays at least a line above the one below it, the lowest one above
// the x axis; where that pushes the top names over the chart's top, they go
// down again from there.
void bilNamesApart(TBlatt& sheet, std::vector<BilName>& names)
{
    if (names.empty())
        return;
    const int h = sheet.Canvas().TextHeight(QStringLiteral("Ag"));
    names.front().top = std::min(names.front().top, sheet.YToPixel(0) - h);
    for (size_t i = 1; i < names.size(); ++i)
        names[i].top = std::min(names[i].top, names[i - 1].top - h);
    names.back().top = std::max(names.back().top, sheet.YToPixel(sheet.y_max));
    for (size_t i = names.size() - 1; i > 0; --i)
        names[i - 1].top = std::max(names[i - 1].top, names[i].top + h);
}

// Stacked 3D bars of width 0.5; parts of 0 are left out. The last company
// names each part in its colour beside the middle of the part.
void bilStackedBars(TBlatt& sheet, const std::vector<BilPart>& parts, int n)
{
    std::vector<BilName> names;
    for (int j = 1; j <= n; ++j) {
        double base = 0;
        for (const BilPart& p : parts) {
            const double v = p.values[j - 1];
            if (v == 0)
                continue;
            sheet.Bar3D(bilColour(p.colour), p.style, j, base, base + v, 0.5);
            if (j == n)
                names.push_back(
                    {QString::fromUtf8(p.label), p.colour, sheet.YToPixel(base + v / 2)});
            base += v;
        }
    }
    bilNamesApart(sheet, names);
    for (const BilName& name : names) {
        sheet.Canvas().Font.Color = bilColour(name.colour);
        sheet.TextAt(name.text, n + 0.55, sheet.PixelToY(name.top));
    }
    bilBlack(sheet);
}

// The sheet's whole-number nice step (a multiple of 10, at least 10) for
// any span: a gearing in the billions has a step beyond a 32-bit int,
// which turned negative there and turned the half upside down.
double bilLeverageStep(double span)
{
    if (std::abs(span) < 1e8)
        return TBlatt::NiceStepInt(span);
    return std::max(10.0, 10 * std::floor(TBlatt::NiceStep(span) / 10));
}

}  // namespace

double BilanzChartUnit(double v, bool oneDecimal)
{
    if (!(v > 0) || !std::isfinite(v))
        return 0;
    if (v <= 10)
        return v / 10;
    const int divisions = TensDown(v, 10);
    const double rounded = oneDecimal ? double(rtl::Round(10 * v)) / 10 : double(rtl::Round(v));
    return rounded * PowerN(divisions - 1, 10);
}

void DrawCurrentAssetsChart(const BilanzChartContext& c)
{
    const BalanceAnalysisState& s = c.state;
    const int n = s.BilanzCount;
    const std::vector<double> stock = bilSlotValues(s, SlotVorraete);
    const std::vector<double> claims = bilSlotValues(s, SlotForderungen);
    const std::vector<double> cash = bilSlotValues(s, SlotLiquideMittel);
    double m = 0;
    for (int j = 0; j < n; ++j)
        m = std::max(m, stock[j] + claims[j] + cash[j]);
    const double u = BilanzChartUnit(m, true);
    if (n == 0 || u == 0) {
        bilRefuse(c);
        return;
    }
    bilAmountFrame(c, 0, u, QStringLiteral("Umlaufvermögen"));
    bilStackedBars(c.sheet,
                   {{stock, kBilRed, 7, "Vorräte"},
                    {claims, kBilBlue, 5, "Forderungen"},
                    {cash, kBilGreen, 4, "Liqu.Mittel"}},
                   n);
}

void DrawExpenseStructureChart(const BilanzChartContext& c)
{
    const BalanceAnalysisState& s = c.state;
    const int n = s.BilanzCount;
    const double m = bilMax({bilSlotValues(s, SlotSummeAufwand)}, 0);
    const double u = bilUnitHolding(m);
    const std::vector<BilPart> parts = {
        {bilSlotValues(s, SlotMaterialaufwand), kBilRed, 7, "  Material"},
        {bilSlotValues(s, SlotPersonalaufwand), kBilBlue, 5, "  Personal"},
        {bilSlotValues(s, SlotAbschreibungen), kBilGreen, 4, "  Abschreib."},
        {bilSlotValues(s, SlotSonstigerAufwand), kBilGray, 6, "  Sonst.Aufw."},
        {bilSlotValues(s, SlotZinsaufwand), kBilLime, 2, "  Zinsen"},
        {bilSlotValues(s, SlotAusserbetrAufwand), kBilPurple, 3, "  a.o.Aufw."}};
    // Expenses entered as sums only leave every item 0: there is no
    // structure to draw, just empty axes.
    const bool anyItem = std::any_of(parts.begin(), parts.end(), [](const BilPart& p) {
        return std::any_of(p.values.begin(), p.values.end(), [](double v) { return v != 0; });
    });
    if (n == 0 || m == 0 || u == 0 || !anyItem) {
        bilRefuse(c);
        return;
    }
    bilAmountFrame(c, 0, u, QStringLiteral("Aufwandsstruktur"));
    bilStackedBars(c.sheet, parts, n);
}

void DrawEquityReturnChart(const BilanzChartContext& c)
{
    TBlatt& sheet = c.sheet;
    const BalanceAnalysisState& s = c.state;
    const int n = s.BilanzCount;
    const std::vector<double> returns = bilValues(s, s.Eigenkapitalrentabilitaet);
    if (returns.empty())
        return;
    const double hi = *std::max_element(returns.begin(), returns.end());
    const double lo = bilMin({returns}, 0);
    bilBlack(sheet);
    if (hi == 0) {
        sheet.SetScaleBottom(-1, 1, -1, 1);
        sheet.ClearArea();
        return;
    }
    // At least 1, so that the range reaches above the values also when
    // every company made a loss.
    const double u = std::max<double>(1, double(rtl::Round(hi / 10)));
    // A large loss below the axis ticks at the leading-digit step of the range.
    const double tick = -rtl::Round(lo) <= 10 * u ? u : TBlatt::LeadingDigitStep(12 * u - lo);
    // Every return on the chart: a loss above the bottom edge, and the
    // largest return under the top where 12 units do not reach it.
    const double bottom = lo < 0 ? chartlines::RoomBelow(lo, tick) : 0;
    const double top = std::max(12 * u, chartlines::RoomAbove(hi, u));
    sheet.SetScaleBottom(0, n + 1, bottom, top);
    sheet.DrawAxes();
    sheet.DrawTicks(1, tick);
    sheet.XAxisTitle(QStringLiteral("Jahre/Betriebe"));
    sheet.YAxisTitle(QStringLiteral("Eigenkapitalrentabilität in %"));
    sheet.Canvas().Pen.Color = bilColour(kBilBlue);
    bilStepLine(sheet, returns);
    if (bilMiddle(n) >= 1) {
        sheet.Canvas().Font.Color = bilColour(kBilBlue);
        sheet.TextAt(QStringLiteral("Eigenkapitalrentabilität"), n / 2.0, u);
    }
    bilBlack(sheet);
}

void DrawLeverageChart(const BilanzChartContext& c)
{
    TBlatt& sheet = c.sheet;
    const BalanceAnalysisState& s = c.state;
    const int n = s.BilanzCount;
    const std::vector<double> gearing = bilValues(s, s.Verschuldungsgrad);
    const double hi = bilMax({gearing}, gearing.empty() ? 0 : gearing[0]);
    const double lo = bilMin({gearing}, 0);
    if (gearing.empty() || (hi == 0 && lo == 0)) {
        bilRefuse(c);
        return;
    }
    const double step = bilLeverageStep(hi - lo > 0 ? hi - lo : hi);
    bilBlack(sheet);
    sheet.SetScaleTop(0, n + 1, lo - step / 10, hi + step / 10);
    sheet.DrawAxes();
    sheet.DrawTicks(1, step / 10);
    sheet.Title(QStringLiteral("Leverage-Effekt"));
    sheet.YAxisTitle(QStringLiteral("Verschuldungsgrad"));
    sheet.XAxisTitle(QStringLiteral("Jahre/Betriebe"));
    sheet.Canvas().Pen.Color = bilColour(kBilBlue);
    bilStepLine(sheet, gearing);
    if (bilMiddle(n) >= 1) {
        sheet.Canvas().Font.Color = bilColour(kBilBlue);
        // The step is at least 10, far above gearings of a few units: the
        // label then stands at the middle company's line, on the chart.
        const double y =
            step <= hi ? step : gearing[std::min<size_t>(bilMiddle(n), gearing.size()) - 1];
        chartlines::LabelInRange(sheet, QStringLiteral("Verschuldungsgrad"), n / 2.0, y);
    }
    bilBlack(sheet);
}

void DrawSalesProfitChart(const BilanzChartContext& c)
{
    TBlatt& sheet = c.sheet;
    const BalanceAnalysisState& s = c.state;
    const int n = s.BilanzCount;
    const std::vector<double> sales = bilSlotValues(s, SlotUmsatzerloese);
    const std::vector<double> profit = bilSlotValues(s, SlotUeberschuss);
    const std::vector<double> returnOnSales = bilValues(s, s.Umsatzrentabilitaet);
    const std::vector<double> roi = bilValues(s, s.Roi);
    const double top = bilMax({sales, bilValues(s, s.Kapitalumschlag), roi, returnOnSales}, 0);
    const double low = bilMin({profit, returnOnSales, roi}, 0);
    double u = BilanzChartUnit(top);
    const double largestSales = bilMax({sales}, 0);
    if (top > 10 && largestSales / 10 > u)
        u = bilUnitHolding(largestSales);
    if (n == 0 || top == 0 || 12 * u == low) {
        bilRefuse(c);
        return;
    }
    bilAmountFrame(c, low, u, QStringLiteral("Umsatz und Gewinn"));
    const int middle = bilMiddle(n);
    sheet.Canvas().Pen.Color = bilColour(kBilBlue);
    bilStepLine(sheet, sales);
    sheet.Canvas().Pen.Color = bilColour(kBilRed);
    bilStepLine(sheet, profit);
    if (middle >= 1) {
        // Each name by its own line, clear of the other line and name, of
        // the x axis with its tick labels and of the title's row.
        const int h = sheet.Canvas().TextHeight(QStringLiteral("Gewinn"));
        const chartlines::TickBand band = chartlines::XTickBand(sheet, h);
        const QRect axis(QPoint(0, band.bandTop + h), QPoint(sheet.width(), band.bandBottom + h));
        QList<QRect> placed = {QRect(0, sheet.YToPixel(12 * u), sheet.width(), h), axis};
        sheet.Canvas().Font.Color = bilColour(kBilBlue);
        bilStepLabel(sheet, QStringLiteral("Umsatz"), n / 2.0, middle, sales,
                     bilStepBoxes(sheet, {&profit}), placed);
        sheet.Canvas().Font.Color = bilColour(kBilRed);
        bilStepLabel(sheet, QStringLiteral("Gewinn"), n / 2.0, middle, profit,
                     bilStepBoxes(sheet, {&sales}), placed);
    }
    bilBlack(sheet);
}

void DrawRoiChart(const BilanzChartContext& c)
{
    TBlatt& sheet = c.sheet;
    const BalanceAnalysisState& s = c.state;
    const int n = s.BilanzCount;
    const std::vector<double> returnOnSales = bilValues(s, s.Umsatzrentabilitaet);
    const std::vector<double> roi = bilValues(s, s.Roi);
    const std::vector<double> turnover = bilValues(s, s.Kapitalumschlag);
    // The range over every bar and step, a loss's below 0 included, in
    // steps of a 1, 2 or 5; two steps above it hold the title and the two
    // captions, clear of the bars.
    chartlines::RangeOverLines lines;
    for (const auto* values : {&returnOnSales, &roi, &turnover})
        for (double v : *values)
            lines.Take(v);
    const chartlines::ChartRange range = lines.Range(10);
    if (n == 0 || !range.ok()) {
        bilRefuse(c);
        return;
    }
    const double step = range.step;
    bilBlack(sheet);
    sheet.SetScale(0, n + 1, range.lo, range.hi + 2 * step);
    sheet.DrawAxes();
    sheet.DrawTicks(1, step);
    sheet.XAxisTitle(QStringLiteral("Jahre/Betriebe"));
    sheet.TitleAndYCaption(QStringLiteral("Return on Investment"),
                           QStringLiteral(" ROI, U-rentab.(%)"));
    // The second caption a line under the first, which stands at the top.
    const int h = sheet.Canvas().TextHeight(QStringLiteral("Ag"));
    sheet.LabelOut(sheet.XToPixel(sheet.AxisX) + 5, sheet.YToPixel(sheet.y_max) + 1,
                   QStringLiteral(" Kap.umschl."));
    struct BarName {
        QString text;
        int colour;
        int top;
    };
    std::vector<BarName> names;
    for (int j = 1; j <= n; ++j) {
        const double r = returnOnSales[j - 1], k = turnover[j - 1];
        if (r != 0)
            sheet.Bar(bilColour(kBilBlue), 7, j - 0.25, 0, r, 0.25);
        if (k > 0)
            sheet.Bar(bilColour(kBilRed), 5, j, 0, k, 0.25);
        if (j == n) {
            names.push_back(
                {QStringLiteral("Ums.Rentab."), kBilBlue, sheet.YToPixel(r / 2) - h / 2});
            names.push_back(
                {QStringLiteral("Kapitalumschl."), kBilRed, sheet.YToPixel(k / 2) - h / 2});
        }
    }
    // Two bars of about the same height: the names one above the other.
    if (names.size() == 2 && std::abs(names[0].top - names[1].top) < h) {
        BarName& upper = names[0].top <= names[1].top ? names[0] : names[1];
        const BarName& lower = &upper == &names[0] ? names[1] : names[0];
        upper.top = lower.top - h;
    }
    for (const BarName& name : names) {
        sheet.Canvas().Font.Color = bilColour(name.colour);
        sheet.TextAt(name.text, n + 0.55, sheet.PixelToY(name.top));
    }
    sheet.Canvas().Pen.Color = bilColour(kBilGreen);
    bilStepLine(sheet, roi);
    if (const int middle = bilMiddle(n); middle >= 1) {
        sheet.Canvas().Font.Color = bilColour(kBilGreen);
        // Just over the company's step.
        chartlines::LabelInRange(sheet, QStringLiteral("ROI"), n / 2.0,
                                 sheet.PixelToY(sheet.YToPixel(roi[middle - 1]) - h - 1));
    }
    bilBlack(sheet);
}

void DrawIsoRoiCurve(const BilanzChartContext& c)
{
    TBlatt& sheet = c.sheet;
    const std::vector<double> roi = bilValues(c.state, c.state.Roi);
    if (roi.empty() || std::find(roi.begin(), roi.end(), 0.0) != roi.end()) {
        if (c.message)
            c.message(QStringLiteral("Keine ROI-Grafik möglich!"));
        return;
    }
    double hi = 0.1, lo = 0;
    for (double r : roi) {
        hi = std::max(hi, r / 5);
        lo = std::min(lo, r / 5);
    }
    bilBlack(sheet);
    double range = 0;
    if (lo == 0) {
        range = double(TBlatt::RoundUpLeading(1.1 * hi));
        sheet.SetScale(-0.1 * hi, 1.1 * hi, -1, 105);
        sheet.DrawAxes();
        sheet.DrawTicks(range / 10, 10);
        sheet.XAxisTitle(QStringLiteral("Kapitalumschlagshäufigkeit"));
        sheet.YAxisTitle(QStringLiteral("Umsatzrentabilität in %"));
    } else {
        range = double(TBlatt::RoundUpLeading(1.1 * (hi - lo)));
        sheet.SetScale(-range, range, -1, 105);
        sheet.DrawAxes();
        sheet.DrawTicks(range / 10, 10);
        // Each caption by its own axis, as in the chart without a loss.
        sheet.TextAt(QStringLiteral("Umsatzrentabilität in %"), range / 20, 95);
        chartlines::LabelInRange(sheet, QStringLiteral("Kapitalumschlagshäufigkeit"), 0.7 * range,
                                 10);
    }
    sheet.Title(QStringLiteral("ISO-ROI-Kurve"));
    const int colours[5] = {kBilBlue, kBilRed, kBilGreen, kBilGray, kBilFuchsia};
    const double step = range / 1000;
    for (int j = 1; j <= int(roi.size()); ++j) {
        const double r = roi[j - 1];
        sheet.Canvas().Pen.Color = bilColour(colours[j - 1]);
        const double from = r > 0 ? r / 100 : -0.9 * range;
        const double to = r > 0 ? 0.9 * range : 0;
        // Up to the top tick (100): above it stands the title.
        for (double x = from; x + step <= to + step / 2 && step > 0; x += step) {
            const double y1 = r / x, y2 = r / (x + step);
            if (std::fabs(y1) <= 100 && std::fabs(y2) <= 100)
                sheet.Line(x, y1, x + step, y2);
        }
    }
    bilBlack(sheet);
}

void RegisterAnalysisCharts(const BalanceAnalysisState& state, QString (*currency)(), int moduleNo)
{
    using Draw = void (*)(const BilanzChartContext&);
    auto analysisChart = [&state, currency](std::initializer_list<Draw> routines) {
        return [&state, currency, routines = std::vector<Draw>(routines)](TBlatt& sheet) {
            const BilanzChartContext c{sheet, state, currency(), [] { NoChartPossible(); },
                                       [](const QString& text) { ui::ShowMessage(text); }};
            for (Draw draw : routines)
                draw(c);
        };
    };
    using G = ChartRegistry::ChartGroup;
    const std::initializer_list<Draw> guvItems[6] = {{DrawCurrentAssetsChart},
                                                     {DrawExpenseStructureChart},
                                                     {DrawEquityReturnChart, DrawLeverageChart},
                                                     {DrawSalesProfitChart},
                                                     {DrawRoiChart},
                                                     {DrawIsoRoiCurve}};
    for (int item = 0; item < 6; ++item)
        ChartRegistry::RegisterGroupChart(G::Guv, item, analysisChart(guvItems[item]), moduleNo);
    ChartRegistry::RegisterGroupChart(G::Bilanz, 0, analysisChart({DrawCurrentAssetsChart}),
                                      moduleNo);
    ChartRegistry::RegisterGroupChart(
        G::Bilanz, 1, analysisChart({DrawEquityReturnChart, DrawLeverageChart}), moduleNo);
}

void ShowAnalysisChartWindow(quint16 moduleNo, bool guvPresent, const QString& title)
{
    if (!FormDiagramm)
        return;
    using G = ChartRegistry::ChartGroup;
    FormDiagramm->RadioGroupGuv->SetItemIndex(-1);
    FormDiagramm->RadioGroupBilanz->SetItemIndex(-1);
    (guvPresent ? FormDiagramm->RadioGroupBilanz : FormDiagramm->RadioGroupGuv)->Hide();
    FormDiagramm->ShowChart(
        {.module = moduleNo, .title = title, .group = guvPresent ? G::Guv : G::Bilanz});
    FormDiagramm->PanelBlatt->SetCaption(QStringLiteral("Bitte Grafik auswählen! "));
}
