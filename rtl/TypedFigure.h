#pragma once
// A figure the user typed reads as typed wherever it is shown: with its own
// decimals (at least minDecimals, at most four), so a typed 2,675 or 8,1255
// is not shown as 2,68 or 8,13 beside results worked out from it. A figure
// with more than four decimals shows four.
#include "rtl/Format.h"

#include <QString>

namespace rtl {

// The decimals a typed figure needs to read as typed: minDecimals .. 4.
inline int TypedDecimals(double typed, int minDecimals = 2)
{
    for (int decimals = minDecimals; decimals < 4; ++decimals)
        if (AsShown(typed, decimals) == typed)
            return decimals;
    return minDecimals > 4 ? minDecimals : 4;
}

// The figure's text by the pattern kind ('n' grouped, 'f' plain, 'm' money)
// in the width given (0: no padding).
inline QString TypedFigureText(double typed, int minDecimals = 2, char kind = 'n', int width = 0)
{
    const QString pattern = width > 0 ? QStringLiteral("%%1.%2%3")
                                            .arg(width)
                                            .arg(TypedDecimals(typed, minDecimals))
                                            .arg(QLatin1Char(kind))
                                      : QStringLiteral("%.%1%2")
                                            .arg(TypedDecimals(typed, minDecimals))
                                            .arg(QLatin1Char(kind));
    return Format(pattern, {typed});
}

// The text of a figure in an entry field or cell: fixed decimals, at least
// minDecimals, as many more as it needs to read back as the same figure
// (0,0000001, not "1E-7"); no thousands points, so the entry reads it.
inline QString EntryFigureText(double v, int minDecimals = 2)
{
    for (int decimals = minDecimals; decimals <= 40; ++decimals) {
        const QString text = Format(QStringLiteral("%.%1f").arg(decimals), {v});
        double back = 0;
        if (TryStrToFloat(text, back) && back == v)
            return text;
    }
    return FloatToStr(v);
}

}  // namespace rtl
