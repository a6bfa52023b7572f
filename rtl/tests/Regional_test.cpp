/*
 * Tests how format settings are built: the German defaults, and the mapping of an lconv's monetary
 * fields to the CurrencyFormat and NegCurrFormat layout numbers. It also covers replacing the
 * current settings, and a weekday-plus-date text made from the short day names and a date pattern
 * converted from POSIX form. A locale without a currency symbol falls back to the German defaults.
 */
#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <climits>

using namespace rtl;

namespace {

// The lconv only points to the strings passed in. Both monetary separators copy the numeric ones,
// and the positive and negative placement fields are set separately.
std::lconv Lconv(const char* currency, const char* decimal, const char* thousands, char precedes,
                 char space, char nPrecedes, char nSpace, char signPosn)
{
    std::lconv lc{};
    lc.currency_symbol = const_cast<char*>(currency);
    lc.decimal_point = const_cast<char*>(decimal);
    lc.thousands_sep = const_cast<char*>(thousands);
    lc.mon_decimal_point = const_cast<char*>(decimal);
    lc.mon_thousands_sep = const_cast<char*>(thousands);
    lc.p_cs_precedes = precedes;
    lc.p_sep_by_space = space;
    lc.n_cs_precedes = nPrecedes;
    lc.n_sep_by_space = nSpace;
    lc.n_sign_posn = signPosn;
    lc.frac_digits = 2;
    return lc;
}

}  // namespace

TEST(Regional, GermanSettings)
{
    const TFormatSettings g = GermanSettings();
    EXPECT_EQ(g.DecimalSeparator, u',');
    EXPECT_EQ(g.ThousandSeparator, u'.');
    EXPECT_EQ(g.CurrencyString, QStringLiteral("€"));
    EXPECT_EQ(g.CurrencyFormat, 3);
    EXPECT_EQ(g.NegCurrFormat, 8);
    EXPECT_EQ(g.CurrencyDecimals, 2);
    EXPECT_EQ(Format(QStringLiteral("%.2m"), {-1234.5}, g), QStringLiteral("-1.234,50 €"));
}

TEST(Regional, LocaleWithoutCurrencyGivesGermanSettings)
{
    std::lconv c = Lconv("", ".", "", CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX);
    // In an lconv, CHAR_MAX marks a value as not available, as the C locale reports it.
    c.frac_digits = CHAR_MAX;
    EXPECT_EQ(SettingsFromLconv(c), GermanSettings());
}

TEST(Regional, LocaleDescriptionsMapToLayouts)
{
    // de_DE: "1.234,50 €", "-1.234,50 €"
    TFormatSettings de = SettingsFromLconv(Lconv("€", ",", ".", 0, 1, 0, 1, 1));
    EXPECT_EQ(de, GermanSettings());

    // en_US: "$1,234.50", "-$1,234.50"
    TFormatSettings us = SettingsFromLconv(Lconv("$", ".", ",", 1, 0, 1, 0, 1));
    EXPECT_EQ(us.DecimalSeparator, u'.');
    EXPECT_EQ(us.ThousandSeparator, u',');
    EXPECT_EQ(us.CurrencyFormat, 0);
    EXPECT_EQ(us.NegCurrFormat, 1);
    EXPECT_EQ(Format(QStringLiteral("%.2m"), {-1234.5}, us), QStringLiteral("-$1,234.50"));

    struct Case {
        char precedes, space, signPosn;
        int layout;
    };
    // Each case gives cs_precedes, sep_by_space and n_sign_posn, used for both signs, together
    // with the layout number expected. For example, {1, 0, 2, 3} means symbol first, no space, and
    // the sign after the amount and the symbol.
    const Case negatives[] = {{1, 0, 0, 0}, {1, 1, 0, 14}, {0, 0, 0, 4}, {0, 1, 0, 15},
                              {1, 0, 2, 3}, {1, 1, 2, 11}, {1, 0, 4, 2}, {1, 1, 4, 12},
                              {0, 0, 3, 6}, {0, 1, 3, 13}, {0, 0, 2, 7}, {0, 1, 2, 10},
                              {1, 1, 1, 9}, {0, 0, 1, 5}};
    for (const Case& c : negatives)
        EXPECT_EQ(SettingsFromLconv(
                      Lconv("X", ",", ".", c.precedes, c.space, c.precedes, c.space, c.signPosn))
                      .NegCurrFormat,
                  c.layout)
            << int(c.precedes) << int(c.space) << int(c.signPosn);

    // A thousands separator equal to the decimal separator would make
    // numbers unreadable: no grouping then.
    EXPECT_TRUE(SettingsFromLconv(Lconv("X", ",", ",", 0, 1, 0, 1, 1)).ThousandSeparator.isNull());
}

TEST(Regional, SetFormatSettingsReplacesTheCurrentOnes)
{
    // The settings are shared by every later Format call, so the test puts the saved ones back.
    const TFormatSettings saved = FormatSettings();
    TFormatSettings dm = GermanSettings();
    dm.CurrencyString = QStringLiteral("DM");
    SetFormatSettings(dm);
    EXPECT_EQ(FormatSettings().CurrencyString, QStringLiteral("DM"));
    SetFormatSettings(saved);
    EXPECT_EQ(FormatSettings(), saved);
}

namespace {

TEST(RegionalDates, ShortDayAndDateFollowTheSettings)
{
    const rtl::TFormatSettings german = rtl::GermanSettings();
    // 3 March 2003 was a Monday and 9 March a Sunday, so both the first and the last of the seven
    // short names are checked.
    EXPECT_EQ(rtl::ShortDayDateText(QDate(2003, 3, 3), german), QStringLiteral("Mo, 03.03.2003"));
    EXPECT_EQ(rtl::ShortDayDateText(QDate(2003, 3, 9), german), QStringLiteral("So, 09.03.2003"));

    rtl::TFormatSettings other = german;
    other.ShortDayNames = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                           QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                           QStringLiteral("Sun")};
    // %y becomes a two-digit year, which gives 03 for 2003.
    other.ShortDateFormat = rtl::QtDateFormatFromPosix(QStringLiteral("%m/%d/%y"));
    EXPECT_EQ(rtl::ShortDayDateText(QDate(2003, 3, 8), other), QStringLiteral("Sat, 03/08/03"));

    // Fields other than day, month and year keep the fallback.
    EXPECT_EQ(rtl::QtDateFormatFromPosix(QStringLiteral("%d.%m.%Y")), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(rtl::QtDateFormatFromPosix(QStringLiteral("%e %b %Y")), QString());
    // Literal characters such as the trailing dots are carried over unchanged.
    EXPECT_EQ(rtl::QtDateFormatFromPosix(QStringLiteral("%d.%m.")), QStringLiteral("dd.MM."));
}

}  // namespace
