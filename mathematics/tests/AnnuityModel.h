#pragma once
// An annuity plan worked the long way, as a check of the tables: every sum
// is carried to the end of its year by what it earns there, compound over
// whole interest periods and simple within one, in extended precision.
#include <QVector>

#include <cmath>

namespace annuitytest {

struct ModelRow {
    long double start = 0, payment = 0, end = 0;
    bool yearEnd = false;
    long double yearInterest = 0;  // at a year's end
};

// What 1 paid t payment periods into a year has grown to at T (t <= T),
// with m payments and k interest periods a year at i per interest period.
inline long double ModelGrowth(int t, int T, int m, int k, long double i)
{
    const long double from = (long double)t * k / m;
    const long double to = (long double)T * k / m;
    const long double firstClose = std::ceil(from - 1e-12L);
    const long double lastClose = std::floor(to + 1e-12L);
    if (firstClose >= lastClose)
        return 1 + i * (to - from);
    return (1 + i * (firstClose - from)) * std::pow(1 + i, lastClose - firstClose) *
           (1 + i * (to - lastClose));
}

// periods payments of R (added, or withdrawn from a present value), paid at
// the start (advance) or at the end of each payment period.
inline QVector<ModelRow> ModelPlan(int m, int k, double ratePercent, long double R, int periods,
                                   bool advance, bool withdrawn, long double startCapital)
{
    const long double i = ratePercent / 100.0L;
    const long double sign = withdrawn ? -1 : 1;
    QVector<ModelRow> rows;
    long double yearStart = startCapital;
    long double running = startCapital;
    long double grown = 0;  // the year's payments, carried to its end
    long double paid = 0;
    int firstOfYear = 1;
    for (int a = 1; a <= periods; ++a) {
        ModelRow row;
        row.start = running;
        row.payment = R;
        const int inYear = a - firstOfYear;  // periods of the year before this one
        const bool yearEnd = a % m == 0 || a == periods;
        const int T = a - firstOfYear + 1;  // where the year's account closes
        paid += sign * R;
        running += sign * R;
        row.end = running;
        if (yearEnd) {
            // Every payment of the year, carried to its close.
            grown = 0;
            for (int b = 0; b <= inYear; ++b)
                grown += sign * R * ModelGrowth(advance ? b : b + 1, T, m, k, i);
            const long double close = yearStart * ModelGrowth(0, T, m, k, i) + grown;
            row.yearEnd = true;
            row.yearInterest = close - yearStart - paid;
            row.end = close;
            running = yearStart = close;
            paid = 0;
            firstOfYear = a + 1;
        }
        rows.append(row);
    }
    return rows;
}

// A figure in cents as a table shows it: half a cent goes up.
inline long long ModelCents(long double v)
{
    // In tenths of a micro-euro first, so that noise below does not decide.
    const long long tiny = std::llroundl(std::fabs(v) * 1e7L);
    const long long cents = (tiny + 50000) / 100000;
    return v < 0 ? -cents : cents;
}

}  // namespace annuitytest
