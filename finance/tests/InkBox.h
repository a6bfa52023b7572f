#pragma once
// The pixels a recorded text covers on a sheet: from its first character
// that is not a blank to its end, one line high, in the font it was drawn in.
#include "ui/Canvas.h"

#include <QFontMetrics>
#include <QRect>

inline QRect InkBox(const ui::CanvasOp& op)
{
    const QFontMetrics metrics(ui::ToQFont(op.Font));
    qsizetype blanks = 0;
    while (blanks < op.Text.size() && op.Text.at(blanks) == u' ')
        ++blanks;
    const int left = metrics.horizontalAdvance(op.Text.left(blanks));
    return QRect(op.P1.x() + left, op.P1.y(), metrics.horizontalAdvance(op.Text.mid(blanks)),
                 metrics.height());
}
