#pragma once
// The stock chart of the order-point method, drawn on the sheet it is
// handed from the state it is handed: days 1 to 40 above, 41 to 80 (75
// when the order interval is 25 days or less) below.
struct OrderPointState;
class TBlatt;

void DrawStockLevelChart(TBlatt& sheet, const OrderPointState& s);
