#pragma once
// Whole-unit arithmetic for the independent models of the loan and leasing
// plans: money in cents, halves decided on the decimal figure, texts as the
// tables show them.
#include <QString>

#include <cmath>
#include <cstdlib>

namespace centmodel {

// units / per, a half away from zero.
inline qint64 Round(qint64 units, qint64 per)
{
    const qint64 q = units / per, r = units % per;
    return 2 * std::llabs(r) >= per ? q + (units < 0 ? -1 : 1) : q;
}

// A figure of a compounded plan is a decimal with a few places; its half is
// a half of the decimal, not of the binary value nearest to it.
inline qint64 Near(long double cents)
{
    return std::llround(cents + (cents < 0 ? -1e-7L : 1e-7L));
}

// "1.234,56", "-0,07".
inline QString Money(qint64 cents)
{
    QString digits = QString::number(std::llabs(cents) / 100);
    for (int k = digits.size() - 3; k > 0; k -= 3)
        digits.insert(k, QLatin1Char('.'));
    return (cents < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char(',') +
           QStringLiteral("%1").arg(std::llabs(cents) % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace centmodel
