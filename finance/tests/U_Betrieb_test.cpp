// Operational key figures: reading the input grid, the key figures, the
// ROI sensitivity, the chart scales and the file "*.bkz".
#include "finance/U_Betrieb.h"
#include "finance/tests/BetriebTestData.h"

#include "rtl/RecordFile.h"
#include "rtl/Regional.h"

#include <QTemporaryDir>

#include <limits>

#include <optional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class BetriebTest : public testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    static QString cell(const FinanzTable& t, int c, int r)
    {
        return t.rows.value(r).value(c).trimmed();
    }
    // One period's row: quantity, factor, price, turnover, expense, equity, debt.
    static QStringList row(const QString& qty, const QString& price, const QString& turnover,
                           const QString& rest = QStringLiteral("10"))
    {
        return {
            QStringLiteral("   1"), qty, QStringLiteral("5"), price, turnover, rest, rest, rest};
    }

    BetriebState s;
};

TEST_F(BetriebTest, InputGridReadsAndChecksPriceTimesQuantity)
{
    struct Case {
        const char* qty;
        const char* price;
        const char* turnover;
        bool ok;
        bool contradiction;
        double umsatz;  // when ok
    };
    const Case cases[] = {
        {"100", "2,50", "0", true, false, 250},
        {"100", "2,50", "300", false, true, 0},
        {"3", "19,99", "59,97", true, false, 59.97},  // the Enter rule's own text
        {"3", "19,99", "59,98", false, true, 0},
        {"100", "0", "300", true, false, 300},  // no price: turnover stays
        {"0", "2,50", "300", true, false, 300},
        {"", "2,50", "300", true, false, 300},   // empty whole cell counts 0
        {"12,5", "2,50", "0", false, false, 0},  // not a whole number
        {"abc", "2,50", "0", false, false, 0},
        {"100", "x", "0", false, false, 0},
        {"100", "", "0", false, false, 0},
        {"1000000", "1000", "0", false, false, 0},  // above 999 999 999
    };
    for (const Case& c : cases) {
        BetriebState st;
        st.BetriebPeriodCount = 1;
        st.Umsatz[0] = 7;  // the stored value before the read
        const BetriebReadResult r =
            ReadBetriebInputGrid(st, {row(QString::fromUtf8(c.qty), QString::fromUtf8(c.price),
                                          QString::fromUtf8(c.turnover))});
        SCOPED_TRACE(std::string(c.qty) + " x " + c.price + " = " + c.turnover);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(st.BetriebInputOk, c.ok);
        EXPECT_EQ(r.message.startsWith(QStringLiteral("Absatzmenge*Preis <> Umsatz\n")),
                  c.contradiction);
        EXPECT_DOUBLE_EQ(st.Umsatz[0], c.ok ? c.umsatz : 7);
    }
}

// Figures no period can have are refused on their cell: below 0 in any
// column, a typed turnover above the bound the computed one has.
TEST_F(BetriebTest, ImpossibleFiguresAreRefusedOnTheirCell)
{
    const QStringList sound{"1", "100", "50", "2,5", "0", "200", "1000", "500"};
    struct Case {
        int col;
        const char* text;
    };
    const Case cases[] = {{1, "-100"},    {2, "-50"},   {3, "-2,5"},
                          {4, "-250"},    {5, "-200"},  {6, "-100000"},
                          {7, "-100000"}, {4, "1e300"}, {4, "1000000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.text);
        QStringList second = sound;
        second[c.col] = QString::fromLatin1(c.text);
        if (c.col == 4)
            second[3] = QStringLiteral("0");  // a typed turnover, no price
        BetriebState st;
        st.BetriebPeriodCount = 2;
        const BetriebReadResult r = ReadBetriebInputGrid(st, {sound, second});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.period, 2);
        EXPECT_EQ(r.col, c.col);
        EXPECT_EQ(st.Eigenkapital[1], 0);  // nothing taken
    }
    // The row names the first cell that does not convert.
    BetriebState st;
    st.BetriebPeriodCount = 1;
    QStringList letters = sound;
    letters[5] = QStringLiteral("abc");
    const BetriebReadResult r = ReadBetriebInputGrid(st, {letters});
    EXPECT_EQ(r.col, 5);
    EXPECT_EQ(r.period, 1);
    EXPECT_TRUE(ReadBetriebInputGrid(st, {sound}).ok);
    // Whole euros beyond the column's figures: the largest one taken is named.
    for (const char* equity : {"3000000000", "1000000000000000000000000000"}) {
        QStringList large = sound;
        large[6] = QString::fromLatin1(equity);
        EXPECT_EQ(ReadBetriebInputGrid(st, {large}).message,
                  QStringLiteral("Eigenkapital (Periode/Betrieb 1): höchstens 2.147.483.647!"))
            << equity;
    }
}

// Figures with three decimals, from a file, show every digit in the
// input grid, and the grid read back gives the same figures and bytes.
TEST_F(BetriebTest, ThreeDecimalFiguresShowAndReadBackAsHeld)
{
    TBetriebDatei record;
    record.count = 2;
    record.Stueckpreis = {2.125, 0, 0, 0, 0};
    record.Produktion = {8, 0, 0, 0, 0};
    record.Umsatz = {17, 250.125, 0, 0, 0};
    record.Faktoreinsatz = {3, 4, 0, 0, 0};
    record.Gesamtaufwand = {10, 20, 0, 0, 0};
    record.Eigenkapital = {100, 200, 0, 0, 0};
    record.Fremdkapital = {50, 60, 0, 0, 0};
    const QByteArray bytes = EncodeBetriebDatei(record);
    const std::optional<TBetriebDatei> decoded = DecodeBetriebFile(bytes);
    ASSERT_TRUE(decoded);
    BetriebState st;
    ApplyBetriebRecord(st, *decoded);
    const FinanzTable grid = BetriebInputGrid(st, QStringLiteral("(€)"));
    EXPECT_EQ(grid.rows.value(3).value(3).trimmed(), QStringLiteral("2,125"));
    EXPECT_EQ(grid.rows.value(3).value(4).trimmed(), QStringLiteral("17,00"));
    EXPECT_EQ(grid.rows.value(4).value(4).trimmed(), QStringLiteral("250,125"));
    ASSERT_TRUE(ReadBetriebInputGrid(st, {grid.rows.value(3), grid.rows.value(4)}).ok);
    EXPECT_EQ(EncodeBetriebDatei(BetriebRecordOf(st)), bytes);
}

// A turnover worked out from quantity and price is the product as it is,
// shown rounded once: every key figure, the sensitivity table, the data
// summary and the grid read again take it, as they take a typed turnover.
TEST_F(BetriebTest, ComputedTurnoverIsTheProductOfItsFigures)
{
    const auto period = [](const char* qty, const char* factor, const char* price,
                           const char* turnover, const char* expense, const char* equity) {
        return QStringList{"   1",
                           QString::fromUtf8(qty),
                           QString::fromUtf8(factor),
                           QString::fromUtf8(price),
                           QString::fromUtf8(turnover),
                           QString::fromUtf8(expense),
                           QString::fromUtf8(equity),
                           QStringLiteral("0")};
    };
    struct Case {
        QStringList row;
        const char *equityReturn, *salesReturn, *turnoverRate, *roi, *profit;
    };
    const Case cases[] = {
        // 3 × 33,335 = 100,005 (the cell shows 100,01), profit 0,005.
        {period("3", "2", "33,335", "100,01", "100", "1"), "0,500", "0,005", "100,005", "0,500",
         "0,01"},
        // 999,995 worked out or typed: a loss of 0,005 either way.
        {period("1", "1", "999,995", "0", "1000", "1"), "-0,500", "-0,001", "999,995", "-0,500",
         "-0,01"},
        {period("1", "1", "0", "999,995", "1000", "1"), "-0,500", "-0,001", "999,995", "-0,500",
         "-0,01"},
        {period("50", "5", "19,99", "0", "10", "10"), "9895,000", "98,999", "99,950", "9895,000",
         "989,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.join(QLatin1Char('/')).toStdString());
        BetriebState st;
        st.BetriebPeriodCount = 1;
        ASSERT_TRUE(ReadBetriebInputGrid(st, {c.row}).ok);
        ComputeBetriebKennzahlen(st);
        const BetriebTable key = BetriebKennzahlenTable(st);
        EXPECT_EQ(cell(key.table, 3, 3), c.equityReturn);
        EXPECT_EQ(cell(key.table, 4, 3), c.salesReturn);
        EXPECT_EQ(cell(key.table, 5, 3), c.turnoverRate);
        EXPECT_EQ(cell(key.table, 6, 3), c.roi);
        EXPECT_EQ(cell(BetriebSummaryTable(st, QStringLiteral("€")).table, 1, 5), c.profit);
        // The grid read again keeps the figures it was read from.
        const BetriebState before = st;
        const FinanzTable grid = BetriebInputGrid(st, QStringLiteral("(€)"));
        ASSERT_TRUE(ReadBetriebInputGrid(st, {grid.rows.value(3)}).ok);
        EXPECT_EQ(st.Umsatz[0], before.Umsatz[0]);
    }
    // The input grid shows a worked-out turnover as the Enter rule wrote it.
    BetriebState st;
    st.BetriebPeriodCount = 1;
    ASSERT_TRUE(ReadBetriebInputGrid(st, {cases[0].row}).ok);
    EXPECT_EQ(cell(BetriebInputGrid(st, QStringLiteral("(€)")), 4, 3), "100,01");
    // The sensitivity varies the product: 75 % of 3 × 10,005 is 22,51.
    ASSERT_TRUE(ReadBetriebInputGrid(st, {period("3", "2", "10,005", "0", "10", "100")}).ok);
    ComputeBetriebKennzahlen(st);
    st.SensitivityPeriod = 1;
    EXPECT_EQ(cell(RoiSensitivityTable(st, QStringLiteral("€")).table, 1, 2), "22,51");
}

// Quantity times price ending on a half cent: the entry, the evaluation,
// the sensitivity, "Speichern" and "Öffnen" all take the product as the
// typed figures give it (3 × 0,335 = 1,005, never 1,0050000000000001 on one
// side and 1,00499999… on the other), its half cent rounded up once.
TEST_F(BetriebTest, HalfCentProductsPassEveryStepAsTheSameFigure)
{
    struct Case {
        const char *qty, *factor, *price, *expense, *equity;
        const char* exact;    // the product typed as it is
        const char* refused;  // a turnover a cent off
        const char *turnover, *profit;
        const char *roi75, *roi95, *roi105;  // the turnover variation's ROI
    };
    const Case cases[] = {
        {"3", "7", "0,335", "1", "100", "1,005", "1,00", "1,01", "0,01", "-0,25", "-0,05", "0,06"},
        {"7", "1", "0,145", "1", "100", "1,015", "1,01", "1,02", "0,02", "-0,24", "-0,04", "0,07"},
        {"3", "2", "33,335", "100", "1", "100,005", "100,00", "100,01", "0,01", "-2.499,63",
         "-499,53", "500,53"},
    };
    QTemporaryDir dir;
    const QString cur = QStringLiteral("€");
    for (const Case& c : cases) {
        const auto period = [&](const char* turnover) {
            return QStringList{"   1",
                               QString::fromUtf8(c.qty),
                               QString::fromUtf8(c.factor),
                               QString::fromUtf8(c.price),
                               QString::fromUtf8(turnover),
                               QString::fromUtf8(c.expense),
                               QString::fromUtf8(c.equity),
                               QStringLiteral("0")};
        };
        // The Enter rule writes the cents the check takes.
        EXPECT_EQ(
            BetriebTurnoverCell(QString::fromUtf8(c.qty), QString::fromUtf8(c.price)).trimmed(),
            c.turnover);
        BetriebState refused;
        refused.BetriebPeriodCount = 1;
        const BetriebReadResult no = ReadBetriebInputGrid(refused, {period(c.refused)});
        EXPECT_TRUE(no.message.startsWith(QStringLiteral("Absatzmenge*Preis <> Umsatz\n")))
            << c.qty << " x " << c.price << " = " << c.refused;
        // Worked out (0), typed as it is, or as the Enter rule wrote it.
        for (const char* turnover : {"0", c.exact, c.turnover}) {
            SCOPED_TRACE(std::string(c.qty) + " x " + c.price + " = " + turnover);
            BetriebState st;
            st.BetriebPeriodCount = 1;
            ASSERT_TRUE(ReadBetriebInputGrid(st, {period(turnover)}).ok);
            ComputeBetriebKennzahlen(st);
            const FinanzTable summary = BetriebSummaryTable(st, cur).table;
            EXPECT_EQ(cell(summary, 1, 3), c.turnover);
            EXPECT_EQ(cell(summary, 1, 5), c.profit);
            st.SensitivityPeriod = 1;
            const FinanzTable roi = RoiSensitivityTable(st, cur).table;
            EXPECT_EQ(cell(roi, 2, 2), c.roi75);
            EXPECT_EQ(cell(roi, 2, 6), c.roi95);
            EXPECT_EQ(cell(roi, 2, 8), c.roi105);
            // Saved and opened again as it is, and the grid read again.
            st.BetriebFileName = dir.filePath(QStringLiteral("half.bkz"));
            QString why;
            ASSERT_TRUE(SaveBetriebFile(st, &why)) << why.toStdString();
            BetriebState opened;
            opened.BetriebFileName = st.BetriebFileName;
            ASSERT_TRUE(LoadBetriebFile(opened, &why)) << why.toStdString();
            EXPECT_EQ(opened.Umsatz, st.Umsatz);
            const FinanzTable grid = BetriebInputGrid(opened, QStringLiteral("(€)"));
            EXPECT_EQ(cell(grid, 4, 3), c.turnover);
            EXPECT_TRUE(ReadBetriebInputGrid(opened, {grid.rows.value(3)}).ok);
        }
    }
}

TEST_F(BetriebTest, RefusedSecondRowKeepsEveryStoredInput)
{
    s.BetriebPeriodCount = 2;
    s.Produktion = {1, 2, 0, 0, 0};
    const BetriebReadResult r = ReadBetriebInputGrid(s, {row("50", "1", "0"), row("7", "2", "20")});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(s.Produktion[0], 1);
    EXPECT_EQ(s.Produktion[1], 2);

    const BetriebReadResult good =
        ReadBetriebInputGrid(s, {row("50", "1", "0"), row("7", "2", "14")});
    ASSERT_TRUE(good.ok);
    EXPECT_EQ(s.Produktion[1], 7);
    EXPECT_DOUBLE_EQ(s.Umsatz[0], 50);
}

TEST_F(BetriebTest, InputGridLayoutAndTurnoverCell)
{
    s.BetriebPeriodCount = 2;
    s.Stueckpreis[1] = 2.5;
    s.Eigenkapital[1] = 1500000000;
    const FinanzTable t = BetriebInputGrid(s, QStringLiteral("( €)"));
    EXPECT_EQ(t.rowCount, 5);
    EXPECT_EQ(t.colCount, 8);
    EXPECT_EQ(t.fixedRows, 3);
    EXPECT_EQ(t.rows[1][3], QStringLiteral(" ( €)"));
    EXPECT_EQ(t.rows[2][2], QStringLiteral(" (Std.o.ä.)"));
    EXPECT_EQ(t.rows[4][0], QStringLiteral("   2"));
    EXPECT_EQ(t.rows[4][3], QStringLiteral("2,50").rightJustified(20));
    EXPECT_EQ(cell(t, 6, 4), QStringLiteral("1500000000"));

    EXPECT_EQ(BetriebTurnoverCell(QStringLiteral("3"), QStringLiteral("19,99")),
              QStringLiteral("          59,97"));
    EXPECT_EQ(BetriebTurnoverCell(QStringLiteral("3"), QStringLiteral("")), QString());
}

TEST_F(BetriebTest, KeyFiguresGuardZeroDivisorsAndLargeCapital)
{
    s.BetriebPeriodCount = 3;
    // Period 1: a normal case.
    s.Produktion[0] = 1000, s.Faktoreinsatz[0] = 250, s.Umsatz[0] = 50000;
    s.Gesamtaufwand[0] = 40000, s.Eigenkapital[0] = 20000, s.Fremdkapital[0] = 80000;
    // Period 2: no factor input, no capital at all.
    s.Produktion[1] = 10, s.Umsatz[1] = 100, s.Gesamtaufwand[1] = 50;
    // Period 3: capital of 3 000 000 000.
    s.Umsatz[2] = 600000000, s.Gesamtaufwand[2] = 300000000;
    s.Eigenkapital[2] = 1500000000, s.Fremdkapital[2] = 1500000000;
    ComputeBetriebKennzahlen(s);

    EXPECT_DOUBLE_EQ(s.Produktivitaet[0], 4);
    EXPECT_DOUBLE_EQ(s.Wirtschaftlichkeit[0], 1.25);
    EXPECT_DOUBLE_EQ(s.Eigenkapitalrentabilitaet[0], 50);
    EXPECT_DOUBLE_EQ(s.Umsatzrentabilitaet[0], 20);
    EXPECT_DOUBLE_EQ(s.Kapitalumschlag[0], 0.5);
    EXPECT_DOUBLE_EQ(s.Roi[0], 10);

    EXPECT_EQ(s.Produktivitaet[1], 0);
    EXPECT_EQ(s.Eigenkapitalrentabilitaet[1], 0);
    EXPECT_EQ(s.Kapitalumschlag[1], 0);
    EXPECT_EQ(s.Roi[1], 0);

    EXPECT_DOUBLE_EQ(s.Gesamtkapital[2], 3000000000.0);
    EXPECT_DOUBLE_EQ(s.Roi[2], 10);

    const BetriebTable sum = BetriebSummaryTable(s, QStringLiteral("( €)"));
    EXPECT_EQ(sum.table.colCount, 4);
    EXPECT_EQ(cell(sum.table, 0, 8), QStringLiteral("GESAMTKAPITAL ( €)"));
    EXPECT_EQ(cell(sum.table, 3, 8), QStringLiteral("3.000.000.000"));
    EXPECT_EQ(cell(sum.table, 1, 5), QStringLiteral("10.000"));

    const BetriebTable kz = BetriebKennzahlenTable(s);
    EXPECT_EQ(kz.table.rowCount, 6);
    EXPECT_EQ(cell(kz.table, 6, 3), QStringLiteral("10,000"));
    EXPECT_DOUBLE_EQ(s.MaxProduktivitaet, 4);
    EXPECT_DOUBLE_EQ(s.MaxWirtschaftlichkeit, 2);
    EXPECT_DOUBLE_EQ(s.MinUmsatzrent, 20);  // minimum over the periods in use
}

TEST_F(BetriebTest, SensitivityTableWithLossAndPerPeriodExtremes)
{
    s.BetriebPeriodCount = 2;
    s.Umsatz = {1000, 800};
    s.Gesamtaufwand = {900, 1000};
    s.Eigenkapital = {1000, 1000};
    ComputeBetriebKennzahlen(s);

    s.SensitivityPeriod = 2;
    const BetriebTable t = RoiSensitivityTable(s, QStringLiteral("( €)"));
    EXPECT_EQ(t.title, QStringLiteral("SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. 2"));
    EXPECT_EQ(t.table.rowCount, 13);
    EXPECT_EQ(t.table.rows[1][1], QStringLiteral(" ( €)"));
    EXPECT_EQ(t.table.rows[1][2], QStringLiteral("  (%)"));
    EXPECT_EQ(cell(t.table, 0, 2), QStringLiteral("75 %"));
    EXPECT_EQ(cell(t.table, 1, 12), QStringLiteral("1.000"));     // 125 % of 800
    EXPECT_EQ(cell(t.table, 2, 12), QStringLiteral("entfällt"));  // 1000 - 1000
    EXPECT_EQ(cell(t.table, 6, 2), QStringLiteral("-26,67"));     // -200 / 750
    EXPECT_DOUBLE_EQ(s.SensitivityRoiMin, -45);                   // expense at 125 %: 800 - 1250
    EXPECT_DOUBLE_EQ(s.SensitivityRoiMax, 5);                     // expense at 75 %: 800 - 750

    // A varied amount with cents shows them, and the whole table does.
    s.Gesamtaufwand[1] = 795;
    ComputeBetriebKennzahlen(s);
    const BetriebTable cents = RoiSensitivityTable(s, QStringLiteral("( €)"));
    EXPECT_EQ(cell(cents.table, 3, 2), QStringLiteral("596,25"));  // 75 % of 795
    EXPECT_EQ(cell(cents.table, 1, 2), QStringLiteral("600,00"));
    s.Gesamtaufwand[1] = 1000;
    ComputeBetriebKennzahlen(s);
    RoiSensitivityTable(s, QStringLiteral("( €)"));

    // Period 1 has its own extremes; the table's values stay untouched.
    const RoiExtremes e1 = BetriebRoiExtremes(s, 1);
    EXPECT_DOUBLE_EQ(e1.max, 35);   // turnover at 125 %: 1250 - 900
    EXPECT_DOUBLE_EQ(e1.min, -15);  // turnover at 75 %: 750 - 900
    EXPECT_DOUBLE_EQ(s.SensitivityRoiMin, -45);
}

TEST_F(BetriebTest, ChartScales)
{
    struct RoiCase {
        double max, min, upper, lower;
    };
    const RoiCase roi[] = {
        {8, 0, 8, 0},   // axis top 96
        {35, 0, 4, 0},  // axis top 48
        {12, -35, 1, -4},
        {0.4, -3, 1, -1},  // empty range
        {0.4, 0, 1, 0},
        // Rounded down below the extreme: one step out, so no curve leaves the sheet.
        {250, -8, 30, -10},
        {14, -14, 2, -2},
        {3, -0.3, 3, -1},
        {0.3, -25, 1, -3},
    };
    for (const RoiCase& c : roi) {
        const RoiChartRange r = BetriebRoiChartRange({c.max, c.min});
        EXPECT_DOUBLE_EQ(r.upper, c.upper) << c.max << " " << c.min;
        EXPECT_DOUBLE_EQ(r.lower, c.lower) << c.max << " " << c.min;
    }

    EXPECT_DOUBLE_EQ(BetriebBarUnit(4, 1), 0.4);
    EXPECT_DOUBLE_EQ(BetriebBarUnit(35, 0), 4);
    EXPECT_DOUBLE_EQ(BetriebBarUnit(260, 0), 30);
    EXPECT_DOUBLE_EQ(BetriebBarUnit(250, 0), 30);   // 2.5 rounds to even, 240 < 250: one up
    EXPECT_DOUBLE_EQ(BetriebBarUnit(14, 0), 2);     // 1.4 rounds to 1, 12 < 14: one up
    EXPECT_DOUBLE_EQ(BetriebBarUnit(-20, -60), 6);  // negative maximum: from |min|
    EXPECT_DOUBLE_EQ(BetriebBarUnit(0, 0), 1);

    EXPECT_DOUBLE_EQ(BetriebReturnsLower(5), 0);
    EXPECT_DOUBLE_EQ(BetriebReturnsLower(-7.4), -7);
    EXPECT_DOUBLE_EQ(BetriebReturnsLower(-45), -4.5);  // one decimal of the leading digit
    EXPECT_DOUBLE_EQ(BetriebReturnsLower(-0.3), -0.3);

    // Extremes that are not finite end every scale loop (the charts refuse them).
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {inf, -inf, nan}) {
        BetriebRoiChartRange({v, 0});
        BetriebRoiChartRange({0, v});
        BetriebBarUnit(v, 0);
        BetriebBarUnit(0, v);
        BetriebReturnsLower(v);
    }
}

// Inputs whose figures overflow are refused like any invalid figure: in the
// grid and in a file (the record of 1 000 pieces at 1e305 and a turnover
// of 1e308 makes every return infinite).
TEST_F(BetriebTest, FiguresThatOverflowAreRefused)
{
    struct Case {
        const char* price;
        const char* turnover;
        qint32 expense;
        bool finite;
    };
    const Case cases[] = {
        {"1e305", "1e308", 8000, false}, {"0", "1e308", 8000, false}, {"1e305", "0", 8000, false},
        {"0", "1e300", 8000, false},     {"2,5", "0", 8000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " " + c.turnover);
        BetriebState in;
        in.BetriebPeriodCount = 1;
        const BetriebReadResult r = ReadBetriebInputGrid(
            in, {{"1", "1000", "500", QString::fromLatin1(c.price), QString::fromLatin1(c.turnover),
                  QString::number(c.expense), "50000", "30000"}});
        EXPECT_EQ(r.ok, c.finite);
        EXPECT_EQ(in.BetriebInputOk, c.finite);
    }

    TBetriebDatei record = OverflowingBetriebRecord();
    const QByteArray bytes = EncodeBetriebDatei(record);
    ASSERT_EQ(bytes.size(), 184);
    EXPECT_FALSE(DecodeBetriebFile(bytes));
    record.Umsatz[0] = std::numeric_limits<double>::quiet_NaN();
    record.Stueckpreis[0] = 0;
    EXPECT_FALSE(DecodeBetriebFile(EncodeBetriebDatei(record)));
    record.Umsatz[0] = 1e6;
    EXPECT_TRUE(DecodeBetriebFile(EncodeBetriebDatei(record)));
}

TEST_F(BetriebTest, FileRoundTripByteExactAndBadFilesChangeNothing)
{
    QTemporaryDir dir;
    s.BetriebPeriodCount = 2;
    s.Stueckpreis = {2.5, 19.99, 0, 0, 4};
    s.Umsatz = {250, 59.97, 0, 0, 1};
    s.Produktion = {100, 3, 0, 0, 9};
    s.Faktoreinsatz = {1, 2, 3, 4, 5};
    s.Gesamtaufwand = {6, 7, 8, 9, 10};
    s.Eigenkapital = {1500000000, 12, 13, 14, 15};
    s.Fremdkapital = {16, 17, 18, 19, -20};
    s.BetriebFileName = dir.filePath(QStringLiteral("a.bkz"));
    ASSERT_TRUE(SaveBetriebFile(s));
    QByteArray bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(s.BetriebFileName, bytes));
    ASSERT_EQ(bytes.size(), 184);
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    EXPECT_EQ(r.Int32(0), 2);
    EXPECT_DOUBLE_EQ(r.Double(4 + 8), 19.99);
    EXPECT_DOUBLE_EQ(r.Double(44 + 32), 1);
    EXPECT_EQ(r.Int32(84 + 16), 9);
    EXPECT_EQ(r.Int32(104), 1);
    EXPECT_EQ(r.Int32(124 + 4), 7);
    EXPECT_EQ(r.Int32(144), 1500000000);
    EXPECT_EQ(r.Int32(164 + 16), -20);

    BetriebState loaded;
    loaded.BetriebFileName = s.BetriebFileName;
    ASSERT_TRUE(LoadBetriebFile(loaded));
    loaded.BetriebFileName = dir.filePath(QStringLiteral("b.bkz"));
    ASSERT_TRUE(SaveBetriebFile(loaded));
    QByteArray again;
    ASSERT_TRUE(rtl::ReadFileBytes(loaded.BetriebFileName, again));
    EXPECT_EQ(again, bytes);

    // The last record counts; a cut-off tail is no file a save writes.
    TBetriebDatei second = BetriebRecordOf(s);
    second.count = 1;
    const QByteArray two = bytes + EncodeBetriebDatei(second);
    ASSERT_TRUE(DecodeBetriebFile(two));
    EXPECT_EQ(DecodeBetriebFile(two)->count, 1);
    EXPECT_FALSE(DecodeBetriebFile(two + QByteArray(10, '\x7f')));

    // Counts outside 1 … 5 and short files leave the state as it was.
    for (qint32 count : {0, 6, -1}) {
        TBetriebDatei bad = BetriebRecordOf(s);
        bad.count = count;
        EXPECT_FALSE(DecodeBetriebFile(EncodeBetriebDatei(bad))) << count;
    }
    EXPECT_FALSE(DecodeBetriebFile(bytes.left(183)));
    ASSERT_TRUE(rtl::WriteFileBytes(loaded.BetriebFileName, bytes.left(100)));
    BetriebState kept = s;
    kept.BetriebFileName = loaded.BetriebFileName;
    EXPECT_FALSE(LoadBetriebFile(kept));
    EXPECT_EQ(kept.Produktion, s.Produktion);
    EXPECT_EQ(kept.BetriebPeriodCount, 2);
}

// What no save writes is refused and the figures on screen stay: each
// case differs from a sound record in one respect.
TEST_F(BetriebTest, FileTheEntryCouldNotHaveMadeIsRefused)
{
    TBetriebDatei sound;
    sound.count = 2;
    sound.Stueckpreis = {2.5, 0, 0, 0, 0};
    sound.Umsatz = {250, 700, 0, 0, 0};
    sound.Produktion = {100, 30, 0, 0, 0};
    sound.Faktoreinsatz = {10, 20, 0, 0, 0};
    sound.Gesamtaufwand = {200, 600, 0, 0, 0};
    sound.Eigenkapital = {1000, 2000, 0, 0, 0};
    sound.Fremdkapital = {500, 500, 0, 0, 0};
    ASSERT_TRUE(DecodeBetriebFile(EncodeBetriebDatei(sound)));

    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    auto with = [&](auto change) {
        TBetriebDatei r = sound;
        change(r);
        return EncodeBetriebDatei(r);
    };
    QByteArray random(BetriebRecordSize, '\0');
    quint32 seed = 99;
    for (char& c : random) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"price inf", with([&](TBetriebDatei& r) { r.Stueckpreis[0] = inf; })},
        {"turnover NaN", with([&](TBetriebDatei& r) { r.Umsatz[1] = nan; })},
        {"turnover -inf beyond the count", with([&](TBetriebDatei& r) { r.Umsatz[4] = -inf; })},
        {"turnover other than quantity times price",
         with([&](TBetriebDatei& r) { r.Umsatz[0] = 251; })},
        {"turnover above the bound", with([&](TBetriebDatei& r) {
             r.Stueckpreis[0] = 1e6;
             r.Produktion[0] = 2000000;
             r.Umsatz[0] = 2e12;
         })},
        {"equity and debt below 0", with([&](TBetriebDatei& r) {
             r.Eigenkapital[0] = -100000;
             r.Fremdkapital[0] = -100000;
         })},
        {"debt below 0", with([&](TBetriebDatei& r) { r.Fremdkapital[1] = -1; })},
        {"expense below 0", with([&](TBetriebDatei& r) { r.Gesamtaufwand[1] = -600; })},
        {"price below 0", with([&](TBetriebDatei& r) { r.Stueckpreis[1] = -1; })},
        {"turnover 1e300", with([&](TBetriebDatei& r) { r.Umsatz[1] = 1e300; })},
        {"count 0", with([&](TBetriebDatei& r) { r.count = 0; })},
        {"count 6", with([&](TBetriebDatei& r) { r.count = 6; })},
        {"cut off", EncodeBetriebDatei(sound).left(BetriebRecordSize - 1)},
        {"a record and a tail", EncodeBetriebDatei(sound) + QByteArray(8, '\0')},
        {"random bytes of a record", random},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodeBetriebFile(c.bytes));
        BetriebState kept;
        ApplyBetriebRecord(kept, sound);
        kept.BetriebFileName = dir.filePath(QStringLiteral("bad.bkz"));
        ASSERT_TRUE(rtl::WriteFileBytes(kept.BetriebFileName, c.bytes));
        EXPECT_FALSE(LoadBetriebFile(kept));
        EXPECT_EQ(kept.BetriebPeriodCount, 2);
        EXPECT_EQ(kept.Umsatz, sound.Umsatz);
    }
}

}  // namespace

namespace {

// "Speichern" writes only what "Öffnen" takes again.
TEST(BetriebSave, ACaseOpeningWouldRefuseIsNotWritten)
{
    QTemporaryDir dir;
    BetriebState st;
    st.BetriebPeriodCount = 1;
    st.Produktion[0] = 10;
    st.Stueckpreis[0] = 2;
    st.Umsatz[0] = 25;  // not 10 × 2
    st.BetriebFileName = dir.filePath(QStringLiteral("x.bkz"));
    QString why;
    EXPECT_FALSE(SaveBetriebFile(st, &why));
    EXPECT_EQ(why, QStringLiteral("Periode/Betrieb 1: Absatzmenge*Preis <> Umsatz."));
    EXPECT_FALSE(QFile::exists(st.BetriebFileName));
    st.Umsatz[0] = 20;
    EXPECT_TRUE(SaveBetriebFile(st));
}

}  // namespace
