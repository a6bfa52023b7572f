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
                                 "Ausbezahlung der Tatigkeitsvergütungen\n"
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
         "austehende Einlagen", "Zinsanteil", "nach Köpfen", "Gewinnanteil", "entnahme",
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
    // The table books every amount to the cent: the interest, the fees, and
    // the shares rounded so that they add up to the result exactly; the
    // rest per head of a partner is what his share leaves after his
    // interest and fee, so that his row adds up as it reads.
    std::array<BookedInterest, OhgMaxPartners> booked;
    std::vector<double> exactShares;
    for (int i = 0; i < n; ++i) {
        booked[i] = BookInterest(s.Z[i], s.A[i], s.WithdrawalInterest[i], s.Partner[i].Withdrawals);
        exactShares.push_back(s.N[i] + s.Rest + s.Partner[i].Fee);
    }
    const std::vector<double> shares = RoundToTotal(exactShares, s.P);
    std::array<double, ohgColumns> sums{};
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
        double depositSum = 0;
        for (int j = 0; j < p.Deposits; ++j) {
            const double amount = rtl::AsShown(p.DepositAmounts[j], 2);
            depositSum += amount;
            cell(r + 2 * j, 3) = OhgMoney(amount);
            cell(r + 2 * j + 1, 3) =
                rtl::Format(QStringLiteral("%15s"),
                            {QStringLiteral(" (") + p.DepositDates[j] + QStringLiteral(")")});
        }
        double withdrawalSum = 0;
        for (int j = 0; j < p.Withdrawals; ++j) {
            const double amount = rtl::AsShown(p.WithdrawalAmounts[j], 2);
            withdrawalSum += amount;
            const QString date =
                rtl::Format(QStringLiteral("%15s"),
                            {QStringLiteral("(") + p.WithdrawalDates[j] + QStringLiteral(")")});
            cell(r + 2 * j, 5) = OhgMoney(b.Withdrawal[j]);
            cell(r + 2 * j + 1, 5) = date;
            cell(r + 2 * j, 10) = OhgMoney(amount);
            cell(r + 2 * j + 1, 10) = date;
        }
        // The share holds the fee; a fee paid out has left the capital.
        const double G = shares[i];
        const double rest = G - b.N - fee;
        double equity = capital + G + depositSum - withdrawalSum;
        QString label = QStringLiteral(" ");
        if (!p.FeePaidOut) {
            label = QStringLiteral(" --- ");
        } else {
            equity -= fee;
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
        const double values[ohgColumns] = {
            0,   capital, outstanding, depositSum,    b.Z, b.WithdrawalSum, b.A,
            b.N, rest,    G,           withdrawalSum, fee, equity,          0};
        for (int c = 1; c <= 12; ++c)
            sums[c] += values[c];
        previousRows = (p.Deposits > 0 ? 2 * p.Deposits - 1 : 0) +
                       (p.Withdrawals > 0 ? 2 * p.Withdrawals - 1 : 0);
    }
    const int sumRow = r + previousRows + 1;
    cell(sumRow, 0) = QStringLiteral("Summe");
    for (int c = 1; c <= 12; ++c)
        cell(sumRow, c) = OhgMoney(sums[c]);
    cell(sumRow, 13) = QStringLiteral(" ");
    return rows;
}
