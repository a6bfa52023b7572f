/*
 * Reads, checks and evaluates two-line cost comparisons and builds the plant comparison on that.
 * ReadCostFields converts the edits, and FinishCostCompareRead turns its result and any negative
 * figure into a message and a focus field. CostLinesCrossing classifies where the lines meet, and
 * CostCompareTableStep derives the 20-row step. EvaluatePlantComparison formats four result lines
 * and a table that starts just below the crossing, so the crossing falls inside its rows.
 */
#include "shared/U_KostenVG.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString KostenVGMoney(double v)
{
    return rtl::Format(QStringLiteral("%15.2m"), {v});
}

QString KostenVGLine(const QString& caption, int quantity, double cost)
{
    return caption + rtl::Format(QStringLiteral("%5.0n"), {double(quantity)}) +
           QStringLiteral(" Stück kosten ") + KostenVGMoney(cost);
}

// What the quantity and a cost field take, as a refusal names it.
QString CostCompareQuantityTaken()
{
    // The upper bound shown is the largest int, written with thousands points.
    return QStringLiteral("eine ganze Zahl von 0 bis ") +
           rtl::Format(QStringLiteral("%.0n"), {double(std::numeric_limits<int>::max())});
}

QString CostCompareCostTaken()
{
    return QStringLiteral("eine Zahl ab 0");
}

}  // namespace

QString CostCompareQuantity(std::int64_t quantity, std::int64_t largest)
{
    // The width comes from the largest quantity's text plus two: with largest 1.000.000 (9
    // characters), every entry is padded to 11.
    const QString widest = rtl::Format(QStringLiteral("%.0n"), {double(largest)});
    return rtl::Format(QStringLiteral("%.0n"), {double(quantity)})
        .rightJustified(widest.size() + 2);
}

int ReadCostFields(const QStringList& texts, int& quantity, std::initializer_list<double*> costs)
{
    int q = 0;
    // A quantity that fails leaves every cost target untouched and reports index 0.
    if (!rtl::TryStrToInt(rtl::Trim(texts.value(0)), q))
        return 0;
    quantity = q;
    int i = 1;
    for (double* target : costs) {
        double v = 0;
        // Index i counts the quantity as 0, so the first cost is 1, matching figures and
        // fieldNames.
        if (!rtl::TryStrToFloat(rtl::Trim(texts.value(i)), v))
            return i;
        *target = v;
        ++i;
    }
    return -1;
}

CostCompareRead FinishCostCompareRead(int unread, std::initializer_list<double> figures,
                                      const QStringList& fieldNames, double variableCost1,
                                      double variableCost2)
{
    CostCompareRead r;
    // The first field in edit order that is refused: a negative figure
    // before the one that did not convert, else that one.
    const int read = unread < 0 ? int(figures.size()) : unread;
    int refused = unread;
    for (int field = 0; field < read; ++field)
        if (figures.begin()[field] < 0) {
            refused = field;
            break;
        }
    // A refusal is decided on the figures on screen: after a field that did
    // not convert, the stored costs may be those of the last run.
    if (refused >= 0) {
        r.Messages << QStringLiteral("Fehler bei der Eingabe\nBitte kontrollieren!\n") +
                          fieldNames.value(refused) + QStringLiteral(": ") +
                          (refused == 0 ? CostCompareQuantityTaken() : CostCompareCostTaken());
        r.FocusField = refused;
        return r;
    }
    r.Ok = true;
    // Reached only with all figures read and none negative; the test is exact equality, so 5
    // against 5.0000001 still compares.
    if (variableCost1 == variableCost2) {
        r.Messages << QStringLiteral("Bei gleichen variablen Kosten kein Vergleich möglich");
        r.Ok = false;
    }
    return r;
}

std::int64_t CostCompareNiceStep(double x)
{
    return x == 0 ? 10 : TBlatt::NiceStepInt(x);
}

CostCrossing CostLinesCrossing(double fixedDifference, double variableDifference)
{
    CostCrossing c;
    const double x = variableDifference == 0 ? 0 : fixedDifference / variableDifference;
    if (variableDifference == 0 || std::isnan(x)) {
        c.Message = QStringLiteral("Kritische Stückzahl kann nicht berechnet werden!");
        return c;
    }
    c.Ok = true;
    // An x of 0 or below keeps Ok true and Meet false, so callers treat one way as cheaper
    // everywhere; e.g. fixed 1000 over a variable difference of −2 gives −500.
    if (!(x > 0))
        return c;
    // Written negated so that an infinite x, from dividing by a tiny variable difference, is
    // refused too.
    if (!(x < CostCompareMaxCritical)) {
        c.Ok = false;
        c.Message = QStringLiteral(
            "Die kritische Stückzahl ist zu groß und passt nicht auf den Bildschirm !\n"
            "Beginnen Sie nochmal mit kleineren Eingabewerten !");
        return c;
    }
    c.Meet = true;
    c.CriticalQuantity = x;
    c.Step = CostCompareTableStep(x);
    return c;
}

std::int64_t CostCompareTableStep(double reference)
{
    // Integer division of the nice step by the row count, floored at 1 so the rows still advance:
    // a nice step of 10 gives 10 / 20 = 0, which is raised to 1.
    return std::max<std::int64_t>(1, CostCompareNiceStep(reference) / 20);
}

CostCompareRead ReadPlantComparisonTexts(const QStringList& texts, PlantComparisonInput& in)
{
    // The field order is quantity, fixed 1, variable 1, fixed 2, variable 2, which differs from
    // the member order of the input struct.
    const int unread = ReadCostFields(
        texts, in.Quantity, {&in.FixedCost1, &in.VariableCost1, &in.FixedCost2, &in.VariableCost2});
    return FinishCostCompareRead(
        unread,
        {double(in.Quantity), in.FixedCost1, in.VariableCost1, in.FixedCost2, in.VariableCost2},
        {QStringLiteral("Produktionsmenge"), QStringLiteral("Anlage 1, Fixkosten"),
         QStringLiteral("Anlage 1, variable Kosten je Stück"),
         QStringLiteral("Anlage 2, Fixkosten"),
         QStringLiteral("Anlage 2, variable Kosten je Stück")},
        in.VariableCost1, in.VariableCost2);
}

PlantComparisonOutput EvaluatePlantComparison(const PlantComparisonInput& in)
{
    PlantComparisonOutput out;
    // Plant 1 minus plant 2 fixed, over plant 2 minus plant 1 variable: fixed 5000 vs 2000 and
    // variable 4 vs 10 give 3000 / 6 = 500.
    const CostCrossing c =
        CostLinesCrossing(in.FixedCost1 - in.FixedCost2, in.VariableCost2 - in.VariableCost1);
    if (!c.Ok) {
        out.Message = c.Message;
        return out;
    }
    out.Ok = true;
    const QString line1 = KostenVGLine(QStringLiteral("Anlage 1: "), in.Quantity,
                                       in.Quantity * in.VariableCost1 + in.FixedCost1);
    const QString line2 = KostenVGLine(QStringLiteral("Anlage 2: "), in.Quantity,
                                       in.Quantity * in.VariableCost2 + in.FixedCost2);
    if (!c.Meet) {
        // The lines meet at 0 or below only: the plant with the lower
        // variable cost is the cheaper one at every quantity, and the table
        // runs from 0 over the quantity.
        out.CheaperEverywhere = in.VariableCost1 < in.VariableCost2 ? 1 : 2;
        out.Step = CostCompareTableStep(in.Quantity);
        out.Start = 0;
        out.Labels = {QStringLiteral("Anlage %1 ist bei jeder Stückzahl kostengünstiger.")
                          .arg(out.CheaperEverywhere),
                      QStringLiteral("Eine kritische Stückzahl gibt es nicht."), line1, line2};
    } else {
        out.CriticalQuantity = c.CriticalQuantity;
        // Cost on plant 1's line, equal to plant 2's at x*: 4 × 500 + 5000 = 7000.
        out.CriticalCost = c.CriticalQuantity * in.VariableCost1 + in.FixedCost1;
        out.Step = c.Step;
        // Start a little below x* so the table runs across it, never below 0.
        const std::int64_t nearestTen = rtl::Round(c.CriticalQuantity / 10);
        // x* rounded to tens, minus ten steps: x* 500 with Step 25 gives 500 − 250 = 250, so the
        // rows run 275 … 750 and pass 500 midway.
        out.Start = std::max<std::int64_t>(0, 10 * nearestTen - 10 * c.Step);
        out.Labels = {QStringLiteral("Kritische Stückzahl: ") +
                          rtl::Format(QStringLiteral("%15.1n"), {c.CriticalQuantity}),
                      QStringLiteral("Kosten bei kritischer Stückzahl: ") +
                          KostenVGMoney(out.CriticalCost),
                      line1, line2};
    }

    KostenGridTable& t = out.Table;
    t.title = QStringLiteral("Kostenvergleich von Produktionsanlagen");
    t.colCount = 3;
    t.defaultColWidth = 120;  // wide enough for the quantity's head as well
    t.rows << QStringList{QStringLiteral("  Produktionsmenge"), QStringLiteral("  Kosten Anlage 1"),
                          QStringLiteral("  Kosten Anlage 2")};
    // The same sum as the last row, so every quantity is right-aligned to the widest one.
    const std::int64_t largest = out.Start + out.Step * CostCompareTableRows;
    for (int i = 1; i <= CostCompareTableRows; ++i) {
        const std::int64_t q = out.Start + out.Step * i;
        t.rows << QStringList{CostCompareQuantity(q, largest),
                              KostenVGMoney(double(q) * in.VariableCost1 + in.FixedCost1),
                              KostenVGMoney(double(q) * in.VariableCost2 + in.FixedCost2)};
    }
    return out;
}

QStringList PlantComparisonPrintList(const QStringList& labels)
{
    // Printed line one pairs label 0 with label 2 and line two pairs label 1 with label 3, so the
    // crossing figures stand left and the plant costs right.
    return {labels.value(0), labels.value(2), labels.value(1), labels.value(3)};
}
