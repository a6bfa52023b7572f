#pragma once
// What the cost tables of all order-quantity models share: the grid that
// collects the rows, the bound of a cell, the decade step and the layout of
// the shortage tables. Used by the cost-table units only.
#include "procurement/U_OptBest_CostTables.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace optcost {

// Values above this do not fit the table's columns.
inline constexpr double kCellBound = 999999999.9;

inline QString CellText(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// A service level worked out as stock * 100 / q carries the noise of the
// roots it came from (75,00000000000001): the rows take the level the
// typed figures give, so that a half cent of a row is decided on its value.
inline double ExactLevel(double percent)
{
    return rtl::AsShown(percent, 10);
}

// Collects the rows of one table; the grid grows to every row written.
class CostTableGrid {
public:
    explicit CostTableGrid(OptCostTable& t) : t_(t) {}
    // Empties the grid (t.rowCount rows): cols columns, column 0 40 wide
    // and the widths given.
    void setup(int cols, std::initializer_list<std::pair<int, int>> widths)
    {
        t_.colCount = cols;
        t_.colWidths = {{0, 40}};
        for (const auto& [col, w] : widths)
            t_.colWidths[col] = w;
        t_.cells.clear();
        for (int r = 0; r < t_.rowCount; ++r)
            t_.cells.append(QStringList(QList<QString>(cols)));
    }
    void titles(const char* const* first, const char* const* second)
    {
        for (int c = 0; c < t_.colCount; ++c) {
            t_.cells[0][c] = QString::fromUtf8(first[c]);
            t_.cells[1][c] = QString::fromUtf8(second[c]);
        }
    }
    // Data row i, column 0 numbered.
    void row(int i, const QStringList& texts)
    {
        const int gridRow = i + 1;
        while (t_.cells.size() <= gridRow)
            t_.cells.append(QStringList(QList<QString>(t_.colCount)));
        t_.rowCount = std::max(t_.rowCount, gridRow + 1);
        QStringList& cells = t_.cells[gridRow];
        cells[0] = rtl::Format(QStringLiteral("%2d"), {i});
        int c = 1;
        for (const QString& text : texts)
            cells[c++] = text;
    }
    // The grid ends with data row i.
    void endWith(int i)
    {
        t_.rowCount = i + 2;
        while (t_.cells.size() > t_.rowCount)
            t_.cells.removeLast();
    }

private:
    OptCostTable& t_;
};

// Twice the leading digit of q0 times the power of ten one below q0's
// magnitude (from 10^8 on one step rule for every size).
inline double DecadeStep(double q0)
{
    double decade = 10;
    while (q0 > decade * 10 - 1 && decade < 1e8)
        decade *= 10;
    return rtl::Int(q0 / decade) * 2 * (decade / 10);
}

// The shortage tables of models 4 to 6 and 10: components in 8 columns or
// totals in 6; holdingTitle heads the holding-cost column.
inline void ShortageLayout(CostTableGrid& g, bool components, const char* holdingTitle)
{
    if (components) {
        g.setup(8, {{1, 100}, {2, 100}, {3, 100}});
        const char* const first[] = {"NR. ",        " BESTELL- ", " VERZUGS-",   " SERVICE-",
                                     "BESTELLFIXE", holdingTitle, " VERZUGS-  ", " SUMME KOSTEN"};
        static const char* const second[] = {"",
                                             " MENGE   ",
                                             " MENGE ",
                                             " GRAD",
                                             " KOSTEN (B) ",
                                             " KOSTEN (L)",
                                             " KOSTEN (V)",
                                             " (B+L+V)"};
        g.titles(first, second);
    } else {
        g.setup(6, {{1, 100}, {2, 100}});
        static const char* const first[] = {"NR. ",          " BESTELL- ",         " SERVICE-",
                                            " SUMME KOSTEN", " EINKAUFSPREIS DER", " GESAMTKOSTEN"};
        static const char* const second[] = {" ",          " MENGE   ", " GRAD(%)",
                                             "  (B+L+V) ", " WARE ",    " "};
        g.titles(first, second);
    }
}

}  // namespace optcost
