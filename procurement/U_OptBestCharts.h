#pragma once
// The cost charts of the order-quantity models, drawn on the sheet they are
// handed from the order-quantity state (the chart window's sheet when the
// window draws or redraws). Every model has two: the cost components and
// their sum over the order quantity in the upper half, the total cost with
// the purchase of the goods in the lower half. They draw what the last
// cost table left (its step and samples), so a redraw gives the same
// picture. A chart that cannot be scaled (all its costs 0) refuses through
// noChartPossible and draws nothing further.
#include <QString>

#include <functional>

struct OptBestState;
class TBlatt;

struct OptChartContext {
    TBlatt& sheet;
    const OptBestState& state;
    QString currency;                       // "€", follows "Kosten in "
    std::function<void()> noChartPossible;  // the chart window's refusal
};

// Upper halves; false when the chart was refused.
bool DrawCostCurvesModel1(const OptChartContext& c);
bool DrawCostCurvesModel2(const OptChartContext& c);
bool DrawCostCurvesModel3(const OptChartContext& c);
bool DrawCostCurvesModel4(const OptChartContext& c);
bool DrawCostCurvesModel5(const OptChartContext& c);
bool DrawCostCurvesModel6(const OptChartContext& c);
bool DrawCostCurvesModel7(const OptChartContext& c);
bool DrawCostCurvesModel8(const OptChartContext& c);
bool DrawCostCurvesModel9(const OptChartContext& c);
bool DrawCostCurvesModel10(const OptChartContext& c);
bool DrawCostCurvesModel11(const OptChartContext& c);
bool DrawCostCurvesModel12(const OptChartContext& c);

// Lower halves; false when the chart was refused.
bool DrawTotalCostModel1(const OptChartContext& c);
bool DrawTotalCostModel2(const OptChartContext& c);
bool DrawTotalCostModel3(const OptChartContext& c);
bool DrawTotalCostModel4(const OptChartContext& c);
bool DrawTotalCostModel5(const OptChartContext& c);
bool DrawTotalCostModel6(const OptChartContext& c);
bool DrawTotalCostModel7(const OptChartContext& c);
bool DrawTotalCostModel8(const OptChartContext& c);
bool DrawTotalCostModel9(const OptChartContext& c);
bool DrawTotalCostModel10(const OptChartContext& c);
bool DrawTotalCostModel11(const OptChartContext& c);
bool DrawTotalCostModel12(const OptChartContext& c);

// Both halves of model 1 … 12, the upper first; a refused upper half
// leaves the lower one undrawn (the refusal takes the whole sheet).
void DrawOptBestCharts(int model, const OptChartContext& c);
