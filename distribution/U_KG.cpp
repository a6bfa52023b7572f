#include "distribution/U_KG.h"

#include "distribution/PartnerInterest.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>

namespace {

constexpr int kgColumns = 13;

QString KgMoney(double v)
{
    return rtl::Format(QStringLiteral("%15.2m"), {v});
}

QString KgMoney0(double v)
{
    return PartnerMoneyText(v, 15);
}

// A limited partner draws no fee; one kept from when he was entered as a
// general partner stays in his record for a switch back.
double KgFeeOf(const TKgGesellschafter& p)
{
    return p.Limited ? 0 : p.Fee;
}

int KgPartnerCount(const KgState& s)
{
    return std::clamp(s.Partners, 1, KgMaxPartners);
}

void KgComputeInterest(KgState& s)
{
    s.Refused = false;
    s.SumShares = 0;
    s.TotalCapital = 0;
    s.SumN = 0;
    s.TF = 0;
    for (int i = 0; i < KgPartnerCount(s); ++i) {
        const TKgGesellschafter& p = s.Partner[i];
        s.SumShares += p.Share;
        const PartnerInterest interest = ComputePartnerInterest(p, s.iK, s.iA, s.iE);
        s.Z[i] = interest.Z;
        s.TotalCapital += p.Capital;
        s.DepositInterest[i] = interest.Deposit;
        s.WithdrawalInterest[i] = interest.Withdrawal;
        s.A[i] = interest.A;
        s.N[i] = interest.N;
        s.SumN += s.N[i];
        s.TF += KgFeeOf(p);
    }
}

}  // namespace

void ResetKgPartners(KgState& s, const QString& lowestDate)
{
    for (TKgGesellschafter& p : s.Partner) {
        p.Share = 1;
        p.Capital = 0;
        p.Outstanding = 0;
        p.Fee = 0;
        p.Deposits = 0;
        p.Withdrawals = 0;
        p.DepositAmounts.fill(0);
        p.WithdrawalAmounts.fill(0);
        p.DepositDates.fill(lowestDate.left(10));
        p.WithdrawalDates.fill(lowestDate.left(10));
    }
}

double KgShareForEvaluation(double share, bool limited)
{
    if (share != 0)
        return share;
    return limited ? 1 : 2;
}

std::optional<QString> CheckKgKinds(const KgState& s)
{
    int limited = 0;
    const int n = KgPartnerCount(s);
    for (int i = 0; i < n; ++i)
        limited += s.Partner[i].Limited ? 1 : 0;
    if (limited == 0 || limited == n)
        return QStringLiteral(
            "Es muss mindestens ein Komplementär und ein Kommanditist vorhanden sein!");
    return std::nullopt;
}

std::optional<KgError> ComputeKgDistribution(KgState& s)
{
    const int n = KgPartnerCount(s);
    double shares = 0;
    for (int i = 0; i < n; ++i) {
        const TKgGesellschafter& p = s.Partner[i];
        shares += p.Share;
        if (!PartnerDatesReadable(p))
            return KgError{ZinstageNoDateMessage};
    }
    // The rest is shared by shares.
    if (shares <= 0)
        return KgError{QStringLiteral("Die Summe der Anteile muss größer als 0 sein!"), true};
    s.CapitalRateZeroed = false;
    s.Max = 0;
    if (s.P < 0)
        s.iK = 0;
    KgComputeInterest(s);
    if (s.P >= 0) {
        s.Rest = (s.P - s.SumN - s.TF) / s.SumShares;
        s.VPS = 0;
        if (s.P < s.TF && s.Rest < 0) {
            s.iK = 0;
            s.CapitalRateZeroed = true;
            KgComputeInterest(s);
            s.Rest = (s.P - s.SumN) / s.SumShares;
            s.VPS = s.TF / s.SumShares;
        }
    } else {
        s.Rest = (s.P - s.SumN) / s.SumShares;
        s.VPS = s.TF / s.SumShares;
    }
    if (RestFallsShort(s.Rest, s.P) && s.P - s.TF >= 0) {
        // The highest rate, from the same sums as the evaluation, at which
        // it goes through, with the six decimals the field shows.
        s.Max = HighestCoveredRate(
                    [&s](double iK) {
                        KgState trial = s;
                        trial.iK = iK;
                        KgComputeInterest(trial);
                        return (trial.P - trial.SumN - trial.TF) / trial.SumShares;
                    },
                    s.P, 6)
                    .value_or(0);
        KgComputeInterest(s);
        s.Refused = true;
    } else if (s.P >= 0 && s.Rest < 0 && !RestFallsShort(s.Rest, s.P)) {
        s.Rest = 0;  // a shortfall within rounding is none
    }
    return std::nullopt;
}

std::optional<KgRefusal> KgRefusalOf(const KgState& s)
{
    if (!s.Refused)
        return std::nullopt;
    const QString rate = rtl::Format(QStringLiteral("%9.6f"), {s.Max});
    return KgRefusal{QStringLiteral("Jahresgewinn für Verzinsung zu klein\n"
                                    "Wählen Sie Zinssatz kleiner!\n"
                                    "Maximaler Zinssatz: ") +
                         rate,
                     rtl::Trim(rate)};
}

std::optional<QString> KgFeeNotice(const KgState& s)
{
    // Only where the capital rate really went to 0: interest owed by the
    // partners may cover fees above the profit.
    if (s.P > 0 && s.CapitalRateZeroed)
        return QStringLiteral("Es kann keine Verzinsung der Kapitalanteile erfolgen,\n"
                              "da die vorab zu leistende Tätigkeitsvergütung\n"
                              "in Höhe von ") +
               KgMoney0(s.TF) + QStringLiteral("\ngrößer als der Gewinn in Höhe von ") +
               KgMoney0(s.P) + QStringLiteral("\nist.");
    if (s.P < 0 && s.TF > 0)
        return QStringLiteral("Für die Verlustverteilung wird der GuV-Verlust in Höhe von ") +
               KgMoney0(s.P) + QStringLiteral("\num die Tätigkeitsvergütung in Höhe von ") +
               KgMoney0(s.TF) +
               QStringLiteral("\nerhöht. Dadurch werden auch die Gesellschafter\n"
                              "anteilsmäßig mit der Tätigkeitsvergütung\n"
                              "belastet,die selbst keine Tätigkeitsvergütung bezogen haben.");
    return std::nullopt;
}

KgTable BuildKgTable(const KgState& s)
{
    static const char* const heads[2][kgColumns] = {
        {"Gesell-", "Eingebrachtes Kapital", "Tätigkeits-", "Vordividende", "Zinsen für",
         "Zinsen für aus-", "gesamter", "Restverteilung", "Gesamter", "Privat-",
         "Eingebrachtes Kapital", "Gewinn/Verlust", "Tätigkeits-"},
        {"schafter", "am Jahresbeginn", "vergütung", "", "Privatentnahme", "stehende Einlagen",
         "Zinsanteil", "nach Anteilen", "Gewinnanteil", "entnahme", "Jahresende", "Kommanditist",
         "vergütung"},
    };
    KgTable out;
    QList<QStringList>& rows = out.rows;
    auto cell = [&rows](int row, int col) -> QString& {
        while (rows.size() <= row)
            rows.append(QStringList(kgColumns, QString()));
        return rows[row][col];
    };
    for (int h = 0; h < 2; ++h)
        for (int c = 0; c < kgColumns; ++c)
            cell(h, c) = QString::fromUtf8(heads[h][c]);

    const int n = KgPartnerCount(s);
    // Where the fees are charged per share unit (a loss, fees above the
    // profit) the share lacks the partner's own fee. Interest on what he
    // owes or took out stays in his share either way.
    const bool feesCharged = s.P < 0 || s.CapitalRateZeroed;
    // The table books every amount to the cent: the interest and the fees,
    // each rounded once; what they leave of the result is shared by shares
    // in whole cents, a cent left over between equal claims to the lower
    // partner number, so that the shares add up to the result and each row
    // adds up as it reads.
    std::array<BookedInterest, KgMaxPartners> booked;
    double restTotal = rtl::AsShown(s.P, 2);
    double sumShares = 0;
    for (int i = 0; i < n; ++i) {
        const TKgGesellschafter& p = s.Partner[i];
        double depositInterest = 0;
        for (int j = 0; j < p.Deposits; ++j)
            depositInterest += s.DepositInterest[i][j];
        booked[i] =
            BookInterest(s.Z[i] + depositInterest, s.A[i], s.WithdrawalInterest[i], p.Withdrawals);
        restTotal -= booked[i].N + rtl::AsShown(KgFeeOf(p), 2);
        sumShares += p.Share;
    }
    restTotal = rtl::AsShown(restTotal, 2);
    std::vector<double> exactRests;
    for (int i = 0; i < n; ++i)
        exactRests.push_back(sumShares > 0 ? restTotal * s.Partner[i].Share / sumShares : 0);
    const std::vector<double> rests = RoundToTotal(exactRests, restTotal);
    std::array<double, kgColumns> sums{};
    // Typed amounts and the capital at year end sum exactly, rounded once.
    std::array<double, kgColumns> exactSums{};
    bool negativeShare = false;
    int r = 1;
    int previousRows = 0;
    for (int i = 0; i < n; ++i) {
        const TKgGesellschafter& p = s.Partner[i];
        const BookedInterest& b = booked[i];
        const QString number = QString::number(i + 1);
        r += previousRows + 1;
        double S = 0;
        for (int j = 0; j < p.Deposits; ++j)
            S += p.DepositAmounts[j];
        double Wsum = 0;
        // No withdrawal reads 0 beside the sum, as the other amounts do.
        cell(r, 4) = cell(r, 9) = KgMoney(0);
        for (int j = 0; j < p.Withdrawals; ++j) {
            Wsum += p.WithdrawalAmounts[j];
            const QString date =
                rtl::Format(QStringLiteral("%15s"),
                            {QStringLiteral("(") + p.WithdrawalDates[j] + QStringLiteral(")")});
            cell(r + 2 * j, 4) = KgMoney(b.Withdrawal[j]);
            cell(r + 2 * j + 1, 4) = date;
            cell(r + 2 * j, 9) = KgMoney(p.WithdrawalAmounts[j]);
            cell(r + 2 * j + 1, 9) = date;
        }
        const double capital = rtl::AsShown(p.Capital, 2);
        const double fee = rtl::AsShown(KgFeeOf(p), 2);
        // Where the fees were charged per share unit the share lacks the
        // partner's own fee.
        const double restShare = rests[i];
        const double G = rtl::AsShown(b.N + restShare + (feesCharged ? 0 : fee), 2);
        negativeShare = negativeShare || G < 0;

        double capitalEnd = 0;
        QString label = QStringLiteral(" --- ");
        double column11 = 0;
        const double Q = p.Outstanding - S;
        if (p.Limited) {
            // Only a profit share pays off what is still outstanding; a loss
            // share stays apart from it and shows in column 11.
            const double O = std::clamp(G, 0.0, std::max(Q, 0.0));
            capitalEnd = p.Capital + S + O - Wsum;
            if (Q > 0) {
                if (G > 0) {
                    out.messages << QStringLiteral("Der Gewinnanteil des  Gesellschafters ") +
                                        number + QStringLiteral(" (Kommanditist)\nin Höhe von ") +
                                        rtl::Trim(KgMoney(G)) +
                                        QStringLiteral("\nwird mit seiner ausstehenden Einlage "
                                                       "verrechnet.\nDie ausstehende Einlage "
                                                       "beträgt jetzt noch\n") +
                                        rtl::Trim(KgMoney(G > Q ? 0 : Q - G));
                }
                column11 = G - O;
                cell(r, 11) = G > 0 && G <= Q ? QStringLiteral(" ") : KgMoney(column11);
            } else {
                column11 = G;
                cell(r, 11) = KgMoney(G);
            }
            // Only while deposits have not paid the contribution off.
            if (G < 0 && Q > 0)
                out.messages << QStringLiteral("Der Verlustanteil des Gesellschafters ") + number +
                                    QStringLiteral(" (Kommanditist)\nin Höhe von ") +
                                    rtl::Trim(KgMoney(G)) +
                                    QStringLiteral("\ndarf nicht mit der ausstehenden Einlage\n"
                                                   "in der Bilanz zusammengefasst werden.");
        } else {
            // Where the share holds the fee, a fee paid out leaves the
            // capital; where the fees were charged per share unit, the
            // share lacks it and a fee not paid out is credited.
            capitalEnd = p.Capital + S + G - Wsum;
            if (!feesCharged && p.FeePaidOut)
                capitalEnd -= KgFeeOf(p);
            if (feesCharged && !p.FeePaidOut)
                capitalEnd += KgFeeOf(p);
            if (fee > 0)
                label = p.FeePaidOut ? QStringLiteral("ausgezahlt")
                                     : QStringLiteral("nicht ausgezahlt");
        }
        cell(r, 0) = QStringLiteral("Nr. ") + number;
        cell(r, 1) = KgMoney(capital);
        cell(r, 2) = KgMoney(fee);
        cell(r, 3) = KgMoney(b.Z);
        cell(r, 5) = KgMoney(b.A);
        cell(r, 6) = KgMoney(b.N);
        cell(r, 7) = KgMoney(restShare);
        cell(r, 8) = KgMoney(G);
        cell(r, 10) = KgMoney(capitalEnd);
        cell(r, 12) = label;
        const double values[kgColumns] = {0,         0, 0, b.Z, b.WithdrawalSum, b.A, b.N,
                                          restShare, G, 0, 0,   column11,        0};
        for (int c = 1; c <= 11; ++c)
            sums[c] += values[c];
        const double exact[kgColumns] = {0, p.Capital, KgFeeOf(p), 0,          0, 0, 0,
                                         0, 0,         Wsum,       capitalEnd, 0, 0};
        for (int c = 1; c <= 11; ++c)
            exactSums[c] += exact[c];
        previousRows = p.Withdrawals > 0 ? 2 * p.Withdrawals - 1 : 0;
    }
    if (negativeShare) {
        cell(0, 8) = QStringLiteral("Gesamte");
        cell(1, 8) = QStringLiteral("Anteile");
    }
    for (int c : {1, 2, 9, 10})
        sums[c] = exactSums[c];
    const int sumRow = r + previousRows + 1;
    cell(sumRow, 0) = QStringLiteral("Summe");
    for (int c = 1; c <= 11; ++c)
        cell(sumRow, c) = KgMoney(sums[c]);
    cell(sumRow, 12) = QStringLiteral(" ");
    return out;
}
