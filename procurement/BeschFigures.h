#pragma once
// Figures the program holds: a double keeps 15 significant digits, and the
// tables show money with its cents. A typed figure past that would show
// digits the program does not have, so an evaluation refuses it once and
// the entry stays for smaller figures.
#include "rtl/Format.h"

#include <QString>

#include <cmath>
#include <initializer_list>

inline bool BeschFigureHeld(double v)
{
    return std::isfinite(v) && std::fabs(v) * 100 < 1e15;
}

inline bool BeschFiguresHeld(std::initializer_list<double> values)
{
    for (double v : values)
        if (!BeschFigureHeld(v))
            return false;
    return true;
}

inline const QString BeschFiguresTooLarge =
    QStringLiteral("Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
                   "Beginnen Sie nochmal mit kleineren Eingabewerten !");

// v as a table shows it with that many decimals (rounded as the table's
// format rounds). A "=" row adds the parts as shown, so that it equals the
// rows above it to the cent.
inline double BeschShown(double v, int decimals)
{
    double shown = v;
    if (std::isfinite(v))
        rtl::TryStrToFloat(rtl::Format(QStringLiteral("%.%1f").arg(decimals), {v}), shown);
    return shown;
}

// The sum of parts as shown with that many decimals.
inline double BeschShownSum(std::initializer_list<double> parts, int decimals)
{
    double sum = 0;
    for (double v : parts)
        sum += BeschShown(v, decimals);
    return sum;
}
