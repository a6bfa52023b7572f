#include "costs/ShownFigures.h"

#include "rtl/Format.h"

#include <cmath>

double AsShown(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // The text's own rounding, read back: no second rule that could differ.
    double shown = 0;
    if (!rtl::TryStrToFloat(rtl::Format(QStringLiteral("%.%1f").arg(decimals), {value}), shown))
        return value;
    return shown;
}
