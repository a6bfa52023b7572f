#pragma once
// Trade calculation ("Handelskalkulation"): the price scheme of a trading
// business from the list purchase price to the list selling price,
// forwards, backwards or mixed. Plain computation; the cost form reads the
// entries and writes the table.
#include "shared/KostenGridTable.h"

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
    // The input the direction worked out (the others are typed).
    double TradeInputs::*workedOut = nullptr;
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

// Industrial calculation ("Industriekalkulation"): the cost-plus scheme of a
// manufacturer with two production centres, from the direct material to the
// list selling price, forwards, backwards or mixed.
struct IndustryInputs {
    double FM = 0;              // Fertigungsmaterial
    double MGK = 0;             // Materialgemeinkosten, amount or % of FM
    double FL1 = 0, FL2 = 0;    // Fertigungslöhne I / II
    double M1 = 0, M2 = 0;      // Maschinenkosten, amount or hourly rate
    quint16 H1 = 0, MIN1 = 0;   // running time of Fertigung I
    quint16 H2 = 0, MIN2 = 0;   // running time of Fertigung II
    double FGK1 = 0, FGK2 = 0;  // Restgemeinkosten, amount or % of the centre's wages
    double SKF = 0;             // Sondereinzelkosten der Fertigung
    double VWGK = 0;            // Verwaltungsgemeinkosten in %
    double VTGK = 0;            // Vertriebsgemeinkosten in %
    double SKV = 0;             // Sondereinzelkosten des Vertriebs
    double GZ = 0;              // Gewinnzuschlag in %
    double VP = 0;              // Vertreterprovision in %
    double KSP = 0;             // Kundenskonto in %
    double KRP = 0;             // Kundenrabatt in %
    double LVP = 0;             // Listenverkaufspreis

    bool mgkPercent = true;
    bool fgk1Percent = true, fgk2Percent = true;
    bool mk1Rate = false, mk2Rate = false;  // "Stundensatz und Laufzeit"
};

struct IndustryScheme {
    IndustryInputs in;  // with what a direction computes
    // The input the direction worked out (the others are typed).
    double IndustryInputs::*workedOut = nullptr;
    double MGKA = 0, MK = 0, MK1 = 0, MK2 = 0, FGKA1 = 0, FGKA2 = 0, FK = 0, HK = 0;
    double VWA = 0, VTA = 0, SK = 0, G = 0, BVP = 0, P = 0, S = 0, ZVP = 0, R = 0;
};

struct IndustryResult {
    IndustryScheme scheme;
    QString error;  // refusal message; then no table
    bool ok() const { return error.isEmpty(); }
};

// Machine costs of a centre: the amount, or (minutes / 60 + hours) × rate.
double IndustryMachineCosts(double m, bool rate, quint16 hours, quint16 minutes);

IndustryResult IndustryForward(const IndustryInputs& in);
IndustryResult IndustryBackward(const IndustryInputs& in);
IndustryResult IndustryMixedWagesI(const IndustryInputs& in);
IndustryResult IndustryMixedWagesII(const IndustryInputs& in);
IndustryResult IndustryMixedProfit(const IndustryInputs& in);

// The result table: a line for each amount that is not 0, rows numbered.
KostenGridTable IndustryTable(const IndustryScheme& s);
