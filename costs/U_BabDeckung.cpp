/*
 * Works out the contribution-margin comparison for a cost-unit programme and turns it into tables,
 * a drawn result sheet and print lines. ComputeContributionMargins fills ContributionData from the
 * programme's slots, splitting each product's overheads into a variable and a fixed part by
 * FixedCostShare. UnitContributionTable and TotalContributionTable only read what the last
 * ComputeContributionMargins left in ContributionData, so they show stale figures unless it ran
 * after the programme or the share changed. A product deletion is carried in state across calls:
 * ProductDeleted on the programme and KeptFixedCosts in ContributionData. Together they keep the
 * fixed costs from before the deletion until AskFixedCostShare sees the share change.
 */
#include "costs/U_BabDeckung.h"

#include "costs/U_KalkulationTexts.h"
#include "rtl/Cents.h"

#include "rtl/Format.h"
#include "rtl/TypedFigure.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <array>

namespace {

// Formats one value with an rtl::Format pattern; this overload takes a Latin-1 literal pattern,
// the next one a built pattern.
QString DeckungFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

QString DeckungFmt(const QString& pattern, double value)
{
    return rtl::Format(pattern, {value});
}

// A share of the overheads as it was typed: a whole share in the sheet's
// whole pattern, any other with its own decimals, so rounding never turns
// 37,5 % into 38 %.
QString DeckungShare(const char* wholePattern, double share)
{
    // A whole share goes through the caller's pattern, for example 40 with "%3.0f" gives " 40";
    // 37.5 fails the comparison and goes through RateText instead.
    if (rtl::AsShown(share, 0) == share)
        return DeckungFmt(wholePattern, share);
    return kalkulation::RateText(share).trimmed();
}

int DeckungProducts(const CostUnitProgramme& p)
{
    // Clamping keeps loops and column counts within the five slots even if ProductCount is out of
    // range.
    return std::clamp<int>(p.ProductCount, 0, CostUnitMaxProducts);
}

// Always one label cell plus five numbered cells, whatever the product count;
// TotalContributionTable later cuts the columns down to the products in use.
QStringList DeckungRecordHead()
{
    QStringList head{QStringLiteral(" Datensatz Nr. ")};
    for (int k = 1; k <= CostUnitMaxProducts; ++k)
        head.append(rtl::Format(QStringLiteral("%10d"), {k}));
    return head;
}

// Takes the names of all five slots, free ones included, so the row lines up with
// DeckungRecordHead.
QStringList DeckungNameHead(const CostUnitProgramme& p)
{
    QStringList head{QStringLiteral(" Bezeichnung ")};
    for (int k = 1; k <= CostUnitMaxProducts; ++k)
        head.append(p.Slot(k).Name);
    return head;
}

QStringList DeckungBlankRow(const QString& label, int cells)
{
    QStringList row{label};
    for (int i = 0; i < cells; ++i)
        row.append(QStringLiteral(" "));
    return row;
}

const QString DeckungGridTitle = QStringLiteral("VOLLKOSTENRECHNUNG / DECKUNGSBEITRAGSRECHNUNG");

}  // namespace

// Runs three passes over all five slots. The first gives per-unit figures, the second splits the
// period overheads into variable and fixed parts, and the third gives the contributions. Example:
// a fixed share of 40 gives a variable share of 60. Unit overheads of 10+5+3+2 = 20 then give 12
// variable, and a price of 100 with FM 30 and FL 20 gives a unit contribution of 100-30-20-12 =
// 38.
void ComputeContributionMargins(const CostUnitProgramme& p, ContributionData& c)
{
    // A fixed share of 0 leaves a variable share of 100, so every overhead counts as variable.
    c.VariableShare = 100 - c.FixedCostShare;
    for (int k = 1; k <= CostUnitMaxProducts; ++k) {
        const ProductSlot& s = p.Slot(k);
        ContributionSlot& d = c.Slots[k - 1];
        d.VarOverheadUnit =
            (s.FgkUnit + s.MgkUnit + s.VtgkUnit + s.VwgkUnit) * c.VariableShare / 100;
        d.ContributionUnit =
            s.UnitPrice - s.FmUnit - s.FlUnit - s.SekFtUnit - s.SekVtUnit - d.VarOverheadUnit;
    }
    // The totals are reset before accumulating, so the function can be called again without
    // summing twice. FixedCostsKept stays false unless the deletion branch below sets it.
    c.FixedCostsKept = false;
    c.TotalFixedOverheads = 0;
    c.TotalVarOverheads = 0;
    c.TotalContributionBeforeStock = 0;
    c.TotalContribution = 0;
    for (int k = 1; k <= CostUnitMaxProducts; ++k) {
        const ProductSlot& s = p.Slot(k);
        ContributionSlot& d = c.Slots[k - 1];
        d.Overheads = s.Fgk + s.Mgk + s.Vtgk + s.Vwgk;
        d.VarOverheads = d.Overheads * c.VariableShare / 100;
        d.FixedOverheads = d.Overheads * c.FixedCostShare / 100;
        c.TotalVarOverheads += d.VarOverheads;
        c.TotalFixedOverheads += d.FixedOverheads;
    }
    // After a deletion the fixed overheads of the deleted product remain.
    if (!p.ProductDeleted) {
        c.KeptFixedCosts = c.TotalFixedOverheads;
    } else if (c.KeptFixedCosts > c.TotalFixedOverheads) {
        c.FixedCostsKept = true;
        c.TotalFixedOverheads = c.KeptFixedCosts;
    }
    // The stock changes are summed here from the slots, not taken from p.Totals.
    double stockIncrease = 0;
    double stockDecrease = 0;
    for (int k = 1; k <= CostUnitMaxProducts; ++k) {
        const ProductSlot& s = p.Slot(k);
        ContributionSlot& d = c.Slots[k - 1];
        // The contribution before stock changes uses the per-type direct costs and the period's
        // variable overheads, not the per-unit figures from the first pass.
        d.ContributionBeforeStock =
            s.Revenue - s.FmType - s.FlType - s.SekFtType - s.SekVtType - d.VarOverheads;
        c.TotalContributionBeforeStock += d.ContributionBeforeStock;
        d.Contribution = d.ContributionBeforeStock + s.StockIncrease - s.StockDecrease;
        stockIncrease += s.StockIncrease;
        stockDecrease += s.StockDecrease;
    }
    c.TotalContribution = c.TotalContributionBeforeStock + stockIncrease - stockDecrease;
    c.FixedCosts = c.TotalFixedOverheads;
    // Example: a contribution of 10000 less fixed costs of 4000 gives an operating result of 6000.
    c.OperatingResult = c.TotalContribution - c.FixedCosts;
}

// Fixed costs divided by the contribution per unit of revenue. A revenue of 50000 with a
// contribution of 10000 gives a ratio of 0.2, so fixed costs of 4000 give 20000. The result is 0
// when revenue or contribution is not positive, and TotalContributionTable reads 0 as no
// break-even line.
double BreakEvenRevenue(const CostUnitProgramme& p, const ContributionData& c)
{
    const double revenue = p.Totals.Revenue;
    if (revenue > 0 && c.TotalContribution / revenue > 0)
        return c.FixedCosts / (c.TotalContribution / revenue);
    return 0;
}

// Asks for the fixed-cost share in a dialog and clears a pending deletion when the share ends up
// different from before. A share of 0 always differs, because it was counted as 100.
void AskFixedCostShare(CostUnitProgramme& p, ContributionData& c)
{
    // A share of 0 counts as 100 here, so re-entering 0 is a change.
    const double previous = c.FixedCostShare == 0 ? 100 : c.FixedCostShare;
    // With a deletion pending, the user is warned first that changing the share drops the fixed
    // costs kept from the deleted products.
    if (p.ProductDeleted) {
        QString note = QStringLiteral("Wenn der bisherige Fixkostenanteil von ") +
                       DeckungShare("%3.0f", previous) +
                       QStringLiteral(" % geändert wird, werden die Fix-\n kosten des aus dem "
                                      "Sortiment gestrichenen Artikels nicht mehr "
                                      "berücksichtigt ! ");
        // The products that went, so that the user sees which were meant.
        if (const QString deleted = DeletedProductsLine(p); !deleted.isEmpty())
            note += QStringLiteral("\n ") + deleted;
        ui::ShowMessage(note);
    }
    // The box reads the share as the entry fields read figures; what they
    // would not take is refused once and asked again as typed. Cancel keeps
    // the share; the preset shows it with the digits it holds.
    QString text = rtl::EntryFigureText(c.FixedCostShare, 0);
    const auto refusal = [](const QString& typed) {
        double share = 0;
        // The typed text is trimmed, must convert, and must lie in 0..100 inclusive. A non-empty
        // return refuses it, and an empty one accepts it.
        if (!rtl::TryStrToFloat(rtl::Trim(typed), share) || share < 0 || share > 100)
            return QStringLiteral("Prozentsatz falsch gewählt!");
        return QString();
    };
    if (ui::InputFigure(QStringLiteral("Fixe Kosten: (% der Gemeinkosten)"),
                        QStringLiteral("Prozentsatz "), text, refusal))
        c.FixedCostShare = rtl::StrToFloat(rtl::Trim(text));
    // Clearing ProductDeleted makes the next ComputeContributionMargins take the current fixed
    // total and remember it again.
    if (previous != c.FixedCostShare)
        p.ProductDeleted = false;
}

// Only the slots and both shares are reset; the totals, KeptFixedCosts and FixedCostsKept keep
// their values until the next ComputeContributionMargins.
void ClearContributionData(ContributionData& c)
{
    c.Slots = {};
    c.FixedCostShare = 0;
    c.VariableShare = 0;
}

UnitCostResult UnitContributionTable(const CostUnitProgramme& p, const ContributionData& c)
{
    UnitCostResult result;
    KostenGridTable& t = result.table;
    t.title = DeckungGridTitle;
    t.colCount = DeckungProducts(p) + 1;
    // Per-type figures need quantities to yield unit figures. When every slot's quantity is 0,
    // only the message is returned, with no rows.
    if (p.ContributionMode && !p.PerUnitMode) {
        bool noQuantity = true;
        for (int k = 1; k <= CostUnitMaxProducts; ++k)
            noQuantity = noQuantity && p.Slot(k).Quantity == 0;
        if (noQuantity) {
            result.message =
                QStringLiteral("Für die Berechnung der Stückgrößen fehlen die Produktionsmengen !\n"
                               "Bitte Produktionsmengen eingeben");
            return result;
        }
    }
    t.fixedRows = 1;
    t.fixedCols = 0;
    t.defaultColWidth = 100;
    t.colWidths = {200};
    t.title = QStringLiteral("DECKUNGSBEITRAGSRECHNUNG (STÜCKGRÖSSEN)");
    t.rows.append(DeckungRecordHead());
    t.rows.append(DeckungNameHead(p));
    // A typed price or cost as typed, the figures worked out rounded once.
    const auto valueRow = [&](const QString& label, auto value, bool typed) {
        QStringList row{label};
        for (int k = 1; k <= CostUnitMaxProducts; ++k)
            row.append(rtl::FigureText(value(k), typed, 2, 'm', 16));
        t.rows.append(row);
    };
    // The pointer to member reads the same field from each slot and lets ProgrammeFigureTyped
    // decide whether that field was typed in the current mode.
    const auto slotRow = [&](const QString& label, double ProductSlot::*field) {
        valueRow(
            label, [&p, field](int k) { return p.Slot(k).*field; }, ProgrammeFigureTyped(p, field));
    };
    slotRow(QStringLiteral(" STÜCKPREIS"), &ProductSlot::UnitPrice);
    t.rows.append(
        DeckungBlankRow(QStringLiteral(" - VARIABLE KOSTEN je Stück "), CostUnitMaxProducts));
    slotRow(QStringLiteral("     FM  "), &ProductSlot::FmUnit);
    slotRow(QStringLiteral("     FL"), &ProductSlot::FlUnit);
    slotRow(QStringLiteral("     SEK/Ft "), &ProductSlot::SekFtUnit);
    slotRow(QStringLiteral("     SEK/Vt"), &ProductSlot::SekVtUnit);
    // The variable overheads and the contribution per unit are always worked out, so they are
    // never shown as typed.
    valueRow(
        QStringLiteral("     var. Gemeinkosten"),
        [&c](int k) { return c.Slots[k - 1].VarOverheadUnit; }, false);
    valueRow(
        QStringLiteral("= DECKUNGSBEITRAG je Stück "),
        [&c](int k) { return c.Slots[k - 1].ContributionUnit; }, false);
    return result;
}

// Builds the period-total contribution table, plus a note when kept fixed costs make the result
// differ from the full-cost result, a drawn result sheet, and twelve print lines.
TotalContributionResult TotalContributionTable(const CostUnitProgramme& p,
                                               const ContributionData& c)
{
    TotalContributionResult result;
    if (c.FixedCostsKept) {
        QStringList lines{QStringLiteral("  Sie haben eine Sortimentsbereinigung "
                                         "vorgenommen. Dadurch sind die variablen "),
                          QStringLiteral("  Kosten gesunken. Die ursprünglichen "
                                         "Fixkosten bleiben aber bestehen.         "),
                          QStringLiteral("  Da dieser Umstand lediglich bei der "
                                         "Deckungsbeitragsrechnung, nicht aber bei "),
                          QStringLiteral("  der Vollkostenrechnung  berücksichtigt "
                                         "wird, weichen die Ergebnisse (Gewinn/ "),
                          QStringLiteral("  Verlust) der beiden Berechnungsarten "
                                         "voneinander ab. Sofern das aus dem Sor- "),
                          QStringLiteral("  timent eliminierte Produkt einen positiven "
                                         "Deckungsbeitrag aufgewiesen hat,  "),
                          QStringLiteral("  führt die Vollkostenrechnung u.U. zu einer "
                                         "falschen Sortimentsentscheidung.  ")};
        // The products that went, so that the user sees which were meant.
        if (const QString deleted = DeletedProductsLine(p); !deleted.isEmpty())
            lines.append(QStringLiteral("  ") + deleted);
        result.message = lines.join(u'\n');
    }

    KostenGridTable& t = result.table;
    const int n = DeckungProducts(p);
    t.title = QStringLiteral("DECKUNGSBEITRAGSRECHNUNG (GESAMTGRÖSSEN)");
    t.fixedRows = 2;
    t.fixedCols = 0;
    t.defaultColWidth = 110;
    t.colWidths = {200, 110, 110, 110, 110, 110, 125};
    QStringList head = DeckungRecordHead();
    head.append(p.PricesGiven ? QStringLiteral("Umsatz / ") : QStringLiteral(" "));
    t.rows.append(head);
    QStringList names = DeckungNameHead(p);
    names.append(QStringLiteral(" Kostensumme"));
    t.rows.append(names);

    // Every figure exact, rounded once where it stands; cents in the table
    // and its result lines where one of them carries cents.
    enum {
        Revenue,
        Fm,
        Fl,
        SekFt,
        SekVt,
        VarOverheads,
        BeforeStock,
        Increase,
        Decrease,
        Margin,
        RowCount
    };
    // Index 0 holds the programme totals and 1..n the products; products beyond n stay zero.
    std::array<std::array<double, RowCount>, CostUnitMaxProducts + 1> value{};
    for (int k = 1; k <= n; ++k) {
        const ProductSlot& s = p.Slot(k);
        const ContributionSlot& d = c.Slots[k - 1];
        value[k] = {s.Revenue,
                    s.FmType,
                    s.FlType,
                    s.SekFtType,
                    s.SekVtType,
                    d.VarOverheads,
                    d.ContributionBeforeStock,
                    s.StockIncrease,
                    s.StockDecrease,
                    d.Contribution};
    }
    const ProgrammeTotals& tot = p.Totals;
    // The totals mix programme figures (revenue, direct costs, stock changes) with the
    // contribution totals from ContributionData.
    value[0] = {tot.Revenue,
                tot.FM,
                tot.FL,
                tot.SekFt,
                tot.SekVt,
                c.TotalVarOverheads,
                c.TotalContributionBeforeStock,
                tot.StockIncrease,
                tot.StockDecrease,
                c.TotalContribution};
    const double breakEven = BreakEvenRevenue(p, c);
    // Every figure, the fixed costs and the result feed one decimals count, so the table and the
    // result lines all show the same number of places.
    rtl::AmountDecimals decimals;
    for (int k = 0; k <= n; ++k)
        for (double v : value[k])
            decimals << v;
    decimals << c.FixedCosts << c.OperatingResult;
    const int places = decimals.Decimals();
    const QString sum = rtl::AmountPattern(20, places, 'n');
    // The rows of the figures typed per product type repeat them as typed.
    const std::array<double ProductSlot::*, RowCount> figures{
        &ProductSlot::Revenue, &ProductSlot::FmType, &ProductSlot::FlType, &ProductSlot::SekFtType,
        &ProductSlot::SekVtType};
    const auto valueRow = [&](const QString& label, int i) {
        QStringList row{label};
        const bool typed = figures[i] && ProgrammeFigureTyped(p, figures[i]);
        for (int k = 1; k <= CostUnitMaxProducts; ++k)
            row.append(rtl::FigureText(k <= n ? value[k][i] : 0.0, typed, places, 'm', 16));
        row.append(DeckungFmt(sum, value[0][i]));
        t.rows.append(row);
    };
    valueRow(QStringLiteral(" UMSATZERLÖSE"), Revenue);
    t.rows.append(DeckungBlankRow(QStringLiteral("- VARIABLE KOSTEN "), CostUnitMaxProducts + 1));
    valueRow(QStringLiteral("     FM"), Fm);
    valueRow(QStringLiteral("     FL"), Fl);
    valueRow(QStringLiteral("     SEK/Ft"), SekFt);
    valueRow(QStringLiteral("     SEK/Vt"), SekVt);
    valueRow(QStringLiteral("   var. Gemeinkosten ") + DeckungShare("%3.0f", c.VariableShare) +
                 QStringLiteral(" %"),
             VarOverheads);
    valueRow(QStringLiteral(" "), BeforeStock);
    valueRow(QStringLiteral("+ Mehrbestand "), Increase);
    valueRow(QStringLiteral("- Minderbestand "), Decrease);
    valueRow(QStringLiteral("= DECKUNGSBEITRAG "), Margin);
    // The total column follows the last product.
    for (QStringList& row : t.rows)
        row[n + 1] = row[CostUnitMaxProducts + 1];
    t.colCount = n + 2;

    const double shownMargin = c.TotalContribution;
    const double shownFixed = c.FixedCosts;
    const double shownResult = c.OperatingResult;
    // With a break-even line the fixed-cost and result amounts use width 10; the contribution
    // always uses width 20.
    const bool withBreakEven = breakEven > 0;
    const QString resultPattern = rtl::AmountPattern(withBreakEven ? 10 : 20, places, 'm');
    const QString wide = rtl::AmountPattern(20, places, 'm');
    const QString narrow = rtl::AmountPattern(10, places, 'm');
    BabSheet& b = result.resultSheet;
    // Labels start at x 0, and amounts are right-aligned in a box 5 wide starting at x 5. Rows run
    // from y 4 down to 1, and the break-even text starts at x -9.
    b.xMin = -10;
    b.xMax = 10;
    b.yMin = 0;
    b.yMax = 5;
    using K = BabSheetItem::Kind;
    if (withBreakEven)
        b.items.append(
            {K::Text,
             QStringLiteral("Umsatz bei der Gewinnschwelle: ") + DeckungFmt(wide, breakEven), -9,
             4});
    b.items.append({K::Text, QStringLiteral("Deckungsbeitrag:"), 0, 4});
    b.items.append({K::RightIn, DeckungFmt(wide, shownMargin), 5, 4, 5});
    b.items.append({K::Text, QStringLiteral("- FIXE KOSTEN "), 0, 3});
    b.items.append({K::RightIn, DeckungFmt(resultPattern, shownFixed), 5, 3, 5});
    b.items.append({K::Text,
                    QStringLiteral("( = ") + DeckungShare("%5.2f", c.FixedCostShare) +
                        QStringLiteral(" % der Gemeinkosten)"),
                    0, 2});
    BabSheetItem resultLabel{K::Text, QStringLiteral("= BETRIEBSERGEBNIS"), 0, 1};
    resultLabel.bold = true;
    b.items.append(resultLabel);
    BabSheetItem resultValue{K::RightIn, DeckungFmt(resultPattern, shownResult), 5, 1, 5};
    resultValue.bold = true;
    b.items.append(resultValue);

    const QString blank = QStringLiteral(" ");
    const QString share = DeckungShare("%3.0f", c.FixedCostShare) + QStringLiteral(" %");
    // Both lists have twelve lines of labels, amounts and spacing blanks. The fixed-cost and
    // result amounts always use width 10 here. Only the break-even variant wraps the share in "( =
    // … der Gemeinkosten)".
    if (withBreakEven)
        result.printList = {QStringLiteral("Umsatz bei der Gewinnschwelle: ") +
                                DeckungFmt(wide, breakEven),
                            QStringLiteral("Deckungsbeitrag:"),
                            DeckungFmt(wide, shownMargin),
                            blank,
                            QStringLiteral("- FIXE KOSTEN "),
                            DeckungFmt(narrow, shownFixed),
                            blank,
                            QStringLiteral("( = ") + share + QStringLiteral(" der Gemeinkosten) "),
                            blank,
                            blank,
                            QStringLiteral("= BETRIEBSERGEBNIS"),
                            DeckungFmt(narrow, shownResult)};
    else
        result.printList = {QStringLiteral("Deckungsbeitrag:"),
                            DeckungFmt(wide, shownMargin),
                            blank,
                            QStringLiteral("- FIXE KOSTEN "),
                            DeckungFmt(narrow, shownFixed),
                            blank,
                            share,
                            blank,
                            blank,
                            QStringLiteral("= BETRIEBSERGEBNIS"),
                            DeckungFmt(narrow, shownResult),
                            blank};
    return result;
}
