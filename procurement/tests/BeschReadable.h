#pragma once
// The readability audit's findings as report lines, so a test can expect
// none and show the ones it meets.
#include "testsupport/Readability.h"

#include <QStringList>

namespace beschtest {

inline QStringList Unreadable(const QList<testsupport::Finding>& findings)
{
    QStringList lines;
    for (const testsupport::Finding& f : findings)
        lines << f.Line();
    return lines;
}

}  // namespace beschtest
