/*
 * Builds the detail tables of the investment methods (final value, capital value, annuity,
 * payback, internal rate) from an InvestData, keeping the exact per-year figures and the chart
 * extremes in an InvDetailData. ShowDetailTable picks one Show function by method code. Each Show
 * function first clears the arrays it owns. It then works out the account of every alternative in
 * use, growing per-alternative maxima and minima, and only then fills a grid, caption and value
 * text for the alternative on view. The compound and repay accounts hold figures unrounded;
 * rounding happens only when a cell is formatted.
 */
#include "finance/U_Exkurs.h"

#include "finance/U_InvDyn.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"
#include "shell/TopicState.h"

#include <algorithm>
#include <cmath>

// The shared detail data, put back to defaults through the reset registered below.
InvDetailData InvDetail;

// Assigning a default-constructed object resets every field, arrays included, in one step.
void InvDetailData::Reset()
{
    *this = InvDetailData{};
}

namespace {

// The comma expression runs the registration while this constant is initialised, before main, and
// gives it the value true.
const bool invDetailResetRegistered = (RegisterStateReset([] { InvDetail.Reset(); }), true);

// Formats one floating figure with a pattern in rtl::Format's syntax.
QString exkursF(const char* pattern, double v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

// The integer twin of exkursF, used for years and whole-number surpluses.
QString exkursD(const char* pattern, qint64 v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

// Sets every year of every alternative to 0.
void exkursZero(InvPerYear<double>& a)
{
    for (auto& row : a)
        row.fill(0);
}

// Resets the four chart extremes to 0. The Show loops then only widen them with max and min, so a
// maximum never ends below 0 and a minimum never above 0.
void exkursZeroExtremes(InvDetailData& x)
{
    x.SeriesMax.fill(0);
    x.SeriesMin.fill(0);
    x.BalanceMax.fill(0);
    x.CapitalValueMin.fill(0);
}

// The rows of a table: its two heads, then n + 1 rows (year 0 to n).
void exkursHeads(InvGridTable& t, const QStringList& head0, const QStringList& head1)
{
    // Fills rows 0 and 1. head1 must have at least as many entries as head0, since it is indexed
    // by head0's size.
    for (int c = 0; c < head0.size(); ++c) {
        InvSetCell(t, c, 0, head0[c]);
        InvSetCell(t, c, 1, head1[c]);
    }
}

// The detail tables are interest accounts worked out exactly: each figure
// is its true value (interest the rate times the balance, the balance what
// the surpluses leave), shown rounded once. A plan whose exact balance ends
// at 0 (the capital value, annuity and internal rate plans) closes: its
// last repayment is the debt left, and no rounding lands in the interest.

// Whether the plan's exact end is 0, up to what the search of the internal
// rate leaves.
bool exkursPlanCloses(double exactEnd, double start)
{
    // The tolerance is the larger of 0.005 and a millionth of the start. For a start of 100000 an
    // end within 0.1 counts as closed; for 1000 the floor of 0.005 applies.
    return std::abs(exactEnd) <= std::max(0.005, 1e-6 * std::abs(start));
}

// Final value and capital value tables: the balance grows by the surplus
// plus interest on it, credit interest on a credit and debit interest on a
// debt, at rate r. closing: the exact plan of this kind ends at 0.
void exkursCompound(const InvestData& d, InvDetailData& x, int a, double start, double r,
                    bool closing)
{
    // DetailBalance is signed here: a negative balance is debt and a positive one is credit.
    const int n = InvYearsInUse(d);
    x.DetailBalance[a][0] = start;
    for (int t = 1; t <= n; ++t) {
        // Interest takes the sign of the balance, so on a debt it is negative. With b = -1000, r =
        // 5 and s = 300, interest is -50, the repayment 250 and the next balance -750.
        const double b = x.DetailBalance[a][t - 1];
        const double s = d.InvSurplus[a][t];
        const double interest = b * r / 100;
        double next = 0;
        // All six columns are cleared each year, so only the branch taken leaves figures in its
        // columns.
        x.CreditInterest[a][t] = x.ReinvestedSurplus[a][t] = x.CreditBalance[a][t] = 0;
        x.DebitInterest[a][t] = x.DetailRepayment[a][t] = x.RemainingDebt[a][t] = 0;
        if (b >= 0) {
            x.CreditInterest[a][t] = interest;
            x.ReinvestedSurplus[a][t] = s + interest;
            next = b + x.ReinvestedSurplus[a][t];
        } else {
            x.DebitInterest[a][t] = interest;
            x.DetailRepayment[a][t] = s + interest;
            next = b + x.DetailRepayment[a][t];
        }
        // Only on the last year of a closing plan; the final value table passes closing false, so
        // its balance is never snapped.
        if (t == n && closing && exkursPlanCloses(next, start)) {
            // The repayment closes the plan: what was owed, not the noise.
            next = 0;
            if (b < 0)
                x.DetailRepayment[a][t] = -b;
        }
        (next >= 0 ? x.CreditBalance : x.RemainingDebt)[a][t] = next;
        x.DetailBalance[a][t] = next;
    }
    // Because only one column is set, this yields the signed end balance: the debt if one remains,
    // otherwise the credit.
    x.FinalValue[a] = x.RemainingDebt[a][n] != 0 ? x.RemainingDebt[a][n] : x.CreditBalance[a][n];
}

// Must run before the accounts are rebuilt, so alternatives and years not reached this time show 0
// rather than old figures.
void exkursClearCompound(InvDetailData& x)
{
    for (auto* a : {&x.DetailBalance, &x.DebitInterest, &x.CreditInterest, &x.DetailRepayment,
                    &x.ReinvestedSurplus, &x.RemainingDebt, &x.CreditBalance})
        exkursZero(*a);
    x.FinalValue.fill(0);
    exkursZeroExtremes(x);
}

// Annuity and internal-rate tables: the debt earns interest at r, the
// surplus less the withdrawal repays it; a shortfall is borrowed anew.
void exkursRepay(const InvestData& d, InvDetailData& x, int a, double r, double withdrawal,
                 bool closing)
{
    // Unlike exkursCompound, the balance here is positive while debt is owed. It starts at
    // InvestSum.
    const int n = InvYearsInUse(d);
    const double w = withdrawal;
    x.DetailBalance[a][0] = d.InvestSum[a];
    for (int t = 1; t <= n; ++t) {
        const double b = x.DetailBalance[a][t - 1];
        const double s = d.InvSurplus[a][t];
        const double interest = b * r / 100;
        x.DetailInterest[a][t] = interest;
        // With b = 10000, r = 8, w = 0 and s = 3000, interest is 800 and the repayment 2200. With
        // s = 500 the shortfall of 300 becomes new borrowing. An exact tie gives 0 in both
        // columns.
        if (interest + w <= s) {
            x.DetailRepayment[a][t] = s - interest - w;
            x.NewBorrowing[a][t] = 0;
        } else {
            x.NewBorrowing[a][t] = std::abs(s - interest - w);
            x.DetailRepayment[a][t] = 0;
        }
        // The sign stays: repaying more than is owed leaves a credit.
        double next =
            x.NewBorrowing[a][t] <= 0 ? b - x.DetailRepayment[a][t] : b + x.NewBorrowing[a][t];
        if (t == n && closing && exkursPlanCloses(next, d.InvestSum[a])) {
            // The last repayment is the debt left: the plan closes.
            next = 0;
            // When the balance is a debt, the last repayment becomes that debt in full. Borrowing
            // is dropped so the row reads as a plain payoff.
            if (b > 0) {
                x.DetailRepayment[a][t] = b;
                x.NewBorrowing[a][t] = 0;
            }
        }
        x.DetailBalance[a][t] = next;
    }
}

void exkursClearRepay(InvDetailData& x)
{
    // Clears only what exkursRepay writes, plus the extremes.
    for (auto* a : {&x.DetailBalance, &x.DetailInterest, &x.DetailRepayment, &x.NewBorrowing})
        exkursZero(*a);
    exkursZeroExtremes(x);
}

// Year 0 of the final value and annuity tables: the purchase, no interest
// or repayment, the sum bound.
void exkursYearZero(InvGridTable& g, const InvestData& d, int a)
{
    // Row 2 is year 0, right under the two heads. Columns 2 to 5 are 0 and column 6 shows the
    // outlay's magnitude as the bound sum.
    InvSetCell(g, 0, 2, exkursD("%2d", 0));
    InvSetCell(g, 1, 2, exkursD("%12.0n", d.PurchaseOutlay[a]));
    for (int c = 2; c <= 5; ++c)
        InvSetCell(g, c, 2, exkursF("%12.2n", 0));
    InvSetCell(g, 6, 2, exkursF("%12.2n", std::abs(double(d.PurchaseOutlay[a]))));
}

QString exkursRateText(double rate)
{
    // The rate followed by a percent sign.
    return exkursF("%14.2n", rate) + QStringLiteral(" %");
}

// The rate the interest is charged at: as typed, or the rate after tax
// (a result) with two decimals.
QString exkursChargedRate(const InvestData& d, int width)
{
    // Under tax the rate is a computed figure, so it is formatted here. Any width other than 14
    // takes the 5-wide pattern.
    const double r = InvEffectiveRate(d);
    return d.TaxActive ? exkursF(width == 14 ? "%14.2n" : "%5.2n", r)
                       : rtl::TypedFigureText(r, 2, 'n', width);
}

// The common head of the final value, annuity and payback tables.
void exkursHead(const InvestData& d, InvDetailView& v)
{
    // Without tax the view keeps its default head fields.
    if (!d.TaxActive)
        return;
    v.taxHead = true;
    v.depreciationText = DepreciationWording(d.DepreciationMethod);
    v.taxText = rtl::TypedFigureText(d.TaxRate, 2, 'n', 5) + QStringLiteral(" %");
}

QString exkursPaybackText(bool reached, double payback, const QString& pattern,
                          const QString& otherwise)
{
    // A payback not reached, or one of 0 or below, shows the fallback text. Otherwise the
    // formatted years are followed by " Jahre".
    if (!reached || payback <= 0)
        return otherwise;
    return rtl::Format(pattern, {payback}) + QStringLiteral(" Jahre");
}

}  // namespace

// --- final value --------------------------------------------------------------

InvDetailView ShowFinalValueTable(const InvestData& d, InvDetailData& x)
{
    const int n = InvYearsInUse(d);
    const double r = InvEffectiveRate(d);
    // Clears before the loop, because extremes only widen from 0.
    exkursClearCompound(x);
    for (int a = 1; a <= InvAlternativesInUse(d); ++a) {
        // The final value plan does not close: its end balance is the result itself.
        exkursCompound(d, x, a, d.PurchaseOutlay[a], r, false);
        for (int t = 1; t <= n; ++t) {
            const double b = x.DetailBalance[a][t];
            // SeriesMax spans both the surpluses and the balances, so one chart scale fits both
            // series.
            x.SeriesMax[a] = std::max({x.SeriesMax[a], double(d.InvSurplus[a][t]), b});
            x.SeriesMin[a] = std::min(x.SeriesMin[a], b);
            x.BalanceMax[a] = std::max(x.BalanceMax[a], b);
        }
    }

    const int a = InvAlternativeOnView(d);
    InvDetailView v;
    exkursHead(d, v);
    v.valueCaption = QStringLiteral("Endwert:");
    v.valueText = exkursF("%14.2m", x.FinalValue[a]);
    v.table =
        InvNewGrid(QStringLiteral("BERECHNUNGEN ZUR ENDWERTBERECHNUNG"), n + 3, 8, 2, 0, 120, {50});
    exkursHeads(v.table,
                {"Jahr", " Überschuss", " Zinsen", " Zinsen", " Überschuss", "verwendung ",
                 " Gebundenes", " Kapital "},
                {" ", " ", " Soll (-)", " Haben (+)", " Tilgung", " Investition", " Restschuld",
                 "  Guthaben"});
    InvGridTable& g = v.table;
    exkursYearZero(g, d, a);
    // exkursYearZero stops at column 6, so the credit column of year 0 is set here.
    InvSetCell(g, 7, 2, exkursF("%12.2n", 0));
    for (int t = 1; t <= n; ++t) {
        const int row = t + 2;
        InvSetCell(g, 0, row, exkursD("%2d", t));
        InvSetCell(g, 1, row, exkursD("%12.0n", d.InvSurplus[a][t]));
        InvSetCell(g, 2, row, exkursF("%12.2n", x.DebitInterest[a][t]));
        InvSetCell(g, 3, row, exkursF("%12.2n", x.CreditInterest[a][t]));
        InvSetCell(g, 4, row, exkursF("%12.2n", x.DetailRepayment[a][t]));
        InvSetCell(g, 5, row, exkursF("%12.2n", x.ReinvestedSurplus[a][t]));
        // Debt is stored negative but shown as its magnitude.
        InvSetCell(g, 6, row, exkursF("%12.2n", std::abs(x.RemainingDebt[a][t])));
        InvSetCell(g, 7, row, exkursF("%12.2n", x.CreditBalance[a][t]));
    }
    v.sheet = {-30, 30, 0, 3, {}};
    // FinalValueLines gives two lines, placed as the sheet's two texts.
    const QStringList lines = FinalValueLines(d, x);
    v.sheet.texts = {{lines[0], -27, 2}, {lines[1], -27, 1}};
    return v;
}

QStringList FinalValueLines(const InvestData& d, const InvDetailData& x)
{
    // Reads x.FinalValue, so it shows current figures only after ShowFinalValueTable has run for
    // the same data.
    const int a = InvAlternativeOnView(d);
    return {QStringLiteral("Bei einem Kalkulationszinsfuß von ") + exkursChargedRate(d, 5) +
                QStringLiteral(" % beträgt das Endkapital einschließlich"),
            QStringLiteral("Überschüssen und Zinseszinsen nach ") + exkursD("%2d", d.InvYears) +
                QStringLiteral(" Jahren ") + exkursF("%12.2m", x.FinalValue[a]) +
                QStringLiteral(" (Kapitalwert: ") + exkursF("%12.2m", d.CapitalValue[a]) +
                QStringLiteral(").")};
}

// --- capital value ---------------------------------------------------------------

InvDetailView ShowCapitalValueTable(const InvestData& d, InvDetailData& x)
{
    const int n = InvYearsInUse(d);
    const double r = InvEffectiveRate(d);
    exkursClearCompound(x);
    for (int a = 1; a <= InvAlternativesInUse(d); ++a) {
        // The capital value is taken out at the start: the surpluses repay
        // the sum and the capital value with interest.
        exkursCompound(d, x, a, d.PurchaseOutlay[a] - d.CapitalValue[a], r, true);
        for (int t = 1; t <= n; ++t) {
            const double s = d.InvSurplus[a][t];
            // The debt is charted as a positive figure, so it is negated here.
            const double debt = -x.DetailBalance[a][t];
            x.SeriesMax[a] = std::max({x.SeriesMax[a], s, debt});
            x.SeriesMin[a] = std::min(x.SeriesMin[a], s);
            x.BalanceMax[a] = std::max(x.BalanceMax[a], debt);
        }
    }

    const int a = InvAlternativeOnView(d);
    InvDetailView v;
    v.valueCaption = QStringLiteral("Kapitalwert:");
    v.valueText = exkursF("%14.2m", d.CapitalValue[a]);
    v.table = InvNewGrid(QStringLiteral("BERECHNUNGEN ZUR KAPITALWERTMETHODE"), n + 3, 6, 2, 0, 100,
                         {50});
    // A negative capital value is not taken out: the investor pays it in,
    // and the column says so.
    const bool paidIn = d.CapitalValue[a] < 0;
    exkursHeads(v.table,
                {"Jahr", "Überschuss", " Zinsen", "Tilgung ",
                 paidIn ? "Einlage des " : "Entnahme des ", " Anfangs- und"},
                {" ", " ", " ", " ", " Kapitalwertes ", " Restschuld "});
    InvGridTable& g = v.table;
    InvSetCell(g, 0, 2, exkursD("%2d", 0));
    InvSetCell(g, 1, 2, exkursD("%12.0n", d.PurchaseOutlay[a]));
    InvSetCell(g, 2, 2, exkursF("%12.2n", 0));
    InvSetCell(g, 3, 2, exkursF("%12.2n", 0));
    // The capital value is taken out or paid in only at year 0. Later rows leave column 4 blank.
    InvSetCell(g, 4, 2, exkursF("%12.2n", std::abs(d.CapitalValue[a])));
    // Year 0's balance is the start above, outlay less capital value, shown as a magnitude.
    InvSetCell(g, 5, 2, exkursF("%12.2n", std::abs(x.DetailBalance[a][0])));
    for (int t = 1; t <= n; ++t) {
        const int row = t + 2;
        InvSetCell(g, 0, row, exkursD("%2d", t));
        InvSetCell(g, 1, row, exkursD("%12.0n", d.InvSurplus[a][t]));
        // Only debit interest is shown; the interest column of credit years reads 0.
        InvSetCell(g, 2, row, exkursF("%12.2n", std::abs(x.DebitInterest[a][t])));
        InvSetCell(g, 3, row, exkursF("%12.2n", x.DetailRepayment[a][t]));
        InvSetCell(g, 4, row, QStringLiteral(" "));
        InvSetCell(g, 5, row, exkursF("%12.2n", std::abs(x.RemainingDebt[a][t])));
    }
    return v;
}

// --- annuity ----------------------------------------------------------------------

InvDetailView ShowAnnuityTable(const InvestData& d, InvDetailData& x)
{
    const int n = InvYearsInUse(d);
    const double r = InvEffectiveRate(d);
    exkursClearRepay(x);
    x.AnnuityMax = 0;
    for (int a = 1; a <= InvAlternativesInUse(d); ++a) {
        // The annuity is withdrawn each year. The plan closes only at a positive rate.
        exkursRepay(d, x, a, r, d.InvAnnuity[a], r > 0);
        for (int t = 1; t <= n; ++t) {
            const double b = x.DetailBalance[a][t];
            x.SeriesMax[a] = std::max({x.SeriesMax[a], double(d.InvSurplus[a][t]), b});
            x.SeriesMin[a] = std::min(x.SeriesMin[a], b);
            x.BalanceMax[a] = std::max(x.BalanceMax[a], b);
        }
        // The largest annuity over all alternatives in use, for one common scale.
        x.AnnuityMax = std::max(x.AnnuityMax, d.InvAnnuity[a]);
    }

    const int a = InvAlternativeOnView(d);
    InvDetailView v;
    exkursHead(d, v);
    v.valueCaption = QStringLiteral("Kalkulationszinsfuß:");
    v.valueText = exkursChargedRate(d, 14) + QStringLiteral(" %");
    v.table =
        InvNewGrid(QStringLiteral("BERECHNUNGEN ZUR ANNUITÄTENMETHODE"), n + 3, 7, 2, 0, 120, {50});
    exkursHeads(v.table,
                {"Jahr", " Überschuss", " Entnahmen", " Zinsen", " Neuver-", " Tilgung",
                 " Gebundenes Kapital"},
                {" ", " ", " (Annuität)", " ", " schuldung", " ", "(Restschuld) "});
    InvGridTable& g = v.table;
    exkursYearZero(g, d, a);
    for (int t = 1; t <= n; ++t) {
        const int row = t + 2;
        InvSetCell(g, 0, row, exkursD("%2d", t));
        InvSetCell(g, 1, row, exkursD("%12.0n", d.InvSurplus[a][t]));
        InvSetCell(g, 2, row, exkursF("%12.2n", d.InvAnnuity[a]));
        InvSetCell(g, 3, row, exkursF("%12.2n", x.DetailInterest[a][t]));
        InvSetCell(g, 4, row, exkursF("%12.2n", x.NewBorrowing[a][t]));
        InvSetCell(g, 5, row, exkursF("%12.2n", x.DetailRepayment[a][t]));
        InvSetCell(g, 6, row, exkursF("%12.2n", x.DetailBalance[a][t]));
    }
    return v;
}

// --- payback ----------------------------------------------------------------------

QString StaticPaybackText(const InvestData& d, int alt, const QString& pattern)
{
    return exkursPaybackText(StaticPaybackReached(d, alt), d.StaticPayback[alt], pattern,
                             QStringLiteral("entfällt      "));
}

QString DynamicPaybackText(const InvestData& d, int alt, const QString& pattern)
{
    return exkursPaybackText(DynamicPaybackReached(d, alt), d.DynamicPayback[alt], pattern,
                             QStringLiteral("entfällt"));
}

InvDetailView ShowPaybackTable(const InvestData& d, InvDetailData& x)
{
    const int n = InvYearsInUse(d);
    // Payback keeps its own arrays and clears only those, not the compound or repay ones.
    exkursZero(x.CoverageStatic);
    exkursZero(x.CoverageDynamic);
    for (auto* e :
         {&x.PaybackStaticMax, &x.PaybackStaticMin, &x.PaybackDynamicMax, &x.PaybackDynamicMin})
        e->fill(0);
    for (int a = 1; a <= InvAlternativesInUse(d); ++a) {
        const double p = d.PurchaseOutlay[a];
        // Minima start at the outlay so year 0's position counts, while maxima start at 0.
        x.PaybackStaticMin[a] = x.PaybackDynamicMin[a] = p;
        for (int t = 1; t <= n; ++t) {
            // Coverage stays 0 when InvestSum is 0 or below, avoiding a division by zero. A
            // cumulative surplus of 6000 on an InvestSum of 10000 gives 60 %.
            if (d.InvestSum[a] > 0) {
                x.CoverageStatic[a][t] = double(d.CumSurplus[a][t]) / d.InvestSum[a] * 100;
                x.CoverageDynamic[a][t] = d.CumPresentValue[a][t] / d.InvestSum[a] * 100;
            }
            // The net position after t years: the outlay plus what has come back.
            const double cs = p + d.CumSurplus[a][t];
            const double cp = p + d.CumPresentValue[a][t];
            x.PaybackStaticMax[a] = std::max(x.PaybackStaticMax[a], cs);
            x.PaybackStaticMin[a] = std::min(x.PaybackStaticMin[a], cs);
            x.PaybackDynamicMax[a] = std::max(x.PaybackDynamicMax[a], cp);
            x.PaybackDynamicMin[a] = std::min(x.PaybackDynamicMin[a], cp);
        }
    }

    const int a = InvAlternativeOnView(d);
    const double p = d.PurchaseOutlay[a];
    // These four extremes cover only the alternative on view and are rebuilt on every call.
    x.NetCumSurplusMin = x.NetCumPresentValueMin = p;
    x.CumSurplusMax = x.CumPresentValueMax = 0;
    InvDetailView v;
    exkursHead(d, v);
    v.valueCaption = QStringLiteral("Kalkulationszinsfuß:");
    v.valueText = exkursChargedRate(d, 14) + QStringLiteral(" %");
    // Three head rows: year rows start at row 3 and there is no year-0 row.
    v.table = InvNewGrid(QStringLiteral("AMORTISATIONSRECHNUNG (PAY-OFF-METHODE)"), n + 3, 8, 3, 0,
                         120, {50});
    InvGridTable& g = v.table;
    const QStringList head2{" ", " ", " Überschüsse ", " grad (%)",
                            " ", " ", " Barwerte",     "  grad (%)"};
    exkursHeads(g, {" ", " STATISCHE", " RECHNUNG", " ", " DYNAMISCHE", " RECHNUNG", " ", "  "},
                {"Jahr", " Überschuss", " Kumulierte", " Deckungs-", " Überschuss", " Barwerte",
                 " Kumulierte", " Deckungs- "});
    for (int c = 0; c < head2.size(); ++c)
        InvSetCell(g, c, 2, head2[c]);
    for (int t = 1; t <= n; ++t) {
        const int row = t + 2;
        x.CumSurplusMax = std::max(x.CumSurplusMax, double(d.CumSurplus[a][t]));
        x.CumPresentValueMax = std::max(x.CumPresentValueMax, d.CumPresentValue[a][t]);
        x.NetCumSurplusMin = std::min(x.NetCumSurplusMin, p + d.CumSurplus[a][t]);
        x.NetCumPresentValueMin = std::min(x.NetCumPresentValueMin, p + d.CumPresentValue[a][t]);
        InvSetCell(g, 0, row, exkursD("%2d", t));
        InvSetCell(g, 1, row, exkursD("%12.0n", d.InvSurplus[a][t]));
        InvSetCell(g, 2, row, exkursF("%12.0n", d.CumSurplus[a][t]));
        InvSetCell(g, 3, row, exkursF("%12.2n", x.CoverageStatic[a][t]));
        InvSetCell(g, 4, row, exkursD("%12.0n", d.InvSurplus[a][t]));
        InvSetCell(g, 5, row, exkursF("%12.2n", d.PresentValue[a][t]));
        InvSetCell(g, 6, row, exkursF("%12.2n", d.CumPresentValue[a][t]));
        InvSetCell(g, 7, row, exkursF("%12.2n", x.CoverageDynamic[a][t]));
    }
    // Both payback texts use this pattern. The static fallback is padded with spaces and the
    // dynamic one is not.
    const QString f = QStringLiteral("%12.2f");
    v.sheet = {-10, 10, -1, 2, {}};
    v.sheet.texts = {{QStringLiteral("Statische Amortisationszeit"), -8, 1},
                     {QStringLiteral("Dynamische Amortisationszeit"), 0, 1},
                     {StaticPaybackText(d, a, f), -8, 0},
                     {DynamicPaybackText(d, a, f), 0, 0}};
    return v;
}

// --- internal rate ----------------------------------------------------------------

InvDetailView ShowInternalRateTable(const InvestData& d, InvDetailData& x)
{
    const int n = InvYearsInUse(d);
    exkursClearRepay(x);
    exkursZero(x.IrrTableRate);
    exkursZero(x.IrrTableCapitalValue);
    for (int a = 1; a <= InvAlternativesInUse(d); ++a) {
        // Each alternative is repaid at its own internal rate, with no withdrawal.
        const double r = d.InternalRate[a];
        // The plan closes only when the internal rate exists; otherwise the end balance stays as
        // computed.
        exkursRepay(d, x, a, r, 0, InternalRateExists(d, a));
        for (int k = 0; k <= InvMaxYears; ++k)
            x.IrrTableRate[a][k] = k * 20 * r / 100;
        for (int k = 1; k <= InvMaxYears; ++k) {
            double cv = d.PurchaseOutlay[a];
            for (int t = 1; t <= n; ++t)
                cv += d.InvSurplus[a][t] / InvPower(t, 1 + x.IrrTableRate[a][k] / 100);
            x.IrrTableCapitalValue[a][k] = cv;
        }
        // At the internal rate itself the capital value is 0 but for
        // rounding; it must not show as a negative zero.
        double& atRate = x.IrrTableCapitalValue[a][5];
        if (rtl::AsShown(atRate, 2) == 0)
            atRate = std::abs(atRate);
        for (int t = 1; t <= n; ++t)
            x.SeriesMax[a] =
                std::max({x.SeriesMax[a], double(d.InvSurplus[a][t]), x.DetailBalance[a][t]});
        for (int t = 1; t <= n; ++t)
            x.SeriesMin[a] = std::min(x.SeriesMin[a], x.DetailBalance[a][t]);
        for (int k = 1; k <= InvMaxYears; ++k) {
            // Here BalanceMax and CapitalValueMin follow the capital value column, not the
            // repayment balance.
            x.BalanceMax[a] = std::max(x.BalanceMax[a], x.IrrTableCapitalValue[a][k]);
            x.CapitalValueMin[a] = std::min(x.CapitalValueMin[a], x.IrrTableCapitalValue[a][k]);
        }
    }

    const int a = InvAlternativeOnView(d);
    InvDetailView v;
    v.valueCaption = QStringLiteral("Interner Zinsfuß:");
    v.valueText =
        InternalRateExists(d, a) ? exkursRateText(d.InternalRate[a]) : QStringLiteral("entfällt");
    // Thirteen rows, whatever n is: two heads, year 0, then one row per k.
    v.table = InvNewGrid(QStringLiteral("BERECHNUNGEN ZUM INTERNEN ZINSFUSS"), 13, 8, 2, 0, 100,
                         {50, 100, 100, 100, 100, 100, 50});
    exkursHeads(v.table,
                {"Jahr", " Überschuss", " Zinsen ", " Neuver-", " Tilgung", " Geb.Kapital",
                 " Zins-", " Kapital-"},
                {QString(), " ", exkursF("%6.2n", d.InternalRate[a]), " schuldung", " ",
                 " Restschuld", " fuß", " wert"});
    InvGridTable& g = v.table;
    InvSetCell(g, 0, 2, exkursD("%2d", 0));
    InvSetCell(g, 1, 2, exkursD("%12.0n", d.PurchaseOutlay[a]));
    for (int c = 2; c <= 4; ++c)
        InvSetCell(g, c, 2, exkursF("%12.2n", 0));
    InvSetCell(g, 5, 2, exkursF("%12.2n", d.InvestSum[a]));
    // The rates the capital values are computed at, as the internal rate
    // above them reads.
    InvSetCell(g, 6, 2, exkursF("%6.2n", 0));
    // The year-0 row pairs rate 0 with d.SurplusTotal; the loop above computes capital values only
    // from k = 1.
    InvSetCell(g, 7, 2, exkursF("%12.2n", d.SurplusTotal[a]));
    for (int k = 1; k <= InvMaxYears; ++k) {
        const int row = k + 2;
        // Repayment columns end at year n, while the rate and capital value columns go on to
        // InvMaxYears.
        if (k <= n) {
            InvSetCell(g, 0, row, exkursD("%2d", k));
            InvSetCell(g, 1, row, exkursD("%12.0n", d.InvSurplus[a][k]));
            InvSetCell(g, 2, row, exkursF("%12.2n", x.DetailInterest[a][k]));
            InvSetCell(g, 3, row, exkursF("%12.2n", x.NewBorrowing[a][k]));
            InvSetCell(g, 4, row, exkursF("%12.2n", x.DetailRepayment[a][k]));
            InvSetCell(g, 5, row, exkursF("%12.2n", x.DetailBalance[a][k]));
        } else {
            for (int c = 0; c <= 5; ++c)
                InvSetCell(g, c, row, QStringLiteral(" "));
        }
        InvSetCell(g, 6, row, exkursF("%6.2n", x.IrrTableRate[a][k]));
        InvSetCell(g, 7, row, exkursF("%12.2n", x.IrrTableCapitalValue[a][k]));
    }
    return v;
}

InvDetailView ShowDetailTable(const InvestData& d, InvDetailData& x, int method)
{
    // Any code other than the four named falls through to the final value table.
    switch (method) {
    case InvCapitalValueMethod:
        return ShowCapitalValueTable(d, x);
    case InvAnnuityMethod:
        return ShowAnnuityTable(d, x);
    case InvPaybackMethod:
        return ShowPaybackTable(d, x);
    case InvInternalRateMethod:
        return ShowInternalRateTable(d, x);
    default:
        return ShowFinalValueTable(d, x);
    }
}
