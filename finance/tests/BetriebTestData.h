#pragma once
// Key-figure records for the tests of the key-figure unit and screen.
#include "finance/U_Betrieb.h"

// One period of 1 000 pieces at 1e305 with a turnover of 1e308 (then
// factor 500, expense 8 000, equity 50 000, debt 30 000): every return
// comes out infinite.
inline TBetriebDatei OverflowingBetriebRecord()
{
    TBetriebDatei record;
    record.count = 1;
    record.Stueckpreis[0] = 1e305;
    record.Umsatz[0] = 1e308;
    record.Produktion[0] = 1000;
    record.Faktoreinsatz[0] = 500;
    record.Gesamtaufwand[0] = 8000;
    record.Eigenkapital[0] = 50000;
    record.Fremdkapital[0] = 30000;
    return record;
}
