#include "distribution/U_OHG.h"

#include "distribution/PartnerInterest.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace {

constexpr int ohgColumns = 14;

QString OhgMoney(double v)
{
    return rtl::Format(QStringLiteral("%15.2m"), {v});
}

}  // namespace

void ResetOhgPartners(OhgState& s)
{
    for (TOhgGesellschafter& p : s.Partner) {
        p.Capital = 0;
        p.Outstanding = 0;
        p.Fee = 0;
        p.Deposits = 0;
        p.Withdrawals = 0;
        p.FeePaidOut = false;
        p.DepositAmounts.fill(0);
        p.WithdrawalAmounts.fill(0);
    }
}

namespace {

// Interest, fees and the rest per head at the state's rates.
void OhgShareOut(OhgState& s)
{
    const int n = std::clamp(s.Partners, 1, OhgMaxPartners);
    s.T = 0;
    s.F = 0;
    for (int i = 0; i < n; ++i) {
        const TOhgGesellschafter& p = s.Partner[i];
        const PartnerInterest interest = ComputePartnerInterest(p, s.iK, s.iA, s.iE);
        s.Z[i] = interest.Z;
        s.DepositInterest[i] = interest.Deposit;
        s.WithdrawalInterest[i] = interest.Withdrawal;
        s.A[i] = interest.A;
        s.N[i] = interest.N;
        for (double d : interest.Deposit)
            s.Z[i] += d;
        // Every fee is part of its partner's share, paid out or credited:
        // it comes first, from a profit as from a loss, so that the shares
        // add up to the year's result.
        s.T += s.N[i] + p.Fee;
        if (s.P >= 0)
            s.F += p.Fee;
    }
    s.Rest = (s.P - s.T) / n;
}

}  // namespace

std::optional<QString> ComputeOhgDistribution(OhgState& s)
{
    const int n = std::clamp(s.Partners, 1, OhgMaxPartners);
    // Every used date must be readable before anything is computed.
    for (int i = 0; i < n; ++i)
        if (!PartnerDatesReadable(s.Partner[i]))
            return ZinstageNoDateMessage;
    if (s.P < 0)
        s.iK = 0;
    s.Refused = false;
    s.NoRateCovers = false;
    s.Max = 0;
    OhgShareOut(s);
    if (s.P < 0)
        return std::nullopt;
    if (!RestFallsShort(s.Rest, s.P)) {
        s.Rest = std::max(s.Rest, 0.0);  // a shortfall within rounding is none
        return std::nullopt;
    }
    // The highest rate, from the same sums as the evaluation, at which it
    // goes through: the field shows it with six decimals.
    const auto rate = HighestCoveredRate(
        [&s](double iK) {
            OhgState trial = s;
            trial.iK = iK;
            OhgShareOut(trial);
            return trial.Rest;
        },
        s.P, 6);
    s.NoRateCovers = !rate;
    s.Max = rate.value_or(0);
    s.Refused = true;
    s.Rest = -1;
    return std::nullopt;
}

std::optional<OhgRefusal> OhgRefusalOf(const OhgState& s)
{
    if (!s.Refused)
        return std::nullopt;
    if (s.NoRateCovers)
        return OhgRefusal{
            QStringLiteral("Der Jahresgewinn reicht auch ohne Verzinsung des Kapitals\n"
                           "nicht für die Tätigkeitsvergütungen\n"
                           "in Höhe von insgesamt ") +
                rtl::Trim(PartnerMoneyText(s.F, 12)) +
                QStringLiteral(".\nBitte Tätigkeitsvergütungen verringern!"),
            QString()};
    QString message;
    if (s.F > 0)
        message = QStringLiteral("Jahresgewinn für Verzinsung und\n"
                                 "Ausbezahlung der Tätigkeitsvergütungen\n"
                                 "in Höhe von insgesamt ") +
                  PartnerMoneyText(s.F, 12) +
                  QStringLiteral("\nWählen Sie Zinssatz kleiner und/oder\n"
                                 "Tätigkeitsvergütungen sind nicht auszuzahlen!");
    else
        message = QStringLiteral("Jahresgewinn für Verzinsung zu klein\n"
                                 "Wählen Sie Zinssatz kleiner!");
    // The message shows four decimals: cut, so that the rate it names goes
    // through as well (Max is a whole number of millionths).
    const double shown = std::trunc(s.Max * 10000 + 1e-6) / 10000;
    message +=
        QStringLiteral("\nMaximaler Zinssatz: ") + rtl::Format(QStringLiteral("%7.4f"), {shown});
    return OhgRefusal{message, rtl::Trim(rtl::Format(QStringLiteral("%9.6f"), {s.Max}))};
}

QList<QStringList> BuildOhgTable(const OhgState& s)
{
    static const char* const heads[2][ohgColumns] = {
        {"Gesell-", "Eingebrachtes Kapital", "ausstehende", "Kapitaleinlage", "Vordividende",
         "Zinsen für", "Zinsen für", "gesamter", "Restverteilung", "Gesamter", "Privat-",
         "Tätigkeits-", "Eigenkapital", "Tätigkeits-"},
        {"schafter", "am Jahresbeginn", "Einlagen", "während des Jahres", "", "Privatentnahme",
         "ausstehende Einlagen", "Zinsanteil", "nach Köpfen", "Gewinnanteil", "entnahme",
         "vergütung", "Jahresende", "vergütung"},
    };
    QList<QStringList> rows;
    auto cell = [&rows](int row, int col) -> QString& {
        while (rows.size() <= row)
            rows.append(QStringList(ohgColumns, QString()));
        return rows[row][col];
    };
    for (int h = 0; h < 2; ++h)
        for (int c = 0; c < ohgColumns; ++c)
            cell(h, c) = QString::fromUtf8(heads[h][c]);

    const int n = std::clamp(s.Partners, 1, OhgMaxPartners);
    // The table books every amount to the cent: the interest and the fees,
    // each rounded once; what they leave of the result is shared per head
    // in whole cents, the cents left over to the lower partner numbers, so
    // that the shares add up to the result and each row adds up as it
    // reads.
    std::array<BookedInterest, OhgMaxPartners> booked;
    double restTotal = rtl::AsShown(s.P, 2);
    for (int i = 0; i < n; ++i) {
        booked[i] = BookInterest(s.Z[i], s.A[i], s.WithdrawalInterest[i], s.Partner[i].Withdrawals);
        restTotal -= booked[i].N + rtl::AsShown(s.Partner[i].Fee, 2);
    }
    restTotal = rtl::AsShown(restTotal, 2);
    const std::vector<double> rests =
        RoundToTotal(std::vector<double>(std::size_t(n), restTotal / n), restTotal);
    std::array<double, ohgColumns> sums{};
    // Typed amounts and the capital at year end sum exactly, rounded once.
    std::array<double, ohgColumns> exactSums{};
    int r = 1;
    int previousRows = 0;
    for (int i = 0; i < n; ++i) {
        const TOhgGesellschafter& p = s.Partner[i];
        const BookedInterest& b = booked[i];
        const double capital = rtl::AsShown(p.Capital, 2);
        const double outstanding = rtl::AsShown(p.Outstanding, 2);
        const double fee = rtl::AsShown(p.Fee, 2);
        r += previousRows + 1;
        cell(r, 0) = QStringLiteral("Nr. ") + QString::number(i + 1);
        cell(r, 1) = OhgMoney(capital);
        cell(r, 2) = OhgMoney(outstanding);
        // No deposit or withdrawal reads 0 beside the sum, as the other
        // amounts do.
        cell(r, 3) = cell(r, 5) = cell(r, 10) = OhgMoney(0);
        double depositSum = 0;
        for (int j = 0; j < p.Deposits; ++j) {
            depositSum += p.DepositAmounts[j];
            cell(r + 2 * j, 3) = OhgMoney(p.DepositAmounts[j]);
            cell(r + 2 * j + 1, 3) =
                rtl::Format(QStringLiteral("%15s"),
                            {QStringLiteral(" (") + p.DepositDates[j] + QStringLiteral(")")});
        }
        double withdrawalSum = 0;
        for (int j = 0; j < p.Withdrawals; ++j) {
            withdrawalSum += p.WithdrawalAmounts[j];
            const QString date =
                rtl::Format(QStringLiteral("%15s"),
                            {QStringLiteral("(") + p.WithdrawalDates[j] + QStringLiteral(")")});
            cell(r + 2 * j, 5) = OhgMoney(b.Withdrawal[j]);
            cell(r + 2 * j + 1, 5) = date;
            cell(r + 2 * j, 10) = OhgMoney(p.WithdrawalAmounts[j]);
            cell(r + 2 * j + 1, 10) = date;
        }
        // The share holds the fee; a fee paid out has left the capital. The
        // capital at year end is the exact sum of what came in and went out,
        // rounded once.
        const double rest = rests[i];
        const double G = rtl::AsShown(b.N + fee + rest, 2);
        double equity = p.Capital + G + depositSum - withdrawalSum;
        QString label = QStringLiteral(" ");
        if (!p.FeePaidOut) {
            label = QStringLiteral(" --- ");
        } else {
            equity -= p.Fee;
            if (fee > 0)
                label = QStringLiteral("ausgezahlt");
        }
        cell(r, 4) = OhgMoney(b.Z);
        cell(r, 6) = OhgMoney(b.A);
        cell(r, 7) = OhgMoney(b.N);
        cell(r, 8) = OhgMoney(rest);
        cell(r, 9) = OhgMoney(G);
        cell(r, 11) = OhgMoney(fee);
        cell(r, 12) = OhgMoney(equity);
        cell(r, 13) = label;
        const double values[ohgColumns] = {0, 0, 0, 0, b.Z, b.WithdrawalSum, b.A, b.N, rest,
                                           G, 0, 0, 0, 0};
        for (int c = 1; c <= 12; ++c)
            sums[c] += values[c];
        const double exact[ohgColumns] = {0, p.Capital, p.Outstanding, depositSum, 0,      0, 0, 0,
                                          0, 0,         withdrawalSum, p.Fee,      equity, 0};
        for (int c = 1; c <= 12; ++c)
            exactSums[c] += exact[c];
        previousRows = (p.Deposits > 0 ? 2 * p.Deposits - 1 : 0) +
                       (p.Withdrawals > 0 ? 2 * p.Withdrawals - 1 : 0);
    }
    for (int c : {1, 2, 3, 10, 11, 12})
        sums[c] = exactSums[c];
    const int sumRow = r + previousRows + 1;
    cell(sumRow, 0) = QStringLiteral("Summe");
    for (int c = 1; c <= 12; ++c)
        cell(sumRow, c) = OhgMoney(sums[c]);
    cell(sumRow, 13) = QStringLiteral(" ");
    return rows;
}
