// Cost-centre sheet and cost-unit accounting: distribution, rates, costing
// scheme, programme costs, resets and the two file records.
#include "costs/U_Bab.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <ostream>

#include "testsupport/PrintQString.h"

namespace {

class BabSheetTest : public ::testing::Test {
protected:
    // German formats set the decimal comma and dot separators every expected text relies on.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    static CostCentreSheet OneKind(double total, double m, double f, double vw, double vt)
    {
        // One overhead kind with the given total and its four centre entries.
        CostCentreSheet s;
        s.OverheadKindCount = 1;
        s.Kinds[0] = {QStringLiteral("Hilfslöhne"), total, m, f, vw, vt};
        return s;
    }
};

TEST_F(BabSheetTest, DistributionTakesAmountsScalesKeysAndKeepsZeroSums)
{
    struct Case {
        double total, m, f, vw, vt;
        double sm, sf, svw, svt;
    };
    // Entries are scaled to the total in proportion, e.g. 100/200/300/400 against 800 by 0,8; when
    // they already sum to the total they stand, and when they sum to 0 nothing can be scaled, so
    // they are taken as entered.
    const Case cases[] = {
        {1000, 1, 1, 1, 1, 250, 250, 250, 250},          // keys
        {1000, 100, 200, 300, 400, 100, 200, 300, 400},  // amounts as they stand
        {800, 100, 200, 300, 400, 80, 160, 240, 320},    // scaled
        {1000, 0, 0, 0, 0, 0, 0, 0, 0},                  // charged nowhere
        {1000, 5, -5, 0, 0, 5, -5, 0, 0},                // sum 0: as entered
    };
    for (const Case& c : cases) {
        CostCentreSheet s = OneKind(c.total, c.m, c.f, c.vw, c.vt);
        ComputeCostCentreSheet(s);
        EXPECT_DOUBLE_EQ(s.SumMaterial, c.sm) << c.total << " " << c.m;
        EXPECT_DOUBLE_EQ(s.SumFertigung, c.sf);
        EXPECT_DOUBLE_EQ(s.SumVerwaltung, c.svw);
        EXPECT_DOUBLE_EQ(s.SumVertrieb, c.svt);
        // SumTotal takes the kind's total in every case here, even in the last two where the
        // centre sums add up to 0.
        EXPECT_DOUBLE_EQ(s.SumTotal, c.total);
        EXPECT_TRUE(s.CostCentreSheetDone);
    }
}

TEST_F(BabSheetTest, RatesAndCostingSchemeFollowTheReferenceFigures)
{
    CostCentreSheet s = OneKind(1000, 100, 200, 300, 400);
    s.FM = 1000;
    s.FL = 400;
    s.SekFt = 50;
    s.SekVt = 30;
    s.StockChange = 500;
    // Ist rates come from the sheet's bases: MGK 100/1000 = 10 %, FGK 200/400 = 50 %; HEKO der
    // Produktion is 1000 + 100 + 400 + 200 + 50 = 1750.
    ComputeCostCentreSheet(s);
    EXPECT_DOUBLE_EQ(s.IstMGKZ, 10);
    EXPECT_DOUBLE_EQ(s.IstFGKZ, 50);
    EXPECT_DOUBLE_EQ(s.MaterialCost, 1100);
    EXPECT_DOUBLE_EQ(s.ProductionCost, 650);
    EXPECT_DOUBLE_EQ(s.HekoProduction, 1750);
    EXPECT_DOUBLE_EQ(s.HekoSales, 1250);  // Bestandserhöhung lowers it
    EXPECT_EQ(s.StockIncrease, 500);
    EXPECT_EQ(s.StockDecrease, 0);
    // Verwaltung and Vertrieb rates divide by HEKO des Umsatzes, 1750 − 500 = 1250, giving 24 %
    // and 32 %.
    EXPECT_DOUBLE_EQ(s.IstVwGKZ, 300 * 100.0 / 1250);
    EXPECT_DOUBLE_EQ(s.IstVtGKZ, 400 * 100.0 / 1250);
    EXPECT_DOUBLE_EQ(s.CostPrice, 1250 + 300 + 400 + 30);

    // A negative change is a Bestandsminderung that raises HEKO des Umsatzes to 2250 and fills
    // StockDecrease instead of StockIncrease.
    s.StockChange = -500;
    ComputeCostCentreSheet(s);
    EXPECT_DOUBLE_EQ(s.HekoSales, 2250);
    EXPECT_EQ(s.StockDecrease, 500);
    EXPECT_EQ(s.StockIncrease, 0);
}

TEST_F(BabSheetTest, NoDivisionByMissingBases)
{
    CostCentreSheet s = OneKind(1000, 1, 1, 1, 1);
    ComputeCostCentreSheet(s);  // FM, FL 0; HekoSales 250 (material and production overheads)
    EXPECT_EQ(s.IstMGKZ, 0);
    EXPECT_EQ(s.IstFGKZ, 0);
    // A stock increase of 10000 pushes HEKO des Umsatzes below zero; a negative base gives rates
    // of 0 just as a zero base does.
    s.StockChange = 10000;
    ComputeCostCentreSheet(s);
    EXPECT_LT(s.HekoSales, 0);
    EXPECT_EQ(s.IstVwGKZ, 0);
    EXPECT_EQ(s.IstVtGKZ, 0);
    // The rate sheet's fourth item renders such a rate as 0,00 %.
    EXPECT_EQ(OverheadRateSheet(s).items[3].text, QStringLiteral("=     0,00 %"));
}

TEST_F(BabSheetTest, ReferenceFiguresAreTakenAsTypedOrRefused)
{
    struct Case {
        QString fm;
        bool valid;
        double expected;
    };
    // Empty or blank input counts 0; a negative amount, text and 1e13 are refused while 3e9 is
    // taken, so amounts are not bound to the 32-bit integer range.
    const Case cases[] = {
        {"12,7", true, 12.7},         {"12,5", true, 12.5}, {"50,5", true, 50.5},
        {"1000,55", true, 1000.55},   {"", true, 0},        {" ", true, 0},
        {"-2,5", false, 0},           {"abc", false, 0},    {"3000000000", true, 3e9},
        {"10000000000000", false, 0},
    };
    for (const Case& c : cases) {
        CostCentreSheet s;
        // The five fields are, in order, FM, FL, stock change, SekFt and SekVt, as the checks on s
        // show.
        EXPECT_EQ(ReadReferenceFigures(s, {c.fm, "1", "2", "3", "4"}), c.valid)
            << c.fm.toStdString();
        EXPECT_EQ(s.OverheadInputValid, c.valid);
        if (c.valid) {
            EXPECT_DOUBLE_EQ(s.FM, c.expected);
            EXPECT_EQ(s.FL, 1);
            EXPECT_EQ(s.StockChange, 2);
            EXPECT_EQ(s.SekFt, 3);
            EXPECT_EQ(s.SekVt, 4);
        }
    }
    // The refusal names the failing field, here the fifth, SekVt, followed by the too-large text.
    EXPECT_EQ(ReferenceFigureRefusal({"1", "1", "1", "1", "10000000000000"}),
              QStringLiteral("Sondereinzelkosten des Vertriebs:\n") + BabAmountTooLarge());
}

TEST_F(BabSheetTest, EntryGridShowsPlainDecimalsWhileEditableAndReadsBack)
{
    CostCentreSheet s = OneKind(1234.5, 1, 2, 3, 4);
    s.OverheadKindCount = 2;
    // The editable grid shows plain decimals that can be typed back, "1234,5"; the display grid
    // adds separators, padding and two decimals.
    const KostenGridTable editable = OverheadEntryTable(s, true, QStringLiteral("(€)"));
    ASSERT_EQ(editable.rowCount(), 4);
    EXPECT_EQ(editable.rows[1][2], QStringLiteral("(€)"));
    // Two header rows precede the kinds, so kind k sits in row k + 1 with its number
    // right-aligned.
    EXPECT_EQ(editable.rows[2][0], QStringLiteral("   1"));
    EXPECT_EQ(editable.rows[2][2], QStringLiteral("1234,5"));
    const KostenGridTable shown = OverheadEntryTable(s, false, QStringLiteral("(€)"));
    EXPECT_EQ(shown.rows[2][2], QStringLiteral("       1.234,50"));
    EXPECT_EQ(shown.rows[2][3], QStringLiteral("      1,00"));

    QList<QStringList> cells = editable.rows;
    // Row 3 is kind 2: number, a 60-character name, total 500, then centre cells with "x" in
    // column 4.
    cells[3] = {"2", QString(60, u'x'), "500", "1", "x", "", "1"};
    cells[2][2] = QStringLiteral("99");
    // A cell the fields would refuse is named, and nothing is taken.
    const std::optional<BabCellRef> refused = ReadOverheadGrid(s, cells);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->col, 4);
    EXPECT_EQ(refused->row, 3);
    EXPECT_EQ(s.Kinds[0].Total, 1234.5);
    cells[2][2] = QStringLiteral("1234,5");
    cells[3][4] = QStringLiteral(" ");  // empty counts 0, as in the fields
    EXPECT_FALSE(ReadOverheadGrid(s, cells).has_value());
    EXPECT_EQ(s.Kinds[0].Total, 1234.5);
    // A name longer than 50 characters is cut to 50.
    EXPECT_EQ(s.Kinds[1].Name.size(), 50);
    EXPECT_EQ(s.Kinds[1].Total, 500);
    EXPECT_EQ(s.Kinds[1].Fertigung, 0);
    EXPECT_EQ(s.Kinds[1].Vertrieb, 1);
}

TEST_F(BabSheetTest, SheetTableCarriesSumsBasesAndRates)
{
    CostCentreSheet s = OneKind(1000, 1, 1, 1, 1);
    s.FM = 1000;
    ComputeCostCentreSheet(s);
    const KostenGridTable t = CostCentreSheetTable(s, QStringLiteral("(€)"));
    // The sheet has six rows besides one per kind.
    ASSERT_EQ(t.rowCount(), s.OverheadKindCount + 6);
    // Whole-number amounts show without decimals; the rate row 6 shows two, e.g. 250 / 1000 =
    // 25,00 for Material and 0,00 where FL is 0.
    EXPECT_EQ(t.rows[3][3], QStringLiteral("          250"));
    EXPECT_EQ(t.rows[4][1], QStringLiteral(" Summe Gemeinkosten"));
    EXPECT_EQ(t.rows[5][3], QStringLiteral("        1.000"));
    EXPECT_EQ(t.rows[6][3], QStringLiteral("        25,00"));
    EXPECT_EQ(t.rows[6][4], QStringLiteral("         0,00"));
}

TEST_F(BabSheetTest, CostPriceSheetShowsStockChangeInItsRowAndPrintsAsShown)
{
    CostCentreSheet s = OneKind(0, 0, 0, 0, 0);
    s.FM = 12345;
    s.StockChange = -500;
    ComputeCostCentreSheet(s);
    auto valueAt = [](const BabSheet& sheet, double x, double y) {
        for (const auto& i : sheet.items)
            if (i.kind == BabSheetItem::Kind::RightIn && i.x == x && i.y == y)
                return i.text;
        return QStringLiteral("<none>");
    };
    const BabSheet screen = CostPriceSheet(s, QStringLiteral("€"));
    // A change of −500 lands at row −1 as a decrease of 500, and the increase row −2 shows 0.
    EXPECT_EQ(valueAt(screen, 3, -1), QStringLiteral("      500"));
    EXPECT_EQ(valueAt(screen, 3, -2), QStringLiteral("        0"));
    EXPECT_EQ(valueAt(screen, -3, 9), QStringLiteral("   12.345"));
    // The print variant keeps the screen's figures and spans the rows from −11 to 10.
    const BabSheet printed = CostPriceSheet(s, QStringLiteral("€"), true);
    EXPECT_EQ(valueAt(printed, -3, 9), QStringLiteral("   12.345"));  // as on the screen
    EXPECT_EQ(printed.yMin, -11);
    EXPECT_EQ(printed.yMax, 10);
}

TEST_F(BabSheetTest, BabRecordRoundTripsAtItsOffsetsAndRefusesBadCounts)
{
    CostCentreSheet s = OneKind(1000, 1, 2, 3, 4);
    s.OverheadKindCount = 3;
    s.Kinds[2].Name = QStringLiteral("Energie ä");
    s.Kinds[2].Vertrieb = 7.5;
    const QByteArray bytes = EncodeBabRecord(s);
    // The record has a fixed size; the kind count is an int32 with its low byte first at offset 0,
    // and name slots of 51 bytes, a length byte plus 50, start at offset 4.
    ASSERT_EQ(bytes.size(), BabRecordSize);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[4], char(10));  // length of "Hilfslöhne"
    // The third name starts at 4 + 2 × 51, its text one byte after the length, stored as Latin-1
    // so "ä" takes one byte.
    EXPECT_EQ(bytes.mid(4 + 2 * 51 + 1, 9), QByteArray("Energie \xe4"));
    EXPECT_EQ(bytes.mid(616, 8), QByteArray::fromHex("0000000000408f40"));  // 1000.0

    CostCentreSheet loaded;
    // A preset count of 5 must be replaced by the stored 3.
    loaded.OverheadKindCount = 5;
    ASSERT_TRUE(DecodeBabRecord(bytes, loaded));
    EXPECT_EQ(loaded.OverheadKindCount, 3);
    EXPECT_EQ(loaded.Kinds[2].Name, QStringLiteral("Energie ä"));
    EXPECT_EQ(loaded.Kinds[2].Vertrieb, 7.5);
    // Re-encoding the decoded sheet reproduces the same bytes.
    EXPECT_EQ(EncodeBabRecord(loaded), bytes);

    // Counts of 0, 13 and a negative one are refused; setting bytes 0 and 3 changes the int32
    // count, and the target sheet keeps its data.
    for (std::int32_t bad : {0, 13, -1}) {
        QByteArray broken = bytes;
        broken[0] = char(bad & 0xff);
        broken[3] = char((bad >> 24) & 0xff);
        CostCentreSheet kept = OneKind(5, 5, 5, 5, 5);
        EXPECT_FALSE(DecodeBabRecord(broken, kept)) << bad;
        EXPECT_EQ(kept.OverheadKindCount, 1);
        EXPECT_EQ(kept.Kinds[0].Total, 5);
    }
    CostCentreSheet kept = OneKind(5, 5, 5, 5, 5);
    // A record one byte short is refused and the sheet keeps its data.
    EXPECT_FALSE(DecodeBabRecord(bytes.left(BabRecordSize - 1), kept));
    EXPECT_EQ(kept.Kinds[0].Name, QStringLiteral("Hilfslöhne"));
}

// --- cost-unit accounting -------------------------------------------------------

class CostUnitTest : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Two products per unit, rates 10/50/20/5.
    static CostUnitProgramme PerUnit()
    {
        CostUnitProgramme p;
        p.ProductCount = 2;
        p.PerUnitMode = true;
        p.MGKZ = 10;
        p.FGKZ = 50;
        p.VwGKZ = 20;
        p.VtGKZ = 5;
        p.Slot(1) = {};
        p.Slot(1).Name = QStringLiteral("A");
        p.Slot(1).Quantity = 100;
        p.Slot(1).UnitPrice = 100;
        p.Slot(1).FmUnit = 20;
        p.Slot(1).FlUnit = 10;
        p.Slot(1).SekFtUnit = 2;
        p.Slot(1).SekVtUnit = 1;
        p.Slot(2).Name = QStringLiteral("B");
        p.Slot(2).Quantity = 10;
        p.Slot(2).FmUnit = 10;
        return p;
    }
};

TEST_F(CostUnitTest, UnitAndPeriodCostsFollowTheRates)
{
    CostUnitProgramme p = PerUnit();
    // Per unit: MGK 10 % of 20 = 2, FGK 50 % of 10 = 5, HEKO 20 + 2 + 10 + 5 + 2 = 39, SEKO 39 ×
    // 1,25 for VwGK 20 % and VtGK 5 %, plus SekVt 1.
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    const ProductSlot& a = p.Slot(1);
    EXPECT_DOUBLE_EQ(a.MgkUnit, 2);
    EXPECT_DOUBLE_EQ(a.FgkUnit, 5);
    EXPECT_DOUBLE_EQ(a.HekoUnit, 39);
    EXPECT_DOUBLE_EQ(a.SekoUnit, 39 * 1.25 + 1);
    EXPECT_DOUBLE_EQ(a.ResultUnit, 100 - (39 * 1.25 + 1));
    EXPECT_DOUBLE_EQ(a.FmType, 2000);
    EXPECT_DOUBLE_EQ(a.Revenue, 10000);
    // Period totals multiply by the quantities: FM 100 × 20 + 10 × 10 = 2100, MGK 210, HEKO 2100 +
    // 210 + FL 1000 + FGK 500 + SekFt 200.
    EXPECT_DOUBLE_EQ(p.Totals.FM, 2100);
    EXPECT_DOUBLE_EQ(p.Totals.MGK, 210);
    EXPECT_DOUBLE_EQ(p.Totals.HekoProduction, 2100 + 210 + 1000 + 500 + 200);
    EXPECT_DOUBLE_EQ(p.Totals.SekoSales, a.SekoSales + p.Slot(2).SekoSales);
    EXPECT_DOUBLE_EQ(p.Totals.SalesResult, 10000 - p.Totals.SekoSales);
}

TEST_F(CostUnitTest, StockChangeRaisesOrLowersHekoSales)
{
    for (int change : {500, -500}) {
        CostUnitProgramme p = PerUnit();
        p.Slot(1).StockChange = change;
        ComputeUnitCosts(p);
        ComputePeriodCosts(p);
        const ProductSlot& a = p.Slot(1);
        // HEKO des Umsatzes is HEKO der Produktion minus the change, per product and in the
        // totals.
        EXPECT_DOUBLE_EQ(a.HekoSales, a.HekoProduction - change);
        EXPECT_DOUBLE_EQ(a.StockIncrease, change > 0 ? 500 : 0);
        EXPECT_DOUBLE_EQ(a.StockDecrease, change < 0 ? 500 : 0);
        EXPECT_DOUBLE_EQ(p.Totals.HekoSales, p.Totals.HekoProduction - change);
    }
}

TEST_F(CostUnitTest, PerTypeModeDividesByQuantityAndKeepsItsTotals)
{
    CostUnitProgramme p;
    p.ProductCount = 2;
    p.Slot(1).FmType = 1000;
    p.Slot(1).Revenue = 5000;
    p.Slot(2).FmType = 300;
    // Without quantities no per-unit figure can be derived, so FmUnit stays 0.
    ComputeUnitCosts(p);
    EXPECT_FALSE(p.PerUnitMode);
    EXPECT_EQ(p.Slot(1).FmUnit, 0);

    // The quantities derive the figures per unit; the totals typed stay the
    // case's figures, in the mode they were typed in.
    p.Slot(1).Quantity = 10;
    ComputeUnitCosts(p);
    EXPECT_FALSE(p.PerUnitMode);
    // FmType 1000 over 10 units gives 100, and revenue 5000 gives the price 500.
    EXPECT_DOUBLE_EQ(p.Slot(1).FmUnit, 100);
    EXPECT_DOUBLE_EQ(p.Slot(1).UnitPrice, 500);
    EXPECT_EQ(p.Slot(2).FmUnit, 0);  // quantity 0
    ComputePeriodCosts(p);
    // In per-type mode ComputePeriodCosts leaves the typed totals as they are instead of
    // multiplying the derived unit figures back.
    EXPECT_DOUBLE_EQ(p.Slot(1).FmType, 1000);
    EXPECT_DOUBLE_EQ(p.Slot(2).FmType, 300);
    p.Slot(1).Quantity = 50;
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    EXPECT_DOUBLE_EQ(p.Slot(1).FmUnit, 20);
    // A new quantity of 50 derives 1000 / 50 = 20 while FmType stays as typed.
    EXPECT_DOUBLE_EQ(p.Slot(1).FmType, 1000);
}

TEST_F(CostUnitTest, EmptyProgrammeHasZeroTotals)
{
    CostUnitProgramme p = PerUnit();
    ComputePeriodCosts(p);
    ASSERT_GT(p.Totals.SekoSales, 0);
    // With no products the totals fall to 0 instead of keeping the previous two-product sums.
    p.ProductCount = 0;
    ComputePeriodCosts(p);
    EXPECT_EQ(p.Totals.SekoSales, 0);
    EXPECT_EQ(p.Totals.HekoSales, 0);
    EXPECT_EQ(p.Totals.SalesResult, 0);
}

TEST_F(CostUnitTest, CountAndResetsClearWhatTheyOwn)
{
    FullCostState f;
    f.Programme = PerUnit();
    f.Programme.PreviousProductCount = 2;
    // Growing from 2 to 3 keeps the slots; shrinking to 1 clears product data and rates.
    TakeProductCount(f.Programme, 3);
    EXPECT_EQ(f.Programme.Slot(1).Name, QStringLiteral("A"));  // growing keeps the data
    TakeProductCount(f.Programme, 1);
    EXPECT_TRUE(f.Programme.Slot(1).Name.isEmpty());  // shrinking clears
    EXPECT_EQ(f.Programme.MGKZ, 0);
    EXPECT_TRUE(f.Programme.PerUnitMode);  // FmType 0

    f.Programme = PerUnit();
    f.Programme.KeepProductData = true;
    f.Programme.ProductDeleted = true;
    // With KeepProductData set the reset keeps slot data but still clears the deletion flag.
    ResetCostUnitState(f, 2);
    EXPECT_EQ(f.Programme.Slot(2).Name, QStringLiteral("B"));
    EXPECT_FALSE(f.Programme.ProductDeleted);
    EXPECT_EQ(f.Programme.ProductCount, 2);

    f.Bab.OverheadKindCount = 3;
    f.Bab.IstMGKZ = 12;
    f.Bab.CostCentreSheetDone = true;
    f.Programme.ContributionMode = true;
    // The full reset clears the cost-centre sheet and the programme's flags, so the next cost-unit
    // reset no longer keeps slot data.
    ResetFullCostState(f);
    EXPECT_EQ(f.Bab.OverheadKindCount, 0);
    EXPECT_EQ(f.Bab.IstMGKZ, 0);
    EXPECT_FALSE(f.Bab.CostCentreSheetDone);
    EXPECT_FALSE(f.Programme.KeepProductData);
    EXPECT_FALSE(f.Programme.ContributionMode);
    ResetCostUnitState(f, 2);
    EXPECT_TRUE(f.Programme.Slot(2).Name.isEmpty());
}

TEST_F(CostUnitTest, TraegerRecordTakesTheLastCompleteRecordAndRefusesBadCounts)
{
    CostUnitProgramme p = PerUnit();
    p.Slot(2).StockChange = -500;
    const QByteArray first = EncodeTraegerRecord(p);
    ASSERT_EQ(first.size(), TraegerRecordSize);
    // Three bytes at 769 are zero here; quantity 100 sits at 1852 and the second slot's stock
    // change at 1916, both int32 with the low byte first.
    EXPECT_EQ(first.mid(769, 3), QByteArray(3, '\0'));
    EXPECT_EQ(first.mid(1852, 4), QByteArray::fromHex("64000000"));      // quantity 100
    EXPECT_EQ(first.mid(1912 + 4, 4), QByteArray::fromHex("0cfeffff"));  // -500

    CostUnitProgramme second = p;
    second.ProductCount = 1;
    second.Slot(1).Name = QStringLiteral("Zweiter");
    // Two records back to back: decoding keeps only the last complete one.
    const QByteArray two = first + EncodeTraegerRecord(second);

    CostUnitProgramme loaded;
    loaded.MGKZ = 33;
    loaded.Slot(1).Revenue = 77;
    loaded.ProductDeleted = true;  // another case's deletion
    ASSERT_TRUE(DecodeTraegerRecords(two, loaded));
    // Loading clears a deletion from another case; the rate, which the record does not store,
    // keeps its value, while revenue is reset to 0.
    EXPECT_FALSE(loaded.ProductDeleted);
    EXPECT_EQ(loaded.ProductCount, 1);
    EXPECT_EQ(loaded.Slot(1).Name, QStringLiteral("Zweiter"));
    EXPECT_EQ(loaded.Slot(2).StockChange, -500);
    EXPECT_EQ(loaded.MGKZ, 33);            // not stored
    EXPECT_EQ(loaded.Slot(1).Revenue, 0);  // not stored: none from another case
    EXPECT_EQ(EncodeTraegerRecord(loaded), EncodeTraegerRecord(second));

    // Counts −1 and 6 are refused and the programme keeps its two products.
    for (std::int32_t bad : {-1, 6}) {
        QByteArray broken = first;
        broken[0] = char(bad & 0xff);
        broken[3] = char((bad >> 24) & 0xff);
        CostUnitProgramme kept = PerUnit();
        EXPECT_FALSE(DecodeTraegerRecords(broken, kept)) << bad;
        EXPECT_EQ(kept.ProductCount, 2);
        EXPECT_EQ(kept.Slot(1).Name, QStringLiteral("A"));
    }
    CostUnitProgramme kept = PerUnit();
    // A truncated record is refused and changes nothing.
    EXPECT_FALSE(DecodeTraegerRecords(first.left(TraegerRecordSize - 1), kept));
    EXPECT_EQ(kept.ProductCount, 2);

    // No programme without a product: a count of 0 is none a save wrote.
    QByteArray empty = first;
    empty[0] = 0;
    EXPECT_FALSE(DecodeTraegerRecords(empty, kept));
    EXPECT_EQ(kept.ProductCount, 2);
}

TEST_F(CostUnitTest, UnitTableNeedsQuantitiesPerProductTypeAndQuantityOneCounts)
{
    CostUnitProgramme p;
    p.ProductCount = 2;
    p.Slot(1).FmType = 100;
    // Quantity 1 counts as given, but product 2 still has quantity 0, so the per-unit table is
    // refused with the message and no rows.
    p.Slot(1).Quantity = 1;
    UnitCostResult r = UnitCostTable(p);
    EXPECT_TRUE(p.QuantitiesGiven);  // a quantity of 1 is a quantity
    EXPECT_TRUE(r.message.startsWith(
        QStringLiteral("Für die Berechnung der Stückgrößen fehlen die Produktionsmengen !")));
    EXPECT_TRUE(r.table.rows.isEmpty());
    EXPECT_EQ(r.table.colCount, 3);

    p.Slot(2).Quantity = 4;
    p.Slot(2).FmType = 100;
    r = UnitCostTable(p);
    EXPECT_TRUE(r.message.isEmpty());
    // With both quantities the table has 12 rows, two more when prices are given; FM per unit of
    // product 2 is 100 / 4 = 25.
    ASSERT_EQ(r.table.rowCount(), 12);
    EXPECT_EQ(r.table.rows[2][2], QStringLiteral("         25,00 €"));
    p.PricesGiven = true;
    EXPECT_EQ(UnitCostTable(p).table.rowCount(), 14);
}

TEST_F(CostUnitTest, PeriodTableHasItsTotalAfterTheLastProduct)
{
    CostUnitProgramme p = PerUnit();
    // Four columns: label, two products, then the total column; the FM total 2100 stands in row 2.
    const KostenGridTable t = PeriodCostTable(p);
    EXPECT_EQ(t.colCount, 4);
    ASSERT_EQ(t.rowCount(), 15);
    EXPECT_EQ(t.rows[1][3], QStringLiteral("Kostensumme "));
    EXPECT_EQ(t.rows[2][3], QStringLiteral("          2.100,00 €"));
    EXPECT_EQ(t.title, QStringLiteral("KOSTENTRÄGERZEITRECHNUNG  "));
    p.PricesGiven = true;
    EXPECT_EQ(PeriodCostTable(p).rowCount(), 17);
}

// The prices and costs typed read as typed in the output tables, in the
// mode they were given in; what is worked out from them is rounded once.
TEST_F(CostUnitTest, TypedFiguresReadAsTypedInTheOutputTables)
{
    struct Case {
        bool perUnit;
        int table;  // 0 unit costs, 1 period costs
        int row;
        const char* text;
    } const cases[] = {
        {true, 0, 2, "10,005 €"},    // FM je Stück
        {true, 0, 12, "66,875 €"},   // Stückpreis
        {true, 1, 2, "1.000,50 €"},  // FM of the type: 100 x 10,005, worked out
        {false, 1, 2, "10,005 €"},   // FM of the type
        {false, 1, 15, "66,875 €"},  // Umsatzerlöse
        {false, 0, 2, "1,00 €"},     // FM je Stück: 10,005 / 10, worked out
    };
    for (const Case& c : cases) {
        CostUnitProgramme p;
        p.ProductCount = 1;
        p.PerUnitMode = c.perUnit;
        p.PricesGiven = p.QuantitiesGiven = true;
        p.Slot(1).Name = QStringLiteral("A");
        // Quantities 100 and 10 make the derived values visible: 100 × 10,005 = 1000,5 and 10,005
        // / 10 = 1,0005, shown rounded to cents.
        p.Slot(1).Quantity = c.perUnit ? 100 : 10;
        (c.perUnit ? p.Slot(1).FmUnit : p.Slot(1).FmType) = 10.005;
        (c.perUnit ? p.Slot(1).UnitPrice : p.Slot(1).Revenue) = 66.875;
        // Column 1 holds the single product's figure.
        const KostenGridTable t = c.table == 0 ? UnitCostTable(p).table : PeriodCostTable(p);
        ASSERT_GT(t.rowCount(), c.row);
        EXPECT_EQ(t.rows[c.row][1].trimmed(), QString::fromUtf8(c.text))
            << c.perUnit << " " << c.table << " " << t.rows[c.row][0].toStdString();
    }
}

TEST_F(CostUnitTest, AddingFillsTheFirstGapAndDeletingMovesTheRestUp)
{
    CostUnitProgramme p;
    p.PerUnitMode = true;
    p.ProductCount = 4;
    for (int k = 1; k <= 4; ++k) {
        p.Slot(k).Name = QStringLiteral("P%1").arg(k);
        p.Slot(k).FmUnit = k;
        p.Slot(k).Quantity = 10 * k;
    }
    // Deleting slot 2 of 4 moves P3 and P4 up one slot and clears slot 4 completely.
    DeleteCostUnitProduct(p, 2);
    EXPECT_EQ(p.ProductCount, 3);
    EXPECT_EQ(p.Slot(2).Name, QStringLiteral("P3"));
    EXPECT_EQ(p.Slot(3).Quantity, 40);
    EXPECT_TRUE(p.Slot(4).Name.isEmpty());
    EXPECT_EQ(p.Slot(4).FmUnit, 0);

    // An emptied slot below the count is the first free one.
    p.Slot(2) = ProductSlot{};  // a gap below the count
    EXPECT_EQ(FirstFreeSlot(p), 2);
    // The add grid has six rows; the name goes in row 1 and FM per unit in row 2, both in column
    // 1.
    const KostenGridTable t = AddProductTable(p, 2, QStringLiteral("(€)"));
    ASSERT_EQ(t.rowCount(), 6);
    QList<QStringList> cells = t.rows;
    cells[1][1] = QStringLiteral("Neu");
    cells[2][1] = QStringLiteral("7,5");
    p.ChangeInputValid = true;
    // Filling a gap below the count leaves ProductCount at 3.
    ASSERT_TRUE(ReadAddedProduct(p, 2, cells));
    EXPECT_EQ(p.Slot(2).FmUnit, 7.5);
    EXPECT_EQ(p.ProductCount, 3);

    for (int k = 4; k <= 5; ++k)
        p.Slot(k).Name = QStringLiteral("X");
    // With slots 1 to 5 all named, 0 means no free slot.
    EXPECT_EQ(FirstFreeSlot(p), 0);  // a sixth product has no room

    // Deleting slot 1 again and again empties the programme, which then has zero totals.
    while (p.ProductCount > 0)
        DeleteCostUnitProduct(p, 1);
    EXPECT_EQ(p.Totals.SekoSales, 0);
}

TEST_F(CostUnitTest, ChangeGridsReadBackWhatTheyShow)
{
    CostUnitProgramme p = PerUnit();
    p.QuantitiesGiven = p.PricesGiven = p.StockChangesGiven = true;
    // With quantities, prices and stock changes given, the grid has nine rows, the last for stock
    // changes.
    QList<QStringList> cells = ProductionProgrammeTable(p, QStringLiteral("(€)")).rows;
    ASSERT_EQ(cells.size(), 9);
    EXPECT_EQ(cells[8][0], QStringLiteral(" Bestandsänderungen ± (€)"));
    // Cells are trimmed before reading, so " 77 " is taken as 77.
    cells[2][2] = QStringLiteral(" 77 ");
    cells[8][1] = QStringLiteral("-500");
    p.ChangeInputValid = true;
    ASSERT_TRUE(ReadProductionProgramme(p, cells));
    EXPECT_EQ(p.Slot(2).Quantity, 77);
    EXPECT_EQ(p.Slot(1).StockChange, -500);
    EXPECT_EQ(p.Slot(1).FmUnit, 20);
    // A cost or price with more decimals than cents shows them all and
    // comes back unchanged.
    p.Slot(1).FmUnit = 7.125;
    p.Slot(1).UnitPrice = 19.9995;
    cells = ProductionProgrammeTable(p, QStringLiteral("(€)")).rows;
    // Reading the shown decimals back must reproduce the stored doubles exactly.
    ASSERT_TRUE(ReadProductionProgramme(p, cells));
    EXPECT_EQ(p.Slot(1).FmUnit, 7.125);
    EXPECT_EQ(p.Slot(1).UnitPrice, 19.9995);

    cells = QuantityEntryTable(p).rows;
    cells[3][2] = QStringLiteral("x");
    EXPECT_FALSE(ReadQuantities(p, cells));
    EXPECT_FALSE(p.QuantitiesValid);

    cells = StockChangeEntryTable(p, QStringLiteral("(€)")).rows;
    cells[2][2] = QStringLiteral("1,5");
    cells[3][2] = QStringLiteral("500");
    // "1,5" is refused as a stock change and makes the read fail, yet the row after it is still
    // taken.
    EXPECT_FALSE(ReadStockChanges(p, cells));
    EXPECT_EQ(p.Slot(2).StockChange, 500);  // the next rows are still read

    cells = ProductGridTable(p).rows;
    cells[1][3] = QStringLiteral("abc");
    cells[1][4] = QStringLiteral("9");
    // The "9" typed after the refused cell on the same row is not taken.
    EXPECT_FALSE(ReadProductGrid(p, cells));
    EXPECT_EQ(p.Slot(1).SekFtUnit, 2);  // the rest of a failing row keeps its value
}

}  // namespace

namespace {

// The rate strip under the programme and the table rows read each rate as
// its field shows it: as typed, or a rate the cost-centre sheet worked out
// with two decimals.
TEST(CostUnitRateStrip, RatesReadAsTheirFieldsShowThem)
{
    // A plain test without the fixture, so it sets the German formats itself.
    rtl::SetFormatSettings(rtl::GermanSettings());
    CostUnitProgramme p;
    p.PerUnitMode = true;
    p.ProductCount = 1;
    p.Slot(1).FmUnit = 100;
    p.Slot(1).FlUnit = 0.0000001;
    p.MGKZ = 10;
    p.FGKZ = 7.5;
    // RateWorkedOut[2] marks VwGKZ as worked out, so it shows two decimals, 1,13; typed rates show
    // at least two decimals and every decimal typed, e.g. 8,1255.
    p.VwGKZ = 112.8123456 / 100;
    p.VtGKZ = 8.1255;
    p.RateWorkedOut = {false, false, true, false};
    QStringList texts;
    for (const BabSheetItem& item : ProgrammeRateStrip(p).items)
        texts << item.text.trimmed();
    for (const char* rate : {"10,00", "7,50", "1,13", "8,1255"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(rate))) << rate;
    QStringList labels;
    for (const QStringList& row : UnitCostTable(p).table.rows)
        labels << row.value(0).simplified();
    for (const char* label : {"+ MGK 10,00 %", "+ FGK 7,50 %", "+ VwGK 1,13 %", "+ VtGK 8,1255 %"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(label))) << label << "\n"
                                                                 << labels.join(u'|').toStdString();
    // A tiny wage in the entry grid as a figure, not "1E-7".
    EXPECT_EQ(ProductGridTable(p).rows[1][3].trimmed(), "0,0000001");
}

}  // namespace
