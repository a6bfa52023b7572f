#pragma once
// Writing a FinanzTable into a form's grid: shape, widths and cells. A
// column the table gives too narrow for one of its texts grows to that
// text; the given width stays the least.
#include "finance/FinanzTable.h"

class TStringGrid;

void FillFinanzGrid(TStringGrid& grid, const FinanzTable& t, int fixedCols);
