#pragma once
// The result sheets of the order-quantity models as texts: the base data
// ("Basisdaten", sheet BlattOptBest), the optimum ("Optimum", sheet
// BlattOptBest1) and the same lines as label/value rows for the print
// lists. Plain computation: the form draws the texts and keeps the lists.
#include "procurement/U_OptBest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One text: a label drawn with TextAt at (x, y), or a value drawn
// right-aligned in the box from x to x + boxWidth.
struct OptSheetText {
    QString text;
    double x = 0;
    double y = 0;
    bool rightAligned = false;
    double boxWidth = 0;
};

struct OptSheet {
    bool drawn = false;
    double xMin = -15, xMax = 25, yMin = -1, yMax = 10;
    QList<OptSheetText> texts;
};

// The width the model gives BlattOptBest beside the optimum.
enum class OptSheetWidth {
    Unchanged,
    Half,        // the form's width div 2
    HalfLess50,  // the form's width div 2 - 50
    TwoFifths,   // (the form's width div 5) * 2
};
int OptSheetWidthFor(OptSheetWidth width, int formWidth);

struct OptSheets {
    OptSheet base;             // BlattOptBest
    OptSheet optimum;          // BlattOptBest1
    bool sheetButtons = true;  // "Optimum" and "Basisdaten" shown
    OptSheetWidth baseWidth = OptSheetWidth::Unchanged;
    // Model 6 shows "Kostenvergleich" when its capacity binds, else hides it.
    std::optional<bool> comparisonButton;
    QStringList printList1;
    bool writesList2 = false;  // false: PrintList2 keeps what it holds
    QStringList printList2;
};

// The sheets and print lists of the current model from the evaluated
// state; gridTitle is the caption of the grid's title panel (model 1
// prints it first), currencyLabel the form's currency text (models 4 and
// 12 put it into labels). Model 2 keeps its capacity figures in s; models
// 6 and 12 copy the service level they show into s.OptServiceLevel. A
// model number outside 1 to 12 gives empty sheets.
OptSheets WriteOptimumSheets(OptBestState& s, const QString& gridTitle,
                             const QString& currencyLabel);

// The cost comparison of the three model-6 solutions, drawn in the place
// of the optimum sheet.
OptSheet WriteCostComparisonSheet(const OptBestState& s);
