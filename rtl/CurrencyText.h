#pragma once
// The currency sign as the program's texts show it, cut from 1 formatted as
// money under the regional settings ("1 €" under German settings). Screens
// cut it in slightly different ways, each laid out for its own captions; every
// way has its name here so that a form picks one instead of cutting again.
#include "rtl/Regional.h"

#include <QString>

namespace rtl {

// The text of 1 as money, "%1.0m": "1 €", "1 DM", "$1".
QString MoneyTextOfOne(const TFormatSettings& settings = FormatSettings());

// Field captions and column titles: the text after the first blank, at most
// four characters; with no blank the first four characters ("€", "DM").
QString CurrencySign(const TFormatSettings& settings = FormatSettings());

// Axis caption of the sheet's ready-made charts: a blank, then up to four
// characters from the first blank on ("  €").
QString ChartCurrencyLabel(const TFormatSettings& settings = FormatSettings());

// The money text from its third character on ("€"): the sales form's sign.
QString CurrencyFromThirdCharacter(const TFormatSettings& settings = FormatSettings());

// Axis caption of the loan charts: a blank, then the money text from its
// third character on (" €").
QString LoanChartCurrencyLabel(const TFormatSettings& settings = FormatSettings());

// What follows the number in a money cell (" €") when the number comes
// first; otherwise the bare currency string, so that a sign placed before
// the number never cuts digits away.
QString CurrencySuffix(const TFormatSettings& settings = FormatSettings());

}  // namespace rtl
