#pragma once
// A figure the user typed reads as typed wherever it is shown: with its own
// decimals (at least minDecimals), so a typed 2,675 or 0,0000001 is not shown
// as 2,68 or 0,0000 beside results worked out from it. A figure the program
// worked out is rounded once to the decimals of its kind.
#include "rtl/Format.h"

#include <QString>

namespace rtl {

// The most decimals a figure is shown with; a typed figure has at most 15
// significant digits, so this reaches every one from 1E-25 up.
inline constexpr int kMostFigureDecimals = 40;

// The decimals a typed figure needs to read as typed: minDecimals or more.
inline int TypedDecimals(double typed, int minDecimals = 2)
{
    for (int decimals = minDecimals; decimals < kMostFigureDecimals; ++decimals)
        if (AsShown(typed, decimals) == typed)
            return decimals;
    return minDecimals > kMostFigureDecimals ? minDecimals : kMostFigureDecimals;
}

// A pattern of that kind ('n' grouped, 'f' plain, 'm' money), width (0: no
// padding) and decimals.
inline QString FigurePattern(char kind, int width, int decimals)
{
    return width > 0 ? QStringLiteral("%%1.%2%3").arg(width).arg(decimals).arg(QLatin1Char(kind))
                     : QStringLiteral("%.%1%2").arg(decimals).arg(QLatin1Char(kind));
}

// The typed figure's text by the pattern kind in the width given.
inline QString TypedFigureText(double typed, int minDecimals = 2, char kind = 'n', int width = 0)
{
    return Format(FigurePattern(kind, width, TypedDecimals(typed, minDecimals)), {typed});
}

// A figure by where it comes from: typed, as typed (with decimals at least);
// worked out, rounded once to decimals.
inline QString FigureText(double v, bool typed, int decimals, char kind = 'n', int width = 0)
{
    return typed ? TypedFigureText(v, decimals, kind, width)
                 : Format(FigurePattern(kind, width, decimals), {v});
}

// The text of a figure in an entry field or cell: fixed decimals, at least
// minDecimals, as many more as it needs to read back as the same figure
// (0,0000001, not "1E-7"); no thousands points, so the entry reads it.
inline QString EntryFigureText(double v, int minDecimals = 2)
{
    for (int decimals = minDecimals; decimals <= kMostFigureDecimals; ++decimals) {
        const QString text = Format(QStringLiteral("%.%1f").arg(decimals), {v});
        double back = 0;
        if (TryStrToFloat(text, back) && back == v)
            return text;
    }
    return FloatToStr(v);
}

}  // namespace rtl
