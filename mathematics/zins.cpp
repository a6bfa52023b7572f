/*
 * Solves and presents savings problems under simple, compound (in arrears or in advance, pure or
 * mixed with a simple broken last period) and continuous interest, plus a side-by-side comparison
 * of these kinds. ReadInterestInput copies the entries into the shared InterestState, marks each
 * zero quantity among initial capital, end capital, rate and term as sought, and refuses more than
 * one. A Solve function then fills the sought value in that same state. The summary, table and
 * comparison builders read the state; only the growth tables write to it, filling the chart
 * series. A term is kept both as decimal years and as years, months and days on a 360-day year of
 * 30-day months.
 */
#include "mathematics/zins.h"

#include "mathematics/MatheFkt.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "shell/TopicState.h"

#include <cmath>

// Shared interest state; its reset to defaults is registered below.
InterestState Interest;

// Replaces every member with its default-initialized value, so no result of an earlier calculation
// survives a reset.
void InterestState::Reset()
{
    *this = InterestState{};
}

namespace {

// The comma expression registers the reset hook during static initialization; the bool exists only
// to give the call a place to run.
const bool zinsResetRegistered = (RegisterStateReset([] { Interest.Reset(); }), true);

// Beyond this many years a term's days are lost in the number's precision.
constexpr double kZinsDaysShowBelow = 1e12;

// Years, months and days of a term in years: whole months of the rest,
// the rest of those as rounded days, carried upwards. A term too long for
// its days to show keeps its whole years alone.
void zinsSplit(double n, qint64& years, qint64& months, qint64& days)
{
    years = rtl::Trunc(n);
    months = days = 0;
    // The negated test also catches NaN and infinities, leaving months and days at zero.
    if (!(std::fabs(n) < kZinsDaysShowBelow))
        return;
    const double restMonths = 12 * (n - double(years));
    months = rtl::Trunc(restMonths);
    // Example: n = 1.999 gives 1 year and 11.988 months, so 11 months and round(29.64) = 30 days,
    // which the carries below turn into 2 years, 0 months, 0 days.
    days = rtl::Round(30 * (restMonths - double(months)));
    // Only the positive side carries; a negative n keeps its negative months and days as they
    // come.
    if (days >= 30) {
        months += days / 30;
        days %= 30;
    }
    if (months >= 12) {
        years += months / 12;
        months %= 12;
    }
}

// Entered term converted to years on a 360-day year; e.g. 1 year, 6 months, 15 days gives (360 +
// 180 + 15) / 360 = 1.5417.
double zinsGivenYears(const InterestState& s)
{
    return (double(s.InterestTermYears) * 360 + double(s.InterestTermMonths) * 30 +
            s.InterestTermDays) /
           360;
}

// Keeps decimal years and the split years, months and days in step; ReadInterestInput and the
// three Solve functions store a term through here.
void zinsSetTerm(InterestState& s, double n)
{
    s.InterestYears = n;
    zinsSplit(n, s.InterestTermYears, s.InterestTermMonths, s.InterestTermDays);
}

// Capital amount in a 12-wide field with two decimals, as the summaries show it.
QString zinsMoney(double v)
{
    return rtl::Format(QStringLiteral("%12.2m"), {v});
}

// Money cell of the tables: 17 wide with two decimals.
QString zinsCell(double v)
{
    return rtl::Format(QStringLiteral("%17.2n"), {v});
}

// Built from the split term fields, not from the decimal years.
QString zinsTermText(const InterestState& s)
{
    return rtl::Format(QStringLiteral("%12d"), {s.InterestTermYears}) + QStringLiteral(" Jahre ") +
           rtl::Format(QStringLiteral("%2d"), {s.InterestTermMonths}) + QStringLiteral(" Monate ") +
           rtl::Format(QStringLiteral("%2d"), {s.InterestTermDays}) + QStringLiteral(" Tage");
}

// Line marked as a given value with y left at 0; zinsNumber sets y afterwards from the line's
// position.
AnnuitySummaryLine zinsLine(const QString& label, const QString& value, double width)
{
    AnnuitySummaryLine line{0, label, value, AnnuitySummaryLine::Given};
    line.boxWidth = width;
    return line;
}

void zinsNumber(QList<AnnuitySummaryLine>& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        lines[i].y = 4 - i;
}

// Mixed compound interest: whole periods compounded, the broken one simple.
double zinsMixedFactor(double j, double whole, double broken)
{
    // Example: j = 0.05, two whole periods and a broken half give 1.1025 * 1.025 = 1.13006.
    return MatheFkt::Power(1 + j, whole) * (1 + broken * j);
}

}  // namespace

// Refusal text for an initial capital above a positive end capital.
QString InterestCapitalOrderMessage()
{
    return QStringLiteral("Das Anfangskapital muß kleiner als das Endkapital sein !\n           "
                          "Bitte korrigieren !                          ");
}

// Refusal text for a positive capital below 0.01.
QString InterestCapitalTooSmallMessage()
{
    return QStringLiteral(
        "Anfangs- bzw. Endkapital sind zu klein.\n       Bitte korrigieren !         ");
}

// Refusal text when more than one of the four quantities is zero.
QString InterestMissingMessage()
{
    return QStringLiteral("Es fehlt noch mindestens eine Größe!");
}

QString InterestTableTooLargeMessage()
{
    return QStringLiteral("Tabelle zu groß, bitte andere Eingabedaten wählen!");
}

// Copies the entries into the state and returns every refusal found; checks do not stop at the
// first problem, so up to three messages can come back together, and an empty list sets
// InterestInputOk.
QStringList ReadInterestInput(InterestState& s, const InterestEntries& e)
{
    QStringList refusals;
    const double K0 = e.initialCapital, Kn = e.finalCapital;
    s.InitialCapital = K0;
    s.FinalCapital = Kn;
    // Every new reading clears mixed interest, so an earlier choice does not carry over.
    s.MixedInterest = 0;
    // A zero end capital means it is sought, so the order check applies only when both capitals
    // are given.
    if (K0 > Kn && Kn > 0)
        refusals.append(InterestCapitalOrderMessage());
    if ((K0 > 0 && K0 < 0.01) || (Kn > 0 && Kn < 0.01))
        refusals.append(InterestCapitalTooSmallMessage());
    s.CompoundingsPerYear = e.perYear;
    s.InterestPercent = e.rate;
    s.InterestTermYears = e.years;
    s.InterestTermMonths = e.months;
    s.InterestTermDays = e.days;
    const double n = (double(e.years) * 360 + double(e.months) * 30 + e.days) / 360;
    zinsSetTerm(s, n);
    // Counts the zero quantities, the term counting when its parts add to zero years. Example: no
    // rate and no term give 2, which is refused.
    const int open = (K0 == 0) + (Kn == 0) + (e.rate == 0) + (n == 0);
    if (open > 1)
        refusals.append(InterestMissingMessage());
    s.InitialCapitalSought = K0 == 0;
    s.FinalCapitalSought = Kn == 0;
    s.RateSought = e.rate == 0;
    // The sought flags are set even for refused input, so InterestInputOk, not the flags, tells
    // whether the set can be solved.
    s.TermSought = e.years == 0 && e.months == 0 && e.days == 0;
    s.InterestInputOk = refusals.isEmpty();
    return refusals;
}

// Simple interest Kn = K0 (1 + N j) with N = p n periods and j the rate per period; each sought
// quantity is solved from that one formula. Returns false when a capital or the term is not
// finite.
bool SolveSimpleInterest(InterestState& s)
{
    const int p = s.CompoundingsPerYear;
    // A sought term keeps the years already in the state; otherwise the entered parts are
    // converted again.
    if (!s.TermSought)
        s.InterestYears = zinsGivenYears(s);
    s.InterestPeriods = p * s.InterestYears;
    double j = s.InterestPercent / 100;
    s.PeriodRate = j;
    const double N = s.InterestPeriods;
    if (s.FinalCapitalSought)
        s.FinalCapital = s.InitialCapital * (1 + N * j);
    if (s.InitialCapitalSought)
        s.InitialCapital = s.FinalCapital / (1 + N * j);
    if (s.RateSought) {
        // Example: K0 = 1000, Kn = 1100, N = 2 gives j = 0.05; zero periods give a zero rate
        // instead of a division.
        j = N != 0 ? (s.FinalCapital / s.InitialCapital - 1) / N : 0;
        s.PeriodRate = j;
        s.InterestPercent = 100 * j;
    }
    if (s.TermSought) {
        // Solves Kn = K0 (1 + p n j) for n; e.g. K0 = 1000, Kn = 1125, p = 1, j = 0.05 gives 2.5
        // years, split to 2 years 6 months.
        zinsSetTerm(s, j != 0 ? (s.FinalCapital / s.InitialCapital - 1) / (j * p) : 0);
        s.InterestPeriods = p * s.InterestYears;
    }
    return std::isfinite(s.FinalCapital) && std::isfinite(s.InitialCapital) &&
           std::isfinite(s.InterestYears);
}

// Compound interest Kn = K0 (1 + i)^N, or with mixed interest K0 (1 + i)^W (1 + phi i) over W
// whole periods and a broken rest phi. With interest in advance (timing 1) the given rate j enters
// as i = j / (1 - j) and a found i is turned back into j. Returns false when the inputs admit no
// solution or a capital is not finite.
bool SolveCompoundInterest(InterestState& s)
{
    const int p = s.CompoundingsPerYear;
    // With a sought term the period fields are filled only once the term is found below.
    if (!s.TermSought) {
        s.InterestYears = zinsGivenYears(s);
        s.InterestPeriods = p * s.InterestYears;
        s.WholePeriods = std::trunc(s.InterestPeriods);
        s.BrokenPeriod = s.InterestPeriods - s.WholePeriods;
    }
    const bool advance = s.InterestTiming == 1;
    double j = s.InterestPercent / 100;
    s.PeriodRate = j;
    // Interest at the start of a period: at 100 % nothing would be left.
    if (advance && !s.RateSought && !(j < 1))
        return false;
    // Computed for either timing; e.g. j = 0.2 gives 0.25.
    s.AdvanceRate = j / (1 - j);
    const double used = advance ? s.AdvanceRate : j;
    const bool mixed = s.MixedInterest == 1;
    const double N = s.InterestPeriods, W = s.WholePeriods, phi = s.BrokenPeriod;
    // Read before solving, so the rate and term branches work from the given capitals.
    const double K0 = s.InitialCapital, Kn = s.FinalCapital;
    if (s.FinalCapitalSought)
        s.FinalCapital =
            K0 * (mixed ? zinsMixedFactor(used, W, phi) : MatheFkt::Power(1 + used, N));
    if (s.InitialCapitalSought)
        s.InitialCapital =
            Kn / (mixed ? zinsMixedFactor(used, W, phi) : MatheFkt::Power(1 + used, N));
    if (s.RateSought) {
        // The power, root and log forms below need positive capitals and a positive period count.
        if (!(K0 > 0) || !(N > 0) || !(Kn > 0))
            return false;
        if (!mixed) {
            // Example: K0 = 1000, Kn = 1210, N = 2 gives 1.21^(1/2) - 1 = 0.1.
            j = MatheFkt::Power(Kn / K0, 1 / N) - 1;
        } else {
            // Solved numerically as the rate where K0 times the mixed factor meets Kn; finding no
            // root ends the solve with false.
            const auto root = AnnuityRateRoot(
                [&](double rate) { return K0 * zinsMixedFactor(rate, W, phi) - Kn; }, Kn, 1e-12,
                1e4);
            if (!root)
                return false;
            j = *root;
        }
        if (advance)
            j = 1 - 1 / (1 + j);
        s.PeriodRate = j;
        s.InterestPercent = 100 * j;
    }
    if (s.TermSought) {
        if (!(Kn > 0) || !(K0 > 0) || !(used > 0))
            return false;
        // Periods ln(Kn / K0) / ln(1 + i), divided by p to give years.
        const double L = std::log(Kn / K0) / std::log1p(used) / p;
        double n = L;
        if (mixed) {
            // Mixed: whole periods compound, the rest grows simply. Example: K0 = 1000, Kn = 1150,
            // p = 1, i = 0.05 give L = 2.8645, w = 2 and n = (1150 / 1102.5 - 1) / 0.05 + 2 =
            // 2.8617 years.
            const double w = std::trunc(p * L);
            n = (Kn / (K0 * MatheFkt::Power(1 + used, w)) - 1) / (used * p) + w / p;
        }
        // An end capital below the initial one gives a negative term, which is refused here.
        if (!std::isfinite(n) || n < 0)
            return false;
        zinsSetTerm(s, n);
        s.InterestPeriods = p * n;
        s.WholePeriods = std::trunc(s.InterestPeriods);
        s.BrokenPeriod = s.InterestPeriods - s.WholePeriods;
    }
    return std::isfinite(s.FinalCapital) && std::isfinite(s.InitialCapital);
}

// Continuous interest Kn = K0 e^(j n) over n years; the rate is yearly and compoundings per year
// play no part, so periods equal years.
bool SolveContinuousInterest(InterestState& s)
{
    if (!s.TermSought)
        s.InterestYears = zinsGivenYears(s);
    s.InterestPeriods = s.InterestYears;
    double j = s.InterestPercent / 100;
    s.PeriodRate = j;
    const double n = s.InterestYears;
    if (s.FinalCapitalSought)
        s.FinalCapital = s.InitialCapital * std::exp(j * n);
    if (s.InitialCapitalSought)
        s.InitialCapital = s.FinalCapital * std::exp(-j * n);
    if (s.RateSought || s.TermSought) {
        if (!(s.FinalCapital > 0) || !(s.InitialCapital > 0))
            return false;
        // Both sought branches share ln(Kn / K0); e.g. doubling at j = 0.05 gives a term of ln 2 /
        // 0.05 = 13.86 years.
        const double growth = std::log(s.FinalCapital / s.InitialCapital);
        if (s.RateSought) {
            // Zero years would divide by zero, so the rate becomes zero instead.
            j = n != 0 ? growth / n : 0;
            s.PeriodRate = j;
            s.InterestPercent = 100 * j;
        }
        if (s.TermSought) {
            zinsSetTerm(s, j != 0 ? growth / j : 0);
            s.InterestPeriods = s.InterestYears;
        }
    }
    return std::isfinite(s.FinalCapital) && std::isfinite(s.InitialCapital) &&
           std::isfinite(s.InterestYears);
}

// Offered only for a solved term whose period count, rounded to two decimals, is not whole.
// Example: p = 1 and 2.8617 years give 2.86 periods and an offer; 2.999 rounds to 3.00 and gets
// none.
bool MixedInterestOffered(const InterestState& s)
{
    if (!s.TermSought)
        return false;
    const double periods = std::round(s.CompoundingsPerYear * s.InterestYears * 100) / 100;
    return periods != std::trunc(periods);
}

// Text shown with the offer, quoting the solved term to two decimals and the compoundings per
// year.
QStringList MixedInterestExplanation(const InterestState& s)
{
    return {QStringLiteral(" "),
            QStringLiteral("   Die sich im vorliegenden Fall ergebende Laufzeit von ") +
                rtl::Format(QStringLiteral("%4.2n"), {s.InterestYears}) +
                QStringLiteral(" Jahren "),
            QStringLiteral("   ist kein ganzzahliges Vielfaches von ") +
                QString::number(s.CompoundingsPerYear) +
                QStringLiteral(" (= Zahl der Zinsperioden pro Jahr). "),
            QStringLiteral(
                "   Am Ende der Laufzeit ist somit die letzte Zinsperiode noch nicht vollständig "),
            QStringLiteral(
                "   abgelaufen. In der Bankpraxis wird üblicherweise für diese letzte noch nicht"),
            QStringLiteral("   abgelaufene Zinsperiode bei Abruf des  Kapitals lediglich eine "
                           "einfache Verzinsung"),
            QStringLiteral(
                "   vorgenommen. Diese teils zinseszinsliche, teils einfache Verzinsung heißt"),
            QStringLiteral(" "),
            QStringLiteral("                   GEMISCHTE VERZINSUNG"),
            QStringLiteral(" "),
            QStringLiteral("   Bitte wählen Sie zwischen reiner und gemischter Verzinsung.")};
}

// Simple-interest result as five summary lines of box width 4, numbered 4 down to 0.
InterestSummary SimpleInterestSummary(const InterestState& s)
{
    InterestSummary r;
    r.yMin = -1;
    r.lines = {zinsLine(QStringLiteral("Anfangskapital: "), zinsMoney(s.InitialCapital), 4),
               zinsLine(QStringLiteral("Endkapital: "), zinsMoney(s.FinalCapital), 4),
               zinsLine(QStringLiteral("Zinsperioden pro Jahr: "),
                        rtl::Format(QStringLiteral("%12d"), {s.CompoundingsPerYear}), 4),
               zinsLine(QStringLiteral("Zinssatz pro Periode (%): "),
                        rtl::Format(QStringLiteral("%12.2n"), {s.InterestPercent}), 4),
               zinsLine(QStringLiteral("Laufzeit: "), zinsTermText(s), 4)};
    zinsNumber(r.lines);
    return r;
}

// Like the simple summary with box width 7, plus a caption naming pure or mixed compounding and a
// timing line: vorschüssig for timing 1, nachschüssig otherwise.
InterestSummary CompoundInterestSummary(const InterestState& s)
{
    InterestSummary r;
    r.caption = s.MixedInterest == 1 ? QStringLiteral("GEMISCHTE ZINSRECHNUNG")
                                     : QStringLiteral("REINE ZINSESZINS - RECHNUNG");
    r.yMin = -2;
    r.lines = {zinsLine(QStringLiteral("Anfangskapital: "), zinsMoney(s.InitialCapital), 7),
               zinsLine(QStringLiteral("Endkapital: "), zinsMoney(s.FinalCapital), 7),
               zinsLine(QStringLiteral("Zinsperioden  pro Jahr  : "),
                        rtl::Format(QStringLiteral("%12d"), {s.CompoundingsPerYear}), 7),
               zinsLine(QStringLiteral("Zinssatz pro Periode (%): "),
                        rtl::Format(QStringLiteral("%12.2n"), {s.InterestPercent}), 7),
               zinsLine(QStringLiteral("Laufzeit: "), zinsTermText(s), 7)};
    zinsNumber(r.lines);
    r.timingLine = s.InterestTiming == 1
                       ? QStringLiteral("Zeitpunkt der Verzinsung:                vorschüssig")
                       : QStringLiteral("Zeitpunkt der Verzinsung:                nachschüssig");
    return r;
}

// Label/value pairs of the lines, then the timing line split after its colon into the label plus a
// space and the trimmed value; summaries without a timing line add nothing.
QStringList InterestSummaryPairs(const InterestSummary& summary)
{
    QStringList pairs = AnnuitySummaryPairs(summary.lines);
    if (!summary.timingLine.isEmpty()) {
        // With no colon indexOf gives -1, so the label is empty and the whole line becomes the
        // value.
        const int colon = int(summary.timingLine.indexOf(QLatin1Char(':')));
        pairs << summary.timingLine.left(colon + 1) + QLatin1Char(' ')
              << summary.timingLine.mid(colon + 1).trimmed();
    }
    return pairs;
}

// No compoundings line here, so the four lines are numbered 4 down to 1.
InterestSummary ContinuousInterestSummary(const InterestState& s)
{
    InterestSummary r;
    r.caption = QStringLiteral("STETIGER ZINS");
    r.yMin = 0;
    r.lines = {zinsLine(QStringLiteral("Anfangskapital: "), zinsMoney(s.InitialCapital), 4),
               zinsLine(QStringLiteral("Endkapital: "), zinsMoney(s.FinalCapital), 4),
               zinsLine(QStringLiteral("Zinssatz pro Periode (%): "),
                        rtl::Format(QStringLiteral("%12.2n"), {s.InterestPercent}), 4),
               zinsLine(QStringLiteral("Laufzeit: "), zinsTermText(s), 4)};
    zinsNumber(r.lines);
    return r;
}

// Year-by-year table of simple interest with the currency text S in the second title row; a term
// too long for the table returns the titles with no rows.
AnnuityPeriodTable SimpleInterestTable(InterestState& s, const QString& S)
{
    AnnuityPeriodTable t;
    t.colCount = 6;
    t.titles0 = {QStringLiteral("  J "),
                 QStringLiteral("ANFANGSKAPITAL"),
                 QStringLiteral("  ZINSEN je Periode"),
                 QStringLiteral("  ZINSEN je Jahr  "),
                 QStringLiteral("   ZINSSUMME  "),
                 QStringLiteral("  ENDKAPITAL  ")};
    t.titles1 = {QStringLiteral(" "),
                 QStringLiteral("     (") + S + QStringLiteral(")"),
                 QStringLiteral(" Periode (") + S + QStringLiteral(")"),
                 QStringLiteral("  Jahr (") + S + QStringLiteral(")"),
                 QStringLiteral("      (") + S + QStringLiteral(")"),
                 QStringLiteral("     (") + S + QStringLiteral(")")};
    if (InterestTableTooLarge(s, SimpleInterestKind))
        return t;
    const double K0 = s.InitialCapital, j = s.PeriodRate;
    const int p = s.CompoundingsPerYear;
    // Simple interest: every year earns the same interest on the initial
    // capital, the part of a year after the whole ones its share. Each
    // figure is its own value rounded once (with one period a year the
    // interest of the period and of the year are one figure), the sum is
    // the exact sum, and the last row ends at the end capital shown above.
    const bool brokenYear = s.InterestTermMonths > 0 || s.InterestTermDays > 0;
    const qint64 rows = s.InterestTermYears + (brokenYear ? 1 : 0);
    // Interest of one whole year: the per-period rate times p periods on K0.
    const double yearly = K0 * j * p;
    const auto shown = AnnuityRoundedOnce;
    for (qint64 a = 1; a <= rows; ++a) {
        const bool last = a == rows;
        // Example: K0 = 1000, j = 0.05, p = 1 and 2 years 6 months give three rows; rows 1 and 2
        // show interest 50, the last a sum of 1125 - 1000 = 125 and interest 125 - 100 = 25.
        const double sum = last ? s.FinalCapital - K0 : yearly * double(a);
        const double interest = last ? sum - yearly * double(a - 1) : yearly;
        t.rows.append({rtl::Format(QStringLiteral("%4d"), {a}), zinsCell(K0),
                       zinsCell(shown(K0 * j)), zinsCell(shown(interest)), zinsCell(shown(sum)),
                       zinsCell(shown(K0 + sum))});
    }
    return t;
}

bool InterestTableTooLarge(const InterestState& s, int kind)
{
    // One row per period (compound) or per year, and the chart series has
    // 151 entries: 150 rows at most. The compound periods count rounded
    // (149.5 and more make 150); not a number counts as too large.
    if (kind == CompoundInterestKind)
        return !(s.CompoundingsPerYear * s.InterestYears < 149.5);
    // Every kind other than compound is counted in years.
    return !(s.InterestYears < 150);
}

namespace {

// Builds the per-period compound table or the per-year continuous table, storing each row's end
// capital in InterestChartSeries at index k, index 0 staying 0. The first column is titled by p:
// half-year, quarter, month or day, and year for any other p and for every continuous table.
AnnuityPeriodTable zinsGrowthTable(InterestState& s, const QString& S, bool continuous)
{
    AnnuityPeriodTable t;
    t.colCount = 5;
    static const char* const units[] = {"  Jahr  ", "Halbjahr", "Quartal", "Monat", "Tag"};
    static const char* const interests[] = {"  JAHRESZINSEN  ", "HALBJAHRESZINSEN",
                                            " QUARTALSZINSEN ", "  MONATSZINSEN  ",
                                            "   TAGESZINSEN  "};
    const int p = s.CompoundingsPerYear;
    const int u = continuous ? 0 : p == 2 ? 1 : p == 4 ? 2 : p == 12 ? 3 : p == 360 ? 4 : 0;
    t.titles0 = {QString::fromLatin1(units[u]), QStringLiteral(" ANFANGSKAPITAL"),
                 QString::fromLatin1(interests[u]), QStringLiteral("    ZINSSUMME   "),
                 QStringLiteral("    ENDKAPITAL  ")};
    t.titles1 = {QStringLiteral(" "), QStringLiteral(" ") + S, QStringLiteral(" ") + S,
                 QStringLiteral(" ") + S, QStringLiteral(" ") + S};
    // Cleared before the size check, so a refused table leaves an all-zero series, not an old one.
    s.InterestChartSeries.fill(0);
    if (InterestTableTooLarge(s, continuous ? ContinuousInterestKind : CompoundInterestKind))
        return t;
    const double K0 = s.InitialCapital, Kn = s.FinalCapital, n = s.InterestYears;
    const auto row = [&](int k, double start, double interest, double sum, double end) {
        t.rows.append({rtl::Format(QStringLiteral("%7d"), {k}), zinsCell(start), zinsCell(interest),
                       zinsCell(sum), zinsCell(end)});
    };
    // No payments, so nothing to close: each row shows its exact capital
    // K0 q^k (continuous: K0 e^(jk)) rounded once, its interest and the sum
    // so far their exact values rounded once; a last part period ends at the
    // end capital.
    double periods = n < 1 ? 0 : continuous ? n : p * n;
    // A term of whole months or days in periods of a month is a whole count
    // of periods, also where n = years + months / 12 carries a binary rest.
    if (std::fabs(periods - std::round(periods)) < 1e-9)
        periods = std::round(periods);
    // Terms under one year give zero periods and so a single row from K0 straight to Kn.
    const int whole = int(rtl::Trunc(periods));
    // A fractional rest or zero whole periods add one last part row. Example: p = 4 and 2.3 years
    // give 9.2 periods, nine full rows and a tenth ending at Kn.
    const int rows = periods > whole || whole == 0 ? whole + 1 : whole;
    const double j = s.InterestPercent / 100;
    // Growth per row: e^j - 1 per year when continuous, j / (1 - j) for interest in advance, else
    // j.
    const double growth = continuous ? std::expm1(j) : s.InterestTiming == 1 ? j / (1 - j) : j;
    const auto capitalAt = [&](int k) {
        return continuous ? K0 * std::exp(j * k) : K0 * MatheFkt::Power(1 + growth, k);
    };
    for (int k = 1; k <= rows; ++k) {
        const double start = capitalAt(k - 1);
        // The last part row takes the solved end capital, so pure and mixed results both end where
        // the summary does.
        const double end = k > whole ? Kn : capitalAt(k);
        const double interest = k > whole ? Kn - start : start * growth;
        row(k, AnnuityRoundedOnce(start), AnnuityRoundedOnce(interest),
            AnnuityRoundedOnce(end - K0), AnnuityRoundedOnce(end));
        // The size check keeps k at most 150, inside the series' 151 entries.
        s.InterestChartSeries[size_t(k)] = end;
    }
    return t;
}

}  // namespace

AnnuityPeriodTable CompoundInterestTable(InterestState& s, const QString& currencySuffix)
{
    return zinsGrowthTable(s, currencySuffix, false);
}

AnnuityPeriodTable ContinuousInterestTable(InterestState& s, const QString& currencySuffix)
{
    return zinsGrowthTable(s, currencySuffix, true);
}

// Solves the entered problem under each kind, in order simple, compound, mixed, continuous, into
// its own ComparisonResults record started from the entered values. Periods are whole years here,
// so compoundings per year play no part. Returns false at the first kind that cannot be solved or
// gives a non-finite value, leaving the later records as they were.
bool CompareInterestKinds(InterestState& s)
{
    if (!s.TermSought)
        s.InterestYears = zinsGivenYears(s);
    const double n = s.InterestYears;
    // Whole years and broken rest for the mixed kind; e.g. 2.5 years give W = 2 and phi = 0.5.
    const double W = std::trunc(n), phi = n - W;
    const double j0 = s.InterestPercent / 100;
    s.InterestPeriods = n;
    s.WholePeriods = W;
    s.BrokenPeriod = phi;
    s.PeriodRate = j0;
    for (int kind = 0; kind < 4; ++kind) {
        ComparisonRecord& r = s.ComparisonResults[size_t(kind)];
        r = ComparisonRecord{s.InitialCapital,
                             s.FinalCapital,
                             n,
                             j0,
                             s.InterestPercent,
                             n,
                             s.InterestTermYears,
                             s.InterestTermMonths,
                             s.InterestTermDays};
        const auto factor = [&](double j) {
            switch (kind) {
            case 0:
                return 1 + n * j;
            case 1:
                return MatheFkt::Power(1 + j, n);
            case 2:
                return zinsMixedFactor(j, W, phi);
            default:
                return std::exp(j * n);
            }
        };
        if (s.FinalCapitalSought)
            r.finalCapital = r.initialCapital * factor(j0);
        if (s.InitialCapitalSought)
            r.initialCapital = r.finalCapital / factor(j0);
        // Taken after the sought capital is filled; zero when the initial capital is not positive,
        // which the rate and term branches refuse.
        const double ratio = r.initialCapital > 0 ? r.finalCapital / r.initialCapital : 0;
        if (s.RateSought) {
            if (!(ratio > 0) || !(n > 0))
                return false;
            double j = 0;
            if (kind == 0)
                j = (ratio - 1) / n;
            else if (kind == 1)
                j = MatheFkt::Power(ratio, 1 / n) - 1;
            else if (kind == 3)
                j = std::log(ratio) / n;
            else if (const auto root = AnnuityRateRoot(
                         [&](double rate) {
                             return r.initialCapital * zinsMixedFactor(rate, W, phi) -
                                    r.finalCapital;
                         },
                         r.finalCapital, 1e-12, 1e4))
                j = *root;
            else
                return false;
            r.periodRate = j;
            r.rate = 100 * j;
        }
        if (s.TermSought) {
            const double j = j0;
            if (!(ratio > 0) || !(j > 0))
                return false;
            double term = 0;
            if (kind == 0) {
                term = (ratio - 1) / j;
            } else if (kind == 1) {
                term = std::log(ratio) / std::log1p(j);
            } else if (kind == 2) {
                // Whole years grow compounded and the rest simply, as in SolveCompoundInterest
                // with p = 1.
                const double w = std::trunc(std::log(ratio) / std::log1p(j));
                term = (ratio / MatheFkt::Power(1 + j, w) - 1) / j + w;
            } else {
                term = std::log(ratio) / j;
            }
            r.term = r.periods = term;
            // Only the record's term is split; the state's own term fields stay unchanged.
            zinsSplit(term, r.termYears, r.termMonths, r.termDays);
        }
        for (double v : {r.initialCapital, r.finalCapital, r.rate, r.term})
            if (!std::isfinite(v))
                return false;
    }
    return true;
}

// Comparison table with one row per quantity and one column per record, headed in kind order. The
// rate label spans two rows, the second with empty cells, and the term shows as years, months and
// days.
AnnuityPeriodTable ComparisonOverview(const InterestState& s)
{
    AnnuityPeriodTable t;
    t.colCount = 5;
    t.titles0 = {QStringLiteral(" "), QStringLiteral("   EINFACHE   "),
                 QStringLiteral("VERZINSUNG MIT"), QStringLiteral("  GEMISCHTE   "),
                 QStringLiteral("   STETIGE    ")};
    t.titles1 = {QStringLiteral(" "), QStringLiteral("  VERZINSUNG  "),
                 QStringLiteral(" ZINSESZINSEN "), QStringLiteral("  VERZINSUNG  "),
                 QStringLiteral("  VERZINSUNG  ")};
    const auto row = [&](const QString& label, auto value) {
        QStringList r{label};
        for (const ComparisonRecord& c : s.ComparisonResults)
            r << value(c);
        t.rows.append(r);
    };
    const auto whole = [](qint32 v) { return rtl::Format(QStringLiteral("%13d"), {v}); };
    row(QStringLiteral(" ANFANGSKAPITAL   "), [](const ComparisonRecord& c) {
        return rtl::Format(QStringLiteral("%13.2m"), {c.initialCapital});
    });
    row(QStringLiteral(" ENDKAPITAL       "), [](const ComparisonRecord& c) {
        return rtl::Format(QStringLiteral("%13.2m"), {c.finalCapital});
    });
    row(QStringLiteral(" ZINSSATZ PRO     "),
        [](const ComparisonRecord& c) { return rtl::Format(QStringLiteral("%13.3n"), {c.rate}); });
    row(QStringLiteral(" PERIODE (%)      "), [](const ComparisonRecord&) { return QString(); });
    row(QStringLiteral(" LAUFZEIT  Jahre  "),
        [&](const ComparisonRecord& c) { return whole(c.termYears); });
    row(QStringLiteral("           Monate "),
        [&](const ComparisonRecord& c) { return whole(c.termMonths); });
    row(QStringLiteral("           Tage   "),
        [&](const ComparisonRecord& c) { return whole(c.termDays); });
    return t;
}
