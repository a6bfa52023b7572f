#pragma once
// What the result views of the order-quantity panel decide without
// widgets: the print job for the model, its case and the views on screen,
// the columns 5 to 7 that the cost-detail toggle of models 3 and 9
// rewrites, and the check of an entered service level.
#include "procurement/U_OptBest.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Captions that carry the view state of the two toggle buttons.
inline const QString kOptCaptionComparison = QStringLiteral("Kostenvergleich");  // optimum view
inline const QString kOptCaptionCosts = QStringLiteral("Kosten");   // comparison, models 7 to 12
inline const QString kOptCaptionOptima = QStringLiteral("Optima");  // comparison, models 1 to 6
inline const QString kOptCaptionTotal = QStringLiteral("Gesamtkosten");  // components shown
inline const QString kOptCaptionStock = QStringLiteral("Lagerkosten");   // totals shown

enum class OptPrintKind {
    None,
    PairsAndGrid,
    PairsSideBySideAndGrid,
    PairsBesideValuesAndGrid,
    PairsBesideTriplesAndGrid,
    QuadColumnsPortraitThenGrid,  // the list on its own pages, then the grid
    StaggeredPairsAndGrid,
    QuadColumnsAndGrid,
    TriplesAndGrid,
    QuadsAndGrid,
};

enum class OptPrintLists {
    List1,      // PrintList1
    List1And2,  // PrintList1 and PrintList2 as the job's two lists
    List2,      // PrintList2
    Joined,     // PrintList1 followed by PrintList2, as one list
};

struct OptPrintJob {
    OptPrintKind kind = OptPrintKind::None;
    std::vector<int> columns;  // the job's column arguments in its order
    OptPrintLists lists = OptPrintLists::List1;
};

// The job for the evaluated model; comparisonCaption and detailCaption are
// the captions of "Kostenvergleich" and "Gesamtkosten" as they stand.
OptPrintJob OptPrintJobFor(const OptBestState& s, const QString& comparisonCaption,
                           const QString& detailCaption);

// Columns 5, 6 and 7 of the cost table of models 3 and 9: two head texts
// and the values of table rows 1 … rows (at most 11) per column.
struct OptDetailColumns {
    std::array<std::array<QString, 2>, 3> heads;
    std::array<QStringList, 3> cells;
};
OptDetailColumns OptDetailColumnsFor(const OptBestState& s, bool totals, int rows);

// The entered service level in %: a number from 0 to 100, else none.
std::optional<double> ReadServiceLevel(const QString& text);
