// Result sheets and print lists of the order-quantity models 1 to 3.
#include "procurement/U_OptBestSheets.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class OptSheetsTest : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    static OptBestState Evaluated(int model, double C)
    {
        OptBestState s;
        s.OptModel = quint16(model);
        s.OutsideStoreOn = model == 3;
        std::array<QString, OptFieldCount> texts{"1000", "50", QString::number(C), "10", "10", "20", ""};
        EXPECT_FALSE(CheckOptInputs(s, texts).has_value());
        EvaluateOptModel(s);
        return s;
    }

    static QString TextAt(const OptSheet& sheet, double x, double y)
    {
        for (const OptSheetText& t : sheet.texts)
            if (t.x == x && t.y == y)
                return t.text;
        return QStringLiteral("<none>");
    }
};

TEST_F(OptSheetsTest, Model1PrintsTheTitleInputsAndOptimumInRowsOfTwo)
{
    OptBestState s = Evaluated(1, 0);
    const OptSheets r = WriteOptimumSheets(s, QStringLiteral("TITEL"));
    EXPECT_FALSE(r.sheetButtons);
    EXPECT_FALSE(r.optimum.drawn);
    EXPECT_FALSE(r.writesList2);
    ASSERT_EQ(r.printList1.size(), 22);
    EXPECT_EQ(r.printList1.mid(0, 2), (QStringList{"TITEL", "@"}));
    EXPECT_EQ(r.printList1.mid(10, 2), (QStringList{"", ""}));
    EXPECT_EQ(r.printList1.mid(12, 2),
              (QStringList{"OPTIMALE BESTELLMENGE :", "      316,23 Mengeneinheiten"}));
    EXPECT_EQ(r.printList1.mid(16, 2), (QStringList{"EINKAUFSPREIS DER BESTELLTEN WARE :  ", "    10.000 €"}));
    EXPECT_EQ(r.printList1.mid(20, 2), (QStringList{"SERVICEGRAD:", "       100 %"}));
    EXPECT_EQ(TextAt(r.base, 2, 5), QStringLiteral("      316,23 Mengeneinheiten"));

    // A purchase at the bound leaves its line out; the others keep their rows.
    s.OptPurchaseCost = 999999999999.4;
    s.EoqQty = 0;
    const OptSheets big = WriteOptimumSheets(s, QStringLiteral("TITEL"));
    EXPECT_EQ(big.printList1.size(), 20);
    EXPECT_EQ(TextAt(big.base, -15, 3), QStringLiteral("<none>"));
    EXPECT_EQ(TextAt(big.base, -15, 2), QStringLiteral("ZAHL DER BESTELLUNGEN JE PERIODE  :  "));
    EXPECT_EQ(big.printList1.mid(18, 2), (QStringList{"SERVICEGRAD :", "         0 %"}));
}

TEST_F(OptSheetsTest, Model2ComparesOptimumAndCapacity)
{
    OptBestState s = Evaluated(2, 200);
    const OptSheets r = WriteOptimumSheets(s, QString());
    EXPECT_DOUBLE_EQ(s.Model2CapCost, 350);
    EXPECT_DOUBLE_EQ(s.Model2CapOrders, 5);
    EXPECT_EQ(r.printList1.mid(10, 4),
              (QStringList{"Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge.", "@",
                           "Die optimale Bestellmenge entspricht daher der Lagerkapazität.", "@"}));
    ASSERT_EQ(r.printList2.size(), 22);
    EXPECT_EQ(r.printList2.mid(2, 2), (QStringList{"Ohne Kapazitätsbeschränkung", "@"}));
    EXPECT_EQ(r.printList2.mid(10, 2), (QStringList{"SERVICEGRAD ", " 100 % "}));
    EXPECT_EQ(r.printList2.mid(16, 2), (QStringList{"MINIMUM BESTELLFIXE + LAGERKOSTEN:  ", "    350,00 €"}));
    EXPECT_EQ(TextAt(r.optimum, -13, 4), QStringLiteral("     mit Kapazitätsbeschränkung "));

    // C equal to the optimum does not bind; C = 0 binds without cost.
    s.OptCapacity = s.EoqQty;
    EXPECT_EQ(WriteOptimumSheets(s, QString()).printList2.size(), 10);
    s.OptCapacity = 0;
    const OptSheets none = WriteOptimumSheets(s, QString());
    EXPECT_EQ(s.Model2CapCost, 0);
    EXPECT_EQ(none.printList2.mid(20, 2), (QStringList{"SERVICEGRAD ", "        0 % "}));
}

TEST_F(OptSheetsTest, Model3BindingPrintsThreeColumns)
{
    OptBestState s = Evaluated(3, 200);
    const OptSheets r = WriteOptimumSheets(s, QString());
    EXPECT_TRUE(r.baseHalfWidth);
    ASSERT_EQ(r.printList1.size(), 24);  // six inputs and two sentences in rows of 3
    EXPECT_EQ(r.printList1.mid(18, 3),
              (QStringList{"Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge.", "@", ""}));
    ASSERT_EQ(r.printList2.size(), 33);
    EXPECT_EQ(r.printList2.mid(0, 3), (QStringList{"", "EINKAUFSPREIS DER BESTELLTEN WARE:  ", "    10.000 €"}));
    EXPECT_EQ(r.printList2.mid(12, 3), (QStringList{"         316,23", "         200,00", "         264,58"}));
    EXPECT_EQ(r.printList2.mid(18, 3), (QStringList{"       316,23 €", "       350,00 €", "       329,15 €"}));

    s.OptCapacity = 400;
    const OptSheets fits = WriteOptimumSheets(s, QString());
    EXPECT_EQ(fits.printList1.size(), 16);
    EXPECT_EQ(fits.printList2.size(), 10);
    EXPECT_EQ(fits.printList1.mid(14, 2),
              (QStringList{"Das Fremdlager braucht nicht in Anspruch genommen zu werden.      ", "@"}));
}

}  // namespace
