#include "finance/U_BetriebCharts.h"

#include "shared/ChartLines.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// Palette indices of the series.
constexpr int kBetriebRed = 2;
constexpr int kBetriebFuchsia = 4;
constexpr int kBetriebBackDiagonal = 5;

void betriebChartBlack(TBlatt& sheet)
{
    sheet.Canvas().Pen.Color = Qt::black;
    sheet.Canvas().Font.Color = Qt::black;
}

void betriebRefuse(const BetriebChartContext& c)
{
    if (c.noChartPossible)
        c.noChartPossible();
}

// Extremes that are not finite give no scale (its loops would never end).
bool betriebScalable(std::initializer_list<double> extremes)
{
    return std::all_of(extremes.begin(), extremes.end(), [](double v) { return std::isfinite(v); });
}

// A bar of the returns chart: centre x and value; 0.2 wide, with the 3D
// face of Bar3D above and right of it.
struct BetriebBar {
    double x;
    double value;
};
constexpr int kBetriebBarDepth = 10;  // pixels, as Bar3D draws it

// A bar's label at (x, value + unit / 2), its top-left corner. Where it
// would lie on a bar it shares columns with, it goes above those bars (a
// value of 0 or more) or below them (a loss), kept on the sheet.
void betriebLabelOffBars(TBlatt& sheet, const QString& text, double x, double value, double unit,
                         const std::vector<BetriebBar>& bars)
{
    const int h = sheet.Canvas().TextHeight(text);
    const int left = sheet.XToPixel(x);
    const int right = left + sheet.Canvas().TextWidth(text);
    int top = sheet.YToPixel(value + unit / 2);
    int barsTop = INT_MAX, barsBottom = INT_MIN;
    for (const BetriebBar& b : bars) {
        const int bl = sheet.XToPixel(b.x - 0.1);
        const int br = sheet.XToPixel(b.x + 0.1) + kBetriebBarDepth;
        if (br <= left || bl >= right)
            continue;
        const int a = sheet.YToPixel(0), v = sheet.YToPixel(b.value);
        barsTop = std::min(barsTop, std::min(a, v) - kBetriebBarDepth);
        barsBottom = std::max(barsBottom, std::max(a, v));
    }
    if (barsTop <= barsBottom && top < barsBottom && top + h > barsTop)
        top = value >= 0 ? barsTop - h - 1 : barsBottom + 2;
    // Off the band of the x axis's tick labels, on the side away from the bars.
    const chartlines::TickBand band = chartlines::XTickBand(sheet, h);
    if (band.holds(top))
        top = value >= 0 ? band.bandTop : band.bandBottom;
    top = std::clamp(top, sheet.YToPixel(sheet.y_max) + 1, sheet.YToPixel(sheet.y_min) - h);
    sheet.TextAt(text, x, sheet.PixelToY(top));
}

enum class BetriebHalf { Top, Bottom };

// One half of the productivity chart: a bar per period from 0 to its
// value; empty when every value is 0.
void betriebBarHalf(const BetriebChartContext& c, BetriebHalf half, const BetriebReals& values,
                    double max, double min, int colour, const QString& title, const QString& yTitle)
{
    TBlatt& sheet = c.sheet;
    const int n = c.state.BetriebPeriodCount;
    if (max == 0 && min == 0) {
        if (half == BetriebHalf::Top)
            sheet.SetScaleTop(-1, 1, -1, 1);
        else
            sheet.SetScaleBottom(-10, 10, -5, 5);
        sheet.ClearArea();
        return;
    }
    const double unit = BetriebBarUnit(max, min);
    const double lower = min < 0 ? min : 0;
    betriebChartBlack(sheet);
    if (half == BetriebHalf::Top)
        sheet.SetScaleTop(0, n + 1, lower, 12 * unit);
    else
        sheet.SetScaleBottom(0, n + 1, lower, 12 * unit);
    sheet.DrawAxes();
    sheet.DrawTicks(1, unit);
    sheet.YAxisTitle(yTitle);
    sheet.Title(title);
    sheet.XAxisTitle(QStringLiteral("Jahre/Betriebe"));
    for (int k = 1; k <= n; ++k)
        sheet.Bar3D(TBlatt::ColorOf(colour), kBetriebBackDiagonal, k, 0, values[k - 1], 0.5);
    betriebChartBlack(sheet);
}

}  // namespace

void DrawProductivityChart(const BetriebChartContext& c)
{
    const BetriebState& s = c.state;
    const bool productivity = s.MaxProduktivitaet != 0 || s.MinProduktivitaet != 0;
    const bool efficiency = s.MaxWirtschaftlichkeit != 0 || s.MinWirtschaftlichkeit != 0;
    if (s.BetriebPeriodCount < 1 || (!productivity && !efficiency) ||
        !betriebScalable({s.MaxProduktivitaet, s.MinProduktivitaet, s.MaxWirtschaftlichkeit,
                          s.MinWirtschaftlichkeit})) {
        betriebRefuse(c);
        return;
    }
    betriebBarHalf(c, BetriebHalf::Top, s.Produktivitaet, s.MaxProduktivitaet, s.MinProduktivitaet,
                   kBetriebFuchsia, QStringLiteral("Produktivität"), QStringLiteral("  P"));
    betriebBarHalf(c, BetriebHalf::Bottom, s.Wirtschaftlichkeit, s.MaxWirtschaftlichkeit,
                   s.MinWirtschaftlichkeit, kBetriebRed, QStringLiteral("Wirtschaftlichkeit"),
                   QStringLiteral("  W"));
}

void DrawReturnsChart(const BetriebChartContext& c)
{
    const BetriebState& s = c.state;
    const int n = s.BetriebPeriodCount;
    const double top = std::max(s.MaxEigenkapitalrent, s.MaxUmsatzrent);
    const double low = std::min(s.MinEigenkapitalrent, s.MinUmsatzrent);
    const double lowest = low < 0 ? low : 0;
    if (n < 1 || (top == 0 && lowest == 0) || !betriebScalable({top, low})) {
        betriebRefuse(c);
        return;
    }
    const double unit = BetriebBarUnit(top, lowest);
    const double step = std::max(std::abs(BetriebReturnsLower(lowest)), unit);
    TBlatt& sheet = c.sheet;
    // The range runs from a tick below the lowest loss (a labelled one below
    // 0) to a tick above the highest bar with room for its depth, so that
    // no bar reaches into the title.
    const double lower = lowest < 0 ? chartlines::RoomBelow(lowest, step) : 0;
    double upper = std::max(chartlines::RoomAbove(top, step), step);
    // The title stands in the top row of the area.
    const int titleRoom = 2 * sheet.Canvas().TextHeight(QStringLiteral("Eigenkapital")) + 2;
    for (int i = 0; i < 100; ++i) {
        sheet.SetScale(0, n + 1, lower, upper);
        if (sheet.YToPixel(top) - sheet.YToPixel(upper) > kBetriebBarDepth + titleRoom)
            break;
        upper += step;
    }
    betriebChartBlack(sheet);
    sheet.DrawAxes();
    sheet.DrawTicks(1, step);
    sheet.YAxisTitle(QStringLiteral("  %"));
    sheet.Title(QStringLiteral("Eigenkapital- und Umsatzrentabilität"));
    sheet.XAxisTitle(QStringLiteral("   Jahre/Betriebe"));
    const QColor equity = TBlatt::ColorOf(kBetriebFuchsia);
    const QColor sales = TBlatt::ColorOf(kBetriebRed);
    // The two bars stand either side of the period's tick, so that its
    // number under the axis stays readable beside a loss's bars.
    constexpr double equityAt = -0.25, salesAt = 0.2;
    for (int k = 1; k <= n; ++k) {
        sheet.Bar3D(equity, kBetriebBackDiagonal, k + equityAt, 0,
                    s.Eigenkapitalrentabilitaet[k - 1], 0.2);
        sheet.Bar3D(sales, kBetriebBackDiagonal, k + salesAt, 0, s.Umsatzrentabilitaet[k - 1], 0.2);
    }
    // The labels after every bar, so that a higher neighbour bar cannot hatch over them.
    const std::vector<BetriebBar> first = {{1 + equityAt, s.Eigenkapitalrentabilitaet[0]},
                                           {1 + salesAt, s.Umsatzrentabilitaet[0]}};
    const std::vector<BetriebBar> last = {{n + salesAt, s.Umsatzrentabilitaet[n - 1]}};
    sheet.Canvas().Font.Color = equity;
    betriebLabelOffBars(sheet, QStringLiteral("Eigenkapitalrentab."), 1 + equityAt,
                        s.Eigenkapitalrentabilitaet[0], step, first);
    sheet.Canvas().Font.Color = sales;
    betriebLabelOffBars(sheet, QStringLiteral(" Umsatzrentab."), n + salesAt,
                        s.Umsatzrentabilitaet[n - 1], step, last);
    betriebChartBlack(sheet);
}

void DrawRoiSensitivityChart(const BetriebChartContext& c)
{
    const BetriebState& s = c.state;
    const int k = s.SensitivityPeriod;
    // The range of the period drawn: the chart window steps the period
    // without a new table.
    const RoiExtremes extremes = BetriebRoiExtremes(s, k);
    if ((extremes.max == 0 && extremes.min == 0) ||
        !betriebScalable({extremes.max, extremes.min})) {
        betriebRefuse(c);
        return;
    }
    const RoiChartRange range = BetriebRoiChartRange(extremes);
    TBlatt& sheet = c.sheet;
    betriebChartBlack(sheet);
    const double tickStep = std::max(std::abs(range.lower), range.upper);
    // Without a positive ROI the x axis would run along the top edge, its
    // labels under the title: one tick step above it keeps them apart.
    sheet.SetScale(75, 130, 12 * range.lower, range.upper > 0 ? 12 * range.upper : tickStep);
    sheet.DrawAxes();
    sheet.DrawTicks(5, tickStep);
    sheet.Title(RoiSensitivityCaption(k));
    sheet.YAxisTitle(QStringLiteral("ROI (%)"));
    sheet.XAxisTitle(QStringLiteral("Variation in %"));

    struct Curve {
        double RoiVariation::*roi;
        QColor colour;
        int labelAt;
        const char* label;
    };
    const Curve curves[] = {
        {&RoiVariation::turnoverRoi, TBlatt::ColorOf(kBetriebFuchsia), 80, "Umsatzvariation"},
        {&RoiVariation::expenseRoi, TBlatt::ColorOf(kBetriebRed), 90, "Aufwandsvariation"},
        {&RoiVariation::capitalRoi, Qt::black, 110, "Kapitalvariation"},
    };
    for (const Curve& curve : curves) {
        sheet.Canvas().Pen.Color = curve.colour;
        double previous = BetriebRoiVariation(s, k, 75).*curve.roi;
        for (int v = 80; v <= 125; v += 5) {
            const double roi = BetriebRoiVariation(s, k, v).*curve.roi;
            // A ROI of exactly 0 ends no segment; the next one starts from it.
            if (roi != 0)
                sheet.Line(v - 5, previous, v, roi);
            previous = roi;
        }
        sheet.Canvas().Font.Color = curve.colour;
        // Curves near 0 would put their labels on the tick labels.
        chartlines::LabelInRange(sheet, QString::fromLatin1(curve.label), curve.labelAt,
                                 BetriebRoiVariation(s, k, curve.labelAt).*curve.roi);
    }
    betriebChartBlack(sheet);
}
