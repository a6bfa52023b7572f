#pragma once
// Annuity calculation: the constant annuity (payment, rate, term, end or
// present value: any one of them solved from the others, for payments in
// advance and in arrears at once), its summary lines and period tables.
// No widgets: the form hands in the field values and shows what comes back.
//
// Notation: R payment, E end value, B present value, p rate in percent per
// interest period, m payments and k interest periods per year, n term in
// years, N = m * n payment periods (need not be whole). With k >= m the
// rate is compounded over a payment period; with m > k the payments of an
// interest period earn simple interest up to its end.
//
// Solving: rates and the terms with m > k are found by bracketing the one
// root of the (monotone) value formula and halving the bracket, so every
// search ends and the root is exact to far more than the shown decimals.
// Where no root exists, or a closed term formula would take the logarithm
// of a number that is not positive, the problem counts as not solvable.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <optional>

// The case being solved; at most one at a time.
enum class AnnuityCase {
    None,
    CaseEndValue,
    CasePresentValue,
    CasePaymentFromEnd,
    CasePaymentFromPresent,
    CaseRateFromEnd,
    CaseRateFromPresent,
    CaseTermFromEnd,
    CaseTermFromPresent,
};

// The annuity values of the whole run: the last evaluation stays until the
// next one (the chart window redraws from it).
struct AnnuityState {
    // input
    double AnnuityPayment = 0;          // R
    double AnnuityEndValue = 0;         // E given
    double AnnuityPresentValue = 0;     // B given
    double AnnuityRate = 0;             // p, percent per interest period
    qint32 PaymentsPerYear = 1;         // m
    qint32 InterestPeriodsPerYear = 1;  // k
    qint32 TermYears = 0, TermMonths = 0, TermDays = 0;
    double AnnuityYears = 0;      // n
    qint32 PaymentTiming = 1;     // 1 in advance, 2 in arrears
    bool EndValueWanted = false;  // which value payment, rate and term give
    bool PresentValueWanted = false;
    AnnuityCase Case = AnnuityCase::None;
    bool AnnuityInputOk = false;

    // results, for both timings
    double EndValueAdvance = 0, EndValueArrears = 0;
    double PresentValueAdvance = 0, PresentValueArrears = 0;
    double PaymentAdvance = 0, PaymentArrears = 0;
    double RateAdvance = 0, RateArrears = 0;
    double TermAdvance = 0, TermArrears = 0;  // payment periods

    // the last period table
    double ChartTerm = 0;         // its N, the chart's x range
    QVector<double> ChartSeries;  // capital at the end of period a; [0] = 0
    qint32 PeriodRowCount = 0;
    double PeriodValueAdvance = 0, PeriodValueArrears = 0;
    double PeriodPresentAdvance = 0, PeriodPresentArrears = 0;
    double PeriodGrowth = 0;  // what one unit of money grows to in those periods

    // the perpetual annuity: the sought quantity and its present values
    bool PerpetualValueCase = false, PerpetualPaymentCase = false, PerpetualRateCase = false;
    bool PerpetualInputOk = false;
    double PerpetualValueAdvance = 0, PerpetualValueArrears = 0;

    // the variable annuity: the yearly change
    double ChangeAmount = 0;   // D
    double ChangePercent = 0;  // G
    double GrowthFactor = 1;   // 1 + G / 100
    bool ChangeInPercent = false;
    bool VariableInputOk = false;

    void Reset();
    bool EndBasis() const;  // the case stands on the end value
};
extern AnnuityState Annuity;

// Field values of the constant tab.
struct ConstantAnnuityEntries {
    double payment = 0, rate = 0, endValue = 0, presentValue = 0;
    int paymentsPerYear = 1, interestPeriodsPerYear = 1;
    int years = 0, months = 0, days = 0;
};

// The x in (lo, hi] where the rising function turns from below 0 to 0 or
// above, the bracket widened by doubling hi up to limit and then halved to
// the last digit; nothing when there is no such x or a value is no number.
std::optional<double> AnnuityRoot(const std::function<double(double)>& rises, double lo, double hi,
                                  double limit);

// A rate (percent) where the rising function, value minus the given value,
// turns to 0: 0 % when the value without interest is the given value to
// within half a cent; nothing when it is above it already (only a negative
// rate would do). The search starts at low, where the formula holds its
// digits; a root below low is interpolated from 0.
std::optional<double> AnnuityRateRoot(const std::function<double(double)>& rises, double given,
                                      double low, double limit);

// A solved term (in periods) whose nearest whole number of periods gives the
// given value to within half a cent is that whole number: the given value
// was entered in cents, and the rest of a period it leaves is no period.
double WholeTermWithinRounding(double periods, const std::function<double(double)>& valueAt,
                               double given);

// Summary labels: the payment by payments a year ("Jahresrente: " ...; the
// rate case of the constant annuity without the trailing blank for 1 and
// 2), the rate by interest periods a year.
QString AnnuityPaymentLabel(int m, bool withoutBlank = false);
QString AnnuityRateLabel(int k);

// The texts of the refusals.
QString AnnuityMoreInputMessage();
QString AnnuityNotSolvableMessage();
QString AnnuityTermTooLongMessage();
// A given term (years, months, days of a 30/360 year) must be a whole
// number of the m payment periods a year: the payments of a broken period
// have no value the formulas give (they would count a fraction of a
// payment). Such a term is refused with the message naming the frequency;
// the field to correct is the smallest unit that is not empty.
bool AnnuityTermOffPeriods(int paymentsPerYear, int years, int months, int days);
QString AnnuityTermOffPeriodsMessage(int paymentsPerYear);
enum class AnnuityTermField { Years, Months, Days };
AnnuityTermField AnnuityTermFieldToCorrect(int months, int days);

void ClearConstantCaseFlags(AnnuityState& s);
// Takes the entries, normalises the term, sets the case and
// AnnuityInputOk; returns the messages of the refusals (all checks run, so
// several may come).
QStringList ReadConstantAnnuityInput(AnnuityState& s, const ConstantAnnuityEntries& e);
// Solves the case for both timings; false when it has no solution (also a
// solved term under one payment period: the given value is less than one
// payment makes). A solved term stays as solved, broken periods and all.
bool SolveConstantAnnuity(AnnuityState& s);

// The value formula for `periods` payment periods at `rate` percent per
// interest period and payment `payment` (m and k of the state):
// PeriodValueAdvance/Arrears, PeriodPresentAdvance/Arrears and PeriodGrowth.
void AnnuityValuesAt(AnnuityState& s, double periods, double rate, double payment);

// A solved term (payment periods) in years, months and days, cut toward
// zero (a root that misses a whole day by rounding noise counts whole).
struct AnnuityTermSplit {
    qint64 years = 0, months = 0, days = 0;
};
AnnuityTermSplit SplitSolvedTerm(double periods, int paymentsPerYear);
// The solved term as the summary shows it (whole days), in payment periods:
// the table runs over the term the summary names, so a rest of less than a
// day adds no period of its own.
double ShownSolvedTerm(double periods, int paymentsPerYear);

// One line of the summary: the label at the left, its value either a given
// figure (right-aligned in the given column), a result (right-aligned in the
// wider result column) or a term text (from the result column on).
struct AnnuitySummaryLine {
    enum Kind { Given, Result, Term, Label };  // Label: the label alone
    double y = 0;
    QString label;
    QString value;
    Kind kind = Given;
    bool joined = false;  // printed as one entry, label and value together
    double boxWidth = 7;  // width of a given value's box
};
QString ConstantAnnuityOutputCaption();  // "ENDKAPITALENTWICKLUNG"
QList<AnnuitySummaryLine> ConstantAnnuitySummary(const AnnuityState& s);
// The line under a summary that names the timing its period table shows
// (the summary gives both).
AnnuitySummaryLine AnnuityTableTimingLine(int paymentTiming, double y);
// Label/value pairs of the summary lines, for printing.
QStringList AnnuitySummaryPairs(const QList<AnnuitySummaryLine>& lines);

// A period table: two title rows and one row per payment period.
struct AnnuityPeriodTable {
    QStringList titles0, titles1;  // six columns each
    QList<QStringList> rows;       // six columns each
    int colCount = 5;
};
// The two title rows for m payments and k interest periods a year.
void FillPeriodGridHeader(int m, int k, const QString& currencySuffix, QStringList& row0,
                          QStringList& row1);
// The table of the solved case: the end-value tables show the capital
// building up, the present-value tables the withdrawal plan. A table runs
// over the whole payment periods (of a solved term, the payments made in
// it); each row's figures, as shown in cents, add up to its end capital.
// Writes ChartTerm (the whole periods), ChartSeries and PeriodRowCount.
AnnuityPeriodTable EndValueTableArrears(AnnuityState& s, const QString& currencySuffix);
AnnuityPeriodTable EndValueTableAdvance(AnnuityState& s, const QString& currencySuffix);
AnnuityPeriodTable PresentValueTableArrears(AnnuityState& s, const QString& currencySuffix);
AnnuityPeriodTable PresentValueTableAdvance(AnnuityState& s, const QString& currencySuffix);
// The plan of a period table, worked on exact values and each figure shown
// as its exact value rounded once: the interest of a payment period is its
// rate times the capital (with the interest of the interest periods already
// closed in the year, and the period's own payment when paid in advance);
// a year credits the exact sum of its periods' interest. The last payment
// takes the true rest that closes the plan at `closing`, so a consistent
// plan ends with the payment given. A last part period (a solved term that
// ends within a period) earns its share of the period's interest, never
// less than 0, and its payment is the rest.
struct AnnuityPlanInput {
    int paymentsPerYear = 1, interestPeriodsPerYear = 1;
    double rate = 0;  // percent per interest period
    bool advance = false;
    bool withdrawn = false;    // payments leave the capital (a present value)
    double start = 0;          // capital before the first period
    double closing = 0;        // capital after the last
    QVector<double> payments;  // one per row, true values
    double lastPart = 0;       // the share of a period the last row covers; 0: a whole one
};
struct AnnuityPlanRow {
    double start = 0, payment = 0, periodInterest = 0, end = 0;
    bool yearEnd = false;
    double credited = 0;  // the year's interest, at a year's end
};
QVector<AnnuityPlanRow> BookAnnuityPlan(const AnnuityPlanInput& in);
// Money as a table shows it, in whole cents (never "-0,00"); a figure too
// large to hold its cents stays as it is.
double AnnuityShownCents(double v);
// An exact value shown in cents, rounded once: the noise of the last
// binary digits does not decide a half cent.
double AnnuityRoundedOnce(double exact);
// The table EvaluateConstantAnnuity shows: by basis and PaymentTiming.
AnnuityPeriodTable ConstantAnnuityTable(AnnuityState& s, const QString& currencySuffix);
// The number of payment periods the table of the solved case has.
double ConstantAnnuityPeriods(const AnnuityState& s);
// --- the perpetual annuity: payments without end ---

struct PerpetualEntries {
    double payment = 0, rate = 0, presentValue = 0;
    int paymentsPerYear = 1, interestPeriodsPerYear = 1;
};
QString PerpetualMoreInputMessage();
QString PerpetualTitle();  // "Rentenrechnung Ewige Rente"
// Sets the sought quantity (present value, payment or rate: whichever the
// other two allow); the refusal when none can be solved.
QStringList ReadPerpetualAnnuityInput(AnnuityState& s, const PerpetualEntries& e);
// Both timings; false when the rate has no solution (a first payment in
// advance as large as the present value, or a non-positive denominator).
bool SolvePerpetualAnnuity(AnnuityState& s);
QList<AnnuitySummaryLine> PerpetualSummary(const AnnuityState& s);

// --- the variable annuity: one payment a year, changing from the second
// year on by an amount D or a percentage G ---

struct VariableEntries {
    double payment = 0, rate = 0, changeAmount = 0, changePercent = 0, endValue = 0,
           presentValue = 0;
    int years = 0, months = 0, days = 0;
};
QString VariableChangeTooLargeMessage();
QString VariableMoreInputMessage();
// The amount wins over the percentage, the end value over the present
// value; all refusals run (a given term that is no whole number of years
// among them).
QStringList ReadVariableAnnuityInput(AnnuityState& s, const VariableEntries& e);
// Both timings; false when the open quantity has no solution (also a solved
// term under one year).
bool SolveVariableAnnuity(AnnuityState& s);
QList<AnnuitySummaryLine> VariableAnnuitySummary(const AnnuityState& s);
// The term of the table in years (the solved one of the chosen timing).
double VariableAnnuityYears(const AnnuityState& s);
// The table of the chosen timing; writes ChartTerm, ChartSeries, PeriodRowCount.
AnnuityPeriodTable VariableAnnuityTable(AnnuityState& s, const QString& currencySuffix);

// The end-value factor ((1 + r)^n - 1) / r of n periods at the rate r per
// period (n at r = 0), and the excess (factor - n) / r that a yearly change
// by an amount earns (n (n - 1) / 2 at r = 0). Both keep their digits at a
// rate near 0, where the plain formulas cancel.
double AnnuityEndFactor(double r, double n);
double AnnuityExcessFactor(double r, double n);

// Longest term a table is made for (payment or interest periods).
inline constexpr double AnnuityMaxPeriods = 500;
