#pragma once
// What the trade and the industrial calculation share: their messages and the
// way a direction hands back a refusal.
#include "rtl/Format.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kalkulation {

// Whether an amount worked out from the typed figures is 0: decided on the
// value they give, not on the noise its computation leaves (a rest below
// 10^-12 of the scheme's largest amount, or one that reads 0 at ten decimals).
inline bool ZeroAmount(double amount, double scale)
{
    return std::fabs(amount) <= std::fabs(scale) * 1e-12 || rtl::AsShown(amount, 10) == 0;
}

// The largest amount of a scheme, the scale its zeros are decided on.
inline double SchemeScale(std::initializer_list<double> amounts)
{
    double largest = 0;
    for (double a : amounts)
        largest = std::max(largest, std::fabs(a));
    return largest;
}

// A rate as typed, with its own decimals and at least two ("12,50",
// "33,335"); a computed rate with more than four decimals shows two.
inline QString RateText(double rate)
{
    for (int decimals = 2; decimals <= 4; ++decimals)
        if (rtl::AsShown(rate, decimals) == rate)
            return rtl::Format(QStringLiteral("%12.%1n").arg(decimals), {rate});
    return rtl::Format(QStringLiteral("%12.2n"), {rate});
}

inline QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

inline QString Refusal(const char* what)
{
    return Text("Fehler:\n") + Text(what) + Text("\nnicht sinnvoll");
}

// Two percentages taken off the target price that together reach 100%.
inline QString SumRefusal(const char* pair, double sum)
{
    return Text("Fehler:\n") + Text(pair) +
           Text(sum == 100 ? "\nergeben zusammen 100%" : "\nergeben zusammen über 100%");
}

// A deduction taken off the larger amount divides by (1 - p / 100): from
// 100% on no price, or a negative one, results.
inline bool DeductionUnusable(double percent)
{
    return percent >= 100;
}

inline QString DeductionRefusal(const char* what, double percent)
{
    return Text("Fehler:\n") + Text(what) + Text(percent == 100 ? " 100%" : " über 100%") +
           Text("\nnicht sinnvoll");
}

// A customer discount of 100% or more.
inline QString DiscountRefusal(double percent)
{
    return DeductionRefusal("Kundenrabatt", percent);
}

// A surcharge on the smaller amount divides by (p / 100 + 1): from -100%
// down no price, or a negative one, results.
inline bool SurchargeUnusable(double percent)
{
    return percent <= -100;
}

inline QString SurchargeRefusal(const char* what, double percent)
{
    return Text("Fehler:\n") + Text(what) + Text(percent == -100 ? " -100%" : " unter -100%") +
           Text("\nnicht sinnvoll");
}

// An amount that a percentage is formed on.
inline QString BaseRefusal(const char* what, double amount)
{
    return Text("Fehler:\n") + Text(what) + Text(amount == 0 ? " 0" : " negativ") +
           Text("\nnicht sinnvoll");
}

// Sets the message and gives the result back without a table.
template <class Result>
Result Refused(Result& r, const QString& message)
{
    r.error = message;
    return r;
}

// A direct cost or price worked out below 0 is none: refused with its
// amount and the reason; a rest of 0 by the typed figures is 0, not
// negative. A result already refused stays as it is.
template <class Result>
Result RefusedBelowZero(Result r, double amount, double scale, const char* what, const char* reason)
{
    if (!r.error.isEmpty() || amount >= 0 || ZeroAmount(amount, scale))
        return r;
    return Refused(r, Text("Fehler:\n") + Text(what) + Text(" negativ (") +
                          rtl::Format(QStringLiteral("%.2m"), {amount}) + Text(")\n") +
                          Text(reason));
}

}  // namespace kalkulation
