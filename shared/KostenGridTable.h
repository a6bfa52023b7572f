#pragma once
// A table for a topic form's result grid, built by a computation unit as
// texts and written into the grid by the form (ShowGridTable).
#include <QList>
#include <QString>
#include <QStringList>

class TStringGrid;

struct KostenGridTable {
    QString title;  // caption of the grid's title panel
    int colCount = 0;
    int fixedRows = 1;
    int fixedCols = 0;
    int defaultColWidth = 100;
    QList<int> colWidths;     // widths of the first columns; the others keep the default
    QList<QStringList> rows;  // header rows first; each row holds colCount texts

    int rowCount() const { return int(rows.size()); }
};

// Lays out the grid as the table says: exactly its rows, each written.
void ShowGridTable(TStringGrid& grid, const KostenGridTable& table);
