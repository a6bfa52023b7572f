#pragma once
// The investment topic's data: up to three alternatives over up to ten
// years, the entries of the three entry screens and every result of the
// dynamic and static appraisals. One instance lives for the whole run (the
// chart window redraws from it). Arrays are indexed as the screens count:
// alternative 1..3, year 1..10; slot 0 stays unused.
//
// The transfers between the entry screen and the arrays work on the texts
// of the edits and the grid cells, which the form copies in and back.
#include "shared/KostenGridTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>

inline constexpr int InvMaxAlternatives = 3;
inline constexpr int InvMaxYears = 10;
inline constexpr int InvDepreciationUnchosen = 0;

template <class T>
using InvPerAlt = std::array<T, InvMaxAlternatives + 1>;
template <class T>
using InvPerYear = std::array<std::array<T, InvMaxYears + 1>, InvMaxAlternatives + 1>;

// A result table of the investment form: the same texts-and-shape table the
// cost form writes into its grid.
using InvGridTable = KostenGridTable;

// An empty table of rows x cols texts; widths are those of the first columns.
InvGridTable InvNewGrid(const QString& title, int rows, int cols, int fixedRows, int fixedCols,
                        int defaultWidth, QList<int> widths);
// Sets a cell; a cell outside the table is ignored.
void InvSetCell(InvGridTable& t, int col, int row, const QString& text);

struct InvestData {
    // counts and settings
    qint32 AlternativeCount = 0;
    qint32 InvYears = 0;
    qint32 InvEntryRows = 0;  // 1 for constant payments, else InvYears
    quint8 PaymentsVary = 0;  // 0 "Konstant", 1 "Nicht konstant"
    qint32 CurrentAlternative = 0;
    double CalcRate = 0;
    double TaxRate = 0;
    double NetCalcRate = 0;
    quint8 TaxActive = 0;
    // 1 linear, 2 geometric-degressive, InvDepreciationUnchosen after a
    // file was opened (the file holds none) until the user picks one.
    qint32 DepreciationMethod = 1;
    QString DepreciationText{};
    quint8 InvInputOk = 0;
    quint8 UnitFiguresValid = 0;
    QString InvFileName{};
    // The arrays hold a constant entry (the last entry ended or file opened
    // was "Konstant"): year 1 stands for every year of the term.
    bool ConstantEntryHeld = false;

    // per alternative
    InvPerAlt<qint32> InvestSum{}, ResidualValue{}, PurchaseOutlay{};
    InvPerAlt<double> CapitalValue{}, SurplusTotal{}, InvAnnuity{}, InternalRate{};
    InvPerAlt<qint32> StaticPaybackYear{}, DynamicPaybackYear{};
    InvPerAlt<double> StaticPayback{}, DynamicPayback{};
    InvPerAlt<double> DepreciationBase{};
    InvPerAlt<qint64> OutputTotal{};  // up to ten years of whole-number outputs
    InvPerAlt<double> UnitCost{}, UnitProfit{}, MeanCost{}, MeanProfit{}, Profitability{};

    // per alternative and year: dynamic
    InvPerYear<qint32> InvReceipts{}, InvPayments{}, EnteredSurplus{};
    InvPerYear<qint32> InvSurplus{}, GrossSurplus{};
    // The surpluses cumulated year by year: after taxes of the exact net
    // surpluses, so the last year's is the total of the tax table.
    InvPerYear<double> CumSurplus{};
    InvPerYear<double> PresentValue{}, CumPresentValue{};
    InvPerYear<double> ReceiptsAsIncome{}, TaxDepreciation{}, SurplusTax{};
    InvPerYear<qint32> PaymentsAsExpense{};  // the tax table's own copy of InvPayments
    InvPerYear<double> DepreciationTaxSaving{}, NetSurplus{};
    // per alternative and year: static
    InvPerYear<qint32> InvOutput{}, InvFixedCost{};
    InvPerYear<double> UnitVarCost{}, UnitPrice{}, InvTotalCost{}, InvRevenue{}, InvProfit{};

    // Column sums of the tax table per alternative, rows in this order.
    enum TaxTotalRow {
        TotalNet,
        TotalReceipts,
        TotalPayments,
        TotalSurplus,
        TotalDepreciation,
        TotalTaxSaving,
        TotalTax,
        TaxTotalRows
    };
    std::array<InvPerAlt<double>, TaxTotalRows> TaxTableTotals{};

    // The program-start state: everything zero.
    void Reset();
};
extern InvestData InvData;

// The term, the alternatives in use and the alternative on view, kept
// within the arrays.
inline int InvYearsInUse(const InvestData& d)
{
    return std::clamp(d.InvYears, 0, InvMaxYears);
}
inline int InvAlternativesInUse(const InvestData& d)
{
    return std::clamp(d.AlternativeCount, 0, InvMaxAlternatives);
}
inline int InvAlternativeOnView(const InvestData& d)
{
    return std::clamp(d.CurrentAlternative, 1, InvMaxAlternatives);
}

// --- resets ------------------------------------------------------------------
void ResetInvFlags(InvestData& d);
void ResetDynamicData(InvestData& d);
void ResetStaticData(InvestData& d);
// Zeroes the alternatives above AlternativeCount and, for all three, the
// years after lastYear.
void ClearUnusedDynamic(InvestData& d, int lastYear);
void ClearUnusedStatic(InvestData& d);

// --- transfers -------------------------------------------------------------
// The texts of one entry: the "Investitionssumme:" and "Restwert: " edits
// and the grid's cells by row, then column. Data rows start at row 2 (row r
// holds year r - 1); a row the grid does not have reads as "0".
struct InvEntryTexts {
    QString sum{};
    QString residual{};
    QList<QStringList> cells{};

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);  // ignored outside the grid
};

enum class InvDynamicKind { Payments, Surpluses };  // "Ein-/Auszahlungen", "Überschüsse"
enum class InvStaticKind { UnitFigures, Totals };  // "Fixkosten und Stückgrößen", "Gesamtgrößen"
enum class InvStaticScreen { Static, Comparison };

// A figure of an entry that is not taken: the message naming it, and
// where it stands (the sum or residual edit, or a cell of the grid).
struct InvEntryRefusal {
    enum class Place { Sum, Residual, Cell };
    QString message{};
    Place place = Place::Sum;
    int col = 0, row = 0;
};
using InvRefusal = std::optional<InvEntryRefusal>;

// Each store sets InvInputOk to 1, and to 0 when a text is refused: one
// that does not convert, a whole-number figure with decimals, or a
// negative figure where none can be (everything but a surplus). A refused
// figure keeps its old value; the first refusal comes back. Blanks become
// "0" in the texts. Figures the store derives show in their cells.
InvRefusal StoreDynamicEntry(InvestData& d, InvEntryTexts& t, InvDynamicKind kind);
void ShowDynamicEntry(const InvestData& d, InvEntryTexts& t);
// "Gesamtgrößen": a total that is not the one its unit figures give
// stands, and those unit figures go (their cells emptied). "Fixkosten und
// Stückgrößen": unit figures typed give their totals; a total stands where
// the year has none.
InvRefusal StoreStaticEntry(InvestData& d, InvEntryTexts& t, InvStaticKind kind,
                            InvStaticScreen screen);
void ShowStaticEntry(const InvestData& d, InvEntryTexts& t);

// The grid cells of an entry read by its kind's rule, nothing stored: the
// first cell the store would refuse, or none. A change of the kind of
// entry reads these cells, so a figure refused there is refused first.
InvRefusal CheckDynamicCells(const InvestData& d, const InvEntryTexts& t, InvDynamicKind kind);
InvRefusal CheckStaticCells(const InvestData& d, const InvEntryTexts& t, InvStaticKind kind,
                            InvStaticScreen screen);

// A change of the kind of entry keeps every figure typed: the columns the
// kind shows from now on take what the columns shown so far give, where
// they disagree (surpluses from receipts and payments; receipts and
// payments from a surplus, the payments kept where they can be; totals
// from unit figures; unit figures that do not give a total typed go).
// Cells that do not read as figures are left for the store to refuse.
void ConvertDynamicKind(InvEntryTexts& t, int rows, InvDynamicKind to);
void ConvertStaticKind(InvEntryTexts& t, int rows, InvStaticKind to);

// An alternative in use whose figures are all 0 (nothing entered), or 0.
// A static alternative needs figures in its grid; its sum alone is none.
int FirstEmptyDynamicAlternative(const InvestData& d);
int FirstEmptyStaticAlternative(const InvestData& d);

// A count or term lowered: the first alternative above count that holds
// figures of either kind (0: none), and whether a varying entry holds
// figures in the years after years. InvLowerCounts takes the lower count
// and term and empties what lies beyond them.
int InvFirstAlternativeLost(const InvestData& d, int count);
bool InvYearsLostHoldFigures(const InvestData& d, int years);
void InvLowerCounts(InvestData& d, int count, int years);

// "Eingabe beenden": with constant payments year 1's surplus goes into the
// later years of every alternative in use; the dynamic entry then derives
// GrossSurplus from the entered figures.
void FinishEntry(InvestData& d, bool dynamicEntry);

// Entered and derived figures stay apart: InvestSum, ResidualValue,
// InvReceipts, InvPayments, EnteredSurplus and the static grid's arrays are
// written only by the stores of an entry and by the loader. Every surplus
// the appraisals work on (GrossSurplus, InvSurplus, NetSurplus) is derived
// from them afresh, so no evaluation can leave its figures where the next
// entry or save would take them as entered.
//
// The surplus of alternative alt in year as entered: receipts less payments
// where either is positive, else the typed surplus; a constant entry (held
// in year 1) stands for every year.
qint32 EnteredGrossSurplus(const InvestData& d, int alt, int year);
// GrossSurplus and InvSurplus of every alternative in use from the entered
// figures; zero elsewhere.
void DeriveGrossSurplus(InvestData& d);

// The entry kind an alternative was entered in: payments when any year
// holds receipts or payments, surpluses when only typed surpluses are
// there, none for an empty alternative.
std::optional<InvDynamicKind> EnteredKind(const InvestData& d, int alt);

// The kind a static alternative was entered in: totals when a year's total
// cost or revenue is not the one its unit figures give, unit figures when
// those are there and give the totals, none for an empty alternative.
std::optional<InvStaticKind> EnteredStaticKind(const InvestData& d, int alt);

// A varying entry that starts from a constant one: year 1's receipts,
// payments and typed surplus go into every later year of the term, for
// every alternative in use.
void SpreadConstantYears(InvestData& d);
// "Konstant" chosen over per-year figures: year 1 stands for every year of
// the term, the figures typed for later years go.
void InvKeepYearOneOnly(InvestData& d);

// Whether a figure of the static entry of an alternative in use, or a
// product of output and unit figure, reaches 10^15: no table holds it.
bool StaticFiguresBeyondPrecision(const InvestData& d);

// Applies the "Ein-/Auszahlungen während der Laufzeit " choice.
void ApplyPaymentsVary(InvestData& d, bool vary);

// The text a rate field shows for a rate held: two decimals where they
// hold the figure ("7,13", " 7,00"), else every digit held ("7,125",
// "0,0000001"), so that reading the field back gives the figure held.
QString InvRateText(double rate);
// The rates the evaluations take: 0 up to below 100 %.
bool InvRateInRange(double rate);
// The refusals of a rate that is no number or not in that range: the
// field's fixed words, then the field and what it takes.
QString InvCalcRateRefusal();
QString InvTaxRateRefusal();

// --- file ------------------------------------------------------------------
inline constexpr int InvestRecordSize = 1736;

// The message for the user; ok tells whether the file was written or read.
struct InvFileResult {
    bool ok = false;
    QString message{};
};

// Takes the last complete record. A missing file, a file that is not whole
// records and a record no save can have written (counts that do not fit,
// a payments choice other than 0 or 1, a rate outside the evaluation's
// range, a figure not finite, a negative investment sum, a total cost or
// revenue that is not the one its unit figures give) are refused with
// their message; the data then stay as they were. Success has no message
// and leaves the depreciation kind unchosen.
// Also refused: a negative figure other than a surplus, a figure of 15
// digits or more, an alternative entered both as payments and as
// surpluses, stored surpluses that are not those the payments give, and
// an alternative in use without figures of the kind the opening screen
// evaluates (kind; without one, without any figures).
enum class InvFigureKind { Dynamic, Static };
// Saving for a screen (kind) first runs the checks of opening: a case that
// screen would refuse is not written, and the message says why.
InvFileResult SaveInvestFile(const InvestData& d, const QString& path,
                             std::optional<InvFigureKind> kind = std::nullopt);
InvFileResult LoadInvestFile(InvestData& d, const QString& path,
                             std::optional<InvFigureKind> kind = std::nullopt);
bool InvestFileExists(const QString& path);
// A file the user chose on a screen whose files end in ext: the static and
// the comparison screen write the same record, so the file's own ending
// tells whose case it is. Empty when it is this screen's (or ends in none
// of the three); else the message that names whose it is.
QString InvFileOfOtherScreen(const QString& path, const QString& ext);
