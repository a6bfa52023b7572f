#pragma once
// Cost tables of the order-quantity models: a few order quantities below
// the optimum, the optimum and a few above it, each with its costs, and in
// the same run the 144 samples per cost curve that the charts draw. Plain
// computation on the order-quantity state; the form copies the table into
// its grid and shows the message.
#include "procurement/U_OptBest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

inline const QString kOptCostTableTooLarge =
    QString::fromUtf8("Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
                      "Beginnen Sie nochmal mit kleineren Eingabewerten !");

// The grid as the table leaves it: two fixed title rows, data row i in
// grid row i + 1; at least 13 rows, more when more rows were written.
struct OptCostTable {
    int colCount = 8;
    int rowCount = 13;
    int defaultColWidth = 150;
    std::map<int, int> colWidths;  // columns whose width differs from the default
    QList<QStringList> cells;      // rowCount rows of colCount texts
    QString message;               // empty, or the overflow message to show
    bool detailButton = false;     // model 3 with outside store: "Gesamtkosten" shown

    const QString& cell(int row, int col) const { return cells.at(row).at(col); }
    int dataRows() const;  // grid rows below the titles that hold a row
};

// Models 1 to 3, chosen by s.OptModel.
OptCostTable ShowCostTableModels1To3(OptBestState& s);
// Models 4 and 5 for a service level in % (callers pass s.TableStartValue).
OptCostTable ShowCostTableModel4(OptBestState& s, double serviceLevel);
OptCostTable ShowCostTableModel5(OptBestState& s, double serviceLevel);

// Models 6 to 12. The shortage models take the service level in %
// (callers pass s.TableStartValue); each expects its optimum computed.
// They read s.CostGridOutput (components or totals, models 6 and 10 to 12)
// and s.ServiceLevelGiven (no optimum row; model 12 then does not take
// the optimum's own values at its quantity).
OptCostTable FillCostTableModel6(OptBestState& s, double serviceLevel);
OptCostTable FillCostTableModel7(OptBestState& s);
OptCostTable FillCostTableModel8(OptBestState& s);
OptCostTable FillCostTableModel9(OptBestState& s);
OptCostTable FillCostTableModel10(OptBestState& s, double serviceLevel);
OptCostTable FillCostTableModel11(OptBestState& s, double serviceLevel);
OptCostTable FillCostTableModel12(OptBestState& s, double serviceLevel);

// The table of s.OptModel (1 to 12), the shortage models at
// s.TableStartValue; an empty table for no model.
OptCostTable CostTableOfModel(OptBestState& s);

// The step of models 4 and 5 and of model 3: raw reduced to one significant
// digit (halves to even), never below one unit.
double OptCostTableLeadingDigitStep(double raw);
