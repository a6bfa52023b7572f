// Supplier offers: reading the fields, the comparison table.
#include "procurement/U_Angebot.h"

#include "rtl/Regional.h"
#include "testsupport/CleanState.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class AngebotUnit : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        rtl::SetFormatSettings(rtl::GermanSettings());
    }

    static AngebotFields offer1(bool packingIsPct = false)
    {
        AngebotFields f;
        f.text = {"1000", "15,6", "5", "10", "2", "56", "23,89"};
        f.packingIsPct = packingIsPct;
        return f;
    }

    static QStringList column(const AngebotState& s, int offer)
    {
        QStringList c;
        for (const QStringList& row : OfferComparisonRows(s))
            c << row.value(offer).trimmed();
        return c;
    }
};

TEST_F(AngebotUnit, ComparisonRunsFromListAmountToPricePerUnit)
{
    AngebotState s;
    ASSERT_TRUE(ReadOffer(s, 1, offer1()));
    ASSERT_TRUE(ReadOffer(s, 2, offer1(true)));
    EXPECT_EQ(column(s, 0).mid(0, 3), QStringList({"", "Bestellmenge (Stück)", "Listenpreis"}));
    EXPECT_EQ(column(s, 1), QStringList({"Angebot 1", "1000", "15.600,00 €", "780,00 €",
                                         "1.560,00 €", "16.380,00 €", "327,60 €", "16.052,40 €",
                                         "56,00 €", "23,89 €", "16.132,29 €", "16,13 €"}));
    EXPECT_EQ(column(s, 2)[8], "8.989,34 €");
    EXPECT_EQ(column(s, 2)[10], "25.065,63 €");
    // An offer never entered: zero amounts and no price per unit.
    EXPECT_EQ(column(s, 3)[10], "0,00 €");
    EXPECT_EQ(OfferComparisonRows(s)[11][3], "   ---   ");
}

// Every amount is its exact value rounded once: a half cent rounds up on
// the decimal figure, a rate's amount is the rate of its exact base, and a
// "=" row is the exact result, even where its rows rounded leave a cent.
TEST_F(AngebotUnit, EveryAmountIsItsExactValueRoundedOnce)
{
    AngebotState s;
    AngebotFields f;
    f.text = {"3", "33,335", "0", "0", "0", "0", "0"};
    ASSERT_TRUE(ReadOffer(s, 1, f));
    // 3 x 33,335 = 100,005.
    EXPECT_EQ(column(s, 1)[2], "100,01 €");
    EXPECT_EQ(column(s, 1)[10], "100,01 €");
    EXPECT_EQ(column(s, 1)[11], "33,34 €");
    // 1 x 10,004 with 0,04 % surcharge: the target price is 10,008, so it
    // reads 10,01 under 10,00 and 0,00 (the cent stays; adding the rounded
    // rows would move it to 10,00).
    f.text = {"1", "10,004", "0", "0,04", "0", "0", "0"};
    ASSERT_TRUE(ReadOffer(s, 2, f));
    EXPECT_EQ(column(s, 2).mid(2, 4), QStringList({"10,00 €", "0,00 €", "0,00 €", "10,01 €"}));
    EXPECT_EQ(column(s, 2)[10], "10,01 €");
}

TEST_F(AngebotUnit, BadFieldStoresNothingOfTheOffer)
{
    // The last two: more than the whole price off, a negative price.
    const struct {
        int field;
        const char* text;
    } bad[] = {{0, "12,5"},  {0, "x"},  {3, "viel"}, {6, ""},    {0, "-1000"},
               {1, "-15,6"}, {2, "-5"}, {6, "-1"},   {2, "120"}, {4, "100,01"}};
    for (const auto& b : bad) {
        AngebotState s;
        ASSERT_TRUE(ReadOffer(s, 1, offer1()));
        AngebotFields f = offer1(true);
        f.text[0] = QStringLiteral("2000");
        f.text[b.field] = QString::fromUtf8(b.text);
        EXPECT_FALSE(ReadOffer(s, 1, f)) << b.field << b.text;
        EXPECT_EQ(RefusedOfferField(f), b.field) << b.text;
        EXPECT_EQ(s.OfferQuantity[1], 1000) << b.field << b.text;
        EXPECT_FALSE(s.OfferPackingIsPct[1]) << b.field << b.text;
    }
    EXPECT_EQ(RefusedOfferField(offer1()), -1);
    AngebotState s;
    ASSERT_TRUE(ReadOffer(s, 3, offer1(true)));
    const AngebotFields shown = ShowOffer(s, 3);
    EXPECT_EQ(shown.text, offer1().text);
    EXPECT_TRUE(shown.packingIsPct);
    // Tiny figures are shown as figures the field reads, not in exponent form.
    s.OfferListPrice[3] = 0.0000001;
    s.OfferDiscountPct[3] = 0.00001;
    EXPECT_EQ(ShowOffer(s, 3).text[1], "0,0000001");
    EXPECT_EQ(ShowOffer(s, 3).text[2], "0,00001");
}

}  // namespace
