#pragma once
// Lets failing expectations show a QString as its text rather than as bytes.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
