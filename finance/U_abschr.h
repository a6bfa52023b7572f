#pragma once
// Financing from depreciation (capacity-expansion effect): the depreciation
// earned each year buys new machines at once, whole machines only, the
// rest carried over; machines leave after their useful life. Plain
// computation over 30 years on one DepreciationState; the year arrays
// outlive the form (the chart window redraws from them).
#include "finance/FinanzTable.h"
#include "finance/allg_fkt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>

class TBlatt;

struct DepreciationState {
    static constexpr int Years = 30;

    qint32 N0 = 0;                  // machines in year 1
    double P = 0;                   // purchase value per machine
    qint32 ND = 0;                  // useful life in years
    double d = 0;                   // depreciation rate in %
    double g = 0;                   // yearly price rise in %
    bool Degressive = true;         // else linear
    bool ReplacementBasis = false;  // else purchase value
    double q = 1;                   // 1 + g / 100
    double R1 = 0;  // book value of one machine of value P after ND degressive years

    // Index 1 … 30 = year; index 0 stays 0.
    std::array<qint32, Years + 1> N{}, Ab{}, Z{};
    std::array<double, Years + 1> Pr{}, W{}, D{}, R{}, L{}, LR{};
};

// The largest machine count the simulation keeps (the counts are whole
// numbers of 32 bits).
inline constexpr qint32 kMaxMachineCount = 1000000000;

enum class AbschrField { Count, Value, Life, Rate, PriceRise };

struct AbschrInputError {
    QString message;
    AbschrField focus;
};

struct DepreciationEntries {
    QString count, value, life, rate, priceRise;
    bool degressive = true;
    bool replacementBasis = false;
};

// Checks 1 to 5 in order, then the stock over the years (a count past
// kMaxMachineCount is the count's fault); a blank rate or price rise
// becomes "0" (in entries, so the screen shows it). The first refusal ends the checks (a
// rate outside 0 … 100 is not also measured against the cap). Empty: all
// passed.
QList<AbschrInputError> CheckDepreciationEntries(DepreciationEntries& entries,
                                                 const AfaSettings& afa);

// Reads the checked entries into s (rate 100 / ND when linear, 100 for a
// degressive life of 1 year), then runs the simulation. Returns 0, or the
// year whose purchases would lift the stock past kMaxMachineCount (the
// years from there on stay 0).
int EvaluateDepreciationFinancing(DepreciationState& s, const DepreciationEntries& entries);
void InitMachineStock(DepreciationState& s);
int ComputeMachineStock(DepreciationState& s);

// The grid: size, widths and the cells by row.
struct MachineStockGrid : FinanzTable {
    MachineStockGrid() : FinanzTable{9, 33, 3, 110} {}
};
MachineStockGrid MachineStockTable(const DepreciationState& s);

// The values of the seven result labels, in order, from the entries.
QStringList MachineStockResultValues(const DepreciationState& s, const DepreciationEntries& entries,
                                     const QString& currencySuffix);

// The bar chart of the machine count; noChart runs when there is nothing
// to draw.
void DrawMachineStockChart(TBlatt& sheet, const DepreciationState& s,
                           const std::function<void()>& noChart);
// The y step of the chart for the largest count m (> 0).
double MachineStockChartStep(double m);
