#include "distribution/PartnerInterest.h"

#include <algorithm>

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
