/*
 * Computes the dynamic investment appraisal on one InvestData and lays the results out as grid
 * tables. EvaluateDynamic drives it: it restores InvSurplus from GrossSurplus, runs the capital
 * value, annuity, internal rate and payback steps, then the tax step, and with a tax rate repeats
 * both so the methods see this run's net surpluses. The shared state is InvSurplus, which
 * ComputeCapitalValues or ComputeTaxTable extend by the residual value in the last year, so each
 * step must start from freshly restored surpluses. Alternatives and years are indexed from 1, and
 * the table builders only read the computed figures.
 */
#include "finance/U_InvDyn.h"

#include "finance/allg_fkt.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"

#include <algorithm>

namespace {

// Discount factor per year from the effective rate in percent: 8 % gives q = 1.08.
double invDynQ(const InvestData& d)
{
    return 1 + InvEffectiveRate(d) / 100;
}

// Present value of the surpluses of alternative i at the rate e (fraction).
double invDynPresentValueAt(const InvestData& d, int i, double e)
{
    double pv = 0;
    // At e = 0 this is the plain sum of the surpluses; it reads InvSurplus, so it sees the
    // residual value and, under taxes, the rounded net surpluses once they have been put there.
    for (int j = 1; j <= InvYearsInUse(d); ++j)
        pv += d.InvSurplus[i][j] / InvPower(j, 1 + e);
    return pv;
}

InvGridTable invDynGrid(const QString& title, int rows, int cols, int fixedRows, int fixedCols,
                        QList<int> widths)
{
    return InvNewGrid(title, rows, cols, fixedRows, fixedCols, 100, std::move(widths));
}

void invDynSet(InvGridTable& t, int col, int row, const QString& text)
{
    InvSetCell(t, col, row, text);
}

// A surplus in whole euros, a half away from zero as every figure shown.
double invDynWhole(double v)
{
    return rtl::AsShown(v, 0);
}

// A year's surplus as the totals take it: after taxes the exact net
// surplus the tax table sums, not the whole euros shown per year.
double invDynExactSurplus(const InvestData& d, int i, int j)
{
    return d.TaxActive ? d.NetSurplus[i][j] : double(d.InvSurplus[i][j]);
}

// Whether the surpluses cumulated cover the sum, as amounts compare in
// cents: the binary noise of a sum of net surpluses decides nothing.
bool invDynCovers(double cumulated, double sum)
{
    // Rounding both sides to two decimals first means that 999.999999 against 1000 counts as
    // covered.
    return rtl::AsShown(cumulated, 2) >= rtl::AsShown(sum, 2);
}

QString invDynMoney(const char* pattern, double v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

QString invDynRateLine(const InvestData& d)
{
    // The rate as typed reads as typed; the rate after tax is a result and
    // shows two decimals.
    const QString rate = rtl::FigureText(InvEffectiveRate(d), !d.TaxActive, 2, 'n', 5);
    return QStringLiteral("KALKULATIONSZINSFUSS ") + rate + QStringLiteral(" %");
}

QString invDynResidualMark(const InvestData& d, int year)
{
    // Starts at index 1 because alternatives are counted from 1; one alternative with a positive
    // residual value marks the last year for every column.
    const bool any = std::any_of(d.ResidualValue.begin() + 1, d.ResidualValue.end(),
                                 [](qint32 v) { return v > 0; });
    return year == InvYearsInUse(d) && any ? QStringLiteral("+Restwert ") : QStringLiteral(" ");
}

}  // namespace

double InvPower(int n, double x)
{
    return PowerN(n, x);
}

double InvEffectiveRate(const InvestData& d)
{
    // NetCalcRate is set in EvaluateDynamic only when TaxActive, which is also the only case that
    // reads it here.
    return d.TaxActive ? d.NetCalcRate : d.CalcRate;
}

// --- evaluation --------------------------------------------------------------

void EvaluateDynamic(InvestData& d, double afaMaxRate)
{
    const int n = InvYearsInUse(d);
    // From the entered figures, so that a second run neither adds the
    // residual value again nor taxes the after-tax surpluses.
    d.InvSurplus = d.GrossSurplus;

    // Any positive tax rate switches taxes on; zero or a negative rate leaves the gross figures.
    d.TaxActive = d.TaxRate > 0 ? 1 : 0;
    if (d.TaxActive)
        d.NetCalcRate = d.CalcRate - d.CalcRate * d.TaxRate / 100;
    d.CurrentAlternative = 0;
    ClearUnusedDynamic(d, n);
    ComputeDynamicResults(d);
    RunTaxStep(d, afaMaxRate);
    // With taxes the first pass reads NetSurplus before this run's tax table has filled it; once
    // RunTaxStep has put the rounded net surpluses into InvSurplus, the second pass computes every
    // method again on them, and the tax step is repeated so InvSurplus ends as the tax table
    // leaves it.
    if (d.TaxActive) {
        ClearUnusedDynamic(d, n);
        ComputeDynamicResults(d);
        RunTaxStep(d, afaMaxRate);
    }
}

void ComputeDynamicResults(InvestData& d)
{
    // Order matters: the annuity uses the capital value, and the paybacks use the present values
    // written by ComputeCapitalValues.
    ComputeCapitalValues(d);
    ComputeAnnuities(d);
    ComputeInternalRates(d);
    ComputePaybacks(d);
}

void ComputeCapitalValues(InvestData& d)
{
    const int n = InvYearsInUse(d);
    const double q = invDynQ(d);
    for (int i = 1; i <= InvAlternativesInUse(d); ++i) {
        // The year-0 outlay, negative, is the starting point of both the capital value and the
        // surplus total.
        d.PurchaseOutlay[i] = -d.InvestSum[i];
        // Without taxes the residual value enters here; with taxes it is already inside the net
        // surpluses, since ComputeTaxTable adds it before taxing.
        if (!d.TaxActive && n > 0)
            d.InvSurplus[i][n] += d.ResidualValue[i];
        d.CapitalValue[i] = d.PurchaseOutlay[i];
        d.SurplusTotal[i] = d.PurchaseOutlay[i];
        for (int j = 1; j <= n; ++j) {
            // Example: sum 1000, surpluses 600 and 600 at 10 %: present values 545.45 and 495.87,
            // capital value 41.32.
            d.PresentValue[i][j] = d.InvSurplus[i][j] / InvPower(j, q);
            d.CapitalValue[i] += d.PresentValue[i][j];
            // The total uses the exact net surplus under taxes, while the present values use the
            // whole-euro InvSurplus.
            d.SurplusTotal[i] += invDynExactSurplus(d, i, j);
        }
    }
}

void ComputeAnnuities(InvestData& d)
{
    const int n = InvYearsInUse(d);
    const double q = invDynQ(d);
    // An empty term or a nonpositive factor leaves the annuities as they were.
    if (n <= 0 || q <= 0)
        return;
    // Runs over every alternative slot, not only those in use, reading whatever capital value each
    // slot holds.
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        if (q == 1) {
            // The limit of the formula: the capital value spread evenly.
            d.InvAnnuity[i] = d.CapitalValue[i] / n;
        } else {
            const double qn = InvPower(n, q);
            // Capital value times the annuity factor q^n (q-1)/(q^n-1): 41.32 at q = 1.1 over 2
            // years gives 1.21 × 0.1 / 0.21 × 41.32 = 23.81.
            d.InvAnnuity[i] = qn * d.CapitalValue[i] * (q - 1) / (qn - 1);
        }
    }
}

namespace {
// The search ends at 100 000 %.
constexpr double kWidestRate = 1000;
}  // namespace

bool InternalRateExists(const InvestData& d, int alt)
{
    const double sum = d.InvestSum[alt];
    // Without a positive sum there is nothing to search for, and the stored rate becomes 0.
    if (sum <= 0)
        return false;
    double surpluses = 0;
    for (int j = 1; j <= InvYearsInUse(d); ++j)
        surpluses += d.InvSurplus[alt][j];
    // The present value at rate 0 is the plain surplus sum, so the sum must lie between the
    // present values at 0 and at the widest rate for the search to bracket it.
    return surpluses >= sum && invDynPresentValueAt(d, alt, kWidestRate) <= sum;
}

void ComputeInternalRates(InvestData& d)
{
    for (int i = 1; i <= InvAlternativesInUse(d); ++i) {
        const double sum = d.InvestSum[i];
        if (!InternalRateExists(d, i)) {
            d.InternalRate[i] = 0;
            continue;
        }
        // Rates are fractions here: high = 1 is 100 %.
        double low = 0, high = 1, previous = 0, mid = 0;
        // Widen the search while the rate lies above it.
        constexpr double widest = kWidestRate;
        // Doubling from 100 % to 200 %, 400 % and on, until the present value falls to the sum or
        // the cap of 1000 is reached.
        while (high < widest && invDynPresentValueAt(d, i, high) > sum)
            high = std::min(high * 2, widest);
        // Each step halves the interval: a fixed count of steps reaches the
        // precision of a double from the widest interval, whatever the figures.
        constexpr int kMaxSteps = 200;
        for (int step = 0; step < kMaxSteps; ++step) {
            mid = (low + high) / 2;
            // Stops once the midpoint moves by less than 1e-9, a rate change below 1e-7 %.
            if (std::abs(mid - previous) < 1e-9)
                break;
            previous = mid;
            const double pv = invDynPresentValueAt(d, i, mid);
            if (pv == sum)
                break;
            // A present value below the sum means the rate is too high, so the upper end comes
            // down.
            if (pv < sum)
                high = mid;
            else
                low = mid;
        }
        // Back to percent: sum 1000 with surpluses 600 and 600 ends near 0.1307, stored as 13.07.
        d.InternalRate[i] = mid * 100;
    }
}

void ComputePaybacks(InvestData& d)
{
    const int n = InvYearsInUse(d);
    // Clears every slot first, so unused alternatives and years beyond the term hold zeros and no
    // payback.
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        d.StaticPaybackYear[i] = d.DynamicPaybackYear[i] = 0;
        d.StaticPayback[i] = d.DynamicPayback[i] = 0;
        // Year 1 seeds the cumulation; ComputeCapitalValues must have filled PresentValue before
        // this runs.
        d.CumSurplus[i][1] = invDynExactSurplus(d, i, 1);
        d.CumPresentValue[i][1] = d.PresentValue[i][1];
        for (int j = 2; j <= InvMaxYears; ++j) {
            d.CumSurplus[i][j] = 0;
            d.CumPresentValue[i][j] = 0;
        }
    }
    for (int i = 1; i <= InvAlternativesInUse(d); ++i) {
        for (int j = 2; j <= n; ++j) {
            // The cumulated surpluses end on the total of the surpluses.
            d.CumSurplus[i][j] = d.CumSurplus[i][j - 1] + invDynExactSurplus(d, i, j);
            d.CumPresentValue[i][j] = d.CumPresentValue[i][j - 1] + d.PresentValue[i][j];
        }
        const double sum = d.InvestSum[i];
        const bool residual = d.ResidualValue[i] != 0;

        int s = 0;
        // The first year whose cumulated surplus covers the sum in cents; 0 if none within the
        // term.
        for (int j = 1; j <= n && s == 0; ++j)
            if (invDynCovers(d.CumSurplus[i][j], sum))
                s = j;
        d.StaticPaybackYear[i] = s;
        if (s > 0) {
            // With a residual value the payback is the year the sum is
            // reached; it is never earlier, and never below 0.
            const double c0 = s > 1 ? d.CumSurplus[i][s - 1] : 0;
            // Linear interpolation inside year s: sum 1000 with surpluses 600 and 600 gives s = 2,
            // c0 = 600, step 600, payback 1 + 400/600 = 1.67 years. A step of zero or less leaves
            // 0.
            const double step = d.CumSurplus[i][s] - c0;
            if (residual)
                d.StaticPayback[i] = s;
            else if (step > 0)
                d.StaticPayback[i] = std::max(0.0, (s - 1) + (sum - c0) / step);
        }

        int dy = 0;
        // Compared without rounding to cents, unlike the static test.
        for (int j = 1; j <= n && dy == 0; ++j)
            if (d.CumPresentValue[i][j] >= sum)
                dy = j;
        // When the sum is never reached the last year is taken anyway, so the interpolation can
        // run past n; DynamicPaybackReached then rejects it.
        if (dy == 0)
            dy = n;
        d.DynamicPaybackYear[i] = dy;
        if (dy > 0) {
            const double p0 = dy > 1 ? d.CumPresentValue[i][dy - 1] : 0;
            // Example: cumulated present values 545.45 and 1041.32 against 1000 give 1 + 454.55 /
            // 495.87 = 1.92 years.
            const double p1 = d.CumPresentValue[i][dy];
            if (residual)
                d.DynamicPayback[i] = dy;
            else if (p1 - p0 > 0)
                d.DynamicPayback[i] = std::max(0.0, (dy - 1) + (sum - p0) / (p1 - p0));
        }
    }
}

bool StaticPaybackReached(const InvestData& d, int alt)
{
    const int n = InvYearsInUse(d);
    // Checks the cumulated total as well, because an unreached payback stays 0, which would pass
    // the test against n alone.
    return n > 0 && d.StaticPayback[alt] <= n &&
           invDynCovers(d.CumSurplus[alt][n], d.InvestSum[alt]);
}

bool DynamicPaybackReached(const InvestData& d, int alt)
{
    const int n = InvYearsInUse(d);
    // The same rule for the dynamic payback, without the rounding to cents.
    return n > 0 && d.DynamicPayback[alt] <= n && d.CumPresentValue[alt][n] >= d.InvestSum[alt];
}

// --- taxes -------------------------------------------------------------------

void InitDepreciationBase(InvestData& d)
{
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        d.TaxDepreciation[i].fill(0);
        // The residual value is not depreciated: sum 10000 with residual 2000 gives a base of
        // 8000.
        d.DepreciationBase[i] = double(d.InvestSum[i]) - d.ResidualValue[i];
    }
}

void LinearTaxDepreciation(InvestData& d)
{
    const int n = InvYearsInUse(d);
    // Equal shares of the sum less the residual value; with n = 0 the inner loop does not run, so
    // there is no division by zero.
    for (int i = 1; i <= InvMaxAlternatives; ++i)
        for (int j = 1; j <= n; ++j)
            d.TaxDepreciation[i][j] = (double(d.InvestSum[i]) - d.ResidualValue[i]) / n;
}

double DegressiveTaxRate(int years, double afaMaxRate)
{
    if (years <= 0)
        return afaMaxRate;
    // Example: 10 years give 30 %; 5 years give 60 %, cut to afaMaxRate if that is lower.
    return std::min(300.0 / years, afaMaxRate);
}

void DegressiveTaxDepreciation(InvestData& d, double afaMaxRate)
{
    const int n = InvYearsInUse(d);
    const double rate = DegressiveTaxRate(n, afaMaxRate);
    for (int i = 1; i <= InvMaxAlternatives; ++i) {
        // A reference: the base is used up as years are written, so InitDepreciationBase must run
        // before this.
        double& base = d.DepreciationBase[i];
        for (int k = 1; k <= n; ++k) {
            const double g = base * rate / 100;
            const double linear = base / (n - k + 1);
            // Stays degressive while the even spread of the remaining base over the remaining
            // years is below the degressive amount; switches once it is at least as large.
            if (linear < g) {
                d.TaxDepreciation[i][k] = g;
                base -= g;
                continue;
            }
            // Example: base 10000 over 5 years at 25 %: year 1 takes 2500, then the remaining 7500
            // spread over 4 years is 1875, equal to 25 %, so years 2 to 5 take 1875 each.
            for (int m = k; m <= n; ++m)
                d.TaxDepreciation[i][m] = linear;
            // After the switch the base is written off, down to rounding noise.
            base -= linear * (n - k + 1);
            break;
        }
    }
}

void ComputeTaxTable(InvestData& d, double afaMaxRate)
{
    const int n = InvYearsInUse(d);
    for (int i = 1; i <= InvMaxAlternatives; ++i)
        for (int j = 1; j <= InvMaxYears; ++j) {
            // Every year slot is reset, so figures from an earlier run or a longer term do not
            // linger.
            d.ReceiptsAsIncome[i][j] = d.InvReceipts[i][j];
            d.PaymentsAsExpense[i][j] = d.InvPayments[i][j];
            d.NetSurplus[i][j] = d.TaxDepreciation[i][j] = 0;
            d.DepreciationTaxSaving[i][j] = d.SurplusTax[i][j] = 0;
        }
    for (auto& row : d.TaxTableTotals)
        row.fill(0);
    // Constant payments: year 1 in every year of the table; the entered
    // payments stay as the user typed them.
    if (d.PaymentsVary == 0)
        for (int i = 1; i <= InvAlternativesInUse(d); ++i)
            for (int j = 2; j <= n; ++j) {
                d.ReceiptsAsIncome[i][j] = d.ReceiptsAsIncome[i][1];
                d.PaymentsAsExpense[i][j] = d.PaymentsAsExpense[i][1];
            }

    InitDepreciationBase(d);
    // Method 2 is degressive; any other value depreciates linearly, as DepreciationWording words
    // it.
    if (d.DepreciationMethod == 2)
        DegressiveTaxDepreciation(d, afaMaxRate);
    else
        LinearTaxDepreciation(d);

    const double rate = d.TaxRate / 100;
    for (int i = 1; i <= InvAlternativesInUse(d); ++i) {
        // InvSurplus must hold the entered surpluses here, as RunTaxStep makes it; a second call
        // without that reset would add the residual value again.
        if (n > 0)
            d.InvSurplus[i][n] += d.ResidualValue[i];
        for (int j = 1; j <= n; ++j) {
            const double s = d.InvSurplus[i][j];
            // The year's own surplus is taxed; the residual value is not, and
            // a year without surplus pays nothing.
            const double own = j == n ? s - d.ResidualValue[i] : s;
            d.SurplusTax[i][j] = own > 0 ? own * rate : 0;
            d.DepreciationTaxSaving[i][j] = d.TaxDepreciation[i][j] * rate;
            // Example: surplus 600, tax rate 50 %, depreciation 500: tax 300, saving 250, net
            // surplus 550. The residual value in the last year passes into the net surplus
            // untaxed.
            d.NetSurplus[i][j] = s - d.SurplusTax[i][j] + d.DepreciationTaxSaving[i][j];
        }
    }

    auto& t = d.TaxTableTotals;
    // Totals run over every year slot of every alternative; NetSurplus, tax and depreciation are
    // zero beyond the term from the reset above.
    for (int i = 1; i <= InvMaxAlternatives; ++i)
        for (int j = 1; j <= InvMaxYears; ++j) {
            t[InvestData::TotalNet][i] += d.NetSurplus[i][j];
            t[InvestData::TotalReceipts][i] += d.ReceiptsAsIncome[i][j];
            t[InvestData::TotalPayments][i] += d.PaymentsAsExpense[i][j];
            t[InvestData::TotalSurplus][i] += d.InvSurplus[i][j];
            t[InvestData::TotalDepreciation][i] += d.TaxDepreciation[i][j];
            t[InvestData::TotalTaxSaving][i] += d.DepreciationTaxSaving[i][j];
            t[InvestData::TotalTax][i] += d.SurplusTax[i][j];
        }
}

void RunTaxStep(InvestData& d, double afaMaxRate)
{
    d.InvSurplus = d.GrossSurplus;
    ComputeTaxTable(d, afaMaxRate);
    if (d.TaxActive)
        UseNetSurplus(d);
}

void UseNetSurplus(InvestData& d)
{
    // Rounded to whole euros, half away from zero: 549.5 becomes 550 and -549.5 becomes -550; the
    // exact figures stay in NetSurplus.
    for (int i = 1; i <= InvMaxAlternatives; ++i)
        for (int j = 1; j <= InvMaxYears; ++j)
            d.InvSurplus[i][j] = static_cast<qint32>(invDynWhole(d.NetSurplus[i][j]));
}

QString DepreciationWording(int method)
{
    return method == 2 ? QStringLiteral("geom.-degressiv mit Übergang zu linearer AfA")
                       : QStringLiteral("linear");
}

// --- messages ----------------------------------------------------------------

QString ExplainTaxesText(double netCalcRate)
{
    // Four fixed lines joined by newlines; only the last carries the rate, with two decimals.
    return QStringList{
        QStringLiteral(
            " Bei der Kapitalwertberechnung wird unterstellt, daß die Überschüsse zum Kalku- "),
        QStringLiteral(
            " lationzinsfuß angelegt werden (Wiederanlageprämisse). Daher sind auch die      "),
        QStringLiteral(
            " (fiktiven) Zinserträge mit dem Gewinnsteuersatz zu versteuern. Der Kalkulati-  "),
        QStringLiteral(" onszinsfuß verringert sich daher um den Steuersatz und beträgt ") +
            rtl::Format(QStringLiteral("%5.2n"), {netCalcRate}) + QStringLiteral(" % ."),
    }
        .join(QLatin1Char('\n'));
}

std::optional<QString> DifferentSumsWarning(const InvestData& d)
{
    const auto& s = d.InvestSum;
    bool differ = false;
    // With two alternatives a zero sum counts as not entered and raises no warning; with three,
    // any pair that differs does, zeros included. Other counts never warn.
    if (d.AlternativeCount == 2)
        differ = s[1] != 0 && s[2] != 0 && s[1] != s[2];
    else if (d.AlternativeCount == 3)
        differ = s[1] != s[2] || s[1] != s[3] || s[2] != s[3];
    if (!differ)
        return std::nullopt;
    return QStringList{
        QStringLiteral("  Da die Investitionssummen im vorliegenden Fall voneinander abweichen, "),
        QStringLiteral("  können die KAPITALWERTE, ANNUITÄTEN und INTERNEN ZINSFÜSSE  "),
        QStringLiteral("  der Investitionprojekte nicht direkt miteinander verglichen werden."),
        QStringLiteral("  Dazu ist es nötig, den Unterschiedsbetrag der Investitionssummen als"),
        QStringLiteral("  DIFFERENZINVESTITION aufzufassen, für die ebenfalls KAPITALWERT,  "),
        QStringLiteral("  ANNUITÄT und INTERNER ZINSFUSS zu berechnen sind. "),
    }
        .join(QLatin1Char('\n'));
}

// --- tables ------------------------------------------------------------------

InvGridTable TaxTable(const InvestData& d, int alt)
{
    const int n = InvYearsInUse(d);
    // An alternative out of range is pulled into 1 to InvMaxAlternatives rather than rejected.
    const int i = std::clamp(alt, 1, InvMaxAlternatives);
    // Two header rows, one row per year from row 2, and the sum row at n + 2.
    InvGridTable t =
        invDynGrid(QStringLiteral("ÜBERSCHÜSSE UNTER BERÜCKSICHTIGUNG VON GEWINNSTEUERN"), n + 3, 8,
                   2, 0, {50});
    t.rows[0] = QStringList{QStringLiteral(" Jahr"),       QStringLiteral(" Einzahlung"),
                            QStringLiteral(" Auszahlung"), QStringLiteral(" Brutto-"),
                            QStringLiteral(" Steuer-"),    QStringLiteral(" Abschrei-"),
                            QStringLiteral(" Steuermin-"), QStringLiteral(" Nettoüber-")};
    t.rows[1] = QStringList{QStringLiteral(" "),           QStringLiteral("(Ertrag)"),
                            QStringLiteral("(Aufwand)"),   QStringLiteral(" überschuß"),
                            QStringLiteral(" belastung"),  QStringLiteral(" bung (Afa)"),
                            QStringLiteral(" derung Afa"), QStringLiteral(" schuß")};
    for (int j = 1; j <= n; ++j) {
        const int row = j + 1;
        // GrossSurplus holds the entered figures without the residual value, so it is added here
        // to show the last year as InvSurplus carries it.
        const qint64 residual = j == n ? d.ResidualValue[i] : 0;
        invDynSet(t, 0, row, rtl::Format(QStringLiteral("%4d"), {j}));
        invDynSet(t, 1, row, invDynMoney("%14.0m", d.ReceiptsAsIncome[i][j] + residual));
        // Whole euros with their thousands points, as every amount beside.
        invDynSet(t, 2, row, invDynMoney("%14.0m", d.PaymentsAsExpense[i][j]));
        invDynSet(t, 3, row, invDynMoney("%14.0m", double(d.GrossSurplus[i][j] + residual)));
        invDynSet(t, 4, row, invDynMoney("%14.2m", d.SurplusTax[i][j]));
        invDynSet(t, 5, row, invDynMoney("%14.2m", d.TaxDepreciation[i][j]));
        invDynSet(t, 6, row, invDynMoney("%14.2m", d.DepreciationTaxSaving[i][j]));
        invDynSet(t, 7, row, invDynMoney("%14.2m", d.NetSurplus[i][j]));
    }
    // The sums of the exact figures, rounded once; the residual value of the
    // last year included. Tax, depreciation and net surplus carry cents.
    const int sumRow = n + 2;
    invDynSet(t, 0, sumRow, QStringLiteral("Summe"));
    for (int c = 1; c <= 7; ++c) {
        double sum = 0;
        for (int j = 1; j <= n; ++j) {
            const double residual = j == n ? d.ResidualValue[i] : 0;
            const double shown[] = {d.ReceiptsAsIncome[i][j] + residual,
                                    double(d.PaymentsAsExpense[i][j]),
                                    d.GrossSurplus[i][j] + residual,
                                    d.SurplusTax[i][j],
                                    d.TaxDepreciation[i][j],
                                    d.DepreciationTaxSaving[i][j],
                                    d.NetSurplus[i][j]};
            sum += shown[c - 1];
        }
        // Columns 1 to 3 in whole euros, 4 to 7 with cents, matching the year rows.
        invDynSet(t, c, sumRow, invDynMoney(c >= 4 ? "%14.2m" : "%14.0m", sum));
    }
    return t;
}

InvGridTable DynamicResultTable(const InvestData& d, const QString& currency)
{
    const int n = InvYearsInUse(d);
    const int alts = InvAlternativesInUse(d);
    // The annuity row is left out at a rate of zero or below.
    const bool annuityRow = InvEffectiveRate(d) > 0;
    // Rows 0 to 2 are heads, row 3 the year-0 outlay, rows 4 to n + 3 the years, then surplus
    // total, capital value, the optional annuity and the internal rate last.
    const int lastRow = n + 6 + (annuityRow ? 1 : 0);
    InvGridTable t = invDynGrid(QStringLiteral("DYNAMISCHE INVESTITIONSRECHNUNG"), lastRow + 1,
                                2 * alts + 2, 3, 2, {30, 200});
    // Three labels, so at most three alternatives can be laid out.
    const QString numbers[] = {QStringLiteral("      1"), QStringLiteral("      2 "),
                               QStringLiteral("      3")};
    invDynSet(t, 0, 0, QStringLiteral(" "));
    invDynSet(t, 1, 0, QStringLiteral(" "));
    invDynSet(t, 1, 1, invDynRateLine(d));
    invDynSet(t, 0, 2, QStringLiteral(" Jahr"));
    invDynSet(t, 1, 2, QStringLiteral(" "));
    invDynSet(t, 0, 3, rtl::Format(QStringLiteral("%2d"), {0}));
    invDynSet(t, 1, 3, QStringLiteral("Kaufpreis "));
    for (int j = 1; j <= n; ++j) {
        invDynSet(t, 0, j + 3, rtl::Format(QStringLiteral("%2d"), {j}));
        invDynSet(t, 1, j + 3, invDynResidualMark(d, j));
    }
    invDynSet(t, 1, n + 4, QStringLiteral("Summe ÜBERSCHÜSSE"));
    invDynSet(t, 1, n + 5, QStringLiteral("KAPITALWERT (SUMME BARWERTE)"));
    if (annuityRow)
        invDynSet(t, 1, n + 6,
                  QStringLiteral("ANNUITÄT p.a. ") + QStringLiteral("(") + currency +
                      QStringLiteral(")"));
    const int rateRow = lastRow;
    invDynSet(t, 1, rateRow, QStringLiteral("INTERNER ZINSFUSS (%)"));
    invDynSet(t, 2, rateRow, QStringLiteral("   "));
    for (int k = 1; k <= alts; ++k) {
        // Each alternative takes two columns from column 2: its surpluses, then their present
        // values.
        const int cs = 2 * k, cp = 2 * k + 1;
        invDynSet(t, cs, 0, QStringLiteral(" ALTERNATIVE"));
        invDynSet(t, cp, 0, numbers[k - 1]);
        invDynSet(t, cs, 1, QStringLiteral(" Invest.summe "));
        invDynSet(t, cp, 1, invDynMoney("%15.0m", d.InvestSum[k]));
        invDynSet(t, cs, 2, QStringLiteral(" Überschuss"));
        invDynSet(t, cp, 2, k == 2 ? QStringLiteral(" Barwert ") : QStringLiteral(" Barwert"));
        invDynSet(t, cs, 3, invDynMoney("%15.0m", d.PurchaseOutlay[k]));
        // Year 0 is not discounted, so the outlay fills both columns.
        invDynSet(t, cp, 3, invDynMoney("%15.0m", d.PurchaseOutlay[k]));
        for (int j = 1; j <= n; ++j) {
            invDynSet(t, cs, j + 3, invDynMoney("%15.0m", d.InvSurplus[k][j]));
            // Shown so that they add up to the capital value below.
            invDynSet(t, cp, j + 3, invDynMoney("%13.2m", d.PresentValue[k][j]));
        }
        invDynSet(t, cs, n + 4, invDynMoney("%13.0m", d.SurplusTotal[k]));
        invDynSet(t, cp, n + 5, invDynMoney("%13.2m", d.CapitalValue[k]));
        if (annuityRow)
            invDynSet(t, cp, n + 6, invDynMoney("%13.2m", d.InvAnnuity[k]));
        // The existence test, not the stored 0, decides between the rate and "entfällt".
        invDynSet(t, cp, rateRow,
                  InternalRateExists(d, k)
                      ? rtl::Format(QStringLiteral("%13.2n"), {d.InternalRate[k]}) +
                            QStringLiteral(" %")
                      : QStringLiteral(" entfällt"));
    }
    return t;
}

InvGridTable PayoffTable(const InvestData& d, bool comparison)
{
    const int n = InvYearsInUse(d);
    const int alts = InvAlternativesInUse(d);
    // The header lists have eight entries, enough for at most three alternatives.
    const int cols = 2 * alts + 2;
    InvGridTable t = invDynGrid(
        comparison ? QStringLiteral("VERGLEICH STATISCHE / DYNAMISCHE INVESTITIONSRECHNUNG")
                   : QStringLiteral("AMORTISATIONSRECHNUNG (PAY-OFF-PERIODEN)"),
        n + 7, cols, 4, 2, {30, 200});
    const QStringList head0{QStringLiteral(" "),
                            QStringLiteral(" "),
                            QStringLiteral(" ALTERNATIVE "),
                            QStringLiteral("      1"),
                            QStringLiteral(" ALTERNATIVE "),
                            QStringLiteral("      2"),
                            QStringLiteral(" ALTERNATIVE"),
                            QStringLiteral("      3")};
    const QStringList head2{QStringLiteral(" "),           QStringLiteral(" "),
                            QStringLiteral(" Überschuss"), QStringLiteral(" Barwert"),
                            QStringLiteral(" Überschuss"), QStringLiteral(" Barwert "),
                            QStringLiteral(" Überschuss"), QStringLiteral(" Barwert")};
    // Row 3 labels the cumulated columns; its first cell is replaced by the year heading right
    // after the loop.
    for (int c = 0; c < cols; ++c) {
        invDynSet(t, c, 0, head0[c]);
        invDynSet(t, c, 2, head2[c]);
        invDynSet(t, c, 3, c >= 2 ? QStringLiteral("kumuliert") : QStringLiteral(" "));
    }
    invDynSet(t, 0, 3, QStringLiteral(" Jahr"));
    invDynSet(t, 0, 1, QStringLiteral("  "));
    invDynSet(t, 1, 1, invDynRateLine(d));
    for (int j = 1; j <= n; ++j) {
        invDynSet(t, 0, j + 3, rtl::Format(QStringLiteral("%3d"), {j}));
        invDynSet(t, 1, j + 3, invDynResidualMark(d, j));
    }
    for (int c = 0; c < cols; ++c)
        invDynSet(t, c, n + 4, QStringLiteral(" "));
    // Rows n + 4 to n + 6: a blanked heading row, then the static payback under the surplus
    // columns and the dynamic one under the present value columns.
    invDynSet(t, 1, n + 4, QStringLiteral("AMORTISATIONSZEIT (Jahre)"));
    invDynSet(t, 1, n + 5, QStringLiteral("- statisch "));
    invDynSet(t, 1, n + 6, QStringLiteral("- dynamisch "));
    for (int k = 1; k <= alts; ++k) {
        const int cs = 2 * k, cp = 2 * k + 1;
        invDynSet(t, cs, 1, QStringLiteral(" Invest.summe"));
        invDynSet(t, cp, 1, invDynMoney("%12.0m", d.InvestSum[k]));
        for (int j = 1; j <= n; ++j) {
            invDynSet(t, cs, j + 3, invDynMoney("%13.0m", d.CumSurplus[k][j]));
            invDynSet(t, cp, j + 3, invDynMoney("%13.2m", d.CumPresentValue[k][j]));
        }
        invDynSet(t, cs, n + 5,
                  StaticPaybackReached(d, k)
                      ? rtl::Format(QStringLiteral("%13.2f"), {d.StaticPayback[k]}) +
                            QStringLiteral(" J ")
                      : QStringLiteral(" entfällt"));
        invDynSet(t, cp, n + 6,
                  DynamicPaybackReached(d, k)
                      ? rtl::Format(QStringLiteral("%13.2f"), {d.DynamicPayback[k]}) +
                            QStringLiteral(" J")
                      : QStringLiteral(" entfällt"));
    }
    return t;
}
