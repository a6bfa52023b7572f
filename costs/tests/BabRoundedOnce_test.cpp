// The cost-centre sheet and the normal costing on it: nothing is rounded in
// the computation, every figure shown is its exact value rounded once, with
// cents where the sheet's figures carry cents; an amount the sheet cannot
// show is refused before anything is worked out, and no figure makes the
// computation run long.
#include "costs/ResultsHeld.h"
#include "costs/U_Bab.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

double Shown(QString cell)
{
    cell.remove(u' ').remove(u'€').remove(u'%').remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = cell.toDouble(&ok);
    EXPECT_TRUE(ok) << cell.toStdString();
    return value;
}

QString Cell(const KostenGridTable& t, int row, int col)
{
    return t.rows.value(row).value(col).trimmed();
}

class BabRoundedOnce : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // kinds of 1000 by keys 1 / 1 / 1 / 0, FM 1000 per kind, FL 2000 per kind.
    static CostCentreSheet Thirds(int kinds, std::int32_t fm, std::int32_t fl)
    {
        CostCentreSheet s;
        s.OverheadKindCount = kinds;
        for (int k = 0; k < kinds; ++k)
            s.Kinds[k] = {QStringLiteral("Art %1").arg(k + 1), 1000, 1, 1, 1, 0};
        s.FM = fm;
        s.FL = fl;
        ComputeCostCentreSheet(s);
        return s;
    }

    // The sheet's text of the costing sheet at y.
    static QString CostPriceValue(const CostCentreSheet& s, double y)
    {
        QString text;
        for (const BabSheetItem& i : CostPriceSheet(s, QStringLiteral("€")).items)
            if (i.kind == BabSheetItem::Kind::RightIn && i.y == y && i.x == 3)
                text = i.text.trimmed();
        return text;
    }
};

TEST_F(BabRoundedOnce, ThirdsOfTwoAndTwelveKindsShowCentsAndTheirTrueRates)
{
    const struct {
        int kinds;
        std::int32_t fm, fl;
        const char *sum, *mgkz, *fgkz, *vwgkz, *heko;
    } cases[] = {
        {2, 1000, 2000, "666,67", "66,67", "33,33", "15,38", "4.333,33"},
        {12, 10000, 20000, "4.000,00", "40,00", "20,00", "10,53", "38.000,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kinds);
        const CostCentreSheet s = Thirds(c.kinds, c.fm, c.fl);
        const KostenGridTable t = CostCentreSheetTable(s, QStringLiteral("(€)"));
        const int sums = 3 + c.kinds;
        EXPECT_EQ(Cell(t, 3, 3), QStringLiteral("333,33"));  // a share, rounded once
        for (int col = 3; col <= 5; ++col)
            EXPECT_EQ(Cell(t, sums, col), QString::fromLatin1(c.sum)) << col;
        EXPECT_EQ(Cell(t, sums, 6), QStringLiteral("0,00"));
        EXPECT_EQ(Cell(t, sums + 1, 5), QString::fromLatin1(c.heko));
        EXPECT_EQ(Cell(t, sums + 2, 3), QString::fromLatin1(c.mgkz));
        EXPECT_EQ(Cell(t, sums + 2, 4), QString::fromLatin1(c.fgkz));
        EXPECT_EQ(Cell(t, sums + 2, 5), QString::fromLatin1(c.vwgkz));
        // The costing sheet shows the same figures.
        EXPECT_EQ(CostPriceValue(s, -4), QString::fromLatin1(c.heko));
        EXPECT_EQ(Shown(CostPriceValue(s, -9)), rtl::AsShown(s.CostPrice, 2));
    }
    // A sheet of whole figures stays whole.
    CostCentreSheet whole;
    whole.OverheadKindCount = 1;
    whole.Kinds[0] = {QStringLiteral("Miete"), 1000, 1, 1, 1, 1};
    whole.FM = 1000;
    ComputeCostCentreSheet(whole);
    EXPECT_EQ(Cell(CostCentreSheetTable(whole, QStringLiteral("(€)")), 4, 3),
              QStringLiteral("250"));
    EXPECT_EQ(CostPriceValue(whole, -4), QStringLiteral("1.500"));
}

TEST_F(BabRoundedOnce, NormalCostingShowsTheTrueDeviations)
{
    // Exact normal rates 66,67 / 33,33 / 15,38 on the two thirds kinds: the
    // Material centre is over by 0,03, the Fertigung centre under by 0,07.
    const CostCentreSheet s = Thirds(2, 1000, 2000);
    NormalCostingResults n;
    n.NormalMGKZ = 66.67;
    n.NormalFGKZ = 33.33;
    n.NormalVwGKZ = 15.38;
    ComputeNormalCosts(s, n);
    const KostenGridTable bab = ShowNormalCostSheet(s, n, QStringLiteral("(€)"));
    EXPECT_EQ(Cell(bab, 13, 2), QStringLiteral("0,03"));
    EXPECT_EQ(bab.rows[14][2], QStringLiteral(" "));
    EXPECT_EQ(Cell(bab, 14, 3), QStringLiteral("-0,07"));
    EXPECT_EQ(bab.rows[13][3], QStringLiteral(" "));
    const KostenGridTable total = ShowTotalCalculation(s, n);
    EXPECT_EQ(Cell(total, 7, 1), QStringLiteral("4.333,33"));  // = HEKO der PRODUKTION
    EXPECT_EQ(Cell(total, 7, 3), QStringLiteral("4.333,30"));
    EXPECT_EQ(Cell(total, 14, 1), QStringLiteral("5.000,00"));  // = SEKO des UMSATZES
    EXPECT_EQ(Cell(total, 14, 3), rtl::Format(QStringLiteral("%.2n"), {n.NormalCostPrice}));

    // Hilfsstoffe 1004 1/9/0/0, Energie 2004 1/9/0/0, Gehälter 3004,5 1/9/2/3;
    // FM 10000, FL 20000, Bestand 500, SEK/Ft 1000, SEK/Vt 700.
    CostCentreSheet h;
    h.OverheadKindCount = 3;
    h.Kinds[0] = {QStringLiteral("Hilfsstoffe"), 1004, 1, 9, 0, 0};
    h.Kinds[1] = {QStringLiteral("Energie"), 2004, 1, 9, 0, 0};
    h.Kinds[2] = {QStringLiteral("Gehälter"), 3004.5, 1, 9, 2, 3};
    h.FM = 10000;
    h.FL = 20000;
    h.StockChange = 500;
    h.SekFt = 1000;
    h.SekVt = 700;
    ComputeCostCentreSheet(h);
    NormalCostingResults hn;
    hn.NormalMGKZ = 5.55;
    hn.NormalFGKZ = 22.33;
    hn.NormalVwGKZ = 1.13;
    hn.NormalVtGKZ = 1.71;
    ComputeNormalCosts(h, hn);
    const KostenGridTable hs = ShowNormalCostSheet(h, hn, QStringLiteral("(€)"));
    EXPECT_EQ(Shown(hs.rows[12][1]), rtl::AsShown(hn.NormalOverheads, 2));
    double centres = 0;
    for (int col = 2; col <= 5; ++col)
        centres += Shown(hs.rows[12][col]);
    EXPECT_NEAR(Shown(hs.rows[12][1]), centres, 0.025);
    const int devRow = IsOverAbsorption(hn.DevOverheads) ? 13 : 14;
    EXPECT_EQ(Shown(hs.rows[devRow][1]), rtl::AsShown(hn.DevOverheads, 2));
    const KostenGridTable ht = ShowTotalCalculation(h, hn);
    EXPECT_EQ(Shown(ht.rows[14][3]), rtl::AsShown(hn.NormalCostPrice, 2));
    double scheme = Shown(ht.rows[10][3]);
    for (int row : {11, 12, 13})
        scheme += Shown(ht.rows[row][3]);
    EXPECT_NEAR(Shown(ht.rows[14][3]), scheme, 0.025);
}

TEST_F(BabRoundedOnce, HugeKindTotalsReturnAtOnceRefusedByTheEntryAndTheLoader)
{
    // Fed to the computation directly, totals up to 10^300 by keys
    // 1 / 2 / 3 / 200 are worked out at once; the sheet refuses to show
    // what has more digits than it holds.
    for (int exponent = 15; exponent <= 300; exponent += 3) {
        for (double total : {std::pow(10.0, exponent), 1e27, 1e30}) {
            CostCentreSheet s;
            s.OverheadKindCount = 1;
            s.Kinds[0] = {QStringLiteral("Art"), total, 1, 2, 3, 200};
            s.FM = 1000;
            s.FL = 1000;
            ComputeCostCentreSheet(s);
            EXPECT_TRUE(ResultsShowDigitsNotHeld({CostCentreSheetTable(s, QStringLiteral("(€)"))}))
                << exponent;
        }
    }

    // The entry refuses 10^27 as too large, and takes nothing.
    CostCentreSheet s;
    s.OverheadKindCount = 1;
    s.Kinds[0] = {QStringLiteral("Alt"), 500, 1, 1, 1, 1};
    const CostCentreSheet before = s;
    QList<QStringList> cells = OverheadEntryTable(s, true, QStringLiteral("(€)")).rows;
    for (const char* amount : {"1000000000000000000000000000", "1e200", "10000000000000"}) {
        cells[2] = {QStringLiteral("1"),  QStringLiteral("Neu"), QString::fromLatin1(amount),
                    QStringLiteral("1"),  QStringLiteral("2"),   QStringLiteral("3"),
                    QStringLiteral("200")};
        const std::optional<BabCellRef> refused = ReadOverheadGrid(s, cells);
        ASSERT_TRUE(refused.has_value()) << amount;
        EXPECT_TRUE(refused->tooLarge);
        EXPECT_EQ(refused->col, 2);
        EXPECT_EQ(refused->row, 2);
        EXPECT_EQ(s.Kinds[0].Name, before.Kinds[0].Name);
        EXPECT_EQ(s.Kinds[0].Total, 500);
    }
    cells[2][2] = QStringLiteral("500");
    cells[2][6] = QStringLiteral("1e27");  // a key as well
    ASSERT_TRUE(ReadOverheadGrid(s, cells).has_value());
    EXPECT_TRUE(ReadOverheadGrid(s, cells)->tooLarge);
    cells[2][6] = QStringLiteral("9999999999999,99");
    EXPECT_FALSE(ReadOverheadGrid(s, cells).has_value());

    // The loader refuses such a file, naming the kind; the case stays.
    CostCentreSheet file;
    file.OverheadKindCount = 1;
    file.Kinds[0] = {QStringLiteral("Groß"), 1e27, 1, 2, 3, 200};
    const QByteArray bytes = EncodeBabRecord(file);
    CostCentreSheet held = before;
    EXPECT_FALSE(DecodeBabRecord(bytes, held));
    EXPECT_EQ(held.Kinds[0].Name, QStringLiteral("Alt"));
    EXPECT_EQ(held.Kinds[0].Total, 500);
    EXPECT_TRUE(BabRecordRefusal(bytes).contains(QStringLiteral("Gemeinkostenart 1")));
    EXPECT_TRUE(BabRecordRefusal(bytes).contains(QStringLiteral("zu groß")));
}

}  // namespace
