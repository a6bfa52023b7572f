#include "shell/Kurs03.h"

#include "rtl/CurrencyText.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/SegmentClip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>

using ui::TBrushStyle;

namespace {

const QColor kSheetRed(255, 0, 0);
const QColor kSheetBlue(0, 0, 255);
const QColor kSheetGreen(0, 128, 0);

// Entry i of a caller's year array; positions past its end count as 0.
double entry(std::span<const double> a, int i)
{
    return (i >= 0 && std::size_t(i) < a.size()) ? a[std::size_t(i)] : 0.0;
}

long double power10(std::int64_t e)
{
    return std::pow(10.0L, static_cast<long double>(e));
}

// The units of shortened tick labels and amounts, smallest first.
struct TickUnit {
    double size;
    const char* name;
};
constexpr TickUnit kTickUnits[] = {{1e3, "Tsd."}, {1e6, "Mio."}, {1e9, "Mrd."}, {1e12, "Bio."}};

bool usableStep(double step)
{
    return std::isfinite(step) && step > 0;
}

// One tick of an axis: its value, a whole multiple of the step, and that
// multiple (every n-th one is labelled where labels need more room).
struct Tick {
    double value;
    double multiple;
};

// The ticks at whole multiples of step strictly inside lo … hi (a tenth of
// a step off each end), leaving out the one at the axis: first those above
// the axis going up, then those below it going down. So a label names the
// value its tick stands at, also where the axis runs along a range edge
// that is no multiple of the step (a range from 37,8 ticks at 38, 39, …).
// At most `most` on each side; none for a step the values cannot tell apart.
QList<Tick> ticksOf(double axis, double lo, double hi, double step, int most)
{
    QList<Tick> ticks;
    if (!usableStep(step) || !std::isfinite(axis / step))
        return ticks;
    const double first = std::floor(axis / step + 1e-9) + 1;
    double prev = axis;
    for (double k = first; ticks.size() < most; ++k) {
        const double v = k * step;
        if (!(v < hi - step / 10) || v == prev)
            break;
        ticks.append({v, k});
        prev = v;
    }
    const qsizetype up = ticks.size();
    prev = axis;
    for (double k = std::ceil(axis / step - 1e-9) - 1; ticks.size() - up < most; --k) {
        const double v = k * step;
        if (!(v > lo + step / 10) || v == prev)
            break;
        ticks.append({v, k});
        prev = v;
    }
    return ticks;
}

// A label of more than seven whole digits (ten millions and more) is read
// in a larger unit ("Tsd." … "Bio."), on every chart alike.
bool tooManyDigits(double v)
{
    return std::abs(v) >= 1e7;
}

// The decimals a tick label needs so that it reads its tick's value: those
// down to the step's leading digit (0.5 -> 1, 0.05 -> 2), and up to two
// more for the digits after it (2.5 -> 1, 0.25 -> 2, 0.125 -> 3); a step of
// more digits is shown to three of them (0.3333 -> "0.333"), one within a
// millionth of a round step as that (a tenth of 3.000000003E-9).
int tickDecimals(double step)
{
    if (!usableStep(step))
        return 0;
    int decimals = 0;
    while (step < 1) {
        step *= 10;
        ++decimals;
    }
    for (int more = 0; more < 2 && std::abs(step - std::round(step)) > 1e-6 * step; ++more) {
        step *= 10;
        ++decimals;
    }
    return decimals;
}

}  // namespace

TBlatt::TBlatt(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.OnChange = [this] { update(); };
    EnsurePicture();
}

TBlatt::~TBlatt()
{
    ui::CheckRecordedSheet(canvas_, this);
}

// --- published properties ------------------------------------------------

namespace {

void setPublished(double& field, const QString& text)
{
    const double v = rtl::StrToFloat(text);
    if (v != field)
        field = v;
}

}  // namespace

QString TBlatt::Get_x_min() const
{
    return rtl::FloatToStr(x_min);
}
QString TBlatt::Get_x_max() const
{
    return rtl::FloatToStr(x_max);
}
QString TBlatt::Get_y_min() const
{
    return rtl::FloatToStr(y_min);
}
QString TBlatt::Get_y_max() const
{
    return rtl::FloatToStr(y_max);
}
QString TBlatt::Get_x_sk() const
{
    return rtl::FloatToStr(x_sk);
}
QString TBlatt::Get_y_sk() const
{
    return rtl::FloatToStr(y_sk);
}
void TBlatt::Set_x_min(const QString& text)
{
    setPublished(x_min, text);
}
void TBlatt::Set_x_max(const QString& text)
{
    setPublished(x_max, text);
}
void TBlatt::Set_y_min(const QString& text)
{
    setPublished(y_min, text);
}
void TBlatt::Set_y_max(const QString& text)
{
    setPublished(y_max, text);
}
void TBlatt::Set_x_sk(const QString& text)
{
    setPublished(x_sk, text);
}
void TBlatt::Set_y_sk(const QString& text)
{
    setPublished(y_sk, text);
}

// --- scale and mapping -----------------------------------------------------

void TBlatt::setArea(int top, int bottom, double xMin, double xMax, double yMin, double yMax)
{
    EnsurePicture();
    AreaLeft = 0;
    AreaTop = top;
    AreaRight = width();
    AreaBottom = bottom;
    x_min = xMin;
    x_max = xMax;
    y_min = yMin;
    y_max = yMax;
    XScale = (AreaRight - AreaLeft) / (x_max - x_min);
    YScale = (AreaBottom - AreaTop) / (y_max - y_min);
    AxisX = x_max < 0 ? x_max : (x_min > 0 ? x_min : 0.0);
    AxisY = y_max < 0 ? y_max : (y_min > 0 ? y_min : 0.0);
    axisTextBoxes_.clear();
    forgetDrawn();
    scaledAreas_.removeIf(
        [top, bottom](const ScaledArea& a) { return a.top < bottom && top < a.bottom; });
    scaledAreas_.append({top, bottom, AreaRight, x_min, x_max, y_min, y_max, XScale, YScale});
}

bool TBlatt::ReadOut(int px, int py, double& x, double& y) const
{
    for (const ScaledArea& a : scaledAreas_) {
        if (!a.axes || py < a.top || py >= a.bottom)
            continue;
        // The mapping of PixelToX and PixelToY with that area's scale.
        x = double(px * 10.0L / 9.0L / a.xScale - a.right / (18.0L * a.xScale) + a.xMin);
        y = double(a.yMax - (py - a.top) * 10.0L / 9.0L / a.yScale +
                   (static_cast<long double>(a.yMax) - a.yMin) / 18.0L);
        return std::isfinite(x) && std::isfinite(y);
    }
    return false;
}

bool TBlatt::RangeAt(int py, double& yMin, double& yMax) const
{
    for (const ScaledArea& a : scaledAreas_) {
        if (!a.axes || py < a.top || py >= a.bottom)
            continue;
        yMin = a.yMin;
        yMax = a.yMax;
        return true;
    }
    return false;
}

void TBlatt::forgetDrawn()
{
    labels_.clear();
    drawnLines_.clear();
    drawnFills_.clear();
    xTickLabels_.clear();
    xCaptionBox_ = QRect();
}

void TBlatt::SetScale(double xMin, double xMax, double yMin, double yMax)
{
    setArea(0, height(), xMin, xMax, yMin, yMax);
}

void TBlatt::SetScaleTop(double xMin, double xMax, double yMin, double yMax)
{
    setArea(0, height() / 2, xMin, xMax, yMin, yMax);
}

void TBlatt::SetScaleBottom(double xMin, double xMax, double yMin, double yMax)
{
    setArea(height() / 2, height(), xMin, xMax, yMin, yMax);
}

// The bracketed product is stored as a double before the rest is computed
// in extended precision; pixel positions at exact halves depend on it.
long double TBlatt::exactXPixel(double x) const
{
    const double product = static_cast<double>((static_cast<long double>(x) - x_min) * XScale);
    return 0.05L * AreaRight + 0.9L * product;
}

long double TBlatt::exactYPixel(double y) const
{
    const double product = static_cast<double>((static_cast<long double>(y_max) - y) * YScale);
    const long double margin = 0.05L * YScale * (static_cast<long double>(y_max) - y_min);
    return margin + 0.9L * product + AreaTop;
}

namespace {

// Pixels this far off the sheet are all "off the sheet": a value far
// outside the range must not wrap around to a pixel on it.
constexpr std::int64_t kFarPixel = 1 << 22;

int farClamped(std::int64_t pixel)
{
    return int(std::clamp(pixel, -kFarPixel, kFarPixel));
}

}  // namespace

int TBlatt::XToPixel(double x) const
{
    return farClamped(rtl::Round(exactXPixel(x)));
}

int TBlatt::YToPixel(double y) const
{
    const double product = static_cast<double>((static_cast<long double>(y_max) - y) * YScale);
    const long double margin = 0.05L * YScale * (static_cast<long double>(y_max) - y_min);
    return farClamped(rtl::Round(margin + 0.9L * product) + AreaTop);
}

double TBlatt::PixelToX(int px) const
{
    const long double w = width();
    return double(px * 10.0L / 9.0L / XScale - w / (18.0L * XScale) + x_min);
}

double TBlatt::PixelToY(int py) const
{
    return double(y_max - (py - AreaTop) * 10.0L / 9.0L / YScale +
                  (static_cast<long double>(y_max) - y_min) / 18.0L);
}

// --- area and axes -----------------------------------------------------------

void TBlatt::ClearArea()
{
    ui::TCanvas& c = Canvas();
    const QColor old = c.Brush.Color;
    c.Brush.Color = Qt::white;
    c.Brush.Style = ui::bsSolid;
    c.FillRect(QRect(QPoint(AreaLeft, AreaTop), QPoint(AreaRight - 1, AreaBottom - 1)));
    c.Brush.Color = old;
    c.Brush.Style = ui::bsClear;
    forgetDrawn();
}

void TBlatt::DrawAxes()
{
    ui::TCanvas& c = Canvas();
    // The brush stays white and solid: later texts get an opaque background.
    c.Brush.Color = Qt::white;
    c.Brush.Style = ui::bsSolid;
    c.FillRect(QRect(QPoint(AreaLeft, AreaTop), QPoint(AreaRight - 1, AreaBottom - 1)));
    Line(x_min, AxisY, x_max, AxisY);
    Line(AxisX, y_min, AxisX, y_max);
    AxesDrawn = true;
    if (!scaledAreas_.isEmpty())
        scaledAreas_.last().axes = true;
}

// A step of 0 or less (or not a number) would never end the tick loops; that
// axis then gets no ticks.
void TBlatt::DrawTicks(double xStep, double yStep)
{
    ui::TCanvas& c = Canvas();
    auto stroke = [&c](int x, int y, int dx, int dy) {
        c.MoveTo(x, y);
        c.LineTo(x + dx, y + dy);
    };

    const int axisYPix = YToPixel(AxisY);
    const int axisXPix = XToPixel(AxisX);

    if (AxisX != x_max) {
        const int x = XToPixel(x_max);
        stroke(x, axisYPix, -5, -3);
        stroke(x, axisYPix, -5, 3);
    } else {
        const int x = XToPixel(x_min);
        stroke(x, axisYPix, 5, -3);
        stroke(x, axisYPix, 5, 3);
    }

    int dyLabel;
    if (AxisY != y_max) {
        const int y = YToPixel(y_max);
        stroke(axisXPix, y, -3, 5);
        stroke(axisXPix, y, 3, 5);
        dyLabel = 3;
    } else {
        const int y = YToPixel(y_min);
        stroke(axisXPix, y, -3, -5);
        stroke(axisXPix, y, 3, -5);
        dyLabel = -5;
    }

    // Labels too wide for the room between two ticks are shortened to
    // thousands, millions, … and, where they still do not fit, only every
    // n-th tick gets one; a label past the sheet's edge is left out.
    const bool xShort = !tickLabelsFit(xStep, true, false) ||
                        tooManyDigits(std::max(std::abs(x_min), std::abs(x_max)));
    const bool yShort = !tickLabelsFit(yStep, false, false);
    const int xStride = tickLabelStride(xStep, true, xShort);
    const int yStride = tickLabelStride(yStep, false, yShort);
    auto label = [](double v, double step, bool shortened) {
        return shortened ? ShortTickLabel(v, step) : TickLabel(v, step);
    };
    auto labelled = [](const Tick& t, int stride) {
        return std::fmod(std::abs(t.multiple), double(stride)) == 0;
    };
    auto xTick = [&](const Tick& t) {
        const int px = XToPixel(t.value);
        c.MoveTo(px, axisYPix - 2);
        c.LineTo(px, axisYPix + 2);
        const QString text = label(t.value, xStep, xShort);
        const int left = px - (t.value > AxisX ? 2 : 4);
        if (labelled(t, xStride) && left >= 0 && left + c.TextWidth(text) <= width()) {
            c.TextOut(left, axisYPix + dyLabel, text);
            const QRect box(left, axisYPix + dyLabel, c.TextWidth(text), c.TextHeight(text));
            axisTextBoxes_.append(box);
            if (dyLabel > 0)
                xTickLabels_.append({box, box, text, c.Font, axisYPix});
        }
    };
    yLabelsTop_ = AreaBottom;
    axisTextBoxes_.clear();
    xTickLabels_.clear();
    // The y ticks get their marks now and their labels once all are known:
    // the room beside the axis decides the unit of all of them.
    QList<double> yLabelled;
    auto yTick = [&](const Tick& t) {
        const int py = YToPixel(t.value);
        c.MoveTo(axisXPix + 2, py);
        c.LineTo(axisXPix - 2, py);
        if (labelled(t, yStride))
            yLabelled.append(t.value);
    };

    // More ticks than the area has pixels cannot be told apart; a step that
    // small (or one that no longer changes the value) ends the loop there.
    const int maxX = std::max(0, AreaRight - AreaLeft);
    const int maxY = std::max(0, AreaBottom - AreaTop);
    for (const Tick& t : ticksOf(AxisX, x_min, x_max, xStep, maxX))
        xTick(t);
    const QList<Tick> yTicks = ticksOf(AxisY, y_min, y_max, yStep, maxY);
    for (const Tick& t : yTicks)
        yTick(t);
    // A range that goes below 0 reads below 0: where the stride left every
    // tick there unlabelled, the lowest one takes its label; where no tick
    // stands there, the bottom edge takes one at its multiple of the step.
    if (y_min < AxisY && usableStep(yStep) &&
        std::none_of(yLabelled.begin(), yLabelled.end(), [&](double v) { return v < AxisY; })) {
        double lowest = AxisY;
        for (const Tick& t : yTicks)
            lowest = std::min(lowest, t.value);
        const double edge = std::round(y_min / yStep) * yStep;
        if (lowest < AxisY) {
            yLabelled.append(lowest);
        } else if (AxisY != y_max && edge < AxisY &&
                   std::abs(edge - y_min) <= std::abs(yStep) * 1e-9 &&
                   YToPixel(edge) - YToPixel(AxisY) > c.TextHeight(QStringLiteral("0"))) {
            const int py = YToPixel(edge);
            c.MoveTo(axisXPix + 2, py);
            c.LineTo(axisXPix - 2, py);
            yLabelled.append(edge);
        }
    }
    yTickLabels(yLabelled, yStep, yShort);
}

// Beside the axis, on the side away from the plot (left of it, right of an
// axis at the right edge), the labels cover no line and no line cuts them.
// Where whole numbers are too wide for that room they are written in
// thousands, millions, … with the unit above them; where even those do not
// fit (a sheet a few hundred pixels wide), they stand inside, right of the
// axis, and lines drawn later leave them a gap.
void TBlatt::yTickLabels(const QList<double>& values, double step, bool shortened)
{
    if (values.isEmpty())
        return;
    ui::TCanvas& c = Canvas();
    const int axis = XToPixel(AxisX);
    const bool rightOfAxis = AxisX == x_max;
    const int room = rightOfAxis ? width() - 2 - (axis + 12) : axis - 6 - AreaLeft;
    const UnitLabels fitted = unitLabels(values, step, room);
    if (fitted.fits) {
        int top = YToPixel(y_max);
        for (int i = 0; i < values.size(); ++i) {
            const QString& text = fitted.labels[i];
            const int py = YToPixel(values[i]) - 6;
            const int left = rightOfAxis ? axis + 12 : axis - 4 - c.TextWidth(text);
            c.TextOut(left, py, text);
            axisTextBoxes_.append(QRect(left, py, c.TextWidth(text), c.TextHeight(text)));
            top = std::min(top, py);
        }
        if (!fitted.unit.isEmpty()) {
            const int w = c.TextWidth(fitted.unit);
            const int left =
                rightOfAxis ? std::min(axis + 12, width() - w) : std::max(AreaLeft, axis - 4 - w);
            const int unitTop = std::max(AreaTop, top - 2 - c.TextHeight(fitted.unit));
            c.TextOut(left, unitTop, fitted.unit);
            axisTextBoxes_.append(QRect(left, unitTop, w, c.TextHeight(fitted.unit)));
        }
        return;
    }
    for (double y : values) {
        const int py = YToPixel(y);
        // Right of an axis at the sheet's right edge a label ends at the edge.
        const QString text =
            shortened || tooManyDigits(y) ? ShortTickLabel(y, step) : TickLabel(y, step);
        const int left = std::min(axis + (rightOfAxis ? 12 : 4), width() - c.TextWidth(text));
        c.TextOut(left, py - 6, text);
        yLabelsTop_ = std::min(yLabelsTop_, py - 6);
        axisTextBoxes_.append(QRect(left, py - 6, c.TextWidth(text), c.TextHeight(text)));
    }
}

TBlatt::UnitLabels TBlatt::unitLabels(const QList<double>& values, double step, int room)
{
    static constexpr TickUnit ones{1, ""};
    ui::TCanvas& c = Canvas();
    UnitLabels r;
    if (values.isEmpty()) {
        r.fits = true;  // nothing to write needs no unit
        return r;
    }
    QList<TickUnit> units{ones};
    units.append(QList<TickUnit>(std::begin(kTickUnits), std::end(kTickUnits)));
    for (const TickUnit& u : units) {
        r.labels.clear();
        r.unit = QString::fromLatin1(u.name);
        int widest = 0;
        bool readable = true;
        for (double v : values) {
            r.labels << TickLabel(v / u.size, step / u.size).trimmed();
            widest = std::max(widest, c.TextWidth(r.labels.last()));
            readable = readable && !tooManyDigits(v / u.size);
        }
        r.fits = widest <= room && readable;
        if (r.fits)
            break;
    }
    return r;
}

// The widest label along an axis, and the room one tick gives it.
std::pair<int, int> TBlatt::tickLabelNeed(double step, bool xAxis, bool shortened)
{
    ui::TCanvas& c = Canvas();
    const double lo = xAxis ? x_min : y_min;
    const double hi = xAxis ? x_max : y_max;
    int need = 0;
    for (double v : {lo, hi, step}) {
        const QString text = shortened ? ShortTickLabel(v, step) : TickLabel(v, step);
        need = std::max(need, xAxis ? c.TextWidth(text) : c.TextHeight(text));
    }
    const int room = xAxis ? std::abs(XToPixel(AxisX + step) - XToPixel(AxisX))
                           : std::abs(YToPixel(AxisY + step) - YToPixel(AxisY));
    return {need + (xAxis ? 6 : 2), room};
}

bool TBlatt::tickLabelsFit(double step, bool xAxis, bool shortened)
{
    if (!usableStep(step))
        return true;
    // A label of more than a dozen digits is no longer read as a number.
    if (TickLabel(std::max(std::abs(x_max), std::abs(y_max)), step).trimmed().size() > 12 &&
        std::abs(step) >= 1e12)
        return false;
    const auto [need, room] = tickLabelNeed(step, xAxis, shortened);
    return !xAxis || need <= room;
}

int TBlatt::tickLabelStride(double step, bool xAxis, bool shortened)
{
    if (!usableStep(step))
        return 1;
    const auto [need, room] = tickLabelNeed(step, xAxis, shortened);
    return room > 0 && need > room ? (need + room - 1) / room : 1;
}

QString TBlatt::ShortTickLabel(double value, double step)
{
    auto number = [](double v, double unitStep) {
        // A step of a whole number of units gives whole labels, 2.5 units
        // one decimal, 1.25 units two.
        return rtl::Format(QStringLiteral("%%1.%1n").arg(tickDecimals(unitStep)), {v});
    };
    step = std::abs(step);
    if (step >= 1e16) {
        // Steps under 10^16 still read in "Bio." (a few digits, as the other
        // units give); beyond that the step's power of ten after an "E".
        const int e = int(std::floor(std::log10(step)));
        const double unit = std::pow(10.0, e);
        return number(value / unit, step / unit) + QStringLiteral("E") + QString::number(e);
    }
    for (auto u = std::rbegin(kTickUnits); u != std::rend(kTickUnits); ++u)
        if (step >= u->size)
            return number(value / u->size, step / u->size) + QLatin1Char(' ') +
                   QString::fromLatin1(u->name);
    return TickLabel(value, step);
}

QString TBlatt::TickLabel(double value, double step)
{
    // The width grows with the digits before the separator for steps of 10
    // and more, and with the decimals for steps under 1 (0.5 -> " 0,5").
    int width = 1;
    const int decimals = tickDecimals(step);
    if (!usableStep(step)) {
        // No width follows from such a step; plain whole number.
    } else if (step >= 1) {
        while (step > 10) {
            step /= 10;
            ++width;
        }
    } else {
        width = 3 + decimals;
    }
    // The regional decimal and thousands separators, as the tables write
    // the same figures.
    return rtl::Format(QStringLiteral("%%1.%1n").arg(decimals), {value})
        .rightJustified(width, u' ');
}

void TBlatt::XAxisTitle(const QString& text)
{
    ui::TCanvas& c = Canvas();
    // A title too long for the room right of its place ends at the area's
    // right edge instead of being cut there.
    const int x = XToPixel(x_max) - 40;
    const int overflow = x + c.TextWidth(text) - AreaRight;
    const QPoint at(overflow > 0 ? std::max(AreaLeft, x - overflow) : x, YToPixel(AxisY) - 16);
    c.TextOut(at.x(), at.y(), text);
    xCaptionBox_ = QRect(at, QSize(c.TextWidth(text), c.TextHeight(text)));
}

void TBlatt::YAxisTitle(const QString& text)
{
    ui::TCanvas& c = Canvas();
    const QPoint at(XToPixel(AxisX) + 5, YToPixel(y_max));
    c.TextOut(at.x(), at.y(), text);
    axisTextBoxes_.append(QRect(at, QSize(c.TextWidth(text), c.TextHeight(text))));
}

// --- amounts over years ---------------------------------------------------------

void TBlatt::AmountAxis(double yStep, const QString& currency)
{
    ui::TCanvas& c = Canvas();
    const int axis = XToPixel(AxisX);
    QList<double> ticks;
    for (const Tick& t : ticksOf(AxisY, y_min, y_max, yStep, std::max(0, AreaBottom - AreaTop)))
        ticks << t.value;
    // A range below 0 reads below 0: where no tick stands there, the bottom
    // edge takes one at its multiple of the step.
    if (y_min < AxisY && usableStep(yStep) &&
        std::none_of(ticks.begin(), ticks.end(), [&](double v) { return v < AxisY; })) {
        const double edge = std::round(y_min / yStep) * yStep;
        if (edge < AxisY && std::abs(edge - y_min) <= std::abs(yStep) * 1e-9)
            ticks << edge;
    }
    // 4 pixels off the axis, 2 off the edge; amounts too wide for that room
    // in the largest unit all the same.
    const UnitLabels fitted = unitLabels(ticks, yStep, axis - 6 - AreaLeft);
    const QStringList& labels = fitted.labels;
    for (int i = 0; i < ticks.size(); ++i) {
        const int py = YToPixel(ticks[i]);
        c.MoveTo(axis + 2, py);
        c.LineTo(axis - 2, py);
        c.TextOut(axis - 4 - c.TextWidth(labels[i]), py - 6, labels[i]);
    }
    const QString caption =
        fitted.unit.isEmpty() ? currency : fitted.unit + QLatin1Char(' ') + currency.trimmed();
    const int top = std::max(0, YToPixel(y_max) - 2 - c.TextHeight());
    c.TextOut(std::max(0, axis - 4 - c.TextWidth(caption)), top, caption);
}

void TBlatt::YearsCaption(double x, double y, double xStep)
{
    ui::TCanvas& c = Canvas();
    const QString text = QStringLiteral("Jahre");
    const int numbers = YToPixel(AxisY) + 3;
    int left = XToPixel(x);
    int top = std::max(YToPixel(y), numbers + c.TextHeight() + 1);
    if (top + c.TextHeight() > height()) {
        top = numbers;
        double last = AxisX;
        for (const Tick& t : ticksOf(AxisX, x_min, x_max, xStep, std::max(0, AreaRight - AreaLeft)))
            last = std::max(last, t.value);
        if (last > AxisX)
            left = std::max(left, XToPixel(last) - 2 + c.TextWidth(TickLabel(last, xStep)) + 6);
        left = std::min(left, width() - c.TextWidth(text) - 2);
    }
    c.TextOut(left, top, text);
}

void TBlatt::YAxisTitleClear(const QString& text)
{
    ui::TCanvas& c = Canvas();
    const int h = c.TextHeight(text);
    const int y = std::min(YToPixel(y_max) - h, yLabelsTop_ - h - 1);
    const QPoint at(XToPixel(AxisX) + 5, std::max(y, AreaTop));
    c.TextOut(at.x(), at.y(), text);
    axisTextBoxes_.append(QRect(at, QSize(c.TextWidth(text), h)));
}

void TBlatt::TitleAndYCaption(const QString& title, const QString& yCaption)
{
    // The title first: its leading blanks would paint over the caption.
    if (!title.isEmpty()) {
        const int captionEnd = yCaption.trimmed().isEmpty()
                                   ? 0
                                   : XToPixel(AxisX) + 5 + Canvas().TextWidth(yCaption) +
                                         Canvas().TextWidth(QStringLiteral("  "));
        Title(title, captionEnd);
    }
    if (!yCaption.isEmpty())
        YAxisTitleClear(yCaption);
}

// --- text ----------------------------------------------------------------------

void TBlatt::setFontStyle(bool bold, int size)
{
    ui::TCanvas& c = Canvas();
    c.Font.Bold = bold;
    c.Font.Italic = false;
    c.Font.Size = size;
}

void TBlatt::TextAt(const QString& text, double x, double y)
{
    LabelOut(XToPixel(x), YToPixel(y), text);
}

void TBlatt::BoldTextAt(const QString& text, double x, double y)
{
    const int s = Canvas().Font.Size;
    setFontStyle(true, int(rtl::Round(1.2 * s)));
    LabelOut(XToPixel(x), YToPixel(y), text);
    setFontStyle(false, s);
}

void TBlatt::LabelOut(int px, int py, const QString& text)
{
    ui::TCanvas& c = Canvas();
    const QString shown = text.trimmed();
    if (shown.isEmpty()) {
        c.TextOut(px, py, text);
        return;
    }
    // The box of the letters (outer blanks are no text to keep clear; the
    // box's top and bottom rows hold no ink, so a line along them, as a
    // curve past its own label, is no crossing).
    const int lead = c.TextWidth(text.left(text.indexOf(shown)));
    const QRect box(px + lead, py + 1, c.TextWidth(shown), c.TextHeight(text) - 2);
    xLabelsBackUnder(box);
    const bool crossed =
        std::any_of(drawnFills_.begin(), drawnFills_.end(),
                    [&box](const QRect& f) { return f.intersects(box); }) ||
        std::any_of(drawnLines_.begin(), drawnLines_.end(), [&box](const QLine& l) {
            const auto [t0, t1] = rtl::StretchInside(l.x1(), l.y1(), l.x2(), l.y2(), box.left(),
                                                     box.right(), box.top(), box.bottom());
            return t0 < t1;
        });
    if (crossed)
        clearGround(box);
    c.TextOut(px, py, text);
    labels_.append({box, QPoint(px, py), text, c.Font});
}

void TBlatt::clearGround(const QRect& box)
{
    ui::TCanvas& c = Canvas();
    const QColor colour = c.Brush.Color;
    const ui::TBrushStyle style = c.Brush.Style;
    c.Brush.Color = Qt::white;
    c.Brush.Style = ui::bsSolid;
    c.FillRect(box.adjusted(-1, 0, 1, 0));
    c.Brush.Color = colour;
    c.Brush.Style = style;
}

void TBlatt::keepLabelsOver(const QRect& fill)
{
    drawnFills_.append(fill);
    xLabelsBackUnder(fill);
    ui::TCanvas& c = Canvas();
    for (const SheetLabel& l : labels_) {
        if (!fill.intersects(l.letters))
            continue;
        clearGround(l.letters);
        const ui::TFont font = c.Font;
        c.Font = l.font;
        c.TextOut(l.at.x(), l.at.y(), l.text);
        c.Font = font;
    }
}

void TBlatt::Title(const QString& text, int leftLimit)
{
    const int s = Canvas().Font.Size;
    setFontStyle(true, int(rtl::Round(1.2 * s)));
    // The limit holds for the first letter: leading blanks may reach left of it.
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    const int lead = blanks > 0 ? Canvas().TextWidth(text.left(blanks)) : 0;
    const int x =
        std::max(leftLimit - lead, XToPixel((x_min + x_max) / 2) - int(text.length() / 2) * 10);
    Canvas().TextOut(x, YToPixel(y_max), text);
    setFontStyle(false, s);
    lastTitle_ = text.trimmed();
}

void TBlatt::TextRightIn(const QString& text, double x, double y, double w)
{
    ui::TCanvas& c = Canvas();
    const int left = XToPixel(x);
    const int right = XToPixel(x + w);
    const QRect box(left, YToPixel(y), right - left, c.TextHeight());
    c.TextRect(box, text, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine);
}

// --- figures --------------------------------------------------------------------

void TBlatt::PlotPoint(double x, double y)
{
    ui::TCanvas& c = Canvas();
    c.SetPixel(XToPixel(x), YToPixel(y), c.Pen.Color);
}

void TBlatt::Line(double x1, double y1, double x2, double y2)
{
    QPoint a(XToPixel(x1), YToPixel(y1)), b(XToPixel(x2), YToPixel(y2));
    // An end far off the sheet: the part of the line near it, in its own
    // direction (clamped ends would turn it).
    const long double far = kFarPixel;
    if (std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y())}) >= far) {
        const long double ax = exactXPixel(x1), ay = exactYPixel(y1);
        const long double bx = exactXPixel(x2), by = exactYPixel(y2);
        if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
            return;
        const auto [t0, t1] =
            rtl::StretchInside(double(ax), double(ay), double(bx), double(by), double(-far + 1),
                               double(far - 1), double(-far + 1), double(far - 1));
        if (!(t0 < t1))
            return;
        a = QPoint(int(rtl::Round(ax + t0 * (bx - ax))), int(rtl::Round(ay + t0 * (by - ay))));
        b = QPoint(int(rtl::Round(ax + t1 * (bx - ax))), int(rtl::Round(ay + t1 * (by - ay))));
    }
    // A line drawn after the ticks (a reference value at a tick's height, a
    // curve rising along the axis) leaves a gap where it would cross a y
    // tick label or the y caption, so the text stays readable; an x tick
    // label it would run through goes over the axis first, where it can.
    moveXLabelsOffLine(a, b);
    drawnLines_.append(QLine(a, b));
    QList<QRect> clear = axisTextBoxes_;
    for (const SheetLabel& l : labels_)
        clear.append(l.letters);
    QList<std::pair<double, double>> gaps;
    for (const QRect& label : clear) {
        // Lines hold whole pixels; a box's bottom row is top + height - 1.
        const auto gap = rtl::StretchInside(a.x(), a.y(), b.x(), b.y(), label.left() - 2,
                                            label.right() + 2, label.top(), label.bottom());
        if (gap.first < gap.second)
            gaps << gap;
    }
    if (gaps.isEmpty()) {
        Canvas().Line(a.x(), a.y(), b.x(), b.y());
        return;
    }
    std::sort(gaps.begin(), gaps.end());
    const QPointF d = b - a;
    auto at = [&](double t) { return (QPointF(a) + t * d).toPoint(); };
    double from = 0;
    gaps << std::pair<double, double>{1, 1};
    for (const auto& [gapFrom, gapTo] : gaps) {
        if (gapFrom > from && at(from) != at(gapFrom))
            Canvas().Line(at(from).x(), at(from).y(), at(gapFrom).x(), at(gapFrom).y());
        from = std::max(from, gapTo);
    }
}

// A line just under the axis (a loss of a few units, a debt near 0) would
// run through the x tick labels, which then stand on it with the line cut
// around them: the label goes to the same place over the axis where no
// line, fill or text is there, and the line is drawn whole. A label an
// earlier line already ran through stays, with its gaps.
void TBlatt::moveXLabelsOffLine(const QPoint& a, const QPoint& b)
{
    const auto crosses = [](const QPoint& p, const QPoint& q, const QRect& box) {
        // Two rows of clearance: a printer draws the digits a little larger
        // than the screen measures them, and a line a pixel below their box
        // on screen touches them on paper.
        const auto [t0, t1] = rtl::StretchInside(p.x(), p.y(), q.x(), q.y(), box.left() - 2,
                                                 box.right() + 2, box.top() - 2, box.bottom() + 2);
        return t0 < t1;
    };
    const auto crossedBefore = [&](const QRect& box) {
        return std::any_of(drawnLines_.begin(), drawnLines_.end(),
                           [&](const QLine& l) { return crosses(l.p1(), l.p2(), box); });
    };
    ui::TCanvas& c = Canvas();
    for (XTickLabel& label : xTickLabels_) {
        if (label.moved || !crosses(a, b, label.box) || crossedBefore(label.box))
            continue;
        const QRect over(label.box.left(), label.axis - 2 - label.box.height(), label.box.width(),
                         label.box.height());
        const auto meets = [&over](const QRect& r) { return r.intersects(over); };
        if (over.top() < AreaTop || crosses(a, b, over) || crossedBefore(over) ||
            std::any_of(drawnFills_.begin(), drawnFills_.end(), meets) ||
            std::any_of(labels_.begin(), labels_.end(),
                        [&](const SheetLabel& l) { return meets(l.letters); }) ||
            std::any_of(axisTextBoxes_.begin(), axisTextBoxes_.end(), meets) || meets(xCaptionBox_))
            continue;
        clearGround(label.box);
        const ui::TFont font = c.Font;
        c.Font = label.font;
        c.TextOut(over.left(), over.top(), label.text);
        c.Font = font;
        axisTextBoxes_.removeOne(label.box);
        axisTextBoxes_.append(over);
        label.box = over;
        label.moved = true;
    }
}

void TBlatt::xLabelsBackUnder(const QRect& taken)
{
    ui::TCanvas& c = Canvas();
    for (XTickLabel& label : xTickLabels_) {
        if (!label.moved || !label.box.intersects(taken))
            continue;
        clearGround(label.box);
        clearGround(label.under);
        const ui::TFont font = c.Font;
        c.Font = label.font;
        c.TextOut(label.under.left(), label.under.top(), label.text);
        c.Font = font;
        axisTextBoxes_.removeOne(label.box);
        axisTextBoxes_.append(label.under);
        label.box = label.under;
        label.moved = false;
    }
}

void TBlatt::Rect(double x1, double y1, double x2, double y2)
{
    const QPoint a(XToPixel(x1), YToPixel(y1)), b(XToPixel(x2), YToPixel(y2));
    Canvas().Rectangle(a.x(), a.y(), b.x(), b.y());
    keepLabelsOver(QRect(a, b).normalized());
}

void TBlatt::Bar(const QColor& colour, int style, double x, double y1, double y2, double w)
{
    ui::TCanvas& c = Canvas();
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = ui::BrushStyleFromNumber(style);
    const QPoint a(XToPixel(x), YToPixel(y1)), b(XToPixel(x + w), YToPixel(y2));
    c.Rectangle(a.x(), a.y(), b.x(), b.y());
    keepLabelsOver(QRect(a, b).normalized());
}

void TBlatt::Bar3D(const QColor& colour, int style, double x, double yBase, double yTop, double w)
{
    ui::TCanvas& c = Canvas();
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    c.Brush.Style = ui::BrushStyleFromNumber(style);
    const int X = XToPixel(x);
    const int h = XToPixel(x + w / 2) - X;
    const int yb = YToPixel(yBase);
    const int yt = YToPixel(yTop);
    const int depth = 10;
    c.Rectangle(X - h, yb, X + h, yt);
    c.Polygon({QPoint(X + h, yb), QPoint(X + h + depth, yb - depth),
               QPoint(X + h + depth, yt - depth), QPoint(X + h, yt)});
    c.Polygon({QPoint(X + h, yt), QPoint(X + h + depth, yt - depth),
               QPoint(X - h + depth, yt - depth), QPoint(X - h, yt)});
    keepLabelsOver(
        QRect(QPoint(X - h, std::min(yb, yt) - depth), QPoint(X + h + depth, std::max(yb, yt)))
            .normalized());
}

// --- palette and step rules --------------------------------------------------------

QColor TBlatt::TextColourOnWhite(const QColor& c)
{
    const int luminance = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    return luminance > 150 ? c.darker(100 * luminance / 75) : c;
}

QColor TBlatt::ColorOf(int i)
{
    static const QColor palette[16] = {
        {0, 0, 255},   {0, 128, 0},     {255, 0, 0},     {192, 192, 192},
        {255, 0, 255}, {128, 0, 0},     {0, 0, 128},     {128, 0, 128},
        {255, 255, 0}, {128, 128, 0},   {0, 255, 0},     {128, 128, 128},
        {0, 255, 255}, {128, 128, 128}, {192, 192, 192}, {0, 0, 0}};
    int k = i % 16;
    if (k < 0)
        k += 16;
    return palette[k];
}

std::int64_t TBlatt::NiceStepInt(double x)
{
    const std::int64_t e = rtl::Round(std::log10(std::abs(2.0L * x)));
    const long double p = power10(e);
    const std::int64_t b = rtl::Round(2.0L * x / p + 0.5L);
    const std::int64_t r = rtl::Round(p * b) / 10;
    return 10 * std::max<std::int64_t>(1, r);
}

double TBlatt::NiceStep(double x)
{
    const std::int64_t e = rtl::Round(std::log10(std::abs(2.0L * x)));
    const long double p = power10(e);
    return double((0.1L * p * rtl::Round(2.0L * x / p + 0.5L)) * 10);
}

int TBlatt::LabelStep(double x)
{
    return x / 20 >= 1 ? int(rtl::Round(x / 20)) : 1;
}

std::int64_t TBlatt::RoundUpLeading(double x)
{
    if (!std::isfinite(x))
        return 0;
    int n = 0;
    while (x / 10 > 1 && std::isfinite(x)) {
        x = x / 10;
        ++n;
    }
    x = double(rtl::Round(x + 0.5L));
    for (int k = 0; k < n; ++k)
        x = x * 10;
    return rtl::Round(x);
}

double TBlatt::LeadingDigitStep(double v)
{
    if (!std::isfinite(v))
        return 0;
    double t = v / 10;
    int c = 0;
    do {
        t = t / 10;
        ++c;
    } while (!(t < 1) && std::isfinite(t));
    return double(rtl::Round(t * 10.0L) * power10(c - 1));
}

// --- ready-made charts -------------------------------------------------------------------

// Steps 2 to 4 shared by both charts. An all-zero series would give the
// empty range 0 .. 0; the range is then widened to one unit upwards.
int TBlatt::chartFrame(int n, std::span<const double> a, std::span<const double> b, double& yTop,
                       double& yBot)
{
    ui::TCanvas& c = Canvas();
    c.Brush.Color = Qt::white;
    c.Brush.Style = ui::bsSolid;
    // Year n + 1 (a broken term's rest) counts only where it holds a value;
    // the axis then runs a year further, so that its bars stand before the
    // arrow.
    const int last = entry(a, n) != 0 || entry(b, n) != 0 ? n + 1 : n;
    double hi = 0.1;
    double lo = 0;
    for (int i = 0; i < last; ++i) {
        for (std::span<const double> s : {a, b}) {
            if (s.empty())
                continue;
            hi = std::max(hi, entry(s, i));
            lo = std::min(lo, entry(s, i));
        }
    }
    yTop = 1.1 * hi;
    yBot = 1.1 * lo;
    const double top = double(rtl::Round(yTop));
    double bottom = double(rtl::Round(yBot));
    // A loss reaches down to a multiple of the tick step, so that a tick
    // below 0 reads it.
    if (lo < 0) {
        const double step = double(rtl::Round(LeadingDigitStep(yTop - yBot)));
        if (step > 0 && std::isfinite(step))
            bottom = std::min(bottom, std::floor(yBot / step) * step);
    }
    SetScale(-1, last + 1, bottom, top > bottom ? top : bottom + 1);
    c.Font.Color = Qt::black;
    c.Pen.Color = Qt::black;
    DrawAxes();
    return last;
}

// The y step places the ticks and, as an offset, the unit and "Jahre"
// texts. A range under 5 gives a leading-digit step of 0, which would draw
// no ticks and stack the texts on the axes: ticks then come every 1 and the
// offset is a tenth of the scaled range.
void TBlatt::chartYStep(double yTop, double yBot, double& yStep, double& yTickStep) const
{
    yStep = LeadingDigitStep(yTop - yBot);
    yTickStep = double(rtl::Round(yStep));
    if (yStep <= 0) {
        yStep = (y_max - y_min) / 10;
        yTickStep = 1;
    }
}

void TBlatt::PairedBarChart(int n, std::span<const double> first, std::span<const double> second)
{
    n = std::max(n, 0);
    const QString unit = rtl::ChartCurrencyLabel();
    double yTop = 0, yBot = 0;
    const int last = chartFrame(n, first, second, yTop, yBot);
    double yStep = 0, yTickStep = 0;
    chartYStep(yTop, yBot, yStep, yTickStep);
    DrawTicks(LabelStep(n + 1), 0);
    AmountAxis(yTickStep, unit);
    YearsCaption(x_max - n / 10.0, AxisY - 0.3 * yStep, LabelStep(n + 1));

    ui::TCanvas& c = Canvas();
    c.Pen.Width = 2;
    for (int i = 1; i <= last; ++i) {
        c.Pen.Color = kSheetRed;
        c.Brush.Color = kSheetRed;
        c.Brush.Style = ui::bsBDiagonal;
        const double f = entry(first, i - 1);
        if (f != 0)
            Rect(i - 0.25, 0, i, f);
        else
            Line(i - 0.25, 0, i, 0);
        c.Pen.Color = kSheetBlue;
        c.Brush.Color = kSheetBlue;
        c.Brush.Style = ui::bsFDiagonal;
        const double s = entry(second, i - 1);
        if (s != 0)
            Rect(i, 0, i + 0.25, s);
        else
            Line(i, 0, i + 0.25, 0);
    }
    c.Brush.Style = ui::bsClear;
    c.Pen.Width = 1;
}

void TBlatt::BarChart(int n, std::span<const double> values)
{
    n = std::max(n, 0);
    const QString unit = rtl::ChartCurrencyLabel();
    double yTop = 0, yBot = 0;
    const int last = chartFrame(n, values, {}, yTop, yBot);
    double yStep = 0, yTickStep = 0;
    chartYStep(yTop, yBot, yStep, yTickStep);
    const double xStep = std::max(1.0, LeadingDigitStep(n));
    DrawTicks(double(rtl::Round(xStep)), 0);
    AmountAxis(yTickStep, unit);
    YearsCaption(x_max - 1, AxisY - 0.3 * yStep, double(rtl::Round(xStep)));

    ui::TCanvas& c = Canvas();
    c.Pen.Width = 1;
    c.Pen.Color = kSheetGreen;
    c.Brush.Color = kSheetGreen;
    c.Brush.Style = ui::bsBDiagonal;
    for (int i = 1; i <= last; ++i) {
        const double v = entry(values, i - 1);
        if (v != 0)
            Rect(i - 0.25, 0, i + 0.25, v);
        else
            Line(i - 0.25, 0, i + 0.25, 0);
    }
    c.Pen.Color = Qt::black;
    c.Font.Color = Qt::black;
    c.Brush.Style = ui::bsClear;
}

// --- picture --------------------------------------------------------------------------------

ui::TCanvas& TBlatt::Canvas()
{
    EnsurePicture();
    return canvas_;
}

QImage TBlatt::Picture() const
{
    return PictureRef().copy();
}

const QImage& TBlatt::PictureRef() const
{
    canvas_.EndPaint();
    return picture_;
}

void TBlatt::EnsurePicture()
{
    const QSize want = size();
    if (picture_.size() == want)
        return;
    canvas_.EndPaint();  // the old picture is read and then replaced
    if (want.isEmpty()) {
        picture_ = QImage();
        canvas_.SetDevice(nullptr);
        return;
    }
    QImage next(want, QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!picture_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, picture_);
    }
    picture_ = next;
    canvas_.SetDevice(&picture_);
}

void TBlatt::paintEvent(QPaintEvent*)
{
    canvas_.EndPaint();
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, picture_);
}

void TBlatt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    EnsurePicture();
    if (OnResize)
        OnResize();
}

void TBlatt::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (OnMouseMove) {
        const QPoint p = event->position().toPoint();
        OnMouseMove(p.x(), p.y());
    }
}
