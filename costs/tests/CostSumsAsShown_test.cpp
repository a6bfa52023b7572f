// The cost-unit tables in whole euros or cents: every "=" row, the result
// rows, the total column and the result lines add up as the cells show them,
// read back from the cells.
#include "costs/U_BabDeckung.h"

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

class CostSumsAsShown : public ::testing::Test {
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
    // product column and the total column; the total column is the sum of
    // the product cells beside it.
    static void ExpectAddsUp(const KostenGridTable& t, int products,
                             const QList<std::pair<int, QList<int>>>& sums, int firstRow,
                             double cent)
    {
        for (int col = 1; col <= products + 1; ++col)
            for (const auto& [row, parts] : sums) {
                double sum = 0;
                for (int part : parts)
                    sum += part < 0 ? -Shown(t.rows[-part][col]) : Shown(t.rows[part][col]);
                EXPECT_NEAR(Shown(t.rows[row][col]), sum, cent / 2)
                    << "row " << row << " (" << t.rows[row][0].toStdString() << ") column " << col;
            }
        for (int row = firstRow; row < t.rowCount(); ++row) {
            if (t.rows[row][1].trimmed().isEmpty())
                continue;  // a heading row
            double sum = 0;
            for (int col = 1; col <= products; ++col)
                sum += Shown(t.rows[row][col]);
            EXPECT_NEAR(Shown(t.rows[row][products + 1]), sum, cent / 2)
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

TEST_F(CostSumsAsShown, PeriodTableInBothProgrammes)
{
    for (const bool contribution : {false, true}) {
        p.ContributionMode = contribution;
        const KostenGridTable t = PeriodCostTable(p);
        ASSERT_EQ(t.rowCount(), 17);
        EXPECT_EQ(t.rows[7][0], QStringLiteral("= HEKO Produktion "));
        EXPECT_EQ(t.rows[16][0], QStringLiteral(" UMSATZERGEBNIS"));
        ExpectAddsUp(
            t, 2, {{7, {2, 3, 4, 5, 6}}, {10, {7, 8, -9}}, {14, {10, 11, 12, 13}}, {16, {15, -14}}},
            2, 1);
    }
}

TEST_F(CostSumsAsShown, TotalContributionTableAndResultLines)
{
    const TotalContributionResult r = TotalContributionTable(p, c);
    const KostenGridTable& t = r.table;
    ASSERT_EQ(t.rowCount(), 13);
    EXPECT_EQ(t.rows[12][0], QStringLiteral("= DECKUNGSBEITRAG "));
    ExpectAddsUp(t, 2, {{9, {2, -4, -5, -6, -7, -8}}, {12, {9, 10, -11}}}, 2, 1);

    // Deckungsbeitrag - FIXE KOSTEN = BETRIEBSERGEBNIS, as the lines show.
    const double margin = Shown(SheetText(r.resultSheet, 4));
    EXPECT_EQ(margin, Shown(t.rows[12][3]));
    EXPECT_EQ(Shown(SheetText(r.resultSheet, 1)), margin - Shown(SheetText(r.resultSheet, 3)));
    ASSERT_EQ(r.printList.size(), 12);
    EXPECT_EQ(Shown(r.printList[2]), margin);
    EXPECT_EQ(Shown(r.printList[11]), margin - Shown(r.printList[5]));
    // The figures behind stay exact.
    EXPECT_NE(c.FixedCosts, std::round(c.FixedCosts));
}

TEST_F(CostSumsAsShown, UnitContributionTable)
{
    const UnitCostResult r = UnitContributionTable(p, c);
    const KostenGridTable& t = r.table;
    ASSERT_EQ(t.rowCount(), 10);
    for (int col = 1; col <= 2; ++col) {
        double margin = Shown(t.rows[2][col]);
        for (int row = 4; row <= 8; ++row)
            margin -= Shown(t.rows[row][col]);
        EXPECT_NEAR(Shown(t.rows[9][col]), margin, 0.005) << "column " << col;
    }
}

}  // namespace
