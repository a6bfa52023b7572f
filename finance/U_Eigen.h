#pragma once
// Capital increase of a stock corporation: plain computation on one
// CapitalIncreaseState. The entries come in as the edit texts; checks
// return the first refusal with the field to focus; the three tables
// (100 the increase, 103 an increase from company funds without new
// shares, 101 the trading of subscription rights) come out as sheet
// layouts that the screen draws and the print job prints.
#include "shared/SheetLayout.h"

#include <QString>
#include <QtGlobal>

#include <optional>

struct CapitalIncreaseState {
    double K0 = 0;  // subscribed capital before
    double K1 = 0;  // subscribed capital after
    double EK = 0;  // equity shown before
    qint32 N = 0;   // nominal value of a share (1 for no-par shares)
    double Ka = 0;  // market price of the old shares
    double Kn = 0;  // issue price of the new shares
    double VT = 0;  // dividend advantage of the new shares
    double NT = 0;  // dividend disadvantage
    double A = 0;   // old shares
    double B = 0;   // shares after the increase
    double J = 0;   // new shares
    double a = 0;   // subscription ratio a : j
    double j = 0;
    double M = 0;    // average price after the increase
    double BR = 0;   // value of a subscription right
    double Z = 0;    // inflow of funds
    double dK = 0;   // increase of subscribed capital
    double AG = 0;   // agio
    double BKv = 0;  // book-value rate before / after (%)
    double BKn = 0;
    qint32 S = 0;  // old shares the shareholder holds

    bool AgainstContributions = false;
    bool FromCompanyFunds = false;
    bool ShowBookValueRate = false;
    bool HasDividendEffect = false;
    bool NoParShares = false;
    QString Caption{};  // "Kapitalerhöhung gegen Einlagen" / "… aus Gesellschaftsmitteln"
    qint32 EigenPrintCode = 0;  // table drawn last: 100, 103, 101; 0 before any
};

// The entry fields, for the focus after a refusal.
enum class EigenField { K0, K1, EK, N, Ka, Kn, SharesBefore, SharesAfter };

struct EigenInputError {
    QString message;
    EigenField focus;
};

// The texts of the entry fields and what the screen shows.
struct CapitalIncreaseEntries {
    QString k0, k1, ek, n, ka, kn, sharesBefore, sharesAfter;
    bool parValue = true;              // "Nennbetragsaktien"
    bool againstContributions = true;  // "gegen Einlagen"
    bool sharesAfterShown = false;     // no-par shares from company funds
};

// The checks in their order. An empty or blank equity text becomes "0"
// (in entries, so the screen shows it). On success A and B of s hold the
// share counts and the inputs are loaded into s (N = 1 for no-par shares);
// on a refusal s keeps its figures. A figure below 0 is refused.
std::optional<EigenInputError> CheckCapitalIncreaseEntries(CapitalIncreaseEntries& entries,
                                                           CapitalIncreaseState& s);

// Loads the checked entries into s: K0, K1, EK, Ka, Kn, N
// (1 for no-par shares), ShowBookValueRate and NoParShares; A and B stay.
void LoadCapitalIncreaseInputs(const CapitalIncreaseEntries& entries, CapitalIncreaseState& s);

// Share counts, ratio, prices, rights, capital changes and book-value
// rates from the loaded inputs.
void ComputeCapitalIncrease(CapitalIncreaseState& s);

// Clears the four flags, EK, VT, NT and S.
void ClearCapitalIncreaseState(CapitalIncreaseState& s);

// The rights trading of a shareholder with S old shares.
struct RightsTrading {
    qint64 c = 0, e = 0, rest = 0, nOwn = 0, buy = 0, nBuy = 0;
    double sell = 0, costOwn = 0, diffSell = 0, costBuy = 0, costNew = 0, total = 0;
    // Opération blanche: rights used, sold, new shares bought. Amounts
    // exact, rounded once where they are shown.
    qint64 used = 0, sold = 0, nOB = 0;
    double proceeds = 0, usedValue = 0, heldValue = 0, price = 0, surplus = 0;
};
RightsTrading ComputeRightsTrading(const CapitalIncreaseState& s);

// The tables; each also names its code.
SheetLayout CapitalIncreaseTable(const CapitalIncreaseState& s);             // 100
SheetLayout CapitalIncreaseNoNewSharesTable(const CapitalIncreaseState& s);  // 103
SheetLayout RightsTradingTable(const CapitalIncreaseState& s);               // 101
// Table 103 serves when no new shares come from company funds with no-par shares.
bool UsesNoNewSharesTable(const CapitalIncreaseState& s);
// The layout of a print code; empty for a code without a table.
std::optional<SheetLayout> CapitalIncreaseLayoutOfCode(qint32 code, const CapitalIncreaseState& s);

// Messages of the screen.
QString EigenNoNewSharesMessage();  // "Bezugsrechthandel" with a = 0
QString EigenSharesHeldMessage();   // an unreadable or negative count of shares held
QString EigenDividendMessage();     // a refused dividend figure
QString EigenPrintFirstMessage();   // "Drucken" before any table
