/*
 * Compares the cost of an own warehouse with an outside one. ReadWarehouseInputs checks five typed
 * fields and takes them into a WarehouseState. ComputeCriticalQuantity then derives the quantity
 * where both total costs meet, plus the quantity step that the cost tables read, so it must run
 * before ShowWarehouseCostTables. ShowWarehouseSheets builds the data and comparison sheets
 * together with a parallel print list, and StorageChartUnit picks a round axis unit. All money
 * uses whole euros only when every input is whole.
 */
#include "procurement/U_Lager.h"

#include "procurement/BeschFigures.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"

#include <cmath>

namespace {

QString LagerFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// The money of both stores: whole euros only when every cost figure and the
// expected quantity are whole (the table's quantities are whole).
int LagerDecimals(const WarehouseState& s)
{
    return BeschMoneyDecimals(
        {s.OwnFixedCost, s.OwnUnitCost, s.OutsideFixedCost, s.OutsideUnitCost, s.ExpectedQty});
}

// The pattern becomes for example "%13.2m" for width 13 and two decimals: the first "%" stays
// literal and arg fills "%1" with the width and "%2" with the decimals.
QString LagerMoney(const WarehouseState& s, int width, double value)
{
    return rtl::Format(QStringLiteral("%%1.%2m").arg(width).arg(LagerDecimals(s)), {value});
}

// A typed cost as typed, with at least the decimals of the table.
QString LagerTyped(const WarehouseState& s, int width, double value)
{
    return rtl::TypedFigureText(value, LagerDecimals(s), 'm', width);
}

// The bound for every quantity and money figure of the cost tables; a row past it stops the tables
// and sets Overflow.
constexpr double LagerMaxValue = 9999999999.0;

}  // namespace

// Works on a copy, so the state changes only when all five fields convert. Returns the message and
// the 1-based number of the first field that failed. Blank fixed costs are rewritten to "0" in the
// caller's array, but blank unit costs and a blank quantity are not.
std::optional<WarehouseInputError> ReadWarehouseInputs(WarehouseState& s, std::array<QString, 5>& t)
{
    // A member pointer per field lets one loop fill all five values of WarehouseState.
    struct Field {
        double WarehouseState::*value;
        bool zeroWhenBlank;
        const char* message;
    };
    const Field fields[5] = {
        {&WarehouseState::OwnFixedCost, true, "Eingabefehler bei den Fixkosten Eigenlager!"},
        {&WarehouseState::OwnUnitCost, false, "Eingabefehler bei den Stückkosten Eigenlager!"},
        {&WarehouseState::OutsideFixedCost, true, "Eingabefehler bei den Fixkosten Fremdlager!"},
        {&WarehouseState::OutsideUnitCost, false, "Eingabefehler bei den Stückkosten Fremdlager!"},
        {&WarehouseState::ExpectedQty, false, "Eingabefehler bei erwarteten Lagermengen"},
    };
    WarehouseState read = s;
    for (int i = 0; i < 5; ++i) {
        // Only the empty text and a single space count as blank here; other whitespace is trimmed
        // only for the conversion below.
        if (fields[i].zeroWhenBlank && (t[i].isEmpty() || t[i] == QStringLiteral(" ")))
            t[i] = QStringLiteral("0");
        double v = 0;
        // No cost or quantity is below 0: refused, never taken as its
        // absolute value.
        if (!rtl::TryStrToFloat(t[i].trimmed(), v) || !std::isfinite(v) || v < 0)
            return WarehouseInputError{QString::fromUtf8(fields[i].message), i + 1};
        read.*fields[i].value = v;
    }
    s = read;
    return std::nullopt;
}

// The critical quantity is where ownFixed + x·ownUnit equals outsideFixed + x·outsideUnit. For
// example, own 1000 fixed and 2 per piece against outside 0 fixed and 4 per piece gives 1000 / 2 =
// 500. Equal unit costs give 0, and a crossing below 0 is clamped to 0, meaning none.
void ComputeCriticalQuantity(WarehouseState& s)
{
    const double divisor = s.OutsideUnitCost - s.OwnUnitCost;
    s.CriticalQty = divisor == 0 ? 0 : (s.OwnFixedCost - s.OutsideFixedCost) / divisor;
    if (s.CriticalQty < 0)
        s.CriticalQty = 0;

    const double c = s.CriticalQty;
    // For c = 500: power grows from 10 to 100, since 500 > 99 but not > 999, so the step is 5·2·10
    // = 100 and the twelve rows reach 1200, past the crossing. For c = 15 the step is 1·2·1 = 2.
    // Power stops at 1e8.
    if (c > 10) {
        // Twice the leading digit, one power of ten below the quantity's.
        const double t = std::trunc(c);
        double power = 10;
        while (t > power * 10 - 1 && power < 1e8)
            power *= 10;
        s.QtyStep = std::trunc(t / power) * 2 * (power / 10);
    } else if (c == 0) {
        // Without a crossing the step comes from the expected quantity. For example, 45 gives
        // trunc(4.5 + 0.5)·2 = 10, so the rows run to 120.
        s.QtyStep = std::trunc(s.ExpectedQty / 10 + 0.5) * 2;
    } else {
        s.QtyStep = 1;
    }
    // A step of 0 leaves every row at quantity 0 and the chart without width.
    if (s.QtyStep < 1)
        s.QtyStep = 1;
}

// Each table gets two title rows and then twelve rows at quantities QtyStep, 2·QtyStep, …
// 12·QtyStep. The overflow test checks both sides at each quantity, so it fires while the own
// table is filled. That table keeps the rows before the failing quantity, and the outside table
// holds only its titles.
WarehouseTables ShowWarehouseCostTables(const WarehouseState& s)
{
    WarehouseTables out;
    auto setup = [](KostenGridTable& g, const QStringList& first, const QStringList& second) {
        g.colCount = 4;
        g.fixedRows = 2;
        g.defaultColWidth = 100;
        g.colWidths = {85};
        g.rows = {first, second};
    };
    setup(out.Own,
          {QStringLiteral(" LAGERMENGE"), QStringLiteral(" FIXKOSTEN"), QStringLiteral(" VARIABLE"),
           QStringLiteral(" SUMME")},
          {QStringLiteral(" (STÜCK) "), QStringLiteral(" "), QStringLiteral(" KOSTEN "),
           QStringLiteral(" KOSTEN")});
    setup(out.Outside,
          {QStringLiteral(" LAGERMENGE"), QStringLiteral(" FIXKOSTEN"),
           QStringLiteral(" VARIABLE "), QStringLiteral(" SUMME")},
          {QStringLiteral(" (STÜCK) "), QString(), QStringLiteral(" KOSTEN"),
           QStringLiteral(" KOSTEN")});
    struct Side {
        KostenGridTable& table;
        double fixed, unit;
    };
    const Side sides[2] = {{out.Own, s.OwnFixedCost, s.OwnUnitCost},
                           {out.Outside, s.OutsideFixedCost, s.OutsideUnitCost}};
    for (const Side& side : sides) {
        for (int k = 1; k <= 12; ++k) {
            const double x = k * s.QtyStep;
            const double ownVar = x * s.OwnUnitCost, outVar = x * s.OutsideUnitCost;
            const double ownTotal = s.OwnFixedCost + ownVar, outTotal = s.OutsideFixedCost + outVar;
            if (ownVar > LagerMaxValue || outVar > LagerMaxValue || ownTotal > LagerMaxValue ||
                outTotal > LagerMaxValue || x > LagerMaxValue) {
                out.Overflow = true;
                return out;
            }
            const double variable = x * side.unit;
            side.table.rows.append({LagerFmt("%11.0n", x), LagerMoney(s, 13, side.fixed),
                                    LagerMoney(s, 13, variable),
                                    LagerMoney(s, 13, side.fixed + variable)});
        }
    }
    return out;
}

// The data sheet lists the inputs at heights 8 down to 4 and the critical quantity at 3. When
// there is no crossing, the cheaper side appears at 2 instead. The comparison sheet gives fixed,
// variable and total cost at the expected quantity, in blocks at heights 5 and 1. PrintList
// receives every label followed by its value in the same order.
WarehouseSheets ShowWarehouseSheets(const WarehouseState& s)
{
    WarehouseSheets out;
    SheetLayout& d = out.Data;
    d.xMin = -10;
    d.xMax = 10;
    d.yMin = -1;
    d.yMax = 10;
    const QString pieces = QStringLiteral(" Stück");
    struct Line {
        const char* label;
        double y;
        QString value;
    };
    const Line data[] = {
        {"Fixkosten Eigenlager :", 8, LagerTyped(s, 8, s.OwnFixedCost)},
        {"Variable Stückkosten Eigenlager :", 7, rtl::TypedFigureText(s.OwnUnitCost, 2, 'm', 8)},
        {"Fixkosten Fremdlager :", 6, LagerTyped(s, 8, s.OutsideFixedCost)},
        {"Variable Stückkosten Fremdlager :", 5,
         rtl::TypedFigureText(s.OutsideUnitCost, 2, 'm', 8)},
        {"Erwartete Lagermenge :", 4, rtl::TypedFigureText(s.ExpectedQty, 0, 'n', 8) + pieces},
    };
    d.text(QStringLiteral("EIGENLAGERUNG/FREMDLAGER"), -10, 10);
    out.PrintList << QStringLiteral("EIGENLAGERUNG/FREMDLAGER") << QStringLiteral("@");
    for (const Line& l : data) {
        d.text(QString::fromUtf8(l.label), -10, l.y);
        d.right(l.value, 2, l.y, 8);
        out.PrintList << QString::fromUtf8(l.label) << l.value;
    }
    const QString critical = QStringLiteral("Kritische Lagermenge :");
    if (s.CriticalQty > 0) {
        // A crossing below one piece shows its decimals, never as "0".
        const QString value =
            LagerFmt(s.CriticalQty < 1 ? "%8.2n" : "%8.0n", s.CriticalQty) + pieces;
        d.text(critical, -10, 3);
        d.right(value, 2, 3, 8);
        out.PrintList << critical << value;
    } else {
        d.text(QStringLiteral("Kritische Lagermenge      : nicht vorhanden !!!"), -10, 3);
        out.PrintList << critical << QStringLiteral("nicht vorhanden !!!");
        const QString cheaper = WarehouseCheaperEverywhere(s);
        d.text(cheaper, -10, 2);
        out.PrintList << cheaper << QStringLiteral("@");
    }

    SheetLayout& c = out.Comparison;
    c.xMin = -10;
    c.xMax = 10;
    c.yMin = -3;
    c.yMax = 8;
    const QString heading = QStringLiteral("KOSTENVERGLEICH BEI EINER GEPLANTEN LAGERMENGE");
    const QString of =
        QStringLiteral("VON ") + rtl::TypedFigureText(s.ExpectedQty, 0, 'n', 10) + pieces;
    c.text(heading, -10, 8);
    c.text(of, -10, 7);
    out.PrintList << QStringLiteral(" ") << QStringLiteral("@") << heading << of
                  << QStringLiteral(" ") << QStringLiteral("@");
    struct Block {
        const char* title;
        double y;
        double fixed, unit;
    };
    const Block blocks[2] = {{"EIGENLAGERUNG", 5, s.OwnFixedCost, s.OwnUnitCost},
                             {" FREMDLAGERUNG", 1, s.OutsideFixedCost, s.OutsideUnitCost}};
    for (const Block& b : blocks) {
        c.text(QString::fromUtf8(b.title), -10, b.y);
        out.PrintList << QString::fromUtf8(b.title) << QStringLiteral("@");
        const double variable = s.ExpectedQty * b.unit;
        const Line lines[3] = {{"Fixkosten :   ", b.y - 1, LagerTyped(s, 13, b.fixed)},
                               {"Variable Kosten :", b.y - 2, LagerMoney(s, 13, variable)},
                               {"Gesamtkosten :", b.y - 3, LagerMoney(s, 13, b.fixed + variable)}};
        for (const Line& l : lines) {
            c.text(QString::fromUtf8(l.label), -10, l.y);
            c.right(l.value, 2, l.y, 8);
            out.PrintList << QString::fromUtf8(l.label) << l.value;
        }
    }
    return out;
}

// Reached when the critical quantity is 0. For example, own unit cost 2 against outside unit cost
// 3 with equal fixed costs gives the own store "über 0", since both totals are equal at quantity
// 0.
QString WarehouseCheaperEverywhere(const WarehouseState& s)
{
    // Without a crossing above 0 the smaller unit cost wins at every
    // quantity above 0; with equal unit costs the smaller fixed cost wins
    // at every quantity.
    const bool sameUnit = s.OwnUnitCost == s.OutsideUnitCost;
    // Equal fixed and equal unit costs make both lines identical.
    if (sameUnit && s.OwnFixedCost == s.OutsideFixedCost)
        return QStringLiteral("Eigen- und Fremdlager kosten bei jeder Lagermenge gleich viel.");
    const bool own =
        sameUnit ? s.OwnFixedCost < s.OutsideFixedCost : s.OwnUnitCost < s.OutsideUnitCost;
    const bool equalAtZero = !sameUnit && s.OwnFixedCost == s.OutsideFixedCost;
    return (own ? QStringLiteral("Das Eigenlager") : QStringLiteral("Das Fremdlager")) +
           (equalAtZero ? QStringLiteral(" ist bei jeder Lagermenge über 0 kostengünstiger.")
                        : QStringLiteral(" ist bei jeder Lagermenge kostengünstiger."));
}

QStringList WarehouseIntro()
{
    return {QStringLiteral(" "),
            QStringLiteral("Mit diesem Programm können Sie einen Kostenvergleich zwischen"),
            QStringLiteral(" "),
            QStringLiteral("EIGENLAGERUNG und FREMDLAGERUNG"),
            QStringLiteral(" "),
            QStringLiteral("vornehmen sowie die kritische Lagermenge berechnen und"),
            QStringLiteral("grafisch bestimmen.")};
}

// Returns about a tenth of c0, rounded to one leading digit. For 4700, three divisions give 4.7,
// which rounds to 5 and is scaled back by 100 to 500. For 15 the result is 2. Values up to 10 give
// c0 / 10, and a c0 of 0 or below gives 1.
double StorageChartUnit(double c0)
{
    // An infinite cost would never come down to one digit.
    if (!std::isfinite(c0))
        return 1;
    if (c0 <= 10)
        return c0 > 0 ? c0 / 10 : 1;
    double v = c0;
    int divisions = 0;
    while (v > 10) {
        v /= 10;
        ++divisions;
    }
    // The rounding uses the current rounding mode, so under the default mode 2.5 becomes 2, and
    // 9.6 rounds up to 10.
    v = std::nearbyint(v);
    for (int i = 1; i < divisions; ++i)
        v *= 10;
    return v;
}
