#pragma once
// The cost chart of own and outside warehouse, drawn on the sheet it is
// handed from the state it is handed; currency is the unit of the y axis.
#include <QString>

struct WarehouseState;
class TBlatt;

void DrawStorageCostChart(TBlatt& sheet, const WarehouseState& s, const QString& currency);
