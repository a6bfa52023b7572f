#pragma once
// The order-point method: reorder level, maximum stock, order interval and
// planned shortage from order quantity, daily demand, lead time and a
// safety stock or a service level below 100 %; the stock simulated day by
// day. Plain computation; the procurement form shows the results.
#include "shared/KostenGridTable.h"
#include "shared/SheetLayout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>

// Unit-level values; they outlive the form, so the chart window can redraw.
struct OrderPointState {
    double OrderQty = 0;           // Q, whole number
    double DailyDemand = 0;        // d, whole number
    qint32 LeadTime = 0;           // L in days
    double SafetyStock = 0;        // S, whole number
    double OrderServiceLevel = 100;  // SG in %
    bool ShortagesPlanned = false;   // "ServiceGrad < 100%" on "Ja"
    bool OrderPointInputOk = false;
    double ReorderLevel = 0;
    double MaxStock = 0;
    double OrderInterval = 0;
    double ShortageQty = 0;
    double CurrentStock = 0;
    std::array<double, 160> StockHistory{};  // stock at the start of day k + 1

    void Reset() { *this = OrderPointState{}; }
};

// The texts of EditBestell1 … EditBestell5; the check writes back what it
// changes (defaults); a negative figure is refused.
using OrderPointTexts = std::array<QString, 5>;

// Sets s.OrderPointInputOk. On a failure: the message and the field
// (1 … 5) to focus; field 0 when the message names no visible field.
struct OrderPointCheck {
    QString Message;
    int Field = 0;
};
std::optional<OrderPointCheck> CheckOrderPointInput(OrderPointState& s, OrderPointTexts& texts);

void ComputeOrderPoint(OrderPointState& s);

// The explanation of the method, line by line.
QStringList ShowOrderPointIntro();

// Inputs and results as drawn on the sheet (world x -10 … 5, y -10 … 10)
// and the print list's label/value pairs.
struct OrderPointSheet {
    SheetLayout Sheet;
    QStringList PrintList;
};
OrderPointSheet ShowOrderPointSheet(const OrderPointState& s);
// The sheet's width in pixels that shows every row whole (label, gap,
// figure), at least least; textWidth measures a text in the sheet's font.
int OrderPointSheetWidth(const OrderPointSheet& sheet,
                         const std::function<int(const QString&)>& textWidth, int least);

// 80 days (160 when the order interval exceeds 25) in four column pairs;
// fills s.StockHistory.
KostenGridTable ShowStockTable(OrderPointState& s);

// The axis unit of the stock chart: about a tenth of the maximum stock
// with two significant digits, at least 1.
double StockChartUnit(double maxStock);
