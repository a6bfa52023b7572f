#pragma once
// Whole euros or cents for a money table: a table shows cents as soon as one
// of its figures carries them, so its rows and its results agree when each
// is rounded once.
#include "rtl/Format.h"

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

}  // namespace rtl
