// Result sheets of the order-quantity models: the frame, and the models 1 to 3.
#include "procurement/U_OptBestSheets.h"

#include "procurement/U_OptBestSheetWriter.h"

namespace optsheet {
namespace {

// Lines 10 … 8 of models 1 and 2: demand, fix cost, price.
void SheetBasicInputs(Writer& w, const OptBestState& s, QStringList& list)
{
    // Each w.line call adds the label at x = -15 and the value in the writer's box to the sheet.
    // Because a list is passed, it also appends the label and the value, so these three lines add
    // six entries to the list. The callers write the holding-rate line at y = 7 themselves.
    w.line(QStringLiteral("Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :"), 10,
           Typed("%12.0f", s.OptDemand), &list);
    w.line(QStringLiteral("Fixe Kosten je Bestellung"), 9, Typed("%12.2m", s.OptFixCost), &list);
    w.line(QStringLiteral("Einstandspreis je Mengeneinheit"), 8, Typed("%12.2m", s.OptPrice),
           &list);
}

// Always shows two decimals in a 12-wide money pattern, whatever decimals were typed, so the
// purchase line matches the cost lines around it.
QString SheetPurchase(const OptBestState& s)
{
    return PurchaseValue(12, s.OptPurchaseCost);
}

// Model 1 puts everything on the base sheet and leaves r.optimum undrawn. It is the only one of
// these three models that hides the sheet buttons and starts the list with the grid title followed
// by "@".
void SheetModel1(OptBestState& s, const QString& gridTitle, OptSheets& r)
{
    r.sheetButtons = false;
    Range(r.base, 25);
    Writer w{r.base};
    QStringList& list = r.printList1;
    list << gridTitle << QStringLiteral("@");
    SheetBasicInputs(w, s, list);
    w.line(QStringLiteral("Lagerkostensatz je Periode (%)"), 7, Typed("%12.2f", s.OptHoldRate),
           &list);
    // Two empty entries form an empty label/value row that separates the inputs from the results
    // in the print list.
    list << QString() << QString();
    w.line(QStringLiteral("OPTIMALE BESTELLMENGE :"), 5,
           Value("%12.2f", s.EoqQty, QStringLiteral(" Mengeneinheiten")), &list);
    w.line(QStringLiteral("MINIMUM BESTELLFIXE U. LAGERKOSTEN:  "), 4, Value("%12.2m", s.EoqCost),
           &list);
    // From kPurchaseBound up, the line is left out: nothing is drawn at y = 3 and the list gets no
    // row for it.
    if (s.OptPurchaseCost < kPurchaseBound)
        w.line(QStringLiteral("EINKAUFSPREIS DER BESTELLTEN WARE :  "), 3, SheetPurchase(s), &list);
    w.line(QStringLiteral("ZAHL DER BESTELLUNGEN JE PERIODE  :  "), 2, Value("%12.2f", s.EoqOrders),
           &list);
    // An order quantity of exactly 0 shows a service level of 0 %; any other quantity shows 100 %.
    const bool some = s.EoqQty != 0;
    w.line(some ? QStringLiteral("SERVICEGRAD:") : QStringLiteral("SERVICEGRAD :"), 1,
           rtl::Format(QStringLiteral("%12s"),
                       {some ? QStringLiteral("100 %") : QStringLiteral("0 %")}),
           &list);
}

// The inputs and the capacity sentences go on the base sheet, and the results on the optimum
// sheet. When the capacity is below the order quantity, this function writes Model2CapCost and
// Model2CapOrders into s before showing them.
void SheetModel2(OptBestState& s, OptSheets& r)
{
    Range(r.base, 25);
    Writer w{r.base};
    QStringList& l1 = r.printList1;
    SheetBasicInputs(w, s, l1);
    w.line(QStringLiteral("Lagerkostensatz je Periode (%)"), 7, Typed("%12.2f", s.OptHoldRate),
           &l1);
    w.line(QStringLiteral("Kapazitätsgrenze des Eigenlagers (Stück):"), 6,
           Typed("%12.0f", s.OptCapacity), &l1);
    // Equality counts as fitting: with a capacity of 500 and an EoqQty of 500, the unrestricted
    // figures are shown.
    const bool fits = s.OptCapacity >= s.EoqQty;
    const QString first =
        fits ? QStringLiteral(
                   "Die Kapazität des Eigenlagers ist größer als die optimale Bestellmenge.")
             : QStringLiteral(
                   "Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge.");
    const QString second =
        fits ? QStringLiteral(
                   "Es ergeben sich daher keine Beschränkungen für die optimale Bestellmenge.")
             : QStringLiteral("Die optimale Bestellmenge entspricht daher der Lagerkapazität.");
    w.text(first, -15, 4);
    w.text(second, -15, 3);
    // Each sentence is followed by "@" so that every sentence takes one label/value pair of the
    // list.
    l1 << first << QStringLiteral("@") << second << QStringLiteral("@");

    // Set in every model-2 run, so printList2 replaces what PrintList2 held before.
    r.writesList2 = true;
    Range(r.optimum, 15);
    Writer o{r.optimum};
    QStringList& l2 = r.printList2;
    // The purchase line sits at y = 10 in both branches below, so it is written before the
    // branches split.
    if (s.OptPurchaseCost < kPurchaseBound)
        o.line(QStringLiteral("EINKAUFSPREIS DER BESTELLTEN WARE:  "), 10, SheetPurchase(s), &l2);
    const QString costLabel = QStringLiteral("MINIMUM BESTELLFIXE + LAGERKOSTEN:  ");
    const QString ordersLabel = QStringLiteral("ZAHL DER BESTELLUNGEN JE PERIODE :  ");
    // In this case only four result lines are written, and the capacity fields in s keep whatever
    // they held.
    if (fits) {
        o.line(QStringLiteral("OPTIMALE BESTELLMENGE            :  "), 9,
               Value("%12.2f", s.EoqQty, QStringLiteral(" Mengeneinheiten")), &l2);
        o.line(costLabel, 8, Value("%12.2m", s.EoqCost), &l2);
        o.line(ordersLabel, 7, Value("%12.2f", s.EoqOrders), &l2);
        o.line(QStringLiteral("SERVICEGRAD:"), 6,
               rtl::Format(QStringLiteral("%12s"), {QStringLiteral("100 %")}), &l2);
        return;
    }
    // Ordering exactly the capacity gives D / C orders, and an average stock of C / 2 is charged
    // at OptHoldCost. For example, D = 1000, C = 200, a fix cost of 50 and a hold cost of 2 give 5
    // orders and 5 · 50 + 100 · 2 = 450. The guard keeps a zero capacity from dividing by zero.
    if (s.OptCapacity > 0) {
        s.Model2CapCost =
            s.OptDemand / s.OptCapacity * s.OptFixCost + s.OptCapacity / 2 * s.OptHoldCost;
        s.Model2CapOrders = s.OptDemand / s.OptCapacity;
    } else {
        s.Model2CapCost = s.Model2CapOrders = 0;
    }
    const QString qtyLabel = QStringLiteral("OPTIMALE BESTELLMENGE  (Stück)   :  ");
    const QString without = QStringLiteral("Ohne Kapazitätsbeschränkung");
    o.text(without, -13, 9);
    l2 << without << QStringLiteral("@");
    o.line(qtyLabel, 8, Value("%12.2f", s.EoqQty), &l2);
    o.line(costLabel, 7, Value("%12.2m", s.EoqCost), &l2);
    o.line(ordersLabel, 6, Value("%12.2f", s.EoqOrders), &l2);
    o.line(QStringLiteral("SERVICEGRAD "), 5, QStringLiteral(" 100 % "), &l2);
    const QString with = QStringLiteral("     mit Kapazitätsbeschränkung ");
    o.text(with, -13, 4);
    l2 << with << QStringLiteral("@");
    // With the limit binding, the order quantity equals the capacity, so the capacity is shown
    // with its typed decimals.
    o.line(qtyLabel, 3, Typed("%12.2f", s.OptCapacity), &l2);
    o.line(costLabel, 2, Value("%12.2m", s.Model2CapCost), &l2);
    o.line(ordersLabel, 1, Value("%12.2f", s.Model2CapOrders), &l2);
    // The service level with the restriction is 0 % only when the capacity is not positive, which
    // matches the zeroed figures above.
    const bool any = s.OptCapacity > 0;
    o.line(any ? QStringLiteral("SERVICEGRAD") : QStringLiteral("SERVICEGRAD "), 0,
           rtl::Format(QStringLiteral("%12s"),
                       {any ? QStringLiteral("100 % ") : QStringLiteral("0 % ")}),
           &l2);
}

void SheetModel3(OptBestState& s, OptSheets& r)
{
    r.baseWidth = OptSheetWidth::Half;
    Range(r.base, 25);
    Writer w{r.base};
    // Same test as in model 2: equality still counts as fitting.
    const bool fits = s.OptCapacity >= s.EoqQty;
    // Rows of 2 while the capacity suffices, rows of 3 when it binds.
    QStringList& l1 = r.printList1;
    // w.line gets no list here, so the lambda can append the entries itself and add the padding
    // entry when the capacity binds.
    auto input = [&](const QString& label, double y, const QString& value) {
        w.line(label, y, value);
        l1 << label << value;
        if (!fits)
            l1 << QString();
    };
    input(QStringLiteral("Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :"), 10,
          Typed("%12.0f", s.OptDemand));
    input(QStringLiteral("Fixe Kosten je Bestellung"), 9, Typed("%12.2m", s.OptFixCost));
    input(QStringLiteral("Einstandspreis je Mengeneinheit"), 8, Typed("%12.2m", s.OptPrice));
    input(QStringLiteral("Lagerkostensatz für das Eigenlager je Periode (%)"), 7,
          Typed("%12.2f", s.OptHoldRate));
    input(QStringLiteral("Lagerkostensatz für das Fremdlager je Periode (%)"), 6,
          Typed("%12.2f", s.OptOutsideRate));
    input(QStringLiteral("Kapazitätsgrenze des Eigenlagers (Stück):"), 5,
          Typed("%12.0f", s.OptCapacity));
    const QString first =
        fits ? QStringLiteral(
                   "Die Kapazität des Eigenlagers ist größer als die optimale Bestellmenge.")
             : QStringLiteral(
                   "Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge.");
    const QString second =
        fits ? QStringLiteral("Das Fremdlager braucht nicht in Anspruch genommen zu werden.      ")
             : QStringLiteral("Das Fremdlager wird in Anspruch genommen.");
    w.text(first, -15, 3);
    w.text(second, -15, 2);
    // The sentences get the same padding as the input rows, so all rows of printList1 keep one
    // width.
    for (const QString& sentence : {first, second}) {
        l1 << sentence << QStringLiteral("@");
        if (!fits)
            l1 << QString();
    }

    r.writesList2 = true;
    Range(r.optimum, 15);
    Writer o{r.optimum};
    QStringList& l2 = r.printList2;
    const QString purchaseLabel = QStringLiteral("EINKAUFSPREIS DER BESTELLTEN WARE:  ");
    const QString costLabel = QStringLiteral("MINIMUM BESTELLFIXE + LAGERKOSTEN:  ");
    const QString ordersLabel = QStringLiteral("ZAHL DER BESTELLUNGEN JE PERIODE :  ");
    const bool purchaseShown = s.OptPurchaseCost < kPurchaseBound;
    // When the capacity fits, the result is a single column like model 2's, one line lower, with
    // the purchase line at y = 8.
    if (fits) {
        if (purchaseShown)
            o.line(purchaseLabel, 8, SheetPurchase(s), &l2);
        o.line(QStringLiteral("OPTIMALE BESTELLMENGE            :  "), 7,
               Value("%12.2f", s.EoqQty, QStringLiteral(" Mengeneinheiten")), &l2);
        o.line(costLabel, 6, Value("%12.2m", s.EoqCost), &l2);
        o.line(ordersLabel, 5, Value("%12.2f", s.EoqOrders), &l2);
        o.line(QStringLiteral("SERVICEGRAD:"), 4,
               rtl::Format(QStringLiteral("%12s"),
                           {s.EoqQty != 0 ? QStringLiteral("100 %") : QStringLiteral("0 %")}),
               &l2);
        return;
    }
    // When the capacity binds, the purchase row in the list starts with an empty entry, which
    // makes it a three-entry row like the comparison rows below.
    if (purchaseShown) {
        o.line(purchaseLabel, 10, SheetPurchase(s));
        l2 << QString() << purchaseLabel << SheetPurchase(s);
    }
    // The left edges of the three 10-wide columns: without restriction, with restriction but no
    // outside store, and with the outside store.
    const double colX[3] = {-15, -5, 5};
    auto s30 = [](const char* t) {
        return rtl::Format(QStringLiteral("%30s"), {QString::fromUtf8(t)});
    };
    o.head(s30("ohne Kapazitäts-"), -15, 9, 10);
    o.head(s30("mit Kapazitätsbeschränkung"), 0, 9, 10);
    // The list row is: the first heading, an empty middle, and then the second heading.
    l2 << s30("ohne Kapazitäts-") << QString() << s30("mit Kapazitätsbeschränkung");
    const QString heads2[3] = {s30("beschränkung"), s30("ohne Fremdlager"), s30("mit Fremdlager")};
    for (int c = 0; c < 3; ++c) {
        o.head(heads2[c], colX[c], 8, 10);
        l2 << heads2[c];
    }
    // The label is drawn at y and its three values one line lower. The list gets the label, "@"
    // and an empty entry as one row, followed by the three values as the next row.
    auto row = [&](const QString& label, double y, const QStringList& values) {
        o.text(label, -15, y);
        l2 << label << QStringLiteral("@") << QString();
        for (int c = 0; c < 3; ++c) {
            o.head(values[c], colX[c], y - 1, 10);
            l2 << values[c];
        }
    };
    const char* const m15 = "%15.2m";
    row(QStringLiteral("OPTIMALE BESTELLMENGE:  (Mengeneinheiten)"), 7,
        {Value("%15.2f", s.EoqQty), Value("%15.2f", s.CapQty), Value("%15.2f", s.OutQty)});
    row(costLabel, 5, {Value(m15, s.EoqCost), Value(m15, s.CapTotalCost), Value(m15, s.OutCost)});
    // The order counts use one decimal here, while the single-column results above use two.
    row(ordersLabel, 3,
        {Value("%15.1f", s.EoqOrders), Value("%15.1f", s.CapOrders), Value("%15.1f", s.OutOrders)});
    auto pct = [](const char* t) {
        return rtl::Format(QStringLiteral("%15s"), {QString::fromUtf8(t)});
    };
    // Only the middle column depends on the capacity: it shows 0 % when the capacity is not
    // positive.
    row(QStringLiteral("SERVICEGRAD:"), 1,
        {pct("100 %"), s.OptCapacity > 0 ? pct("100 %") : pct("0 %"), pct("100 %")});
}

}  // namespace
}  // namespace optsheet

// Integer division throughout. For example, a form width of 1001 gives 500 for Half, 450 for
// HalfLess50 and 1001 / 5 · 2 = 400 for TwoFifths. Unchanged yields -1, so callers must treat a
// negative result as "leave the width".
int OptSheetWidthFor(OptSheetWidth width, int formWidth)
{
    switch (width) {
    case OptSheetWidth::Half:
        return formWidth / 2;
    case OptSheetWidth::HalfLess50:
        return formWidth / 2 - 50;
    case OptSheetWidth::TwoFifths:
        return formWidth / 5 * 2;
    case OptSheetWidth::Unchanged:
        break;
    }
    return -1;
}

// The result is default-constructed before the dispatch. An unknown model number therefore returns
// undrawn sheets, empty lists, sheetButtons true and writesList2 false, so PrintList2 is left as
// it was.
OptSheets WriteOptimumSheets(OptBestState& s, const QString& gridTitle,
                             const QString& currencyLabel)
{
    using namespace optsheet;
    OptSheets r;
    switch (s.OptModel) {
    case 1:
        SheetModel1(s, gridTitle, r);
        break;
    case 2:
        SheetModel2(s, r);
        break;
    case 3:
        SheetModel3(s, r);
        break;
    case 4:
        SheetModel4(s, currencyLabel, r);
        break;
    case 5:
        SheetModel5(s, r);
        break;
    case 6:
        SheetModel6(s, r);
        break;
    case 7:
        SheetModel7(s, r);
        break;
    case 8:
        SheetModel8(s, r);
        break;
    case 9:
        SheetModel9(s, r);
        break;
    case 10:
        SheetModel10(s, r);
        break;
    case 11:
        SheetModel11(s, r);
        break;
    case 12:
        SheetModel12(s, currencyLabel, r);
        break;
    default:
        break;
    }
    return r;
}
