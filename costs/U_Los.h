#pragma once
// Optimal batch size ("Optimale Losgröße"): the square-root formula from
// demand, set-up costs and either the holding costs per unit or the
// manufacturing cost with a holding-cost rate; a summary, a table of batch
// sizes around the optimum and the cost curves. Plain computation; the
// production form puts the results on screen.
#include "costs/U_Analyse.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TBlatt;

// Inputs, results and the working fields of the table loop. All start at 0.
struct LotSizeState {
    double SetupCost = 0;      // R, per batch
    double Demand = 0;         // B, units per period
    double UnitCost = 0;       // k (0 when h is given)
    double HoldingCost = 0;    // h, per unit and period (0 when k and z are given)
    double HoldingRate = 0;    // z, percent per period (0 when h is given)
    double TableStep = 0;      // batch-size step of table and chart
    double LotQuantity = 0;    // batch size of the current row
    double LotsPerPeriod = 0;  // B / LotQuantity
    double SetupCosts = 0;     // LotsPerPeriod * R
    double HoldingCosts = 0;
    double TotalCosts = 0;
    double OptimalLot = 0;   // x_opt
    double MinimumCost = 0;  // K_min
    double OptimalLots = 0;  // B / x_opt
};

// Which figures the learner gives ("Gegeben:").
enum class LotSizeGiven { UnitCostAndRate = 0, HoldingCost = 1 };

// The five entry fields.
enum class LotSizeField { Demand, SetupCost, HoldingCost, UnitCost, HoldingRate };

struct LotSizeInputError {
    QString message;
    LotSizeField focus;
};

// Reads the fields of the chosen mode in the order demand, set-up costs,
// then manufacturing cost and rate, or holding costs; the fields of the
// other mode become 0. A text that is no number, or a negative one, is
// refused with that field's message.
std::optional<LotSizeInputError> ReadLotSizeInputs(LotSizeState& s, LotSizeGiven given,
                                                   const QString& demand, const QString& setupCost,
                                                   const QString& holdingCost,
                                                   const QString& unitCost,
                                                   const QString& holdingRate);

// OptimalLot, MinimumCost and OptimalLots from the inputs.
void ComputeLotSize(LotSizeState& s);

// Costs of one batch size: fills LotQuantity … TotalCosts.
void ComputeLotSizeRow(LotSizeState& s, double lot);

// One fifth of the value of x_opt's leading digit (457.3 -> 80); 1 for an
// optimum below 10.
double LotSizeTableStep(double optimalLot);

// --- summary ---------------------------------------------------------------

// Texts placed like the break-even summary's.
using LotSizeSheetText = BreakEvenSheetText;

struct LotSizeSummary {
    QList<LotSizeSheetText> texts;  // world x -10 … 10, y 1 … 10
    QStringList printList;          // label/value pairs
};

LotSizeSummary LotSizeSummaryOf(const LotSizeState& s);

// --- table -------------------------------------------------------------------

struct LotSizeTable {
    QList<QStringList> rows;  // two header rows, then the data rows (6 texts each)
    // True when the table ended at a row whose figures are too large.
    bool tooLarge = false;
};

inline constexpr int LotSizeTableRowCount = 13;

// Sets TableStep and builds the rows: multiples of the step below the
// optimum (at most ten), the optimum, then further multiples up to row 11.
LotSizeTable LotSizeTableOf(LotSizeState& s);

QString LotSizeTooLargeMessage();

// --- chart (ChartNo 601) -----------------------------------------------------

// Set-up, holding and total costs over the batch size. Calls
// noChartPossible instead when K_min gives no y range.
void DrawLotSizeChart(TBlatt& sheet, const LotSizeState& s, const QString& currencySign,
                      const std::function<void()>& noChartPossible);
