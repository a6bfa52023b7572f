#include "finance/FinanzGrid.h"

#include "ui/Grid.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// The room a cell's text takes: its inset on the left and a pixel of air
// before the grid line.
constexpr int kFinanzCellChrome = 4;

}  // namespace

void FillFinanzGrid(TStringGrid& grid, const FinanzTable& t, int fixedCols)
{
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetColCount(t.colCount);
    grid.SetRowCount(t.rowCount);
    grid.SetFixedRows(t.fixedRows);
    grid.SetFixedCols(fixedCols);
    grid.SetDefaultColWidth(t.defaultColWidth);
    for (const auto& [col, width] : t.colWidths)
        grid.SetColWidths(col, width);
    const QFontMetrics metrics = grid.fontMetrics();
    for (int c = 0; c < t.colCount; ++c) {
        int need = grid.ColWidths(c);
        for (int r = 0; r < t.rowCount; ++r) {
            const QString text = t.rows.value(r).value(c);
            grid.SetCells(c, r, text);
            if (!text.trimmed().isEmpty())
                need = std::max(need, metrics.horizontalAdvance(text) + kFinanzCellChrome);
        }
        if (need > grid.ColWidths(c))
            grid.SetColWidths(c, need);
    }
}
