/*
 * Compares leasing with a credit-financed purchase for one asset, working year by year over the
 * useful life. The check functions read the text entries and report the first wrong one with its
 * field. EvaluateLeasing then loads the entries into LeasingState and fills its series in a fixed
 * order: credit schedule, depreciation, credit payments and expenses, leasing differences and, in
 * tax mode, tax savings and present values. It returns the table and any notices to show. Each
 * series keeps one value per year plus two sums: sumG over the basic lease term and sumN over the
 * useful life. The chart functions only read these series, so they draw what the last
 * EvaluateLeasing left in the state.
 */
#include "finance/U_LK.h"

#include "finance/U_darl.h"
#include "finance/allg_fkt.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "shell/Kurs03.h"
#include "shell/LoanData.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// An unreadable text gives the caller's fallback. The checks pass -1, so an unreadable entry is
// refused like a negative one; the evaluation passes 0 because the checks have run before it.
double lkRead(const QString& text, double unreadable)
{
    double v = 0;
    return rtl::TryStrToFloat(text, v) ? v : unreadable;
}

int lkReadInt(const QString& text, int unreadable)
{
    int v = 0;
    return rtl::TryStrToInt(text, v) ? v : unreadable;
}

// The entry string itself is rewritten, so a blank field reads "0" for the caller and for every
// later read.
void lkBlankToZero(QString& text)
{
    if (text.isEmpty() || text == QStringLiteral(" "))
        text = QStringLiteral("0");
}

double lkNearest(double x)
{
    return double(rtl::Round(x));
}

// The plan books every yearly amount to the cent.
double lkCents(double v)
{
    return rtl::AsShown(v, 2);
}

// Year k (1-based) of total spread over count years: booked to the cent,
// the last year takes what is left so the years add up to the total.
double lkShare(double total, int count, int k)
{
    // A count of zero or less gives 0 instead of dividing by it. For example, total 100 over 3
    // years gives a share of 33.33, so years 1 and 2 book 33.33 and year 3 books 100 − 66.66 =
    // 33.34.
    if (count <= 0)
        return 0;
    const double share = lkCents(total / count);
    return k < count ? share : lkCents(total - share * (count - 1));
}

// A trailing "" element leaves the joined text ending in a newline, as kLeasingTaxExplanation
// does.
QString lkLines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    return out.join(QLatin1Char('\n'));
}

const QString kLeasingCreditMessage = QStringLiteral(
    "Laufzeit bzw. Zinssatz des Kredits sind nicht richtig gewählt !\nBitte korrigieren ! ");

}  // namespace

const QString kLeasingTaxExplanation =
    lkLines({" Für einen genauen Vergleich der beiden Finanzierungsalternativen müssen",
             " folgende Einflußfaktoren berücksichtigt werden:",
             " 1. Der unterschiedliche Aufwand ergibt eine unterschiedliche Entlastungswirkung",
             "    bei den Gewinnsteuern (Einkommen-/Körperschaftsteuer, Gewerbeertragssteuer).",
             "    Wenn der pauschale Gewinnsteuersatz bekannt ist, kann die unterschiedliche",
             "    Gewinnsteuerentlastung beider Alternativen berücksichtigt werden.",
             " 2. Da die Ausgaben (Zahlungen) zu unterschiedlichen Zeitpunkten anfallen, muß",
             "    durch Abzinsung der Barwert aller Zahlungen ermittelt werden.",
             "    Wenn der Kalkulationszinsfuß bekannt ist, können für beide Alternativen die",
             "    Barwerte der Ausgaben ermittelt und verglichen werden.", ""});

const QString kLeasingDegressiveHint =
    lkLines({" HINWEIS:", " Sie haben die degressive Abschreibung gewählt !",
             " Es wird der höchste steuerlich zulässige Abschreibungssatz angenommen und ",
             " zu linearer Abschreibung gewechselt, sobald dies steuerlich günstiger ist.",
             " EStG Paragraph 7, Abs. 3:",
             " \"Der Übergang von der Absetzung für Abnutzung in fallenden Jahresbeträgen zur",
             "  Absetzung für Abnutzung in gleichen Jahresbeträgen ist zulässig. In diesem  ",
             "  Fall bemißt sich die Absetzung für Abnutzung vom Zeitpunkt des Übergangs an ",
             "  nach dem dann noch vorhandenen Restwert und der Restnutzungsdauer des ein-  ",
             "  zelnen Wirtschaftsguts.\""});

const QString kLeasingPurchaseOptionMessage =
    lkLines({"Da die jährliche Leasingrate nach Ablauf der Grundmietzeit größer bzw. gleich  ",
             "dem Restwert des Anlagegutes bei linearer Abschreibung ist, handelt es sich um ",
             "    einen Leasingvertrag mit Kaufoption. (Vgl. Leasingerlaß im Hilfetext.)     "});

// Year 1 of the basic term carries the rate plus the special payment, and the other basic-term
// years carry the rate. The year after the term carries KP, which is the purchase price or the
// follow-up rent. Later years carry KP again as rent, or nothing once the asset has been bought.
double LeasingPayment(const LeasingState& l, int j)
{
    if (j == 1 && l.GMZ >= 1)
        return l.R + l.SZ;
    if (j <= l.GMZ)
        return l.R;
    if (j == l.GMZ + 1)
        return l.KP;
    return l.LeasingPurchaseOption ? 0 : l.KP;
}

double LeasingExpense(const LeasingState& l, int j)
{
    // The special payment is spread over the basic term in equal exact
    // shares, as the Disagio over the credit term: no year takes a rest.
    if (j <= l.GMZ)
        return l.SZ / l.GMZ + l.R;
    // With a purchase option the price is written off over the ND − GMZ remaining years with
    // lkShare; for example, 900 over 2 years is 450 and 450. Without the option the follow-up rent
    // is the expense of each year.
    return l.LeasingPurchaseOption ? lkShare(l.KP, l.ND - l.GMZ, j - l.GMZ) : l.KP;
}

// --- checks ---------------------------------------------------------------------------

std::optional<LKInputError> CheckLeasingEntries(LeasingEntries& e)
{
    // The checks run in entry order and stop at the first failure, whose field tells the caller
    // where the input went wrong.
    if (lkRead(e.anschaffkosten, -1) < 0)
        return LKInputError{QStringLiteral("Bitte die Anschaffungskosten richtig wählen!"),
                            LKField::Anschaffkosten};
    const int ND = lkReadInt(e.nutzdauer, -1);
    if (ND <= 0 || ND > LeasingState::Years)
        return LKInputError{
            QStringLiteral(
                "Die Nutzungsdauer darf nicht mehr als 50 Jahre betragen. Bitte korrigieren !"),
            LKField::Nutzdauer};
    const double i = lkRead(e.zinssatz, -1);
    if (i < 0 || i > 100)
        return LKInputError{QStringLiteral("Zinssatz nicht richtig gewählt. Bitte korrigieren!"),
                            LKField::Zinssatz};
    // The Disagio is blank-zeroed before it is read, so an empty field counts as no Disagio rather
    // than as a wrong one.
    lkBlankToZero(e.disagio);
    const double d = lkRead(e.disagio, -1);
    if (d < 0)
        return LKInputError{
            QStringLiteral("Das Disagio wurde nicht richtig gewählt. Bitte korrigieren"),
            LKField::Disagio};
    if (d > 10)
        return LKInputError{
            QStringLiteral("Ein Disagio von mehr als 10% wird\nvon den Finanzämtern "
                           "i.d.R. nicht anerkannt.\nBitte korrigieren"),
            LKField::Disagio};
    // The credit runs whole years; a term of 0 is refused with the decree's checks.
    const int n = lkReadInt(e.laufzeit, -1);
    if (n < 0)
        return LKInputError{kLeasingCreditMessage, LKField::Laufzeit};
    // The credit term must end within the useful life, because the schedules are laid out over ND
    // years.
    if (n > ND)
        return LKInputError{
            QStringLiteral("Die Laufzeit des Kredits darf nicht größer\nals die "
                           "Nutzungsdauer des Leasing-Gegenstandes sein.\nBitte korrigieren !"),
            LKField::Laufzeit};
    if (lkReadInt(e.mietzeit, -1) < 0)
        return LKInputError{QStringLiteral("Grundmietzeit nicht richtig. Bitte korrigieren"),
                            LKField::Mietzeit};
    // Each Amount holds a reference to its entry, so the blank-to-zero step below writes back into
    // e.
    struct Amount {
        QString& text;
        LKField field;
        const char* message;
    };
    const Amount amounts[] = {
        {e.sonder, LKField::Sonder, "Bitte die Sonderzahlung richtig wählen!"},
        {e.rate, LKField::Rate, "Bitte die Leasingrate richtig wählen!"},
        {e.kaufpreis, LKField::Kaufpreis,
         "Bitte Rate oder Kaufpreis nach der Grundmietzeit richtig wählen!"},
    };
    // All three amounts are blank-zeroed before any of them is checked, so a refusal of the first
    // one still leaves the other blanks as "0".
    for (const Amount& a : amounts)
        lkBlankToZero(a.text);
    for (const Amount& a : amounts)
        if (lkRead(a.text, -1) < 0)
            return LKInputError{QString::fromUtf8(a.message), a.field};
    return std::nullopt;
}

// Reads with a fallback of 0, so it expects CheckLeasingEntries to have passed. A Disagio of 0
// re-arms the Disagio notice, so EvaluateLeasing shows it again once a Disagio is entered later.
// Hints are appended only when a list is given.
std::optional<LKInputError> LeasingDecreeError(LeasingState& l, const LeasingEntries& e,
                                               QStringList* hints)
{
    const double AK = lkRead(e.anschaffkosten, 0);
    const int ND = lkReadInt(e.nutzdauer, 0);
    const double i = lkRead(e.zinssatz, 0);
    const double d = lkRead(e.disagio, 0);
    const int n = lkReadInt(e.laufzeit, 0);
    const int GMZ = lkReadInt(e.mietzeit, 0);
    const double KP = lkRead(e.kaufpreis, 0);
    if (d == 0)
        l.CreditDisagioHintShown = false;
    // For ND 10 the basic term must lie between 4 and 9 years. A term equal to ND is refused even
    // when the rounded 90 % bound would allow it.
    if (GMZ < 0.4 * ND || GMZ > lkNearest(0.9 * ND) || GMZ == ND)
        return LKInputError{
            lkLines({"Die Grundmietzeit darf nicht weniger als 40% und nicht mehr als 90% der",
                     "Nutzungsdauer betragen. Andernfalls muß der Leasingnehmer das Anlagegut",
                     "aktivieren. Der Tilgungsanteil ist dann keine abzugsfähige Betriebsausgabe.",
                     "BITTE GRUNDMIETZEIT KORRIGIEREN ! "}),
            LKField::Mietzeit};
    // With two or more years after the basic term, the follow-up rent must reach the linear yearly
    // depreciation; for example, AK 10000 over ND 10 needs KP of at least 1000.
    if (ND - GMZ >= 2 && AK / ND > KP)
        return LKInputError{
            lkLines(
                {"Bei Leasingverträgen mit Mietverlängerungsoption darf die Anschlußmiete nicht  ",
                 "geringer als der lineare Abschreibungsbetrag sein. Andernfalls muß der Leasing-",
                 "nehmer das Anlagegut aktivieren. Der Tilgungsanteil ist dann keine abzugsfähige",
                 "Betriebsausgabe. Bitte Leasingrate nach Ablauf der Grundmietzeit korrigieren "
                 "! "}),
            LKField::Kaufpreis};
    // With one year left, the linear residual book value after ND − 1 years is AK − AK/ND·(ND − 1)
    // = AK/ND. The purchase price is compared with exactly that figure.
    if (ND - GMZ == 1 && AK / ND > KP)
        return LKInputError{
            lkLines(
                {"Bei Leasingverträgen mit Kaufoption darf der Kaufpreis nicht geringer sein     ",
                 "als der Restbuchwert bei linearer Abschreibung. Andernfalls muß der Leasing-   ",
                 "nehmer das Anlagegut aktivieren. Der Tilgungsanteil ist dann keine abzugsfähige",
                 "Betriebsausgabe. Bitte Kaufpreis nach Ablauf der Grundmietzeit korrigieren !  "
                 " "}),
            LKField::Kaufpreis};
    // This refuses a credit term of 0, a one-year credit at 0 % and any rate of 100 % or more.
    if ((n < 2 && i == 0) || n == 0 || i >= 100)
        return LKInputError{kLeasingCreditMessage, LKField::Laufzeit};
    // Method 2 is the declining-balance depreciation, the one lkBaseTable heads "degr. Afa".
    if (hints && e.afaMethod == 2)
        hints->append(kLeasingDegressiveHint);
    return std::nullopt;
}

// Both strings are blank-zeroed in place. An unreadable tax rate fails TryStrToFloat and is
// refused like one out of range.
std::optional<LKInputError> CheckLeasingTaxRates(QString& profitTax, QString& discount)
{
    lkBlankToZero(profitTax);
    lkBlankToZero(discount);
    double g = 0;
    // A tax rate lies within 0 … 100 %.
    if (!rtl::TryStrToFloat(profitTax, g) || g < 0 || g > 100)
        return LKInputError{QStringLiteral("Steuersatz nicht richtig gewählt!"),
                            LKField::GewinnStSatz};
    const double c = lkRead(discount, -1);
    if (c < 0 || c > 100)
        return LKInputError{QStringLiteral("Zinssatz nicht richtig gewählt. Bitte korrigieren!"),
                            LKField::KalkZins};
    return std::nullopt;
}

// --- computation ------------------------------------------------------------------------------

namespace {

void lkClear(LeasingSeries& s)
{
    s = LeasingSeries{};
}

void lkSum(const LeasingState& l, LeasingSeries& s)
{
    // Booked amounts are cents, so their sums are those of the rows; the
    // figures worked from them are summed exact and rounded where shown.
    s.sumG = s.sumN = 0;
    // Only the first ND entries take part; the series arrays may hold more years than that.
    for (int j = 1; j <= l.ND; ++j) {
        const double v = s.v[size_t(j - 1)];
        s.sumN += v;
        if (j <= l.GMZ)
            s.sumG += v;
    }
}

}  // namespace

// The credit need is grossed up so that the payout after the Disagio equals the cost. For example,
// AK 10000 at d 5 gives C = 10526.32 and Dis = 526.32.
void RunCreditSchedule(LeasingState& l)
{
    // The credit pays out the purchase cost; the Disagio is what lies
    // between it and the credit need.
    l.C = lkCents(l.AK / (1 - l.d / 100));
    l.Dis = lkCents(l.C - l.AK);
    for (LeasingSeries* s : {&l.T, &l.Delta, &l.Z})
        lkClear(*s);
    // The term is clamped to 1 … Years, so the divisions by n and the index n − 1 below stay
    // valid.
    const int n = std::clamp(int(l.n), 1, LeasingState::Years);
    // The yearly share of the Disagio is its true value; it is rounded
    // where it is shown, its sum is the Disagio.
    for (int j = 1; j <= n; ++j)
        l.Delta.v[size_t(j - 1)] = l.Dis / n;
    double D = l.C;
    // Type 1 repays equal parts with interest on the remaining debt. Type 2 is an annuity. Any
    // other type pays interest only and repays the whole credit in year n.
    switch (l.LeasingCreditType) {
    case 1: {
        // For example, C 10000 over n 3 gives shares of 3333.33, and year 3 repays the remaining
        // 3333.34. Years after n find D at 0 and book nothing.
        const double share = lkCents(l.C / n);
        for (int j = 1; j <= l.ND; ++j) {
            l.Z.v[size_t(j - 1)] = lkCents(D * l.i / 100);
            // The min keeps a share from exceeding a debt that cent rounding has left smaller.
            const double T = j >= n ? D : std::min(share, D);
            l.T.v[size_t(j - 1)] = T;
            D = lkCents(D - T);
        }
        break;
    }
    case 2: {
        const double q = 1 + l.i / 100;
        const double qn = PowerN(n, q);
        // Without interest the annuity is the credit in equal parts (the
        // formula's limit for q -> 1).
        const double A = lkCents(l.i == 0 ? l.C / n : l.C * qn * (q - 1) / (qn - 1));
        for (int j = 1; j <= n; ++j) {
            const double Z = lkCents(D * l.i / 100);
            // The last year repays the whole remaining debt so that it ends at 0. In the example
            // above, year 2 books Z 523.81 and T 5238.10, one cent above A.
            const double T = j == n ? D : A - Z;
            l.Z.v[size_t(j - 1)] = Z;
            l.T.v[size_t(j - 1)] = T;
            D = lkCents(D - T);
        }
        break;
    }
    default:
        for (int j = 1; j <= n; ++j)
            l.Z.v[size_t(j - 1)] = lkCents(l.C * l.i / 100);
        // With the interest-only type the whole credit falls in year n.
        l.T.v[size_t(n - 1)] = l.C;
        break;
    }
    lkSum(l, l.T);
    lkSum(l, l.Z);
}

// Each year's depreciation E includes that year's Disagio share. lkBaseTable splits the two apart
// again for display.
void RunDepreciation(LeasingState& l, double afaMaxRate)
{
    lkClear(l.E);
    auto delta = [&l](int k) { return l.d > 0 ? l.Delta.v[size_t(k - 1)] : 0.0; };
    if (l.LeasingAfaMethod != 2) {
        for (int k = 1; k <= l.ND; ++k)
            l.E.v[size_t(k - 1)] = lkShare(l.AK, l.ND, k) + delta(k);
    } else {
        // The declining rate is capped both at 300/ND % and at the allowed maximum; for example,
        // ND 10 with a maximum of 25 gives 25 %.
        const double r = std::min(300.0 / l.ND, afaMaxRate);
        double W = l.AK;
        double a = lkCents(W * r / 100);
        int k = 0;
        // Declining balance until the straight line over the rest is at least as high.
        while (k < l.ND && W / (l.ND - k) < a) {
            W = lkCents(W - a);
            ++k;
            l.E.v[size_t(k - 1)] = a + delta(k);
            a = lkCents(W * r / 100);
        }
        // The years after the switch share the remaining book value equally, with the last one
        // taking the cent rest.
        for (int j = k + 1; j <= l.ND; ++j)
            l.E.v[size_t(j - 1)] = lkShare(W, l.ND - k, j - k) + delta(j);
    }
    lkSum(l, l.E);
    // The Disagio series gets its sums here; RunCreditSchedule leaves them unset.
    lkSum(l, l.Delta);
}

namespace {

// Credit payments P are repayment plus interest, and credit expenses X are interest plus
// depreciation. The differences DP and DX are leasing minus credit for each year. The sums must
// follow each fill because the tables read them.
void lkBaseComputation(LeasingState& l, double afaMaxRate)
{
    RunCreditSchedule(l);
    for (LeasingSeries* s : {&l.P, &l.X, &l.DP, &l.DX})
        lkClear(*s);
    for (int j = 1; j <= l.ND; ++j)
        l.P.v[size_t(j - 1)] = l.T.v[size_t(j - 1)] + l.Z.v[size_t(j - 1)];
    lkSum(l, l.P);
    RunDepreciation(l, afaMaxRate);
    for (int j = 1; j <= l.ND; ++j)
        l.X.v[size_t(j - 1)] = l.Z.v[size_t(j - 1)] + l.E.v[size_t(j - 1)];
    lkSum(l, l.X);
    l.DKP = l.LeasingPurchaseOption ? lkShare(l.KP, l.ND - l.GMZ, 1) : 0;
    // LG is what leasing costs over the basic term. Ltot adds the purchase price once, or the
    // follow-up rent for every remaining year.
    l.LG = l.SZ + l.GMZ * l.R;
    l.Ltot = l.LG + (l.LeasingPurchaseOption ? l.KP : (l.ND - l.GMZ) * l.KP);
    for (int j = 1; j <= l.ND; ++j) {
        l.DP.v[size_t(j - 1)] = LeasingPayment(l, j) - l.P.v[size_t(j - 1)];
        l.DX.v[size_t(j - 1)] = LeasingExpense(l, j) - l.X.v[size_t(j - 1)];
    }
    lkSum(l, l.DP);
    lkSum(l, l.DX);
}

// Needs lkBaseComputation first, because it reads P, X and the leasing amounts. g and c are
// percentages.
void lkTaxComputation(LeasingState& l)
{
    for (LeasingSeries* s : {&l.StC, &l.OC, &l.StL, &l.OL, &l.PVC, &l.PVL})
        lkClear(*s);
    const double v = 1 + l.c / 100;
    for (int j = 1; j <= l.ND; ++j) {
        const size_t s = size_t(j - 1);
        // A tax saving is no booked amount: it, the payment after it and
        // their sums stay exact and are rounded where they are shown.
        l.StC.v[s] = l.X.v[s] * l.g / 100;
        l.OC.v[s] = l.P.v[s] - l.StC.v[s];
        l.StL.v[s] = LeasingExpense(l, j) * l.g / 100;
        l.OL.v[s] = LeasingPayment(l, j) - l.StL.v[s];
        // Year j is discounted by (1 + c/100)^j, which puts every payment at the end of its year.
        const double vj = PowerN(j, v);
        l.PVC.v[s] = l.OC.v[s] / vj;
        // The special payment falls at the start and is not discounted.
        l.PVL.v[s] = j == 1 ? (l.R - l.StL.v[s]) / v + l.SZ : l.OL.v[s] / vj;
    }
    for (LeasingSeries* s : {&l.StC, &l.OC, &l.StL, &l.OL, &l.PVC, &l.PVL})
        lkSum(l, *s);
}

QString lkMoney(double v)
{
    return rtl::Format(QStringLiteral("%18.2m"), {v});
}

// Row of year j: after the years of the basic lease term comes their sums row.
int lkRow(const LeasingState& l, int j)
{
    return j <= l.GMZ ? j + 1 : j + 2;
}

FinanzTable lkTableFrame(const LeasingState& l, int colCount, int firstColWidth,
                         const QStringList& head0, const QStringList& head1)
{
    FinanzTable t;
    t.colCount = colCount;
    t.rowCount = l.ND + 4;
    t.fixedRows = 2;
    t.defaultColWidth = 120;
    t.colWidths = {{0, firstColWidth}};
    t.rows = {head0, head1};
    t.set(0, l.GMZ + 2, QStringLiteral("Summen:"));
    t.set(0, l.ND + 3, QStringLiteral("Summen:"));
    for (int j = 1; j <= l.ND; ++j)
        t.set(0, lkRow(l, j), rtl::Format(QStringLiteral("%4d"), {j}));
    return t;
}

// Values fill columns 1 onward. skipColumn is a 1-based column left empty, and −1 skips none.
void lkRowValues(FinanzTable& t, int row, const QList<double>& values, int skipColumn = -1)
{
    for (int k = 0; k < values.size(); ++k)
        if (k + 1 != skipColumn)
            t.set(k + 1, row, lkMoney(values[k]));
}

// The table has 9 columns, or 10 with a Disagio, in which case the depreciation column is split
// into the Disagio share and the pure depreciation E − Delta.
FinanzTable lkBaseTable(const LeasingState& l)
{
    const bool disagio = l.d > 0;
    const QString afa =
        l.LeasingAfaMethod == 2 ? QStringLiteral("degr. Afa") : QStringLiteral("lin. Afa");
    QStringList head0 = {QString(), QStringLiteral(" KREDITKAUF"), QString(), QString(), QString(),
                         QString()};
    QStringList head1 = {QStringLiteral(" Jahre"), QStringLiteral(" Tilgung"),
                         QStringLiteral(" Zinsen"), QStringLiteral(" Zahlung")};
    if (disagio) {
        head0 << QString();
        head1 << QStringLiteral(" Disagio") << QStringLiteral(" ") + afa;
    } else {
        head1 << afa;
    }
    head0 << QStringLiteral(" LEASING") << QStringLiteral(" UNTERSCHIED")
          << QStringLiteral(" LEASING/KREDIT");
    head1 << QStringLiteral(" Aufwand") << QStringLiteral(" Zahlung=Aufwand")
          << QStringLiteral(" Zahlung") << QStringLiteral(" Aufwand");
    FinanzTable t = lkTableFrame(l, disagio ? 10 : 9, 60, head0, head1);
    for (int j = 1; j <= l.ND; ++j) {
        const size_t s = size_t(j - 1);
        QList<double> row = {l.T.v[s], l.Z.v[s], l.P.v[s]};
        if (disagio)
            row << l.Delta.v[s] << l.E.v[s] - l.Delta.v[s];
        else
            row << l.E.v[s];
        row << l.X.v[s] << LeasingPayment(l, j) << l.DP.v[s] << l.DX.v[s];
        lkRowValues(t, lkRow(l, j), row);
    }
    // The leasing payment column sums come from LG and Ltot rather than from summing
    // LeasingPayment.
    auto sums = [&](bool overLife) {
        auto sum = [overLife](const LeasingSeries& s) { return overLife ? s.sumN : s.sumG; };
        QList<double> row = {sum(l.T), sum(l.Z), sum(l.P)};
        if (disagio)
            row << sum(l.Delta) << sum(l.E) - sum(l.Delta);
        else
            row << sum(l.E);
        row << sum(l.X) << (overLife ? l.Ltot : l.LG) << sum(l.DP) << sum(l.DX);
        return row;
    };
    lkRowValues(t, l.GMZ + 2, sums(false));
    lkRowValues(t, l.ND + 3, sums(true));
    return t;
}

FinanzTable lkTaxTable(const LeasingState& l)
{
    const QStringList head0 = {QString(), QStringLiteral(" KREDIT"), QString(), QString(),
                               QString(), QStringLiteral("LEASING"), QString(), QString(),
                               QString()};
    const QStringList head1 = {
        QStringLiteral(" Jahre"),           QStringLiteral(" Zinsen/Tilgung"),
        QStringLiteral(" Steuerersparnis"), QStringLiteral(" Zahlung (Rest)"),
        QStringLiteral(" Barwert"),         QStringLiteral(" Leasingraten"),
        QStringLiteral(" Steuerersparnis"), QStringLiteral(" Zahlung (Rest)"),
        QStringLiteral(" Barwert")};
    // Column 5 holds LeasingPayment, the value that noRate leaves empty.
    FinanzTable t = lkTableFrame(l, 9, 50, head0, head1);
    for (int j = 1; j <= l.ND; ++j) {
        const size_t s = size_t(j - 1);
        // With a purchase option nothing is paid after the purchase.
        const bool noRate = l.LeasingPurchaseOption && j > l.GMZ + 1;
        lkRowValues(t, lkRow(l, j),
                    {l.P.v[s], l.StC.v[s], l.OC.v[s], l.PVC.v[s], LeasingPayment(l, j), l.StL.v[s],
                     l.OL.v[s], l.PVL.v[s]},
                    noRate ? 5 : -1);
    }
    lkRowValues(
        t, l.GMZ + 2,
        {l.P.sumG, l.StC.sumG, l.OC.sumG, l.PVC.sumG, l.LG, l.StL.sumG, l.OL.sumG, l.PVL.sumG});
    lkRowValues(
        t, l.ND + 3,
        {l.P.sumN, l.StC.sumN, l.OC.sumN, l.PVC.sumN, l.Ltot, l.StL.sumN, l.OL.sumN, l.PVL.sumN});
    return t;
}

}  // namespace

// g and c are reset first, so outside tax mode no tax enters any figure. The notices are collected
// in out.messages, and the flags in l make each notice appear once until its case goes away and
// comes back.
LeasingEvaluation EvaluateLeasing(LeasingState& l, const LeasingEntries& e,
                                  const QString& profitTax, const QString& discount,
                                  const QString& currencySuffix, double afaMaxRate)
{
    LeasingEvaluation out;
    l.g = 0;
    l.c = 0;
    l.SZ = lkRead(e.sonder, 0);
    // The cost as it reads: the plans book it to the cent.
    l.AK = lkCents(lkRead(e.anschaffkosten, 0));
    // ND is clamped so that every year index stays inside the series arrays.
    l.ND = std::clamp(lkReadInt(e.nutzdauer, 0), 0, LeasingState::Years);
    l.i = lkRead(e.zinssatz, 0);
    l.d = lkRead(e.disagio, 0);
    l.n = lkReadInt(e.laufzeit, 0);
    l.GMZ = lkReadInt(e.mietzeit, 0);
    l.R = lkRead(e.rate, 0);
    l.KP = lkRead(e.kaufpreis, 0);
    l.LeasingAfaMethod = e.afaMethod;
    l.LeasingCreditType = e.creditType;
    if (l.LeasingTaxMode) {
        l.c = lkRead(discount, 0);
        l.g = lkRead(profitTax, 0);
    }
    // RB is the linear residual book value after the basic term; for example, AK 10000, ND 10 and
    // GMZ 7 give 3000. A KP of 3000 or more counts as a purchase price.
    const double RB = l.AK - l.AK / l.ND * l.GMZ;
    l.LeasingPurchaseOption = l.KP >= RB;
    if (!l.LeasingPurchaseOption)
        l.PurchaseOptionNoticeShown = false;
    else if (!l.PurchaseOptionNoticeShown) {
        l.PurchaseOptionNoticeShown = true;
        out.messages << kLeasingPurchaseOptionMessage;
    }

    lkBaseComputation(l, afaMaxRate);
    if (l.d > 0 && !l.CreditDisagioHintShown) {
        l.CreditDisagioHintShown = true;
        // The amounts as the plan books them.
        const auto amount = [](double v) { return rtl::Format(QStringLiteral("%.2n"), {v}); };
        out.messages << QStringLiteral(
                            " HINWEIS:\n Sie haben ein Kreditangebot mit Disagio gewählt !\n"
                            " Es wird ein über den Anschaffungskosten liegender Kreditbedarf "
                            "angenommen.\n Der Auszahlungsbetrag entspricht den "
                            "Anschaffungskosten.\n Der benötigte Kredit beläuft sich in diesem "
                            "Fall auf ") +
                            amount(l.C) + currencySuffix +
                            QStringLiteral(
                                "\n Das Disagio wird auf die Kreditlaufzeit verteilt und linear "
                                "abgeschrieben.\n Das Disagio beträgt ") +
                            amount(l.Dis) + QStringLiteral(" ") + currencySuffix +
                            QStringLiteral(" und der jährliche Anteil ") + amount(l.Delta.v[0]) +
                            currencySuffix + QStringLiteral(".\n");
    }
    // In tax mode the tax table replaces the base table as the result.
    out.table = lkBaseTable(l);
    if (l.LeasingTaxMode) {
        lkTaxComputation(l);
        out.table = lkTaxTable(l);
    }
    LoanYears = l.ND;
    return out;
}

// --- charts -------------------------------------------------------------------------------------

namespace {

// The chart height covers the first-year leasing payment, KP and every credit payment and expense.
double lkChartMaximum(const LeasingState& l)
{
    double m = std::max({0.0, l.R + l.SZ, l.KP});
    for (int j = 0; j < l.ND; ++j)
        m = std::max({m, l.P.v[size_t(j)], l.X.v[size_t(j)]});
    return m;
}

// Values of years 1 … K as a step line that drops to 0 after year K.
void lkSteps(TBlatt& sheet, const std::function<double(int)>& value, int K)
{
    for (int j = 1; j <= K; ++j) {
        const double v = value(j);
        const double next = j < K ? value(j + 1) : 0.0;
        sheet.Line(j - 0.5, v, j + 0.5, v);
        sheet.Line(j + 0.5, v, j + 0.5, next);
    }
}

// The y scale runs to 12·M, and the ticks go every second year once the life passes 20 years.
void lkHalf(TBlatt& sheet, const LeasingState& l, bool top, double yMin, double M,
            const QString& title, const QString& currency)
{
    ui::TCanvas& c = sheet.Canvas();
    c.Font.Color = Qt::black;
    c.Pen.Color = Qt::black;
    if (top)
        sheet.SetScaleTop(0, l.ND + 1, yMin, 12 * M);
    else
        sheet.SetScaleBottom(0, l.ND + 1, yMin, 12 * M);
    sheet.DrawAxes();
    sheet.DrawTicks(l.ND > 20 ? 2 : 1, M);
    sheet.Title(title);
    sheet.YAxisTitle(currency);
    sheet.XAxisTitle(QStringLiteral(" Jahre"));
}

// The credit series in colour 4, the leasing series in colour 2, each
// labelled: the credit's over its steps of years 3 and 4, the leasing's at
// its value, moved over (or under) the credit's where the two would meet.
void lkSeries(TBlatt& sheet, const LeasingState& l, const std::function<double(int)>& credit,
              const std::function<double(int)>& leasing, int leasingYears, double leasingLabelY)
{
    ui::TCanvas& c = sheet.Canvas();
    const QString creditText = QStringLiteral(" Kredit");
    const QString leasingText = QStringLiteral(" Leasing");
    const int h = c.TextHeight(creditText);
    const int top = sheet.YToPixel(sheet.y_max);
    const int bottom = sheet.YToPixel(sheet.y_min) - h;
    const QColor creditColour = TBlatt::ColorOf(4);
    c.Pen.Color = creditColour;
    c.Font.Color = creditColour;
    lkSteps(sheet, credit, l.ND);
    QRect creditBox;
    if (l.ND >= 3) {
        const double over = std::max(credit(3), l.ND >= 4 ? credit(4) : 0.0);
        // The label row is clamped inside the half. max(top, bottom) keeps the clamp valid when
        // the half is lower than the text height.
        const int py = std::clamp(sheet.YToPixel(over) - h - 1, top, std::max(top, bottom));
        creditBox = QRect(sheet.XToPixel(3.5), py, c.TextWidth(creditText), h);
        sheet.LabelOut(creditBox.left(), creditBox.top(), creditText);
    }
    const QColor leasingColour = TBlatt::ColorOf(2);
    c.Pen.Color = leasingColour;
    c.Font.Color = leasingColour;
    lkSteps(sheet, leasing, leasingYears);
    QRect leasingBox(sheet.XToPixel(l.GMZ + 0.5), sheet.YToPixel(leasingLabelY),
                     c.TextWidth(leasingText), h);
    // The credit box is widened by one pixel up and down, so labels that merely touch count as
    // meeting. The leasing label moves above the credit label if there is room, and below it
    // otherwise.
    if (!creditBox.isNull() && leasingBox.intersects(creditBox.adjusted(0, -1, 0, 1))) {
        const int over = creditBox.top() - h - 1;
        leasingBox.moveTop(over >= top ? over : creditBox.bottom() + 2);
    }
    sheet.LabelOut(leasingBox.left(), leasingBox.top(), leasingText);
}

double lkAt(const LeasingSeries& s, int j)
{
    // Years outside 1 … Years read as 0, so callers may ask for any year.
    return j >= 1 && j <= LeasingState::Years ? s.v[size_t(j - 1)] : 0.0;
}

// Upper half: the payments of both ways.
bool lkPaymentHalf(TBlatt& sheet, const LeasingState& l, const QString& title,
                   const QString& currency, double& M)
{
    // A unit of 0 means nothing to draw, and the caller is then told through noChart.
    // SetScale(0,1,0,1) with ClearArea clears the whole sheet before the upper half is drawn.
    M = LoanChartUnit(lkChartMaximum(l));
    if (M == 0)
        return false;
    sheet.SetScale(0, 1, 0, 1);
    sheet.ClearArea();
    lkHalf(sheet, l, true, 0, M, title, currency);
    lkSeries(
        sheet, l, [&l](int j) { return lkAt(l.P, j); },
        [&l](int j) { return LeasingPayment(l, j); }, l.LeasingPurchaseOption ? l.GMZ + 1 : l.ND,
        l.R);
    return true;
}

void lkChartEnd(TBlatt& sheet)
{
    // The pen and font are set back to colour 15 after drawing.
    sheet.Canvas().Pen.Color = TBlatt::ColorOf(15);
    sheet.Canvas().Font.Color = TBlatt::ColorOf(15);
}

}  // namespace

void DrawLeasingCreditChart(TBlatt& sheet, const LeasingState& l, const QString& currency,
                            const std::function<void()>& noChart)
{
    double M = 0;
    if (!lkPaymentHalf(sheet, l, QStringLiteral("Liquiditätsbelastung Leasing - Kredit"), currency,
                       M)) {
        if (noChart)
            noChart();
        return;
    }
    // The lower half uses the same unit M as the upper one, so both halves share one scale.
    lkHalf(sheet, l, false, 0, M, QStringLiteral("Aufwandsvergleich Leasing - Kredit"), currency);
    lkSeries(
        sheet, l, [&l](int j) { return lkAt(l.X, j); },
        [&l](int j) { return LeasingExpense(l, j); }, l.ND, l.R);
    lkChartEnd(sheet);
}

void DrawLeasingCreditTaxChart(TBlatt& sheet, const LeasingState& l, const QString& currency,
                               const std::function<void()>& noChart)
{
    double M = 0;
    if (!lkPaymentHalf(sheet, l, QStringLiteral("Liquiditätsbelastung vor Steuern"), currency, M)) {
        if (noChart)
            noChart();
        return;
    }
    // After tax a credit year can turn negative when its tax saving exceeds its payment. The lower
    // half then extends down to the lowest credit value; leasing values are not taken into
    // account.
    double yMin = 0;
    for (int j = 1; j <= l.ND; ++j)
        yMin = std::min(yMin, lkAt(l.OC, j));
    lkHalf(sheet, l, false, yMin, M, QStringLiteral("Liquiditätsbelastung nach Steuern"), currency);
    lkSeries(
        sheet, l, [&l](int j) { return lkAt(l.OC, j); }, [&l](int j) { return lkAt(l.OL, j); },
        l.ND, lkAt(l.OL, l.GMZ));
    lkChartEnd(sheet);
}
