// Total-cost comparison of the discount models: the list of alternatives,
// the optimum lines, the grid, its limits and the print lists.
#include "procurement/U_OptBestComparison.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "testsupport/PrintQString.h"

namespace {

// M = 1000, F = 100, p = 10, rE = 20 %; discounts 400 at 9,50, 800 at 9.
class OptComparisonTest : public ::testing::Test {
protected:
    // The expected texts use German number formatting, with decimal commas and dot thousands as in
    // "9.845,00 €", so every test sets these settings first.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Builds and evaluates a state from the eleven input texts in field order: 1000, 100, the
    // third input, 10, 20, the two optional texts, then the discounts 400 at 9,5 and 800 at 9. The
    // optional texts default to empty.
    static OptBestState Evaluated(int model, const char* C = "", const char* rF = "",
                                  const char* rV = "")
    {
        OptBestState s;
        s.OptModel = quint16(model);
        // Only models 9 and 12 switch the outside store on.
        s.OutsideStoreOn = model == 9 || model == 12;
        std::array<QString, OptFieldCount> texts{"1000", "100", C,     "10",  "20", rF,
                                                 rV,     "400", "9,5", "800", "9"};
        // An empty optional means the texts passed the input check. A failure is recorded, but the
        // state is still evaluated.
        EXPECT_FALSE(CheckOptInputs(s, texts).has_value());
        EvaluateOptModel(s);
        return s;
    }

    // The text drawn at (x, y), or "<none>".
    static QString CmpTextAt(const OptSheet& sheet, double x, double y)
    {
        // Positions are compared exactly as doubles, and the first text found at a position wins.
        for (const OptSheetText& t : sheet.texts)
            if (t.x == x && t.y == y)
                return t.text;
        // The marker tells a missing text apart from an empty one.
        return QStringLiteral("<none>");
    }

    static QStringList GridRow(const OptComparison& c, int row)
    {
        // Rows beyond the grid give an empty list, so later value() and mid() checks fail as a
        // mismatch rather than reading out of range.
        return row < c.grid.cells.size() ? c.grid.cells.at(row) : QStringList{};
    }
};

TEST_F(OptComparisonTest, Model7ListsTheAlternativesGridAndOptimumBelow)
{
    const OptBestState s = Evaluated(7);
    const OptComparison c = DrawTotalCostComparison(s, QStringLiteral("TITEL"));
    const OptSheet& sheet = c.comparison;
    EXPECT_TRUE(sheet.drawn);
    // Model 7 draws only the comparison sheet, not the base sheet.
    EXPECT_FALSE(c.base.drawn);
    EXPECT_EQ((std::array{sheet.xMin, sheet.xMax, sheet.yMin, sheet.yMax}),
              (std::array{-15.0, 15.0, -1.0, 10.0}));
    EXPECT_EQ(CmpTextAt(sheet, -15, 10), "VERGLEICH DER GESAMTKOSTEN");
    EXPECT_EQ(CmpTextAt(sheet, -15, 9), "FÜR ALTERNATIVE STÜCKPREISE UND BESTELLMENGEN");
    // The three alternatives stand one unit apart from y 7 downwards, and y 4 stays free.
    EXPECT_EQ(CmpTextAt(sheet, -15, 7),
              " 1. Alternative: Bestellmenge = Mindestmenge der 2. Rabattstufe");
    EXPECT_EQ(CmpTextAt(sheet, -15, 6),
              " 2. Alternative: Bestellmenge = Mindestmenge der 1. Rabattstufe");
    EXPECT_EQ(CmpTextAt(sheet, -15, 5), " 3. Alternative: Optimum der Grundstufe");
    EXPECT_EQ(CmpTextAt(sheet, -15, 4), "<none>");
    // The optimum under the list, on the comparison sheet itself.
    EXPECT_EQ(CmpTextAt(sheet, -15, 2),
              "Optimale Lösung unter Berücksichtigung von Mindestabnahmemengen");
    EXPECT_EQ(CmpTextAt(sheet, -15, 1), "OPTIMALE BESTELLMENGE (Stück) : ");
    // At the optimum, 800 pieces at price 9 cost 1000 * 9 = 9000 for goods, 1000 / 800 * 100 = 125
    // for ordering and 800 / 2 * 9 * 0.2 = 720 for holding. That makes 9845 in all, the same
    // figures as in grid row 2.
    EXPECT_EQ(CmpTextAt(sheet, 2, 1), "      800,00");
    EXPECT_EQ(CmpTextAt(sheet, -15, 0), "MINIMUM DER GESAMTKOSTEN  : ");
    EXPECT_EQ(CmpTextAt(sheet, 2, 0), "  9.845,00 €");

    // Titles, three lines, no optimum lines in the list of model 7.
    EXPECT_EQ(c.printList1,
              (QStringList{"TITEL", "@", "VERGLEICH DER GESAMTKOSTEN", "@",
                           "FÜR ALTERNATIVE STÜCKPREISE UND BESTELLMENGEN", "@",
                           " 1. Alternative: Bestellmenge = Mindestmenge der 2. Rabattstufe", "@",
                           " 2. Alternative: Bestellmenge = Mindestmenge der 1. Rabattstufe", "@",
                           " 3. Alternative: Optimum der Grundstufe", "@"}));
    // Model 7 fills no second print list.
    EXPECT_FALSE(c.writesList2);

    const OptCostTable& g = c.grid;
    EXPECT_TRUE(c.writesGrid);
    EXPECT_TRUE(g.message.isEmpty());
    // Two heading rows plus one row per alternative give five rows. Only the first three columns
    // get their own widths, and the rest take 150.
    EXPECT_EQ(g.colCount, 7);
    EXPECT_EQ(g.rowCount, 5);
    EXPECT_EQ(g.defaultColWidth, 150);
    EXPECT_EQ(g.colWidths, (std::map<int, int>{{0, 40}, {1, 100}, {2, 100}}));
    EXPECT_EQ(GridRow(c, 0), (QStringList{"NR", " BESTELL- ", " STÜCK- ", "FIXE BEST.",
                                          "  LAGER-  ", " EINKAUFSPREIS  ", " GESAMTKOSTEN    "}));
    EXPECT_EQ(GridRow(c, 1), (QStringList{" ", "  MENGE   ", " PREIS  ", "  KOSTEN  ", "  KOSTEN  ",
                                          "   DER WARE     ", " "}));
    EXPECT_EQ(GridRow(c, 2),
              (QStringList{" 1", "       800", "    9,00 €", "     125,00 €", "        720,00 €",
                           "      9.000,00 €", "       9.845,00 €"}));
    // Row 4 is the base-level optimum: sqrt(2 * 1000 * 100 / (10 * 0.2)) = 316.23, shown as 316
    // pieces. Its ordering cost, 1000 / 316.23 * 100, is again 316,23.
    EXPECT_EQ(GridRow(c, 4).mid(0, 4),
              (QStringList{" 3", "       316", "   10,00 €", "     316,23 €"}));
}

// --- which entries are shown, and where -----------------------------------------

// A state of model whose shown set holds the given quantities; each entry
// costs 10 000 at a price of 9. Discounts at 400 and 800.
OptBestState CmpStateWithSet(int model, const std::vector<double>& qty, LevelArray level = {})
{
    OptBestState s;
    s.OptModel = quint16(model);
    s.OptDemand = 1000;
    s.OptFixCost = 100;
    s.DiscountQty1 = 400;
    s.DiscountQty2 = 800;
    // Models 8 and 11 keep their entries in the capacity arrays, models 9 and 12 in the outside
    // arrays, and all other models in the plain ones. The levels go to the outside or the plain
    // level array in the same way.
    const bool capacity = model == 8 || model == 11, outside = model == 9 || model == 12;
    AltArray& q = capacity ? s.CapAltQty : outside ? s.OutAltQty : s.AltQty;
    AltArray& total = capacity ? s.CapAltTotal : outside ? s.OutAltTotal : s.AltTotal;
    (outside ? s.LevelOutQty : s.LevelOptQty) = level;
    // The arrays are filled from index 1, one entry per quantity, and index 0 is left as
    // constructed.
    for (int i = 1; i <= int(qty.size()); ++i) {
        q[i] = qty[i - 1];
        total[i] = 10000;
        s.AltPrice[i] = 9;
        s.AltLabel[i] = QStringLiteral("L%1").arg(i);
    }
    return s;
}

// One case of the shown set: the model, the quantities and levels passed to CmpStateWithSet, and
// the expected list lines and grid number cells.
struct CmpShownCase {
    const char* name;
    int model;
    std::vector<double> qty;
    LevelArray level;
    QStringList lines;   // the list lines at y = 7 … 3, "" where none stands
    QStringList counts;  // the number cells of the grid rows 2 … the last
};

// Lets gtest print a failing case by its name.
void PrintTo(const CmpShownCase& c, std::ostream* os)
{
    *os << c.name;
}

class OptComparisonShown : public OptComparisonTest,
                           public ::testing::WithParamInterface<CmpShownCase> {};

TEST_P(OptComparisonShown, ListAndGridRowsKeepTheirPositions)
{
    const CmpShownCase& c = GetParam();
    const OptBestState s = CmpStateWithSet(c.model, c.qty, c.level);
    const OptComparison r = DrawTotalCostComparison(s, QString());
    QStringList lines;
    // Texts at these heights that are not alternative lines count as empty.
    for (int y = 7; y >= 3; --y) {
        const QString t = CmpTextAt(r.comparison, -15, y);
        lines << (t.contains(QStringLiteral("Alternative")) ? t : QString());
    }
    EXPECT_EQ(lines, c.lines);
    // The grid ends with its last written row.
    EXPECT_EQ(r.grid.rowCount, c.counts.size() + 2);
    EXPECT_EQ(r.grid.cells.size(), r.grid.rowCount);
    QStringList counts;
    for (int row = 2; row < r.grid.rowCount; ++row)
        counts << GridRow(r, row).value(0);
    EXPECT_EQ(counts, c.counts);
    EXPECT_TRUE(r.grid.message.isEmpty());
}

// In levelOneFiltered the entry 900 equals the level-1 optimum and lies above the second minimum
// 800, so the first line stays empty. In atTheMinimumKept both levels sit on the minima 400 and
// 800, so both entries stay. In fiveOfSix only five of the six entries reach the list and the
// grid.
INSTANTIATE_TEST_SUITE_P(
    Sets, OptComparisonShown,
    ::testing::Values(CmpShownCase{"twoAlternatives",
                                   7,
                                   {800, 400},
                                   {},
                                   {" 1. Alternative: L1", " 2. Alternative: L2", "", "", ""},
                                   {" 1", " 2"}},
                      // A level-0 optimum above the first minimum is not offered at the
                      // base price: its line and row stay empty, the next keeps its place.
                      CmpShownCase{"levelZeroFiltered",
                                   8,
                                   {800, 500, 400},
                                   {500, 0, 0},
                                   {" 1. Alternative: L1", "", " 2. Alternative: L3", "", ""},
                                   {" 1", "", " 2"}},
                      CmpShownCase{"levelOneFiltered",
                                   9,
                                   {900, 800},
                                   {0, 900, 0},
                                   {"", " 1. Alternative: L2", "", "", ""},
                                   {"", " 1"}},
                      CmpShownCase{"atTheMinimumKept",
                                   10,
                                   {400, 800},
                                   {400, 800, 0},
                                   {" 1. Alternative: L1", " 2. Alternative: L2", "", "", ""},
                                   {" 1", " 2"}},
                      // A trailing filtered entry adds no empty row.
                      CmpShownCase{"lastFiltered",
                                   11,
                                   {800, 500},
                                   {500, 0, 0},
                                   {" 1. Alternative: L1", "", "", "", ""},
                                   {" 1"}},
                      CmpShownCase{"fiveOfSix",
                                   12,
                                   {900, 800, 700, 600, 500, 450},
                                   {},
                                   {" 1. Alternative: L1", " 2. Alternative: L2",
                                    " 3. Alternative: L3", " 4. Alternative: L4",
                                    " 5. Alternative: L5"},
                                   {" 1", " 2", " 3", " 4", " 5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptComparisonTest, PurchaseCellEmptyFromTenToTheSixteenth)
{
    // Purchases of 10^16 and 9 * 10^15 with small ordering and holding costs.
    OptBestState s = CmpStateWithSet(8, {5e8, 5e8});
    // A demand of 10^12 at prices 10000 and 9000 gives purchases of 10^16 and 9 * 10^15. Ordering
    // comes to 10^12 / (5 * 10^8) * 1 = 2000.
    s.OptDemand = 1e12;
    s.OptFixCost = 1;
    s.AltPrice[1] = 10000;
    s.AltPrice[2] = 9000;
    s.CapAltTotal[1] = 1e16 + 3000;
    s.CapAltTotal[2] = 9e15 + 3000;
    const OptComparison r = DrawTotalCostComparison(s, QString());
    // Stops here if a limit message came, since the cell checks below would then compare a stopped
    // grid.
    ASSERT_TRUE(r.grid.message.isEmpty());
    // In row 2 the purchase cell for 10^16 stays empty, while the total of 10^16 + 3000 is still
    // written. Row 3's purchase of 9 * 10^15 is written in full.
    EXPECT_EQ(GridRow(r, 2).mid(3), (QStringList{"   2.000,00 €", "      1.000,00 €", "",
                                                 "10.000.000.000.003.000,00 €"}));
    EXPECT_EQ(GridRow(r, 3).value(5), "9.000.000.000.000.000,00 €");
}

// --- limits ----------------------------------------------------------------------

struct CmpLimitCase {
    const char* name;
    int model;
    // Applied to the state built from the quantities 800, 400 and 300, before drawing.
    std::function<void(OptBestState&)> change;
    int rowsWritten;  // grid rows holding an alternative before the stop; -1: no stop
};

void PrintTo(const CmpLimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class OptComparisonLimits : public OptComparisonTest,
                            public ::testing::WithParamInterface<CmpLimitCase> {};

TEST_P(OptComparisonLimits, ValueBeyondItsLimitStopsWithOneMessage)
{
    const CmpLimitCase& c = GetParam();
    OptBestState s = CmpStateWithSet(c.model, {800, 400, 300});
    c.change(s);
    const OptComparison r = DrawTotalCostComparison(s, QString());
    // Counts the grid rows from row 2 on whose number cell is filled.
    int written = 0;
    for (int row = 2; row < r.grid.cells.size(); ++row)
        written += GridRow(r, row).value(0).isEmpty() ? 0 : 1;
    // A negative count means the changed value is still within its limit.
    if (c.rowsWritten < 0) {
        EXPECT_TRUE(r.grid.message.isEmpty());
        return;
    }
    EXPECT_EQ(r.grid.message, kOptResultsTooLarge);
    EXPECT_EQ(written, c.rowsWritten);
    // The row count stays 8 wherever the stop falls.
    EXPECT_EQ(r.grid.rowCount, 8);
    // The list stands; models 7 and 8 lose their optimum lines.
    EXPECT_EQ(CmpTextAt(r.comparison, -15, 7), " 1. Alternative: L1");
    // Models 11 and 12 put the optimum quantity line at y 2, the other models at y 1.
    const bool optimumShown = CmpTextAt(r.comparison, -15, c.model >= 11 ? 2 : 1) ==
                              QStringLiteral("OPTIMALE BESTELLMENGE (Stück) : ");
    EXPECT_EQ(optimumShown, c.model >= 9);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, OptComparisonLimits,
    ::testing::Values(
        CmpLimitCase{"quantity", 7, [](OptBestState& s) { s.AltQty[3] = 1e9; }, 0},
        CmpLimitCase{"quantityAtLimit", 7, [](OptBestState& s) { s.AltQty[3] = 999999999.99; }, -1},
        CmpLimitCase{"price", 8, [](OptBestState& s) { s.AltPrice[2] = 100000; }, 0},
        CmpLimitCase{"orderingOfTheSecondRow", 7, [](OptBestState& s) { s.AltQty[2] = 1e-6; }, 1},
        CmpLimitCase{"holdingOfTheThirdRow", 9, [](OptBestState& s) { s.OutAltTotal[3] = 2e10; },
                     2},
        CmpLimitCase{"shortageCost", 10, [](OptBestState& s) { s.AltShortageCost[4] = 1e9; }, 0},
        CmpLimitCase{"purchaseOfTheRow", 11,
                     [](OptBestState& s) {
                         // A demand of 10^13 keeps row 1's purchase at 9 * 10^13, but lifts row
                         // 2's to about 10^18 at price 99999.
                         s.OptDemand = 1e13;
                         s.AltPrice[2] = 99999;
                     },
                     1},
        // Model 12 checks a sixth entry, model 11 does not.
        CmpLimitCase{"sixthEntryOfModel12", 12, [](OptBestState& s) { s.AltPrice[6] = 1e5; }, 0},
        CmpLimitCase{"sixthEntryOfModel11", 11, [](OptBestState& s) { s.AltPrice[6] = 1e5; }, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- optimum lines of each model ----------------------------------------------------

TEST_F(OptComparisonTest, Model8TitleFollowsTheCapacity)
{
    // With 1000 as the third input, model 8 shows the same optimum title as model 7. It writes its
    // total label with one space before the colon, and nothing stands at y -1.
    const OptComparison fits = DrawTotalCostComparison(Evaluated(8, "1000"), QString());
    EXPECT_EQ(CmpTextAt(fits.comparison, -15, 2),
              "Optimale Lösung unter Berücksichtigung von Mindestabnahmemengen");
    EXPECT_EQ(CmpTextAt(fits.comparison, -15, 0), "MINIMUM DER GESAMTKOSTEN : ");
    EXPECT_EQ(CmpTextAt(fits.comparison, -15, -1), "<none>");

    // With 500 the optimum falls to 400 pieces. The title then names the capacity, and a note at y
    // -1 states that the capacity prevents a cheaper solution.
    const OptBestState s = Evaluated(8, "500");
    const OptComparison bound = DrawTotalCostComparison(s, QString());
    EXPECT_EQ(CmpTextAt(bound.comparison, -15, 2),
              "Optimale Lösung unter Berücksichtigung von Mindestabnahme und Lagerkapazität");
    EXPECT_EQ(CmpTextAt(bound.comparison, 2, 1), "      400,00");
    EXPECT_EQ(CmpTextAt(bound.comparison, -15, -1),
              "Die beschränkte Lagerkapazität verhindert eine kostengünstigere Lösung.");
    // Neither title goes into the list of model 8.
    EXPECT_FALSE(bound.printList1.join('|').contains(QStringLiteral("Optimale Lösung")));
}

TEST_F(OptComparisonTest, Models9To12ListTheirOptimumAfterTheAlternatives)
{
    // A model, its evaluated state and the expected end of its first print list.
    struct Case {
        int model;
        OptBestState s;
        QStringList tail;  // the end of PrintList1
    };
    const Case cases[] = {
        {9,
         Evaluated(9, "500", "30"),
         {"Optimale Lösung unter Berücksichtigung von Mindestabnahme und Fremdlagerkosten ", "@",
          "OPTIMALE BESTELLMENGE (Stück) : ", "              800,00",
          "MINIMUM DER GESAMTKOSTEN  : ", "          9.895,63 €",
          "Für diese Optimallösung muß ein Fremdlager in Anspruch genommen werden.", "@"}},
        {10,
         Evaluated(10, "", "", "60"),
         {"Optimale Lösung unter Berücksichtigung von Mindestabnahmemengen", "@",
          "OPTIMALE BESTELLMENGE (Stück) : ", "              800,00",
          "MINIMUM DER GESAMTKOSTEN : ", "          9.665,00 €"}},
        {11,
         Evaluated(11, "500", "", "60"),
         {"Optimale Lösung unter Berücksichtigung von Mindestabnahme und Lagerkapazität ", "@",
          "OPTIMALE BESTELLMENGE (Stück) : ", "              800,00",
          "MINIMUM DER GESAMTKOSTEN : ", "          9.710,00 €",
          "Die beschränkte Lagerkapazität verhindert eine kostengünstigere Lösung.   ", "@"}},
        {12,
         Evaluated(12, "700", "30", "60"),
         {"Optimale Lösung unter Berücksichtigung von Mindestabnahme und Fremdlagerkosten", " ",
          "OPTIMALE BESTELLMENGE (Stück) : ", "              800,00",
          "MINIMUM DER GESAMTKOSTEN : ", "          9.665,00 €"}},
    };
    for (const Case& c : cases) {
        // None of these states compares three optima, and ASSERT ends the test at the first one
        // that does.
        ASSERT_FALSE(OptComparesThreeOptima(c.s)) << c.model;
        const OptComparison r = WriteTotalCostComparison(c.s, QStringLiteral("T"), "€");
        const QStringList& l = r.printList1;
        // Model 9 heads its list with the grid's title, as models 7 and 8.
        EXPECT_EQ(l.value(c.model == 9 ? 2 : 0), "VERGLEICH DER GESAMTKOSTEN") << c.model;
        EXPECT_EQ(l.mid(l.size() - c.tail.size()), c.tail) << c.model;
        // Models 11 and 12 start the optimum lines one unit higher, at y 3. The quantity text
        // stands at x 5, one unit below the title.
        const double top = c.model >= 11 ? 3 : 2;
        EXPECT_EQ(CmpTextAt(r.comparison, -15, top), c.tail.at(0)) << c.model;
        EXPECT_EQ(CmpTextAt(r.comparison, 5, top - 1), c.tail.at(3)) << c.model;
        // Model 9 keeps seven grid columns like model 7, while models 10 to 12 have nine. This
        // moves the price and the ordering heading one column to the right.
        EXPECT_EQ(r.grid.colCount, c.model == 9 ? 7 : 9) << c.model;
        // The minimum of level 1 at its price, cents and all.
        EXPECT_EQ(GridRow(r, 3).mid(0, 2), (QStringList{" 2", "       400"})) << c.model;
        EXPECT_EQ(GridRow(r, 3).value(c.model == 9 ? 2 : 3), "    9,50 €") << c.model;
        EXPECT_EQ(GridRow(r, 0).value(c.model == 9 ? 3 : 4), c.model == 9    ? "FIXE BEST."
                                                             : c.model == 10 ? "BESTELL-"
                                                                             : "FIXE BEST-")
            << c.model;
    }
}

// --- model 12 with a binding store ------------------------------------------------

TEST_F(OptComparisonTest, Model12ComparesItsThreeOptimaBesideItsInputs)
{
    OptBestState s = Evaluated(12, "500", "30", "60");
    // With 500 as the third input and both optional texts set, model 12 takes the three-optima
    // path, which draws a base sheet and no grid.
    ASSERT_TRUE(OptComparesThreeOptima(s));
    const OptComparison r = WriteTotalCostComparison(s, QStringLiteral("T"), "€");
    EXPECT_FALSE(r.writesGrid);
    ASSERT_TRUE(r.base.drawn);
    // Both sheets reach down to y -2 and right to x 15.
    EXPECT_EQ((std::array{r.base.xMax, r.base.yMin, r.comparison.xMax, r.comparison.yMin}),
              (std::array{15.0, -2.0, 15.0, -2.0}));
    // The price of the level the outside-store optimum reaches.
    EXPECT_EQ(CmpTextAt(r.base, -15, 8), "Rabattstufe 2: Stückpreis je Mengeneinheit :");
    EXPECT_EQ(CmpTextAt(r.base, 5, 8), "      9,00 €");
    // The first list ends with the capacity label, its value and two blank cells.
    ASSERT_EQ(r.printList1.size(), 28);
    EXPECT_EQ(
        r.printList1.mid(24),
        (QStringList{"Kapazitätsgrenze des Eigenlagers (Stück) :", "      500,00", " ", " "}));

    EXPECT_EQ(CmpTextAt(r.comparison, -15, 10), "K O S T E N V E R G L E I C H");
    EXPECT_EQ(CmpTextAt(r.comparison, 3, 9), "mit Kapazitätsbeschränkung");
    EXPECT_EQ(CmpTextAt(r.comparison, 9, 8), "mit Fremdlager");
    // Nothing is drawn at x -3 or x 3 on the row at y 5.
    EXPECT_EQ(CmpTextAt(r.comparison, -3, 5), "<none>");
    EXPECT_EQ(CmpTextAt(r.comparison, 3, 5), "<none>");
    ASSERT_TRUE(r.writesList2);
    // The second list opens with its title and the split headings of its columns.
    ASSERT_EQ(r.printList2.size(), 36);
    EXPECT_EQ(r.printList2.mid(0, 12),
              (QStringList{"K O S T E N V E R G L E I C H", "@", " ", " ", " ", "ohne Kapazitäts-",
                           "mit Kapazitätsbeschränkung", " ", " ", "beschränkung",
                           "ohne Fremdlager", "mit Fremdlager"}));
    // Only the first three of the four cells from index 20 are checked.
    EXPECT_EQ(r.printList2.mid(20, 4).mid(0, 3), (QStringList{"KOSTEN FREMDLAGER :", " ", " "}));
    // The three totals end the list. The third, 9670, also stands at x 9, under the outside-store
    // heading drawn at x 9.
    EXPECT_EQ(r.printList2.mid(32), (QStringList{"GESAMTKOSTEN  (€)              :", "  9.665,00 €",
                                                 "  9.710,00 €", "  9.670,00 €"}));
    EXPECT_EQ(CmpTextAt(r.comparison, 9, 2), "  9.670,00 €");

    // Purchase and total rows only below their bounds; whole units above
    // a thousand million.
    s.OptPurchase = 1e9;
    s.OptTotal = 999999999.4;
    // DrawModel12Comparison redraws the comparison from the changed state.
    const OptComparison big = DrawModel12Comparison(s, "€");
    EXPECT_EQ(big.printList2.mid(28, 2),
              (QStringList{"EINKAUFSPREIS DER WARE :", "1.000.000.000 €"}));
    EXPECT_EQ(big.printList2.mid(32, 2),
              (QStringList{"GESAMTKOSTEN  (€)              :", " 999.999.999 €"}));
    // With purchase cost and total near 10^12, the second list drops to 28 entries, and neither
    // row is drawn at y 3 or y 2.
    s.OptPurchaseCost = 999999999999.4;
    s.OptTotal = 999999999999.4;
    const OptComparison none = DrawModel12Comparison(s, "€");
    EXPECT_EQ(none.printList2.size(), 28);
    EXPECT_EQ(CmpTextAt(none.comparison, -15, 3), "<none>");
    EXPECT_EQ(CmpTextAt(none.comparison, -15, 2), "<none>");
}

}  // namespace
