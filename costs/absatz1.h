#pragma once
// The sales topic ("Absatz"): travelling salesman versus commercial agent,
// and the sales variant of the break-even engine (U_Analyse). Plain
// computation: inputs come in as the edit texts, results go out as sheet
// texts, print lists and table rows; the form TFormAbsatz shows them.
#include "costs/U_Analyse.h"
#include "costs/U_AnalyseCharts.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TBlatt;

// The last salesman/agent evaluation; the chart window redraws from it.
struct AgentComparisonState {
    double ExpectedTurnover = 0;   // U
    double AgentFixedCost = 0;     // F_V
    double AgentRate = 0;          // p_V in percent
    double SalesmanFixedCost = 0;  // F_R
    double SalesmanRate = 0;       // p_R in percent
    double CriticalTurnover = 0;   // U_krit, 0 when there is none
    // Where the cost lines do not cross above 0, who costs less at every
    // turnover (there is no critical turnover then).
    enum class Cheaper { None, Salesman, Agent, Neither };
    Cheaper CheaperEverywhere = Cheaper::None;
    double TurnoverStep = 0;        // step of the tables and the chart
    double Turnover = 0;            // working turnover of the loops
    double SalesmanCommission = 0;  // Turnover * rate / 100
    double AgentCommission = 0;
    double SalesmanCost = 0;  // fixed costs + commission
    double AgentCost = 0;
};

// The topic's unit-level values. They outlive the form, so the chart
// window can redraw after the form is hidden.
struct AbsatzState {
    QString AbsatzFolder;          // DataDir + "\daten\absatz"
    QString AbsatzCurrencySuffix;  // " €": a blank and the currency sign
    QString AbsatzCurrencyParen;   // "(€)"
    AgentComparisonState Agent;    // "Absatzmittler"
    BreakEvenState BreakEven;      // "Gewinnschwellenanalyse"

    // Back to the program-start state (empty texts, zero figures).
    void Reset();
};
extern AbsatzState Absatz;

// The topic's quit byte: a confirmed leave, so that the close handler that
// follows does not ask again. False at program start.
extern bool AbsatzQuitConfirmed;

// --- input checks ----------------------------------------------------------

enum class SalesInputMode { Agent = 1, BreakEven = 2 };

// A refused input: the message and the index of the text (the edit) that
// gets the focus.
struct SalesInputError {
    QString message;
    int field = 0;
};

// Agent mode: the texts of the five edits (salesman fixed costs and rate,
// agent fixed costs and rate, expected turnover); an empty one of the first
// four is set to "0" in place. Break-even mode: price, variable unit cost,
// fixed costs, capacity. Returns the first refusal, or nothing.
std::optional<SalesInputError> CheckSalesInputs(SalesInputMode mode, QStringList& texts);

// A fixed-cost figure typed into a box, read as the fixed-cost fields read
// it: the message of the entry that refuses it, or nothing.
std::optional<QString> CheckSalesFixedCostText(const QString& text);

// --- salesman versus agent ---------------------------------------------------

// The five checked texts into the state.
void ReadAgentInputs(AgentComparisonState& s, const QStringList& texts);
// CriticalTurnover, CheaperEverywhere and TurnoverStep.
void ComputeCriticalTurnover(AgentComparisonState& s);
// The sentence shown in place of the critical turnover where there is
// none ("Der Handelsvertreter ist bei jedem Umsatz kostengünstiger.").
QString AgentNoCrossingText(AgentComparisonState::Cheaper cheaper);

// The comparison at the expected turnover: sheet texts (world x -15 … 15,
// y 1 … 10) and the print triples. texts are the first four edits as typed.
struct AgentComparisonSheet {
    QList<BreakEvenSheetText> texts;
    QStringList printList;
};
inline constexpr double AgentSheetXMin = -15;
inline constexpr double AgentSheetXMax = 15;
inline constexpr double AgentSheetYMin = 1;
inline constexpr double AgentSheetYMax = 10;
AgentComparisonSheet AgentComparisonSheetOf(AgentComparisonState& s, const QStringList& texts);

// The salesman's and the agent's cost tables of 12 turnover steps. Both
// end at the first step whose figures do not fit (the agent's table is
// then left empty when the salesman's ended); tooLarge says it happened.
struct AgentCostTables {
    BreakEvenTable salesman;
    BreakEvenTable agent;
    bool tooLarge = false;
};
inline constexpr int AgentTableRows = 13;
AgentCostTables AgentCostTablesOf(AgentComparisonState& s);
// The texts the evaluation of the read inputs would show (sheet and both
// tables), for the check of the digits held; nothing when a figure is no
// finite number at all.
std::optional<QStringList> AgentTextsShown(AgentComparisonState s, const QStringList& texts);
QString AgentTooLargeMessage();

// Chart 101: both cost lines over the turnover.
void DrawSalesAgentCostChart(TBlatt& sheet, const AgentComparisonState& s,
                             const QString& currencySuffix,
                             const std::function<void()>& noChartPossible);

// --- break-even ---------------------------------------------------------------

// The sales layout of the engine's tables and charts.
BreakEvenVariant SalesBreakEvenVariant();
BreakEvenChartVariant SalesBreakEvenChartVariant();

// One-column summary on the sheet (world x -15 … 15, y 3 … 10) with the
// engine's result sentence, and the engine's print pairs.
inline constexpr double SalesSummaryXMin = -15;
inline constexpr double SalesSummaryXMax = 15;
inline constexpr double SalesSummaryYMin = 3;
inline constexpr double SalesSummaryYMax = 10;
BreakEvenSummary SalesBreakEvenSummaryOf(const BreakEvenState& s);

// The message of a break-even table that ends at a row too large.
QString SalesBreakEvenTooLargeMessage();

// The explanation texts of the sub-programs, one entry per line.
QStringList AgentMemoText();
QStringList SalesBreakEvenMemoText();
