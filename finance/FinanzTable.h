#pragma once
// A result table for the finance form's grid: its shape and its cells by
// row. The computation units build it, the form copies it into the grid.
#include <QList>
#include <QPair>
#include <QStringList>

struct FinanzTable {
    int colCount = 0, rowCount = 0, fixedRows = 0, defaultColWidth = 64;
    QList<QPair<int, int>> colWidths{};  // (column, width)
    QList<QStringList> rows{};           // missing cells stay empty

    void set(int col, int row, const QString& text)
    {
        while (rows.size() <= row)
            rows.append(QStringList());
        QStringList& r = rows[row];
        while (r.size() <= col)
            r.append(QString());
        r[col] = text;
    }
};
