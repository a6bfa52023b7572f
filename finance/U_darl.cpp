/*
 * Computes and lays out two lending topics. For a flat-rate instalment credit,
 * CheckInstalmentEntries validates the typed entries (it blanks the fee to "0" and refuses rates
 * beyond the sheet). ComputeInstalmentCredit then derives payment or monthly rate, costs and
 * repayment, and finds the effective annual rate by bisection; the search relies on that earlier
 * refusal. For loan types, CheckLoanTypesEntries and ReadLoanTypesEntries fill a LoanTypesState,
 * and ComputeLoanType either books one of four repayment plans year by year or runs all four for a
 * comparison. The tables and the three charts then only read the arrays and sums left in that
 * state.
 */
#include "finance/U_darl.h"

#include "finance/allg_fkt.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "shared/ChartLines.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>

namespace {

double darlRead(const QString& text, double unreadable)
{
    // A text that cannot be read yields the caller's fallback. The checks pass -1 so an unreadable
    // field fails its test, while the computations pass 0 after the check has passed.
    double v = 0;
    return rtl::TryStrToFloat(text, v) ? v : unreadable;
}

void darlBlankToZero(QString& text)
{
    // A field left empty, or holding one space, is written back as "0", so optional entries such
    // as the fee pass their check and read as zero.
    if (text.isEmpty() || text == QStringLiteral(" "))
        text = QStringLiteral("0");
}

QString darlMoney(double v)
{
    return rtl::Format(QStringLiteral("%18.2m"), {v});
}

}  // namespace

// --- instalment credit ----------------------------------------------------------------

std::optional<RateInputError> CheckInstalmentEntries(InstalmentEntries& e)
{
    // The checks run field by field in this order. The first failure names the field to correct,
    // and later fields are not looked at.
    const QString retry = QStringLiteral("\nBitte korrigieren");
    if (darlRead(e.sum, -1) <= 0)
        return RateInputError{QStringLiteral("Die Kreditsumme ist falsch gewählt") + retry,
                              RateField::KredSumme};
    // A term is whole months: the payments and the amounts count the same
    // months, so the sheet's rows add up.
    const double months = darlRead(e.months, -1);
    if (months < 1 || months != std::floor(months))
        return RateInputError{QStringLiteral("Die Laufzeit ist falsch gewählt") + retry,
                              RateField::RatenZeit};
    // The fee is a percent of the credit sum and may be 0, but it may not be negative.
    darlBlankToZero(e.fee);
    if (darlRead(e.fee, -1) < 0)
        return RateInputError{QStringLiteral("Die Bearbeitungsgebühr ist falsch gewählt") + retry,
                              RateField::Gebuehr};
    // Exactly one of monthly rate or monthly payment is checked, depending on which one the
    // learner gave.
    if (!e.paymentGiven && darlRead(e.monthlyRate, -1) <= 0)
        return RateInputError{QStringLiteral("Der Monatszinssatz ist falsch gewählt") + retry,
                              RateField::MonZins};
    if (e.paymentGiven && darlRead(e.payment, -1) <= 0)
        return RateInputError{QStringLiteral("Der Monatsrate ist falsch gewählt") + retry,
                              RateField::MRate};
    // Payments that do not repay sum and fee would give a negative interest
    // rate.
    const double K = darlRead(e.sum, 0), n = darlRead(e.months, 0);
    if (n > kInstalmentMaxMonths)
        return RateInputError{QStringLiteral("Die Laufzeit darf höchstens %1 Monate betragen.")
                                      .arg(kInstalmentMaxMonths) +
                                  retry,
                              RateField::RatenZeit};
    // Worked example: sum K = 1000, fee 2 % and 12 months at a monthly rate of 0.5 % give F = 20
    // and R = (20 + 1000 + 60) / 12 = 90. Then R·n = 1080, which covers K + F = 1020.
    const double F = darlRead(e.fee, 0) * K / 100;
    const double R = e.paymentGiven ? darlRead(e.payment, 0)
                                    : (F + K + K * n * darlRead(e.monthlyRate, 0) / 100) / n;
    // The relative tolerance lets through payments that exactly match sum plus fee, even when
    // floating-point sums fall a hair short.
    if (R * n < (K + F) * (1 - 1e-12))
        return RateInputError{
            QStringLiteral("Die Monatsraten decken Kreditsumme und Bearbeitungsgebühr nicht") +
                retry,
            e.paymentGiven ? RateField::MRate : RateField::RatenZeit};
    // An effective rate beyond what the sheet shows is refused before the
    // search; a fee that alone goes beyond it is the fee's fault.
    const int m = int(n);
    // The present value falls as the rate rises. So a present value above K at the sheet's highest
    // rate means the effective rate lies above that rate.
    const auto beyondSheet = [&](double payment) {
        return InstalmentPresentValue(m, kInstalmentMaxEffectiveRate / 100, payment) > K;
    };
    if (beyondSheet(R)) {
        // (K + F) / n is the payment that repays sum and fee with no interest. If even that
        // payment is beyond the sheet, the fee alone pushes the rate too high.
        const bool feeAlone = beyondSheet((K + F) / n);
        return RateInputError{
            QStringLiteral("Der effektive Jahreszinssatz wäre größer als %1 % und kann nicht "
                           "angezeigt werden.")
                    .arg(rtl::Format(QStringLiteral("%.0n"), {kInstalmentMaxEffectiveRate})) +
                retry,
            feeAlone ? RateField::Gebuehr
                     : (e.paymentGiven ? RateField::MRate : RateField::MonZins)};
    }
    return std::nullopt;
}

void ComputeInstalmentCredit(InstalmentState& c, const InstalmentEntries& e)
{
    // These reads use fallback 0 and assume that CheckInstalmentEntries has already accepted the
    // same entries.
    c.K = darlRead(e.sum, 0);
    c.n = darlRead(e.months, 0);
    c.f = darlRead(e.fee, 0);
    c.im = e.paymentGiven ? 0 : darlRead(e.monthlyRate, 0);
    c.R = e.paymentGiven ? darlRead(e.payment, 0) : 0;
    // The payment count for the present-value search is the term rounded to whole months.
    c.m = qint32(rtl::Round(c.n));
    c.F = c.f * c.K / 100;
    // A non-zero R means the payment was given, and the monthly rate is derived from it. Example:
    // R = 90, n = 12, K = 1000, F = 20 give T = 60 and im = 6000 / 12000 = 0.5 %.
    if (c.R != 0) {
        // Payments that just cover sum and fee cost no interest (the check
        // refused less).
        const double T = std::max(0.0, c.n * c.R - (c.K + c.F));
        c.im = T * 100 / (c.n * c.K);
    } else {
        // Otherwise the interest runs flat on the full sum every month, and the payment spreads
        // sum, fee and interest evenly over the months.
        const double T = c.K * (c.n * c.im) / 100;
        c.R = (c.F + (c.K + T)) / c.n;
    }
    c.I = c.n * c.K * c.im / 100;
    // The costs and the repayment are the exact sums, rounded once where
    // the sheet shows them.
    c.C = c.F + c.I;
    c.RS = c.K + c.C;
    // The search must run last, because it needs the final R and m.
    SearchInstalmentEffectiveRate(c);
}

double InstalmentPresentValue(int count, double rate, double payment)
{
    double pv = 0;
    // Payment k is discounted by (1 + rate)^(k/12), so rate is an annual rate applied to month
    // fractions. At rate 0 the result is simply count × payment.
    for (int k = 1; k <= count; ++k)
        pv += payment / Power(1 + rate, k / 12.0);
    return pv;
}

void SearchInstalmentEffectiveRate(InstalmentState& c)
{
    // Halving between no interest and the highest rate the sheet shows,
    // for a fixed number of steps: the present value falls as the rate
    // rises, and a step count fixed here ends the search whatever the
    // payment is. Rates beyond the sheet were refused by the check.
    const auto above = [&c](double r) { return InstalmentPresentValue(c.m, r, c.R) > c.K; };
    double lo = 0, hi = kInstalmentMaxEffectiveRate / 100;
    // If the payments do not exceed the sum even at zero interest, the effective rate is 0.
    if (!above(lo)) {
        c.r = 0;
        return;
    }
    // This covers payments that are beyond the sheet's highest rate; the rate is then capped at
    // the maximum.
    if (above(hi)) {
        c.r = kInstalmentMaxEffectiveRate;
        return;
    }
    constexpr int kSteps = 200;  // more than a double's halvings from 10^10 to 0
    for (int step = 0; step < kSteps; ++step) {
        const double mid = lo + (hi - lo) / 2;
        // Once no double lies strictly between lo and hi, further halving changes nothing, so the
        // loop stops early.
        if (mid <= lo || mid >= hi)
            break;
        (above(mid) ? lo : hi) = mid;
    }
    // The bracket's midpoint is a fraction; multiplying by 100 turns it into the percent shown on
    // the sheet.
    c.r = (lo + (hi - lo) / 2) * 100;
}

SheetLayout InstalmentCreditLayout(const InstalmentState& c)
{
    SheetLayout l{-10, 10, -15, 15};
    l.caption(QStringLiteral("Effektivverzinsung eines Ratenkredits"), -10, 13);
    auto money = [](double v) { return rtl::Format(QStringLiteral("%12.2m"), {v}); };
    auto percent = [](double v) {
        return rtl::Format(QStringLiteral("%12.2n"), {v}) + QStringLiteral(" %");
    };
    // Labels start at x -10, and values are right-aligned at x -4.
    auto row = [&l](const QString& label, const QString& value, double y) {
        l.text(label, -10, y);
        l.right(value, -4, y, 10);
    };
    row(QStringLiteral("Kreditsumme:"), money(c.K), 10);
    row(rtl::Format(QStringLiteral("%4d"), {c.m}) + QStringLiteral(" Monatsraten zu je"),
        money(c.R), 9);
    row(QStringLiteral("Monatszinssatz:"), percent(c.im), 8);
    row(QStringLiteral("Bearbeitungsgebühr:"), money(c.F), 6);
    row(QStringLiteral("Zinssumme:"), money(c.I), 5);
    l.line(-10, 4, 6, 4);
    row(QStringLiteral("Gesamte Kreditkosten:"), money(c.C), 3);
    row(QStringLiteral("Rückzahlungssumme:"), money(c.RS), 1);
    row(QStringLiteral("effektiver Jahreszinssatz:"), percent(c.r), -1);
    // Each row adds two items, label and value, so the last two items are the effective-rate row,
    // and both are marked red.
    l.items[l.items.size() - 1].red = true;
    l.items[l.items.size() - 2].red = true;
    return l;
}

// --- loan types compared ------------------------------------------------------------------

std::optional<DarlInputError> CheckLoanTypesEntries(LoanTypesEntries& e)
{
    const QString retry = QStringLiteral("\nBitte korrigieren !");
    // A sum of 0 passes this check; the charts later refuse a loan with nothing lent.
    if (darlRead(e.sum, -1) < 0)
        return DarlInputError{
            QStringLiteral("Die Darlehenssumme ist falsch gewählt. Bitte korrigieren !"),
            DarlField::Summe};
    const double i = darlRead(e.rate, -1);
    // The rate must be above 0: at q = 1 the annuity's divisor q^N - 1 becomes zero.
    if (i <= 0 || i > 99.99)
        return DarlInputError{
            QStringLiteral("Der Zinssatz ist falsch gewählt. Bitte korrigieren !"),
            DarlField::Zins};
    darlBlankToZero(e.tax);
    const double s = darlRead(e.tax, -1);
    if (s < 0 || s > 100)
        return DarlInputError{QStringLiteral("Steuersatz nicht richtig gewählt.") + retry,
                              DarlField::Steuer};
    // Whole years 1 … 50: the annuity divides by q^N - 1, the schedule has fifty slots.
    const double N = double(rtl::Round(darlRead(e.term, -1)));
    if (N < 1)
        return DarlInputError{QStringLiteral("Laufzeit falsch gewählt.") + retry, DarlField::Zeit};
    if (N > LoanTypeSlots)
        return DarlInputError{QStringLiteral("Die Laufzeit darf höchstens 50 Jahre betragen.") +
                                  retry,
                              DarlField::Zeit};
    // The discount rate may be left blank and then counts as 0 %. It must lie between 0 and 100.
    darlBlankToZero(e.discount);
    const double k = darlRead(e.discount, -1);
    if (k > 100 || k < 0)
        return DarlInputError{
            QStringLiteral("Kalkulationszinssatz\nfalsch gewählt\nBitte korrigieren"),
            DarlField::Kalk};
    return std::nullopt;
}

void ReadLoanTypesEntries(LoanTypesState& l, const LoanTypesEntries& e)
{
    // The sum lent as it reads: the plans book it to the cent.
    l.S = rtl::AsShown(darlRead(e.sum, 0), 2);
    l.i = darlRead(e.rate, 0);
    l.s = darlRead(e.tax, 0);
    // The term is clamped to the schedule's slots even after the check, so a later array index
    // cannot leave the fifty slots.
    l.N = qint32(std::clamp<std::int64_t>(rtl::Round(darlRead(e.term, 0)), 0, LoanTypeSlots));
    l.k = darlRead(e.discount, 0);
}

LoanTypesTexts LoanTypesResultTexts(const LoanTypesEntries& e)
{
    LoanTypesTexts t;
    // Only the sum is reformatted as money. Rate, tax, term and discount rate are echoed exactly
    // as typed, with their unit appended.
    t.summe = rtl::Format(QStringLiteral("%.2m"), {darlRead(e.sum, 0)});
    t.zins = e.rate + QStringLiteral(" %");
    t.steuer = e.tax + QStringLiteral(" %");
    t.laufzeit = e.term + QStringLiteral(" Jahre");
    t.kalkZins = e.discount + QStringLiteral(" %");
    // printList alternates label and value, in the order the entries are asked.
    t.printList = {
        QStringLiteral("Darlehenssumme:"),       t.summe,   QStringLiteral("Zinssatz:"), t.zins,
        QStringLiteral("Steuersatz: "),          t.steuer,  QStringLiteral("Laufzeit:"), t.laufzeit,
        QStringLiteral("Kalkulationszinssatz:"), t.kalkZins};
    return t;
}

void InitLoanSchedule(LoanTypesState& l)
{
    // d is the discount factor of the present values, and q is the interest factor of the annuity
    // and the compound plan.
    l.d = 1 + l.k / 100;
    l.q = 1 + l.i / 100;
    // Sums and arrays are cleared because each plan writes only years 1 … N. CompareLoanTypes runs
    // all four plans on the same state, and a shorter plan must not inherit an earlier plan's
    // years.
    l.SumRepayment = l.SumInterest = l.SumPayment = l.SumTaxSaving = l.SumOutflow =
        l.SumPresentValue = 0;
    for (LoanTypeArray* a : {&l.Repayment, &l.Interest, &l.Payment, &l.Balance, &l.TaxSaving,
                             &l.Outflow, &l.PresentValue})
        a->fill(0);
}

namespace {

// The plans book every yearly amount to the cent; the last year takes what
// is left, so each plan closes on the sum lent.
double darlCents(double v)
{
    return rtl::AsShown(v, 2);
}

// Writes year j (1-based) and adds it to the sums. The tax saving, the
// outflow after it and the present value are no booked amounts: they stay
// exact and are rounded where they are shown, their sums too.
void darlBookYear(LoanTypesState& l, int j, double T, double Z, double P, double R)
{
    const size_t slot = size_t(j - 1);
    // Worked example: interest Z = 100 at a tax rate of 30 % saves St = 30. A payment of 600 then
    // leaves O = 570, and at a 5 % discount rate year 1 is worth 570 / 1.05 ≈ 542.86.
    const double St = Z * l.s / 100;
    const double O = P - St;
    const double PV = O / PowerN(j, l.d);
    l.Repayment[slot] = T;
    l.Interest[slot] = Z;
    l.Payment[slot] = P;
    l.Balance[slot] = R;
    l.TaxSaving[slot] = St;
    l.Outflow[slot] = O;
    l.PresentValue[slot] = PV;
    l.SumRepayment += T;
    l.SumInterest += Z;
    l.SumPayment += P;
    l.SumTaxSaving += St;
    l.SumOutflow += O;
    l.SumPresentValue += PV;
}

int darlYears(const LoanTypesState& l)
{
    // Every plan, table and chart loops over this clamped count, so the arrays are never indexed
    // past their slots.
    return std::clamp(int(l.N), 0, LoanTypeSlots);
}

}  // namespace

void ComputeEqualRepaymentLoan(LoanTypesState& l)
{
    InitLoanSchedule(l);
    double R = l.S;
    const int N = darlYears(l);
    // The yearly share is rounded to the cent. Example: S = 1000 over N = 3 years gives 333.33, so
    // years 1 and 2 repay 333.33 and year 3 repays the remaining 333.34.
    const double share = darlCents(l.S / N);
    for (int j = 1; j <= N; ++j) {
        const double T = j == N ? R : std::min(share, R);
        // Interest is charged on the debt at the start of the year, before that year's repayment.
        const double Z = darlCents(R * l.i / 100);
        R = darlCents(R - T);
        darlBookYear(l, j, T, Z, Z + T, R);
    }
}

void ComputeAnnuityLoanType(LoanTypesState& l)
{
    InitLoanSchedule(l);
    const int N = darlYears(l);
    const double qN = PowerN(N, l.q);
    // Example: S = 1000, i = 10 %, N = 2 give A = 1000 · 1.21 · 0.1 / 0.21 = 576.19. Year 1 pays
    // 100 interest and 476.19 repayment; year 2 pays 52.38 interest and repays the remaining
    // 523.81.
    const double A = l.S <= 0 ? 0 : darlCents(l.S * qN * (l.q - 1) / (qN - 1));
    double R = l.S;
    for (int j = 1; j <= N; ++j) {
        const double Z = darlCents(R * l.i / 100);
        // The last year repays whatever debt remains instead of A - Z, so rounding residues close
        // the plan at 0.
        const double T = j == N ? R : A - Z;
        R = darlCents(R - T);
        darlBookYear(l, j, T, Z, T + Z, R);
    }
}

void ComputeBulletLoan(LoanTypesState& l)
{
    InitLoanSchedule(l);
    const int N = darlYears(l);
    double R = l.S;
    for (int j = 1; j <= N; ++j) {
        // The debt stays at S until the last year, so every year pays the same interest on the
        // full sum.
        const double Z = darlCents(R * l.i / 100);
        double T = 0;
        if (j == N) {
            T = R;
            R = 0;
        }
        darlBookYear(l, j, T, Z, Z + T, R);
    }
}

void ComputeBulletLoanCompound(LoanTypesState& l)
{
    // Nothing is paid before the end: the debt grows to its exact compound
    // value S q^j, each year's interest is that of the exact debt, and
    // every figure is rounded once where it is shown.
    InitLoanSchedule(l);
    const int N = darlYears(l);
    for (int j = 1; j <= N; ++j) {
        // start is the debt at the beginning of year j, equal to S q^(j-1). The booked balance
        // start + Z equals S q^j.
        const double start = l.S * PowerN(j - 1, l.q);
        const double Z = start * l.i / 100;
        // Before the end no payment is made, yet interest is booked, so tax savings and a negative
        // outflow appear in those years.
        if (j < N)
            darlBookYear(l, j, 0, Z, 0, start + Z);
        else
            darlBookYear(l, j, start, Z, start + Z, 0);
    }
}

void ComputeLoanType(LoanTypesState& l)
{
    // Numbers 1 to 4 select one plan; any other number runs the comparison.
    switch (l.LoanTypeNo) {
    case 1:
        ComputeEqualRepaymentLoan(l);
        break;
    case 2:
        ComputeAnnuityLoanType(l);
        break;
    case 3:
        ComputeBulletLoan(l);
        break;
    case 4:
        ComputeBulletLoanCompound(l);
        break;
    default:
        CompareLoanTypes(l);
        break;
    }
}

void CompareLoanTypes(LoanTypesState& l)
{
    // The order of this array fixes the order of the comparison columns, which matches the
    // headings in LoanComparisonTable.
    void (*const types[4])(LoanTypesState&) = {ComputeEqualRepaymentLoan, ComputeAnnuityLoanType,
                                               ComputeBulletLoan, ComputeBulletLoanCompound};
    for (auto& row : l.ComparisonSums)
        std::fill(std::begin(row), std::end(row), 0.0);
    for (int t = 0; t < 4; ++t) {
        // Each plan overwrites the shared schedule. Afterwards the state holds the last plan's
        // years, the compound bullet loan.
        types[t](l);
        const double sums[5] = {l.SumInterest, l.SumPayment, l.SumTaxSaving, l.SumOutflow,
                                l.SumPresentValue};
        // Each row k holds one kind of sum, and each column t holds one plan.
        for (int k = 0; k < 5; ++k)
            l.ComparisonSums[k][t] = sums[k];
    }
}

FinanzTable LoanScheduleTable(const LoanTypesState& l)
{
    const int N = darlYears(l);
    FinanzTable t;
    t.colCount = 8;
    // The table holds two heading rows, N year rows and one sums row.
    t.rowCount = N + 3;
    t.fixedRows = 2;
    t.defaultColWidth = 120;
    t.colWidths = {{0, 40}};
    t.rows = {{QString(), QString(), QString(), QStringLiteral("  Schulden- "),
               QStringLiteral("  Rest-"), QStringLiteral("  Steuer-"),
               QStringLiteral("Liquiditäts-"), QString()},
              {QStringLiteral("Jahr"), QStringLiteral("  Tilgung"), QStringLiteral("  Zinsen"),
               QStringLiteral("  dienst"), QStringLiteral("  schuld"), QStringLiteral(" minderung"),
               QStringLiteral("  abfluß"), QStringLiteral("  Barwert")}};
    for (int j = 1; j <= N; ++j) {
        const size_t s = size_t(j - 1);
        t.rows.append({rtl::Format(QStringLiteral("%4d"), {j}), darlMoney(l.Repayment[s]),
                       darlMoney(l.Interest[s]), darlMoney(l.Payment[s]), darlMoney(l.Balance[s]),
                       darlMoney(l.TaxSaving[s]), darlMoney(l.Outflow[s]),
                       darlMoney(l.PresentValue[s])});
    }
    // The remaining-debt column of the sums row stays empty; no sum of balances is shown.
    t.rows.append({QStringLiteral("  Su:"), darlMoney(l.SumRepayment), darlMoney(l.SumInterest),
                   darlMoney(l.SumPayment), QString(), darlMoney(l.SumTaxSaving),
                   darlMoney(l.SumOutflow), darlMoney(l.SumPresentValue)});
    return t;
}

FinanzTable LoanComparisonTable(const LoanTypesState& l)
{
    FinanzTable t;
    t.colCount = 5;
    // Two heading rows plus the five sum rows make seven.
    t.rowCount = 7;
    t.fixedRows = 2;
    t.defaultColWidth = 150;
    t.colWidths = {{0, 180}};
    t.rows = {{QString(), QStringLiteral("  Abzahlungs-"), QStringLiteral("  Annuitäten-"),
               QStringLiteral("  Festdarlehen"), QStringLiteral("  Festdarlehen")},
              {QString(), QStringLiteral("  darlehen"), QStringLiteral("  darlehen"),
               QStringLiteral(" jährl. Zinsen"), QStringLiteral(" Zinseszinsen")}};
    const char* const labels[5] = {" Summe Zinsen", " Zahlung vor Steuern", " Steuerminderung",
                                   " Zahlung nach Steuern", " Barwerte nach Steuern"};
    for (int k = 0; k < 5; ++k) {
        QStringList row = {QString::fromUtf8(labels[k])};
        for (int type = 0; type < 4; ++type)
            row << darlMoney(l.ComparisonSums[k][type]);
        t.rows.append(row);
    }
    return t;
}

// --- charts ---------------------------------------------------------------------------------

double LoanChartUnit(double m)
{
    // A return value of 0 means there is no chart; this covers negative, zero, NaN and infinite
    // largest amounts.
    if (!(m > 0) || !std::isfinite(m))
        return 0;
    // Tiny amounts would round to a unit of 0: an empty y range.
    if (m < 0.5)
        return 1;
    // Up to 100, the unit is the largest amount rounded; 57.4, for example, gives a unit of 57.
    if (m <= 100)
        return double(rtl::Round(m));
    const int b = TensDown(m, 100);
    return double(rtl::Round(m)) * PowerN(b - 1, 10);
}

namespace {

// Both payment charts use this refusal message when every yearly payment is 0.
const QString kLoanNoAnnuityChart = QStringLiteral("Annuität = 0\nKeine Grafik möglich");

double darlLargestPayment(const LoanTypesState& l)
{
    double m = 0;
    for (int j = 0; j < darlYears(l); ++j)
        m = std::max(m, l.Interest[size_t(j)] + l.Repayment[size_t(j)]);
    return m;
}

void darlAxes(TBlatt& sheet, double xMax, double yMin, double yMax, double yStep)
{
    ui::TCanvas& c = sheet.Canvas();
    // Colours are reset to black before drawing, because the charts leave coloured pens and fonts
    // behind.
    c.Font.Color = Qt::black;
    c.Pen.Color = Qt::black;
    // x runs from 0 to xMax, and the ticks are one year apart.
    sheet.SetScale(0, xMax, yMin, yMax);
    sheet.ClearArea();
    sheet.DrawAxes();
    sheet.DrawTicks(1, yStep);
}

}  // namespace

void DrawLoanInterestRepaymentChart(TBlatt& sheet, const LoanTypesState& l, const QString& caption,
                                    const QString& currency, const LoanChartRefusal& refuse)
{
    const double M = LoanChartUnit(darlLargestPayment(l));
    if (M == 0) {
        if (refuse)
            refuse(kLoanNoAnnuityChart);
        return;
    }
    const int N = darlYears(l);
    // The y range is twelve units of M, with a tick at every unit; the labels are placed within
    // that range.
    darlAxes(sheet, N + 1, 0, 12 * M, M);
    ui::TCanvas& c = sheet.Canvas();
    sheet.Title(caption + QStringLiteral(": Zins und Tilgung"));
    sheet.TextAt(currency, 0.1, 12 * M);
    sheet.TextAt(QStringLiteral("Jahre"), N + 1, -M / 4);
    c.Font.Color = Qt::blue;
    sheet.TextAt(QStringLiteral("Tilgung "), N / 2.0, M);
    c.Font.Color = Qt::red;
    sheet.TextAt(QStringLiteral("Zinsen "), N / 2.0, 10 * M);
    c.Font.Color = Qt::black;
    for (int j = 1; j <= N; ++j) {
        double T = l.Repayment[size_t(j - 1)];
        double Z = l.Interest[size_t(j - 1)];
        // For the compound bullet chart only the final year gets a bar, showing S as repayment and
        // all interest summed.
        if (l.CompoundBulletChart) {
            if (j < N)
                continue;
            T = l.S;
            Z = l.SumInterest;
        }
        // Bars are 0.5 wide and centred on year j. Repayment fills the bar from 0 to T, and
        // interest is stacked on top, from T to T + Z.
        sheet.Bar(Qt::blue, ui::bsDiagCross, j - 0.25, 0, T, 0.5);
        sheet.Bar(Qt::red, ui::bsBDiagonal, j - 0.25, T, T + Z, 0.5);
    }
    // The brush is cleared so that later drawing on the sheet is not filled with the bars'
    // pattern.
    c.Brush.Style = ui::bsClear;
}

void DrawLoanBalanceChart(TBlatt& sheet, const LoanTypesState& l, const QString& caption,
                          const QString& currency, const LoanChartRefusal& refuse)
{
    const int N = darlYears(l);
    double m = 0;
    // The balance booked per year is the debt left after that year. A one-year equal-repayment
    // loan therefore has only balances of 0, and the chart refuses.
    for (int j = 0; j < N; ++j)
        m = std::max(m, l.Balance[size_t(j)]);
    const double top = m > 0 ? TBlatt::NiceStep(m / 2) : 0;
    if (top <= 0) {
        if (refuse)
            refuse(QStringLiteral("Darlehenssumme = 0\nKeine Grafik möglich"));
        return;
    }
    darlAxes(sheet, N + 1, 0, top, top / 10);
    sheet.Title(caption + QStringLiteral(": Entwicklung der Restschuld"));
    sheet.YAxisTitle(currency);
    sheet.XAxisTitle(QStringLiteral("Jahre"));
    // Each bar shows the debt remaining at the end of year j.
    for (int j = 1; j <= N; ++j)
        sheet.Bar(Qt::blue, ui::bsDiagCross, j - 0.25, 0, l.Balance[size_t(j - 1)], 0.5);
    sheet.Canvas().Brush.Style = ui::bsClear;
}

void DrawLoanLiquidityChart(TBlatt& sheet, const LoanTypesState& l, const QString& caption,
                            const QString& currency, const LoanChartRefusal& refuse)
{
    const int N = darlYears(l);
    const double M = LoanChartUnit(darlLargestPayment(l));
    if (M == 0) {
        if (refuse)
            refuse(kLoanNoAnnuityChart);
        return;
    }
    // Years 1 … N + 1; the year after the term pays nothing.
    std::array<double, LoanTypeSlots + 2> before{}, after{};
    for (int j = 1; j <= N; ++j) {
        const size_t s = size_t(j - 1);
        const double Z = l.Interest[s];
        double B = Z + l.Repayment[s];
        if (l.CompoundBulletChart && j < N)
            B = 0;
        before[size_t(j)] = B;
        // After taxes, the interest's tax saving is taken off. For a compound bullet loan before
        // its end, B is 0 and this value becomes negative.
        after[size_t(j)] = B - Z * l.s / 100;
    }
    // Twelve units hold the loads as a rule; taxes saved before any payment
    // (a compound bullet loan) are a load below 0, and then the range is
    // taken over every step drawn, with ticks below 0.
    chartlines::RangeOverLines range;
    bool inUnits = true;
    for (int j = 1; j <= N; ++j)
        for (const double v : {before[size_t(j)], after[size_t(j)]}) {
            range.Take(v);
            inUnits = inUnits && v >= 0 && v <= 12 * M;
        }
    const chartlines::ChartRange r = range.Range(12);
    // The default twelve-unit scale is kept when every load fits in it; it is also used when the
    // computed range is not usable.
    if (inUnits || !r.ok())
        darlAxes(sheet, N + 1, 0, 12 * M, M);
    else
        darlAxes(sheet, N + 1, r.lo, r.hi, r.step);
    ui::TCanvas& c = sheet.Canvas();
    sheet.Title(caption + QStringLiteral(": Liquiditätsbelastung vor und nach Steuern"));
    sheet.YAxisTitle(currency);
    sheet.XAxisTitle(QStringLiteral("Jahre"));
    // The year after the term pays nothing: the steps end there, before
    // the axis's arrow.
    auto steps = [&](const auto& v, const QColor& colour) {
        c.Pen.Color = colour;
        for (int j = 1; j <= N; ++j) {
            // Year j's step runs flat from j - 0.5 to j + 0.5, then drops or rises at j + 0.5 to
            // the next year's value.
            sheet.Line(j - 0.5, v[size_t(j)], j + 0.5, v[size_t(j)]);
            sheet.Line(j + 0.5, v[size_t(j)], j + 0.5, v[size_t(j + 1)]);
        }
    };
    steps(before, Qt::blue);
    steps(after, Qt::red);
    // Each name over the start of its own step, clear of the line and of
    // the ticks on the axis: the load before taxes above its line, the one
    // after taxes (never higher) under its line, above the axis while that
    // line is above it.
    const int j = N / 4;
    if (j >= 1) {
        constexpr int gap = 5;
        const QString upper = QStringLiteral("Liquiditätsbelastung vor Steuern");
        const QString lower = QStringLiteral("Liquiditätsbelastung nach Steuern");
        const int h = c.TextHeight(lower);
        // Pixel y grows downward, so max keeps the upper label from going above the plot's top.
        const int top = sheet.YToPixel(sheet.y_max) + 1;
        const int axis = sheet.YToPixel(sheet.AxisY);
        c.Font.Color = Qt::blue;
        sheet.LabelOut(sheet.XToPixel(j + 0.5) + gap,
                       std::max(top, sheet.YToPixel(before[size_t(j + 1)]) - h - gap), upper);
        const int under = sheet.YToPixel(after[size_t(j)]) + gap;
        // Under the axis the row of year numbers comes first.
        const int belowYears = axis + h + 2 * gap;
        const int lowerTop =
            after[size_t(j)] >= 0
                ? std::clamp(under, top, std::max(top, axis - h - gap))
                : std::min(std::max(under, belowYears), sheet.YToPixel(sheet.y_min) - h);
        c.Font.Color = Qt::red;
        sheet.LabelOut(sheet.XToPixel(j - 0.5) + gap, lowerTop, lower);
    }
    // Font and pen are reset to black for anything drawn on the sheet afterwards.
    c.Font.Color = Qt::black;
    c.Pen.Color = Qt::black;
}
