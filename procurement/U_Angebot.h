#pragma once
// Comparison of up to three supplier offers: from the list amount through
// discount, surcharges and cash discount to the landed cost and the price
// per unit. The offers live for the whole run (also when the form closes).
// Arrays over offers are indexed 1 … 3 (entry 0 unused).
#include <QString>
#include <QStringList>

#include <array>

inline constexpr int AngebotCount = 3;

struct AngebotState {
    int CurrentOffer = 0;  // offer being entered, 1 … 3
    std::array<int, AngebotCount + 1> OfferQuantity{};
    std::array<double, AngebotCount + 1> OfferListPrice{}, OfferDiscountPct{}, OfferSurchargePct{},
        OfferCashDiscountPct{}, OfferPacking{}, OfferTransport{};
    std::array<bool, AngebotCount + 1> OfferPackingIsPct{}, OfferTransportIsPct{}, OfferEntered{};
};

// The texts of the seven entry fields (quantity, list price, discount %,
// surcharges %, cash discount %, packing, transport) and the two boxes.
struct AngebotFields {
    std::array<QString, 7> text;
    bool packingIsPct = false;
    bool transportIsPct = false;
};

// Takes the fields over into offer n only when all seven convert (the
// quantity as a whole number) to figures of 0 or more, discount and cash
// discount 100 % at most; false leaves the offer as it was.
bool ReadOffer(AngebotState& s, int n, const AngebotFields& in);
// The first field (0 to 6, in the order of the screen) that ReadOffer
// refuses, -1 where it takes them all.
int RefusedOfferField(const AngebotFields& in);
inline const char* const AngebotInputError = "Fehler bei der Eingabe!\nBitte überprüfen!";
// The fields of a stored offer, numbers in the plain regional form.
AngebotFields ShowOffer(const AngebotState& s, int n);

// The comparison table: 12 rows × 4 columns, row and column titles in
// row 0 and column 0, offer i in column i (entered or not).
QList<QStringList> OfferComparisonRows(const AngebotState& s);
