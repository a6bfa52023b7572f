/*
 * Solves the constant annuity on the shared Annuity state. ReadConstantAnnuityInput normalises the
 * term, drops a value the other entries make redundant and picks the case. SolveConstantAnnuity
 * then hands that case to a solver for the values, the payment, the rate or the term, and each
 * solver fills both timings. All of them rest on rentenFormula, which gives end and present values
 * for a possibly fractional number of payment periods; the rate and some term searches run it
 * inside the bracketing root finders AnnuityRoot and AnnuityRateRoot. The rest holds the refusal
 * texts, the term splitting and the rounding helpers.
 */
#include "mathematics/renten.h"

#include "mathematics/MatheFkt.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "shell/TopicState.h"

#include <cmath>
#include <functional>
#include <optional>

AnnuityState Annuity;

void AnnuityState::Reset()
{
    *this = AnnuityState{};
}

bool AnnuityState::EndBasis() const
{
    return Case == AnnuityCase::CaseEndValue || Case == AnnuityCase::CasePaymentFromEnd
           || Case == AnnuityCase::CaseRateFromEnd || Case == AnnuityCase::CaseTermFromEnd;
}

namespace {

// The comma expression makes the registration run as the initialiser of a namespace constant, so
// Annuity is reset along with the other topic state.
const bool rentenResetRegistered = (RegisterStateReset([] { Annuity.Reset(); }), true);

// The value formula of both timings for N payment periods, and the growth
// of one unit of money over the same time.
struct RentenValues {
    double endAdvance = 0, endArrears = 0;
    double presentAdvance = 0, presentArrears = 0;
    double growth = 0;
};

RentenValues rentenFormula(double R, double p, int m, int k, double N)
{
    RentenValues v;
    const double i = p / 100;
    // With k >= m, q is the growth over one payment period, e.g. p = 6, k = 4, m = 1 gives q =
    // 1.06^4 ≈ 1.2625. Here r = q - 1 comes from expm1/log1p, so a tiny rate keeps its digits.
    // Payments in advance earn one more period (times q), and present values discount the end
    // values by q^N.
    if (k >= m) {
        const double q = MatheFkt::Power(1 + i, double(k) / m);
        const double r = std::expm1(double(k) / m * std::log1p(i));
        const double qN = MatheFkt::Power(q, N);
        // Without interest the payments just add up.
        v.endArrears = r > 0 ? R * AnnuityEndFactor(r, N) : R * N;
        v.endAdvance = q * v.endArrears;
        if (qN > 0) {
            v.presentArrears = v.endArrears / qN;
            v.presentAdvance = v.endAdvance / qN;
        }
        v.growth = qN;
        return v;
    }
    // With m > k, a is the number of payments per interest period and j is the simple rate per
    // payment period. K counts the whole interest periods in N, and s counts the payment periods
    // left over. Example: m = 12, k = 1, p = 6, N = 18 gives a = 12, j = 0.005, K = 1, s = 6. Then
    // Av = 12.39, F = 1.03 and Tv = 6.105, so the end value in advance is R * 18.8667.
    const double a = double(m) / k;
    const double j = i * k / m;
    const double K = std::trunc(N / m * k);
    const double s = N - m * K / k;
    const double G = MatheFkt::Power(1 + i, K);
    const double Av = a * (1 + j * (a + 1) / 2);
    const double An = a * (1 + j * (a - 1) / 2);
    // Without interest the whole periods just add up.
    const double F = AnnuityEndFactor(i, K) * (1 + s * j);
    const double Tv = s * (1 + j * (s + 1) / 2);
    const double Tn = s * (1 + j * (s - 1) / 2);
    v.endAdvance = R * (Av * F + Tv);
    v.endArrears = R * (An * F + Tn);
    // carried is the growth of one unit over K whole interest periods plus the simple interest of
    // the s extra payment periods. When it is not positive, the present values stay 0.
    const double carried = G * (1 + s * j);
    if (G > 0 && 1 + s * j > 0) {
        v.presentAdvance = v.endAdvance / carried;
        v.presentArrears = v.endArrears / carried;
    }
    v.growth = carried;
    return v;
}

// Rates are searched between a trace above 0 and 10 000 times the start.
constexpr double kRentenRateLow = 1e-9;
constexpr double kRentenRateLimit = 1e6;
// Terms beyond a million payment periods count as never reached.
constexpr double kRentenTermLimit = 1 << 20;

using RentenPick = double RentenValues::*;

// For present values rising is false and the difference is flipped, because they fall as the rate
// rises; the function handed to AnnuityRateRoot therefore always rises.
std::optional<double> rentenRate(const AnnuityState& s, RentenPick pick, double target, bool rising)
{
    const double N = s.PaymentsPerYear * s.AnnuityYears;
    return AnnuityRateRoot(
        [&](double p) {
            const double v = rentenFormula(s.AnnuityPayment, p, s.PaymentsPerYear, s.InterestPeriodsPerYear, N).*pick;
            return rising ? v - target : target - v;
        },
        target, kRentenRateLow, kRentenRateLimit);
}

// The value formula rises with N from 0 at N = 0, so the search finds a root only for a positive
// target. The bracket starts at (0, 1] and widens by doubling.
std::optional<double> rentenTerm(const AnnuityState& s, RentenPick pick, double target)
{
    return AnnuityRoot(
        [&](double N) {
            return rentenFormula(s.AnnuityPayment, s.AnnuityRate, s.PaymentsPerYear, s.InterestPeriodsPerYear, N).*pick
                   - target;
        },
        0, 1, kRentenTermLimit);
}

// This never fails: one evaluation gives all four values.
bool rentenSolveValues(AnnuityState& s)
{
    const RentenValues v = rentenFormula(s.AnnuityPayment, s.AnnuityRate, s.PaymentsPerYear, s.InterestPeriodsPerYear,
                                         s.PaymentsPerYear * s.AnnuityYears);
    s.EndValueAdvance = v.endAdvance;
    s.EndValueArrears = v.endArrears;
    s.PresentValueAdvance = v.presentAdvance;
    s.PresentValueArrears = v.presentArrears;
    return true;
}

// Example: p = 6, k = m = 1, N = 3 gives a unit arrears end value of 3.1836, so E = 1000 needs R ≈
// 314.11 in arrears. A unit value that is not positive gives a payment of 0.
bool rentenSolvePayment(AnnuityState& s, bool fromEnd)
{
    // The payment scales every value: solve with a payment of 1.
    const RentenValues unit =
        rentenFormula(1, s.AnnuityRate, s.PaymentsPerYear, s.InterestPeriodsPerYear, s.PaymentsPerYear * s.AnnuityYears);
    const double given = fromEnd ? s.AnnuityEndValue : s.AnnuityPresentValue;
    const double advance = fromEnd ? unit.endAdvance : unit.presentAdvance;
    const double arrears = fromEnd ? unit.endArrears : unit.presentArrears;
    s.PaymentAdvance = advance > 0 ? given / advance : 0;
    s.PaymentArrears = arrears > 0 ? given / arrears : 0;
    return true;
}

// Both timings must solve; otherwise neither rate is written and the case counts as not solvable.
bool rentenSolveRate(AnnuityState& s, bool fromEnd)
{
    // End values rise with the rate, present values fall.
    const double given = fromEnd ? s.AnnuityEndValue : s.AnnuityPresentValue;
    const auto advance =
        rentenRate(s, fromEnd ? &RentenValues::endAdvance : &RentenValues::presentAdvance, given, fromEnd);
    const auto arrears =
        rentenRate(s, fromEnd ? &RentenValues::endArrears : &RentenValues::presentArrears, given, fromEnd);
    if (!advance || !arrears)
        return false;
    s.RateAdvance = *advance;
    s.RateArrears = *arrears;
    return true;
}

// With k >= m, the term has a closed form. In arrears N = ln(1 + E r / R) / ln q from the end
// value, and N = -ln(1 - B r / R) / ln q from the present value; in advance the same holds with R
// q in place of R. Example: R = 100, p = 6, E = 1000 gives N = ln 1.6 / ln 1.06 ≈ 8.07.
bool rentenSolveTerm(AnnuityState& s, bool fromEnd)
{
    const double R = s.AnnuityPayment;
    const int m = s.PaymentsPerYear;
    const int k = s.InterestPeriodsPerYear;
    const double given = fromEnd ? s.AnnuityEndValue : s.AnnuityPresentValue;
    if (k >= m) {
        // Logarithms of 1 + x, so that a rate near 0 keeps its digits.
        const double lnq = double(k) / m * std::log1p(s.AnnuityRate / 100);
        const double r = std::expm1(lnq);
        double argArrears, argAdvance;
        if (fromEnd) {
            argArrears = given * r / R;
            argAdvance = r + given * r / R;
        } else {
            argArrears = -given * r / R;
            argAdvance = r - r * given / R;
        }
        // The guards need a positive payment and rate and arguments above -1 for log1p. From a
        // present value this means B r / R < 1: the payment must exceed the interest it stands
        // against.
        if (!(R > 0) || !(lnq > 0) || !(argArrears > -1) || !(argAdvance > -1))
            return false;
        const double arrears = std::log1p(argArrears) / lnq;
        s.TermArrears = fromEnd ? arrears : -arrears;
        s.TermAdvance =
            fromEnd ? std::log1p(argAdvance) / lnq - 1 : 1 - std::log1p(argAdvance) / lnq;
        return std::isfinite(s.TermArrears) && std::isfinite(s.TermAdvance);
    }
    // With m > k, the mixed simple and compound formula has no closed inverse, so each timing is
    // searched.
    const auto advance = rentenTerm(s, fromEnd ? &RentenValues::endAdvance : &RentenValues::presentAdvance, given);
    const auto arrears = rentenTerm(s, fromEnd ? &RentenValues::endArrears : &RentenValues::presentArrears, given);
    if (!advance || !arrears)
        return false;
    s.TermAdvance = *advance;
    s.TermArrears = *arrears;
    return true;
}

// Terms within the rounding of the given value of whole periods are whole.
void rentenWholeTerms(AnnuityState& s, bool fromEnd)
{
    const double given = fromEnd ? s.AnnuityEndValue : s.AnnuityPresentValue;
    const auto at = [&](RentenPick pick) {
        // The inner lambda copies pick, since the outer call's parameter ends with that call; s is
        // taken by reference.
        return [&s, pick](double N) {
            return rentenFormula(s.AnnuityPayment, s.AnnuityRate, s.PaymentsPerYear,
                                 s.InterestPeriodsPerYear, N).*
                   pick;
        };
    };
    s.TermAdvance = WholeTermWithinRounding(
        s.TermAdvance, at(fromEnd ? &RentenValues::endAdvance : &RentenValues::presentAdvance),
        given);
    s.TermArrears = WholeTermWithinRounding(
        s.TermArrears, at(fromEnd ? &RentenValues::endArrears : &RentenValues::presentArrears),
        given);
}

}  // namespace

std::optional<double> AnnuityRoot(const std::function<double(double)>& rises, double lo, double hi, double limit)
{
    // The value at lo must be below 0, or there is no rising crossing to find.
    const double atLo = rises(lo);
    if (!(atLo < 0))
        return std::nullopt;
    double atHi = rises(hi);
    // Each step moves lo up to hi and doubles hi. The test against limit comes before doubling, so
    // the last hi tried may approach twice limit.
    while (!(atHi >= 0)) {
        if (std::isnan(atHi) || hi >= limit)
            return std::nullopt;
        lo = hi;
        hi *= 2;
        atHi = rises(hi);
    }
    // The loop halves until the bracket is narrower than 1e-13 of hi, for at most 200 passes. The
    // midpoint of the final bracket is returned.
    for (int pass = 0; pass < 200 && hi - lo > 1e-13 * hi; ++pass) {
        const double mid = (lo + hi) / 2;
        const double atMid = rises(mid);
        if (std::isnan(atMid))
            return std::nullopt;
        (atMid < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

std::optional<double> AnnuityRateRoot(const std::function<double(double)>& rises, double given,
                                      double low, double limit)
{
    const double atZero = rises(0);
    if (std::isnan(atZero))
        return std::nullopt;
    // The tolerance is half a cent plus 1e-12 of the given value, so large amounts still allow
    // rounding noise.
    if (std::fabs(atZero) < 0.005 + 1e-12 * std::fabs(given))
        return 0.0;
    if (atZero > 0)
        return std::nullopt;
    const double atLow = rises(low);
    if (std::isnan(atLow))
        return std::nullopt;
    // A root between 0 and low, where the formula loses digits, is interpolated linearly from the
    // values at 0 and low.
    if (atLow >= 0)
        return low * -atZero / (atLow - atZero);
    // With low = 1e-9 the first bracket is (1e-9, 1].
    return AnnuityRoot(rises, low, std::max(1.0, 2 * low), limit);
}

double WholeTermWithinRounding(double periods, const std::function<double(double)>& valueAt,
                               double given)
{
    const double whole = std::round(periods);
    // A term under one period, or one that is already whole, stays as solved.
    if (whole < 1 || whole == periods)
        return periods;
    const double off = std::fabs(valueAt(whole) - given);
    return off < 0.005 + 1e-12 * std::fabs(given) ? whole : periods;
}

QString AnnuityMoreInputMessage()
{
    return QStringLiteral("Es wird mindestens noch eine weitere \nEingabegröße ( > 0 ) benötigt.\n      Bitte korrigieren !     ");
}

QString AnnuityNotSolvableMessage()
{
    return QStringLiteral("Die Problemstellung ist bei der eingegebenen\nDatenkonstellation nicht lösbar ! \n      Bitte korrigieren !   ");
}

QString AnnuityTermTooLongMessage()
{
    return QStringLiteral("Die Laufzeit ist zu lang bzw. \ndie Zahl der  Zins- / Rentenperioden zu groß ! \n          Bitte korrigieren !        ");
}

QString AnnuityTermOffPeriodsMessage(int paymentsPerYear)
{
    QString payments, periods;
    switch (paymentsPerYear) {
    case 1:
        payments = QStringLiteral("jährlicher");
        periods = QStringLiteral("ganzen Jahren");
        break;
    case 2:
        payments = QStringLiteral("halbjährlicher");
        periods = QStringLiteral("ganzen Halbjahren");
        break;
    case 4:
        payments = QStringLiteral("vierteljährlicher");
        periods = QStringLiteral("ganzen Quartalen");
        break;
    case 12:
        payments = QStringLiteral("monatlicher");
        periods = QStringLiteral("ganzen Monaten");
        break;
    // Frequencies other than 1, 2, 4 and 12 get the text without a named period.
    default:
        return QStringLiteral("Die Laufzeit muss aus ganzen Rentenperioden bestehen !\n          "
                              "Bitte korrigieren !");
    }
    return QStringLiteral("Die Laufzeit muss bei ") + payments +
           QStringLiteral(" Rentenzahlung\naus ") + periods +
           QStringLiteral(" bestehen !\n          Bitte korrigieren !");
}

bool AnnuityTermOffPeriods(int paymentsPerYear, int years, int months, int days)
{
    // Counted in days of a 30/360 year, so that one month of monthly
    // payments is exactly one period.
    const qint64 termDays = qint64(years) * 360 + qint64(months) * 30 + days;
    // Example: m = 4 and a term of 1 year 2 months gives 420 days, and 4 * 420 % 360 = 240, so the
    // term is refused. With m = 12, 1 year 2 months passes. A non-positive m is never refused.
    return paymentsPerYear > 0 && qint64(paymentsPerYear) * termDays % 360 != 0;
}

AnnuityTermField AnnuityTermFieldToCorrect(int months, int days)
{
    // The field to correct is the smallest unit that is not zero: days first, then months, then
    // years.
    return days != 0     ? AnnuityTermField::Days
           : months != 0 ? AnnuityTermField::Months
                         : AnnuityTermField::Years;
}

void ClearConstantCaseFlags(AnnuityState& s)
{
    s.Case = AnnuityCase::None;
}

QStringList ReadConstantAnnuityInput(AnnuityState& s, const ConstantAnnuityEntries& e)
{
    s.Case = AnnuityCase::None;
    double R = e.payment, p = e.rate, E = e.endValue, B = e.presentValue;
    const int m = e.paymentsPerYear, k = e.interestPeriodsPerYear;
    s.PaymentsPerYear = m;
    s.InterestPeriodsPerYear = k;

    // A 30/360 year; counted in days so that whole months and years stay exact.
    const double n = (double(e.years) * 360 + double(e.months) * 30 + e.days) / 360;
    s.AnnuityYears = n;
    s.TermYears = qint32(rtl::Trunc(n));
    // Splitting n back into years, months and days can land just below a whole month. For example,
    // 14 months may give trunc 1 month and 30 rounded days; the carries below turn that into 1
    // year 2 months 0 days.
    s.TermMonths = qint32(rtl::Trunc(12 * (n - s.TermYears)));
    s.TermDays = qint32(rtl::Round(30 * (12 * (n - s.TermYears) - s.TermMonths)));
    if (s.TermDays >= 30) {
        const qint32 c = s.TermDays / 30;
        s.TermMonths += c;
        s.TermDays -= 30 * c;
    }
    if (s.TermMonths >= 12) {
        const qint32 c = s.TermMonths / 12;
        s.TermYears += c;
        s.TermMonths -= 12 * c;
    }

    // An end value wins over a present value. When payment, rate and term are all given, both
    // values are results and are dropped.
    if (E > 0)
        B = 0;
    if (R > 0 && p > 0 && n > 0)
        E = B = 0;
    s.AnnuityPayment = R;
    s.AnnuityRate = p;
    s.AnnuityEndValue = E;
    s.AnnuityPresentValue = B;

    using C = AnnuityCase;
    // If both wanted flags are set, the end value wins because it is assigned last. With neither
    // flag set, the case stays None and gets the more-input refusal.
    if (R > 0 && p > 0 && n > 0) {
        if (s.PresentValueWanted)
            s.Case = C::CasePresentValue;
        if (s.EndValueWanted)
            s.Case = C::CaseEndValue;
    } else if (R == 0 && p > 0 && n > 0 && E > 0 && B == 0) {
        s.Case = C::CasePaymentFromEnd;
    } else if (R == 0 && p > 0 && n > 0 && E == 0 && B > 0) {
        s.Case = C::CasePaymentFromPresent;
    } else if (R > 0 && p == 0 && n > 0 && E == 0 && B > 0) {
        s.Case = C::CaseRateFromPresent;
    } else if (R > 0 && p == 0 && n > 0 && E > 0 && B == 0) {
        s.Case = C::CaseRateFromEnd;
    } else if (R > 0 && p > 0 && n == 0 && E == 0 && B > 0) {
        s.Case = C::CaseTermFromPresent;
    } else if (R > 0 && p > 0 && n == 0 && E > 0 && B == 0) {
        s.Case = C::CaseTermFromEnd;
    }

    QStringList refusals;
    s.AnnuityInputOk = true;
    if (s.Case == C::None)
        refusals.append(AnnuityMoreInputMessage());
    // These checks run whatever the case. Example: B = 10000, p = 5 refuses any m * R up to 500,
    // where the payments do not exceed the interest, and also m * R above 10000.
    const bool interestOnly = R > 0 && B > 0 && m * R <= B * p / 100;
    if (interestOnly || (B > 0 && m * R > B))
        refusals.append(AnnuityNotSolvableMessage());
    // The term-too-long limit applies separately to the interest periods and the payment periods
    // of the term.
    if (k * n > AnnuityMaxPeriods || m * n > AnnuityMaxPeriods)
        refusals.append(AnnuityTermTooLongMessage());
    if (AnnuityTermOffPeriods(m, e.years, e.months, e.days))
        refusals.append(AnnuityTermOffPeriodsMessage(m));
    s.AnnuityInputOk = refusals.isEmpty();
    return refusals;
}

bool SolveConstantAnnuity(AnnuityState& s)
{
    using C = AnnuityCase;
    switch (s.Case) {
    case C::CaseEndValue:
    case C::CasePresentValue:
        return rentenSolveValues(s);
    case C::CasePaymentFromEnd:
    case C::CasePaymentFromPresent:
        return rentenSolvePayment(s, s.Case == C::CasePaymentFromEnd);
    case C::CaseRateFromEnd:
    case C::CaseRateFromPresent:
        return rentenSolveRate(s, s.Case == C::CaseRateFromEnd);
    case C::CaseTermFromEnd:
    case C::CaseTermFromPresent:
        if (!rentenSolveTerm(s, s.Case == C::CaseTermFromEnd))
            return false;
        rentenWholeTerms(s, s.Case == C::CaseTermFromEnd);
        // A value one payment does not reach needs no whole period.
        return s.TermAdvance >= 1 && s.TermArrears >= 1;
    case C::None:
        break;
    }
    return false;
}

void AnnuityValuesAt(AnnuityState& s, double periods, double rate, double payment)
{
    // periods may be fractional; the results go to the Period fields rather than the solved case's
    // fields.
    const RentenValues v = rentenFormula(payment, rate, s.PaymentsPerYear, s.InterestPeriodsPerYear, periods);
    s.PeriodValueAdvance = v.endAdvance;
    s.PeriodValueArrears = v.endArrears;
    s.PeriodPresentAdvance = v.presentAdvance;
    s.PeriodPresentArrears = v.presentArrears;
    s.PeriodGrowth = v.growth;
}

double AnnuityShownCents(double v)
{
    // As the cell's text rounds it, so that a row adds up as read.
    return rtl::AsShown(v, 2) + 0.0;
}

double AnnuityEndFactor(double r, double n)
{
    if (r == 0)
        return n;
    // Example: r = 0.06, n = 3 gives 1.191016 - 1 = 0.191016, and 0.191016 / 0.06 = 3.1836.
    return std::expm1(n * std::log1p(r)) / r;
}

double AnnuityExcessFactor(double r, double n)
{
    // Outside this range the series converges slowly or not at all, while the plain formula loses
    // few digits.
    if (std::fabs(r) < 0.5 && std::fabs(n * r) < 1) {
        // The binomial series of the factor from its third term on: sum of
        // C(n, j) r^(j - 2) for j >= 2, each term at most |n r| / j of the one
        // before.
        double term = n * (n - 1) / 2;
        double sum = term;
        // For a whole n the terms reach 0 and the loop ends. Example: n = 3 gives 3, then r, then
        // 0, so the sum is 3 + r.
        for (int j = 2; j < 200 && term != 0; ++j) {
            term *= (n - j) * r / (j + 1);
            sum += term;
            if (std::fabs(term) <= 1e-17 * std::fabs(sum))
                break;
        }
        return sum;
    }
    // This is the plain formula, used where the rate is large enough not to cancel.
    return (AnnuityEndFactor(r, n) - n) / r;
}

double AnnuityRoundedOnce(double exact)
{
    // Rounding to nine decimals first keeps a value a hair below a half cent from deciding the
    // cent by binary noise.
    return AnnuityShownCents(rtl::AsShown(exact, 9));
}

AnnuityTermSplit SplitSolvedTerm(double periods, int paymentsPerYear)
{
    // Example: m = 12, 14.5 periods give 435 days, which split into 1 year, 2 months and 15 days.
    // A value within 1e-6 of a whole day is snapped to it before truncation.
    double days = periods / paymentsPerYear * 360;
    const double whole = std::round(days);
    if (std::fabs(days - whole) < 1e-6)
        days = whole;
    const qint64 d = rtl::Trunc(days);
    return {d / 360, d % 360 / 30, d % 30};
}

double ShownSolvedTerm(double periods, int paymentsPerYear)
{
    const AnnuityTermSplit t = SplitSolvedTerm(periods, paymentsPerYear);
    const double days = double(t.years) * 360 + double(t.months) * 30 + double(t.days);
    // Example: 435 days with m = 12 give back 14.5 periods; any rest below a day is gone.
    return paymentsPerYear * days / 360;
}
