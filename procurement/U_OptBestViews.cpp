// Print dispatch, detail columns and service-level check of the
// order-quantity result views.
#include "procurement/U_OptBestViews.h"

#include "procurement/BeschFigures.h"

#include "rtl/Format.h"

#include <algorithm>

// Picks the print job from the model number first, then from the capacity against the model's
// optimum figures and the two toggle captions. An unknown model, or model 12 under a caption other
// than the two it accepts, gives a default job: kind None, no columns, List1.
OptPrintJob OptPrintJobFor(const OptBestState& s, const QString& comparisonCaption,
                           const QString& detailCaption)
{
    using K = OptPrintKind;
    using L = OptPrintLists;
    const double C = s.OptCapacity;
    // The caption reads "Kostenvergleich" while the optimum view is up, so a different caption
    // means the comparison view is shown. Likewise, totals means the detail caption no longer
    // reads "Gesamtkosten".
    const bool comparison = comparisonCaption != kOptCaptionComparison;
    const bool totals = detailCaption != kOptCaptionTotal;
    const OptPrintJob sideBySide12{K::PairsSideBySideAndGrid, {11, 12}, L::List1And2};
    const OptPrintJob pairs{K::PairsAndGrid, {11}, L::List1};
    const OptPrintJob pairsJoined{K::PairsAndGrid, {11}, L::Joined};
    switch (s.OptModel) {
    case 1:
        return pairs;
    case 2:
        return sideBySide12;
    case 3:
        // If the capacity holds the whole economic quantity, the plain side-by-side job applies.
        // If it is smaller, the pairs are printed beside values with columns 11, 3, 4 and 4.
        return C >= s.EoqQty
                   ? sideBySide12
                   : OptPrintJob{K::PairsBesideValuesAndGrid, {11, 3, 4, 4}, L::List1And2};
    case 4:
        return {K::PairsAndGrid, {15}, L::List1};
    case 5:
        return C >= s.EoqStock
                   ? sideBySide12
                   : OptPrintJob{K::PairsBesideTriplesAndGrid, {11, 9, 3}, L::List1And2};
    case 6:
        return C >= s.EoqStock ? OptPrintJob{K::PairsSideBySideAndGrid, {11, 14}, L::List1And2}
                               : OptPrintJob{K::QuadColumnsPortraitThenGrid, {9, 13, 17}, L::List1};
    case 7:
        return comparison ? pairs : OptPrintJob{K::PairsSideBySideAndGrid, {11, 13}, L::List1And2};
    case 8:
        if (comparison)
            return pairs;
        return s.CapExceeded ? OptPrintJob{K::PairsBesideTriplesAndGrid, {11, 9, 2}, L::List1And2}
                             : OptPrintJob{K::StaggeredPairsAndGrid, {11, 12}, L::List1And2};
    case 9:
        if (comparison)
            return pairs;
        return C >= s.OptQty ? sideBySide12
                             : OptPrintJob{K::QuadColumnsAndGrid, {12, 16, 20}, L::List2};
    case 10:
        return totals ? pairsJoined
                      : OptPrintJob{K::PairsSideBySideAndGrid, {11, 14}, L::List1And2};
    case 11:
        if (comparison)
            return pairs;
        // If the capacity reaches the maximum stock, only the totals toggle matters. Below it, the
        // detail toggle picks between a joined triples job and a split one.
        if (C >= s.OptMaxStock)
            return totals ? pairsJoined : sideBySide12;
        return totals ? OptPrintJob{K::TriplesAndGrid, {12, 4}, L::Joined}
                      : OptPrintJob{K::PairsBesideTriplesAndGrid, {12, 7, 3}, L::List1And2};
    case 12:
        if (comparisonCaption != kOptCaptionComparison && comparisonCaption != kOptCaptionCosts)
            return {};
        // Below the maximum stock, model 12 prints quads whatever the toggles say. This check
        // comes before the comparison test, so it wins over it.
        if (C < s.OptMaxStock)
            return {K::QuadsAndGrid, {12, 4, 4}, L::Joined};
        if (comparison)
            return pairs;
        return totals ? pairsJoined
                      : OptPrintJob{K::PairsSideBySideAndGrid, {11, 14}, L::List1And2};
    default:
        return {};
    }
}

// Builds the three replacement columns. The heads come from the toggle, and there is one money
// cell per table row.
OptDetailColumns OptDetailColumnsFor(const OptBestState& s, bool totals, int rows)
{
    OptDetailColumns d;
    if (totals)
        d.heads = {{{"SUMME BESTELLFIXE", "     +LAGERKOSTEN"},
                    {"EINKAUFSPREIS DER", "    WARE         "},
                    {" GESAMTKOSTEN", "     "}}};
    else
        d.heads = {{{"     KOSTEN  ", "  EIGENLAGER "},
                    {"     KOSTEN  ", "  FREMDLAGER "},
                    {"SUMME KOSTEN", "    LAGER "}}};
    auto money = [](double v) { return rtl::Format(QStringLiteral("%15.2m"), {v}); };
    // Rows run from 1 to match the numbered table rows, at most 11. A rows value of zero or less
    // leaves every column empty.
    for (int i = 1; i <= std::min(rows, 11); ++i) {
        double a, b;
        // Each sum is the exact one, rounded once as the table shows it.
        if (totals) {
            a = s.RowOrderingCost[i] + s.RowOwnStoreCost[i] + s.RowOutsideStoreCost[i];
            // Under model 9 each row has its own purchase cost. Every other model repeats the
            // single optimum purchase cost.
            b = s.OptModel == 9 ? s.RowPurchaseCost[i] : s.OptPurchaseCost;
        } else {
            a = s.RowOwnStoreCost[i];
            b = s.RowOutsideStoreCost[i];
        }
        d.cells[0] << money(a);
        d.cells[1] << money(b);
        d.cells[2] << money(a + b);
    }
    return d;
}

std::optional<double> ReadServiceLevel(const QString& text)
{
    double value = 0;
    // The text is trimmed before parsing, so " 75 " gives 75 and "101" gives none. The negated
    // range test also rejects NaN.
    if (!rtl::TryStrToFloat(text.trimmed(), value) || !(value >= 0 && value <= 100))
        return std::nullopt;
    return value;
}
