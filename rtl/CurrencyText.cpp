/*
 * Derives the currency sign from the text of 1 formatted as money, so every label follows the
 * currency layout of the regional settings. Each function cuts that text in its own fixed way.
 */
#include "rtl/CurrencyText.h"

#include "rtl/Format.h"

namespace rtl {

QString MoneyTextOfOne(const TFormatSettings& settings)
{
    return Format(QStringLiteral("%1.0m"), {1}, settings);
}

QString CurrencySign(const TFormatSettings& settings)
{
    const QString one = MoneyTextOfOne(settings);
    const qsizetype blank = one.indexOf(u' ');
    return blank < 0 ? one.left(4) : one.mid(blank + 1, 4);
}

QString ChartCurrencyLabel(const TFormatSettings& settings)
{
    const QString one = MoneyTextOfOne(settings);
    const qsizetype blank = one.indexOf(u' ');
    // The blank itself is kept, so "1 €" yields two blanks before the sign. With no blank the cut
    // starts at the first character, digit included.
    return QLatin1Char(' ') + one.mid(blank < 0 ? 0 : blank, 4);
}

QString CurrencyFromThirdCharacter(const TFormatSettings& settings)
{
    return MoneyTextOfOne(settings).mid(2);
}

QString LoanChartCurrencyLabel(const TFormatSettings& settings)
{
    return QLatin1Char(' ') + CurrencyFromThirdCharacter(settings);
}

QString CurrencySuffix(const TFormatSettings& settings)
{
    const QString one = MoneyTextOfOne(settings);
    const qsizetype blank = one.indexOf(u' ');
    // A blank after a leading 1 means the number comes first: "1 €" gives " €", blank included.
    if (blank > 0 && one.startsWith(u'1'))
        return one.mid(blank);
    return settings.CurrencyString;
}

}  // namespace rtl
