/*
 * Keeps one investment case in the global InvData and moves it between entry grids, the case's
 * arrays and a fixed-layout record file. Store functions read the grid texts through
 * InvEntryReader into the current alternative's figures. They derive surpluses or cost and revenue
 * totals and write these back into the cells. Show functions fill the grid from the figures, and
 * the Convert functions rewrite the texts when an entry switches kind. FinishEntry and the Clear
 * and Lower functions cut figures beyond the alternatives and years in use. Load and save share
 * invLoadRecord, so a save made with a screen kind runs the same checks a load would make.
 */
#include "finance/U_Inv1.h"

#include "rtl/Format.h"
#include "rtl/RecordFile.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"
#include "shell/TopicState.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

// The one case every function here works on by default; the reset registered below returns it to a
// default-constructed InvestData.
InvestData InvData;

namespace {

// The comma expression lets the registration run during static initialisation of a namespace-scope
// constant; the bool itself is never read.
const bool invDataResetRegistered = (RegisterStateReset([] { InvData.Reset(); }), true);

// Zeroes years fromYear through InvMaxYears of one alternative; a fromYear past InvMaxYears zeroes
// nothing, so callers can pass a count + 1 without checking it.
template <class T>
void invZeroYears(InvPerYear<T>& a, int alt, int fromYear)
{
    for (int j = fromYear; j <= InvMaxYears; ++j)
        a[alt][j] = 0;
}

// Zeroes every row of a per-alternative, per-year array, index 0 included.
template <class T>
void invZeroAll(InvPerYear<T>& a)
{
    for (auto& row : a)
        row.fill(0);
}

// The per-alternative and per-year values both resets clear.
void invClearDynamicResults(InvestData& d, bool withGross)
{
    // Alternatives are numbered from 1, as in every loop of this file.
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        d.InvestSum[i] = d.ResidualValue[i] = d.PurchaseOutlay[i] = 0;
        d.CapitalValue[i] = d.SurplusTotal[i] = d.InvAnnuity[i] = d.InternalRate[i] = 0;
        d.StaticPaybackYear[i] = d.DynamicPaybackYear[i] = 0;
    }
    // ResetStaticData passes false and so keeps the gross surpluses; ResetDynamicData clears them.
    if (withGross)
        invZeroAll(d.GrossSurplus);
    invZeroAll(d.InvSurplus);
    invZeroAll(d.InvReceipts);
    invZeroAll(d.InvPayments);
    invZeroAll(d.CumSurplus);
    invZeroAll(d.PresentValue);
    invZeroAll(d.CumPresentValue);
}

// --- reading texts -----------------------------------------------------------

bool invIsBlank(const QString& text)
{
    // A single space counts as blank, as an empty text does; both read as 0.
    return text.isEmpty() || text == QStringLiteral(" ");
}

// What a figure of the entry is called in a refusal, and whether it may
// be below 0 (only a surplus may).
struct InvFigure {
    // Starts a refusal's text; for a grid cell the year is appended.
    const char* name;
    // Chooses the plural verb form in the refusal text.
    bool plural;
    bool mayBeNegative = false;
};

// The figures of the two edits and of the dynamic grid's columns; only the surplus may be below 0.
const InvFigure kInvSumFigure{"Investitionssumme", false};
const InvFigure kInvResidualFigure{"Restwert", false};
const InvFigure kInvReceiptsFigure{"Einzahlungen", true};
const InvFigure kInvPaymentsFigure{"Auszahlungen", true};
const InvFigure kInvSurplusFigure{"Überschuss", false, true};
// The static grid's columns 1..6.
const InvFigure kInvStaticFigures[] = {
    {"", false},
    {"Absatzmenge", false},
    {"Fixkosten", true},
    {"Variable Stückkosten", true},
    {"Stückpreis", false},
    {"Gesamtkosten", true},
    {"Gesamterlöse", true},
};

// No figure of a table holds 15 digits or more.
constexpr double kInvFigureBound = 1e15;

// Reads the texts of one entry: the first refusal is kept, every refused
// figure keeps its old value.
class InvEntryReader {
public:
    // Marks the input as fine at the start of each store; any refusal clears InvInputOk again.
    explicit InvEntryReader(InvestData& d) : d_(d) { d_.InvInputOk = 1; }

    // An edit field has no year, so year 0 keeps a year out of the refusal text.
    template <class T>
    void edit(QString& text, T& value, const InvFigure& f, InvEntryRefusal::Place place)
    {
        read(text, value, f, 0, {{}, place});
    }
    // A cell: a blank becomes "0" in the grid; a row outside the grid reads "0".
    template <class T>
    void cell(InvEntryTexts& t, int col, int row, T& value, const InvFigure& f)
    {
        // Year j sits in row j + 1, so row - 1 is the year named in a refusal; a blank cell is
        // written back into the grid as "0".
        QString text = t.cell(col, row);
        read(text, value, f, row - 1, {{}, InvEntryRefusal::Place::Cell, col, row});
        t.setCell(col, row, text);
    }
    // Every refusal clears InvInputOk, but only the first keeps its message, so the caller reports
    // the earliest refused figure in reading order.
    void refuse(const QString& message, InvEntryRefusal spot)
    {
        d_.InvInputOk = 0;
        if (!first) {
            spot.message = message;
            first = spot;
        }
    }
    // Empty until a refusal; the stores return it, and its truth test tells whether anything was
    // refused.
    InvRefusal first;

private:
    // Checks in order: blank becomes "0", a negative number is refused where the figure may not be
    // negative, then the type decides. A refused figure leaves value untouched, so the array keeps
    // its previous figure.
    template <class T>
    void read(QString& text, T& value, const InvFigure& f, int year, const InvEntryRefusal& spot)
    {
        if (invIsBlank(text))
            text = QStringLiteral("0");
        const QString trimmed = rtl::Trim(text);
        const QString name = QString::fromUtf8(f.name) +
                             (year > 0 ? QStringLiteral(" im Jahr %1").arg(year) : QString());
        const auto says = [&](const char* singular, const char* plural) {
            return name + QLatin1Char(' ') + QString::fromUtf8(f.plural ? plural : singular);
        };
        double v = 0;
        // NaN and infinity count as no number, so they get the refusal for a text that is not a
        // number, or for a whole figure the whole-number one.
        const bool number = rtl::TryStrToFloat(trimmed, v) && std::isfinite(v);
        if (number && !f.mayBeNegative && v < 0) {
            refuse(says("darf nicht negativ sein!", "dürfen nicht negativ sein!"), spot);
            return;
        }
        // Too large a figure is told with the bound it passed.
        const QString tooLarge = says("ist zu groß!", "sind zu groß!") + QLatin1Char('\n');
        if constexpr (std::is_same_v<T, double>) {
            const QString bound = rtl::Format(QStringLiteral("%.0n"), {kInvFigureBound});
            if (!number)
                refuse(name + QStringLiteral(" bitte als Zahl eingeben!"), spot);
            else if (!(std::fabs(v) < kInvFigureBound))
                refuse(tooLarge + (f.mayBeNegative
                                       ? QStringLiteral("Erlaubt sind Zahlen zwischen -%1 und %1.")
                                       : QStringLiteral("Erlaubt sind Zahlen unter %1."))
                                      .arg(bound),
                       spot);
            else
                value = v;
        } else {
            // A whole figure tries integer parsing first. "12.5" fails it but reads as a number
            // below the int limit, so it gets the whole-number refusal; "3000000000" gets the
            // too-large one.
            int whole = 0;
            if (rtl::TryStrToInt(trimmed, whole))
                value = whole;
            else if (number && std::fabs(v) >= 2147483647.0)
                refuse(tooLarge + QStringLiteral("Erlaubt sind ganze Zahlen bis %1.")
                                      .arg(rtl::Format(QStringLiteral("%.0n"),
                                                       {double(std::numeric_limits<int>::max())})),
                       spot);
            else
                refuse(name + QStringLiteral(" bitte als ganze Zahl eingeben!"), spot);
        }
    }

    InvestData& d_;
};

QString invWhole(qint64 v)
{
    // Whole figures right-aligned in 14 characters, as the grids show them.
    return rtl::Format(QStringLiteral("%14d"), {v});
}

// A total as the grid shows it ("%12.0f", whole units).
QString invShownTotal(double v)
{
    return rtl::Format(QStringLiteral("%12.0f"), {v});
}

// A total read back counts as unchanged when it is the computed one or that
// one as the grid shows it; the grid's own rounding must not look like an
// entry.
bool invSameTotal(double read, double computed)
{
    // Example: a computed 1234.4 is shown as "1234", so a read-back 1234 counts as unchanged and
    // 1235 does not.
    if (read == computed)
        return true;
    double shown = 0;
    if (rtl::TryStrToFloat(rtl::Trim(invShownTotal(computed)), shown) && read == shown)
        return true;
    // Shown with its decimals, as the entry grid shows a total that is no
    // whole number.
    return rtl::TryStrToFloat(rtl::FloatToStr(computed), shown) && read == shown;
}

// Unit figures keep their decimals on screen, or reading them back would
// store the rounded figure.
QString invShownUnitFigure(double v)
{
    // Keeps the decimals EntryFigureText gives and pads on the left to the 14 characters of
    // invWhole.
    return rtl::EntryFigureText(v, 0).rightJustified(14, QLatin1Char(' '));
}

// For the first alternative a later year left at 0 takes year 1's
// figure, and its cell shows it.
void invFillFromYearOne(InvestData& d, InvEntryTexts& t)
{
    // Only alternative 1 with more than one entry row takes year-1 figures; a constant entry has a
    // single row.
    if (d.CurrentAlternative != 1 || d.InvEntryRows <= 1)
        return;
    const int rows = std::min(d.InvEntryRows, InvMaxYears);
    auto fill = [&](auto& a, int col) {
        for (int j = 2; j <= rows; ++j)
            if (a[1][j] == 0 && a[1][1] != 0) {
                a[1][j] = a[1][1];
                // Columns 1 and 2 hold whole figures; the others keep their decimals.
                t.setCell(col, j + 1,
                          col <= 2 ? invWhole(qint64(a[1][j])) : invShownUnitFigure(a[1][j]));
            }
    };
    fill(d.InvOutput, 1);
    fill(d.InvFixedCost, 2);
    fill(d.UnitVarCost, 3);
    fill(d.UnitPrice, 4);
    fill(d.InvTotalCost, 5);
    fill(d.InvRevenue, 6);
}

// Column 5 against output x unit cost + fixed cost: a differing total
// drops the unit cost and the fixed cost of the year.
void invCheckTotalCost(InvestData& d, InvEntryTexts& t, int i, int j)
{
    // Example: output 100, unit cost 2.5 and fixed cost 300 give 550. A typed 550 keeps the unit
    // figures, while a typed 600 blanks columns 2 and 3 so the typed total stands alone.
    const double computed = d.InvOutput[i][j] * d.UnitVarCost[i][j] + d.InvFixedCost[i][j];
    if (invSameTotal(d.InvTotalCost[i][j], computed)) {
        // The unit figures stand: their total keeps its decimals.
        d.InvTotalCost[i][j] = computed;
        return;
    }
    d.UnitVarCost[i][j] = 0;
    d.InvFixedCost[i][j] = 0;
    t.setCell(3, j + 1, QString());
    t.setCell(2, j + 1, QString());
}

// Column 6 against output x unit price.
void invCheckRevenue(InvestData& d, InvEntryTexts& t, int i, int j)
{
    const double computed = d.InvOutput[i][j] * d.UnitPrice[i][j];
    if (invSameTotal(d.InvRevenue[i][j], computed)) {
        d.InvRevenue[i][j] = computed;
        return;
    }
    // A revenue that differs from output x price stands as typed, and the price goes.
    d.UnitPrice[i][j] = 0;
    t.setCell(4, j + 1, QString());
}

int invClampAlt(int alt)
{
    // Alternative 0 or one past the maximum is read as the nearest valid one, so array access
    // stays in bounds.
    return std::clamp(alt, 1, InvMaxAlternatives);
}

int invYearsInGrid(const InvestData& d)
{
    // Years beyond the arrays are never shown or read.
    return std::clamp(d.InvYears, 0, InvMaxYears);
}

}  // namespace

void InvestData::Reset()
{
    *this = InvestData();
}

// --- resets ------------------------------------------------------------------

void ResetInvFlags(InvestData& d)
{
    d.PaymentsVary = 0;
    d.TaxActive = 0;
    d.UnitFiguresValid = 0;
}

void ResetDynamicData(InvestData& d)
{
    d.CalcRate = d.NetCalcRate = d.TaxRate = 0;
    d.AlternativeCount = d.InvYears = 0;
    d.DepreciationMethod = 1;
    // With ConstantEntryHeld false, EnteredGrossSurplus reads each year's own figures.
    d.ConstantEntryHeld = false;
    invClearDynamicResults(d, true);
}

void ResetStaticData(InvestData& d)
{
    // Unlike the dynamic reset, this keeps TaxRate, NetCalcRate, the flags and GrossSurplus, and
    // it also sets InvEntryRows to 0.
    d.AlternativeCount = d.InvEntryRows = d.InvYears = 0;
    d.CalcRate = 0;
    invZeroAll(d.InvOutput);
    invZeroAll(d.InvFixedCost);
    invZeroAll(d.UnitVarCost);
    invZeroAll(d.UnitPrice);
    invZeroAll(d.InvTotalCost);
    invZeroAll(d.InvRevenue);
    invZeroAll(d.InvProfit);
    invClearDynamicResults(d, false);
}

void ClearUnusedDynamic(InvestData& d, int lastYear)
{
    // Alternatives beyond AlternativeCount lose all their figures; a count of 0 or less clears
    // from alternative 1.
    for (int i = std::max(d.AlternativeCount + 1, 1); i <= InvMaxAlternatives; ++i) {
        d.InvestSum[i] = d.ResidualValue[i] = d.PurchaseOutlay[i] = 0;
        d.CapitalValue[i] = d.SurplusTotal[i] = d.InvAnnuity[i] = d.InternalRate[i] = 0;
        d.StaticPaybackYear[i] = d.DynamicPaybackYear[i] = 0;
        d.StaticPayback[i] = d.DynamicPayback[i] = 0;
        invZeroYears(d.InvReceipts, i, 1);
        invZeroYears(d.InvPayments, i, 1);
        invZeroYears(d.EnteredSurplus, i, 1);
        invZeroYears(d.InvSurplus, i, 1);
        invZeroYears(d.GrossSurplus, i, 1);
        invZeroYears(d.PresentValue, i, 1);
    }
    // When the term reaches InvMaxYears, no year lies beyond it.
    if (lastYear >= InvMaxYears)
        return;
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        // Every alternative loses the years after lastYear; a lastYear of 0 or less clears from
        // year 1.
        const int from = std::max(lastYear + 1, 1);
        invZeroYears(d.InvReceipts, i, from);
        invZeroYears(d.InvPayments, i, from);
        invZeroYears(d.EnteredSurplus, i, from);
        invZeroYears(d.InvSurplus, i, from);
        invZeroYears(d.GrossSurplus, i, from);
        invZeroYears(d.PresentValue, i, from);
    }
}

void ClearUnusedStatic(InvestData& d)
{
    for (int i = std::max(d.AlternativeCount + 1, 1); i <= InvMaxAlternatives; ++i) {
        d.InvestSum[i] = 0;
        // An initializer list needs one element type, so the whole-number arrays and the double
        // arrays run in separate loops.
        for (auto* a : {&d.InvOutput, &d.InvFixedCost})
            invZeroYears(*a, i, 1);
        for (auto* a : {&d.UnitVarCost, &d.UnitPrice, &d.InvTotalCost, &d.InvRevenue, &d.InvProfit})
            invZeroYears(*a, i, 1);
    }
}

// --- transfers -------------------------------------------------------------

QString InvEntryTexts::cell(int col, int row) const
{
    // Rows or columns outside the texts read as "0", so a grid with fewer rows than years gives
    // zero figures instead of failing.
    if (row < 0 || row >= cells.size() || col < 0 || col >= cells[row].size())
        return QStringLiteral("0");
    return cells[row][col];
}

InvGridTable InvNewGrid(const QString& title, int rows, int cols, int fixedRows, int fixedCols,
                        int defaultWidth, QList<int> widths)
{
    InvGridTable t;
    t.title = title;
    t.colCount = cols;
    t.fixedRows = fixedRows;
    t.fixedCols = fixedCols;
    t.defaultColWidth = defaultWidth;
    t.colWidths = std::move(widths);
    // Every cell starts empty, cols cells to a row.
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row.append(QString());
        t.rows.append(row);
    }
    return t;
}

void InvSetCell(InvGridTable& t, int col, int row, const QString& text)
{
    // Writes outside the table are ignored.
    if (row >= 0 && row < t.rows.size() && col >= 0 && col < t.rows[row].size())
        t.rows[row][col] = text;
}

void InvEntryTexts::setCell(int col, int row, const QString& text)
{
    // Writes outside the texts are ignored, matching cell's reading of them as "0".
    if (row < 0 || row >= cells.size() || col < 0 || col >= cells[row].size())
        return;
    cells[row][col] = text;
}

InvRefusal StoreDynamicEntry(InvestData& d, InvEntryTexts& t, InvDynamicKind kind)
{
    // A fresh reader per store restarts InvInputOk at 1, so the first refusal is this entry's.
    InvEntryReader read(d);
    const int i = invClampAlt(d.CurrentAlternative);
    read.edit(t.sum, d.InvestSum[i], kInvSumFigure, InvEntryRefusal::Place::Sum);
    read.edit(t.residual, d.ResidualValue[i], kInvResidualFigure, InvEntryRefusal::Place::Residual);
    // A payments entry reads columns 1 and 2 and zeroes the entered surplus; a surplus entry reads
    // column 3 and zeroes receipts and payments. Each alternative thus holds only one kind, as
    // invRecordFault requires.
    const bool payments = kind == InvDynamicKind::Payments;
    for (int j = 1; j <= invYearsInGrid(d); ++j) {
        const int row = j + 1;
        // The row's three cells first: receipts or payments left from the
        // other entry kind must not overwrite a surplus typed in this row.
        if (payments) {
            read.cell(t, 1, row, d.InvReceipts[i][j], kInvReceiptsFigure);
            read.cell(t, 2, row, d.InvPayments[i][j], kInvPaymentsFigure);
            d.EnteredSurplus[i][j] = 0;
        } else {
            d.InvReceipts[i][j] = 0;
            d.InvPayments[i][j] = 0;
            read.cell(t, 3, row, d.EnteredSurplus[i][j], kInvSurplusFigure);
        }
        // The surplus starts as entered. Receipts or payments above 0 replace it with their
        // difference, written into column 3: receipts 500 and payments 200 give 300.
        d.InvSurplus[i][j] = d.EnteredSurplus[i][j];
        if (d.InvReceipts[i][j] > 0 || d.InvPayments[i][j] > 0) {
            d.InvSurplus[i][j] = d.InvReceipts[i][j] - d.InvPayments[i][j];
            t.setCell(3, row, invWhole(d.InvSurplus[i][j]));
        }
    }
    // A refused figure does not stop the loop; later cells are still read and stored, and only the
    // first refusal comes back.
    return read.first;
}

void ShowDynamicEntry(const InvestData& d, InvEntryTexts& t)
{
    const int i = invClampAlt(d.CurrentAlternative);
    t.sum = invWhole(d.InvestSum[i]);
    t.residual = invWhole(d.ResidualValue[i]);
    // An alternative entered as payments shows its surpluses as its store
    // wrote them.
    const bool payments = EnteredKind(d, i) == InvDynamicKind::Payments;
    for (int j = 1; j <= invYearsInGrid(d); ++j) {
        // Column 3 shows the difference only for a payments alternative with receipts or payments
        // in that year; otherwise it shows the entered surplus.
        const bool derived = d.InvReceipts[i][j] > 0 || d.InvPayments[i][j] > 0;
        t.setCell(1, j + 1, invWhole(d.InvReceipts[i][j]));
        t.setCell(2, j + 1, invWhole(d.InvPayments[i][j]));
        t.setCell(3, j + 1,
                  invWhole(payments && derived ? d.InvReceipts[i][j] - d.InvPayments[i][j]
                                               : d.EnteredSurplus[i][j]));
    }
}

namespace {

// The totals of year j of alternative i by the kind of entry.
void invStaticTotals(InvestData& d, InvEntryTexts& t, int i, int j, InvStaticKind kind)
{
    // A totals entry checks the typed totals against the unit figures and drops the unit figures
    // that disagree.
    if (kind == InvStaticKind::Totals) {
        invCheckTotalCost(d, t, i, j);
        invCheckRevenue(d, t, i, j);
        return;
    }
    // Unit figures typed give their totals; where there are none, a total
    // typed as such stands.
    const double output = d.InvOutput[i][j];
    // Fixed cost 300 with unit cost 0 still derives a total of 300; a year with neither keeps a
    // total typed as such.
    if (d.InvFixedCost[i][j] != 0 || d.UnitVarCost[i][j] != 0) {
        d.InvTotalCost[i][j] = d.UnitVarCost[i][j] * output + d.InvFixedCost[i][j];
        t.setCell(5, j + 1, invShownTotal(d.InvTotalCost[i][j]));
    }
    if (d.UnitPrice[i][j] != 0) {
        d.InvRevenue[i][j] = d.UnitPrice[i][j] * output;
        t.setCell(6, j + 1, invShownTotal(d.InvRevenue[i][j]));
    }
}

}  // namespace

InvRefusal StoreStaticEntry(InvestData& d, InvEntryTexts& t, InvStaticKind kind,
                            InvStaticScreen screen)
{
    InvEntryReader read(d);
    const int i = invClampAlt(d.CurrentAlternative);
    // The sums are whole numbers: a sum with cents is refused, never cut.
    read.edit(t.sum, d.InvestSum[i], kInvSumFigure, InvEntryRefusal::Place::Sum);
    // Only the comparison screen has a residual value edit.
    if (screen == InvStaticScreen::Comparison)
        read.edit(t.residual, d.ResidualValue[i], kInvResidualFigure,
                  InvEntryRefusal::Place::Residual);
    const int years = invYearsInGrid(d);
    for (int j = 1; j <= years; ++j) {
        const int row = j + 1;
        // Every cell of every year is read before any total is derived.
        read.cell(t, 1, row, d.InvOutput[i][j], kInvStaticFigures[1]);
        read.cell(t, 2, row, d.InvFixedCost[i][j], kInvStaticFigures[2]);
        read.cell(t, 3, row, d.UnitVarCost[i][j], kInvStaticFigures[3]);
        read.cell(t, 4, row, d.UnitPrice[i][j], kInvStaticFigures[4]);
        read.cell(t, 5, row, d.InvTotalCost[i][j], kInvStaticFigures[5]);
        read.cell(t, 6, row, d.InvRevenue[i][j], kInvStaticFigures[6]);
    }
    // A refused figure leaves the entry open as typed: no total is derived
    // and no cell emptied until every figure reads.
    if (read.first)
        return read.first;
    // Year 1 complete first: the later years of the first alternative may
    // take its figures.
    if (years >= 1)
        invStaticTotals(d, t, i, 1, kind);
    // Runs after year 1's totals, so the filled later years copy year 1's derived totals too.
    invFillFromYearOne(d, t);
    for (int j = 2; j <= years; ++j)
        invStaticTotals(d, t, i, j, kind);
    // Always empty here, because any refusal returned above.
    return read.first;
}

void ShowStaticEntry(const InvestData& d, InvEntryTexts& t)
{
    const int i = invClampAlt(d.CurrentAlternative);
    t.sum = invWhole(d.InvestSum[i]);
    t.residual = invWhole(d.ResidualValue[i]);
    for (int j = 1; j <= invYearsInGrid(d); ++j) {
        const int row = j + 1;
        // Output and fixed cost are whole figures; columns 3 to 6 keep their decimals.
        t.setCell(1, row, invWhole(d.InvOutput[i][j]));
        t.setCell(2, row, invWhole(d.InvFixedCost[i][j]));
        t.setCell(3, row, invShownUnitFigure(d.UnitVarCost[i][j]));
        t.setCell(4, row, invShownUnitFigure(d.UnitPrice[i][j]));
        // Totals keep their decimals too: a total entered with them is read
        // back as entered.
        t.setCell(5, row, invShownUnitFigure(d.InvTotalCost[i][j]));
        t.setCell(6, row, invShownUnitFigure(d.InvRevenue[i][j]));
    }
}

namespace {

// The texts of an entry without its two edits: only the cells are read.
InvEntryTexts invCellsOnly(const InvEntryTexts& t)
{
    // The two edits read "0", so they neither refuse nor change anything; only the cells can give
    // a refusal.
    InvEntryTexts cells = t;
    cells.sum = cells.residual = QStringLiteral("0");
    return cells;
}

}  // namespace

InvRefusal CheckDynamicCells(const InvestData& d, const InvEntryTexts& t, InvDynamicKind kind)
{
    // The store runs on copies, so the case and texts passed in stay unchanged and only the first
    // refusal comes back.
    InvestData scratch = d;
    InvEntryTexts cells = invCellsOnly(t);
    return StoreDynamicEntry(scratch, cells, kind);
}

InvRefusal CheckStaticCells(const InvestData& d, const InvEntryTexts& t, InvStaticKind kind,
                            InvStaticScreen screen)
{
    // As for the dynamic cells: the static store runs on copies and reports only the cells' first
    // refusal.
    InvestData scratch = d;
    InvEntryTexts cells = invCellsOnly(t);
    return StoreStaticEntry(scratch, cells, kind, screen);
}

void FinishEntry(InvestData& d, bool dynamicEntry)
{
    if (dynamicEntry) {
        // A dynamic entry with constant payments holds year 1 for every year, and
        // EnteredGrossSurplus then reads it that way.
        d.ConstantEntryHeld = d.PaymentsVary == 0;
        DeriveGrossSurplus(d);
        return;
    }
    // A constant static entry copies each alternative's year-1 surplus over the later years of the
    // term.
    if (d.PaymentsVary == 0) {
        const int alts = std::clamp(d.AlternativeCount, 0, InvMaxAlternatives);
        for (int i = 1; i <= alts; ++i)
            for (int j = 2; j <= invYearsInGrid(d); ++j)
                d.InvSurplus[i][j] = d.InvSurplus[i][1];
    }
    // The case holds the years the entry showed, no figures of rows it no
    // longer has (kept through the entry for a change back).
    const int rows = std::clamp(d.InvEntryRows, 0, InvMaxYears);
    // Rows past the entry's last row are zeroed for every alternative, in use or not.
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        invZeroYears(d.InvOutput, i, rows + 1);
        invZeroYears(d.InvFixedCost, i, rows + 1);
        for (auto* a : {&d.UnitVarCost, &d.UnitPrice, &d.InvTotalCost, &d.InvRevenue})
            invZeroYears(*a, i, rows + 1);
    }
    // Alternatives past AlternativeCount lose their static figures too.
    ClearUnusedStatic(d);
}

qint32 EnteredGrossSurplus(const InvestData& d, int alt, int year)
{
    // Example: with a constant entry held, year 4 reads year 1's receipts, payments or surplus.
    const int j = d.ConstantEntryHeld ? 1 : year;
    // Receipts or payments above 0 take precedence over an entered surplus.
    if (d.InvReceipts[alt][j] > 0 || d.InvPayments[alt][j] > 0)
        return d.InvReceipts[alt][j] - d.InvPayments[alt][j];
    return d.EnteredSurplus[alt][j];
}

void DeriveGrossSurplus(InvestData& d)
{
    // Cleared first, so alternatives and years outside use hold 0.
    invZeroAll(d.GrossSurplus);
    for (int i = 1; i <= InvAlternativesInUse(d); ++i)
        for (int j = 1; j <= InvYearsInUse(d); ++j)
            d.GrossSurplus[i][j] = EnteredGrossSurplus(d, i, j);
    // The net surpluses start equal to the gross ones.
    d.InvSurplus = d.GrossSurplus;
}

std::optional<InvDynamicKind> EnteredKind(const InvestData& d, int alt)
{
    const int i = invClampAlt(alt);
    bool typed = false;
    // Any year with receipts or payments makes it a payments alternative, even if a surplus was
    // typed as well. Every year up to InvMaxYears is looked at, not only the term.
    for (int j = 1; j <= InvMaxYears; ++j) {
        if (d.InvReceipts[i][j] != 0 || d.InvPayments[i][j] != 0)
            return InvDynamicKind::Payments;
        typed = typed || d.EnteredSurplus[i][j] != 0;
    }
    if (typed)
        return InvDynamicKind::Surpluses;
    return std::nullopt;
}

std::optional<InvStaticKind> EnteredStaticKind(const InvestData& d, int alt)
{
    const int i = invClampAlt(alt);
    bool entered = false;
    for (int j = 1; j <= invYearsInGrid(d); ++j) {
        const double output = d.InvOutput[i][j];
        // Any year whose totals differ from its unit figures marks a totals entry; an all-zero
        // year matches, since 0 equals 0.
        if (!invSameTotal(d.InvTotalCost[i][j],
                          output * d.UnitVarCost[i][j] + d.InvFixedCost[i][j]) ||
            !invSameTotal(d.InvRevenue[i][j], output * d.UnitPrice[i][j]))
            return InvStaticKind::Totals;
        entered = entered || output != 0 || d.InvFixedCost[i][j] != 0 || d.UnitVarCost[i][j] != 0 ||
                  d.UnitPrice[i][j] != 0;
    }
    if (entered)
        return InvStaticKind::UnitFigures;
    return std::nullopt;
}

void SpreadConstantYears(InvestData& d)
{
    // Copies year 1 of each alternative in use over its later years in use; no other array
    // changes.
    for (int i = 1; i <= InvAlternativesInUse(d); ++i)
        for (int j = 2; j <= InvYearsInUse(d); ++j) {
            d.InvReceipts[i][j] = d.InvReceipts[i][1];
            d.InvPayments[i][j] = d.InvPayments[i][1];
            d.EnteredSurplus[i][j] = d.EnteredSurplus[i][1];
        }
}

void InvKeepYearOneOnly(InvestData& d)
{
    for (int i = 1; i <= InvAlternativesInUse(d); ++i)
        for (int j = 2; j <= InvYearsInUse(d); ++j) {
            // Both the dynamic and the static figures are copied, whole-number arrays in the first
            // list and doubles in the second.
            for (auto* a :
                 {&d.InvReceipts, &d.InvPayments, &d.EnteredSurplus, &d.InvOutput, &d.InvFixedCost})
                (*a)[i][j] = (*a)[i][1];
            for (auto* a : {&d.UnitVarCost, &d.UnitPrice, &d.InvTotalCost, &d.InvRevenue})
                (*a)[i][j] = (*a)[i][1];
        }
}

bool StaticFiguresBeyondPrecision(const InvestData& d)
{
    // The products are checked too: output 1,000,000 at a unit price of 1e9 gives 1e15, which is
    // beyond the bound although each figure alone is within it.
    const auto beyond = [](double v) { return !(std::fabs(v) < 1e15); };
    for (int i = 1; i <= InvAlternativesInUse(d); ++i)
        for (int j = 1; j <= InvYearsInUse(d); ++j) {
            const double x = d.InvOutput[i][j];
            for (double v : {d.UnitVarCost[i][j], d.UnitPrice[i][j], d.InvTotalCost[i][j],
                             d.InvRevenue[i][j], x * d.UnitVarCost[i][j], x * d.UnitPrice[i][j]})
                if (beyond(v))
                    return true;
        }
    return false;
}

namespace {

// A cell as a figure: blank is 0; false when it does not read.
bool invCellFigure(const InvEntryTexts& t, int col, int row, qint64& v)
{
    const QString text = t.cell(col, row);
    int whole = 0;
    // A text of spaces only also reads as 0.
    if (invIsBlank(text) || rtl::Trim(text).isEmpty()) {
        v = 0;
        return true;
    }
    // Whole cells are read as int, so a text outside the int range does not read, and the caller
    // then leaves that row unconverted.
    if (!rtl::TryStrToInt(rtl::Trim(text), whole))
        return false;
    v = whole;
    return true;
}

bool invCellFigure(const InvEntryTexts& t, int col, int row, double& v)
{
    const QString text = t.cell(col, row);
    if (invIsBlank(text) || rtl::Trim(text).isEmpty()) {
        v = 0;
        return true;
    }
    // Infinite or NaN texts do not read.
    return rtl::TryStrToFloat(rtl::Trim(text), v) && std::isfinite(v);
}

bool invFitsWhole(qint64 v)
{
    // A figure converted into a cell must fit the qint32 the case stores.
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

}  // namespace

void ConvertDynamicKind(InvEntryTexts& t, int rows, InvDynamicKind to)
{
    // Year rows run from 2 to rows + 1; a row with any cell that does not read is left as typed.
    for (int row = 2; row < rows + 2; ++row) {
        qint64 receipts = 0, payments = 0, surplus = 0;
        if (!invCellFigure(t, 1, row, receipts) || !invCellFigure(t, 2, row, payments) ||
            !invCellFigure(t, 3, row, surplus))
            continue;
        const qint64 difference = receipts - payments;
        if (to == InvDynamicKind::Surpluses) {
            // A row without receipts and payments keeps a surplus typed before.
            if ((receipts != 0 || payments != 0) && difference != surplus &&
                invFitsWhole(difference))
                t.setCell(3, row, invWhole(difference));
            continue;
        }
        // A row whose receipts and payments already give the surplus stays as it is.
        if (difference == surplus)
            continue;
        // The payments stay where the receipts can make up the surplus.
        if (payments + surplus >= 0 && invFitsWhole(payments + surplus)) {
            receipts = payments + surplus;
        } else {
            receipts = std::max<qint64>(surplus, 0);
            payments = std::max<qint64>(-surplus, 0);
        }
        t.setCell(1, row, invWhole(receipts));
        t.setCell(2, row, invWhole(payments));
    }
}

void ConvertStaticKind(InvEntryTexts& t, int rows, InvStaticKind to)
{
    for (int row = 2; row < rows + 2; ++row) {
        qint64 output = 0, fixed = 0;
        double unitCost = 0, price = 0, total = 0, revenue = 0;
        if (!invCellFigure(t, 1, row, output) || !invCellFigure(t, 2, row, fixed) ||
            !invCellFigure(t, 3, row, unitCost) || !invCellFigure(t, 4, row, price) ||
            !invCellFigure(t, 5, row, total) || !invCellFigure(t, 6, row, revenue))
            continue;
        // Computed in double from the whole output and fixed cost, the same products
        // invStaticTotals derives, so the comparison matches.
        const double cost = double(output) * unitCost + double(fixed);
        const double sales = double(output) * price;
        if (to == InvStaticKind::Totals) {
            // Only rows with unit figures get a derived total, and only where the cell does not
            // already hold it.
            if ((fixed != 0 || unitCost != 0) && !invSameTotal(total, cost))
                t.setCell(5, row, invShownUnitFigure(cost));
            if (price != 0 && !invSameTotal(revenue, sales))
                t.setCell(6, row, invShownUnitFigure(sales));
            continue;
        }
        // Totals typed stand; the unit figures that do not give them go.
        if (!invSameTotal(total, cost)) {
            t.setCell(2, row, QString());
            t.setCell(3, row, QString());
        }
        if (!invSameTotal(revenue, sales))
            t.setCell(4, row, QString());
    }
}

namespace {

bool invNoDynamicFigures(const InvestData& d, int i)
{
    // An alternative is dynamically empty only when its sum, residual and every year's receipts,
    // payments and surpluses are 0; the loop stops at the first year with a figure.
    bool empty = d.InvestSum[i] == 0 && d.ResidualValue[i] == 0;
    for (int j = 1; j <= InvMaxYears && empty; ++j)
        empty = d.InvReceipts[i][j] == 0 && d.InvPayments[i][j] == 0 && d.EnteredSurplus[i][j] == 0;
    return empty;
}

// The static methods compare costs and revenues: an investment sum
// without them is no alternative to evaluate.
bool invNoStaticFigures(const InvestData& d, int i)
{
    // The investment sum is not looked at: only costs and revenues count.
    bool empty = true;
    for (int j = 1; j <= InvMaxYears && empty; ++j)
        empty = d.InvOutput[i][j] == 0 && d.InvFixedCost[i][j] == 0 && d.UnitVarCost[i][j] == 0 &&
                d.UnitPrice[i][j] == 0 && d.InvTotalCost[i][j] == 0 && d.InvRevenue[i][j] == 0;
    return empty;
}

int invFirstAlternative(const InvestData& d, const std::function<bool(int)>& empty)
{
    // Alternatives number from 1, so 0 means every alternative in use has figures.
    for (int i = 1; i <= InvAlternativesInUse(d); ++i)
        if (empty(i))
            return i;
    return 0;
}

}  // namespace

int FirstEmptyDynamicAlternative(const InvestData& d)
{
    return invFirstAlternative(d, [&](int i) { return invNoDynamicFigures(d, i); });
}

int InvFirstAlternativeLost(const InvestData& d, int count)
{
    // Finds the first alternative after count, up to the number in use, that holds dynamic or
    // static figures. The result is 0 when lowering to count loses none, and a count of 0 or less
    // checks from alternative 1.
    for (int i = std::max(count + 1, 1); i <= InvAlternativesInUse(d); ++i)
        if (!invNoDynamicFigures(d, i) || !invNoStaticFigures(d, i))
            return i;
    return 0;
}

bool InvYearsLostHoldFigures(const InvestData& d, int years)
{
    if (!d.PaymentsVary)
        return false;  // year 1 stands for every year
    // Any dynamic or static figure in a year after years would be lost.
    for (int i = 1; i <= InvAlternativesInUse(d); ++i)
        for (int j = std::max(years + 1, 1); j <= InvYearsInUse(d); ++j)
            if (d.InvReceipts[i][j] || d.InvPayments[i][j] || d.EnteredSurplus[i][j] ||
                d.InvOutput[i][j] || d.InvFixedCost[i][j] || d.UnitVarCost[i][j] != 0 ||
                d.UnitPrice[i][j] != 0 || d.InvTotalCost[i][j] != 0 || d.InvRevenue[i][j] != 0)
                return true;
    return false;
}

void InvLowerCounts(InvestData& d, int count, int years)
{
    // Counts only go down and never below 1: a count of 0 keeps one alternative.
    d.AlternativeCount = std::clamp(std::min(count, d.AlternativeCount), 1, InvMaxAlternatives);
    d.InvYears = std::clamp(std::min(years, d.InvYears), 1, InvMaxYears);
    // Applied again so InvEntryRows follows the lowered InvYears before anything is cleared.
    ApplyPaymentsVary(d, d.PaymentsVary != 0);
    // The years of the term stay: a constant entry's copies of year 1 too.
    ClearUnusedDynamic(d, d.InvYears);
    ClearUnusedStatic(d);
    // Static figures past the new term are zeroed too, InvProfit included.
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        for (auto* a : {&d.InvOutput, &d.InvFixedCost})
            invZeroYears(*a, i, d.InvYears + 1);
        for (auto* a : {&d.UnitVarCost, &d.UnitPrice, &d.InvTotalCost, &d.InvRevenue, &d.InvProfit})
            invZeroYears(*a, i, d.InvYears + 1);
    }
    // The current alternative stays within the new count; 0 stays 0.
    d.CurrentAlternative = std::clamp(d.CurrentAlternative, 0, d.AlternativeCount);
}

int FirstEmptyStaticAlternative(const InvestData& d)
{
    return invFirstAlternative(d, [&](int i) { return invNoStaticFigures(d, i); });
}

void ApplyPaymentsVary(InvestData& d, bool vary)
{
    d.PaymentsVary = vary ? 1 : 0;
    // A constant entry uses one grid row and a varying one a row per year.
    d.InvEntryRows = vary ? d.InvYears : 1;
}

QString InvRateText(double rate)
{
    return rtl::EntryFigureText(rate).rightJustified(5);
}

bool InvRateInRange(double rate)
{
    // Example: 8.5 is in range, while 100 and -1 are not, and NaN fails isfinite.
    return std::isfinite(rate) && rate >= 0 && rate < 100;
}

QString InvCalcRateRefusal()
{
    return QStringLiteral("Fehler bei der Eingabe des Kalkulationszinsfußes\n"
                          "Kalkulationszinsfuß in %: eine Zahl von 0 bis unter 100");
}

QString InvTaxRateRefusal()
{
    return QStringLiteral("Fehler bei der Eingabe des Steuersatzes\n"
                          "Pauschaler Gewinnsteuersatz in %: eine Zahl von 0 bis unter 100");
}

// --- file ------------------------------------------------------------------

namespace {

// Byte offsets of the record's fields: counts and rates first, then the per-alternative sums, then
// the per-year arrays. Whole figures take 4 bytes and doubles 8, so each int array spans 120 bytes
// and each double array 240.
constexpr int kInvOffPaymentsVary = 0;
constexpr int kInvOffAlternativeCount = 4;
constexpr int kInvOffYears = 8;
constexpr int kInvOffEntryRows = 12;
constexpr int kInvOffCalcRate = 16;
constexpr int kInvOffTaxRate = 24;
constexpr int kInvOffInvestSum = 32;
constexpr int kInvOffResidual = 44;
constexpr int kInvOffPayments = 56;
constexpr int kInvOffReceipts = 176;
constexpr int kInvOffEnteredSurplus = 296;
constexpr int kInvOffGrossSurplus = 416;
constexpr int kInvOffFixedCost = 536;
constexpr int kInvOffOutput = 656;
constexpr int kInvOffRevenue = 776;
constexpr int kInvOffUnitVarCost = 1016;
constexpr int kInvOffTotalCost = 1256;
constexpr int kInvOffUnitPrice = 1496;

// Alternative-major: alternative 1 years 1..10, then alternative 2 ...
int invCellOffset(int base, int width, int alt, int year)
{
    // Example: payments of alternative 2, year 3 lie at 56 + (InvMaxYears + 2) x 4.
    return base + ((alt - 1) * InvMaxYears + (year - 1)) * width;
}

template <class Fn>
void invForEachCell(Fn fn)
{
    // Visits every alternative and year, in use or not, one alternative after another.
    for (int i = 1; i <= InvMaxAlternatives; ++i)
        for (int j = 1; j <= InvMaxYears; ++j)
            fn(i, j);
}

// The fields the record holds, one way for writing and reading.
template <class Data, class Int, class Dbl, class Byte>
void invRecordFields(Data& d, Int int32, Dbl dbl, Byte byte)
{
    // One list of fields drives both directions, so writing and reading cannot disagree on an
    // offset. The reading lambdas bind by reference, so each field's type must be exactly the
    // lambda's: quint8 for PaymentsVary, qint32 for the whole figures.
    byte(kInvOffPaymentsVary, d.PaymentsVary);
    int32(kInvOffAlternativeCount, d.AlternativeCount);
    int32(kInvOffYears, d.InvYears);
    int32(kInvOffEntryRows, d.InvEntryRows);
    dbl(kInvOffCalcRate, d.CalcRate);
    dbl(kInvOffTaxRate, d.TaxRate);
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        int32(kInvOffInvestSum + (i - 1) * 4, d.InvestSum[i]);
        int32(kInvOffResidual + (i - 1) * 4, d.ResidualValue[i]);
    }
    invForEachCell([&](int i, int j) {
        int32(invCellOffset(kInvOffPayments, 4, i, j), d.InvPayments[i][j]);
        int32(invCellOffset(kInvOffReceipts, 4, i, j), d.InvReceipts[i][j]);
        int32(invCellOffset(kInvOffEnteredSurplus, 4, i, j), d.EnteredSurplus[i][j]);
        int32(invCellOffset(kInvOffGrossSurplus, 4, i, j), d.GrossSurplus[i][j]);
        int32(invCellOffset(kInvOffFixedCost, 4, i, j), d.InvFixedCost[i][j]);
        int32(invCellOffset(kInvOffOutput, 4, i, j), d.InvOutput[i][j]);
        dbl(invCellOffset(kInvOffRevenue, 8, i, j), d.InvRevenue[i][j]);
        dbl(invCellOffset(kInvOffUnitVarCost, 8, i, j), d.UnitVarCost[i][j]);
        dbl(invCellOffset(kInvOffTotalCost, 8, i, j), d.InvTotalCost[i][j]);
        dbl(invCellOffset(kInvOffUnitPrice, 8, i, j), d.UnitPrice[i][j]);
    });
}

rtl::TRecord invToRecord(const InvestData& d)
{
    // A record of InvestRecordSize bytes; only the listed fields are set.
    rtl::TRecord r(InvestRecordSize);
    invRecordFields(
        d, [&](int off, qint32 v) { r.SetInt32(off, v); },
        [&](int off, double v) { r.SetDouble(off, v); },
        [&](int off, quint8 v) { r.SetByte(off, v); });
    return r;
}

void invFromRecord(const rtl::TRecord& r, InvestData& d)
{
    // Fields the record does not hold, such as NetCalcRate, the results and the current
    // alternative, keep their values in d.
    invRecordFields(
        d, [&](int off, qint32& v) { v = r.Int32(off); },
        [&](int off, double& v) { v = r.Double(off); },
        [&](int off, quint8& v) { v = r.Byte(off); });
}

// What a save can have written: counts that fit the arrays and the entry
// grid, a payments choice of the radio group, and finite rates and figures
// (every double is typed or computed from typed whole numbers).
// Why a record is not one a save can have written; empty when it is.
QString invRecordFault(const InvestData& d)
{
    // The entry rows are 1 for a constant entry or the term for a varying one, matching
    // ApplyPaymentsVary.
    const bool counts = d.AlternativeCount >= 1 && d.AlternativeCount <= InvMaxAlternatives &&
                        d.InvYears >= 1 && d.InvYears <= InvMaxYears &&
                        (d.InvEntryRows == 1 || d.InvEntryRows == d.InvYears);
    if (!counts || d.PaymentsVary > 1)
        return QStringLiteral("Die Zahl der Alternativen oder die Laufzeit ist ungültig.");
    if (!InvRateInRange(d.CalcRate) || !InvRateInRange(d.TaxRate))
        return QStringLiteral("Der Kalkulationszinsfuß oder der Steuersatz ist ungültig.");
    // The entry refuses every negative figure but a surplus, and figures
    // of 15 digits or more.
    for (int i = 1; i <= InvMaxAlternatives; ++i)
        if (d.InvestSum[i] < 0 || d.ResidualValue[i] < 0)
            return QStringLiteral("Die %1. Alternative hat eine negative Investitionssumme oder "
                                  "einen negativen Restwert.")
                .arg(i);
    // Whole figures must not be negative; every double must pass SoundDouble and stay under the
    // bound.
    bool held = true;
    invForEachCell([&](int i, int j) {
        for (qint32 v :
             {d.InvReceipts[i][j], d.InvPayments[i][j], d.InvOutput[i][j], d.InvFixedCost[i][j]})
            held = held && v >= 0;
        for (double v :
             {d.InvRevenue[i][j], d.UnitVarCost[i][j], d.InvTotalCost[i][j], d.UnitPrice[i][j]})
            held = held && rtl::SoundDouble(v, 0, kInvFigureBound) && v < kInvFigureBound;
    });
    if (!held)
        return QStringLiteral("Die Datei enthält negative oder zu große Beträge.");
    // An alternative is entered either as receipts and payments or as
    // surpluses, never both.
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        bool payments = false, surpluses = false;
        for (int j = 1; j <= InvMaxYears; ++j) {
            payments = payments || d.InvReceipts[i][j] != 0 || d.InvPayments[i][j] != 0;
            surpluses = surpluses || d.EnteredSurplus[i][j] != 0;
        }
        if (payments && surpluses)
            return QStringLiteral("Die %1. Alternative enthält Ein- und Auszahlungen und "
                                  "Überschüsse zugleich.")
                .arg(i);
    }
    // The totals the static entry derives from unit figures are those the
    // unit figures give; a total stands on its own only where the year
    // holds no unit figure (entered as totals).
    bool derived = true;
    invForEachCell([&](int i, int j) {
        const double output = d.InvOutput[i][j];
        if ((d.UnitVarCost[i][j] != 0 || d.InvFixedCost[i][j] != 0) &&
            !invSameTotal(d.InvTotalCost[i][j],
                          output * d.UnitVarCost[i][j] + d.InvFixedCost[i][j]))
            derived = false;
        if (d.UnitPrice[i][j] != 0 && !invSameTotal(d.InvRevenue[i][j], output * d.UnitPrice[i][j]))
            derived = false;
    });
    if (!derived)
        return QStringLiteral("Die Gesamtkosten oder Erlöse passen nicht zu den Stückgrößen.");
    // An empty text means a save can have written the record.
    return {};
}

}  // namespace

namespace {

bool invHasDynamicYears(const InvestData& d, int i)
{
    for (int j = 1; j <= InvMaxYears; ++j)
        if (d.InvReceipts[i][j] != 0 || d.InvPayments[i][j] != 0 || d.EnteredSurplus[i][j] != 0)
            return true;
    return false;
}

// Reads a record into loaded and says why it is no case a screen of this
// kind can open (empty when it is one). The same checks run before a save,
// so no screen writes a file it would refuse.
QString invLoadRecord(const rtl::TRecord& record, InvestData& loaded,
                      std::optional<InvFigureKind> kind)
{
    invFromRecord(record, loaded);
    if (const QString fault = invRecordFault(loaded); !fault.isEmpty())
        return fault;
    // Set from the payments choice, as FinishEntry sets it after a dynamic entry.
    loaded.ConstantEntryHeld = loaded.PaymentsVary == 0;
    // The surpluses follow from the entered figures the record holds; a
    // record whose surpluses say otherwise contradicts itself.
    const auto stored = loaded.GrossSurplus;
    DeriveGrossSurplus(loaded);
    bool storedAny = false, differ = false;
    for (int i = 1; i <= InvAlternativesInUse(loaded); ++i)
        for (int j = 1; j <= InvYearsInUse(loaded); ++j) {
            storedAny = storedAny || stored[i][j] != 0;
            differ = differ || stored[i][j] != loaded.GrossSurplus[i][j];
        }
    if (storedAny && differ)
        return QStringLiteral("Die Überschüsse passen nicht zu den Ein- und Auszahlungen.");
    // Each screen opens its own kind of case: the dynamic one payments or
    // surpluses, the static and the comparison costs and revenues.
    if (kind) {
        // Only alternatives in use are tested for the other screen's figures.
        for (int i = 1; i <= InvAlternativesInUse(loaded); ++i) {
            const bool dynamicYears = invHasDynamicYears(loaded, i);
            const bool staticYears = !invNoStaticFigures(loaded, i);
            if (*kind == InvFigureKind::Dynamic && staticYears)
                return QStringLiteral("Die Datei enthält Kosten und Erlöse einer statischen "
                                      "Rechnung oder eines Vergleichs,\nkeine Ein- und "
                                      "Auszahlungen der dynamischen Rechnung.");
            if (*kind == InvFigureKind::Static && dynamicYears)
                return QStringLiteral("Die Datei enthält Ein- und Auszahlungen der dynamischen "
                                      "Rechnung,\nkeine Kosten und Erlöse einer statischen "
                                      "Rechnung oder eines Vergleichs.");
        }
    }
    // An alternative in use without figures is no case to evaluate.
    const int empty = invFirstAlternative(loaded, [&](int i) {
        const bool dynamicEmpty = invNoDynamicFigures(loaded, i);
        const bool staticEmpty = invNoStaticFigures(loaded, i);
        // Without a screen kind, an alternative is empty only when it has neither kind of figures.
        if (!kind)
            return dynamicEmpty && staticEmpty;
        return *kind == InvFigureKind::Dynamic ? dynamicEmpty : staticEmpty;
    });
    if (empty != 0)
        return QStringLiteral("Für die %1. Investitionsalternative fehlen die Eingaben!")
            .arg(empty);
    return {};
}

}  // namespace

InvFileResult SaveInvestFile(const InvestData& d, const QString& path,
                             std::optional<InvFigureKind> kind)
{
    const rtl::TRecord record = invToRecord(d);
    // With a screen kind, the record is checked on a copy with the load checks, so a file this
    // screen saves is one it would load; without a kind nothing is checked.
    if (kind) {
        InvestData probe = d;
        if (const QString fault = invLoadRecord(record, probe, kind); !fault.isEmpty())
            return {false, QStringLiteral("Datei wird nicht gespeichert!\n") + fault};
    }
    // Any write failure gives the one generic message.
    if (rtl::WriteFileBytes(path, record.Bytes()))
        return {true, QStringLiteral("Datei wurde gespeichert")};
    return {false, QStringLiteral("Fehler beim Schreiben der Datei!")};
}

QString InvFileOfOtherScreen(const QString& path, const QString& ext)
{
    struct Screen {
        const char* ext;
        const char* name;
    };
    static constexpr Screen screens[] = {
        {"dyn", "DYNAMISCH"}, {"sta", "STATISCH"}, {"vgl", "VERGLEICH"}};
    // The suffix is compared in lower case; ext matches only when given exactly as listed.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const Screen* own = nullptr;
    const Screen* theirs = nullptr;
    for (const Screen& screen : screens) {
        if (ext == QLatin1String(screen.ext))
            own = &screen;
        if (suffix == QLatin1String(screen.ext))
            theirs = &screen;
    }
    // An unknown suffix, an unknown own screen, or the screen's own suffix gives no refusal here.
    if (!own || !theirs || own == theirs)
        return {};
    return QStringLiteral("Datei kann nicht geladen werden!\nDie Datei (*.%1) ist ein Fall von "
                          "%2, hier öffnet %3 nur seine eigenen Dateien (*.%4).")
        .arg(QLatin1String(theirs->ext), QLatin1String(theirs->name), QLatin1String(own->name),
             QLatin1String(own->ext));
}

bool InvestFileExists(const QString& path)
{
    // A file counts as present only when it opens for reading, so an unreadable file is reported
    // as missing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

InvFileResult LoadInvestFile(InvestData& d, const QString& path, std::optional<InvFigureKind> kind)
{
    if (!InvestFileExists(path))
        return {false, QStringLiteral("Datei ") + QLatin1Char('\n') + path + QLatin1Char('\n') +
                           QStringLiteral(" ist nicht vorhanden !")};
    // The refusal says what is wrong, under the topic's own first line.
    const auto refused = [](const QString& why) {
        return InvFileResult{false, QStringLiteral("Datei kann nicht geladen werden!\n") + why};
    };
    std::vector<rtl::TRecord> records;
    // A read failure or a file without one complete record is refused.
    if (!rtl::ReadRecords(path, InvestRecordSize, records) || records.empty())
        return refused(
            QStringLiteral("Die Datei ist leer oder keine vollständige Investitionsdatei."));
    // loaded starts as a copy of d, so fields the record lacks keep their current values and a
    // refusal leaves d unchanged.
    InvestData loaded = d;
    // The file's last record is the one loaded.
    if (const QString fault = invLoadRecord(records.back(), loaded, kind); !fault.isEmpty())
        return refused(fault);
    // The record holds no depreciation kind: none is taken from the case
    // shown before, a taxed evaluation asks for it.
    loaded.DepreciationMethod = InvDepreciationUnchosen;
    loaded.DepreciationText.clear();
    // Only a case that passes every check replaces d.
    d = loaded;
    return {true, QString()};
}
