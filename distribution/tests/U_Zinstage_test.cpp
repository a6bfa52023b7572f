/*
 * Tests DaysFromYearStart and DaysToYearEnd, which read a "dd.mm" date with an optional year and
 * count days on a 30/360 calendar, returning nullopt for unreadable text.
 */
#include "distribution/U_Zinstage.h"

#include "testsupport/PrintQString.h"

#include <gtest/gtest.h>

namespace {

// Every month counts 30 days: 15.03 is 2 · 30 + 15 = 75, leaving 285. The last day of February
// counts as day 60 and the 31st as the 30th.
TEST(UZinstage, ThirtyThreeSixtyTable)
{
    struct Case {
        const char* date;
        int fromStart;
        int toEnd;
    };
    const Case cases[] = {
        {"01.01.2025", 1, 359},   {"31.01.2025", 30, 330}, {"15.03.2025", 75, 285},
        {"27.02.2025", 57, 303},  {"28.02.2025", 60, 300}, {"29.02.2024", 60, 300},
        {"01.04.2025", 91, 269},  {"01.10.2025", 271, 89}, {"31.12.2025", 360, 0},
        {"31.05.2025", 150, 210}, {"30.12", 360, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysFromYearStart(c.date), c.fromStart) << c.date;
        EXPECT_EQ(DaysToYearEnd(c.date), c.toEnd) << c.date;
    }
    // A month outside 1..12 follows the rule for any other month.
    EXPECT_EQ(DaysFromYearStart("10.13.2025"), 370);
    EXPECT_EQ(DaysToYearEnd("10.13.2025"), -10);
}

TEST(UZinstage, UnreadableDateIsNoDate)
{
    // The day and month must each be two digits with nothing before them.
    for (const char* text : {"", "1.4.2025", "ab.04.2025", "01.xx.2025", "01.0", " 1.04.2025"}) {
        EXPECT_EQ(DaysFromYearStart(text), std::nullopt) << text;
        EXPECT_EQ(DaysToYearEnd(text), std::nullopt) << text;
    }
}

}  // namespace
