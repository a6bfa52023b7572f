#pragma once
// Interest of one partner of a partnership, the same for the general and the
// limited partnership: capital and deposits earn the capital rate for the
// rest of the year, withdrawals cost their rate to the end of the year, and
// outstanding contributions cost theirs while they are owed (30/360 days).
#include "distribution/U_Zinstage.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Interest on outstanding contributions, time-weighted: what is still owed
// between one deposit and the next costs iA % a year for those days.
// deposits: (day of the year, amount), in any order.
double OutstandingContributionInterest(double outstanding, double iA,
                                       std::vector<std::pair<int, double>> deposits);

struct PartnerInterest {
    double Z = 0;  // capital interest
    std::array<double, 12> Deposit{};
    std::array<double, 12> Withdrawal{};
    double A = 0;  // outstanding-contribution interest
    double N = 0;  // net: Z + deposits - A - withdrawals
};

// Whether every used deposit and withdrawal date can be read.
template <class Partner>
bool PartnerDatesReadable(const Partner& p)
{
    for (int j = 0; j < p.Deposits; ++j)
        if (!DaysFromYearStart(p.DepositDates[j]))
            return false;
    for (int j = 0; j < p.Withdrawals; ++j)
        if (!DaysToYearEnd(p.WithdrawalDates[j]))
            return false;
    return true;
}

// Rates in %; the used dates must be readable.
template <class Partner>
PartnerInterest ComputePartnerInterest(const Partner& p, double iK, double iA, double iE)
{
    PartnerInterest r;
    r.Z = p.Capital * iK / 100;
    r.N = r.Z;
    std::vector<std::pair<int, double>> deposits;
    for (int j = 0; j < p.Deposits; ++j) {
        const int d = DaysFromYearStart(p.DepositDates[j]).value_or(360);
        deposits.emplace_back(d, p.DepositAmounts[j]);
        r.Deposit[j] = p.DepositAmounts[j] * iK * (360 - d) / 36000;
        r.N += r.Deposit[j];
    }
    r.A = OutstandingContributionInterest(p.Outstanding, iA, std::move(deposits));
    r.N -= r.A;
    for (int j = 0; j < p.Withdrawals; ++j) {
        const int days = DaysToYearEnd(p.WithdrawalDates[j]).value_or(0);
        r.Withdrawal[j] = p.WithdrawalAmounts[j] * iE * days / 36000;
        r.N -= r.Withdrawal[j];
    }
    return r;
}

// Whether what is left to share (per head or per share unit) falls short:
// below zero by more than the rounding of the sums that gave it.
bool RestFallsShort(double rest, double profit);

// The highest capital rate in % with the given decimals (cut, not rounded)
// at which restAt(rate) does not fall short; nothing when even 0 % does.
// restAt is what is left to share at that rate: it falls linearly as the
// rate grows, since only the capital and deposit interest depend on it.
std::optional<double> HighestCoveredRate(const std::function<double(double)>& restAt, double profit,
                                         int decimals);

// --- the table's figures, booked to the cent --------------------------------------

// A partner's interest as the table books it: each amount rounded once to
// the cent, and the net interest worked out from the booked amounts, so
// that the partner's row adds up as it reads.
struct BookedInterest {
    double Z = 0;  // capital and deposit interest
    double A = 0;  // outstanding-contribution interest
    std::array<double, 12> Withdrawal{};
    double WithdrawalSum = 0;
    double N = 0;  // Z - A - WithdrawalSum
};
BookedInterest BookInterest(double Z, double A, const std::array<double, 12>& withdrawals,
                            int count);

// The exact parts of a total, each rounded to the cent so that they add up
// to the total rounded to the cent: each part is cut to the cent, and the
// cents left over go one each to the largest cut-off remainders, the lower
// partner first on a tie. Where the exact parts add up to the total, every
// part stands within a cent of its exact value.
std::vector<double> RoundToTotal(const std::vector<double>& exact, double total);

// A figure of a field that the screens cannot show with its cents (more
// digits than the program holds): the message, refused where it is typed
// or loaded; nothing for a figure that fits.
std::optional<QString> FigureTooLargeRefusal(double v);

// An amount in a message or a print line as the tables read it: in whole
// euros when it has no cents, else with its cents; width as in "%15.0m".
QString PartnerMoneyText(double v, int width);
