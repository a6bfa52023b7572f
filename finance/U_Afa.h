#pragma once
// Depreciation ("Abschreibungen") of the accounting topic: the input checks,
// the five single-method plans (linear, geometric-degressive, mixed with
// the switch to linear, by units of output, arithmetic-degressive), the
// comparison of the three tax-law methods with their tax reductions, and
// their effect on profit and taxes. Plain computation on one AfaState that
// lives for the whole run: the chart window redraws from it. Tables come
// back as data for the form's grid.
#include "finance/FieldError.h"
#include "finance/FinanzTable.h"
#include "finance/allg_fkt.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// The items of RadioGroupAfaArt.
enum AfaItem {
    AfaItemLinear = 0,
    AfaItemDegressive = 1,
    AfaItemMixed = 2,
    AfaItemOutput = 3,
    AfaItemDigital = 4,
    AfaItemComparison = 5,
    AfaItemEffect = 6,
};
inline constexpr int AfaItemCount = 7;
inline constexpr int AfaMaxLife = 50;
inline constexpr int AfaMaxOutputLife = 10;
inline constexpr qint32 AfaMaxUnitsPerYear = 500000;

struct AfaState {
    std::array<bool, AfaItemCount> AfaMethodFlags{};

    // The plans.
    double AfaCost = 0;
    qint32 AfaLife = 0;
    double AfaRate = 0;
    double AfaLinearRate = 0;
    double AfaLinearAmount = 0;
    double AfaAmount = 0;
    double AfaBookValue = 0;
    double AfaSwitchAmount = 0;
    std::array<qint32, AfaMaxOutputLife> AfaUnits{};  // kept between entries
    qint32 AfaUnitsTotal = 0;
    double AfaUnitAmount = 0;
    double AfaOutputMax = 0;
    double AfaDegressionAmount = 0;
    // The yearly amounts the last single-method plan booked (year k at k - 1).
    std::vector<double> AfaPlanAmounts;

    // The comparison and the effect tables.
    double CmpCost = 0;
    qint32 CmpLife = 0;
    double CmpRate = 0;
    double AfaTaxRate = 0;
    double AfaDiscountRate = 0;
    // The three plans of the comparison as booked (year k at k - 1).
    std::array<double, AfaMaxLife> CmpLinearAmounts{};
    std::array<double, AfaMaxLife> CmpDegressiveAmounts{};
    std::array<double, AfaMaxLife> MixedAmounts{};
    bool EffLossCase = false;
    double EffRevenue = 0;
    double EffOtherExpense = 0;
    double EffProfitTotal = 0, EffTaxTotal = 0, EffAfterTaxTotal = 0, EffPresentValueTotal = 0;
};

void ClearAfaMethodFlags(AfaState& s);
// Item 0 … 6 takes a rate (degressive, mixed, comparison, effect).
bool AfaItemHasRate(int item);
// The grid title of an item.
QString AfaGridTitle(int item);
// The explanation of an item, line by line.
QStringList AfaMemoText(int item);

// --- input -------------------------------------------------------------------

enum class AfaField { Cost, Life, Rate, Tax, Discount };

struct AfaEntries {
    QString cost, life, rate, tax, discount;
};

// A refusal: the message and the field to focus (none: the focus stays).
using AfaInputError = FieldError<std::optional<AfaField>>;

// The checks of "Auswertung" in order; the first failure ends them. A blank
// or empty tax or discount field becomes "0" (in entries, so the screen
// shows it). Fills cost, life, rates and, for the comparison and effect
// items, the comparison data.
std::optional<AfaInputError> CheckAfaEntries(AfaState& s, int item, AfaEntries& entries,
                                             const AfaSettings& afa);

// Enter in the life field: the text for the rate field ("%5.2f"), or a null
// text when nothing is written. The linear item also sets AfaLinearRate.
QString AfaRateSuggestion(AfaState& s, int item, const QString& lifeText, const AfaSettings& afa);

// --- units of output ---------------------------------------------------------

// The life for the units entry, read as a whole number (0 when it is none).
int AfaOutputEntryLife(const QString& lifeText);
// The message that opens the entry for a life of 1 … 10.
QString AfaOutputEntryMessage(int life);
// The entry grid: one row per year, label and the kept units.
FinanzTable AfaOutputEntryGrid(const AfaState& s, int life);
// Stores the second cells of the rows (an empty cell counts 0) when every
// value is a whole number within 0 … 500 000 and returns 0; otherwise keeps
// the units as they were and returns the first year refused (1-based).
int StoreAfaUnits(AfaState& s, const QStringList& cells);
// The message for a refused year's units.
QString AfaUnitsRefusal(int year);

// --- tables ------------------------------------------------------------------

struct AfaTable : FinanzTable {
    int fixedCols = 1;
};

// One evaluated table with what the output part shows above it.
struct AfaOutput {
    QString title;  // grid title
    AfaTable table;
    // The single-method plans: LabelAfaAus1, LabelAfaAus4 and the captions
    // and values of LabelAfaAus2a/2 (shown when show2) and LabelAfaAus3a/3.
    QString cost, life, caption2, value2, caption3, value3;
    bool show2 = false;
    // Comparison and effect: the values of LabelAfa61a … LabelAfa66a.
    QStringList panel6;
    QStringList pairs;  // printed label/value pairs
};

// The table of an item (for the effect item of the RadioGroupAfaWirk item
// wirkItem with its caption); sets the item's flag.
AfaOutput ShowDepreciationTable(AfaState& s, int item, int wirkItem = 0,
                                const QString& wirkCaption = QString());

AfaOutput FillLinearTable(AfaState& s);
AfaOutput FillDegressiveTable(AfaState& s);
AfaOutput FillMixedTable(AfaState& s);
AfaOutput FillOutputTable(AfaState& s);
AfaOutput FillDigitalTable(AfaState& s);
// A plan as it is booked: each year's amount to the cent, the book value
// the cost as typed less the amounts booked, the closing year taking the
// rest as it is down to the plan's end value (a cost typed with more
// decimals is written off as typed, no more); years after it book nothing.
struct AfaBooking {
    std::vector<double> amounts;     // year k at k - 1
    std::vector<double> bookValues;  // at the end of year k, at k - 1
    int closingYear = 0;          // 1-based; 0 without a life
    std::vector<bool> linear;     // mixed: the year books the linear rest amount
    double switchAmount = 0;      // mixed: the amount of the linear years
};
// The one booking of every plan of an item linear … digital (the
// comparison books its three methods through it with the end value 0).
// The plan by units of output closes in the last year with units.
AfaBooking BookAfaPlan(int item, double cost, int life, double rate,
                       const std::array<qint32, AfaMaxOutputLife>& units, double endValue);
// The plan of a single-method item (linear … digital) as it is booked,
// for the charts; empty without a life.
AfaBooking AfaBookedPlan(const AfaState& s, int item);

// Books the comparison's three plans (linear, degressive, mixed) of
// CmpCost over CmpLife at CmpRate, each down to 0.
void ComputeMixedAmounts(AfaState& s);
// Year k's amount of a method (0 linear, 1 degressive, 2 mixed; the plans
// booked by ComputeMixedAmounts) and its tax reduction: the comparison
// tables show each rounded once and the charts draw them.
double ComparisonAmountShown(const AfaState& s, int method, int k);
double ComparisonReductionShown(const AfaState& s, int method, int k);
AfaOutput FillComparisonTable(AfaState& s);
AfaOutput FillTaxComparisonTable(AfaState& s);

// Revenue and other expense of the situation, totals reset.
void ComputeEffectBase(AfaState& s);
// The booked amount of method 0 linear, 1 degressive, 2 mixed in year k.
double EffectAmount(const AfaState& s, int method, int k);
AfaOutput ShowEffectTable(AfaState& s, int wirkItem, const QString& wirkCaption);
