#pragma once
// Fixed print tables chosen by a code, and the balance analysis's pages;
// a sheet layout goes on screen and paper through shared/SheetLayout.h.
//
//   100  capital increase           103  increase from company funds without new shares
//   101  trading of subscription rights
//   104  ABC summary of the procurement topic, from the ten group shares
//        (value share and quantity share of A, B, C, then cumulative
//        quantity and value shares after B and after C)
//
// Any other code prints an empty page.
#include "finance/U_Eigen.h"
#include "shared/SheetLayout.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <span>

// One print job without print dialog, portrait unless ForceLandscape.
// Reads only what it is handed.
void PrintTableByCode(qint32 code, const CapitalIncreaseState& eigen,
                      std::span<const double> abcGroupShares = {});

// The balance analysis's three pages, each its own job (U_bilanz lays them out).
struct BalanceAnalysisState;
void PrintStructureLiquidityPage(const BalanceAnalysisState& s);
void PrintProfitabilityPage(const BalanceAnalysisState& s);
void PrintOtherFiguresPage(const BalanceAnalysisState& s);
