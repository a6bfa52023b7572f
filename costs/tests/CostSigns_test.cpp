// One rule for signs on the cost sheets and calculations: a quantity,
// price, cost, key or rate below 0 (a share taken off a price above 100 %)
// is refused by the entry and by the loader, never taken and never used as
// its absolute value; a file whose figures contradict each other is
// refused; a file keeps the mode its costs were given in.
#include "costs/FigureBounds.h"
#include "costs/U_Bab.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testsupport/PrintQString.h"

namespace {

class CostSignsTest : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

QByteArray SignsWithDouble(QByteArray bytes, int offset, double v)
{
    std::memcpy(bytes.data() + offset, &v, 8);
    return bytes;
}

// Two products per unit, with quantities, as the entry leaves them.
CostUnitProgramme SignsProgramme()
{
    CostUnitProgramme p;
    p.PerUnitMode = true;
    p.ProductCount = 2;
    p.Slot(1).Name = QStringLiteral("A");
    p.Slot(1).FmUnit = 10;
    p.Slot(1).FlUnit = 20;
    p.Slot(1).SekFtUnit = 3;
    p.Slot(1).SekVtUnit = 4;
    p.Slot(1).UnitPrice = 100;
    p.Slot(1).Quantity = 100;
    p.Slot(2).Name = QStringLiteral("B");
    p.Slot(2).FmUnit = 11;
    p.Slot(2).FlUnit = 21;
    p.Slot(2).SekFtUnit = 5;
    p.Slot(2).SekVtUnit = 6.1;
    p.Slot(2).UnitPrice = 120;
    p.Slot(2).Quantity = 3;
    return p;
}

TEST_F(CostSignsTest, EntriesRefuseEveryFigureBelowZero)
{
    // Cost-centre sheet: a total or a key of -1 in any column.
    for (int col = 2; col <= 6; ++col) {
        CostCentreSheet s;
        s.OverheadKindCount = 1;
        s.Kinds[0].Total = 7;
        QList<QStringList> cells{
            {}, {}, {"1", "Hilfsstoffe", "60000", "5000", "20000", "10000", "10000"}};
        cells[2][col] = QStringLiteral("-1");
        const std::optional<BabCellRef> refused = ReadOverheadGrid(s, cells);
        ASSERT_TRUE(refused) << col;
        EXPECT_EQ(refused->col, col);
        EXPECT_EQ(refused->row, 2);
        EXPECT_TRUE(refused->negative);
        EXPECT_TRUE(OverheadCellRefusal(cells, *refused)
                        .startsWith(QStringLiteral("Gemeinkostenart 1 (Hilfsstoffe), ")))
            << col;
        EXPECT_TRUE(OverheadCellRefusal(cells, *refused).endsWith(figure::NegativeRefusal()));
        EXPECT_EQ(s.Kinds[0].Total, 7) << "nothing taken";
    }
    // Reference figures: every cost refused below 0, the stock change not.
    for (int i : {0, 1, 3, 4}) {
        QStringList texts{"1000", "400", "0", "0", "0"};
        texts[i] = QStringLiteral("-1");
        CostCentreSheet s;
        EXPECT_FALSE(ReadReferenceFigures(s, texts)) << i;
        EXPECT_EQ(RefusedReferenceFigure(texts), i);
        EXPECT_TRUE(ReferenceFigureRefusal(texts).endsWith(figure::NegativeRefusal()));
        EXPECT_EQ(s.FM, 0) << "nothing taken";
    }
    CostCentreSheet withDecrease;
    EXPECT_TRUE(ReadReferenceFigures(withDecrease, {"1000", "400", "-1", "0", "0"}));
    EXPECT_EQ(withDecrease.StockChange, -1);
    EXPECT_EQ(ReferenceFigureRefusal({"x", "0", "0", "0", "0"}),
              QStringLiteral("Fertigungsmaterial:\nEingabefehler"));

    // Product data in either mode, quantities and prices: the cell refused.
    for (bool perUnit : {true, false}) {
        for (int col = 2; col <= 5; ++col) {
            CostUnitProgramme p = SignsProgramme();
            p.PerUnitMode = perUnit;
            QList<QStringList> cells{
                {}, {"1", "A", "1", "2", "3", "4"}, {"2", "B", "1", "2", "3", "4"}};
            cells[2][col] = QStringLiteral("-1");
            EXPECT_FALSE(ReadProductGrid(p, cells)) << perUnit << col;
            ASSERT_TRUE(p.RefusedCell);
            EXPECT_EQ(p.RefusedCell->col, col);
            EXPECT_EQ(p.RefusedCell->row, 2);
            EXPECT_TRUE(p.RefusedCell->negative);
        }
    }
    CostUnitProgramme q = SignsProgramme();
    EXPECT_FALSE(ReadQuantities(q, {{}, {}, {"1", "A", "5"}, {"2", "B", "-1"}}));
    EXPECT_TRUE(q.RefusedCell && q.RefusedCell->negative);
    CostUnitProgramme prices = SignsProgramme();
    EXPECT_FALSE(ReadPrices(prices, {{}, {"1", "A", "-5"}, {"2", "B", "1"}}));
    EXPECT_EQ(prices.Slot(1).UnitPrice, 100) << "nothing taken";
    CostUnitProgramme stock = SignsProgramme();
    EXPECT_TRUE(ReadStockChanges(stock, {{}, {}, {"1", "A", "-5"}, {"2", "B", "5"}}));
    EXPECT_EQ(stock.Slot(1).StockChange, -5) << "a stock change may fall";

    // Normal costing: each of the eight rates.
    for (int i = 0; i < 8; ++i) {
        QStringList texts(8, QStringLiteral("10"));
        texts[i] = QStringLiteral("-1");
        CostCentreSheet s;
        NormalCostingResults n;
        EXPECT_FALSE(ReadNormalRates(s, n, texts)) << i;
        EXPECT_EQ(n.NormalMGKZ, 0);
    }

    // The bounds: a share taken off a price above 100 %, no surcharge.
    EXPECT_EQ(figure::Refusal(100.01, figure::Bound::Percent100), figure::PercentRefusal());
    EXPECT_TRUE(figure::Within(100, figure::Bound::Percent100));
    EXPECT_TRUE(figure::Within(250, figure::Bound::NonNegative));
    EXPECT_TRUE(figure::Within(-1, figure::Bound::Any));
}

TEST_F(CostSignsTest, LoadersRefuseNegativeAndContradictingFigures)
{
    CostCentreSheet bab;
    bab.OverheadKindCount = 1;
    bab.Kinds[0].Total = 60000;
    bab.Kinds[0].Material = 5000;
    const QByteArray goodBab = EncodeBabRecord(bab);
    for (int offset : {616, 712, 808, 904, 1000}) {
        CostCentreSheet read;
        EXPECT_FALSE(DecodeBabRecord(SignsWithDouble(goodBab, offset, -1), read)) << offset;
        EXPECT_EQ(read.OverheadKindCount, 0) << "nothing loaded";
    }

    const CostUnitProgramme p = SignsProgramme();
    const QByteArray good = EncodeTraegerRecord(p);
    CostUnitProgramme opened;
    ASSERT_TRUE(DecodeTraegerRecords(good, opened));
    // Each of the nine stored arrays, product 1.
    for (int offset : {772, 892, 1012, 1132, 1252, 1372, 1492, 1612, 1732}) {
        CostUnitProgramme read;
        EXPECT_FALSE(DecodeTraegerRecords(SignsWithDouble(good, offset, -1), read)) << offset;
        EXPECT_EQ(read.ProductCount, 0) << "nothing loaded";
    }
    // FM 7,77 per piece beside 10 for 50 pieces; a figure per unit and one
    // per product type without a quantity to tie them.
    CostUnitProgramme contradicting = p;
    contradicting.Slot(1).Quantity = 50;
    QByteArray bytes = EncodeTraegerRecord(contradicting);
    bytes = SignsWithDouble(bytes, 772, 7.77);
    bytes = SignsWithDouble(bytes, 892, 10);
    CostUnitProgramme read;
    EXPECT_FALSE(DecodeTraegerRecords(bytes, read));
    CostUnitProgramme noQuantity = p;
    noQuantity.Slot(2).Quantity = 0;
    EXPECT_FALSE(
        DecodeTraegerRecords(SignsWithDouble(EncodeTraegerRecord(noQuantity), 892 + 8, 5), read));
    EXPECT_EQ(read.ProductCount, 0);
}

TEST_F(CostSignsTest, FileReopensInTheModeItWasSavedIn)
{
    // FM 10/30, FL 20/40, quantities 50/100, given per product type: both
    // readings fit the figures, the file tells which one was on screen.
    CostUnitProgramme perType;
    perType.ProductCount = 2;
    perType.Slot(1).Name = QStringLiteral("A");
    perType.Slot(1).FmType = 10;
    perType.Slot(1).FlType = 20;
    perType.Slot(1).Quantity = 50;
    perType.Slot(2).Name = QStringLiteral("B");
    perType.Slot(2).FmType = 30;
    perType.Slot(2).FlType = 40;
    perType.Slot(2).Quantity = 100;
    CostUnitProgramme read;
    ASSERT_TRUE(DecodeTraegerRecords(EncodeTraegerRecord(perType), read));
    EXPECT_FALSE(read.PerUnitMode);
    EXPECT_EQ(read.Slot(1).FmType, 10);
    EXPECT_EQ(read.Slot(2).FlType, 40);

    // A revenue without a quantity comes back too.
    CostUnitProgramme revenue = perType;
    revenue.Slot(2).Quantity = 0;
    revenue.Slot(2).Revenue = 500;
    ASSERT_TRUE(DecodeTraegerRecords(EncodeTraegerRecord(revenue), read));
    EXPECT_FALSE(read.PerUnitMode);
    EXPECT_EQ(read.Slot(2).Revenue, 500);
    EXPECT_EQ(read.Slot(1).Revenue, 0);

    CostUnitProgramme perUnit = perType;
    SwitchPerUnitMode(perUnit, true);
    ASSERT_TRUE(DecodeTraegerRecords(EncodeTraegerRecord(perUnit), read));
    EXPECT_TRUE(read.PerUnitMode);
    EXPECT_DOUBLE_EQ(read.Slot(1).FmUnit, 0.2);

    // Kept data keep their mode when the other sub-program takes them: a
    // case per product type whose first FM is 0 stays per product type.
    CostUnitProgramme kept = perType;
    kept.Slot(1).FmType = 0;
    kept.KeepProductData = true;
    TakeProductCount(kept, 2);
    EXPECT_FALSE(kept.PerUnitMode);
    EXPECT_EQ(kept.Slot(2).FmType, 30);
}

TEST_F(CostSignsTest, GivenSwitchConvertsByQuantityAndComesBack)
{
    CostUnitProgramme p = SignsProgramme();
    EXPECT_TRUE(ProductsWithoutConversion(p).isEmpty());
    SwitchPerUnitMode(p, false);
    EXPECT_FALSE(p.PerUnitMode);
    EXPECT_EQ(p.Slot(1).FmType, 1000);
    EXPECT_EQ(p.Slot(2).SekVtType, 3 * 6.1);
    EXPECT_EQ(p.Slot(2).Revenue, 360);
    SwitchPerUnitMode(p, true);
    EXPECT_EQ(p.Slot(2).SekVtUnit, 6.1) << "back as typed";
    EXPECT_EQ(p.Slot(1).UnitPrice, 100);

    // A figure per product type changed meanwhile is divided.
    SwitchPerUnitMode(p, false);
    p.Slot(1).FmType = 1500;
    SwitchPerUnitMode(p, true);
    EXPECT_EQ(p.Slot(1).FmUnit, 15);

    // Without a quantity nothing converts: named, and dropped only when
    // the switch goes on.
    p.Slot(2).Quantity = 0;
    EXPECT_EQ(ProductsWithoutConversion(p), QList<int>{2});
    EXPECT_TRUE(GivenSwitchQuestion(p, {2}).contains(QStringLiteral("Produkt 2 \u201EB\u201C")));
    SwitchPerUnitMode(p, false);
    EXPECT_EQ(p.Slot(2).FmType, 0);
    EXPECT_EQ(p.Slot(2).FmUnit, 0);
    EXPECT_EQ(p.Slot(1).FmType, 1500);
}

TEST_F(CostSignsTest, UnitCostingShowsEachFigureRoundedOnce)
{
    // P2 11 / 21 / 5 / 6 at 10 / 100 / 8 / 5 %: VwGK 4,728 and VtGK 2,955
    // read 4,73 and 2,96; SEKO is its exact 72,783, read 72,78, within a
    // cent of the rows shown.
    CostUnitProgramme p = SignsProgramme();
    p.Slot(2).SekVtUnit = 6;
    p.MGKZ = 10;
    p.FGKZ = 100;
    p.VwGKZ = 8;
    p.VtGKZ = 5;
    const KostenGridTable t = UnitCostTable(p).table;
    auto amount = [&](int row) {
        double v = 0;
        QString text = t.rows[row][2].trimmed();
        text.chop(2);  // " €"
        EXPECT_TRUE(rtl::TryStrToFloat(text.remove(u'.'), v)) << t.rows[row][2].toStdString();
        return v;
    };
    // Rows 2..11: FM, MGK, FL, FGK, SEK/Ft, = HEKO, VwGK, VtGK, SEK/Vt, = SEKO.
    EXPECT_NEAR(amount(7), amount(2) + amount(3) + amount(4) + amount(5) + amount(6), 0.025);
    EXPECT_NEAR(amount(11), amount(7) + amount(8) + amount(9) + amount(10), 0.02);
    EXPECT_EQ(t.rows[8][2].trimmed(), QStringLiteral("4,73 €"));
    EXPECT_EQ(t.rows[9][2].trimmed(), QStringLiteral("2,96 €"));
    EXPECT_EQ(t.rows[11][2].trimmed(), QStringLiteral("72,78 €"));
}

}  // namespace
