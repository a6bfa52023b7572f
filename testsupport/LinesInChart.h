#pragma once
// Reads every line a chart drew against the axis of the area it lies in:
// a line past the range's top or bottom, or outside any area with axes,
// is a line the reader does not see where its value is. For chart tests of
// any topic.
#include "shell/Kurs03.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cmath>

namespace testsupport {

// The lines (not black: axes and ticks are black) and bars (filled in a
// colour) whose ends lie off the y range of their area by more than a pixel
// and a half, as "y at (x, y)".
inline QStringList LinesOffTheirAxis(TBlatt& sheet)
{
    QStringList off;
    for (const ui::CanvasOp& op : sheet.Canvas().Record()) {
        const bool line = op.Kind == ui::CanvasOpKind::Line && op.Pen.Color != QColor(Qt::black);
        const bool bar = op.Kind == ui::CanvasOpKind::Rectangle &&
                         op.Brush.Color != QColor(Qt::white) && op.Brush.Color != QColor(Qt::black);
        if (!line && !bar)
            continue;
        for (const QPoint p : {op.P1, op.P2}) {
            double x = 0, y = 0, yMin = 0, yMax = 0, yBelow = 0;
            if (!sheet.ReadOut(p.x(), p.y(), x, y) || !sheet.RangeAt(p.y(), yMin, yMax)) {
                off << QStringLiteral("outside at (%1, %2)").arg(p.x()).arg(p.y());
                continue;
            }
            double ignored = 0;
            sheet.ReadOut(p.x(), p.y() + 1, ignored, yBelow);
            const double pixel = std::abs(y - yBelow);
            if (y < yMin - 1.5 * pixel || y > yMax + 1.5 * pixel)
                off << QStringLiteral("%1 at (%2, %3), axis %4 … %5")
                           .arg(y)
                           .arg(p.x())
                           .arg(p.y())
                           .arg(yMin)
                           .arg(yMax);
        }
    }
    return off;
}

// Whether a y tick label below 0 was written ("-2.000", "-0,5", "-1 Tsd.").
inline bool HasTickBelowZero(TBlatt& sheet)
{
    for (const QString& text : sheet.Canvas().Texts()) {
        const QString t = text.trimmed();
        if (t.size() > 1 && t[0] == u'-' && t[1].isDigit())
            return true;
    }
    return false;
}

}  // namespace testsupport
