#pragma once
// Checks that every row of an annuity period table adds up as shown, to
// within the roundings of its figures (each is its exact value rounded
// once): start capital, payment (added or withdrawn) and the interest
// credited give the end capital, each row starts where the one before
// ended, and the period interests of a year add up to the interest it
// credits.
#include "mathematics/renten.h"
#include "rtl/Format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace annuitytest {

// A table cell in cents; a blank cell is 0.
inline qint64 CellCents(const QString& cell)
{
    QString text = cell.trimmed();
    if (text.isEmpty())
        return 0;
    text.remove(QLatin1Char('.'));
    double v = 0;
    EXPECT_TRUE(rtl::TryStrToFloat(text, v)) << cell.toStdString();
    return qint64(std::llround(v * 100));
}

inline void ExpectRowsAddUp(const AnnuityPeriodTable& t, bool withdrawn)
{
    qint64 before = t.rows.isEmpty() ? 0 : CellCents(t.rows[0][1]);
    qint64 periodSum = 0;
    int periodsSummed = 0;
    for (int r = 0; r < t.rows.size(); ++r) {
        const QStringList& row = t.rows[r];
        SCOPED_TRACE(testing::Message()
                     << "row " << r + 1 << ": " << row.join(QLatin1Char('|')).toStdString());
        const qint64 start = CellCents(row[1]);
        const qint64 payment = CellCents(row[2]);
        const qint64 interest = CellCents(row[3]);
        EXPECT_EQ(start, before);
        EXPECT_LE(std::abs(start + (withdrawn ? -payment : payment) + interest - CellCents(row[4])),
                  1);
        before = CellCents(row[4]);
        if (row.size() > 5 && !row[5].trimmed().isEmpty()) {
            periodSum += CellCents(row[5]);
            ++periodsSummed;
            if (!row[3].trimmed().isEmpty()) {
                EXPECT_LE(2 * std::abs(periodSum - interest), periodsSummed + 1);
                periodSum = 0;
                periodsSummed = 0;
            }
        }
    }
    EXPECT_EQ(periodSum, 0) << "period interests after the last year's end";
}

}  // namespace annuitytest
