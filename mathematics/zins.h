#pragma once
// Interest calculation: simple, compound (pure or mixed) and continuous
// interest, and the kinds compared. Its values of the whole run live in
// one state; the chart window redraws from them.
#include <QtGlobal>

struct InterestState {
    qint32 InterestTiming = 0;  // 1 in advance (or simple), 2 in arrears, 3 continuous
    quint8 MixedInterest = 0;   // 1: mixed compound interest, 0: pure
    void Reset();
};
extern InterestState Interest;
