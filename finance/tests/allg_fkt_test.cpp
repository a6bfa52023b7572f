// Power, Gcd and the depreciation settings file.
#include "finance/allg_fkt.h"

#include "rtl/Regional.h"
#include "rtl/TextFile.h"

#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

TEST(AllgFkt, PowerAndGcd)
{
    // Power takes a real exponent: 1.1 squared gives 1.21, and 2 to the power 0.5 gives the square
    // root of two, each within the stated tolerance.
    EXPECT_NEAR(Power(1.1, 2), 1.21, 1e-12);
    EXPECT_NEAR(Power(2, 0.5), 1.41421356, 1e-8);
    // Gcd works on doubles: 300000 and 200000 share 100000, and where the second divides the
    // first, as 40000 divides 200000, the second is the answer.
    EXPECT_DOUBLE_EQ(Gcd(300000, 200000), 100000);
    EXPECT_DOUBLE_EQ(Gcd(200000, 40000), 40000);
    EXPECT_DOUBLE_EQ(Gcd(7, 5), 1);
    // A quotient a hair below a whole number still counts as whole.
    EXPECT_NEAR(Gcd(6, 3 - 1e-12), 3, 1e-9);
    // A zero or a figure that is no number ends at once.
    EXPECT_DOUBLE_EQ(Gcd(6, 0), 6);
    // Two zeros give 1, not 0, and a NaN operand gives 1 as well.
    EXPECT_DOUBLE_EQ(Gcd(0, 0), 1);
    EXPECT_DOUBLE_EQ(Gcd(std::nan(""), 3), 1);
    // Only the sign is checked here: a huge first operand must still end with a positive result.
    EXPECT_GT(Gcd(1e300, 7), 0);
}

// TensDown divides v by ten in place while it is finite and above bound and returns the count:
// 12345 with bound 10 passes 1234.5, 123.45 and 12.345 and stops at 1.2345 after four divisions,
// while 100 with bound 100 is not divided at all.
TEST(AllgFkt, TensDownStopsAtTheBoundAndOnValuesThatAreNotFinite)
{
    struct Case {
        double v, bound;
        int divisions;
        double left;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c :
         {Case{12345, 10, 4, 1.2345}, Case{100, 100, 0, 100}, Case{101, 100, 1, 10.1},
          Case{-5e6, 10, 0, -5e6}, Case{inf, 10, 0, inf}, Case{-inf, 10, 0, -inf}}) {
        // A copy, because TensDown changes the value it is given.
        double v = c.v;
        EXPECT_EQ(TensDown(v, c.bound), c.divisions) << c.v;
        EXPECT_DOUBLE_EQ(v, c.left) << c.v;
    }
    double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is not divided; only the count is compared, since NaN never compares equal.
    EXPECT_EQ(TensDown(nan, 10), 0);
}

TEST(AllgFkt, AtLeastNearlyTakesRoundingNoiseAsEqual)
{
    const double k = 3333.33;  // k / 5 lies one unit in the last place below
    // This premise must hold on the platform, or the next check would not test rounding noise at
    // all.
    ASSERT_LT(k / 5, k * 20 / 100);
    EXPECT_TRUE(AtLeastNearly(k / 5, k * 20 / 100));
    EXPECT_TRUE(AtLeastNearly(2, 1));
    EXPECT_FALSE(AtLeastNearly(1, 2));
    // A shortfall of 0.01 is a real difference, not noise, so it is refused.
    EXPECT_FALSE(AtLeastNearly(99.99, 100));
    EXPECT_TRUE(AtLeastNearly(0, 0));
}

TEST(AllgFkt, PowerNMultipliesWholeTimes)
{
    // PowerN takes the count first and the base second; a count of zero gives 1 for any base, 0
    // included.
    EXPECT_DOUBLE_EQ(PowerN(0, 1.1), 1);
    EXPECT_DOUBLE_EQ(PowerN(0, 0), 1);
    EXPECT_DOUBLE_EQ(PowerN(4, 1.1), 1.1 * 1.1 * 1.1 * 1.1);
    // Base -2 multiplied three times gives -8.
    EXPECT_DOUBLE_EQ(PowerN(3, -2), -8);
    EXPECT_DOUBLE_EQ(PowerN(-3, 2), 1);  // no negative powers: ends at once
    // Deep powers stay a plain loop (no recursion depth).
    EXPECT_NEAR(PowerN(100000, 1.0000001), std::exp(100000 * std::log(1.0000001)), 1e-9);
}

TEST(AllgFkt, AfaSettingsKeepWhatWasReadAndDefaultTheRest)
{
    // German format settings come first, so that "2,5" reads as 2.5.
    rtl::SetFormatSettings(rtl::GermanSettings());
    struct Case {
        QStringList lines;
        double rate, multiple;
        QString wording;
    };
    const Case cases[] = {
        {{"x", "25", "x", "2", "x", "das Doppelte"}, 25, 2, "das Doppelte"},
        {{"x", "25", "x", "2"}, 25, 2, ""},                      // line 1 kept, wording empty
        {{"x", "25"}, 25, 3, "das Dreifache"},                   // multiple defaulted
        {{}, 30, 3, "das Dreifache"},                            // no file
        {{"x", "dreißig", "x", "2,5", "x", "w"}, 30, 2.5, "w"},  // regional decimal comma
        {{"x", "150", "x", "2", "x", "w"}, 100, 2, "w"},         // above 100 counts as 100
        {{"x", "20", "x", "zwei", "x", "w"}, 20, 3, "das Dreifache"},
    };
    for (const Case& c : cases) {
        const AfaSettings s = AfaSettingsFromLines(c.lines);
        // The joined lines name the failing case.
        EXPECT_DOUBLE_EQ(s.maxRate, c.rate) << c.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_DOUBLE_EQ(s.rateMultiple, c.multiple)
            << c.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(s.multipleText, c.wording) << c.lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST(AllgFkt, AfaSettingsReadFromFileWithItsLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("AfA.ini");
    ASSERT_TRUE(
        rtl::SaveLines(path, {"Höchstsatz", "25", "Vielfaches", "2", "Wortlaut", "das Doppelte"}));
    QStringList lines;
    // The same parsing, read from the file, and the raw lines are handed back through the pointer.
    const AfaSettings s = ReadAfaSettings(path, &lines);
    EXPECT_EQ(lines.size(), 6);
    EXPECT_DOUBLE_EQ(s.maxRate, 25);
    EXPECT_EQ(s.multipleText, "das Doppelte");
    // The list from the first read is reused, so a missing file must empty it, not leave the
    // earlier six lines.
    const AfaSettings missing = ReadAfaSettings(dir.filePath("fehlt.ini"), &lines);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_DOUBLE_EQ(missing.maxRate, 30);
    EXPECT_DOUBLE_EQ(missing.rateMultiple, 3);
}
