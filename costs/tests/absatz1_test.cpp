// The sales topic's computation: input checks, critical turnover and its
// step, the comparison sheet and tables, chart 101, and the sales variant
// of the break-even tables and summary.
#include "costs/absatz1.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "testsupport/RecordingSheet.h"

#include <gtest/gtest.h>

#include <memory>

#include "testsupport/PrintQString.h"

namespace {

// Every test runs under German format settings with a cleared shared Absatz state. The expected
// strings depend on that: comma decimals, dot thousands and a " €" suffix after the amounts.
class AbsatzComputation : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        // Absatz is shared. Resetting it in both SetUp and TearDown keeps one test's suffix or
        // figures out of the next.
        Absatz.Reset();
        Absatz.AbsatzCurrencySuffix = QStringLiteral(" €");
    }
    void TearDown() override { Absatz.Reset(); }

    // Reads the five agent texts and computes the critical turnover without running
    // CheckSalesInputs, so callers pass texts that would pass the checks. The field order follows
    // the check messages: salesman fixed costs, salesman commission %, agent fixed costs, agent
    // commission %, expected turnover.
    static AgentComparisonState Agent(const QStringList& texts)
    {
        AgentComparisonState s;
        ReadAgentInputs(s, texts);
        ComputeCriticalTurnover(s);
        return s;
    }

    // Uses EXPECT rather than ASSERT, so a refused check is reported while the computation still
    // runs on what was read. The order of the texts is price, variable unit cost, fixed costs,
    // capacity.
    static BreakEvenState BreakEven(const QString& p, const QString& kv, const QString& kf,
                                    const QString& cap)
    {
        BreakEvenState s;
        // CheckSalesInputs takes the list by reference and may rewrite empty fields, so it gets a
        // local list.
        QStringList texts{p, kv, kf, cap};
        EXPECT_FALSE(CheckSalesInputs(SalesInputMode::BreakEven, texts).has_value());
        EXPECT_FALSE(ReadBreakEvenInputs(s, p, kv, kf, cap).has_value());
        ComputeBreakEven(s);
        return s;
    }
};

// Salesman 3000 fixed at 10 %, agent 0 fixed at 30 %, 30000 expected. The lines meet where 3000 +
// 0.1·U = 0.3·U, which gives U = 15000.
const QStringList kAgentDefaults{"3000", "10", "0", "30", "30000"};

QString AbsatzTextAt(const QList<BreakEvenSheetText>& texts, double x, double y)
{
    for (const auto& t : texts)
        if (t.x == x && t.y == y)
            return t.text;
    return QStringLiteral("<none>");
}

TEST_F(AbsatzComputation, AgentChecksRefuseTheFirstBadFieldWithItsMessage)
{
    // The expected text is kept byte for byte, spacing and line break included, because the check
    // returns it verbatim.
    const QString low = QStringLiteral("Der Umsatz muß mindestens 1000  € betragen !\n"
                                       "                Bitte korrigieren");
    struct Case {
        QStringList texts;
        QString message;  // empty: accepted
        // Zero-based index of the field reported.
        int field;
    };
    // Only the first bad field is reported. In the third case field 3 ("-5") wins over the equally
    // bad field 4 ("abc"). Limits are inclusive: 100 % and 1000 pass, while 100,01 and 999,99 are
    // refused.
    const Case cases[] = {
        {{"3000", "x", "0", "30", "30000"},
         "Umsatzprovision des Reisenden: Bitte Eingabe kontrollieren!",
         1},
        {{"3000", "10", "-1", "30", "30000"},
         "Fixkosten des Handelsvertreters: Nur positive Eingaben erlaubt!",
         2},
        {{"3000", "10", "0", "-5", "abc"},
         "Umsatzprovision des Handelsvertreters: Nur positive Eingaben erlaubt!",
         3},
        {{"3000", "10", "0", "30", ""}, "Erwartete Umsatzhöhe: Bitte Eingabe kontrollieren!", 4},
        {{"3000", "10", "0", "30", "999,99"}, low, 4},
        {{"3000", "100,01", "0", "30", "30000"},
         "Umsatzprovision des Reisenden: Die Umsatzprovision darf höchstens 100 % betragen!",
         1},
        {{"3000", "10", "0", "150", "30000"},
         "Umsatzprovision des Handelsvertreters: Die Umsatzprovision darf höchstens 100 % "
         "betragen!",
         3},
        {{"3000", "100", "0", "100", "1000"}, QString(), 0},
        {{"3000", "10", "0", "30", "1000"}, QString(), 0},
    };
    for (const auto& c : cases) {
        QStringList texts = c.texts;
        // A fresh copy per case, since the check may rewrite the texts.
        const auto error = CheckSalesInputs(SalesInputMode::Agent, texts);
        SCOPED_TRACE(c.texts.join(u'|').toStdString());
        if (c.message.isEmpty()) {
            EXPECT_FALSE(error.has_value());
            continue;
        }
        // ASSERT stops the case before error-> would be dereferenced on an empty optional.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->field, c.field);
    }

    // An empty one of the first four counts as 0 and shows it.
    QStringList texts{"", "10", "", "30", "30000"};
    // Empty fields among the first four pass and are rewritten in place to "0". The expected
    // turnover field is refused when empty.
    EXPECT_FALSE(CheckSalesInputs(SalesInputMode::Agent, texts).has_value());
    EXPECT_EQ(texts, (QStringList{"0", "10", "0", "30", "30000"}));
}

TEST_F(AbsatzComputation, CriticalTurnoverAndItsStep)
{
    struct Case {
        QStringList texts;
        double critical;
        double step;
    };
    // Critical turnovers traced: 3000+0.1U = 1500+0.3U gives 7500, and 900+0.1U = 0.3U gives 4500.
    // With equal rates there is no crossing, and 3000+0.1U = 5000+0.3U gives −10000; both report
    // 0. "2" at 10 % against 30 % gives 10. 3000+0.299U = 0.3U gives 3,000,000.
    const Case cases[] = {
        {kAgentDefaults, 15000, 2000},
        {{"3000", "10", "1500", "30", "30000"}, 7500, 1400},  // 4,500 -> 800 alike
        {{"900", "10", "0", "30", "30000"}, 4500, 800},
        {{"3000", "10", "0", "10", "30000"}, 0, 6000},     // equal commissions
        {{"3000", "10", "5000", "30", "30000"}, 0, 6000},  // quotient negative
        {{"1", "10", "0", "30", "30000"}, 5, 6000},        // below 10: step as for none
        {{"2", "10", "0", "30", "1000"}, 10, 2},
        {{"3000000000", "0", "0", "1", "30000"}, 300000000000, 60000000000},
        // 2.999.999,99999996 in binary: the step of 3.000.000.
        {{"3000", "29,9", "0", "30", "1000"}, 3000000, 600000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.join(u'|').toStdString());
        const AgentComparisonState s = Agent(c.texts);
        // EXPECT_DOUBLE_EQ allows a few ULPs, which the 29,9 % case needs because its quotient is
        // not exactly 3,000,000 in binary.
        EXPECT_DOUBLE_EQ(s.CriticalTurnover, c.critical);
        EXPECT_DOUBLE_EQ(s.TurnoverStep, c.step);
    }
}

TEST_F(AbsatzComputation, ComparisonSheetAndPrintTriplesForTheDefaults)
{
    // Sheet positions as used here: x −15 labels, −5 salesman, 5 agent, 0 centre. y 9 expected
    // turnover, 8 critical turnover, 6 typed fixed costs, 5 rate, 4 to 2 fixed costs, commission
    // and total. Totals: 3000 + 3000 = 6000 and 0.3 × 30000 = 9000.
    AgentComparisonState s = Agent(kAgentDefaults);
    const AgentComparisonSheet sheet = AgentComparisonSheetOf(s, kAgentDefaults);
    EXPECT_EQ(AbsatzTextAt(sheet.texts, 0, 9).trimmed(), "30.000 €");
    EXPECT_EQ(AbsatzTextAt(sheet.texts, 0, 8).trimmed(), "15.000 €");
    EXPECT_EQ(AbsatzTextAt(sheet.texts, -5, 6).trimmed(), "3.000 €");
    EXPECT_EQ(AbsatzTextAt(sheet.texts, 5, 5), "30 %");
    EXPECT_EQ(AbsatzTextAt(sheet.texts, -5, 2).trimmed(), "6.000 €");
    EXPECT_EQ(AbsatzTextAt(sheet.texts, 5, 2).trimmed(), "9.000 €");
    EXPECT_EQ(AbsatzTextAt(sheet.texts, -15, 3), "Variable Kosten :");

    // The print list runs in triples: a label followed by two cells. The last triple is
    // "Gesamtkosten :" with both totals.
    ASSERT_EQ(sheet.printList.size(), 27);
    EXPECT_EQ(sheet.printList.mid(0, 3), (QStringList{"KOSTENVERGLEICH ", "@", " "}));
    EXPECT_EQ(sheet.printList.mid(9, 3), (QStringList{" ", "Reisender", "Handelsvertreter"}));
    EXPECT_EQ(sheet.printList[24], "Gesamtkosten :");
    EXPECT_EQ(sheet.printList[25].trimmed(), "6.000 €");
    EXPECT_EQ(sheet.printList[26].trimmed(), "9.000 €");

    // Typed fixed costs in the money format, with the decimals of the
    // amounts below them.
    const QStringList typed = {"2500,5", "10", "1000000", "30", "30000"};
    AgentComparisonState t = Agent(typed);
    const AgentComparisonSheet again = AgentComparisonSheetOf(t, typed);
    EXPECT_EQ(AbsatzTextAt(again.texts, -5, 6).trimmed(), "2.500,50 €");
    EXPECT_EQ(AbsatzTextAt(again.texts, 5, 6).trimmed(), "1.000.000,00 €");
    // Every decimal typed reads as typed, in the typed line, in the cost
    // lines below and in the cost table.
    const QStringList fine = {"3000,005", "10", "2500,123456", "30", "30000"};
    // Figures with more than two decimals keep all of them: "3000,005" is not rounded to cents,
    // either on the sheet or in the cost tables.
    AgentComparisonState f = Agent(fine);
    const AgentComparisonSheet fineSheet = AgentComparisonSheetOf(f, fine);
    EXPECT_EQ(AbsatzTextAt(fineSheet.texts, -5, 6).trimmed(), "3.000,005 €");
    EXPECT_EQ(AbsatzTextAt(fineSheet.texts, -5, 4).trimmed(), "3.000,005 €");
    EXPECT_EQ(AbsatzTextAt(fineSheet.texts, 5, 6).trimmed(), "2.500,123456 €");
    EXPECT_EQ(AbsatzTextAt(fineSheet.texts, 5, 4).trimmed(), "2.500,123456 €");
    const AgentCostTables tables = AgentCostTablesOf(f);
    EXPECT_EQ(tables.salesman.rows[1][1].trimmed(), "3.000,005 €");
    EXPECT_EQ(tables.agent.rows[1][1].trimmed(), "2.500,123456 €");
}

TEST_F(AbsatzComputation, CostTablesRunTwelveStepsOrEndAtTheFirstTooLargeOne)
{
    // Default step 2000, so twelve rows run from 2000 to 24000 under one header row. The agent's
    // last total is 0 + 30 % of 24000 = 7200. Only the first column gets its own width.
    AgentComparisonState s = Agent(kAgentDefaults);
    AgentCostTables t = AgentCostTablesOf(s);
    EXPECT_FALSE(t.tooLarge);
    ASSERT_EQ(t.salesman.rowCount(), 13);
    ASSERT_EQ(t.agent.rowCount(), 13);
    EXPECT_EQ(t.salesman.rows[0][1], " Fixkosten ");
    EXPECT_EQ(t.agent.rows[0][1], " Fixkosten");
    EXPECT_EQ(t.salesman.rows[1][0].trimmed(), "2.000 €");
    EXPECT_EQ(t.salesman.rows[12][0].trimmed(), "24.000 €");
    EXPECT_EQ(t.salesman.rows[12][3].trimmed(), "5.400 €");  // 3000 + 10 % of 24,000
    EXPECT_EQ(t.agent.rows[12][3].trimmed(), "7.200 €");
    EXPECT_EQ(t.salesman.fixedCols, 0);
    EXPECT_EQ(t.salesman.colWidths, (QList<int>{80}));

    // The agent's commission outgrows the table at the sixth step (of
    // 1.98 billion); the agent's table stays empty.
    s = Agent({"9999999000", "0", "0", "100", "30000"});
    t = AgentCostTablesOf(s);
    EXPECT_TRUE(t.tooLarge);
    EXPECT_EQ(t.salesman.rowCount(), 1 + 5);
    EXPECT_EQ(t.agent.rowCount(), 1);
    s = Agent({"0", "0", "0", "10", "30000000000"});
    t = AgentCostTablesOf(s);
    EXPECT_TRUE(t.tooLarge);
    EXPECT_EQ(t.salesman.rowCount(), 2);  // 6e9 fits, 12e9 does not
    EXPECT_EQ(t.agent.rowCount(), 1);
}

TEST_F(AbsatzComputation, ChartDrawsBothCostLinesAndTheCriticalTurnover)
{
    auto sheet = testsupport::NewRecordingSheet();
    int refusals = 0;
    const AgentComparisonState s = Agent(kAgentDefaults);
    // The last argument counts refusals. With the defaults the chart is drawn, so it must stay at
    // 0.
    DrawSalesAgentCostChart(*sheet, s, QStringLiteral(" €"), [&] { ++refusals; });
    EXPECT_EQ(refusals, 0);
    int blue = 0, red = 0;
    bool critical = false;
    const QPoint top(sheet->XToPixel(15000), sheet->YToPixel(4500));
    for (const auto& op : sheet->Canvas().OpsOfKind(ui::CanvasOpKind::Line)) {
        blue += op.Pen.Color == QColor(Qt::blue);
        red += op.Pen.Color == QColor(Qt::red);
        // Only a segment exactly from (15000, 0) to the meeting point counts as the
        // critical-turnover marker.
        critical |= op.P1 == QPoint(sheet->XToPixel(15000), sheet->YToPixel(0)) && op.P2 == top;
    }
    // Each line runs through the ten steps of the x range and ends at its end.
    EXPECT_EQ(blue, 10);
    EXPECT_EQ(red, 10);
    EXPECT_TRUE(critical);
    // No segment may reach past the right edge at x_max.
    for (const auto& op : sheet->Canvas().OpsOfKind(ui::CanvasOpKind::Line))
        EXPECT_LE(std::max(op.P1.x(), op.P2.x()), sheet->XToPixel(sheet->x_max));
    QStringList texts;
    for (const auto& op : sheet->Canvas().Record())
        texts << op.Text;
    EXPECT_TRUE(texts.contains("Kostenvergleich: Reisender - Vertreter"));
    EXPECT_TRUE(texts.contains("Reisender"));
    EXPECT_TRUE(texts.contains("Vertreter"));

    // No costs at all: no reference.
    DrawSalesAgentCostChart(*sheet, Agent({"0", "0", "0", "0", "30000"}), QStringLiteral(" €"),
                            [&] { ++refusals; });
    EXPECT_EQ(refusals, 1);
}

// Lines that do not cross above 0: the sheet and the print name the one
// cheaper at every turnover, show no critical turnover, and the chart marks
// no crossing.
TEST_F(AbsatzComputation, WhereTheCostLinesDoNotCrossTheCheaperOneIsNamed)
{
    const QString agent =
        QStringLiteral("Der Handelsvertreter ist bei jedem Umsatz kostengünstiger.");
    const QString salesman = QStringLiteral("Der Reisende ist bei jedem Umsatz kostengünstiger.");
    const QString neither =
        QStringLiteral("Reisender und Handelsvertreter kosten bei jedem Umsatz gleich viel.");
    struct Case {
        const char* name;
        QStringList texts;
        QString sentence;
    };
    // Field order is salesman fixed, salesman %, agent fixed, agent %, turnover. In the first case
    // the salesman pays 3000 + 30 %, against the agent's 10 % alone, so the agent is cheaper at
    // every turnover. At "lines meet at 0" the salesman's 10 % stays below 30 % for any turnover
    // above 0.
    const Case cases[] = {
        {"agent cheaper, lines meet below 0", {"3000", "30", "0", "10", "30000"}, agent},
        {"salesman cheaper, lines meet below 0", {"0", "10", "3000", "30", "30000"}, salesman},
        {"equal commissions, agent's fixed costs lower",
         {"3000", "10", "1000", "10", "30000"},
         agent},
        {"equal commissions, salesman's fixed costs lower",
         {"500", "10", "1000", "10", "30000"},
         salesman},
        {"lines meet at 0", {"0", "10", "0", "30", "30000"}, salesman},
        {"the same lines", {"1000", "10", "1000", "10", "30000"}, neither},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentComparisonState s = Agent(c.texts);
        // Without a crossing above 0 the critical turnover stays 0. The sheet then leaves (0, 8)
        // empty and writes the sentence at (−15, 8).
        EXPECT_EQ(s.CriticalTurnover, 0);
        EXPECT_EQ(AgentNoCrossingText(s.CheaperEverywhere), c.sentence);
        const AgentComparisonSheet sheet = AgentComparisonSheetOf(s, c.texts);
        EXPECT_EQ(AbsatzTextAt(sheet.texts, -15, 8), c.sentence);
        EXPECT_EQ(AbsatzTextAt(sheet.texts, 0, 8), "<none>");
        EXPECT_FALSE(sheet.printList.contains(QStringLiteral("Kritischer Umsatz: ")));
        // The sentence takes the triple at index 6 that otherwise starts with "Kritischer Umsatz:
        // ".
        EXPECT_EQ(sheet.printList.mid(6, 3), (QStringList{c.sentence, "@", " "}));

        auto chart = testsupport::NewRecordingSheet();
        DrawSalesAgentCostChart(*chart, s, QStringLiteral(" €"), [] {});
        int drawn = 0;
        for (const auto& op : chart->Canvas().OpsOfKind(ui::CanvasOpKind::Line)) {
            // A segment in this green would mark a crossing.
            EXPECT_NE(op.Pen.Color, QColor(0, 128, 0)) << "a crossing marked";
            drawn += op.Pen.Color == QColor(Qt::blue) || op.Pen.Color == QColor(Qt::red);
        }
        EXPECT_GE(drawn, 20);  // both lines over the whole range (a label may cut one)
    }

    // A crossing above 0 keeps its figure.
    AgentComparisonState s = Agent(kAgentDefaults);
    // A real crossing leaves CheaperEverywhere at None and the print list at its usual label.
    EXPECT_EQ(s.CheaperEverywhere, AgentComparisonState::Cheaper::None);
    EXPECT_EQ(AgentComparisonSheetOf(s, kAgentDefaults).printList[6], "Kritischer Umsatz: ");
}

// Each figure is its exact value rounded once, with cents where one carries
// them, so the dearer representative never reads as the cheaper one.
TEST_F(AbsatzComputation, CostsAreExactValuesRoundedOnce)
{
    struct Case {
        QStringList texts;
        QStringList salesman, agent;  // fixed costs, commission, total
    };
    // First case traced: 10,25 % of 1000,50 is 102,55125, and the total 1103,05125 shows as
    // 1.103,05. 30,3 % gives 303,1515, and 800,40 + 303,1515 = 1103,5515 shows as 1.103,55. Each
    // figure is rounded from the exact value, not summed from rounded parts.
    const Case cases[] = {
        {{"1000,50", "10,25", "800,40", "30,3", "1000,50"},
         {"1.000,50 €", "102,55 €", "1.103,05 €"},
         {"800,40 €", "303,15 €", "1.103,55 €"}},
        {{"2500,5", "10", "1000,5", "30", "1005"},
         {"2.500,50 €", "100,50 €", "2.601,00 €"},
         {"1.000,50 €", "301,50 €", "1.302,00 €"}},
        {{"3000", "10", "0", "30", "30000"},
         {"3.000 €", "3.000 €", "6.000 €"},
         {"0 €", "9.000 €", "9.000 €"}},
    };
    const QString euro = QStringLiteral(" €");
    // Parses a shown amount back by dropping the suffix and the thousands dots. The German
    // settings make the comma the decimal separator.
    const auto figure = [&](QString text) {
        double v = 0;
        EXPECT_TRUE(rtl::TryStrToFloat(text.trimmed().remove(euro).remove(u'.'), v))
            << text.toStdString();
        return v;
    };
    for (const Case& c : cases) {
        AgentComparisonState s = Agent(c.texts);
        const AgentComparisonSheet sheet = AgentComparisonSheetOf(s, c.texts);
        QStringList salesman, agent;
        for (double y : {4, 3, 2}) {
            salesman << AbsatzTextAt(sheet.texts, -5, y).trimmed();
            agent << AbsatzTextAt(sheet.texts, 5, y).trimmed();
        }
        EXPECT_EQ(salesman, c.salesman) << c.texts.join(u' ').toStdString();
        EXPECT_EQ(agent, c.agent) << c.texts.join(u' ').toStdString();
        // The shown totals must order the same way as the exact totals.
        EXPECT_EQ(figure(salesman[2]) < figure(agent[2]), s.SalesmanCost < s.AgentCost);
        // The planned turnover reads as typed, cents included.
        EXPECT_EQ(figure(AbsatzTextAt(sheet.texts, 0, 9)), rtl::StrToFloat(c.texts[4]));

        const AgentCostTables tables = AgentCostTablesOf(s);
        for (const BreakEvenTable* t : {&tables.salesman, &tables.agent})
            for (int r = 1; r < t->rowCount(); ++r) {
                const double turnover = figure(t->rows[r][0]);
                const bool isSalesman = t == &tables.salesman;
                const double fixed = isSalesman ? s.SalesmanFixedCost : s.AgentFixedCost;
                const double rate = isSalesman ? s.SalesmanRate : s.AgentRate;
                // Each table's total column must equal fixed + turnover·rate/100, formatted once.
                // It may carry two decimals or none, chosen by whether the cell holds a comma, but
                // it must never be a re-rounded sum.
                EXPECT_EQ(t->rows[r][3].trimmed(),
                          rtl::Format(t->rows[r][3].contains(u',') ? QStringLiteral("%.2m")
                                                                   : QStringLiteral("%.0m"),
                                      {fixed + turnover * rate / 100}))
                    << r;
            }
    }
}

TEST_F(AbsatzComputation, BreakEvenChecksRefuseNegativesAndSmallCapacities)
{
    const QString capacity = QStringLiteral("Die Kapazitätsgrenze muß mindestens\n"
                                            "   10 Mengeneinheiten betragen !\n"
                                            "        Bitte korrigieren! ");
    struct Case {
        QStringList texts;
        QString message;
        int field;
    };
    // Fields are zero-based: price, variable unit cost, fixed costs, capacity. A negative capacity
    // gets the capacity-minimum message, not the positive-only one. The minimum is 10, so 10,5
    // passes.
    const Case cases[] = {
        {{"-1", "12", "640000", "200000"}, "Stückpreis: Nur positive Eingaben erlaubt!", 0},
        {{"18,50", "", "640000", "200000"},
         "variable Stückkosten: Bitte Eingabe kontrollieren!",
         1},
        {{"18,50", "12", "-640000", "200000"}, "Fixkosten: Nur positive Eingaben erlaubt!", 2},
        {{"18,50", "12", "640000", "x"}, "Kapazitätsgrenze: Bitte Eingabe kontrollieren! ", 3},
        {{"18,50", "12", "640000", "9,5"}, capacity, 3},
        {{"18,50", "12", "640000", "-200"}, capacity, 3},
    };
    for (const auto& c : cases) {
        QStringList texts = c.texts;
        SCOPED_TRACE(c.texts.join(u'|').toStdString());
        const auto error = CheckSalesInputs(SalesInputMode::BreakEven, texts);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->field, c.field);
    }
    QStringList ok{"18,50", "12", "640000", "10,5"};
    EXPECT_FALSE(CheckSalesInputs(SalesInputMode::BreakEven, ok).has_value());
}

TEST_F(AbsatzComputation, BreakEvenSummaryForTheDefaults)
{
    // Margin 18,50 − 12 = 6,50, giving break-even 640000 / 6,5 ≈ 98461,54, shown rounded as
    // "98.462". Profit at capacity is 200000 × 6,5 − 640000 = 660000. The step is a tenth of the
    // capacity.
    const BreakEvenState s = BreakEven("18,50", "12", "640000", "200000");
    EXPECT_DOUBLE_EQ(s.TableStep, 20000);
    EXPECT_NEAR(s.BreakEvenQuantity, 98461.54, 0.01);
    EXPECT_DOUBLE_EQ(s.ProfitAtCapacity, 660000);
    const BreakEvenSummary sum = SalesBreakEvenSummaryOf(s);
    EXPECT_EQ(AbsatzTextAt(sum.texts, -15, 10), "Stückpreis:");
    EXPECT_EQ(AbsatzTextAt(sum.texts, -5, 10).trimmed(), "18,50 €");
    EXPECT_EQ(AbsatzTextAt(sum.texts, -5, 7).trimmed(), "200.000");
    EXPECT_EQ(AbsatzTextAt(sum.texts, -5, 6).trimmed(), "98.462");
    EXPECT_EQ(AbsatzTextAt(sum.texts, -15, 4), sum.resultSentence);
    EXPECT_TRUE(sum.resultSentence.startsWith("Gewinnmaximum: "));
    EXPECT_TRUE(sum.resultSentence.contains("200.000"));
    const qsizetype cap = sum.printList.indexOf("Kapazitätsgrenze:");
    ASSERT_GE(cap, 0);
    EXPECT_EQ(sum.printList[cap + 1].trimmed(), "200.000");

    // No break-even: the turnover value stays blank.
    const BreakEvenSummary none = SalesBreakEvenSummaryOf(BreakEven("10", "12", "640000", "200"));
    EXPECT_EQ(AbsatzTextAt(none.texts, -5, 6), "nicht vorhanden !");
    EXPECT_EQ(AbsatzTextAt(none.texts, -5, 5), " ");
}

TEST_F(AbsatzComputation, SalesTablesTakeTheirOwnLayoutAndPatterns)
{
    BreakEvenState s = BreakEven("18,50", "12", "640000", "200000");
    const BreakEvenVariant v = SalesBreakEvenVariant();

    // Rows 0 and 1 are headers, row 2 is quantity 0, and row 3 is the first step of 20000. The
    // sales variant differs from the cost topic's layout in fixed columns, widths, header padding
    // and number widths.
    const BreakEvenTable totals = BreakEvenTotalsTable(s, v);
    EXPECT_EQ(totals.fixedCols, 0);
    EXPECT_EQ(totals.defaultColWidth, 110);
    EXPECT_EQ(totals.colWidths, (QList<int>{80, 70}));
    EXPECT_EQ(totals.rows[0][2], " FIX- ");
    EXPECT_EQ(totals.rows[1][6], "");
    EXPECT_EQ(totals.rows[3][0], rtl::Format("%9.0n", {20000.0}));
    EXPECT_EQ(totals.rows[3][2], rtl::Format("%13.0m", {640000.0}));
    EXPECT_TRUE(totals.tooLargeRows.isEmpty());

    const BreakEvenTable units = BreakEvenUnitsTable(s, v);
    // At quantity 0 the per-unit figures are shown as dashes. At 20000, fixed cost per unit is
    // 640000 / 20000 = 32.
    EXPECT_EQ(units.rows[2][0], rtl::Format("%13.0n", {0.0}));
    for (int c = 1; c < 8; ++c)
        EXPECT_EQ(units.rows[2][c], "      -       ");
    EXPECT_EQ(units.rows[3][2], rtl::Format("%13.2m", {32.0}));

    const BreakEvenTable sens = BreakEvenSensitivityTable(s, v);
    EXPECT_EQ(sens.rowCount(), 13);
    EXPECT_EQ(sens.fixedCols, 0);
    EXPECT_EQ(sens.defaultColWidth, 115);
    // Rows 2 to 12 run from 50 % to 150 % in 10 % steps, and row 7 is 100 %: the full 640000 and
    // the break-even 640000 / 6,5.
    EXPECT_EQ(sens.rows[2][0], "       50 %");
    EXPECT_EQ(sens.rows[12][0], "      150 %");
    EXPECT_EQ(sens.rows[7][2], rtl::Format("%9.0n", {640000 / 6.5}));
    EXPECT_EQ(sens.rows[7][1], rtl::Format("%15.0m", {640000.0}));

    // The cost topic's tables keep their layout.
    const BreakEvenTable cost = BreakEvenTotalsTable(s);
    EXPECT_EQ(cost.fixedCols, 1);
    EXPECT_EQ(cost.rows[0][2], " FIX-  ");
    EXPECT_EQ(cost.rows[3][0], rtl::Format("%8.0n", {20000.0}));
}

TEST_F(AbsatzComputation, SensitivityNamesEachCaseWithoutBreakEven)
{
    // p = kv: no margin for the fixed-cost rows; 12 · 150 % meets no price.
    BreakEvenState s = BreakEven("12", "12", "640000", "200000");
    BreakEvenTable t = BreakEvenSensitivityTable(s, SalesBreakEvenVariant());
    // 320000 is 50 % of 640000. With the price equal to the unit cost no margin remains, so that
    // row's break-even is "entfällt".
    EXPECT_EQ(t.rows[2][1], rtl::Format("%17.0m", {320000.0}));
    EXPECT_EQ(t.rows[2][2], " entfällt");
    EXPECT_EQ(t.rows[7][4], "entfällt");  // kv' = p
    EXPECT_EQ(t.rows[7][5], rtl::Format("%13.2m", {12.0}));
    EXPECT_EQ(t.rows[7][6], "entfällt");  // p' = kv
    EXPECT_EQ(t.rows[2][6], "entfällt");  // negative break-even
}

TEST_F(AbsatzComputation, SalesTablesEndAtTheFirstRowTooLarge)
{
    const BreakEvenVariant v = SalesBreakEvenVariant();
    // Revenue beyond 9,999,999,999 from the second step on.
    BreakEvenState s = BreakEven("1000000", "1", "1", "200000");
    const BreakEvenTable totals = BreakEvenTotalsTable(s, v);
    EXPECT_EQ(totals.rowCount(), 2 + 1);
    EXPECT_EQ(totals.tooLargeRows, (QList<int>{3}));
    EXPECT_TRUE(totals.reportBeforeRow);

    // Fixed costs per unit beyond 999,999.99 at the first quantity: that
    // row is written, then the table ends.
    s = BreakEven("1", "0", "99999999999", "200");
    const BreakEvenTable units = BreakEvenUnitsTable(s, v);
    EXPECT_EQ(units.rowCount(), 2 + 2);
    EXPECT_EQ(units.tooLargeRows, (QList<int>{3}));
    EXPECT_FALSE(units.reportBeforeRow);

    // The cost topic writes every row (0, 20, … 200).
    EXPECT_EQ(BreakEvenUnitsTable(s).rowCount(), 2 + 11);
}

TEST_F(AbsatzComputation, SalesChartVariant)
{
    // Pins the four settings of the sales chart variant.
    const BreakEvenChartVariant v = SalesBreakEvenChartVariant();
    EXPECT_FALSE(v.clipTotalsSegments);
    EXPECT_FALSE(v.unitSegmentsBelowTop);
    EXPECT_EQ(v.sensitivityXMax, 160);
    EXPECT_EQ(v.sensitivityReferenceFactor, 3);
}

}  // namespace
