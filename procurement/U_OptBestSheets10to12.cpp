// Result sheets of the discount models with shortages, 10 to 12.
#include "procurement/U_OptBestSheetWriter.h"

namespace optsheet {
namespace {

// Writes label/value lines from y = 10 downwards onto a sheet and into a
// list, each row padded with the given entries.
struct Sheet1012Lines {
    // The struct holds references, so the writer and the list must outlive it. The pad is copied
    // once and appended after every label/value pair.
    Writer& w;
    QStringList& list;
    QStringList pad;
    // w.line is called without a list, so the pad can follow the pair in the list.
    void operator()(const QString& label, double y, const QString& value)
    {
        w.line(label, y, value);
        list << label << value << pad;
    }
};

}  // namespace

// The value boxes run from x = 5 with width 10, and both sheets span y = 0 to 10. The "n" patterns
// are used for quantities and rates, "m" for money.
void SheetModel10(OptBestState& s, OptSheets& r)
{
    Range(r.base, 25, 0, 10);
    Writer w{r.base, 5, 10};
    Sheet1012Lines input{w, r.printList1, {}};
    // The price label and price come from the discount level that the deciding quantity reaches,
    // with a quantity of 0 reaching the base price.
    const PriceLine price = DiscountPriceLine(s);
    input(Utf8("Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :"), 10,
          Typed("%15.0n", s.OptDemand));
    input(Utf8("Fixe Kosten je Bestellung :"), 9, Typed("%15.2m", s.OptFixCost));
    input(price.label, 8, Typed("%15.2m", price.price));
    input(Utf8("Lagerkostensatz je Periode (%):"), 7, Typed("%15.2n", s.OptHoldRate));
    input(Utf8("Verzugskostensatz je Periode (%):"), 6, Typed("%15.2n", s.OptBackorderRate));

    // Results fill y = 10 down to 5 in one column. Model 10 has no capacity, so nothing branches.
    r.writesList2 = true;
    Range(r.optimum, 15, 0, 10);
    Writer o{r.optimum, 5, 10};
    Sheet1012Lines line{o, r.printList2, {}};
    line(Utf8(" OPTIMALE BESTELLMENGE : "), 10, Value("%20.2n", s.OptQty, Utf8(" Stück")));
    line(Utf8(" OPTIMALER LAGERHÖCHSTBESTAND      : "), 9,
         Value("%20.2n", s.OptMaxStock, Utf8(" Stück")));
    line(Utf8(" OPTIMALE VERZUGSMENGE             : "), 8,
         Value("%20.2n", s.OptMaxShortage, Utf8(" Stück ")));
    line(Utf8(" OPTIMALER SERVICEGRAD             :  "), 7,
         Value("%20.2n", s.OptServicePct, QStringLiteral(" %")));
    line(Utf8(" MINIMALE GESAMTKOSTEN              :  "), 6, Value("%20.2m", s.OptTotal));
    line(Utf8(" ZAHL DER BESTELLUNGEN JE PERIODE  :  "), 5, Value("%20.2n", s.OptOrders));
}

// Here the capacity binds when it is below the optimal maximum stock, not below the order quantity
// as in models 2 and 3. A capacity equal to OptMaxStock does not bind.
void SheetModel11(OptBestState& s, OptSheets& r)
{
    const double C = s.OptCapacity;
    const bool binding = C < s.OptMaxStock;
    const QString blank = QStringLiteral(" ");
    r.baseWidth = OptSheetWidth::Half;
    Range(r.base, 15, -1, 11);
    Writer w{r.base, 5, 10};
    // When binding, each input row gets one blank, giving three entries like the two-column
    // comparison rows written later.
    Sheet1012Lines input{w, r.printList1, {binding ? QStringList{blank} : QStringList{}}};
    const PriceLine price = DiscountPriceLine(s);
    input(Utf8("Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :"), 10,
          Typed("%16.0n", s.OptDemand));
    input(Utf8("Fixe Kosten je Bestellung :"), 9, Typed("%16.2m", s.OptFixCost));
    input(price.label, 8, Typed("%16.2m", price.price));
    input(Utf8("Lagerkostensatz je Periode (%) :"), 7, Typed("%16.2n", s.OptHoldRate));
    input(Utf8("Verzugskostensatz je Periode (%) :"), 6, Typed("%16.2n", s.OptBackorderRate));
    // The capacity goes through Value and always shows two decimals, unlike the typed inputs
    // above.
    input(Utf8("Lagerkapazität (Stück):"), 5, Value("%16.2n", C));

    QStringList& l1 = r.printList1;
    QStringList& l2 = r.printList2;
    r.writesList2 = true;
    Range(r.optimum, 15, -1, 11);
    // Without a binding limit, the sentences go on the base sheet and a single result column goes
    // on the optimum sheet, and the function returns early.
    if (!binding) {
        const QString first =
            Utf8("Die Kapazität des Eigenlagers ist größer als der optimale Lagerhöchstbestand.");
        const QString second =
            Utf8("Es ergeben sich daher keine Beschränkungen für die optimale Bestellmenge.");
        w.text(first, -15, 3);
        w.text(second, -15, 2);
        l1 << first << blank << second << blank;
        Writer o{r.optimum, 5, 10};
        Sheet1012Lines line{o, l2, {}};
        line(Utf8(" OPTIMALE BESTELLMENGE : "), 10, Value("%18.2n", s.OptQty, Utf8(" Stück")));
        line(Utf8(" OPTIMALER LAGERHÖCHSTBESTAND  : "), 9,
             Value("%18.2n", s.OptMaxStock, Utf8(" Stück")));
        line(Utf8(" OPTIMALE VERZUGSMENGE : "), 8,
             Value("%18.2n", s.OptMaxShortage, Utf8(" Stück")));
        line(Utf8(" OPTIMALER SERVICEGRAD :  "), 7,
             Value("%18.2n", s.OptServicePct, QStringLiteral(" %")));
        line(Utf8(" MINIMALE GESAMTKOSTEN :  "), 6, Value("%18.2m", s.OptTotal));
        line(Utf8(" ZAHL DER BESTELLUNGEN JE PERIODE :"), 5, Value("%16.2n", s.OptOrders));
        return;
    }

    const QString first =
        Utf8("Die Kapazität des Eigenlagers ist kleiner als der optimale Lagerhöchstbestand.");
    w.text(first, -15, 3);
    // The stock at the capacity, or else the kind of the cheapest alternative.
    QString second;
    // The test is exact floating-point equality. Only an exact match prints the sentence;
    // otherwise AltLabel[1] is right-aligned in the box from x = -5 to 15.
    if (s.CapOptMaxStock == C) {
        second = Utf8("Der optimale Lagerhöchstbestand entspricht der Lagerkapazität.");
        w.text(second, -15, 2);
    } else {
        second = Text("%30s", s.AltLabel[1]);
        w.head(second, -5, 2, 20);
    }
    // Each sentence is followed by "@" and a blank, which keeps the three-entry rows of the
    // binding case.
    l1 << first << QStringLiteral("@") << blank << second << QStringLiteral("@") << blank;

    // Constructed with the default box, which is never used, because every value below is placed
    // by explicit boxes through head and columns.
    Writer o{r.optimum};
    const Box b1{-5, 10}, b2{5, 10};
    o.head(Text("%30s", Utf8("Ohne Kapazitäts-")), b1, 11);
    o.head(Text("%30s", Utf8("Mit Kapazitäts-")), b2, 11);
    o.head(Text("%30s", Utf8("beschränkung")), b1, 10);
    o.head(Text("%30s", Utf8("beschränkung")), b2, 10);
    l2 << blank << Text("%30s", Utf8("Ohne Kapazität-")) << Text("%30s", Utf8("Mit Kapazitäts-"));
    l2 << blank << Text("%30s", Utf8("beschränkung")) << Text("%30s", Utf8("beschränkung"));
    // Both values use one pattern. columns draws the label at x = -15 and each non-empty value in
    // b1 or b2, and the list gets a three-entry row.
    auto row = [&](const char* label, double y, const char* pattern, double a, double b) {
        const QStringList values{Value(pattern, a), Value(pattern, b)};
        o.columns(Utf8(label), y, values, {b1, b2});
        l2 << Utf8(label) << values;
    };
    row("OPTIMALE BESTELLMENGE (Stück)  :", 9, "%16.2n", s.OptQty, s.CapOptQty);
    row("OPTIMALER HÖCHSTBESTAND (Stück):", 8, "%16.2n", s.OptMaxStock, s.CapOptMaxStock);
    row("OPTIMALE VERZUGSMENGE (Stück)  :", 7, "%16.2n", s.OptMaxShortage, s.CapOptMaxShortage);
    row("OPTIMALE ZAHL DER BESTELLUNGEN :", 6, "%16.2n", s.OptOrders, s.CapOptOrders);
    row("OPTIMALER SERVICEGRAD  (%)     :", 5, "%16.2n", s.OptServicePct, s.CapOptServicePct);
    // The three cost rows take element 1 of the per-alternative arrays in both columns.
    row("BESTELLFIXE KOSTEN :", 4, "%16.2m", s.AltOrderingCost[1], s.CapAltOrderingCost[1]);
    row("LAGERKOSTEN :", 3, "%16.2m", s.AltHoldingCost[1], s.CapAltHoldingCost[1]);
    row("VERZUGSKOSTEN :", 2, "%16.2m", s.AltShortageCost[1], s.CapAltShortageCost[1]);
    row("EINKAUSPREIS DER WARE :", 1, "%16.2m", s.OptPurchase, s.CapOptPurchase);
    row("GESAMTKOSTEN :", 0, "%16.2m", s.OptTotal, s.CapOptTotal);
}

// This function is also reached from the writer header. It writes rows from y = 10 down to 4, each
// followed by pad, into the list.
void Model12InputLines(Writer& w, const OptBestState& s, QStringList& list, const QStringList& pad)
{
    Sheet1012Lines input{w, list, pad};
    const PriceLine price = DiscountPriceLine(s);
    input(Utf8("Beschaffungsmenge je Periode (z.B. Jahresbedarf) :"), 10,
          Typed("%12.0n", s.OptDemand));
    input(Utf8("Fixe Kosten je Bestellung :"), 9, Typed("%12.2m", s.OptFixCost));
    input(price.label, 8, Typed("%12.2m", price.price));
    input(Utf8("Lagerkostensatz für das Eigenlager je Periode (%) :"), 7,
          Typed("%12.2n", s.OptHoldRate));
    input(Utf8("Lagerkostensatz für das Fremdlager je Periode (%) :"), 6,
          Typed("%12.2n", s.OptOutsideRate));
    input(Utf8("Verzugskostensatz je Periode (%):"), 5, Typed("%12.2n", s.OptBackorderRate));
    input(Utf8("Kapazitätsgrenze des Eigenlagers (Stück) :"), 4, Typed("%12.2n", s.OptCapacity));
}

// The base sheet gets two fifths of the form's width, and both sheets span y = -2 to 10 to leave
// room for the total row at -1.
void SheetModel12(OptBestState& s, const QString& currencyLabel, OptSheets& r)
{
    const double C = s.OptCapacity;
    const bool binding = C < s.OptMaxStock;
    const QString blank = QStringLiteral(" ");
    r.baseWidth = OptSheetWidth::TwoFifths;
    Range(r.base, 25, -2, 10);
    Writer w{r.base, 5, 10};
    // When binding, two blanks per input row give four entries, matching a label plus three
    // solution columns.
    Model12InputLines(w, s, r.printList1, binding ? QStringList{blank, blank} : QStringList{});

    QStringList& l2 = r.printList2;
    r.writesList2 = true;
    Range(r.optimum, 15, -2, 10);
    if (!binding) {
        Writer o{r.optimum, 5, 10};
        // Each pair holds a sentence and its y. The sentence is drawn and then followed by "@" in
        // the list.
        for (const auto& [text, y] :
             {std::pair{
                  Utf8("Die Kapazität des Eigenlagers ist größer als die optimale Bestellmenge."),
                  10.0},
              std::pair{
                  Utf8("Es ergeben sich daher keine Beschränkungen für die optimale Bestellmenge."),
                  9.0}}) {
            o.text(text, -15, y);
            l2 << text << QStringLiteral("@");
        }
        Sheet1012Lines line{o, l2, {}};
        const QString piece = Utf8(" Stück ");
        line(Utf8("OPTIMALE BESTELLMENGE : "), 8, Value("%12.2n", s.OptQty, piece));
        line(Utf8("OPTIMALER HÖCHSTBESTAND (RECHTZEITIGE BEDARFSDECKUNG): "), 7,
             Value("%12.2n", s.OptMaxStock, piece));
        line(Utf8("OPTIMALE VERZUGSMENGE (VERSPÄTETE BEDARFSDECKUNG) : "), 6,
             Value("%12.2n", s.OptMaxShortage, piece));
        line(Utf8("OPTIMALER SERVICEGRAD : "), 5,
             Value("%12.2n", s.OptServicePct, QStringLiteral(" %")));
        // The non-binding case records the shown service level in s.
        s.OptServiceLevel = s.OptServicePct;
        // A total at or above kTotalBound is left out, which leaves y = 4 empty.
        if (s.OptTotal < kTotalBound)
            line(Utf8(" MINIMALE GESAMTKOSTEN :  "), 4, Value("%12.2m", s.OptTotal));
        line(Utf8(" OPTIMALE ZAHL DER BESTELLUNGEN JE PERIODE :  "), 3,
             Value("%12.2n", s.OptOrders));
        return;
    }

    Writer o{r.optimum};
    for (const auto& [text, y] :
         {std::pair{
              Utf8("Die Kapazität des Eigenlagers ist kleiner als der optimale Höchstbestand."),
              10.0},
          std::pair{Utf8("Das Fremdlager wird in Anspruch genommen."), 9.0}}) {
        o.text(text, -15, y);
        // Padding each sentence row to four entries keeps the list aligned with the three-column
        // rows.
        l2 << text << QStringLiteral("@") << blank << blank;
    }
    const Box b1{-3, 6}, b2{3, 6}, b3{9, 6};
    o.head(Utf8("ohne Kapazitäts-"), b1, 8);
    // This heading spans x = 3 to 15, covering both b2 and b3, because those two columns share the
    // capacity restriction.
    o.head(Utf8("mit Kapazitätsbeschränkung"), Box{3, 12}, 8);
    o.head(Utf8("beschränkung"), b1, 7);
    o.head(Utf8("ohne Fremdlager"), b2, 7);
    o.head(Utf8("mit Fremdlager"), b3, 7);
    l2 << blank << Utf8("ohne Kapazitäts-") << Utf8("mit Kapazitätsbeschränkung") << blank;
    l2 << blank << Utf8("beschränkung") << Utf8("ohne Fremdlager") << Utf8("mit Fremdlager");
    auto row = [&](const QString& label, double y, double a, double b, double c) {
        const QStringList values{Value("%12.2n", a), Value("%12.2n", b), Value("%12.2n", c)};
        o.columns(label, y, values, {b1, b2, b3});
        l2 << label << values;
    };
    row(Utf8("OPTIMALE BESTELLMENGE (Stück) :"), 6, s.OptQty, s.CapOptQty, s.OutOptQty);
    row(Utf8("OPTIMALER HÖCHSTBESTAND (Stück) :"), 5, s.OptMaxStock, s.CapOptMaxStock,
        s.OutOptMaxStock);
    // The own-store stock repeats the first two maximum stocks. In the third column it is capped
    // at the capacity: for example, an OutOptMaxStock of 800 with C = 500 shows 500.
    row(Utf8("          EIGENLAGER (Stück) :"), 4, s.OptMaxStock, s.CapOptMaxStock,
        s.OutOptMaxStock > C ? C : s.OutOptMaxStock);
    const QString outside = Utf8("          FREMDLAGER (Stück) :");
    // Only the third solution has outside stock. The empty strings draw nothing, and the list gets
    // blanks in their place.
    o.columns(outside, 3, {QString(), QString(), Value("%12.2n", s.OutOptOutsideStock)},
              {b1, b2, b3});
    l2 << outside << blank << blank << Value("%12.2n", s.OutOptOutsideStock);
    row(Utf8("OPTIMALE VERZUGSMENGE (Stück) :"), 2, s.OptMaxShortage, s.CapOptMaxShortage,
        s.OutOptMaxShortage);
    row(Utf8("OPTIMALE ZAHL DER BESTELLUNGEN :"), 1, s.OptOrders, s.CapOptOrders, s.OutOptOrders);
    row(Utf8("OPTIMALER SERVICEGRAD  (%)      :"), 0, s.OptServicePct, s.CapOptServicePct,
        s.OutOptServicePct);
    // The binding case records the service level of the outside-store solution, not the
    // unrestricted one.
    s.OptServiceLevel = s.OutOptServicePct;
    // The bound is tested on OptTotal alone, yet it decides whether the whole row appears, all
    // three columns included.
    if (s.OptTotal < kTotalBound)
        row(QStringLiteral("GESAMTKOSTEN :") + currencyLabel, -1, s.OptTotal, s.CapOptTotal,
            s.OutOptTotal);
}

}  // namespace optsheet
