#pragma once
// A count said with its noun in the number the count takes: "1 Datensatz",
// "5 Datensätze".
#include <QString>

namespace rtl {

inline QString CountWithNoun(int n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

// What a file's opening says it read: its records as the user counts them.
inline QString RecordsReadMessage(int n)
{
    return CountWithNoun(n, QStringLiteral("Datensatz"), QStringLiteral("Datensätze")) +
           QStringLiteral(" gelesen!");
}

}  // namespace rtl
