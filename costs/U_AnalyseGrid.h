#pragma once
// A table of the engine (or laid out like one) into a string grid, for
// every topic form that shows one.
#include "costs/U_Analyse.h"
#include "shared/KostenGridTable.h"

class TStringGrid;

// Lays out the grid as the table says (a column narrower than its widest
// text grows to it) and writes its rows, the grid emptied first. rowCount -1:
// the grid gets the table's rows; else it keeps that many rows and those
// the table does not hold are emptied. Each row that does not fit shows
// tooLargeMessage, before or after the row as the table says (a table
// that ended before a row names the row after its last one).
void ShowTableInGrid(TStringGrid& grid, const BreakEvenTable& table, const QString& tooLargeMessage,
                     int rowCount = -1);
