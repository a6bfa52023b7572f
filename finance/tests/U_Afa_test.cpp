// Depreciation: input checks, the five plans, the comparison with its tax
// table and the effect on profit and taxes.
#include "finance/U_Afa.h"

#include "rtl/ExactDecimal.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

double figure(const AfaTable& t, int c, int r);

class AfaTest : public testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // A cell without its padding.
    static QString cell(const AfaTable& t, int c, int r)
    {
        return t.rows.value(r).value(c).trimmed();
    }
    static QString money(double v, const char* pattern = "%1.2m")
    {
        return rtl::Format(QString::fromLatin1(pattern), {v}).trimmed();
    }

    AfaState s;
    const AfaSettings afa{30, 2, QStringLiteral("das Doppelte")};
};

TEST_F(AfaTest, ChecksRefuseInOrderWithMessageAndFocus)
{
    struct Case {
        int item;
        AfaEntries entries;
        const char* messageStart;  // empty: passes
        std::optional<AfaField> focus;
    };
    const Case cases[] = {
        {AfaItemLinear, {"x", "5"}, "Fehler beim Anschaffungswert!", AfaField::Cost},
        {AfaItemLinear, {"1000", "5,5"}, "Fehler bei Eingabe der Nutzungsdauer!", AfaField::Life},
        {AfaItemOutput,
         {"1000", "11"},
         "Die Nutzungsdauer darf höchstens 10 Jahre \n",
         AfaField::Life},
        {AfaItemLinear,
         {"1000", "0"},
         " Die Nutzungsdauer muß größer als 0 sein !",
         AfaField::Life},
        {AfaItemLinear,
         {"1000", "51"},
         "Die Nutzungsdauer darf höchstens 50 Jahre",
         AfaField::Life},
        {AfaItemDegressive, {"1000", "10", "x"}, "Fehler beim Abschreibungssatz!", AfaField::Rate},
        {AfaItemDegressive,
         {"1000", "10", "101"},
         "Fehler beim Abschreibungssatz!",
         AfaField::Rate},
        {AfaItemDegressive, {"1000", "10", "20"}, "", std::nullopt},
        {AfaItemDegressive,
         {"1000", "10", "20,01"},
         "Der degressive Abschreibungssatz darf lt. EStG "
         "nicht mehr als das Doppelte (20,00 %)\n",
         AfaField::Rate},
        {AfaItemMixed, {"1000", "5", "30"}, "", std::nullopt},
        {AfaItemMixed, {"1000", "5", "30,01"}, "Der degressive", AfaField::Rate},
        {AfaItemComparison,
         {"1000", "10", "20", "x"},
         "Fehler beim Gewinnsteuersatz",
         AfaField::Tax},
        {AfaItemEffect,
         {"1000", "10", "20", "40", "y"},
         "Fehler beim Kalkulationszinsfuß",
         AfaField::Discount},
        // A plan ends at the memorandum value of 1 €: a value far below
        // is told the least one its life takes, as one just below it is.
        {AfaItemDigital,
         {"0,0000001", "5"},
         "Der Anschaffungswert muss mindestens 14,86 €",
         AfaField::Cost},
        {AfaItemLinear, {"0", "5"}, "Der Anschaffungswert muss mindestens 4,92 €", AfaField::Cost},
        {AfaItemLinear, {"1", "5"}, "Der Anschaffungswert muss mindestens 4,92 €", AfaField::Cost},
        {AfaItemMixed, {"0", "5", "20"}, "Der Anschaffungswert muss mindestens", AfaField::Cost},
        // Below its least value a plan's last year would be negative: 4,92
        // over 5 years books 0,98 a year and leaves 0,00 for the last.
        {AfaItemLinear,
         {"4,91", "5"},
         "Der Anschaffungswert muss mindestens 4,92 €",
         AfaField::Cost},
        {AfaItemLinear, {"4,92", "5"}, "", std::nullopt},
        {AfaItemLinear, {"5", "5"}, "", std::nullopt},
        // Above it, 4,99 books 1,00 a year: the cents take the book value
        // below 1 € before the last year.
        {AfaItemLinear,
         {"4,99", "5"},
         "Mit diesem Anschaffungswert fällt der Restwert",
         AfaField::Cost},
        {AfaItemDigital,
         {"10", "5"},
         "Der Anschaffungswert muss mindestens 14,86 €",
         AfaField::Cost},
        {AfaItemDigital, {"15", "5"}, "", std::nullopt},
        {AfaItemDegressive,
         {"1,5", "5", "20"},
         "Der Anschaffungswert muss mindestens",
         AfaField::Cost},
        {AfaItemMixed, {"3", "5", "20"}, "Der Anschaffungswert muss mindestens", AfaField::Cost},
        {AfaItemComparison,
         {"0,004", "5", "20"},
         "Der Anschaffungswert muss mindestens 0,01 €",
         AfaField::Cost},
        // The effect on taxes names an empty rate; the comparison takes it as 0.
        {AfaItemEffect,
         {"1000", "10", "20", " ", "8"},
         "Bitte den Gewinnsteuersatz eingeben!",
         AfaField::Tax},
        {AfaItemEffect,
         {"1000", "10", "20", "35", ""},
         "Bitte den Kalkulationszinsfuß eingeben!",
         AfaField::Discount},
        {AfaItemComparison, {"1000", "10", "20", " ", ""}, "", std::nullopt},
        // Methods without a rate never reach the rate checks.
        {AfaItemDigital, {"1000", "10", "x"}, "", std::nullopt},
    };
    for (const Case& c : cases) {
        AfaEntries e = c.entries;
        const auto error = CheckAfaEntries(s, c.item, e, afa);
        SCOPED_TRACE(c.messageStart);
        if (!*c.messageStart) {
            EXPECT_FALSE(error.has_value()) << error->message.toStdString();
            continue;
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->message.startsWith(QString::fromUtf8(c.messageStart)))
            << error->message.toStdString();
        EXPECT_EQ(error->focus, c.focus);
    }
}

// The units plan's last year takes its share less the memorandum value:
// a value too small for that share is refused with the least one.
TEST_F(AfaTest, OutputPlanRefusesAValueItsLastYearCannotBook)
{
    s.AfaUnits = {1000, 1000, 1};
    AfaEntries e{"100", "3"};
    const auto error = CheckAfaEntries(s, AfaItemOutput, e, afa);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.startsWith("Der Anschaffungswert muss mindestens 1.981,00 €"))
        << error->message.toStdString();
    AfaEntries least{"1981", "3"};
    EXPECT_FALSE(CheckAfaEntries(s, AfaItemOutput, least, afa));
}

TEST_F(AfaTest, CapMessageNamesWordingMultipleAndHighestRate)
{
    AfaEntries e{"1000", "10", "25"};
    const auto error = CheckAfaEntries(s, AfaItemDegressive, e, afa);
    ASSERT_TRUE(error);
    EXPECT_EQ(
        error->message,
        "Der degressive Abschreibungssatz darf lt. EStG nicht mehr als das Doppelte (20,00 %)\n"
        "linearen Abschreibungssatzes, höchstens aber 30,0 % betragen! Bitte korrigieren !");

    // 2,5 times 6,25 % is 15,625 %: the rate the life suggests, the highest
    // one taken and the one the refusal names are 15,63 %.
    const AfaSettings half{30, 2.5, QStringLiteral("das Zweieinhalbfache")};
    EXPECT_EQ(AfaRateSuggestion(s, AfaItemDegressive, "16", half), "15,63");
    AfaEntries taken{"1000", "16", "15,63"};
    EXPECT_FALSE(CheckAfaEntries(s, AfaItemDegressive, taken, half));
    AfaEntries above{"1000", "16", "15,631"};
    const auto refused = CheckAfaEntries(s, AfaItemDegressive, above, half);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->message.contains("das Zweieinhalbfache (15,63 %)"))
        << refused->message.toStdString();
}

TEST_F(AfaTest, NegativeEntriesAreRefusedAndBlankRatesBecomeZero)
{
    AfaEntries e{"-10000", "10", "20", " ", ""};
    ASSERT_TRUE(CheckAfaEntries(s, AfaItemComparison, e, afa));
    EXPECT_EQ(e.cost, "-10000");  // the field keeps its text
    e = {"10000", "10", "20", " ", ""};
    ASSERT_FALSE(CheckAfaEntries(s, AfaItemComparison, e, afa));
    EXPECT_DOUBLE_EQ(s.AfaCost, 10000);
    EXPECT_EQ(s.AfaLife, 10);
    EXPECT_DOUBLE_EQ(s.AfaRate, 20);
    EXPECT_DOUBLE_EQ(s.CmpCost, 10000);
    EXPECT_EQ(s.CmpLife, 10);
    EXPECT_EQ(e.tax, "0");
    EXPECT_EQ(e.discount, "0");
    EXPECT_DOUBLE_EQ(s.AfaTaxRate, 0);
}

TEST_F(AfaTest, EnterInTheLifeFieldSuggestsTheRate)
{
    EXPECT_EQ(AfaRateSuggestion(s, AfaItemLinear, "1", afa), "100,00");
    EXPECT_DOUBLE_EQ(s.AfaLinearRate, 100);
    EXPECT_EQ(AfaRateSuggestion(s, AfaItemLinear, "x", afa), " 0,00");
    EXPECT_EQ(AfaRateSuggestion(s, AfaItemDegressive, "10", afa), "20,00");
    EXPECT_EQ(AfaRateSuggestion(s, AfaItemMixed, "5", afa), "30,00");
    EXPECT_EQ(AfaRateSuggestion(s, AfaItemEffect, "3", afa), "30,00");
    EXPECT_TRUE(AfaRateSuggestion(s, AfaItemDegressive, "0", afa).isNull());
    EXPECT_TRUE(AfaRateSuggestion(s, AfaItemDigital, "4", afa).isNull());
    EXPECT_TRUE(AfaRateSuggestion(s, AfaItemOutput, "4", afa).isNull());
}

TEST_F(AfaTest, UnitsAboveTheLimitAreRefusedAndTheOldUnitsKept)
{
    ASSERT_EQ(StoreAfaUnits(s, {"100", "500000", " "}), 0);
    EXPECT_EQ(s.AfaUnits[0], 100);
    EXPECT_EQ(s.AfaUnits[1], 500000);
    EXPECT_EQ(s.AfaUnits[2], 0);
    // The first refused year is named; nothing is stored.
    EXPECT_EQ(StoreAfaUnits(s, {"7", "500001", "3"}), 2);
    EXPECT_EQ(StoreAfaUnits(s, {"-1", "2", "3"}), 1);
    EXPECT_EQ(StoreAfaUnits(s, {"1", "-1", "3"}), 2);
    EXPECT_EQ(StoreAfaUnits(s, {"1", "2", "abc"}), 3);
    EXPECT_EQ(StoreAfaUnits(s, {"1", "2", "2,5"}), 3);
    EXPECT_EQ(s.AfaUnits[0], 100);
    EXPECT_EQ(s.AfaUnits[1], 500000);
    EXPECT_EQ(AfaUnitsRefusal(2),
              QString::fromUtf8("Die Leistungsabgabe im 2. Jahr muss eine ganze Zahl von 0 bis "
                                "500.000 sein.\nEingabe überprüfen!"));

    const FinanzTable grid = AfaOutputEntryGrid(s, 3);
    EXPECT_EQ(grid.rowCount, 3);
    EXPECT_EQ(grid.rows[0][0], " 1. Jahr: LEISTUNGSABGABE");
    EXPECT_EQ(grid.rows[1][1], "500000");
    EXPECT_EQ(AfaOutputEntryMessage(4),
              "Geben Sie jetzt die Leistungsabgabe für die  4 Nutzungsjahre ein !\n"
              "Es sind nur ganzzahlige Jahresleistungen (maximal 500.000 Einheiten) zulässig !");
}

// A degression amount as the print shows it: with its currency.
QString afaF2(double v)
{
    return rtl::Format(QStringLiteral("%10.2m"), {v}) + QStringLiteral(" pro Jahr");
}

// Runs the check and the table of item with these entries.
AfaOutput afaEvaluate(AfaState& s, int item, AfaEntries e, int wirk = 0)
{
    const AfaSettings settings{100, 100, QString()};
    const auto error = CheckAfaEntries(s, item, e, settings);
    EXPECT_FALSE(error) << error->message.toStdString();
    return ShowDepreciationTable(s, item, wirk, QStringLiteral("caption"));
}

TEST_F(AfaTest, PlansEndOnTheMemorandumValue)
{
    // Linear, one year: the whole cost but 1.
    AfaOutput out = afaEvaluate(s, AfaItemLinear, {"1000", "1"});
    EXPECT_EQ(out.title, "LINEARE ABSCHREIBUNG");
    EXPECT_EQ(out.table.rowCount, 4);
    EXPECT_EQ(cell(out.table, 0, 2), "1");
    EXPECT_EQ(cell(out.table, 2, 2), money(999));
    EXPECT_EQ(cell(out.table, 3, 2), money(1));
    EXPECT_EQ(cell(out.table, 2, 3), money(999));
    EXPECT_EQ(out.table.rows[3][3], " Erinnerungswert ");
    EXPECT_TRUE(s.AfaMethodFlags[AfaItemLinear]);
    EXPECT_EQ(out.pairs.size(), 8);
    EXPECT_EQ(out.pairs[4], " Abschreibungsbetrag:");

    // Degressive at 0 %: nothing until the last year.
    out = afaEvaluate(s, AfaItemDegressive, {"1000", "3", "0"});
    EXPECT_EQ(cell(out.table, 2, 2), money(0));
    EXPECT_EQ(cell(out.table, 2, 3), money(0));
    EXPECT_EQ(cell(out.table, 2, 4), money(999));
    EXPECT_EQ(out.pairs.size(), 6);  // no amount label

    // Digital, four years: D = 100.
    out = afaEvaluate(s, AfaItemDigital, {"1000", "4"});
    EXPECT_EQ(out.title, " ARITHMETISCH-DEGRESSIVE (DIGITALE) ABSCHREIBUNG");
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(cell(out.table, 2, k + 1), money(QList<double>{400, 300, 200, 99}[k - 1]));
    EXPECT_EQ(cell(out.table, 3, 5), money(1));
    EXPECT_DOUBLE_EQ(s.AfaDegressionAmount, 100);
    EXPECT_EQ(out.caption3, "Degressionsbetrag:    ");
    EXPECT_EQ(out.pairs.last().trimmed(), "100,00 € pro Jahr");

    // Output with no units: the last year takes it all.
    s.AfaUnits.fill(0);
    out = afaEvaluate(s, AfaItemOutput, {"1000", "3"});
    EXPECT_DOUBLE_EQ(s.AfaUnitAmount, 0);
    EXPECT_DOUBLE_EQ(s.AfaOutputMax, 0);
    EXPECT_EQ(cell(out.table, 2, 2), money(0));
    EXPECT_EQ(cell(out.table, 2, 4), money(999));
    EXPECT_EQ(out.table.colCount, 5);
    EXPECT_EQ(cell(out.table, 4, 5), "0");
}

// A plan books each year to the cent: the headline's amount is the one in
// the rows, a half cent goes up, and the last year takes what is left.
TEST_F(AfaTest, PlansBookEachYearToTheCent)
{
    AfaOutput out = afaEvaluate(s, AfaItemLinear, {"10000,01", "3"});
    EXPECT_EQ(out.value2.trimmed(), QString::fromUtf8("3.333,34 \u20AC pro Jahr"));
    EXPECT_EQ(cell(out.table, 2, 2), money(3333.34));
    EXPECT_EQ(cell(out.table, 2, 3), money(3333.34));
    EXPECT_EQ(cell(out.table, 2, 4), money(3332.33));
    EXPECT_EQ(cell(out.table, 3, 3), money(3333.33));
    EXPECT_EQ(cell(out.table, 2, 5), money(9999.01));

    // 20 % of 6.320,98 is 1.264,196: booked 1.264,20, the book value
    // follows from it.
    out = afaEvaluate(s, AfaItemDegressive, {"6320,98", "5", "20"});
    EXPECT_EQ(cell(out.table, 2, 2), money(1264.20));
    EXPECT_EQ(cell(out.table, 3, 2), money(5056.78));
    EXPECT_EQ(cell(out.table, 2, 3), money(1011.36));
    for (int item : {AfaItemDegressive, AfaItemMixed}) {
        out = afaEvaluate(s, item, {"6320,98", "5", "20"});
        for (int r = 2; r <= 6; ++r)
            EXPECT_NEAR(figure(out.table, 1, r) - figure(out.table, 2, r), figure(out.table, 3, r),
                        1e-6)
                << item << " " << r;
    }
}

TEST_F(AfaTest, MixedPlanSwitchesWhenTheRestAmountReachesTheDegressiveOne)
{
    AfaOutput out = afaEvaluate(s, AfaItemMixed, {"10000", "10", "20"});
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(out.table.rows[k + 1][4], k <= 5 ? " degressiv" : " linear") << k;
    const double after5 = 10000 * 0.8 * 0.8 * 0.8 * 0.8 * 0.8;
    EXPECT_DOUBLE_EQ(s.AfaSwitchAmount, after5 / 5);
    EXPECT_EQ(cell(out.table, 3, 11), money(1));

    // A rate equal to the linear one switches at once, also where the two
    // amounts differ by rounding noise only (3333,33 / 5 against 20 %).
    for (const char* cost : {"10000", "3333,33"}) {
        out = afaEvaluate(s, AfaItemMixed, {cost, "5", "20"});
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(out.table.rows[k + 1][4], " linear") << cost << " " << k;
    }
}

TEST_F(AfaTest, ComparisonTablesAddUpToTheCost)
{
    // One year: every method writes off everything in year 1.
    AfaOutput out = afaEvaluate(s, AfaItemComparison, {"1000", "1", "30", "40", "10"});
    EXPECT_EQ(out.table.colCount, 7);
    for (int c : {1, 3, 5})
        EXPECT_EQ(cell(out.table, c, 2), money(1000, "%1.0m")) << c;
    for (int c : {2, 4, 6})
        EXPECT_EQ(cell(out.table, c, 2), money(0, "%1.0m")) << c;
    EXPECT_EQ(out.panel6.size(), 6);
    EXPECT_EQ(out.pairs[8], "Gewinnsteuersatz:");

    // A rate below the linear one: the mixed amounts are linear.
    afaEvaluate(s, AfaItemComparison, {"10000", "10", "5", "0", "0"});
    for (int k = 0; k < 10; ++k)
        EXPECT_DOUBLE_EQ(s.MixedAmounts[k], 1000);

    // Discount 0: the present values sum to K * t / 100 in every group (the
    // degressive amounts carry cents, so the whole table does).
    afaEvaluate(s, AfaItemComparison, {"10000", "10", "20", "40", "0"});
    out = FillTaxComparisonTable(s);
    EXPECT_EQ(out.table.colCount, 10);
    EXPECT_EQ(out.table.rowCount, 14);
    for (int c : {3, 6, 9})
        EXPECT_EQ(cell(out.table, c, 13), money(4000)) << c;
    EXPECT_EQ(out.table.rows[1][7], " AfA ");
    // Tax 0: no reduction.
    afaEvaluate(s, AfaItemComparison, {"10000", "10", "20", "0", "5"});
    out = FillTaxComparisonTable(s);
    EXPECT_EQ(cell(out.table, 2, 3), money(0));
    EXPECT_EQ(cell(out.table, 9, 13), money(0));
    // Whole figures only: whole euros.
    afaEvaluate(s, AfaItemComparison, {"10000", "5", "20", "50", "0"});
    out = FillTaxComparisonTable(s);
    EXPECT_EQ(cell(out.table, 1, 3), money(2000, "%1.0m"));
    EXPECT_EQ(cell(out.table, 2, 8), money(5000, "%1.0m"));
}

// A money cell as shown, read back as a number.
double figure(const AfaTable& t, int c, int r)
{
    QString text = t.rows.value(r).value(c);
    text.remove(QStringLiteral("\u20AC")).remove(QLatin1Char('.'));
    double v = 0;
    EXPECT_TRUE(rtl::TryStrToFloat(text.trimmed(), v)) << text.toStdString();
    return v;
}

// A plan books each year to the cent: its amount column adds up to the sum
// row as shown.
TEST_F(AfaTest, AmountsShownAddUpToTheSumRow)
{
    struct Case {
        int item;
        AfaEntries entries;
        QList<int> columns;  // amount columns, rows 2 … life + 1, sum row life + 2
        int life;
    };
    const Case cases[] = {
        {AfaItemLinear, {"10000", "3"}, {2}, 3},
        {AfaItemDegressive, {"10000,125", "7", "30"}, {2}, 7},
        {AfaItemDigital, {"1000", "7"}, {2}, 7},
        {AfaItemDigital, {"10000", "5"}, {2}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.cost.toStdString() + " / " + c.entries.life.toStdString());
        const AfaOutput out = afaEvaluate(s, c.item, c.entries);
        for (int col : c.columns) {
            double sum = 0;
            for (int r = 2; r <= c.life + 1; ++r)
                sum += figure(out.table, col, r);
            EXPECT_NEAR(sum, figure(out.table, col, c.life + 2), 1e-6) << col;
        }
    }
}

// The digital plan books each year's own multiple of the exact degression
// amount to the cent; the last year ends at the memorandum value.
TEST_F(AfaTest, DigitalPlanBooksTheExactDegressionAmount)
{
    struct Case {
        const char* cost;
        const char* life;
        QList<double> amounts, books;  // the first years
        double last;                   // amount of the last year (0: not checked)
    };
    const Case cases[] = {
        {"1000", "3", {500, 333.33, 165.67}, {500, 166.67, 1}, 165.67},
        {"10000", "5", {3333.33, 2666.67, 2000, 1333.33}, {6666.67, 4000, 2000, 666.67}, 665.67},
        {"2000", "50", {78.43, 76.86}, {1921.57, 1844.71}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cost) + " / " + c.life);
        const AfaOutput out = afaEvaluate(s, AfaItemDigital, {c.cost, c.life});
        const int n = QString::fromLatin1(c.life).toInt();
        for (int k = 1; k <= c.amounts.size(); ++k) {
            EXPECT_EQ(cell(out.table, 2, k + 1), money(c.amounts[k - 1])) << k;
            EXPECT_EQ(cell(out.table, 3, k + 1), money(c.books[k - 1])) << k;
        }
        EXPECT_EQ(cell(out.table, 3, n + 1), money(1));
        if (c.last > 0)
            EXPECT_EQ(cell(out.table, 2, n + 1), money(c.last));
        // Printed as shown.
        EXPECT_TRUE(out.pairs.contains(afaF2(rtl::AsShown(s.AfaDegressionAmount, 2))));
    }
}

// The comparison, tax and effect tables: every figure its own exact value
// rounded once (cents as soon as one carries them), every sum the exact sum
// rounded once; the total tax is the same for every method.
TEST_F(AfaTest, ComparisonAndEffectFiguresAreExactRoundedOnce)
{
    // 10.000, 5 years, 30 %, tax 40: the mixed plan's year 4, as booked
    // (1.633,33 a year from year 3, 4.900 less two of them left).
    afaEvaluate(s, AfaItemComparison, {"10000", "5", "30", "40", "0"});
    AfaOutput out = FillComparisonTable(s);
    EXPECT_EQ(cell(out.table, 5, 5), money(1633.33));
    EXPECT_EQ(cell(out.table, 6, 4), money(3266.67));
    EXPECT_EQ(cell(out.table, 6, 5), money(1633.34));
    EXPECT_EQ(cell(out.table, 5, 7), money(10000));
    out = FillTaxComparisonTable(s);
    EXPECT_EQ(cell(out.table, 7, 6), money(1633.33));
    EXPECT_EQ(cell(out.table, 8, 6), money(653.33));
    for (int c : {2, 5, 8})
        EXPECT_EQ(cell(out.table, c, 8), money(4000)) << c;

    // 1.000, 3 years, linear: 333,33 every year, the sum 1.000.
    afaEvaluate(s, AfaItemEffect, {"1000", "3", "20", "0", "0"});
    out = ShowEffectTable(s, 0, QString());
    EXPECT_EQ(cell(out.table, 3, 3), money(333.33));
    EXPECT_EQ(cell(out.table, 3, 5), money(1000));

    // 1.000, 10 years, tax 35 %, 8 %: 350 / 122,50 / 227,50 every year;
    // the sums 3.500 / 1.225 / 2.275 and the exact present value.
    double pv = 0;
    for (int k = 1; k <= 10; ++k)
        pv += 122.5 / std::pow(1.08, k);
    for (int wirk : {0, 2, 4}) {
        SCOPED_TRACE(wirk);
        out = afaEvaluate(s, AfaItemEffect, {"1000", "10", "20", "35", "8"}, wirk);
        if (wirk == 0) {
            for (int k = 1; k <= 10; ++k) {
                EXPECT_EQ(cell(out.table, 4, k + 1), money(350));
                EXPECT_EQ(cell(out.table, 5, k + 1), money(122.50));
                EXPECT_EQ(cell(out.table, 6, k + 1), money(227.50));
            }
            EXPECT_EQ(cell(out.table, 7, 12), money(pv));
        }
        EXPECT_EQ(cell(out.table, 4, 12), money(3500));
        EXPECT_EQ(cell(out.table, 5, 12), money(1225));
        EXPECT_EQ(cell(out.table, 6, 12), money(2275));
        EXPECT_EQ(cell(out.table, 3, 12), money(1000));
    }
    // Typed rates read as typed.
    out = afaEvaluate(s, AfaItemEffect, {"1000", "10", "20", "33,125", "8,1255"}, 0);
    EXPECT_EQ(out.panel6[2].trimmed(), "33,125 %");
    EXPECT_EQ(out.panel6[5].trimmed(), "8,1255 %");
    // 1.001,05 over 5 years: 35 % of 5 × 700,79.
    out = afaEvaluate(s, AfaItemEffect, {"1001,05", "5", "30", "35", "8"}, 0);
    EXPECT_EQ(cell(out.table, 3, 2), money(200.21));
    EXPECT_EQ(cell(out.table, 5, 7), money(1226.38));
}

TEST_F(AfaTest, EffectTablesInProfitAndLossSituation)
{
    AfaOutput out = afaEvaluate(s, AfaItemEffect, {"10000", "10", "20", "40", "0"}, 0);
    EXPECT_DOUBLE_EQ(s.EffRevenue, 15000);
    EXPECT_DOUBLE_EQ(s.EffOtherExpense, 10500);
    EXPECT_EQ(out.title, "WIRKUNG AUF GEWINN und STEUERN :  caption");
    EXPECT_EQ(out.table.rows[0][4], " Gewinn vor");
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(cell(out.table, 4, k + 1), money(3500, "%1.0m"));
        EXPECT_EQ(cell(out.table, 5, k + 1), money(1400, "%1.0m"));
    }
    EXPECT_EQ(cell(out.table, 3, 12), money(10000, "%1.0m"));
    EXPECT_EQ(cell(out.table, 7, 12), money(14000, "%1.0m"));

    // Revenue and expense are whole euros of the exact figures: 15 × 1000 / 3.
    afaEvaluate(s, AfaItemEffect, {"1000", "3", "20", "40", "0"}, 0);
    EXPECT_DOUBLE_EQ(s.EffRevenue, 5000);
    EXPECT_DOUBLE_EQ(s.EffOtherExpense, 3500);

    out = afaEvaluate(s, AfaItemEffect, {"10000", "10", "20", "40", "0"}, 1);
    EXPECT_TRUE(s.EffLossCase);
    EXPECT_DOUBLE_EQ(s.EffOtherExpense, 14250);
    EXPECT_EQ(out.table.rows[0][4], " GuV vor");
    EXPECT_EQ(cell(out.table, 4, 2), money(-250, "%1.0m"));
    EXPECT_EQ(cell(out.table, 5, 2), money(0, "%1.0m"));

    // Degressive and mixed: the amounts add up to the cost.
    for (int wirk : {2, 5}) {
        out = afaEvaluate(s, AfaItemEffect, {"10000", "10", "20", "0", "0"}, wirk);
        double sum = 0;
        for (int k = 1; k <= 10; ++k)
            sum += EffectAmount(s, wirk / 2, k);
        EXPECT_NEAR(sum, 10000, 1e-6) << wirk;
        EXPECT_EQ(cell(out.table, 6, 12), cell(out.table, 4, 12));  // no tax
    }
}

// One asset, one plan: every screen shows the plan as it is booked (each
// year to the cent, the book value the cost less the amounts booked), the
// single-method plans ending at the memorandum value, the comparison at 0.
TEST_F(AfaTest, EveryScreenShowsTheBookedPlan)
{
    // 1.001,05 over 7 years, 30 %: linear 143,01 a year leaves 715,03 after
    // year 2; degressive leaves 700,73 after year 1 (300,315 booked as
    // 300,32) and 168,24 after year 5.
    struct Case {
        int item;    // the single-method screen
        int method;  // its column group on the comparison (0 linear, 1 degressive, 2 mixed)
        int year;
        double book;  // after that year, on both screens
    };
    const Case cases[] = {{AfaItemLinear, 0, 2, 715.03},
                          {AfaItemDegressive, 1, 1, 700.73},
                          {AfaItemDegressive, 1, 5, 168.24},
                          {AfaItemMixed, 2, 1, 700.73}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " year " << c.year);
        const AfaOutput single = afaEvaluate(s, c.item, {"1001,05", "7", "30"});
        EXPECT_EQ(cell(single.table, 3, c.year + 1), money(c.book));
        const AfaOutput cmp = afaEvaluate(s, AfaItemComparison, {"1001,05", "7", "30", "40", "8"});
        EXPECT_EQ(cell(cmp.table, 2 + 2 * c.method, c.year + 1), money(c.book));
        // Every year's amount alike on both, but the last (the memorandum
        // value stays on the plan), on Steuer and on WIRKUNGEN.
        const AfaOutput tax = FillTaxComparisonTable(s);
        const AfaOutput effect =
            afaEvaluate(s, AfaItemEffect, {"1001,05", "7", "30", "40", "8"}, 2 * c.method);
        for (int k = 1; k <= 6; ++k) {
            const QString amount = cell(single.table, 2, k + 1);
            EXPECT_EQ(cell(cmp.table, 1 + 2 * c.method, k + 1), amount) << k;
            EXPECT_EQ(cell(tax.table, 1 + 3 * c.method, k + 2), amount) << k;
            EXPECT_EQ(cell(effect.table, 3, k + 1), amount) << k;
        }
        EXPECT_NEAR(figure(single.table, 2, 8), figure(cmp.table, 1 + 2 * c.method, 8) - 1, 1e-6);
        EXPECT_EQ(cell(cmp.table, 2 + 2 * c.method, 8), money(0));
    }
}

// A cost typed with more decimals than cents is written off as typed:
// each year books its cents, the closing year the rest as it is, so every
// plan writes off the typed cost less its end value, no cent more or less.
TEST_F(AfaTest, ACostIsWrittenOffAsTyped)
{
    const auto written = [](const std::vector<double>& amounts) {
        rtl::Decimal sum;
        for (double a : amounts)
            sum += rtl::Decimal(a);
        return sum.Value();
    };
    // 12.345,675 over 5 years: 2.469,135 a year books 2.469,14; the last
    // year books 2.468,115 down to 1.
    AfaOutput out = afaEvaluate(s, AfaItemLinear, {"12345,675", "5"});
    const char* books[] = {"9.876,54", "7.407,40", "4.938,26", "2.469,12", "1,00"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(cell(out.table, 2, k + 1), k < 5 ? "2.469,14 €" : "2.468,12 €") << k;
        EXPECT_EQ(cell(out.table, 3, k + 1), QString::fromUtf8(books[k - 1]) + " €") << k;
    }
    EXPECT_EQ(cell(out.table, 2, 7), "12.344,68 €");
    s.AfaUnits = {3, 1, 2, 0, 4};
    for (int item :
         {AfaItemLinear, AfaItemDegressive, AfaItemMixed, AfaItemOutput, AfaItemDigital}) {
        afaEvaluate(s, item, {"12345,675", "5", "20"});
        EXPECT_EQ(written(s.AfaPlanAmounts), 12344.675) << item;
    }
    // The comparison, its tax view and the effect books the cost itself.
    for (int item : {AfaItemComparison, AfaItemEffect}) {
        out = afaEvaluate(s, item, {"12345,675", "5", "20", "40", "8"});
        for (const auto* plan : {&s.CmpLinearAmounts, &s.CmpDegressiveAmounts, &s.MixedAmounts})
            EXPECT_EQ(written(std::vector<double>(plan->begin(), plan->begin() + 5)), 12345.675)
                << item;
    }
    const AfaOutput tax = FillTaxComparisonTable(s);
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(cell(tax.table, 1 + 3 * m, 8), "12.345,68 €") << m;

    // By units 1 / 1 / 500000 / 39986 / 0 / 40987 / 0 / 48863 / 500000 /
    // 500000 of 9.833.504,324411837: year 6 is 40987 units' share of the
    // typed cost, 247.291,965…, and each later book value follows from it.
    s.AfaUnits = {1, 1, 500000, 39986, 0, 40987, 0, 48863, 500000, 500000};
    out = afaEvaluate(s, AfaItemOutput, {"9833504,324411837", "10"});
    EXPECT_EQ(cell(out.table, 2, 7), "247.291,97 €");
    EXPECT_EQ(cell(out.table, 3, 7), "6.328.235,59 €");
    EXPECT_EQ(cell(out.table, 3, 9), "6.033.424,37 €");
    EXPECT_EQ(cell(out.table, 3, 10), "3.016.712,18 €");
    EXPECT_EQ(cell(out.table, 2, 11), "3.016.711,18 €");
    EXPECT_EQ(cell(out.table, 3, 11), "1,00 €");
}

// No plan books a year below 0: the plan by units closes in its last year
// with units; a value below the least one is refused naming it to the cent,
// whatever its decimals; a rate that leaves the last year nothing is refused.
TEST_F(AfaTest, NoPlanBooksAYearBelowZero)
{
    // 1.000.000.000 € over 4 years, units 0 / 500000 / 1 / 0: year 3
    // closes at the memorandum value, year 4 books nothing.
    s.AfaUnits = {0, 500000, 1, 0};
    AfaOutput out = afaEvaluate(s, AfaItemOutput, {"1000000000", "4"});
    EXPECT_EQ(cell(out.table, 2, 3), money(999998000));
    EXPECT_EQ(cell(out.table, 2, 4), money(1999));
    EXPECT_EQ(cell(out.table, 3, 4), money(1));
    EXPECT_EQ(cell(out.table, 2, 5), money(0));
    EXPECT_EQ(cell(out.table, 3, 5), money(1));
    s.AfaUnits = {1, 0, 0, 0, 500000, 500000, 1, 1, 500000, 0};
    out = afaEvaluate(s, AfaItemOutput, {"1000000000", "10"});
    for (int k = 1; k <= 10; ++k)
        EXPECT_GE(figure(out.table, 2, k + 1), 0) << k;
    EXPECT_EQ(cell(out.table, 3, 10), money(1));
    EXPECT_EQ(cell(out.table, 2, 11), money(0));

    struct Case {
        int item;
        std::array<qint32, AfaMaxOutputLife> units;
        AfaEntries entries;
        const char* message;  // empty: taken
    };
    const Case cases[] = {
        {AfaItemOutput, {2000, 1}, {"1990,99", "2"}, "mindestens 1.991,00 €"},
        {AfaItemOutput, {2000, 1}, {"1990,999", "2"}, "mindestens 1.991,00 €"},
        {AfaItemOutput, {2000, 1}, {"1991", "2"}, ""},
        // 1.981,00 over 1000 / 1000 / 1 books 990,00 twice; 2.000,99 books
        // 1.000,00 twice and would leave -0,01 for the last year.
        {AfaItemOutput, {1000, 1000, 1}, {"1980,99", "3"}, "mindestens 1.981,00 €"},
        {AfaItemOutput, {1000, 1000, 1}, {"2000,99", "3"}, "Bitte z. B. 2.001,00 € eingeben"},
        // A last year of 1 unit in 500.001: the least value lies far above
        // the one typed, named to the cent all the same.
        {AfaItemOutput, {500000, 1}, {"1000", "2"}, "mindestens 497.501,00 €"},
        {AfaItemOutput, {500000, 1}, {"497501", "2"}, ""},
        // Digital over 5 years: 14,86 is the least value taken; 14,855 lies
        // below it, whatever its cents would round to.
        {AfaItemDigital, {}, {"14,855", "5"}, "mindestens 14,86 €"},
        {AfaItemDigital, {}, {"14,86", "5"}, ""},
        // 14,995 as typed: four years of 5 / 4 / 3 / 2,00 leave 0,995,
        // below the memorandum value.
        {AfaItemDigital, {}, {"14,995", "5"}, "Bitte z. B. 15,00 € eingeben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.cost.toStdString());
        s.AfaUnits = c.units;
        AfaEntries e = c.entries;
        const auto error = CheckAfaEntries(s, c.item, e, afa);
        if (!*c.message) {
            EXPECT_FALSE(error) << error->message.toStdString();
            continue;
        }
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->message.contains(QString::fromUtf8(c.message)))
            << error->message.toStdString();
        EXPECT_EQ(error->focus, AfaField::Cost);
    }
    // 1.991,00 books 1.990,00 and nothing in year 2.
    s.AfaUnits = {2000, 1};
    out = afaEvaluate(s, AfaItemOutput, {"1991", "2"});
    EXPECT_EQ(cell(out.table, 2, 2), money(1990));
    EXPECT_EQ(cell(out.table, 2, 3), money(0));
    // Units read with thousands points in the summary and the table.
    s.AfaUnits = {500000, 1};
    out = afaEvaluate(s, AfaItemOutput, {"497501", "2"});
    EXPECT_EQ(out.value2.trimmed(), "500.001 Einheiten");
    EXPECT_EQ(cell(out.table, 4, 4), "500.001");

    // A highest rate of 100 % in the settings: 100 % leaves nothing after
    // year 1, for no value.
    const AfaSettings full{100, 5, QStringLiteral("das Fünffache")};
    for (int item : {AfaItemDegressive, AfaItemMixed}) {
        AfaEntries e{"10000", "5", "100"};
        const auto error = CheckAfaEntries(s, item, e, full);
        ASSERT_TRUE(error) << item;
        EXPECT_TRUE(error->message.startsWith("Mit diesem Abschreibungssatz")) << item;
        EXPECT_EQ(error->focus, AfaField::Rate);
    }
    AfaEntries oneYear{"10000", "1", "100"};
    EXPECT_FALSE(CheckAfaEntries(s, AfaItemDegressive, oneYear, full));
}

}  // namespace
