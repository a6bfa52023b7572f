#pragma once
// What the trade and the industrial calculation share: their messages and the
// way a direction hands back a refusal.
#include <QString>

namespace kalkulation {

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
    return Text("Fehler:\n") + Text(pair)
           + Text(sum == 100 ? "\nergeben zusammen 100%" : "\nergeben zusammen über 100%");
}

// A customer discount of 100% or more.
inline QString DiscountRefusal(double percent)
{
    return Refusal(percent == 100 ? "Kundenrabatt 100%" : "Kundenrabatt über 100%");
}

// Sets the message and gives the result back without a table.
template <class Result>
Result Refused(Result& r, const QString& message)
{
    r.error = message;
    return r;
}

}  // namespace kalkulation
