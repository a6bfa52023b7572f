#pragma once
// The two inventory-planning games: "Dispo 1" (demand known, the player's
// orders against the cost-optimal batch plan) and "Dispo 2" (past demand
// known, actual demand drawn, shortages allowed; the player against the
// computer's forecast plan and the plan that would have been optimal).
// Plain computation on one state; draws go through the program's random
// generator, which the form seeds once per game (tests seed it too).
//
// Arrays over periods are indexed 1 … 12 (entry 0 unused).
#include "procurement/BeschTable.h"

#include <QString>
#include <QStringList>

#include <array>

inline constexpr int DispoMaxPeriods = 12;
using DispoInts = std::array<int, DispoMaxPeriods + 1>;
using DispoReals = std::array<double, DispoMaxPeriods + 1>;

// The cost-optimal batch plan: a fixed cost per order against the holding
// cost of a unit per period held.
struct DispoBatches {
    std::array<DispoReals, DispoMaxPeriods + 1>
        BatchCost{};            // [i][j]: plan of 1..j, last batch in i
    DispoInts BatchStart{};     // period of the last batch of the best plan of 1..j
    DispoReals OptimalOrder{};  // batch ordered in each period, 0 where none
    double Total = 0;           // cost of the best plan of 1..n
    int OrderCount = 0;         // batches above 0
};
// Candidates before the previous plan's last batch are never looked at; on
// equal cost the earlier start stays. A batch is always placed in period 1.
DispoBatches ComputeOptimalBatches(const DispoInts& demand, int n, double fixCost,
                                   double holdingCost);

struct DispoState {
    bool Dispo1Active = false, Dispo2Active = false;  // the game started
    bool DispoDemandByUser = false;                   // demands typed, not drawn
    int DispoFieldCount = 0;                          // run-time entry fields in use

    // --- Dispo 1 ---
    int PeriodCount = 0;
    double OrderFixCost = 0;
    double DispoHoldingCost = 0;  // both games
    double PurchasePrice = 0, HoldingRate = 0;
    DispoInts Demand{};  // Dispo 1: per plan period; Dispo 2: per past period
    DispoInts UserOrder{};
    DispoReals UserStock{};
    double RunningStock = 0;
    int UserOrderCount = 0;
    DispoInts RemainingNeed{};
    DispoBatches Optimum;
    int TotalDemand = 0;
    double UserHolding = 0, UserFixed = 0, UserTotal = 0;

    // --- Dispo 2 ---
    int PastPeriodCount = 0, PlanPeriodCount = 0;
    double Dispo2FixCost = 0, ShortageCost = 0;
    int PastDemandMean = 0;
    DispoInts ActualDemand{}, ActualDemandCopy{};
    DispoReals UserShortage{};
    DispoReals ComputerBatch{};
    DispoInts ComputerOrder{};
    DispoReals ComputerStock{}, ComputerShortage{};
    int ComputerOrderCount = 0;
    double UserShortageCost = 0, ComputerHolding = 0, ComputerShortageCost = 0, ComputerTotal = 0;
    DispoBatches ExPostOptimum;  // of the actual demand, without shortages
};

// The outcome of an input check: the message and the field (number as in
// the form's edit names) to focus when it failed.
struct DispoCheck {
    bool ok = true;
    QString message;
    int field = 0;
};

// The holding cost of a unit per period from the price and the holding
// rate, worked on the typed decimals (3,35 × 1,5 % is 0,05025).
double DispoHoldingCostOf(double price, double ratePercent);
// The holding cost as every view shows it: with the decimals it has (two
// to six), the one figure the costs are worked from.
QString DispoHoldingCostText(double h, int width);

// Fields: EditDispo1Ein1 … 5 as text[1] … text[5].
DispoCheck ReadDispo1Input(DispoState& s, const std::array<QString, 8>& text);
// Fields: EditDispo2Ein0 … 6 as text[0] … text[6].
DispoCheck ReadDispo2Input(DispoState& s, const std::array<QString, 8>& text);

// A grid cell to write: (column, row, text).
struct DispoCell {
    int col;
    int row;
    QString text;
};

// --- Dispo 1 ---
// demands: "Bedarfsmenge" and the n demands as the form listed them.
// Returns the play grid (its column 1 shows the list as given).
// A first demand of 0 becomes 1, in Demand and in the list.
BeschTable StartDispo1(DispoState& s, QStringList& demandList);
inline const char* const Dispo1GridTitle = "Optimale Lagerhaltung (Interaktionsspiel \"Dispo1\")";
// Books UserOrder[k] (already stored); the cells to write.
QList<DispoCell> BookDispo1Order(DispoState& s, int k);
// The cost lines of a summary: label at y with value (empty: no value).
struct DispoSheetLine {
    QString text;
    double y;
    QString value;
};
struct DispoSummary {
    QList<DispoSheetLine> lines;
    double yMin = 0, yMax = 0, xMax = 0;
    QStringList printList;  // label/value pairs, "@" for no value
};
// Table of both plans (and the player's costs).
BeschTable ShowDispo1Solution(DispoState& s);
// The sheet of both result views: the cost inputs; with costs, the cost
// comparison of both plans too (relies on the table having run).
DispoSummary ShowDispo1CostSummary(const DispoState& s, bool costs = true);

// --- Dispo 2 ---
QStringList Dispo2RulesLines();
// pastList: "Bedarfsmenge" and the m past demands. False when a line is
// not a whole number (nothing started then).
bool StartDispo2(DispoState& s, const QStringList& pastList, BeschTable& playGrid);
inline const char* const Dispo2GridTitle = "Optimale Lagerhaltung (Interaktionsspiel \"Dispo2\")";
// Books the player's order q of plan period i (the previous period's stock
// and shortage carried); the cells of row i + 1 to write.
QList<DispoCell> UpdateDispo2Period(DispoState& s, int i, int q);
// Clears the player's booking for a new round with the same demand.
void RestartDispo2Orders(DispoState& s);
// Costs of both plans and their table.
BeschTable FinishDispo2(DispoState& s);
// The ex-post optimum, then the three-way table (mode 1) or the verdict.
BeschTable ShowDispo2Comparison(DispoState& s);
DispoSummary ShowDispo2Verdict(DispoState& s);
