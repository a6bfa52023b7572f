#pragma once
// The rounding rules the computations rely on. Results that do not fit a
// 64-bit whole number saturate at its limits; NaN gives 0.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace rtl {

namespace detail {
inline std::int64_t ToInt64Saturated(long double whole)
{
    if (std::isnan(whole))
        return 0;
    // 2^63 is exact in long double; anything at or beyond it saturates.
    constexpr long double limit = 9223372036854775808.0L;
    if (whole >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (whole < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}
}  // namespace detail

// Nearest whole number; an exact half goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline std::int64_t Round(long double x)
{
    long double lower = std::floor(x);
    long double diff = x - lower;  // exact: both share the binade of x
    long double r = lower;
    if (diff > 0.5L || (diff == 0.5L && std::fmod(lower, 2.0L) != 0))
        r = lower + 1;
    return detail::ToInt64Saturated(r);
}
inline std::int64_t Round(double x)
{
    return Round(static_cast<long double>(x));
}
// A whole number is already rounded (and would otherwise be ambiguous).
template <std::integral T>
std::int64_t Round(T x)
{
    return static_cast<std::int64_t>(x);
}

// Cuts toward zero, gives a whole number.
inline std::int64_t Trunc(long double x)
{
    return detail::ToInt64Saturated(std::trunc(x));
}
inline std::int64_t Trunc(double x)
{
    return Trunc(static_cast<long double>(x));
}

// Cuts toward zero and keeps a real.
inline double Int(double x)
{
    return std::trunc(x);
}
inline long double Int(long double x)
{
    return std::trunc(x);
}

// The part after the decimal point, with the sign of x.
inline double Frac(double x)
{
    return x - std::trunc(x);
}
inline long double Frac(long double x)
{
    return x - std::trunc(x);
}

class EDivByZero : public std::domain_error {
public:
    EDivByZero() : std::domain_error("Division durch Null") {}
};

// Whole-number division toward zero (-7 div 2 = -3); division by 0 throws.
inline std::int64_t Div(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw EDivByZero();
    if (b == -1)
        return a == std::numeric_limits<std::int64_t>::min() ? a : -a;
    return a / b;
}

}  // namespace rtl
