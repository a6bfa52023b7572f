// The summary lines and period tables of the constant annuity (and the
// title rows the variable annuity's tables share).
#include "mathematics/renten.h"

#include "mathematics/MatheFkt.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

QString tabCount(qint64 v)
{
    // The summary fields are ten characters wide; tabCell is the 17-character cell of the period
    // grid.
    return rtl::Format(QStringLiteral("%10d"), {v});
}
QString tabMoney(double v)
{
    return rtl::Format(QStringLiteral("%10.2m"), {v});
}
QString tabRate(double v)
{
    return rtl::Format(QStringLiteral("%10.3n"), {v});
}
QString tabCell(double v)
{
    return rtl::Format(QStringLiteral("%17.2n"), {v});
}

const QString kTabAdvance = QStringLiteral(" (bei vorschüssiger Rentenzahlung)");
const QString kTabArrears = QStringLiteral(" (bei nachschüssiger Rentenzahlung)");

// The term as entered, in years, months and days.
QString tabGivenTerm(const AnnuityState& s)
{
    return rtl::Format(QStringLiteral("%10d"), {s.TermYears}) + QStringLiteral(" Jahre ") +
           rtl::Format(QStringLiteral("%2d"), {s.TermMonths}) + QStringLiteral(" Monate ") +
           rtl::Format(QStringLiteral("%2d"), {s.TermDays}) + QStringLiteral(" Tage");
}

QString tabSolvedTerm(double periods, int m)
{
    // A solved period count is split by SplitSolvedTerm for m payments a year.
    const AnnuityTermSplit t = SplitSolvedTerm(periods, m);
    return rtl::Format(QStringLiteral("%6.0n"), {t.years}) + QStringLiteral(" Jahre ") +
           rtl::Format(QStringLiteral("%2.0n"), {t.months}) + QStringLiteral(" Monate ") +
           rtl::Format(QStringLiteral("%2.0n"), {t.days}) + QStringLiteral(" Tage");
}

// Holds the quantities for one payment timing. Each one is the solved value where the case solves
// it, and the given value otherwise.
struct TabInputs {
    double value = 0;  // end or present value
    double payment = 0;
    double rate = 0;
    double periods = 0;       // as the summary names them
    double exactPeriods = 0;  // as solved
};

TabInputs tabInputs(const AnnuityState& s, bool presentBasis, bool advance)
{
    using C = AnnuityCase;
    TabInputs in;
    if (presentBasis)
        in.value = s.Case == C::CasePresentValue
                       ? (advance ? s.PresentValueAdvance : s.PresentValueArrears)
                       : s.AnnuityPresentValue;
    else
        in.value = s.Case == C::CaseEndValue ? (advance ? s.EndValueAdvance : s.EndValueArrears)
                                             : s.AnnuityEndValue;
    const bool paymentSolved =
        s.Case == C::CasePaymentFromEnd || s.Case == C::CasePaymentFromPresent;
    const bool rateSolved = s.Case == C::CaseRateFromEnd || s.Case == C::CaseRateFromPresent;
    in.payment = paymentSolved ? (advance ? s.PaymentAdvance : s.PaymentArrears) : s.AnnuityPayment;
    in.rate = rateSolved ? (advance ? s.RateAdvance : s.RateArrears) : s.AnnuityRate;
    const bool termSolved = s.Case == C::CaseTermFromEnd || s.Case == C::CaseTermFromPresent;
    in.exactPeriods = termSolved ? (advance ? s.TermAdvance : s.TermArrears) : 0;
    // A solved term is taken as the summary shows it (ShownSolvedTerm); otherwise the count comes
    // from the entered term.
    in.periods = termSolved ? ShownSolvedTerm(in.exactPeriods, s.PaymentsPerYear)
                            : ConstantAnnuityPeriods(s);
    // When the term is not solved, the exact count and the shown count are the same.
    in.exactPeriods = termSolved ? in.exactPeriods : in.periods;
    return in;
}

QStringList tabRow(int period, double start, double payment, const QString& interest, double end,
                   const QString& periodInterest)
{
    // Six cells. When m < 2, the last cell is an empty string and the table declares only five
    // columns.
    return {rtl::Format(QStringLiteral("%5d"), {period}),
            tabCell(start),
            tabCell(payment),
            interest,
            tabCell(end),
            periodInterest};
}

// Builds the header, picks the inputs for the timing, books the plan with BookAnnuityPlan, and
// turns each booked row into a table row and a chart point. It writes ChartTerm, ChartSeries and
// PeriodRowCount into the state.
AnnuityPeriodTable tabBuild(AnnuityState& s, bool presentBasis, bool advance, const QString& suffix)
{
    AnnuityPeriodTable t;
    const int m = s.PaymentsPerYear;
    const int k = s.InterestPeriodsPerYear;
    FillPeriodGridHeader(m, k, suffix, t.titles0, t.titles1);
    // The period-interest column exists only with more than one payment a year.
    t.colCount = m > 1 ? 6 : 5;
    const TabInputs in = tabInputs(s, presentBasis, advance);
    // The payments made: one row per whole period, and a term that ends
    // within a period adds a row for that part (a rest of less than the day
    // the summary names adds none): its share of the period's interest, and
    // the payment that reaches the value the summary names.
    const int whole = int(std::max<qint64>(rtl::Trunc(in.periods), 0));
    const double part = in.periods - whole;
    // Example: 10.5 periods give whole = 10, part = 0.5 and 11 rows; exactly 10 gives 10 rows. The
    // 1e-9 margin keeps floating noise from adding an empty row.
    const int rows = part > 1e-9 ? whole + 1 : whole;
    AnnuityPlanInput plan;
    plan.paymentsPerYear = m;
    plan.interestPeriodsPerYear = k;
    plan.rate = in.rate;
    plan.advance = advance;
    plan.withdrawn = presentBasis;
    // A present value is used up; an end value is reached.
    plan.start = presentBasis ? in.value : 0;
    plan.closing = presentBasis ? 0 : in.value;
    // Every row starts with the same payment; BookAnnuityPlan recomputes the payment of the last
    // row.
    plan.payments = QVector<double>(rows, in.payment);
    if (rows > whole)
        plan.lastPart = std::clamp(in.exactPeriods - whole, part, 1.0);
    const QVector<AnnuityPlanRow> booked = BookAnnuityPlan(plan);
    s.ChartTerm = whole;
    // Index 0 is never written, because the chart starts from its own start value. Rows fill
    // indexes 1 to rows, and rows is at most whole + 1, so every index is in range.
    s.ChartSeries = QVector<double>(whole + 2, 0.0);
    for (int a = 1; a <= booked.size(); ++a) {
        const AnnuityPlanRow& r = booked[a - 1];
        t.rows.append(tabRow(a, r.start, r.payment,
                             r.yearEnd ? tabCell(r.credited) : QStringLiteral(" "), r.end,
                             m >= 2 ? tabCell(r.periodInterest) : QString()));
        s.ChartSeries[a] = r.end;
    }
    s.PeriodRowCount = rows;
    return t;
}

}  // namespace

QString AnnuityPaymentLabel(int m, bool withoutBlank)
{
    // withoutBlank only matters for m = 1 and 2. Any m not listed gives an empty label.
    switch (m) {
    case 1:
        return withoutBlank ? QStringLiteral("Jahresrente:") : QStringLiteral("Jahresrente: ");
    case 2:
        return withoutBlank ? QStringLiteral("Halbjahresrente:")
                            : QStringLiteral("Halbjahresrente: ");
    case 4:
        return QStringLiteral("Rente pro Quartal: ");
    case 12:
        return QStringLiteral("Monatsrente: ");
    case 360:
        return QStringLiteral("Rente pro Tag: ");
    }
    return QString();
}

QString AnnuityRateLabel(int k)
{
    // Any k not listed gives an empty label.
    switch (k) {
    case 1:
        return QStringLiteral("Zinssatz pro Jahr (%): ");
    case 2:
        return QStringLiteral("Zinssatz pro Halbjahr(%): ");
    case 4:
        return QStringLiteral("Zinssatz pro Quartal (%): ");
    case 12:
        return QStringLiteral("Zinssatz pro Monat (%): ");
    case 360:
        return QStringLiteral("Zinssatz pro Tag (%): ");
    }
    return QString();
}

QString ConstantAnnuityOutputCaption()
{
    return QStringLiteral("ENDKAPITALENTWICKLUNG");
}

double ConstantAnnuityPeriods(const AnnuityState& s)
{
    using C = AnnuityCase;
    // A solved term is counted as the summary shows it, for the chosen timing.
    if (s.Case == C::CaseTermFromEnd || s.Case == C::CaseTermFromPresent)
        return ShownSolvedTerm(s.PaymentTiming == 1 ? s.TermAdvance : s.TermArrears,
                               s.PaymentsPerYear);
    // Whole days of a 30/360 year, so that whole periods stay whole.
    const double days = double(s.TermYears) * 360 + double(s.TermMonths) * 30 + s.TermDays;
    // Example: 2 years, 3 months and 15 days make 720 + 90 + 15 = 825 days. With m = 12 that is 12
    // * 825 / 360 = 27.5 periods.
    return s.PaymentsPerYear * days / 360;
}

QList<AnnuitySummaryLine> ConstantAnnuitySummary(const AnnuityState& s)
{
    using C = AnnuityCase;
    using L = AnnuitySummaryLine;
    const int m = s.PaymentsPerYear;
    const int k = s.InterestPeriodsPerYear;
    const L perYear{0, QStringLiteral("Rententermine pro Jahr: "), tabCount(m), L::Given};
    const L periods{0, QStringLiteral("Zinsperioden pro Jahr: "), tabCount(k), L::Given};
    const L rate{0, AnnuityRateLabel(k), tabRate(s.AnnuityRate), L::Given};
    const L payment{0, AnnuityPaymentLabel(m), tabMoney(s.AnnuityPayment), L::Given};
    // Cases that solve a payment, rate or term show the given end or present value, as EndBasis
    // picks.
    const bool endBasis = s.EndBasis();
    const L value =
        endBasis
            ? L{0, QStringLiteral("Rentenendwert: "), tabMoney(s.AnnuityEndValue), L::Given}
            : L{0, QStringLiteral("Rentenbarwert: "), tabMoney(s.AnnuityPresentValue), L::Given};

    QList<L> lines;
    // Each case lists the given lines first and ends with its two results, in advance and in
    // arrears. The None case leaves the list empty.
    switch (s.Case) {
    case C::CaseEndValue:
    case C::CasePresentValue: {
        const bool end = s.Case == C::CaseEndValue;
        const QString label =
            end ? QStringLiteral("Rentenendwert: ") : QStringLiteral("Rentenbarwert: ");
        lines = {perYear,
                 payment,
                 periods,
                 rate,
                 {0, QStringLiteral("Laufzeit : "), tabGivenTerm(s), L::Term},
                 {0, label, tabMoney(end ? s.EndValueAdvance : s.PresentValueAdvance) + kTabAdvance,
                  L::Result},
                 {0, label, tabMoney(end ? s.EndValueArrears : s.PresentValueArrears) + kTabArrears,
                  L::Result}};
        break;
    }
    case C::CasePaymentFromEnd:
    case C::CasePaymentFromPresent:
        lines = {{0, QStringLiteral("Laufzeit : "), tabGivenTerm(s), L::Term},
                 periods,
                 rate,
                 perYear,
                 value,
                 {0, AnnuityPaymentLabel(m), tabMoney(s.PaymentAdvance) + kTabAdvance, L::Result},
                 {0, AnnuityPaymentLabel(m), tabMoney(s.PaymentArrears) + kTabArrears, L::Result}};
        break;
    case C::CaseRateFromEnd:
    case C::CaseRateFromPresent:
        lines = {{0, QStringLiteral("Laufzeit: "), tabGivenTerm(s), L::Term},
                 perYear,
                 {0, AnnuityPaymentLabel(m, true), tabMoney(s.AnnuityPayment), L::Given},
                 periods,
                 value,
                 {0, AnnuityRateLabel(k), tabRate(s.RateAdvance) + kTabAdvance, L::Result},
                 {0, AnnuityRateLabel(k), tabRate(s.RateArrears) + kTabArrears, L::Result}};
        break;
    case C::CaseTermFromEnd:
    case C::CaseTermFromPresent:
        lines = {periods,
                 rate,
                 perYear,
                 {0, AnnuityPaymentLabel(m), tabMoney(s.AnnuityPayment), L::Given},
                 value,
                 {0, QStringLiteral("Laufzeit: "), tabSolvedTerm(s.TermAdvance, m) + kTabAdvance,
                  L::Term},
                 {0, QStringLiteral("Laufzeit: "), tabSolvedTerm(s.TermArrears, m) + kTabArrears,
                  L::Term}};
        break;
    case C::None:
        break;
    }
    // Lines count down from y = 4, as in the other summaries.
    for (int i = 0; i < lines.size(); ++i)
        lines[i].y = 4 - i;
    return lines;
}

AnnuitySummaryLine AnnuityTableTimingLine(int paymentTiming, double y)
{
    // The line is placed at the y value the caller supplies.
    return {y, QStringLiteral("Tabelle: "),
            paymentTiming == 1 ? QStringLiteral("bei vorschüssiger Rentenzahlung")
                               : QStringLiteral("bei nachschüssiger Rentenzahlung"),
            AnnuitySummaryLine::Term};
}

QStringList AnnuitySummaryPairs(const QList<AnnuitySummaryLine>& lines)
{
    QStringList pairs;
    // Every line becomes exactly two strings, so the result always has twice as many entries as
    // lines. A joined line puts label and value in one string followed by a blank; a Label line
    // gives its label and a blank.
    for (const AnnuitySummaryLine& line : lines)
        if (line.joined)
            pairs << line.label + line.value << QStringLiteral(" ");
        else
            pairs << line.label
                  << (line.kind == AnnuitySummaryLine::Label ? QStringLiteral(" ") : line.value);
    return pairs;
}

void FillPeriodGridHeader(int m, int k, const QString& S, QStringList& row0, QStringList& row1)
{
    // Two header rows of six titles each. Long headings are split across the rows, for example
    // "HALB-" over "JAHR".
    const QString P = QStringLiteral("(") + S + QStringLiteral(")");
    const QString zinsen = QStringLiteral("ZINSEN (") + S + QStringLiteral(")");
    // When there are more interest periods than payments, the yearly interest column is headed as
    // compound interest.
    const bool more = k > m;
    switch (m) {
    case 1:
        row0 = {QStringLiteral("JAHR"),
                QStringLiteral("ANFANGSKAPITAL"),
                QStringLiteral("JAHRESRENTE"),
                more ? QStringLiteral("JÄHRL. ZINSES-") : QStringLiteral("JAHRESZINSEN"),
                QStringLiteral("ENDKAPITAL"),
                QString()};
        row1 = {QString(), P, P, more ? zinsen : P, P, QString()};
        break;
    case 2:
        row0 = {QStringLiteral("HALB-"),
                QStringLiteral("ANFANGSKAPITAL"),
                QStringLiteral("HALBJAHRES-"),
                more ? QStringLiteral("JÄHRL. ZINSES-") : QStringLiteral("JAHRESZINSEN"),
                QStringLiteral("ENDKAPITAL"),
                QStringLiteral("HALBJÄHRL.ZIN-")};
        row1 = {QStringLiteral("JAHR"), P, QStringLiteral("RENTE (") + S + QStringLiteral(")"),
                more ? zinsen : P,      P, QStringLiteral("SESZINSEN (") + S + QStringLiteral(")")};
        break;
    case 4:
        if (more) {
            row0 = {QStringLiteral("QUAR-"),       QStringLiteral("ANFANGSKAPITAL"),
                    QStringLiteral("JAHRESRENTE"), QStringLiteral("JÄHRL. ZINSES-"),
                    QStringLiteral("ENDKAPITAL"),  QStringLiteral("ZINSESZINSEN")};
            row1 = {QStringLiteral("TAL"),
                    P,
                    P,
                    zinsen,
                    P,
                    QStringLiteral("IM QUARTAL(") + S + QStringLiteral(")")};
        } else {
            row0 = {QStringLiteral("QUAR-"),         QStringLiteral("ANFANGSKAPITAL"),
                    QStringLiteral("QUARTALSRENTE"), QStringLiteral("JAHRESZINSEN"),
                    QStringLiteral("ENDKAPITAL"),    QStringLiteral("QUARTALSZINSEN")};
            row1 = {QStringLiteral("TAL"), P, P, P, P, P};
        }
        break;
    case 12:
        if (more) {
            row0 = {QStringLiteral("MONAT"),       QStringLiteral("ANFANGSKAPITAL"),
                    QStringLiteral("JAHRESRENTE"), QStringLiteral("JÄHRL. ZINSES-"),
                    QStringLiteral("ENDKAPITAL"),  QStringLiteral("ZINSESZINSEN ")};
            row1 = {QString(), P,
                    P,         zinsen + QStringLiteral(" "),
                    P,         QStringLiteral("IM MONAT (") + S + QStringLiteral(")")};
        } else {
            row0 = {QStringLiteral("MONAT"),       QStringLiteral("ANFANGSKAPITAL"),
                    QStringLiteral("MONATSRENTE"), QStringLiteral("JAHRESZINSEN"),
                    QStringLiteral("ENDKAPITAL"),  QStringLiteral("MONATSZINSEN")};
            row1 = {QString(), P, P, P, P, P};
        }
        break;
    case 360:
        row0 = {QStringLiteral("TAG "),       QStringLiteral("ANFANGSKAPITAL"),
                QStringLiteral("TAGESRENTE"), QStringLiteral("JAHRESZINSEN"),
                QStringLiteral("ENDKAPITAL"), QStringLiteral("TAGESZINSEN")};
        row1 = {QString(), P, P, P, P, P};
        break;
    default:
        // For any m not listed, both rows hold six empty titles.
        row0 = QStringList(6, QString());
        row1 = QStringList(6, QString());
        break;
    }
}

AnnuityPeriodTable EndValueTableArrears(AnnuityState& s, const QString& currencySuffix)
{
    return tabBuild(s, false, false, currencySuffix);
}

AnnuityPeriodTable EndValueTableAdvance(AnnuityState& s, const QString& currencySuffix)
{
    return tabBuild(s, false, true, currencySuffix);
}

AnnuityPeriodTable PresentValueTableArrears(AnnuityState& s, const QString& currencySuffix)
{
    return tabBuild(s, true, false, currencySuffix);
}

AnnuityPeriodTable PresentValueTableAdvance(AnnuityState& s, const QString& currencySuffix)
{
    return tabBuild(s, true, true, currencySuffix);
}

AnnuityPeriodTable ConstantAnnuityTable(AnnuityState& s, const QString& currencySuffix)
{
    // The basis and the timing come from the state, not from the caller.
    return tabBuild(s, !s.EndBasis(), s.PaymentTiming == 1, currencySuffix);
}

QVector<AnnuityPlanRow> BookAnnuityPlan(const AnnuityPlanInput& in)
{
    // The max with 1 keeps both counts positive, because they are divided by below.
    const int m = std::max(in.paymentsPerYear, 1);
    const int k = std::max(in.interestPeriodsPerYear, 1);
    const double i = in.rate / 100;
    // The rate of one payment period: compounded over it, or simple
    // interest within an interest period of several payments.
    const double perPeriod = k > m ? std::expm1(double(k) / m * std::log1p(i)) : i * k / double(m);
    // This is the number of payments in each interest period. Example: m = 12, k = 4 gives 3; one
    // payment or fewer per interest period gives 1.
    const int perInterestPeriod = k >= m ? 1 : m / k;
    // Withdrawals reduce the capital and deposits add to it.
    const double sign = in.withdrawn ? -1 : 1;
    const int rows = int(in.payments.size());
    QVector<AnnuityPlanRow> plan;
    plan.reserve(rows);
    double start = in.start;
    double accrued = 0;  // the exact interest of the year's periods so far
    double closed = 0;   // of it, the interest of its closed interest periods
    for (int a = 1; a <= rows; ++a) {
        const bool last = a == rows;
        // Only a partial last row earns a proportional share of the period rate.
        const double rate = last && in.lastPart > 0 ? perPeriod * in.lastPart : perPeriod;
        double pay = in.payments[a - 1];
        double interest = 0;
        if (last) {
            // The true rest: paid in advance the payment bears the period's
            // interest, so the capital it leaves grows to the closing with it.
            // A whole period is as the value formula has it (in advance, a
            // withdrawal may draw on the year's interest not yet credited);
            // a part period never earns less than 0 (a present value used up
            // at its start leaves nothing to bear interest).
            const bool part = in.lastPart > 0;
            double base =
                in.advance ? (in.closing + closed - accrued) / (1 + rate) : start + closed;
            if (part)
                base = std::max(0.0, base);
            interest = rate * base;
            // The payment is chosen so that the row ends exactly at the closing value. The last
            // row is always year-end, so end = start + sign * pay + accrued + interest. Solving
            // that for pay, and using sign * sign = 1, gives this line.
            pay = sign * (in.closing - start - accrued - interest);
            // A partial period never books a negative payment. The interest takes the whole rest
            // instead, so the row still ends at the closing value.
            if (part && pay < 0) {
                pay = 0;
                interest = in.closing - start - accrued;
            }
        } else {
            // Interest is earned on the capital at the start, on the interest of interest periods
            // already closed in this year, and on the payment if it is made in advance.
            interest = rate * (start + closed + (in.advance ? sign * pay : 0));
        }
        AnnuityPlanRow row;
        // The row shows rounded figures, while the running capital carried into the next row stays
        // unrounded.
        row.start = AnnuityRoundedOnce(start);
        row.payment = AnnuityRoundedOnce(pay);
        row.periodInterest = AnnuityRoundedOnce(interest);
        // Interest is credited to the capital only after every m-th row and after the last row.
        row.yearEnd = a % m == 0 || last;
        accrued += interest;
        // Once an interest period closes, its accrued interest bears interest itself in the
        // following rows.
        if (a % perInterestPeriod == 0)
            closed = accrued;
        double end = start + sign * pay;
        if (row.yearEnd) {
            end += accrued;
            row.credited = AnnuityRoundedOnce(accrued);
            // Both sums start again with each new year.
            accrued = closed = 0;
        }
        row.end = AnnuityRoundedOnce(end);
        plan.append(row);
        start = end;
    }
    return plan;
}
