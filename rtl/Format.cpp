/*
 * Formats numbers as text under regional settings, printf-like, and parses such text back. A value
 * first becomes a decimal figure (Decimal18). RoundHalfAway rounds that figure half away from
 * zero, and FixedText, ScientificText, GeneralText or MoneyText then lays it out. Format walks the
 * pattern and hands each item, with the next argument, to FormatItem. Parsing rewrites the text in
 * C notation (CanonicalNumber) and reads it with from_chars. Bad patterns, mismatched arguments
 * and unreadable numbers throw EConvertError with a German message, while the Try functions return
 * false instead.
 */
#include "rtl/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rtl {

// The message is stored as UTF-8 in the runtime_error, and Message decodes it the same way, so
// umlauts survive the round trip.
EConvertError::EConvertError(const QString& message) : std::runtime_error(message.toStdString())
{}

QString EConvertError::Message() const
{
    return QString::fromUtf8(what());
}

namespace {

// ---- decimal digits of a non-negative finite value ------------------------

// A value becomes text in two steps (examples in Format.h): first its
// decimal figure, then that decimal rounded half away from zero to the
// digits shown. The decimal figure of a whole number is exact; of any other
// value it is the decimal of 15 significant digits (what a double holds for
// sure), taken from the 18 digits nearest to the stored binary value. So
// 1.005, stored as 1.00499999999999989..., is the figure 1.005 and a half
// cent rounds up, while 1.0049 stays below the half.
constexpr int kDecimalDigits = 18;
constexpr int kFigureDigits = 15;

// value = 0.d1 d2 d3 ... * 10^point; digits past the end are zeros.
struct DecimalText {
    // ASCII digits only, no sign. Rounding with a negative keep can leave it empty.
    std::string digits;
    // The position of the point in 0.d form: 0.004 is digits "4" with point -2, and 1234.5 has
    // point 4.
    int point = 0;
};

void RoundHalfAway(DecimalText& d, int keep);

// Example: 1.005 gives the 18 digits 100499999999999989 with point 1. The value is not whole, so
// it is cut to 15 digits; the 16th digit, a 9, rounds up, and the figure becomes 100500000000000.
DecimalText Decimal18(long double a)
{
    // "d.ddddddddddddddddde+XXXX" at most; to_chars rounds to the nearest.
    char buf[40];
    auto r =
        std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, kDecimalDigits - 1);
    const std::string s(buf, r.ptr);
    const size_t epos = s.find('e');
    DecimalText d;
    for (size_t i = 0; i < epos; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    // to_chars writes d.ddd e+X, which is 0.dddd times 10^(X+1).
    d.point = std::stoi(s.substr(epos + 1)) + 1;
    // Whole numbers keep all 18 digits, so large integers are not cut to 15.
    if (a != std::trunc(a))
        RoundHalfAway(d, kFigureDigits);
    return d;
}

// Keeps the first `keep` digits and rounds by the next one, a 5 upwards.
// A carry out of the first digit moves the point.
void RoundHalfAway(DecimalText& d, int keep)
{
    // Nothing is cut when keep reaches past the digits held, because the digits beyond count as
    // zeros.
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // The first digit lies more than one place past the kept place, so the value is below half a
    // unit and rounds to zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (!up)
        return;
    // The carry runs from the last kept digit: each 9 becomes 0 until a digit can be raised.
    for (size_t i = d.digits.size(); i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    // This happens when all kept digits were 9, or none were kept. Rounding 0.006 to 2 decimals
    // keeps 0 digits, and the 6 rounds up: the new leading 1 with point -1 is 0.01.
    d.digits.insert(d.digits.begin(), '1');
    ++d.point;
}

char DigitAt(const DecimalText& d, int i)
{
    // Positions before or past the held digits read as zeros, which supplies the leading zeros of
    // small values and the trailing zeros of short figures.
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

// a rounded to `decimals` places: "1234.50".
std::string FixedDigits(long double a, int decimals)
{
    DecimalText d = Decimal18(a);
    RoundHalfAway(d, d.point + decimals);
    // A leading 0 is written only when there are no integer digits, as in 0.50.
    std::string s(d.point > 0 ? 0 : 1, '0');
    for (int i = 0; i < d.point; ++i)
        s.push_back(DigitAt(d, i));
    if (decimals > 0) {
        s.push_back('.');
        for (int i = d.point; i < d.point + decimals; ++i)
            s.push_back(DigitAt(d, i));
    }
    return s;
}

// a rounded to `sig` significant digits: digits d1..dsig and exponent so
// that a ~ d1.d2...dsig * 10^exponent (0 gives zeros and exponent 0).
void SignificantDigits(long double a, int sig, std::string& digits, int& exponent)
{
    DecimalText d = Decimal18(a);
    RoundHalfAway(d, sig);
    d.digits.resize(static_cast<size_t>(sig), '0');  // drops the zero a carry added
    digits = d.digits;
    // The point counts digits in 0.d form, so d1.d2 form needs one less. Example: 9.99 at 2 digits
    // carries to 100 with point 2, is kept as 10 and gets exponent 1.
    exponent = d.point - 1;
}

// ---- building texts ------------------------------------------------------

QString Grouped(const std::string& intDigits, QChar separator)
{
    QString out;
    const int n = static_cast<int>(intDigits.size());
    // A separator goes before each digit that starts a group of three counted from the right, so
    // 1234567 becomes 1.234.567. A null separator groups nothing.
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !separator.isNull() && (n - i) % 3 == 0)
            out += separator;
        out += QChar::fromLatin1(intDigits[static_cast<size_t>(i)]);
    }
    return out;
}

bool AllZero(const std::string& s)
{
    // True for texts such as "0.00", so a negative value that rounds to zero is shown without a
    // sign.
    return s.find_first_not_of("0.") == std::string::npos;
}

// Unsigned fixed text with the regional separators; sets `zero` when the
// rounded value is 0 (such a result carries no minus sign).
QString FixedText(long double a, int decimals, bool group, const TFormatSettings& fs, bool& zero)
{
    std::string s = FixedDigits(a, decimals);
    zero = AllZero(s);
    size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    // Only the integer part is grouped. The decimals follow the regional separator unchanged.
    QString out = group ? Grouped(intPart, fs.ThousandSeparator) : QString::fromLatin1(intPart);
    if (dot != std::string::npos) {
        out += fs.DecimalSeparator;
        out += QString::fromLatin1(s.substr(dot + 1));
    }
    return out;
}

QString NonFinite(long double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString ScientificText(long double v, int sig, const TFormatSettings& fs)
{
    std::string digits;
    int exponent = 0;
    SignificantDigits(std::fabs(v), sig, digits, exponent);
    // A negative zero is shown without a minus.
    QString out = std::signbit(v) && v != 0 ? QStringLiteral("-") : QString();
    out += QChar::fromLatin1(digits[0]);
    if (digits.size() > 1) {
        out += fs.DecimalSeparator;
        out += QString::fromLatin1(digits.substr(1));
    }
    out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    // The exponent always has a sign and at least three digits: 1500 at 2 digits is 1,5E+003 with
    // a comma separator.
    out += QString::number(std::abs(exponent)).rightJustified(3, u'0');
    return out;
}

// Shortest general form: fixed while the value has at most `sig` digits
// before the point and is at least 0.0001, else "1,5E-7" / "1E20".
QString GeneralText(long double v, int sig, const TFormatSettings& fs)
{
    if (v == 0)
        return QStringLiteral("0");
    std::string digits;
    int exponent = 0;
    SignificantDigits(std::fabs(v), sig, digits, exponent);
    // Trailing zeros are dropped, so sig only caps the digits: 1.5 at 15 digits shows as 1,5.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    QString out = v < 0 ? QStringLiteral("-") : QString();
    const int n = static_cast<int>(digits.size());
    // Exponent form is used when the integer part needs more than sig digits or the value is below
    // 0.0001. So 0.00015 (exponent -4) stays 0,00015, while 0.00001 becomes 1E-5. Unlike
    // ScientificText, the exponent is unpadded and has no plus.
    if (exponent + 1 > sig || exponent < -4) {
        out += QChar::fromLatin1(digits[0]);
        if (n > 1) {
            out += fs.DecimalSeparator;
            out += QString::fromLatin1(digits.substr(1));
        }
        out += u'E';
        out += QString::number(exponent);
        return out;
    }
    if (exponent < 0) {
        out += u'0';
        out += fs.DecimalSeparator;
        // -exponent - 1 zeros follow the point: exponent -3 gives 0,00 and then the digits.
        out += QString(-exponent - 1, u'0');
        out += QString::fromLatin1(digits);
        return out;
    }
    const int intLen = exponent + 1;
    // Zeros trimmed above come back here as integer zeros: 1200 keeps the digits 12 and is written
    // 1200.
    for (int i = 0; i < intLen; ++i)
        out += QChar::fromLatin1(i < n ? digits[static_cast<size_t>(i)] : '0');
    if (n > intLen) {
        out += fs.DecimalSeparator;
        out += QString::fromLatin1(digits.substr(static_cast<size_t>(intLen)));
    }
    return out;
}

QString MoneyText(long double v, int decimals, const TFormatSettings& fs)
{
    bool zero = false;
    // The number is built from the magnitude and the sign goes into the currency layout. A value
    // that rounds to zero takes the positive layout.
    const QString num = FixedText(std::fabs(v), decimals, true, fs, zero);
    const QString& c = fs.CurrencyString;
    if (!(v < 0) || zero) {
        // CurrencyFormat sets where the currency string stands and whether a blank separates it.
        // Any value outside 0..2 puts it after the number with a blank.
        switch (fs.CurrencyFormat) {
        case 0:
            return c + num;
        case 1:
            return num + c;
        case 2:
            return c + u' ' + num;
        default:
            return num + u' ' + c;
        }
    }
    // NegCurrFormat combines minus, parentheses, blank and currency position. Layout 8 and any
    // value not listed fall to the default.
    switch (fs.NegCurrFormat) {
    case 0:
        return u'(' + c + num + u')';
    case 1:
        return u'-' + c + num;
    case 2:
        return c + u'-' + num;
    case 3:
        return c + num + u'-';
    case 4:
        return u'(' + num + c + u')';
    case 5:
        return u'-' + num + c;
    case 6:
        return num + u'-' + c;
    case 7:
        return num + c + u'-';
    case 9:
        return u'-' + c + u' ' + num;
    case 10:
        return num + u' ' + c + u'-';
    case 11:
        return c + u' ' + num + u'-';
    case 12:
        return c + u' ' + u'-' + num;
    case 13:
        return num + u'-' + u' ' + c;
    case 14:
        return u'(' + c + u' ' + num + u')';
    case 15:
        return u'(' + num + u' ' + c + u')';
    default:
        return u'-' + num + u' ' + c;  // 8
    }
}

[[noreturn]] void BadFormat(const QString& pattern)
{
    throw EConvertError(
        QStringLiteral("Format '%1' ungültig oder nicht mit Argument kompatibel").arg(pattern));
}

// Places kept by the formatter; past 18 significant digits all are zeros.
constexpr int kMaxDecimals = 40;

QString FormatItem(QChar type, int precision, const FormatArg& arg, const TFormatSettings& fs,
                   const QString& pattern)
{
    using Kind = FormatArg::Kind;
    // The type letter is case-insensitive. A character outside Latin-1 becomes 0 and ends in
    // BadFormat.
    const char t = static_cast<char>(type.toLower().toLatin1());
    // %d accepts only integer arguments. Precision is a minimum digit count, zero-padded after the
    // sign: %.4d of -7 gives -0007.
    if (t == 'd') {
        if (arg.kind() != Kind::Integer)
            BadFormat(pattern);
        const std::int64_t v = arg.integer();
        // Magnitude as unsigned so the most negative value has a text too.
        const unsigned long long mag =
            v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        QString digits = QString::number(mag);
        if (precision > digits.size())
            digits = digits.rightJustified(precision, u'0');
        return v < 0 ? u'-' + digits : digits;
    }
    if (t == 's') {
        if (arg.kind() != Kind::Text)
            BadFormat(pattern);
        // %s accepts only text. Precision cuts it to that many UTF-16 units.
        return precision >= 0 ? arg.text().left(precision) : arg.text();
    }
    // Every other type needs a number, and integers are widened to long double.
    if (arg.kind() == Kind::Text)
        BadFormat(pattern);
    const long double v =
        arg.kind() == Kind::Integer ? static_cast<long double>(arg.integer()) : arg.real();
    // Non-finite values ignore precision and layout.
    if (!std::isfinite(v))
        return NonFinite(v);
    switch (t) {
    case 'f':
    case 'n': {
        bool zero = false;
        // The default is 2 decimals. %n adds thousands separators and %f does not. A value that
        // rounds to zero loses its minus.
        const int decimals = std::min(precision < 0 ? 2 : precision, kMaxDecimals);
        QString s = FixedText(std::fabs(v), decimals, t == 'n', fs, zero);
        return v < 0 && !zero ? u'-' + s : s;
    }
    case 'm':
        // Money defaults to the currency decimals of the settings.
        return MoneyText(v, std::min(precision < 0 ? fs.CurrencyDecimals : precision, kMaxDecimals),
                         fs);
    case 'e':
        // Significant digits default to 15 and are clamped to 1..18, the digits a decimal figure
        // holds.
        return ScientificText(v, std::clamp(precision < 0 ? 15 : precision, 1, kDecimalDigits), fs);
    case 'g':
        return GeneralText(v, std::clamp(precision < 0 ? 15 : precision, 1, kDecimalDigits), fs);
    }
    // Any other type letter makes the pattern bad.
    BadFormat(pattern);
}

}  // namespace

QString Format(const QString& pattern, std::initializer_list<FormatArg> args)
{
    return Format(pattern, args, FormatSettings());
}

QString Format(const QString& pattern, std::initializer_list<FormatArg> args,
               const TFormatSettings& settings)
{
    QString out;
    // Arguments are consumed in order, one per item; any left over are ignored.
    auto next = args.begin();
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%') {
            out += c;
            continue;
        }
        // A lone % at the end of the pattern is bad, and %% gives a literal %.
        if (++i >= n)
            BadFormat(pattern);
        if (pattern.at(i) == u'%') {
            out += u'%';
            continue;
        }
        const bool left = pattern.at(i) == u'-';
        if (left)
            ++i;
        // Reads a run of digits, capping the value at 10000, and returns whether any digit was
        // read.
        auto number = [&](int& value) {
            value = 0;
            bool any = false;
            for (; i < n && pattern.at(i).isDigit(); ++i) {
                value = std::min(value * 10 + pattern.at(i).digitValue(), 10000);
                any = true;
            }
            return any;
        };
        int width = 0;
        number(width);
        int precision = -1;
        if (i < n && pattern.at(i) == u'.') {
            ++i;
            // A point must be followed by digits, so "%.f" is rejected, whereas a missing width
            // simply counts as 0.
            if (!number(precision))
                BadFormat(pattern);
        }
        // The type letter must be present and an argument must remain.
        if (i >= n || next == args.end())
            BadFormat(pattern);
        QString item = FormatItem(pattern.at(i), precision, *next++, settings, pattern);
        // Width pads with blanks: on the right after '-', otherwise on the left. A longer item is
        // never cut.
        out += left ? item.leftJustified(width, u' ') : item.rightJustified(width, u' ');
    }
    return out;
}

QString FloatToStr(long double value)
{
    return FloatToStr(value, FormatSettings());
}

QString FloatToStr(long double value, const TFormatSettings& settings)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    // Non-finite values aside, this is the same text as %g with its default of 15 significant
    // digits.
    return GeneralText(value, 15, settings);
}

// ---- parsing -------------------------------------------------------------

namespace {

// Checks the shape (sign, digits with one decimal separator, exponent) and
// returns it in C notation for from_chars; empty when the shape is wrong.
std::string CanonicalNumber(const QString& text, QChar decimalSeparator)
{
    const QString s = Trim(text);
    std::string out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    // The plus sign is dropped because from_chars does not accept one.
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            out += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            out += static_cast<char>(c.unicode());
            digits = true;
        } else if (c == decimalSeparator && !point) {
            out += '.';
            point = true;
        } else {
            break;
        }
    }
    // A sign or separator without any digit is not a number.
    if (!digits)
        return {};
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        out += 'e';
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            out += static_cast<char>(s[i++].unicode());
        bool expDigits = false;
        for (; i < n && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            out += static_cast<char>(s[i].unicode());
            expDigits = true;
        }
        if (!expDigits)
            return {};
    }
    // Anything left after the number rejects the whole text; surrounding blanks were already
    // removed by Trim.
    return i == n ? out : std::string();
}

template <typename T>
bool ParseFloat(const QString& text, T& value, const TFormatSettings& settings)
{
    const std::string s = CanonicalNumber(text, settings.DecimalSeparator);
    if (s.empty())
        return false;
    T result{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), result);
    // from_chars also fails on out-of-range values, and value is left unchanged on any failure.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    value = result;
    return true;
}

[[noreturn]] void NotAFloat(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
}

}  // namespace

bool TryStrToFloat(const QString& text, double& value)
{
    return ParseFloat(text, value, FormatSettings());
}

// Rounds by printing with %.Nf and reading the text back under the same default settings. %f is
// used because grouped text would not parse. Example: 2.675, stored slightly below, becomes the
// figure 2.675 and is shown as 2.68. Non-finite values and texts that fail to read are returned
// unchanged.
double AsShown(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // The text's own rounding, read back: no second rule that could differ.
    double shown = 0;
    if (!TryStrToFloat(Format(QStringLiteral("%.%1f").arg(decimals), {value}), shown))
        return value;
    return shown;
}
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings)
{
    return ParseFloat(text, value, settings);
}
bool TryStrToFloat(const QString& text, long double& value)
{
    return ParseFloat(text, value, FormatSettings());
}
bool TryStrToFloat(const QString& text, long double& value, const TFormatSettings& settings)
{
    return ParseFloat(text, value, settings);
}

double StrToFloat(const QString& text)
{
    return StrToFloat(text, FormatSettings());
}

double StrToFloat(const QString& text, const TFormatSettings& settings)
{
    double v = 0;
    // Unlike TryStrToFloat, failure throws EConvertError naming the text.
    if (!ParseFloat(text, v, settings))
        NotAFloat(text);
    return v;
}

bool TryStrToInt(const QString& text, int& value)
{
    const QString s = Trim(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    // An empty text or a sign alone is not a number.
    if (i == s.size())
        return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return false;
        v = v * 10 + (s[i].unicode() - u'0');
        // This stops long digit runs early. 2147483648 still passes so that -2147483648 can be
        // read.
        if (v > 2147483648LL)
            return false;
    }
    if (negative)
        v = -v;
    // A positive 2147483648 is rejected here.
    if (v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(const QString& text)
{
    int v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return v;
}

QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}

QString Trim(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every character up to code 32 counts as blank, control characters as well as spaces. Other
    // Unicode spaces stay.
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace rtl
