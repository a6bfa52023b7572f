#pragma once
// The texts of a result grid its columns cut: "column/row: text" of each
// cell whose text is wider than its column leaves room (its inset and the
// grid line included).
#include "ui/Grid.h"

#include <QFontMetrics>
#include <QStringList>

inline QStringList CellsCutOff(const TStringGrid& grid)
{
    QStringList cut;
    const QFontMetrics metrics = grid.fontMetrics();
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r) {
            const QString text = grid.Cells(c, r);
            if (!text.trimmed().isEmpty() &&
                metrics.horizontalAdvance(text) + 4 > grid.ColWidths(c))
                cut << QStringLiteral("%1/%2: %3").arg(c).arg(r).arg(text);
        }
    return cut;
}
