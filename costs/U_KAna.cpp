/*
 * Holds the production topic's break-even state and builds its table and chart variants, setting
 * only the fields where they differ from the cost topic's.
 */
#include "costs/U_KAna.h"

#include "shell/TopicState.h"

BreakEvenState KAnaBreakEven;

namespace {
// The comma expression registers the reset during static initialisation and yields true, so a
// constant can hold it.
const bool kanaResetRegistered =
    (RegisterStateReset([] { KAnaBreakEven = BreakEvenState{}; }), true);
}  // namespace

BreakEvenVariant ProduktionBreakEvenVariant()
{
    BreakEvenVariant v;
    v.moneyInTables = false;
    v.printSheetPairs = true;
    return v;
}

BreakEvenChartVariant ProduktionBreakEvenChartVariant()
{
    BreakEvenChartVariant v;
    v.costLabelPoint = 8;
    v.clipTotalsSegments = false;
    v.sensitivityXMax = 160;
    return v;
}
