/*
 * Derives number, money and date settings from the environment's POSIX locale and keeps one
 * program-wide copy. SystemSettings loads the locale for the calling thread, maps localeconv
 * through SettingsFromLconv and reads day names and the date format through nl_langinfo_l.
 * FormatSettings calls it on first use unless SetFormatSettings has already stored settings. Any
 * field the locale leaves unset or cannot be mapped keeps its German default.
 */
#include "rtl/Regional.h"

#include <climits>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace rtl {

TFormatSettings GermanSettings()
{
    return TFormatSettings{};
}

namespace {

QChar FirstChar(const char* s)
{
    // A null pointer reads as empty text, giving a null QChar that callers take as not set.
    QString t = QString::fromLocal8Bit(s ? s : "");
    return t.isEmpty() ? QChar() : t.at(0);
}

// POSIX sign position and symbol placement -> the 16 negative layouts.
int NegativeLayout(bool precedes, bool space, int signPosn)
{
    if (precedes) {
        switch (signPosn) {
        case 0:
            return space ? 14 : 0;  // ($ 1)
        case 2:
            return space ? 11 : 3;  // $ 1-
        case 4:
            return space ? 12 : 2;  // $ -1
        default:
            // Sign positions 1 (before amount and symbol) and 3 (just before the symbol) both read
            // "-$1" with the symbol first; unknown values land here too.
            return space ? 9 : 1;  // -$ 1 (1 and 3 read the same here)
        }
    }
    switch (signPosn) {
    case 0:
        return space ? 15 : 4;  // (1 $)
    case 2:
    case 4:
        // With the symbol after the number, sign after both (2) and sign just after the symbol (4)
        // give the same text.
        return space ? 10 : 7;  // 1 $-
    case 3:
        return space ? 13 : 6;  // 1- $
    default:
        return space ? 8 : 5;  // -1 $
    }
}

std::optional<TFormatSettings>& Current()
{
    // Stays empty until first read, so SetFormatSettings before any use means the environment is
    // never read.
    static std::optional<TFormatSettings> settings;
    return settings;
}

}  // namespace

TFormatSettings SettingsFromLconv(const std::lconv& lc)
{
    QString currency =
        QString::fromLocal8Bit(lc.currency_symbol ? lc.currency_symbol : "").trimmed();
    if (currency.isEmpty())
        return GermanSettings();

    TFormatSettings s;
    s.CurrencyString = currency;
    QChar dec = FirstChar(lc.decimal_point);
    if (dec.isNull())
        dec = FirstChar(lc.mon_decimal_point);
    if (!dec.isNull())
        s.DecimalSeparator = dec;
    QChar thousands = FirstChar(lc.thousands_sep);
    if (thousands.isNull())
        thousands = FirstChar(lc.mon_thousands_sep);
    // When grouping and decimal signs are equal, grouping is turned off, so the separator keeps
    // one meaning.
    s.ThousandSeparator = thousands == s.DecimalSeparator ? QChar() : thousands;

    // CHAR_MAX marks an unspecified field; keep the German choice then.
    bool precedes = lc.p_cs_precedes != CHAR_MAX ? lc.p_cs_precedes == 1 : false;
    bool space = lc.p_sep_by_space != CHAR_MAX ? lc.p_sep_by_space != 0 : true;
    // Symbol after the number with a space (precedes false, space true) gives 3, "1 $"; symbol
    // first without a space gives 0, "$1".
    s.CurrencyFormat = precedes ? (space ? 2 : 0) : (space ? 3 : 1);

    // Each unset negative field falls back to its positive counterpart.
    bool nPrecedes = lc.n_cs_precedes != CHAR_MAX ? lc.n_cs_precedes == 1 : precedes;
    bool nSpace = lc.n_sep_by_space != CHAR_MAX ? lc.n_sep_by_space != 0 : space;
    int signPosn = lc.n_sign_posn != CHAR_MAX ? lc.n_sign_posn : 1;
    s.NegCurrFormat = NegativeLayout(nPrecedes, nSpace, signPosn);

    // frac_digits above 18, or unset, keeps the default of 2.
    if (lc.frac_digits != CHAR_MAX && lc.frac_digits <= 18)
        s.CurrencyDecimals = lc.frac_digits;
    return s;
}

TFormatSettings SystemSettings()
{
    // Read the environment's locale on this thread only, leaving the global
    // C locale (and with it every other conversion) as it is.
    locale_t loc = newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK | LC_TIME_MASK, "",
                             static_cast<locale_t>(nullptr));
    if (!loc)
        return GermanSettings();
    locale_t previous = uselocale(loc);
    // localeconv now reads the locale just made current for this thread.
    TFormatSettings s = SettingsFromLconv(*localeconv());
    // A locale without a currency keeps the German settings throughout.
    const char* currency = localeconv()->currency_symbol;
    if (!QString::fromLocal8Bit(currency ? currency : "").trimmed().isEmpty()) {
        // ABDAY_1 is Sunday, so the list starts at ABDAY_2 to put Monday first, matching
        // dayOfWeek() - 1 in ShortDayDateText.
        const nl_item days[] = {ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7, ABDAY_1};
        QStringList names;
        for (nl_item d : days)
            names << QString::fromLocal8Bit(nl_langinfo_l(d, loc));
        // An empty name keeps all seven defaults rather than mixing lists.
        if (!names.contains(QString()))
            s.ShortDayNames = names;
        const QString format = QtDateFormatFromPosix(QString::fromLocal8Bit(nl_langinfo_l(D_FMT, loc)));
        if (!format.isEmpty())
            s.ShortDateFormat = format;
    }
    // The previous thread locale is restored before the loaded one is freed, so no freed locale
    // stays in use.
    uselocale(previous);
    freelocale(loc);
    return s;
}

QString QtDateFormatFromPosix(const QString& posix)
{
    QString out;
    // "%d.%m.%Y" gives "dd.MM.yyyy", "%e/%m/%y" gives "d/MM/yy"; "%b" or a plain letter gives
    // empty.
    for (int i = 0; i < posix.size(); ++i) {
        const QChar c = posix[i];
        if (c != u'%') {
            // Letters would be read as pattern letters by Qt.
            if (c.isLetter())
                return QString();
            out += c;
            continue;
        }
        // A trailing '%' has no field letter and gives empty.
        if (++i == posix.size())
            return QString();
        switch (posix[i].unicode()) {
        case u'd': out += QStringLiteral("dd"); break;
        case u'e': out += QStringLiteral("d"); break;
        case u'm': out += QStringLiteral("MM"); break;
        case u'Y': out += QStringLiteral("yyyy"); break;
        case u'y': out += QStringLiteral("yy"); break;
        default: return QString();
        }
    }
    return out;
}

QString ShortDayDateText(QDate date, const TFormatSettings& settings)
{
    // An invalid date has dayOfWeek 0, so value(-1) gives an empty name and toString an empty
    // date.
    return settings.ShortDayNames.value(date.dayOfWeek() - 1) + QStringLiteral(", ")
        + date.toString(settings.ShortDateFormat);
}

const TFormatSettings& FormatSettings()
{
    auto& current = Current();
    if (!current)
        current = SystemSettings();
    return *current;
}

void SetFormatSettings(const TFormatSettings& settings)
{
    Current() = settings;
}

}  // namespace rtl
