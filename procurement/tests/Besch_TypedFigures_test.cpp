// A typed price, cost, rate or level reads on the summaries as it was typed,
// not rounded to the two decimals of the results beside it.
#include "procurement/U_Bestell.h"
#include "procurement/U_Kennzahl.h"
#include "procurement/U_Lager.h"
#include "procurement/U_OptBestSheets.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class BeschTypedFigures : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // The text after label in a label/value list.
    static QString After(const QStringList& list, const QString& label)
    {
        const qsizetype at = list.indexOf(label);
        return at < 0 ? QStringLiteral("<none>") : list.value(at + 1).trimmed();
    }
};

TEST_F(BeschTypedFigures, SummariesShowTheTypedFigures)
{
    WarehouseState w;
    std::array<QString, 5> lager{"1000", "1,005", "500", "2,0049", "300"};
    ASSERT_FALSE(ReadWarehouseInputs(w, lager));
    ComputeCriticalQuantity(w);
    const QStringList store = ShowWarehouseSheets(w).PrintList;
    EXPECT_EQ(After(store, "Variable Stückkosten Eigenlager :"), "1,005 €");
    EXPECT_EQ(After(store, "Variable Stückkosten Fremdlager :"), "2,0049 €");
    EXPECT_EQ(After(store, "Fixkosten Eigenlager :"), "1.000,00 €");

    OrderPointState p;
    p.ShortagesPlanned = true;
    OrderPointTexts order{"200", "10", "5", "0", "92,5"};
    ASSERT_FALSE(CheckOrderPointInput(p, order));
    ComputeOrderPoint(p);
    EXPECT_EQ(After(ShowOrderPointSheet(p).PrintList, "Servicegrad in % :"), "92,5");

    KennzahlState k;
    k.YearInterestPercent = 8.1255;
    EXPECT_EQ(InterestRateCaption(k), "JAHRESZINSSATZ: 8,1255 %");

    // Model 7: the optimum stays at the base price.
    OptBestState s;
    s.OptModel = 7;
    std::array<QString, OptFieldCount> opt{"1000", "33,335", "",     "9,875", "10",  "",
                                           "",     "5000",   "9,50", "10000", "9,00"};
    ASSERT_FALSE(CheckOptInputs(s, opt));
    EvaluateOptModel(s);
    const QStringList sheet = WriteOptimumSheets(s, QString(), QStringLiteral("€")).printList1;
    EXPECT_EQ(After(sheet, "Fixe Kosten je Bestellung :"), "33,335 €")
        << sheet.join('|').toStdString();
    EXPECT_EQ(After(sheet, "Einstandspreis/Grundpreis je Mengeneinheit :"), "9,875 €");
}

}  // namespace
