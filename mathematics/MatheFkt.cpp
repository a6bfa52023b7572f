#include "mathematics/MatheFkt.h"

#include "rtl/Rounding.h"

#include <cmath>

namespace MatheFkt {

double Power(double base, double exponent)
{
    if (base == 0 && exponent == 0)
        return 0;
    if (exponent == 0)
        return 1;
    const std::int64_t n = rtl::Round(exponent);
    if (std::fabs(std::fabs(exponent) - std::fabs(double(n))) < 1e-7) {
        long double product = 1;
        const std::int64_t count = n < 0 ? -n : n;
        for (std::int64_t i = 0; i < count; ++i)
            product *= base;
        return n > 0 ? double(product) : double(1 / product);
    }
    if (base > 0)
        return std::exp(exponent * std::log(base));
    return 0;
}

double PowerByLog(double base, double exponent)
{
    return std::exp(exponent * std::log(base));
}

std::int64_t RoundUpMagnitude(double x)
{
    if (!(x > 10))
        return x >= 0 ? rtl::Trunc(x) + 1 : 1;
    int divisions = 0;
    while (x > 10) {
        x /= 10;
        ++divisions;
    }
    return rtl::Round((rtl::Trunc(x) + 1) * Power(10, divisions));
}

}  // namespace MatheFkt
