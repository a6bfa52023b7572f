// Total-cost comparison of the discount models: alternatives, optimum,
// grid and print lists; model 12's comparison of its three optima.
#include "procurement/U_OptBestComparison.h"

#include "procurement/U_OptBestSheetWriter.h"

#include <array>
#include <optional>
#include <tuple>

namespace optsheet {
namespace {

// The set of alternatives a model shows, with the level quantities that
// the display filter compares it with.
struct ComparisonSet {
    const AltArray& qty;
    const AltArray& total;
    const AltArray& servicePct;
    const AltArray& ordering;
    const AltArray& holding;
    const AltArray& shortage;
    const LevelArray& levelQty;
};

ComparisonSet ComparisonSetOf(const OptBestState& s)
{
    // Models 8 and 11 use the capacity alternatives, 9 and 12 those with outside store, and every
    // other model the plain ones; models 8 and 11 share LevelOptQty with the plain set.
    switch (s.OptModel) {
    case 8:
    case 11:
        return {s.CapAltQty,         s.CapAltTotal,        s.CapAltServicePct, s.CapAltOrderingCost,
                s.CapAltHoldingCost, s.CapAltShortageCost, s.LevelOptQty};
    case 9:
    case 12:
        return {s.OutAltQty,         s.OutAltTotal,        s.OutAltServicePct, s.OutAltOrderingCost,
                s.OutAltHoldingCost, s.OutAltShortageCost, s.LevelOutQty};
    default:
        return {s.AltQty,         s.AltTotal,        s.AltServicePct, s.AltOrderingCost,
                s.AltHoldingCost, s.AltShortageCost, s.LevelOptQty};
    }
}

// The quantities as shown: an optimum of a level that already reaches the
// next level's minimum is not offered at the lower price (shown as 0).
AltArray ComparisonShownQty(const OptBestState& s, const ComparisonSet& set)
{
    // Works on a copy; the set's quantities stay untouched.
    AltArray q = set.qty;
    const LevelArray& level = set.levelQty;
    // Entries 1 to 6 are checked, index 0 not; with DiscountQty1 200 and a level 0 optimum of 250,
    // an entry of 250 is shown as 0 because that quantity already reaches the first discount.
    for (int i = 1; i <= 6; ++i)
        if ((q[i] == level[0] && level[0] > s.DiscountQty1) ||
            (q[i] == level[1] && level[1] > s.DiscountQty2))
            q[i] = 0;
    return q;
}

// The last entry listed: entries follow while their total is not 0, five
// at the most.
int ComparisonLastEntry(const ComparisonSet& set)
{
    // Entry 1 is listed even with a total of 0; with totals at 2 and 3 nonzero and 4 at 0, the
    // last entry is 3.
    int last = 1;
    while (last + 1 < 6 && set.total[last + 1] != 0)
        ++last;
    return last;
}

// The optimum lines below the list, per model.
struct ComparisonOptimum {
    double top = 2;  // y of the title; quantity, total and remark follow below
    QString title;
    QString qty;
    QString totalLabel;
    QString total;
    QString remark;  // empty: none
    // Column position and width the optimum lines are written in.
    Box box;
};

ComparisonOptimum ComparisonOptimumOf(const OptBestState& s)
{
    const double C = s.OptCapacity;
    const QString minQty = Utf8("Optimale Lösung unter Berücksichtigung von Mindestabnahmemengen");
    const QString oneBlank = Utf8("MINIMUM DER GESAMTKOSTEN : ");
    const QString twoBlanks = Utf8("MINIMUM DER GESAMTKOSTEN  : ");
    const QString outside =
        Utf8("Für diese Optimallösung muß ein Fremdlager in Anspruch genommen werden.");
    // Models 7 and 8 use the narrow box with 12-wide figures, models 9 to 12 the wide one with
    // 20-wide figures.
    const Box narrow{2, 11}, wide{5, 10};
    auto narrowLines = [&](double qty, double total) {
        return std::pair{Value("%12.2n", qty), Value("%12.2m", total)};
    };
    auto wideLines = [&](double qty, double total) {
        return std::pair{Value("%20.2n", qty), Value("%20.2m", total)};
    };
    ComparisonOptimum o;
    switch (s.OptModel) {
    case 7:
        std::tie(o.qty, o.total) = narrowLines(s.OptQty, s.OptTotal);
        o.title = minQty;
        o.totalLabel = twoBlanks;
        o.box = narrow;
        break;
    case 8: {
        // The capacity binds when it lies below the optimum without capacity; only then does the
        // title name the capacity and the remark appear.
        const bool binding = C < s.OptQty;
        std::tie(o.qty, o.total) = narrowLines(s.CapOptQty, s.CapOptTotal);
        o.title = binding ? Utf8("Optimale Lösung unter Berücksichtigung von Mindestabnahme "
                                 "und Lagerkapazität")
                          : minQty;
        o.totalLabel = oneBlank;
        if (binding)
            o.remark =
                Utf8("Die beschränkte Lagerkapazität verhindert eine kostengünstigere Lösung.");
        o.box = narrow;
        break;
    }
    case 9:
        std::tie(o.qty, o.total) = wideLines(s.OutOptQty, s.OutOptTotal);
        o.title = Utf8("Optimale Lösung unter Berücksichtigung von Mindestabnahme und "
                       "Fremdlagerkosten ");
        o.totalLabel = twoBlanks;
        // The remark on outside storage appears when the capacity lies below the chosen quantity.
        if (C < s.OutOptQty)
            o.remark = outside;
        o.box = wide;
        break;
    case 10:
        std::tie(o.qty, o.total) = wideLines(s.OptQty, s.OptTotal);
        o.title = minQty;
        o.totalLabel = oneBlank;
        o.box = wide;
        break;
    case 11: {
        // Model 11 compares the capacity with the maximum stock rather than the order quantity,
        // since shortages leave stock below the order.
        const bool binding = C < s.OptMaxStock;
        std::tie(o.qty, o.total) = wideLines(s.CapOptQty, s.CapOptTotal);
        o.top = 3;
        o.title = binding ? Utf8("Optimale Lösung unter Berücksichtigung von Mindestabnahme "
                                 "und Lagerkapazität ")
                          : minQty + QStringLiteral("       ");
        o.totalLabel = oneBlank;
        if (binding)
            o.remark =
                Utf8("Die beschränkte Lagerkapazität verhindert eine kostengünstigere Lösung.   ");
        o.box = wide;
        break;
    }
    default:  // 12
        std::tie(o.qty, o.total) = wideLines(s.OutOptQty, s.OutOptTotal);
        o.top = 3;
        o.title = Utf8("Optimale Lösung unter Berücksichtigung von Mindestabnahme und "
                       "Fremdlagerkosten");
        o.totalLabel = oneBlank;
        // Model 12 likewise compares with the maximum stock of the outside-store optimum.
        if (C < s.OutOptMaxStock)
            o.remark = outside;
        o.box = wide;
        break;
    }
    return o;
}

void ComparisonWriteOptimum(OptSheet& sheet, const ComparisonOptimum& o)
{
    // The title stands at top and the quantity, total and remark one, two and three rows below;
    // with top 3 that is rows 3, 2, 1 and 0.
    Writer w{sheet, o.box.x, o.box.w};
    w.text(o.title, -15, o.top);
    w.line(Utf8("OPTIMALE BESTELLMENGE (Stück) : "), o.top - 1, o.qty);
    w.line(o.totalLabel, o.top - 2, o.total);
    if (!o.remark.isEmpty())
        w.text(o.remark, -15, o.top - 3);
}

// Title rows of the grid, per column.
using ComparisonHeads = QList<std::pair<const char*, const char*>>;

// Seven columns for models 7 to 9 and nine for the shortage models, where model 10 differs from 11
// and 12 only in the ordering column's first title row; the static lists are built on first use.
const ComparisonHeads& ComparisonGridHeads(int model)
{
    static const ComparisonHeads withoutShortage{
        {"NR", " "},
        {" BESTELL- ", "  MENGE   "},
        {" STÜCK- ", " PREIS  "},
        {"FIXE BEST.", "  KOSTEN  "},
        {"  LAGER-  ", "  KOSTEN  "},
        {" EINKAUFSPREIS  ", "   DER WARE     "},
        {" GESAMTKOSTEN    ", " "},
    };
    auto withShortage = [](const char* ordering) {
        return ComparisonHeads{
            {"NR", " "},
            {" BESTELL- ", "  MENGE   "},
            {"SERVICE-  ", "GRAD (%)"},
            {" STÜCK- ", " PREIS  "},
            {ordering, "  KOSTEN  "},
            {"  LAGER-  ", "  KOSTEN  "},
            {" VERZUGS- ", "  KOSTEN  "},
            {" GESAMT  ", "  KOSTEN  "},
            {" EINKAUFSPREIS  ", "   DER WARE     "},
        };
    };
    static const ComparisonHeads model10 = withShortage("BESTELL-");
    static const ComparisonHeads models11And12 = withShortage("FIXE BEST-");
    return model <= 9 ? withoutShortage : model == 10 ? model10 : models11And12;
}

OptCostTable ComparisonGridFrame(int model)
{
    const ComparisonHeads& heads = ComparisonGridHeads(model);
    OptCostTable t;
    t.colCount = int(heads.size());
    // Two title rows and room for six entries.
    t.rowCount = 8;
    t.defaultColWidth = 150;
    // Number, quantity and price columns are narrower; the shortage models also narrow column 3,
    // which holds their price after the service column.
    t.colWidths = {{0, 40}, {1, 100}, {2, 100}};
    if (model >= 10)
        t.colWidths[3] = 100;
    // Every cell starts empty, so rows left unwritten show blank.
    for (int r = 0; r < t.rowCount; ++r)
        t.cells.append(QStringList(t.colCount, QString()));
    for (int c = 0; c < t.colCount; ++c) {
        t.cells[0][c] = Utf8(heads[c].first);
        t.cells[1][c] = Utf8(heads[c].second);
    }
    return t;
}

// What no entry of the set may pass: quantity, price and, for the
// shortage models, the set's cost parts.
bool ComparisonSetTooLarge(const OptBestState& s, const ComparisonSet& set)
{
    // Model 12 checks six entries, the others five; AltPrice is shared by all sets.
    const int entries = s.OptModel == 12 ? 6 : 5;
    for (int i = 1; i <= entries; ++i) {
        if (set.qty[i] > 999999999.99 || s.AltPrice[i] > 99999.99)
            return true;
        // Only the shortage models show the set's cost parts, so only they check them.
        if (s.OptModel >= 10 && (set.ordering[i] > 999999999.99 || set.holding[i] > 999999999.99 ||
                                 set.shortage[i] > 999999999.99))
            return true;
    }
    return false;
}

QString ComparisonCount(int count)
{
    return rtl::Format(QStringLiteral("%2d"), {count});
}

// The cells of one grid row for entry i, or none when a value does not fit.
std::optional<QStringList> ComparisonGridRow(const OptBestState& s, const ComparisonSet& set, int i,
                                             int count, double qty)
{
    const double M = s.OptDemand;
    const double price = s.AltPrice[i];
    const double purchase = M * price;
    const double total = set.total[i];
    if (s.OptModel <= 10) {
        const double ordering = M / qty * s.OptFixCost;
        const double holding = total - purchase - ordering;
        // Model 10 runs this check too, though its row shows the set's own cost parts.
        if (ordering > 9999999999.99 || holding > 9999999999.99)
            return std::nullopt;
        if (s.OptModel <= 9)
            return QStringList{
                ComparisonCount(count),   Value("%10.0n", qty),
                Value("%10.2m", price),   Value("%13.2m", ordering),
                Value("%16.2m", holding), total >= 1e16 ? QString() : Value("%16.2m", purchase),
                Value("%17.2m", total)};
    }
    // Models 10 to 12 also check the purchase.
    if (purchase > 99999999999999999.99)
        return std::nullopt;
    // The total column of the shortage models adds ordering, holding and shortage without the
    // purchase.
    const double parts = set.ordering[i] + set.holding[i] + set.shortage[i];
    // Costs keep their cents in every model: the same figures stand with
    // cents in the cost tables and on the sheets.
    if (s.OptModel == 10)
        return QStringList{ComparisonCount(count),
                           Value("%10.0n", qty),
                           Value("%10.2n", set.servicePct[i]),
                           Value("%10.2m", price),
                           Value("%16.2m", set.ordering[i]),
                           Value("%16.2m", set.holding[i]),
                           Value("%17.2m", set.shortage[i]),
                           Value("%17.2m", parts),
                           Value("%17.2m", purchase)};
    // Models 11 and 12 write ordering and holding 17 wide instead of 16.
    return QStringList{ComparisonCount(count),
                       Value("%10.0n", qty),
                       Value("%10.2n", set.servicePct[i]),
                       Value("%10.2m", price),
                       Value("%17.2m", set.ordering[i]),
                       Value("%17.2m", set.holding[i]),
                       Value("%17.2m", set.shortage[i]),
                       Value("%17.2m", parts),
                       Value("%17.2m", purchase)};
}

}  // namespace
}  // namespace optsheet

bool OptComparesThreeOptima(const OptBestState& s)
{
    // Only model 12 with a capacity below the maximum stock compares three optima side by side.
    return s.OptModel == 12 && s.OptCapacity < s.OptMaxStock;
}

OptComparison DrawTotalCostComparison(const OptBestState& s, const QString& gridTitle)
{
    using namespace optsheet;
    OptComparison r;
    // Models outside 7 to 12 get an empty comparison.
    if (s.OptModel < 7 || s.OptModel > 12)
        return r;
    const ComparisonSet set = ComparisonSetOf(s);
    const AltArray shown = ComparisonShownQty(s, set);
    const int last = ComparisonLastEntry(set);

    Range(r.comparison, 15, -1, 10);
    Writer w{r.comparison};
    QStringList& list = r.printList1;
    const QString title = Utf8("VERGLEICH DER GESAMTKOSTEN");
    const QString subtitle = Utf8("FÜR ALTERNATIVE STÜCKPREISE UND BESTELLMENGEN");
    w.text(title, -15, 10);
    w.text(subtitle, -15, 9);
    // Only models 7 to 9 start the print list with the grid title.
    if (s.OptModel <= 9)
        list << gridTitle << QStringLiteral("@");
    list << title << QStringLiteral("@") << subtitle << QStringLiteral("@");

    int count = 0;
    // Hidden entries are skipped in the numbering but keep their row at 8 - i, so with entry 2
    // hidden, "1." stands at 7 and "2." at 5.
    for (int i = 1; i <= last; ++i) {
        if (shown[i] == 0)
            continue;
        const QString line =
            ComparisonCount(++count) + QStringLiteral(". Alternative: ") + s.AltLabel[i];
        w.text(line, -15, 8 - i);
        list << line << QStringLiteral("@");
    }

    const ComparisonOptimum optimum = ComparisonOptimumOf(s);
    // Models 9 to 12 write the optimum lines before the grid and add them to the print list;
    // models 7 and 8 write them after the grid and keep them out of the list.
    if (s.OptModel >= 9) {
        ComparisonWriteOptimum(r.comparison, optimum);
        // Model 12 separates with a blank, the others with "@".
        const QString alone = s.OptModel == 12 ? QStringLiteral(" ") : QStringLiteral("@");
        list << optimum.title << alone;
        list << Utf8("OPTIMALE BESTELLMENGE (Stück) : ") << optimum.qty;
        list << optimum.totalLabel << optimum.total;
        if (!optimum.remark.isEmpty())
            list << optimum.remark << alone;
    }

    r.writesGrid = true;
    r.grid = ComparisonGridFrame(s.OptModel);
    // When any value is too large, the grid keeps only its empty frame and the message, and models
    // 7 and 8 get no optimum lines.
    if (ComparisonSetTooLarge(s, set)) {
        r.grid.message = kOptResultsTooLarge;
        return r;
    }
    count = 0;
    int lastRow = 2;
    for (int i = 1; i <= last; ++i) {
        if (shown[i] == 0)
            continue;
        // The running number counts only rows written so far; count rises after the row proves to
        // fit.
        const std::optional<QStringList> row = ComparisonGridRow(s, set, i, count + 1, shown[i]);
        if (!row) {
            r.grid.message = kOptResultsTooLarge;
            return r;
        }
        ++count;
        // Entry i goes to row i + 1, so entry 1 sits under the two title rows and a hidden entry
        // leaves its row empty.
        r.grid.cells[i + 1] = *row;
        lastRow = i + 1;
    }
    // Every written row stays in view; one empty row at the least keeps
    // both title rows fixed.
    r.grid.rowCount = lastRow + 1;
    // With last row 4, five rows remain: both titles and entries 1 to 3.
    r.grid.cells = r.grid.cells.mid(0, r.grid.rowCount);

    if (s.OptModel <= 8)
        ComparisonWriteOptimum(r.comparison, optimum);
    return r;
}

OptComparison DrawModel12Comparison(const OptBestState& s, const QString& currencySign)
{
    using namespace optsheet;
    OptComparison r;
    const QString blank = QStringLiteral(" ");

    Range(r.base, 15, -2, 10);
    Writer w{r.base, 5, 10};
    // The input figures of model 12 go to the base sheet and the first print list.
    Model12InputLines(w, s, r.printList1, {blank, blank});

    Range(r.comparison, 15, -2, 10);
    Writer o{r.comparison};
    QStringList& l2 = r.printList2;
    // The cost comparison goes to the second print list, which mirrors what is written on the
    // comparison sheet.
    r.writesList2 = true;
    const QString title = Utf8("K O S T E N V E R G L E I C H");
    o.text(title, -15, 10);
    l2 << title << QStringLiteral("@") << blank << blank;
    // Three columns, without capacity limit, with capacity limit and with outside store, six wide
    // each; the centre head spans the last two.
    const Box without{-3, 6}, with{3, 6}, outside{9, 6};
    o.head(Utf8("ohne Kapazitäts-"), without, 9);
    o.head(Utf8("mit Kapazitätsbeschränkung"), Box{3, 12}, 9);
    o.head(Utf8("beschränkung"), without, 8);
    o.head(Utf8("ohne Fremdlager"), with, 8);
    o.head(Utf8("mit Fremdlager"), outside, 8);
    l2 << blank << Utf8("ohne Kapazitäts-") << Utf8("mit Kapazitätsbeschränkung") << blank;
    l2 << blank << Utf8("beschränkung") << Utf8("ohne Fremdlager") << Utf8("mit Fremdlager");

    // Empty cells are written to the print list as a blank so each row keeps four entries.
    auto row = [&](const QString& label, double y, const QStringList& values) {
        o.columns(label, y, values, {without, with, outside});
        l2 << label;
        for (const QString& v : values)
            l2 << (v.isEmpty() ? blank : v);
    };
    auto money = [](const char* pattern, double a, double b, double c) {
        return QStringList{Value(pattern, a), Value(pattern, b), Value(pattern, c)};
    };
    const int e = 1;  // the optimum of each set
    row(Utf8("BESTELLFIXE KOSTEN :"), 7,
        money("%12.2m", s.AltOrderingCost[e], s.CapAltOrderingCost[e], s.OutAltOrderingCost[e]));
    row(Utf8("KOSTEN EIGENLAGER :"), 6,
        money("%12.2m", s.AltHoldingCost[e], s.CapAltHoldingCost[e], s.OutAltOwnHolding[e]));
    // Only the outside-store optimum has outside holding costs; the other columns stay empty.
    row(Utf8("KOSTEN FREMDLAGER :"), 5,
        {QString(), QString(), Value("%12.2m", s.OutAltOutsideHolding[e])});
    row(Utf8("VERZUGSKOSTEN :"), 4,
        money("%12.2m", s.AltShortageCost[e], s.CapAltShortageCost[e], s.OutAltShortageCost[e]));
    // The purchase row appears only below kPurchaseBound; the format, chosen by OptPurchase alone,
    // drops the cents for all three columns once it reaches 999999999.9.
    if (s.OptPurchaseCost < kPurchaseBound)
        row(Utf8("EINKAUFSPREIS DER WARE :"), 3,
            money(s.OptPurchase < 999999999.9 ? "%12.2m" : "%14.0m", s.OptPurchase,
                  s.CapOptPurchase, s.OutOptPurchase));
    // The total row is left out from 999999999999.4 on and drops its cents from 999999999.4, both
    // judged by OptTotal alone.
    if (s.OptTotal < 999999999999.4)
        row(QStringLiteral("GESAMTKOSTEN  (") + currencySign + QStringLiteral(")              :"),
            2,
            money(s.OptTotal < 999999999.4 ? "%12.2m" : "%14.0m", s.OptTotal, s.CapOptTotal,
                  s.OutOptTotal));
    return r;
}

OptComparison WriteTotalCostComparison(const OptBestState& s, const QString& gridTitle,
                                       const QString& currencySign)
{
    return OptComparesThreeOptima(s) ? DrawModel12Comparison(s, currencySign)
                                     : DrawTotalCostComparison(s, gridTitle);
}
