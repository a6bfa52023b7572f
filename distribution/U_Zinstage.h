#pragma once
// Interest days of a date within its year by the 30/360 rule: every month
// has 30 days, the year 360; the 28th and 29th of February count as the end
// of February. Dates are texts "dd.mm.yyyy": day and month are read by
// position, what follows the month is ignored.
#include <QString>

#include <optional>

// Days from the start of the year to the date; nothing when day or month
// is not a number.
std::optional<int> DaysFromYearStart(const QString& date);
// Days from the date to the end of the year; nothing when unreadable.
std::optional<int> DaysToYearEnd(const QString& date);

// The message an evaluation refuses an unreadable date with.
inline const QString ZinstageNoDateMessage = QStringLiteral("Kein gültiges Datum!");
