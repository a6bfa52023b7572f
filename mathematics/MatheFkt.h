#pragma once
// Numeric helpers of the business-mathematics units: the power every
// compounding factor goes through, the plain logarithmic power, and the
// rounding of a chart maximum to the top of its axis. No state.
#include <cstdint>

// Qualified by the unit (MatheFkt::Power): other topics have a Power of
// their own.
namespace MatheFkt {

// base^exponent. An exponent within 1e-7 of a whole number is taken as that
// number and multiplied out in extended precision (negative bases too;
// beyond 65 536 factors by repeated squaring);
// a fractional exponent of a base that is not positive gives 0, and so
// does 0^0.
double Power(double base, double exponent);

// e^(exponent * ln base), unguarded: base must be positive.
double PowerByLog(double base, double exponent);

// Top of a capital axis for the maximum x: above 10 the leading digit is
// raised by one (37 -> 40, 250 -> 300, 100 -> 110); 0 <= x <= 10 gives
// Trunc(x) + 1, so a small capital still gets an axis of its own.
std::int64_t RoundUpMagnitude(double x);

// The y step of a capital chart scaled to 12 steps: step, unless 12 of them
// stay under the largest capital (the step rules round small capitals
// down); then a tenth of the largest's rounded-up magnitude.
double CoveringStep(double step, double largest);

}  // namespace MatheFkt
