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

// Decimals of a table's money: none where every figure of the table is
// whole, else its cents, so that no figure is shown other than it is.
inline int BeschMoneyDecimals(std::initializer_list<double> figures)
{
    for (double v : figures)
        if (!std::isfinite(v) || v != std::trunc(v))
            return 2;
    return 0;
}
