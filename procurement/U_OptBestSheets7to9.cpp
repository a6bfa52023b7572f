// Result sheets of the discount models 7 to 9 and the price line that all
// discount models show.
#include "procurement/U_OptBestSheetWriter.h"

namespace optsheet {

// Picks the price tier for the quantity the model displays. Tier 2 is checked first, so a quantity
// that meets both thresholds gets DiscountPrice2. Example: DiscountQty1 100, DiscountQty2 500 and
// q 300 give tier 1; q 50 gives the base price OptPrice.
PriceLine DiscountPriceLine(const OptBestState& s)
{
    // The quantity whose price the sheet names: the optimum the model shows.
    double q = s.OptQty;
    // Models 8 and 11 show the capacity-bound optimum and model 12 the outside-store one. Every
    // other model keeps OptQty.
    switch (s.OptModel) {
    case 8:
    case 11:
        q = s.CapOptQty;
        break;
    case 9:
        // Without a binding capacity model 9 shows the unlimited optimum.
        q = s.OptCapacity < s.OptQty ? s.OutOptQty : s.OptQty;
        break;
    case 12:
        q = s.OutOptQty;
        break;
    default:
        break;
    }
    // The q > 0 check keeps a zero or negative quantity at the base price, even when a threshold
    // is zero.
    if (q > 0 && q >= s.DiscountQty2)
        return {Utf8("Rabattstufe 2: Stückpreis je Mengeneinheit :"), s.DiscountPrice2};
    if (q > 0 && q >= s.DiscountQty1)
        return {Utf8("Rabattstufe 1: Stückpreis je Mengeneinheit :"), s.DiscountPrice1};
    return {Utf8("Einstandspreis/Grundpreis je Mengeneinheit :"), s.OptPrice};
}

namespace {

// Lines 10 … 8 of models 7 to 9: demand, fix cost, price line.
void Sheet79Head(Writer& w, const OptBestState& s, QList<QStringList>& rows,
                 const QString& fixLabel)
{
    // The post-decrement places the three lines on rows 10, 9 and 8. Each pair is also appended to
    // rows so the caller can pad it.
    const PriceLine price = DiscountPriceLine(s);
    const std::pair<QString, QString> lines[] = {
        {Utf8("Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :"), Typed("%12.0f", s.OptDemand)},
        {fixLabel, Typed("%12.2m", s.OptFixCost)},
        {price.label, Typed("%12.2m", price.price)},
    };
    double y = 10;
    for (const auto& [label, value] : lines) {
        w.line(label, y--, value);
        rows.append({label, value});
    }
}

// The optimum lines 10 … 7 of models 7 and 8 (not binding).
void Sheet78Optimum(Writer& o, const OptBestState& s, QStringList& list)
{
    // Uses width 18 on rows 10 to 7. Callers add the service level on row 6.
    o.line(Utf8(" OPTIMALE BESTELLMENGE            :  "), 10,
           Value("%18.2f", s.OptQty, QStringLiteral(" Mengeneinheiten")), &list);
    o.line(Utf8(" BESTELLFIXE U. LAGERKOSTEN :  "), 9, Value("%18.2m", s.OptCost), &list);
    o.line(Utf8(" EINKAUFSPREIS DER BESTELLTEN WARE:  "), 8, PurchaseValue(18, s.OptPurchase),
           &list);
    o.line(Utf8(" ZAHL DER BESTELLUNGEN JE PERIODE :  "), 7, Value("%18.1f", s.OptOrders), &list);
}

// Appends each pair followed by pad. An empty pad keeps rows of two, {" "} makes rows of three,
// and two empty strings make rows of four.
void Sheet79Append(QStringList& list, const QList<QStringList>& rows, const QStringList& pad)
{
    for (const QStringList& row : rows)
        list << row << pad;
}

}  // namespace

// Model 7 has no capacity: four inputs on rows 10 to 7 go to printList1, and the optimum goes to
// printList2.
void SheetModel7(OptBestState& s, OptSheets& r)
{
    r.baseWidth = OptSheetWidth::Half;
    Range(r.base, 25, 1, 10);
    Writer w{r.base, 5, 10};
    QList<QStringList> inputs;
    Sheet79Head(w, s, inputs, Utf8("Fixe Kosten je Bestellung :"));
    w.line(Utf8("Lagerkostensatz je Periode (%) :"), 7, Typed("%12.2f", s.OptHoldRate));
    inputs.append({Utf8("Lagerkostensatz je Periode (%) :"), Typed("%12.2f", s.OptHoldRate)});
    Sheet79Append(r.printList1, inputs, {});

    r.writesList2 = true;
    Range(r.optimum, 15, 1, 10);
    Writer o{r.optimum, 5, 10};
    Sheet78Optimum(o, s, r.printList2);
    // The service level follows OptQty: any nonzero quantity shows 100 %, zero shows 0 %.
    o.line(Utf8(" SERVICEGRAD :"), 6,
           s.OptQty != 0 ? QStringLiteral(" 100 % ") : QStringLiteral(" 0 % "), &r.printList2);
}

// Here binding follows s.CapExceeded instead of a comparison made in this method.
void SheetModel8(OptBestState& s, OptSheets& r)
{
    const bool binding = s.CapExceeded;
    const double C = s.OptCapacity;
    r.baseWidth = OptSheetWidth::Half;
    Range(r.base, 25, 1, 10);
    Writer w{r.base, 5, 10};
    QList<QStringList> inputs;
    Sheet79Head(w, s, inputs, Utf8("Fixe Kosten je Bestellung :"));
    auto input = [&](const QString& label, double y, const QString& value) {
        w.line(label, y, value);
        inputs.append({label, value});
    };
    input(Utf8("Lagerkostensatz je Periode (%) :"), 7, Typed("%12.2f", s.OptHoldRate));
    input(Utf8("Kapazitätsgrenze des Eigenlagers (Stück):"), 6, Value("%12.2f", C));

    QStringList& l1 = r.printList1;
    QStringList& l2 = r.printList2;
    r.writesList2 = true;
    Range(r.optimum, 15, 1, 10);
    const QString blank = QStringLiteral(" ");
    // On the sheet the two sentences are split into four short lines on rows 5 to 2. The list gets
    // them as two whole sentences, each followed by "@".
    if (!binding) {
        double y = 5;
        for (const char* t :
             {"Die Kapazität des Eigenlagers", "ist größer als die optimale Bestellmenge.",
              "Es ergeben sich daher keine Beschränkungen", "für die optimale Bestellmenge."})
            w.text(Utf8(t), -15, y--);
        Sheet79Append(l1, inputs, {});
        l1 << Utf8("Die Kapazität des Eigenlagers ist größer als die optimale Bestellmenge.")
           << QStringLiteral("@")
           << Utf8("Es ergeben sich daher keine Beschränkungen für die optimale Bestellmenge.")
           << QStringLiteral("@");
        Writer o{r.optimum, 5, 10};
        Sheet78Optimum(o, s, l2);
        // In this case the service level is always printed as 100 %.
        o.line(Utf8(" SERVICEGRAD :"), 6, QStringLiteral(" 100 % "), &l2);
        return;
    }

    w.text(Utf8("Die Kapazität des Eigenlagers"), -15, 5);
    w.text(Utf8("ist kleiner als die optimale Bestellmenge."), -15, 4);
    // The first of these quantities that the capacity-bound optimum equals
    // names it; all are copies of the same figures.
    const double q = s.CapOptQty;
    // The array order settles ties. Example: with C 400 and DiscountQty1 also 400, a CapOptQty of
    // 400 gets the capacity sentence. The comparison uses exact equality.
    const std::pair<double, const char*> reasons[] = {
        {C, "Die optimale Bestellmenge entspricht hier der Lagerkapazität."},
        {s.LevelOptQty[0], "Die optimale Bestellmenge entspricht hier dem Optimum der Grundstufe."},
        {s.DiscountQty1,
         "Die optimale Bestellmenge entspricht hier der Mindestmenge der Rabattstufe 1."},
        {s.LevelOptQty[1],
         "Die optimale Bestellmenge entspricht hier dem Optimum der Rabattstufe 1."},
        {s.DiscountQty2,
         "Die optimale Bestellmenge entspricht hier der Mindestmenge der Rabattstufe 2."},
        {s.LevelOptQty[2],
         "Die optimale Bestellmenge entspricht hier dem Optimum der Rabattstufe 2."},
    };
    QString third;
    for (const auto& [value, text] : reasons)
        if (q == value) {
            third = Utf8(text);
            break;
        }
    // With no match, third stays empty and row 3 of the sheet gets no text.
    if (!third.isEmpty())
        w.text(third, -15, 3);
    // Rows of three: label, value and " ". The sentence rows that follow are padded with two
    // blanks to match.
    Sheet79Append(l1, inputs, {blank});
    l1 << Utf8("Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge.") << blank
       << blank;
    if (!third.isEmpty())
        l1 << third << blank << blank;
    else
        l1 << blank << blank;

    Writer o{r.optimum};
    const Box b1{-1, 7}, b2{6, 7};
    o.head(Utf8("ohne Kapazitäts-"), b1, 10);
    o.head(Utf8("mit Kapazitätsbeschränkung"), Box{2, 14}, 10);
    o.head(Utf8("beschränkung"), b1, 9);
    // The list splits the second title into "mit Kapazitäts-" and "beschränkung", while the sheet
    // writes it whole in one box.
    l2 << blank << Utf8("ohne Kapazitäts-") << Utf8("mit Kapazitäts-");
    l2 << QStringLiteral("  ") << Utf8("beschränkung") << Utf8("beschränkung");
    auto row = [&](const QString& label, double y, const QStringList& values) {
        o.columns(label, y, values, {b1, b2});
        l2 << label << values;
    };
    row(Utf8("OPTIMALE BESTELLMENGE  (Stück): "), 8,
        {Value("%12.2n", s.OptQty), Value("%12.2n", s.CapOptQty)});
    row(Utf8("MINIMUM BESTELLFIXE U. LAGERKOSTEN: "), 7,
        {Value("%12.2m", s.OptCost), Value("%12.2m", s.CapOptCost)});
    const QString purchaseLabel = Utf8("EINKAUFSPREIS DER BESTELLTEN WARE :");
    // The unlimited purchase value is shown only below 999999999999.9. Otherwise the first cell
    // stays empty, while the capacity-bound value is still shown.
    if (s.OptPurchase < 999999999999.9)
        row(purchaseLabel, 6, {Value("%12.2m", s.OptPurchase), Value("%12.2m", s.CapOptPurchase)});
    else
        row(purchaseLabel, 6, {QString(), Value("%12.2m", s.CapOptPurchase)});
    row(Utf8("ZAHL DER BESTELLUNGEN JE PERIODE:"), 5,
        {Value("%12.2n", s.OptOrders), Value("%12.2n", s.CapOptOrders)});
    // With C of zero or less, the capacity-bound column shows 0 % and the label gets a trailing
    // space. The unlimited column always shows 100 %.
    row(C > 0 ? Utf8("SERVICEGRAD :") : Utf8("SERVICEGRAD : "), 4,
        {Text("%12s", QStringLiteral("100 %")),
         Text("%12s", C > 0 ? QStringLiteral("100 %") : QStringLiteral("0 %"))});
}

// Model 9 binds when C is strictly below OptQty. When binding, a three-column table (unlimited,
// capacity without outside store, with outside store) goes to the sheet and to printList2.
// Otherwise a single result column is drawn. The list's input rows are built separately from the
// sheet lines.
void SheetModel9(OptBestState& s, OptSheets& r)
{
    const double C = s.OptCapacity;
    const bool binding = C < s.OptQty;
    r.baseWidth = OptSheetWidth::Half;
    Range(r.base, 25, -2, 10);
    Writer w{r.base, 5, 10};
    QList<QStringList> sheetRows;
    Sheet79Head(w, s, sheetRows, Utf8("Fixe Kosten je Bestellung :"));
    w.line(Utf8("Lagerkostensatz für das Eigenlager je Periode (%) :"), 7,
           Typed("%12.2n", s.OptHoldRate));
    w.line(Utf8("Lagerkostensatz für das Fremdlager je Periode (%) :"), 6,
           Typed("%12.2n", s.OptOutsideRate));
    w.line(Utf8("Kapazitätsgrenze des Eigenlagers (Stück):"), 5, Value("%12.0n", C));
    const QString first =
        binding ? Utf8("Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge.")
                : Utf8("Die Kapazität des Eigenlagers ist größer als die optimale Bestellmenge.");
    const QString second =
        binding ? Utf8("Das Fremdlager wird in Anspruch genommen.")
                : Utf8("Das Fremdlager braucht nicht in Anspruch genommen zu werden.");
    w.text(first, -15, 4);
    w.text(second, -15, 3);

    // The list's inputs have labels and patterns of their own.
    const PriceLine price = DiscountPriceLine(s);
    // Compared with the sheet, these labels drop the colon after fix cost and the rates. The rates
    // use %12.2f instead of %12.2n, and the capacity %12.0f instead of %12.0n.
    const QList<QStringList> inputs = {
        {Utf8("Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :"), Typed("%12.0f", s.OptDemand)},
        {Utf8("Fixe Kosten je Bestellung"), Typed("%12.2m", s.OptFixCost)},
        {price.label, Typed("%12.2m", price.price)},
        {Utf8("Lagerkostensatz für das Eigenlager je Periode (%)"), Typed("%12.2f", s.OptHoldRate)},
        {Utf8("Lagerkostensatz für das Fremdlager je Periode (%)"),
         Typed("%12.2f", s.OptOutsideRate)},
        {Utf8("Kapazitätsgrenze des Eigenlagers (Stück):"), Value("%12.0f", C)},
    };
    QStringList& l1 = r.printList1;
    QStringList& l2 = r.printList2;
    r.writesList2 = true;
    Range(r.optimum, 15, -2, 10);
    if (!binding) {
        Sheet79Append(l1, inputs, {});
        l1 << first << QStringLiteral("@")
           << Utf8("Das Fremdlager braucht nicht in Anspruch genommen zu werden.      ")
           << QStringLiteral("@");
        Writer o{r.optimum, 5, 10};
        o.line(Utf8(" OPTIMALE BESTELLMENGE :"), 10,
               Value("%18.2n", s.OptQty, QStringLiteral(" Mengeneinheiten")));
        o.line(Utf8(" BESTELLFIXE U. LAGERKOSTEN :  "), 9, Value("%18.2m", s.OptCost));
        o.line(Utf8(" EINKAUFSPREIS DER BESTELLTEN WARE:  "), 8, Value("%18.2m", s.OptPurchase));
        o.line(Utf8(" ZAHL DER BESTELLUNGEN JE PERIODE :  "), 7, Value("%18.2n", s.OptOrders));
        const QString service = s.OptQty != 0 ? QStringLiteral("100 %") : QStringLiteral("0 %");
        o.line(Utf8(" SERVICEGRAD :"), 6, Text("%18s", service));
        // The list starts with the purchase price, present only below kPurchaseBound, then
        // quantity, cost, orders and service level. The o.line calls above do not add to it.
        if (s.OptPurchase < kPurchaseBound)
            l2 << Utf8("EINKAUFSPREIS DER BESTELLTEN WARE:  ") << PurchaseValue(12, s.OptPurchase);
        l2 << Utf8("OPTIMALE BESTELLMENGE            :  ")
           << Value("%12.2f", s.OptQty, QStringLiteral(" Mengeneinheiten"));
        l2 << Utf8("MINIMUM BESTELLFIXE + LAGERKOSTEN:  ") << Value("%12.2m", s.OptCost);
        l2 << Utf8("ZAHL DER BESTELLUNGEN JE PERIODE :  ") << Value("%12.2f", s.OptOrders);
        l2 << Utf8("SERVICEGRAD:") << Text("%12s", service);
        return;
    }

    // Pads each input to four entries (label, value, "", "") to fit the table rows added later.
    Sheet79Append(l1, inputs, {QString(), QString()});
    const QString blank = QStringLiteral(" ");
    l1 << first << blank << blank << QString();
    l1 << second << blank << blank << QString();
    // The printed list repeats PrintList1, its last entry made a blank.
    l2 = l1;
    // Example: l1 ends with second, " ", " " and an empty string, so l2 ends with " " in place of
    // that empty string.
    l2.last() = blank;

    Writer o{r.optimum};
    const Box b1{-3, 6}, b2{3, 6}, b3{9, 6};
    // Two row titles at rows 10 and 9 sit on the left. The per-column heads read ohne/ohne,
    // mit/ohne and mit/mit, naming capacity limit and outside store in turn.
    o.text(Utf8("Kapazitätsbeschränkung"), -15, 10);
    o.text(Utf8("Fremdlager"), -15, 9);
    const QStringList heads1{QStringLiteral("ohne"), QStringLiteral("mit"), QStringLiteral("mit")};
    const QStringList heads2{QStringLiteral("ohne"), QStringLiteral("ohne"), QStringLiteral("mit")};
    const Box boxes[3] = {b1, b2, b3};
    for (int c = 0; c < 3; ++c) {
        o.head(heads1[c], boxes[c], 10);
        o.head(heads2[c], boxes[c], 9);
    }
    // Each header row is one title plus three heads, four entries like the value rows.
    l2 << Utf8("Kapazitätsbeschränkung") << heads1 << Utf8("Fremdlager") << heads2;
    auto row = [&](const char* label, double y, const QStringList& values) {
        o.columns(Utf8(label), y, values, {b1, b2, b3});
        l2 << Utf8(label) << values;
    };
    auto v = [](const char* pattern, double a, double b, double c) {
        return QStringList{Value(pattern, a), Value(pattern, b), Value(pattern, c)};
    };
    row("OPTIMALE BESTELLMENGE  (Stück)   :", 8, v("%15.2f", s.OptQty, s.CapOptQty, s.OutOptQty));
    row("BESTELLFIXE U. LAGERKOSTEN :", 7, v("%15.2m", s.OptCost, s.CapOptCost, s.OutOptCost));
    // The three purchase values have different bounds. If any of them exceeds its bound, only the
    // capacity-bound column is shown.
    if (s.OptPurchase < 999999999999.9 && s.CapOptPurchase < 1e18 && s.OutOptPurchase < 1e16)
        row("EINKAUFSPREIS DER BESTELLTEN WARE:", 6,
            v("%15.2m", s.OptPurchase, s.CapOptPurchase, s.OutOptPurchase));
    else
        row("EINKAUFSPREIS DER BESTELLTEN WARE:", 6,
            {QString(), Value("%15.2m", s.CapOptPurchase), QString()});
    row("ZAHL DER BESTELLUNGEN JE PERIODE :", 5,
        v("%15.2n", s.OptOrders, s.CapOptOrders, s.OutOptOrders));
    const QString full = Text("%15s", QStringLiteral("100 %"));
    // With C of zero or less, only the capacity-bound column shows 0 %; the other two always show
    // 100 %.
    row("SERVICEGRAD :", 4, {full, C > 0 ? full : Text("%15s", QStringLiteral("0 %")), full});
}

}  // namespace optsheet
