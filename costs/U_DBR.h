#pragma once
// Contribution-margin ranking under a bottleneck ("Deckungsbeitragsrechnung"):
// plain computation on DbrState. Grid texts come in as texts, tables and
// sheet notes go out as texts; the cost form puts them on screen.
//
// Products are slots 1..15 (the file holds 15); only 1..Count are in use,
// at most DbrMaxProducts of them. Slot i is Products[i - 1].
#include "shared/KostenGridTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

inline constexpr int DbrSlots = 15;
inline constexpr int DbrMaxProducts = 5;
// The count's least value: a deletion never takes the programme below it.
inline constexpr int DbrMinProducts = 2;

struct DbrProduct {
    QString Name = QStringLiteral(" ");
    int Quantity = 0;
    double Price = 0;
    double VarCost = 0;
    double BottleneckUnits = 0;
    // derived by ComputeContributions / ComputeRankings
    double UnitMargin = 0;
    double Revenue = 0;
    double VarCostTotal = 0;
    double Margin = 0;
    double RelMargin = 0;
};

// One rank of a ranking: the product it holds.
struct DbrRank {
    int RecordNo = 0;  // 1..5
    QString Name;      // at most 20 characters
    double Price = 0;
    int Quantity = 0;
    double VarCost = 0;
    double UnitMargin = 0;
    double BottleneckUnits = 0;
    double RelMargin = 0;
};

// The production programme a ranking yields under the capacity.
struct DbrPlanRow {
    double PlannedTime = 0;
    double ActualQuantity = 0;  // may be fractional
    double ActualTime = 0;
    double ActualMargin = 0;
};
struct DbrPlan {
    QList<DbrPlanRow> Rows;  // one per rank
    double PlannedTimeTotal = 0;
    double ActualTimeTotal = 0;
    double ActualMarginTotal = 0;
    double ActualRevenue = 0;
};

// The sort item of the rankings, fields in the order of the ranking record.
struct TRankItem {
    QString Name;
    int Quantity = 0;
    double BottleneckUnits = 0;
    double Price = 0;
    double VarCost = 0;
    double UnitMargin = 0;
    double RelMargin = 0;
    double SortKey = 0;
    int RecordNo = 0;
};

struct DbrState {
    int Count = 0;
    std::array<DbrProduct, DbrSlots> Products;
    double TotalRevenue = 0;
    double TotalVarCost = 0;
    double TotalMargin = 0;
    double FixedCost = 0;
    double Profit = 0;
    double Capacity = 0;
    bool InputOk = false;
    QList<DbrRank> AbsRank;
    QList<DbrRank> RelRank;
    DbrPlan AbsPlan;
    DbrPlan RelPlan;
};

// Slots 1..15 to a blank name and zeros.
void ClearDbrProducts(DbrState& s);
// Fixed costs, capacity and count 0, flags and results cleared.
void ResetDbrState(DbrState& s);

void ComputeContributions(DbrState& s);
// Relative margins and both rankings (computes the contributions first).
void ComputeRankings(DbrState& s);
// The programme of one ranking under s.Capacity.
DbrPlan ComputeProgramme(const DbrState& s, const QList<DbrRank>& ranks);
void ComputeAbsoluteProgramme(DbrState& s);
void ComputeRelativeProgramme(DbrState& s);

// --- entry grid -----------------------------------------------------------

// Frame and head of the entry grid: rows 0 and 1 plus the record numbers
// of rows 2..n+1; the grid gets rowCount() rows (n + 2).
KostenGridTable DbrEntryFrame(const DbrState& s, const QString& currencyParen);
// Cells 0..4 of product i (1-based) in grid row i + 1.
QStringList DbrEntryRow(const DbrState& s, int i);
// The same cells for the product list (read-only): prices and costs as
// money with thousands points, as typed. Read back,
// such a cell keeps the figure it shows.
QStringList DbrListRow(const DbrState& s, int i);
// A cell of the entry grid (column, row).
struct DbrCell {
    int col = 0;
    int row = 0;
};
// Reads rows 2..n+1 (cells[row][col], columns 1..4) into the products;
// sets and returns InputOk. A cell that does not convert, or holds a
// negative figure, is not taken and skips the rest of its row; the first
// such cell goes to refused. Leading blanks of a name are dropped (the
// grid pads names in front).
bool ReadDbrGrid(DbrState& s, const QList<QStringList>& cells, DbrCell* refused = nullptr);

// --- actions --------------------------------------------------------------

// False at DbrMaxProducts (the caller shows DbrMaxProductsMessage()).
bool AddDbrProduct(DbrState& s);
QString DbrMaxProductsMessage();

struct DbrDeleteOutcome {
    bool deleted = false;
    QString message;
};
// Why no product can be deleted (the programme holds no more than
// DbrMinProducts); empty when one can.
QString DbrDeletionRefusal(const DbrState& s);
// The answer of the delete query: accepted false on cancel.
DbrDeleteOutcome DeleteDbrProduct(DbrState& s, bool accepted, const QString& text);

// Fixed costs from the input box; cancel, or a text that does not convert,
// keeps them (false). Then Profit.
bool TakeDbrFixedCost(DbrState& s, bool accepted, const QString& text);

// --- bottleneck entry -----------------------------------------------------

enum class DbrFocus { EditEngpass, Grid };
struct DbrInputError {
    QString message;
    DbrFocus focus;
    int product = 0;  // the product whose units get the focus (1-based)
};
// Capacity text and the bottleneck texts of products 1..n; stores them
// only when all pass (none negative, the units within the capacity), sets
// InputOk and returns the message to show when refused.
std::optional<DbrInputError> ReadDbrBottleneck(DbrState& s, const QString& capacity,
                                               const QStringList& units);
QString DbrCapacityText(const DbrState& s);
QString DbrUnitsText(const DbrState& s, int i);  // product i, 1-based

// --- tables and notes -----------------------------------------------------

KostenGridTable DbrContributionTable(const DbrState& s);
KostenGridTable DbrAbsoluteRankingTable(const DbrState& s, const QString& currencyParen);
KostenGridTable DbrRelativeRankingTable(const DbrState& s, const QString& currencyParen);
KostenGridTable DbrProgrammeAbsoluteTable(const DbrState& s);
KostenGridTable DbrProgrammeRelativeTable(const DbrState& s);
KostenGridTable DbrResultComparisonTable(const DbrState& s);

// Notes on the sheet under the grid.
struct DbrNoteLine {
    QString text;
    double x = 0;
    double y = 0;
};
struct DbrNotes {
    int panelHeight = 0;
    double yMin = 0;
    double yMax = 0;
    QList<DbrNoteLine> lines;  // empty: no note
};
inline constexpr double DbrNotesXMin = -10;
inline constexpr double DbrNotesXMax = 10;
// After both programmes: the capacity note of the absolute programme.
DbrNotes DbrProgrammeAbsoluteNotes(const DbrState& s);
// After the relative programme: the note on two equal relative margins.
DbrNotes DbrProgrammeRelativeNotes(const DbrState& s);

// --- file -----------------------------------------------------------------

inline constexpr int DbrRecordSize = 4264;
QByteArray DbrFileBytes(const DbrState& s);
// Takes the last record into the products and Count; false (and nothing
// changed) when the file is not whole records or the record holds what no
// save writes (a count outside 0..5, a name not of the code page, a figure
// that is not finite, a negative figure, figures whose reports would
// show digits not held).
// why, when given, is set to what is wrong with a refused file.
bool TakeDbrFile(DbrState& s, const QByteArray& bytes, QString* why = nullptr);

// Every report of the state, worked out on the copy: the contribution
// table, and with the bottleneck the rankings, programmes and comparison.
QList<KostenGridTable> DbrReportTables(DbrState d, bool withBottleneck,
                                       const QString& currencyParen);
