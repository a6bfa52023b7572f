#include "costs/U_AnalyseGrid.h"

#include <algorithm>

#include "ui/Dialogs.h"
#include "ui/Grid.h"

void ShowTableInGrid(TStringGrid& grid, const BreakEvenTable& t, const QString& tooLargeMessage,
                     int rowCount)
{
    const int rows = rowCount < 0 ? t.rowCount() : rowCount;
    grid.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    grid.SetColCount(t.colCount);
    grid.SetRowCount(rows);
    grid.SetFixedRows(t.fixedRows);
    grid.SetFixedCols(t.fixedCols);
    grid.SetDefaultColWidth(t.defaultColWidth);
    for (int c = 0; c < t.colWidths.size(); ++c)
        grid.SetColWidths(c, t.colWidths[c]);
    // The rows appear one by one between the messages: what another table
    // left in the grid must not stand under these headers meanwhile, and
    // each row's figures widen their columns as it is written.
    for (int r = 0; r < rows; ++r)
        grid.SetRows(r, QStringList(t.colCount, QString()));
    for (int r = 0; r < std::max(rows, t.rowCount() + 1); ++r) {
        const bool tooLarge = t.tooLargeRows.contains(r);
        if (tooLarge && t.reportBeforeRow)
            ui::ShowMessage(tooLargeMessage);
        if (r < t.rowCount()) {
            grid.SetRows(r, t.rows[r]);
            grid.WidenColsToText();
        }
        if (tooLarge && !t.reportBeforeRow)
            ui::ShowMessage(tooLargeMessage);
    }
}
