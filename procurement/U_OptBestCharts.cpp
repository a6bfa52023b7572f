#include "procurement/U_OptBestCharts.h"

#include <array>

namespace {

using OptChartHalf = bool (*)(const OptChartContext&);

struct OptChartPair {
    OptChartHalf upper;
    OptChartHalf lower;
};

}  // namespace

// Looks up the model's pair of chart functions in a fixed table and calls the lower half only when
// the upper one returns true.
void DrawOptBestCharts(int model, const OptChartContext& c)
{
    static const std::array<OptChartPair, 12> pairs{{
        {DrawCostCurvesModel1, DrawTotalCostModel1},
        {DrawCostCurvesModel2, DrawTotalCostModel2},
        {DrawCostCurvesModel3, DrawTotalCostModel3},
        {DrawCostCurvesModel4, DrawTotalCostModel4},
        {DrawCostCurvesModel5, DrawTotalCostModel5},
        {DrawCostCurvesModel6, DrawTotalCostModel6},
        {DrawCostCurvesModel7, DrawTotalCostModel7},
        {DrawCostCurvesModel8, DrawTotalCostModel8},
        {DrawCostCurvesModel9, DrawTotalCostModel9},
        {DrawCostCurvesModel10, DrawTotalCostModel10},
        {DrawCostCurvesModel11, DrawTotalCostModel11},
        {DrawCostCurvesModel12, DrawTotalCostModel12},
    }};
    // Model numbers outside 1 … 12 return at once, drawing nothing and not calling
    // noChartPossible.
    if (model < 1 || model > int(pairs.size()))
        return;
    // Model n sits at index n - 1, so the table's order must follow the model numbers.
    const OptChartPair& pair = pairs[size_t(model - 1)];
    if (pair.upper(c))
        pair.lower(c);
}
