#include "shared/U_KostenVG.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

QString CostCompareQuantity(std::int64_t quantity, std::int64_t largest)
{
    const QString widest = rtl::Format(QStringLiteral("%.0n"), {double(largest)});
    return rtl::Format(QStringLiteral("%.0n"), {double(quantity)})
        .rightJustified(widest.size() + 2);
}

bool ReadCostFields(const QStringList& texts, int& quantity, std::initializer_list<double*> costs)
{
    int q = 0;
    if (!rtl::TryStrToInt(rtl::Trim(texts.value(0)), q))
        return false;
    quantity = q;
    int i = 1;
    for (double* target : costs) {
        double v = 0;
        if (!rtl::TryStrToFloat(rtl::Trim(texts.value(i++)), v))
            return false;
        *target = v;
    }
    return true;
}

CostCompareRead FinishCostCompareRead(bool converted, double variableCost1, double variableCost2)
{
    CostCompareRead r;
    r.Ok = converted;
    // A refusal is decided on the figures on screen: after a field that did
    // not convert, the stored costs may be those of the last run.
    if (!converted) {
        r.Messages << QStringLiteral("Fehler bei der Eingabe\nBitte kontrollieren!");
        r.FocusField = 0;
        return r;
    }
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
    if (!(x > 0))
        return c;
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
    return std::max<std::int64_t>(1, CostCompareNiceStep(reference) / 20);
}

CostCompareRead ReadPlantComparisonTexts(const QStringList& texts, PlantComparisonInput& in)
{
    const bool converted = ReadCostFields(
        texts, in.Quantity, {&in.FixedCost1, &in.VariableCost1, &in.FixedCost2, &in.VariableCost2});
    return FinishNonNegativeCostRead(
        converted,
        {double(in.Quantity), in.FixedCost1, in.VariableCost1, in.FixedCost2, in.VariableCost2},
        in.VariableCost1, in.VariableCost2);
}

CostCompareRead FinishNonNegativeCostRead(bool converted, std::initializer_list<double> figures,
                                          double variableCost1, double variableCost2)
{
    if (converted) {
        int field = 0;
        for (double figure : figures) {
            if (figure < 0) {
                CostCompareRead r = FinishCostCompareRead(false, 0, 0);
                r.FocusField = field;
                return r;
            }
            ++field;
        }
    }
    return FinishCostCompareRead(converted, variableCost1, variableCost2);
}

PlantComparisonOutput EvaluatePlantComparison(const PlantComparisonInput& in)
{
    PlantComparisonOutput out;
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
        out.CriticalCost = c.CriticalQuantity * in.VariableCost1 + in.FixedCost1;
        out.Step = c.Step;
        // Start a little below x* so the table runs across it, never below 0.
        const std::int64_t nearestTen = rtl::Round(c.CriticalQuantity / 10);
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
    return {labels.value(0), labels.value(2), labels.value(1), labels.value(3)};
}
