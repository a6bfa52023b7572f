// Full cost versus contribution margin: contribution computation, kept fixed
// costs after a deletion, break-even revenue, the fixed-share dialog, both
// tables, the result lines and the print triples.
#include "costs/U_BabDeckung.h"

#include "rtl/Regional.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class BabDeckung : public ::testing::Test {
protected:
    void SetUp() override
    {
        // German format settings make every expected text below use a decimal comma and a dot as
        // thousands separator, e.g. "5.572,50".
        rtl::SetFormatSettings(rtl::GermanSettings());
        p.ProductCount = 2;
        p.PerUnitMode = true;
        p.PricesGiven = true;
        p.ContributionMode = true;
        // With these rates A's unit costs trace as MGK 10 % of 20 = 2, FGK 50 % of 10 = 5, HEKO 20
        // + 2 + 10 + 5 + 2 = 39, VwGK 7,8 and VtGK 1,95, so 16,75 overheads and 33 direct costs
        // per unit.
        p.MGKZ = 10;
        p.FGKZ = 50;
        p.VwGKZ = 20;
        p.VtGKZ = 5;
        ProductSlot& a = p.Slot(1);
        a.Name = QStringLiteral("A");
        a.Quantity = 100;
        a.UnitPrice = 100;
        a.FmUnit = 20;
        a.FlUnit = 10;
        a.SekFtUnit = 2;
        a.SekVtUnit = 1;
        // B has no price, wage or special costs: FM 10 per unit gives MGK 1, HEKO 11, VwGK 2,2 and
        // VtGK 0,55 per unit, times 10 units.
        ProductSlot& b = p.Slot(2);
        b.Name = QStringLiteral("B");
        b.Quantity = 10;
        b.FmUnit = 10;
    }

    // The three steps run in this order because each reads the previous one's figures: unit costs,
    // then period totals, then the contribution split by the fixed share.
    void Compute(double share)
    {
        c.FixedCostShare = share;
        ComputeUnitCosts(p);
        ComputePeriodCosts(p);
        ComputeContributionMargins(p, c);
    }

    // The sheet item whose text starts with this label.
    static const BabSheetItem* Item(const BabSheet& s, double y, BabSheetItem::Kind kind)
    {
        // Matching uses the row position, the kind and a non-negative x only, not the text; the
        // item listed first wins when several match.
        for (const BabSheetItem& i : s.items)
            if (i.y == y && i.kind == kind && i.x >= 0)
                return &i;
        return nullptr;
    }

    CostUnitProgramme p;
    ContributionData c;
};

// A: overheads 200 + 500 + 780 + 195 = 1675, direct costs 3300, revenue 10000.
// B: overheads 10 + 22 + 5,5 = 37,5, direct costs 100, no revenue.
TEST_F(BabDeckung, ContributionSplitsOverheadsByTheFixedShare)
{
    // Share 40 leaves 60 % variable: A's variable overheads are 1675 × 0,6 = 1005, so its
    // contribution is 10000 − 3300 − 1005 = 5695; B gives 0 − 100 − 22,5 = −122,5.
    Compute(40);
    EXPECT_DOUBLE_EQ(c.VariableShare, 60);
    EXPECT_DOUBLE_EQ(c.Slots[0].VarOverheadUnit, 16.75 * 0.6);
    EXPECT_DOUBLE_EQ(c.Slots[0].ContributionUnit, 100 - 33 - 16.75 * 0.6);
    EXPECT_DOUBLE_EQ(c.Slots[0].Overheads, 1675);
    EXPECT_DOUBLE_EQ(c.Slots[0].FixedOverheads, 670);
    EXPECT_DOUBLE_EQ(c.Slots[1].FixedOverheads, 15);
    EXPECT_DOUBLE_EQ(c.Slots[0].Contribution, 10000 - 3300 - 1005);
    EXPECT_DOUBLE_EQ(c.Slots[1].Contribution, -122.5);
    EXPECT_DOUBLE_EQ(c.TotalContribution, 5572.5);
    // Fixed costs are the fixed 40 % of all overheads, 670 + 15 = 685, and the operating result
    // 5572,5 − 685 = 4887,5 equals the full-cost result 10000 − 5112,5.
    EXPECT_DOUBLE_EQ(c.FixedCosts, 685);
    EXPECT_FALSE(c.FixedCostsKept);
    // without a deletion both methods give the same result
    EXPECT_DOUBLE_EQ(c.OperatingResult, p.Totals.SalesResult);
    // Break-even revenue divides the fixed costs by the contribution ratio: 685 / 0,55725 ≈
    // 1229,25, the figure the result sheet shows later.
    EXPECT_DOUBLE_EQ(BreakEvenRevenue(p, c), 685 / (5572.5 / 10000));

    // share 0: no fixed costs, the result is the total contribution
    Compute(0);
    EXPECT_EQ(c.FixedCosts, 0);
    EXPECT_DOUBLE_EQ(c.OperatingResult, c.TotalContribution);
    // share 100: contribution per unit = price - direct costs per unit
    Compute(100);
    EXPECT_DOUBLE_EQ(c.Slots[0].ContributionUnit, 100 - 33);

    // stock changes enter at the values entered
    p.Slot(1).StockChange = 300;
    Compute(40);
    // The stock change is added after the contribution is formed, not run through the unit
    // figures.
    EXPECT_DOUBLE_EQ(c.Slots[0].Contribution, c.Slots[0].ContributionBeforeStock + 300);
    EXPECT_DOUBLE_EQ(c.TotalContribution, c.Slots[0].Contribution + c.Slots[1].Contribution);
}

TEST_F(BabDeckung, DeletionKeepsTheDeletedProductsFixedCosts)
{
    Compute(40);
    // B is deleted, then the contribution is recomputed with ProductDeleted set; in that order the
    // computation keeps the earlier fixed costs of 685 instead of A's own 670.
    DeleteCostUnitProduct(p, 2);
    p.ProductDeleted = true;
    Compute(40);
    EXPECT_TRUE(c.FixedCostsKept);
    EXPECT_DOUBLE_EQ(c.FixedCosts, 685);
    // Only A contributes now: 5695 − 685 = 5010, while the full-cost result for A alone is 10000 −
    // 4975 = 5025; the gap of 15 is B's kept fixed overheads.
    EXPECT_DOUBLE_EQ(c.OperatingResult, 5695 - 685);
    EXPECT_DOUBLE_EQ(p.Totals.SalesResult - c.OperatingResult, 15);

    const TotalContributionResult r = TotalContributionTable(p, c);
    // With kept fixed costs the total table carries an eight-line notice that starts with the
    // deletion and ends naming the deleted product.
    ASSERT_EQ(r.message.split(u'\n').size(), 8);
    EXPECT_TRUE(r.message.startsWith(
        QStringLiteral("  Sie haben eine Sortimentsbereinigung vorgenommen.")));
    EXPECT_TRUE(r.message.endsWith(QStringLiteral("\n  Aus dem Sortiment gestrichen: B")));

    // a new share forgets the kept costs once ProductDeleted is cleared
    p.ProductDeleted = false;
    Compute(50);
    EXPECT_FALSE(c.FixedCostsKept);
    // Without the kept costs the fixed part is 50 % of A's 1675 overheads only.
    EXPECT_DOUBLE_EQ(c.FixedCosts, 837.5);
    EXPECT_TRUE(TotalContributionTable(p, c).message.isEmpty());
}

TEST_F(BabDeckung, AskFixedCostShareRepeatsUntilAValidShare)
{
    // With a deletion pending the dialog shows a warning before the first prompt, which is why
    // shown()[1], not [0], is the first prompt.
    p.ProductDeleted = true;
    {
        ui::DialogScript script;
        // Refused in turn: text, a share above 100, "60.000" which the German format reads as
        // sixty thousand, and a negative share; only "40" ends the loop, so five prompts and four
        // error messages are expected.
        script.input(QStringLiteral("abc"))
            .input(QStringLiteral("150"))
            .input(QStringLiteral("60.000"))
            .input(QStringLiteral("-5"))
            .input(QStringLiteral("40"));
        AskFixedCostShare(p, c);
        const QString ask = QStringLiteral("Prozentsatz ");
        const QString wrong = QStringLiteral("Prozentsatz falsch gewählt!");
        EXPECT_EQ(script.texts(),
                  (QStringList{
                      QStringLiteral("Wenn der bisherige Fixkostenanteil von 100 % geändert wird, "
                                     "werden die Fix-\n kosten des aus dem Sortiment gestrichenen "
                                     "Artikels nicht mehr berücksichtigt ! "),
                      ask, wrong, ask, wrong, ask, wrong, ask, wrong, ask}));
        EXPECT_EQ(script.shown()[1].caption, QStringLiteral("Fixe Kosten: (% der Gemeinkosten)"));
        EXPECT_EQ(script.shown()[1].inputDefault, QStringLiteral("0"));
        // shown()[7] is the fourth prompt; its default repeats the refused text rather than a
        // reformatted number.
        EXPECT_EQ(script.shown()[7].inputDefault, QStringLiteral("60.000"))
            << "asked again as typed";
    }
    // The preset shows the share with the digits it holds.
    c.FixedCostShare = 12.5;
    {
        ui::DialogScript script;
        script.input(QStringLiteral("40"));
        AskFixedCostShare(p, c);
        // No warning this time, since the first call cleared ProductDeleted; the last dialog shown
        // is the prompt, preset in the German format.
        EXPECT_EQ(script.shown().last().inputDefault, QStringLiteral("12,5"));
    }
    EXPECT_EQ(c.FixedCostShare, 40);
    EXPECT_FALSE(p.ProductDeleted);

    // cancel keeps the current share: no change, the deletion still counts
    p.ProductDeleted = true;
    {
        ui::DialogScript script;
        script.cancel();
        AskFixedCostShare(p, c);
        // Cancel ends after the warning and one prompt, leaving both the share and the deletion
        // flag untouched.
        EXPECT_EQ(script.shown().size(), 2);
    }
    EXPECT_EQ(c.FixedCostShare, 40);
    EXPECT_TRUE(p.ProductDeleted);

    // a share of 0 compares against 100, so entering 0 again is a change
    c.FixedCostShare = 0;
    p.ProductDeleted = true;
    {
        ui::DialogScript script;
        script.input(QStringLiteral("0"));
        AskFixedCostShare(p, c);
    }
    // A confirmed change clears ProductDeleted, so the kept fixed costs are no longer used.
    EXPECT_FALSE(p.ProductDeleted);
}

TEST_F(BabDeckung, UnitTableAndMissingQuantities)
{
    Compute(40);
    const UnitCostResult r = UnitContributionTable(p, c);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(r.table.title, QStringLiteral("DECKUNGSBEITRAGSRECHNUNG (STÜCKGRÖSSEN)"));
    EXPECT_EQ(r.table.colCount, 3);
    // Ten rows over three columns, a label column and one per product; the last row is A's
    // contribution per unit, 100 − 33 − 10,05 = 56,95.
    ASSERT_EQ(r.table.rowCount(), 10);
    EXPECT_EQ(r.table.rows[0].value(1), QStringLiteral("         1"));
    EXPECT_EQ(r.table.rows[1].value(2), QStringLiteral("B"));
    EXPECT_EQ(r.table.rows[9].value(0), QStringLiteral("= DECKUNGSBEITRAG je Stück "));
    EXPECT_EQ(r.table.rows[9].value(1), QStringLiteral("         56,95 €"));

    // In per-type mode the per-unit table needs the quantities; with none it returns only the
    // message and an empty table that still has its three columns.
    p.PerUnitMode = false;
    p.Slot(1).Quantity = 0;
    p.Slot(2).Quantity = 0;
    const UnitCostResult missing = UnitContributionTable(p, c);
    EXPECT_EQ(missing.message,
              QStringLiteral("Für die Berechnung der Stückgrößen fehlen die Produktionsmengen !\n"
                             "Bitte Produktionsmengen eingeben"));
    EXPECT_EQ(missing.table.rowCount(), 0);
    EXPECT_EQ(missing.table.colCount, 3);
}

TEST_F(BabDeckung, TotalTableResultLinesAndPrintTriples)
{
    Compute(40);
    // A total of 5.572,50 carries cents: the table and its lines show cents.
    const TotalContributionResult r = TotalContributionTable(p, c);
    const KostenGridTable& t = r.table;
    EXPECT_TRUE(r.message.isEmpty());
    // Four columns: the label, two products and the total column.
    EXPECT_EQ(t.colCount, 4);
    ASSERT_EQ(t.rowCount(), 13);
    EXPECT_EQ(t.rows[0].value(3),
              QStringLiteral("Umsatz / "));  // total column after the last product
    EXPECT_EQ(t.rows[1].value(3), QStringLiteral(" Kostensumme"));
    EXPECT_EQ(t.rows[8].value(0), QStringLiteral("   var. Gemeinkosten  60 %"));
    EXPECT_EQ(t.rows[12].value(1), QStringLiteral("      5.695,00 €"));
    EXPECT_EQ(t.rows[12].value(3), QStringLiteral("            5.572,50"));
    // The row list is longer than colCount: the entry at index 6 repeats the total, so both must
    // change together.
    EXPECT_EQ(t.rows[12].value(3), t.rows[12].value(6));

    // On the result sheet row 3 holds the fixed costs and row 1 the operating result, printed
    // bold.
    const BabSheetItem* fixed = Item(r.resultSheet, 3, BabSheetItem::Kind::RightIn);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->text, QStringLiteral("  685,00 €"));
    const BabSheetItem* result = Item(r.resultSheet, 1, BabSheetItem::Kind::RightIn);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->bold);
    EXPECT_EQ(r.resultSheet.items.first().text,
              QStringLiteral("Umsatz bei der Gewinnschwelle:           1.229,25 €"));
    // The print list holds twelve strings; its first is the screen's first line, index 7 the share
    // remark and index 11 the operating result 4887,50.
    ASSERT_EQ(r.printList.size(), 12);
    EXPECT_EQ(r.printList[0], r.resultSheet.items.first().text);
    EXPECT_EQ(r.printList[7], QStringLiteral("( =  40 % der Gemeinkosten) "));
    EXPECT_EQ(r.printList[11], QStringLiteral("4.887,50 €"));

    // no revenue: no break-even line, wide result figures
    p.Slot(1).UnitPrice = 0;
    Compute(40);
    EXPECT_EQ(BreakEvenRevenue(p, c), 0);
    const TotalContributionResult none = TotalContributionTable(p, c);
    EXPECT_EQ(none.resultSheet.items.first().text, QStringLiteral("Deckungsbeitrag:"));
    const BabSheetItem* wide = Item(none.resultSheet, 3, BabSheetItem::Kind::RightIn);
    ASSERT_NE(wide, nullptr);
    // The fixed-cost figure is padded to 20 characters in this layout.
    EXPECT_EQ(wide->text.size(), 20);
    ASSERT_EQ(none.printList.size(), 12);
    EXPECT_EQ(none.printList[0], QStringLiteral("Deckungsbeitrag:"));
    // Index 6 carries the bare share, with its padding, in the same twelve-entry layout.
    EXPECT_EQ(none.printList[6], QStringLiteral(" 40 %"));
}

}  // namespace

namespace {

// A share with decimals reads as typed wherever it stands: 37,5 % fixed is
// 62,5 % variable in the table, 37,50 % on screen and on paper, never 38 or 63.
TEST_F(BabDeckung, ShareWithDecimalsKeepsItsDecimalsInTableScreenAndPrint)
{
    // The fixture's programme is replaced wholesale, so none of its products or rates leak into
    // this case.
    p = CostUnitProgramme{};
    p.ProductCount = 2;
    p.PerUnitMode = true;
    p.PricesGiven = true;
    p.ContributionMode = true;
    p.MGKZ = 12.5;
    p.FGKZ = 150;
    p.VwGKZ = 10;
    p.VtGKZ = 5;
    ProductSlot& a = p.Slot(1);
    a.Name = QStringLiteral("P1");
    a.Quantity = 333;
    a.UnitPrice = 65.5;
    a.FmUnit = 10.25;
    a.FlUnit = 20.5;
    ProductSlot& b = p.Slot(2);
    b.Name = QStringLiteral("P2");
    b.Quantity = 777;
    b.UnitPrice = 12.125;
    b.FmUnit = 5.125;
    b.FlUnit = 3.375;
    b.SekFtUnit = 0.5;
    // 37,5 % fixed leaves 62,5 % variable, which row 8's label must show with both decimals.
    Compute(37.5);

    const TotalContributionResult r = TotalContributionTable(p, c);
    ASSERT_EQ(r.table.rowCount(), 13);
    EXPECT_EQ(r.table.rows[8].value(0), QStringLiteral("   var. Gemeinkosten 62,50 %"));
    // true result -5.947,432...: rounded once, a loss on screen and paper
    const BabSheetItem* result = Item(r.resultSheet, 1, BabSheetItem::Kind::RightIn);
    ASSERT_NE(result, nullptr);
    // trimmed() drops the padding; the minus sign must survive the single rounding of the result.
    EXPECT_EQ(result->text.trimmed(), QStringLiteral("-5.947,43 €"));
    bool shareOnScreen = false;
    for (const BabSheetItem& i : r.resultSheet.items)
        shareOnScreen = shareOnScreen || i.text == QStringLiteral("( = 37,50 % der Gemeinkosten)");
    EXPECT_TRUE(shareOnScreen);
    ASSERT_EQ(r.printList.size(), 12);
    EXPECT_EQ(r.printList[7], QStringLiteral("( = 37,50 % der Gemeinkosten) "));
    EXPECT_EQ(r.printList[11].trimmed(), QStringLiteral("-5.947,43 €"));
}

}  // namespace

namespace {

// A surcharge rate typed with three decimals stands as typed beside its
// amount, per unit and per period, never rounded to "12,13 %".
TEST_F(BabDeckung, SurchargeRatesStandAsTypedBesideTheirAmounts)
{
    // Three decimals on the MGK rate must appear in the row label of both the unit and the period
    // table.
    p.MGKZ = 12.125;
    Compute(40);
    const UnitCostResult unit = UnitCostTable(p);
    ASSERT_GE(unit.table.rowCount(), 4);
    const KostenGridTable period = PeriodCostTable(p);
    bool unitRow = false, periodRow = false;
    for (const QStringList& row : unit.table.rows)
        unitRow = unitRow || row.value(0) == QStringLiteral("+ MGK  12,125 %");
    for (const QStringList& row : period.rows)
        periodRow = periodRow || row.value(0) == QStringLiteral("+ MGK  12,125 %");
    EXPECT_TRUE(unitRow);
    EXPECT_TRUE(periodRow);
    // two decimals keep their former look
    p.MGKZ = 12.5;
    Compute(40);
    bool former = false;
    for (const QStringList& row : PeriodCostTable(p).rows)
        former = former || row.value(0) == QStringLiteral("+ MGK   12,50 %");
    EXPECT_TRUE(former);
}

}  // namespace
