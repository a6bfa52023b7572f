#include "distribution/U_AG.h"

#include "distribution/PartnerInterest.h"

#include "rtl/ExactDecimal.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Whether a figure shows cents when rounded once to them.
bool AgAnyCents(std::initializer_list<double> figures)
{
    return std::any_of(figures.begin(), figures.end(),
                       [](double v) { return rtl::AsShown(v, 2) != rtl::AsShown(v, 0); });
}

QString AgPerShare(double amount, std::int64_t shares)
{
    if (shares == 0)
        return QStringLiteral("  --- ");
    return rtl::Format(QStringLiteral("%15.2m"), {amount / static_cast<double>(shares)});
}

// Legal reserve of § 150 (2) and the base left after it.
struct AgLegalReserve {
    double LA = 0;
    double base = 0;
};

// A base of 0 or below (no net income, or one a loss carried forward takes
// up) allocates nothing.
AgLegalReserve AgComputeLegalReserve(const AgState& s)
{
    AgLegalReserve r;
    if (s.JU <= 0)
        return r;
    r.base = s.JU + (s.V < 0 ? s.V : 0);
    const double tenth = 0.1 * s.GK;
    if (r.base > 0 && tenth > s.RL + s.KR)
        r.LA = std::min(0.05 * r.base, tenth - (s.RL + s.KR));
    r.base -= r.LA;
    return r;
}

// The amount a rate of k hundredths of a percent gives of base, on the
// figures' decimals.
double AgAmountAtRate(std::int64_t k, double base)
{
    return (rtl::Decimal(double(k)) * rtl::Decimal(base) * rtl::Decimal(0.0001)).Value();
}

// Whether what is available pays the dividend, as the amounts compare in
// cents: the question to dissolve reserves and the table after it decide
// alike.
bool AgPaysInFull(double available, double dividend)
{
    return rtl::AsShown(available, 2) >= rtl::AsShown(dividend, 2);
}

// The highest rate of two decimals (in hundredths of a percent) whose
// amount of base is within room as amounts in cents compare: a rate
// offered as a limit is one the check then takes. Bounded: the cut lies
// within a step of the exact rate.
std::int64_t AgHighestRateWithin(double room, double base)
{
    const auto fits = [&](std::int64_t k) {
        return rtl::AsShown(AgAmountAtRate(k, base), 2) <= rtl::AsShown(room, 2);
    };
    std::int64_t k = rtl::Trunc(std::floor(room * 10000 / base));
    for (int step = 0; step < 2 && !fits(k); ++step)
        --k;
    for (int step = 0; step < 2 && fits(k + 1); ++step)
        ++k;
    return k;
}

}  // namespace

std::optional<double> ReadAgField(const QString& text, AgField field)
{
    const QString t = rtl::Trim(text);
    if (t.isEmpty())
        return 0.0;
    if (field == AgField::Stueck || field == AgField::Nennwert) {
        int v = 0;
        if (!rtl::TryStrToInt(t, v))
            return std::nullopt;
        return v;
    }
    double v = 0;
    if (!rtl::TryStrToFloat(t, v))
        return std::nullopt;
    return v;
}

std::optional<QString> AgFigureRefusal(AgField field, double value)
{
    if (auto tooLarge = FigureTooLargeRefusal(value))
        return tooLarge;
    switch (field) {
    case AgField::AG3:
    case AgField::AG4:
        return std::nullopt;
    case AgField::AG5:
    case AgField::AG10:
        if (value > 100)
            return QStringLiteral("Der Prozentsatz darf höchstens 100% betragen!");
        [[fallthrough]];
    case AgField::AG6:
        if (value < 0)
            return QStringLiteral("Der Prozentsatz darf nicht negativ sein!");
        return std::nullopt;
    case AgField::Stueck:
    case AgField::Nennwert:
        if (value < 0)
            return QStringLiteral("Die Zahl darf nicht negativ sein!");
        return std::nullopt;
    default:
        if (value < 0)
            return QStringLiteral("Der Betrag darf nicht negativ sein!");
        return std::nullopt;
    }
}

std::optional<QString> AgP5Notice(const AgState& s)
{
    if (s.p5 <= 50)
        return std::nullopt;
    return QStringLiteral("Vorstand und Aufsichtsrat können gem. AktG § Abs 2 S.3"
                          "nur aufgrund einer Satzungsbestimmung mehr als 50%"
                          "des Jahresüberschusses in andere Gewinnrücklagen"
                          "einstellen.");
}

void ComputeAgAppropriation(AgState& s)
{
    const AgLegalReserve legal = AgComputeLegalReserve(s);
    const bool allocating = legal.base > 0;
    s.LA = legal.LA;
    s.OA = allocating ? s.p5 * legal.base / 100 + s.p10 * legal.base / 100 : 0;
    s.HVA = allocating ? s.HV : 0;
    s.BG = s.JU + s.V - s.LA - s.OA - s.HVA;
    // A computed dividend comes from this year's profit only, never from a loss.
    s.BGR = s.JU > 0 ? std::max(s.BG, 0.0) : 0;
    if (s.ParValueShares)
        s.Shares = s.ParValue > 0 ? rtl::Round(s.GK / s.ParValue) : 0;
}

AgCheck CheckStatutoryRate(AgState& s)
{
    AgCheck c;
    if (s.p10 != 0 && s.p10 < 50) {
        c.ok = false;
        c.messages << QStringLiteral("Der Prozentsatz muss mindestens 50% betragen!");
        c.focus = AgField::AG10;
        return c;
    }
    if (s.p10 < 50)
        return c;
    const double base = AgComputeLegalReserve(s).base;
    const double room = 0.5 * s.GK - s.GR;
    const double allocation = s.p10 * base / 100;
    // With nothing to allocate (base 0 or below) the allocation always fits;
    // else it fits as the amounts compare in cents.
    if (base <= 0 || rtl::AsShown(allocation, 2) <= rtl::AsShown(room, 2)) {
        c.textAG5 = QStringLiteral("0");
        s.p5 = 0;
        return c;
    }
    // The rate offered is cut, never rounded up past the room.
    const std::int64_t m = room > 0 ? AgHighestRateWithin(room, base) : 0;
    const QString mText = rtl::Format(QStringLiteral("%6.2n"), {double(m) / 100});
    if (m >= 5000) {
        c.messages << QStringLiteral("Es können höchstens noch ") + mText +
                          QStringLiteral(" % eingestellt werden");
        c.textAG10 = mText;
    } else {
        c.messages << QStringLiteral(
            "Die anderen Gewinnrücklagen übersteigen 50 % des Grundkapitals.\n"
            "Eine satzungsmäßige Zuführung zu den Rücklagen\n"
            "ist daher nicht möglich!\n"
            "Es kann nur die gesetzlich mögliche Zuführung von maximal 50 %\n"
            "vorgenommen werden.");
        c.textAG10 = QStringLiteral("0");
        c.textAG5 = QStringLiteral("50");
    }
    c.ok = false;
    c.focus = AgField::AG10;
    return c;
}

AgCheck CheckAgEvaluation(AgState& s)
{
    // Dividend and rate are shares of the share capital: one that shows as
    // 0 € is none.
    if (rtl::AsShown(s.GK, 2) <= 0) {
        AgCheck c;
        c.ok = false;
        c.messages << QStringLiteral("Das Grundkapital muss größer als 0 sein!");
        c.focus = AgField::AG1;
        return c;
    }
    ComputeAgAppropriation(s);
    AgCheck c = CheckStatutoryRate(s);
    if (s.p5 > 50) {
        const double x = (s.JU - s.LA) * s.p5 / 100;
        const double half = 0.5 * s.GK;
        if (s.GR > half || s.GR + x > half) {
            c.messages << QStringLiteral(
                "Gem. AktG § 58 Abs. 2 S. 3 dürfen Vorstand und Aufsichtsrat"
                "aufgrund einer Satzungsbestimmung nur dann mehr als 50%"
                "des Jahresüberschusses in andere Gewinnrücklagen einstellen,"
                "wenn die anderen Gewinnrücklagen die Hälfte des Grundkapitals"
                "nicht übersteigen oder nach der Einstellung übersteigen würden.");
            c.ok = false;
        }
    }
    // The general meeting allocates from what is left of the net income
    // after the loss carried forward and the allocations before it, with
    // the profit carried forward: never more than that.
    if (c.ok) {
        ComputeAgAppropriation(s);  // the statutory check may have set p5 to 0
        const double most =
            AgComputeLegalReserve(s).base > 0 ? std::max(0.0, s.JU + s.V - s.LA - s.OA) : 0.0;
        if (rtl::AsShown(s.HV, 2) > rtl::AsShown(most, 2)) {
            c.ok = false;
            c.messages << QStringLiteral("Die Hauptversammlung kann höchstens ") +
                              rtl::Trim(PartnerMoneyText(most, 15)) +
                              QStringLiteral("\nin andere Gewinnrücklagen einstellen!");
            c.focus = AgField::AG7;
        }
    }
    return c;
}

namespace {

QString AgRateText(const AgState& s)
{
    if (s.Shares == 0)
        return QStringLiteral("  --- ");
    // A given rate reads as it was typed (7,125 stays 7,125); a computed
    // one is a whole number.
    return s.DividendGiven ? rtl::TypedFigureText(s.p6, 0, 'n', 15)
                           : rtl::Format(QStringLiteral("%15.0n"), {s.DividendRate});
}

// The table for a dividend D, with a withdrawal from the other revenue
// reserves where reserves are dissolved (its own row, before the
// balance-sheet profit), rateText in the rate row.
// Every figure is worked out from the exact values and rounded once where
// it is shown; the table shows cents as soon as one of its figures carries
// them, so that no row and no result is moved to a whole euro.
AgTable AgFillTable(const AgState& s, std::optional<double> withdrawal, double D,
                    const QString& rateText)
{
    const double W = withdrawal.value_or(0);
    const double JU = s.JU, LA = s.LA, OA = s.OA, HVA = s.HVA, paid = D;
    const double lossCarried = s.V < 0 ? -s.V : 0;
    const double profitCarried = s.V > 0 ? s.V : 0;
    const double adjusted = JU - lossCarried;
    const double balanceProfit = adjusted - LA - OA - HVA + profitCarried + W;
    const double carried = balanceProfit - paid;
    const double GK = s.GK, KR = s.KR, RL = s.RL, GR = s.GR, V = s.V;
    const double toReserves = OA + HVA - W;
    const double equityBefore = GK + KR + RL + GR + V;
    const double equityAfter = GK + KR + RL + LA + GR + toReserves + carried;
    const bool cents = AgAnyCents({JU,
                                   LA,
                                   OA,
                                   HVA,
                                   paid,
                                   W,
                                   lossCarried,
                                   profitCarried,
                                   adjusted,
                                   balanceProfit,
                                   carried,
                                   GK,
                                   KR,
                                   RL,
                                   GR,
                                   V,
                                   toReserves,
                                   RL + LA,
                                   GR + toReserves,
                                   equityBefore,
                                   equityAfter});
    const auto money = [cents](double v) {
        return rtl::Format(cents ? QStringLiteral("%15.2m") : QStringLiteral("%15.0m"), {v});
    };
    const QString dashes = rtl::Format(QStringLiteral("%15s"), {QStringLiteral("---")});
    const QString noValue = QStringLiteral(" --- ");
    AgTable t;
    auto row = [&t](const char* label, const QString& c1 = {}, const QString& c2 = {},
                    const QString& c3 = {}) {
        t.append({QString::fromUtf8(label), c1, c2, c3});
    };
    row("VERTEILUNG DES ÜBERSCHUSSES");
    row("Jahresüberschuss", money(JU));
    row("- Verlustvortrag", money(lossCarried));
    row("= bereinigter Jahresüberschuss", money(adjusted));
    row("- Zuführung zu den gesetzlichen Rücklagen AktG §150 (2)", money(LA));
    row("- Zuführung zu den sonstigen Rücklagen AktG § 58 (2)", money(OA));
    row("- Weitere Zuführung zu den Gewinnrücklagen AktG § 58 (3)", money(HVA));
    row("+ Gewinnvortrag", money(profitCarried));
    if (withdrawal)
        row("+ Entnahme aus anderen Gewinnrücklagen", money(W));
    row("= Bilanzgewinn", money(balanceProfit));
    row("- Dividende", money(paid));
    row("= Gewinnvortrag", money(carried));
    row("Dividende pro Aktie:", AgPerShare(D, s.Shares));
    row("Dividendensatz in %", rateText, QStringLiteral(" "), QStringLiteral(" "));
    row("ZUSAMMENFASSUNG", QStringLiteral(" alt"), QStringLiteral(" Zugang"),
        QStringLiteral(" neu"));
    row("   Grundkapital", money(GK), noValue, money(GK));
    row("+ Kapitalrücklagen", money(KR), noValue, money(KR));
    row("+ Gesetzliche Rücklagen", money(RL), money(LA), money(RL + LA));
    row("+ andere Gewinnrücklagen", money(GR), money(toReserves), money(GR + toReserves));
    row("+ Gewinnvortrag", money(V), dashes, money(carried));
    row("= Eigenkapital", money(equityBefore), dashes, money(equityAfter));
    return t;
}

}  // namespace

AgTable BuildAgTable(AgState& s)
{
    // A rate's dividend on the figures' decimals, as the rate possible
    // after a dissolution gives its own.
    if (s.DividendGiven) {
        s.Dividend = (rtl::Decimal(s.p6) * rtl::Decimal(s.GK) * rtl::Decimal(0.01)).Value();
        s.DividendRate = rtl::Round(s.p6);
    } else {
        s.DividendRate = rtl::Trunc(s.BGR * 100 / s.GK);
        s.Dividend = AgAmountAtRate(s.DividendRate * 100, s.GK);
    }
    return AgFillTable(s, std::nullopt, s.Dividend, AgRateText(s));
}

bool AgOffersDissolution(const AgState& s)
{
    return s.DividendGiven && s.Dividend > 0 && !AgPaysInFull(s.BG, s.Dividend);
}

QString AgDividendTooHighMessage()
{
    return QStringLiteral("Dividendensatz im Verhältnis zum Bilanzgewinn zu groß.\n"
                          "Kleineren Dividendensatz wählen\n"
                          "oder Auflösung von Rücklagen prüfen!");
}

QString AgDissolutionQuestion()
{
    return QStringLiteral("Sollen Rücklagen aufgelöst werden?");
}

QString ApplyAgDissolution(const AgState& s, AgTable& t)
{
    const double D = s.Dividend;
    // The other revenue reserves after this year's allocations.
    const double R = s.GR + s.OA + s.HVA;
    // A balance-sheet loss is covered first; then the reserves give what
    // the dividend needs, as far as they go.
    const double W = std::max(0.0, std::min(R, s.BG >= 0 ? D : D - s.BG));
    const double paid = std::max(0.0, std::min(D, s.BG + W));
    if (AgPaysInFull(paid, D)) {
        t = AgFillTable(s, W, D, AgRateText(s));
        return {};
    }
    // Less than wanted: the rate possible is the highest of two decimals
    // that the balance-sheet profit after the withdrawal of all reserves
    // pays (cut, never rounded up past it; typed as the given rate, it is
    // paid in full). The message names it, the table pays the dividend it
    // gives; the rest is carried forward.
    const std::int64_t possible = paid > 0 ? AgHighestRateWithin(paid, s.GK) : 0;
    const double rate = double(possible) / 100;
    t = AgFillTable(s, W, AgAmountAtRate(possible, s.GK),
                    s.Shares == 0 ? QStringLiteral("  --- ")
                                  : rtl::Format(QStringLiteral("%15.2n"), {rate}));
    if (possible <= 0)
        return AgNoDividendMessage();
    return QStringLiteral("Trotz vollständiger Auflösung der Rücklagen ist nur\n"
                          "ein Dividendensatz von ") +
           rtl::Format(QStringLiteral("%6.2n"), {rate}) + QStringLiteral(" % möglich!");
}

QString AgNoDividendMessage()
{
    return QStringLiteral("Trotz vollständiger Auflösung der Rücklagen\n"
                          "ist keine Dividende möglich!");
}
