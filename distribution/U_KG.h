#pragma once
// Profit distribution of a limited partnership: general partners
// ("Komplementär") and limited partners ("Kommanditist"); interest as in
// the general partnership, fees first, the rest shared by shares, and a
// limited partner's profit share first pays off his outstanding
// contribution. Plain computation on KgState.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

constexpr int KgMaxPartners = 5;
constexpr int KgMaxEntries = 12;

// One partner as kept in memory and in the "*.kg" file.
struct TKgGesellschafter {
    double Share = 0;
    double Capital = 0;
    double Fee = 0;
    bool FeePaidOut = false;
    double Outstanding = 0;
    int Deposits = 0;
    int Withdrawals = 0;
    bool Limited = false;  // "Kommanditist"
    std::array<double, KgMaxEntries> DepositAmounts{};
    std::array<QString, KgMaxEntries> DepositDates;
    std::array<double, KgMaxEntries> WithdrawalAmounts{};
    std::array<QString, KgMaxEntries> WithdrawalDates;
};

struct KgState {
    int Year = 0;
    int Partners = 2;
    double P = 0;   // annual profit, negative = loss
    double iK = 0;  // capital rate in %
    double iA = 0;  // outstanding-contribution rate in %
    double iE = 0;  // withdrawal rate in %
    std::array<TKgGesellschafter, KgMaxPartners> Partner;
    // Results.
    std::array<double, KgMaxPartners> Z{};
    std::array<std::array<double, KgMaxEntries>, KgMaxPartners> DepositInterest{};
    std::array<std::array<double, KgMaxEntries>, KgMaxPartners> WithdrawalInterest{};
    std::array<double, KgMaxPartners> A{};
    std::array<double, KgMaxPartners> N{};
    double SumShares = 0;
    double TotalCapital = 0;
    double SumN = 0;
    double TF = 0;    // all fees
    double Rest = 0;  // rest per share unit
    double VPS = 0;   // fees charged per share unit
    double Max = 0;
    bool Refused = false;
    bool CapitalRateZeroed = false;  // fees above the profit: EditKG2 shows 0
    void Reset() { *this = KgState{}; }
};

// Amounts, counts, capital, fees to 0, shares to the start share 1 and
// every date to lowestDate; kind and paid-out flag stay.
void ResetKgPartners(KgState& s, const QString& lowestDate);

// The share the evaluation takes for every partner: 0 (or an empty field)
// means 1 for a limited partner, 2 for a general partner.
double KgShareForEvaluation(double share, bool limited);

// "Es muss mindestens ein Komplementär ..." unless the kinds are mixed.
std::optional<QString> CheckKgKinds(const KgState& s);

// A refused input: its message, and whether the share field gets the focus.
struct KgError {
    QString message;
    bool focusShare = false;
};

// Interest, fees, rest by shares; a loss earns no capital interest. A
// profit too small for the interest sets Refused and Max.
std::optional<KgError> ComputeKgDistribution(KgState& s);

// The refusal message and the rate for EditKG2 after Refused.
struct KgRefusal {
    QString message;
    QString rateText;
};
std::optional<KgRefusal> KgRefusalOf(const KgState& s);

// Notice before the table: fees above the profit, or fees added to a loss.
std::optional<QString> KgFeeNotice(const KgState& s);

// The result table (headings in rows 0 and 1, 13 cells a row, up to and
// including the "Summe" row) and the messages about limited partners'
// outstanding contributions, in the order they are shown.
struct KgTable {
    QList<QStringList> rows;
    QStringList messages;
};
KgTable BuildKgTable(const KgState& s);
