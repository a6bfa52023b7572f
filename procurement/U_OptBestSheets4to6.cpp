// Result sheets of the shortage models 4 to 6 and the cost comparison of
// model 6's three solutions.
#include "procurement/U_OptBestSheetWriter.h"

namespace optsheet {
namespace {

// Opening sentence for model 5 when the capacity binds. Model 6 uses its own wording in that case,
// which ends in "Höchstbestand".
const QString kSheet46Smaller = QStringLiteral(
    "Die Kapazität des Eigenlagers ist kleiner als der optimale Lagerhöchstbestand.");

// The two sentences of models 5 and 6 about the capacity.
struct Sentences46 {
    // Each sentence is drawn on the sheet at rows 3 and 2. In the print lists it is followed by
    // "@" or by blanks, depending on the model and the case.
    QString first, second;
};

// Wording shared by models 5 and 6 when the capacity does not bind: the store is larger than the
// optimal order quantity, so that quantity has no restriction.
Sentences46 Sheet46NotBinding()
{
    return {
        QStringLiteral("Die Kapazität des Eigenlagers ist größer als die optimale Bestellmenge."),
        QStringLiteral(
            "Es ergeben sich daher keine Beschränkungen für die optimale Bestellmenge.")};
}

// Lines 10 … 7 of models 5 and 6.
void Sheet56Inputs(Writer& w, const OptBestState& s, QList<QStringList>& rows)
{
    // Draws the line and only records the label/value pair. Nothing goes to a print list here, so
    // the caller can pad each pair to its list's row width later.
    auto line = [&](const char* label, double y, const QString& value) {
        w.line(Utf8(label), y, value);
        rows.append({Utf8(label), value});
    };
    line("Beschaffungsmenge je Periode (z.B. Jahresbedarf):", 10, Typed("%12.0f", s.OptDemand));
    line("Fixe Kosten je Bestellung :", 9, Typed("%12.2m", s.OptFixCost));
    line("Einstandspreis je Mengeneinheit :", 8, Typed("%12.2m", s.OptPrice));
    line("Lagerkostensatz je Periode (%) :", 7, Typed("%12.2f", s.OptHoldRate));
}

// The optimum's quantity, stock, shortage and service level on rows 10 … 7;
// each model pads the labels its own way.
void Sheet46Optimum(Writer& o, const OptBestState& s, const std::array<const char*, 4>& labels,
                    QStringList& list)
{
    // The first three values carry the unit " Stück " and the service level carries " % ". Each
    // line is also appended to list, so list gets label/value pairs in the order quantity, stock,
    // shortage, service level.
    const QString piece = QStringLiteral(" Stück ");
    o.line(Utf8(labels[0]), 10, Value("%12.2f", s.EoqQty, piece), &list);
    o.line(Utf8(labels[1]), 9, Value("%12.2f", s.EoqStock, piece), &list);
    o.line(Utf8(labels[2]), 8, Value("%12.2f", s.EoqShortage, piece), &list);
    o.line(Utf8(labels[3]), 7, Value("%12.2f", s.EoqServiceLevel, QStringLiteral(" % ")), &list);
}

}  // namespace

// Model 4 puts five inputs on base rows 10 to 6 and its results on optimum rows 10 to 4, all into
// printList1. The currency label is spliced into two input labels, and the spaces after it keep
// the colons in one column.
void SheetModel4(OptBestState& s, const QString& currencyLabel, OptSheets& r)
{
    r.baseWidth = OptSheetWidth::Half;
    Range(r.base, 25, 1, 10);
    Writer w{r.base};
    QStringList& l1 = r.printList1;
    w.line(QStringLiteral("Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :"), 10,
           Typed("%12.0f", s.OptDemand), &l1);
    w.line(QStringLiteral("Fixe Kosten je Bestellung (") + currencyLabel +
               QStringLiteral(")                    :"),
           9, Typed("%12.2m", s.OptFixCost), &l1);
    w.line(QStringLiteral("Einstandspreis je Mengeneinheit (") + currencyLabel +
               QStringLiteral(")              :"),
           8, Typed("%12.2m", s.OptPrice), &l1);
    w.line(QStringLiteral("Lagerkostensatz je Periode (%)                    :"), 7,
           Typed("%12.2f", s.OptHoldRate), &l1);
    w.line(QStringLiteral("Verzugskostensatz je Periode (%)                  :"), 6,
           Typed("%12.2f", s.OptBackorderRate), &l1);

    Range(r.optimum, 15, 1, 10);
    Writer o{r.optimum, 3, 11};
    Sheet46Optimum(o, s,
                   {" OPTIMALE BESTELLMENGE                                : ",
                    " OPTIMALER HÖCHSTBESTAND (RECHTZEITIGE BEDARFSDECKUNG): ",
                    " OPTIMALE VERZUGSMENGE (VERSPÄTETE BEDARFSDECKUNG)    : ",
                    " OPTIMALER SERVICEGRAD                                :  "},
                   l1);
    // The cost goes on row 6, just below the four lines that Sheet46Optimum fills on rows 10 to 7.
    o.line(Utf8(" MINIMUM BESTELLFIXE- ,LAGER- U. VERZUGSKOSTEN        :  "), 6,
           Value("%12.2m", s.EoqCost), &l1);
    // The purchase line is only written below kPurchaseBound. Otherwise row 5 stays empty and the
    // list lacks that pair, while the order count still goes to row 4.
    if (s.OptPurchaseCost < kPurchaseBound)
        o.line(Utf8(" EINKAUFSPREIS DER BESTELLTEN WARE                    :  "), 5,
               PurchaseValue(12, s.OptPurchaseCost), &l1);
    o.line(Utf8(" OPTIMALE ZAHL DER BESTELLUNGEN JE PERIODE            :  "), 4,
           Value("%12.2f", s.EoqOrders), &l1);
}

// Model 5 checks whether the own store can hold the unlimited optimum's maximum stock. If it can,
// the optimum sheet shows one column, as in model 4. If it cannot, it shows a two-column table of
// unlimited (Eoq…) and capacity-bound (Cap…) figures. Inputs go to printList1 and results to
// printList2.
void SheetModel5(OptBestState& s, OptSheets& r)
{
    // The comparison is strict, so a capacity equal to EoqStock counts as not binding. Example:
    // capacity 500 and EoqStock 500 give binding false.
    const bool binding = s.OptCapacity < s.EoqStock;
    r.baseWidth = OptSheetWidth::Half;
    Range(r.base, 25, -2, 10);
    Writer w{r.base, 3, 11};
    QList<QStringList> inputs;
    Sheet56Inputs(w, s, inputs);
    // Continues Sheet56Inputs on rows 6 and 5 and appends to the same inputs, so the list keeps
    // the sheet's order.
    auto input = [&](const char* label, double y, const QString& value) {
        w.line(Utf8(label), y, value);
        inputs.append({Utf8(label), value});
    };
    input("Verzugskostensatz je Periode (%) :", 6, Typed("%12.2f", s.OptBackorderRate));
    input("Lagerkapazität (Stück): ", 5, Typed("%12.2f", s.OptCapacity));
    const Sentences46 sentences =
        binding
            ? Sentences46{kSheet46Smaller, QStringLiteral("Der optimale Lagerhöchstbestand "
                                                          "entspricht daher der Lagerkapazität.")}
            : Sheet46NotBinding();
    w.text(sentences.first, -15, 3);
    w.text(sentences.second, -15, 2);
    // Rows of 2 while the capacity suffices, rows of 3 when it binds.
    const QStringList pad = binding ? QStringList{QStringLiteral(" ")} : QStringList{};
    QStringList& l1 = r.printList1;
    for (const QStringList& row : inputs)
        l1 << row << pad;
    // Each sentence fills one row as well. When binding, that row is the sentence, "@" and " ",
    // i.e. three entries, just like label, value and " " for the inputs.
    l1 << sentences.first << QStringLiteral("@") << pad << sentences.second << QStringLiteral("@")
       << pad;

    // Set before the branch, so both cases report a second list.
    r.writesList2 = true;
    QStringList& l2 = r.printList2;
    Range(r.optimum, 15, -2, 10);
    if (!binding) {
        Writer o{r.optimum, 5, 10};
        Sheet46Optimum(
            o, s,
            {" OPTIMALE BESTELLMENGE                                : ",
             " OPTIMALER HÖCHSTBESTAND (RECHTZEITIGE BEDARFSDECKUNG): ",
             " OPTIMALE VERZUGSMENGE (VERSPÄTETE BEDARFSDECKUNG): ", " OPTIMALER SERVICEGRAD :"},
            l2);
        o.line(Utf8(" MINIMALE GESAMTKOSTEN :"), 6, Value("%12.2f", s.EoqCost), &l2);
        o.line(Utf8(" OPTIMALE ZAHL DER BESTELLUNGEN JE PERIODE :"), 5,
               Value("%12.2f", s.EoqOrders), &l2);
        return;
    }
    Writer o{r.optimum};
    // head and columns share these boxes. The second head line, "Kapazitätsbeschränkung", sits
    // over the "mit" column only.
    const Box without{-1, 8}, with{7, 8};
    o.head(QStringLiteral("ohne"), without, 10);
    o.head(QStringLiteral("mit"), with, 10);
    o.head(Utf8("Kapazitätsbeschränkung"), with, 9);
    // Two header rows of three entries each, with a blank first cell, match the
    // label-plus-two-values rows that follow.
    l2 << QStringLiteral(" ") << QStringLiteral("ohne") << QStringLiteral("mit");
    l2 << QStringLiteral(" ") << QStringLiteral(" ") << Utf8("Kapazitätsbeschränkung");
    auto row = [&](const char* label, double y, const char* pattern, double a, double b) {
        const QStringList values{Value(pattern, a), Value(pattern, b)};
        o.columns(Utf8(label), y, values, {without, with});
        l2 << Utf8(label) << values;
    };
    row("OPTIMALE BESTELLMENGE (Stück) :", 8, "%12.2f", s.EoqQty, s.CapQty);
    row("OPTIMALER HÖCHSTBESTAND (Stück):", 7, "%12.2f", s.EoqStock, s.CapStock);
    row("OPTIMALE VERZUGSMENGE (Stück) :", 6, "%12.2f", s.EoqShortage, s.CapShortage);
    row("OPTIMALE ZAHL DER BESTELLUNGEN :", 5, "%12.2f", s.EoqOrders, s.CapOrders);
    row("OPTIMALER SERVICEGRAD  (%) :", 4, "%12.2f", s.EoqServiceLevel, s.CapServiceLevel);
    row("BESTELLFIXE KOSTEN :", 3, "%12.2m", s.EoqOrderingCost, s.CapOrderingCost);
    row("LAGERKOSTEN :", 2, "%12.2m", s.EoqHoldingCost, s.CapHoldingCost);
    row("VERZUGSKOSTEN :", 1, "%12.2m", s.EoqShortageCost, s.CapShortageCost);
    // OptPurchaseCost is the only purchase figure here, so both columns show the same value.
    row("EINKAUFSPREIS DER WARE :", 0, "%12.2m", s.OptPurchaseCost, s.OptPurchaseCost);
    row("GESAMTKOSTEN :", -1, "%12.2m", s.EoqCost, s.CapTotalCost);
}

// Model 6 adds an outside store. When the capacity does not bind, inputs go to printList1 and
// results to printList2, as in model 5. When it binds, a three-column table (unlimited, capacity
// without outside store, with outside store) and the cost comparison are appended to printList1.
// The method also stores the shown solution's service level in OptServiceLevel and enables
// comparisonButton only when binding.
void SheetModel6(OptBestState& s, OptSheets& r)
{
    // This is the same strict test as in model 5: a capacity equal to EoqStock does not bind.
    const bool binding = s.OptCapacity < s.EoqStock;
    const double C = s.OptCapacity;
    r.baseWidth = OptSheetWidth::HalfLess50;
    r.comparisonButton = binding;
    Range(r.base, 25, -1, 10);
    Writer w{r.base, 3, 11};
    QList<QStringList> inputs;
    Sheet56Inputs(w, s, inputs);
    auto input = [&](const char* label, double y, const QString& value) {
        w.line(Utf8(label), y, value);
        inputs.append({Utf8(label), value});
    };
    input("Lagerkostensatz für das Fremdlager je Periode (%) :", 6,
          Typed("%12.2f", s.OptOutsideRate));
    input("Verzugskostensatz je Periode (%) :", 5, Typed("%12.2f", s.OptBackorderRate));
    input("Lagerkapazität (Stück): ", 4, Value("%12.2f", C));
    const Sentences46 sentences =
        binding ? Sentences46{QStringLiteral("Die Kapazität des Eigenlagers ist kleiner als der "
                                             "optimale Höchstbestand."),
                              QStringLiteral("Das Fremdlager wird in Anspruch genommen.")}
                : Sheet46NotBinding();
    w.text(sentences.first, -15, 3);
    w.text(sentences.second, -15, 2);

    Range(r.optimum, 20, -1, 10);
    QStringList& l1 = r.printList1;
    // In this case the inputs and sentences enter printList1 unpadded, as rows of two.
    if (!binding) {
        for (const QStringList& row : inputs)
            l1 << row;
        l1 << sentences.first << QStringLiteral("@") << sentences.second << QStringLiteral("@");
        // OptServiceLevel takes the level of the solution on screen. In the binding case it is set
        // from OutServiceLevel further down.
        s.OptServiceLevel = s.EoqServiceLevel;
        r.writesList2 = true;
        QStringList& l2 = r.printList2;
        Writer o{r.optimum, 10, 10};
        Sheet46Optimum(
            o, s,
            {" OPTIMALE BESTELLMENGE : ",
             " OPTIMALER HÖCHSTBESTAND (RECHTZEITIGE BEDARFSDECKUNG): ",
             " OPTIMALE VERZUGSMENGE (VERSPÄTETE BEDARFSDECKUNG): ", " OPTIMALER SERVICEGRAD :"},
            l2);
        // The label stays when the total is too large to show.
        const QString costLabel = Utf8(" MINIMALE GESAMTKOSTEN :");
        // In the else branch the list still receives the label, with an empty value, so its
        // entries stay in pairs.
        if (s.EoqCost < kTotalBound) {
            o.line(costLabel, 6, Value("%12.2m", s.EoqCost), &l2);
        } else {
            o.text(costLabel, -15, 6);
            l2 << costLabel << QString();
        }
        o.line(Utf8(" OPTIMALE ZAHL DER BESTELLUNGEN JE PERIODE :"), 5,
               Value("%12.2f", s.EoqOrders), &l2);
        return;
    }

    // Binding: one list in rows of 4 holds inputs, table and comparison.
    const QString blank = QStringLiteral(" ");
    // Example: capacity 1000 becomes "Lagerkapazität (Stück): ", " ", its formatted value and " ".
    // That is four entries, as wide as a table row of label plus three values.
    for (const QStringList& row : inputs)
        l1 << row.at(0) << blank << row.at(1) << blank;
    l1 << blank << QString() << QString() << QString();
    l1 << sentences.first << QString() << QString() << QString();
    l1 << sentences.second << QString() << QString() << QString();
    l1 << blank << QString() << QString() << QString();
    // The column titles are split over two rows. The second cell of the first row is empty because
    // "mit Kapazitätsbeschränkung" covers the second and third columns, whose own titles come in
    // the next row.
    l1 << blank << Utf8("ohne Kapazitäts-") << QString() << Utf8("mit Kapazitätsbeschränkung");
    l1 << blank << Utf8("beschränkung") << Utf8("ohne Fremdlager") << Utf8("mit Fremdlager");

    Writer o{r.optimum};
    const Box b1{-1, 7}, b2{6, 7}, b3{13, 7};
    o.head(Utf8("ohne Kapazitäts-"), b1, 10);
    // This box runs from b2's start at 6 to b3's end at 20 (6 + 14 = 13 + 7), so one title spans
    // both capacity-bound columns.
    o.head(Utf8("mit Kapazitätsbeschränkung"), Box{6, 14}, 10);
    o.head(Utf8("beschränkung"), b1, 9);
    o.head(Utf8("ohne Fremdlager"), b2, 9);
    o.head(Utf8("mit Fremdlager"), b3, 9);
    auto row = [&](const char* label, double y, const QStringList& values) {
        o.columns(Utf8(label), y, values, {b1, b2, b3});
        l1 << Utf8(label) << values;
    };
    auto f = [](double v) { return Value("%12.2f", v); };
    row("OPTIMALE BESTELLMENGE (Stück) :", 8, {f(s.EoqQty), f(s.CapQty), f(s.OutQty)});
    row("OPTIMALER HÖCHSTBESTAND (Stück) :", 7, {f(s.EoqStock), f(s.CapStock), f(s.OutStock)});
    // The own store holds at most C, so a larger outside-store stock is shown as C. Example:
    // OutStock 1200 with C 1000 shows 1000.
    row("EIGENLAGER (Stück) :", 6,
        {f(s.EoqStock), f(s.CapStock), f(s.OutStock > C ? C : s.OutStock)});
    // Only the outside-store solution has an outside quantity. The sheet gets two empty cells and
    // the list two blanks, so the row still has four entries.
    o.columns(Utf8("FREMDLAGER (Stück) :"), 5, {QString(), QString(), f(s.OutStoreQty)},
              {b1, b2, b3});
    l1 << Utf8("FREMDLAGER (Stück) :") << blank << blank << f(s.OutStoreQty);
    row("OPTIMALE VERZUGSMENGE (Stück) :", 4,
        {f(s.EoqShortage), f(s.CapShortage), f(s.OutShortage)});
    row("OPTIMALE ZAHL DER BESTELLUNGEN :", 3, {f(s.EoqOrders), f(s.CapOrders), f(s.OutOrders)});
    row("OPTIMALER SERVICEGRAD  (%) :", 2,
        {f(s.EoqServiceLevel), f(s.CapServiceLevel), f(s.OutServiceLevel)});
    s.OptServiceLevel = s.OutServiceLevel;
    // Only the first column's total is tested against kTotalBound. When it fails, the row is left
    // out of both the sheet and the list.
    if (s.EoqCost < kTotalBound) {
        auto m = [](double v) { return Value("%12.2m", v); };
        row("GESAMTKOSTEN :", 1, {m(s.EoqCost), m(s.CapTotalCost), m(s.OutCost)});
    }

    // A blank row, the heading and another blank row come before the comparison. Each
    // ComparisonRow then adds its label and three values; its y is not used here.
    l1 << blank << QString() << QString() << QString();
    l1 << QStringLiteral("K O S T E N V E R G L E I C H") << QString() << QString() << QString();
    l1 << blank << QString() << QString() << QString();
    for (const ComparisonRow& c : CostComparisonRows(s))
        l1 << c.label << c.values[0] << c.values[1] << c.values[2];
}

// Builds the cost rows used both by model 6's list and by WriteCostComparisonSheet. Each row
// carries the row y (7 down to 2) where that sheet draws it. Rows left out by a bound simply leave
// a gap at their y.
QList<ComparisonRow> CostComparisonRows(const OptBestState& s)
{
    auto m = [](double v) { return Value("%12.2m", v); };
    QList<ComparisonRow> rows;
    rows.append({7,
                 Utf8("BESTELLFIXE KOSTEN :"),
                 {m(s.EoqOrderingCost), m(s.CapOrderingCost), m(s.OutOrderingCost)}});
    rows.append({6,
                 Utf8("KOSTEN EIGENLAGER :"),
                 {m(s.EoqHoldingCost), m(s.CapHoldingCost), m(s.OutOwnHoldingCost)}});
    // Only the outside-store solution has this cost. It is formatted with %12.2f, unlike the money
    // patterns of the other rows.
    rows.append({5,
                 Utf8("KOSTEN FREMDLAGER :"),
                 {QString(), QString(), Value("%12.2f", s.OutStoreHoldingCost)}});
    rows.append({4,
                 Utf8("VERZUGSKOSTEN :"),
                 {m(s.EoqShortageCost), m(s.CapShortageCost), m(s.OutShortageCost)}});
    if (s.OptPurchaseCost < kPurchaseBound) {
        // Values below 999999999.4 get two decimals and larger ones none; for example, 1.5e9
        // prints without decimals. The same string fills all three columns.
        const QString p =
            Value(s.OptPurchaseCost < 999999999.4 ? "%12.2m" : "%12.0m", s.OptPurchaseCost);
        rows.append({3, Utf8("EINKAUFSPREIS DER WARE :"), {p, p, p}});
    }
    if (s.EoqCost < kTotalBound) {
        // The first column decides the pattern of the whole row.
        const char* pattern = s.EoqCost < 999999999.4 ? "%12.2m" : "%12.0m";
        rows.append({2,
                     Utf8("GESAMTKOSTEN :"),
                     {Value(pattern, s.EoqCost), Value(pattern, s.CapTotalCost),
                      Value(pattern, s.OutCost)}});
    }
    return rows;
}

}  // namespace optsheet

// A separate sheet for model 6's comparison: title on row 10, column titles on rows 9 and 8, then
// each cost row at its own y. It uses the same boxes as the binding table in SheetModel6 and the
// same rows as its print list.
OptSheet WriteCostComparisonSheet(const OptBestState& s)
{
    using namespace optsheet;
    OptSheet sheet;
    Range(sheet, 20, -1, 10);
    Writer o{sheet};
    o.text(QStringLiteral("K O S T E N V E R G L E I C H"), -15, 10);
    const Box b1{-1, 7}, b2{6, 7}, b3{13, 7};
    o.head(Utf8("ohne Kapazitäts-"), b1, 9);
    o.head(Utf8("mit Kapazitätsbeschränkung"), Box{6, 14}, 9);
    o.head(Utf8("beschränkung"), b1, 8);
    o.head(Utf8("ohne Fremdlager"), b2, 8);
    o.head(Utf8("mit Fremdlager"), b3, 8);
    for (const ComparisonRow& c : CostComparisonRows(s))
        o.columns(c.label, c.y, {c.values[0], c.values[1], c.values[2]}, {b1, b2, b3});
    return sheet;
}
