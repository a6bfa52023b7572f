// Balance-sheet and earnings analysis: checks of the entry grids, the
// income statement's sums, the ratios and the key-figure views.
#include "finance/U_bilanz.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class BilanzTest : public testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // The balance example for company j: Anlagevermögen 500,
    // Umlaufvermögen 400, Gesamtvermögen 1 000, Eigenkapital 450.
    void balanceExample(int j = 1)
    {
        const char* assets[6] = {"400", "100", "200", "150", "50", "100"};
        const char* liabilities[3] = {"300", "200", "50"};
        for (int r = 0; r < 6; ++r)
            g.assets[r][j - 1] = QString::fromLatin1(assets[r]);
        for (int r = 0; r < 3; ++r)
            g.liabilities[r][j - 1] = QString::fromLatin1(liabilities[r]);
    }
    // Items: Material, Personal, Abschreibungen, Zinsen, Sonstiger,
    // Außerbetr., Summe; earnings: Umsatz, Bestand, Sonstige, Außerbetr., Summe.
    void guv(int j, std::array<const char*, 7> expense, std::array<const char*, 5> earnings)
    {
        for (int r = 0; r < 7; ++r)
            g.expense[r][j - 1] = QString::fromLatin1(expense[r]);
        for (int r = 0; r < 5; ++r)
            g.earnings[r][j - 1] = QString::fromLatin1(earnings[r]);
    }
    // Texts of the view's layout.
    static QStringList texts(const SheetLayout& l)
    {
        QStringList out;
        for (const SheetItem& i : l.items)
            out << i.text.trimmed();
        return out;
    }

    BalanceAnalysisState s;
    BilanzEntryGrids g;
};

TEST_F(BilanzTest, BalanceRatiosOfTheExample)
{
    balanceExample();
    g.assets[2][0] = "-200";  // Vorräte entered negative count as 200
    RunBalanceAnalysis(s, g, 1);
    EXPECT_EQ(s.BilanzCount, 1);
    EXPECT_DOUBLE_EQ(s.slot(SlotAnlagevermoegen, 1), 500);
    EXPECT_DOUBLE_EQ(s.slot(SlotUmlaufvermoegen, 1), 400);
    EXPECT_DOUBLE_EQ(s.slot(SlotGesamtvermoegen, 1), 1000);
    EXPECT_DOUBLE_EQ(s.Fremdkapital[0], 500);
    EXPECT_DOUBLE_EQ(s.slot(SlotEigenkapital, 1), 450);
    EXPECT_DOUBLE_EQ(s.Anlagenintensitaet[0], 0.5);
    EXPECT_DOUBLE_EQ(s.Verschuldungsgrad[0], 500.0 / 450);
    EXPECT_DOUBLE_EQ(s.Anlagendeckung2[0], 1.5);
    EXPECT_DOUBLE_EQ(s.Liquiditaet1[0], 0.25);
    EXPECT_DOUBLE_EQ(s.Liquiditaet2[0], 1.0);
    EXPECT_DOUBLE_EQ(s.Liquiditaet3[0], 2.0);

    const FinanzTable assets = BalanceAssetsTable(s);
    EXPECT_EQ(assets.rowCount, 10);
    EXPECT_EQ(assets.rows[9][1].trimmed(), "1.000,00");
    EXPECT_EQ(BalanceLiabilitiesTable(s).rows[1][1].trimmed(), "450,00");
}

TEST_F(BilanzTest, ReturnsAndZFactor)
{
    balanceExample();
    balanceExample(2);
    // Überschuss 90 with Zinsen 10 and Umsatz 2 000; company 2 a loss.
    guv(1, {"1900", "0", "0", "10", "0", "0", "0"}, {"2000", "0", "0", "0", "0"});
    guv(2, {"2100", "0", "0", "10", "0", "0", "0"}, {"2000", "0", "0", "0", "0"});
    s.BilanzCount = 2;
    ReadGuvGridsForSave(s, g);
    ASSERT_TRUE(s.GuvPresent);
    RunBalanceAnalysis(s, g, 2);
    EXPECT_DOUBLE_EQ(s.slot(SlotUeberschuss, 1), 90);
    EXPECT_DOUBLE_EQ(s.Eigenkapitalrentabilitaet[0], 20);
    EXPECT_DOUBLE_EQ(s.Gesamtkapitalrentabilitaet[0], 10);
    EXPECT_DOUBLE_EQ(s.Umsatzrentabilitaet[0], 4.5);
    EXPECT_DOUBLE_EQ(s.Kapitalumschlag[0], 2);
    EXPECT_DOUBLE_EQ(s.Roi[0], 9);
    // The sums of the factors as shown (to the hundredth).
    EXPECT_NEAR(s.ZFaktorAusschuettung[0], s.ZFaktor[0] - s.Faktor2[0], 0.0100001);

    EXPECT_DOUBLE_EQ(s.slot(SlotUeberschuss, 2), -110);
    EXPECT_LT(s.Faktor2[1], 0);
    EXPECT_DOUBLE_EQ(s.ZFaktorAusschuettung[1], s.ZFaktor[1]);
    EXPECT_EQ(GuvResultTable(s).rows[14][2].trimmed(), "-110,00");
}

TEST_F(BilanzTest, IncomeStatementSums)
{
    struct Case {
        const char* what;
        std::array<const char*, 7> expense;
        std::array<const char*, 5> earnings;
        double result, earningsSide, expenseSide;
    };
    const Case cases[] = {
        {"sums 800 / 1 000",
         {"0", "0", "0", "0", "0", "0", "800"},
         {"0", "0", "0", "0", "1000"},
         200,
         1000,
         1000},
        {"items against 1 000",
         {"300", "200", "0", "0", "0", "0", "0"},
         {"1000", "0", "0", "0", "0"},
         500,
         1000,
         1000},
        {"items against 400",
         {"300", "200", "0", "0", "0", "0", "0"},
         {"400", "0", "0", "0", "0"},
         -100,
         500,
         500},
        {"negative Bestandsänderung lowers the earnings",
         {"300", "0", "0", "0", "0", "0", "0"},
         {"1000", "-100", "0", "0", "0"},
         600,
         900,
         900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guv(1, c.expense, c.earnings);
        s.BilanzCount = 1;
        ReadGuvGridsForSave(s, g);
        EXPECT_DOUBLE_EQ(s.slot(SlotUeberschuss, 1), c.result);
        EXPECT_DOUBLE_EQ(s.slot(SlotErtragsseite, 1), c.earningsSide);
        EXPECT_DOUBLE_EQ(s.slot(SlotAufwandsseite, 1), c.expenseSide);
        EXPECT_TRUE(s.GuvPresent);
    }
    // Only company 1 has earnings.
    guv(1, {"0", "0", "0", "0", "0", "0", "0"}, {"10", "0", "0", "0", "0"});
    guv(2, {"0", "0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"});
    s.BilanzCount = 2;
    ReadGuvGridsForSave(s, g);
    EXPECT_TRUE(s.GuvPresent);
    guv(1, {"5", "0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"});
    ReadGuvGridsForSave(s, g);
    EXPECT_FALSE(s.GuvPresent);
}

// "Summen" serves every company of the grid at once: only a company whose
// sum was typed in place of its items loses them; one entered by items keeps
// its items and the income statement they give.
TEST_F(BilanzTest, SumsEntryLeavesTheItemsOfACompanyEnteredByItems)
{
    guv(1, {"300", "200", "0", "0", "0", "0", ""}, {"1000", "-100", "0", "0", ""});
    guv(2, {"", "", "", "", "", "", "800"}, {"", "", "", "", "1000"});
    guv(3, {"55", "0", "0", "0", "0", "0", "800"}, {"900", "0", "0", "0", "1000"});
    guv(4, {"300", "200", "0", "0", "0", "0", "500"}, {"1000", "-100", "0", "0", "900"});
    ZeroGuvDetailRows(g, 4);
    EXPECT_EQ(g.expense[0][0], "300");
    EXPECT_EQ(g.earnings[1][0], "-100");
    for (int c : {1, 2}) {
        SCOPED_TRACE(c + 1);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(g.expense[r][c], "0");
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(g.earnings[r][c], "0");
    }
    EXPECT_EQ(g.expense[0][3], "300");  // the items' own sums typed again
    EXPECT_EQ(g.earnings[1][3], "-100");

    s.BilanzCount = 4;
    ReadGuvGridsForSave(s, g);
    const double results[] = {400, 200, 200, 400};
    for (int j = 1; j <= 4; ++j)
        EXPECT_DOUBLE_EQ(s.slot(SlotUeberschuss, j), results[j - 1]) << j;
    EXPECT_DOUBLE_EQ(s.slot(SlotMaterialaufwand, 1), 300);
}

// A sum row is the exact sum of its items, rounded once: never cut to
// whole euros, never added from the rounded rows (0,005 + 0,005 is 0,01),
// so it stands at most half a cent a row beside the rows shown.
TEST_F(BilanzTest, SumRowsAreTheExactSumsOfTheirItems)
{
    const auto figure = [](const QString& text) {
        double v = 0;
        EXPECT_TRUE(rtl::TryStrToFloat(text.trimmed().remove(QLatin1Char('.')), v))
            << text.toStdString();
        return v;
    };
    // Rows (0-based, below the head row) that add up to row sum, with signs.
    struct Sum {
        int sum;
        std::vector<std::pair<int, int>> rows;  // row, sign
    };
    const auto check = [&](const FinanzTable& t, const std::vector<Sum>& sums, int col) {
        for (const Sum& sum : sums) {
            double total = 0;
            for (auto [row, sign] : sum.rows)
                total += sign * figure(t.rows[row][col]);
            EXPECT_NEAR(total, figure(t.rows[sum.sum][col]), 0.005 * sum.rows.size() + 1e-9)
                << "row " << sum.sum << ": " << t.rows[sum.sum][col].toStdString();
        }
    };
    struct Case {
        const char* what;
        std::array<const char*, 6> assets;
        std::array<const char*, 3> liabilities;
        const char* equity;
        const char* total;
    };
    const Case cases[] = {
        {"fractions of a euro",
         {"400000,125", "50000,5", "120000", "80000,75", "30000", "10000"},
         {"200000,25", "100000", "90000,875"},
         "300.000,25",
         "690.001,38"},
        {"halves in every row",
         {"0,5", "0,5", "0,5", "0,5", "0,5", "0,5"},
         {"0,5", "0,5", "0,5"},
         "1,50",
         "3,00"},
        {"whole euros",
         {"400", "100", "200", "150", "50", "100"},
         {"300", "200", "50"},
         "450,00",
         "1.000,00"},
        {"half cents", {"0,005", "0,005", "0", "0", "0", "0"}, {"0", "0", "0"}, "0,01", "0,01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int r = 0; r < 6; ++r)
            g.assets[r][0] = QString::fromLatin1(c.assets[r]);
        for (int r = 0; r < 3; ++r)
            g.liabilities[r][0] = QString::fromLatin1(c.liabilities[r]);
        RunBalanceAnalysis(s, g, 1);
        const FinanzTable assets = BalanceAssetsTable(s);
        const FinanzTable liabilities = BalanceLiabilitiesTable(s);
        EXPECT_EQ(liabilities.rows[1][1].trimmed(), c.equity);
        EXPECT_EQ(assets.rows[9][1].trimmed(), c.total);
        check(assets, {{9, {{2, 1}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}}}, 1);
        check(liabilities, {{6, {{1, 1}, {3, 1}, {4, 1}, {5, 1}}}}, 1);
        EXPECT_EQ(liabilities.rows[6][1], assets.rows[9][1]);
    }

    // The income statement: Gesamtleistung, Rohergebnis, betriebliches
    // Ergebnis and the result from the rows above them.
    guv(1, {"60000,505", "20000,125", "10000,333", "5000,005", "3000,5", "1000,25", "0"},
        {"122600,505", "-1000,125", "2000,335", "500,005", "0"});
    s.BilanzCount = 1;
    ReadGuvGridsForSave(s, g);
    ASSERT_TRUE(s.GuvPresent);
    RunBalanceAnalysis(s, g, 1);
    check(GuvResultTable(s),
          {{4, {{1, 1}, {2, 1}, {3, 1}}},
           {6, {{4, 1}, {5, -1}}},
           {10, {{6, 1}, {7, -1}, {8, -1}, {9, -1}}},
           {14, {{10, 1}, {11, -1}, {12, 1}, {13, -1}}}},
          1);

    // The Z-factor is the exact sum of its factors: 0,9933 + 0,4214 + 0 +
    // 1,001 + 0,4 = 2,8157 (the factors shown add up to 2,81).
    g = {};
    guv(1, {"700", "0", "0", "0", "0", "0", "0"}, {"1001", "0", "0", "0", "0"});
    g.assets[0][0] = "1000";
    g.liabilities[0][0] = "600";
    ReadGuvGridsForSave(s, g);
    RunBalanceAnalysis(s, g, 1);
    EXPECT_NEAR(s.ZFaktor[0], 2.8157, 1e-9);
    s.AnalysisView = 6;
    EXPECT_TRUE(texts(ShowAnalysisSheet(s)).contains("2,82"));
}

TEST_F(BilanzTest, ChecksLookAtEveryCell)
{
    balanceExample(1);
    balanceExample(2);
    g.assets[0][1] = "";         // empty: becomes "0"
    g.assets[5][1] = "-1";       // last asset negative ...
    g.liabilities[2][1] = "-5";  // ... and the liabilities are still checked
    EXPECT_EQ(CheckBilanzGrids(s, g.assets, g.liabilities, 2), 2);
    EXPECT_TRUE(s.BilanzInputOk);
    EXPECT_EQ(g.assets[0][1], "0");
    g.liabilities[0][0] = "abc";
    CheckBilanzGrids(s, g.assets, g.liabilities, 2);
    EXPECT_FALSE(s.BilanzInputOk);

    guv(1, {"1", "", "-3", "0", "0", "0", "0"}, {"10", "-100", "0", "-2", "x"});
    EXPECT_EQ(CheckGuvGrids(s, g.expense, g.earnings, 1), 2);  // not Bestandsänderungen
    EXPECT_FALSE(s.GuvInputOk);
    EXPECT_EQ(g.expense[1][0], "0");

    int count = 0;
    EXPECT_TRUE(BilanzCountValid("", count));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(BilanzCountValid("5", count));
    for (const char* bad : {"0", "6", "-1", "x"})
        EXPECT_FALSE(BilanzCountValid(QString::fromLatin1(bad), count)) << bad;
}

TEST_F(BilanzTest, ViewsOfFiveCompanies)
{
    for (int j = 1; j <= 5; ++j) {
        balanceExample(j);
        guv(j, {"1900", "0", "0", "10", "0", "0", "0"}, {"2000", "0", "0", "0", "0"});
    }
    g.assets[3][4] = "0";  // company 5: no Forderungen
    guv(4, {"100", "0", "0", "0", "0", "0", "0"},
        {"0", "0", "0", "0", "50"});  // company 4: no sales
    s.BilanzCount = 5;
    ReadGuvGridsForSave(s, g);
    RunBalanceAnalysis(s, g, 5);
    EXPECT_EQ(AnalysisViewItems(false).size(), 4);
    EXPECT_EQ(AnalysisViewItems(true).size(), 8);

    auto lowest = [](const SheetLayout& l) {
        double y = 100;
        for (const SheetItem& i : l.items)
            y = std::min({y, i.y, i.kind == SheetItem::Line ? i.y2 : i.y});
        return y;
    };
    s.AnalysisView = 0;
    SheetLayout view = ShowAnalysisSheet(s);
    EXPECT_TRUE(texts(view).contains("VERMÖGENSSTRUKTUR (Aktivseite)"));
    EXPECT_DOUBLE_EQ(lowest(view), -1);  // rows down to y = 0, rules to 4 - 5

    s.AnalysisView = 4;  // every company shows all three returns
    view = ShowAnalysisSheet(s);
    EXPECT_EQ(texts(view).count("4,50"), 4);
    EXPECT_EQ(texts(view).count("20,00"), 3);  // company 5: Eigenkapital 300, 30 %

    s.AnalysisView = 6;
    view = ShowAnalysisSheet(s);
    EXPECT_DOUBLE_EQ(lowest(view), -13);
    EXPECT_TRUE(texts(view).contains("100 %"));

    s.AnalysisView = 7;
    view = ShowAnalysisSheet(s);
    EXPECT_EQ(texts(view).count("****"), 3);     // company 4
    EXPECT_TRUE(texts(view).contains("10,00"));  // Vorräte 200 of 2 000
}

}  // namespace
