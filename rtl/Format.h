#pragma once
// Number texts by the regional settings: the Format patterns, float and
// integer conversions both ways, and Trim.
//
// Rounding of every number text: the value is first taken to its decimal
// figure (exact for a whole number, else 15 significant digits of the
// decimal nearest to its stored binary value), then that decimal is rounded
// half away from zero to the digits shown. 2.5 with "%1.0f" gives "3",
// 0.125 with "%.2f" gives "0,13"; 1.005 (stored as 1.00499999999999989...)
// and 1000 * 1.035 * 1.035 (1071.2249999999999...) are the figures 1.005
// and 1071.225 and give "1,01" and "1071,23", while 1.0049 gives "1,00".
// A result that rounds to zero carries no minus sign.
#include "rtl/Regional.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace rtl {

// A failed conversion of a text, or a pattern that does not fit its
// arguments. what() is the UTF-8 message, Message() the same as QString.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message);
    QString Message() const;
};

// One argument of Format: a whole number, a real or a text.
class FormatArg {
public:
    enum class Kind { Integer, Floating, Text };

    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T v)
        : kind_(Kind::Integer), int_(static_cast<std::int64_t>(v))
    {}
    template <std::floating_point T>
    FormatArg(T v) : kind_(Kind::Floating), real_(static_cast<long double>(v))
    {}
    FormatArg(const QString& s) : kind_(Kind::Text), text_(s) {}
    FormatArg(const char* utf8) : kind_(Kind::Text), text_(QString::fromUtf8(utf8)) {}

    Kind kind() const { return kind_; }
    std::int64_t integer() const { return int_; }
    long double real() const { return real_; }
    const QString& text() const { return text_; }

private:
    Kind kind_;
    std::int64_t int_ = 0;
    long double real_ = 0;
    QString text_;
};

// Pattern items: "%" ["-"] [width] ["." precision] type, and "%%".
//   d  whole number (precision = least digits, padded with zeros)
//   s  text (precision = most characters kept)
//   f  fixed decimals, no grouping (precision default 2)
//   n  like f with thousands separators
//   m  money: grouping, currency string and placement of the settings
//      (precision default CurrencyDecimals)
//   e  scientific, precision = significant digits (default 15): "1,2345E+003"
//   g  general, shortest form with precision significant digits (default 15)
// Width pads with blanks on the left, "-" pads on the right. Whole numbers
// are accepted by f n m e g; a real for d, a number for s, a text for a
// number, a missing argument or a broken pattern throw EConvertError.
QString Format(const QString& pattern, std::initializer_list<FormatArg> args);
QString Format(const QString& pattern, std::initializer_list<FormatArg> args,
               const TFormatSettings& settings);

// General form with 15 significant digits (rounded as above) and the
// regional decimal separator: 1234.5 -> "1234,5", 0.1 + 0.2 -> "0,3",
// 1e15 -> "1E15", 0.00001 -> "1E-5", 52799990209.35215 (stored as
// ...209.35214996...) -> "52799990209,3522".
QString FloatToStr(long double value);
QString FloatToStr(long double value, const TFormatSettings& settings);

// value rounded once to that many decimals, as its number text shows it
// (half away from zero, on its decimal figure). For an amount that is
// booked rounded (a plan's period by period) and for a figure that must
// equal its text. A result is worked out from the exact values and rounded
// once itself, never added up from rounded rows. Infinities and NaN come
// back as they are.
double AsShown(double value, int decimals);

// Decimal text by the regional decimal separator, optional sign and
// exponent ("1,5E3"), blanks before and after allowed; no thousands
// separators. TryStrToFloat leaves value untouched on failure.
bool TryStrToFloat(const QString& text, double& value);
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings);
bool TryStrToFloat(const QString& text, long double& value);
bool TryStrToFloat(const QString& text, long double& value, const TFormatSettings& settings);
double StrToFloat(const QString& text);  // throws EConvertError
double StrToFloat(const QString& text, const TFormatSettings& settings);

// Decimal 32-bit whole number, optional sign, blanks before and after
// allowed; out of range is a failure.
bool TryStrToInt(const QString& text, int& value);
int StrToInt(const QString& text);  // throws EConvertError

QString IntToStr(std::int64_t value);

// Removes leading and trailing blanks and control characters (code <= 32).
QString Trim(const QString& text);

}  // namespace rtl
