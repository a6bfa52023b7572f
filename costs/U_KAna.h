#pragma once
// The production topic's break-even analysis ("Kostenanalyse"): its own
// state for the shared engine (U_Analyse, U_AnalyseCharts) and the points
// in which its tables, print list and charts differ from the cost topic's.
#include "costs/U_Analyse.h"
#include "costs/U_AnalyseCharts.h"

// Lives for the whole run: the chart window redraws from it after the
// production form is hidden. Reset with every other topic state.
extern BreakEvenState KAnaBreakEven;

// Number patterns in the money columns, sheet pairs in the print list.
BreakEvenVariant ProduktionBreakEvenVariant();
// "Kosten" at the 8th point, every totals segment drawn, sensitivity x up to 160.
BreakEvenChartVariant ProduktionBreakEvenChartVariant();
