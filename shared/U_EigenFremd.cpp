/*
 * Reads, checks and evaluates the make-or-buy comparison with the shared cost-comparison helpers.
 * ReadMakeOrBuyTexts converts the four edits and applies the common refusal rules.
 * EvaluateMakeOrBuy then finds where own production (fixed plus variable cost) meets buying in
 * (variable cost only). From that it builds the four result lines, the label/value print pairs and
 * a 20-row cost table. Buying in has no fixed cost, so the fixed difference passed to the crossing
 * is the own fixed cost alone.
 */
#include "shared/U_EigenFremd.h"

#include "rtl/Format.h"

namespace {

// Currency with two decimals, padded to a width of 15.
QString EigenFremdMoney(double v)
{
    return rtl::Format(QStringLiteral("%15.2m"), {v});
}

// Quantities read with thousands points, as on the plant comparison.
QString EigenFremdQuantity(std::int64_t quantity)
{
    return rtl::Format(QStringLiteral("%5.0n"), {double(quantity)});
}

QString EigenFremdQuantityCost(int quantity, double cost)
{
    return EigenFremdQuantity(quantity) + QStringLiteral(" Stück kosten ") + EigenFremdMoney(cost);
}

}  // namespace

CostCompareRead ReadMakeOrBuyTexts(const QStringList& texts, MakeOrBuyInput& in)
{
    // Field indexes follow the edit order, so unread and the names below line up: 0 is the
    // quantity, then come the three costs.
    const int unread = ReadCostFields(texts, in.Quantity,
                                      {&in.FixedCostOwn, &in.VariableCostOwn, &in.VariableCostBuy});
    return FinishCostCompareRead(
        unread, {double(in.Quantity), in.FixedCostOwn, in.VariableCostOwn, in.VariableCostBuy},
        {QStringLiteral("Stückzahl"), QStringLiteral("Eigenfertigung, Fixkosten"),
         QStringLiteral("Eigenfertigung, variable Kosten je Stück"),
         QStringLiteral("Fremdfertigung, variable Kosten je Stück")},
        in.VariableCostOwn, in.VariableCostBuy);
}

MakeOrBuyOutput EvaluateMakeOrBuy(const MakeOrBuyInput& in)
{
    MakeOrBuyOutput out;
    // The own line is FixedCostOwn + VariableCostOwn·q and the bought line is VariableCostBuy·q;
    // they meet where the fixed cost equals the variable saving, e.g. 1000 / (7 − 5) = 500 pieces.
    const CostCrossing c = CostLinesCrossing(in.FixedCostOwn, in.VariableCostBuy - in.VariableCostOwn);
    if (!c.Ok) {
        out.Message = c.Message;
        return out;
    }
    out.Ok = true;
    const QString ownCost =
        EigenFremdQuantityCost(in.Quantity, in.Quantity * in.VariableCostOwn + in.FixedCostOwn);
    const QString buyCost = EigenFremdQuantityCost(in.Quantity, in.Quantity * in.VariableCostBuy);
    QString captions[4] = {QStringLiteral("Kritische Stückzahl: "),
                           QStringLiteral("Kosten bei kritischer Stückzahl: "),
                           QStringLiteral("Kosten Eigenfertigung: "),
                           QStringLiteral("Kosten bei Fremdbezug: ")};
    QString values[4] = {QString{}, QString{}, ownCost, buyCost};
    if (!c.Meet) {
        // The lines meet at 0 or below only: the way with the lower variable
        // cost is the cheaper one at every quantity, and the table runs from
        // 0 over the quantity.
        const bool own = in.VariableCostOwn < in.VariableCostBuy;
        out.CheaperEverywhere =
            own ? MakeOrBuyOutput::Cheaper::OwnProduction : MakeOrBuyOutput::Cheaper::BuyingIn;
        out.Step = CostCompareTableStep(in.Quantity);
        captions[0] =
            own ? QStringLiteral("Eigenfertigung ist bei jeder Stückzahl kostengünstiger.")
                : QStringLiteral("Fremdbezug ist bei jeder Stückzahl kostengünstiger.");
        captions[1] = QStringLiteral("Eine kritische Stückzahl gibt es nicht.");
    } else {
        out.CriticalQuantity = c.CriticalQuantity;
        // Cost on the bought line at x*, equal to the own line there: 500 × 7 = 3500.
        out.CriticalCost = c.CriticalQuantity * in.VariableCostBuy;
        out.Step = c.Step;
        values[0] = rtl::Format(QStringLiteral("%15.1n"), {c.CriticalQuantity});
        values[1] = EigenFremdMoney(out.CriticalCost);
    }
    // Labels joins caption and value into one line, while PrintList keeps them as separate
    // entries.
    for (int i = 0; i < 4; ++i) {
        out.Labels << captions[i] + values[i];
        out.PrintList << captions[i] << values[i];
    }

    KostenGridTable& t = out.Table;
    t.title = QStringLiteral("Vergleich Eigenfertigung / Fremdbezug");
    t.colCount = 3;
    t.defaultColWidth = 120;
    // The narrow quantity column of the layout holds eight digits.
    const std::int64_t last = out.Step * CostCompareTableRows;
    // With Step 5,000,000 the last quantity is 100,000,000, which has nine digits, so the column
    // widens to 120.
    t.colWidths = {last < 100000000 ? 60 : 120};
    t.rows << QStringList{QStringLiteral("Stückzahl"), QStringLiteral("Kosten Eigenfertigung"),
                          QStringLiteral("Kosten Fremdbezug")};
    // Rows start at Step, not at 0: Step 25 gives 25, 50 … 500.
    for (int i = 1; i <= CostCompareTableRows; ++i) {
        const std::int64_t q = out.Step * i;
        t.rows << QStringList{CostCompareQuantity(q, last),
                              EigenFremdMoney(double(q) * in.VariableCostOwn + in.FixedCostOwn),
                              EigenFremdMoney(double(q) * in.VariableCostBuy)};
    }
    return out;
}
