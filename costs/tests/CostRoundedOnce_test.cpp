// The full-cost tables: every figure shown is its exact value rounded once
// (cents where the figures carry cents), so an "=" row, a result and a
// total column agree with the cells above and beside them within the
// rounding of those cells, and a loss stays a loss.
#include "costs/U_BabDeckung.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// "  1.234,56 €", "-5572" -> the number the reader sees.
double Shown(QString cell)
{
    cell.remove(u' ').remove(u'€').remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = cell.toDouble(&ok);
    EXPECT_TRUE(ok) << cell.toStdString();
    return value;
}

class CostRoundedOnce : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        p.ProductCount = 2;
        p.PerUnitMode = true;
        p.PricesGiven = true;
        p.ContributionMode = true;
        p.MGKZ = 12.5;
        p.FGKZ = 33.3;
        p.VwGKZ = 17.7;
        p.VtGKZ = 8.9;
        // Figures whose amounts fall on halves and fractions of a euro.
        const struct {
            const char* name;
            int quantity, stock;
            double price, fm, fl, sekFt, sekVt;
        } products[] = {{"A", 7, 37, 99.996, 20.004, 10.004, 2.004, 1.004},
                        {"B", 3, -23, 50.335, 10.165, 4.495, 1.175, 0.835}};
        for (int k = 1; k <= 2; ++k) {
            const auto& d = products[k - 1];
            ProductSlot& s = p.Slot(k);
            s.Name = QString::fromLatin1(d.name);
            s.Quantity = d.quantity;
            s.StockChange = d.stock;
            s.UnitPrice = d.price;
            s.FmUnit = d.fm;
            s.FlUnit = d.fl;
            s.SekFtUnit = d.sekFt;
            s.SekVtUnit = d.sekVt;
        }
        c.FixedCostShare = 35;
        ComputeUnitCosts(p);
        ComputePeriodCosts(p);
        ComputeContributionMargins(p, c);
    }

    // Each listed row equals the signed sum of the rows named, in every
    // product column and the total column, within the rounding of the cells
    // (half a unit each); the total column likewise the product cells
    // beside it.
    static void ExpectAddsUp(const KostenGridTable& t, int products,
                             const QList<std::pair<int, QList<int>>>& sums, int firstRow,
                             double unit)
    {
        for (int col = 1; col <= products + 1; ++col)
            for (const auto& [row, parts] : sums) {
                double sum = 0;
                for (int part : parts)
                    sum += part < 0 ? -Shown(t.rows[-part][col]) : Shown(t.rows[part][col]);
                EXPECT_NEAR(Shown(t.rows[row][col]), sum, (parts.size() + 1) * unit / 2 + 1e-9)
                    << "row " << row << " (" << t.rows[row][0].toStdString() << ") column " << col;
            }
        for (int row = firstRow; row < t.rowCount(); ++row) {
            if (t.rows[row][1].trimmed().isEmpty())
                continue;  // a heading row
            double sum = 0;
            for (int col = 1; col <= products; ++col)
                sum += Shown(t.rows[row][col]);
            EXPECT_NEAR(Shown(t.rows[row][products + 1]), sum, (products + 1) * unit / 2 + 1e-9)
                << "total of row " << row << " (" << t.rows[row][0].toStdString() << ")";
        }
    }

    static QString SheetText(const BabSheet& s, double y)
    {
        for (const BabSheetItem& i : s.items)
            if (i.y == y && i.kind == BabSheetItem::Kind::RightIn)
                return i.text;
        ADD_FAILURE() << "no figure at " << y;
        return {};
    }

    CostUnitProgramme p;
    ContributionData c;
};

TEST_F(CostRoundedOnce, PeriodTableInBothProgrammes)
{
    for (const bool contribution : {false, true}) {
        p.ContributionMode = contribution;
        const KostenGridTable t = PeriodCostTable(p);
        ASSERT_EQ(t.rowCount(), 17);
        EXPECT_EQ(t.rows[7][0], QStringLiteral("= HEKO Produktion "));
        EXPECT_EQ(t.rows[16][0], QStringLiteral(" UMSATZERGEBNIS"));
        ExpectAddsUp(
            t, 2, {{7, {2, 3, 4, 5, 6}}, {10, {7, 8, -9}}, {14, {10, 11, 12, 13}}, {16, {15, -14}}},
            2, 0.01);
        // The results are their exact values rounded once, in cents.
        EXPECT_EQ(Shown(t.rows[16][3]), rtl::AsShown(p.Totals.SalesResult, 2));
        EXPECT_EQ(Shown(t.rows[14][3]), rtl::AsShown(p.Totals.SekoSales, 2));
    }
}

TEST_F(CostRoundedOnce, TotalContributionTableAndResultLines)
{
    const TotalContributionResult r = TotalContributionTable(p, c);
    const KostenGridTable& t = r.table;
    ASSERT_EQ(t.rowCount(), 13);
    EXPECT_EQ(t.rows[12][0], QStringLiteral("= DECKUNGSBEITRAG "));
    ExpectAddsUp(t, 2, {{9, {2, -4, -5, -6, -7, -8}}, {12, {9, 10, -11}}}, 2, 0.01);

    // The lines read the figures of the table, each exact and rounded once.
    const double margin = Shown(SheetText(r.resultSheet, 4));
    EXPECT_EQ(margin, Shown(t.rows[12][3]));
    EXPECT_EQ(margin, rtl::AsShown(c.TotalContribution, 2));
    EXPECT_EQ(Shown(SheetText(r.resultSheet, 3)), rtl::AsShown(c.FixedCosts, 2));
    EXPECT_EQ(Shown(SheetText(r.resultSheet, 1)), rtl::AsShown(c.OperatingResult, 2));
    ASSERT_EQ(r.printList.size(), 12);
    EXPECT_EQ(Shown(r.printList[2]), margin);
    EXPECT_EQ(Shown(r.printList[11]), Shown(SheetText(r.resultSheet, 1)));
}

TEST_F(CostRoundedOnce, UnitContributionTable)
{
    const UnitCostResult r = UnitContributionTable(p, c);
    const KostenGridTable& t = r.table;
    ASSERT_EQ(t.rowCount(), 10);
    for (int col = 1; col <= 2; ++col) {
        double margin = Shown(t.rows[2][col]);
        for (int row = 4; row <= 8; ++row)
            margin -= Shown(t.rows[row][col]);
        EXPECT_NEAR(Shown(t.rows[9][col]), margin, 0.035) << "column " << col;
        EXPECT_EQ(Shown(t.rows[9][col]), rtl::AsShown(c.Slots[col - 1].ContributionUnit, 2));
    }
}

// Two products per unit (10,25 / 20,5 / 0 / 0 and 5,125 / 3,375 / 0,5 / 0),
// rates 12,5 / 150 / 10 / 5, quantities 333 / 777, prices 65,5 / 12,125,
// fixed share 37,5 %: a loss of 5.947,43 reads so in both tables and the
// result line, HEKO 32.330,48.
TEST(CostRoundedOnceCases, FullCostAndContributionShowTheTrueResult)
{
    rtl::SetFormatSettings(rtl::GermanSettings());
    CostUnitProgramme p;
    p.ProductCount = 2;
    p.PerUnitMode = p.PricesGiven = p.QuantitiesGiven = p.QuantitiesValid = true;
    p.ContributionMode = true;
    p.MGKZ = 12.5;
    p.FGKZ = 150;
    p.VwGKZ = 10;
    p.VtGKZ = 5;
    p.Slot(1) = {};
    p.Slot(1).Name = QStringLiteral("A");
    p.Slot(1).Quantity = 333;
    p.Slot(1).UnitPrice = 65.5;
    p.Slot(1).FmUnit = 10.25;
    p.Slot(1).FlUnit = 20.5;
    p.Slot(2).Name = QStringLiteral("B");
    p.Slot(2).Quantity = 777;
    p.Slot(2).UnitPrice = 12.125;
    p.Slot(2).FmUnit = 5.125;
    p.Slot(2).FlUnit = 3.375;
    p.Slot(2).SekFtUnit = 0.5;
    ContributionData c;
    c.FixedCostShare = 37.5;
    const KostenGridTable full = PeriodCostTable(p);
    ComputeContributionMargins(p, c);
    EXPECT_EQ(full.rows[10][3].trimmed(), QStringLiteral("32.330,48 €"));  // = HEKO Umsatz
    EXPECT_EQ(full.rows[16][3].trimmed(), QStringLiteral("-5.947,43 €"));  // UMSATZERGEBNIS
    const TotalContributionResult r = TotalContributionTable(p, c);
    QString result;
    for (const BabSheetItem& i : r.resultSheet.items)
        if (i.y == 1 && i.kind == BabSheetItem::Kind::RightIn)
            result = i.text.trimmed();
    EXPECT_EQ(result, QStringLiteral("-5.947,43 €"));  // = BETRIEBSERGEBNIS
    EXPECT_EQ(r.printList.last().trimmed(), result);
}

// FL 20,005 per unit reads as typed, and the rows under it follow from the
// exact figure, each rounded once.
TEST(CostRoundedOnceCases, UnitCostingHalfCentRoundsUpAndRowsFollowTheExactFigure)
{
    rtl::SetFormatSettings(rtl::GermanSettings());
    CostUnitProgramme p;
    p.ProductCount = 1;
    p.PerUnitMode = true;
    p.FGKZ = 100;
    p.VwGKZ = 10;
    p.Slot(1).Name = QStringLiteral("A");
    p.Slot(1).FlUnit = 20.005;
    const KostenGridTable t = UnitCostTable(p).table;
    EXPECT_EQ(t.rows[4][1].trimmed(), QStringLiteral("20,005 €"));  // FL
    EXPECT_EQ(t.rows[5][1].trimmed(), QStringLiteral("20,01 €"));   // FGK 100 %
    EXPECT_EQ(t.rows[7][1].trimmed(), QStringLiteral("40,01 €"));   // = HEKO 40,01
    EXPECT_EQ(t.rows[8][1].trimmed(), QStringLiteral("4,00 €"));    // VwGK of 40,01
}

}  // namespace
