// Contribution-margin ranking: rankings, programmes, notes, entry reads,
// deletion, bottleneck checks and the "*.dbr" record.
#include "costs/U_DBR.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class Dbr : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        ClearDbrProducts(s);
        ResetDbrState(s);
    }

    void Put(int i, const char* name, int quantity, double price, double kv, double units)
    {
        DbrProduct& p = s.Products[i - 1];
        p.Name = QString::fromUtf8(name);
        p.Quantity = quantity;
        p.Price = price;
        p.VarCost = kv;
        p.BottleneckUnits = units;
        s.Count = std::max(s.Count, i);
    }

    // The two products of the worked example.
    void PutAB(double capacity)
    {
        Put(1, "A", 100, 10, 6, 2);
        Put(2, "B", 100, 9, 6, 1);
        s.Capacity = capacity;
    }

    void Evaluate()
    {
        ComputeRankings(s);
        ComputeAbsoluteProgramme(s);
        ComputeRelativeProgramme(s);
    }

    static QString Order(const QList<DbrRank>& ranks)
    {
        QString o;
        for (const DbrRank& r : ranks)
            o += r.Name;
        return o;
    }

    DbrState s;
};

TEST_F(Dbr, BottleneckMakesTheRelativeProgrammeBetter)
{
    PutAB(250);
    Evaluate();
    EXPECT_EQ(Order(s.AbsRank), "AB");
    EXPECT_EQ(Order(s.RelRank), "BA");
    EXPECT_DOUBLE_EQ(s.RelRank[0].RelMargin, 3);
    EXPECT_DOUBLE_EQ(s.RelRank[1].RelMargin, 2);
    EXPECT_DOUBLE_EQ(s.AbsPlan.Rows[0].ActualQuantity, 100);
    EXPECT_DOUBLE_EQ(s.AbsPlan.Rows[1].ActualQuantity, 50);
    EXPECT_DOUBLE_EQ(s.AbsPlan.ActualMarginTotal, 550);
    EXPECT_DOUBLE_EQ(s.RelPlan.Rows[0].ActualQuantity, 100);
    EXPECT_DOUBLE_EQ(s.RelPlan.Rows[1].ActualQuantity, 75);
    EXPECT_DOUBLE_EQ(s.RelPlan.ActualMarginTotal, 600);
    EXPECT_DOUBLE_EQ(s.AbsPlan.PlannedTimeTotal, 300);
    EXPECT_DOUBLE_EQ(s.AbsPlan.ActualTimeTotal, 250);
    EXPECT_DOUBLE_EQ(s.RelPlan.ActualRevenue, 900 + 750);

    const DbrNotes notes = DbrProgrammeAbsoluteNotes(s);
    ASSERT_EQ(notes.lines.size(), 2);
    EXPECT_TRUE(notes.lines[0].text.startsWith(QStringLiteral("Aufgrund der Engpaßsituation")));
    EXPECT_EQ(notes.lines[1].y, 3);

    const KostenGridTable t = DbrProgrammeRelativeTable(s);
    ASSERT_EQ(t.rowCount(), 5);
    EXPECT_EQ(t.rows[2][2], "             B");
    EXPECT_EQ(t.rows[3][6].trimmed(), "75");
    EXPECT_EQ(t.rows[3][8].trimmed(), "2,00");
    EXPECT_EQ(t.rows[4][9].trimmed(), "600");
    EXPECT_EQ(DbrProgrammeAbsoluteTable(s).rows[4][9].trimmed(), "550");
}

TEST_F(Dbr, EnoughCapacityGivesTheNoBottleneckNote)
{
    PutAB(400);
    Evaluate();
    EXPECT_DOUBLE_EQ(s.AbsPlan.ActualMarginTotal, 700);
    EXPECT_DOUBLE_EQ(s.RelPlan.ActualMarginTotal, 700);
    const DbrNotes notes = DbrProgrammeAbsoluteNotes(s);
    ASSERT_EQ(notes.lines.size(), 2);
    EXPECT_TRUE(notes.lines[0].text.startsWith(QStringLiteral("Die verfügbare Fertigungszeit")));
    EXPECT_TRUE(DbrProgrammeRelativeNotes(s).lines.isEmpty());
}

TEST_F(Dbr, RankingEdgeCases)
{
    // Units 0 rank by the unit margin itself; a loss-maker ranks last.
    Put(1, "Z", 10, 8, 3, 0);    // dB 5, relative 5
    Put(2, "L", 10, 4, 6, 1);    // dB -2
    Put(3, "H", 10, 20, 10, 4);  // dB 10, relative 2.5
    s.Capacity = 100;
    Evaluate();
    EXPECT_EQ(Order(s.AbsRank), "HZL");
    EXPECT_EQ(Order(s.RelRank), "ZHL");
    EXPECT_DOUBLE_EQ(s.RelRank[0].RelMargin, 5);
    EXPECT_EQ(s.AbsRank.size(), 3);

    // Capacity equal to the demand of the first ranks: the next gets 0.
    PutAB(200);
    s.Count = 2;
    Evaluate();
    EXPECT_DOUBLE_EQ(s.AbsPlan.Rows[0].ActualQuantity, 100);
    EXPECT_DOUBLE_EQ(s.AbsPlan.Rows[1].ActualQuantity, 0);
    EXPECT_DOUBLE_EQ(s.AbsPlan.ActualTimeTotal, 200);
}

TEST_F(Dbr, EqualRelativeMarginsCutByTheCapacityGiveTheTieNote)
{
    Put(1, "A", 100, 10, 6, 2);  // relative 2
    Put(2, "B", 100, 8, 6, 1);   // relative 2
    Put(3, "C", 10, 50, 6, 1);   // relative 44
    s.Capacity = 160;
    Evaluate();
    const DbrNotes notes = DbrProgrammeRelativeNotes(s);
    ASSERT_EQ(notes.lines.size(), 3);
    EXPECT_EQ(notes.lines[0].text,
              QString::fromUtf8(
                  "Da die relativen Deckungsbeiträge je Stück bei den Produkten auf Rang 2 und 3"));
    EXPECT_EQ(notes.panelHeight, 100);

    // A tie with a product that needs no bottleneck time: it is made in
    // full wherever it ranks, so no other solution is named.
    Put(2, "B", 100, 4, 0, 0);  // relative 4 = its unit margin, as A's
    Put(1, "A", 100, 10, 6, 1);
    Put(3, "C", 10, 50, 6, 1);
    s.Capacity = 50;
    Evaluate();
    ASSERT_EQ(Order(s.RelRank), "CBA");  // A, cut by the capacity, after B
    EXPECT_TRUE(DbrProgrammeRelativeNotes(s).lines.isEmpty());
}

TEST_F(Dbr, EntryGridWritesAndReadsBack)
{
    Put(1, "Tisch", 5, 123456.789, 12.345, 0);
    const QStringList row = DbrEntryRow(s, 1);
    EXPECT_EQ(row[1], "              Tisch");
    EXPECT_EQ(row[2], "             5");
    // Figures with more digits show them all, so reading back keeps them.
    EXPECT_EQ(row[3].trimmed(), "123456,789");
    EXPECT_EQ(row[4].trimmed(), "12,345");
    EXPECT_EQ(DbrEntryRow(s, 2)[3].trimmed(), "0,00");
    QList<QStringList> cells{{}, {}, row};
    EXPECT_TRUE(ReadDbrGrid(s, cells));
    EXPECT_EQ(s.Products[0].Name, "Tisch");
    EXPECT_EQ(s.Products[0].Price, 123456.789);
    EXPECT_EQ(s.Products[0].VarCost, 12.345);
    Put(1, "Tisch", 5, 200000, 7.5, 0);
    EXPECT_EQ(DbrEntryRow(s, 1)[3].trimmed(), "200000");
    EXPECT_EQ(DbrEntryRow(s, 1)[4].trimmed(), "7,50");
    // The product list: money with thousands points, every decimal typed;
    // read back, a cell keeps the figure it shows.
    Put(1, "Tisch", 5, 100000.5, 1.234567, 0);
    const QStringList listed = DbrListRow(s, 1);
    EXPECT_EQ(listed[3].trimmed(), "100.000,50");
    EXPECT_EQ(listed[4].trimmed(), "1,234567");
    QList<QStringList> listCells{{}, {}, listed};
    EXPECT_TRUE(ReadDbrGrid(s, listCells));
    EXPECT_EQ(s.Products[0].Price, 100000.5);
    EXPECT_EQ(s.Products[0].VarCost, 1.234567);

    // A failed cell skips the rest of its row; the next product is still read.
    Put(2, "B", 1, 1, 1, 0);
    cells = {{}, {}, {"", "X", "zwei", "7", "8"}, {"", "Y", "3", "4,5", "2"}};
    EXPECT_FALSE(ReadDbrGrid(s, cells));
    EXPECT_EQ(s.Products[0].Name, "X");
    EXPECT_EQ(s.Products[0].Quantity, 5);
    EXPECT_DOUBLE_EQ(s.Products[0].Price, 100000.5);
    EXPECT_EQ(s.Products[1].Quantity, 3);
    EXPECT_DOUBLE_EQ(s.Products[1].Price, 4.5);
}

// A quantity, price or variable cost below 0 is refused like a text that
// does not convert: never taken, and the first such cell is named.
TEST_F(Dbr, NegativeEntryFiguresAreRefusedAndNotTaken)
{
    struct Case {
        QStringList row;
        int col;
    };
    const Case cases[] = {
        {{"", "A", "-5000", "10", "6"}, 2},
        {{"", "A", "100", "-1", "6"}, 3},
        {{"", "A", "100", "10", "-1"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        Put(1, "A", 100, 10, 6, 0);
        Put(2, "B", 50, 9, 5, 0);
        DbrCell refused;
        const QList<QStringList> cells{{}, {}, c.row, {"", "B", "-1", "9", "5"}};
        EXPECT_FALSE(ReadDbrGrid(s, cells, &refused));
        EXPECT_EQ(refused.col, c.col);
        EXPECT_EQ(refused.row, 2);  // the first refused cell, not B's
        EXPECT_EQ(s.Products[0].Quantity, 100);
        EXPECT_EQ(s.Products[0].Price, 10);
        EXPECT_EQ(s.Products[0].VarCost, 6);
        EXPECT_EQ(s.Products[1].Quantity, 50);
    }
}

// A product that needs no bottleneck unit uses none of the capacity: every
// programme makes it in full.
TEST_F(Dbr, AProductWithoutBottleneckTimeIsMadeInFull)
{
    Put(1, "A", 100, 50, 30, 2);
    Put(2, "B", 200, 40, 25, 1.2);
    Put(3, "C", 50, 20, 10, 0);
    s.Capacity = 300;
    Evaluate();
    EXPECT_EQ(Order(s.AbsRank), "ABC");
    for (const DbrPlan* plan : {&s.AbsPlan, &s.RelPlan}) {
        for (int k = 0; k < 3; ++k) {
            const DbrRank& r = (plan == &s.AbsPlan ? s.AbsRank : s.RelRank)[k];
            if (r.Name == "C") {
                EXPECT_EQ(plan->Rows[k].ActualQuantity, 50);
                EXPECT_EQ(plan->Rows[k].ActualTime, 0);
            }
        }
        EXPECT_LE(plan->ActualTimeTotal, 300);
    }
    // A in full (200 h), B the rest (100 h / 1,2 = 83,33), C in full.
    const KostenGridTable t = DbrResultComparisonTable(s);
    EXPECT_EQ(t.rows[2][2].trimmed(), QString::fromUtf8("9.333,33 €"));
    EXPECT_EQ(t.rows[3][2].trimmed(), QString::fromUtf8("3.750,00 €"));
    const KostenGridTable plan = DbrProgrammeAbsoluteTable(s);
    EXPECT_EQ(plan.rows[4][6].trimmed(), "50");  // C's "Menge Ist"
}

// Every result is its exact value rounded once, and reads the same in the
// contribution table, the programme and the result comparison: cents where
// a figure carries cents, and a loss of cents stays a loss.
TEST_F(Dbr, ResultsAreExactValuesRoundedOnceWhereverTheyStand)
{
    struct Case {
        int products, quantity;
        double price, kv, fixed;
        const char* revenue;
        const char* varCost;
        const char* margin;
        const char* unitMargin;
        const char* result;
        const char* label;
    };
    const Case cases[] = {
        {3, 3, 12.5, 4.83, 69.5, "112,50 €", "43,47 €", "69,03 €", "7,67 €", "-0,47 €",
         "= Verlust"},
        {4, 1, 100.5, 50.49, 200.45, "402,00 €", "201,96 €", "200,04 €", "50,01 €", "-0,41 €",
         "= Verlust"},
        {2, 100, 10, 6, 300, "2.000 €", "1.200 €", "800 €", "4,00 €", "500 €", " = Gewinn"},
        {2, 3, 10.5, 0.25, 0.5, "63,00 €", "1,50 €", "61,50 €", "10,25 €", "61,00 €", " = Gewinn"},
    };
    for (const Case& c : cases) {
        ClearDbrProducts(s);
        ResetDbrState(s);
        for (int i = 1; i <= c.products; ++i)
            Put(i, "P", c.quantity, c.price, c.kv, 1);
        s.Capacity = 1000;  // no bottleneck: both programmes make everything
        ComputeContributions(s);
        TakeDbrFixedCost(s, true, rtl::FloatToStr(c.fixed));
        const KostenGridTable t = DbrContributionTable(s);
        EXPECT_EQ(t.rows[9][6].trimmed(), QString::fromUtf8(c.revenue)) << c.price;
        EXPECT_EQ(t.rows[10][6].trimmed(), QString::fromUtf8(c.varCost)) << c.price;
        EXPECT_EQ(t.rows[11][6].trimmed(), QString::fromUtf8(c.margin)) << c.price;
        EXPECT_EQ(t.rows[5][1].trimmed(), QString::fromUtf8(c.unitMargin)) << c.price;
        EXPECT_EQ(t.rows[13][6].trimmed(), QString::fromUtf8(c.result)) << c.price;
        EXPECT_EQ(t.rows[13][5], QString::fromUtf8(c.label)) << c.price;

        Evaluate();
        const QString margin = QString::fromUtf8(c.margin).remove(QString::fromUtf8(" €"));
        const KostenGridTable plan = DbrProgrammeAbsoluteTable(s);
        EXPECT_EQ(plan.rows.last()[9].trimmed(), margin) << c.price;
        const KostenGridTable cmp = DbrResultComparisonTable(s);
        for (int col = 1; col <= 3; ++col) {
            EXPECT_EQ(rtl::AsShown(rtl::StrToFloat(cmp.rows[3][col].trimmed().remove(u'.').remove(
                                       QString::fromUtf8(" €"))),
                                   2),
                      rtl::AsShown(rtl::StrToFloat(QString(margin).remove(u'.')), 2))
                << c.price;
            EXPECT_EQ(cmp.rows[5][col].trimmed(), rtl::Format(QStringLiteral("%.2m"), {s.Profit}))
                << c.price;
        }
    }
}

// The time sums of a programme are its exact totals rounded once.
TEST_F(Dbr, ProgrammeTimesAreRoundedOnce)
{
    Put(1, "A", 3, 10.5, 0.25, 0.5);
    Put(2, "B", 1, 0.5, 0, 0.25);
    s.Capacity = 10;
    Evaluate();
    const KostenGridTable plan = DbrProgrammeAbsoluteTable(s);
    EXPECT_EQ(plan.rows[2][5].trimmed(), "1,5");
    EXPECT_EQ(plan.rows[3][5].trimmed(), "0,3");  // 0,25 rounds up
    EXPECT_EQ(plan.rows[4][5].trimmed(), "1,8");  // 1,75 rounded once
}

TEST_F(Dbr, DeletingMovesTheLaterRecordsUp)
{
    Put(1, "A", 1, 1, 1, 1);
    Put(2, "B", 2, 2, 2, 2);
    Put(3, "C", 3, 3, 3, 3);
    for (const char* text : {"0", "4", "zwei", "2,5", ""}) {
        const DbrDeleteOutcome o = DeleteDbrProduct(s, true, QString::fromUtf8(text));
        EXPECT_FALSE(o.deleted) << text;
        EXPECT_EQ(o.message, QString::fromUtf8(" Keine Löschung durchgeführt !"));
    }
    EXPECT_FALSE(DeleteDbrProduct(s, false, QStringLiteral("2")).deleted);
    EXPECT_EQ(s.Count, 3);

    const DbrDeleteOutcome o = DeleteDbrProduct(s, true, QStringLiteral("2"));
    EXPECT_TRUE(o.deleted);
    EXPECT_EQ(o.message, QString::fromUtf8("Der Datensatz Nr. 2 wurde gelöscht."));
    EXPECT_EQ(s.Count, 2);
    EXPECT_EQ(s.Products[1].Name, "C");
    EXPECT_DOUBLE_EQ(s.Products[1].BottleneckUnits, 3);
    EXPECT_EQ(s.Products[2].Name, " ");
    EXPECT_EQ(s.Products[2].Quantity, 0);
    EXPECT_DOUBLE_EQ(s.TotalRevenue, 1 + 9);
}

// A programme at the count's least value keeps its products, whatever
// number is answered; one above it deletes down to that value.
TEST_F(Dbr, DeletingStopsAtTheLeastCount)
{
    Put(1, "A", 1, 1, 1, 1);
    Put(2, "B", 2, 2, 2, 2);
    Put(3, "C", 3, 3, 3, 3);
    EXPECT_TRUE(DbrDeletionRefusal(s).isEmpty());
    ASSERT_TRUE(DeleteDbrProduct(s, true, QStringLiteral("3")).deleted);
    const QString refusal = QString::fromUtf8(
        "Das Programm braucht mindestens 2 Produkte.\nKeine Löschung durchgeführt !");
    EXPECT_EQ(DbrDeletionRefusal(s), refusal);
    for (const char* text : {"1", "2"}) {
        const DbrDeleteOutcome o = DeleteDbrProduct(s, true, QString::fromUtf8(text));
        EXPECT_FALSE(o.deleted) << text;
        EXPECT_EQ(o.message, refusal) << text;
    }
    EXPECT_EQ(s.Count, 2);
    EXPECT_EQ(s.Products[0].Name, "A");
    EXPECT_EQ(s.Products[1].Name, "B");
}

// Typed prices and costs read as typed in every table that repeats them,
// the margin worked from them is its exact value (10,005 − 5 = 5,005), and
// the bottleneck entry offers the units with the digits they hold.
TEST_F(Dbr, TypedFiguresReadAsTypedAndMarginsAsTheyAre)
{
    Put(1, "A", 10, 10.005, 5, 0.125);
    Put(2, "B", 1, 100000.5, 0.0000001, 2);
    s.Capacity = 1000.5;
    Evaluate();
    const KostenGridTable abs = DbrAbsoluteRankingTable(s, QString());
    // B ranks first; its price with thousands points, A's as typed.
    EXPECT_EQ(abs.rows.last()[3].trimmed(), QString::fromUtf8("10,005"));
    EXPECT_EQ(abs.rows.last()[5].trimmed(), QString::fromUtf8("5,01"));
    EXPECT_EQ(abs.rows[abs.rows.size() - 2][3].trimmed(), QString::fromUtf8("100.000,50"));
    const KostenGridTable contribution = DbrContributionTable(s);
    EXPECT_EQ(contribution.rows[3][1].trimmed(), QString::fromUtf8("10,005 €"));
    EXPECT_EQ(contribution.rows[5][1].trimmed(), QString::fromUtf8("5,01 €"));
    // The entry's texts read back as the figures held.
    EXPECT_EQ(DbrUnitsText(s, 1).trimmed(), "0,125");
    EXPECT_EQ(DbrCapacityText(s).trimmed(), "1000,50");
    EXPECT_EQ(DbrEntryRow(s, 2)[3].trimmed(), "100000,5");
    EXPECT_EQ(DbrEntryRow(s, 2)[4].trimmed(), "0,0000001");
}

// The fixed costs typed read as typed where the result tables repeat them,
// and the result is the margin less them as the typed figures give it, so
// the table adds up (9.880,03 − 9.880,025 = 0,005, shown 0,01).
TEST_F(Dbr, TypedFixedCostsReadAsTypedAndTheResultAdds)
{
    struct Case {
        double price;
        const char* fixed;
        const char* fixedText;
        const char* result;
    } const cases[] = {
        {4940.015, "9880,025", "9.880,025 €", "0,01 €"},
        {2499962.375, "1000,005", "1.000,005 €", "4.998.924,75 €"},
    };
    for (const Case& c : cases) {
        ClearDbrProducts(s);
        ResetDbrState(s);
        Put(1, "A", 1, c.price, 0, 1);
        Put(2, "B", 1, c.price, 0, 1);
        s.Capacity = 1000;
        ComputeContributions(s);
        Evaluate();
        ASSERT_TRUE(TakeDbrFixedCost(s, true, QString::fromUtf8(c.fixed)));
        const KostenGridTable t = DbrContributionTable(s);
        EXPECT_EQ(t.rows[12][6].trimmed(), QString::fromUtf8(c.fixedText)) << c.fixed;
        EXPECT_EQ(t.rows[13][6].trimmed(), QString::fromUtf8(c.result)) << c.fixed;
        const KostenGridTable cmp = DbrResultComparisonTable(s);
        ASSERT_EQ(cmp.rowCount(), 6);
        for (int col = 1; col <= 3; ++col) {
            EXPECT_EQ(cmp.rows[4][col].trimmed(), QString::fromUtf8(c.fixedText)) << c.fixed;
            EXPECT_EQ(cmp.rows[5][col].trimmed(), QString::fromUtf8(c.result)) << c.fixed;
        }
    }
}

TEST_F(Dbr, AddingStopsAtFive)
{
    s.Count = 4;
    EXPECT_TRUE(AddDbrProduct(s));
    EXPECT_FALSE(AddDbrProduct(s));
    EXPECT_EQ(s.Count, 5);
}

TEST_F(Dbr, BottleneckEntryChecks)
{
    PutAB(0);
    struct Case {
        QString capacity;
        QStringList units;
        QString message;
        DbrFocus focus;
    };
    const Case cases[] = {
        {"viel",
         {"1", "1"},
         QString::fromUtf8("Fehler bei ME Engpaßfaktor"),
         DbrFocus::EditEngpass},
        {"10",
         {"1", "x"},
         QString::fromUtf8("Fehler bei der Eingabe der Engpaßeinheiten"),
         DbrFocus::Grid},
        {"10",
         {"-1", "1"},
         QString::fromUtf8("Fehler bei der Eingabe der Engpaßeinheiten"),
         DbrFocus::Grid},
        {"-1", {"0", "0"}, QString::fromUtf8("Fehler bei ME Engpaßfaktor"), DbrFocus::EditEngpass},
        {"2,5",
         {" 2 ", "1"},
         QString::fromUtf8(
             "Gesamtzahl  3,00\n der ME darf nicht größer als   2,50\nsein! Bitte korrigieren."),
         DbrFocus::Grid},
    };
    for (const auto& c : cases) {
        const auto error = ReadDbrBottleneck(s, c.capacity, c.units);
        ASSERT_TRUE(error.has_value()) << c.capacity.toStdString();
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->focus, c.focus);
        EXPECT_FALSE(s.InputOk);
        // Nothing of a refused entry is taken.
        EXPECT_EQ(s.Capacity, 0);
        EXPECT_EQ(s.Products[0].BottleneckUnits, 2);
        EXPECT_EQ(s.Products[1].BottleneckUnits, 1);
    }
    EXPECT_FALSE(ReadDbrBottleneck(s, QStringLiteral("250"), {"2", "1"}).has_value());
    EXPECT_TRUE(s.InputOk);
    EXPECT_EQ(DbrCapacityText(s), "250,00");
}

TEST_F(Dbr, ContributionTableAndFixedCosts)
{
    PutAB(250);
    ComputeContributions(s);
    TakeDbrFixedCost(s, true, QStringLiteral("800"));
    KostenGridTable t = DbrContributionTable(s);
    ASSERT_EQ(t.rowCount(), 14);
    EXPECT_EQ(t.rows[0][3], "    3    ");
    EXPECT_EQ(t.rows[1][5], " ");
    EXPECT_EQ(t.rows[11][6].trimmed(), QString::fromUtf8("700 €"));
    EXPECT_EQ(t.rows[12][5], "-Fixkosten");
    EXPECT_EQ(t.rows[13][5], "= Verlust");
    EXPECT_EQ(t.rows[13][6].trimmed(), QString::fromUtf8("-100 €"));
    // What does not convert is no fixed cost of 0: the figure stays.
    for (const char* text : {"viel", "60.000", ""})
        EXPECT_FALSE(TakeDbrFixedCost(s, true, QString::fromUtf8(text))) << text;
    EXPECT_FALSE(TakeDbrFixedCost(s, false, QStringLiteral("5")));
    EXPECT_EQ(s.FixedCost, 800);
    EXPECT_TRUE(TakeDbrFixedCost(s, true, QStringLiteral("600")));
    EXPECT_EQ(DbrContributionTable(s).rows[13][5], " = Gewinn");
}

TEST_F(Dbr, ResultComparisonHidesFixedCostRowsAtZero)
{
    PutAB(250);
    Evaluate();
    EXPECT_EQ(DbrResultComparisonTable(s).rowCount(), 4);
    s.FixedCost = 500;
    const KostenGridTable t = DbrResultComparisonTable(s);
    ASSERT_EQ(t.rowCount(), 6);
    EXPECT_EQ(t.rows[5][3].trimmed(), QString::fromUtf8("100,00 €"));
}

TEST_F(Dbr, FileRoundTripAndRefusals)
{
    PutAB(250);
    s.Products[0].Name = QString::fromUtf8("Grün");
    const QByteArray bytes = DbrFileBytes(s);
    ASSERT_EQ(bytes.size(), DbrRecordSize);
    EXPECT_EQ(bytes.at(4), 4);                    // name length
    EXPECT_EQ(uchar(bytes.at(4 + 1 + 2)), 0xFC);  // ü in Windows-1252
    EXPECT_EQ(bytes.at(4 + 1 + 4), 0);            // zeros behind the text

    DbrState other;
    ASSERT_TRUE(TakeDbrFile(other, bytes));
    EXPECT_EQ(DbrFileBytes(other), bytes);
    EXPECT_EQ(other.Count, 2);
    EXPECT_EQ(other.Products[1].Quantity, 100);

    // Two records: the second wins.
    DbrState second = other;
    second.Count = 1;
    ASSERT_TRUE(TakeDbrFile(other, bytes + DbrFileBytes(second)));
    EXPECT_EQ(other.Count, 1);

    QByteArray seven = bytes;
    seven[0] = 7;
    QByteArray negative = bytes;
    negative[3] = char(0x80);
    for (const QByteArray& bad : {QByteArray(), bytes.left(4000), seven, negative}) {
        DbrState kept = s;
        EXPECT_FALSE(TakeDbrFile(kept, bad));
        EXPECT_EQ(DbrFileBytes(kept), bytes);
    }
}

}  // namespace
