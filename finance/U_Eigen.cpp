/*
 * Checks, computes and lays out a capital increase by shares, all through one
 * CapitalIncreaseState. CheckCapitalIncreaseEntries reads the typed texts in a fixed order and,
 * only when all pass, loads them and the share counts A and B into the state.
 * ComputeCapitalIncrease then derives the new shares, the ratio, the mean price, the value of a
 * right, the inflow and the book value rates, which the table builders read. RightsTradingTable
 * adds ComputeRightsTrading for the holder's S rights, and CapitalIncreaseLayoutOfCode picks a
 * table by print code.
 */
#include "finance/U_Eigen.h"

#include "finance/allg_fkt.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"

#include <algorithm>
#include <cmath>

namespace {

// Appended to every money figure of the tables, so amounts end in a space and the euro sign.
const QString kEigenEuro = QStringLiteral(" \u20AC");

// The value as typed, sign included; an unreadable text counts as -1.
double eigenTyped(const QString& text)
{
    double v = 0;
    // Reading unreadable text as -1 lets one sign check, such as k0 <= 50000 or k1 <= 0, refuse a
    // bad number and a negative one alike.
    return rtl::TryStrToFloat(text, v) ? v : -1;
}

// Tells an unreadable text from a typed negative one, where the two get different messages, as for
// the equity.
bool eigenReadable(const QString& text)
{
    double v = 0;
    return rtl::TryStrToFloat(text, v);
}

QString eigenFmt(const char* pattern, double v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

QString eigenAmount(double v)
{
    return eigenFmt("%14.0n", v) + kEigenEuro;
}
QString eigenPrice(double v)
{
    return eigenFmt("%14.2n", v) + kEigenEuro;
}
// A price the user typed reads as typed (60,025 stays 60,025).
QString eigenTypedPrice(double v, int width = 14)
{
    return rtl::TypedFigureText(v, 2, 'n', width) + kEigenEuro;
}
QString eigenCount(qint64 v)
{
    return QString::number(v);
}

// The three value columns of the tables: "vorher", "Erhöhung", "nachher".
constexpr double kEigenCol1 = -6, kEigenCol2 = 1, kEigenCol3 = 8, kEigenColW = 7;
constexpr double kEigenLabelX = -15;

// Rows 8 to 3, shared by tables 100 and 103.
void eigenUpperRows(SheetLayout& l, const CapitalIncreaseState& s)
{
    // Caption at row 10, column heads at 8, a rule at 7, then capital, share count, value per
    // share and, when shown, the book value rate in rows 6 to 3.
    l.caption(s.Caption, kEigenLabelX, 10);
    l.right(QStringLiteral("    vorher"), kEigenCol1, 8, kEigenColW);
    l.right(QStringLiteral("   Erhöhung    "), kEigenCol2, 8, kEigenColW);
    l.right(QStringLiteral("    nachher    "), kEigenCol3, 8, kEigenColW);
    l.line(-15, 7, 15, 7);
    l.text(QStringLiteral("Gezeichnetes Kapital  "), kEigenLabelX, 6);
    l.right(eigenAmount(s.K0), kEigenCol1, 6, kEigenColW);
    l.right(eigenAmount(s.dK), kEigenCol2, 6, kEigenColW);
    l.right(eigenAmount(s.K1), kEigenCol3, 6, kEigenColW);
    l.text(QStringLiteral("Zahl der Aktien (Stück) "), kEigenLabelX, 5);
    l.right(eigenFmt("%14.0n", s.A), kEigenCol1, 5, kEigenColW);
    l.right(eigenFmt("%14.0n", s.J), kEigenCol2, 5, kEigenColW);
    l.right(eigenFmt("%14.0n", s.B), kEigenCol3, 5, kEigenColW);
    if (s.NoParShares) {
        l.text(QStringLiteral("Wert je Aktie ( \u20AC )"), kEigenLabelX, 4);
        l.right(eigenFmt("%14.2n", s.K0 / s.A), kEigenCol1, 4, kEigenColW);
        // With no new shares J is 0 and the increase has no value per share, so a dash stands
        // there; A and B are above 0 once CheckCapitalIncreaseEntries has passed.
        l.right(s.J == 0 ? rtl::Format(QStringLiteral("%14s"), {QStringLiteral(" -- ")})
                         : eigenFmt("%14.2n", s.dK / s.J),
                kEigenCol2, 4, kEigenColW);
        l.right(eigenFmt("%14.2n", s.K1 / s.B), kEigenCol3, 4, kEigenColW);
    } else {
        l.text(QStringLiteral("Nennwert je Aktie ( \u20AC )"), kEigenLabelX, 4);
        // A par value does not change with the increase, so the same N fills all three columns.
        const QString n = rtl::Format(QStringLiteral("%14d"), {s.N});
        for (double x : {kEigenCol1, kEigenCol2, kEigenCol3})
            l.right(n, x, 4, kEigenColW);
    }
    // Set by LoadCapitalIncreaseInputs only when equity above 0 was typed; a book value rate has
    // no increase, so the middle column stays empty.
    if (s.ShowBookValueRate) {
        l.text(QStringLiteral("Bilanzkurs (%)               "), kEigenLabelX, 3);
        l.right(eigenFmt("%14.2n", s.BKv), kEigenCol1, 3, kEigenColW);
        l.right(eigenFmt("%14.2n", s.BKn), kEigenCol3, 3, kEigenColW);
    }
}

QString eigenReserveLabel(const CapitalIncreaseState& s)
{
    // Only the label's sign follows the kind of increase, a reduction of the reserves from company
    // funds or an addition by the premium otherwise; the figure is the same difference in both.
    return s.FromCompanyFunds ? QStringLiteral("- Verminderung der Rücklagen ")
                              : QStringLiteral("+ Erhöhung Kapitalrücklagen durch Agio ");
}

// The inflow rows, each its true value rounded once: the change of the
// reserves is what the inflow leaves beside the capital's increase. Whole
// euros where all three are whole, else cents, so that the rows agree.
struct EigenInflowRows {
    double increase = 0, reserves = 0, inflow = 0;
    QString text(double v) const { return eigenFmt(cents ? "%14.2n" : "%14.0n", v) + kEigenEuro; }
    bool cents = false;
};
EigenInflowRows eigenInflowRows(const CapitalIncreaseState& s)
{
    EigenInflowRows rows;
    rows.increase = s.NoParShares ? s.K1 - s.K0 : s.dK;
    rows.inflow = s.Z;
    // With par value N 5, J 2000 new shares and issue price Kn 60, the inflow is 120000, the
    // increase 10000 and the reserves 110000, which is J * (Kn - N).
    rows.reserves = rows.inflow - rows.increase;
    // Any one of the three that shows differently with 0 and with 2 decimals switches all to
    // cents: increase 100000 and inflow 150000.50 leave reserves 50000.50, so every row shows
    // cents.
    for (double v : {rows.increase, rows.inflow, rows.reserves})
        rows.cents = rows.cents || rtl::AsShown(v, 0) != rtl::AsShown(v, 2);
    return rows;
}

// Trunc of a quotient of whole numbers held as reals.
qint64 eigenTrunc(double v)
{
    // Truncates toward zero before the cast, so 2.9 gives 2 and -2.5 gives -2.
    return qint64(std::trunc(v));
}

}  // namespace

// Returns the first failing check with its message and the field to focus. The entries are
// non-const because an empty equity is written back as "0"; s is written only once every check has
// passed.
std::optional<EigenInputError> CheckCapitalIncreaseEntries(CapitalIncreaseEntries& e,
                                                           CapitalIncreaseState& s)
{
    using F = EigenField;
    // Figures below 0 are refused, never taken without their sign.
    const double k0 = eigenTyped(e.k0);
    if (k0 <= 50000)
        return EigenInputError{
            QStringLiteral("Das gezeichnete Kapital muß > 50000 EURO sein   !.\nBitte korrigieren"),
            F::K0};
    const double k1 = eigenTyped(e.k1);
    if (k1 <= 0)
        return EigenInputError{
            QStringLiteral("Das gezeichnete Kapital muß > 0 sein   !.\nBitte korrigieren"), F::K1};
    // Written back into e so that LoadCapitalIncreaseInputs reads the same 0.
    if (e.ek.isEmpty() || e.ek == QStringLiteral(" "))
        e.ek = QStringLiteral("0");
    if (!eigenReadable(e.ek))
        return EigenInputError{QStringLiteral("Fehler bei der Eingabe des Eigenkapitals"), F::EK};
    if (eigenTyped(e.ek) < 0)
        return EigenInputError{
            QStringLiteral("Das Eigenkapital kann nicht negativ sein !\nBitte korrigieren"), F::EK};
    int nTyped = 0;
    double n = 1;
    if (e.parValue) {
        // An unparsable par value becomes -1 and, like 0, is refused; nTyped keeps the whole
        // number for the issue price check further down.
        n = rtl::TryStrToInt(e.n, nTyped) ? nTyped : -1;
        if (n <= 0)
            return EigenInputError{
                QStringLiteral("Der Nennwert muß mindestens 1 EURO betragen !\nBitte korrigieren"),
                F::N};
    }
    const QString negativePrice =
        QStringLiteral("Der Kurs kann nicht negativ sein !\nBitte korrigieren");
    // The issue price Kn is checked only for an increase against contributions;
    // LoadCapitalIncreaseInputs sets it to 0 otherwise.
    if (!eigenReadable(e.ka) || eigenTyped(e.ka) < 0)
        return EigenInputError{negativePrice, F::Ka};
    if (e.againstContributions && (!eigenReadable(e.kn) || eigenTyped(e.kn) < 0))
        return EigenInputError{negativePrice, F::Kn};

    double A = 0, B = 0;
    if (!e.parValue) {
        // No old shares would divide by zero below: refused like an unreadable count.
        A = eigenTyped(e.sharesBefore);
        if (!eigenReadable(e.sharesBefore) || A <= 0)
            return EigenInputError{QStringLiteral("Eingabefehler!\nZahl der Aktien vor der "
                                                  "Erhöhung: eine Zahl über 0"),
                                   F::SharesBefore};
        if (e.sharesAfterShown && (!eigenReadable(e.sharesAfter) || eigenTyped(e.sharesAfter) < 0))
            return EigenInputError{QStringLiteral("Eingabefehler!\nZahl der Aktien nach der "
                                                  "Erhöhung: eine Zahl ab 0"),
                                   F::SharesAfter};
        // Without a typed count the shares grow with the capital, rounded to the nearest whole
        // one: k0 100000, k1 150000 and A 20000 give B 30000.
        B = e.sharesAfterShown ? eigenTyped(e.sharesAfter) : std::nearbyint(k1 * A / k0);
        if (B < A)
            return EigenInputError{QStringLiteral("Das gezeichnete Kapital nach der Erhöhung\nkann "
                                                  "nicht kleiner sein als vorher!"),
                                   F::K1};
    }
    // Equal prices pass; the right is then worth only the dividend terms, Ka - (Kn + NT - VT) = VT
    // - NT.
    if (e.againstContributions && eigenTyped(e.ka) < eigenTyped(e.kn))
        return EigenInputError{QStringLiteral("Achtung: Ausgabekurs > Börsenkurs ! \nDas führt zu "
                                              "einem negativen Bezugsrecht !\nBitte korrigieren"),
                               F::Ka};
    if (e.parValue && e.againstContributions && eigenTyped(e.kn) < nTyped)
        return EigenInputError{QStringLiteral("Der Ausgabekurs darf nicht unter dem Nennwert "
                                              "liegen!\n   Bitte korrigieren !         "),
                               F::Kn};
    if (eigenTyped(e.k0) >= eigenTyped(e.k1))
        return EigenInputError{
            QStringLiteral("Das neue Kapital muß größer als das alte Kapital sein!\n               "
                           " Bitte korrigieren !                   "),
            F::K0};
    if (e.parValue) {
        // With par value the share counts follow from the capitals: k0 100000 and N 5 give A
        // 20000.
        A = k0 / n;
        B = k1 / n;
    }
    // Catches capitals not divisible by N (100000 over 3 gives 33333.33) and typed share counts
    // with decimals.
    if (A != std::trunc(A) || B != std::trunc(B))
        return EigenInputError{
            QStringLiteral("Altes und neues Kapital müssen ohne Rest durch den Nennwert teilbar "
                           "sein !\n               Bitte korrigieren !                    "),
            F::K0};
    // Each share must stand for at least 1 euro of capital: k0 100000 over A 200000 is 0.5 and is
    // refused.
    if (!e.parValue && (k1 / B < 1 || k0 / A < 1))
        return EigenInputError{
            QStringLiteral("Der Anteil einer einzelnen Aktie am Grundkapital muss ") +
                QStringLiteral("\n") +
                QStringLiteral("mindestens 1 EURO betragen. Bitte Eingabedaten ") +
                QStringLiteral("\n") + QStringLiteral("entsprechend abändern!"),
            F::K0};

    // LoadCapitalIncreaseInputs leaves A and B alone, so the counts found above are set after it.
    LoadCapitalIncreaseInputs(e, s);
    s.A = A;
    s.B = B;
    return std::nullopt;
}

void LoadCapitalIncreaseInputs(const CapitalIncreaseEntries& e, CapitalIncreaseState& s)
{
    // The entries as checked: none of them is below 0.
    s.K0 = eigenTyped(e.k0);
    s.K1 = eigenTyped(e.k1);
    s.EK = std::max(0.0, eigenTyped(e.ek));
    int n = 1;
    if (e.parValue)
        rtl::TryStrToInt(e.n, n);
    s.N = n;
    s.Ka = eigenTyped(e.ka);
    s.Kn = e.againstContributions ? eigenTyped(e.kn) : 0;
    // The book value rate rows appear only with equity above 0, and the no-par flag drives every
    // par-dependent branch of the tables and of ComputeCapitalIncrease.
    s.ShowBookValueRate = s.EK > 0;
    s.NoParShares = !e.parValue;
}

void ComputeCapitalIncrease(CapitalIncreaseState& s)
{
    if (!s.NoParShares) {
        s.A = s.K0 / s.N;
        s.B = s.K1 / s.N;
    }
    s.J = s.B - s.A;
    // r is old shares per new share; it is 0 when no shares are new, which leaves the ratio at 0 :
    // 1.
    const double r = s.J > 0 ? s.A / s.J : 0;
    s.a = r;
    s.j = 1;
    // A ratio that is not whole is reduced by the greatest common divisor instead: A 30000 and J
    // 20000 give g 10000 and 3 : 2, while A 20000 and J 10000 stay 2 : 1.
    if (std::trunc(r) != r) {
        const double g = Gcd(s.A, s.J);
        s.a = s.A / g;
        s.j = s.J / g;
    }
    // The mean price weights old and new shares: A 20000 at Ka 80 and J 10000 at Kn 50 give
    // (1600000 + 500000) / 30000 = 70.
    s.M = (s.A * s.Ka + s.J * s.Kn) / (s.A + s.J);
    const double rightValue = s.Ka - (s.Kn + s.NT - s.VT);
    // The price gap is spread over the A/J rights one new share needs plus the share itself: (80 -
    // 50) / (2 + 1) = 10, so M equals Ka - BR. With J 0 the gap stands undivided.
    s.BR = s.J != 0 ? rightValue / (s.A / s.J + 1) : rightValue;
    s.Z = s.J * s.Kn;
    s.dK = s.NoParShares ? s.K1 - s.K0 : s.N * s.J;
    // The premium over the par value on all new shares; without par value N is 1.
    s.AG = (s.Kn - s.N) * s.J;
    s.BKv = s.EK * 100 / s.K0;
    // Against contributions the equity after the increase includes the inflow Z: EK 200000, Z
    // 120000 and K1 160000 give 200 %.
    s.BKn = s.AgainstContributions ? (s.EK + s.Z) * 100 / s.K1 : s.EK * 100 / s.K1;
}

// Resets the mode flags, the equity, the dividend terms and S; the capitals, share counts and
// prices stay as they were.
void ClearCapitalIncreaseState(CapitalIncreaseState& s)
{
    s.AgainstContributions = s.FromCompanyFunds = s.ShowBookValueRate = s.HasDividendEffect = false;
    s.EK = s.VT = s.NT = 0;
    s.S = 0;
}

RightsTrading ComputeRightsTrading(const CapitalIncreaseState& s)
{
    RightsTrading t;
    // A ratio of 0 (no new shares) has no trading; the print of an older
    // table code must not divide by it.
    if (s.a <= 0 || s.j <= 0)
        return t;
    const double S = s.S, a = s.a, j = s.j;
    // With S 5 rights and ratio 2 : 1, c is 2 new shares, e 4 rights used and rest 1; nOwn is 2,
    // buy 1 and nBuy 3, so either one right is sold or one is bought to reach 6.
    t.c = eigenTrunc(S / a * j);
    t.e = eigenTrunc(t.c / j * a);
    t.rest = s.S - t.e;
    t.nOwn = eigenTrunc((S - t.rest) / a * j);
    // buy is the rights missing to the next full lot of a; with no rest nothing is bought.
    t.buy = t.rest >= 1 ? eigenTrunc(a - t.rest) : 0;
    t.nBuy = eigenTrunc((S + t.buy) / a * j);
    // Every amount is its true value, rounded once where the table shows
    // it: a right is worth BR exactly, on the "Kauf" side, the "Verkauf"
    // side and in the opération blanche alike.
    t.sell = t.rest * s.BR;
    // With BR 10 and Kn 50 in the example: sell 10, costOwn 100, diffSell 90, costBuy 10, costNew
    // 150 and total 160.
    t.costOwn = t.nOwn * s.Kn;
    t.diffSell = t.costOwn - t.sell;
    t.costBuy = t.buy * s.BR;
    t.costNew = t.nBuy * s.Kn;
    t.total = t.costBuy + t.costNew;

    // New shares come in lots of j for a rights; the proceeds of the rights
    // sold pay for them. Without a positive price of a lot nothing is bought.
    const double lotPrice = a * s.BR + j * s.Kn;
    // Selling the other rights pays for the lots when lots * lotPrice <= S * BR, so the truncated
    // quotient is the largest such count and the surplus is not below 0 whenever lots is above 0.
    // With S 20, BR 10, Kn 50 and 2 : 1: lotPrice 70, lots 2, used 4, sold 16, proceeds 160, price
    // 100, surplus 60.
    const qint64 lots = lotPrice > 0 ? std::max<qint64>(0, eigenTrunc(S * s.BR / lotPrice)) : 0;
    t.nOB = qint64(j) * lots;
    t.used = qint64(a) * lots;
    t.sold = s.S - t.used;
    t.proceeds = t.sold * s.BR;
    t.usedValue = t.used * s.BR;
    t.heldValue = s.S * s.BR;
    t.price = t.nOB * s.Kn;
    t.surplus = t.proceeds - t.price;
    return t;
}

bool UsesNoNewSharesTable(const CapitalIncreaseState& s)
{
    // The table without ratio and prices is chosen only when no shares are new, the increase is
    // from company funds and the shares have no par value.
    return s.A == s.B && s.FromCompanyFunds && s.NoParShares;
}

SheetLayout CapitalIncreaseTable(const CapitalIncreaseState& s)
{
    SheetLayout l{-15, 15, -12, 10};
    eigenUpperRows(l, s);
    l.text(s.FromCompanyFunds ? QStringLiteral("Berichtigungsverhältnis")
                              : QStringLiteral("Bezugsverhältnis"),
           kEigenLabelX, 2);
    l.right(eigenFmt("%5.0n", s.a) + QStringLiteral(" : ") + eigenFmt("%4.0n", s.j), kEigenCol2, 2,
            kEigenColW);
    l.line(-15, 1, 15, 1);
    l.right(QStringLiteral("   BÖRSENKURS  "), kEigenCol1, 0, kEigenColW);
    l.right(QStringLiteral(" EMISSIONSKURS "), kEigenCol2, 0, kEigenColW);
    l.right(QStringLiteral("   MITTELKURS  "), kEigenCol3, 0, kEigenColW);
    l.text(QStringLiteral("Kurse "), kEigenLabelX, -1);
    l.right(eigenTypedPrice(s.Ka), kEigenCol1, -1, kEigenColW);
    l.right(eigenTypedPrice(s.Kn), kEigenCol2, -1, kEigenColW);
    l.right(eigenPrice(s.M), kEigenCol3, -1, kEigenColW);
    l.line(-15, -2, 15, -2);
    if (s.HasDividendEffect) {
        l.text(QStringLiteral("Dividendenvorteil "), kEigenLabelX, -3);
        l.right(eigenTypedPrice(s.VT), kEigenCol2, -3, kEigenColW);
        l.text(QStringLiteral("Dividendennachteil "), kEigenLabelX, -4);
        l.right(eigenTypedPrice(s.NT), kEigenCol2, -4, kEigenColW);
    }
    l.text(s.FromCompanyFunds ? QStringLiteral("Berichtigungsabschlag ")
                              : QStringLiteral("Wert des Bezugsrechts "),
           kEigenLabelX, -5);
    l.right(eigenPrice(s.BR), kEigenCol2, -5, kEigenColW);
    l.line(-15, -6, 15, -6);
    const EigenInflowRows rows = eigenInflowRows(s);
    l.text(QStringLiteral("Erhöhung des gezeichneten Kapitals "), kEigenLabelX, -7);
    l.right(rows.text(rows.increase), kEigenCol2, -7, kEigenColW);
    l.text(eigenReserveLabel(s), kEigenLabelX, -8);
    l.right(rows.text(rows.reserves), kEigenCol2, -8, kEigenColW);
    if (!s.NoParShares)
        l.line(-15, -9, 8, -9);
    l.text(QStringLiteral("= Zufluß liquider Mittel "), kEigenLabelX, -10);
    l.right(rows.text(rows.inflow), kEigenCol2, -10, kEigenColW);
    l.text(QStringLiteral("  (ohne Berücksichtigung von Emissionskosten)"), kEigenLabelX, -11);
    return l;
}

SheetLayout CapitalIncreaseNoNewSharesTable(const CapitalIncreaseState& s)
{
    SheetLayout l{-15, 15, -10, 10};
    eigenUpperRows(l, s);
    l.line(-15, 1, 15, 1);
    const EigenInflowRows rows = eigenInflowRows(s);
    l.text(QStringLiteral("Erhöhung des gezeichneten Kapitals "), kEigenLabelX, 0);
    l.right(rows.text(rows.increase), kEigenCol2, 0, kEigenColW);
    l.text(eigenReserveLabel(s), kEigenLabelX, -1);
    l.right(rows.text(rows.reserves), kEigenCol2, -1, kEigenColW);
    l.text(QStringLiteral("= Zufluß liquider Mittel "), kEigenLabelX, -2);
    l.right(rows.text(rows.inflow), kEigenCol2, -2, kEigenColW);
    l.text(QStringLiteral("  (ohne Berücksichtigung von Emissionskosten)"), kEigenLabelX, -3);
    return l;
}

SheetLayout RightsTradingTable(const CapitalIncreaseState& s)
{
    const RightsTrading t = ComputeRightsTrading(s);
    // Rows -20 to 10: the upper part depends on whether the rights split into whole lots, while
    // the opération blanche from row -8 down is always shown.
    SheetLayout l{-15, 15, -20, 10};
    const double X = kEigenLabelX, W = kEigenColW;
    auto money10 = [](double v) { return eigenFmt("%10.2n", v) + kEigenEuro; };
    // An empty string leaves its cell out, so callers pass {} for the columns a row does not use.
    auto row = [&](double y, const QString& label, const QString& first, const QString& middle,
                   const QString& third) {
        if (!label.isEmpty())
            l.text(label, X, y);
        if (!first.isEmpty())
            l.right(first, kEigenCol1, y, W);
        if (!middle.isEmpty())
            l.right(middle, kEigenCol2, y, W);
        if (!third.isEmpty())
            l.right(third, kEigenCol3, y, W);
    };
    const QString sharesHeld = rtl::Format(QStringLiteral("%12d"), {s.S});
    const QString newPrice = eigenTypedPrice(s.Kn, 12);
    if (t.rest == 0) {
        row(10, QStringLiteral("Bezugsverhältnis: "),
            eigenFmt("%3.0n", s.a) + QStringLiteral(" : ") + eigenFmt("%3.0n", s.j), {}, {});
        row(9, QStringLiteral("Wert des Bezugsrechts"), eigenFmt("%12.2n", s.BR) + kEigenEuro, {},
            {});
        row(8, QStringLiteral("Zahl der alten Aktien:  "), sharesHeld, {}, {});
        row(7, QStringLiteral("Kurs der jungen Aktien "), newPrice, {}, {});
        l.line(-15, 6, 1, 6);
        l.text(QStringLiteral("Im vorliegenden Fall entstehen keine Bezugsrechtsspitzen ! "), X, 5);
        row(4, QStringLiteral("Vorhandene Bezugsrechte "),
            eigenCount(s.S) + QStringLiteral(" Stück"), {}, {});
        row(3, QStringLiteral("Erwerbbare junge Aktien "),
            eigenCount(t.nBuy) + QStringLiteral(" Stück"), {}, {});
        l.line(-15, 2, 1, 2);
        l.text(QStringLiteral("KAPITALEINSATZ "), X, 1);
        row(0, eigenCount(t.nBuy) + QStringLiteral(" junge Aktien"), money10(t.costNew), {}, {});
        l.line(-15, -1, 1, -1);
    } else {
        row(10, QStringLiteral("Zahl der alten Aktien:  "), sharesHeld, {}, {});
        row(9, QStringLiteral("Kurs der jungen Aktien "), newPrice, {}, {});
        l.line(-15, 8, 15, 8);
        l.text(
            QStringLiteral(
                "Beim vorliegenden Bezugsverhältnis kann mit den vorhandenen Bezugsrechten keine "),
            X, 7);
        l.text(
            QStringLiteral(
                "glatte Zahl junger Aktien erworben werden. Es müssen daher fehlende Bezugsrechte"),
            X, 6);
        l.text(
            QStringLiteral(
                "gekauft oder überschüssige Bezugsrechte verkauft werden (Bezugsrechtsspitzen).  "),
            X, 5);
        l.text(QStringLiteral("Kauf             BEZUGSRECHTSSPITZEN "), 0, 4);
        l.text(QStringLiteral("Verkauf"), 8, 4);
        l.line(-15, 3, 15, 3);
        // The buy side is on the left and the sell side on the right: with S 5, 5 + 1 = 6 rights
        // buy 3 shares, or 5 - 1 = 4 rights buy 2.
        row(2, QStringLiteral("vorhandene Bezugsrechte"), eigenCount(s.S),
            QStringLiteral("vorhandene Bezugsrechte"), eigenCount(s.S));
        row(1, QStringLiteral("+ Kauf Bezugsrechtsspitzen"), eigenCount(t.buy),
            QStringLiteral(" - Verkauf Bezugsrechtsspitzen"), eigenCount(t.rest));
        l.line(-15, 0, 15, 0);
        row(-1, QStringLiteral("=  Bezugsrechte "), eigenCount(s.S + t.buy),
            QStringLiteral(" =  Bezugsrechte "), eigenCount(s.S - t.rest));
        row(-2, QStringLiteral("Erwerbbare junge Aktien"), eigenCount(t.nBuy),
            QStringLiteral("Erwerbbare junge Aktien"), eigenCount(t.nOwn));
        l.text(QStringLiteral("KAPITALEINSATZ "), X, -3);
        row(-4, QStringLiteral("zusätzliche Bezugsrechte:  "), money10(t.costBuy),
            QStringLiteral("junge Aktien:"), money10(t.costOwn));
        row(-5, QStringLiteral("+ junge Aktien:  "), money10(t.costNew),
            t.nOwn < 1 ? QStringLiteral("Verkaufserlöse Bezugsrechte:")
                       : QStringLiteral(" - Überschüssige Bezugsrechte: "),
            money10(t.sell));
        l.line(-15, -6, 15, -6);
        // Where the own rights buy no young share, the sale's proceeds less
        // what is paid are a surplus, as in the opération blanche below.
        row(-7, QStringLiteral("= Kapitaleinsatz:  "), money10(t.total),
            t.nOwn < 1 ? QStringLiteral(" = Überschuss ") : QStringLiteral(" = Kapitaleinsatz  "),
            money10(t.nOwn < 1 ? -t.diffSell : t.diffSell));
    }

    l.text(QStringLiteral("OPÉRATION BLANCHE"), X, -8);
    l.text(QStringLiteral(
               "Ein Aktionär möchte kein zusätzliches Kapital einsetzen, sondern nur mit dem"),
           X, -9);
    l.text(QStringLiteral(
               "Erlös aus dem teilweisen Verkauf seiner Bezugsrechte junge Aktien erwerben."),
           X, -10);
    // The explanation is added when no lot is affordable; the rows below still show all the rights
    // sold.
    if (t.nOB == 0) {
        l.text(
            QStringLiteral(
                "Die Erlöse aus dem Verkauf der Bezugsrechte reichen im vorliegenden Fall nicht "),
            X, -11);
        l.text(QStringLiteral("für den Erwerb junger Aktien aus. "), X, -12);
    }
    auto money22 = [](double v) { return eigenFmt("%22.2n", v) + kEigenEuro; };
    row(-13, QStringLiteral("Ausgenutzte Bezugsrechte"),
        eigenCount(t.used) + QStringLiteral(" Stück:"), money22(t.usedValue),
        QStringLiteral("  für ") + eigenCount(t.nOB) + QStringLiteral(" junge Aktien"));
    row(-14, QStringLiteral("+ Verkaufte Bezugsrechte"),
        eigenCount(t.sold) + QStringLiteral(" Stück"), money22(t.proceeds), {});
    l.line(-15, -15, 15, -15);
    row(-16, QStringLiteral("= Ursprünglich vorhandene Bezugsrechte "),
        eigenCount(s.S) + QStringLiteral(" Stück"), money22(t.heldValue), {});
    row(-17, QStringLiteral("Erlös aus Bezugsrechtsverkauf"),
        eigenCount(t.sold) + QStringLiteral(" Stück"), money22(t.proceeds), {});
    row(-18, QStringLiteral("- Kaufpreis der jungen Aktien"),
        eigenCount(t.nOB) + QStringLiteral(" Stück"), money22(t.price), {});
    l.line(-15, -19, 15, -19);
    row(-20, QStringLiteral("= Überschuss"), {}, money22(t.surplus), {});
    return l;
}

std::optional<SheetLayout> CapitalIncreaseLayoutOfCode(qint32 code, const CapitalIncreaseState& s)
{
    // Code 104 is handled by PrintTableByCode; any code not listed gives no layout.
    switch (code) {
    case 100:
        return CapitalIncreaseTable(s);
    case 103:
        return CapitalIncreaseNoNewSharesTable(s);
    case 101:
        return RightsTradingTable(s);
    default:
        return std::nullopt;
    }
}

QString EigenNoNewSharesMessage()
{
    return QStringLiteral("Es können keine neue Aktien erworben werden!");
}
QString EigenSharesHeldMessage()
{
    return QStringLiteral("Eingabe nicht korrekt, bitte korrigieren!");
}
QString EigenDividendMessage()
{
    return QStringLiteral("Bitte Eingabe überprüfen");
}
QString EigenPrintFirstMessage()
{
    return QStringLiteral("Bitte erst eine Tabelle anzeigen!");
}
