// Make-or-buy and plant comparison: reading the edits, critical quantity,
// table step and start, result lines, table rows and print lists.
#include "shared/U_EigenFremd.h"
#include "shared/U_KostenVG.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// A refused field: the fixed words, then the field and what it takes.
QString KostenVGInputError(const char* field, const char* taken)
{
    // The refusal text is two fixed lines followed by "field: what it takes", so each expected
    // message below is built the way the program words it, with the field name and the wording of
    // what that field accepts.
    return QStringLiteral("Fehler bei der Eingabe\nBitte kontrollieren!\n") +
           QString::fromUtf8(field) + QStringLiteral(": ") + QString::fromUtf8(taken);
}
// Wording for the quantity fields, whose range ends at the largest 32-bit int; every cost field is
// refused with KostenVGFigure instead.
const char* const KostenVGWhole = "eine ganze Zahl von 0 bis 2.147.483.647";
const char* const KostenVGFigure = "eine Zahl ab 0";
const QString KostenVGEqual = QStringLiteral("Bei gleichen variablen Kosten kein Vergleich möglich");
const QString KostenVGNoCritical = QStringLiteral("Kritische Stückzahl kann nicht berechnet werden!");

class KostenVG : public ::testing::Test {
protected:
    // German format settings give the thousands point and decimal comma that every expected string
    // relies on, as in "60.838,71 €".
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

TEST_F(KostenVG, MakeOrBuyWorkedExample)
{
    // Fields: quantity 5000, fixed 23000, own variable 153, bought-in 246. The critical quantity
    // is 23000 / (246 − 153) = 247.3118, and there both ways cost 246 × 247.3118 = 60.838,71.
    const MakeOrBuyOutput out = EvaluateMakeOrBuy({5000, 23000, 153, 246});
    ASSERT_TRUE(out.Ok);
    EXPECT_NEAR(out.CriticalQuantity, 247.3118, 1e-4);
    // A step of 50 gives 20 rows from 50 to 1.000, so the table runs across the crossing at 247.
    EXPECT_EQ(out.Step, 50);
    EXPECT_EQ(out.Labels,
              (QStringList{QStringLiteral("Kritische Stückzahl:           247,3"),
                           QStringLiteral("Kosten bei kritischer Stückzahl:     60.838,71 €"),
                           QStringLiteral("Kosten Eigenfertigung: 5.000 Stück kosten    788.000,00 €"),
                           QStringLiteral("Kosten bei Fremdbezug: 5.000 Stück kosten  1.230.000,00 €")}));
    // The print list splits each label into caption and value, alternating, so four labels give
    // eight strings.
    EXPECT_EQ(out.PrintList,
              (QStringList{QStringLiteral("Kritische Stückzahl: "), QStringLiteral("          247,3"),
                           QStringLiteral("Kosten bei kritischer Stückzahl: "),
                           QStringLiteral("    60.838,71 €"), QStringLiteral("Kosten Eigenfertigung: "),
                           QStringLiteral("5.000 Stück kosten    788.000,00 €"),
                           QStringLiteral("Kosten bei Fremdbezug: "),
                           QStringLiteral("5.000 Stück kosten  1.230.000,00 €")}));

    const KostenGridTable& t = out.Table;
    EXPECT_EQ(t.title, QStringLiteral("Vergleich Eigenfertigung / Fremdbezug"));
    EXPECT_EQ(t.colCount, 3);
    EXPECT_EQ(t.defaultColWidth, 120);
    EXPECT_EQ(t.colWidths, QList<int>{60});
    // 21 rows are the header plus 20 quantity rows. Row 1 at 50 pieces: own 50 × 153 + 23000 =
    // 30.650, bought-in 50 × 246 = 12.300; row 20 at 1.000: 176.000 against 246.000.
    ASSERT_EQ(t.rowCount(), 21);
    EXPECT_EQ(t.rows[0], (QStringList{QStringLiteral("Stückzahl"), QStringLiteral("Kosten Eigenfertigung"),
                                      QStringLiteral("Kosten Fremdbezug")}));
    EXPECT_EQ(t.rows[1], (QStringList{QStringLiteral("     50"), QStringLiteral("    30.650,00 €"),
                                      QStringLiteral("    12.300,00 €")}));
    EXPECT_EQ(t.rows[20], (QStringList{QStringLiteral("  1.000"), QStringLiteral("   176.000,00 €"),
                                       QStringLiteral("   246.000,00 €")}));
}

TEST_F(KostenVG, PlantWorkedExample)
{
    // Fields in struct order: quantity, fixed 1, fixed 2, variable 1, variable 2. x* = (640000 −
    // 13000) / (246 − 153) = 6741.935, and plant 1 costs 153 × x* + 640000 = 1.671.516,13 there.
    const PlantComparisonOutput out = EvaluatePlantComparison({5000, 640000, 13000, 153, 246});
    ASSERT_TRUE(out.Ok);
    EXPECT_NEAR(out.CriticalQuantity, 6741.935, 1e-3);
    EXPECT_EQ(out.Step, 1000);
    EXPECT_EQ(out.Start, 0);
    EXPECT_EQ(out.Labels,
              (QStringList{QStringLiteral("Kritische Stückzahl:         6.741,9"),
                           QStringLiteral("Kosten bei kritischer Stückzahl:  1.671.516,13 €"),
                           QStringLiteral("Anlage 1: 5.000 Stück kosten  1.405.000,00 €"),
                           QStringLiteral("Anlage 2: 5.000 Stück kosten  1.243.000,00 €")}));
    const KostenGridTable& t = out.Table;
    EXPECT_EQ(t.title, QStringLiteral("Kostenvergleich von Produktionsanlagen"));
    ASSERT_EQ(t.rowCount(), 21);
    EXPECT_EQ(t.rows[0], (QStringList{QStringLiteral("  Produktionsmenge"), QStringLiteral("  Kosten Anlage 1"),
                                      QStringLiteral("  Kosten Anlage 2")}));
    // Row 1 at 1.000 pieces: plant 1 costs 153.000 + 640.000 = 793.000, plant 2 costs 246.000 +
    // 13.000 = 259.000.
    EXPECT_EQ(t.rows[1], (QStringList{QStringLiteral("   1.000"), QStringLiteral("   793.000,00 €"),
                                      QStringLiteral("   259.000,00 €")}));
    // Rows climb by Step from Start, so row 20 ends at 0 + 20 × 1000 = 20.000, the widest
    // quantity, whose width every other row must share.
    EXPECT_EQ(t.rows[20].value(0), QStringLiteral("  20.000"));
    // Every quantity indented and right-aligned to the largest, also from
    // 1.000 up.
    for (int r = 1; r < t.rowCount(); ++r)
        EXPECT_EQ(t.rows[r].value(0).size(), t.rows[20].value(0).size()) << r;

    // printed as left/right pairs: captions 1, 3, 2, 4
    EXPECT_EQ(PlantComparisonPrintList(out.Labels),
              (QStringList{out.Labels[0], out.Labels[2], out.Labels[1], out.Labels[3]}));
}

TEST_F(KostenVG, SmallCriticalQuantityStartsTheTableAtTheFirstStep)
{
    // small x* against the step: the table starts at 0 + d, not below 0
    const PlantComparisonOutput small = EvaluatePlantComparison({10, 1000, 0, 10, 20});
    ASSERT_TRUE(small.Ok);
    EXPECT_EQ(small.Step, 10);
    EXPECT_EQ(small.Start, 0);
    EXPECT_EQ(small.Table.rows[1].value(0), QStringLiteral("   10"));
    EXPECT_EQ(small.Table.rows[20].value(0), QStringLiteral("  200"));
    // A critical quantity of 0 still yields a step of 10, not 0, so the rows always advance.
    EXPECT_EQ(CostCompareNiceStep(0), 10);
}

// Lines that meet at 0 or below only (the lower variable cost with fixed
// costs no higher): no critical quantity, no 0 as if it were one; the
// cheaper way is named and every row of the table, run over the quantity,
// shows it cheaper.
TEST_F(KostenVG, CheaperEverywhereWhereTheLinesMeetAtZeroOrBelow)
{
    const QString plant1 = QStringLiteral("Anlage 1 ist bei jeder Stückzahl kostengünstiger.");
    const QString plant2 = QStringLiteral("Anlage 2 ist bei jeder Stückzahl kostengünstiger.");
    const QString own = QStringLiteral("Eigenfertigung ist bei jeder Stückzahl kostengünstiger.");
    const QString buy = QStringLiteral("Fremdbezug ist bei jeder Stückzahl kostengünstiger.");
    const QString none = QStringLiteral("Eine kritische Stückzahl gibt es nicht.");
    struct PlantCase {
        PlantComparisonInput in;  // quantity, fixed 1, fixed 2, variable 1, variable 2
        QString first;
        QString lastQuantity;
    };
    // The last quantity is 20 steps and covers the quantity asked for: 100 gives rows to 200, 1000
    // to 2.000, and both 0 and 10 to 20.
    const PlantCase plants[] = {
        {{100, 1000, 2000000, 5, 5.01}, plant1, QStringLiteral("  200")},  // meet at -199.900.000
        {{1000, 4000, 10000, 5, 8}, plant1, QStringLiteral("  2.000")},
        {{1000, 10000, 4000, 8, 5}, plant2, QStringLiteral("  2.000")},
        {{0, 0, 1000, 10, 20}, plant1, QStringLiteral("  20")},
        {{10, 500, 500, 3, 2}, plant2, QStringLiteral("  20")},  // equal fixed costs: meet at 0
    };
    for (const PlantCase& c : plants) {
        SCOPED_TRACE(c.in.FixedCost2);
        const PlantComparisonOutput out = EvaluatePlantComparison(c.in);
        ASSERT_TRUE(out.Ok) << out.Message.toStdString();
        // CheaperEverywhere holds 1 or 2 for the plant named cheaper; where the lines do cross it
        // is 0, as the far-crossing test checks.
        EXPECT_EQ(out.CheaperEverywhere, c.first == plant1 ? 1 : 2);
        ASSERT_EQ(out.Labels.size(), 4);
        EXPECT_EQ(out.Labels[0], c.first);
        EXPECT_EQ(out.Labels[1], none);
        // CriticalQuantity stays 0 here while the second label says there is none, so a caller
        // must go by CheaperEverywhere rather than read 0 as a crossing.
        EXPECT_EQ(out.CriticalQuantity, 0);
        EXPECT_EQ(out.Start, 0);
        EXPECT_EQ(out.Table.rows[20].value(0), c.lastQuantity) << "rows run over the quantity";
        // Each row's quantity is rebuilt as Start + Step × r and both cost lines are evaluated
        // there, so the named plant must win on every row, not only at the quantity asked for.
        for (int r = 1; r < out.Table.rowCount(); ++r) {
            const double q = double(out.Start + out.Step * r);
            const double k1 = q * c.in.VariableCost1 + c.in.FixedCost1;
            const double k2 = q * c.in.VariableCost2 + c.in.FixedCost2;
            EXPECT_EQ(out.CheaperEverywhere == 1, k1 < k2) << r;
        }
    }
    // At 1.000 pieces plant 1 costs 5 × 1000 + 4000 = 9.000 and plant 2 costs 8 × 1000 + 10000 =
    // 18.000.
    const PlantComparisonOutput issue = EvaluatePlantComparison({1000, 4000, 10000, 5, 8});
    EXPECT_EQ(issue.Labels[2], QStringLiteral("Anlage 1: 1.000 Stück kosten      9.000,00 €"));
    EXPECT_EQ(issue.Labels[3], QStringLiteral("Anlage 2: 1.000 Stück kosten     18.000,00 €"));

    struct MakeOrBuyCase {
        MakeOrBuyInput in;  // quantity, fixed, own variable, bought-in
        QString first;
    };
    // Buying in wins everywhere when its variable cost is lower and own production also carries
    // fixed costs; with no fixed costs the lower variable cost alone decides.
    const MakeOrBuyCase ways[] = {
        {{100, 2000000, 5.01, 5}, buy},  // meet at -200.000.000
        {{5000, 23000, 246, 153}, buy},
        {{10, 0, 153, 246}, own},        // no fixed costs: meet at 0
        {{10, 0, 246, 153}, buy},
    };
    for (const MakeOrBuyCase& c : ways) {
        SCOPED_TRACE(c.in.VariableCostOwn);
        const MakeOrBuyOutput out = EvaluateMakeOrBuy(c.in);
        ASSERT_TRUE(out.Ok) << out.Message.toStdString();
        EXPECT_EQ(out.CheaperEverywhere, c.first == own ? MakeOrBuyOutput::Cheaper::OwnProduction
                                                        : MakeOrBuyOutput::Cheaper::BuyingIn);
        EXPECT_EQ(out.Labels.value(0), c.first);
        EXPECT_EQ(out.Labels.value(1), none);
        // Without a crossing the print list pairs the cheaper-way text and the no-critical text
        // each with an empty value.
        EXPECT_EQ(out.PrintList.mid(0, 4), (QStringList{c.first, QString(), none, QString()}));
        // CostCompareTableRows steps must reach the quantity asked for, so the table never stops
        // short of it.
        EXPECT_GE(out.Step * CostCompareTableRows, c.in.Quantity);
        for (int r = 1; r < out.Table.rowCount(); ++r) {
            const double q = double(out.Step * r);
            const double ownCost = q * c.in.VariableCostOwn + c.in.FixedCostOwn;
            EXPECT_EQ(c.first == own, ownCost < q * c.in.VariableCostBuy) << r;
        }
    }
}

TEST_F(KostenVG, PlantComparisonRefusesNegativeFigures)
{
    const QStringList good{QStringLiteral("1000"), QStringLiteral("4000"), QStringLiteral("5"),
                           QStringLiteral("10000"), QStringLiteral("8")};
    const char* names[] = {"Produktionsmenge", "Anlage 1, Fixkosten",
                           "Anlage 1, variable Kosten je Stück", "Anlage 2, Fixkosten",
                           "Anlage 2, variable Kosten je Stück"};
    // Texts come in edit order (quantity, fixed 1, variable 1, fixed 2, variable 2) and FocusField
    // is that edit index; the struct order differs, so the names array follows the edits.
    for (int field = 0; field < 5; ++field) {
        SCOPED_TRACE(field);
        QStringList texts = good;
        // A negative quantity is refused as a whole number and a negative cost as a figure; only
        // one field is bad, so exactly one message is expected.
        texts[field] = field == 0 ? QStringLiteral("-1000") : QStringLiteral("-5000");
        PlantComparisonInput in;
        const CostCompareRead r = ReadPlantComparisonTexts(texts, in);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Messages, (QStringList{KostenVGInputError(
                                  names[field], field == 0 ? KostenVGWhole : KostenVGFigure)}));
        EXPECT_EQ(r.FocusField, field);
    }
    // A quantity beyond the whole numbers held, and a cost that is no
    // number: each named with what it takes.
    QStringList huge = good;
    // Twenty-eight digits lie beyond the int range, so the field is refused with the whole-number
    // wording.
    huge[0] = QStringLiteral("1000000000000000000000000000");
    PlantComparisonInput in;
    EXPECT_EQ(ReadPlantComparisonTexts(huge, in).Messages,
              (QStringList{KostenVGInputError("Produktionsmenge", KostenVGWhole)}));
    QStringList word = good;
    word[3] = QStringLiteral("viel");
    const CostCompareRead r = ReadPlantComparisonTexts(word, in);
    EXPECT_EQ(r.Messages, (QStringList{KostenVGInputError("Anlage 2, Fixkosten", KostenVGFigure)}));
    EXPECT_EQ(r.FocusField, 3);
    EXPECT_TRUE(ReadPlantComparisonTexts(good, in).Ok);
    // zero is a figure, not a refusal
    QStringList zeros = good;
    // A fixed cost of 0 is accepted; only negatives and non-numbers are refused.
    zeros[1] = QStringLiteral("0");
    EXPECT_TRUE(ReadPlantComparisonTexts(zeros, in).Ok);
}

// A crossing far out is shown as long as its figure holds its digits
// (10^10 against 4000 at 5 against 8: 3.333.332.000), with the table
// running across it; beyond that it is refused for its size, and lines
// that never meet are refused as before.
TEST_F(KostenVG, FarCrossingsAreShownOrRefusedForTheirSize)
{
    const PlantComparisonOutput far = EvaluatePlantComparison({1000, 1e10, 4000, 5, 8});
    ASSERT_TRUE(far.Ok) << far.Message.toStdString();
    EXPECT_EQ(far.CheaperEverywhere, 0);
    EXPECT_DOUBLE_EQ(far.CriticalQuantity, 3333332000);
    EXPECT_EQ(far.Labels[0], QStringLiteral("Kritische Stückzahl: 3.333.332.000,0"));
    EXPECT_EQ(far.Labels[1], QStringLiteral("Kosten bei kritischer Stückzahl: 26.666.660.000,00 €"));
    EXPECT_EQ(far.Step, 500000000);
    EXPECT_EQ(far.Table.rows[7], (QStringList{QStringLiteral("   3.500.000.000"),
                                              QStringLiteral("27.500.000.000,00 €"),
                                              QStringLiteral("28.000.004.000,00 €")}));
    EXPECT_EQ(far.Table.rows[20].value(0), QStringLiteral("  10.000.000.000"));

    const MakeOrBuyOutput farWay = EvaluateMakeOrBuy({10, 1e12, 1, 2});
    ASSERT_TRUE(farWay.Ok);
    EXPECT_EQ(farWay.Labels[0], QStringLiteral("Kritische Stückzahl: 1.000.000.000.000,0"));
    // Here x* = 1e12 / (2 − 1) = 1e12, and the quantity column widens to 120 from the 60 of the
    // worked example.
    EXPECT_EQ(farWay.Table.colWidths, QList<int>{120}) << "room for the quantities' digits";

    const QString tooLarge = QStringLiteral(
        "Die kritische Stückzahl ist zu groß und passt nicht auf den Bildschirm !\n"
        "Beginnen Sie nochmal mit kleineren Eingabewerten !");
    // Crossings at 1e14 and at 1e300 are refused, and the output then holds no labels and no table
    // rows, so nothing half-filled can be shown.
    for (const double fixed : {1e14, 1e300}) {
        SCOPED_TRACE(fixed);
        const MakeOrBuyOutput way = EvaluateMakeOrBuy({10, fixed, 1, 2});
        EXPECT_FALSE(way.Ok);
        EXPECT_EQ(way.Message, tooLarge);
        EXPECT_TRUE(way.Labels.isEmpty());
        EXPECT_EQ(way.Table.rowCount(), 0);
        const PlantComparisonOutput plant = EvaluatePlantComparison({10, fixed, 0, 1, 2});
        EXPECT_FALSE(plant.Ok);
        EXPECT_EQ(plant.Message, tooLarge);
    }
    // A crossing at 9.9e13 is still accepted, and the last table row, Start + 20 × Step, lies past
    // it.
    const PlantComparisonOutput edge = EvaluatePlantComparison({10, 9.9e13, 0, 1, 2});
    ASSERT_TRUE(edge.Ok);
    EXPECT_GT(double(edge.Start + 20 * edge.Step), edge.CriticalQuantity);

    // Equal variable costs give parallel lines, which evaluation refuses with the no-critical text
    // rather than dividing by zero.
    const MakeOrBuyOutput parallel = EvaluateMakeOrBuy({10, 100, 5, 5});
    EXPECT_FALSE(parallel.Ok);
    EXPECT_EQ(parallel.Message, KostenVGNoCritical);
}

TEST_F(KostenVG, ReadMakeOrBuy)
{
    struct Case {
        QStringList texts;
        MakeOrBuyInput before;
        bool ok;
        QStringList messages;
        int focus;
        MakeOrBuyInput after;
    };
    // Texts go in field order quantity, fixed, own variable, bought-in; before is what the input
    // held, after is what reading leaves in it.
    const Case cases[] = {
        {{QStringLiteral(" 5000 "), QStringLiteral("23000"), QStringLiteral("153"), QStringLiteral("246")},
         {},
         true,
         {},
         -1,
         {5000, 23000, 153, 246}},
        // nothing is made in negative numbers or costs less than nothing:
        // the first negative figure is refused on its field
        {{QStringLiteral("-5"), QStringLiteral("-100"), QStringLiteral("2,5"), QStringLiteral("-3")},
         {},
         false,
         {KostenVGInputError("Stückzahl", KostenVGWhole)},
         0,
         {-5, -100, 2.5, -3}},
        {{QStringLiteral("5"), QStringLiteral("100"), QStringLiteral("2,5"), QStringLiteral("-3")},
         {},
         false,
         {KostenVGInputError("Fremdfertigung, variable Kosten je Stück", KostenVGFigure)},
         3,
         {5, 100, 2.5, -3}},
        // a quantity with decimals fails; the stored variable costs (0 and 0)
        // are not what the screen shows, so they are not judged
        {{QStringLiteral("12,5"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
         {},
         false,
         {KostenVGInputError("Stückzahl", KostenVGWhole)},
         0,
         {}},
        // the failure keeps the bought-in cost stored before, which now equals
        // the own one: only the input error is told, on the field refused
        {{QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("x")},
         {1, 1, 1, 3},
         false,
         {KostenVGInputError("Fremdfertigung, variable Kosten je Stück", KostenVGFigure)},
         3,
         {10, 5, 3, 3}},
        {{QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("")},
         {1, 1, 1, 4},
         false,
         {KostenVGInputError("Fremdfertigung, variable Kosten je Stück", KostenVGFigure)},
         3,
         {10, 5, 3, 4}},
        {{QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("7")},
         {},
         false,
         {KostenVGEqual},
         -1,
         {10, 5, 7, 7}},
    };
    // As these cases show, reading stores every number it parses, negatives included, before
    // judging them, and stops at the first text it cannot parse, leaving that field and later ones
    // as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(u'|').toStdString());
        MakeOrBuyInput in = c.before;
        const CostCompareRead r = ReadMakeOrBuyTexts(c.texts, in);
        // FocusField is −1 when no single field is to blame, both for an accepted read and for
        // equal variable costs.
        EXPECT_EQ(r.Ok, c.ok);
        EXPECT_EQ(r.Messages, c.messages);
        EXPECT_EQ(r.FocusField, c.focus);
        EXPECT_EQ(in.Quantity, c.after.Quantity);
        EXPECT_EQ(in.FixedCostOwn, c.after.FixedCostOwn);
        EXPECT_EQ(in.VariableCostOwn, c.after.VariableCostOwn);
        EXPECT_EQ(in.VariableCostBuy, c.after.VariableCostBuy);
    }
}

TEST_F(KostenVG, ReadPlantComparisonInEditOrder)
{
    PlantComparisonInput in;
    // The edit order puts variable 1 third and fixed 2 fourth; the checks below confirm each lands
    // in its own struct field.
    const CostCompareRead ok = ReadPlantComparisonTexts(
        {QStringLiteral("5000"), QStringLiteral("640000"), QStringLiteral("153"), QStringLiteral("13000"),
         QStringLiteral("246")},
        in);
    EXPECT_TRUE(ok.Ok);
    EXPECT_TRUE(ok.Messages.isEmpty());
    EXPECT_EQ(in.Quantity, 5000);
    EXPECT_EQ(in.FixedCost1, 640000);
    EXPECT_EQ(in.VariableCost1, 153);
    EXPECT_EQ(in.FixedCost2, 13000);
    EXPECT_EQ(in.VariableCost2, 246);

    PlantComparisonInput equal;
    const CostCompareRead bad = ReadPlantComparisonTexts(
        {QStringLiteral("12,5"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
         QStringLiteral("4")},
        equal);
    // A quantity with decimals is refused on field 0 as a whole number, just as in make-or-buy.
    EXPECT_FALSE(bad.Ok);
    EXPECT_EQ(bad.Messages, (QStringList{KostenVGInputError("Produktionsmenge", KostenVGWhole)}));
    EXPECT_EQ(bad.FocusField, 0);
}

}  // namespace
