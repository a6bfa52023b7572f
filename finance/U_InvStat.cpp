/*
 * Works out the static investment appraisal for each alternative and the surpluses the dynamic
 * methods take from the same data. ComputeStaticResults writes yearly profits, means, unit figures
 * and profitability into InvestData. StaticTable only reads those results, so it has to run after
 * ComputeStaticResults. SurplusFromStaticData turns static cost and revenue into whole-number
 * yearly surpluses. FirstCostsCovered and CostsCoveredMessage report the first year whose
 * depreciation and interest already reach its costs. Arrays are used from index 1, and every count
 * is clamped to InvMaxAlternatives or InvMaxYears.
 */
#include "finance/U_InvStat.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

int invStatAlts(const InvestData& d)
{
    // A negative count gives 0, so the loops that use it do not run. A count above the maximum
    // never lets them index past the arrays.
    return std::clamp(d.AlternativeCount, 0, InvMaxAlternatives);
}

// A result as the typed figures give it: a profit of 9 - 9,025 is -0,025,
// not the -0,0249999... a subtraction of binary figures leaves, so that
// it rounds as its true value does.
double invStatExact(double v)
{
    return rtl::AsShown(v, 10);
}

QString invStatNumber(const char* pattern, double v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

}  // namespace

void ComputeStaticResults(InvestData& d)
{
    // Every slot up to the maximum is zeroed, not only those in use, so figures of an earlier case
    // with more alternatives never stay behind. StaticTable relies on this when it scans all of
    // MeanProfit.
    d.UnitFiguresValid = 0;
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        d.UnitCost[i] = d.UnitProfit[i] = d.MeanCost[i] = d.MeanProfit[i] = 0;
        d.Profitability[i] = 0;
        d.OutputTotal[i] = 0;
    }
    const int rows = std::clamp(d.InvEntryRows, 0, InvMaxYears);
    // True only with at least one alternative, and one alternative without output clears it. With
    // output totals of 500 and 0 the result is 0, so the unit rows are left out.
    bool allWithOutput = invStatAlts(d) > 0;
    for (int i = 1; i <= invStatAlts(d); ++i) {
        double costSum = 0, profitSum = 0;
        for (int j = 1; j <= rows; ++j) {
            // A year without revenue gets a profit of 0 rather than minus its cost, yet its cost
            // still enters the sum. Revenue 0 and cost 1000 add 1000 to the costs and nothing to
            // the profits.
            d.InvProfit[i][j] = d.InvRevenue[i][j] > 0
                                    ? invStatExact(d.InvRevenue[i][j] - d.InvTotalCost[i][j])
                                    : 0;
            costSum += d.InvTotalCost[i][j];
            profitSum += d.InvProfit[i][j];
            d.OutputTotal[i] += d.InvOutput[i][j];
        }
        // The sums are rounded before the divisions below, so means and unit figures start from
        // the figures as typed.
        costSum = invStatExact(costSum);
        profitSum = invStatExact(profitSum);
        if (d.OutputTotal[i] > 0) {
            d.UnitProfit[i] = invStatExact(profitSum / d.OutputTotal[i]);
            d.UnitCost[i] = costSum / d.OutputTotal[i];
        } else {
            allWithOutput = false;
        }
        // With no rows the means stay 0, and so does the profitability. Otherwise a mean profit of
        // 500 on an investment sum of 10000 gives 500 * 100 / 5000 = 10 per cent.
        if (rows > 0) {
            d.MeanProfit[i] = invStatExact(profitSum / rows);
            d.MeanCost[i] = costSum / rows;
        }
        // Return on the average capital employed, half the sum.
        d.Profitability[i] =
            d.InvestSum[i] > 0 ? d.MeanProfit[i] * 100 / (d.InvestSum[i] / 2.0) : 0;
    }
    d.UnitFiguresValid = allWithOutput ? 1 : 0;
}

InvGridTable StaticTable(const InvestData& d, const QString& currency)
{
    const int alts = invStatAlts(d);
    const int years = std::clamp(d.InvEntryRows, 0, InvMaxYears);
    // Column 0 holds the year or the label. Alternative k takes column 2k-1 for its cost and 2k
    // for its profit, so three alternatives give 7 columns.
    const int cols = 2 * alts + 1;
    // Profit rows appear only when some mean profit is not 0. Slots past the alternatives in use
    // are always 0 after ComputeStaticResults.
    const bool profitRows =
        std::any_of(d.MeanProfit.begin() + 1, d.MeanProfit.end(), [](double v) { return v != 0; });
    const bool unitRows = d.UnitFiguresValid != 0;
    // Whole euros only where every amount is whole: a cost or profit with
    // cents shows them, so the table never hides a profit of 0,20.
    rtl::AmountDecimals cents;
    for (int k = 1; k <= alts; ++k) {
        cents << d.MeanCost[k] << d.MeanProfit[k];
        for (int j = 1; j <= years; ++j)
            cents << d.InvTotalCost[k][j] << d.InvProfit[k][j];
    }
    // One choice covers all yearly and mean amounts, so every column shows the same decimals. Unit
    // figures and profitability always use two.
    const char* amount = cents.Decimals() ? "%14.2n" : "%14.0n";

    InvGridTable t;
    t.title = QStringLiteral("STATISCHE INVESTITIONSRECHNUNG");
    t.colCount = cols;
    t.fixedRows = 3;
    t.fixedCols = 0;
    t.defaultColWidth = 100;
    t.colWidths = {150};
    auto addRow = [&] {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row.append(QString());
        t.rows.append(row);
        return int(t.rows.size()) - 1;
    };
    const QString numbers[] = {QStringLiteral("      1"), QStringLiteral("      2 "),
                               QStringLiteral("      3")};
    const QString paren = QStringLiteral("(") + currency + QStringLiteral(")");

    const int head0 = addRow(), head1 = addRow(), head2 = addRow();
    t.rows[head1][0] = QStringLiteral(" ");
    t.rows[head2][0] = QStringLiteral(" Jahr");
    for (int k = 1; k <= alts; ++k) {
        t.rows[head0][2 * k - 1] = QStringLiteral(" ALTERNATIVE");
        t.rows[head0][2 * k] = numbers[k - 1];
        t.rows[head1][2 * k - 1] = QStringLiteral(" Invest.summe");
        t.rows[head1][2 * k] = invStatNumber("%14.0m", d.InvestSum[k]);
        t.rows[head2][2 * k - 1] = QStringLiteral(" Kosten ") + paren;
        t.rows[head2][2 * k] = QStringLiteral(" Gewinn ") + paren;
    }
    for (int j = 1; j <= years; ++j) {
        const int r = addRow();
        t.rows[r][0] = rtl::Format(QStringLiteral("%14d"), {j});
        for (int k = 1; k <= alts; ++k) {
            t.rows[r][2 * k - 1] = invStatNumber(amount, d.InvTotalCost[k][j]);
            t.rows[r][2 * k] = invStatNumber(amount, d.InvProfit[k][j]);
        }
    }
    // One summary row: label, then a text under each cost and each profit column.
    auto summary = [&](const QString& label, auto costText, auto profitText) {
        const int r = addRow();
        t.rows[r][0] = label;
        for (int k = 1; k <= alts; ++k) {
            t.rows[r][2 * k - 1] = costText(k);
            t.rows[r][2 * k] = profitText(k);
        }
    };
    const auto blank = [](int) { return QStringLiteral(" "); };
    const auto empty = [](int) { return QString(); };
    summary(
        QStringLiteral("mittlere KOSTEN"),
        [&](int k) { return invStatNumber(amount, d.MeanCost[k]); }, blank);
    // UnitFiguresValid is set only when each alternative has output.
    if (unitRows)
        summary(
            QStringLiteral("Kosten/Stück "),
            [&](int k) { return invStatNumber("%14.2n", d.UnitCost[k]); }, empty);
    if (profitRows) {
        summary(QStringLiteral("mittlerer GEWINN "), blank,
                [&](int k) { return invStatNumber(amount, d.MeanProfit[k]); });
        if (unitRows)
            summary(QStringLiteral("Gewinn/Stück "), empty,
                    [&](int k) { return invStatNumber("%14.2n", d.UnitProfit[k]); });
        summary(QStringLiteral("RENTABILITÄT"), empty, [&](int k) {
            return invStatNumber("%14.2n", d.Profitability[k]) + QStringLiteral(" %");
        });
    }
    return t;
}

bool SurplusFromStaticData(InvestData& d)
{
    // The term here is InvYears, not the entry rows. With no years nothing is derived and the
    // surpluses stay as they were.
    const int n = std::clamp(d.InvYears, 0, InvMaxYears);
    if (n <= 0)
        return true;
    for (int i = 1; i <= invStatAlts(d); ++i) {
        // This is linear depreciation a per year and interest z at CalcRate on half the sum. A sum
        // of 10000 over 5 years at 8 % gives a = 2000 and z = 400. A cost of 3000 then leaves a
        // cash cost of 600, and a revenue of 4000 a surplus of 3400.
        const double a = double(d.InvestSum[i]) / n;
        const double z = (d.InvestSum[i] / 2.0) * d.CalcRate / 100;
        for (int j = 1; j <= n; ++j) {
            // Costs that depreciation and imputed interest cover hold no
            // cash part (the dynamic view refuses them first).
            const double cashCost = std::max(0.0, d.InvTotalCost[i][j] - a - z);
            // Whole euros, a half away from zero.
            const double surplus = rtl::AsShown(invStatExact(d.InvRevenue[i][j] - cashCost), 0);
            // Written as a negated range test, so a NaN fails too. One surplus out of range zeroes
            // every row of every alternative, including rows already written.
            if (!(surplus >= std::numeric_limits<qint32>::min() &&
                  surplus <= std::numeric_limits<qint32>::max())) {
                for (auto& years : d.InvSurplus)
                    years.fill(0);
                return false;
            }
            d.InvSurplus[i][j] = static_cast<qint32>(surplus);
        }
    }
    // With constant payments only year 1 counts, and it is copied to each later year of every
    // alternative slot.
    if (d.PaymentsVary == 0)
        for (int i = 1; i <= InvMaxAlternatives; ++i)
            for (int j = 2; j <= n; ++j)
                d.InvSurplus[i][j] = d.InvSurplus[i][1];
    return true;
}

std::optional<InvCostsCovered> FirstCostsCovered(const InvestData& d)
{
    const int n = std::clamp(d.InvYears, 0, InvMaxYears);
    // Constant payments are checked on year 1 alone, varying payments on each year of the term.
    const int years = d.PaymentsVary ? n : std::min(n, 1);
    for (int i = 1; i <= invStatAlts(d); ++i) {
        const double a = double(d.InvestSum[i]) / n;
        const double z = (d.InvestSum[i] / 2.0) * d.CalcRate / 100;
        for (int j = 1; j <= years; ++j)
            // Decided on the figures as typed, not on the noise of a + z.
            if (rtl::AsShown(a + z - d.InvTotalCost[i][j], 6) >= 0)
                return InvCostsCovered{i, j, a + z, d.InvTotalCost[i][j]};
    }
    return std::nullopt;
}

QString CostsCoveredMessage(const InvCostsCovered& c)
{
    // Both amounts get one decimal count, so a + z and the cost show alike. trimmed drops any
    // surrounding spaces.
    const int decimals = rtl::MoneyDecimals({c.covered, c.cost});
    const auto money = [&](double v) {
        return rtl::Format(rtl::AmountPattern(1, decimals, 'm'), {v}).trimmed();
    };
    return QStringLiteral("%1. Investitionsalternative, %2. Jahr: Abschreibung und "
                          "kalkulatorische Zinsen\n(a + z = %3) erreichen die Kosten (%4), "
                          "die sie enthalten.\nOhne Auszahlungen lässt sich kein Überschuss "
                          "ableiten: keine dynamische Rechnung möglich.\nBitte die Eingaben "
                          "überprüfen!")
        .arg(c.alt)
        .arg(c.year)
        .arg(money(c.covered), money(c.cost));
}
