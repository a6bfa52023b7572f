#pragma once
// The charts of the operational key figures, drawn on the sheet they are
// handed (the chart window's sheet when it draws or redraws) from the
// BetriebState of the last tables: the bar charts scale by the extremes
// that the key-figure table keeps, the sensitivity chart by the ROI
// extremes of the period it draws.
//
// Negative figures get a positive unit from the largest absolute value and
// a lower bound below 0; a half whose figures are all 0 stays empty.
#include "finance/U_Betrieb.h"

#include <functional>

class TBlatt;

struct BetriebChartContext {
    TBlatt& sheet;
    const BetriebState& state;
    std::function<void()> noChartPossible;  // the chart window's refusal
};

// Upper half "Produktivität", lower half "Wirtschaftlichkeit", a bar per period.
void DrawProductivityChart(const BetriebChartContext& c);
// Return on equity and on sales side by side per period.
void DrawReturnsChart(const BetriebChartContext& c);
// The ROI of SensitivityPeriod over the variation of turnover, expense and capital.
void DrawRoiSensitivityChart(const BetriebChartContext& c);
