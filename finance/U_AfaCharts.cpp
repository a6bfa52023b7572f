#include "finance/U_AfaCharts.h"

#include "rtl/Format.h"

#include "rtl/Rounding.h"
#include "shared/ChartLines.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Palette indices of the series.
constexpr int kAfaRed = 2;
constexpr int kAfaSilver = 3;
constexpr int kAfaFuchsia = 4;
constexpr int kAfaAqua = 12;

enum class AfaHalf { Top, Bottom };

void afaChartBlack(TBlatt& sheet)
{
    sheet.Canvas().Pen.Color = Qt::black;
    sheet.Canvas().Font.Color = Qt::black;
}

bool afaChartRefuse(const AfaChartContext& c)
{
    if (c.noChartPossible)
        c.noChartPossible();
    return false;
}

// Long lives get fewer y ticks.
int afaTickDivisor(int life)
{
    return life < 20 ? 1 : life < 40 ? 2 : 5;
}

// The years under the area, each below its tick on the axis: bars of a
// loss reach below the axis, where the tick labels would stand on them.
void afaYearsBelow(TBlatt& sheet, int n)
{
    ui::TCanvas& canvas = sheet.Canvas();
    const int axis = sheet.YToPixel(sheet.AxisY);
    const int bottom = sheet.YToPixel(sheet.y_min);
    for (int k = 1; k <= n; ++k) {
        const int x = sheet.XToPixel(k);
        canvas.MoveTo(x, axis - 2);
        canvas.LineTo(x, axis + 2);
        const QString year = QString::number(k);
        canvas.TextOut(x - canvas.TextWidth(year) / 2, bottom + 2, year);
    }
}

// Range of the half, axes (which clear it first), ticks and captions. The
// y caption makes room for a tick label at the very top.
void afaChartFrame(const AfaChartContext& c, AfaHalf half, int n, double yMin, double yMax,
                   double unit, const QString& title, const QString& xTitle, double tickStep = 0)
{
    TBlatt& sheet = c.sheet;
    afaChartBlack(sheet);
    if (half == AfaHalf::Top)
        sheet.SetScaleTop(0, n + 1, yMin, yMax);
    else
        sheet.SetScaleBottom(0, n + 1, yMin, yMax);
    sheet.DrawAxes();
    const double yStep =
        tickStep > 0 ? tickStep : double(rtl::Round(unit / afaTickDivisor(c.state.AfaLife)));
    if (yMin < 0) {
        sheet.DrawTicks(0, yStep);
        afaYearsBelow(sheet, n);
    } else {
        sheet.DrawTicks(1, yStep);
    }
    sheet.TitleAndYCaption(title, c.currency);
    sheet.XAxisTitle(xTitle);
}

// "gemischt" at half the height of the last mixed bar (right of it, not
// over its hatching), and under the axis where it would run into the x
// caption over the axis's end.
void afaMixedLabel(TBlatt& sheet, int n, double lastMixed)
{
    ui::TCanvas& c = sheet.Canvas();
    const QString text = QStringLiteral("gemischt");
    const int h = c.TextHeight(text);
    const int axis = sheet.YToPixel(sheet.AxisY);
    const int captionTop = axis - 16;  // where XAxisTitle writes
    const int captionLeft = sheet.XToPixel(sheet.x_max) - 40;
    const int left = sheet.XToPixel(n + 0.4) + 6;  // clear of the hatching
    int top = sheet.YToPixel(lastMixed / 2);
    if (top < captionTop + h && top + h > captionTop && left + c.TextWidth(text) > captionLeft)
        top = axis + 3;
    c.Font.Color = TBlatt::ColorOf(kAfaRed);
    c.TextOut(left, top, text);
}

// Upper half: the yearly amounts (index k - 1 = year k) as bars; lower
// half: the book value from K through the given values at the end of each
// year (index k - 1).
void afaSingleMethodChart(const AfaChartContext& c, const QString& upperTitle, double upperV,
                          const std::vector<double>& amounts, const QString& lowerTitle,
                          const std::vector<double>& bookValues)
{
    TBlatt& sheet = c.sheet;
    const int n = int(amounts.size());
    const double upperUnit = AfaChartUnit(upperV);
    if (n == 0 || upperUnit == 0) {
        afaChartRefuse(c);
        return;
    }
    afaChartFrame(c, AfaHalf::Top, n, 0, 12 * upperUnit, upperUnit, upperTitle,
                  QStringLiteral(" Jahre"));
    for (int k = 1; k <= n; ++k)
        sheet.Bar(TBlatt::ColorOf(kAfaFuchsia), ui::bsBDiagonal, k - 0.25, 0, amounts[k - 1], 0.5);
    afaChartBlack(sheet);

    const double cost = c.state.AfaCost;
    const double lowerUnit = AfaChartUnit(cost);
    if (lowerUnit == 0) {
        afaChartRefuse(c);
        return;
    }
    afaChartFrame(c, AfaHalf::Bottom, n, 0, 12 * lowerUnit, lowerUnit, lowerTitle,
                  QStringLiteral("Jahre"));
    sheet.Canvas().Pen.Color = TBlatt::ColorOf(kAfaAqua);
    double previous = cost;
    for (int k = 1; k <= n; ++k) {
        sheet.Line(k - 1, previous, k, bookValues[k - 1]);
        previous = bookValues[k - 1];
    }
    afaChartBlack(sheet);
}

// The book values left after each year's amount.
std::vector<double> afaBookValuesAfter(double cost, const std::vector<double>& amounts)
{
    std::vector<double> book;
    for (double amount : amounts) {
        cost -= amount;
        book.push_back(cost);
    }
    return book;
}

// The three tax-law methods of the comparison and effect charts.
struct AfaThreeMethods {
    std::vector<double> linear, degressive, mixed;
};

// Yearly amounts of the comparison data, or their tax reductions, as the
// comparison tables show them.
AfaThreeMethods afaComparisonFigures(const AfaState& s, bool reductions)
{
    AfaState work = s;
    ComputeMixedAmounts(work);
    AfaThreeMethods m;
    const int n = std::clamp<int>(s.CmpLife, 0, AfaMaxLife);
    std::vector<double>* series[3] = {&m.linear, &m.degressive, &m.mixed};
    for (int method = 0; method < 3; ++method)
        for (int k = 1; k <= n; ++k)
            series[method]->push_back(reductions ? ComparisonReductionShown(work, method, k)
                                                 : ComparisonAmountShown(work, method, k));
    return m;
}

// The largest bar of the three methods (0 without bars).
double afaLargest(const AfaThreeMethods& m)
{
    double v = 0;
    for (const std::vector<double>* series : {&m.linear, &m.degressive, &m.mixed})
        for (double x : *series)
            v = std::max(v, x);
    return v;
}

// One half of the comparison charts: three bars a year (degressive,
// mixed, linear) and the three names.
struct AfaComparisonHalf {
    QString title;
    double v = 0;
    const AfaThreeMethods* values = nullptr;
    double degressiveLabelY = 0;  // in year 1
    int mixedLabelYear = 1;
    double mixedLabelX = 1.25;
    double mixedLabelY = 0;
};

// A series name at (x, y), its top-left corner. Where it would lie on bars
// of the comparison (three a year, 0.25 wide from k - 0.25), it goes just
// above the highest of the bars under it, kept on the sheet; where it would
// then meet a name written before (placed), it goes right of that name.
// Where a chart stands the bars of year k: each method's left edge at k
// plus its offset, all of one width.
struct AfaBarLayout {
    double linear, degressive, mixed, width;
};
constexpr AfaBarLayout kAfaComparisonBars{0.25, -0.25, 0, 0.25};
constexpr AfaBarLayout kAfaEffectBars{-0.2, 0, 0.2, 0.2};

void afaLabelOffBars(TBlatt& sheet, int colour, const QString& text, double x, double y,
                     const AfaThreeMethods& m, QList<QRect>& placed,
                     const AfaBarLayout& layout = kAfaComparisonBars)
{
    ui::TCanvas& c = sheet.Canvas();
    // A name keeps a few pixels from every bar: touching, it reads as part
    // of the hatching.
    constexpr int gap = 3;
    const int h = c.TextHeight(text);
    const int w = c.TextWidth(text);
    int left = sheet.XToPixel(x);
    int top = sheet.YToPixel(y);
    const auto offBars = [&] {
        int barsTop = top;
        bool onBar = false;
        for (size_t i = 0; i < m.linear.size(); ++i) {
            const double k = double(i + 1);
            const std::pair<double, double> bars[3] = {{k + layout.degressive, m.degressive[i]},
                                                       {k + layout.mixed, m.mixed[i]},
                                                       {k + layout.linear, m.linear[i]}};
            for (const auto& [barLeft, value] : bars) {
                if (sheet.XToPixel(barLeft + layout.width) + gap <= left ||
                    sheet.XToPixel(barLeft) - gap >= left + w)
                    continue;
                const int barTop = sheet.YToPixel(std::max(0.0, value));
                const int barBottom = sheet.YToPixel(std::min(0.0, value));
                onBar = onBar || (top < barBottom + gap && top + h + gap > barTop);
                barsTop = std::min(barsTop, barTop);
            }
        }
        if (onBar)
            top = std::max(barsTop - h - gap, sheet.YToPixel(sheet.y_max) + 1);
    };
    offBars();
    for (const QRect& other : placed)
        if (QRect(left, top, w, h).adjusted(-gap, -gap, gap, gap).intersects(other)) {
            left = other.right() + 2 * gap;
            top = sheet.YToPixel(y);
            offBars();
        }
    placed.append(QRect(left, top, w, h));
    c.Font.Color = TBlatt::ColorOf(colour);
    c.TextOut(left, top, text);
}

bool afaComparisonHalf(const AfaChartContext& c, AfaHalf half, const AfaComparisonHalf& h,
                       double linearLabelY)
{
    TBlatt& sheet = c.sheet;
    const AfaThreeMethods& m = *h.values;
    const int n = int(m.linear.size());
    const double u = AfaChartUnit(h.v);
    if (n == 0 || u == 0)
        return afaChartRefuse(c);
    afaChartFrame(c, half, n, 0, 12 * u, u, h.title, QStringLiteral(" Jahre"));
    const int life = c.state.AfaLife;
    for (int k = 1; k <= n; ++k) {
        sheet.Bar(TBlatt::ColorOf(kAfaFuchsia), ui::bsBDiagonal, k - 0.25, 0, m.degressive[k - 1],
                  0.25);
        sheet.Bar(TBlatt::ColorOf(kAfaRed), ui::bsBDiagonal, k, 0, m.mixed[k - 1], 0.25);
        sheet.Bar(TBlatt::ColorOf(kAfaSilver), ui::bsBDiagonal, k + 0.25, 0, m.linear[k - 1], 0.25);
    }
    // The names after all bars, clear of them and of each other.
    QList<QRect> placed;
    afaLabelOffBars(sheet, kAfaFuchsia, QStringLiteral("degressiv"), 0.75, h.degressiveLabelY + u,
                    m, placed);
    if (h.mixedLabelYear >= 1 && h.mixedLabelYear <= n)
        afaLabelOffBars(sheet, kAfaRed, QStringLiteral("gemischt"), h.mixedLabelX, h.mixedLabelY, m,
                        placed);
    if (life - 1 >= 1 && life - 1 <= n)
        afaLabelOffBars(sheet, kAfaSilver, QStringLiteral("linear"), life - 1, linearLabelY + u, m,
                        placed);
    afaChartBlack(sheet);
    return true;
}

// The upper half both comparison charts share.
bool afaComparisonAmountsHalf(const AfaChartContext& c, const AfaThreeMethods& m,
                              const QString& title)
{
    const AfaState& s = c.state;
    if (m.linear.empty())
        return afaChartRefuse(c);
    AfaComparisonHalf h;
    h.title = title;
    // The scale covers every bar (the degressive rest of the last year
    // may pass the first year's amount).
    h.v = std::max(s.CmpCost * s.CmpRate / 100, afaLargest(m));
    h.values = &m;
    h.degressiveLabelY = m.degressive[0];
    h.mixedLabelY = m.mixed[0];
    return afaComparisonHalf(c, AfaHalf::Top, h, s.CmpCost / int(m.linear.size()));
}

}  // namespace

double AfaChartUnit(double v)
{
    if (!(v > 0) || !std::isfinite(v))
        return 0;
    if (v <= 100)
        return double(rtl::Round(v / 10)) * 10;
    const int divisions = TensDown(v, 100);
    return double(rtl::Round(v)) * PowerN(divisions - 1, 10);
}

int AfaChartRoutine(int item, int gridColumns)
{
    switch (item) {
    case AfaItemLinear:
    case AfaItemDegressive:
    case AfaItemMixed:
    case AfaItemOutput:
    case AfaItemDigital:
        return item;
    case AfaItemComparison:
        return gridColumns > 8 ? AfaChartTaxComparison : AfaChartComparison;
    case AfaItemEffect:
        return AfaChartEffect;
    default:
        return -1;
    }
}

void DrawAfaChart(int routine, const AfaChartContext& c)
{
    using Draw = void (*)(const AfaChartContext&);
    static const Draw routines[] = {
        DrawLinearDepreciationChart,        DrawDegressiveDepreciationChart,
        DrawMixedDepreciationChart,         DrawOutputDepreciationChart,
        DrawDigitalDepreciationChart,       DrawDepreciationComparisonChart,
        DrawDepreciationTaxComparisonChart, DrawDepreciationEffectChart,
    };
    if (routine >= 0 && routine < int(std::size(routines)))
        routines[routine](c);
}

// The bars and the book values of a single-method chart are the plan's
// booked figures, as its table shows them.
void afaPlanChart(const AfaChartContext& c, int item, const QString& upperTitle, double upperV,
                  const QString& lowerTitle)
{
    const AfaBooking plan = AfaBookedPlan(c.state, item);
    // The scale covers every bar: the last year may take a larger rest.
    for (double a : plan.amounts)
        upperV = std::max(upperV, a);
    afaSingleMethodChart(c, upperTitle, upperV, plan.amounts, lowerTitle, plan.bookValues);
}

void DrawLinearDepreciationChart(const AfaChartContext& c)
{
    const AfaState& s = c.state;
    const int n = std::max<int>(s.AfaLife, 0);
    const double a = n > 0 ? s.AfaCost / n : 0;
    afaPlanChart(c, AfaItemLinear, QStringLiteral("Lineare Abschreibungsbeträge"), 1.5 * a,
                 QStringLiteral("Restwertentwicklung bei linearer Abschreibung"));
}

void DrawDegressiveDepreciationChart(const AfaChartContext& c)
{
    const AfaState& s = c.state;
    afaPlanChart(c, AfaItemDegressive, QStringLiteral("Degressive Abschreibungsbeträge"),
                 s.AfaCost * s.AfaRate / 100,
                 QStringLiteral("Restwertentwicklung bei degressiver Abschreibung"));
}

void DrawMixedDepreciationChart(const AfaChartContext& c)
{
    const AfaState& s = c.state;
    afaPlanChart(c, AfaItemMixed,
                 QStringLiteral("Abschreibungsbeträge bei gemischter Abschreibung"),
                 s.AfaCost * s.AfaRate / 100,
                 QStringLiteral("Restwertentwicklung bei gemischter Abschreibung"));
}

void DrawOutputDepreciationChart(const AfaChartContext& c)
{
    const AfaState& s = c.state;
    afaPlanChart(c, AfaItemOutput, QStringLiteral("Abschreibung nach Leistungseinheiten"),
                 s.AfaOutputMax,
                 QStringLiteral("Restwertentwicklung: Abschreibung nach Leistungseinheiten"));
}

void DrawDigitalDepreciationChart(const AfaChartContext& c)
{
    const AfaState& s = c.state;
    const int n = std::max<int>(s.AfaLife, 0);
    const double d = n > 0 ? s.AfaCost / (n / 2.0 * (n + 1)) : 0;
    afaPlanChart(c, AfaItemDigital,
                 QStringLiteral("Abschreibungsbeträge bei digitaler Abschreibung"), n * d,
                 QStringLiteral("Restwertentwicklung bei digitaler Abschreibung"));
}

void DrawDepreciationComparisonChart(const AfaChartContext& c)
{
    const AfaState& s = c.state;
    const AfaThreeMethods amounts = afaComparisonFigures(s, false);
    if (!afaComparisonAmountsHalf(
            c, amounts,
            QStringLiteral("Abschreibungsbeträge bei verschiedenen Abschreibungsverfahren")))
        return;
    AfaThreeMethods book{afaBookValuesAfter(s.CmpCost, amounts.linear),
                         afaBookValuesAfter(s.CmpCost, amounts.degressive),
                         afaBookValuesAfter(s.CmpCost, amounts.mixed)};
    const int n = int(book.linear.size());
    const double u = AfaChartUnit(s.CmpCost);
    const int mixedYear = s.AfaLife / 2;
    AfaComparisonHalf h;
    h.title = QStringLiteral("Restwertentwicklung bei verschiedenen Abschreibungsverfahren");
    h.v = s.CmpCost;
    h.values = &book;
    h.degressiveLabelY = book.linear[0];
    h.mixedLabelYear = mixedYear;
    h.mixedLabelX = mixedYear - 0.25;
    h.mixedLabelY = mixedYear >= 1 && mixedYear <= n ? book.linear[mixedYear - 1] + u : 0;
    afaComparisonHalf(c, AfaHalf::Bottom, h, s.CmpLife > 0 ? s.CmpCost / s.CmpLife : 0);
}

void DrawDepreciationTaxComparisonChart(const AfaChartContext& c)
{
    const AfaState& s = c.state;
    const AfaThreeMethods amounts = afaComparisonFigures(s, false);
    if (!afaComparisonAmountsHalf(c, amounts,
                                  QStringLiteral("Verschiedene Abschreibungsverfahren")))
        return;
    const double t = s.AfaTaxRate;
    const AfaThreeMethods tax = afaComparisonFigures(s, true);
    const double v = s.CmpCost * s.CmpRate / 100;
    AfaComparisonHalf h;
    h.title = QStringLiteral("Steuerminderung bei verschiedenen Abschreibungsverfahren");
    h.v = std::max(t > 0 ? v * t / 100 : v, afaLargest(tax));
    h.values = &tax;
    h.degressiveLabelY = tax.degressive[0];
    h.mixedLabelY = tax.mixed[0];
    afaComparisonHalf(c, AfaHalf::Bottom, h, tax.linear[0]);
}

void DrawDepreciationEffectChart(const AfaChartContext& c)
{
    AfaState work = c.state;
    ComputeEffectBase(work);
    ComputeMixedAmounts(work);
    const int n = std::clamp<int>(work.CmpLife, 0, AfaMaxLife);
    if (n == 0) {
        afaChartRefuse(c);
        return;
    }
    const double R = work.EffRevenue, S = work.EffOtherExpense, t = work.AfaTaxRate;
    // Results before tax of year k (index k - 1) by method: linear, degressive, mixed.
    std::vector<double> before[3];
    for (int m = 0; m < 3; ++m)
        for (int k = 1; k <= n; ++k)
            before[m].push_back(R - EffectAmount(work, m, k) - S);
    auto afterTax = [t](double g) { return g > 0 ? g - g * t / 100 : g; };
    std::vector<double> after[3];
    for (int m = 0; m < 3; ++m)
        for (double g : before[m])
            after[m].push_back(afterTax(g));

    struct Half {
        AfaHalf half;
        QString title;
        const std::vector<double>* values;
    };
    const Half halves[2] = {
        {AfaHalf::Top,
         QStringLiteral("Verlust/Gewinn vor Steuern bei verschiedenen Abschreibungsverfahren"),
         before},
        {AfaHalf::Bottom,
         QStringLiteral(
             "              Verlust/Gewinn nach Steuern bei verschiedenen Abschreibungsverfahren"),
         after},
    };
    TBlatt& sheet = c.sheet;
    const int life = work.AfaLife;
    for (const Half& h : halves) {
        // The range holds every bar of the half, from a tick below the
        // largest loss to one above the largest profit.
        chartlines::RangeOverLines over;
        for (int m = 0; m < 3; ++m)
            for (double g : h.values[m])
                over.Take(g);
        const chartlines::ChartRange range = over.Range(10);
        if (!range.ok()) {
            afaChartRefuse(c);
            return;
        }
        const double step = range.step;
        // Above the highest bar: room for a name and the title's row.
        double largest = 0;
        for (int m = 0; m < 3; ++m)
            for (double g : h.values[m])
                largest = std::max(largest, g);
        const int room = 2 * sheet.Canvas().TextHeight(QStringLiteral("degressiv")) + 6;
        double upper = range.hi;
        for (int i = 0; i < 20; ++i) {
            if (h.half == AfaHalf::Top)
                sheet.SetScaleTop(0, n + 1, range.lo, upper);
            else
                sheet.SetScaleBottom(0, n + 1, range.lo, upper);
            if (sheet.YToPixel(largest) - sheet.YToPixel(upper) >= room)
                break;
            upper += step;
        }
        AfaThreeMethods bars{h.values[0], h.values[1], h.values[2]};
        const std::vector<double>& linear = bars.linear;
        const std::vector<double>& degressive = bars.degressive;
        const std::vector<double>& mixed = bars.mixed;
        afaChartFrame(c, h.half, n, range.lo, upper, step, h.title, QStringLiteral(" Jahre"), step);
        // The methods' colours are those of the comparison charts: degressive
        // fuchsia, mixed red, linear silver.
        for (int k = 1; k <= n; ++k) {
            sheet.Bar(TBlatt::ColorOf(kAfaSilver), ui::bsBDiagonal, k - 0.2, 0, linear[k - 1], 0.2);
            sheet.Bar(TBlatt::ColorOf(kAfaFuchsia), ui::bsBDiagonal, k, 0, degressive[k - 1], 0.2);
            sheet.Bar(TBlatt::ColorOf(kAfaRed), ui::bsBDiagonal, k + 0.2, 0, mixed[k - 1], 0.2);
        }
        // The names after all bars, each clear of them and of the other:
        // profit situation "linear" in year 1 and "degressiv" in the middle
        // year, loss situation the other way round. A life of one year
        // names both in year 1, the middle one right of the other.
        const int middle = std::max(1, life / 2);
        const double middleX = life / 2 >= 1 ? middle - 0.25 : middle + 0.25;
        const bool linearFirst = !work.EffLossCase;
        const int linearYear = linearFirst ? 1 : middle;
        const int degressiveYear = linearFirst ? middle : 1;
        QList<QRect> placed;
        const auto name = [&](int colour, const char* text, int year,
                              const std::vector<double>& values, double x) {
            if (year < 1 || year > n)
                return;
            // At its bar's top (the axis for a loss): lifted over the bars there.
            afaLabelOffBars(sheet, colour, QString::fromLatin1(text), x,
                            std::max(0.0, values[year - 1]), bars, placed, kAfaEffectBars);
        };
        name(kAfaSilver, "linear", linearYear, linear, linearFirst ? 0.75 : middleX);
        name(kAfaFuchsia, "degressiv", degressiveYear, degressive, linearFirst ? middleX : 0.75);
        afaMixedLabel(sheet, n, mixed[n - 1]);
        afaChartBlack(sheet);
    }
}
