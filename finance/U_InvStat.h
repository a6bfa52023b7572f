#pragma once
// The static investment appraisal (cost, profit and return on the average
// capital) and the surpluses the comparison screen derives from the same
// static figures for the dynamic methods.
#include "finance/U_Inv1.h"

void ComputeStaticResults(InvestData& d);
// The table "STATISCHE INVESTITIONSRECHNUNG"; currency is the label in the
// column titles ("€"). The caller captions the grid.
InvGridTable StaticTable(const InvestData& d, const QString& currency);
// Yearly surpluses: revenue less the cash part of the cost (the cost
// without depreciation and imputed interest on half the sum). False when a
// surplus lies beyond the whole numbers the surpluses hold; the surpluses
// are then all 0.
bool SurplusFromStaticData(InvestData& d);

// A year whose depreciation a and imputed interest z reach its costs, which
// should contain them: no cash cost, no surplus to derive.
struct InvCostsCovered {
    int alt = 0, year = 0;
    double covered = 0, cost = 0;  // a + z and the costs
};
// The first such year of an alternative in use (with constant figures year
// 1 stands for all), or none.
std::optional<InvCostsCovered> FirstCostsCovered(const InvestData& d);
// The message of the dynamic view for it.
QString CostsCoveredMessage(const InvCostsCovered& c);
