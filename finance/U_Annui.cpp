#include "finance/U_Annui.h"

#include "finance/allg_fkt.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "shell/LoanData.h"

#include <cmath>

const QString kAnnuityPlanTooLarge =
    QStringLiteral("Die Ergebnisse sind zu groß und \npassen nicht in die Tabelle !\n"
                   "Beginnen Sie nochmal mit kleineren Eingabewerten !");

namespace {

double annuiRead(const QString& text, double unreadable)
{
    double v = 0;
    return rtl::TryStrToFloat(text, v) ? v : unreadable;
}

void annuiBlankTo(QString& text, const QString& value, bool emptyToo = true)
{
    if ((emptyToo && text.isEmpty()) || text == QStringLiteral(" "))
        text = value;
}

QString annuiMoney(double v)
{
    return rtl::Format(QStringLiteral("%18.2m"), {v});
}

QString annuiPercent(double v)
{
    return rtl::Format(QStringLiteral("%.2f"), {v}) + QStringLiteral(" %");
}

bool annuiTermWhole(const AnnuityState& a)
{
    return a.f == 0;
}

// The plan's rows: a whole term ends with its last annuity, a broken one
// with the smaller final payment in the year after.
int annuiPlanYears(const AnnuityState& a)
{
    return annuiTermWhole(a) ? a.n : a.n + 1;
}

// Years over which the Disagio is spread: the term, or its started years.
double annuiDisagioYears(const AnnuityState& a)
{
    return annuiTermWhole(a) ? a.nReal : double(a.n + 1);
}

// One plan year k, worked as a lender does: the interest is rounded to
// the cent, the repayment is the payment less that interest and the debt
// falls by it; the last year repays what is left, so that every row adds
// up as shown and the repayments sum to the loan. R and P run from year to
// year: the remaining debt and the payment (the annuity until the final
// payment).
struct AnnuiYear {
    double Z = 0, T = 0, St = 0, W = 0, L = 0, P = 0, R = 0;
};

double annuiCents(double v)
{
    return rtl::AsShown(v, 2);
}

// The debt and payment the first plan year starts from, to the cent.
void annuiStart(const AnnuityState& a, double& R, double& P)
{
    R = annuiCents(a.S);
    P = annuiCents(a.A);
}

// The Disagio share of year k over the m years it is spread: to the cent,
// the last year takes what is left, so that the shares add up to it.
double annuiDisagioShare(const AnnuityState& a, int k, double m, int lastYear)
{
    const double share = annuiCents(a.D / m);
    return k < lastYear ? share : annuiCents(annuiCents(a.D) - (lastYear - 1) * share);
}

AnnuiYear annuiYearStep(const AnnuityState& a, int k, double m, bool whole, double& R, double& P)
{
    const int lastYear = whole ? a.n : a.n + 1;
    AnnuiYear y;
    y.Z = annuiCents(R * a.i / 100);
    y.T = annuiCents(P - y.Z);
    y.St = y.Z * a.s / 100;
    y.W = y.Z;
    if (a.HasDisagio && !a.DisagioOverTerm && k == 1) {
        y.W = y.Z + a.D;
        y.St = y.W * a.s / 100;
    }
    if (a.HasDisagio && a.DisagioOverTerm && k <= a.n) {
        y.W = y.Z + annuiDisagioShare(a, k, m, lastYear);
        y.St = y.W * a.s / 100;
    }
    if (y.T > R || k >= lastYear) {
        y.T = R;
        R = 0;
        P = annuiCents(y.Z + y.T);
        if (a.HasDisagio) {
            y.W = y.Z + annuiDisagioShare(a, k, m, lastYear);
            if (a.DisagioOverTerm && !whole)
                y.St = y.W * a.s / 100;
        }
    } else {
        R = annuiCents(R - y.T);
    }
    if (k > a.n && whole)
        y.W = 0;
    // The tax saving and the burden after it are no booked amounts: they
    // stay exact (their sums too) and are rounded where they are shown.
    y.L = P - y.St;
    y.P = P;
    y.R = R;
    return y;
}

}  // namespace

std::optional<AnnuiInputError> CheckAnnuityEntries(AnnuityEntries& e)
{
    const QString retry = QStringLiteral("\nBitte korrigieren !");
    const double S = annuiRead(e.sum, -1);
    // A sum of 0 leaves nothing to pay out and nothing to divide by.
    if (S <= 0)
        return AnnuiInputError{
            QStringLiteral("Die Kreditsumme ist falsch gewählt. Bitte korrigieren !"),
            AnnuiField::Summe};
    if (e.payout.isEmpty())
        e.payout = QStringLiteral("100");
    const double K = annuiRead(e.payout, 70);
    if (K < 90)
        return AnnuiInputError{
            QStringLiteral(
                "Ein Disagio von mehr als 10 % \n(Auszahlungskurs < 90 %) ist steuerrechtlich "
                "\nin den meisten Fällen nicht zulässig.") +
                retry,
            AnnuiField::Kurs};
    if (K > 100)
        return AnnuiInputError{
            QStringLiteral("Der Auszahlungskurs darf höchstens 100 % betragen.") + retry,
            AnnuiField::Kurs};
    const double i = annuiRead(e.rate, -1);
    if (i <= 0 || i > 99.99)
        return AnnuiInputError{
            QStringLiteral("Der Zinssatz ist falsch gewählt. Bitte korrigieren !"),
            AnnuiField::Zinssatz};
    annuiBlankTo(e.tax, QStringLiteral("0"));
    const double s = annuiRead(e.tax, -1);
    if (s < 0 || s > 100)
        return AnnuiInputError{QStringLiteral("Steuersatz nicht richtig gewählt.") + retry,
                               AnnuiField::StSatz};
    double nReal = 0;
    if (!e.termGiven) {
        annuiBlankTo(e.initial, QStringLiteral("0"), false);
        const double t = annuiRead(e.initial, -1);
        if (t <= 0 || t > 100)
            return AnnuiInputError{QStringLiteral("Anfangstilgung nicht richtig gewählt.") + retry,
                                   AnnuiField::Anfang};
        nReal = std::log(i / t + 1) / std::log(1 + i / 100);
    }
    annuiBlankTo(e.term, QStringLiteral("0"), false);
    // The term counts in whole years; 0.4 years is no term at all.
    const double n = double(rtl::Round(annuiRead(e.term, -1)));
    if (n < 0 || (n == 0 && e.termGiven))
        return AnnuiInputError{QStringLiteral("Laufzeit falsch gewählt.") + retry,
                               AnnuiField::Zeit};
    if (e.termGiven)
        nReal = n;
    // The plan writes year n + 1 into the last of the fifty slots at most.
    if (rtl::Trunc(nReal) > LoanSlots - 1)
        return AnnuiInputError{QStringLiteral("Die Laufzeit darf höchstens 49 Jahre betragen.") +
                                   retry,
                               e.termGiven ? AnnuiField::Zeit : AnnuiField::Anfang};
    return std::nullopt;
}

void ComputeAnnuityTerms(AnnuityState& a, const AnnuityEntries& e)
{
    a.S = annuiRead(e.sum, 0);
    a.i = annuiRead(e.rate, 0);
    a.K = annuiRead(e.payout, 100);
    a.s = annuiRead(e.tax, 0);
    a.t = annuiRead(e.initial, 0);
    a.TermGiven = e.termGiven;
    const double n = double(rtl::Round(annuiRead(e.term, 0)));
    const double q = 1 + a.i / 100;
    if (!a.TermGiven) {
        a.nReal = std::log(a.i / a.t + 1) / std::log(q);
        const double qn = Power(q, a.nReal);
        a.A = a.S * qn * (q - 1) / (qn - 1);
    } else {
        a.nReal = n;
        const double qn = PowerN(int(n), q);
        a.A = a.S * qn * (q - 1) / (qn - 1);
        a.t = a.A * 100 / a.S - a.i;
    }
    LoanAnnuity = a.A;
    a.f = a.nReal - std::trunc(a.nReal);
    a.n = qint32(rtl::Trunc(a.nReal));
    LoanYears = a.n;
    a.D = (100 - a.K) / 100 * a.S;
    a.HasDisagio = a.K < 100;
    a.EffRate = a.i;
}

QString AnnuityTermText(const AnnuityState& a)
{
    return rtl::Format(QStringLiteral("%.2f"), {a.nReal}) + QStringLiteral(" Jahre");
}

AnnuityPlan BuildAnnuityRepaymentPlan(AnnuityState& a)
{
    AnnuityPlan plan;
    FinanzTable& t = plan.table;
    const QString blank = QStringLiteral(" ");
    QStringList heads = {QStringLiteral(" Jahr"), QStringLiteral(" Annuität"),
                         QStringLiteral(" Tilgung"), QStringLiteral(" Zinsen")};
    QStringList second(4, blank);
    if (a.HasDisagio) {
        heads << QStringLiteral(" Disagio");
        second << blank;
    }
    heads << QStringLiteral(" Restschuld") << QStringLiteral(" Steuer-")
          << QStringLiteral(" Liquiditäts-");
    second << blank << QStringLiteral(" ersparnis") << QStringLiteral(" belastung");
    t.colCount = heads.size();
    t.fixedRows = 2;
    t.defaultColWidth = 100;
    t.colWidths = {{0, 40}};
    const int years = annuiPlanYears(a);
    t.rowCount = years + 3;
    t.rows = {heads, second};

    const double firstInterest = a.S * a.i / 100;
    constexpr double limit = 99999999.9;
    plan.tooLarge =
        a.A > limit || a.A - firstInterest > limit || firstInterest > limit || a.S > 9999999.9;

    const double m = annuiDisagioYears(a);
    const bool whole = annuiTermWhole(a);
    double R = 0, P = 0;
    annuiStart(a, R, P);
    // The booked amounts sum as shown, the tax figures exact.
    double sumT = 0, sumZ = 0, sumSt = 0, sumL = 0, sumDis = 0;
    // No final payment after a whole term (the rate search reads its slot).
    const size_t afterTerm = size_t(a.n);
    LoanRepayment[afterTerm] = LoanInterest[afterTerm] = LoanBalance[afterTerm] =
        LoanOutflowAfterTax[afterTerm] = 0;
    for (int k = 1; k <= years; ++k) {
        const AnnuiYear y = annuiYearStep(a, k, m, whole, R, P);
        sumT += y.T;
        sumZ += y.Z;
        sumSt += y.St;
        sumL += y.L;
        if (a.DisagioOverTerm)
            sumDis += annuiCents(y.W - y.Z);
        QStringList row = {rtl::Format(QStringLiteral("%4d"), {k}), annuiMoney(y.P),
                           annuiMoney(y.T), annuiMoney(y.Z)};
        if (a.HasDisagio) {
            if (a.DisagioOverTerm)
                row << annuiMoney(y.W - y.Z);
            else
                row << (k == 1 ? annuiMoney(a.D) : QString());
        }
        row << annuiMoney(y.R) << annuiMoney(y.St) << annuiMoney(y.L);
        t.rows.append(row);
        const size_t slot = size_t(k - 1);
        LoanRepayment[slot] = y.T;
        LoanInterest[slot] = y.Z;
        LoanBalance[slot] = y.R;
        LoanOutflowAfterTax[slot] = y.L;
    }
    QStringList sums = {QString(), QStringLiteral("     Summen:"), annuiMoney(sumT),
                        annuiMoney(sumZ)};
    if (a.HasDisagio)
        sums << annuiMoney(a.DisagioOverTerm ? sumDis : a.D) << QString();
    else
        sums << QString();
    sums << annuiMoney(sumSt) << annuiMoney(sumL);
    t.rows.append(sums);
    if (plan.tooLarge)
        t.rows.clear();
    return plan;
}

double AnnuityPresentValue(int count, double r, double payment, double finalPayment)
{
    double pv = 0;
    for (int d = 1; d <= count; ++d)
        pv += payment / PowerN(d, 1 + r);
    // The final payment falls in year count + 1, after a full year's interest.
    return pv + finalPayment / PowerN(count + 1, 1 + r);
}

void SearchAnnuityEffectiveRate(AnnuityState& a)
{
    if (!a.HasDisagio) {
        a.EffRate = a.i;
        return;
    }
    const double target = a.S - a.D;
    const double finalPayment = LoanRepayment[size_t(a.n)] + LoanInterest[size_t(a.n)];
    // The present value falls as the rate rises: the rate is found between
    // the nominal one and a bound doubled a fixed number of times, then
    // halved a fixed number of times; no figure decides how long it runs.
    const auto above = [&](double r) {
        return AnnuityPresentValue(a.n, r, a.A, finalPayment) > target;
    };
    double lo = 0, hi = std::max(a.i / 100, 0.01);
    for (int step = 0; step < 64 && above(hi); ++step) {
        lo = hi;
        hi *= 2;
    }
    for (int step = 0; step < 200; ++step) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        (above(mid) ? lo : hi) = mid;
    }
    a.EffRate = (lo + (hi - lo) / 2) * 100;
}

FinanzTable AnnuityPresentValueTable(const AnnuityState& a)
{
    FinanzTable t;
    t.colCount = 7;
    t.fixedRows = 2;
    t.defaultColWidth = 130;
    t.colWidths = {{0, 40}};
    const int years = annuiPlanYears(a);
    t.rowCount = years + 3;
    t.rows = {{QStringLiteral(" "), QStringLiteral("     Annuität"), QStringLiteral(" "),
               QStringLiteral("     Steuerer"), QStringLiteral("sparnis      "),
               QStringLiteral("  Liquiditäts"), QStringLiteral("belastung    ")},
              {QStringLiteral(" Jahr"), QStringLiteral("      Zahlung"),
               QStringLiteral("      Barwert"), QStringLiteral("    Ersparnis"),
               QStringLiteral("      Barwert"), QStringLiteral("      Zahlung"),
               QStringLiteral("      Barwert")}};
    const double qc = 1 + a.DiscountRate / 100;
    // The years of the plan, Disagio shares included: the tax saving and
    // burden discounted here are the ones the plan shows.
    const double m = annuiDisagioYears(a);
    const bool whole = annuiTermWhole(a);
    double R = 0, P = 0;
    annuiStart(a, R, P);
    double sums[6] = {};
    // The amounts as in the plan: regional money texts.
    for (int k = 1; k <= years; ++k) {
        const AnnuiYear y = annuiYearStep(a, k, m, whole, R, P);
        const double qk = PowerN(k, qc);
        const double values[6] = {y.P, y.P / qk, y.St, y.St / qk, y.L, y.L / qk};
        QStringList row = {StrFixed(4, 0, k)};
        for (int c = 0; c < 6; ++c) {
            // The payments are booked cents; the tax figures and the
            // present values are no booked amounts: their sums are exact,
            // rounded once.
            sums[c] += values[c];
            row << annuiMoney(values[c]);
        }
        t.rows.append(row);
    }
    QStringList last = {QStringLiteral("Summen")};
    for (int c = 0; c < 6; ++c)
        last << annuiMoney(sums[c]);
    t.rows.append(last);
    return t;
}

std::optional<AnnuiInputError> ReadAnnuityDiscountRate(AnnuityState& a, QString& text)
{
    annuiBlankTo(text, QStringLiteral("0"));
    double v = 0;
    if (!rtl::TryStrToFloat(text, v))
        return AnnuiInputError{
            QStringLiteral("Eingabefehler beim Kalkulationssatz\nBitte korrigieren"),
            AnnuiField::KalkZins};
    if (v < 0)
        return AnnuiInputError{
            QStringLiteral("Der Kalkulationszinssatz darf nicht negativ sein.\nBitte korrigieren"),
            AnnuiField::KalkZins};
    a.DiscountRate = v;
    a.DiscountRateEntered = a.DiscountRate != 0;
    return std::nullopt;
}

AnnuityResultTexts AnnuityResults(AnnuityState& a)
{
    AnnuityResultTexts r;
    r.summe = rtl::Format(QStringLiteral("%.2m"), {a.S});
    r.kurs = annuiPercent(a.K);
    r.tilgung = annuiPercent(a.t);
    r.zins = annuiPercent(a.i);
    r.steuer = annuiPercent(a.s);
    r.effZins = annuiPercent(a.EffRate);
    if (a.DisagioOverTerm)
        a.DisagioPerYear = a.D / annuiDisagioYears(a);
    // In cents like every amount beside it.
    r.disagio = rtl::Format(QStringLiteral("%.2m"), {a.D});
    r.disagioPerYear = rtl::Format(QStringLiteral("%.2m"), {a.DisagioPerYear});
    r.printList = {QStringLiteral("Darlehenssumme:"),   r.summe,
                   QStringLiteral("Auszahlungskurs:"),  r.kurs,
                   QStringLiteral("Anfangstilgung:"),   r.tilgung,
                   QStringLiteral("Zinssatz:"),         r.zins,
                   QStringLiteral("Steuersatz:"),       r.steuer,
                   QStringLiteral("Effektivzinssatz:"), r.effZins};
    if (a.HasDisagio && a.DisagioOverTerm)
        r.printList << QStringLiteral("Disagio pro Jahr: ") << r.disagioPerYear;
    if (a.HasDisagio)
        r.printList << QStringLiteral("Disagio:") << r.disagio;
    return r;
}

QString StrFixed(int width, int decimals, double x)
{
    return QString::number(x, 'f', decimals).rightJustified(width);
}
