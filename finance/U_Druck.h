#pragma once
// Fixed print tables chosen by a code, and the two surfaces of a sheet
// layout: the screen's sheet and the printed page.
//
//   100  capital increase           103  increase from company funds without new shares
//   101  trading of subscription rights
//   104  ABC summary of the procurement topic, from the ten group shares
//        (value share and quantity share of A, B, C, then cumulative
//        quantity and value shares after B and after C)
//
// Any other code prints an empty page.
#include "finance/SheetLayout.h"
#include "finance/U_Eigen.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <span>

class TBlatt;

// One print job without print dialog, portrait unless ForceLandscape.
// Reads only what it is handed.
void PrintTableByCode(qint32 code, const CapitalIncreaseState& eigen,
                      std::span<const double> abcGroupShares = {});

// One print job without print dialog that prints a sheet layout, portrait
// unless ForceLandscape (the instalment credit's sheet).
void PrintSheetPage(const SheetLayout& layout);

// One print job without print dialog: the title above the upper half,
// then the halves' layouts (portrait unless ForceLandscape).
void PrintAnalysisPage(const QString& title, const QList<SheetLayout>& halves);

SheetLayout AbcSummaryLayout(std::span<const double> abcGroupShares);

// The layout on a sheet (range, clear, items) ...
void DrawSheetLayout(TBlatt& sheet, const SheetLayout& layout);
// ... and on the open print page.
void PrintSheetLayout(const SheetLayout& layout);

// The balance analysis's three pages, each its own job (U_bilanz lays them out).
struct BalanceAnalysisState;
void PrintStructureLiquidityPage(const BalanceAnalysisState& s);
void PrintProfitabilityPage(const BalanceAnalysisState& s);
void PrintOtherFiguresPage(const BalanceAnalysisState& s);
