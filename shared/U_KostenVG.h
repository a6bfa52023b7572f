#pragma once
// Plant comparison ("Kostenvergleich"): two linear cost lines, the quantity
// where they meet, four result lines and a 20-row cost table. Plain
// computation on texts, so every screen with such a comparison (the cost
// form, the investment topic) reads and evaluates through the same code.
// The make-or-buy comparison shares the reading and the step rules.
#include "shared/KostenGridTable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

inline constexpr int CostCompareTableRows = 20;
// From here on the critical quantity, shown with one decimal, has more
// digits than the program holds.
inline constexpr double CostCompareMaxCritical = 1e14;

// Outcome of reading a comparison's edits: the messages to show in order
// and the field to focus (-1: none, else its index in edit order).
struct CostCompareRead {
    bool Ok = false;
    QStringList Messages;
    int FocusField = -1;
};

// Converts the trimmed texts in order: the first into quantity (a whole
// number), the others into the cost targets. Stops at the first failure,
// so targets before it hold their new values and the rest keep theirs.
// The index of the text that did not convert; -1 when all did.
int ReadCostFields(const QStringList& texts, int& quantity, std::initializer_list<double*> costs);

// The shared read rule: a figure that did not convert (unread, an index of
// figures) or lies below 0 is refused on its field: nothing is produced in
// negative numbers or costs less than nothing. The message names the field
// (fieldNames in edit order, the quantity first) and what it takes.
// Otherwise equal variable costs give no comparison.
CostCompareRead FinishCostCompareRead(int unread, std::initializer_list<double> figures,
                                      const QStringList& fieldNames, double variableCost1,
                                      double variableCost2);

// NiceStepInt with 10 for a range of 0, the smallest step it gives otherwise.
std::int64_t CostCompareNiceStep(double x);

// The step of a 20-row table that runs over 0 … reference (at least 1).
std::int64_t CostCompareTableStep(double reference);

// A quantity of a comparison's table with thousands points, indented and
// right-aligned to the table's largest quantity, so the column reads alike
// from 100 to 1.000 and up.
QString CostCompareQuantity(std::int64_t quantity, std::int64_t largest);

// Where two cost lines meet: x* = fixedDifference / variableDifference.
// Lines that meet at a quantity above 0 have a critical quantity (Meet, with
// the table step); lines that meet at 0 or below only do not: the one with
// the lower variable cost is then the cheaper one at every quantity. Ok is
// false (with the message) for parallel lines and for an x* too large to
// show.
struct CostCrossing {
    bool Ok = false;
    QString Message;
    bool Meet = false;
    double CriticalQuantity = 0;
    std::int64_t Step = 1;
};
CostCrossing CostLinesCrossing(double fixedDifference, double variableDifference);

struct PlantComparisonInput {
    int Quantity = 0;
    double FixedCost1 = 0;
    double FixedCost2 = 0;
    double VariableCost1 = 0;
    double VariableCost2 = 0;
};

struct PlantComparisonOutput {
    bool Ok = false;
    QString Message;  // shown instead of any result when !Ok
    // 1 or 2 where that plant costs less at every quantity (the lines meet
    // at 0 or below only): the first two lines say so, no critical quantity.
    int CheaperEverywhere = 0;
    double CriticalQuantity = 0;
    double CriticalCost = 0;
    std::int64_t Step = 1;
    std::int64_t Start = 0;  // the table's rows are Start + Step * i
    QStringList Labels;      // LabelKostenVergleichAus1 .. 4
    KostenGridTable Table;
};

// texts in edit order: quantity, fixed 1, variable 1, fixed 2, variable 2.
// A negative quantity or cost is refused like a text that does not
// convert, with the focus on that field.
CostCompareRead ReadPlantComparisonTexts(const QStringList& texts, PlantComparisonInput& in);
PlantComparisonOutput EvaluatePlantComparison(const PlantComparisonInput& in);
// The print list of the plant comparison: the left and right column
// alternate, so each printed line holds one of each.
QStringList PlantComparisonPrintList(const QStringList& labels);
