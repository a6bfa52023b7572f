#pragma once
// Texts of the procurement charts placed where they can be read: the y
// caption above the top of its axis, clear of the top tick's label, and
// curve labels kept inside their chart, off the tick labels and off the
// labels placed before them.
#include <QList>
#include <QRect>
#include <QString>

class TBlatt;

// The y axis caption right of the axis, its baseline at the axis's top.
void YAxisTitleAbove(TBlatt& sheet, const QString& text);

// Labels of one chart area (the scale set last). Each label stands with
// its top-left corner at its world point, as TBlatt::TextAt puts it, unless
// that point would hide it: then it moves above the point (near the x
// axis), left of it (at the right edge) or down into the area (above the
// top); where another label is in the way it shifts along its line to
// either side, never onto another label's row.
class ChartLabels {
public:
    explicit ChartLabels(TBlatt& sheet) : sheet_(sheet) {}
    // Returns where the label stands, in pixels.
    QRect Add(const QString& text, double x, double y);

private:
    TBlatt& sheet_;
    QList<QRect> placed_;
};
