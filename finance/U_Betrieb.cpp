/*
 * Keeps the inputs of up to BetriebMaxPeriods periods or businesses in a BetriebState and turns
 * them into key figures, tables, chart scales and a binary record file. Inputs arrive through
 * ReadBetriebInputGrid or LoadBetriebFile. Both validate everything before they replace the stored
 * inputs, and both set a worked turnover to the exact decimal product of quantity and price.
 * ComputeBetriebKennzahlen has to run after them: the summary, key-figure and sensitivity tables
 * read the profit, capital and ratios it writes, and the last two also write extremes back into
 * the state. Saving first decodes its own bytes, so only a record that loading accepts is written
 * to disk.
 */
#include "finance/U_Betrieb.h"

#include "finance/allg_fkt.h"
#include "rtl/Cents.h"
#include "rtl/ExactDecimal.h"
#include "rtl/Format.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"
#include "rtl/TypedFigure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Right-aligns the 1-based period number in four characters for column 0 of the grids.
QString betriebNumber(int k)
{
    return rtl::Format(QStringLiteral("%4d"), {k});
}

// A whole-number cell: empty counts 0, any other text must be a whole number.
bool betriebWholeCell(const QString& text, qint32& value)
{
    // A blank or spaces-only cell counts as 0 without parsing. When parsing fails, value is left
    // as it was and false lets the caller name the column.
    if (rtl::Trim(text).isEmpty()) {
        value = 0;
        return true;
    }
    int v = 0;
    if (!rtl::TryStrToInt(text, v))
        return false;
    value = v;
    return true;
}

// A price or turnover in the input grid: two decimals where they hold the
// figure, else every digit held, so the grid read back gives the figure
// the file or the entry holds.
QString betriebHeldFigure(double v)
{
    // Padded to 20 characters, like the %20d cells beside it in the input grid.
    return rtl::EntryFigureText(v).rightJustified(20, QLatin1Char(' '));
}

// The turnover quantity times price stands for, worked on the decimals of
// the typed figures: 3 × 0,335 is 1,005, not the 1,0050000000000001 of
// its binary product. The check, the entry, the file and every key figure
// take it from here.
rtl::Decimal betriebProduct(double quantity, double price)
{
    return rtl::Decimal(quantity) * rtl::Decimal(price);
}

// The figure's cents, its half cent decided once on the exact figure.
double betriebCents(const rtl::Decimal& v)
{
    return v.Rounded(2).Value();
}

// A turnover is quantity times price where both are given.
bool betriebWorkedTurnover(qint32 quantity, double price)
{
    // Both must be positive; with either at 0 the typed turnover stands alone and is kept as
    // entered.
    return quantity > 0 && price > 0;
}

QString betriebCell(const QStringList& row, int c)
{
    // Short rows read as empty cells, which the whole-number columns take as 0.
    return c < row.size() ? row[c] : QString();
}

// a / divisor and a × 100 / divisor on the exact figures, 0 without a
// positive divisor.
double betriebQuotient(double a, double divisor)
{
    // Example: a = 150 and divisor 60 give 2.5. A zero or negative divisor gives 0 instead of a
    // division.
    return divisor > 0 ? QuotientOf(rtl::Decimal(a), rtl::Decimal(divisor)) : 0;
}
double betriebPercent(const rtl::Decimal& a, double divisor)
{
    return divisor > 0 ? PercentOf(a, rtl::Decimal(divisor)) : 0;
}

// A typed turnover beside quantity times price: the Enter rule wrote the
// product in cents, so both are compared in cents, each rounded once.
bool betriebTurnoverContradicts(double quantity, double price, double turnover)
{
    // A product or turnover of 0 never contradicts, so either one may be left at 0. Example: 4 ×
    // 2,5 with a typed 10 agrees, while a typed 9,99 does not.
    const rtl::Decimal product = betriebProduct(quantity, price);
    return product.Value() != 0 && turnover != 0 &&
           betriebCents(product) != betriebCents(rtl::Decimal(turnover));
}

// Rounds to the nearest integer, ties to even.
double betriebRound(double x)
{
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(x);
}

// Unit rule for a positive value: one leading digit. A digit rounded down
// too far (1.4 of 14) goes up by one, so that 12 units hold the value.
double betriebUnitOf(double m)
{
    // Up to 10 the unit is a tenth of m, so twelve units reach 1.2 m; m = 8 gives 0.8.
    if (m <= 10)
        return m / 10;
    double digits = m;
    const int n = TensDown(digits, 10);
    const double step = std::pow(10.0, n - 1);
    double unit = betriebRound(digits) * step;
    // Adds one step of the leading digit at a time until twelve units reach m.
    while (12 * unit < m)
        unit += step;
    return unit;
}

// The first figure of period i that no period can have, as its grid
// column (1 … 7); 0 when all can be. Quantities, prices, turnover,
// expense and capital are not negative, and a price and a turnover stay
// within the bound the entry sets.
template <class Figures>
int betriebImpossibleColumn(const Figures& f, int i)
{
    // The figures are in grid-column order, so the first hit is the first offending column. The
    // whole-number figures are widened to double so that one comparison serves all seven.
    const double byColumn[] = {double(f.Produktion[i]),    double(f.Faktoreinsatz[i]),
                               f.Stueckpreis[i],           f.Umsatz[i],
                               double(f.Gesamtaufwand[i]), double(f.Eigenkapital[i]),
                               double(f.Fremdkapital[i])};
    for (int c = 1; c <= 7; ++c)
        if (byColumn[c - 1] < 0)
            return c;
    // A price above the turnover's bound gives more than it for any piece.
    if (f.Stueckpreis[i] > BetriebMaxTurnover)
        return 3;
    if (f.Umsatz[i] > BetriebMaxTurnover)
        return 4;
    return 0;
}

// The name of an input column (1 … 7) in a message.
QString betriebColumnName(int c)
{
    static const char* const names[] = {"Produktion (Stück)", "Faktoreinsatz", "Stückpreis",
                                        "Umsatz/Erträge",     "Gesamtaufwand", "Eigenkapital",
                                        "Fremdkapital"};
    // A column number outside 1 … 7 gives an empty name.
    return c >= 1 && c <= 7 ? QString::fromUtf8(names[c - 1]) : QString();
}

// Why the text of a cell is refused: it names the cell and what it needs.
QString betriebCellMessage(int c, int period, const QString& text)
{
    const QString cell =
        QStringLiteral("%1 (Periode/Betrieb %2)").arg(betriebColumnName(c)).arg(period);
    double v = 0;
    // A non-finite reading, such as an overflowing exponent, counts as no number.
    const bool number = rtl::TryStrToFloat(rtl::Trim(text), v) && std::isfinite(v);
    if (number && v < 0)
        return cell + QStringLiteral(": darf nicht negativ sein!");
    // Price and turnover are checked against the entry bound; the whole-number columns are checked
    // against the 32-bit maximum below.
    if ((c == 3 || c == 4) && number && v > BetriebMaxTurnover)
        return cell + QStringLiteral(": höchstens ") +
               rtl::Format(QStringLiteral("%.0n"), {BetriebMaxTurnover}) + QStringLiteral("!");
    // The whole-number columns hold up to the largest 32-bit figure.
    constexpr double wholeMax = std::numeric_limits<qint32>::max();
    if (c != 3 && c != 4 && number && v > wholeMax)
        return cell + QStringLiteral(": höchstens ") +
               rtl::Format(QStringLiteral("%.0n"), {wholeMax}) + QStringLiteral("!");
    // Columns 5 to 7 hold money amounts kept in whole euros, while columns 1 and 2 hold counts.
    const bool money = c >= 5;
    if (number)  // a figure with decimals, or beyond the whole numbers held
        return cell + (money ? QStringLiteral(": bitte in ganzen Euro (ohne Cent) eingeben!")
                             : QStringLiteral(": bitte als ganze Zahl eingeben!"));
    return cell + QStringLiteral(": keine gültige Zahl!");
}

// Byte offsets within a record. The Int32 count sits at 0, followed by two blocks of doubles 40
// bytes apart (five doubles each), then the whole-number arrays.
constexpr int kBetriebOffPrice = 4;
constexpr int kBetriebOffTurnover = 44;
constexpr int kBetriebOffWholes = 84;  // five arrays of five Int32

// The order of the five whole-number arrays in the record, each at kBetriebOffWholes + 20 × its
// position. Encoding and decoding both walk this list, so reordering it changes the file layout.
std::array<BetriebWholes TBetriebDatei::*, 5> betriebWholeFields()
{
    return {&TBetriebDatei::Produktion, &TBetriebDatei::Faktoreinsatz,
            &TBetriebDatei::Gesamtaufwand, &TBetriebDatei::Eigenkapital,
            &TBetriebDatei::Fremdkapital};
}

}  // namespace

void ClearBetriebData(BetriebState& s)
{
    // Only the inputs and the count are reset. Key figures, extremes, file name and sensitivity
    // period keep their values until they are recomputed or set.
    s.Produktion = {};
    s.Faktoreinsatz = {};
    s.Gesamtaufwand = {};
    s.Eigenkapital = {};
    s.Fremdkapital = {};
    s.Stueckpreis = {};
    s.Umsatz = {};
    s.BetriebPeriodCount = 0;
}

int BetriebFirstPeriodLost(const BetriebState& s, int count)
{
    // Looks only at held periods from the new count on. Returns the 1-based number of the first
    // one that still has any nonzero input, or 0 when lowering loses nothing. Example: four held,
    // count 2, only period 4 filled gives 4.
    const int held = std::clamp<int>(s.BetriebPeriodCount, 0, BetriebMaxPeriods);
    for (int i = std::max(count, 0); i < held; ++i)
        if (s.Produktion[i] || s.Faktoreinsatz[i] || s.Gesamtaufwand[i] || s.Eigenkapital[i] ||
            s.Fremdkapital[i] || s.Stueckpreis[i] != 0 || s.Umsatz[i] != 0)
            return i + 1;
    return 0;
}

void LowerBetriebCount(BetriebState& s, int count)
{
    // Zeroes every slot from keep on, even beyond the held count, so stale figures cannot return
    // when the count is raised again.
    const int keep = std::clamp(count, 0, BetriebMaxPeriods);
    for (int i = keep; i < BetriebMaxPeriods; ++i) {
        s.Produktion[i] = s.Faktoreinsatz[i] = s.Gesamtaufwand[i] = 0;
        s.Eigenkapital[i] = s.Fremdkapital[i] = 0;
        s.Stueckpreis[i] = s.Umsatz[i] = 0;
    }
    // The count only goes down here; it is never raised to keep.
    s.BetriebPeriodCount = std::min<int>(s.BetriebPeriodCount, keep);
    // The sensitivity period stays a valid 1-based period; with keep 0 it becomes 1.
    s.SensitivityPeriod = std::clamp<int>(s.SensitivityPeriod, 1, std::max(1, keep));
}

// --- input grid --------------------------------------------------------------

FinanzTable BetriebInputGrid(const BetriebState& s, const QString& curLabel)
{
    const int count = s.BetriebPeriodCount;
    FinanzTable t;
    t.colCount = BetriebInputCols;
    t.rowCount = count + 3;
    t.fixedRows = 3;
    t.defaultColWidth = 100;
    t.colWidths = {{0, 25}};
    const QString cur = QStringLiteral(" ") + curLabel;
    const QStringList titles[3] = {
        {" Nr", " Produktion", " Faktorein-", " Stückpreis", " Umsatz/", " Gesamt-", " Eigen-",
         " Fremd-"},
        {" ", " Absatz ", " satz ", cur, " Erträge ", " aufwand", " kapital", " kapital"},
        {" ", " (Stück)", " (Std.o.ä.)", " ", cur, cur, cur, cur},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < BetriebInputCols; ++c)
            t.set(c, r, titles[r][c]);
    for (int k = 1; k <= count; ++k) {
        // Rows 0 to 2 are the title lines, so period k goes to row k + 2.
        const int i = k - 1, r = k + 2;
        t.set(0, r, betriebNumber(k));
        t.set(1, r, rtl::Format(QStringLiteral("%20d"), {s.Produktion[i]}));
        t.set(2, r, rtl::Format(QStringLiteral("%20d"), {s.Faktoreinsatz[i]}));
        t.set(3, r, betriebHeldFigure(s.Stueckpreis[i]));
        // A turnover worked out from quantity and price reads as the Enter
        // rule wrote it; the state keeps the product, read again from them.
        t.set(4, r,
              betriebWorkedTurnover(s.Produktion[i], s.Stueckpreis[i])
                  ? rtl::Format(QStringLiteral("%20.2f"), {s.Umsatz[i]})
                  : betriebHeldFigure(s.Umsatz[i]));
        t.set(5, r, rtl::Format(QStringLiteral("%20d"), {s.Gesamtaufwand[i]}));
        t.set(6, r, rtl::Format(QStringLiteral("%20d"), {s.Eigenkapital[i]}));
        t.set(7, r, rtl::Format(QStringLiteral("%20d"), {s.Fremdkapital[i]}));
    }
    return t;
}

BetriebReadResult ReadBetriebInputGrid(BetriebState& s, const QList<QStringList>& rows)
{
    // Read into a copy: a refused grid leaves the stored inputs whole.
    BetriebState in = s;
    BetriebReadResult result;
    // Only the held count is read. rows holds the data rows alone, with period k in rows[k - 1].
    const int count = std::clamp<int>(s.BetriebPeriodCount, 0, BetriebMaxPeriods);
    for (int k = 1; k <= count; ++k) {
        const int i = k - 1;
        const QStringList row = i < rows.size() ? rows[i] : QStringList();
        // In column order, so the first cell that does not convert is named.
        int failed = 0;
        if (!betriebWholeCell(betriebCell(row, 1), in.Produktion[i]))
            failed = 1;
        else if (!betriebWholeCell(betriebCell(row, 2), in.Faktoreinsatz[i]))
            failed = 2;
        else if (!rtl::TryStrToFloat(betriebCell(row, 3), in.Stueckpreis[i]))
            failed = 3;
        else if (!rtl::TryStrToFloat(betriebCell(row, 4), in.Umsatz[i]))
            failed = 4;
        else if (!betriebWholeCell(betriebCell(row, 5), in.Gesamtaufwand[i]))
            failed = 5;
        else if (!betriebWholeCell(betriebCell(row, 6), in.Eigenkapital[i]))
            failed = 6;
        else if (!betriebWholeCell(betriebCell(row, 7), in.Fremdkapital[i]))
            failed = 7;
        // The value limits are checked only once every cell of the row has parsed. The first
        // period with any problem ends the read, and later periods stay unread.
        if (!failed)
            failed = betriebImpossibleColumn(in, i);
        if (failed) {
            // The flag is cleared on the stored state even though its inputs stay unchanged.
            s.BetriebInputOk = false;
            result.period = k;
            result.col = failed;
            result.message = betriebCellMessage(failed, k, betriebCell(row, failed));
            return result;
        }
    }
    // A second pass over all periods, run only after every cell has parsed and passed its limits.
    for (int i = 0; i < count; ++i) {
        const double quantity = in.Produktion[i];
        const double price = in.Stueckpreis[i];
        const double product = betriebProduct(quantity, price).Value();
        // A non-finite product or turnover is refused with no message, period or column set.
        if (!std::isfinite(product) || !std::isfinite(in.Umsatz[i])) {
            s.BetriebInputOk = false;
            return result;
        }
        // The typed turnover is compared before it is overwritten, so a contradicting entry is
        // refused rather than silently replaced.
        if (betriebTurnoverContradicts(quantity, price, in.Umsatz[i])) {
            result.message = QStringLiteral("Absatzmenge*Preis <> Umsatz\nBitte zu berechnende "
                                            "Größe auf 0 setzen!");
            s.BetriebInputOk = false;
            result.period = i + 1;
            result.col = 4;
            return result;
        }
        if (betriebWorkedTurnover(in.Produktion[i], price)) {
            // The product as it is worked out (3 x 33,335 is 100,005): every
            // key figure, table and file takes it; the grid shows it rounded.
            in.Umsatz[i] = product;
            // The exact product can exceed the bound even when price and quantity each stay within
            // it. This is reported at the price column, without a message text.
            if (in.Umsatz[i] > BetriebMaxTurnover) {
                s.BetriebInputOk = false;
                result.period = i + 1;
                result.col = 3;
                return result;
            }
        }
    }
    // The key figures and every sensitivity variation of the candidate inputs must be finite
    // before those inputs are taken.
    if (!BetriebFiguresFinite(in)) {
        s.BetriebInputOk = false;
        return result;
    }
    // Only here does the stored state take the new inputs.
    s = in;
    s.BetriebInputOk = true;
    result.ok = true;
    return result;
}

QString BetriebTurnoverCell(const QString& quantity, const QString& price)
{
    // Returns an empty text when either field is no number. Example: 4 and 2,5 give 10 with two
    // decimals, right-aligned in 15 characters.
    double q = 0, p = 0;
    if (!rtl::TryStrToFloat(quantity, q) || !rtl::TryStrToFloat(price, p))
        return QString();
    return rtl::Format(QStringLiteral("%15.2f"), {betriebCents(betriebProduct(q, p))});
}

// --- evaluation --------------------------------------------------------------

void ComputeBetriebKennzahlen(BetriebState& s)
{
    // Each figure from the typed ones, divided once: 999,995 - 1000 is
    // -0,005, not the -0,00499999... of a binary subtraction.
    for (int i = 0; i < BetriebMaxPeriods; ++i) {
        const rtl::Decimal profit =
            rtl::Decimal(s.Umsatz[i]) - rtl::Decimal(double(s.Gesamtaufwand[i]));
        // The divisor guards give 0 instead of dividing by a zero or negative figure, so every
        // slot can be worked, counted or not.
        s.Produktivitaet[i] = betriebQuotient(s.Produktion[i], s.Faktoreinsatz[i]);
        s.Wirtschaftlichkeit[i] = betriebQuotient(s.Umsatz[i], s.Gesamtaufwand[i]);
        s.Gewinn[i] = profit.Value();
        s.Eigenkapitalrentabilitaet[i] = betriebPercent(profit, s.Eigenkapital[i]);
        s.Umsatzrentabilitaet[i] = betriebPercent(profit, s.Umsatz[i]);
        // Each capital is widened to double before the addition, so two figures near the 32-bit
        // maximum cannot overflow.
        s.Gesamtkapital[i] = double(s.Eigenkapital[i]) + double(s.Fremdkapital[i]);
        s.Kapitalumschlag[i] = betriebQuotient(s.Umsatz[i], s.Gesamtkapital[i]);
        // Return on sales times turnover rate: the profit's share of the
        // capital where both are worked out.
        s.Roi[i] = s.Umsatz[i] > 0 ? betriebPercent(profit, s.Gesamtkapital[i]) : 0;
    }
}

bool BetriebFiguresFinite(const BetriebState& s)
{
    // Works on a copy, so the caller's key figures are left as they were.
    BetriebState k = s;
    ComputeBetriebKennzahlen(k);
    const int count = std::clamp<int>(s.BetriebPeriodCount, 0, BetriebMaxPeriods);
    for (int i = 0; i < count; ++i) {
        for (double v :
             {k.Stueckpreis[i], k.Umsatz[i], k.Gewinn[i], k.Gesamtkapital[i], k.Produktivitaet[i],
              k.Wirtschaftlichkeit[i], k.Eigenkapitalrentabilitaet[i], k.Umsatzrentabilitaet[i],
              k.Kapitalumschlag[i], k.Roi[i]})
            if (!std::isfinite(v))
                return false;
        // The eleven variations 75 % to 125 % in steps of 5, the same ones the sensitivity table
        // shows.
        for (int v = 75; v <= 125; v += 5) {
            const RoiVariation r = BetriebRoiVariation(k, i + 1, v);
            for (double x :
                 {r.turnover, r.turnoverRoi, r.expense, r.expenseRoi, r.capital, r.capitalRoi})
                if (!std::isfinite(x))
                    return false;
        }
    }
    return true;
}

BetriebTable BetriebSummaryTable(const BetriebState& s, const QString& curLabel)
{
    // Periods run across the columns here: column k holds period k, row 0 holds the numbers and
    // rows 1 to 8 hold the figures. Gewinn and Gesamtkapital are read, so ComputeBetriebKennzahlen
    // must have run on s.
    const int count = s.BetriebPeriodCount;
    BetriebTable out;
    out.title = QStringLiteral("Betriebliche Kennzahlen: ZUSAMMENFASSUNG DER EINGABEDATEN");
    FinanzTable& t = out.table;
    t.rowCount = 9;
    t.colCount = count + 1;
    t.fixedRows = 1;
    t.defaultColWidth = 100;
    t.colWidths = {{0, 150}};
    t.set(0, 0, QStringLiteral(" Periode/Betrieb "));
    const QString n = QStringLiteral("%18.0n");
    // The amounts show cents as soon as one of them carries them.
    rtl::AmountDecimals cents;
    for (int i = 0; i < count && i < BetriebMaxPeriods; ++i)
        cents << s.Umsatz[i] << s.Gesamtaufwand[i] << s.Gewinn[i] << s.Eigenkapital[i]
              << s.Fremdkapital[i] << s.Gesamtkapital[i];
    const QString money = rtl::AmountPattern(18, cents.Decimals());
    const QStringList rowTitles = {
        QStringLiteral("  PRODUKTIONSMENGE"),
        QStringLiteral(" FAKTOREINSATZ (Menge)"),
        QStringLiteral(" UMSATZ / ERTRÄGE ") + curLabel,
        QStringLiteral(" AUFWENDUNGEN ") + curLabel,
        QStringLiteral(" GEWINN / VERLUST ") + curLabel,
        QStringLiteral(" EIGENKAPITAL ") + curLabel,
        QStringLiteral(" FREMDKAPITAL ") + curLabel,
        QStringLiteral(" GESAMTKAPITAL ") + curLabel,
    };
    for (int r = 1; r <= rowTitles.size(); ++r)
        t.set(0, r, rowTitles[r - 1]);
    for (int k = 1; k <= count; ++k) {
        const int i = k - 1;
        t.set(k, 0, rtl::Format(n, {k}));
        t.set(k, 1, rtl::Format(n, {s.Produktion[i]}));
        t.set(k, 2, rtl::Format(n, {s.Faktoreinsatz[i]}));
        t.set(k, 3, rtl::Format(money, {s.Umsatz[i]}));
        t.set(k, 4, rtl::Format(money, {s.Gesamtaufwand[i]}));
        t.set(k, 5, rtl::Format(money, {s.Gewinn[i]}));
        t.set(k, 6, rtl::Format(money, {s.Eigenkapital[i]}));
        t.set(k, 7, rtl::Format(money, {s.Fremdkapital[i]}));
        t.set(k, 8, rtl::Format(money, {s.Gesamtkapital[i]}));
    }
    return out;
}

BetriebTable BetriebKennzahlenTable(BetriebState& s)
{
    const int count = s.BetriebPeriodCount;
    BetriebTable out;
    out.title = QStringLiteral("Auswertung der betrieblichen Kennzahlen ");
    FinanzTable& t = out.table;
    t.rowCount = count + 3;
    t.colCount = 7;
    t.fixedRows = 3;
    t.defaultColWidth = 100;
    t.colWidths = {{0, 25}};
    const QStringList titles[3] = {
        {" Nr.", " PRODUK-", " WIRTSCHAFT-", " EIGENKAPI-", " UMSATZ- ", " KAPITAL-",
         "  RETURN ON"},
        {" ", " TIVITÄT", " LICHKEIT", " TALRENTA-", " RENTABILI-", " UMSCHLAGS-", " INVESTMENT"},
        {" ", " ", " ", " BILITÄT(%)", " TÄT (%)", " HÄUFIGKEIT", " ROI  (%)"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            t.set(c, r, titles[r][c]);
    // Three decimals for every ratio, percentages included.
    const QString f = QStringLiteral("%18.3f");
    for (int k = 1; k <= count; ++k) {
        const int i = k - 1, r = k + 2;
        t.set(0, r, betriebNumber(k));
        t.set(1, r, rtl::Format(f, {s.Produktivitaet[i]}));
        t.set(2, r, rtl::Format(f, {s.Wirtschaftlichkeit[i]}));
        t.set(3, r, rtl::Format(f, {s.Eigenkapitalrentabilitaet[i]}));
        t.set(4, r, rtl::Format(f, {s.Umsatzrentabilitaet[i]}));
        t.set(5, r, rtl::Format(f, {s.Kapitalumschlag[i]}));
        t.set(6, r, rtl::Format(f, {s.Roi[i]}));
    }
    // The extremes are seeded from period 1, so with no periods they take whatever slot 0 holds.
    s.MaxProduktivitaet = s.MinProduktivitaet = s.Produktivitaet[0];
    s.MaxWirtschaftlichkeit = s.MinWirtschaftlichkeit = s.Wirtschaftlichkeit[0];
    s.MaxEigenkapitalrent = s.MinEigenkapitalrent = s.Eigenkapitalrentabilitaet[0];
    s.MaxUmsatzrent = s.MinUmsatzrent = s.Umsatzrentabilitaet[0];
    // Periods beyond the count never enter the extremes.
    for (int i = 1; i < count; ++i) {
        s.MaxProduktivitaet = std::max(s.MaxProduktivitaet, s.Produktivitaet[i]);
        s.MinProduktivitaet = std::min(s.MinProduktivitaet, s.Produktivitaet[i]);
        s.MaxWirtschaftlichkeit = std::max(s.MaxWirtschaftlichkeit, s.Wirtschaftlichkeit[i]);
        s.MinWirtschaftlichkeit = std::min(s.MinWirtschaftlichkeit, s.Wirtschaftlichkeit[i]);
        s.MaxEigenkapitalrent = std::max(s.MaxEigenkapitalrent, s.Eigenkapitalrentabilitaet[i]);
        s.MinEigenkapitalrent = std::min(s.MinEigenkapitalrent, s.Eigenkapitalrentabilitaet[i]);
        s.MaxUmsatzrent = std::max(s.MaxUmsatzrent, s.Umsatzrentabilitaet[i]);
        s.MinUmsatzrent = std::min(s.MinUmsatzrent, s.Umsatzrentabilitaet[i]);
    }
    return out;
}

// --- ROI sensitivity ---------------------------------------------------------

RoiVariation BetriebRoiVariation(const BetriebState& s, int k, int v)
{
    // k is 1-based and clamped, so a period out of range reads the first or the last slot.
    const int i = std::clamp(k, 1, BetriebMaxPeriods) - 1;
    const double capital = s.Gesamtkapital[i];
    // On the exact figures: 105 % of 100,005 less 100 is 5,00525, a ROI of
    // 500,525 % on a capital of 1.
    const rtl::Decimal share = rtl::Decimal(double(v)) * rtl::Decimal(0.01);
    // One figure varies at a time while the other two stay as entered. Example for v = 80,
    // turnover 1000, expense 900, capital 500: turnover ROI (800 - 900) / 500 = -20 %, expense ROI
    // (1000 - 720) / 500 = 56 %, capital ROI 100 / 400 = 25 %.
    const rtl::Decimal turnover = share * rtl::Decimal(s.Umsatz[i]);
    const rtl::Decimal expense = share * rtl::Decimal(double(s.Gesamtaufwand[i]));
    const rtl::Decimal varied = share * rtl::Decimal(capital);
    RoiVariation r;
    r.turnover = turnover.Value();
    r.expense = expense.Value();
    r.capital = varied.Value();
    // Without a positive capital, both ROI fields keep their initial values.
    if (capital > 0) {
        r.turnoverRoi =
            betriebPercent(turnover - rtl::Decimal(double(s.Gesamtaufwand[i])), capital);
        r.expenseRoi = betriebPercent(rtl::Decimal(s.Umsatz[i]) - expense, capital);
    }
    // The varied capital must also be positive before it is used as a divisor.
    if (capital > 0 && r.capital > 0)
        r.capitalRoi = betriebPercent(rtl::Decimal(s.Gewinn[i]), r.capital);
    return r;
}

RoiExtremes BetriebRoiExtremes(const BetriebState& s, int k)
{
    RoiExtremes e;
    // Folds all three ROIs of the eleven variations into one range, starting from the initial
    // values of RoiExtremes.
    for (int v = 75; v <= 125; v += 5) {
        const RoiVariation r = BetriebRoiVariation(s, k, v);
        for (double roi : {r.turnoverRoi, r.expenseRoi, r.capitalRoi}) {
            e.max = std::max(e.max, roi);
            e.min = std::min(e.min, roi);
        }
    }
    return e;
}

QString RoiSensitivityGridTitle()
{
    return QStringLiteral("Betriebliche Kennzahlen: SENSITIVITÄTSANALYSE DES ROI");
}

QString RoiSensitivityCaption(int k)
{
    return QStringLiteral("SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. ") + QString::number(k);
}

BetriebTable RoiSensitivityTable(BetriebState& s, const QString& curLabel)
{
    const int k = s.SensitivityPeriod;
    BetriebTable out;
    out.title = RoiSensitivityCaption(k);
    FinanzTable& t = out.table;
    t.rowCount = 13;
    t.colCount = 7;
    t.fixedRows = 2;
    t.defaultColWidth = 125;
    // Narrow columns 0, 2, 4 and 6 hold the variation and the ROI percentages; the wide columns
    // hold the amounts.
    t.colWidths = {{0, 75}, {2, 75}, {4, 75}, {6, 75}};
    const QStringList head = {" VARIATION", " UMSATZ",        " ROI ", " AUFWENDUNGEN",
                              " ROI",       " GESAMTKAPITAL", " ROI "};
    for (int c = 0; c < 7; ++c) {
        t.set(c, 0, head[c]);
        // Second title row: the currency over amount columns 1, 3 and 5, and the percent sign over
        // the ROI columns.
        t.set(c, 1,
              c == 0  ? QStringLiteral(" ")
              : c % 2 ? QStringLiteral(" ") + curLabel
                      : QStringLiteral("  (%)"));
    }
    // Any ROI of exactly 0 shows as " entfällt".
    const auto roiText = [](double roi) {
        return roi == 0 ? QStringLiteral(" entfällt")
                        : rtl::Format(QStringLiteral("%14.2n"), {roi});
    };
    // Cents as soon as one amount of the table carries them (75 % of 795 is
    // 596,25, not 596).
    rtl::AmountDecimals cents;
    // A first pass over the variations only gathers the amounts, so one pattern with the same
    // decimals serves every row.
    for (int v = 75; v <= 125; v += 5) {
        const RoiVariation x = BetriebRoiVariation(s, k, v);
        cents << x.turnover << x.expense << x.capital;
    }
    const QString q = rtl::AmountPattern(30, cents.Decimals());
    // Rows 2 to 12 take 75 % to 125 %.
    for (int v = 75, r = 2; v <= 125; v += 5, ++r) {
        const RoiVariation x = BetriebRoiVariation(s, k, v);
        t.set(0, r, rtl::Format(QStringLiteral("%10d"), {v}) + QStringLiteral(" %"));
        t.set(1, r, rtl::Format(q, {x.turnover}));
        t.set(2, r, roiText(x.turnoverRoi));
        t.set(3, r, rtl::Format(q, {x.expense}));
        t.set(4, r, roiText(x.expenseRoi));
        t.set(5, r, rtl::Format(q, {x.capital}));
        t.set(6, r, roiText(x.capitalRoi));
    }
    // Writes this period's ROI range back into the state alongside the table.
    const RoiExtremes e = BetriebRoiExtremes(s, k);
    s.SensitivityRoiMax = e.max;
    s.SensitivityRoiMin = e.min;
    return out;
}

// --- chart scales ------------------------------------------------------------

double BetriebBarUnit(double max, double min)
{
    // A positive maximum sets the unit alone; otherwise the larger magnitude does. Example: max -5
    // and min -8 give the unit of 8, which is 0.8. All zero gives 1.
    if (max > 0)
        return betriebUnitOf(max);
    const double m = std::max(std::abs(max), std::abs(min));
    return m > 0 ? betriebUnitOf(m) : 1;
}

double BetriebReturnsLower(double min)
{
    // With no negative values the axis starts at 0.
    if (min >= 0)
        return 0;
    double l = std::abs(min);
    double lower = 0;
    if (l <= 10) {
        // Ties round to even: -3.7 gives -4, and -0.4 gives -0, so the minimum itself is returned.
        lower = -betriebRound(l);
    } else {
        const int m = TensDown(l, 10);
        lower = -betriebRound(std::abs(min) / std::pow(10.0, m - 1)) * std::pow(10.0, m - 2);
    }
    // A small negative minimum still gets room below the axis.
    return lower < 0 ? lower : min;
}

RoiChartRange BetriebRoiChartRange(const RoiExtremes& e)
{
    RoiChartRange r;
    double m = e.max;
    double upperStep = 1;
    // Above 10 the maximum is rounded on its leading digits, with a step of one unit of that
    // digit; up to 10 it is rounded to a whole number.
    if (m > 10) {
        const int n = TensDown(m, 10);
        upperStep = std::pow(10.0, n - 1);
        r.upper = betriebRound(m) * upperStep;
    } else {
        r.upper = betriebRound(m);
    }
    double l = std::abs(e.min);
    double lowerStep = 1;
    if (l <= 10) {
        // Up to 10 the minimum goes to a multiple of 10. Example: -7 gives -10, while -4 gives -0
        // and is pushed to -1 by the loop below.
        r.lower = -betriebRound(l / 10) * 10;
    } else {
        const int n = TensDown(l, 10);
        lowerStep = std::pow(10.0, n - 1);
        r.lower = -betriebRound(std::abs(e.min) / std::pow(10.0, n)) * lowerStep;
    }
    // With both bounds at 0 the range would be empty, so the upper bound gets 1.
    if (r.upper == 0 && r.lower == 0)
        r.upper = 1;
    // The range holds every value: a leading digit rounded down (1.4 of 14,
    // 2.5 of 250, 0 of 0.3) goes up by one step of it.
    while (12 * r.upper < e.max)
        r.upper += upperStep;
    while (12 * r.lower > e.min)
        r.lower -= lowerStep;
    r.upper += 0.0;  // no negative zero
    r.lower += 0.0;
    return r;
}

// --- the file "*.bkz" ----------------------------------------------------------

TBetriebDatei BetriebRecordOf(const BetriebState& s)
{
    // Only the inputs go into the record; the key figures are not stored.
    TBetriebDatei r;
    r.count = s.BetriebPeriodCount;
    r.Stueckpreis = s.Stueckpreis;
    r.Umsatz = s.Umsatz;
    r.Produktion = s.Produktion;
    r.Faktoreinsatz = s.Faktoreinsatz;
    r.Gesamtaufwand = s.Gesamtaufwand;
    r.Eigenkapital = s.Eigenkapital;
    r.Fremdkapital = s.Fremdkapital;
    return r;
}

QByteArray EncodeBetriebDatei(const TBetriebDatei& record)
{
    // A fresh record of the fixed size. Every slot up to BetriebMaxPeriods is written, whether
    // used or not.
    rtl::TRecord r(BetriebRecordSize);
    r.SetInt32(0, record.count);
    for (int j = 0; j < BetriebMaxPeriods; ++j) {
        r.SetDouble(kBetriebOffPrice + 8 * j, record.Stueckpreis[j]);
        r.SetDouble(kBetriebOffTurnover + 8 * j, record.Umsatz[j]);
    }
    const auto fields = betriebWholeFields();
    for (int f = 0; f < int(fields.size()); ++f)
        for (int j = 0; j < BetriebMaxPeriods; ++j)
            r.SetInt32(kBetriebOffWholes + 20 * f + 4 * j, (record.*fields[f])[j]);
    return r.Bytes();
}

std::optional<TBetriebDatei> DecodeBetriebFile(const QByteArray& bytes, QString* why)
{
    const auto refuse = [why](const QString& reason) -> std::optional<TBetriebDatei> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // The size must be a whole number of records, and of several records only the last one is
    // read.
    const qsizetype records = bytes.size() / BetriebRecordSize;
    if (records == 0 || bytes.size() % BetriebRecordSize != 0)
        return refuse(
            QStringLiteral("Die Datei ist leer oder keine vollständige Kennzahlendatei."));
    const rtl::TRecord r =
        rtl::TRecord::FromBytes(bytes.mid((records - 1) * BetriebRecordSize, BetriebRecordSize));
    TBetriebDatei d;
    d.count = r.Int32(0);
    // A count outside 1 to BetriebMaxPeriods is refused, so a record of a state without periods
    // never opens.
    if (d.count < 1 || d.count > BetriebMaxPeriods)
        return refuse(QStringLiteral("Die Zahl der Perioden/Betriebe muss zwischen 1 und %1 "
                                     "liegen.")
                          .arg(BetriebMaxPeriods));
    for (int j = 0; j < BetriebMaxPeriods; ++j) {
        d.Stueckpreis[j] = r.Double(kBetriebOffPrice + 8 * j);
        d.Umsatz[j] = r.Double(kBetriebOffTurnover + 8 * j);
    }
    const auto fields = betriebWholeFields();
    for (int f = 0; f < int(fields.size()); ++f)
        for (int j = 0; j < BetriebMaxPeriods; ++j)
            (d.*fields[f])[j] = r.Int32(kBetriebOffWholes + 20 * f + 4 * j);
    // What the entry lets through: finite figures, and a turnover that is
    // quantity times price in whole cents (within the bound) where both are given.
    for (int j = 0; j < BetriebMaxPeriods; ++j)
        if (!std::isfinite(d.Stueckpreis[j]) || !std::isfinite(d.Umsatz[j]))
            return refuse(QStringLiteral("Die Datei enthält Preise oder Umsätze, die keine "
                                         "Zahlen sind."));
    // The value and turnover checks apply only to counted periods, after the price and turnover of
    // every slot were found finite.
    for (int j = 0; j < d.count; ++j) {
        if (const int c = betriebImpossibleColumn(d, j))
            return refuse(QStringLiteral("%1 (Periode/Betrieb %2) ist negativ oder zu groß.")
                              .arg(betriebColumnName(c))
                              .arg(j + 1));
        const double quantity = d.Produktion[j];
        const double price = d.Stueckpreis[j];
        if (betriebTurnoverContradicts(quantity, price, d.Umsatz[j]))
            return refuse(
                QStringLiteral("Periode/Betrieb %1: Absatzmenge*Preis <> Umsatz.").arg(j + 1));
        // A worked turnover above the bound is refused even when both factors are within it.
        if (price > 0 && quantity > 0 && d.Umsatz[j] > BetriebMaxTurnover)
            return refuse(
                QStringLiteral("Periode/Betrieb %1: Absatzmenge*Preis ist zu groß.").arg(j + 1));
    }
    // The key figures are tried on a fresh state, so a refused file leaves the caller's state
    // untouched.
    BetriebState figures;
    ApplyBetriebRecord(figures, d);
    if (!BetriebFiguresFinite(figures))
        return refuse(QStringLiteral("Die Zahlen der Datei ergeben keine berechenbaren "
                                     "Kennzahlen."));
    return d;
}

void ApplyBetriebRecord(BetriebState& s, const TBetriebDatei& record)
{
    // Replaces only the inputs and the count; the key figures stay as they were until
    // ComputeBetriebKennzahlen runs.
    s.BetriebPeriodCount = record.count;
    s.Stueckpreis = record.Stueckpreis;
    s.Umsatz = record.Umsatz;
    // A turnover stored rounded reads as the product of its figures.
    for (int j = 0; j < std::clamp<int>(record.count, 0, BetriebMaxPeriods); ++j)
        if (betriebWorkedTurnover(record.Produktion[j], record.Stueckpreis[j]))
            s.Umsatz[j] = betriebProduct(record.Produktion[j], record.Stueckpreis[j]).Value();
    s.Produktion = record.Produktion;
    s.Faktoreinsatz = record.Faktoreinsatz;
    s.Gesamtaufwand = record.Gesamtaufwand;
    s.Eigenkapital = record.Eigenkapital;
    s.Fremdkapital = record.Fremdkapital;
}

bool SaveBetriebFile(const BetriebState& s, QString* why)
{
    // Only a record that opening takes again is written.
    const QByteArray bytes = EncodeBetriebDatei(BetriebRecordOf(s));
    // Decoding its own bytes applies every opening check, so a state that could not be opened
    // again, such as one without periods, is refused with why already set.
    if (!DecodeBetriebFile(bytes, why))
        return false;
    // why is set only for a refused write; a successful write leaves it as it was.
    if (rtl::WriteFileBytes(s.BetriebFileName, bytes))
        return true;
    if (why)
        *why = QStringLiteral("Die Datei lässt sich an dieser Stelle nicht schreiben.");
    return false;
}

bool LoadBetriebFile(BetriebState& s, QString* why)
{
    QByteArray bytes;
    // A missing or unreadable file leaves s unchanged.
    if (!rtl::ReadFileBytes(s.BetriebFileName, bytes)) {
        if (why)
            *why = QStringLiteral("Die Datei ist nicht vorhanden oder nicht lesbar.");
        return false;
    }
    const std::optional<TBetriebDatei> d = DecodeBetriebFile(bytes, why);
    if (!d)
        return false;
    // The state changes only after the whole file has been accepted.
    ApplyBetriebRecord(s, *d);
    return true;
}
