#include "games/GameGrid.h"

#include "rtl/Format.h"
#include "ui/Grid.h"

#include <QFontMetrics>

#include <algorithm>

namespace marwendo {

QString GameWhole(const char* pattern, std::int64_t value)
{
    // "%8d" becomes "%8.0n": the same width, grouped by the regional settings.
    QString grouped = QString::fromLatin1(pattern);
    if (grouped.endsWith(u'd'))
        grouped.chop(1);
    return rtl::Format(grouped + QStringLiteral(".0n"), {value});
}

QString GameGrid::cell(int col, int row) const
{
    return row >= 0 && row < rows.size() ? rows[row].value(col) : QString();
}

void GameGrid::set(int col, int row, const QString& text)
{
    while (rows.size() <= row)
        rows.append(QStringList());
    QStringList& r = rows[row];
    while (r.size() <= col)
        r.append(QString());
    r[col] = text;
}

void FillGrid(TStringGrid& grid, const GameGrid& table)
{
    grid.SetColCount(table.colCount);
    grid.SetRowCount(table.rowCount);
    grid.SetFixedRows(table.fixedRows);
    grid.SetFixedCols(table.fixedCols);
    if (table.defaultColWidth > 0)
        grid.SetDefaultColWidth(table.defaultColWidth);
    grid.SetColWidths(0, table.firstColWidth);
    for (const auto& [col, width] : table.wideCols)
        grid.SetColWidths(col, width);
    for (int r = 0; r < table.rowCount; ++r)
        for (int c = 0; c < table.colCount; ++c)
            grid.SetCells(c, r, table.cell(c, r));
    // A column the table gives too narrow for one of its texts grows as far
    // as that text needs (cells draw their text 2 pixels in).
    const QFontMetrics fm = grid.fontMetrics();
    for (int c = 0; c < table.colCount; ++c) {
        int widest = 0;
        for (int r = 0; r < table.rowCount; ++r)
            widest = std::max(widest, fm.horizontalAdvance(table.cell(c, r)));
        if (widest + 4 > grid.ColWidths(c))
            grid.SetColWidths(c, widest + 4);
    }
}

}  // namespace marwendo
