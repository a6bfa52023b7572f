#pragma once
// Full cost versus contribution margin: the direct costs count as wholly
// variable, a chosen share of the overheads as fixed. Works on the cost-unit
// programme; after a deletion the deleted product's fixed overheads stay.
#include "costs/U_Bab.h"

// Over slots 1..5 whatever ProductCount says; empty slots add 0. Needs the
// unit and period costs of the programme.
void ComputeContributionMargins(const CostUnitProgramme& p, ContributionData& c);
// Revenue at the break-even point; 0 without a positive revenue and a
// positive contribution ratio.
double BreakEvenRevenue(const CostUnitProgramme& p, const ContributionData& c);
// Fixed share dialog through the dialog service: warns after a deletion,
// refuses what is no share of 0..100 and asks again; cancel keeps the
// share; a changed share clears ProductDeleted.
void AskFixedCostShare(CostUnitProgramme& p, ContributionData& c);
void ClearContributionData(ContributionData& c);

// Per-unit contribution; message set (no rows) when per-product-type costs
// lack all quantities.
UnitCostResult UnitContributionTable(const CostUnitProgramme& p, const ContributionData& c);

struct TotalContributionResult {
    QString message;  // the Sortimentsbereinigung note, shown before the table
    KostenGridTable table;
    BabSheet resultSheet;  // the result lines under the table
    QStringList printList;  // label, value 1, value 2 triples
};
TotalContributionResult TotalContributionTable(const CostUnitProgramme& p, const ContributionData& c);
