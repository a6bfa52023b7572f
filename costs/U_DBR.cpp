/*
 * Works out contribution margins, product rankings and capacity-limited production programmes for
 * a small set of products, and builds the grid tables and notes that show them. One DbrState
 * carries everything: the entry grid and the bottleneck entry fill its products, capacity and
 * units. ComputeContributions, ComputeRankings and then the two programme functions derive totals,
 * ranks and plans from it, in that order, and the table builders only read what those steps left.
 * A fixed-size record file stores the typed inputs, and opening one is checked in full, including
 * a trial run of every report, before the state changes.
 */
#include "costs/U_DBR.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "rtl/RankSort.h"
#include "rtl/RecordFile.h"
#include "rtl/TypedFigure.h"

#include <limits>
#include <span>
#include <vector>

namespace {

QString DbrFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

QString DbrFmtInt(const char* pattern, int value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

QString DbrText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A result as the typed figures give it, taken to its decimal figure.
double DbrExact(double v)
{
    return rtl::AsShown(v, 9);
}

// What a margin leaves after the fixed costs, as the typed figures give it.
double DbrProfit(const DbrState& s, double margin)
{
    return DbrExact(margin - s.FixedCost);
}

// A loss is a loss by its cents, not by binary noise below them.
bool DbrIsLoss(double result)
{
    return rtl::AsShown(result, 2) < 0;
}

// A typed price or cost as typed, in the list and in every table that
// repeats it.
QString DbrListNumber(double v)
{
    return rtl::TypedFigureText(v, 2, 'n', 14);
}

QString DbrTypedMoney(double v)
{
    return rtl::TypedFigureText(v, 2, 'm', 14);
}

// A figure in an entry cell or field with the decimals given, or with the
// digits it holds where they would round it: reading the entry back must
// not change what was typed or opened.
QString DbrEntryFigure(int width, int decimals, double v)
{
    // The figure is padded on the left to the width, so columns line up when the text is shorter.
    return rtl::EntryFigureText(v, decimals).rightJustified(width);
}

// Whole prices from 100000 up are shown without decimals.
QString DbrEntryNumber(double v)
{
    // For example 100000 shows with 0 decimals and 99999.5 with 2; the threshold looks at the held
    // value, not at the text.
    return DbrEntryFigure(14, v >= 100000 ? 0 : 2, v);
}

// Rank items of products 1..n in record order with the given sort key.
std::vector<TRankItem> DbrRankItems(const DbrState& s, bool relative)
{
    std::vector<TRankItem> items;
    // Record numbers are 1-based and go into RecordNo, so the ranking tables can name the entry
    // row each rank came from.
    for (int i = 1; i <= s.Count; ++i) {
        const DbrProduct& p = s.Products[i - 1];
        TRankItem it;
        it.Name = p.Name.left(20);
        it.Quantity = p.Quantity;
        it.BottleneckUnits = p.BottleneckUnits;
        it.Price = p.Price;
        it.VarCost = p.VarCost;
        it.UnitMargin = p.UnitMargin;
        it.RelMargin = p.RelMargin;
        // The same item list serves both rankings; only the key differs, so the relative ranking
        // needs RelMargin to be set first.
        it.SortKey = relative ? p.RelMargin : p.UnitMargin;
        it.RecordNo = i;
        items.push_back(it);
    }
    return items;
}

void DbrSort(std::vector<TRankItem>& items)
{
    // The sort order comes from rtl::SortRankItems on SortKey alone; the other fields travel along
    // with each item.
    rtl::SortRankItems(std::span<TRankItem>(items), [](const TRankItem& it) { return it.SortKey; });
}

QList<DbrRank> DbrRanksOf(const std::vector<TRankItem>& items)
{
    QList<DbrRank> ranks;
    for (const TRankItem& it : items)
        ranks.append({it.RecordNo, it.Name, it.Price, it.Quantity, it.VarCost, it.UnitMargin,
                      it.BottleneckUnits, it.RelMargin});
    return ranks;
}

KostenGridTable DbrFrame(const QString& title, int cols, int defaultWidth, QList<int> widths,
                         int fixedCols)
{
    KostenGridTable t;
    t.title = title;
    t.colCount = cols;
    // Every table built here appends its two header rows first, which is what these two fixed rows
    // hold.
    t.fixedRows = 2;
    t.fixedCols = fixedCols;
    t.defaultColWidth = defaultWidth;
    t.colWidths = std::move(widths);
    return t;
}

KostenGridTable DbrProgrammeTable(const QString& title, const QList<DbrRank>& ranks,
                                  const DbrPlan& plan, bool relative)
{
    // Ten columns: rank, record, name, time per piece, planned quantity and time, actual quantity
    // and time, per-piece margin and total margin.
    KostenGridTable t = DbrFrame(title, 10, 80, {50, 50}, 0);
    t.rows.append({DbrText(" Rang-"), DbrText(" Satz-"), DbrText(" Produkt"), DbrText(" Zeit je"),
                   DbrText(" Menge "), DbrText(" Zeit"), DbrText(" Menge"), DbrText(" Zeit"),
                   relative ? DbrText(" relat.dB") : DbrText(" dB je "), DbrText(" Gesamt")});
    t.rows.append({DbrText(" nr"), DbrText(" nr."), QString(), DbrText(" Stück"), DbrText(" Soll"),
                   DbrText(" Soll "), DbrText(" Ist"), DbrText(" Ist"),
                   relative ? DbrText(" je Stück ") : DbrText(" Stück "), DbrText("   DB")});
    std::vector<double> margins{plan.ActualMarginTotal};
    for (const DbrPlanRow& row : plan.Rows)
        margins.push_back(row.ActualMargin);
    // The margin column, sum included, uses 0 or 2 decimals as rtl::MoneyDecimals decides for all
    // its values together, so every row of that column carries the same decimals.
    const QString marginPattern =
        rtl::MoneyDecimals(margins) == 0 ? QStringLiteral("%14.0n") : QStringLiteral("%14.2n");
    const auto margin = [&](double v) { return rtl::Format(marginPattern, {v}); };
    for (int k = 0; k < ranks.size(); ++k) {
        const DbrRank& r = ranks[k];
        // Row k of the plan belongs to rank k because ComputeProgramme appends one row per rank in
        // rank order; value() yields an empty row if the lists ever differ in length.
        const DbrPlanRow& row = plan.Rows.value(k);
        t.rows.append(
            {DbrFmtInt("%4d", k + 1), DbrFmtInt("%4d", r.RecordNo),
             rtl::Format(QStringLiteral("%14s"), {r.Name}), DbrFmt("%14.2n", r.BottleneckUnits),
             DbrFmtInt("%14d", r.Quantity), DbrFmt("%14.1n", row.PlannedTime),
             DbrFmt("%14.0n", row.ActualQuantity), DbrFmt("%14.1n", row.ActualTime),
             DbrFmt("%14.2n", relative ? r.RelMargin : r.UnitMargin), margin(row.ActualMargin)});
    }
    // The sums are the plan's exact totals, each rounded once.
    const QString blank = QStringLiteral(" ");
    // Only the time and margin columns carry a sum; the other cells are single blanks.
    t.rows.append({DbrText("Summe"), blank, blank, blank, blank,
                   DbrFmt("%14.1n", plan.PlannedTimeTotal), blank,
                   DbrFmt("%14.1n", plan.ActualTimeTotal), blank, margin(plan.ActualMarginTotal)});
    return t;
}

KostenGridTable DbrRankingTable(const QString& title, int defaultWidth, const QStringList& head0,
                                const QStringList& head1)
{
    KostenGridTable t = DbrFrame(title, 6, defaultWidth, {50, 50}, 0);
    t.rows = {head0, head1};
    return t;
}

void DbrClearSlot(DbrProduct& p)
{
    // Assigning a default-constructed product resets every field of the slot at once, derived
    // figures included.
    p = DbrProduct();
}

}  // namespace

void ClearDbrProducts(DbrState& s)
{
    // Every slot is cleared, not only the first Count, so a later AddDbrProduct finds an empty
    // slot.
    for (DbrProduct& p : s.Products)
        DbrClearSlot(p);
}

void ResetDbrState(DbrState& s)
{
    // The product slots are left alone; ClearDbrProducts resets them separately.
    s.FixedCost = 0;
    s.Capacity = 0;
    s.Count = 0;
    s.Profit = 0;
    s.InputOk = false;
    s.TotalRevenue = s.TotalVarCost = s.TotalMargin = 0;
    s.AbsRank.clear();
    s.RelRank.clear();
    s.AbsPlan = DbrPlan();
    s.RelPlan = DbrPlan();
}

void ComputeContributions(DbrState& s)
{
    // The totals start from zero on each call, so calling this again after an edit never adds the
    // old figures twice.
    s.TotalRevenue = s.TotalVarCost = s.TotalMargin = 0;
    for (int i = 0; i < s.Count; ++i) {
        DbrProduct& p = s.Products[i];
        // The figures the typed ones give (10,005 − 5 is 5,005, not the
        // 5,00499... of binary figures), so each rounds as its true value.
        p.UnitMargin = DbrExact(p.Price - p.VarCost);
        p.Revenue = DbrExact(p.Quantity * p.Price);
        p.VarCostTotal = DbrExact(p.Quantity * p.VarCost);
        p.Margin = DbrExact(p.Revenue - p.VarCostTotal);
        // Each running total is brought back to its decimal figure after every addition, so the
        // error of one step is not carried into the next.
        s.TotalRevenue = DbrExact(s.TotalRevenue + p.Revenue);
        s.TotalVarCost = DbrExact(s.TotalVarCost + p.VarCostTotal);
        s.TotalMargin = DbrExact(s.TotalMargin + p.Margin);
    }
}

void ComputeRankings(DbrState& s)
{
    // The rankings use UnitMargin, so the contributions are brought up to date first.
    ComputeContributions(s);
    for (int i = 0; i < s.Count; ++i) {
        DbrProduct& p = s.Products[i];
        // Relative margin is margin per bottleneck unit, e.g. a margin of 6 with 3 units gives 2.
        // With 0 units the plain unit margin stands in, so such a product ranks by its margin and
        // no division by zero happens.
        p.RelMargin = p.BottleneckUnits > 0 ? p.UnitMargin / p.BottleneckUnits : p.UnitMargin;
    }
    // The absolute ranking is sorted twice: ties end as two passes leave them.
    std::vector<TRankItem> items = DbrRankItems(s, false);
    DbrSort(items);
    DbrSort(items);
    s.AbsRank = DbrRanksOf(items);
    // The relative ranking is sorted only once.
    items = DbrRankItems(s, true);
    DbrSort(items);
    s.RelRank = DbrRanksOf(items);
}

DbrPlan ComputeProgramme(const DbrState& s, const QList<DbrRank>& ranks)
{
    DbrPlan plan;
    // Bottleneck time is added up in rank order; once it passes the capacity, every later product
    // that needs the bottleneck gets a quantity of 0.
    double cumulated = 0;
    bool exhausted = false;
    for (const DbrRank& r : ranks) {
        DbrPlanRow row;
        // A product that needs no bottleneck unit takes none of the
        // capacity: it is made in full whatever the ranks before it used.
        const bool usesCapacity = r.BottleneckUnits > 0;
        // Each row starts at its full quantity unless capacity ran out earlier; the crossing rank
        // is then reduced just below.
        row.ActualQuantity = exhausted && usesCapacity ? 0 : r.Quantity;
        cumulated += r.Quantity * r.BottleneckUnits;
        // Only a rank with units > 0 can pass the capacity (it is not negative).
        if (cumulated > s.Capacity && !exhausted && usesCapacity) {
            exhausted = true;
            // Only the part that still fits is made. Capacity 100, earlier use 40, then 20 pieces
            // at 5 units reach 140, so 20 − 40/5 = 12 pieces, using exactly the 60 units left.
            row.ActualQuantity = r.Quantity - (cumulated - s.Capacity) / r.BottleneckUnits;
        }
        row.PlannedTime = r.Quantity * r.BottleneckUnits;
        row.ActualTime = row.ActualQuantity * r.BottleneckUnits;
        // Margins and revenue count the actual quantity only, so a product cut to 0 adds nothing.
        row.ActualMargin = r.UnitMargin * row.ActualQuantity;
        plan.PlannedTimeTotal += row.PlannedTime;
        plan.ActualTimeTotal += row.ActualTime;
        plan.ActualMarginTotal += row.ActualMargin;
        // ActualRevenue has no column in the programme table; the result comparison reads it.
        plan.ActualRevenue += row.ActualQuantity * r.Price;
        plan.Rows.append(row);
    }
    return plan;
}

void ComputeAbsoluteProgramme(DbrState& s)
{
    s.AbsPlan = ComputeProgramme(s, s.AbsRank);
}

void ComputeRelativeProgramme(DbrState& s)
{
    s.RelPlan = ComputeProgramme(s, s.RelRank);
}

// --- entry grid -----------------------------------------------------------

KostenGridTable DbrEntryFrame(const DbrState& s, const QString& currencyParen)
{
    // One fixed column keeps the record numbers in view; the widths give the name column more room
    // than the others.
    KostenGridTable t = DbrFrame(DbrText("PRODUKTIONSPROGRAMM"), 5, 120, {50, 150}, 1);
    t.rows.append({DbrText(" Satz-"), DbrText(" Produktbezeichnung"), DbrText(" Absatzmenge"),
                   DbrText(" Stückpreis"), DbrText(" variable Stück-")});
    t.rows.append({DbrText(" nr."), QString(), DbrText(" (Stück)"), currencyParen,
                   DbrText(" kosten ") + currencyParen});
    // Product rows hold only their record number here; the cells themselves come from DbrEntryRow
    // or DbrListRow.
    for (int i = 1; i <= s.Count; ++i)
        t.rows.append({DbrFmtInt("%4d", i)});
    return t;
}

QStringList DbrListRow(const DbrState& s, int i)
{
    // i is the 1-based record number, so callers pass 1..Count.
    const DbrProduct& p = s.Products[i - 1];
    return {DbrFmtInt("%4d", i), rtl::Format(QStringLiteral("%19s"), {p.Name}),
            DbrFmtInt("%14d", p.Quantity), DbrListNumber(p.Price), DbrListNumber(p.VarCost)};
}

QStringList DbrEntryRow(const DbrState& s, int i)
{
    const DbrProduct& p = s.Products[i - 1];
    return {DbrFmtInt("%4d", i), rtl::Format(QStringLiteral("%19s"), {p.Name}),
            DbrFmtInt("%14d", p.Quantity), DbrEntryNumber(p.Price), DbrEntryNumber(p.VarCost)};
}

bool ReadDbrGrid(DbrState& s, const QList<QStringList>& cells, DbrCell* refused)
{
    // InputOk starts true and any refusal clears it, so the result is true only if every cell of
    // every product was taken.
    s.InputOk = true;
    auto refuse = [&](int col, int row) {
        // Only the first refused cell is reported; later refusals leave it as it is.
        if (s.InputOk && refused)
            *refused = {col, row};
        s.InputOk = false;
    };
    for (int i = 1; i <= s.Count; ++i) {
        DbrProduct& p = s.Products[i - 1];
        // Product i sits in grid row i + 1, after the two header rows; its cells are the record
        // number, name, quantity, price and variable cost.
        const QStringList row = cells.value(i + 1);
        // The grid shows names right-aligned in 19 characters; the blanks it
        // adds in front are no part of the name (else each save after a
        // reopen would change the file).
        QString name = row.value(1);
        qsizetype lead = 0;
        while (lead < name.size() && name.at(lead) == QLatin1Char(' '))
            ++lead;
        // The name is taken even when a figure of the same row is refused, and it is kept to at
        // most 255 characters, the size the file stores.
        p.Name = name.mid(lead).left(255);
        int quantity = 0;
        double price = 0;
        double varCost = 0;
        // Quantities, prices and costs are never negative: such a figure is
        // refused as one that does not convert, and not taken.
        if (!rtl::TryStrToInt(row.value(2), quantity) || quantity < 0) {
            refuse(2, i + 1);
            continue;
        }
        // The quantity is stored before price and cost are checked, so a row refused at the price
        // keeps its new quantity.
        p.Quantity = quantity;
        // A cell of the product list keeps the figure it shows.
        const auto asListed = [](const QString& text, double held) {
            return rtl::Trim(text) == rtl::Trim(DbrListNumber(held));
        };
        // An unchanged cell keeps the held double itself, not the value parsed back from its shown
        // text, so opening and saving without edits changes no figure.
        if (asListed(row.value(3), p.Price))
            price = p.Price;
        else if (!rtl::TryStrToFloat(row.value(3), price) || price < 0) {
            refuse(3, i + 1);
            continue;
        }
        p.Price = price;
        if (asListed(row.value(4), p.VarCost))
            varCost = p.VarCost;
        else if (!rtl::TryStrToFloat(row.value(4), varCost) || varCost < 0) {
            refuse(4, i + 1);
            continue;
        }
        p.VarCost = varCost;
    }
    // A refused row is skipped but the loop goes on, so the rows after it are still read.
    return s.InputOk;
}

// --- actions --------------------------------------------------------------

bool AddDbrProduct(DbrState& s)
{
    // Adding only raises Count; the new slot holds whatever it held before, which is empty after
    // ClearDbrProducts or a deletion.
    if (s.Count >= DbrMaxProducts)
        return false;
    ++s.Count;
    return true;
}

QString DbrMaxProductsMessage()
{
    return DbrText("Maximal 5 Produkte möglich!");
}

QString DbrDeletionRefusal(const DbrState& s)
{
    // A case with more than the minimum may lose a product; an empty text means no refusal.
    if (s.Count > DbrMinProducts)
        return {};
    return DbrText("Das Programm braucht mindestens %1 Produkte.\nKeine Löschung durchgeführt !")
        .arg(DbrMinProducts);
}

DbrDeleteOutcome DeleteDbrProduct(DbrState& s, bool accepted, const QString& text)
{
    if (const QString why = DbrDeletionRefusal(s); !why.isEmpty())
        return {false, why};
    const QString refused = DbrText(" Keine Löschung durchgeführt !");
    int number = 0;
    // A text that is no whole number is refused like a number out of range.
    if (!accepted || !rtl::TryStrToInt(rtl::Trim(text), number) || number < 1 || number > s.Count)
        return {false, refused};
    // Each slot from the deleted one on takes its successor's typed fields, moving the later
    // products up by one record number.
    for (int i = number; i <= DbrMaxProducts; ++i) {
        DbrProduct& to = s.Products[i - 1];
        const DbrProduct& from = s.Products[i];
        to.Name = from.Name;
        to.Price = from.Price;
        to.Quantity = from.Quantity;
        to.VarCost = from.VarCost;
        to.BottleneckUnits = from.BottleneckUnits;
    }
    // The last used slot now duplicates its predecessor and is cleared before Count drops.
    DbrProduct& last = s.Products[s.Count - 1];
    const double relMargin = last.RelMargin;
    DbrClearSlot(last);
    last.RelMargin = relMargin;  // not among the fields the deletion clears
    --s.Count;
    // Only the contributions are renewed; rankings and plans stay as they were until
    // ComputeRankings and the programme functions run again.
    ComputeContributions(s);
    return {true,
            DbrText("Der Datensatz Nr. ") + rtl::IntToStr(number) + DbrText(" wurde gelöscht.")};
}

bool TakeDbrFixedCost(DbrState& s, bool accepted, const QString& text)
{
    double v = 0;
    // A refused or cancelled entry keeps the fixed cost already held.
    const bool taken = accepted && rtl::TryStrToFloat(text, v);
    if (taken)
        s.FixedCost = v;
    // The profit is renewed either way, from the TotalMargin that ComputeContributions last set.
    s.Profit = DbrProfit(s, s.TotalMargin);
    return taken;
}

// --- bottleneck entry -----------------------------------------------------

std::optional<DbrInputError> ReadDbrBottleneck(DbrState& s, const QString& capacity,
                                               const QStringList& units)
{
    // Nothing is taken before the whole entry passed: a refused capacity
    // or unit never stands in the case (nor in its file).
    s.InputOk = false;
    double v = 0;
    // The capacity is checked first; a bad one stops the entry before any unit is looked at.
    if (!rtl::TryStrToFloat(capacity, v) || v < 0)
        return DbrInputError{DbrText("Fehler bei ME Engpaßfaktor"), DbrFocus::EditEngpass};
    // Units are gathered in product order so that taken[i − 1] belongs to product i once every one
    // has passed.
    QList<double> taken;
    int firstRefused = 0;
    for (int i = 1; i <= s.Count; ++i) {
        double u = 0;
        // Negative units could make the programme divide by units of 0.
        if (rtl::TryStrToFloat(rtl::Trim(units.value(i - 1)), u) && u >= 0)
            taken.append(u);
        else if (firstRefused == 0)
            firstRefused = i;
    }
    // firstRefused is the 1-based product number, so the grid focus can go to that product's row.
    if (firstRefused > 0)
        return DbrInputError{DbrText("Fehler bei der Eingabe der Engpaßeinheiten"), DbrFocus::Grid,
                             firstRefused};
    double sum = 0;
    for (double u : taken)
        sum += u;
    // The units of all products together may not exceed the capacity: capacity 10 with units 4 and
    // 7 gives a sum of 11 and is refused.
    if (sum > v)
        return DbrInputError{DbrText("Gesamtzahl") + DbrFmt("%6.2f", sum) +
                                 DbrText("\n der ME darf nicht größer als ") + DbrFmt("%6.2f", v) +
                                 DbrText("\nsein! Bitte korrigieren."),
                             DbrFocus::Grid, 1};
    // Capacity and units are written only after every check has passed, so a refusal leaves the
    // earlier values in place.
    s.Capacity = v;
    for (int i = 1; i <= s.Count; ++i)
        s.Products[i - 1].BottleneckUnits = taken[i - 1];
    s.InputOk = true;
    return std::nullopt;
}

QString DbrCapacityText(const DbrState& s)
{
    // Capacity and units go back into their fields six characters wide with two decimals, or with
    // more where two would round them.
    return DbrEntryFigure(6, 2, s.Capacity);
}

QString DbrUnitsText(const DbrState& s, int i)
{
    return DbrEntryFigure(6, 2, s.Products[i - 1].BottleneckUnits);
}

// --- tables and notes -----------------------------------------------------

KostenGridTable DbrContributionTable(const DbrState& s)
{
    KostenGridTable t = DbrFrame(DbrText("DECKUNGSBEITRAG / GEWINN / VERLUST"), 7, 100, {150}, 1);
    const QString blank = QStringLiteral(" ");
    // Each row is a label, one cell per product slot and a total; cell receives the product and
    // its 1-based slot number.
    auto perSlot = [&](const QString& label, auto cell, const QString& total) {
        QStringList row{label};
        // All DbrMaxProducts slots are filled, used or not, so the table always has the same
        // number of columns.
        for (int i = 0; i < DbrMaxProducts; ++i)
            row.append(cell(s.Products[i], i + 1));
        row.append(total);
        t.rows.append(row);
    };
    auto blanks = [&](const QString& label, const QString& total) {
        perSlot(
            label, [&](const DbrProduct&, int) { return blank; }, total);
    };
    perSlot(
        DbrText("Datensatz Nr."),
        [](const DbrProduct&, int i) { return DbrFmtInt("    %d    ", i); }, blank);
    perSlot(
        DbrText("Bezeichnung"), [](const DbrProduct& p, int) { return p.Name; }, blank);
    blanks(DbrText("    STÜCKGRÖSSEN "), blank);
    perSlot(
        DbrText("  Stückpreis  "), [](const DbrProduct& p, int) { return DbrTypedMoney(p.Price); },
        QString());
    perSlot(
        DbrText("- var. Stückkosten (kv)"),
        [](const DbrProduct& p, int) { return DbrTypedMoney(p.VarCost); }, QString());
    // Every figure is its exact value rounded once; the money rows show
    // cents as soon as one of them carries cents.
    perSlot(
        DbrText("= Deck.beitrag  "),
        [](const DbrProduct& p, int) { return DbrFmt("%14.2m", p.UnitMargin); }, QString());
    blanks(DbrText("  je Stück(dB) "), blank);
    blanks(DbrText("      GESAMTGRÖSSEN"), DbrText("   Summe:"));
    perSlot(
        DbrText("  Absatzmenge "),
        [](const DbrProduct& p, int) { return DbrFmtInt("%14d", p.Quantity); }, QString());
    // The money columns take their decimals from the fixed cost and from every used product's
    // revenue and variable cost together.
    std::vector<double> money{s.FixedCost};
    for (int i = 0; i < s.Count; ++i)
        money.insert(money.end(), {s.Products[i].Revenue, s.Products[i].VarCostTotal});
    const QString pattern =
        rtl::MoneyDecimals(money) == 0 ? QStringLiteral("%14.0m") : QStringLiteral("%14.2m");
    const auto amount = [&](double v) { return rtl::Format(pattern, {v}); };
    // The profit is worked out from the current figures here, not read from s.Profit.
    const double profit = DbrProfit(s, s.TotalMargin);
    perSlot(
        DbrText("  Umsatz "), [&](const DbrProduct& p, int) { return amount(p.Revenue); },
        amount(s.TotalRevenue));
    perSlot(
        DbrText("- var. Gesamtkosten (KV) "),
        [&](const DbrProduct& p, int) { return amount(p.VarCostTotal); }, amount(s.TotalVarCost));
    perSlot(
        DbrText("= Deckungsbeitrag  (DB)"),
        [&](const DbrProduct& p, int) { return amount(p.Margin); }, amount(s.TotalMargin));
    // The fixed costs as typed, with the table's decimals at least.
    blanks(blank, rtl::TypedFigureText(s.FixedCost, rtl::MoneyDecimals(money), 'm', 14));
    // The fixed-cost and result rows put their label in column 5, beside the total, instead of in
    // the label column.
    t.rows.last()[5] = DbrText("-Fixkosten");
    blanks(blank, amount(profit));
    // The label follows the sign of the profit rounded to cents, so a tiny negative rest from
    // binary arithmetic is not called a loss.
    t.rows.last()[5] = DbrIsLoss(profit) ? DbrText("= Verlust") : DbrText(" = Gewinn");
    return t;
}

KostenGridTable DbrAbsoluteRankingTable(const DbrState& s, const QString& currencyParen)
{
    KostenGridTable t = DbrRankingTable(
        DbrText("RANGFOLGE DER PRODUKTE NACH FALLENDEN ABSOLUTEN DECKUNGSBEITRÄGEN JE STÜCK "), 100,
        {DbrText(" Rang-"), DbrText(" Satz-"), DbrText(" Produktbe-"), DbrText(" Stückpreis"),
         DbrText("  variable"), DbrText(" Deckungsbeitrag je")},
        {DbrText(" nr"), DbrText(" nr."), DbrText(" zeichnung  "), currencyParen,
         DbrText(" Stückkosten ") + currencyParen, DbrText(" Stück (dB) ") + currencyParen});
    for (int k = 0; k < s.AbsRank.size(); ++k) {
        const DbrRank& r = s.AbsRank[k];
        t.rows.append({DbrFmtInt("%4d", k + 1), DbrFmtInt("%4d", r.RecordNo),
                       rtl::Format(QStringLiteral("%14s"), {r.Name}), DbrListNumber(r.Price),
                       DbrListNumber(r.VarCost), DbrFmt("%14.2n", r.UnitMargin)});
    }
    return t;
}

KostenGridTable DbrRelativeRankingTable(const DbrState& s, const QString& currencyParen)
{
    KostenGridTable t = DbrRankingTable(
        DbrText("RANGFOLGE DER PRODUKTE NACH FALLENDEN RELATIVEN DECKUNGSBEITRÄGEN JE STÜCK "), 120,
        {DbrText(" Rang-"), DbrText(" Satz-"), DbrText(" Produktbe-"), DbrText(" Abs. Deckungs-"),
         DbrText(" Bearbeitungszeit"), DbrText(" Relativer Deckungs-")},
        {DbrText(" nr"), DbrText(" nr."), DbrText(" zeichnung  "),
         DbrText(" beitrag ") + currencyParen, DbrText(" je Stück (Std.)"),
         DbrText(" beitrag je Stück") + currencyParen});
    for (int k = 0; k < s.RelRank.size(); ++k) {
        const DbrRank& r = s.RelRank[k];
        t.rows.append({DbrFmtInt("%4d", k + 1), DbrFmtInt("%4d", r.RecordNo),
                       rtl::Format(QStringLiteral("%14s"), {r.Name}),
                       DbrFmt("%14.2n", r.UnitMargin), DbrFmt("%14.2n", r.BottleneckUnits),
                       DbrFmt("%14.2n", r.RelMargin)});
    }
    return t;
}

KostenGridTable DbrProgrammeAbsoluteTable(const DbrState& s)
{
    return DbrProgrammeTable(
        DbrText("PRODUKTIONSPROGRAMM BEI ORIENTIERUNG AN ABSOLUTEN DECKUNGSBEITRÄGEN"), s.AbsRank,
        s.AbsPlan, false);
}

KostenGridTable DbrProgrammeRelativeTable(const DbrState& s)
{
    return DbrProgrammeTable(
        DbrText("PRODUKTIONSPROGRAMM BEI ORIENTIERUNG AN RELATIVEN DECKUNGSBEITRÄGEN"), s.RelRank,
        s.RelPlan, true);
}

KostenGridTable DbrResultComparisonTable(const DbrState& s)
{
    // Four columns compare the unrestricted case with the plans from the absolute and the relative
    // ranking.
    KostenGridTable t = DbrFrame(DbrText(" E R G E B N I S V E R G L E I C H"), 4, 180, {150}, 0);
    t.rows.append({DbrText(" "), DbrText(" ohne Kapazitätsbeschränkung"),
                   DbrText(" mit Kapazitätsbeschränkung"), DbrText(" ")});
    t.rows.append({DbrText(" AUSWAHLKRITERIUM:"), DbrText(" absoluter dB "),
                   DbrText(" absoluter dB"), DbrText(" relativer dB")});
    auto line = [&](const char* label, double a, double b, double c) {
        t.rows.append(
            {DbrText(label), DbrFmt("%20.2m", a), DbrFmt("%20.2m", b), DbrFmt("%20.2m", c)});
    };
    line(" UMSATZ ", s.TotalRevenue, s.AbsPlan.ActualRevenue, s.RelPlan.ActualRevenue);
    line(" DECKUNGSBEITRAG", s.TotalMargin, s.AbsPlan.ActualMarginTotal,
         s.RelPlan.ActualMarginTotal);
    // The fixed-cost and profit rows appear only when fixed costs are above zero.
    if (s.FixedCost > 0) {
        const QString fixed = rtl::TypedFigureText(s.FixedCost, 2, 'm', 20);
        t.rows.append({DbrText(" FIXKOSTEN"), fixed, fixed, fixed});
        line(" GEWINN/VERLUST", DbrProfit(s, s.TotalMargin),
             DbrProfit(s, s.AbsPlan.ActualMarginTotal), DbrProfit(s, s.RelPlan.ActualMarginTotal));
    }
    return t;
}

DbrNotes DbrProgrammeAbsoluteNotes(const DbrState& s)
{
    DbrNotes n;
    n.panelHeight = 75;
    n.yMin = 2;
    n.yMax = 5;
    const DbrPlan& a = s.AbsPlan;
    // Planned time above actual time means the capacity cut the programme. The absolute plan is
    // then named as not optimal only when the relative plan earns more; with equal margins no note
    // is given.
    if (a.PlannedTimeTotal > a.ActualTimeTotal &&
        a.ActualMarginTotal < s.RelPlan.ActualMarginTotal) {
        n.lines = {
            {DbrText("Aufgrund der Engpaßsituation führt die Orientierung an den absoluten "
                     "Deckungsbeiträgen je Stück nicht zum optimalen Produktionsprogramm."),
             -10, 4},
            {DbrText("Dazu ist eine Orientierung an den relativen Deckungsbeiträgen je Stück "
                     "nötig.  "),
             -10, 3}};
    } else if (a.PlannedTimeTotal <= a.ActualTimeTotal) {
        n.lines = {{DbrText("Die verfügbare Fertigungszeit ist im vorliegenden Fall größer als die "
                            "benötigte Fertigungszeit. Eine Engpaßsituation liegt nicht vor."),
                    -10, 4},
                   {DbrText("Absolute und relative  Deckungsbeitragsrechnung führen in diesem Fall "
                            "zum selben Ergebnis. "),
                    -10, 3}};
    }
    return n;
}

DbrNotes DbrProgrammeRelativeNotes(const DbrState& s)
{
    DbrNotes n;
    n.panelHeight = 100;
    n.yMin = -1;
    n.yMax = 4;
    // k starts at 1 because each rank is compared with the one before it; the note names them by
    // their 1-based ranks k and k + 1.
    for (int k = 1; k < s.RelRank.size(); ++k) {
        const DbrRank& r = s.RelRank[k];
        // A product that needs no bottleneck time is made in full wherever
        // it ranks: swapping it with another changes nothing.
        if (s.RelPlan.Rows.value(k).ActualQuantity < r.Quantity &&
            s.RelRank[k - 1].RelMargin == r.RelMargin && s.RelRank[k - 1].BottleneckUnits > 0) {
            n.lines = {
                {DbrText("Da die relativen Deckungsbeiträge je Stück bei den Produkten auf Rang ") +
                     rtl::IntToStr(k) + DbrText(" und ") + rtl::IntToStr(k + 1),
                 -10, 3},
                {DbrText("gleich sind, ist auch eine andere Lösung möglich. Vertauschen Sie "
                         "dazu die "),
                 -10, 2},
                {DbrText("Reihenfolge der beiden Datensätze und lassen Sie das Ergebnis "
                         "erneut ausgeben."),
                 -10, 1}};
            break;  // the first pair is named
        }
    }
    return n;
}

// --- file -----------------------------------------------------------------

namespace {

// Byte offsets in one record: the product count at 0, then an array each for names, prices,
// variable costs, units and quantities, each stepping by its element size.
constexpr int DbrNamesAt = 4;
constexpr int DbrNameSize = 256;
constexpr int DbrPricesAt = 3844;
constexpr int DbrVarCostsAt = 3964;
constexpr int DbrUnitsAt = 4084;
constexpr int DbrQuantitiesAt = 4204;

}  // namespace

QByteArray DbrFileBytes(const DbrState& s)
{
    // The record always has the same size, and every slot is written, including unused ones, so
    // saving the same state gives the same bytes.
    rtl::TRecord r(DbrRecordSize);
    r.SetInt32(0, s.Count);
    for (int i = 0; i < DbrSlots; ++i) {
        const DbrProduct& p = s.Products[i];
        r.SetShortString(DbrNamesAt + i * DbrNameSize, 255, p.Name);
        r.SetDouble(DbrPricesAt + i * 8, p.Price);
        r.SetDouble(DbrVarCostsAt + i * 8, p.VarCost);
        r.SetDouble(DbrUnitsAt + i * 8, p.BottleneckUnits);
        r.SetInt32(DbrQuantitiesAt + i * 4, p.Quantity);
    }
    return r.Bytes();
}

QList<KostenGridTable> DbrReportTables(DbrState d, bool withBottleneck,
                                       const QString& currencyParen)
{
    ComputeContributions(d);
    QList<KostenGridTable> tables{DbrContributionTable(d)};
    if (withBottleneck) {
        ComputeRankings(d);
        ComputeAbsoluteProgramme(d);
        ComputeRelativeProgramme(d);
        tables << DbrAbsoluteRankingTable(d, currencyParen)
               << DbrRelativeRankingTable(d, currencyParen) << DbrProgrammeAbsoluteTable(d)
               << DbrProgrammeRelativeTable(d) << DbrResultComparisonTable(d);
    }
    return tables;
}

bool TakeDbrFile(DbrState& s, const QByteArray& bytes, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // The file must hold one or more whole records; anything else is refused with its byte count.
    const int records = int(bytes.size() / DbrRecordSize);
    if (records == 0 || bytes.size() % DbrRecordSize != 0)
        return refuse(DbrText("Die Datei ist keine Deckungsbeitragsrechnung "
                              "(ganze Sätze von %1 Bytes; sie hat %2 Bytes).")
                          .arg(DbrRecordSize)
                          .arg(bytes.size()));
    // When the file holds several records, only the last one is read.
    const rtl::TRecord r =
        rtl::TRecord::FromBytes(bytes.mid(qsizetype(records - 1) * DbrRecordSize, DbrRecordSize));
    // The count is read before the slots so that a count out of range is refused without looking
    // further.
    const int count = r.Int32(0);
    // The rankings hold five products. Files of one product after a deletion
    // open; a file without any product (zero bytes) is none a save wrote.
    if (count < 1 || count > DbrMaxProducts)
        return refuse(DbrText("Die Zahl der Produkte (%1) liegt nicht zwischen 1 und %2.")
                          .arg(count)
                          .arg(DbrMaxProducts));
    // Only what a save writes: names of the code page, finite figures,
    // none of them negative (as their entry takes them).
    const double most = std::numeric_limits<double>::max();
    // Every slot is checked, unused ones included, before anything is taken.
    for (int i = 0; i < DbrSlots; ++i) {
        if (!r.ShortStringSound(DbrNamesAt + i * DbrNameSize, 255) ||
            !rtl::SoundDouble(r.Double(DbrPricesAt + i * 8), 0, most) ||
            !rtl::SoundDouble(r.Double(DbrVarCostsAt + i * 8), 0, most) ||
            !rtl::SoundDouble(r.Double(DbrUnitsAt + i * 8), 0, most) ||
            r.Int32(DbrQuantitiesAt + i * 4) < 0)
            return refuse(DbrText("Produkt %1: Name oder Zahl ungültig (kein lesbarer Name, "
                                  "keine Zahl oder negativ).")
                              .arg(i + 1));
    }
    // The products are read into a local array first, so a later refusal leaves the open case
    // untouched.
    std::array<DbrProduct, DbrSlots> products;
    for (int i = 0; i < DbrSlots; ++i) {
        DbrProduct& p = products[i];
        p.Name = r.ShortString(DbrNamesAt + i * DbrNameSize, 255);
        p.Price = r.Double(DbrPricesAt + i * 8);
        p.VarCost = r.Double(DbrVarCostsAt + i * 8);
        p.BottleneckUnits = r.Double(DbrUnitsAt + i * 8);
        p.Quantity = r.Int32(DbrQuantitiesAt + i * 4);
    }
    // Only figures the entry takes: none whose reports would show digits
    // not held.
    DbrState tried = s;
    tried.Count = count;
    tried.Products = products;
    tried.Capacity = 0;
    tried.FixedCost = 0;
    // Every report, the bottleneck ones included, is built once, and any cell that would show
    // digits beyond those held refuses the file.
    for (const KostenGridTable& t : DbrReportTables(tried, true, QString()))
        for (const QStringList& row : t.rows)
            if (rtl::AnyShowsDigitsNotHeld(row))
                return refuse(DbrText("Die Zahlen der Datei sind zu groß für die Tabellen."));
    // Count and slots are replaced; totals, rankings and plans are not recomputed here, so the
    // caller runs the compute steps before showing results.
    s.Count = count;
    s.Products = products;
    // The file holds neither capacity nor fixed costs: the case shown before
    // must not lend this one its own, in the figures or in their entry.
    s.Capacity = 0;
    s.FixedCost = 0;
    return true;
}
