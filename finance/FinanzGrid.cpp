/*
 * Copies a FinanzTable into a grid: its shape first, then the widths and cells, then widening to
 * the texts.
 */
#include "finance/FinanzGrid.h"

#include "ui/Grid.h"

void FillFinanzGrid(TStringGrid& grid, const FinanzTable& t, int fixedCols)
{
    // Fixed counts go to 0 first so the old ones cannot clash with the new shape.
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetColCount(t.colCount);
    grid.SetRowCount(t.rowCount);
    grid.SetFixedRows(t.fixedRows);
    grid.SetFixedCols(fixedCols);
    grid.SetDefaultColWidth(t.defaultColWidth);
    for (const auto& [col, width] : t.colWidths)
        grid.SetColWidths(col, width);
    for (int r = 0; r < t.rowCount; ++r)
        for (int c = 0; c < t.colCount; ++c)
            grid.SetCells(c, r, t.rows.value(r).value(c));
    grid.WidenColsToText();
}
