/*
 * Table-driven tests of the currency texts derived from the format settings. Each case pairs
 * settings with the expected sign, chart labels and suffix. Every case runs under its own trace
 * name, so a failure names its placement.
 */
#include "rtl/CurrencyText.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Starts from the German settings and changes only the sign and its placement, so the cases differ
// in those two alone.
TFormatSettings WithCurrency(const QString& sign, int placement)
{
    TFormatSettings s = GermanSettings();
    s.CurrencyString = sign;
    s.CurrencyFormat = placement;
    return s;
}

struct CurrencyCase {
    const char* what;
    TFormatSettings settings;
    const char* sign;
    const char* chartLabel;
    const char* loanLabel;
    const char* suffix;
};

}  // namespace

// Each cut of the money text of 1, under placements with and without a blank
// and with the sign before or after the number.
TEST(CurrencyText, EveryCutUnderEachPlacement)
{
    // Placements 0 and 1 have no blank and place the sign before or after the number. There the
    // chart sign includes the figure "1" and the loan label is a lone blank.
    const CurrencyCase cases[] = {
        {"1 €", GermanSettings(), "€", "  €", " €", " €"},
        {"1 DM", WithCurrency("DM", 3), "DM", "  DM", " DM", " DM"},
        {"1 Euro, cut to four", WithCurrency("Euro!", 3), "Euro", "  Eur", " Euro!", " Euro!"},
        {"1€", WithCurrency("€", 1), "1€", " 1€", " ", "€"},
        {"€ 1", WithCurrency("€", 2), "1", "  1", " 1", "€"},
        {"$1", WithCurrency("$", 0), "$1", " $1", " ", "$"},
        {"$ 1", WithCurrency("$", 2), "1", "  1", " 1", "$"},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CurrencySign(c.settings), QString::fromUtf8(c.sign));
        EXPECT_EQ(ChartCurrencyLabel(c.settings), QString::fromUtf8(c.chartLabel));
        EXPECT_EQ(LoanChartCurrencyLabel(c.settings), QString::fromUtf8(c.loanLabel));
        // The loan label must also equal a blank followed by CurrencyFromThirdCharacter, which
        // checks the two functions against each other for every case.
        EXPECT_EQ(QLatin1Char(' ') + CurrencyFromThirdCharacter(c.settings),
                  QString::fromUtf8(c.loanLabel));
        EXPECT_EQ(CurrencySuffix(c.settings), QString::fromUtf8(c.suffix));
    }
}
