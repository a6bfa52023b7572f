#pragma once
// Trade calculation ("Handelskalkulation"): the price scheme of a trading
// business from the list purchase price to the list selling price,
// forwards, backwards or mixed. Plain computation; the cost form reads the
// entries and writes the table.
#include "costs/KostenGridTable.h"

#include <QString>

// The eleven entry fields (percentages in %, LEP, BK and LVPB as amounts).
struct TradeInputs {
    double LEP = 0;   // Listeneinkaufspreis, netto
    double ER = 0;    // Lieferrabatt
    double ES = 0;    // Lieferskonto
    double BK = 0;    // Bezugskosten
    double HK = 0;    // Handlungskosten
    double GW = 0;    // Gewinn
    double VS = 0;    // Kundenskonto
    double VP = 0;    // Vertreterprovision
    double VR = 0;    // Kundenrabatt
    double UST = 0;   // Umsatzsteuer
    double LVPB = 0;  // Listenverkaufspreis, brutto
};

// The scheme: the inputs (with what a direction computes) and the amounts.
struct TradeScheme {
    TradeInputs in;
    double R = 0, ZEP = 0, S = 0, BEP = 0, BP = 0, H = 0, SK = 0, G = 0, BVP = 0;
    double KS = 0, P = 0, ZVP = 0, KR = 0, LVPN = 0, U = 0;
};

// A computed scheme, or the message of a refusal (then no table).
struct TradeResult {
    TradeScheme scheme;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

TradeResult TradeForward(const TradeInputs& in);
TradeResult TradeBackward(const TradeInputs& in);
TradeResult TradeMixedProfit(const TradeInputs& in);
TradeResult TradeMixedOverheads(const TradeInputs& in);

// The result table: a line for each value that is not 0, rows numbered.
KostenGridTable TradeTable(const TradeScheme& s);
