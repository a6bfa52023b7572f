#pragma once
// The balance-analysis charts, one set for both topics: each draws on the
// sheet it is handed from the analysis state it is handed (the accounting
// or the finance topic's), company j at x = j.
#include "finance/U_bilanz.h"

#include <QString>

#include <functional>

class TBlatt;

struct BilanzChartContext {
    TBlatt& sheet;
    const BalanceAnalysisState& state;
    QString currency;                                // " €" where amounts are shown
    std::function<void()> noChartPossible;           // the chart window's refusal
    std::function<void(const QString&)> message;     // a message box
};

void DrawCurrentAssetsChart(const BilanzChartContext& c);
void DrawExpenseStructureChart(const BilanzChartContext& c);
// Lower half of "Leverage-Effekt" ...
void DrawEquityReturnChart(const BilanzChartContext& c);
// ... and its upper half.
void DrawLeverageChart(const BilanzChartContext& c);
void DrawSalesProfitChart(const BilanzChartContext& c);
void DrawRoiChart(const BilanzChartContext& c);
void DrawIsoRoiCurve(const BilanzChartContext& c);

// The unit of the amount charts from the largest value v: v / 10 up to 10;
// above, v divided by 10 until at most 10, rounded (to one decimal when
// oneDecimal), times 10^(divisions - 1).
double BilanzChartUnit(double v, bool oneDecimal = false);

// Registers the charts of the chart window's two analysis radio groups,
// drawn from state with the currency text of currency(), for moduleNo
// (ChartRegistry::AnyModule: every number no topic registered itself).
void RegisterAnalysisCharts(const BalanceAnalysisState& state, QString (*currency)(),
                            int moduleNo);

// Shows the chart window for the analysis of topic moduleNo: the income
// statement's six charts when guvPresent, else the balance's two; neither
// group has a selection, so nothing is drawn until the learner picks one.
void ShowAnalysisChartWindow(quint16 moduleNo, bool guvPresent, const QString& title);
