/*
 * Runs the two inventory games. ComputeOptimalBatches groups periods into order batches at least
 * cost, and both games measure the player against it. Dispo 1 uses ReadDispo1Input, StartDispo1,
 * one BookDispo1Order per period in turn, then ShowDispo1Solution and ShowDispo1CostSummary. Dispo
 * 2 uses ReadDispo2Input and StartDispo2, which draws the demands and the computer's plan, one
 * UpdateDispo2Period per period, FinishDispo2, then the comparison with the ex post optimum. All
 * state lives in DispoState, whose arrays are indexed by period from 1, with index 0 standing for
 * "before the first period".
 */
#include "procurement/U_dispo.h"

#include "rtl/ExactDecimal.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "rtl/Random.h"
#include "rtl/TypedFigure.h"

#include <algorithm>
#include <cmath>

namespace {

QString DispoFmt(const char* pattern, double v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}
QString DispoFmt(const char* pattern, int v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

bool DispoNumber(const QString& text, double& v)
{
    return rtl::TryStrToFloat(text, v);
}

// A cost, price or rate: none of them is below 0, none is taken as its
// absolute value.
bool DispoAmount(const QString& text, double& v)
{
    // Refuses negative values, infinities and NaN.
    return DispoNumber(text, v) && std::isfinite(v) && v >= 0;
}

// A whole number of periods from a decimal text; false when it is no
// number or far outside any period count.
bool DispoPeriods(const QString& text, bool roundHalfEven, int& n)
{
    double v = 0;
    if (!DispoNumber(text, v) || !std::isfinite(v))
        return false;
    // With roundHalfEven in the default rounding mode, 2,5 gives 2 and 3,5 gives 4; otherwise the
    // fraction is cut off, so 2,9 gives 2.
    v = roundHalfEven ? std::nearbyint(v) : std::trunc(v);
    // Any magnitude above 1000, negative ones included, becomes 1000. This keeps int(v) from
    // overflowing, and the callers' period range check then refuses 1000.
    n = std::fabs(v) > 1000 ? 1000 : int(v);
    return true;
}

DispoCheck DispoFail(const char* message, int field)
{
    return {false, QString::fromUtf8(message), field};
}

void DispoAddPair(QStringList& list, const QString& label, const QString& value)
{
    list << label << value;
}

const QString kDispoNoValue = QStringLiteral("@");

}  // namespace

// --- optimum -------------------------------------------------------------------------

DispoBatches ComputeOptimalBatches(const DispoInts& demand, int n, double fixCost,
                                   double holdingCost)
{
    DispoBatches b;
    // BatchCost[i][j] is the cost of the best plan for periods 1 to j whose last batch starts at
    // i. BatchStart[j] is the start that makes that cost least.
    n = std::clamp(n, 0, DispoMaxPeriods);
    if (n < 1)
        return b;
    // Example with demands 10 and 20, fixCost 100, holding 1. BatchCost[1][1] = 100. For j = 2,
    // BatchCost[2][2] = 100 + 100 = 200 and BatchCost[1][2] = 100 + 20·1·1 = 120, so BatchStart[2]
    // stays 1.
    b.BatchCost[1][1] = fixCost;
    b.BatchStart[1] = 1;
    for (int j = 2; j <= n; ++j) {
        const int p = b.BatchStart[j - 1];
        // A batch starting at j costs the best plan up to j - 1 plus one more fixed cost.
        b.BatchCost[j][j] = b.BatchCost[p][j - 1] + fixCost;
        // Only starts from p onward are extended. Each extends by carrying period j's demand for j
        // - i periods.
        for (int i = p; i <= j - 1; ++i)
            b.BatchCost[i][j] = b.BatchCost[i][j - 1] + demand[j] * holdingCost * (j - i);
        b.BatchStart[j] = p;
        // Candidates p + 1 to j are compared against the current best. The strict > keeps the
        // earlier start on a tie.
        for (int i = p; i <= j - 1; ++i)
            if (b.BatchCost[b.BatchStart[j]][j] > b.BatchCost[i + 1][j])
                b.BatchStart[j] = i + 1;
    }
    // Walks back from period n batch by batch. Each batch's whole demand is ordered in its first
    // period, so in the example OptimalOrder[1] = 30 and Total = 120.
    for (int last = n;;) {
        const int start = b.BatchStart[last];
        int sum = 0;
        for (int t = start; t <= last; ++t)
            sum += demand[t];
        b.OptimalOrder[start] = sum;
        if (start <= 1)
            break;
        last = start - 1;
    }
    b.Total = b.BatchCost[b.BatchStart[n]][n];
    // Counts only periods with a positive order, so a batch whose demand sums to 0 is not counted.
    for (int k = 1; k <= n; ++k)
        if (b.OptimalOrder[k] > 0)
            ++b.OrderCount;
    return b;
}

// --- input ------------------------------------------------------------------------------

DispoCheck ReadDispo1Input(DispoState& s, const std::array<QString, 8>& text)
{
    int n = 0;
    // Periods are cut, not rounded, here: "12,9" is read as 12.
    if (!DispoPeriods(text[1], false, n) || n < 1 || n > DispoMaxPeriods)
        return DispoFail("Die Zahl der Planungsperioden muß eine Zahl\nzwischen 1 und 12 "
                         "sein\nBitte kontrollieren",
                         1);
    double k = 0, h = 0;
    if (!DispoAmount(text[2], k))
        return DispoFail("Eingabefehler bei den fixen Kosten", 2);
    if (!DispoAmount(text[3], h))
        return DispoFail("Eingabefehler bei den Lagerkosten", 3);
    double price = 0, rate = 0;
    // A holding cost of 0 means it is derived from the price and the rate. The price is checked
    // before the rate, so a bad price is reported first.
    if (h == 0) {
        if (!DispoAmount(text[5], price))
            return DispoFail("Eingabefehler beim Einstandspreis", 5);
        if (!DispoAmount(text[4], rate))
            return DispoFail("Eingabefehler beim Lagerkostensatz", 4);
        h = DispoHoldingCostOf(price, rate);
    }
    // State is written only after every check passes, so a refused input leaves s as it was. Price
    // and rate stay 0 when a holding cost was typed directly.
    s.PeriodCount = n;
    s.DispoFieldCount = n;
    s.OrderFixCost = k;
    s.DispoHoldingCost = h;
    s.PurchasePrice = price;
    s.HoldingRate = rate;
    return {};
}

DispoCheck ReadDispo2Input(DispoState& s, const std::array<QString, 8>& text)
{
    // A count out of its range is named as a count that is no number is.
    int m = 0, n = 0;
    // Unlike Dispo 1, both counts are rounded half to even here: "2,5" gives 2.
    if (!DispoPeriods(text[0], true, m) || m < 1 || m > DispoMaxPeriods)
        return DispoFail("Die Zahl der Vergangenheitswerte muß eine Zahl\nzwischen 1 und 12 "
                         "sein\nBitte kontrollieren",
                         0);
    if (!DispoPeriods(text[1], true, n) || n < 1 || n > DispoMaxPeriods)
        return DispoFail("Die Zahl der Planungsperioden muß eine Zahl\nzwischen 1 und 12 "
                         "sein\nBitte kontrollieren",
                         1);
    double k = 0, v = 0, h = 0;
    if (!DispoAmount(text[2], k))
        return DispoFail("Eingabefehler bei den fixen Kosten\nBitte kontrollieren", 2);
    if (!DispoAmount(text[6], v))
        return DispoFail("Eingabefehler bei den Kosten für Fehlmengen!\nBitte kontrollieren", 6);
    // Read with DispoNumber rather than DispoAmount, so a negative holding cost gets its own
    // message at field 3.
    if (!DispoNumber(text[3], h))
        return DispoFail("Eingabefehler bei den Lagerkosten!\nBitte kontrollieren", 3);
    if (h < 0)
        return DispoFail("Die Lagerkosten sind falsch gewählt !\n Bitte korrigieren !", 3);
    double price = 0, rate = 0;
    if (h == 0) {
        if (!DispoAmount(text[5], price))
            return DispoFail("Eingabefehler bei dem Einstandspreis!\nBitte kontrollieren", 5);
        if (!DispoAmount(text[4], rate))
            return DispoFail("Eingabefehler beim Lagerkostensatz!\nBitte kontrollieren", 4);
        h = DispoHoldingCostOf(price, rate);
    }
    s.PastPeriodCount = m;
    s.PlanPeriodCount = n;
    // Here the fields to type are the m past demands, not the planning periods.
    s.DispoFieldCount = m;
    s.Dispo2FixCost = k;
    s.ShortageCost = v;
    s.DispoHoldingCost = h;
    s.PurchasePrice = price;
    s.HoldingRate = rate;
    return {};
}

// --- Dispo 1 ------------------------------------------------------------------------------

BeschTable StartDispo1(DispoState& s, QStringList& demandList)
{
    const int n = std::clamp(s.PeriodCount, 1, DispoMaxPeriods);
    // A zero first demand is forced to 1. The list's row 1 is rewritten as well, so the list and
    // s.Demand agree.
    if (s.Demand[1] == 0) {
        s.Demand[1] = 1;
        if (demandList.size() > 1)
            demandList[1] = DispoFmt("%4d", 1);
    }
    s.TotalDemand = 0;
    for (int k = 1; k <= n; ++k)
        s.TotalDemand += s.Demand[k];

    BeschTable t;
    t.cols = 5;
    t.rowCount = n + 2;
    t.fixedRows = 1;
    t.defaultWidth = 120;
    t.colWidths = {{0, 75}, {2, 150}};
    for (int r = 0; r < n + 2; ++r)
        t.rows.append(QStringList(5));
    for (int r = 0; r <= n && r < demandList.size(); ++r)
        t.rows[r][1] = demandList[r];
    t.rows[n + 1][0] = QStringLiteral("Summe: ");
    t.rows[n + 1][1] = DispoFmt("%10d", s.TotalDemand);

    // The optimum is computed once here; BookDispo1Order later reads OptimalOrder from it.
    s.Optimum = ComputeOptimalBatches(s.Demand, n, s.OrderFixCost, s.DispoHoldingCost);

    s.UserOrder = {};
    s.UserStock = {};
    s.RemainingNeed = {};
    t.rows[0] = {QStringLiteral(" PERIODE"), QStringLiteral(" BEDARFSMENGE"),
                 QStringLiteral(" KUM. RESTBEDARF"), QStringLiteral(" BESTELLMENGE"),
                 QStringLiteral("  LAGERBESTAND")};
    for (int k = 1; k <= n; ++k) {
        // Cumulative demand: demands 10, 20, 30 give 10, 30, 60. Index 0 is 0 after the reset
        // above.
        s.RemainingNeed[k] = s.RemainingNeed[k - 1] + s.Demand[k];
        t.rows[k][0] = DispoFmt("%4d", k);
        t.rows[k][1] = DispoFmt("%10d", s.Demand[k]);
        t.rows[k][2] = DispoFmt("%10d", s.RemainingNeed[k]);
    }
    // Resets the counters so that booking period 1 starts from empty stock.
    s.UserOrderCount = 0;
    s.RunningStock = 0;
    return t;
}

QList<DispoCell> BookDispo1Order(DispoState& s, int k)
{
    QList<DispoCell> cells;
    const int n = std::clamp(s.PeriodCount, 1, DispoMaxPeriods);
    if (k < 1 || k > n)
        return cells;
    // RunningStock carries from one call to the next, so periods must be booked in order 1 to n.
    // Stock falls below 0 when orders fall short.
    s.RunningStock += s.UserOrder[k] - s.Demand[k];
    if (s.UserOrder[k] > 0)
        ++s.UserOrderCount;
    s.UserStock[k] = s.RunningStock;
    // Cells give a column, a row of StartDispo1's table and the new text; column 4 is the stock
    // column.
    cells.append({4, k, DispoFmt("%9.0f", s.RunningStock)});

    // Covered means the optimal order at k reaches the cumulative need. With needs 10, 30, 60 and
    // OptimalOrder[1] = 30, 10 - 30 ≤ 0 holds.
    const bool covered = s.RemainingNeed[k] - s.Optimum.OptimalOrder[k] <= 0;
    s.RemainingNeed[k] = 0;
    cells.append({2, k, QStringLiteral(" ")});
    if (covered) {
        // In the covered case, a user order of 30 at period 1 turns the later needs 30 and 60 into
        // 0 (shown blank, being below 1) and 30.
        for (int t = k + 1; t <= n; ++t) {
            s.RemainingNeed[t] -= s.UserOrder[k];
            cells.append({2, t,
                          s.RemainingNeed[t] < 1 ? QStringLiteral(" ")
                                                 : DispoFmt("%10d", s.RemainingNeed[t])});
        }
        return cells;
    }
    for (int i = k + 1; i <= n; ++i) {
        if (s.RemainingNeed[i] - s.Optimum.OptimalOrder[k] > 0) {
            s.RemainingNeed[i] = 0;
            cells.append({2, i, QStringLiteral(" ")});
            for (int t = i; t <= n; ++t) {
                s.RemainingNeed[t] -= s.UserOrder[k];
                if (s.RemainingNeed[t] > 0)
                    cells.append({2, t, DispoFmt("%10d", s.RemainingNeed[t])});
            }
        } else {
            cells.append({2, i, QStringLiteral("???")});
        }
    }
    return cells;
}

namespace {

BeschTable Dispo1ResultHead(int n)
{
    BeschTable t;
    t.cols = 6;
    t.rowCount = n + 2;
    t.fixedRows = 2;
    t.defaultWidth = 110;
    t.colWidths = {{0, 70}};
    t.rows = {{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("         IHRE"),
               QStringLiteral(" LÖSUNG              "), QStringLiteral("     OPTIMALE"),
               QStringLiteral(" LÖSUNG              ")},
              {QStringLiteral(" PERIODE"), QStringLiteral(" BEDARFSMENGE"),
               QStringLiteral(" BESTELLMENGE"), QStringLiteral(" LAGERBESTAND"),
               QStringLiteral(" BESTELLMENGE"), QStringLiteral(" LAGERBESTAND")}};
    return t;
}

QString DispoMoney15(double v)
{
    return DispoFmt("%15.2m", v);
}

}  // namespace

// Rate is in percent: a price of 20 at 15 % gives a holding cost of 3, computed on the decimals.
double DispoHoldingCostOf(double price, double ratePercent)
{
    return (rtl::Decimal(price) * rtl::Decimal(ratePercent) * rtl::Decimal(0.01)).Value();
}

QString DispoHoldingCostText(double h, int width)
{
    int decimals = 2;
    // Uses the fewest decimals from 2 to 6 at which rtl::AsShown gives h back unchanged. So 0,125
    // takes 3 decimals where 2 would drop a digit.
    while (decimals < 6 && rtl::AsShown(h, decimals) != h)
        ++decimals;
    return rtl::Format(rtl::AmountPattern(width, decimals, 'm'), {h});
}

BeschTable ShowDispo1Solution(DispoState& s)
{
    const int n = std::clamp(s.PeriodCount, 1, DispoMaxPeriods);
    s.UserHolding = 0;
    // Holding cost is the per-unit cost times each period's ending stock, summed.
    for (int k = 1; k <= n; ++k)
        s.UserHolding += s.DispoHoldingCost * s.UserStock[k];
    s.UserTotal = s.UserHolding + s.UserOrderCount * s.OrderFixCost;
    // Fixed cost is derived back from the total, so fixed plus holding always equals the total
    // shown.
    s.UserFixed = s.UserTotal - s.UserHolding;

    BeschTable t = Dispo1ResultHead(n);
    double stock = 0;
    for (int k = 1; k <= n; ++k) {
        // An optimal batch starts whenever the previous one has been used up, because each batch
        // equals its periods' summed demand. With demands 10, 20 and an order of 30, the stock
        // runs 20 and then 0.
        if (stock == 0)
            stock = s.Optimum.OptimalOrder[k];
        stock -= s.Demand[k];
        t.rows.append({DispoFmt("%4d", k), DispoFmt("%9d", s.Demand[k]),
                       DispoFmt("%9d", s.UserOrder[k]), DispoFmt("%9.0f", s.UserStock[k]),
                       DispoFmt("%9.0f", s.Optimum.OptimalOrder[k]), DispoFmt("%9.0f", stock)});
    }
    return t;
}

DispoSummary ShowDispo1CostSummary(const DispoState& s, bool costs)
{
    DispoSummary sum;
    sum.xMax = 30;
    sum.yMin = -6;
    sum.yMax = 10;
    const double k = s.OrderFixCost, h = s.DispoHoldingCost;
    sum.lines = {
        {QStringLiteral("Fixe Kosten je Bestellung "), 8, DispoMoney15(k)},
        {QStringLiteral("Lagerkosten je Stück und Periode "), 7, DispoHoldingCostText(h, 15)}};
    // Without costs only the two rate lines are given; the number after each text is its y on the
    // sheet.
    if (!costs)
        return sum;
    const double optFixed = s.Optimum.OrderCount * k;
    const double optTotal = s.Optimum.Total;
    // Optimal holding cost is what remains of the optimum's total after its fixed orders.
    const double optHolding = optTotal - optFixed;
    sum.lines +=
        QList<DispoSheetLine>{{QStringLiteral("KOSTEN IHRER LÖSUNG"), 5, QString()},
                              {QStringLiteral("Bestellfixe Kosten "), 3, DispoMoney15(s.UserFixed)},
                              {QStringLiteral("Lagerkosten "), 2, DispoMoney15(s.UserHolding)},
                              {QStringLiteral("Gesamtkosten "), 1, DispoMoney15(s.UserTotal)},
                              {QStringLiteral("KOSTEN DER OPTIMALLÖSUNG"), -1, QString()},
                              {QStringLiteral("Bestellfixe Kosten "), -3, DispoMoney15(optFixed)},
                              {QStringLiteral("Lagerkosten "), -4, DispoMoney15(optHolding)},
                              {QStringLiteral("Gesamtkosten "), -5, DispoMoney15(optTotal)}};
    // printList holds label and value pairs, with kDispoNoValue standing where a line has no
    // value.
    DispoAddPair(sum.printList, QStringLiteral("Optimale Bestellmenge"), kDispoNoValue);
    for (const DispoSheetLine& l : sum.lines)
        DispoAddPair(sum.printList, l.text, l.value.isEmpty() ? kDispoNoValue : l.value);
    return sum;
}

// --- Dispo 2 -----------------------------------------------------------------------------------

QStringList Dispo2RulesLines()
{
    return {
        QStringLiteral("   OPTIMALE LAGERHALTUNG (INTERAKTIONSSPIEL \"DISPO 2\")   "),
        QStringLiteral("   --- SPIELABLAUF ---"),
        QStringLiteral(
            "   1. Zahl der  vergangenen Perioden, für die der Bedarf bekannt ist, eingeben."),
        QStringLiteral("       Der Bedarf dieser Perioden dient als Grundlage für die Prognose."),
        QStringLiteral(
            "   2. Zahl der Planungsperioden, für die disponiert werden soll, eingeben."),
        QStringLiteral("   3. Bestell-, Verzugs- und Lagerkosten eingeben."),
        QStringLiteral(
            "   4. Den Bedarf der vergangenen Perioden eingeben oder durch Zufallsauswahl"),
        QStringLiteral("       vom Computer ermitteln lassen. (Wertebereich von 100 bis 500 ME)"),
        QStringLiteral(
            "   5. Entscheiden, ob und wieviel in der jeweiligen Planungsperiode bestellt wird."),
        QStringLiteral(
            "   6. Der tatsächliche Bedarf (Nachfrage) für die Planungsperiode wird danach vom"),
        QStringLiteral(
            "       Computer durch Zufallsauswahl ermittelt. (Wertebereich von 70 bis 650 ME)."),
        QStringLiteral(
            "       Die Abweichung des neuen Periodenbedarfs (Nachfrage) vom entsprechenden"),
        QStringLiteral("       alten Periodenbedarf beträgt maximal 30 % ."),
        QStringLiteral("   7. Der Lagerbestand wird vom Computer aktualisiert. "),
        QStringLiteral(
            "   8. Entsprechend den Schritten  5 bis 7 alle Planungsperioden bearbeiten."),
        QStringLiteral("   9. Der Benutzerlösung wird eine Computerlösung gegenübergestellt."),
        QStringLiteral("       Beide Lösungen werden hinsichtlich der Kosten verglichen."),
        QStringLiteral(
            "       Die Computerlösung ist dabei nicht unbedingt kostengünstiger, da die "),
        QStringLiteral(
            "       Bestellvorschläge des Computers auf einer Nachfrageprognose beruhen und die"),
        QStringLiteral(
            "       tatsächliche Nachfrageentwicklung zu diesem Zeitpunkt noch unbekannt ist.")};
}

bool StartDispo2(DispoState& s, const QStringList& pastList, BeschTable& grid)
{
    const int m = std::clamp(s.PastPeriodCount, 1, DispoMaxPeriods);
    const int n = std::clamp(s.PlanPeriodCount, 1, DispoMaxPeriods);
    DispoInts past{};
    int pastSum = 0;
    for (int i = 1; i <= m; ++i) {
        // Entries 1 to m of pastList must parse as integers; on failure false returns before any
        // state is touched.
        if (i >= pastList.size() || !rtl::TryStrToInt(pastList[i], past[i]))
            return false;
        pastSum += past[i];
    }
    s.Demand = past;

    s.ActualDemand = {};
    for (int j = 1; j <= m; ++j)
        s.ActualDemand[j] = ((rtl::Random(61) + 70) * s.Demand[j]) / 100;
    for (int j = m + 1; j <= n; ++j)
        s.ActualDemand[j] = rtl::Random(520) + 80;
    // Integer mean, so 250 and 251 give 501 / 2 = 250.
    s.PastDemandMean = pastSum / m;
    s.ActualDemandCopy = {};
    // The copy keeps the drawn demand for UpdateDispo2Period to reveal period by period.
    for (int j = 1; j <= n; ++j)
        s.ActualDemandCopy[j] = s.ActualDemand[j];

    // The computer's plan: the optimal batches with a forecast error of
    // -20 % to +19 %; its shortages are lost, not carried.
    s.ComputerStock = {};
    s.ComputerShortage = {};
    s.ComputerOrder = {};
    s.ComputerOrderCount = 0;
    // The computer's batches are planned on the very demand drawn above; the random factor below
    // then spoils them.
    s.ComputerBatch =
        ComputeOptimalBatches(s.ActualDemand, n, s.Dispo2FixCost, s.DispoHoldingCost).OptimalOrder;
    for (int i = 1; i <= n; ++i) {
        const double x = (rtl::Random(40) + 80) / 100.0;
        s.ComputerOrder[i] = int(std::trunc(std::trunc(s.ComputerBatch[i]) * x));
    }
    double stock = 0;
    for (int i = 1; i <= n; ++i) {
        stock += s.ComputerOrder[i] - s.ActualDemand[i];
        // Example: an order of 100 against a demand of 150 leaves a shortage of 50 and a stock of
        // 0, not -50.
        if (stock < 0) {
            s.ComputerShortage[i] = -stock;
            stock = 0;
        }
        s.ComputerStock[i] = stock;
        if (s.ComputerOrder[i] > 0)
            ++s.ComputerOrderCount;
    }

    s.UserOrder = {};
    s.UserStock = {};
    s.UserShortage = {};
    grid = BeschTable{};
    grid.cols = 8;
    // Room after the two header rows for the m past rows plus the mean row at index m + 2, or for
    // n plan rows, whichever needs more.
    grid.rowCount = std::max(m + 1, n) + 2;
    grid.fixedRows = 2;
    grid.defaultWidth = 100;
    grid.colWidths = {{0, 80}, {3, 75}};  // column 0 as wide as "VERGANGEN-"
    for (int r = 0; r < grid.rowCount; ++r)
        grid.rows.append(QStringList(8));
    grid.rows[0] = {QStringLiteral("VERGANGEN-"), QStringLiteral("HEIT"),
                    QStringLiteral(" BEDARFS- "), QStringLiteral(" PLANUNGS-"),
                    QStringLiteral(" BESTELL- "), QStringLiteral(" NACH- "),
                    QStringLiteral(" LAGER- "),   QStringLiteral(" FEHL- ")};
    grid.rows[1] = {QStringLiteral("PERIODE"),  QStringLiteral(" BEDARF"),
                    QStringLiteral(" SUMME "),  QStringLiteral("PERIODE"),
                    QStringLiteral(" MENGE"),   QStringLiteral(" FRAGE "),
                    QStringLiteral(" BESTAND"), QStringLiteral(" MENGEN")};
    int cumulative = 0;
    for (int i = 1; i <= m; ++i) {
        cumulative += s.Demand[i];
        grid.rows[i + 1][0] = DispoFmt("%4d", i);
        grid.rows[i + 1][1] = DispoFmt("%8d", s.Demand[i]);
        grid.rows[i + 1][2] = DispoFmt("%8d", cumulative);
    }
    // The mean row sits directly below the last past period.
    grid.rows[m + 2][0] = QStringLiteral(" Mittel:");
    grid.rows[m + 2][1] = DispoFmt("%8d", s.PastDemandMean);
    for (int i = 1; i <= n; ++i)
        grid.rows[i + 1][3] = DispoFmt("%4d", i);
    s.UserOrderCount = 0;
    s.RunningStock = 0;
    return true;
}

QList<DispoCell> UpdateDispo2Period(DispoState& s, int i, int q)
{
    if (i < 1 || i > std::clamp(s.PlanPeriodCount, 1, DispoMaxPeriods))
        return {};
    s.UserOrder[i] = q;
    const int d = s.ActualDemandCopy[i];
    s.ActualDemand[i] = d;
    // The user's shortage is carried and must be made up. With a stock of 0, a shortage of 50, an
    // order of 200 and a demand of 100, x = 50, so stock is 50 and shortage 0.
    const double x = q + s.UserStock[i - 1] - d - s.UserShortage[i - 1];
    const double stock = x >= 0 ? x : 0;
    s.UserShortage[i] = x >= 0 ? 0 : -x;
    if (q > 0)
        ++s.UserOrderCount;
    s.RunningStock = stock;
    s.UserStock[i] = stock;
    // Each period reads period i - 1, so periods must be updated in order. Rows are i + 1 because
    // of the two header rows.
    return {{4, i + 1, DispoFmt("%9d", q)},
            {5, i + 1, DispoFmt("%7d", d)},
            {6, i + 1, DispoFmt("%7.0f", stock)},
            {7, i + 1, DispoFmt("%7.0f", s.UserShortage[i])}};
}

void RestartDispo2Orders(DispoState& s)
{
    // Clears what the period updates carried, so play can start again at period 1; each later
    // UpdateDispo2Period overwrites its UserOrder entry.
    s.UserStock = {};
    s.UserShortage = {};
    s.UserOrderCount = 0;
    s.RunningStock = 0;
}

namespace {

BeschTable Dispo2Table(const DispoState& s, const QStringList& row0, const QStringList& row1,
                       const QStringList& row2)
{
    BeschTable t;
    t.cols = 9;
    t.rowCount = std::max(s.PastPeriodCount, s.PlanPeriodCount) + 3;
    t.fixedRows = 3;
    t.defaultWidth = 90;
    t.colWidths = {{0, 50}, {1, 50}, {2, 50}};
    t.rows = {row0, row1, row2};
    return t;
}

}  // namespace

BeschTable FinishDispo2(DispoState& s)
{
    const int n = std::clamp(s.PlanPeriodCount, 1, DispoMaxPeriods);
    const double h = s.DispoHoldingCost, v = s.ShortageCost;
    s.UserHolding = s.UserShortageCost = s.ComputerHolding = s.ComputerShortageCost = 0;
    for (int i = 1; i <= n; ++i) {
        s.UserHolding += h * s.UserStock[i];
        s.UserShortageCost += v * s.UserShortage[i];
        s.ComputerHolding += h * s.ComputerStock[i];
        s.ComputerShortageCost += v * s.ComputerShortage[i];
    }
    // Each period with a positive order costs one fixed charge; the costs below are h and v times
    // each period's ending stock and shortage.
    s.UserFixed = s.UserOrderCount * s.Dispo2FixCost;
    s.UserTotal = s.UserShortageCost + s.UserHolding + s.UserFixed;
    s.ComputerTotal =
        s.ComputerShortageCost + s.ComputerHolding + s.ComputerOrderCount * s.Dispo2FixCost;

    BeschTable t = Dispo2Table(
        s,
        {QString(), QString(), QString(), QStringLiteral("      IHRE "), QStringLiteral(" LÖSUNG"),
         QStringLiteral(" "), QStringLiteral("  COMPUTER"), QStringLiteral(" LÖSUNG"),
         QStringLiteral(" ")},
        {QStringLiteral("NR."), QStringLiteral("  NACH"), QStringLiteral("FRAGE"),
         QStringLiteral("BESTELL-"), QStringLiteral("LAGER-"), QStringLiteral("FEHL-"),
         QStringLiteral("BESTELL-"), QStringLiteral("LAGER-"), QStringLiteral("FEHL- ")},
        {QStringLiteral(" "), QStringLiteral("ALT"), QStringLiteral("NEU"), QStringLiteral("MENGE"),
         QStringLiteral("BESTAND"), QStringLiteral("MENGEN"), QStringLiteral("MENGE"),
         QStringLiteral("BESTAND"), QStringLiteral("MENGEN ")});
    for (int i = 1; i <= n; ++i)
        t.rows.append({DispoFmt("%3d", i), DispoFmt("%6d", s.Demand[i]),
                       DispoFmt("%6d", s.ActualDemand[i]), DispoFmt("%10d", s.UserOrder[i]),
                       DispoFmt("%10.0f", s.UserStock[i]), DispoFmt("%10.0f", s.UserShortage[i]),
                       DispoFmt("%10d", s.ComputerOrder[i]), DispoFmt("%10.0f", s.ComputerStock[i]),
                       DispoFmt("%10.0f", s.ComputerShortage[i])});
    return t;
}

BeschTable ShowDispo2Comparison(DispoState& s)
{
    const int n = std::clamp(s.PlanPeriodCount, 1, DispoMaxPeriods);
    s.ExPostOptimum = ComputeOptimalBatches(s.ActualDemand, n, s.Dispo2FixCost, s.DispoHoldingCost);
    BeschTable t = Dispo2Table(
        s,
        {QString(), QString(), QString(), QStringLiteral("          IHRE "),
         QStringLiteral(" LÖSUNG      "), QStringLiteral("      COMPUTER "),
         QStringLiteral(" LÖSUNG      "), QStringLiteral("      OPTIMALE"),
         QStringLiteral(" LÖSUNG      ")},
        {QStringLiteral("NR."), QStringLiteral("  NACH"), QStringLiteral("FRAGE"),
         QStringLiteral("BESTELL-"), QStringLiteral("LAGER-"), QStringLiteral("BESTELL-"),
         QStringLiteral("LAGER-"), QStringLiteral("BESTELL-"), QStringLiteral("LAGER-")},
        {QStringLiteral(" "), QStringLiteral("ALT"), QStringLiteral("NEU"), QStringLiteral("MENGE"),
         QStringLiteral("BESTAND"), QStringLiteral("MENGE"), QStringLiteral("BESTAND"),
         QStringLiteral("MENGE"), QStringLiteral("BESTAND")});
    double stock = 0;
    for (int i = 1; i <= n; ++i) {
        const double batch = s.ExPostOptimum.OptimalOrder[i];
        // Same batch walk as in ShowDispo1Solution, here on the actual demand.
        if (stock == 0)
            stock = batch;
        stock -= s.ActualDemand[i];
        t.rows.append({DispoFmt("%4d", i), DispoFmt("%4d", s.Demand[i]),
                       DispoFmt("%4d", s.ActualDemand[i]), DispoFmt("%9d", s.UserOrder[i]),
                       DispoFmt("%9.0f", s.UserStock[i] - s.UserShortage[i]),
                       DispoFmt("%9d", s.ComputerOrder[i]),
                       DispoFmt("%9.0f", s.ComputerStock[i] - s.ComputerShortage[i]),
                       DispoFmt("%9.0f", batch), DispoFmt("%9.0f", stock)});
    }
    return t;
}

DispoSummary ShowDispo2Verdict(DispoState& s)
{
    const int n = std::clamp(s.PlanPeriodCount, 1, DispoMaxPeriods);
    s.ExPostOptimum = ComputeOptimalBatches(s.ActualDemand, n, s.Dispo2FixCost, s.DispoHoldingCost);
    const double k = s.Dispo2FixCost;
    const double cf = s.ComputerOrderCount * k, uf = s.UserOrderCount * k;
    const double of = s.ExPostOptimum.OrderCount * k, ot = s.ExPostOptimum.Total, oh = ot - of;
    auto m10 = [](double v) { return DispoFmt("%10.2m", v); };

    DispoSummary sum;
    sum.xMax = 19;
    sum.yMin = -21;
    sum.yMax = 10;
    QList<DispoSheetLine>& l = sum.lines;
    // The typed costs as typed.
    auto typed = [](double v) { return rtl::TypedFigureText(v, 2, 'm', 12); };
    l = {{QStringLiteral("Fixe Kosten je Bestellung :"), 8, typed(k)},
         {QStringLiteral("Lagerkosten je Stück und Periode :"), 7,
          DispoHoldingCostText(s.DispoHoldingCost, 12)},
         {QStringLiteral("Verzugskosten je Stück und Periode :"), 6, typed(s.ShortageCost)}};
    QStringList verdict;
    // A tie counts against the player.
    if (s.UserTotal >= s.ComputerTotal) {
        verdict = {QStringLiteral(
            "Ihre Lösung ist leider nicht so kostengünstig wie die Computerlösung !")};
    } else {
        verdict = {QStringLiteral("Herzlichen Glückwunsch !!!"),
                   QStringLiteral("Ihre Lösung ist kostengünstiger als der Computervorschlag !")};
    }
    // The verdict lines go at y 5 and then 4.
    for (int i = 0; i < verdict.size(); ++i)
        l.append({verdict[i], 5.0 - i, QString()});
    const struct {
        const char* head;
        double y;
        double fixed, holding, shortage, total;
        bool hasShortage;
    } blocks[] = {{" IHRE LÖSUNG ", 2, uf, s.UserHolding, s.UserShortageCost, s.UserTotal, true},
                  {"COMPUTERLÖSUNG", -3, cf, s.ComputerHolding, s.ComputerShortageCost,
                   s.ComputerTotal, true},
                  {"OPTIMALLÖSUNG", -8, of, oh, 0, of + oh, false}};
    QList<DispoSheetLine> costLines;
    for (const auto& b : blocks) {
        costLines.append({QString::fromUtf8(b.head), b.y, QString()});
        costLines.append({QStringLiteral("Bestellfixe Kosten :"), b.y - 1, m10(b.fixed)});
        costLines.append({QStringLiteral("Lagerkosten :"), b.y - 2, m10(b.holding)});
        if (b.hasShortage)
            costLines.append({QStringLiteral("Fehlmengenkosten :"), b.y - 3, m10(b.shortage)});
        costLines.append(
            {QStringLiteral("Gesamtkosten :  "), b.y - (b.hasShortage ? 4 : 3), m10(b.total)});
    }
    l += costLines;
    const QString otText = DispoFmt("%8.2m", ot);
    l += QList<DispoSheetLine>{
        {QStringLiteral("Die Kosten der OPTIMALEN LÖSUNG OHNE FEHLMENGEN lassen sich berechnen,"),
         -13, QString()},
        {QStringLiteral(
             "wenn die Nachfrageentwicklung für die Planungsperioden bekannt ist. Im vorliegenden"),
         -14, QString()},
        {QStringLiteral("Fall betragen die Kosten für die optimale Lösung (ohne Fehlmengen) ") +
             otText,
         -15, QString()},
        {QStringLiteral(
             "Vergleichen Sie dazu Ihre eigene Lösung, die Computerlösung und die nachträglich"),
         -16, QString()},
        {QStringLiteral("ermittelte OPTIMALE LÖSUNG in der Übersicht !"), -17, QString()}};
    // The closing note appears only when the shortage-free optimum costs more than the computer's
    // or the player's total.
    const bool note = ot > s.ComputerTotal || ot > s.UserTotal;
    if (note)
        l += QList<DispoSheetLine>{
            {QStringLiteral("DA BEI DER OPTIMALEN LÖSUNG KEINE FEHLMENGEN BERÜCKSICHTIGT"), -18,
             QString()},
            {QStringLiteral("WERDEN, SIND DERENKOSTEN IM VORLIEGENDEN FALL HÖHER ALS DIE"), -19,
             QString()},
            {QStringLiteral("DER COMPUTER- BZW. BENUTZERLÖSUNG.  "), -20, QString()}};

    QStringList& p = sum.printList;
    const QString blank = QStringLiteral(" ");
    DispoAddPair(p, QStringLiteral("Optimale Bestellmenge"), kDispoNoValue);
    DispoAddPair(p, blank, kDispoNoValue);
    // The first three sheet lines are the three cost rates. The print list repeats them and the
    // cost blocks, with the fixed texts broken differently for the page.
    for (int i = 0; i < 3; ++i)
        DispoAddPair(p, l[i].text, l[i].value);
    DispoAddPair(p, blank, kDispoNoValue);
    for (const QString& v : verdict)
        DispoAddPair(p, v, kDispoNoValue);
    DispoAddPair(p, blank, kDispoNoValue);
    for (const DispoSheetLine& c : costLines)
        DispoAddPair(p, c.text, c.value.isEmpty() ? kDispoNoValue : c.value);
    DispoAddPair(p, blank, kDispoNoValue);
    for (const char* t :
         {"Die Kosten der OPTIMALEN LÖSUNG OHNE FEHLMENGEN lassen sich berechnen, wenn die",
          "Nachfrageentwicklung für die Planungsperioden bekannt ist. Im vorliegenden Fall"})
        DispoAddPair(p, QString::fromUtf8(t), kDispoNoValue);
    DispoAddPair(p,
                 QStringLiteral("betragen die Kosten für die optimale Lösung (ohne Fehlmengen) ") +
                     otText,
                 kDispoNoValue);
    for (const char* t :
         {"Vergleichen Sie dazu Ihre eigene Lösung, die Computerlösung und die nachträglich",
          "ermittelte OPTIMALE LÖSUNG in der Übersicht !"})
        DispoAddPair(p, QString::fromUtf8(t), kDispoNoValue);
    if (note)
        for (const char* t :
             {" DA BEI DER OPTIMALEN LÖSUNG KEINE FEHLMENGEN BERÜCKSICHTIGT WERDEN, SIND DEREN",
              " KOSTEN IM VORLIEGENDEN FALL HÖHER ALS DIE DER COMPUTER- BZW. BENUTZERLÖSUNG.  "})
            DispoAddPair(p, QString::fromUtf8(t), kDispoNoValue);
    return sum;
}
