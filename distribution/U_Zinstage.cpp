/*
 * Reads day and month as two ASCII digits at fixed positions (0 and 3) and turns them into 30/360
 * day counts. Each count clamps the day to 30, so the 31st counts as the 30th. For any date, the
 * two counts add up to 360.
 */
#include "distribution/U_Zinstage.h"

#include <algorithm>

namespace {

struct ZinstageDayMonth {
    int day = 0;
    int month = 0;
};

std::optional<int> ZinstageTwoDigits(const QString& date, int from)
{
    if (date.size() < from + 2)
        return std::nullopt;
    const QChar a = date[from];
    const QChar b = date[from + 1];
    // QChar::isDigit also accepts non-ASCII decimal digits; the upper bound keeps only '0' to '9',
    // so the arithmetic below yields 0 to 99.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
        return std::nullopt;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

std::optional<ZinstageDayMonth> ZinstageRead(const QString& date)
{
    const auto day = ZinstageTwoDigits(date, 0);
    const auto month = ZinstageTwoDigits(date, 3);
    if (!day || !month)
        return std::nullopt;
    return ZinstageDayMonth{*day, *month};
}

}  // namespace

std::optional<int> DaysFromYearStart(const QString& date)
{
    const auto dm = ZinstageRead(date);
    if (!dm)
        return std::nullopt;
    const int d = dm->day;
    const int c = std::min(d, 30);
    switch (dm->month) {
    case 1:
        return c;
    case 2:
        // February days before the 28th count on from January's 30, so 15.02 gives 45; the 28th,
        // 29th or any later February day gives 60, the month's end.
        return d < 28 ? d + 30 : 60;
    default:
        return c + (dm->month - 1) * 30;
    }
}

std::optional<int> DaysToYearEnd(const QString& date)
{
    const auto dm = ZinstageRead(date);
    if (!dm)
        return std::nullopt;
    const int d = dm->day;
    const int c = std::min(d, 30);
    switch (dm->month) {
    case 2:
        // 15.02 gives 330 - 15 = 315 and the 28th or later gives 300, matching the 45 and 60 from
        // the start count so each pair sums to 360.
        return d < 28 ? 330 - d : 300;
    case 12:
        return 30 - c;
    default:
        // 31.03 gives 9 * 30 + 30 - 30 = 270, and DaysFromYearStart gives 90 for it.
        return (12 - dm->month) * 30 + 30 - c;
    }
}
