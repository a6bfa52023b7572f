/*
 * Moves one offer's figures between the entry fields and the offer state, and builds the
 * comparison table of all offers. ReadOffer checks the fields with RefusedOfferField before it
 * writes anything, so a refused entry leaves the state unchanged. ShowOffer does the reverse and
 * turns stored figures into field texts. OfferComparisonRows derives each offer's price chain,
 * from list price down to unit price.
 */
#include "procurement/U_Angebot.h"

#include "procurement/BeschFigures.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"

bool ReadOffer(AngebotState& s, int n, const AngebotFields& in)
{
    // Offers are numbered from 1. An n outside 1 to AngebotCount, or any refused field, returns
    // false before the state is touched.
    if (n < 1 || n > AngebotCount || RefusedOfferField(in) >= 0)
        return false;
    // All parsing goes into a copy that is assigned to s only at the end, so s is never left half
    // written.
    AngebotState read = s;
    double* const decimals[] = {&read.OfferListPrice[n],    &read.OfferDiscountPct[n],
                                &read.OfferSurchargePct[n], &read.OfferCashDiscountPct[n],
                                &read.OfferPacking[n],      &read.OfferTransport[n]};
    rtl::TryStrToInt(in.text[0], read.OfferQuantity[n]);
    // Field f from 1 to 6 goes to decimals[f - 1]: text[1] is the list price and text[6] is the
    // transport.
    for (int f = 1; f < 7; ++f)
        rtl::TryStrToFloat(in.text[f], *decimals[f - 1]);
    read.OfferPackingIsPct[n] = in.packingIsPct;
    read.OfferTransportIsPct[n] = in.transportIsPct;
    s = read;
    return true;
}

int RefusedOfferField(const AngebotFields& in)
{
    // No figure of an offer is below 0: a negative quantity, price or
    // percentage gives amounts no order has.
    int quantity = 0;
    // Returns the index of the first refused field, checking the quantity (0) first and then
    // fields 1 to 6 in order; -1 means every field passes. The test !(v >= 0) also refuses NaN.
    if (!rtl::TryStrToInt(in.text[0], quantity) || quantity < 0)
        return 0;
    for (int f = 1; f < 7; ++f) {
        double v = 0;
        if (!rtl::TryStrToFloat(in.text[f], v) || !(v >= 0))
            return f;
        // More than the whole price off (discount, cash discount) would
        // give a negative price.
        if ((f == 2 || f == 4) && v > 100)
            return f;
    }
    return -1;
}

AngebotFields ShowOffer(const AngebotState& s, int n)
{
    AngebotFields f;
    if (n < 1 || n > AngebotCount)
        return f;
    f.text[0] = QString::number(s.OfferQuantity[n]);
    const double values[] = {s.OfferListPrice[n],    s.OfferDiscountPct[n],
                             s.OfferSurchargePct[n], s.OfferCashDiscountPct[n],
                             s.OfferPacking[n],      s.OfferTransport[n]};
    for (int k = 0; k < 6; ++k)
        f.text[k + 1] = rtl::EntryFigureText(values[k], 0);
    f.packingIsPct = s.OfferPackingIsPct[n];
    f.transportIsPct = s.OfferTransportIsPct[n];
    return f;
}

QList<QStringList> OfferComparisonRows(const AngebotState& s)
{
    QList<QStringList> rows = {{QStringLiteral(" "), QStringLiteral("Angebot 1"),
                                QStringLiteral("Angebot 2"), QStringLiteral("Angebot 3")}};
    const char* const titles[] = {"Bestellmenge (Stück)", "Listenpreis",          " - Rabatt",
                                  " + Zuschläge",         " = Zieleinkaufspreis", " - Skonto",
                                  " = Bareinkaufspreis",  " + Verpackung",        " + Transport",
                                  " = Einstandspreis",    " = Stückpreis"};
    for (const char* t : titles)
        rows.append({QString::fromUtf8(t)});
    auto money = [](double v) { return rtl::Format(QStringLiteral("%15.2m"), {v}); };
    for (int i = 1; i <= AngebotCount; ++i) {
        // Every amount exact, rounded once as the table shows it: a rate's
        // amount is that rate of its exact base.
        const int q = s.OfferQuantity[i];
        // Example: 10 pieces at 20 with a 10% discount and no surcharge give a list amount of 200,
        // a discount of 20 and a target of 180. A 2% cash discount is then 3.60, leaving 176.40.
        // Packing flagged as 5% adds 8.82; unflagged, its figure is added once as an amount.
        const double list = q * s.OfferListPrice[i];
        const double discount = list * s.OfferDiscountPct[i] / 100;
        const double surcharge = list * s.OfferSurchargePct[i] / 100;
        const double target = list - discount + surcharge;
        const double cashDiscount = target * s.OfferCashDiscountPct[i] / 100;
        const double cash = target - cashDiscount;
        const double packing =
            s.OfferPackingIsPct[i] ? cash * s.OfferPacking[i] / 100 : s.OfferPacking[i];
        const double transport =
            s.OfferTransportIsPct[i] ? cash * s.OfferTransport[i] / 100 : s.OfferTransport[i];
        const double landed = cash + packing + transport;
        // Row 0 is the header; rows 1 to 11 follow the titles in order, and each offer appends one
        // column to every row.
        rows[1].append(rtl::Format(QStringLiteral("%15d"), {q}));
        for (const auto& [row, v] : {std::pair{2, list},
                                     {3, discount},
                                     {4, surcharge},
                                     {5, target},
                                     {6, cashDiscount},
                                     {7, cash},
                                     {8, packing},
                                     {9, transport},
                                     {10, landed}})
            rows[row].append(money(v));
        // A quantity of 0 shows dashes instead of dividing by zero.
        rows[11].append(q == 0 ? QStringLiteral("   ---   ") : money(landed / q));
    }
    return rows;
}
