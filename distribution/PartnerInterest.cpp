#include "distribution/PartnerInterest.h"

#include <algorithm>
#include <cmath>

// Deposits are taken in date order.
double OutstandingContributionInterest(double outstanding, double iA,
                                       std::vector<std::pair<int, double>> deposits)
{
    if (deposits.empty())
        return outstanding * iA / 100;
    std::stable_sort(deposits.begin(), deposits.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    double interest = 0;
    double owed = outstanding;
    int previousDay = 0;
    for (const auto& [day, amount] : deposits) {
        interest += owed * iA * (day - previousDay) / 36000;
        owed = std::max(owed - amount, 0.0);
        previousDay = day;
    }
    return interest + owed * iA * (360 - previousDay) / 36000;
}

bool RestFallsShort(double rest, double profit)
{
    return rest < -1e-9 * std::max(1.0, std::fabs(profit));
}

std::optional<double> HighestCoveredRate(const std::function<double(double)>& restAt, double profit,
                                         int decimals)
{
    const double atZero = restAt(0);
    if (RestFallsShort(atZero, profit))
        return std::nullopt;
    const double dropPerHundred = atZero - restAt(100);
    if (!(dropPerHundred > 0))
        return 0.0;  // nothing earns interest: the rate changes nothing
    const double unit = std::pow(10.0, -decimals);
    // A whole number of units that the division misses by its last digit is
    // taken; the check below steps back where it does not go through.
    double rate = std::floor(atZero / dropPerHundred * 100 / unit + 1e-6) * unit;
    // The cut rate can still fall short by the rounding of the sums.
    for (int step = 0; step < 3 && rate > 0 && RestFallsShort(restAt(rate), profit); ++step)
        rate = std::max(0.0, rate - unit);
    return rate;
}
