#pragma once
// Own versus outside warehouse: the critical quantity at which both cost
// the same, both cost lines over twelve quantities, the comparison at the
// expected quantity. Plain computation; the procurement form shows the
// results.
#include "shared/KostenGridTable.h"
#include "shared/SheetLayout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Unit-level values; they outlive the form, so the chart window can redraw.
struct WarehouseState {
    double OwnFixedCost = 0;      // F_E
    double OwnUnitCost = 0;       // v_E
    double OutsideFixedCost = 0;  // F_F
    double OutsideUnitCost = 0;   // v_F
    double ExpectedQty = 0;       // x_E
    double CriticalQty = 0;       // 0: none
    double QtyStep = 0;           // s

    void Reset() { *this = WarehouseState{}; }
};

// The texts of EditLagerEin1 … EditLagerEin5; the two fixed costs turn an
// empty text or " " into "0" (written back). A negative figure is refused
// with its field's message; the texts stay as typed. On a failure: the message and the field
// (1 … 5); nothing is stored then.
struct WarehouseInputError {
    QString Message;
    int Field = 0;
};
std::optional<WarehouseInputError> ReadWarehouseInputs(WarehouseState& s, std::array<QString, 5>& texts);

// Critical quantity and step; the step is at least 1.
void ComputeCriticalQuantity(WarehouseState& s);

inline const QString WarehouseOverflowMessage =
    QStringLiteral("Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
                   "Beginnen Sie nochmal mit kleineren Eingabewerten!");

// Both cost tables; a value too large for the grid stops them with the
// message (rows written so far stay; in the own table the outside one is
// left empty).
struct WarehouseTables {
    KostenGridTable Own;
    KostenGridTable Outside;
    bool Overflow = false;
};
WarehouseTables ShowWarehouseCostTables(const WarehouseState& s);

// The data sheet (world x -10 … 10, y -1 … 10) and the comparison sheet
// (y -3 … 8); the print list's label/value pairs of both.
struct WarehouseSheets {
    SheetLayout Data;
    SheetLayout Comparison;
    QStringList PrintList;
};
WarehouseSheets ShowWarehouseSheets(const WarehouseState& s);

// Without a critical quantity: which store costs less at every quantity.
QString WarehouseCheaperEverywhere(const WarehouseState& s);

// The memo of the sub-program.
QStringList WarehouseIntro();

// The axis unit of the cost chart from the own cost at the last table
// quantity: one significant digit; a tenth of it when it is 10 or less, 1
// when it is 0.
double StorageChartUnit(double ownCostAtEnd);
