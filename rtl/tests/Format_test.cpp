/*
 * Tests the pattern formatter and the text-to-number conversions. The German settings are the
 * default, beside a DM variant and US-style separators. Most tests are tables of pattern, value
 * and expected text, and each failure prints its pattern and value. They cover widths, precisions
 * and money layouts, the rounding of a value's 18-digit decimal, whole numbers and texts, broken
 * patterns, the settings in force, FloatToStr, StrToFloat, StrToInt and Trim.
 */
#include "rtl/Format.h"
#include "testsupport/PrintQString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace rtl;

namespace {

TFormatSettings German()
{
    return GermanSettings();
}

TFormatSettings DM()
{
    TFormatSettings s = GermanSettings();
    s.CurrencyString = QStringLiteral("DM");
    return s;
}

// Dot decimals, comma grouping and the dollar sign directly before the figure; the other fields
// keep their defaults. NegCurrFormat 1 puts the minus before the sign, giving "-$1,234.50".
TFormatSettings US()
{
    TFormatSettings s;
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = u',';
    s.CurrencyString = QStringLiteral("$");
    s.CurrencyFormat = 0;
    s.NegCurrFormat = 1;
    return s;
}

// The pattern is read as UTF-8, so the cases can hold the euro sign and umlauts.
QString F(const char* pattern, std::initializer_list<FormatArg> args,
          const TFormatSettings& s = GermanSettings())
{
    return Format(QString::fromUtf8(pattern), args, s);
}

}  // namespace

TEST(Format, PatternsOfTheProgram)
{
    struct Case {
        const char* pattern;
        long double value;
        const char* expected;
    };
    // Width is a minimum, padded on the left. "%12.2m" of 1234.5 gives "1.234,50 €", 10
    // characters, plus two leading blanks. "%6.1n" of 999.96 becomes "1.000,0", 7 characters,
    // which is not cut to 6.
    const Case cases[] = {
        {"%12.2m", 1234.5, "  1.234,50 \u20AC"},
        {"%14.0n", 1234567.4, "     1.234.567"},
        {"%1.0m", 1, "1 \u20AC"},
        {"%5.0m", 1, "  1 \u20AC"},
        {"%12.2m", -1234.5, " -1.234,50 \u20AC"},
        {"%16.0m", 1234567890.0, " 1.234.567.890 \u20AC"},
        {"%6.1n", 999.96, "1.000,0"},  // width is a minimum
        {"%6.2f", 3.14159, "  3,14"},
        {"%12.2f", 1234567.891, "  1234567,89"},
        {"%12.2n", -0.5, "       -0,50"},
        {"%9.0n", 999.0, "      999"},
        {"%.3n", 1234.5678, "1.234,568"},
        {"%m", 1234.5, "1.234,50 \u20AC"},  // precision from the settings
        {"%f", 2.0, "2,00"},                // default two places
        {"%-8.1f|", 2.25, "2,3     |"},     // left aligned, half away from zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(F(c.pattern, {c.value}), QString::fromUtf8(c.expected))
            << c.pattern << " " << double(c.value);
}

TEST(Format, RoundsThe18DigitDecimalHalfAwayFromZero)
{
    // The stored value first becomes a decimal of 18 significant digits; that
    // decimal is rounded half away from zero. Doubles and long doubles differ
    // where they store a decimal half on different sides.
    struct Case {
        const char* pattern;
        // A FormatArg, so one table holds double and long double values; its real() is printed on
        // failure.
        FormatArg value;
        const char* expected;
    };
    // 404002.0 / 400 is stored just below 1010.005, but its 18-digit decimal reads
    // 1010.00500000000000, so two places give 1.010,01. A tie in the 18th digit itself goes to
    // even first: …005 becomes …000 and …015 becomes …020. A negative figure that rounds to zero
    // loses its minus sign.
    const Case cases[] = {
        // exact halves
        {"%.0f", 0.5, "1"},
        {"%.0f", 1.5, "2"},
        {"%.0f", 2.5, "3"},
        {"%.0f", -2.5, "-3"},
        {"%.2f", 0.125, "0,13"},
        {"%.1f", 0.25, "0,3"},
        {"%.2f", 0.375, "0,38"},
        {"%.0n", 1234567.5, "1.234.568"},
        {"%.0f", 2.5L, "3"},
        {"%.2f", -0.125L, "-0,13"},
        {"%.1m", 1234567.25L, "1.234.567,3 \u20AC"},
        // 1010.00499999999999545 reads 1010.00500000000000
        {"%.2m", 404002.0 / 400, "1.010,01 \u20AC"},
        {"%.2m", 0 - 404002.0 / 400, "-1.010,01 \u20AC"},
        {"%18.2m", 150 * 675200.33 / 100, "    1.012.800,50 \u20AC"},  // ...800.49499999999999534
        // a half cent is decided on the decimal figure, not on the binary
        // neighbour just below it
        {"%.2f", 2.675, "2,68"},   // 2.67499999999999982
        {"%.2f", 2.675L, "2,68"},  // 2.67500000000000000
        {"%.2f", 1.005, "1,01"},   // 1.00499999999999989
        {"%.2f", 9.995, "10,00"},  // 9.99499999999999922
        {"%.2f", 1.005L, "1,01"},
        {"%.2f", 1000 * 1.035 * 1.035, "1071,23"},
        {"%.2f", -1071.225, "-1071,23"},
        {"%.2f", 1071.2249, "1071,22"},
        {"%.2f", 1071.22499999, "1071,22"},
        {"%.2m", 4825.275, "4.825,28 \u20AC"},
        {"%.2f", 72.735, "72,74"},
        {"%.2f", 20.005, "20,01"},
        {"%.2f", 25.625, "25,63"},
        {"%.2f", 0.625, "0,63"},
        {"%.2f", 99.999, "100,00"},
        {"%.0m", 999.5, "1.000 \u20AC"},
        // a tie at the 18th digit goes to the even neighbour first
        {"%.0f", 1000000000000000005.0L, "1000000000000000000"},
        {"%.0f", 1000000000000000015.0L, "1000000000000000020"},
        // past the decimal figure all are zeros
        {"%.18e", 7.450580596923828125e-9, "7,45058059692383000E-009"},
        {"%.20f", 0.1, "0,10000000000000000000"},
        {"%.0f", 123456789012345678.0L, "123456789012345678"},  // whole: exact
        // scientific and general round the same decimal
        {"%.6e", 404002.0 / 400, "1,01001E+003"},
        {"%.6g", -404002.0 / 400, "-1010,01"},
        {"%.3e", 2.675L, "2,68E+000"},
        {"%.3g", 2.675, "2,68"},
        {"%.2e", 9.96, "1,0E+001"},
        // a zero result carries no minus sign
        {"%.2f", -0.001, "0,00"},
        {"%.0m", -0.4, "0 \u20AC"},
        {"%.2n", -0.00499, "0,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(F(c.pattern, {c.value}), QString::fromUtf8(c.expected))
            << c.pattern << " " << double(c.value.real());
}

TEST(Format, AFigureHasFifteenDigitsWhateverItsType)
{
    // Past the decimal figure all are zeros, for a long double as for a
    // double (which would show 0,333333333333333315 from its binary value).
    long double v = 1.0L / 3.0L;
    // A long double 1/3 holds more digits than a double 1/3, yet both must print fifteen 3s and
    // then zeros, so the text does not depend on the argument type.
    EXPECT_EQ(F("%.18f", {v}), QStringLiteral("0,333333333333333000"));
    EXPECT_EQ(F("%.18f", {1.0 / 3.0}), QStringLiteral("0,333333333333333000"));
    EXPECT_EQ(F("%.0f", {2.5L}), QStringLiteral("3"));
}

TEST(Format, MoneyLayoutsAndCurrencies)
{
    EXPECT_EQ(F("%1.0m", {1}, DM()), QStringLiteral("1 DM"));
    EXPECT_EQ(F("%.2m", {-1234.5}, US()), QStringLiteral("-$1,234.50"));
    EXPECT_EQ(F("%.2m", {1234.5}, US()), QStringLiteral("$1,234.50"));

    // The index into this table is the NegCurrFormat value, from 0 (bracketed, sign first) to 15.
    const char* negatives[16] = {"(\u20AC1,5)", "-\u20AC1,5",  "\u20AC-1,5",   "\u20AC1,5-",
                                 "(1,5\u20AC)", "-1,5\u20AC",  "1,5-\u20AC",   "1,5\u20AC-",
                                 "-1,5 \u20AC", "-\u20AC 1,5", "1,5 \u20AC-",  "\u20AC 1,5-",
                                 "\u20AC -1,5", "1,5- \u20AC", "(\u20AC 1,5)", "(1,5 \u20AC)"};
    TFormatSettings s = German();
    for (int layout = 0; layout < 16; ++layout) {
        s.NegCurrFormat = layout;
        EXPECT_EQ(F("%.1m", {-1.5}, s), QString::fromUtf8(negatives[layout])) << layout;
    }
    // CurrencyFormat 0 to 3 put the sign before or after the figure, without a blank and then with
    // one.
    const char* positives[4] = {"\u20AC1,5", "1,5\u20AC", "\u20AC 1,5", "1,5 \u20AC"};
    for (int layout = 0; layout < 4; ++layout) {
        s.CurrencyFormat = layout;
        EXPECT_EQ(F("%.1m", {1.5}, s), QString::fromUtf8(positives[layout])) << layout;
    }
    // Reset, because the loops above left both currency layouts changed. A null thousand separator
    // then turns grouping off.
    s = German();
    s.ThousandSeparator = QChar();
    EXPECT_EQ(F("%.0n", {1234567}, s), QStringLiteral("1234567"));
}

TEST(Format, WholeNumbersTextsAndMixedPatterns)
{
    EXPECT_EQ(F("%4d", {7}), QStringLiteral("   7"));
    EXPECT_EQ(F("%-4d|", {7}), QStringLiteral("7   |"));
    EXPECT_EQ(F("%.3d", {-5}), QStringLiteral("-005"));
    EXPECT_EQ(F("%d", {std::numeric_limits<std::int64_t>::min()}),
              QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(F("%19s", {QStringLiteral("Größe")}), QStringLiteral("              Größe"));
    // On a text, the precision cuts it to that many characters instead of giving decimals.
    EXPECT_EQ(F("%-6s|%.2s", {"ab", "xyz"}), QStringLiteral("ab    |xy"));
    EXPECT_EQ(F("%7s%15.1n 100%%", {"Jahr", 12.25}), QStringLiteral("   Jahr           12,3 100%"));
    // The whole number 12 is taken as a real by %f, while %d with 1.5 throws below.
    EXPECT_EQ(F("%12.2f", {12}), QStringLiteral("       12,00"));  // whole numbers are reals too
    EXPECT_EQ(F("ohne", {}), QStringLiteral("ohne"));
}

// Without a precision, %e gives 15 significant digits and a three-digit signed exponent. %g writes
// its exponent unpadded, as in "1,23E3". 9.96 at two significant digits carries over into the next
// exponent.
TEST(Format, ScientificAndGeneral)
{
    EXPECT_EQ(F("%e", {1234.5}), QStringLiteral("1,23450000000000E+003"));
    EXPECT_EQ(F("%.3e", {-0.00012345}), QStringLiteral("-1,23E-004"));
    EXPECT_EQ(F("%.2e", {9.96}), QStringLiteral("1,0E+001"));
    EXPECT_EQ(F("%g", {1234.5}), QStringLiteral("1234,5"));
    EXPECT_EQ(F("%.3g", {1234.5}), QStringLiteral("1,23E3"));
    EXPECT_EQ(F("%8.3g|", {0.5}), QStringLiteral("     0,5|"));
}

TEST(Format, BrokenPatternsAndArgumentsThrow)
{
    // A directive without an argument, a width without a type, a dot without a precision, an
    // unknown type letter, and a percent sign at the end.
    const char* bad[] = {"%d", "%5", "%.f", "%q", "abc%"};
    for (const char* p : bad)
        EXPECT_THROW(F(p, {}), EConvertError) << p;
    // Arguments of the wrong kind also throw: a real for %d, a text for %f, a whole number for %s.
    EXPECT_THROW(F("%d", {1.5}), EConvertError);
    EXPECT_THROW(F("%f", {"1"}), EConvertError);
    EXPECT_THROW(F("%s", {3}), EConvertError);
    try {
        F("%d", {"x"});
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("%d")));
    }
}

TEST(Format, UsesTheSettingsInForce)
{
    // This test changes the global settings, so they are saved first and restored at its end for
    // the tests that follow.
    const TFormatSettings saved = FormatSettings();
    SetFormatSettings(DM());
    EXPECT_EQ(Format(QStringLiteral("%1.0m"), {1}), QStringLiteral("1 DM"));
    SetFormatSettings(US());
    EXPECT_EQ(Format(QStringLiteral("%.1f"), {2.5}), QStringLiteral("2.5"));
    EXPECT_EQ(FloatToStr(2.5), QStringLiteral("2.5"));
    SetFormatSettings(saved);
}

TEST(FloatToStr, ShortestGeneralFormWith15Digits)
{
    struct Case {
        double value;
        const char* expected;
    };
    // At most 15 significant digits, with trailing zeros dropped. 1e15 would need 16 digits in
    // fixed form and becomes "1E15". 0.0001 stays fixed, while 0.00001 becomes "1E-5". The binary
    // noise of 0.1 + 0.2 does not show.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1234.5, "1234,5"},
        {-1234.5, "-1234,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {100, "100"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {-1.25e-7, "-1,25E-7"},
        {0.000123, "0,000123"},
        {9.9999999999999999e14, "1E15"},
        {52799990209.35215, "52799990209,3522"},  // ...209.35214996 reads ...209.352150000
        {404002.0 / 400, "1010,005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value, German()), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity(), German()), QStringLiteral("INF"));
    EXPECT_EQ(FloatToStr(std::nan(""), German()), QStringLiteral("NAN"));
}

TEST(StrToFloat, ReadsByTheRegionalSeparator)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks and control characters around the figure are allowed, either the whole or the
    // fraction part may be empty, and the exponent letter may be in either case.
    const Case good[] = {{"1234,5", 1234.5}, {"  -12,5  ", -12.5}, {"+3", 3},      {",5", 0.5},
                         {"5,", 5},          {"1,5E3", 1500},      {"2e-2", 0.02}, {"\t7\r\n", 7}};
    for (const Case& c : good) {
        double v = -1;
        EXPECT_TRUE(TryStrToFloat(QString::fromUtf8(c.text), v, German())) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromUtf8(c.text), German()), c.value) << c.text;
    }
    // Rejected: a dot under German settings, grouped or repeated separators, trailing text, a lone
    // sign or separator, an exponent without digits, an out-of-range exponent and a doubled sign.
    const char* bad[] = {"",  "   ", "1.5",   "1.234,50",   "1,2,3", "12a", "-",
                         ",", "1E",  "1 000", "1,5 \u20AC", "1e999", "--1"};
    for (const char* t : bad) {
        // Starts at 42 so the check below proves a failed read leaves the variable untouched;
        // StrToFloat throws for the same texts.
        double v = 42;
        EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(t), v, German())) << t;
        EXPECT_EQ(v, 42) << t;
        EXPECT_THROW(StrToFloat(QString::fromUtf8(t), German()), EConvertError) << t;
    }
    double us = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("1.5"), us, US()));
    EXPECT_EQ(us, 1.5);
    long double ld = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("0,1"), ld, German()));
    // The long double overload must give 0.1L itself, not a widened double.
    EXPECT_EQ(ld, 0.1L);
    try {
        StrToFloat(QStringLiteral("abc"), German());
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' ist kein gültiger Gleitkommawert"));
    }
}

TEST(StrToInt, WholeNumbersOf32Bits)
{
    int v = 0;
    EXPECT_TRUE(TryStrToInt(QStringLiteral(" -42 "), v));
    EXPECT_EQ(v, -42);
    EXPECT_TRUE(TryStrToInt(QStringLiteral("2147483647"), v));
    EXPECT_EQ(v, 2147483647);
    EXPECT_TRUE(TryStrToInt(QStringLiteral("-2147483648"), v));
    EXPECT_EQ(v, std::numeric_limits<int>::min());
    // The first value beyond either end of the 32-bit range fails, as do decimals, inner blanks, a
    // lone sign and a hex prefix.
    const char* bad[] = {"",    " ", "12,5", "2147483648", "-2147483649", "99999999999999999999",
                         "1 2", "+", "0x10"};
    for (const char* t : bad) {
        v = 7;
        EXPECT_FALSE(TryStrToInt(QString::fromUtf8(t), v)) << t;
        EXPECT_EQ(v, 7);
        EXPECT_THROW(StrToInt(QString::fromUtf8(t)), EConvertError) << t;
    }
    EXPECT_EQ(StrToInt(QStringLiteral("+15")), 15);
    EXPECT_EQ(IntToStr(-123), QStringLiteral("-123"));
}

TEST(Trim, RemovesBlanksAndControlCharacters)
{
    EXPECT_EQ(Trim(QStringLiteral(" \t a b \r\n")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    // Only codes up to the blank are trimmed, so a non-breaking space stays.
    EXPECT_EQ(Trim(QStringLiteral("\u00A0x")),
              QStringLiteral("\u00A0x"));  // only codes up to blank
}

TEST(Format, HugeValuesKeepAllDigits)
{
    // The fixed form of 1e300 is a 1 and 300 zeros, 301 characters, with no switch to an exponent.
    EXPECT_EQ(F("%.0f", {1e300}).size(), 301);
    EXPECT_EQ(F("%.0n", {1e21}), QStringLiteral("1.000.000.000.000.000.000.000"));
}
