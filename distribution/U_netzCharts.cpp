/*
 * Draws the Vernaxis charts on a TBlatt sheet in world coordinates. One bar chart mirrors every
 * element's passive intensity to the left and active intensity to the right; another shows how one
 * chosen element is acted on by, and acts on, each other element. A scatter plots each element's
 * intensities as a percentage of the largest ones. The bar charts share one frame, with the names
 * between two inner axes at x = -10 and 10. The scatter labels go through netzPlaceLabel, which
 * shifts each one clear of the earlier ones, so drawing order decides which labels move.
 */
#include "distribution/U_netzCharts.h"

#include "distribution/netzsort.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"

#include <QList>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace {

int netzChartCount(const NetzState& s)
{
    return std::clamp(s.working.count, 0, NetzMaxElements);
}

// Draws the two strokes from the tip (x1, y1) back to (x2, y2) and (x3, y3) at pen width 2, then
// restores the previous width.
void netzArrowHead(TBlatt& sheet, double x1, double y1, double x2, double y2, double x3, double y3)
{
    ui::TCanvas& c = sheet.Canvas();
    const int width = c.Pen.Width;
    c.Pen.Width = 2;
    sheet.Line(x1, y1, x2, y2);
    sheet.Line(x1, y1, x3, y3);
    c.Pen.Width = width;
}

// Both axes with their arrow heads and the element names.
void netzBarFrame(TBlatt& sheet, const NetzState& s)
{
    sheet.ClearArea();
    ui::TCanvas& c = sheet.Canvas();
    c.Pen.Color = Qt::black;
    // With x from -45 to 45 and y from -1 to 14, element i sits at y = 13 - i, so element 1 is at
    // 12 and element 12 at 1.
    sheet.SetScale(-45, 45, -1, 14);
    sheet.Line(-40, 0, -10, 0);
    netzArrowHead(sheet, -40, 0, -39, 0.1, -39, -0.1);
    sheet.Line(-10, 0, -10, 13);
    sheet.Line(10, 0, 40, 0);
    netzArrowHead(sheet, 40, 0, 39, 0.1, 39, -0.1);
    sheet.Line(10, 0, 10, 13);
    for (int i = 1; i <= netzChartCount(s); ++i)
        sheet.TextAt(s.working.names[i - 1], -9, 13 - i);
}

void netzPassiveBar(TBlatt& sheet, double from, double y)
{
    ui::TCanvas& c = sheet.Canvas();
    c.Brush.Color = Qt::red;
    c.Brush.Style = ui::bsDiagCross;
    // The bar is half a unit tall below y and runs from from to the left inner axis at -10.
    sheet.Rect(from, y - 0.5, -10, y);
}

void netzActiveBar(TBlatt& sheet, double to, double y)
{
    ui::TCanvas& c = sheet.Canvas();
    c.Brush.Color = Qt::green;
    c.Brush.Style = ui::bsCross;
    sheet.Rect(10, y - 0.5, to, y);
}

// Restores a plain white fill so that later shapes are not hatched.
void netzBrushBack(TBlatt& sheet)
{
    ui::TCanvas& c = sheet.Canvas();
    c.Brush.Color = Qt::white;
    c.Brush.Style = ui::bsSolid;
}

}  // namespace

void DrawIntensityBars(TBlatt& sheet, const NetzState& s)
{
    netzBarFrame(sheet, s);
    // Tick labels give the distance from the inner axis: x = -40 and 40 read 30, and x = -10 and
    // 10 read 0.
    for (int x : {-40, -30, -20, -10, 10, 20, 30, 40}) {
        sheet.Line(x, 0, x, -0.2);
        sheet.TextAt(QString::number(std::abs(x) - 10), x - 0.3, -0.3);
    }
    sheet.TextAt(QStringLiteral("PASSIVINTENSITÄT"), -40, -1);
    sheet.TextRightIn(QStringLiteral("AKTIVINTENSITÄT"), 25, -1, 15);
    const NetzIntensities& in = s.intensity;
    for (int i = 1; i <= netzChartCount(s); ++i) {
        const double y = 13 - i;
        const double pi = in.PI[i - 1];
        const double ai = in.AI[i - 1];
        // A PI of 12 draws the bar from -22 to -10; the head points at the inner axis. An active
        // bar of AI 12 ends at 22 with its head pointing outward.
        netzPassiveBar(sheet, -(pi + 10), y);
        if (pi != 0)
            netzArrowHead(sheet, -10, y - 0.25, -11, y - 0.5, -11, y);
        netzActiveBar(sheet, ai + 10, y);
        if (ai != 0)
            netzArrowHead(sheet, ai + 10, y - 0.25, ai + 9, y - 0.5, ai + 9, y);
    }
    netzBrushBack(sheet);
}

void DrawElementImpacts(TBlatt& sheet, const NetzState& s, int element)
{
    const int n = netzChartCount(s);
    // With no elements, the chosen element becomes 1, and the loop draws no bars.
    element = std::clamp(element, 1, std::max(n, 1));
    netzBarFrame(sheet, s);
    sheet.TextAt(QStringLiteral("INTENSITÄT DER EINWIRKUNG"), -40, -0.2);
    sheet.TextAt(QStringLiteral("(PASSIV)"), -30, -0.8);
    sheet.TextAt(QStringLiteral("INTENSITÄT DER AUSWIRKUNG"), 15, -0.2);
    sheet.TextAt(QStringLiteral("(AKTIV)"), 25, -0.8);
    sheet.Title(s.working.names[element - 1]);
    sheet.TextAt(QStringLiteral("erfährt Einwirkungen von ..."), -40, 13);
    sheet.TextAt(QStringLiteral("hat Auswirkungen auf ..."), 20, 13);
    // The sign is only drawn for non-zero links, so "-" is never shown for 0.
    const auto sign = [](int v) { return v > 0 ? QStringLiteral("+") : QStringLiteral("-"); };
    for (int i = 1; i <= n; ++i) {
        if (i == element)
            continue;
        const double y = 13 - i;
        // a is how element i acts on the chosen element (its passive side), and b is how the
        // chosen element acts on i (its active side).
        const int a = s.working.matrix[i - 1][element - 1];
        const int b = s.working.matrix[element - 1][i - 1];
        // Each unit of link strength is 10 world units: a = -3 puts the bar's outer end at -40,
        // with "-" shown just left of it.
        const double g = -10 - 10.0 * std::abs(a);
        netzPassiveBar(sheet, g, y);
        if (a != 0) {
            netzArrowHead(sheet, g, y - 0.25, g + 1, y - 0.5, g + 1, y);
            sheet.BoldTextAt(sign(a), g - 2, y);
        }
        const double o = 10 + 10.0 * std::abs(b);
        netzActiveBar(sheet, o, y);
        if (b != 0) {
            netzArrowHead(sheet, 10, y - 0.25, 11, y - 0.5, 11, y);
            sheet.BoldTextAt(sign(b), o + 1, y);
        }
    }
    netzBrushBack(sheet);
    sheet.Canvas().Font.Bold = false;
}

namespace {

// A text at its world place (moved left where it would run past the
// area's right edge), or as many lines lower as it takes to keep clear of
// the texts placed before it (elements of equal intensities share a point).
void netzPlaceLabel(TBlatt& sheet, QList<QRect>& placed, const QString& text, double x, double y)
{
    ui::TCanvas& c = sheet.Canvas();
    // The box starts at the pixel position of the world point and takes the text's size.
    QRect box(QPoint(sheet.XToPixel(x), sheet.YToPixel(y)), QSize(c.TextWidth(text), c.TextHeight(text)));
    if (box.right() >= sheet.AreaRight)
        box.moveRight(sheet.AreaRight - 1);
    // Each overlap moves the box down one text height, so labels placed earlier keep their place
    // and later ones stack below them.
    while (std::any_of(placed.begin(), placed.end(), [&](const QRect& r) { return r.intersects(box); }))
        box.translate(0, box.height());
    placed << box;
    c.TextOut(box.x(), box.y(), text);
}

// The relative chart with every element's label but the one of element
// `unlabelled` (1-based; the detail names it); false (and noChart) when a
// largest intensity is 0.
bool netzRelativeChart(TBlatt& sheet, NetzState& s, const std::function<void()>& beforeDraw,
                       const std::function<void()>& noChart, double& largestActive, double& largestPassive,
                       QList<QRect>& placed, int unlabelled = 0)
{
    // The two rankings run before beforeDraw. The largest intensities are then read from place 0
    // right after the ranking that fills each list.
    RankByQuotient(s);
    RankByProduct(s);
    if (beforeDraw)
        beforeDraw();
    RankByActive(s);
    largestActive = s.ranking.AI[0];
    RankByPassiveWithActive(s);
    largestPassive = s.ranking.PI[0];
    sheet.ClearArea();
    // Stopping here also keeps the percentages below from dividing by a zero largest value.
    if (netzChartCount(s) < 1 || largestActive <= 0 || largestPassive <= 0) {
        if (noChart)
            noChart();
        return false;
    }
    ui::TCanvas& c = sheet.Canvas();
    c.Pen.Color = Qt::black;
    // Both axes span 0 to 100 percent, with a margin of 10 on every side for captions.
    sheet.SetScale(-10, 110, -10, 110);
    sheet.DrawAxes();
    sheet.DrawTicks(10, 10);
    const QString yTitle = QStringLiteral("PASSIVINTENSITÄT");
    // On a narrow sheet the title starts right of the y axis's caption.
    sheet.Title(QStringLiteral("RELATIVE AKTIV- UND PASSIVINTENSITÄTEN IM ÜBERBLICK"),
                sheet.XToPixel(0) + 5 + c.TextWidth(yTitle) + 10);
    sheet.TextAt(QStringLiteral("AKTIVINTENSITÄT in %"), 90, -6);
    sheet.YAxisTitle(yTitle);
    sheet.TextAt(QStringLiteral("in %"), 3, 108);
    sheet.TextAt(QStringLiteral("träge"), 25, -10);
    sheet.TextAt(QStringLiteral("aktiv/unabhängig"), 70, -10);
    sheet.TextAt(QStringLiteral("passiv/abhängig"), 20, 115);
    sheet.TextAt(QStringLiteral("kritisch"), 75, 115);
    c.Pen.Color = Qt::red;
    // The red lines at 50 percent split the plot into the four captioned quadrants: träge bottom
    // left, aktiv/unabhängig bottom right, passiv/abhängig top left and kritisch top right.
    sheet.Line(50, 0, 50, 100);
    sheet.Line(0, 50, 100, 50);
    c.Font.Color = Qt::blue;
    placed.clear();
    for (int i = 0; i < netzChartCount(s); ++i)
        if (i + 1 != unlabelled)
            netzPlaceLabel(sheet, placed, s.working.names[i].left(3), s.intensity.AI[i] * 100 / largestActive,
                           s.intensity.PI[i] * 100 / largestPassive + 3);
    c.Font.Color = Qt::black;
    c.Pen.Color = Qt::black;
    return true;
}

}  // namespace

void DrawRelativeIntensities(TBlatt& sheet, NetzState& s, const std::function<void()>& beforeDraw,
                             const std::function<void()>& noChart)
{
    // The largest values and label boxes are not used after this call.
    double active = 0, passive = 0;
    QList<QRect> placed;
    netzRelativeChart(sheet, s, beforeDraw, noChart, active, passive, placed);
}

void DrawRelativeIntensitiesDetail(TBlatt& sheet, NetzState& s, const std::function<void()>& beforeDraw,
                                   const std::function<void()>& noChart)
{
    double active = 0, passive = 0;
    QList<QRect> placed;
    // DetailIndex is 1-based and is passed as the unlabelled element, so its short label leaves
    // room for the detail label.
    const int k = s.DetailIndex;
    if (!netzRelativeChart(sheet, s, beforeDraw, noChart, active, passive, placed, k))
        return;
    // Out of range, the chart stays as drawn, with every element labelled and no detail.
    if (k < 1 || k > netzChartCount(s))
        return;
    const double x = s.intensity.AI[k - 1] * 100 / active;
    const double y = s.intensity.PI[k - 1] * 100 / passive;
    ui::TCanvas& c = sheet.Canvas();
    c.Font.Color = Qt::red;
    c.Pen.Color = Qt::red;
    // In place of the element's own label, which it names.
    netzPlaceLabel(sheet, placed,
                   rtl::Format(QStringLiteral("%4.1f"), {x}) + QStringLiteral("  ") +
                       rtl::Format(QStringLiteral("%4.1f"), {y}) + QStringLiteral("  ") +
                       s.working.names[k - 1].left(10),
                   x, y + 3);
    c.Font.Color = Qt::black;
    c.Pen.Color = Qt::black;
}
