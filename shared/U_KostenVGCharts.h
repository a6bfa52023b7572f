#pragma once
// The charts of the two cost comparisons: make-or-buy (chart 501) and the
// plant comparison (chart 504), drawn on the sheet they are handed from
// the inputs of the last evaluation. Every screen with a plant comparison
// draws through the same routine.
#include "shared/U_EigenFremd.h"
#include "shared/U_KostenVG.h"

#include <functional>

class TBlatt;

// noChartPossible runs instead of drawing when the figures give no usable
// range (a cost reference beyond what a scale step can hold).
void DrawMakeOrBuyChart(TBlatt& sheet, const MakeOrBuyInput& in,
                        const std::function<void()>& noChartPossible);
void DrawPlantComparisonChart(TBlatt& sheet, const PlantComparisonInput& in,
                              const std::function<void()>& noChartPossible);
