#pragma once
// Lines and labels of the topic's charts that stay inside the sheet's
// world range: a cost line that would run past an axis ends at it, and a
// label is kept inside the plotting area, clear of the tick labels under
// the x axis.
#include "shell/Kurs03.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace chartlines {

// The part of the segment inside x_min … x_max, y_min … y_max (nothing
// when none is).
inline void LineInRange(TBlatt& b, double x1, double y1, double x2, double y2)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - b.x_min, b.x_max - x1, y1 - b.y_min, b.y_max - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // A segment that only touches the range draws nothing.
    if (!(t0 < t1) || !std::isfinite(t0) || !std::isfinite(t1))
        return;
    b.Line(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

// A label at (x, y) (its top-left corner), kept inside the range and off
// the band under the x axis that the tick labels take: one that would run
// into it moves to the nearer side.
inline void LabelInRange(TBlatt& b, const QString& text, double x, double y)
{
    const int h = b.Canvas().TextHeight(text);
    const int axis = b.YToPixel(b.AxisY);
    const int bandTop = axis - h - 1, bandBottom = axis + h + 4;
    int py = std::clamp(b.YToPixel(y), b.YToPixel(b.y_max) + 1, b.YToPixel(b.y_min) - h);
    if (py > bandTop && py < bandBottom)
        py = py - bandTop < bandBottom - py || bandBottom + h > b.YToPixel(b.y_min) ? bandTop
                                                                                    : bandBottom;
    b.TextAt(text, std::clamp(x, b.x_min, b.x_max), b.PixelToY(py));
}

}  // namespace chartlines
