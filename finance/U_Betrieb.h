#pragma once
// Operational key figures of the accounting topic: up to five periods or
// companies compared by productivity, economic efficiency, return on
// equity and on sales and the return on investment, plus the ROI
// sensitivity to turnover, expense and capital (75 … 125 %). Plain
// computation on one BetriebState that lives for the whole run: the chart
// window redraws from it. Tables come back as data for the form's grid.
// The file "*.bkz" is one record of 184 bytes (see BetriebRecordSize).
#include "finance/FinanzTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

inline constexpr int BetriebMaxPeriods = 5;
inline constexpr int BetriebInputCols = 8;  // number column + seven inputs
inline constexpr double BetriebMaxTurnover = 999999999;

using BetriebReals = std::array<double, BetriebMaxPeriods>;
using BetriebWholes = std::array<qint32, BetriebMaxPeriods>;

struct BetriebState {
    qint32 BetriebPeriodCount = 0;  // 1 … 5 in use, 0 after clearing

    // Inputs, index k - 1 for period k.
    BetriebWholes Produktion{}, Faktoreinsatz{}, Gesamtaufwand{}, Eigenkapital{}, Fremdkapital{};
    BetriebReals Stueckpreis{}, Umsatz{};

    // Derived by ComputeBetriebKennzahlen.
    BetriebReals Gewinn{}, Gesamtkapital{};
    BetriebReals Produktivitaet{}, Wirtschaftlichkeit{}, Eigenkapitalrentabilitaet{};
    BetriebReals Umsatzrentabilitaet{}, Kapitalumschlag{}, Roi{};

    // Chart extremes over the periods in use, kept by the key-figure table.
    double MaxProduktivitaet = 0, MinProduktivitaet = 0;
    double MaxWirtschaftlichkeit = 0, MinWirtschaftlichkeit = 0;
    double MaxEigenkapitalrent = 0, MinEigenkapitalrent = 0;
    double MaxUmsatzrent = 0, MinUmsatzrent = 0;

    qint32 SensitivityPeriod = 1;                         // 1 … BetriebPeriodCount
    double SensitivityRoiMax = 0, SensitivityRoiMin = 0;  // of the last table

    bool BetriebInputOk = false;
    QString BetriebFileName;
};

void ClearBetriebData(BetriebState& s);

// --- input grid --------------------------------------------------------------

// The input grid: titles over three fixed rows, one row per period with
// its number and the stored inputs. curLabel is "( €)".
FinanzTable BetriebInputGrid(const BetriebState& s, const QString& curLabel);

// Reads the period rows (rows[k - 1][c] is column c = 1 … 7 of period k)
// into s when all of them are sound; sets BetriebInputOk. A refusal keeps
// the stored inputs and may carry a message to show before
// "Eingabe überprüfen!".
// A figure no period can have (below 0, a price or turnover above
// BetriebMaxTurnover) is refused like one that does not convert; col and
// period name the refused cell (period 1 … count, 0: none).
struct BetriebReadResult {
    bool ok = false;
    QString message;
    int col = 0;
    int period = 0;
};
BetriebReadResult ReadBetriebInputGrid(BetriebState& s, const QList<QStringList>& rows);

// Enter in the price column: quantity × price ("%15.2f"), empty when
// either text is no number.
QString BetriebTurnoverCell(const QString& quantity, const QString& price);

// The first period above count that holds a figure (1-based), or 0: what
// a count lowered to count would drop.
int BetriebFirstPeriodLost(const BetriebState& s, int count);
// Lowers the count to count; the periods above it are emptied.
void LowerBetriebCount(BetriebState& s, int count);

// --- evaluation --------------------------------------------------------------

void ComputeBetriebKennzahlen(BetriebState& s);

// Whether the inputs of the periods in use and every figure derived from
// them (key figures, ROI sensitivity rows) are finite. Inputs whose
// figures overflow are refused like any invalid figure, by the grid check
// and by the file reader, so no table or chart meets an infinite value.
bool BetriebFiguresFinite(const BetriebState& s);

// Each table with the title its panel shows.
struct BetriebTable {
    QString title;
    FinanzTable table;
};
BetriebTable BetriebSummaryTable(const BetriebState& s, const QString& curLabel);
// Also refreshes the chart extremes.
BetriebTable BetriebKennzahlenTable(BetriebState& s);

// --- ROI sensitivity ---------------------------------------------------------

// The row of variation v (75, 80, … 125 %) of period k: the varied
// quantities and the ROI (%) of each; a ROI is 0 without positive capital.
struct RoiVariation {
    double turnover = 0, turnoverRoi = 0;
    double expense = 0, expenseRoi = 0;
    double capital = 0, capitalRoi = 0;
};
RoiVariation BetriebRoiVariation(const BetriebState& s, int k, int v);

// The extremes of period k's eleven rows, both starting at 0.
struct RoiExtremes {
    double max = 0, min = 0;
};
RoiExtremes BetriebRoiExtremes(const BetriebState& s, int k);

// The title over the sensitivity grid, and the caption of its period bar.
QString RoiSensitivityGridTitle();
QString RoiSensitivityCaption(int k);
// The table of SensitivityPeriod; refreshes SensitivityRoiMax/Min.
BetriebTable RoiSensitivityTable(BetriebState& s, const QString& curLabel);

// --- chart scales ------------------------------------------------------------

// Axis unit of a bar chart (the axis runs to 12 units): from the maximum,
// rounded to one leading digit (one up where 12 units would fall short of
// it); when the maximum is not positive, from the largest absolute value,
// so the unit is positive whenever a value is not 0.
double BetriebBarUnit(double max, double min);
// Lower value of the returns chart (the axis starts at 12 × it): 0 when
// min is not negative, else negative.
double BetriebReturnsLower(double min);

// Upper value R and lower value Q of the sensitivity chart (the axis runs
// from 12 Q to 12 R). Never both 0: an empty range becomes 1 (and -1 below
// when min is negative). The range always holds max and min: where the
// leading digit was rounded down too far, R (Q) moves one step out.
struct RoiChartRange {
    double upper = 0, lower = 0;
};
RoiChartRange BetriebRoiChartRange(const RoiExtremes& e);

// --- the file "*.bkz" ----------------------------------------------------------

inline constexpr int BetriebRecordSize = 184;

struct TBetriebDatei {
    qint32 count = 0;
    BetriebReals Stueckpreis{}, Umsatz{};
    BetriebWholes Produktion{}, Faktoreinsatz{}, Gesamtaufwand{}, Eigenkapital{}, Fremdkapital{};
};

TBetriebDatei BetriebRecordOf(const BetriebState& s);
QByteArray EncodeBetriebDatei(const TBetriebDatei& record);
// The record of bytes that are one or more whole records (the last
// counts); none when they are not, or the record holds what the entry
// refuses: a count outside 1 … 5, figures that are not finite or give no
// finite key figure, a figure below 0, a price or turnover above the bound,
// a turnover other than quantity times price.
// why, when given, receives the reason of a refusal.
std::optional<TBetriebDatei> DecodeBetriebFile(const QByteArray& bytes, QString* why = nullptr);
void ApplyBetriebRecord(BetriebState& s, const TBetriebDatei& record);

// Write or read the file BetriebFileName. A failed write keeps the old
// file; a failed read leaves s unchanged.
// A case opening would refuse is not written; why says what is wrong.
bool SaveBetriebFile(const BetriebState& s, QString* why = nullptr);
bool LoadBetriebFile(BetriebState& s, QString* why = nullptr);
