// The order-point method and the own/outside warehouse comparison: the
// worked examples, the checks and their write-backs, the stock table and
// the steps and units that must never be 0.
#include "procurement/U_Bestell.h"
#include "procurement/U_Lager.h"
#include "procurement/U_OptBest_CostTables.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

class UBestellLager : public ::testing::Test {
protected:
    // German settings: the texts are read with a decimal comma, and the tables show thousands
    // points, as in "2.400" and "1.000,50 €".
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

TEST_F(UBestellLager, OrderPointExampleWithoutAndWithShortages)
{
    OrderPointState s;
    // Texts in field order: order quantity, daily demand, lead time, safety stock and service
    // level, the same order as the field numbers 1 to 5 below.
    OrderPointTexts t{"200", "10", "5", "20", "100"};
    // The check returns nothing on success, so ASSERT_FALSE means every field was accepted.
    ASSERT_FALSE(CheckOrderPointInput(s, t));
    ComputeOrderPoint(s);
    // Reorder level 70 = 10 per day × 5 days + safety stock 20. Maximum stock 220 = 200 + 20.
    // Interval 20 = 200 / 10 days. A service level of 100 leaves no shortage.
    EXPECT_EQ(s.ReorderLevel, 70);
    EXPECT_EQ(s.MaxStock, 220);
    EXPECT_EQ(s.OrderInterval, 20);
    EXPECT_EQ(s.ShortageQty, 0);
    const KostenGridTable g = ShowStockTable(s);
    // Column 1 falls by the daily demand: day 1 holds 220 and day 20 holds 220 − 19 × 10 = 30.
    // Column 3 continues with day 21.
    EXPECT_EQ(g.rowCount(), 21);
    EXPECT_EQ(g.rows[1][1].trimmed(), "220");
    EXPECT_EQ(g.rows[20][1].trimmed(), "30");  // day 20
    EXPECT_EQ(g.rows[1][3].trimmed(), "20");   // day 21: 20 is not below 20
    EXPECT_EQ(g.rows[2][3].trimmed(), "220");  // day 22: refilled
    // The print list opens with the title, the "@" entry, then the label and its right-aligned
    // quantity.
    EXPECT_EQ(ShowOrderPointSheet(s).PrintList.mid(0, 4),
              (QStringList{"BESTELLZEITPUNKT", "@",
                           "(Optimale) Bestellmenge in Stück: ", "         200"}));

    OrderPointState p;
    p.ShortagesPlanned = true;
    // With shortages planned, service level 90 and no safety stock: the shortage is 10 % of 200 =
    // 20, the maximum stock is 200 − 20 = 180, and the reorder level is 50 − 20 = 30.
    OrderPointTexts u{"200", "10", "5", "0", "90"};
    ASSERT_FALSE(CheckOrderPointInput(p, u));
    ComputeOrderPoint(p);
    EXPECT_EQ(p.MaxStock, 180);
    EXPECT_EQ(p.ShortageQty, 20);
    EXPECT_EQ(p.ReorderLevel, 30);
}

TEST_F(UBestellLager, OrderPointChecksStopAtTheFirstFault)
{
    // Field is the number of the field the message belongs to, counted from 1 as in the text
    // order.
    struct Case {
        OrderPointTexts texts;
        bool shortages;
        const char* message;
        int field;
    };
    // Only the first faulty field is reported. A service level of 100 or more is refused only when
    // shortages are planned; with them off, the same 100 passes in the other cases.
    const Case cases[] = {
        {{"", "10", "5", "0", "100"}, false, "Die Bestellmenge ist nicht korrekt!", 1},
        {{"200", "x", "5", "0", "100"}, false, "Der Tagesbedarf ist nicht korrekt!", 2},
        {{"200", "10", "1,5", "0", "100"},
         false,
         "Die Lieferzeit muß eine natürliche Zahl sein!",
         3},
        {{"200", "10", "5", "y", "100"},
         false,
         "Der Sicherheitsbestand muß eine natürliche Zahl sein!",
         4},
        {{"200", "10", "5", "0", "z"}, true, "Der Servicegrad muß eine %natürliche Zahl sein!", 5},
        {{"200", "10", "5", "300", "100"},
         false,
         "Der Sicherheitsbestand muß kleiner \nals die Bestellmenge sein !\n Bitte korrigieren !",
         4},
        {{"200", "10", "5", "0", "100"},
         true,
         " Da Fehlmengen berücksichtigt werden sollen,\n muß der Servicegrad < 100 % sein ! \n "
         "Bitte korrigieren ! ",
         5},
        {{"200", "10", "5", "0", "100,01"},
         true,
         " Da Fehlmengen berücksichtigt werden sollen,\n muß der Servicegrad < 100 % sein ! \n "
         "Bitte korrigieren ! ",
         5},
        // No quantity, time or level below 0, never as its absolute value.
        {{"-1", "10", "5", "0", "100"}, false, "Die Bestellmenge ist nicht korrekt!", 1},
        {{"200", "-1", "5", "0", "100"}, false, "Der Tagesbedarf ist nicht korrekt!", 2},
        {{"200", "10", "-1", "0", "100"},
         false,
         "Die Lieferzeit muß eine natürliche Zahl sein!",
         3},
        {{"200", "10", "5", "-1", "100"},
         false,
         "Der Sicherheitsbestand muß eine natürliche Zahl sein!",
         4},
        {{"200", "10", "5", "0", "-1"}, true, "Der Servicegrad muß eine %natürliche Zahl sein!", 5},
        // Pieces with decimals are refused, never cut to whole ones.
        {{"200,5", "10", "5", "0", "100"}, false, "Die Bestellmenge ist nicht korrekt!", 1},
        {{"200", "10,5", "5", "0", "100"}, false, "Der Tagesbedarf ist nicht korrekt!", 2},
        {{"200", "10", "5", "1,5", "100"},
         false,
         "Der Sicherheitsbestand muß eine natürliche Zahl sein!",
         4},
    };
    for (const Case& c : cases) {
        OrderPointState s;
        // Set before the check, because whether a service level of 100 is accepted depends on it.
        s.ShortagesPlanned = c.shortages;
        OrderPointTexts t = c.texts;
        const auto failed = CheckOrderPointInput(s, t);
        ASSERT_TRUE(failed) << c.message;
        EXPECT_EQ(failed->Message, QString::fromUtf8(c.message));
        EXPECT_EQ(failed->Field, c.field);
        // A refused input leaves the state marked as not accepted, so nothing is computed from it.
        EXPECT_FALSE(s.OrderPointInputOk);
    }
}

TEST_F(UBestellLager, LongIntervalsAndSmallStocksKeepTheTableAndChartUsable)
{
    OrderPointState s;
    // Quantity 300 at 10 a day gives a 30-day interval, and the table grows from 21 to 41 rows.
    OrderPointTexts t{"300", "10", "2", "0", "100"};
    ASSERT_FALSE(CheckOrderPointInput(s, t));
    ComputeOrderPoint(s);
    EXPECT_EQ(ShowStockTable(s).rowCount(), 41);
    // A daily demand of 0 is accepted. The interval becomes 0, and the table still fills with the
    // stock standing at 200 throughout.
    OrderPointTexts z{"200", "0", "2", "0", "100"};
    ASSERT_FALSE(CheckOrderPointInput(s, z));
    ComputeOrderPoint(s);
    EXPECT_EQ(s.OrderInterval, 0);
    const KostenGridTable g = ShowStockTable(s);
    EXPECT_EQ(g.rows[20][7].trimmed(), "200");  // constant stock
    struct Unit {
        double maxStock, unit;
    };
    // The chart unit is a tenth of the maximum stock (500 → 50, 1500 → 150, 80 → 8), but never
    // below 1 (3 → 1, 0 → 1).
    for (const Unit u : {Unit{500, 50}, Unit{1500, 150}, Unit{80, 8}, Unit{3, 1}, Unit{0, 1}})
        EXPECT_EQ(StockChartUnit(u.maxStock), u.unit) << u.maxStock;
}

TEST_F(UBestellLager, WarehouseExampleAndItsCases)
{
    WarehouseState s;
    // No cost or quantity below 0: refused with its field, nothing stored.
    const char* const messages[5] = {"Eingabefehler bei den Fixkosten Eigenlager!",
                                     "Eingabefehler bei den Stückkosten Eigenlager!",
                                     "Eingabefehler bei den Fixkosten Fremdlager!",
                                     "Eingabefehler bei den Stückkosten Fremdlager!",
                                     "Eingabefehler bei erwarteten Lagermengen"};
    // Each field in turn gets −1 while the others stay valid. The expected field number is the
    // index plus 1.
    for (int field = 0; field < 5; ++field) {
        std::array<QString, 5> negative{"5000", "2", "1000", "6", "2000"};
        negative[field] = QStringLiteral("-1");
        // A fresh state for each refusal, to show that nothing of the rejected input was stored.
        WarehouseState untouched;
        const auto failed = ReadWarehouseInputs(untouched, negative);
        ASSERT_TRUE(failed) << field;
        EXPECT_EQ(failed->Message, QString::fromUtf8(messages[field]));
        EXPECT_EQ(failed->Field, field + 1);
        EXPECT_EQ(negative[field], "-1");  // the text stays as typed
        EXPECT_EQ(untouched.OwnFixedCost, 0);
    }
    // Own store: fixed 5000, 2 per piece. Outside store: fixed 1000, 6 per piece. Expected
    // quantity 2000.
    std::array<QString, 5> t{"5000", "2", "1000", "6", "2000"};
    ASSERT_FALSE(ReadWarehouseInputs(s, t));
    ComputeCriticalQuantity(s);
    // The costs cross at (5000 − 1000) / (6 − 2) = 1000 pieces.
    EXPECT_EQ(s.CriticalQty, 1000);
    EXPECT_EQ(s.QtyStep, 200);
    const WarehouseTables tables = ShowWarehouseCostTables(s);
    // Row 2 holds quantity 200 (see the cents test), so row 13 is 12 × 200 = 2.400.
    ASSERT_EQ(tables.Own.rowCount(), 14);
    EXPECT_EQ(tables.Own.rows[13][0].trimmed(), "2.400");
    const WarehouseSheets sheets = ShowWarehouseSheets(s);
    // At the expected 2000 pieces: own 5000 + 2 × 2000 = 9.000 €, outside 1000 + 6 × 2000 = 13.000
    // €.
    EXPECT_TRUE(sheets.PrintList.contains(QStringLiteral("      9.000 €")));
    EXPECT_TRUE(sheets.PrintList.contains(QStringLiteral("     13.000 €")));
    // Quantities read with thousands points on both sheets and in the table.
    WarehouseState big{41000, 2, 1000, 6, 10001};
    ComputeCriticalQuantity(big);
    const QString bigList = ShowWarehouseSheets(big).PrintList.join(u'|');
    for (const char* quantity : {"10.001 Stück", "10.000 Stück"})
        EXPECT_TRUE(bigList.contains(QString::fromUtf8(quantity))) << quantity;
    EXPECT_FALSE(bigList.contains(QStringLiteral("10001")));
    // With a step of 2000, row 6 is 5 × 2000 = 10.000, shown with a thousands point.
    EXPECT_EQ(ShowWarehouseCostTables(big).Own.rows[6][0].trimmed(), "10.000");

    struct Step {
        double fe, ve, ff, vf, x, critical, step;
    };
    // Only equal or opposed costs give no crossing. In the third case (1028 − 1000) / (6 − 2) = 7,
    // with a step of 1.
    const Step steps[] = {
        {5000, 2, 1000, 2, 2000, 0, 400},  // equal unit costs: from the expected quantity
        {1000, 2, 5000, 6, 2000, 0, 400},  // negative quotient: none
        {1028, 2, 1000, 6, 100, 7, 1},
        {5000, 2, 1000, 2, 3, 0, 1},  // a step of 0 would stall the rows and the chart
    };
    for (const Step& c : steps) {
        WarehouseState w{c.fe, c.ve, c.ff, c.vf, c.x};
        ComputeCriticalQuantity(w);
        EXPECT_EQ(w.CriticalQty, c.critical) << c.fe;
        EXPECT_EQ(w.QtyStep, c.step) << c.fe;
    }
    // Three plain pairs of the storage chart scale; zero falls back to 1.
    EXPECT_EQ(StorageChartUnit(9800), 1000);
    EXPECT_EQ(StorageChartUnit(8), 0.8);
    EXPECT_EQ(StorageChartUnit(0), 1);
    // Scales of a figure without end come back at once.
    EXPECT_EQ(StorageChartUnit(HUGE_VAL), 1);
    EXPECT_EQ(StockChartUnit(HUGE_VAL), 1);
    EXPECT_EQ(OptCostTableLeadingDigitStep(HUGE_VAL), 1);
}

// Figures with cents are shown with cents: each sum is its exact value
// rounded once (1.000,50 + 200 x 2,005 = 1.401,50), in the table and on
// the comparison sheet alike; whole figures keep whole euros.
TEST_F(UBestellLager, WarehouseMoneyCarriesCentsWhereTheFiguresDo)
{
    // Crossing at (3000 − 1000,5) / (2,005 − 1). The step of 200 is asserted so that row 2 stands
    // for 200 pieces.
    WarehouseState s{1000.5, 2.005, 3000, 1, 200};
    ComputeCriticalQuantity(s);
    ASSERT_EQ(s.QtyStep, 200);
    const WarehouseTables tables = ShowWarehouseCostTables(s);
    // Row 2 at 200 pieces: 200 × 2,005 = 401,00 variable cost, and 1.000,50 + 401,00 = 1.401,50.
    EXPECT_EQ(tables.Own.rows[2][1].trimmed(), "1.000,50 €");
    EXPECT_EQ(tables.Own.rows[2][2].trimmed(), "401,00 €");
    EXPECT_EQ(tables.Own.rows[2][3].trimmed(), "1.401,50 €");
    const WarehouseSheets sheets = ShowWarehouseSheets(s);
    // Print list entries are padded to a fixed width, hence the leading spaces in the expected
    // texts.
    EXPECT_TRUE(sheets.PrintList.contains(QStringLiteral("   1.401,50 €")))
        << sheets.PrintList.join('|').toStdString();
    EXPECT_TRUE(sheets.PrintList.contains(QStringLiteral("   1.000,50 €")));
}

// Without a crossing above 0 the sheet and the paper say which store
// costs less at every quantity, and show no critical quantity of 0.
TEST_F(UBestellLager, WithoutACriticalQuantityTheCheaperStoreIsNamed)
{
    struct Case {
        double fe, ve, ff, vf;
        const char* sentence;
    };
    // Lower fixed and unit costs name the own store, and the reverse names the outside store. With
    // equal unit costs the fixed cost decides. Equal fixed costs with a lower own unit cost tie at
    // 0, hence "über 0". With everything equal, the sheet names no store.
    const Case cases[] = {
        {1000, 2, 5000, 6, "Das Eigenlager ist bei jeder Lagermenge kostengünstiger."},
        {5000, 6, 1000, 2, "Das Fremdlager ist bei jeder Lagermenge kostengünstiger."},
        {1000, 2, 2000, 2, "Das Eigenlager ist bei jeder Lagermenge kostengünstiger."},
        {3000, 2, 2000, 2, "Das Fremdlager ist bei jeder Lagermenge kostengünstiger."},
        {1000, 2, 1000, 6, "Das Eigenlager ist bei jeder Lagermenge über 0 kostengünstiger."},
        {1000, 2, 1000, 2, "Eigen- und Fremdlager kosten bei jeder Lagermenge gleich viel."},
    };
    for (const Case& c : cases) {
        WarehouseState w{c.fe, c.ve, c.ff, c.vf, 2000};
        ComputeCriticalQuantity(w);
        ASSERT_EQ(w.CriticalQty, 0) << c.sentence;
        const WarehouseSheets sheets = ShowWarehouseSheets(w);
        const QString sentence = QString::fromUtf8(c.sentence);
        bool onSheet = false;
        // Every sheet item is scanned: the sentence must appear once somewhere, and no item may
        // show a quantity of " 0 Stück".
        for (const SheetItem& item : sheets.Data.items) {
            onSheet = onSheet || item.text == sentence;
            EXPECT_FALSE(item.text.contains(QStringLiteral(" 0 Stück"))) << c.sentence;
        }
        EXPECT_TRUE(onSheet) << c.sentence;
        // In the print list the label is followed by "nicht vorhanden !!!", the sentence and the
        // "@" entry, in that order.
        const qsizetype at = sheets.PrintList.indexOf(QStringLiteral("Kritische Lagermenge :"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(sheets.PrintList.value(at + 1), "nicht vorhanden !!!");
        EXPECT_EQ(sheets.PrintList.value(at + 2), sentence);
        EXPECT_EQ(sheets.PrintList.value(at + 3), "@");
    }
    // A crossing below one piece shows its decimals, not a critical 0.
    WarehouseState small{1, 1, 0, 3, 10};
    ComputeCriticalQuantity(small);
    const QStringList list = ShowWarehouseSheets(small).PrintList;
    EXPECT_EQ(list.value(list.indexOf(QStringLiteral("Kritische Lagermenge :")) + 1).trimmed(),
              "0,50 Stück");
}

TEST_F(UBestellLager, WarehouseInputMessagesAndOverflow)
{
    WarehouseState s;
    // The empty own fixed cost is written back as "0" and accepted. The empty own unit cost after
    // it is refused, and reading stops there.
    std::array<QString, 5> t{"", "", "0", "", ""};
    const auto failed = ReadWarehouseInputs(s, t);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Message, "Eingabefehler bei den Stückkosten Eigenlager!");
    EXPECT_EQ(failed->Field, 2);
    EXPECT_EQ(t[0], "0");

    // Unit costs of 1e9 and 2e9 over 100 pieces run past what the table holds: the overflow is
    // flagged and the outside table stops at 2 rows.
    WarehouseState big{0, 1e9, 0, 2e9, 100};
    ComputeCriticalQuantity(big);
    const WarehouseTables tables = ShowWarehouseCostTables(big);
    EXPECT_TRUE(tables.Overflow);
    EXPECT_EQ(tables.Outside.rowCount(), 2);
}

}  // namespace
