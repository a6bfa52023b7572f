#pragma once
// Queries on the lines a recording canvas holds, for chart tests.
#include "ui/Canvas.h"

#include <QColor>
#include <QPoint>

namespace testsupport {

// The recorded lines drawn with a pen of colour, in drawing order.
inline QList<ui::CanvasOp> LinesIn(const ui::TCanvas& canvas, const QColor& colour)
{
    QList<ui::CanvasOp> r;
    for (const auto& op : canvas.OpsOfKind(ui::CanvasOpKind::Line))
        if (op.Pen.Color == colour)
            r.append(op);
    return r;
}

// Whether a line from a to b was recorded.
inline bool HasLine(const ui::TCanvas& canvas, QPoint a, QPoint b)
{
    for (const auto& op : canvas.OpsOfKind(ui::CanvasOpKind::Line))
        if (op.P1 == a && op.P2 == b)
            return true;
    return false;
}

}  // namespace testsupport
