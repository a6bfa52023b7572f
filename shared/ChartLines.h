#pragma once
// Lines and labels of the topic's charts that stay inside the sheet's
// world range: a cost line that would run past an axis ends at it, and a
// label is kept inside the plotting area, clear of the tick labels under
// the x axis, and by its line where the line leaves the chart.
#include "rtl/SegmentClip.h"
#include "shell/Kurs03.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace chartlines {

// A y range that holds every value of every line drawn, with a step at a
// 1, 2 or 5 of its power of ten: the range runs from a multiple of the
// step at or below the lowest value to one at or above the highest, a
// step further where a value would lie on the edge, unlabelled; so a loss
// of -640.000 has ticks below the x axis and lies above the bottom edge.
struct ChartRange {
    double lo = 0, hi = 0, step = 0;
    bool ok() const { return step > 0 && lo < hi; }
};

// The edges of a range at ticks of step: the multiple of the step at or
// below the lowest value (at or above the highest), a step further where
// the value would lie on the edge, within a tenth of a step; a value of 0
// stays on the axis.
inline double RoomBelow(double lowest, double step)
{
    double edge = std::floor(lowest / step) * step;
    if (lowest != 0 && lowest - edge < step / 10)
        edge -= step;
    return edge;
}
inline double RoomAbove(double highest, double step)
{
    return -RoomBelow(-highest, step);
}

// Collects the values of the lines to be drawn (their ends: the lines are
// straight between them, or sampled at the points given).
class RangeOverLines {
public:
    // withZero: 0 is always in the range (the axes meet there); without,
    // the range is only the values' (a total-cost curve far above 0).
    explicit RangeOverLines(bool withZero = true) : taken_(withZero) {}
    void Take(double y)
    {
        if (!std::isfinite(y)) {
            finite_ = false;
            return;
        }
        lo_ = taken_ ? std::min(lo_, y) : y;
        hi_ = taken_ ? std::max(hi_, y) : y;
        taken_ = true;
    }
    void TakeLine(double y1, double y2)
    {
        Take(y1);
        Take(y2);
    }
    // At most `ticks` steps over the range (at least 2); none (ok() false)
    // where a value is not finite or all are 0.
    ChartRange Range(int ticks = 10) const
    {
        ChartRange r;
        const double span = hi_ - lo_;
        if (!finite_ || !(span > 0) || !std::isfinite(span))
            return r;
        ticks = std::max(ticks, 2);
        const double raw = span / ticks;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        for (const double f : {1.0, 2.0, 5.0, 10.0}) {
            r.step = f * power;
            if (r.step >= raw)
                break;
        }
        r.lo = RoomBelow(lo_, r.step);
        r.hi = RoomAbove(hi_, r.step);
        return r;
    }

private:
    double lo_ = 0, hi_ = 0;
    bool taken_;
    bool finite_ = true;
};

// The part of the segment inside x_min … x_max, y_min … y_max (nothing
// when none is).
inline void LineInRange(TBlatt& b, double x1, double y1, double x2, double y2)
{
    const auto [t0, t1] = rtl::StretchInside(x1, y1, x2, y2, b.x_min, b.x_max, b.y_min, b.y_max);
    const double dx = x2 - x1, dy = y2 - y1;
    // A segment that only touches the range draws nothing.
    if (!(t0 < t1) || !std::isfinite(t0) || !std::isfinite(t1))
        return;
    b.Line(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

// The band under the x axis that its tick labels take, for a label h
// pixels high: its top-left corner may stand at bandTop or from bandBottom
// on, not between them.
struct TickBand {
    int bandTop;
    int bandBottom;
    bool holds(int py) const { return py > bandTop && py < bandBottom; }
};

inline TickBand XTickBand(const TBlatt& b, int h)
{
    const int axis = b.YToPixel(b.AxisY);
    return {axis - h - 1, axis + h + 4};
}

// A label at (x, y) (its top-left corner), kept inside the range and off
// the band under the x axis that the tick labels take: one that would run
// into it moves to the nearer side.
inline void LabelInRange(TBlatt& b, const QString& text, double x, double y)
{
    const int h = b.Canvas().TextHeight(text);
    const auto [bandTop, bandBottom] = XTickBand(b, h);
    int py = std::clamp(b.YToPixel(y), b.YToPixel(b.y_max) + 1, b.YToPixel(b.y_min) - h);
    if (XTickBand(b, h).holds(py))
        py = py - bandTop < bandBottom - py || bandBottom + h > b.YToPixel(b.y_min) ? bandTop
                                                                                    : bandBottom;
    // The whole label on the area: one at the right end moves left.
    const int right = b.AreaRight - 2 - b.Canvas().TextWidth(text);
    const int px =
        std::max(b.AreaLeft, std::min(b.XToPixel(std::clamp(x, b.x_min, b.x_max)), right));
    b.TextAt(text, b.PixelToX(px), b.PixelToY(py));
}

// A curve's label at its point (x, y), on the side the curve leaves free
// to the right of it: under a rising curve, over a falling one.
inline void LabelBesideCurve(TBlatt& b, const QString& text, double x, double y, bool falling)
{
    if (falling)
        y = b.PixelToY(b.YToPixel(y) - b.Canvas().TextHeight(text) - 1);
    LabelInRange(b, text, x, y);
}

// A straight line's label at its point (x2, y2), the line starting at
// (x1, y1): under the line, right of the point, or with above over it,
// left of the point (a line rising to the right stays clear of it either
// way). Where that point lies outside the range, the label goes where the
// line leaves it: right of the line, and below the top row (where the y
// caption stands) when it leaves at the top.
inline void LabelByLine(TBlatt& b, const QString& text, double x1, double y1, double x2, double y2,
                        bool above = false)
{
    const bool inside = x2 >= b.x_min && x2 <= b.x_max && y2 >= b.y_min && y2 <= b.y_max;
    if (inside && above) {
        const int px = b.XToPixel(x2) - b.Canvas().TextWidth(text) - 2;
        const int py = b.YToPixel(y2) - b.Canvas().TextHeight(text) - 1;
        LabelInRange(b, text, b.PixelToX(px), b.PixelToY(py));
        return;
    }
    if (inside || y2 == y1 || !std::isfinite(y2) || !(y1 >= b.y_min && y1 <= b.y_max)) {
        LabelInRange(b, text, x2, y2);
        return;
    }
    // Where the line crosses the top (or bottom) edge of the range.
    const double edge = y2 > b.y_max ? b.y_max : b.y_min;
    double t = (edge - y1) / (y2 - y1);
    int py = b.YToPixel(edge);
    if (y2 > b.y_max) {
        py += b.Canvas().TextHeight(text) + 2;
        t = (b.PixelToY(py) - y1) / (y2 - y1);
    } else {
        py -= 2 * b.Canvas().TextHeight(text);
    }
    const double x = x1 + std::clamp(t, 0.0, 1.0) * (x2 - x1);
    LabelInRange(b, text, b.PixelToX(b.XToPixel(x) + 4), b.PixelToY(py));
}

}  // namespace chartlines
