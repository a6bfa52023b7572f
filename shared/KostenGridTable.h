#pragma once
// A table for the cost form's shared result grid, built by a computation
// unit as texts and written into the grid by the form.
#include <QList>
#include <QString>
#include <QStringList>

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
