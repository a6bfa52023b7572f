#include "mathematics/MatheFkt.h"

#include "rtl/Rounding.h"

#include <cmath>

namespace MatheFkt {

namespace {

// Whole exponents up to this are multiplied out factor by factor, as the
// period counts of every table need; a longer term (two billion years are
// accepted) squares the base instead of taking seconds.
constexpr std::uint64_t kMatheMultipliedOut = 1u << 16;

}  // namespace

double Power(double base, double exponent)
{
    if (base == 0 && exponent == 0)
        return 0;
    if (exponent == 0)
        return 1;
    const std::int64_t n = rtl::Round(exponent);
    if (std::fabs(std::fabs(exponent) - std::fabs(double(n))) < 1e-7) {
        long double product = 1;
        const std::uint64_t count = n < 0 ? 0 - std::uint64_t(n) : std::uint64_t(n);
        if (count <= kMatheMultipliedOut) {
            for (std::uint64_t i = 0; i < count; ++i)
                product *= base;
        } else {
            // Squaring: as many steps as the count has binary digits.
            long double square = base;
            for (std::uint64_t rest = count; rest != 0; rest >>= 1) {
                if (rest & 1)
                    product *= square;
                square *= square;
            }
        }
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
    // Dividing an infinite value never ends: no magnitude, as for no number.
    if (std::isinf(x))
        return 0;
    if (!(x > 10))
        return x >= 0 ? rtl::Trunc(x) + 1 : 1;
    int divisions = 0;
    while (x > 10) {
        x /= 10;
        ++divisions;
    }
    return rtl::Round((rtl::Trunc(x) + 1) * Power(10, divisions));
}

double CoveringStep(double step, double largest)
{
    return 12 * step < largest ? double(RoundUpMagnitude(largest)) / 10 : step;
}

}  // namespace MatheFkt
