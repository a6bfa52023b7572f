#include "distribution/U_AG.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>

namespace {

QString AgMoney(double v)
{
    return rtl::Format(QStringLiteral("%15.0m"), {v});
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

AgLegalReserve AgComputeLegalReserve(const AgState& s)
{
    AgLegalReserve r;
    if (s.JU <= 0)
        return r;
    r.base = s.JU + (s.V < 0 ? s.V : 0);
    const double tenth = 0.1 * s.GK;
    if (tenth > s.RL + s.KR)
        r.LA = std::min(0.05 * r.base, tenth - (s.RL + s.KR));
    r.base -= r.LA;
    return r;
}

double AgEquityBefore(const AgState& s)
{
    return s.GK + s.KR + s.RL + s.GR + s.V;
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
    if (s.JU > 0) {
        const AgLegalReserve legal = AgComputeLegalReserve(s);
        s.LA = legal.LA;
        double base = legal.base;
        s.OA = s.p5 * base / 100 + s.p10 * base / 100;
        base -= s.OA;
        if (s.V >= 0)
            base += s.V;
        s.BG = base - s.HV;
        s.BGR = s.BG;
    } else {
        s.LA = 0;
        s.OA = 0;
        s.BGR = 0;
        s.BG = s.JU;
    }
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
    // With nothing to allocate (base 0 or below) the allocation always fits.
    if (base <= 0 || allocation <= room) {
        c.textAG5 = QStringLiteral("0");
        s.p5 = 0;
        return c;
    }
    const double m = room * 100 / base;
    const QString mText = rtl::Format(QStringLiteral("%6.2f"), {m});
    if (m >= 50) {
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
    // Dividend and rate are shares of the share capital.
    if (s.GK <= 0) {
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
    return c;
}

AgTable BuildAgTable(AgState& s)
{
    if (s.DividendGiven) {
        s.Dividend = s.p6 * s.GK / 100;
        s.DividendRate = rtl::Round(s.p6);
    } else {
        s.DividendRate = rtl::Trunc(s.BGR * 100 / s.GK);
        s.Dividend = static_cast<double>(s.DividendRate) * s.GK / 100;
    }
    const double D = s.Dividend;
    const double E0 = AgEquityBefore(s);
    const QString dashes = rtl::Format(QStringLiteral("%15s"), {QStringLiteral("---")});
    const QString noValue = QStringLiteral(" --- ");
    AgTable t;
    auto row = [&](int r, const char* label, const QString& c1 = {}, const QString& c2 = {},
                   const QString& c3 = {}) {
        t[r] = {QString::fromUtf8(label), c1, c2, c3};
    };
    row(0, "VERTEILUNG DES ÜBERSCHUSSES");
    row(1, "Jahresüberschuss", AgMoney(s.JU));
    row(2, "- Verlustvortrag", AgMoney(s.V < 0 ? -s.V : 0));
    row(3, "= bereinigter Jahresüberschuss", AgMoney(s.V < 0 ? s.JU + s.V : s.JU));
    row(4, "- Zuführung zu den gesetzlichen Rücklagen AktG §150 (2)", AgMoney(s.LA));
    row(5, "- Zuführung zu den sonstigen Rücklagen AktG § 58 (2)", AgMoney(s.OA));
    row(6, "- Weitere Zuführung zu den Gewinnrücklagen AktG § 58 (3)", AgMoney(s.HV));
    row(7, "+ Gewinnvortrag", AgMoney(s.V > 0 ? s.V : 0));
    row(8, "= Bilanzgewinn", AgMoney(s.BG));
    row(9, "- Dividende", AgMoney(D));
    row(10, "= Gewinnvortrag", AgMoney(s.BG - D));
    row(11, "Dividende pro Aktie:", AgPerShare(D, s.Shares));
    row(12, "Dividendensatz in %",
        s.Shares == 0 ? QStringLiteral("  --- ")
                      : rtl::Format(QStringLiteral("%15d"), {s.DividendRate}),
        QStringLiteral(" "), QStringLiteral(" "));
    row(13, "ZUSAMMENFASSUNG", QStringLiteral(" alt"), QStringLiteral(" Zugang"),
        QStringLiteral(" neu"));
    row(14, "   Grundkapital", AgMoney(s.GK), noValue, AgMoney(s.GK));
    row(15, "+ Kapitalrücklagen", AgMoney(s.KR), noValue, AgMoney(s.KR));
    row(16, "+ Gesetzliche Rücklagen", AgMoney(s.RL), AgMoney(s.LA), AgMoney(s.RL + s.LA));
    row(17, "+ andere Gewinnrücklagen", AgMoney(s.GR), AgMoney(s.OA + s.HV),
        AgMoney(s.GR + s.OA + s.HV));
    row(18, "+ Gewinnvortrag", AgMoney(s.V), dashes, AgMoney(s.BG - D));
    row(19, "= Eigenkapital", AgMoney(E0), dashes,
        AgMoney(E0 + s.LA + s.OA + s.HV + s.BG - D - s.V));
    return t;
}

bool AgOffersDissolution(const AgState& s)
{
    return s.DividendGiven && s.BG - s.Dividend < 0;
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
    const double R = s.GR + s.OA + s.HV;
    const double E0 = AgEquityBefore(s);
    // In both cases the balance-sheet profit stays and is carried forward;
    // the dividend comes from the reserves.
    t[10][1] = AgMoney(s.BG);
    t[18][3] = AgMoney(s.BG);
    if (R - D >= 0) {
        t[17][2] = AgMoney(s.OA + s.HV - D);
        t[17][3] = AgMoney(s.GR + s.OA + s.HV - D);
        t[19][3] = AgMoney(E0 + s.LA + s.OA + s.HV + s.BG - s.V - D);
        return {};
    }
    const double L1 = std::min(R, s.OA);
    const double rest1 = R - L1;
    const double L2 = rest1 > 0 ? std::min(rest1, s.HV) : 0;
    const double rest2 = rest1 - L2;
    const double L3 = rest2 > 0 ? std::min(rest2, s.GR) : 0;
    const double q = R * 100 / s.GK;
    t[8][1] = AgMoney(s.BG);
    t[9][1] = AgMoney(R);
    t[11][1] = AgPerShare(R, s.Shares);
    t[12][1] =
        s.Shares == 0 ? QStringLiteral("  --- ") : rtl::Format(QStringLiteral("%15.2f"), {q});
    t[17][2] = AgMoney(s.OA + s.HV - L1 - L2 - L3);
    t[17][3] = AgMoney(s.GR + s.OA + s.HV - L1 - L2 - L3);
    t[19][3] = AgMoney(E0 + s.LA + s.OA + s.HV + s.BG - s.V - L1 - L2 - L3);
    return QStringLiteral("Trotz vollständiger Auflösung der Rücklagen ist nur\n"
                          "ein Dividendensatz von ") +
           rtl::Format(QStringLiteral("%6.2f"), {q}) + QStringLiteral(" % möglich!");
}
