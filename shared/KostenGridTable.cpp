/*
 * Writes a computed KostenGridTable into a grid: first the counts and fixed parts, then the widths
 * and the row texts.
 */
#include "shared/KostenGridTable.h"

#include "ui/Grid.h"

void ShowGridTable(TStringGrid& grid, const KostenGridTable& t)
{
    grid.SetColCount(t.colCount);
    grid.SetRowCount(t.rowCount());
    grid.SetFixedRows(t.fixedRows);
    grid.SetFixedCols(t.fixedCols);
    grid.SetDefaultColWidth(t.defaultColWidth);
    // Columns past the end of colWidths keep the default width.
    for (int c = 0; c < t.colWidths.size(); ++c)
        grid.SetColWidths(c, t.colWidths[c]);
    for (int r = 0; r < t.rowCount(); ++r)
        grid.SetRows(r, t.rows[r]);
}
