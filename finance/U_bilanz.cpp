/*
 * Turns the text grids of a balance sheet and an income statement, one column per company or
 * period, into numeric slots of BalanceAnalysisState, then derives sums, ratios and the Z-factor
 * and lays the results out as tables and drawn sheets. The entry checks come first.
 * CheckBilanzGrids and CheckGuvGrids fill blanks with "0" and count negatives, and
 * FirstRefusedBilanzCell and FirstNegativeBilanzCell find the cell to report. RunBalanceAnalysis
 * clears the state, reads the balance columns and computes the balance ratios; when GuvPresent is
 * set it then reads the income statement, its subtotals and its ratios, in that order.
 * ShowAnalysisSheet draws the view chosen by AnalysisView and also stores that view's figure
 * columns in AnalysisColumns. Sums are kept exact and compared to the cent, and sums rounded per
 * item or cut by rtl::Int are accepted as well.
 */
#include "finance/U_bilanz.h"

#include "finance/allg_fkt.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"

#include <algorithm>
#include <cmath>

namespace {

// The pattern is decoded as Latin-1; every pattern passed in this file is a plain format such as
// "%15.2n".
QString bilF(const char* pattern, std::initializer_list<rtl::FormatArg> args)
{
    return rtl::Format(QString::fromLatin1(pattern), args);
}

// Titles contain umlauts, so each literal is decoded as UTF-8; the list keeps the literals' order,
// which callers use as row or column order.
QStringList bilLines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// A cell as a number; false when it is none.
bool bilNumber(const QString& text, double& value)
{
    // Trims first, so a cell padded with blanks parses as its number.
    return rtl::TryStrToFloat(rtl::Trim(text), value);
}

// A checked cell read again: 0 when it is no number.
double bilValue(const QString& text)
{
    double v = 0;
    // Blank or unparseable text yields 0 and the sign is kept; callers apply fabs themselves where
    // a figure must not be negative.
    return bilNumber(text, v) ? v : 0;
}

double bilRatio(double a, double b)
{
    // Only a positive denominator gives a ratio. A zero or negative b yields 0, so bilRatio(80,
    // -20) is 0 rather than -4, and a negative equity or total leaves its ratios at 0.
    return b > 0 ? a / b : 0;
}

// Money is shown to the cent: a figure as its cells show it (files of
// earlier versions held sums of such figures).
double bilCents(double v)
{
    // Rounds to two decimals, so 150.004 becomes 150.00.
    return rtl::AsShown(v, 2);
}

// A sum of items is their exact sum, rounded once where it is shown.
double bilSum(std::initializer_list<double> figures)
{
    // Adds in the order given with no rounding: {0.1, 0.2} stays 0.30000000000000004 until
    // bilCents or a "%.2n" format rounds it.
    double sum = 0;
    for (double v : figures)
        sum += v;
    return sum;
}

// The item slots of the income statement (without their sums).
constexpr int kBilExpenseItems[6] = {SlotMaterialaufwand,  SlotPersonalaufwand,
                                     SlotAbschreibungen,   SlotZinsaufwand,
                                     SlotSonstigerAufwand, SlotAusserbetrAufwand};
// Bestandsänderungen is the one item here whose sign is kept when read, and bilItems counts it as
// entered whatever its sign.
constexpr int kBilEarningItems[4] = {SlotUmsatzerloese, SlotBestandsaenderungen,
                                     SlotSonstigeErtraege, SlotAusserbetrErtraege};

// Company c's items of one side: their exact sum, the sum of the items as
// shown (earlier saves held it), and whether any was entered.
struct BilItems {
    // shown adds each item after rounding it to the cent and rounds the total again; plain adds
    // the unrounded items.
    double shown = 0, plain = 0;
    // any turns true as soon as one item is nonzero, negative values included; a column of zeros
    // counts as not entered, so its typed sum stays in force.
    bool any = false;
};
// Walks the given slot list in column c (0-based). Items 10.004 and 5.004 give plain 15.008, but
// shown 10.00 + 5.00 = 15.00.
template <std::size_t N>
BilItems bilItems(const BalanceAnalysisState& s, const int (&itemSlots)[N], int c)
{
    BilItems items;
    for (int slot : itemSlots) {
        const double v = s.BilanzSlots[slot][c];
        items.shown += bilCents(v);
        items.plain += v;
        items.any = items.any || v != 0;
    }
    items.shown = bilCents(items.shown);
    return items;
}

// Empty cells become "0"; answers the warnings, clears ok on a non-number.
template <class Cells>
int bilCheckCells(Cells& cells, int count, bool& ok, int signedRow = -1)
{
    // Visits only the first count columns, every row of each. A blank cell is rewritten in the
    // grid itself, so later reads see "0". ok is only ever cleared, so the caller sets it first.
    // With count 2 and cells "-5" and "x", the result is 1 warning and ok false.
    int warnings = 0;
    for (int j = 0; j < count; ++j)
        for (int r = 0; r < int(cells.size()); ++r) {
            QString& cell = cells[r][j];
            if (rtl::Trim(cell).isEmpty())
                cell = QStringLiteral("0");
            double v = 0;
            if (!bilNumber(cell, v))
                ok = false;
            else if (v < 0 && r != signedRow)
                ++warnings;
        }
    return warnings;
}

int bilClampCount(int count)
{
    // Keeps at least one company: 0 or a negative count becomes 1, and anything above
    // BilanzMaxCompanies becomes that maximum.
    return std::clamp(count, 1, BilanzMaxCompanies);
}

// The income statement of company j into the slots (shared by the save
// and the analysis); sets guv when a positive earnings entry is found.
void bilReadGuv(BalanceAnalysisState& s, const BilanzEntryGrids& g, int j, bool& guv)
{
    // j is 1-based and c is its column. Every cell is read as its absolute value except
    // Bestandsänderungen (earnings row 1), which keeps its sign. The typed sums land in their
    // slots first so that BilanzGuvSums can keep them when no item is entered.
    const int c = j - 1;
    auto& sl = s.BilanzSlots;
    for (int r = 0; r < 6; ++r)
        sl[kBilExpenseItems[r]][c] = std::fabs(bilValue(g.expense[r][c]));
    sl[SlotSummeAufwand][c] = std::fabs(bilValue(g.expense[6][c]));

    sl[SlotUmsatzerloese][c] = std::fabs(bilValue(g.earnings[0][c]));
    sl[SlotBestandsaenderungen][c] = bilValue(g.earnings[1][c]);
    sl[SlotSonstigeErtraege][c] = std::fabs(bilValue(g.earnings[2][c]));
    sl[SlotAusserbetrErtraege][c] = std::fabs(bilValue(g.earnings[3][c]));
    sl[SlotSummeErtrag][c] = std::fabs(bilValue(g.earnings[4][c]));
    // Must follow the slot writes above, because it reads the items to replace the sums and to
    // derive the result. guv is only ever set here, so a caller looping over all companies resets
    // it first.
    BilanzGuvSums(s, j);
    guv = guv || BilanzEarningsEntered(s, j);
}

// Amounts to the cent: the rows a sum row stands under add up to it.
QString bilAmount(double v)
{
    return bilF("%15.2n", {v});
}

// A result grid: the titles down column 0, each company's column from
// column(j) below its head "%12d".
template <class Column>
FinanzTable bilResultTable(const BalanceAnalysisState& s, std::initializer_list<const char*> titles,
                           Column column)
{
    // Row 0 is the fixed head row: titles[0] goes in its column 0 and the company numbers in the
    // others, so column(j) must return titles.size() - 1 cells for rows 1 onwards. Column 0 is 200
    // wide and each of the n company columns is 100, so n = 2 gives a 3-column grid.
    FinanzTable t;
    const int n = s.BilanzCount;
    t.colCount = n + 1;
    t.rowCount = int(titles.size());
    t.fixedRows = 1;
    t.defaultColWidth = 100;
    t.colWidths = {{0, 200}};
    const QStringList rowTitles = bilLines(titles);
    for (int r = 0; r < rowTitles.size(); ++r)
        t.set(0, r, rowTitles[r]);
    for (int j = 1; j <= n; ++j) {
        t.set(j, 0, bilF("%12d", {j}));
        const QStringList cells = column(j);
        for (int r = 0; r < cells.size(); ++r)
            t.set(j, r + 1, cells[r]);
    }
    return t;
}

// --- views -------------------------------------------------------------------------

QString bilValue20(double v)
{
    return bilF("%20.2n", {v});
}

// Title, "Nr." label, heads and captions of a view.
void bilViewHead(SheetLayout& l, const QString& title, const QString& nr)
{
    // Both texts sit at the left edge: the title at y 9 and the label at y 7, the row where
    // callers put their column heads.
    l.text(title, -10, 9);
    l.text(nr, -9, 7);
}

void bilTexts(SheetLayout& l, const QStringList& texts, double y, std::initializer_list<double> xs)
{
    // Pairs texts and positions in order. A position with no text gets an empty string from
    // value(), and texts beyond the positions are dropped.
    int i = 0;
    for (double x : xs)
        l.text(texts.value(i++), x, y);
}

void bilVerticals(SheetLayout& l, std::initializer_list<double> xs, double top, double bottom)
{
    // Each x gets one vertical line from top to bottom.
    for (double x : xs)
        l.line(x, top, x, bottom);
}

// Three value columns per company below the rule at 4.5 (5 - j per row).
// shown(j) false: the row holds its number only.
template <class Shown>
void bilThreeColumnRows(SheetLayout& l, const BalanceAnalysisState& s, Shown shown)
{
    // Rows step down one unit from y 4, so with n = 3 the companies sit at 4, 3 and 2 and the
    // verticals run from 7 to 1. The values come from AnalysisColumns, so bilSetColumns must fill
    // them first. Company numbers always show; shown(j) decides only whether the three values are
    // drawn.
    const int n = s.BilanzCount;
    l.line(-10, 4.5, 10, 4.5);
    for (int j = 1; j <= n; ++j) {
        const double y = 5 - j;
        l.right(bilF("%6d", {j}) + QStringLiteral("."), -10, y, 1);
        if (!shown(j))
            continue;
        const double xs[3] = {-8, -2, 4};
        for (int c = 0; c < 3; ++c)
            l.right(bilValue20(s.AnalysisColumns[c][j - 1]), xs[c], y, 2);
    }
    bilVerticals(l, {-8, -2, 4}, 7, 4 - n);
}

void bilSetColumns(BalanceAnalysisState& s, std::initializer_list<BilanzRow> columns)
{
    // Every column is cleared first, so a view that passes two columns leaves the others at zero
    // rather than holding a previous view's figures.
    s.AnalysisColumns = {};
    int c = 0;
    for (const BilanzRow& col : columns)
        s.AnalysisColumns[c++] = col;
}

void bilZFactorView(SheetLayout& l, BalanceAnalysisState& s)
{
    // Draws two blocks of company rows. The first holds factors 1 to 3 under a rule at y 4, with
    // rows at 4 - j. The second starts from q = 3 - n: for n = 2, q is 1, its heads are at -1, its
    // rule at -4 and its rows at -5 and -6.
    const int n = s.BilanzCount;
    bilTexts(l, bilLines({"Faktor 1", " + Faktor 2", " + Faktor 3"}), 7, {-7, -1, 5});
    bilTexts(l,
             bilLines({"3,3 * Betriebsergebnis/ ", " 1,4 * einbehaltener Gewinn/",
                       " 1,2 * Betriebsvermögen /"}),
             6, {-7, -1, 5});
    bilTexts(l, bilLines({"Gesamtvermögen", "Gesamtvermögen", "Gesamtvermögen"}), 5, {-7, -1, 5});
    l.line(-10, 4, 10, 4);
    for (int j = 1; j <= n; ++j) {
        const double y = 4 - j;
        l.right(bilF("%6d", {j}) + QStringLiteral("."), -10, y, 1);
        l.right(bilValue20(s.Faktor1[j - 1]), -8, y, 2);
        l.right(bilValue20(s.Faktor2[j - 1]), -2, y, 2);
        l.right(bilValue20(s.Faktor3[j - 1]), 4, y, 2);
    }
    bilVerticals(l, {-8, -2, 4}, 7, 3 - n);

    const double q = 3 - n;
    bilTexts(l, bilLines({" Nr.", " + Faktor 4 ", " + Faktor 5", " = Z-FAKTOR"}), q - 2,
             {-9, -7, -1, 5});
    bilTexts(
        l,
        bilLines({" 1,0 * Umsatz /        ", " 0,6 * Eigenkapital /  ", "bei Gewinnausschüttung"}),
        q - 3, {-7, -1, 5});
    bilTexts(l, bilLines({" Gesamtkapital   ", " Fremdkapital    "}), q - 4, {-7, -1});
    // These labels head the last two columns: ZFaktor at x 4 under "0 %" and ZFaktorAusschuettung
    // at x 6 under "100 %".
    l.right(QStringLiteral("0 % "), 4, q - 4, 2);
    l.right(QStringLiteral("100 % "), 6, q - 4, 2);
    l.line(-10, q - 5, 10, q - 5);
    for (int j = 1; j <= n; ++j) {
        const double y = q - 5 - j;
        l.right(bilF("%4d", {j}) + QStringLiteral("."), -10, y, 1);
        l.right(bilValue20(s.Faktor4[j - 1]), -8, y, 2);
        l.right(bilValue20(s.Faktor5[j - 1]), -2, y, 2);
        l.right(bilValue20(s.ZFaktor[j - 1]), 4, y, 2);
        l.right(bilValue20(s.ZFaktorAusschuettung[j - 1]), 6, y, 2);
    }
    bilVerticals(l, {-8, -2, 4}, q - 2, q - n - 6);
    // Only the second block has a fourth column, so its divider at 6.5 starts at the percentage
    // labels (q - 4) and ends with the block's verticals.
    l.line(6.5, q - 4, 6.5, q - n - 6);
    // Only the second block's figures go to AnalysisColumns; factors 1 to 3 are drawn but not
    // stored there.
    bilSetColumns(s, {s.Faktor4, s.Faktor5, s.ZFaktor, s.ZFaktorAusschuettung});
}

void bilOtherFiguresView(SheetLayout& l, BalanceAnalysisState& s)
{
    // Each figure is the item as a percentage of sales, so Personalaufwand 50 on sales 200 gives
    // 25. With sales 0 the cell shows "****" and its stored value stays 0.
    const int n = s.BilanzCount;
    bilTexts(l, bilLines({"Vorräte ", "Personalaufwand", "Abschreibungen"}), 7, {-7, -1, 5});
    bilTexts(l, bilLines({"in % ", "in % ", "in % "}), 6, {-7, -1, 5});
    bilTexts(l, bilLines({"vom Umsatz ", "vom Umsatz ", "vom Umsatz "}), 5, {-7, -1, 5});
    l.line(-10, 4, 10, 4);
    BilanzRow cols[3] = {};
    const int items[3] = {SlotVorraete, SlotPersonalaufwand, SlotAbschreibungen};
    for (int j = 1; j <= n; ++j) {
        const double y = 4 - j;
        l.right(bilF("%6d", {j}) + QStringLiteral("."), -10, y, 1);
        const double sales = s.slot(SlotUmsatzerloese, j);
        const double xs[3] = {-8, -2, 4};
        for (int c = 0; c < 3; ++c) {
            if (sales != 0) {
                cols[c][j - 1] = s.slot(items[c], j) * 100 / sales;
                l.right(bilValue20(cols[c][j - 1]), xs[c], y, 2);
            } else {
                l.right(bilF("%20s", {QStringLiteral("****")}), xs[c], y, 2);
            }
        }
    }
    bilVerticals(l, {-8, -2, 4}, 7, 3 - n);
    bilSetColumns(s, {cols[0], cols[1], cols[2]});
}

}  // namespace

// --- entry grids ---------------------------------------------------------------

QStringList BilanzAssetTitles()
{
    // Row order is slot order: asset row r is read into SlotSachanlagen + r, and bilRowTitle
    // indexes this list by row for messages.
    return bilLines({"Sachanlagen", "Finanzanlagen", "Vorräte", "Forderungen", "Liquide Mittel",
                     "Sonstige Aktiva"});
}

QStringList BilanzLiabilityTitles()
{
    // Liability row r maps to SlotLangfristigeVerb + r in every reader and in
    // BilanzGridsFromSlots.
    return bilLines(
        {"langfristige Verbindlichkeiten", "kurzfristige verbindlichkeiten", "Sonstige Passiva"});
}

QStringList GuvExpenseTitles()
{
    // Seven rows, with the typed sum last; kBilExpenseSlots maps them in this order, and
    // bilRowTitle trims the padding before a title goes into a message.
    return bilLines({"Materialaufwand    ", "Personalaufwand    ", "Abschreibungen     ",
                     "Zinsaufwand        ", "Sonstiger betr. Aufwand ", "Außerbetr. Aufwand ",
                     "     Summe Aufwand        "});
}

QStringList GuvEarningsTitles()
{
    // Row 1, Bestandsänderungen, is the only row the checks allow to be negative; the last row is
    // the typed sum.
    return bilLines({"Umsatzerlöse        ", "Bestandsänderungen  ", "Sonstige betr. Erträge ",
                     "Außerbetr.  Erträge ", "     Summe Ertrag       "});
}

QString BilanzNegativeWarning()
{
    return QStringLiteral("Bitte Eingabedaten überprüfen!");
}

QString BilanzCountMessage()
{
    return QStringLiteral("Die Zahl der Unternehmen / Perioden darf höchstens 5 sein.\n"
                          "Bitte korrigieren");
}

bool BilanzCountValid(const QString& text, int& count)
{
    // A blank entry counts as 1. count is written only on success, so "0", "abc" or a number above
    // BilanzMaxCompanies return false and leave the caller's value unchanged.
    const QString t = rtl::Trim(text).isEmpty() ? QStringLiteral("1") : rtl::Trim(text);
    int v = 0;
    if (!rtl::TryStrToInt(t, v) || v < 1 || v > BilanzMaxCompanies)
        return false;
    count = v;
    return true;
}

int CheckBilanzGrids(BalanceAnalysisState& s, BilanzCells<BilanzAssetRows>& assets,
                     BilanzCells<BilanzLiabilityRows>& liabilities, int count)
{
    // The flag is reset here and only cleared by bilCheckCells, so it reflects just this check of
    // both grids; the return value is the combined negative count.
    s.BilanzInputOk = true;
    const int n = bilClampCount(count);
    return bilCheckCells(assets, n, s.BilanzInputOk) +
           bilCheckCells(liabilities, n, s.BilanzInputOk);
}

int CheckGuvGrids(BalanceAnalysisState& s, BilanzCells<GuvExpenseRows>& expense,
                  BilanzCells<GuvEarningsRows>& earnings, int count)
{
    // Same as the balance check, except that earnings row 1 may be negative without a warning.
    s.GuvInputOk = true;
    const int n = bilClampCount(count);
    return bilCheckCells(expense, n, s.GuvInputOk) +
           bilCheckCells(earnings, n, s.GuvInputOk, /*Bestandsänderungen*/ 1);
}

namespace {

// Scans company by company, rows top to bottom, and returns a 1-based row and company. Cells that
// are not numbers are passed over here; FirstRefusedBilanzCell reports those.
template <class Cells>
std::optional<BilanzCellRef> bilFirstNegative(const Cells& cells, int grid, int count,
                                              int signedRow = -1)
{
    for (int j = 0; j < count; ++j) {
        // A sum of items that holds a falling stock may be below 0.
        bool items = false;
        // items is worked out only when a signed row exists: it is true when any row above the sum
        // row holds a nonzero value.
        for (int r = 0; signedRow >= 0 && r + 1 < int(cells.size()); ++r)
            items = items || bilValue(cells[r][j]) != 0;
        for (int r = 0; r < int(cells.size()); ++r) {
            double v = 0;
            // The sum row is exempt only when items were entered. Bestandsänderungen -300 with a
            // sum of -300 exempts the sum, but a sum of -300 with every item blank is reported.
            const bool signedSum = items && r + 1 == int(cells.size());
            if (r != signedRow && !signedSum && bilNumber(cells[r][j], v) && v < 0)
                return BilanzCellRef{grid, r + 1, j + 1};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<BilanzCellRef> FirstNegativeBilanzCell(const BilanzEntryGrids& g, int count,
                                                     bool balance, bool guv)
{
    // Grids are searched in a fixed order, assets (0), liabilities (1), expense (2) and earnings
    // (3), and the first hit wins. The income statement is searched only when the balance gave
    // none or was not asked for.
    const int n = bilClampCount(count);
    std::optional<BilanzCellRef> cell;
    if (balance && !(cell = bilFirstNegative(g.assets, 0, n)))
        cell = bilFirstNegative(g.liabilities, 1, n);
    if (guv && !cell && !(cell = bilFirstNegative(g.expense, 2, n)))
        cell = bilFirstNegative(g.earnings, 3, n, /*Bestandsänderungen*/ 1);
    return cell;
}

namespace {

template <class Cells>
bool bilColumnEmpty(const Cells& cells, int c)
{
    // A cell counts as empty when it is blank or a number equal to 0; one nonzero number or one
    // non-number makes the column non-empty.
    for (const auto& row : cells) {
        double v = 0;
        if (!rtl::Trim(row[c]).isEmpty() && !(bilNumber(row[c], v) && v == 0))
            return false;
    }
    return true;
}

bool bilBalanceMissing(const BilanzEntryGrids& g, int c)
{
    // Both balance grids must be empty in column c; a single nonzero asset or liability is enough
    // for the balance to count as entered.
    return bilColumnEmpty(g.assets, c) && bilColumnEmpty(g.liabilities, c);
}

template <class Cells>
std::optional<BilanzCellRef> bilFirstNoNumber(const Cells& cells, int grid, int c)
{
    // Blank cells pass, since the entry checks turn them into "0"; the first other cell that fails
    // to parse is returned with a 1-based row and company.
    for (int r = 0; r < int(cells.size()); ++r) {
        double v = 0;
        if (!rtl::Trim(cells[r][c]).isEmpty() && !bilNumber(cells[r][c], v))
            return BilanzCellRef{grid, r + 1, c + 1};
    }
    return std::nullopt;
}

QString bilRowTitle(const BilanzCellRef& cell)
{
    // The array index is the grid number of BilanzCellRef, 0 to 3, and a row outside its list
    // yields an empty title through value().
    const QStringList titles[] = {BilanzAssetTitles(), BilanzLiabilityTitles(), GuvExpenseTitles(),
                                  GuvEarningsTitles()};
    return rtl::Trim(titles[cell.grid].value(cell.row - 1));
}

QString bilCellText(const BilanzEntryGrids& g, const BilanzCellRef& cell)
{
    const int r = cell.row - 1, c = cell.company - 1;
    // Row and company come 1-based in the reference; every grid number above 2 reads the earnings
    // grid.
    switch (cell.grid) {
    case 0:
        return g.assets[r][c];
    case 1:
        return g.liabilities[r][c];
    case 2:
        return g.expense[r][c];
    default:
        return g.earnings[r][c];
    }
}

}  // namespace

std::optional<BilanzCellRef> FirstRefusedBilanzCell(const BilanzEntryGrids& g, int count,
                                                    bool balance, bool guv)
{
    // Works company by company, so a refused cell in company 1's income statement is found before
    // any in company 2's balance. Within one company the order is: a non-number in assets, then in
    // liabilities, then a balance with no nonzero figure (reported as the first asset cell), then
    // non-numbers in the two income-statement grids.
    for (int c = 0; c < bilClampCount(count); ++c) {
        if (balance) {
            if (auto cell = bilFirstNoNumber(g.assets, 0, c))
                return cell;
            if (auto cell = bilFirstNoNumber(g.liabilities, 1, c))
                return cell;
            if (bilBalanceMissing(g, c))
                return BilanzCellRef{0, 1, c + 1};
        }
        if (guv) {
            if (auto cell = bilFirstNoNumber(g.expense, 2, c))
                return cell;
            if (auto cell = bilFirstNoNumber(g.earnings, 3, c))
                return cell;
        }
    }
    return std::nullopt;
}

QString BilanzRefusedCellMessage(const BilanzEntryGrids& g, const BilanzCellRef& cell)
{
    const QString retry = QStringLiteral("\nBitte Eingabe prüfen");
    const QString text = bilCellText(g, cell);
    double v = 0;
    // FirstRefusedBilanzCell refuses a blank or numeric balance cell only when the balance is
    // missing, so that case gets the missing-data message. Every other cell is reported with its
    // row title and trimmed text.
    if (cell.grid <= 1 && (rtl::Trim(text).isEmpty() || bilNumber(text, v)))
        return QStringLiteral("Für Unternehmen / Periode %1 fehlen die Bilanzdaten.")
                   .arg(cell.company) +
               retry;
    return QStringLiteral("Unternehmen / Periode %1, %2: \"%3\" ist keine Zahl.")
               .arg(cell.company)
               .arg(bilRowTitle(cell), rtl::Trim(text)) +
           retry;
}

bool BilanzSlotsNotNegative(const BalanceAnalysisState& s)
{
    // Checks every entry slot of all BilanzMaxCompanies columns, not just the counted ones, so
    // unused columns must hold 0 or more. Bestandsänderungen is skipped entirely.
    for (int slot : BilanzEntrySlots()) {
        if (slot == SlotBestandsaenderungen)
            continue;
        for (int c = 0; c < BilanzMaxCompanies; ++c) {
            // The earnings' sum of items with a falling stock may be below 0.
            const bool itemsSum = slot == SlotSummeErtrag && bilItems(s, kBilEarningItems, c).any;
            if (s.BilanzSlots[slot][c] < 0 && !itemsSum)
                return false;
        }
    }
    return true;
}

namespace {

// The items of one company's column give way to its sum only when a sum
// other than theirs was typed: a company entered by items keeps them.
template <std::size_t Rows>
void bilZeroItemsUnderTypedSum(BilanzCells<Rows>& cells, int c, int stockChangeRow)
{
    // The last row is the sum and the others are items, taken as absolute values except the
    // stock-change row. Items 100.004 and 50 with a typed sum of 150 match to the cent and are
    // kept; a typed sum of 200 matches none of the accepted forms, and every item becomes "0". A
    // blank or zero sum never clears items.
    double items = 0, shown = 0;
    for (std::size_t r = 0; r + 1 < Rows; ++r) {
        double v = bilValue(cells[r][c]);
        v = int(r) == stockChangeRow ? v : std::fabs(v);
        items += v;
        shown += bilCents(v);
    }
    const double sum = std::fabs(bilValue(cells[Rows - 1][c]));
    // Earlier saves held the sum of the items as shown, or cut to whole euros.
    if (sum == 0 || bilCents(sum) == bilCents(items) || sum == bilCents(shown) ||
        sum == rtl::Int(items))
        return;
    // Only the item rows are rewritten and the typed sum stays, so the next read finds no item
    // entered and keeps that sum.
    for (std::size_t r = 0; r + 1 < Rows; ++r)
        cells[r][c] = QStringLiteral("0");
}

}  // namespace

void ZeroGuvDetailRows(BilanzEntryGrids& g, int count)
{
    // Runs per company column over both income-statement grids; the expense grid has no signed
    // row, hence -1.
    for (int j = 0; j < bilClampCount(count); ++j) {
        bilZeroItemsUnderTypedSum(g.expense, j, -1);
        bilZeroItemsUnderTypedSum(g.earnings, j, /*Bestandsänderungen*/ 1);
    }
}

void ClearBilanzData(BalanceAnalysisState& s)
{
    // Keeps the income-statement flag, the index, the chosen view and both input-ok flags across
    // Reset. Every other field, counts and slots included, takes whatever Reset gives it and must
    // be read again.
    const bool guv = s.GuvPresent;
    const qint32 index = s.BilanzIndex;
    const qint32 view = s.AnalysisView;
    const bool bilOk = s.BilanzInputOk, guvOk = s.GuvInputOk;
    s.Reset();
    s.GuvPresent = guv;
    s.BilanzIndex = index;
    s.AnalysisView = view;
    s.BilanzInputOk = bilOk;
    s.GuvInputOk = guvOk;
}

bool BilanzCompanyHoldsFigures(const BalanceAnalysisState& s, int j)
{
    // j is 1-based. Any nonzero slot counts, whether item, sum or derived, and negative values
    // count too.
    return std::any_of(s.BilanzSlots.begin(), s.BilanzSlots.end(),
                       [j](const BilanzRow& row) { return row[j - 1] != 0; });
}

void DropBilanzCompany(BalanceAnalysisState& s, int j)
{
    // Zeroes the company's column in every slot and also its Fremdkapital, which lives outside
    // BilanzSlots; the ratio arrays keep their values.
    for (BilanzRow& row : s.BilanzSlots)
        row[j - 1] = 0;
    s.Fremdkapital[j - 1] = 0;
}

void ReadBilanzGridsRaw(BalanceAnalysisState& s, const BilanzEntryGrids& g)
{
    // Unlike bilClampCount, this clamp allows 0, and then no column is read. Cells keep their sign
    // here, whereas ReadBilanzColumn takes absolute values; the income statement is not touched.
    const int n = std::clamp<int>(s.BilanzCount, 0, BilanzMaxCompanies);
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < BilanzAssetRows; ++r)
            s.BilanzSlots[SlotSachanlagen + r][c] = bilValue(g.assets[r][c]);
        for (int r = 0; r < BilanzLiabilityRows; ++r)
            s.BilanzSlots[SlotLangfristigeVerb + r][c] = bilValue(g.liabilities[r][c]);
        // The sums a save writes beside the items are the items' own.
        BilanzBalanceSums(s, c + 1);
    }
}

void BilanzBalanceSums(BalanceAnalysisState& s, int j)
{
    const int c = j - 1;
    auto& sl = s.BilanzSlots;
    // With Sachanlagen 100, Finanzanlagen 50, Vorräte 30, Forderungen 20, liquide Mittel 10 and no
    // other assets, Anlagevermögen is 150, Umlaufvermögen 60 and Gesamtvermögen 210. With
    // liabilities 80 and 40 and Sonstige Passiva 10, Fremdkapital is 120 and Eigenkapital 80.
    sl[SlotAnlagevermoegen][c] = bilSum({sl[SlotSachanlagen][c], sl[SlotFinanzanlagen][c]});
    sl[SlotUmlaufvermoegen][c] =
        bilSum({sl[SlotVorraete][c], sl[SlotForderungen][c], sl[SlotLiquideMittel][c]});
    sl[SlotGesamtvermoegen][c] =
        bilSum({sl[SlotAnlagevermoegen][c], sl[SlotUmlaufvermoegen][c], sl[SlotSonstigeAktiva][c]});
    // Fremdkapital is kept beside the slots, not in BilanzSlots, so code that clears a company
    // must zero it separately.
    s.Fremdkapital[c] = bilSum({sl[SlotLangfristigeVerb][c], sl[SlotKurzfristigeVerb][c]});
    // The equity is what the assets leave beside the other liabilities.
    sl[SlotEigenkapital][c] =
        bilSum({sl[SlotGesamtvermoegen][c], -s.Fremdkapital[c], -sl[SlotSonstigePassiva][c]});
}

void BilanzGuvSums(BalanceAnalysisState& s, int j)
{
    // Reads the item and sum slots of column j - 1, so they must be filled first; either sum slot
    // may then be replaced by the exact item sum.
    const int c = j - 1;
    auto& sl = s.BilanzSlots;
    // Items entered: their sums; else the sums as typed.
    if (const BilItems expense = bilItems(s, kBilExpenseItems, c); expense.any)
        sl[SlotSummeAufwand][c] = expense.plain;
    if (const BilItems earnings = bilItems(s, kBilEarningItems, c); earnings.any)
        sl[SlotSummeErtrag][c] = earnings.plain;

    // The result is earnings minus expense, and the smaller side is topped up so that both sides
    // balance. Earnings 500 and expense 420 give 80, with both sides 500; earnings 300 and expense
    // 420 give -120, with both sides 420.
    const double result = bilSum({sl[SlotSummeErtrag][c], -sl[SlotSummeAufwand][c]});
    sl[SlotUeberschuss][c] = result;
    if (result >= 0) {
        sl[SlotAufwandsseite][c] = bilSum({sl[SlotSummeAufwand][c], result});
        sl[SlotErtragsseite][c] = sl[SlotSummeErtrag][c];
    } else {
        sl[SlotErtragsseite][c] = bilSum({-result, sl[SlotSummeErtrag][c]});
        sl[SlotAufwandsseite][c] = sl[SlotSummeAufwand][c];
    }
}

bool BilanzGuvSumsAgree(const BalanceAnalysisState& s, int j)
{
    // Works on copies, so s is left untouched. The stored sums and result of company j are
    // accepted when, to the cent, they equal what BilanzGuvSums derives or what one of the two
    // forms below yields.
    const int c = j - 1;
    BalanceAnalysisState own = s;
    BilanzGuvSums(own, j);
    const auto& sl = s.BilanzSlots;
    // A sum written is the items' exact sum; to the cent is the same sum.
    const auto same = [&](const BalanceAnalysisState& t) {
        for (int slot : {SlotSummeAufwand, SlotSummeErtrag, SlotUeberschuss})
            if (bilCents(t.BilanzSlots[slot][c]) != bilCents(sl[slot][c]))
                return false;
        return true;
    };
    if (same(own))
        return true;
    // Earlier saves held the sums of the items as shown ...
    BalanceAnalysisState shown = s;
    auto& ss = shown.BilanzSlots;
    // A side with no item entered keeps its stored sum in this form as well. Expense items 10.004
    // and 5.004 give 15.01 when summed exactly, but 10.00 + 5.00 = 15.00 item by item, so a stored
    // 15.00 is accepted here.
    if (const BilItems expense = bilItems(s, kBilExpenseItems, c); expense.any)
        ss[SlotSummeAufwand][c] = expense.shown;
    if (const BilItems earnings = bilItems(s, kBilEarningItems, c); earnings.any)
        ss[SlotSummeErtrag][c] = earnings.shown;
    ss[SlotUeberschuss][c] = bilCents(ss[SlotSummeErtrag][c] - ss[SlotSummeAufwand][c]);
    if (same(shown))
        return true;
    // ... or cut the sums and the result to whole euros.
    BalanceAnalysisState cut = s;
    auto& cs = cut.BilanzSlots;
    // rtl::Int is applied to the exact item sums and to their difference; the comparison is still
    // made to the cent.
    if (const BilItems expense = bilItems(s, kBilExpenseItems, c); expense.any)
        cs[SlotSummeAufwand][c] = rtl::Int(expense.plain);
    if (const BilItems earnings = bilItems(s, kBilEarningItems, c); earnings.any)
        cs[SlotSummeErtrag][c] = rtl::Int(earnings.plain);
    cs[SlotUeberschuss][c] = rtl::Int(cs[SlotSummeErtrag][c] - cs[SlotSummeAufwand][c]);
    return same(cut);
}

bool BilanzEarningsEntered(const BalanceAnalysisState& s, int j)
{
    const int c = j - 1;
    const auto& sl = s.BilanzSlots;
    // Any earnings item above 0 counts, a positive stock change included, but a negative one does
    // not. When no item is nonzero, a typed sum above 0 counts instead: items blank with a sum of
    // 500 give true, while Bestandsänderungen -20 alone gives false whatever the sum.
    for (int e : kBilEarningItems)
        if (sl[e][c] > 0)
            return true;
    return !bilItems(s, kBilEarningItems, c).any && sl[SlotSummeErtrag][c] > 0;
}

void ReadGuvGridsForSave(BalanceAnalysisState& s, const BilanzEntryGrids& g)
{
    // GuvPresent is reset first because bilReadGuv only ever sets it; it ends true when any
    // company read has earnings entered. A count of 0 reads nothing and leaves it false.
    s.GuvPresent = false;
    const int n = std::clamp<int>(s.BilanzCount, 0, BilanzMaxCompanies);
    for (int j = 1; j <= n; ++j)
        bilReadGuv(s, g, j, s.GuvPresent);
}

void ReadBalanceGrids(BalanceAnalysisState& s, const BilanzEntryGrids& g)
{
    // Company 1 is read even when BilanzCount is 0, because bilClampCount raises the count to 1;
    // the cells go through ReadBilanzColumn, so signs are dropped.
    for (int j = 1; j <= bilClampCount(s.BilanzCount); ++j)
        ReadBilanzColumn(s, g, j);
}

namespace {

// Expense row r, with the sum row last, maps to entry r of this list; BilanzEntrySlots and
// BilanzGridsFromSlots both depend on this order.
const int kBilExpenseSlots[GuvExpenseRows] = {
    SlotMaterialaufwand,  SlotPersonalaufwand,   SlotAbschreibungen, SlotZinsaufwand,
    SlotSonstigerAufwand, SlotAusserbetrAufwand, SlotSummeAufwand};
// Same row-to-slot map for the earnings grid, with Bestandsänderungen at row 1 and the sum last.
const int kBilEarningSlots[GuvEarningsRows] = {SlotUmsatzerloese, SlotBestandsaenderungen,
                                               SlotSonstigeErtraege, SlotAusserbetrErtraege,
                                               SlotSummeErtrag};

}  // namespace

QList<int> BilanzEntrySlots()
{
    // Lists the slot behind every grid row in grid order: assets, liabilities, expense, earnings.
    // Asset and liability slots are taken as consecutive from SlotSachanlagen and
    // SlotLangfristigeVerb, which is how the grids are read.
    QList<int> entry;
    for (int r = 0; r < BilanzAssetRows; ++r)
        entry << SlotSachanlagen + r;
    for (int r = 0; r < BilanzLiabilityRows; ++r)
        entry << SlotLangfristigeVerb + r;
    for (int slot : kBilExpenseSlots)
        entry << slot;
    for (int slot : kBilEarningSlots)
        entry << slot;
    return entry;
}

bool BilanzFigureHeld(double v)
{
    // The bound is strict and applies to the absolute value, so a figure equal to BilanzMaxFigure,
    // of either sign, is not held.
    return std::fabs(v) < BilanzMaxFigure;
}

BilanzEntryGrids BilanzGridsFromSlots(const BalanceAnalysisState& s)
{
    // Fills every row of all BilanzMaxCompanies columns, counted or not, using the same
    // row-to-slot maps as the readers; each value becomes entry text through rtl::EntryFigureText
    // with 0 as its second argument.
    BilanzEntryGrids g;
    auto text = [](double v) { return rtl::EntryFigureText(v, 0); };
    const auto& expenseSlots = kBilExpenseSlots;
    const auto& earningSlots = kBilEarningSlots;
    for (int c = 0; c < BilanzMaxCompanies; ++c) {
        for (int r = 0; r < BilanzAssetRows; ++r)
            g.assets[r][c] = text(s.BilanzSlots[SlotSachanlagen + r][c]);
        for (int r = 0; r < BilanzLiabilityRows; ++r)
            g.liabilities[r][c] = text(s.BilanzSlots[SlotLangfristigeVerb + r][c]);
        for (int r = 0; r < GuvExpenseRows; ++r)
            g.expense[r][c] = text(s.BilanzSlots[expenseSlots[r]][c]);
        for (int r = 0; r < GuvEarningsRows; ++r)
            g.earnings[r][c] = text(s.BilanzSlots[earningSlots[r]][c]);
    }
    return g;
}

// --- analysis --------------------------------------------------------------------

void ReadBilanzColumn(BalanceAnalysisState& s, const BilanzEntryGrids& g, int j)
{
    // Every balance cell is read as its absolute value, so a typed -50 enters as 50, and blanks or
    // non-numbers become 0. The sums follow at once so that Eigenkapital and Fremdkapital match
    // the column.
    const int c = j - 1;
    auto& sl = s.BilanzSlots;
    for (int r = 0; r < BilanzAssetRows; ++r)
        sl[SlotSachanlagen + r][c] = std::fabs(bilValue(g.assets[r][c]));
    for (int r = 0; r < BilanzLiabilityRows; ++r)
        sl[SlotLangfristigeVerb + r][c] = std::fabs(bilValue(g.liabilities[r][c]));
    BilanzBalanceSums(s, j);
}

void ComputeBalanceRatios(BalanceAnalysisState& s)
{
    // The ratios are plain fractions, not percentages: Anlagevermögen 150 on Gesamtvermögen 210
    // gives about 0.71. Each is 0 when its denominator is 0 or less.
    for (int j = 1; j <= s.BilanzCount; ++j) {
        const int c = j - 1;
        const double av = s.slot(SlotAnlagevermoegen, j), uv = s.slot(SlotUmlaufvermoegen, j);
        const double gv = s.slot(SlotGesamtvermoegen, j), ek = s.slot(SlotEigenkapital, j);
        const double fk = s.Fremdkapital[c], kurz = s.slot(SlotKurzfristigeVerb, j);
        const double liquid = s.slot(SlotLiquideMittel, j), ford = s.slot(SlotForderungen, j);
        s.Anlagenintensitaet[c] = bilRatio(av, gv);
        s.Vermoegensaufbau[c] = bilRatio(av, uv);
        s.Forderungsintensitaet[c] = bilRatio(ford, gv);
        s.Eigenkapitalanteil[c] = bilRatio(ek, gv);
        s.Anspannungsgrad[c] = bilRatio(fk, gv);
        // Verschuldungsgrad divides by any nonzero equity instead of going through bilRatio, so
        // negative equity gives a negative figure rather than 0.
        s.Verschuldungsgrad[c] = ek != 0 ? fk / ek : 0;
        s.Anlagendeckung1[c] = bilRatio(ek, av);
        // Anlagendeckung 2 adds long-term liabilities to equity. Liquidität 1 to 3 widen the
        // numerator from liquid funds to all current assets, always over the same short-term
        // liabilities.
        s.Anlagendeckung2[c] = bilRatio(ek + s.slot(SlotLangfristigeVerb, j), av);
        s.Liquiditaet1[c] = bilRatio(liquid, kurz);
        s.Liquiditaet2[c] = bilRatio(liquid + ford, kurz);
        s.Liquiditaet3[c] = bilRatio(uv, kurz);
    }
}

void PrepareBalanceAnalysis(BalanceAnalysisState& s, const BilanzEntryGrids& g, int count)
{
    // Clearing first drops the figures of any previous run, but GuvPresent survives it, which
    // RunBalanceAnalysis relies on. BilanzIndex is set along with the count, replacing the value
    // ClearBilanzData kept.
    ClearBilanzData(s);
    s.BilanzCount = s.BilanzIndex = bilClampCount(count);
    for (int j = 1; j <= s.BilanzCount; ++j)
        ReadBilanzColumn(s, g, j);
    ComputeBalanceRatios(s);
}

void ReadGuvColumn(BalanceAnalysisState& s, const BilanzEntryGrids& g, int j)
{
    // Reads one company's income statement as the save does, but discards the earnings-found flag,
    // so GuvPresent stays as it is.
    bool unused = false;
    bilReadGuv(s, g, j, unused);
}

void ComputeEarningsSubtotals(BalanceAnalysisState& s)
{
    for (int j = 1; j <= s.BilanzCount; ++j) {
        const int c = j - 1;
        // Sales 1000, stock change -20 and other earnings 20 give Gesamtleistung 1000. Material
        // 400 leaves Rohergebnis 600, and Personal 300, Abschreibungen 50 and other expense 50
        // leave BetrieblichesErgebnis 200. Interest and non-operating items stay out of these
        // subtotals.
        s.Gesamtleistung[c] =
            bilSum({s.slot(SlotUmsatzerloese, j), s.slot(SlotBestandsaenderungen, j),
                    s.slot(SlotSonstigeErtraege, j)});
        s.Rohergebnis[c] = bilSum({s.Gesamtleistung[c], -s.slot(SlotMaterialaufwand, j)});
        s.BetrieblichesErgebnis[c] =
            bilSum({s.Rohergebnis[c], -s.slot(SlotPersonalaufwand, j),
                    -s.slot(SlotAbschreibungen, j), -s.slot(SlotSonstigerAufwand, j)});
    }
}

void ComputeEarningsRatios(BalanceAnalysisState& s)
{
    for (int j = 1; j <= s.BilanzCount; ++j) {
        const int c = j - 1;
        // Needs BetrieblichesErgebnis from ComputeEarningsSubtotals, and the balance slots and
        // Fremdkapital of the same companies, so it runs last. Profit 80 on sales 1000 gives
        // Umsatzrentabilitaet 8, sales 1000 on Gesamtvermögen 500 gives Kapitalumschlag 2, and Roi
        // is 8 * 2 = 16.
        const double profit = s.slot(SlotUeberschuss, j), gv = s.slot(SlotGesamtvermoegen, j);
        const double sales = s.slot(SlotUmsatzerloese, j), ek = s.slot(SlotEigenkapital, j);
        s.Eigenkapitalrentabilitaet[c] = bilRatio(profit * 100, ek);
        s.Gesamtkapitalrentabilitaet[c] = bilRatio((profit + s.slot(SlotZinsaufwand, j)) * 100, gv);
        s.Umsatzrentabilitaet[c] = bilRatio(profit * 100, sales);
        s.Kapitalumschlag[c] = bilRatio(sales, gv);
        s.Roi[c] = s.Umsatzrentabilitaet[c] * s.Kapitalumschlag[c];
        // Each factor weighs a figure against Gesamtvermögen, except factor 5, which weighs equity
        // against Fremdkapital; a factor is 0 when its denominator is not positive.
        s.Faktor1[c] = bilRatio(3.3 * s.BetrieblichesErgebnis[c], gv);
        s.Faktor2[c] = bilRatio(1.4 * profit, gv);
        s.Faktor3[c] =
            bilRatio(1.2 * (s.slot(SlotUmlaufvermoegen, j) - s.slot(SlotKurzfristigeVerb, j)), gv);
        s.Faktor4[c] = bilRatio(1.0 * sales, gv);
        s.Faktor5[c] = bilRatio(0.6 * ek, s.Fremdkapital[c]);
        // The Z-factor is the exact sum of its factors, rounded once where
        // it is shown.
        s.ZFaktor[c] =
            bilSum({s.Faktor1[c], s.Faktor2[c], s.Faktor3[c], s.Faktor4[c], s.Faktor5[c]});
        // With a profit, the distribution variant leaves out factor 2, the profit term; without
        // one, both Z-factors are equal.
        s.ZFaktorAusschuettung[c] =
            profit > 0 ? bilSum({s.Faktor1[c], s.Faktor3[c], s.Faktor4[c], s.Faktor5[c]})
                       : s.ZFaktor[c];
    }
}

void RunEarningsAnalysis(BalanceAnalysisState& s, const BilanzEntryGrids& g)
{
    // Reads company 1 even when BilanzCount is 0, while the two computations loop only up to
    // BilanzCount.
    for (int j = 1; j <= std::max<int>(s.BilanzCount, 1); ++j)
        ReadGuvColumn(s, g, j);
    ComputeEarningsSubtotals(s);
    ComputeEarningsRatios(s);
}

void RunBalanceAnalysis(BalanceAnalysisState& s, const BilanzEntryGrids& g, int count)
{
    // The income statement is read only when GuvPresent is set, a flag that PrepareBalanceAnalysis
    // keeps through its clearing; within this file, ReadGuvGridsForSave is where it is set.
    PrepareBalanceAnalysis(s, g, count);
    if (s.GuvPresent)
        RunEarningsAnalysis(s, g);
}

FinanzTable BalanceAssetsTable(const BalanceAnalysisState& s)
{
    // The heads A. and B. get empty cells and the Summe row shows Gesamtvermögen, so nine cells
    // fill rows 1 to 9 under the ten titles.
    return bilResultTable(s,
                          {"Periode/Unternehmen", "A. ANLAGEVERMÖGEN", " I. Sachanlagen",
                           "II. Finanzanlagen", "B. UMLAUFVERMÖGEN", "  I. Vorräte",
                           " II. Forderungen", "III. Liquide Mittel", "SONSTIGE AKTIVA",
                           "                Summe:"},
                          [&s](int j) {
                              return QStringList{QString(),
                                                 bilAmount(s.slot(SlotSachanlagen, j)),
                                                 bilAmount(s.slot(SlotFinanzanlagen, j)),
                                                 QString(),
                                                 bilAmount(s.slot(SlotVorraete, j)),
                                                 bilAmount(s.slot(SlotForderungen, j)),
                                                 bilAmount(s.slot(SlotLiquideMittel, j)),
                                                 bilAmount(s.slot(SlotSonstigeAktiva, j)),
                                                 bilAmount(s.slot(SlotGesamtvermoegen, j))};
                          });
}

FinanzTable BalanceLiabilitiesTable(const BalanceAnalysisState& s)
{
    // The VERBINDLICHKEITEN head gets a single blank. The Summe row shows Gesamtvermögen, which
    // equals the liability side's total because Eigenkapital is derived as the remainder.
    return bilResultTable(s,
                          {"Periode/Unternehmen", "EIGENKAPITAL", "VERBINDLICHKEITEN",
                           " I. langfristige Verb.", "II. kurzfristige Verb.", "SONSTIGE PASSIVA",
                           "                Summe:"},
                          [&s](int j) {
                              return QStringList{bilAmount(s.slot(SlotEigenkapital, j)),
                                                 QStringLiteral(" "),
                                                 bilAmount(s.slot(SlotLangfristigeVerb, j)),
                                                 bilAmount(s.slot(SlotKurzfristigeVerb, j)),
                                                 bilAmount(s.slot(SlotSonstigePassiva, j)),
                                                 bilAmount(s.slot(SlotGesamtvermoegen, j))};
                          });
}

FinanzTable GuvResultTable(const BalanceAnalysisState& s)
{
    // Fourteen figures follow the fourteen titles after the head, mixing item slots with the
    // subtotals of ComputeEarningsSubtotals, which must have run first; Zinsaufwand and the
    // non-operating items come after the operating result.
    return bilResultTable(
        s,
        {"Periode/Unternehmen", "Umsatzerlöse        ", "Bestandsänderungen  ",
         "Sonstige betr. Erträge ", "GESAMTLEISTUNG", "Materialaufwand    ", "ROHERGEBNIS",
         "Personalaufwand    ", "Abschreibungen     ", "Sonstiger betr. Aufwand ",
         "BETRIEBL. ERGEBNIS", "Zinsaufwand        ", "Außerbetr.  Erträge ", "Außerbetr. Aufwand ",
         "ÜBERSCHUSS/FEHLBETRAG"},
        [&s](int j) {
            const int c = j - 1;
            QStringList out;
            for (double v : {s.slot(SlotUmsatzerloese, j), s.slot(SlotBestandsaenderungen, j),
                             s.slot(SlotSonstigeErtraege, j), s.Gesamtleistung[c],
                             s.slot(SlotMaterialaufwand, j), s.Rohergebnis[c],
                             s.slot(SlotPersonalaufwand, j), s.slot(SlotAbschreibungen, j),
                             s.slot(SlotSonstigerAufwand, j), s.BetrieblichesErgebnis[c],
                             s.slot(SlotZinsaufwand, j), s.slot(SlotAusserbetrErtraege, j),
                             s.slot(SlotAusserbetrAufwand, j), s.slot(SlotUeberschuss, j)})
                out << bilAmount(v);
            return out;
        });
}

QString GuvResultTitle(const QString& currency)
{
    return QStringLiteral("GEWINN- UND VERLUSTRECHNUNG (in ") + currency + QStringLiteral(")");
}

// --- views ---------------------------------------------------------------------------

QStringList AnalysisViewItems(bool guvPresent)
{
    // The item index is the AnalysisView value that ShowAnalysisSheet switches on: views 0 to 3
    // need only the balance, and 4 to 7 are offered only with an income statement.
    QStringList items =
        bilLines({"VERMÖGENSSTRUKTUR", "KAPITALSTRUKTUR", "ANLAGENDECKUNG", "LIQUIDITÄT"});
    if (guvPresent)
        items << bilLines({"RENTABILITÄT", "RETURN ON INVESTMENT", "Z-FAKTOR (KONKURSINDIKATOR)",
                           "SONSTIGE KENNZAHLEN"});
    return items;
}

SheetLayout ShowAnalysisSheet(BalanceAnalysisState& s)
{
    // Coordinates run from -10 to 10 across and from -15 to 15 vertically, with the caption at the
    // top left. Each view also writes its figures into AnalysisColumns, so s is changed; an
    // AnalysisView outside 0 to 7 draws only the caption.
    SheetLayout l;
    l.xMin = -10;
    l.xMax = 10;
    l.yMin = -15;
    l.yMax = 15;
    l.caption(QStringLiteral("Bilanz- und Ergebnisanalyse"), -10, 15);
    const int n = s.BilanzCount;

    // The views of three value columns: title, "Nr." label, heads (y 7)
    // and captions (y 6), and their figures.
    struct ThreeColumns {
        const char* title;
        const char* nr;
        std::initializer_list<const char*> heads, captions;
        // Pointers to rows of the state; they are copied into AnalysisColumns before drawing,
        // which lets one lambda serve all four such views.
        std::array<const BilanzRow*, 3> columns;
    };
    auto threeColumns = [&](const ThreeColumns& v) {
        bilViewHead(l, QString::fromUtf8(v.title), QString::fromUtf8(v.nr));
        bilTexts(l, bilLines(v.heads), 7, {-7, -1, 5});
        bilTexts(l, bilLines(v.captions), 6, {-7, -1, 5});
        bilSetColumns(s, {*v.columns[0], *v.columns[1], *v.columns[2]});
        // In these views every company shows its three values.
        bilThreeColumnRows(l, s, [](int) { return true; });
    };
    switch (s.AnalysisView) {
    case 0:
        threeColumns({"VERMÖGENSSTRUKTUR (Aktivseite)",
                      "Nr.",
                      {"Anlagenintensität", "Vermögensaufbau ", "Forderungsintensität"},
                      {"Anlagevermögen/Gesamtvermögen", "Anlagevermögen/Umlaufvermögen",
                       "Forderungen/Gesamtvermögen"},
                      {&s.Anlagenintensitaet, &s.Vermoegensaufbau, &s.Forderungsintensitaet}});
        break;
    case 1:
        threeColumns({"KAPITALSTRUKTUR (Passivseite)",
                      "Nr. ",
                      {"Eigenkapitalanteil ", "Anspannungsgrad", "Verschuldungsgrad"},
                      {"Eigenkapital/Gesamtkapital", "Fremdkapital/Gesamtkapital",
                       "Fremdkapital/Eigenkapital"},
                      {&s.Eigenkapitalanteil, &s.Anspannungsgrad, &s.Verschuldungsgrad}});
        break;
    case 2:
        bilViewHead(l, QStringLiteral("ANLAGENDECKUNG"), QStringLiteral("Nr."));
        l.text(QStringLiteral("Anlagendeckung 1"), -7, 7);
        l.text(QStringLiteral("Anlagendeckung 2"), 2, 7);
        l.text(QStringLiteral("Eigenkapital/Anlagevermögen"), -7, 6);
        l.text(QStringLiteral("(Eigenkapital+langfristiges Fremdkapital)/Anlagevermögen"), 2, 6);
        bilSetColumns(s, {s.Anlagendeckung1, s.Anlagendeckung2});
        // This view has two columns, with the rule at y 5 and rows from y 4. Anlagendeckung 2 is
        // left blank for a company with neither long- nor short-term liabilities.
        l.line(-10, 5, 10, 5);
        for (int j = 1; j <= n; ++j) {
            const double y = 5 - j;
            l.right(bilF("%4d", {j}) + QStringLiteral("."), -10, y, 1);
            l.right(bilF("%10.2n", {s.Anlagendeckung1[j - 1]}), -4, y, 2);
            if (s.slot(SlotLangfristigeVerb, j) != 0 || s.slot(SlotKurzfristigeVerb, j) != 0)
                l.right(bilF("%10.2n", {s.Anlagendeckung2[j - 1]}), 5, y, 2);
        }
        bilVerticals(l, {-8, 1}, 7, 4 - n);
        break;
    case 3:
        bilViewHead(l, QStringLiteral("LIQUIDITÄT"), QStringLiteral("Nr."));
        // The heads start at y 8, one above the other views, because each caption here takes two
        // lines.
        bilTexts(l, bilLines({"Liquidität 1", "Liquidität 2", "Liquidität 3"}), 8, {-7, -1, 5});
        bilTexts(l,
                 bilLines({"liquide Mittel/", "(liquide Mittel+Forderungen)/", "Umlaufvermögen/"}),
                 7, {-7, -1, 5});
        bilTexts(l,
                 bilLines({"kurzfristige Verbindlichkeiten", "kurzfristige Verbindlichkeiten",
                           "kurzfristige Verbindlichkeiten"}),
                 6, {-7, -1, 5});
        bilSetColumns(s, {s.Liquiditaet1, s.Liquiditaet2, s.Liquiditaet3});
        // A company without current assets shows its number only.
        bilThreeColumnRows(l, s, [&s](int j) {
            return s.slot(SlotVorraete, j) != 0 || s.slot(SlotLiquideMittel, j) != 0 ||
                   s.slot(SlotForderungen, j) != 0;
        });
        break;
    case 4:
        threeColumns(
            {"RENTABILITÄT",
             "Nr. ",
             {"Eigenkapitalrentabilität", "Gesamtkapitalrentabilität", "Umsatzrentabilität "},
             {"Gewinn*100/Eigenkapital", "(Gewinn+Zins)*100/(Summe Kapital)", "Gewinn*100/Umsatz"},
             {&s.Eigenkapitalrentabilitaet, &s.Gesamtkapitalrentabilitaet,
              &s.Umsatzrentabilitaet}});
        break;
    case 5:
        threeColumns(
            {"RETURN ON INVESTMENT (ROI)",
             "Nr. ",
             {" Kapitalumschlag   *   ", "Umsatzrentabilität   =  ", "Return on Investment "},
             {"Umsatz/Gesamtkapital", "Gewinn*100/Umsatz ", "(ROI)"},
             {&s.Kapitalumschlag, &s.Umsatzrentabilitaet, &s.Roi}});
        break;
    case 6:
        bilViewHead(l, QStringLiteral("Z-FAKTOR (KONKURSINDIKATOR)"), QStringLiteral(" Nr."));
        bilZFactorView(l, s);
        break;
    case 7:
        bilViewHead(l, QStringLiteral("SONSTIGE KENNZAHLEN"), QStringLiteral(" Nr."));
        bilOtherFiguresView(l, s);
        break;
    default:
        break;
    }
    return l;
}
