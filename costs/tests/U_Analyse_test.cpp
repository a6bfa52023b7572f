// The break-even engine: input checks, break-even figures, summary, the
// three tables and the chart tick.
#include "costs/U_Analyse.h"
#include "costs/absatz1.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"

#include "rtl/Regional.h"
#include "shell/Kurs03.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>

#include "testsupport/PrintQString.h"

namespace {

class BreakEven : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // A state evaluated from the four texts; fails the test on an error.
    static BreakEvenState Evaluated(const QString& p, const QString& kv, const QString& kf,
                                    const QString& cap)
    {
        BreakEvenState s;
        const auto error = ReadBreakEvenInputs(s, p, kv, kf, cap);
        EXPECT_FALSE(error.has_value()) << (error ? error->message.toStdString() : "");
        ComputeBreakEven(s);
        return s;
    }
};

// The value beside a label of the sales summary.
QString AbsatzTextOf(const BreakEvenSummary& sum, const char* label)
{
    for (qsizetype i = 0; i + 1 < sum.texts.size(); ++i)
        if (sum.texts[i].text == QString::fromUtf8(label))
            return sum.texts[i + 1].text.trimmed();
    return QStringLiteral("<none>");
}

QString TextAt(const BreakEvenSummary& sum, double x, double y)
{
    for (const auto& t : sum.texts)
        if (t.x == x && t.y == y)
            return t.text;
    return QStringLiteral("<none>");
}

// Every refusal names its field, gets the focus there and stores nothing:
// texts that are no number, -1 in each field (never taken as 1), and a
// capacity below 10.
TEST_F(BreakEven, EachRefusedFieldNamesItselfAndNothingIsTaken)
{
    struct Case {
        QStringList texts;
        QString message;
        BreakEvenField focus;
    };
    const QString capacityRange =
        QStringLiteral("Die Kapazitätsgrenze muß mindestens 10 Mengeneinheiten betragen !\n  Bitte "
                       "korrigieren ! ");
    const Case cases[] = {
        {{"abc", "1", "1", "100"},
         "Eingabefehler beim Preis\nBitte korrigieren!",
         BreakEvenField::Price},
        {{"5", " ", "1", "100"},
         "Eingabefehler bei den var. Kosten\nBitte korrigieren!",
         BreakEvenField::VariableCost},
        {{"5", "2", "1.000", "100"},
         "Eingabefehler bei den Fixkosten\nBitte korrigieren!",
         BreakEvenField::FixedCost},
        {{"5", "2", "7", "zehn"},
         "Eingabefehler bei der Kapazität\nBitte korrigieren!",
         BreakEvenField::Capacity},
        {{"-1", "6", "500", "200"},
         "Der Preis darf nicht negativ sein!\nBitte korrigieren!",
         BreakEvenField::Price},
        {{"10", "-1", "500", "200"},
         "Die variablen Kosten dürfen nicht negativ sein!\nBitte korrigieren!",
         BreakEvenField::VariableCost},
        {{"10", "6", "-1", "200"},
         "Die Fixkosten dürfen nicht negativ sein!\nBitte korrigieren!",
         BreakEvenField::FixedCost},
        {{"10", "6", "500", "-1"},
         "Die Kapazität darf nicht negativ sein!\nBitte korrigieren!",
         BreakEvenField::Capacity},
        {{"10", "6", "500", "-200"},
         "Die Kapazität darf nicht negativ sein!\nBitte korrigieren!",
         BreakEvenField::Capacity},
        {{"5", "2", "100", "9,9"}, capacityRange, BreakEvenField::Capacity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.join(QStringLiteral(" / ")).toStdString());
        BreakEvenState s;
        s.UnitPrice = 1;
        s.VariableUnitCost = 2;
        s.FixedCost = 99;
        s.Capacity = 50;
        const auto error = ReadBreakEvenInputs(s, c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->focus, c.focus);
        EXPECT_EQ(s.UnitPrice, 1);
        EXPECT_EQ(s.VariableUnitCost, 2);
        EXPECT_EQ(s.FixedCost, 99);
        EXPECT_EQ(s.Capacity, 50);
    }
}

TEST_F(BreakEven, CapacityIsCutToWholeUnits)
{
    BreakEvenState s;
    const auto error = ReadBreakEvenInputs(s, "5", "2", "100", "10,7");
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(s.Capacity, 10);
}

TEST_F(BreakEven, WorkedCaseGivesStepBreakEvenAndProfit)
{
    const auto s = Evaluated("18,50", "12", "640000", "200000");
    EXPECT_EQ(s.TableStep, 20000);
    EXPECT_NEAR(s.BreakEvenQuantity, 98461.538, 1e-3);
    EXPECT_DOUBLE_EQ(s.ProfitAtCapacity, 660000);

    const auto sum = BreakEvenSummaryOf(s);
    EXPECT_EQ(TextAt(sum, -10, 5), "Stückpreis: ");
    EXPECT_EQ(TextAt(sum, -6, 5), "     18,50 €");
    EXPECT_EQ(TextAt(sum, 0, 5), "Fixkosten: ");
    EXPECT_EQ(TextAt(sum, 4, 5), "640.000,00 €");
    EXPECT_EQ(TextAt(sum, -10, 4), "Variable Stückkosten: ");
    EXPECT_EQ(TextAt(sum, -6, 4), "     12,00 €");
    EXPECT_EQ(TextAt(sum, 0, 4), "Kapazitätsgrenze (Stück): ");
    EXPECT_EQ(TextAt(sum, 4, 4), "     200.000");
    EXPECT_EQ(TextAt(sum, -10, 3), "Gewinnschwelle (Stück)  : ");
    EXPECT_EQ(TextAt(sum, -6, 3), "      98.462");
    EXPECT_EQ(TextAt(sum, -10, 2), "Umsatz bei der Gewinnschwelle: ");
    // 98.461,54 pieces at 18,50: a turnover with cents shows them
    EXPECT_EQ(TextAt(sum, -6, 2), QString::fromUtf8("1.821.538,46 €"));
    EXPECT_EQ(TextAt(sum, -10, 1),
              "Gewinnmaximum:      200.000 Stück erbringen 660.000,00 € Gewinn.");
    for (const auto& t : sum.texts)
        EXPECT_EQ(t.boxWidth, t.rightAligned ? 5 : 0);

    EXPECT_EQ(sum.printList,
              QStringList({"Stückpreis:", "     18,50 €", "Variable Stückkosten:", "     12,00 €",
                           "Fixkosten:", "640.000,00 €", "Kapazitätsgrenze:", "     200.000",
                           "Gewinnschwelle (Stück):", "      98.462",
                           "Umsatz bei der Gewinnschwelle:", "1.821.538,46 €",
                           "Gewinnmaximum (Stück):", "     200.000",
                           "Gewinnmaximum (Umsatz):", "660.000,00 €"}));
}

TEST_F(BreakEven, NoBreakEvenGivesLossMinimumSentences)
{
    // A profit of exactly 0 is no profit, whatever noise the computation
    // leaves (0,01 · 70 − 0,70 is 1,1e-16 in binary).
    for (const auto& c : {std::array<const char*, 4>{"0,01", "0", "0,7", "70"},
                          std::array<const char*, 4>{"1,1", "0,1", "10", "10"}}) {
        const auto zero = Evaluated(c[0], c[1], c[2], c[3]);
        EXPECT_TRUE(BreakEvenSummaryOf(zero).resultSentence.startsWith("Verlustminimum: ")) << c[0];
        EXPECT_TRUE(BreakEvenSummaryOf(zero).resultSentence.endsWith(" 0,00 € Verlust.")) << c[0];
    }
    // Price below the variable cost: produce nothing, lose the fixed costs.
    auto s = Evaluated("5", "6", "1000", "100");
    EXPECT_EQ(s.BreakEvenQuantity, 0);
    auto sum = BreakEvenSummaryOf(s);
    EXPECT_EQ(TextAt(sum, -10, 3), "Gewinnschwelle : ");
    EXPECT_EQ(TextAt(sum, -6, 3), "nicht vorhanden !");
    EXPECT_EQ(TextAt(sum, -10, 2), "<none>");
    EXPECT_EQ(sum.resultSentence, "Verlustminimum: 0 Stück erbringen 1.000,00 € Verlust.");
    EXPECT_EQ(sum.printList.mid(8),
              QStringList({"Gewinnschwelle (Stück):", "nicht vorhanden !",
                           "Umsatz bei der Gewinnschwelle:", " ",
                           "Verlustminimum (Stück):", "           0", "Verlust:", "  1.000,00 €"}));

    // Price equal to the variable cost: the capacity is named, the loss is Kf.
    s = Evaluated("6", "6", "1000", "100");
    sum = BreakEvenSummaryOf(s);
    EXPECT_EQ(sum.resultSentence,
              "Verlustminimum:          100 Stück erbringen 1.000,00 € Verlust.");
    EXPECT_EQ(sum.printList.mid(12),
              QStringList({"Verlustminimum (Stück):", "         100", "Verlust:", "  1.000,00 €"}));

    // Fixed costs 0: no break-even quantity either, profit from the first unit.
    s = Evaluated("8", "6", "0", "100");
    sum = BreakEvenSummaryOf(s);
    EXPECT_EQ(TextAt(sum, -6, 3), "nicht vorhanden !");
    EXPECT_EQ(sum.resultSentence, "Gewinnmaximum:          100 Stück erbringen 200,00 € Gewinn.");
}

TEST_F(BreakEven, TableRowsStepUpToTheCapacityAtMostTwelve)
{
    struct Case {
        const char* capacity;
        double step;
        QList<double> quantities;
    };
    const Case cases[] = {
        {"10", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"14", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"15", 2, {0, 2, 4, 6, 8, 10, 12, 14, 15}},
        {"200000",
         20000,
         {0, 20000, 40000, 60000, 80000, 100000, 120000, 140000, 160000, 180000, 200000}},
    };
    for (const auto& c : cases) {
        auto s = Evaluated("10", "6", "100", c.capacity);
        EXPECT_EQ(s.TableStep, c.step) << c.capacity;
        EXPECT_EQ(BreakEvenTableQuantities(s), c.quantities) << c.capacity;
        EXPECT_EQ(BreakEvenTotalsTable(s).rowCount(), c.quantities.size() + 2) << c.capacity;
        EXPECT_EQ(BreakEvenUnitsTable(s).rowCount(), c.quantities.size() + 2) << c.capacity;
    }
}

TEST_F(BreakEven, TotalsTableShowsEachQuantitysFigures)
{
    auto s = Evaluated("10", "6", "200", "100");
    const auto t = BreakEvenTotalsTable(s);
    EXPECT_EQ(t.title, "GESAMTGRÖSSEN");
    EXPECT_EQ(t.colCount, 9);
    EXPECT_EQ(t.fixedRows, 2);
    EXPECT_EQ(t.fixedCols, 1);
    EXPECT_EQ(t.defaultColWidth, 100);
    EXPECT_EQ(t.colWidths, QList<int>({50, 60, 75, 75, 75}));
    EXPECT_EQ(t.rows[0], QStringList({" MENGE", " BESCH.", " FIX-  ", " NUTZ- ", " VARIABLE",
                                      " GESAMT-  ", " ERLÖSE  ", " DECKUNGS-", " GEWINN/"}));
    EXPECT_EQ(t.rows[1], QStringList({" ", " GRAD %", " KOSTEN", " KOSTEN", " KOSTEN", " KOSTEN",
                                      " ", " BEITRAG", " VERLUST"}));
    // x = 50: half the capacity, exactly at the break-even.
    EXPECT_EQ(t.rows[7], QStringList({"      50", "   50,00", "       200 €", "       100 €",
                                      "       300 €", "           500 €", "           500 €",
                                      "           200 €", "             0 €"}));
    EXPECT_EQ(t.rows[2][8], "          -200 €");
    EXPECT_TRUE(t.tooLargeRows.isEmpty());

    // The production topic's tables show plain numbers in the money columns.
    const auto plain = BreakEvenTotalsTable(s, BreakEvenVariant{false});
    EXPECT_EQ(plain.rows[7][2], "         200");
    EXPECT_EQ(plain.rows[7][8], "               0");
}

TEST_F(BreakEven, UnitTableShowsDashesForQuantityZero)
{
    auto s = Evaluated("10", "6", "200", "100");
    const auto t = BreakEvenUnitsTable(s);
    EXPECT_EQ(t.title, "STÜCKGRÖSSEN");
    EXPECT_EQ(t.colCount, 8);
    EXPECT_EQ(t.colWidths, QList<int>({50, 60}));
    EXPECT_EQ(t.rows[2], QStringList({"       0", "     -", "     -", "     -", "     -", "     -",
                                      "     -", "     -"}));
    // x = 10: Kf / x = 20, unit cost 26, loss 16 per unit.
    EXPECT_EQ(t.rows[3],
              QStringList({"      10", "   10,00", "           20,00 €", "            6,00 €",
                           "           26,00 €", "           10,00 €", "            4,00 €",
                           "          -16,00 €"}));
}

// The result at the capacity is its exact value rounded once: in the
// sentence, on the print list and in the totals table's last row; a table
// whose amounts carry cents shows cents, and a loss stays a loss.
TEST_F(BreakEven, ResultsAreExactValuesRoundedOnceWhereverTheyStand)
{
    struct Case {
        const char *p, *kv, *kf, *cap;
        const char* result;   // the profit or loss at the capacity, in the sentence
        const char* printed;  // on the print list
        const char* row;      // in the totals table's last row
        bool loss;
        bool sales;  // the sales topic's variant
    };
    const Case cases[] = {
        {"1,06", "1,04", "0,40", "10", "0,20 €", "0,20 €", "-0,20 €", true, false},
        {"1,06", "1,04", "0,40", "10", "0,20 €", "0,20 €", "-0,20 €", true, true},
        {"2,675", "1,005", "1234,5", "1000", "435,50 €", "435,50 €", "435,50 €", false, false},
        {"19186,86", "13704,90", "293845,66", "45", "47.157,46 €", "47.157,46 €", "-47.157,46 €",
         true, false},
        {"18,50", "12", "640000,50", "200000", "659.999,50 €", "659.999,50 €", "659.999,50 €",
         false, true},
        {"10", "6", "200", "100", "200,00 €", "200,00 €", "200 €", false, false},
    };
    for (const Case& c : cases) {
        auto s = Evaluated(c.p, c.kv, c.kf, c.cap);
        const BreakEvenVariant v = c.sales ? SalesBreakEvenVariant() : BreakEvenVariant{};
        const QString result = QString::fromUtf8(c.result);
        const BreakEvenSummary sum = BreakEvenSummaryOf(s, v);
        EXPECT_TRUE(sum.resultSentence.contains(QStringLiteral(" ") + result +
                                                (c.loss ? " Verlust." : " Gewinn.")))
            << sum.resultSentence.toStdString();
        const QString label = c.loss ? QStringLiteral("Verlust:") : "Gewinnmaximum (Umsatz):";
        const qsizetype at = sum.printList.indexOf(label);
        ASSERT_GE(at, 0) << c.p;
        EXPECT_EQ(sum.printList[at + 1].trimmed(), QString::fromUtf8(c.printed)) << c.p;

        const BreakEvenTable t = BreakEvenTotalsTable(s, v);
        EXPECT_EQ(t.rows.last()[8].trimmed(), QString::fromUtf8(c.row)) << c.p;
        // The break-even turnover is its exact value rounded once, to the cent.
        const qsizetype turnover =
            sum.printList.indexOf(QStringLiteral("Umsatz bei der Gewinnschwelle:"));
        if (s.BreakEvenQuantity > 0 && turnover >= 0)
            EXPECT_EQ(sum.printList[turnover + 1].trimmed(),
                      rtl::Format(QStringLiteral("%.2m"), {s.BreakEvenQuantity * s.UnitPrice}))
                << c.p;
        // Every total cost and result of the table is its row's exact value.
        for (int r = 2; r < t.rowCount(); ++r) {
            const bool cents = t.rows[r][5].contains(u',');
            const QString pattern = cents ? QStringLiteral("%.2m") : QStringLiteral("%.0m");
            const double x = rtl::StrToFloat(t.rows[r][0].trimmed().remove(u'.'));
            const double kf = s.FixedCost, kv = s.VariableUnitCost, p = s.UnitPrice;
            EXPECT_EQ(t.rows[r][5].trimmed(), rtl::Format(pattern, {kf + x * kv})) << r;
            EXPECT_EQ(t.rows[r][8].trimmed(), rtl::Format(pattern, {x * p - kf - x * kv})) << r;
        }
    }
    // 20 pieces at 1,06 reach the break-even at 21,20 €, not "21 €", on
    // screen and on paper, in both topics.
    for (const bool sales : {false, true}) {
        auto small = Evaluated("1,06", "1,04", "0,40", "10");
        const BreakEvenSummary sum =
            BreakEvenSummaryOf(small, sales ? SalesBreakEvenVariant() : BreakEvenVariant{});
        bool onScreen = false;
        for (const auto& t : sum.texts)
            onScreen = onScreen || t.text.trimmed() == QStringLiteral("21,20") ||
                       t.text.trimmed() == QString::fromUtf8("21,20 €");
        EXPECT_TRUE(onScreen) << sales;
        bool onPaper = false;
        for (const QString& t : sum.printList)
            onPaper = onPaper || t.trimmed() == QStringLiteral("21,20") ||
                      t.trimmed() == QString::fromUtf8("21,20 €");
        EXPECT_TRUE(onPaper) << sales;
    }
    // Fixed costs of 1000,50 and 50 pieces at 6,255: the total cost is
    // 1.313,25, not the 1.001 + 313 of its rounded rows.
    auto s = Evaluated("10", "6,255", "1000,5", "100");
    const BreakEvenTable t = BreakEvenTotalsTable(s);
    EXPECT_EQ(t.rows[7][0].trimmed(), "50");
    EXPECT_EQ(t.rows[7][5].trimmed(), QString::fromUtf8("1.313,25 €"));
    EXPECT_EQ(t.rows[7][2].trimmed(), QString::fromUtf8("1.000,50 €"));
}

// A table shows cents as soon as one of the figures it shows carries them,
// the results worked out of whole figures too; the summary agrees.
TEST_F(BreakEven, OneCentsDecisionPerTableFromEveryFigureItShows)
{
    struct Case {
        const char *p, *kv, *kf, *cap;
        bool production;
        const char* sentence;  // the profit at the capacity
        int row;               // a data row of the totals table ...
        const char* profit;    // ... and its profit
        const char* last;      // the capacity row's profit
    };
    const Case cases[] = {
        {"10,0004", "0", "99,996", "10", false, "0,01 €", 5, "-49,99 €", "0,01 €"},
        {"1000000", "0", "999999,995", "10", true, "9.000.000,01 €", 1, "0,01", "9.000.000,01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        auto s = Evaluated(c.p, c.kv, c.kf, c.cap);
        BreakEvenVariant v;
        if (c.production) {
            v.moneyInTables = false;
            v.printSheetPairs = true;
        }
        const BreakEvenSummary sum = BreakEvenSummaryOf(s, v);
        const QString sentence = QString::fromUtf8(c.sentence) + QStringLiteral(" Gewinn.");
        EXPECT_TRUE(sum.resultSentence.endsWith(sentence)) << sum.resultSentence.toStdString();
        if (c.production)
            EXPECT_TRUE(sum.printList.contains(sum.resultSentence));
        else
            EXPECT_EQ(sum.printList[sum.printList.indexOf("Gewinnmaximum (Umsatz):") + 1].trimmed(),
                      QString::fromUtf8(c.sentence));
        const BreakEvenTable t = BreakEvenTotalsTable(s, v);
        EXPECT_EQ(t.rows[2 + c.row][8].trimmed(), QString::fromUtf8(c.profit));
        EXPECT_EQ(t.rows.last()[8].trimmed(), QString::fromUtf8(c.last));
        for (int r = 2; r < t.rowCount(); ++r)
            for (int col = 2; col < t.colCount; ++col)
                EXPECT_TRUE(t.rows[r][col].contains(u',')) << r << "/" << col;
    }
}

// Typed prices and costs read as typed wherever they stand; the capacity
// is a whole count of pieces; the break-even turnover is an amount.
TEST_F(BreakEven, TypedFiguresReadAsTyped)
{
    for (const bool sales : {false, true}) {
        SCOPED_TRACE(sales);
        auto s = Evaluated("2,675", "1,005", "1000,5", "150000");
        const BreakEvenSummary sum = sales ? SalesBreakEvenSummaryOf(s) : BreakEvenSummaryOf(s);
        QStringList shown;
        for (const auto& t : sum.texts)
            shown << t.text.trimmed();
        QStringList printed;
        for (const QString& t : sum.printList)
            printed << t.trimmed();
        for (const QStringList& list : {shown, printed}) {
            EXPECT_TRUE(list.contains(QString::fromUtf8("2,675 €")));
            EXPECT_TRUE(list.contains(QString::fromUtf8("1,005 €")));
            EXPECT_TRUE(list.contains(QString::fromUtf8("1.000,50 €")));
        }
        const QString capacity =
            sales ? AbsatzTextOf(sum, "Kapazitätsgrenze:") : TextAt(sum, 4, 4).trimmed();
        EXPECT_EQ(capacity, "150.000");
        EXPECT_EQ(sum.printList[sum.printList.indexOf("Kapazitätsgrenze:") + 1].trimmed(),
                  "150.000");
        // 1000,5 / 1,67 = 599,1 pieces at 2,675.
        const QString turnover = sales ? AbsatzTextOf(sum, "Umsatz bei der Gewinnschwelle:")
                                       : TextAt(sum, -6, 2).trimmed();
        EXPECT_TRUE(turnover.endsWith(QString::fromUtf8(" €"))) << turnover.toStdString();
        const BreakEvenTable units =
            BreakEvenUnitsTable(s, sales ? SalesBreakEvenVariant() : BreakEvenVariant{});
        EXPECT_EQ(units.rows[3][3].trimmed(), QString::fromUtf8("1,005 €"));
        EXPECT_EQ(units.rows[3][5].trimmed(), QString::fromUtf8("2,675 €"));
        EXPECT_EQ(units.rows[3][6].trimmed(), QString::fromUtf8("1,67 €"));
        // The sensitivity's 100 % row holds the typed figures, as typed.
        const BreakEvenTable sens =
            BreakEvenSensitivityTable(s, sales ? SalesBreakEvenVariant() : BreakEvenVariant{});
        EXPECT_EQ(sens.rows[7][1].trimmed(), QString::fromUtf8("1.000,50 €"));
        EXPECT_EQ(sens.rows[7][3].trimmed(), QString::fromUtf8("1,005 €"));
        EXPECT_EQ(sens.rows[7][5].trimmed(), QString::fromUtf8("2,675 €"));
        EXPECT_EQ(sens.rows[2][5].trimmed(), QString::fromUtf8("1,338 €"));
    }
    // A fixed cost below a ten-thousandth reads as typed too, never as 0.
    auto tiny = Evaluated("2", "1", "0,0000001", "1000");
    QStringList shown;
    for (const auto& t : BreakEvenSummaryOf(tiny).texts)
        shown << t.text.trimmed();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("0,0000001 €"))) << shown.join(u'|').toStdString();
    const BreakEvenTable totals = BreakEvenTotalsTable(tiny, BreakEvenVariant{});
    EXPECT_TRUE(totals.rows.last()[2].trimmed().startsWith(QStringLiteral("0,0000001")))
        << totals.rows.last()[2].toStdString();
}

// An evaluation whose rows do not fit their columns is refused whole; the
// field named is the one whose smallest figure lets every result fit.
TEST_F(BreakEven, ResultsTooLargeNameTheFigureToCorrect)
{
    auto s = Evaluated("10", "6", "0,000001", "99999999");
    EXPECT_EQ(BreakEvenResultsTooLarge(s, {}, true), BreakEvenField::Capacity);
    EXPECT_EQ(BreakEvenResultsTooLarge(s, {}, false), std::nullopt);
    s = Evaluated("1", "1", "50000000", "100");
    EXPECT_EQ(BreakEvenResultsTooLarge(s, {}, true), BreakEvenField::FixedCost);
    s = Evaluated("1000000000000000", "1", "1000000000000000", "1000000000000000");
    EXPECT_EQ(BreakEvenResultsTooLarge(s, {}, true), BreakEvenField::Price);
    s = Evaluated("10", "6", "200", "100");
    EXPECT_EQ(BreakEvenResultsTooLarge(s, {}, true), std::nullopt);
}

TEST_F(BreakEven, RowsThatDoNotFitAreReportedAndWrittenAllTheSame)
{
    // Revenue beyond 10 billion from the first step on.
    auto s = Evaluated("1000000", "1", "1", "200000");
    auto totals = BreakEvenTotalsTable(s);
    EXPECT_TRUE(totals.reportBeforeRow);
    EXPECT_EQ(totals.tooLargeRows, QList<int>({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(totals.rowCount(), 13);

    // Fixed cost per unit above 999.999,99 up to x = 50 only.
    s = Evaluated("1", "1", "50000000", "100");
    auto units = BreakEvenUnitsTable(s);
    EXPECT_FALSE(units.reportBeforeRow);
    EXPECT_EQ(units.tooLargeRows, QList<int>({3, 4, 5, 6, 7}));
    EXPECT_EQ(units.rows[7][2], "    1.000.000,00 €");
    EXPECT_EQ(units.rows[12][2], "      500.000,00 €");

    EXPECT_EQ(BreakEvenTooLargeMessage(),
              "       Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
              "     Beginnen Sie nochmal mit kleineren Eingabewerten !");
}

TEST_F(BreakEven, SensitivityVariesEachInputFromHalfToOneAndAHalf)
{
    auto s = Evaluated("10", "6", "200", "100");
    auto t = BreakEvenSensitivityTable(s);
    EXPECT_EQ(t.title, "SENSITIVITÄTSANALYSE");
    EXPECT_EQ(t.rowCount(), 13);
    EXPECT_EQ(t.defaultColWidth, 80);
    EXPECT_EQ(t.colWidths, QList<int>({80, 120, 80, 120, 80, 120}));
    EXPECT_EQ(t.rows[0], QStringList({" VARIATION", " FIXKOSTEN", " GEWINN-", " VAR. STÜCK-",
                                      " GEWINN-", " STÜCKPREIS", " GEWINN-"}));
    // 50 %: Kf 100 -> 25; kv 3 -> 200/7; p 5 -> margin -1: none.
    EXPECT_EQ(t.rows[2],
              QStringList({"    50 %", "           100 €", "              25", "            3,00 €",
                           "              29", "            5,00 €", " entfällt "}));
    EXPECT_EQ(t.rows[7][2], "              50");
    EXPECT_EQ(t.rows[12][0], "   150 %");

    // Price equal to the variable cost.
    s = Evaluated("6", "6", "200", "100");
    t = BreakEvenSensitivityTable(s);
    for (int r = 2; r < 13; ++r) {
        const int pct = 50 + 10 * (r - 2);
        EXPECT_EQ(t.rows[r][2], " entfällt ") << pct;
        EXPECT_EQ(t.rows[r][4] == " entfällt ", pct >= 100) << pct;
        EXPECT_EQ(t.rows[r][6] == " entfällt ", pct <= 100) << pct;
    }

    // 70 % of kv = 12 meets p = 8,40 exactly: no break-even there.
    // By hand: kv' 6 -> 360 / 2,4 = 150; 7,2 -> 300; from 80 % on negative;
    // p' 12,6 at 150 % -> 360 / 0,6 = 600, below that negative.
    s = Evaluated("8,40", "12", "360", "100");
    t = BreakEvenSensitivityTable(s);
    EXPECT_EQ(t.rows[4][3], "            8,40 €");
    QStringList varCost, price;
    for (int r = 2; r < 13; ++r) {
        varCost << t.rows[r][4].trimmed();
        price << t.rows[r][6].trimmed();
    }
    EXPECT_EQ(varCost, QStringList({"150", "300", "entfällt", "entfällt", "entfällt", "entfällt",
                                    "entfällt", "entfällt", "entfällt", "entfällt", "entfällt"}));
    EXPECT_EQ(price.last(), "600");
    EXPECT_EQ(price.count("entfällt"), 10);

    // 60 % of 0,13 is 0,078 only up to rounding noise: still no break-even.
    BreakEvenState d;
    d.UnitPrice = 0.078;
    d.VariableUnitCost = 0.13;
    d.FixedCost = 1;
    EXPECT_FALSE(VariedBreakEven(d, BreakEvenVaried::VariableCost, 60).has_value());
    EXPECT_TRUE(VariedBreakEven(d, BreakEvenVaried::VariableCost, 50).has_value());
}

TEST_F(BreakEven, CellsRoundAsTheUserDoesByHand)
{
    // 404002 / 400 = 1010,005 and 150 % of 675200,33 = 1012800,495: both
    // are stored a hair below the half and still round up.
    auto s = Evaluated("0", "0", "404002", "1000");
    const auto units = BreakEvenUnitsTable(s);
    EXPECT_EQ(units.rows[6][0], "     400");
    EXPECT_EQ(units.rows[6][2], "        1.010,01 €");
    EXPECT_EQ(units.rows[6][7], "       -1.010,01 €");

    s = Evaluated("1319623", "675200,33", "186882253,15", "999");
    const auto sensitivity = BreakEvenSensitivityTable(s);
    EXPECT_EQ(sensitivity.rows[12][0], "   150 %");
    EXPECT_EQ(sensitivity.rows[12][3], "    1.012.800,50 €");
}

// Each figure of a row is its exact value rounded once: a product of
// decimals stored a hair below its half (1035 · 1,035 = 1.071,225) is the
// figure it stands for in every table of every topic, as in the summary.
TEST_F(BreakEven, EveryRowRoundsTheFiguresTheTypedOnesGive)
{
    struct Cell {
        const char* table;  // "totals", "units" or "sensitivity"
        int row;            // data row (0 = the first below the head)
        int col;
        const char* text;
    };
    struct Case {
        const char *p, *kv, *kf, *cap;
        QList<Cell> cells;
    };
    const Case cases[] = {
        // The capacity row: revenue 1.071,225, profit 71,225.
        {"1,035",
         "0",
         "1000",
         "1035",
         {{"totals", 10, 0, "1.035"},
          {"totals", 10, 6, "1.071,23 €"},
          {"totals", 10, 8, "71,23 €"}}},
        // 400 pieces: 57340 / 400 + 113,25 = 256,60, 259,875 − 256,60 = 3,275.
        {"259,875",
         "113,25",
         "57340",
         "999,25",
         {{"units", 4, 0, "400"},
          {"units", 4, 4, "256,60 €"},
          {"units", 4, 5, "259,875 €"},
          {"units", 4, 7, "3,28 €"}}},
        // Typed fixed costs read as typed in the column that repeats them.
        {"1", "0,125", "0,125", "10", {{"totals", 3, 2, "0,125 €"}}},
        {"1", "0,125", "0,005", "10", {{"totals", 3, 2, "0,005 €"}}},
        {"1", "0,125", "99,996", "10", {{"totals", 3, 2, "99,996 €"}}},
        {"10", "6", "1000,001", "100", {{"sensitivity", 5, 1, "1.000,001 €"}}},
        // 110 % of 18847,78 is 20732,558: a margin of 0,002 to the price.
        {"20732,56",
         "18847,78",
         "898387",
         "101,5",
         {{"sensitivity", 6, 3, "20.732,56 €"}, {"sensitivity", 6, 4, "449.193.500"}}},
    };
    for (const bool sales : {false, true}) {
        const BreakEvenVariant v = sales ? SalesBreakEvenVariant() : BreakEvenVariant{};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.p << " / " << c.kf << (sales ? " sales" : ""));
            BreakEvenState s = Evaluated(c.p, c.kv, c.kf, c.cap);
            const BreakEvenTable totals = BreakEvenTotalsTable(s, v);
            const BreakEvenTable units = BreakEvenUnitsTable(s, v);
            const BreakEvenTable sensitivity = BreakEvenSensitivityTable(s, v);
            for (const Cell& cell : c.cells) {
                const QString table = QString::fromLatin1(cell.table);
                const BreakEvenTable& t = table == "totals"  ? totals
                                          : table == "units" ? units
                                                             : sensitivity;
                ASSERT_LT(2 + cell.row, t.rowCount()) << cell.table;
                EXPECT_EQ(t.rows[2 + cell.row][cell.col].trimmed(), QString::fromUtf8(cell.text))
                    << cell.table << " " << cell.row << "/" << cell.col;
            }
        }
    }
    // The sentence and the print list name the same 71,23.
    const BreakEvenSummary sum = BreakEvenSummaryOf(Evaluated("1,035", "0", "1000", "1035"));
    EXPECT_TRUE(sum.resultSentence.endsWith(QString::fromUtf8(" 71,23 € Gewinn.")))
        << sum.resultSentence.toStdString();
    EXPECT_EQ(sum.printList[sum.printList.indexOf("Gewinnmaximum (Umsatz):") + 1].trimmed(),
              QString::fromUtf8("71,23 €"));
}

// The summary's money figures show cents, all of them: the break-even
// turnover of 2.000 stands beside fixed costs of 1.000,00.
TEST_F(BreakEven, SummaryMoneyTakesOneCentsDecision)
{
    for (const bool sales : {false, true}) {
        SCOPED_TRACE(sales);
        const BreakEvenState s = Evaluated("2", "1", "1000", "3000");
        const BreakEvenSummary sum = sales ? SalesBreakEvenSummaryOf(s) : BreakEvenSummaryOf(s);
        const QString turnover = sales ? AbsatzTextOf(sum, "Umsatz bei der Gewinnschwelle:")
                                       : TextAt(sum, -6, 2).trimmed();
        EXPECT_EQ(turnover, QString::fromUtf8("2.000,00 €"));
        const qsizetype at = sum.printList.indexOf("Umsatz bei der Gewinnschwelle:");
        ASSERT_GE(at, 0);
        EXPECT_EQ(sum.printList[at + 1].trimmed(), QString::fromUtf8("2.000,00 €"));
        EXPECT_TRUE(sum.resultSentence.contains(QString::fromUtf8(" 2.000,00 € Gewinn.")))
            << sum.resultSentence.toStdString();
    }
}

TEST_F(BreakEven, ChartTickRoundsToOneSignificantDigit)
{
    EXPECT_EQ(ChartTick(12345), 1000);
    EXPECT_EQ(ChartTick(50), 5);
    EXPECT_EQ(ChartTick(15), 2);
    EXPECT_DOUBLE_EQ(ChartTick(7.5), 0.8);
    EXPECT_DOUBLE_EQ(12 * ChartTick(7.5), 9.6);
    EXPECT_EQ(ChartTick(0.4), 0);
}

TEST_F(BreakEven, TickStepsOfValuesThatAreNotFiniteAreZero)
{
    // Inputs whose products overflow give such references; the charts
    // take a step of 0 as "no chart possible" instead of looping forever.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {inf, -inf, nan}) {
        EXPECT_EQ(ChartTick(v), 0) << v;
        EXPECT_EQ(TBlatt::LeadingDigitStep(v), 0) << v;
        EXPECT_EQ(TBlatt::RoundUpLeading(v), 0) << v;
    }
}

}  // namespace
