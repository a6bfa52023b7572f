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

// Whether a recorded line crosses the inside of the text op's box.
inline bool LineCrossesText(const ui::TCanvas& canvas, const ui::CanvasOp& text,
                            const ui::CanvasOp& line)
{
    const QRectF inside =
        QRectF(text.P1, QSizeF(canvas.TextWidth(text.Text), canvas.TextHeight(text.Text)))
            .adjusted(1, 1, -1, -1);
    const auto [t0, t1] =
        rtl::StretchInside(line.P1.x(), line.P1.y(), line.P2.x(), line.P2.y(), inside.left(),
                           inside.right(), inside.top(), inside.bottom());
    return t0 < t1;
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
        // A label cleared before the line came (moved off it) is gone.
        const QRect box(ops[i].P1, QSize(canvas.TextWidth(ops[i].Text),
                                         canvas.TextHeight(ops[i].Text)));
        for (int j = i + 1; j < ops.size(); ++j) {
            if (ops[j].Kind == ui::CanvasOpKind::FillRect && ops[j].Rect.contains(box))
                break;
            if (ops[j].Kind == ui::CanvasOpKind::Line && LineCrossesText(canvas, ops[i], ops[j])) {
                struck << label;
                break;
            }
        }
    }
    return struck;
}

// Which of the given texts (curve labels, captions) any recorded line
// crosses, drawn before or after them, each once, in drawing order.
inline QStringList TextsStruckThrough(const ui::TCanvas& canvas, const QStringList& texts)
{
    QStringList struck;
    const QList<ui::CanvasOp> lines = canvas.OpsOfKind(ui::CanvasOpKind::Line);
    for (const ui::CanvasOp& op : canvas.OpsOfKind(ui::CanvasOpKind::Text)) {
        if (!texts.contains(op.Text) || struck.contains(op.Text))
            continue;
        if (std::any_of(lines.begin(), lines.end(), [&](const ui::CanvasOp& line) {
                return LineCrossesText(canvas, op, line);
            }))
            struck << op.Text;
    }
    return struck;
}

}  // namespace testsupport
