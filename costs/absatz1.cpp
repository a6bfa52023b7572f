// The sales topic's computation: salesman versus agent, and what its
// break-even variant changes of the engine.
#include "costs/absatz1.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"
#include "shell/TopicState.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The topic's single shared state. `CheckAgentTexts` reads its currency suffix, and the registered
// reset below restores it.
AbsatzState Absatz;
// This is cleared together with `Absatz` whenever the registered state reset runs.
bool AbsatzQuitConfirmed = false;

// Assigning a freshly built state brings every field back to its default initializer, so a new
// field needs no extra line here.
void AbsatzState::Reset()
{
    *this = AbsatzState{};
}

namespace {

// The comma expression runs `RegisterStateReset` once, while this translation unit's statics are
// initialised. The bool exists only to hold that call.
const bool absatzResetRegistered = (RegisterStateReset([] {
                                        Absatz.Reset();
                                        AbsatzQuitConfirmed = false;
                                    }),
                                    true);

// The pattern is read as Latin-1 and formatted with exactly one value.
QString AbsatzFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// These message texts are shared by both input checks and by the fixed-cost check.
const QString kAbsatzCheckInput = QStringLiteral("Bitte Eingabe kontrollieren!");
const QString kAbsatzOnlyPositive = QStringLiteral("Nur positive Eingaben erlaubt!");
const QString kAbsatzRateAbove100 =
    QStringLiteral("Die Umsatzprovision darf höchstens 100 % betragen!");

// A refusal names its field first, so the message says what to correct.
SalesInputError AbsatzRefused(const char* field, const QString& message, int index)
{
    return SalesInputError{QString::fromUtf8(field) + QStringLiteral(": ") + message, index};
}

// The entries are indexed like the input texts: 0 and 2 are fixed costs, 1 and 3 are commission
// rates in percent, 4 is the expected turnover. Reordering them breaks the rate test in
// `CheckAgentTexts`.
const char* const kAgentFieldNames[] = {
    "Fixkosten des Reisenden", "Umsatzprovision des Reisenden", "Fixkosten des Handelsvertreters",
    "Umsatzprovision des Handelsvertreters", "Erwartete Umsatzhöhe"};
const char* const kBreakEvenFieldNames[] = {"Stückpreis", "variable Stückkosten", "Fixkosten",
                                            "Kapazitätsgrenze"};

// This writes back into `texts`: an empty cost or rate field among the first four becomes "0", so
// callers see the filled-in value. The check stops at the first bad field and returns its index so
// that field can be corrected. The turnover field gets no such default.
std::optional<SalesInputError> CheckAgentTexts(QStringList& texts)
{
    for (int i = 0; i < 4; ++i) {
        if (texts[i].isEmpty())
            texts[i] = QStringLiteral("0");
        double v = 0;
        if (!rtl::TryStrToFloat(texts[i], v))
            return AbsatzRefused(kAgentFieldNames[i], kAbsatzCheckInput, i);
        if (v < 0)
            return AbsatzRefused(kAgentFieldNames[i], kAbsatzOnlyPositive, i);
        // A commission is a share of the turnover: above 100 % it would
        // cost more than the turnover it is paid on.
        if ((i == 1 || i == 3) && v > 100)
            return AbsatzRefused(kAgentFieldNames[i], kAbsatzRateAbove100, i);
    }
    double turnover = 0;
    if (!rtl::TryStrToFloat(texts[4], turnover))
        return AbsatzRefused(kAgentFieldNames[4], kAbsatzCheckInput, 4);
    // The turnover must be at least 1000 in the currency named by `Absatz`'s suffix. For example,
    // 999 is refused on index 4.
    if (turnover < 1000)
        return SalesInputError{QStringLiteral("Der Umsatz muß mindestens 1000 ") +
                                   Absatz.AbsatzCurrencySuffix +
                                   QStringLiteral(" betragen !\n                Bitte korrigieren"),
                               4};
    return std::nullopt;
}

// Unlike the agent check, this takes the texts as const and fills in nothing for empty fields.
// Price, variable unit cost and fixed cost must parse and be non-negative.
std::optional<SalesInputError> CheckBreakEvenTexts(const QStringList& texts)
{
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        if (!rtl::TryStrToFloat(texts[i], v))
            return AbsatzRefused(kBreakEvenFieldNames[i], kAbsatzCheckInput, i);
        if (v < 0)
            return AbsatzRefused(kBreakEvenFieldNames[i], kAbsatzOnlyPositive, i);
    }
    double capacity = 0;
    if (!rtl::TryStrToFloat(texts[3], capacity))
        return AbsatzRefused(kBreakEvenFieldNames[3], kAbsatzCheckInput + QStringLiteral(" "), 3);
    // The capacity is the only field with a lower bound: at least 10 units. A capacity of 9.5 is
    // refused on index 3.
    if (capacity < 10)
        return SalesInputError{QStringLiteral("Die Kapazitätsgrenze muß mindestens\n"
                                              "   10 Mengeneinheiten betragen !\n"
                                              "        Bitte korrigieren! "),
                               3};
    return std::nullopt;
}

// `v` starts at 0 and the parse result is ignored, so callers rely on the texts having passed the
// checks above.
double AbsatzNumber(const QString& text)
{
    double v = 0;
    rtl::TryStrToFloat(text, v);
    return v;
}

// Commissions and costs of both representatives at turnover u.
void AgentCostsAt(AgentComparisonState& s, double u)
{
    // Every figure is overwritten in `s` for the given turnover. For example, u = 100.000 with a 5
    // % rate gives a commission of 5.000, and with fixed costs of 20.000 a cost of 25.000.
    s.Turnover = u;
    s.SalesmanCommission = u * s.SalesmanRate / 100;
    s.AgentCommission = u * s.AgentRate / 100;
    s.SalesmanCost = s.SalesmanFixedCost + s.SalesmanCommission;
    s.AgentCost = s.AgentFixedCost + s.AgentCommission;
}

// A row counts as too large as soon as any one of its five figures exceeds ten digits before the
// decimal point.
bool AgentRowTooLarge(const AgentComparisonState& s)
{
    constexpr double limit = 9999999999.0;
    return s.Turnover > limit || s.SalesmanCommission > limit || s.AgentCommission > limit ||
           s.SalesmanCost > limit || s.AgentCost > limit;
}

// The frame has four columns and one fixed header row. The first column is 80 wide and the others
// take the default 110.
BreakEvenTable AgentTableFrame(const QStringList& header)
{
    BreakEvenTable t;
    t.colCount = 4;
    t.fixedRows = 1;
    t.fixedCols = 0;
    t.defaultColWidth = 110;
    t.colWidths = {80};
    t.rows = {header};
    return t;
}

}  // namespace

// Any mode other than `Agent` is checked as break-even input. The agent check may rewrite empty
// texts.
std::optional<SalesInputError> CheckSalesInputs(SalesInputMode mode, QStringList& texts)
{
    return mode == SalesInputMode::Agent ? CheckAgentTexts(texts) : CheckBreakEvenTexts(texts);
}

// Besides the parse and sign tests, this also rejects infinite or NaN values.
std::optional<QString> CheckSalesFixedCostText(const QString& text)
{
    double v = 0;
    if (!rtl::TryStrToFloat(text, v) || !std::isfinite(v))
        return kAbsatzCheckInput;
    if (v < 0)
        return kAbsatzOnlyPositive;
    return std::nullopt;
}

// `value()` yields an empty string for a missing index, so a short list leaves the remaining
// fields at whatever `AbsatzNumber` returns for it.
void ReadAgentInputs(AgentComparisonState& s, const QStringList& texts)
{
    s.SalesmanFixedCost = AbsatzNumber(texts.value(0));
    s.SalesmanRate = AbsatzNumber(texts.value(1));
    s.AgentFixedCost = AbsatzNumber(texts.value(2));
    s.AgentRate = AbsatzNumber(texts.value(3));
    s.ExpectedTurnover = AbsatzNumber(texts.value(4));
}

// The cost lines cross where fS + u·rS/100 = fA + u·rA/100, so u = (fS − fA) / ((rA − rS)/100).
// For example, fS = 30.000, rS = 5, fA = 0 and rA = 8 give 30.000 / 0,03 = 1.000.000.
// `TurnoverStep` then sets the spacing of the cost tables.
void ComputeCriticalTurnover(AgentComparisonState& s)
{
    using Cheaper = AgentComparisonState::Cheaper;
    // Equal rates mean parallel cost lines, which the division below must skip.
    const double rateDifference = s.AgentRate - s.SalesmanRate;
    s.CriticalTurnover = 0;
    s.CheaperEverywhere = Cheaper::None;
    // The turnover the typed figures give, not the computation's noise
    // beside it (2.999.999,99999996 for 3.000.000): the step is decided on it.
    if (rateDifference != 0)
        s.CriticalTurnover =
            rtl::AsShown((s.SalesmanFixedCost - s.AgentFixedCost) / (rateDifference / 100), 6);
    // The negated comparison also sends NaN down this branch, not only zero and negative
    // crossings.
    if (!(s.CriticalTurnover > 0)) {
        // Parallel lines, or lines that meet at 0 or below: the one cheaper
        // just above 0 stays cheaper at every turnover.
        s.CriticalTurnover = 0;
        // Fixed costs decide first, rates only when those are equal. For example, fS = 100, fA =
        // 200, rS = 3 and rA = 5 cross at −5.000, and the salesman, lower on both, is cheaper
        // everywhere.
        if (s.SalesmanFixedCost != s.AgentFixedCost)
            s.CheaperEverywhere =
                s.SalesmanFixedCost < s.AgentFixedCost ? Cheaper::Salesman : Cheaper::Agent;
        else if (s.SalesmanRate != s.AgentRate)
            s.CheaperEverywhere = s.SalesmanRate < s.AgentRate ? Cheaper::Salesman : Cheaper::Agent;
        else
            s.CheaperEverywhere = Cheaper::Neither;
    }
    // Below 10 the table would give a step of 0: such a turnover is read
    // as none, and the step comes from the expected turnover.
    if (s.CriticalTurnover < 10) {
        // The step is the expected turnover's tenth, rounded by adding 0,5 and then doubled. For
        // example, 50.000 gives 5.000 and then a step of 10.000.
        s.TurnoverStep = rtl::Int(s.ExpectedTurnover / 10 + 0.5) * 2;
        return;
    }
    struct StepRow {
        double kAtMost, d, step;
    };
    // Each row covers one order of magnitude of the critical turnover's whole part. The step is
    // its leading digit times a fifth of that power of ten.
    static constexpr StepRow rows[] = {
        {99, 10, 2},
        {999, 100, 20},
        {9999, 1000, 200},
        {99999.9, 10000, 2000},
        {999999.9, 100000, 20000},
        {9999999.9, 1000000, 200000},
        {99999999.9, 10000000, 2000000},
    };
    const double k = rtl::Int(s.CriticalTurnover);
    // These values apply beyond the last row, that is, when k is above 99.999.999,9.
    double d = 100000000, step = 20000000;
    for (const StepRow& r : rows) {
        if (k <= r.kAtMost) {
            d = r.d;
            step = r.step;
            break;
        }
    }
    // With the example 1.000.000, the row reached is the one for 9.999.999,9, giving Int(1) ·
    // 200.000 = 200.000. With k = 57 the result is Int(5,7) · 2 = 10.
    s.TurnoverStep = rtl::Int(k / d) * step;
}

// `None` has no sentence and yields an empty string.
QString AgentNoCrossingText(AgentComparisonState::Cheaper cheaper)
{
    using Cheaper = AgentComparisonState::Cheaper;
    switch (cheaper) {
    case Cheaper::Salesman:
        return QStringLiteral("Der Reisende ist bei jedem Umsatz kostengünstiger.");
    case Cheaper::Agent:
        return QStringLiteral("Der Handelsvertreter ist bei jedem Umsatz kostengünstiger.");
    case Cheaper::Neither:
        return QStringLiteral(
            "Reisender und Handelsvertreter kosten bei jedem Umsatz gleich viel.");
    case Cheaper::None:
        break;
    }
    return {};
}

// This changes `s`: its turnover, commissions and costs are recomputed at the expected turnover.
// Labels sit at x = −15 and the two values at −5 and 5. Each entry in `printList` is a triple,
// either label, salesman and agent, or headline, marker and blank.
AgentComparisonSheet AgentComparisonSheetOf(AgentComparisonState& s, const QStringList& texts)
{
    AgentCostsAt(s, s.ExpectedTurnover);
    AgentComparisonSheet r;
    auto label = [&](const QString& text, double y) { r.texts.append({text, -15, y, false, 0}); };
    auto value = [&](const QString& text, double x, double y, double w) {
        r.texts.append({text, x, y, true, w});
    };
    auto pair = [&](double y, const QString& text, const QString& salesman, const QString& agent) {
        label(text, y);
        value(salesman, -5, y, 8);
        value(agent, 5, y, 8);
        r.printList << text << salesman << agent;
    };
    // A turnover with cents shows them, as the tables do.
    const auto money = [](const char* whole, const char* cents, double v) {
        // The pattern is picked per value, so a whole turnover shows no ",00".
        return AbsatzFmt(rtl::CarriesCents(v) ? cents : whole, v);
    };
    const QString turnover = money("%42.0m", "%42.2m", s.ExpectedTurnover);
    const QString critical = money("%10.0m", "%10.2m", s.CriticalTurnover);
    label(QStringLiteral("KOSTENVERGLEICH "), 10);
    r.printList << QStringLiteral("KOSTENVERGLEICH ") << QStringLiteral("@") << QStringLiteral(" ");
    label(QStringLiteral("BEI EINER GEPLANTEN UMSATZHÖHE VON"), 9);
    value(turnover, 0, 9, 12);
    r.printList << QStringLiteral("BEI EINER GEPLANTEN UMSATZHÖHE VON") << turnover
                << QStringLiteral(" ");
    // The critical turnover is shown only when the lines really cross above 0.
    if (s.CheaperEverywhere == AgentComparisonState::Cheaper::None) {
        label(QStringLiteral("Kritischer Umsatz: "), 8);
        value(critical, 0, 8, 12);
        r.printList << QStringLiteral("Kritischer Umsatz: ") << critical << QStringLiteral(" ");
    } else {
        // No crossing: the sentence says who is cheaper, a line of its own.
        const QString sentence = AgentNoCrossingText(s.CheaperEverywhere);
        label(sentence, 8);
        r.printList << sentence << QStringLiteral("@") << QStringLiteral(" ");
    }
    // Each figure rounded once; cents as soon as one of them carries cents,
    // so the dearer side never reads as the cheaper one. The typed fixed
    // costs read as typed, with those decimals at least, in both lines.
    const int decimals =
        rtl::MoneyDecimals({s.SalesmanFixedCost, s.AgentFixedCost, s.SalesmanCommission,
                            s.AgentCommission, s.SalesmanCost, s.AgentCost});
    const auto amount = [&](double v) {
        return rtl::Format(rtl::AmountPattern(13, decimals, 'm'), {v});
    };
    const auto fixed = [&](double v) { return rtl::TypedFigureText(v, decimals, 'm', 13); };
    pair(7, QStringLiteral(" "), QStringLiteral("Reisender"), QStringLiteral("Handelsvertreter"));
    pair(6, QStringLiteral("Fixkosten"), fixed(s.SalesmanFixedCost), fixed(s.AgentFixedCost));
    // The rates are shown exactly as typed, with a percent sign, not reformatted.
    pair(5, QStringLiteral("Umsatzprovision in %"), texts.value(1) + QStringLiteral(" %"),
         texts.value(3) + QStringLiteral(" %"));
    // The fixed costs appear a second time here as the first addend of the cost breakdown, at y 4.
    pair(4, QStringLiteral("Fixkosten :"), fixed(s.SalesmanFixedCost), fixed(s.AgentFixedCost));
    pair(3, QStringLiteral("Variable Kosten :"), amount(s.SalesmanCommission),
         amount(s.AgentCommission));
    pair(2, QStringLiteral("Gesamtkosten :"), amount(s.SalesmanCost), amount(s.AgentCost));
    return r;
}

// Every row calls `AgentCostsAt`, so afterwards `s` holds the figures of the last row computed.
// Row n shows turnover n · `TurnoverStep`, for n from 1 below `AgentTableRows`.
AgentCostTables AgentCostTablesOf(AgentComparisonState& s)
{
    AgentCostTables r;
    r.salesman =
        AgentTableFrame({QStringLiteral(" Umsatz"), QStringLiteral(" Fixkosten "),
                         QStringLiteral(" Umsatzprovision "), QStringLiteral(" Summe Kosten")});
    r.agent =
        AgentTableFrame({QStringLiteral(" Umsatz"), QStringLiteral(" Fixkosten"),
                         QStringLiteral(" Umsatzprovision"), QStringLiteral(" Summe Kosten")});
    // Both tables test both representatives' figures, so the agent's table
    // cannot end before the salesman's: when his ends, the agent's stays empty.
    auto fill = [&](BreakEvenTable& t, bool salesman) {
        struct Row {
            double turnover, fixed, commission, cost;
        };
        std::vector<Row> rows;
        std::vector<double> money;
        bool complete = true;
        // At the first row over the limit, its number is recorded and the table ends there.
        for (int row = 1; row < AgentTableRows; ++row) {
            AgentCostsAt(s, row * s.TurnoverStep);
            if (AgentRowTooLarge(s)) {
                t.tooLargeRows.append(row);
                complete = false;
                break;
            }
            const Row r{s.Turnover, salesman ? s.SalesmanFixedCost : s.AgentFixedCost,
                        salesman ? s.SalesmanCommission : s.AgentCommission,
                        salesman ? s.SalesmanCost : s.AgentCost};
            rows.push_back(r);
            money.insert(money.end(), {r.turnover, r.fixed, r.commission, r.cost});
        }
        // Each figure rounded once; cents where one of the table's carries them.
        const int decimals = rtl::MoneyDecimals(money);
        const QString narrow = rtl::AmountPattern(10, decimals, 'm');
        const QString wide = rtl::AmountPattern(14, decimals, 'm');
        // The fixed costs typed read as typed in every row.
        for (const Row& r : rows)
            t.rows.append({rtl::Format(narrow, {r.turnover}),
                           rtl::TypedFigureText(r.fixed, decimals, 'm', 14),
                           rtl::Format(wide, {r.commission}), rtl::Format(wide, {r.cost})});
        return complete;
    };
    // Because `||` stops early, when the salesman's table fails the agent's fill never runs and
    // that table keeps only its header.
    r.tooLarge = !fill(r.salesman, true) || !fill(r.agent, false);
    return r;
}

// `s` is taken by value, so the caller's state is left untouched. This yields every text the sheet
// and both tables would show, or `nullopt` as soon as one key figure is infinite or NaN.
std::optional<QStringList> AgentTextsShown(AgentComparisonState s, const QStringList& texts)
{
    ComputeCriticalTurnover(s);
    AgentCostsAt(s, s.ExpectedTurnover);
    for (double v : {s.ExpectedTurnover, s.CriticalTurnover, s.SalesmanFixedCost, s.AgentFixedCost,
                     s.SalesmanCommission, s.AgentCommission, s.SalesmanCost, s.AgentCost})
        if (!std::isfinite(v))
            return std::nullopt;
    QStringList shown;
    // The sheet texts come first, then the rows of both tables, header rows included, in order.
    for (const BreakEvenSheetText& t : AgentComparisonSheetOf(s, texts).texts)
        shown << t.text;
    const AgentCostTables tables = AgentCostTablesOf(s);
    for (const BreakEvenTable* t : {&tables.salesman, &tables.agent})
        for (const QStringList& row : t->rows)
            shown << row;
    return shown;
}

// This message is the one for an agent comparison whose table rows exceed the limit.
QString AgentTooLargeMessage()
{
    return QStringLiteral(
        "       Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
        "               Beginnen Sie nochmal mit kleineren Eingabewerten !");
}

// --- break-even ---------------------------------------------------------------------

BreakEvenVariant SalesBreakEvenVariant()
{
    // These settings configure the shared break-even engine for this topic: table headings in two
    // lines, number patterns and sensitivity columns.
    BreakEvenVariant v;
    v.totalsLayout = BreakEvenTableLayout{
        0,
        110,
        {80, 70},
        {QStringLiteral(" MENGE"), QStringLiteral(" BESCH."), QStringLiteral(" FIX- "),
         QStringLiteral(" NUTZ-"), QStringLiteral(" VARIABLE"), QStringLiteral(" GESAMT- "),
         QStringLiteral(" ERLÖSE"), QStringLiteral(" DECKUNGS-"), QStringLiteral(" GEWINN/")},
        {QStringLiteral(" "), QStringLiteral(" GRAD "), QStringLiteral(" KOSTEN "),
         QStringLiteral(" KOSTEN "), QStringLiteral(" KOSTEN "), QStringLiteral(" KOSTEN "),
         QString(), QStringLiteral(" BEITRAG"), QStringLiteral(" VERLUST")}};
    v.unitsLayout = BreakEvenTableLayout{
        0,
        110,
        {80, 70},
        {QStringLiteral(" MENGE"), QStringLiteral(" BESCH."), QStringLiteral(" FIXKOSTEN"),
         QStringLiteral(" VAR. STÜCK-"), QStringLiteral(" GESAMTE "), QStringLiteral(" STÜCK-"),
         QStringLiteral(" DECKUNGS-"), QStringLiteral(" STÜCKGEWINN")},
        {QStringLiteral(" "), QStringLiteral(" GRAD %"), QStringLiteral(" je Stück "),
         QStringLiteral(" KOSTEN "), QStringLiteral(" STÜCKKOSTEN "), QStringLiteral(" ERLÖS"),
         QStringLiteral(" BEITRAG"), QStringLiteral(" /-VERLUST")}};
    v.sensitivityLayout = BreakEvenTableLayout{
        0,
        115,
        {90, 115, 90, 115, 90, 115, 90},
        {QStringLiteral(" VARIATION"), QStringLiteral(" FIXKOSTEN"), QStringLiteral(" GEWINN- "),
         QStringLiteral(" VAR. STÜCK-"), QStringLiteral(" GEWINN- "), QStringLiteral(" STÜCKPREIS"),
         QStringLiteral(" GEWINN-")},
        {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" SCHWELLE"),
         QStringLiteral(" KOSTEN "), QStringLiteral(" SCHWELLE"), QStringLiteral("  "),
         QStringLiteral(" SCHWELLE")}};
    // In these patterns, 'n' marks plain numbers and 'm' marks money. The trailing digit is the
    // number of decimals, so quantities are whole and unit figures show cents.
    v.quantityPattern = QStringLiteral("%9.0n");
    v.utilisationPattern = QStringLiteral("%8.2n");
    v.totalsMoneyPattern = QStringLiteral("%13.0m");
    v.unitsMoneyPattern = QStringLiteral("%13.2m");
    v.noQuantityPattern = QStringLiteral("%13.0n");
    v.noQuantityText = QStringLiteral("      -       ");
    // Tables end at the first row that is too large instead of continuing past it.
    v.endAtTooLarge = true;
    v.variationPattern = QStringLiteral("%9d");
    // There are three sensitivity columns, each with two money patterns, a quantity pattern and
    // the text shown when no threshold exists.
    v.sensitivityColumns[0] = {QStringLiteral("%15.0m"), QStringLiteral("%17.0m"),
                               QStringLiteral("%9.0n"), QStringLiteral(" entfällt")};
    v.sensitivityColumns[1] = {QStringLiteral("%15.2m"), QStringLiteral("%15.2m"),
                               QStringLiteral("%9.0n"), QStringLiteral("entfällt")};
    v.sensitivityColumns[2] = {QStringLiteral("%15.2m"), QStringLiteral("%13.2m"),
                               QStringLiteral("%9.0n"), QStringLiteral("entfällt")};
    return v;
}

BreakEvenChartVariant SalesBreakEvenChartVariant()
{
    // These chart settings leave the segments unclipped and fix the sensitivity axis at 160 with a
    // reference factor of 3.
    BreakEvenChartVariant v;
    v.clipTotalsSegments = false;
    v.unitSegmentsBelowTop = false;
    v.sensitivityXMax = 160;
    v.sensitivityReferenceFactor = 3;
    return v;
}

BreakEvenSummary SalesBreakEvenSummaryOf(const BreakEvenState& s)
{
    // The engine's print pairs; the capacity is a whole count of pieces.
    BreakEvenSummary r = BreakEvenSummaryOf(s);
    // The engine's summary is kept for its other fields, but its texts are replaced by this
    // topic's rows.
    r.texts.clear();
    auto row = [&](double y, const QString& label, const QString& value) {
        r.texts.append({label, -15, y, false, 0});
        r.texts.append({value, -5, y, true, 10});
    };
    // A break-even quantity of 0 or less counts as none, and the turnover row is then left blank.
    const double xbe = s.BreakEvenQuantity;
    // Typed amounts read as typed.
    const auto typed = [](double v) { return rtl::TypedFigureText(v, 2, 'm', 12); };
    row(10, QStringLiteral("Stückpreis:"), typed(s.UnitPrice));
    row(9, QStringLiteral("Variable Stückkosten:"), typed(s.VariableUnitCost));
    row(8, QStringLiteral("Fixkosten:"), typed(s.FixedCost));
    // The capacity is shown with no decimals, matching a whole number of pieces.
    row(7, QStringLiteral("Kapazitätsgrenze:"), AbsatzFmt("%12.0n", s.Capacity));
    row(6, QStringLiteral("Gewinnschwelle (Stück):"),
        xbe > 0 ? AbsatzFmt("%12.0n", xbe) : QStringLiteral("nicht vorhanden !"));
    row(5, QStringLiteral("Umsatz bei der Gewinnschwelle:"),
        xbe > 0 ? BreakEvenTurnoverText(s) : QStringLiteral(" "));
    // The engine's result sentence closes the summary, one line below the last row.
    r.texts.append({r.resultSentence, -15, 4, false, 0});
    return r;
}

// This message is the one for break-even results that are too large to show.
QString SalesBreakEvenTooLargeMessage()
{
    return QStringLiteral("Die Ergebnisse sind zu groß\n und passen nicht auf den Bildschirm !\n"
                          "Beginnen Sie nochmal mit kleineren Eingabewerten !");
}

// Each string is one memo line. A single blank entry is an empty line.
QStringList AgentMemoText()
{
    return {QStringLiteral(" "),
            QStringLiteral("REISENDER / HANDELSVERTRETER"),
            QStringLiteral(" "),
            QStringLiteral(" "),
            QStringLiteral("Mit diesem Programm können Sie einen Kostenvergleich beim Einsatz von"),
            QStringLiteral(" "),
            QStringLiteral("REISENDEN bzw. HANDELSVERTRETERN"),
            QStringLiteral(" "),
            QStringLiteral("vornehmen sowie den kritischen Umsatz berechnen und"),
            QStringLiteral("grafisch bestimmen.")};
}

QStringList SalesBreakEvenMemoText()
{
    return {
        QStringLiteral(" "),
        QStringLiteral("Mit diesem Programm können Sie"),
        QStringLiteral(" "),
        QStringLiteral("KOSTEN- und LEISTUNGSTABELLEN"),
        QStringLiteral("erstellen und grafisch auswerten."),
        QStringLiteral(" "),
        QStringLiteral("Neben Gesamt- und Stückkosten bzw. Gesamt- und Stückerlösen bei unter-"),
        QStringLiteral("   schiedlichen Ausbringungsmengen werden folgende Größen ausgewiesen:"),
        QStringLiteral(" "),
        QStringLiteral("- Beschäftigungsgrad,"),
        QStringLiteral("- Nutz- bzw. Leerkosten,"),
        QStringLiteral("- Gewinnschwelle (break-even-point),"),
        QStringLiteral("- Deckungsbeitrag,"),
        QStringLiteral("- Gewinnmaximum."),
        QStringLiteral(" "),
        QStringLiteral("Außerdem kann eine Sensitivitätsanalyse vorgenommen werden.")};
}
