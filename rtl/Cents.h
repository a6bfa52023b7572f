#pragma once
// Whole euros or cents for a money table: a table shows cents as soon as one
// of its figures carries them, so its rows and its results agree when each
// is rounded once.
#include "rtl/Format.h"

#include <QString>

#include <span>

namespace rtl {

// True when v, rounded to the cent, is not a whole number.
inline bool CarriesCents(double v)
{
    return AsShown(v, 2) != AsShown(v, 0);
}

// 0 when every figure is whole to the cent, else 2.
inline int MoneyDecimals(std::span<const double> figures)
{
    for (double v : figures)
        if (CarriesCents(v))
            return 2;
    return 0;
}

inline int MoneyDecimals(std::initializer_list<double> figures)
{
    return MoneyDecimals(std::span<const double>(figures.begin(), figures.size()));
}

// Gathers the figures of a table (or of every table a figure stands in)
// and says how many decimals its amounts show.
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
    // Put together piece by piece: a width of 1 or 2 must not read as a
    // placeholder of the next argument.
    return QLatin1Char('%') + QString::number(width) + QLatin1Char('.') +
           QString::number(decimals) + QLatin1Char(kind);
}

}  // namespace rtl
