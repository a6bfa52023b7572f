#pragma once
// ABC classification of the records of a data file: ranking by one key in
// falling order, the 75/95 rule, the whole list, one list per group, the
// summary of the three groups and the figures of the ABC curve.
//
// Everything that differs between the analyses that use it (by turnover,
// by contribution margin, the materials of procurement) is a field of
// AbcInstance. Records are reached through AbcSource; record numbers are
// 1-based positions in the file. Any number of records is taken.
#include "shared/KostenGridTable.h"
#include "shared/SheetLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

struct AbcRowValues;

// What one analysis makes of the shared engine.
struct AbcInstance {
    bool TurnoverKey = true;            // grid headers and row widths of the turnover list
    bool NegativeTotalAllowed = false;  // share test T != 0 (else T > 0)
    bool ZeroQuantityClearsM = true;    // whole list with Q <= 0: M := 0 (else unchanged)
    bool CountsQuantity = false;        // keeps the cumulative quantity N
    QString ListTitle;
    QString GroupTitle;           // "%1" is the group letter
    QString GroupLinePattern;     // "%1" letter, "%2" quantity share, "%3" value share
    QString GroupQuantityFormat;  // of the quantity share in the group line
    bool GroupLineReplacesTitle = false;
    QString OverflowMessage;
    QString SummaryTitle;
    QString SummaryValueHeading;
    bool SummaryPrintsQuads = true;  // PrintQuadColumns, else PrintLines
    QString CurveCaption;
    // A row layout of the analysis's own; none: the turnover or margin row.
    QStringList (*WriteRow)(const AbcRowValues&) = nullptr;
    bool GroupRowsShowRank = false;  // group rows: overall rank, else place in the group
};

AbcInstance TurnoverAbcInstance();
AbcInstance MarginAbcInstance();

// The records an analysis runs on.
class AbcSource {
public:
    virtual ~AbcSource() = default;
    virtual int Count() const = 0;
    virtual QString Name(int recordNo) const = 0;
    virtual double Key(int recordNo) const = 0;
    virtual double Quantity(int recordNo) const = 0;
    // The passes leave letter and share of each record they classify in
    // the record's scratch fields (in memory; the file is never written).
    virtual void SetScratch(int recordNo, QChar letter, double share) const
    {
        Q_UNUSED(recordNo);
        Q_UNUSED(letter);
        Q_UNUSED(share);
    }
};

struct AbcRankEntry {
    int RecordNo = 0;
    double Key = 0;
};

// Falling keys, the teaching programs' ranking quicksort (lo, hi are
// indexes into the span, both inclusive).
void SortRankingDescending(std::span<AbcRankEntry> ranking, int lo, int hi);
// Every record in file order, then sorted.
QList<AbcRankEntry> RankArticles(const AbcSource& source);

// Order of ArticleGroupShares.
enum AbcShareIndex {
    AbcValueA,
    AbcQuantityA,
    AbcValueB,
    AbcQuantityB,
    AbcValueC,
    AbcQuantityC,
    AbcQuantityUpToB,
    AbcValueUpToB,
    AbcQuantityUpToC,
    AbcValueUpToC
};

struct AbcState {
    QList<AbcRankEntry> Ranking;
    QString Letters;  // one per place; blank when not classified
    std::array<double, 10> GroupShares{};
};

struct AbcPass {
    KostenGridTable Grid;             // row count = rows written + 2
    std::optional<QString> Overflow;  // the message when the pass stopped early
    QString GroupLine;                // group passes only
};

// Grid with its two header rows and no data rows.
KostenGridTable SetupAbcGrid(const AbcInstance& inst, const QString& currencySuffix);

// One row of the lists. quantity is N (counting instance) for the record,
// cumQuantityShare is M.
struct AbcRowValues {
    QChar Letter;
    int Place = 0;
    int RecordNo = 0;
    QString Name;
    double Key = 0;
    double Share = 0;
    double CumKey = 0;
    double CumShare = 0;
    double CumQuantityShare = 0;
};
QStringList WriteTurnoverAbcRow(const AbcRowValues& v);
QStringList WriteMarginAbcRow(const AbcRowValues& v);

// Needs state.Ranking from RankArticles; fills state.Letters and clears
// the group sums.
AbcPass ClassifyAbcList(const AbcInstance& inst, const AbcSource& source, AbcState& state,
                        const QString& currencySuffix);
// letter is 'A', 'B' or 'C'; sets the group's two sums.
AbcPass ShowAbcGroup(const AbcInstance& inst, const AbcSource& source, AbcState& state,
                     QChar letter, const QString& currencySuffix);

// Summary of the three groups: fills the last four group shares.
struct AbcSheetText {
    double X = 0;
    double Y = 0;
    QString Text;
    bool RightInBox = false;  // TextRightIn with box width 4, else TextAt
};
struct AbcSummary {
    QList<AbcSheetText> Sheet;
    QList<QStringList> PrintQuads;  // turnover kind: four entries per printed row
    QStringList PrintLines;         // other kind: one entry per line
};
AbcSummary BuildAbcSummary(const AbcInstance& inst, AbcState& state);

// The summary's rows A, B, C: quantity share, cumulated quantity share,
// value share, cumulated value share, from the ten group shares below. Each
// figure is exact (a cumulated cell the exact running sum) and is rounded
// once where it is shown, so group C's cumulated share reads as the detail
// list ends.
std::array<std::array<double, 4>, 3> AbcSummaryRows(std::span<const double> abcGroupShares);

// The printed table of the procurement topic's ABC summary, from the ten
// group shares (value share and quantity share of A, B, C, then cumulative
// quantity and value shares after B and after C).
SheetLayout AbcSummaryLayout(std::span<const double> abcGroupShares);
