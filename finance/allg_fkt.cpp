/*
 * Numeric helpers for the finance code, plus reading of the depreciation settings. ReadAfaSettings
 * loads a file's lines and hands them to AfaSettingsFromLines, which replaces a default only where
 * its line parses.
 */
#include "finance/allg_fkt.h"

#include "rtl/Format.h"
#include "rtl/TextFile.h"

#include <algorithm>
#include <cmath>

double Power(double base, double exponent)
{
    return std::exp(exponent * std::log(base));
}

double PowerN(int n, double x)
{
    double result = 1;
    for (int k = 0; k < n; ++k)
        result *= x;
    return result;
}

int TensDown(double& v, double bound)
{
    int divisions = 0;
    if (!std::isfinite(v))
        return 0;
    // Example: v = 4500 and bound 10 give 450, 45, 4.5; v ends at 4.5 and 3 is returned.
    while (v > bound) {
        v /= 10;
        ++divisions;
    }
    return divisions;
}

bool AtLeastNearly(double a, double b)
{
    return a >= b - 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

double Gcd(double x, double y)
{
    x = std::fabs(x);
    y = std::fabs(y);
    if (!std::isfinite(x) || !std::isfinite(y))
        return 1;
    // Euclid halves the pair at least every second step: a double's range
    // ends it long before this count, which only guards against a figure
    // that is no whole number.
    constexpr int kMaxSteps = 4096;
    for (int step = 0; step < kMaxSteps && y != 0; ++step) {
        // Example: (12, 8): trunc(12.000000001 / 8) = 1, 12 - 8 = 4, and adding 0.5 before trunc
        // keeps 4. The next pair (8, 4) leaves 0, so 4 is returned.
        const double r = std::trunc(x - y * std::trunc((x + 1e-9) / y) + 0.5);
        x = y;
        y = r;
    }
    // When both inputs are 0 the loop never runs, x stays 0 and 1 is returned.
    return x != 0 ? x : 1;
}

AfaSettings AfaSettingsFromLines(const QStringList& lines)
{
    AfaSettings s;
    double value = 0;
    if (lines.size() > 1 && rtl::TryStrToFloat(lines.at(1), value))
        s.maxRate = std::min(value, 100.0);
    if (lines.size() > 3 && rtl::TryStrToFloat(lines.at(3), value)) {
        s.rateMultiple = value;
        // The wording changes only together with a multiple that was read.
        s.multipleText = lines.size() > 5 ? lines.at(5) : QString();
    }
    return s;
}

AfaSettings ReadAfaSettings(const QString& path, QStringList* lines)
{
    QStringList read;
    // An unreadable file leaves the list empty, so every default holds.
    if (!rtl::LoadLines(path, read))
        read.clear();
    if (lines)
        *lines = read;
    return AfaSettingsFromLines(read);
}
