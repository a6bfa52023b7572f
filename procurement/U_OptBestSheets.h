#pragma once
// The result sheets of the order-quantity models as texts: the base data
// ("Basisdaten", sheet BlattOptBest), the optimum ("Optimum", sheet
// BlattOptBest1) and the same lines as label/value rows for the print
// lists. Plain computation: the form draws the texts and keeps the lists.
#include "procurement/U_OptBest.h"

#include <QList>
#include <QString>
#include <QStringList>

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

struct OptSheets {
    OptSheet base;     // BlattOptBest
    OptSheet optimum;  // BlattOptBest1
    bool sheetButtons = true;    // "Optimum" and "Basisdaten" shown
    bool baseHalfWidth = false;  // BlattOptBest takes half the form's width
    QStringList printList1;
    bool writesList2 = false;  // false: PrintList2 keeps what it holds
    QStringList printList2;
};

// The sheets of models 1 to 3 from the evaluated state; gridTitle is the
// caption of the grid's title panel (model 1 prints it first). Model 2
// keeps its capacity figures in s. Other models give empty sheets.
OptSheets WriteOptimumSheets(OptBestState& s, const QString& gridTitle);
