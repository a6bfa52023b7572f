#pragma once
// Balance-sheet and earnings analysis of up to five companies or periods,
// shared by the finance and the accounting topic: each owns one
// BalanceAnalysisState that lives for the whole run (the chart window and
// the print pages read it after the form is gone). Plain computation: the
// routines take the texts of the entry grids and give back cells,
// messages, result tables and the eight key-figure views as positioned
// items. The file "*.bil" is Rdat_fkt.
#include "finance/FinanzTable.h"
#include "shared/SheetLayout.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

inline constexpr int BilanzMaxCompanies = 5;
inline constexpr int BilanzSlotCount = 29;

// One value per company or period; index 0 = company 1.
using BilanzRow = std::array<double, BilanzMaxCompanies>;

// The slots of the balance and income statement, numbered as in the file.
enum BilanzSlot {
    SlotSachanlagen = 0,
    SlotFinanzanlagen = 1,
    SlotVorraete = 2,
    SlotForderungen = 3,
    SlotLiquideMittel = 4,
    SlotSonstigeAktiva = 5,
    SlotEigenkapital = 6,
    SlotLangfristigeVerb = 7,
    SlotKurzfristigeVerb = 8,
    SlotSonstigePassiva = 9,
    SlotAnlagevermoegen = 10,
    SlotUmlaufvermoegen = 11,
    SlotGesamtvermoegen = 12,
    SlotReserved = 13,  // never filled
    SlotMaterialaufwand = 14,
    SlotPersonalaufwand = 15,
    SlotAbschreibungen = 16,
    SlotZinsaufwand = 17,
    SlotSonstigerAufwand = 18,
    SlotUeberschuss = 19,
    SlotSummeAufwand = 20,
    SlotSummeErtrag = 21,
    SlotErtragsseite = 22,   // total of the earnings side of the account
    SlotAufwandsseite = 23,  // total of the expense side
    SlotBestandsaenderungen = 24,
    SlotAusserbetrErtraege = 25,
    SlotAusserbetrAufwand = 26,
    SlotUmsatzerloese = 27,
    SlotSonstigeErtraege = 28,
};

struct BalanceAnalysisState {
    std::array<BilanzRow, BilanzSlotCount> BilanzSlots{};
    BilanzRow Fremdkapital{};
    qint32 BilanzCount = 0;  // companies in use
    qint32 BilanzIndex = 0;  // the count on the screen while entering
    bool GuvPresent = false;
    bool BilanzInputOk = false;
    bool GuvInputOk = false;
    qint32 AnalysisView = 0;  // 0 … 7

    // Balance ratios.
    BilanzRow Anlagenintensitaet{}, Vermoegensaufbau{}, Forderungsintensitaet{};
    BilanzRow Eigenkapitalanteil{}, Anspannungsgrad{}, Verschuldungsgrad{};
    BilanzRow Anlagendeckung1{}, Anlagendeckung2{};
    BilanzRow Liquiditaet1{}, Liquiditaet2{}, Liquiditaet3{};
    // Earnings subtotals and ratios.
    BilanzRow Gesamtleistung{}, Rohergebnis{}, BetrieblichesErgebnis{};
    BilanzRow Eigenkapitalrentabilitaet{}, Gesamtkapitalrentabilitaet{}, Umsatzrentabilitaet{};
    BilanzRow Kapitalumschlag{}, Roi{};
    BilanzRow Faktor1{}, Faktor2{}, Faktor3{}, Faktor4{}, Faktor5{};
    BilanzRow ZFaktor{}, ZFaktorAusschuettung{};
    // The columns of the view drawn last.
    std::array<BilanzRow, 4> AnalysisColumns{};

    double slot(int s, int j) const { return BilanzSlots[s][j - 1]; }  // j = 1 … 5
    void Reset() { *this = BalanceAnalysisState{}; }
};

// --- entry grids ---------------------------------------------------------------

inline constexpr int BilanzAssetRows = 6;
inline constexpr int BilanzLiabilityRows = 3;
inline constexpr int GuvExpenseRows = 7;   // row 7: "Summe Aufwand"
inline constexpr int GuvEarningsRows = 5;  // row 5: "Summe Ertrag"

// The cells of the four entry grids without their title row and column:
// [grid row - 1][company - 1].
template <int Rows>
using BilanzCells = std::array<std::array<QString, BilanzMaxCompanies>, Rows>;

struct BilanzEntryGrids {
    BilanzCells<BilanzAssetRows> assets;
    BilanzCells<BilanzLiabilityRows> liabilities;
    BilanzCells<GuvExpenseRows> expense;
    BilanzCells<GuvEarningsRows> earnings;
};

// Row titles of the entry grids (row 1 first).
QStringList BilanzAssetTitles();
QStringList BilanzLiabilityTitles();
QStringList GuvExpenseTitles();
QStringList GuvEarningsTitles();

// The warning for a negative entry, once per cell.
QString BilanzNegativeWarning();

// The count of the screen: a whole number 1 … 5, else the message.
QString BilanzCountMessage();
bool BilanzCountValid(const QString& text, int& count);

// Every cell of companies 1 … count: an empty cell becomes "0" (in the
// cells, so the screen shows it), a cell that is no number clears the Ok
// flag, a negative number counts one warning (Bestandsänderungen keeps its
// sign and never warns). Answers the number of warnings.
int CheckBilanzGrids(BalanceAnalysisState& s, BilanzCells<BilanzAssetRows>& assets,
                     BilanzCells<BilanzLiabilityRows>& liabilities, int count);
int CheckGuvGrids(BalanceAnalysisState& s, BilanzCells<GuvExpenseRows>& expense,
                  BilanzCells<GuvEarningsRows>& earnings, int count);

// A figure of the entry that cannot be negative (every one but the
// Bestandsänderungen): the entry and the loader refuse it. grid: 0 assets,
// 1 liabilities, 2 expense, 3 earnings; row and company as the grid's
// cell (both from 1).
struct BilanzCellRef {
    int grid = 0;
    int row = 0;
    int company = 0;
};
// The first negative figure among companies 1 … count of the balance
// grids, the income statement grids, or both.
std::optional<BilanzCellRef> FirstNegativeBilanzCell(const BilanzEntryGrids& g, int count,
                                                     bool balance, bool guv);
// No entry slot of the five companies holds a negative figure.
bool BilanzSlotsNotNegative(const BalanceAnalysisState& s);

// The first balance cell (or income statement cell) of companies 1 …
// count that cannot be taken: text that is no number, or the first cell of
// a company whose balance holds no figure at all (empty or 0 throughout).
// An empty cell beside figures counts as 0, as at the entry's end.
std::optional<BilanzCellRef> FirstRefusedBilanzCell(const BilanzEntryGrids& g, int count,
                                                    bool balance, bool guv);
// Its message: the company and the row with the text refused, or the
// company whose balance is missing; ends with "Bitte Eingabe prüfen".
QString BilanzRefusedCellMessage(const BilanzEntryGrids& g, const BilanzCellRef& cell);

// Sums entry: the item rows of each of companies 1 … count become "0" where
// a sum other than the items' own was typed for that company; a company
// entered by items keeps them.
void ZeroGuvDetailRows(BilanzEntryGrids& g, int count);

// Clears every slot and figure of all five companies; count 0.
void ClearBilanzData(BalanceAnalysisState& s);
// Company j (1 … 5) holds a figure in a slot; dropped, it holds none.
bool BilanzCompanyHoldsFigures(const BalanceAnalysisState& s, int j);
void DropBilanzCompany(BalanceAnalysisState& s, int j);
// Balance slots 0 … 5 and 7 … 9 of companies 1 … BilanzCount as entered.
void ReadBilanzGridsRaw(BalanceAnalysisState& s, const BilanzEntryGrids& g);
// The income statement into slots 14 … 28 with its sums; sets GuvPresent
// when any company has a positive earnings entry.
void ReadGuvGridsForSave(BalanceAnalysisState& s, const BilanzEntryGrids& g);
// The sums of company j from its items, exact (rounded once where they
// are shown): Anlage-, Umlauf-, Gesamtvermögen, Fremdkapital and the
// equity the assets leave ...
void BilanzBalanceSums(BalanceAnalysisState& s, int j);
// ... and the income statement's sums (of the items where any was entered,
// else the sums entered), the result and both sides of the account.
void BilanzGuvSums(BalanceAnalysisState& s, int j);
// The sums and the result stored for company j are those of its items
// (or, from earlier saves, those cut to whole euros).
bool BilanzGuvSumsAgree(const BalanceAnalysisState& s, int j);
// Company j has an income statement: a positive earnings item, or with no
// earnings item a positive sum of earnings.
bool BilanzEarningsEntered(const BalanceAnalysisState& s, int j);
// The balance of companies 1 … BilanzCount (at least 1) as the grids show
// it: absolute values with the derived sums.
void ReadBalanceGrids(BalanceAnalysisState& s, const BilanzEntryGrids& g);
// The stored slots as entry texts (shortest form), for "Neue Eingabe" and
// after a file was opened.
BilanzEntryGrids BilanzGridsFromSlots(const BalanceAnalysisState& s);
// The slots the entry grids show: assets, liabilities, expense, earnings.
QList<int> BilanzEntrySlots();
// Entry figures from BilanzMaxFigure on show more than the 15 digits a
// figure holds: no result can be shown of them.
inline constexpr double BilanzMaxFigure = 1e15;
bool BilanzFigureHeld(double v);

// --- analysis --------------------------------------------------------------------

// Clears the data, takes count (1 … 5), reads the balance grids as absolute
// values with the derived sums, and computes the balance ratios.
void PrepareBalanceAnalysis(BalanceAnalysisState& s, const BilanzEntryGrids& g, int count);
void ReadBilanzColumn(BalanceAnalysisState& s, const BilanzEntryGrids& g, int j);
void ComputeBalanceRatios(BalanceAnalysisState& s);
// The income statement of every company, its subtotals and ratios.
void RunEarningsAnalysis(BalanceAnalysisState& s, const BilanzEntryGrids& g);
void ReadGuvColumn(BalanceAnalysisState& s, const BilanzEntryGrids& g, int j);
void ComputeEarningsSubtotals(BalanceAnalysisState& s);
void ComputeEarningsRatios(BalanceAnalysisState& s);
// PrepareBalanceAnalysis and, when GuvPresent, RunEarningsAnalysis.
void RunBalanceAnalysis(BalanceAnalysisState& s, const BilanzEntryGrids& g, int count);

// The balance sheet after the analysis: assets grid (10 rows) and
// liabilities grid (7 rows), titles and values of companies 1 … count.
FinanzTable BalanceAssetsTable(const BalanceAnalysisState& s);
FinanzTable BalanceLiabilitiesTable(const BalanceAnalysisState& s);
// The income statement (15 rows) and its title with the currency text.
FinanzTable GuvResultTable(const BalanceAnalysisState& s);
QString GuvResultTitle(const QString& currency);

// --- the key-figure views ---------------------------------------------------------

// The views offered: four without an income statement, else eight.
QStringList AnalysisViewItems(bool guvPresent);
// View s.AnalysisView as positioned items on -10 … 10 × -15 … 15; leaves
// the view's figures in AnalysisColumns.
SheetLayout ShowAnalysisSheet(BalanceAnalysisState& s);

// --- the three print pages ---------------------------------------------------------

// The halves of each page as positioned items: page 1 balance structure and
// liquidity (two halves), page 2 returns, ROI and Z-factor (two halves),
// page 3 the other figures (upper half). With more than two companies a
// half's range reaches down to its lowest row, so nothing runs into the
// other half or below the page.
QList<SheetLayout> StructureLiquidityPageLayouts(const BalanceAnalysisState& s);
QList<SheetLayout> ProfitabilityPageLayouts(const BalanceAnalysisState& s);
QList<SheetLayout> OtherFiguresPageLayouts(const BalanceAnalysisState& s);
