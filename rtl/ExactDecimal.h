#pragma once
// Figures worked on the decimals they stand for. A typed 0,335 is held as
// 0,33500000000000001998…; worked in binary, 5 × 0,335 − 5 × 0,33 gives
// 0,02499999999999991 and a half cent is decided on noise. A Decimal
// takes each figure as the shortest decimal that reads back as it (the one
// typed, or the one a result was stored as), adds, subtracts and
// multiplies those exactly and gives the nearest figure once at the end.
// Figures beyond what it holds are worked in binary as before.
#include "rtl/Format.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rtl {

class Decimal {
public:
    Decimal() = default;
    explicit Decimal(double v) : approx_(v)
    {
        if (!std::isfinite(v)) {
            exact_ = false;
            return;
        }
        // Shortest round-trip digits: "3.35e-01".
        const QByteArray text = QByteArray::number(v, 'e', QLocale::FloatingPointShortest);
        const qsizetype e = text.indexOf('e');
        if (e < 0) {
            exact_ = false;
            return;
        }
        __int128 digits = 0;
        int fraction = 0;
        bool negative = false, point = false;
        for (qsizetype i = 0; i < e; ++i) {
            const char c = text[i];
            if (c == '-')
                negative = true;
            else if (c == '.')
                point = true;
            else if (c >= '0' && c <= '9') {
                digits = digits * 10 + (c - '0');
                fraction += point ? 1 : 0;
            }
        }
        const int exponent = text.mid(e + 1).toInt();
        digits_ = negative ? -digits : digits;
        scale_ = fraction - exponent;
        if (scale_ < 0) {
            if (!Widen(digits_, -scale_))
                exact_ = false;
            scale_ = 0;
        }
        if (scale_ > kMostDecimals)
            exact_ = false;
    }

    // The nearest figure to the exact value.
    double Value() const
    {
        if (!exact_)
            return approx_;
        // Digits and exponent read as one decimal: rounded once.
        std::string text = Digits(digits_) + "e-" + std::to_string(scale_);
        return std::strtod(text.c_str(), nullptr);
    }

    friend Decimal operator+(const Decimal& a, const Decimal& b)
    {
        return Combine(a, b, a.approx_ + b.approx_, [](__int128 x, __int128 y, __int128& r) {
            return !__builtin_add_overflow(x, y, &r);
        });
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b)
    {
        return Combine(a, b, a.approx_ - b.approx_, [](__int128 x, __int128 y, __int128& r) {
            return !__builtin_sub_overflow(x, y, &r);
        });
    }
    friend Decimal operator*(const Decimal& a, const Decimal& b)
    {
        Decimal r;
        r.approx_ = a.approx_ * b.approx_;
        r.exact_ = a.exact_ && b.exact_ && a.scale_ + b.scale_ <= kMostDecimals &&
                   !__builtin_mul_overflow(a.digits_, b.digits_, &r.digits_);
        r.scale_ = a.scale_ + b.scale_;
        return r;
    }
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }

    // The figure rounded once to that many decimals, a half away from zero
    // (-0,005 gives -0,01), so the sign of what is shown is the sign of the
    // rounded figure. A figure beyond what it holds is rounded as its text.
    Decimal Rounded(int decimals) const
    {
        Decimal r = *this;
        if (!exact_) {
            r.approx_ = AsShown(approx_, decimals);
            return r;
        }
        if (scale_ <= decimals)
            return r;
        __int128 unit = 1;
        Widen(unit, scale_ - decimals);  // scale_ is at most kMostDecimals: no overflow
        __int128 whole = digits_ / unit;
        const __int128 rest = digits_ % unit;
        if (2 * (rest < 0 ? -rest : rest) >= unit)
            whole += digits_ < 0 ? -1 : 1;
        r.digits_ = whole;
        r.scale_ = decimals;
        r.approx_ = r.Value();
        return r;
    }

    // a × 100 / b, 0 where b is 0: the share of a in b, divided once.
    friend double PercentOf(const Decimal& a, const Decimal& b) { return Divided(a, b, 100); }
    // a / b, 0 where b is 0, divided once.
    friend double QuotientOf(const Decimal& a, const Decimal& b) { return Divided(a, b, 1); }

private:
    static constexpr int kMostDecimals = 30;

    static double Divided(const Decimal& a, const Decimal& b, int factor)
    {
        if (b.Value() == 0)
            return 0;
        if (a.exact_ && b.exact_) {
            __int128 x = a.digits_, y = b.digits_;
            // The same scale: the quotient of the two digit strings.
            if ((a.scale_ < b.scale_ && Widen(x, b.scale_ - a.scale_)) ||
                (b.scale_ < a.scale_ && Widen(y, a.scale_ - b.scale_)) || a.scale_ == b.scale_) {
                __int128 scaled = 0;
                if (!__builtin_mul_overflow(x, __int128(factor), &scaled))
                    return double(static_cast<long double>(scaled) / static_cast<long double>(y));
            }
        }
        return a.approx_ * factor / b.approx_;
    }

    static bool Widen(__int128& digits, int places)
    {
        for (int i = 0; i < places; ++i)
            if (__builtin_mul_overflow(digits, __int128(10), &digits))
                return false;
        return true;
    }

    static std::string Digits(__int128 v)
    {
        const bool negative = v < 0;
        unsigned __int128 u = negative ? -static_cast<unsigned __int128>(v) : v;
        std::string s;
        do {
            s.insert(s.begin(), char('0' + int(u % 10)));
            u /= 10;
        } while (u != 0);
        return negative ? "-" + s : s;
    }

    template <typename Op>
    static Decimal Combine(const Decimal& a, const Decimal& b, double approx, Op op)
    {
        Decimal r;
        r.approx_ = approx;
        __int128 x = a.digits_, y = b.digits_;
        r.scale_ = std::max(a.scale_, b.scale_);
        r.exact_ = a.exact_ && b.exact_ && Widen(x, r.scale_ - a.scale_) &&
                   Widen(y, r.scale_ - b.scale_) && op(x, y, r.digits_);
        return r;
    }

    __int128 digits_ = 0;
    int scale_ = 0;
    bool exact_ = true;
    double approx_ = 0;
};

}  // namespace rtl
