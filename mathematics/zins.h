#pragma once
// Interest calculation: simple, compound (pure or mixed, interest at the end
// or at the start of each period) and continuous interest, each solved for
// the one quantity left open (initial capital, final capital, rate per
// period or term), and the four kinds compared. No widgets.
#include "mathematics/renten.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// One kind of the comparison.
struct ComparisonRecord {
    double initialCapital = 0, finalCapital = 0, periods = 0, periodRate = 0, rate = 0, term = 0;
    qint64 termYears = 0, termMonths = 0, termDays = 0;
};

struct InterestState {
    double InitialCapital = 0;       // K0
    double FinalCapital = 0;         // Kn
    double InterestPercent = 0;      // i per interest period
    qint32 CompoundingsPerYear = 1;  // p
    // Wider than the fields: a term of the most years each field takes
    // still has its years, and so has any solved term.
    qint64 InterestTermYears = 0, InterestTermMonths = 0, InterestTermDays = 0;
    double InterestYears = 0;    // n
    double InterestPeriods = 0;  // N = p * n (continuous: years)
    double WholePeriods = 0, BrokenPeriod = 0;
    double PeriodRate = 0;      // j
    double AdvanceRate = 0;     // j / (1 - j)
    qint32 InterestTiming = 0;  // 1 in advance (or simple), 2 in arrears, 3 continuous
    quint8 MixedInterest = 0;   // 1: mixed compound interest, 0: pure
    bool InterestInputOk = false;
    bool TermSought = false, InitialCapitalSought = false, FinalCapitalSought = false,
         RateSought = false;
    std::array<double, 151> InterestChartSeries{};
    std::array<ComparisonRecord, 4> ComparisonResults{};  // simple, pure, mixed, continuous

    void Reset();
};
extern InterestState Interest;

struct InterestEntries {
    double initialCapital = 0, finalCapital = 0, rate = 0;
    int perYear = 1, years = 0, months = 0, days = 0;
};

// The reading refusals, in their order (all checks run).
QString InterestCapitalOrderMessage();
QString InterestCapitalTooSmallMessage();
QString InterestMissingMessage();
QString InterestTableTooLargeMessage();  // "Tabelle zu groß, ..."

// Takes the entries, normalises the term, sets the sought quantity;
// returns the refusals.
QStringList ReadInterestInput(InterestState& s, const InterestEntries& e);

// Each solves the open quantity; false when it has no solution (a
// logarithm or root of a value that is not positive, interest in advance
// at 100 %, a mixed rate no search settles on).
bool SolveSimpleInterest(InterestState& s);
bool SolveCompoundInterest(InterestState& s);
bool SolveContinuousInterest(InterestState& s);

// With the term sought: pure and mixed interest differ only when p * n,
// to two decimals, is no whole number of periods.
bool MixedInterestOffered(const InterestState& s);
QStringList MixedInterestExplanation(const InterestState& s);

// Summaries: caption of PanelZ1 (empty: unchanged), the sheet's y range and lines.
struct InterestSummary {
    QString caption;
    double yMin = 0;
    QList<AnnuitySummaryLine> lines;  // printed as pairs
    QString timingLine;               // compound: drawn at y = -1, not printed
};
InterestSummary SimpleInterestSummary(const InterestState& s);
InterestSummary CompoundInterestSummary(const InterestState& s);
InterestSummary ContinuousInterestSummary(const InterestState& s);
// Label/value pairs for printing: the lines and the timing of the interest.
QStringList InterestSummaryPairs(const InterestSummary& summary);

// The kinds of interest, as "Verzinsungsart" lists them.
enum InterestKind { SimpleInterestKind = 0, CompoundInterestKind = 1, ContinuousInterestKind = 2 };

// Tables; an empty row list means "too large" (150 periods, or for simple
// and continuous interest 150 years, or more). The compound and continuous
// tables write InterestChartSeries.
AnnuityPeriodTable SimpleInterestTable(InterestState& s, const QString& currencySuffix);
AnnuityPeriodTable CompoundInterestTable(InterestState& s, const QString& currencySuffix);
AnnuityPeriodTable ContinuousInterestTable(InterestState& s, const QString& currencySuffix);
bool InterestTableTooLarge(const InterestState& s, int kind);

// The comparison: one set of inputs, four kinds, one period a year,
// interest at the end.
bool CompareInterestKinds(InterestState& s);
AnnuityPeriodTable ComparisonOverview(const InterestState& s);
