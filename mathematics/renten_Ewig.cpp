// The perpetual annuity: payments without end; present value, payment or
// rate solved from the other two, for both timings.
#include "mathematics/MatheFkt.h"
#include "mathematics/renten.h"
#include "rtl/Format.h"

#include <cmath>

namespace {

QString ewigCount(int v)
{
    // These are the summary's fields: counts, money and rates, each ten characters wide.
    return rtl::Format(QStringLiteral("%10d"), {v});
}
QString ewigMoney(double v)
{
    return rtl::Format(QStringLiteral("%10.2m"), {v});
}
QString ewigRate(double v)
{
    return rtl::Format(QStringLiteral("%10.3n"), {v});
}

const QString kEwigAdvance = QStringLiteral(" (bei vorschüssiger Rentenzahlung)");
const QString kEwigArrears = QStringLiteral(" (bei nachschüssiger Rentenzahlung)");

// The payments of one interest period as one payment at its end (m > k):
// simple interest at j / w per payment period inside it.
double ewigEquivalent(double j, int m, int k, bool advance)
{
    // w is the number of payments in one interest period, and c is the rate of one payment period.
    // Example: m = 12, k = 1, j = 0.06 gives w = 12 and c = 0.005. In advance that is 12 * (1 +
    // 0.005 * 13 / 2) = 12.39; in arrears it is 12 * (1 + 0.005 * 11 / 2) = 12.33.
    const double w = double(m) / k;
    const double c = j * k / m;
    return w * (1 + c * (advance ? w + 1 : w - 1) / 2);
}

}  // namespace

QString PerpetualMoreInputMessage()
{
    return QStringLiteral("     Es wird mindestens noch eine weitere Eingabegröße ( > 0 ) benötigt.       \n"
                          "                            Bitte korrigieren !                                ");
}

QString PerpetualTitle()
{
    return QStringLiteral("Rentenrechnung Ewige Rente");
}

QStringList ReadPerpetualAnnuityInput(AnnuityState& s, const PerpetualEntries& e)
{
    s.AnnuityPayment = e.payment;
    s.PaymentsPerYear = e.paymentsPerYear;
    s.InterestPeriodsPerYear = e.interestPeriodsPerYear;
    s.AnnuityRate = e.rate;
    s.AnnuityPresentValue = e.presentValue;
    // Each case needs the other two quantities positive. Several flags can hold at once, and then
    // SolvePerpetualAnnuity fills every one of them.
    s.PerpetualValueCase = e.payment > 0 && e.rate > 0;
    s.PerpetualPaymentCase = e.presentValue > 0 && e.rate > 0;
    s.PerpetualRateCase = e.presentValue > 0 && e.payment > 0;
    s.PerpetualInputOk = s.PerpetualValueCase || s.PerpetualPaymentCase || s.PerpetualRateCase;
    // An empty list means the input was accepted.
    return s.PerpetualInputOk ? QStringList() : QStringList{PerpetualMoreInputMessage()};
}

bool SolvePerpetualAnnuity(AnnuityState& s)
{
    const double R = s.AnnuityPayment;
    const double B = s.AnnuityPresentValue;
    const double j = s.AnnuityRate / 100;
    const int m = s.PaymentsPerYear;
    const int k = s.InterestPeriodsPerYear;
    if (m <= k) {
        // F is the compound factor over one payment period. Example: j = 0.005, k = 12, m = 1
        // gives 1.005^12, about 1.0617. The value in arrears is R / (F - 1); in advance, the first
        // payment R is due at once on top, which gives R * F / (F - 1).
        const double F = MatheFkt::Power(1 + j, double(k) / m);
        if (s.PerpetualValueCase) {
            s.PerpetualValueAdvance = R * F / (F - 1);
            s.PerpetualValueArrears = R / (F - 1);
        }
        if (s.PerpetualPaymentCase) {
            s.PaymentAdvance = B * (F - 1) / F;
            s.PaymentArrears = B * (F - 1);
        }
        if (s.PerpetualRateCase) {
            // In advance the first payment is due at once: it must stay below B.
            if (!(B > R))
                return false;
            // These invert the two value formulas. In advance F = B / (B - R), and in arrears F =
            // (B + R) / B. Raising F to m / k turns it back into the factor of one interest
            // period.
            s.RateAdvance = 100 * (MatheFkt::Power(B / (B - R), double(m) / k) - 1);
            s.RateArrears = 100 * (MatheFkt::Power((B + R) / B, double(m) / k) - 1);
        }
        return true;
    }
    // With several payments in one interest period, the payments are replaced by one equivalent
    // payment per interest period, and the values follow the simple perpetuity R * equivalent / j.
    const double advance = ewigEquivalent(j, m, k, true);
    const double arrears = ewigEquivalent(j, m, k, false);
    if (s.PerpetualValueCase) {
        s.PerpetualValueAdvance = R * advance / j;
        s.PerpetualValueArrears = R * arrears / j;
    }
    if (s.PerpetualPaymentCase) {
        s.PaymentAdvance = B * j / advance;
        s.PaymentArrears = B * j / arrears;
    }
    if (s.PerpetualRateCase) {
        // Solving B * j = R * (w + j * (w +- 1) / 2) for j and multiplying by 2k gives j = 2 R m /
        // (2 B k - R (m +- k)). These are the two denominators. They must be positive, or no
        // positive rate exists.
        const double belowAdvance = 2 * B * k - (m + k) * R;
        const double belowArrears = 2 * B * k - (m - k) * R;
        if (!(belowAdvance > 0) || !(belowArrears > 0))
            return false;
        s.RateAdvance = 200 * R * m / belowAdvance;
        s.RateArrears = 200 * R * m / belowArrears;
    }
    return true;
}

QList<AnnuitySummaryLine> PerpetualSummary(const AnnuityState& s)
{
    using L = AnnuitySummaryLine;
    const int m = s.PaymentsPerYear;
    const int k = s.InterestPeriodsPerYear;
    const L perYear{0, QStringLiteral("Rententermine pro Jahr: "), ewigCount(m), L::Given};
    const L periods{0, QStringLiteral("Zinsperioden pro Jahr: "), ewigCount(k), L::Given};
    const L payment{0, AnnuityPaymentLabel(m), ewigMoney(s.AnnuityPayment), L::Given};
    const L rate{0, AnnuityRateLabel(k), ewigRate(s.AnnuityRate), L::Given};
    QList<L> lines;
    // When several flags hold, only the first of value, payment and rate is shown.
    if (s.PerpetualValueCase) {
        lines = {perYear, payment, periods, rate, {0, QStringLiteral("Laufzeit :          EWIG"), QString(), L::Label},
                 {0, QStringLiteral("Rentenbarwert: "), ewigMoney(s.PerpetualValueAdvance) + kEwigAdvance, L::Result},
                 {0, QStringLiteral("Rentenbarwert: "), ewigMoney(s.PerpetualValueArrears) + kEwigArrears, L::Result}};
    } else if (s.PerpetualPaymentCase) {
        lines = {{0, QStringLiteral("Laufzeit :          EWIG"), QString(), L::Label}, periods, rate, perYear,
                 {0, QStringLiteral("Rentenenbarwert: "), ewigMoney(s.AnnuityPresentValue), L::Given},
                 {0, AnnuityPaymentLabel(m), ewigMoney(s.PaymentAdvance) + kEwigAdvance, L::Result},
                 {0, AnnuityPaymentLabel(m), ewigMoney(s.PaymentArrears) + kEwigArrears, L::Result}};
    } else if (s.PerpetualRateCase) {
        lines = {{0, QStringLiteral("Laufzeit:          EWIG"), QString(), L::Label}, perYear, payment, periods,
                 {0, QStringLiteral("Rentenbarwert: "), ewigMoney(s.AnnuityPresentValue), L::Given},
                 {0, AnnuityRateLabel(k), ewigRate(s.RateAdvance) + kEwigAdvance, L::Result},
                 {0, AnnuityRateLabel(k), ewigRate(s.RateArrears) + kEwigArrears, L::Result}};
    }
    // Lines count down from y = 4, so seven lines run from 4 to -2. With no flag set, the list is
    // empty.
    for (int i = 0; i < lines.size(); ++i)
        lines[i].y = 4 - i;
    return lines;
}
