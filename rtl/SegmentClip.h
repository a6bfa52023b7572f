#pragma once
// The part of a straight segment that lies inside an axis-parallel box
// (clipping by the segment's parameter), for charts that end lines at their
// range or leave texts free.

#include <algorithm>
#include <utility>

namespace rtl {

// The stretch [t0, t1] of the segment (x1, y1) -> (x2, y2), t running from 0
// to 1, that lies inside left <= x <= right, low <= y <= high; t0 >= t1 where
// none does (or the segment only touches the box).
inline std::pair<double, double> StretchInside(double x1, double y1, double x2, double y2,
                                               double left, double right, double low, double high)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - left, right - x1, y1 - low, high - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return {1, 0};
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return {t0, t1};
}

}  // namespace rtl
