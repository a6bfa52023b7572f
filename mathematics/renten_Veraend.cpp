// The variable annuity: one payment and one interest period a year, the
// payment changing from the second year on by an amount or a percentage.
// Every open quantity is the one root of a monotone value formula.
#include "mathematics/MatheFkt.h"
#include "mathematics/renten.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

struct VarValues {
    // The four values for one set of inputs: end and present value, each in advance and in
    // arrears.
    double endAdvance = 0, endArrears = 0;
    double presentAdvance = 0, presentArrears = 0;
};

// The values for first payment R over n years at rate p percent.
VarValues varFormula(const AnnuityState& s, double R, double p, double n)
{
    VarValues v;
    const double r = p / 100;
    const double q = 1 + r;
    const double qn = MatheFkt::Power(q, n);
    if (s.ChangeInPercent) {
        const double g = s.GrowthFactor;
        // With q = g every payment grows to the same amount, so the sum is n equal terms R * q^(n
        // - 1).
        if (q == g) {
            v.endArrears = R * n * MatheFkt::Power(q, n - 1);
        } else if (std::fabs(q - g) < 1e-6 * g) {
            // Close to q = g the difference quotient loses its digits: its
            // first two terms around g.
            v.endArrears = R * n * MatheFkt::Power(g, n - 1) * (1 + (n - 1) / 2 * (q - g) / g);
        } else {
            // Payments R, R g, R g^2 and so on sum geometrically. Example: R = 1000, q = 1.05, g =
            // 1.02, n = 2 gives 1000 * (1.1025 - 1.0404) / 0.03 = 2070, which is 1000 * 1.05 +
            // 1020.
            v.endArrears = R * (qn - MatheFkt::Power(g, n)) / (q - g);
        }
    } else {
        // Without a second payment the change does not come into play;
        // without interest the payments just add up.
        const double D = n > 1 ? s.ChangeAmount : 0;
        // The value is linear in the first payment R and in the yearly change D.
        v.endArrears = R * AnnuityEndFactor(r, n) + D * AnnuityExcessFactor(r, n);
    }
    // In advance, each payment earns one more year of interest.
    v.endAdvance = q * v.endArrears;
    // Present values are the end values discounted over n years. If q^n is not positive, they stay
    // 0.
    if (qn > 0) {
        v.presentArrears = v.endArrears / qn;
        v.presentAdvance = v.endAdvance / qn;
    }
    return v;
}

using VarPick = double VarValues::*;

// Lowest rate searched (percent), a trace above 0 as for the constant
// annuity: the value formula keeps its digits down to it.
constexpr double kVarRateLow = 1e-9;

bool varSolve(AnnuityState& s)
{
    using C = AnnuityCase;
    const double R = s.AnnuityPayment;
    const double p = s.AnnuityRate;
    const double n = s.AnnuityYears;
    const bool fromEnd = s.EndBasis();
    const double given = fromEnd ? s.AnnuityEndValue : s.AnnuityPresentValue;
    // These member pointers choose, once, which of the four values the solving below compares with
    // the given value.
    const VarPick advancePick = fromEnd ? &VarValues::endAdvance : &VarValues::presentAdvance;
    const VarPick arrearsPick = fromEnd ? &VarValues::endArrears : &VarValues::presentArrears;
    switch (s.Case) {
    case C::CaseEndValue:
    case C::CasePresentValue: {
        // End and present values are both computed, whatever the case.
        const VarValues v = varFormula(s, R, p, n);
        s.EndValueAdvance = v.endAdvance;
        s.EndValueArrears = v.endArrears;
        s.PresentValueAdvance = v.presentAdvance;
        s.PresentValueArrears = v.presentArrears;
        return true;
    }
    case C::CasePaymentFromEnd:
    case C::CasePaymentFromPresent: {
        // The values are linear in the first payment.
        const VarValues none = varFormula(s, 0, p, n);
        const VarValues unit = varFormula(s, 1, p, n);
        const double perAdvance = unit.*advancePick - none.*advancePick;
        const double perArrears = unit.*arrearsPick - none.*arrearsPick;
        // The per-unit values must be positive, both to divide by and for a positive payment.
        if (!(perAdvance > 0) || !(perArrears > 0))
            return false;
        // Example: with none = 500 (the change alone), per = 2.07 and a given value of 2570, the
        // payment is (2570 - 500) / 2.07 = 1000.
        s.PaymentAdvance = (given - none.*advancePick) / perAdvance;
        s.PaymentArrears = (given - none.*arrearsPick) / perArrears;
        return s.PaymentAdvance > 0 && s.PaymentArrears > 0;
    }
    case C::CaseRateFromEnd:
    case C::CaseRateFromPresent: {
        // End values rise with the rate, present values fall.
        const auto rate = [&](VarPick pick) {
            return AnnuityRateRoot(
                [&](double rate) {
                    const double v = varFormula(s, R, rate, n).*pick;
                    // The sign is arranged so that the function rises with the rate on both bases.
                    // The search runs from kVarRateLow to 1e6 percent, and AnnuityRateRoot returns
                    // nothing when it finds no root.
                    return fromEnd ? v - given : given - v;
                },
                given, kVarRateLow, 1e6);
        };
        const auto advance = rate(advancePick);
        const auto arrears = rate(arrearsPick);
        if (!advance || !arrears)
            return false;
        s.RateAdvance = *advance;
        s.RateArrears = *arrears;
        return true;
    }
    case C::CaseTermFromEnd:
    case C::CaseTermFromPresent: {
        const auto term = [&](VarPick pick) {
            // Both end and present values are searched as a root in years of the value minus the
            // given value.
            return AnnuityRoot(
                [&](double years) { return varFormula(s, R, p, years).*pick - given; }, 0, 1,
                1 << 20);
        };
        const auto advance = term(advancePick);
        const auto arrears = term(arrearsPick);
        if (!advance || !arrears)
            return false;
        const auto at = [&](VarPick pick) {
            // pick is captured by value because it is the outer lambda's parameter and ends with
            // that call. s, R and p outlive the closures.
            return [&, pick](double years) { return varFormula(s, R, p, years).*pick; };
        };
        s.TermAdvance = WholeTermWithinRounding(*advance, at(advancePick), given);
        s.TermArrears = WholeTermWithinRounding(*arrears, at(arrearsPick), given);
        // A value the first payment does not reach needs no whole year.
        return s.TermAdvance >= 1 && s.TermArrears >= 1;
    }
    case C::None:
        break;
    }
    // The None case solves nothing.
    return false;
}

QString varMoney(double v)
{
    return rtl::Format(QStringLiteral("%10.2m"), {v});
}

}  // namespace

QString VariableChangeTooLargeMessage()
{
    return QStringLiteral("Die jährliche Steigerung ist zu groß.\n  Bitte korrigieren ! ");
}

QString VariableMoreInputMessage()
{
    return QStringLiteral(
        "Es wird mindestens noch eine weitere Eingabegröße ( > 0 ) benötigt.       \n"
        "       Bitte korrigieren !        ");
}

QStringList ReadVariableAnnuityInput(AnnuityState& s, const VariableEntries& e)
{
    double D = e.changeAmount, G = e.changePercent;
    // A change amount and a change percentage exclude each other. If both are given, the amount
    // wins, because G is cleared first and the second test then fails.
    if (D > 0)
        G = 0;
    if (G > 0)
        D = 0;
    double E = e.endValue, B = e.presentValue;
    // Likewise, a given end value wins over a given present value.
    if (E > 0)
        B = 0;
    if (B > 0)
        E = 0;
    ConstantAnnuityEntries common;
    common.payment = e.payment;
    common.rate = e.rate;
    common.years = e.years;
    common.months = e.months;
    common.days = e.days;
    common.endValue = E;
    common.presentValue = B;
    // The constant annuity's reading gives the term and the case; its
    // refusals are not those of this tab.
    ReadConstantAnnuityInput(s, common);
    // Whatever the constant reading left in these fields, the values chosen here are the ones
    // stored.
    s.AnnuityEndValue = E;
    s.AnnuityPresentValue = B;
    s.ChangeAmount = D;
    s.ChangePercent = G;

    QStringList refusals;
    // A change is refused as too large when the percentage exceeds 100 or the amount exceeds the
    // first payment. This is only checked when a payment is given.
    if (e.payment > 0 && (G > 100 || D > e.payment))
        refusals.append(VariableChangeTooLargeMessage());
    if (s.Case == AnnuityCase::None)
        refusals.append(VariableMoreInputMessage());
    // One payment a year: a given term is whole years.
    if (AnnuityTermOffPeriods(1, e.years, e.months, e.days))
        refusals.append(AnnuityTermOffPeriodsMessage(1));
    // The input is accepted only with no refusal at all.
    s.VariableInputOk = refusals.isEmpty();
    return refusals;
}

bool SolveVariableAnnuity(AnnuityState& s)
{
    // Example: a 3% change gives a growth factor of 1.03. With no percentage the factor is 1, and
    // the amount applies.
    s.ChangeInPercent = s.ChangePercent > 0;
    s.GrowthFactor = 1 + s.ChangePercent / 100;
    // The state's payment and interest counts are overwritten with 1, so the shared summary, table
    // and term code sees a yearly annuity.
    s.PaymentsPerYear = 1;
    s.InterestPeriodsPerYear = 1;
    return varSolve(s);
}

QList<AnnuitySummaryLine> VariableAnnuitySummary(const AnnuityState& s)
{
    using C = AnnuityCase;
    using L = AnnuitySummaryLine;
    const QString A = QStringLiteral(" (bei vorschüssiger Rentenzahlung)");
    const QString Z = QStringLiteral(" (bei nachschüssiger Rentenzahlung)");
    // The percentage format is passed in per case; an amount is always money.
    const auto change = [&](const QString& percentFormat) {
        return s.ChangeInPercent ? L{0, QStringLiteral("Jährliche Veränderung der Rente (%): "),
                                     rtl::Format(percentFormat, {s.ChangePercent}), L::Given}
                                 : L{0, QStringLiteral("Jährliche Veränderung der Rente: "),
                                     varMoney(s.ChangeAmount), L::Given};
    };
    const QString term =
        rtl::Format(QStringLiteral("%10d"), {s.TermYears}) + QStringLiteral(" Jahre ") +
        rtl::Format(QStringLiteral("%2d"), {s.TermMonths}) + QStringLiteral(" Monate ") +
        rtl::Format(QStringLiteral("%2d"), {s.TermDays}) + QStringLiteral(" Tage");
    const L payment{0, QStringLiteral("Rente im 1. Jahr: "), varMoney(s.AnnuityPayment), L::Given};
    const L value =
        s.EndBasis()
            ? L{0, QStringLiteral("Rentenendwert: "), varMoney(s.AnnuityEndValue), L::Given}
            : L{0, QStringLiteral("Rentenenbarwert: "), varMoney(s.AnnuityPresentValue), L::Given};
    const auto rate = [&](const char* format) {
        return L{0, QStringLiteral("Zinssatz pro Jahr (%): "),
                 rtl::Format(QString::fromLatin1(format), {s.AnnuityRate}), L::Given};
    };
    L givenTerm{0, QStringLiteral("Laufzeit: "), term, L::Given};
    // A joined line prints its label and value as one string (see AnnuitySummaryPairs).
    givenTerm.joined = true;
    QList<L> lines;
    switch (s.Case) {
    case C::CaseEndValue:
    case C::CasePresentValue: {
        const bool end = s.Case == C::CaseEndValue;
        const QString label =
            end ? QStringLiteral("Rentenendwert: ") : QStringLiteral("Rentenbarwert: ");
        L valueTerm{0, QStringLiteral("Laufzeit    : "), term, L::Given};
        valueTerm.joined = true;
        lines = {
            payment,
            rate("%10.3n"),
            change(QStringLiteral("%5.2n")),
            valueTerm,
            {0, label, varMoney(end ? s.EndValueAdvance : s.PresentValueAdvance) + A, L::Result},
            {0, label, varMoney(end ? s.EndValueArrears : s.PresentValueArrears) + Z, L::Result}};
        break;
    }
    case C::CasePaymentFromEnd:
    case C::CasePaymentFromPresent:
        lines = {
            givenTerm,
            value,
            rate("%10.2n"),
            change(QStringLiteral("%5.2n")),
            {0, QStringLiteral("Rente im 1. Jahr: "), varMoney(s.PaymentAdvance) + A, L::Result},
            {0, QStringLiteral("Rente im 1. Jahr: "), varMoney(s.PaymentArrears) + Z, L::Result}};
        break;
    case C::CaseRateFromEnd:
    case C::CaseRateFromPresent:
        lines = {givenTerm,
                 value,
                 payment,
                 change(QStringLiteral("%5.2n")),
                 {0, QStringLiteral("Zinssatz pro Jahr (%): "),
                  rtl::Format(QStringLiteral("%10.3n"), {s.RateAdvance}) + A, L::Result},
                 {0, QStringLiteral("Zinssatz pro Jahr (%): "),
                  rtl::Format(QStringLiteral("%10.3n"), {s.RateArrears}) + Z, L::Result}};
        break;
    case C::CaseTermFromEnd:
    case C::CaseTermFromPresent: {
        const auto solved = [&](double years, const QString& suffix) {
            const AnnuityTermSplit t = SplitSolvedTerm(years, 1);
            L line{0, QStringLiteral("Laufzeit: "),
                   rtl::Format(QStringLiteral("%10.0n"), {t.years}) + QStringLiteral(" Jahre ") +
                       rtl::Format(QStringLiteral("%2.0n"), {t.months}) +
                       QStringLiteral(" Monate ") + rtl::Format(QStringLiteral("%2.0n"), {t.days}) +
                       QStringLiteral(" Tage") + suffix,
                   L::Term};
            line.joined = true;
            return line;
        };
        lines = {rate("%10.3n"),
                 payment,
                 change(QStringLiteral("%10.2n")),
                 value,
                 solved(s.TermAdvance, A),
                 solved(s.TermArrears, Z)};
        break;
    }
    case C::None:
        break;
    }
    // Lines count down from y = 4, as in the constant annuity's summary.
    for (int i = 0; i < lines.size(); ++i)
        lines[i].y = 4 - i;
    return lines;
}

double VariableAnnuityYears(const AnnuityState& s)
{
    using C = AnnuityCase;
    // A solved term is counted as the summary shows it, in whole years; otherwise the given years
    // are used.
    if (s.Case == C::CaseTermFromEnd || s.Case == C::CaseTermFromPresent)
        return ShownSolvedTerm(s.PaymentTiming == 1 ? s.TermAdvance : s.TermArrears, 1);
    return s.AnnuityYears;
}

// Builds the yearly table with BookAnnuityPlan like tabBuild does, but the payments change from
// year to year. It fills ChartTerm, ChartSeries and PeriodRowCount the same way.
AnnuityPeriodTable VariableAnnuityTable(AnnuityState& s, const QString& currencySuffix)
{
    using C = AnnuityCase;
    AnnuityPeriodTable t;
    FillPeriodGridHeader(1, 1, currencySuffix, t.titles0, t.titles1);
    t.colCount = 5;
    const bool advance = s.PaymentTiming == 1;
    const bool presentBasis = !s.EndBasis();
    const bool paymentSolved =
        s.Case == C::CasePaymentFromEnd || s.Case == C::CasePaymentFromPresent;
    const bool rateSolved = s.Case == C::CaseRateFromEnd || s.Case == C::CaseRateFromPresent;
    double payment =
        paymentSolved ? (advance ? s.PaymentAdvance : s.PaymentArrears) : s.AnnuityPayment;
    const double i = rateSolved ? (advance ? s.RateAdvance : s.RateArrears) : s.AnnuityRate;
    const double n = VariableAnnuityYears(s);
    double target = 0;
    // The plan closes at the value the summary shows: a computed value in the value cases, the
    // given one otherwise.
    if (s.Case == C::CaseEndValue)
        target = advance ? s.EndValueAdvance : s.EndValueArrears;
    else if (s.Case == C::CasePresentValue)
        target = advance ? s.PresentValueAdvance : s.PresentValueArrears;
    else
        target = presentBasis ? s.AnnuityPresentValue : s.AnnuityEndValue;

    // One row per whole year, and a solved term that ends within a year
    // adds a row for that part: its share of the year's interest, and the
    // payment that reaches the value the summary names.
    const int whole = int(std::max<qint64>(rtl::Trunc(n), 0));
    const double part = n - whole;
    // Example: 7.4 years give whole = 7 and 8 rows.
    const int rows = part > 1e-9 ? whole + 1 : whole;
    s.ChartTerm = whole;
    s.ChartSeries = QVector<double>(whole + 2, 0.0);
    const auto cell = [](double v) { return rtl::Format(QStringLiteral("%17.2n"), {v}); };
    const auto changed = [&](double pay) {
        return s.ChangeInPercent ? pay * s.GrowthFactor : pay + s.ChangeAmount;
    };
    // One payment and one interest period a year, booked as the constant
    // annuity's plan: it closes at the summary's value (nothing left of a
    // present value).
    AnnuityPlanInput plan;
    plan.rate = i;
    plan.advance = advance;
    plan.withdrawn = presentBasis;
    plan.start = presentBasis ? target : 0;
    plan.closing = presentBasis ? 0 : target;
    // The first payment is the given or solved one, then it changes every year. With 2% that is
    // 1000, 1020, 1040.40; with an amount of 50 it is 1000, 1050, 1100.
    for (int k = 1; k <= rows; ++k) {
        if (k > 1)
            payment = changed(payment);
        plan.payments.append(payment);
    }
    if (rows > whole) {
        const bool termSolved = s.Case == C::CaseTermFromEnd || s.Case == C::CaseTermFromPresent;
        const double exact = termSolved ? (advance ? s.TermAdvance : s.TermArrears) : n;
        // As in tabBuild, the last share is the exact rest, held between the shown part and one
        // whole year.
        plan.lastPart = std::clamp(exact - whole, part, 1.0);
    }
    const QVector<AnnuityPlanRow> booked = BookAnnuityPlan(plan);
    for (int k = 1; k <= booked.size(); ++k) {
        const AnnuityPlanRow& r = booked[k - 1];
        // Five cells, with no period-interest column.
        t.rows.append({rtl::Format(QStringLiteral("%5d"), {k}), cell(r.start), cell(r.payment),
                       cell(r.credited), cell(r.end)});
        // ChartSeries holds whole + 2 entries and rows is at most whole + 1, so index k stays in
        // range.
        s.ChartSeries[k] = r.end;
    }
    s.PeriodRowCount = rows;
    return t;
}
