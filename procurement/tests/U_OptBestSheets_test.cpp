// Result sheets and print lists of the order-quantity models.
#include "procurement/U_OptBestSheets.h"

#include "rtl/Regional.h"
#include "rtl/TypedFigure.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class OptSheetsTest : public ::testing::Test {
protected:
    // Every expected text below is formatted with the German settings set here, so decimals take a
    // comma and thousands a dot, as in "316,23" and "10.000,00 €".
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Gives a state ready for WriteOptimumSheets: the model number, the outside store switched on
    // for model 3 only, and seven input texts that CheckOptInputs must accept before
    // EvaluateOptModel fills the results. Any further fields of the OptFieldCount-long array stay
    // empty strings.
    static OptBestState Evaluated(int model, double C)
    {
        OptBestState s;
        s.OptModel = quint16(model);
        s.OutsideStoreOn = model == 3;
        // C goes in as the third text through QString::number, so C = 0 arrives as "0" and not as
        // an empty field.
        std::array<QString, OptFieldCount> texts{"1000", "50", QString::number(C), "10", "10",
                                                 "20",   ""};
        // CheckOptInputs reports a problem as a value, so an empty optional means that every text
        // was accepted.
        EXPECT_FALSE(CheckOptInputs(s, texts).has_value());
        EvaluateOptModel(s);
        return s;
    }

    static QString TextAt(const OptSheet& sheet, double x, double y)
    {
        for (const OptSheetText& t : sheet.texts)
            if (t.x == x && t.y == y)
                return t.text;
        return QStringLiteral("<none>");
    }
};

TEST_F(OptSheetsTest, Model1PrintsTheTitleInputsAndOptimumInRowsOfTwo)
{
    // With C = 0 and model 1, the writer gets the plain optimum case.
    OptBestState s = Evaluated(1, 0);
    const OptSheets r = WriteOptimumSheets(s, QStringLiteral("TITEL"), QStringLiteral("€"));
    // Model 1 shows no sheet buttons, draws no optimum sheet and writes no second list; everything
    // goes to printList1 and the base sheet.
    EXPECT_FALSE(r.sheetButtons);
    EXPECT_FALSE(r.optimum.drawn);
    EXPECT_FALSE(r.writesList2);
    // That is 11 rows of two entries: a label and its value.
    ASSERT_EQ(r.printList1.size(), 22);
    // The title row pairs the title with "@" rather than with a value.
    EXPECT_EQ(r.printList1.mid(0, 2), (QStringList{"TITEL", "@"}));
    EXPECT_EQ(r.printList1.mid(10, 2), (QStringList{"", ""}));
    EXPECT_EQ(r.printList1.mid(12, 2),
              (QStringList{"OPTIMALE BESTELLMENGE :", "      316,23 Mengeneinheiten"}));
    EXPECT_EQ(r.printList1.mid(16, 2),
              (QStringList{"EINKAUFSPREIS DER BESTELLTEN WARE :  ", " 10.000,00 €"}));
    EXPECT_EQ(r.printList1.mid(20, 2), (QStringList{"SERVICEGRAD:", "       100 %"}));
    // The optimum quantity printed in list 1 is the same text that is placed at (2, 5) on the base
    // sheet.
    EXPECT_EQ(TextAt(r.base, 2, 5), QStringLiteral("      316,23 Mengeneinheiten"));

    // A purchase at the bound leaves its line out; the others keep their rows.
    s.OptPurchaseCost = 999999999999.4;
    // With EoqQty at 0, the service-level row changes both its label spacing ("SERVICEGRAD :") and
    // its value (0 %).
    s.EoqQty = 0;
    const OptSheets big = WriteOptimumSheets(s, QStringLiteral("TITEL"), QStringLiteral("€"));
    // One pair less than the 22 above, because the purchase row was dropped.
    EXPECT_EQ(big.printList1.size(), 20);
    EXPECT_EQ(TextAt(big.base, -15, 3), QStringLiteral("<none>"));
    EXPECT_EQ(TextAt(big.base, -15, 2), QStringLiteral("ZAHL DER BESTELLUNGEN JE PERIODE  :  "));
    // The service level moves from index 20 to 18 because the purchase pair before it is gone.
    EXPECT_EQ(big.printList1.mid(18, 2), (QStringList{"SERVICEGRAD :", "         0 %"}));
}

TEST_F(OptSheetsTest, Model2ComparesOptimumAndCapacity)
{
    // C = 200 is below the unconstrained optimum of 316,23, so the capacity binds.
    OptBestState s = Evaluated(2, 200);
    const OptSheets r = WriteOptimumSheets(s, QString(), QStringLiteral("€"));
    EXPECT_DOUBLE_EQ(s.Model2CapCost, 350);
    // The 1000 units per period in lots of C = 200 give 1000 / 200 = 5 orders.
    EXPECT_DOUBLE_EQ(s.Model2CapOrders, 5);
    // Each explanatory sentence fills a row of two, with "@" in place of a value.
    EXPECT_EQ(
        r.printList1.mid(10, 4),
        (QStringList{"Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge.",
                     "@", "Die optimale Bestellmenge entspricht daher der Lagerkapazität.", "@"}));
    // When binding, list 2 holds 11 rows of two that set the unconstrained and the capacity
    // results against each other.
    ASSERT_EQ(r.printList2.size(), 22);
    EXPECT_EQ(r.printList2.mid(2, 2), (QStringList{"Ohne Kapazitätsbeschränkung", "@"}));
    EXPECT_EQ(r.printList2.mid(10, 2), (QStringList{"SERVICEGRAD ", " 100 % "}));
    EXPECT_EQ(r.printList2.mid(16, 2),
              (QStringList{"MINIMUM BESTELLFIXE + LAGERKOSTEN:  ", "    350,00 €"}));
    EXPECT_EQ(TextAt(r.optimum, -13, 4), QStringLiteral("     mit Kapazitätsbeschränkung "));
    // The optimum without the capacity and the capacity read in one format.
    EXPECT_EQ(r.printList2.value(4), r.printList2.value(14));
    // Both values use width 12 and two decimals, one through the printf-style rtl::Format and one
    // through TypedFigureText. The test expects the two formatters to give the same layout.
    EXPECT_EQ(r.printList2.value(5), rtl::Format(QStringLiteral("%12.2f"), {s.EoqQty}));
    EXPECT_EQ(r.printList2.value(15), rtl::TypedFigureText(s.OptCapacity, 2, 'f', 12));

    // C equal to the optimum does not bind; C = 0 binds without cost.
    s.OptCapacity = s.EoqQty;
    // C equal to EoqQty falls back to the non-binding list 2 of 10 entries.
    EXPECT_EQ(WriteOptimumSheets(s, QString(), QStringLiteral("€")).printList2.size(), 10);
    s.OptCapacity = 0;
    const OptSheets none = WriteOptimumSheets(s, QString(), QStringLiteral("€"));
    // The cost is checked on s after writing; the C = 0 case gives zero cost and a 0 % service
    // level in the last row of list 2.
    EXPECT_EQ(s.Model2CapCost, 0);
    EXPECT_EQ(none.printList2.mid(20, 2), (QStringList{"SERVICEGRAD ", "        0 % "}));
}

TEST_F(OptSheetsTest, Model3BindingPrintsThreeColumns)
{
    // Model 3 turns on the outside store, and C = 200 again binds against 316,23.
    OptBestState s = Evaluated(3, 200);
    const OptSheets r = WriteOptimumSheets(s, QString(), QStringLiteral("€"));
    // When the capacity binds, the base sheet is set to half width.
    EXPECT_EQ(r.baseWidth, OptSheetWidth::Half);
    ASSERT_EQ(r.printList1.size(), 24);  // six inputs and two sentences in rows of 3
    // Rows of three are padded: the sentence, "@" and an empty entry.
    EXPECT_EQ(
        r.printList1.mid(18, 3),
        (QStringList{"Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge.",
                     "@", ""}));
    // List 2 holds 11 rows of three columns: without the capacity, with it, and the third
    // solution.
    ASSERT_EQ(r.printList2.size(), 33);
    EXPECT_EQ(r.printList2.mid(0, 3),
              (QStringList{"", "EINKAUFSPREIS DER BESTELLTEN WARE:  ", " 10.000,00 €"}));
    EXPECT_EQ(r.printList2.mid(12, 3),
              (QStringList{"         316,23", "         200,00", "         264,58"}));
    EXPECT_EQ(r.printList2.mid(18, 3),
              (QStringList{"       316,23 €", "       350,00 €", "       329,15 €"}));

    // At C = 400, above 316,23, nothing binds. Both lists shrink back to rows of two, and list 1
    // says that the outside store is not needed.
    s.OptCapacity = 400;
    const OptSheets fits = WriteOptimumSheets(s, QString(), QStringLiteral("€"));
    EXPECT_EQ(fits.printList1.size(), 16);
    EXPECT_EQ(fits.printList2.size(), 10);
    EXPECT_EQ(
        fits.printList1.mid(14, 2),
        (QStringList{"Das Fremdlager braucht nicht in Anspruch genommen zu werden.      ", "@"}));
}

// --- models 4 to 12 ---------------------------------------------------------------

struct OptSheetsInputs {
    // C, rF and rV default to empty texts. The remaining defaults are the two discount levels,
    // with minimums 400 and 800 and prices 9,5 and 9, which show up in the "Rabattstufe" rows
    // below.
    QString C, rF, rV, m1 = QStringLiteral("400"), p1 = QStringLiteral("9,5"),
                       m2 = QStringLiteral("800"), p2 = QStringLiteral("9");
    // The fixed cost and the rate used by every model unless a case overrides them.
    QString F = QStringLiteral("50"), rE = QStringLiteral("10");
};

class OptSheetsModels : public OptSheetsTest {
protected:
    // Works like the base fixture but fills eleven texts in the order above. The outside store is
    // on for models 3, 6, 9 and 12 only.
    static OptBestState Evaluated(int model, const OptSheetsInputs& in)
    {
        OptBestState s;
        s.OptModel = quint16(model);
        s.OutsideStoreOn = model == 3 || model == 6 || model == 9 || model == 12;
        std::array<QString, OptFieldCount> texts{"1000", in.F,  in.C,  "10",  in.rE, in.rF,
                                                 in.rV,  in.m1, in.p1, in.m2, in.p2};
        EXPECT_FALSE(CheckOptInputs(s, texts).has_value());
        EvaluateOptModel(s);
        return s;
    }

    // The row of a list that starts with label, width entries long.
    static QStringList RowOf(const QStringList& list, const QString& label, int width)
    {
        // Only the entries that start a row are compared with the label: with width 2 and 22
        // entries, that means indices 0, 2, …, 20. A trailing partial row is never read, and a
        // label standing in a later column does not match.
        for (int i = 0; i + width <= list.size(); i += width)
            if (list.at(i) == label)
                return list.mid(i, width);
        // The miss result carries the label so that a failed EXPECT_EQ names the row it looked
        // for.
        return {QStringLiteral("<no row>"), label};
    }
};

// Each case: the model and inputs, the row widths and sizes of both lists,
// and rows that must stand in them (found by their first entry).
struct OptSheetsCase {
    // Used both by PrintTo and by the instantiation's name generator, so it must be a valid gtest
    // test name.
    const char* name;
    int model;
    OptSheetsInputs in;
    // The row widths passed to RowOf and the exact entry counts expected for printList1 and
    // printList2.
    int width1, size1;
    int width2, size2;  // size2 -1: PrintList2 is not written
    // Each expected row is found by its first entry and compared whole, padding included.
    QList<QStringList> rows1, rows2;
};

// gtest finds this overload through argument-dependent lookup and prints the case name, instead of
// the struct's bytes, in failure messages.
void PrintTo(const OptSheetsCase& c, std::ostream* os)
{
    *os << c.name;
}

class OptSheetsTable : public OptSheetsModels,
                       public ::testing::WithParamInterface<OptSheetsCase> {};

TEST_P(OptSheetsTable, ListsHoldTheirRowsInTheirWidths)
{
    const OptSheetsCase& c = GetParam();
    OptBestState s = Evaluated(c.model, c.in);
    const OptSheets r = WriteOptimumSheets(s, QStringLiteral("T"), QStringLiteral("€"));
    // On a size mismatch, the whole list joined with '|' is shown so that the stray entries can be
    // seen.
    EXPECT_EQ(r.printList1.size(), c.size1) << r.printList1.join('|').toStdString();
    for (const QStringList& row : c.rows1)
        EXPECT_EQ(RowOf(r.printList1, row.at(0), c.width1), row);
    // writesList2 has to agree with whether the case expects a list 2 at all; a negative size2
    // means it must be false.
    EXPECT_EQ(r.writesList2, c.size2 >= 0);
    if (c.size2 >= 0)
        EXPECT_EQ(r.printList2.size(), c.size2) << r.printList2.join('|').toStdString();
    // Cases that write no list 2 leave rows2 empty, so this loop then checks nothing.
    for (const QStringList& row : c.rows2)
        EXPECT_EQ(RowOf(r.printList2, row.at(0), c.width2), row);
    // Unlike model 1, every model from 4 to 12 draws both the base and the optimum sheet.
    EXPECT_TRUE(r.base.drawn);
    EXPECT_TRUE(r.optimum.drawn);
}

// With C = 200, the shortage-cost cases bind for models 5 and 6 (see "model5Binding" and
// "model6Binding").
const OptSheetsInputs kSheetsShortage{.C = "200", .rF = "20", .rV = "30"};
const OptSheetsInputs kSheetsDiscount{.F = "100", .rE = "20"};
// Starts from the discount inputs and sets C, rF and rV as given. Omitted arguments leave those
// fields as empty texts.
OptSheetsInputs SheetsDiscountWith(const char* C, const char* rF = "", const char* rV = "")
{
    OptSheetsInputs in = kSheetsDiscount;
    in.C = QString::fromUtf8(C);
    in.rF = QString::fromUtf8(rF);
    in.rV = QString::fromUtf8(rV);
    return in;
}

// Binding changes the layout here. Model 5 moves to rows of three with "ohne"/"mit" columns. Model
// 6 prints a 120-entry list 1 in rows of four, includes the cost comparison and writes no list 2.
// Within capacity, both models keep rows of two, and model 5 prints its total as a plain number
// without a currency label.
INSTANTIATE_TEST_SUITE_P(
    Models4To6, OptSheetsTable,
    ::testing::Values(
        OptSheetsCase{
            "model4",
            4,
            {.rV = "30"},
            2,
            24,
            2,
            -1,
            {{"Fixe Kosten je Bestellung (€)                    :", "     50,00 €"},
             {" OPTIMALER SERVICEGRAD                                :  ", "       75,00 % "},
             {" EINKAUFSPREIS DER BESTELLTEN WARE                    :  ", " 10.000,00 €"}},
            {}},
        // A rate typed with more decimals than four reads as typed.
        OptSheetsCase{"model4TinyRate",
                      4,
                      {.rV = "30", .rE = "0,0000001"},
                      2,
                      24,
                      2,
                      -1,
                      {{"Lagerkostensatz je Periode (%)                    :", "   0,0000001"}},
                      {}},
        OptSheetsCase{
            "model5Binding",
            5,
            kSheetsShortage,
            3,
            24,
            3,
            36,
            {{"Lagerkapazität (Stück): ", "      200,00", " "},
             {"Der optimale Lagerhöchstbestand entspricht daher der Lagerkapazität.", "@", " "}},
            {{" ", "ohne", "mit"},
             {"OPTIMALER SERVICEGRAD  (%) :", "       75,00", "       67,94"},
             {"GESAMTKOSTEN :", " 10.273,86 €", " 10.283,18 €"}}},
        // Within the capacity the one total is a plain number.
        OptSheetsCase{
            "model5Fits",
            5,
            {.C = "300", .rV = "30"},
            2,
            16,
            2,
            12,
            {{"Die Kapazität des Eigenlagers ist größer als die optimale Bestellmenge.", "@"}},
            {{" MINIMALE GESAMTKOSTEN :", "    10273,86"}}},
        OptSheetsCase{"model6Binding",
                      6,
                      kSheetsShortage,
                      4,
                      120,
                      0,
                      -1,
                      {{"Lagerkapazität (Stück): ", " ", "      200,00", " "},
                       {"EIGENLAGER (Stück) :", "      273,86", "      200,00", "      200,00"},
                       {"FREMDLAGER (Stück) :", " ", " ", "       39,00"},
                       {"KOSTEN FREMDLAGER :", "", "", "        4,59"},
                       {"K O S T E N V E R G L E I C H", "", "", ""}},
                      {}},
        OptSheetsCase{"model6Fits",
                      6,
                      {.C = "300", .rF = "20", .rV = "30"},
                      2,
                      18,
                      2,
                      12,
                      {{"Lagerkapazität (Stück): ", "      300,00"}},
                      {{" MINIMALE GESAMTKOSTEN :", " 10.273,86 €"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Model 8 is shown with C at 1000, 500, 400 and 390 to reach each reason for the bound quantity.
// At 400 the quantity equals both the capacity and the level-1 minimum, and the capacity sentence
// is printed. Model 9 binding repeats its inputs in rows of four, and list 2 grows to 60 entries.
INSTANTIATE_TEST_SUITE_P(
    Models7To9, OptSheetsTable,
    ::testing::Values(
        OptSheetsCase{"model7",
                      7,
                      kSheetsDiscount,
                      2,
                      8,
                      2,
                      10,
                      {{"Rabattstufe 2: Stückpreis je Mengeneinheit :", "      9,00 €"}},
                      {{" SERVICEGRAD :", " 100 % "},
                       {" EINKAUFSPREIS DER BESTELLTEN WARE:  ", "        9.000,00 €"}}},
        OptSheetsCase{
            "model8Fits",
            8,
            SheetsDiscountWith("1000"),
            2,
            14,
            2,
            10,
            {{"Es ergeben sich daher keine Beschränkungen für die optimale Bestellmenge.", "@"}},
            {{" SERVICEGRAD :", " 100 % "}}},
        // The capacity-bound optimum is the minimum of level 1: its price
        // and the third line name it.
        OptSheetsCase{
            "model8Binding",
            8,
            SheetsDiscountWith("500"),
            3,
            21,
            3,
            21,
            {{"Rabattstufe 1: Stückpreis je Mengeneinheit :", "      9,50 €", " "},
             {"Die optimale Bestellmenge entspricht hier der Mindestmenge der Rabattstufe 1.", " ",
              " "}},
            {{" ", "ohne Kapazitäts-", "mit Kapazitäts-"},
             {"OPTIMALE BESTELLMENGE  (Stück): ", "      800,00", "      400,00"}}},
        // At C = m1 the capacity also equals the quantity: the first rule wins.
        OptSheetsCase{"model8AtTheCapacity",
                      8,
                      SheetsDiscountWith("400"),
                      3,
                      21,
                      3,
                      21,
                      {{"Die optimale Bestellmenge entspricht hier der Lagerkapazität.", " ", " "}},
                      {}},
        OptSheetsCase{
            "model8BaseOptimum",
            8,
            SheetsDiscountWith("390"),
            3,
            21,
            3,
            21,
            {{"Einstandspreis/Grundpreis je Mengeneinheit :", "     10,00 €", " "},
             {"Die optimale Bestellmenge entspricht hier dem Optimum der Grundstufe.", " ", " "}},
            {}},
        OptSheetsCase{"model9Fits",
                      9,
                      SheetsDiscountWith("800", "30"),
                      2,
                      16,
                      2,
                      10,
                      {{"Das Fremdlager braucht nicht in Anspruch genommen zu werden.      ", "@"}},
                      {{"EINKAUFSPREIS DER BESTELLTEN WARE:  ", "  9.000,00 €"},
                       {"SERVICEGRAD:", "       100 %"}}},
        // Binding: the printed list repeats the inputs in fours.
        OptSheetsCase{"model9Binding",
                      9,
                      SheetsDiscountWith("500", "30"),
                      4,
                      32,
                      4,
                      60,
                      {{"Kapazitätsgrenze des Eigenlagers (Stück):", "         500", "", ""},
                       {"Das Fremdlager wird in Anspruch genommen.", " ", " ", ""}},
                      {{"Das Fremdlager wird in Anspruch genommen.", " ", " ", " "},
                       {"Fremdlager", "ohne", "ohne", "mit"},
                       {"BESTELLFIXE U. LAGERKOSTEN :", "       845,00 €", "       630,00 €",
                        "       895,63 €"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Model 10 leaves C empty and is checked through its backorder quantity and its total. Model 11 at
// C = 600 does not bind, while at C = 500 it binds with three columns. Model 12 binding prints
// rows of four on both lists, with the outside store quantity only in the third column.
INSTANTIATE_TEST_SUITE_P(
    Models10To12, OptSheetsTable,
    ::testing::Values(
        OptSheetsCase{"model10",
                      10,
                      SheetsDiscountWith("", "", "60"),
                      2,
                      10,
                      2,
                      12,
                      {{"Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :", "          1.000"},
                       {"Rabattstufe 2: Stückpreis je Mengeneinheit :", "         9,00 €"}},
                      {{" OPTIMALE VERZUGSMENGE             : ", "              200,00 Stück "},
                       {" MINIMALE GESAMTKOSTEN              :  ", "          9.665,00 €"}}},
        OptSheetsCase{
            "model11AtTheStock",
            11,
            SheetsDiscountWith("600", "", "60"),
            2,
            16,
            2,
            12,
            {{"Es ergeben sich daher keine Beschränkungen für die optimale Bestellmenge.", " "}},
            {{" ZAHL DER BESTELLUNGEN JE PERIODE :", "            1,25"}}},
        OptSheetsCase{
            "model11Binding",
            11,
            SheetsDiscountWith("500", "", "60"),
            3,
            24,
            3,
            36,
            {{"Der optimale Lagerhöchstbestand entspricht der Lagerkapazität.", "@", " "}},
            {{" ", "               Ohne Kapazität-", "               Mit Kapazitäts-"},
             {"LAGERKOSTEN :", "        405,00 €", "        281,25 €"},
             {"EINKAUSPREIS DER WARE :", "      9.000,00 €", "      9.000,00 €"}}},
        OptSheetsCase{
            "model12Fits",
            12,
            SheetsDiscountWith("700", "30", "60"),
            2,
            14,
            2,
            16,
            {{"Kapazitätsgrenze des Eigenlagers (Stück) :", "      700,00"}},
            {{"Es ergeben sich daher keine Beschränkungen für die optimale Bestellmenge.", "@"},
             {"OPTIMALER SERVICEGRAD : ", "       75,00 %"}}},
        // Binding: every input row in fours, the price row among them.
        OptSheetsCase{
            "model12Binding",
            12,
            SheetsDiscountWith("500", "30", "60"),
            4,
            28,
            4,
            48,
            {{"Rabattstufe 2: Stückpreis je Mengeneinheit :", "      9,00 €", " ", " "},
             {"Kapazitätsgrenze des Eigenlagers (Stück) :", "      500,00", " ", " "}},
            {{"          EIGENLAGER (Stück) :", "      600,00", "      500,00", "      500,00"},
             {"          FREMDLAGER (Stück) :", " ", " ", "       88,89"},
             {"GESAMTKOSTEN :€", "    9.665,00", "    9.710,00", "    9.670,00"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptSheetsModels, ServiceLevelCellAndComparisonButtonFollowTheShownSolution)
{
    OptBestState six = Evaluated(6, kSheetsShortage);
    // Model 6 binding offers the comparison button in its "on" state.
    EXPECT_EQ(WriteOptimumSheets(six, QString(), "€").comparisonButton, std::optional<bool>(true));
    // With C = 200 and the outside store in use, the service level drops below the 75 of the
    // unconstrained solution.
    EXPECT_NEAR(six.OptServiceLevel, 72.06, 0.01);  // with the outside store
    six.OptCapacity = 300;
    EXPECT_EQ(WriteOptimumSheets(six, QString(), "€").comparisonButton, std::optional<bool>(false));
    // Nothing is re-evaluated between the two writes, so WriteOptimumSheets itself sets
    // OptServiceLevel for the solution it shows.
    EXPECT_DOUBLE_EQ(six.OptServiceLevel, 75);
    // A second drawing shows the unconstrained column unchanged.
    six.OptCapacity = 200;
    // Only the effect of this first write on six matters; its result is thrown away.
    WriteOptimumSheets(six, QString(), "€");
    const OptSheets again = WriteOptimumSheets(six, QString(), "€");
    EXPECT_EQ(RowOf(again.printList1, "OPTIMALER SERVICEGRAD  (%) :", 4).value(1), "       75,00");

    OptBestState twelve = Evaluated(12, SheetsDiscountWith("500", "30", "60"));
    // Model 12 binding shows no comparison button at all, so the optional stays empty.
    EXPECT_EQ(WriteOptimumSheets(twelve, QString(), "€").comparisonButton, std::nullopt);
    EXPECT_NEAR(twelve.OptServiceLevel, 73.61, 0.01);
    OptBestState five = Evaluated(5, kSheetsShortage);
    EXPECT_DOUBLE_EQ(five.OptServiceLevel, 75);
    // Model 5 with C exactly at the optimal stock does not bind.
    five.OptCapacity = five.EoqStock;
    // A size of 12 is the non-binding list 2 of model 5, as in "model5Fits".
    EXPECT_EQ(WriteOptimumSheets(five, QString(), "€").printList2.size(), 12);
}

TEST_F(OptSheetsModels, LinesAtTheirBoundsLeaveOutValuesOrRows)
{
    // Model 4 without a currency label, and its purchase at the bound.
    OptBestState four = Evaluated(4, {.rV = "30"});
    // The same purchase bound as in model 1, now on the optimum sheet of model 4.
    four.OptPurchaseCost = 999999999999.4;
    const OptSheets r4 = WriteOptimumSheets(four, QString(), QString());
    // An empty currency label leaves empty parentheses in the fixed-cost label.
    EXPECT_EQ(r4.printList1.value(2), "Fixe Kosten je Bestellung ()                    :");
    // The normal 24 entries minus the dropped purchase pair.
    EXPECT_EQ(r4.printList1.size(), 22);
    EXPECT_EQ(TextAt(r4.optimum, -15, 5), "<none>");
    EXPECT_EQ(TextAt(r4.optimum, -15, 4),
              " OPTIMALE ZAHL DER BESTELLUNGEN JE PERIODE            :  ");

    // Model 6 fitting with a huge total keeps the label and an empty value.
    OptBestState six = Evaluated(6, {.C = "300", .rF = "20", .rV = "30"});
    // A total at the bound keeps its row and its label but leaves the value empty, both in list 2
    // and on the sheet.
    six.EoqCost = 999999999999.5;
    const OptSheets r6 = WriteOptimumSheets(six, QString(), "€");
    EXPECT_EQ(RowOf(r6.printList2, " MINIMALE GESAMTKOSTEN :", 2),
              (QStringList{" MINIMALE GESAMTKOSTEN :", ""}));
    EXPECT_EQ(TextAt(r6.optimum, -15, 6), " MINIMALE GESAMTKOSTEN :");
    EXPECT_EQ(TextAt(r6.optimum, 10, 6), "<none>");

    // Model 8 with a huge unconstrained purchase shows the bound one alone.
    OptBestState eight = Evaluated(8, SheetsDiscountWith("500"));
    // Only the unconstrained purchase is at the bound. Its cell is empty, while the capacity
    // column still shows 9.500,00 €, which is 1000 at the level-1 price.
    eight.OptPurchase = 999999999999.9;
    const OptSheets r8 = WriteOptimumSheets(eight, QString(), "€");
    EXPECT_EQ(RowOf(r8.printList2, "EINKAUFSPREIS DER BESTELLTEN WARE :", 3),
              (QStringList{"EINKAUFSPREIS DER BESTELLTEN WARE :", "", "  9.500,00 €"}));
    // A bound quantity that matches no reason leaves the third line out.
    eight.CapOptQty = 401;
    const OptSheets odd = WriteOptimumSheets(eight, QString(), "€");
    // That is 20 entries rather than the 21 of "model8Binding".
    EXPECT_EQ(odd.printList1.size(), 20);
    EXPECT_EQ(odd.printList1.mid(18), (QStringList{" ", " "}));

    // Model 12 with a huge total drops the total row on both sides.
    OptBestState twelve = Evaluated(12, SheetsDiscountWith("500", "30", "60"));
    // The total row is dropped from both sides: 44 instead of 48 when binding, and 14 instead of
    // 16 when fitting.
    twelve.OptTotal = 999999999999.5;
    EXPECT_EQ(WriteOptimumSheets(twelve, QString(), "€").printList2.size(), 44);
    twelve.OptCapacity = 700;
    EXPECT_EQ(WriteOptimumSheets(twelve, QString(), "€").printList2.size(), 14);

    // Model 11 bound below its stock names the cheapest alternative.
    OptBestState eleven = Evaluated(11, SheetsDiscountWith("500", "", "60"));
    // The printed line is taken from AltLabel[1] as set here, both in list 1 (padded with "@" and
    // " ") and at (-5, 2) on the base sheet.
    eleven.CapOptMaxStock = 300;
    eleven.AltLabel[1] = QStringLiteral("Bestellmenge = Mindestmenge der 1. Rabattstufe");
    const OptSheets r11 = WriteOptimumSheets(eleven, QString(), "€");
    EXPECT_EQ(r11.printList1.mid(21),
              (QStringList{"Bestellmenge = Mindestmenge der 1. Rabattstufe", "@", " "}));
    EXPECT_EQ(TextAt(r11.base, -5, 2), "Bestellmenge = Mindestmenge der 1. Rabattstufe");
}

// The price line names the level the shown quantity reaches, whatever
// flags an earlier run left and however the quantity was computed.
TEST_F(OptSheetsModels, PriceLineNamesTheLevelTheQuantityReaches)
{
    struct Case {
        double q;
        const char* label;
        const char* value;
    };
    // The level thresholds are inclusive: 399.999999 still gets the base price, while 400 and 800
    // reach levels 1 and 2 exactly.
    const Case cases[] = {
        {0, "Einstandspreis/Grundpreis je Mengeneinheit :", "     10,00 €"},
        {399.999999, "Einstandspreis/Grundpreis je Mengeneinheit :", "     10,00 €"},
        {400, "Rabattstufe 1: Stückpreis je Mengeneinheit :", "      9,50 €"},
        {612.5, "Rabattstufe 1: Stückpreis je Mengeneinheit :", "      9,50 €"},
        {800, "Rabattstufe 2: Stückpreis je Mengeneinheit :", "      9,00 €"},
        {5000, "Rabattstufe 2: Stückpreis je Mengeneinheit :", "      9,00 €"},
    };
    OptBestState s = Evaluated(7, kSheetsDiscount);
    // All level flags are set, so the label can only follow OptQty.
    s.OptInLevel0 = s.OptInLevel1 = s.OptInLevel2 = true;
    for (const Case& c : cases) {
        s.OptQty = c.q;
        const OptSheets r = WriteOptimumSheets(s, QString(), "€");
        EXPECT_EQ(r.printList1.mid(4, 2), (QStringList{c.label, c.value})) << c.q;
        // The same label is placed at (-15, 8) on the base sheet.
        EXPECT_EQ(TextAt(r.base, -15, 8), c.label) << c.q;
    }
    // Model 12 binding keeps whole rows of four after its price row.
    OptBestState twelve = Evaluated(12, SheetsDiscountWith("500", "30", "60"));
    // A quantity of 123.4 lies below the level-1 minimum of 400, so the base price row appears,
    // still padded to four entries, and the total stays at 28.
    twelve.OutOptQty = 123.4;
    const OptSheets r12 = WriteOptimumSheets(twelve, QString(), "€");
    EXPECT_EQ(
        r12.printList1.mid(8, 4),
        (QStringList{"Einstandspreis/Grundpreis je Mengeneinheit :", "     10,00 €", " ", " "}));
    EXPECT_EQ(r12.printList1.size(), 28);
    // Model 9 within the capacity names the price of its unlimited optimum.
    OptBestState nine = Evaluated(9, SheetsDiscountWith("800", "30"));
    // OutOptQty does not decide the line here; it still names level 2.
    nine.OutOptQty = 100;
    EXPECT_EQ(WriteOptimumSheets(nine, QString(), "€").printList1.value(4),
              "Rabattstufe 2: Stückpreis je Mengeneinheit :");
}

TEST_F(OptSheetsModels, CostComparisonOfTheThreeModelSixSolutions)
{
    OptBestState s = Evaluated(6, kSheetsShortage);
    // Builds the model 6 cost comparison on its own, apart from WriteOptimumSheets.
    const OptSheet sheet = WriteCostComparisonSheet(s);
    // The sheet runs up to x = 20 and down to y = -1; the texts below sit at x = -15, -1, 6 and
    // 13.
    EXPECT_EQ(sheet.xMax, 20);
    EXPECT_EQ(sheet.yMin, -1);
    EXPECT_EQ(TextAt(sheet, -15, 10), "K O S T E N V E R G L E I C H");
    EXPECT_EQ(TextAt(sheet, 6, 9), "mit Kapazitätsbeschränkung");
    EXPECT_EQ(TextAt(sheet, 13, 8), "mit Fremdlager");
    EXPECT_EQ(TextAt(sheet, -1, 7), "    136,93 €");
    EXPECT_EQ(TextAt(sheet, 13, 6), "     83,82 €");
    // The outside store's cost is a plain number in the third column only.
    EXPECT_EQ(TextAt(sheet, -1, 5), "<none>");
    EXPECT_EQ(TextAt(sheet, 13, 5), "        4,59");
    EXPECT_EQ(TextAt(sheet, 6, 3), " 10.000,00 €");
    EXPECT_EQ(TextAt(sheet, 13, 2), " 10.277,99 €");

    // Purchase and total: decimals only below a thousand million, rows
    // only below their bounds; the first total decides for its row.
    struct Case {
        double purchase, eoqCost;
        const char* purchaseText;  // nullptr: row left out
        const char* totalText;
    };
    const Case cases[] = {
        {999999999.3, 5, "999.999.999,30 €", "      5,00 €"},
        {1e9, 999999999.4, "1.000.000.000 €", "999.999.999 €"},
        {999999999999.4, 999999999999.5, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        s.OptPurchaseCost = c.purchase;
        s.EoqCost = c.eoqCost;
        const OptSheet r = WriteCostComparisonSheet(s);
        EXPECT_EQ(TextAt(r, 13, 3), c.purchaseText ? c.purchaseText : "<none>") << c.purchase;
        EXPECT_EQ(TextAt(r, -15, 2), c.totalText ? "GESAMTKOSTEN :" : "<none>") << c.eoqCost;
        if (c.totalText)
            EXPECT_EQ(TextAt(r, -1, 2), c.totalText) << c.eoqCost;
    }
}

}  // namespace
