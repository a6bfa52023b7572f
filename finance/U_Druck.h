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

SheetLayout AbcSummaryLayout(std::span<const double> abcGroupShares);

// The layout on a sheet (range, clear, items) ...
void DrawSheetLayout(TBlatt& sheet, const SheetLayout& layout);
// ... and on the open print page.
void PrintSheetLayout(const SheetLayout& layout);
