#pragma once
// Break-even analysis of linear cost and revenue functions: plain
// computation on one topic's BreakEvenState. Inputs come in as the edit
// texts, results go out as data (sheet texts, print pairs, table cells,
// input errors naming their field); the topic's form puts them on screen.
//
// The cost topic ("Kostenrechnung") owns one state; the production and
// sales topics get their own instance and the same routines.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Inputs, results and the working fields of the table and chart loops.
// The table and chart routines overwrite the per-row fields (from
// FixedCostPerUnit to Profit, and Quantity); only the four inputs,
// BreakEvenQuantity, ProfitAtCapacity and TableStep carry meaning between
// calls. All fields start at zero.
struct BreakEvenState {
    double FixedCost = 0;           // Kf, not negative
    double Capacity = 0;            // units, whole; at least 10
    double UnitPrice = 0;           // p, not negative
    double VariableUnitCost = 0;    // kv, not negative
    double FixedCostPerUnit = 0;    // Kf / x
    double UnitTotalCost = 0;       // FixedCostPerUnit + kv
    double TotalCost = 0;           // Kf + VariableCost
    double UnitProfit = 0;          // p - UnitTotalCost
    double VariableCost = 0;        // x * kv
    double Revenue = 0;             // x * p
    double UtilisationPct = 0;      // x * 100 / Capacity
    double UsefulCost = 0;          // Kf * UtilisationPct / 100
    double UnitContribution = 0;    // p - kv
    double ContributionMargin = 0;  // Revenue - VariableCost
    double BreakEvenQuantity = 0;   // x_BE, 0 when there is none
    double ProfitAtCapacity = 0;    // (p - kv) * Capacity - Kf
    double TableStep = 0;           // quantity step of tables and charts
    double Quantity = 0;            // x of the current row or chart point
    double Profit = 0;              // Revenue - TotalCost
};

// The four entry fields, in the order they are read.
enum class BreakEvenField { Price, VariableCost, FixedCost, Capacity };

// A refused input: the message to show and the field that gets the focus.
struct BreakEvenInputError {
    QString message;
    std::optional<BreakEvenField> focus;
};

// Converts the texts in the order price, variable cost, fixed costs,
// capacity; a text that is no number or a negative figure is refused with
// the focus on its field. The capacity is cut to its whole part and
// refused below 10. Only when every field passes are the four inputs
// stored. Returns the first error, or nothing on success.
std::optional<BreakEvenInputError> ReadBreakEvenInputs(BreakEvenState& s, const QString& price,
                                                       const QString& variableCost,
                                                       const QString& fixedCost,
                                                       const QString& capacity);

// TableStep, BreakEvenQuantity and ProfitAtCapacity from the four inputs.
void ComputeBreakEven(BreakEvenState& s);

// --- summary -------------------------------------------------------------

// One text of the summary sheet (world x -10 … 10, y 0 … 5). A label is
// drawn with TextAt at (x, y); a value right-aligned with TextRightIn in a
// box of boxWidth from x.
struct BreakEvenSheetText {
    QString text;
    double x = 0;
    double y = 0;
    bool rightAligned = false;
    double boxWidth = 0;
};

struct BreakEvenSummary {
    QList<BreakEvenSheetText> texts;
    // Label/value pairs for the print job (labels at even indexes).
    QStringList printList;
    QString resultSentence;
};

inline constexpr double BreakEvenSummaryXMin = -10;
inline constexpr double BreakEvenSummaryXMax = 10;
inline constexpr double BreakEvenSummaryYMin = 0;
inline constexpr double BreakEvenSummaryYMax = 5;

struct BreakEvenVariant;
BreakEvenSummary BreakEvenSummaryOf(const BreakEvenState& s, const BreakEvenVariant& v);
BreakEvenSummary BreakEvenSummaryOf(const BreakEvenState& s);
// The turnover at the break-even as the summaries show it: with cents, as
// every money figure of a summary.
QString BreakEvenTurnoverText(const BreakEvenState& s);

// --- tables ----------------------------------------------------------------

// The contents and layout of one table for the shared result grid.
struct BreakEvenTable {
    QString title;  // caption of the grid's title panel
    int colCount = 0;
    int fixedRows = 2;
    int fixedCols = 1;
    int defaultColWidth = 100;
    QList<int> colWidths;     // widths of the first columns; the others keep the default
    QList<QStringList> rows;  // header rows first; each row holds colCount texts
    // Data rows (grid row index) whose values do not fit their columns;
    // the form reports each one, and writes the row all the same.
    QList<int> tooLargeRows;
    // True: the report comes before the row is written, false: after it.
    bool reportBeforeRow = true;
    // A figure has more digits before and after the point than a double
    // holds (15): its text would show digits the program does not have.
    bool beyondPrecision = false;

    int rowCount() const { return int(rows.size()); }
};

// The frame of a table that a topic lays out in its own way.
struct BreakEvenTableLayout {
    int fixedCols = 1;
    int defaultColWidth = 100;
    QList<int> colWidths{};
    QStringList header0{};
    QStringList header1{};
};

// How one pair of sensitivity columns (varied input, its break-even) is
// written: the input's pattern, its pattern when the varied figures leave
// no margin, the break-even's pattern and the text for no break-even.
struct BreakEvenSensitivityColumns {
    QString input{};
    QString inputNoMargin{};
    QString breakEven{};
    QString none{};
};

// What a topic's variant of the engine changes; the defaults are the
// cost topic's.
struct BreakEvenVariant {
    // Money columns of the totals and unit tables with the currency sign
    // ("%12.0m"); false gives the number pattern of the same width.
    bool moneyInTables = true;
    // Headers and widths; unset keeps the cost topic's.
    std::optional<BreakEvenTableLayout> totalsLayout{};
    std::optional<BreakEvenTableLayout> unitsLayout{};
    std::optional<BreakEvenTableLayout> sensitivityLayout{};
    QString quantityPattern = QStringLiteral("%8.0n");
    QString utilisationPattern = QStringLiteral("%8.2n");
    // One pattern for every money column of the totals; empty keeps the
    // cost topic's narrow and wide columns.
    QString totalsMoneyPattern{};
    // Money columns of the unit table; empty keeps the cost topic's.
    QString unitsMoneyPattern{};
    // The unit table's row of a quantity below 1: its quantity, and the
    // text of every other cell.
    QString noQuantityPattern = QStringLiteral("%8.0n");
    QString noQuantityText = QStringLiteral("     -");
    // True: a table ends at the first row that does not fit (the totals
    // before that row, the units after it), so it holds only the rows
    // written; false: every row is written and each misfit reported.
    bool endAtTooLarge = false;
    QString variationPattern = QStringLiteral("%6d");
    // Fixed costs, variable unit cost, price.
    BreakEvenSensitivityColumns sensitivityColumns[3] = {
        {QStringLiteral("%16.0m"), QStringLiteral("%16.0m"), QStringLiteral("%16.0n"),
         QStringLiteral(" entfällt ")},
        {QStringLiteral("%18.2m"), QStringLiteral("%18.2m"), QStringLiteral("%16.0n"),
         QStringLiteral(" entfällt ")},
        {QStringLiteral("%18.2m"), QStringLiteral("%18.2m"), QStringLiteral("%16.0n"),
         QStringLiteral(" entfällt ")},
    };
    // Print list of the summary: the sheet's own labels and values, then
    // the result sentence paired with "@" (a line of its own); false gives
    // the cost topic's print labels.
    bool printSheetPairs = false;
};

// Totals per quantity row ("GESAMTGRÖSSEN").
BreakEvenTable BreakEvenTotalsTable(BreakEvenState& s, const BreakEvenVariant& v = {});
// Unit values per quantity row ("STÜCKGRÖSSEN").
BreakEvenTable BreakEvenUnitsTable(BreakEvenState& s, const BreakEvenVariant& v = {});
// Break-even under variations of 50 … 150 % ("SENSITIVITÄTSANALYSE").
BreakEvenTable BreakEvenSensitivityTable(const BreakEvenState& s, const BreakEvenVariant& v = {});

// True when the evaluated state's summary or one of its tables would show
// a figure with more digits than a double holds (15 significant digits, the
// decimals shown counted): such inputs give no result to show.
bool BreakEvenBeyondPrecision(const BreakEvenState& s, const BreakEvenVariant& v = {});

// The field to correct when the evaluated state's results cannot be shown:
// a figure with more digits than held, or (with rowsMustFit) a row of the
// totals or unit table too large for its columns. The field is the first of
// capacity, fixed costs, price and variable cost whose smallest figure lets
// every result fit; nothing when every result fits.
std::optional<BreakEvenField> BreakEvenResultsTooLarge(const BreakEvenState& s,
                                                       const BreakEvenVariant& v, bool rowsMustFit);

// The quantities of the totals and unit tables: from 0 by TableStep, the
// capacity itself as the last row, at most 12 rows.
QList<double> BreakEvenTableQuantities(const BreakEvenState& s);

// The break-even quantity when one of fixed costs, variable unit cost or
// price is varied to pct % of its input; nothing when the margin is 0.
enum class BreakEvenVaried { FixedCost, VariableCost, Price };
std::optional<double> VariedBreakEven(const BreakEvenState& s, BreakEvenVaried what, int pct);
// The varied input itself (pct % of it).
double VariedInput(const BreakEvenState& s, BreakEvenVaried what, int pct);

// The y tick of the quantity charts from a positive reference value:
// 12345 -> 1000, 50 -> 5, 15 -> 2, 7.5 -> 0.8. Below 0.5 it gives 0, and
// so does a value that is not finite (inputs whose products overflow).
double ChartTick(double g);

// The message shown for each table row that does not fit.
QString BreakEvenTooLargeMessage();
// The message of an evaluation refused for results too large, naming the
// field to correct.
QString BreakEvenTooLargeMessage(BreakEvenField toCorrect);
// The line that names the field to correct ("Zu korrigieren: …").
QString BreakEvenFieldToCorrect(BreakEvenField field);
// The explanation of the sensitivity analysis, one entry per line.
QStringList BreakEvenSensitivityExplanation();
