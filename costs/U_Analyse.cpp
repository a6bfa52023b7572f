#include "costs/U_Analyse.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString Fmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// Converts one edit text; false when it is not a number.
bool ReadFigure(const QString& text, double& target)
{
    return rtl::TryStrToFloat(text, target);
}

// A money pattern with its whole-unit precision (".0") given cents when
// cents is set: a table shows cents as soon as one of its figures has them.
QString WithCents(const QString& pattern, bool cents)
{
    if (!cents)
        return pattern;
    QString p = pattern;
    return p.replace(QStringLiteral(".0m"), QStringLiteral(".2m"))
        .replace(QStringLiteral(".0n"), QStringLiteral(".2n"));
}

// The pattern of a column that repeats a typed figure: a whole figure
// keeps the column's decimals; one with decimals gets as many as it needs,
// cents at least, so that it reads as typed in its column.
QString TypedColumn(const QString& pattern, double typed)
{
    if (rtl::TypedDecimals(typed, 0) == 0)
        return pattern;
    static const QRegularExpression precision(QStringLiteral("\\.\\d+([mn])"));
    QString p = pattern;
    return p.replace(precision, QStringLiteral(".%1\\1").arg(rtl::TypedDecimals(typed)));
}

// A result as the typed figures give it: 1035 · 1,035 − 1000 is 71,225,
// not the 71,22499... a product of binary figures leaves, so that it
// rounds as its true value does.
double BreakEvenExact(double v)
{
    return rtl::AsShown(v, 9);
}

// A money figure of the summary: the typed figures there read with cents
// at least, so every worked-out amount beside them shows its cents too.
QString SummaryMoney(double value)
{
    return rtl::Format(QStringLiteral("%12.2m"), {value});
}

// A typed amount as typed: cents at least.
QString TypedMoney(double typed)
{
    return rtl::TypedFigureText(typed, 2, 'm', 12);
}

QString CorrectMessage(const char* what)
{
    return QString::fromUtf8(what) + QStringLiteral("\nBitte korrigieren!");
}

// Fills the per-row fields of the totals table for quantity x.
void ComputeTotalsRow(BreakEvenState& s, double x)
{
    s.Quantity = x;
    s.VariableCost = BreakEvenExact(x * s.VariableUnitCost);
    s.TotalCost = BreakEvenExact(s.FixedCost + s.VariableCost);
    s.Revenue = BreakEvenExact(x * s.UnitPrice);
    s.UtilisationPct = s.Capacity != 0 ? BreakEvenExact(x * 100 / s.Capacity) : 0;
    s.UsefulCost = s.Capacity != 0 ? BreakEvenExact(s.FixedCost * x / s.Capacity) : 0;
    s.ContributionMargin = BreakEvenExact(s.Revenue - s.VariableCost);
    s.Profit = BreakEvenExact(s.Revenue - s.TotalCost);
}

// Fills the per-row fields of the unit table for quantity x.
void ComputeUnitsRow(BreakEvenState& s, double x)
{
    s.Quantity = x;
    s.UtilisationPct = s.Capacity != 0 ? x * 100 / s.Capacity : 0;
    s.UnitContribution = BreakEvenExact(s.UnitPrice - s.VariableUnitCost);
    if (x == 0) {
        s.FixedCostPerUnit = 0;
        s.UnitTotalCost = 0;
        s.UnitProfit = 0;
    } else {
        s.FixedCostPerUnit = s.FixedCost / x;
        s.UnitTotalCost = BreakEvenExact(s.FixedCostPerUnit + s.VariableUnitCost);
        s.UnitProfit = BreakEvenExact(s.UnitPrice - s.UnitTotalCost);
    }
}

// A topic's own headers and widths in place of the engine's.
void ApplyLayout(BreakEvenTable& t, const std::optional<BreakEvenTableLayout>& layout)
{
    if (!layout)
        return;
    t.fixedCols = layout->fixedCols;
    t.defaultColWidth = layout->defaultColWidth;
    t.colWidths = layout->colWidths;
    t.rows[0] = layout->header0;
    t.rows[1] = layout->header1;
}

BreakEvenTable QuantityTableFrame(const QString& title, int cols, const QStringList& head0,
                                  const QStringList& head1)
{
    BreakEvenTable t;
    t.title = title;
    t.colCount = cols;
    t.fixedRows = 2;
    t.fixedCols = 1;
    t.rows = {head0, head1};
    return t;
}

}  // namespace

std::optional<BreakEvenInputError> ReadBreakEvenInputs(BreakEvenState& s, const QString& price,
                                                       const QString& variableCost,
                                                       const QString& fixedCost,
                                                       const QString& capacity)
{
    struct Field {
        const QString& text;
        double value;
        BreakEvenField field;
        const char* wrong;
        const char* negative;
    };
    Field fields[] = {
        {price, 0, BreakEvenField::Price, "Eingabefehler beim Preis",
         "Der Preis darf nicht negativ sein!"},
        {variableCost, 0, BreakEvenField::VariableCost, "Eingabefehler bei den var. Kosten",
         "Die variablen Kosten dürfen nicht negativ sein!"},
        {fixedCost, 0, BreakEvenField::FixedCost, "Eingabefehler bei den Fixkosten",
         "Die Fixkosten dürfen nicht negativ sein!"},
        {capacity, 0, BreakEvenField::Capacity, "Eingabefehler bei der Kapazität",
         "Die Kapazität darf nicht negativ sein!"},
    };
    // A figure that cannot be negative is refused as typed, never taken as
    // its absolute value; nothing is stored before every field passed.
    for (Field& f : fields) {
        if (!ReadFigure(f.text, f.value))
            return BreakEvenInputError{CorrectMessage(f.wrong), f.field};
        if (f.value < 0)
            return BreakEvenInputError{CorrectMessage(f.negative), f.field};
    }
    const double whole = rtl::Int(fields[3].value);
    if (whole < 10)
        return BreakEvenInputError{
            QStringLiteral("Die Kapazitätsgrenze muß mindestens 10 Mengeneinheiten betragen !\n"
                           "  Bitte korrigieren ! "),
            BreakEvenField::Capacity};
    s.UnitPrice = fields[0].value;
    s.VariableUnitCost = fields[1].value;
    s.FixedCost = fields[2].value;
    s.Capacity = whole;
    return std::nullopt;
}

void ComputeBreakEven(BreakEvenState& s)
{
    s.TableStep = rtl::Int(s.Capacity / 10 + 0.5);
    const double margin = BreakEvenExact(s.UnitPrice - s.VariableUnitCost);
    s.BreakEvenQuantity = margin > 0 ? s.FixedCost / margin : 0;
    // The profit the typed figures give: an exact 0 is no profit, however
    // the computation lands beside it (0,01 · 70 − 0,70).
    s.ProfitAtCapacity = rtl::AsShown(margin * s.Capacity - s.FixedCost, 9);
}

QString BreakEvenTurnoverText(const BreakEvenState& s)
{
    return SummaryMoney(BreakEvenExact(s.BreakEvenQuantity * s.UnitPrice));
}

BreakEvenSummary BreakEvenSummaryOf(const BreakEvenState& s)
{
    return BreakEvenSummaryOf(s, {});
}

BreakEvenSummary BreakEvenSummaryOf(const BreakEvenState& s, const BreakEvenVariant& v)
{
    BreakEvenSummary r;
    auto label = [&](const QString& text, double x, double y) {
        r.texts.append({text, x, y, false, 0});
    };
    auto value = [&](const QString& text, double x, double y) {
        r.texts.append({text, x, y, true, 5});
    };
    const double p = s.UnitPrice;
    const double kv = s.VariableUnitCost;
    const double kf = s.FixedCost;
    const double xbe = s.BreakEvenQuantity;

    label(QStringLiteral("Stückpreis: "), -10, 5);
    value(TypedMoney(p), -6, 5);
    label(QStringLiteral("Fixkosten: "), 0, 5);
    value(TypedMoney(kf), 4, 5);
    label(QStringLiteral("Variable Stückkosten: "), -10, 4);
    value(TypedMoney(kv), -6, 4);
    label(QStringLiteral("Kapazitätsgrenze (Stück): "), 0, 4);
    value(Fmt("%12.0n", s.Capacity), 4, 4);
    if (xbe > 0) {
        label(QStringLiteral("Gewinnschwelle (Stück)  : "), -10, 3);
        value(Fmt("%12.0n", xbe), -6, 3);
        label(QStringLiteral("Umsatz bei der Gewinnschwelle: "), -10, 2);
        value(BreakEvenTurnoverText(s), -6, 2);
    } else {
        label(QStringLiteral("Gewinnschwelle : "), -10, 3);
        value(QStringLiteral("nicht vorhanden !"), -6, 3);
    }

    QStringList& pl = r.printList;
    pl << QStringLiteral("Stückpreis:") << TypedMoney(p) << QStringLiteral("Variable Stückkosten:")
       << TypedMoney(kv) << QStringLiteral("Fixkosten:") << TypedMoney(kf)
       << QStringLiteral("Kapazitätsgrenze:") << Fmt("%12.0n", s.Capacity);
    if (xbe > 0)
        pl << QStringLiteral("Gewinnschwelle (Stück):") << Fmt("%12.0n", xbe)
           << QStringLiteral("Umsatz bei der Gewinnschwelle:") << BreakEvenTurnoverText(s);
    else
        pl << QStringLiteral("Gewinnschwelle (Stück):") << QStringLiteral("nicht vorhanden !")
           << QStringLiteral("Umsatz bei der Gewinnschwelle:") << QStringLiteral(" ");

    if (s.ProfitAtCapacity > 0) {
        r.resultSentence = QStringLiteral("Gewinnmaximum: ") + Fmt("%12.0n", s.Capacity) +
                           QStringLiteral(" Stück erbringen ") + Fmt("%6.2m", s.ProfitAtCapacity) +
                           QStringLiteral(" Gewinn.");
        pl << QStringLiteral("Gewinnmaximum (Stück):") << Fmt("%12.0n", s.Capacity)
           << QStringLiteral("Gewinnmaximum (Umsatz):") << SummaryMoney(s.ProfitAtCapacity);
    } else if (p - kv < 0) {
        r.resultSentence = QStringLiteral("Verlustminimum: 0 Stück erbringen ") +
                           rtl::TypedFigureText(kf, 2, 'm', 6) + QStringLiteral(" Verlust.");
        pl << QStringLiteral("Verlustminimum (Stück):") << rtl::Format(QStringLiteral("%12d"), {0})
           << QStringLiteral("Verlust:") << TypedMoney(kf);
    } else {
        const double loss = std::fabs(s.ProfitAtCapacity);
        r.resultSentence = QStringLiteral("Verlustminimum: ") + Fmt("%12.0n", s.Capacity) +
                           QStringLiteral(" Stück erbringen ") + Fmt("%6.2m", loss) +
                           QStringLiteral(" Verlust.");
        pl << QStringLiteral("Verlustminimum (Stück):") << Fmt("%12.0n", s.Capacity)
           << QStringLiteral("Verlust:") << SummaryMoney(loss);
    }
    label(r.resultSentence, -10, 1);
    if (v.printSheetPairs) {
        pl = {QStringLiteral("Stückpreis: "),
              TypedMoney(p),
              QStringLiteral("Variable Stückkosten: "),
              TypedMoney(kv),
              QStringLiteral("Fixkosten: "),
              TypedMoney(kf),
              QStringLiteral("Kapazitätsgrenze (Stück): "),
              Fmt("%12.0n", s.Capacity)};
        if (xbe > 0)
            pl << QStringLiteral("Gewinnschwelle (Stück)  : ") << Fmt("%12.0n", xbe)
               << QStringLiteral("Umsatz bei der Gewinnschwelle: ") << BreakEvenTurnoverText(s);
        else
            pl << QStringLiteral("Gewinnschwelle : ") << QStringLiteral("nicht vorhanden !");
        pl << r.resultSentence << QStringLiteral("@");
    }
    return r;
}

namespace {

// The text of value in pattern; notes on t when the text would show more
// significant digits than a double holds (or no number at all).
QString BreakEvenHeldFmt(BreakEvenTable& t, const QString& pattern, double value)
{
    const qsizetype dot = pattern.indexOf(u'.');
    int decimals = 0;
    for (qsizetype i = dot + 1; dot >= 0 && i < pattern.size() && pattern[i].isDigit(); ++i)
        decimals = decimals * 10 + pattern[i].digitValue();
    const bool held = std::isfinite(value) && std::fabs(value) * std::pow(10.0, decimals) < 1e15;
    if (!held && pattern.contains(u'%'))
        t.beyondPrecision = true;
    return rtl::Format(pattern, {value});
}

}  // namespace

QList<double> BreakEvenTableQuantities(const BreakEvenState& s)
{
    QList<double> xs;
    double x = 0;
    for (;;) {
        xs.append(x);
        x += s.TableStep;
        if (x > s.Capacity && x < s.Capacity + s.TableStep)
            x = s.Capacity;
        if (x > s.Capacity || x == 0 || xs.size() == 12)
            break;
    }
    return xs;
}

BreakEvenTable BreakEvenTotalsTable(BreakEvenState& s, const BreakEvenVariant& v)
{
    BreakEvenTable t = QuantityTableFrame(
        QStringLiteral("GESAMTGRÖSSEN"), 9,
        {QStringLiteral(" MENGE"), QStringLiteral(" BESCH."), QStringLiteral(" FIX-  "),
         QStringLiteral(" NUTZ- "), QStringLiteral(" VARIABLE"), QStringLiteral(" GESAMT-  "),
         QStringLiteral(" ERLÖSE  "), QStringLiteral(" DECKUNGS-"), QStringLiteral(" GEWINN/")},
        {QStringLiteral(" "), QStringLiteral(" GRAD %"), QStringLiteral(" KOSTEN"),
         QStringLiteral(" KOSTEN"), QStringLiteral(" KOSTEN"), QStringLiteral(" KOSTEN"),
         QStringLiteral(" "), QStringLiteral(" BEITRAG"), QStringLiteral(" VERLUST")});
    t.defaultColWidth = 100;
    t.colWidths = {50, 60, 75, 75, 75};
    t.reportBeforeRow = true;
    ApplyLayout(t, v.totalsLayout);
    // The rows to be written, and whether one of the amounts they show has
    // cents: the sums and differences too, which may carry cents where none
    // of the figures they come from does.
    const QList<double> quantities = BreakEvenTableQuantities(s);
    rtl::AmountDecimals amounts;
    for (double x : quantities) {
        ComputeTotalsRow(s, x);
        amounts << s.FixedCost << s.UsefulCost << s.VariableCost << s.TotalCost << s.Revenue
                << s.ContributionMargin << s.Profit;
    }
    const bool cents = amounts.Decimals() != 0;
    const QString m12 = WithCents(!v.totalsMoneyPattern.isEmpty() ? v.totalsMoneyPattern
                                  : v.moneyInTables               ? QStringLiteral("%12.0m")
                                                                  : QStringLiteral("%12.0n"),
                                  cents);
    const QString m16 = WithCents(!v.totalsMoneyPattern.isEmpty() ? v.totalsMoneyPattern
                                  : v.moneyInTables               ? QStringLiteral("%16.0m")
                                                                  : QStringLiteral("%16.0n"),
                                  cents);
    auto fmt = [&t](const QString& pattern, double value) {
        return BreakEvenHeldFmt(t, pattern, value);
    };
    // The typed fixed costs read as typed in the column that repeats them.
    const QString typedKf = TypedColumn(m12, s.FixedCost);
    for (double x : quantities) {
        ComputeTotalsRow(s, x);
        if (s.VariableCost > 99999999.0 || s.TotalCost > 9999999999.0 || s.Revenue > 9999999999.0 ||
            s.ContributionMargin > 99999999.0 || s.Profit > 99999999.0) {
            t.tooLargeRows.append(t.rowCount());
            if (v.endAtTooLarge)
                break;
        }
        // Every figure is its exact value rounded once.
        t.rows.append({fmt(v.quantityPattern, x), fmt(v.utilisationPattern, s.UtilisationPct),
                       fmt(typedKf, s.FixedCost), fmt(m12, s.UsefulCost), fmt(m12, s.VariableCost),
                       fmt(m16, s.TotalCost), fmt(m16, s.Revenue), fmt(m16, s.ContributionMargin),
                       fmt(m16, s.Profit)});
    }
    return t;
}

BreakEvenTable BreakEvenUnitsTable(BreakEvenState& s, const BreakEvenVariant& v)
{
    BreakEvenTable t = QuantityTableFrame(
        QStringLiteral("STÜCKGRÖSSEN"), 8,
        {QStringLiteral(" MENGE"), QStringLiteral(" BESCH."), QStringLiteral(" FIXKOSTEN"),
         QStringLiteral(" VAR. STÜCK-"), QStringLiteral(" GESAMTE"), QStringLiteral(" STÜCK-"),
         QStringLiteral(" DECKUNGS-"), QStringLiteral(" STÜCKGEWINN")},
        {QStringLiteral(" "), QStringLiteral(" GRAD %"), QStringLiteral(" je Stück"),
         QStringLiteral(" KOSTEN"), QStringLiteral(" STÜCKKOSTEN"), QStringLiteral(" ERLÖS "),
         QStringLiteral(" BEITRAG"), QStringLiteral(" /-VERLUST")});
    t.defaultColWidth = 100;
    t.colWidths = {50, 60};
    t.reportBeforeRow = false;
    ApplyLayout(t, v.unitsLayout);
    const QString m18 = !v.unitsMoneyPattern.isEmpty() ? v.unitsMoneyPattern
                        : v.moneyInTables              ? QStringLiteral("%18.2m")
                                                       : QStringLiteral("%18.2n");
    auto fmt = [&t](const QString& pattern, double value) {
        return BreakEvenHeldFmt(t, pattern, value);
    };
    const QString typedKv = TypedColumn(m18, s.VariableUnitCost);
    const QString typedP = TypedColumn(m18, s.UnitPrice);
    for (double x : BreakEvenTableQuantities(s)) {
        ComputeUnitsRow(s, x);
        QStringList row;
        if (x < 1) {
            row << fmt(v.noQuantityPattern, x);
            for (int c = 1; c < t.colCount; ++c)
                row << v.noQuantityText;
        } else {
            // Every figure is its exact value rounded once.
            // The typed unit cost and price read as typed.
            row << fmt(v.quantityPattern, x) << fmt(v.utilisationPattern, s.UtilisationPct)
                << fmt(m18, s.FixedCostPerUnit) << fmt(typedKv, s.VariableUnitCost)
                << fmt(m18, s.UnitTotalCost) << fmt(typedP, s.UnitPrice)
                << fmt(m18, s.UnitContribution) << fmt(m18, s.UnitProfit);
        }
        const bool tooLarge =
            s.FixedCostPerUnit > 999999.99 || std::fabs(s.UnitProfit) > 99999999.99;
        if (tooLarge)
            t.tooLargeRows.append(t.rowCount());
        t.rows.append(row);
        if (tooLarge && v.endAtTooLarge)
            break;
    }
    return t;
}

double VariedInput(const BreakEvenState& s, BreakEvenVaried what, int pct)
{
    // pct * x / 100: exact for whole-number inputs, so that a varied cost
    // that meets the price (70 % of 12 against 8,40) is recognised as such;
    // 0.7 * 12 would miss it and give an absurd break-even.
    // Taken to its decimal figure, as the typed figure times pct % gives it.
    switch (what) {
    case BreakEvenVaried::FixedCost:
        return BreakEvenExact(pct * s.FixedCost / 100);
    case BreakEvenVaried::VariableCost:
        return BreakEvenExact(pct * s.VariableUnitCost / 100);
    case BreakEvenVaried::Price:
        return BreakEvenExact(pct * s.UnitPrice / 100);
    }
    return 0;
}

std::optional<double> VariedBreakEven(const BreakEvenState& s, BreakEvenVaried what, int pct)
{
    double kf = s.FixedCost, kv = s.VariableUnitCost, p = s.UnitPrice;
    const double varied = VariedInput(s, what, pct);
    switch (what) {
    case BreakEvenVaried::FixedCost:
        kf = varied;
        break;
    case BreakEvenVaried::VariableCost:
        kv = varied;
        break;
    case BreakEvenVaried::Price:
        p = varied;
        break;
    }
    // The margin of the decimal figures: 60 % of 0,13 meets a price of 0,078
    // (no break-even, not one of trillions), and 20732,56 − 20732,558 is
    // 0,002, not a figure a few ulps beside it.
    const double margin = BreakEvenExact(p - kv);
    if (margin == 0)
        return std::nullopt;
    return kf / margin;
}

BreakEvenTable BreakEvenSensitivityTable(const BreakEvenState& s, const BreakEvenVariant& v)
{
    BreakEvenTable t;
    t.title = QStringLiteral("SENSITIVITÄTSANALYSE");
    t.colCount = 7;
    t.defaultColWidth = 80;
    t.colWidths = {80, 120, 80, 120, 80, 120};
    t.rows = {{QStringLiteral(" VARIATION"), QStringLiteral(" FIXKOSTEN"),
               QStringLiteral(" GEWINN-"), QStringLiteral(" VAR. STÜCK-"),
               QStringLiteral(" GEWINN-"), QStringLiteral(" STÜCKPREIS"),
               QStringLiteral(" GEWINN-")},
              {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" SCHWELLE"),
               QStringLiteral(" KOSTEN"), QStringLiteral(" SCHWELLE"), QStringLiteral(" "),
               QStringLiteral(" SCHWELLE")}};
    ApplyLayout(t, v.sensitivityLayout);
    const BreakEvenVaried varied[3] = {BreakEvenVaried::FixedCost, BreakEvenVaried::VariableCost,
                                       BreakEvenVaried::Price};
    // A column of amounts shows cents as soon as one of its amounts has them.
    bool cents[3] = {false, false, false};
    for (int pct = 50; pct <= 150; pct += 10)
        for (int i = 0; i < 3; ++i)
            cents[i] = cents[i] || rtl::CarriesCents(VariedInput(s, varied[i], pct));
    // The 100 % row holds the typed figure: a column shows it as typed.
    const double typed[3] = {s.FixedCost, s.VariableUnitCost, s.UnitPrice};
    for (int pct = 50; pct <= 150; pct += 10) {
        QStringList row{rtl::Format(v.variationPattern, {pct}) + QStringLiteral(" %")};
        for (int i = 0; i < 3; ++i) {
            BreakEvenSensitivityColumns cols = v.sensitivityColumns[i];
            cols.input = TypedColumn(WithCents(cols.input, cents[i]), typed[i]);
            cols.inputNoMargin = TypedColumn(WithCents(cols.inputNoMargin, cents[i]), typed[i]);
            const double input = VariedInput(s, varied[i], pct);
            // As in the summary, a break-even of 0 (no fixed costs) is none.
            const auto be = VariedBreakEven(s, varied[i], pct);
            row << BreakEvenHeldFmt(t, be ? cols.input : cols.inputNoMargin, input)
                << (be && *be > 0 ? BreakEvenHeldFmt(t, cols.breakEven, *be) : cols.none);
        }
        t.rows.append(row);
    }
    return t;
}

bool BreakEvenBeyondPrecision(const BreakEvenState& s, const BreakEvenVariant& v)
{
    BreakEvenTable summary;  // the summary's money figures with two decimals
    for (double money : {s.ProfitAtCapacity, s.BreakEvenQuantity * s.UnitPrice})
        BreakEvenHeldFmt(summary, QStringLiteral("%12.2n"), money);
    for (double typed : {s.UnitPrice, s.VariableUnitCost, s.FixedCost})
        BreakEvenHeldFmt(summary, rtl::AmountPattern(12, rtl::TypedDecimals(typed)), typed);
    for (double quantity : {s.Capacity, s.BreakEvenQuantity})
        BreakEvenHeldFmt(summary, QStringLiteral("%12.0n"), quantity);
    BreakEvenState scratch = s;  // the tables compute their rows in it
    return summary.beyondPrecision || BreakEvenTotalsTable(scratch, v).beyondPrecision ||
           BreakEvenUnitsTable(scratch, v).beyondPrecision ||
           BreakEvenSensitivityTable(scratch, v).beyondPrecision;
}

namespace {

bool BreakEvenResultsFit(BreakEvenState s, const BreakEvenVariant& v, bool rowsMustFit)
{
    ComputeBreakEven(s);
    if (BreakEvenBeyondPrecision(s, v))
        return false;
    return !rowsMustFit || (BreakEvenTotalsTable(s, v).tooLargeRows.isEmpty() &&
                            BreakEvenUnitsTable(s, v).tooLargeRows.isEmpty());
}

}  // namespace

std::optional<BreakEvenField> BreakEvenResultsTooLarge(const BreakEvenState& s,
                                                       const BreakEvenVariant& v, bool rowsMustFit)
{
    if (BreakEvenResultsFit(s, v, rowsMustFit))
        return std::nullopt;
    // Each table has at most twelve rows: four trials are quickly made.
    const std::pair<BreakEvenField, double BreakEvenState::*> trials[] = {
        {BreakEvenField::Capacity, &BreakEvenState::Capacity},
        {BreakEvenField::FixedCost, &BreakEvenState::FixedCost},
        {BreakEvenField::Price, &BreakEvenState::UnitPrice},
        {BreakEvenField::VariableCost, &BreakEvenState::VariableUnitCost}};
    for (const auto& [field, figure] : trials) {
        BreakEvenState smaller = s;
        smaller.*figure = field == BreakEvenField::Capacity ? 10 : 0;
        if (BreakEvenResultsFit(smaller, v, rowsMustFit))
            return field;
    }
    return BreakEvenField::Price;
}

double ChartTick(double g)
{
    // An infinite value would never get below 10; no tick, no chart.
    if (!std::isfinite(g))
        return 0;
    int k = 0;
    while (g > 10) {
        g /= 10;
        ++k;
    }
    return double(rtl::Round(g)) * std::pow(10.0, k - 1);
}

QString BreakEvenTooLargeMessage()
{
    return QStringLiteral(
        "       Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
        "     Beginnen Sie nochmal mit kleineren Eingabewerten !");
}

QString BreakEvenFieldToCorrect(BreakEvenField field)
{
    const char* names[] = {"Stückpreis", "Variable Kosten je Stück", "Fixkosten",
                           "Kapazitätsgrenze"};
    return QStringLiteral("\nZu korrigieren: ") + QString::fromUtf8(names[int(field)]);
}

QString BreakEvenTooLargeMessage(BreakEvenField toCorrect)
{
    return BreakEvenTooLargeMessage() + BreakEvenFieldToCorrect(toCorrect);
}

QStringList BreakEvenSensitivityExplanation()
{
    return {
        QStringLiteral(" "),
        QStringLiteral("Wenn Unsicherheit hinsichtlich der künftigen Preis- und Kostenentwicklung"),
        QStringLiteral("besteht, können durch eine"),
        QStringLiteral(" "),
        QStringLiteral("SENSITIVITÄTSANALYSE"),
        QStringLiteral(" "),
        QStringLiteral(
            "die Auswirkungen von Datenänderungen auf die Gewinnschwelle ermittelt werden."),
        QStringLiteral("Dazu wird jeweils eine der drei Größen"),
        QStringLiteral(" "),
        QStringLiteral("Fixkosten, variable Stückkosten, Preis"),
        QStringLiteral(" "),
        QStringLiteral("bei Konstanz der beiden anderen um bis zu +/-50% variiert. Die sich"),
        QStringLiteral(
            "dabei ergebende Veränderung der Gewinnschwelle muß als Ergebnis unsicherer"),
        QStringLiteral("Zukunftserwartungen interpretiert und analysiert werden."),
        QStringLiteral(" ")};
}
