#pragma once
// Regional settings for number and money texts: separators, currency sign
// and its placement, in the encoding the Windows control panel uses, since
// the program's format patterns and currency checks are written against it.
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include <clocale>

namespace rtl {

struct TFormatSettings {
    QChar DecimalSeparator = u',';
    // A null QChar means: no grouping of thousands.
    QChar ThousandSeparator = u'.';
    QString CurrencyString = QStringLiteral("\u20AC");
    // Placement of a positive amount ($ = currency string, 1 = the number):
    // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int CurrencyFormat = 3;
    // Placement of a negative amount:
    //  0 "($1)"   1 "-$1"   2 "$-1"   3 "$1-"   4 "(1$)"   5 "-1$"
    //  6 "1-$"    7 "1$-"   8 "-1 $"  9 "-$ 1" 10 "1 $-" 11 "$ 1-"
    // 12 "$ -1"  13 "1- $" 14 "($ 1)" 15 "(1 $)"
    int NegCurrFormat = 8;
    int CurrencyDecimals = 2;
    // Short day names, Monday first, and the short date format in Qt's
    // pattern letters; from the locale's time settings.
    QStringList ShortDayNames = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                 QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                 QStringLiteral("So")};
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");

    bool operator==(const TFormatSettings&) const = default;
};

// German settings: "1.234,50 €", "-1.234,50 €".
TFormatSettings GermanSettings();

// The settings in force. On first use they are taken from the POSIX locale
// of the environment (LC_NUMERIC, LC_MONETARY); a locale that names no
// currency (C, POSIX, C.UTF-8) or cannot be loaded gives GermanSettings().
const TFormatSettings& FormatSettings();
void SetFormatSettings(const TFormatSettings& settings);

// Maps a POSIX locale description to our settings; GermanSettings() when it
// names no currency. Exposed so the mapping can be checked without locales.
TFormatSettings SettingsFromLconv(const std::lconv& lc);

// A POSIX date format ("%d.%m.%Y") in Qt's pattern letters ("dd.MM.yyyy");
// empty when it holds a field other than day, month and year.
QString QtDateFormatFromPosix(const QString& posix);

// The short day name, ", " and the date in the short date format:
// "Mo, 03.03.2003".
QString ShortDayDateText(QDate date, const TFormatSettings& settings = FormatSettings());

// Reads the environment's locale again (FormatSettings() does this once).
TFormatSettings SystemSettings();

}  // namespace rtl
