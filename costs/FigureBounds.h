#pragma once
// The bounds of the cost screens' figures: a quantity, price, cost, key or
// rate is never negative, and a discount, cash discount or commission is at
// most 100 %. A figure outside is refused with its message, never taken
// and never used as its absolute value.
#include <QString>

namespace figure {

enum class Bound {
    Any,          // a stock change: either sign
    NonNegative,  // amounts, keys, quantities, surcharge rates
    Percent100    // a share taken off a price: 0 .. 100 %
};

inline QString NegativeRefusal()
{
    return QString::fromUtf8("Negative Werte sind nicht zulässig!");
}

inline QString PercentRefusal()
{
    return QString::fromUtf8("Der Prozentsatz darf nicht über 100% liegen!");
}

// The message for v outside bound, empty when v is within.
inline QString Refusal(double v, Bound bound)
{
    if (bound == Bound::Any)
        return {};
    if (v < 0)
        return NegativeRefusal();
    if (bound == Bound::Percent100 && v > 100)
        return PercentRefusal();
    return {};
}

inline bool Within(double v, Bound bound)
{
    return Refusal(v, bound).isEmpty();
}

}  // namespace figure
