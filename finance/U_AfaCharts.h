#pragma once
// The depreciation charts: two halves on the sheet they are handed (the
// chart window's sheet when it draws or redraws), computed afresh from the
// AfaState of the last evaluation. The state is only read: working values
// (book values, mixed amounts, the effect figures) are recomputed on a copy.
#include "finance/U_Afa.h"

#include <QString>

#include <functional>

class TBlatt;

struct AfaChartContext {
    TBlatt& sheet;
    const AfaState& state;
    QString currency;                       // " €": caption of the y axes
    std::function<void()> noChartPossible;  // the chart window's refusal
};

// The routines, in the order AfaChartRoutine numbers them.
enum AfaChart {
    AfaChartLinear = 0,
    AfaChartDegressive,
    AfaChartMixed,
    AfaChartOutput,
    AfaChartDigital,
    AfaChartComparison,
    AfaChartTaxComparison,
    AfaChartEffect,
};

// The chart of RadioGroupAfaArt's item; the comparison item draws the tax
// comparison while the grid holds the tax table (9 columns or more).
// -1 for no item.
int AfaChartRoutine(int item, int gridColumns);
void DrawAfaChart(int routine, const AfaChartContext& c);

void DrawLinearDepreciationChart(const AfaChartContext& c);
void DrawDegressiveDepreciationChart(const AfaChartContext& c);
void DrawMixedDepreciationChart(const AfaChartContext& c);
void DrawOutputDepreciationChart(const AfaChartContext& c);
void DrawDigitalDepreciationChart(const AfaChartContext& c);
void DrawDepreciationComparisonChart(const AfaChartContext& c);
void DrawDepreciationTaxComparisonChart(const AfaChartContext& c);
void DrawDepreciationEffectChart(const AfaChartContext& c);

// The y unit of a half from its scale value v >= 0: about v up to 100
// (v / 10 rounded, times 10), about a tenth of v above (v divided by 10
// until at most 100, rounded, times 10^(divisions - 1)). Halves round to
// even; 0 means no chart.
double AfaChartUnit(double v);
