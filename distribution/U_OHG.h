#pragma once
// Profit distribution of a general partnership: interest on the capital at
// the start of the year and on deposits for the rest of the year, interest
// charged for withdrawals and for outstanding contributions, management fees
// first, the rest per head. Plain computation; the form stores its fields
// into OhgState, calls, and fills its grid from the rows.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

constexpr int OhgMaxPartners = 5;
constexpr int OhgMaxEntries = 12;

// One partner as kept in memory and in the "*.ohg" file.
struct TOhgGesellschafter {
    double Capital = 0;
    double Fee = 0;
    double Outstanding = 0;
    int Deposits = 0;     // 0..12 used entries
    int Withdrawals = 0;  // 0..12 used entries
    bool FeePaidOut = false;
    std::array<double, OhgMaxEntries> DepositAmounts{};
    std::array<QString, OhgMaxEntries> DepositDates;  // "dd.mm.yyyy"
    std::array<double, OhgMaxEntries> WithdrawalAmounts{};
    std::array<QString, OhgMaxEntries> WithdrawalDates;
};

struct OhgState {
    int Year = 0;
    int Partners = 2;  // n, 1..5
    double P = 0;      // annual profit, negative = loss
    double iK = 0;     // capital rate in %
    double iA = 0;     // outstanding-contribution rate in %
    double iE = 0;     // withdrawal rate in %
    std::array<TOhgGesellschafter, OhgMaxPartners> Partner;
    // Results per partner.
    std::array<double, OhgMaxPartners> Z{};  // capital and deposit interest
    std::array<std::array<double, OhgMaxEntries>, OhgMaxPartners> DepositInterest{};
    std::array<std::array<double, OhgMaxEntries>, OhgMaxPartners> WithdrawalInterest{};
    std::array<double, OhgMaxPartners> A{};  // interest on outstanding contributions
    std::array<double, OhgMaxPartners> N{};  // net interest
    double T = 0;                            // interest and fees taken before the rest
    double Rest = 0;                         // rest per head
    double F = 0;                            // fees taken from the profit
    double Max = 0;                          // highest capital rate the profit covers
    bool Refused = false;
    bool NoRateCovers = false;  // refused even at 0 %: the fees exceed the profit
    void Reset() { *this = OhgState{}; }
};

// Amounts, counts and fees of all five partners to 0; the dates stay.
void ResetOhgPartners(OhgState& s);

inline const QString OhgLossMessage =
    QStringLiteral("Wegen Verlust kann keine Verzinsung der Anteile erfolgen");

// Interest, fees and rest for the first Partners partners: interest and
// fees come first, what is left of the profit or loss is shared per head,
// so the total shares add up to it. A loss earns no capital interest (iK
// is set to 0). A profit too
// small sets Refused and Max. Returns the message for an unreadable date of
// a used entry (nothing computed then).
std::optional<QString> ComputeOhgDistribution(OhgState& s);

// The refusal of a profit too small: the message and the rate for the field
// (empty when no rate covers the fees).
struct OhgRefusal {
    QString message;
    QString rateText;
};
std::optional<OhgRefusal> OhgRefusalOf(const OhgState& s);

// The result table, headings in rows 0 and 1, one cell text per column (14),
// as many rows as it needs up to and including the "Summe" row.
QList<QStringList> BuildOhgTable(const OhgState& s);
