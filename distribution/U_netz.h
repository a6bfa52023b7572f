#pragma once
// The cross-impact matrix of the topic "Vernaxis": up to 12 elements, how
// strongly each acts on each other one (-3 ... 3), the active and passive
// intensities computed from it, the feedback loops and the tables that
// show them. Plain computation on one state; the form shows the tables.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int NetzMaxElements = 12;
inline constexpr int NetzMaxNameLength = 40;
// Stands for a quotient whose divisor is 0; tables print "*" for it.
inline constexpr double UndefinedQuotient = 9999;

template <typename T>
using NetzPerElement = std::array<T, NetzMaxElements>;

// Count, target, names and matrix: the working data and the committed copy
// (the content of a "*.ntz" file). Indexes are 0-based here: matrix[i][j]
// is how element i + 1 acts on element j + 1.
struct CrossImpactData {
    int count = 0;
    QString target = QStringLiteral(" ");
    NetzPerElement<QString> names{};
    NetzPerElement<NetzPerElement<std::int8_t>> matrix{};

    void Clear() { *this = CrossImpactData{}; }
    bool operator==(const CrossImpactData&) const = default;
};

struct NetzIntensities {
    NetzPerElement<std::int32_t> AI{}, AH{}, PI{}, PH{}, P{}, AIw{}, PIw{};
    NetzPerElement<double> QI{}, QIw{}, Pw{};
};

// Feedback loops through each element; a loop with an odd number of
// negative links is negative (stabilising).
struct NetzLoops {
    NetzPerElement<std::int64_t> count{}, negative{}, positive{}, balance{};
};

// The lists of the last rankings, by place (0 = strongest). A ranking
// overwrites the names and the lists it carries; the others keep theirs.
struct NetzRanking {
    NetzPerElement<QString> names{};
    NetzPerElement<std::int32_t> AI{}, PI{}, AIw{}, PIw{}, P{}, AH{}, PH{};
    NetzPerElement<double> QI{}, QIw{}, Pw{};
    NetzPerElement<std::int64_t> loopCount{}, negative{}, positive{}, balance{};
};

struct NetzState {
    CrossImpactData working;    // what the form edits (ElementCount = working.count)
    CrossImpactData committed;  // the copy that survives the form's resets
    NetzIntensities intensity;
    NetzLoops loops;
    NetzRanking ranking;
    double StabilityValue = 0;
    bool CrossImpactEvaluated = false;
    bool QuietTables = false;
    int LoopSortKey = 0;
    bool NetzQuitConfirmed = false;
    int DetailIndex = 0;
    QString NetzCurrencySuffix;

    void Reset() { *this = NetzState{}; }
    // The working data as the form starts them: no element, a blank target,
    // empty names, every link 0, the sums 0.
    void ResetWorking();
    void CommitWorkingData() { committed = working; }
    // The committed copy back into the working data, with at least one element.
    void LoadWorkingData();
};

extern NetzState Netz;

// Active and passive sums and counts, quotients and products of elements
// 1 ... working.count.
void ComputeIntensities(NetzState& s);

// Every simple loop through each element, counted by the parity of its
// negative links. Counts by sets of visited elements, so a fully linked
// matrix of 12 elements takes milliseconds, not an hour of paths.
NetzLoops FindFeedbackLoops(const CrossImpactData& data);

// A table for the form's main grid, as texts.
struct NetzTable {
    QString title;  // PanelGridTitel
    int colCount = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    int rowHeight = 24;
    int defaultColWidth = 50;
    QList<int> colWidths;   // per column; 0 keeps the default
    QList<int> rowHeights;  // per row; 0 keeps the row height
    QList<QStringList> rows;
    QString label3, label4;  // captions of the ranking labels; empty keeps them
    QString verdict;         // PanelInfo2 (feedback balance)

    int rowCount() const { return int(rows.size()); }
};

// "*" in place of an undefined quotient.
QString NetzQuotientText(const QString& pattern, double value, const QString& undefinedText);

NetzTable MatrixTable(NetzState& s);           // 0 "Vernetzungsmatrix" (committed copy)
NetzTable IntensityRankingTable(NetzState& s);  // 1
NetzTable UnweightedRankingTable(NetzState& s); // 2
NetzTable WeightedRankingTable(NetzState& s);   // 3
NetzTable FeedbackBalanceTable(NetzState& s);   // 4, sets StabilityValue
NetzTable SummaryTable(NetzState& s);           // 5, from table 4's values

// The verdict under the feedback balance and the summary's class text.
QString StabilityVerdict(double negativeShare, double positiveShare);
QString StabilityClass(double stabilityValue);

// A target that is none of the elements in use (a blank one is none
// chosen yet): the refusal naming it. The entry takes no such target, so
// no file holds one: the save and the loader check alike.
std::optional<QString> NetzTargetRefusal(const CrossImpactData& d);

// The "*.ntz" file: one record of 684 bytes, little-endian, Windows-1252:
// count (Int32), target and twelve names (length byte + 40 characters),
// twelve rows of twelve signed bytes, three bytes of padding.
inline constexpr int NetzRecordSize = 684;
QByteArray NetzRecordBytes(const CrossImpactData& data);
// False, with out untouched, for bytes that are not one record, a count
// outside 1 ... 12 (a save writes one element at least), a link outside -3 ... 3 or a name that is
// longer than 40 characters or holds bytes that are no characters of the code page. The diagonal is
// taken as 0. A target NetzTargetRefusal refuses is refused too. why (when given) tells what is
// wrong.
bool NetzDataFromRecord(const QByteArray& bytes, CrossImpactData& out, QString* why = nullptr);

// Commits the working data and writes them; false when the file could not
// be written (the old file then stays as it was) or the data hold what the
// loader refuses (why, when given, tells what).
bool WriteNetzFile(NetzState& s, const QString& path, QString* why = nullptr);
// Reads a sound file into the committed copy and the working data; false
// and nothing changed otherwise, why (when given) telling what is wrong.
bool ReadNetzFile(NetzState& s, const QString& path, QString* why = nullptr);
