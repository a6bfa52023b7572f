#include "distribution/PartnerInterest.h"

#include "rtl/Format.h"
#include "rtl/HeldDigits.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

BookedInterest BookInterest(double Z, double A, const std::array<double, 12>& withdrawals,
                            int count)
{
    BookedInterest b;
    b.Z = rtl::AsShown(Z, 2);
    b.A = rtl::AsShown(A, 2);
    for (int j = 0; j < std::clamp(count, 0, 12); ++j) {
        b.Withdrawal[j] = rtl::AsShown(withdrawals[j], 2);
        b.WithdrawalSum += b.Withdrawal[j];
    }
    b.N = rtl::AsShown(b.Z - b.A - b.WithdrawalSum, 2);
    return b;
}

std::vector<double> RoundToTotal(const std::vector<double>& exact, double total)
{
    const std::size_t n = exact.size();
    std::vector<double> parts(n, 0.0);
    if (n == 0)
        return parts;
    // Whole cents in a long double: exact far beyond what a screen shows.
    const auto centsOf = [](double v) {
        return std::round(static_cast<long double>(rtl::AsShown(v, 2)) * 100);
    };
    std::vector<long double> cut(n);
    std::vector<long double> remainder(n);
    long double given = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const long double cents = static_cast<long double>(exact[i]) * 100;
        cut[i] = std::floor(cents + 1e-6L);
        // Remainders that differ only by the binary noise of the figures
        // are a tie: the lower partner gets the cent.
        remainder[i] = std::round((cents - cut[i]) * 1e6L) / 1e6L;
        given += cut[i];
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainder[a] > remainder[b]; });
    // Parts that add up to the total leave at most a cent for each; any
    // more (parts that miss their total) is spread evenly, the rest first.
    const long double left = centsOf(total) - given;
    const long double even = std::floor(left / static_cast<long double>(n));
    const auto extra = static_cast<std::size_t>(left - even * static_cast<long double>(n));
    for (std::size_t k = 0; k < n; ++k)
        cut[order[k]] += even + (k < extra ? 1 : 0);
    for (std::size_t i = 0; i < n; ++i)
        parts[i] = static_cast<double>(cut[i]) / 100;
    return parts;
}

QString PartnerMoneyText(double v, int width)
{
    const bool cents = rtl::AsShown(v, 2) != rtl::AsShown(v, 0);
    return rtl::Format(QStringLiteral("%%1.%2m").arg(width).arg(cents ? 2 : 0), {v});
}

std::optional<QString> FigureTooLargeRefusal(double v)
{
    if (!rtl::ShowsDigitsNotHeld(rtl::Format(QStringLiteral("%.2n"), {v})))
        return std::nullopt;
    return QStringLiteral("Die Zahl ist zu groß und passt nicht auf den Bildschirm!\n"
                          "Bitte Zahlen unter 10.000.000.000.000 eingeben.");
}
