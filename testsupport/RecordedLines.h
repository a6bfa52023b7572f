#pragma once
// Queries on the lines a recording canvas holds, for chart tests.
#include "rtl/SegmentClip.h"
#include "ui/Canvas.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QStringList>

#include <algorithm>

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

// The tick labels (texts that start with a figure) that a line drawn after
// them crosses (through the inside of the label's box), each once, in
// drawing order.
inline QStringList TickLabelsStruckThrough(const ui::TCanvas& canvas)
{
    QStringList struck;
    const QList<ui::CanvasOp>& ops = canvas.Record();
    for (int i = 0; i < ops.size(); ++i) {
        const QString label = ops[i].Text.trimmed();
        if (ops[i].Kind != ui::CanvasOpKind::Text || label.isEmpty() ||
            !(label.front().isDigit() ||
              (label.size() > 1 && label[0] == u'-' && label[1].isDigit())))
            continue;
        const QRectF inside =
            QRectF(ops[i].P1, QSizeF(canvas.TextWidth(ops[i].Text), canvas.TextHeight(ops[i].Text)))
                .adjusted(1, 1, -1, -1);
        for (int j = i + 1; j < ops.size(); ++j) {
            if (ops[j].Kind != ui::CanvasOpKind::Line)
                continue;
            const auto [t0, t1] =
                rtl::StretchInside(ops[j].P1.x(), ops[j].P1.y(), ops[j].P2.x(), ops[j].P2.y(),
                                   inside.left(), inside.right(), inside.top(), inside.bottom());
            if (t0 < t1) {
                struck << label;
                break;
            }
        }
    }
    return struck;
}

}  // namespace testsupport
