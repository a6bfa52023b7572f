#pragma once
// How many decimals a table of amounts shows: every figure is its true
// value rounded once, so a table whose figures carry cents shows cents on
// every amount; a table whose figures are all whole stays in whole units.
#include "rtl/Format.h"

#include <QString>

// Whether v rounded to cents differs from v rounded to a whole unit.
inline bool CarriesCents(double v)
{
    return rtl::AsShown(v, 2) != rtl::AsShown(v, 0);
}

// Gathers the figures of a table (or of every table a figure stands in).
class AmountDecimals {
public:
    AmountDecimals& operator<<(double v)
    {
        cents_ = cents_ || CarriesCents(v);
        return *this;
    }
    int Decimals() const { return cents_ ? 2 : 0; }

private:
    bool cents_ = false;
};

// A number pattern of that width in those decimals: "%<width>.<decimals><kind>".
inline QString AmountPattern(int width, int decimals, char kind = 'n')
{
    return QStringLiteral("%%1.%2%3").arg(width).arg(decimals).arg(QLatin1Char(kind));
}
