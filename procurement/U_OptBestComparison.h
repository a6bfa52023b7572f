#pragma once
// The total-cost comparison of the discount models 7 to 12 as data: the
// numbered alternatives and the optimum on the comparison sheet, a grid
// row per alternative with its cost split, and the print lists. Model 12
// whose store binds compares its three optima instead, beside its input
// data. Plain computation: the form draws the sheets, fills the grid and
// keeps the lists.
#include "procurement/U_OptBest.h"
#include "procurement/U_OptBestSheets.h"
#include "procurement/U_OptBest_CostTables.h"

#include <QString>
#include <QStringList>

inline const QString kOptResultsTooLarge =
    QString::fromUtf8("Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
                      "Beginnen Sie erneut mit kleineren Eingabedaten !");

struct OptComparison {
    OptSheet comparison;  // BlattOptBest1
    OptSheet base;        // BlattOptBest beside it (model 12 with a binding store only)
    bool writesGrid = false;
    OptCostTable grid;  // its message is kOptResultsTooLarge when a value does not fit
    QStringList printList1;
    bool writesList2 = false;  // false: PrintList2 keeps what it holds
    QStringList printList2;
};

// Model 12 whose unlimited stock does not fit compares its three optima.
bool OptComparesThreeOptima(const OptBestState& s);

// Models 7 to 12: the alternatives of the model's set, the optimum, the
// grid and PrintList1. gridTitle heads the list of models 7 to 9. The
// stored sets stay as they are: entries that would already earn the next
// level's price are left out of what is shown only.
OptComparison DrawTotalCostComparison(const OptBestState& s, const QString& gridTitle);

// Model 12: the input data on the base sheet and the costs of the optimum
// without capacity limit, with it, and with the outside store; both print
// lists in fours. currencySign goes into the total's label.
OptComparison DrawModel12Comparison(const OptBestState& s, const QString& currencySign);

// The comparison that the model shows ("Kostenvergleich").
OptComparison WriteTotalCostComparison(const OptBestState& s, const QString& gridTitle,
                                       const QString& currencySign);
