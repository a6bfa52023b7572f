#pragma once
// A report table of a game as texts: its title, shape and cells. The games'
// computation units build it, the forms copy it into their grids.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

class TStringGrid;

namespace marwendo {

struct GameGrid {
    QString title;  // caption of the grid's title panel
    int colCount = 1;
    int rowCount = 1;
    int fixedRows = 1;
    int fixedCols = 1;
    int firstColWidth = 100;
    int defaultColWidth = 0;          // of the other columns; 0 keeps the grid's
    QList<QPair<int, int>> wideCols;  // (column, width) set after the others
    QList<QStringList> rows;          // missing cells stay empty

    QString cell(int col, int row) const;
    void set(int col, int row, const QString& text);
};

// A whole figure of a report table, with thousands points ("-347.675"):
// pattern is "%<width>d", the width padding on the left as in a %d field.
QString GameWhole(const char* pattern, std::int64_t value);

// Shape, column widths and cells; every other cell is emptied. A column
// grows where one of its texts needs more than the table's width.
void FillGrid(TStringGrid& grid, const GameGrid& table);

}  // namespace marwendo
