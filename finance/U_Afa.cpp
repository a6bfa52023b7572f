#include "finance/U_Afa.h"

#include "finance/allg_fkt.h"
#include "rtl/Cents.h"
#include "rtl/ExactDecimal.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

QString afaF(const char* pattern, std::initializer_list<rtl::FormatArg> args)
{
    return rtl::Format(QString::fromLatin1(pattern), args);
}

QString afaMoney24(double v)
{
    return afaF("%24.2m", {v});
}

const char* const kAfaTitles[AfaItemCount] = {
    "LINEARE ABSCHREIBUNG",
    "GEOMETRISCH-DEGRESSIVE ABSCHREIBUNG",
    "GEMISCHTE ABSCHREIBUNG",
    "LEISTUNGSABSCHREIBUNG ",
    " ARITHMETISCH-DEGRESSIVE (DIGITALE) ABSCHREIBUNG",
    "ABSCHREIBUNGSVERFAHREN IM VERGLEICH ",
    "WIRKUNG DER ABSCHREIBUNGSVERFAHREN AUF GEWINN / STEUERN",
};

QStringList afaLines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

bool afaReadNumber(const QString& text, double& value)
{
    return rtl::TryStrToFloat(rtl::Trim(text), value);
}

// A whole number, 0 when the text is none.
int afaWholeOrZero(const QString& text)
{
    int v = 0;
    return rtl::TryStrToInt(rtl::Trim(text), v) ? v : 0;
}

// The four-column plan with the start and end book values of each year.
AfaTable afaPlanGrid(int n, int columns)
{
    AfaTable t;
    t.colCount = columns;
    t.rowCount = n + 3;
    t.fixedRows = 2;
    t.fixedCols = 1;
    t.defaultColWidth = 150;
    t.colWidths = {{0, 50}};
    const char* heads[4][2] = {{" Jahr", " "},
                               {" Restwert ", " Jahresanfang"},
                               {" Abschreibung", " Jahresende"},
                               {" Restwert", " Jahresende"}};
    for (int c = 0; c < 4; ++c) {
        t.set(c, 0, QString::fromLatin1(heads[c][0]));
        t.set(c, 1, QString::fromLatin1(heads[c][1]));
    }
    return t;
}

// A plan's amount as it is booked: to the cent, as the tables show it (the
// value's decimal figure of 15 significant digits, its half cent away from
// zero). Worked in whole numbers, as rtl::AsShown does in text: the least
// value's search books a plan for every cent it tries.
double afaCents(double v)
{
    const long double x = static_cast<long double>(v) * 100;
    const long double size = std::fabs(x);
    if (!std::isfinite(v) || size >= 1e13L || size < 1e-3L)
        return size < 1e-3L ? std::copysign(0.0, v) : rtl::AsShown(v, 2);
    // x to 15 significant digits: a whole number n of units 10^-k.
    const int k = 14 - int(std::floor(std::log10(size)));
    std::int64_t unit = 1;
    for (int i = 0; i < k; ++i)
        unit *= 10;
    const std::int64_t n = std::llround(size * unit);
    const std::int64_t cents = n / unit + (2 * (n % unit) >= unit ? 1 : 0);
    return std::copysign(double(cents) / 100, v);
}

// a - b on the figures' decimals: a book value keeps the decimals of the
// cost as typed (12345,675 less 2469,14 is 9876,535). Whole cents, as
// every plan of the least value's search has, are worked in cents.
double afaLess(double a, double b)
{
    if (afaCents(a) == a && afaCents(b) == b)
        return afaCents(a - b);
    return (rtl::Decimal(a) - rtl::Decimal(b)).Value();
}

// The highest degressive rate the law allows over a life: the multiple of
// the linear rate to two decimals, its half away from zero (2,5 × 6,25 %
// is 15,63 %), as the refusal names it and the life's Enter suggests it.
double afaRateCap(const AfaSettings& afa, int life)
{
    return rtl::AsShown(afa.rateMultiple * 100.0 / life, 2);
}

// A money cell of a comparison table in the table's decimals.
QString afaMoneyCell(int width, int decimals, double v)
{
    return rtl::Format(rtl::AmountPattern(width, decimals, 'm'), {v});
}

// The year rows of a table of amounts from firstRow on, then its Summe row:
// one cents decision over every figure the table shows.
template <std::size_t Cols>
void afaAmountRows(AfaTable& g, const std::vector<std::array<double, Cols>>& rows,
                   const double (&sums)[Cols], int firstRow, const char* yearPattern, int width)
{
    rtl::AmountDecimals cents;
    for (const auto& row : rows)
        for (double v : row)
            cents << v;
    for (double v : sums)
        cents << v;
    const int dec = cents.Decimals();
    const int n = int(rows.size());
    for (int k = 1; k <= n; ++k) {
        g.set(0, firstRow + k - 1, afaF(yearPattern, {k}));
        for (std::size_t c = 0; c < Cols; ++c)
            g.set(int(c) + 1, firstRow + k - 1, afaMoneyCell(width, dec, rows[k - 1][c]));
    }
    g.set(0, firstRow + n, QStringLiteral(" Summe"));
    for (std::size_t c = 0; c < Cols; ++c)
        g.set(int(c) + 1, firstRow + n, afaMoneyCell(width, dec, sums[c]));
}

// Writes a booked plan: for each year the book value at its start, the
// amount and the book value at its end; the sum row names cost - 1.
void afaFillPlan(AfaState& s, AfaTable& t, const AfaBooking& plan)
{
    const int n = s.AfaLife;
    const double cost = s.AfaCost;
    s.AfaBookValue = cost;
    s.AfaPlanAmounts = plan.amounts;
    for (int k = 1; k <= n; ++k) {
        const double start = s.AfaBookValue;
        s.AfaAmount = plan.amounts[k - 1];
        s.AfaBookValue = plan.bookValues[k - 1];
        t.set(0, k + 1, afaF("%6d", {k}));
        t.set(1, k + 1, afaMoney24(start));
        t.set(2, k + 1, afaMoney24(s.AfaAmount));
        t.set(3, k + 1, afaMoney24(s.AfaBookValue));
    }
    t.set(0, n + 2, QStringLiteral(" Summe"));
    t.set(1, n + 2, QStringLiteral(" "));
    t.set(2, n + 2, afaMoney24(afaLess(cost, 1)));
    t.set(3, n + 2, QStringLiteral(" "));
}

AfaBooking afaBookState(const AfaState& s, int item, double cost)
{
    return BookAfaPlan(item, cost, s.AfaLife, s.AfaRate, s.AfaUnits, 1);
}

void afaPlanSummary(const AfaState& s, AfaOutput& out)
{
    out.cost = afaF("%10.2m", {s.AfaCost});
    out.life = afaF("%10d", {s.AfaLife}) + QStringLiteral(" Jahre");
    out.caption3 = QStringLiteral(" Abschreibungssatz: ");
    out.pairs << QStringLiteral("Anschaffungswert:") << out.cost
              << QStringLiteral("Nutzungsdauer: ") << out.life;
}

void afaSetFlag(AfaState& s, int item)
{
    ClearAfaMethodFlags(s);
    if (item >= 0 && item < AfaItemCount)
        s.AfaMethodFlags[item] = true;
}

// PanelAfa6: values in label order 61 … 66, pairs in the order of the panel.
void afaPanel6(const AfaState& s, AfaOutput& out, const QString& taxCaption)
{
    const double n = s.CmpLife;
    const QString v61 = afaF("%15.2m", {s.CmpCost});
    // Typed rates read as typed (33,125 %, not 33,13 %).
    const QString v62 = rtl::TypedFigureText(s.CmpRate, 2, 'n', 15) + QStringLiteral(" %");
    const QString v63 = rtl::TypedFigureText(s.AfaTaxRate, 2, 'n', 15) + QStringLiteral(" %");
    const QString v64 = afaF("%15d", {s.CmpLife}) + QStringLiteral(" Jahre");
    const QString v65 = afaF("%15.2n", {n > 0 ? 100 / n : 0.0}) + QStringLiteral(" %");
    const QString v66 = rtl::TypedFigureText(s.AfaDiscountRate, 2, 'n', 15) + QStringLiteral(" %");
    out.panel6 = {v61, v62, v63, v64, v65, v66};
    out.pairs = {QStringLiteral("Anschaffungswert:     "),
                 v61,
                 QStringLiteral("Nutzungsdauer:    "),
                 v64,
                 QStringLiteral("Degressiver Afa-Satz: "),
                 v62,
                 QStringLiteral("Linearer AfA-Satz:    "),
                 v65,
                 taxCaption,
                 v63,
                 QStringLiteral("Kalkulationszinsfuß:  "),
                 v66};
}

}  // namespace

void ClearAfaMethodFlags(AfaState& s)
{
    s.AfaMethodFlags.fill(false);
}

bool AfaItemHasRate(int item)
{
    return item == AfaItemDegressive || item == AfaItemMixed || item == AfaItemComparison ||
           item == AfaItemEffect;
}

QString AfaGridTitle(int item)
{
    return item >= 0 && item < AfaItemCount ? QString::fromLatin1(kAfaTitles[item]) : QString();
}

QStringList AfaMemoText(int item)
{
    const QStringList tail = afaLines(
        {"    berechnen sowie tabellarisch und", " ", "    grafisch ", " ", "    darstellen."});
    const QStringList compareHead = afaLines(
        {" ", "    Mit diesem Programm können Sie die steuerrechtlich zulässigen Verfahren",
         "    - LINEARE ABSCHREIBUNG,", "    - DEGRESSIVE ABSCHREIBUNG,",
         "    - GEMISCHTE ABSCHREIBUNG", "    miteinander vergleichen und", " ", "    grafisch ",
         " ", "    darstellen.", " "});
    switch (item) {
    case AfaItemLinear:
        return afaLines({" ", "    Mit diesem Programm können Sie den Verlauf der",
                         "    LINEAREN ABSCHREIBUNG", "    gem. EStG Paragraph 7 (1)"}) +
               tail;
    case AfaItemDegressive:
        return afaLines({" ", "    Mit diesem Programm können Sie den Verlauf der",
                         "    DEGRESSIVEN ABSCHREIBUNG", "    gem. EStG Paragraph 7 (2)"}) +
               tail;
    case AfaItemMixed:
        return afaLines({" ", "    Mit diesem Programm können Sie den Wechsel von",
                         "    DEGRESSIVER ABSCHREIBUNG zu LINEARER ABSCHREIBUNG",
                         "    gem. EStG Paragraph 7 (3)"}) +
               tail;
    case AfaItemOutput:
        return afaLines({" ", "    Mit diesem Programm können Sie den Verlauf der",
                         "    ABSCHREIBUNG NACH DER LEISTUNG",
                         "    gem. EStG Paragraph 7 (1), Satz 4"}) +
               tail;
    case AfaItemDigital:
        return afaLines({" ", "    Mit diesem Programm können Sie den Verlauf der",
                         "    ARITHMETISCH-DEGRESSIVEN (DIGITALEN) ABSCHREIBUNG"}) +
               tail +
               afaLines({" ", "    Dieses Abschreibungsverfahren ist",
                         "    steuerrechtlich nicht zulässig und",
                         "    handelsrechtlich von geringer Bedeutung !"});
    case AfaItemComparison:
        return compareHead +
               afaLines({"    Dabei werden die Auswirkung der verschiedenen Verfahren auf Höhe und "
                         "Zeitpunkt",
                         "    der Gewinnsteuerzahlungen berücksichtigt und die sich aus den "
                         "abweichenden    ",
                         "    Steuerzahlungsterminen ergebenden Zinsunterschiede berechnet."});
    case AfaItemEffect:
        return compareHead +
               afaLines({"    Dabei werden sowohl die Auswirkung der verschiedenen Verfahren auf "
                         "Gewinn und",
                         "    Steuern berücksichtigt als auch die sich aus den abweichenden "
                         "Steuerzahlungs-",
                         "    terminen ergebenden Zinsunterschiede berechnet."});
    default:
        return {};
    }
}

// --- input -------------------------------------------------------------------

namespace {

bool afaBooksNoNegativeYear(const AfaState& s, int item, double cost)
{
    const std::vector<double> amounts = afaBookState(s, item, cost).amounts;
    return std::none_of(amounts.begin(), amounts.end(), [](double a) { return a < 0; });
}

// The values to the cent around a typed one that a plan takes (books no
// year below 0). The closing year's share of the value decides; the cents
// the years before it round move that by at most half a cent each, so
// below `low` no value is taken and from `high` on every one is, and
// between them each is tried. least: the least value taken; next: the
// first one taken at or above the typed value; none reachable where no
// value's closing year reaches the memorandum value.
struct AfaTaken {
    bool reachable = true;
    double least = 1, next = 1;
};
AfaTaken afaTakenCosts(const AfaState& s, int item, double typed)
{
    const double large = 1e9;
    const AfaBooking probe = afaBookState(s, item, large);
    if (probe.closingYear < 1)
        return {};
    const double share = (probe.amounts[probe.closingYear - 1] + 1) / large;
    if (!(share > 1e-12))
        return {false, 0, 0};
    // Each year before the closing one that books anything moves its share
    // by at most half a cent; a cent more either way for the arithmetic.
    const auto rounded =
        std::count_if(probe.amounts.begin(), probe.amounts.begin() + (probe.closingYear - 1),
                      [](double a) { return a != 0; });
    const double slack = 0.005 * double(rounded);
    const double low = std::max(1.0, std::floor((1 - slack) / share * 100 - 1) / 100);
    const double high = std::max(1.0, std::ceil((1 + slack) / share * 100 + 1) / 100);
    const double cents = std::max(1.0, rtl::AsShown(typed, 2));
    if (cents >= high)
        return {true, low, cents};  // taken; no value below low is
    AfaTaken taken;
    taken.least = taken.next = high;
    constexpr int kMostTries = 100000;
    double v = low;
    for (int i = 0; i < kMostTries && v < high; ++i, v = afaCents(v + 0.01))
        if (afaBooksNoNegativeYear(s, item, v)) {
            taken.least = v;
            break;
        }
    v = std::max(taken.least, cents);
    for (int i = 0; i < kMostTries && v < high; ++i, v = afaCents(v + 0.01))
        if (afaBooksNoNegativeYear(s, item, v)) {
            taken.next = v;
            break;
        }
    return taken;
}

QString afaLeastCostRefusal(double least)
{
    return QStringLiteral("Der Anschaffungswert muss mindestens %1 betragen!\nBitte korrigieren !")
        .arg(afaF("%.2m", {least}));
}

}  // namespace

std::optional<AfaInputError> CheckAfaEntries(AfaState& s, int item, AfaEntries& e,
                                             const AfaSettings& afa)
{
    auto refuse = [](const char* message, std::optional<AfaField> focus) {
        return std::optional<AfaInputError>(AfaInputError{QString::fromUtf8(message), focus});
    };
    double cost = 0;
    if (!afaReadNumber(e.cost, cost))
        return refuse("Fehler beim Anschaffungswert!", AfaField::Cost);
    // A figure below 0 is refused, never taken without its sign.
    if (cost < 0)
        return refuse("Der Anschaffungswert darf nicht negativ sein!\nBitte korrigieren !",
                      AfaField::Cost);
    // The comparison books what shows at least as a cent. A plan that ends
    // at the memorandum value has its least value from its life and rate:
    // it is decided below, once, for the check and its message.
    const bool memorandum = item != AfaItemComparison && item != AfaItemEffect;
    if (!memorandum && rtl::AsShown(cost, 2) < 0.01)
        return AfaInputError{afaLeastCostRefusal(0.01), AfaField::Cost};
    s.AfaCost = cost;

    int life = 0;
    if (!rtl::TryStrToInt(rtl::Trim(e.life), life))
        return refuse("Fehler bei Eingabe der Nutzungsdauer!", AfaField::Life);
    if (life < 0)
        return refuse(" Die Nutzungsdauer muß größer als 0 sein !\n     Bitte korrigieren ! ",
                      AfaField::Life);
    s.AfaLife = life;

    if (item == AfaItemOutput && (life < 1 || life > AfaMaxOutputLife))
        return refuse("Die Nutzungsdauer darf höchstens 10 Jahre \n"
                      "und muss mindestens 1 Jahr betragen! \n"
                      "          Bitte korrigieren !  ",
                      AfaField::Life);  // the keys go to the refused field
    if (life == 0)
        return refuse(" Die Nutzungsdauer muß größer als 0 sein !\n     Bitte korrigieren ! ",
                      AfaField::Life);
    if (life > AfaMaxLife)
        return refuse("Die Nutzungsdauer darf höchstens 50 Jahre betragen !\n"
                      "     Bitte korrigieren !  ",
                      AfaField::Life);

    if (AfaItemHasRate(item)) {
        double rate = 0;
        // Above 100 % a plan would write off more than the book value.
        if (!afaReadNumber(e.rate, rate) || rate > 100)
            return refuse("Fehler beim Abschreibungssatz!", AfaField::Rate);
        if (rate < 0)
            return refuse("Der Abschreibungssatz darf nicht negativ sein!\nBitte korrigieren !",
                          AfaField::Rate);
        s.AfaRate = rate;
        s.AfaLinearRate = 100.0 / life;
    } else if (item == AfaItemLinear) {
        s.AfaLinearRate = 100.0 / life;
        s.AfaRate = 0;
    } else {
        s.AfaLinearRate = 0;
        s.AfaRate = 0;
    }

    if (AfaItemHasRate(item)) {
        const double cap = afaRateCap(afa, life);
        if (s.AfaRate > std::min(afa.maxRate, cap)) {
            const QString message =
                QStringLiteral("Der degressive Abschreibungssatz darf lt. EStG nicht mehr als ") +
                afa.multipleText + QStringLiteral(" (") + afaF("%5.2n", {cap}) +
                QStringLiteral(" %)\n") +
                QStringLiteral("linearen Abschreibungssatzes, höchstens aber ") +
                afaF("%3.1n", {afa.maxRate}) + QStringLiteral(" % betragen! Bitte korrigieren !");
            return AfaInputError{message, AfaField::Rate};
        }
    }

    // Below its least value a plan's closing year would write the asset
    // up to the memorandum value: such a value is refused with the least
    // one, whatever its decimals; a rate that leaves no value for the
    // closing year is refused.
    if (memorandum) {
        const AfaTaken taken = afaTakenCosts(s, item, cost);
        if (!taken.reachable && !afaBooksNoNegativeYear(s, item, cost)) {
            return refuse("Mit diesem Abschreibungssatz ist der Anschaffungswert vor dem letzten "
                          "Jahr ganz abgeschrieben:\nder Plan erreicht den Erinnerungswert nicht. "
                          "Bitte korrigieren !",
                          AfaField::Rate);
        }
        if (taken.reachable && cost < taken.least)
            return AfaInputError{afaLeastCostRefusal(taken.least), AfaField::Cost};
        // Above the least value the cents of the years before the closing
        // one can still take the book value below the memorandum value.
        if (taken.reachable && !afaBooksNoNegativeYear(s, item, cost))
            return AfaInputError{
                QStringLiteral("Mit diesem Anschaffungswert fällt der Restwert durch die auf "
                               "Cent gerundeten Jahresbeträge vor dem letzten Jahr unter den "
                               "Erinnerungswert.\nBitte z. B. %1 eingeben !")
                    .arg(afaF("%.2m", {taken.next})),
                AfaField::Cost};
    }

    if (item == AfaItemComparison || item == AfaItemEffect) {
        s.CmpCost = s.AfaCost;
        s.CmpLife = s.AfaLife;
        s.CmpRate = s.AfaRate;
        // The effect on taxes needs both rates: an empty one is named, never
        // taken as 0.
        if (item == AfaItemEffect && rtl::Trim(e.tax).isEmpty())
            return refuse("Bitte den Gewinnsteuersatz eingeben!", AfaField::Tax);
        if (item == AfaItemEffect && rtl::Trim(e.discount).isEmpty())
            return refuse("Bitte den Kalkulationszinsfuß eingeben!", AfaField::Discount);
        auto readPercent = [](QString& text, double& value) {
            if (text.isEmpty() || text == QStringLiteral(" "))
                text = QStringLiteral("0");
            if (afaReadNumber(text, value))
                return true;
            value = 0;
            return false;
        };
        if (!readPercent(e.tax, s.AfaTaxRate))
            return refuse("Fehler beim Gewinnsteuersatz", AfaField::Tax);
        // A tax takes at most the whole profit.
        if (s.AfaTaxRate < 0 || s.AfaTaxRate > 100)
            return refuse("Der Gewinnsteuersatz muss zwischen 0 und 100 % liegen!\n"
                          "Bitte korrigieren !",
                          AfaField::Tax);
        if (!readPercent(e.discount, s.AfaDiscountRate))
            return refuse("Fehler beim Kalkulationszinsfuß", AfaField::Discount);
        if (s.AfaDiscountRate < 0)
            return refuse("Der Kalkulationszinsfuß darf nicht negativ sein!\nBitte korrigieren !",
                          AfaField::Discount);
    }
    return std::nullopt;
}

QString AfaRateSuggestion(AfaState& s, int item, const QString& lifeText, const AfaSettings& afa)
{
    const int life = afaWholeOrZero(lifeText);
    if (item == AfaItemLinear) {
        s.AfaLinearRate = life > 0 ? 100.0 / life : 0;
        return afaF("%5.2f", {s.AfaLinearRate});
    }
    if (AfaItemHasRate(item) && life > 0)
        return afaF("%5.2f", {std::min(afa.maxRate, afaRateCap(afa, life))});
    return QString();
}

// --- units of output ---------------------------------------------------------

int AfaOutputEntryLife(const QString& lifeText)
{
    return afaWholeOrZero(lifeText);
}

QString AfaOutputEntryMessage(int life)
{
    return QStringLiteral("Geben Sie jetzt die Leistungsabgabe für die ") + afaF("%2d", {life}) +
           QStringLiteral(" Nutzungsjahre ein !\n") +
           QStringLiteral("Es sind nur ganzzahlige Jahresleistungen (maximal 500.000 Einheiten) "
                          "zulässig !");
}

FinanzTable AfaOutputEntryGrid(const AfaState& s, int life)
{
    FinanzTable t;
    t.colCount = 2;
    t.rowCount = life;
    t.fixedRows = 0;
    t.defaultColWidth = 100;
    t.colWidths = {{0, 200}, {1, 100}};
    for (int k = 1; k <= life && k <= AfaMaxOutputLife; ++k) {
        t.set(0, k - 1, afaF("%2d", {k}) + QStringLiteral(". Jahr: LEISTUNGSABGABE"));
        t.set(1, k - 1, rtl::IntToStr(s.AfaUnits[k - 1]));
    }
    return t;
}

int StoreAfaUnits(AfaState& s, const QStringList& cells)
{
    std::array<qint32, AfaMaxOutputLife> units = s.AfaUnits;
    for (int k = 0; k < cells.size() && k < AfaMaxOutputLife; ++k) {
        // An empty cell counts what it shows: nothing; any other text must
        // be a whole number within the bounds.
        const QString text = rtl::Trim(cells[k]);
        int v = 0;
        if (!text.isEmpty() && !rtl::TryStrToInt(text, v))
            return k + 1;
        if (v < 0 || v > AfaMaxUnitsPerYear)
            return k + 1;
        units[k] = v;
    }
    s.AfaUnits = units;
    return 0;
}

QString AfaUnitsRefusal(int year)
{
    return QStringLiteral("Die Leistungsabgabe im %1. Jahr muss eine ganze Zahl von 0 bis %2 "
                          "sein.\nEingabe überprüfen!")
        .arg(year)
        .arg(rtl::Format(QStringLiteral("%.0n"), {double(AfaMaxUnitsPerYear)}));
}

// --- single-method plans -----------------------------------------------------

AfaBooking BookAfaPlan(int item, double cost, int life, double rate,
                       const std::array<qint32, AfaMaxOutputLife>& units, double endValue)
{
    AfaBooking plan;
    const int n = item == AfaItemOutput ? std::min(life, AfaMaxOutputLife) : life;
    if (n <= 0)
        return plan;
    // The cost as typed: the plan writes off what the user typed, down to
    // the end value, never a rounded figure.
    const double K = cost;
    plan.closingYear = n;
    std::function<double(int, double)> amount;
    switch (item) {
    case AfaItemLinear: {
        const double a = afaCents(K / n);
        amount = [a](int, double) { return a; };
        break;
    }
    case AfaItemDegressive:
        amount = [rate](int, double book) { return book * rate / 100; };
        break;
    case AfaItemMixed:
        // Degressive while the rest amount over the remaining years is
        // smaller; from the first year it is not, that rest amount.
        plan.linear.assign(n, true);
        amount = [&plan, rate, n, switched = false](int k, double book) mutable {
            if (!switched) {
                const double rest = book / (n - k + 1);
                const double degressive = book * rate / 100;
                if (!AtLeastNearly(rest, degressive)) {
                    plan.linear[k - 1] = false;
                    return degressive;
                }
                switched = true;
                plan.switchAmount = afaCents(rest);
            }
            return plan.switchAmount;
        };
        break;
    case AfaItemOutput: {
        qint64 total = 0;
        for (int k = 0; k < n; ++k) {
            total += units[k];
            if (units[k] > 0)
                plan.closingYear = k + 1;
        }
        const double perUnit = total > 0 ? K / total : 0;
        amount = [&units, perUnit](int k, double) { return units[k - 1] * perUnit; };
        break;
    }
    case AfaItemDigital: {
        const double D = K / (n / 2.0 * (n + 1));
        amount = [D, n](int k, double) { return (n - k + 1) * D; };
        break;
    }
    default:
        return {};
    }
    double book = K;
    for (int k = 1; k <= n; ++k) {
        double a = 0;
        if (k < plan.closingYear)
            a = afaCents(amount(k, book));
        else if (k == plan.closingYear)
            a = afaLess(book, endValue);  // the rest as it is, down to the end value
        plan.amounts.push_back(a);
        book = afaLess(book, a);
        plan.bookValues.push_back(book);
    }
    return plan;
}

AfaOutput FillLinearTable(AfaState& s)
{
    AfaOutput out;
    const int n = s.AfaLife;
    // The yearly amount as the plan books it, so the headline reads as
    // the rows.
    s.AfaLinearAmount = afaCents(s.AfaCost / n);
    s.AfaLinearRate = 100.0 / n;
    out.table = afaPlanGrid(n, 4);
    afaFillPlan(s, out.table, afaBookState(s, AfaItemLinear, s.AfaCost));
    out.table.set(3, n + 2, QStringLiteral(" Erinnerungswert "));
    afaPlanSummary(s, out);
    out.show2 = true;
    out.caption2 = QStringLiteral(" Abschreibungsbetrag:");
    out.value2 = afaF("%10.2m", {s.AfaLinearAmount}) + QStringLiteral(" pro Jahr");
    out.value3 = afaF("%10.2n", {s.AfaLinearRate}) + QStringLiteral(" %");
    out.pairs << out.caption2 << out.value2 << out.caption3 << out.value3;
    return out;
}

AfaOutput FillDegressiveTable(AfaState& s)
{
    AfaOutput out;
    const int n = s.AfaLife;
    out.table = afaPlanGrid(n, 4);
    afaFillPlan(s, out.table, afaBookState(s, AfaItemDegressive, s.AfaCost));
    out.table.set(3, n + 2, QStringLiteral(" Erinnerungswert "));
    afaPlanSummary(s, out);
    out.value3 = rtl::TypedFigureText(s.AfaRate, 2, 'n', 10) + QStringLiteral(" %");
    out.pairs << out.caption3 << out.value3;
    return out;
}

AfaOutput FillMixedTable(AfaState& s)
{
    AfaOutput out;
    const int n = s.AfaLife;
    out.table = afaPlanGrid(n, 5);
    out.table.set(4, 0, QStringLiteral(" Methode"));
    out.table.set(4, 1, QStringLiteral(" "));
    const AfaBooking plan = afaBookState(s, AfaItemMixed, s.AfaCost);
    s.AfaSwitchAmount = plan.switchAmount;
    afaFillPlan(s, out.table, plan);
    for (int k = 1; k <= n; ++k)
        out.table.set(4, k + 1,
                      k < n && !plan.linear[k - 1] ? QStringLiteral(" degressiv")
                                                   : QStringLiteral(" linear"));
    out.table.set(4, n + 2, QStringLiteral(" "));
    afaPlanSummary(s, out);
    out.value3 = rtl::TypedFigureText(s.AfaRate, 2, 'n', 10) + QStringLiteral(" %");
    out.pairs << out.caption3 << out.value3;
    return out;
}

AfaOutput FillOutputTable(AfaState& s)
{
    AfaOutput out;
    const int n = std::min<int>(s.AfaLife, AfaMaxOutputLife);
    s.AfaUnitsTotal = 0;
    for (int k = 0; k < n; ++k)
        s.AfaUnitsTotal += s.AfaUnits[k];
    s.AfaUnitAmount = s.AfaUnitsTotal > 0 ? s.AfaCost / s.AfaUnitsTotal : 0;
    s.AfaOutputMax = 0;
    for (int k = 0; k < n; ++k)
        s.AfaOutputMax = std::max(s.AfaOutputMax, s.AfaUnits[k] * s.AfaUnitAmount);

    out.table = afaPlanGrid(n, 5);
    out.table.set(4, 0, QStringLiteral(" Jahresleistung"));
    out.table.set(4, 1, QStringLiteral(" (km, Std. o.ä)"));
    afaFillPlan(s, out.table, afaBookState(s, AfaItemOutput, s.AfaCost));
    for (int k = 1; k <= n; ++k)
        out.table.set(4, k + 1, afaF("%24.0n", {s.AfaUnits[k - 1]}));
    out.table.set(4, n + 2, afaF("%24.0n", {s.AfaUnitsTotal}));
    afaPlanSummary(s, out);
    out.show2 = true;
    out.caption2 = QStringLiteral(" Gesamtleistung:");
    out.value2 = afaF("%10.0n", {s.AfaUnitsTotal}) + QStringLiteral(" Einheiten");
    out.caption3 = QStringLiteral(" Abschreibung je Leistungseinheit:");
    out.value3 = afaF("%10.2m", {s.AfaUnitAmount});
    out.pairs << out.caption2 << out.value2 << out.caption3 << out.value3;
    return out;
}

AfaOutput FillDigitalTable(AfaState& s)
{
    AfaOutput out;
    const int n = s.AfaLife;
    // The exact degression amount: each year books its own multiple of it
    // to the cent, never a multiple of a rounded one.
    s.AfaDegressionAmount = s.AfaCost / (n / 2.0 * (n + 1));
    out.table = afaPlanGrid(n, 4);
    afaFillPlan(s, out.table, afaBookState(s, AfaItemDigital, s.AfaCost));
    out.table.set(3, n + 2, QStringLiteral(" Erinnerungswert "));
    afaPlanSummary(s, out);
    out.caption3 = QStringLiteral("Degressionsbetrag:    ");
    // Printed as shown: an amount with its currency.
    out.value3 = afaF("%10.2m", {s.AfaDegressionAmount}) + QStringLiteral(" pro Jahr");
    out.pairs << out.caption3 << out.value3;
    return out;
}

AfaBooking AfaBookedPlan(const AfaState& s, int item)
{
    if (s.AfaLife <= 0 || item < AfaItemLinear || item > AfaItemDigital)
        return {};
    return afaBookState(s, item, s.AfaCost);
}

// --- comparison ----------------------------------------------------------------

void ComputeMixedAmounts(AfaState& s)
{
    const int n = std::clamp<int>(s.CmpLife, 0, AfaMaxLife);
    const int items[3] = {AfaItemLinear, AfaItemDegressive, AfaItemMixed};
    std::array<double, AfaMaxLife>* targets[3] = {&s.CmpLinearAmounts, &s.CmpDegressiveAmounts,
                                                  &s.MixedAmounts};
    for (int m = 0; m < 3; ++m) {
        targets[m]->fill(0);
        const AfaBooking plan = BookAfaPlan(items[m], s.CmpCost, n, s.CmpRate, {}, 0);
        std::copy(plan.amounts.begin(), plan.amounts.end(), targets[m]->begin());
    }
}

AfaOutput FillComparisonTable(AfaState& s)
{
    AfaOutput out;
    ComputeMixedAmounts(s);
    afaPanel6(s, out, QStringLiteral("Gewinnsteuersatz:"));
    const int n = s.CmpLife;
    const double K = s.CmpCost;
    AfaTable& t = out.table;
    t.colCount = 7;
    t.rowCount = n + 3;
    t.fixedRows = 2;
    t.fixedCols = 1;
    t.defaultColWidth = 140;
    t.colWidths = {{0, 50}, {1, 85}, {3, 85}, {5, 85}};
    const char* heads[7][2] = {{" ", " Jahr"},
                               {" LINEARE", " AfA"},
                               {" ABSCHREIBUNG", " Restwert"},
                               {" DEGRESSIVE", " AfA"},
                               {" ABSCHREIBUNG", " Restwert"},
                               {" GEMISCHTE", " AfA"},
                               {" ABSCHREIBUNG", " Restwert"}};
    for (int c = 0; c < 7; ++c) {
        t.set(c, 0, QString::fromLatin1(heads[c][0]));
        t.set(c, 1, QString::fromLatin1(heads[c][1]));
    }
    // The plans as booked: each book value is the cost less the amounts
    // booked, the last year leaves nothing.
    double amounts[3][AfaMaxLife] = {}, books[3][AfaMaxLife] = {};
    rtl::AmountDecimals cents;
    cents << K;
    for (int m = 0; m < 3; ++m) {
        double book = K;
        for (int k = 1; k <= n; ++k) {
            amounts[m][k - 1] = EffectAmount(s, m, k);
            book = afaLess(book, amounts[m][k - 1]);
            books[m][k - 1] = book;
            cents << amounts[m][k - 1] << books[m][k - 1];
        }
    }
    const int dec = cents.Decimals();
    for (int k = 1; k <= n; ++k) {
        const int r = k + 1;
        t.set(0, r, afaF("%4d", {k}));
        // Columns: linear, degressive, mixed; amount then book value.
        for (int m = 0; m < 3; ++m) {
            const int c = 1 + 2 * m;
            t.set(c, r, afaMoneyCell(18, dec, amounts[m][k - 1]));
            t.set(c + 1, r, afaMoneyCell(30, dec, books[m][k - 1]));
        }
    }
    t.set(0, n + 2, QStringLiteral(" Summe"));
    for (int c = 1; c < 7; ++c)
        t.set(c, n + 2, c % 2 ? afaMoneyCell(18, dec, K) : QStringLiteral(" "));
    return out;
}

double ComparisonAmountShown(const AfaState& s, int method, int k)
{
    return EffectAmount(s, method, k);
}

double ComparisonReductionShown(const AfaState& s, int method, int k)
{
    return EffectAmount(s, method, k) * s.AfaTaxRate / 100;
}

AfaOutput FillTaxComparisonTable(AfaState& s)
{
    AfaOutput out;
    ComputeMixedAmounts(s);
    afaPanel6(s, out, QStringLiteral("Gewinnsteuersatz:"));
    const int n = s.CmpLife;
    const double q = 1 + s.AfaDiscountRate / 100;
    AfaTable& g = out.table;
    g.colCount = 10;
    g.rowCount = n + 4;
    g.fixedRows = 3;
    g.fixedCols = 1;
    g.defaultColWidth = 75;
    g.colWidths = {{0, 50}};
    g.set(0, 0, QStringLiteral(" "));
    g.set(0, 1, QStringLiteral(" Jahr"));
    g.set(0, 2, QStringLiteral(" "));
    const char* groups[3] = {" LINEARE", " DEGRESSIVE", " GEMISCHTE"};
    for (int m = 0; m < 3; ++m) {
        const int c = 1 + 3 * m;
        g.set(c, 0, QString::fromLatin1(groups[m]));
        g.set(c + 1, 0, QStringLiteral(" AB-"));
        g.set(c + 2, 0, QStringLiteral(" SCHREIBUNG"));
        g.set(c, 1, m == 2 ? QStringLiteral(" AfA ") : QStringLiteral(" AfA"));
        g.set(c + 1, 1, QStringLiteral(" Steuer-"));
        g.set(c + 2, 1, QStringLiteral(" Barwert"));
        g.set(c, 2, QStringLiteral(" "));
        g.set(c + 1, 2, QStringLiteral(" mind."));
        g.set(c + 2, 2, QStringLiteral(" St.mind"));
    }
    // The booked amounts; each reduction and present value its exact value
    // rounded once; the sums are the exact sums (the cost, the cost times
    // the rate, the present values).
    std::vector<std::array<double, 9>> rows(n);
    double sums[9] = {};
    for (int k = 1; k <= n; ++k) {
        for (int m = 0; m < 3; ++m) {
            const double amount = ComparisonAmountShown(s, m, k);
            const double reduction = ComparisonReductionShown(s, m, k);
            const double values[3] = {amount, reduction, reduction / PowerN(k, q)};
            for (int v = 0; v < 3; ++v) {
                rows[k - 1][3 * m + v] = values[v];
                sums[3 * m + v] += values[v];
            }
        }
    }
    for (int m = 0; m < 3; ++m) {
        sums[3 * m] = s.CmpCost;
        sums[3 * m + 1] = s.CmpCost * s.AfaTaxRate / 100;
    }
    afaAmountRows(g, rows, sums, 3, "%6d", 14);
    return out;
}

// --- effect on profit and taxes --------------------------------------------------

void ComputeEffectBase(AfaState& s)
{
    const double a = s.CmpLife > 0 ? s.CmpCost / s.CmpLife : 0;
    // Whole euros of the figures the typed cost gives: 15 × 1000 / 3 is
    // 5000, not the 4999,999... of its binary quotient.
    s.EffRevenue = rtl::Int(rtl::AsShown(15 * a, 10));
    s.EffOtherExpense = rtl::Int(rtl::AsShown((s.EffLossCase ? 14.25 : 10.5) * a, 10));
    s.AfaBookValue = s.CmpCost;
    s.EffProfitTotal = s.EffTaxTotal = s.EffAfterTaxTotal = s.EffPresentValueTotal = 0;
}

double EffectAmount(const AfaState& s, int method, int k)
{
    if (k < 1 || k > AfaMaxLife)
        return 0;
    switch (method) {
    case 0:
        return s.CmpLinearAmounts[k - 1];
    case 1:
        return s.CmpDegressiveAmounts[k - 1];
    default:
        return s.MixedAmounts[k - 1];
    }
}

AfaOutput ShowEffectTable(AfaState& s, int wirkItem, const QString& wirkCaption)
{
    AfaOutput out;
    const int method = std::clamp(wirkItem / 2, 0, 2);
    s.EffLossCase = wirkItem % 2 == 1;
    ComputeEffectBase(s);
    ComputeMixedAmounts(s);
    afaPanel6(s, out, QStringLiteral("Gewinnsteuersatz:     "));
    out.title = QStringLiteral("WIRKUNG AUF GEWINN und STEUERN :  ") + wirkCaption;

    const int n = s.CmpLife;
    const double R = s.EffRevenue, S = s.EffOtherExpense;
    const double t = s.AfaTaxRate;
    const double q = 1 + s.AfaDiscountRate / 100;
    AfaTable& g = out.table;
    g.colCount = 8;
    g.rowCount = n + 3;
    g.fixedRows = 2;
    g.fixedCols = 1;
    g.defaultColWidth = 100;
    g.colWidths = {{0, 50}};
    const char* row0[8] = {" J",          " Ertrag",  " Sonstiger", " Abschrei-",
                           " Gewinn vor", " Gewinn-", " Gew. nach", " Steuern"};
    const char* row1[8] = {" ",        " ",        " Aufwand", " bungen",
                           " Steuern", " steuern", " Steuern", " Barwert"};
    for (int c = 0; c < 8; ++c) {
        g.set(c, 0, QString::fromLatin1(row0[c]));
        g.set(c, 1, QString::fromLatin1(row1[c]));
    }
    if (s.EffLossCase) {
        g.set(4, 0, QStringLiteral(" GuV vor"));
        g.set(6, 0, QStringLiteral(" GuV nach"));
    }
    // The booked depreciation; every other figure its exact value rounded
    // once (profit, tax, present value), every sum the exact sum rounded
    // once: the same total tax whichever method, only its timing differs.
    std::vector<std::array<double, 7>> rows(n);
    double sums[7] = {};
    for (int k = 1; k <= n; ++k) {
        const double d = EffectAmount(s, method, k);
        const double G = R - S - d;
        const double T = G > 0 ? G * t / 100 : 0;
        const double pv = T / PowerN(k, q);
        rows[k - 1] = {R, S, d, G, T, G - T, pv};
        for (int c = 0; c < 7; ++c)
            sums[c] += rows[k - 1][c];
    }
    sums[0] = n * R;
    sums[1] = n * S;
    sums[2] = s.CmpCost;
    s.EffProfitTotal = sums[3];
    s.EffTaxTotal = sums[4];
    s.EffAfterTaxTotal = sums[5];
    s.EffPresentValueTotal = sums[6];
    afaAmountRows(g, rows, sums, 2, "%4d", 18);
    return out;
}

// --- dispatch --------------------------------------------------------------------

AfaOutput ShowDepreciationTable(AfaState& s, int item, int wirkItem, const QString& wirkCaption)
{
    afaSetFlag(s, item);
    AfaOutput out;
    switch (item) {
    case AfaItemLinear:
        out = FillLinearTable(s);
        break;
    case AfaItemDegressive:
        out = FillDegressiveTable(s);
        break;
    case AfaItemMixed:
        out = FillMixedTable(s);
        break;
    case AfaItemOutput:
        out = FillOutputTable(s);
        break;
    case AfaItemDigital:
        out = FillDigitalTable(s);
        break;
    case AfaItemComparison:
        out = FillComparisonTable(s);
        break;
    case AfaItemEffect:
        return ShowEffectTable(s, wirkItem, wirkCaption);
    default:
        return out;
    }
    out.title = AfaGridTitle(item);
    return out;
}
