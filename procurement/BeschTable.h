#pragma once
// A result table of the procurement computations as a grid shows it: its
// size, fixed rows and columns, widths, the rows of texts from row 0 (rows
// missing at the end stay empty), and a message to show when the output
// stopped early.
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

struct BeschTable {
    int cols = 0;
    int rowCount = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    int defaultWidth = 0;
    QList<std::pair<int, int>> colWidths;  // (column, width)
    QList<QStringList> rows;
    QString message;
};
