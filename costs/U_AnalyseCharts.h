#pragma once
// The five break-even charts, drawn on a sheet from a topic's
// BreakEvenState (the chart window's sheet when the window redraws).
// Each topic passes its own state, currency caption and variant.
#include "costs/U_Analyse.h"

#include <QString>

#include <functional>

class TBlatt;

// What a topic's variant of the charts changes; the defaults are the
// cost topic's.
struct BreakEvenChartVariant {
    int costLabelPoint = 3;           // point of "Kosten" on the cost chart
    // Upper half of the totals-and-units chart: a segment starting above
    // the top of the range is left out.
    bool clipTotalsSegments = true;
    // Lower half: a unit-cost segment is drawn only when it starts below
    // the top (true) or not above it (false).
    bool unitSegmentsBelowTop = true;
    double sensitivityXMax = 170;
    double sensitivityReferenceFactor = 1;  // y scale from factor * x_BE
};

struct BreakEvenChartContext {
    TBlatt& sheet;
    const BreakEvenState& state;
    QString currencyParen;              // "(€)", follows the y captions
    std::function<void()> noChartPossible;  // the chart window's refusal
    BreakEvenChartVariant variant = {};
};

// Item 0 "Kosten".
void DrawBreakEvenCostChart(const BreakEvenChartContext& c);
// Item 1 "Kosten/Umsatz und Gewinn/Verlust".
void DrawBreakEvenProfitChart(const BreakEvenChartContext& c);
// Item 2 "Stückkosten".
void DrawBreakEvenUnitCostChart(const BreakEvenChartContext& c);
// Item 3 "Gesamtgrößen und Stückgrößen".
void DrawBreakEvenTotalsAndUnitsChart(const BreakEvenChartContext& c);
// Item 4 "Sensitivitätsanalyse".
void DrawBreakEvenSensitivityChart(const BreakEvenChartContext& c);

// The routine of item 0 … 4 of the chart window's "Kostenrechnung" group.
void DrawBreakEvenChartItem(int item, const BreakEvenChartContext& c);
